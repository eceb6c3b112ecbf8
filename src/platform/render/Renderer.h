#pragma once
// Draws the stage on an SDL renderer each frame: leaf content comes from pictures cached at
// the current scale step, drawn as textured quads with the concatenated transform and alpha
// (alpha multiplies per leaf); masks, blend modes, filters and cacheAsBitmap are flattened
// into one picture. A frame in which nothing changed is not drawn again.
//
// The SDL renderer is the caller's (a window's, see RenderTarget.h, or a software one on a
// surface for headless runs) and must outlive this object. The stage's size follows the
// renderer's output size; its colour is the background.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderStats.h"

struct SDL_Renderer;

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
    // Cached pictures up to a quarter of a page share page textures of this side.
    int atlasPageSize = 2048;
    int atlasPages = 4;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage when anything changed since the last drawn frame (or `force`), and
    // returns whether it drew.
    bool render(Stage& stage, bool force = false);
    // Draws the stage now and reads the frame back (opaque pixels); nullptr on failure.
    BitmapDataPtr capture(Stage& stage);
    // Writes the frame as PNG: of `stage`, or of the last rendered stage.
    bool screenshot(Stage& stage, const std::string& path, std::string* error = nullptr);
    bool screenshot(const std::string& path, std::string* error = nullptr);

    // Moves to another SDL renderer: the old one's textures are destroyed here, so call it
    // before destroying the old renderer. Pictures are made again on the next frame.
    void setTarget(SDL_Renderer* target);
    SDL_Renderer* target() const { return target_; }
    // Whether pictures are blended premultiplied (custom blend modes) or straight.
    bool premultipliedBlending() const;
    const RenderStats& stats() const { return stats_; }
    // Cached pictures held in textures now.
    int cachedPictures() const;

private:
    std::unique_ptr<render::Compositor> makeCompositor() const;
    bool outputSize(int& w, int& h) const;
    void compose(Stage& stage, int w, int h);

    SDL_Renderer* target_;
    RendererOptions options_;
    std::unique_ptr<render::Compositor> compositor_;
    RenderStats stats_;
    std::weak_ptr<DisplayObject> lastStage_;
    const Stage* lastStagePtr_ = nullptr;
    uint64_t lastGeneration_ = 0;
    int lastW_ = -1, lastH_ = -1;
    bool drawn_ = false;
};

}  // namespace platform
