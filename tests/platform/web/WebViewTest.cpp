// The web view: cancellable navigations, errors, on and off screen, and the desktop back-end
// that opens the page with the system and reports it closed.
#include <gtest/gtest.h>

#include "platform/core/MainQueue.h"
#include "platform/system/OpenUrl.h"
#include "platform/web/ScriptedWebView.h"

namespace {

using namespace platform::web;

// Gives the listeners an owner whose lifetime can be tracked; it needs no behaviour of its own.
struct Listener : platform::Trackable {};

TEST(WebView, APageNavigationGoesAheadUnlessCancelled) {
    ScriptedWebViews views;
    WebView view;
    Listener owner;
    std::vector<std::string> heard;
    bool cancel = true;
    view.addEventListener(LOCATION_CHANGING, &owner, "t", [&](platform::Event& e) {
        // Recorded before the cancel, so the refused navigation counts too and two are heard in
        // the end.
        heard.push_back(static_cast<LocationChangeEvent&>(e).location);
        if (cancel) e.preventDefault();
    });
    view.loadURL("https://site.example/a");
    EXPECT_TRUE(heard.empty()) << "the owner's own load is no navigation";
    auto* page = views.last();
    // An ASSERT, since the page is dereferenced from here on.
    ASSERT_TRUE(page);
    // Cancelling the event makes navigate return false and leaves the location at the page loaded
    // before.
    EXPECT_FALSE(page->navigate("https://site.example/b"));
    EXPECT_EQ(view.location(), "https://site.example/a");
    cancel = false;
    EXPECT_TRUE(page->navigate("https://site.example/c"));
    EXPECT_EQ(view.location(), "https://site.example/c");
    EXPECT_EQ(heard.size(), 2u);
    std::string error;
    view.addEventListener(ERROR, &owner, "e", [&](platform::Event& e) { error = static_cast<WebViewErrorEvent&>(e).text; });
    page->fail("boom");
    EXPECT_EQ(error, "boom");
    view.setViewport({1, 2, 3, 4});
    view.setOnScreen(true);
    view.setOnScreen(true);  // already: nothing new
    view.stop();
    // The second setOnScreen(true) must not reach the page, so exactly one show is on record.
    EXPECT_EQ(page->shows, std::vector<bool>{true});
    EXPECT_EQ(page->viewports.back(), (platform::Rect{1, 2, 3, 4}));
    EXPECT_EQ(page->stops, 1);
}

TEST(WebView, TheDesktopBackEndOpensThePageAndReportsItClosed) {
    std::vector<std::string> opened;
    // Stands in for the system's launcher, so no real browser starts. It refers to a local vector
    // and is therefore taken out at the end; the test uses only EXPECT, so a failed check can't
    // skip that step.
    platform::system::setUrlLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    Listener owner;
    struct Case {
        std::string url;
        bool opens;
    };
    // The https page is opened without an error. The http one is never handed to the launcher and
    // gives one error instead, but both report about:blank, so a listener waiting for the page to
    // close is released either way.
    for (const Case& c : {Case{"https://site.example/privacy", true}, Case{"http://site.example/privacy", false}}) {
        // The launcher's record is shared by both cases, and the second expects it to be empty.
        opened.clear();
        WebView view;
        std::vector<std::string> heard, errors;
        view.addEventListener(LOCATION_CHANGING, &owner, "t",
                              [&](platform::Event& e) { heard.push_back(static_cast<LocationChangeEvent&>(e).location); });
        view.addEventListener(ERROR, &owner, "e", [&](platform::Event& e) { errors.push_back(static_cast<WebViewErrorEvent&>(e).text); });
        view.loadURL(c.url);
        EXPECT_TRUE(opened.empty()) << "nothing opens off screen";
        view.setOnScreen(true);
        // Runs the work waiting in the main queue before the checks, as a report posted there
        // would not have been heard yet.
        platform::mainqueue::drain();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(heard, std::vector<std::string>{"about:blank"});
        EXPECT_EQ(errors.size(), c.opens ? 0u : 1u);
    }
    platform::system::setUrlLauncher(nullptr);
}

}  // namespace
