// The start-up from the launch picture to the game scene, run on a headless stage: the layer
// stack, the loading animation's 135 frames, the start scene with its intro and play button,
// the fade into the game scene, the ticks and the foreground, and the Android start gate.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/MainApplication.h"
#include "app/core/Ticker.h"
#include "app/startup/StartupWorld.h"
#include "app/ui/LaunchScreen.h"
#include "app/ui/Loading.h"
#include "app/ui/StartScene.h"
#include "app/vo/Constant.h"
#include "platform/core/MainQueue.h"
#include "support/RunProgram.h"

namespace {

using app::MainApplication;
using app::vo::Constant;
using Phase = MainApplication::Phase;
using startuptest::LogLines;
constexpr int kMouse = testsupport::HeadlessStage::kMouse;

// Counts the calls of the app's `Ticker`, to be compared with the number of frames run. It lives
// on the test's stack, and the test takes it off the `Ticker` by hand before it goes.
struct TickCounter : platform::Trackable {
    int ticks = 0;
    void onTick(app::core::TickVo&) { ++ticks; }
};

// Runs the app through its phases by stepping frames: Launch, Loading, LoadingAd when an ad
// follows the loading, Start, Fade and Game. The helpers build on one another, `toEndOfIntro` on
// `toStartScene` and that on `launch`, so a test calls just the one for the point it needs.
class Startup : public startuptest::StartupWorld {
protected:
    using StartupWorld::StartupWorld;
    // Stops the app while the stage is still there: the stage belongs to the base class, which is
    // destroyed after this body and the `runner` member.
    ~Startup() override { runner.stop(); }

    // As the runtime does: start, then the first frame at once.
    void launch() {
        runner.start(hs.stage());
        // A failed assertion leaves this helper but not the test, so the lines after a `launch()`
        // still run, with a null root.
        ASSERT_TRUE(root());
        hs.frames(1);
    }
    const std::shared_ptr<MainApplication>& root() const { return runner.root(); }
    std::vector<std::string> rootLayers() const {
        std::vector<std::string> names;
        for (const auto& c : root()->children()) names.push_back(c->name());
        return names;
    }
    // Looked up by name on each call and null while the scene is not in the container, for example
    // during loading. The root itself must exist.
    std::shared_ptr<app::ui::StartScene> startScene() const {
        return root()->container()->getChild<app::ui::StartScene>("startScene");
    }
    // Whether the start scene is up and its play button answers.
    bool armed() const {
        auto scene = startScene();
        return scene && scene->isPlayArmed();
    }
    // Frames until the phase is reached (at most `limit`); the number of frames run.
    int framesUntil(Phase phase, int limit = 400) {
        // Reaching the limit is not a failure here: the loop just ends and returns `limit`, so
        // callers check the phase themselves. The default of 400 leaves ample room for the 135
        // frames of the loading animation.
        int n = 0;
        while (root()->phase() != phase && n < limit) {
            hs.frames(1);
            ++n;
        }
        return n;
    }
    void toStartScene() {
        launch();
        framesUntil(Phase::Start);
        ASSERT_EQ(root()->phase(), Phase::Start);
    }
    void toEndOfIntro() {
        toStartScene();
        for (int i = 0; i < 100 && !armed(); ++i) hs.frames(1);
        ASSERT_TRUE(armed());
    }
    // A fixed stage point, which meets the play button as long as the stage keeps the size it
    // starts with; after a resize the button lies elsewhere.
    void tapPlay() { hs.tap(kMouse, 960, 700); }

    app::MainApplicationRunner runner;
};

TEST_F(Startup, WithoutTheAdExtensionTheLayersAreBuiltOnTheFirstFrame) {
    runner.start(hs.stage());
    // `start` alone gives just the launch picture's two parts. The layers replace them on the
    // first frame, so nothing may look for the container before that.
    EXPECT_EQ(rootLayers(), (std::vector<std::string>{"launchScreen", "person3"}));
    EXPECT_EQ(root()->phase(), Phase::Launch);
    hs.frames(1);
    EXPECT_EQ(rootLayers(), (std::vector<std::string>{"container", "hintLayer", "crossPromo", "externalRes",
                                                      "vovaViro", "riloAds", "wechatInfo", "watchVideo"}));
    EXPECT_EQ(root()->phase(), Phase::Loading);
    // The hint layer lies above the container, so with the mouse left on it could take presses
    // meant for the scenes below.
    EXPECT_FALSE(root()->hintLayer()->mouseEnabled());
    EXPECT_FALSE(root()->hintLayer()->mouseChildren());
    for (const char* hidden : {"crossPromo", "vovaViro", "riloAds", "wechatInfo", "watchVideo"}) {
        EXPECT_FALSE(root()->getChildByName(hidden)->visible()) << hidden;
    }
    EXPECT_EQ(app::ui::VovaViro::getInstance()->appId(), 4);
    EXPECT_EQ(app::ui::VovaViro::getInstance()->channel(), "huawei");
    EXPECT_EQ(app::controller::ExternalResManager::getInstance().channel(), "huawei");
    auto loading = root()->container()->getChild<app::ui::Loading>("loading");
    ASSERT_TRUE(loading);
    auto anim = loading->getChild<platform::MovieClip>("loadingAnim");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->totalFrames(), 135);
    // The clip stands on frame 1 when the layers are built, so 10 more frames bring it to 11.
    hs.frames(10);
    EXPECT_EQ(anim->currentFrame(), 11) << "the animation plays from the first frame on";
    EXPECT_EQ(root()->curActivity(), nullptr);
}

