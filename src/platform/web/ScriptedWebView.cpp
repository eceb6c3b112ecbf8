/*
 * Gives each new view a recorder that writes the view's requests into a page, which the registry
 * shares so that a test can read it after the view is gone.
 */
#include "platform/web/ScriptedWebView.h"

namespace platform::web {

namespace {
// What the view holds: it records into the page the test reads.
class Recorder final : public Backend {
public:
    explicit Recorder(std::shared_ptr<ScriptedPage> page) : page_(std::move(page)) {}
    void load(const std::string& url) override { page_->loads.push_back(url); }
    void stop() override { ++page_->stops; }
    void show(bool onScreen) override { page_->shows.push_back(onScreen); }
    void setViewport(const Rect& viewport) override { page_->viewports.push_back(viewport); }

private:
    std::shared_ptr<ScriptedPage> page_;
};
}  // namespace

ScriptedWebViews::ScriptedWebViews() : pages_(std::make_shared<std::vector<std::shared_ptr<ScriptedPage>>>()) {
    // The weak reference lets the page list die with this object; a view made by a leftover copy
    // of the factory still gets its recorder, just unlisted.
    std::weak_ptr<std::vector<std::shared_ptr<ScriptedPage>>> registry = pages_;
    setBackendFactory([registry](WebView& view) -> std::unique_ptr<Backend> {
        auto page = std::make_shared<ScriptedPage>(view);
        if (auto list = registry.lock()) list->push_back(page);
        return std::make_unique<Recorder>(page);
    });
}

ScriptedWebViews::~ScriptedWebViews() { setBackendFactory(nullptr); }

}  // namespace platform::web
