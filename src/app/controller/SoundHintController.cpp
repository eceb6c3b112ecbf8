/*
 * Measures idle time by comparing the clock with the last recorded activity on each tick. When the
 * period has passed, the ticker listener is dropped and the prompt is requested from the sound
 * controller; its completion starts the clock again. A serial number ties the sound callbacks to
 * the request that made them, so those from before a clear do nothing.
 */
#include "app/controller/SoundHintController.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/events/PointerEvent.h"

namespace app::controller {

namespace {
std::unique_ptr<SoundHintController>& slot() {
    static std::unique_ptr<SoundHintController> s;
    return s;
}
}  // namespace

SoundHintController& SoundHintController::getInstance() {
    if (!slot()) slot() = std::make_unique<SoundHintController>();
    return *slot();
}

void SoundHintController::resetForTests() { slot().reset(); }

SoundHintController::~SoundHintController() {
    if (auto st = stage_.lock()) {
        MouseTouch::removeEventListener(*st, platform::MouseEvent::MOUSE_DOWN, this, &SoundHintController::onInput);
        MouseTouch::removeEventListener(*st, platform::MouseEvent::MOUSE_MOVE, this, &SoundHintController::onInput);
    }
}

void SoundHintController::init(platform::DisplayObject& stage) {
    // A repeated init first takes the listeners off the earlier stage, so input there no longer
    // counts as activity.
    if (auto old = stage_.lock()) {
        MouseTouch::removeEventListener(*old, platform::MouseEvent::MOUSE_DOWN, this, &SoundHintController::onInput);
        MouseTouch::removeEventListener(*old, platform::MouseEvent::MOUSE_MOVE, this, &SoundHintController::onInput);
    }
    stage_ = stage.self();
    MouseTouch::addEventListener(stage, platform::MouseEvent::MOUSE_DOWN, this, &SoundHintController::onInput);
    MouseTouch::addEventListener(stage, platform::MouseEvent::MOUSE_MOVE, this, &SoundHintController::onInput);
    lastActive_ = platform::nowMs();
}

void SoundHintController::onInput(platform::Event&) { lastActive_ = platform::nowMs(); }

void SoundHintController::reactive() { lastActive_ = platform::nowMs(); }

void SoundHintController::registerPrompt(const std::string& soundId, Callback onStart, Callback onComplete,
                                         const platform::Trackable* owner, int delay) {
    soundId_ = soundId;
    onStart_ = std::move(onStart);
    onComplete_ = std::move(onComplete);
    // An expired owner and no owner both leave thisObj_ expired, so this flag tells them apart:
    // without an owner the callbacks may run, with a dead one they may not.
    hasOwner_ = owner != nullptr;
    thisObj_ = owner ? owner->lifetime() : std::weak_ptr<const void>{};
    times_ = delay;
    lastActive_ = platform::nowMs();
    startClock();
}

void SoundHintController::pause() { stopClock(); }

void SoundHintController::restart() {
    lastActive_ = platform::nowMs();
    startClock();
}

void SoundHintController::clear() {
    // Raised before the sound is stopped, so callbacks of the request being cleared already find
    // themselves stale.
    ++serial_;
    if (!soundId_.empty() && sound::SoundCtrller::getInstance().hasFx(soundId_)) {
        sound::SoundCtrller::getInstance().stopFx(soundId_);
    }
    stopClock();
    onStart_ = nullptr;
    onComplete_ = nullptr;
    thisObj_.reset();
    hasOwner_ = false;
}

void SoundHintController::startClock() {
    if (clockOn_) return;
    clockOn_ = true;
    core::Ticker::getInstance().addListener(&SoundHintController::onTick, this);
}

void SoundHintController::stopClock() {
    if (!clockOn_) return;
    clockOn_ = false;
    core::Ticker::getInstance().removeListener(&SoundHintController::onTick, this);
}

void SoundHintController::onTick(core::TickVo&) {
    if (!clockOn_) return;
    // With a period of 5000 and the last input at 3000, the first tick at or after 8000 plays the
    // prompt. If it ends at 10000, the next is due at 15000, because restart sets lastActive_
    // anew.
    if (platform::nowMs() - lastActive_ < times_) return;
    stopClock();
    playPrompt();
}

bool SoundHintController::ownerAlive() const { return !hasOwner_ || !thisObj_.expired(); }

void SoundHintController::playPrompt() {
    const uint64_t serial = ++serial_;
    const auto life = lifetime();
    // The prompt joins the exclusive queue, so it may start later than requested; onStart_ waits
    // for the real start. The sound controller keeps these lambdas, hence the lifetime check
    // before any member is touched.
    sound::SoundCtrller::getInstance().showFx(
        soundId_, 1,
        [this, life, serial] {
            if (life.expired() || serial != serial_) return;
            if (onComplete_ && ownerAlive()) onComplete_();
            // Compared again because the callback may have changed the serial, and then the clock
            // is not restarted.
            if (serial == serial_) restart();
        },
        false,
        [this, life, serial] {
            if (life.expired() || serial != serial_) return;
            if (onStart_ && ownerAlive()) onStart_();
        });
}

APP_REGISTER_RESET(Services, "controller.SoundHintController", &SoundHintController::resetForTests)

}  // namespace app::controller
