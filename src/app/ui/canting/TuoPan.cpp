/*
 * Trays nest through their containers, and a drop climbs by recursion to the tray that is to take
 * it. Another tray snaps to a fixed offset in addTuoPan, while other objects go through addItem,
 * which re-parents, clamps and depth-sorts them. canAcceptItem runs the same tray search as
 * handleDrop, so a stack with objects on it turns a further tray away beforehand.
 */
#include "app/ui/canting/TuoPan.h"

#include <cmath>

#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

using platform::Point;
using platform::Rect;

void TuoPan::onConstructed() {
    InteractiveContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
}

std::shared_ptr<TuoPan> TuoPan::trayAbove() const {
    if (container_->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<TuoPan>(container_->getChildAt(0));
}

void TuoPan::addTuoPan(const std::shared_ptr<TuoPan>& tray) {
    if (!tray || tray.get() == this) return;
    // A motion still running could pull the tray off the fixed offset set next.
    tray->stopMove();
    tray->setPosition(0, STACK_Y);
    container_->addChild(tray);
}

TuoPan* TuoPan::findTuoPan() {
    if (container_->numChildren() == 0) return this;
    const auto above = trayAbove();
    // Objects on the top tray make the cast in trayAbove fail, and that null passes down to the
    // tray that was asked.
    return above ? above->findTuoPan() : nullptr;
}

TuoPan* TuoPan::findItemContainer() {
    if (container_->numChildren() == 1) {
        if (const auto above = trayAbove()) return above->findItemContainer();
    }
    return this;
}

bool TuoPan::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    // Position and footprint are taken in the container's space and then compared with this tray's
    // bounds; the two agree because onConstructed leaves container_ at its default position.
    const Point p = base::convertPoint(*obj->parent(), *container_, {obj->x(), obj->y()});
    const Rect r = obj->getValidRect(*container_);
    const Rect o = getBounds(this).intersection(r);
    if (dynamic_cast<TuoPan*>(obj.get())) {
        // Both limits are inclusive: an origin 100 to the side with an overlap 30 high is still
        // accepted.
        return findTuoPan() != nullptr && std::abs(p.x) <= TRAY_REACH && o.height >= TRAY_OVERLAP;
    }
    return o.width > r.width / 2 && o.height > r.height * 0.2;
}

void TuoPan::handleDrop(vo::TouchedPointItem& item) {
    if (const auto tray = std::dynamic_pointer_cast<TuoPan>(item.view)) {
        if (TuoPan* top = findTuoPan()) top->addTuoPan(tray);
        return;
    }
    if (TuoPan* top = findItemContainer()) top->addItem(item);
}

void TuoPan::addItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    // Re-parented before measuring, so that the footprint and the shift are in the space the
    // object will lie in.
    base::moveKeepingPlace(*container_, obj);
    const Rect r = obj->getValidRect(*container_);
    double dx = 0;
    // A left edge at -95 gives dx 9 and a right edge at 100 gives dx -14. The left is tested
    // first, so an object over both edges is aligned by its left side.
    if (r.left() < SURFACE_LEFT) {
        dx = SURFACE_LEFT - r.left();
    } else if (r.right() > SURFACE_RIGHT) {
        dx = SURFACE_RIGHT - r.right();
    }
    double dy = 0;
    // A bottom at -30 gives dy 11 and one at 20 gives dy -6; in between the height is kept.
    if (r.bottom() < BOTTOM_MIN) {
        dy = BOTTOM_MIN - r.bottom();
    } else if (r.bottom() > BOTTOM_MAX) {
        dy = BOTTOM_MAX - r.bottom();
    }
    obj->moveBy(dx, dy);
    base::SortChildren::sort(*container_, *obj, Point{dx, dy});
}

PLATFORM_REGISTER_CLASS("ui.canting.TuoPan", TuoPan);

}  // namespace app::ui::canting
