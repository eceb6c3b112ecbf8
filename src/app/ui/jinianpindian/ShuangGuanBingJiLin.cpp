/*
 * Turns short presses on the drink into steps of eating and drinking. A press records the finger,
 * the time and the place, the matching release advances phase by one, and phase alone decides what
 * the next tap does. After the last step a delayed call puts everything back to the start.
 */
#include "app/ui/jinianpindian/ShuangGuanBingJiLin.h"

#include "app/controller/MouseTouch.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::jinianpindian {

using controller::MouseTouch;

namespace {
int now() { return base::clockStamp(); }
}  // namespace

void ShuangGuanBingJiLin::onConstructed() {
    InteractiveObj::onConstructed();
    icecream_ = getChildByName("icecream");
    drink_ = getChild<platform::MovieClip>("drink");
    doRecreate();
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP, this, &ShuangGuanBingJiLin::onUp);
}

void ShuangGuanBingJiLin::onDown(platform::Event& e) {
    InteractiveObj::onDown(e);
    touchInfo = TouchInfo{MouseTouch::touchId(e), now(), MouseTouch::stagePoint(e)};
}

void ShuangGuanBingJiLin::onUp(platform::Event& e) {
    // The limit is inclusive: a press at 10000 counts with a release at 10500 but not at 10501. A
    // record that fails here is left in place, and the next press overwrites it.
    if (!touchInfo || touchInfo->id != MouseTouch::touchId(e) || now() - touchInfo->stamp > TAP_MS) return;
    tap();
    touchInfo.reset();
}

void ShuangGuanBingJiLin::tap() {
    if (phase == 1) {
        if (icecream_) icecream_->setVisible(false);
        phase = 2;
    } else if (phase == 2) {
        if (drink_) drink_->gotoAndStop(2);
        phase = 3;
    } else if (phase == 3) {
        if (drink_) drink_->gotoAndStop(3);
        // Phase 4 has no branch in tap, so further taps do nothing and cannot start a second
        // refill.
        phase = 4;
        platform::tweens().delayedCall(REFILL_MS, [this] { doRecreate(); }, *this);
    }
}

void ShuangGuanBingJiLin::doRecreate() {
    phase = 1;
    if (icecream_) icecream_->setVisible(true);
    if (drink_) drink_->gotoAndStop(1);
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.ShuangGuanBingJiLin", ShuangGuanBingJiLin);

}  // namespace app::ui::jinianpindian
