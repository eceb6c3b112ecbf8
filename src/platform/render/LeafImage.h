#pragma once
// The cached picture of one object's own content (a shape's graphics, a text field, a
// bitmap), drawn by cairo at the object's on-screen scale and cut into tiles of at most
// kTileSide pixels, each drawn only once it is on screen (or warmed up just ahead of it).
// The picture is drawn again when the content version changes, or when the scale moves to
// another scale step (2^(1/4)): while an object grows or shrinks, its picture is stretched
// within a step. Once its scale held for a few frames, a picture made at another scale is
// made again at the object's own (settleScale), so that a still object is shown 1:1. Moving,
// rotating or fading the object only moves the quads.
//
// Where the picture lands 1:1 on device pixels, its opaque tiles are drawn without blending
// (leaving out the blank pad around the picture), and it is sampled at the nearest texel
// when the compositor asks for that (else filtered, which then reads texel centres only). A
// picture shown at its own scale goes on the nearest whole pixels also while it moves by
// fractions (a character carried by a finger, a background scrolling under the scene), so
// that it is always copied 1:1. Pixel content (bitmaps) shown at scale 1 has no pad at all.
//
// On a GL renderer, a tile with blank or opaque parts, drawn any other way, is drawn block
// by block: blank blocks are left out and opaque ones go without blending, so that a wheel's
// spokes or a character do not cost the pixels of their whole box. A block's kind counts the
// texel around it too, which filtering reads.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextureAtlas.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

class Compositor;

class LeafImage {
public:
    static constexpr int kTileSide = 1024;
    // The side of the blocks a tile's quads are cut into where it has blank or opaque
    // parts (texels).
    static constexpr int kBlockSide = 32;
    static constexpr int kBlocksPerSide = kTileSide / kBlockSide;
    // Frames a scale must hold before a picture stretched to it is made again at it: a clip
    // that only pauses between its tweens keeps its pictures.
    static constexpr uint64_t kSettleFrames = 6;

    // Draws the object's content (whose own bounds are `own`) with `toDevice` at `alpha`.
    void draw(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
              double alpha);
    // Rasterises missing tiles that meet `region` (device pixels) while `budget` (pixels,
    // counted down) lasts; nothing is drawn.
    void warm(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
              const Rect& region, double& budget);
    // Adds to `out` the device boxes the picture covers with opaque pixels when drawn with
    // `toDevice` at `alpha`: one for each tile that is made and opaque, where the picture
    // lands 1:1 on whole pixels. A large picture whose far tiles were never made still
    // covers what its made tiles cover.
    void opaqueBoxes(const DisplayObject& obj, const Matrix& toDevice, double alpha,
                     std::vector<Rect>& out) const;
    void release(TextureAtlas& atlas);
    // Marks the tiles as shown this frame (the texture budget keeps them).
    void touch(TextureAtlas& atlas) const;

    // Brings the picture to the object's scale before the frame is drawn (call once a frame
    // for an object on the window, before plan or draw): a picture of another scale step,
    // content or none is made afresh, and one stretched from a scale the object no longer
    // has is made again at its scale once that held for kSettleFrames frames, while `budget`
    // (picture pixels, counted down) lasts. Returns a number that changes with every new
    // picture, a part of what decides the object's pixels.
    uint64_t settleScale(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
                         double& budget);

