// The swipe controller on a headless stage at 10 frames a second (follow steps and ticks of
// 100 ms): following the finger inside and past the bounds, the settle glide, the coasting
// and where it stops, slideTo, the report of every release, and which finger counts.
#include "app/controller/SlideCtrller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/controller/MouseTouch.h"
#include "app/core/Ticker.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/tween/TweenManager.h"
#include "support/HeadlessStage.h"

namespace {

using app::controller::SlideCtrller;
using platform::Point;

// Keeps the press and release points of each reported slide, in the order the reports arrive.
struct Client : app::controller::ISlideClient {
    std::vector<std::pair<Point, Point>> reports;
    void handleSlideTouch(const Point& a, const Point& b) override { reports.emplace_back(a, b); }
};

// The list: a 400 x 800 hit target at (100, 100) holding the moving content; the content's
// y runs from -1000 (minVal) to 0 (maxVal).
class SlideTest : public ::testing::Test {
protected:
    explicit SlideTest(bool touch = false) : hs({.frameRate = 10, .touch = touch}) {
        platform::tweens().reset();
        app::core::Ticker::getInstance().init(hs.stagePtr(), 10);
        // Touch handling is set up just for the touch fixture; the other tests drive the
        // controller with the mouse.
        if (touch) app::controller::MouseTouch::init();
        list = platform::make<platform::Sprite>();
        list->graphics().beginFill(0xDDDDDD);
        list->graphics().drawRect(0, 0, 400, 800);
        list->setPosition(100, 100);
        content = platform::make<platform::Sprite>();
        content->graphics().beginFill(0xFF9F43);
        // The content is 1000 taller than the 800 high list, so at y = -1000 its lower edge meets
        // the lower edge of the list.
        content->graphics().drawRect(0, 0, 400, 1800);
        list->addChild(content);
        hs.stage().addChild(list);
        slide = std::make_unique<SlideCtrller>(content, "y", 0, -1000, 0, list);
        slide->client = client;
    }
    ~SlideTest() override {
        // The controller goes first, while the ticker, the touch handling and the tweens it was
        // working with still exist.
        slide.reset();
        app::controller::MouseTouch::resetForTests();
        app::core::Ticker::resetForTests();
        platform::tweens().reset();
    }
    double y() const { return content->y(); }
    // Press at (300, py), one follow step without movement.
    void press(double py, int id = testsupport::HeadlessStage::kMouse) {
        hs.press(id, 300, py);
        hs.frames(1);
    }
    // The finger to (300, py) and one follow step.
    void step(double py, int id = testsupport::HeadlessStage::kMouse) {
        hs.move(id, 300, py);
        hs.frames(1);
    }

    // Declared first, so the stage is built before the constructor body needs it and destroyed
    // after the sprites and the controller.
    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::Sprite> list;
    std::shared_ptr<platform::Sprite> content;
    std::shared_ptr<Client> client = std::make_shared<Client>();
    std::unique_ptr<SlideCtrller> slide;
};

TEST_F(SlideTest, TheViewFollowsTheFingerExactlyInsideTheBoundsAndAtHalfSpeedAtOrPastThem) {
    struct Row {
        double start, finger, expected;
    };
    // The position before the step picks the rate. From 0 a finger move of -40 gives -20 although
    // it leads inside, because the bound itself already counts as past; from -999, one unit
    // inside, a move of 40 counts in full and gives -959.
    const Row rows[] = {
        {-500, -40, -540}, {-500, 40, -460}, {0, 40, 20},     {0, -40, -20},   {30, 40, 50},
        {-1000, -40, -1020}, {-1000, 40, -980}, {-1030, -40, -1050}, {-999, 40, -959},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "from " << r.start << " finger " << r.finger);
        content->setY(r.start);
        press(500);
        EXPECT_EQ(y(), r.start) << "the press alone moves nothing";
        step(500 + r.finger);
        EXPECT_DOUBLE_EQ(y(), r.expected);
        hs.release(hs.kMouse, 300, 500 + r.finger);
        // Two seconds let the glide or the coasting of this row run out, so it can't move the
        // content once the next row has placed it.
        hs.advance(2000);
    }
}

TEST_F(SlideTest, AReleasePastABoundGlidesBackInThreeTenthsOfASecondWithoutCoasting) {
    for (double start : {100.0, -1100.0}) {
        const double bound = start > 0 ? 0 : -1000;
        content->setY(start);
        press(500);
        // A step without movement: the content stays 100 past the bound and the release has no
        // speed to coast with.
        step(500);
        hs.release(hs.kMouse, 300, 500);
        EXPECT_FALSE(slide->coasting());
        hs.frames(1);
        // One frame into the glide the content is on its way, neither still at the start nor
        // already on the bound. The glide takes three frames of 100 ms.
        EXPECT_GT(std::abs(y() - bound), 0);
        EXPECT_LT(std::abs(y() - bound), 100);
        hs.frames(2);
        EXPECT_DOUBLE_EQ(y(), bound);
        hs.advance(1000);
        EXPECT_DOUBLE_EQ(y(), bound);
    }
}

