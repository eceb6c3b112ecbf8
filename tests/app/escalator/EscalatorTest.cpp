// Escalators: riding a path at ESCALATOR_SPEED with each segment ending on its end point,
// riders taken away and riding together, which stairs a character steps on, the announced
// record, arriving and stepping off, objects on the escalator's ground, missing stairs, and
// the two-floor mall carrying a character from one floor to the other.
#include "app/ui/base/BaseEscalator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/characters/CharacterKit.h"
#include "app/ui/RewardsCollection.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"
#include "support/app/EscalatorMall.h"

namespace {

namespace library = platform::library;
using app::ui::base::AutoEscalator;
using app::ui::base::BaseEscalator;
using app::ui::base::RiderVo;
using platform::Point;
using testsupport::EscalatorMall;

// Keeps a copy of each rider record it hears. The pointer form of any_cast gives null for data of
// another type, so such a broadcast is passed over instead of throwing.
struct Announcements : platform::Trackable {
    std::vector<RiderVo> riders;
    std::vector<double> at;
    void onEscalator(app::core::BroadcastVo& vo) {
        if (const auto* r = std::any_cast<RiderVo>(&vo.data)) riders.push_back(*r);
    }
};

class EscalatorTest : public charkit::CharacterTest {
protected:
    // This static method hides the one in CharacterTest, so the base version has to be called by
    // hand, and first.
    static void SetUpTestSuite() {
        CharacterTest::SetUpTestSuite();
        EscalatorMall::prepare();
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // The listener holds the address of `heard`, a member of the fixture, so TearDown has to
        // take it off again before the fixture is destroyed.
        app::vo::GameData::escalatorPersonListener().addListener(AutoEscalator::ESCALATOR, &Announcements::onEscalator,
                                                                 &heard);
    }
    void TearDown() override {
        app::vo::GameData::escalatorPersonListener().removeListener(AutoEscalator::ESCALATOR,
                                                                    &Announcements::onEscalator, &heard);
        // The mall is let go before the base fixture clears what it set up.
        mall.reset();
        CharacterTest::TearDown();
    }
    // Lone stairs on the stage at (500, 500).
    std::shared_ptr<AutoEscalator> stairs(std::vector<app::vo::LineVo> lines) {
        auto s = library::create<AutoEscalator>("engine.EscalatorStairs");
        // The stairs' own (0, 0) is stage (500, 500), so a character made at (500, 500) stands on
        // a path that begins at (0, 0).
        s->setPosition(500, 500);
        s->lines = std::move(lines);
        hs.stage().addChild(s);
        return s;
    }
    // Calls doTick directly instead of going through the ticker, so the stairs advance by exactly
    // dt and nothing else on the stage moves.
    static void tick(AutoEscalator& s, uint32_t dt) {
        app::core::TickVo vo;
        vo.dt = dt;
        s.doTick(vo);
    }
    std::shared_ptr<EscalatorMall> showMall() {
        mall = EscalatorMall::make();
        hs.stage().addChild(mall);
        return mall;
    }
    // Goes by way of the stage: the object's position is read in its parent's space, made global,
    // then brought into `space`. The object must have a parent.
    static Point posIn(const platform::DisplayObject& obj, const platform::DisplayObject& space) {
        return space.globalToLocal(obj.parent()->localToGlobal({obj.x(), obj.y()}));
    }

