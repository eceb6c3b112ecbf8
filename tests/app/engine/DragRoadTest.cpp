// Drags end to end through the app's drag road on a test floor: press, carry, drop on the
// ground or into a handler, ejection and re-drop, several fingers, one object pressed by two
// fingers, and food eaten at a mouth while dragged.
#include <gtest/gtest.h>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/engine/EngineKit.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/input/InputMode.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::vo::ActionVo;
using enginekit::Toy;
using enginekit::ZoneHandler;
using platform::Point;

// A ground that is one level line across the full 1920 width, so an object let go at any x lands
// at the same y.
app::vo::DisableTrapezoid groundAt(double y) { return app::vo::DisableTrapezoid(app::vo::LineVo({0, y}, {1920, y})); }

// Gives each test a new floor with its ground at y 900, the height at which the released toys come
// to rest.
class DragRoad : public enginekit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        floor = showCodeFloor({.lines = {groundAt(900)}});
    }
    // Reads the position within the parent. The tests compare it with stage points, which relies
    // on the floor's and the drag layer's origins lying at the stage's.
    static Point at(const platform::DisplayObject& o) { return {o.x(), o.y()}; }
    std::shared_ptr<app::ui::base::BaseFloor> floor;
};

TEST_F(DragRoad, APressedObjectFollowsItsFingerInTheDragLayerAndLandsOnTheGround) {
    // Set before the press, since the lift shows at once. It lives in a singleton and must not
    // reach the other tests: the two-finger one expects its objects without any lift.
    app::controller::ScreenSolution::getInstance().dragOffsetY = -30;
    auto t = place(enginekit::toy(80, 80), 300, 900);
    hs.press(hs.kMouse, 310, 860);
    // The press alone moves the object into the drag layer. The finger is 10 right of and 40 above
    // its feet, so it would stay at (300, 900); the offset of -30 makes that 870, and the same
    // distances hold at (1010, 460), giving (1000, 470).
    EXPECT_EQ(t->parent(), world->dragLayer().get());
    EXPECT_EQ(at(*t), (Point{300, 870})) << "lifted by the drag offset";
    ASSERT_EQ(world->drags().size(), 1u);
    EXPECT_EQ(world->drags()[0]->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    hs.move(hs.kMouse, 1010, 460, 300);
    EXPECT_EQ(at(*t), (Point{1000, 470})) << "the grab offset is kept";
    hs.advance(250);
    EXPECT_DOUBLE_EQ(t->scaleX(), 1.2) << "held objects are zoomed";
    hs.release(hs.kMouse, 1010, 460);
    EXPECT_TRUE(world->drags().empty());
    EXPECT_EQ(t->parent(), floor->groundLayer().get());
    hs.advance(3000);
    EXPECT_EQ(at(*t), (Point{1000, 900}));
    EXPECT_DOUBLE_EQ(t->scaleX(), 1);
    // SELECTED, DragStart, a DragMove per move step, DragStop, Handled.
    ASSERT_GE(t->actions.size(), 5u);
    // The number of DragMoves depends on the steps of the move, so the end of the list is read
    // from the back. The size check above keeps these indexes within the list.
    EXPECT_EQ(t->actions[0], ActionVo::SELECTED);
    EXPECT_EQ(t->actions[1], ActionVo::DRAG_START);
    EXPECT_EQ(t->actions[2], ActionVo::DRAG_MOVE);
    EXPECT_EQ(t->actions[t->actions.size() - 2], ActionVo::DRAG_STOP);
    EXPECT_EQ(t->actions.back(), ActionVo::HANDLED);
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK"}));
}

TEST_F(DragRoad, AnEjectedObjectIsDroppedAnywhereButInTheHandlerThatEjectedIt) {
    auto stand = library::create<ZoneHandler>("test.ZoneHandler");
    stand->zone = {400, 500, 600, 300};  // feet in x 400..1000, y 500..800 land at y 800
    place(stand, 0, 0);
    auto first = place(enginekit::toy(60, 60), 200, 900);
    // The toy is grabbed 30 above its feet, so letting go at (500, 670) puts the feet at (500,
    // 700), inside the zone, and they then come down to its line at 800.
    hs.drag(hs.kMouse, 200, 870, 500, 670, 100);
    ASSERT_EQ(first->parent(), stand->slot().get());
    hs.advance(1000);
    EXPECT_EQ(at(*first), (Point{500, 800}));

    auto second = place(enginekit::toy(60, 60), 1500, 900);
    hs.drag(hs.kMouse, 1500, 870, 700, 670, 100);
    EXPECT_EQ(second->parent(), stand->slot().get());
    // The first one was pushed 150 to the right: still over the stand, which may not take
    // it back, so it lies on the ground.
    EXPECT_EQ(first->parent(), floor->groundLayer().get());
    // The ejection goes through the drop road as a drop made by code, with no finger involved.
    EXPECT_EQ(world->dropsByCode(), 1);
    hs.advance(3000);
    EXPECT_EQ(at(*first), (Point{650, 900}));
    // One entry for each toy: the ejected one was not taken a second time, although x 650 lies
    // within 400 to 1000.
    EXPECT_EQ(stand->taken.size(), 2u);
}

TEST_F(DragRoad, AHandlerNestedInTheEjectingOneMayTakeTheEjectedObject) {
    auto stand = library::create<ZoneHandler>("test.ZoneHandler");
    stand->zone = {400, 500, 300, 300};
    place(stand, 0, 0);
    auto tray = library::create<ZoneHandler>("test.ZoneHandler");  // a handler inside the stand
    // The stand covers x 400 to 700 and the tray 600 to 800. The first drop at 500 is over the
    // stand alone; the ejection to 650 is over both, and the bar holds only for the stand itself,
    // not for handlers inside it.
    tray->zone = {600, 500, 200, 300};
    stand->addChild(tray);
    auto first = place(enginekit::toy(60, 60), 200, 900);
    hs.drag(hs.kMouse, 200, 870, 500, 670, 100);
    ASSERT_EQ(first->parent(), stand->slot().get());
    auto second = place(enginekit::toy(60, 60), 1500, 900);
    hs.drag(hs.kMouse, 1500, 870, 450, 670, 100);
    ASSERT_EQ(second->parent(), stand->slot().get());
    EXPECT_EQ(first->parent(), tray->slot().get()) << "ejected to x 650: the nested tray takes it";
}

TEST_F(DragRoad, TwoFingersDragTwoObjectsOnlyTheFirstGettingDragStart) {
    // Must come before init, so that MouseTouch comes up in native touch mode and tells the two
    // fingers apart by their ids.
    platform::input::setSupportsTouchEvents(true);
    app::controller::MouseTouch::init();
    ASSERT_TRUE(app::controller::MouseTouch::isNative);
    auto a = place(enginekit::toy(60, 60), 300, 900);
    auto b = place(enginekit::toy(60, 60), 800, 900);
    hs.press(1, 300, 870);
    hs.press(2, 800, 870);
    ASSERT_EQ(world->drags().size(), 2u);
    EXPECT_NE(world->drags()[0]->touchedId, world->drags()[1]->touchedId);
    hs.move(2, 900, 500, 100);
    hs.move(1, 400, 600, 100);
    EXPECT_EQ(at(*a), (Point{400, 630}));
    EXPECT_EQ(at(*b), (Point{900, 530}));
    hs.release(2, 900, 500);
    EXPECT_EQ(b->parent(), floor->groundLayer().get());
    EXPECT_EQ(a->parent(), world->dragLayer().get()) << "only the lifted finger's object drops";
    hs.release(1, 400, 600);
    EXPECT_EQ(a->parent(), floor->groundLayer().get());
    // The first finger's object opens the drag; the second joins while that one is still held, and
    // so gets its moves and its end but no start.
    EXPECT_EQ(std::count(a->actions.begin(), a->actions.end(), ActionVo::DRAG_START), 1);
    EXPECT_EQ(std::count(b->actions.begin(), b->actions.end(), ActionVo::DRAG_START), 0);
    EXPECT_EQ(b->actions.back(), ActionVo::HANDLED);
    // The stage is emptied while touch mode is still on; then the mode is put back for the tests
    // that use the mouse.
    hs.stage().removeChildren();
    platform::input::setSupportsTouchEvents(false);
}

TEST_F(DragRoad, FoodDraggedPastAMouthIsEatenOnceLeavesTheFingerAndComesBackASecondLater) {
    auto mouth = library::create<enginekit::Mouth>("test.Mouth");
    enginekit::drawBlock(mouth->graphics(), 80, 200, 0x2E86DE);
    place(mouth, 1000, 900);  // its mouth at (1000, 800)
    auto food = library::create<enginekit::Food>("test.Food");
    enginekit::drawBlock(food->graphics(), 40, 40, 0xE84A5F);
    place(food, 300, 900);
    // Pressed at the food's centre, 20 above its feet, so the finger's position is also the centre
    // that is tested against the mouth.
    hs.press(hs.kMouse, 300, 880);
    hs.move(hs.kMouse, 700, 820, 200);
    EXPECT_EQ(mouth->eaten, 0);
    hs.move(hs.kMouse, 1000, 800, 200);  // the food's centre reaches the mouth
    EXPECT_EQ(mouth->eaten, 1);
    EXPECT_TRUE(world->drags().empty()) << "taken off the finger";
    EXPECT_FALSE(food->visible());
    EXPECT_EQ(food->parent(), floor->objects().get()) << "back in its born parent";
    EXPECT_EQ(at(*food), (Point{300, 900}));
    // The eaten mark is already cleared while the food is still hidden, so the mark does not tell
    // whether the food can be seen.
    EXPECT_FALSE(food->isEated());
    hs.move(hs.kMouse, 1010, 800, 100);  // the finger goes on over the mouth
    hs.release(hs.kMouse, 1010, 800);
    EXPECT_EQ(mouth->eaten, 1) << "eaten once";
    // With the 100 ms move this makes about 700 ms since the bite, still short of a second; the
    // next 400 ms bring it to about 1100.
    hs.advance(600);
    EXPECT_FALSE(food->visible());
    hs.advance(400);
    EXPECT_TRUE(food->visible());
    // A further wait shows that no leftover fall or drag moves the food after it has come back.
    hs.advance(2000);
    EXPECT_EQ(at(*food), (Point{300, 900}));
}

}  // namespace
