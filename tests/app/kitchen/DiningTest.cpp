// The restaurant's dining room and storage on the restaurant scene built on a headless
// stage: the tray stack, the chairs and the dinosaur-cake egg, the counter, the dining tables'
// tops, the wall rack and the produce shelf, cups and plates, the fridge's halves and the
// cupboards. Drops go through the scene as a release does; objects' re-drops ("drag_drop")
// go back through it with their excluded handler, as the game scene does.
#include <cmath>
#include <functional>

#include "app/controller/CaiDanController.h"
#include "app/events/DragEvent.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/canting/Chair.h"
#include "app/ui/canting/CookerHat.h"
#include "app/ui/canting/Cup.h"
#include "app/ui/canting/Foods.h"
#include "app/ui/canting/Fridge.h"
#include "app/ui/canting/Furniture.h"
#include "app/ui/canting/Locker.h"
#include "app/ui/canting/Plante.h"
#include "app/ui/canting/ShuiCao.h"
#include "app/ui/canting/TuoPan.h"
#include "app/venues/VenueKit.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"
#include "support/AppReset.h"
#include "support/Must.h"

using testsupport::must;

namespace venues {
namespace {

using namespace app::ui::canting;
using app::controller::CaiDanController;
using app::ui::base::BaseFloor;
using app::ui::base::InteractiveObj;
using app::ui::base::SmallPerson;
using app::vo::TouchedPointItem;
namespace library = platform::library;
using Kid = testsupport::HeadlessStage;

// A spot of the kitchen floor that no handler reaches.
constexpr Point kFloor{5250, 1000};

// Holds one freshly built restaurant per test. Objects are put on root in stage coordinates by
// place() or placeFoot(), and then either takenBy() asks which handler would accept them or drop()
// hands them to the store. When a piece pushes something out, the resulting event comes back
// through onDragDrop(), so displaced objects find a new place within the same call chain. Resting
// positions are to be read after settle().
class Dining : public VenueTest {
protected:
    // Only forwards to open(), so that a derived fixture can choose touch input without building
    // the scene twice.
    void SetUp() override { open(false); }
    void open(bool touch) {
        // Found eggs are kept in a singleton, so they are cleared before the scene is built;
        // otherwise an egg found by an earlier test would not be found again.
        testsupport::resetAppSingletons();
        start(1920, 1080, touch);
        root->addEventListener(app::events::DragEvent::DRAG_DROP, this, &Dining::onDragDrop);
        root->addEventListener(app::events::DragEvent::DRAG_START, this, &Dining::onDragStart);
        root->addEventListener(Chair::SHOW_SMOKE, this, &Dining::onSmoke);
        store = show<BaseFloor>("CanTingStore", -3300);
        ASSERT_TRUE(store);
        // The furniture hangs in this container. Both the search by name and takenBy() start from
        // it, so an object that is only on root is invisible to them.
        view = store->getChild<platform::DisplayObjectContainer>("containerView");
        ASSERT_TRUE(view);
        hs->frames(2);
        // Sounds from building the scene are dropped here, so count() sees only what the test
        // causes.
        recorder->clear();
    }
    void TearDown() override {
        // The fixture's own references are let go before the base class tears down, so they do not
        // keep the scene alive beyond it.
        view.reset();
        store.reset();
        VenueTest::TearDown();
        testsupport::resetAppSingletons();
    }

    // Finds a named object at any depth of the view. The result is null when the name is missing,
    // and also when the first object of that name has another type, even if a later one would fit.
    template <class T>
    std::shared_ptr<T> at(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findIn(*view, name));
    }
    static std::shared_ptr<platform::DisplayObject> findIn(const platform::DisplayObjectContainer& in,
                                                           const std::string& name) {
        // Direct children are checked before any subtree, then the subtrees are searched one after
        // another in child order. With duplicate names, a deep match in an early branch therefore
        // wins over a shallower one in a later branch.
        if (auto hit = in.getChildByName(name)) return hit;
        for (const auto& c : in.children()) {
            const auto* sub = dynamic_cast<const platform::DisplayObjectContainer*>(c.get());
            if (!sub) continue;
            if (auto hit = findIn(*sub, name)) return hit;
        }
        return nullptr;
    }
    // Creates a loose object on root. It is not yet part of the view, so to act as a drop target
    // itself it first has to be dropped into the scene.
    template <class T>
    std::shared_ptr<T> make(const std::string& symbol) {
        auto obj = library::create<T>(symbol);
        if (obj) root->addChild(obj);
        return obj;
    }
    std::shared_ptr<SmallPerson> person(int skin) {
        auto p = library::create<SmallPerson>("SmallPerson");
        if (!p) return p;
        root->addChild(p);
        hs->frames(1);
        p->setSkin(skin);
        return p;
    }
    // Puts the object's origin at `p` of `space` (on the root) without dropping it.
    void place(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        // The stage point is used directly as a position on root, which is right as long as root
        // itself has no offset or scale.
        const Point g = space.localToGlobal(p);
        obj->removeFromParent();
        root->addChild(obj);
        obj->setPosition(g.x, g.y);
    }
    // Places the object so that its footprint's bottom centre is at `foot` of `space`.
    void placeFoot(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point foot) {
        // The object is first put at the origin of `space` just to measure how far its footprint
        // lies from its own origin. With a footprint from x 5 to 25 and bottom 10, the centre is
        // 15, so a foot of 100, 50 needs the position 85, 40.
        place(obj, space, {0, 0});
        const Rect r = obj->getValidRect(space);
        place(obj, space, {foot.x - (r.x + r.width / 2), foot.y - r.bottom()});
    }
    void drop(const std::shared_ptr<InteractiveObj>& obj) {
        TouchedPointItem item;
        item.view = obj;
        // A null handler means that nothing is excluded, as for a first release.
        store->handleDrop(item, nullptr);
    }
    void dropAt(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        place(obj, space, p);
        drop(obj);
    }
    void dropFoot(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point foot) {
        placeFoot(obj, space, foot);
        drop(obj);
    }
    // Whether the scene would give the object, placed as it is, to `handler`.
    bool takenBy(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& handler) {
        TouchedPointItem item;
        item.view = obj;
        const auto children = view->children();
        // Children are asked from the last, which is drawn in front, to the first, and the first
        // one that answers decides. The result is therefore false both when nobody wants the
        // object and when something in front claims it. Nothing is moved by asking.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* h = dynamic_cast<app::ui::base::IDropHandler*>(it->get());
            if (!h) continue;
            if (auto found = h->findHandler(item, nullptr)) return &found->handlerView() == &handler;
        }
        return false;
    }
    Rect rectIn(const InteractiveObj& obj, const platform::DisplayObject& space) const {
        return obj.getValidRect(space);
    }
    // The object's foot after its motion has settled.
    void settle() { hs->advance(2500); }
    int count(const std::string& id) const {
        int n = 0;
        for (const auto& p : played()) n += p == id;
        return n;
    }
    // A press and release at a point of `space`.
    void tapAt(const platform::DisplayObject& space, Point local, int id = Kid::kMouse) {
        const Point g = space.localToGlobal(local);
        // Press and release follow each other with no time in between, so the tests of time limits
        // do their own presses.
        hs->press(id, g.x, g.y);
        hs->release(id, g.x, g.y);
    }
    void tapOn(const std::shared_ptr<platform::DisplayObject>& target, int id = Kid::kMouse) {
        const auto p = pressPointOf(target);
        // An ASSERT in a helper leaves only the helper. The calling test goes on, so it should
        // check the effect of the tap itself.
        ASSERT_TRUE(p) << "nothing of " << target->name() << " can be pressed";
        hs->press(id, p->x, p->y);
        hs->release(id, p->x, p->y);
    }

