// The coffee cup: its level under a pour, stacking onto the top of a stack, drinking and
// water, reset, and the way home of a cup whose born holder cannot take it.
#include <numeric>

#include "app/core/BroadcastVo.h"
#include "app/core/Ticker.h"
#include "app/jinianpin/ShopKit.h"
#include "app/ui/base/RubbishBin.h"
#include "app/ui/canting/ShuiCao.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/core/Lifetime.h"
#include "platform/library/Domain.h"

namespace shop {
namespace {

using app::ui::jinianpindian::CoffeeCup;
using app::vo::ActionVo;
namespace library = platform::library;

// Drives real coffee cups on a headless shop stage and checks their frame, level and parent after
// pours, drinks, water, drops and a trip through the bin. The content frame says what a cup holds,
// and the level runs from 70 when empty to 7 when full, so a whole cup is a travel of 63. Cups
// stack by sitting in the holder of the cup below. Pouring or drinking on a lower cup is passed up
// to the top one, while water and reset are not. The second fixture records where its cups were
// born before they are lifted, since their way home depends on it.
constexpr int kCoffee = 2, kJuice = 3, kWater = 5, kEmpty = 6, kDrained = 7;

class CoffeeCups : public ShopTest {
protected:
    // The cup starts on the shop's layer; a caller that stacks or drags it moves it from there.
    // Any frame but the empty one is set and then filled by a whole pour, so a drained cup from
    // here also stands at level 7, while an empty one is left at 70.
    std::shared_ptr<CoffeeCup> cup(int frame = kEmpty, double x = 2000, double y = 900) {
        auto c = library::create<CoffeeCup>("jinianpin.CoffeeCup");
        EXPECT_TRUE(c);
        c->setPosition(x, y);
        layer->addChild(c);
        if (frame != kEmpty) {
            c->setContentIdx(frame);
            c->addProgress(1);
        }
        return c;
    }
    // A stack on the shop's floor, bottom first, each cup showing its frame full.
    std::vector<std::shared_ptr<CoffeeCup>> stack(std::initializer_list<int> frames) {
        std::vector<std::shared_ptr<CoffeeCup>> cups;
        for (int f : frames) {
            cups.push_back(cup(f));
            // The last but one cup is the top of the stack built so far, so each new cup goes into
            // the holder of its direct neighbour.
            if (cups.size() > 1) cups[cups.size() - 2]->addCup(cups.back());
        }
        return cups;
    }
    // `dragged` on the root with its footprint's centre x `dx` from `receiver`'s origin and
    // its foot at `bottom`, both in receiver space; whether the receiver takes it.
    bool offers(CoffeeCup& receiver, const std::shared_ptr<CoffeeCup>& dragged, double dx, double bottom) {
        // The cup is parented and put at the root's origin before it is measured, so the shift
        // worked out below is also its final position on the root.
        root->addChild(dragged);
        dragged->setPosition(0, 0);
        const Rect r = dragged->getValidRect(receiver);
        // How far the footprint has to move, in receiver space. The footprint's centre lies 1
        // right of the cup's origin (26 left, 54 wide), so with an unscaled receiver at x 2000 on
        // the root and dx 29.9 the centre starts at -1999 and the shift is 2028.9.
        const Point want{dx - (r.x + r.width / 2), bottom - r.bottom()};
        const Point at = receiver.localToGlobal(want);
        // Taking the receiver's global origin off the converted point leaves a pure displacement.
        // Without it the receiver's own position would be added to the shift a second time.
        const Point zero = receiver.localToGlobal({0, 0});
        dragged->setPosition(at.x - zero.x, at.y - zero.y);
        item = {};
        item.view = dragged;
        // The receiver has to answer with itself, even when a cup further up its stack will hold
        // the dragged one. The cast makes both sides pointers to the same base, so that the
        // addresses can be compared.
        return receiver.findHandler(item, nullptr).get() == static_cast<app::ui::base::IDropHandler*>(&receiver);
    }
    // Filled by offers and kept afterwards, so that a test can hand the same item to handleDrop
    // once the offer was accepted.
    app::vo::TouchedPointItem item;
};

TEST_F(CoffeeCups, StartsEmptyWithTheMaskOnTheContentAndAFixedFootprint) {
    auto c = cup(kEmpty, 500, 600);
    EXPECT_EQ(c->type, app::vo::Constant::TYPE_COFFEE_CUP);
    EXPECT_EQ(c->contentFrame(), kEmpty);
    EXPECT_EQ(c->lastFrame(), kDrained);
    EXPECT_DOUBLE_EQ(c->level(), CoffeeCup::EMPTY_Y);
    auto content = c->getChild<platform::DisplayObject>("content");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->mask().get(), c->getChildByName("maskView").get());
    auto top = cup();
    c->addCup(top);
    // Both the second cup and the scale are applied before measuring. The footprint must still run
    // from 474 to 528 across and from 563 to 642 down for a cup at 500, 600.
    c->setScaleX(1.2);
    c->setScaleY(1.2);
    const Rect r = c->getValidRect(*layer);
    EXPECT_DOUBLE_EQ(r.x, 500 - 26);
    EXPECT_DOUBLE_EQ(r.y, 600 - 37);
    EXPECT_DOUBLE_EQ(r.width, 54);
    EXPECT_DOUBLE_EQ(r.height, 79) << "its own scale and the cup on it leave the footprint alone";
}

TEST_F(CoffeeCups, TheLevelKeepsItsFrameResetsOnAnotherAndStopsAtFull) {
    // One cup goes through all the rows, so each starts from the level the row before it left and
    // their order matters. A pour lowers the level by 63 times its progress: 70 - 31.5 = 38.5,
    // then 38.5 - 15.75 = 22.75. A pour of 1.5 would end at -24.5 and is stopped at 7.
    struct Step {
        const char* what;
        int frame;        // setContentIdx, 0 for none
        double progress;  // addProgress after it
        int wantFrame;
        double wantLevel;
    } steps[] = {
        {"coffee on an empty cup starts from empty", kCoffee, 0, kCoffee, 70},
        {"half a pour", 0, 0.5, kCoffee, 38.5},
        {"the same frame keeps the level", kCoffee, 0, kCoffee, 38.5},
        {"and fills on from it", kCoffee, 0.25, kCoffee, 22.75},
        {"another drink starts again from empty", kJuice, 0, kJuice, 70},
        {"more than a cup stops at full", 0, 1.5, kJuice, 7},
        {"full stays full", 0, 0.3, kJuice, 7},
        {"water switched to coffee is empty again", kWater, 0, kWater, 70},
    };
    auto c = cup();
    for (const auto& s : steps) {
        if (s.frame) c->setContentIdx(s.frame);
        if (s.progress > 0) c->addProgress(s.progress);
        EXPECT_EQ(c->contentFrame(), s.wantFrame) << s.what;
        EXPECT_DOUBLE_EQ(c->level(), s.wantLevel) << s.what;
    }
}

TEST_F(CoffeeCups, ASecondOfTicksOfFortyOneAndFortyTwoMillisecondsFillsAnEmptyCupExactly) {
    std::vector<int> dts;
    // Every third tick is 41 ms: 8 x 41 + 16 x 42 = 328 + 672 = 1000.
    for (int i = 0; i < 24; ++i) dts.push_back(i % 3 == 2 ? 41 : 42);
    ASSERT_EQ(std::accumulate(dts.begin(), dts.end(), 0), 1000);
    auto c = cup();
    for (size_t i = 0; i < dts.size(); ++i) {
        // The frame is set again before every pour. That works because setting the frame a cup
        // already shows keeps its level; otherwise each tick would start again from 70.
        c->setContentIdx(kCoffee);
        c->addProgress(dts[i] / 1000.0);
        if (i + 1 < dts.size()) {
            // After 23 ticks 959 ms have been poured, which leaves the level near 9.58.
            EXPECT_GT(c->level(), CoffeeCup::FULL_Y) << "not full before the last tick";
        }
    }
    // Compared exactly, not nearly: the rounding of 24 added fractions must not leave the cup a
    // hair short of full.
    EXPECT_EQ(c->level(), CoffeeCup::FULL_Y);
}

TEST_F(CoffeeCups, PouringAndDrinkingActOnTheTopCupOnly) {
    auto cups = stack({kEmpty, kWater, kEmpty});
    // The pour is aimed at the bottom cup and has to travel two cups up, past the water in the
    // middle, which must stay as it is.
    cups[0]->setContentIdx(kCoffee);
    cups[0]->addProgress(1);
    EXPECT_EQ(cups[2]->contentFrame(), kCoffee);
    EXPECT_EQ(cups[2]->level(), 7);
    EXPECT_EQ(cups[1]->contentFrame(), kWater);
    EXPECT_EQ(cups[0]->contentFrame(), kEmpty);
    EXPECT_EQ(cups[0]->level(), 70);
    // findChildCup goes all the way to the top of the stack, whereas childCup gives the cup
    // directly above.
    EXPECT_EQ(&cups[0]->findChildCup(), cups[2].get());
    EXPECT_TRUE(cups[0]->hasChild());
    EXPECT_FALSE(cups[2]->hasChild());
    // Asked of the middle cup this time, so the request is passed up from any height. Draining
    // changes the frame and nothing else.
    cups[1]->doDrink();
    EXPECT_EQ(cups[2]->contentFrame(), kDrained);
    EXPECT_EQ(cups[2]->level(), 7) << "the level stays where it was";
    EXPECT_EQ(cups[1]->contentFrame(), kWater);
}

TEST_F(CoffeeCups, ACupGoesOnTopOfAStackUnlessItsTopHoldsADrink) {
    struct Case {
        const char* what;
        std::vector<int> stack;  // bottom first
        bool takes;
    } cases[] = {
        {"a drink on top of empty cups", {kEmpty, kEmpty, kCoffee}, false},
        {"a lone cup with a drink", {kJuice}, false},
        {"drained on top", {kEmpty, kDrained}, true},
        {"water on top", {kWater}, true},
        {"empty on top of a drink", {kCoffee, kEmpty}, true},
        {"a lone empty cup", {kEmpty}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<CoffeeCup>> cups;
        // Built by hand because the stack helper takes an initializer list, which cannot be made
        // from a row's vector.
        for (int f : c.stack) {
            cups.push_back(cup(f));
            if (cups.size() > 1) cups[cups.size() - 2]->addCup(cups.back());
        }
        // The dragged cup holds coffee, so a stack that takes it ends with a drink on top and has
        // to refuse the next cup.
        auto dragged = cup(kCoffee);
        const double bottom = cups[0]->getBounds(cups[0].get()).y + 20;
        // Stops the test on a wrong answer, since the drop below relies on the item that this
        // offer filled in.
        ASSERT_EQ(offers(*cups[0], dragged, 0, bottom), c.takes) << c.what;
        if (!c.takes) continue;
        // The drop is given to the bottom cup, which passes it on to the holder of the top one.
        // Position 0, 0 there is the cup's resting place.
        cups[0]->handleDrop(item);
        EXPECT_EQ(dragged->parent(), cups.back()->holder().get()) << c.what << ": onto the top cup";
        EXPECT_EQ(dragged->x(), 0) << c.what;
        EXPECT_EQ(dragged->y(), 0) << c.what;
        EXPECT_TRUE(dragged->isStatic()) << c.what << ": it snaps, without motion";
        auto more = cup();
        // The bounds are read again because the stack has grown by the dropped cup, and a foot
        // taken from the old top could be refused for its height instead of for the drink.
        EXPECT_FALSE(offers(*cups[0], more, 0, cups[0]->getBounds(cups[0].get()).y + 20))
            << c.what << ": with the drink now on top the stack takes no more";
    }
}

TEST_F(CoffeeCups, ACupIsStackedOnlyCloserThanThirtySidewaysAndWithItsFootInsideTheDrawnHeight) {
    auto base = stack({kEmpty, kEmpty});
    // Measured in the bottom cup's own space, the same space that offers takes its foot in, so it
    // covers the cup stacked on it too.
    const Rect b = base[0]->getBounds(base[0].get());
    // Both limits are strict. Sideways 29.9 is taken and 30 is not, on either side; the foot must
    // lie between the top and bottom edges, and a foot exactly on an edge is refused.
    struct Case {
        double dx, bottom;
        bool takes;
    } cases[] = {
        {29.9, b.y + 30, true},   {-29.9, b.y + 30, true},     {30, b.y + 30, false},
        {-30, b.y + 30, false},   {0, b.y, false},            {0, b.y + 0.1, true},
        {0, b.bottom(), false},   {0, b.bottom() - 0.1, true}, {0, b.bottom() + 40, false},
    };
    for (const auto& c : cases) {
        auto dragged = cup();
        EXPECT_EQ(offers(*base[0], dragged, c.dx, c.bottom), c.takes) << "dx " << c.dx << ", foot " << c.bottom;
    }
    // Offering a cup to itself moves the receiver onto the root, so this check stands after the
    // others.
    EXPECT_FALSE(offers(*base[0], base[0], 0, b.y + 30)) << "never itself";
}

TEST_F(CoffeeCups, AStackCarriedToAMouthDrainsOnlyItsTopAndWaterIsNeverOffered) {
    auto p = person(3);
    p->setPosition(600, 800);
    layer->addChild(p);
    const Point mouth = p->localToGlobal({1, -98});
    // Centres the cup's footprint on the mouth. The root lies at the stage's origin unscaled, so
    // the global mouth point can be used directly as a root position.
    auto place = [&](const std::shared_ptr<CoffeeCup>& c) {
        root->addChild(c);
        c->setPosition(0, 0);
        const Rect r = c->getValidRect(*root);
        c->setPosition(mouth.x - (r.x + r.width / 2), mouth.y - (r.y + r.height / 2));
    };
    auto cups = stack({kCoffee, kJuice});
    place(cups[0]);
    // A drag move is enough for a sip; nothing is dropped. The bottom cup is the one carried, yet
    // the cup above it is drained.
    cups[0]->doAction(ActionVo(ActionVo::DRAG_MOVE));
    EXPECT_EQ(cups[1]->contentFrame(), kDrained);
    EXPECT_EQ(cups[0]->contentFrame(), kCoffee) << "the lower cup keeps its coffee";

    int heard = 0;
    // Counts the broadcasts on the food channel. It is registered after the first sip, so that one
    // is not part of the count.
    struct Ear : platform::Trackable {
        int* n;
        void on(app::core::BroadcastVo&) { ++*n; }
    } ear;
    ear.n = &heard;
    app::vo::GameData::foodListener().addListener(&Ear::on, &ear);
    for (int f : {kWater, kEmpty, kDrained}) {
        auto c = cup(f);
        place(c);
        c->doAction(ActionVo(ActionVo::DRAG_MOVE));
        EXPECT_EQ(c->contentFrame(), f);
    }
    EXPECT_EQ(heard, 0) << "water, empty and drained cups say nothing on the food channel";
    // A coffee in the same place does broadcast, which shows that the zero above comes from the
    // cups and not from a listener that hears nothing.
    auto drink = cup(kCoffee);
    place(drink);
    drink->doAction(ActionVo(ActionVo::DRAG_MOVE));
    EXPECT_EQ(heard, 1);
}

TEST_F(CoffeeCups, WaterFillsALoneCupWhateverItHeldAndLeavesAStackAlone) {
    for (int f : {kCoffee, kDrained, kEmpty, kWater}) {
        auto c = cup(f);
        // Half a cup is taken off first, so that a full level afterwards has to come from
        // fillWater and not from the helper's pour.
        c->addProgress(-0.5);
        c->fillWater();
        EXPECT_EQ(c->contentFrame(), kWater) << f;
        EXPECT_EQ(c->level(), 7) << f;
    }
    auto cups = stack({kEmpty, kCoffee});
    // Unlike a pour, water is not passed up: with a cup on top, neither the bottom cup nor the top
    // one changes.
    cups[0]->fillWater();
    EXPECT_EQ(cups[0]->contentFrame(), kEmpty);
    EXPECT_EQ(cups[1]->contentFrame(), kCoffee);
    EXPECT_EQ(cups[0]->level(), 70);
}

TEST_F(CoffeeCups, ACupCarriedUnderARunningTapFillsAloneButNotInAStack) {
    auto sink = library::create<app::ui::canting::ShuiCao>("canting.ShuiCao");
    ASSERT_TRUE(sink);
    sink->setPosition(300, 500);
    root->addChild(sink);
    pressOn(sink);
    ASSERT_TRUE(sink->isOpen());
    // Puts the centre of the footprint's foot at 25, 30 in the sink's space, using the same
    // displacement between two converted points as offers, then reports one drag move.
    auto underTap = [&](const std::shared_ptr<CoffeeCup>& c) {
        root->addChild(c);
        c->setPosition(0, 0);
        const Rect r = c->getValidRect(*sink);
        const Point at = sink->localToGlobal({25 - (r.x + r.width / 2), 30 - r.bottom()});
        const Point zero = sink->localToGlobal({0, 0});
        c->setPosition(at.x - zero.x, at.y - zero.y);
        c->doAction(ActionVo(ActionVo::DRAG_MOVE));
    };
    auto lone = cup(kCoffee);
    underTap(lone);
    EXPECT_EQ(lone->contentFrame(), kWater);
    EXPECT_EQ(lone->level(), 7);
    auto cups = stack({kEmpty, kDrained});
    underTap(cups[0]);
    EXPECT_EQ(cups[0]->contentFrame(), kEmpty);
    EXPECT_EQ(cups[1]->contentFrame(), kDrained);
}

TEST_F(CoffeeCups, ResetEmptiesTheCupButKeepsItsLevelAndTheCupsOnIt) {
    auto cups = stack({kCoffee, kJuice});
    // Reset acts on the cup it is called on, even with another on top. The level stays at 7, but
    // the next drink still starts at 70 because its frame differs from the empty one.
    cups[0]->reset();
    EXPECT_EQ(cups[0]->contentFrame(), kEmpty);
    EXPECT_EQ(cups[0]->level(), 7);
    EXPECT_EQ(cups[0]->childCup(), cups[1]);
    EXPECT_EQ(cups[1]->contentFrame(), kJuice);
}

// Three empty cups stacked away from a rubbish bin, with their homes recorded. A cup dropped in
// the bin is swallowed and later sent home, and the tests differ in what has become of that home
// meanwhile.
class CupsGoingHome : public CoffeeCups {
protected:
    void SetUp() override {
        CoffeeCups::SetUp();
        bin = library::create<app::ui::base::RubbishBin>("shiwai.RubbishBin");
        ASSERT_TRUE(bin);
        bin->setPosition(2600, 950);
        layer->addChild(bin);
        cups = stack({kEmpty, kEmpty, kEmpty});
        // Recorded once the stack stands, so the third cup's home is the second cup's holder and
        // the second's is the first's.
        for (auto& c : cups) c->createBornInfo();
    }
    // Lifts `c` off whatever holds it onto the root, as a press does.
    void lift(const std::shared_ptr<CoffeeCup>& c) {
        c->createBornInfo();
        // The global place is read while the cup still hangs in its old parent; after the move to
        // the root its own x and y would mean something else.
        const Point at = c->parent()->localToGlobal({c->x(), c->y()});
        c->setPosition(at.x, at.y);
        root->addChild(c);
    }
    // Drops the cup with its footprint's centre on the bin's opening, through the scene as a real
    // drop goes, and then runs the clock until it has been sent home. A failed assertion here
    // leaves this helper but not the test that called it.
    void intoTheBin(const std::shared_ptr<CoffeeCup>& c) {
        const Point mouth = bin->localToGlobal({15, -160});
        const Rect r = c->getValidRect(*root);
        c->setPosition(c->x() + mouth.x - (r.x + r.width / 2), c->y() + mouth.y - (r.y + r.height / 2));
        app::vo::TouchedPointItem it;
        it.view = c;
        scene->handleDrop(it);
        ASSERT_EQ(c->parent(), bin->container().get()) << "swallowed";
        hs->advance(4000);
    }
    std::shared_ptr<app::ui::base::RubbishBin> bin;
    std::vector<std::shared_ptr<CoffeeCup>> cups;
};

TEST_F(CupsGoingHome, ACupCarryingItsOwnBornHolderGoesToTheFloorWhereItWasBorn) {
    // Worked out before anything is lifted, because the holder moves along with the second cup.
    const Point born = layer->globalToLocal(cups[1]->holder()->localToGlobal({0, 0}));
    lift(cups[2]);
    lift(cups[1]);
    cups[2]->addCup(cups[1]);  // cup3 now carries cup2, whose rim is cup3's born holder
    // Going back into the born holder would put the third cup inside a cup that it carries itself,
    // a loop of parents, so the floor below that holder is used instead.
    intoTheBin(cups[2]);
    EXPECT_EQ(cups[2]->parent(), layer.get()) << "on the shop's floor, not lost in the bin";
    EXPECT_NEAR(cups[2]->x(), born.x, 1e-9);
    EXPECT_NEAR(cups[2]->y(), born.y, 1e-9);
    EXPECT_TRUE(cups[2]->visible());
    EXPECT_EQ(cups[2]->childCup(), cups[1]) << "still carrying cup2";
    EXPECT_FALSE(cups[0]->hasChild());
}

TEST_F(CupsGoingHome, ACupWhoseBornHolderIsTakenGoesOnTopOfItsBornStack) {
    lift(cups[2]);
    auto other = cup();
    cups[1]->addCup(other);  // cup3's born holder now holds another cup
    // The born holder is occupied, so the cup climbs to the top of that stack and rests at 0, 0 in
    // the other cup's holder.
    intoTheBin(cups[2]);
    EXPECT_EQ(cups[2]->parent(), other->holder().get()) << "on top of the stack it was born on";
    EXPECT_EQ(cups[2]->x(), 0);
    EXPECT_NEAR(cups[2]->y(), 0, 1e-9);
    EXPECT_EQ(cups[1]->childCup(), other) << "never two cups in one holder";
    EXPECT_EQ(cups[1]->holder()->numChildren(), 1);
    EXPECT_EQ(cups[2]->contentFrame(), kEmpty);
}

TEST_F(CupsGoingHome, AFreeBornHolderTakesItsCupBack) {
    lift(cups[2]);
    cups[2]->setContentIdx(kCoffee);
    cups[2]->addProgress(1);
    intoTheBin(cups[2]);
    EXPECT_EQ(cups[2]->parent(), cups[1]->holder().get());
    // The coffee poured before the drop is gone: a cup comes home empty.
    EXPECT_EQ(cups[2]->contentFrame(), kEmpty);
    // The second cup now goes through the bin carrying the third. Its home is the first cup's
    // holder, which it does not carry, so it can return there with its load.
    lift(cups[1]);
    intoTheBin(cups[1]);
    EXPECT_EQ(cups[1]->parent(), cups[0]->holder().get()) << "with cup3 still on it";
    EXPECT_EQ(cups[1]->childCup(), cups[2]);
}

}  // namespace
}  // namespace shop
