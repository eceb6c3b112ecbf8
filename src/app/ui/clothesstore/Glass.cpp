/*
 * Sets the glasses type and finds the id on first request; -1 marks an id that is not yet known.
 */
#include "app/ui/clothesstore/Glass.h"

#include "app/ui/clothesstore/WearableId.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::clothesstore {

Glass::Glass() { type = vo::Constant::TYPE_GLASS; }

int Glass::glassId() {
    if (_glassId == -1) _glassId = idFromClassOf(*this);
    return _glassId;
}

PLATFORM_REGISTER_CLASS("ui.clothesstore.Glass", Glass);

}  // namespace app::ui::clothesstore
