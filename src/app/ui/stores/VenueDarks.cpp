/*
 * Registers the five night overlays under their class keys and, for the haunted house, opens the
 * holes of the lamps lit at the start, after the base set-up; a hole that is not found is skipped.
 */
#include "app/ui/stores/VenueDarks.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::stores {

void GuiWuDark::initUI() {
    DarkLayer::initUI();
    for (int i = FIRST_LIT; i <= LAST_LIT; ++i) {
        if (auto h = hole("lamp" + std::to_string(i))) h->setVisible(true);
    }
}

PLATFORM_REGISTER_CLASS("ui.stores.CanTingDark", CanTingDark);
PLATFORM_REGISTER_CLASS("ui.stores.GuiWuDark", GuiWuDark);
PLATFORM_REGISTER_CLASS("ui.stores.JiNianPinDark", JiNianPinDark);
PLATFORM_REGISTER_CLASS("ui.stores.MaXiTuanDark", MaXiTuanDark);
PLATFORM_REGISTER_CLASS("ui.stores.YouLeShiDark", YouLeShiDark);

}  // namespace app::ui::stores