    Announcements heard;
    std::shared_ptr<EscalatorMall> mall;
};

// The path is 200 units long, so 400 ms means half a unit per ms, or 5 units in each 10 ms tick.
// The few ticks allowed above 400 cover the extra segment that leads from where the character
// stands to the path.
TEST_F(EscalatorTest, APathOf100And50And50TakesAbout400MsWithEachSegmentEndingOnItsEndPoint) {
    auto s = stairs(app::vo::LineVo::parseLines({{0, 0}, {100, 0}, {100, 50}, {150, 50}}));
    auto p = person("person3", 500, 500);  // on the first point of the path, in the stairs' space
    s->handle(p);
    ASSERT_EQ(p->parent(), s->container.get());
    EXPECT_TRUE(s->ticking());
    int ms = 0;
    std::vector<Point> corners;
    // A shrinking list of segments shows that one has just ended. Four points give three segments
    // and the lead-in makes four; the lead-in has length 0 here, which is why the first corner is
    // (0, 0). The last segment empties `items` instead, so its end is checked after the loop.
    size_t left = s->items.front().lines.size();
    // The limit of 2000 ms turns a ride that never ends into a failure instead of a hang.
    while (!s->items.empty() && ms < 2000) {
        tick(*s, 10);
        ms += 10;
        if (!s->items.empty() && s->items.front().lines.size() != left) {
            left = s->items.front().lines.size();
            corners.push_back({p->x(), p->y()});
        }
    }
    EXPECT_GE(ms, 400);
    EXPECT_LE(ms, 450);
    EXPECT_EQ(corners, (std::vector<Point>{{0, 0}, {100, 0}, {100, 50}}));
    EXPECT_EQ(Point(p->x(), p->y()), (Point{150, 50}));
    EXPECT_FALSE(s->ticking());
    ASSERT_EQ(heard.riders.size(), 1u);
    EXPECT_EQ(p->parent(), s->container.get()) << "announced, it stays at the end until someone takes it";
}

TEST_F(EscalatorTest, TheAnnouncedRecordNamesTheCharacterItsTargetFloorAndDirection) {
    // From floor 3 the target is 4 with dir 1 and 2 with dir -1.
    for (const int dir : {1, -1}) {
        heard.riders.clear();
        auto s = stairs(app::vo::LineVo::parseLines({{0, 0}, {40, 0}}));
        s->dir = dir;
        app::vo::GameData::floor = 3;
        // Stage x 480 is -20 in the stairs' space, so the lead-in is 20 units long. With the 40 of
        // the path that is 60 units, about 120 ms, far less than the 1000 ms ticked below; the
        // surplus ticks show that the record is announced only once.
        auto p = person("person3", 480, 500);
        s->handle(p);
        EXPECT_EQ(s->items.front().lines.size(), 2u) << "a segment from where it stands, then the path";
        for (int i = 0; i < 20; ++i) tick(*s, 50);
        ASSERT_EQ(heard.riders.size(), 1u);
        EXPECT_EQ(heard.riders[0].person, p);
        EXPECT_EQ(heard.riders[0].targetFloor, 3 + dir);
        EXPECT_EQ(heard.riders[0].dir, dir);
        EXPECT_FALSE(heard.riders[0].isAuto);
        s->removeFromParent();
    }
}

// The stairs have to notice by themselves that a rider has gone: nothing tells them about the new
// parent. The next tick must drop the rider without moving or announcing it, and stop the ticking
// as nobody else is riding.
TEST_F(EscalatorTest, ACharacterTakenOffInMidRideIsNoLongerMoved) {
    auto s = stairs(app::vo::LineVo::parseLines({{0, 0}, {400, 0}}));
    auto p = person("person3", 500, 500);
    s->handle(p);
    tick(*s, 100);  // the segment from where it stands, of length 0
    tick(*s, 100);
    ASSERT_GT(p->x(), 0);
    floor->objects()->addChild(p);  // the child drags it away
    const Point where{p->x(), p->y()};
    tick(*s, 100);
    EXPECT_EQ(Point(p->x(), p->y()), where);
    EXPECT_TRUE(s->items.empty());
    EXPECT_FALSE(s->ticking());
    EXPECT_TRUE(heard.riders.empty());
}

TEST_F(EscalatorTest, TwoRidersRideIndependentlyAndTheTickingStopsWhenBothAreDone) {
    auto s = stairs(app::vo::LineVo::parseLines({{0, 0}, {300, 0}}));
    auto a = person("person1", 500, 500);
    // At stage x 650 this rider stands 150 units along the path. It is first led back to the
    // start, so it covers 150 + 300 = 450 units against 300 for the other and has to finish later.
    auto b = person("person2", 650, 500);
    s->handle(a);
    tick(*s, 200);
    s->handle(b);
    EXPECT_EQ(s->items.size(), 2u);
    std::vector<size_t> counts;
    // Ends as soon as the ticking stops; the count of 30 only bounds a ride that would not end.
    for (int i = 0; i < 30 && s->ticking(); ++i) {
        tick(*s, 100);
        counts.push_back(s->items.size());
    }
    EXPECT_EQ(heard.riders.size(), 2u);
    EXPECT_EQ(Point(a->x(), a->y()), (Point{300, 0}));
    EXPECT_EQ(Point(b->x(), b->y()), (Point{300, 0}));
    EXPECT_NE(std::find(counts.begin(), counts.end(), 1u), counts.end()) << "one finished before the other";
    EXPECT_EQ(counts.back(), 0u);
    EXPECT_FALSE(s->ticking());
}

TEST_F(EscalatorTest, ADroppedCharacterStepsOnTheStairsItsPlaceChoosesWithASoundAndNoMedal) {
    showMall();
    struct Row {
        Point at;  // escalator space
        const char* stairs;
    };
    for (const Row r : {Row{{50, 0}, "up"}, Row{{-200, -300}, "up"}, Row{{800, 200}, "down"}, Row{{90, 100}, "down"}}) {
        SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y);
        // Cleared for each row, so the sound list holds what this one drop played.
        recorder->clear();
        auto p = person("person3", 0, 0);
        mall->drop(p, 0, {EscalatorMall::ESCALATOR_X + r.at.x, EscalatorMall::GROUND_Y + r.at.y});
        const auto e = mall->escalator(0);
        const auto& chosen = std::string(r.stairs) == "up" ? e->upStairs() : e->downStairs();
        EXPECT_EQ(p->parent(), chosen->container.get());
        EXPECT_EQ(played(), (std::vector<std::string>{"FX_ESLATOR"}));
        // Taken off the stairs before the next row, so no earlier rider is left on them.
        p->removeFromParent();
    }
    EXPECT_TRUE(app::ui::RewardsCollection::getInstance()->rewardGot().empty());
}

