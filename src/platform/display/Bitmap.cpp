/*
 * Draws a pixel buffer through cairo and lets that buffer be dropped and made again on demand. The
 * size is stored apart from the pixels, so bounds and hit tests work while they are gone, and the
 * version arithmetic makes a remade buffer count as unchanged content.
 */
#include "platform/display/Bitmap.h"

#include <cairo.h>

namespace platform {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {
    if (data_) {
        width_ = data_->width();
        height_ = data_->height();
    }
}

const BitmapDataPtr& Bitmap::bitmapData() const {
    if (!data_ && source_) {
        data_ = source_();
        // Pixels dropped at version 5 and remade at version 2 get the base 2 - 5; it wraps, but
        // subtracting it later gives 5 again.
        if (data_) versionBase_ = data_->version() - frozenVersion_;
    }
    return data_;
}

void Bitmap::setBitmapData(BitmapDataPtr d) {
    data_ = std::move(d);
    // The old source would bring back the former picture, so it goes too.
    source_ = nullptr;
    versionBase_ = frozenVersion_ = 0;
    width_ = data_ ? data_->width() : 0;
    height_ = data_ ? data_->height() : 0;
    ++swaps_;
    contentChanged();
}

void Bitmap::setPixelSource(std::function<BitmapDataPtr()> source) { source_ = std::move(source); }

void Bitmap::pixelsUploaded() const {
    // Without a source the pixels could not be made again, so they stay.
    if (!source_ || !data_) return;
    frozenVersion_ = data_->version() - versionBase_;
    data_.reset();
}

void Bitmap::setSmoothing(bool v) {
    smoothing_ = v;
    ++swaps_;
    contentChanged();
}

uint64_t Bitmap::contentVersion() const {
    // Counting swaps above the low 32 bits shows a change even when the new buffer has the same
    // version as the old one.
    return (swaps_ << 32) + (data_ ? data_->version() - versionBase_ : frozenVersion_);
}

void Bitmap::drawContent(void* cairoContext, double alpha) const {
    const BitmapDataPtr& data = bitmapData();
    if (!data) return;
    auto* cr = static_cast<cairo_t*>(cairoContext);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data->pixels())),
        CAIRO_FORMAT_ARGB32, data->width(), data->height(), data->stride());
    cairo_save(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, data->width(), data->height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

bool Bitmap::hitContent(double localX, double localY) const {
    return width_ > 0 && localX >= 0 && localY >= 0 && localX < width_ && localY < height_;
}

std::optional<Rect> Bitmap::ownBounds() const {
    if (width_ <= 0 || height_ <= 0) return std::nullopt;
    return Rect{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
}

}  // namespace platform
