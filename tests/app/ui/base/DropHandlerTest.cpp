// The accept rules of drop containers and interactive containers: type lists, visibility on
// the stage, the excluded handler, nested handlers asked first (back-most first), and the
// geometry test of each handler.
#include <gtest/gtest.h>

#include "app/engine/EngineKit.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::vo::Constant;
using enginekit::ZoneHandler;
using enginekit::ZoneVessel;
using platform::Rect;

// Handlers get their zone in their own space and toys stand at stage point (100, 100). A handler
// at the origin therefore has the foot in its zone, and the geometry test passes unless a test
// moves the zone away.
class DropHandlerTest : public enginekit::EngineTest {
protected:
    // A handler on the stage taking feet in x 0..200, y 0..200 of its own space.
    std::shared_ptr<ZoneHandler> handler(platform::DisplayObjectContainer& parent, double x = 0, double y = 0) {
        auto h = library::create<ZoneHandler>("test.ZoneHandler");
        h->zone = {0, 0, 200, 200};
        h->setPosition(x, y);
        parent.addChild(h);
        return h;
    }
    // A record of a toy of `type` whose foot stands at the stage point (100, 100).
    app::vo::TouchedPointItem itemOf(int type) {
        auto t = enginekit::toy(40, 40, type);
        t->setPosition(100, 100);
        hs.stage().addChild(t);
        app::vo::TouchedPointItem item;
        item.view = t;
        return item;
    }
};

