/*
 * Answers height, containment and perimeter queries for an ellipse, using squared semi-axes
 * computed once in the constructor; a later change to a or b does not reach aa and bb.
 */
#include "app/vo/Eclipse.h"

#include <cmath>
#include <limits>

namespace app::vo {

Eclipse::Eclipse(const platform::Point& c, double semiA, double semiB)
    : center(c), a(semiA), b(semiB), aa(semiA * semiA), bb(semiB * semiB) {}

std::pair<double, double> Eclipse::getY(double x) const {
    const double dx = x - center.x;
    const double rest = 1 - dx * dx / aa;
    // Negated so that a NaN, as from 0 / 0 with a zero semi-axis, also takes this exit.
    if (!(rest >= 0)) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    const double h = std::sqrt(bb * rest);
    return {center.y - h, center.y + h};
}

bool Eclipse::contains(const platform::Point& p) const {
    const auto [top, bottom] = getY(p.x);
    // Comparisons with NaN are false, so a point beyond the x range is outside.
    return p.y >= top && p.y <= bottom;
}

platform::Point Eclipse::getPoint(double angle) const {
    return {center.x + a * std::cos(angle), center.y + b * std::sin(angle)};
}

}  // namespace app::vo
