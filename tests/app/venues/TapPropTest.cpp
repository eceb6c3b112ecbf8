// Tap props and windows: Click2Play moves frame 1 on to frame 2 and stays, Click2Loop steps
// round its frames, both with "FX_CLICK" on every tap; a window shows frame 1 by day and 2 by
// night.
#include "app/ui/base/Click2Loop.h"
#include "app/venues/VenueKit.h"
#include "platform/library/MovieClip.h"

namespace venues {
namespace {

// Each test starts with a 1920 x 1080 window, so a prop's position on the root and the point
// passed to tapAt() are in the same units.
class TapProps : public VenueTest {
protected:
    void SetUp() override { start(); }
    void tapAt(double x, double y) { hs->tap(testsupport::HeadlessStage::kMouse, x, y); }
};

TEST_F(TapProps, Click2PlayGoesFromFrameOneToTwoAndStaysThereClickingOnEveryTap) {
    auto prop = show<app::ui::base::Click2Play>("vtest.Play", 500);
    ASSERT_TRUE(prop);
    // The square reaches 50 units each way from the origin, so at (500, 500) the prop covers 450
    // to 550 on both axes and both tap points below hit it.
    prop->setY(500);
    hs->frames(3);
    EXPECT_EQ(prop->currentFrame(), 1) << "stopped when made";
    tapAt(510, 505);
    EXPECT_EQ(prop->currentFrame(), 2);
    EXPECT_EQ(prop->touchedPt, (Point{510, 505}));
    for (int i = 0; i < 2; ++i) {
        // Clearing inside the loop lets each tap prove its own click, and drops the click of the
        // first tap.
        recorder->clear();
        tapAt(495, 490);
        EXPECT_EQ(prop->currentFrame(), 2) << "tap " << i << " on frame 2";
        EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"});
    }
    EXPECT_EQ(prop->touchedPt, (Point{495, 490}));
}

TEST_F(TapProps, AThreeFrameClick2LoopShowsTwoThreeAndOneAgain) {
    auto prop = show<app::ui::base::Click2Loop>("vtest.Loop3", 500);
    ASSERT_TRUE(prop);
    prop->setY(500);
    std::vector<int> frames;
    for (int i = 0; i < 3; ++i) {
        tapAt(500, 500);
        frames.push_back(prop->currentFrame());
    }
    // The third tap finds the prop on its last frame and wraps to frame 1.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK", "FX_CLICK", "FX_CLICK"}));
}

TEST_F(TapProps, APropIsNotTappedByAReleaseThirtyPixelsAwayOrWithoutAPressOnIt) {
    auto prop = show<app::ui::base::Click2Loop>("vtest.Loop3", 500);
    ASSERT_TRUE(prop);
    prop->setY(500);
    hs->press(testsupport::HeadlessStage::kMouse, 500, 500);
    // The release at x 530 is still inside the square, which ends at 550, so the distance from the
    // press is what cancels the tap.
    hs->release(testsupport::HeadlessStage::kMouse, 530, 500);
    // This press lands well below the prop. Moving onto it with the button down and letting go
    // there must not count as a tap either.
    hs->press(testsupport::HeadlessStage::kMouse, 500, 800);
    hs->move(testsupport::HeadlessStage::kMouse, 500, 500);
    hs->release(testsupport::HeadlessStage::kMouse, 500, 500);
    EXPECT_EQ(prop->currentFrame(), 1);
    EXPECT_TRUE(played().empty());
}

TEST_F(TapProps, AWindowShowsItsDayOrNightFrame) {
    auto window = show<platform::MovieClip>("vtest.Window");
    ASSERT_TRUE(window);
    hs->frames(2);
    EXPECT_EQ(window->currentFrame(), 1);
    toggleDayNight();
    EXPECT_EQ(window->currentFrame(), 2);
    // A window made after the switch must pick its frame from the current state, and the second
    // toggle shows that it follows later switches too.
    auto later = show<platform::MovieClip>("vtest.Window");
    EXPECT_EQ(later->currentFrame(), 2) << "made at night";
    toggleDayNight();
    EXPECT_EQ(window->currentFrame(), 1);
    EXPECT_EQ(later->currentFrame(), 1);
}

}  // namespace
}  // namespace venues
