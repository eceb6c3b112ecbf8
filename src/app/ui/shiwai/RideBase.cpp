/*
 * Runs the part of a ride that the rides have in common. A press on the switch clip moves it to
 * frame 2, calls onPressed, and hands start to PlayTriggers, which may run it later. Nothing here
 * turns the switch back by itself: a subclass calls switchOff, and until then further presses are
 * ignored. The other helpers serve the run itself, hooking onTick to the ticker and moving riders
 * on and off.
 */
#include "app/ui/shiwai/RideBase.h"

#include "app/LogApp.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/PlayTriggers.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/events/PointerEvent.h"

namespace app::ui::shiwai {

using platform::Point;

RideBase::RideBase(std::string analyticsName) : analyticsName_(std::move(analyticsName)) {}

void RideBase::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    switcher_ = getChild<platform::MovieClip>("switcher");
    if (switcher_) {
        switcher_->gotoAndStop(1);
        controller::MouseTouch::addEventListener(*switcher_, platform::MouseEvent::MOUSE_DOWN, this,
                                                 &RideBase::onSwitcherDown);
    }
}

void RideBase::onSwitcherDown(platform::Event&) {
    // Frame 1 doubles as the ready state, so a press during a run finds frame 2 and cannot start
    // the ride twice.
    if (!switcher_ || switcher_->currentFrame() != 1) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_SWITCHER");
    switcher_->gotoAndStop(2);
    onPressed();
    // The start may come after this ride has been destroyed, so the callback holds only a weak
    // reference and then does nothing.
    std::weak_ptr<platform::DisplayObject> weak = self();
    controller::PlayTriggers::onSwitcherOn([weak] {
        if (auto me = std::dynamic_pointer_cast<RideBase>(weak.lock())) me->start();
    });
    LogApp::getInstance().logEvent(analyticsName_);
}

void RideBase::switchOff() {
    if (switcher_) switcher_->gotoAndStop(1);
}

void RideBase::listenTicks() { core::Ticker::getInstance().addListener(&RideBase::onTick, this); }

void RideBase::stopTicks() { core::Ticker::getInstance().removeListener(&RideBase::onTick, this); }

void RideBase::pushOff(const std::shared_ptr<platform::DisplayObject>& rider, const Point& offset) {
    if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(rider)) {
        obj->moveByAndRelease(offset, handlerSelf());
    }
}

void RideBase::seat(platform::DisplayObjectContainer& seat, const std::shared_ptr<platform::DisplayObject>& rider,
                    const Point& p, int depth) {
    if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(rider)) obj->stopMove();
    if (depth < 0) {
        seat.addChild(rider);
    } else {
        seat.addChildAt(rider, depth);
    }
    rider->setPosition(p.x, p.y);
}

Point RideBase::positionIn(const vo::TouchedPointItem& item, const platform::DisplayObject& space) {
    const auto& v = item.view;
    // Without a parent there is no space to convert from, so the raw x and y are returned; a
    // missing view gives (0, 0).
    if (!v || !v->parent()) return {v ? v->x() : 0, v ? v->y() : 0};
    return base::convertPoint(*v->parent(), space, {v->x(), v->y()});
}

}  // namespace app::ui::shiwai
