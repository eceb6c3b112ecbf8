// The rubbish bin (the opening test, refused types, the lid, the shrink and the return, the
// green medal once, nothing left stranded in it) and the bench (the seat band, the seat and
// row lines, 5-unit pushes, fall-offs past its ends, chains of pushes).
#include <gtest/gtest.h>

#include "app/engine/EngineKit.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/BaseLongChair.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/RubbishBin.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::RewardsCollection;
using app::ui::base::BaseLongChair;
using app::ui::base::RubbishBin;
using app::vo::Constant;
using platform::Point;
using platform::Rect;

// Fixture for drops onto one shown floor. Objects are placed in the floor's object layer at
// coordinates given in the bin's or bench's own space, then offered to that container directly,
// with no press or drag involved. The bin or bench must therefore be placed before toyAt() is
// called for it, or the conversion would use its old position.
class BinAndBench : public enginekit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        floor = showFloor();
    }
    // A w x h toy whose footprint sits at `r`'s place in `space` (its origin at the foot).
    std::shared_ptr<enginekit::Toy> toyAt(const platform::DisplayObject& space, double cx, double bottom,
                                          double w = 40, double h = 40, int type = Constant::TYPE_APPLE) {
        auto t = enginekit::toy(w, h, type);
        // The point is given in the space of the target, but the toy is positioned in the floor's
        // object layer, so it is converted before place() gets it.
        const Point q = app::ui::base::convertPoint(space, *floor->objects(), {cx, bottom});
        return place(t, q.x, q.y);
    }
    bool drop(app::ui::base::DropContainer& h, const std::shared_ptr<platform::DisplayObject>& v) {
        app::vo::TouchedPointItem item;
        item.view = v;
        auto found = h.findHandler(item, nullptr);
        // Another handler may answer the search, for example one nested in the container. That
        // counts as not taken here, and handleDrop() isn't called, so a false result leaves the
        // object undropped.
        if (found.get() != &h) return false;
        h.handleDrop(item);
        return true;
    }
    std::shared_ptr<app::ui::base::BaseFloor> floor;
};

// The rule is an overlap, along each axis, of at least half of the smaller of the two sizes. A 40
// wide object needs 20 inside. The 262 wide one is twice the 131 of the opening, so the opening's
// half, 65.5, decides instead of 131.
TEST_F(BinAndBench, TheOpeningTakesHalfOfASmallObjectOrHalfOfTheOpening) {
    const Rect o = RubbishBin::OPENING;
    // The rectangles are in the same space as OPENING. With a left edge at o.left() - 21 and a
    // width of 40, 19 units lie inside, one short of the 20 needed.
    struct Row {
        const char* what;
        Rect r;
        bool in;
    } rows[] = {
        {"40 wide, 20 over the left edge", {o.left() - 20, o.top(), 40, 40}, true},
        {"40 wide, 19 over the left edge", {o.left() - 21, o.top(), 40, 40}, false},
        {"40 high, 20 over the bottom", {o.left() + 10, o.bottom() - 20, 40, 40}, true},
        {"40 high, 19 over the bottom", {o.left() + 10, o.bottom() - 19, 40, 40}, false},
        {"twice as wide, 65.5 of the opening", {o.left() + 65.5 - 262, o.top(), 262, 40}, true},
        {"twice as wide, 65 of the opening", {o.left() + 65 - 262, o.top(), 262, 40}, false},
        {"beside it", {o.right(), o.top(), 40, 40}, false},
    };
    for (const Row& row : rows) EXPECT_EQ(RubbishBin::fitsOpening(row.r), row.in) << row.what;
}

TEST_F(BinAndBench, TheBinRefusesCharactersClothesGiftBoxesAndEggs) {
    auto bin = library::create<RubbishBin>("shiwai.RubbishBin");
    ASSERT_TRUE(bin);
    place(bin, 800, 900);
    // The refused objects lie on exactly the spot where the apple is taken afterwards. A refusal
    // can therefore only come from the type, not from missing the opening.
    for (int type : {Constant::TYPE_PERSON, Constant::TYPE_CLOTHE, Constant::TYPE_GIFT_BOX, Constant::TYPE_EGG,
                     Constant::TYPE_DOLL, Constant::TYPE_MIE_HUO_QI, Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_CART}) {
        auto t = toyAt(*bin, 15, -170, 40, 40, type);
        EXPECT_FALSE(drop(*bin, t)) << type;
    }
    EXPECT_TRUE(drop(*bin, toyAt(*bin, 15, -170))) << "an apple goes in";
}

