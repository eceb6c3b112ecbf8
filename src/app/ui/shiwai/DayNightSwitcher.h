#pragma once
// The sun-and-moon switch: a press (not consumed) flips the app between day and night; on
// every change each switch cross-fades its `sun` and `moon` in 0.3 s to the app's one state.
#include <string>

#include "app/core/BroadcastVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::shiwai {

class DayNightSwitcher : public platform::MovieClip {
public:
    static constexpr double FADE_MS = 300;

    std::string className() const override { return "ui.shiwai.DayNightSwitcher"; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    void onDayNight(core::BroadcastVo& vo);
};

}  // namespace app::ui::shiwai
