// The control bar: the time text, the thumb's range and offsets, dragging past the ends and
// releasing off the player, full screen keeping the position, and the play button's bounce.
#include "app/media/CtrlBar.h"

#include <gtest/gtest.h>

#include "app/media/PlayerKit.h"
#include "platform/media/VideoStatus.h"

namespace {

using app::media::CtrlBar;
using mediatest::PlayerWorld;

TEST(CtrlBar, FormatTime) {
    struct Case {
        double t;
        bool hasHour;
        const char* text;
    };
    // Fractions of a second are dropped, not rounded: 75.9 is 1 minute 15.9 and reads 01:15. The
    // hour field appears when the flag asks for it or when the time itself reaches 3600, so 3725
    // (1 h, 2 min, 5 s) gets hours even with the flag false. Two digits is a minimum width, which
    // is why 360000 gives 100.
    for (const Case c : {Case{0, false, "00:00"}, Case{75.9, false, "01:15"}, Case{3725, false, "01:02:05"},
                         Case{65, true, "00:01:05"}, Case{3599, false, "59:59"}, Case{3600, false, "01:00:00"},
                         Case{360000, false, "100:00:00"}, Case{0, true, "00:00:00"}}) {
        EXPECT_EQ(CtrlBar::formatTime(c.t, c.hasHour), c.text) << c.t;
    }
}

TEST(CtrlBar, DurationsOfAnHourOrMoreShowHoursInTheElapsedTime) {
    PlayerWorld w;
    w.load(1);
    auto& bar = w.player().ctrlBar();
    // 3599 and 3600 sit either side of the one hour limit. The elapsed half takes its format from
    // the duration, so with 3600 a position of 0 is written with hours to match.
    bar.setDuration(3599);
    bar.setTime(65);
    EXPECT_EQ(bar.timeText(), "01:05/59:59");
    bar.setDuration(3600);
    bar.setTime(0);
    EXPECT_EQ(bar.timeText(), "00:00:00/01:00:00");
    bar.reset();
    EXPECT_EQ(bar.timeText(), "00:00/00:00");
    bar.setTime(30);  // no duration yet: the position stays at the start
    EXPECT_DOUBLE_EQ(bar.progress(), 0);
}

TEST(CtrlBar, SetTimeHoldsThePositionWithinTheBar) {
    PlayerWorld w;
    w.load(1);
    auto& bar = w.player().ctrlBar();
    bar.setDuration(10);
    // 12 of 10 seconds would be 1.2 and -3 would be -0.3; both are held to the ends of the range 0
    // to 1.
    for (const auto& [t, f] : std::vector<std::pair<double, double>>{{5, 0.5}, {12, 1}, {-3, 0}}) {
        bar.setTime(t);
        EXPECT_DOUBLE_EQ(bar.progress(), f) << t;
    }
}

TEST(CtrlBar, ProgressPlacesTheBarsEndAFifthOfATenthPastTheThumbAndDraggingHalfAThumb) {
    PlayerWorld w;
    w.load(1);
    w.playEpisode(1);
    auto& bar = w.player().ctrlBar();
    EXPECT_DOUBLE_EQ(bar.thumbMin(), 213);
    // The range is for the thumb's left edge, so its own width comes off the track: 213 + 924 =
    // 1137 is the track's end, and the thumb stops at 1096 with its right edge there.
    EXPECT_DOUBLE_EQ(bar.thumbMax(), 213 + 924 - 41);
    auto thumb = bar.view()->getChildByName("thumb");
    auto progress = bar.view()->getChildByName("progressBar");
    ASSERT_NEAR(thumb->width(), 41, 0.5);
    bar.setProgress(0.5);
    EXPECT_DOUBLE_EQ(thumb->x(), 213 + 0.5 * (1096 - 213));
    EXPECT_NEAR(progress->x() + progress->width(), thumb->x() + 0.05 * thumb->width(), 1e-6);
    // A drag: the bar's end half a thumb right of it.
    const auto at = thumb->localToGlobal({20, 7});
    w.hs.press(testsupport::HeadlessStage::kMouse, at.x, at.y);
    w.hs.move(testsupport::HeadlessStage::kMouse, at.x + 100, at.y);
    // Measured while the button is still held, because the half thumb offset belongs to the drag:
    // 20.5 for a width of 41, against about 2 when the progress is set by code.
    EXPECT_NEAR(progress->x() + progress->width(), thumb->x() + 0.5 * thumb->width(), 1e-6);
    w.hs.release(testsupport::HeadlessStage::kMouse, at.x + 100, at.y);
}

TEST(CtrlBar, DraggingTheThumbHoldsItAtTheEndsAndTheReleaseAnywhereSeeks) {
    struct Case {
        const char* name;
        double dx;        // the finger's move from where it took the thumb
        double releaseY;  // where it is let go (off the player's clip: far below it)
        double fraction;
    };
    for (const Case c : {Case{"past the right end", 3000, 0, 1}, Case{"past the left end", -3000, 0, 0},
                         Case{"released off the player", 3000, 1070, 1}}) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.load(2);
        w.playEpisode(1);
        // The duration turns the thumb's fraction into seconds, so the right end must ask for 200.
        w.stream().emitMetaData({.duration = 200});
        w.report(platform::media::VideoStatus::BufferFull);
        auto& bar = w.player().ctrlBar();
        bar.setProgress(0.5);
        auto thumb = bar.view()->getChildByName("thumb");
        const auto at = thumb->localToGlobal({20, 7});
        // Loading and starting have already left calls on the stream. Slicing from this count
        // leaves those of the gesture, whose first two must be the pause and then the seek.
        const auto mark = w.stream().calls.size();
        w.hs.press(testsupport::HeadlessStage::kMouse, at.x, at.y);
        w.hs.move(testsupport::HeadlessStage::kMouse, at.x + c.dx, c.releaseY ? c.releaseY : at.y);
        EXPECT_DOUBLE_EQ(thumb->x(), c.fraction == 1 ? bar.thumbMax() : bar.thumbMin());
        w.hs.release(testsupport::HeadlessStage::kMouse, at.x + c.dx, c.releaseY ? c.releaseY : at.y);
        EXPECT_FALSE(bar.dragging());
        const std::vector<std::string> calls(w.stream().calls.begin() + static_cast<long>(mark), w.stream().calls.end());
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], "pause");
        EXPECT_EQ(calls[1], c.fraction == 1 ? "seek 200" : "seek 0");
    }
}