// The clock runs through one shared timeline: a is dropped at 0 ms and b at 400 ms, then the state
// is checked at 700, 1600, 2300 and 4300 ms. Changing one advance() shifts the later checks too.
TEST_F(BinAndBench, SwallowLidMedalAndReturnToTheBornPlace) {
    auto bin = library::create<RubbishBin>("shiwai.RubbishBin");
    place(bin, 800, 900);
    auto rewards = RewardsCollection::getInstance();
    // The bin must be what awards the medal, so the test stops here if it is already owned.
    ASSERT_FALSE(rewards->hasGot(RewardsCollection::MEDAL_GREEN));
    auto a = toyAt(*bin, 15, -150);
    // The born record has to be made after placing and before the drop, since it is the place the
    // bin sends the object back to.
    a->createBornInfo();
    const Point home{a->x(), a->y()};
    ASSERT_TRUE(drop(*bin, a));
    EXPECT_EQ(a->parent(), bin->container().get());
    EXPECT_EQ(bin->getChildIndex(bin->container().get()), 1) << "between the back and the front";
    EXPECT_TRUE(rewards->hasGot(RewardsCollection::MEDAL_GREEN));
    EXPECT_EQ(played().back(), "FX_IN_RUBBISH_BIN");
    hs.advance(400);
    EXPECT_DOUBLE_EQ(bin->cover()->y(), RubbishBin::COVER_OPEN_Y);
    // b goes in 400 ms after a, while the lid is up and a is still shrinking, so the two swallows
    // overlap and must not disturb each other.
    auto b = toyAt(*bin, 15, -150);
    b->createBornInfo();
    ASSERT_TRUE(drop(*bin, b)) << "a second object while the first shrinks";
    hs.advance(300);
    // The scale is compared exactly: the shrink has to end by restoring 1, not by leaving a value
    // close to it.
    EXPECT_EQ(a->scaleX(), 1) << "the first has ended its shrink";
    EXPECT_NE(a->parent(), bin->container().get());
    EXPECT_EQ(a->parent(), floor->objects().get()) << "back at its born place";
    // Now 1600 ms after the first drop and 1200 ms after the second. A lid timed from the first
    // lift alone would already be on its way down.
    hs.advance(900);
    EXPECT_DOUBLE_EQ(bin->cover()->y(), RubbishBin::COVER_OPEN_Y) << "up until 1 s after the second lift";
    hs.advance(700);
    EXPECT_DOUBLE_EQ(bin->cover()->y(), RubbishBin::COVER_CLOSED_Y);
    hs.advance(2000);
    EXPECT_TRUE(a->visible());
    // The position is compared only after 4300 ms, when a return that is still moving has had time
    // to end.
    EXPECT_EQ((Point{a->x(), a->y()}), home);
    // Two objects were swallowed, so a second award would show as a second entry with the same id.
    // Each comparison adds 1 or 0.
    int awards = 0;
    for (int id : rewards->rewardGot()) awards += id == RewardsCollection::MEDAL_GREEN;
    EXPECT_EQ(awards, 1) << "the medal once";
}

// An object whose return keeps it where it is.
class StaysPut : public enginekit::Toy {
public:
    std::string className() const override { return "test.bin.StaysPut"; }
    // Counts the call and moves nothing, so the object is still inside the bin's container when
    // the return is over.
    void reborn() override { ++returns; }
    int returns = 0;
};

