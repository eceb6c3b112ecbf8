/*
 * Sets the burst up once when it is made, giving its colour a name-based accessor and its last
 * frame the closing script.
 */
#include "app/ui/base/BalloonBomb.h"

#include "platform/events/Event.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

void BalloonBomb::onConstructed() {
    MovieClip::onConstructed();
    // Values arrive as doubles and are cut toward zero, so 2.9 sets 2.
    tweenProperties().add("colorId", [this] { return static_cast<double>(colorId); },
                          [this](double v) { colorId = static_cast<int>(v); });
    addFrameScript(totalFrames(), [this] {
        stop();
        platform::Event done(BOMB_COMPLETE);
        dispatchEvent(done);
    });
}

PLATFORM_REGISTER_CLASS("ui.base.BalloonBomb", BalloonBomb);

}  // namespace app::ui::base
