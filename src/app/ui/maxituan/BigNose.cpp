/*
 * Registers the nose under its class name so that the library can create it.
 */
#include "app/ui/maxituan/BigNose.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

PLATFORM_REGISTER_CLASS("ui.maxituan.BigNose", BigNose);

}  // namespace app::ui::maxituan
