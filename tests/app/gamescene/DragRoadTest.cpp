// The road of a drag through the game scene: into the drag layer lifted by dragOffsetY, one
// record per object matched to its finger, the edge scroll while dragging, the lift that
// drops only that finger's objects (into the drawer or the scene), food eaten on the way,
// drops by code, and ending every drag at once.
#include <gtest/gtest.h>

#include "app/controller/CaiDanController.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/gamescene/SceneKit.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"

namespace gamescene {
namespace {

using app::vo::ActionVo;
using Hs = testsupport::HeadlessStage;

// Adds up the time the ticker really hands out, so a scroll distance can be checked against speed
// times time without assuming the length of a frame.
struct DtWatch : platform::Trackable {
    double sum = 0;
    void onTick(app::core::TickVo& t) { sum += t.dt; }
};

class SceneDragRoad : public SceneTest {
protected:
    // The zone is given in the catcher's own space, so it moves with the place where the catcher
    // is put.
    std::shared_ptr<Catcher> catcher(double x, double y, Rect zone) {
        auto c = platform::library::create<Catcher>("gametest.Catcher");
        c->zone = zone;
        return place(c, x, y);
    }
    // Looks at the direct parent only; an object nested deeper in the layer does not count.
    static bool inDragLayer(const platform::DisplayObject& obj, const app::GameApp& g) {
        return obj.parent() == g.dragLayer().get();
    }
};

// The numbers follow from the floor moved by -1000 and the lift of -30. Ground (1600, 700) shows
// at window (600, 700), and the lift puts the toy at (600, 670). The finger at (610, 650) is then
// (10, -20) from it, so moving the finger to (900, 600) must bring the toy to (890, 620).
TEST_F(SceneDragRoad, ThePressedObjectMovesIntoTheDragLayerLiftedAndFollowsItsFinger) {
    start();
    game().moveFloors(-1000);
    app::controller::ScreenSolution::getInstance().dragOffsetY = -30;
    auto t = place(toy(), 1600, 700);  // on the window at 600
    hs->press(Hs::kMouse, 610, 650);
    ASSERT_EQ(game().drags().size(), 1u);
    const auto item = game().drags().front();
    EXPECT_TRUE(inDragLayer(*t, game()));
    EXPECT_DOUBLE_EQ(t->x(), 600);
    EXPECT_DOUBLE_EQ(t->y(), 670) << "lifted above the finger";
    EXPECT_EQ(*item->touchedPoint, (Point{600, 700})) << "where it was, without the lift";
    EXPECT_EQ(*item->curPoint, (Point{10, -20})) << "the grab offset from the lifted object";
    EXPECT_EQ(t->actions, (std::vector<std::string>{ActionVo::SELECTED, ActionVo::DRAG_START}));
    hs->move(Hs::kMouse, 900, 600);
    EXPECT_DOUBLE_EQ(t->x(), 890);
    EXPECT_DOUBLE_EQ(t->y(), 620);
    EXPECT_EQ(t->count(ActionVo::DRAG_MOVE), 1);
    hs->release(Hs::kMouse, 900, 600);
    EXPECT_TRUE(game().drags().empty());
    EXPECT_EQ(t->parent(), park().groundLayer().get()) << "laid on the park's ground";
    EXPECT_EQ(t->actions.back(), ActionVo::HANDLED);
    EXPECT_EQ(t->count(ActionVo::DRAG_STOP), 1);
}

// The outer fifth on each side scrolls, 384 pixels of 1920 or 512 of 2560. The speed is 2 at the
// edge and falls evenly to 0 at the inner border: at x 96 it is 2 * (1 - 96 / 384) = 1.5. On the
// right it is negative: at 1632, 96 past the border at 1536, it is -0.5.
TEST_F(SceneDragRoad, TheEdgeScrollSpeedRisesTowardsEitherEdgeOfTheWindow) {
    struct Row {
        int window;
        double fingerX;  // window pixels (scene units here: height 1080)
        double speed;
    };
    const Row rows[] = {
        {1920, 0, 2},     {1920, 96, 1.5},    {1920, 192, 1},  {1920, 383, 2.0 / 384},
        {1920, 384, 0},   {1920, 960, 0},     {1920, 1536, 0}, {1920, 1632, -0.5},
        {1920, 1728, -1}, {1920, 1919, -2 + 2.0 / 384},
        {2560, 256, 1},   {2560, 511, 2.0 / 512}, {2560, 512, 0}, {2560, 2048, 0}, {2560, 2304, -1},
    };
    int window = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.window) + " at " + std::to_string(r.fingerX));
        if (r.window != window) {
            // A new window size needs a new game, so the running one is ended first; on the first
            // row there is none yet. The last game is left to the fixture.
            if (window) TearDown();
            start(r.window, 1080);
            window = r.window;
        }
        // Asks for far more than the park can move, which brings it back to its left end. Window
        // and ground x then agree, and the toy placed at 960 is under the press.
        game().moveFloors(1e6);
        place(toy(), 960, 700);
        hs->press(Hs::kMouse, 960, 650);
        ASSERT_EQ(game().drags().size(), 1u);
        EXPECT_EQ(game().dragAutoSpeed(), 0) << "every first drag starts still";
        hs->move(Hs::kMouse, r.fingerX, 650);
        EXPECT_NEAR(game().dragAutoSpeed(), r.speed, 1e-12);
        hs->release(Hs::kMouse, r.fingerX, 650);
        // Lifting the finger does not clear the speed. The check of 0 after the next row's press
        // depends on the press resetting it.
        EXPECT_NEAR(game().dragAutoSpeed(), r.speed, 1e-12) << "kept until the next first drag";
    }
}

