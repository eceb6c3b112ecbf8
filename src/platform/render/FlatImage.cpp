/*
 * Draws a subtree as a cached picture, either one image or a grid of tiles, so that unchanged
 * content is not painted again each frame. Each draw chooses the form, checks what it holds
 * against a signature or per-tile keys, flattens what is stale to a cairo image, uploads that to
 * the atlas and emits quads. Both forms share drawnAt_ and mode_, so only one may hold pictures at
 * a time. Quads are shifted by the translation since drawnAt_, which is how a scroll avoids
 * repainting. Atlas slots can vanish between draws, so they are looked up again before use.
 */
#include "platform/render/FlatImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TreePainter.h"
#include "platform/render/Compositor.h"
#include "platform/render/Signature.h"

namespace platform::render {

namespace {

// Compared exactly: any change of scale or rotation needs new pixels. The translation is left out
// because the drawing code makes up for it by shifting the quads.
bool sameLinear(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

Rect moved(const Rect& r, double dx, double dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

// The tolerance absorbs the rounding left when a scroll is added to the bounds and taken off
// again. An exact test could lay the grid anew, and lose its tiles, on a fractional scroll.
bool nearlySame(const Rect& a, const Rect& b) {
    constexpr double e = 1e-6;
    return std::abs(a.x - b.x) < e && std::abs(a.y - b.y) < e && std::abs(a.width - b.width) < e &&
           std::abs(a.height - b.height) < e;
}

}  // namespace

void FlatImage::release(TextureAtlas& atlas) {
    releaseWhole(atlas);
    releaseTiles(atlas);
}

// Tiles outside the view are touched as well, so scrolling back can find them still in the atlas.
void FlatImage::touch(TextureAtlas& atlas) const {
    atlas.touch(slot_);
    for (const Tile& t : tiles_) atlas.touch(t.slot);
}

void FlatImage::releaseWhole(TextureAtlas& atlas) {
    atlas.release(slot_);
    slot_ = {};
    valid_ = false;
}

void FlatImage::releaseTiles(TextureAtlas& atlas) {
    for (Tile& t : tiles_) atlas.release(t.slot);
    tiles_.clear();
    tiled_ = false;
    cols_ = rows_ = 0;
}

bool FlatImage::reusable(Compositor& c, const Matrix& toDevice, BlendMode mode,
                         uint64_t signature) const {
    if (!valid_ || signature != signature_ || mode != mode_ || !sameLinear(toDevice, drawnAt_)) {
        return false;
    }
    const double dx = toDevice.tx - drawnAt_.tx, dy = toDevice.ty - drawnAt_.ty;
    const bool moved = dx != 0 || dy != 0;
    // An empty result only says that nothing showed inside the clip of that time. After a move or
    // a change of view something may show, so it holds for the same place and clip only.
    if (empty_) return !moved && c.viewClip() == clipUsed_;
    // A picture the view cut is good only where it was made; a whole one may move while it
    // stays whole.
    if (clipped_) return !moved && c.viewClip() == clipUsed_;
    return true;
}

Rect FlatImage::flattenArea(Compositor& c, const DisplayObject& obj, const Matrix& toDevice) {
    const Rect& view = c.viewClip();
    // Blur margins are the painter's to work out: a blurred group is cut by the view.
    if (!obj.filters().empty()) return view;
    const auto bounds = obj.boundsIn(toDevice);
    if (!bounds) return view;
    const double side = c.atlas().maxTextureSide() - 4;
    // For a view of 1000 x 800 the limit is 4,000,000 pixels: a group of 2000 x 1500 is painted
    // whole, one of 3000 x 2000 only where the view shows it.
    if (bounds->width > side || bounds->height > side ||
        bounds->width * bounds->height > kWholeViews * view.width * view.height) {
        return view;
    }
    // Whole, with a pixel to spare on each side so that the picture does not touch its edge.
    return Rect{std::floor(bounds->x) - 2, std::floor(bounds->y) - 2, std::ceil(bounds->width) + 4,
                std::ceil(bounds->height) + 4};
}

// The signature serves the whole picture only, as tiles work out their own keys. Alpha is applied
// when the quad is emitted and is not part of what is cached, so a fade repaints nothing by
// itself.
void FlatImage::draw(Compositor& c, const DisplayObject& obj, const Matrix& toDevice, double alpha,
                     uint64_t signature) {
    if (const auto& paint = obj.paintBounds()) {
        const Rect bounds = toDevice.apply(*paint);
        if (wantsTiles(c, obj, bounds)) {
            if (valid_) releaseWhole(c.atlas());
            drawTiled(c, obj, toDevice, alpha, bounds);
            return;
        }
    }
    // The whole picture is about to set drawnAt_ and mode_, which the tiles are placed and checked
    // by, so tiles may not outlive the switch.
    if (tiled_) releaseTiles(c.atlas());
    std::optional<SlotView> view;
    if (reusable(c, toDevice, obj.blendMode(), signature)) {
        if (empty_) return;
        // The atlas may no longer hold the slot although the signature still fits; the picture is
        // then painted again below.
        view = c.atlas().find(slot_);
    }
    if (!view) {
        c.atlas().release(slot_);
        slot_ = {};
        ++c.frameStats().flattened;
        int ox = 0, oy = 0;
        const Rect clip = flattenArea(c, obj, toDevice);
        cairo_surface_t* img = flattenToImage(obj, toDevice, clip, ox, oy);
        // Recorded before the null check so that an empty result is remembered too, and the next
        // draw with the same state returns early.
        valid_ = true;
        signature_ = signature;
        mode_ = obj.blendMode();
        drawnAt_ = toDevice;
        clipUsed_ = c.viewClip();
        empty_ = img == nullptr;
        if (!img) return;
        // Cairo must finish its pending drawing before the pixels are read directly.
        cairo_surface_flush(img);
        x_ = ox;
        y_ = oy;
        w_ = cairo_image_surface_get_width(img);
        h_ = cairo_image_surface_get_height(img);
        // An image that reaches the edge of its clip counts as cut, since more may lie beyond. The
        // margin flattenArea adds keeps a whole picture off the edge, which is what lets it be
        // reused after a move.
        clipped_ =
            x_ <= clip.x || y_ <= clip.y || x_ + w_ >= clip.right() || y_ + h_ >= clip.bottom();
        slot_ = c.upload(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img)),
                         cairo_image_surface_get_stride(img), w_, h_, true, mode_);
        cairo_surface_destroy(img);
        view = c.atlas().find(slot_);
        if (!view) {
            valid_ = false;
            return;
        }
    }
    // The slot holds the picture inside a blank ring of one pixel.
    const double x = x_ - 1 + (toDevice.tx - drawnAt_.tx);
    const double y = y_ - 1 + (toDevice.ty - drawnAt_.ty);
    // The quad takes in the ring on both sides: a picture 100 wide at x_ 40 is drawn from 39 to
    // 141.
    const double w = w_ + 2, h = h_ + 2;
    const Point q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const SDL_FRect src{static_cast<float>(view->rect.x), static_cast<float>(view->rect.y),
                        static_cast<float>(view->rect.w), static_cast<float>(view->rect.h)};
    // The image sits at integer positions, so only the move since it was painted matters: from tx
    // 10.3 to 12.3 is a move of 2 and still on whole pixels.
    const bool onWholePixels = std::abs(x - std::round(x)) < 1e-6 && std::abs(y - std::round(y)) < 1e-6;
    c.emit(*view, src, q, obj.blendMode(), alpha, onWholePixels);
}

// --- tiles ----------------------------------------------------------------------------------

bool FlatImage::wantsTiles(Compositor& c, const DisplayObject& obj, const Rect& bounds) {
    if (!obj.filters().empty() || obj.mask() || obj.scrollRect()) return false;
    // layTiles casts these bounds to int, which is undefined for infinities and NaN.
    if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.width) ||
        !std::isfinite(bounds.height)) {
        return false;
    }
    const Rect& view = c.viewClip();
    // Being larger along one axis is enough to go on to tiles.
    if (bounds.width <= view.width && bounds.height <= view.height) return false;
    // Kept as doubles so that huge bounds cannot overflow before the limit is tested. Bounds of
    // 3000 x 1000 give 6 x 2 = 12 tiles.
    const double cols = std::ceil((bounds.width + 4) / kTileSide);
    const double rows = std::ceil((bounds.height + 4) / kTileSide);
    return cols * rows <= kMaxTiles;
}

