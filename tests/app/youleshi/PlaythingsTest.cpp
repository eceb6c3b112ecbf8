// The trampoline, the spring horses and the pose figures: landing lines, heights without
// drift, records kept while the drawer has a character put away, replaced on a second drop;
// horses rocking, swapping riders, taps; figures' edges, one at a time, body-only refusals.
#include <algorithm>

#include "app/ui/base/PutAway.h"
#include "app/ui/youleshi/BengBengChuang.h"
#include "app/ui/youleshi/ModelFigures.h"
#include "app/ui/youleshi/TanHuangMa.h"
#include "app/youleshi/GameRoomKit.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"

namespace gameroom {
namespace {

using app::ui::youleshi::BengBengChuang;
using app::ui::youleshi::PoseFigure;
using app::ui::youleshi::SpringHorse;
using testsupport::HeadlessStage;

class Trampoline : public GameRoomTest {
public:
    // The list is held in a local so that both iterators come from the same container.
    long countOf(const std::string& id) const {
        const auto ids = played();
        return std::count(ids.begin(), ids.end(), id);
    }
protected:
    void SetUp() override {
        GameRoomTest::SetUp();
        bed = obj<BengBengChuang>("bengBengChuang");
        ASSERT_TRUE(bed);
    }
    // A toy dropped with its foot's middle at `foot` in the trampoline's coordinates.
    std::shared_ptr<app::ui::base::InteractiveObj> dropToy(Point foot, double h = 60) {
        auto t = venues::toy(40, h);
        dropIn(t, *bed, foot);
        return t;
    }
    std::shared_ptr<BengBengChuang> bed;
};

// Checks the record made at the drop, before any frame runs. The rest line is the drop height
// clamped between the bed's far and near edges at that x, except beyond the bed's end, where the
// drop height is kept as it is.
TEST_F(Trampoline, AnObjectLandsOnTheBedsEdgeOrWhereItWasDropped) {
    const auto& e = bed->surface();
    struct Case {
        const char* what;
        double x, footY;
        double restFoot;  // where its rest line puts the foot
        // Negative is upwards, as y grows downwards: -1 sets off with a bounce, 0 starts a fall.
        double speed;
    } cases[] = {
        {"above the far edge: falls onto it from rest", 8, -150, e.getY(8).first, 0},
        {"below the near edge: lifted onto it", 8, 200, e.getY(8).second, -1},
        {"between the edges: bounces from there", 8, 60, 60, -1},
        {"centre beyond the right end (x 290 to 305)", 300, -150, -150, -1},
    };
    for (const auto& c : cases) {
        auto t = dropToy({c.x, c.footY});
        ASSERT_EQ(t->parent(), bed->inner().get()) << c.what;
        const auto* rec = bed->recordOf(*t);
        ASSERT_TRUE(rec) << c.what;
        EXPECT_NEAR(rec->ty, c.restFoot, 1e-6) << c.what;
        EXPECT_EQ(rec->speed, c.speed) << c.what;
        // The launch speed is drawn per object: its size is at least 1 and below 2.
        EXPECT_LE(rec->maxSpeed, -1) << c.what;
        EXPECT_GT(rec->maxSpeed, -2) << c.what;
        // Taken off, with a frame for the bed to notice, so that each case starts without the
        // previous toy.
        t->removeFromParent();
        hs->frames(1);
    }
}

// Asks who would take the toy without dropping it, so no record is made. Each pair of cases sits
// on either side of one limit: left between -266 and -264, right between 304 and 306, top between
// -261 and -259, and bottom at 262, which is itself refused.
TEST_F(Trampoline, TheAcceptBandAndItsEnds) {
    struct Case {
        double x, footY, h;
        bool takes;
    } cases[] = {{-264, 60, 60, true}, {-266, 60, 60, false}, {304, 60, 60, true}, {306, 60, 60, false},
                 {0, -259, 60, true},  {0, -261, 60, false},  {0, 261.9, 60, true},  {0, 262, 60, false}};
    for (const auto& c : cases) {
        auto t = venues::toy(40, c.h);
        root->addChild(t);
        // The toy hangs on the root, not on the bed, so the point is converted from the bed's
        // coordinates first.
        const Point g = bed->localToGlobal({c.x, c.footY});
        t->setPosition(g.x, g.y);
        app::vo::TouchedPointItem item;
        item.view = t;
        const auto h = bed->findHandler(item, nullptr);
        // The answer may be some other object's handler, which is reported by name. The cast
        // brings the bed to the interface type, so that the two pointers can be compared.
        if (h && h.get() != static_cast<app::ui::base::IDropHandler*>(bed.get())) ADD_FAILURE() << "taken by " << h->handlerView().name();
        const bool took = bed->findHandler(item, nullptr).get() == static_cast<app::ui::base::IDropHandler*>(bed.get());
        const Rect vr = t->getValidRect(*bed);
        EXPECT_EQ(took, c.takes) << c.x << ", " << c.footY << " rect " << vr.x << " " << vr.y << " " << vr.width << " " << vr.height;
        t->removeFromParent();
    }
}

// Follows three toys for a minute and compares their highest points early and late. An error
// carried from one landing into the next jump would build up and show as a difference between the
// two.
TEST_F(Trampoline, EachObjectJumpsOneHundredToFourHundredAboveItsLineWithoutDrift) {
    std::vector<std::shared_ptr<app::ui::base::InteractiveObj>> toys;
    for (double r : {0.0, 0.5, 0.999}) {
        // One scripted number per toy fixes its launch speed at 1 + r, here 1, 1.5 and 1.999.
        platform::rng().script({r});
        toys.push_back(dropToy({-100 + r * 200, 60}));
    }
    // the highest point over the first and over the last ten seconds of a minute
    std::vector<double> early(toys.size(), 1e9), late(toys.size(), 1e9), lowest(toys.size(), -1e9);
    // 1440 frames are a minute at 24 a second. Frames below 240 count as early and those above
    // 1200 as late. The smallest y is the highest point, so the peaks use min and the deepest
    // overshoot uses max.
    for (int f = 0; f < 24 * 60; ++f) {
        hs->frames(1);
        for (size_t i = 0; i < toys.size(); ++i) {
            if (f < 24 * 10) early[i] = std::min(early[i], toys[i]->y());
            if (f > 24 * 50) late[i] = std::min(late[i], toys[i]->y());
            lowest[i] = std::max(lowest[i], toys[i]->y());
        }
    }
    // v * v / (2 * 0.005) for the launch speeds 1, 1.5 and 1.999; a landing is caught up
    // to one tick (at most 2 * 42 units) past the line, and the next jump starts from there
    const double expected[] = {100, 225, 399.6};
    for (size_t i = 0; i < toys.size(); ++i) {
        const auto* rec = bed->recordOf(*toys[i]);
        ASSERT_TRUE(rec);
        for (double top : {early[i], late[i]}) {
            // A jump that starts up to 84 units below the line peaks that much lower, hence the
            // wide allowance of 90 on this side.
            EXPECT_GT(rec->ty - top, expected[i] - 90) << "toy " << i;
            EXPECT_LT(rec->ty - top, expected[i] + 45) << "toy " << i;
        }
        EXPECT_NEAR(early[i], late[i], 20) << "no drift, toy " << i;
        // 2 units per ms for a 42 ms tick is 84 units, the furthest a landing may pass the line,
        // with 6 to spare.
        EXPECT_LE(lowest[i] - rec->ty, 2 * 42 + 6) << "toy " << i;
    }
}

// Walks one character through the ways it can leave the bed. Its record stays while it has no
// parent, and also while the room is off the stage, wherever the character is then. It is let go
// when the character has another parent while the room is shown.
TEST_F(Trampoline, ACharacterPutAwayKeepsItsRecordAndBouncesOnWhenItComesBack) {
    auto p = person(4);
    dropIn(p, *bed, {0, 60});
    ASSERT_TRUE(bed->recordOf(*p));
    const double ty = bed->recordOf(*p)->ty;
    // the drawer lifts it out when the room is left, and the room leaves the stage
    auto holder = platform::make<platform::Sprite>();
    // The holder marks the character's place among the bed's children, so that it can return to
    // the same depth.
    bed->inner()->addChildAt(holder, bed->inner()->getChildIndex(p.get()));
    p->removeFromParent();
    // The room is still on the stage here, so it is the missing parent alone that keeps the
    // record.
    hs->frames(3);
    EXPECT_TRUE(bed->recordOf(*p)) << "put away: kept";
    scene->removeFromParent();
    root->addChild(p);  // standing in the park's arrangement meanwhile
    hs->advance(2000);
    EXPECT_TRUE(bed->recordOf(*p)) << "elsewhere while the room is away: kept";
    p->removeFromParent();
    root->addChild(scene);
    // Inserted at the holder's index first and the holder removed afterwards; the other way round,
    // the index would be lost.
    bed->inner()->addChildAt(p, bed->inner()->getChildIndex(holder.get()));
    holder->removeFromParent();
    const double y0 = p->y();
    hs->advance(500);
    EXPECT_NE(p->y(), y0) << "it bounces on";
    // The rest line is the one from the first drop, so the time away has not shifted the bounce.
    EXPECT_EQ(bed->recordOf(*p)->ty, ty);
    // taken elsewhere while the room is shown: let go
    root->addChild(p);
    // The bed needs a frame to see that the character now belongs to the root.
    hs->frames(1);
    EXPECT_FALSE(bed->recordOf(*p));
}

// Sound depends on both the scroll position and being on the stage, so each condition is broken by
// itself while the toy goes on bouncing.
TEST_F(Trampoline, ASecondDropOfOneObjectReplacesItsRecordAndSoundsOnlyInView) {
    auto t = dropToy({0, 60});
    dropIn(t, *bed, {0, 60});
    // Records refer to their objects weakly, so each must be locked before it is compared.
    EXPECT_EQ(std::count_if(bed->records().begin(), bed->records().end(),
                            [&](const BengBengChuang::Record& r) { return r.obj.lock() == t; }),
              1);
    scrollTo(bed->x() - 960);
    // Sounds heard so far are thrown away, and the count covers just the second that follows.
    recorder->clear();
    hs->advance(1000);
    EXPECT_GE(countOf("FX_BENG_CHUANG"), 1);
    scrollTo(4000);
    recorder->clear();
    hs->advance(2000);
    EXPECT_EQ(countOf("FX_BENG_CHUANG"), 0) << "out of view: silent";
    // Scrolled back into view before the scene is taken off, so that the silence below comes from
    // leaving the stage and not from the scroll.
    scrollTo(bed->x() - 960);
    scene->removeFromParent();
    hs->advance(2000);
    EXPECT_EQ(countOf("FX_BENG_CHUANG"), 0) << "off the stage: silent";
    EXPECT_TRUE(bed->recordOf(*t)) << "and still bouncing";
}

// Both horses are needed because they seat their riders at different positions and depths.
class Horses : public GameRoomTest {
public:
    long countOf(const std::string& id) const {
        const auto ids = played();
        return std::count(ids.begin(), ids.end(), id);
    }

protected:
    void SetUp() override {
        GameRoomTest::SetUp();
        horse = obj<SpringHorse>("tanHuangMa");
        horse2 = obj<SpringHorse>("tanHuangMa2");
        ASSERT_TRUE(horse && horse2);
    }
    std::shared_ptr<SpringHorse> horse, horse2;
};

// Rocking depends on the rider's parent: the seat, or no parent at all, counts as ridden, and any
// other parent ends the ride. The horse stops at the end of its cycle and not at once.
TEST_F(Horses, ARiderRocksTheHorseOnAndASecondRiderPushesTheFirstOffNeverBackOn) {
    EXPECT_EQ(horse->currentFrame(), 1);
    EXPECT_FALSE(horse->isPlaying());
    auto a = person(2);
    dropIn(a, *horse, {45, 0});
    ASSERT_EQ(a->parent(), horse->seat().get());
    // The rider goes to the seat's fixed place, not to the drop point of 45, 0; the second horse
    // has a place of its own, 43, 51.
    EXPECT_EQ(a->x(), 67);
    EXPECT_EQ(a->y(), 31);
    // The seat is inside the horse's art and not beside it, so a rider belongs to the part that
    // holds the art.
    EXPECT_EQ(horse->seat()->parent(), horse->getChildByName("horse").get());
    EXPECT_TRUE(horse->isPlaying());
    recorder->clear();
    // Two full cycles: an unridden horse would have stopped after the first.
    hs->frames(horse->totalFrames() * 2);
    EXPECT_TRUE(horse->isPlaying()) << "ridden: cycle after cycle";
    EXPECT_GE(countOf("FX_CLICK_MU_MA"), 1);
    auto b = person(3);
    dropIn(b, *horse, {45, 0});
    EXPECT_EQ(b->parent(), horse->seat().get());
    EXPECT_NE(a->parent(), horse->seat().get()) << "the first rider is re-dropped elsewhere";
    // The pushed-off rider must come up as a new drop, and the horse that has just let it go must
    // not take it again.
    ASSERT_FALSE(redrops.empty());
    EXPECT_EQ(redrops.back(), a);
    // the put-away mend: the drawer lifts the rider out; the horse rocks on
    b->removeFromParent();
    hs->frames(horse->totalFrames() + 2);
    EXPECT_TRUE(horse->isPlaying()) << "a rider put away still rides";
    // Seated once more before being moved, so that the next step is a direct change of parent and
    // not a return from being put away.
    horse->seat()->addChild(b);
    root->addChild(b);  // the child takes it off
    // One whole cycle and two frames are enough to reach the end, wherever in its cycle the horse
    // was.
    hs->frames(horse->totalFrames() + 2);
    EXPECT_FALSE(horse->isPlaying());
    EXPECT_EQ(horse->currentFrame(), 1) << "it finishes its cycle and rests";
    auto c = person(5);
    dropIn(c, *horse2, {30, 0});
    ASSERT_EQ(c->parent(), horse2->seat().get());
    EXPECT_EQ(horse2->getChildByName("horse").get()->parent(), horse2.get());
    // The lookup by name gives a plain display object; the cast is needed to ask for a child's
    // index.
    EXPECT_EQ(std::static_pointer_cast<platform::DisplayObjectContainer>(horse2->getChildByName("horse"))->getChildIndex(
                  horse2->seat().get()),
              0)
        << "the second horse's seat lies beneath its art";
    EXPECT_EQ(c->x(), 43);
    EXPECT_EQ(c->y(), 51);
}

// A release less than 30 units from the press is a tap: 29.9 counts and 30 does not. The last case
// repeats a plain tap to show that the refused one leaves the horse able to react.
TEST_F(Horses, ATapRocksAnEmptyHorseOnceAndAFarReleaseIsNoTap) {
    scrollTo(horse->x() - 960);
    hs->frames(1);
    // Found after the scroll, since the press is made in window coordinates and the horse must be
    // in view.
    const auto at = pressPointOf(horse);
    ASSERT_TRUE(at);
    struct Case {
        double dx;
        bool tap;
    } cases[] = {{29.9, true}, {30, false}, {0, true}};
    for (const auto& c : cases) {
        recorder->clear();
        hs->press(HeadlessStage::kMouse, at->x, at->y);
        hs->release(HeadlessStage::kMouse, at->x + c.dx, at->y);
        EXPECT_EQ(horse->isPlaying(), c.tap) << c.dx;
        EXPECT_EQ(countOf("FX_TAN_MA"), c.tap ? 1 : 0) << c.dx;
        // One cycle and one frame: enough for a single rock to finish, too short for a second.
        hs->frames(horse->totalFrames() + 1);
        EXPECT_FALSE(horse->isPlaying()) << c.dx << ": once";
        EXPECT_EQ(horse->currentFrame(), 1);
    }
}

class Figures : public GameRoomTest {};

// The left and top edges belong to the rectangle, the right and bottom do not. For modelMan, x -99
// and y -158 are in, while x 123 and y 258 are out. The character's position decides, not its
// size.
TEST_F(Figures, AFigureTakesOneCharacterWhosePositionLiesInsideItsHalfOpenRectangle) {
    struct Case {
        const char* figure;
        Point at;
        bool takes;
    } cases[] = {
        {"modelMan", {-99, -158}, true},  {"modelMan", {122.9, 257.9}, true}, {"modelMan", {123, 0}, false},
        {"modelMan", {0, 258}, false},    {"modelMan", {-99.1, 0}, false},    {"modelWoman", {-133, -100}, true},
        {"modelWoman", {89, 0}, false},   {"modelWoman", {0, 246}, false},    {"modelWoman", {88.9, 245.9}, true},
    };
    for (const auto& c : cases) {
        auto fig = obj<PoseFigure>(c.figure);
        ASSERT_TRUE(fig);
        auto p = person(7);
        dropIn(p, *fig, c.at);
        EXPECT_EQ(p->parent() == fig.get(), c.takes) << c.figure << " at " << c.at.x << ", " << c.at.y;
        if (c.takes) {
            EXPECT_FALSE(p->visible());
            // The figure shows the frame with the character's number: character 7, frame 7.
            EXPECT_EQ(fig->figure()->currentFrame(), 7);
            auto second = person(2);
            dropIn(second, *fig, c.at);
            EXPECT_NE(second->parent(), fig.get()) << "one at a time";
            // a press hands the character back under the finger
            scrollTo(fig->x() - 960);
            hs->frames(1);
            pressOn(fig, false);
            ASSERT_FALSE(drags.empty());
            EXPECT_EQ(drags.back()->view, p);
            EXPECT_TRUE(p->visible());
            EXPECT_EQ(fig->figure()->currentFrame(), PoseFigure::EMPTY_FRAME);
            EXPECT_FALSE(fig->person());
            // Ends the press, so that the next case does not begin with the button held down.
            hs->release(HeadlessStage::kMouse, 0, 0);
            scrollTo(0);
        }
        // Emptied so that the next case's check for a drag can't be met by this one's.
        drags.clear();
    }
}

TEST_F(Figures, OnlyTheBodyOverTheFigureIsRefused) {
    auto fig = obj<PoseFigure>("modelMan");
    auto p = person(7);
    // its feet just right of the rectangle, its body overlapping the figure
    dropIn(p, *fig, {130, 0});
    EXPECT_TRUE(p->getBounds(fig.get()).intersects(fig->getBounds(fig.get())) || p->parent() != fig.get());
    EXPECT_NE(p->parent(), fig.get());
    EXPECT_EQ(fig->figure()->currentFrame(), PoseFigure::EMPTY_FRAME);
}

}  // namespace
}  // namespace gameroom
