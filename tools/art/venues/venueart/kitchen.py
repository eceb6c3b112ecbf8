"""The restaurant's kitchen objects and foods (classes in src/app/ui/canting): the stove
counter with its two burners, the frying pan and the soup pot, the sink, the oven, the
toaster, the bread bag, the dinosaur corner, the foods and the props. Each drawing is in its
object's own space, with the numbers the classes rely on:

- burner (`LuZao1`, `LuZao2`): `container` (empty), `fireMc` (6 looping frames), `hit`;
  the pan rests at (0, 13) on burner 1 and (0, 0) on burner 2, so the grates lie 13 apart.
- pan (`ChaoGuo`): the bowl over x -84 to 83, y -36 to 9; `container` at the origin.
- pot (`TangGuo`): the mouth over x -61 to 70, y -42 to -5; `soap` frames 1-6.
- sink (`ShuiCao`): the stream through x -9 to 59, y -47 to 47; `waterAni`, 50 frames.
- oven (`WeiBoLu`): `door` (1 shut with a window, 2 open), `fireMc`, `holder` (the rack).
- toaster (`KaoMianBaoJi`): the slot over x -112 to 118; bread at (-2, -21), popped at
  y -57; the lever `switcher` from y 52 (down) to -3 (up).
- dinosaur: its mouth at (530, -94); frame 1 hungry, 2 fed."""
import math

from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, glow, inst, keyframe, light, line, path, poly, rect)

STEEL = "#B8C4CE"
BROWN = "#A0612B"
TOAST = "#C8803A"
WATER = "#7FD4F5"


def _clip(lib, name, frames, note, cls=None, stops=None):
    """A clip with one keyframe per frame on one layer: `frames` a list of item lists."""
    sym = {}
    if cls:
        sym["class"] = cls
    if stops:
        sym["stops"] = stops
    sym["layers"] = [{"name": "art", "keyframes": [keyframe(i + 1, f) for i, f in enumerate(frames)]}]
    lib.add(name, sym, note)


def _clear(lib, name, x, y, w, h, note):
    lib.art(name, [rect(x, y, w, h, WHITE, stroke=False, alpha=0)], note)


# --- the stove -------------------------------------------------------------------------------

def _flames(k):
    """The burner's ring of flames, frame k of 6: tongues around the grate, their heights
    wavering."""
    items = []
    for i in range(9):
        x = -88 + i * 22
        hgt = 22 + 12 * math.sin((i * 1.7 + k) * 1.05)
        d = "M %d 26 Q %d %d %d %d Q %d %d %d 26 Z" % (x - 11, x - 12, 26 - hgt * 0.5, x, 26 - hgt,
                                                        x + 12, 26 - hgt * 0.5, x + 11)
        items.append(path(d, ORANGE, stroke=dark(ORANGE, 0.8), sw=3))
        items.append(path("M %d 26 Q %d %d %d %d Q %d %d %d 26 Z" % (x - 5, x - 6, 26 - hgt * 0.3, x, 26 - hgt * 0.6,
                                                                     x + 6, 26 - hgt * 0.3, x + 5), YELLOW, stroke=False))
    return items


