#pragma once
// The game scene's record of one floor: its clip and the x and y the scene wants it at, kept
// even while the floor is not on the scene. The clip takes that x and y each time it is
// added to the stage.
#include <memory>

#include "platform/core/Lifetime.h"

namespace platform {
class Event;
}
namespace app::ui::base {

class BaseFloor;

class FloorVo : public platform::Trackable {
public:
    FloorVo() = default;
    explicit FloorVo(std::shared_ptr<BaseFloor> floor) { setView(std::move(floor)); }
    ~FloorVo() override;
    FloorVo(const FloorVo&) = delete;
    FloorVo& operator=(const FloorVo&) = delete;

    const std::shared_ptr<BaseFloor>& view() const { return view_; }
    // Records the clip's x and y as the floor's.
    void setView(std::shared_ptr<BaseFloor> floor);
    double x() const { return x_; }
    double y() const { return y_; }
    // While the clip is visible and has a parent it moves there at once (and, for x, the
    // floor's update runs).
    void setX(double v);
    void setY(double v);

private:
    void onAddedToStage(platform::Event& e);

    std::shared_ptr<BaseFloor> view_;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace app::ui::base
