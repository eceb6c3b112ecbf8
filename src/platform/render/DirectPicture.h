#pragma once
// Pixels shown as they are. A streamed bitmap (Bitmap::setStreamed: a video's pictures, new
// every frame) drawn unturned at a plain scale goes to a texture of its own, the bitmap's
// size, updated in place when its pixels change, and is drawn as one quad: no cairo, no
// cached tiles, so a new picture costs one upload. Drawn 1:1 it goes on whole pixels and is
// sampled at the nearest pixel (copied without blending when opaque); at another scale it
// is filtered as the bitmap's smoothing says. On a renderer that blends straight alpha,
// transparent pixels are converted first. Anything else (turned, mirrored, larger than a
// texture, not streamed, pixels not in memory) is LeafImage's.
//
// On an accelerated renderer the texture takes the bytes R, G, B, A and the pixels are
// swapped into that order on the way (about the cost of a copy): Mesa's software OpenGL
// converts native ARGB uploads pixel by pixel (3.2 ms for a 1920 x 1080 picture against
// 0.4 ms in its own order, measured). SDL's software renderer takes them as they are.
//
// A picture's texture is made at least the size of the window, and a picture smaller than
// its texture uses the texture's top-left part, so a player going to full screen and back
// keeps its texture. The textures belong to the
// compositor (DirectTextures), which destroys them with itself;
// a picture only holds on to its entry, and an entry no picture holds is destroyed at the
// start of the next frame.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace platform::render {

class Compositor;

class DirectTextures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit DirectTextures(SDL_Renderer* renderer);
    // The pixel format of the textures: SDL_PIXELFORMAT_ARGB8888 (native cairo pixels) or
    // SDL_PIXELFORMAT_ABGR8888 (red and blue swapped).
    uint32_t format() const { return format_; }
    ~DirectTextures();
    DirectTextures(const DirectTextures&) = delete;
    DirectTextures& operator=(const DirectTextures&) = delete;

    // A new w x h texture, or nullptr (the error is logged once).
    std::shared_ptr<Entry> make(int w, int h);
    // Destroys the textures no picture holds any more.
    void sweep();
    int count() const { return static_cast<int>(entries_.size()); }

private:
    SDL_Renderer* renderer_;
    uint32_t format_ = SDL_PIXELFORMAT_ARGB8888;
    int maxSide_ = 16384;
    std::vector<std::shared_ptr<Entry>> entries_;
};

class DirectPicture {
public:
    // The streamed bitmap `obj` is, when it is drawn this way with `toDevice`; else nullptr.
    static const Bitmap* takes(const DisplayObject& obj, const Matrix& toDevice);

    // False when no texture could be had for the pixels: the caller draws them another way.
    bool draw(Compositor& c, const Bitmap& bitmap, const Matrix& toDevice, double alpha);
    // The device box the picture covers with opaque pixels when drawn with `toDevice` at
    // `alpha` (1:1 on whole pixels only).
    std::optional<Rect> opaqueBox(const Bitmap& bitmap, const Matrix& toDevice, double alpha) const;

private:
    bool upload(Compositor& c, const Bitmap& bitmap);

    std::shared_ptr<DirectTextures::Entry> entry_;
    int width_ = 0, height_ = 0;  // of the picture on the texture (from its top-left corner)
    uint64_t version_ = 0;
    bool uploaded_ = false;
    bool failed_ = false;  // no texture could be made at this size
    std::vector<uint32_t> scratch_;
};

}  // namespace platform::render
