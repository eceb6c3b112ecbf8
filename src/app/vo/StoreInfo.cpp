/*
 * Builds the venue rows from fixed data and works out scroll limits for a window. table() returns
 * fresh copies on each call, with the makers, view and dark left empty.
 */
#include "app/vo/StoreInfo.h"

namespace app::vo {

void StoreInfo::setWindowWidth(double w) {
    minX = w - width;
    maxX = 0;
    // For width 5303, entrance 2575 and a window of 1000, minX is -4303 and x is -2075.
    x = w * 0.5 - entranceX;
}

std::vector<StoreInfo> StoreInfo::table() {
    struct Row {
        const char* key;
        const char* def;
        const char* darkDef;
        double x;
        double width;
        const char* name;
    };
    static const Row rows[] = {
        {CAN_TING, "CanTingStore", "CanTingDark", 2575, 5303, "餐厅"},
        {GUI_WU, "GuiWuStore", "GuiWuDark", 1612, 5925, "鬼屋"},
        {JI_NIAN_PIN, "JiNianPinStore", "JiNianPinDark", 1764, 4653, "商店"},
        {MA_XI_TUAN, "MaXiTuanStore", "MaXiTuanDark", 3077, 4757, "马戏团"},
        {YOU_LE_SHI, "YouLeShiStore", "YouLeShiDark", 3000, 5307, "游戏"},
    };
    std::vector<StoreInfo> out;
    for (const Row& r : rows) {
        StoreInfo info;
        info.key = r.key;
        info.defName = r.def;
        info.darkDefName = r.darkDef;
        // Kept apart from x, which setWindowWidth() overwrites, so repeated calls start from the
        // same entrance.
        info.entranceX = r.x;
        info.x = r.x;
        info.width = r.width;
        info.name = r.name;
        out.push_back(std::move(info));
    }
    return out;
}

}  // namespace app::vo
