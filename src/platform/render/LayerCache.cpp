/*
 * Manages a layer's tiles and recycles their textures. Released tiles hand textures to give, which
 * keeps up to four spares for take and destroys the rest. all_ lists spare and lent textures
 * alike, so the pool's destructor frees both.
 */
#include "platform/render/LayerCache.h"

#include <algorithm>

namespace platform::render {

TilePool::~TilePool() {
    for (SDL_Texture* t : all_) SDL_DestroyTexture(t);
}

SDL_Texture* TilePool::take() {
    if (!free_.empty()) {
        SDL_Texture* t = free_.back();
        free_.pop_back();
        return t;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side_, side_);
    if (!t) return nullptr;
    all_.push_back(t);
    return t;
}

void TilePool::give(SDL_Texture* texture) {
    if (!texture) return;
    if (free_.size() < kSpare) {
        free_.push_back(texture);
        return;
    }
    // Leaves all_ too, or the destructor would destroy it a second time.
    std::erase(all_, texture);
    SDL_DestroyTexture(texture);
}

LayerCache::Tile* LayerCache::find(int col, int row) {
    for (Tile& t : tiles_) {
        if (t.col == col && t.row == row) return &t;
    }
    return nullptr;
}

// The reference points into tiles_: adding or releasing tiles later can leave it dangling.
LayerCache::Tile& LayerCache::tileAt(int col, int row) {
    if (Tile* t = find(col, row)) return *t;
    Tile t;
    t.col = col;
    t.row = row;
    tiles_.push_back(t);
    return tiles_.back();
}

void LayerCache::markDirty(const Rect& r) {
    if (r.isEmpty()) return;
    // Rounds outward to include partly touched pixels: x from 10.4 to 20.2 becomes 10 to 21.
    const double l = std::floor(r.x), t = std::floor(r.y);
    const Rect whole{l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
    for (Tile& tile : tiles_) {
        if (!tile.made) continue;
        const Rect part = whole.intersection(tileRect(tile.col, tile.row));
        if (part.isEmpty()) continue;
        // One bounding box per tile, so two distant changes also dirty what lies between.
        tile.dirty = tile.dirty.isEmpty() ? part : tile.dirty.united(part);
    }
}

void LayerCache::releaseOutside(const Rect& keep) {
    // An expired pool has already destroyed the textures, so tiles are then simply dropped.
    auto pool = pool_.lock();
    std::erase_if(tiles_, [&](const Tile& t) {
        if (tileRect(t.col, t.row).intersects(keep)) return false;
        if (pool) pool->give(t.texture);
        return true;
    });
}

void LayerCache::releaseAll() {
    auto pool = pool_.lock();
    for (const Tile& t : tiles_) {
        if (pool) pool->give(t.texture);
    }
    tiles_.clear();
}

}  // namespace platform::render
