/*
 * Seats characters in the wheel's cabins and times its run. A press sets isRunning, which closes
 * the wheel to drops; start() plays the clips and the sound, and onTick adds up the time until it
 * undoes all of this.
 */
#include "app/ui/shiwai/MoTianLun.h"

#include <cmath>

#include "app/controller/sound/ViewAndSound.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

using platform::Point;

MoTianLun::MoTianLun() : RideBase("摩天轮按钮") {}

void MoTianLun::onConstructed() {
    RideBase::onConstructed();
    ani_ = getChild<platform::MovieClip>("ani");
    ani1_ = getChild<platform::MovieClip>("ani1");
    ani2_ = getChild<platform::MovieClip>("ani2");
    for (const auto& c : {ani_, ani2_, ani1_}) {
        if (c) c->gotoAndStop(1);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> MoTianLun::cabin(int n) const {
    if (!ani_) return nullptr;
    return ani_->getChild<platform::DisplayObjectContainer>("p" + std::to_string(n));
}

int MoTianLun::seatFor(const vo::TouchedPointItem& item) const {
    if (!ani_ || !item.view) return 0;
    const Point p = positionIn(item, *ani_);
    // The lowest-numbered cabin that fits wins, not the nearest. With a cabin at (200, -300), a
    // character at (260, -100) is 60 off across and 50 off down, so it fits.
    for (int n = 1; n <= 5; ++n) {
        auto c = cabin(n);
        if (c && std::abs(c->x() - p.x) < 150 && std::abs(p.y - 150 - c->y()) < 150) return n;
    }
    return 0;
}

bool MoTianLun::canAcceptItem(vo::TouchedPointItem& item) {
    if (isRunning) return false;
    return seatFor(item) != 0;
}

void MoTianLun::handleDrop(vo::TouchedPointItem& item) {
    auto c = cabin(seatFor(item));
    if (!c) return;
    // The cabin's front is one child, so a second child means a rider, which sits at index 0
    // behind the front. The same character dropped again is not pushed off.
    if (c->numChildren() > 1) {
        auto rider = c->getChildAt(0);
        if (rider != item.view) pushOff(rider, {0, 0});
    }
    seat(*c, item.view, RIDER_POINT, 0);
}

void MoTianLun::start() {
    for (const auto& c : {ani_, ani1_, ani2_}) {
        if (c) c->play();
    }
    controller::sound::ViewAndSound::getInstance().addItem(self(), SOUND);
    times = 0;
    listenTicks();
}

void MoTianLun::onTick(core::TickVo& tick) {
    times += tick.dt;
    // Time is counted in milliseconds from the ticks, so the length of a run does not depend on
    // the frame rate.
    if (times < RUN_MS) return;
    stopTicks();
    controller::sound::ViewAndSound::getInstance().removeItem(SOUND);
    isRunning = false;
    switchOff();
    for (const auto& c : {ani_, ani1_, ani2_}) {
        if (c) c->stop();
    }
}

PLATFORM_REGISTER_CLASS("ui.shiwai.MoTianLun", MoTianLun);

}  // namespace app::ui::shiwai