    void onDragDrop(platform::Event& e) {
        auto* d = dynamic_cast<app::events::DragEvent*>(&e);
        if (!d || !d->touchedPointItem) return;
        // The handler that gave the object up is passed on as excluded, so that the object does
        // not go straight back to the piece that has just pushed it out.
        store->handleDrop(*d->touchedPointItem, d->lastHandler.get());
    }
    void onDragStart(platform::Event& e) {
        if (auto* d = dynamic_cast<app::events::DragEvent*>(&e)) drags.push_back(d->touchedPointItem);
    }
    void onSmoke(platform::Event& e) {
        if (const auto* x = dynamic_cast<app::events::ExEvent*>(&e)) {
            if (const auto* d = x->dataAs<app::events::ShowSmokeData>()) smokes.push_back(d->pt);
        }
    }

    std::shared_ptr<BaseFloor> store;
    std::shared_ptr<platform::DisplayObjectContainer> view;
    // Items of every drag started since the scene was opened; tests look at the last one.
    std::vector<app::vo::TouchedPointItemPtr> drags;
    // Points of the puffs in the order they were announced, in stage coordinates.
    std::vector<Point> smokes;
};

// --- trays ---------------------------------------------------------------------------------

TEST_F(Dining, TheFiveTraysStandInOnePile18Apart) {
    auto tray = at<TuoPan>("tp1");
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->parent(), view.get());
    // Each tray lies in the container of the one below, so the offsets are relative to that
    // neighbour: the same 0 and STACK_Y at every level, not a growing height.
    for (int n = 2; n <= 5; ++n) {
        auto above = tray->trayAbove();
        ASSERT_TRUE(above) << "tp" << n;
        EXPECT_EQ(above->name(), "tp" + std::to_string(n));
        EXPECT_EQ(above->x(), 0);
        EXPECT_EQ(above->y(), TuoPan::STACK_Y);
        tray = above;
    }
    EXPECT_FALSE(tray->trayAbove()) << "tp5 is the top";
}

TEST_F(Dining, ACupLetGoOverThePileLandsOnTheTopTrayPulledOntoItsSurface) {
    auto bottom = at<TuoPan>("tp1");
    auto top = at<TuoPan>("tp5");
    auto cup = make<Cup>("canting.Cup");
    // over the pile's right end, its foot below the top tray's surface
    placeFoot(cup, *top, {70, 30});
    // Only the bottom tray is a child of the view, so the scene asks it for the whole pile, and it
    // passes the cup on to the topmost tray.
    ASSERT_TRUE(takenBy(cup, *bottom)) << "the bottom tray decides";
    drop(cup);
    ASSERT_EQ(cup->parent(), top->container().get());
    settle();
    // Measured in the top tray's container, because the surface limits are given in that space.
    // Both the right edge and the bottom were let go beyond their limits and end exactly on them.
    const Rect r = rectIn(*cup, *top->container());
    EXPECT_NEAR(r.right(), TuoPan::SURFACE_RIGHT, 0.01);
    EXPECT_NEAR(r.bottom(), TuoPan::BOTTOM_MAX, 0.01);
}

TEST_F(Dining, ATrayIsRefusedWhileTheTopTrayCarriesSomething) {
    auto bottom = at<TuoPan>("tp1");
    auto top = at<TuoPan>("tp5");
    auto apple = at<Apple>("apple");
    dropFoot(apple, *top, {0, 0});
    ASSERT_EQ(apple->parent(), top->container().get());
    auto tray = make<TuoPan>("canting.TuoPan");
    place(tray, *top, {0, -10});
    EXPECT_FALSE(takenBy(tray, *bottom));
    // Moves the apple out by hand, without a drop. The loose tray has not moved since the refusal,
    // so the apple alone explains the different answer.
    view->addChild(apple);
    EXPECT_TRUE(takenBy(tray, *bottom));
    drop(tray);
    EXPECT_EQ(tray->parent(), top->container().get());
    EXPECT_EQ(tray->y(), TuoPan::STACK_Y);
}

TEST_F(Dining, ATrayIsTakenUpTo100ToTheSideAndAnObjectOnlyOverMoreThanHalfItsWidth) {
    auto bottom = at<TuoPan>("tp1");
    auto tray = make<TuoPan>("canting.TuoPan");
    struct Case {
        double dx;
        bool taken;
    } trays[] = {{100, true}, {-100, true}, {101, false}, {-101, false}};
    // The tray's own position decides here, with 100 still included on both sides, whereas the
    // block further down is judged by how much of its width overlaps.
    for (const auto& c : trays) {
        place(tray, *bottom->container(), {c.dx, -10});
        EXPECT_EQ(takenBy(tray, *bottom), c.taken) << "tray at " << c.dx;
    }
    // a 100-wide block: the pile spans x -98 to 98 of tp1, so half its width overlaps with its
    // left edge at 48 and more with its left edge at 47
    auto block = toy(100, 40);
    root->addChild(block);
    const Rect pile = bottom->getBounds(bottom.get());
    for (auto [left, taken] : {std::pair{pile.right() - 50, false}, std::pair{pile.right() - 51, true}}) {
        // The block's origin is at the middle of its width, so adding 50 to the wanted left edge
        // gives the position.
        place(block, *bottom, {left + 50, 0});
        EXPECT_EQ(takenBy(block, *bottom), taken) << "left edge " << left;
    }
}