TEST_F(Startup, TheLoadingAnimationEndsOnItsFrame135AndTheStartSceneFollows) {
    launch();
    auto anim = root()->container()->getChild<app::ui::Loading>("loading")->getChild<platform::MovieClip>("loadingAnim");
    // After `launch` the clip is on frame 1, so 133 frames lead to 134 and one more to 135. The
    // change to the start scene comes within that same last frame, with no extra frame in between.
    hs.frames(133);
    EXPECT_EQ(anim->currentFrame(), 134);
    EXPECT_EQ(root()->phase(), Phase::Loading);
    hs.frames(1);
    EXPECT_EQ(anim->currentFrame(), 135);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(root()->phase(), Phase::Start) << "no ad off Android: the start scene at once";

    auto start = startScene();
    ASSERT_TRUE(start);
    EXPECT_EQ(root()->container()->numChildren(), 1) << "the loading clip is gone";
    EXPECT_EQ(root()->curActivity(), start.get());
    EXPECT_EQ(start->getState(), Constant::STATE_STARTED);
    EXPECT_TRUE(start->isPlaying()) << "the intro plays";
    // The last child is drawn on top, so the medal collection must be added after all the other
    // layers; it stays hidden until needed.
    EXPECT_EQ(root()->getChildAt(root()->numChildren() - 1), app::ui::RewardsCollection::getInstance())
        << "the medal collection lies on top";
    EXPECT_FALSE(app::ui::RewardsCollection::getInstance()->visible());
    auto bar = app::ui::CrossPromo::getInstance();
    EXPECT_TRUE(bar->visible());
    EXPECT_FALSE(bar->isGame());
    EXPECT_EQ(musicPlayed(), std::vector<std::string>{"BG_START"});
    EXPECT_TRUE(app::controller::MoviesController::getInstance().newVideoMessageAllowed());
    auto cartoon = start->getChildByName("btnCartoon");
    ASSERT_TRUE(cartoon);
    hs.frames(1);
    EXPECT_FALSE(cartoon->visible()) << "the cartoon player is not loaded";
    // The cartoon button is handed to the movies controller even while it is hidden.
    EXPECT_EQ(app::controller::MoviesController::getInstance().videoBtn(), cartoon);
}

TEST_F(Startup, APressBeforeTheIntrosEndDoesNothingAndOnePressAfterLeadsToTheGame) {
    toStartScene();
    LogLines log;
    // The intro is still running after 50 frames, and the loop below allows 20 more, so the button
    // must become active somewhere between frames 50 and 70.
    hs.frames(50);
    ASSERT_FALSE(armed());
    tapPlay();
    hs.frames(1);
    EXPECT_EQ(played("FX_PLAY_BTN"), 0);
    EXPECT_EQ(root()->phase(), Phase::Start);

    for (int i = 0; i < 20 && !armed(); ++i) hs.frames(1);
    ASSERT_TRUE(armed());
    EXPECT_EQ(startScene()->currentFrame(), startScene()->totalFrames());
    EXPECT_FALSE(startScene()->isPlaying());
    // Keeps the start scene alive for the checks below, since the container lets go of it when the
    // fade ends.
    auto start = startScene();
    tapPlay();
    EXPECT_EQ(played("FX_PLAY_BTN"), 1);
    EXPECT_EQ(log.count("[LOG]开始"), 1);
    EXPECT_FALSE(app::controller::MoviesController::getInstance().newVideoMessageAllowed());
    EXPECT_EQ(app::controller::MoviesController::getInstance().videoBtn(), nullptr);
    EXPECT_TRUE(app::ui::CrossPromo::getInstance()->isGame());
    EXPECT_EQ(root()->phase(), Phase::Fade);
    auto game = app::GameApp::getInstance();
    EXPECT_EQ(root()->curActivity(), game.get());
    EXPECT_EQ(start->getState(), Constant::STATE_STOPPED);
    // The game scene is already the current activity during the fade but has not been started; its
    // state changes once the fade is over.
    EXPECT_EQ(game->getState(), Constant::STATE_UNSET);
    EXPECT_EQ(root()->container()->getChildIndex(game.get()), 0) << "the game scene goes below";

    // This press falls into the fade. The start message and the button sound must both still be
    // counted once at the end.
    tapPlay();
    hs.advance(1000);
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(start->visible());
    // Together with the 1000 ms above this makes 2100 ms, by which time the fade is done. At the
    // first stop the game scene is already visible and the start scene hidden, though the latter
    // has yet to leave the container.
    hs.advance(1100);
    EXPECT_EQ(root()->phase(), Phase::Game);
    EXPECT_EQ(log.count("[LOG]开始"), 1) << "a second press gives no second start";
    EXPECT_EQ(played("FX_PLAY_BTN"), 1);
    EXPECT_EQ(root()->container()->numChildren(), 1);
    EXPECT_EQ(root()->container()->getChildAt(0), game);
    EXPECT_EQ(game->getState(), Constant::STATE_STARTED);
    EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"BG_START", "BG_GAME"}));
    EXPECT_TRUE(app::ui::CrossPromo::getInstance()->isGame());
}

