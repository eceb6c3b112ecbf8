// The checkout: the clerk, where characters and objects end at the counter, the register's
// amounts and its one receipt per print, and the receipt's end in the bin.
#include "app/jinianpin/ShopKit.h"
#include "app/ui/clothesstore/PresetWearables.h"
#include "app/ui/f2/CashMachine.h"
#include "app/ui/f2/Invoice.h"
#include "app/ui/jinianpindian/CashCenter.h"
#include "app/vo/Constant.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"

namespace shop {
namespace {

using app::ui::f2::CashMachine;
using app::ui::f2::Invoice;
using app::ui::jinianpindian::CashCenter;
namespace library = platform::library;

// Fetches the counter and the register on it. The counter has two containers, one for characters
// and one for objects, and each has its own coordinates, in which the tests give their drop
// points.
class Checkout : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        counter = obj<CashCenter>("cashCenter");
        ASSERT_TRUE(counter);
        machine = counter->objContainer()->getChild<CashMachine>("machine");
        ASSERT_TRUE(machine);
    }
    // Drops `o` with its origin at `p` in `space`'s coordinates.
    void dropOriginAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                      Point p) {
        dropAt(o, space.localToGlobal(p));
    }
    std::shared_ptr<CashCenter> counter;
    std::shared_ptr<CashMachine> machine;
};

// Checks the order of children, which decides who is drawn in front: the characters' container
// comes first, behind the rest, and the objects' container last. The list of names checks the same
// order among the objects.
TEST_F(Checkout, TheClerkStandsBehindTheCounterAndTheObjectsOnIt) {
    auto clerk = counter->personContainer()->getChildByName("person1");
    ASSERT_TRUE(clerk) << "the drawer's character 1";
    EXPECT_EQ(clerk->x(), 73);
    EXPECT_EQ(clerk->y(), 65);
    EXPECT_EQ(counter->getChildIndex(counter->personContainer().get()), 0);
    std::vector<std::string> names;
    for (const auto& c : counter->objContainer()->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"maojin", "machine", "bag", "hua"}));
    EXPECT_EQ(counter->getChildIndex(counter->objContainer().get()), counter->numChildren() - 1);
}

// The gap runs from -268 to 22. A character dropped inside it goes to one of its ends: -127 and
// anything to the left goes to -268, anything to the right, such as -126.9, to 22. Outside the gap
// or on its ends x is kept, and y becomes 62 in each case.
TEST_F(Checkout, CharactersLeaveTheGapSplitAtMinus127AndStandAt62) {
    struct Case {
        double x, wantX;
    } cases[] = {{-127, -268}, {-126.9, 22}, {-300, -300}, {-268, -268}, {22, 22}, {300, 300}, {0, 22}, {-200, -268}};
    for (const auto& c : cases) {
        auto p = person(2);
        dropOriginAt(p, *counter->personContainer(), {c.x, 40});
        ASSERT_EQ(p->parent(), counter->personContainer().get()) << c.x;
        hs->advance(4000);
        EXPECT_NEAR(p->x(), c.wantX, 1e-6) << c.x;
        EXPECT_NEAR(p->y(), 62, 1e-6) << c.x;
        // Taken away so that the next row starts without this character at the counter.
        p->removeFromParent();
    }
    // The same container refuses a drop that is too low, and the character then ends in the
    // floor's layer.
    auto low = person(3);
    dropOriginAt(low, *counter->personContainer(), {200, 100});
    EXPECT_EQ(low->parent(), layer.get()) << "y 100 is in front of the counter: the floor places it";
}

// Over the desk, with the centre strictly between -200 and -55, an object whose top is above 90
// gets its foot set on 90, whether that lowers or lifts it: feet at 40 and at 110 both end on 90.
// With its top at 90 it stays. Elsewhere a foot above 20 falls to 20, and a lower one stays.
TEST_F(Checkout, ObjectsOverTheRegistersDeskSitOnNinetyElsewhereOnTwenty) {
    struct Case {
        const char* what;
        double centreX, top, h;
        double wantBottom;
    } cases[] = {
        {"inside the desk's stretch, top above 90: foot set on 90 (lowered)", -100, 0, 40, 90},
        {"inside, lifted onto 90", -100, 70, 40, 90},
        {"inside, top at 90 stays", -100, 90, 30, 120},
        {"centre exactly -200 is outside: falls onto 20", -200, -60, 40, 20},
        {"centre exactly -55 is outside", -55, -60, 40, 20},
        {"outside, above the counter: falls onto 20", 150, -100, 40, 20},
        {"outside, below 20 stays", 150, 10, 40, 50},
    };
    for (const auto& c : cases) {
        auto t = venues::toy(40, c.h);
        // The toy is dropped by its foot, so the point is top plus height: 70 and 40 give a foot
        // at 110.
        dropOriginAt(t, *counter->objContainer(), {c.centreX, c.top + c.h});
        ASSERT_EQ(t->parent(), counter->objContainer().get()) << c.what;
        hs->advance(3000);
        EXPECT_NEAR(t->getValidRect(*counter->objContainer()).bottom(), c.wantBottom, 1e-6) << c.what;
        t->removeFromParent();
    }
    // A toy 120 wide with its middle at 380 reaches to 440, past the end at 420, although its
    // middle is still over the counter.
    auto wide = venues::toy(120, 40);
    dropOriginAt(wide, *counter->objContainer(), {380, 60});
    EXPECT_EQ(wide->parent(), layer.get()) << "past the counter's right end (420)";
}

