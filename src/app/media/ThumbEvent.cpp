/*
 * Gives the event a readable text with its type, flags and numeric phase; thumbId is not part of
 * it.
 */
#include "app/media/ThumbEvent.h"

namespace app::media {

std::string ThumbEvent::toString() const {
    return "[ThumbEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + "]";
}

}  // namespace app::media
