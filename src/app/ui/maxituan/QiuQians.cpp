/*
 * Seats characters on two swings, plays a timed special when the right two sit together, and
 * starts a drag when an occupied seat is pressed. Who sits where is not stored: rider looks into
 * the seat's holder each time, so a character moved elsewhere frees its seat without further
 * bookkeeping. handleDrop fills a seat and may call startSpecial, onTick measures its time and
 * endSpecial brings the seats back. The fireworks run on their own timeline and end separately.
 */
#include "app/ui/maxituan/QiuQians.h"

#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

using platform::Point;

namespace {
void stopAndHide(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) return;
    clip->stop();
    clip->setVisible(false);
}

// An empty seat or an object that is not a Person gives 0, which matches neither half of the pair.
int skinOf(const std::shared_ptr<base::InteractiveObj>& obj) {
    const auto* p = dynamic_cast<const base::Person*>(obj.get());
    return p ? p->skin() : 0;
}
}  // namespace

void QiuQians::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    p1_ = getChild<platform::MovieClip>("p1");
    p2_ = getChild<platform::MovieClip>("p2");
    ani1_ = getChild<platform::MovieClip>("ani1");
    ani2_ = getChild<platform::MovieClip>("ani2");
    firework1_ = getChild<platform::MovieClip>("firework1");
    firework2_ = getChild<platform::MovieClip>("firework2");
    for (const auto& s : {p1_, p2_}) {
        if (!s) continue;
        s->gotoAndStop(1);
        // Presses then land on the seat itself and not on the character inside it, so onSeatDown
        // handles them.
        s->setMouseChildren(false);
        controller::MouseTouch::addEventListener(*s, platform::MouseEvent::MOUSE_DOWN, this, &QiuQians::onSeatDown);
    }
    if (!p1_ || !p2_ || !holder(1) || !holder(2))
        platform::log::warnOnce("ui.maxituan.QiuQians", "ui.maxituan.QiuQians: the art lacks a seat p1/p2 with its holder p");
    for (const auto& a : {ani1_, ani2_, firework1_, firework2_}) stopAndHide(a);
    // The last frame of the first firework hides both, whatever image the second has reached.
    if (firework1_) firework1_->addFrameScript(firework1_->totalFrames(), [this] { fireworksDone(); });
}

std::shared_ptr<platform::DisplayObjectContainer> QiuQians::holder(int n) const {
    const auto s = seat(n);
    return s ? s->getChild<platform::DisplayObjectContainer>("p") : nullptr;
}

std::shared_ptr<base::InteractiveObj> QiuQians::rider(int n) const {
    const auto h = holder(n);
    if (!h) return nullptr;
    for (const auto& child : h->children()) {
        if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(child)) return obj;
    }
    return nullptr;
}

// The seat and its holder must exist; both callers see to that first. Only positions are added, so
// a scale or rotation of the seat is not taken into account.
Point QiuQians::holderPlace(int n) const {
    const auto s = seat(n);
    const auto h = holder(n);
    return {s->x() + h->x(), s->y() + h->y()};
}

bool QiuQians::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent() || !holder(1) || !holder(2)) return false;
    // The character's origin decides here, not its bounds. It must be less than 386 from the
    // middle on either side and above 150, with no limit upwards.
    const Point at = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
    return std::abs(at.x) < HALF_WIDTH && at.y < BOTTOM;
}

void QiuQians::handleDrop(vo::TouchedPointItem& item) {
    const auto person = base::interactiveOf(item);
    if (!person || !person->parent() || !holder(1) || !holder(2)) return;
    Point at = base::convertPoint(*person->parent(), *this, {person->x(), person->y()});
    // Raising the point brings it to about the height of the holders before the distances are
    // compared: an origin at y 140 is measured from y 10.
    at.y -= REACH_UP;
    const int n = Point::distance(at, holderPlace(1)) < Point::distance(at, holderPlace(2)) ? 1 : 2;
    const auto h = holder(n);
    // The old rider must go before the newcomer is added, since rider returns the first character
    // it finds in the holder. A character dropped back on its own seat is not pushed off.
    if (auto old = rider(n); old && old != person) old->moveByAndRelease({0, 0}, handlerSelf());
    person->stopMove();
    h->addChild(person);
    person->setPosition(SEAT_X, SEAT_Y);
    seat(n)->play();
    // Read after the newcomer is seated, so that the pair is judged on the new state of both
    // seats.
    const int a = skinOf(rider(1));
    const int b = skinOf(rider(2));
    if ((a == PAIR_A && b == PAIR_B) || (a == PAIR_B && b == PAIR_A)) startSpecial();
}

void QiuQians::startSpecial() {
    // The seats are only hidden: their riders stay in the holders and are there again when the
    // special ends.
    for (const auto& s : {p1_, p2_}) s->setVisible(false);
    for (const auto& a : {ani1_, ani2_}) {
        if (!a) continue;
        a->setVisible(true);
        a->gotoAndPlay(1);
    }
    for (const auto& f : {firework1_, firework2_}) {
        if (!f) continue;
        f->setVisible(true);
        f->gotoAndPlay(1);
    }
    controller::CaiDanController::getInstance().check(controller::CaiDanController::CAI_DAN_CAT_AND_DOG);
    // Completing the pair again during a special restarts the full time, while the listener
    // already registered is kept.
    times_ = 0;
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&QiuQians::onTick, this);
    }
}

void QiuQians::onTick(core::TickVo& tick) {
    // The special ends on the first tick that reaches the limit, so it can run slightly over: 9990
    // plus a tick of 16 ends it at 10006.
    times_ += tick.dt;
    if (times_ >= SPECIAL_MS) endSpecial();
}

void QiuQians::endSpecial() {
    ticking_ = false;
    core::Ticker::getInstance().removeListener(&QiuQians::onTick, this);
    stopAndHide(ani1_);
    stopAndHide(ani2_);
    // Both seats are set swinging again, without checking who sits in them now.
    for (const auto& s : {p1_, p2_}) {
        s->setVisible(true);
        s->play();
    }
}

void QiuQians::fireworksDone() {
    stopAndHide(firework1_);
    stopAndHide(firework2_);
}

void QiuQians::onSeatDown(platform::Event& e) {
    const int n = e.currentTarget() == p1_.get() ? 1 : 2;
    const auto person = rider(n);
    if (!person) return;  // an empty seat lets the press through
    const auto s = seat(n);
    s->stop();
    e.stopImmediatePropagation();
    const Point stagePt = controller::MouseTouch::stagePoint(e);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = person;
    item->touchedId = controller::MouseTouch::touchId(e);
    // Taken in the coordinates of the holder, which is still the character's parent until the drag
    // start is handled.
    item->touchedPoint = person->parent()->globalToLocal(stagePt);
    item->curPoint = stagePt;
    person->doAction(vo::ActionVo(vo::ActionVo::SELECTED));
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    person->dispatchEvent(start);
    // The seat is rewound only after the drag start, so its handlers still find the character
    // where the stopped swing held it.
    s->gotoAndStop(1);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.QiuQians", QiuQians);

}  // namespace app::ui::maxituan
