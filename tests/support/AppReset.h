#pragma once
// Puts every single instance of the app back to "never made", so that the next test (or
// benchmark) starts from a fresh run. Header-only: it calls the app, which the support
// library does not link.
#include "app/GameApp.h"
#include "app/RiloAdsManager.h"
#include "app/controller/CaiDanController.h"
#include "app/controller/ExternalResManager.h"
#include "app/controller/HintController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/SoundHintController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/huawei/Huawei.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/RiloAds.h"
#include "app/ui/VovaViro.h"
#include "app/ui/WatchVideo.h"
#include "app/ui/WechatInfo.h"
#include "app/ui/common/Clock.h"
#include "app/vo/DayNightListener.h"
#include "app/vo/GameData.h"

namespace testsupport {

inline void resetAppSingletons() {
    app::RiloAdsManager::resetForTests();  // and the ad and permission wrappers
    app::huawei::Huawei::resetForTests();
    app::GameApp::resetForTests();         // and the character drawer
    app::ui::CrossPromo::resetForTests();
    app::ui::VovaViro::resetForTests();
    app::ui::RiloAds::resetForTests();
    app::ui::WechatInfo::resetForTests();
    app::ui::WatchVideo::resetForTests();
    if (auto rewards = app::ui::RewardsCollection::getInstance()) rewards->removeFromParent();
    app::ui::RewardsCollection::resetForTests();
    app::controller::CaiDanController::resetForTests();
    app::controller::ExternalResManager::resetForTests();
    app::controller::MoviesController::resetForTests();
    app::controller::MouseTouch::resetForTests();
    app::controller::ScreenSolution::resetForTests();
    app::controller::HintController::resetForTests();
    app::ui::common::Clock::resetForTests();
    app::controller::SoundHintController::resetForTests();
    app::controller::sound::SoundCtrller::resetForTests();
    app::core::Ticker::resetForTests();
    app::vo::DayNightListener::resetForTests();
    app::vo::GameData::resetForTests();
}

}  // namespace testsupport
