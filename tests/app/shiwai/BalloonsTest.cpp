// The balloon clown: a press on a balloon at home hands a balloon of that slot to the finger;
// given back to the clown it shows its slot again and is gone; a bench passes a balloon over,
// so it is laid on the ground and rises until its top is at y 10.
#include <gtest/gtest.h>

#include "app/engine/EngineKit.h"
#include "app/ui/base/BaseLongChair.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/shiwai/Bubble.h"
#include "app/ui/shiwai/ClawnBubbles.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::shiwai::Bubble;
using app::ui::shiwai::ClawnBubbles;
using platform::Point;

class Balloons : public enginekit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        floor = showFloor();
        clown = library::create<ClawnBubbles>("shiwai.ClawnBubbles");
        ASSERT_TRUE(clown);
        place(clown, 600, 900);
    }
    std::shared_ptr<app::ui::base::BaseFloor> floor;
    std::shared_ptr<ClawnBubbles> clown;
};

TEST_F(Balloons, TakingBalloon3AndGivingItBack) {
    auto slot = clown->slot("b3");
    ASSERT_TRUE(slot);
    const Point p = slot->localToGlobal({0, 0});
    hs.press(testsupport::HeadlessStage::kMouse, p.x, p.y);
    EXPECT_FALSE(clown->atHome("b3"));
    ASSERT_EQ(world->drags().size(), 1u);
    auto balloon = std::dynamic_pointer_cast<Bubble>(world->drags().front()->view);
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->targetName, "b3");
    EXPECT_EQ(balloon->type, app::vo::Constant::TYPE_BUBBLE);
    EXPECT_EQ(balloon->gravityDirection(), -1);
    for (const auto& id : played()) EXPECT_NE(id, "FX_CLICK_CLAWN") << "the press went no further";
    hs.press(testsupport::HeadlessStage::kMouse + 1, p.x, p.y);
    EXPECT_EQ(world->drags().size(), 1u) << "an empty slot takes no press";
    // back over the give-back area
    const Point back = clown->localToGlobal({-118, -300});
    hs.move(testsupport::HeadlessStage::kMouse, back.x, back.y, 100);
    hs.release(testsupport::HeadlessStage::kMouse, back.x, back.y);
    EXPECT_TRUE(clown->atHome("b3"));
    EXPECT_EQ(balloon->parent(), nullptr) << "the balloon is discarded";
}

TEST_F(Balloons, ABenchPassesABalloonOverAndItRisesToY10) {
    auto bench = library::create<app::ui::base::BaseLongChair>("shiwai.LongChair");
    place(bench, 1300, 900);
    auto balloon = library::create<Bubble>("shiwai.Bubble2");
    const Point at = app::ui::base::convertPoint(*bench, *floor->objects(), {0, -40});
    place(balloon, at.x, at.y);
    balloon->moveToAndRelease({balloon->x(), balloon->y()}, nullptr);
    EXPECT_NE(balloon->parent(), bench->container().get());
    hs.advance(8000);
    const auto r = balloon->getValidRect(*balloon->parent());
    EXPECT_NEAR(r.top(), 10, 1.5);
}

}  // namespace
