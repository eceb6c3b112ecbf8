/*
 * Builds the clocks, stage, frame loop and pointer input in order of dependence, and drives them
 * by hand on the manual clock. advance() and timed pointer moves share runUntil(), which steps
 * time from one due frame to the next. The platform clock and the tweens are shared beyond the
 * session, so a second session made meanwhile would take them over.
 */
#include "platform/runtime/Session.h"

#include "platform/core/Log.h"
#include "platform/render/PangoText.h"
#include "platform/runtime/PlatformServices.h"
#include "platform/tween/TweenManager.h"

namespace platform::runtime {

Session::Session(const SessionOptions& options) {
    std::shared_ptr<Clock> base;
    if (options.manualClock) {
        // manual_ stays null on the system clock, which is how the stepping methods know they
        // cannot run.
        manual_ = std::make_shared<ManualClock>();
        base = manual_;
    } else {
        base = std::make_shared<SystemClock>();
    }
    // Text measures the same from the start as it draws (pango), in every kind of run.
    installTextBackend();
    gameClock_ = std::make_shared<GameClock>(base);
    setClock(gameClock_);
    // Tweens and delayed calls count from this session's clock.
    tweens().reset();
    stage_ = make<Stage>();
    stage_->setSize(options.width, options.height);
    stage_->setFrameRate(options.frameRate);
    loop_ = std::make_unique<FrameLoop>(stage_, gameClock_);
    pointers_ = std::make_unique<input::PointerInput>(stage_);
    installPlatformServices(*loop_);
}

Session::~Session() {
    // What uses the stage goes before the stage, and the clock is given up last, so teardown code
    // that reads it still finds this session's.
    camera_.reset();
    pointers_.reset();
    loop_.reset();
    stage_->removeChildren();
    stage_.reset();
    tweens().reset();
    setClock(nullptr);
}

Status Session::screenshot(const std::string& path) {
    if (!camera_) camera_ = std::make_unique<StageCamera>();
    return camera_->screenshot(*stage_, path);
}

void Session::advance(double ms) {
    if (!manual_) {
        log::warnOnce("session-advance", "Session::advance needs the manual clock");
        return;
    }
    // Zero or negative time adds nothing, yet a frame due right now still runs.
    runUntil(manual_->nowMs() + (ms > 0 ? ms : 0), true, [](double) {});
}

void Session::frames(int n) {
    if (!manual_) {
        log::warnOnce("session-frames", "Session::frames needs the manual clock");
        return;
    }
    for (int i = 0; i < n; ++i) {
        manual_->set(loop_->nextFrameDueMs());
        loop_->runDueFrame(manual_->nowMs());
    }
}

void Session::movePointer(int id, double x, double y, double ms) {
    const auto from = pointers_->position(id);
    if (ms <= 0 || !manual_ || !from) {
        pointers_->pointerMove(id, x, y);
        return;
    }
    const double t0 = manual_->nowMs();
    const Point start = *from;
    runUntil(t0 + ms, false, [&](double now) {
        // With t0 = 1000, ms = 100 and a frame at 1025, f is 0.25, so a move from x 200 to 400
        // sends 250.
        const double f = (now - t0) / ms;
        pointers_->pointerMove(id, start.x + (x - start.x) * f, start.y + (y - start.y) * f);
    });
    pointers_->pointerMove(id, x, y);
}

}  // namespace platform::runtime
