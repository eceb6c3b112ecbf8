#pragma once
// The souvenir shop's checkout counter. The drawer's character 1 stands behind it as the
// clerk; the towel `maojin`, the register `machine`, the bag `bag` and the flower `hua` stand
// on it. Characters let go behind the counter (-310 < x < 350, y < 100, their origin in
// `personContainer`) move to y 62, and out of the gap between -268 and 22 (split at -127);
// other objects whose footprint lies within -420 to 420 with its foot above 135 are set on the
// counter: over the register's stretch (centre strictly between -200 and -55) with their foot
// on y 90 unless their top is at 90 or lower, elsewhere falling onto y 20 when above it. The
// counter alone decides: the clerk and the objects on it take no drops there.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace platform {
class Sprite;
}

namespace app::ui::jinianpindian {

class CashCenter : public base::DropContainer {
public:
    static constexpr int CLERK = 1;
    static constexpr platform::Point CLERK_AT{73, 65};
    static constexpr double PERSON_X0 = -310, PERSON_X1 = 350, PERSON_Y_MAX = 100;
    static constexpr double PERSON_Y = 62;
    static constexpr double GAP_LEFT = -268, GAP_SPLIT = -127, GAP_RIGHT = 22;
    static constexpr double OBJ_LEFT = -420, OBJ_RIGHT = 420, OBJ_BOTTOM = 135;
    static constexpr double TILL_LEFT = -200, TILL_RIGHT = -55, TILL_Y = 90;
    static constexpr double COUNTER_Y = 20;

    std::string className() const override { return "ui.jinianpindian.CashCenter"; }

    const std::shared_ptr<platform::Sprite>& personContainer() const { return personContainer_; }
    const std::shared_ptr<platform::Sprite>& objContainer() const { return objContainer_; }
    // The x a character let go at `x` behind the counter walks to.
    static double personTargetX(double x);

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::Sprite> personContainer_;
    std::shared_ptr<platform::Sprite> objContainer_;
};

}  // namespace app::ui::jinianpindian
