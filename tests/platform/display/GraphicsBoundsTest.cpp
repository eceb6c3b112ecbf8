// The box around vector graphics seen through a transform: a turned circle keeps its
// diameter, other shapes reach no further than their own box turned, and strokes count
// their caps and joins.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "platform/display/Graphics.h"

namespace {

using namespace platform;

void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.width, want.width, 1e-6) << what;
    EXPECT_NEAR(got.height, want.height, 1e-6) << what;
}

// A line in `style` through `points`.
Graphics stroked(const LineStyle& style, std::initializer_list<Point> points) {
    Graphics g;
    g.lineStyle(style);
    bool first = true;
    for (const Point& p : points) {
        if (first) {
            g.moveTo(p.x, p.y);
        } else {
            g.lineTo(p.x, p.y);
        }
        first = false;
    }
    return g;
}

bool contains(const Rect& r, Point p) {
    return p.x >= r.x - 1e-9 && p.x <= r.right() + 1e-9 && p.y >= r.y - 1e-9 && p.y <= r.bottom() + 1e-9;
}

TEST(GraphicsBounds, ATurnedCircleKeepsItsDiameterWhateverTheAngle) {
    Graphics g;
    g.lineStyle(10, 0x7533B8);
    g.drawCircle(0, 0, 100);
    for (double deg : {0.0, 17.0, 30.0, 45.0, 90.0, 200.0}) {
        const Matrix m = Matrix::compose(300, 200, 1.5, 1.5, deg);
        expectRect(*g.boundsUnder(m), Rect{300 - 157.5, 200 - 157.5, 315, 315}, std::to_string(deg));
    }
}

TEST(GraphicsBounds, ShapesSeenThroughATransform) {
    struct Case {
        const char* name;
        void (*draw)(Graphics&);
        Matrix m;
        Rect want;
    };
    const double r = std::numbers::sqrt2;
    const Case cases[] = {
        {"a rect turned 45 degrees: its turned corners",
         [](Graphics& g) { g.drawRect(0, 0, 100, 100); }, Matrix::compose(0, 0, 1, 1, 45),
         Rect{-50 * r, 0, 100 * r, 100 * r}},
        {"an ellipse turned a quarter: its axes swap",
         [](Graphics& g) { g.drawEllipse(-100, -50, 200, 100); }, Matrix::compose(0, 0, 1, 1, 90),
         Rect{-50, -100, 100, 200}},
        {"a circle squashed then turned a quarter: an ellipse standing up",
         [](Graphics& g) { g.drawCircle(0, 0, 10); }, Matrix::compose(0, 0, 2, 1, 90),
         Rect{-10, -20, 20, 40}},
        {"a round-capped line turned: its ends and half its width",
         [](Graphics& g) {
             g.lineStyle(4, 0);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
         },
         Matrix::compose(0, 0, 1, 1, 90), Rect{-2, -2, 4, 104}},
        {"unturned: the own bounds moved",
         [](Graphics& g) {
             g.lineStyle(6, 0);
             g.drawCircle(10, 10, 5);
             g.drawRect(40, 0, 20, 30);
         },
         Matrix::translation(5, 7), Rect{7, 4, 61, 36}},
    };
    for (const Case& c : cases) {
        Graphics g;
        c.draw(g);
        const Rect got = *g.boundsUnder(c.m);
        expectRect(got, c.want, c.name);
        // Never beyond the own box seen through the same transform.
        const Rect turned = c.m.apply(*g.bounds());
        EXPECT_TRUE(turned.intersection(got) == got) << c.name;
    }
}

TEST(GraphicsBounds, SquareCapsAndMiterJoinsAreCountedWhenTurned) {
    const Matrix m = Matrix::compose(0, 0, 1, 1, 45);
    {
        // A square cap reaches its square's corner: half the width along and across the line.
        LineStyle s;
        s.thickness = 20;
        s.caps = LineStyle::Caps::Square;
        const Graphics g = stroked(s, {{0, 0}, {100, 0}});
        const Rect box = *g.boundsUnder(m);
        for (Point p : {Point{-10, -10}, Point{-10, 10}, Point{110, -10}, Point{110, 10}}) {
            EXPECT_TRUE(contains(box, m.apply(p))) << p.x << "," << p.y;
        }
    }
    {
        // A sharp miter pokes out far beyond half the width, up to its limit.
        LineStyle s;
        s.thickness = 10;
        s.joints = LineStyle::Joints::Miter;
        const Graphics g = stroked(s, {{0, 0}, {100, 20}, {0, 40}});
        // The join at (100, 20) between lines at about 11.3 degrees each side: its tip lies
        // 5 / sin(11.3) = 25.5 beyond the point, along the bisector.
        const double half = std::atan2(20.0, 100.0);
        const Point tip{100 + 5 / std::sin(half), 20};
        EXPECT_TRUE(contains(*g.boundsUnder(m), m.apply(tip)));
    }
}

}  // namespace