void FlatImage::layTiles(Compositor& c, const Matrix& toDevice, BlendMode mode, const Rect& bounds) {
    releaseTiles(c.atlas());
    tiled_ = true;
    drawnAt_ = toDevice;
    mode_ = mode;
    gridBounds_ = bounds;
    // A pixel to spare on each side, so that no picture touches the grid's edge.
    gridX_ = static_cast<int>(std::floor(bounds.x)) - 1;
    gridY_ = static_cast<int>(std::floor(bounds.y)) - 1;
    // Measured from the rounded grid origin: bounds from 10.5 to 1030.5 put gridX_ at 9, and
    // 1022.5 / 512 rounds up to 2 columns.
    cols_ = static_cast<int>(std::ceil((bounds.right() + 1 - gridX_) / kTileSide));
    rows_ = static_cast<int>(std::ceil((bounds.bottom() + 1 - gridY_) / kTileSide));
    tiles_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), Tile{});
}

Rect FlatImage::tileBox(int col, int row) const {
    return {static_cast<double>(gridX_ + col * kTileSide), static_cast<double>(gridY_ + row * kTileSide),
            static_cast<double>(kTileSide), static_cast<double>(kTileSide)};
}

std::vector<uint64_t> FlatImage::tileKeys(const DisplayObject& obj) const {
    // The group's own content and its child count meet every tile; each child meets the tiles
    // under its paint bounds (one that paints nothing meets none).
    Signature base;
    base.add(&obj);
    base.add(obj.contentVersion());
    base.add(static_cast<uint64_t>(obj.cacheAsBitmap()));
    std::vector<uint64_t> keys(tiles_.size(), 0);
    const auto* group = dynamic_cast<const DisplayObjectContainer*>(&obj);
    if (group) base.add(static_cast<uint64_t>(group->numChildren()));
    std::fill(keys.begin(), keys.end(), base.h);
    if (!group) return keys;
    uint64_t index = 0;
    for (const auto& child : group->children()) {
        Signature s;
        // The child's place in the list is hashed in, so swapping two overlapping children changes
        // the keys of the tiles they meet.
        s.add(++index);
        hashNode(s, *child, false);
        const auto& paint = child->paintBounds();
        if (!paint) continue;
        // Using drawnAt_ rather than the current transform keeps the keys steady while the group
        // scrolls. The margin matters because makeTile paints a pixel beyond the tile: a child
        // just outside the tile can still show in that border.
        const Rect box = (drawnAt_ * child->localMatrix()).apply(*paint).grown(2);
        // floor, unlike a plain cast, sends a box just left of the grid to column -1. A child
        // wholly outside thus gets an empty range, while one from 500 to 530 past gridX_ meets
        // columns 0 and 1.
        const int c0 = std::max(0, static_cast<int>(std::floor((box.x - gridX_) / kTileSide)));
        const int c1 = std::min(cols_ - 1, static_cast<int>(std::floor((box.right() - gridX_) / kTileSide)));
        const int r0 = std::max(0, static_cast<int>(std::floor((box.y - gridY_) / kTileSide)));
        const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((box.bottom() - gridY_) / kTileSide)));
        for (int row = r0; row <= r1; ++row) {
            for (int col = c0; col <= c1; ++col) {
                auto& k = keys[static_cast<size_t>(row * cols_ + col)];
                k = mixed(k, s.h);
            }
        }
    }
    return keys;
}