TEST_F(SceneDragRoad, AFingerHeldInTheOuterFifthScrollsUpToTheBoundAndTheMiddleStopsIt) {
    start();
    // With the park at -5000 the toy at 5960 shows at window x 960, where it is pressed.
    game().moveFloors(-5000);
    auto t = place(toy(), 5960, 700);
    hs->press(Hs::kMouse, 960, 650);
    hs->move(Hs::kMouse, 96, 650);  // 1.5 units a ms, the scene moving right
    DtWatch watch;
    // Added after the move, so the sum covers only frames ticked while the finger was already at
    // 96.
    app::core::Ticker::getInstance().addListener(&DtWatch::onTick, &watch);
    hs->frames(10);
    EXPECT_DOUBLE_EQ(parkX(), -5000 + 1.5 * watch.sum) << "held still, it keeps scrolling";
    EXPECT_DOUBLE_EQ(t->x(), 96) << "the object stays under its finger";
    hs->move(Hs::kMouse, 1000, 650);
    const double stopped = parkX();
    hs->frames(10);
    EXPECT_DOUBLE_EQ(parkX(), stopped) << "the middle three fifths stop the scroll";
    hs->move(Hs::kMouse, 1919, 650);
    hs->frames(400);  // about 17 s at up to 2 units a ms: past the right end
    // The right end is reached when the window's right edge meets the scroll width: 1920 - 20749 =
    // -18829. About 14500 units at nearly 2 a ms take some 7 s, so the 400 frames run well into
    // the bound.
    EXPECT_DOUBLE_EQ(parkX(), 1920 - 20749);
    hs->release(Hs::kMouse, 1919, 650);
    // The watch is a local object known to the ticker by its address, so it is taken off before it
    // goes out of scope.
    app::core::Ticker::getInstance().removeListener(&DtWatch::onTick, &watch);
    // The finger at window 1919 is over ground x 1919 + 18829 = 20748, and the limit leaves the
    // toy's right half 50 units past the scroll width.
    EXPECT_LE(t->getValidRect(*park().groundLayer()).right(), 20799);
    EXPECT_GT(t->localToGlobal({0, 0}).x, 1800) << "dropped where it was let go, at the right end";
}

