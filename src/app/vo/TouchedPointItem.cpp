/*
 * Reads the dragged view as an InteractiveObj by a checked cast, giving null, and type 0, for any
 * other object.
 */
#include "app/vo/TouchedPointItem.h"

#include "app/ui/base/InteractiveObj.h"

namespace app::vo {

std::shared_ptr<ui::base::InteractiveObj> TouchedPointItem::interactive() const {
    return std::dynamic_pointer_cast<ui::base::InteractiveObj>(view);
}

int TouchedPointItem::viewType() const {
    const auto obj = interactive();
    return obj ? obj->type : 0;
}

}  // namespace app::vo
