/*
 * Each test starts tweens on the program's one tween manager, walks a manual clock forward and
 * compares the target's values with figures worked out by hand. The fixture resets the manager and
 * puts the clock at 0 before every test, so a tween made at once has its start at 0 and clock
 * times can be read as tween times. Frames are 10 ms unless a test passes another step, and the
 * last one lands exactly on the time asked for. The first group covers timing, repeats and
 * lifetimes, the second covers callbacks that kill, replace or reset tweens while the manager is
 * running them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "TweenFixture.h"

namespace {

using platform::Tween;
using platform::TweenOptions;
using tweentest::Box;
using tweentest::TweenFixture;
namespace ease = platform::ease;

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, MovesOverItsDurationAndEndsExactlyOnTheEndValue) {
    Box b;
    b.x = -2;
    int updates = 0;
    int done = 0;
    Tween t = tw.to(b, 300, {{"x", 0.3}, {"alpha", 0}},
                    {.ease = ease::linear(), .onUpdate = [&] { ++updates; },
                     .onComplete = [&] { ++done; }});
    EXPECT_TRUE(t.isActive());
    // The frames fall on 7, 14 and so on to 147, then a short one of 3 ms reaches 150. Half way, x
    // is -2 + 2.3 * 0.5 = -0.85.
    runTo(150, 7);  // frames that do not divide the duration
    EXPECT_NEAR(b.x, -0.85, 1e-12);
    EXPECT_NEAR(b.alpha, 0.5, 1e-12);
    EXPECT_NEAR(t.progress(), 0.5, 1e-12);
    EXPECT_EQ(done, 0);
    // The last frames are 297 and 301, so none falls on 300 and the end value has to come from a
    // frame that overshoots. That makes 44 frames in all, hence the bound of 40 below.
    runTo(301, 7);
    EXPECT_EQ(b.x, 0.3);  // exactly, although -2 + (0.3 - -2) * 1 is not 0.3
    EXPECT_EQ(b.alpha, 0.0);
    EXPECT_EQ(done, 1);
    EXPECT_GT(updates, 40);
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    EXPECT_EQ(t.progress(), 1.0);
    // The write count shows what the value can't: a finished tween that kept writing 0.3 would
    // leave x unchanged.
    const int writes = b.writes;
    runTo(600);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(b.writes, writes);
    EXPECT_EQ(tw.tweenCount(), 0u);
}

TEST_F(TweenBasics, DefaultEaseIsQuadOut) {
    Box b;
    tw.to(b, 200, {{"x", 100}});
    runTo(100);
    // Quad out gives 1 - (1 - 0.5)^2 = 0.75 at half time, where a linear ease would give 50.
    EXPECT_DOUBLE_EQ(b.x, 75);
}

TEST_F(TweenBasics, StartsWhenCreatedEvenBetweenFrames) {
    Box b;
    frame(0);
    advance(50);  // input handled 50 ms into the frame
    tw.to(b, 100, {{"x", 100}}, {.ease = ease::linear()});
    // The clock reaches 100, which is 50 ms after the tween was made. Counting from the last frame
    // would give 100 here, counting from the next one 0.
    frame(50);
    EXPECT_DOUBLE_EQ(b.x, 50);
}

TEST_F(TweenBasics, DelayedTweenReadsItsStartWhenItStarts) {
    Box b;
    tw.to(b, 100, {{"x", 100}}, {.delayMs = 200, .ease = ease::linear()});
    runTo(100);
    EXPECT_EQ(b.writes, 0);
    b.x = 50;  // moved by someone else during the delay
    runTo(250);
    // The tween began at 200 from the 50 it found then, so half way it stands at 50 + 50 * 0.5. A
    // start read at creation would give 50.
    EXPECT_DOUBLE_EQ(b.x, 75);
    runTo(300);
    EXPECT_EQ(b.x, 100);
}

TEST_F(TweenBasics, FromWritesItsStartAtOnceAndReturns) {
    Box b;
    b.alpha = 0.8;
    int done = 0;
    tw.from(b, 100, {{"alpha", 0}}, {.delayMs = 50, .ease = ease::linear(),
                                     .onComplete = [&] { ++done; }});
    EXPECT_EQ(b.alpha, 0.0);  // before any frame
    runTo(40);
    EXPECT_EQ(b.alpha, 0.0);  // held through the delay
    runTo(100);
    // The delay ends at 50, so this is half of the way from 0 back to 0.8, the value held before
    // the call.
    EXPECT_DOUBLE_EQ(b.alpha, 0.4);
    runTo(200);
    EXPECT_EQ(b.alpha, 0.8);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenBasics, RepeatWithYoyoRunsBackEverySecondCycle) {
    Box b;
    int done = 0;
    tw.to(b, 100, {{"x", 10}},
          {.ease = ease::linear(), .onComplete = [&] { ++done; }, .repeat = 2, .yoyo = true});
    // A repeat of 2 means three cycles: up until 100, down until 200, up until 300. At 190 the way
    // back is 90% done, which leaves 1; at 280 the third cycle is 80% done, which gives 8.
    const std::vector<std::pair<double, double>> expected = {
        {50, 5}, {100, 10}, {150, 5}, {190, 1}, {250, 5}, {280, 8}};
    for (auto [t, x] : expected) {
        runTo(t);
        EXPECT_NEAR(b.x, x, 1e-9) << "at " << t << " ms";
    }
    EXPECT_EQ(done, 0);
    runTo(300);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenBasics, YoyoWithAnEvenCycleCountEndsOnTheStartValue) {
    Box b;
    b.scaleX = 1;
    // One repeat makes two cycles, out and back, over at 200. The exact comparison below needs the
    // start value itself to be written at the end, not an interpolated one.
    tw.to(b, 100, {{"scaleX", 1.2}}, {.repeat = 1, .yoyo = true});
    runTo(400);
    EXPECT_EQ(b.scaleX, 1.0);
}

TEST_F(TweenBasics, RepeatDelayHoldsTheCycleEnd) {
    Box b;
    int done = 0;
    tw.to(b, 100, {{"x", 10}},
          {.ease = ease::linear(), .onComplete = [&] { ++done; }, .repeat = 1,
           .repeatDelayMs = 50});
    // The first cycle ends at 100 and its value is held until 150, where the second cycle begins
    // again from 0 because there is no yoyo.
    const std::vector<std::pair<double, double>> expected = {
        {50, 5}, {100, 10}, {140, 10}, {150, 0}, {200, 5}};
    for (auto [t, x] : expected) {
        runTo(t);
        EXPECT_NEAR(b.x, x, 1e-9) << "at " << t << " ms";
    }
    runTo(249);
    EXPECT_EQ(done, 0);
    // 100 + 50 + 100: the pause lies between cycles, and none follows the last one, so completion
    // comes at 250 and not at 300.
    runTo(250);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenBasics, EndlessRepeatRunsUntilKilled) {
    Box b;
    bool done = false;
    Tween t = tw.to(b, 500, {{"scaleX", 1.2}},
                    {.onComplete = [&] { done = true; }, .repeat = -1, .yoyo = true});
    // 120 full cycles of 500 ms, an even number, so the next cycle runs forward from 1.0.
    runTo(60'000, 40);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(tw.isTweening(b));
    EXPECT_GE(b.scaleX, 1.0);
    EXPECT_LE(b.scaleX, 1.2);
    runTo(60'250);  // half way through a cycle
    const double there = b.scaleX;
    EXPECT_GT(there, 1.0);
    EXPECT_LT(there, 1.2);
    t.kill();
    runTo(61'000);
    EXPECT_EQ(b.scaleX, there);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tw.isTweening(b));
}

TEST_F(TweenBasics, ATargetThatIsGoneStopsItsTweensQuietly) {
    auto b = std::make_unique<Box>();
    bool called = false;
    Tween t = tw.to(*b, 100, {{"x", 10}}, {.onUpdate = [&] { called = true; },
                                           .onComplete = [&] { called = true; }});
    Tween delayed = tw.to(*b, 100, {{"y", 10}}, {.delayMs = 500});
    // The box goes before any frame has run, so one tween is due to write and the other is still
    // in its delay. The run to 1000 passes the planned ends of both, 100 and 600.
    b.reset();
    runTo(1000);  // ASan catches any write into the dead box
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(t.isComplete());
    EXPECT_FALSE(delayed.isActive());
    EXPECT_EQ(tw.tweenCount(), 0u);
}

TEST_F(TweenBasics, AnOwnerThatIsGoneStopsItsTweenBeforeItsCallbacks) {
    Box b;
    auto owner = std::make_unique<platform::Trackable>();
    int calls = 0;
    // The owner is separate from the target: the box stays alive, so only the owner's end can stop
    // the writes and the callbacks.
    tw.to(b, 100, {{"x", 10}},
          {.onUpdate = [&] { ++calls; }, .onComplete = [&] { ++calls; }, .owner = *owner});
    runTo(50);
    const int before = calls;
    const double x = b.x;
    owner.reset();
    runTo(200);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(b.x, x);
}

TEST_F(TweenBasics, AnUnknownPropertyIsReportedAndTheRestStillRuns) {
    Box b;
    std::vector<std::string> warnings;
    platform::log::setSink([&](platform::log::Level level, std::string_view line) {
        if (level == platform::log::Level::Warn) warnings.emplace_back(line);
    });
    int done = 0;
    tw.to(b, 100, {{"nosuch", 5}, {"x", 10}}, {.onComplete = [&] { ++done; }});
    runTo(200);
    // The sink refers to a local vector, so it has to be taken out before the test returns. Doing
    // it ahead of the ASSERT covers the early return as well.
    platform::log::setSink(nullptr);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(done, 1);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("nosuch"), std::string::npos);
}

TEST_F(TweenBasics, PausedTimeDoesNotCount) {
    Box b;
    tw.to(b, 100, {{"x", 100}}, {.ease = ease::linear()});
    runTo(50);
    tw.setPaused(true);
    runTo(5000);
    EXPECT_DOUBLE_EQ(b.x, 50);
    tw.setPaused(false);
    // The 4950 ms spent paused are left out: 50 ms before the pause and 10 after it make 60.
    frame(10);
    EXPECT_DOUBLE_EQ(b.x, 60);
}

TEST_F(TweenBasics, ResetDropsEverythingWithoutCompletions) {
    Box b;
    bool done = false;
    tw.to(b, 100, {{"x", 100}}, {.onComplete = [&] { done = true; }});
    // Delayed calls are counted apart from tweens, so one of each is pending when the reset comes.
    tw.delayedCall(50, [&] { done = true; });
    tw.reset();
    runTo(500);
    EXPECT_FALSE(done);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(tw.tweenCount(), 0u);
    EXPECT_EQ(tw.callCount(), 0u);
}

// A plain struct, tweened through accessors, for as long as its owner lives.
struct Window {
    double left = 154;
    double width = 0;
};

TEST_F(TweenBasics, PlainValuesTweenThroughAccessorsWhileTheirLifetimeLasts) {
    auto rect = std::make_shared<Window>();
    std::weak_ptr<Window> weak = rect;
    int applied = 0;
    // Starts a 500 ms tween of one member of the struct. The accessors hold the struct weakly,
    // since a shared pointer in them would keep it alive and the reset further down would end
    // nothing. They don't test the lock, so they may run only while the struct exists.
    auto tweenOf = [&](const char* name, double Window::*field, double to) {
        return tw.toValue(
            rect, name, [weak, field] { return (*weak.lock()).*field; },
            [weak, field, &applied](double v) {
                (*weak.lock()).*field = v;
                ++applied;
            },
            500, to, {.ease = ease::linear()});
    };
    tweenOf("left", &Window::left, 0);
    Tween w = tweenOf("width", &Window::width, 154);
    runTo(250);
    // Half way, left has gone from 154 down to 77 and width from 0 up to 77.
    EXPECT_DOUBLE_EQ(rect->left, 77);
    EXPECT_DOUBLE_EQ(rect->width, 77);
    EXPECT_TRUE(tw.isTweening(rect));

    tw.killTweensOf(rect, {"left"});  // by the name given
    runTo(300);
    EXPECT_DOUBLE_EQ(rect->left, 77);
    EXPECT_GT(rect->width, 77);

    rect.reset();  // the accessors would now dereference nothing
    const int before = applied;
    runTo(1000);
    EXPECT_EQ(applied, before);
    EXPECT_FALSE(w.isActive());
}

TEST_F(TweenBasics, RegisteredPropertiesOfAPropertyTarget) {
    struct Meter : platform::PropertyTarget {
        double level = 0;
        Meter() { properties().add("level", level); }
    } m;
    double angle = 10;
    m.properties().add("angle", [&] { return angle; }, [&](double v) { angle = v; });
    // A property with no getter is refused, and add tells so by returning false.
    EXPECT_FALSE(m.properties().add("bad", nullptr, [](double) {}));
    // One property is a member registered in the constructor, the other a local reached through
    // accessors. The tween addresses both by name alone.
    tw.to(m, 100, {{"level", 3}, {"angle", 20}});
    runTo(100);
    EXPECT_EQ(m.level, 3);
    EXPECT_EQ(angle, 20);
}

// --- callbacks that change the tweens around them -----------------------------------

using Reentrant = TweenFixture;

TEST_F(Reentrant, CompletionChainsTheNextTweenOfTheSameProperty) {
    Box b;
    int done = 0;
    tw.to(b, 100, {{"y", -228}}, {.onComplete = [&] {
        // Made at 100, when the first tween completes, so its delay runs until 1100 and it ends at
        // 1200.
        tw.to(b, 100, {{"y", -190}}, {.delayMs = 1000, .onComplete = [&] { ++done; }});
    }});
    runTo(100);
    EXPECT_EQ(b.y, -228);
    runTo(1100);
    EXPECT_EQ(b.y, -228);
    runTo(1200);
    EXPECT_EQ(b.y, -190);
    EXPECT_EQ(done, 1);
}

TEST_F(Reentrant, KillingItselfFromItsUpdateStopsItWhereItStands) {
    Box b;
    bool done = false;
    // Declared ahead of the call because the update callback captures it by reference and needs
    // the handle that the call returns.
    Tween self;
    self = tw.to(b, 100, {{"x", 100}}, {.ease = ease::linear(), .onUpdate = [&] {
        // With 10 ms frames x rises by 10 a frame, so this first holds at 50 ms, with x exactly
        // 50.
        if (b.x >= 50) self.kill();
    }, .onComplete = [&] { done = true; }});
    runTo(500);
    EXPECT_DOUBLE_EQ(b.x, 50);
    EXPECT_FALSE(done);
    EXPECT_FALSE(self.isActive());
}

TEST_F(Reentrant, KillTweensOfItsOwnTargetFromItsCallbacks) {
    Box b;
    bool done = false;
    tw.to(b, 100, {{"x", 100}}, {.ease = ease::linear(),
                                 .onUpdate = [&] { if (b.x >= 30) tw.killTweensOf(b); },
                                 .onComplete = [&] { done = true; }});
    tw.to(b, 100, {{"y", 100}});
    runTo(500);
    EXPECT_DOUBLE_EQ(b.x, 30);
    EXPECT_LT(b.y, 100);  // the other tween of the target stopped with it
    EXPECT_FALSE(done);

    // From a completion: it has already completed, the later tween of the box stops.
    Box c;
    int completions = 0;
    tw.to(c, 100, {{"x", 1}}, {.onComplete = [&] { ++completions; tw.killTweensOf(c); }});
    tw.to(c, 300, {{"y", 1}}, {.onComplete = [&] { ++completions; }});
    // The clock stands at 500 here, so the x tween completes at 600 and kills the y tween, which
    // had until 800.
    runTo(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(c.y, 1);
}

TEST_F(Reentrant, AnUpdateThatOverwritesItsOwnTweenEndsIt) {
    Box b;
    int firstDone = 0;
    int secondDone = 0;
    bool started = false;
    tw.to(b, 100, {{"x", 100}}, {.onUpdate = [&] {
        // Makes sure that just one replacement is started, even if this callback were to run
        // again.
        if (started) return;
        started = true;
        tw.to(b, 100, {{"x", -100}}, {.onComplete = [&] { ++secondDone; }});
    }, .onComplete = [&] { ++firstDone; }});
    runTo(500);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(b.x, -100);
}

TEST_F(Reentrant, ACallbackDestroyingTheTargetOfALaterTweenInTheSameFrame) {
    Box a;
    auto victim = std::make_unique<Box>();
    bool victimDone = false;
    tw.to(a, 100, {{"x", 1}}, {.onComplete = [&] { victim.reset(); }});
    tw.to(*victim, 100, {{"x", 1}}, {.onComplete = [&] { victimDone = true; }});
    runTo(100, 100);  // both end in one frame; the first one's completion runs first
    EXPECT_FALSE(victimDone);
    // The count is read some frames later, so the test doesn't ask that the dead tween leave the
    // manager in the very frame that lost its target.
    runTo(300);
    EXPECT_EQ(tw.tweenCount(), 0u);
}

TEST_F(Reentrant, ResetFromInsideACallback) {
    Box b;
    bool later = false;
    tw.to(b, 100, {{"x", 1}}, {.onComplete = [&] {
        // The reset drops the tween whose callback is running, yet the lambda goes on to use its
        // captures, so the manager must keep the callback alive until it returns. The tween made
        // on the next line has to survive, so the reset can't be put off to the end of the frame.
        tw.reset();
        tw.to(b, 100, {{"y", 1}}, {.onComplete = [&] { later = true; }});
    }});
    tw.to(b, 100, {{"alpha", 0}}, {.onComplete = [&] { ADD_FAILURE() << "reset must drop it"; }});
    runTo(100, 100);
    runTo(400);
    EXPECT_TRUE(later);
    EXPECT_EQ(b.y, 1);
}

}  // namespace
