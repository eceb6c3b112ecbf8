#pragma once
// A stage for tests, with no window and no display: it owns a runtime session (the stage,
// a manual clock under the game clock that is installed as platform::clock(), the frame loop
// with the platform's services and the clip library's timelines, the pointer input), drives
// fingers and the mouse by id and point, advances time running the real frame order, finds
// objects by instance path and takes screenshots (drawn by the compositor).
//
//   testsupport::HeadlessStage hs({.width = 1280, .height = 720, .touch = true});
//   hs.stage().addChild(scene);
//   hs.press(1, 100, 200);
//   hs.move(1, 300, 200, 250);  // over 250 ms, frames running on the way
//   hs.release(1, 300, 200);
//   hs.advance(1000);           // 24 frames at the default rate
//   auto door = hs.find<platform::Sprite>("scene.park.door1");
//
// Global settings it touches (clock, input mode, touch support) are restored when it goes.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Stage.h"
#include "platform/input/InputMode.h"
#include "platform/input/PointerInput.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Session.h"

namespace testsupport {

class HeadlessStage {
public:
    struct Options {
        int width = 1920;
        int height = 1080;
        double frameRate = 24;
        // Touch support reported and touch-point mode on: fingers send touch events.
        bool touch = false;
    };

    static constexpr int kMouse = platform::input::kMouseId;

    HeadlessStage();
    explicit HeadlessStage(const Options& options);
    ~HeadlessStage();
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    platform::Stage& stage() { return session_->stage(); }
    const std::shared_ptr<platform::Stage>& stagePtr() const { return session_->stagePtr(); }
    platform::ManualClock& clock() { return *session_->manualClock(); }
    platform::runtime::FrameLoop& loop() { return session_->loop(); }
    platform::input::PointerInput& input() { return session_->pointers(); }
    platform::runtime::Session& session() { return *session_; }
    double nowMs() const;

    // Pointers: kMouse or a finger number. A move with `ms` > 0 goes in a straight line over
    // that time, one step at each frame due on the way (frames run), and ends at the point.
    void press(int id, double x, double y);
    void move(int id, double x, double y, double ms = 0);
    void release(int id, double x, double y);
    // Press, then release at the same point.
    void tap(int id, double x, double y);
    // Press at (x0, y0), move over `ms` to (x1, y1), release there.
    void drag(int id, double x0, double y0, double x1, double y1, double ms = 0);

    // Device keys (KeyboardEvent::BACK, HOME) on the stage.
    void key(int keyCode);
    void background() { stage().setActive(false); }
    void foreground() { stage().setActive(true); }
    void resize(int width, int height);

    // Time on by `ms`, running every frame due on the way.
    void advance(double ms);
    // The next `n` frames (time moves one frame interval each).
    void frames(int n);

    // The object at an instance path: names joined by '.', looked up with getChildByName
    // from the stage ("scene.drawer.person3"); nullptr when any step is missing.
    platform::DisplayObjectPtr find(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> find(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(find(path));
    }

    // The stage as a PNG file; on failure false (and the reason in `error` when given).
    bool screenshot(const std::string& path, std::string* error = nullptr);

private:
    std::unique_ptr<platform::runtime::Session> session_;
};

}  // namespace testsupport
