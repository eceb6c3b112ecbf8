#include "platform/render/LeafImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/BitmapData.h"
#include "platform/render/Compositor.h"
#include "platform/render/ScaleBucket.h"

namespace platform::render {

namespace {

// The largest picture side in pixels; beyond it the scale step is lowered.
constexpr double kMaxImageSide = 1 << 16;

Point corner(const Matrix& m, double x, double y) { return m.apply(Point{x, y}); }

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// The scale a picture is made at for an object shown at `scale`: its own where that lies in
// `step` (the step was not lowered for the picture's size, nor is the scale beyond the
// steps' range), else the step's; the step's also where the two differ only by rounding (a
// bitmap shown at its own size is copied, not drawn).
double pictureScale(double scale, int step) {
    const double stepped = stepScale(step);
    if (std::abs(scale - stepped) <= 1e-9 * stepped) return stepped;
    return std::abs(4.0 * std::log2(scale) - step) <= 0.5 + 1e-9 ? scale : stepped;
}

// The AND and the OR of the w x h pixels at (x, y) of an ARGB32 image (a loop the compiler
// can run on vectors: scanning every tile made is not free).
struct Bits {
    uint32_t all = ~0u, any = 0;
};
Bits scan(const unsigned char* data, int stride, int x, int y, int w, int h) {
    Bits b;
    for (int row = y; row < y + h; ++row) {
        const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride) + x;
        uint32_t all = ~0u, any = 0;
        for (int i = 0; i < w; ++i) {
            all &= px[i];
            any |= px[i];
        }
        b.all &= all;
        b.any |= any;
    }
    return b;
}

// Whether every pixel of the w x h block at (x, y) of an ARGB32 image has alpha `a` (0 or
// 0xFF).
bool allAlpha(const unsigned char* data, int stride, int x, int y, int w, int h, uint32_t a) {
    if (w <= 0 || h <= 0) return true;
    const Bits b = scan(data, stride, x, y, w, h);
    return a == 0 ? (b.any >> 24) == 0 : (b.all >> 24) == 0xFF;
}

// Writes the kinds of the blocks of a tile of `w` x `h` texels held in an ARGB32 image with
// a one-texel ring around it into `kinds` (row by row); false when every block is mixed.
template <typename Block>
bool blockKinds(const unsigned char* data, int stride, int w, int h, int side, int cols, int rows,
                Block* kinds) {
    bool any = false;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < cols; ++k) {
            // The block's texels and the ring of texels around it (image x = texel + 1).
            const int x0 = k * side, y0 = r * side;
            const int x1 = std::min(w, x0 + side) + 2, y1 = std::min(h, y0 + side) + 2;
            const Bits b = scan(data, stride, x0, y0, x1 - x0, y1 - y0);
            const bool blank = (b.any >> 24) == 0, opaque = (b.all >> 24) == 0xFF;
            kinds[r * cols + k] = blank ? Block::Blank : opaque ? Block::Opaque : Block::Mixed;
            any = any || blank || opaque;
        }
    }
    return any;
}

}  // namespace

Matrix snapped(const Matrix& m) {
    if (std::abs(m.a - 1) > 1e-9 || std::abs(m.d - 1) > 1e-9 || std::abs(m.b) > 1e-9 ||
        std::abs(m.c) > 1e-9) {
        return m;
    }
    return Matrix{1, 0, 0, 1, std::round(m.tx), std::round(m.ty)};
}

bool landsOnWholePixels(const Matrix& m) {
    return std::abs(m.a - 1) < 1e-9 && std::abs(m.d - 1) < 1e-9 && std::abs(m.b) < 1e-9 &&
           std::abs(m.c) < 1e-9 && whole(m.tx) && whole(m.ty);
}

void LeafImage::release(TextureAtlas& atlas) {
    for (Tile& t : tiles_) {
        atlas.release(t.slot);
        t = {};
    }
}

void LeafImage::touch(TextureAtlas& atlas) const {
    for (const Tile& t : tiles_) atlas.touch(t.slot);
}