TEST_F(SlideTest, AFlingCoastsLosingThirtyPercentATickUntilTenUnitsASecond) {
    content->setY(-300);
    press(600);
    step(550);  // 50 units in 100 ms: 0.5 units a ms towards smaller values
    EXPECT_DOUBLE_EQ(y(), -350);
    hs.release(hs.kMouse, 300, 550);
    ASSERT_TRUE(slide->coasting());
    std::vector<double> ys{y()};
    // The limit of 50 ends the loop even if the coasting never stops; 11 ticks are expected.
    while (slide->coasting() && ys.size() < 50) {
        hs.frames(1);
        ys.push_back(y());
    }
    // Moves of 50, 35, 24.5, ... per 100-ms tick; the last speed kept is under 0.01 a ms.
    double expectedMove = 50;
    for (size_t i = 1; i < ys.size(); ++i) {
        // Each tick moves by the speed it starts with and reduces it afterwards, so the first move
        // is the full 0.5 x 100 = 50.
        EXPECT_NEAR(ys[i - 1] - ys[i], expectedMove, 1e-9) << "tick " << i;
        expectedMove *= 0.7;
    }
    // Speeds are in units a millisecond, hence the factor 1000. After 11 ticks 0.5 x 0.7^11 is
    // about 0.0099, or 9.9 a second, and the coasting ends; one tick earlier it was about 14.1,
    // still enough to go on. The two checks together pin the threshold from both sides.
    EXPECT_LT(std::abs(slide->scrollSpeed() * 1000), 10);
    EXPECT_GE(std::abs(slide->scrollSpeed() / 0.7 * 1000), 10);
    const double stopped = y();
    hs.advance(1000);
    EXPECT_EQ(y(), stopped);
}

TEST_F(SlideTest, AFastFlingStopsExactlyOnTheBoundItReaches) {
    struct Row {
        double start, finger;
        double bound;
    };
    // The step leaves the content at -950 with a speed of 1.5 a ms. A full tick would take it 150
    // further to -1100, so the move has to be cut at -1000. The second row is the mirror image:
    // -50 would become 100 and is cut at 0.
    for (const Row r : {Row{-800, -150, -1000}, Row{-200, 150, 0}}) {
        content->setY(r.start);
        press(500);
        step(500 + r.finger);
        hs.release(hs.kMouse, 300, 500 + r.finger);
        // The extremes are taken after each frame, so an overshoot that a later frame corrects
        // would still be caught.
        double lowest = y(), highest = y();
        for (int i = 0; i < 30; ++i) {
            hs.frames(1);
            lowest = std::min(lowest, y());
            highest = std::max(highest, y());
        }
        EXPECT_EQ(y(), r.bound);
        EXPECT_FALSE(slide->coasting());
        EXPECT_GE(lowest, -1000) << "never beyond a bound";
        EXPECT_LE(highest, 0);
    }
}

TEST_F(SlideTest, AFlingWhoseLastFrameDidNotMoveEndsWithoutCoastingMovement) {
    content->setY(-500);
    press(500);
    step(400);
    // The finger rests for one follow step before it lifts. That step measures a speed of 0, which
    // replaces the 1 unit a ms of the step before.
    step(400);
    EXPECT_DOUBLE_EQ(y(), -600);
    hs.release(hs.kMouse, 300, 400);
    hs.advance(1000);
    EXPECT_DOUBLE_EQ(y(), -600);
    EXPECT_FALSE(slide->coasting());
}

TEST_F(SlideTest, ATapReportsTwoEqualPointsInTheParentsSpaceAndLeavesTheView) {
    content->setY(-500);
    hs.tap(hs.kMouse, 300, 500);
    hs.advance(1000);
    ASSERT_EQ(client->reports.size(), 1u);
    // The list stands at (100, 100) and the content is its child, so the stage point (300, 500)
    // becomes (200, 400).
    EXPECT_EQ(client->reports[0].first, (Point{200, 400}));
    EXPECT_EQ(client->reports[0].second, (Point{200, 400}));
    EXPECT_DOUBLE_EQ(y(), -500);

    press(500);
    step(300);
    // The finger lifts at 250 while the last follow step saw it at 300. The report takes the point
    // of the release itself: 250 - 100 = 150.
    hs.release(hs.kMouse, 300, 250);
    ASSERT_EQ(client->reports.size(), 2u);
    EXPECT_EQ(client->reports[1].first, (Point{200, 400}));
    EXPECT_EQ(client->reports[1].second, (Point{200, 150}));
}

TEST_F(SlideTest, SlideToDuringTheCoastingStopsItAndOnlyTheGlideMovesTheView) {
    content->setY(-300);
    press(600);
    step(500);
    hs.release(hs.kMouse, 300, 500);
    hs.frames(1);
    ASSERT_TRUE(slide->coasting());
    // The content coasts at 1 unit a ms less the loss of one tick. If that went on beside the
    // glide, both would write y and the content would miss -900.
    slide->slideTo(-900);
    EXPECT_FALSE(slide->coasting());
    hs.frames(3);
    EXPECT_DOUBLE_EQ(y(), -900);
    hs.advance(1000);
    EXPECT_DOUBLE_EQ(y(), -900);

    slide->slideTo(-2000);  // not clamped
    hs.advance(300);
    EXPECT_DOUBLE_EQ(y(), -2000);
    slide->reset();
    EXPECT_DOUBLE_EQ(y(), 0);
}

