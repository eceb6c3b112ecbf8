#pragma once
// What the compositor keeps for a cached layer (DisplayObject::cachedLayer): the layer's
// subtree drawn into a grid of target textures (kSide pixels square) fixed to the layer's
// own space. Layer space is the device space with the layer's device translation taken
// out, rounded to whole pixels: while the layer only moves (its linear part stays the one
// the tiles were made at), its content keeps its place in layer space and a frame only
// copies the tiles, 1:1 at whole pixels.
//
// A tile is made when the part of the window being drawn needs it, or a little ahead of it;
// a change inside the layer (the old and new boxes of a node, in layer space) marks the part
// of each tile it meets dirty, drawn again when that part is next needed. Tiles far from the
// window go back to the pool.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform::render {

struct NodeCache;

// Target textures of one renderer for layer tiles, kept for reuse; destroyed with the pool
// (which the compositor owns), so a tile held by a layer that outlives the renderer is
// never touched again.
class TilePool {
public:
    TilePool(SDL_Renderer* renderer, int side) : renderer_(renderer), side_(side) {}
    ~TilePool();
    TilePool(const TilePool&) = delete;
    TilePool& operator=(const TilePool&) = delete;

    // A side x side target texture (nullptr when the renderer refuses one).
    SDL_Texture* take();
    void give(SDL_Texture* texture);
    // Textures handed out now.
    int held() const { return static_cast<int>(all_.size() - free_.size()); }

private:
    // Spare textures kept for the next tiles; more are destroyed.
    static constexpr size_t kSpare = 4;
    SDL_Renderer* renderer_;
    int side_;
    std::vector<SDL_Texture*> all_, free_;
};

// A node drawn in the last frame (for the damage of the next): where it was drawn.
struct DrawnNode {
    std::weak_ptr<NodeCache> cache;
    Rect box;
};

class LayerCache {
public:
    static constexpr int kSide = 512;

    struct Tile {
        int col = 0, row = 0;
        SDL_Texture* texture = nullptr;
        bool made = false;
        Rect dirty;  // layer space, whole pixels; empty: up to date
        // A part known to hold only opaque pixels (copied without blending).
        Rect opaque;
    };

    explicit LayerCache(std::weak_ptr<TilePool> pool) : pool_(std::move(pool)) {}
    ~LayerCache() { releaseAll(); }
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    static Rect tileRect(int col, int row) {
        return {static_cast<double>(col) * kSide, static_cast<double>(row) * kSide,
                static_cast<double>(kSide), static_cast<double>(kSide)};
    }
    // The tile at (col, row), made (without a texture) when missing.
    Tile& tileAt(int col, int row);
    Tile* find(int col, int row);
    // Calls f(col, row) for every grid cell meeting `r` (layer space).
    template <class F>
    static void forCells(const Rect& r, F&& f);
    // Marks what `r` (layer space) meets of the tiles there as to be drawn again.
    void markDirty(const Rect& r);
    // Gives back the tiles that miss `keep`.
    void releaseOutside(const Rect& keep);
    void releaseAll();
    const std::vector<Tile>& tiles() const { return tiles_; }
    std::vector<Tile>& tiles() { return tiles_; }
    const std::weak_ptr<TilePool>& pool() const { return pool_; }

    // --- what the compositor works out each frame --------------------------------------
    // The linear part the tiles are made at (device = layer space + at).
    bool linearSet = false;
    Matrix linear;
    // The layer's place on the device (whole pixels) this frame and the one before.
    Point at, lastAt;
    // The frame the layer was last surveyed, and whether it is drawn as tiles in it.
    uint64_t surveyed = 0;
    bool asTiles = false;
    // Found in this frame's survey: a node whose blend mode does not compose in a tile.
    bool foreignBlend = false;
    // Where the window shows the layer (device, its ancestors' scroll rectangles included),
    // and the box of everything it may draw (layer space, whole pixels).
    Rect clip;
    Rect paint;
    // This frame's survey in layer space: changed boxes, opaque boxes, the nodes drawn.
    std::vector<Rect> damage;
    std::vector<Rect> covers;
    std::vector<DrawnNode> drawn, drawnBefore;

private:
    std::weak_ptr<TilePool> pool_;
    std::vector<Tile> tiles_;
};

template <class F>
void LayerCache::forCells(const Rect& r, F&& f) {
    if (r.isEmpty()) return;
    const auto lo = [](double v) { return static_cast<int>(std::floor(v / kSide)); };
    const auto hi = [](double v) { return static_cast<int>(std::ceil(v / kSide)) - 1; };
    const int c0 = lo(r.x), c1 = hi(r.right()), r0 = lo(r.y), r1 = hi(r.bottom());
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) f(col, row);
    }
}

}  // namespace platform::render
