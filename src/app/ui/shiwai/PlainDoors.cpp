/*
 * Registers four park entrances and shortens the circus's bounds for sorting.
 */
#include "app/ui/shiwai/PlainDoors.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

platform::Rect MaXiTuan::getRect(const platform::DisplayObject& space) const {
    platform::Rect r = getBounds(&space);
    // The top stays and the bottom rises: top 100 and height 500 end at 400 instead of 600.
    r.height -= RECT_CUT;
    return r;
}

PLATFORM_REGISTER_CLASS("ui.shiwai.RestaurantButton", RestaurantButton);
PLATFORM_REGISTER_CLASS("ui.shiwai.GiftShopButton", GiftShopButton);
PLATFORM_REGISTER_CLASS("ui.shiwai.MaXiTuan", MaXiTuan);
PLATFORM_REGISTER_CLASS("ui.shiwai.GameButton", GameButton);

}  // namespace app::ui::shiwai
