#pragma once
// The staircase's drop zone over the stairs drawn in the room. It shows nothing (its drawn
// children go when it is built); what is set on it becomes its child and stands on one of
// six step levels. On the stairs' slanted sides the side's outline, not the object's foot,
// decides the level. It takes everything but the pumpkin carriage (and carts).
#include <array>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::guiwu {

class TaiJie : public base::DropContainer {
public:
    static constexpr std::array<double, 6> LEVELS{-101, -55, -1, 55, 119, 181};
    static constexpr double LEFT = -300;
    static constexpr double RIGHT = 270;
    static constexpr double BOTTOM = 232;

    std::string className() const override { return "ui.guiwu.TaiJie"; }
    // The foot line an object whose footprint's centre x is `cx` and bottom `bottom` lands on.
    static double landingY(double cx, double bottom);
    static bool inArea(double cx, double bottom);

    void handleDrop(vo::TouchedPointItem& item) override;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
};

}  // namespace app::ui::guiwu
