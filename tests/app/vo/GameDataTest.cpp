/*
 * Checks rules that turn outside input or play into stored values: the system language into a
 * language number, a count of packs into a medal, and item ids into food groups. The pack test
 * goes through the play triggers and reads the result from the rewards collection, so both shared
 * objects are reset around it.
 */
#include "app/vo/GameData.h"

#include <gtest/gtest.h>

#include "app/controller/PlayTriggers.h"
#include "app/ui/RewardsCollection.h"
#include "app/vo/Constant.h"

namespace {

using app::vo::Constant;
using app::vo::GameData;

TEST(GameData, LanguageFromTheSystemLanguage) {
    struct Row {
        const char* language;
        int lang;
    };
    // Letter case does not matter. Of the Chinese tags here, zh-HK gets neither Chinese number and
    // falls back to 1, like English and an empty string.
    for (const Row r : {Row{"zh-CN", 2}, Row{"ZH-cn", 2}, Row{"zh-TW", 3}, Row{"zh-HK", 1},
                        Row{"en-US", 1}, Row{"en", 1}, Row{"", 1}}) {
        EXPECT_EQ(GameData::langFromSystemLanguage(r.language), r.lang) << r.language;
    }
}

TEST(GameData, FifthPackAwardsTheFoodMedalOnce) {
    GameData::resetForTests();
    app::ui::RewardsCollection::resetForTests();
    auto rewards = app::ui::RewardsCollection::getInstance();
    for (int i = 0; i < 4; ++i) app::controller::PlayTriggers::doPack();
    EXPECT_FALSE(rewards->hasGot(app::ui::RewardsCollection::MEDAL_FOOD));
    app::controller::PlayTriggers::doPack();
    // The sixth pack must not add the medal again, so the list below still holds one entry.
    app::controller::PlayTriggers::doPack();
    EXPECT_EQ(rewards->rewardGot(), (std::vector<int>{app::ui::RewardsCollection::MEDAL_FOOD}));
    // Reset again so the packs and the medal do not leak into later tests of the same process.
    app::ui::RewardsCollection::resetForTests();
    GameData::resetForTests();
}

TEST(Constant, EdibleListAndIdsThatMustNotMix) {
    EXPECT_TRUE(Constant::isEatable(Constant::TYPE_KE_LE));
    EXPECT_TRUE(Constant::isEatable(Constant::TYPE_APPLE_WITH_CROWN));
    for (int t : {Constant::TYPE_PERSON, Constant::TYPE_TICKET, Constant::TYPE_COFFEE_CUP}) {
        EXPECT_FALSE(Constant::isEatable(t)) << t;
    }
    // The two ids look alike but have six and five digits, so a dropped zero would bring them
    // close together.
    EXPECT_EQ(Constant::TYPE_TICKET, 140001);
    EXPECT_EQ(Constant::TYPE_ITEM_DIAMOND, 14003);
    EXPECT_TRUE(Constant::isCake(Constant::TYPE_CAKE4));
    EXPECT_FALSE(Constant::isCake(Constant::TYPE_ICECREAM));
}

}  // namespace
