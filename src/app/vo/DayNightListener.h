#pragma once
// The day-or-night switch of the whole app (day at launch, never saved). Listeners on
// "DAYNIGHT" hear each change with {day}; a registration lasts for the run.
#include <functional>

#include "app/core/Listener.h"

namespace app::vo {

class DayNightListener {
public:
    static constexpr const char* LIST = "DAYNIGHT";
    static DayNightListener& getInstance();
    static void resetForTests();

    bool isDay() const { return day_; }
    // Flips the state, plays the switch cue, then tells every listener.
    void change();
    // What a switch plays before the listeners hear it: the sound controller installs the
    // switch sound "FX_SWITCH_DAY_NIGHT" when the program starts (controller/sound).
    static void setSwitchCue(std::function<void()> cue);
    template <class T>
    void addListener(void (T::*method)(core::BroadcastVo&), T* owner) {
        listener_.addListener(LIST, method, owner);
    }

private:
    bool day_ = true;
    core::Listener listener_;
};

}  // namespace app::vo
