/*
 * Registers the hat class with the class registry by name.
 */
#include "app/ui/canting/CookerHat.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

PLATFORM_REGISTER_CLASS("ui.canting.CookerHat", CookerHat);

}  // namespace app::ui::canting
