#pragma once
// The contract of everything that can take a dropped object: drop containers (fixed things),
// interactive containers (draggable things that hold others, the characters) and the floor.
#include <memory>

#include "app/vo/TouchedPointItem.h"

namespace platform {
class DisplayObject;
}

namespace app::ui::base {

class IDropHandler {
public:
    virtual ~IDropHandler() = default;

    // The handler that would take `item.view` if it were dropped now: this one or one
    // nested inside it, or none. `lastHandler` is never the answer, but handlers nested
    // inside it may be.
    virtual std::shared_ptr<IDropHandler> findHandler(vo::TouchedPointItem& item,
                                                      const IDropHandler* lastHandler) = 0;
    // Take the object: re-parent it, move it into its slot, maybe eject an earlier occupant.
    virtual void handleDrop(vo::TouchedPointItem& item) = 0;
    // The object is being dragged over.
    virtual void handleEnter(vo::TouchedPointItem& item) = 0;

    // The display object that is this handler.
    virtual platform::DisplayObject& handlerView() = 0;
    // Whether a balloon may be given to this handler (characters and the balloon clown).
    virtual bool takesBalloons() const { return false; }

    // This handler as a shared pointer (it must live in one, as every display object does).
    std::shared_ptr<IDropHandler> handlerSelf();
};

using IDropHandlerPtr = std::shared_ptr<IDropHandler>;

}  // namespace app::ui::base
