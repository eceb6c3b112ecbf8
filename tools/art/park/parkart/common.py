"""Shape helpers, colours and the symbol table shared by the park art generator.

Every drawing function returns plain dicts in the clip-library format
(docs/clip-library.md). Keys starting with "_" are generator notes and never written:
  _night      a replacement dict of fields for the night picture ({"fill": "#FECA57"})
  _dayOnly    drop the item from the night picture
  _nightOnly  drop the item from the day picture
"""
import json
import math

# The palette of docs (art guide), first choice for every fill.
SKY = "#8FD3F4"
GRASS = "#7CC576"
PATH = "#F3D9A4"
WOOD = "#C98B4B"
RED = "#E84A5F"
ORANGE = "#FF9F43"
YELLOW = "#FECA57"
GREEN = "#1DD1A1"
TEAL = "#48DBFB"
BLUE = "#2E86DE"
PURPLE = "#A55EEA"
PINK = "#FF9FF3"
WHITE = "#FFFFFF"
CREAM = "#FFF4E0"
GREY = "#8395A7"
INK = "#2D3436"

# Lit windows and lamp light at night.
LIT = "#FFE08A"


def _rgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def _hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def dark(c, f=0.72):
    """The outline shade of a fill: the same hue, darker."""
    r, g, b = _rgb(c)
    return _hex(r * f, g * f, b * f)


def light(c, f=0.35):
    """A highlight of a fill: mixed towards white."""
    r, g, b = _rgb(c)
    return _hex(r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)


def mix(a, b, t):
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return _hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def night(c):
    """The same colour under a night sky: darker and bluer."""
    r, g, b = _rgb(c)
    return _hex(r * 0.36 + 12, g * 0.40 + 16, b * 0.52 + 46)


# --- shapes ------------------------------------------------------------------------------

def _style(d, fill, stroke, sw, fill_alpha=None):
    if fill is not None:
        d["fill"] = fill
        if fill_alpha is not None:
            d["fillAlpha"] = fill_alpha
    if stroke is True:
        stroke = dark(fill) if isinstance(fill, str) else INK
    if stroke:
        d["stroke"] = stroke
        d["strokeWidth"] = sw
    return d


def r2(v):
    """A number as written: whole numbers without a fraction, others to 0.1."""
    v = round(v, 1)
    return int(v) if v == int(v) else v


def rect(x, y, w, h, fill, stroke=True, sw=5, radius=0, alpha=None):
    if radius:
        d = {"roundRect": [r2(x), r2(y), r2(w), r2(h), r2(radius)]}
    else:
        d = {"rect": [r2(x), r2(y), r2(w), r2(h)]}
    return _style(d, fill, stroke, sw, alpha)


def circle(cx, cy, r, fill, stroke=True, sw=5, alpha=None):
    return _style({"circle": [r2(cx), r2(cy), r2(r)]}, fill, stroke, sw, alpha)


def ellipse(cx, cy, rx, ry, fill, stroke=True, sw=5, alpha=None):
    return _style({"ellipse": [r2(cx), r2(cy), r2(rx), r2(ry)]}, fill, stroke, sw, alpha)


def path(d, fill, stroke=True, sw=5, alpha=None):
    return _style({"path": d}, fill, stroke, sw, alpha)


def line(d, stroke, sw=5, alpha=None):
    item = {"path": d, "stroke": stroke, "strokeWidth": sw}
    if alpha is not None:
        item["strokeAlpha"] = alpha
    return item


def poly(points, close=True):
    """SVG path data through the points."""
    out = "M %s %s" % (r2(points[0][0]), r2(points[0][1]))
    for x, y in points[1:]:
        out += " L %s %s" % (r2(x), r2(y))
    return out + (" Z" if close else "")


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, fill, r_in=None, stroke=True, sw=4, n=5):
    return path(poly(star_points(cx, cy, r_out, r_in or r_out * 0.45, n)), fill, stroke, sw)


def linear(x0, y0, x1, y1, stops):
    return {"linear": [r2(x0), r2(y0), r2(x1), r2(y1)], "stops": stops}


def radial(cx, cy, r, stops):
    return {"radial": [r2(cx), r2(cy), r2(r)], "stops": stops}


def glow(cx, cy, r, colour=LIT, alpha=0.75):
    """A soft round light (night windows and lamps)."""
    return {"circle": [r2(cx), r2(cy), r2(r)],
            "fill": radial(cx, cy, r, [[0, colour, alpha], [1, colour, 0]])}


def inst(symbol, name=None, x=0, y=0, **kw):
    d = {"symbol": symbol}
    if name:
        d["name"] = name
    if x:
        d["x"] = r2(x)
    if y:
        d["y"] = r2(y)
    for k, v in kw.items():
        if v is None:
            continue
        d[k] = r2(v) if isinstance(v, float) else v
    return d


