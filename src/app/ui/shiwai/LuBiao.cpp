/*
 * Turns a tap on a signpost into an analytics line and, when its table row holds a valid
 * application id, a store page.
 */
#include "app/ui/shiwai/LuBiao.h"

#include <cstring>

#include "app/LogApp.h"
#include "app/huawei/Huawei.h"
#include "app/ui/shiwai/SignpostTable.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

const char* LuBiao::analyticsName(const std::string& key) {
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"zhishipaiMenKou", "指示牌门口"},
        {"bingjilingPang", "冰淇淋旁门牌"},
        {"youxishiPang", "游戏室旁门牌"},
    };
    for (const auto& [k, n] : kNames) {
        if (key == k) return n;
    }
    return nullptr;
}

void LuBiao::onConstructed() {
    Click2Play::onConstructed();
    gotoAndStop(1);
}

void LuBiao::handleClick() {
    const char* prefix = analyticsName(name());
    if (!prefix) return;
    // The tap is converted to the signpost's own coordinates, so the split follows the sign
    // wherever it stands. A y of exactly 0 counts as the lower board.
    const bool upper = globalToLocal(touchedPt).y < 0;
    const SignpostTable::Row* row = SignpostTable::instance().row(name());
    // Logged before the id is checked, so a tap on a board with an unusable id is still recorded.
    LogApp::getInstance().logEvent(std::string(prefix) + (row ? (upper ? row->topName : row->bottomName) : ""));
    if (!row) return;
    const std::string& id = upper ? row->top : row->bottom;
    if (!SignpostTable::isApplicationId(id)) {
        platform::log::warn("[ui.shiwai.LuBiao] not an application id, no page opened: " + name());
        return;
    }
    huawei::Huawei::getInstance().gotoMarket(MARKET + id);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.LuBiao", LuBiao);

}  // namespace app::ui::shiwai
