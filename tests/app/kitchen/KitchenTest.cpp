// The restaurant's kitchen on the restaurant scene built on a headless stage: what the pan,
// pot, burners, oven and toaster take; the fire's sound entry; the pan's hot air on the game
// clock; doneness; the pot; the sink; the dinosaur eggs and the dinosaur; a bread eaten at a
// mouth and the toast's last tick.
#include <algorithm>
#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/effect/ParticleSystem.h"
#include "app/events/DragEvent.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/canting/ChaoGuo.h"
#include "app/ui/canting/DinasorEggs.h"
#include "app/ui/canting/Foods.h"
#include "app/ui/canting/KaoMianBaoJi.h"
#include "app/ui/canting/LuZao.h"
#include "app/ui/canting/ShuiCao.h"
#include "app/ui/canting/TangGuo.h"
#include "app/ui/canting/WeiBoLu.h"
#include "app/venues/VenueKit.h"
#include "platform/core/Random.h"
#include "platform/library/Domain.h"
#include "support/AppReset.h"

namespace venues {
namespace {

using namespace app::ui::canting;
using app::ui::base::BaseFloor;
using app::ui::base::InteractiveObj;
namespace library = platform::library;
using Kid = testsupport::HeadlessStage;

// Builds the whole restaurant scene before each test and drives it as a player would. Helpers find
// an object by name, put it on the root at a stage point and hand it to the scene's drop routing,
// or press it through the headless stage. The tests then step the clock and read the outcome from
// the object's parent, position, doneness and frame, or from the recorded sounds. A parent changes
// at once on a drop while resting places and cooking need time, so tests check the parent first
// and advance the clock before the rest. Burner counts and sound entries live in statics and
// singletons, hence the resets around every test.
class Kitchen : public VenueTest {
protected:
    void SetUp() override {
        testsupport::resetAppSingletons();
        start();
        store = show<BaseFloor>("CanTingStore", -3600);
        // A fatal failure here makes the framework skip the test body, so the bodies can use store
        // and view without checking them again.
        ASSERT_TRUE(store);
        view = store->getChild<platform::DisplayObjectContainer>("containerView");
        ASSERT_TRUE(view);
        hs->frames(1);
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp: the scene goes first, and the singletons it used are
        // reset after it.
        VenueTest::TearDown();
        testsupport::resetAppSingletons();
    }
    // The object of that name anywhere in the restaurant's object layer (the fridge, the
    // cupboards, the counter and the shelves keep theirs inside).
    template <class T>
    std::shared_ptr<T> at(const std::string& name) const {
        // Gives null both when nothing has that name and when the object is of another type, so a
        // test asserts the result before it uses it.
        return std::dynamic_pointer_cast<T>(findIn(*view, name));
    }
    // The same, moved out into the object layer at its place on the stage and shown.
    template <class T>
    std::shared_ptr<T> loose(const std::string& name) const {
        auto obj = at<T>(name);
        if (!obj) return nullptr;
        // After this the object's x and y are in the same space as those of the other objects
        // lying directly in the layer. The flour test relies on it when it sets the flour's
        // position straight from the pot's.
        app::ui::base::moveKeepingPlace(*view, obj);
        obj->setVisible(true);
        return obj;
    }
    static std::shared_ptr<platform::DisplayObject> findIn(const platform::DisplayObjectContainer& in,
                                                           const std::string& name) {
        // The direct children are tried before any of them is entered, so within one container a
        // near match wins over a deeper one. Between sibling containers the first in child order
        // wins, and null means that the whole tree was searched.
        if (auto hit = in.getChildByName(name)) return hit;
        for (const auto& c : in.children()) {
            const auto* sub = dynamic_cast<const platform::DisplayObjectContainer*>(c.get());
            if (!sub) continue;
            if (auto hit = findIn(*sub, name)) return hit;
        }
        return nullptr;
    }
    std::shared_ptr<LuZao> burner(int n) const {
        // n is 1 or 2 in these tests and becomes part of the child's name, as in "luZao1". The
        // counter must exist, because its pointer is used without a check.
        return at<platform::DisplayObjectContainer>("luZaoTai")->getChild<LuZao>("luZao" + std::to_string(n));
    }
    // Puts `obj` with its origin at a point of `space` and drops it through the scene.
    void dropAt(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        // The stage point is worked out before the object changes parent, and it can serve as the
        // position because the object is then a child of the root.
        const Point g = space.localToGlobal(p);
        obj->removeFromParent();
        root->addChild(obj);
        obj->setPosition(g.x, g.y);
        app::vo::TouchedPointItem item;
        item.view = obj;
        // The null second argument means that no handler is excluded. Nothing is reported back
        // about who took the object, so callers compare its parent afterwards; a refused object
        // may end up anywhere else.
        store->handleDrop(item, nullptr);
    }
    void pressOn(const std::shared_ptr<platform::DisplayObject>& target, int id = Kid::kMouse) {
        const auto p = pressPointOf(target);
        // A failed assertion leaves only this helper, not the calling test, which then goes on
        // without the press having happened.
        ASSERT_TRUE(p) << "nothing of it can be pressed";
        hs->press(id, p->x, p->y);
        hs->release(id, p->x, p->y);
    }
    int fireEntries() const {
        // The list is keyed by sound id, so the result is 0 or 1 however many burners are lit.
        return static_cast<int>(app::controller::sound::ViewAndSound::getInstance().list().count(LuZao::FX_FIRE));
    }

