// The video player on the scripted stream: which address plays, the play states through
// buffer full, the play button, the thumb and the end, the stop notices of closed plays, the
// bar's idle fade and its return, the foreground, and the letterbox of full screen.
#include "app/media/VPlayerAndroid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/media/PlayerKit.h"

namespace {

using app::media::VPlayerAndroid;
using mediatest::PlayerWorld;
using platform::media::VideoStatus;

// Gives the calls recorded after a mark, so a check sees only what the step under test caused.
// With five calls and a mark of 3 it returns the last two. The clamp turns a mark beyond the end
// into an empty list, where an iterator past end() would be undefined.
std::vector<std::string> since(const std::vector<std::string>& calls, std::size_t from) {
    return {calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end()};
}

// With automatic connecting off, both addresses arrive while no stream can take them. The player
// keeps a single waiting address, so the second replaces the first. Once the connection reports
// itself, the waiting one is played once and the slot is emptied, so it cannot start again later.
TEST(VPlayer, TwoAddressesBeforeTheStreamExistsPlayOnlyTheSecond) {
    PlayerWorld w;
    w.backend->autoConnect = false;
    w.load(3);
    w.hs.frames(1);  // the report on video planes: the connection is made, not yet connected
    auto& p = w.player();
    p.playVideo("first.mp4");
    p.playVideo("second.mp4");
    EXPECT_FALSE(p.isReady());
    EXPECT_EQ(p.waitVideo(), "second.mp4");
    ASSERT_EQ(w.backend->connections.size(), 1u);
    w.backend->connections[0]->emitConnected();
    w.hs.frames(1);
    ASSERT_TRUE(p.isReady());
    const auto& calls = w.stream().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "play second.mp4"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "play first.mp4"), 0);
    EXPECT_EQ(p.waitVideo(), "");
}

// The stop notice of a closed play arrives some frames after the close, when the next episode is
// already chosen. Taken for a real end, it would push the screen one episode too far. The two
// cases separate a play that must be closed from one that has already ended and gives no such
// notice.
TEST(VPlayer, ANewEpisodeClosesOnlyAPlayUnderWayAndItsStopNoticeDoesNotMoveOn) {
    struct Case {
        const char* name;
        VideoStatus before;  // what the first episode reached
        bool closes;
    };
    for (const Case c : {Case{"while it plays", VideoStatus::BufferFull, true},
                         Case{"after it ended", VideoStatus::PlayStop, false}}) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.load(5);
        w.playEpisode(1);
        w.report(c.before);
        // Episodes are numbered from 1 in playVideo and from 0 in curIndex. In the ended case the
        // screen has already moved from index 0 to 1 by itself; in the other it is still at 0.
        ASSERT_EQ(w.screen().curIndex(), c.before == VideoStatus::PlayStop ? 1 : 0);
        // The mark is taken after the first episode's report, so calls made by that episode's
        // start or end are not counted as part of the switch.
        const auto mark = w.stream().calls.size();
        w.movies().playVideo(4);  // as a strip tap does
        w.hs.frames(2);           // the close's stop notice arrives
        const auto calls = since(w.stream().calls, mark);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "close"), c.closes ? 1 : 0);
        EXPECT_EQ(w.screen().curIndex(), 3) << "the old play's stop does not move on";
        // The flag must be down again once the notice has been swallowed. If it stayed up, the
        // real end reported below would be swallowed too, and the index would stay at 3 instead of
        // reaching 4.
        EXPECT_FALSE(w.player().stop4Clean());
        // The new episode's own end still moves on.
        w.report(VideoStatus::PlayStop);
        EXPECT_EQ(w.screen().curIndex(), 4);
    }
}

