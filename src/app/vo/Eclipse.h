#pragma once
// An axis-aligned ellipse: oval table tops, trampolines, the carousel's orbit.
#include <utility>

#include "platform/display/Geometry.h"

namespace app::vo {

class Eclipse {
public:
    Eclipse(const platform::Point& c, double semiA, double semiB);

    // [top y, bottom y] of the ellipse at x; two NaN outside its x range.
    std::pair<double, double> getY(double x) const;
    // Whether the point lies between that pair at its own x, bounds included.
    bool contains(const platform::Point& p) const;
    // (center.x + a cos angle, center.y + b sin angle), angle in radians.
    platform::Point getPoint(double angle) const;

    platform::Point center;
    double a = 0;
    double b = 0;
    double aa = 0;
    double bb = 0;
};

}  // namespace app::vo
