// No-go areas, ground lines and ellipses: the push and pull rules of ground placement.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/vo/DisableArea.h"
#include "app/vo/DisableTrapezoid.h"
#include "app/vo/Eclipse.h"

namespace {

using app::vo::AdjustMethod;
using app::vo::DisableArea;
using app::vo::DisableTrapezoid;
using app::vo::LineVo;
using platform::Point;
using platform::Rect;

DisableArea areaWith(std::initializer_list<AdjustMethod> rules) {
    DisableArea a;
    a.rect = {100, 100, 200, 100};  // x 100..300, y 100..200
    // The order given is the order the rules are added in.
    for (const auto& r : rules) a.addAdjustPolicy(r);
    return a;
}

// A footprint 40 wide and 50 tall whose foot's centre is at (cx, foot).
Rect foot(double cx, double footY) { return {cx - 20, footY - 50, 40, 50}; }

TEST(DisableArea, PushesOutInEachDirection) {
    // The letter picks the axis, the sign picks the side to leave by, and the size is the gap kept
    // from that edge.
    const AdjustMethod down(AdjustMethod::Y, 10), up(AdjustMethod::Y, -10), left(AdjustMethod::X, -10),
        right(AdjustMethod::X, 10);
    struct Row {
        const char* what;
        std::initializer_list<AdjustMethod> rules;
        Rect r;
        std::optional<Point> push;
    };
    // foot(200, 150) covers x 180 to 220 with its foot at 150. Y +10 takes the foot to 200 + 10, a
    // push of 60; X -10 takes the right edge from 220 to 90, a push of -130. With both rules each
    // push is worked out from the starting place: had the foot already moved to 210, it would be
    // outside the area and the sideways rule would not act.
    const Row rows[] = {
        {"Y +10: the foot ends 10 below the area", {down}, foot(200, 150), Point{0, 60}},
        {"Y -10: the foot ends 10 above the area", {up}, foot(200, 150), Point{0, -60}},
        {"X -10: any overlap goes left of the area", {left}, foot(290, 150), Point{-220, 0}},
        {"X -10 overlapping from the left", {left}, foot(90, 150), Point{-10 - 10, 0}},
        {"X +10: a left edge inside goes right of the area", {right}, foot(200, 150), Point{130, 0}},
        {"X +10 does not react to a left edge outside", {right}, foot(90, 150), std::nullopt},
        {"Y +10 then X -10: both at once", {down, left}, foot(200, 150), Point{-130, 60}},
        {"Y +10 then X +10", {down, right}, foot(200, 150), Point{130, 60}},
        {"a foot exactly on the top edge is not inside", {down}, foot(200, 100), std::nullopt},
        {"a foot exactly on the bottom edge is not inside", {up}, foot(200, 200), std::nullopt},
        {"Y needs the centre strictly inside", {down}, foot(300, 150), std::nullopt},
        {"X needs the foot inside too", {left}, foot(200, 250), std::nullopt},
        {"an area without rules never pushes", {}, foot(200, 150), std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const DisableArea a = areaWith(r.rules);
        const auto push = a.adjust(r.r);
        // No push is an empty result and not (0, 0); the assertion also guards the reads below.
        ASSERT_EQ(push.has_value(), r.push.has_value());
        if (push) {
            EXPECT_DOUBLE_EQ(push->x, r.push->x);
            EXPECT_DOUBLE_EQ(push->y, r.push->y);
        }
    }
}

TEST(DisableArea, TheOldContainmentTestFollowsTheLastSidewaysRule) {
    DisableArea plain = areaWith({});
    // Here the top edge belongs to the area and the bottom edge does not, while adjust() leaves
    // out both. The two tests cannot stand in for each other.
    EXPECT_TRUE(plain.contains(foot(200, 100)));   // bottom on the top edge counts here
    EXPECT_FALSE(plain.contains(foot(200, 200)));  // not the bottom edge
    EXPECT_FALSE(plain.contains(foot(350, 150)));
    DisableArea pushRight = areaWith({AdjustMethod(AdjustMethod::X, 10)});
    // With a push to the right only the left edge is looked at, so a rectangle 700 below the area
    // still counts, even with its left edge exactly on 300. The same rectangle fails below once
    // the rule pushes left.
    EXPECT_TRUE(pushRight.contains({300, 900, 10, 10}));  // left edge within, any height
    DisableArea pushLeft = areaWith({AdjustMethod(AdjustMethod::X, -10)});
    EXPECT_FALSE(pushLeft.contains({300, 900, 10, 10}));
}

TEST(DisableTrapezoid, PullsAFootDownOntoTheLineNeverUp) {
    // At the centre x 200 the line is at 950, so a foot at 800 is pulled down 150 and one at 960
    // is left alone. At the end, x 400, the line is at 1000 and a foot at 990 still gets its 10.
    const DisableTrapezoid line(LineVo({0, 900}, {400, 1000}));  // y = 900 + x / 4
    struct Row {
        const char* what;
        Rect r;
        std::optional<Point> pull;
    };
    const Row rows[] = {
        {"a line below the foot pulls it down", foot(200, 800), Point{0, 150}},
        {"a foot exactly on the line gives (0, 0)", foot(200, 950), Point{0, 0}},
        {"a line above the foot does nothing", foot(200, 960), std::nullopt},
        {"the centre must lie in the segment's x range", foot(420, 800), std::nullopt},
        {"its ends count", foot(400, 990), Point{0, 10}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto pull = line.handleView(r.r);
        // A foot on the line answers (0, 0) and one below it answers nothing, so callers can tell
        // a touch from a miss.
        ASSERT_EQ(pull.has_value(), r.pull.has_value());
        if (pull) {
            EXPECT_EQ(*pull, *r.pull);
        }
    }
    // The footprint's centre, x 0, is within the segment's range, but a segment 0.5 wide counts as
    // vertical and has no height to give, so there is no pull.
    const DisableTrapezoid vertical(LineVo({0, 0}, {0.5, 100}));
    EXPECT_FALSE(vertical.handleView({-10, -50, 20, 10}).has_value());
}

TEST(Eclipse, TopAndBottomContainsAndPoints) {
    // Centred on the origin, reaching 100 sideways and 50 up and down; aa and bb are the squares
    // of these.
    const app::vo::Eclipse e({0, 0}, 100, 50);
    EXPECT_EQ(e.aa, 10000);
    EXPECT_EQ(e.bb, 2500);
    // Top is the smaller y, as y grows downwards.
    const auto [top, bottom] = e.getY(0);
    EXPECT_DOUBLE_EQ(top, -50);
    EXPECT_DOUBLE_EQ(bottom, 50);
    const auto [t2, b2] = e.getY(150);
    // Beyond the sides there is no height to return, so both values are NaN and a caller must
    // check before comparing.
    EXPECT_TRUE(std::isnan(t2) && std::isnan(b2));
    EXPECT_FALSE(e.contains({150, 0}));
    EXPECT_TRUE(e.contains({0, 50}));  // bounds included
    EXPECT_TRUE(e.contains({60, 39}));
    EXPECT_FALSE(e.contains({60, 41}));  // 50 * sqrt(1 - 0.36) = 40
    // acos(-1) is pi, so this is a quarter turn, which leads to the bottom of the ellipse and not
    // the top.
    const Point p = e.getPoint(std::acos(-1.0) / 2);
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 50, 1e-9);
}

}  // namespace