// A press while the video is still loading takes the state from not set to paused. Buffer full
// then removes the loading view but must not override that choice with playing.
TEST(VPlayer, PlayBeforeBufferFullStaysPausedUntilTheNextPress) {
    PlayerWorld w;
    w.load(3);
    w.playEpisode(1);
    auto& p = w.player();
    EXPECT_EQ(p.status(), VPlayerAndroid::STATUS_NOT_SET);
    EXPECT_TRUE(p.loadingView()->visible());
    p.ctrlBar().onPlayClick(*std::make_unique<platform::Event>("click"));
    EXPECT_EQ(p.status(), VPlayerAndroid::STATUS_PAUSED);
    w.report(VideoStatus::BufferFull);
    EXPECT_EQ(p.status(), VPlayerAndroid::STATUS_PAUSED);
    EXPECT_FALSE(p.loadingView()->visible());
    const auto mark = w.stream().calls.size();
    platform::Event click("click");
    p.ctrlBar().onPlayClick(click);
    EXPECT_EQ(p.status(), VPlayerAndroid::STATUS_PLAYING);
    // The whole list is compared: the press continues the stream already opened, without a second
    // play call or a seek.
    EXPECT_EQ(since(w.stream().calls, mark), std::vector<std::string>{"resume"});
}

TEST(VPlayer, TheThumbPausesSeeksAndTheSeekResumesByTheState) {
    struct Case {
        const char* name;
        int state;  // before the drag
        const char* afterSeek;
        int stateAfter;
    };
    for (const Case c : {Case{"paused", VPlayerAndroid::STATUS_PAUSED, "pause", VPlayerAndroid::STATUS_PAUSED},
                         Case{"playing", VPlayerAndroid::STATUS_PLAYING, "resume", VPlayerAndroid::STATUS_PLAYING},
                         Case{"after the end", VPlayerAndroid::STATUS_STOPPED, "resume", VPlayerAndroid::STATUS_STOPPED}}) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.load(1);  // one episode: its end stays on it
        w.playEpisode(1);
        w.stream().emitMetaData({.duration = 100});
        w.report(VideoStatus::BufferFull);
        auto& p = w.player();
        platform::Event click("click");
        // Buffer full alone leaves the player playing, so that case needs nothing more. The button
        // brings it to paused, and a stop notice to stopped.
        if (c.state == VPlayerAndroid::STATUS_PAUSED) p.ctrlBar().onPlayClick(click);
        if (c.state == VPlayerAndroid::STATUS_STOPPED) w.report(VideoStatus::PlayStop);
        ASSERT_EQ(p.status(), c.state);
        const auto mark = w.stream().calls.size();
        p.onCtrlBarDragStart();
        p.onCtrlBarDragStop(0.25);
        w.report(VideoStatus::SeekStart);
        EXPECT_EQ(since(w.stream().calls, mark), (std::vector<std::string>{"pause", "seek 25", c.afterSeek}));
        EXPECT_EQ(p.status(), c.stateAfter);
        // After an end the stream is resumed by the seek while the status stays stopped. That is
        // why the next press on the play button seeks to 0 and does not pause.
        if (c.state == VPlayerAndroid::STATUS_STOPPED) {
            const auto again = w.stream().calls.size();
            p.ctrlBar().onPlayClick(click);
            EXPECT_EQ(since(w.stream().calls, again), std::vector<std::string>{"seek 0"}) << "the play button restarts";
        }
    }
}

// No metadata is sent here, so 0.5 of the length cannot be turned into a time. No seek is made,
// hence no seek notice will come to resume the stream, and the drop has to resume it itself or the
// episode would stay paused.
TEST(VPlayer, ThumbDroppedBeforeTheDurationIsKnownSeeksNothing) {
    PlayerWorld w;
    w.load(2);
    w.playEpisode(1);
    w.report(VideoStatus::BufferFull);
    const auto mark = w.stream().calls.size();
    w.player().onCtrlBarDragStart();
    w.player().onCtrlBarDragStop(0.5);
    EXPECT_EQ(since(w.stream().calls, mark), (std::vector<std::string>{"pause", "resume"}));
}