def stove(lib):
    _clip(lib, "canting.Fire", [_flames(k) for k in range(6)], "a burner's flames, 6 frames looping")
    _clear(lib, "canting.BurnerHit", -110, -70, 220, 110, "a burner's drop zone (drawn clear)")
    lib.add("canting.BurnerSlot", {}, "a burner's empty holder for the pan or pot")
    for name, grate, cls in (("canting.LuZao1", 22, "ui.canting.LuZao1"), ("canting.LuZao2", 9, "ui.canting.LuZao2")):
        g = grate
        items = [ellipse(0, g + 8, 104, 18, INK, stroke=dark(INK, 0.6), sw=4),
                 ellipse(0, g + 4, 70, 10, "#4B5563", stroke=INK, sw=3),
                 inst("canting.Fire", "fireMc", y=g - 22),
                 # the grate's arms over the flames
                 line("M -96 %d L 96 %d M -60 %d L -40 %d M 60 %d L 40 %d" % (g, g, g - 6, g + 4, g - 6, g + 4), INK, 6),
                 inst("canting.BurnerSlot", "container"),
                 inst("canting.BurnerHit", "hit")]
        lib.add(name, {"class": cls, "content": items}, "a burner: grate, flames `fireMc`, `container`, `hit`")
    knobs = [rect(-250, -14, 500, 28, dark(GREY, 0.85), sw=4, radius=10)]
    for x in (-130, 130):
        knobs += [circle(x, 0, 20, WHITE, stroke=GREY, sw=4), rect(x - 4, -18, 8, 16, RED, stroke=False, radius=3)]
    lib.art("canting.FireChecker", knobs, "the stove's knob panel")
    counter = [rect(-280, -300, 560, 300, light(GREY, 0.3), stroke=GREY, sw=6, radius=12),
               rect(-290, -320, 580, 28, STEEL, stroke=GREY, sw=5, radius=8),
               rect(-250, -200, 230, 180, light(GREY, 0.5), stroke=GREY, sw=4, radius=10),
               rect(20, -200, 230, 180, light(GREY, 0.5), stroke=GREY, sw=4, radius=10),
               rect(-60, -186, 40, 12, GREY, stroke=False, radius=6), rect(20, -186, 40, 12, GREY, stroke=False, radius=6),
               inst("canting.FireChecker", "fireChecker", y=-250),
               inst("canting.LuZao1", "luZao1", x=-140, y=-350),
               inst("canting.LuZao2", "luZao2", x=140, y=-337)]
    lib.add("canting.LuZaoTai", {"class": "ui.canting.LuZaoTai", "content": counter},
            "the stove counter: knob panel `fireChecker`, burners `luZao1`, `luZao2`")


# --- pan and pot -----------------------------------------------------------------------------

def vessels(lib):
    lib.add("canting.PanContainer", {}, "the pan's food layer")
    pan = [rect(70, -30, 140, 18, INK, stroke=dark(INK, 0.6), sw=4, radius=9),
           rect(150, -34, 66, 26, WOOD, sw=4, radius=12),
           path("M -86 -22 Q -80 12 -50 14 L 50 14 Q 80 12 86 -22 Z", INK, stroke=dark(INK, 0.6), sw=5),
           ellipse(0, -22, 88, 16, "#4B5563", stroke=INK, sw=5),
           ellipse(-30, -26, 28, 5, "#6B7785", stroke=False),
           inst("canting.PanContainer", "container")]
    lib.add("canting.ChaoGuo", {"class": "ui.canting.ChaoGuo", "content": pan}, "the frying pan (black), `container`")

    soups = [None, light(YELLOW, 0.7), ORANGE, YELLOW, "#F28B82", WATER]
    frames = []
    for c in soups:
        if c is None:
            frames.append([ellipse(0, -32, 68, 12, "#7A2E35", stroke=False)])
        else:
            frames.append([ellipse(0, -32, 68, 12, "#7A2E35", stroke=False),
                           ellipse(0, -29, 62, 9, c, stroke=dark(c, 0.85), sw=2),
                           ellipse(-20, -31, 14, 3, WHITE, stroke=False, alpha=0.5)])
    _clip(lib, "canting.PotSoup", frames, "the pot's content: empty, flour, orange, lemon, apple, water", stops=[1])
    pot = [rect(-96, -22, 26, 14, dark(RED), sw=4, radius=7), rect(72, -22, 26, 14, dark(RED), sw=4, radius=7),
           path("M -76 -34 L -72 14 Q -70 24 -56 24 L 56 24 Q 70 24 72 14 L 76 -34 Z", RED, stroke=dark(RED), sw=5),
           rect(-76, -6, 152, 8, light(RED, 0.3), stroke=False),
           ellipse(0, -34, 78, 15, dark(RED), stroke=dark(RED, 0.6), sw=5),
           inst("canting.PotSoup", "soap")]
    lib.add("canting.TangGuo", {"class": "ui.canting.TangGuo", "content": pot}, "the soup pot (red), content `soap`")


# --- foods and props -------------------------------------------------------------------------

