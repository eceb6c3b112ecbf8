#pragma once
// The circus spotlight over the stage: frame 1 the beam coming on, frame 2 lit, frame 3 the
// beam going off; on frames 1 and 3 the clip's first child is that animation, stepped one
// image a tick of the Ticker. One cycle is: on, lit for LIT_MS of Ticker time, off, resting
// dark on the last image. It takes no input (the beam lies over the stage's objects).
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::maxituan {

class StageLight : public platform::MovieClip {
public:
    static constexpr int FRAME_ON = 1;
    static constexpr int FRAME_LIT = 2;
    static constexpr int FRAME_OFF = 3;
    static constexpr uint32_t LIT_MS = 5000;

    std::string className() const override { return "ui.maxituan.StageLight"; }

    // Starts one cycle; nothing while one runs.
    void show();

    int phase() const { return phase_; }
    bool isRunning() const { return running_; }
    uint32_t times() const { return times_; }
    const std::shared_ptr<platform::MovieClip>& curAni() const { return curAni_; }

protected:
    void onConstructed() override;

private:
    void onTick(core::TickVo& tick);
    // Goes to `frame` and takes its animation, stopped on its first image.
    void enter(int frame);
    // One image on; true when the animation is at its last image (or there is none).
    bool step();

    int phase_ = FRAME_ON;
    bool running_ = false;
    uint32_t times_ = 0;
    std::shared_ptr<platform::MovieClip> curAni_;
};

}  // namespace app::ui::maxituan
