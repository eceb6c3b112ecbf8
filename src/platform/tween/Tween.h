#pragma once
// Handles to what the tween system runs: a Tween and a DelayedCall. A handle never keeps its
// target alive and may outlive everything; a default handle refers to nothing.
#include <memory>

namespace platform {

namespace tween_detail {
struct TweenState;
struct CallState;
}  // namespace tween_detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::TweenState> s) : s_(std::move(s)) {}

    // Stops the tween where it stands: values stay, no completion comes.
    void kill();
    // True while the tween waits out its delay or runs.
    bool isActive() const;
    // True once it ran to its end (its completion came, or was due).
    bool isComplete() const;
    // Linear progress through the current cycle, 0 to 1 (0 while delayed; kept when killed).
    double progress() const;

private:
    std::shared_ptr<tween_detail::TweenState> s_;
};

class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::shared_ptr<tween_detail::CallState> s) : s_(std::move(s)) {}

    // The call will not come.
    void kill();
    // True while the call is still to come.
    bool isActive() const;

private:
    std::shared_ptr<tween_detail::CallState> s_;
};

}  // namespace platform