TEST_F(Startup, TheForegroundPausesAndResumesTheStartScene) {
    toStartScene();
    TickCounter counter;
    app::core::Ticker::getInstance().addListener(&TickCounter::onTick, &counter);
    auto start = startScene();
    auto& sound = app::controller::sound::SoundCtrller::getInstance();
    hs.frames(3);
    EXPECT_EQ(counter.ticks, 3);
    // Drops the sound events of the start-up, so the master volumes collected below are just those
    // of this round trip: 0 on leaving and 1 on coming back.
    sounds->clear();
    hs.background();
    EXPECT_EQ(start->getState(), Constant::STATE_PAUSED);
    EXPECT_TRUE(sound.isAutoMute());
    EXPECT_TRUE(app::core::Ticker::getInstance().paused());
    hs.frames(20);
    EXPECT_EQ(counter.ticks, 3) << "no tick while in the background";
    hs.foreground();
    EXPECT_EQ(start->getState(), Constant::STATE_STARTED);
    EXPECT_FALSE(sound.isAutoMute());
    hs.frames(1);
    EXPECT_EQ(counter.ticks, 4);
    std::vector<double> master;
    for (const auto& e : sounds->ofKind(platform::audio::SoundEvent::Kind::Master)) master.push_back(e.volume);
    EXPECT_EQ(master, (std::vector<double>{0, 1}));
    app::core::Ticker::getInstance().removeListener(&TickCounter::onTick, &counter);
}

TEST_F(Startup, DuringTheFadeTheGameSceneGetsTheTicksButKeepsItsState) {
    toEndOfIntro();
    tapPlay();
    auto game = app::GameApp::getInstance();
    ASSERT_EQ(root()->phase(), Phase::Fade);
    // The same round trip is made twice. During the fade the unstarted game scene stays at
    // STATE_UNSET both ways; after it the scene goes from started to paused and back.
    hs.background();
    EXPECT_EQ(game->getState(), Constant::STATE_UNSET);
    hs.foreground();
    EXPECT_EQ(game->getState(), Constant::STATE_UNSET);
    hs.advance(2100);
    EXPECT_EQ(game->getState(), Constant::STATE_STARTED);
    hs.background();
    EXPECT_EQ(game->getState(), Constant::STATE_PAUSED);
    hs.foreground();
    EXPECT_EQ(game->getState(), Constant::STATE_STARTED);
}

TEST_F(Startup, ResizingRefitsTheLoadingScreenAndTheStartScene) {
    launch();
    auto loading = root()->container()->getChild<app::ui::Loading>("loading");
    hs.resize(1280, 1024);
    // The scene is designed for 1920 by 1080 and takes the smaller of the two ratios: 1280 / 1920
    // is about 0.667 and 1024 / 1080 about 0.948. At 0.667 it is 720 high, which leaves (1024 -
    // 720) / 2 = 152 above and below.
    EXPECT_DOUBLE_EQ(loading->scaleX(), 1280.0 / 1920);
    EXPECT_DOUBLE_EQ(loading->x(), 0);
    EXPECT_DOUBLE_EQ(loading->y(), (1024 - 720) / 2.0);
    framesUntil(Phase::Start);
    auto start = startScene();
    // The start scene is made after the resize and has to fit itself to the current window without
    // a resize event of its own.
    EXPECT_DOUBLE_EQ(start->scaleX(), 1280.0 / 1920);
    hs.resize(2400, 1080);
    // Here the height decides: 1080 / 1080 = 1 is smaller than 2400 / 1920 = 1.25. The scene stays
    // 1920 wide, with (2400 - 1920) / 2 = 240 free on either side.
    EXPECT_DOUBLE_EQ(start->scaleX(), 1);
    EXPECT_DOUBLE_EQ(start->x(), 240);
    EXPECT_DOUBLE_EQ(start->y(), 0);
}

