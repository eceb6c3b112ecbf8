#include "platform/render/FlatImage.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/TreePainter.h"
#include "platform/render/Compositor.h"

namespace platform::render {

namespace {

bool sameLinear(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

}  // namespace

void FlatImage::release(TextureAtlas& atlas) {
    atlas.release(slot_);
    slot_ = {};
    valid_ = false;
}

bool FlatImage::reusable(Compositor& c, const Matrix& toDevice, BlendMode mode,
                         uint64_t signature) const {
    if (!valid_ || signature != signature_ || mode != mode_ || !sameLinear(toDevice, drawnAt_)) {
        return false;
    }
    const double dx = toDevice.tx - drawnAt_.tx, dy = toDevice.ty - drawnAt_.ty;
    const bool moved = dx != 0 || dy != 0;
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
    if (bounds->width > side || bounds->height > side ||
        bounds->width * bounds->height > kWholeViews * view.width * view.height) {
        return view;
    }
    // Whole, with a pixel to spare on each side so that the picture does not touch its edge.
    return Rect{std::floor(bounds->x) - 2, std::floor(bounds->y) - 2, std::ceil(bounds->width) + 4,
                std::ceil(bounds->height) + 4};
}

void FlatImage::draw(Compositor& c, const DisplayObject& obj, const Matrix& toDevice, double alpha,
                     uint64_t signature) {
    std::optional<SlotView> view;
    if (reusable(c, toDevice, obj.blendMode(), signature)) {
        if (empty_) return;
        view = c.atlas().find(slot_);
    }
    if (!view) {
        c.atlas().release(slot_);
        slot_ = {};
        ++c.frameStats().flattened;
        int ox = 0, oy = 0;
        const Rect clip = flattenArea(c, obj, toDevice);
        cairo_surface_t* img = flattenToImage(obj, toDevice, clip, ox, oy);
        valid_ = true;
        signature_ = signature;
        mode_ = obj.blendMode();
        drawnAt_ = toDevice;
        clipUsed_ = c.viewClip();
        empty_ = img == nullptr;
        if (!img) return;
        cairo_surface_flush(img);
        x_ = ox;
        y_ = oy;
        w_ = cairo_image_surface_get_width(img);
        h_ = cairo_image_surface_get_height(img);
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
    const double w = w_ + 2, h = h_ + 2;
    const Point q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const SDL_FRect src{static_cast<float>(view->rect.x), static_cast<float>(view->rect.y),
                        static_cast<float>(view->rect.w), static_cast<float>(view->rect.h)};
    const bool onWholePixels = std::abs(x - std::round(x)) < 1e-6 && std::abs(y - std::round(y)) < 1e-6;
    c.emit(*view, src, q, obj.blendMode(), alpha, onWholePixels);
}

}  // namespace platform::render
