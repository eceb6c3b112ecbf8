#pragma once
// Draws the stage on an SDL renderer: leaf content comes from pictures cached at the current
// scale step, drawn as textured quads with the concatenated transform and alpha (alpha
// multiplies per leaf); masks, blend modes, filters and cacheAsBitmap are flattened into one
// picture. Each frame draws again only the parts of the window that changed since the last
// one, on a target that keeps the last frame: the renderer's own buffer where it keeps it (a
// software renderer, a target that is not presented, a GL driver found to keep its back
// buffer across presents), else a texture the size of the output that is copied to the
// window and shown. Whether a presented GL buffer is kept is found out on the first frames:
// each is drawn whole, a marker pixel is put in its corner before the present and looked
// for after it; only a buffer that kept two markers is trusted. The first frame, a new size and a new stage are
// drawn whole; so is every frame with partial redraw off (RendererOptions::partialRedraw,
// or PLAYPARK_WHOLE_REDRAW=1 in the environment).
//
// Whether a frame is drawn at all is the frame loop's decision (FrameLoop), and the stage's
// size is the window's (WindowEvents); the renderer draws at its output size.
//
// The SDL renderer is the caller's (a window's, see RenderTarget.h, or a software one on a
// surface for headless runs) and must outlive this object.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderStats.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

namespace render {
class Compositor;
}

struct RendererOptions {
    // Blend premultiplied pictures directly where the renderer can (false: always store
    // straight alpha, as on the software renderer).
    bool allowPremultiplied = true;
    // Show each drawn frame (SDL_RenderPresent).
    bool present = true;
    // Cached pictures up to a quarter of a page share page textures of this side. A page
    // is kept while any of its pictures is drawn, so small pages hold fewer pictures that
    // are no longer needed: with 1024 instead of 2048 the park's scroll peaks 24-33 MB lower
    // on the software renderer and 32-62 MB lower on software GL, at frame times within the
    // noise.
    int atlasPageSize = 1024;
    int atlasPages = 16;
    // The cached pictures' textures are kept within this many windows' worth of pixels (six:
    // 50 MB at 1920 x 1080; the park draws about five a frame while it scrolls, the warmed
    // pictures around the window included), and at least `textureBudget` bytes; the pictures
    // shown longest ago go first (TextureAtlas.h). Both 0: no budget.
    double textureBudgetWindows = 6;
    size_t textureBudget = size_t{32} << 20;
    // Blocks of this many bytes or more (textures on a software GL, pictures being made, a
    // park tile's pixels) are mapped from the system and given back when freed; left to
    // itself, malloc serves them from its heap once such blocks were freed, and keeps what
    // they leave resident. At 1 MB the park's scroll peaks 30-37 MB lower on software GL and
    // 15 MB lower on SDL's software renderer, but each new picture then costs its page faults
    // (measured: about 15 % more processor time a frame on the software renderer), so it is
    // off unless asked for. 0: malloc's own way. Set for the whole process, by the first
    // renderer made.
    size_t mapBlocksFrom = 0;
    // Draw only what changed (see above).
    bool partialRedraw = true;
    // On a GL renderer, leave out the blank blocks of the pictures and copy their opaque
    // ones without blending (LeafImage.h); false: every tile is one quad.
    bool blockDrawing = true;
    // Sample pictures that land 1:1 on whole pixels at the nearest texel. Filtered, they
    // show the same pixels (the filter then reads texel centres only), and Mesa's software
    // GL copies them on its fast path, where nearest sampling goes through its general
    // shader: measured on the park's scroll, frames 15 to 25 % dearer with it.
    bool nearestOneToOne = false;
    // Look for a presented GL buffer that survives presents (false: keep the frame in a
    // texture there without looking).
    bool probeKeptBuffer = true;
    // Changes over this share of the window are drawn as a whole redraw (measured on the
    // park: past about half the window, the clips and the merged boxes cost more than one
    // whole frame).
    double wholeShare = 0.5;
    // Pictures up to this many pixels outside the window are made ahead of need, at most
    // `warmPixels` of them a drawn frame (at least one tile), so that one scrolling in is
    // ready.
    double warmMargin = 0;
    double warmPixels = 1 << 20;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws what changed of the stage since the last frame and shows it; returns whether
    // anything was drawn (false: the shown frame is still right, or there is no target).
    bool render(const Stage& stage);
    // The next frame is drawn whole (the window was exposed, its pixels may be gone).
    void invalidate() { whole_ = true; }
    // Draws the stage now and reads the frame back (opaque pixels).
    Result<BitmapDataPtr> capture(const Stage& stage);
    // Writes the frame as PNG: of `stage`, or of the last rendered stage.
    Status screenshot(const Stage& stage, const std::string& path);
    Status screenshot(const std::string& path);

    // Moves to another SDL renderer: the old one's textures are destroyed here, so call it
    // before destroying the old renderer. Pictures are made again on the next frame.
    void setTarget(SDL_Renderer* target);
    SDL_Renderer* target() const { return target_; }
    // Whether pictures are blended premultiplied (custom blend modes) or straight.
    bool premultipliedBlending() const;
    // Whether frames after the first draw only what changed.
    bool partialRedraw() const { return partial_; }
    const RenderStats& stats() const { return stats_; }
    // Cached pictures held in textures now.
    int cachedPictures() const;
    // Textures of streamed pictures (render/DirectPicture) held now.
    int streamedTextures() const;
    // Bytes of the cached pictures' textures held now, and of those drawn in the last frame.
    size_t textureBytes() const;
    size_t drawnTextureBytes() const;

private:
    std::unique_ptr<render::Compositor> makeCompositor() const;
    bool outputSize(int& w, int& h) const;
    bool frameTexture(int w, int h);
    void dropFrameTexture();
    // Draws onto the target (the frame texture stays bound for reading); true when drawn.
    bool draw(const Stage& stage, int w, int h);
    void show();

    SDL_Renderer* target_;
    RendererOptions options_;
    std::unique_ptr<render::Compositor> compositor_;
    RenderStats stats_;
    std::weak_ptr<const DisplayObject> lastStage_;
    const Stage* lastStagePtr_ = nullptr;
    uint32_t lastColor_ = 0;
    int lastW_ = -1, lastH_ = -1;
    bool whole_ = true;
    bool partial_ = false;
    bool useTexture_ = false;
    // A presented accelerated target: whether its buffer survives a present.
    enum class Keeping { Own, Unknown, Buffer, Texture } keeping_ = Keeping::Own;
    int markersKept_ = 0;
    void probeKeeping();
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
};

}  // namespace platform
