/*
 * Fixes the arithmetic of a line segment that placement code builds on: slope and intercept,
 * bounding box, crossing points, point tests and normals. Segments less than one unit wide take a
 * separate path as verticals, with no usable slope, so most groups of tests try one beside an
 * ordinary slope. Some answers hold for the endless line and others stop at the segment's ends,
 * and the tests show which is which.
 */
#include "app/vo/LineVo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using app::vo::LineVo;
using platform::Point;

TEST(LineVo, SlopeInterceptAndBoxOfASegment) {
    // k is (100 - 200) / (300 - 100) = -0.5 and b is 200 + 0.5 x 100 = 250. The box sorts the
    // ends, so minY comes from the second point.
    const LineVo l({100, 200}, {300, 100});
    EXPECT_DOUBLE_EQ(l.k, -0.5);
    EXPECT_DOUBLE_EQ(l.b, 250);
    EXPECT_EQ(l.minX, 100);
    EXPECT_EQ(l.maxX, 300);
    EXPECT_EQ(l.minY, 100);
    EXPECT_EQ(l.maxY, 200);
    EXPECT_EQ(l.getRectangle(), (platform::Rect{100, 100, 200, 100}));
    EXPECT_DOUBLE_EQ(l.getLength(), std::hypot(200, 100));
    EXPECT_DOUBLE_EQ(l.getAngle(), std::atan2(-100, 200));
    // The same direction seen from the second point back to the first, so both differences change
    // sign.
    EXPECT_DOUBLE_EQ(l.getAngle2(), std::atan2(100, -200));
    // Solves the line for x: (150 - 250) / -0.5 = 200.
    EXPECT_DOUBLE_EQ(l.getX(150), 200);
    EXPECT_EQ(l.toString(), "line pt1 (x=100, y=200),pt2 (x=300, y=100),k=-0.5,b=250");
}

TEST(LineVo, ASegmentLessThanOneUnitWideIsVertical) {
    const LineVo l({0, 0}, {0.5, 100});
    EXPECT_TRUE(l.isVertical());
    // The slope is NaN and not a huge number, so a caller must ask isVertical() before using k,
    // and getY() passes the NaN on.
    EXPECT_TRUE(std::isnan(l.k));
    EXPECT_EQ(l.b, 0);
    EXPECT_TRUE(std::isnan(l.getY(0)));
    // Exactly one unit wide already counts as a slope.
    const LineVo wide({0, 0}, {1, 100});
    EXPECT_FALSE(wide.isVertical());
}

TEST(LineVo, GetYAnswersOutsideTheSegmentOnlyContainXLimitsIt) {
    const LineVo l({0, 900}, {100, 1000});
    // The line is y = x + 900, carried on past both ends. A caller that wants the segment alone
    // has to ask containX() first, which includes the ends and allows no tolerance.
    EXPECT_DOUBLE_EQ(l.getY(500), 1400);
    EXPECT_DOUBLE_EQ(l.getY(-100), 800);
    EXPECT_TRUE(l.containX(0));
    EXPECT_TRUE(l.containX(100));
    EXPECT_FALSE(l.containX(100.01));
    EXPECT_FALSE(l.containX(-0.01));
}

TEST(LineVo, CrossPoints) {
    struct Row {
        const char* what;
        LineVo a, b;
        bool crosses;
        Point at;
    };
    // The nearly parallel pair has slopes 1 and 1.0005 and would meet far away at x -20000. The
    // last pair meets at (50, 50), while both segments end at x 10.
    const Row rows[] = {
        {"an X", LineVo({0, 0}, {100, 100}), LineVo({0, 100}, {100, 0}), true, {50, 50}},
        {"a vertical and a slope", LineVo({50, -10}, {50, 200}), LineVo({0, 0}, {100, 100}), true, {50, 50}},
        {"a slope and a vertical", LineVo({0, 0}, {100, 100}), LineVo({50, -10}, {50, 200}), true, {50, 50}},
        {"parallel", LineVo({0, 0}, {100, 100}), LineVo({0, 10}, {100, 110}), false, {}},
        {"nearly parallel", LineVo({0, 0}, {1000, 1000}), LineVo({0, 10}, {1000, 1010.5}), false, {}},
        {"two verticals", LineVo({0, 0}, {0, 100}), LineVo({0, 0}, {0.2, 100}), false, {}},
        {"lines cross beyond the segments", LineVo({0, 0}, {10, 10}), LineVo({0, 100}, {10, 90}), false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto p = LineVo::getCrossPoint(r.a, r.b);
        ASSERT_EQ(p.has_value(), r.crosses);
        if (p) {
            EXPECT_NEAR(p->x, r.at.x, 1e-9);
            EXPECT_NEAR(p->y, r.at.y, 1e-9);
        }
    }
}

TEST(LineVo, ParseLinesJoinsConsecutivePointsAndClonesCopy) {
    // Neighbouring lines share a point, so n points give n - 1 lines and a single point gives
    // none.
    const auto lines = LineVo::parseLines({{0, 0}, {10, 0}, {20, 10}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pt2, (Point{10, 0}));
    EXPECT_EQ(lines[1].pt1, (Point{10, 0}));
    EXPECT_TRUE(LineVo::parseLines({{1, 1}}).empty());
    LineVo copy = lines[1].clone();
    // Changing the copy must leave the original alone, so a clone has to own its points.
    copy.pt1.x = 99;
    EXPECT_EQ(lines[1].pt1.x, 10);
    EXPECT_EQ(copy.pt2, lines[1].pt2);
}

TEST(LineVo, PointsOnTheBoxAndOnTheLine) {
    const LineVo l({0, 0}, {100, 50});
    // The far corner is (100, 50): a point 0.0009 beyond it still passes, while one 0.002 too far
    // right fails.
    EXPECT_TRUE(l.isPtOnLine({100.0009, 50.0009}));
    EXPECT_FALSE(l.isPtOnLine({100.002, 25}));
    EXPECT_TRUE(l.isContainPt({200, 100}));   // on the straight line, beyond the segment
    EXPECT_TRUE(l.isContainPt({0.5, 0.25}));  // near pt1: measured against pt2
    // At x 50 the line is at y 25, so this point is 5 off.
    EXPECT_FALSE(l.isContainPt({50, 30}));
    const LineVo v({10, 0}, {10, 100});
    // With no slope to compare, x alone decides: a point far beyond the end passes and one a
    // single unit aside fails.
    EXPECT_TRUE(v.isContainPt({10, 500}));
    EXPECT_FALSE(v.isContainPt({11, 500}));
}

TEST(LineVo, NormalTowardsTheFirstPointOffTheLine) {
    const LineVo flat({0, 100}, {100, 100});
    // The first point lies on the line and gives no side, so it is skipped. The second is above,
    // and the result is a vector of length 10 towards it.
    const Point up = flat.getNormalLineFarPt({{50, 100}, {30, 40}});
    EXPECT_NEAR(up.x, 0, 1e-9);
    EXPECT_NEAR(up.y, -10, 1e-9);
    const LineVo v({10, 0}, {10, 100});
    const Point right = v.getNormalLineFarPt({{60, 20}});
    EXPECT_NEAR(right.x, 10, 1e-9);
    EXPECT_NEAR(right.y, 0, 1e-9);
    const LineVo diag({0, 0}, {100, 100});
    // The point lies on the side where x falls and y grows, so the 10 units split into -7.07 and
    // 7.07.
    const Point n = diag.getNormalLineFarPt({{0, 100}});
    EXPECT_NEAR(n.x, -10 / std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(n.y, 10 / std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(n.length(), 10, 1e-9);
}

}  // namespace
