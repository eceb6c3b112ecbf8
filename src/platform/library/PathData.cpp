/*
 * Turns SVG path data into drawing calls on a Graphics. appendPathData reads one command at a time
 * through a Scanner, keeps the current point, the subpath start and the last control point, and
 * converts relative coordinates to absolute before drawing. Arcs go through arcToCubics, since
 * they are drawn as cubic curves. The first bad spot ends the parse with a message and a position;
 * segments before it have already been sent to the Graphics.
 */
#include "platform/library/PathData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace platform::library {

namespace {

// A forward-only cursor over the text. It holds a view, so the text must outlive it. The reading
// methods skip separators first, and a failed read moves past nothing else, which lets the caller
// report the position of the offending character.
class Scanner {
public:
    explicit Scanner(std::string_view d) : d_(d) {}

    void skipSeparators() {
        while (i_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[i_])) || d_[i_] == ',')) ++i_;
    }
    void skipSpace() {
        while (i_ < d_.size() && std::isspace(static_cast<unsigned char>(d_[i_]))) ++i_;
    }
    bool atEnd() {
        skipSeparators();
        return i_ >= d_.size();
    }
    size_t pos() const { return i_; }
    char peek() const { return i_ < d_.size() ? d_[i_] : '\0'; }
    // Has no bounds check: call it only after atEnd() has returned false.
    void take() { ++i_; }

    // Whether a number starts here (after separators).
    bool numberAhead() {
        skipSeparators();
        if (i_ >= d_.size()) return false;
        const char c = d_[i_];
        // Looks at one character only, so a lone "-" passes here and is refused later by number().
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }

    // Finds the longest run that forms a number, then converts it. Numbers need no separator
    // between them: "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5, because a sign or a
    // second dot ends the run.
    bool number(double& out) {
        skipSeparators();
        const size_t start = i_;
        size_t j = i_;
        if (j < d_.size() && (d_[j] == '-' || d_[j] == '+')) ++j;
        bool digits = false;
        while (j < d_.size() && std::isdigit(static_cast<unsigned char>(d_[j]))) ++j, digits = true;
        if (j < d_.size() && d_[j] == '.') {
            ++j;
            while (j < d_.size() && std::isdigit(static_cast<unsigned char>(d_[j]))) ++j, digits = true;
        }
        if (!digits) return false;
        if (j < d_.size() && (d_[j] == 'e' || d_[j] == 'E')) {
            size_t k = j + 1;
            if (k < d_.size() && (d_[k] == '-' || d_[k] == '+')) ++k;
            // The exponent is taken only when a digit follows; otherwise the "e" stays unread and
            // is treated as the next command letter.
            if (k < d_.size() && std::isdigit(static_cast<unsigned char>(d_[k]))) {
                while (k < d_.size() && std::isdigit(static_cast<unsigned char>(d_[k]))) ++k;
                j = k;
            }
        }
        std::string text(d_.substr(start, j - start));
        // std::from_chars does not accept a leading plus sign.
        if (text[0] == '+') text.erase(0, 1);
        const char* first = text.data();
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(first, last, out);
        // A value out of range for a double, such as 1e999, fails here, and the cursor stays at
        // the start of the number.
        if (ec != std::errc() || ptr != last || !std::isfinite(out)) return false;
        i_ = j;
        return true;
    }

    // Arc flags are single characters '0' or '1' and may be written without separators.
    bool flag(bool& out) {
        skipSeparators();
        // Takes exactly one character. In "5 5 0 0110 10" the flags are 0 and 1 and the end point
        // is 10 10, where number() would have swallowed "0110" whole.
        if (i_ < d_.size() && (d_[i_] == '0' || d_[i_] == '1')) {
            out = d_[i_] == '1';
            ++i_;
            return true;
        }
        return false;
    }

private:
    std::string_view d_;
    size_t i_ = 0;
};

