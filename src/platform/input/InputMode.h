#pragma once
// How fingers reach the display tree. In mouse mode every pointer speaks mouse events and a
// handler reads the one pointer id kMouseId; in touch-point mode each finger sends its own
// touch events with an id that stays the same for the finger's life (the first finger down
// while no other is down sends mouse events too). The mode is a program-wide setting: the
// platform says whether it supports touch, the app asks for touch-point mode.
#include "platform/events/Event.h"

namespace platform::input {

enum class InputMode { Mouse, TouchPoint };

// The pointer id of the mouse, and of any pointer in mouse mode.
inline constexpr int kMouseId = -9999;

// Whether the platform reports touch support (set by the runtime from the device facts).
bool supportsTouchEvents();
void setSupportsTouchEvents(bool supported);

// Asks for a mode and returns the mode in effect: touch-point mode is granted only when
// touch is supported, otherwise input stays in mouse mode.
InputMode setInputMode(InputMode mode);
InputMode inputMode();

// The id a handler follows a pointer by: the touch point id of a touch event, kMouseId for
// any other event.
int pointerIdOf(const Event& event);

}  // namespace platform::input
