#pragma once
// Pixel conversions for uploading cairo images (premultiplied ARGB32, native order).
#include <cstdint>
#include <vector>

namespace platform::render {

// Copies a w x h image into `out` (rows packed), optionally inside a transparent ring of
// one pixel (then out is (w+2) x (h+2)).
void copyImage(const uint32_t* src, int srcStridePixels, int w, int h, bool ring,
               std::vector<uint32_t>& out);

// Turns premultiplied pixels (rows packed) into straight alpha in place. Fully transparent
// pixels take the colour of a visible neighbour, so that filtering across an edge does not
// pull in black.
void unpremultiplyWithBleed(std::vector<uint32_t>& pixels, int w, int h);

// Copies a w x h image into `out` (rows packed) with red and blue swapped: native ARGB32
// becomes the bytes R, G, B, A (SDL_PIXELFORMAT_ABGR8888), four pixels at a time.
void copySwappingRedBlue(const uint32_t* src, int srcStridePixels, int w, int h,
                         std::vector<uint32_t>& out);

}  // namespace platform::render
