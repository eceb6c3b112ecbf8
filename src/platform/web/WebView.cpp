/*
 * Passes a view's requests to its back-end and turns the back-end's reports into events. The
 * factory chooses the back-end once, at construction, so changing it later leaves existing views
 * alone. The system back-end opens a page only when it has an address and is on screen, whichever
 * comes first, and posts its answer through the main queue instead of calling the view back at
 * once.
 */
#include "platform/web/WebView.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/system/OpenUrl.h"

namespace platform::web {

namespace {

// The desktop back-end: the system opens the page, and the view hears that it closed.
class SystemBackend final : public Backend {
public:
    explicit SystemBackend(WebView& view) : view_(view.lifetime()), owner_(&view) {}

    void load(const std::string& url) override {
        url_ = url;
        opened_ = false;
        if (onScreen_) open();
    }
    void stop() override {}
    void show(bool onScreen) override {
        onScreen_ = onScreen;
        if (onScreen) {
            // Each return to the screen opens the page again: load, show, hide, show opens it
            // twice.
            opened_ = false;
            open();
        }
    }
    void setViewport(const Rect&) override {}

private:
    void open() {
        if (opened_ || url_.empty()) return;
        opened_ = true;
        const bool handed = system::openUrl(url_);
        // The task captures copies, not this, because view and back-end may be gone when it runs.
        const std::string url = url_;
        auto alive = view_;
        WebView* view = owner_;
        mainqueue::post([alive, view, handed, url] {
            if (alive.expired()) return;
            if (!handed) view->pageFailed("the system could not open the page " + url);
            view->pageNavigates("about:blank");
        });
    }

    std::weak_ptr<const void> view_;
    WebView* owner_;
    std::string url_;
    bool onScreen_ = false;
    bool opened_ = false;
};

BackendFactory& factory() {
    static BackendFactory f;
    return f;
}

}  // namespace

void setBackendFactory(BackendFactory f) { factory() = std::move(f); }

WebView::WebView() {
    if (factory()) backend_ = factory()(*this);
    // Also covers a factory that returned null, so backend_ is never null in the methods below.
    if (!backend_) backend_ = std::make_unique<SystemBackend>(*this);
}

WebView::~WebView() = default;

void WebView::loadURL(const std::string& url) {
    location_ = url;
    backend_->load(url);
}

void WebView::stop() { backend_->stop(); }

void WebView::setOnScreen(bool onScreen) {
    if (onScreen_ == onScreen) return;
    onScreen_ = onScreen;
    backend_->show(onScreen);
}

void WebView::setViewport(const Rect& viewport) {
    viewport_ = viewport;
    backend_->setViewport(viewport);
}

bool WebView::pageNavigates(const std::string& url) {
    LocationChangeEvent changing(LOCATION_CHANGING, url, true);
    dispatchEvent(changing);
    // Cancelled: location_ keeps the old address and no change event follows.
    if (changing.isDefaultPrevented()) return false;
    location_ = url;
    LocationChangeEvent changed(LOCATION_CHANGE, url, false);
    dispatchEvent(changed);
    return true;
}

void WebView::pageLoaded() {
    Event done(COMPLETE);
    dispatchEvent(done);
}

void WebView::pageFailed(const std::string& text) {
    WebViewErrorEvent failed(text);
    dispatchEvent(failed);
}

}  // namespace platform::web
