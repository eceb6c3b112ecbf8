#pragma once
// A scripted web-view back-end for tests: installed, it backs every view made from then on,
// records what each view asks of it (loads, stops, on and off screen, viewports) and plays
// what a page would do (navigate, load, fail) when the test says so.
#include <memory>
#include <string>
#include <vector>

#include "platform/web/WebView.h"

namespace platform::web {

// One view's page: what the view asked (loads, stops, on and off screen, viewports), and the
// page's own moves. It outlives its view (alive() then says false).
class ScriptedPage {
public:
    explicit ScriptedPage(WebView& view) : view_(&view), alive_(view.lifetime()) {}

    // The page navigates (a link or a script); true when the view let it go ahead. False
    // also once the view is gone.
    bool navigate(const std::string& url) { return !alive_.expired() && view_->pageNavigates(url); }
    void finishLoad() {
        if (!alive_.expired()) view_->pageLoaded();
    }
    void fail(const std::string& text) {
        if (!alive_.expired()) view_->pageFailed(text);
    }
    bool alive() const { return !alive_.expired(); }

    std::vector<std::string> loads;
    std::vector<bool> shows;
    std::vector<Rect> viewports;
    int stops = 0;

private:
    WebView* view_;
    std::weak_ptr<const void> alive_;
};

// Installs itself as the factory while it lives (the system back-end comes back after).
class ScriptedWebViews {
public:
    ScriptedWebViews();
    ~ScriptedWebViews();
    ScriptedWebViews(const ScriptedWebViews&) = delete;
    ScriptedWebViews& operator=(const ScriptedWebViews&) = delete;

    // The pages made so far, in order (a page outlives its view here, marked not alive).
    const std::vector<std::shared_ptr<ScriptedPage>>& pages() const { return *pages_; }
    ScriptedPage* last() const { return pages_->empty() ? nullptr : pages_->back().get(); }

private:
    std::shared_ptr<std::vector<std::shared_ptr<ScriptedPage>>> pages_;
};

}  // namespace platform::web
