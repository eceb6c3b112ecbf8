/*
 * Gives every diamond the same item type through the base constructor and registers the base and
 * the seven numbered variants, each under the name its className() returns.
 */
#include "app/ui/DiamondItem.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui {

DiamondItem::DiamondItem() { type = vo::Constant::TYPE_ITEM_DIAMOND; }

PLATFORM_REGISTER_CLASS("ui.DiamondItem", DiamondItem);
PLATFORM_REGISTER_CLASS("ui.Diamond1", Diamond1);
PLATFORM_REGISTER_CLASS("ui.Diamond2", Diamond2);
PLATFORM_REGISTER_CLASS("ui.Diamond3", Diamond3);
PLATFORM_REGISTER_CLASS("ui.Diamond4", Diamond4);
PLATFORM_REGISTER_CLASS("ui.Diamond5", Diamond5);
PLATFORM_REGISTER_CLASS("ui.Diamond6", Diamond6);
PLATFORM_REGISTER_CLASS("ui.Diamond7", Diamond7);

}  // namespace app::ui
