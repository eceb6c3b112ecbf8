/*
 * Replays a Graphics command list as cairo paths, one run of unchanging fill and line style at a
 * time, and either paints each run or tests a point against it. Painting and hit testing share the
 * same walker and the same even-odd rule, so what is hit follows what is drawn. The walker hands a
 * finished run to a callback while its path is still current in the context, then clears the path,
 * so a callback may consume it or leave it.
 */
#include "platform/display/GraphicsCairo.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

void setFill(cairo_t* cr, const Fill& f, double alpha) {
    // A gradient without stops has nothing to blend, so it falls back to the plain colour.
    // Gradients take their opacity from their stops; `f.alpha` counts only in this branch.
    if (f.kind == Fill::Kind::Solid || f.stops.empty()) {
        setColor(cr, f.color, f.alpha * alpha);
        return;
    }
    cairo_pattern_t* p = f.kind == Fill::Kind::Linear
                             ? cairo_pattern_create_linear(f.x0, f.y0, f.x1, f.y1)
                             : cairo_pattern_create_radial(f.x0, f.y0, f.r0, f.x1, f.y1, f.r1);
    for (const GradientStop& s : f.stops) {
        cairo_pattern_add_color_stop_rgba(p, s.offset, ((s.color >> 16) & 0xFF) / 255.0,
                                          ((s.color >> 8) & 0xFF) / 255.0,
                                          (s.color & 0xFF) / 255.0, s.alpha * alpha);
    }
    cairo_set_source(cr, p);
    // The context keeps its own reference to the pattern, so the one from its creation is given up
    // here.
    cairo_pattern_destroy(p);
}

void applyLine(cairo_t* cr, const LineStyle& s) {
    // Cairo strokes nothing at width 0, so thinner lines are raised to 0.1 units. The width is in
    // user space and grows with the context's transform.
    cairo_set_line_width(cr, std::max(s.thickness, 0.1));
    switch (s.caps) {
        case LineStyle::Caps::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
        case LineStyle::Caps::Butt: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
        case LineStyle::Caps::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    }
    switch (s.joints) {
        case LineStyle::Joints::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
        case LineStyle::Joints::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
        case LineStyle::Joints::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    }
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // A zero radius would make the scale below singular and put the whole context into an error
    // state, so an empty box adds no path.
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    // Draws a unit circle through a scaled space: the box (10, 20, 40, 20) gives centre (30, 30)
    // and radii 20 and 10. The path survives the restore but the scale does not, so a later stroke
    // keeps an even width.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // Without a new subpath the arc would be joined by a line to the current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
    // `ew` and `eh` are full corner diameters, halved here and held to half a side so that
    // opposite corners cannot overlap: w 100, h 20 and 30 by 30 corners give rx 15 and ry 10.
    const double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    const double k = 0.5522847498;  // cubic approximation of a quarter circle
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + rx, y);
    cairo_line_to(cr, x + w - rx, y);
    // Each control point lies k radii from the end of its arc towards the corner: with rx 10 it is
    // about 5.52 past the start, 4.48 short of the corner.
    cairo_curve_to(cr, x + w - rx + k * rx, y, x + w, y + ry - k * ry, x + w, y + ry);
    cairo_line_to(cr, x + w, y + h - ry);
    cairo_curve_to(cr, x + w, y + h - ry + k * ry, x + w - rx + k * rx, y + h, x + w - rx, y + h);
    cairo_line_to(cr, x + rx, y + h);
    cairo_curve_to(cr, x + rx - k * rx, y + h, x, y + h - ry + k * ry, x, y + h - ry);
    cairo_line_to(cr, x, y + ry);
    cairo_curve_to(cr, x, y + ry - k * ry, x + rx - k * rx, y, x + rx, y);
    cairo_close_path(cr);
}