    std::shared_ptr<BaseFloor> store;
    std::shared_ptr<platform::DisplayObjectContainer> view;
};

// --- what each handler takes --------------------------------------------------------------

TEST_F(Kitchen, BurnersTakeOnlyAFreeBurnersPanOrPot) {
    auto pan = at<ChaoGuo>("chaoGuo");
    auto pot = at<TangGuo>("tangGuo");
    auto fish = at<Fish>("fish");
    ASSERT_TRUE(pan && pot && fish);
    dropAt(fish, *burner(1), {0, 0});
    EXPECT_NE(fish->parent(), burner(1)->container().get()) << "a fish is not taken by a burner";
    dropAt(pan, *burner(1), {0, 0});
    EXPECT_EQ(pan->parent(), burner(1)->container().get());
    dropAt(pot, *burner(1), {0, 0});
    EXPECT_NE(pot->parent(), burner(1)->container().get()) << "burner 1 is occupied";
    dropAt(pot, *burner(2), {0, 0});
    EXPECT_EQ(pot->parent(), burner(2)->container().get());
    // Both vessels were let go at (0, 0) of their burner, so the 13 and -13 read below are places
    // they moved to by themselves. The parent was already right before this wait; only the
    // position needs time.
    hs->advance(1500);
    EXPECT_NEAR(pan->y(), 13, 0.01) << "the pan rests at (0, 13) on burner 1";
    EXPECT_NEAR(pot->y(), -13, 0.01) << "the pot rests at (0, -13) on burner 2";
}

// Asks each vessel whether it would take the object and never performs the drop. That lets one
// object be tried at the pan and then at the pot without having to be taken out again.
TEST_F(Kitchen, PanAndPotTakeTheirOwnFoodsOnly) {
    auto pan = at<ChaoGuo>("chaoGuo");
    auto pot = at<TangGuo>("tangGuo");
    // The two flags are the expected answers of the pan and of the pot. The pizza has false for
    // both, so a vessel that took every food would fail on it.
    struct Case {
        const char* name;
        bool pan;
        bool pot;
    } cases[] = {{"fish", true, false}, {"xia", true, false}, {"niuRou", true, false}, {"egg1", true, false},
                 {"pizza", false, false}, {"apple", false, true}, {"orange", false, true}, {"lemon", false, true}};
    for (const auto& c : cases) {
        auto obj = at<InteractiveObj>(c.name);
        ASSERT_TRUE(obj) << c.name;
        app::vo::TouchedPointItem item;
        item.view = obj;
        obj->removeFromParent();
        root->addChild(obj);
        // Both vessels are cast to the drop handler interface so that one loop can serve them.
        // Each has its own spot, (0, 0) for the pan and (0, -10) for the pot, given in the
        // vessel's own coordinates.
        for (auto [vessel, expect, spot] : {std::tuple{std::static_pointer_cast<app::ui::base::IDropHandler>(pan), c.pan, Point{0, 0}},
                                            std::tuple{std::static_pointer_cast<app::ui::base::IDropHandler>(pot), c.pot, Point{0, -10}}}) {
            const Point g = vessel->handlerView().localToGlobal(spot);
            obj->setPosition(g.x, g.y);
            EXPECT_EQ(vessel->findHandler(item, nullptr) != nullptr, expect) << c.name;
        }
        // Clears the root for the next case. The object goes into the object layer, not back to
        // the shelf or cupboard it may have come from.
        view->addChild(obj);
    }
}

// Walks through the oven's conditions one at a time: the door, the distance, the free place, the
// kind of object. Each refusal is set up so that only one condition fails, for example the fish is
// tried only after the rack has been emptied.
TEST_F(Kitchen, OvenTakesOnePizzaOrCakePanThroughTheOpenDoor) {
    auto oven = at<WeiBoLu>("weiBoLu");
    auto pizza = at<Pizza>("pizza");
    auto cake = at<CakePan>("cakePan");
    ASSERT_TRUE(oven && pizza && cake);
    dropAt(pizza, *oven->holder(), {1, 17});
    EXPECT_NE(pizza->parent(), oven->holder().get()) << "the door is shut";
    pressOn(oven->getChildByName("door"));
    ASSERT_TRUE(oven->isDoorOpen());
    // The distance limit is exclusive: 150 from the holder's origin is refused and 149 is taken.
    // Both drops use the same cake with the door open, so only that one unit differs.
    dropAt(cake, *oven->holder(), {150, 0});
    EXPECT_NE(cake->parent(), oven->holder().get()) << "150 from the rack";
    dropAt(cake, *oven->holder(), {149, 0});
    EXPECT_EQ(cake->parent(), oven->holder().get()) << "149 from the rack";
    dropAt(pizza, *oven->holder(), {1, 17});
    EXPECT_NE(pizza->parent(), oven->holder().get()) << "the rack is full";
    // Lays the cake on the floor to free the rack. Without this the fish would be refused because
    // the rack is full, and its kind would not be tested.
    dropAt(cake, *store, {3000, 900});
    dropAt(at<Fish>("fish"), *oven->holder(), {1, 17});
    EXPECT_EQ(oven->holder()->numChildren(), 0) << "a fish is refused";
    // Let go at (30, 40), yet the position is (1, 17) in the same instant: the oven sets the place
    // itself. Only the shrinking to 0.7 takes time.
    dropAt(pizza, *oven->holder(), {30, 40});
    ASSERT_EQ(pizza->parent(), oven->holder().get());
    EXPECT_EQ(pizza->x(), 1);
    EXPECT_EQ(pizza->y(), 17);
    hs->advance(150);
    EXPECT_NEAR(pizza->scaleX(), 0.7, 1e-9);
}

TEST_F(Kitchen, AClosedOvenBakesThePizzaForFiveSecondsBehindALockedDoor) {
    auto oven = at<WeiBoLu>("weiBoLu");
    auto pizza = at<Pizza>("pizza");
    const auto door = oven->getChildByName("door");
    pressOn(door);
    dropAt(pizza, *oven->holder(), {1, 17});
    recorder->clear();
    // The first press opened the door and this second one shuts it. Shutting it with a pizza on
    // the rack is what starts the baking; there is no separate switch.
    pressOn(door);
    ASSERT_TRUE(oven->isBaking());
    EXPECT_TRUE(oven->getChildByName("fireMc")->visible());
    hs->advance(2500);
    // Compared with the oven's own elapsed time and not with a flat 0.5, because the clock moves
    // in whole ticks. At times() = 2500 the expected value is 2500 / 5000 = 0.5.
    EXPECT_NEAR(pizza->doneness(), oven->times() / 5000.0, 1e-6) << "climbs evenly";
    pressOn(door);
    EXPECT_FALSE(oven->isDoorOpen()) << "locked while baking";
    // Together with the 2500 ms before, this makes 5100 ms, just past the five seconds, so the
    // baking has ended and the same door press that was ignored a moment ago works again.
    hs->advance(2600);
    EXPECT_FALSE(oven->isBaking());
    EXPECT_NEAR(pizza->doneness(), 1, 1e-9);
    EXPECT_EQ(played().back(), "FX_KAO_XIANG_TIMEOVER");
    pressOn(door);
    EXPECT_TRUE(oven->isDoorOpen());
}

TEST_F(Kitchen, TheToasterBrownsOneBreadForThreeSecondsPopsItAndRefusesASecond) {
    auto toaster = at<KaoMianBaoJi>("kaoMianBaoJi");
    auto bag = at<MianBao>("mianBao");
    ASSERT_TRUE(toaster && bag);
    // A fresh bread is created directly, so this test does not depend on the bag's way of handing
    // one out.
    auto bread = library::create<Bread>("canting.Bread");
    dropAt(bread, *toaster, {0, 0});
    ASSERT_EQ(bread->parent(), toaster->container().get());
    EXPECT_EQ(toaster->leverY(), KaoMianBaoJi::LEVER_DOWN);
    // Half of the 3000 ms, so the doneness should be near 0.5. The bounds 0.4 and 0.6 leave room
    // for the tick at which the toasting began.
    hs->advance(1500);
    EXPECT_GT(bread->doneness(), 0.4);
    EXPECT_LT(bread->doneness(), 0.6);
    // Brings the total to 3100 ms, so the last tick may overshoot 3000. The comparisons below are
    // strict because both the doneness and the lever must stop exactly at their limits.
    hs->advance(1600);
    EXPECT_EQ(played().back(), "FX_TOAST_READY");
    EXPECT_DOUBLE_EQ(bread->doneness(), 1) << "never above 1, also when the last tick passes 3000 ms";
    EXPECT_DOUBLE_EQ(toaster->leverY(), KaoMianBaoJi::LEVER_TOP) << "the lever stops at its top";
    hs->advance(500);
    EXPECT_NEAR(bread->y(), KaoMianBaoJi::POP_Y, 0.01);
    // The popped bread still lies in the container, and that alone keeps the toaster occupied. A
    // second bread is refused although nothing is toasting any more.
    auto second = library::create<Bread>("canting.Bread");
    dropAt(second, *toaster, {0, 0});
    EXPECT_NE(second->parent(), toaster->container().get()) << "a second bread after the pop";
}

// A press on the pan standing on a lit burner, or on the fish cooking in it, takes that
// object onto the finger; the burner's fire stays as it was.
TEST_F(Kitchen, APressOnThePanOrItsFishOnALitBurnerPicksItUpAndLeavesTheFire) {
    std::vector<std::shared_ptr<platform::DisplayObject>> taken;
    // Listening on the root catches the drag start of whichever object the press reached, so the
    // list shows what was really picked up: the fish, the pan or something behind them.
    root->addEventListener(app::events::DragEvent::DRAG_START, this, "taken", [&taken](platform::Event& e) {
        if (auto* d = dynamic_cast<app::events::DragEvent*>(&e); d && d->touchedPointItem) taken.push_back(d->touchedPointItem->view);
    });
    auto pan = at<ChaoGuo>("chaoGuo");
    auto fish = at<Fish>("fish");
    dropAt(pan, *burner(1), {0, 0});
    hs->advance(1500);
    dropAt(fish, *pan->container(), {0, -10});
    ASSERT_EQ(fish->parent(), pan->container().get());
    ASSERT_TRUE(burner(1)->isLit());
    const auto fishAt = pressPointOf(fish);
    ASSERT_TRUE(fishAt) << "the fish in the pan can be pressed";
    // The finger stays down while the checks run, which shows that the press alone picks the fish
    // up and that the burner does not react to it either.
    hs->press(Kid::kMouse, fishAt->x, fishAt->y);
    EXPECT_TRUE(burner(1)->isLit()) << "a press on the fish";
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], fish);
    hs->release(Kid::kMouse, fishAt->x, fishAt->y);
    hs->advance(1500);
    // With the fish gone, the next press point can belong only to the pan, and a second entry in
    // the list cannot be the fish again.
    fish->removeFromParent();
    const auto panAt = pressPointOf(pan);
    ASSERT_TRUE(panAt) << "the pan on the burner can be pressed";
    hs->press(Kid::kMouse, panAt->x, panAt->y);
    EXPECT_TRUE(burner(1)->isLit()) << "a press on the pan";
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1], pan);
    hs->release(Kid::kMouse, panAt->x, panAt->y);
}

