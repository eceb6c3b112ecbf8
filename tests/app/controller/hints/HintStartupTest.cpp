// The hint controllers as the start-up sets them up: the hand on the landed hint layer, the
// idle watch on the stage's input, and its idle period restarted on coming back to the
// foreground.
#include <gtest/gtest.h>

#include "app/MainApplication.h"
#include "app/controller/HintController.h"
#include "app/controller/SoundHintController.h"
#include "app/startup/StartupWorld.h"

namespace {

using app::controller::HintController;
using app::controller::SoundHintController;

class HintStartup : public startuptest::StartupWorld {
protected:
    ~HintStartup() override { runner.stop(); }
    void launch() {
        runner.start(hs.stage());
        ASSERT_TRUE(runner.root());
        hs.frames(1);
    }
    app::MainApplicationRunner runner;
};

TEST_F(HintStartup, TheHintLayerIsHandedToTheHandAndStaysEmptyWhileNoSceneAsks) {
    launch();
    const auto layer = runner.root()->hintLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(HintController::getInstance().container(), layer);
    hs.advance(60000);
    EXPECT_EQ(layer->numChildren(), 0);
    HintController::getInstance().showClick({960, 540});
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), HintController::getInstance().view(HintController::CLICK));
}

TEST_F(HintStartup, InputAnywhereAndTheForegroundRestartTheIdlePeriod) {
    launch();
    auto& shc = SoundHintController::getInstance();
    shc.registerPrompt("VO_NONE", nullptr, nullptr, nullptr, 60000);
    hs.advance(1000);
    hs.press(hs.kMouse, 50, 50);
    EXPECT_DOUBLE_EQ(shc.lastActive(), hs.nowMs()) << "a press on the stage counts";
    hs.release(hs.kMouse, 50, 50);
    hs.advance(1000);
    hs.background();
    hs.advance(3000);
    EXPECT_LT(shc.lastActive(), hs.nowMs() - 3000);
    hs.foreground();
    EXPECT_DOUBLE_EQ(shc.lastActive(), hs.nowMs()) << "reactive on coming back";
    shc.clear();
}

}  // namespace