def _fruit(colour, leaf=True, shape="round"):
    if shape == "lemon":
        body = [path("M -34 -24 Q -30 -48 0 -48 Q 30 -48 34 -24 Q 30 0 0 0 Q -30 0 -34 -24 Z", colour, stroke=dark(colour), sw=4),
                ellipse(-38, -24, 6, 5, colour, stroke=dark(colour), sw=3), ellipse(38, -24, 6, 5, colour, stroke=dark(colour), sw=3)]
    else:
        body = [circle(0, -28, 28, colour, stroke=dark(colour), sw=4)]
    body.append(ellipse(-10, -38, 8, 5, WHITE, stroke=False, alpha=0.55))
    if shape == "apple":
        body += [line("M 0 -52 Q 2 -62 6 -66", BROWN, 5), path("M 4 -60 Q 18 -72 28 -62 Q 16 -54 4 -60 Z", GREEN, sw=3)]
    elif shape == "round":
        body += [circle(0, -54, 4, dark(GREEN), stroke=False), path("M 2 -56 Q 14 -66 22 -58 Q 12 -52 2 -56 Z", GREEN, sw=3)]
        body += [circle(x, y, 1.6, dark(colour, 0.85), stroke=False) for x, y in ((8, -20), (-6, -14), (14, -32), (-16, -26))]
    return body


def _fish(body, fin, marks=None):
    items = [path("M 40 -20 L 64 -38 L 60 -20 L 64 -2 Z", fin, stroke=dark(fin), sw=4),
             ellipse(-6, -20, 48, 20, body, stroke=dark(body), sw=4),
             path("M -8 -38 Q 4 -46 16 -38", fin, stroke=dark(fin), sw=3),
             circle(-36, -24, 5, WHITE, stroke=INK, sw=2), circle(-36, -24, 2, INK, stroke=False),
             line("M -22 -34 Q -16 -20 -22 -6", dark(body, 0.8), 3)]
    if marks:
        items.append(line("M -10 -34 L 4 -6 M 6 -36 L 20 -8", marks, 6))
    return items


def _steak(meat, fat, marks=None):
    items = [path("M -52 -28 Q -50 -50 -20 -48 Q 10 -56 40 -44 Q 60 -30 48 -10 Q 30 2 -10 -2 Q -50 0 -52 -28 Z",
                  meat, stroke=fat, sw=8),
             ellipse(-6, -26, 10, 7, fat, stroke=False)]
    if marks:
        items.append(line("M -30 -40 L -10 -8 M -4 -46 L 16 -10 M 22 -44 L 38 -16", marks, 6))
    return items


def _shrimp(colour):
    return [path("M 30 -40 Q 44 -10 16 -4 Q -20 2 -34 -20 Q -26 -18 -20 -22 Q -8 -12 8 -16 Q 22 -22 14 -38 Z",
                 colour, stroke=dark(colour), sw=4),
            path("M -34 -20 L -48 -30 L -46 -12 Z", colour, stroke=dark(colour), sw=3),
            line("M 0 -14 L 4 -6 M 12 -20 L 18 -12 M 20 -30 L 28 -28", dark(colour), 3),
            circle(24, -38, 3, INK, stroke=False), line("M 30 -42 Q 44 -60 52 -58", dark(colour), 2)]


def _pizza(dough, sauce, cheese, dots):
    return [ellipse(0, -14, 70, 20, dough, stroke=dark(dough), sw=5),
            ellipse(0, -15, 58, 14, sauce, stroke=False),
            path("M -44 -16 Q -30 -26 -10 -20 Q 10 -28 30 -18 Q 44 -12 30 -8 Q 0 -4 -30 -8 Q -50 -10 -44 -16 Z",
                 cheese, stroke=False),
            ] + [circle(x, y, 7, dots, stroke=dark(dots), sw=2) for x, y in ((-30, -16), (0, -22), (26, -14), (-6, -8))]


def _slice(fill, crust):
    return [path("M -40 0 L -40 -66 Q -52 -80 -40 -94 Q -24 -108 0 -100 Q 24 -108 40 -94 Q 52 -80 40 -66 L 40 0 Z",
                 fill, stroke=crust, sw=7)]


