/*
 * Turns a press and a release into onTap(). onDown() records the finger and point and starts the
 * stage watch; onUp() judges a release over the clip, while onStageUp() only disarms. For one
 * release onUp() has to run first, since it ignores a clip that is no longer armed.
 */
#include "app/ui/base/TapClip.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "platform/events/PointerEvent.h"

namespace app::ui::base {

using controller::MouseTouch;

void TapClip::onConstructed() {
    MovieClip::onConstructed();
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &TapClip::onDown);
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP, this, &TapClip::onUp);
}

void TapClip::onDown(platform::Event& e) {
    touchedId = MouseTouch::touchId(e);
    touchPt = MouseTouch::stagePoint(e);
    armed_ = true;
    // Hear the finger's release wherever it happens, to disarm.
    MouseTouch::watchStage(heard_, *this, true, this, &TapClip::onStageMove, &TapClip::onStageUp);
}

void TapClip::onUp(platform::Event& e) {
    if (!armed_ || MouseTouch::touchId(e) != touchedId) return;
    const platform::Point p = MouseTouch::stagePoint(e);
    // The limit is strict: 18 across and 24 down is exactly 30, so no tap.
    const bool near = std::hypot(p.x - touchPt.x, p.y - touchPt.y) < TAP_DISTANCE;
    // Disarmed first, so onTap() runs with the stage watch already ended.
    disarm();
    if (near) onTap(p);
}

// Movement doesn't cancel a tap; only the distance at release counts.
void TapClip::onStageMove(platform::Event&) {}

void TapClip::onStageUp(platform::Event& e) {
    if (MouseTouch::touchId(e) == touchedId) disarm();
}

void TapClip::disarm() {
    armed_ = false;
    MouseTouch::watchStage(heard_, *this, false, this, &TapClip::onStageMove, &TapClip::onStageUp);
}

}  // namespace app::ui::base
