#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Compositor.h"
#include "platform/render/PangoText.h"

namespace platform {

namespace {

bool wholeRedrawForced() {
    const char* v = std::getenv("PLAYPARK_WHOLE_REDRAW");
    return v && *v && std::strcmp(v, "0") != 0;
}

bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

std::unique_ptr<render::Compositor> Renderer::makeCompositor() const {
    render::AtlasLimits limits;
    limits.pageSize = std::max(64, options_.atlasPageSize);
    limits.maxPages = std::max(1, options_.atlasPages);
    limits.maxPagedSide = std::min(limits.maxPagedSide, limits.pageSize / 4);
    return std::make_unique<render::Compositor>(target_, options_.allowPremultiplied, limits);
}

Renderer::Renderer(SDL_Renderer* target, RendererOptions options)
    : target_(nullptr), options_(options) {
    installTextBackend();
    if (!target) log::error("render: no SDL renderer to draw on");
    setTarget(target);
}

Renderer::~Renderer() {
    dropFrameTexture();
    compositor_.reset();
}

void Renderer::setTarget(SDL_Renderer* target) {
    dropFrameTexture();
    compositor_.reset();
    target_ = target;
    if (target_) compositor_ = makeCompositor();
    partial_ = options_.partialRedraw && !wholeRedrawForced() && target_;
    // A presented accelerated renderer loses its buffer at each present: the frame is
    // kept in a texture. Software renderers and targets never presented keep theirs.
    useTexture_ = partial_ && options_.present && !isSoftware(target_);
    whole_ = true;
}

void Renderer::dropFrameTexture() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameW_ = frameH_ = 0;
}

bool Renderer::frameTexture(int w, int h) {
    if (frame_ && frameW_ == w && frameH_ == h) return true;
    dropFrameTexture();
    frame_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) {
        log::warnOnce("render.frame-texture",
                      std::string("render: no texture to keep the frame in (") + SDL_GetError() +
                          "); every frame is drawn whole");
        useTexture_ = false;
        partial_ = false;
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    frameW_ = w;
    frameH_ = h;
    whole_ = true;
    return true;
}

int Renderer::cachedPictures() const { return compositor_ ? compositor_->atlas().liveSlots() : 0; }

bool Renderer::premultipliedBlending() const {
    return compositor_ && compositor_->blending().premultiplied();
}

bool Renderer::outputSize(int& w, int& h) const {
    if (!target_ || SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) {
        return false;
    }
    return true;
}

bool Renderer::draw(const Stage& stage, int w, int h) {
    if (useTexture_) frameTexture(w, h);
    if (useTexture_) SDL_SetRenderTarget(target_, frame_);
    render::ComposeOptions co;
    co.whole = !partial_ || whole_ || w != lastW_ || h != lastH_ || lastStagePtr_ != &stage ||
               lastStage_.expired() || stage.color() != lastColor_;
    co.wholeShare = options_.wholeShare;
    co.warmMargin = options_.warmMargin;
    co.warmTiles = options_.warmTiles;
    const bool drew = compositor_->compose(stage, w, h, stage.color(), co);
    whole_ = false;
    lastStage_ = stage.weak_from_this();
    lastStagePtr_ = &stage;
    lastColor_ = stage.color();
    lastW_ = w;
    lastH_ = h;
    if (!drew) {
        ++stats_.framesSkipped;
        return false;
    }
    stats_.last = compositor_->frameStats();
    ++stats_.framesDrawn;
    if (!stats_.last.whole) ++stats_.framesPartial;
    return true;
}

void Renderer::show() {
    if (useTexture_ && frame_) {
        SDL_SetRenderTarget(target_, nullptr);
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_RenderCopy(target_, frame_, nullptr, nullptr);
    }
    if (options_.present) SDL_RenderPresent(target_);
}

bool Renderer::render(const Stage& stage) {
    int w = 0, h = 0;
    if (!compositor_ || !outputSize(w, h)) return false;
    const bool drew = draw(stage, w, h);
    if (useTexture_) SDL_SetRenderTarget(target_, nullptr);
    if (drew) show();
    return drew;
}

Result<BitmapDataPtr> Renderer::capture(const Stage& stage) {
    int w = 0, h = 0;
    if (!compositor_) return fail("no renderer to draw with");
    if (!outputSize(w, h)) return fail("the renderer has no output size");
    const bool drew = draw(stage, w, h);
    auto frame = std::make_shared<BitmapData>(w, h, false, 0xFF000000u);
    // Read before presenting: after a present the back buffer's contents are undefined.
    const int rc = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels(),
                                        frame->stride());
    const std::string readError = rc != 0 ? SDL_GetError() : "";
    if (useTexture_) SDL_SetRenderTarget(target_, nullptr);
    if (drew) show();
    if (rc != 0) return fail("cannot read the frame back: " + readError);
    uint32_t* px = frame->pixels();
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h); i < n; ++i) {
        px[i] |= 0xFF000000u;
    }
    return frame;
}

Status Renderer::screenshot(const Stage& stage, const std::string& path) {
    auto frame = capture(stage);
    if (!frame) return fail("no frame could be drawn: " + frame.error());
    return (*frame)->savePng(path);
}

Status Renderer::screenshot(const std::string& path) {
    auto stage = std::dynamic_pointer_cast<const Stage>(lastStage_.lock());
    if (!stage) return fail("no stage has been rendered yet");
    return screenshot(*stage, path);
}

}  // namespace platform
