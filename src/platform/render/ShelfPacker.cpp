#include "platform/render/ShelfPacker.h"

#include <algorithm>

namespace platform::render {

namespace {
// Shelves are opened a little taller than their first entry, so that entries of nearly the
// same height share them.
int shelfHeightFor(int h) { return (h + 3) / 4 * 4; }
}  // namespace

ShelfPacker::ShelfPacker(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::optional<ShelfPacker::Spot> ShelfPacker::allocate(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    // The shelf that wastes least height, among those not much taller than the entry; a new
    // shelf; or, when the page has no rows left, any shelf with room.
    const int slack = std::max(4, h / 4);
    auto pick = [&](bool anyHeight) {
        int best = -1;
        for (size_t i = 0; i < shelves_.size(); ++i) {
            const Shelf& s = shelves_[i];
            if (s.height < h || width_ - s.cursor < w) continue;
            if (!anyHeight && s.live > 0 && s.height > h + slack) continue;
            if (best < 0 || s.height < shelves_[static_cast<size_t>(best)].height) {
                best = static_cast<int>(i);
            }
        }
        return best;
    };
    int best = pick(false);
    if (best < 0) {
        const int sh = std::min(shelfHeightFor(h), height_ - top_);
        if (sh >= h) {
            shelves_.push_back({top_, sh, 0, 0});
            top_ += sh;
            best = static_cast<int>(shelves_.size()) - 1;
        } else {
            best = pick(true);
            if (best < 0) return std::nullopt;
        }
    }
    Shelf& s = shelves_[static_cast<size_t>(best)];
    const Spot spot{s.cursor, s.y, best};
    s.cursor += w;
    ++s.live;
    ++live_;
    return spot;
}

void ShelfPacker::release(int shelf) {
    if (shelf < 0 || shelf >= static_cast<int>(shelves_.size())) return;
    Shelf& s = shelves_[static_cast<size_t>(shelf)];
    if (s.live <= 0) return;
    --s.live;
    --live_;
    if (s.live == 0) s.cursor = 0;
    // Empty shelves at the top give their rows back, so that taller shelves can open there.
    while (!shelves_.empty() && shelves_.back().live == 0) {
        top_ = shelves_.back().y;
        shelves_.pop_back();
    }
}

void ShelfPacker::clear() {
    shelves_.clear();
    top_ = 0;
    live_ = 0;
}

}  // namespace platform::render