TEST_F(Dining, PickingUpTheMiddleTrayCarriesTheTraysAboveAndPutsBackOntoThePile) {
    auto tp2 = at<TuoPan>("tp2");
    auto tp3 = at<TuoPan>("tp3");
    // the edge of tp3 that shows under tp4
    const Point edge = tp3->localToGlobal({0, 10});
    hs->press(Kid::kMouse, edge.x, edge.y);
    hs->release(Kid::kMouse, edge.x, edge.y);
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back()->view, tp3);
    // Moving tp3 takes tp4 and tp5 along, because they are nested inside it; only the link to tp2
    // is cut.
    place(tp3, *store, kFloor);
    EXPECT_EQ(tp2->container()->numChildren(), 0) << "tp2 is the pile's top now";
    ASSERT_TRUE(tp3->trayAbove());
    EXPECT_EQ(tp3->trayAbove()->name(), "tp4");
    ASSERT_TRUE(tp3->trayAbove()->trayAbove());
    // Let go slightly off, at 10, -5, so the exact 0 and STACK_Y afterwards show that the tray was
    // snapped into the pile.
    dropAt(tp3, *tp2, {10, -5});
    EXPECT_EQ(tp3->parent(), tp2->container().get());
    EXPECT_EQ(tp3->x(), 0);
    EXPECT_EQ(tp3->y(), TuoPan::STACK_Y);
}

TEST_F(Dining, ACharacterIsNeverTakenByATray) {
    auto bottom = at<TuoPan>("tp1");
    auto p = person(2);
    place(p, *bottom, {0, 0});
    EXPECT_FALSE(takenBy(p, *bottom));
}

// --- chairs --------------------------------------------------------------------------------

TEST_F(Dining, AChairTakesACharacterByItsPositionAndAnObjectByItsFootprint) {
    auto chair = at<Chair>("chair3");
    auto p = person(3);
    // Each pair of rows brackets a limit by one unit. A character is taken with x up to 49 either
    // side and y from -96 to 141.
    struct Case {
        Point at;
        bool taken;
    } people[] = {{{49, 0}, true}, {{50, 0}, false}, {{-49, -96}, true}, {{0, -97}, false}, {{0, 141}, true}, {{0, 142}, false}};
    for (const auto& c : people) {
        place(p, *chair, c.at);
        EXPECT_EQ(takenBy(p, *chair), c.taken) << c.at.x << "," << c.at.y;
    }
    auto block = toy(40, 40);  // its foot at its origin
    root->addChild(block);
    // For objects the zone is wider and less tall: 79 is still taken to the side, and the foot may
    // lie from -92 to 99.
    struct Obj {
        Point foot;
        bool taken;
    } objects[] = {{{79, 0}, true}, {{80, 0}, false}, {{0, -92}, true}, {{0, -93}, false}, {{0, 99}, true}, {{0, 100}, false}};
    for (const auto& c : objects) {
        place(block, *chair, c.foot);
        EXPECT_EQ(takenBy(block, *chair), c.taken) << c.foot.x << "," << c.foot.y;
    }
}

TEST_F(Dining, ASecondCharacterTakesTheSeatAndTheFirstLandsOnNoChair) {
    auto chair = at<Chair>("chair1");
    auto first = person(2);
    auto second = person(3);
    dropAt(first, *chair, {0, 40});
    ASSERT_EQ(first->parent(), chair->container().get());
    settle();
    EXPECT_NEAR(first->x(), Chair::SEAT.x, 0.01);
    EXPECT_NEAR(first->y(), Chair::SEAT.y, 0.01);
    EXPECT_TRUE(chair->hasPerson());
    // The newcomer displaces the first character, whose re-drop excludes chair1 and runs before
    // this call returns, so both new parents can be checked at once.
    dropAt(second, *chair, {10, 20});
    EXPECT_EQ(second->parent(), chair->container().get());
    EXPECT_EQ(chair->container()->numChildren(), 1);
    EXPECT_EQ(first->parent(), view.get()) << "pushed out and laid on the floor";
    // Chairs 2 to 6 are free at this point, yet the pushed-out character must not be seated on any
    // of them.
    for (int n = 1; n <= 6; ++n) EXPECT_NE(first->parent(), must(at<Chair>("chair" + std::to_string(n)))->container().get());
    // an object on a seat sits centred with its bottom on 65, and gives way to a character
    auto block = toy(30, 30);
    root->addChild(block);
    auto chair2 = at<Chair>("chair2");
    dropFoot(block, *chair2, {20, 10});
    ASSERT_EQ(block->parent(), chair2->container().get());
    settle();
    Rect r = rectIn(*block, *chair2->container());
    EXPECT_NEAR(r.x + r.width / 2, 0, 0.01);
    EXPECT_NEAR(r.bottom(), Chair::OBJECT_BOTTOM, 0.01);
    // The same character, now on the floor, is moved to the second chair to show that an object
    // gives way just as a character does.
    dropAt(first, *chair2, {0, 0});
    EXPECT_EQ(first->parent(), chair2->container().get());
    EXPECT_NE(block->parent(), chair2->container().get());
}

TEST_F(Dining, AHatLetGoOverASeatedCharactersHeadGoesToTheCharacter) {
    auto chair = at<Chair>("chair4");
    auto p = person(5);
    dropAt(p, *chair, {0, 0});
    settle();
    auto hat = at<CookerHat>("hat");
    ASSERT_TRUE(hat);
    const auto head = p->hatPart();
    ASSERT_TRUE(head);
    // The point is 10 above the hat part in the character's own space. The seated character is
    // nested in the chair, so the hat has to get past the chair to reach it.
    dropAt(hat, *p, {head->x(), head->y() - 10});
    EXPECT_EQ(p->wornHat(), hat);
    EXPECT_EQ(p->hatPart()->currentFrame(), 7) << "the chef's hat";
    EXPECT_EQ(p->parent(), chair->container().get()) << "still seated";
}

