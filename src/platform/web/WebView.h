#pragma once
// An embedded web page over the display: it loads an address, is shown in a viewport (in
// stage pixels) while it is on screen, can be stopped, lets its owner cancel the navigations
// the page itself starts (a link, a script; the owner's own loadURL is not one) and reports
// errors with a text. The page is drawn by a back-end, never by the display tree.
//
// Back-ends: this desktop build has no embedded browser. Its back-end opens the page with the
// system (system::openUrl: the allow-listed schemes, an argument vector, no shell) when the
// view is put on screen, and then reports that the page navigated to "about:blank", the
// page's own way of closing itself; a page the system refuses is reported as an error first.
// Tests install a scripted back-end (ScriptedWebView.h) that records what it is asked and
// plays the page's navigations and errors.
//
// Events (on the frame loop's thread): LOCATION_CHANGING (a LocationChangeEvent,
// cancellable: preventDefault() keeps the page where it is), LOCATION_CHANGE after a
// navigation went ahead, COMPLETE when a page has loaded, ERROR (a WebViewErrorEvent).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace platform::web {

inline constexpr const char* LOCATION_CHANGING = "locationChanging";
inline constexpr const char* LOCATION_CHANGE = "locationChange";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* ERROR = "error";

class LocationChangeEvent : public Event {
public:
    LocationChangeEvent(std::string type, std::string where, bool cancelable)
        : Event(std::move(type), false, cancelable), location(std::move(where)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<LocationChangeEvent>(*this); }
    std::string location;
};

class WebViewErrorEvent : public Event {
public:
    explicit WebViewErrorEvent(std::string message) : Event(ERROR), text(std::move(message)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<WebViewErrorEvent>(*this); }
    std::string text;
};

class WebView;

// What draws a page. The view calls it; it answers through the view's page* calls.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void load(const std::string& url) = 0;
    virtual void stop() = 0;
    virtual void show(bool onScreen) = 0;
    virtual void setViewport(const Rect& viewport) = 0;
};

class WebView : public EventDispatcher, public Trackable {
public:
    // Makes its back-end with the installed factory (the system's unless a test set one).
    WebView();
    ~WebView() override;
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void loadURL(const std::string& url);
    void stop();
    // On screen (over the display, in the viewport) or off it.
    void setOnScreen(bool onScreen);
    bool onScreen() const { return onScreen_; }
    void setViewport(const Rect& viewport);
    const Rect& viewport() const { return viewport_; }
    // The page's address: the last one loaded or navigated to.
    const std::string& location() const { return location_; }

    // --- for back-ends --------------------------------------------------------------------
    // The page starts a navigation: LOCATION_CHANGING goes out; returns true when nobody
    // cancelled it (the location is then the new address and LOCATION_CHANGE follows).
    bool pageNavigates(const std::string& url);
    void pageLoaded();
    void pageFailed(const std::string& text);

private:
    std::unique_ptr<Backend> backend_;
    std::string location_;
    Rect viewport_;
    bool onScreen_ = false;
};

using BackendFactory = std::function<std::unique_ptr<Backend>(WebView& view)>;
// Installs the factory for views made from now on; nullptr restores the system back-end.
void setBackendFactory(BackendFactory factory);

}  // namespace platform::web