def foods(lib):
    lib.art("canting.AppleArt", _fruit(RED, shape="apple"), "an apple")
    lib.add("canting.Apple", {"class": "ui.canting.Apple", "content": [inst("canting.AppleArt")]}, "an apple")
    lib.add("canting.Orange", {"class": "ui.canting.Orange", "content": _fruit(ORANGE)}, "an orange")
    lib.add("canting.Lemon", {"class": "ui.canting.Lemon", "content": _fruit(YELLOW, shape="lemon")}, "a lemon")

    def cooked(name, cls, raw, done, note):
        lib.art(name + "Shou", done, note + ", cooked")
        lib.add(name, {"class": cls, "content": raw + [inst(name + "Shou", "shou", alpha=0)]},
                note + ": raw, with the cooked look `shou` over it")

    cooked("canting.Fish", "ui.canting.Fish", _fish("#B9D3E0", "#93B4C6"), _fish("#E6A04E", "#C97A2E", BROWN), "a fish")
    cooked("canting.NiuRou", "ui.canting.NiuRou", _steak("#F07878", CREAM), _steak("#9A5A34", "#D9A066", "#5E3218"), "a steak")
    cooked("canting.Xia", "ui.canting.Xia", _shrimp("#C9D6DF"), _shrimp("#FF7F50"), "a shrimp")
    cooked("canting.Pizza", "ui.canting.Pizza", _pizza("#F6E3C0", "#F08A80", "#FFF8DC", "#F4A6A0"),
           _pizza("#E0A050", RED, YELLOW, "#B33A3A"), "a pizza")
    cooked("canting.Bread", "ui.canting.Bread", _slice("#FFF1D0", "#E8C68E"), _slice(TOAST, BROWN), "a slice of bread")

    # the cake pan: the tin, its batter `sheng` and the baked cake `shou`
    lib.art("canting.CakeBatter", [ellipse(0, -34, 56, 10, "#FFE7A0", stroke="#E8C060", sw=3),
                                   ellipse(-16, -36, 10, 2, WHITE, stroke=False, alpha=0.6)], "the cake pan's batter")
    lib.art("canting.CakeBaked", [path("M -54 -30 L -54 -56 Q -54 -74 0 -74 Q 54 -74 54 -56 L 54 -30 Z", "#C9854A", stroke=BROWN, sw=4),
                                  path("M -54 -58 Q -54 -76 0 -76 Q 54 -76 54 -58 Q 40 -48 30 -58 Q 16 -46 0 -58 Q -16 -46 -30 -58 Q -42 -48 -54 -58 Z",
                                       PINK, stroke=dark(PINK), sw=3),
                                  circle(0, -82, 8, RED, sw=3)], "the baked cake")
    tin = [path("M -62 -36 L -56 0 L 56 0 L 62 -36 Z", STEEL, stroke=GREY, sw=5),
           ellipse(0, -36, 62, 12, light(GREY, 0.5), stroke=GREY, sw=4),
           inst("canting.CakeBatter", "sheng"), inst("canting.CakeBaked", "shou", alpha=0),
           rect(-56, -22, 112, 6, light(STEEL, 0.4), stroke=False)]
    lib.add("canting.CakePan", {"class": "ui.canting.CakePan", "content": tin},
            "a cake tin: batter `sheng`, cake `shou`")
    lib.add("canting.PoachedEgg", {"class": "ui.canting.PoachedEgg", "content": [
        path("M -46 -10 Q -50 -30 -26 -32 Q -14 -46 8 -38 Q 34 -40 40 -22 Q 52 -6 30 -2 Q 0 4 -30 -2 Q -48 0 -46 -10 Z",
             WHITE, stroke=GREY, sw=4),
        circle(-2, -20, 15, YELLOW, stroke=dark(ORANGE), sw=4), ellipse(-7, -25, 5, 3, WHITE, stroke=False, alpha=0.7)]},
        "a fried egg")

    lib.add("canting.Egg", {"class": "ui.canting.Egg", "content": [
        path("M 0 -62 Q 26 -60 28 -24 Q 28 0 0 0 Q -28 0 -28 -24 Q -26 -60 0 -62 Z", CREAM, stroke="#D9C9A8", sw=4),
        ellipse(-10, -40, 6, 10, WHITE, stroke=False, alpha=0.8)]}, "an egg")
    sack = [path("M -44 0 L -50 -80 Q -40 -100 -26 -96 L 26 -96 Q 40 -100 50 -80 L 44 0 Z", CREAM, stroke="#C8B28A", sw=5),
            path("M -26 -96 Q -20 -116 0 -112 Q 20 -116 26 -96 Z", WHITE, stroke="#C8B28A", sw=4),
            line("M -28 -96 L 28 -96", BROWN, 5),
            line("M 0 -20 L 0 -74", "#D9A441", 4)]
    for i in range(4):
        y = -66 + i * 12
        sack += [ellipse(-8, y, 8, 4, YELLOW, stroke="#D9A441", sw=2), ellipse(8, y, 8, 4, YELLOW, stroke="#D9A441", sw=2)]
    lib.add("canting.Flour", {"class": "ui.canting.Flour", "content": sack}, "a sack of flour")
    lib.add("canting.JiangYouPing", {"class": "ui.canting.JiangYouPing", "content": [
        path("M -20 0 L -20 -60 Q -20 -76 -8 -84 L -8 -104 L 8 -104 L 8 -84 Q 20 -76 20 -60 L 20 0 Z", "#5A3A2A", stroke=INK, sw=4),
        rect(-11, -118, 22, 16, RED, sw=3, radius=4), rect(-16, -52, 32, 28, CREAM, stroke=GREY, sw=3, radius=4),
        circle(0, -38, 6, RED, stroke=False)]}, "a bottle of soy sauce")
    for name, cls, body, cap in (("canting.TiaoWeiPing1", "ui.canting.TiaoWeiPing1", WHITE, TEAL),
                                 ("canting.TiaoWeiPing2", "ui.canting.TiaoWeiPing2", "#6B6B6B", RED)):
        shaker = [rect(-18, -62, 36, 62, body, stroke=GREY, sw=4, radius=10),
                  path("M -18 -60 Q -18 -82 0 -82 Q 18 -82 18 -60 Z", cap, stroke=dark(cap), sw=4)]
        shaker += [circle(x, -74, 2.5, INK, stroke=False) for x in (-7, 0, 7)]
        lib.add(name, {"class": cls, "content": shaker},
                "a salt shaker" if body == WHITE else "a pepper shaker")
    bowl_in = [ellipse(0, -40, 54, 10, light(BLUE, 0.75), stroke=False)]
    bowl_water = bowl_in + [ellipse(0, -37, 48, 7, WATER, stroke=dark(WATER, 0.85), sw=2),
                            ellipse(-14, -38, 12, 2, WHITE, stroke=False, alpha=0.6)]
    _clip(lib, "canting.BowlSoup", [bowl_in] * 6 + [bowl_water], "the bowl's content: 1 empty, 7 water", stops=[1])
    lib.add("canting.DaWan", {"class": "ui.canting.DaWan", "content": [
        path("M -58 -40 Q -54 -4 -20 0 L 20 0 Q 54 -4 58 -40 Z", WHITE, stroke=light(BLUE, 0.2), sw=4),
        line("M -50 -22 Q 0 -14 50 -22", light(BLUE, 0.3), 4),
        ellipse(0, -40, 58, 11, WHITE, stroke=light(BLUE, 0.2), sw=4),
        inst("canting.BowlSoup", "soap")]}, "a bowl, content `soap`")