// A non-empty accepted list decides alone, and the refused list counts only when the accepted one
// is empty. That is why a cart, refused by default, is taken once it is listed as accepted.
TEST_F(DropHandlerTest, TypeListsDecideWhatAHandlerTakes) {
    struct Row {
        const char* what;
        std::vector<int> accepts;
        std::vector<int> extraRefused;
        int type;
        bool takes;
    };
    const Row rows[] = {
        {"default lists take anything", {}, {}, Constant::TYPE_HAT, true},
        {"default lists refuse only the cart", {}, {}, Constant::TYPE_CART, false},
        {"an accepted list of A refuses B", {Constant::TYPE_HAT}, {}, Constant::TYPE_GLASS, false},
        {"an accepted list of A takes A", {Constant::TYPE_HAT}, {}, Constant::TYPE_HAT, true},
        {"an accepted list overrides the refused one", {Constant::TYPE_CART}, {}, Constant::TYPE_CART, true},
        {"an added refusal", {}, {Constant::TYPE_PERSON}, Constant::TYPE_PERSON, false},
        {"an added refusal leaves the rest", {}, {Constant::TYPE_PERSON}, Constant::TYPE_HAT, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto h = handler(hs.stage());
        h->accepts() = r.accepts;
        // Types are appended, so the default refusal of the cart stays in force beside the added
        // one.
        for (int t : r.extraRefused) h->refuses().push_back(t);
        auto item = itemOf(r.type);
        EXPECT_EQ(h->findHandler(item, nullptr) != nullptr, r.takes);
        // Takes away this row's handler and toy, so the next row starts with an empty stage.
        hs.stage().removeChildren();
    }
}

TEST_F(DropHandlerTest, WithoutAGeometryTestAHandlerTakesNothingItself) {
    auto plain = library::create<app::ui::base::DropContainer>("ui.base.DropContainer");
    // With default type lists a hat would be welcome, so a null result here comes from the missing
    // geometry test and not from the types.
    hs.stage().addChild(plain);
    auto item = itemOf(Constant::TYPE_HAT);
    EXPECT_EQ(plain->findHandler(item, nullptr), nullptr);
    // but a handler nested in it does
    auto nested = handler(*plain);
    EXPECT_EQ(plain->findHandler(item, nullptr).get(), nested.get());
}

TEST_F(DropHandlerTest, HiddenHandlersAndTheirNestedHandlersTakeNothing) {
    auto item = itemOf(Constant::TYPE_HAT);
    auto wrapper = platform::make<platform::Sprite>();
    hs.stage().addChild(wrapper);
    auto outer = handler(*wrapper);
    auto inner = handler(*outer);
    // This is the starting point for the rest: with everything visible the inner handler wins, so
    // each later change of result is due to visibility alone.
    ASSERT_EQ(outer->findHandler(item, nullptr).get(), inner.get());
    inner->setVisible(false);
    EXPECT_EQ(outer->findHandler(item, nullptr).get(), outer.get()) << "a hidden nested one is passed over";
    inner->setVisible(true);
    outer->setVisible(false);
    EXPECT_EQ(outer->findHandler(item, nullptr), nullptr);
    outer->setVisible(true);
    wrapper->setVisible(false);
    EXPECT_EQ(outer->findHandler(item, nullptr), nullptr) << "a hidden parent hides both";
    wrapper->setVisible(true);
    wrapper->removeFromParent();
    EXPECT_EQ(outer->findHandler(item, nullptr), nullptr) << "off the stage nothing is visible";
}

// The second argument bars one handler from answering for itself but does not stop the search from
// going into its children. Barring the inner one instead lets the outer one answer.
TEST_F(DropHandlerTest, TheExcludedHandlerRefusesButHandlersNestedInItMayTake) {
    auto item = itemOf(Constant::TYPE_HAT);
    auto outer = handler(hs.stage());
    EXPECT_EQ(outer->findHandler(item, outer.get()), nullptr);
    auto inner = handler(*outer);
    EXPECT_EQ(outer->findHandler(item, outer.get()).get(), inner.get());
    EXPECT_EQ(outer->findHandler(item, inner.get()).get(), outer.get());
    // Nested ones are asked even when the outer one refuses the type.
    outer->accepts() = {Constant::TYPE_GLASS};
    EXPECT_EQ(outer->findHandler(item, nullptr).get(), inner.get());
}

// Among nested handlers the back-most wins, the reverse of the floor's own search, which starts at
// the front. Each step moves the current winner's zone away from the foot at (100, 100) and so
// reveals the next: back, front, own, outer, then none.
TEST_F(DropHandlerTest, NestedHandlersAreAskedFirstTheBackMostWinning) {
    auto item = itemOf(Constant::TYPE_HAT);
    auto outer = handler(hs.stage());
    auto inner = platform::make<platform::Sprite>();  // an inner container the handler lists
    outer->addChild(inner);
    // Without this listing the sprite would be just a child that is not a handler; listing it
    // makes its children part of the search, ahead of the handler's direct children.
    outer->listContainer(inner);
    auto back = handler(*inner), front = handler(*inner);
    auto own = handler(*outer);  // a direct child: searched after the listed container
    EXPECT_EQ(outer->findHandler(item, nullptr).get(), back.get());
    back->zone = {500, 500, 10, 10};  // no longer under the foot
    EXPECT_EQ(outer->findHandler(item, nullptr).get(), front.get());
    front->zone = back->zone;
    EXPECT_EQ(outer->findHandler(item, nullptr).get(), own.get());
    own->zone = back->zone;
    EXPECT_EQ(outer->findHandler(item, nullptr).get(), outer.get());
    outer->zone = back->zone;
    EXPECT_EQ(outer->findHandler(item, nullptr), nullptr);
    // The two are the listed sprite and the handler itself. Five searches have run by now, so a
    // handler that added itself at each one would show a higher count.
    EXPECT_EQ(outer->containerCount(), 2u) << "the handler added itself once, at its first search";
}

TEST_F(DropHandlerTest, AnObjectIsNeverOfferedToItself) {
    auto vessel = library::create<ZoneVessel>("test.ZoneVessel");
    enginekit::drawBlock(vessel->graphics(), 40, 40);
    // The zone reaches 500 to every side of the vessel's own foot, so geometry would accept the
    // vessel. Only the check that the record's view is the handler itself can refuse it, and the
    // other toy at the same point is taken.
    vessel->zone = {-500, -500, 1000, 1000};
    vessel->setPosition(100, 100);
    hs.stage().addChild(vessel);
    app::vo::TouchedPointItem self;
    self.view = vessel;
    EXPECT_EQ(vessel->findHandler(self, nullptr), nullptr);
    auto other = itemOf(Constant::TYPE_HAT);
    EXPECT_EQ(vessel->findHandler(other, nullptr).get(), vessel.get());
}

// A drop container adds itself to its list at its first search; this kind does not, so its direct
// children stay out of the search until it is listed as its own container.
TEST_F(DropHandlerTest, AnInteractiveContainerSearchesOnlyTheContainersItLists) {
    auto item = itemOf(Constant::TYPE_HAT);
    auto vessel = library::create<ZoneVessel>("test.ZoneVessel");
    vessel->zone = {500, 500, 10, 10};  // takes nothing itself
    hs.stage().addChild(vessel);
    auto nested = handler(*vessel);
    EXPECT_EQ(vessel->findHandler(item, nullptr), nullptr) << "its own children are not searched";
    vessel->listContainer(vessel);
    EXPECT_EQ(vessel->findHandler(item, nullptr).get(), nested.get());
}

// The answer belongs to the kind of handler: none of the three is on the stage or has been asked
// about an object.
TEST_F(DropHandlerTest, ACharacterTakesBalloonsOtherHandlersDoNotUnlessTheySaySo) {
    auto mouth = library::create<enginekit::Mouth>("test.Mouth");
    EXPECT_TRUE(mouth->takesBalloons());
    auto vessel = library::create<ZoneVessel>("test.ZoneVessel");
    EXPECT_FALSE(vessel->takesBalloons());
    auto h = library::create<ZoneHandler>("test.ZoneHandler");
    EXPECT_FALSE(h->takesBalloons());
}

}  // namespace
