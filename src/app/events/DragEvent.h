#pragma once
// The event by which a draggable object asks the game scene to drag it ("drag_start", with
// a finger's record) or to drop it again where it stands ("drag_drop", without a finger,
// excluding `lastHandler`). Bubbles by default.
#include <memory>
#include <string>

#include "app/vo/TouchedPointItem.h"
#include "platform/events/Event.h"

namespace app::ui::base {
class IDropHandler;
}

namespace app::events {

class DragEvent : public platform::Event {
public:
    static constexpr const char* DRAG_START = "drag_start";
    static constexpr const char* DRAG_DROP = "drag_drop";

    explicit DragEvent(std::string type, std::shared_ptr<ui::base::IDropHandler> lastHandler = nullptr,
                       vo::TouchedPointItemPtr touchedPointItem = nullptr, bool bubbles = true,
                       bool cancelable = false);

    std::unique_ptr<platform::Event> clone() const override;
    // [DragEvent type="drag_drop" bubbles=true cancelable=false eventPhase=2]
    std::string toString() const;

    // A handler that must not take the object this time, or none.
    std::shared_ptr<ui::base::IDropHandler> lastHandler;
    vo::TouchedPointItemPtr touchedPointItem;
};

}  // namespace app::events
