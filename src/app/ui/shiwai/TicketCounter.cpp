/*
 * Plays the till as a one-shot animation: a tap picks a price and starts the clip, and the script
 * on frame 1 stops it when playback comes round again.
 */
#include "app/ui/shiwai/TicketCounter.h"

#include "app/controller/sound/SoundCtrller.h"
#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

void TicketCounter::onConstructed() {
    Click2Play::onConstructed();
    addFrameScript(1, [this] { stop(); });
    gotoAndStop(1);
}

bool TicketCounter::getProperty(std::string_view name, double& out) const {
    if (name == "money") {
        out = money;
        return true;
    }
    return Click2Play::getProperty(name, out);
}

void TicketCounter::handleClick() {
    // Both tests are needed, because just after play() the clip may still be on frame 1.
    if (currentFrame() != 1 || isPlaying()) return;
    money = PRICE_BASE + platform::rng().intIn(0, PRICE_SPREAD);
    play();
    controller::sound::SoundCtrller::getInstance().showFx(FX_CLICK_CASH_MACHINE);
}

PLATFORM_REGISTER_CLASS("ui.shiwai.TicketCounter", TicketCounter);

}  // namespace app::ui::shiwai
