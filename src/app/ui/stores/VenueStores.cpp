/*
 * Gives four venue scenes their width and ground data in the data step, through the shared
 * fillFrom, and registers them under their class keys. The restaurant also piles up its trays once
 * the base display step is done.
 */
#include "app/ui/stores/VenueStores.h"

#include "app/ui/canting/TuoPan.h"
#include "app/ui/stores/VenueFloorData.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::stores {

void VenueStore::fillFrom(const VenueFloorData& data) {
    viewWidth = data.width;
    // The areas and lines are appended, so a second call would double them.
    fillFloor(data, disableAreas, disableTrapezoids);
}

void CanTingStore::initData() {
    VenueStore::initData();
    fillFrom(canTingFloor());
}

void CanTingStore::initUI() {
    VenueStore::initUI();
    // One pile where tp1 stands: tp5 onto tp4, tp4 onto tp3, tp3 onto tp2, tp2 onto tp1.
    const auto objects = getChild<platform::DisplayObjectContainer>("containerView");
    if (!objects) return;
    // Working from the top down, each tray already has the one above it when it is added to the
    // next.
    for (int n = 4; n >= 1; --n) {
        const auto below = objects->getChild<canting::TuoPan>("tp" + std::to_string(n));
        const auto above = objects->getChild<canting::TuoPan>("tp" + std::to_string(n + 1));
        if (!below || !above) {
            // If tp3 is missing, the rounds n = 3 and n = 2 both name it, and two piles remain:
            // tp5 on tp4 and tp2 on tp1.
            platform::log::warn("ui.stores.CanTingStore: tray tp" + std::to_string(below ? n + 1 : n) + " is missing");
            continue;
        }
        below->addTuoPan(above);
    }
}

void GuiWuStore::initData() {
    VenueStore::initData();
    fillFrom(guiWuFloor());
}

void JiNianPinStore::initData() {
    VenueStore::initData();
    fillFrom(jiNianPinFloor());
}

void MaXiTuanStore::initData() {
    VenueStore::initData();
    fillFrom(maXiTuanFloor());
}

PLATFORM_REGISTER_CLASS("ui.stores.CanTingStore", CanTingStore);
PLATFORM_REGISTER_CLASS("ui.stores.GuiWuStore", GuiWuStore);
PLATFORM_REGISTER_CLASS("ui.stores.JiNianPinStore", JiNianPinStore);
PLATFORM_REGISTER_CLASS("ui.stores.MaXiTuanStore", MaXiTuanStore);

}  // namespace app::ui::stores
