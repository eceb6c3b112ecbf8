/*
 * Construction builds an invisible layer, measures the door, and lets each subclass move its own
 * named children into that layer through fill. From then on the layer's visible flag is what
 * canAcceptItem reads as open or closed, while the door clip's frame decides which way the next
 * tap turns it. An accepted drop goes to handleDrop, which re-parents the object first and then
 * measures and shifts it in the cupboard's space.
 */
#include "app/ui/canting/Locker.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/canting/Cup.h"
#include "app/ui/canting/Plante.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::canting {

using controller::MouseTouch;
using platform::Point;
using platform::Rect;

void Locker::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    doorView_ = getChild<platform::MovieClip>("door");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    container_->setVisible(false);
    if (doorView_) {
        // The door has to stand on its closed frame before getBounds runs, because the measured
        // rectangle is kept and used for later drops, even while the door shows its open frame.
        doorView_->gotoAndStop(CLOSED);
        doorRect_ = doorView_->getBounds(this);
        MouseTouch::addEventListener(*doorView_, platform::MouseEvent::MOUSE_DOWN, this, &Locker::onDoorDown);
        MouseTouch::addEventListener(*doorView_, platform::MouseEvent::MOUSE_UP, this, &Locker::onDoorUp);
    } else {
        platform::log::warn(className() + ": no child door; it never opens");
    }
    addChild(container_);
    addChildContainer(container_);
    // fill runs last, once container_ exists and is attached, since stow moves children into it.
    // Calling it here rather than in a constructor lets the subclass override run.
    fill();
}

void Locker::stow(const std::shared_ptr<platform::DisplayObject>& obj) {
    if (obj) base::moveKeepingPlace(*container_, obj);
}

bool Locker::isOpen() const { return container_->visible(); }

void Locker::onDoorDown(platform::Event& e) { tap_.press(doorView_.get(), e); }

void Locker::onDoorUp(platform::Event& e) {
    if (!tap_.release(doorView_.get(), e)) return;
    controller::sound::SoundCtrller::getInstance().showFx(FX_DOOR);
    doorView_->gotoAndStop(doorView_->currentFrame() == CLOSED ? OPENED : CLOSED);
    openUp(doorView_->currentFrame() == OPENED);
}

void Locker::openUp(bool open) { container_->setVisible(open); }

bool Locker::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !isOpen()) return false;
    // The footprint is taken in the cupboard's space, like doorRect_. Touching an edge still
    // counts as inside, and a width of exactly 224 passes.
    const Rect r = obj->getValidRect(*this);
    if (r.width > MAX_WIDTH) return false;
    return r.left() >= doorRect_.left() && r.right() <= doorRect_.right() && r.top() >= doorRect_.top() &&
           r.bottom() <= doorRect_.bottom();
}

void Locker::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*container_, obj);
    const Rect r = obj->getValidRect(*this);
    double dy = 0;
    // A bottom at 30 gives dy 10 and one at 120 gives dy -15; from 40 to 105 the height is kept.
    if (r.bottom() < BOTTOM1) {
        dy = BOTTOM1 - r.bottom();
    } else if (r.bottom() > BOTTOM2) {
        dy = BOTTOM2 - r.bottom();
    }
    double dx = 0;
    // With the default limits a left edge at -20 gives dx 7 and a right edge at 220 gives dx -8.
    // The span is 225 here and 224 in Locker2 and Locker4, so an object that passed the width test
    // fits after one shift.
    if (r.left() < leftX_) {
        dx = leftX_ - r.left();
    } else if (r.right() > rightX_) {
        dx = rightX_ - r.right();
    }
    obj->moveBy(dx, dy);
    base::SortChildren::sort(*container_, *obj, Point{dx, dy});
}

void PairedLocker::openUp(bool open) {
    Locker::openUp(open);
    if (!open || opened_) return;
    // Set before the lookups, so the reordering is tried at the first opening only, even if no
    // partner is found.
    opened_ = true;
    auto* room = parent();
    if (!room) return;
    const auto partner = room->getChildByName(partner_);
    // A higher child index is drawn later, so the swap is made only from behind; swapping when
    // already in front would send this cupboard to the back.
    if (partner && room->getChildIndex(this) < room->getChildIndex(partner.get())) {
        room->swapChildren(this, partner.get());
    }
}

void Locker1::fill() { stow(getChildByName("hat")); }

void Locker2::fill() { stow(getChildByName("flour")); }

void Locker3::fill() {
    std::shared_ptr<Cup> cups[4];
    for (int i = 0; i < 4; ++i) {
        cups[i] = getChild<Cup>("ct_cup" + std::to_string(i + 1));
        if (cups[i]) cups[i]->setSkin(i + 1);
    }
    // Cup i goes onto cup i + 2, and stowing the lower cup carries both: ct_cup1 rides on ct_cup3,
    // ct_cup2 on ct_cup4. If either cup of a pair is missing, the other stays where the drawing
    // has it.
    for (int i = 0; i < 2; ++i) {
        if (!cups[i] || !cups[i + 2]) continue;
        cups[i + 2]->addCup(cups[i]);
        stow(cups[i + 2]);
    }
}

void Locker4::fill() {
    const auto bottom = getChild<Plante>("plante1");
    const auto middle = getChild<Plante>("plante2");
    const auto top = getChild<Plante>("plante3");
    if (!bottom) return;
    if (middle) {
        bottom->addPlante(middle);
        if (top) middle->addPlante(top);
    }
    // The upper plates are already nested in the bottom one, so a single stow moves the whole
    // stack.
    stow(bottom);
}

PLATFORM_REGISTER_CLASS("ui.canting.Locker", Locker);
PLATFORM_REGISTER_CLASS("ui.canting.Locker1", Locker1);
PLATFORM_REGISTER_CLASS("ui.canting.Locker2", Locker2);
PLATFORM_REGISTER_CLASS("ui.canting.Locker3", Locker3);
PLATFORM_REGISTER_CLASS("ui.canting.Locker4", Locker4);

}  // namespace app::ui::canting
