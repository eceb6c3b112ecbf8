// The probe's panel: hidden from the start, the retry button's wait, the close button, the
// layout on screen changes and the progress texts.
#include <gtest/gtest.h>

#include "app/startup/StartupWorld.h"
#include "app/ui/NetworkMonitor.h"
#include "platform/display/TextField.h"
#include "platform/system/Settings.h"
#include "support/Must.h"

using testsupport::must;

namespace {

using app::ui::NetworkMonitor;

// The screen's size is set before the panel is created and joins the stage, so its first layout
// has real numbers to work with. The destructor clears the settings, or the dead address would
// reach the tests that follow.
class Probe : public startuptest::StartupWorld {
protected:
    Probe() {
        // Nothing answers here: the port is refused at once.
        platform::system::setSetting("outreach.siteRoot", "https://127.0.0.1:1");
        app::controller::ScreenSolution::getInstance().init(1920, 1080);
        app::controller::ScreenSolution::getInstance().update(1920, 1080);
        panel = platform::library::create<NetworkMonitor>("NetworkMonitor");
        hs.stage().addChild(panel);
    }
    ~Probe() override { platform::system::clearSettings(); }
    // Reads the part's own flag only. A part can count as shown while the panel around it is
    // hidden, as happens after the first report. The name must belong to an existing child, since
    // the result is used without a check.
    bool shown(const char* part) const { return panel->getChildByName(part)->visible(); }
    std::shared_ptr<NetworkMonitor> panel;
};

// A press on retry swaps the hint for the wait view, and a timer swaps them back if the site has
// still not answered.
TEST_F(Probe, TheRetryButtonShowsTheWaitViewFor5000msAndTheCloseButtonHides) {
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(shown("hintView"));
    EXPECT_FALSE(shown("loadingProgressView"));
    // The monitor's first report: the site does not answer.
    for (int i = 0; i < 100 && !shown("hintView"); ++i) hs.frames(1);
    EXPECT_TRUE(shown("hintView"));
    EXPECT_FALSE(panel->siteReached());
    EXPECT_FALSE(shown("waitView"));
    // The failed report turns on the hint inside the panel; the panel itself has to be shown
    // before a tap can reach the button.
    panel->show();
    const auto retry = panel->getChild<platform::DisplayObjectContainer>("hintView")->getChildByName("retryBtn");
    // Bounds are taken in stage coordinates, so the panel's scale and place are included and the
    // tap lands in the middle of the button.
    auto b = retry->getBounds(&hs.stage());
    hs.tap(testsupport::HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(shown("hintView"));
    EXPECT_TRUE(shown("waitView"));
    hs.advance(4900);
    EXPECT_TRUE(shown("waitView"));
    // 4900 ms and 200 ms make 5100 ms, just past the wait of 5000 ms.
    hs.advance(200);
    EXPECT_TRUE(shown("hintView"));
    EXPECT_FALSE(shown("waitView"));
    b = panel->getChildByName("btnClose")->getBounds(&hs.stage());
    hs.tap(testsupport::HeadlessStage::kMouse, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(panel->visible());
}

// The size changes after the panel was laid out for 1920x1080, so the values below show that it
// follows the update. The background is centred, at 1280 / 2 = 640.
TEST_F(Probe, TheLayoutFollowsTheScreenAndTheProgressTextsTheNumbers) {
    hs.resize(1280, 1080);
    app::controller::ScreenSolution::getInstance().update(1280, 1080);
    const auto& s = app::controller::ScreenSolution::getInstance();
    EXPECT_DOUBLE_EQ(panel->getChildByName("btnClose")->x(), 90 * s.scale);
    EXPECT_DOUBLE_EQ(panel->getChildByName("bg")->x(), 640);
    EXPECT_DOUBLE_EQ(panel->getChildByName("hintView")->scaleX(), s.scale);
    auto view = must(panel->getChild<platform::DisplayObjectContainer>("loadingProgressView"));
    const auto text = [&](const char* n) { return must(view->getChild<platform::TextField>(n))->text(); };
    EXPECT_EQ(text("progressTxt"), "0%");
    // 0 of 0 has no percentage, so the call must leave the text as it was.
    panel->setProgress(0, 0);  // not a number: nothing
    EXPECT_EQ(text("progressTxt"), "0%");
    panel->setProgress(30, 120);
    EXPECT_EQ(text("loadedTxt"), "30");
    EXPECT_EQ(text("totalTxt"), "/120");
    EXPECT_EQ(text("progressTxt"), "25%");
    // 30 / 120 is 25%. A clip's frames count from 1, so 0% is frame 1 and 25% is frame 26.
    EXPECT_EQ(must(view->getChild<platform::MovieClip>("progressBar"))->currentFrame(), 26);
}

}  // namespace
