#pragma once
// The cached picture of one object's own content (a shape's graphics, a text field, a
// bitmap), drawn by cairo at a scale step of the object's on-screen scale and cut into
// tiles of at most kTileSide pixels, each drawn only once it is on screen. The picture is
// drawn again when the content version or the scale step changes; moving, rotating or
// fading the object only moves the quads.
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextureAtlas.h"

namespace platform::render {

class Compositor;

class LeafImage {
public:
    static constexpr int kTileSide = 1024;

    // Draws the object's content (whose own bounds are `own`) with `toDevice` at `alpha`.
    void draw(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
              double alpha);
    void release(TextureAtlas& atlas);

    bool valid() const { return valid_; }
    int stepX() const { return stepX_; }
    int stepY() const { return stepY_; }

private:
    void reset(Compositor& c, const DisplayObject& obj, const Rect& own, const Matrix& toDevice,
               int stepX, int stepY);
    SlotHandle rasterise(Compositor& c, const DisplayObject& obj, int col, int row);

    bool valid_ = false;
    uint64_t version_ = 0;
    int stepX_ = 0, stepY_ = 0;
    // Image pixel = scale * content point + offset.
    double scaleX_ = 1, scaleY_ = 1, offsetX_ = 0, offsetY_ = 0;
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<SlotHandle> tiles_;
};

}  // namespace platform::render