// Two ways for an object to remain in the bin after its shrink: it has no born record to return
// to, or its return doesn't move it. In both cases the bin has to drop it again with itself
// excluded, or it would be swallowed once more.
TEST_F(BinAndBench, AnObjectTheReturnLeavesInTheBinIsDroppedAgainOutsideIt) {
    auto bin = library::create<RubbishBin>("shiwai.RubbishBin");
    place(bin, 800, 900);
    struct Row {
        const char* what;
        std::shared_ptr<enginekit::Toy> obj;
        bool born;
    } rows[] = {
        {"no born record", enginekit::toy(40, 40, Constant::TYPE_APPLE), false},
        {"a return that stays put", library::create<StaysPut>("test.bin.StaysPut"), true},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.obj);
        // Both rows get the same block and type, so they differ only in how the return fails.
        enginekit::drawBlock(row.obj->graphics(), 40, 40);
        row.obj->type = Constant::TYPE_APPLE;
        const Point q = app::ui::base::convertPoint(*bin, *floor->objects(), {15, -150});
        place(row.obj, q.x, q.y);
        if (row.born) row.obj->createBornInfo();
        // The counter runs on across the rows, so each row compares with its own starting value.
        const int drops = world->dropsByCode();
        ASSERT_TRUE(drop(*bin, row.obj));
        hs.advance(600);
        EXPECT_NE(row.obj->parent(), bin->container().get()) << "never left stranded in the bin";
        EXPECT_EQ(row.obj->scaleX(), 1);
        EXPECT_EQ(world->dropsByCode(), drops + 1) << "dropped again, the bin excluded";
        // A longer wait shows that the second drop didn't put the object back into the bin.
        hs.advance(1500);
        EXPECT_NE(row.obj->parent(), bin->container().get());
    }
    // The cast has no run-time check, so StaysPut must remain the second row. One call means the
    // return was tried before the object was dropped again.
    EXPECT_EQ(std::static_pointer_cast<StaysPut>(rows[1].obj)->returns, 1);
}

class Bench : public BinAndBench {
protected:
    void SetUp() override {
        BinAndBench::SetUp();
        bench = library::create<BaseLongChair>("shiwai.LongChair");
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use
        // `bench` without checking it.
        ASSERT_TRUE(bench);
        place(bench, 900, 900);
    }
    // The character is 100 wide, and the expected places below build on its half width of 50.
    std::shared_ptr<enginekit::Toy> personAt(double x, double y) {
        return toyAt(*bench, x, y, 100, 200, Constant::TYPE_PERSON);
    }
    // Gives the place an object is heading for without waiting: a coordinate with an entry in
    // propsVo is read from there, and one without keeps its present value.
    static Point finalPlace(const app::ui::base::InteractiveObj& o) {
        double x = o.x(), y = o.y();
        for (const auto& p : o.propsVo) {
            if (p.name == "x") x = p.value;
            if (p.name == "y") y = p.value;
        }
        return {x, y};
    }
    std::shared_ptr<BaseLongChair> bench;
};

// The foot may lie from 87 above to 50 below the bench's origin, both ends included. Near the ends
// of the seat the character is still taken but pulled inwards: at 250 it goes to 50 left of the
// seat's right edge, so its own right edge meets that of the seat.
TEST_F(Bench, CharactersSitOnTheSeatLinePulledOntoTheSeat) {
    const Rect seat = bench->seatRect();
    struct Row {
        double x, bottom;
        bool takes;
        // Read only in rows that are taken; the 0 in the others has no meaning.
        double sitX;
    } rows[] = {
        {0, 0, true, 0},
        {0, -87, true, 0},
        {0, 50, true, 0},
        {0, -88, false, 0},
        {0, 51, false, 0},
        {-250, 0, true, seat.left() + 61},
        {250, 0, true, seat.right() - 50},
        {-261, 0, false, 0},
        {259, 0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.bottom);
        auto p = personAt(row.x, row.bottom);
        const bool took = drop(*bench, p);
        EXPECT_EQ(took, row.takes);
        if (took) {
            EXPECT_EQ(p->parent(), bench->container().get());
            const Point at = finalPlace(*p);
            EXPECT_NEAR(at.y, 4.4, 1e-9);
            EXPECT_NEAR(at.x, row.sitX, 1e-9);
            // A character left on the bench would be pushed by the next row's drop and mix the
            // rows up.
            bench->container()->removeChild(p);
        }
    }
}

TEST_F(Bench, AnObjectOnASeatedCharacterPushesIt5UnitsClearToItsSide) {
    auto p = personAt(0, 0);
    ASSERT_TRUE(drop(*bench, p));
    // The drop has started a move to the seat. It is stopped and the character set on its final
    // line, so the push starts from a known place.
    p->stopMove();
    p->setPosition(0, 4.4);
    // a tray wider than the character, its centre (-20) left of the character's (0)
    auto cup = toyAt(*bench, -20, 0, 120, 40);
    // The tray spans -80 to 40 and the character -50 to 50, so 10 units stick out on the right.
    // Its left edge must come to 45, which puts its centre at 95.
    ASSERT_TRUE(drop(*bench, cup));
    const Point cupAt = finalPlace(*cup);
    EXPECT_NEAR(cupAt.y, -43 + 20, 1e-9) << "its centre on the row line";
    // the character sticks out on the right: pushed right, 5 clear of the tray
    const Rect c = cup->getValidRect(*bench->container());
    // getValidRect() measures the tray where it is now. The distance it still has to travel is
    // added to get its right edge at the end of the move.
    const double cupRight = c.right() + (cupAt.x - cup->x());
    const Point pAt = finalPlace(*p);
    EXPECT_NEAR(pAt.x - 50, cupRight + 5, 1e-9);
}

