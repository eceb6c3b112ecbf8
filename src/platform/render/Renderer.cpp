#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Compositor.h"
#include "platform/render/PangoText.h"

namespace platform {

std::unique_ptr<render::Compositor> Renderer::makeCompositor() const {
    render::AtlasLimits limits;
    limits.pageSize = std::max(64, options_.atlasPageSize);
    limits.maxPages = std::max(1, options_.atlasPages);
    limits.maxPagedSide = std::min(limits.maxPagedSide, limits.pageSize / 4);
    return std::make_unique<render::Compositor>(target_, options_.allowPremultiplied, limits);
}

Renderer::Renderer(SDL_Renderer* target, RendererOptions options)
    : target_(target), options_(options) {
    installTextBackend();
    if (target_) {
        compositor_ = makeCompositor();
    } else {
        log::error("render: no SDL renderer to draw on");
    }
}

Renderer::~Renderer() = default;

void Renderer::setTarget(SDL_Renderer* target) {
    compositor_.reset();
    target_ = target;
    if (target_) {
        compositor_ = makeCompositor();
    }
    drawn_ = false;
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

void Renderer::compose(Stage& stage, int w, int h) {
    compositor_->compose(stage, w, h, stage.color());
    stats_.last = compositor_->frameStats();
    ++stats_.framesDrawn;
    lastStage_ = stage.weak_from_this();
    lastStagePtr_ = &stage;
    lastW_ = w;
    lastH_ = h;
    drawn_ = true;
}

bool Renderer::render(Stage& stage, bool force) {
    int w = 0, h = 0;
    if (!compositor_ || !outputSize(w, h)) return false;
    stage.setSize(w, h);
    const uint64_t generation = DisplayObject::renderGeneration();
    if (!force && drawn_ && generation == lastGeneration_ && w == lastW_ && h == lastH_ &&
        lastStagePtr_ == &stage) {
        ++stats_.framesSkipped;
        return false;
    }
    compose(stage, w, h);
    lastGeneration_ = generation;
    if (options_.present) SDL_RenderPresent(target_);
    return true;
}

BitmapDataPtr Renderer::capture(Stage& stage) {
    int w = 0, h = 0;
    if (!compositor_ || !outputSize(w, h)) return nullptr;
    stage.setSize(w, h);
    const uint64_t generation = DisplayObject::renderGeneration();
    compose(stage, w, h);
    lastGeneration_ = generation;
    auto frame = std::make_shared<BitmapData>(w, h, false, 0xFF000000u);
    // Read before presenting: after a present the back buffer's contents are undefined.
    const int rc = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels(),
                                        frame->stride());
    if (options_.present) SDL_RenderPresent(target_);
    if (rc != 0) {
        log::error(std::string("render: cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    uint32_t* px = frame->pixels();
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h); i < n; ++i) {
        px[i] |= 0xFF000000u;
    }
    return frame;
}

bool Renderer::screenshot(Stage& stage, const std::string& path, std::string* error) {
    auto frame = capture(stage);
    if (!frame) {
        if (error) *error = "no frame could be drawn";
        return false;
    }
    return frame->savePng(path, error);
}

bool Renderer::screenshot(const std::string& path, std::string* error) {
    auto stage = std::dynamic_pointer_cast<Stage>(lastStage_.lock());
    if (!stage) {
        if (error) *error = "no stage has been rendered yet";
        return false;
    }
    return screenshot(*stage, path, error);
}

}  // namespace platform
