#include "platform/render/RenderTarget.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        log::error(std::string("render: cannot make a drawing surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log::error(std::string("render: cannot make a software renderer: ") + SDL_GetError());
    }
}

SoftwareTarget::~SoftwareTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    // Quads that share a texture are only merged into one draw when batching is on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL's renderers use neither a depth nor a stencil buffer: without them a software GL
    // keeps 8 MB less at 1920 x 1080. Read when the renderer makes the window's GL context.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) {
        return r;
    }
    log::info(std::string("render: no accelerated renderer (") + SDL_GetError() +
              "); drawing in software");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) log::error(std::string("render: cannot make a renderer: ") + SDL_GetError());
    return r;
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace platform
