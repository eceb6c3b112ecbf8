/*
 * Sets the hat type and finds the id on first request, keeping it so the class key is read once.
 */
#include "app/ui/clothesstore/Hat.h"

#include "app/ui/clothesstore/WearableId.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::clothesstore {

Hat::Hat() { type = vo::Constant::TYPE_HAT; }

int Hat::hatId() {
    if (_hatId == -1) _hatId = idFromClassOf(*this);
    return _hatId;
}

PLATFORM_REGISTER_CLASS("ui.clothesstore.Hat", Hat);

}  // namespace app::ui::clothesstore
