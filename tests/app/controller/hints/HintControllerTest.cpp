// The pointing hand: when each kind of hint shows, what a removal hides and drops, the one
// hand per kind, and the tap, glide and circle motions on the frame clock.
#include "app/controller/HintController.h"

#include <cmath>
#include <numbers>

#include "app/controller/hints/HintKit.h"

namespace {

using app::controller::HintController;
using platform::Point;
using Kind = HintController::Kind;

class HintControllerTest : public hintkit::HintTest {
protected:
    // The base constructor has already made the layer, so the controller can be given it here.
    HintControllerTest() { hc().init(layer); }
    static HintController& hc() { return HintController::getInstance(); }
    // The view is empty until its kind is first shown, so the pointer is tested before visibility.
    static bool shown(Kind k) {
        const auto& v = hc().view(k);
        return v && v->visible();
    }
    // One Ticker step of `dt` ms, straight to the controller.
    static void tick(uint32_t dt = 100) {
        // Goes past the Ticker and the frame clock: only the delays count down, while clips and
        // motions stand still. Tests of motion use hs.advance or hs.frames instead.
        app::core::TickVo vo;
        vo.dt = dt;
        hc().onTick(vo);
    }
    // The last argument is the requester, compared by address only; null makes the request
    // anonymous.
    static void ask(Kind k, int delay, const void* from = nullptr) {
        switch (k) {
            case Kind::CLICK: hc().showClick({100, 100}, delay, from); break;
            case Kind::SLIDE: hc().showSlide({100, 100}, {400, 100}, delay, from); break;
            case Kind::CIRCLE: hc().showCircle({100, 100}, 50, delay, from); break;
        }
    }
    static Point at(Kind k) { return {hc().view(k)->x(), hc().view(k)->y()}; }
};

TEST_F(HintControllerTest, EachKindShowsAtOnceOrAtTheTickItsDelayRunsOut) {
    struct Row {
        Kind kind;
        int delay;
        int tickShown;  // 0: at once
    };
    // Delays run down by 100 ms a tick, and a hint shows on the tick that reaches or passes zero:
    // 1500 takes 15 ticks, and 150 takes 2 because 50 is left after the first. A delay of -1
    // differs by kind, as a click waits for the next tick while a slide or circle shows at once.
    const Row rows[] = {
        {Kind::CLICK, 0, 0},     {Kind::CLICK, -1, 1},    {Kind::SLIDE, -1, 0},  {Kind::CIRCLE, -1, 0},
        {Kind::SLIDE, 0, 0},     {Kind::CIRCLE, 0, 0},    {Kind::CLICK, 1500, 15}, {Kind::SLIDE, 1500, 15},
        {Kind::CIRCLE, 1500, 15}, {Kind::CLICK, 100, 1},  {Kind::CLICK, 150, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " delay " << r.delay);
        hc().removeAll();
        ask(r.kind, r.delay);
        int ticks = 0;
        // The limit of 40 ticks lets a hint that never shows fail the comparison below instead of
        // looping for ever.
        while (!shown(r.kind) && ticks < 40) {
            tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, r.tickShown);
        EXPECT_EQ(hc().pending(r.kind), 0u);
    }
}

TEST_F(HintControllerTest, HandsAreMadeOncePerKindOnTheHintLayerAndOnlyShownAndHiddenLater) {
    EXPECT_EQ(layer->numChildren(), 0);
    hc().removeClick();  // before the first showing: nothing to hide
    EXPECT_FALSE(hc().view(Kind::CLICK));
    for (int round = 0; round < 2; ++round) {
        ask(Kind::CLICK, 0);
        ask(Kind::SLIDE, 0);
        ask(Kind::CIRCLE, 0);
        hc().removeAll();
    }
    // Two rounds of three kinds still leave three children, so the second round reused the hands
    // of the first.
    EXPECT_EQ(layer->numChildren(), 3);
    for (Kind k : {Kind::CLICK, Kind::SLIDE, Kind::CIRCLE}) {
        ASSERT_TRUE(hc().view(k));
        EXPECT_EQ(hc().view(k)->parent(), layer.get());
        EXPECT_FALSE(hc().view(k)->visible());
        // A hand lies above the thing it points at, so it must not take the press meant for that
        // thing.
        EXPECT_FALSE(hc().view(k)->mouseEnabled());
    }
}

TEST_F(HintControllerTest, RemovingHidesWhateverHandShowsButDropsOnlyThatRequestersPending) {
    // The values are never used; only the addresses matter, as the identities of two requesters.
    int a = 0, b = 0;
    hc().showClick({300, 300}, 0, &b);
    hc().showClick({500, 500}, 400, &b);
    hc().showClick({600, 600}, 400, nullptr);
    ASSERT_TRUE(shown(Kind::CLICK));
    EXPECT_TRUE(hc().view(Kind::CLICK)->isPlaying());

    // Requester a has asked for nothing, so its removal finds no pending request to drop, yet it
    // still hides the one shared hand.
    hc().removeClick(&a);
    EXPECT_FALSE(shown(Kind::CLICK)) << "b's visible hand is hidden by a's removal";
    EXPECT_FALSE(hc().view(Kind::CLICK)->isPlaying());
    EXPECT_EQ(hc().pending(Kind::CLICK), 2u) << "b's and the anonymous requests stay";

    hc().removeClick(nullptr);
    EXPECT_EQ(hc().pending(Kind::CLICK), 1u) << "a removal without a requester drops the anonymous one";
    // Four ticks make up b's delay of 400 ms. The removals in between hid the hand but did not
    // restart or cancel that countdown.
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_TRUE(shown(Kind::CLICK)) << "b's pending request still comes";
    EXPECT_EQ(at(Kind::CLICK), (Point{500, 500}));

    hc().removeClick(&b);
    hc().showSlide({0, 0}, {10, 0}, 300, &a);
    hc().showCircle({0, 0}, 10, 300, &a);
    hc().removeSlide(&b);
    EXPECT_EQ(hc().pending(Kind::SLIDE), 1u);
    hc().removeSlide(&a);
    EXPECT_EQ(hc().pending(Kind::SLIDE), 0u);
    EXPECT_EQ(hc().pending(Kind::CIRCLE), 1u) << "a removal touches its own kind only";
}

TEST_F(HintControllerTest, RemoveAllHidesEveryHandAndDropsEveryPendingRequest) {
    int a = 0;
    ask(Kind::CLICK, 0, &a);
    ask(Kind::SLIDE, 0, &a);
    ask(Kind::CIRCLE, 0);
    // Gives each kind one owned and one anonymous pending request, so removeAll has to clear both
    // sorts without being told a requester.
    for (Kind k : {Kind::CLICK, Kind::SLIDE, Kind::CIRCLE}) {
        ask(k, 500, &a);
        ask(k, 500);
    }
    hc().removeAll();
    for (Kind k : {Kind::CLICK, Kind::SLIDE, Kind::CIRCLE}) {
        EXPECT_FALSE(shown(k));
        EXPECT_EQ(hc().pending(k), 0u);
    }
    const Point still = at(Kind::CIRCLE);
    // Half a second of frames would carry a running circle to the opposite side, so an unchanged
    // position proves that the motion ended and not just the display.
    hs.advance(500);
    EXPECT_EQ(at(Kind::CIRCLE), still) << "the circle motion stopped";
    // Ten ticks are twice the 500 ms delay, so a request that had survived would have shown by
    // now.
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_FALSE(shown(Kind::CLICK));
}

TEST_F(HintControllerTest, TwoRequestsDueInOneTickLeaveTheHandAtTheLaterOne) {
    // Both fall due on the second tick, since 150 leaves 50 after the first. Later here means
    // asked for later, not due later: handled by remaining time, the 150 ms request would go first
    // and the hand would end at (10, 10).
    hc().showClick({10, 10}, 200);
    hc().showClick({20, 20}, 150);
    tick();
    tick();
    EXPECT_EQ(at(Kind::CLICK), (Point{20, 20}));
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(HintControllerTest, TheTappingHandPlaysFromWhereItStandsAndTheOthersHoldFrameOne) {
    hc().showClick({200, 200});
    const auto& click = hc().view(Kind::CLICK);
    EXPECT_EQ(click->currentFrame(), 1);
    EXPECT_GT(click->totalFrames(), 1);
    hs.frames(5);
    const int frame = click->currentFrame();
    EXPECT_GT(frame, 1) << "playing, it taps";
    hc().removeClick();
    hs.frames(3);
    // Hiding keeps the frame instead of rewinding, which is why the next showing carries on from
    // it.
    EXPECT_EQ(click->currentFrame(), frame) << "hidden, it stops where it stands";
    hc().showClick({200, 200});
    hs.frames(1);
    // One frame further, wrapping at the end: on a clip of 20 frames, 6 is followed by 7 and 20 by
    // 1.
    EXPECT_EQ(click->currentFrame(), frame % click->totalFrames() + 1);

    ask(Kind::SLIDE, 0);
    ask(Kind::CIRCLE, 0);
    hs.frames(6);
    EXPECT_EQ(hc().view(Kind::SLIDE)->currentFrame(), 1);
    EXPECT_EQ(hc().view(Kind::CIRCLE)->currentFrame(), 1);
}

TEST_F(HintControllerTest, TheGlideGoesToTheEndInHalfASecondRestsThereAndStartsAgain) {
    hc().showSlide({100, 300}, {700, 300});
    EXPECT_EQ(at(Kind::SLIDE), (Point{100, 300}));
    hs.advance(250);
    const double mid = at(Kind::SLIDE).x;
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 700);
    hs.advance(250);
    EXPECT_EQ(at(Kind::SLIDE), (Point{700, 300}));
    // This is 900 ms after the start, still within the rest. The next check, at 1100 ms, finds the
    // hand moving again, so the rest ends between the two.
    hs.advance(400);
    EXPECT_EQ(at(Kind::SLIDE), (Point{700, 300})) << "resting at the end";
    hs.advance(200);
    EXPECT_LT(at(Kind::SLIDE).x, 700) << "gliding again from the start";
    // After many repeats the exact place is not pinned down, only that the hand stays between the
    // two ends.
    hs.advance(5000);
    EXPECT_GE(at(Kind::SLIDE).x, 100);
    EXPECT_LE(at(Kind::SLIDE).x, 700);

    // A new glide replaces the running one.
    hc().showSlide({0, 0}, {0, 600});
    EXPECT_EQ(at(Kind::SLIDE), (Point{0, 0}));
    hs.advance(500);
    // The old glide kept y at 300, so ending exactly at (0, 600) shows that it no longer writes
    // the position.
    EXPECT_EQ(at(Kind::SLIDE), (Point{0, 600}));
}

TEST_F(HintControllerTest, TheCircleStartsRightOfThePointAndTurnsClockwiseOncePerSecond) {
    hc().showCircle({400, 400}, 100);
    // The position comes from sine and cosine, so it is compared within a tiny distance rather
    // than exactly.
    auto near = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    EXPECT_TRUE(near(at(Kind::CIRCLE), {500, 400}));
    // Frames every 100 ms: the hand at t ms stands at the angle t / 1000 of a turn.
    for (int t = 100; t <= 2500; t += 100) {
        hs.advance(100);
        // Only the fraction of a turn counts: 2500 ms gives 0.5, half a turn, and the point (300,
        // 400). Since y grows downwards, a growing angle moves the hand clockwise.
        const double a = std::fmod(t / 1000.0, 1.0) * 2 * std::numbers::pi;
        const Point want{400 + 100 * std::cos(a), 400 + 100 * std::sin(a)};
        EXPECT_TRUE(near(at(Kind::CIRCLE), want)) << "at " << t << " ms";
    }
    hs.advance(100);  // 2.6 s: past half a turn, so above the point
    EXPECT_LT(at(Kind::CIRCLE).y, 400);
    EXPECT_LT(at(Kind::CIRCLE).x, 400);
}

TEST_F(HintControllerTest, ASecondCircleMovesTheSameHandAroundTheNewPointAndTheFirstMotionIsGone) {
    hc().showCircle({400, 400}, 100);
    hs.advance(300);
    hc().showCircle({1000, 200}, 40);
    EXPECT_EQ(layer->numChildren(), 1);
    // A new circle starts from angle 0 rather than where the old one had got to, so the hand
    // stands at 1000 + 40 straight away.
    EXPECT_DOUBLE_EQ(hc().circleAngle(), 0);
    EXPECT_EQ(at(Kind::CIRCLE), (Point{1040, 200}));
    // Twelve steps cover more than a full turn. If the first motion still ran, it would pull the
    // hand towards the circle around (400, 400) and break the constant distance of 40.
    for (int i = 0; i < 12; ++i) {
        hs.advance(100);
        const Point p = at(Kind::CIRCLE);
        EXPECT_NEAR(std::hypot(p.x - 1000, p.y - 200), 40, 1e-6) << "step " << i;
    }
}

TEST_F(HintControllerTest, DelaysCountOnlyTicksThatRun) {
    hc().showClick({1, 1}, 500);
    app::core::Ticker::getInstance().setPaused(true);
    // Two seconds are four times the delay, yet none of it counts while the Ticker is paused.
    hs.advance(2000);
    EXPECT_FALSE(shown(Kind::CLICK));
    app::core::Ticker::getInstance().setPaused(false);
    // At 100 ms a frame, four frames reach 400 of the 500 ms and the hand must still be hidden.
    // Two more take the count past the delay.
    hs.frames(4);
    EXPECT_FALSE(shown(Kind::CLICK));
    hs.frames(2);
    EXPECT_TRUE(shown(Kind::CLICK));
}

}  // namespace
