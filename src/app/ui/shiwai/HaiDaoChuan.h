#pragma once
// The pirate ship: `ani` holds the ship `boat`, which swings about its origin and holds
// `seats` with the four seat containers s1-s4. A character is seated at the nearest seat
// point within 80 across and 200 up or down; a rider already there is pushed 100 up. While
// the ride runs it takes nobody. A run swings undamped for 3 + 15 s, then is damped by 0.98
// a step until it rests at exactly 0 degrees. The swing is stepped in fixed steps of
// 1000 / 24 ms, whatever the frame rate, so that its damping and its stop test behave the
// same at any rate.
#include <array>
#include <memory>
#include <string>

#include "app/ui/shiwai/RideBase.h"

namespace app::ui::shiwai {

class HaiDaoChuan : public RideBase {
public:
    static constexpr double STEP_MS = 1000.0 / 24.0;
    static constexpr std::array<platform::Point, 4> SEAT_POINTS{
        platform::Point{-302, 86}, platform::Point{-105, 105}, platform::Point{105, 105}, platform::Point{301, 85}};
    static constexpr platform::Point RIDER_POINT{2, 92};
    static constexpr const char* SOUND = "FX_HAI_DAO_CHUAN";

    HaiDaoChuan();
    std::string className() const override { return "ui.shiwai.HaiDaoChuan"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    void onTick(core::TickVo& tick) override;

    const std::shared_ptr<platform::DisplayObjectContainer>& boat() const { return boat_; }
    std::shared_ptr<platform::DisplayObjectContainer> seatView(int n) const;
    // The seat (1 to 4) that would take the item, 0 for none.
    int seatFor(const vo::TouchedPointItem& item) const;
    bool running() const { return running_; }
    int phase() const { return phase_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void start() override;

private:
    // One step of dt ms; false once the ship has come to rest.
    bool step(double dt);

    std::shared_ptr<platform::DisplayObjectContainer> boat_;
    std::shared_ptr<platform::DisplayObjectContainer> seats_;
    double times = 0;
    double speed = 0;
    int phase_ = 1;
    double aspeed = 0.03;
    double pending_ = 0;
    bool running_ = false;
};

}  // namespace app::ui::shiwai
