#include "platform/display/Graphics.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"

namespace platform {

Graphics& Graphics::operator=(const Graphics& o) {
    if (this == &o) return *this;
    commands_ = o.commands_;
    changed();
    return *this;
}

void Graphics::changed() {
    ++version_;
    boundsValid_ = false;
    // Graphics without a node are not drawn anywhere.
    if (owner_) owner_->contentChanged();
}

void Graphics::push(Command c) {
    commands_.push_back(std::move(c));
    changed();
}

void Graphics::clear() {
    commands_.clear();
    changed();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    Fill f;
    f.color = color;
    f.alpha = alpha;
    push(BeginFill{f});
}
void Graphics::beginGradientFill(const Fill& fill) { push(BeginFill{fill}); }
void Graphics::endFill() { push(EndFill{}); }
void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    LineStyle s;
    s.thickness = thickness;
    s.color = color;
    s.alpha = alpha;
    push(SetLineStyle{s});
}
void Graphics::lineStyle(const LineStyle& style) { push(SetLineStyle{style}); }
void Graphics::noLine() { push(SetLineStyle{std::nullopt}); }
void Graphics::moveTo(double x, double y) { push(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { push(LineTo{x, y}); }
void Graphics::curveTo(double cx, double cy, double x, double y) { push(CurveTo{cx, cy, x, y}); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    push(CubicTo{c1x, c1y, c2x, c2y, x, y});
}
void Graphics::closePath() { push(ClosePath{}); }
void Graphics::drawRect(double x, double y, double w, double h) { push(DrawRect{x, y, w, h}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW,
                             double ellipseH) {
    push(DrawRoundRect{x, y, w, h, ellipseW, ellipseH < 0 ? ellipseW : ellipseH});
}
void Graphics::drawEllipse(double x, double y, double w, double h) {
    push(DrawEllipse{x, y, w, h});
}
void Graphics::drawCircle(double x, double y, double radius) {
    push(DrawEllipse{x - radius, y - radius, 2 * radius, 2 * radius});
}

namespace {

// The box around the graphics seen through `m`. Each piece counts with the reach of its
// stroke: `wholeStrokes` counts square caps (out to the corner of their square) and miter
// joins (out to cairo's default limit) too, where the graphics' own bounds have always
// counted half the line's width.
std::optional<Rect> extentUnder(const std::vector<Graphics::Command>& commands, const Matrix& m,
                                bool wholeStrokes) {
    constexpr double kMiterLimit = 10;  // cairo's default
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    double stroke = 0;  // how far the current line reaches beyond its path
    // A disk of radius 1 seen through m reaches this far along x and y.
    const double unitX = std::hypot(m.a, m.c), unitY = std::hypot(m.b, m.d);
    auto add = [&](Point p, double hx, double hy) {
        if (!any) {
            l = p.x - hx, t = p.y - hy, r = p.x + hx, b = p.y + hy;
            any = true;
            return;
        }
        l = std::min(l, p.x - hx);
        t = std::min(t, p.y - hy);
        r = std::max(r, p.x + hx);
        b = std::max(b, p.y + hy);
    };
    auto point = [&](double x, double y) { add(m.apply(Point{x, y}), stroke * unitX, stroke * unitY); };
    for (const Graphics::Command& c : commands) {
        std::visit(
            [&](const auto& cmd) {
                using T = std::decay_t<decltype(cmd)>;
                if constexpr (std::is_same_v<T, Graphics::SetLineStyle>) {
                    stroke = 0;
                    if (cmd.style) {
                        stroke = cmd.style->thickness / 2;
                        if (wholeStrokes && cmd.style->joints == LineStyle::Joints::Miter) {
                            stroke *= kMiterLimit;
                        } else if (wholeStrokes && cmd.style->caps == LineStyle::Caps::Square) {
                            stroke *= std::numbers::sqrt2;
                        }
                    }
                } else if constexpr (std::is_same_v<T, Graphics::MoveTo> ||
                                     std::is_same_v<T, Graphics::LineTo>) {
                    point(cmd.x, cmd.y);
                } else if constexpr (std::is_same_v<T, Graphics::CurveTo>) {
                    point(cmd.cx, cmd.cy);
                    point(cmd.x, cmd.y);
                } else if constexpr (std::is_same_v<T, Graphics::CubicTo>) {
                    point(cmd.c1x, cmd.c1y);
                    point(cmd.c2x, cmd.c2y);
                    point(cmd.x, cmd.y);
                } else if constexpr (std::is_same_v<T, Graphics::DrawRect> ||
                                     std::is_same_v<T, Graphics::DrawRoundRect>) {
                    point(cmd.x, cmd.y);
                    point(cmd.x + cmd.w, cmd.y);
                    point(cmd.x, cmd.y + cmd.h);
                    point(cmd.x + cmd.w, cmd.y + cmd.h);
                } else if constexpr (std::is_same_v<T, Graphics::DrawEllipse>) {
                    // A turned ellipse keeps its own reach: x' = a x + c y over the ellipse
                    // reaches hypot(a rx, c ry) from its centre.
                    const double rx = cmd.w / 2, ry = cmd.h / 2;
                    add(m.apply(Point{cmd.x + rx, cmd.y + ry}),
                        std::hypot(m.a * rx, m.c * ry) + stroke * unitX,
                        std::hypot(m.b * rx, m.d * ry) + stroke * unitY);
                }
            },
            c);
    }
    if (!any) return std::nullopt;
    return Rect{l, t, r - l, b - t};
}

}  // namespace

std::optional<Rect> Graphics::bounds() const {
    if (boundsValid_) return bounds_;
    bounds_ = extentUnder(commands_, Matrix{}, false);
    boundsValid_ = true;
    return bounds_;
}

std::optional<Rect> Graphics::boundsUnder(const Matrix& m) const {
    const auto own = bounds();
    if (!own) return std::nullopt;
    // The pictures of the graphics are cut at their own bounds.
    const Rect box = m.apply(*own);
    const Rect tight = extentUnder(commands_, m, true)->intersection(box);
    return tight.isEmpty() ? box : tight;
}

}  // namespace platform
