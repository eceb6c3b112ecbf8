/*
 * Appends steps to a shared time line: add() hands each accepted step to the manager, which places
 * it at cursorMs plus its delay and moves cursorMs to its end. Calls on an empty, finished or
 * killed sequence change nothing.
 */
#include "platform/tween/Sequence.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

namespace platform {

Sequence& Sequence::add(Tweenable& target, double durationMs, TweenValues values,
                        TweenOptions options, bool isFrom) {
    if (!s_ || !s_->live() || !s_->manager) {
        log::warn("[tween] a step was added to a sequence that is not running; it is ignored");
        return *this;
    }
    if (!std::isfinite(s_->cursorMs)) {
        log::warn("[tween] a step was added after an endless step of a sequence; it is ignored");
        return *this;
    }
    // A step without an owner of its own takes the sequence's, so its callbacks stop with that
    // owner.
    if (!options.owner.isSet()) options.owner = s_->owner;
    s_->manager->add(target, LifetimeRef(target), nullptr, durationMs, std::move(values),
                     std::move(options), isFrom, s_);
    return *this;
}

Sequence& Sequence::to(Tweenable& target, double durationMs, TweenValues values,
                       TweenOptions options) {
    return add(target, durationMs, std::move(values), std::move(options), false);
}

Sequence& Sequence::from(Tweenable& target, double durationMs, TweenValues values,
                         TweenOptions options) {
    return add(target, durationMs, std::move(values), std::move(options), true);
}

Sequence& Sequence::wait(double ms) {
    if (s_ && s_->live() && std::isfinite(ms) && ms > 0) s_->cursorMs += ms;
    return *this;
}

void Sequence::kill() {
    if (s_) s_->kill();
}

bool Sequence::isActive() const { return s_ && s_->live() && !s_->owner.expired(); }

// Delays and waits count: a 300 ms step and a second one after a 1000 ms delay give 1600. An
// endless step makes this infinite.
double Sequence::durationMs() const { return s_ ? s_->cursorMs - s_->startMs : 0; }

}  // namespace platform
