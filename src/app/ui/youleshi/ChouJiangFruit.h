#pragma once
// One reel of the slot machine. Armed with its target symbol (`init`), it runs down its
// window at 3 units per ms under a motion blur, both easing off linearly; each time it
// leaves at the bottom it comes back at the top with a new random symbol, until the first
// wrap after 3000 ms, which brings the target; that one glides down onto the rest line and
// stops there. Frames 1-5 are the symbols, frame 6 the face shown before the first spin.
#include <string>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::youleshi {

class ChouJiangFruit : public platform::MovieClip {
public:
    static constexpr double MIN_Y = -218;
    static constexpr double MAX_Y = 83;
    static constexpr double STOP_Y = -66;
    static constexpr double MAX_SPEED = 3;
    static constexpr double MIN_SPEED = 0.5;
    static constexpr double MAX_BLUR = 30;
    static constexpr int START_FACE = 6;
    static constexpr int SPIN_MS = 3000;

    std::string className() const override { return "ui.youleshi.ChouJiangFruit"; }

    // Arms the reel for a spin that ends on `target` (1 to 5).
    void init(int target);
    void doTick(const core::TickVo& tick);
    bool isComplete() const { return complete_; }

    int target() const { return target_; }
    int phase() const { return phase_; }
    double speed() const { return speed_; }
    double blur() const { return blur_; }
    int times() const { return times_; }

protected:
    void onConstructed() override;

private:
    void applyBlur();

    double speed_ = 0;
    double blur_ = 0;
    int times_ = 0;
    int phase_ = 1;
    int target_ = 1;
    bool complete_ = true;
};

}  // namespace app::ui::youleshi
