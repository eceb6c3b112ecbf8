// The coffee bar: its set-up, pours from the switch and from a cup set under the spout
// (alone and overlapping), where characters and objects end at the bar, the spout's and the
// plates' ejections, and the cakes.
#include "app/jinianpin/ShopKit.h"
#include "app/ui/bf1/Cakes.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "app/ui/jinianpindian/CoffeeShop.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"

namespace shop {
namespace {

using app::ui::jinianpindian::CoffeeCup;
using app::ui::jinianpindian::CoffeeShop;
namespace library = platform::library;

// Frames of a cup's contents. A drained cup has frame 7, which is used below as a plain number.
constexpr int kCoffee = 2, kWater = 5, kEmpty = 6;

// Fetches the bar and its first cup, which carries the other two of the stack. The helpers pick
// objects up, drop them in the bar's coordinates and make new cups.
class CoffeeBar : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        bar = obj<CoffeeShop>("coffeeShop");
        ASSERT_TRUE(bar);
        cup1 = bar->objContainer()->getChild<CoffeeCup>("cup1");
        ASSERT_TRUE(cup1);
    }
    // Lifts `o` (and what it carries) onto the root where it stands, as a finger does.
    void lift(const std::shared_ptr<app::ui::base::InteractiveObj>& o) {
        // Done before the object leaves its parent, while its place there can still be read. The
        // eaten cake in the last test has to come back to that place.
        o->createBornInfo();
        // Worked out while the object still has its old parent. Set on the root afterwards, it
        // keeps the object in the same spot on the screen.
        const Point at = o->parent()->localToGlobal({o->x(), o->y()});
        root->addChild(o);
        o->setPosition(at.x, at.y);
    }
    // Drops `o` with its origin at `p` in the bar's coordinates.
    void dropAtBar(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point p) {
        dropAt(o, bar->localToGlobal(p));
    }
    // Makes a cup that is empty, or full of the given contents. A cup's level runs from 70 when
    // empty to 7 when full, so a progress of 1 covers the whole 63.
    std::shared_ptr<CoffeeCup> newCup(int frame = kEmpty) {
        auto c = library::create<CoffeeCup>("jinianpin.CoffeeCup");
        if (frame != kEmpty) {
            c->setContentIdx(frame);
            c->addProgress(1);
        }
        return c;
    }
    std::shared_ptr<CoffeeShop> bar;
    std::shared_ptr<CoffeeCup> cup1;
};

// The layers are counted from the front: the machine's container is last, then the objects, plate
// 2 and plate 1, with the characters far behind at index 1. The cups are nested, cup1 holding cup2
// and cup2 holding cup3, so moving cup1 moves the stack.
TEST_F(CoffeeBar, TheBaristaTheLayersTheCakesAndTheStackOfCups) {
    auto barista = bar->personContainer()->getChildByName("person6");
    ASSERT_TRUE(barista);
    EXPECT_EQ(barista->x(), -51);
    EXPECT_EQ(barista->y(), 181);
    EXPECT_EQ(bar->getChildIndex(bar->personContainer().get()), 1);
    const int n = bar->numChildren();
    EXPECT_EQ(bar->getChildIndex(bar->coffeeMachineContainer().get()), n - 1);
    EXPECT_EQ(bar->getChildIndex(bar->objContainer().get()), n - 2);
    EXPECT_EQ(bar->getChildIndex(bar->disk2().get()), n - 3);
    EXPECT_EQ(bar->getChildIndex(bar->disk1().get()), n - 4);
    EXPECT_TRUE(bar->disk1()->getChildByName("cake1"));
    EXPECT_TRUE(bar->disk2()->getChildByName("cake2"));
    for (const char* c : {"cake3", "cake4", "cake5", "cake6"}) EXPECT_TRUE(bar->objContainer()->getChildByName(c)) << c;
    auto cup2 = cup1->childCup();
    ASSERT_TRUE(cup2);
    EXPECT_EQ(cup2->name(), "cup2");
    ASSERT_TRUE(cup2->childCup());
    EXPECT_EQ(cup2->childCup()->name(), "cup3");
    EXPECT_FALSE(bar->switcher()->getChildByName("ani")->visible());
    // One cake from a plate and one from the counter stand for the rest in the type check.
    for (auto* cake : {bar->disk1()->getChildAt(0).get(), bar->objContainer()->getChildByName("cake5").get()}) {
        auto* food = dynamic_cast<app::ui::base::InteractiveObj*>(cake);
        ASSERT_TRUE(food);
        EXPECT_EQ(food->type, app::vo::Constant::TYPE_CAKE1) << "every cake has the one cake type";
        EXPECT_TRUE(app::vo::Constant::isEatable(food->type));
    }
}

