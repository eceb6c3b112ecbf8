#pragma once
// Shows a BitmapData at the object's origin, one unit a pixel.
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = true)
        : data_(std::move(data)), smoothing_(smoothing) {}
    std::string className() const override { return "Bitmap"; }

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr d);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    uint64_t contentVersion() const override;
    void drawContent(void* cairoContext, double alpha) const override;
    bool hitContent(double localX, double localY) const override;
    std::optional<Rect> ownBounds() const override;
    bool contentIsPixels() const override { return true; }

private:
    BitmapDataPtr data_;
    bool smoothing_;
    uint64_t swaps_ = 0;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace platform
