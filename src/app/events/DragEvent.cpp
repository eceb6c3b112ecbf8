/*
 * Builds a drag event from its type, handler, touched point record and flags, and describes it as
 * text; clone goes through the copy constructor, so a clone shares the handler with the event it
 * came from.
 */
#include "app/events/DragEvent.h"

namespace app::events {

DragEvent::DragEvent(std::string type, std::shared_ptr<ui::base::IDropHandler> handler,
                     vo::TouchedPointItemPtr item, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable),
      lastHandler(std::move(handler)),
      touchedPointItem(std::move(item)) {}

std::unique_ptr<platform::Event> DragEvent::clone() const { return std::make_unique<DragEvent>(*this); }

std::string DragEvent::toString() const {
    return "[DragEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + "]";
}

}  // namespace app::events
