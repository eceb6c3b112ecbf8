#pragma once
// The game room built on a headless stage at the origin, unscaled (a scene unit is a window
// pixel; the scene sits at x 0, so only its left 1920 units are in the window unless a test
// moves it): its named objects, characters, drops the way the game scene makes them, presses,
// and the drags and "PlayAnimation" events that reach the root.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/Store.h"
#include "app/venues/VenueKit.h"

namespace gameroom {

using platform::Point;
using platform::Rect;

// A tick record of dt milliseconds.
app::core::TickVo tickOf(uint32_t dt);

class GameRoomTest : public venues::VenueTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T = platform::DisplayObject>
    std::shared_ptr<T> obj(const std::string& name) const {
        return layer->getChild<T>(name);
    }
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> sceneChild(const std::string& name) const {
        return scene->getChild<T>(name);
    }
    // Puts `o` on the root with its origin at stage point `at` and drops it as a release does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point at);
    // Drops `o` with its origin at `p` in `space`'s coordinates.
    void dropIn(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point p);
    std::shared_ptr<app::ui::base::SmallPerson> person(int skin = 1);
    // Scrolls the scene so that scene x `sceneX` is at the window's left edge.
    void scrollTo(double sceneX);
    // A press (and release) of the mouse at the stage point where `target` takes one.
    void pressOn(const std::shared_ptr<platform::DisplayObject>& target, bool release = true);

    // Set before SetUp: fingers send touches.
    bool touchMode = false;
    std::shared_ptr<app::ui::base::Store> scene;
    std::shared_ptr<platform::DisplayObjectContainer> layer;
    // The "drag_start" records that reached the root; their objects are moved onto the root.
    std::vector<app::vo::TouchedPointItemPtr> drags;
    std::vector<std::shared_ptr<platform::DisplayObject>> redrops;
    std::vector<std::string> animations;

private:
    void onDragStart(platform::Event& e);
    void onDragDrop(platform::Event& e);
    void onAnimation(platform::Event& e);
};

}  // namespace gameroom