// The hat is let go at 73 across, where the clerk stands, so the clerk would be the nearest to
// take it.
TEST_F(Checkout, AHatLetGoOverTheClerkEndsOnTheCounter) {
    auto clerk = std::dynamic_pointer_cast<app::ui::base::InteractiveObj>(counter->personContainer()->getChildByName("person1"));
    ASSERT_TRUE(clerk);
    auto hat = library::create<app::ui::clothesstore::JiNianPinHat>("JiNianPinHat");
    dropCentreAt(hat, *counter->objContainer(), {73, 0});
    EXPECT_EQ(hat->parent(), counter->objContainer().get()) << "the counter alone decides";
}

// The amount is 10 plus the whole part of a hundred times the random number: 0 gives 10, 0.5 gives
// 60 and 0.999 gives 109. Each round goes through the full cycle of printing, waiting and taking
// the receipt, which leaves the register ready for the next.
TEST_F(Checkout, TheRegisterPrintsARandomAmountAndOneReceiptPerPrint) {
    EXPECT_EQ(machine->money, 0) << "nothing printed yet";
    struct Case {
        double random;
        int money;
    } cases[] = {{0, 10}, {0.999, 109}, {0.5, 60}};
    for (const auto& c : cases) {
        // Sets the next random number, so the amount is known before the press.
        platform::rng().script({c.random});
        recorder->clear();
        pressOn(machine);
        // The amount is set by the press itself, before the printing has run.
        EXPECT_EQ(machine->money, c.money) << c.random;
        EXPECT_EQ(played(), (std::vector<std::string>{"FX_CLICK", "FX_PRINT"})) << c.random;
        // Three frames bring the print under way without ending it, so the second press meets a
        // busy register.
        hs->frames(3);
        recorder->clear();
        pressOn(machine);
        EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"}) << "a tap while it prints only clicks";
        EXPECT_EQ(machine->money, c.money);
        // More ticks than the print still needs. The clip has to stop on its last frame and wait
        // there, and not start over.
        hs->frames(machine->totalFrames());
        ASSERT_EQ(machine->currentFrame(), machine->totalFrames());
        ASSERT_TRUE(machine->receiptWaits());
        auto display = machine->getChild<platform::DisplayObjectContainer>("cashDisplay");
        ASSERT_TRUE(display);
        auto txt = display->getChild<platform::TextField>("_txt");
        ASSERT_TRUE(txt);
        EXPECT_EQ(txt->text(), std::to_string(c.money));

        // A tap on the register's body while the receipt waits only clicks.
        recorder->clear();
        // A point on the register away from the receipt, since a press on the receipt would take
        // it.
        const Point body = machine->localToGlobal({-40, -30});
        hs->tap(testsupport::HeadlessStage::kMouse, body.x, body.y);
        EXPECT_EQ(played(), std::vector<std::string>{"FX_CLICK"});
        EXPECT_TRUE(machine->receiptWaits());

        // Emptied so that the one drag counted below must come from the press on the receipt.
        drags.clear();
        // The button stays down after this press, so the receipt is still held while it is
        // checked, and the release comes below.
        pressOn(machine->getChild<platform::DisplayObject>("invoiceView"), false);
        ASSERT_EQ(drags.size(), 1u) << "the receipt goes to the finger";
        auto receipt = std::dynamic_pointer_cast<Invoice>(drags[0]->view);
        ASSERT_TRUE(receipt);
        EXPECT_EQ(receipt->type, app::vo::Constant::TYPE_INVOICE);
        EXPECT_EQ(drags[0]->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
        // Taking the receipt is what puts the register back on frame 1.
        EXPECT_EQ(machine->currentFrame(), 1) << "idle again";
        EXPECT_FALSE(machine->receiptWaits());
        hs->release(testsupport::HeadlessStage::kMouse, 0, 0);
        receipt->removeFromParent();
    }
}

// Calling reborn on a receipt destroys it and takes it off the layer at once. The two seconds
// afterwards show that no delayed return follows.
TEST_F(Checkout, AReceiptInTheBinIsGoneForGood) {
    auto receipt = library::create<Invoice>();
    ASSERT_TRUE(receipt);
    receipt->setPosition(100, 100);
    layer->addChild(receipt);
    receipt->reborn();
    EXPECT_FALSE(receipt->parent());
    EXPECT_TRUE(receipt->isDestroyed());
    hs->advance(2000);
    EXPECT_FALSE(receipt->parent()) << "it never comes back";
}

}  // namespace
}  // namespace shop
