/*
 * Creates a clip by name, hooks its last frame so that it removes itself and reports the end, and
 * lays it over a container.
 */
#include "app/ui/base/PlayOnce.h"

#include "platform/library/Domain.h"

namespace app::ui::base {

std::shared_ptr<platform::MovieClip> playOnceOver(platform::DisplayObjectContainer& over,
                                                  std::string_view symbol,
                                                  std::function<void(const platform::MovieClip&)> onEnd) {
    auto clip = platform::library::create<platform::MovieClip>(symbol);
    if (!clip) return nullptr;
    // The clip stores this script, so a strong pointer in it would keep the clip alive for good.
    std::weak_ptr<platform::MovieClip> weak = clip;
    clip->addFrameScript(clip->totalFrames(), [weak, onEnd = std::move(onEnd)] {
        const auto c = weak.lock();
        if (!c) return;
        c->stop();
        c->removeFromParent();
        if (onEnd) onEnd(*c);
    });
    over.addChild(clip);
    return clip;
}

}  // namespace app::ui::base