void LeafImage::reset(Compositor& c, const DisplayObject& obj, const Rect& own,
                      const Matrix& toDevice, int stepX, int stepY) {
    release(c.atlas());
    while (stepX > kMinScaleStep && stepScale(stepX) * own.width > kMaxImageSide) --stepX;
    while (stepY > kMinScaleStep && stepScale(stepY) * own.height > kMaxImageSide) --stepY;
    valid_ = true;
    ++generation_;
    version_ = obj.contentVersion();
    stepX_ = stepX;
    stepY_ = stepY;
    scaleX_ = pictureScale(std::hypot(toDevice.a, toDevice.b), stepX);
    scaleY_ = pictureScale(std::hypot(toDevice.c, toDevice.d), stepY);
    // Blank pixels around the content keep its edges smooth when filtered; pixels shown at
    // their own size need none (their edge is a pixel edge).
    pad_ = obj.contentIsPixels() && scaleX_ == 1 && scaleY_ == 1 ? 0 : 1;
    // When the object is shown unrotated at exactly the raster scale, its pixels are placed
    // on the device grid, so that the picture is as sharp as drawing it directly.
    // Pixels shown at their own size need no such shift: they are copied as they are, and
    // go on whole pixels (or are filtered) where they are drawn.
    double fx = 0, fy = 0;
    if (pad_ > 0 && toDevice.axisAligned() && std::abs(toDevice.a - scaleX_) < 1e-9 &&
        std::abs(toDevice.d - scaleY_) < 1e-9) {
        fx = toDevice.tx - std::floor(toDevice.tx);
        fy = toDevice.ty - std::floor(toDevice.ty);
    }
    offsetX_ = pad_ + fx - std::floor(scaleX_ * own.x + fx);
    offsetY_ = pad_ + fy - std::floor(scaleY_ * own.y + fy);
    width_ = static_cast<int>(std::ceil(scaleX_ * own.right() + offsetX_ - 1e-9)) + pad_;
    height_ = static_cast<int>(std::ceil(scaleY_ * own.bottom() + offsetY_ - 1e-9)) + pad_;
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
    cols_ = (width_ + kTileSide - 1) / kTileSide;
    rows_ = (height_ + kTileSide - 1) / kTileSide;
    tiles_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), Tile{});
}

LeafImage::Extent LeafImage::extent(int col, int row) const {
    const int x0 = col * kTileSide, y0 = row * kTileSide;
    return {x0, y0, std::min(width_, x0 + kTileSide), std::min(height_, y0 + kTileSide)};
}

void LeafImage::paintRows(const DisplayObject& obj, int col, int row, unsigned char* out, int stride,
                          int top, int rows) const {
    const Extent e = extent(col, row);
    const auto [x0, y0, x1, y1] = e;
    const int w = e.width();
    // A bitmap at its own size on whole pixels is copied: drawing it would give the same
    // pixels, dearer.
    const BitmapData* pixels = obj.contentPixels();
    if (pixels && scaleX_ == 1 && scaleY_ == 1 && offsetX_ == 0 && offsetY_ == 0) {
        // Surface pixel (sx, sy) shows bitmap pixel (x0 - 1 + sx, y0 - 1 + sy); the rest is
        // clear.
        const int fromX = std::max(0, x0 - 1), toX = std::min(pixels->width(), x1 + 1);
        const int fromY = std::max(0, y0 - 1 + top), toY = std::min({pixels->height(), y1 + 1, y0 - 1 + top + rows});
        for (int y = fromY; y < toY && fromX < toX; ++y) {
            std::memcpy(out + static_cast<ptrdiff_t>(y - y0 + 1) * stride + static_cast<ptrdiff_t>(fromX - x0 + 1) * 4,
                        pixels->pixels() + static_cast<size_t>(y) * static_cast<size_t>(pixels->stride() / 4) +
                            static_cast<size_t>(fromX),
                        static_cast<size_t>(toX - fromX) * sizeof(uint32_t));
        }
        return;
    }
    // The rows as an image of their own: the content is drawn the same, cut at their edges.
    cairo_surface_t* img = cairo_image_surface_create_for_data(out + static_cast<ptrdiff_t>(top) * stride,
                                                               CAIRO_FORMAT_ARGB32, w, rows, stride);
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(img);
        cairo_matrix_t m;
        cairo_matrix_init(&m, scaleX_, 0, 0, scaleY_, offsetX_ - (x0 - 1), offsetY_ - (y0 - 1) - top);
        cairo_set_matrix(cr, &m);
        obj.drawContent(cr, 1.0);
        cairo_destroy(cr);
        cairo_surface_flush(img);
    }
    cairo_surface_destroy(img);
}

