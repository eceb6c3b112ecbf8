#pragma once
// The parts of the window that changed since the last frame, as whole-pixel rectangles:
// collected one by one, then merged into a few (overlapping ones where their union costs no
// more than drawing both; beyond a count, the pair whose union adds the least area) so that
// a frame redraws a handful of boxes. Boxes may overlap: each is cleared and drawn whole.
#include <vector>

#include "platform/display/Geometry.h"

namespace platform::render {

class DamageRegion {
public:
    // Adds `r` rounded out to whole pixels and cut to `bounds`; empty boxes are dropped.
    void add(const Rect& r, const Rect& bounds);
    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    void clear() { rects_.clear(); }

    // At most `maxRects` boxes covering everything added.
    std::vector<Rect> merged(size_t maxRects) const;

    // The summed area of the boxes (an overlap counted for each box: it is drawn for each).
    static double area(const std::vector<Rect>& rects);
    // Whether the boxes of `covers` together cover all of `r`.
    static bool covered(const Rect& r, const std::vector<Rect>& covers);

private:
    std::vector<Rect> rects_;
};

}  // namespace platform::render