// --- the fire's sound and the hot air -----------------------------------------------------

TEST_F(Kitchen, OneFireSoundEntryWhileAnyBurnerBurns) {
    EXPECT_TRUE(burner(1)->isLit() && burner(2)->isLit());
    EXPECT_EQ(LuZao::fireCount, 2);
    EXPECT_EQ(fireEntries(), 1) << "both lit";
    pressOn(burner(1));
    EXPECT_EQ(fireEntries(), 1);
    pressOn(burner(2));
    EXPECT_EQ(LuZao::fireCount, 0);
    EXPECT_EQ(fireEntries(), 0) << "both out";
    pressOn(burner(2));
    EXPECT_EQ(fireEntries(), 1) << "one relit";
    EXPECT_TRUE(burner(2)->isLit());
}

TEST_F(Kitchen, HotAirRisesOnlyFromAHeatedPanWithFood) {
    auto pan = at<ChaoGuo>("chaoGuo");
    auto fish = at<Fish>("fish");
    dropAt(pan, *burner(1), {0, 0});
    // The pan stands on a burner that is lit from the start, so heat is present here and food is
    // the only thing missing.
    hs->advance(600);
    EXPECT_FALSE(pan->particle()->isStarting) << "none while empty";
    dropAt(fish, *pan->container(), {0, -10});
    ASSERT_EQ(fish->parent(), pan->container().get());
    hs->advance(600);
    EXPECT_TRUE(pan->particle()->isStarting);
    EXPECT_FALSE(pan->particle()->isPaused());
    EXPECT_GT(fish->doneness(), 0.5) << "600 ms on a lit burner";
    // The child "hit" is pressed because the pan covers part of the burner, and a press on the pan
    // would pick it up and leave the fire burning.
    pressOn(burner(1)->getChildByName("hit"));  // beside the pan
    hs->advance(100);
    EXPECT_FALSE(pan->particle()->isPaused()) << "heated less than 200 ms ago";
    // Now 250 ms have passed since the fire went out. At 100 ms the pan still counted as heated;
    // past 200 ms it no longer does, and the air pauses.
    hs->advance(150);
    EXPECT_TRUE(pan->particle()->isPaused()) << "within 200 ms of the fire going out";
    pressOn(burner(1)->getChildByName("hit"));
    hs->advance(100);
    EXPECT_FALSE(pan->particle()->isPaused());
    // The burner has just been relit and stays so, which means the pause found one frame later
    // comes from the empty pan and not from the 200 ms rule.
    fish->removeFromParent();
    hs->frames(1);
    EXPECT_TRUE(pan->particle()->isPaused()) << "at once when the pan empties";
    // The emitter is paused but the puffs already in the air must go on ageing, or the list would
    // never become empty.
    hs->advance(7000);
    EXPECT_TRUE(pan->particle()->particles().empty()) << "the puffs have faded";
    dropAt(fish, *pan->container(), {0, -10});
    // Stops at the first frame that shows particles, at most three frames on, so that exactly one
    // puff is counted. More than 10 would mean that the pan had made up for the 7000 ms of pause.
    for (int i = 0; i < 3 && pan->particle()->particles().empty(); ++i) hs->frames(1);
    EXPECT_EQ(pan->particle()->particles().size(), 10u) << "a puff of 10 after a long pause";
}

