/*
 * Sorts what lands on an escalator between its staircases and its ground layer. canAcceptItem
 * tests the object where it is, converted to this clip's space; handleDrop then moves it into
 * container_ and passes a character to a staircase or shifts another object onto the ground.
 * handleAutoPerson skips the acceptance test.
 */
#include "app/ui/base/BaseEscalator.h"

#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

using platform::Point;
using vo::Constant;

void BaseEscalator::onConstructed() {
    DropContainer::onConstructed();
    upStairs_ = getChild<AutoEscalator>("up");
    downStairs_ = getChild<AutoEscalator>("down");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
    // Every type may come, carts too.
    disacceptableList.clear();
    acceptableList.clear();
}

bool BaseEscalator::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        if (!upStairs_ && !downStairs_) return false;
        const Point p = obj->parent() ? convertPoint(*obj->parent(), *this, {obj->x(), obj->y()})
                                      : Point{obj->x(), obj->y()};
        // With personX 300, personX2 100 and personY 500, a character at (200, 600) passes the
        // first test, one at (200, 400) fails both, and one at (50, 400) passes the second.
        return (p.x < personX && p.y > personY) || p.x <= personX2;
    }
    const platform::Rect r = obj->getValidRect(*this);
    return (r.bottom() > objPt1.y && r.right() < objPt1.x) || (r.bottom() > objPt2.y && r.right() < objPt2.x) ||
           r.right() < objLeft;
}

void BaseEscalator::handleDrop(vo::TouchedPointItem& item) {
    const auto keep = self();
    const auto obj = interactiveOf(item);
    if (!obj) return;
    moveKeepingPlace(*container_, obj);
    if (obj->type == Constant::TYPE_PERSON) {
        controller::sound::SoundCtrller::getInstance().showFx("FX_ESLATOR");
        std::shared_ptr<AutoEscalator> stairs;
        // y is read after the move into container_. With personLiftY 400, y 450 takes the down
        // stairs and y 400 the up stairs.
        if (upStairs_ && downStairs_) stairs = obj->y() > personLiftY ? downStairs_ : upStairs_;
        else stairs = upStairs_ ? upStairs_ : downStairs_;
        if (stairs) stairs->handle(obj);
        return;
    }
    const platform::Rect r = obj->getValidRect(*container_);
    // Shifts go only right and down: with objBaseX 40, a left edge at 25 gives dx 15, while one at
    // 60 stays.
    const double dx = r.left() < objBaseX ? objBaseX - r.left() : 0;
    const double dy = r.bottom() < objBaseY ? objBaseY - r.bottom() : 0;
    obj->moveBy(dx, dy);
    SortChildren::sort(*container_, *obj, Point{dx, dy});
}

void BaseEscalator::handleAutoPerson(std::shared_ptr<InteractiveObj> person, int direction) {
    if (!person) return;
    const auto keep = self();
    auto stairs = direction == 1 ? downStairs_ : upStairs_;
    if (!stairs) stairs = direction == 1 ? upStairs_ : downStairs_;
    if (stairs) stairs->antiHandle(person);
    else layOnFloor(person);
}

void BaseEscalator::layOnFloor(const std::shared_ptr<InteractiveObj>& person) {
    // The nearest floor above gets the character as an ordinary drop, so another handler there may
    // take it before it is laid down.
    for (auto* p = parent(); p; p = p->parent()) {
        if (auto* floor = dynamic_cast<BaseFloor*>(p)) {
            vo::TouchedPointItem item;
            item.view = person;
            floor->handleDrop(item, this);
            return;
        }
    }
    platform::log::warn("[ui.base.BaseEscalator] a character handed over to an escalator without stairs or floor stays where it is");
}

PLATFORM_REGISTER_CLASS("ui.base.BaseEscalator", BaseEscalator);

}  // namespace app::ui::base
