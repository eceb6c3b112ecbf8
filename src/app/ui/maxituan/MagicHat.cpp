/*
 * Runs a performance as a small state machine whose state is the clip's own current frame. A press
 * moves it from idle to preparation and starts the ticker; onTick steps the frame's animation and,
 * at its end, calls startTrick or endTrick. takeAni has to follow each jump to a performance
 * frame, because the animation is a child of that frame.
 */
#include "app/ui/maxituan/MagicHat.h"

#include <algorithm>
#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/RewardsCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

void MagicHat::onConstructed() {
    MovieClip::onConstructed();
    // A random value of 0.5 gives floor(1.5) = 1 and so frame 4.
    chooseTrick = [] { return FIRST_TRICK + static_cast<int>(std::floor(platform::rng().random() * TRICKS)); };
    gotoAndStop(FRAME_IDLE);
    lights_ = getChild<platform::MovieClip>("lights");
    stars_ = getChild<platform::MovieClip>("stars");
    if (lights_) lights_->gotoAndStop(lights_->totalFrames());
    if (stars_) stars_->stop();
    showEffects(false);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &MagicHat::onDown);
}

void MagicHat::showEffects(bool on) {
    for (const auto& fx : {lights_, stars_}) {
        if (fx) fx->setVisible(on);
    }
}

void MagicHat::takeAni() {
    // With too few children, or a child there that is not a clip, curAni_ becomes null, and onTick
    // then ends the phase on its next call.
    curAni_ = numChildren() > ANI_INDEX ? std::dynamic_pointer_cast<platform::MovieClip>(getChildAt(ANI_INDEX)) : nullptr;
    if (curAni_) {
        curAni_->gotoAndStop(1);
    } else {
        platform::log::warnOnce("ui.maxituan.MagicHat", "ui.maxituan.MagicHat: a performance frame has no animation");
    }
}

void MagicHat::onDown(platform::Event& e) {
    if (currentFrame() != FRAME_IDLE) return;
    e.stopImmediatePropagation();
    gotoAndStop(FRAME_PREPARE);
    takeAni();
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&MagicHat::onTick, this);
    }
}

void MagicHat::onTick(core::TickVo&) {
    if (curAni_) curAni_->gotoAndStop(curAni_->currentFrame() + 1);
    // The phase changes in the same tick that reaches the last image: an animation of 10 images
    // starts on 1 and is over on the ninth tick.
    if (curAni_ && curAni_->currentFrame() < curAni_->totalFrames()) return;
    if (currentFrame() == FRAME_PREPARE) {
        startTrick();
    } else {
        endTrick();
    }
}

void MagicHat::startTrick() {
    // The clamp keeps a replaced chooser within the trick frames: 0 becomes 3 and 9 becomes 5. An
    // empty chooser gives the first trick.
    idx_ = std::clamp(chooseTrick ? chooseTrick() : FIRST_TRICK, FIRST_TRICK, FIRST_TRICK + TRICKS - 1);
    // Each trick is stored once, so the size of showed_ counts different tricks and a repeat
    // brings the medal no nearer.
    if (std::find(showed_.begin(), showed_.end(), idx_) == showed_.end()) showed_.push_back(idx_);
    // n is 1 or 2: a random value of 0.7 gives 1 + floor(1.4) = 2.
    const int n = 1 + static_cast<int>(std::floor(platform::rng().random() * 2));
    controller::sound::SoundCtrller::getInstance().showFx("FX_MAGIC_" + std::to_string(n));
    gotoAndStop(idx_);
    showEffects(true);
    if (lights_) lights_->gotoAndPlay(2);
    if (stars_) stars_->play();
    takeAni();
}

void MagicHat::endTrick() {
    ticking_ = false;
    core::Ticker::getInstance().removeListener(&MagicHat::onTick, this);
    gotoAndStop(FRAME_IDLE);
    curAni_ = nullptr;
    if (lights_) lights_->stop();
    if (stars_) stars_->stop();
    showEffects(false);
    // Once the list is full, this point is passed after every later trick too, so the ownership
    // check is what keeps an owned medal from being shown again.
    if (static_cast<int>(showed_.size()) < TRICKS) return;
    auto rewards = RewardsCollection::getInstance();
    if (rewards && !rewards->hasGot(RewardsCollection::MEDAL_MAGICIAN)) rewards->show(RewardsCollection::MEDAL_MAGICIAN);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.MagicHat", MagicHat);

}  // namespace app::ui::maxituan