def shifted(items, dx, dy=0):
    """Copies of instances and simple shapes moved by (dx, dy); paths are left alone."""
    out = []
    for it in items:
        it = dict(it)
        if "symbol" in it or "text" in it:
            it["x"] = r2(it.get("x", 0) + dx)
            it["y"] = r2(it.get("y", 0) + dy)
            if it["x"] == 0:
                del it["x"]
            if it["y"] == 0:
                del it["y"]
        elif "rect" in it or "roundRect" in it:
            key = "rect" if "rect" in it else "roundRect"
            g = list(it[key])
            g[0], g[1] = r2(g[0] + dx), r2(g[1] + dy)
            it[key] = g
        elif "circle" in it or "ellipse" in it:
            key = "circle" if "circle" in it else "ellipse"
            g = list(it[key])
            g[0], g[1] = r2(g[0] + dx), r2(g[1] + dy)
            it[key] = g
            if isinstance(it.get("fill"), dict) and "radial" in it["fill"]:
                f = dict(it["fill"])
                rg = list(f["radial"])
                rg[0], rg[1] = r2(rg[0] + dx), r2(rg[1] + dy)
                f["radial"] = rg
                it["fill"] = f
        else:
            raise ValueError("cannot shift %r" % (it,))
        out.append(it)
    return out


# --- day and night ----------------------------------------------------------------------

def _night_fill(f):
    if isinstance(f, str):
        return night(f)
    if isinstance(f, dict):
        f = dict(f)
        f["stops"] = [[s[0], night(s[1])] + s[2:] for s in f["stops"]]
        return f
    return f


def to_night(items, rename):
    """The night copy of a list of items: colours darkened, symbols swapped through
    `rename` (day name -> night name), "_night" overrides applied."""
    out = []
    for it in items:
        if it.get("_dayOnly"):
            continue
        it = dict(it)
        if "symbol" in it:
            it["symbol"] = rename.get(it["symbol"], it["symbol"])
        else:
            if "fill" in it:
                it["fill"] = _night_fill(it["fill"])
            if "stroke" in it:
                it["stroke"] = night(it["stroke"])
            if "color" in it:
                it["color"] = night(it["color"])
        over = it.pop("_night", None)
        if over:
            it.update(over)
        it.pop("_nightOnly", None)
        out.append(it)
    return out


def day_only(items):
    return [it for it in items if not it.get("_nightOnly")]


# --- the symbol table ---------------------------------------------------------------------

class Library:
    """The symbols of park.json, in the order they are added."""

    def __init__(self):
        self.symbols = {}
        self.notes = {}
        self.night_names = {}

    def add(self, name, sym, note=None):
        if name in self.symbols:
            raise ValueError("symbol %s defined twice" % name)
        self.symbols[name] = sym
        if note:
            self.notes[name] = note
        return name

    def art(self, name, items, note=None):
        """A one-frame drawing."""
        return self.add(name, {"content": clean(items)}, note)

    def art_day_night(self, name, items, note=None):
        """A drawing and its night copy, name + "N"; instances inside are swapped to the
        night copies of the symbols drawn this way before."""
        self.art(name, day_only(items), note)
        night_name = name + "N"
        self.art(night_name, to_night(items, self.night_names), (note + ", at night") if note else None)
        self.night_names[name] = night_name
        return name

    def write(self, path, header):
        lines = ["// " + h for h in header]
        lines.append("{")
        lines.append(' "symbols": {')
        names = list(self.symbols)
        for i, name in enumerate(names):
            note = self.notes.get(name)
            if note:
                lines.append("")
                lines.append("  // " + note)
            body = format_symbol(self.symbols[name])
            lines.append("  %s: %s%s" % (json.dumps(name), body, "," if i + 1 < len(names) else ""))
        lines.append(" }")
        lines.append("}")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def clean(items):
    out = []
    for it in items:
        out.append({k: v for k, v in it.items() if not k.startswith("_")})
    return out


def _compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def format_symbol(sym):
    """One symbol as text: each content item on its own line, so diffs stay readable."""
    if "content" in sym and "layers" not in sym:
        head = {k: v for k, v in sym.items() if k != "content"}
        parts = [_compact(k) + ": " + _compact(v) for k, v in head.items()]
        items = sym["content"]
        if not items:
            return "{" + ", ".join(parts + ['"content": []']) + "}"
        body = ",\n".join("    " + _compact(it) for it in items)
        return "{" + "".join(p + ", " for p in parts) + '"content": [\n' + body + "\n  ]}"
    if "layers" in sym:
        head = {k: v for k, v in sym.items() if k != "layers"}
        parts = [_compact(k) + ": " + _compact(v) for k, v in head.items()]
        layer_texts = []
        for layer in sym["layers"]:
            kfs = []
            for kf in layer["keyframes"]:
                kf_head = {k: v for k, v in kf.items() if k != "content"}
                items = kf.get("content", [])
                text = "{" + ", ".join(_compact(k) + ": " + _compact(v) for k, v in kf_head.items())
                if items:
                    text += ', "content": [\n' + ",\n".join("        " + _compact(it) for it in items) + "\n      ]"
                kfs.append("      " + text + "}")
            layer_texts.append('    {"name": %s, "keyframes": [\n%s\n    ]}' % (
                json.dumps(layer["name"]), ",\n".join(kfs)))
        return "{" + "".join(p + ", " for p in parts) + '"layers": [\n' + ",\n".join(layer_texts) + "\n  ]}"
    return _compact(sym)


def keyframe(frame, content, tween=None, duration=None):
    kf = {"frame": frame}
    if duration is not None:
        kf["duration"] = duration
    if tween:
        kf["tween"] = tween
    kf["content"] = clean(content)
    return kf
