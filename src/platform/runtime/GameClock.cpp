/*
 * Game time is the base clock's reading less the finished pauses, held at pausedAt_ during a
 * pause.
 */
#include "platform/runtime/GameClock.h"

namespace platform::runtime {

GameClock::GameClock(std::shared_ptr<Clock> base) : base_(std::move(base)) {
    if (!base_) base_ = std::make_shared<SystemClock>();
}

double GameClock::nowMs() const {
    const double base = paused_ ? pausedAt_ : base_->nowMs();
    // Paused from base 1000 to 1600, this gives 1000 throughout, then 1100 at base 1700.
    return base - pausedTotal_;
}

void GameClock::setPaused(bool paused) {
    if (paused == paused_) return;
    if (paused) {
        pausedAt_ = base_->nowMs();
    } else {
        pausedTotal_ += base_->nowMs() - pausedAt_;
    }
    paused_ = paused;
}

double GameClock::pausedTotalMs() const {
    return pausedTotal_ + (paused_ ? base_->nowMs() - pausedAt_ : 0);
}

}  // namespace platform::runtime
