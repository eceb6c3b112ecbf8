// The shop's furniture, the clown stand's hangers and the gift boxes.
#include <cmath>

#include "app/jinianpin/ShopKit.h"
#include "app/ui/DiamondItem.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/common/GiftBox.h"
#include "app/ui/jinianpindian/ShopFurniture.h"
#include "app/ui/jinianpindian/ShopToys.h"
#include "app/ui/jinianpindian/XiaoChou.h"
#include "platform/library/Domain.h"
#include "support/Must.h"

using testsupport::must;

namespace shop {
namespace {

using namespace app::ui::jinianpindian;
namespace library = platform::library;

// Drops toys, characters and costumes on the shop's furniture and checks who takes them and where
// they come to rest. Toys of chosen size go through the stage's own drop path, and the outcome is
// read from the parent and from the footprint in the piece's container, where the starting objects
// sit too. The gift boxes are checked for the gift they hold and for being replaced by it when
// unwrapped. The hanger tests build on the same fixture, but a costume hung back is discarded and
// the hanger marked full, so there the state of the hanger is what counts.
class Furniture : public ShopTest {
protected:
    // Drops a w x h toy whose footprint's foot centre lies at `foot` in the piece's layer.
    std::shared_ptr<app::ui::base::InteractiveObj> put(ShopFurniture& f, double w, double h, Point foot) {
        auto t = venues::toy(w, h);
        // The foot is turned from the container's space into a global point, so the numbers in the
        // table hold wherever the piece stands in the shop.
        dropAt(t, f.container()->localToGlobal(foot));
        return t;
    }
    double footOf(const app::ui::base::InteractiveObj& o, const platform::DisplayObject& space) {
        return o.getValidRect(space).bottom();
    }
};

TEST_F(Furniture, EachPieceTakesAndPlacesObjectsByItsOwnRules) {
    // Rows give the foot's centre, so edges follow from the size. On the gift desk a foot at 82
    // with height 40 puts the top at 42, which is refused, while a foot at 60 has its top at 20
    // and is raised to 40. On yiFuGui1 a centre at -155 with width 40 has its left edge at -175
    // and moves 7 right to -168, centre -148. On wuPinJia height goes first: a toy 170 tall lands
    // on the lower shelf although its foot at -60 is within the upper shelf's range.
    struct Case {
        const char* piece;
        const char* what;
        double w, h, x, foot;
        bool taken;
        // Read for rows that are taken; in refused rows they are left at zero.
        double wantX, wantFoot;  // the foot's centre afterwards, in the piece's layer
    } cases[] = {
        {"giftDesk", "a foot at 30 stays", 40, 40, 0, 30, true, 0, 30},
        {"giftDesk", "a foot at 40 stays", 40, 40, 0, 40, true, 0, 40},
        {"giftDesk", "a foot at 60 is raised to 40", 40, 40, 0, 60, true, 0, 40},
        {"giftDesk", "a top at 42 is refused", 40, 40, 0, 82, false, 0, 0},
        {"giftDesk", "past the left end", 40, 40, -280, 30, false, 0, 0},
        {"iceCreamTable", "a foot inside the ellipse stays", 40, 60, 0, 90, true, 0, 90},
        {"iceCreamTable", "a foot behind the ellipse is refused", 200, 200, 0, 30, false, 0, 0},
        {"wuPinJia", "taller than 250 is refused", 40, 251, 0, 250, false, 0, 0},
        {"wuPinJia", "taller than 160 goes to the lower shelf", 40, 170, 0, -60, true, 0, 221},
        {"wuPinJia", "a foot at -41 or higher: the upper shelf's centre line", 40, 80, 0, -120, true, 0, -103},
        {"wuPinJia", "on the upper shelf behind its front stays", 40, 80, 0, -70, true, 0, -70},
        {"wuPinJia", "a foot below -41 goes to the lower shelf", 40, 80, 0, -30, true, 0, 221},
        {"wuPinJia", "below the lower front edge: up onto it", 40, 80, 9, 280, true, 9, 276.5},
        {"wuPinJia", "beyond the upper shelf's end only pushed down", 10, 80, -345, -200, true, -345, -103},
        {"wuPinJia", "beyond the lower shelf's end never pushed up", 6, 80, 347, 285, true, 347, 285},
        {"yiFuGui1", "a left edge between -178 and -168 is pushed right", 40, 40, -155, -100, true, -148, -80},
        {"yiFuGui1", "the foot always ends on -80", 40, 40, 0, -200, true, 0, -80},
        {"yiFuGui1", "a foot at -62 is refused", 40, 40, 0, -62, false, 0, 0},
        {"yiFuGui2", "a foot above -69 is lowered to -69", 40, 40, 0, -150, true, 0, -69},
        {"yiFuGui2", "a foot below -52 is raised to -52", 40, 40, 0, -45, true, 0, -52},
        {"yiFuGui2", "a foot between stays", 40, 40, 100, -60, true, 100, -60},
        {"yiFuGui2", "a foot at -216 is refused", 40, 40, 0, -216, false, 0, 0},
    };
    for (const auto& c : cases) {
        auto piece = obj<ShopFurniture>(c.piece);
        ASSERT_TRUE(piece && piece->container()) << c.piece;
        auto t = put(*piece, c.w, c.h, {c.x, c.foot});
        // Taken means that the toy became a child of this piece's container, so a toy that ended
        // up on the floor or on another piece counts as refused.
        EXPECT_EQ(t->parent() == piece->container().get(), c.taken) << c.piece << ": " << c.what;
        if (c.taken) {
            // Lets the toy finish moving to its resting place before it is measured.
            hs->advance(3000);
            const auto r = t->getValidRect(*piece->container());
            // The footprint is measured rather than the toy's x and y, since the rules are about
            // the foot's centre and not about where the toy has its origin.
            EXPECT_NEAR((r.left() + r.right()) / 2, c.wantX, 1e-6) << c.piece << ": " << c.what;
            EXPECT_NEAR(r.bottom(), c.wantFoot, 1e-6) << c.piece << ": " << c.what;
        }
        // The same piece serves several rows, so the toy is taken away before the next one is
        // dropped.
        t->removeFromParent();
    }
}

TEST_F(Furniture, NoPieceTakesACharacter) {
    for (const char* name : {"giftDesk", "iceCreamTable", "wuPinJia", "yiFuGui1", "yiFuGui2", "xiaoChou"}) {
        // Fetched by the base type DropContainer, so that the clown stand can share the loop with
        // the desks and shelves.
        auto piece = obj<app::ui::base::DropContainer>(name);
        ASSERT_TRUE(piece) << name;
        auto p = person(5);
        const Rect b = piece->getBounds(root.get());
        // The character is let go over the middle of the piece's drawn bounds, so a refusal cannot
        // come from having missed it.
        dropAt(p, {b.x + b.width / 2, b.y + b.height / 2});
        EXPECT_EQ(p->parent(), layer.get()) << name << ": the floor places it";
        p->removeFromParent();
    }
}

TEST_F(Furniture, TheStartingObjectsAreInTheirLayers) {
    // Collects the children's names in child order. Comparing whole lists therefore also catches
    // an extra object or a changed order.
    auto names = [](const platform::DisplayObjectContainer& c) {
        std::vector<std::string> out;
        for (const auto& ch : c.children()) out.push_back(ch->name());
        return out;
    };
    EXPECT_EQ(names(*must(obj<GiftDesk>("giftDesk"))->container()), (std::vector<std::string>{"gb1", "gb2", "gb3", "gb4", "gb5"}));
    EXPECT_EQ(names(*must(obj<YiFuGui1>("yiFuGui1"))->container()), (std::vector<std::string>{"cloth1", "cloth2"}));
    EXPECT_EQ(names(*must(obj<YiFuGui2>("yiFuGui2"))->container()), (std::vector<std::string>{"hat1", "hat2"}));
    auto desk = must(obj<GiftDesk>("giftDesk"))->container();
    // The fifth box is the one with a class of its own, GiftBox4; the digit in the class name is
    // not the box's number.
    EXPECT_TRUE(std::dynamic_pointer_cast<GiftBox4>(desk->getChildByName("gb5")));
    for (const char* plain : {"gb1", "gb2", "gb3", "gb4"}) {
        auto box = desk->getChild<app::ui::common::GiftBox>(plain);
        ASSERT_TRUE(box) << plain;
        EXPECT_FALSE(std::dynamic_pointer_cast<GiftBox4>(box)) << plain;
        // With no gift set beforehand, a box chooses one when it is opened, from the list that
        // randomGifts returns.
        EXPECT_FALSE(box->gift) << plain << " gives a random gift";
    }
}

TEST_F(Furniture, UnwrappingTheFifthBoxGivesDiamondFour) {
    auto box = obj<GiftDesk>("giftDesk")->container()->getChild<GiftBox4>("gb5");
    ASSERT_TRUE(box);
    // The gift already exists inside the closed box, so it can be held here and followed through
    // the unwrapping.
    auto diamond = std::dynamic_pointer_cast<app::ui::DiamondItem>(box->gift);
    ASSERT_TRUE(diamond);
    EXPECT_EQ(diamond->idx, 4);
    // The clock is not advanced afterwards: the diamond must be in place and the box gone by the
    // time this call returns.
    box->unwrap();
    EXPECT_TRUE(diamond->parent()) << "the diamond takes the box's place";
    EXPECT_FALSE(box->parent());
}

TEST_F(Furniture, TheSouvenirsAndCakesAnEmptyBoxChoosesFromCanBeMade) {
    // The list holds library names, so a misspelt one would show only when a box happened to
    // choose it. Making every entry finds it at once.
    for (const auto& key : app::ui::common::GiftBox::randomGifts()) {
        auto gift = library::create<app::ui::base::InteractiveObj>(key);
        ASSERT_TRUE(gift) << key;
        // Comparing the class name makes sure the key gave exactly its own symbol, and the height
        // below rules out one with nothing drawn in it.
        EXPECT_EQ(gift->className(), key);
        EXPECT_GT(gift->getBounds(gift.get()).height, 40) << key << " is drawn";
    }
}

// Adds the clown stand with its two hangers, c1 and c2. A hanger is full or empty by a flag that
// the tests can set directly, which lets them start from any combination.
class Hangers : public Furniture {
protected:
    void SetUp() override {
        Furniture::SetUp();
        stand = obj<XiaoChou>("xiaoChou");
        ASSERT_TRUE(stand && stand->c1() && stand->c2());
    }
    // The frame number is the costume's id, so stopping on a frame chooses which costume this is.
    std::shared_ptr<app::ui::clothesstore::Cloth> costume(int id) {
        auto c = library::create<app::ui::clothesstore::Cloth>("Cloth");
        c->gotoAndStop(id);
        return c;
    }
    // Drops the costume with its footprint's centre at `m` in the stand's space.
    void hangAt(const std::shared_ptr<app::ui::clothesstore::Cloth>& c, Point m) { dropCentreAt(c, *stand, m); }
    std::shared_ptr<XiaoChou> stand;
};

TEST_F(Hangers, APressHandsOutTheHeroCostumeAndEmptiesTheHanger) {
    EXPECT_TRUE(stand->c1()->isFull());
    pressOn(stand->c1(), false);
    ASSERT_EQ(drags.size(), 1u);
    auto cloth = std::dynamic_pointer_cast<app::ui::clothesstore::Cloth>(drags[0]->view);
    ASSERT_TRUE(cloth);
    EXPECT_EQ(cloth->clothId(), 1);
    // The costume is still a child of the hanger at the start of the drag, although the hanger
    // already counts as empty.
    EXPECT_EQ(cloth->parent(), stand->c1().get());
    EXPECT_FALSE(stand->c1()->isFull());
    EXPECT_TRUE(played().empty()) << "no sound";
    // The first press is ended and its drag forgotten, so that whatever is in the list after the
    // second press was started by that press.
    hs->release(testsupport::HeadlessStage::kMouse, 0, 0);
    drags.clear();
    const Point at = stand->c1()->localToGlobal({0, -100});
    hs->press(testsupport::HeadlessStage::kMouse, at.x, at.y);
    EXPECT_TRUE(drags.empty()) << "an empty hanger hands out nothing";
    hs->release(testsupport::HeadlessStage::kMouse, at.x, at.y);
}

TEST_F(Hangers, CostumeOneGoesBackOntoAnEmptyHangerWithinReach) {
    const Point c1{stand->c1()->x(), stand->c1()->y()};
    const Point c2{stand->c2()->x(), stand->c2()->y()};
    const Point between{(c1.x + c2.x) / 2, c1.y};
    // Guards the rows that use the midpoint: if the hangers were moved too far apart, a refusal
    // there would be about distance and not about the rule being checked.
    ASSERT_LT(Point::distance(between, c1), XiaoChou::REACH);
    // With both hangers free c1 is preferred. The third row keeps both empty and in reach, so the
    // costume's id alone can cause the refusal. In the last row c2 is full, which leaves c1 as the
    // one candidate, 160 units away and out of reach.
    struct Case {
        const char* what;
        bool c1Full, c2Full;
        int id;
        Point at;
        bool taken;
        bool c1After, c2After;
    } cases[] = {
        {"both empty, within reach of both: onto c1", false, false, 1, between, true, true, false},
        {"only c2 empty, within reach of both: onto c2", true, false, 1, between, true, true, true},
        {"another costume is refused", false, false, 3, between, false, false, false},
        {"both full: refused", true, true, 1, between, false, true, true},
        {"out of reach of an empty c1", false, true, 1, {c1.x - 160, c1.y}, false, false, true},
    };
    for (const auto& c : cases) {
        // Both flags are set for every row, so no row depends on what the one before it hung up.
        stand->c1()->setFull(c.c1Full);
        stand->c2()->setFull(c.c2Full);
        auto cloth = costume(c.id);
        hangAt(cloth, c.at);
        EXPECT_EQ(cloth->parent() == nullptr, c.taken) << c.what << ": a costume hung back is discarded";
        EXPECT_EQ(stand->c1()->isFull(), c.c1After) << c.what;
        EXPECT_EQ(stand->c2()->isFull(), c.c2After) << c.what;
        // A refused costume stays on the stage and would lie in the way of the next row.
        if (cloth->parent()) cloth->removeFromParent();
    }
}

}  // namespace
}  // namespace shop
