// Sending a draggable object back to its born place: hidden for one second of Ticker time,
// then falling in from 100 units above and sorted in by its landing spot.
#include <gtest/gtest.h>

#include "app/core/Ticker.h"
#include "app/engine/EngineKit.h"
#include "app/vo/DisableTrapezoid.h"
#include "platform/core/Log.h"

namespace {

using enginekit::Toy;
using platform::Point;

// Each test starts with a toy whose born place is (400, 900) on the floor, but which has since
// been dragged off with every property changed. Anything a return forgets to restore is then
// visible.
class Reborn : public enginekit::EngineTest {
protected:
    // The base setup comes first, since the floor and the drag layer belong to the world it
    // prepares. The born record must be taken before the toy is carried away, or it would hold the
    // wrong place.
    void SetUp() override {
        EngineTest::SetUp();
        floor = showFloor();
        home = enginekit::toy(60, 60);
        place(home, 400, 900);
        home->createBornInfo();
        // Carried away: somewhere else, in another container, turned and zoomed.
        world->dragLayer()->addChild(home);
        home->setPosition(1200, 300);
        home->setRotation(45);
        home->setScale(1.2);
        // Leaves a glide running on purpose. If a return did not stop it, the toy would drift from
        // its born place during the wait.
        home->moveBy(100, 0);
    }
    std::shared_ptr<app::ui::base::BaseFloor> floor;
    std::shared_ptr<Toy> home;
};

TEST_F(Reborn, WaitsASecondHiddenAtTheBornPlaceThenFallsInFrom100Above) {
    home->reborn();
    EXPECT_EQ(home->resets, 1) << "reset runs first";
    EXPECT_FALSE(home->visible());
    EXPECT_EQ(home->parent(), floor->objects().get());
    EXPECT_EQ((Point{home->x(), home->y()}), (Point{400, 900}));
    EXPECT_EQ(home->rotation(), 0);
    EXPECT_EQ(home->scaleX(), 1);
    EXPECT_TRUE(home->propsVo.empty()) << "an earlier glide does not pull it away again";
    EXPECT_TRUE(home->isWaitingToReturn());
    hs.advance(950);
    EXPECT_FALSE(home->visible());
    // 1050 ms in all, so the fall has begun only about 50 ms ago and the toy must still be between
    // 800 and its landing place at 900.
    hs.advance(100);
    EXPECT_TRUE(home->visible());
    EXPECT_FALSE(home->isWaitingToReturn());
    EXPECT_LT(home->y(), 900);
    EXPECT_GE(home->y(), 800);
    hs.advance(2000);
    EXPECT_EQ((Point{home->x(), home->y()}), (Point{400, 900}));
    EXPECT_TRUE(home->propsVo.empty());
}

TEST_F(Reborn, TwiceWithinASecondGivesOneWaitFromTheSecondCallAndOneFall) {
    home->reborn();
    hs.advance(600);
    home->reborn();
    // The first wait would have ended during this step, so a toy still hidden shows that the
    // second call replaced it. About 400 ms of the new wait are left.
    hs.advance(600);
    EXPECT_FALSE(home->visible()) << "1200 ms after the first call, 600 after the second";
    int frames = 0;
    // The limit of 30 frames only keeps the loop from running forever if the toy never appears.
    while (!home->visible() && frames < 30) {
        hs.frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 11) << "shown 1000 ms after the second call";
    // Lifting it once per call would start the fall at 900 - 200 = 700.
    EXPECT_GE(home->y(), 800) << "lifted by 100 once";
    hs.advance(2000);
    EXPECT_EQ(home->y(), 900);
    EXPECT_TRUE(home->propsVo.empty());
}

TEST_F(Reborn, TheWaitRunsOnTickerTimeAndStopsWhileTheTickerIsPaused) {
    home->reborn();
    app::core::Ticker::getInstance().setPaused(true);
    hs.advance(3000);
    EXPECT_FALSE(home->visible());
    app::core::Ticker::getInstance().setPaused(false);
    // No wait time passed before the pause, so the whole second is still due.
    hs.advance(1100);
    EXPECT_TRUE(home->visible());
}

TEST_F(Reborn, TheReturnIsSortedInByWhereItLands) {
    auto back = enginekit::toy(60, 60), front = enginekit::toy(60, 60);
    place(back, 300, 850);
    place(front, 500, 950);
    // The born parent now holds back, front and home in that order, which is wrong by depth until
    // the fall starts.
    home->reborn();  // added on top of the born parent
    ASSERT_EQ(floor->objects()->getChildIndex(home.get()), 2);
    hs.advance(1100);
    EXPECT_EQ(floor->objects()->getChildIndex(back.get()), 0);
    // The fall starts at 800, which would sort the toy behind the one at 850. Using the landing
    // place 900 puts it between 850 and 950 from the start.
    EXPECT_EQ(floor->objects()->getChildIndex(home.get()), 1) << "counted at its landing foot, 900";
    EXPECT_EQ(floor->objects()->getChildIndex(front.get()), 2);
}

TEST_F(Reborn, WithoutABornPlaceItIsLaidOnTheGroundOfTheCurrentFloor) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be taken off again before the
    // test ends.
    platform::log::setSink([&](platform::log::Level, std::string_view l) { lines.emplace_back(l); });
    // A new floor whose only line runs level at 900 across the screen. The toy at (700, 400) keeps
    // its x and lands at (700, 900).
    auto floorWithLine = showCodeFloor({.lines = {app::vo::DisableTrapezoid(app::vo::LineVo({0, 900}, {1920, 900}))}});
    auto stray = enginekit::toy(60, 60);
    place(stray, 700, 400);
    stray->reborn();
    platform::log::setSink(nullptr);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Error 没有初始信息") != std::string::npos; }));
    EXPECT_EQ(world->dropsByCode(), 1);
    // There is no born place to wait at, so the toy is never hidden and drops at once.
    EXPECT_TRUE(stray->visible());
    hs.advance(2000);
    EXPECT_EQ(stray->parent(), floorWithLine->groundLayer().get());
    EXPECT_EQ((Point{stray->x(), stray->y()}), (Point{700, 900}));
}

}  // namespace