// With no lift, each toy keeps its foot 50 units below its finger, as it was pressed at y 650 and
// stood at 700. A finger at (700, 500) therefore means a toy at (700, 550). Each record is matched
// by finger id, so a move or a lift must leave the other toy's counts alone.
TEST_F(SceneDragRoad, TwoFingersDragTwoObjectsAndLiftingOneDropsOnlyItsOwn) {
    start(1920, 1080, true);
    app::controller::ScreenSolution::getInstance().dragOffsetY = 0;
    auto a = place(toy(), 600, 700);
    auto b = place(toy(), 1000, 700);
    hs->press(1, 600, 650);
    hs->press(2, 1000, 650);
    ASSERT_EQ(game().drags().size(), 2u);
    EXPECT_EQ(game().drags()[0]->view, a);
    EXPECT_EQ(game().drags()[1]->view, b);
    EXPECT_EQ(a->count(ActionVo::DRAG_START), 1);
    EXPECT_EQ(b->count(ActionVo::DRAG_START), 0) << "only the first running drag gets DragStart";
    EXPECT_EQ(b->count(ActionVo::SELECTED), 1);

    hs->move(1, 700, 500);
    hs->move(2, 1200, 600);
    EXPECT_EQ(Point(a->x(), a->y()), (Point{700, 550}));
    EXPECT_EQ(Point(b->x(), b->y()), (Point{1200, 650}));
    EXPECT_EQ(a->count(ActionVo::DRAG_MOVE), 1);
    EXPECT_EQ(b->count(ActionVo::DRAG_MOVE), 1);

    hs->release(2, 1200, 600);
    ASSERT_EQ(game().drags().size(), 1u);
    EXPECT_EQ(game().drags()[0]->view, a);
    EXPECT_TRUE(inDragLayer(*a, game()));
    EXPECT_EQ(b->parent(), park().groundLayer().get());
    EXPECT_EQ(b->count(ActionVo::DRAG_STOP), 1);
    EXPECT_EQ(b->count(ActionVo::HANDLED), 1);
    EXPECT_EQ(a->count(ActionVo::DRAG_STOP), 0);

    hs->move(1, 800, 500);
    EXPECT_DOUBLE_EQ(a->x(), 800) << "the other finger still carries its object";
    hs->release(1, 800, 500);
    EXPECT_TRUE(game().drags().empty());
    EXPECT_EQ(a->count(ActionVo::HANDLED), 1);
    EXPECT_EQ(b->count(ActionVo::DRAG_MOVE), 1) << "nothing moves it any more";
}

