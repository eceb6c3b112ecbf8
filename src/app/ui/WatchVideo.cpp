/*
 * Runs a prompt that trades a rewarded video for a callback. show() stores the request and its
 * owner, a click elsewhere than the close button starts the video, and onVideoEnd() spends the
 * request.
 */
#include "app/ui/WatchVideo.h"

#include "app/RiloAdsManager.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui {

namespace {
std::shared_ptr<WatchVideo>& slot() {
    static std::shared_ptr<WatchVideo> s;
    return s;
}
}  // namespace

std::shared_ptr<WatchVideo> WatchVideo::getInstance() {
    if (!slot()) {
        // Without the library's art the plain registered class is made, so callers still get an
        // instance.
        const bool art = platform::library::domain().canCreate("WatchVideo");
        slot() = platform::library::create<WatchVideo>(art ? "WatchVideo" : "ui.WatchVideo");
    }
    return slot();
}

void WatchVideo::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

void WatchVideo::onConstructed() {
    MovieClip::onConstructed();
    setName("watchVideo");
    addEventListener(platform::MouseEvent::CLICK, this, &WatchVideo::onClick);
    setVisible(false);
}

void WatchVideo::show(std::function<void()> callback, const platform::Trackable* owner) {
    callback_ = std::move(callback);
    // An expired owner_ looks the same as no owner, so this flag tells the two apart.
    owned_ = owner != nullptr;
    owner_ = owner ? owner->lifetime() : std::weak_ptr<const void>{};
    controller::sound::SoundCtrller::getInstance().showFx(SOUND, 1);
    const auto& s = controller::ScreenSolution::getInstance();
    setScale(s.scale);
    setPosition(s.xOffset, s.yOffset);
    setVisible(true);
}

void WatchVideo::onClick(platform::Event& e) {
    controller::sound::SoundCtrller::getInstance().stopFx(SOUND);
    auto close = getChildByName("btnClose");
    // The target may lie deep inside btnClose, so the walk climbs its parents and gives up at the
    // prompt itself.
    for (auto* t = dynamic_cast<platform::DisplayObject*>(e.target()); t && close; t = t->parent()) {
        if (t == close.get()) {
            e.stopPropagation();
            setVisible(false);
            return;
        }
        if (t == this) break;
    }
    RiloAdsManager::getInstance().showVideo([this](bool rewarded) { onVideoEnd(rewarded); }, this);
}

void WatchVideo::onVideoEnd(bool rewarded) {
    setVisible(false);
    // An unrewarded end leaves the request stored, so hasRequest() stays true.
    if (!rewarded || !callback_) return;
    // Emptied before the call, so a callback that calls show() again keeps its new request.
    auto fn = std::move(callback_);
    callback_ = nullptr;
    if (owned_ && owner_.expired()) return;
    fn();
}

PLATFORM_REGISTER_CLASS("ui.WatchVideo", WatchVideo);
APP_REGISTER_RESET(Ui, "ui.WatchVideo", &WatchVideo::resetForTests)

}  // namespace app::ui
