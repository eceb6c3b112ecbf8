/*
 * Seats one character or holds one object on a stool, and rewards filling all three stools. A drop
 * is judged in the space of the stool's own layer, the occupant is pushed off, and the newcomer is
 * moved to the seat. When the newcomer is a character, the stools beside this one are checked too,
 * and the last one seated brings out the drink. The occupant is taken to be the layer's first
 * child throughout.
 */
#include "app/ui/jinianpindian/YuanDeng.h"

#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/jinianpindian/ShuangGuanBingJiLin.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::jinianpindian {

using controller::CaiDanController;
using platform::Point;
using platform::Rect;

void YuanDeng::onConstructed() {
    DropContainer::onConstructed();
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
}

// An object on the stool gives false, just as an empty seat does.
bool YuanDeng::hasPerson() const {
    return container_ && container_->numChildren() > 0 &&
           dynamic_cast<base::Person*>(container_->getChildAt(0).get()) != nullptr;
}

bool YuanDeng::canAcceptItem(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        // A character is judged by its origin, anything else by the centre of its footprint.
        const Point p = base::convertPoint(*obj->parent(), *container_, {obj->x(), obj->y()});
        return std::abs(p.x) < 50 && p.y > -58 && p.y < 34;
    }
    // A footprint with x 20 and width 40 has its centre at 40 and fits sideways. The height of the
    // centre must lie between -105 and -5, both excluded.
    const Rect r = obj->getValidRect(*container_);
    return std::abs(r.x + r.width / 2) < 50 && std::abs(SEAT_Y - (r.y + r.height / 2)) < 50;
}

void YuanDeng::handleDrop(vo::TouchedPointItem& item) {
    auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return;
    if (container_->numChildren() > 0) {
        // An object dropped again on the stool it already occupies is not pushed off by itself.
        if (auto old = std::dynamic_pointer_cast<base::InteractiveObj>(container_->getChildAt(0)); old && old != obj) {
            old->moveByAndRelease({0, -50}, handlerSelf());
        }
    }
    base::moveKeepingPlace(*container_, obj);
    if (obj->type == vo::Constant::TYPE_PERSON) {
        obj->moveTo(0, -5);
        // Comes after the character has joined the layer, because hasPerson looks there.
        if (auto* p = parent()) checkPerson(*p);
        return;
    }
    const Rect r = obj->getValidRect(*container_);
    // Brings the centre of the footprint to (0, -55): from (30, -80) the object moves by (-30,
    // 25).
    obj->moveBy(-(r.x + r.width / 2), SEAT_Y - (r.y + r.height / 2));
}

void YuanDeng::checkPerson(platform::DisplayObjectContainer& parent) {
    auto& eggs = CaiDanController::getInstance();
    if (eggs.isGot(CaiDanController::CAI_DAN_ICY_TOP_COFFEE)) return;
    for (int i = 1; i <= 3; ++i) {
        // The stools are found by name, so all three must be children of the same parent. A
        // missing one ends the check without a reward.
        auto stool = parent.getChild<YuanDeng>("deng" + std::to_string(i));
        if (!stool || !stool->hasPerson()) return;
    }
    eggs.check(CaiDanController::CAI_DAN_ICY_TOP_COFFEE);
    auto drink = platform::library::create<ShuangGuanBingJiLin>();
    if (!drink) return;
    drink->setPosition(DRINK_AT.x, DRINK_AT.y);
    parent.addChild(drink);
    // The drink is placed in the parent's coordinates, but the smoke gets the same point in global
    // ones.
    events::ExEvent smoke("ShowSmoke", events::ShowSmokeData{parent.localToGlobal(DRINK_AT)}, true);
    parent.dispatchEvent(smoke);
    drink->moveByAndRelease({0, 0}, nullptr);
}

PLATFORM_REGISTER_CLASS("ui.jinianpindian.YuanDeng", YuanDeng);

}  // namespace app::ui::jinianpindian
