// Fingers on the drawer: the 30-unit thresholds of a pull-out (vertical, tested first) and of
// a slide (sideways), the slide with its rubber factor, several fingers, and fingers still down
// when the row is replaced.
#include <gtest/gtest.h>

#include "app/drawer/DrawerKit.h"

namespace drawertest {
namespace {

using testsupport::HeadlessStage;
constexpr int kMouse = HeadlessStage::kMouse;

class DrawerFingers : public DrawerTest {
protected:
    // True while the character hangs in the drag layer; after a drop it has another parent, so
    // false does not mean that it is in the row.
    bool pulledOut(const std::shared_ptr<platform::DisplayObject>& p) {
        return p->parent() == game().dragLayer().get();
    }
};

TEST_F(DrawerFingers, ThresholdTableVerticalPullsOutBeforeSidewaysSlides) {
    struct Case {
        double dx, dy;
        bool pulls, slides;
    };
    // Both limits are strict: 30 does nothing and 31 acts. At (40, -40) both are passed and the
    // pull-out wins, while (30, -30) passes neither.
    const Case cases[] = {
        {0, -30, false, false}, {0, -31, true, false}, {0, 31, true, false},  {30, 0, false, false},
        {31, 0, false, true},   {-31, 0, false, true}, {40, -40, true, false}, {30, -30, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy));
        startDrawer();
        open();
        // Fetched before the move, since a pull-out takes the slot away and index 4 would then
        // give the next character.
        const auto person = slotView(4);
        const double x0 = slotX(0);
        const Point p = onPerson(4);
        hs->press(kMouse, p.x, p.y);
        hs->move(kMouse, p.x + c.dx, p.y + c.dy);
        EXPECT_EQ(pulledOut(person), c.pulls);
        EXPECT_EQ(panel().persons().size(), c.pulls ? 10u : 11u);
        // A pull-out must leave slot 0 in place at this moment, because the gap closes by gliding
        // and not by a jump.
        EXPECT_EQ(slotX(0) != x0, c.slides);
        if (c.slides) {
            EXPECT_DOUBLE_EQ(slotX(0), x0 + c.dx) << "the first step covers the way from the press";
        }
        hs->release(kMouse, p.x + c.dx, p.y + c.dy);
        // Rebuilds the fixture so that each case starts from a fresh row of eleven; the
        // framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
    }
}

TEST_F(DrawerFingers, APressBesideTheCharactersSlidesFromTheFirstMoveAndTheRowStaysWhereItIsLeft) {
    startDrawer();
    open();
    const double x0 = slotX(0);
    const Point p = between(4);
    hs->press(kMouse, p.x, p.y);
    // Only 10 units, which would not start a slide from a character; beside the characters there
    // is no threshold to pass.
    hs->move(kMouse, p.x + 10, p.y);
    EXPECT_DOUBLE_EQ(slotX(0), x0 + 10);
    hs->move(kMouse, p.x + 100, p.y - 200);
    EXPECT_DOUBLE_EQ(slotX(0), x0 + 100) << "only x counts for a slide";
    EXPECT_DOUBLE_EQ(targetX(0), slotX(0));
    hs->release(kMouse, p.x + 100, p.y);
    hs->advance(1000);
    EXPECT_DOUBLE_EQ(slotX(0), x0 + 100) << "no inertia, no snapping back";
    EXPECT_EQ(panel().persons().size(), 11u);
}

TEST_F(DrawerFingers, ASlideThatWouldBareAnEdgeFollowsTheFingerAtAThird) {
    startDrawer();
    open();
    // Overhang on each side: (2640 - 1920) / 2 = 360.
    const Point p = between(4);
    hs->press(kMouse, p.x, p.y);
    // The left edge goes from -360 to -60, so nothing is bared and the step counts in full.
    hs->move(kMouse, p.x + 300, p.y);
    EXPECT_DOUBLE_EQ(slotX(0) - 120, -60);
    // A full step would bring the edge from -60 to 40, inside the window, so the whole 100 is
    // scaled to 30, not just the part past the edge.
    hs->move(kMouse, p.x + 400, p.y);
    EXPECT_DOUBLE_EQ(slotX(0) - 120, -60 + 0.3 * 100) << "this step would bare the left edge";
    hs->move(kMouse, p.x + 500, p.y);
    EXPECT_DOUBLE_EQ(slotX(0) - 120, -30 + 0.3 * 100);
    hs->move(kMouse, p.x + 100, p.y);
    EXPECT_DOUBLE_EQ(slotX(0) - 120, -400) << "away from the edge again the row follows in full";
    // The right edge stands at -400 + 2640 = 2240; a full 900 to the left would give 1340, short
    // of 1920, so the step shrinks to 270.
    hs->move(kMouse, p.x - 800, p.y);
    EXPECT_DOUBLE_EQ(slotX(0) - 120, -400 - 0.3 * 900) << "now it would bare the right edge";
    hs->release(kMouse, p.x - 800, p.y);
}

TEST_F(DrawerFingers, WhileOneFingerSlidesAnotherCannotPullACharacterOutUntilTheSliderIsLifted) {
    startDrawer(1920, 1080, true);
    open();
    const Point gap = between(2);
    const auto person = slotView(6);
    hs->press(1, gap.x, gap.y);
    hs->move(1, gap.x + 40, gap.y);
    const Point on = onPerson(6);
    hs->press(2, on.x, on.y);
    hs->move(2, on.x, on.y - 100);
    EXPECT_FALSE(pulledOut(person));
    hs->release(1, gap.x + 40, gap.y);
    // Ten units past the last move but 110 from the press: only a distance taken from the press
    // passes the limit of 30 here.
    hs->move(2, on.x, on.y - 110);
    EXPECT_TRUE(pulledOut(person)) << "measured from its own press";
    EXPECT_EQ(game().drags().size(), 1u);
    hs->release(2, on.x, 500);
    EXPECT_FALSE(pulledOut(person));
    EXPECT_TRUE(panel().touchedArr().empty());
}

TEST_F(DrawerFingers, ASecondFingerOnAHeldCharacterIsIgnored) {
    startDrawer(1920, 1080, true);
    open();
    const Point on = onPerson(5);
    hs->press(1, on.x, on.y);
    hs->press(2, on.x + 5, on.y);
    EXPECT_EQ(panel().touchedArr().size(), 1u);
    hs->move(2, on.x + 5, on.y - 100);
    EXPECT_EQ(panel().persons().size(), 11u) << "the ignored finger pulls nothing";
    hs->move(1, on.x, on.y - 100);
    EXPECT_EQ(panel().persons().size(), 10u);
    hs->release(1, on.x, 600);
    hs->release(2, on.x + 5, on.y - 100);
    EXPECT_TRUE(panel().touchedArr().empty());
}

TEST_F(DrawerFingers, WhileTheRowGlidesAPressGoesThroughToTheScene) {
    startDrawer();
    open();
    const Point on = onPerson(5);
    hs->press(kMouse, on.x, on.y);
    hs->move(kMouse, on.x, on.y - 100);
    hs->release(kMouse, on.x, 500);
    // The gap left by the pull-out is still closing here; settling first would empty this list and
    // the press would start a slide instead.
    ASSERT_FALSE(panel().movedArr().empty());
    const Point p = between(2);
    hs->press(kMouse, p.x, p.y);
    EXPECT_TRUE(panel().touchedArr().empty());
    EXPECT_TRUE(game().isSliding()) << "the scene took the press";
    hs->release(kMouse, p.x, p.y);
}

TEST_F(DrawerFingers, ReplacingTheRowForgetsTheFingersThatAreStillDown) {
    startDrawer(1920, 1080, true);
    open();
    const Point on = onPerson(5);
    const Point gap = between(1);
    // Kept as an object because the refill puts 13 characters in the row instead of 11, so index 5
    // may name another one.
    const auto person = slotView(5);
    hs->press(1, on.x, on.y);
    hs->press(2, gap.x, gap.y);
    ASSERT_EQ(panel().touchedArr().size(), 2u);
    panel().initWithInfo(std::nullopt);
    hs->frames(1);
    EXPECT_TRUE(panel().touchedArr().empty());
    EXPECT_FALSE(panel().slideItem());
    // Read after the frame that lays out the new row, or the layout itself could look like a
    // slide.
    const double x0 = slotX(0);
    hs->move(2, gap.x + 200, gap.y);
    hs->move(1, on.x, on.y - 200);
    EXPECT_DOUBLE_EQ(slotX(0), x0) << "the old slide finger slides nothing";
    EXPECT_FALSE(pulledOut(person)) << "the old finger pulls nothing out";
    EXPECT_EQ(panel().persons().size(), 13u);
    hs->release(1, on.x, on.y - 200);
    hs->release(2, gap.x + 200, gap.y);
}

}  // namespace
}  // namespace drawertest
