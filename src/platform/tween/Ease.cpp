/*
 * Maps progress from 0 to 1 onto eased progress with a set of curve functions. All share one
 * signature, the progress and two parameters, so an Ease can call any of them alike; simple curves
 * ignore the parameters. The factories in `ease` replace unusable parameters before storing them,
 * and operator() deals with the ends and out-of-range progress. The curve functions therefore rely
 * on both and check nothing themselves.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

double linearFn(double p, double, double) { return p; }

double quadInFn(double p, double, double) { return p * p; }
// An "out" curve is its "in" curve turned round, 1 - in(1 - p): p = 0.25 gives 1 - 0.5625 =
// 0.4375.
double quadOutFn(double p, double, double) { return 1 - (1 - p) * (1 - p); }
double quadInOutFn(double p, double, double) {
    return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
}

double cubicInFn(double p, double, double) { return p * p * p; }
double cubicOutFn(double p, double, double) {
    const double q = 1 - p;
    return 1 - q * q * q;
}
double cubicInOutFn(double p, double, double) {
    // Both halves give 0.5 at the middle, 4 * 0.125 and 1 - 4 * 0.125, so the curve has no jump
    // there.
    if (p < 0.5) return 4 * p * p * p;
    const double q = 1 - p;
    return 1 - 4 * q * q * q;
}

double sineInFn(double p, double, double) { return 1 - std::cos(p * kPi / 2); }
double sineOutFn(double p, double, double) { return std::sin(p * kPi / 2); }
double sineInOutFn(double p, double, double) { return -0.5 * (std::cos(kPi * p) - 1); }

// Dips below 0 before rising: s = 2 at p = 0.5 gives 0.25 * (1.5 - 2) = -0.125. With s = 0 it is
// the plain cubic. Callers must accept results outside 0 to 1.
double backInFn(double p, double s, double) { return p * p * ((s + 1) * p - s); }
double backOutFn(double p, double s, double) {
    const double q = p - 1;
    return q * q * ((s + 1) * q + s) + 1;
}
double backInOutFn(double p, double s, double) {
    const double k = s * 1.525;
    double q = p * 2;
    // At the middle q is 1 here and -1 below; both forms give 0.5 whatever k is.
    if (q < 1) return 0.5 * q * q * ((k + 1) * q - k);
    q -= 2;
    return 0.5 * (q * q * ((k + 1) * q + k) + 2);
}

// The phase shift that makes an elastic curve of amplitude a and period t start at 0.
double elasticShift(double a, double t) { return t / kTwoPi * std::asin(1 / a); }

double elasticInFn(double p, double a, double t) {
    const double q = p - 1;
    // At p = 1 the sine is -1/a, so the product is exactly -1 before the sign change and the curve
    // ends at 1. At p = 0 a small remainder is left, which operator() hides by returning 0 itself.
    return -(a * std::pow(2, 10 * q) * std::sin((q - elasticShift(a, t)) * kTwoPi / t));
}
double elasticOutFn(double p, double a, double t) {
    return a * std::pow(2, -10 * p) * std::sin((p - elasticShift(a, t)) * kTwoPi / t) + 1;
}
double elasticInOutFn(double p, double a, double t) {
    const double s = elasticShift(a, t);
    const double q = p * 2 - 1;
    // Near the middle the sine tends to -1/a, so both branches meet at 0.5.
    if (q < 0) return -0.5 * (a * std::pow(2, 10 * q) * std::sin((q - s) * kTwoPi / t));
    return a * std::pow(2, -10 * q) * std::sin((q - s) * kTwoPi / t) * 0.5 + 1;
}

// elasticShift takes asin(1 / a), which is NaN for an amplitude between 0 and 1. NaN fails the
// comparison and also becomes 1.
double amplitudeOf(double a) { return (a >= 1 && std::isfinite(a)) ? a : 1; }
// The period is a divisor in the elastic curves, so zero must not reach them.
double periodOf(double t, double fallback) { return (t > 0 && std::isfinite(t)) ? t : fallback; }
double overshootOf(double s) { return std::isfinite(s) ? s : ease::kBackOvershoot; }

}  // namespace

Ease::Ease() : Ease(quadOutFn) {}

double Ease::operator()(double p) const {
    // Written as a negated test because NaN fails every comparison. Returning the ends directly
    // makes a finished ease land on exactly 1, free of rounding.
    if (!(p > 0)) return 0;  // NaN too
    if (p >= 1) return 1;
    // Without a function the progress passes through unchanged, as in linear().
    return fn_ ? fn_(p, a_, b_) : p;
}

namespace ease {

Ease linear() { return Ease(linearFn); }
Ease quadIn() { return Ease(quadInFn); }
Ease quadOut() { return Ease(quadOutFn); }
Ease quadInOut() { return Ease(quadInOutFn); }
Ease cubicIn() { return Ease(cubicInFn); }
Ease cubicOut() { return Ease(cubicOutFn); }
Ease cubicInOut() { return Ease(cubicInOutFn); }
Ease sineIn() { return Ease(sineInFn); }
Ease sineOut() { return Ease(sineOutFn); }
Ease sineInOut() { return Ease(sineInOutFn); }
Ease backIn(double overshoot) { return Ease(backInFn, overshootOf(overshoot)); }
Ease backOut(double overshoot) { return Ease(backOutFn, overshootOf(overshoot)); }
Ease backInOut(double overshoot) { return Ease(backInOutFn, overshootOf(overshoot)); }
Ease elasticIn(double amplitude, double period) {
    return Ease(elasticInFn, amplitudeOf(amplitude), periodOf(period, 0.3));
}
Ease elasticOut(double amplitude, double period) {
    return Ease(elasticOutFn, amplitudeOf(amplitude), periodOf(period, 0.3));
}
Ease elasticInOut(double amplitude, double period) {
    // The fallback period is longer here, 0.45 against 0.3 for the one-sided elastic curves.
    return Ease(elasticInOutFn, amplitudeOf(amplitude), periodOf(period, 0.45));
}

}  // namespace ease
}  // namespace platform
