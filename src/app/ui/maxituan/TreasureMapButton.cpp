/*
 * Announces itself on construction as the latest button, then turns a press into a request that
 * carries its window position.
 */
#include "app/ui/maxituan/TreasureMapButton.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/TreasureMap.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::maxituan {

namespace {
// A weak pointer, so this static does not keep a removed button alive; instance() then gives null.
std::weak_ptr<TreasureMapButton>& last() {
    static std::weak_ptr<TreasureMapButton> s;
    return s;
}
}  // namespace

std::shared_ptr<TreasureMapButton> TreasureMapButton::instance() { return last().lock(); }

void TreasureMapButton::onConstructed() {
    MovieClip::onConstructed();
    const auto me = std::static_pointer_cast<TreasureMapButton>(self());
    last() = me;
    TreasureMap::setButton(me);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &TreasureMapButton::onDown);
}

void TreasureMapButton::onDown(platform::Event& e) {
    // Stopped first, so that no later listener acts on the same press.
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    setVisible(false);
    const platform::Point local{x(), y()};
    // x and y are in the parent's coordinates, so the parent converts them; without a parent they
    // are used unchanged.
    const platform::Point pt = parent() ? parent()->localToGlobal(local) : local;
    events::ExEvent open("PlayAnimation", events::PlayAnimationData{"TreasureMap", pt}, true);
    dispatchEvent(open);
}

PLATFORM_REGISTER_CLASS("ui.maxituan.TreasureMapButton", TreasureMapButton);

}  // namespace app::ui::maxituan