// The limits themselves still hold: 187 + 60 = 247 stays and 188 + 60 = 248 falls, -172 - 60 =
// -232 stays and -173 - 60 = -233 falls.
TEST_F(Bench, CharactersPushedPastMinus232Or247FallOff) {
    // A 200-wide tray overlapping a seated character's side by 55 pushes it 60 away.
    struct Row {
        double start;
        bool fromLeft;
        bool falls;
    } rows[] = {{187, true, false}, {188, true, true}, {-172, false, false}, {-173, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        auto p = personAt(0, 0);
        ASSERT_TRUE(drop(*bench, p));
        p->stopMove();
        p->setPosition(row.start, 4.4);
        const Rect pr = p->getValidRect(*bench->container());
        // Puts the tray's near edge 55 inside the character. For a start of 187 the character
        // spans 137 to 237, so the tray's centre is 92 and its right edge 192. The push is the
        // overlap of 55 plus the gap of 5.
        const double trayCentre = row.fromLeft ? pr.left() + 55 - 100 : pr.right() - 55 + 100;
        const int before = world->dropsByCode();
        auto tray = toyAt(*bench, trayCentre, 0, 200, 40);
        ASSERT_TRUE(drop(*bench, tray));
        EXPECT_EQ(p->parent() != bench->container().get(), row.falls);
        EXPECT_EQ(world->dropsByCode() > before, row.falls) << "dropped again with the bench excluded";
        if (!row.falls) {
            EXPECT_NEAR(finalPlace(*p).x, row.start + (row.fromLeft ? 60 : -60), 1e-9);
        }
        // Clears the tray, and the character if it stayed, so that the next row begins with an
        // empty bench.
        bench->container()->removeChildren();
    }
}

TEST_F(Bench, AChainOfThreePushesOutwardsOnBothSides) {
    auto a = toyAt(*bench, -60, 0, 40, 40);
    auto b = toyAt(*bench, 0, 0, 40, 40);
    auto c = toyAt(*bench, 60, 0, 40, 40);
    auto d = toyAt(*bench, 120, 0, 40, 40);
    // The four are 40 wide and 60 apart, so 20 units lie between neighbours and none is pushed
    // yet. Each is set to y -23, where a 40 high object has its centre on the row line at -43.
    for (auto& t : {a, b, c, d}) {
        ASSERT_TRUE(drop(*bench, t));
        t->stopMove();
        t->setPosition(t->x(), -23);
    }
    // b is dropped again, wider: both neighbours pushed outwards, and each pushes on
    auto wide = toyAt(*bench, 0, 0, 120, 40);
    // The new object spans -60 to 60. b and c both go to 65 + 20 = 85. c then ends at 105 and
    // overlaps d, which starts at 100, so d goes to 110 + 20 = 130.
    ASSERT_TRUE(drop(*bench, wide));
    EXPECT_NEAR(finalPlace(*b).x, 85, 1e-9) << "equal centres: b goes 5 clear of the right edge";
    EXPECT_NEAR(finalPlace(*c).x, 85, 1e-9) << "c is met by the dropped one first: each object moves once";
    EXPECT_NEAR(finalPlace(*d).x, 130, 1e-9) << "d pushed on by c, 5 clear of it";
    // a is put at -85, its right edge at -65 and 5 clear of the wide object's left edge. Dropping
    // it again there must leave its place unchanged.
    a->stopMove();
    a->setPosition(-85, -23);
    EXPECT_TRUE(drop(*bench, a)) << "an object lying on the bench is taken again where it lies";
    EXPECT_NEAR(finalPlace(*a).x, -60 - 25, 1e-9) << "a sticks out on the left: pushed by the overlap and 5";
}

// The name must match the one given to library::create() in the table above, or that row has no
// object and its first assertion stops the test.
PLATFORM_REGISTER_CLASS("test.bin.StaysPut", StaysPut);

}  // namespace
