/*
 * Runs an oven from two sources of control: door presses and ticker callbacks. A drop has to pass
 * canAcceptItem before handleDrop makes the food a child of holder_, and a press that shuts the
 * door on a filled holder_ starts bake. canOpen_ is the lock between onDoorDown and bake, cleared
 * when baking starts and set again once times_ reaches BAKE_MS. The pizza's shrinking has its own
 * counter and listener, so it can overlap the start of a bake.
 */
#include "app/ui/canting/WeiBoLu.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/canting/CookingOps.h"
#include "app/ui/canting/Foods.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::canting {

using platform::Point;

namespace {
constexpr Point kPizzaSpot{1, 17};
constexpr double kPizzaReach = 50;
constexpr double kCakeReach = 150;
}  // namespace

void WeiBoLu::onConstructed() {
    DropContainer::onConstructed();
    door_ = getChild<platform::MovieClip>("door");
    glow_ = getChildByName("fireMc");
    holder_ = getChild<platform::DisplayObjectContainer>("holder");
    if (!door_ || !holder_) platform::log::warn("ui.canting.WeiBoLu: the oven needs the children door and holder");
    if (door_) {
        door_->gotoAndStop(CLOSED);
        controller::MouseTouch::addEventListener(*door_, platform::MouseEvent::MOUSE_DOWN, this, &WeiBoLu::onDoorDown);
    }
    if (glow_) glow_->setVisible(false);
}

bool WeiBoLu::isDoorOpen() const { return door_ && door_->currentFrame() == OPEN; }

// One food at a time: a filled holder_ refuses the next. The object's position is in its parent's
// space, so it needs a parent and is converted to holder_'s space first. A pizza must land in a
// box around its spot, x between -49 and 51 and y between -33 and 67; a pan within a circle round
// the origin.
bool WeiBoLu::canAcceptItem(vo::TouchedPointItem& item) {
    if (!isDoorOpen() || !holder_ || holder_->numChildren() > 0) return false;
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const Point p = base::convertPoint(*obj->parent(), *holder_, {obj->x(), obj->y()});
    if (obj->type == vo::Constant::TYPE_PIZZA) {
        return std::abs(p.x - kPizzaSpot.x) < kPizzaReach && std::abs(p.y - kPizzaSpot.y) < kPizzaReach;
    }
    if (std::dynamic_pointer_cast<CakePan>(obj)) return std::hypot(p.x, p.y) < kCakeReach;
    return false;
}

void WeiBoLu::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !holder_) return;
    obj->stopMove();
    holder_->addChild(obj);
    if (obj->type == vo::Constant::TYPE_PIZZA) {
        obj->setPosition(kPizzaSpot.x, kPizzaSpot.y);
        shrinking_ = obj;
        shrinkMs_ = 0;
        core::Ticker::getInstance().addListener(&WeiBoLu::shrinkPizza, this);
    } else {
        obj->setPosition(0, 0);
    }
}

void WeiBoLu::shrinkPizza(core::TickVo& tick) {
    shrinkMs_ += static_cast<int>(tick.dt);
    if (shrinkMs_ < SHRINK_MS) return;
    core::Ticker::getInstance().removeListener(&WeiBoLu::shrinkPizza, this);
    // The weak pointer and the parent test cover a pizza destroyed or dragged out during the wait;
    // such a pizza keeps its scale.
    const auto pizza = shrinking_.lock();
    shrinking_.reset();
    if (!pizza || pizza->parent() != holder_.get()) return;
    // A scale tween still running would write over the values set below.
    platform::tweens().killTweensOf(*pizza, {"scaleX", "scaleY"});
    pizza->setScaleX(PIZZA_SCALE);
    pizza->setScaleY(PIZZA_SCALE);
}

void WeiBoLu::onDoorDown(platform::Event& e) {
    if (!canOpen_ || !door_) return;
    e.stopPropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_DOOR_KAO_XIANG");
    door_->gotoAndStop(isDoorOpen() ? CLOSED : OPEN);
    // isDoorOpen() reads the door's current frame, so here it already tells the state after the
    // jump above.
    if (!isDoorOpen() && holder_ && holder_->numChildren() > 0) {
        if (glow_) glow_->setVisible(true);
        canOpen_ = false;
        times_ = 0;
        core::Ticker::getInstance().addListener(&WeiBoLu::bake, this);
    }
}

void WeiBoLu::bake(core::TickVo& tick) {
    // The cast drops fractions of a millisecond: ticks of 16.7 count as 16, so the bake ends on
    // tick 313 (5008), while doCooking gets the full 16.7 / 5000 each time.
    times_ += static_cast<int>(tick.dt);
    if (holder_ && holder_->numChildren() > 0) {
        if (auto* food = dynamic_cast<ICookable*>(holder_->getChildAt(0).get())) food->doCooking(tick.dt / 5000.0);
    }
    if (times_ < BAKE_MS) return;
    core::Ticker::getInstance().removeListener(&WeiBoLu::bake, this);
    if (glow_) glow_->setVisible(false);
    canOpen_ = true;
    controller::sound::SoundCtrller::getInstance().showFx("FX_KAO_XIANG_TIMEOVER");
}

PLATFORM_REGISTER_CLASS("ui.canting.WeiBoLu", WeiBoLu);

}  // namespace app::ui::canting
