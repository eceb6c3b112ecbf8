// The trapeze swings and the bicycle: which seat a character takes, the pair's special and
// egg 5, taking a rider off a seat, the bicycle's ride and its sound (also while the drawer
// holds its rider away at a scene switch).
#include <algorithm>
#include <functional>

#include "app/controller/CaiDanController.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/maxituan/CircusKit.h"
#include "app/ui/maxituan/Bicycle.h"
#include "app/ui/maxituan/QiuQians.h"
#include "app/ui/maxituan/YuanDeng.h"
#include "app/vo/Constant.h"
#include "support/Must.h"

using testsupport::must;

namespace circus {
namespace {

using app::controller::CaiDanController;
using app::controller::sound::ViewAndSound;
using app::ui::maxituan::Bicycle;
using app::ui::maxituan::QiuQians;

// The ride tests seat characters by dropping them at measured points, then let time pass and check
// the rider, the movement and the sound. Their main subject is what ends a ride or a special and
// what doesn't: a rider moved elsewhere while the circus is shown ends the bicycle's ride, but one
// put away at a scene switch doesn't. The kit's lists `redrops`, `drags` and `rootPresses` show
// where pushed-off riders and presses went. The last test runs the same scene switch over three
// kinds of seat to check that a refilled seat still holds one character.
int count(const std::vector<std::string>& ids, const std::string& id) { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }

// Both holders are checked in the setup because the helpers below use them without a test for
// null.
class Swings : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(2050);
        swings = obj<QiuQians>("qiuQians");
        ASSERT_TRUE(swings);
        ASSERT_TRUE(swings->holder(1) && swings->holder(2));
    }
    // The swings' point of holder n at rest.
    Point holderAt(int n) const {
        // The holder is a child of the seat, so its place in the swings' coordinates is the sum of
        // the two offsets. That holds only while the seat is neither turned nor scaled.
        const auto s = swings->seat(n);
        const auto h = swings->holder(n);
        return {s->x() + h->x(), s->y() + h->y()};
    }
    // Drops `p` with its origin REACH_UP below holder n (on the seat).
    void seatOn(const std::shared_ptr<app::ui::base::InteractiveObj>& p, int n) {
        const Point h = holderAt(n);
        placeAt(p, *swings, {h.x, h.y + QiuQians::REACH_UP});
        drop(p);
    }
    // Reports are counted by their sound because isGot() only tells whether the egg is held, and
    // stays true however often the pair is completed.
    int eggReports() const { return count(played(), "FX_CAI_DAN"); }
    std::shared_ptr<QiuQians> swings;
};

// The origin must lie above y = 150 and less than 386 to either side: 149 and 385 are taken, 150
// and 386 refused. When the table runs both seats already have riders, so it also shows that a
// full pair of swings still takes a newcomer.
TEST_F(Swings, ACharacterTakesTheNearerSeatATieGoesToTheSecondAndY160IsRefused) {
    const Point a = holderAt(1), b = holderAt(2);
    auto mid = person(4);
    // Halfway in both directions gives equal distances to the two holders, which leaves the choice
    // to the tie rule alone.
    placeAt(mid, *swings, {(a.x + b.x) / 2, (a.y + b.y) / 2 + QiuQians::REACH_UP});
    ASSERT_TRUE(takes(*swings, mid));
    drop(mid);
    EXPECT_EQ(swings->rider(2), mid) << "exactly halfway: the second seat";
    // No time has passed since the drop, so exact values are expected here rather than a near
    // match after a glide.
    EXPECT_DOUBLE_EQ(mid->x(), QiuQians::SEAT_X);
    EXPECT_DOUBLE_EQ(mid->y(), QiuQians::SEAT_Y) << "at once";
    EXPECT_TRUE(swings->seat(2)->isPlaying()) << "it swings";
    auto left = person(5);
    placeAt(left, *swings, {a.x + 40, a.y + QiuQians::REACH_UP});
    drop(left);
    EXPECT_EQ(swings->rider(1), left);
    struct Case {
        Point at;
        bool taken;
    } cases[] = {{{0, 149}, true}, {{0, 150}, false}, {{0, 160}, false}, {{385, 0}, true}, {{386, 0}, false}, {{-386, 0}, false}};
    for (const auto& c : cases) {
        auto p = person(7);
        placeAt(p, *swings, c.at);
        EXPECT_EQ(takes(*swings, p), c.taken) << c.at.x << ", " << c.at.y;
        p->removeFromParent();
    }
    auto t = venues::toy(40, 40);
    placeAt(t, *swings, {0, 0});
    EXPECT_FALSE(takes(*swings, t)) << "only characters";
}

