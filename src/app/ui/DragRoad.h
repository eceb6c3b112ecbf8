#pragma once
// The road of every drag, from the press to the drop, for the scene that owns it (the game
// scene; the engine's tests on a floor of their own):
//   - a "drag_start" heard on the host moves the object into the drag layer at the same place
//     on the stage, lifted by ScreenSolution's dragOffsetY, and keeps its record: the place it
//     left (`touchedPoint`) and the grab offset (`curPoint`). Only the first running drag gets
//     "DragStart"; it also starts hearing the stage's moves and releases and the edge scroll.
//     An object that a finger already carries is not taken a second time: the first finger
//     keeps it, and the other finger's press adds no record;
//   - every move of a finger sets the edge-scroll speed (the outer fifths of the window, up to
//     2 units a ms at the very edge), places the first record of that finger, asks the floor's
//     handleEnter and sends "DragMove"; a food eaten meanwhile leaves the finger at once and
//     goes home (`doEatAndReborn`), without "DragStop" or "Handled";
//   - the release of a finger drops each of its records in start order: "DragStop", then a
//     character the drawer takes goes back into it, anything else to the floor's handleDrop
//     (with the after-character hook), then "Handled";
//   - a "drag_drop" (a re-drop by code) sends "DragStop" and hands the record and its
//     lastHandler to the floor, without the drag layer, the records or the drawer;
//   - releaseAll ends every running drag as if its finger had been lifted.
// A drop may start or end other drags (a handler ejecting its occupant, a drawer handing a
// character out): the release walks a snapshot of the records and drops only those still
// running, each once.
#include <functional>
#include <memory>
#include <vector>

#include "app/core/TickVo.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"

namespace app::events {
class DragEvent;
}

namespace app::ui {

class IPersonPanel;
namespace base {
class BaseFloor;
}

class DragRoad : public platform::Trackable {
public:
    // The edge-scroll zone is this share of the window's width on each side; the top speed
    // (units a ms) at the very edge.
    static constexpr double EDGE_SHARE = 0.2;
    static constexpr double EDGE_SPEED = 2;

    struct Hooks {
        // The floor that moves and drops go to (the scene shown); null routes nothing.
        std::function<base::BaseFloor*()> floor;
        // Moves the scene sideways by a delta: the edge scroll. Empty: no edge scroll.
        std::function<void(double)> scroll;
        // After a character was given to the floor rather than to the drawer.
        std::function<void()> afterPersonDrop;
    };

    // Hears "drag_start" and "drag_drop" on `host` (which outlives the road) and carries the
    // objects in `dragLayer`, whose x runs from 0 to the window's width.
    DragRoad(platform::DisplayObjectContainer& host, std::shared_ptr<platform::Sprite> dragLayer, Hooks hooks);
    ~DragRoad() override;
    DragRoad(const DragRoad&) = delete;
    DragRoad& operator=(const DragRoad&) = delete;

    // The drawer that takes characters back, or null.
    void setDrawer(IPersonPanel* drawer) { drawer_ = drawer; }
    // The window's width in drag-layer units.
    void setScreenWidth(double w) { screenWidth_ = w; }

    // The running drags, one per object, in the order they started.
    const std::vector<vo::TouchedPointItemPtr>& drags() const { return drags_; }
    // The edge-scroll speed the last move set (kept until the next first drag).
    double autoSpeed() const { return autoSpeed_; }
    const std::shared_ptr<platform::Sprite>& dragLayer() const { return dragLayer_; }
    // Whether a running drag carries `obj`.
    bool isCarried(const platform::DisplayObject& obj) const;

    // Drops every running record of finger `id`, in start order.
    void liftFinger(int id);
    // Ends every running drag as if its finger had been lifted.
    void releaseAll();

private:
    // A finger's last point in the drag layer.
    struct FingerPoint {
        int id = 0;
        platform::Point pt;
    };
    // The edge-scroll speed for a finger at drag-layer x.
    double edgeSpeedAt(double x) const;
    // Notes a finger's latest point (the latest finger last).
    void notePoint(int id, const platform::Point& pt);
    void onDragStart(events::DragEvent& e);
    void onDragDrop(events::DragEvent& e);
    void onDragMove(platform::Event& e);
    void onDragStop(platform::Event& e);
    void checkDrag(core::TickVo& tick);
    void dropRecord(const vo::TouchedPointItemPtr& item);
    void stopIfNone();
    base::BaseFloor* floor() const;

    platform::DisplayObjectContainer& host_;
    std::shared_ptr<platform::Sprite> dragLayer_;
    Hooks hooks_;
    IPersonPanel* drawer_ = nullptr;
    double screenWidth_ = 1920;
    std::vector<vo::TouchedPointItemPtr> drags_;
    double autoSpeed_ = 0;
    std::vector<FingerPoint> lastPoints_;
    std::weak_ptr<platform::DisplayObject> stage_;  // the stage heard while drags run
};

}  // namespace app::ui
