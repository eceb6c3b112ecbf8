/*
 * Turns a press into a burst event and a timed return. onDown sends the event, hides the balloon
 * and schedules recreate; it does not call the base handler, so the base press handling is
 * skipped.
 */
#include "app/ui/jinianpindian/Balloon.h"

#include "app/controller/MouseTouch.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::jinianpindian {

bool Balloon::getProperty(std::string_view name, double& out) const {
    if (name == "colorId") {
        out = colorId;
        return true;
    }
    return InteractiveObj::getProperty(name, out);
}

void Balloon::onDown(platform::Event& e) {
    // A hidden balloon has its return pending, and a second one must not be scheduled.
    if (!visible()) return;
    e.stopImmediatePropagation();
    events::ExEvent pop(BALLOON_BOMBED, events::BalloonBombedData{colorId, controller::MouseTouch::stagePoint(e)}, true);
    dispatchEvent(pop);
    setVisible(false);
    platform::tweens().delayedCall(RETURN_MS, [this] { recreate(); }, *this);
}

void Balloon::recreate() {
    setVisible(true);
    // The jump up and the glide down cancel out: y 300 becomes 200, then falls back to 300.
    setY(y() - RETURN_DROP);
    moveBy(0, RETURN_DROP);
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.Balloon", Balloon);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.Balloon2", Balloon2);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.Balloon3", Balloon3);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.Balloon4", Balloon4);

}  // namespace app::ui::jinianpindian
