#pragma once
// Draws a display tree onto an SDL renderer as textured quads: each leaf's content from its
// cached picture (LeafImage) with the concatenated transform and alpha, each subtree that
// needs it from one flattened picture (FlatImage). Scroll rectangles that stay axis-aligned
// clip through SDL; subtrees whose cached paint bounds miss the part being drawn are skipped
// without visiting their children.
//
// Each frame first surveys the tree: every node drawn in the window is noted with its box
// and a key of what decides its pixels (content version, transform, alpha, clip, place in
// the drawing order); a node whose key or box changed, appeared or went away gives its old
// and new boxes as damage. When the target keeps the last frame, only the damage is drawn
// again (merged into a few boxes, each cleared and drawn under a clip); a whole redraw
// happens when asked, or when the damage passes a share of the window.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/Blending.h"
#include "platform/render/DamageRegion.h"
#include "platform/render/DirectPicture.h"
#include "platform/render/LeafImage.h"
#include "platform/render/PaintPool.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/RenderStats.h"
#include "platform/render/TextureAtlas.h"

namespace platform::render {

struct NodeCache;

struct ComposeOptions {
    // Draw everything (the target does not keep the last frame, or it was lost).
    bool whole = true;
    // Above this share of the window, damage is drawn as one whole redraw.
    double wholeShare = 0.5;
    // At most this many boxes are redrawn apart.
    size_t maxBoxes = 12;
    // Pictures this far outside the window (device pixels) are made ahead of need...
    double warmMargin = 0;
    // ...at most this many pixels of them a frame.
    double warmPixels = 0;
    // On a GL renderer, pictures with blank or opaque parts are drawn block by block
    // (LeafImage.h).
    bool blocks = true;
    // Pictures that land 1:1 on whole pixels are sampled at the nearest texel (else filtered).
    bool nearestOneToOne = false;
};

class Compositor {
public:
    Compositor(SDL_Renderer* renderer, bool allowPremultiplied, AtlasLimits limits = {});
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Draws what changed of the tree under `root` (whose own transform is not applied, as
    // for the stage) on a width x height target over `background` (0xRRGGBB). Returns
    // whether anything was drawn (false: the frame on the target is already right).
    bool compose(const DisplayObject& root, int width, int height, uint32_t background,
                 const ComposeOptions& options);

    const Blending& blending() const { return blending_; }
    platform::FrameStats& frameStats() { return stats_; }
    TextureAtlas& atlas() { return *atlas_; }
    // The textures of streamed pictures (DirectPicture).
    DirectTextures& directTextures() { return *direct_; }
    // The current clip in device pixels (the part being drawn included).
    const Rect& clip() const { return clip_; }
    // The window cut by the scroll rectangles around the node being drawn (not by the part
    // of the window being redrawn): what flattened pictures are made for.
    const Rect& viewClip() const { return viewClip_; }
    // The whole target, in device pixels.
    const Rect& view() const { return view_; }
    uint64_t frame() const { return frame_; }
    // SDL's software renderer (it places copies at whole pixels and turns them itself).
    bool software() const { return software_; }
    // Whether pictures go block by block this frame.
    bool drawsBlocks() const { return options_.blocks && !software_; }
    // Whether a picture that lands 1:1 on whole pixels is sampled at the nearest texel.
    bool nearestOneToOne() const { return options_.nearestOneToOne; }

    // Queues a quad showing `src` (texture pixels) of a slot; `nearest` samples it 1:1,
    // `opaque` (with alpha 1 and the normal mode) copies it without blending.
    void emit(const SlotView& view, const SDL_FRect& src, const Point (&corners)[4], BlendMode mode,
              double alpha, bool nearest = false, bool opaque = false);
    // Uploads a cairo image into the atlas for drawing with `mode`, counting it.
    SlotHandle upload(const uint32_t* pixels, int stride, int w, int h, bool ring,
                      BlendMode mode = BlendMode::Normal);

private:
    struct Drawn {
        std::weak_ptr<NodeCache> cache;
        Rect box;
    };
    struct Warm {
        const DisplayObject* obj;
        Matrix toDevice;
    };
    // A picture seen in the window, which may be painted ahead.
    struct Paintable {
        const DisplayObject* obj;
        Rect own;  // its own bounds, not empty
        Matrix toDevice;
        Rect clip;   // where it may show
        Rect reach;  // its box in that
    };
    // `clip`: where the node shows (empty: nowhere); `warmClip`: where its pictures are
    // made ahead of need.
    void surveyChild(const DisplayObject& obj, const Matrix& parentToDevice, double parentAlpha,
                     const Rect& clip, const Rect& warmClip, uint64_t path);
    void surveyInside(const DisplayObject& obj, const Matrix& toDevice, double alpha,
                      const Rect& clip, const Rect& warmClip, uint64_t path);
    void note(const DisplayObject& obj, const Rect& box, uint64_t key);
    // The path part of the keys of a group's children: it changes when children change
    // places among the others (the drawing order changes), not when one comes or goes.
    uint64_t childrenPath(const DisplayObjectContainer& c, uint64_t path);
    void warmUp();
    // Makes the missing tiles of the pictures to be drawn in `boxes` before drawing, painted
    // side by side on the paint pool.
    void paintAhead(const std::vector<Rect>& boxes);
    // Paints the jobs side by side and uploads them.
    void paintJobs();
    void drawChild(const DisplayObject& obj, const Matrix& parentToDevice, double parentAlpha);
    void drawInside(const DisplayObject& obj, const Matrix& toDevice, double alpha);
    void drawFlattened(const DisplayObject& obj, const Matrix& toDevice, double alpha);
    std::shared_ptr<NodeCache> cacheFor(const DisplayObject& obj);
    void setClip(const Rect& r);
    void clearBox(const Rect& r, uint32_t background);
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
    std::unique_ptr<DirectTextures> direct_;
    QuadBatch batch_;
    platform::FrameStats stats_;
    Rect clip_;
    Rect viewClip_;
    Rect view_;
    uint64_t frame_ = 0;
    // Pixels of pictures a frame may make again at their objects' scale once it held
    // (LeafImage::settleScale): a handful of characters.
    static constexpr double kSettlePixels = 1 << 18;
    double settleBudget_ = 0;
    ComposeOptions options_;
    // The survey's findings.
    DamageRegion damage_;
    std::vector<Drawn> drawn_, drawnBefore_;
    std::vector<Rect> covers_;
    std::vector<Warm> warm_;
    std::vector<Paintable> paintable_;
    std::vector<LeafImage::Job> jobs_;
    struct Band {
        size_t job;
        int top, rows;
    };
    std::vector<Band> bands_;
    std::vector<Rect> regions_;
    PixelBlock pixelBlock_;
    Rect warmRegion_;
};

}  // namespace platform::render
