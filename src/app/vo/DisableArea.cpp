/*
 * Keeps a rectangle's push-out rules and turns them into one displacement for a footprint. Rules
 * gather in adjustMethods through addAdjustPolicy(), and adjust() sums the pushes of those that
 * apply, judging depth by the footprint's bottom edge alone.
 */
#include "app/vo/DisableArea.h"

namespace app::vo {

void DisableArea::addAdjustPolicy(const AdjustMethod& method) {
    const double sign = method.offset > 0 ? 1 : -1;
    if (method.isX()) checkPolicy.x = sign;
    else checkPolicy.y = sign;
    adjustMethods.push_back(method);
}

bool DisableArea::contains(const platform::Rect& r) const {
    if (checkPolicy.x > 0 && r.left() >= rect.left() && r.left() <= rect.right()) return true;
    const double cx = r.x + r.width / 2;
    return r.bottom() >= rect.top() && r.bottom() < rect.bottom() && cx >= rect.left() &&
           cx <= rect.right();
}

std::optional<platform::Point> DisableArea::adjust(const platform::Rect& r) const {
    const double cx = r.x + r.width / 2;
    // Strict bounds, so a foot resting exactly on an edge gets no push.
    const bool footInside = r.bottom() > rect.top() && r.bottom() < rect.bottom();
    double dx = 0, dy = 0;
    for (const AdjustMethod& m : adjustMethods) {
        if (!footInside) continue;
        if (m.isX()) {
            if (m.offset > 0) {
                if (r.left() > rect.left() && r.left() < rect.right()) {
                    // Lands the left edge m.offset beyond the area's right edge: with right 100,
                    // r.left 90 and offset 5, the push is 15 and the left edge ends at 105.
                    dx += m.offset + (rect.right() - r.left());
                }
            } else if (r.right() > rect.left() && r.left() < rect.right()) {
                dx += m.offset + (rect.left() - r.right());
            }
        } else if (cx > rect.left() && cx < rect.right()) {
            dy += m.offset + (m.offset > 0 ? rect.bottom() - r.bottom() : rect.top() - r.bottom());
        }
    }
    // Opposite pushes that cancel out also count as none.
    if (dx == 0 && dy == 0) return std::nullopt;
    return platform::Point{dx, dy};
}

}  // namespace app::vo
