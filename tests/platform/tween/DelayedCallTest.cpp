/*
 * Drives delayed and next-frame calls with a clock that the tests move by hand: a case schedules
 * on tw, advances with runTo or frame, then looks at what ran and when. Calls run from within a
 * frame, so they can come a little after their delay but not before it. Both kinds obey the same
 * owner and pause rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using platform::DelayedCall;
using tweentest::TweenFixture;

using DelayedCalls = TweenFixture;

TEST_F(DelayedCalls, ComesOnceAtTheFirstFrameAfterItsDelay) {
    std::vector<double> at;
    DelayedCall c = tw.delayedCall(1000, [&] { at.push_back(now()); });
    EXPECT_TRUE(c.isActive());
    runTo(999, 7);
    EXPECT_TRUE(at.empty());
    runTo(3000, 7);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_GE(at[0], 1000);
    // With 7 ms frames, the first frame that reaches 1000 is less than 7 ms past it.
    EXPECT_LT(at[0], 1007);
    EXPECT_FALSE(c.isActive());
}

TEST_F(DelayedCalls, KilledByHandleOrByOwner) {
    platform::Trackable a;
    platform::Trackable b;
    std::vector<std::string> calls;
    DelayedCall byHandle = tw.delayedCall(100, [&] { calls.push_back("handle"); });
    tw.delayedCall(100, [&] { calls.push_back("a1"); }, a);
    tw.nextFrame([&] { calls.push_back("a2"); }, a);
    tw.delayedCall(100, [&] { calls.push_back("b"); }, b);
    byHandle.kill();
    // Killing by owner takes a's next-frame call as well as its delayed one, and leaves b's call
    // alone.
    tw.killDelayedCallsTo(a);
    runTo(500);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_EQ(tw.callCount(), 0u);
}

TEST_F(DelayedCalls, AnOwnerThatIsGoneCancelsItsCalls) {
    auto owner = std::make_shared<platform::Trackable>();
    bool called = false;
    tw.delayedCall(100, [&] { called = true; }, owner);
    tw.nextFrame([&] { called = true; }, owner);
    // This drops the last reference the test holds. The scheduler must not keep the owner alive,
    // or both calls would still run.
    owner.reset();
    runTo(500);
    EXPECT_FALSE(called);
}

TEST_F(DelayedCalls, NextFrameRunsInTheNextUpdateAndOneAskedDuringAnUpdateWaitsOneMore) {
    std::vector<std::string> order;
    tw.nextFrame([&] {
        order.push_back("first");
        // Work scheduled during an update waits for the following one, even with a delay of 0.
        // Otherwise a call that schedules itself again could keep a single update going forever.
        tw.nextFrame([&] { order.push_back("second"); });
        tw.delayedCall(0, [&] { order.push_back("zero delay"); });
    });
    EXPECT_TRUE(order.empty());
    frame(0);  // frames need not move the clock
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    frame(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "zero delay"}));
}

TEST_F(DelayedCalls, ACallCanScheduleAndKillOthers) {
    std::vector<std::string> calls;
    // Declared before the first call so that its lambda can refer to it; the handle is filled in
    // below, before a frame runs.
    DelayedCall later;
    tw.delayedCall(100, [&] {
        calls.push_back("first");
        later.kill();
        tw.delayedCall(100, [&] { calls.push_back("again"); });
    });
    later = tw.delayedCall(150, [&] { calls.push_back("later"); });
    runTo(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "again"}));
}

TEST_F(DelayedCalls, WaitWhilePaused) {
    bool called = false;
    tw.delayedCall(100, [&] { called = true; });
    tw.nextFrame([&] { called = true; });
    tw.setPaused(true);
    runTo(1000);
    EXPECT_FALSE(called);
    tw.setPaused(false);
    frame(0);
    EXPECT_TRUE(called);  // the next-frame call
    called = false;
    // The 1000 ms spent paused do not count towards the delay, so the 100 ms call is due at 1100.
    runTo(1099);
    EXPECT_FALSE(called);
    runTo(1100);
    EXPECT_TRUE(called);
}

}  // namespace