TEST_F(Dining, SixSeatedCharactersFindEggTwelveOnceWithThreeCakesOnTheTables) {
    std::vector<std::shared_ptr<SmallPerson>> people;
    for (int n = 1; n <= 6; ++n) {
        people.push_back(person(n + 1));
        dropAt(people.back(), *at<Chair>("chair" + std::to_string(n)), {0, 0});
        // After the sixth character the puffs are expected, so the check that nothing has happened
        // yet stops at five.
        if (n < 6) {
            EXPECT_TRUE(smokes.empty()) << "only " << n << " seated";
        }
    }
    EXPECT_EQ(count("FX_CAI_DAN"), 1);
    EXPECT_TRUE(CaiDanController::getInstance().isGot(CaiDanController::CAI_DAN_DINOSAUR_CAKE));
    ASSERT_EQ(smokes.size(), 3u);
    int cakes = 0;
    for (int n = 1; n <= 3; ++n) {
        auto desk = at<Desk>("desk" + std::to_string(n));
        // The cakes are added up over all three tables, so the total shows that none was left on
        // the floor or lost on the way.
        for (const auto& c : desk->container()->children()) cakes += dynamic_cast<DinosaurCake*>(c.get()) != nullptr;
        // The cake points are in the view's space and the puffs in stage coordinates. The
        // comparison also fixes the order: the first puff belongs to the first point.
        EXPECT_NEAR(smokes[static_cast<size_t>(n - 1)].x, view->localToGlobal(Chair::CAKE_POINTS[n - 1]).x, 0.01);
        EXPECT_NEAR(smokes[static_cast<size_t>(n - 1)].y, view->localToGlobal(Chair::CAKE_POINTS[n - 1]).y, 0.01);
    }
    EXPECT_EQ(cakes, 3) << "each cake stays on a table where it appeared";
    // emptied and filled again: nothing more
    dropAt(people[0], *store, {300, 900});
    dropAt(people[0], *at<Chair>("chair1"), {0, 0});
    EXPECT_EQ(count("FX_CAI_DAN"), 1);
    EXPECT_EQ(smokes.size(), 3u);
}

TEST_F(Dining, AMissingChairCountsAsEmpty) {
    // With the sixth chair gone, every chair that is left gets occupied. The egg must still stay
    // hidden, because a chair that cannot be found does not count as filled.
    view->removeChild(at<Chair>("chair6"));
    for (int n = 1; n <= 5; ++n) dropAt(person(n + 1), *at<Chair>("chair" + std::to_string(n)), {0, 0});
    EXPECT_EQ(count("FX_CAI_DAN"), 0);
    EXPECT_TRUE(smokes.empty());
}

// --- settling on the furniture -------------------------------------------------------------

TEST_F(Dining, EachPieceSettlesWhatItTakesOnItsOwnLines) {
    auto counter = at<DaZhuo>("daZhuo");
    auto desk = at<Desk>("desk2");
    auto rack = at<FoodHolder>("foodHolder");
    auto shelf = at<ShuiGuoShiWu>("shuiGuoShiWu");
    ASSERT_TRUE(counter && desk && rack && shelf);
    // A 40-wide block reaches 20 to each side of its foot. On the shelf, resting centres of -222,
    // -105 and 111 therefore put the block's edge at -202, -125 and 131, against the side of a
    // bay. Vertically, feet let go at -60 and -5 end on -22, those at 40 and 100 on 134.
    struct Case {
        const char* what;
        platform::DisplayObject* piece;
        Point foot;   // where the 40 x 40 block's foot is let go, in the piece's space
        bool taken;
        Point rest;   // where its foot ends
    } cases[] = {
        {"counter's right part at 70 stays", counter.get(), {300, 70}, true, {300, 70}},
        {"counter's right part at 40 settles on 65", counter.get(), {300, 40}, true, {300, 65}},
        {"counter's middle at 50 settles on 73", counter.get(), {-100, 50}, true, {-100, 73}},
        {"counter's left part stays", counter.get(), {-400, 40}, true, {-400, 40}},
        {"counter: bottom 34", counter.get(), {300, 34}, false, {}},
        {"counter: bottom 80", counter.get(), {300, 80}, false, {}},
        {"desk: exactly where let go", desk.get(), {-50, -30}, true, {-50, -30}},
        {"desk: beyond its right edge", desk.get(), {140, -30}, false, {}},
        {"rack: onto its line", rack.get(), {100, -30}, true, {100, 0}},
        {"rack: below its line stays", rack.get(), {100, 20}, true, {100, 20}},
        {"shelf: left bay, upper shelf", shelf.get(), {-440, -60}, true, {-434, -22}},
        {"shelf: across the first pillar", shelf.get(), {-200, 40}, true, {-222, 134}},
        {"shelf: just right of the first pillar", shelf.get(), {-120, 40}, true, {-105, 134}},
        {"shelf: across the second pillar", shelf.get(), {129, -5}, true, {111, -22}},
        {"shelf: right bay's far end", shelf.get(), {460, 100}, true, {446, 134}},
        {"shelf: over a pillar", shelf.get(), {171, 100}, false, {}},
        {"shelf: bottom 148", shelf.get(), {0, 148}, false, {}},
    };
    // On the counter the bottom is only ever moved down to the part's line: on the right part 40
    // becomes 65, while 70 is already lower and stays. Feet at 34 and 80 are outside the band the
    // counter accepts at all.
    for (const auto& c : cases) {
        auto block = toy(40, 40);
        root->addChild(block);
        placeFoot(block, *c.piece, c.foot);
        const bool taken = takenBy(block, *c.piece);
        EXPECT_EQ(taken, c.taken) << c.what;
        // The rest position has a meaning only for rows that are taken. After an unexpected answer
        // the row ends here, since that failure has been reported above.
        if (!taken || !c.taken) continue;
        drop(block);
        settle();
        const Rect r = rectIn(*block, *c.piece);
        EXPECT_NEAR(r.x + r.width / 2, c.rest.x, 0.01) << c.what;
        EXPECT_NEAR(r.bottom(), c.rest.y, 0.01) << c.what;
        // Takes the settled block away again, so that the next row meets the piece as it was.
        block->removeFromParent();
    }
}

TEST_F(Dining, TheShelfCountsTheHeightAnObjectIsShownAtWhenLetGo) {
    auto shelf = at<ShuiGuoShiWu>("shuiGuoShiWu");
    // The limit is 120 of height as shown, after scaling: 100 at 1.2 gives 120 and is taken, 101
    // at 1.2 gives 121.2 and is refused, although the unscaled 101 alone would fit.
    for (auto [h, scale, taken] : {std::tuple{100.0, 1.2, true}, std::tuple{101.0, 1.2, false},
                                   std::tuple{121.0, 1.0, false}, std::tuple{120.0, 1.0, true}}) {
        auto block = toy(40, h);
        root->addChild(block);
        block->setScaleX(scale);
        block->setScaleY(scale);
        placeFoot(block, *shelf, {0, 100});
        EXPECT_EQ(takenBy(block, *shelf), taken) << h << " at " << scale;
    }
}