TEST(CtrlBar, FullScreenAndBackKeepTheThumbsFraction) {
    // Both sizes are 1080 high, so the scale follows the width: 2400 gives 1.25, a track start of
    // 266.25 and a full screen button at 2400 - 87.5 = 2312.5.
    for (const auto& [w_, h_] : std::vector<std::pair<int, int>>{{1920, 1080}, {2400, 1080}}) {
        PlayerWorld w(w_, h_);
        w.load(1);
        auto& bar = w.player().ctrlBar();
        auto thumb = bar.view()->getChildByName("thumb");
        bar.setProgress(0.3);
        platform::Event click("click");
        bar.onFullScreenClick(click);
        const double s = w_ / 1920.0;
        EXPECT_TRUE(bar.isFullScreen());
        EXPECT_DOUBLE_EQ(bar.baseScale(), s);
        EXPECT_DOUBLE_EQ(bar.thumbMin(), 213 * s);
        EXPECT_NEAR(bar.thumbMax(), 213 * s + 1560 * s - thumb->width(), 1e-6);
        EXPECT_NEAR((thumb->x() - bar.thumbMin()) / (bar.thumbMax() - bar.thumbMin()), 0.3, 1e-9);
        EXPECT_NEAR(bar.view()->getChildByName("btnFullScreen")->x(), w_ - 70 * s, 1e-6);
        bar.onFullScreenClick(click);
        EXPECT_DOUBLE_EQ(bar.thumbMin(), 213);
        EXPECT_NEAR(bar.thumbMax(), 1096, 0.5);
        EXPECT_NEAR((thumb->x() - 213) / (bar.thumbMax() - 213), 0.3, 1e-9);
    }
}

TEST(CtrlBar, PressingPlayDuringItsBounceStartsTheBounceAgain) {
    PlayerWorld w;
    w.load(1);
    auto& bar = w.player().ctrlBar();
    auto play = bar.view()->getChildByName("playMc");
    platform::Event click("click");
    bar.onPlayClick(click);
    // 200 ms falls within the bounce, so the scale is above 1 when the second press comes. That
    // press must put it back to 1 at once; a bounce that took the enlarged scale as its base would
    // come to rest above 1.
    w.hs.advance(200);
    EXPECT_GT(play->scaleX(), 1.0);
    bar.onPlayClick(click);
    EXPECT_DOUBLE_EQ(play->scaleX(), 1.0);
    w.hs.advance(1000);
    EXPECT_DOUBLE_EQ(play->scaleX(), 1.0);
}

}  // namespace