cairo_surface_t* LeafImage::paintTile(const DisplayObject& obj, int col, int row) const {
    const Extent e = extent(col, row);
    const int w = e.width(), h = e.height();
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return nullptr;
    }
    cairo_surface_flush(img);
    paintRows(obj, col, row, cairo_image_surface_get_data(img), cairo_image_surface_get_stride(img), 0, h);
    cairo_surface_mark_dirty(img);
    return img;
}

LeafImage::Tile LeafImage::analyse(cairo_surface_t* img, int col, int row, bool blocks) const {
    const Extent e = extent(col, row);
    const auto [x0, y0, x1, y1] = e;
    const int w = e.width(), h = e.height();
    const auto* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    Tile tile;
    // The pad at the picture's edges that this tile holds (surface pixel = image pixel -
    // x0 + 1, inside the seam ring).
    tile.padLeft = x0 == 0 ? pad_ : 0;
    tile.padTop = y0 == 0 ? pad_ : 0;
    tile.padRight = x1 == width_ ? pad_ : 0;
    tile.padBottom = y1 == height_ ? pad_ : 0;
    const int iw = w - 2 - tile.padLeft - tile.padRight, ih = h - 2 - tile.padTop - tile.padBottom;
    tile.opaque = iw > 0 && ih > 0 &&
                  allAlpha(data, stride, 1 + tile.padLeft, 1 + tile.padTop, iw, ih, 0xFF) &&
                  allAlpha(data, stride, 1, 1, tile.padLeft, h - 2, 0) &&
                  allAlpha(data, stride, w - 1 - tile.padRight, 1, tile.padRight, h - 2, 0) &&
                  allAlpha(data, stride, 1, 1, w - 2, tile.padTop, 0) &&
                  allAlpha(data, stride, 1, h - 1 - tile.padBottom, w - 2, tile.padBottom, 0);
    if (blocks) {
        const int cols = (w - 2 + kBlockSide - 1) / kBlockSide, rows = (h - 2 + kBlockSide - 1) / kBlockSide;
        if (blockKinds(data, stride, w - 2, h - 2, kBlockSide, cols, rows, tile.blocks.data())) {
            tile.blockCols = cols;
            tile.blockRows = rows;
            tile.blankBlocks = static_cast<int>(
                std::count(tile.blocks.begin(), tile.blocks.begin() + cols * rows, Block::Blank));
        }
    }
    return tile;
}

LeafImage::Tile LeafImage::finish(Compositor& c, cairo_surface_t* img, Tile tile) {
    ++c.frameStats().rasterised;
    if (!img) return {};
    tile.slot = c.upload(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img)),
                         cairo_image_surface_get_stride(img), cairo_image_surface_get_width(img),
                         cairo_image_surface_get_height(img), false);
    cairo_surface_destroy(img);
    if (tile.slot.empty()) return {};
    return tile;
}

LeafImage::Tile LeafImage::rasterise(Compositor& c, const DisplayObject& obj, int col, int row) {
    cairo_surface_t* img = paintTile(obj, col, row);
    // SDL's software renderer would round each block's place on its own (and turn each one
    // as a copy of its own), so there a tile is drawn whole.
    const Tile kinds = img ? analyse(img, col, row, !c.software()) : Tile{};
    return finish(c, img, kinds);
}

template <typename Each>
void LeafImage::forMissingTiles(Compositor& c, const Matrix& toDevice, std::span<const Rect> regions,
                                Each&& each) {
    const Matrix toDev = pixelToDevice(toDevice);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            if (c.atlas().find(tiles_[static_cast<size_t>(row * cols_ + col)].slot)) continue;
            const Rect box = toDev.apply(tileBox(col, row));
            if (std::none_of(regions.begin(), regions.end(), [&](const Rect& r) { return box.intersects(r); })) {
                continue;
            }
            if (!each(col, row)) return;
        }
    }
}

