#pragma once
// The clock of game time: a base clock (the system clock in the app, a manual clock in
// headless runs and tests) with the time spent paused taken out. While paused it stands
// still; after the pause it goes on from where it stood. The runtime installs it as
// platform::clock(), so everything timed by platform::nowMs() (tweens, timers, services)
// sees no paused time.
#include <memory>

#include "platform/core/Clock.h"

namespace platform::runtime {

class GameClock final : public Clock {
public:
    explicit GameClock(std::shared_ptr<Clock> base);

    double nowMs() const override;
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // The real time (never paused), which frames are paced by.
    double baseNowMs() const { return base_->nowMs(); }
    double pausedTotalMs() const;

private:
    std::shared_ptr<Clock> base_;
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
};

}  // namespace platform::runtime
