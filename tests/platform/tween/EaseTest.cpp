/*
 * Tests the easing curves, which are callable objects that map progress from 0 to 1 onto a value.
 * The ends must be exact, points in between are compared with hand-worked values, and the back and
 * elastic curves are sampled for how far they pass 1. One shared table feeds the end check, so a
 * curve missing from it is not checked there.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::Ease;
namespace ease = platform::ease;

struct Named {
    std::string name;
    Ease curve;
};

// The curves with settings appear more than once, because overshoot, amplitude and period must not
// disturb the ends.
std::vector<Named> allCurves() {
    return {
        {"linear", ease::linear()},
        {"quadIn", ease::quadIn()},
        {"quadOut", ease::quadOut()},
        {"quadInOut", ease::quadInOut()},
        {"cubicIn", ease::cubicIn()},
        {"cubicOut", ease::cubicOut()},
        {"cubicInOut", ease::cubicInOut()},
        {"sineIn", ease::sineIn()},
        {"sineOut", ease::sineOut()},
        {"sineInOut", ease::sineInOut()},
        {"backIn", ease::backIn()},
        {"backOut", ease::backOut()},
        {"backOut 5", ease::backOut(5)},
        {"backInOut", ease::backInOut()},
        {"elasticIn", ease::elasticIn()},
        {"elasticOut", ease::elasticOut()},
        {"elasticOut 1.5 0.6", ease::elasticOut(1.5, 0.6)},
        {"elasticOut 1.3 0.5", ease::elasticOut(1.3, 0.5)},
        {"elasticInOut", ease::elasticInOut()},
    };
}

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const auto& c : allCurves()) {
        SCOPED_TRACE(c.name);
        // Exact equality is asked for on purpose. The elastic-out formula by itself gives 1 +
        // 2^-10 · 0.5, about 1.0005, at progress 1, so a curve may have to treat its ends
        // separately.
        EXPECT_EQ(c.curve(0), 0.0);
        EXPECT_EQ(c.curve(1), 1.0);
        // Progress outside [0, 1] (and NaN) is held at the ends.
        EXPECT_EQ(c.curve(-0.5), 0.0);
        EXPECT_EQ(c.curve(1.5), 1.0);
        EXPECT_EQ(c.curve(std::numeric_limits<double>::quiet_NaN()), 0.0);
    }
}

TEST(Ease, MidpointsOfKnownCurves) {
    struct Case {
        std::string name;
        Ease curve;
        double p;
        double expected;
    };
    // Some values worked out: quadOut at 0.25 is 1 − 0.75² = 0.4375, quadInOut at 0.75 is 1 − 2 ·
    // 0.25² = 0.875, and cubicInOut at 0.25 is 4 · 0.25³ = 0.0625.
    const std::vector<Case> cases = {
        {"linear", ease::linear(), 0.3, 0.3},
        {"quadIn", ease::quadIn(), 0.5, 0.25},
        {"quadOut", ease::quadOut(), 0.5, 0.75},
        {"quadOut", ease::quadOut(), 0.25, 0.4375},
        {"quadInOut", ease::quadInOut(), 0.25, 0.125},
        {"quadInOut", ease::quadInOut(), 0.75, 0.875},
        {"cubicIn", ease::cubicIn(), 0.5, 0.125},
        {"cubicOut", ease::cubicOut(), 0.5, 0.875},
        {"cubicInOut", ease::cubicInOut(), 0.25, 0.0625},
        {"sineIn", ease::sineIn(), 0.5, 1 - std::sqrt(0.5)},
        {"sineOut", ease::sineOut(), 0.5, std::sqrt(0.5)},
        {"sineInOut", ease::sineInOut(), 0.5, 0.5},
        // p²((s + 1)p − s) with the default overshoot 1.70158
        {"backIn", ease::backIn(), 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
        {"backOut", ease::backOut(), 0.5, 1 + 0.25 * (2.70158 * -0.5 + 1.70158)},
        // 2^-5 · sin((0.5 − 0.075) · 2π / 0.3) + 1, the sine being sin(5π/6 + 2π) = 0.5
        {"elasticOut", ease::elasticOut(), 0.5, 1.015625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.p));
        // The sines and powers round, so the interior points get a small tolerance, unlike the
        // ends.
        EXPECT_NEAR(c.curve(c.p), c.expected, 1e-12);
    }
}

TEST(Ease, DefaultIsQuadraticEaseOut) {
    const Ease def;
    for (double p : {0.1, 0.5, 0.9}) EXPECT_DOUBLE_EQ(def(p), ease::quadOut()(p));
}

// Largest of 1001 evenly spaced samples. Both ends are included, so a curve that ends at 1 has a
// peak of at least 1, and a peak above 1 means overshoot.
double peak(const Ease& e) {
    double best = -1e9;
    for (int i = 0; i <= 1000; ++i) best = std::max(best, e(i / 1000.0));
    return best;
}

TEST(Ease, BackOutOvershootsByItsSettableAmount) {
    // For an overshoot s the back-out curve peaks at 1 + 4s³ / (27(s + 1)²): about 1.10 for the
    // default 1.70158 and 1.51 for 5, well clear of the limits used here.
    EXPECT_GT(peak(ease::backOut()), 1.05);
    EXPECT_GT(peak(ease::backOut(1.8)), peak(ease::backOut(1.6)));
    EXPECT_GT(peak(ease::backOut(5)), 1.3);
    // Without overshoot the curve never passes its end.
    EXPECT_LE(peak(ease::backOut(0)), 1.0);
}

TEST(Ease, ElasticOutSwingsPastTheEndByItsAmplitude) {
    EXPECT_GT(peak(ease::elasticOut(1.5, 0.6)), peak(ease::elasticOut(1, 0.6)));
    EXPECT_GT(peak(ease::elasticOut()), 1.0);
    // An amplitude below 1 is taken as 1; a period of 0 takes the default.
    EXPECT_DOUBLE_EQ(ease::elasticOut(0.2, 0.3)(0.4), ease::elasticOut(1, 0.3)(0.4));
    // The period is a divisor inside the sine, so 0 cannot be used as it is.
    EXPECT_DOUBLE_EQ(ease::elasticOut(1, 0)(0.4), ease::elasticOut(1, 0.3)(0.4));
}

}  // namespace
