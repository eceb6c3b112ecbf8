#pragma once
// The rewarded-video prompt (library clip "WatchVideo", class ui.WatchVideo, with
// `btnClose`), one instance for the run, hidden until show(). A click on the prompt runs a
// rewarded video through the ads manager; once the reward is earned the request's callback
// runs (once). btnClose hides the prompt without calling back. Nothing in the app opens it.
#include <functional>
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"

namespace app::ui {

class WatchVideo : public platform::MovieClip {
public:
    static constexpr const char* SOUND = "FX_WATCH_ADS";

    static std::shared_ptr<WatchVideo> getInstance();
    static void resetForTests();

    std::string className() const override { return "ui.WatchVideo"; }

    // Opens the prompt; the callback (its arguments bound into it) runs for as long as `owner`
    // lives, when a video has earned its reward. A second show replaces the request.
    void show(std::function<void()> callback = nullptr, const platform::Trackable* owner = nullptr);
    bool hasRequest() const { return static_cast<bool>(callback_); }
    // The ads manager's report of the video's end.
    void onVideoEnd(bool rewarded);

protected:
    void onConstructed() override;

private:
    void onClick(platform::Event& e);

    std::function<void()> callback_;
    bool owned_ = false;
    std::weak_ptr<const void> owner_;
};

}  // namespace app::ui
