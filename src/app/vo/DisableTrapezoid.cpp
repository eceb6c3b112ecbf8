/*
 * Measures the vertical gap from a footprint's bottom centre to a line: line y 300 and foot 280
 * give (0, 20), foot 310 gives none.
 */
#include "app/vo/DisableTrapezoid.h"

namespace app::vo {

std::optional<platform::Point> DisableTrapezoid::handleView(const platform::Rect& r, double) const {
    const double c = r.x + r.width / 2;
    const double foot = r.bottom();
    if (!line.containX(c) || line.isVertical()) return std::nullopt;
    const double y = line.getY(c);
    if (y < foot) return std::nullopt;
    return platform::Point{0, y - foot};
}

}  // namespace app::vo
