#pragma once
// The game room built on a headless stage at the origin, unscaled (a scene unit is a window
// pixel; the scene sits at x 0, so only its left 1920 units are in the window unless a test
// moves it), with the venue kit's drops, characters, presses and drags (a dragged object
// goes onto the root), and the "PlayAnimation" events that reach the root.
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/venues/StoreKit.h"

namespace gameroom {

using platform::Point;
using platform::Rect;

// A tick record of dt milliseconds.
app::core::TickVo tickOf(uint32_t dt);

class GameRoomTest : public venues::StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void listen() override;

    template <class T = platform::DisplayObject>
    std::shared_ptr<T> sceneChild(const std::string& name) const {
        return scene->getChild<T>(name);
    }
    // Drops `o` with its origin at `p` in `space`'s coordinates.
    void dropIn(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point p);
    // Scrolls the scene so that scene x `sceneX` is at the window's left edge.
    void scrollTo(double sceneX);

    // Set before SetUp: fingers send touches.
    bool touchMode = false;
    std::vector<std::string> animations;

private:
    void onAnimation(platform::Event& e);
};

}  // namespace gameroom