// The kitchen's loops sound only while their views are on the stage and in the window: the
// fire's (on the counter's fireChecker) and the running tap's (on the sink).
TEST_F(Kitchen, TheFireAndTapLoopsAreSilentOffScreenAndSoundAgainWhenBack) {
    auto sink = at<ShuiCao>("shuiCao");
    // The tap has to run first, since its loop is in the sound list only once it has been opened;
    // the fire's entry is there from the start.
    pressOn(sink);
    const auto& list = app::controller::sound::ViewAndSound::getInstance().list();
    ASSERT_TRUE(list.count(LuZao::FX_FIRE) && list.count("FX_SHUI_LONG_TOU"));
    const double inView = store->x();
    // The rows build on one another: each starts from the state the row before left, so "back in
    // view" and "shown again" test the return of the sound. Their order matters.
    struct Case {
        const char* what;
        double x;
        bool onStage;
        bool audible;
    } cases[] = {{"in view", inView, true, true},
                 {"scrolled away", inView + 6000, true, false},
                 {"back in view", inView, true, true},
                 {"the restaurant off the stage", inView, false, false},
                 {"shown again", inView, true, true}};
    for (const auto& c : cases) {
        store->setX(c.x);
        if (!c.onStage) store->removeFromParent();
        else if (!store->parent()) root->addChild(store);
        hs->frames(1);
        // Reads the flag of an entry that must still exist, for at() throws on a missing id. Going
        // off screen therefore silences the loops without removing them from the list.
        for (const char* id : {LuZao::FX_FIRE, "FX_SHUI_LONG_TOU"}) EXPECT_EQ(list.at(id).soundOn, c.audible) << c.what << ": " << id;
    }
}

