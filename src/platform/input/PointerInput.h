#pragma once
// Turns pointer presses, moves and releases into the display tree's mouse and touch events,
// in the Flash manner:
// - the object under the pointer (DisplayObjectContainer::pointerTarget on the stage; the
//   stage itself when nothing takes the point) gets the press, every move and the release;
//   there is no implicit capture, so a release lands where the pointer is;
// - a click (a tap for a finger) goes only to the object that got both the press and the
//   release;
// - pointer events bubble, so stage listeners hear every move and release;
// - over / out and roll over / roll out follow the object under the pointer: a finger is
//   over its object from its press and leaves it after its release; the mouse hovers.
// Pointers are named by id: kMouseId for the mouse, any other int for a finger. In
// touch-point mode (InputMode.h) a finger sends touch events with its id, and the primary
// finger (the first one down while no other is) also sends mouse events; in mouse mode the
// primary finger speaks as the mouse and the other fingers are ignored. The mode is read when
// a finger goes down and kept for that finger's life.
// Coordinates are window pixels, which are stage units (the stage is unscaled).
// Nothing here needs SDL: tests and scripted play call these functions directly.
#include <map>
#include <memory>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/input/InputMode.h"

namespace platform::input {

class PointerInput {
public:
    explicit PointerInput(std::shared_ptr<Stage> stage);
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // A press of a pointer already down counts as a move; a move or release of a finger that
    // is not down is ignored, as is a release of the mouse button when it is not down.
    void pointerDown(int id, double x, double y);
    void pointerMove(int id, double x, double y);
    void pointerUp(int id, double x, double y);
    // The mouse left the window: whatever it hovered gets out / roll out.
    void mouseLeave();

    bool isDown(int id) const;
    // Where the pointer was last seen (the mouse: also while hovering).
    std::optional<Point> position(int id) const;
    // The finger that also speaks mouse events, while it is down.
    std::optional<int> primaryFinger() const;
    int fingersDown() const { return static_cast<int>(fingers_.size()); }

    Stage& stage() { return *stage_; }

private:
    struct Channel {
        bool touch = false;  // touch events, else mouse events
        int id = kMouseId;
        bool primary = false;
        Point pos;
        bool down = false;
        std::weak_ptr<DisplayObject> pressed;
        std::weak_ptr<DisplayObject> hover;
    };
    struct Finger {
        bool touchEvents = false;  // sends touch events of its own
        bool primary = false;      // also sends mouse events
        Point pos;
        Channel channel;
    };
    enum class Action { Down, Move, Up, Click, Out, Over, RollOut, RollOver };

    void press(Channel& ch, double x, double y);
    void move(Channel& ch, double x, double y);
    void release(Channel& ch, double x, double y, bool leaves);
    DisplayObjectPtr targetAt(double x, double y);
    void updateHover(Channel& ch, const DisplayObjectPtr& target);
    void send(const Channel& ch, Action action, const DisplayObjectPtr& target);

    std::shared_ptr<Stage> stage_;
    Channel mouse_;
    Channel emulatedMouse_;
    std::map<int, std::shared_ptr<Finger>> fingers_;
    std::optional<int> primary_;
};

}  // namespace platform::input