bool LeafImage::plan(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
                     const std::vector<Rect>& regions, std::vector<Job>& out) {
    if (!prepare(c, obj, own, toDevice)) return true;
    bool asked = false, ready = true;
    forMissingTiles(c, toDevice, regions, [&](int col, int row) {
        // Asked once a tile is missing: a bitmap may fetch its pixels for it.
        if (!asked) ready = obj.readyToPaint();
        asked = true;
        if (!ready) return false;
        Job job;
        job.image = this;
        job.obj = &obj;
        job.col = col;
        job.row = row;
        const Extent e = extent(col, row);
        job.width = e.width();
        job.height = e.height();
        job.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, job.width);
        out.push_back(std::move(job));
        return true;
    });
    return ready;
}

void LeafImage::paint(const Job& job, int top, int rows) {
    if (job.memory) job.image->paintRows(*job.obj, job.col, job.row, job.memory, job.stride, top, rows);
}

void LeafImage::settle(Job& job, bool blocks) {
    if (!job.memory) return;
    cairo_surface_t* img = cairo_image_surface_create_for_data(job.memory, CAIRO_FORMAT_ARGB32, job.width,
                                                               job.height, job.stride);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return;
    }
    job.pixels = img;
    job.tile = job.image->analyse(img, job.col, job.row, blocks);
}

void LeafImage::adopt(Compositor& c, Job& job) {
    LeafImage& image = *job.image;
    Tile& tile = image.tiles_[static_cast<size_t>(job.row * image.cols_ + job.col)];
    // Not painted (no memory): drawing makes it the usual way.
    if (job.pixels) tile = image.finish(c, job.pixels, job.tile);
    job.pixels = nullptr;
    job.memory = nullptr;
    if (!tile.slot.empty()) image.noteUploaded(c, *job.obj);
}

Matrix LeafImage::pixelToDevice(const Matrix& toDevice) const {
    const Matrix toPicture{scaleX_, 0, 0, scaleY_, offsetX_, offsetY_};
    return toDevice * toPicture.inverted();
}

Rect LeafImage::tileBox(int col, int row) const {
    const Extent e = extent(col, row);
    return {static_cast<double>(e.x0), static_cast<double>(e.y0), static_cast<double>(e.x1 - e.x0),
            static_cast<double>(e.y1 - e.y0)};
}

void LeafImage::noteScale(uint64_t frame, double sx, double sy) {
    if (sx != seenScaleX_ || sy != seenScaleY_) scaleSince_ = frame;
    seenScaleX_ = sx;
    seenScaleY_ = sy;
}

bool LeafImage::prepare(Compositor& c, const DisplayObject& obj, const Rect& own,
                        const Matrix& toDevice) {
    const double sx = std::hypot(toDevice.a, toDevice.b);
    const double sy = std::hypot(toDevice.c, toDevice.d);
    if (sx < 1e-9 || sy < 1e-9) return false;
    noteScale(c.frame(), sx, sy);
    const int stepX = scaleStep(sx), stepY = scaleStep(sy);
    if (!valid_ || version_ != obj.contentVersion() || stepX != stepX_ || stepY != stepY_) {
        reset(c, obj, own, toDevice, stepX, stepY);
    }
    return true;
}

uint64_t LeafImage::settleScale(Compositor& c, const DisplayObject& obj, const Rect& own,
                                const Matrix& toDevice, double& budget) {
    const uint64_t made = generation_;
    if (!prepare(c, obj, own, toDevice) || generation_ != made || c.frame() < scaleSince_ + kSettleFrames ||
        budget <= 0) {
        return generation_;
    }
    // prepare noted the object's scale.
    const double wantX = pictureScale(seenScaleX_, stepX_);
    const double wantY = pictureScale(seenScaleY_, stepY_);
    if (std::abs(wantX - scaleX_) <= 1e-9 * wantX && std::abs(wantY - scaleY_) <= 1e-9 * wantY) {
        return generation_;
    }
    budget -= (wantX * own.width + 2) * (wantY * own.height + 2);
    reset(c, obj, own, toDevice, stepX_, stepY_);
    return generation_;
}

