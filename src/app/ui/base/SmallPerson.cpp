/*
 * Registers SmallPerson in the class registry under the name its className() returns.
 */
#include "app/ui/base/SmallPerson.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

PLATFORM_REGISTER_CLASS("ui.base.SmallPerson", SmallPerson);

}  // namespace app::ui::base