// An empty tile has no slot to find, so its key alone decides.
bool FlatImage::fresh(Compositor& c, const Tile& t, uint64_t key) const {
    return t.made && t.key == key && (t.empty || c.atlas().find(t.slot));
}

void FlatImage::makeTile(Compositor& c, const DisplayObject& obj, int index, uint64_t key) {
    Tile& t = tiles_[static_cast<size_t>(index)];
    c.atlas().release(t.slot);
    t = Tile{};
    t.key = key;
    t.made = true;
    ++c.frameStats().flattened;
    // A pixel of the neighbours' content on each side, so that tiles meet without a seam
    // when they are drawn between whole pixels.
    const Rect clip = tileBox(index % cols_, index / cols_).grown(1);
    int ox = 0, oy = 0;
    // Painted with drawnAt_, not the current transform, so that tiles made in different frames
    // line up on one grid.
    cairo_surface_t* img = flattenToImage(obj, drawnAt_, clip, ox, oy);
    if (!img) {
        t.empty = true;
        return;
    }
    cairo_surface_flush(img);
    t.x = ox;
    t.y = oy;
    t.w = cairo_image_surface_get_width(img);
    t.h = cairo_image_surface_get_height(img);
    t.slot = c.upload(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img)),
                      cairo_image_surface_get_stride(img), t.w, t.h, true, mode_);
    cairo_surface_destroy(img);
    if (t.slot.empty()) t.made = false;  // tried again next time
}