TEST_F(Dining, CharactersAreRefusedByTheCounterDeskRackAndShelf) {
    auto p = person(4);
    for (const char* name : {"daZhuo", "desk1", "foodHolder", "shuiGuoShiWu"}) {
        // The pieces have different classes, so they are fetched through their common base.
        auto piece = at<platform::DisplayObject>(name);
        placeFoot(p, *piece, {0, 0});
        EXPECT_FALSE(takenBy(p, *piece)) << name;
    }
}

// --- cups and plates -----------------------------------------------------------------------

TEST_F(Dining, CupsStackUntilACupFromTheReceiverUpHoldsWater) {
    auto a = make<Cup>("canting.Cup");
    auto b = make<Cup>("canting.Cup");
    auto c = make<Cup>("canting.Cup");
    // The scene asks only children of the view, so the lowest cup must first be laid on the floor
    // to become a drop target.
    dropAt(a, *store, kFloor);
    const auto over = [&](const std::shared_ptr<Cup>& base, const std::shared_ptr<Cup>& cup) {
        // Puts the cup 40 above the base's origin, a spot within the reach of an empty stack, so
        // that the answer depends on the water.
        place(cup, *base, {0, -40});
        return takenBy(cup, *base);
    };
    b->fillWater();
    ASSERT_TRUE(b->hasWater());
    EXPECT_TRUE(over(a, b)) << "a full cup onto an empty one";
    drop(b);
    ASSERT_EQ(b->parent(), a->container().get());
    EXPECT_EQ(a->findContainerCup(), b.get());
    // The lower cup is empty here. It refuses because the search goes from the receiving cup
    // upwards and meets the full one.
    EXPECT_FALSE(over(a, c)) << "a full cup in the stack";
    EXPECT_FALSE(over(b, c)) << "a full cup on top";
    b->doDrink();
    EXPECT_TRUE(over(a, c)) << "emptied, it takes cups again";
    // The cup's position has to be less than 50 to the side and above the base's origin: 49 and -1
    // pass, 50 and 0 do not.
    struct Case {
        Point at;
        bool taken;
    } spots[] = {{{49, -1}, true}, {{50, -1}, false}, {{0, 0}, false}};
    for (const auto& s : spots) {
        place(c, *a, s.at);
        EXPECT_EQ(takenBy(c, *a), s.taken) << s.at.x << "," << s.at.y;
    }
    // The bounds include the cup already stacked on this one, so the upper limit rises with the
    // stack. One unit above it is refused.
    place(c, *a, {0, a->getBounds(a.get()).top() - 1});
    EXPECT_FALSE(takenBy(c, *a)) << "above the stack's top";
    dropAt(c, *a, {10, -30});
    EXPECT_EQ(c->parent(), b->container().get()) << "passed on to the top";
    EXPECT_EQ(c->y(), Cup::STACK_Y);
}

TEST_F(Dining, ATwoCupStackIsFilledAndDrunkOnlyOnTopAndOnlyWhileDragged) {
    auto sink = at<ShuiCao>("shuiCao");
    auto lower = make<Cup>("canting.Cup");
    auto upper = make<Cup>("canting.Cup");
    // Stacked directly instead of by a drop, so the pair stays loose on root and can be placed
    // freely.
    lower->addCup(upper);
    tapOn(sink);
    ASSERT_TRUE(sink->isOpen());
    // Brings the stack to the running water without any drag action, to show that the position
    // alone does not fill a cup.
    placeFoot(lower, *sink, {25, 40});
    EXPECT_FALSE(upper->hasWater()) << "not dragged";
    // The action goes to the lower cup, the one that would be held, but the water arrives in the
    // upper one.
    lower->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    EXPECT_TRUE(upper->hasWater());
    EXPECT_FALSE(lower->hasWater());
    EXPECT_EQ(upper->water()->currentFrame(), Cup::FULL);

    auto p = person(6);
    p->setPosition(900, 700);
    hs->frames(1);
    const Point mouth = p->localToGlobal(p->mouthPoint());
    // the stack's middle at the mouth, not dragged
    placeFoot(lower, *root, {mouth.x, mouth.y + 60});
    EXPECT_TRUE(upper->hasWater());
    lower->doAction(app::vo::ActionVo(app::vo::ActionVo::DRAG_MOVE));
    EXPECT_FALSE(upper->hasWater()) << "drunk";
    EXPECT_FALSE(lower->hasWater());
    // The last frame of the water clip stands for an emptied cup, as opposed to the FULL frame
    // seen after filling.
    EXPECT_EQ(upper->water()->currentFrame(), upper->water()->totalFrames());
    EXPECT_EQ(p->status(), app::ui::base::Person::EAT);
}

TEST_F(Dining, PlatesStackAndObjectsGoOntoTheTopPlate) {
    auto plates = at<Plante>("rackPlante");
    auto a = make<Plante>("canting.Plante");
    auto b = make<Plante>("canting.Plante");
    auto c = make<Plante>("canting.Plante");
    // Laid on the floor first, because only what is in the view can receive the other plates.
    dropAt(a, *store, kFloor);
    dropAt(b, *a, {10, -10});
    ASSERT_EQ(b->parent(), a->container().get());
    // Let go over the lowest plate, but handed upwards to the topmost.
    dropAt(c, *a, {-10, -10});
    ASSERT_EQ(c->parent(), b->container().get()) << "onto the top plate";
    auto apple = at<Apple>("apple");
    dropFoot(apple, *a, {20, -8});
    EXPECT_EQ(apple->parent(), c->container().get()) << "food let go over the stack lands on the top";
    // Remembered as a stage point and compared again after the settling time: a plate leaves an
    // object where it was let go, unlike a tray or a shelf.
    const Point before = apple->localToGlobal({0, 0});
    settle();
    EXPECT_NEAR(apple->localToGlobal({0, 0}).x, before.x, 0.01) << "no settling";
    EXPECT_NEAR(apple->localToGlobal({0, 0}).y, before.y, 0.01);
    auto d = make<Plante>("canting.Plante");
    place(d, *a, {0, -10});
    EXPECT_FALSE(takenBy(d, *a)) << "a plate onto food";
    // a 100-wide block over a plate alone: exactly half its width over the plate is refused
    ASSERT_TRUE(plates);
    auto block = toy(100, 20);
    root->addChild(block);
    const Rect pr = plates->getBounds(plates.get());
    // The first left edge leaves exactly 50 of the 100 over the plate, the second 51. Only more
    // than half is enough.
    for (auto [left, taken] : {std::pair{pr.right() - 50, false}, std::pair{pr.right() - 51, true}}) {
        place(block, *plates, {left + 50, pr.bottom()});
        EXPECT_EQ(takenBy(block, *plates), taken) << "left edge " << left;
    }
    auto p = person(7);
    place(p, *plates, {0, 0});
    EXPECT_FALSE(takenBy(p, *plates));
}

