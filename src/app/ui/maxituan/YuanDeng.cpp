/*
 * Seats one character at a fixed point and starts the lion act when the right one sits down. A
 * drop is first tested by the character's origin, then the old sitter is released, the newcomer is
 * moved into the container and placed, and only then is its skin looked at.
 */
#include "app/ui/maxituan/YuanDeng.h"

#include "app/controller/CaiDanController.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/Person.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

void YuanDeng::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_PERSON};
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    addChildContainer(container_);
}

// The container is the only record of who sits here: the first interactive child counts, and null
// means the stool is free.
std::shared_ptr<base::InteractiveObj> YuanDeng::sitter() const {
    for (const auto& child : container_->children()) {
        if (auto p = std::dynamic_pointer_cast<base::InteractiveObj>(child)) return p;
    }
    return nullptr;
}

bool YuanDeng::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj || !obj->parent()) return false;
    const platform::Point at = base::convertPoint(*obj->parent(), *container_, {obj->x(), obj->y()});
    // The limits themselves are outside: x -141 is refused, -140 passes.
    return at.x > LEFT && at.x < RIGHT && at.y > TOP && at.y < BOTTOM;
}

void YuanDeng::handleDrop(vo::TouchedPointItem& item) {
    const auto person = base::interactiveOf(item);
    if (!person) return;
    // A sitter dropped on its own stool again is not pushed off, just seated anew.
    if (auto old = sitter(); old && old != person) old->moveByAndRelease({0, 0}, handlerSelf());
    base::moveKeepingPlace(*container_, person);
    // The seat is given in container coordinates, so the move into the container has to come
    // first.
    person->moveTo(SEAT_X, SEAT_Y);
    const auto* character = dynamic_cast<const base::Person*>(person.get());
    // Anyone else stays seated without an act.
    if (!character || character->skin() != LION_SKIN) return;
    events::ExEvent show("PlayAnimation", events::PlayAnimationData{"LionPlay", {}}, true);
    dispatchEvent(show);
    if (auto rewards = RewardsCollection::getInstance())
        rewards->onEggGot(controller::CaiDanController::CAI_DAN_LION_PLAY_FIRE);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.YuanDeng", YuanDeng);

}  // namespace app::ui::maxituan
