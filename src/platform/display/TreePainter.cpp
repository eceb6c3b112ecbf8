/*
 * Walks a display subtree depth first and paints it with cairo. paintRange draws an object's
 * content and hands its children to paintChild, which either recurses with the multiplied alpha or
 * has flattenToImage render the group into an image and composites that once. Matrices travel as
 * arguments and are set on the context just while content or a scroll rectangle is drawn; the
 * identity is put back after, because clip extents are read and images placed in device units. A
 * context passed in should therefore have the identity matrix.
 */
#include "platform/display/TreePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// Content and the children [first, end) of `obj` (its content only with the first), with
// `toDevice` for its content space; no grouping of obj.
void paintRange(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice, double alpha, int first, int end) {
    cairo_save(cr);
    if (const auto& sr = obj.scrollRect()) {
        setMatrix(cr, toDevice);
        // The path is stored in device space as it is built, so resetting the matrix before
        // clipping keeps a rotated or scaled rectangle right. The clip also covers the children
        // and ends with cairo_restore.
        cairo_rectangle(cr, sr->x, sr->y, sr->width, sr->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    if (first <= 0) {
        setMatrix(cr, toDevice);
        obj.drawContent(cr, alpha);
        cairo_identity_matrix(cr);
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        const auto& children = c->children();
        const int n = static_cast<int>(children.size());
        for (int i = std::max(first, 0); i < std::min(end, n); ++i) {
            paintChild(cr, *children[static_cast<size_t>(i)], toDevice, alpha);
        }
    }
    cairo_restore(cr);
}

void paintInside(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice, double alpha) {
    paintRange(cr, obj, toDevice, alpha, 0, std::numeric_limits<int>::max());
}

// Three box blurs approximate a gaussian; radius in pixels per axis.
void boxBlur(cairo_surface_t* img, int rx, int ry) {
    cairo_surface_flush(img);
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img) / 4;
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(img));
    std::vector<uint32_t> line(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](int radius, bool horizontal) {
        if (radius <= 0) return;
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        const int win = 2 * radius + 1;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> uint32_t& {
                return horizontal ? px[l * stride + i] : px[i * stride + l];
            };
            // Windows are read from this copy, since at(i) overwrites pixels that later steps
            // still have to subtract.
            for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
            uint32_t sum[4] = {0, 0, 0, 0};
            auto addPx = [&](int i, int sign) {
                if (i < 0 || i >= n) return;
                const uint32_t p = line[static_cast<size_t>(i)];
                for (int ch = 0; ch < 4; ++ch) {
                    const uint32_t v = (p >> (ch * 8)) & 0xFF;
                    sum[ch] = static_cast<uint32_t>(static_cast<int>(sum[ch]) + sign * static_cast<int>(v));
                }
            };
            for (int i = -radius; i <= radius; ++i) addPx(i, 1);
            for (int i = 0; i < n; ++i) {
                uint32_t out = 0;
                for (int ch = 0; ch < 4; ++ch) out |= (sum[ch] / static_cast<uint32_t>(win)) << (ch * 8);
                at(i) = out;
                // Slide the window from i to i + 1 by dropping its left pixel and adding the next
                // on the right, so the cost per pixel does not grow with the radius.
                addPx(i - radius, -1);
                addPx(i + radius + 1, 1);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(rx, true);
        pass(ry, false);
    }
    cairo_surface_mark_dirty(img);
}

int blurMargin(const DisplayObject& obj, double scale) {
    double m = 0;
    for (const Filter& f : obj.filters()) {
        if (const auto* b = std::get_if<BlurFilter>(&f)) m = std::max({m, b->blurX, b->blurY});
    }
    // One boxBlur call spreads by three times its radius, and the radius is half the blur: a blur
    // of 8 at scale 1 gives radius 4 and a margin of 12.
    return static_cast<int>(std::ceil(m * scale * 1.5));
}

// Whether everything the subtree may draw lies outside the context's clip, so that painting
// it can be skipped unvisited (a small target drawn from a large tree).
bool missesClip(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice) {
    const auto& bounds = obj.paintBounds();
    // Without bounds nothing can be ruled out, so the object gets painted.
    if (!bounds) return false;
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    const Rect clip{x1, y1, x2 - x1, y2 - y1};
    const Rect dev = toDevice.apply(*bounds);
    return !(dev.x <= clip.right() && clip.x <= dev.right() && dev.y <= clip.bottom() && clip.y <= dev.bottom());
}

}  // namespace