// The rule is one drag per object, owned by the finger that started it. The second press has to
// leave no trace, whichever finger goes up first: its moves do not carry the toy, and its lift
// does not drop it.
TEST_F(SceneDragRoad, ASecondFingerOnACarriedObjectAddsNoDragAndTheFirstKeepsIt) {
    // Which finger lifts first: the carrying one (1) or the one that pressed later (2).
    for (int firstUp : {2, 1}) {
        SCOPED_TRACE("finger " + std::to_string(firstUp) + " lifts first");
        start(1920, 1080, true);
        app::controller::ScreenSolution::getInstance().dragOffsetY = 0;
        hideTicketBooth();
        auto t = place(toy(), 600, 700);
        hs->press(1, 600, 650);
        hs->move(1, 700, 600);
        ASSERT_TRUE(inDragLayer(*t, game()));
        hs->press(2, 710, 620);  // on the carried toy
        ASSERT_EQ(game().drags().size(), 1u) << "one object, one drag";
        EXPECT_EQ(game().drags()[0]->touchedId, 1);
        EXPECT_EQ(t->count(ActionVo::DRAG_START), 1);
        hs->move(2, 1500, 200);
        EXPECT_EQ(Point(t->x(), t->y()), (Point{700, 650})) << "the other finger does not move it";
        hs->move(1, 800, 600);
        EXPECT_EQ(Point(t->x(), t->y()), (Point{800, 650}));
        const int other = firstUp == 1 ? 2 : 1;
        // Each finger is lifted where it last was, 1 at (800, 600) and 2 at (1500, 200), so the
        // release itself brings no jump.
        hs->release(firstUp, firstUp == 1 ? 800 : 1500, firstUp == 1 ? 600 : 200);
        if (firstUp == 2) {
            EXPECT_TRUE(inDragLayer(*t, game())) << "the carrying finger still holds it";
            EXPECT_EQ(t->count(ActionVo::DRAG_STOP), 0);
            hs->move(1, 900, 600);
            EXPECT_DOUBLE_EQ(t->x(), 900);
        } else {
            EXPECT_EQ(t->parent(), park().groundLayer().get());
            const Point laid{t->x(), t->y()};
            hs->move(2, 1700, 100);
            EXPECT_EQ(Point(t->x(), t->y()), laid) << "nothing moves it where it lies";
        }
        // The finger still down has moved on in the branch above: finger 1 to (900, 600), or
        // finger 2 to (1700, 100).
        hs->release(other, other == 1 ? 900 : 1700, other == 1 ? 600 : 100);
        EXPECT_TRUE(game().drags().empty());
        EXPECT_EQ(t->parent(), park().groundLayer().get());
        EXPECT_EQ(t->count(ActionVo::DRAG_STOP), 1) << "dropped once";
        EXPECT_EQ(t->count(ActionVo::HANDLED), 1);
        // Gives the dropped toy time to come to rest before its place in the floor is measured.
        hs->frames(100);
        const Rect r = t->getValidRect(*park().groundLayer());
        EXPECT_GE(r.top(), 0) << "inside the floor";
        EXPECT_LE(r.bottom(), 1080);
        // Each pass starts its own game, so it is ended here. The test framework calls TearDown
        // once more after the body, so TearDown has to cope with a game that is already gone.
        TearDown();
    }
}

TEST_F(SceneDragRoad, FoodEatenUnderTheFingerLeavesItAtOnceAndStopsTheEdgeScroll) {
    start();
    game().moveFloors(-5000);
    auto snack = platform::library::create<Snack>("gametest.Snack");
    snack->graphics().beginFill(0xE84A5F);
    // The circle reaches from y -80 to 0, so the snack's origin is at its lowest point and the
    // press at y 660 lands on its centre.
    snack->graphics().drawCircle(0, -40, 40);
    snack->graphics().endFill();
    snack->eatAt = 1700;
    place(snack, 5900, 700);
    hs->press(Hs::kMouse, 900, 660);
    ASSERT_EQ(game().drags().size(), 1u);
    // The right fifth begins at 1536. This is 114 units into it, which gives a speed of about
    // -0.59, and it is still short of the snack's limit at 1700.
    hs->move(Hs::kMouse, 1650, 660);  // into the right fifth: the scroll starts
    EXPECT_LT(game().dragAutoSpeed(), 0);
    hs->frames(2);
    EXPECT_LT(parkX(), -5000);
    // Past 1700, so the snack is eaten during the move. The record goes away at once, while the
    // finger is still down.
    hs->move(Hs::kMouse, 1850, 660);  // eaten here
    EXPECT_TRUE(game().drags().empty());
    EXPECT_EQ(snack->reborns, 1);
    const double x = parkX();
    hs->frames(5);
    EXPECT_DOUBLE_EQ(parkX(), x) << "no drag left: no edge scroll";
    // The finger lifts with no drag left, so the snack must get neither the stop nor the handled
    // action of an ordinary drop.
    hs->release(Hs::kMouse, 1850, 660);
    EXPECT_EQ(std::count(snack->actions.begin(), snack->actions.end(), ActionVo::DRAG_STOP), 0);
    EXPECT_EQ(std::count(snack->actions.begin(), snack->actions.end(), ActionVo::HANDLED), 0);
}