void LeafImage::warm(Compositor& c, const DisplayObject& obj, const Rect& own,
                     const Matrix& toDevice, const Rect& region, double& budget) {
    if (budget <= 0 || !prepare(c, obj, own, toDevice)) return;
    forMissingTiles(c, toDevice, std::span<const Rect>(&region, 1), [&](int col, int row) {
        Tile& tile = tiles_[static_cast<size_t>(row * cols_ + col)];
        tile = rasterise(c, obj, col, row);
        const Rect made = tileBox(col, row);
        budget -= made.width * made.height;
        if (!tile.slot.empty()) noteUploaded(c, obj);
        return budget > 0;
    });
}

void LeafImage::noteUploaded(Compositor& c, const DisplayObject& obj) {
    for (const Tile& t : tiles_) {
        if (!c.atlas().find(t.slot)) return;
    }
    obj.pixelsUploaded();
}

void LeafImage::opaqueBoxes(const DisplayObject& obj, const Matrix& toDevice, double alpha,
                            std::vector<Rect>& out) const {
    if (!valid_ || alpha < 1 || version_ != obj.contentVersion() || tiles_.empty()) return;
    const Matrix toDev = snapped(pixelToDevice(toDevice));
    if (!landsOnWholePixels(toDev)) return;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Tile& t = tiles_[static_cast<size_t>(row * cols_ + col)];
            if (!t.opaque || t.slot.empty()) continue;
            // What draw() copies of the tile: its box without the blank pad.
            const Rect box = tileBox(col, row);
            out.push_back(toDev.apply(Rect{box.x + t.padLeft, box.y + t.padTop,
                                           box.width - t.padLeft - t.padRight,
                                           box.height - t.padTop - t.padBottom}));
        }
    }
}

void LeafImage::draw(Compositor& c, const DisplayObject& obj, const Rect& own,
                     const Matrix& toDevice, double alpha) {
    const Rect& clip = c.clip();
    const Rect reach = toDevice.apply(own);
    if (!Rect{reach.x - 2, reach.y - 2, reach.width + 4, reach.height + 4}.intersects(clip)) return;
    if (!prepare(c, obj, own, toDevice)) return;
    // From picture pixels to the device: shown at its own scale, on whole pixels.
    const Matrix at = snapped(pixelToDevice(toDevice));
    const bool oneToOne = landsOnWholePixels(at);
    const bool nearest = oneToOne && c.nearestOneToOne();
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            Rect box = tileBox(col, row);
            if (cols_ * rows_ > 1 && !at.apply(box).intersects(clip)) continue;
            Tile& tile = tiles_[static_cast<size_t>(row * cols_ + col)];
            auto view = c.atlas().find(tile.slot);
            if (!view) {
                tile = rasterise(c, obj, col, row);
                view = c.atlas().find(tile.slot);
                if (!view) continue;
                noteUploaded(c, obj);
            }
            const bool copy = tile.opaque && oneToOne;
            const auto* blocks = !copy && tile.blockRows > 0 && c.drawsBlocks()
                                     ? blocksToDraw(tile, box, at, c.clip())
                                     : nullptr;
            if (blocks) {
                drawBlocks(c, *blocks, *view, box, at, alpha, nearest);
                continue;
            }
            // A copied tile leaves out its blank pad.
            const double dl = copy ? tile.padLeft : 0, dt = copy ? tile.padTop : 0;
            box = {box.x + dl, box.y + dt, box.width - dl - (copy ? tile.padRight : 0),
                   box.height - dt - (copy ? tile.padBottom : 0)};
            const Point q[4] = {corner(at, box.x, box.y), corner(at, box.right(), box.y),
                                corner(at, box.right(), box.bottom()),
                                corner(at, box.x, box.bottom())};
            const SDL_FRect src{static_cast<float>(view->rect.x + 1 + dl),
                                static_cast<float>(view->rect.y + 1 + dt),
                                static_cast<float>(box.width), static_cast<float>(box.height)};
            c.emit(*view, src, q, BlendMode::Normal, alpha, nearest, copy);
        }
    }
}

