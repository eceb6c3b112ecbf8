#pragma once
// The cached picture of a subtree that has to be drawn as one image (a mask, a blend mode,
// filters, cacheAsBitmap): painted by the tree painter in device pixels and kept while the
// subtree's signature and the linear part of its transform stay the same. A pure move
// reuses the image when it was not cut by the view (the window and the scroll rectangles
// around it, not the part of the window being redrawn). A group without filters is painted
// whole, also where the view cuts it, when it fits in one texture and is at most
// kWholeViews times the view's area (a night veil wider than the window, scrolled, is then
// only moved); a larger one is painted only where the view shows it.
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextureAtlas.h"

namespace platform::render {

class Compositor;

class FlatImage {
public:
    void draw(Compositor& c, const DisplayObject& obj, const Matrix& toDevice, double alpha,
              uint64_t signature);
    void release(TextureAtlas& atlas);

    static constexpr double kWholeViews = 5;

private:
    // The device area to paint: the whole group or only the view.
    static Rect flattenArea(Compositor& c, const DisplayObject& obj, const Matrix& toDevice);
    bool reusable(Compositor& c, const Matrix& toDevice, BlendMode mode, uint64_t signature) const;

    bool valid_ = false;
    bool empty_ = false;    // nothing was drawn
    bool clipped_ = false;  // the view cut the image
    uint64_t signature_ = 0;
    BlendMode mode_ = BlendMode::Normal;  // pictures are stored for their blend mode
    Matrix drawnAt_;
    Rect clipUsed_;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    SlotHandle slot_;
};

}  // namespace platform::render
