// The stools and their easter egg, the ice-cream drink's taps and refill, and the balloons.
#include "app/controller/CaiDanController.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/jinianpin/ShopKit.h"
#include "app/ui/jinianpindian/Balloon.h"
#include "app/ui/jinianpindian/ShuangGuanBingJiLin.h"
#include "app/ui/jinianpindian/YuanDeng.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"
#include "support/Must.h"

using testsupport::must;

namespace shop {
namespace {

using app::controller::CaiDanController;
using app::ui::jinianpindian::Balloon;
using app::ui::jinianpindian::ShuangGuanBingJiLin;
using app::ui::jinianpindian::YuanDeng;
using testsupport::HeadlessStage;
namespace library = platform::library;

// Records what the shop scene announces while the tests act on it. Drops through seat() and
// presses on balloons make the scene dispatch events that reach root, and the two handlers add
// their payloads to smokes and bombs. Both lists grow until a test clears them, so an expected
// size counts everything since the last clear. The drink tests build on the same fixture but work
// on a drink of their own, added straight to root.
class ShopEvents : public ShopTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the listeners are attached to the root it
        // provides.
        ShopTest::SetUp();
        root->addEventListener("ShowSmoke", this, &ShopEvents::onSmoke);
        root->addEventListener("BalloonBombed", this, &ShopEvents::onBomb);
    }
    void onSmoke(platform::Event& e) {
        // An event whose payload is of another type is skipped, so the size of smokes counts only
        // puffs that carry a point.
        if (const auto* d = static_cast<app::events::ExEvent&>(e).dataAs<app::events::ShowSmokeData>()) smokes.push_back(d->pt);
    }
    void onBomb(platform::Event& e) {
        if (const auto* d = static_cast<app::events::ExEvent&>(e).dataAs<app::events::BalloonBombedData>()) bombs.push_back(*d);
    }
    std::shared_ptr<YuanDeng> stool(int n) { return obj<YuanDeng>("deng" + std::to_string(n)); }
    void seat(const std::shared_ptr<app::ui::base::InteractiveObj>& p, int n) {
        // The release is 10 to the right of the container's origin, so a later reading of x 0
        // shows that the character was moved onto the seat and did not just stay where it was let
        // go.
        dropAt(p, stool(n)->container()->localToGlobal({10, 0}));
    }
    std::vector<std::shared_ptr<ShuangGuanBingJiLin>> drinks() const {
        std::vector<std::shared_ptr<ShuangGuanBingJiLin>> out;
        // Searches the whole tree below layer, because a dropped drink may end up inside any
        // container. The lambda calls itself, which is why it is held in a std::function. A drink
        // that is itself a container is counted and then searched as well.
        std::function<void(const platform::DisplayObjectContainer&)> walk = [&](const platform::DisplayObjectContainer& c) {
            for (const auto& ch : c.children()) {
                if (auto d = std::dynamic_pointer_cast<ShuangGuanBingJiLin>(ch)) out.push_back(d);
                if (auto cc = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ch)) walk(*cc);
            }
        };
        walk(*layer);
        return out;
    }
    std::vector<Point> smokes;
    std::vector<app::events::BalloonBombedData> bombs;
};

TEST_F(ShopEvents, ANewcomerPushesTheFirstCharacterOffTheStoolNeverBackOntoIt) {
    auto first = person(2);
    seat(first, 1);
    ASSERT_EQ(first->parent(), stool(1)->container().get());
    // Gives the motion onto the seat time to finish before the resting place is read.
    hs->advance(2000);
    EXPECT_NEAR(first->x(), 0, 1e-6);
    EXPECT_NEAR(first->y(), -5, 1e-6);
    EXPECT_TRUE(stool(1)->hasPerson());
    auto second = person(3);
    seat(second, 1);
    EXPECT_EQ(second->parent(), stool(1)->container().get());
    EXPECT_NE(first->parent(), stool(1)->container().get()) << "pushed off";
    EXPECT_TRUE(first->parent()) << "placed anew";
    // One child proves that the newcomer replaced the first character and was not added beside it.
    EXPECT_EQ(stool(1)->container()->numChildren(), 1);
}