// The drawer is asked first, and only for a character. When it is closed, the same gesture ends on
// the ground, and either way the character gets one stop and one handled action.
TEST_F(SceneDragRoad, ACharacterGoesBackIntoTheOpenDrawerElseIntoTheScene) {
    start(1920, 1080, false, true);
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        drawer->open = open;
        auto p = place(toy(app::vo::Constant::TYPE_PERSON), 600, 700);
        hs->press(Hs::kMouse, 600, 650);
        hs->move(Hs::kMouse, 1300, 900);
        hs->release(Hs::kMouse, 1300, 900);
        EXPECT_EQ(p->parent(), open ? static_cast<platform::DisplayObjectContainer*>(drawer.get())
                                    : park().groundLayer().get());
        EXPECT_EQ(p->count(ActionVo::DRAG_STOP), 1);
        EXPECT_EQ(p->count(ActionVo::HANDLED), 1) << "also when the drawer took it";
    }
    // Not a character: never offered to the drawer.
    drawer->open = true;
    auto t = place(toy(), 600, 700);
    hs->press(Hs::kMouse, 600, 650);
    hs->release(Hs::kMouse, 1300, 900);
    EXPECT_EQ(t->parent(), park().groundLayer().get());
    // The one entry is the character from the open pass. Neither the closed pass nor the plain toy
    // has added to it.
    EXPECT_EQ(drawer->taken.size(), 1u);
}

// Three things have to come together: a character is dropped, it lands in the scene, and the
// drawer is empty. The drops go through them in turn, first with the drawer still filled, then
// with a toy that is no character, then with all of them met.
TEST_F(SceneDragRoad, TheLastCharacterOutOfTheDrawerDroppedInTheSceneFindsTheGroupPhotoOnce) {
    start(1920, 1080, false, true);
    auto& eggs = app::controller::CaiDanController::getInstance();
    ASSERT_FALSE(eggs.isGot(1));
    auto drop = [&] {
        auto p = place(toy(app::vo::Constant::TYPE_PERSON), 600, 700);
        hs->press(Hs::kMouse, 600, 650);
        hs->release(Hs::kMouse, 700, 650);
    };
    drop();
    EXPECT_FALSE(eggs.isGot(1)) << "characters are still in the drawer";
    // Emptied by setting the flag; the characters dropped here are placed straight into the scene
    // and never come out of the drawer.
    drawer->empty = true;
    auto t = place(toy(), 600, 700);
    hs->press(Hs::kMouse, 600, 650);
    hs->release(Hs::kMouse, 700, 650);
    EXPECT_FALSE(eggs.isGot(1)) << "only a character counts";
    drop();
    EXPECT_TRUE(eggs.isGot(1));
    EXPECT_EQ(eggs.ownedCaidan(), std::vector<int>{1});
    // The conditions hold again, so only the fact that it is owned keeps a second entry out of the
    // list.
    drop();
    EXPECT_EQ(eggs.ownedCaidan(), std::vector<int>{1}) << "once owned it never plays again";
}

TEST_F(SceneDragRoad, ADropByCodeIsPlacedFromWhereItStandsWithoutTheHandlerThatSentIt) {
    start();
    // From (800, 900) the zone covers x 500 to 1100 and y 300 to 1000 on the ground, which holds
    // both targets used below.
    auto c = catcher(800, 900, {-300, -600, 600, 700});
    auto t = toy();
    t->setPosition(0, -50);
    c->addChild(t);
    // Sent away by its handler to a place inside that handler's own zone: it lies on the
    // ground instead.
    t->moveToAndRelease({10, -60}, c);
    EXPECT_EQ(t->parent(), park().groundLayer().get());
    EXPECT_TRUE(c->taken.empty());
    // No finger took part, so there is no selection, start or handled action, just the stop.
    EXPECT_EQ(t->actions, std::vector<std::string>{ActionVo::DRAG_STOP});
    EXPECT_TRUE(game().drags().empty());
    // Without an excluded handler the catcher takes it.
    auto u = place(toy(), 820, 860);
    // The target is where the toy already stands; the release alone is enough to have it offered
    // to the catcher.
    u->moveToAndRelease({820, 860}, nullptr);
    EXPECT_EQ(c->taken.size(), 1u);
}