// A drop 13 to the side of the spout is near enough: the pour starts at once and the stack moves
// to -213, 120. For the second that it lasts, both the switch and the cup are blocked, and the end
// of the pour frees them.
TEST_F(CoffeeBar, TheStackUnderTheSpoutFillsOnlyItsTopCupInOneSecond) {
    lift(cup1);
    dropAtBar(cup1, {-200, 100});
    ASSERT_EQ(cup1->parent(), bar->coffeeMachineContainer().get());
    EXPECT_EQ(played(), std::vector<std::string>{"FX_DRINK"});
    EXPECT_FALSE(bar->switcher()->mouseEnabled()) << "the switch is blocked during the pour";
    EXPECT_FALSE(bar->coffeeMachineContainer()->mouseChildren()) << "and the cup cannot be taken";
    EXPECT_TRUE(bar->switcher()->getChildByName("ani")->visible());
    hs->advance(500);
    // The top of the stack is found by going down two children, because each cup carries the next.
    auto cup3 = cup1->childCup()->childCup();
    EXPECT_EQ(cup3->contentFrame(), kCoffee);
    EXPECT_GT(cup3->level(), 7);
    EXPECT_LT(cup3->level(), 70);
    // 1100 milliseconds in all, a little more than the pour, so the level must have stopped at
    // exactly 7 and not run past it.
    hs->advance(600);
    EXPECT_EQ(cup3->level(), 7) << "exactly full";
    EXPECT_EQ(cup1->contentFrame(), kEmpty);
    EXPECT_EQ(cup1->childCup()->contentFrame(), kEmpty);
    EXPECT_TRUE(bar->checkIds().empty());
    EXPECT_TRUE(bar->switcher()->mouseEnabled());
    EXPECT_TRUE(bar->coffeeMachineContainer()->mouseChildren());
    EXPECT_FALSE(bar->switcher()->getChildByName("ani")->visible());
    EXPECT_NEAR(cup1->x(), -213, 1e-6);
    EXPECT_NEAR(cup1->y(), 120, 1e-6);
}

// Half a second pours half a cup, 31.5 of the 63. Coffee at 38.5 therefore gets to 7, while water
// or a drained cup is first set back to 70 and gets to 38.5.
TEST_F(CoffeeBar, APourFillsOnFromCoffeeAndStartsAgainFromWaterOrDrained) {
    struct Case {
        const char* what;
        int frame;
        double startLevel;
        double afterHalf;  // the level after 0.5 s of pouring
    } cases[] = {
        {"on coffee half full it fills on", kCoffee, 38.5, 7},
        {"on water it starts from empty", kWater, 7, 38.5},
        {"on a drained cup it starts from empty", 7, 7, 38.5},
    };
    for (const auto& c : cases) {
        auto cup = newCup();
        cup->setContentIdx(c.frame);
        // Turns the wanted level into progress: 38.5 gives 31.5 / 63, or 0.5, and 7 gives 1.
        cup->addProgress((70 - c.startLevel) / 63);
        dropAtBar(cup, {-213, 90});
        ASSERT_EQ(cup->parent(), bar->coffeeMachineContainer().get()) << c.what;
        hs->advance(500);
        EXPECT_EQ(cup->contentFrame(), kCoffee) << c.what;
        // The margin of 1.4 is about 22 milliseconds of pouring, which leaves room for the length
        // of a tick.
        EXPECT_NEAR(cup->level(), c.afterHalf, 1.4) << c.what;
        hs->advance(700);
        EXPECT_EQ(cup->level(), 7) << c.what;
        // Takes the cup away from the spout, so the next row finds it free.
        lift(cup);
        cup->removeFromParent();
    }
}

