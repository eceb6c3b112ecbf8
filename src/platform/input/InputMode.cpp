/*
 * Keeps one program-wide pair of touch support and input mode, so that touch-point mode holds only
 * while touch is supported.
 */
#include "platform/input/InputMode.h"

#include "platform/events/PointerEvent.h"

namespace platform::input {

namespace {
struct Settings {
    bool touchSupported = false;
    InputMode mode = InputMode::Mouse;
};
Settings& settings() {
    static Settings s;
    return s;
}
}  // namespace

bool supportsTouchEvents() { return settings().touchSupported; }

void setSupportsTouchEvents(bool supported) {
    settings().touchSupported = supported;
    // Losing touch support drops back to mouse mode; regaining it does not bring touch-point mode
    // back, which must be asked for again.
    if (!supported) settings().mode = InputMode::Mouse;
}

InputMode setInputMode(InputMode mode) {
    Settings& s = settings();
    s.mode = (mode == InputMode::TouchPoint && !s.touchSupported) ? InputMode::Mouse : mode;
    return s.mode;
}

InputMode inputMode() { return settings().mode; }

int pointerIdOf(const Event& event) {
    if (const auto* touch = dynamic_cast<const TouchEvent*>(&event)) return touch->touchPointID;
    return kMouseId;
}

}  // namespace platform::input
