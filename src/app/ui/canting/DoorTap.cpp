/*
 * Keeps a single press record and tests a release against its target, finger, time and distance. A
 * release that fails leaves the record as it was; a counted tap clears it, so one press gives at
 * most one tap.
 */
#include "app/ui/canting/DoorTap.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/ui/base/InteractiveObj.h"

namespace app::ui::canting {

using controller::MouseTouch;

void DoorTap::press(const void* target, const platform::Event& e) {
    record_ = Record{target, MouseTouch::touchId(e), static_cast<double>(base::clockStamp()), MouseTouch::stagePoint(e)};
}

bool DoorTap::release(const void* target, const platform::Event& e) {
    if (!record_ || record_->target != target || MouseTouch::touchId(e) != record_->touchId) return false;
    if (static_cast<double>(base::clockStamp()) - record_->stamp > TAP_MS) return false;
    const double scale = controller::ScreenSolution::getInstance().scale;
    // Scale 2 allows 50 pixels; a zero, negative or non-finite scale counts as 1 and allows 100.
    const double limit = TAP_DISTANCE / (std::isfinite(scale) && scale > 0 ? scale : 1.0);
    if (platform::Point::distance(MouseTouch::stagePoint(e), record_->pt) > limit) return false;
    record_.reset();
    return true;
}

}  // namespace app::ui::canting
