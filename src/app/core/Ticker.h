#pragma once
// The frame loop of the game logic: on every frame event of the root it measures the
// milliseconds since the previous frame and, unless paused, broadcasts "Ticker" with a
// TickVo. Time that passes while paused is never handed on.
#include <cstdint>
#include <memory>

#include "app/core/Listener.h"
#include "app/core/TickVo.h"
#include "platform/core/Lifetime.h"

namespace platform {
class DisplayObject;
class Event;
}  // namespace platform

namespace app::core {

class Ticker : public platform::Trackable {
public:
    static constexpr const char* LIST = "Ticker";

    static Ticker& getInstance();
    // Tests start from a fresh instance.
    static void resetForTests();

    // Starts ticking on the root's frame events.
    void init(const std::shared_ptr<platform::DisplayObject>& root, uint32_t rate = 24);

    template <class T>
    void addListener(void (T::*method)(TickVo&), T* owner) {
        listener_.addListener(LIST, method, owner);
    }
    template <class T>
    void removeListener(void (T::*method)(TickVo&), T* owner) {
        listener_.removeListener(LIST, method, owner);
    }
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    uint32_t rate() const { return rate_; }

    // One frame (the root's frame event calls it).
    void onFrame(platform::Event& e);

private:
    static uint32_t clockMs();
    std::weak_ptr<platform::DisplayObject> root_;
    uint32_t previous_ = 0;
    uint32_t rate_ = 24;
    bool paused_ = false;
    Listener listener_;
};

}  // namespace app::core
