// The motion step of a draggable object: gliding sideways at 1 unit per ms, falling under
// gravity with the speed limit and the half-speed rebound, floating, turning, and the targets
// acting each in turn. Frames are stepped by hand so every frame's length is exact.
#include <gtest/gtest.h>

#include <vector>

#include "app/engine/EngineKit.h"
#include "platform/events/Event.h"

namespace {

using enginekit::Toy;

class Motion : public enginekit::EngineTest {
protected:
    // One frame event after `ms` milliseconds.
    void step(double ms) {
        hs.clock().advance(ms);
        platform::DisplayObject::broadcastFrameEvent(platform::events::ENTER_FRAME);
    }
    std::shared_ptr<Toy> toyAt(double x, double y) {
        auto t = enginekit::toy();
        t->setPosition(x, y);
        hs.stage().addChild(t);
        return t;
    }
};

TEST_F(Motion, AnObjectDroppedFromRestFallsLandsReboundsAtHalfSpeedAndSettlesOnTheTarget) {
    auto t = toyAt(0, 0);
    t->moveBy(0, 300);
    // 40 ms frames: the speed grows by 0.08 a frame and y by 1.6 n (n + 1) after n frames,
    // so the 14th frame (at 336) passes 300: put on it, rebounding at -0.5 x 1.12.
    std::vector<double> rebounds;
    double landedAt = 0;
    for (int frame = 1; frame <= 400 && !t->propsVo.empty(); ++frame) {
        const double before = t->ySpeed();
        step(40);
        if (t->ySpeed() < 0 && before >= 0) {
            EXPECT_EQ(t->y(), 300) << "put exactly on the target at each landing";
            rebounds.push_back(t->ySpeed());
            if (landedAt == 0) landedAt = frame;
        }
        EXPECT_LE(t->y(), 300);
    }
    EXPECT_EQ(landedAt, 14);
    ASSERT_GE(rebounds.size(), 3u) << "several rebounds";
    EXPECT_NEAR(rebounds[0], -0.56, 1e-12);
    for (size_t i = 1; i < rebounds.size(); ++i) EXPECT_GT(rebounds[i], rebounds[i - 1]);
    EXPECT_EQ(t->y(), 300);
    EXPECT_TRUE(t->isStatic());
    EXPECT_TRUE(t->propsVo.empty());
    EXPECT_GT(t->ySpeed(), -0.05);  // the small remainder of the last rebound stays
}

TEST_F(Motion, AfterALongFrameTheFallStopsAtTheSpeedLimitAndReboundsAtHalfOfIt) {
    auto t = toyAt(0, 0);
    t->moveBy(0, 5000);
    step(3000);  // 0.002 x 3000 = 6, held at 4: 12000 units, far past the target
    EXPECT_EQ(t->y(), 5000);
    EXPECT_DOUBLE_EQ(t->ySpeed(), -2);
    for (int i = 0; i < 400 && !t->propsVo.empty(); ++i) step(40);
    EXPECT_TRUE(t->propsVo.empty());
    EXPECT_EQ(t->y(), 5000);
}

TEST_F(Motion, ARaiseIsTakenInTheFirstFrameWhenThatFrameIsShorterThan50Ms) {
    struct Row {
        double frameMs;
        bool doneInOneFrame;
    };
    for (const Row r : {Row{40, true}, Row{49, true}, Row{50, false}, Row{60, false}}) {
        SCOPED_TRACE(r.frameMs);
        auto t = toyAt(0, 500);
        t->moveBy(0, -50);
        step(r.frameMs);
        EXPECT_EQ(t->y(), 450);
        EXPECT_EQ(t->propsVo.empty(), r.doneInOneFrame);
        for (int i = 0; i < 100 && !t->propsVo.empty(); ++i) step(r.frameMs);
        EXPECT_EQ(t->y(), 450);
        t->removeFromParent();
    }
}

TEST_F(Motion, ASidewaysMoveGlidesAtOneUnitPerMsAndEndsExactly) {
    auto t = toyAt(100, 500);
    t->moveBy(120, 0);
    for (int i = 0; i < 11; ++i) step(10);
    EXPECT_EQ(t->x(), 210);
    EXPECT_FALSE(t->isStatic());
    step(10);
    EXPECT_EQ(t->x(), 220);
    // A step that ends exactly on the target leaves it for the next frame to clear.
    step(10);
    EXPECT_EQ(t->x(), 220);
    EXPECT_TRUE(t->isStatic());
    // Leftwards, with a last step that overshoots: put on the target.
    t->moveBy(-25, 0);
    step(10);
    step(10);
    EXPECT_EQ(t->x(), 200);
    step(10);
    EXPECT_EQ(t->x(), 195);
    EXPECT_TRUE(t->isStatic());
    EXPECT_EQ(t->y(), 500);
}

TEST_F(Motion, AFrameOfNoTimeMovesNothing) {
    auto t = toyAt(0, 0);
    t->moveBy(50, 50);
    t->rotateTo(40);
    step(0);
    EXPECT_EQ(t->x(), 0);
    EXPECT_EQ(t->y(), 0);
    EXPECT_EQ(t->rotation(), 0);
    EXPECT_EQ(t->propsVo.size(), 3u);
}

TEST_F(Motion, TwoMoveToCallsBothActEveryFrameUntilEachIsReached) {
    auto t = toyAt(0, 0);
    t->moveTo(100, 0);
    t->moveTo(200, 0);
    ASSERT_EQ(t->propsVo.size(), 4u);
    for (int i = 0; i < 3; ++i) step(10);
    EXPECT_EQ(t->x(), 60) << "both x targets step every frame";
    for (int i = 0; i < 40; ++i) step(10);
    EXPECT_EQ(t->x(), 200);
    EXPECT_TRUE(t->propsVo.empty());
}

TEST_F(Motion, AFloatingObjectRisesFasterAndFasterThenBouncesDownAtHalfSpeed) {
    auto t = toyAt(0, 1000);
    t->setGravity(-1);
    t->moveBy(0, -500);
    step(40);
    EXPECT_DOUBLE_EQ(t->ySpeed(), -0.08);
    step(40);
    EXPECT_DOUBLE_EQ(t->ySpeed(), -0.16);
    EXPECT_DOUBLE_EQ(t->y(), 1000 - 3.2 - 6.4);
    double before = 0;
    while (t->ySpeed() < 0) {
        before = t->ySpeed();
        step(40);
        EXPECT_GE(t->y(), 500);
    }
    EXPECT_EQ(t->y(), 500);
    EXPECT_DOUBLE_EQ(t->ySpeed(), -0.5 * (before - 0.08));
    for (int i = 0; i < 400 && !t->propsVo.empty(); ++i) step(40);
    EXPECT_EQ(t->y(), 500);
}

TEST_F(Motion, RotationTargetsTurnHalfADegreePerMsAlsoBeyondAHalfTurn) {
    struct Row {
        const char* what;
        double from, target;
        double shown;  // the displayed rotation once reached
    };
    const Row rows[] = {
        {"a quarter turn", 0, 90, 90},
        {"backwards", 0, -30, -30},
        {"past 180", 170, 270, -90},
        {"past -180", -170, -250, 110},
        {"more than a whole turn", 0, 400, 40},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto t = toyAt(0, 0);
        t->setRotation(r.from);
        t->rotateTo(r.target);
        int frames = 0;
        while (!t->propsVo.empty() && frames < 200) {
            step(20);  // 10 degrees a frame
            ++frames;
        }
        EXPECT_TRUE(t->propsVo.empty()) << "the target is reached";
        EXPECT_NEAR(t->rotation(), r.shown, 1e-9);
        EXPECT_EQ(frames, static_cast<int>(std::ceil(std::abs(r.target - r.from) / 10)));
        t->removeFromParent();
    }
    auto t = toyAt(0, 0);
    t->setRotation(175);
    t->rotateBy(20);
    for (int i = 0; i < 5; ++i) step(10);
    EXPECT_NEAR(t->rotation(), -165, 1e-9);
}

TEST_F(Motion, StopMoveKeepsTheRotationTargetAndAHigherTargetClearsTheFall) {
    auto t = toyAt(0, 0);
    t->moveBy(0, 300);
    t->rotateTo(170);
    for (int i = 0; i < 5; ++i) step(40);
    EXPECT_GT(t->ySpeed(), 0);
    t->stopMove();
    ASSERT_EQ(t->propsVo.size(), 1u);
    EXPECT_EQ(t->propsVo[0].name, "rotation");
    t->moveTo(0, t->y() + 10);
    EXPECT_GT(t->ySpeed(), 0) << "a lower target keeps the speed";
    t->moveTo(0, t->y() - 10);
    EXPECT_EQ(t->ySpeed(), 0) << "a higher target clears it";
}

TEST_F(Motion, ADestroyedObjectNoLongerMoves) {
    auto t = toyAt(0, 0);
    t->moveBy(100, 0);
    step(10);
    t->destroy();
    step(10);
    EXPECT_EQ(t->x(), 10);
}

}  // namespace
