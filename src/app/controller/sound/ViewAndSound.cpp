/*
 * Ties endless effects to the visibility of their views. Each tick compares a view's bounds with
 * the visible area and starts or stops its sound when the answer changes. Items are keyed by sound
 * id, so adding an id again replaces its view.
 */
#include "app/controller/sound/ViewAndSound.h"

#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "platform/display/DisplayObject.h"

namespace app::controller::sound {

namespace {
std::unique_ptr<ViewAndSound>& slot() {
    static std::unique_ptr<ViewAndSound> s;
    return s;
}
}  // namespace

ViewAndSound::ViewAndSound() { core::Ticker::getInstance().addListener(&ViewAndSound::onTick, this); }

ViewAndSound& ViewAndSound::getInstance() {
    if (!slot()) slot().reset(new ViewAndSound());
    return *slot();
}

void ViewAndSound::resetForTests() { slot().reset(); }

void ViewAndSound::addItem(const std::shared_ptr<platform::DisplayObject>& view,
                           const std::string& sound_id) {
    // Entered as sounding because the effect starts right below; if the view is out of sight, the
    // next tick stops it.
    list_[sound_id] = Item{view, true, sound_id};
    SoundCtrller::getInstance().showFx(sound_id, 0);
}

void ViewAndSound::removeItem(const std::string& sound_id) {
    SoundCtrller::getInstance().stopFx(sound_id);
    list_.erase(sound_id);
}

void ViewAndSound::onTick(core::TickVo&) {
    auto& sounds = SoundCtrller::getInstance();
    for (auto& [id, item] : list_) {
        bool audible = false;
        // A view that is gone or off the stage counts as inaudible.
        if (auto view = item.view.lock(); view && view->stage()) {
            const platform::Rect viewport = ScreenSolution::getInstance().getViewport(*view);
            audible = viewport.intersects(view->getBounds(view.get()));
        }
        // Acting on changes only matters: showFx on each tick would replace the effect and restart
        // it.
        if (!audible && item.soundOn) {
            item.soundOn = false;
            sounds.stopFx(item.sound);
        } else if (audible && !item.soundOn) {
            item.soundOn = true;
            sounds.showFx(item.sound, 0);
        }
    }
}

APP_REGISTER_RESET(Services, "controller.sound.ViewAndSound", &ViewAndSound::resetForTests)

}  // namespace app::controller::sound