# --- sink ------------------------------------------------------------------------------------

def _handle(angle):
    a = math.radians(angle)
    # a lever on the tap's top: closed points left, open straight up
    ex, ey = -44 * math.cos(a), -44 * math.sin(a)
    return [line("M 0 0 L %.1f %.1f" % (ex, ey), dark(GREY, 0.8), 10),
            circle(ex, ey, 9, RED, sw=3), circle(0, 0, 10, STEEL, stroke=GREY, sw=3)]


def sink(lib):
    def angle(f):
        g = f if f <= 20 else (20 if f <= 30 else 51 - f)
        return (g - 1) / 19.0 * 90
    _clip(lib, "canting.TapHandle", [_handle(angle(f)) for f in range(1, 51)],
          "the tap's handle: 1-20 opening, 21-50 closing (frame f as 51 - f)", stops=[1])
    lib.art("canting.Stream", [rect(10, -96, 30, 150, WATER, stroke=dark(WATER, 0.85), sw=3, radius=12, alpha=0.85),
                               line("M 18 -80 L 18 40", WHITE, 4, alpha=0.7),
                               ellipse(25, 58, 34, 8, light(WATER, 0.3), stroke=False, alpha=0.8)], "the running water")
    items = [rect(-200, 60, 400, 240, light(BLUE, 0.3), stroke=BLUE, sw=6, radius=10),
             rect(-180, 84, 170, 196, light(BLUE, 0.45), stroke=BLUE, sw=4, radius=8),
             rect(10, 84, 170, 196, light(BLUE, 0.45), stroke=BLUE, sw=4, radius=8),
             circle(-30, 180, 8, YELLOW, sw=3), circle(30, 180, 8, YELLOW, sw=3),
             rect(-210, 44, 420, 22, STEEL, stroke=GREY, sw=5, radius=8),
             path("M -130 50 L -120 72 L 170 72 L 180 50 Z", light(GREY, 0.2), stroke=GREY, sw=4),
             # the tap: a pillar behind the basin and a spout bending over it
             rect(-60, -150, 30, 198, STEEL, stroke=GREY, sw=5, radius=8),
             path("M -45 -150 Q -45 -170 -20 -170 L 25 -170 Q 45 -170 45 -140 L 45 -104 L 5 -104 L 5 -130 L -30 -130 Z",
                  STEEL, stroke=GREY, sw=5),
             rect(4, -108, 42, 12, GREY, stroke=dark(GREY), sw=3, radius=4),
             inst("canting.Stream", "water", visible=False),
             inst("canting.TapHandle", "waterAni", x=-45, y=-160)]
    lib.add("canting.ShuiCao", {"class": "ui.canting.ShuiCao", "content": items},
            "the sink: stream `water` (hidden), tap handle `waterAni`")


