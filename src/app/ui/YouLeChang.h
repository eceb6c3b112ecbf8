#pragma once
// The outdoor park: one long editor-drawn floor that the game scene scrolls over 20749 units.
// Its object layer "containerView" holds the park's attractions (the only objects asked to
// take a drop); objects laid on the ground go into a "WaiJingContainer" placed in the object
// layer directly below its topmost child, so they are never asked to take a drop.
//
// Its day and night pictures ("dayView", "nightView", covering x 0 to 20769) are cut into
// tiles once, when the floor first reaches the stage: a step of 1.2 window widths, each tile
// drawn 20 units wider than its step so that it overlaps the next one. Only the tiles near
// the window are attached to the background layer (update, on every sideways move); a tile's
// pictures are drawn when it is first attached and released when it is detached, so the
// memory holds a few tiles at any scroll, not the whole park. A tile's night picture is drawn
// only once night falls while it is attached (or when it is attached at night), so the day
// costs one picture per tile. The pictures themselves leave the floor once the tiles are cut
// and are kept only to draw tiles from.
//
// Drawing a tile's picture takes longer than a frame, so the next tile in the direction of
// the scroll (within a window width of the window) is drawn ahead on a worker thread and
// taken when it is attached; only one picture is drawn at a time, and the frame thread
// waits for it before it draws from the same art itself. A tile's pixels are let go once
// the renderer holds them in its textures, and drawn again from the art when needed.
#include <memory>
#include <string>
#include <vector>

#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/DayNight.h"
#include "platform/display/Sprite.h"

namespace app::ui {

class YouLeChang : public base::BaseFloor {
public:
    // The width the game scene scrolls over.
    static constexpr double PARK_WIDTH = 20749;
    // The scroll rectangle: nothing outside it is shown or touched; its right edge is the
    // right bound for objects laid on the ground.
    static constexpr double SCROLL_WIDTH = 20799;
    static constexpr double SCROLL_HEIGHT = 1090;
    // A tile is drawn this much wider than its step; the attach test keeps this margin on
    // the right too.
    static constexpr double TILE_OVERLAP = 20;
    static constexpr double TILE_HEIGHT = 1080;

    // One background tile: its left edge in floor units, its drawn width (step + 20), and its
    // view while it is attached (null before its first attach and after a detach).
    struct Tile {
        double x = 0;
        double width = 0;
        std::shared_ptr<base::DayNight> view;
    };

    std::string className() const override { return "ui.YouLeChang"; }

    // Attaches the tiles that overlap the window (x > left edge - width and x < right edge +
    // 20, in floor units) and detaches the others.
    void update() override;

    const std::vector<Tile>& tiles() const { return bgs; }
    const std::shared_ptr<platform::Sprite>& backgroundLayer() const { return bgLayer; }
    // The indexes of the tiles attached now, from the left.
    std::vector<int> attachedTiles() const;

    // The tiles of a park `units` wide for a window `windowWidth` floor units wide: step
    // round(1.2 x windowWidth), each tile covering min(step, units left), drawn 20 wider.
    static std::vector<Tile> cut(double windowWidth, double units = PARK_WIDTH);

protected:
    void onConstructed() override;
    void initData() override;
    void initUI() override;

    std::shared_ptr<platform::Sprite> bgLayer;
    std::vector<Tile> bgs;

private:
    class TileWorker;
    void attach(Tile& tile);
    static void detach(Tile& tile);
    std::shared_ptr<base::DayNight> makeTile(const Tile& tile) const;
    platform::DisplayObjectPtr tilePicture(const Tile& tile, const std::shared_ptr<platform::DisplayObject>& source) const;
    // Starts the picture of the next tile the scroll is heading for.
    void prefetch(double left, double right);
    // "DAYNIGHT": attached tiles get their night pictures when night falls.
    void onDayNight(core::BroadcastVo& vo);

    std::shared_ptr<platform::DisplayObject> dayPicture_;
    std::shared_ptr<platform::DisplayObject> nightPicture_;
    std::shared_ptr<TileWorker> worker_;
    double lastLeft_ = 0;
    int heading_ = 1;  // +1: towards the right end
};

}  // namespace app::ui
