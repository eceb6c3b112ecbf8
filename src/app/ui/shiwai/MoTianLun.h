#pragma once
// The Ferris wheel: `ani` (the cabins p1-p5 going round in a loop), `ani1` and `ani2` (the
// rim and the lights, played and stopped with it). A character is seated in the first cabin
// whose place lies within 150 across and within 150 of 150 units above the character; the
// rider stands at (9, 113) behind the cabin's front, and a rider already there is re-dropped
// where it sits. A run lasts 66 s and stops the clips where they stand: the cabins keep their
// places and the next run goes on from there. While it runs it takes nobody.
#include <memory>
#include <string>

#include "app/ui/shiwai/RideBase.h"

namespace app::ui::shiwai {

class MoTianLun : public RideBase {
public:
    static constexpr double RUN_MS = 66000;
    static constexpr platform::Point RIDER_POINT{9, 113};
    static constexpr const char* SOUND = "FX_MO_TIAN_LUN";

    MoTianLun();
    std::string className() const override { return "ui.shiwai.MoTianLun"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    void onTick(core::TickVo& tick) override;

    const std::shared_ptr<platform::MovieClip>& ani() const { return ani_; }
    std::shared_ptr<platform::DisplayObjectContainer> cabin(int n) const;
    int seatFor(const vo::TouchedPointItem& item) const;
    bool running() const { return isRunning; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void onPressed() override { isRunning = true; }
    void start() override;

private:
    std::shared_ptr<platform::MovieClip> ani_;
    std::shared_ptr<platform::MovieClip> ani1_;
    std::shared_ptr<platform::MovieClip> ani2_;
    bool isRunning = false;
    double times = 0;
};

}  // namespace app::ui::shiwai