// Each pour has its own id and its own second, and each adds its share to the cup under the spout.
// The switch begins the first pour at 0 and the cup begins the second at 500 milliseconds, so both
// run until the first ends at 1000.
TEST_F(CoffeeBar, OverlappingPoursFillFasterAndTheFirstToEndFreesTheSwitch) {
    pressOn(bar->switcher());
    EXPECT_EQ(bar->checkIds().size(), 1u);
    recorder->clear();
    const Point sw = bar->switcher()->localToGlobal({0, 0});
    hs->tap(testsupport::HeadlessStage::kMouse, sw.x, sw.y);
    EXPECT_EQ(bar->checkIds().size(), 1u) << "the blocked switch takes no press";
    hs->advance(500);
    auto cup = newCup();
    dropAtBar(cup, {-220, 100});
    EXPECT_EQ(bar->checkIds().size(), 2u) << "the spout is not blocked";
    const double before = cup->level();
    hs->advance(125);
    // One pour lowers the level by 63 a second and two by 126, so 125 milliseconds take off about
    // 15.75.
    EXPECT_NEAR(before - cup->level(), 63 * 2 * 0.125, 63 * 2 * 0.05) << "two shares a tick";
    hs->advance(400);
    EXPECT_EQ(bar->checkIds().size(), 1u) << "the first pour ended";
    // The first pour to end frees the switch and hides the stream, although the second still has
    // about half a second to run.
    EXPECT_TRUE(bar->switcher()->mouseEnabled());
    EXPECT_FALSE(bar->switcher()->getChildByName("ani")->visible());
    // Already full after half a second under two pours. The second pour goes on, but the level
    // stays at 7.
    EXPECT_EQ(cup->level(), 7);
    hs->advance(600);
    EXPECT_TRUE(bar->checkIds().empty());
}

// The pour's length doesn't depend on a cup: its id is still there at 900 milliseconds and gone at
// 1100, when the switch is free again.
TEST_F(CoffeeBar, APourWithoutACupRunsItsSecondAllTheSame) {
    pressOn(bar->switcher());
    EXPECT_EQ(played(), std::vector<std::string>{"FX_DRINK"});
    hs->advance(900);
    EXPECT_EQ(bar->checkIds().size(), 1u);
    hs->advance(200);
    EXPECT_TRUE(bar->checkIds().empty());
    EXPECT_TRUE(bar->switcher()->mouseEnabled());
}

// The spout holds one cup. A new one pushes the old one out, and the old cup goes to the floor's
// layer, not back to the spout or onto the bar.
TEST_F(CoffeeBar, ACupSetUnderAnOccupiedSpoutPushesTheOldCupDownAndNeverTakesItBack) {
    auto first = newCup();
    dropAtBar(first, {-213, 100});
    // Lets the first cup's pour end, since the cup is blocked while it runs.
    hs->advance(1200);
    auto second = newCup();
    dropAtBar(second, {-230, 100});
    EXPECT_EQ(bar->coffeeMachineContainer()->numChildren(), 1);
    EXPECT_EQ(second->parent(), bar->coffeeMachineContainer().get());
    EXPECT_NE(first->parent(), bar->coffeeMachineContainer().get());
    EXPECT_NE(first->parent(), bar->objContainer().get()) << "the bar itself never takes it back";
    EXPECT_EQ(first->parent(), layer.get()) << "the floor places it";
    auto far = newCup();
    // The spout is at -213, so -163 is exactly 50 away and already refused, while the second cup
    // at -230 was only 17 away.
    dropAtBar(far, {-163, 100});
    EXPECT_NE(far->parent(), bar->coffeeMachineContainer().get()) << "50 from the spout is too far";
}

