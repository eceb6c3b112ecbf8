// The restaurant's vending machine and conveyor belt on the restaurant scene built on a
// headless stage: taps that drop goods into the tray, the tray's presses, restocking, goods
// sent home; the belt's riders, its medal, its release at the end (also while the restaurant
// is not shown) and its running sound. Drops go through the scene as a release does, and
// re-drops ("drag_drop") go back through it with their excluded handler, as the game scene
// does while the restaurant is shown.
#include <algorithm>
#include <cmath>

#include "app/controller/sound/ViewAndSound.h"
#include "app/events/DragEvent.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/canting/ChuanSongDai.h"
#include "app/ui/canting/ZiDongShouHuoJi.h"
#include "app/venues/VenueKit.h"
#include "platform/library/Domain.h"
#include "support/AppReset.h"
#include "support/Must.h"

using testsupport::must;

namespace venues {
namespace {

using namespace app::ui::canting;
using app::ui::RewardsCollection;
using app::ui::base::BaseFloor;
using app::ui::base::InteractiveObj;
using app::ui::base::SmallPerson;
using app::vo::TouchedPointItem;
namespace library = platform::library;
using Kid = testsupport::HeadlessStage;

// Builds the restaurant scene with the vending machine and the belt in the window, then plays both
// sides of a drag: it places objects, hands them to the scene's drop routing and listens on the
// root. Every drag start is recorded, and every re-drop is noted with its excluded handler and
// sent back into the scene, without which a rider would never reach the floor. Tests read the
// result from parents, rectangles, the recorded sounds and the belt's count. Some of them tear the
// scene down and set it up again in mid-test to begin with a fresh count.
class Machines : public VenueTest {
protected:
    void SetUp() override {
        testsupport::resetAppSingletons();
        start();
        root->addEventListener(app::events::DragEvent::DRAG_DROP, this, &Machines::onDragDrop);
        root->addEventListener(app::events::DragEvent::DRAG_START, this, &Machines::onDragStart);
        store = show<BaseFloor>("CanTingStore", -2800);
        ASSERT_TRUE(store);
        view = store->getChild<platform::DisplayObjectContainer>("containerView");
        ASSERT_TRUE(view);
        machine = view->getChild<ZiDongShouHuoJi>("ziDongShouHuoJi");
        belt = view->getChild<ChuanSongDai>("chuanSongDai");
        ASSERT_TRUE(machine && belt);
        // The scene gets two frames to settle, and whatever it played or sent meanwhile is thrown
        // away below. Counts in the tests therefore start at zero.
        hs->frames(2);
        recorder->clear();
        drags.clear();
        excluded.clear();
    }
    void TearDown() override {
        // The fixture lets go of its own references first, so that it does not keep parts of the
        // scene alive while the base class tears it down and the singletons are reset.
        machine.reset();
        belt.reset();
        view.reset();
        store.reset();
        VenueTest::TearDown();
        testsupport::resetAppSingletons();
    }

