#include "platform/render/LeafImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Compositor.h"
#include "platform/render/ScaleBucket.h"

namespace platform::render {

namespace {

// The largest picture side in pixels; beyond it the scale step is lowered.
constexpr double kMaxImageSide = 1 << 16;
// Blank pixels around the content, so that edges are smooth when filtered.
constexpr int kPad = 1;

Point corner(const Matrix& m, double x, double y) { return m.apply(Point{x, y}); }

}  // namespace

void LeafImage::release(TextureAtlas& atlas) {
    for (SlotHandle& h : tiles_) {
        atlas.release(h);
        h = {};
    }
}

void LeafImage::reset(Compositor& c, const DisplayObject& obj, const Rect& own,
                      const Matrix& toDevice, int stepX, int stepY) {
    release(c.atlas());
    while (stepX > kMinScaleStep && stepScale(stepX) * own.width > kMaxImageSide) --stepX;
    while (stepY > kMinScaleStep && stepScale(stepY) * own.height > kMaxImageSide) --stepY;
    valid_ = true;
    version_ = obj.contentVersion();
    stepX_ = stepX;
    stepY_ = stepY;
    scaleX_ = stepScale(stepX);
    scaleY_ = stepScale(stepY);
    // When the object is shown unrotated at exactly the raster scale, its pixels are placed
    // on the device grid, so that the picture is as sharp as drawing it directly.
    double fx = 0, fy = 0;
    if (std::abs(toDevice.b) < 1e-9 && std::abs(toDevice.c) < 1e-9 &&
        std::abs(toDevice.a - scaleX_) < 1e-9 && std::abs(toDevice.d - scaleY_) < 1e-9) {
        fx = toDevice.tx - std::floor(toDevice.tx);
        fy = toDevice.ty - std::floor(toDevice.ty);
    }
    offsetX_ = kPad + fx - std::floor(scaleX_ * own.x + fx);
    offsetY_ = kPad + fy - std::floor(scaleY_ * own.y + fy);
    width_ = static_cast<int>(std::ceil(scaleX_ * own.right() + offsetX_)) + kPad;
    height_ = static_cast<int>(std::ceil(scaleY_ * own.bottom() + offsetY_)) + kPad;
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
    cols_ = (width_ + kTileSide - 1) / kTileSide;
    rows_ = (height_ + kTileSide - 1) / kTileSide;
    tiles_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), SlotHandle{});
}

SlotHandle LeafImage::rasterise(Compositor& c, const DisplayObject& obj, int col, int row) {
    const int x0 = col * kTileSide, y0 = row * kTileSide;
    const int x1 = std::min(width_, x0 + kTileSide), y1 = std::min(height_, y0 + kTileSide);
    // One pixel more on each side, drawn from the neighbouring content, so that tiles meet
    // without seams when filtered.
    const int w = x1 - x0 + 2, h = y1 - y0 + 2;
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return {};
    }
    cairo_t* cr = cairo_create(img);
    cairo_matrix_t m;
    cairo_matrix_init(&m, scaleX_, 0, 0, scaleY_, offsetX_ - (x0 - 1), offsetY_ - (y0 - 1));
    cairo_set_matrix(cr, &m);
    obj.drawContent(cr, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    ++c.frameStats().rasterised;
    const SlotHandle slot =
        c.upload(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img)),
                 cairo_image_surface_get_stride(img), w, h, false);
    cairo_surface_destroy(img);
    return slot;
}

void LeafImage::draw(Compositor& c, const DisplayObject& obj, const Rect& own,
                     const Matrix& toDevice, double alpha) {
    const double sx = std::hypot(toDevice.a, toDevice.b);
    const double sy = std::hypot(toDevice.c, toDevice.d);
    if (sx < 1e-9 || sy < 1e-9) return;
    const Rect& clip = c.clip();
    const Rect reach = toDevice.apply(own);
    if (!Rect{reach.x - 2, reach.y - 2, reach.width + 4, reach.height + 4}.intersects(clip)) {
        ++c.frameStats().culled;
        return;
    }
    const int stepX = scaleStep(sx), stepY = scaleStep(sy);
    if (!valid_ || version_ != obj.contentVersion() || stepX != stepX_ || stepY != stepY_) {
        reset(c, obj, own, toDevice, stepX, stepY);
    }
    // From picture pixels to the device.
    const Matrix toPicture{scaleX_, 0, 0, scaleY_, offsetX_, offsetY_};
    const Matrix pixelToDevice = toDevice * toPicture.inverted();
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const double x0 = col * kTileSide, y0 = row * kTileSide;
            const double x1 = std::min(width_, (col + 1) * kTileSide);
            const double y1 = std::min(height_, (row + 1) * kTileSide);
            const Point q[4] = {corner(pixelToDevice, x0, y0), corner(pixelToDevice, x1, y0),
                                corner(pixelToDevice, x1, y1), corner(pixelToDevice, x0, y1)};
            if (cols_ * rows_ > 1) {
                const Rect box = pixelToDevice.apply(Rect{x0, y0, x1 - x0, y1 - y0});
                if (!box.intersects(clip)) continue;
            }
            SlotHandle& tile = tiles_[static_cast<size_t>(row * cols_ + col)];
            auto view = c.atlas().find(tile);
            if (!view) {
                tile = rasterise(c, obj, col, row);
                view = c.atlas().find(tile);
                if (!view) continue;
            }
            const SDL_FRect src{static_cast<float>(view->rect.x + 1),
                                static_cast<float>(view->rect.y + 1), static_cast<float>(x1 - x0),
                                static_cast<float>(y1 - y0)};
            c.emit(*view, src, q, BlendMode::Normal, alpha);
        }
    }
}

}  // namespace platform::render
