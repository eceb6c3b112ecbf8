"""The restaurant's dining room and storage (classes in src/app/ui/canting): chairs, the
dining tables' tops, the dinosaur cake, the long serving counter, the wall rack, the produce
shelf, the trays, the cups and plates, the fridge's two halves and the four cupboards. Each
drawing is in its object's own space, with the numbers the classes rely on:

- chair (`Chair`): a seated character's feet at (0, 111), an object's bottom on 65 (the seat's
  top); the legs stand on y 295.
- dining table (`Desk`): its top from x -160 to 160 at y -50 to 16; legs down to 253.
- serving counter (`DaZhuo`): x -525 to 514, its top from y 26 to 84 (the right part's line
  at 65, the sunken middle board from -188 to 22 at 73), `container` at the origin.
- wall rack (`FoodHolder`): the board's top at y 0 from x -50 to 224.
- produce shelf (`ShuiGuoShiWu`): bays -454 to -202, -125 to 131, 212 to 466; shelves at
  y -22 and 134.
- tray (`TuoPan`): the surface from x -86 to 86, its rim from y -22 to 18.
- cup (`Cup`): `bottom`, `cover` (4 skins) and `waterMc` (6 full, 7 empty); the rim at y -66.
- plate (`Plante`): x -64 to 64, y -30 to 0.
- fridge (`FridgeBottom`, `FridgeTopper`): `door`, `container` (hidden) with `c` in it; the
  lower half's bins around (-66, -65), (73, -65), (-66, 75), (73, 75); the upper half's
  compartments under ceilings -144 and 30 with floors -46 to 0 and 97 to 138, and on the open
  door the egg rack from x 55 to 250 with rows at bottoms -26 and 109.
- cupboards (`Locker1`-`Locker4`): `door` (1 closed, 2 open) over x -16 to 216 (1, 3) or
  -216 to 14 (2, 4) and y -100 to 112; the floor band's bottoms from 40 to 105."""
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, inst, keyframe, light, line, path, poly, rect)

FRIDGE = "#F4F8FB"
FRIDGE_EDGE = "#A9B7C2"
COLD = "#DDF3FB"
WATER = "#7FD4F5"
CUPBOARD = "#7FB2E5"
CUP_SKINS = [RED, BLUE, GREEN, ORANGE]


def _clip(lib, name, frames, note, cls=None, stops=None):
    sym = {}
    if cls:
        sym["class"] = cls
    if stops:
        sym["stops"] = stops
    sym["layers"] = [{"name": "art", "keyframes": [keyframe(i + 1, f) for i, f in enumerate(frames)]}]
    lib.add(name, sym, note)


# --- chairs, tables and the cake ---------------------------------------------------------------

def _chair(fill, back_left):
    """A tall dining chair: the backrest on the outer side, the seat's top on y 65, four legs
    (two seen) down to y 295 with nothing between them, so what lies behind shows through."""
    bx = -66 if back_left else 34
    return [rect(bx + 6, -20, 20, 90, dark(fill), sw=4, radius=6),
            rect(bx, -84, 32, 96, fill, sw=5, radius=12),
            circle(bx + 16, -46, 7, light(fill, 0.5), stroke=False),
            rect(-56, 92, 16, 203, dark(fill), sw=4, radius=5),
            rect(40, 92, 16, 203, dark(fill), sw=4, radius=5),
            rect(-68, 60, 136, 20, light(fill, 0.25), stroke=dark(fill), sw=5, radius=9),
            rect(-68, 74, 136, 22, fill, sw=5, radius=8)]


def _desk():
    """A dining table with a checked cloth: the top from -160 to 160, the legs to 253."""
    cloth = [rect(-150, -46, 300, 40, WHITE, stroke=dark(RED, 0.9), sw=3, radius=10)]
    for i in range(6):
        cloth.append(rect(-150 + i * 50 + 8, -46, 26, 40, light(RED, 0.45), stroke=False))
    return [rect(-92, 14, 26, 239, dark(WOOD), sw=4, radius=6),
            rect(66, 14, 26, 239, dark(WOOD), sw=4, radius=6),
            rect(-70, 190, 140, 14, dark(WOOD, 0.85), sw=3, radius=6),
            rect(-160, -52, 320, 52, light(WOOD, 0.3), stroke=dark(WOOD), sw=5, radius=14)] + cloth + [
            rect(-166, -4, 332, 22, WOOD, stroke=dark(WOOD), sw=5, radius=8)]


