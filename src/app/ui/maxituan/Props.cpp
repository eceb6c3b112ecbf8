#include "app/ui/maxituan/Props.h"

#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::maxituan {

void GiftBox1::onConstructed() {
    GiftBox::onConstructed();
    // the drawn toy when the library has it, else the bare class
    gift = platform::library::create<ClawnToy>("ui.maxituan.ClawnToy");
}

PLATFORM_REGISTER_CLASS("ui.maxituan.ClawnToy", ClawnToy);
PLATFORM_REGISTER_CLASS("ui.maxituan.GiftBox1", GiftBox1);

}  // namespace app::ui::maxituan
