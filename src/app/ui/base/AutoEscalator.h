#pragma once
// One moving staircase of an escalator (not a drop handler). A character who steps on rides
// from where it stands to the first point of `lines` and along them at ESCALATOR_SPEED, each
// segment ending exactly on its end point, and is then announced to the scene ("Escalator"
// on GameData's escalatorPersonListener, the record's data a RiderVo) for the hand-over to
// the floor it goes to. A character handed over from another floor arrives at the first
// point of `antiLines`, rides them and steps off 200 right and 100 up into the floor's
// content layer. Riders ride in the layer `container`, the stairs' second child (over the
// steps, under the balustrade); positions are in the stairs' own space. The stairs tick
// only while they have riders; a rider whose character was taken away is dropped.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/RiderVo.h"
#include "app/vo/LineVo.h"
#include "platform/display/Sprite.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {

class AutoEscalator : public platform::MovieClip {
public:
    static constexpr const char* ESCALATOR = "Escalator";
    static constexpr double STEP_OFF_X = 200;
    static constexpr double STEP_OFF_Y = -100;

    std::string className() const override { return "ui.base.AutoEscalator"; }

    void handle(const std::shared_ptr<InteractiveObj>& person);
    void antiHandle(const std::shared_ptr<InteractiveObj>& person);
    void doTick(core::TickVo& tick);

    std::shared_ptr<platform::Sprite> container;
    std::vector<vo::LineVo> lines;
    std::vector<vo::LineVo> antiLines;
    int dir = 1;
    std::vector<RiderVo> items;

    bool ticking() const { return ticking_; }

protected:
    void onConstructed() override;

private:
    void join(RiderVo rider);
    void setTicking(bool on);
    bool ticking_ = false;
};

}  // namespace app::ui::base