def _dinosaur_cake():
    """A round cake with pink icing and a little green dinosaur standing on it."""
    g = GREEN
    return [rect(-52, -60, 104, 60, "#F7D9A8", stroke="#C8965A", sw=4, radius=14),
            line("M -50 -30 L 50 -30", "#E8B87A", 5),
            path("M -52 -50 Q -52 -66 0 -66 Q 52 -66 52 -50 Q 44 -38 36 -50 Q 26 -36 16 -50 Q 4 -36 -8 -50"
                 " Q -20 -36 -32 -50 Q -42 -38 -52 -50 Z", PINK, stroke=dark(PINK), sw=3),
            # the little dinosaur: tail, body, legs, long neck and head, back spikes
            path("M -8 -76 Q -34 -74 -44 -66 Q -26 -86 -6 -88 Z", g, stroke=dark(g), sw=3),
            ellipse(2, -82, 20, 14, g, stroke=dark(g), sw=3),
            rect(-10, -74, 8, 10, dark(g, 0.9), stroke=False, radius=3),
            rect(6, -74, 8, 10, dark(g, 0.9), stroke=False, radius=3),
            path("M 12 -90 Q 20 -110 26 -118 L 34 -114 Q 26 -100 22 -84 Z", g, stroke=dark(g), sw=3),
            ellipse(34, -120, 12, 8, g, stroke=dark(g), sw=3),
            circle(37, -122, 2.6, INK, stroke=False),
            path("M -10 -94 L -6 -102 L -2 -95 L 2 -104 L 6 -96 L 10 -102 L 12 -92 Z", ORANGE, stroke=dark(ORANGE), sw=2),
            circle(-30, -56, 4, YELLOW, stroke=False), circle(30, -54, 4, TEAL, stroke=False)]


# --- the serving counter, the rack and the produce shelf ---------------------------------------

def _counter():
    top = "#F3E3C3"
    items = [rect(-525, 80, 1039, 280, light(WOOD, 0.2), stroke=dark(WOOD), sw=6, radius=10)]
    for i in range(6):
        x = -505 + i * 170
        items.append(rect(x, 110, 150, 220, light(WOOD, 0.35), stroke=WOOD, sw=4, radius=8))
        items.append(circle(x + 75, 140, 8, YELLOW, sw=3))
    items += [rect(-535, 24, 1059, 60, top, stroke=dark(WOOD, 0.9), sw=5, radius=12),
              # the sunken middle board, its line at 73
              rect(-190, 52, 214, 28, light(WOOD, 0.5), stroke=WOOD, sw=4, radius=8),
              line("M -170 62 L 4 62", light(WOOD, 0.2), 3),
              rect(-535, 78, 1059, 14, WOOD, stroke=dark(WOOD), sw=4, radius=6),
              inst("canting.DaZhuoTop", "container")]
    return items


def _rack():
    return [path("M -30 12 L -30 60 L 10 12 Z", dark(WOOD), sw=4),
            path("M 200 12 L 200 60 L 160 12 Z", dark(WOOD), sw=4),
            rect(-56, 0, 286, 16, WOOD, stroke=dark(WOOD), sw=4, radius=6),
            rect(-56, -64, 286, 8, light(WOOD, 0.3), stroke=WOOD, sw=3, radius=4),
            rect(-52, -64, 8, 64, WOOD, stroke=False), rect(218, -64, 8, 64, WOOD, stroke=False)]