class AndroidStartup : public Startup {
protected:
    // Runs before the test body, so the platform is already Android when `launch` starts the app
    // and the start gate is closed.
    void SetUp() override { becomeAndroid(); }
};

TEST_F(AndroidStartup, TheLaunchPictureStaysUntilTheSplashEndsThenTheAdAfterLoadingGatesTheStart) {
    launch();
    hs.frames(30);
    EXPECT_EQ(root()->phase(), Phase::Launch);
    EXPECT_EQ(rootLayers(), (std::vector<std::string>{"launchScreen", "person3"}));
    const std::string dir = testsupport::freshTestDir();
    std::string error;
    EXPECT_TRUE(hs.screenshot(dir + "/launch.png", &error)) << error;

    answerAllPermissions();
    // Set before the loading animation ends, because the app asks for an ad at that moment and
    // would go straight to the start scene with none ready.
    ads()->answer("isInterstitialReady", true);
    // Sent directly and followed by a drain of the main queue, so the report is handled without
    // running a frame. This shows the gate open while the phase is still Launch.
    ads()->sendStatus("call_as", "Splash");
    platform::mainqueue::drain();  // the report arrives between frames
    EXPECT_TRUE(app::RiloAdsManager::getInstance().started());
    EXPECT_EQ(root()->phase(), Phase::Launch) << "the layers wait for the next frame";
    hs.frames(1);
    EXPECT_EQ(root()->phase(), Phase::Loading);

    framesUntil(Phase::LoadingAd);
    hs.frames(50);
    EXPECT_EQ(root()->phase(), Phase::LoadingAd) << "the start scene waits for the ad";
    EXPECT_EQ(ads()->callsOf("showInterstitial").size(), 1u);
    adReport("Interstitial|Closed");
    EXPECT_EQ(root()->phase(), Phase::Start);
    EXPECT_EQ(ads()->callsOf("showBanner"), std::vector<nlohmann::json>{nlohmann::json::array({0, 0.45})});
}

TEST_F(AndroidStartup, TwoPressesWhileThePlayButtonsAdShowsGiveOneStart) {
    launch();
    answerAllPermissions();
    adReport("Splash");
    framesUntil(Phase::Start);
    for (int i = 0; i < 100 && !armed(); ++i) hs.frames(1);
    // Set this late on purpose: with an ad ready earlier, the one after the loading animation
    // would hold the app in LoadingAd and the start scene would not be reached.
    ads()->answer("isInterstitialReady", true);
    LogLines log;
    tapPlay();
    // The second press comes while the first one's ad is up. It must not queue another callback,
    // or the close report would start the game twice.
    tapPlay();
    hs.frames(5);
    EXPECT_EQ(root()->phase(), Phase::Start) << "the scene waits for the ad to close";
    EXPECT_EQ(ads()->callsOf("showInterstitial").size(), 1u);
    adReport("Interstitial|Closed");
    EXPECT_EQ(root()->phase(), Phase::Fade);
    EXPECT_EQ(log.count("[LOG]开始"), 1);
    EXPECT_EQ(played("FX_PLAY_BTN"), 1);
}

TEST_F(Startup, TheLaunchPictureFillsTheWindowWithItsTitleCentred) {
    hs.resize(1280, 720);
    runner.start(hs.stage());
    auto launchScreen = root()->getChild<app::ui::LaunchScreen>("launchScreen");
    ASSERT_TRUE(launchScreen);
    auto bg = launchScreen->getChildByName("bg");
    auto title = launchScreen->getChildByName("title");
    EXPECT_NEAR(bg->width(), 1280, 0.5);
    EXPECT_NEAR(bg->height(), 720, 0.5);
    // The title is scaled to three quarters of the window's width, taken against a width of 1050:
    // 1280 * 0.75 = 960, and 960 / 1050 is about 0.914.
    EXPECT_DOUBLE_EQ(title->scaleX(), 1280 * 0.75 / 1050);
    EXPECT_DOUBLE_EQ(title->x(), 640);
    EXPECT_DOUBLE_EQ(title->y(), 360);
    hs.resize(800, 1000);
    EXPECT_NEAR(bg->height(), 1000, 0.5);
    EXPECT_DOUBLE_EQ(title->x(), 400);
    // The width alone decides the title's scale, even in a window taller than it is wide: 800 *
    // 0.75 = 600, and 600 / 1050 is about 0.571.
    EXPECT_DOUBLE_EQ(title->scaleX(), 800 * 0.75 / 1050);
}

}  // namespace
