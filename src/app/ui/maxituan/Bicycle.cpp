/*
 * Seats one dropped character on the bicycle and then checks on every tick whether the ride is
 * over. canAcceptItem judges the drop by the object's bounds, handleDrop seats the character and
 * starts the clips, the sound and the ticker, and onTick ends all three. ticking_ is true just
 * while the tick listener is registered, so a change of rider during a ride does not add it twice.
 */
#include "app/ui/maxituan/Bicycle.h"

#include "app/controller/sound/ViewAndSound.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/PutAway.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

void Bicycle::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    if (!holder()) platform::log::warnOnce("ui.maxituan.Bicycle", "ui.maxituan.Bicycle: the art has no rider's holder p");
    setPlaying(false);
}

std::shared_ptr<platform::DisplayObjectContainer> Bicycle::holder() const {
    return getChild<platform::DisplayObjectContainer>("p");
}

void Bicycle::setPlaying(bool on) {
    const auto apply = [on](platform::MovieClip* clip) {
        if (!clip) return;
        if (on) {
            clip->play();
        } else {
            clip->stop();
        }
    };
    apply(this);
    apply(getChild<platform::MovieClip>("c1").get());
    apply(getChild<platform::MovieClip>("c2").get());
}

bool Bicycle::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !holder()) return false;
    // The bounds are taken in the bicycle's own coordinates and the limits are strict: a right
    // edge at exactly 100 is refused. There is no limit upwards.
    const platform::Rect r = obj->getValidRect(*this);
    return r.left() > LEFT && r.right() < RIGHT && r.bottom() < BOTTOM;
}

void Bicycle::handleDrop(vo::TouchedPointItem& item) {
    const auto person = base::interactiveOf(item);
    const auto p = holder();
    if (!person || !p) return;
    // rider_ may still name someone who has already left the holder, so only a rider found inside
    // it is pushed off.
    if (auto old = rider(); old && old != person && p->contains(old.get())) old->moveByAndRelease({0, 0}, handlerSelf());
    controller::sound::ViewAndSound::getInstance().addItem(self(), FX_RIDE);
    person->stopMove();
    p->addChild(person);
    person->setPosition(SEAT_X, SEAT_Y);
    rider_ = person;
    setPlaying(true);
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&Bicycle::onTick, this);
    }
}

void Bicycle::onTick(core::TickVo&) {
    const auto p = holder();
    // The reference is weak: a rider that no longer exists reads as null, which ends the ride even
    // off stage.
    const auto r = rider();
    // Riding, or put away by the drawer; away from the circus the rider may stand in another
    // scene's arrangement, and comes back here with the circus.
    if (p && r && (!stage() || !base::standsElsewhere(*r, *p))) return;
    rider_.reset();
    controller::sound::ViewAndSound::getInstance().removeItem(FX_RIDE);
    setPlaying(false);
    ticking_ = false;
    core::Ticker::getInstance().removeListener(&Bicycle::onTick, this);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.Bicycle", Bicycle);

}  // namespace app::ui::maxituan