# --- oven, toaster, bread bag ----------------------------------------------------------------

def oven(lib):
    shut = [rect(-120, -190, 210, 150, RED, stroke=dark(RED), sw=5, radius=12),
            rect(-100, -172, 170, 104, INK, stroke=dark(RED), sw=4, radius=8, alpha=0.55),
            rect(-86, -164, 40, 8, WHITE, stroke=False, alpha=0.35, radius=4),
            rect(-80, -60, 130, 12, STEEL, stroke=GREY, sw=3, radius=6)]
    open_ = [path("M -120 -40 L 90 -40 L 120 0 L -150 0 Z", RED, stroke=dark(RED), sw=5),
             path("M -100 -32 L 70 -32 L 92 -8 L -122 -8 Z", INK, stroke=dark(RED), sw=3, alpha=0.55),
             rect(-90, -6, 150, 10, STEEL, stroke=GREY, sw=3, radius=5)]
    _clip(lib, "canting.OvenDoor", [shut, open_], "the oven's door: 1 shut with a window, 2 open", stops=[1, 2])
    lib.art("canting.OvenGlow", [glow(0, -20, 90, ORANGE, 0.8),
                                 rect(-80, 24, 160, 8, "#FF6B3D", stroke=False, radius=4, alpha=0.9)], "the oven's glow")
    lib.add("canting.OvenRack", {}, "the oven's rack: holds the pizza or cake pan")
    items = [rect(-150, -240, 300, 240, light(RED, 0.15), stroke=dark(RED), sw=6, radius=16),
             rect(-120, -190, 210, 150, "#5A2A2A", stroke=dark(RED), sw=4, radius=10),
             inst("canting.OvenGlow", "fireMc", x=-15, y=-120, visible=False),
             line("M -97 -88 L 67 -88 M -85 -88 L -85 -80 M 55 -88 L 55 -80", STEEL, 5),
             inst("canting.OvenRack", "holder", x=-15, y=-120),
             inst("canting.OvenDoor", "door"),
             circle(120, -170, 14, YELLOW, sw=3), circle(120, -120, 14, YELLOW, sw=3),
             line("M 120 -170 L 120 -182 M 120 -120 L 130 -128", INK, 3),
             rect(104, -80, 32, 20, INK, stroke=False, radius=4), circle(112, -70, 3, RED, stroke=False),
             rect(-150, -6, 300, 12, dark(RED), stroke=False, radius=4)]
    lib.add("canting.WeiBoLu", {"class": "ui.canting.WeiBoLu", "content": items},
            "the oven: `door`, glow `fireMc`, rack `holder`")