// One arc segment of at most 90 degrees as a cubic curve, on the unit circle mapped by the
// ellipse's centre, radii and rotation.
void arcToCubics(Graphics& g, double x1, double y1, double rx, double ry, double phiDeg,
                 bool largeArc, bool sweep, double x2, double y2) {
    // Equal end points do not determine an ellipse, so nothing is drawn.
    if (x1 == x2 && y1 == y2) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A zero radius flattens the arc to a line, and the divisions by rx and ry below rely on this
    // exit.
    if (rx == 0 || ry == 0) {
        g.lineTo(x2, y2);
        return;
    }
    const double phi = phiDeg * std::numbers::pi / 180.0;
    const double cp = std::cos(phi), sp = std::sin(phi);
    const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    // Half the chord, turned into the ellipse's own axes with the chord's midpoint as origin.
    // There the start is (x1p, y1p) and the end is its negative.
    const double x1p = cp * dx + sp * dy, y1p = -sp * dx + cp * dy;
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // Over 1 means the radii are too small to span the two points, so both grow just enough. From
    // (0,0) to (10,0) with radii 1, lambda is 25 and the radii become 5.
    if (lambda > 1) {
        const double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // Rounding can push num slightly below zero when the radii only just reach, hence the clamp
    // before the square root.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points, with centres on opposite sides of the
    // chord; the flags choose one by this sign.
    if (largeArc == sweep) coef = -coef;
    const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
    const double cx = cp * cxp - sp * cyp + (x1 + x2) / 2;
    const double cy = sp * cxp + cp * cyp + (y1 + y2) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        // The signed angle from the first vector to the second, from the cross and dot products,
        // between -pi and pi.
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    double delta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    // atan2 gives the shorter way round, so a full turn is added or removed when its direction
    // disagrees with the sweep flag. A set flag means growing angles.
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;
    // Pieces of at most a quarter turn keep the cubics close to the ellipse. The small subtraction
    // stops rounding from adding a piece to an exact multiple: a half turn gives 2, not 3. The
    // minimum of 1 protects the division below.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / segments;
    // The control-point distance for a unit circle, about 0.552 for a quarter turn. It is negative
    // when step is, so the control points follow the direction of travel.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto map = [&](double ux, double uy, double& ox, double& oy) {
        const double ex = rx * ux, ey = ry * uy;
        ox = cp * ex - sp * ey + cx;
        oy = sp * ex + cp * ey + cy;
    };
    double t = theta1;
    for (int s = 0; s < segments; ++s) {
        const double t2 = t + step;
        const double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(t2), s2 = std::sin(t2);
        double ax, ay, bx, by, ex, ey;
        // The control points lie on the tangents at the two ends of the piece: forward from the
        // start, backward from the end.
        map(c1 - k * s1, s1 + k * c1, ax, ay);
        map(c2 + k * s2, s2 - k * c2, bx, by);
        if (s == segments - 1) {
            // The last piece ends on the exact point requested, so rounding leaves no gap before
            // the next segment.
            ex = x2, ey = y2;
        } else {
            map(c2, s2, ex, ey);
        }
        g.cubicCurveTo(ax, ay, bx, by, ex, ey);
        t = t2;
    }
}

}  // namespace

