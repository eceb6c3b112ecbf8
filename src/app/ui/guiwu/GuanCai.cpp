/*
 * Plays the coffin's opening on a tap and shuts it again. handleClick picks the frame, takes the
 * clip found there into ani_ and joins the Ticker; onTick steps that clip, and close returns to
 * the closed frame and leaves the Ticker. ticking_ pairs the two, so the listener is added once
 * and removed once.
 */
#include "app/ui/guiwu/GuanCai.h"

#include "app/controller/CaiDanController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

using controller::CaiDanController;

void GuanCai::handleClick() {
    if (currentFrame() != FRAME_CLOSED) return;
    ++count_;
    CaiDanController::getInstance().check(CaiDanController::CAI_DAN_VAMPIRE_COFFIN);
    auto& sound = controller::sound::SoundCtrller::getInstance();
    if (count_ < TURN) {
        gotoAndStop(FRAME_BATS);
        sound.showFx("FX_BAT_FLY");
    } else {
        gotoAndStop(FRAME_VAMPIRE);
        sound.showFx("FX_XI_XUE_GUI");
        count_ = 0;
    }
    // Read after the jump, since the clip belongs to the frame now shown.
    ani_ = numChildren() > 1 ? std::dynamic_pointer_cast<platform::MovieClip>(getChildAt(1)) : nullptr;
    if (!ani_) {
        platform::log::warnOnce("ui.guiwu.GuanCai", "ui.guiwu.GuanCai: the open coffin has no animation");
        // Left open, the coffin would fail the FRAME_CLOSED test above and ignore later taps.
        gotoAndStop(FRAME_CLOSED);
        return;
    }
    ani_->gotoAndStop(1);
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&GuanCai::onTick, this);
    }
}

void GuanCai::onTick(core::TickVo&) {
    if (!ani_) {
        close();
        return;
    }
    ani_->gotoAndStop(ani_->currentFrame() + 1);
    if (ani_->currentFrame() >= ani_->totalFrames()) close();
}

void GuanCai::close() {
    gotoAndStop(FRAME_CLOSED);
    ani_ = nullptr;
    if (ticking_) {
        ticking_ = false;
        core::Ticker::getInstance().removeListener(&GuanCai::onTick, this);
    }
}

PLATFORM_REGISTER_CLASS("ui.guiwu.GuanCai", GuanCai);

}  // namespace app::ui::guiwu