TEST_F(EscalatorTest, ACharacterDroppedWhereNoStairsStartIsLaidOnTheFloor) {
    showMall();
    auto p = person("person5", 0, 0);
    mall->drop(p, 0, {1700, 600});
    EXPECT_EQ(p->parent(), mall->floor(0)->objects().get());
}

// The point (50, 0) chooses the up stairs when both exist, as the rows of the two-stairs test
// show. With the up stairs missing it must lead to the down stairs like the other places.
TEST_F(EscalatorTest, AnEscalatorWithOnlyDownStairsSendsEveryCharacterDown) {
    auto e = library::create<BaseEscalator>("mall.DownOnly");
    ASSERT_TRUE(e && e->downStairs() && !e->upStairs());
    EscalatorMall::configure(*e);
    e->setPosition(300, 900);
    floor->objects()->addChild(e);
    for (const Point at : {Point{50, 0}, Point{-100, -400}, Point{700, 300}}) {
        auto p = person("person3", 300 + at.x, 900 + at.y);
        // The item carries only the view, so the character's own position, set when it was made,
        // is all that tells where it was dropped.
        app::vo::TouchedPointItem item;
        item.view = p;
        floor->handleDrop(item);
        EXPECT_EQ(p->parent(), e->downStairs()->container.get()) << at.x << "," << at.y;
    }
}

TEST_F(EscalatorTest, AnEscalatorWithoutStairsRefusesCharactersAndLaysAHandedOverOneOnTheFloor) {
    auto e = library::create<BaseEscalator>("mall.NoStairs");
    ASSERT_TRUE(e);
    EscalatorMall::configure(*e);
    e->setName("escalator");
    e->setPosition(300, 900);
    floor->objects()->addChild(e);
    auto p = person("person3", 320, 900);
    app::vo::TouchedPointItem item;
    item.view = p;
    floor->handleDrop(item);
    EXPECT_EQ(p->parent(), floor->objects().get()) << "refused: it lies on the ground";

    auto q = person("person7", 0, 0);
    // A character that is handed over arrives without a parent. Its position is set above the
    // ground line, so the check at 900 also shows that it fell.
    q->removeFromParent();
    q->setPosition(800, 400);
    floor->handleEscalator(q, 1);
    EXPECT_EQ(q->parent(), floor->objects().get());
    hs.advance(3000);
    EXPECT_DOUBLE_EQ(q->getValidRect(*floor->objects()).bottom(), 900) << "on the ground line";
}