// Walks the commands, building paths and calling `piece` for each run of one style:
// piece(fill or nullptr, line or nullptr) with the run's path current in the context.
template <class Piece>
void walk(cairo_t* cr, const Graphics& g, Piece&& piece) {
    std::optional<Fill> fill;
    std::optional<LineStyle> line;
    bool havePath = false;
    double curX = 0, curY = 0;  // last point, for quadratic curves
    // Ends a run. It must be called before `fill` or `line` is replaced, since the run belongs to
    // the styles it was drawn with; a run with no segments or shapes is dropped.
    auto flush = [&]() {
        if (havePath) piece(fill ? &*fill : nullptr, line ? &*line : nullptr);
        cairo_new_path(cr);
        havePath = false;
        // Clearing the path also lost the pen position. Putting it back lets a line go on across a
        // style change: after lineTo(50, 10) and a new lineStyle, the next lineTo starts at (50,
        // 10).
        if (line || fill) cairo_move_to(cr, curX, curY);
    };
    cairo_new_path(cr);
    for (const Graphics::Command& c : g.commands()) {
        std::visit(
            [&](const auto& cmd) {
                using T = std::decay_t<decltype(cmd)>;
                if constexpr (std::is_same_v<T, Graphics::BeginFill>) {
                    flush();
                    fill = cmd.fill;
                } else if constexpr (std::is_same_v<T, Graphics::EndFill>) {
                    // Cairo closes outlines by itself when filling but not when stroking, so this
                    // is what gives the stroke its last edge.
                    if (fill && havePath) cairo_close_path(cr);
                    flush();
                    fill.reset();
                } else if constexpr (std::is_same_v<T, Graphics::SetLineStyle>) {
                    flush();
                    line = cmd.style;
                } else if constexpr (std::is_same_v<T, Graphics::MoveTo>) {
                    // Under a fill, moveTo finishes the outline so far but stays in the same run,
                    // so an outline inside another becomes a hole under the even-odd rule.
                    if (fill && havePath) cairo_close_path(cr);
                    cairo_move_to(cr, cmd.x, cmd.y);
                    curX = cmd.x, curY = cmd.y;
                } else if constexpr (std::is_same_v<T, Graphics::LineTo>) {
                    // There is no current point before the first moveTo, or after a flush with
                    // neither style set. The line then starts at the last point, which is (0, 0)
                    // at first.
                    if (!cairo_has_current_point(cr)) cairo_move_to(cr, curX, curY);
                    cairo_line_to(cr, cmd.x, cmd.y);
                    curX = cmd.x, curY = cmd.y;
                    havePath = true;
                } else if constexpr (std::is_same_v<T, Graphics::CurveTo>) {
                    if (!cairo_has_current_point(cr)) cairo_move_to(cr, curX, curY);
                    // Quadratic to cubic.
                    const double c1x = curX + 2.0 / 3.0 * (cmd.cx - curX);
                    // Control points lie two thirds of the way from each end to the quadratic one,
                    // which gives exactly the same curve: with curY 0, cy 30 and y 0, both c1y and
                    // c2y are 20.
                    const double c1y = curY + 2.0 / 3.0 * (cmd.cy - curY);
                    const double c2x = cmd.x + 2.0 / 3.0 * (cmd.cx - cmd.x);
                    const double c2y = cmd.y + 2.0 / 3.0 * (cmd.cy - cmd.y);
                    cairo_curve_to(cr, c1x, c1y, c2x, c2y, cmd.x, cmd.y);
                    curX = cmd.x, curY = cmd.y;
                    havePath = true;
                } else if constexpr (std::is_same_v<T, Graphics::CubicTo>) {
                    if (!cairo_has_current_point(cr)) cairo_move_to(cr, curX, curY);
                    cairo_curve_to(cr, cmd.c1x, cmd.c1y, cmd.c2x, cmd.c2y, cmd.x, cmd.y);
                    curX = cmd.x, curY = cmd.y;
                    havePath = true;
                } else if constexpr (std::is_same_v<T, Graphics::ClosePath>) {
                    if (havePath) cairo_close_path(cr);
                } else if constexpr (std::is_same_v<T, Graphics::DrawRect>) {
                    // Shapes add a subpath to the current run rather than starting one, so
                    // overlapping shapes under one fill cut holes in each other.
                    cairo_rectangle(cr, cmd.x, cmd.y, cmd.w, cmd.h);
                    havePath = true;
                } else if constexpr (std::is_same_v<T, Graphics::DrawRoundRect>) {
                    roundRectPath(cr, cmd.x, cmd.y, cmd.w, cmd.h, cmd.ellipseW, cmd.ellipseH);
                    havePath = true;
                } else if constexpr (std::is_same_v<T, Graphics::DrawEllipse>) {
                    ellipsePath(cr, cmd.x, cmd.y, cmd.w, cmd.h);
                    havePath = true;
                }
            },
            c);
    }
    // The end of the list works like endFill: an open fill is closed and the last run is handed
    // out.
    if (fill && havePath) cairo_close_path(cr);
    flush();
}

}  // namespace

void drawGraphics(cairo_t* cr, const Graphics& g, double alpha) {
    // Restores the fill rule, source and line settings afterwards. The path is not part of the
    // saved state, so one the caller had begun is lost.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    walk(cr, g, [&](const Fill* fill, const LineStyle* line) {
        if (fill) {
            setFill(cr, *fill, alpha);
            // The fill goes first so that the line lies on top of it; the path is kept only if the
            // stroke still needs it.
            if (line) cairo_fill_preserve(cr); else cairo_fill(cr);
        }
        if (line) {
            setColor(cr, line->color, line->alpha * alpha);
            applyLine(cr, *line);
            cairo_stroke(cr);
        }
    });
    cairo_restore(cr);
}

bool graphicsContains(const Graphics& g, double x, double y) {
    // Cairo's in-fill and in-stroke tests ignore the surface's size, so one pixel per thread, made
    // on first use and kept, serves every query.
    static thread_local cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    bool hit = false;
    walk(cr, g, [&](const Fill* fill, const LineStyle* line) {
        // The walk cannot be stopped early, so the remaining runs pass through untested.
        if (hit) return;
        if (fill && cairo_in_fill(cr, x, y)) hit = true;
        if (!hit && line) {
            // The stroke test uses the context's width, caps and joins, so they are set as for
            // painting: a line of thickness 0 is hit within 0.05 units.
            applyLine(cr, *line);
            if (cairo_in_stroke(cr, x, y)) hit = true;
        }
    });
    cairo_destroy(cr);
    return hit;
}

}  // namespace platform
