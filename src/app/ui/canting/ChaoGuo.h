#pragma once
// The frying pan, a draggable vessel. It takes eggs (each becomes a poached egg at its
// centre at once), shrimp, fish and beef (they sink until their top is at -28 in the food
// layer `container`). A lit burner heats it every tick: the pieces in it cook by dt / 1000.
// Hot air rises while it was heated within the last 200 ms and holds food; otherwise the
// plume is paused (never stopped), so the puffs already up rise and fade.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveContainer.h"
#include "app/ui/canting/CookingOps.h"

namespace app::effect {
class ParticleSystem;
}

namespace app::ui::canting {

class ChaoGuo : public base::InteractiveContainer, public IHeatable {
public:
    static constexpr int HOT_MS = 200;
    static constexpr double SETTLE_TOP = -28;
    ChaoGuo();
    std::string className() const override { return "ui.canting.ChaoGuo"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    void doHeat(const core::TickVo& tick) override;
    // The drawing's bounds without the plume.
    platform::Rect getValidRect(const platform::DisplayObject& space) const override;

    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }
    const std::shared_ptr<effect::ParticleSystem>& particle() const { return particle_; }
    int64_t lastHeat() const { return lastHeat_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void checkHotAir(core::TickVo& tick);

    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<effect::ParticleSystem> particle_;
    int64_t lastHeat_ = 0;
};

}  // namespace app::ui::canting
