#pragma once
// One finger's drag, or one re-drop without a finger. As sent with a new drag, `curPoint` is
// the finger in stage coordinates and `touchedPoint` the finger in the coordinates of the
// object's parent at the press. Once the game scene has taken the drag, `curPoint` is the grab
// offset (finger minus object, in drag-layer coordinates) and `touchedPoint` the object's
// position in the drag layer before it was lifted. A re-drop needs only `view`: `touchedId`
// may stay 0 and the two points absent. Every drop handler gets the same record by reference
// and reads only `view`.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
}

namespace app::vo {

struct TouchedPointItem {
    std::optional<platform::Point> curPoint;
    std::optional<platform::Point> touchedPoint;
    // The finger's touch point id; Constant::DEFAULT_TOUCHED_ID (-9999) for the mouse.
    int32_t touchedId = 0;
    // The dragged object (a draggable object, InteractiveObj; ui::base::interactiveOf reads it
    // as one).
    std::shared_ptr<platform::DisplayObject> view;
    // A free slot for a sender's own data.
    std::any extraData;
};

using TouchedPointItemPtr = std::shared_ptr<TouchedPointItem>;

}  // namespace app::vo
