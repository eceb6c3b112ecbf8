/*
 * Seats what is dropped on the bench and makes room for it. handleDrop pulls the newcomer into the
 * area from seatRect, then spreads shifts outwards in rounds: each neighbour that a moved
 * rectangle overlaps is shifted once and becomes a front of the next round. Those shifted past the
 * limits are released, the rest stay in container_.
 */
#include "app/ui/base/BaseLongChair.h"

#include <set>
#include <vector>

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

using platform::Rect;
using vo::Constant;

void BaseLongChair::onConstructed() {
    DropContainer::onConstructed();
    hitViewMc = getChildByName("hitView");
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
}

Rect BaseLongChair::seatRect() {
    // Kept after the first call, so later changes to hitView have no effect.
    if (!hitRect) hitRect = hitViewMc ? hitViewMc->getBounds(this) : Rect{};
    return *hitRect;
}

Rect BaseLongChair::getRect(const platform::DisplayObject& space) const {
    Rect own = getBounds(this);
    own.height -= 20;
    const platform::Point a = convertPoint(*this, space, {own.left(), own.top()});
    const platform::Point b = convertPoint(*this, space, {own.right(), own.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool BaseLongChair::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    if (obj->type == Constant::TYPE_PERSON) {
        // Characters are tested against fixed limits, not hitView: with its bottom at 0, one whose
        // left edge is at 200 is taken, one at 210 is not.
        return r.bottom() >= -87 && r.bottom() <= 50 && r.right() >= -210 && r.left() <= 208;
    }
    return r.intersects(seatRect());
}

void BaseLongChair::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = interactiveOf(item);
    if (!obj) return;
    const Rect seat = seatRect();
    moveKeepingPlace(*container_, obj);
    Rect r = obj->getValidRect(*container_);
    double dx = 0;
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        if (obj->x() - PERSON_LEFT < seat.left()) {
            // With the seat's left at -200 and x at -180, the body reaches -241, so dx is 41 and x
            // becomes -139.
            dx = seat.left() - (obj->x() - PERSON_LEFT);
        } else if (obj->x() + PERSON_RIGHT > seat.right()) {
            dx = seat.right() - (obj->x() + PERSON_RIGHT);
        }
        dy = SEAT_Y - obj->y();
    } else {
        if (r.left() < seat.left()) {
            dx = seat.left() - r.left();
        } else if (r.right() > seat.right()) {
            dx = seat.right() - r.right();
        }
        dy = ROW_CENTRE_Y - (r.y + r.height / 2);
    }
    obj->stopMove();
    obj->moveBy(dx, dy);
    r.x += dx;
    r.y += dy;

    struct Front {
        Rect rect;
        int dir = 0;
    };
    std::vector<Front> fronts{{r, 0}};
    // The dropped object never pushes itself; the others are taken from the layer as it is
    // now, so those that fall off and leave it do not disturb the walk.
    std::set<const platform::DisplayObject*> moved{obj.get()};
    const auto snapshot = container_->children();
    while (!fronts.empty()) {
        std::vector<Front> next;
        for (const auto& child : snapshot) {
            if (moved.count(child.get())) continue;
            const auto other = std::dynamic_pointer_cast<InteractiveObj>(child);
            if (!other || other->parent() != container_.get()) continue;
            Rect c = other->getValidRect(*container_);
            for (const Front& f : fronts) {
                if (!c.intersects(f.rect)) continue;
                const Rect i = c.intersection(f.rect);
                double s = 0;
                // The newcomer pushes both ways. If it spans 0 to 100, a neighbour at -60 to 20
                // overlaps by 20 and moves by -25. One lying within its span goes wholly past the
                // side its centre is nearer to; an equal centre goes right.
                if (f.dir == 0) {
                    if (c.left() < f.rect.left()) {
                        s = -i.width - MARGIN;
                    } else if (c.right() > f.rect.right()) {
                        s = i.width + MARGIN;
                    } else if (c.x + c.width / 2 < f.rect.x + f.rect.width / 2) {
                        s = f.rect.left() - MARGIN - c.width - c.left();
                    } else {
                        s = f.rect.right() + MARGIN - c.left();
                    }
                } else if (f.dir < 0) {
                    // Later fronts keep their direction: a front at -85 to -5 sends a neighbour at
                    // -140 to -80 to -150 to -90.
                    s = f.rect.left() - MARGIN - c.width - c.left();
                } else {
                    s = f.rect.right() + MARGIN - c.left();
                }
                // Being shifted only once guarantees that the rounds end.
                moved.insert(child.get());
                c.x += s;
                bool falls = false;
                if (other->type == Constant::TYPE_PERSON) {
                    // A character falls by its origin, other objects as soon as an edge leaves the
                    // seat.
                    falls = other->x() + s < FALL_LEFT || other->x() + s > FALL_RIGHT;
                } else {
                    falls = c.left() < seat.left() || c.right() > seat.right();
                }
                if (falls) {
                    other->moveByAndRelease({s, 0}, handlerSelf());
                } else {
                    other->moveBy(s, 0);
                }
                // A neighbour that falls is still a front, so it pushes the next one from its
                // shifted place.
                next.push_back({c, s > 0 ? 1 : -1});
                break;
            }
        }
        fronts = std::move(next);
    }
}

PLATFORM_REGISTER_CLASS("ui.base.BaseLongChair", BaseLongChair);

}  // namespace app::ui::base