// --- the fridge ----------------------------------------------------------------------------

class Fridge : public Dining {
protected:
    // Reopens nothing: this replaces the base set-up, and the scene is built once, for touch
    // input, because the tests tell fingers 1 and 2 apart.
    void SetUp() override { open(true); }
    Point pointOf(const std::shared_ptr<platform::DisplayObject>& target) {
        const auto p = pressPointOf(target);
        EXPECT_TRUE(p) << "nothing of " << target->name() << " can be pressed";
        // A missing point is reported without stopping the test, which then goes on with 0, 0.
        return p.value_or(Point{});
    }
};

TEST_F(Fridge, ATapIsOneFingerOnOneTargetWithin800MsAnd100OverScale) {
    // The allowed distance is 100 divided by the stage scale, so 200 stage units still count at
    // scale 0.5 and 201 do not. Both limits include their end value: 800 ms and exactly 100 are
    // still taps.
    struct Case {
        const char* what;
        int w;
        int h;
        int ms;
        double dx;
        bool opens;
    } cases[] = {{"800 ms", 1920, 1080, 800, 0, true},
                 {"801 ms", 1920, 1080, 801, 0, false},
                 {"100 away at scale 1", 1920, 1080, 0, 100, true},
                 {"101 away at scale 1", 1920, 1080, 0, 101, false},
                 {"200 away at scale 0.5", 960, 540, 0, 200, true},
                 {"201 away at scale 0.5", 960, 540, 0, 201, false}};
    for (const auto& c : cases) {
        resize(c.w, c.h);
        store->setX(c.w == 960 ? -3250 : -3200);
        auto half = at<FridgeTopper>("fridgeTopper");
        // the door's left part, so that the release 201 to the right is still on it
        const Point p = half->localToGlobal({-250, -100});
        hs->press(1, p.x, p.y);
        hs->advance(c.ms);
        hs->release(1, p.x + c.dx, p.y);
        EXPECT_EQ(half->isOpen(), c.opens) << c.what;
        if (half->isOpen()) {
            // An opened half is closed again within the row, so every row begins with a closed
            // door.
            tapAt(*half, {-265, -165}, 1);
            EXPECT_FALSE(half->isOpen()) << c.what << ": a tap on the open inside closes it";
        }
    }
    resize(1920, 1080);
    store->setX(-3200);
    auto half = at<FridgeTopper>("fridgeTopper");
    const Point p = pointOf(half->door());
    hs->press(1, p.x, p.y);
    // The second finger goes down far from the door and comes up on it. A release on the right
    // spot is not enough; it has to belong to the finger that pressed the door.
    hs->press(2, 1900, 1000);
    hs->release(2, p.x, p.y);
    EXPECT_FALSE(half->isOpen()) << "another finger's release";
    // Ends the first finger's press 200 away, beyond the limit of 100 at scale 1, so it does not
    // open the door either.
    hs->release(1, p.x, p.y + 200);
    recorder->clear();
    hs->press(1, p.x, p.y);
    // The inside is shown while the finger is down, so the release lands on another target than
    // the press. The half reads as open only because of this line, and the silent recorder
    // confirms that no tap was handled.
    half->inside()->setVisible(true);
    hs->release(1, p.x, p.y);
    EXPECT_TRUE(half->isOpen()) << "pressed on the door, released on the open inside: no tap";
    EXPECT_TRUE(played().empty());
    tapAt(*half, {-265, -165}, 1);
    EXPECT_FALSE(half->isOpen());
    // Counted since the clear above: only the closing tap made a door sound, not the mismatched
    // press and release.
    EXPECT_EQ(count(FridgeHalf::FX_DOOR), 1);
}

TEST_F(Fridge, AClosedHalfTakesNothingAndAnOpenOneNothingWiderThan250) {
    auto lower = at<FridgeBottom>("fridgeBottom");
    auto upper = at<FridgeTopper>("fridgeTopper");
    auto block = toy(100, 40);
    root->addChild(block);
    // The block stays in this place while both doors are opened, so the later acceptance is due to
    // the door alone.
    placeFoot(block, *lower->content(), {0, 0});
    EXPECT_FALSE(takenBy(block, *lower)) << "closed";
    tapOn(lower->door(), 1);
    tapOn(upper->door(), 1);
    ASSERT_TRUE(lower->isOpen() && upper->isOpen());
    EXPECT_TRUE(takenBy(block, *lower));
    // The width limit includes 250 itself.
    for (auto [w, taken] : {std::pair{250.0, true}, std::pair{251.0, false}}) {
        auto wide = toy(w, 20);
        root->addChild(wide);
        placeFoot(wide, *upper->content(), {-110, -60});
        EXPECT_EQ(takenBy(wide, *upper), taken) << "width " << w;
    }
}

TEST_F(Fridge, TheLowerHalfSnapsToTheNearestSlotTheEarlierOnATie) {
    auto lower = at<FridgeBottom>("fridgeBottom");
    tapOn(lower->door(), 1);
    // The slots have x -66 or 73 and y -65 or 75. The midpoint across is 3.5 and the midpoint down
    // is 5, so the rows with 3.5 and with 5 are exact ties and go to the slot listed first, at
    // -66, -65. Moving to x 4 is enough to change the column.
    struct Case {
        Point centre;
        Point slot;
    } cases[] = {{{-60, -60}, {-66, -65}}, {{3.5, -65}, {-66, -65}}, {{4, -65}, {73, -65}},
                 {{-66, 5}, {-66, -65}}, {{70, 80}, {73, 75}}, {{-70, 90}, {-66, 75}}};
    for (const auto& c : cases) {
        auto block = toy(40, 40);  // centre 20 above its foot
        root->addChild(block);
        // The block is 40 high, so its foot lies 20 below the wanted centre.
        placeFoot(block, *lower->content(), {c.centre.x, c.centre.y + 20});
        ASSERT_TRUE(takenBy(block, *lower)) << c.centre.x << "," << c.centre.y;
        // Settled blocks stay inside. Three rows end in the slot at -66, -65, so an occupied slot
        // still takes another object.
        drop(block);
        settle();
        const Rect r = rectIn(*block, *lower->content());
        EXPECT_NEAR(r.x + r.width / 2, c.slot.x, 0.01);
        // The lower row holds an object a quarter of its height above its bottom, the upper row at
        // its middle. For the 40-high block the bottom therefore ends at 85 for slot y 75 and at
        // -45 for slot y -65.
        const double held = c.slot.y > 70 ? r.bottom() - r.height / 4 : r.y + r.height / 2;
        EXPECT_NEAR(held, c.slot.y, 0.01) << c.centre.x << "," << c.centre.y;
    }
}

