#pragma once
// A day picture with its night picture on top; the night one fades in (0.3 s) when night
// falls and out when day comes. The night picture may come later (setNightView).
#include <memory>

#include "app/core/BroadcastVo.h"
#include "platform/display/Sprite.h"

namespace app::ui::base {

class DayNight : public platform::Sprite {
public:
    std::string className() const override { return "ui.base.DayNight"; }
    // Two-phase: make it with make<DayNight>(), then init with the two views.
    void init(std::shared_ptr<platform::DisplayObject> dayView,
              std::shared_ptr<platform::DisplayObject> nightView);
    void onDayNight(core::BroadcastVo& vo);
    // Gives a day-only picture its night picture later (a no-op when it has one): on top,
    // fading in when it is night now.
    void setNightView(std::shared_ptr<platform::DisplayObject> nightView);

    const std::shared_ptr<platform::DisplayObject>& dayView() const { return day_; }
    const std::shared_ptr<platform::DisplayObject>& nightView() const { return night_; }

private:
    // The night picture fades (0.3 s) to what the time of day asks for.
    void fadeNight();

    std::shared_ptr<platform::DisplayObject> day_;
    std::shared_ptr<platform::DisplayObject> night_;
};

std::shared_ptr<DayNight> makeDayNight(std::shared_ptr<platform::DisplayObject> dayView,
                                       std::shared_ptr<platform::DisplayObject> nightView);

}  // namespace app::ui::base
