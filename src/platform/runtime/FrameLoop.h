#pragma once
// One frame of the program, in this order (docs/architecture.md, "Frame order"):
//   1. input events (the input hook: the window's event pump; headless runs feed input
//      between frames instead);
//   2. the main queue (platform::mainqueue::drain), then the frame services by order;
//   3. enterFrame to every object that listens for it (DisplayObject::broadcastFrameEvent);
//   4. the timelines advance and their frame scripts run (the timeline hook);
//   5. exitFrame;
//   6. render (the render hook), only when something the window shows changed since the last
//      one (the display tree's render generation) or the window asked for a whole frame.
//      This is the one place that decides whether a frame is drawn.
// While paused, game time stands still (the game clock) and steps 2 to 5 do not run; input
// and rendering go on. Frames are paced on the real clock at the stage's frame rate: a frame
// is due every 1000 / frameRate ms from an origin, and a loop that falls far behind starts
// a new origin instead of running the missed frames in a burst.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/runtime/FrameServices.h"
#include "platform/runtime/GameClock.h"

namespace platform::runtime {

class FrameLoop {
public:
    using Hook = std::function<void()>;

    // The first frame is due one interval after construction (on the clock's real time).
    FrameLoop(std::shared_ptr<Stage> stage, std::shared_ptr<GameClock> clock);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    FrameServices& services() { return services_; }
    void setInputHook(Hook hook) { inputHook_ = std::move(hook); }
    void setTimelineHook(Hook hook) { timelineHook_ = std::move(hook); }
    void setRenderHook(Hook hook) { renderHook_ = std::move(hook); }
    // The next frame renders, whole, even if nothing changed (the window was exposed or
    // resized, the renderer lost its pictures).
    void invalidate() { invalidated_ = true; }
    // During the render hook: whether this frame was asked for whole by invalidate().
    bool drawWhole() const { return drawWhole_; }

    // Runs one frame now, without touching the pacing.
    void runFrame();
    // Runs the frame that is due and moves the pacing on; `baseNowMs` is the real time.
    void runDueFrame(double baseNowMs);
    // When the next frame is due, on the real clock.
    double nextFrameDueMs() const;
    double frameIntervalMs() const;

    void setPaused(bool paused);
    bool paused() const { return clock_->paused(); }

    uint64_t frameCount() const { return frames_; }
    // Frames whose steps 2 to 5 ran (not paused).
    uint64_t gameFrameCount() const { return gameFrames_; }
    Stage& stage() { return *stage_; }
    GameClock& clock() { return *clock_; }

private:
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<GameClock> clock_;
    FrameServices services_;
    Hook inputHook_, timelineHook_, renderHook_;
    bool invalidated_ = true;
    bool drawWhole_ = false;
    uint64_t renderedGeneration_ = 0;
    uint64_t frames_ = 0;
    uint64_t gameFrames_ = 0;
    double lastTickMs_ = 0;
    // Pacing: frame k is due at origin + k * 1000 / rate.
    double origin_ = 0;
    double rate_ = 24;
    uint64_t k_ = 1;
};

}  // namespace platform::runtime
