/*
 * Chooses the SDL blend mode and the vertex colour for drawing a picture, from one of two sets
 * fixed at construction. A one-pixel trial texture decides: if the renderer takes a composed mode,
 * modes are built from blend factors for premultiplied colours, otherwise SDL's built-in ones
 * serve. A picture's mode() and tint() must be asked for with the same blend mode, since that
 * settles how its pixels carry alpha.
 */
#include "platform/render/Blending.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

SDL_BlendMode custom(SDL_BlendFactor src, SDL_BlendFactor dst, SDL_BlendFactor srcA,
                     SDL_BlendFactor dstA) {
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, srcA, dstA,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultipliedOver() {
    // The source already carries its alpha, so its factor is one: half-covered white, stored as
    // 128, over 100 gives 128 + 100 * (1 - 128/255), about 178.
    return custom(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                  SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

bool acceptsCustomModes(SDL_Renderer* renderer) {
    if (!renderer) return false;
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    // SDL composes a mode without asking the renderer; only setting it on a texture shows whether
    // it is supported.
    const bool ok = SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0;
    SDL_DestroyTexture(probe);
    return ok;
}

}  // namespace

Blending::Blending(SDL_Renderer* renderer) : Blending(renderer, true) {}

Blending::Blending(SDL_Renderer* renderer, bool allowPremultiplied)
    : premultiplied_(allowPremultiplied && acceptsCustomModes(renderer)) {}

std::optional<SDL_BlendMode> Blending::mode(BlendMode m) const {
    if (premultiplied_) {
        switch (m) {
            case BlendMode::Normal:
            case BlendMode::Layer: return premultipliedOver();
            case BlendMode::Add:
                return custom(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                              SDL_BLENDFACTOR_ONE);
            case BlendMode::Multiply:
                // Gives src * dst + dst * (1 - alpha), so a fully transparent source, whose colour
                // is 0, leaves the target as it was.
                return custom(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
            case BlendMode::Screen:
                // Gives src + dst * (1 - src): 0.5 on 0.5 becomes 0.75.
                return custom(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
            case BlendMode::Erase:
                // The source adds nothing and only scales the target: an opaque source clears it
                // here, while Alpha below keeps it.
                return custom(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
            case BlendMode::Alpha:
                return custom(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
                              SDL_BLENDFACTOR_SRC_ALPHA);
        }
        return premultipliedOver();
    }
    switch (m) {
        case BlendMode::Normal:
        case BlendMode::Layer: return SDL_BLENDMODE_BLEND;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
        case BlendMode::Erase:
        case BlendMode::Alpha: return std::nullopt;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color Blending::tint(double alpha, BlendMode m) const {
    const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    // Premultiplied pixels must fade in colour as well as alpha: 0.5 gives 128 in all four
    // channels, where straight alpha needs it in the last one only.
    if (premultipliedPixels(m)) return {a, a, a, a};
    return {255, 255, 255, a};
}

}  // namespace platform::render