void FlatImage::drawTiled(Compositor& c, const DisplayObject& obj, const Matrix& toDevice,
                          double alpha, const Rect& bounds) {
    // The current bounds are moved back to where the grid was laid: with tx gone from 100 to 40,
    // 60 is added before comparing. A group that truly grows or shrinks gets a new grid and loses
    // all its tiles.
    if (!tiled_ || obj.blendMode() != mode_ || !sameLinear(toDevice, drawnAt_) ||
        !nearlySame(moved(bounds, drawnAt_.tx - toDevice.tx, drawnAt_.ty - toDevice.ty), gridBounds_)) {
        layTiles(c, toDevice, obj.blendMode(), bounds);
    }
    const double dx = toDevice.tx - drawnAt_.tx, dy = toDevice.ty - drawnAt_.ty;
    const std::vector<uint64_t> keys = tileKeys(obj);
    // The tiles stay in grid pixels, so the clip is moved the opposite way to meet them.
    const Rect drawn = moved(c.clip(), -dx, -dy);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Rect box = tileBox(col, row);
            if (!box.intersects(drawn)) continue;
            const int i = row * cols_ + col;
            if (!fresh(c, tiles_[static_cast<size_t>(i)], keys[static_cast<size_t>(i)])) {
                makeTile(c, obj, i, keys[static_cast<size_t>(i)]);
            }
            const Tile& t = tiles_[static_cast<size_t>(i)];
            if (t.empty) continue;
            const auto view = c.atlas().find(t.slot);
            if (!view) continue;
            // Cuts off the border shared with the neighbours, which would otherwise be blended
            // twice where tiles meet. For a box starting at 0 and an image starting at -1, the
            // source starts 2 pixels into the slot: one of ring, one of border.
            const Rect part = box.intersection(Rect{static_cast<double>(t.x), static_cast<double>(t.y),
                                                    static_cast<double>(t.w), static_cast<double>(t.h)});
            if (part.isEmpty()) continue;
            // The slot holds the image inside a blank ring of one pixel.
            const SDL_FRect src{static_cast<float>(view->rect.x + 1 + (part.x - t.x)),
                                static_cast<float>(view->rect.y + 1 + (part.y - t.y)),
                                static_cast<float>(part.width), static_cast<float>(part.height)};
            const double x = part.x + dx, y = part.y + dy;
            const Point q[4] = {{x, y}, {x + part.width, y}, {x + part.width, y + part.height},
                                {x, y + part.height}};
            const bool onWholePixels =
                std::abs(x - std::round(x)) < 1e-6 && std::abs(y - std::round(y)) < 1e-6;
            c.emit(*view, src, q, mode_, alpha, onWholePixels);
        }
    }
    // One tile a frame just outside the view is made ahead of need.
    if (aheadFrame_ == c.frame()) return;
    // Set before the search, so further draws in the same frame neither search again nor make a
    // second tile.
    aheadFrame_ = c.frame();
    const Rect view = moved(c.viewClip(), -dx, -dy);
    const Rect around = view.grown(kTileSide);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Rect box = tileBox(col, row);
            // Tested against the whole view, not the part being redrawn: a tile inside the view is
            // left to the loop above.
            if (!box.intersects(around) || box.intersects(view)) continue;
            const int i = row * cols_ + col;
            if (fresh(c, tiles_[static_cast<size_t>(i)], keys[static_cast<size_t>(i)])) continue;
            makeTile(c, obj, i, keys[static_cast<size_t>(i)]);
            return;
        }
    }
}

}  // namespace platform::render