def _produce_shelf():
    frame = dark(WOOD, 0.9)
    items = [rect(-470, -170, 952, 330, frame, stroke=dark(WOOD, 0.7), sw=6, radius=12)]
    for x0, x1 in ((-454, -202), (-125, 131), (212, 466)):
        items.append(rect(x0, -154, x1 - x0, 140, light(GREEN, 0.7), stroke=False))
        items.append(rect(x0, 0, x1 - x0, 140, light(GREEN, 0.7), stroke=False))
    for y in (-22, 134):
        items.append(rect(-470, y, 952, 18, WOOD, stroke=dark(WOOD), sw=4, radius=4))
    # the pillars between the bays
    for cx in (-163, 171):
        items.append(rect(cx - 36, -150, 72, 280, light(WOOD, 0.15), stroke=dark(WOOD), sw=4, radius=8))
        items.append(line("M %d -130 L %d 110 M %d -130 L %d 110" % (cx - 12, cx - 12, cx + 12, cx + 12),
                          light(WOOD, 0.4), 4))
    items.append(rect(-300, -214, 600, 52, YELLOW, stroke=dark(YELLOW), sw=5, radius=16))
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, RED)):
        items.append(circle(-160 + i * 80, -188, 15, c, sw=3))
    return items


# --- trays, cups and plates --------------------------------------------------------------------

def _tray():
    return [rect(-98, -22, 196, 40, RED, stroke=dark(RED), sw=5, radius=16),
            rect(-86, -16, 172, 26, light(RED, 0.35), stroke=dark(RED, 0.85), sw=3, radius=10),
            ellipse(-92, -2, 4, 7, dark(RED, 0.6), stroke=False),
            ellipse(92, -2, 4, 7, dark(RED, 0.6), stroke=False)]


def _cup_body(c):
    return [path("M -30 -66 L -23 -4 Q -22 0 -16 0 L 16 0 Q 22 0 23 -4 L 30 -66 Z", c, stroke=dark(c), sw=4),
            ellipse(0, -66, 30, 8, dark(c, 0.55), stroke=dark(c), sw=3)]


def _cup_front(c):
    return [path("M 28 -52 Q 52 -52 50 -32 Q 48 -14 24 -16", None, stroke=dark(c), sw=9),
            path("M 28 -52 Q 52 -52 50 -32 Q 48 -14 24 -16", None, stroke=c, sw=5),
            path("M -30 -66 Q 0 -52 30 -66 L 23 -4 Q 22 0 16 0 L -16 0 Q -22 0 -23 -4 Z", c, stroke=dark(c), sw=4),
            path("M -24 -40 Q 0 -30 24 -40 L 23 -30 Q 0 -20 -23 -30 Z", WHITE, stroke=False, alpha=0.55),
            ellipse(-14, -50, 4, 8, WHITE, stroke=False, alpha=0.5)]


def _water(level):
    """The water seen in the cup's opening: frames 1-5 rising, 6 full, 7 empty."""
    if level == 0:
        return []
    rx, ry = 27 * (0.55 + 0.45 * level / 6.0), 6 * (0.55 + 0.45 * level / 6.0)
    return [ellipse(0, -66 + 6 * (1 - level / 6.0), rx, ry, WATER, stroke=dark(WATER, 0.85), sw=2),
            ellipse(-8, -67, rx * 0.3, ry * 0.3, WHITE, stroke=False, alpha=0.7)]


def _plate(rim=TEAL):
    return [ellipse(0, -6, 30, 6, dark(WHITE, 0.86), stroke=GREY, sw=3),
            ellipse(0, -16, 64, 14, rim, stroke=dark(rim), sw=4),
            ellipse(0, -17, 50, 10, WHITE, stroke=light(GREY, 0.4), sw=3),
            ellipse(-18, -19, 12, 3, WHITE, stroke=False, alpha=0.8)]


def tableware(lib):
    lib.add("canting.TuoPan", {"class": "ui.canting.TuoPan", "content": _tray()}, "a red serving tray")
    _clip(lib, "canting.CupBottom", [_cup_body(c) for c in CUP_SKINS], "a cup's body and opening: skins 1-4", stops=[1])
    _clip(lib, "canting.CupCover", [_cup_front(c) for c in CUP_SKINS], "a cup's front and handle: skins 1-4", stops=[1])
    _clip(lib, "canting.CupWater", [_water(k) for k in range(1, 7)] + [[]], "a cup's water: 6 full, 7 empty", stops=[7])
    lib.add("canting.Cup", {"class": "ui.canting.Cup", "content": [
        inst("canting.CupBottom", "bottom"), inst("canting.CupWater", "waterMc"), inst("canting.CupCover", "cover")]},
        "a drinking cup: `bottom`, `waterMc`, `cover`")
    lib.add("canting.Plante", {"class": "ui.canting.Plante", "content": _plate()}, "a white plate with a teal rim")