// Ending the drags runs handler code that can change the list of drags while it is being worked
// through. Whatever a drop does from inside, each object must be dropped exactly once and the list
// must be empty at the end, including a drag that began in the middle.
TEST_F(SceneDragRoad, EndingAllDragsDropsEachOnceEvenWhenADropStartsOrEndsOthers) {
    struct Row {
        const char* what;
        bool releaseAgain;  // the catcher ends every drag again from inside its take
        bool startAnother;  // the catcher hands a new object to finger 4 from inside its take
    };
    const Row rows[] = {{"a drop that ends every drag again", true, false},
                        {"a drop that starts another drag", false, true},
                        {"both", true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        start(1920, 1080, true);
        // Placed at (600, 700), the zone covers x 500 to 700 and y 500 to 800. Of the four toys
        // only the first stands in it, so the callback is set off by the first toy's drop while
        // the others are still carried.
        auto c = catcher(600, 700, {-100, -200, 200, 300});
        std::vector<std::shared_ptr<Toy>> toys = {place(toy(), 600, 700), place(toy(), 1000, 700),
                                                  place(toy(), 1400, 700)};
        auto handed = place(toy(), 1700, 700);
        bool inside = false;
        c->onTake = [&](app::vo::TouchedPointItem&) {
            // Stops the callback from running again if the calls below lead to another take before
            // this one has returned.
            if (inside) return;
            inside = true;
            if (r.startAnother) {
                // Builds by hand the record a press would make, with a finger id none of the three
                // presses uses, and sends the start event from the toy itself.
                auto item = std::make_shared<app::vo::TouchedPointItem>();
                item->view = handed;
                item->touchedId = 4;
                item->curPoint = Point{1700, 650};
                handed->dispatchEvent(app::events::DragEvent(app::events::DragEvent::DRAG_START, nullptr, item));
            }
            // When both are asked for, the new drag is already running here, so the inner call has
            // to end it as well.
            if (r.releaseAgain) game().releaseAllDrag();
        };
        hs->press(1, 600, 650);
        hs->press(2, 1000, 650);
        hs->press(3, 1400, 650);
        ASSERT_EQ(game().drags().size(), 3u);
        game().releaseAllDrag();
        EXPECT_TRUE(game().drags().empty());
        for (size_t i = 0; i < toys.size(); ++i) {
            EXPECT_EQ(toys[i]->count(ActionVo::DRAG_STOP), 1) << "toy " << i;
            EXPECT_EQ(toys[i]->count(ActionVo::HANDLED), 1) << "toy " << i;
        }
        // The toys outside the zone, and the one handed to finger 4 at x 1700, must not reach the
        // catcher.
        EXPECT_EQ(c->taken.size(), 1u);
        EXPECT_EQ(c->taken.front(), toys[0]);
        if (r.startAnother) {
            EXPECT_EQ(handed->count(ActionVo::DRAG_STOP), 1);
            EXPECT_EQ(handed->count(ActionVo::HANDLED), 1);
        }
        // The fingers lift later: nothing is dropped twice, nothing follows them.
        hs->move(2, 300, 300);
        hs->release(1, 600, 650);
        hs->release(2, 300, 300);
        hs->release(3, 1400, 650);
        for (const auto& t : toys) EXPECT_EQ(t->count(ActionVo::HANDLED), 1);
        EXPECT_EQ(toys[1]->count(ActionVo::DRAG_MOVE), 0);
        TearDown();
    }
}

}  // namespace
}  // namespace gamescene