// The seat is given to the newcomer and the earlier rider is dropped again. Its parent is checked
// too, because a second drop at the same place must not put it back in the holder.
TEST_F(Swings, TheNewcomerPushesTheSitterOff) {
    auto first = person(4);
    seatOn(first, 1);
    auto second = person(5);
    seatOn(second, 1);
    EXPECT_EQ(swings->rider(1), second);
    ASSERT_EQ(redrops.size(), 1u);
    EXPECT_EQ(redrops[0], first);
    EXPECT_NE(first->parent(), swings->holder(1).get());
}

// One character of the pair isn't enough; the special starts when the second is seated. It hides
// both seats and shows four clips in their place, and when it ends the riders are still seated and
// swinging. Each completion is reported, also one made during the special and one made after it.
TEST_F(Swings, ThePairInEitherOrderFliesTheSpecialAndEveryCompletionReportsEggFive) {
    auto three = person(3);
    auto two = person(2);
    seatOn(three, 1);
    EXPECT_FALSE(swings->special());
    seatOn(two, 2);
    ASSERT_TRUE(swings->special()) << "3 then 2";
    EXPECT_FALSE(swings->seat(1)->visible());
    EXPECT_FALSE(swings->seat(2)->visible());
    for (const char* n : {"ani1", "ani2", "firework1", "firework2"}) {
        auto c = swings->getChild<platform::MovieClip>(n);
        ASSERT_TRUE(c) << n;
        EXPECT_TRUE(c->visible()) << n;
    }
    EXPECT_EQ(eggReports(), 1);
    EXPECT_TRUE(CaiDanController::getInstance().isGot(CaiDanController::CAI_DAN_CAT_AND_DOG));
    // The bursts are over after 1500 ms while the special goes on, so they have to be hidden apart
    // from the other two clips.
    hs->advance(1500);
    EXPECT_FALSE(must(swings->getChild<platform::MovieClip>("firework1"))->visible()) << "the bursts played once";
    EXPECT_FALSE(must(swings->getChild<platform::MovieClip>("firework2"))->visible());
    // the pair completed again during the special starts its ten seconds over
    hs->advance(5000);
    // Moving the character to the root takes it off its seat, so that seating it again completes
    // the pair anew.
    root->addChild(three);
    seatOn(three, 1);
    EXPECT_EQ(eggReports(), 2);
    // About 6500 ms of the special have passed by now, so a value under 100 proves that its timer
    // went back to the start.
    EXPECT_LT(swings->times(), 100u);
    // After the second completion 9000 ms are still within the ten seconds. Without the restart
    // the special would have run for about 15500 ms and be over. The next 1200 ms bring the count
    // to 10200 and end it.
    hs->advance(9000);
    EXPECT_TRUE(swings->special());
    hs->advance(1200);
    EXPECT_FALSE(swings->special());
    EXPECT_TRUE(swings->seat(1)->visible());
    EXPECT_FALSE(must(swings->getChild<platform::MovieClip>("ani1"))->visible());
    EXPECT_EQ(swings->rider(1), three);
    EXPECT_EQ(swings->rider(2), two);
    EXPECT_TRUE(swings->seat(1)->isPlaying()) << "swinging again";
    // 3 taken off after the special and seated again: the special again, egg 5 again
    pressOn(swings->seat(1));
    ASSERT_FALSE(drags.empty());
    // The press only hands the rider out in a recorded drag. The test puts it on the root itself
    // before dropping it again.
    root->addChild(three);
    seatOn(three, 1);
    EXPECT_TRUE(swings->special());
    EXPECT_EQ(eggReports(), 3);
}

// Only a press that takes a rider is swallowed. On an empty seat the root's count must rise by
// one, so that the press can still serve what lies behind the swings.
TEST_F(Swings, APressOnASeatTakesItsRiderAndOnAnEmptySeatGoesThrough) {
    auto p = person(6);
    seatOn(p, 2);
    const int before = rootPresses;
    pressOn(swings->seat(1));
    EXPECT_EQ(rootPresses, before + 1) << "an empty seat lets the press through";
    EXPECT_TRUE(drags.empty());
    pressOn(swings->seat(2));
    EXPECT_EQ(rootPresses, before + 1) << "swallowed";
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]->view, p);
    EXPECT_EQ(drags[0]->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    // Both points are optional, so they are checked before they are read.
    ASSERT_TRUE(drags[0]->curPoint && drags[0]->touchedPoint);
    // The touched point must be the window point expressed in the holder's coordinates, so the
    // rider can hang on the finger where it was gripped.
    const Point inHolder = swings->holder(2)->globalToLocal(*drags[0]->curPoint);
    EXPECT_NEAR(drags[0]->touchedPoint->x, inHolder.x, 1e-6);
    // A seat without its rider goes back to frame 1 and stops, which is the resting position that
    // holderAt() relies on.
    EXPECT_EQ(swings->seat(2)->currentFrame(), 1) << "back at rest";
    EXPECT_FALSE(swings->seat(2)->isPlaying());
}

