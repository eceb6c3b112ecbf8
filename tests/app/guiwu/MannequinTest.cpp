// The mannequins and the hand props: hand-out under the finger, take-back by id and radius,
// the witch costume's visibility and its once-a-run pieces, and the props' mirroring.
#include "app/controller/CaiDanController.h"
#include "app/core/Resets.h"
#include "app/vo/Constant.h"
#include "app/guiwu/GuiWuKit.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/ui/clothesstore/PresetWearables.h"
#include "app/ui/guiwu/HandProps.h"
#include "app/ui/guiwu/Mannequins.h"
#include "app/vo/ActionVo.h"
#include "platform/library/Domain.h"

namespace guiwu {
namespace {

using app::controller::CaiDanController;
using app::ui::base::InteractiveObj;
using app::ui::clothesstore::Cloth;
using app::ui::guiwu::Model1;
using app::ui::guiwu::PropModel;
namespace library = platform::library;

// The frame the clip stops on serves as the costume's id, which the mannequins compare when
// something is given back.
std::shared_ptr<InteractiveObj> makeCloth(int id) {
    auto c = library::create<Cloth>("Cloth");
    c->gotoAndStop(id);
    return c;
}

TEST(HandProps, EachPropMirrorsItsViewForTheHandItIsIn) {
    struct Case {
        const char* symbol;
        // The view's expected scaleX when the prop is picked up, in the left hand and in the
        // right. The signs differ by prop: guiwu.SaoBa is mirrored in the left hand, the other two
        // in the right.
        double selected, left, right;
    } cases[] = {{"guiwu.ChangMao", 1, 1, -1}, {"guiwu.SaoBa", 1, -1, 1}, {"guiwu.WitressObj", 1, 1, -1}};
    // This test has no fixture to set up the libraries, so it does so itself before creating
    // symbols.
    venues::prepare();
    for (const auto& c : cases) {
        auto prop = library::create<InteractiveObj>(c.symbol);
        ASSERT_TRUE(prop) << c.symbol;
        EXPECT_EQ(prop->type, app::vo::Constant::TYPE_OBJ_IN_HAND);
        auto view = prop->getChild<platform::DisplayObject>("view");
        ASSERT_TRUE(view && prop->getChild<platform::DisplayObject>("holder")) << c.symbol;
        using app::vo::ActionVo;
        prop->doAction(ActionVo(ActionVo::IN_LEFT_HAND));
        EXPECT_EQ(view->scaleX(), c.left) << c.symbol;
        prop->doAction(ActionVo(ActionVo::DRAG_MOVE));
        EXPECT_EQ(view->scaleX(), c.left) << c.symbol << ": other actions leave it";
        prop->doAction(ActionVo(ActionVo::IN_RIGHT_HAND));
        EXPECT_EQ(view->scaleX(), c.right) << c.symbol;
        prop->doAction(ActionVo(ActionVo::DRAG_START));
        EXPECT_EQ(view->scaleX(), c.selected) << c.symbol;
        // Back to the right hand first, so that SELECTED has something to undo: guiwu.ChangMao
        // goes from -1 to 1. For guiwu.SaoBa both values are 1.
        prop->doAction(ActionVo(ActionVo::IN_RIGHT_HAND));
        prop->doAction(ActionVo(ActionVo::SELECTED));
        EXPECT_EQ(view->scaleX(), c.selected) << c.symbol;
    }
}

class Mannequins : public GuiWuTest {
protected:
    // Whether `m` would take `o` with its footprint's centre at `at` in m's coordinates.
    bool takes(PropModel& m, const std::shared_ptr<InteractiveObj>& o, Point at) {
        // The object needs a place in the display tree before its coordinates can be converted
        // into those of `m`.
        root->addChild(o);
        o->setPosition(0, 0);
        // With the object at (0, 0), this is where its centre lies in m's coordinates; at - c is
        // then the way it still has to go. For a centre at (10, -30) and a target of (22, 7) that
        // is (12, 37).
        const Point c = centreIn(*o, m);
        const Point g = m.localToGlobal({at.x - c.x, at.y - c.y});
        const Point z = m.localToGlobal({0, 0});
        // Taking away m's own origin turns the global point into a pure shift, which can serve as
        // the position because the object started at (0, 0). This relies on root being unscaled.
        o->setPosition(g.x - z.x, g.y - z.y);
        app::vo::TouchedPointItem item;
        item.view = o;
        // True just when the mannequin itself answers; null or some other handler counts as a
        // refusal.
        return m.findHandler(item, nullptr).get() == static_cast<app::ui::base::IDropHandler*>(&m);
    }
};

TEST_F(Mannequins, TakeBackIsByOwnIdAndWithinTheRadiusOfEachPoint) {
    auto m2 = obj<PropModel>("model2");
    auto m3 = obj<PropModel>("model3");
    ASSERT_TRUE(m2 && m3);
    auto hat = [](const char* s) { return library::create<InteractiveObj>(s); };
    struct Case {
        const char* what;
        PropModel* m;
        std::shared_ptr<InteractiveObj> o;
        Point at;
        // Each row needs both the right id and a near enough centre. Model2 takes id 3 and the
        // spear, model3 takes id 2 and the broom. The radius is 150 for clothes and 100 for hats
        // and props, and the edge is outside: 149 is taken, 150 is not.
        bool takes;
    } cases[] = {
        {"m2 clothes 3 at its point", m2.get(), makeCloth(3), {22, 7}, true},
        {"m2 clothes 3 inside 150", m2.get(), makeCloth(3), {22 + 149, 7}, true},
        {"m2 clothes 3 at 150", m2.get(), makeCloth(3), {22 + 150, 7}, false},
        {"m2 clothes 2", m2.get(), makeCloth(2), {22, 7}, false},
        {"m2 hat 3 inside", m2.get(), hat("KuiJiaHat"), {19, -196 + 99}, true},
        {"m2 hat 3 at 100", m2.get(), hat("KuiJiaHat"), {19, -196 + 100}, false},
        {"m2 hat 2", m2.get(), hat("BHat"), {19, -196}, false},
        {"m2 witch hat", m2.get(), hat("WitressHat"), {19, -196}, false},
        {"m2 spear", m2.get(), hat("guiwu.ChangMao"), {-92, -61}, true},
        {"m2 spear past 100", m2.get(), hat("guiwu.ChangMao"), {-92, -61 + 101}, false},
        {"m2 broom", m2.get(), hat("guiwu.SaoBa"), {-92, -61}, false},
        {"m2 wand", m2.get(), hat("guiwu.WitressObj"), {-92, -61}, false},
        {"m3 clothes 2", m3.get(), makeCloth(2), {-25, -29}, true},
        {"m3 clothes 3", m3.get(), makeCloth(3), {-25, -29}, false},
        {"m3 hat 2", m3.get(), hat("BHat"), {-71, -282}, true},
        {"m3 hat 3", m3.get(), hat("KuiJiaHat"), {-71, -282}, false},
        {"m3 broom", m3.get(), hat("guiwu.SaoBa"), {72, -122}, true},
        {"m3 spear", m3.get(), hat("guiwu.ChangMao"), {72, -122}, false},
        {"m3 a toy", m3.get(), venues::toy(40, 40), {-25, -29}, false},
    };
    for (auto& c : cases) {
        // A symbol that could not be created would give null, which takes() would go on to use.
        ASSERT_TRUE(c.o) << c.what;
        EXPECT_EQ(takes(*c.m, c.o, c.at), c.takes) << c.what;
        // Takes the object off the stage again, so that it plays no part in the next row.
        c.o->removeFromParent();
    }
}

TEST_F(Mannequins, APressOnAPieceHandsItOutUnderTheFingerAndGivingItBackShowsThePieceAgain) {
    auto m2 = obj<PropModel>("model2");
    auto piece = m2->getChild<platform::DisplayObject>("hat");
    pressOn(piece, false);
    // `drags` gathers the drags in the order they start, so the hat is entry 0 and the clothes
    // further down are entry 1.
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_FALSE(piece->visible());
    EXPECT_TRUE(played().empty()) << "no FX_CLICK";
    auto hat = std::dynamic_pointer_cast<app::ui::clothesstore::KuiJiaHat>(drags[0]->view);
    ASSERT_TRUE(hat);
    EXPECT_EQ(drags[0]->touchedId, app::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(hat->parent(), m2.get());
    // The new hat is a child of the mannequin, and the touched point is in the same coordinates,
    // so the two can be compared directly.
    EXPECT_NEAR(drags[0]->touchedPoint->x, hat->x(), 1e-6);
    // Ends the press that handed the hat out, before the hat is dropped as a separate step.
    hs->release(testsupport::HeadlessStage::kMouse, 0, 0);
    // the hat back near its point: gone from the world, the piece shows
    dropCentreAt(hat, *m2, {19, -196});
    EXPECT_FALSE(hat->parent()) << (hat->parent() ? hat->parent()->name() + " " + hat->parent()->className() : "");
    EXPECT_TRUE(piece->visible());
    // the clothes go out as a folded costume of id 3
    pressOn(m2->getChild<platform::DisplayObject>("cloth"), false);
    ASSERT_EQ(drags.size(), 2u);
    auto cloth = std::dynamic_pointer_cast<Cloth>(drags[1]->view);
    ASSERT_TRUE(cloth);
    EXPECT_EQ(cloth->clothId(), 3);
    EXPECT_TRUE(played().empty()) << "no FX_CLICK";
}

TEST_F(Mannequins, ThePropComesBackToItsPlaceAtOnce) {
    auto m3 = obj<PropModel>("model3");
    auto broom = m3->getChild<InteractiveObj>("obj");
    ASSERT_TRUE(broom);
    // Read before the drop, so that the broom's final position is compared with the place the
    // mannequin names for it.
    const Point home = m3->objPt();
    // 50 to the side of the point is within the radius of 100, so the broom is accepted while
    // clearly away from home. The exact match below therefore shows that it was moved back, not
    // left where it fell.
    dropCentreAt(broom, *m3, {72 + 50, -122});
    EXPECT_EQ(broom->parent(), m3.get());
    EXPECT_EQ(broom->x(), home.x);
    EXPECT_EQ(broom->y(), home.y);
    EXPECT_TRUE(broom->isStatic());
}

TEST_F(Mannequins, TheWitchCostumeIsHiddenUntilEggElevenAndItsPiecesGoOutOnce) {
    auto m1 = obj<Model1>("model1");
    ASSERT_TRUE(m1);
    EXPECT_EQ(Model1::instance(), m1);
    auto model = m1->getChild<platform::DisplayObjectContainer>("model");
    auto glow = m1->getChild<platform::DisplayObject>("lightAni");
    // Both start hidden because a fresh run does not own the egg; check() below is what makes them
    // appear.
    EXPECT_FALSE(model->visible());
    EXPECT_FALSE(glow->visible());
    CaiDanController::getInstance().check(CaiDanController::CAI_DAN_WITCH_DRESS);
    EXPECT_TRUE(model->visible()) << "onGot through the registry's hook";
    EXPECT_TRUE(glow->visible());
    auto glass = model->getChild<platform::DisplayObject>("glass");
    pressOn(glass, false);
    hs->release(testsupport::HeadlessStage::kMouse, 0, 0);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<app::ui::clothesstore::WitressGlass>(drags[0]->view));
    // Taking one piece is enough to put out the glow, though the other pieces are still there to
    // take.
    EXPECT_FALSE(glow->visible());
    EXPECT_FALSE(glass->visible());
    // Called directly, as if the egg were reported again. It must not bring back a piece that has
    // already been handed out.
    m1->onGot();
    EXPECT_FALSE(glass->visible()) << "a piece once taken stays off";
    // nothing goes back: not even its own glasses
    auto g = std::dynamic_pointer_cast<InteractiveObj>(drags[0]->view);
    app::vo::TouchedPointItem item;
    item.view = g;
    // The glasses are this mannequin's own piece, yet no handler is found: unlike model2 and
    // model3, it takes nothing back.
    EXPECT_FALSE(m1->findHandler(item, nullptr));
    pressOn(model->getChild<platform::DisplayObject>("cloth"), false);
    ASSERT_EQ(drags.size(), 2u);
    // The witch's clothes have id 4, so neither model2, which wants 3, nor model3, which wants 2,
    // would accept them.
    EXPECT_EQ(std::dynamic_pointer_cast<Cloth>(drags[1]->view)->clothId(), 4);
}

class OwnedWitchDress : public GuiWuTest {
protected:
    void SetUp() override {
        // The order matters: the reset clears the controllers, init() then marks the egg as owned,
        // and only after that is the house built, so the mannequin finds the egg owned from the
        // start.
        app::core::Resets::resetAll();
        CaiDanController::getInstance().init({CaiDanController::CAI_DAN_WITCH_DRESS});
        GuiWuTest::SetUp();
    }
};

TEST_F(OwnedWitchDress, AnEggOwnedFromAnEarlierRunShowsTheCostumeWithoutTheGlow) {
    auto m1 = obj<Model1>("model1");
    ASSERT_TRUE(m1);
    const auto model = m1->getChild<platform::DisplayObject>("model");
    const auto glow = m1->getChild<platform::DisplayObject>("lightAni");
    ASSERT_TRUE(model && glow);
    EXPECT_TRUE(model->visible());
    // The glow goes with finding the egg during play. Here check() is never called, so the costume
    // shows without it.
    EXPECT_FALSE(glow->visible());
}

}  // namespace
}  // namespace guiwu