// Characters are taken with x strictly between -141 and 85 and y less than 200. They then stand at
// 189, with x brought into -91 to 56: 84 becomes 56 and 0 stays. Objects go by their centre and
// foot to the counter or a plate.
TEST_F(CoffeeBar, CharactersAndObjectsEndWhereTheBarPutsThem) {
    struct PersonCase {
        double x, y;
        bool taken;
        double wantX;
    } persons[] = {{-141, 150, false, 0}, {85, 150, false, 0}, {0, 200, false, 0}, {-140, 150, true, -91},
                   {84, 150, true, 56}, {0, 100, true, 0}};
    for (const auto& c : persons) {
        auto p = person(4);
        dropAtBar(p, {c.x, c.y});
        EXPECT_EQ(p->parent() == bar->personContainer().get(), c.taken) << c.x << ", " << c.y;
        if (!c.taken) continue;
        hs->advance(3000);
        EXPECT_NEAR(p->x(), c.wantX, 1e-6);
        EXPECT_NEAR(p->y(), 189, 1e-6);
        p->removeFromParent();
    }
    struct ObjCase {
        const char* what;
        // The centre and the foot at the drop, in the bar's coordinates. The foot at rest is given
        // in the same coordinates, also for an object that ends on a plate.
        double centreX, bottom;
        const char* into;
        double wantBottom;
    } objects[] = {
        {"by the machine: foot on 210", -200, 100, "objContainer", 210},
        {"centre exactly 48: the last rule, foot into [154, 217]", 48, 100, "objContainer", 154},
        {"centre 49, above 140: down to 140", 49, 100, "objContainer", 140},
        {"right, low: up to 167", 200, 200, "objContainer", 167},
        {"over plate 1 with its foot at 38: stays on the counter", 134, 38, "objContainer", 140},
        {"over plate 2 above 38: onto the plate", 250, 20, "disk2", 20},
        {"left of the machine: into [154, 217]", -310, 120, "objContainer", 154},
    };
    for (const auto& c : objects) {
        auto t = venues::toy(30, 30);
        dropAtBar(t, {c.centreX, c.bottom});
        // Stops here if nobody took the toy, because the next line reads the parent's name.
        ASSERT_TRUE(t->parent()) << c.what;
        EXPECT_EQ(t->parent()->name(), c.into) << c.what;
        hs->advance(3000);
        EXPECT_NEAR(t->getValidRect(*bar).bottom(), c.wantBottom, 1e-6) << c.what;
        t->removeFromParent();
    }
}

// A plate holds one cake. The new one is centred at 134 and its foot, dropped at 5, is brought
// down to 11, while the old one moves to the counter, where feet rest at 140 or lower.
TEST_F(CoffeeBar, ACakeOnAFullPlateSendsTheOldOneDownOntoTheCounter) {
    // Fetched before the drop, while it is still the plate's first child.
    auto old = std::dynamic_pointer_cast<app::ui::base::InteractiveObj>(bar->disk1()->getChildAt(0));
    ASSERT_TRUE(old);
    auto cake = library::create<app::ui::bf1::Cake3>("jinianpin.Cake3");
    ASSERT_TRUE(cake);
    dropAtBar(cake, {120, 5});
    ASSERT_EQ(cake->parent(), bar->disk1().get());
    hs->advance(3000);
    const auto r = cake->getValidRect(*bar);
    EXPECT_NEAR((r.left() + r.right()) / 2, 134, 1e-6) << "centred on the plate";
    EXPECT_NEAR(r.bottom(), 11, 1e-6) << "its foot brought into [11, 35]";
    EXPECT_EQ(old->parent(), bar->objContainer().get()) << "the old cake lands on the counter";
    EXPECT_GE(old->getValidRect(*bar).bottom(), 140);
}

// The cake is eaten while it hangs on the root, yet it returns to its container and its exact
// place, because lift saw it there first. It must also count as uneaten again, or it could not be
// eaten a second time.
TEST_F(CoffeeBar, AnEatenCakeComesBackToWhereItWasPickedUp) {
    auto cake = std::dynamic_pointer_cast<app::ui::base::FoodItem>(bar->objContainer()->getChildByName("cake4"));
    ASSERT_TRUE(cake);
    const Point home{cake->x(), cake->y()};
    lift(cake);
    cake->doEat();
    cake->doEatAndReborn();
    hs->advance(3000);
    EXPECT_EQ(cake->parent(), bar->objContainer().get());
    EXPECT_NEAR(cake->x(), home.x, 1e-6);
    EXPECT_NEAR(cake->y(), home.y, 1e-6);
    EXPECT_FALSE(cake->isEated());
}

}  // namespace
}  // namespace shop
