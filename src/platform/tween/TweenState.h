#pragma once
// The tween system's inner records: one tween, one sequence, one delayed or next-frame
// call. Only the tween folder includes this; others hold the handles of Tween.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LifetimeRef.h"
#include "platform/tween/Tweenable.h"

namespace platform {
class TweenManager;
}

namespace platform::tween_detail {

enum class Status { Live, Done, Killed };

struct SequenceState;

struct PropTrack {
    std::string name;
    double from = 0;
    double to = 0;
    bool active = true;
};

struct TweenState {
    Tweenable* object = nullptr;
    std::shared_ptr<Tweenable> adapter;  // owns the accessor target of a value tween
    LifetimeRef target;                  // the target's identity and lifetime
    LifetimeRef owner;                   // the callbacks' owner
    std::vector<PropTrack> props;        // never shrinks while the tween lives
    bool isFrom = false;
    bool started = false;
    double startMs = 0;
    double endMs = 0;  // infinite for endless repeats
    double durationMs = 0;
    double repeatDelayMs = 0;
    int repeat = 0;
    bool yoyo = false;
    Ease ease;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Status status = Status::Live;
    double progress = 0;
    int inCallback = 0;
    std::weak_ptr<SequenceState> sequence;

    bool live() const { return status == Status::Live; }
    bool hasActiveProps() const;
    bool gone() const { return target.expired() || owner.expired(); }
    // Takes the named property away; a tween left with none dies. True when it had it.
    bool dropProp(std::string_view name);
    // Stops where it stands: no further writes and no completion.
    void kill();
    // Moves the tween to time `now` (ms of the manager's clock).
    void advance(double now);

private:
    void captureStart();
    void write(double ratio);
    void releaseCallbacks();
};

struct SequenceState {
    TweenManager* manager = nullptr;
    double startMs = 0;
    double cursorMs = 0;  // where the next step goes, and the sequence's end
    std::vector<std::shared_ptr<TweenState>> steps;
    std::function<void()> onComplete;
    LifetimeRef owner;
    Status status = Status::Live;

    bool live() const { return status == Status::Live; }
    void kill();
    // A step was killed: with no step left running, the sequence dies too.
    void stepKilled();
    void advance(double now);
};

struct CallState {
    std::function<void()> fn;
    LifetimeRef owner;
    bool byFrame = false;
    double dueMs = 0;
    std::uint64_t dueFrame = 0;
    Status status = Status::Live;

    bool live() const { return status == Status::Live; }
    void kill();
    void advance(double now, std::uint64_t frame);
};

}  // namespace platform::tween_detail
