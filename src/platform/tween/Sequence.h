#pragma once
// A sequence: tweens that run one after another, each after its own delay (the gap after the
// previous step), with one completion for the whole. Steps are placed on the sequence's
// time line as they are appended, so append them right after creating it:
//
//   tweens().sequence({.onComplete = done})
//       .to(lid, 300, {{"y", -228}})
//       .to(lid, 300, {{"y", -190}}, {.delayMs = 1000});
//
// Steps of one sequence never overwrite each other; against other tweens each step follows
// the usual rule when it is appended. A step's start values are read when it starts.
// The sequence completes when its time line is over; killing it (or killing every step
// that is still to run, e.g. by killTweensOf) ends it without completion.
#include <memory>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/Tweenable.h"

namespace platform {

namespace tween_detail {
struct SequenceState;
}

class Sequence {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<tween_detail::SequenceState> s) : s_(std::move(s)) {}

    Sequence& to(Tweenable& target, double durationMs, TweenValues values,
                 TweenOptions options = {});
    Sequence& from(Tweenable& target, double durationMs, TweenValues values,
                   TweenOptions options = {});
    // A pause before the next step (or before the completion).
    Sequence& wait(double ms);

    void kill();
    bool isActive() const;
    // The sequence's length so far, from its start to the end of its last step.
    double durationMs() const;

private:
    Sequence& add(Tweenable& target, double durationMs, TweenValues values, TweenOptions options,
                  bool isFrom);

    std::shared_ptr<tween_detail::SequenceState> s_;
};

}  // namespace platform
