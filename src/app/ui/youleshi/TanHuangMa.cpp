/*
 * Seats a dropped character inside a rocking clip and lets the timeline itself ask, at each return
 * to frame 1, whether to go on. A drop or a tap only jumps to frame 2; the frame script then
 * decides between another cycle and rest by calling `rider`. The two concrete horses differ only
 * in their `spec`: the drawing order of the seat, the area that takes a drop and the rider's
 * place.
 */
#include "app/ui/youleshi/TanHuangMa.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/PutAway.h"
#include "app/vo/Constant.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::youleshi {

using controller::MouseTouch;
using controller::sound::SoundCtrller;

void SpringHorse::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    seat_ = platform::make<platform::Sprite>();
    seat_->setName("seat");
    if (auto horse = getChild<platform::DisplayObjectContainer>("horse")) {
        if (spec().seatAbove) {
            horse->addChild(seat_);
        } else {
            // Index 0 draws the seat beneath the horse's other children, so they cover part of the
            // rider.
            horse->addChildAt(seat_, 0);
        }
    } else {
        platform::log::warn(className() + ": no \"horse\"; the rider does not rock");
        addChild(seat_);
    }
    addChildContainer(seat_);
    addFrameScript(1, [this] { onFrame1(); });
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &SpringHorse::onDown);
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP, this, &SpringHorse::onUp);
}

bool SpringHorse::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    return obj && obj->getValidRect(*this).intersects(spec().accept);
}

// This getter also changes state: a rider found elsewhere while the horse is on the stage is
// forgotten, and only another `handleDrop` makes it the rider again.
std::shared_ptr<platform::DisplayObject> SpringHorse::rider() {
    auto r = rider_.lock();
    if (!r) return nullptr;
    if (r->parent() == seat_.get() || base::isPutAway(*r)) return r;
    // Away from the room it may stand in another scene's arrangement; it comes back here.
    if (!stage()) return r;
    rider_.reset();
    return nullptr;
}

void SpringHorse::handleDrop(vo::TouchedPointItem& item) {
    const auto person = base::interactiveOf(item);
    if (!person) return;
    const auto self = std::dynamic_pointer_cast<base::IDropHandler>(this->self());
    // A copy is walked because pushing a rider off can change the seat's own child list during the
    // loop.
    const std::vector<platform::DisplayObjectPtr> sitting = seat_->children();
    for (const auto& child : sitting) {
        auto old = std::dynamic_pointer_cast<base::InteractiveObj>(child);
        if (old && old != person) old->moveByAndRelease({0, 0}, self);
    }
    person->stopMove();
    // The character joins the seat before its position is set, since `place` is in the seat's
    // coordinates.
    seat_->addChild(person);
    person->setPosition(spec().place.x, spec().place.y);
    rider_ = person;
    gotoAndPlay(2);
}

void SpringHorse::onFrame1() {
    if (rider()) {
        if (stage()) SoundCtrller::getInstance().showFx("FX_CLICK_MU_MA");
        play();
    } else {
        stop();
    }
}

void SpringHorse::onDown(platform::Event& e) {
    touchedId_ = MouseTouch::touchId(e);
    touchPt_ = MouseTouch::stagePoint(e);
    pressed_ = true;
}

void SpringHorse::onUp(platform::Event& e) {
    // Only the latest pressing finger counts: a second press overwrites the id, and the first
    // finger's release is then ignored.
    if (!pressed_ || MouseTouch::touchId(e) != touchedId_) return;
    pressed_ = false;
    if (platform::Point::distance(MouseTouch::stagePoint(e), touchPt_) >= TAP_DISTANCE) return;
    SoundCtrller::getInstance().showFx("FX_TAN_MA");
    // Without a rider this plays one cycle, and the script on frame 1 stops it.
    gotoAndPlay(2);
}

const SpringHorse::Spec& TanHuangMa::spec() const {
    // The accept area runs from x -4 to 94 and from y -85 to 13, in the horse's own coordinates.
    static const Spec s{true, {-4, -85, 98, 98}, {67, 31}};
    return s;
}

const SpringHorse::Spec& TanHuangMa2::spec() const {
    static const Spec s{false, {-16, -85, 98, 98}, {43, 51}};
    return s;
}

PLATFORM_REGISTER_CLASS("ui.youleshi.TanHuangMa", TanHuangMa);
PLATFORM_REGISTER_CLASS("ui.youleshi.TanHuangMa2", TanHuangMa2);

}  // namespace app::ui::youleshi
