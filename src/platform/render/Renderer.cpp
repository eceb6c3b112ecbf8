/*
 * Keeps the state that decides how much of a frame is redrawn and where the previous frame's
 * pixels live, and leaves the drawing to a compositor. setTarget() picks the first keeping_ state;
 * while that is Unknown, each shown frame goes through probeKeeping() until it settles on the
 * window's buffer or a texture. render() and capture() share one path: draw() composes into the
 * frame texture or straight onto the target, then show() copies and presents if something was
 * drawn. whole_ carries the need for a full redraw from one step to the next draw.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Compositor.h"
#include "platform/render/GlTexelOrder.h"
#include "platform/render/PangoText.h"
#include "platform/render/RenderTarget.h"

namespace platform {

namespace {

// Unset, empty and exactly "0" mean no; every other value, "false" included, forces whole redraws.
bool wholeRedrawForced() {
    const char* v = std::getenv("PLAYPARK_WHOLE_REDRAW");
    return v && *v && std::strcmp(v, "0") != 0;
}

void mapLargeBlocks(size_t from) {
#if defined(M_MMAP_THRESHOLD)
    // The setting is process-wide, so the first non-zero request wins and later renderers change
    // nothing. A zero request does not use up that one chance.
    static bool set = false;
    if (set || from == 0) return;
    set = true;
    // The cap of 1 << 30 keeps the size within int, which mallopt takes.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(std::min<size_t>(from, size_t{1} << 30)));
#else
    (void)from;
#endif
}

}  // namespace

std::unique_ptr<render::Compositor> Renderer::makeCompositor() const {
    render::AtlasLimits limits;
    limits.pageSize = std::max(64, options_.atlasPageSize);
    limits.maxPages = std::max(1, options_.atlasPages);
    // A quarter of the page side at most: a 1024 page takes pictures up to 256, or fewer if the
    // default limit is already lower.
    limits.maxPagedSide = std::min(limits.maxPagedSide, limits.pageSize / 4);

    return std::make_unique<render::Compositor>(target_, options_.allowPremultiplied, limits);
}

Renderer::Renderer(SDL_Renderer* target, RendererOptions options)
    : target_(nullptr), options_(options) {
    installTextBackend();
    mapLargeBlocks(options_.mapBlocksFrom);
    if (!target) log::error("render: no SDL renderer to draw on");
    setTarget(target);
}

Renderer::~Renderer() {
    dropFrameTexture();
    compositor_.reset();
}

void Renderer::setTarget(SDL_Renderer* target) {
    // The frame texture and the compositor's textures belong to the old renderer, so both go
    // before target_ changes.
    dropFrameTexture();
    compositor_.reset();
    target_ = target;
    if (target_) compositor_ = makeCompositor();
    partial_ = options_.partialRedraw && !wholeRedrawForced() && target_;
    // Software renderers and targets never presented keep their buffer. A presented
    // accelerated one may lose it at each present: found out on the first frames, and if
    // so the frame is kept in a texture.
    keeping_ = partial_ && options_.present && !isSoftwareRenderer(target_) ? Keeping::Unknown : Keeping::Own;
    markersKept_ = 0;
    useTexture_ = false;
    // Without probing, the frame texture is used from the first frame on, and the marker presents
    // never happen.
    if (keeping_ == Keeping::Unknown && !options_.probeKeptBuffer) {
        keeping_ = Keeping::Texture;
        useTexture_ = true;
    }
    whole_ = true;
}

void Renderer::dropFrameTexture() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameW_ = frameH_ = 0;
}

// Makes sure the frame texture matches the output size. When none can be made, it turns off both
// the texture and partial redraw, which stay off until setTarget() runs again.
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
    render::useWindowTexelOrder(target_, frame_);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    frameW_ = w;
    frameH_ = h;
    // A new texture holds no earlier frame to draw changes into.
    whole_ = true;
    return true;
}

int Renderer::cachedPictures() const { return compositor_ ? compositor_->atlas().liveSlots() : 0; }

int Renderer::streamedTextures() const { return compositor_ ? compositor_->directTextures().count() : 0; }

size_t Renderer::textureBytes() const { return compositor_ ? compositor_->atlas().textureBytes() : 0; }

size_t Renderer::drawnTextureBytes() const { return compositor_ ? compositor_->atlas().drawnBytes() : 0; }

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
    // Tested again because frameTexture() clears useTexture_ when it fails; drawing then goes
    // straight to the target.
    if (useTexture_) SDL_SetRenderTarget(target_, frame_);
    render::ComposeOptions co;
    // The address alone cannot identify the stage, as a new one may reuse a freed one's address;
    // the expired weak pointer catches that case.
    co.whole = !partial_ || whole_ || keeping_ == Keeping::Unknown || w != lastW_ || h != lastH_ || lastStagePtr_ != &stage ||
               lastStage_.expired() || stage.color() != lastColor_;
    co.wholeShare = options_.wholeShare;
    co.warmMargin = options_.warmMargin;
    co.warmPixels = options_.warmPixels;
    co.blocks = options_.blockDrawing;
    co.nearestOneToOne = options_.nearestOneToOne;
    // Four bytes a pixel: 6 windows at 1920 x 1080 come to 49,766,400 bytes, which is above the 32
    // MiB floor and becomes the budget. In a small window the floor applies instead.
    const double windows = std::max(0.0, options_.textureBudgetWindows) * static_cast<double>(w) *
                           static_cast<double>(h) * 4;
    compositor_->atlas().setBudget(std::max(options_.textureBudget, static_cast<size_t>(windows)));
    const bool drew = compositor_->compose(stage, w, h, stage.color(), co);
    // A window's buffer made anew for a new size may come after this frame's present: the
    // next frame is drawn whole too.
    whole_ = keeping_ == Keeping::Buffer && (w != lastW_ || h != lastH_) && lastW_ >= 0;
    lastStage_ = stage.weak_from_this();
    lastStagePtr_ = &stage;
    lastColor_ = stage.color();
    lastW_ = w;
    lastH_ = h;
    if (!drew) {
        ++stats_.framesSkipped;
        return false;
    }
    // Skipped frames leave stats_.last as it was, so it describes the last frame that drew
    // something.
    stats_.last = compositor_->frameStats();
    ++stats_.framesDrawn;
    if (!stats_.last.whole) ++stats_.framesPartial;
    return true;
}

void Renderer::show() {
    if (useTexture_ && frame_) {
        // The copy must go to the window itself and cover all of it, so the frame texture is
        // unbound and any clip left from composing is lifted first.
        SDL_SetRenderTarget(target_, nullptr);
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_RenderCopy(target_, frame_, nullptr, nullptr);
    }
    // probeKeeping() presents the frame itself, so a second present here would show another
    // buffer.
    if (keeping_ == Keeping::Unknown) {
        probeKeeping();
        return;
    }
    if (options_.present) SDL_RenderPresent(target_);
}

// Presents the frame with a marker in its corner pixel and reads that pixel back. One miss or
// failed read settles on the texture; two hits in a row settle on the buffer.
void Renderer::probeKeeping() {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t drawn = 0, after = 0;
    SDL_RenderSetClipRect(target_, nullptr);
    const bool read = SDL_RenderReadPixels(target_, &corner, SDL_PIXELFORMAT_ARGB8888, &drawn, 4) == 0;
    // A marker a shade off the frame's own pixel, different each time.
    const uint32_t marker = (drawn ^ (0x030303u * static_cast<uint32_t>(markersKept_ + 1))) | 0xFF000000u;
    // Blending is off so that the marker lands exactly. With a drawn pixel of 0xFF102030 the first
    // marker is 0xFF132333; the second try flips by 0x060606 instead.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, static_cast<Uint8>(marker >> 16), static_cast<Uint8>(marker >> 8),
                           static_cast<Uint8>(marker), 255);
    SDL_RenderFillRect(target_, &corner);
    SDL_RenderPresent(target_);
    const bool kept = read &&
                      SDL_RenderReadPixels(target_, &corner, SDL_PIXELFORMAT_ARGB8888, &after, 4) == 0 &&
                      (after | 0xFF000000u) == marker;
    whole_ = true;  // the marker goes with the next frame
    if (!kept) {
        keeping_ = Keeping::Texture;
        useTexture_ = true;
        log::debug("render: the window's buffer is not kept across presents; frames are kept in a texture");
    } else if (++markersKept_ >= 2) {
        keeping_ = Keeping::Buffer;
        log::debug("render: the window's buffer is kept across presents; changes are drawn into it");
    }
}

bool Renderer::render(const Stage& stage) {
    int w = 0, h = 0;
    if (!compositor_ || !outputSize(w, h)) return false;
    const bool drew = draw(stage, w, h);
    // draw() leaves the frame texture bound, which capture() needs for reading; here it is
    // released at once.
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
    // Saved now, because the SDL calls in show() may replace the error text.
    const std::string readError = rc != 0 ? SDL_GetError() : "";
    if (useTexture_) SDL_SetRenderTarget(target_, nullptr);
    if (drew) show();
    if (rc != 0) return fail("cannot read the frame back: " + readError);
    uint32_t* px = frame->pixels();
    // The frame is opaque, so whatever alpha the target held is overwritten with 255.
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
    // The weak pointer does not keep the stage alive, so this also fails once the last rendered
    // stage has been destroyed.
    auto stage = std::dynamic_pointer_cast<const Stage>(lastStage_.lock());
    if (!stage) return fail("no stage has been rendered yet");
    return screenshot(*stage, path);
}

}  // namespace platform
