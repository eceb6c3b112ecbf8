/*
 * Plays a timeline once, stops on its last frame and waits there for a press. The last frame's
 * script arms the button, and the press goes through the full-screen ad to onAdDone(), which
 * announces that the start is complete. armed_ is the gate between these steps, so a second press
 * does nothing.
 */
#include "app/ui/StartScene.h"

#include <cmath>

#include "app/LogApp.h"
#include "app/RiloAdsManager.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/CrossPromo.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui {

using controller::ScreenSolution;

void StartScene::onConstructed() {
    // Holds the clip at its beginning until onStart() plays it.
    stop();
    addFrameScript(totalFrames(), [this] { endOfIntro(); });
    addEventListener(platform::events::ADDED_TO_STAGE, this, &StartScene::onAddedToStage);
}

void StartScene::onAddedToStage(platform::Event&) {
    ScreenSolution::getInstance().addListener(&StartScene::onResize, this);
    layout();
}

void StartScene::onResize(core::BroadcastVo&) { layout(); }

void StartScene::layout() {
    const auto& screen = ScreenSolution::getInstance();
    // Without a real scale the clip keeps its present size and place.
    if (std::isnan(screen.scale)) return;
    setScale(screen.scale);
    setPosition(screen.xOffset, screen.yOffset);
    log("scale", screen.scale);
}

void StartScene::onStart(const std::any& data) {
    SceneActivity::onStart(data);
    // Plays only from the first frame, so a scene started again further along is not set running
    // from there.
    if (currentFrame() == 1) play();
    auto& ads = RiloAdsManager::getInstance();
    ads.showBanner(0, BANNER_WIDTH);
    ads.startTick();
    controller::MoviesController::getInstance().showNewVideoMessage();
    controller::sound::SoundCtrller::getInstance().showMusic(MUSIC);
}

void StartScene::onStop() {
    SceneActivity::onStop();
    // Pairs with the addListener() in onAddedToStage().
    ScreenSolution::getInstance().removeListener(&StartScene::onResize, this);
}

void StartScene::endOfIntro() {
    stop();
    arm(true);
}

void StartScene::arm(bool on) {
    // Asking for the state already held changes nothing, so the click listener is not added twice.
    if (on == armed_) return;
    if (on) {
        btnPlay_ = getChildByName("btnPlay");
        // Returning here leaves armed_ false, so a later arm(true) looks for the button again.
        if (!btnPlay_) {
            log("no btnPlay: the start scene cannot be left");
            return;
        }
        controller::MouseTouch::addEventListener(*btnPlay_, platform::MouseEvent::CLICK, this,
                                                 &StartScene::onPlayPress);
    } else if (btnPlay_) {
        controller::MouseTouch::removeEventListener(*btnPlay_, platform::MouseEvent::CLICK, this,
                                                    &StartScene::onPlayPress);
    }
    armed_ = on;
}

void StartScene::onPlayPress(platform::Event&) {
    if (!armed_) return;
    arm(false);  // one press leads on; the ad's callback may come later
    auto& movies = controller::MoviesController::getInstance();
    movies.stopShowNewVideo();
    movies.unbindVideoBtn();
    controller::sound::SoundCtrller::getInstance().showFx(FX_PLAY);
    RiloAdsManager::getInstance().showInterstitial([this] { onAdDone(); }, this);
}

void StartScene::onAdDone() {
    LogApp::getInstance().logEvent(EVENT_START);
    CrossPromo::getInstance()->setAsGame(true);
    dispatchEvent(platform::Event(START_COMPLETE, true));
}

PLATFORM_REGISTER_CLASS("ui.StartScene", StartScene);

}  // namespace app::ui
