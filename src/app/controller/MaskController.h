#pragma once
// A scene transition: swaps two views that share a parent behind an overlay laid over the
// window, and sends "MaskComplete" (from itself, not through the display tree) when done.
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

namespace app::controller {

class MaskController : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* MASK_COMPLETE = "MaskComplete";

    // The current view must have a parent: the overlay goes on top of it there.
    MaskController(std::shared_ptr<platform::DisplayObject> curView,
                   std::shared_ptr<platform::DisplayObject> nextView);
    ~MaskController() override = default;

    virtual void start() {}
    void destroy();

    const std::shared_ptr<platform::Sprite>& overlay() const { return maskContainer; }

protected:
    void maskComplete();

    std::shared_ptr<platform::DisplayObject> curView;
    std::shared_ptr<platform::DisplayObject> nextView;
    std::shared_ptr<platform::Sprite> maskContainer;
    platform::Point topLeft;
    platform::Point bottomRight;
    platform::Rect viewRect;
};

// A fade through black: one second to black, the views swapped, one second back.
class MaskDark : public MaskController {
public:
    using MaskController::MaskController;
    void start() override;

private:
    void onDark();
};

}  // namespace app::controller
