/*
 * Plays a beam coming on, holds it lit for a set time and plays it going off, one image a tick.
 * enter switches the phase and fetches its animation, step advances that animation, and onTick
 * chooses between stepping and timing. A show during a run is ignored; after a run the light rests
 * on the end of its last phase.
 */
#include "app/ui/maxituan/StageLight.h"

#include "app/core/Ticker.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

void StageLight::onConstructed() {
    MovieClip::onConstructed();
    setMouseEnabled(false);
    setMouseChildren(false);
    enter(FRAME_ON);
}

void StageLight::enter(int frame) {
    gotoAndStop(frame);
    phase_ = frame;
    curAni_ = nullptr;
    // The lit frame is held by time alone, so it needs no animation and gives no warning.
    if (frame == FRAME_LIT) return;
    if (numChildren() > 0) curAni_ = std::dynamic_pointer_cast<platform::MovieClip>(getChildAt(0));
    if (curAni_) {
        curAni_->gotoAndStop(1);
    } else {
        platform::log::warnOnce("ui.maxituan.StageLight", "ui.maxituan.StageLight: a beam frame has no animation");
    }
}

void StageLight::show() {
    if (running_) return;
    running_ = true;
    enter(FRAME_ON);
    core::Ticker::getInstance().addListener(&StageLight::onTick, this);
}

bool StageLight::step() {
    // A missing animation counts as finished, so the phase passes on the next tick instead of
    // holding the light forever.
    if (!curAni_) return true;
    curAni_->gotoAndStop(curAni_->currentFrame() + 1);
    return curAni_->currentFrame() >= curAni_->totalFrames();
}

void StageLight::onTick(core::TickVo& tick) {
    if (!running_) return;
    if (phase_ == FRAME_ON) {
        if (step()) {
            enter(FRAME_LIT);
            // The count starts afresh for each run, and the tick that ended the first phase is not
            // included.
            times_ = 0;
        }
    } else if (phase_ == FRAME_LIT) {
        times_ += tick.dt;
        if (times_ >= LIT_MS) enter(FRAME_OFF);
    } else if (step()) {
        running_ = false;
        core::Ticker::getInstance().removeListener(&StageLight::onTick, this);
    }
}

PLATFORM_REGISTER_CLASS("ui.maxituan.StageLight", StageLight);

}  // namespace app::ui::maxituan
