/*
 * Shows the shared day or night state as two pictures with opposite alphas. A press only changes
 * that state; the pictures follow through the listener, so a change made elsewhere looks the same.
 */
#include "app/ui/shiwai/DayNightSwitcher.h"

#include "app/controller/MouseTouch.h"
#include "app/vo/DayNightListener.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::shiwai {

using vo::DayNightListener;

void DayNightSwitcher::onConstructed() {
    MovieClip::onConstructed();
    // Set at once, without a fade, so a new switch starts out in the current state: at night moon
    // is 1 and sun 0.
    const double moon = DayNightListener::getInstance().isDay() ? 0 : 1;
    if (auto m = getChildByName("moon")) m->setAlpha(moon);
    if (auto s = getChildByName("sun")) s->setAlpha(1 - moon);
    DayNightListener::getInstance().addListener(&DayNightSwitcher::onDayNight, this);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &DayNightSwitcher::onDown);
}

void DayNightSwitcher::onDown(platform::Event&) { DayNightListener::getInstance().change(); }

void DayNightSwitcher::onDayNight(core::BroadcastVo&) {
    const double moon = DayNightListener::getInstance().isDay() ? 0 : 1;
    for (const auto& [child, alpha] : {std::pair{"moon", moon}, std::pair{"sun", 1 - moon}}) {
        auto picture = getChildByName(child);
        if (!picture) continue;
        // A fade still running is ended first, or two tweens would pull at the same alpha after a
        // quick second press.
        platform::tweens().killTweensOf(*picture, {"alpha"});
        platform::tweens().to(*picture, FADE_MS, {{"alpha", alpha}});
    }
}

PLATFORM_REGISTER_CLASS("ui.shiwai.DayNightSwitcher", DayNightSwitcher);

}  // namespace app::ui::shiwai
