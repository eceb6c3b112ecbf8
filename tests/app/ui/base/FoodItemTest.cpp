/*
 * Checks what a food broadcasts while it is dragged and how its eaten state ends. The first test
 * feeds it drag actions one by one, with a spy on the shared food channel. The second places it on
 * a floor, has it eaten and sends it back, then advances the clock until it shows again.
 */
#include "app/ui/base/FoodItem.h"

#include <gtest/gtest.h>

#include "app/engine/EngineKit.h"
#include "app/vo/ActionVo.h"
#include "app/vo/GameData.h"
#include "platform/library/Domain.h"

namespace {

using app::vo::ActionVo;

struct FoodSpy : platform::Trackable {
    std::vector<std::shared_ptr<platform::DisplayObject>> seen;
    std::vector<std::string> messages;
    void on(app::core::BroadcastVo& vo) {
        seen.push_back(vo.obj);
        messages.push_back(vo.message);
    }
};

class FoodItemTest : public enginekit::EngineTest {};

TEST_F(FoodItemTest, ADraggedFoodAnnouncesItselfOnTheFoodChannelAtEveryMoveOnly) {
    FoodSpy spy;
    app::vo::GameData::foodListener().addListener(&FoodSpy::on, &spy);
    auto food = platform::library::create<enginekit::Food>("test.Food");
    // Two of the six actions are moves, so a count of two shows that selecting, starting, stopping
    // and handling stay silent.
    for (const char* a : {ActionVo::SELECTED, ActionVo::DRAG_START, ActionVo::DRAG_MOVE, ActionVo::DRAG_MOVE,
                          ActionVo::DRAG_STOP, ActionVo::HANDLED}) {
        food->doAction(ActionVo(a));
    }
    ASSERT_EQ(spy.seen.size(), 2u);
    EXPECT_EQ(spy.seen[0], food);
    EXPECT_EQ(spy.messages[0], "FOOD_MOVE");
    app::vo::GameData::foodListener().removeListener(&FoodSpy::on, &spy);
}

TEST_F(FoodItemTest, EatenUntilItsReturnResetsIt) {
    auto floor = showFloor();
    auto food = platform::library::create<enginekit::Food>("test.Food");
    enginekit::drawBlock(food->graphics(), 40, 40);
    place(food, 300, 800);
    food->createBornInfo();
    EXPECT_TRUE(food->canEat());
    EXPECT_FALSE(food->isEated());
    food->doEat();
    EXPECT_TRUE(food->isEated());
    food->doEatAndReborn();
    EXPECT_FALSE(food->isEated()) << "fresh again from the start of its return";
    EXPECT_FALSE(food->visible());
    // The eaten flag clears at once but the food stays hidden until time has passed, so the two
    // must be checked on either side of this step.
    hs.advance(1100);
    EXPECT_TRUE(food->visible());
}

}  // namespace
