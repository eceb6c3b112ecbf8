#pragma once
// Keeps one overlay element at its design place as the window changes: per axis either in
// proportion to the window (TYPE_AUTO) or at a uniformly scaled distance from an anchor
// line (TYPE_RELATIVE: 0 pins to the left or top edge, 1920 to the right, 1080 to the
// bottom), and scales it with the frame. Starts when its element is on the stage and ends
// for good when the element leaves it.
#include <cstdint>
#include <memory>

#include "app/core/BroadcastVo.h"
#include "platform/core/Lifetime.h"

namespace platform {
class DisplayObject;
class Event;
}  // namespace platform

namespace app::controller {

class AutoResize : public platform::Trackable {
public:
    static constexpr uint32_t TYPE_AUTO = 1;
    static constexpr uint32_t TYPE_RELATIVE = 2;

    explicit AutoResize(std::shared_ptr<platform::DisplayObject> target);
    ~AutoResize() override;
    AutoResize(const AutoResize&) = delete;
    AutoResize& operator=(const AutoResize&) = delete;

    void setXPolicy(uint32_t type, double r = 0) { xType = type; rX = r; }
    void setYPolicy(uint32_t type, double r = 0) { yType = type; rY = r; }
    void setSPoint(double x, double y);
    void setAutoScale(bool flag) { autoScale = flag; }
    void changeBaseScale(double s);
    // The "RESIZE" callback: one layout (the payload is ignored).
    void onResize(core::BroadcastVo& payload);
    void update();
    void destroy();

    bool destroyed() const { return destroyed_; }
    const std::shared_ptr<platform::DisplayObject>& target() const { return target_; }

    double sX = 0, sY = 0;
    uint32_t xType = TYPE_AUTO, yType = TYPE_AUTO;
    double rX = 0, rY = 0;
    double baseScaleX = 1, baseScaleY = 1;
    bool autoScale = true;

private:
    void onAddedToStage(platform::Event& e);
    void onRemovedFromStage(platform::Event& e);
    void begin();

    std::shared_ptr<platform::DisplayObject> target_;
    bool destroyed_ = false;
};

}  // namespace app::controller