TEST_F(ShopEvents, ThreeSeatedCharactersFindEggTenOnceWithOneDrinkAndAPuff) {
    auto& eggs = CaiDanController::getInstance();
    ASSERT_FALSE(eggs.isGot(CaiDanController::CAI_DAN_ICY_TOP_COFFEE));
    // The toy fills the third stool while only two characters sit, which separates "all stools
    // occupied" from "three characters seated".
    auto toy = venues::toy(40, 40);
    dropAt(toy, stool(3)->container()->localToGlobal({0, -35}));
    ASSERT_EQ(toy->parent(), stool(3)->container().get()) << "an object on a stool";
    hs->advance(2000);
    const auto r = toy->getValidRect(*stool(3)->container());
    EXPECT_NEAR(r.y + r.height / 2, -55, 1e-6) << "centred on the seat";
    seat(person(2), 1);
    seat(person(3), 2);
    EXPECT_FALSE(eggs.isGot(CaiDanController::CAI_DAN_ICY_TOP_COFFEE)) << "an object is no character";
    EXPECT_TRUE(drinks().empty());
    // Sounds made so far are forgotten, so the egg's sound found below can only come from the last
    // seating.
    recorder->clear();
    seat(person(4), 3);
    EXPECT_TRUE(eggs.isGot(CaiDanController::CAI_DAN_ICY_TOP_COFFEE));
    EXPECT_NE(std::find(played().begin(), played().end(), "FX_CAI_DAN"), played().end());
    ASSERT_EQ(drinks().size(), 1u);
    ASSERT_EQ(smokes.size(), 1u);
    // DRINK_AT is in the layer's space while the puff reports a stage point, so it is converted
    // before the comparison.
    const Point at = layer->localToGlobal(YuanDeng::DRINK_AT);
    EXPECT_NEAR(smokes[0].x, at.x, 1e-6);
    EXPECT_NEAR(smokes[0].y, at.y, 1e-6);
    EXPECT_TRUE(drinks()[0]->parent()) << "dropped where it was made";
    // Two further newcomers complete the three again, and neither brings a second drink or puff.
    seat(person(5), 3);
    seat(person(6), 2);
    EXPECT_EQ(drinks().size(), 1u) << "once a run";
    EXPECT_EQ(smokes.size(), 1u);
}

TEST_F(ShopEvents, WithEggTenOwnedThreeSeatedCharactersChangeNothing) {
    // The egg is registered before anyone sits down, so the third seating finds it already owned.
    CaiDanController::getInstance().check(CaiDanController::CAI_DAN_ICY_TOP_COFFEE);
    for (int n = 1; n <= 3; ++n) seat(person(n + 1), n);
    EXPECT_TRUE(drinks().empty());
    EXPECT_TRUE(smokes.empty());
}

class Drink : public ShopEvents {
protected:
    bool touches() const override { return true; }
    void SetUp() override {
        ShopEvents::SetUp();
        drink = library::create<ShuangGuanBingJiLin>();
        ASSERT_TRUE(drink);
        drink->setPosition(600, 600);
        root->addChild(drink);
        hs->frames(1);
        // A stage point 60 above the drink's origin. It is computed once, which holds as long as
        // the drink stays at 600, 600.
        at = drink->localToGlobal({0, -60});
    }
    // A press, `ms` of waiting with the finger moved `dx`, and the release on the drink.
    void tapAfter(int id, double ms, double dx = 0) {
        hs->press(id, at.x, at.y);
        if (dx != 0) {
            // The finger goes out and back in two halves, so the total time is still `ms`: 400 ms
            // with `dx` 600 is 200 ms each way, and the release is on the drink again.
            hs->move(id, at.x + dx, at.y, ms / 2);
            hs->move(id, at.x, at.y, ms / 2);
        } else {
            hs->advance(ms);
        }
        hs->release(id, at.x, at.y);
    }
    bool iceCream() const { return drink->getChildByName("icecream")->visible(); }
    int glass() const { return must(drink->getChild<platform::MovieClip>("drink"))->currentFrame(); }
    std::shared_ptr<ShuangGuanBingJiLin> drink;
    Point at;
};

