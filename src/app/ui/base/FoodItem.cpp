/*
 * Adds an eaten flag and a drag announcement to the draggable object; the base action runs first,
 * and the payload carries this object so that listeners know which food moved.
 */
#include "app/ui/base/FoodItem.h"

#include "app/core/BroadcastVo.h"
#include "app/vo/GameData.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void FoodItem::reset() {
    InteractiveObj::reset();
    _isEated = false;
}

void FoodItem::doAction(const vo::ActionVo& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ActionVo::DRAG_MOVE) {
        core::BroadcastVo payload;
        payload.obj = self();
        vo::GameData::foodListener().notify(payload);
    }
}

PLATFORM_REGISTER_CLASS("ui.base.FoodItem", FoodItem);

}  // namespace app::ui::base
