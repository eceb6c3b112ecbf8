/*
 * Picks the frame once when the clip is made and then registers for day/night broadcasts, each of
 * which reads isDay afresh and ignores the payload.
 */
#include "app/ui/base/BaseWindow.h"

#include "app/vo/DayNightListener.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void BaseWindow::onConstructed() {
    MovieClip::onConstructed();
    showTimeOfDay();
    vo::DayNightListener::getInstance().addListener(&BaseWindow::onChange, this);
}

void BaseWindow::onChange(core::BroadcastVo&) { showTimeOfDay(); }

void BaseWindow::showTimeOfDay() { gotoAndStop(vo::DayNightListener::getInstance().isDay() ? 1 : 2); }

PLATFORM_REGISTER_CLASS("ui.base.BaseWindow", BaseWindow);

}  // namespace app::ui::base
