/*
 * Runs tweens on a clock moved by hand and checks the values they have written at chosen moments.
 * Advancing the clock changes nothing by itself: `update` must then be given the new time. The
 * clock and tween manager are shared state, so the test resets the manager first and takes its
 * clock away at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenManager.h"

namespace {

using namespace platform;

TEST(TweenOnDisplay, MovesNodePropertiesAndStopsWithTheNode) {
    auto clock = std::make_shared<ManualClock>(0);
    setClock(clock);
    tweens().reset();
    auto s = make<Sprite>();
    double glow = 0;
    s->tweenProperties().add("glow", glow);
    auto other = make<Sprite>();
    tweens().to(*s, 1000, {{"x", 100}, {"alpha", 0}, {"glow", 10}}, {.ease = ease::linear()});
    tweens().to(*other, 2000, {{"y", 200}}, {.ease = ease::linear()});
    clock->advance(500);
    tweens().update(clock->nowMs());
    // Halfway through 1000 ms, x has gone from 0 to 50 and alpha from 1 to 0.5.
    EXPECT_DOUBLE_EQ(s->x(), 50);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(glow, 5);
    EXPECT_TRUE(tweens().isTweening(*s));
    EXPECT_EQ(tweens().tweenCount(), 2u);
    s.reset();  // the tween of a node that is gone stops quietly
    clock->advance(500);
    tweens().update(clock->nowMs());
    EXPECT_EQ(tweens().tweenCount(), 1u) << "the gone node's tween is dropped";
    EXPECT_TRUE(tweens().isTweening(*other)) << "the live node's tween runs on";
    EXPECT_DOUBLE_EQ(other->y(), 100);
    clock->advance(1000);
    tweens().update(clock->nowMs());
    EXPECT_DOUBLE_EQ(other->y(), 200);
    EXPECT_FALSE(tweens().isTweening(*other)) << "done";
    setClock(nullptr);
}

}  // namespace
