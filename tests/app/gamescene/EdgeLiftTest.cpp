// The edge scroll after a lift that leaves drags running: the fingers still carrying decide
// the speed again from their last points.
#include <gtest/gtest.h>

#include "app/controller/ScreenSolution.h"
#include "app/gamescene/SceneKit.h"

namespace gamescene {
namespace {

class EdgeLift : public SceneTest {};

TEST_F(EdgeLift, TheFingersStillCarryingDecideTheSpeedAfterALift) {
    // Finger 1 carries a toy to `stayX` and holds it there; finger 2 carries another to the
    // right edge (x 1900) and is lifted there.
    struct Row {
        double stayX;
        double speed;  // after the lift
    } rows[] = {
        {960, 0},                                     // the other finger in the middle: the park stops
        {100, (1 - 100 / 384.0) * 2},                 // at the left edge: it scrolls right
        {1800, (1 + (1800 - 1920) / 384.0) * -2},     // at the right edge: it scrolls on left
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stayX);
        start(1920, 1080, true);
        app::controller::ScreenSolution::getInstance().dragOffsetY = 0;
        game().moveFloors(-5000);
        place(toy(), 5000 + 600, 700);
        place(toy(), 5000 + 1000, 700);
        hs->press(1, 600, 650);
        hs->press(2, 1000, 650);
        hs->move(1, r.stayX, 650);
        hs->move(2, 1900, 650);
        EXPECT_LT(game().dragAutoSpeed(), 0) << "the latest move is at the right edge";
        hs->release(2, 1900, 650);
        ASSERT_EQ(game().drags().size(), 1u);
        EXPECT_NEAR(game().dragAutoSpeed(), r.speed, 1e-9);
        const double x = parkX();
        hs->advance(500);
        if (r.speed == 0) EXPECT_DOUBLE_EQ(parkX(), x) << "no scroll on until another move";
        else EXPECT_NE(parkX(), x);
        hs->release(1, r.stayX, 650);
        TearDown();
    }
}

}  // namespace
}  // namespace gamescene
