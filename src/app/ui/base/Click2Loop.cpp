/*
 * Replaces the inherited one-way step with a wrapping one: on three frames, taps show 2, 3, 1.
 */
#include "app/ui/base/Click2Loop.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void Click2Loop::handleClick() {
    if (currentFrame() >= totalFrames()) gotoAndStop(1);
    else gotoAndStop(currentFrame() + 1);
}

PLATFORM_REGISTER_CLASS("ui.base.Click2Loop", Click2Loop);

}  // namespace app::ui::base
