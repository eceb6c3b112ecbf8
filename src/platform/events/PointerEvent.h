#pragma once
// Mouse and touch events. Both carry the stage position and the position in the current
// target's space; touch events also carry the finger's id.
#include "platform/events/Event.h"

namespace platform {

class MouseEvent : public Event {
public:
    MouseEvent(std::string type, bool bubbles, double x, double y)
        : Event(std::move(type), bubbles), stageX(x), stageY(y) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

    double stageX;
    double stageY;
    // In the space of the object the event was dispatched on.
    double localX = 0;
    double localY = 0;
    bool buttonDown = false;

    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* ROLL_OVER = "rollOver";
};

class TouchEvent : public Event {
public:
    TouchEvent(std::string type, bool bubbles, int id, double x, double y)
        : Event(std::move(type), bubbles), touchPointID(id), stageX(x), stageY(y) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

    int touchPointID;
    double stageX;
    double stageY;
    double localX = 0;
    double localY = 0;
    bool isPrimaryTouchPoint = false;

    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
};

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, int code) : Event(std::move(type), true), keyCode(code) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }
    int keyCode;

    // The device keys, with the codes Android reports for them.
    static constexpr int BACK = 0x01000016;
    static constexpr int HOME = 0x01000017;
    static constexpr int MENU = 0x01000012;
};

}  // namespace platform
