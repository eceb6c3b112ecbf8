/*
 * Gives each prize its type on construction and registers the class by name.
 */
#include "app/ui/toystore/RewardItem.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::toystore {

RewardItem::RewardItem() { type = vo::Constant::TYPE_REWARD_ITEM; }

PLATFORM_REGISTER_CLASS("ui.toystore.RewardItem", RewardItem);

}  // namespace app::ui::toystore
