#include "platform/display/Graphics.h"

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

std::optional<Rect> Graphics::bounds() const {
    if (boundsValid_) return bounds_;
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    double stroke = 0;  // half the current line width
    auto add = [&](double x, double y, double pad) {
        if (!any) {
            l = x - pad, t = y - pad, r = x + pad, b = y + pad;
            any = true;
            return;
        }
        l = std::min(l, x - pad);
        t = std::min(t, y - pad);
        r = std::max(r, x + pad);
        b = std::max(b, y + pad);
    };
    auto addBox = [&](double x, double y, double w, double h) {
        add(x, y, stroke);
        add(x + w, y + h, stroke);
    };
    for (const Command& c : commands_) {
        std::visit(
            [&](const auto& cmd) {
                using T = std::decay_t<decltype(cmd)>;
                if constexpr (std::is_same_v<T, SetLineStyle>) {
                    stroke = cmd.style ? cmd.style->thickness / 2 : 0;
                } else if constexpr (std::is_same_v<T, MoveTo> || std::is_same_v<T, LineTo>) {
                    add(cmd.x, cmd.y, stroke);
                } else if constexpr (std::is_same_v<T, CurveTo>) {
                    add(cmd.cx, cmd.cy, stroke);
                    add(cmd.x, cmd.y, stroke);
                } else if constexpr (std::is_same_v<T, CubicTo>) {
                    add(cmd.c1x, cmd.c1y, stroke);
                    add(cmd.c2x, cmd.c2y, stroke);
                    add(cmd.x, cmd.y, stroke);
                } else if constexpr (std::is_same_v<T, DrawRect> ||
                                     std::is_same_v<T, DrawRoundRect> ||
                                     std::is_same_v<T, DrawEllipse>) {
                    addBox(cmd.x, cmd.y, cmd.w, cmd.h);
                }
            },
            c);
    }
    bounds_ = any ? std::optional<Rect>(Rect{l, t, r - l, b - t}) : std::nullopt;
    boundsValid_ = true;
    return bounds_;
}

}  // namespace platform