// Leaving raises the flag that swallows a stop notice only if such a notice is still to come.
// After an end none will, and a flag raised anyway would wait for episode 2's own end and swallow
// it, leaving the index at 1.
TEST(VPlayer, LeavingAnEndedEpisodeLetsTheNextOnesEndMoveOn) {
    PlayerWorld w;
    w.load(5);
    w.playEpisode(5);  // the last: its end stays
    w.report(VideoStatus::BufferFull);
    w.report(VideoStatus::PlayStop);
    ASSERT_EQ(w.player().status(), VPlayerAndroid::STATUS_STOPPED);
    platform::Event click("click");
    w.screen().onBack(click);  // destroy after the end: no stop notice is awaited
    w.hs.frames(2);
    EXPECT_FALSE(w.player().stop4Clean());
    w.movies().playVideo(2);
    w.hs.frames(1);
    w.report(VideoStatus::BufferFull);
    w.report(VideoStatus::PlayStop);
    EXPECT_EQ(w.screen().curIndex(), 2) << "episode 2's end moves on to episode 3";
}

// The counterpart of the case above: the play is still under way, so leaving it raises the flag at
// once. The notice within the next frames lowers it again, and the index stays at 1, which is
// episode 2.
TEST(VPlayer, LeavingAPlayingEpisodeIgnoresItsStopNotice) {
    PlayerWorld w;
    w.load(5);
    w.playEpisode(2);
    w.report(VideoStatus::BufferFull);
    platform::Event click("click");
    w.screen().onBack(click);
    EXPECT_TRUE(w.player().stop4Clean());
    w.hs.frames(2);
    EXPECT_FALSE(w.player().stop4Clean());
    EXPECT_EQ(w.screen().curIndex(), 1) << "nothing moved on";
    EXPECT_FALSE(w.screen().shown());
}

