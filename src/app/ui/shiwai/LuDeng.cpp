/*
 * Toggles a street lamp on a quick, nearly still tap. onDown stores the press in info and onUp
 * compares the release with it; a tap that passes flips isLightOn, sends the event and starts the
 * matching animation, in that order, so listeners get the new state.
 */
#include "app/ui/shiwai/LuDeng.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/events/ExEvent.h"
#include "app/ui/base/BaseLamp.h"
#include "platform/core/Clock.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

using controller::MouseTouch;

void LuDeng::onConstructed() {
    MovieClip::onConstructed();
    gotoAndStop(1);
    isLightOn = false;
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &LuDeng::onDown);
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP, this, &LuDeng::onUp);
}

void LuDeng::onDown(platform::Event& e) {
    // A newer press replaces the stored one, after which the earlier finger's release no longer
    // matches.
    info = PressInfo{MouseTouch::touchId(e), platform::nowMs(), MouseTouch::stagePoint(e)};
}

void LuDeng::onUp(platform::Event& e) {
    if (!info || MouseTouch::touchId(e) != info->id) return;
    const PressInfo press = *info;
    info.reset();
    const double scale = controller::ScreenSolution::getInstance().scale;
    // At scale 2 the limit is 100 window pixels. A scale that is zero, negative or not finite
    // counts as 1, giving 50.
    const double limit = TAP_DISTANCE * (std::isfinite(scale) && scale > 0 ? scale : 1.0);
    const platform::Point p = MouseTouch::stagePoint(e);
    if (platform::nowMs() - press.stamp >= TAP_MS) return;
    if (std::hypot(p.x - press.pt.x, p.y - press.pt.y) >= limit) return;
    isLightOn = !isLightOn;
    events::ExEvent lamp(LAMP, base::LampEventData{name(), isLightOn}, true);
    dispatchEvent(lamp);
    if (isLightOn) gotoAndPlay(2);
    else gotoAndPlay(CLOSE);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.LuDeng", LuDeng);

}  // namespace app::ui::shiwai
