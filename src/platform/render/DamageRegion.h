#pragma once
// The parts of the window that changed since the last frame, as whole-pixel rectangles:
// collected one by one, then merged into a few (overlapping ones always; beyond a count,
// the pair whose union adds the least area) so that a frame redraws a handful of boxes.
#include <vector>

#include "platform/display/Geometry.h"

namespace platform::render {

class DamageRegion {
public:
    // Adds `r` rounded out to whole pixels and cut to `bounds`; empty boxes are dropped.
    void add(const Rect& r, const Rect& bounds);
    bool empty() const { return rects_.empty(); }
    void clear() { rects_.clear(); }

    // At most `maxRects` boxes covering everything added, none overlapping another.
    std::vector<Rect> merged(size_t maxRects) const;

    // The summed area of boxes that do not overlap (as merged() gives them).
    static double area(const std::vector<Rect>& rects);
    // Whether the boxes of `covers` together cover all of `r`.
    static bool covered(const Rect& r, const std::vector<Rect>& covers);

private:
    std::vector<Rect> rects_;
};

}  // namespace platform::render
