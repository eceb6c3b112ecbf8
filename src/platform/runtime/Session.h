#pragma once
// A running stage: the stage itself, the game clock (installed as platform::clock()), the
// frame loop with the platform's services and the pointer input. The window run, the
// headless run, scripted play and the test harness each hold one. With a manual clock the
// session is driven by advance(ms) and frames(n), which run the frames due on the way, in
// the real frame order.
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerInput.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/GameClock.h"
#include "platform/runtime/StageCamera.h"

namespace platform::runtime {

struct SessionOptions {
    int width = 1920;
    int height = 1080;
    double frameRate = 24;
    bool manualClock = true;  // else the system clock
};

class Session {
public:
    explicit Session(const SessionOptions& options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    FrameLoop& loop() { return *loop_; }
    input::PointerInput& pointers() { return *pointers_; }
    GameClock& gameClock() { return *gameClock_; }
    // The manual clock under the game clock (nullptr on the system clock).
    ManualClock* manualClock() { return manual_.get(); }

    // Manual clock only: moves time on by `ms`, running every frame due on the way (at its
    // due time); time ends exactly `ms` later.
    void advance(double ms);
    // Manual clock only: runs the next `n` due frames, time moving to each one.
    void frames(int n);
    // Moves a pointer to (x, y). With `ms` > 0 (manual clock) it goes in a straight line from
    // where it was over that time: one step at each frame due on the way, before the frame
    // runs, and the last step at the end (the frame due exactly then is left to the next
    // advance, so input at a time comes before that time's frame).
    void movePointer(int id, double x, double y, double ms = 0);
    // Runs the frames due by the manual clock's time `targetMs`, calling `beforeFrame` at each
    // frame's time before it runs (interpolated input), and leaves the clock at `targetMs`.
    // Frames due exactly at `targetMs` run only when `inclusive`.
    template <class F>
    void runUntil(double targetMs, bool inclusive, F&& beforeFrame);

    // The stage as a PNG file, drawn by the compositor as a window would show it.
    Status screenshot(const std::string& path);

private:
    std::shared_ptr<ManualClock> manual_;
    std::shared_ptr<GameClock> gameClock_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<input::PointerInput> pointers_;
    std::unique_ptr<StageCamera> camera_;
};

template <class F>
void Session::runUntil(double targetMs, bool inclusive, F&& beforeFrame) {
    if (!manual_) return;
    constexpr double eps = 1e-6;
    for (;;) {
        const double due = loop_->nextFrameDueMs();
        if (inclusive ? due > targetMs + eps : due >= targetMs - eps) break;
        manual_->set(due);
        beforeFrame(manual_->nowMs());
        loop_->runDueFrame(manual_->nowMs());
    }
    manual_->set(targetMs);
}

}  // namespace platform::runtime
