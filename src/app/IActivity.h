#pragma once
// The life cycle of a scene: paused and resumed with the app's foreground, stopped when it
// is left, started when shown, and ticked once per frame of the game loop.
#include <any>
#include <cstdint>

namespace app::core {
struct TickVo;
}

namespace app {

class IActivity {
public:
    virtual ~IActivity() = default;

    // The app went to the background.
    virtual void onPause() = 0;
    // The app came back.
    virtual void onResume() = 0;
    // The scene is being left.
    virtual void onStop() = 0;
    // The scene is shown and starts (data: what the caller hands it, usually nothing).
    virtual void onStart(const std::any& data) = 0;
    virtual void onCreated() = 0;
    virtual void onTick(core::TickVo& tick) = 0;
    // One of the activity states of vo::Constant.
    virtual uint32_t getState() const = 0;
    // Starts the scene again.
    virtual void onRestart(const std::any& data) = 0;
};

}  // namespace app