TEST_F(Fridge, TheUpperHalfShelvesAndEggRack) {
    auto upper = at<FridgeTopper>("fridgeTopper");
    tapOn(upper->door(), 1);
    auto& space = *upper->content();
    // Two ceilings and two floors explain the shelf rows. A 120-high block let go at -30 has its
    // top at -150 and is moved down to -24, top -144. A 100-high one at 100 has its top at 0 and
    // ends at 130, top 30. Shorter ones drop to the floor bands, which begin at -46 and 97, and
    // stay put if already lower.
    struct Case {
        const char* what;
        bool egg;
        // Used only for the plain blocks; an egg has the size of its own symbol.
        double h;
        Point foot;
        bool taken;
        Point rest;
    } cases[] = {
        {"apple over the rack", false, 40, {150, 50}, false, {}},
        {"egg in the rack, upper row", true, 40, {150, -8}, true, {150, -26}},
        {"egg in the rack, lower row", true, 40, {150, -7}, true, {150, 109}},
        {"egg half left of the rack", true, 40, {70, 60}, true, {85, 109}},
        {"egg left of 36: the shelves' side", true, 40, {60, 60}, true, {60, 97}},
        {"egg on the shelves' side, high", true, 40, {-100, -60}, true, {-100, -46}},
        {"egg on the shelves' side, between", true, 40, {-100, 40}, true, {-100, 97}},
        {"egg on the shelves' side, on the floor band", true, 40, {-100, 120}, true, {-100, 120}},
        {"under the upper ceiling", false, 40, {-100, -160}, true, {-100, -46}},
        {"tall, held by the upper ceiling", false, 120, {-100, -30}, true, {-100, -24}},
        {"above the upper floor", false, 40, {-100, -60}, true, {-100, -46}},
        {"on the upper floor", false, 40, {-100, -20}, true, {-100, -20}},
        {"under the lower ceiling", false, 40, {-100, 60}, true, {-100, 97}},
        {"tall, under the lower ceiling", false, 100, {-100, 100}, true, {-100, 130}},
        {"short, hanging in the lower compartment", false, 20, {-100, 60}, true, {-100, 97}},
        {"on the lower floor", false, 40, {-100, 120}, true, {-100, 120}},
        {"bottom 144", false, 40, {-100, 144}, false, {}},
    };
    for (const auto& c : cases) {
        std::shared_ptr<InteractiveObj> obj;
        // The rack distinguishes eggs from everything else, so these rows need a real Egg: a block
        // at the rack is refused. Feet at -8 and -7 fall to different rows, -26 and 109, and an
        // egg too far to the left is treated like any object on the shelves.
        if (c.egg) {
            obj = make<Egg>("canting.Egg");
        } else {
            obj = toy(40, c.h);
            root->addChild(obj);
        }
        placeFoot(obj, space, c.foot);
        const bool taken = takenBy(obj, *upper);
        EXPECT_EQ(taken, c.taken) << c.what;
        if (!taken || !c.taken) continue;
        drop(obj);
        settle();
        const Rect r = rectIn(*obj, space);
        EXPECT_NEAR(r.x + r.width / 2, c.rest.x, 0.01) << c.what;
        EXPECT_NEAR(r.bottom(), c.rest.y, 0.01) << c.what;
    }
}

TEST_F(Fridge, APressOnAnObjectInsideDragsItAndLeavesTheHalfOpen) {
    auto upper = at<FridgeTopper>("fridgeTopper");
    tapOn(upper->door(), 1);
    auto egg = at<Egg>("egg1");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->parent(), upper->content().get()) << "the eggs start in the rack";
    const auto p = pressPointOf(egg);
    ASSERT_TRUE(p);
    // Pressed and released at once on one spot, which on the open inside would be a closing tap.
    // On an object it starts a drag instead.
    hs->press(1, p->x, p->y);
    hs->release(1, p->x, p->y);
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back()->view, egg);
    EXPECT_TRUE(upper->isOpen());
}

// --- the cupboards -------------------------------------------------------------------------

class Cupboards : public Fridge {};

TEST_F(Cupboards, ADoorTapNeedsItsOwnPressTheSameFinger800MsAnd100) {
    auto locker = at<Locker>("guizi1");
    ASSERT_TRUE(locker);
    // the door's top, clear of the hat inside
    const Point p = locker->localToGlobal({100, -80});
    // The rows share one cupboard and run in order. A row that toggles flips the door from
    // whatever state the last one left, so a row added or removed in the middle changes what the
    // later ones start from.
    struct Case {
        const char* what;
        int pressFinger;
        int releaseFinger;
        int ms;
        double dx;
        bool toggles;
    } cases[] = {{"a tap", 1, 1, 0, 0, true},
                 {"a tap right after it", 1, 1, 0, 0, true},
                 {"801 ms", 1, 1, 801, 0, false},
                 {"800 ms", 1, 1, 800, 0, true},
                 {"101 away", 1, 1, 0, 101, false},
                 {"100 away", 1, 1, 0, 100, true},
                 {"another finger", 1, 2, 0, 0, false}};
    // Follows the expected state from row to row, because a tap both opens and closes.
    bool open = false;
    for (const auto& c : cases) {
        hs->press(c.pressFinger, p.x, p.y);
        // The second finger needs a press of its own before it can be released on the door, so it
        // goes down far away from the cupboard.
        if (c.releaseFinger != c.pressFinger) hs->press(c.releaseFinger, 1900, 1000);
        hs->advance(c.ms);
        hs->release(c.releaseFinger, p.x + c.dx, p.y);
        // The first finger is then lifted 300 below the press, too far to count, so the row ends
        // with no finger down and the door unchanged.
        if (c.releaseFinger != c.pressFinger) hs->release(c.pressFinger, p.x, p.y + 300);
        if (c.toggles) open = !open;
        EXPECT_EQ(locker->isOpen(), open) << c.what;
        EXPECT_EQ(locker->doorView()->currentFrame(), open ? Locker::OPENED : Locker::CLOSED) << c.what;
    }
    // a release with no press of its own since the last tap
    hs->release(1, p.x, p.y);
    EXPECT_EQ(locker->isOpen(), open);
}