# --- the fridge --------------------------------------------------------------------------------

def _snowflake(cx, cy, r):
    d = ""
    for a, b in ((0, 1), (0.87, 0.5), (0.87, -0.5)):
        d += "M %.1f %.1f L %.1f %.1f " % (cx - r * a, cy - r * b, cx + r * a, cy + r * b)
    return line(d.strip(), light(BLUE, 0.3), 4)


def _fridge_lower(lib):
    door = [rect(-150, -170, 315, 290, FRIDGE, stroke=FRIDGE_EDGE, sw=6, radius=18),
            rect(126, -150, 16, 120, FRIDGE_EDGE, stroke=False, radius=7),
            _snowflake(-90, -110, 18)]
    lib.art("canting.FridgeLowerDoor", door, "the fridge's lower door, closed")
    inside = [rect(-150, -170, 315, 290, FRIDGE, stroke=FRIDGE_EDGE, sw=6, radius=18),
              rect(-138, -158, 291, 266, COLD, stroke=light(BLUE, 0.5), sw=3, radius=10),
              rect(-2, -158, 10, 266, FRIDGE, stroke=light(BLUE, 0.5), sw=2)]
    for y in (-10, 100):
        inside += [rect(-138, y, 291, 12, FRIDGE, stroke=light(BLUE, 0.5), sw=2, radius=4)]
    # the opened door, swung to the right
    inside += [path(poly([(165, -170), (250, -146), (250, 100), (165, 120)]), FRIDGE, stroke=FRIDGE_EDGE, sw=5),
               rect(232, -120, 10, 90, FRIDGE_EDGE, stroke=False, radius=5),
               inst("canting.FridgeLowerContent", "c")]
    content = [inst("canting.Fish", "fish", x=-71, y=-45), inst("canting.NiuRou", "niuRou", x=73, y=-38),
               inst("canting.Xia", "xia", x=-65, y=88)]
    lib.add("canting.FridgeLowerContent", {"content": content}, "what the lower half holds: fish, beef, shrimp")
    lib.add("canting.FridgeLowerInside", {"content": inside}, "the lower half open: four bins and `c`")
    lib.add("canting.FridgeBottom", {"class": "ui.canting.FridgeBottom", "content": [
        inst("canting.FridgeLowerDoor", "door"), inst("canting.FridgeLowerInside", "container", visible=False)]},
        "the fridge's lower half: `door`, `container` with `c`")


def _egg_rack_row(bottom):
    items = [rect(55, bottom - 6, 195, 20, light(BLUE, 0.6), stroke=BLUE, sw=3, radius=6)]
    for i in range(4):
        items.append(ellipse(80 + i * 48, bottom - 4, 18, 5, light(BLUE, 0.35), stroke=False))
    return items


def _fridge_upper(lib):
    door = [rect(-275, -175, 315, 335, FRIDGE, stroke=FRIDGE_EDGE, sw=6, radius=18),
            rect(-258, 40, 16, 100, FRIDGE_EDGE, stroke=False, radius=7),
            _snowflake(-200, -110, 22), _snowflake(-40, -40, 14)]
    lib.art("canting.FridgeUpperDoor", door, "the fridge's upper door, closed")
    inside = [rect(-275, -175, 315, 335, FRIDGE, stroke=FRIDGE_EDGE, sw=6, radius=18),
              rect(-262, -160, 289, 308, COLD, stroke=light(BLUE, 0.5), sw=3, radius=10),
              # the glass shelf: its top from -46 to 0, its front edge down to 30
              path(poly([(-262, -46), (27, -46), (27, 0), (-262, 0)]), light(TEAL, 0.7), stroke=False, alpha=0.8),
              rect(-262, 0, 289, 30, FRIDGE, stroke=light(BLUE, 0.5), sw=3, radius=4),
              path(poly([(-262, 97), (27, 97), (27, 138), (-262, 138)]), light(BLUE, 0.75), stroke=False),
              rect(-262, 138, 289, 14, FRIDGE, stroke=light(BLUE, 0.5), sw=3, radius=4),
              circle(-230, -136, 8, YELLOW, stroke=dark(YELLOW), sw=2)]
    # the opened door swung to the right, its inside a rack of two rows of egg cups
    inside += [rect(42, -175, 224, 335, FRIDGE, stroke=FRIDGE_EDGE, sw=6, radius=14),
               rect(54, -160, 200, 305, light(COLD, 0.3), stroke=light(BLUE, 0.5), sw=2, radius=8)]
    inside += _egg_rack_row(-26) + _egg_rack_row(109)
    inside.append(inst("canting.FridgeUpperContent", "c"))
    content = [inst("canting.Egg", "egg1", x=104, y=-26), inst("canting.Egg", "egg2", x=200, y=-26)]
    lib.add("canting.FridgeUpperContent", {"content": content}, "what the upper half holds: two eggs in the rack")
    lib.add("canting.FridgeUpperInside", {"content": inside}, "the upper half open: two shelves, the egg rack, `c`")
    lib.add("canting.FridgeTopper", {"class": "ui.canting.FridgeTopper", "content": [
        inst("canting.FridgeUpperDoor", "door"), inst("canting.FridgeUpperInside", "container", visible=False)]},
        "the fridge's upper half: `door`, `container` with `c`")


