// The cross-promotion bar: the column's frames and places, a thumbnail's bounce and store
// link, the web pages' rules on the scripted web view, and what opens with the system.
#include <gtest/gtest.h>

#include "app/outreach/OutreachWorld.h"
#include "platform/system/OpenUrl.h"
#include "platform/web/ScriptedWebView.h"
#include "support/Must.h"

using testsupport::must;

namespace {

using app::ui::CrossPromo;

// Replaces the system's launcher, so an address handed to the system is noted in a list and no
// real browser starts. The address is the last argument of the command, and returning true reports
// a successful launch.
class CrossPromoBar : public outreachtest::OutreachWorld {
protected:
    CrossPromoBar() {
        platform::system::setUrlLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    // The launcher's lambda holds this fixture's pointer, so it has to be removed before the
    // fixture is gone; a later launch would otherwise write into a dead list.
    ~CrossPromoBar() override { platform::system::setUrlLauncher(nullptr); }

    std::shared_ptr<CrossPromo> barOnStage() {
        auto bar = CrossPromo::getInstance();
        hs.stage().addChild(bar);
        bar->setVisible(true);
        return bar;
    }
    std::vector<std::string> opened;
};

// The rest of the height is shared out as equal gaps. For four slots of 200 in 1080 a gap is (1080
// - 800) / 5 = 56, so the first centre is 56 + 100 = 156 and each next one lies 256 lower. The pad
// row leaves its centres empty and is checked by the gap formula alone.
TEST_F(CrossPromoBar, TheColumnHoldsFourFramesOnAPhoneAndFiveOnAPad) {
    struct Case {
        int w, h;
        std::vector<std::string> frames;
        std::vector<double> centres;  // y, at scale 1 only
    };
    const std::vector<Case> cases = {
        {1920, 1080, {"TPL_CP1", "TPL_CP2", "TPL_CP1", "TPL_CP2"}, {156, 412, 668, 924}},
        {1440, 1080, {"TPL_CP1", "TPL_CP2", "TPL_CP1", "TPL_CP2", "TPL_CP1"}, {}},
    };
    // Seven thumbnails are more than either column holds, so the number of frames follows from the
    // screen and not from the supply.
    serve(config(7), 7);
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        hs.resize(c.w, c.h);
        auto& s = app::controller::ScreenSolution::getInstance();
        s.update(c.w, c.h);
        // The bar is a single shared instance. It is dropped after the new screen size is set, so
        // the next one builds its column for that size.
        CrossPromo::resetForTests();
        auto bar = barOnStage();
        const auto frames = bar->columnFrames();
        ASSERT_EQ(frames.size(), c.frames.size()) << "isPad " << s.isPad;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]->symbolName(), c.frames[i]);
            EXPECT_EQ(frames[i]->name(), "c" + std::to_string(i));
            EXPECT_DOUBLE_EQ(frames[i]->x(), s.curW - 120 * s.scaleX);
            EXPECT_DOUBLE_EQ(frames[i]->scaleX(), s.scale);
            if (!c.centres.empty()) {
                EXPECT_DOUBLE_EQ(frames[i]->y(), c.centres[i]);
            }
            auto holder = frames[i]->getChild<platform::DisplayObjectContainer>("c");
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->numChildren(), 1) << "each frame shows its thumbnail's view";
        }
        // Equal gaps above, between and below.
        const double slot = 200 * s.scale;
        const double gap = (s.curH - static_cast<double>(frames.size()) * slot) / static_cast<double>(frames.size() + 1);
        EXPECT_NEAR(frames.front()->y() - slot / 2, gap, 1e-9);
        EXPECT_NEAR(s.curH - (frames.back()->y() + slot / 2), gap, 1e-9);
    }
}

// The bar exists before the configuration is ready but is off the stage, so readiness alone builds
// nothing. Joining the stage fills the column from what was loaded earlier. Changing the layout
// afterwards keeps four frames: the next window replaces the old one and is not added to it.
TEST_F(CrossPromoBar, AReadyConfigurationFillsTheColumnOfABarOnTheStageOnly) {
    auto bar = CrossPromo::getInstance();  // not on the stage
    serve(config(4), 4);
    auto& m = start();
    ASSERT_TRUE(m.isResReady());
    EXPECT_TRUE(bar->columnFrames().empty());
    hs.stage().addChild(bar);  // it builds the column when it joins the display
    EXPECT_EQ(bar->columnFrames().size(), 4u);
    bar->setAsGame(false);  // the start layout with frames: the next window
    EXPECT_EQ(bar->columnFrames().size(), 4u);
}

