"""Small 2-D geometry for the art generators: affine maps, paths built from cubic curves,
and the shape items of the clip-library format (docs/clip-library.md).

Everything is in design units with y growing downward; rotations are in degrees,
clockwise positive, as on the stage.
"""
import math


def num(v, digits=1):
    """A number as the library files write it: coordinates with at most one decimal, no
    trailing zero (alphas and scales keep more)."""
    r = round(v, digits)
    if r == 0:
        r = 0.0
    if r == int(r):
        return int(r)
    return r


def fmt(v):
    n = num(v)
    return str(n)


class Affine:
    """x' = a x + c y + e, y' = b x + d y + f."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.a, self.b, self.c, self.d, self.e, self.f = a, b, c, d, e, f

    def __mul__(self, o):
        """self after o."""
        return Affine(
            self.a * o.a + self.c * o.b,
            self.b * o.a + self.d * o.b,
            self.a * o.c + self.c * o.d,
            self.b * o.c + self.d * o.d,
            self.a * o.e + self.c * o.f + self.e,
            self.b * o.e + self.d * o.f + self.f,
        )

    def apply(self, x, y):
        return (self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f)

    def scale_factor(self):
        return math.sqrt(abs(self.a * self.d - self.b * self.c))

    def is_plain(self):
        """Translation with a positive uniform scale: primitives stay primitives."""
        return abs(self.b) < 1e-9 and abs(self.c) < 1e-9 and self.a > 0 and abs(self.a - self.d) < 1e-9


def translate(dx, dy):
    return Affine(e=dx, f=dy)


def scale(sx, sy=None):
    return Affine(a=sx, d=sx if sy is None else sy)


def rotate(deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return Affine(a=c, b=s, c=-s, d=c)


def place(x=0.0, y=0.0, rot=0.0, sx=1.0, sy=None):
    """The matrix of an instance: scale, then rotation, then position."""
    return translate(x, y) * rotate(rot) * scale(sx, sy)


MIRROR = scale(-1, 1)


class Path:
    """Absolute M, L, C and Z segments (quadratics are stored as cubics)."""

    def __init__(self):
        self.segs = []

    def M(self, x, y):
        self.segs.append(("M", [(x, y)]))
        return self

    def L(self, x, y):
        self.segs.append(("L", [(x, y)]))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.segs.append(("C", [(x1, y1), (x2, y2), (x, y)]))
        return self

    def Q(self, x1, y1, x, y):
        px, py = self._last()
        return self.C(px + 2 / 3 * (x1 - px), py + 2 / 3 * (y1 - py),
                      x + 2 / 3 * (x1 - x), y + 2 / 3 * (y1 - y), x, y)

    def Z(self):
        self.segs.append(("Z", []))
        return self

    def _last(self):
        for cmd, pts in reversed(self.segs):
            if pts:
                return pts[-1]
        return (0.0, 0.0)

    def extend(self, other):
        self.segs.extend(other.segs)
        return self

    def transformed(self, m):
        p = Path()
        p.segs = [(cmd, [m.apply(x, y) for x, y in pts]) for cmd, pts in self.segs]
        return p

    def points(self):
        return [pt for _, pts in self.segs for pt in pts]

    def d(self):
        out = []
        for cmd, pts in self.segs:
            out.append(cmd)
            for x, y in pts:
                out.append(fmt(x))
                out.append(fmt(y))
        return " ".join(out)


def ellipse_path(cx, cy, rx, ry, rot=0.0):
    k = 0.5523
    m = translate(cx, cy) * rotate(rot)
    pts = [(rx, 0), (rx, k * ry), (k * rx, ry), (0, ry), (-k * rx, ry), (-rx, k * ry), (-rx, 0),
           (-rx, -k * ry), (-k * rx, -ry), (0, -ry), (k * rx, -ry), (rx, -k * ry), (rx, 0)]
    pts = [m.apply(x, y) for x, y in pts]
    p = Path().M(*pts[0])
    for i in range(1, 13, 3):
        p.C(*pts[i], *pts[i + 1], *pts[i + 2])
    return p.Z()


def smooth_closed(points, t=1.0):
    """A closed curve through the points (Catmull-Rom as cubics)."""
    n = len(points)
    p = Path().M(*points[0])
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 6, p1[1] + (p2[1] - p0[1]) * t / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 6, p2[1] - (p3[1] - p1[1]) * t / 6)
        p.C(*c1, *c2, *p2)
    return p.Z()


def smooth_open(points, t=1.0):
    n = len(points)
    p = Path().M(*points[0])
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 6, p1[1] + (p2[1] - p0[1]) * t / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 6, p2[1] - (p3[1] - p1[1]) * t / 6)
        p.C(*c1, *c2, *p2)
    return p


def poly_path(points, closed=True):
    p = Path().M(*points[0])
    for pt in points[1:]:
        p.L(*pt)
    return p.Z() if closed else p


def rounded_poly_path(points, r):
    """A closed polygon whose corners are rounded off by about r."""
    n = len(points)
    cuts = []
    for i in range(n):
        prev, cur, nxt = points[i - 1], points[i], points[(i + 1) % n]
        def toward(a, b):
            dx, dy = b[0] - a[0], b[1] - a[1]
            L = math.hypot(dx, dy) or 1.0
            k = min(r, L / 2) / L
            return (a[0] + dx * k, a[1] + dy * k)
        cuts.append((toward(cur, prev), cur, toward(cur, nxt)))
    p = Path().M(*cuts[0][2])
    for i in range(1, n + 1):
        a, c, b = cuts[i % n]
        p.L(*a)
        p.Q(*c, *b)
    return p.Z()


def capsule_path(x1, y1, x2, y2, r1, r2=None):
    """A limb from (x1, y1) to (x2, y2), round at both ends."""
    r2 = r1 if r2 is None else r2
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1.0
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    k = 0.5523
    p = Path().M(x1 + nx * r1, y1 + ny * r1)
    p.L(x2 + nx * r2, y2 + ny * r2)
    # half circle round the far end
    p.C(x2 + nx * r2 + ux * k * r2, y2 + ny * r2 + uy * k * r2,
        x2 + ux * r2 + nx * k * r2, y2 + uy * r2 + ny * k * r2, x2 + ux * r2, y2 + uy * r2)
    p.C(x2 + ux * r2 - nx * k * r2, y2 + uy * r2 - ny * k * r2,
        x2 - nx * r2 + ux * k * r2, y2 - ny * r2 + uy * k * r2, x2 - nx * r2, y2 - ny * r2)
    p.L(x1 - nx * r1, y1 - ny * r1)
    p.C(x1 - nx * r1 - ux * k * r1, y1 - ny * r1 - uy * k * r1,
        x1 - ux * r1 - nx * k * r1, y1 - uy * r1 - ny * k * r1, x1 - ux * r1, y1 - uy * r1)
    p.C(x1 - ux * r1 + nx * k * r1, y1 - uy * r1 + ny * k * r1,
        x1 + nx * r1 - ux * k * r1, y1 + ny * r1 - uy * k * r1, x1 + nx * r1, y1 + ny * r1)
    return p.Z()


def star_path(cx, cy, r_out, r_in, n=5, rot=-90.0, round_=0.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rounded_poly_path(pts, round_) if round_ else poly_path(pts)


class Shape:
    """One shape item: a primitive (ellipse, circle, roundRect) or a path, with its style."""

    def __init__(self, kind, geom, style):
        self.kind, self.geom, self.style = kind, geom, dict(style)

    def transformed(self, m):
        st = dict(self.style)
        if "strokeWidth" in st:
            st["strokeWidth"] = st["strokeWidth"] * m.scale_factor()
        if self.kind == "path":
            return Shape("path", self.geom.transformed(m), st)
        if m.is_plain():
            k = m.a
            if self.kind == "ellipse":
                cx, cy, rx, ry = self.geom
                x, y = m.apply(cx, cy)
                return Shape("ellipse", (x, y, rx * k, ry * k), st)
            if self.kind == "circle":
                cx, cy, r = self.geom
                x, y = m.apply(cx, cy)
                return Shape("circle", (x, y, r * k), st)
        return Shape("path", self.to_path().transformed(m), st)

    def to_path(self):
        if self.kind == "path":
            return self.geom
        if self.kind == "ellipse":
            return ellipse_path(*self.geom)
        if self.kind == "circle":
            cx, cy, r = self.geom
            return ellipse_path(cx, cy, r, r)
        if self.kind == "roundRect":
            x, y, w, h, r = self.geom
            return rounded_poly_path([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r)
        raise ValueError(self.kind)

    def item(self):
        if self.kind == "path":
            out = {"path": self.geom.d()}
        else:
            out = {self.kind: [num(v) for v in self.geom]}
        for k in ("fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"):
            if k in self.style and self.style[k] is not None:
                v = self.style[k]
                out[k] = num(v, 1 if k == "strokeWidth" else 3) if isinstance(v, (int, float)) else v
        return out

    def bounds(self):
        pts = self.to_path().points()
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return (min(xs), min(ys), max(xs), max(ys))


def _style(fill=None, line=None, w=None, alpha=None, line_alpha=None):
    st = {}
    if fill is not None:
        st["fill"] = fill
    if alpha is not None:
        st["fillAlpha"] = alpha
    if line is not None:
        st["stroke"] = line
        st["strokeWidth"] = 4 if w is None else w
    if line_alpha is not None:
        st["strokeAlpha"] = line_alpha
    return st


def ellipse(cx, cy, rx, ry, fill=None, line=None, w=None, alpha=None, rot=0.0):
    if rot:
        return Shape("path", ellipse_path(cx, cy, rx, ry, rot), _style(fill, line, w, alpha))
    return Shape("ellipse", (cx, cy, rx, ry), _style(fill, line, w, alpha))


def circle(cx, cy, r, fill=None, line=None, w=None, alpha=None):
    return Shape("circle", (cx, cy, r), _style(fill, line, w, alpha))


def rrect(x, y, w_, h, r, fill=None, line=None, w=None, alpha=None):
    return Shape("roundRect", (x, y, w_, h, r), _style(fill, line, w, alpha))


def path(p, fill=None, line=None, w=None, alpha=None, line_alpha=None):
    return Shape("path", p, _style(fill, line, w, alpha, line_alpha))


def blob(points, fill=None, line=None, w=None, alpha=None, t=1.0):
    return path(smooth_closed(points, t), fill, line, w, alpha)


def poly(points, fill=None, line=None, w=None, alpha=None, r=0.0):
    p = rounded_poly_path(points, r) if r else poly_path(points)
    return path(p, fill, line, w, alpha)


def stroke(points, line, w=4, smooth=True, alpha=None):
    p = smooth_open(points) if smooth and len(points) > 2 else poly_path(points, closed=False)
    return path(p, None, line, w, None, alpha)


def capsule(x1, y1, x2, y2, r1, fill=None, line=None, w=None, r2=None, alpha=None):
    return path(capsule_path(x1, y1, x2, y2, r1, r2), fill, line, w, alpha)


def tube(points, width, fill, line, w=4):
    """A round-ended tube along a smooth line, outlined: a tail, a trunk, a stalk."""
    p = smooth_open(points) if len(points) > 2 else poly_path(points, closed=False)
    (x0, y0), (x1, y1) = points[0], points[-1]
    return [
        path(p, None, line, width + 2 * w),
        circle(x0, y0, width / 2 + w, fill=line),
        circle(x1, y1, width / 2 + w, fill=line),
        path(p, None, fill, width),
        circle(x0, y0, width / 2, fill=fill),
        circle(x1, y1, width / 2, fill=fill),
    ]


def star(cx, cy, r_out, r_in=None, fill=None, line=None, w=None, n=5, rot=-90.0):
    r_in = r_out * 0.48 if r_in is None else r_in
    return path(star_path(cx, cy, r_out, r_in, n, rot, round_=r_out * 0.12), fill, line, w)


def transform_all(items, m):
    """Shapes and instance items moved by m (instances get their placement composed)."""
    out = []
    for it in items:
        if isinstance(it, Shape):
            out.append(it.transformed(m))
        else:
            out.append(compose_instance(it, m))
    return out


def mirror(items):
    return transform_all(items, MIRROR)


def compose_instance(inst, m):
    """An instance item placed under a further matrix m (m without shear)."""
    x, y = m.apply(inst.get("x", 0), inst.get("y", 0))
    mirrored = (m.a * m.d - m.b * m.c) < 0
    ang = math.degrees(math.atan2(m.b, m.a))
    k = m.scale_factor()
    out = dict(inst)
    rot = inst.get("rotation", 0)
    sx = inst.get("scaleX", inst.get("scale", 1))
    sy = inst.get("scaleY", inst.get("scale", 1))
    out.pop("scale", None)
    if mirrored:
        # m = translate * mirror in x after rotation ang' : write as rotation then scaleX -1
        ang = math.degrees(math.atan2(-m.b, -m.a))
        rot = -rot
        sx = -sx
    out["x"], out["y"] = num(x), num(y)
    out["rotation"] = num(rot + ang)
    out["scaleX"], out["scaleY"] = num(sx * k, 3), num(sy * k, 3)
    return tidy_instance(out)


def tidy_instance(inst):
    out = {}
    for key in ("symbol", "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible"):
        if key in inst:
            out[key] = inst[key]
    if out.get("scaleX") == out.get("scaleY") and "scaleX" in out:
        s = out.pop("scaleX")
        out.pop("scaleY")
        out["scale"] = s
    for key, default in (("x", 0), ("y", 0), ("rotation", 0), ("scale", 1)):
        if key in out and num(out[key], 3) == default:
            del out[key]
    return out


def bounds_of(shapes):
    bs = [s.bounds() for s in shapes if isinstance(s, Shape)]
    return (min(b[0] for b in bs), min(b[1] for b in bs), max(b[2] for b in bs), max(b[3] for b in bs))


def darker(hex_colour, k=0.7):
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % (int(r * k), int(g * k), int(b * k))


def lighter(hex_colour, k=0.5):
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))
