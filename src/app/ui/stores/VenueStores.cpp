#include "app/ui/stores/VenueStores.h"

#include "app/ui/stores/VenueFloorData.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::stores {

void VenueStore::fillFrom(const VenueFloorData& data) {
    viewWidth = data.width;
    fillFloor(data, disableAreas, disableTrapezoids);
}

void CanTingStore::initData() {
    VenueStore::initData();
    fillFrom(canTingFloor());
}

void CanTingStore::initUI() { VenueStore::initUI(); }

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
