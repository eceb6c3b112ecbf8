#pragma once
// Pixels: 32-bit premultiplied ARGB in native byte order (cairo's ARGB32), rows packed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fillArgb = 0);

    // Reads a PNG file; the failure names the file.
    static Result<std::shared_ptr<BitmapData>> fromPng(const std::string& path);
    static std::shared_ptr<BitmapData> fromPngBytes(const std::string& bytes,
                                                    std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    // Straight (not premultiplied) 0xAARRGGBB.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& r, uint32_t argb);

    // Draws a display object (and everything below it) into this bitmap, with `matrix` from
    // the object's content space to the bitmap's pixels. Needs a painter (the renderer's).
    void draw(const DisplayObject& source, const Matrix& matrix = {}, double alpha = 1.0);
    // Draws what draw() would of the children [first, end) of `source` (with its own
    // content when first is 0): drawing [0, k) and then [k, n) draws the same as draw().
    void drawChildren(const DisplayObject& source, const Matrix& matrix, int first, int end);
    // Draws another bitmap of pixels over this one, 1:1 at the top-left corner.
    void drawBitmap(const BitmapData& other);

    Status savePng(const std::string& path) const;
    std::string encodePng() const;

    uint32_t* pixels() { return pixels_.data(); }
    const uint32_t* pixels() const { return pixels_.data(); }
    int stride() const { return width_ * 4; }
    uint64_t version() const { return version_; }
    void touch();

private:
    int width_;
    int height_;
    bool transparent_;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform
