#pragma once
// Vector drawing in the Flash style: fills and line styles, paths (moveTo, lineTo, quadratic
// and cubic curves) and shape primitives. The commands are kept as a list; the renderer and
// the shape hit test turn them into cairo paths (GraphicsCairo.h).
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

struct GradientStop {
    double offset = 0;  // 0..1
    uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
};

struct Fill {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    uint32_t color = 0;
    double alpha = 1;
    // Gradients: from (x0, y0) to (x1, y1); radial: circles of radius r0 and r1 around them.
    std::vector<GradientStop> stops;
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
};

struct LineStyle {
    double thickness = 1;
    uint32_t color = 0;
    double alpha = 1;
    enum class Caps { Round, Butt, Square } caps = Caps::Round;
    enum class Joints { Round, Miter, Bevel } joints = Joints::Round;
};

class DisplayObject;

class Graphics {
public:
    Graphics() = default;
    // The node that draws these graphics hears of their changes (Sprite, Shape).
    explicit Graphics(DisplayObject* owner) : owner_(owner) {}
    // A copy has no owner; assigning keeps the owner and counts as a change of it.
    Graphics(const Graphics& o) : commands_(o.commands_), version_(o.version_) {}
    Graphics& operator=(const Graphics& o);

    struct MoveTo { double x, y; };
    struct LineTo { double x, y; };
    struct CurveTo { double cx, cy, x, y; };                 // quadratic
    struct CubicTo { double c1x, c1y, c2x, c2y, x, y; };
    struct ClosePath {};
    struct DrawRect { double x, y, w, h; };
    struct DrawRoundRect { double x, y, w, h, ellipseW, ellipseH; };
    struct DrawEllipse { double x, y, w, h; };              // the ellipse inside the box
    struct BeginFill { Fill fill; };
    struct EndFill {};
    struct SetLineStyle { std::optional<LineStyle> style; };  // nullopt: no stroke
    using Command = std::variant<MoveTo, LineTo, CurveTo, CubicTo, ClosePath, DrawRect,
                                 DrawRoundRect, DrawEllipse, BeginFill, EndFill, SetLineStyle>;

    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void beginGradientFill(const Fill& fill);
    void endFill();
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void lineStyle(const LineStyle& style);
    void noLine();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW,
                       double ellipseH = -1);
    void drawEllipse(double x, double y, double w, double h);
    void drawCircle(double x, double y, double radius);

    const std::vector<Command>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    // Grows with every change, so caches know when to redraw.
    uint64_t version() const { return version_; }
    // The box around everything drawn, strokes included (empty graphics: nullopt).
    std::optional<Rect> bounds() const;
    // The box around everything drawn, seen through `m`: within m.apply(*bounds()), and
    // tighter when m turns the graphics (a turned circle's box stays its diameter wide).
    std::optional<Rect> boundsUnder(const Matrix& m) const;

private:
    void push(Command c);
    void changed();
    DisplayObject* owner_ = nullptr;
    std::vector<Command> commands_;
    uint64_t version_ = 0;
    mutable std::optional<Rect> bounds_;
    mutable bool boundsValid_ = false;
};

}  // namespace platform
