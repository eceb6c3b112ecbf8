#pragma once
// How cached images (premultiplied by cairo) are blended on one SDL renderer. Renderers
// that take custom blend modes (OpenGL, GLES) blend premultiplied pixels directly; SDL's
// software renderer does not, so images are stored with straight alpha there and only the
// blend modes SDL has built in are available.
#include <SDL.h>

#include <optional>

#include "platform/display/DisplayObject.h"

namespace platform::render {

class Blending {
public:
    explicit Blending(SDL_Renderer* renderer);
    // Forces the straight-alpha way (tests use it to check both on one renderer).
    Blending(SDL_Renderer* renderer, bool allowPremultiplied);

    bool premultiplied() const { return premultiplied_; }
    // The SDL mode that draws an image with this blend mode, or nullopt when the renderer
    // has none (the caller skips the image and warns once).
    std::optional<SDL_BlendMode> mode(BlendMode m) const;
    // Whether pictures drawn with this mode are stored premultiplied. SDL's built-in
    // multiply needs that even on the software renderer: it adds src * dst whatever the
    // source alpha, which is right only when the colour is already scaled by it.
    bool premultipliedPixels(BlendMode m) const {
        return premultiplied_ || m == BlendMode::Multiply;
    }
    // The vertex colour that draws a picture stored for mode `m` at this alpha.
    SDL_Color tint(double alpha, BlendMode m = BlendMode::Normal) const;

private:
    bool premultiplied_ = false;
};

}  // namespace platform::render