TEST(VPlayer, TheBarFadesOnceAfter5000msAndAPressOnlyBringsItBack) {
    PlayerWorld w;
    w.load(2);
    w.playEpisode(1);
    int hides = 0, shows = 0;
    auto& p = w.player();
    struct Counter : platform::Trackable {};
    Counter owner;
    p.addEventListener(app::media::VPlayer::CONTRL_BAR_HIDE, &owner, "hide", [&](platform::Event&) { ++hides; });
    p.addEventListener(app::media::VPlayer::CONTRL_BAR_SHOW, &owner, "show", [&](platform::Event&) { ++shows; });
    w.report(VideoStatus::BufferFull);
    // The two steps lie on either side of the 5000 ms limit: 4900 ms is too early, 5200 ms is past
    // it. The hide event comes when the fade begins, so alpha is read only after another 600 ms.
    w.hs.advance(4900);
    EXPECT_EQ(hides, 0);
    w.hs.advance(300);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(p.uiStatus(), VPlayerAndroid::UI_STATUS_HIDE);
    w.hs.advance(600);
    auto bar = p.ctrlBar().view();
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
    // The faded bar must stop taking presses, or an invisible button would pause the episode.
    EXPECT_FALSE(bar->mouseChildren());
    w.hs.advance(10000);
    EXPECT_EQ(hides, 1) << "one fade";
    // A press on the play button's place lands on the player's clip: the bar comes back and
    // the episode goes on playing.
    const auto play = bar->getChildByName("playMc")->localToGlobal({0, 0});
    const auto mark = w.stream().calls.size();
    // The tap goes through the stage at the button's position, not straight to the button's
    // handler, so the display list decides who receives it.
    w.hs.tap(testsupport::HeadlessStage::kMouse, play.x, play.y);
    EXPECT_EQ(p.uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(p.status(), VPlayerAndroid::STATUS_PLAYING);
    EXPECT_TRUE(since(w.stream().calls, mark).empty());
    w.hs.advance(600);
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    // Together with the 600 ms above this is 5600 ms after the tap, so a new idle period has run
    // out.
    w.hs.advance(5000);
    EXPECT_EQ(hides, 2) << "the watch is armed again";
}

// Both halves send the app to the background and back. What differs is who paused: the loss of the
// foreground is undone on return, a pause by the button is not.
TEST(VPlayer, PausesKeepTheBarShownAndTheForegroundResumesOnlyAPlayingEpisode) {
    PlayerWorld w;
    w.load(2);
    w.playEpisode(1);
    w.report(VideoStatus::BufferFull);
    auto& p = w.player();
    // Long enough for the idle limit and the fade, so the return of the bar below is a real change
    // of state.
    w.hs.advance(5600);
    ASSERT_EQ(p.uiStatus(), VPlayerAndroid::UI_STATUS_HIDE);
    auto mark = w.stream().calls.size();
    w.hs.background();
    w.hs.frames(1);
    w.report(VideoStatus::Paused);
    EXPECT_EQ(since(w.stream().calls, mark), std::vector<std::string>{"pause"});
    EXPECT_EQ(p.uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL) << "losing the foreground brings the bar back";
    EXPECT_FALSE(p.ticking());
    mark = w.stream().calls.size();
    w.hs.foreground();
    w.hs.frames(1);
    EXPECT_EQ(since(w.stream().calls, mark), std::vector<std::string>{"resume"});
    EXPECT_TRUE(p.ticking());
    // Paused by the button: the foreground does not resume it, and the bar stays.
    platform::Event click("click");
    p.ctrlBar().onPlayClick(click);
    w.report(VideoStatus::Paused);
    w.hs.background();
    w.hs.frames(1);
    mark = w.stream().calls.size();
    w.hs.foreground();
    w.hs.frames(1);
    EXPECT_TRUE(since(w.stream().calls, mark).empty());
    // Well past the 5000 ms limit, so an idle watch still running during the pause would have
    // hidden the bar by now.
    w.hs.advance(8000);
    EXPECT_EQ(p.uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
}

// The video is scaled by the smaller of the two ratios of screen to video and centred. 640x480
// gives min(3, 2.25) = 2.25, so 1440x1080 with (1920 - 1440) / 2 = 240 on the left. 2000x1000
// gives 0.96, so 1920x960 with 60 above. Without a size there is no shape to keep, and the whole
// screen is used.
TEST(VPlayer, FullScreenLetterboxesByTheVideosShape) {
    struct Case {
        const char* name;
        platform::media::MetaData meta;
        platform::Rect rect;
    };
    const Case cases[] = {
        {"4:3 on 16:9", {.duration = 10, .width = 640, .height = 480}, {240, 0, 1440, 1080}},
        {"2:1 on 16:9", {.duration = 10, .width = 2000, .height = 1000}, {0, 60, 1920, 960}},
        {"no size", {.duration = 10}, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.load(2);
        w.playEpisode(1);
        w.stream().emitMetaData(c.meta);
        w.hs.frames(1);
        auto& p = w.player();
        platform::Event click("click");
        p.ctrlBar().onFullScreenClick(click);
        const auto r = p.videoRect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-6);
        EXPECT_NEAR(r.y, c.rect.y, 1e-6);
        EXPECT_NEAR(r.width, c.rect.width, 1e-6);
        EXPECT_NEAR(r.height, c.rect.height, 1e-6);
        EXPECT_DOUBLE_EQ(p.ctrlBar().view()->y(), 1080 - 157);
        EXPECT_DOUBLE_EQ(p.normalVideo()->boxWidth(), c.rect.width) << "the surface fills the letterbox";
        // The same button leads back. The windowed place is the same in all three cases, so
        // nothing of the letterbox may remain in it.
        p.ctrlBar().onFullScreenClick(click);
        EXPECT_NEAR(p.videoRect().x, 96, 1e-6);
        EXPECT_NEAR(p.videoRect().y, 251, 1e-6);
        EXPECT_DOUBLE_EQ(p.normalVideo()->boxWidth(), 1280);
    }
}

}  // namespace
