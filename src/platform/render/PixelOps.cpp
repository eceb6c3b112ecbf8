/*
 * Prepares 32-bit pixels with alpha in the top byte for upload: packing rows, undoing
 * premultiplication, and swapping red and blue. The routines are independent of each other. Source
 * strides count pixels, not bytes, and the copies go into a vector of the caller's, whose memory
 * can serve again for the next image.
 */
#include "platform/render/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace platform::render {

void copyImage(const uint32_t* src, int srcStridePixels, int w, int h, bool ring,
               std::vector<uint32_t>& out) {
    const int pad = ring ? 1 : 0;
    const int ow = w + 2 * pad, oh = h + 2 * pad;
    // Clears the whole output, which is what makes the ring transparent. A 2 x 2 image with a ring
    // becomes 4 x 4, and its first pixel lands at index 5.
    out.assign(static_cast<size_t>(ow) * static_cast<size_t>(oh), 0u);
    for (int y = 0; y < h; ++y) {
        std::memcpy(out.data() + static_cast<size_t>(y + pad) * static_cast<size_t>(ow) +
                        static_cast<size_t>(pad),
                    src + static_cast<size_t>(y) * static_cast<size_t>(srcStridePixels),
                    static_cast<size_t>(w) * sizeof(uint32_t));
    }
}

void unpremultiplyWithBleed(std::vector<uint32_t>& px, int w, int h) {
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (px.size() < n) return;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = px[i];
        const uint32_t a = p >> 24;
        // Alpha 0 would divide by zero, and at 255 both forms are the same.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // keeps a channel larger than its alpha from spilling into the next one.
        auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        px[i] =
            (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
    }
    // One pass of bleeding: transparent pixels next to visible ones borrow their colour
    // (alpha stays 0). Reads come from the straight image, so the order does not matter.
    std::vector<uint32_t> src(px.begin(), px.begin() + static_cast<std::ptrdiff_t>(n));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if ((src[i] >> 24) != 0) continue;
            // Left, right, above, then below: the first visible neighbour gives the colour.
            // Diagonal ones do not count, and pixels further out stay as they were.
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                const uint32_t q = src[static_cast<size_t>(ny[k]) * static_cast<size_t>(w) +
                                       static_cast<size_t>(nx[k])];
                if ((q >> 24) != 0) {
                    px[i] = q & 0x00FFFFFFu;
                    break;
                }
            }
        }
    }
}

namespace {
using Pixels4 = uint32_t __attribute__((vector_size(16)));

// Works on one pixel or on four lanes at once; alpha and green stay in place: 0x80112233 becomes
// 0x80332211.
template <typename T>
T swappedRedBlue(T p) {
    return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}
}  // namespace

void copySwappingRedBlue(const uint32_t* src, int srcStridePixels, int w, int h,
                         std::vector<uint32_t>& out) {
    // No clearing is needed, as the loops write each pixel.
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src + static_cast<size_t>(y) * static_cast<size_t>(srcStridePixels);
        uint32_t* d = out.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            Pixels4 p;
            // Copying through memcpy allows rows that are not aligned to 16 bytes. A row of 10
            // pixels takes two rounds here and leaves 2 for the loop below.
            std::memcpy(&p, s + x, sizeof p);
            p = swappedRedBlue(p);
            std::memcpy(d + x, &p, sizeof p);
        }
        for (; x < w; ++x) d[x] = swappedRedBlue(s[x]);
    }
}

}  // namespace platform::render
