/*
 * Turns hint requests into at most one moving hand per kind. A request either goes straight to
 * show or waits in its kind's list, which onTick counts down and then passes to show. From there
 * doClick, doSlide or doCircle fetches the cached clip through viewOf and sets it moving, the last
 * two with an endless tween. init has to come first: without it viewOf has no layer to put a hand
 * on and pending delays are not counted down.
 */
#include "app/controller/HintController.h"

#include <cmath>
#include <numbers>

#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "platform/core/Log.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::controller {

namespace {
std::unique_ptr<HintController>& slot() {
    static std::unique_ptr<HintController> s;
    return s;
}
}  // namespace

HintController& HintController::getInstance() {
    if (!slot()) slot() = std::make_unique<HintController>();
    return *slot();
}

// The hands are taken off their layer first, because the destructor only stops the tweens and
// would leave them in the display tree.
void HintController::resetForTests() {
    if (!slot()) return;
    for (auto& v : slot()->views_) {
        if (v) v->removeFromParent();
    }
    slot().reset();
}

// The circle tween's callbacks capture this, so it must not outlive the controller.
HintController::~HintController() {
    slideTween_.kill();
    circleTween_.kill();
}

void HintController::init(const std::shared_ptr<platform::DisplayObjectContainer>& layer) {
    container_ = layer;
    // A later init replaces the layer but does not subscribe again, so a delay is not counted down
    // twice per tick.
    if (!subscribed_) {
        subscribed_ = true;
        core::Ticker::getInstance().addListener(&HintController::onTick, this);
    }
}

void HintController::showClick(const platform::Point& pt, int delay, const void* from) {
    Request r{CLICK, pt, {}, 0, delay, from};
    if (delay == 0) show(r);
    else listeners_[CLICK].push_back(r);
}

void HintController::showSlide(const platform::Point& startPt, const platform::Point& endPt, int delay,
                               const void* from) {
    Request r{SLIDE, startPt, endPt, 0, delay, from};
    if (delay <= 0) show(r);
    else listeners_[SLIDE].push_back(r);
}

void HintController::showCircle(const platform::Point& pt, double radius, int delay, const void* from) {
    Request r{CIRCLE, pt, {}, radius, delay, from};
    if (delay <= 0) show(r);
    else listeners_[CIRCLE].push_back(r);
}

void HintController::onTick(core::TickVo& tick) {
    const int dt = static_cast<int>(tick.dt);
    for (int k = CLICK; k <= CIRCLE; ++k) {
        auto& list = listeners_[k];
        // Due requests are moved out first, so the list is settled before any of them is shown.
        // With a delay of 100 and ticks of 16, six ticks leave 4 and the seventh gives -12, which
        // makes it due. If several of one kind fall due together, the last one made wins, since
        // they share one clip.
        std::vector<Request> due;
        for (auto it = list.begin(); it != list.end();) {
            it->delay -= dt;
            if (it->delay <= 0) {
                due.push_back(*it);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& r : due) show(r);
    }
}

void HintController::show(const Request& r) {
    switch (r.kind) {
        case CLICK: doClick(r.pt); break;
        case SLIDE: doSlide(r.pt, r.endPt); break;
        case CIRCLE: doCircle(r.pt, r.radius); break;
    }
}

// The result is null when there is no layer or the library lacks the clip, so callers must check
// it. The slot then stays empty and the next request tries again.
const std::shared_ptr<platform::MovieClip>& HintController::viewOf(Kind k) {
    auto& v = views_[k];
    if (v) return v;
    const auto layer = container_.lock();
    if (!layer) {
        platform::log::warn("[HintController] a hint was asked for before init; it is not shown");
        return v;
    }
    v = platform::library::create<platform::MovieClip>(CLIP);
    if (!v) {
        platform::log::error(std::string("[HintController] the hint pointer ") + CLIP + " is missing");
        return v;
    }
    if (k != CLICK) v->gotoAndStop(1);
    // The hand lies over the thing it points at, so it must not take the pointer input meant for
    // that.
    v->setMouseEnabled(false);
    v->setMouseChildren(false);
    layer->addChild(v);
    return v;
}

void HintController::doClick(const platform::Point& pt) {
    const auto& v = viewOf(CLICK);
    if (!v) return;
    v->setVisible(true);
    v->setPosition(pt.x, pt.y);
    v->play();
}

void HintController::doSlide(const platform::Point& startPt, const platform::Point& endPt) {
    const auto& v = viewOf(SLIDE);
    if (!v) return;
    // The earlier glide is killed before the hand is placed, or it would go on pulling the hand
    // towards its former end point.
    stopMotion(SLIDE);
    v->setPosition(startPt.x, startPt.y);
    v->setVisible(true);
    slideTween_ = platform::tweens().to(*v, SLIDE_MS, {{"x", endPt.x}, {"y", endPt.y}},
                                        {.ease = platform::ease::sineInOut(),
                                         .repeat = -1,
                                         .repeatDelayMs = SLIDE_REST_MS});
}

void HintController::doCircle(const platform::Point& pt, double radius) {
    const auto& v = viewOf(CIRCLE);
    if (!v) return;
    v->setVisible(true);
    stopMotion(CIRCLE);
    // The angle restarts at 0 and the hand is placed at once, so it does not appear at its old
    // spot until the first update. With radius 50 around (100, 100) it starts at (150, 100) and is
    // at (100, 150) after a quarter turn.
    circle_ = {0, pt, radius};
    placeOnCircle();
    circleTween_ = platform::tweens().toValue(
        *this, "angle", [this] { return circle_.angle; }, [this](double a) { circle_.angle = a; },
        CIRCLE_MS, 2 * std::numbers::pi,
        {.ease = platform::ease::linear(), .onUpdate = [this] { placeOnCircle(); }, .repeat = -1});
}

void HintController::placeOnCircle() {
    const auto& v = views_[CIRCLE];
    if (!v) return;
    v->setPosition(circle_.pt.x + circle_.radius * std::cos(circle_.angle),
                   circle_.pt.y + circle_.radius * std::sin(circle_.angle));
}

void HintController::stopMotion(Kind k) {
    if (k == SLIDE) slideTween_.kill();
    if (k == CIRCLE) circleTween_.kill();
}

void HintController::remove(Kind k, const void* from) {
    if (const auto& v = views_[k]) {
        v->setVisible(false);
        if (k == CLICK) v->stop();
        stopMotion(k);
    }
    auto& list = listeners_[k];
    std::erase_if(list, [from](const Request& r) { return r.from == from; });
}

void HintController::removeAll() {
    removeClick();
    removeSlide();
    removeCircle();
    // The three calls above name no requester and so drop only the requests made without one; this
    // clears the rest.
    for (auto& list : listeners_) list.clear();
}

APP_REGISTER_RESET(Services, "controller.HintController", &HintController::resetForTests)

}  // namespace app::controller
