/*
 * Queues quads as four vertices and six indices each and draws the queue with one geometry call.
 * The queue has one texture, blend mode and sampling, held in the members, so add() sends the old
 * batch before it replaces them. The caller must flush after the last quad, since neither method
 * draws a remainder later.
 */
#include "platform/render/QuadBatch.h"

#include <string>

#include "platform/core/Log.h"

namespace platform::render {

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode mode, const Point (&corners)[4],
                    const SDL_FRect& src, int texW, int texH, SDL_Color tint, bool nearest) {
    if (!texture || texW <= 0 || texH <= 0) return;
    if (!vertices_.empty() && (texture != texture_ || mode != mode_ || nearest != nearest_)) flush();
    texture_ = texture;
    mode_ = mode;
    nearest_ = nearest;
    // Pixels become 0 to 1 texture coordinates: x 64 and width 32 in a 256-wide texture give u0
    // 0.25 and u1 0.375.
    const float u0 = src.x / static_cast<float>(texW);
    const float v0 = src.y / static_cast<float>(texH);
    const float u1 = (src.x + src.w) / static_cast<float>(texW);
    const float v1 = (src.y + src.h) / static_cast<float>(texH);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(
            {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, tint, uv[i]});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. A batch's second quad has base 4
    // and adds 4, 5, 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    ++quads_;
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    if (beforeDraw_) beforeDraw_(texture_);
    SDL_SetTextureBlendMode(texture_, mode_);
    // A GL renderer applies a texture's scale mode at once, to the draws it has queued too:
    // those go first.
    const SDL_ScaleMode scale = nearest_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = scale;
    if (SDL_GetTextureScaleMode(texture_, &current) != 0 || current != scale) {
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(texture_, scale);
    }
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
        log::warnOnce("render.geometry", std::string("render: drawing failed: ") + SDL_GetError());
    }
    // A failed draw is counted and dropped too, not tried again.
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform::render