const std::vector<LeafImage::BlockRect>* LeafImage::blocksToDraw(const Tile& tile, const Rect& box,
                                                                  const Matrix& at, const Rect& clip) {
    if (!at.axisAligned()) {
        // Turned, each block is a quad of its own (a turning wheel with a quarter of its blocks
        // blank is drawn faster as one quad): the tile goes whole unless most of it is blank.
        if (2 * tile.blankBlocks <= tile.blockCols * tile.blockRows) return nullptr;
        return &blockRects(tile, false);
    }
    // Unturned, the cheaper way inside the clip: a quad costs the GL about as much as a
    // block of blended pixels, and a pixel copied without blending a third of a blended one.
    // (In the park's scroll, a tile mostly of mixed blocks drawn by blocks cost more than
    // its blank and opaque ones saved: by this count it drew 540 quads a frame, not 840.)
    constexpr double kQuadPixels = kBlockSide * kBlockSide;
    auto shown = [&](const Rect& r) {
        const Rect d = at.apply(r).intersection(clip);
        return d.isEmpty() ? -1.0 : d.width * d.height;
    };
    const double whole = kQuadPixels + std::max(0.0, shown(box));
    const std::vector<BlockRect>& rects = blockRects(tile, true);
    double cost = 0;
    for (const BlockRect& b : rects) {
        const double a = shown(blockBox(b, box));
        if (a >= 0) cost += kQuadPixels + (b.kind == Block::Opaque ? a / 3 : a);
        if (cost >= whole) return nullptr;
    }
    return &rects;
}

Rect LeafImage::blockBox(const BlockRect& b, const Rect& box) {
    const double x0 = box.x + b.c0 * kBlockSide, y0 = box.y + b.r0 * kBlockSide;
    const double x1 = std::min(box.right(), box.x + b.c1 * kBlockSide);
    const double y1 = std::min(box.bottom(), box.y + b.r1 * kBlockSide);
    return {x0, y0, x1 - x0, y1 - y0};
}

const std::vector<LeafImage::BlockRect>& LeafImage::blockRects(const Tile& tile, bool merge) {
    thread_local std::vector<BlockRect> out;
    out.clear();
    // The opaque blocks first: the two kinds never overlap, and each is one batch.
    for (const Block kind : {Block::Opaque, Block::Mixed}) {
        // out[open...] reach the row above the one being looked at; those before it end higher.
        size_t open = out.size();
        for (int r = 0; r < tile.blockRows; ++r) {
            const Block* row = tile.blocks.data() + static_cast<ptrdiff_t>(r) * tile.blockCols;
            const size_t above = out.size();
            for (int k = 0; k < tile.blockCols;) {
                if (row[k] != kind) {
                    ++k;
                    continue;
                }
                int end = k + 1;
                while (merge && end < tile.blockCols && row[end] == kind) ++end;
                bool joined = false;
                for (size_t i = open; merge && i < above && !joined; ++i) {
                    BlockRect& o = out[i];
                    if (o.r1 == r && o.c0 == k && o.c1 == end) {
                        o.r1 = r + 1;
                        joined = true;
                    }
                }
                if (!joined) out.push_back({kind, k, r, end, r + 1});
                k = end;
            }
            while (open < out.size() && out[open].r1 <= r) ++open;
        }
    }
    return out;
}

void LeafImage::drawBlocks(Compositor& c, const std::vector<BlockRect>& rects, const SlotView& view,
                           const Rect& box, const Matrix& at, double alpha, bool nearest) const {
    const Rect& clip = c.clip();
    // Unturned, neighbouring blocks of one kind come as one; turned, every block is a quad
    // of its own, so that neighbours share whole edges and meet without cracks.
    for (const BlockRect& b : rects) {
        const Rect p = blockBox(b, box);
        const double x0 = p.x, y0 = p.y, x1 = p.right(), y1 = p.bottom();
        if (!at.apply(p).intersects(clip)) continue;
        const Point q[4] = {corner(at, x0, y0), corner(at, x1, y0), corner(at, x1, y1),
                            corner(at, x0, y1)};
        const SDL_FRect src{static_cast<float>(view.rect.x + 1 + (x0 - box.x)),
                            static_cast<float>(view.rect.y + 1 + (y0 - box.y)),
                            static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
        c.emit(view, src, q, BlendMode::Normal, alpha, nearest, b.kind == Block::Opaque);
    }
}

}  // namespace platform::render
