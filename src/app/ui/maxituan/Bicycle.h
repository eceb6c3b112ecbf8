#pragma once
// The circus bicycle: one rider in the holder `p`; a newcomer pushes the rider off (dropped
// again where it stands, the bicycle excluded). While ridden the bicycle, its wheels `c1` and
// `c2` play and its pedalling sound loops whenever it is on screen. The ride ends once the
// rider stands elsewhere while the circus is shown (dragged away); a rider the drawer lifted
// out at a scene switch keeps riding (also while it stands in another scene's arrangement),
// and is heard again when the child comes back.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::maxituan {

class Bicycle : public base::DropContainer {
public:
    static constexpr double LEFT = -195;
    static constexpr double RIGHT = 100;
    static constexpr double BOTTOM = -31;
    static constexpr double SEAT_X = 10;
    static constexpr double SEAT_Y = 106;
    static constexpr const char* FX_RIDE = "FX_RIDE_BICYCLE";

    std::string className() const override { return "ui.maxituan.Bicycle"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    std::shared_ptr<base::InteractiveObj> rider() const { return rider_.lock(); }
    bool riding() const { return ticking_; }
    std::shared_ptr<platform::DisplayObjectContainer> holder() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onTick(core::TickVo& tick);
    void setPlaying(bool on);

    std::weak_ptr<base::InteractiveObj> rider_;
    bool ticking_ = false;
};

}  // namespace app::ui::maxituan
