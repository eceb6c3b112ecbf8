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
    tweens().to(*s, 1000, {{"x", 100}, {"alpha", 0}, {"glow", 10}}, {.ease = ease::linear()});
    clock->advance(500);
    tweens().update(clock->nowMs());
    EXPECT_DOUBLE_EQ(s->x(), 50);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(glow, 5);
    s.reset();  // the tween of a node that is gone stops quietly
    clock->advance(600);
    tweens().update(clock->nowMs());
    EXPECT_FALSE(tweens().isTweening(LifetimeRef{}));
    setClock(nullptr);
}

}  // namespace
