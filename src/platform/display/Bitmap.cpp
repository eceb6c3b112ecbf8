#include "platform/display/Bitmap.h"

#include <cairo.h>

namespace platform {

void Bitmap::setBitmapData(BitmapDataPtr d) {
    data_ = std::move(d);
    ++swaps_;
    contentChanged();
}

void Bitmap::setSmoothing(bool v) {
    smoothing_ = v;
    ++swaps_;
    contentChanged();
}

uint64_t Bitmap::contentVersion() const {
    return (swaps_ << 32) + (data_ ? data_->version() : 0);
}

void Bitmap::drawContent(void* cairoContext, double alpha) const {
    if (!data_) return;
    auto* cr = static_cast<cairo_t*>(cairoContext);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data_->pixels())),
        CAIRO_FORMAT_ARGB32, data_->width(), data_->height(), data_->stride());
    cairo_save(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

bool Bitmap::hitContent(double localX, double localY) const {
    return data_ && localX >= 0 && localY >= 0 && localX < data_->width() &&
           localY < data_->height();
}

std::optional<Rect> Bitmap::ownBounds() const {
    if (!data_) return std::nullopt;
    return Rect{0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace platform
