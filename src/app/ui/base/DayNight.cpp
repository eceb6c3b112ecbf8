/*
 * Shows night by changing the opacity of an upper picture over a lower one that stays opaque. init
 * sets the opacity at once and registers for day/night broadcasts; later changes go through
 * fadeNight, which reads the time of day afresh.
 */
#include "app/ui/base/DayNight.h"

#include "app/vo/DayNightListener.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::base {

void DayNight::init(std::shared_ptr<platform::DisplayObject> dayView,
                    std::shared_ptr<platform::DisplayObject> nightView) {
    day_ = std::move(dayView);
    night_ = std::move(nightView);
    if (day_) {
        day_->setAlpha(1);
        addChild(day_);
    }
    if (night_) {
        night_->setAlpha(vo::DayNightListener::getInstance().isDay() ? 0 : 1);
        addChild(night_);
    }
    vo::DayNightListener::getInstance().addListener(&DayNight::onDayNight, this);
}

// The picture starts transparent, so that by night it fades in instead of popping up and by day it
// stays unseen.
void DayNight::setNightView(std::shared_ptr<platform::DisplayObject> nightView) {
    if (night_ || !nightView) return;
    night_ = std::move(nightView);
    night_->setAlpha(0);
    addChild(night_);
    if (!vo::DayNightListener::getInstance().isDay()) fadeNight();
}

void DayNight::onDayNight(core::BroadcastVo&) { fadeNight(); }

void DayNight::fadeNight() {
    if (!night_) return;
    // Ends a fade still under way, so that two tweens do not write alpha against each other.
    platform::tweens().killTweensOf(*night_, {"alpha"});
    const bool day = vo::DayNightListener::getInstance().isDay();
    platform::tweens().to(*night_, 300, {{"alpha", day ? 0.0 : 1.0}});
}

std::shared_ptr<DayNight> makeDayNight(std::shared_ptr<platform::DisplayObject> dayView,
                                       std::shared_ptr<platform::DisplayObject> nightView) {
    auto dn = platform::make<DayNight>();
    dn->init(std::move(dayView), std::move(nightView));
    return dn;
}

}  // namespace app::ui::base
