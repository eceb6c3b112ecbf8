/*
 * Runs a venue's door: a tap on the closed door opens it for a time, a tap on the open door asks
 * to enter the store, and a person dropped into the open doorway is taken in. The door clip's
 * frame is the shared state, 1 for closed and 2 for open: a tap opens it, onTick closes it, and
 * the drop test reads it through isDoorOpen. Entering and taking a person in are both reported as
 * events that carry spec_.store.
 */
#include "app/ui/shiwai/VenueDoor.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/core/Clock.h"
#include "platform/events/PointerEvent.h"

namespace app::ui::shiwai {

using controller::MouseTouch;

void VenueDoor::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    attachDoor();
}

std::shared_ptr<platform::MovieClip> VenueDoor::doorClip() const { return door_.lock(); }

bool VenueDoor::isDoorOpen() const {
    const auto door = doorClip();
    return door && door->currentFrame() == 2;
}

// The limit shrinks as the scale grows: a tapLimit of 30 gives 15 at scale 2. A zero, negative or
// non-finite scale counts as 1.
double VenueDoor::tapLimitNow() const {
    const double scale = controller::ScreenSolution::getInstance().scale;
    return spec_.tapLimit / (std::isfinite(scale) && scale > 0 ? scale : 1.0);
}

void VenueDoor::attachDoor() {
    auto door = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName(spec_.doorName));
    // While no clip is attached, doorClip() gives null, so the door counts as closed and drops are
    // refused.
    if (!door) return;
    door_ = door;
    door->gotoAndStop(1);
    MouseTouch::addEventListener(*door, platform::MouseEvent::MOUSE_DOWN, this, &VenueDoor::onDoorDown);
    MouseTouch::addEventListener(*door, platform::MouseEvent::MOUSE_UP, this, &VenueDoor::onDoorUp);
}

void VenueDoor::onDoorDown(platform::Event& e) {
    touchInfo = TouchInfo{MouseTouch::touchId(e), platform::nowMs(), MouseTouch::stagePoint(e)};
}

void VenueDoor::onDoorUp(platform::Event& e) {
    if (!touchInfo || MouseTouch::touchId(e) != touchInfo->id) return;
    if (platform::nowMs() - touchInfo->stamp > TAP_MS) return;
    const platform::Point p = MouseTouch::stagePoint(e);
    if (std::hypot(p.x - touchInfo->pt.x, p.y - touchInfo->pt.y) > tapLimitNow()) return;
    // Cleared before acting, so that one press yields at most one tap.
    touchInfo.reset();
    const auto door = doorClip();
    if (!door) return;
    if (door->currentFrame() == 1) {
        door->gotoAndStop(2);
        openTimes = OPEN_MS;
        if (spec_.openSound) controller::sound::SoundCtrller::getInstance().showFx(spec_.openSound);
        core::Ticker::getInstance().addListener(&VenueDoor::onTick, this);
    } else {
        // A tap on the open door leaves openTimes alone, so it does not keep the door open longer.
        events::ExEvent enter(ENTER_STORE, events::EnterStoreData{spec_.store}, true);
        dispatchEvent(enter);
    }
}

void VenueDoor::onTick(core::TickVo& tick) {
    openTimes -= static_cast<int>(tick.dt);
    if (openTimes > 0) return;
    // The listener is removed here and added again at the next opening, so the countdown runs only
    // while the door is open.
    core::Ticker::getInstance().removeListener(&VenueDoor::onTick, this);
    if (const auto door = doorClip()) door->gotoAndStop(1);
}

std::optional<platform::Point> VenueDoor::doorwayPoint(const vo::TouchedPointItem& item) const {
    if (!isDoorOpen() || !item.view || !item.view->parent()) return std::nullopt;
    const platform::Point p =
        base::convertPoint(*item.view->parent(), *this, {item.view->x(), item.view->y()});
    // The point is in the door's own coordinates and the bounds are exclusive: a person exactly at
    // x0 is refused. There is no upper limit on how high above yMax the point may lie.
    if (p.x > spec_.x0 && p.x < spec_.x1 && p.y < spec_.yMax) return p;
    return std::nullopt;
}

bool VenueDoor::canAcceptItem(vo::TouchedPointItem& item) { return doorwayPoint(item).has_value(); }

void VenueDoor::handleDrop(vo::TouchedPointItem& item) { takePerson(item); }

// The doorway is not tested again here, so a caller has to have checked it, as canAcceptItem does
// for drops.
void VenueDoor::takePerson(vo::TouchedPointItem& item) {
    auto person = base::interactiveOf(item);
    if (!person || !person->parent()) return;
    // The position is converted before addChild changes the parent, which keeps the person at the
    // same place on the screen.
    const platform::Point p = base::convertPoint(*person->parent(), *this, {person->x(), person->y()});
    person->setX(p.x);
    person->setY(p.y);
    addChild(person);
    // The person is only ever moved down: with settle at 0, one dropped at y -40 moves by 40, and
    // one already at or below the line stays.
    if (p.y < spec_.settle) person->moveBy(0, spec_.settle - p.y);
    // Sent after the person has been added, so listeners find it already a child of this door.
    events::ExEvent in(PERSON_IN_DOOR, events::PersonInDoorData{person, spec_.store}, true);
    dispatchEvent(in);
}

}  // namespace app::ui::shiwai