# --- the cupboards -----------------------------------------------------------------------------

def _locker_door(left, hinge_left):
    """Frame 1 the closed door over x left .. left + 232, y -100 .. 112; frame 2 the open
    cupboard: its inside with the shelf floor (bottoms 40 to 105) and the door swung out."""
    w = 232
    closed = [rect(left, -100, w, 212, CUPBOARD, stroke=dark(CUPBOARD), sw=6, radius=10),
              rect(left + 16, -84, w - 32, 180, light(CUPBOARD, 0.3), stroke=dark(CUPBOARD, 0.85), sw=4, radius=8),
              circle(left + (w - 30 if hinge_left else 30), 6, 10, YELLOW, stroke=dark(YELLOW), sw=3)]
    inside = [rect(left, -100, w, 212, dark(CUPBOARD, 0.6), stroke=dark(CUPBOARD), sw=6, radius=10),
              rect(left + 10, -90, w - 20, 120, dark(CUPBOARD, 0.75), stroke=False, radius=6),
              path(poly([(left + 8, 30), (left + w - 8, 30), (left + w - 8, 106), (left + 8, 106)]),
                   light(WOOD, 0.3), stroke=WOOD, sw=3)]
    if hinge_left:
        inside.append(path(poly([(left, -100), (left - 70, -84), (left - 70, 96), (left, 112)]),
                           CUPBOARD, stroke=dark(CUPBOARD), sw=5))
        inside.append(circle(left - 56, 6, 7, YELLOW, stroke=dark(YELLOW), sw=2))
    else:
        inside.append(path(poly([(left + w, -100), (left + w + 70, -84), (left + w + 70, 96), (left + w, 112)]),
                           CUPBOARD, stroke=dark(CUPBOARD), sw=5))
        inside.append(circle(left + w + 56, 6, 7, YELLOW, stroke=dark(YELLOW), sw=2))
    return [closed, inside]


def cupboards(lib):
    _clip(lib, "canting.LockerDoorR", _locker_door(-16, True), "a cupboard door right of its hinge: 1 closed, 2 open",
          stops=[1, 2])
    _clip(lib, "canting.LockerDoorL", _locker_door(-216, False), "a cupboard door left of its hinge: 1 closed, 2 open",
          stops=[1, 2])
    _clip(lib, "canting.LockerDoorLOut", _locker_door(-216, True),
          "a cupboard door left of its far hinge: 1 closed, 2 open", stops=[1, 2])
    lib.add("canting.Locker1", {"class": "ui.canting.Locker1", "content": [
        inst("canting.LockerDoorR", "door"), inst("CookerHat", "hat", x=100, y=55)]},
        "cupboard 1: `door`, the chef's hat `hat`")
    lib.add("canting.Locker2", {"class": "ui.canting.Locker2", "content": [
        inst("canting.LockerDoorL", "door"), inst("canting.Flour", "flour", x=-100, y=100)]},
        "cupboard 2 (guizi2): `door`, the flour `flour`")
    lib.add("canting.Locker3", {"class": "ui.canting.Locker3", "content": [
        inst("canting.LockerDoorR", "door"),
        inst("canting.Cup", "ct_cup3", x=56, y=100), inst("canting.Cup", "ct_cup4", x=150, y=100),
        inst("canting.Cup", "ct_cup1", x=56, y=46), inst("canting.Cup", "ct_cup2", x=150, y=46)]},
        "cupboard 3 (guizi3): `door`, cups `ct_cup1`-`ct_cup4` stacked 1 on 3 and 2 on 4")
    lib.add("canting.Locker4", {"class": "ui.canting.Locker4", "content": [
        inst("canting.LockerDoorLOut", "door"), inst("canting.Plante", "plante1", x=-100, y=100),
        inst("canting.Plante", "plante2", x=-100, y=80), inst("canting.Plante", "plante3", x=-100, y=60)]},
        "cupboard 4: `door`, plates `plante1`-`plante3` stacked bottom to top")


