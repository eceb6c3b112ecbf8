#pragma once
// A 64-bit running hash of everything in a subtree that changes its flattened picture.
#include <bit>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform::render {

struct Signature {
    uint64_t h = 0xcbf29ce484222325ull;
    void add(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0x100000001b3ull;
    }
    void add(double v) { add(std::bit_cast<uint64_t>(v)); }
    void add(const void* p) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void add(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
    }
};

// `h` with `v` mixed in.
inline uint64_t mixed(uint64_t h, uint64_t v) {
    Signature s;
    s.h = h;
    s.add(v);
    return s.h;
}

// Hashes `obj`'s subtree into `s`. `self`: the flattened object itself, whose own transform,
// alpha, visibility and blend are applied when its picture is drawn and so do not change
// the picture.
void hashNode(Signature& s, const DisplayObject& obj, bool self, bool inMask = false);

}  // namespace platform::render
