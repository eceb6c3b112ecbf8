// The activity states, and what the start-up relies on of the outreach pieces: the
// cross-promotion bar's two layouts, the cartoon button's binding, the town map's init.
#include <gtest/gtest.h>

#include "app/SceneActivity.h"
#include "app/controller/MoviesController.h"
#include "app/startup/StartupWorld.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/VovaViro.h"
#include "app/vo/Constant.h"
#include "platform/library/Domain.h"

namespace {

using app::vo::Constant;
using startuptest::LogLines;

// Drives an activity through its life cycle and three shared singletons through a few calls each,
// checking state, visibility and log lines. Activities are created anew for each case, while the
// singletons keep what earlier calls told them. The promotion bar therefore has to be reset, and
// the language set, before it is asked for again. The movies controller holds a bound button until
// it is released, and the map holds an app id from its first init.
class Activities : public startuptest::StartupWorld {};

// In these cases Start and Stop take effect from whatever state they meet, Pause only from STARTED
// and Resume only from PAUSED. So Start, Stop, Pause stays STOPPED, while a lone Stop goes
// straight from UNSET to STOPPED.
TEST_F(Activities, StatesFollowTheLifeCycleTable) {
    enum Op { Start, Pause, Resume, Stop, Restart };
    struct Case {
        std::vector<Op> ops;
        uint32_t state;
    };
    const std::vector<Case> cases = {
        {{}, Constant::STATE_UNSET},
        {{Pause}, Constant::STATE_UNSET},
        {{Resume}, Constant::STATE_UNSET},
        {{Start}, Constant::STATE_STARTED},
        {{Start, Pause}, Constant::STATE_PAUSED},
        {{Start, Pause, Pause}, Constant::STATE_PAUSED},
        {{Start, Pause, Resume}, Constant::STATE_STARTED},
        {{Start, Resume}, Constant::STATE_STARTED},
        {{Start, Stop}, Constant::STATE_STOPPED},
        {{Start, Stop, Pause}, Constant::STATE_STOPPED},
        {{Start, Stop, Resume}, Constant::STATE_STOPPED},
        {{Start, Pause, Stop}, Constant::STATE_STOPPED},
        {{Stop}, Constant::STATE_STOPPED},
        {{Start, Stop, Start}, Constant::STATE_STARTED},
        {{Start, Pause, Start}, Constant::STATE_STARTED},
        {{Stop, Restart}, Constant::STATE_STARTED},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The state carries over from call to call, so each case needs a fresh activity.
        auto a = platform::library::create<app::SceneActivity>("GameApp");
        ASSERT_TRUE(a);
        for (Op op : cases[i].ops) {
            switch (op) {
                case Start: a->onStart({}); break;
                case Pause: a->onPause(); break;
                case Resume: a->onResume(); break;
                case Stop: a->onStop(); break;
                case Restart: a->onRestart({}); break;
            }
        }
        EXPECT_EQ(a->getState(), cases[i].state) << "case " << i;
    }
}

TEST_F(Activities, EachChangeOfStateIsADebugLineOfTheActivity) {
    // Made before the activity so that the line of the first change is caught.
    LogLines log;
    auto a = platform::library::create<app::SceneActivity>("GameApp");
    a->onStart({});
    a->onStart({});
    a->onPause();
    a->onResume();
    // Four calls make three changes: the second onStart finds the activity STARTED already and
    // logs nothing.
    EXPECT_EQ(log.count("[GameApp] state "), 3);
    EXPECT_TRUE(log.has("[GameApp] state UNSET -> STARTED"));
    EXPECT_TRUE(log.has("[GameApp] state STARTED -> PAUSED"));
}

TEST_F(Activities, TheCrossPromotionBarHasAStartAndAGameLayout) {
    using app::ui::CrossPromo;
    struct Case {
        int lang;
        bool game;
        std::vector<const char*> shown;
    };
    // On the start layout, language 2 is the one that adds the WeChat button. The game layout in
    // the same language drops it together with the column and the policy button, and brings in the
    // map button.
    const std::vector<Case> cases = {
        {1, false, {CrossPromo::PROMO_COLUMN, CrossPromo::BTN_POLICY, CrossPromo::BTN_COLLECTION}},
        {2, false, {CrossPromo::PROMO_COLUMN, CrossPromo::BTN_POLICY, CrossPromo::BTN_WECHAT, CrossPromo::BTN_COLLECTION}},
        {3, false, {CrossPromo::PROMO_COLUMN, CrossPromo::BTN_POLICY, CrossPromo::BTN_COLLECTION}},
        {2, true, {CrossPromo::BTN_MAP, CrossPromo::BTN_COLLECTION}},
    };
    // The whole list is checked in each case, so a part that shows when it should be hidden fails
    // as well.
    const std::vector<const char*> parts = {CrossPromo::BTN_MAP,     CrossPromo::BTN_BACK,   CrossPromo::BTN_HOME,
                                            CrossPromo::BTN_POLICY, CrossPromo::BTN_WECHAT, CrossPromo::BTN_COLLECTION,
                                            CrossPromo::PROMO_COLUMN};
    for (const Case& c : cases) {
        // The order matters: after the reset, getInstance makes a new bar, and by then the
        // language is already set.
        CrossPromo::resetForTests();
        app::vo::GameData::lang = c.lang;
        auto bar = CrossPromo::getInstance();
        EXPECT_FALSE(bar->visible()) << "hidden when made";
        bar->setAsGame(c.game);
        EXPECT_TRUE(bar->visible());
        EXPECT_EQ(bar->collectionAtRight(), c.game);
        for (const char* p : parts) {
            // The string_view makes the search compare text; two char pointers would be compared
            // by address.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), std::string_view(p)) != c.shown.end();
            EXPECT_EQ(bar->partVisible(p), expected) << p << " lang " << c.lang << " game " << c.game;
        }
    }
    // This is still the bar of the last case, in its game layout, so the map button starts out
    // visible. showBack(false) swaps it for the back button and showBack(true) swaps them again.
    auto bar = CrossPromo::getInstance();
    bar->showBack(false);  // inside a venue
    EXPECT_FALSE(bar->partVisible(CrossPromo::BTN_MAP));
    EXPECT_TRUE(bar->partVisible(CrossPromo::BTN_BACK));
    bar->showBack(true);
    EXPECT_TRUE(bar->partVisible(CrossPromo::BTN_MAP));
    EXPECT_FALSE(bar->partVisible(CrossPromo::BTN_BACK));
}

TEST_F(Activities, TheCartoonButtonStaysHiddenAndIsReleasedByUnbind) {
    LogLines log;
    auto& movies = app::controller::MoviesController::getInstance();
    auto button = platform::make<platform::Sprite>();
    // The drawn square gives the taps at (50, 50) something to hit.
    button->graphics().beginFill(0x2E86DE);
    button->graphics().drawRect(0, 0, 100, 100);
    hs.stage().addChild(button);
    movies.bindVideoBtn(button);
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(movies.videoBtn(), button);
    // Binding hid the button, and a hidden object gets no taps.
    button->setVisible(true);  // as if the player were loaded
    hs.tap(testsupport::HeadlessStage::kMouse, 50, 50);
    EXPECT_EQ(log.count("[LOG]点击动画片按钮"), 1);
    EXPECT_EQ(movies.openRequests(), 1);
    movies.unbindVideoBtn();
    EXPECT_EQ(movies.videoBtn(), nullptr);
    // The same tap as before, with the button still on the stage, so a count that stays at 1 is
    // the work of the unbind.
    hs.tap(testsupport::HeadlessStage::kMouse, 50, 50);
    EXPECT_EQ(movies.openRequests(), 1) << "an unbound button opens nothing";
    movies.unbindVideoBtn();  // holding none: nothing
    movies.showNewVideoMessage();
    // Showing the message leaves it allowed; stopShowNewVideo is what turns it off.
    EXPECT_TRUE(movies.newVideoMessageAllowed());
    movies.stopShowNewVideo();
    EXPECT_FALSE(movies.newVideoMessageAllowed());
    button->removeFromParent();
}

TEST_F(Activities, TheTownMapKeepsItsFirstAppIdAndTheLatestChannel) {
    auto map = app::ui::VovaViro::getInstance();
    EXPECT_FALSE(map->visible());
    map->init(app::ui::VovaViro::ID_AMUSEMENT_PARK, "huawei");
    // The id 7 is ignored because the first call already set one, but the channel is taken anew:
    // an empty one does not keep "huawei", it falls back to the device's store.
    map->init(7, "");
    EXPECT_EQ(map->appId(), 4);
    EXPECT_EQ(map->channel(), "ios") << "no channel: the device's store, not Android here";
}

}  // namespace
