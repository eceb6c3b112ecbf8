#pragma once
// Draws a display tree onto an SDL renderer as textured quads: each leaf's content from its
// cached picture (LeafImage) with the concatenated transform and alpha, each subtree that
// needs it from one flattened picture (FlatImage). Scroll rectangles that stay axis-aligned
// clip through SDL; leaves outside the view are skipped before anything is drawn for them.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/Blending.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/RenderStats.h"
#include "platform/render/TextureAtlas.h"

namespace platform::render {

struct NodeCache;

class Compositor {
public:
    Compositor(SDL_Renderer* renderer, bool allowPremultiplied, AtlasLimits limits = {});
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Clears to `background` (0xRRGGBB) and draws the tree under `root` (whose own
    // transform is not applied, as for the stage) on a width x height target.
    void compose(const DisplayObject& root, int width, int height, uint32_t background);

    const Blending& blending() const { return blending_; }
    platform::FrameStats& frameStats() { return stats_; }
    TextureAtlas& atlas() { return *atlas_; }
    // The current clip in device pixels.
    const Rect& clip() const { return clip_; }
    uint64_t frame() const { return frame_; }

    // Queues a quad showing `src` (texture pixels) of a slot.
    void emit(const SlotView& view, const SDL_FRect& src, const Point (&corners)[4], BlendMode mode,
              double alpha);
    // Uploads a cairo image into the atlas for drawing with `mode`, counting it.
    SlotHandle upload(const uint32_t* pixels, int stride, int w, int h, bool ring,
                      BlendMode mode = BlendMode::Normal);

private:
    void drawChild(const DisplayObject& obj, const Matrix& parentToDevice, double parentAlpha);
    void drawInside(const DisplayObject& obj, const Matrix& toDevice, double alpha);
    void drawFlattened(const DisplayObject& obj, const Matrix& toDevice, double alpha);
    NodeCache& cacheFor(const DisplayObject& obj);
    void setClip(const Rect& r);
    // The software renderer's way for quads it draws better as copies; false: use triangles.
    bool emitSoftware(const SlotView& view, const SDL_FRect& src, const Point (&corners)[4],
                      SDL_BlendMode mode, SDL_Color tint);

    SDL_Renderer* renderer_;
    uint64_t id_;
    // SDL's software renderer: it places copies at whole pixels (truncating the position and
    // the size), so axis-aligned quads are rounded first, and turned ones are drawn as
    // rotated copies.
    bool software_ = false;
    int softwareCopies_ = 0;
    Blending blending_;
    std::shared_ptr<TextureAtlas> atlas_;
    QuadBatch batch_;
    platform::FrameStats stats_;
    Rect clip_;
    Rect view_;
    uint64_t frame_ = 0;
};

}  // namespace platform::render