def build(lib):
    lib.add("canting.Chair", {"class": "ui.canting.Chair", "content": _chair(RED, True)},
            "a dining chair, its back on the left: feet at (0, 111), objects on 65")
    lib.add("canting.ChairR", {"class": "ui.canting.Chair", "content": _chair(RED, False)},
            "a dining chair, its back on the right")
    lib.add("canting.Desk", {"class": "ui.canting.Desk", "content": _desk()}, "a dining table with a checked cloth")
    lib.add("canting.DinosaurCake", {"class": "ui.canting.DinosaurCake", "content": _dinosaur_cake()},
            "a cake with a little dinosaur on it")
    lib.add("canting.DaZhuoTop", {"content": [inst(sym, name, x=x, y=y) for name, sym, x, y in ON_COUNTER]},
            "the serving counter's layer of what lies on it: the pan, the pot, the bowl, the bottles")
    lib.add("canting.DaZhuo", {"class": "ui.canting.DaZhuo", "content": _counter()},
            "the long serving counter: `container`")
    lib.add("canting.FoodHolder", {"class": "ui.canting.FoodHolder", "content": _rack() + [
        inst(sym, name, x=x, y=y) for name, sym, x, y in ON_RACK]}, "a wall rack, its line at y 0")
    lib.add("canting.ShuiGuoShiWu", {"class": "ui.canting.ShuiGuoShiWu", "content": _produce_shelf() + [
        inst(sym, name, x=x, y=y) for name, sym, x, y in ON_SHELF]},
            "the produce shelf: three bays on two shelves")
    tableware(lib)
    _fridge_lower(lib)
    _fridge_upper(lib)
    cupboards(lib)


# Where the dining room's and the storage's pieces stand in the object layer, back first:
# (instance, symbol, x, y). The counter's own layer and the rack and shelf hold what lies on
# them (counter x, y relative to the counter).
TABLES = [830, 1800, 2755]
CHAIR_Y = 745
DESK_Y = 790
WALL = [
    ("shuiGuoShiWu", "canting.ShuiGuoShiWu", 1600, 510), ("foodHolder", "canting.FoodHolder", 2160, 215),
    ("guizi1", "canting.Locker1", 3556, 365), ("guizi2", "canting.Locker2", 3984, 365),
    ("guizi3", "canting.Locker3", 4009, 365), ("guizi4", "canting.Locker4", 5288, 395),
    ("fridgeTopper", "canting.FridgeTopper", 3500, 340), ("fridgeBottom", "canting.FridgeBottom", 3375, 670),
]
COUNTER = ("daZhuo", "canting.DaZhuo", 4325, 749)
ON_COUNTER = [("chaoGuo", "canting.ChaoGuo", 110, 51), ("tangGuo", "canting.TangGuo", 410, 41),
              ("daWan", "canting.DaWan", -80, 73), ("jiangYouPing", "canting.JiangYouPing", -478, 60),
              ("tiaoWeiPing1", "canting.TiaoWeiPing1", -436, 60), ("tiaoWeiPing2", "canting.TiaoWeiPing2", -396, 60)]
ON_RACK = [("rackCup1", "canting.Cup", 0, 0), ("rackCup2", "canting.Cup", 80, 0), ("rackPlante", "canting.Plante", 168, 0)]
ON_SHELF = [("apple", "canting.Apple", -390, -22), ("orange", "canting.Orange", -300, -22),
            ("lemon", "canting.Lemon", 0, -22)]
TRAY_AT = (4060, 794)