def toaster(lib):
    lib.art("canting.ToasterLever", [rect(-6, -8, 34, 16, INK, stroke=False, radius=6),
                                     rect(16, -10, 22, 20, RED, sw=3, radius=6)], "the toaster's lever")
    items = [rect(-112, -70, 224, 156, STEEL, stroke=GREY, sw=6, radius=34),
             rect(-84, -78, 168, 18, INK, stroke=GREY, sw=4, radius=8),
             rect(-100, -20, 200, 10, light(STEEL, 0.5), stroke=False, radius=5),
             rect(112, -12, 10, 76, GREY, stroke=False, radius=4),
             rect(-90, 86, 40, 12, INK, stroke=False, radius=4), rect(50, 86, 40, 12, INK, stroke=False, radius=4),
             circle(-70, 40, 10, RED, stroke=dark(RED), sw=3),
             inst("canting.ToasterLever", "switcher", x=106, y=-3)]
    lib.add("canting.KaoMianBaoJi", {"class": "ui.canting.KaoMianBaoJi", "content": items},
            "the toaster: lever `switcher` (up at -3, down at 52)")
    bag = [path("M -70 0 L -62 -90 Q -60 -110 -40 -112 L 40 -112 Q 60 -110 62 -90 L 70 0 Z", light(YELLOW, 0.6), stroke=WOOD, sw=5)]
    for x in (-34, 0, 34):
        bag.append(path("M %d -96 Q %d -150 %d -130 Q %d -150 %d -96 Z" % (x - 22, x - 22, x, x + 22, x + 22),
                        "#E8B06A", stroke=BROWN, sw=4))
        bag.append(line("M %d -132 L %d -124" % (x - 6, x + 4), BROWN, 3))
    bag += [rect(-70, -100, 140, 20, RED, sw=4, radius=6), circle(0, -50, 22, WHITE, stroke=WOOD, sw=3),
            path("M -12 -44 Q -12 -62 0 -62 Q 12 -62 12 -44 Z", "#E8B06A", stroke=BROWN, sw=3)]
    lib.add("canting.MianBao", {"class": "ui.canting.MianBao", "content": bag}, "a bag of loaves: a press hands out a slice")


# --- dinosaur corner -------------------------------------------------------------------------

def _dino_egg(open_):
    if not open_:
        return [path("M 0 -74 Q 32 -72 34 -28 Q 34 0 0 0 Q -34 0 -34 -28 Q -32 -72 0 -74 Z", "#E8F5D0", stroke="#9CC27A", sw=4),
                circle(-12, -46, 7, GREEN, stroke=False, alpha=0.7), circle(12, -26, 9, GREEN, stroke=False, alpha=0.7),
                circle(8, -58, 5, GREEN, stroke=False, alpha=0.7), circle(-16, -16, 5, GREEN, stroke=False, alpha=0.7)]
    return [path("M -34 -28 L -24 -40 L -14 -28 L -4 -42 L 6 -28 L 16 -42 L 26 -28 L 34 -34 Q 34 0 0 0 Q -34 0 -34 -28 Z",
                 "#E8F5D0", stroke="#9CC27A", sw=4),
            circle(12, -14, 7, GREEN, stroke=False, alpha=0.7),
            path("M 30 -60 L 44 -74 L 48 -56 Z", "#E8F5D0", stroke="#9CC27A", sw=3)]


def _baby_body():
    return [path("M -18 -40 Q -22 -78 6 -80 Q 34 -80 34 -56 Q 34 -40 14 -40 Z", GREEN, stroke=dark(GREEN), sw=4),
            circle(16, -64, 6, WHITE, stroke=INK, sw=2), circle(18, -64, 3, INK, stroke=False),
            path("M 10 -50 Q 20 -44 28 -50", None, stroke=INK, sw=3),
            ellipse(24, -56, 4, 2.5, PINK, stroke=False)]