cairo_operator_t cairoOperator(BlendMode mode) {
    switch (mode) {
        case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
        case BlendMode::Add: return CAIRO_OPERATOR_ADD;
        case BlendMode::Alpha: return CAIRO_OPERATOR_DEST_IN;
        case BlendMode::Normal:
        // Layer composites like Normal; what sets it apart is that needsFlattening gives the
        // object its own image, so erasing children cut into that image alone.
        case BlendMode::Layer: return CAIRO_OPERATOR_OVER;
    }
    return CAIRO_OPERATOR_OVER;
}

bool needsFlattening(const DisplayObject& obj) {
    return obj.mask() || obj.blendMode() != BlendMode::Normal || !obj.filters().empty() ||
           obj.cacheAsBitmap();
}

void applyFilters(cairo_surface_t* image, const DisplayObject& obj, double scale) {
    for (const Filter& f : obj.filters()) {
        if (const auto* b = std::get_if<BlurFilter>(&f)) {
            const int q = std::clamp(b->quality, 1, 3);
            for (int i = 0; i < q; ++i) {
                // Half the blur in device pixels: a blur of 4 at scale 2 gives radius 4. A radius
                // that rounds to 0 leaves that axis unblurred.
                boxBlur(image, static_cast<int>(std::lround(b->blurX * scale / 2)),
                        static_cast<int>(std::lround(b->blurY * scale / 2)));
            }
        }
    }
}

// The caller owns the returned surface and must destroy it. The order is content, mask, then
// filters, so a blur also softens the edge cut by the mask.
cairo_surface_t* flattenToImage(const DisplayObject& obj, const Matrix& toDevice,
                                const Rect& clip, int& originX, int& originY) {
    const auto bounds = obj.boundsIn(toDevice);
    if (!bounds) return nullptr;
    // One factor stands for both axes: scaling by 2 and 8 gives 4.
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const int margin = blurMargin(obj, scale);
    Rect area{bounds->x - margin, bounds->y - margin, bounds->width + 2 * margin,
              bounds->height + 2 * margin};
    area = area.intersection(clip);
    if (area.isEmpty()) return nullptr;
    // Grow outward to whole pixels: a span from 10.3 to 15.7 gives origin 10 and width 6.
    originX = static_cast<int>(std::floor(area.x));
    originY = static_cast<int>(std::floor(area.y));
    const int w = static_cast<int>(std::ceil(area.right())) - originX;
    const int h = static_cast<int>(std::ceil(area.bottom())) - originY;
    if (w <= 0 || h <= 0) return nullptr;
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(img);
    const Matrix shifted = Matrix::translation(-originX, -originY) * toDevice;
    paintInside(cr, obj, shifted, 1.0);
    if (const auto& mask = obj.mask()) {
        // The mask in the same device space: from its own place in the tree.
        const Matrix maskToDevice =
            shifted * obj.concatenatedMatrix().inverted() * mask->concatenatedMatrix();
        // The mask is drawn into a temporary group, and DEST_IN then keeps the pixels already in
        // the image in proportion to the group's alpha; the mask's colours do not matter. It goes
        // through paintInside because paintChild returns early for masks.
        cairo_push_group(cr);
        paintInside(cr, *mask, maskToDevice, 1.0);
        cairo_pattern_t* maskPattern = cairo_pop_group(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, maskPattern);
        cairo_paint(cr);
        cairo_pattern_destroy(maskPattern);
    }
    cairo_destroy(cr);
    applyFilters(img, obj, scale);
    return img;
}

void paintChild(cairo_t* cr, const DisplayObject& obj, const Matrix& parentToDevice,
                double parentAlpha) {
    if (!obj.visible() || obj.isMask()) return;
    const double alpha = parentAlpha * obj.alpha();
    const Matrix toDevice = parentToDevice * obj.localMatrix();
    if (missesClip(cr, obj, toDevice)) return;
    if (!needsFlattening(obj)) {
        if (alpha <= 0) return;
        // Alpha is passed down instead of applied to a group: 0.5 inside 0.5 paints at 0.25, and
        // overlapping children show through each other.
        paintInside(cr, obj, toDevice, alpha);
        return;
    }
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    int ox = 0, oy = 0;
    cairo_surface_t* img = flattenToImage(obj, toDevice, Rect{x1, y1, x2 - x1, y2 - y1}, ox, oy);
    if (!img) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, cairoOperator(obj.blendMode()));
    cairo_set_source_surface(cr, img, ox, oy);
    // The image was painted at alpha 1, so the group fades here as a whole.
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

void paintTree(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice, double alpha) {
    // Going straight to paintInside leaves out obj's own visibility, alpha, mask, blend mode and
    // filters; those of its descendants still apply.
    paintInside(cr, obj, toDevice, alpha);
}

void paintTreeRange(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice, double alpha, int first, int end) {
    paintRange(cr, obj, toDevice, alpha, first, end);
}

}  // namespace platform
