// SVG path data into Graphics commands, and its errors with their positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <variant>

#include "platform/library/PathData.h"

namespace {

using platform::Graphics;
using platform::library::appendPathData;
using platform::library::PathError;

// "M0,0 L10,0 Q.. C.. Z" as letters with the end point of each command.
std::string describe(const Graphics& g) {
    std::string out;
    // Rounds to thousandths, so noise such as 9.9999999 prints as 10, and %g drops trailing zeros:
    // 0.2 prints as "0.2" and 10 as "10". A tiny negative value would round to "-0", which does
    // not match "0".
    auto pt = [](double x, double y) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g,%g", std::round(x * 1000) / 1000, std::round(y * 1000) / 1000);
        return std::string(buf);
    };
    for (const auto& c : g.commands()) {
        if (!out.empty()) out += ' ';
        if (auto* m = std::get_if<Graphics::MoveTo>(&c)) {
            out += 'M';
            out += pt(m->x, m->y);
        } else if (auto* l = std::get_if<Graphics::LineTo>(&c)) {
            out += 'L';
            out += pt(l->x, l->y);
        } else if (auto* q = std::get_if<Graphics::CurveTo>(&c)) {
            out += 'Q';
            out += pt(q->cx, q->cy);
            out += ':';
            out += pt(q->x, q->y);
        } else if (auto* b = std::get_if<Graphics::CubicTo>(&c)) {
            // The second control point is left out of the text, so "C0 5 10 5 10 0" prints as
            // "C0,5:10,0". The S rows below still show it, because their first control is its
            // mirror image.
            out += 'C';
            out += pt(b->c1x, b->c1y);
            out += ':';
            out += pt(b->x, b->y);
        } else if (std::holds_alternative<Graphics::ClosePath>(c)) {
            out += 'Z';
        } else {
            // A command of another kind prints as '?', which no expected text holds, so it fails
            // the comparison instead of vanishing from it.
            out += '?';
        }
    }
    return out;
}

TEST(PathData, EveryCommandAbsoluteAndRelative) {
    struct Case {
        const char* d;
        const char* want;
    };
    // T mirrors the last control about the current point: 5,10 about 10,0 gives 15,-10. S does the
    // same with the second control: 10,5 about 10,0 gives 10,-5. A sign or a second dot ends a
    // number, so "-1.5-2.5" and ".5.5" are two numbers each.
    const Case cases[] = {
        {"M0 0 L10 0 L10 10 Z", "M0,0 L10,0 L10,10 Z"},
        {"m5 5 l10 0 l0 10 z", "M5,5 L15,5 L15,15 Z"},
        {"M0,0 10,0 10,10", "M0,0 L10,0 L10,10"},  // pairs after M are linetos
        {"m1 1 2 2", "M1,1 L3,3"},
        {"M0 0H10V5h-5v-5", "M0,0 L10,0 L10,5 L5,5 L5,0"},
        {"M0 0Q5 10 10 0T20 0", "M0,0 Q5,10:10,0 Q15,-10:20,0"},
        {"M0 0q5 10 10 0t10 0", "M0,0 Q5,10:10,0 Q15,-10:20,0"},
        {"M0 0C0 5 10 5 10 0S20 -5 20 0", "M0,0 C0,5:10,0 C10,-5:20,0"},
        {"M0 0c0 5 10 5 10 0s10 -5 10 0", "M0,0 C0,5:10,0 C10,-5:20,0"},
        {"M0 0S5 5 10 0", "M0,0 C0,0:10,0"},  // no curve before: the first control is the point
        {"M-1.5-2.5L.5.5", "M-1.5,-2.5 L0.5,0.5"},
        {"M1e1 2E-1L+3 4", "M10,0.2 L3,4"},
        {"M0 0 L10 0 Z L5 5", "M0,0 L10,0 Z L5,5"},
        {"  M 0 , 0 \n L 1 , 1  ", "M0,0 L1,1"},
    };
    for (const Case& c : cases) {
        // A fresh Graphics for each case, since describe prints all the commands it holds.
        Graphics g;
        PathError e;
        ASSERT_TRUE(appendPathData(c.d, g, e)) << c.d << ": " << e.message;
        EXPECT_EQ(describe(g), c.want) << c.d;
    }
}

