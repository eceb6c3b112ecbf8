// The panel letterboxed in windows of any shape: the veil covers the whole window and takes
// its touches, the back button stays 100 units below the window's top.
#include "app/rewards/RewardsKit.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"

namespace rewardstest {
namespace {

struct WindowCase {
    int w, h;
};

class PanelLayout : public RewardsTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    PanelLayout() : RewardsTest({.width = GetParam().w, .height = GetParam().h}) {}
    void listen(platform::Sprite& below) {
        below.addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &PanelLayout::onBelow);
    }
    void onBelow(platform::Event&) { ++heardBelow; }
    int heardBelow = 0;
};

TEST_P(PanelLayout, TheVeilCoversTheWindowAndTheBackButtonStaysBelowItsTop) {
    const WindowCase c = GetParam();
    // Something of the scene below, across the whole window.
    auto below = platform::make<platform::Sprite>();
    below->graphics().beginFill(0x00FF00, 1);
    below->graphics().drawRect(0, 0, c.w, c.h);
    below->graphics().endFill();
    listen(*below);
    hs.stage().addChild(below);

    auto panel = collection();
    panel->show(0);
    finishShows();
    const auto& screen = app::controller::ScreenSolution::getInstance();
    EXPECT_DOUBLE_EQ(panel->scaleX(), screen.scale);
    EXPECT_DOUBLE_EQ(panel->x(), screen.xOffset);
    EXPECT_DOUBLE_EQ(panel->y(), screen.yOffset);
    auto veil = panel->getChildByName("shape");
    ASSERT_TRUE(veil);
    EXPECT_EQ(panel->getChildAt(0), veil) << "below everything else in the panel";
    const platform::Rect covered = veil->getBounds(&hs.stage());
    EXPECT_NEAR(covered.x, 0, 1e-6);
    EXPECT_NEAR(covered.y, 0, 1e-6);
    EXPECT_NEAR(covered.width, c.w, 1e-6);
    EXPECT_NEAR(covered.height, c.h, 1e-6);
    EXPECT_NEAR(part("btnBack")->localToGlobal({0, 0}).y, 100 * screen.scale, 1e-6);

    // The window's corners are the veil's: nothing beneath hears them.
    hs.tap(testsupport::HeadlessStage::kMouse, 2, 2);
    hs.tap(testsupport::HeadlessStage::kMouse, c.w - 2, c.h - 2);
    EXPECT_EQ(heardBelow, 0);

    // Another shape of window: laid out again.
    hs.resize(c.h * 2, c.h);
    fit(c.h * 2, c.h);
    EXPECT_NEAR(veil->getBounds(&hs.stage()).width, c.h * 2, 1e-6);
    EXPECT_NEAR(part("btnBack")->localToGlobal({0, 0}).y, 100 * screen.scale, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelLayout,
                         ::testing::Values(WindowCase{1920, 1080}, WindowCase{1440, 1080}, WindowCase{1024, 768},
                                           WindowCase{2520, 1080}, WindowCase{2560, 1080}),
                         [](const ::testing::TestParamInfo<WindowCase>& param) {
                             return std::to_string(param.param.w) + "x" + std::to_string(param.param.h);
                         });

}  // namespace
}  // namespace rewardstest
