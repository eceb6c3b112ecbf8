/*
 * Does the geometry of segments in slope-intercept form. The constructor derives k, b and the
 * bounding box from the end points once, and the other methods read those derived values, so
 * changing pt1 or pt2 afterwards leaves them stale. A NaN slope marks a vertical segment, and
 * callers of getY() and getX() have to allow for it.
 */
#include "app/vo/LineVo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace app::vo {

using platform::Point;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSame = 0.001;

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

std::string pointText(const Point& p) { return "(x=" + number(p.x) + ", y=" + number(p.y) + ")"; }

LineVo::LineVo(const Point& p1, const Point& p2) : pt1(p1), pt2(p2) {
    // Keeps the division below away from a tiny or zero width, which would give a huge or
    // undefined slope.
    if (std::abs(pt2.x - pt1.x) < 1) {
        k = kNaN;
        b = pt1.x;
    } else {
        k = (pt2.y - pt1.y) / (pt2.x - pt1.x);
        // For (0, 1) to (2, 5), k is 2 and b is 1.
        b = pt1.y - k * pt1.x;
    }
    minX = std::min(pt1.x, pt2.x);
    maxX = std::max(pt1.x, pt2.x);
    minY = std::min(pt1.y, pt2.y);
    maxY = std::max(pt1.y, pt2.y);
}

bool LineVo::isVertical() const { return std::isnan(k); }

std::optional<Point> LineVo::getCrossPoint(const LineVo& l1, const LineVo& l2) {
    // NaN never equals NaN, so two vertical segments pass this test; their y then comes out NaN
    // and fails isPtOnLine() at the end.
    if (l1.k == l2.k) return std::nullopt;
    if (!l1.isVertical() && !l2.isVertical() && std::abs(l1.k - l2.k) < kSame) return std::nullopt;
    Point p;
    if (l1.isVertical()) {
        p = {l1.b, l2.getY(l1.b)};
    } else if (l2.isVertical()) {
        p = {l2.b, l1.getY(l2.b)};
    } else {
        // Solves k1 * x + b1 = k2 * x + b2: for y = x and y = -x + 4, x is 4 / 2 = 2 and y is 2.
        p.x = (l2.b - l1.b) / (l1.k - l2.k);
        p.y = l1.k * p.x + l1.b;
    }
    // The point so far belongs to the endless lines, so it must also fall within both segments'
    // boxes.
    if (l1.isPtOnLine(p) && l2.isPtOnLine(p)) return p;
    return std::nullopt;
}

std::vector<LineVo> LineVo::parseLines(const std::vector<Point>& points) {
    std::vector<LineVo> out;
    for (size_t i = 1; i < points.size(); ++i) out.emplace_back(points[i - 1], points[i]);
    return out;
}

double LineVo::getLength() const { return Point::distance(pt1, pt2); }

double LineVo::getAngle() const { return std::atan2(pt2.y - pt1.y, pt2.x - pt1.x); }

double LineVo::getAngle2() const { return std::atan2(pt1.y - pt2.y, pt1.x - pt2.x); }

double LineVo::getY(double x) const { return k * x + b; }

double LineVo::getX(double y) const { return (y - b) / k; }

bool LineVo::containX(double x) const { return minX <= x && x <= maxX; }

bool LineVo::isPtOnLine(const Point& p) const {
    return p.x >= minX - kSame && p.x <= maxX + kSame && p.y >= minY - kSame && p.y <= maxY + kSame;
}

platform::Rect LineVo::getRectangle() const {
    return {minX, minY, std::abs(pt2.x - pt1.x), std::abs(pt2.y - pt1.y)};
}

std::string LineVo::toString() const {
    return "line pt1 " + pointText(pt1) + ",pt2 " + pointText(pt2) + ",k=" + number(k) +
           ",b=" + number(b);
}

bool LineVo::isContainPt(const Point& p) const {
    // Builds a line from p to one end and compares it with this one. An end less than 1 unit from
    // p would make that line count as vertical, hence the switch to pt2 near pt1.
    const LineVo l = Point::distance(p, pt1) < 1 ? LineVo(p, pt2) : LineVo(p, pt1);
    if (l.isVertical() && isVertical()) return std::abs(l.b - b) < kSame;
    if (!l.isVertical() && !isVertical()) return std::abs(l.b - b) < kSame && std::abs(l.k - k) < kSame;
    return false;
}

Point LineVo::getNormalLineFarPt(const std::vector<Point>& points) const {
    if (points.empty()) return {};
    Point far = points.back();
    for (const Point& p : points) {
        if (!isContainPt(p)) {
            far = p;
            break;
        }
    }
    Point foot;
    if (isVertical()) {
        foot = {b, far.y};
    } else if (std::abs(k) < 0.0001) {
        // A nearly flat line is treated as horizontal, which avoids dividing by a zero k below.
        foot = {far.x, b};
    } else {
        // Drops a perpendicular from far: for y = x and far (0, 4), m is -1, c is 4 and the foot
        // is (2, 2), so the result is about (-7.07, 7.07).
        const double m = -1 / k;
        const double c = far.y - m * far.x;
        foot.x = (c - b) / (k - m);
        foot.y = m * foot.x + c;
    }
    const double angle = std::atan2(far.y - foot.y, far.x - foot.x);
    return {10 * std::cos(angle), 10 * std::sin(angle)};
}

}  // namespace app::vo
