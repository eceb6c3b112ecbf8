// The scene rises with the opening drawer to exactly -113 and sinks back to exactly 0 when it
// closes, at 1.32 units a millisecond; only the floor and venue layers move; a drawer left
// untouched while open is closed by the scene.
#include <gtest/gtest.h>

#include "app/core/Ticker.h"
#include "app/gamescene/SceneKit.h"

namespace gamescene {
namespace {

// Keeps the dt of each tick, so the tests can work out the expected distance from the frame time
// the ticker reported instead of assuming one.
struct DtWatch : platform::Trackable {
    std::vector<uint32_t> dts;
    void onTick(app::core::TickVo& t) { dts.push_back(t.dt); }
};

class DrawerRaise : public SceneTest {
protected:
    void SetUp() override {
        start(1920, 1080, false, true);
        app::core::Ticker::getInstance().addListener(&DtWatch::onTick, &watch);
    }
    void TearDown() override {
        // The ticker is a singleton and outlives the fixture, so the listener has to go before
        // `watch` is destroyed.
        app::core::Ticker::getInstance().removeListener(&DtWatch::onTick, &watch);
        SceneTest::TearDown();
    }
    double viewY() { return game().view()->y(); }
    DtWatch watch;
};

TEST_F(DrawerRaise, OpeningRaisesTheSceneToExactlyMinus113AndClosingBringsItBackTo0) {
    drawer->open = true;
    drawer->send(-1);
    hs->frames(1);
    ASSERT_EQ(watch.dts.size(), 1u);
    // Rising is negative y: with a dt of 16 the first step would end at -21.12.
    EXPECT_DOUBLE_EQ(viewY(), -1.32 * watch.dts[0]) << "one step of dt x 1.32";
    EXPECT_DOUBLE_EQ(game().storeLayer()->y(), viewY());
    hs->frames(5);
    // 113 / 1.32 is about 85.6 ms, so the six frames so far have to add up to at least that; the
    // last step is cut short to land on -113.
    EXPECT_DOUBLE_EQ(viewY(), -113);
    EXPECT_DOUBLE_EQ(game().storeLayer()->y(), -113);
    for (const auto& still : {game().dragLayer(), game().viewDarkLayer(), game().storeDarkLayer(),
                              game().effectLayer(), game().darkLayer()}) {
        EXPECT_DOUBLE_EQ(still->y(), 0) << still->name() << " is not raised";
    }
    EXPECT_DOUBLE_EQ(drawer->y(), 0) << "the drawer moves by itself";
    hs->frames(5);
    EXPECT_DOUBLE_EQ(viewY(), -113) << "it stays up";

    drawer->closePanel();
    hs->frames(1);
    EXPECT_GT(viewY(), -113);
    hs->frames(5);
    EXPECT_DOUBLE_EQ(viewY(), 0);
    EXPECT_DOUBLE_EQ(game().storeLayer()->y(), 0);
}

TEST_F(DrawerRaise, EachMoveRestartsFromWhereTheSceneStands) {
    drawer->send(-1);
    hs->frames(1);
    const double partWay = viewY();
    ASSERT_LT(partWay, 0);
    ASSERT_GT(partWay, -113);
    drawer->send(1);  // closing before it is up
    hs->frames(1);
    // The way back starts at `partWay`, not at -113. The min covers a second frame longer than the
    // first, which would otherwise carry the expected value past 0.
    EXPECT_DOUBLE_EQ(viewY(), std::min(0.0, partWay + 1.32 * watch.dts.back()));
    hs->frames(3);
    EXPECT_DOUBLE_EQ(viewY(), 0);
    EXPECT_EQ(drawer->closes, 0) << "no idle close armed below -50";
}

TEST_F(DrawerRaise, AnOpenDrawerLeftIdleIsClosedAndTheSceneComesDown) {
    drawer->open = true;
    drawer->send(-1);
    hs->frames(10);
    ASSERT_DOUBLE_EQ(viewY(), -113);
    hs->frames(20);
    EXPECT_EQ(drawer->closes, 0) << "not idle yet";
    drawer->idle = true;
    hs->frames(1);
    EXPECT_EQ(drawer->closes, 1);
    EXPECT_FALSE(drawer->open);
    // `idle` stays true over these frames, so they also show that the close does not fire again on
    // the way down.
    hs->frames(10);
    EXPECT_DOUBLE_EQ(viewY(), 0);
    EXPECT_EQ(drawer->closes, 1) << "closed once";
}

}  // namespace
}  // namespace gamescene
