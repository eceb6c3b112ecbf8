/*
 * Forwards each handle's calls to state shared with the tween system; an empty handle reads as
 * inactive, incomplete and at progress 0, and killing it does nothing.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenState.h"

namespace platform {

void Tween::kill() {
    if (s_) s_->kill();
}

bool Tween::isActive() const { return s_ && s_->live() && !s_->gone(); }

bool Tween::isComplete() const { return s_ && s_->status == tween_detail::Status::Done; }

double Tween::progress() const {
    if (!s_) return 0;
    if (s_->status == tween_detail::Status::Done) return 1;
    return s_->progress;
}

void DelayedCall::kill() {
    if (s_) s_->kill();
}

bool DelayedCall::isActive() const { return s_ && s_->live() && !s_->owner.expired(); }

}  // namespace platform
