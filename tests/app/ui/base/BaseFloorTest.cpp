// The floor: its marker layer, the handler search from the front-most child down, and the
// ground placement (clamp, no-go areas, ground lines, depth by foot).
#include "app/ui/base/BaseFloor.h"

#include <gtest/gtest.h>

#include "app/core/Listener.h"
#include "app/engine/EngineKit.h"
#include "app/ui/common/GiftBox.h"
#include "app/vo/Constant.h"
#include "app/ui/base/FloorVo.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::vo::AdjustMethod;
using app::vo::Constant;
using app::vo::DisableTrapezoid;
using app::vo::LineVo;
using enginekit::area;
using enginekit::CodeFloor;
using enginekit::ZoneHandler;
using platform::Point;
using platform::Rect;

// In the rows below each offset is measured from an edge of the area: kDown puts the foot 10 past
// the bottom edge, kLeft puts the toy's right side 10 before the left edge, and kRight puts its
// left side 10 past the right edge.
const AdjustMethod kDown(AdjustMethod::Y, 10), kLeft(AdjustMethod::X, -10), kRight(AdjustMethod::X, 10);

// The default span is the full 1920 width, so where the foot stands sideways matters only when x0
// and x1 are given.
DisableTrapezoid flatLine(double y, double x0 = 0, double x1 = 1920) { return DisableTrapezoid(LineVo({x0, y}, {x1, y})); }

class BaseFloorTest : public enginekit::EngineTest {
protected:
    // Drops a toy (w x h, foot at its origin) at (x, y) of the floor: the floor's handleDrop,
    // then the glide that follows; returns it.
    std::shared_ptr<enginekit::Toy> drop(double x, double y, double w = 40, double h = 50, int type = 0) {
        // A floor must already be shown, since the toy is handed to world->floor(). The call does
        // not wait for the glide: the caller sees the position right after the drop and must
        // advance the clock to see the landing.
        auto t = enginekit::toy(w, h, type);
        place(t, x, y);
        app::vo::TouchedPointItem item;
        item.view = t;
        world->floor()->handleDrop(item);
        return t;
    }
    static Point at(const platform::DisplayObject& o) { return {o.x(), o.y()}; }
};

TEST_F(BaseFloorTest, TheMarkerLayerGivesAreasByClassAndLinesByPoints) {
    auto floor = library::create<app::ui::base::BaseFloor>("test.MarkedFloor");
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->areas().empty()) << "markers are read when the floor reaches the stage";
    ASSERT_TRUE(floor->getChildByName("areaViews"));
    floor->setPosition(-500, 30);  // the floor's own place does not matter
    world->setFloor(floor);
    EXPECT_FALSE(floor->getChildByName("areaViews")) << "the layer is removed once read";
    // areaViews sits at (10, 20) of the floor.
    struct Row {
        Rect rect;
        std::vector<std::pair<std::string, double>> rules;
    };
    // Rows are compared by index, so the order of the areas counts, and so does the order of the
    // rules within one. The last row has no rules, yet its area stays in the list.
    const Row expected[] = {
        {{1010, 520, 200, 100}, {{"y", 10}}},
        {{110, 120, 100, 100}, {{"y", -10}}},
        {{310, 120, 100, 100}, {{"x", -10}}},
        {{510, 120, 100, 100}, {{"x", 10}}},
        {{710, 120, 100, 100}, {{"y", 10}, {"x", -10}}},
        {{910, 120, 100, 100}, {{"y", 10}, {"x", 10}}},
        {{1110, 120, 100, 100}, {}},
    };
    // The counts are asserted, not just expected, because the loops below index both lists with
    // the same i and k.
    ASSERT_EQ(floor->areas().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& a = floor->areas()[i];
        EXPECT_EQ(a.rect, expected[i].rect);
        ASSERT_EQ(a.adjustMethods.size(), expected[i].rules.size());
        for (size_t k = 0; k < a.adjustMethods.size(); ++k) {
            EXPECT_EQ(a.adjustMethods[k].direction, expected[i].rules[k].first);
            EXPECT_EQ(a.adjustMethods[k].offset, expected[i].rules[k].second);
        }
    }
    // p1, p2, p3 (p4 is missing, so p5 is not read); the marker without p1 gives none.
    ASSERT_EQ(floor->groundLines().size(), 2u);
    // Three points make two lines, the second ending at p3. The layer's offset is included: (110,
    // 920) is (100, 900) in the layer's own space.
    EXPECT_EQ(floor->groundLines()[0].line.pt1, (Point{110, 920}));
    EXPECT_EQ(floor->groundLines()[0].line.pt2, (Point{510, 970}));
    EXPECT_EQ(floor->groundLines()[1].line.pt2, (Point{910, 970}));
    EXPECT_TRUE(floor->sorts());
}

