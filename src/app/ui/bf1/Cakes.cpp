/*
 * Registers the four cakes by class name; their shared base constructor gives them the same type,
 * TYPE_CAKE1, whatever their number.
 */
#include "app/ui/bf1/Cakes.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::bf1 {

Cake::Cake() { type = vo::Constant::TYPE_CAKE1; }

PLATFORM_REGISTER_CLASS("ui.bf1.Cake1", Cake1);
PLATFORM_REGISTER_CLASS("ui.bf1.Cake2", Cake2);
PLATFORM_REGISTER_CLASS("ui.bf1.Cake3", Cake3);
PLATFORM_REGISTER_CLASS("ui.bf1.Cake4", Cake4);

}  // namespace app::ui::bf1
