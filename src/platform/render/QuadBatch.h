#pragma once
// Collects textured quads that share a texture and a blend mode and draws them with one
// SDL_RenderGeometry call; a quad with another texture, mode or sampling sends the batch
// first.
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform::render {

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Called with the texture just before a batch is drawn with it.
    void setBeforeDraw(std::function<void(SDL_Texture*)> f) { beforeDraw_ = std::move(f); }

    // corners: the quad's top-left, top-right, bottom-right and bottom-left on the target;
    // `src`: the matching rectangle in the texture's pixels (texW x texH).
    // `nearest`: sample the nearest texel (the quad shows its pixels 1:1), else filter.
    void add(SDL_Texture* texture, SDL_BlendMode mode, const Point (&corners)[4],
             const SDL_FRect& src, int texW, int texH, SDL_Color tint, bool nearest = false);
    // Hands the queued quads to SDL.
    void flush();

    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }
    void resetCounters() { drawCalls_ = quads_ = 0; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    bool nearest_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::function<void(SDL_Texture*)> beforeDraw_;
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace platform::render
