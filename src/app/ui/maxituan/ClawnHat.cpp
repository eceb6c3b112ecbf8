/*
 * Registers the hat under its class name, which the clown uses to create it.
 */
#include "app/ui/maxituan/ClawnHat.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

PLATFORM_REGISTER_CLASS("ui.maxituan.ClawnHat", ClawnHat);

}  // namespace app::ui::maxituan
