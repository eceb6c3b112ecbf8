#pragma once
// The oven. With the door open (`door` frame 2) it takes one pizza, snapped onto the rack
// `holder` at (1, 17) and shrunk to 0.7 after 100 ms, or one cake pan at the rack's origin.
// Shutting the door on a filled rack bakes for 5000 ms of ticks: the glow `fireMc` shows,
// the door ignores presses, and the food cooks by dt / 5000 each tick; then
// "FX_KAO_XIANG_TIMEOVER" plays and the door answers again.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace platform {
class MovieClip;
}

namespace app::ui::canting {

class WeiBoLu : public base::DropContainer {
public:
    static constexpr int BAKE_MS = 5000;
    static constexpr int SHRINK_MS = 100;
    static constexpr double PIZZA_SCALE = 0.7;
    static constexpr int CLOSED = 1;
    static constexpr int OPEN = 2;
    std::string className() const override { return "ui.canting.WeiBoLu"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    bool isDoorOpen() const;
    bool isBaking() const { return !canOpen_; }
    int times() const { return times_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& holder() const { return holder_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onDoorDown(platform::Event& e);
    void bake(core::TickVo& tick);
    void shrinkPizza(core::TickVo& tick);

    std::shared_ptr<platform::MovieClip> door_;
    std::shared_ptr<platform::DisplayObject> glow_;
    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    std::weak_ptr<platform::DisplayObject> shrinking_;
    bool canOpen_ = true;
    int times_ = 0;
    int shrinkMs_ = 0;
};

}  // namespace app::ui::canting