TEST(PathData, ArcsBecomeCubicsThatEndOnTheArc) {
    struct Case {
        const char* d;
        size_t cubics;
        double midX, midY;  // the end of the first quarter
    };
    // A half circle takes two cubics, so the first ends halfway, above or below the centre 10,0 as
    // the sweep flag says. In "0 0120 0" the flags are one digit each: 0, then 1, and the end
    // point is 20,0. Radius 1 cannot span the 20 units to the end point, so it grows to 10. The
    // quarter circle needs one cubic, whose end is the end point itself.
    const Case cases[] = {
        // A half circle of radius 10 from (0,0) to (20,0) through (10,-10) or (10,10).
        {"M0 0 A10 10 0 0 1 20 0", 2, 10, -10},
        {"M0 0 A10 10 0 0 0 20 0", 2, 10, 10},
        {"M0 0a10 10 0 0 1 20 0", 2, 10, -10},
        // Flags written without separators.
        {"M0 0A10 10 0 0120 0", 2, 10, -10},
        // Radii too small are scaled up to reach the end point.
        {"M0 0 A1 1 0 0 1 20 0", 2, 10, -10},
        // A quarter circle.
        {"M10 0 A10 10 0 0 1 0 10", 1, 0, 10},
    };
    for (const Case& c : cases) {
        Graphics g;
        PathError e;
        ASSERT_TRUE(appendPathData(c.d, g, e)) << c.d << ": " << e.message;
        // The 1 is the MoveTo at index 0, so index 1 is the first cubic. This must be an ASSERT:
        // with fewer commands the index below would be out of range.
        ASSERT_EQ(g.commands().size(), 1 + c.cubics) << c.d;
        const auto& first = std::get<Graphics::CubicTo>(g.commands()[1]);
        EXPECT_NEAR(first.x, c.midX, 1e-6) << c.d;
        EXPECT_NEAR(first.y, c.midY, 1e-6) << c.d;
    }
    Graphics g;
    PathError e;
    ASSERT_TRUE(appendPathData("M0 0 A0 5 0 0 1 10 0", g, e));
    EXPECT_EQ(describe(g), "M0,0 L10,0") << "a zero radius draws a line";
}

// Positions count characters from 1. In "M 0 0 L 10 x" the x is the twelfth character. When the
// data ends too early the position is one past the end: "M 0 0 L 10" has 10 characters and gives
// 11.
TEST(PathData, BadDataNamesThePositionAndTheProblem) {
    struct Case {
        const char* d;
        size_t position;
        const char* message;
    };
    // The position is where the missing or wrong item starts, not where its command stands. 1e400
    // does not fit a double, so it is refused as a number, at position 7 where its first digit is.
    const Case cases[] = {
        {"", 1, "empty path data"},
        {"L 10 10", 1, "path data must start with M"},
        {"10 10", 1, "path data must start with a command (M)"},
        {"M 0 0 L 10 x", 12, "expected a number for 'L'"},
        {"M 0 0 L 10", 11, "expected a number for 'L'"},
        {"M0 0 X 5 5", 6, "unknown path command 'X'"},
        {"M0 0 L5 5 Z 3", 13, "a number cannot follow Z"},
        {"M0 0 A 5 5 0 2 1 10 0", 14, "expected an arc flag (0 or 1) for 'A'"},
        {"M0 0 C 1 2 3", 13, "expected a number for 'C'"},
        {"M0 0 L1e400 0", 7, "expected a number for 'L'"},
        {"M0 0 L 5 5 #", 12, "unexpected character '#'"},
    };
    for (const Case& c : cases) {
        Graphics g;
        PathError e;
        EXPECT_FALSE(appendPathData(c.d, g, e)) << c.d;
        EXPECT_EQ(e.position, c.position) << c.d;
        EXPECT_EQ(e.message, c.message) << c.d;
    }
}

}  // namespace
