/*
 * Hashes a display subtree by walking it in painting order and mixing in what each node
 * contributes. The device matrix is carried down the walk so that subtrees outside the clip can be
 * skipped. At a node painted as a group, the walk changes to one that takes in the whole subtree,
 * hidden children included. That may change the value without a visible change, which costs only a
 * needless repaint.
 */
#include "platform/display/PaintSignature.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <variant>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

namespace {

struct Hash {
    uint64_t h = 0xcbf29ce484222325ull;
    void add(uint64_t v) {
        // The old state is mixed into each step, so the order of the values counts and not just
        // their set.
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0x100000001b3ull;
    }
    // Doubles go in by their bits, so 0.0 and -0.0 count as different although they compare equal.
    void add(double v) { add(std::bit_cast<uint64_t>(v)); }
    void add(const void* p) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void add(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
    }
    void add(const Rect& r) {
        for (double v : {r.x, r.y, r.width, r.height}) add(v);
    }
};

bool flattened(const DisplayObject& obj) {
    return obj.mask() || obj.blendMode() != BlendMode::Normal || !obj.filters().empty() || obj.cacheAsBitmap();
}

// What a node adds of itself, whatever its children.
void addNode(Hash& s, const DisplayObject& obj) {
    s.add(&obj);
    s.add(obj.contentVersion());
    s.add(obj.localMatrix());
    s.add(obj.alpha());
    s.add(static_cast<uint64_t>(obj.visible()));
    s.add(static_cast<uint64_t>(obj.isMask()));
    s.add(static_cast<uint64_t>(obj.blendMode()));
    s.add(static_cast<uint64_t>(obj.cacheAsBitmap()));
    if (const auto& sr = obj.scrollRect()) s.add(*sr);
    for (const Filter& f : obj.filters()) {
        if (const auto* b = std::get_if<BlurFilter>(&f)) {
            s.add(b->blurX);
            s.add(b->blurY);
            s.add(static_cast<uint64_t>(b->quality));
        }
    }
}

// The whole subtree (and its masks), culled nowhere.
void addWhole(Hash& s, const DisplayObject& obj) {
    addNode(s, obj);
    if (const auto& mask = obj.mask()) {
        // A mask may hang elsewhere in the tree, so its placement relative to the node is mixed
        // in: it changes when an ancestor moves only one of them, which the local matrices in
        // addNode would not show.
        s.add(obj.concatenatedMatrix().inverted() * mask->concatenatedMatrix());
        addWhole(s, *mask);
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        // The count tells tree shapes apart, such as two siblings from a child with its own child.
        s.add(static_cast<uint64_t>(c->numChildren()));
        for (const auto& child : c->children()) addWhole(s, *child);
    }
}

bool misses(const DisplayObject& obj, const Matrix& toDevice, const Rect& clip) {
    const auto& bounds = obj.paintBounds();
    // A node without paint bounds is not culled, so it is still hashed.
    if (!bounds) return false;
    const Rect dev = toDevice.apply(*bounds);
    // Touching edges count as inside: with a clip from 0 to 100, a box starting at 100 is kept.
    return !(dev.x <= clip.right() && clip.x <= dev.right() && dev.y <= clip.bottom() && clip.y <= dev.bottom());
}

void addInside(Hash& s, const DisplayObject& obj, const Matrix& toDevice, const Rect& clip);

// As the painter's paintChild: hidden nodes, masks and nodes outside the clip paint nothing.
void addChild(Hash& s, const DisplayObject& obj, const Matrix& parentToDevice, const Rect& clip) {
    if (!obj.visible() || obj.isMask()) return;
    const Matrix toDevice = parentToDevice * obj.localMatrix();
    if (misses(obj, toDevice, clip)) return;
    if (flattened(obj)) {
        addWhole(s, obj);
        return;
    }
    addNode(s, obj);
    addInside(s, obj, toDevice, clip);
}

void addInside(Hash& s, const DisplayObject& obj, const Matrix& toDevice, const Rect& clip) {
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        for (const auto& child : c->children()) addChild(s, *child, toDevice, clip);
    }
}

}  // namespace

uint64_t paintSignature(const DisplayObject& obj, const Matrix& toDevice, const Rect& clip) {
    return paintSignature(obj, toDevice, clip, 0, std::numeric_limits<int>::max());
}

uint64_t paintSignature(const DisplayObject& obj, const Matrix& toDevice, const Rect& clip, int first, int end) {
    Hash s;
    s.add(toDevice);
    s.add(clip);
    // The object's own content (painted with the first child) and its scroll rectangle,
    // its own transform aside.
    s.add(&obj);
    // Only a range that starts at the first child covers the object's own content. When children
    // are split into [0, 3) and [3, n), a change to that content alters just the first value.
    if (first <= 0) s.add(obj.contentVersion());
    if (const auto& sr = obj.scrollRect()) s.add(*sr);
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        const auto& children = c->children();
        const int n = static_cast<int>(children.size());
        // The range is cut to the children there are, which lets the overload above pass the
        // largest int as its end.
        for (int i = std::max(first, 0); i < std::min(end, n); ++i) {
            addChild(s, *children[static_cast<size_t>(i)], toDevice, clip);
        }
    }
    return s.h;
}

}  // namespace platform
