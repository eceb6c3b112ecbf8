/*
 * Turns a tap into a sound and a change of frame, starting from frame 1.
 */
#include "app/ui/base/BaseLamp.h"

#include "app/controller/sound/SoundCtrller.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void BaseLamp::onConstructed() {
    TapClip::onConstructed();
    gotoAndStop(1);
    if (auto hit = getChildByName("lamp")) {
        hit->setMouseEnabled(false);
        setHitArea(hit);
    }
}

void BaseLamp::onTap(const platform::Point&) { handleClick(); }

void BaseLamp::handleClick() {
    controller::sound::SoundCtrller::getInstance().showFx(FX_LAMP);
    // 1 gives 2 and 2 gives 1, so the clip must stay on these two frames.
    gotoAndStop(3 - currentFrame());
}

PLATFORM_REGISTER_CLASS("ui.base.BaseLamp", BaseLamp);

}  // namespace app::ui::base
