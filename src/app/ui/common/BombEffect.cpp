/*
 * Makes the burst clip, exposes its colour as a tweenable number rounded down to a whole one when
 * set, and lets the last frame's script end its life.
 */
#include "app/ui/common/BombEffect.h"

#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::common {

std::shared_ptr<BombEffect> BombEffect::create(int colour) {
    auto burst = platform::library::create<BombEffect>("BombEffect");
    if (burst) burst->colorId = colour;  // the pieces read it when they are first shown
    return burst;
}

void BombEffect::onConstructed() {
    MovieClip::onConstructed();
    tweenProperties().add("colorId", [this] { return static_cast<double>(colorId); },
                          [this](double v) { colorId = static_cast<int>(v); });
    // The self reference keeps the clip alive through its own removal, since the parent may hold
    // the last other one.
    addFrameScript(totalFrames(), [this] {
        stop();
        const auto keep = self();
        removeFromParent();
    });
}

PLATFORM_REGISTER_CLASS("ui.common.BombEffect", BombEffect);

}  // namespace app::ui::common
