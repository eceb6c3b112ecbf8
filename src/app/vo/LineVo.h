#pragma once
// A segment of a line: ground lines, and the bands inside which handlers keep objects. The
// slope `k` is NaN when the ends differ by less than 1 unit in x (the segment is vertical);
// then `b` is the x of pt1, else the intercept.
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace app::vo {

class LineVo {
public:
    LineVo(const platform::Point& p1, const platform::Point& p2);

    // The intersection of two segments, or none (parallel, or outside either segment).
    static std::optional<platform::Point> getCrossPoint(const LineVo& l1, const LineVo& l2);
    // p0-p1, p1-p2, ... (no segment for fewer than two points).
    static std::vector<LineVo> parseLines(const std::vector<platform::Point>& points);

    bool isVertical() const;
    double getLength() const;
    // Direction from pt1 to pt2 in radians; getAngle2 from pt2 to pt1.
    double getAngle() const;
    double getAngle2() const;
    // k * x + b, not limited to the segment's extent; NaN for a vertical segment.
    double getY(double x) const;
    double getX(double y) const;
    bool containX(double x) const;
    LineVo clone() const { return LineVo(pt1, pt2); }
    // Inside the bounding box widened by 0.001 on every side.
    bool isPtOnLine(const platform::Point& p) const;
    platform::Rect getRectangle() const;
    std::string toString() const;
    // Whether the point lies on the straight line through the segment.
    bool isContainPt(const platform::Point& p) const;
    // A vector of length 10, perpendicular to the line, pointing towards the first point of
    // the list that is not on the line (the last point when all are on it).
    platform::Point getNormalLineFarPt(const std::vector<platform::Point>& points) const;

    platform::Point pt1;
    platform::Point pt2;
    double k = 0;
    double b = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// "(x=1, y=2)", the usual text form of a point.
std::string pointText(const platform::Point& p);

}  // namespace app::vo
