/*
 * Sets the receipt's object type and makes reborn destroy it before it leaves its parent, holding
 * a self reference meanwhile.
 */
#include "app/ui/f2/Invoice.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::f2 {

Invoice::Invoice() { type = vo::Constant::TYPE_INVOICE; }

void Invoice::reborn() {
    destroy();
    const auto keep = self();
    removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.f2.Invoice", Invoice);

}  // namespace app::ui::f2
