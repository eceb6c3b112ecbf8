/*
 * Tells a tap from a drag by storing the time and place of one drag action and measuring the next
 * against them; only a quick release close by plays the opening clip.
 */
#include "app/ui/maxituan/SurpriseBox.h"

#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

using platform::Point;

void SurpriseBox::onConstructed() {
    InteractiveObj::onConstructed();
    addFrameScript(1, [this] { stop(); });
}

Point SurpriseBox::stagePlace(double dy) const {
    const Point local{x(), y() + dy};
    return parent() ? parent()->localToGlobal(local) : local;
}

void SurpriseBox::doAction(const vo::ActionVo& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ActionVo::SELECTED) {
        pressStamp = clock();
        pressPt = stagePlace();
    } else if (action.type == vo::ActionVo::HANDLED) {
        // The lift is subtracted in the parent's units, before the conversion to window units.
        const Point at = stagePlace(-controller::ScreenSolution::getInstance().dragOffsetY);
        // Both limits are strict: 199 ms is quick enough, 200 ms is not.
        if (clock() - pressStamp < TAP_MS && Point::distance(at, pressPt) < TAP_DISTANCE) {
            gotoAndPlay(2);
            controller::sound::SoundCtrller::getInstance().showFx("FX_SURPRISE");
        }
    }
}

PLATFORM_REGISTER_CLASS("ui.maxituan.SurpriseBox", SurpriseBox);

}  // namespace app::ui::maxituan
