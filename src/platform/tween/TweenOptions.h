#pragma once
// What a tween is asked to do: the end (or start) values of named properties, and the
// options of its timing, easing, repetition and callbacks.
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LifetimeRef.h"

namespace platform {

struct TweenValue {
    std::string prop;
    double value = 0;
};
using TweenValues = std::vector<TweenValue>;

struct TweenOptions {
    // Wait before the tween starts moving (in a sequence: the gap after the previous step).
    double delayMs = 0;
    Ease ease{};  // quadratic ease-out
    // Called after the values were written, on every update from the start to the end.
    std::function<void()> onUpdate;
    // Called once, after the end values were written. Never for a tween that was killed,
    // overwritten out of all its properties, or whose target or owner is gone.
    std::function<void()> onComplete;
    // Further cycles after the first; -1 repeats without end (until killed).
    int repeat = 0;
    // Every second cycle runs backwards (1 -> 1.2 -> 1 ...).
    bool yoyo = false;
    // Pause between cycles, holding the value the cycle ended on.
    double repeatDelayMs = 0;
    // Whose callbacks these are: once the owner is gone the tween stops quietly.
    LifetimeRef owner;
};

struct SequenceOptions {
    // Called once, when the last step's time is over (see Sequence).
    std::function<void()> onComplete;
    LifetimeRef owner;
};

}  // namespace platform
