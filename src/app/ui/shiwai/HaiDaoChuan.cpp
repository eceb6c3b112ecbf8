/*
 * Seats characters on a swinging ship and runs the swing as a small simulation. handleDrop puts a
 * character into the seat that seatFor picks. start resets the state of the run, asks for ticks
 * and adds the sound; onTick then turns frame time into fixed steps, and step moves the boat until
 * it reports rest. At rest onTick undoes what start set up: ticks, switch and sound.
 */
#include "app/ui/shiwai/HaiDaoChuan.h"

#include <cmath>
#include <limits>

#include "app/controller/sound/ViewAndSound.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

using platform::Point;

HaiDaoChuan::HaiDaoChuan() : RideBase("海盗船按钮") {}

void HaiDaoChuan::onConstructed() {
    RideBase::onConstructed();
    if (auto ani = getChild<platform::DisplayObjectContainer>("ani")) {
        boat_ = ani->getChild<platform::DisplayObjectContainer>("boat");
        if (boat_) seats_ = boat_->getChild<platform::DisplayObjectContainer>("seats");
    }
}

std::shared_ptr<platform::DisplayObjectContainer> HaiDaoChuan::seatView(int n) const {
    if (!seats_) return nullptr;
    return seats_->getChild<platform::DisplayObjectContainer>("s" + std::to_string(n));
}

int HaiDaoChuan::seatFor(const vo::TouchedPointItem& item) const {
    if (!seats_ || !item.view) return 0;
    const Point p = positionIn(item, *seats_);
    int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    bool near = false;
    for (int n = 1; n <= 4; ++n) {
        const Point s = SEAT_POINTS[n - 1];
        // Being near some seat only permits the drop; the distance picks the seat. At (40, 105)
        // seat 3 is 65 away and seat 2 is 145, so 3 is taken. At (0, 105) both are 105 away
        // across, so no seat is near and the result is 0.
        if (std::abs(s.x - p.x) < 80 && std::abs(s.y - p.y) < 200) near = true;
        const double d = Point::distance(s, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return near ? best : 0;
}

bool HaiDaoChuan::canAcceptItem(vo::TouchedPointItem& item) {
    if (switchedOn()) return false;
    return seatFor(item) != 0;
}

void HaiDaoChuan::handleDrop(vo::TouchedPointItem& item) {
    auto s = seatView(seatFor(item));
    if (!s) return;
    if (s->numChildren() > 1) {
        const auto riders = s->children();
        // Child 0 belongs to the seat itself, so riders are counted from index 1.
        for (size_t i = 1; i < riders.size(); ++i) {
            if (riders[i] != item.view) pushOff(riders[i], {0, -100});
        }
    }
    seat(*s, item.view, RIDER_POINT);
}

void HaiDaoChuan::start() {
    phase_ = 1;
    times = 0;
    speed = 0.05;
    aspeed = 0.03;
    pending_ = 0;
    running_ = true;
    listenTicks();
    controller::sound::ViewAndSound::getInstance().addItem(self(), SOUND);
}

void HaiDaoChuan::onTick(core::TickVo& tick) {
    if (!running_) return;
    pending_ += tick.dt;
    // Time left over waits for the next tick: 100 ms gives two steps and keeps about 16.7 ms.
    while (pending_ >= STEP_MS) {
        pending_ -= STEP_MS;
        if (!step(STEP_MS)) {
            running_ = false;
            pending_ = 0;
            stopTicks();
            if (boat_) boat_->setRotation(0);
            switchOff();
            controller::sound::ViewAndSound::getInstance().removeItem(SOUND);
            return;
        }
    }
}

bool HaiDaoChuan::step(double dt) {
    const double rotation = boat_ ? boat_->rotation() : 0;
    // The pull back to level has the same strength at any angle; only its sign follows the side.
    // speed is in degrees per ms: the first step from level raises 0.05 to 0.05125 and turns the
    // boat by about 2.1 degrees.
    const double a = rotation <= 0 ? -aspeed : aspeed;
    speed -= a * dt / 1000.0;
    times += dt;
    if (phase_ == 1) {
        if (times >= 3000) {
            phase_ = 2;
            times = 0;
        }
    } else if (phase_ == 2) {
        if (times >= 15000) {
            phase_ = 3;
            times = 0;
        }
    } else {
        speed *= 0.98;
        // Both tests are needed, as the speed is also near zero at the top of a swing and the
        // angle is small at each pass through level. Up to 1 degree can remain, which onTick then
        // sets to 0.
        if (std::abs(speed) < 0.001 && std::abs(rotation) < 1) return false;
    }
    if (boat_) boat_->setRotation(rotation + speed * dt);
    return true;
}

PLATFORM_REGISTER_CLASS("ui.shiwai.HaiDaoChuan", HaiDaoChuan);

}  // namespace app::ui::shiwai
