#pragma once
// The tween system: property tweens, sequences, delayed calls and next-frame calls, all
// advanced by update(), which the frame loop calls once per frame.
//
// Time. The manager keeps its own clock in milliseconds, moved by update(nowMs) by the
// difference to the previous nowMs, and not at all while paused. Something created between
// two updates starts at the moment it was created (the manager adds the time that
// platform::nowMs() has moved since the last update), so a tween made mid-frame starts then.
// A tween's start values are read when it starts (after its delay); a from-tween writes its
// start values at once. The last update of a tween writes exactly its end values.
//
// Overwrite. A new tween of a property of a target takes that property away from every
// running or delayed tween of the same target. A tween left with no property dies, and its
// completion never comes; one that keeps some property goes on and completes normally.
//
// Re-entrancy. Callbacks may create, kill or overwrite tweens (their own too), call
// killTweensOf on their own target, or reset(); every update walks a snapshot. Things made
// during an update first move in the next one. Handles stay safe to use after reset().
//
// One thread: the frame loop's (post from other threads through platform::mainqueue).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/LifetimeRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/Tweenable.h"

namespace platform {

namespace tween_detail {
struct TweenState;
struct SequenceState;
struct CallState;
}  // namespace tween_detail

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the properties from where they are (when the tween starts) to the values given.
    Tween to(Tweenable& target, double durationMs, TweenValues values, TweenOptions options = {});
    // Sets the properties to the values given at once and tweens them back to where they were.
    Tween from(Tweenable& target, double durationMs, TweenValues values,
               TweenOptions options = {});
    // Tweens one number reached through accessors, for as long as `lifetime` lives. `name`
    // is the property's name for overwrite and killTweensOf(lifetime, {name}).
    Tween toValue(LifetimeRef lifetime, std::string name, std::function<double()> get,
                  std::function<void(double)> set, double durationMs, double value,
                  TweenOptions options = {});
    // Writes the values at once; running tweens of those properties lose them (overwrite).
    void set(Tweenable& target, const TweenValues& values);
    Sequence sequence(SequenceOptions options = {});

    // Stops every tween of the target where it stands: no completion (sequence steps too).
    void killTweensOf(LifetimeRef target);
    // Takes only these properties away; tweens left with none die without completion.
    void killTweensOf(LifetimeRef target, const std::vector<std::string_view>& props);
    // True while the target has a running or delayed tween.
    bool isTweening(LifetimeRef target) const;

    // Calls fn once `delayMs` of tween time has passed (at the first update from then on).
    DelayedCall delayedCall(double delayMs, std::function<void()> fn, LifetimeRef owner = {});
    // Calls fn in the next update (the following one, when asked during an update).
    DelayedCall nextFrame(std::function<void()> fn, LifetimeRef owner = {});
    // Cancels every delayed and next-frame call of that owner.
    void killDelayedCallsTo(LifetimeRef owner);

    // The frame loop's step: moves the clock to nowMs and advances everything, in this order:
    // tweens, sequences, calls (each in order of creation).
    void update(double nowMs);
    // While paused nothing moves and time does not count.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // The manager's clock now (what a tween created now starts at).
    double now() const;

    // Drops everything without completions and restarts the clock at 0 (tests).
    void reset();
    std::size_t tweenCount() const;
    std::size_t callCount() const;

private:
    friend class Sequence;
    using TweenPtr = std::shared_ptr<tween_detail::TweenState>;

    Tween add(Tweenable& object, LifetimeRef target, std::shared_ptr<Tweenable> adapter,
              double durationMs, TweenValues values, TweenOptions options, bool isFrom,
              const std::shared_ptr<tween_detail::SequenceState>& seq);
    void overwrite(const LifetimeRef& target, const tween_detail::TweenState* by,
                   const tween_detail::SequenceState* seq);
    DelayedCall addCall(std::function<void()> fn, LifetimeRef owner, bool byFrame, double delayMs);
    void sweep();

    std::vector<TweenPtr> tweens_;
    std::vector<std::shared_ptr<tween_detail::SequenceState>> sequences_;
    std::vector<std::shared_ptr<tween_detail::CallState>> calls_;
    double time_ = 0;
    double lastFeed_ = 0;
    bool hasFeed_ = false;
    double lastWall_ = 0;
    bool paused_ = false;
    bool updating_ = false;
    std::uint64_t frame_ = 0;
};

// The program's one tween manager.
TweenManager& tweens();

}  // namespace platform