bool appendPathData(std::string_view d, Graphics& g, PathError& error) {
    Scanner sc(d);
    double cx = 0, cy = 0;          // current point
    double startX = 0, startY = 0;  // start of the subpath
    double lastCtrlX = 0, lastCtrlY = 0;
    char lastCmd = 0;
    bool haveCurrent = false;
    auto fail = [&](size_t at, std::string msg) {
        // Scanner positions count from 0, reported ones from 1.
        error.position = at + 1;
        error.message = std::move(msg);
        return false;
    };
    if (sc.atEnd()) return fail(0, "empty path data");
    char cmd = 0;
    while (!sc.atEnd()) {
        const size_t cmdPos = sc.pos();
        const char c = sc.peek();
        // A letter sets the command; without one the previous command repeats, so "L 1 2 3 4"
        // draws two lines.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            cmd = c;
            sc.take();
            if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(cmd) == std::string_view::npos) {
                return fail(cmdPos, std::string("unknown path command '") + cmd + "'");
            }
        } else if (cmd == 0) {
            return fail(cmdPos, "path data must start with a command (M)");
        } else if (cmd == 'Z' || cmd == 'z') {
            // Z reads no numbers, so repeating it here would never move the scanner on and the
            // loop would not end.
            return fail(cmdPos, "a number cannot follow Z");
        } else if (!sc.numberAhead()) {
            return fail(cmdPos, std::string("unexpected character '") + c + "'");
        }
        if (!haveCurrent && cmd != 'M' && cmd != 'm') {
            return fail(cmdPos, "path data must start with M");
        }
        // Taken before the switch, because the M case rewrites cmd.
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        double n[7];
        auto numbers = [&](int count) -> bool {
            for (int i = 0; i < count; ++i) {
                if (!sc.number(n[i])) {
                    sc.skipSeparators();
                    // The error is filled in here, so the cases below just return false.
                    fail(sc.pos(), std::string("expected a number for '") + cmd + "'");
                    return false;
                }
            }
            return true;
        };
        switch (up) {
            case 'Z':
                g.closePath();
                // A command after Z without a new M continues from the subpath's start.
                cx = startX, cy = startY;
                break;
            case 'M':
                if (!numbers(2)) return false;
                // A first "m" is absolute, as there is no point to add to. Later pairs stay
                // relative: "m 1 1 2 2" moves to (1,1) and draws to (3,3).
                if (rel && haveCurrent) n[0] += cx, n[1] += cy;
                g.moveTo(n[0], n[1]);
                cx = startX = n[0];
                cy = startY = n[1];
                haveCurrent = true;
                // Further pairs after a moveto are linetos.
                cmd = rel ? 'l' : 'L';
                break;
            case 'L':
                if (!numbers(2)) return false;
                if (rel) n[0] += cx, n[1] += cy;
                g.lineTo(n[0], n[1]);
                cx = n[0], cy = n[1];
                break;
            case 'H':
                if (!numbers(1)) return false;
                cx = rel ? cx + n[0] : n[0];
                g.lineTo(cx, cy);
                break;
            case 'V':
                if (!numbers(1)) return false;
                cy = rel ? cy + n[0] : n[0];
                g.lineTo(cx, cy);
                break;
            case 'C':
            case 'S': {
                double c1x, c1y;
                int at = 0;
                if (up == 'C') {
                    if (!numbers(6)) return false;
                    // In a relative curve every pair is an offset from the point where the segment
                    // began, so cx and cy must not change until all are converted.
                    c1x = rel ? cx + n[0] : n[0];
                    c1y = rel ? cy + n[1] : n[1];
                    at = 2;
                } else {
                    if (!numbers(4)) return false;
                    const char lu = static_cast<char>(std::toupper(static_cast<unsigned char>(lastCmd)));
                    const bool reflect = lu == 'C' || lu == 'S';
                    // S mirrors the previous second control point through the current point for a
                    // smooth join: with control (10,10) and current point (20,0) it gets (30,-10).
                    // After anything but C or S, the current point itself serves.
                    c1x = reflect ? 2 * cx - lastCtrlX : cx;
                    c1y = reflect ? 2 * cy - lastCtrlY : cy;
                }
                const double c2x = rel ? cx + n[at] : n[at], c2y = rel ? cy + n[at + 1] : n[at + 1];
                const double ex = rel ? cx + n[at + 2] : n[at + 2], ey = rel ? cy + n[at + 3] : n[at + 3];
                g.cubicCurveTo(c1x, c1y, c2x, c2y, ex, ey);
                lastCtrlX = c2x, lastCtrlY = c2y;
                cx = ex, cy = ey;
                break;
            }
            case 'Q':
            case 'T': {
                double qx, qy;
                int at = 0;
                if (up == 'Q') {
                    if (!numbers(4)) return false;
                    qx = rel ? cx + n[0] : n[0];
                    qy = rel ? cy + n[1] : n[1];
                    at = 2;
                } else {
                    if (!numbers(2)) return false;
                    const char lu = static_cast<char>(std::toupper(static_cast<unsigned char>(lastCmd)));
                    // The stored control point is shared with C and S, so the last command must be
                    // checked: a cubic's control point must not be mirrored here.
                    const bool reflect = lu == 'Q' || lu == 'T';
                    qx = reflect ? 2 * cx - lastCtrlX : cx;
                    qy = reflect ? 2 * cy - lastCtrlY : cy;
                }
                const double ex = rel ? cx + n[at] : n[at], ey = rel ? cy + n[at + 1] : n[at + 1];
                g.curveTo(qx, qy, ex, ey);
                // T stores its mirrored point too, so a chain of T commands keeps reflecting from
                // one to the next.
                lastCtrlX = qx, lastCtrlY = qy;
                cx = ex, cy = ey;
                break;
            }
            case 'A': {
                bool large = false, sweep = false;
                // The two radii and the rotation in degrees; the flags follow and need their own
                // reader.
                if (!numbers(3)) return false;
                if (!sc.flag(large)) {
                    sc.skipSeparators();
                    return fail(sc.pos(), "expected an arc flag (0 or 1) for 'A'");
                }
                if (!sc.flag(sweep)) {
                    sc.skipSeparators();
                    return fail(sc.pos(), "expected a sweep flag (0 or 1) for 'A'");
                }
                double e[2];
                for (double& v : e) {
                    if (!sc.number(v)) {
                        sc.skipSeparators();
                        return fail(sc.pos(), "expected a number for 'A'");
                    }
                }
                const double ex = rel ? cx + e[0] : e[0], ey = rel ? cy + e[1] : e[1];
                arcToCubics(g, cx, cy, n[0], n[1], n[2], large, sweep, ex, ey);
                cx = ex, cy = ey;
                break;
            }
            default:
                break;
        }
        // Set after the segment is drawn, so S and T above see the command before them. For a
        // moveto, cmd has by now become a lineto.
        lastCmd = (up == 'M') ? 'M' : cmd;
    }
    return true;
}

}  // namespace platform::library
