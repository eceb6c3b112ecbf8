#include "platform/render/DirectPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Compositor.h"
#include "platform/render/LeafImage.h"
#include "platform/render/PixelOps.h"

namespace platform::render {

DirectTextures::DirectTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxSide_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    if (renderer_ && (info.flags & SDL_RENDERER_SOFTWARE) == 0) format_ = SDL_PIXELFORMAT_ABGR8888;
}

DirectTextures::~DirectTextures() {
    for (auto& e : entries_) {
        if (e->texture) SDL_DestroyTexture(e->texture);
        e->texture = nullptr;
    }
}

std::shared_ptr<DirectTextures::Entry> DirectTextures::make(int w, int h) {
    if (!renderer_ || w <= 0 || h <= 0 || w > maxSide_ || h > maxSide_) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        log::warnOnce("render.direct-texture", "render: cannot create a " + std::to_string(w) + "x" +
                                                   std::to_string(h) + " texture for pixels: " + SDL_GetError());
        return nullptr;
    }
    auto e = std::make_shared<Entry>();
    e->texture = t;
    e->width = w;
    e->height = h;
    entries_.push_back(e);
    return e;
}

void DirectTextures::sweep() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
        if (e.use_count() > 1) return false;
        if (e->texture) SDL_DestroyTexture(e->texture);
        return true;
    });
}

const Bitmap* DirectPicture::takes(const DisplayObject& obj, const Matrix& toDevice) {
    if (!obj.contentIsPixels()) return nullptr;
    const auto* bitmap = dynamic_cast<const Bitmap*>(&obj);
    if (!bitmap || !bitmap->streamed() || !bitmap->holdsPixels()) return nullptr;
    // Unturned and unmirrored: a plain scale on each axis.
    if (!toDevice.axisAligned() || toDevice.a <= 0 || toDevice.d <= 0) {
        return nullptr;
    }
    return bitmap;
}

bool DirectPicture::upload(Compositor& c, const Bitmap& bitmap) {
    const BitmapDataPtr& data = bitmap.bitmapData();
    if (!data || data->width() <= 0 || data->height() <= 0) return false;
    const int w = data->width(), h = data->height();
    if (uploaded_ && w == width_ && h == height_ && version_ == bitmap.contentVersion()) return true;
    // A smaller picture goes on the texture there is; only a larger one needs a new texture.
    // The first is made the size of the window already, so that a player going to full
    // screen and back makes none (making a texture of the window's size on Mesa's software
    // OpenGL and filling it the first time costs about 15 ms: better at the first picture,
    // behind the player's busy indicator, than at the press of its full-screen button).
    if (!entry_ || entry_->width < w || entry_->height < h) {
        uploaded_ = false;
        const int viewW = static_cast<int>(c.view().width), viewH = static_cast<int>(c.view().height);
        entry_ = c.directTextures().make(std::max({w, entry_ ? entry_->width : 0, viewW}),
                                         std::max({h, entry_ ? entry_->height : 0, viewH}));
        if (!entry_) entry_ = c.directTextures().make(w, h);  // the window is larger than a texture
        failed_ = !entry_;
        if (!entry_) return false;
    }
    const SDL_Rect area{0, 0, w, h};
    const bool straight = !c.blending().premultipliedPixels(BlendMode::Normal) && data->transparent();
    const bool swapped = c.directTextures().format() == SDL_PIXELFORMAT_ABGR8888;
    const uint32_t* pixels = data->pixels();
    int pitch = data->stride();
    if (straight || swapped) {
        if (swapped) copySwappingRedBlue(data->pixels(), data->stride() / 4, w, h, scratch_);
        else copyImage(data->pixels(), data->stride() / 4, w, h, false, scratch_);
        if (straight) unpremultiplyWithBleed(scratch_, w, h);  // alpha and the colour bytes alike
        pixels = scratch_.data();
        pitch = w * 4;
    }
    SDL_UpdateTexture(entry_->texture, &area, pixels, pitch);
    // On a larger texture the picture's last column and row are repeated beside it, so that
    // filtering at its edges finds no older picture there.
    if (w < entry_->width) {
        const SDL_Rect column{w, 0, 1, h};
        SDL_UpdateTexture(entry_->texture, &column, pixels + (w - 1), pitch);
    }
    if (h < entry_->height) {
        const SDL_Rect row{0, h, w, 1};
        SDL_UpdateTexture(entry_->texture, &row, reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(pitch) * (h - 1), pitch);
    }
    ++c.frameStats().uploads;
    width_ = w;
    height_ = h;
    version_ = bitmap.contentVersion();
    uploaded_ = true;
    return true;
}

std::optional<Rect> DirectPicture::opaqueBox(const Bitmap& bitmap, const Matrix& toDevice, double alpha) const {
    // Known from the pixels before they are uploaded: the frame drawing them replaces them.
    if (alpha < 1 || failed_) return std::nullopt;
    const BitmapDataPtr& data = bitmap.bitmapData();
    if (!data || data->transparent()) return std::nullopt;
    const Matrix at = snapped(toDevice);
    if (!landsOnWholePixels(at)) return std::nullopt;
    return at.apply(Rect{0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())});
}

bool DirectPicture::draw(Compositor& c, const Bitmap& bitmap, const Matrix& toDevice, double alpha) {
    if (!upload(c, bitmap)) return false;
    const double w = width_, h = height_;
    // Shown 1:1, pixels go on whole pixels even while they move by fractions.
    const Matrix at = snapped(toDevice);
    const bool oneToOne = landsOnWholePixels(at);
    const Point q[4] = {at.apply(Point{0, 0}), at.apply(Point{w, 0}), at.apply(Point{w, h}), at.apply(Point{0, h})};
    const SlotView view{entry_->texture, {0, 0, width_, height_}, entry_->width, entry_->height};
    const SDL_FRect src{0, 0, static_cast<float>(w), static_cast<float>(h)};
    const bool opaque = oneToOne && !bitmap.bitmapData()->transparent();
    ++c.frameStats().direct;
    c.emit(view, src, q, BlendMode::Normal, alpha, (oneToOne && c.nearestOneToOne()) || !bitmap.smoothing(), opaque);
    return true;
}

}  // namespace platform::render
