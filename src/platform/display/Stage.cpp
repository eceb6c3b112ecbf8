/*
 * Stores stage state before marking it dirty or sending events, so listeners already read the new
 * values.
 */
#include "platform/display/Stage.h"

namespace platform {

void Stage::setSize(int width, int height) {
    // An unchanged size sends nothing, so a listener may set the same size again without looping.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    markRenderDirty();
    Event e(events::RESIZE);
    dispatchEvent(e);
}

void Stage::setColor(uint32_t rgb) {
    color_ = rgb;
    markRenderDirty();
}

void Stage::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Event e(active ? events::ACTIVATE : events::DEACTIVATE);
    dispatchEvent(e);
}

}  // namespace platform
