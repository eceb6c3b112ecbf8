/*
 * Turns a press on the hit target into a drag of the view along one axis. Pointer moves only store
 * the latest stage point; the frame handler then moves the view and measures its speed. The
 * release hands the axis to a settling tween or to a coast driven by the ticker. Drag, tween and
 * coast write the same coordinate, so a press stops the other two before it starts following.
 */
#include "app/controller/SlideCtrller.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/core/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/tween/TweenManager.h"

namespace app::controller {

SlideCtrller::SlideCtrller(std::shared_ptr<platform::DisplayObject> view, std::string direction, double initVal,
                           double minVal_, double maxVal_, std::shared_ptr<platform::DisplayObject> hitTarget)
    : minVal(minVal_), maxVal(maxVal_), view_(view), direction_(std::move(direction)), initVal_(initVal) {
    // The string also names the tweened property in onStageUp and slideTo, so it has to be exactly
    // "x" or "y".
    if (direction_ != "x" && direction_ != "y") {
        platform::log::warn("[SlideCtrller] unknown direction \"" + direction_ + "\"; the view slides along x");
        direction_ = "x";
    }
    auto target = hitTarget ? hitTarget : view;
    hitTarget_ = target;
    if (target) MouseTouch::addEventListener(*target, platform::MouseEvent::MOUSE_DOWN, this, &SlideCtrller::onPress);
}

SlideCtrller::~SlideCtrller() {
    stopFollowing();
    stopInertia();
    tween_.kill();
    if (auto target = hitTarget_.lock()) {
        MouseTouch::removeEventListener(*target, platform::MouseEvent::MOUSE_DOWN, this, &SlideCtrller::onPress);
    }
}

double SlideCtrller::axis() const {
    const auto v = view_.lock();
    if (!v) return 0;
    return direction_ == "y" ? v->y() : v->x();
}

void SlideCtrller::setAxis(double value) {
    const auto v = view_.lock();
    if (!v) return;
    if (direction_ == "y") v->setY(value);
    else v->setX(value);
}

// The view's x and y are measured in its parent's space, so finger points are converted before
// they are compared. Under a parent scaled by 2, 20 stage units of finger travel move the view by
// 10.
platform::Point SlideCtrller::inParent(const platform::Point& stagePt) const {
    const auto v = view_.lock();
    if (!v || !v->parent()) return stagePt;
    return v->parent()->globalToLocal(stagePt);
}

void SlideCtrller::onPress(platform::Event& e) {
    // One finger slides at a time; another finger's press leaves its slide alone.
    if (following_) return;
    const auto v = view_.lock();
    if (!v) return;
    stopInertia();
    tween_.kill();
    touchId_ = MouseTouch::touchId(e);
    pointer_ = MouseTouch::stagePoint(e);
    touchedPt_ = inParent(pointer_);
    lastPt_ = touchedPt_;
    scrollSpeed_ = 0;
    lastStamp_ = platform::nowMs();
    following_ = true;
    MouseTouch::watchStage(heard_, *v, true, this, &SlideCtrller::onStageMove, &SlideCtrller::onStageUp);
    v->addEventListener(platform::events::ENTER_FRAME, this, &SlideCtrller::onFrame);
}

void SlideCtrller::onStageMove(platform::Event& e) {
    if (following_ && MouseTouch::touchId(e) == touchId_) pointer_ = MouseTouch::stagePoint(e);
}

void SlideCtrller::onFrame(platform::Event&) {
    if (!following_) return;
    const double now = platform::nowMs();
    // Whole milliseconds only: a gap of 0.6 ms counts as 0 and is not used as a divisor.
    const double elapsed = std::floor(now - lastStamp_);
    lastStamp_ = now;
    const platform::Point cur = inParent(pointer_);
    // Positive when the finger moves toward smaller coordinates. From 100 to 92 in 16 ms gives
    // delta 8 and speed 0.5 units per millisecond, and a view at 200 goes to 192.
    const double delta = axisOf(lastPt_) - axisOf(cur);
    // A step in the same millisecond as the previous one keeps the speed it had.
    if (elapsed > 0) scrollSpeed_ = delta / elapsed;
    const double value = axis();
    // The position before the step decides. With minVal 0, a view at 3 and delta 10 goes to -7 at
    // full speed, and the same step again takes it to -12.
    if (value <= minVal || value >= maxVal) setAxis(value - delta * 0.5);
    else setAxis(value - delta);
    lastPt_ = cur;
}

void SlideCtrller::onStageUp(platform::Event& e) {
    if (!following_ || MouseTouch::touchId(e) != touchId_) return;
    const platform::Point endPt = inParent(MouseTouch::stagePoint(e));
    stopFollowing();
    const auto v = view_.lock();
    if (!v) return;
    const double value = axis();
    if (value < minVal) tween_ = platform::tweens().to(*v, SETTLE_MS, {{direction_, minVal}});
    else if (value > maxVal) tween_ = platform::tweens().to(*v, SETTLE_MS, {{direction_, maxVal}});
    else startInertia();
    if (const auto c = client.lock()) c->handleSlideTouch(touchedPt_, endPt);
}

void SlideCtrller::stopFollowing() {
    if (!following_) return;
    following_ = false;
    // watchStage needs the view. Once that is gone, the stage remembered in heard_ is the way left
    // to take the listeners off.
    if (const auto v = view_.lock()) {
        v->removeEventListener(platform::events::ENTER_FRAME, this, &SlideCtrller::onFrame);
        MouseTouch::watchStage(heard_, *v, false, this, &SlideCtrller::onStageMove, &SlideCtrller::onStageUp);
    } else if (const auto st = heard_.lock()) {
        MouseTouch::removeEventListener(*st, platform::MouseEvent::MOUSE_MOVE, this, &SlideCtrller::onStageMove);
        MouseTouch::removeEventListener(*st, platform::MouseEvent::MOUSE_UP, this, &SlideCtrller::onStageUp);
        heard_.reset();
    }
}

void SlideCtrller::startInertia() {
    if (coasting_) return;
    coasting_ = true;
    core::Ticker::getInstance().addListener(&SlideCtrller::onTick, this);
}

void SlideCtrller::stopInertia() {
    if (!coasting_) return;
    coasting_ = false;
    core::Ticker::getInstance().removeListener(&SlideCtrller::onTick, this);
}

// The speed shrinks once per tick, whatever dt is. Starting at 0.5, a tick with dt 16 moves 8
// units and leaves 0.35; if no bound is met, the 11th tick falls below MIN_SPEED and ends the
// coast.
void SlideCtrller::onTick(core::TickVo& tick) {
    if (!coasting_) return;
    // NaN fails each comparison below, so the coast would neither meet a bound nor count as slow
    // enough to stop.
    if (std::isnan(scrollSpeed_)) scrollSpeed_ = 0;
    const double next = axis() - scrollSpeed_ * tick.dt;
    if (next <= minVal) {
        setAxis(minVal);
        stopInertia();
    } else if (next >= maxVal) {
        setAxis(maxVal);
        stopInertia();
    } else {
        setAxis(next);
        scrollSpeed_ *= INERTIA_KEEP;
        if (std::abs(scrollSpeed_ * 1000) < MIN_SPEED) stopInertia();
    }
}

void SlideCtrller::slideTo(double value) {
    stopInertia();
    if (const auto v = view_.lock()) tween_ = platform::tweens().to(*v, SETTLE_MS, {{direction_, value}});
}

void SlideCtrller::reset() {
    // Coast and tween end first, or their next step would move the axis off initVal again.
    stopInertia();
    tween_.kill();
    setAxis(initVal_);
}

}  // namespace app::controller