// The bicycle is scrolled into view and its holder checked once, as the tests compare parents with
// it directly.
class Bike : public CircusTest {
protected:
    void SetUp() override {
        CircusTest::SetUp();
        centreOn(3990);
        bike = obj<Bicycle>("bicycle");
        ASSERT_TRUE(bike);
        ASSERT_TRUE(bike->holder());
    }
    // The foot is placed at (-50, -40), inside the accepted area. A failed assertion in here
    // leaves only this helper and not the test that called it, so later failures in the same test
    // may stem from it.
    void ride(const std::shared_ptr<app::ui::base::InteractiveObj>& p) {
        footAt(p, *bike, -50, -40);
        ASSERT_TRUE(takes(*bike, p));
        drop(p);
    }
    std::shared_ptr<Bicycle> bike;
};

// The rider is in its seat right after the drop, while the movement is checked two ticks later.
// The table shows how narrow the saddle is: a foot at -32 is taken and one at -31 isn't, and at
// the right height x = -120 and x = 40 are both too far. The bicycle already has a rider then and
// still accepts another.
TEST_F(Bike, TheRiderSitsAtOnceAndTheBicycleItsWheelsAndItsSoundGo) {
    EXPECT_FALSE(bike->isPlaying());
    auto p = person(9);
    ride(p);
    EXPECT_EQ(bike->rider(), p);
    EXPECT_EQ(p->parent(), bike->holder().get());
    EXPECT_DOUBLE_EQ(p->x(), Bicycle::SEAT_X);
    EXPECT_DOUBLE_EQ(p->y(), Bicycle::SEAT_Y);
    hs->frames(2);
    EXPECT_TRUE(bike->isPlaying());
    EXPECT_TRUE(must(bike->getChild<platform::MovieClip>("c1"))->isPlaying());
    EXPECT_TRUE(must(bike->getChild<platform::MovieClip>("c2"))->isPlaying());
    EXPECT_EQ(count(played(), Bicycle::FX_RIDE), 1);
    struct Case {
        double cx, bottom;
        bool taken;
    } cases[] = {{-50, -32, true}, {-50, -31, false}, {-120, -40, false}, {40, -40, false}};
    for (const auto& c : cases) {
        auto q = person(10);
        footAt(q, *bike, c.cx, c.bottom);
        EXPECT_EQ(takes(*bike, q), c.taken) << c.cx << ", " << c.bottom;
        q->removeFromParent();
    }
}

// The change of riders must not pass through an end of the ride. The sound has been played twice
// and is still listed as running, so it was started over and not left stopped by the first rider's
// departure.
TEST_F(Bike, ASecondRiderReplacesTheFirstAndRestartsTheLoopWithoutStopping) {
    auto first = person(9);
    ride(first);
    hs->frames(5);
    auto second = person(10);
    ride(second);
    EXPECT_EQ(bike->rider(), second);
    ASSERT_EQ(redrops.size(), 1u);
    EXPECT_EQ(redrops[0], first);
    hs->frames(2);
    EXPECT_TRUE(bike->riding());
    EXPECT_EQ(count(played(), Bicycle::FX_RIDE), 2) << "the loop started again from its beginning";
    EXPECT_TRUE(ViewAndSound::getInstance().list().count(Bicycle::FX_RIDE));
}

TEST_F(Bike, TheRideEndsWhenTheRiderIsDraggedOff) {
    auto p = person(9);
    ride(p);
    hs->frames(3);
    // The bicycle gets no call about this. It has to notice within a tick that its rider has
    // another parent, then stop itself, the wheels and the sound.
    root->addChild(p);  // on a finger elsewhere
    hs->frames(1);
    EXPECT_FALSE(bike->riding());
    EXPECT_FALSE(bike->isPlaying());
    EXPECT_FALSE(must(bike->getChild<platform::MovieClip>("c1"))->isPlaying());
    EXPECT_FALSE(ViewAndSound::getInstance().list().count(Bicycle::FX_RIDE));
}