TEST_F(BaseFloorTest, TheDataHookReachesTheSubclassOnceAndAFloorWithoutAContainerGetsOne) {
    auto floor = showCodeFloor({.areas = {area({0, 0, 10, 10}, {kDown})}, .sort = false});
    // The code-built floor notes in its hook how often it ran and whether the container was there.
    // The checks thus cover the order, container first and data second, and a single area rather
    // than a doubled list.
    EXPECT_EQ(floor->dataHookRuns, 1);
    EXPECT_TRUE(floor->containerSeenInHook);
    EXPECT_EQ(floor->areas().size(), 1u);
    EXPECT_FALSE(floor->sorts());
    EXPECT_EQ(floor->groundLayer(), floor->objects());
    auto bare = library::create<app::ui::base::BaseFloor>("test.FloorWithoutContainer");
    ASSERT_TRUE(bare);
    ASSERT_TRUE(bare->objects());
    EXPECT_EQ(bare->getChildByName("containerView"), bare->objects());
}

// Placement has two stages. The clamp moves the toy within the drop itself; area pushes and the
// pull of a line start from the clamped place and are carried out by the glide. The areas come
// first, and the line is then sought from the pushed foot.
TEST_F(BaseFloorTest, GroundPlacementClampsPushesPullsAndSorts) {
    // The origin is the middle of the toy's bottom edge, so a 40 x 50 toy reaches 20 to each side
    // and 50 up. On a 1920 x 1080 floor the clamp therefore keeps x within 20 to 1900 and y within
    // 50 to 1080.
    struct Row {
        const char* what;
        CodeFloor::Recipe recipe;
        Point dropAt;  // the foot's centre (the toy is 40 x 50)
        Point atOnce;  // right after the drop
        Point landed;  // once every glide is done
    };
    const Row rows[] = {
        {"nothing to meet: it stays", {}, {500, 400}, {500, 400}, {500, 400}},
        {"a foot below the floor is raised to 1080 at once", {}, {500, 1100}, {500, 1080}, {500, 1080}},
        {"a top above the floor is lowered to 0 at once", {}, {500, 20}, {500, 50}, {500, 50}},
        {"partly left of the floor: moved right to start at 0", {}, {10, 500}, {20, 500}, {20, 500}},
        {"partly right of the scroll rectangle: moved left", {}, {1915, 500}, {1900, 500}, {1900, 500}},
        {"clamped, then pulled from there", {.lines = {flatLine(1080)}}, {500, 1100}, {500, 1080}, {500, 1080}},
        {"a ground line below the foot pulls it down", {.lines = {flatLine(900)}}, {500, 400}, {500, 400}, {500, 900}},
        {"a ground line above the foot does nothing", {.lines = {flatLine(900)}}, {500, 950}, {500, 950}, {500, 950}},
        {"a line must span the foot's centre", {.lines = {flatLine(900, 0, 400)}}, {500, 400}, {500, 400}, {500, 400}},
        {"below a Disable2Bottom area by 10, then onto the first line in list order",
         {.areas = {area({0, 500, 1920, 100}, {kDown})}, .lines = {flatLine(600), flatLine(800), flatLine(700)}},
         {500, 550}, {500, 550}, {500, 800}},
        {"an area later in the pass sees the pushed footprint; an earlier one pushes in the next pass",
         {.areas = {area({0, 605, 1920, 95}, {kDown}), area({0, 500, 1920, 100}, {kDown})}},
         {500, 550}, {500, 550}, {500, 710}},
        {"each area pushes at most once, so two that push against each other end",
         {.areas = {area({100, 0, 200, 1000}, {kLeft}), area({0, 0, 150, 1000}, {kRight})}},
         {200, 500}, {200, 500}, {180, 500}},
        {"bottom and left at once", {.areas = {area({400, 500, 200, 100}, {kDown, kLeft})}}, {500, 550}, {500, 550},
         {370, 610}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto floor = showCodeFloor(r.recipe);
        auto t = drop(r.dropAt.x, r.dropAt.y);
        EXPECT_EQ(t->parent(), floor->groundLayer().get());
        // This must come before the clock moves, because the glide then overwrites the place the
        // clamp gave.
        EXPECT_EQ(at(*t), r.atOnce);
        hs.advance(3000);
        EXPECT_EQ(at(*t), r.landed);
    }
}

TEST_F(BaseFloorTest, ADropIsConvertedFromWhereTheObjectIsIntoTheFloor) {
    auto floor = showCodeFloor({.lines = {flatLine(900)}});
    floor->setX(-300);  // scrolled
    auto t = enginekit::toy(40, 50);
    // The toy's parent is outside the floor, so its coordinates need converting: 600 - (-300) =
    // 900. The test calls handleDrop itself because drop() would put the toy on the floor first.
    world->dragLayer()->addChild(t);
    t->setPosition(600, 500);  // on the stage: x 600, so x 900 of the floor
    app::vo::TouchedPointItem item;
    item.view = t;
    floor->handleDrop(item);
    EXPECT_EQ(at(*t), (Point{900, 500}));
    hs.advance(3000);
    EXPECT_EQ(at(*t), (Point{900, 900}));
}

// The order is read before the clock moves, while the dropped toy is still at y 300. Sorting by
// that foot would put it behind "far" at 850; its landing foot of 900 puts it between 850 and
// 1000. Children are listed from back to front.
TEST_F(BaseFloorTest, ObjectsLaidOnTheGroundAreSortedByTheirLandingFoot) {
    auto floor = showCodeFloor({.lines = {flatLine(900)}});
    auto near = enginekit::toy(), far = enginekit::toy();
    near->setName("near");
    far->setName("far");
    place(near, 300, 1000);
    place(far, 600, 850);
    auto dropped = drop(500, 300);  // will land at 900, between them
    dropped->setName("dropped");
    std::string order;
    for (const auto& c : floor->objects()->children()) order += c->name() + " ";
    EXPECT_EQ(order, "far dropped near ");
    // The same layout with sorting off. A sorted floor would put b, which lands at 900, at index
    // 0, behind a at 1000.
    auto unsorted = showCodeFloor({.lines = {flatLine(900)}, .sort = false});
    auto a = enginekit::toy();
    place(a, 300, 1000);
    auto b = drop(500, 300);
    EXPECT_EQ(unsorted->objects()->getChildIndex(b.get()), 1) << "on top, as added";
}

TEST_F(BaseFloorTest, TheFrontMostHandlerThatTakesTheObjectGetsIt) {
    showCodeFloor({.lines = {flatLine(900)}});
    auto back = library::create<ZoneHandler>("test.ZoneHandler");
    auto front = library::create<ZoneHandler>("test.ZoneHandler");
    // Equal zones and equal positions leave only the child order to decide: back is placed first,
    // so it lies under front.
    back->zone = front->zone = {400, 300, 200, 200};
    place(back, 0, 0);
    place(front, 0, 0);
    auto first = drop(500, 400);
    EXPECT_EQ(front->taken, (std::vector<std::shared_ptr<platform::DisplayObject>>{first}));
    EXPECT_EQ(first->parent(), front->slot().get());
    // drop() makes toys of type 0 unless told otherwise, so a list holding only TYPE_HAT refuses
    // them.
    front->accepts() = {Constant::TYPE_HAT};
    auto second = drop(500, 400);
    EXPECT_EQ(back->taken.size(), 1u) << "the front one refuses; the next one down takes it";
    back->accepts() = {Constant::TYPE_HAT};
    auto third = drop(500, 400);
    EXPECT_EQ(third->parent(), world->floor()->groundLayer().get()) << "none takes it: the ground";
    hs.advance(3000);
    EXPECT_EQ(third->y(), 900);
}

TEST_F(BaseFloorTest, ABalloonFloatsToTheTopUnlessAHandlerThatTakesBalloonsIsUnderIt) {
    // The area over the whole floor and the line at 900 would both send an ordinary toy down, so a
    // balloon that went through the ground placement could not end at the top.
    showCodeFloor({.areas = {area({0, 0, 1920, 1080}, {kDown})}, .lines = {flatLine(900)}});
    auto table = library::create<ZoneHandler>("test.ZoneHandler");
    table->zone = {400, 300, 200, 200};
    place(table, 0, 0);
    auto balloon = drop(500, 400, 40, 100, Constant::TYPE_BUBBLE);
    EXPECT_TRUE(table->taken.empty()) << "a balloon is not given to the table";
    EXPECT_EQ(balloon->parent(), world->floor()->groundLayer().get());
    hs.advance(3000);
    // The origin is at the balloon's bottom, so y is the gap of 10 plus its height of 100.
    EXPECT_EQ(balloon->y(), 110) << "its top 10 below the floor's top; no area, line or clamp";
    EXPECT_EQ(balloon->x(), 500);
    // The second balloon has the same size, type and drop point as the first, so this flag alone
    // makes the difference.
    table->balloons = true;
    auto taken = drop(500, 400, 40, 100, Constant::TYPE_BUBBLE);
    EXPECT_EQ(table->taken.size(), 1u);
}

struct MoveSpy : platform::Trackable {
    std::vector<std::shared_ptr<platform::DisplayObject>> views;
    void on(app::core::BroadcastVo& vo) { views.push_back(vo.view); }
};

TEST_F(BaseFloorTest, DraggingOverTheFloorAnnouncesObjectsButNotCharactersOrCarts) {
    auto floor = showFloor();
    MoveSpy spy;
    Constant::moveListener().addListener(app::ui::base::BaseFloor::MOVE_CHECK, &MoveSpy::on, &spy);
    // The second hat comes after the two silent types, which shows that each entry is judged by
    // its own object and that a silent one does not stop later announcements.
    for (int type : {Constant::TYPE_HAT, Constant::TYPE_PERSON, Constant::TYPE_CART, Constant::TYPE_HAT}) {
        app::vo::TouchedPointItem item;
        item.view = enginekit::toy(10, 10, type);
        floor->handleEnter(item);
    }
    EXPECT_EQ(spy.views.size(), 2u);
    // The channel comes from a static function while the spy is local to this test, so the
    // registration is ended here, with the same arguments that made it.
    Constant::moveListener().removeListener(app::ui::base::BaseFloor::MOVE_CHECK, &MoveSpy::on, &spy);
}

// Both toys cover the point. The inner one stands at (100, 200) of the shelf, which is (200, 300)
// of the floor, exactly where the other stands. A 100 x 100 toy there spans x 150 to 250 and y 200
// to 300, with its centre at (200, 250). The shelf is added first, so what it holds lies further
// back.
TEST_F(BaseFloorTest, WrappingUnderAPointTakesTheBackMostObjectDepthFirst) {
    auto floor = showFloor();
    auto shelf = platform::make<platform::Sprite>();  // a plain container holding a toy
    // The drawn block makes the shelf itself cover the point too, so the test also shows that a
    // plain container is searched but not wrapped.
    shelf->graphics().beginFill(0);
    shelf->graphics().drawRect(0, 0, 400, 400);
    place(shelf, 100, 100);
    auto inside = enginekit::toy(100, 100);
    inside->setPosition(100, 200);
    shelf->addChild(inside);
    auto over = enginekit::toy(100, 100);
    place(over, 200, 300);
    floor->handlePacker({200, 250}, 3);
    ASSERT_EQ(inside->parent(), nullptr) << "the back-most one, found inside the shelf";
    // The new box was dropped where the toy's footprint had its centre: the floor took it.
    std::shared_ptr<app::ui::common::GiftBox> box;
    for (const auto& c : floor->objects()->children()) {
        if (auto b = std::dynamic_pointer_cast<app::ui::common::GiftBox>(c)) box = b;
    }
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gift, inside);
    EXPECT_EQ(box->currentFrame(), 3);
    EXPECT_EQ(at(*box), (Point{200, 250}));
    EXPECT_EQ(world->dropsByCode(), 1);
    EXPECT_EQ(over->parent(), floor->objects().get());
    floor->handlePacker({1800, 50}, 1);  // nothing there
    // The shelf, the other toy and the one box make three: wrapping at an empty point adds no box.
    EXPECT_EQ(floor->objects()->numChildren(), 3);
}

// The record holds the lasting value and the clip follows it only while it is on the stage and
// visible. So -700 waits in the record until the floor is added, -800 passes straight through, and
// -900 stays in the record alone.
TEST_F(BaseFloorTest, AFloorRecordKeepsItsPlaceAndGivesItToTheClipOnTheStage) {
    auto floor = library::create<app::ui::base::BaseFloor>("test.Floor");
    floor->setPosition(0, 0);
    app::ui::base::FloorVo vo(floor);
    vo.setX(-700);
    vo.setY(15);
    EXPECT_EQ(floor->x(), 0) << "off the scene: nothing moves";
    world->floorLayer()->addChild(floor);
    EXPECT_EQ(at(*floor), (Point{-700, 15})) << "it takes the record's place when added";
    vo.setX(-800);
    EXPECT_EQ(floor->x(), -800);
    floor->setVisible(false);
    vo.setX(-900);
    EXPECT_EQ(floor->x(), -800) << "a hidden clip stays";
    EXPECT_EQ(vo.x(), -900);
}

}  // namespace
