/*
 * Runs the program's frames and works out when each one is due. runFrame() does the work of a
 * frame and leaves pacing alone; runDueFrame() calls it and then moves origin_ and k_, from which
 * nextFrameDueMs() is computed. Services are timed by game time and pacing by the real clock, so a
 * pause stops the first and not the second.
 */
#include "platform/runtime/FrameLoop.h"

#include "platform/core/MainQueue.h"

namespace platform::runtime {

namespace {
// How far behind the loop may fall before it stops trying to catch up.
constexpr int kMaxLagFrames = 4;
}  // namespace

FrameLoop::FrameLoop(std::shared_ptr<Stage> stage, std::shared_ptr<GameClock> clock)
    : stage_(std::move(stage)), clock_(std::move(clock)) {
    origin_ = clock_->baseNowMs();
    rate_ = stage_->frameRate();
    lastTickMs_ = clock_->nowMs();
}

void FrameLoop::runFrame() {
    ++frames_;
    if (inputHook_) inputHook_();
    if (!clock_->paused()) {
        ++gameFrames_;
        mainqueue::drain();
        const double now = clock_->nowMs();
        services_.run(FrameTick{now, now - lastTickMs_, gameFrames_});
        lastTickMs_ = now;
        DisplayObject::broadcastFrameEvent(events::ENTER_FRAME);
        if (timelineHook_) timelineHook_();
        DisplayObject::broadcastFrameEvent(events::EXIT_FRAME);
    }
    const uint64_t generation = DisplayObject::renderGeneration();
    const bool due = invalidated_ || generation != renderedGeneration_;
    // From here on, a change checks again whether the window shows it.
    DisplayObject::acknowledgeRenderGeneration();
    if (due) {
        drawWhole_ = invalidated_;
        // Cleared before the hook runs, so an invalidate() made while drawing still counts for the
        // next frame.
        invalidated_ = false;
        renderedGeneration_ = generation;
        if (renderHook_) renderHook_();
        drawWhole_ = false;
    }
}

double FrameLoop::frameIntervalMs() const { return 1000.0 / stage_->frameRate(); }

double FrameLoop::nextFrameDueMs() const {
    // Multiplied out from the origin, so rounding does not add up: at 24 frames a second, k_ = 3
    // is due 125 ms after it.
    return origin_ + (static_cast<double>(k_) * 1000.0) / rate_;
}

void FrameLoop::runDueFrame(double baseNowMs) {
    const double due = nextFrameDueMs();
    runFrame();
    if (stage_->frameRate() != rate_) {
        // A new rate counts from this frame on.
        origin_ = due;
        rate_ = stage_->frameRate();
        k_ = 1;
    } else if (baseNowMs - due > kMaxLagFrames * frameIntervalMs()) {
        // At 24 frames a second this is reached when more than about 167 ms late.
        origin_ = baseNowMs;
        k_ = 1;
    } else {
        ++k_;
    }
}

void FrameLoop::setPaused(bool paused) { clock_->setPaused(paused); }

}  // namespace platform::runtime
