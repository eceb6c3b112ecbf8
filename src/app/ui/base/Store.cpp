/*
 * Sets a venue floor's scroll rectangle as the last step of construction and registers the class.
 */
#include "app/ui/base/Store.h"

#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void Store::onConstructed() {
    BaseFloor::onConstructed();
    if (viewWidth <= 0) {
        // This only warns; the rectangle is still set below.
        platform::log::warn(className() + ": the venue set no viewWidth in its initData; its floor is 0 wide");
    }
    setScrollRect(platform::Rect{0, 0, viewWidth, SCROLL_HEIGHT});
}

PLATFORM_REGISTER_CLASS("ui.base.Store", Store);

}  // namespace app::ui::base
