// The restaurant's drink machine on the restaurant scene built on a headless stage: its layers
// and cups, what it takes under its spouts and onto its counter, and its pours (from a switch
// and from a cup set under a spout, alone, overlapping and on one spout twice) with the one
// looping drink sound. Drops go through the scene as a release does. The pictures of the
// machine idle, pouring and done are kept in PLAYPARK_RENDER_DIR when it is set.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/events/DragEvent.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/Cup.h"
#include "app/ui/canting/DrinkMachine.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "app/venues/VenueKit.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"
#include "support/AppReset.h"
#include "support/Must.h"

using testsupport::must;

namespace venues {
namespace {

using Sound = platform::audio::SoundEvent::Kind;
using app::ui::base::BaseFloor;
using app::ui::base::InteractiveObj;
using app::ui::canting::DrinkMachine;
using app::ui::jinianpindian::CoffeeCup;
using app::vo::TouchedPointItem;
namespace library = platform::library;
using Kid = testsupport::HeadlessStage;

// Frame numbers of a cup's content. Content and level are separate values, so a cup can hold one
// frame at another frame's level.
constexpr int kWater = CoffeeCup::WATER, kEmpty = CoffeeCup::EMPTY;
// The level is a y coordinate, so it falls as the cup fills. The tests take 63 as the way from
// empty to full: half a pour moves it 31.5 up.
constexpr double kEmptyY = CoffeeCup::EMPTY_Y, kFullY = CoffeeCup::FULL_Y;

// Fixture that keeps the scene, its container and the machine found in it by name. Drops go
// straight to the scene's handler, while presses go through the headless stage at window
// coordinates. Log lines and drag starts are collected in `lines` and `drags` for the tests to
// count.
class DrinkMachines : public VenueTest {
protected:
    void SetUp() override {
        // Cleared before the stage starts and again after it is gone, so that state in the
        // singletons does not pass from one test to the next.
        testsupport::resetAppSingletons();
        start();
        root->addEventListener(app::events::DragEvent::DRAG_START, this, &DrinkMachines::onDragStart);
        // the machine (scene x 2215) in the middle of the window
        store = show<BaseFloor>("CanTingStore", -1300);
        ASSERT_TRUE(store);
        view = store->getChild<platform::DisplayObjectContainer>("containerView");
        ASSERT_TRUE(view);
        machine = view->getChild<DrinkMachine>("drinkMachine");
        ASSERT_TRUE(machine);
        // Lets the scene settle, then forgets the sounds heard so far. Tests compare the whole
        // list of played sounds, so one left from the opening would break them.
        hs->frames(2);
        recorder->clear();
        // The sink captures this fixture and writes into `lines`, so it must not outlive it.
        platform::log::setSink([this](platform::log::Level, std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        // The sink goes first, because what follows may still log. The fixture's own references to
        // the scene are then released before the base class takes the stage down.
        platform::log::setSink(nullptr);
        machine.reset();
        view.reset();
        store.reset();
        VenueTest::TearDown();
        testsupport::resetAppSingletons();
    }

    // Searches the whole machine by name at each call, so it finds the cup in whichever layer it
    // lies. The result is null once the cup has left the machine, which is why a test that empties
    // a spout must not ask for that cup.
    std::shared_ptr<CoffeeCup> cup(int n) const {
        return std::dynamic_pointer_cast<CoffeeCup>(findIn(*machine, "ct_cup" + std::to_string(n)));
    }
    static std::shared_ptr<platform::DisplayObject> findIn(const platform::DisplayObjectContainer& in,
                                                           const std::string& name) {
        // Direct children are tried before deeper ones, so a name that occurs twice gives the
        // direct child. Below that the search goes depth first in child order.
        if (auto hit = in.getChildByName(name)) return hit;
        for (const auto& c : in.children()) {
            const auto* sub = dynamic_cast<const platform::DisplayObjectContainer*>(c.get());
            if (!sub) continue;
            if (auto hit = findIn(*sub, name)) return hit;
        }
        return nullptr;
    }
    // A fresh cup on the root with that content, full (frame 6: empty).
    std::shared_ptr<CoffeeCup> newCup(int frame = kEmpty) {
        auto c = must(library::create<CoffeeCup>("jinianpin.CoffeeCup"));
        root->addChild(c);
        // Water has its own fill call. Another drink gets its frame and then one whole share of
        // progress, so newCup(2) is a full cup of frame 2, while kEmpty leaves the cup as it was
        // created.
        if (frame == kWater) c->fillWater();
        else if (frame != kEmpty) {
            c->setContentIdx(frame);
            c->addProgress(1);
        }
        return c;
    }
    // Takes the three cups from under the spouts off the stage.
    void clearSpouts() {
        // Needed by tests that drop cups under the spouts, since an occupied spout refuses a cup.
        // A spout that is already free is passed over.
        for (int n = 1; n <= 3; ++n) {
            if (auto c = machine->cupUnder(n)) c->removeFromParent();
        }
    }
    // Puts the object's origin at `p` of the machine (on the root) without dropping it.
    void place(const std::shared_ptr<InteractiveObj>& obj, Point p) {
        // The global point is used unchanged as a position on the root, which holds as long as the
        // root itself is neither moved nor scaled.
        const Point g = machine->localToGlobal(p);
        obj->removeFromParent();
        root->addChild(obj);
        obj->setPosition(g.x, g.y);
    }
    void drop(const std::shared_ptr<InteractiveObj>& obj) {
        // No pointer is pressed here: the item carries just the object, and the scene decides from
        // where the object lies now. It must therefore be placed first.
        TouchedPointItem item;
        item.view = obj;
        store->handleDrop(item, nullptr);
    }
    void dropAt(const std::shared_ptr<InteractiveObj>& obj, Point p) {
        place(obj, p);
        drop(obj);
    }
    // Whether the scene would give the object, placed as it is, to the machine.
    bool taken(const std::shared_ptr<InteractiveObj>& obj) {
        TouchedPointItem item;
        item.view = obj;
        // Goes from the front child to the back one, and the first handler that answers decides.
        // If that is not the machine the result is false, even if the machine further back would
        // have taken the object. Nothing is moved, so a test can ask first and drop afterwards.
        const auto children = view->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* h = dynamic_cast<app::ui::base::IDropHandler*>(it->get());
            if (!h) continue;
            if (auto found = h->findHandler(item, nullptr)) return &found->handlerView() == machine.get();
        }
        return false;
    }
    void press(Point p) {
        // Press and release follow at the same point with no frame between them, so no time passes
        // for the pours.
        hs->press(Kid::kMouse, p.x, p.y);
        hs->release(Kid::kMouse, p.x, p.y);
    }
    Point pointOn(const std::shared_ptr<platform::DisplayObject>& target) {
        // The point is found by asking what can be pressed at this moment. If there is none the
        // test is marked failed and goes on with a point outside the window, instead of reading an
        // empty optional.
        const auto p = pressPointOf(target);
        EXPECT_TRUE(p) << "nothing of " << target->name() << " can be pressed";
        return p.value_or(Point{-1, -1});
    }
    void pressSwitch(int n) { press(pointOn(must(machine->switcher(n)))); }
    // Whether "FX_DRINK" sounds: its plays started and not yet stopped or ended (a looping
    // effect starts its sound again each time it ends).
    bool pouring() const {
        // Works through the recorded events as a balance. A sound that loops once and is then
        // stopped gives Play 1, Complete 0, Play 1, Stop 0, so it counts as sounding until the
        // stop.
        int live = 0;
        for (const auto& e : recorder->events()) {
            if (e.id != DrinkMachine::FX_DRINK) continue;
            if (e.kind == Sound::Play) {
                ++live;
            } else if (e.kind == Sound::Stop || e.kind == Sound::Complete) {
                --live;
            }
        }
        return live > 0;
    }
    // Read from the visibility of the switch's "ani" child, so it tells of the switch's look and
    // not of the pour records. The two can differ when one spout has two records.
    bool running(int n) const { return must(machine->switcher(n)->getChildByName("ani"))->visible(); }
    int traces(const std::string& text) const {
        int k = 0;
        // Counts log lines, not occurrences: a line that holds the text twice adds one.
        for (const auto& l : lines) k += l.find(text) != std::string::npos;
        return k;
    }
    void onDragStart(platform::Event& e) {
        // The raw pointers serve just to compare identity with a cup the test still holds; they do
        // not keep the object alive.
        if (auto* d = dynamic_cast<app::events::DragEvent*>(&e)) drags.push_back(d->touchedPointItem->view.get());
    }

    std::shared_ptr<BaseFloor> store;
    std::shared_ptr<platform::DisplayObjectContainer> view;
    std::shared_ptr<DrinkMachine> machine;
    std::vector<std::string> lines;
    std::vector<const platform::DisplayObject*> drags;
};

// --- the machine's layers -----------------------------------------------------------------

TEST_F(DrinkMachines, ItsCupsLieInFourLayersBelowItsDrawing) {
    // Child 0 is the rearmost, so the counter cups lie behind the spout cups, and spout 1's layer
    // is in front of those of spouts 2 and 3.
    const char* order[] = {"cupsContainer", "container3", "container2", "container1"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(machine->getChildAt(i)->name(), order[i]) << "from the back";
    for (int n = 1; n <= 3; ++n) {
        auto c = must(cup(n));
        EXPECT_EQ(c->parent(), machine->spoutLayer(n).get()) << "ct_cup" << n;
        EXPECT_EQ(machine->spoutLayer(n)->numChildren(), 1);
        // Spouts count from 1 but the table of their x positions from 0, hence n - 1.
        EXPECT_EQ(c->x(), DrinkMachine::SPOUT_X[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(c->y(), DrinkMachine::REST_Y);
        EXPECT_FALSE(running(n)) << "switch " << n << " idle";
    }
    for (int n = 4; n <= 8; ++n) {
        auto c = must(cup(n));
        EXPECT_EQ(c->parent(), machine->cupsContainer().get()) << "ct_cup" << n;
        EXPECT_EQ(c->y(), DrinkMachine::COUNTER_Y);
        EXPECT_GT(c->x(), DrinkMachine::COUNTER_LEFT);
        EXPECT_LT(c->x(), DrinkMachine::COUNTER_RIGHT);
        EXPECT_EQ(c->contentFrame(), kEmpty);
    }
    // The drawing lies in front of the cup layers, so these presses show that it does not block
    // the cups behind it.
    EXPECT_TRUE(pressPointOf(cup(4))) << "a counter cup shows through the drawing";
    EXPECT_TRUE(pressPointOf(cup(2))) << "and so does a cup under a spout";
}

// --- what it takes ------------------------------------------------------------------------

TEST_F(DrinkMachines, ACupIsTakenUnderTheFirstSpoutWithin50OrInsideTheCounterBand) {
    clearSpouts();
    // The spouts stand at x -80, 6 and 96. So -37 is 43 from both spout 1 and spout 2 and goes to
    // 1, while -30 is exactly 50 from spout 1 and falls to 2. In the same way 56 is exactly 50
    // from spout 2 and goes to 3. The y must also be below 8: 7.9 is taken, 8 is not.
    struct Case {
        Point at;
        int spout;  // 0: the counter, -1: refused
    } cases[] = {
        // under the spouts: strictly within 50 of a spout's x, the first of 1, 2, 3 that is
        {{-129.9, 0}, 1}, {{-130, 0}, -1}, {{-37, 0}, 1}, {{-30.1, -100}, 1}, {{-30, 0}, 2},
        {{55.9, 7.9}, 2}, {{56, 0}, 3}, {{145.9, 0}, 3}, {{146, 0}, -1}, {{96, 8}, -1}, {{96, 100}, -1},
        // the counter band: 172 < y < 196, -167 < x < 171
        {{0, 172}, -1}, {{0, 172.1}, 0}, {{0, 195.9}, 0}, {{0, 196}, -1},
        {{-167, 187}, -1}, {{-166.9, 187}, 0}, {{170.9, 187}, 0}, {{171, 187}, -1},
    };
    for (const auto& c : cases) {
        auto fresh = newCup();
        place(fresh, c.at);
        const std::string where = std::to_string(c.at.x) + ", " + std::to_string(c.at.y);
        // The query and the real drop are both checked, so that the answer of one cannot drift
        // from the effect of the other.
        EXPECT_EQ(taken(fresh), c.spout >= 0) << where;
        drop(fresh);
        if (c.spout > 0) {
            EXPECT_EQ(fresh->parent(), machine->spoutLayer(c.spout).get()) << where;
            // free the spout again for the next case
            hs->advance(1100);
            // The 1100 ms before this outlast the pour of 1000 ms, so no record is left running
            // when the next case begins.
            fresh->removeFromParent();
        } else if (c.spout == 0) {
            EXPECT_EQ(fresh->parent(), machine->cupsContainer().get()) << where;
            fresh->removeFromParent();
        } else {
            EXPECT_FALSE(machine->contains(fresh.get())) << where << ": another handler or the floor places it";
            fresh->removeFromParent();
        }
    }
}

TEST_F(DrinkMachines, AStackIsRefusedUnderASpoutAndOnTheCounterWithATrace) {
    clearSpouts();
    // One point under spout 2 and one inside the counter band; a single cup would be taken at
    // both.
    for (Point at : {Point{6, -8.75}, Point{0, 187}}) {
        auto bottom = newCup();
        bottom->addCup(newCup());
        lines.clear();
        place(bottom, at);
        EXPECT_FALSE(taken(bottom)) << at.x << ", " << at.y;
        // Counted before the drop, because the drop looks for a handler again and may log the same
        // line once more.
        EXPECT_EQ(traces("cup has child"), 1);
        drop(bottom);
        EXPECT_NE(bottom->parent(), machine->spoutLayer(2).get());
        EXPECT_NE(bottom->parent(), machine->cupsContainer().get());
        bottom->removeFromParent();
    }
    EXPECT_TRUE(machine->checkIds().empty()) << "no pour started";
}

TEST_F(DrinkMachines, AnOccupiedSpoutRefusesACupAndKeepsItsOwn) {
    auto own = must(cup(1));
    for (double x : {-80.0, -37.0}) {  // -37 also lies within 50 of spout 2, which is second
        // Spout 2 is emptied so that it could take a cup. At x -37 the cup is 43 from both spouts,
        // yet the refusal of spout 1 is final and spout 2 is not tried.
        machine->spoutLayer(2)->removeChildren();
        auto fresh = newCup();
        place(fresh, {x, 0});
        EXPECT_FALSE(taken(fresh)) << x;
        drop(fresh);
        EXPECT_EQ(own->parent(), machine->spoutLayer(1).get()) << "no swap";
        EXPECT_EQ(machine->spoutLayer(1)->numChildren(), 1);
        EXPECT_EQ(machine->spoutLayer(2)->numChildren(), 0);
        // Refused by the machine, the cup ends up in the scene's own container.
        EXPECT_EQ(fresh->parent(), view.get());
        fresh->removeFromParent();
    }
    EXPECT_TRUE(machine->checkIds().empty());
}

TEST_F(DrinkMachines, OnlyCoffeeCupsAreTaken) {
    // With the spouts free, a refusal can come only from the kind of object and not from an
    // occupied place.
    clearSpouts();
    auto block = toy(40, 40);
    auto kitchenCup = must(library::create<app::ui::canting::Cup>("canting.Cup"));
    root->addChild(block);
    root->addChild(kitchenCup);
    for (const auto& obj : {block, std::static_pointer_cast<InteractiveObj>(kitchenCup)}) {
        for (Point at : {Point{-80, -8.75}, Point{0, 187}}) {
            place(obj, at);
            EXPECT_FALSE(taken(obj)) << at.x << ", " << at.y;
        }
    }
}

TEST_F(DrinkMachines, ACupLetGoUnderAFreeSpoutSnapsToItsRestAndPoursAtOnce) {
    machine->spoutLayer(3)->removeChildren();
    auto fresh = newCup();
    // 120 is 24 from spout 3 at 96 and far from the other two.
    dropAt(fresh, {120, -40});
    ASSERT_EQ(fresh->parent(), machine->spoutLayer(3).get());
    // Checked before a single frame has run: the record is made by the drop itself and does not
    // wait for the cup to reach its rest.
    ASSERT_EQ(machine->checkIds().size(), 1u);
    EXPECT_EQ(machine->checkIds()[0].id, 3);
    EXPECT_TRUE(running(3));
    EXPECT_EQ(played(), std::vector<std::string>{"FX_DRINK"});
    hs->advance(1100);
    EXPECT_NEAR(fresh->x(), 96, 1e-6);
    EXPECT_NEAR(fresh->y(), -8.75, 1e-6);
    // onto the counter it keeps its x and goes to y 187
    auto other = newCup();
    // Inside the counter band, but 12 above the line on which the cups stand.
    dropAt(other, {30, 175});
    ASSERT_EQ(other->parent(), machine->cupsContainer().get());
    hs->advance(1500);
    EXPECT_NEAR(other->x(), 30, 1e-6);
    EXPECT_NEAR(other->y(), 187, 1e-6);
    EXPECT_EQ(other->contentFrame(), kEmpty) << "the counter pours nothing";
}

// --- pours --------------------------------------------------------------------------------

TEST_F(DrinkMachines, ASwitchWithNoCupRunsItsLookAndSoundForOneSecondAndNothingElse) {
    machine->spoutLayer(2)->removeChildren();
    // Content and level of the seven cups still in the machine. ct_cup2 is left out because its
    // layer was just emptied and the lookup would give null.
    std::vector<std::pair<int, double>> before;
    for (int n : {1, 3, 4, 5, 6, 7, 8}) before.emplace_back(cup(n)->contentFrame(), cup(n)->level());
    pressSwitch(2);
    EXPECT_TRUE(running(2));
    EXPECT_FALSE(running(1));
    EXPECT_FALSE(running(3));
    EXPECT_TRUE(pouring());
    // The checks at 900 ms and 1100 ms enclose the end of the pour at 1000 ms, with room for the
    // length of a frame.
    hs->advance(900);
    EXPECT_TRUE(running(2));
    EXPECT_TRUE(pouring());
    hs->advance(200);
    EXPECT_FALSE(running(2));
    EXPECT_FALSE(pouring());
    EXPECT_TRUE(machine->checkIds().empty());
    EXPECT_EQ(played(), std::vector<std::string>{"FX_DRINK"});
    size_t i = 0;
    for (int n : {1, 3, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(cup(n)->contentFrame(), before[i].first) << "ct_cup" << n;
        EXPECT_EQ(cup(n)->level(), before[i].second) << "ct_cup" << n;
        ++i;
    }
}

TEST_F(DrinkMachines, AnEmptyCupIsFullAt1000msWithItsSpoutsDrink) {
    for (int n = 1; n <= 3; ++n) {
        auto c = must(cup(n));
        const double start = hs->nowMs();
        pressSwitch(n);
        hs->advance(500);
        EXPECT_EQ(c->contentFrame(), n + 1) << "spout " << n << " pours frame " << n + 1;
        // One tick of 1000/24 ms moves the level by about 2.6, so the tolerance of 3.15 allows for
        // roughly one tick more or less.
        EXPECT_NEAR(c->level(), kEmptyY - 63 * 0.5, 63 * 0.05) << "half full after half the pour";
        ASSERT_EQ(machine->checkIds().size(), 1u);
        // tick by tick to the end: still pouring below 1000 ms, full and done at 1000 or more
        while (!machine->checkIds().empty()) {
            // Milliseconds poured so far by the record. It is read before the next frame runs, so
            // the last value seen belongs to the tick before the end.
            const double poured = machine->checkIds()[0].times;
            EXPECT_LT(poured, 1000);
            EXPECT_GT(c->level(), kFullY) << "not full before 1000 ms";
            hs->frames(1);
        }
        EXPECT_EQ(c->level(), kFullY) << "full when the pour ends";
        // A pour ends on the first tick that reaches 1000 ms, so it may be late by one frame of
        // 41.7 ms, which 42 covers.
        EXPECT_NEAR(hs->nowMs() - start, 1000, 42) << "after one second";
        for (int m = 1; m <= 3; ++m) {
            if (m != n) {
                EXPECT_NE(cup(m)->contentFrame(), n + 1) << "only its own spout's cup";
            }
        }
    }
}

TEST_F(DrinkMachines, AnyOtherContentUnderSpout3StartsFromEmptyTheSameDrinkTopsUp) {
    machine->spoutLayer(3)->removeChildren();
    // Frame 4 is what spout 3 pours, so this cup is topped up. Frame 2 belongs to spout 1 and
    // counts as other content here.
    constexpr int kMelon = 4, kCoffee = 2;
    struct Case {
        const char* what;
        int frame;
        bool drained;
        double startLevel;  // before the pour
        double afterTick;   // the level after the first tick is nearer this
    } cases[] = {
        {"water", kWater, false, kFullY, kEmptyY},
        {"a drained coffee", kCoffee, true, kFullY, kEmptyY},
        {"an empty cup", kEmpty, false, kEmptyY, kEmptyY},
        {"half a melon juice", kMelon, false, 38.5, 38.5},
    };
    for (const auto& c : cases) {
        // The melon cup starts empty, because newCup would fill it to the top and leave nothing to
        // add.
        auto fresh = newCup(c.frame == kMelon ? kEmpty : c.frame);
        if (c.frame == kMelon) {
            fresh->setContentIdx(kMelon);
            fresh->addProgress(0.5);
        }
        // Drinking leaves the level at the full mark, as the next check shows. A pour that went by
        // the level alone would take the drained cup for a full one.
        if (c.drained) fresh->doDrink();
        EXPECT_NEAR(fresh->level(), c.startLevel, 1e-9) << c.what;
        dropAt(fresh, {96, -8.75});
        ASSERT_EQ(fresh->parent(), machine->spoutLayer(3).get()) << c.what;
        hs->frames(1);
        EXPECT_EQ(fresh->contentFrame(), kMelon) << c.what;
        // The half melon cup goes from 38.5 to about 35.9 in one tick, within 3.15 of its start.
        // The others must be as close to the empty level, which proves that water and old coffee
        // were reset first.
        EXPECT_NEAR(fresh->level(), c.afterTick, 63 * 0.05) << c.what << " after one tick";
        // A whole pour added to a half full cup would carry the level 31.5 past the full mark, so
        // this also checks that it stops there.
        hs->advance(1100);
        EXPECT_EQ(fresh->contentFrame(), kMelon) << c.what;
        EXPECT_EQ(fresh->level(), kFullY) << c.what << " stays full";
        fresh->removeFromParent();
    }
}

TEST_F(DrinkMachines, ACupCannotBeTakenDuringItsPourTheCounterCupsAlways) {
    auto under = must(cup(1));
    auto counter = must(cup(4));
    // The three points are looked up before the pour, while the cup and the switch can still be
    // pressed.
    const Point onUnder = pointOn(under);
    const Point onCounter = pointOn(counter);
    const Point onSwitch = pointOn(must(machine->switcher(1)));
    press(onSwitch);
    ASSERT_EQ(machine->checkIds().size(), 1u);
    // The second press must not add a record. A cup dropped under a running spout does add one, as
    // a later test shows.
    press(onSwitch);
    EXPECT_EQ(machine->checkIds().size(), 1u) << "a running switch takes no press";
    press(onUnder);
    EXPECT_TRUE(drags.empty()) << "the cup under the pouring spout stays";
    press(onCounter);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], counter.get());
    hs->advance(1100);
    drags.clear();
    press(onUnder);
    ASSERT_EQ(drags.size(), 1u) << "free again after the pour";
    EXPECT_EQ(drags[0], under.get());
}

TEST_F(DrinkMachines, ThreeSpoutsPlayOneDrinkSoundThatStopsAfterTheLast) {
    // one after another, so that the pours (2.8 s) outlast the sound itself (2 s)
    lines.clear();
    // The pours run from 0 to 1000, 900 to 1900 and 1800 to 2800 ms. Each next one starts before
    // the last has ended, so there is no gap in which the sound could stop.
    pressSwitch(1);
    hs->advance(900);
    pressSwitch(2);
    hs->advance(900);
    pressSwitch(3);
    EXPECT_EQ(machine->checkIds().size(), 2u) << "spout 1 has ended";
    EXPECT_FALSE(running(1));
    EXPECT_TRUE(running(2));
    EXPECT_TRUE(running(3));
    hs->advance(700);  // 2500 ms: spout 2 has ended too, past the sound's own end
    ASSERT_EQ(machine->checkIds().size(), 1u);
    EXPECT_TRUE(pouring()) << "the sound loops on";
    hs->advance(400);  // 2900: the last has ended
    EXPECT_TRUE(machine->checkIds().empty());
    EXPECT_FALSE(pouring());
    // The log line marks a request for the sound. Counting Play events would not do, since the
    // loop starts the sound again each time it ends.
    EXPECT_EQ(traces("show fx,FX_DRINK"), 1) << "one sound asked for all along";
    EXPECT_EQ(recorder->ofKind(Sound::Stop).size(), 1u) << "stopped once, at the end";
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(cup(n)->level(), kFullY);
    // a later pour starts the sound again
    pressSwitch(2);
    EXPECT_EQ(traces("show fx,FX_DRINK"), 2);
    EXPECT_TRUE(pouring());
}

TEST_F(DrinkMachines, ACupSetUnderARunningSpoutStartsASecondRecordThatRunsOn) {
    machine->spoutLayer(1)->removeChildren();
    pressSwitch(1);
    hs->advance(500);
    auto fresh = newCup();
    place(fresh, {-80, -8.75});
    // Looked up before the drop. The cup is placed exactly at its rest, so snapping does not move
    // it and the point still hits it later.
    const Point onCup = pointOn(fresh);
    drop(fresh);
    ASSERT_EQ(fresh->parent(), machine->spoutLayer(1).get()) << "a cup may go under the spout";
    ASSERT_EQ(machine->checkIds().size(), 2u);
    // The new record stands behind the one from the switch, and both carry spout 1's id.
    EXPECT_EQ(machine->checkIds()[1].id, 1);
    hs->frames(1);
    // The level after the first tick is the base; the next tick alone is measured. Two records
    // give 2 x 2.6, about 5.25.
    const double first = fresh->level();
    hs->frames(1);
    EXPECT_NEAR(first - fresh->level(), 2 * 63 * (1000.0 / 24) / 1000, 1) << "two shares a tick";
    hs->advance(500);  // the first record has ended
    ASSERT_EQ(machine->checkIds().size(), 1u);
    EXPECT_FALSE(running(1)) << "the switch is free again";
    // From 500 to 1000 ms the cup got two shares a tick, which makes up a whole pour, so it is
    // full although its own record runs until 1500 ms.
    EXPECT_EQ(fresh->level(), kFullY);
    press(onCup);
    ASSERT_EQ(drags.size(), 1u) << "and so is the cup, though the second record runs";
    EXPECT_TRUE(pouring());
    hs->advance(600);
    EXPECT_TRUE(machine->checkIds().empty());
    EXPECT_FALSE(pouring());
}

// --- pictures -----------------------------------------------------------------------------

TEST_F(DrinkMachines, PicturesOfTheMachineIdlePouringAndDone) {
    const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
    // Without the variable the pictures go to the test's temporary directory, so the drawing is
    // run either way. Just the success of the screenshot is checked, not what it shows.
    const std::string at = dir ? dir : ::testing::TempDir();
    auto shoot = [&](const std::string& name) {
        std::string error;
        EXPECT_TRUE(hs->screenshot(at + "/" + name + ".png", &error)) << error;
    };
    shoot("drink-machine-idle");
    // spout 1 from its switch, a drained cup under spout 3, the counter's last cup filled with water
    pressSwitch(1);
    auto drained = newCup(2);
    drained->doDrink();
    // Spout 3 must be free first, or the drop would be refused and the picture would show no pour
    // there.
    machine->spoutLayer(3)->removeChildren();
    dropAt(drained, {96, -8.75});
    must(cup(8))->fillWater();
    hs->advance(400);
    shoot("drink-machine-pouring");
    // Now 1600 ms after both pours began, so both have ended.
    hs->advance(1200);
    shoot("drink-machine-done");
}

}  // namespace
}  // namespace venues