TEST_F(Drink, TapsWithinFiveHundredMillisecondsByTheSameFingerEatItDown) {
    // The rows run in order on one drink, so each phase builds on the row before. Phase 1 has ice
    // cream and glass frame 1. The first tap removes the ice cream, and the next two move the
    // glass to frames 2 and 3.
    struct Step {
        const char* what;
        int finger;
        double ms, dx;
        int phase;
        bool iceCream;
        int glass;
    } steps[] = {
        {"501 ms is no tap", 0, 501, 0, 1, true, 1},
        {"500 ms is a tap: the ice cream is eaten", 0, 500, 0, 2, false, 1},
        {"a long drag within 500 ms still taps", 0, 400, 600, 3, false, 2},
        {"the third tap drinks it down", 0, 100, 0, 4, false, 3},
        {"a fourth tap changes nothing", 0, 100, 0, 4, false, 3},
    };
    // The fifth row's tap takes 100 ms after the third tap, well within the second before the
    // refill, so phase 4 still holds.
    for (const auto& s : steps) {
        tapAfter(s.finger, s.ms, s.dx);
        EXPECT_EQ(drink->phase, s.phase) << s.what;
        EXPECT_EQ(iceCream(), s.iceCream) << s.what;
        EXPECT_EQ(glass(), s.glass) << s.what;
    }
}

TEST_F(Drink, AReleaseOfAnotherFingerIsNoTapAndTheRefillComesASecondAfterTheThird) {
    hs->press(1, at.x, at.y);
    // The drink remembers one press at a time: the second finger's press replaces the first one's
    // record.
    hs->press(2, at.x + 5, at.y);
    hs->release(1, at.x, at.y);
    EXPECT_EQ(drink->phase, 1) << "the press recorded is finger 2's";
    ASSERT_TRUE(drink->touchInfo);
    EXPECT_EQ(drink->touchInfo->id, 2) << "left as it was";
    hs->release(2, at.x, at.y);
    EXPECT_EQ(drink->phase, 2);
    EXPECT_FALSE(drink->touchInfo) << "cleared after the tap";
    tapAfter(0, 50);
    tapAfter(0, 50);
    ASSERT_EQ(drink->phase, 4);
    // From the third tap, 900 ms and a 50 ms tap make 950, still empty; 100 more pass the full
    // second. The tap in between does not restart the wait, or the refill would come only after
    // about 1950 ms.
    hs->advance(900);
    tapAfter(0, 50);
    EXPECT_EQ(drink->phase, 4);
    hs->advance(100);
    EXPECT_EQ(drink->phase, 1) << "full again one second after the third tap";
    EXPECT_TRUE(iceCream());
    EXPECT_EQ(glass(), 1);
}

TEST_F(ShopEvents, EachBalloonBurstsInItsColourAndComesBackFallingIntoPlace) {
    struct Case {
        const char* name;
        int colour;
    } cases[] = {{"balloon1", 1}, {"balloon2", 5}, {"balloon3", 4}, {"balloon4", 2}};
    for (const auto& c : cases) {
        auto b = obj<Balloon>(c.name);
        ASSERT_TRUE(b) << c.name;
        EXPECT_EQ(must(b->getChild<platform::MovieClip>("colour"))->currentFrame(), c.colour) << c.name << " is drawn in it";
        // Taken before the first pop, since it is the place both returns are measured against.
        const Point home{b->x(), b->y()};
        bombs.clear();
        drags.clear();
        pressOn(b);
        ASSERT_EQ(bombs.size(), 1u) << c.name;
        EXPECT_EQ(bombs[0].colorId, c.colour);
        EXPECT_TRUE(drags.empty()) << "never carried";
        EXPECT_FALSE(b->visible());
        hs->advance(1050);
        ASSERT_TRUE(b->visible()) << c.name;
        EXPECT_LT(b->y(), home.y) << "falling in from above";
        hs->advance(200);
        // Popped again mid-fall: back where it belongs all the same.
        bombs.clear();
        // The balloon is still moving, so the press point is worked out from where it is now.
        const Point now = b->localToGlobal({0, -40});
        hs->press(HeadlessStage::kMouse, now.x, now.y);
        hs->release(HeadlessStage::kMouse, now.x, now.y);
        EXPECT_EQ(bombs.size(), 1u) << c.name << " pops during its fall";
        // Long enough for the second return and its whole fall. The resting place must be the
        // original one, not the height at which the second pop caught the balloon.
        hs->advance(4000);
        EXPECT_TRUE(b->visible());
        EXPECT_NEAR(b->y(), home.y, 1e-6) << c.name;
        EXPECT_NEAR(b->x(), home.x, 1e-6) << c.name;
    }
}

}  // namespace
}  // namespace shop
