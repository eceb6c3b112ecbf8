#pragma once
// The services that want a call once per frame (tweens, sound, HTTP, native contexts): each
// registered under a name with an order. Every frame, after the main queue is drained, they
// run from the lowest order up (equal orders in the order they were added), each with the
// frame's game time. A service added or removed while the services run takes effect from
// the next frame on (a removed one is not called after its removal).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::runtime {

struct FrameTick {
    double nowMs = 0;     // game time (platform::nowMs(); paused time excluded)
    double dtMs = 0;      // game time since the previous frame's services ran
    uint64_t frame = 0;   // frames run so far, this one included
};

// Suggested orders, so that what a service produces is there for the next one.
namespace serviceorder {
inline constexpr int Net = 100;     // HTTP replies, reachability
inline constexpr int Media = 150;   // paced video plays (headless runs)
inline constexpr int Native = 200;  // native-extension status events
inline constexpr int Tween = 300;   // tweens and delayed calls
inline constexpr int Audio = 400;   // sound completions, volume ramps
}  // namespace serviceorder

class FrameServices {
public:
    using Update = std::function<void(const FrameTick&)>;

    // Adds the service, or replaces the one of that name (which then takes the new order).
    void add(const std::string& name, int order, Update update);
    bool remove(const std::string& name);
    bool has(const std::string& name) const;
    // Names in the order they run.
    std::vector<std::string> names() const;

    void run(const FrameTick& tick);

private:
    struct Entry {
        std::string name;
        int order = 0;
        Update update;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform::runtime