def dinosaur_corner(lib):
    _clip(lib, "canting.DinoEgg", [_dino_egg(False), _dino_egg(True)], "a dinosaur egg: 1 whole, 2 cracked open", stops=[1, 2])
    nest = [ellipse(0, -10, 230, 40, "#D9A441", stroke=BROWN, sw=5),
            line("M -200 -14 Q -100 -30 0 -16 Q 100 -30 200 -14 M -180 0 Q -60 -12 60 2 Q 140 -8 190 0", BROWN, 3)]
    for i in range(6):
        nest.append(inst("canting.DinoEgg", "egg%d" % (i + 1), x=-170 + i * 68, y=-14 if i % 2 == 0 else -4))
    nest.append(path("M -226 -10 Q -200 30 0 30 Q 200 30 226 -10 Q 200 12 0 12 Q -200 12 -226 -10 Z", "#C8902F", stroke=BROWN, sw=4))
    lib.add("canting.DinasorEggs", {"class": "ui.canting.DinasorEggs", "content": nest},
            "the nest of six dinosaur eggs `egg1`-`egg6`")
    lib.add("canting.BabyDinasor", {"class": "ui.base.InteractiveObj", "content": _baby_body() + [
        path("M -34 -28 L -24 -40 L -14 -28 L -4 -42 L 6 -28 L 16 -42 L 26 -28 L 34 -34 Q 34 0 0 0 Q -34 0 -34 -28 Z",
             "#E8F5D0", stroke="#9CC27A", sw=4),
        circle(12, -14, 7, GREEN, stroke=False, alpha=0.7)]}, "a baby dinosaur in half a shell")

    skin, belly = GREEN, "#C8F7E0"

    def body(fed):
        items = [path("M -60 20 Q -220 60 -400 150 Q -200 110 -40 90 Z", skin, stroke=dark(skin), sw=6),
                 rect(-30, 80, 60, 170, dark(skin, 0.9), stroke=dark(skin), sw=5, radius=24),
                 rect(170, 80, 60, 170, dark(skin, 0.9), stroke=dark(skin), sw=5, radius=24),
                 ellipse(100, 10, 220, 130, skin, stroke=dark(skin), sw=6),
                 ellipse(120, 60, 140, 60, belly, stroke=False),
                 rect(30, 90, 60, 170, skin, stroke=dark(skin), sw=5, radius=24),
                 rect(230, 80, 60, 170, skin, stroke=dark(skin), sw=5, radius=24),
                 path("M 250 -40 Q 330 -110 400 -150 L 450 -100 Q 370 -40 300 30 Z", skin, stroke=dark(skin), sw=6),
                 ellipse(470, -130, 80, 52, skin, stroke=dark(skin), sw=6)]
        for i, x in enumerate((-40, 20, 80, 140, 200)):
            items.append(path("M %d %d L %d %d L %d %d Z" % (x, -110 + abs(i - 2) * 10, x + 22, -150 + abs(i - 2) * 12,
                                                             x + 44, -112 + abs(i - 2) * 8), ORANGE, stroke=dark(ORANGE), sw=4))
        items += [circle(480, -148, 14, WHITE, stroke=INK, sw=3), circle(484, -148, 7, INK, stroke=False),
                  circle(486, -151, 2.5, WHITE, stroke=False), circle(532, -126, 4, dark(skin), stroke=False)]
        if fed:
            items += [path("M 470 -104 Q 500 -84 536 -100", None, stroke=INK, sw=5),
                      ellipse(456, -112, 14, 8, PINK, stroke=False, alpha=0.8),
                      path("M 560 -190 Q 560 -206 574 -206 Q 588 -206 588 -190 Q 588 -176 560 -160 Q 532 -176 532 -190 Q 532 -206 546 -206 Q 560 -206 560 -190 Z",
                           RED, sw=3)]
        else:
            items += [path("M 480 -106 Q 510 -100 546 -110 Q 540 -78 506 -80 Q 486 -84 480 -106 Z", "#8B2E3A", stroke=INK, sw=4),
                      ellipse(512, -88, 14, 6, PINK, stroke=False)]
        return items

    _clip(lib, "canting.Dinosaur", [body(False), body(True)], "the big dinosaur: 1 hungry, 2 fed and smiling",
          cls="ui.canting.Dinosaur", stops=[1, 2])


def build(lib):
    stove(lib)
    vessels(lib)
    foods(lib)
    sink(lib)
    oven(lib)
    toaster(lib)
    dinosaur_corner(lib)


# Where the kitchen's objects stand in the restaurant's object layer (instance, symbol, x, y).
PLACES = [
    ("shuiCao", "canting.ShuiCao", 4285, 490), ("luZaoTai", "canting.LuZaoTai", 4720, 782),
    ("weiBoLu", "canting.WeiBoLu", 5110, 782),
    ("kaoMianBaoJi", "canting.KaoMianBaoJi", 3720, 552), ("mianBao", "canting.MianBao", 3920, 640),
    ("dinasorEggs", "canting.DinasorEggs", 400, 1000),
    ("pizza", "canting.Pizza", 5170, 930), ("cakePan", "canting.CakePan", 5020, 935),
]
# The eggs, the fish, the beef and the shrimp start in the fridge, the flour in a cupboard,
# the fruit on the produce shelf, the pan, the pot, the bowl and the bottles on the serving
# counter (venueart/dining.py).

# The worktop under the toaster and the bread bag, part of the room picture.
WORKTOP = [rect(3550, 640, 500, 136, light(WOOD, 0.3), stroke=WOOD, sw=5, radius=6),
           rect(3545, 628, 515, 20, WOOD, sw=4, radius=6)] + \
    [rect(3566 + i * 160, 664, 146, 96, light(WOOD, 0.45), stroke=WOOD, sw=4, radius=6) for i in range(3)]
