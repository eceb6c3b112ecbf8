// The ads manager: the start gate, full-screen requests and their callbacks, the banner,
// rewarded videos, the idle watch and the quit alert; off Android with ads off, on Android
// with the scripted ad and permission extensions.
#include <gtest/gtest.h>

#include "app/RiloAdsManager.h"
#include "app/controller/PlayTriggers.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/startup/StartupWorld.h"
#include "app/vo/GameData.h"

namespace {

using app::RiloAdsManager;
using nlohmann::json;
using startuptest::LogLines;

RiloAdsManager& manager() { return RiloAdsManager::getInstance(); }

// Drives the manager from both ends: a test scripts what the ad extension answers with `answer`,
// makes a request, sends the extension's report with `adReport`, and reads the calls that reached
// the extension with `callsOf`. The member `starts` counts how often the callback given to `init`
// ran.
class AdsManager : public startuptest::StartupWorld {
protected:
    using StartupWorld::StartupWorld;

    // On Android, through the permissions and the splash: the gate is open.
    void startOnAndroid() {
        // The order is fixed: the platform must be Android before `init` looks for the extensions,
        // and the permission answers must come before the splash report, because the ad extension
        // is not initialised until they are in. The assertion at the end leaves this helper, not
        // the test that called it.
        becomeAndroid();
        manager().init([this] { ++starts; });
        answerAllPermissions();
        adReport("Splash");
        ASSERT_EQ(starts, 1);
    }
    // Counts the readiness queries, so a request shows up here even when no ad is ready;
    // `adsShown` counts the ads actually put up. The idle tests use the first to see the watch
    // fire without an ad covering the stage.
    size_t adsAskedFor() { return ads()->callsOf("isInterstitialReady").size(); }
    size_t adsShown() { return ads()->callsOf("showInterstitial").size(); }