    bool valid() const { return valid_; }
    int stepX() const { return stepX_; }
    int stepY() const { return stepY_; }

private:
    enum class Block : uint8_t { Blank, Mixed, Opaque };
    struct Tile {
        SlotHandle slot;
        // The kinds of the tile's blocks, row by row (blockRows 0: every block is mixed).
        // Kept in the tile itself: small blocks of memory that live as long as a picture,
        // made between a scroll's large short-lived ones, would leave malloc's heap in holes.
        std::array<Block, kBlocksPerSide * kBlocksPerSide> blocks{};
        int blockCols = 0, blockRows = 0;
        int blankBlocks = 0;
        // Opaque inside the blank pad at the picture's edges, and the pad is clear: drawn
        // 1:1 without the pad, it can be copied without blending.
        bool opaque = false;
        int padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
    };

public:
    // A missing tile to be made ahead of drawing: painted on any thread while the frame
    // waits (paint), then taken in on the frame's thread (adopt).
    struct Job {
        LeafImage* image = nullptr;
        const DisplayObject* obj = nullptr;
        int col = 0, row = 0;
        // Its pixels, the seam ring included, in cleared memory given by the caller (its
        // painting threads' own would stay with them in malloc's arenas).
        int width = 0, height = 0, stride = 0;
        unsigned char* memory = nullptr;
        // Filled by settle: the pixels as a cairo image, and their kinds.
        cairo_surface_t* pixels = nullptr;
        Tile tile;
        size_t bytes() const { return static_cast<size_t>(stride) * static_cast<size_t>(height); }
    };
    // Adds to `out` a job for each missing tile that meets one of `regions` (device pixels);
    // false when a tile is missing but the object cannot be painted on another thread.
    bool plan(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
              const std::vector<Rect>& regions, std::vector<Job>& out);
    // Paints rows [top, top + rows) of a job's pixels; only reads the object and the image,
    // so that the rows of one job may be painted side by side.
    static void paint(const Job& job, int top, int rows);
    // Makes the painted pixels an image and finds their kinds.
    static void settle(Job& job, bool blocks);
    // Uploads a painted job's tile (its memory is the caller's again).
    static void adopt(Compositor& c, Job& job);

private:
    bool prepare(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice);
    // A new picture for `toDevice` at scale steps stepX, stepY: at the object's own scale
    // where that lies in those steps, else at the steps' scales.
    void reset(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
               int stepX, int stepY);
    // Notes the object's scale as seen in frame `frame`.
    void noteScale(uint64_t frame, double sx, double sy);
    Tile rasterise(Compositor& c, const DisplayObject& obj, int col, int row);
    // Paints rows [top, top + rows) of the w x h pixels (the seam ring included) of tile
    // (col, row) into `out` (cleared; stride bytes a row, from row 0).
    void paintRows(const DisplayObject& obj, int col, int row, unsigned char* out, int stride, int top,
                   int rows) const;
    // The tile's pixels as a new image, or null when out of memory.
    cairo_surface_t* paintTile(const DisplayObject& obj, int col, int row) const;
    // The tile's kinds, from its painted pixels; `blocks`: find its blocks' kinds too.
    Tile analyse(cairo_surface_t* img, int col, int row, bool blocks) const;
    // The tile with its kinds and its upload, from its painted pixels (freed).
    Tile finish(Compositor& c, cairo_surface_t* img, Tile tile);
    // Blocks [c0, c1) x [r0, r1) of a tile, all of one kind.
    struct BlockRect {
        Block kind;
        int c0, r0, c1, r1;
    };
    // The blocks to draw a tile with blocks at `box` (picture pixels) shown through `at`
    // inside `clip` by, or null where it is drawn as one quad.
    static const std::vector<BlockRect>* blocksToDraw(const Tile& tile, const Rect& box,
                                                      const Matrix& at, const Rect& clip);
    // The tile's opaque blocks, then its mixed ones, as rectangles in rows from the top: with
    // `merge`, a row's neighbouring blocks of a kind are one, and so are such runs one under
    // the other with the same ends; without, each block is one.
    static const std::vector<BlockRect>& blockRects(const Tile& tile, bool merge);
    // The picture pixels of blocks `b` of the tile at `box`.
    static Rect blockBox(const BlockRect& b, const Rect& box);
    // Emits a tile's blocks `rects` (from blocksToDraw): `box` is the tile in picture pixels,
    // `at` takes them to the device.
    void drawBlocks(Compositor& c, const std::vector<BlockRect>& rects, const SlotView& view,
                    const Rect& box, const Matrix& at, double alpha, bool nearest) const;
    Matrix pixelToDevice(const Matrix& toDevice) const;
    // Tells the object when every tile is in the atlas.
    void noteUploaded(Compositor& c, const DisplayObject& obj);
    Rect tileBox(int col, int row) const;
    // Tile (col, row) as picture pixels [x0, x1) x [y0, y1); its image has one pixel more on
    // each side, drawn from the neighbouring content, so that tiles meet without seams when
    // filtered.
    struct Extent {
        int x0, y0, x1, y1;
        int width() const { return x1 - x0 + 2; }
        int height() const { return y1 - y0 + 2; }
    };
    Extent extent(int col, int row) const;
    // Calls each(col, row) for the tiles missing from the atlas that meet one of `regions`
    // (device pixels), until it returns false.
    template <typename Each>
    void forMissingTiles(Compositor& c, const Matrix& toDevice, std::span<const Rect> regions, Each&& each);

    bool valid_ = false;
    uint64_t version_ = 0;
    uint64_t generation_ = 0;  // counts the pictures made
    // The object's scale when last seen, and the frame it was first seen at that scale.
    double seenScaleX_ = 0, seenScaleY_ = 0;
    uint64_t scaleSince_ = 0;
    int stepX_ = 0, stepY_ = 0;
    int pad_ = 1;
    // Image pixel = scale * content point + offset.
    double scaleX_ = 1, scaleY_ = 1, offsetX_ = 0, offsetY_ = 0;
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<Tile> tiles_;
};

// Whether `m` maps pixels 1:1 onto whole device pixels (no scale, no turn, whole offsets).
bool landsOnWholePixels(const Matrix& m);
// `m` moved to the nearest whole pixels when it maps pixels 1:1 but for its offset.
Matrix snapped(const Matrix& m);

}  // namespace platform::render