// The bounce goes to 1.1 times the rest scale and back. The second tap comes at the top, and it
// must start from the stored rest scale: starting from the current one would aim at 1.21 and leave
// the frame larger after quick taps.
TEST_F(CrossPromoBar, ATapBouncesTheFrameFromItsRestScaleAndOpensItsLinkEachTime) {
    becomeAndroid();
    auto store = extensions->context(app::huawei::Huawei::EXTENSION_ID);
    serve(config(4), 4);
    start();
    auto bar = barOnStage();
    auto frame = bar->columnFrames().at(1);
    const double rest = bar->frameRestScale(*frame);
    bar->tapFrame(*frame);
    hs.advance(300);  // the top of the bounce, to within a frame
    EXPECT_NEAR(frame->scaleX(), 1.1 * rest, 1e-3);
    bar->tapFrame(*frame);  // a second tap starts again from the rest scale
    EXPECT_DOUBLE_EQ(frame->scaleX(), rest);
    hs.advance(700);
    EXPECT_NEAR(frame->scaleX(), rest, 1e-9);
    const auto calls = store->callsOf("gotoMarket");
    // Both taps open the link, even though the second interrupts the first one's bounce. Frame 1
    // belongs to the second thumbnail, hence app1.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0][0], "market://details?id=org.example.app1");
}

// The page never navigates by itself: each attempt is cancelled, and the address then decides what
// happens. Links that pass the store rule go to the system while the page stays up, about:blank
// takes the page off the screen, and other addresses are dropped.
TEST_F(CrossPromoBar, ThePrivacyPageFollowsItsLocationRules) {
    platform::web::ScriptedWebViews views;
    testsupport::LogLines log;
    auto bar = barOnStage();
    bar->openPrivacy();
    auto* page = views.last();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->loads, std::vector<std::string>{server.url("/app-privacy1.html")});
    EXPECT_TRUE(log.has("[ui.CrossPromo] page," + server.url("/app-privacy1.html")));
    ASSERT_EQ(page->viewports.size(), 1u);
    EXPECT_EQ(page->viewports[0], (platform::Rect{0, 0, 1920, 1080}));
    EXPECT_TRUE(bar->privacyView()->onScreen());

    struct Case {
        std::string location;
        bool onScreenAfter;
        std::vector<std::string> opened;
    };
    const std::string allowed = "https://127.0.0.1/app/terms";
    const std::vector<Case> cases = {
        {"https://127.0.0.1/more.html", true, {"https://127.0.0.1/more.html"}},
        {"market://details?id=org.example.game", true, {"market://details?id=org.example.game"}},
        {"https://elsewhere.example.net/", true, {}},
        {"javascript:alert(1)", true, {}},
        {"file:///etc/passwd", true, {}},
        {"about:blank", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        // The launcher adds to one list for the whole test, so it is emptied for each case.
        opened.clear();
        bar->openPrivacy();  // on screen again (the same view, not loaded again)
        EXPECT_FALSE(page->navigate(c.location)) << "every navigation the page starts is cancelled";
        EXPECT_EQ(bar->privacyView()->onScreen(), c.onScreenAfter);
        EXPECT_EQ(opened, c.opened);
    }
    // The page has been opened seven times by now, once at first and once per case, yet there is
    // one view with one load. Opening it again only puts it back on screen.
    EXPECT_EQ(page->loads.size(), 1u);
    EXPECT_EQ(views.pages().size(), 1u);
    EXPECT_GE(page->stops, 1);

    // An error names an address the view cannot load: it goes to the system, by the same rule.
    opened.clear();
    page->fail(std::string(CrossPromo::UNSUPPORTED_PROTOCOL) + "market://details?id=org.example.store");
    // Three errors lead to one launch: the market address passes the store rule, the intent
    // address does not, and an error without the prefix is only logged.
    page->fail(std::string(CrossPromo::UNSUPPORTED_PROTOCOL) + "intent://x#Intent;end");
    page->fail("Some other error");
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=org.example.store"});
    EXPECT_TRUE(log.has("page error,Some other error"));
}

// The id is carried after the # sign. A browser keeps that part to itself, so the page's script
// can read it while the request to the server is for the plain page.
TEST_F(CrossPromoBar, TheMoreAppsPageCarriesThisAppsId) {
    platform::web::ScriptedWebViews views;
    auto bar = barOnStage();
    app::controller::ExternalResManager::getInstance().init(hs.stage());
    bar->openMoreApps();
    ASSERT_TRUE(views.last());
    EXPECT_EQ(must(views.last())->loads, std::vector<std::string>{server.url("/appresource/pages/moreapps.html#id=org.playpark.park")});
}

// No scripted web view is set up here, so the page goes to the launcher instead. It counts as on
// screen until the close arrives a frame later. Unlike the embedded view, which is kept and shown
// again, this one has to be launched anew by each tap.
TEST_F(CrossPromoBar, TheDesktopPageOpensWithTheSystemAndReportsItClosed) {
    auto bar = barOnStage();
    platform::system::setSetting("outreach.siteRoot", "https://www.example.org");
    bar->openPrivacy();
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.org/app-privacy1.html"});
    EXPECT_TRUE(bar->privacyView()->onScreen());
    hs.frames(1);
    EXPECT_FALSE(bar->privacyView()->onScreen()) << "the page's close arrives as about:blank";
    bar->openPrivacy();
    EXPECT_EQ(opened.size(), 2u) << "each tap shows the page again";
}

}  // namespace
