#pragma once
// Easing curves: a map from a tween's linear progress p in [0, 1] to its eased ratio. Every
// curve gives exactly 0 at p = 0 and exactly 1 at p = 1, so a tween starts and ends on its
// values; in between back and elastic curves may leave [0, 1].
namespace platform {

class Ease {
public:
    // f(p, a, b): the curve with its two parameters (overshoot, amplitude, period ...).
    using Fn = double (*)(double p, double a, double b);

    // The default ease of every tween: quadratic ease-out.
    Ease();
    explicit Ease(Fn fn, double a = 0, double b = 0) : fn_(fn), a_(a), b_(b) {}

    double operator()(double p) const;

private:
    Fn fn_;
    double a_;
    double b_;
};

namespace ease {

Ease linear();
Ease quadIn();
Ease quadOut();
Ease quadInOut();
Ease cubicIn();
Ease cubicOut();
Ease cubicInOut();
Ease sineIn();
Ease sineOut();
Ease sineInOut();

inline constexpr double kBackOvershoot = 1.70158;
Ease backIn(double overshoot = kBackOvershoot);
Ease backOut(double overshoot = kBackOvershoot);
Ease backInOut(double overshoot = kBackOvershoot);

// Amplitude below 1 counts as 1; a period of 0 or less takes the default.
Ease elasticIn(double amplitude = 1, double period = 0.3);
Ease elasticOut(double amplitude = 1, double period = 0.3);
Ease elasticInOut(double amplitude = 1, double period = 0.45);

}  // namespace ease
}  // namespace platform
