/*
 * Keeps a premultiplied pixel buffer and lends it to cairo surfaces for drawing and PNG work.
 * Colours are converted at the edges: callers pass and read straight ARGB. Methods that change
 * pixels end in touch(), which raises the version and marks the render dirty; code that writes
 * through pixels() must call it itself for the change to be noticed.
 */
#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "platform/display/DisplayObject.h"
#include "platform/display/TreePainter.h"

namespace platform {

namespace {

// The surface points into the bitmap's own buffer, so the bitmap must outlive it and the caller
// must destroy it. The const is cast away because cairo takes a mutable pointer even for a surface
// that is only read.
cairo_surface_t* wrap(const BitmapData& bd) {
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bd.pixels())),
        CAIRO_FORMAT_ARGB32, bd.width(), bd.height(), bd.stride());
}

uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Adding 127 rounds to nearest: channel 127 at alpha 128 gives (16256 + 127) / 255 = 64, where
    // plain division would give 63.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) |
           mul(argb & 0xFF);
}

uint32_t unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    // At alpha 0 the colour is gone, and the division below would be by zero.
    if (a == 0) return 0;
    if (a == 255) return p;
    // Rounds to nearest, and caps channels that exceed their alpha. A stored 64 at alpha 128 gives
    // (16320 + 64) / 128 = 128, although 127 went in, so a set and get can shift a channel
    // slightly.
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) |
           div(p & 0xFF);
}

// Takes over the surface and destroys it on both paths. Painting it into a new bitmap converts
// whatever pixel format the PNG was decoded to into ARGB32.
std::shared_ptr<BitmapData> fromSurface(cairo_surface_t* s, std::string* error) {
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return nullptr;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto bd = std::make_shared<BitmapData>(w, h, true, 0);
    cairo_surface_t* dst = wrap(*bd);
    cairo_t* cr = cairo_create(dst);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(dst);
    cairo_surface_destroy(s);
    return bd;
}

struct ReadState {
    const std::string* bytes;
    size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* st = static_cast<ReadState*>(closure);
    // A short read is an error rather than a partial copy, so truncated data makes the load fail.
    if (st->pos + length > st->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, st->bytes->data() + st->pos, length);
    st->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty. The pixels_ initialiser reads width_ and
// height_, which must therefore stay declared before it. An opaque bitmap forces alpha to 255
// whatever the fill says.
BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillArgb)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), transparent_(transparent),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_),
              premultiply(transparent ? fillArgb : (fillArgb | 0xFF000000u))) {}

Result<std::shared_ptr<BitmapData>> BitmapData::fromPng(const std::string& path) {
    std::string error;
    auto bd = fromSurface(cairo_image_surface_create_from_png(path.c_str()), &error);
    if (!bd) return fail(path + ": " + error);
    return bd;
}

std::shared_ptr<BitmapData> BitmapData::fromPngBytes(const std::string& bytes, std::string* error) {
    ReadState st{&bytes};
    return fromSurface(cairo_image_surface_create_from_png_stream(readBytes, &st), error);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the bitmap reads give transparent black, and setPixel32() ignores writes.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                                 static_cast<size_t>(x)]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        premultiply(transparent_ ? argb : (argb | 0xFF000000u));
    touch();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    // The casts cut fractions off: x 1.5 with width 2 ends at 3.5, so columns 1 and 2 are filled.
    // Clamping to the bitmap leaves the loops empty for a rectangle that lies outside.
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(width_, static_cast<int>(r.right()));
    const int y1 = std::min(height_, static_cast<int>(r.bottom()));
    const uint32_t p = premultiply(transparent_ ? argb : (argb | 0xFF000000u));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = p;
        }
    }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, double alpha) {
    cairo_surface_t* s = wrap(*this);
    cairo_t* cr = cairo_create(s);
    paintTree(cr, source, matrix, alpha);
    cairo_destroy(cr);
    // Flushing finishes any pending drawing into the buffer before touch() announces the new
    // pixels.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    touch();
}

void BitmapData::drawChildren(const DisplayObject& source, const Matrix& matrix, int first, int end) {
    cairo_surface_t* s = wrap(*this);
    cairo_t* cr = cairo_create(s);
    paintTreeRange(cr, source, matrix, 1.0, first, end);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    touch();
}

void BitmapData::drawBitmap(const BitmapData& other) {
    cairo_surface_t* dst = wrap(*this);
    cairo_surface_t* src = wrap(other);
    cairo_t* cr = cairo_create(dst);
    cairo_set_source_surface(cr, src, 0, 0);
    // Paints with cairo's default operator, so transparent parts of the other bitmap let this one
    // show through.
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dst);
    cairo_surface_destroy(src);
    cairo_surface_destroy(dst);
    touch();
}

Status BitmapData::savePng(const std::string& path) const {
    cairo_surface_t* s = wrap(*this);
    const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) return fail(path + ": " + cairo_status_to_string(st));
    return ok();
}

std::string BitmapData::encodePng() const {
    std::string out;
    cairo_surface_t* s = wrap(*this);
    cairo_surface_write_to_png_stream(s, writeBytes, &out);
    cairo_surface_destroy(s);
    return out;
}

// A buffer does not know which objects show it, so the render is marked dirty without a visibility
// test. Only the global generation is atomic, not version_, so one bitmap must not be changed from
// two threads at once.
void BitmapData::touch() {
    ++version_;
    DisplayObject::markRenderDirty();
}

}  // namespace platform
