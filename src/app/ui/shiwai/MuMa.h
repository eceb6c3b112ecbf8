#pragma once
// The carousel: `ani` holds the horse units h1-h4 (each a pole with its horse clip `horse`,
// which marks its rider's place with `p`), the centre pole `zhuZi` and the canopy `topLayer`.
// The units travel an elliptical orbit (centre (30, 49), semi-axes 350 and 80) and move
// between four depth layers c1-c4 by their quadrant, so that the horses behind the pole pass
// behind it; the horses bob between -30 and 30. A character is seated on the first unit whose
// place lies within 150 across and within 100 of 160 units above the character, also while
// the carousel turns; a rider already there is pushed 100 down. A run speeds up for 2 s, turns
// at 30 degrees a second for 28 s, then slows by 0.98 a tick until under 5 degrees a second.
#include <array>
#include <memory>
#include <string>

#include "app/ui/shiwai/RideBase.h"
#include "app/vo/Eclipse.h"

namespace app::ui::shiwai {

class MuMa : public RideBase {
public:
    static constexpr platform::Point SEAT_POINT{-37, 182};
    static constexpr const char* SOUND = "FX_XUAN_ZHUAN_MU_MA";

    struct Horse {
        std::shared_ptr<platform::DisplayObjectContainer> view;
        std::shared_ptr<platform::DisplayObjectContainer> horse;
        std::shared_ptr<platform::DisplayObjectContainer> con;
        double angle = 0;
        int dir = 1;
    };

    MuMa();
    std::string className() const override { return "ui.shiwai.MuMa"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    void onTick(core::TickVo& tick) override;

    const std::shared_ptr<platform::MovieClip>& ani() const { return ani_; }
    const std::array<Horse, 4>& objs() const { return objs_; }
    std::shared_ptr<platform::DisplayObjectContainer> layer(int n) const { return layers_[n - 1]; }
    // The layer (1 to 4) a unit at `angle` belongs in; 0 on a quadrant boundary.
    static int quadrantLayer(double angle);
    int seatFor(const vo::TouchedPointItem& item) const;
    int phase() const { return phase_; }
    double speedNow() const { return speed; }
    bool running() const { return running_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void start() override;

private:
    std::shared_ptr<platform::MovieClip> ani_;
    std::array<Horse, 4> objs_{};
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 4> layers_{};
    vo::Eclipse eclipse{{30, 49}, 350, 80};
    double speed = 0;
    int phase_ = 1;
    double times = 0;
    bool running_ = false;
};

}  // namespace app::ui::shiwai
