#pragma once
// Shows a BitmapData at the object's origin, one unit a pixel.
//
// Pixels that can be made again (a picture drawn from other art) may be given with their
// source: once the renderer holds the picture in its textures it lets the bitmap drop them
// (pixelsUploaded), and they are made again from the source when anything needs them (a
// lost device, a new scale, a screenshot, bitmapData()).
#include <functional>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = true);
    std::string className() const override { return "Bitmap"; }

    // The pixels (made again from the source when they were dropped).
    const BitmapDataPtr& bitmapData() const;
    void setBitmapData(BitmapDataPtr d);
    // `source` makes the same pixels again (same size); set after the pixels.
    void setPixelSource(std::function<BitmapDataPtr()> source);
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return data_ != nullptr; }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);
    // Pixels replaced every few frames (a video's pictures): the renderer shows them as they
    // are from a texture of their own while the bitmap is drawn unturned, instead of drawing
    // them into cached tiles at each change.
    void setStreamed(bool v) { streamed_ = v; }
    bool streamed() const { return streamed_; }

    uint64_t contentVersion() const override;
    void drawContent(void* cairoContext, double alpha) const override;
    bool readyToPaint() const override { return bitmapData() != nullptr; }
    bool hitContent(double localX, double localY) const override;
    std::optional<Rect> ownBounds() const override;
    bool contentIsPixels() const override { return true; }
    const BitmapData* contentPixels() const override { return bitmapData().get(); }
    void pixelsUploaded() const override;

private:
    mutable BitmapDataPtr data_;
    bool smoothing_;
    bool streamed_ = false;
    uint64_t swaps_ = 0;
    int width_ = 0, height_ = 0;
    std::function<BitmapDataPtr()> source_;
    // The content version stays the same when dropped pixels come back.
    mutable uint64_t versionBase_ = 0;
    mutable uint64_t frozenVersion_ = 0;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace platform
