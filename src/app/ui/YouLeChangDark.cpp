/*
 * Registers the overlay's class by name, so the library can create it.
 */
#include "app/ui/YouLeChangDark.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui {

PLATFORM_REGISTER_CLASS("ui.YouLeChangDark", YouLeChangDark);

}  // namespace app::ui
