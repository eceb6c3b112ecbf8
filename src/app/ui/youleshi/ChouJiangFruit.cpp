/*
 * Runs one reel as two phases driven by doTick. `init` arms it, phase 1 loops it through the
 * window, and phase 2 carries the target to the rest line and sets `complete_`, after which ticks
 * do nothing.
 */
#include "app/ui/youleshi/ChouJiangFruit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::youleshi {

void ChouJiangFruit::onConstructed() {
    MovieClip::onConstructed();
    gotoAndStop(START_FACE);
}

void ChouJiangFruit::init(int target) {
    target_ = target;
    setY(MIN_Y);
    speed_ = MAX_SPEED;
    blur_ = MAX_BLUR;
    applyBlur();
    times_ = 0;
    phase_ = 1;
    complete_ = false;
}

void ChouJiangFruit::applyBlur() {
    if (blur_ > 0) {
        setFilters({platform::BlurFilter{blur_, blur_, 1}});
    } else if (!filters().empty()) {
        setFilters({});
    }
}

void ChouJiangFruit::doTick(const core::TickVo& tick) {
    if (complete_) return;
    const double dt = tick.dt;
    setY(y() + dt * speed_);
    if (phase_ == 1) {
        // Speed drops by 0.00075 per ms: after 3000 ms it is 0.75, still above the floor.
        speed_ = std::max(MIN_SPEED, speed_ - dt / 4000 * 3);
        blur_ -= dt / 4000 * MAX_BLUR;
        times_ += static_cast<int>(tick.dt);
        applyBlur();
        if (y() >= MAX_Y) {
            setY(MIN_Y);
            // Symbols change only at a wrap, never halfway down the window.
            if (times_ >= SPIN_MS) {
                phase_ = 2;
                blur_ = 0;
                applyBlur();
                gotoAndStop(target_);
            } else {
                gotoAndStop(static_cast<int>(std::floor(platform::rng().random() * 5)) + 1);
            }
        }
    } else if (y() >= STOP_Y) {
        // The last step may overshoot, so y is set exactly onto the line.
        setY(STOP_Y);
        speed_ = 0;
        complete_ = true;
    }
}

PLATFORM_REGISTER_CLASS("ui.youleshi.ChouJiangFruit", ChouJiangFruit);

}  // namespace app::ui::youleshi