    std::shared_ptr<InteractiveObj> good(const std::string& name) const {
        // Looks only among the shelves' direct children. A good that has been tapped is in the
        // tray and no longer found here, so tests keep the pointer from before the tap.
        return machine->shelves()->getChild<InteractiveObj>(name);
    }
    // Puts the object's foot (the bottom centre of its rect) at `foot` of `space`, on the root.
    void placeFoot(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point foot) {
        const auto put = [&](Point p) {
            const Point g = space.localToGlobal(p);
            obj->removeFromParent();
            root->addChild(obj);
            obj->setPosition(g.x, g.y);
        };
        // Places the object's origin at (0, 0) first, so that the rectangle measured next is its
        // offset from the origin. A drawing from x 0 to 40 with its bottom at 0, wanted at foot
        // (200, 50), then gets its origin at (180, 50). This also holds for objects that are
        // scaled or turned.
        put({0, 0});
        const Rect r = obj->getValidRect(space);
        put({foot.x - (r.x + r.width / 2), foot.y - r.bottom()});
    }
    void drop(const std::shared_ptr<InteractiveObj>& obj) {
        TouchedPointItem item;
        item.view = obj;
        store->handleDrop(item, nullptr);
    }
    void dropFoot(const std::shared_ptr<InteractiveObj>& obj, const platform::DisplayObject& space, Point foot) {
        placeFoot(obj, space, foot);
        drop(obj);
    }
    // The handler the scene would give the object to, placed as it is.
    platform::DisplayObject* takerOf(const std::shared_ptr<InteractiveObj>& obj) {
        TouchedPointItem item;
        item.view = obj;
        // Asks from the last child to the first, which is front to back, and stops at the first
        // handler that agrees. Nothing is moved, so the object can be tried again elsewhere; null
        // means that nothing in the object layer takes it.
        const auto children = view->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* h = dynamic_cast<app::ui::base::IDropHandler*>(it->get());
            if (!h) continue;
            // A handler may answer with another one inside it, so the view returned is that of the
            // handler found, not of the child that was asked.
            if (auto found = h->findHandler(item, nullptr)) return &found->handlerView();
        }
        return nullptr;
    }
    // A press and release at a stage point.
    void tapAt(Point g, int id = Kid::kMouse) {
        hs->press(id, g.x, g.y);
        hs->release(id, g.x, g.y);
    }
    static Point centreOf(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    Point stageCentre(const platform::DisplayObject& obj) const { return centreOf(obj.getBounds(nullptr)); }
    // Taps a good on its shelf and lets it settle in the tray.
    void tapIntoTray(const std::shared_ptr<InteractiveObj>& g) {
        tapAt(stageCentre(*g));
        // A failure here ends only the helper; the calling test goes on with a good that never
        // fell.
        ASSERT_EQ(g->parent(), machine->tray().get());
        hs->advance(2500);
    }
    int count(const std::string& id) const {
        // Counts since the recorder was last cleared, so a test that cares about one moment clears
        // it just before.
        const auto ids = played();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // A block w x h whose drawing starts `left` units from its origin (the origin on its foot).
    std::shared_ptr<InteractiveObj> block(double left, double w, double h) {
        // The shape is redrawn so that the origin can sit anywhere along the foot: left -20 with
        // width 40 puts it in the middle, 0 at the left edge, -40 at the right edge. The drawing
        // ends at y 0, so the origin is level with the bottom.
        auto t = toy(w, h);
        t->graphics().clear();
        t->graphics().beginFill(0x48DBFB);
        t->graphics().drawRect(left, -h, w, h);
        t->graphics().endFill();
        root->addChild(t);
        return t;
    }
    std::shared_ptr<SmallPerson> person(int skin, Point foot) {
        auto p = library::create<SmallPerson>("SmallPerson");
        view->addChild(p);
        p->setPosition(foot.x, foot.y);
        hs->frames(1);
        p->setSkin(skin);
        return p;
    }

    void onDragDrop(platform::Event& e) {
        auto* d = dynamic_cast<app::events::DragEvent*>(&e);
        if (!d || !d->touchedPointItem) return;
        excluded.push_back(d->lastHandler);
        // The handler that let the object go is excluded. Otherwise the belt could take back the
        // rider it has just released.
        store->handleDrop(*d->touchedPointItem, d->lastHandler.get());
    }
    void onDragStart(platform::Event& e) {
        if (auto* d = dynamic_cast<app::events::DragEvent*>(&e)) drags.push_back(d->touchedPointItem);
    }

    std::shared_ptr<BaseFloor> store;
    std::shared_ptr<platform::DisplayObjectContainer> view;
    std::shared_ptr<ZiDongShouHuoJi> machine;
    std::shared_ptr<ChuanSongDai> belt;
    std::vector<app::vo::TouchedPointItemPtr> drags;
    // The handler each re-drop excluded.
    std::vector<std::shared_ptr<app::ui::base::IDropHandler>> excluded;
};

// --- the vending machine -------------------------------------------------------------------

TEST_F(Machines, TheGoodsStandOnTheTwoShelfLines) {
    int upper = 0, lower = 0;
    for (const auto& c : machine->shelves()->children()) {
        const auto g = must(std::dynamic_pointer_cast<InteractiveObj>(c));
        // Measured in the shelves' own coordinates, the space in which the shelf lines and the end
        // limits are given.
        const Rect r = g->getValidRect(*machine->shelves());
        EXPECT_LT(g->height(), ZiDongShouHuoJi::MAX_HEIGHT) << g->name();
        EXPECT_GE(r.left(), ZiDongShouHuoJi::SHELF_LEFT) << g->name();
        EXPECT_LE(r.right(), ZiDongShouHuoJi::SHELF_RIGHT) << g->name();
        // Adds 1 when the bottom lies within 0.01 of the line, so the two sums give the number of
        // goods on each shelf.
        upper += std::abs(r.bottom() - ZiDongShouHuoJi::UPPER_SHELF) < 0.01;
        lower += std::abs(r.bottom() - ZiDongShouHuoJi::LOWER_SHELF) < 0.01;
    }
    EXPECT_EQ(upper, 4);
    EXPECT_EQ(lower, 4);
    EXPECT_EQ(must(good("keLe1"))->type, app::vo::Constant::TYPE_KE_LE);
    EXPECT_EQ(must(good("juice1"))->type, app::vo::Constant::TYPE_JUICE_BOTTLE);
}

TEST_F(Machines, TwoQuickTapsTipBothGoodsOverAndDropThemOntoTheTrayFloorWithinItsWidth) {
    auto cola = must(good("keLe1"));        // the upper shelf's left end
    auto chocolate = must(good("qiaoKeLi1"));  // its right end: it lies beyond x 110 once turned
    // The slot is noted before the tap, because the tap changes the parent and starts the fall. At
    // the end it is compared with the home the good remembers.
    const Point born{cola->x(), cola->y()};
    const Point at = stageCentre(*cola);
    ASSERT_EQ(hs->stage().pointerTarget(at.x, at.y), machine->shelves().get()) << "the shelves take the press";
    // The origin is compared in stage coordinates, since the tray has a space of its own and the
    // good's x and y may change with the parent although nothing moves on the screen.
    const Point before = cola->localToGlobal({0, 0});
    tapAt(at);
    EXPECT_EQ(cola->parent(), machine->tray().get());
    const Point after = cola->localToGlobal({0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-6) << "into the tray at its place on the screen";
    EXPECT_NEAR(after.y, before.y, 1e-6);
    // Read after the change of parent, so that it is in the tray's coordinates like the heights it
    // is compared with.
    const double startY = cola->y();
    // Only 20 ms later the first good is still on its way, which makes the second tap a test of
    // two falls running at once.
    hs->advance(20);
    tapAt(stageCentre(*chocolate));
    EXPECT_EQ(chocolate->parent(), machine->tray().get());
    EXPECT_EQ(count(ZiDongShouHuoJi::FX_DROP), 2);
    EXPECT_EQ(count("FX_CLICK"), 0);
    double highest = cola->y();
    // Takes the smallest y over four frames, as up is the smaller value. The peak can fall between
    // two frames, hence the tolerance of 4.
    for (int i = 0; i < 4; ++i) {
        hs->frames(1);
        highest = std::min(highest, cola->y());
    }
    EXPECT_DOUBLE_EQ(cola->rotation(), 90);
    EXPECT_NEAR(highest, startY - ZiDongShouHuoJi::TIP_LIFT, 4) << "lifted 50 as it tips";
    hs->advance(2500);
    for (const auto& g : {cola, chocolate}) {
        const Rect b = g->getBounds(machine->tray().get());
        EXPECT_GE(b.left(), ZiDongShouHuoJi::TRAY_LEFT - 0.01) << g->name();
        EXPECT_LE(b.right(), ZiDongShouHuoJi::TRAY_RIGHT + 0.01) << g->name();
        EXPECT_NEAR(b.bottom(), ZiDongShouHuoJi::TRAY_FLOOR, 0.01) << g->name();
        EXPECT_DOUBLE_EQ(g->rotation(), 90) << g->name();
    }
    // The chocolate ends exactly at the tray's right limit, so it was moved only as far as needed.
    EXPECT_NEAR(chocolate->getBounds(machine->tray().get()).right(), ZiDongShouHuoJi::TRAY_RIGHT, 0.01)
        << "moved left to the tray's edge";
    ASSERT_TRUE(cola->born());
    EXPECT_EQ(cola->born()->parent.lock(), machine->shelves()) << "born on its shelf slot";
    EXPECT_DOUBLE_EQ(cola->born()->props.x, born.x);
    EXPECT_DOUBLE_EQ(cola->born()->props.y, born.y);
    EXPECT_DOUBLE_EQ(cola->born()->props.rotation, 0);
}

TEST_F(Machines, OnlyTheTraysLowerPartAnswersAndItDragsTheGoodAtOnceWithoutAClick) {
    auto crisps = must(good("shuPian1"));
    tapIntoTray(crisps);
    const Rect b = crisps->getBounds(machine.get());
    // Without this the test would prove little: the point at y 147 must lie on the bag itself, so
    // that its silence is due to the height of the press and not to empty space.
    ASSERT_LT(b.top(), 147) << "the lying bag reaches above the tray's lower part";
    recorder->clear();
    drags.clear();
    struct Case {
        double y;
        bool drags;
    } cases[] = {{147, false}, {148.5, true}};
    for (const auto& c : cases) {
        const Point g = machine->localToGlobal({centreOf(b).x, c.y});
        // In both rows the pointer hits the tray. At 147 the tray receives the press and does
        // nothing, and at 148.5 it starts the drag.
        ASSERT_EQ(hs->stage().pointerTarget(g.x, g.y), machine->tray().get()) << c.y;
        // The drag has to begin on the press, so it is checked while the finger is still down. The
        // first row leaves the list empty, which is why the second expects exactly one entry.
        hs->press(Kid::kMouse, g.x, g.y);
        EXPECT_EQ(drags.size(), c.drags ? 1u : 0u) << c.y;
        if (c.drags) {
            const auto& rec = *drags.front();
            EXPECT_EQ(rec.view, crisps);
            EXPECT_EQ(rec.touchedId, Kid::kMouse);
            ASSERT_TRUE(rec.curPoint && rec.touchedPoint);
            EXPECT_NEAR(rec.curPoint->x, g.x, 1e-6);
            EXPECT_NEAR(rec.curPoint->y, g.y, 1e-6);
            const Point inTray = machine->tray()->globalToLocal(g);
            EXPECT_NEAR(rec.touchedPoint->x, inTray.x, 1e-6);
            EXPECT_NEAR(rec.touchedPoint->y, inTray.y, 1e-6);
        }
        hs->release(Kid::kMouse, g.x, g.y);
    }
    EXPECT_EQ(count("FX_CLICK"), 0);
    hs->advance(300);
    EXPECT_NEAR(crisps->scaleX(), 1.2, 1e-6) << "it heard SELECTED";
}

TEST_F(Machines, AnObjectLetGoOverTheShelvesGoesOntoTheNearerShelfInsideItsEnds) {
    const auto& shelves = *machine->shelves();
    // The rows at -7.5 and -7 close in on the height where the choice changes from the upper shelf
    // to the lower one. The last two let the box go beyond the ends: at foot -110 its left edge
    // would be at -130, so it is moved in to the shelf's left limit.
    struct Case {
        Point foot;
        double restBottom;
        double restLeft;  // NAN: where it was let go
    } cases[] = {{{0, -20}, ZiDongShouHuoJi::UPPER_SHELF, NAN},
                 {{0, 0}, ZiDongShouHuoJi::LOWER_SHELF, NAN},
                 {{0, -7.5}, ZiDongShouHuoJi::UPPER_SHELF, NAN},
                 {{0, -7}, ZiDongShouHuoJi::LOWER_SHELF, NAN},
                 {{-110, -50}, ZiDongShouHuoJi::UPPER_SHELF, ZiDongShouHuoJi::SHELF_LEFT},
                 {{110, 60}, ZiDongShouHuoJi::LOWER_SHELF, ZiDongShouHuoJi::SHELF_RIGHT - 40}};
    for (const auto& c : cases) {
        auto box = block(-20, 40, 60);
        placeFoot(box, shelves, c.foot);
        ASSERT_EQ(takerOf(box), machine.get()) << c.foot.x << "," << c.foot.y;
        drop(box);
        EXPECT_EQ(box->parent(), &shelves);
        // The shelf owns the box at once, but it reaches its line only after falling or sliding
        // there, so the rectangle is read after a wait.
        hs->advance(2500);
        const Rect r = box->getValidRect(shelves);
        EXPECT_NEAR(r.bottom(), c.restBottom, 0.01) << c.foot.y;
        // The box is 40 wide with its origin in the middle, so its left edge is the foot's x minus
        // 20 wherever the shelf did not have to move it.
        EXPECT_NEAR(r.left(), std::isnan(c.restLeft) ? c.foot.x - 20 : c.restLeft, 0.01) << c.foot.x;
    }
    // a restocked object is a good like the others
    auto last = std::dynamic_pointer_cast<InteractiveObj>(shelves.getChildAt(shelves.numChildren() - 1));
    ASSERT_TRUE(last);
    tapAt(stageCentre(*last));
    EXPECT_EQ(last->parent(), machine->tray().get());
}

TEST_F(Machines, TheShelvesTakeNothingTallerThan100AsShownWhenLetGo) {
    // What counts is the height as shown, scale included: 90 x 1.2 = 108 is refused and 80 x 1.2 =
    // 96 is taken. The limit itself is still allowed, as 100 passes and 101 does not.
    struct Case {
        double drawn;
        double scale;
        bool taken;
    } cases[] = {{100, 1, true}, {101, 1, false}, {90, 1.2, false}, {80, 1.2, true}};
    for (const auto& c : cases) {
        auto box = block(-20, 40, c.drawn);
        box->setScale(c.scale);
        placeFoot(box, *machine->shelves(), {0, 100});
        EXPECT_EQ(takerOf(box) == machine.get(), c.taken) << c.drawn << " at " << c.scale;
        box->removeFromParent();
    }
}

TEST_F(Machines, TheMachineAndTheBeltRefuseACharacter) {
    auto p = person(4, {4700, 1000});
    // The character leaves the object layer and goes onto the root, where a dragged object would
    // be, so it is not among the children that takerOf asks.
    p->removeFromParent();
    root->addChild(p);
    p->setScale(0.3);  // small enough for the shelves' height rule
    // At each of the two places both machines are checked, so a character over the shelves must
    // not fall through to the belt either.
    for (const auto& [space, foot] : {std::pair<platform::DisplayObject*, Point>{machine->shelves().get(), {0, 100}},
                                      {belt.get(), {300, 50}}}) {
        placeFoot(p, *space, foot);
        EXPECT_NE(takerOf(p), static_cast<platform::DisplayObject*>(machine.get()));
        EXPECT_NE(takerOf(p), static_cast<platform::DisplayObject*>(belt.get()));
    }
}

TEST_F(Machines, DrinksLetGoAtAMouthAreDrunkAndReappearUprightOnTheirShelf) {
    auto p = person(3, {4700, 1000});
    const Point mouth = p->localToGlobal(p->mouthPoint());
    // The crisps go through the same steps as the two drinks and are the counter-example: at the
    // mouth they make no eating sound, and nothing about a return is checked for them.
    struct Case {
        const char* name;
        bool drunk;
    } cases[] = {{"keLe2", true}, {"juice1", true}, {"shuPian2", false}};
    for (const auto& c : cases) {
        auto g = must(good(c.name));
        const Point slot{g->x(), g->y()};
        tapIntoTray(g);
        // out of the tray and onto the floor: it keeps its turn
        dropFoot(g, *store, {4450, 1000});
        // After the fall the good still lies at 90 degrees, so the upright position checked later
        // must come from being sent home.
        hs->advance(2500);
        EXPECT_EQ(g->parent(), view.get()) << c.name;
        EXPECT_DOUBLE_EQ(g->rotation(), 90) << c.name;
        EXPECT_NEAR(g->getBounds(view.get()).bottom(), 1000, 0.01) << c.name << " rests on its side";
        recorder->clear();
        // its centre at the character's mouth
        g->removeFromParent();
        root->addChild(g);
        g->setPosition(0, 0);
        // Measured with the origin at (0, 0), the rectangle's centre is the distance from the
        // origin to the centre, turn included. Subtracting it puts the middle of the good on the
        // mouth.
        const Point centre = centreOf(g->getValidRect(*root));
        g->setPosition(mouth.x - centre.x, mouth.y - centre.y);
        drop(g);
        EXPECT_EQ(count("FX_EAT"), c.drunk ? 1 : 0) << c.name;
        if (!c.drunk) continue;
        // By 1100 ms the drink is back on the shelves, visible and upright. Its exact slot is
        // checked only after a further wait, when it has come to rest.
        hs->advance(1100);
        EXPECT_EQ(g->parent(), machine->shelves().get()) << c.name << " is back on its shelf";
        EXPECT_TRUE(g->visible());
        EXPECT_DOUBLE_EQ(g->rotation(), 0) << c.name << " stands upright";
        hs->advance(2500);
        EXPECT_NEAR(g->x(), slot.x, 1e-6) << c.name;
        EXPECT_NEAR(g->y(), slot.y, 0.01) << c.name;
    }
}

TEST_F(Machines, AGoodWaitingToReturnCannotBeTakenBeforeItShows) {
    auto juice = must(good("juice1"));
    tapIntoTray(juice);
    // something else put into its empty slot, then the juice sent home over it
    auto box = block(-20, 40, 60);
    dropFoot(box, *machine->shelves(), {juice->born()->props.x, -20});
    hs->advance(2500);
    // The juice becomes a child of the shelves at once but stays hidden for a while. In that time
    // it lies over the box without being there for the player.
    juice->reborn();
    ASSERT_EQ(juice->parent(), machine->shelves().get());
    ASSERT_FALSE(juice->visible());
    // Makes sure that the hidden juice covers the tapped point. If it did not, the box would be
    // chosen anyway and the test would show nothing.
    ASSERT_TRUE(juice->getBounds(nullptr).contains(stageCentre(*box).x, stageCentre(*box).y));
    tapAt(stageCentre(*box));
    EXPECT_EQ(box->parent(), machine->tray().get()) << "the shown object in front of the hidden one";
    EXPECT_EQ(juice->parent(), machine->shelves().get());
    hs->advance(1100);
    EXPECT_TRUE(juice->visible());
    hs->advance(2500);
    tapAt(stageCentre(*juice));
    EXPECT_EQ(juice->parent(), machine->tray().get()) << "once shown it is a good like the others";
}

// --- the conveyor belt ---------------------------------------------------------------------

TEST_F(Machines, TheThirdObjectTakenAwardsMedalTenOnceAndNotWhenOwned) {
    // The second pass rebuilds the scene, so the belt's count starts again from zero, and then
    // owns the medal before anything is dropped.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned before" : "not owned");
        if (owned) {
            TearDown();
            SetUp();
            RewardsCollection::getInstance()->show(RewardsCollection::MEDAL_TECH);
            // The award itself makes the reward sound. The wait lets it finish and the clear below
            // removes it, so the expected count in this pass is 0 throughout.
            hs->advance(5000);
            recorder->clear();
        }
        auto rewards = RewardsCollection::getInstance();
        const auto before = rewards->rewardGot();
        for (int n = 1; n <= 4; ++n) {
            dropFoot(block(-20, 40, 60), *belt, {100.0 * n, 50});
            EXPECT_EQ(belt->count(), n);
            // Without the medal the expected total becomes 1 at the third object and stays 1 at
            // the fourth, which covers both the moment of the award and its not being repeated.
            const int awarded = !owned && n >= ChuanSongDai::MEDAL_AT ? 1 : 0;
            EXPECT_EQ(count(RewardsCollection::FX_REWARD), awarded) << "after object " << n;
            EXPECT_EQ(rewards->rewardGot().size(), before.size() + awarded) << "after object " << n;
        }
    }
}

TEST_F(Machines, ABottomBelowTheFrontIsRaisedOntoItAtOnceAndOneAboveRidesWhereItIs) {
    // Only a bottom beyond the front is corrected. The other three heights are kept exactly, even
    // -9, which is above the belt's own origin.
    struct Case {
        double bottom;
        double rides;
    } cases[] = {{120, ChuanSongDai::SURFACE_FRONT}, {50, 50}, {101, 101}, {-9, -9}};
    for (const auto& c : cases) {
        auto box = block(-20, 40, 60);
        placeFoot(box, *belt, {200, c.bottom});
        ASSERT_EQ(takerOf(box), belt.get()) << c.bottom;
        drop(box);
        EXPECT_EQ(box->parent(), belt.get());
        EXPECT_NEAR(box->getValidRect(*belt).bottom(), c.rides, 1e-6) << "at once: " << c.bottom;
        // Three ticks at 3 each move the box from x 200 to 209, while its height must not change
        // on the way.
        hs->frames(3);
        EXPECT_NEAR(box->getValidRect(*belt).bottom(), c.rides, 1e-6) << "riding: " << c.bottom;
        EXPECT_NEAR(box->x(), 200 + 3 * ChuanSongDai::STEP, 1e-6) << "3 a tick";
        box->removeFromParent();
    }
}

TEST_F(Machines, TheSurfaceBandEndsAtTheBeltsEdges) {
    // Each limit is tried from both sides: the foot's x from -42 to 991 and its bottom from -9 to
    // just under 157. The box is 40 wide, so at -42 it spans -62 to -22 and is still taken
    // although all of it is left of the belt's origin.
    struct Case {
        Point foot;
        double w, h;
        bool taken;
    } cases[] = {{{0, 50}, 40, 60, true},      {{-42, 50}, 40, 60, true},   {{-43, 50}, 40, 60, false},
                 {{991, 50}, 40, 60, true},    {{992, 50}, 40, 60, false},  {{300, -9}, 40, 60, true},
                 {{300, -10}, 40, 60, false},  {{300, 156.9}, 40, 60, true}, {{300, 157}, 40, 60, false}};
    for (const auto& c : cases) {
        auto box = block(-c.w / 2, c.w, c.h);
        placeFoot(box, *belt, c.foot);
        // Only asks for the taker, so no box ever rides and the belt's count stays untouched
        // between rows.
        EXPECT_EQ(takerOf(box) == belt.get(), c.taken) << c.foot.x << "," << c.foot.y;
        box->removeFromParent();
    }
}

TEST_F(Machines, ARiderIsLetGoTenFurtherOnceItsXAndItsLeftEdgeHavePassedTheEnd) {
    // At the last ride the left edges stand at 1000, 999 and 998, and one step later at 1003, 1002
    // and 1001. The end is thus at 1000, and a left edge exactly on it still rides.
    struct Case {
        const char* what;
        double left;      // where its drawing starts from its origin
        double lastRide;  // its x at the last tick it rides
    } cases[] = {{"origin in the middle", -20, 1020}, {"origin at its left edge", 0, 999},
                 {"origin at its right edge", -40, 1038}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = block(c.left, 40, 60);
        // Ten steps of 3 before the last ride, so the three starts are 990, 969 and 1008. The foot
        // passed below is the middle of the drawing at that start; at 990, 989 and 988 it stays
        // within the belt's right limit of 991.
        const double start = c.lastRide - 10 * ChuanSongDai::STEP;
        placeFoot(box, *belt, {start + c.left + 20, 50});
        drop(box);
        ASSERT_EQ(box->parent(), belt.get());
        ASSERT_NEAR(box->x(), start, 1e-6);
        hs->frames(10);
        EXPECT_EQ(box->parent(), belt.get()) << "still riding";
        EXPECT_NEAR(box->x(), c.lastRide, 1e-6);
        // The eleventh tick moves the rider past the end and releases it. The re-drop runs through
        // the fixture's listener within the same frame, so it already lies on the floor.
        hs->frames(1);
        ASSERT_EQ(box->parent(), view.get()) << "let go onto the floor";
        ASSERT_EQ(excluded.size(), 1u);
        EXPECT_EQ(excluded.front().get(), belt.get()) << "with the belt excluded";
        // For the first row this is the belt's x + 1020 + 3 + 10: the step that passed the end is
        // kept and the release step is added to it.
        EXPECT_NEAR(box->x(), belt->x() + c.lastRide + ChuanSongDai::STEP + ChuanSongDai::RELEASE_STEP, 1e-6);
        EXPECT_NEAR(box->getValidRect(*view).bottom(), belt->y() + 50, 1e-6) << "on the floor where it dropped";
        EXPECT_EQ(belt->count(), 1) << "not taken again";
        hs->frames(2);
        EXPECT_EQ(box->parent(), view.get());
        box->removeFromParent();
        // Starts the next row with an empty belt, a count of zero and no recorded handlers, which
        // the checks for exactly 1 depend on.
        TearDown();
        SetUp();
    }
}

TEST_F(Machines, ARiderPickedOffStopsAndPutBackCountsAsANewObject) {
    auto box = block(-20, 40, 60);
    dropFoot(box, *belt, {300, 50});
    hs->frames(2);
    ASSERT_EQ(belt->count(), 1);
    // taken onto the finger, as the game scene does
    app::ui::base::moveKeepingPlace(*root, box);
    // Read after the change of parent, so both readings of x are in the root's space. Five frames
    // of riding would have added 15.
    const double x = box->x();
    hs->frames(5);
    EXPECT_DOUBLE_EQ(box->x(), x) << "off the belt it rides no more";
    placeFoot(box, *belt, {400, 50});
    drop(box);
    // The belt counts takings, not different objects, so the same box brings the count to 2 here
    // and to 3 below, and the medal with it.
    EXPECT_EQ(belt->count(), 2);
    app::ui::base::moveKeepingPlace(*root, box);
    placeFoot(box, *belt, {500, 50});
    drop(box);
    EXPECT_EQ(belt->count(), 3);
    EXPECT_EQ(count(RewardsCollection::FX_REWARD), 1) << "the same object three times makes three";
}

TEST_F(Machines, WhileTheRestaurantIsNotShownARiderPastTheEndDriftsOnAndDropsWhenShownAgain) {
    auto box = block(-20, 40, 60);
    // The foot's x 991 is the furthest right at which the belt still takes a box of this width, so
    // the end is only a few ticks away.
    dropFoot(box, *belt, {991, 50});
    ASSERT_EQ(box->parent(), belt.get());
    // Off the stage the belt goes on moving its riders, but its event no longer reaches the
    // listener on the root.
    store->removeFromParent();
    hs->frames(9);
    EXPECT_NEAR(box->x(), 991 + 9 * ChuanSongDai::STEP, 1e-6) << "1018: not yet past the end";
    // The step to 1021 brings the left edge to 1001, past the end, and the release adds 10, which
    // makes 1031. As nobody takes the box, the belt keeps it.
    hs->frames(1);
    EXPECT_EQ(box->parent(), belt.get()) << "nobody hears the release";
    EXPECT_NEAR(box->x(), 1021 + ChuanSongDai::RELEASE_STEP, 1e-6);
    // Every further tick repeats both moves, 3 + 10 = 13, so after three the box stands at 1031 +
    // 39 = 1070.
    hs->frames(3);
    EXPECT_EQ(box->parent(), belt.get());
    EXPECT_NEAR(box->x(), 1031 + 3 * (ChuanSongDai::STEP + ChuanSongDai::RELEASE_STEP), 1e-6);
    const double drifted = box->x();
    root->addChild(store);
    hs->frames(1);
    ASSERT_EQ(box->parent(), view.get()) << "the next release lays it on the floor";
    // One more tick of 13 is part of the result, 1083 in the belt's space, because the release
    // that is finally heard happens after that tick's move.
    EXPECT_NEAR(box->x(), belt->x() + drifted + ChuanSongDai::STEP + ChuanSongDai::RELEASE_STEP, 1e-6);
    EXPECT_NEAR(box->getValidRect(*view).bottom(), belt->y() + 50, 1e-6);
}

TEST_F(Machines, TheBeltsSoundPlaysWhileItIsInTheWindowAlsoWithNothingOnIt) {
    ASSERT_EQ(belt->numChildren(), 0);
    const auto& list = app::controller::sound::ViewAndSound::getInstance().list();
    ASSERT_EQ(list.count(ChuanSongDai::FX_TRANS_BELT), 1u);
    // With nothing riding, the belt has no children, so the sound is tied to the picture, which is
    // there whether the belt carries anything or not.
    EXPECT_EQ(list.at(ChuanSongDai::FX_TRANS_BELT).view.lock(), view->getChildByName(ChuanSongDai::VIEW_NAME))
        << "bound to the belt's picture";
    const double inView = store->x();
    // The rows follow one another on the same scene, so each return to the window is tested right
    // after the silence it has to end.
    struct Case {
        const char* what;
        double x;
        bool onStage;
        bool audible;
    } cases[] = {{"in view", inView, true, true},
                 {"scrolled away", inView + 3000, true, false},
                 {"back in view", inView, true, true},
                 {"the restaurant off the stage", inView, false, false},
                 {"shown again", inView, true, true}};
    for (const auto& c : cases) {
        store->setX(c.x);
        if (!c.onStage) store->removeFromParent();
        else if (!store->parent()) root->addChild(store);
        recorder->clear();
        hs->frames(1);
        EXPECT_EQ(list.at(ChuanSongDai::FX_TRANS_BELT).soundOn, c.audible) << c.what;
    }
}

TEST_F(Machines, TheBeltKeepsItsDepthAboveItsPictureWhateverRidesOnIt) {
    const auto picture = must(view->getChildByName(ChuanSongDai::VIEW_NAME));
    // The value by which the layer is sorted. It must come from the picture and not from the
    // riders, or the belt would change its place in the layer with every object on it.
    const double foot = app::ui::base::SortChildren::footOf(*view, *belt);
    EXPECT_DOUBLE_EQ(foot, picture->getBounds(view.get()).bottom());
    // Three hundred high and standing near the front, this rider would change the belt's bounds if
    // they counted for the depth.
    auto tall = block(-20, 40, 300);
    dropFoot(tall, *belt, {500, 101});
    hs->frames(5);
    EXPECT_DOUBLE_EQ(app::ui::base::SortChildren::footOf(*view, *belt), foot);
    // a floor drop sorts the object layer: the belt stays right above its picture
    dropFoot(block(-20, 40, 60), *store, {2000, 1000});
    // Belt and picture have the same foot, so the sort must keep them in this order; the other way
    // round the picture would cover the riders.
    EXPECT_EQ(view->getChildIndex(belt.get()), view->getChildIndex(picture.get()) + 1);
    EXPECT_EQ(view->getChildIndex(belt.get()), view->numChildren() - 1) << "nothing stands in front of the belt";
}

}  // namespace
}  // namespace venues
