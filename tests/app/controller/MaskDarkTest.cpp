/*
 * Runs one whole fade by hand-moved time and checks what is visible at each stage of it. The fade
 * gets the outgoing and incoming sprites, puts its overlay into their parent, swaps their
 * visibility at one second and reports completion at two. Clock and tweens are shared by the
 * process, so the test sets both up before building the stage and gives the clock back at the end.
 */
#include "app/controller/MaskController.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"

namespace {

using app::controller::MaskDark;

TEST(MaskDark, FadesThroughBlackSwapsAtOneSecondCompletesAtTwo) {
    auto clock = std::make_shared<platform::ManualClock>(0);
    platform::setClock(clock);
    platform::tweens().reset();
    auto stage = platform::make<platform::Stage>();
    stage->setSize(1280, 720);
    auto activities = platform::make<platform::Sprite>();
    auto hints = platform::make<platform::Sprite>();  // a layer above: stays over the black
    stage->addChild(activities);
    stage->addChild(hints);
    auto start = platform::make<platform::Sprite>(), game = platform::make<platform::Sprite>();
    activities->addChild(game);
    activities->addChild(start);

    MaskDark fade(start, game);
    int completes = 0;
    int owner = 0;
    fade.addEventListener(MaskDark::MASK_COMPLETE, &owner, "done", [&](platform::Event&) { ++completes; });
    auto overlay = fade.overlay();
    ASSERT_EQ(overlay->parent(), activities.get());
    // The two sprites hold indexes 0 and 1, so 2 puts the overlay directly above both.
    EXPECT_EQ(activities->getChildIndex(overlay.get()), 2);
    fade.start();
    EXPECT_FALSE(game->visible());
    EXPECT_EQ(overlay->alpha(), 0);
    EXPECT_EQ(overlay->getBounds(stage.get()), (platform::Rect{0, 0, 1280, 720}));

    // Moves time in slices of 20 ms, the clock first so that the tweens see the new time. A step
    // of 500 makes 25 updates.
    auto step = [&](double ms) {
        for (double t = 0; t < ms; t += 20) {
            clock->advance(20);
            platform::tweens().update(clock->nowMs());
        }
    };
    step(500);
    EXPECT_GT(overlay->alpha(), 0.5);  // ease-out: more than half way at half time
    step(500);
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(start->visible());
    EXPECT_EQ(completes, 0);
    step(1000);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(start->visible());  // the owner removes it
    // A further second must not report completion again.
    step(1000);
    EXPECT_EQ(completes, 1);
    platform::setClock(nullptr);
}

}  // namespace