// The bread bag and the popped bread hand a bread to the finger that presses them.
TEST_F(Kitchen, APressOnTheBagOrOnThePoppedToastPutsTheBreadOnTheFinger) {
    std::vector<app::vo::TouchedPointItemPtr> taken;
    root->addEventListener(app::events::DragEvent::DRAG_START, this, "taken", [&taken](platform::Event& e) {
        if (auto* d = dynamic_cast<app::events::DragEvent*>(&e); d && d->touchedPointItem) taken.push_back(d->touchedPointItem);
    });
    auto bag = at<MianBao>("mianBao");
    auto toaster = at<KaoMianBaoJi>("kaoMianBaoJi");
    // Two presses in a row show that the bag does not run out after one bread. The recorder is
    // cleared each time so that exactly one click belongs to each press.
    for (int n = 1; n <= 2; ++n) {
        recorder->clear();
        pressOn(bag);
        ASSERT_EQ(taken.size(), static_cast<size_t>(n)) << "a new bread every press";
        EXPECT_TRUE(std::dynamic_pointer_cast<Bread>(taken.back()->view));
        EXPECT_EQ(taken.back()->view->parent(), bag.get());
        EXPECT_EQ(taken.back()->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
        EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"});
    }
    auto bread = std::dynamic_pointer_cast<Bread>(taken.back()->view);
    dropAt(bread, *toaster, {0, 0});
    ASSERT_EQ(bread->parent(), toaster->container().get());
    hs->advance(1500);
    // The container is pressed, not the bread, because the container is what the pointer hits. The
    // same kind of point is used before and after the pop, so only the toaster's state differs.
    const auto early = pressPointOf(toaster->container());  // the layer takes the bread's presses
    ASSERT_TRUE(early) << "the toasting bread's place takes presses";
    hs->press(Kid::kMouse, early->x, early->y);
    hs->release(Kid::kMouse, early->x, early->y);
    EXPECT_EQ(taken.size(), 2u) << "nothing while it toasts";
    // 3500 ms in all: the 3000 ms of toasting and time for the bread to rise.
    hs->advance(2000);
    recorder->clear();
    const auto ready = pressPointOf(toaster->container());
    ASSERT_TRUE(ready);
    hs->press(Kid::kMouse, ready->x, ready->y);
    ASSERT_EQ(taken.size(), 3u) << "the popped bread is picked up";
    EXPECT_EQ(taken.back()->view, bread);
    EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"});
    const Point stagePt{ready->x, ready->y};
    EXPECT_NEAR(taken.back()->curPoint->x, stagePt.x, 1e-6);
    // The record holds the press twice: curPoint in stage coordinates and touchedPoint in those of
    // the layer that was pressed. Mixing them up would go unnoticed only if the two spaces
    // coincided.
    const Point local = toaster->container()->globalToLocal(stagePt);
    EXPECT_NEAR(taken.back()->touchedPoint->x, local.x, 1e-6);
    EXPECT_NEAR(taken.back()->touchedPoint->y, local.y, 1e-6);
    hs->release(Kid::kMouse, ready->x, ready->y);
}

// --- doneness -----------------------------------------------------------------------------

TEST_F(Kitchen, DonenessMustPassTheEdibleLine) {
    auto fish = at<Fish>("fish");
    auto cake = at<CakePan>("cakePan");
    fish->doCooking(0.5);
    EXPECT_FALSE(fish->canEat()) << "exactly 0.5";
    fish->doCooking(0.01);
    EXPECT_TRUE(fish->canEat());
    // Adding 5 to 0.51 ends at 1, so the doneness is capped and not just added up.
    fish->doCooking(5);
    EXPECT_DOUBLE_EQ(fish->doneness(), 1);
    ASSERT_TRUE(cake->hasBatter()) << "drawn with batter";
    cake->doCooking(0.7);
    EXPECT_FALSE(cake->canEat()) << "cake 0.7";
    cake->doCooking(0.11);
    EXPECT_TRUE(cake->canEat()) << "cake 0.81";
    // Eating takes the batter and leaves the tin. Cooking the empty tin must then keep the
    // doneness at 0, or new batter would start out already baked.
    cake->doEat();
    EXPECT_FALSE(cake->hasBatter());
    EXPECT_FALSE(cake->isEated()) << "stays on the finger";
    cake->doCooking(1);
    EXPECT_DOUBLE_EQ(cake->doneness(), 0) << "an empty cake pan stays empty";
    auto flour = loose<Flour>("flour");
    flour->setPosition(cake->x(), cake->y() - 60);
    flour->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    EXPECT_TRUE(cake->hasBatter()) << "flour over the empty tin";
}

// --- the pot ------------------------------------------------------------------------------

TEST_F(Kitchen, ThePotShowsWhatCameLast) {
    auto pot = loose<TangGuo>("tangGuo");
    auto sink = at<ShuiCao>("shuiCao");
    auto flour = loose<Flour>("flour");
    auto apple = at<Apple>("apple");
    const Point appleHome{apple->x(), apple->y()};
    auto* const shelf = apple->parent();
    pot->fillWater();
    flour->setPosition(pot->x(), pot->y() - 60);
    flour->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    EXPECT_EQ(pot->content(), TangGuo::FLOUR) << "flour over water";
    pressOn(sink);
    // A point under the tap in the sink's coordinates. It goes through the stage into the object
    // layer's space, because that is where the pot lies.
    const Point under = sink->localToGlobal({25, 40});
    pot->setPosition(view->globalToLocal(under).x, view->globalToLocal(under).y);
    pot->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    EXPECT_EQ(pot->content(), TangGuo::WATER) << "then the tap";
    // The home has to be recorded before the drop, while the apple is still on its shelf;
    // afterwards its parent and position are no longer the ones to return to.
    apple->createBornInfo();
    dropAt(apple, *pot, {0, -5});
    EXPECT_EQ(pot->content(), TangGuo::APPLE);
    EXPECT_FALSE(apple->visible());
    // The apple is hidden at once when the pot takes it and comes back after a delay that is over
    // by 1100 ms.
    hs->advance(1100);
    EXPECT_TRUE(apple->visible());
    EXPECT_EQ(apple->parent(), shelf) << "back where it was born";
    EXPECT_NEAR(apple->x(), appleHome.x, 0.01);
    pot->createBornInfo();
    pot->reborn();
    EXPECT_EQ(pot->content(), TangGuo::EMPTY) << "sent home empty";
}

// --- the sink -----------------------------------------------------------------------------

TEST_F(Kitchen, TheSinkFillsOnlyTheVesselUnderItsRunningTap) {
    auto sink = at<ShuiCao>("shuiCao");
    auto bowl = at<DaWan>("daWan");
    // Puts the centre of the bowl's rectangle at (cx, 0) of the sink and reports what the bowl
    // then holds. For a rectangle from x 10 to 50 and cx 58 the centre is 30, so the shift is 28.
    const auto moveTo = [&](double cx) {
        const auto r = bowl->getValidRect(*sink);
        const Point shift{cx - (r.x + r.right()) / 2, -(r.y + r.bottom()) / 2};
        const Point g = sink->localToGlobal(shift);
        // Subtracting the mapped origin leaves only the shift expressed in stage units, without
        // the sink's own place on the stage.
        const Point o = sink->localToGlobal({0, 0});
        bowl->setPosition(bowl->x() + g.x - o.x, bowl->y() + g.y - o.y);
        // Empties the bowl so that the content returned comes from this position and not from an
        // earlier one under the tap.
        bowl->reset();
        bowl->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
        return bowl->content();
    };
    EXPECT_EQ(moveTo(0), DaWan::EMPTY) << "tap closed";
    pressOn(sink);
    // With the tap running, centres at 0 and 58 are filled while -9 and 59 are not, so the right
    // limit lies between 58 and 59. The closed tap was tried at 0, a place that fills once it
    // runs.
    for (auto [cx, frame] : {std::pair{-9.0, DaWan::EMPTY}, {59.0, DaWan::EMPTY}, {0.0, DaWan::WATER}, {58.0, DaWan::WATER}}) {
        EXPECT_EQ(moveTo(cx), frame) << "centre x " << cx;
    }
}

// Frames 1 to 20 open the tap and 20 to 50 close it, after which it rests on 1. A press in the
// middle of a turn jumps to 51 minus the current frame, so that the tap turns back from where it
// stands: 10 becomes 41 and 35 becomes 16.
TEST_F(Kitchen, TheTapStepsOneFrameATickAndTurnsBackFromTheMirroredFrame) {
    auto sink = at<ShuiCao>("shuiCao");
    const auto steps = [&](int n) {
        hs->frames(n);
    };
    ASSERT_EQ(sink->tapFrame(), 1);
    pressOn(sink);
    steps(19);
    EXPECT_EQ(sink->tapFrame(), 20) << "19 steps to open";
    steps(1);
    EXPECT_FALSE(sink->isAnimating());
    pressOn(sink);
    // Closing starts from the open frame itself, without a jump: 20 + 30 = 50. One more step
    // returns it to the resting frame 1 and ends the animation.
    steps(30);
    EXPECT_EQ(sink->tapFrame(), 50) << "30 steps to close";
    steps(1);
    EXPECT_EQ(sink->tapFrame(), 1);
    EXPECT_FALSE(sink->isAnimating());
    pressOn(sink);
    steps(9);
    ASSERT_EQ(sink->tapFrame(), 10);
    pressOn(sink);
    steps(1);
    EXPECT_EQ(sink->tapFrame(), 41) << "a press at 10";
    steps(10);  // 51 - 41 = 10 steps to frame 50, one more to rest on 1
    steps(1);
    EXPECT_EQ(sink->tapFrame(), 1);
    pressOn(sink);
    steps(19);
    pressOn(sink);
    // The press came at frame 20, the end of opening, so closing simply runs on: 20 + 15 = 35. The
    // next press then falls in the middle of the closing turn.
    steps(15);
    ASSERT_EQ(sink->tapFrame(), 35);
    pressOn(sink);
    steps(1);
    EXPECT_EQ(sink->tapFrame(), 16) << "a press at 35";
}

// --- the dinosaur corner ------------------------------------------------------------------

class DinosaurCorner : public Kitchen {
protected:
    void SetUp() override {
        Kitchen::SetUp();
        store->setX(0);
        hs->frames(1);
        nest = at<DinasorEggs>("dinasorEggs");
        ASSERT_TRUE(nest);
        // As the game scene does: a re-drop goes through the restaurant's drop routing.
        root->addEventListener(app::events::DragEvent::DRAG_DROP, this, &DinosaurCorner::onDrop);
    }
    void onDrop(platform::Event& e) {
        auto* drop = dynamic_cast<app::events::DragEvent*>(&e);
        // Passes no excluded handler, so every handler may take the re-dropped object.
        if (drop && drop->touchedPointItem) store->handleDrop(*drop->touchedPointItem, nullptr);
    }
    Point eggPoint(int n) const {
        const auto e = nest->egg(n);
        // Bounds taken against null are in stage coordinates, the ones a press needs. They are
        // read anew on every call.
        const auto b = e->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    int babies() const {
        int n = 0;
        for (int i = 0; i < view->numChildren(); ++i) {
            const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(view->getChildAt(i));
            // Adds 1 for each match, and a child that is no clip adds 0. Only direct children of
            // the object layer count, so a baby that has not yet landed there is not included.
            n += clip && clip->symbolName() == "canting.BabyDinasor";
        }
        return n;
    }
    std::shared_ptr<DinasorEggs> nest;
};

TEST_F(DinosaurCorner, ATapOpensAnEggWithinEightHundredMillisecondsAndFiftyPixels) {
    platform::rng().script({0.99});  // the baby hides in egg 6
    // releaseEgg only tells whether the finger lifts over the pressed egg; any other number means
    // the next egg in the nest. Egg 1 serves the first two rows and egg 2 the other three, because
    // the index moves on only after an egg opens. Holding for 800 ms still opens it and 801 does
    // not.
    struct Case {
        int ms;
        double dx;
        int finger;
        int releaseEgg;
        bool opens;
    } cases[] = {{801, 0, Kid::kMouse, 1, false}, {800, 0, Kid::kMouse, 1, true}, {0, 51, Kid::kMouse, 2, false},
                 {0, 0, 1, 3, false},          {0, 0, Kid::kMouse, 4, false}};
    int egg = 1;
    for (const auto& c : cases) {
        const Point p = eggPoint(egg);
        hs->press(Kid::kMouse, p.x, p.y);
        hs->advance(c.ms);
        const Point r = c.releaseEgg == egg ? Point{p.x + c.dx, p.y} : eggPoint(egg + 1);
        // Mixes two fingers so that neither completes a tap: the mouse presses the egg but lifts
        // at (5, 5), and the other finger does the same. The mouse's later release has no press
        // before it.
        if (c.finger != Kid::kMouse) {
            hs->release(Kid::kMouse, 5, 5);
            hs->press(c.finger, p.x, p.y);
            hs->release(Kid::kMouse, r.x, r.y);
            hs->release(c.finger, 5, 5);
        } else {
            hs->release(Kid::kMouse, r.x, r.y);
        }
        EXPECT_EQ(nest->egg(egg)->currentFrame() == DinasorEggs::OPEN, c.opens) << "case egg " << egg << " ms " << c.ms;
        if (c.releaseEgg != egg) {
            EXPECT_EQ(nest->egg(egg + 1)->currentFrame(), DinasorEggs::WHOLE);
        }
        // An egg that stayed whole can be used again by the next row; only an opened one has to be
        // left behind.
        if (c.opens) ++egg;
        if (c.dx > 0) {
            EXPECT_EQ(nest->egg(egg)->currentFrame(), DinasorEggs::WHOLE);
        }
    }
}

TEST_F(DinosaurCorner, SixEggsHideOneBabyAndADoubleTapFindsItOnce) {
    platform::rng().script({0.0});  // egg 1
    int reports = 0;
    app::controller::CaiDanController::getInstance().setFoundHook(
        app::controller::CaiDanController::CAI_DAN_BABY_DINOSAUR, [&] { ++reports; });
    const Point p = eggPoint(1);
    hs->tap(Kid::kMouse, p.x, p.y);
    // The second tap meets an egg that is already open. It must neither report the find nor
    // produce a baby a second time.
    hs->tap(Kid::kMouse, p.x, p.y);
    for (int n = 2; n <= 6; ++n) hs->tap(Kid::kMouse, eggPoint(n).x, eggPoint(n).y);
    hs->advance(2000);
    EXPECT_EQ(DinasorEggs::eggId, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(babies(), 1) << "dropped onto the restaurant's ground";
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(nest->egg(n)->currentFrame(), DinasorEggs::OPEN);
}

TEST_F(DinosaurCorner, TheDinosaurEatsOneCookedFoodWhileShownAndAwardsMedalTwelveOnce) {
    auto dino = store->getChild<Dinosaur>("dinosaur");
    ASSERT_TRUE(dino);
    auto fish = at<Fish>("fish");
    // The mouth is mapped through the stage into the space of the food's own parent, since each
    // food may still lie in a different container. No finger is involved: the move is sent to the
    // food directly.
    const auto holdAtMouth = [&](const std::shared_ptr<InteractiveObj>& food) {
        const Point g = dino->localToGlobal(Dinosaur::MOUTH);
        const Point l = food->parent()->globalToLocal(g);
        food->setPosition(l.x, l.y);
        food->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    };
    holdAtMouth(fish);
    EXPECT_EQ(dino->currentFrame(), Dinosaur::HUNGRY) << "raw";
    fish->doCooking(1);
    // The fish is cooked by now, so being hidden is the only reason left for the dinosaur to
    // refuse it.
    store->setVisible(false);
    holdAtMouth(fish);
    EXPECT_EQ(dino->currentFrame(), Dinosaur::HUNGRY) << "while hidden";
    store->setVisible(true);
    auto rewards = app::ui::RewardsCollection::getInstance();
    ASSERT_FALSE(rewards->hasGot(app::ui::RewardsCollection::MEDAL_DINOSAUR));
    holdAtMouth(fish);
    EXPECT_TRUE(fish->isEated());
    EXPECT_EQ(dino->currentFrame(), Dinosaur::FED);
    EXPECT_TRUE(rewards->hasGot(app::ui::RewardsCollection::MEDAL_DINOSAUR));
    auto beef = at<NiuRou>("niuRou");
    beef->doCooking(1);
    holdAtMouth(beef);
    EXPECT_FALSE(beef->isEated()) << "cooked twice: the second is ignored";
}

TEST_F(DinosaurCorner, AMedalOwnedBeforeIsNotAwardedAgain) {
    auto rewards = app::ui::RewardsCollection::getInstance();
    rewards->show(app::ui::RewardsCollection::MEDAL_DINOSAUR);
    // Lets the first award run to its end. While it was still in progress, awarding() could not
    // tell an old award from a new one.
    hs->advance(5000);
    ASSERT_TRUE(rewards->hasGot(app::ui::RewardsCollection::MEDAL_DINOSAUR));
    ASSERT_FALSE(rewards->awarding());
    const auto before = rewards->rewardGot();
    auto dino = store->getChild<Dinosaur>("dinosaur");
    auto fish = at<Fish>("fish");
    fish->doCooking(1);
    const Point l = fish->parent()->globalToLocal(dino->localToGlobal(Dinosaur::MOUTH));
    fish->setPosition(l.x, l.y);
    // Drops the sound of the award made above, so that the count of zero at the end speaks only
    // for the dinosaur's meal.
    recorder->clear();
    fish->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    EXPECT_EQ(dino->currentFrame(), Dinosaur::FED) << "it eats all the same";
    EXPECT_EQ(rewards->rewardGot(), before);
    EXPECT_FALSE(rewards->awarding());
    const auto ids = played();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), std::string(app::ui::RewardsCollection::FX_REWARD)), 0);
}