TEST_F(Cupboards, APressOnAContentDragsItWithoutCountingTowardsTheDoor) {
    auto locker = at<Locker>("guizi1");
    tapOn(locker->doorView(), 1);
    ASSERT_TRUE(locker->isOpen());
    auto hat = at<CookerHat>("hat");
    // Confirms that the hat still lies in the cupboard after the door has opened, so the press
    // below falls on a content and not on a loose object.
    ASSERT_EQ(hat->parent(), locker->container().get());
    const auto p = pressPointOf(hat);
    ASSERT_TRUE(p);
    hs->press(1, p->x, p->y);
    hs->release(1, p->x, p->y);
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back()->view, hat);
    EXPECT_TRUE(locker->isOpen());
}

TEST_F(Cupboards, AnOpenCupboardTakesWhatLiesWithinItsClosedDoorAndSettlesItOnItsFloorBand) {
    auto l1 = at<Locker>("guizi1");
    auto l2 = at<Locker>("guizi2");
    auto block = toy(60, 40);
    root->addChild(block);
    placeFoot(block, *l1, {100, 60});
    EXPECT_FALSE(takenBy(block, *l1)) << "closed";
    tapOn(l1->doorView(), 1);
    tapOn(l2->doorView(), 1);
    // The area that counts is that of the closed door, which is used although the door is open by
    // now.
    const Rect door = l1->doorRect();
    // A 60-wide block reaches 30 to the left of its foot: at door.x + 31 its edge is 1 inside the
    // door and it is taken, at door.x + 29 it is 1 outside and refused. In the first cupboard the
    // foot then settles between 40 and 105, so 10 rises to 40, 110 falls back to 105 and 60 stays.
    struct Case {
        const char* what;
        Locker* locker;
        double w;
        Point foot;
        bool taken;
        Point rest;
    } cases[] = {
        {"inside, high", l1.get(), 60, {100, 10}, true, {100, 40}},
        {"inside, low", l1.get(), 60, {100, 110}, true, {100, 105}},
        {"inside, left of the band", l1.get(), 60, {door.x + 31, 60}, true, {17, 60}},
        {"partly outside the door", l1.get(), 60, {door.x + 29, 60}, false, {}},
        {"wider than 224", l1.get(), 225, {100, 60}, false, {}},
        {"224 wide", l1.get(), 224, {100, 60}, true, {100, 60}},
        {"band of cupboard 2, right end", l2.get(), 60, {-16, 60}, true, {-18, 60}},
    };
    for (const auto& c : cases) {
        auto obj = toy(c.w, 40);
        root->addChild(obj);
        placeFoot(obj, *c.locker, c.foot);
        const bool taken = takenBy(obj, *c.locker);
        EXPECT_EQ(taken, c.taken) << c.what;
        if (!taken || !c.taken) continue;
        drop(obj);
        // Checked before the settling, since the object changes its parent at the drop and only
        // its position takes time.
        ASSERT_EQ(obj->parent(), c.locker->container().get()) << c.what;
        settle();
        const Rect r = rectIn(*obj, *c.locker);
        EXPECT_NEAR(r.x + r.width / 2, c.rest.x, 0.01) << c.what;
        EXPECT_NEAR(r.bottom(), c.rest.y, 0.01) << c.what;
        obj->removeFromParent();
    }
}

TEST_F(Cupboards, ThePairSwapsOnlyAtEachOnesFirstOpening) {
    auto l2 = at<Locker>("guizi2");
    auto l3 = at<Locker>("guizi3");
    // A smaller child index is drawn earlier and so lies behind.
    const auto behind = [&] { return view->getChildIndex(l2.get()) < view->getChildIndex(l3.get()); };
    ASSERT_TRUE(behind()) << "cupboard 2 starts behind cupboard 3";
    tapOn(l2->doorView(), 1);
    EXPECT_FALSE(behind()) << "2 opened first: in front";
    tapOn(l3->doorView(), 1);
    EXPECT_TRUE(behind()) << "3 opened first: in front";
    // The second cupboard is open from before, so the first of these two taps closes it and the
    // second opens it again. The order must survive both.
    tapOn(l2->doorView(), 1);
    tapOn(l2->doorView(), 1);
    EXPECT_TRUE(behind()) << "2 opened again: no second swap";
}

TEST_F(Cupboards, TheyStartFilledAndTwoCupStacksMakeOneOfFour) {
    EXPECT_EQ(at<CookerHat>("hat")->parent(), at<Locker>("guizi1")->container().get());
    EXPECT_EQ(at<Flour>("flour")->parent(), at<Locker>("guizi2")->container().get());
    auto l3 = at<Locker>("guizi3");
    auto cup3 = at<Cup>("ct_cup3");
    auto cup4 = at<Cup>("ct_cup4");
    ASSERT_EQ(cup3->parent(), l3->container().get());
    ASSERT_EQ(cup4->parent(), l3->container().get());
    // The cupboard itself holds only the lower cup of each pair; the upper ones are nested in
    // them.
    EXPECT_EQ(cup3->cupAbove(), at<Cup>("ct_cup1"));
    EXPECT_EQ(cup4->cupAbove(), at<Cup>("ct_cup2"));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(at<Cup>("ct_cup" + std::to_string(n))->skin(), n);
    auto plate = at<Plante>("plante1");
    auto l4 = at<Locker>("guizi4");
    ASSERT_TRUE(plate && l4);
    // Looks among the direct children of the fourth cupboard, because the search by name returns
    // the first match anywhere in the view and would not prove where the plate lies.
    bool inL4 = false;
    for (const auto& c : l4->container()->children()) inL4 = inL4 || c->name() == "plante1";
    ASSERT_TRUE(inL4);
    auto p4 = std::dynamic_pointer_cast<Plante>(l4->container()->getChildByName("plante1"));
    ASSERT_TRUE(p4 && p4->plateAbove() && p4->plateAbove()->plateAbove());
    EXPECT_EQ(p4->plateAbove()->plateAbove()->name(), "plante3");

    // A closed cupboard may hold things but takes nothing, so the door has to be opened before the
    // drop.
    tapOn(l3->doorView(), 1);
    // The dropped cup brings its own upper cup along. It is passed to the top of the other stack
    // and so ends in ct_cup1, not in the cup it was dropped on.
    dropAt(cup4, *cup3, {0, -80});
    EXPECT_EQ(cup4->parent(), at<Cup>("ct_cup1")->container().get());
    int height = 0;
    // Walks up from the lowest: ct_cup3, ct_cup1, ct_cup4, ct_cup2. The plain pointers stay valid
    // because every cup is held by the one below it.
    for (Cup* c = cup3.get(); c; c = c->cupAbove().get()) ++height;
    EXPECT_EQ(height, 4);
}

}  // namespace
}  // namespace venues
