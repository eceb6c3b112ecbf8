#include "platform/render/ShelfPacker.h"

#include <algorithm>
#include <iterator>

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
            if (s.height < h || spanFor(s, w) < 0) continue;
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
    const int at = spanFor(s, w);
    Spot spot{s.cursor, s.y, best};
    if (at < static_cast<int>(s.gaps.size())) {
        Span& gap = s.gaps[static_cast<size_t>(at)];
        spot.x = gap.x;
        gap.x += w;
        gap.w -= w;
        if (gap.w == 0) s.gaps.erase(s.gaps.begin() + at);
    } else {
        s.cursor += w;
    }
    ++s.live;
    ++live_;
    return spot;
}

int ShelfPacker::spanFor(const Shelf& s, int w) const {
    // The narrowest gap that fits, so that wide gaps stay for wide entries.
    int best = -1;
    for (size_t i = 0; i < s.gaps.size(); ++i) {
        if (s.gaps[i].w >= w && (best < 0 || s.gaps[i].w < s.gaps[static_cast<size_t>(best)].w)) {
            best = static_cast<int>(i);
        }
    }
    if (best >= 0) return best;
    return width_ - s.cursor >= w ? static_cast<int>(s.gaps.size()) : -1;
}

void ShelfPacker::release(const Spot& spot, int w) {
    const int shelf = spot.shelf;
    if (shelf < 0 || shelf >= static_cast<int>(shelves_.size())) return;
    Shelf& s = shelves_[static_cast<size_t>(shelf)];
    if (s.live <= 0) return;
    --s.live;
    --live_;
    if (s.live == 0) {
        s.cursor = 0;
        s.gaps.clear();
    } else if (w > 0 && spot.x >= 0 && spot.x + w <= s.cursor) {
        // The freed span joins the gaps beside it; one that reaches the cursor gives its
        // width back to the shelf's end.
        auto next = std::lower_bound(s.gaps.begin(), s.gaps.end(), spot.x,
                                     [](const Span& g, int x) { return g.x < x; });
        Span freed{spot.x, w};
        if (next != s.gaps.end() && next->x == freed.x + freed.w) {
            freed.w += next->w;
            next = s.gaps.erase(next);
        }
        if (next != s.gaps.begin() && std::prev(next)->x + std::prev(next)->w == freed.x) {
            auto prev = std::prev(next);
            freed.x = prev->x;
            freed.w += prev->w;
            next = s.gaps.erase(prev);
        }
        if (freed.x + freed.w == s.cursor) {
            s.cursor = freed.x;
        } else {
            s.gaps.insert(next, freed);
        }
    }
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
