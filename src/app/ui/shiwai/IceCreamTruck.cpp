/*
 * Hands out cones, takes them back under two taps and fills them. A press on the truck goes
 * through onTruckDown to giveCone, which starts a drag of a new cone, or to dropCream, which fills
 * the cone in a holder. A dropped cone is checked by canAcceptItem, then handleDrop moves it into
 * a holder and fills it through the same dropCream. The holders' children are the only record of
 * which cone is where, and coneIn reads them afresh on each call.
 */
#include "app/ui/shiwai/IceCreamTruck.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/shiwai/IceCream.h"
#include "app/vo/ActionVo.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::shiwai {

using platform::Point;

IceCreamTruck::IceCreamTruck() = default;

void IceCreamTruck::onConstructed() {
    DropContainer::onConstructed();
    for (int n = 1; n <= 2; ++n) {
        auto h = platform::make<platform::Sprite>();
        h->setName("creamHolder" + std::to_string(n));
        // Added after the truck's own parts, the holders are drawn above them, and the cones
        // placed on the truck at the start move into them.
        addChild(h);
        holders_[static_cast<size_t>(n - 1)] = h;
        if (auto cone = getChild<IceCream>("icream" + std::to_string(n))) base::moveKeepingPlace(*h, cone);
    }
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this,
                                             &IceCreamTruck::onTruckDown);
}

std::shared_ptr<IceCream> IceCreamTruck::coneIn(int n) const {
    const auto& h = holder(n);
    if (!h) return nullptr;
    for (const auto& c : h->children()) {
        if (auto cone = std::dynamic_pointer_cast<IceCream>(c)) return cone;
    }
    return nullptr;
}

void IceCreamTruck::onTruckDown(platform::Event& e) {
    const Point stagePt = controller::MouseTouch::stagePoint(e);
    const auto hits = [&](const char* part) {
        auto p = getChildByName(part);
        return p && p->getBounds(nullptr).contains(stagePt.x, stagePt.y);
    };
    // The parts are tried in a fixed order, so where bounds overlap tap 1 goes before tap 2 and
    // both before the stack. With no hit the event is left to travel on.
    int target = 0;
    if (hits("switcher1")) {
        target = 1;
    } else if (hits("switcher2")) {
        target = 2;
    } else if (hits("icecreams")) {
        target = 3;
    }
    if (!target) return;
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    if (target == 3) {
        giveCone(e, stagePt);
    } else {
        // A tap's number is both its holder and its flavour.
        dropCream(target, target);
    }
}

void IceCreamTruck::giveCone(platform::Event& e, const Point& stagePt) {
    auto cone = platform::library::create<IceCream>("shiwai.IceCream");
    if (!cone) return;
    const Point local = globalToLocal(stagePt);
    // The cone's origin is set 50 above the press point, in the truck's own coordinates.
    cone->setPosition(local.x, local.y - STACK_LIFT);
    addChild(cone);
    // The stack is where it was born: it is used up once eaten or thrown away.
    cone->createBornInfo();
    cone->doAction(vo::ActionVo(vo::ActionVo::SELECTED));
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = cone;
    item->touchedId = controller::MouseTouch::touchId(e);
    item->curPoint = stagePt;
    item->touchedPoint = local;
    // The drag is started by an event made here, since the press landed on the truck and not on
    // the new cone.
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    cone->dispatchEvent(start);
}

void IceCreamTruck::dropCream(int n, int flavour) {
    auto cone = coneIn(n);
    if (!cone) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_MAKE_ICECREAM");
    cone->addCream(flavour);
}

bool IceCreamTruck::canAcceptItem(vo::TouchedPointItem& item) {
    const auto cone = std::dynamic_pointer_cast<IceCream>(item.view);
    if (!cone || !cone->parent()) return false;
    const Point p = base::convertPoint(*cone->parent(), *this, {cone->x(), cone->y()});
    // The cone's origin is tested in the truck's coordinates, whatever its parent is now. All
    // limits are exclusive: (-200, -461) is accepted, (-200, -460) is not.
    return p.x > -267 && p.x < 1 && p.y < -460;
}

void IceCreamTruck::handleDrop(vo::TouchedPointItem& item) {
    const auto cone = std::dynamic_pointer_cast<IceCream>(item.view);
    if (!cone || !cone->parent()) return;
    const Point p = base::convertPoint(*cone->parent(), *this, {cone->x(), cone->y()});
    // An x of -165 gives holder 1; exactly -164 gives holder 2.
    const int n = p.x < SPLIT_X ? 1 : 2;
    // A cone dropped back into its own holder must not push itself out.
    if (auto old = coneIn(n); old && old != cone) old->moveByAndRelease({0, 10}, handlerSelf());
    cone->stopMove();
    base::moveKeepingPlace(*holder(n), cone);
    cone->moveTo(SLOT_X[static_cast<size_t>(n - 1)], SLOT_Y);
    // This has to follow the move into the holder, because dropCream finds its cone through
    // coneIn. A cone that already has a scoop keeps it, as addCream refuses it.
    dropCream(n, n);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.IceCreamTruck", IceCreamTruck);

}  // namespace app::ui::shiwai