TEST_F(SlideTest, AFollowStepInTheSameMillisecondKeepsTheSpeedItHad) {
    content->setY(-500);
    press(500);
    step(480);  // 0.2 units a ms
    EXPECT_DOUBLE_EQ(slide->scrollSpeed(), 0.2);
    hs.move(hs.kMouse, 300, 470);
    // A frame event sent by hand runs a follow step without moving the clock. The content still
    // follows by 10 to -530, but the elapsed time is 0, and a speed computed from it would be 10 /
    // 0. The earlier speed has to stay.
    platform::Event frame(platform::events::ENTER_FRAME);
    content->dispatchEvent(frame);  // a second step, 0 ms after the first
    EXPECT_DOUBLE_EQ(slide->scrollSpeed(), 0.2);
    EXPECT_DOUBLE_EQ(y(), -530);
    hs.release(hs.kMouse, 300, 470);
    hs.frames(1);
    // The kept 0.2 units a ms over one tick of 100 ms makes 20: from -530 to -550.
    EXPECT_DOUBLE_EQ(y(), -550) << "coasting at the kept speed, not thrown onto a bound";
}

TEST_F(SlideTest, TheReleaseAnywhereEndsTheSlideAndAReleaseNoPressBeganIsIgnored) {
    content->setY(-500);
    press(500);
    step(400);
    // The list spans x from 100 to 500. The slide must end although neither the last move nor the
    // release happens over it.
    hs.move(hs.kMouse, 900, 400);  // off the list
    hs.release(hs.kMouse, 900, 400);
    EXPECT_FALSE(slide->following());
    ASSERT_EQ(client->reports.size(), 1u);
    EXPECT_EQ(client->reports[0].second, (Point{800, 300}));
    // The release may leave the content coasting, so the resting place is read after two seconds.
    hs.advance(2000);
    const double settled = y();
    hs.move(hs.kMouse, 300, 100);
    hs.frames(3);
    EXPECT_EQ(y(), settled) << "the view no longer follows the pointer";

    // Pressed elsewhere, lifted over the list.
    hs.press(hs.kMouse, 900, 500);
    hs.move(hs.kMouse, 300, 500);
    hs.frames(2);
    hs.release(hs.kMouse, 300, 500);
    hs.advance(1000);
    // The count is still the one from the first slide: a release over the list reports nothing
    // unless the press was on it too.
    EXPECT_EQ(client->reports.size(), 1u);
    EXPECT_EQ(y(), settled);
}

TEST_F(SlideTest, APressStopsASettleGlideUnderWay) {
    content->setY(200);
    press(500);
    hs.release(hs.kMouse, 300, 500);
    hs.frames(1);
    // The content was let go 200 past the upper bound, so after one frame it is somewhere between
    // 200 and 0.
    const double midway = y();
    ASSERT_GT(midway, 0);
    hs.press(hs.kMouse, 300, 500);
    hs.advance(1000);
    // Held still for a second, the content stays where the press caught it. A glide left running
    // would have reached 0 by then.
    EXPECT_DOUBLE_EQ(y(), midway);
    hs.release(hs.kMouse, 300, 500);
    hs.advance(1000);
    // The next release finds the content past the bound again and starts a new glide.
    EXPECT_DOUBLE_EQ(y(), 0);
}

class SlideTouchTest : public SlideTest {
protected:
    // Passes true so that the stage reports touches with finger ids and the base constructor sets
    // up touch handling.
    SlideTouchTest() : SlideTest(true) {}
};

TEST_F(SlideTouchTest, OnlyThePressingFingerMovesTheViewAndEndsTheSlide) {
    content->setY(-500);
    press(500, 1);
    step(450, 1);
    EXPECT_DOUBLE_EQ(y(), -550);
    hs.press(2, 200, 600);
    // The second finger travels 300 units over the list while the first one rests, so following
    // the wrong finger would show clearly in y.
    hs.move(2, 200, 300);
    hs.frames(1);
    EXPECT_DOUBLE_EQ(y(), -550) << "the second finger moves nothing";
    hs.release(2, 200, 300);
    EXPECT_TRUE(slide->following());
    EXPECT_TRUE(client->reports.empty());
    step(430, 1);
    EXPECT_DOUBLE_EQ(y(), -570);
    hs.release(1, 300, 430);
    EXPECT_FALSE(slide->following());
    ASSERT_EQ(client->reports.size(), 1u);
    // The report pairs the first finger's own press, (300, 500) on the stage, with its own
    // release; the second finger's lift produced none.
    EXPECT_EQ(client->reports[0].first, (Point{200, 400}));
}

}  // namespace