    int starts = 0;
};

TEST_F(AdsManager, OffAndroidAdsAreOffAndEveryCallbackComesBeforeTheCallReturns) {
    extensions = platform::native::useScriptedExtensions();  // present, but this is not Android
    manager().init([this] { ++starts; });
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(manager().isClean());

    int closed = 0;
    manager().showInterstitial([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    manager().showInterstitial();  // no callback: nothing to call
    // Starts empty, so a callback that never ran is told apart from one that ran with false.
    std::optional<bool> rewarded;
    manager().showVideo([&](bool r) { rewarded = r; });
    EXPECT_EQ(rewarded, false);
    manager().showBanner(0, 0.45);
    manager().makeToast("hello");
    hs.key(platform::KeyboardEvent::BACK);
    // Both extensions are available here, so zero creations means that `init` and the requests
    // above did not even try to make them.
    for (const char* id : {app::riloads::RiloAds::EXTENSION_ID, app::permissionreq::PermissionRequest::EXTENSION_ID}) {
        EXPECT_EQ(extensions->creations(id), 0) << id;
    }

    LogLines log;
    manager().startTick();
    // 30000 ms is more than three times the 8000 ms idle limit, so a running watch would have
    // logged a request by now.
    hs.advance(30000);
    EXPECT_EQ(log.count("这里出插屏广告"), 0) << "no idle ads with ads off";
}

TEST_F(AdsManager, OnAndroidTheStartWaitsForFourAnswersThenForTheSplash) {
    becomeAndroid();
    manager().init([this] { ++starts; });
    EXPECT_FALSE(manager().isClean());
    std::vector<std::string> asked(RiloAdsManager::PERMISSIONS.begin(), RiloAdsManager::PERMISSIONS.end());
    // The expected value is one call with one argument: the outer array is the argument list, and
    // its single entry is the whole list of permission names.
    EXPECT_EQ(permissions()->callsOf("requestPermission"), std::vector<json>{json::array({asked})});

    // Answers count whether granted or not, and however they are spread over reports.
    permissions()->sendStatus("Result", asked[0] + "|0");
    hs.frames(1);
    // A report holds `name|code` entries joined by `#`. This one carries two, so the count goes
    // from 1 to 3 although only two reports have been sent.
    permissions()->sendStatus("Result", asked[1] + "|-1#" + asked[2] + "|0");
    hs.frames(1);
    EXPECT_EQ(manager().permissionAnswers(), 3);
    EXPECT_TRUE(ads()->callsOf("init").empty()) << "three answers do not start the ads";
    permissions()->sendStatus("Result", asked[3] + "|-1");
    hs.frames(1);
    EXPECT_EQ(ads()->callsOf("init"), std::vector<json>{json::array({false, ""})});
    permissions()->sendStatus("Result", "extra|0");
    hs.frames(1);
    EXPECT_EQ(ads()->callsOf("init").size(), 1u) << "a fifth answer does nothing more";

    EXPECT_EQ(starts, 0);
    adReport("Interstitial|Closed");
    EXPECT_EQ(starts, 0) << "only the splash report opens the start";
    // The splash report counts with or without a field after the bar: `Splash|Done` opens the
    // start here, the bare `Splash` does so in other tests.
    adReport("Splash|Done");
    EXPECT_EQ(starts, 1);
    adReport("Splash");
    EXPECT_EQ(starts, 1) << "a later splash report is ignored";
}

TEST_F(AdsManager, ASplashThatNeverReportsTimesOutAndALateReportIsIgnored) {
    becomeAndroid();
    manager().setSplashTimeoutMs(3000);
    manager().init([this] { ++starts; });
    hs.advance(10000);
    EXPECT_EQ(starts, 0) << "the time-out counts from the ad extension's start, not before";
    answerAllPermissions();
    // 2900 ms falls short of the 3000 ms set above and the next 200 ms pass it at 3100 ms. The
    // 10000 ms spent before the permissions were answered must not be part of the sum, or the
    // start would already have opened.
    hs.advance(2900);
    EXPECT_EQ(starts, 0);
    hs.advance(200);
    EXPECT_EQ(starts, 1);
    adReport("Splash");
    EXPECT_EQ(starts, 1);
}

TEST_F(AdsManager, TheDefaultSplashTimeOutIsAFewSeconds) {
    becomeAndroid();
    manager().init([this] { ++starts; });
    answerAllPermissions();
    hs.advance(RiloAdsManager::DEFAULT_SPLASH_TIMEOUT_MS + 100);
    EXPECT_EQ(starts, 1);
    EXPECT_GE(RiloAdsManager::DEFAULT_SPLASH_TIMEOUT_MS, 3000);
    EXPECT_LE(RiloAdsManager::DEFAULT_SPLASH_TIMEOUT_MS, 10000);
}

TEST_F(AdsManager, MissingExtensionsOnAndroidDoNotHoldTheStart) {
    becomeAndroid();
    extensions->makeUnavailable(app::permissionreq::PermissionRequest::EXTENSION_ID);
    manager().init([this] { ++starts; });
    EXPECT_EQ(ads()->callsOf("init").size(), 1u) << "no permissions to wait for: the ads start";
    adReport("Splash");
    EXPECT_EQ(starts, 1);

    // Lets the same test go through `init` a second time. The permission extension stays
    // unavailable from above, so from here on both extensions are missing.
    RiloAdsManager::resetForTests();
    extensions->makeUnavailable(app::riloads::RiloAds::EXTENSION_ID);
    LogLines log;
    // A counter of its own, because `starts` already stands at 1 from the first run.
    int started = 0;
    manager().init([&] { ++started; });
    EXPECT_EQ(started, 1) << "without the ad extension the start opens at once";
    EXPECT_TRUE(manager().isClean());
    EXPECT_TRUE(log.has("create csj extension failed"));
    int closed = 0;
    manager().showInterstitial([&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsManager, AFullScreenAdCallsItsRequesterBackOnceWhenItCloses) {
    startOnAndroid();
    // Scripted before the request, since `showInterstitial` asks for readiness while it runs and
    // decides then whether to wait for a close report.
    ads()->answer("isInterstitialReady", true);
    int closed = 0;
    LogLines log;
    manager().showInterstitial([&] { ++closed; });
    EXPECT_EQ(log.count("这里出插屏广告"), 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(adsShown(), 1u);
    EXPECT_TRUE(manager().isAdShowing());
    adReport("Interstitial|Closed");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager().isAdShowing());
    adReport("Interstitial|Closed");
    EXPECT_EQ(closed, 1) << "a second close report calls nobody";
}

TEST_F(AdsManager, WithNoAdReadyTheCallbackRunsInsideTheRequest) {
    startOnAndroid();
    ads()->answer("isInterstitialReady", false);
    int closed = 0;
    manager().showInterstitial([&] { ++closed; });
    // No close report is sent in this test: the callback has run before `showInterstitial`
    // returns, so callers must be ready for it to come that early.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(adsShown(), 0u);
    EXPECT_FALSE(manager().isAdShowing());
}

TEST_F(AdsManager, RequestsWhileAnAdIsOnScreenAllGetTheirCallbackWhenItCloses) {
    startOnAndroid();
    ads()->answer("isInterstitialReady", true);
    std::vector<std::string> order;
    manager().showInterstitial([&] { order.push_back("first"); });
    manager().showInterstitial([&] { order.push_back("second"); });
    // A request without a callback in the middle of the queue must neither fail at the close nor
    // disturb the order of the others.
    manager().showInterstitial();
    manager().showInterstitial([&] { order.push_back("third"); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(adsShown(), 1u) << "no ad is stacked on the one on screen";
    adReport("Interstitial|Closed");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    adReport("Interstitial|Closed");
    EXPECT_EQ(order.size(), 3u);

    // A requester may ask again from its own callback.
    manager().showInterstitial([&] { manager().showInterstitial([&] { order.push_back("again"); }); });
    // This close runs the outer callback, which puts up a new ad from inside the callback run. The
    // inner callback must wait for that ad's own close and not be swept up in this one. The ads
    // shown are one for the first batch, one outer and one inner, three in all.
    adReport("Interstitial|Closed");
    EXPECT_EQ(adsShown(), 3u);
    adReport("Interstitial|Closed");
    EXPECT_EQ(order.back(), "again");
}

TEST_F(AdsManager, ACallbackWhoseOwnerIsGoneIsNotCalled) {
    startOnAndroid();
    ads()->answer("isInterstitialReady", true);
    int closed = 0;
    {
        // The owner is destroyed at the end of this block while the ad is still on screen. The
        // close report then finds its callback without an owner and drops it, which protects
        // callbacks that capture their owner.
        auto owner = platform::make<platform::Sprite>();
        manager().showInterstitial([&] { ++closed; }, owner.get());
    }
    adReport("Interstitial|Closed");
    EXPECT_EQ(closed, 0);
}

TEST_F(AdsManager, TheBannerIsAskedForWhileAdsAreOn) {
    startOnAndroid();
    manager().showBanner(0, 0.45);
    EXPECT_EQ(ads()->callsOf("showBanner"), std::vector<json>{json::array({0, 0.45})});
}

TEST_F(AdsManager, ARewardedVideoReportsTheRewardAndMutesWhileItShows) {
    startOnAndroid();
    auto& sound = app::controller::sound::SoundCtrller::getInstance();
    ads()->answer("isVideoReady", true);
    std::vector<bool> results;
    manager().showVideo([&](bool r) { results.push_back(r); });
    EXPECT_TRUE(sound.isAutoMute());
    EXPECT_TRUE(manager().isAdShowing());
    // The reward is noted when it is reported, but the callback waits for the close, so the
    // requester is not resumed under the video.
    adReport("Video|Reward");
    EXPECT_TRUE(results.empty());
    adReport("Video|Closed");
    EXPECT_FALSE(sound.isAutoMute());
    // The second video closes without a reward report and gives false, so the reward of the first
    // is not carried over.
    manager().showVideo([&](bool r) { results.push_back(r); });
    adReport("Video|Closed");  // closed early
    ads()->answer("isVideoReady", false);
    // With no video ready the result is false at once and nothing is shown, which is why three
    // results stand against two `showVideo` calls.
    manager().showVideo([&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(ads()->callsOf("showVideo").size(), 2u);
}

TEST_F(AdsManager, BackAndHomeOpenTheQuitAlertAndOnlyYesEndsTheApp) {
    startOnAndroid();
    std::vector<platform::system::AlertRequest> alerts;
    bool answer = false;
    // The hook stands in for the user: its return value is the choice, true for yes. It reads
    // `answer` by reference, so changing the variable below changes the reply to the next alert.
    platform::system::setAlertHook([&](const platform::system::AlertRequest& r) {
        alerts.push_back(r);
        return answer;
    });
    hs.key(platform::KeyboardEvent::BACK);
    hs.frames(1);
    EXPECT_FALSE(platform::system::exitRequested());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "退出?");
    EXPECT_EQ(alerts[0].message, "你确定要退出游戏吗？");
    EXPECT_EQ(alerts[0].yesText, "是的");
    EXPECT_EQ(alerts[0].noText, "不");
    hs.key(platform::KeyboardEvent::MENU);
    EXPECT_EQ(alerts.size(), 1u) << "other keys open nothing";
    answer = true;
    hs.key(platform::KeyboardEvent::HOME);
    hs.frames(1);
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(platform::system::exitRequested());
}

TEST_F(AdsManager, RideStartsWaitForAnAdEveryFourthTime) {
    startOnAndroid();
    ads()->answer("isInterstitialReady", true);
    int rides = 0;
    auto start = [&] { ++rides; };
    // The trigger keeps its count between calls, so this test relies on that count starting at a
    // multiple of four.
    for (int i = 1; i <= 3; ++i) {
        app::controller::PlayTriggers::onSwitcherOn(start);
        EXPECT_EQ(rides, i);
    }
    app::controller::PlayTriggers::onSwitcherOn(start);
    EXPECT_EQ(rides, 3) << "the fourth start waits for the ad";
    EXPECT_EQ(adsShown(), 1u);
    app::controller::PlayTriggers::onSwitcherOn(start);
    EXPECT_EQ(rides, 4) << "the fifth is immediate again";
    adReport("Interstitial|Closed");
    EXPECT_EQ(rides, 5);
    // The sixth and seventh starts run at once and the eighth waits for its ad: 5 + 2 = 7 rides,
    // while the ads shown go from 1 to 2.
    for (int i = 0; i < 3; ++i) app::controller::PlayTriggers::onSwitcherOn(start);
    EXPECT_EQ(rides, 7);
    EXPECT_EQ(adsShown(), 2u) << "the eighth start asks again";
}

// 25 frames a second: every frame adds exactly 40 ms of idle time.
class IdleWatch : public AdsManager {
protected:
    IdleWatch() : AdsManager({.frameRate = 25}) {}
    void SetUp() override {
        startOnAndroid();
        // With no ad ready an idle request is finished as soon as it is made, so the watch goes on
        // counting without a close report.
        ads()->answer("isInterstitialReady", false);
        hs.frames(1);
        manager().startTick();
        // Should this second call add another watch, idle time would grow by 80 ms a frame and the
        // exact counts in the tests below would break.
        manager().startTick();  // once per run
    }
};

TEST_F(IdleWatch, MoreThan8000msWithoutInputAsksForAnAdAndCountsAgain) {
    // 200 frames of 40 ms make exactly 8000 ms, and the comparison is strict, so the request comes
    // on frame 201, at 8040 ms. The count then goes back to 0 without keeping the extra 40 ms, so
    // the next request takes another 201 frames.
    hs.frames(200);
    EXPECT_DOUBLE_EQ(manager().idleMs(), 8000);
    EXPECT_EQ(adsAskedFor(), 0u) << "exactly 8000 ms is not more than the limit";
    hs.frames(1);
    EXPECT_EQ(adsAskedFor(), 1u);
    EXPECT_EQ(manager().idleMs(), 0);
    hs.frames(200);
    EXPECT_EQ(adsAskedFor(), 1u);
    hs.frames(1);
    EXPECT_EQ(adsAskedFor(), 2u) << "with no ad ready the child is asked every 8000 ms";
}

TEST_F(IdleWatch, AnyPressMoveOrReleaseStartsTheCountAgain) {
    // Each stretch of 190 frames is 7600 ms, just under the limit. Together the three make 22800
    // ms, so a press, move or release that failed to reset the count would let a request through.
    hs.frames(190);
    hs.press(testsupport::HeadlessStage::kMouse, 100, 100);  // on the bare stage
    hs.frames(190);
    hs.move(testsupport::HeadlessStage::kMouse, 200, 100);
    hs.frames(190);
    hs.release(testsupport::HeadlessStage::kMouse, 200, 100);
    hs.frames(200);
    EXPECT_EQ(adsAskedFor(), 0u);
    hs.frames(1);
    EXPECT_EQ(adsAskedFor(), 1u);

    // Input that something below stops on its way still counts.
    auto button = platform::make<platform::Sprite>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 100, 100);
    hs.stage().addChild(button);
    int owner = 0;
    // Stopping the event at the button keeps it from bubbling up to the stage, so the watch has to
    // notice the press before it gets here.
    button->addEventListener(platform::MouseEvent::MOUSE_DOWN, &owner, "stop",
                             [](platform::Event& e) { e.stopImmediatePropagation(); });
    hs.frames(190);
    hs.press(testsupport::HeadlessStage::kMouse, 50, 50);
    // 190 frames before the press and 200 after it would pass the limit if added up. Counted from
    // the press they are exactly 8000 ms, so the number of requests stays at 1.
    hs.frames(200);
    EXPECT_EQ(adsAskedFor(), 1u);
    button->removeFromParent();
}

TEST_F(IdleWatch, TimeInTheBackgroundDoesNotCountAndTheCountRestartsOnReturn) {
    // 150 frames are 6000 ms. Were they kept over the background, 51 frames after the return would
    // be enough; the full 201 are needed instead.
    hs.frames(150);
    hs.background();
    EXPECT_FALSE(manager().hasForeground());
    hs.frames(1000);
    EXPECT_EQ(adsAskedFor(), 0u);
    hs.foreground();
    EXPECT_EQ(manager().idleMs(), 0);
    hs.frames(200);
    EXPECT_EQ(adsAskedFor(), 0u);
    hs.frames(1);
    EXPECT_EQ(adsAskedFor(), 1u);
}

TEST_F(IdleWatch, TimeUnderAnAdDoesNotCountAndTheCountRestartsWhenItCloses) {
    ads()->answer("isInterstitialReady", true);
    hs.frames(201);
    EXPECT_EQ(adsShown(), 1u);
    hs.frames(1000);
    EXPECT_EQ(adsShown(), 1u);
    adReport("Interstitial|Closed");
    // The request comes after 200 frames here, not 201, so one counted frame already passes within
    // `adReport` once the ad is closed.
    hs.frames(199);
    EXPECT_EQ(adsShown(), 1u);
    hs.frames(1);
    EXPECT_EQ(adsShown(), 2u);
}

TEST_F(IdleWatch, APausedWatchDoesNotCount) {
    manager().pause(true);
    hs.frames(1000);
    EXPECT_EQ(adsAskedFor(), 0u);
    manager().pause(false);
    // The full 201 frames are needed after the pause ends, so none of the 1000 paused frames was
    // added to the count.
    hs.frames(201);
    EXPECT_EQ(adsAskedFor(), 1u);
}

}  // namespace
