#pragma once
// The cached picture of a subtree that has to be drawn as one image (a mask, a blend mode,
// filters, cacheAsBitmap): painted by the tree painter in device pixels and kept while the
// subtree's signature and the linear part of its transform stay the same.
//
// A group that fits in the view is painted whole: a pure move reuses the image when it was
// not cut by the view (the window and the scroll rectangles around it, not the part of the
// window being redrawn). A group larger than the view (a night veil as wide as its scene),
// without filters, mask or scroll rectangle, is cut into tiles of kTileSide pixels on a grid
// fixed to the group: each tile is painted once it is seen (or one a frame just ahead of the
// view) and painted again only when something whose bounds meet it changed, so a scroll only
// moves the tiles and a lamp lit in the group repaints the one or two tiles under it. Other
// groups are painted only where the view shows them.
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextureAtlas.h"

namespace platform::render {

class Compositor;

class FlatImage {
public:
    void draw(Compositor& c, const DisplayObject& obj, const Matrix& toDevice, double alpha,
              uint64_t signature);
    void release(TextureAtlas& atlas);
    // Marks the pictures as shown this frame (the texture budget keeps them).
    void touch(TextureAtlas& atlas) const;

    static constexpr double kWholeViews = 5;
    static constexpr int kTileSide = 512;
    // Above this many tiles a group is painted where the view shows it instead.
    static constexpr int kMaxTiles = 4096;

private:
    struct Tile {
        SlotHandle slot;
        uint64_t key = 0;
        bool made = false;
        bool empty = false;
        int x = 0, y = 0, w = 0, h = 0;  // the painted image, in grid pixels
    };

    // The device area to paint: the whole group or only the view.
    static Rect flattenArea(Compositor& c, const DisplayObject& obj, const Matrix& toDevice);
    bool reusable(Compositor& c, const Matrix& toDevice, BlendMode mode, uint64_t signature) const;
    void releaseWhole(TextureAtlas& atlas);
    void releaseTiles(TextureAtlas& atlas);

    // Whether the group is drawn in tiles, with its paint bounds on the device.
    static bool wantsTiles(Compositor& c, const DisplayObject& obj, const Rect& bounds);
    void drawTiled(Compositor& c, const DisplayObject& obj, const Matrix& toDevice, double alpha,
                   const Rect& bounds);
    // A fresh grid over `bounds` for pictures made with `toDevice`.
    void layTiles(Compositor& c, const Matrix& toDevice, BlendMode mode, const Rect& bounds);
    // For each tile, a key of everything whose bounds meet it.
    std::vector<uint64_t> tileKeys(const DisplayObject& obj) const;
    Rect tileBox(int col, int row) const;  // in grid pixels (the device at drawnAt_)
    bool fresh(Compositor& c, const Tile& t, uint64_t key) const;
    void makeTile(Compositor& c, const DisplayObject& obj, int index, uint64_t key);

    bool valid_ = false;
    bool empty_ = false;    // nothing was drawn
    bool clipped_ = false;  // the view cut the image
    uint64_t signature_ = 0;
    BlendMode mode_ = BlendMode::Normal;  // pictures are stored for their blend mode
    Matrix drawnAt_;
    Rect clipUsed_;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    SlotHandle slot_;

    // The tiled picture: drawnAt_ and mode_ hold for it too.
    bool tiled_ = false;
    Rect gridBounds_;
    int gridX_ = 0, gridY_ = 0, cols_ = 0, rows_ = 0;
    std::vector<Tile> tiles_;
    uint64_t aheadFrame_ = 0;
};

}  // namespace platform::render
