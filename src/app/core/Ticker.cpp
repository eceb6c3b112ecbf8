/*
 * Turns the root's frame events into timed broadcasts from one lazily created instance. Init has
 * to run first, since it sets the starting stamp and subscribes to the root.
 */
#include "app/core/Ticker.h"

#include <cmath>

#include "app/core/Resets.h"
#include "platform/core/Clock.h"
#include "platform/display/DisplayObject.h"

namespace app::core {

namespace {
std::unique_ptr<Ticker>& slot() {
    static std::unique_ptr<Ticker> t;
    return t;
}
}  // namespace

Ticker& Ticker::getInstance() {
    if (!slot()) slot() = std::make_unique<Ticker>();
    return *slot();
}

void Ticker::resetForTests() { slot().reset(); }

uint32_t Ticker::clockMs() {
    // Unsigned 32-bit milliseconds: differences wrap correctly.
    return static_cast<uint32_t>(static_cast<uint64_t>(std::floor(platform::nowMs())));
}

void Ticker::init(const std::shared_ptr<platform::DisplayObject>& root, uint32_t rate) {
    previous_ = clockMs();
    rate_ = rate;
    // Without this, a second init with another root would leave the old one ticking too.
    if (auto old = root_.lock()) {
        old->removeEventListener(platform::events::ENTER_FRAME, this, &Ticker::onFrame);
    }
    root_ = root;
    root->addEventListener(platform::events::ENTER_FRAME, this, &Ticker::onFrame);
}

void Ticker::onFrame(platform::Event&) {
    const uint32_t now = clockMs();
    const uint32_t dt = now - previous_;
    // Stored before the pause check, so the first frame after a pause counts only its own
    // milliseconds.
    previous_ = now;
    if (paused_) return;
    TickVo vo;
    vo.dt = dt;
    // At 24 frames a second, 50 ms gives 0.05 * 24 = 1.2.
    vo.factor = dt / 1000.0 * rate_;
    listener_.broadcast(LIST, &vo);
}

APP_REGISTER_RESET(Core, "core.Ticker", &Ticker::resetForTests)

}  // namespace app::core
