#pragma once
// Four of the park's entrances: the restaurant, the souvenir shop, the circus and the game
// room. Each is a VenueDoor with its own values; the circus entrance also counts as standing
// 200 units higher than its art in the depth sort (getRect).
#include <string>

#include "app/ui/base/SortChildren.h"
#include "app/ui/shiwai/VenueDoor.h"

namespace app::ui::shiwai {

class RestaurantButton : public VenueDoor {
public:
    static constexpr Spec SPEC{"canting", "door", "FX_DOOR_RESTAURANT", TAP_LIMIT, -117, 150, -27, -131};
    RestaurantButton() : VenueDoor(SPEC) {}
    std::string className() const override { return "ui.shiwai.RestaurantButton"; }
};

class GiftShopButton : public VenueDoor {
public:
    static constexpr Spec SPEC{"jinianpin", "door", nullptr, TAP_LIMIT, 50, 234, 51, 24};
    GiftShopButton() : VenueDoor(SPEC) {}
    std::string className() const override { return "ui.shiwai.GiftShopButton"; }
};

class MaXiTuan : public VenueDoor {
public:
    static constexpr Spec SPEC{"maxituan", "door", "FX_DOOR_MA_XI_TUAN", TAP_LIMIT, -265, 315, 0, -92};
    static constexpr double RECT_CUT = 200;
    MaXiTuan() : VenueDoor(SPEC) {}
    std::string className() const override { return "ui.shiwai.MaXiTuan"; }
    // The bounds in `space` with the height reduced by 200.
    platform::Rect getRect(const platform::DisplayObject& space) const override;
};

class GameButton : public VenueDoor {
public:
    static constexpr Spec SPEC{"youleshi", "door", "FX_DOOR_GAME", 3 * TAP_LIMIT, -47, 104, 24, -41};
    GameButton() : VenueDoor(SPEC) {}
    std::string className() const override { return "ui.shiwai.GameButton"; }
};

}  // namespace app::ui::shiwai
