/*
 * Handles a tap on a venue lamp by running the base toggle, then sending the lamp's state between
 * its two possible extra sounds.
 */
#include "app/ui/stores/VenueLamp.h"

#include "app/controller/sound/SoundCtrller.h"
#include "app/events/ExEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::stores {

std::string VenueLamp::className() const {
    const std::string key = platform::classes::keyOf(*this);
    return key.empty() ? "ui.stores.VenueLamp" : key;
}

void VenueLamp::handleClick() {
    // The toggle has to come first: isLit reads the current frame, and the event must carry the
    // new state.
    BaseLamp::handleClick();
    auto& sound = controller::sound::SoundCtrller::getInstance();
    if (spec_.extraSound && spec_.when == When::Before) sound.showFx(spec_.extraSound);
    events::ExEvent e(LAMP, base::LampEventData{name(), isLit()}, true);
    dispatchEvent(e);
    if (spec_.extraSound && spec_.when == When::After) sound.showFx(spec_.extraSound);
}

}  // namespace app::ui::stores
