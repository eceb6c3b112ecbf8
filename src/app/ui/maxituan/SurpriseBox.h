#pragma once
// The jack-in-the-box: a draggable box, closed on frame 1, springing open on the frames after
// and closing again at the end (it stops back on frame 1). A tap (the drag's "Handled" less
// than TAP_MS after its "SELECTED", the box less than TAP_DISTANCE window units from where it
// was taken, the drag's lift taken off) springs it with "FX_SURPRISE", also while it springs;
// a slower press or a real drag only moves it.
#include <cstdint>
#include <functional>
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::maxituan {

class SurpriseBox : public base::InteractiveObj {
public:
    static constexpr int32_t TAP_MS = 200;
    static constexpr double TAP_DISTANCE = 30;

    std::string className() const override { return "ui.maxituan.SurpriseBox"; }
    void doAction(const vo::ActionVo& action) override;

    // The millisecond clock the tap is timed by.
    std::function<int32_t()> clock = base::clockStamp;

    int32_t pressStamp = 0;
    platform::Point pressPt;

protected:
    void onConstructed() override;

private:
    platform::Point stagePlace(double dy = 0) const;
};

}  // namespace app::ui::maxituan
