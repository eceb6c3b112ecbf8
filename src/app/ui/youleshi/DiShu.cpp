/*
 * Drives a mole as a state machine. In each tick the waiting states count `times_` down, while the
 * animated ones step `ani_` and move on at its last image. Every change of state goes through
 * setStatus, which also picks the frame and fetches that frame's animation.
 */
#include "app/ui/youleshi/DiShu.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::youleshi {

void DiShu::onConstructed() {
    MovieClip::onConstructed();
    gotoAndStop(HOLE_FRAME);
}

void DiShu::enterFrame(int frame) {
    gotoAndStop(frame);
    // Looked up after the frame change, since each frame brings its own animation.
    ani_ = numChildren() > 1 ? std::dynamic_pointer_cast<platform::MovieClip>(getChildAt(1)) : nullptr;
    if (ani_) ani_->gotoAndStop(1);
}

void DiShu::setStatus(int s) {
    if (s == status_) return;
    status_ = s;
    switch (s) {
        case IDLE:
            gotoAndStop(HOLE_FRAME);
            ani_.reset();
            break;
        case SHOW: enterFrame(1); break;
        case NOT_HIT: enterFrame(2); break;
        case HIT: enterFrame(3); break;
        case HIT_RESPONSE: enterFrame(4); break;
        case HIDE: enterFrame(5); break;
        default: break;  // STAND stays on the last image of the rise
    }
}

bool DiShu::step() {
    // Without an animation the state counts as finished, so the mole cannot get stuck in it.
    if (!ani_) return true;
    if (ani_->currentFrame() < ani_->totalFrames()) ani_->nextFrame();
    // Checked after stepping: an animation of 5 images, started on the first, is done on the
    // fourth tick.
    return ani_->currentFrame() >= ani_->totalFrames();
}

void DiShu::tick(const core::TickVo& tick) {
    const int dt = static_cast<int>(tick.dt);
    switch (status_) {
        case IDLE:
            times_ -= dt;
            if (times_ <= 0) setStatus(SHOW);
            break;
        case SHOW:
            if (step()) {
                setStatus(STAND);
                // The countdown ran out before the rise, so without a new value the mole would
                // duck on the next tick.
                times_ = TIME_STAND;
            }
            break;
        case STAND:
            times_ -= dt;
            if (times_ <= 0) setStatus(NOT_HIT);
            break;
        case NOT_HIT:
            if (step()) setStatus(HIDE);
            break;
        case HIT:
            if (step()) setStatus(HIT_RESPONSE);
            break;
        case HIT_RESPONSE:
            if (step()) setStatus(HIDE);
            break;
        case HIDE:
            if (step()) {
                setStatus(IDLE);
                // A draw of 0.2 gives a wait of 700 ms.
                times_ = static_cast<int>((platform::rng().random() + 0.5) * 1000);
            }
            break;
        default: break;
    }
}

PLATFORM_REGISTER_CLASS("ui.youleshi.DiShu", DiShu);

}  // namespace app::ui::youleshi
