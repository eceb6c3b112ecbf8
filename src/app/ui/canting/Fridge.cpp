/*
 * Opens and closes the two fridge halves and brings what is let go over an open half to its
 * resting place. The visibility of the inside is the record of open or closed: a tap sets it, and
 * isOpen reads it. For a drop, canAcceptItem has fits judge the object's rect, and handleDrop
 * applies the move that settle returns. Both rects are in `c`'s space, so limits and resting
 * places share one set of coordinates.
 */
#include "app/ui/canting/Fridge.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::canting {

using controller::MouseTouch;
using platform::Point;
using platform::Rect;

// --- both halves ---------------------------------------------------------------------------

void FridgeHalf::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    door_ = getChild<platform::MovieClip>("door");
    container_ = getChild<platform::DisplayObjectContainer>("container");
    if (container_) c_ = container_->getChild<platform::DisplayObjectContainer>("c");
    if (!door_ || !container_ || !c_) {
        platform::log::warn(className() + ": needs the children door, container and container.c");
        return;
    }
    door_->gotoAndStop(1);
    container_->setVisible(false);
    for (platform::DisplayObject* target : {static_cast<platform::DisplayObject*>(door_.get()),
                                            static_cast<platform::DisplayObject*>(container_.get())}) {
        MouseTouch::addEventListener(*target, platform::MouseEvent::MOUSE_DOWN, this, &FridgeHalf::onDown);
        MouseTouch::addEventListener(*target, platform::MouseEvent::MOUSE_UP, this, &FridgeHalf::onUp);
    }
}

bool FridgeHalf::isOpen() const { return container_ && container_->visible(); }

void FridgeHalf::onDown(platform::Event& e) { tap_.press(e.currentTarget(), e); }

void FridgeHalf::onUp(platform::Event& e) {
    if (!tap_.release(e.currentTarget(), e)) return;
    // Both targets share this handler, so the one that heard the tap sets the state outright: true
    // from the door, false from the inside. It is not a toggle.
    const bool open = e.currentTarget() == static_cast<platform::EventDispatcher*>(door_.get());
    container_->setVisible(open);
    controller::sound::SoundCtrller::getInstance().showFx(FX_DOOR);
}

bool FridgeHalf::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !isOpen()) return false;
    const Rect r = obj->getValidRect(*c_);
    return r.width <= MAX_WIDTH && fits(r, obj->type);
}

void FridgeHalf::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !c_) return;
    // The object joins `c` before it is measured, so the move from settle, given in `c`'s space,
    // is applied to a child of `c`.
    base::moveKeepingPlace(*c_, obj);
    const Point d = settle(obj->getValidRect(*c_), obj->type);
    obj->moveBy(d.x, d.y);
    base::SortChildren::sort(*c_, *obj, d);
}

// --- the lower half: four slots ------------------------------------------------------------

bool FridgeBottom::fits(const Rect& r, int) const {
    return r.left() > -143 && r.right() < 160 && r.bottom() > -163 && r.bottom() < 112;
}

Point FridgeBottom::settle(const Rect& r, int) const {
    const Point centre{(r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2};
    const Point* best = &SLOTS[0];
    for (const Point& s : SLOTS) {
        // The strict comparison keeps the earlier slot on a tie: a centre at (3.5, 5) is equally
        // far from all four and goes to (-66, -65), a move of (-69.5, -70).
        if (Point::distance(centre, s) < Point::distance(centre, *best)) best = &s;
    }
    const double dx = best->x - centre.x;
    // The lower slots hold an object by the point a quarter of its height above its bottom.
    const double dy = best->y > 70 ? best->y - (r.bottom() - r.height / 4) : best->y - centre.y;
    return {dx, dy};
}

// --- the upper half: two compartments and the egg rack -------------------------------------

bool FridgeTopper::fits(const Rect& r, int type) const {
    const double rightLimit = type == vo::Constant::TYPE_EGG ? 250 : 60;
    return r.left() > -270 && r.right() < rightLimit && r.bottom() < 144;
}

Point FridgeTopper::settle(const Rect& r, int type) const {
    const double top = r.top();
    const double bottom = r.bottom();
    if (type == vo::Constant::TYPE_EGG) {
        // An egg starting left of 36 rests on the compartment floors: a bottom at -50 moves down
        // 4, one at 20 drops 77 to 97, and one at 140 rises 2.
        if (r.left() < 36) {
            if (bottom < -46) return {0, -46 - bottom};
            if (bottom > -2 && bottom < 97) return {0, 97 - bottom};
            if (bottom > 138) return {0, 138 - bottom};
            return {0, 0};
        }
        double dx = 0;
        if (r.left() < 55) {
            dx = 55 - r.left();
        } else if (r.right() > 250) {
            dx = 250 - r.right();
        }
        // In the rack the row depends on which side of -7 the bottom lies: left 40 with bottom -30
        // gives (15, 4), while a bottom at 0 goes down to 109.
        return {dx, (bottom < -7 ? -26 : 109) - bottom};
    }
    if (top < -144) {
        const double dy = -144 - top;
        // Moving down to the ceiling line can leave a short object hanging, so it goes on to the
        // floor: top -160, bottom -100 would stop at -84, hence dy is 54.
        return {0, bottom + dy < -46 ? -46 - bottom : dy};
    }
    if (bottom < -46) return {0, -46 - bottom};
    if (bottom > 0) {
        if (top < 30) {
            double dy = 30 - top;
            if (bottom + dy < 97) {
                dy = 97 - bottom;
            } else if (bottom + dy > 138) {
                // The floor limit outranks the ceiling: top 20, bottom 135 would be pushed down 10
                // to 145, so dy becomes 3 and the top ends at 23.
                dy = 138 - bottom;
            }
            return {0, dy};
        }
        // A short object under the lower ceiling, hanging above the floor band, comes down
        // onto it like every other object there.
        if (bottom < 97) return {0, 97 - bottom};
        if (bottom > 138) return {0, 138 - bottom};
    }
    return {0, 0};
}

PLATFORM_REGISTER_CLASS("ui.canting.FridgeBottom", FridgeBottom);
PLATFORM_REGISTER_CLASS("ui.canting.FridgeTopper", FridgeTopper);

}  // namespace app::ui::canting
