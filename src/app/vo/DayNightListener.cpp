/*
 * Flips one shared day-or-night state and announces it. The new value is stored before the cue and
 * the broadcast run, so both already find it in isDay().
 */
#include "app/vo/DayNightListener.h"

#include "app/core/Resets.h"

#include <memory>


namespace app::vo {

namespace {
std::unique_ptr<DayNightListener>& slot() {
    static std::unique_ptr<DayNightListener> s;
    return s;
}

// Held outside the instance, so resetForTests() drops the state and its listeners but keeps the
// cue.
std::function<void()>& cue() {
    static std::function<void()> c;
    return c;
}
}  // namespace

DayNightListener& DayNightListener::getInstance() {
    if (!slot()) slot() = std::make_unique<DayNightListener>();
    return *slot();
}

void DayNightListener::resetForTests() { slot().reset(); }

void DayNightListener::setSwitchCue(std::function<void()> c) { cue() = std::move(c); }

void DayNightListener::change() {
    day_ = !day_;
    if (cue()) cue()();
    core::BroadcastVo vo;
    vo.day = day_;
    listener_.broadcast(LIST, &vo);
}

APP_REGISTER_RESET(Core, "vo.DayNightListener", &DayNightListener::resetForTests)

}  // namespace app::vo