TEST_F(EscalatorTest, AHandedOverCharacterArrivesOnTheStairsThatExist) {
    auto e = library::create<BaseEscalator>("mall.DownOnly");
    EscalatorMall::configure(*e);
    e->setName("escalator");
    floor->objects()->addChild(e);
    auto p = person("person7", 0, 0);
    // Direction -1 would put it on the up stairs; the missing pair must not lose the character, so
    // the other stairs take it.
    floor->handleEscalator(p, -1);  // came down: the up stairs, which are missing
    EXPECT_EQ(p->parent(), e->downStairs()->container.get());
}

TEST_F(EscalatorTest, AnArrivingCharacterRidesItsPathAndStepsOff200RightAnd100UpIntoTheFloor) {
    showMall();
    auto p = person("person7", 0, 0);
    p->removeFromParent();
    const auto e = mall->escalator(1);
    mall->floor(1)->handleEscalator(p, 1);  // came up: the down stairs
    ASSERT_EQ(p->parent(), e->downStairs()->container.get());
    // It is set on the start of the path at once, before any time has passed.
    EXPECT_EQ(Point(p->x(), p->y()), (Point{0, 0}));
    hs.advance(3000);
    ASSERT_EQ(p->parent(), mall->floor(1)->objects().get());
    // The character has left the stairs by now, so the expected place is worked out in the floor's
    // object layer: the stairs' origin, plus the path's end at (480, -360), plus the step of 200
    // right and 100 up.
    const Point end = posIn(*e->downStairs(), *mall->floor(1)->objects());  // stairs' origin
    EXPECT_NEAR(p->x(), end.x + 480 + 200, 1e-6);
    EXPECT_NEAR(p->y(), end.y - 360 - 100, 1e-6);
    EXPECT_TRUE(heard.riders.empty()) << "an arrival is not announced";
    EXPECT_TRUE(e->downStairs()->items.empty());
}

TEST_F(EscalatorTest, ObjectsDroppedOnTheEscalatorAreLaidOnItsGround) {
    showMall();
    auto box = enginekit::toy(60, 60);
    // Let go 200 units above the ground line. That line is y = 0 in the escalator's object layer,
    // which is where the bottom has to be once the fall is over.
    mall->drop(box, 0, {EscalatorMall::ESCALATOR_X + 200, EscalatorMall::GROUND_Y - 200});
    const auto e = mall->escalator(0);
    ASSERT_EQ(box->parent(), e->objects().get());
    hs.advance(2000);
    EXPECT_NEAR(box->getValidRect(*e->objects()).bottom(), 0, 1e-6);
}

TEST_F(EscalatorTest, TheMallCarriesACharacterFromTheGroundFloorUpToTheFirstFloor) {
    showMall();
    auto p = person("person3", 0, 0);
    mall->drop(p, 0, {EscalatorMall::ESCALATOR_X + 20, EscalatorMall::GROUND_Y});
    const auto e0 = mall->escalator(0);
    ASSERT_EQ(p->parent(), e0->upStairs()->container.get());
    // Time for the ride up only. The record must be out by then, and the further 3000 ms cover the
    // hand-over and the arrival ride on the upper floor.
    hs.advance(2000);
    ASSERT_EQ(mall->announced().size(), 1u);
    EXPECT_EQ(mall->announced()[0].targetFloor, 1);
    hs.advance(3000);
    EXPECT_EQ(p->parent(), mall->floor(1)->objects().get());
    // The arrival path ends 1080 units right of the escalator's origin and on the ground line; the
    // step off adds 200 to the right and 100 up.
    EXPECT_NEAR(p->x(), EscalatorMall::ESCALATOR_X + 1080 + 200, 1e-6);
    EXPECT_NEAR(p->y(), EscalatorMall::GROUND_Y - 100, 1e-6);
}

}  // namespace
