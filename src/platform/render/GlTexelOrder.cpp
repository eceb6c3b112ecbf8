#include "platform/render/GlTexelOrder.h"

#include <SDL_opengl.h>

#include <cstring>

namespace platform::render {
namespace {

using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                   const void*);
using GetTexLevelParameteriv = void(APIENTRY*)(GLenum, GLint, GLenum, GLint*);
using GetError = GLenum(APIENTRY*)();

bool isGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::strcmp(info.name, "opengl") == 0;
}

// Binds `texture` as a plain 2D texture (not a rectangle one, whose coordinates are in pixels).
bool bind2d(SDL_Texture* texture) {
    float sx = 0, sy = 0;
    if (SDL_GL_BindTexture(texture, &sx, &sy) != 0) return false;
    if (sx == 1.0f && sy == 1.0f) return true;
    SDL_GL_UnbindTexture(texture);
    return false;
}

}  // namespace

bool useWindowTexelOrder(SDL_Renderer* renderer, SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!texture || !isGl(renderer) || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    auto texImage = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
    auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    if (!texImage || !getError) return false;
    // SDL queues its draws: the ones still queued must not see the texture change.
    SDL_RenderFlush(renderer);
    if (!bind2d(texture)) return false;
    const auto clearErrors = [&] {
        while (getError() != GL_NO_ERROR) {
        }
    };
    clearErrors();
    // Through one pixel first: the storage SDL made is freed before the new one is made, which
    // then takes its place in malloc's heap (made while the old one lived, it would leave the
    // old block kept there as a hole: the park's scroll peaked 45 MB higher).
    texImage(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    texImage(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    const bool ok = getError() == GL_NO_ERROR;
    if (!ok) {
        // Out of memory, most likely: back to SDL's own layout, at its size.
        texImage(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        clearErrors();
    }
    SDL_GL_UnbindTexture(texture);
    return ok;
}

int glInternalFormat(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!texture || !isGl(renderer)) return 0;
    auto get = reinterpret_cast<GetTexLevelParameteriv>(
        SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    if (!get) return 0;
    SDL_RenderFlush(renderer);
    if (!bind2d(texture)) return 0;
    GLint v = 0;
    get(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &v);
    SDL_GL_UnbindTexture(texture);
    return v;
}

}  // namespace platform::render