TEST_F(Bike, ARiderTheDrawerPutAwayKeepsRidingAndIsHeardAgainOnTheWayBack) {
    auto p = person(9);
    ride(p);
    hs->frames(3);
    // leaving the circus: the scene leaves the display tree and the drawer lifts the rider out
    scene->removeFromParent();
    // The rider now has no parent at all, unlike one dragged away, and the scene is off the
    // display tree. Neither may end the ride.
    p->removeFromParent();
    hs->advance(2000);
    EXPECT_TRUE(bike->riding()) << "the ride goes on while the circus is hidden";
    // The record is emptied so that a count of one below can only come from the sound starting
    // again after the return.
    recorder->clear();
    root->addChild(scene);
    // The rider goes straight back into the holder without a drop, so the ride has to continue
    // without being started by a new seating.
    bike->holder()->addChild(p);
    hs->frames(3);
    EXPECT_TRUE(bike->riding());
    EXPECT_EQ(bike->rider(), p);
    EXPECT_EQ(count(played(), Bicycle::FX_RIDE), 1) << "the ride's sound is back";
}

// Here the rider has another parent while the circus is away, which would end the ride if the
// circus were shown. The bicycle must therefore judge a foreign parent only while its scene is on
// display, as the last step confirms by moving the rider again and expecting the end.
TEST_F(Bike, ARiderInTheParksArrangementWhileTheCircusIsAwayRidesOnWhenItComesBack) {
    auto p = person(9);
    ride(p);
    hs->frames(3);
    leaveCircus({p});
    hs->advance(2000);
    EXPECT_TRUE(bike->riding()) << "standing in the park's drawer meanwhile";
    recorder->clear();
    enterCircus();
    ASSERT_EQ(p->parent(), bike->holder().get());
    hs->frames(3);
    EXPECT_TRUE(bike->riding());
    EXPECT_TRUE(bike->isPlaying());
    EXPECT_EQ(count(played(), Bicycle::FX_RIDE), 1) << "the ride's sound is back";
    root->addChild(p);  // dragged away while the circus is shown
    hs->frames(1);
    EXPECT_FALSE(bike->riding());
}

// A seat the drawer filled again at a scene switch (its character spent the time away in the
// park's arrangement): a newcomer still pushes the character off, so one seat holds one.
TEST_F(CircusTest, ASeatRefilledAtASceneSwitchStillHoldsOneCharacter) {
    auto bike = obj<Bicycle>("bicycle");
    auto swings = obj<QiuQians>("qiuQians");
    auto stool = obj<app::ui::maxituan::YuanDeng>("yuanDeng");
    ASSERT_TRUE(bike && swings && stool);
    using Sit = std::function<void(const std::shared_ptr<app::ui::base::SmallPerson>&)>;
    // Each row carries the holder to look in and a function that seats a character there, because
    // the three seats accept drops at different points. The functions refer to local variables of
    // the test and are used only inside it.
    struct Case {
        const char* seat;
        std::shared_ptr<platform::DisplayObjectContainer> holder;
        Sit sit;
    } cases[] = {
        {"the bicycle", bike->holder(), [&](const auto& p) { footAt(p, *bike, -50, -40); drop(p); }},
        {"the first swing", swings->holder(1),
         [&](const auto& p) {
             const auto s = swings->seat(1);
             const auto h = swings->holder(1);
             placeAt(p, *swings, {s->x() + h->x(), s->y() + h->y() + QiuQians::REACH_UP});
             drop(p);
         }},
        {"the lion stool", stool->container(), [&](const auto& p) { placeAt(p, *stool->container(), {0, -40}); drop(p); }},
    };
    for (const auto& c : cases) {
        auto first = person(4);
        c.sit(first);
        ASSERT_EQ(first->parent(), c.holder.get()) << c.seat;
        // This gives seats that are reached by a glide the time to settle before the circus is
        // left.
        hs->advance(1500);
        // Leaving with the character and entering again fills the seat without a drop. The seat
        // must still know its sitter afterwards, or the next arrival would be added beside it.
        leaveCircus({first});
        hs->advance(2000);
        enterCircus();
        hs->frames(2);
        ASSERT_EQ(first->parent(), c.holder.get()) << c.seat << ": back in its seat";
        // Earlier entries are cleared so that the search below finds only a push caused by the
        // second character.
        redrops.clear();
        auto second = person(6);
        c.sit(second);
        int sitting = 0;
        // Only characters are counted, by type, since a holder may have other children. Each true
        // result adds one.
        for (const auto& child : c.holder->children()) sitting += std::dynamic_pointer_cast<app::ui::base::SmallPerson>(child) != nullptr;
        EXPECT_EQ(sitting, 1) << c.seat;
        EXPECT_EQ(second->parent(), c.holder.get()) << c.seat;
        EXPECT_NE(first->parent(), c.holder.get()) << c.seat << ": the first is pushed off";
        EXPECT_TRUE(std::find(redrops.begin(), redrops.end(), first) != redrops.end()) << c.seat;
        // Both characters are taken out and two ticks passed, so the ride or swing of this row is
        // over before the next seat is tried.
        first->removeFromParent();
        second->removeFromParent();
        hs->frames(2);
    }
}

}  // namespace
}  // namespace circus
