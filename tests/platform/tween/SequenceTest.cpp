/*
 * Tests sequences, which are chains of tween steps and waits that run one after another and share
 * a single completion. The cases build a chain through the handle, move the clock, and check
 * values at chosen moments. They also cover the ways a chain can end early: killed by handle or by
 * target, or left without its target or owner. A step taken over from outside does not end the
 * chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TweenFixture.h"

namespace {

using platform::Sequence;
using tweentest::Box;
using tweentest::TweenFixture;
namespace ease = platform::ease;

using Sequences = TweenFixture;

TEST_F(Sequences, StepsRunOneAfterAnotherWithTheirDelays) {
    // A start cue: after 1 s it flies in (back-out, overshoot 1.6), after a further 0.5 s it
    // flies out; the whole lasts 2.5 s.
    Box txts;
    txts.y = 110;
    txts.alpha = 0;
    std::vector<double> doneAt;
    Sequence cue = tw.sequence({.onComplete = [&] { doneAt.push_back(now()); }})
                       .to(txts, 500, {{"alpha", 1}, {"y", 0}},
                           {.delayMs = 1000, .ease = ease::backOut(1.6)})
                       .to(txts, 500, {{"y", -100}, {"alpha", 0}}, {.delayMs = 500});
    // A step's delay counts from the end of the step before it: 1000 + 500 for the first and 500 +
    // 500 for the second.
    EXPECT_EQ(cue.durationMs(), 2500);
    runTo(1000);
    EXPECT_EQ(txts.y, 110);
    // Back-out carries y past its goal of 0 to roughly -10 before it settles, so the lowest value
    // has to be caught frame by frame.
    double lowest = txts.y;
    while (now() < 1500) {
        frame(10);
        lowest = std::min(lowest, txts.y);
    }
    EXPECT_LT(lowest, 0);  // the overshoot
    EXPECT_EQ(txts.y, 0);
    EXPECT_EQ(txts.alpha, 1);
    runTo(2000);
    EXPECT_EQ(txts.y, 0);  // the pause between the steps
    runTo(2490);
    EXPECT_TRUE(doneAt.empty());
    EXPECT_TRUE(cue.isActive());
    runTo(2500);
    EXPECT_EQ(txts.y, -100);
    EXPECT_EQ(txts.alpha, 0);
    EXPECT_EQ(doneAt, std::vector<double>{2500});
    EXPECT_FALSE(cue.isActive());
}

TEST_F(Sequences, StepsOfOnePropertyDoNotOverwriteEachOtherAndStartFromWhereTheLastEnded) {
    // A bounce: up to 1.1 in 0.3 s, back to 1 in 0.3 s.
    Box frameClip;
    int done = 0;
    tw.sequence({.onComplete = [&] { ++done; }})
        .to(frameClip, 300, {{"scaleX", 1.1}}, {.ease = ease::linear()})
        .to(frameClip, 300, {{"scaleX", 1}}, {.ease = ease::linear()});
    // Half way up, 1 + 0.1 · 150 / 300 = 1.05. At 450 the second step is half way down from 1.1,
    // again 1.05; had it taken its start value when the chain was built, it would read 1 there.
    runTo(150);
    EXPECT_DOUBLE_EQ(frameClip.scaleX, 1.05);
    runTo(450);
    EXPECT_DOUBLE_EQ(frameClip.scaleX, 1.05);
    runTo(600);
    EXPECT_EQ(frameClip.scaleX, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(Sequences, KillTweensOfTheTargetEndsItWithoutCompletion) {
    Box clip;
    int done = 0;
    int stepsDone = 0;
    tw.sequence({.onComplete = [&] { ++done; }})
        .to(clip, 300, {{"scaleX", 1.1}}, {.onComplete = [&] { ++stepsDone; }})
        .to(clip, 300, {{"scaleX", 1}}, {.onComplete = [&] { ++stepsDone; }});
    runTo(100);
    tw.killTweensOf(clip);  // the pending second step too
    EXPECT_FALSE(tw.isTweening(clip));
    // The kill leaves the value where it was, part of the way to 1.1, and it must stay there.
    const double there = clip.scaleX;
    runTo(1000);
    EXPECT_EQ(clip.scaleX, there);
    EXPECT_EQ(stepsDone, 0);
    EXPECT_EQ(done, 0);
}

TEST_F(Sequences, KilledByItsHandle) {
    Box a;
    bool done = false;
    Sequence s = tw.sequence({.onComplete = [&] { done = true; }})
                     .to(a, 100, {{"x", 10}})
                     .to(a, 100, {{"y", 10}});
    // The first step is over at 100 and the second is half done, so x keeps its 10 while y stops
    // short.
    runTo(150);
    s.kill();
    runTo(500);
    EXPECT_EQ(a.x, 10);
    EXPECT_LT(a.y, 10);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tw.isTweening(a));
}

TEST_F(Sequences, AStepOverwrittenFromOutsideLeavesTheRestRunning) {
    Box a;
    Box b;
    int done = 0;
    tw.sequence({.onComplete = [&] { ++done; }})
        .to(a, 100, {{"x", 10}})
        .to(b, 100, {{"x", 10}})
        .wait(100);
    tw.to(a, 50, {{"x", -5}});  // takes the first step's only property
    // The first step has lost its property but still uses up its 100 ms. The step for b then runs
    // from 100 to 200 and the wait lasts until 300, so the chain is not done at 250.
    runTo(250);
    EXPECT_EQ(a.x, -5);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(done, 0);  // the wait at the end
    runTo(300);
    EXPECT_EQ(done, 1);
}

TEST_F(Sequences, AGoneTargetOrOwnerEndsItQuietly) {
    auto clip = std::make_unique<Box>();
    auto owner = std::make_unique<platform::Trackable>();
    bool done = false;
    Box kept;
    tw.sequence({.onComplete = [&] { done = true; }}).to(*clip, 100, {{"x", 1}});
    // Here the target stays alive and just the owner goes. The shared flag also catches an update
    // callback, so the step must not run at all.
    tw.sequence({.onComplete = [&] { done = true; }, .owner = *owner})
        .to(kept, 100, {{"x", 1}}, {.onUpdate = [&] { done = true; }});
    clip.reset();
    owner.reset();
    runTo(500);
    EXPECT_FALSE(done);
    EXPECT_EQ(kept.x, 0);
}

TEST_F(Sequences, StepsAddedAfterItEndedAreRefused) {
    Box a;
    Sequence s = tw.sequence().to(a, 100, {{"x", 1}});
    runTo(200);
    EXPECT_FALSE(s.isActive());
    // The handle outlives its sequence. A step added now is dropped and does not restart the
    // chain, so x stays 1.
    s.to(a, 100, {{"x", 5}});
    runTo(500);
    EXPECT_EQ(a.x, 1);
    Sequence none;
    none.to(a, 100, {{"x", 5}}).wait(10).kill();  // a default sequence does nothing
    EXPECT_FALSE(tw.isTweening(a));
}

}  // namespace
