#pragma once
// Events in the Flash style: a type, a phase (capture, target, bubble), a target and the
// current target, and the two ways of stopping propagation. Subclasses carry data.
#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    // The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // No further objects on the path get the event; the current one's listeners still run.
    void stopPropagation() { stopped_ = true; }
    // Not even the remaining listeners of the current object run.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedNow_; }
    void preventDefault() { if (cancelable_) defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // A fresh copy for re-dispatching (subclasses with data override).
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    friend class EventDispatcher;
    void resetDispatchState() {
        phase_ = EventPhase::None;
        target_ = currentTarget_ = nullptr;
        stopped_ = stoppedNow_ = false;
    }

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventPhase phase_ = EventPhase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
};

// An event with a free data object, for events that carry something.
template <class T>
class DataEvent : public Event {
public:
    DataEvent(std::string type, T value, bool bubbles = false)
        : Event(std::move(type), bubbles), data(std::move(value)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<DataEvent>(*this); }
    T data;
};

// Names of the events the runtime itself sends.
namespace events {
inline constexpr const char* ADDED = "added";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* EXIT_FRAME = "exitFrame";
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
}  // namespace events

}  // namespace platform
