/*
 * Seats a character or holds an object in an inner sprite, and starts the cake surprise once six
 * chairs are filled. canAcceptItem() measures in the chair's space; handleDrop() first pushes out
 * the occupant, then takes the newcomer and aligns it. Only a seated character leads to
 * checkEgg(), which polls the sibling chairs through hasPerson().
 */
#include "app/ui/canting/Chair.h"

#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::canting {

using controller::CaiDanController;
using platform::Point;
using platform::Rect;

void Chair::onConstructed() {
    DropContainer::onConstructed();
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
}

bool Chair::hasPerson() const {
    // A seat that still holds an earlier occupant beside the newcomer doesn't count.
    return container_->numChildren() == 1 && dynamic_cast<base::Person*>(container_->getChildAt(0).get());
}

bool Chair::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        // A character is judged by its own position, not its footprint, so its size and pose play
        // no part.
        const Point p = base::convertPoint(*obj->parent(), *this, {obj->x(), obj->y()});
        return std::abs(p.x) < 50 && p.y > -97 && p.y < 142;
    }
    const Rect r = obj->getValidRect(*this);
    // An object needs its footprint's centre less than 80 from the chair's axis, and vertically
    // only has to overlap the band from -93 to 60.
    return std::abs((r.left() + r.right()) / 2) < 80 && r.bottom() > -93 && r.top() < 60;
}

void Chair::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    // The earlier occupant makes room: just below the seat, then dropped elsewhere.
    if (container_->numChildren() > 0) {
        if (const auto old = std::dynamic_pointer_cast<base::InteractiveObj>(container_->getChildAt(0))) {
            // An occupant let go over its own chair is not pushed out; it is just aligned again.
            if (old != obj) {
                // An object resting with its bottom on 65 moves 85 down to reach 150.
                const Rect r = old->getValidRect(*container_);
                old->moveByAndRelease({0, PUSH_OUT_BOTTOM - r.bottom()}, handlerSelf());
            }
        }
    }
    // Reparented first, so the moves below are in the container's space.
    base::moveKeepingPlace(*container_, obj);
    if (obj->type == vo::Constant::TYPE_PERSON) {
        obj->moveTo(SEAT.x, SEAT.y);
        checkEgg();
        return;
    }
    const Rect r = obj->getValidRect(*container_);
    // A footprint from 10 to 50 with its bottom at 40 moves by (-30, 25): centre on 0, bottom on
    // 65.
    obj->moveBy(-(r.left() + r.right()) / 2, OBJECT_BOTTOM - r.bottom());
}

void Chair::checkEgg() {
    auto& eggs = CaiDanController::getInstance();
    // An egg already found ends it here, so sitting down again brings no more cakes.
    if (eggs.isGot(CaiDanController::CAI_DAN_DINOSAUR_CAKE)) return;
    auto* room = parent();
    if (!room) return;
    for (int n = 1; n <= CHAIRS; ++n) {
        const auto chair = room->getChild<Chair>("chair" + std::to_string(n));
        if (!chair || !chair->hasPerson()) return;
    }
    eggs.check(CaiDanController::CAI_DAN_DINOSAUR_CAKE);
    for (const Point& p : CAKE_POINTS) {
        const auto cake = platform::library::create<base::InteractiveObj>(CAKE_SYMBOL);
        if (!cake) {
            platform::log::warn(std::string("ui.canting.Chair: no ") + CAKE_SYMBOL + " in the library");
            continue;
        }
        cake->setPosition(p.x, p.y);
        room->addChild(cake);
        // A move of zero still releases the cake, so it is dropped from where it stands, with no
        // handler excluded.
        cake->moveByAndRelease({0, 0}, nullptr);
        // The cake point is in the room's space, so it is converted to global coordinates for the
        // smoke.
        events::ExEvent smoke(SHOW_SMOKE, events::ShowSmokeData{room->localToGlobal(p)}, true);
        dispatchEvent(smoke);
    }
}

PLATFORM_REGISTER_CLASS("ui.canting.Chair", Chair);
PLATFORM_REGISTER_CLASS("ui.canting.DinosaurCake", DinosaurCake);

}  // namespace app::ui::canting
