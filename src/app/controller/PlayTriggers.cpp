/*
 * Each call raises a GameData counter and compares it with a threshold, for a medal or an ad.
 */
#include "app/controller/PlayTriggers.h"

#include "app/RiloAdsManager.h"
#include "app/controller/Awards.h"
#include "app/vo/GameData.h"

namespace app::controller {

void PlayTriggers::doPack() {
    ++vo::GameData::packCount;
    // Not only at 5: later calls try again while the medal is missing.
    if (vo::GameData::packCount >= 5 && !Awards::hasGot(Awards::MEDAL_FOOD)) Awards::show(Awards::MEDAL_FOOD);
}

void PlayTriggers::onSwitcherOn(std::function<void()> start) {
    ++vo::GameData::switcherCount;
    if (vo::GameData::switcherCount == 4) {
        vo::GameData::switcherCount = 0;
        RiloAdsManager::getInstance().showInterstitial(std::move(start));
        return;
    }
    if (start) start();
}

}  // namespace app::controller
