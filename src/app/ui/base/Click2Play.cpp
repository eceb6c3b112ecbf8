/*
 * Turns a tap into a sound, a recorded point and a frame change; touchedPt is set before
 * handleClick so that an override can read it.
 */
#include "app/ui/base/Click2Play.h"

#include "app/controller/sound/SoundCtrller.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void Click2Play::onConstructed() {
    TapClip::onConstructed();
    stop();
}

void Click2Play::onTap(const platform::Point& releasePt) {
    controller::sound::SoundCtrller::getInstance().showFx(FX_CLICK);
    touchedPt = releasePt;
    handleClick();
}

void Click2Play::handleClick() {
    if (currentFrame() == 1) gotoAndStop(2);
}

PLATFORM_REGISTER_CLASS("ui.base.Click2Play", Click2Play);

}  // namespace app::ui::base