// --- a bread at a character's mouth -------------------------------------------------------

TEST_F(Kitchen, ABreadLetGoAtAMouthIsEatenAndGone) {
    auto kid = library::create<app::ui::base::SmallPerson>("SmallPerson");
    ASSERT_TRUE(kid);
    kid->setName("person2");
    root->addChild(kid);
    kid->setPosition(600, 800);
    auto bread = library::create<Bread>("canting.Bread");
    root->addChild(bread);
    const auto r = bread->getValidRect(*kid);
    const Point m = kid->mouthPoint();
    // The offset between the mouth and the centre of the bread's rectangle, both in the
    // character's space. The next line takes away the mapped origin, which leaves a plain stage
    // distance to add to the bread's position.
    const Point g = kid->localToGlobal({m.x - (r.x + r.width / 2), m.y - (r.y + r.height / 2)});
    bread->setPosition(bread->x() + g.x - kid->localToGlobal({0, 0}).x, bread->y() + g.y - kid->localToGlobal({0, 0}).y);
    app::vo::TouchedPointItem item;
    item.view = bread;
    // Goes to the character directly because it stands on the root, outside the object layer. The
    // bread must have left the root at once, with no time passing.
    kid->handleDrop(item);
    EXPECT_EQ(bread->parent(), nullptr) << "no bread left floating on the drag layer";
}

}  // namespace
}  // namespace venues
