/*
 * Turns four horse units round an ellipse and seats characters on them. onConstructed gives each
 * horse a seat container and shares the units out among four depth layers; seatFor picks the unit
 * for both canAcceptItem and handleDrop. start() resets the run, and onTick takes it through
 * speeding up, steady turning and slowing down, moving every unit and changing its layer on the
 * way.
 */
#include "app/ui/shiwai/MuMa.h"

#include <cmath>
#include <numbers>

#include "app/controller/sound/ViewAndSound.h"
#include "platform/display/Sprite.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::shiwai {

using platform::Point;
using std::numbers::pi;

MuMa::MuMa() : RideBase("木马按钮") {}

void MuMa::onConstructed() {
    RideBase::onConstructed();
    ani_ = getChild<platform::MovieClip>("ani");
    if (!ani_) return;
    ani_->stop();
    for (int n = 1; n <= 4; ++n) {
        auto c = platform::make<platform::Sprite>();
        c->setName("c" + std::to_string(n));
        ani_->addChild(c);
        layers_[n - 1] = c;
        Horse& h = objs_[n - 1];
        h.view = ani_->getChild<platform::DisplayObjectContainer>("h" + std::to_string(n));
        // A unit without its view is skipped by the ticks, and one without a seat container takes
        // no rider.
        if (!h.view) continue;
        h.horse = h.view->getChild<platform::DisplayObjectContainer>("horse");
        if (!h.horse) continue;
        auto con = platform::make<platform::Sprite>();
        con->setPosition(SEAT_POINT.x, SEAT_POINT.y);
        auto p = h.horse->getChildByName("p");
        if (p) {
            // The seat takes the marker's depth, so the horse's parts in front of the marker also
            // cover the rider.
            h.horse->addChildAt(con, h.horse->getChildIndex(p.get()));
            p->setVisible(false);
        } else {
            h.horse->addChild(con);
        }
        h.con = con;
    }
    // The layers were appended after the pole, so taking the index of c2 puts the pole just in
    // front of it: c1 and c2 lie behind the pole, c3 and c4 before it.
    if (auto pole = ani_->getChildByName("zhuZi")) ani_->setChildIndex(pole.get(), ani_->getChildIndex(layers_[1].get()));
    // The new layers were added on top of the canopy, so it is brought back to the front.
    if (auto top = ani_->getChildByName("topLayer")) ani_->setChildIndex(top.get(), ani_->numChildren() - 1);
    const std::array<double, 4> angles{-0.75 * pi, 0.75 * pi, 0.25 * pi, -0.25 * pi};
    const std::array<int, 4> dirs{-1, 1, -1, 1};
    // These must agree with quadrantLayer for the angles above: -0.75 pi is layer 1, 0.75 pi layer
    // 3, 0.25 pi layer 4 and -0.25 pi layer 2.
    const std::array<int, 4> startLayers{1, 3, 4, 2};
    for (int n = 0; n < 4; ++n) {
        Horse& h = objs_[n];
        h.angle = angles[n];
        h.dir = dirs[n];
        if (!h.view) continue;
        layers_[startLayers[n] - 1]->addChild(h.view);
        const Point q = eclipse.getPoint(h.angle);
        h.view->setPosition(q.x, q.y);
    }
}

int MuMa::quadrantLayer(double angle) {
    if (angle > -pi / 2 && angle < 0) return 2;
    if (angle > -pi && angle < -pi / 2) return 1;
    if (angle > pi / 2 && angle < pi) return 3;
    if (angle > 0 && angle < pi / 2) return 4;
    return 0;
}

int MuMa::seatFor(const vo::TouchedPointItem& item) const {
    if (!ani_ || !item.view) return 0;
    const Point p = positionIn(item, *ani_);
    for (int n = 1; n <= 4; ++n) {
        const auto& v = objs_[n - 1].view;
        if (!v || !objs_[n - 1].con) continue;
        // With a unit at (30, -31), a character at (100, 150) is 70 off across and 21 off down, so
        // it fits.
        if (std::abs(v->x() - p.x) < 150 && std::abs(p.y - 160 - v->y()) < 100) return n;
    }
    return 0;
}

bool MuMa::canAcceptItem(vo::TouchedPointItem& item) { return seatFor(item) != 0; }

void MuMa::handleDrop(vo::TouchedPointItem& item) {
    const int n = seatFor(item);
    if (n == 0) return;
    const auto& con = objs_[n - 1].con;
    // Copied because pushing a rider off can change the container's children during the loop.
    const auto riders = con->children();
    for (const auto& r : riders) {
        if (r != item.view) pushOff(r, {0, 100});
    }
    seat(*con, item.view, {0, 0});
}

void MuMa::start() {
    speed = 0;
    phase_ = 1;
    times = 0;
    running_ = true;
    listenTicks();
    controller::sound::ViewAndSound::getInstance().addItem(self(), SOUND);
}

void MuMa::onTick(core::TickVo& tick) {
    if (!running_) return;
    const double dt = tick.dt;
    if (phase_ == 1) {
        // The speed is in radians a second and grows evenly: a 20 ms tick adds a hundredth of pi /
        // 6, so full speed takes 100 such ticks.
        speed += (dt / 2000.0) * pi / 6;
        if (speed >= pi / 6) {
            phase_ = 2;
            times = 0;
        }
    } else if (phase_ == 2) {
        times += dt;
        if (times >= 28000) phase_ = 3;
    } else {
        // The slowing goes by ticks, not by time: from 30 degrees a second it takes 89 ticks to
        // fall under 5.
        speed *= 0.98;
        if (std::abs(speed) < 5 * pi / 180) {
            speed = 0;
            running_ = false;
            stopTicks();
            controller::sound::ViewAndSound::getInstance().removeItem(SOUND);
            switchOff();
        }
    }
    const double step = speed * dt / 1000.0;
    for (Horse& h : objs_) {
        if (!h.view) continue;
        h.angle -= step;
        const Point q = eclipse.getPoint(h.angle);
        h.view->setPosition(q.x, q.y);
        if (h.horse) {
            const double bob = 30 * dt / 1000.0;
            // The horse turns round only after passing 30 or -30, so it can overshoot by up to one
            // tick's step.
            if (h.dir > 0) {
                h.horse->setY(h.horse->y() + bob);
                if (h.horse->y() > 30) h.dir = -1;
            } else {
                h.horse->setY(h.horse->y() - bob);
                if (h.horse->y() < -30) h.dir = 1;
            }
        }
        // Angles only fall, so they are wrapped before the layer is chosen: -3.2 becomes about
        // 3.08, which is layer 3, while unwrapped it would match no quadrant.
        if (h.angle < -pi) h.angle += 2 * pi;
        const int layer = quadrantLayer(h.angle);
        // On a boundary (0) the unit keeps its layer. It is added only when the layer changes,
        // since adding it again would bring it to the front of that layer.
        if (layer != 0 && h.view->parent() != layers_[layer - 1].get()) layers_[layer - 1]->addChild(h.view);
    }
}

PLATFORM_REGISTER_CLASS("ui.shiwai.MuMa", MuMa);

}  // namespace app::ui::shiwai
