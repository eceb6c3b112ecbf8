"""The collection panel, RewardsCollection (1920 x 1080): the board of shelves `bg`, the slots
of `items` (`x1`-`x12` medals, `egg1`-`egg12` eggs, frame 1 empty socket, frame 2 the
prize), the back button, the award burst `effectMc` and the hint pop-up `hintView`."""
import math

from . import emblems, hints
from .shapes import (clean, CREAM, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                     BLUE, GREEN, circle, dark, ellipse, inst, keyframe, light, line, path, poly, r2,
                     rect, star, star_points)

GOLD = "#F6B93B"
SOCKET = "#E9DCC3"
WALL = "#FFE9B8"

# Slot centres: two cabinets of four columns and three shelves.
LEFT_X = [212, 417, 622, 827]
RIGHT_X = [1092, 1297, 1502, 1707]
ROWS_Y = [372, 602, 832]
SHELF_DY = 92  # a shelf's top below its row's slot centres


def slot_places(xs):
    return [(x, y) for y in ROWS_Y for x in xs]


EGG_PATH = "M 0 -62 C 34 -62 52 -10 52 18 C 52 48 28 66 0 66 C -28 66 -52 48 -52 18 C -52 -10 -34 -62 0 -62 Z"
EGG_COLOURS = [TEAL, PINK, GREEN, ORANGE, YELLOW, RED, PURPLE, "#6D5BD0", "#A55EEA", "#48DBFB", "#FF9FF3",
               "#1DD1A1"]
RIBBON_COLOURS = [RED, BLUE, PINK, PURPLE, TEAL, GREEN, ORANGE, YELLOW, WHITE, TEAL, PURPLE, GREEN]


def medal_art(n):
    rib = RIBBON_COLOURS[n - 1]
    return [path("M -34 -100 L -6 -40 L 14 -48 L -10 -100 Z", rib, sw=4),
            path("M 34 -100 L 6 -40 L -14 -48 L 10 -100 Z", dark(rib, 0.9) if rib != WHITE else CREAM, sw=4),
            circle(0, 0, 66, GOLD, sw=6),
            circle(0, 0, 54, light(GOLD, 0.45), stroke=dark(GOLD, 0.85), sw=3),
            inst(emblems.symbol_of("medal", n), None, 0, 0, scale=0.86)]


def medal_socket():
    return [circle(0, 0, 70, SOCKET, stroke=dark(SOCKET, 0.85), sw=4),
            path("M -34 -100 L -6 -40 L 14 -48 L -10 -100 Z", None, stroke=light(GREY, 0.3), sw=4),
            path("M 34 -100 L 6 -40 L -14 -48 L 10 -100 Z", None, stroke=light(GREY, 0.3), sw=4),
            circle(0, 0, 62, None, stroke=light(GREY, 0.2), sw=5)]


def egg_art(n):
    c = EGG_COLOURS[n - 1]
    spots = [circle(x, y, r, light(c, 0.55), stroke=False) for x, y, r in
             ((-30, -28, 8), (28, -34, 6), (-40, 30, 7), (38, 34, 9), (0, 54, 6), (8, -52, 5))]
    return ([path(EGG_PATH, c, sw=6)] + spots +
            [circle(0, 12, 38, WHITE, stroke=dark(c, 0.85), sw=4),
             inst(emblems.symbol_of("egg", n), None, 0, 12, scale=0.62)])


def egg_socket():
    return [ellipse(0, 6, 66, 76, SOCKET, stroke=dark(SOCKET, 0.85), sw=4),
            path(EGG_PATH, None, stroke=light(GREY, 0.2), sw=5)]


def two_frames(lib, name, empty, full, note):
    lib.add(name, {"stops": [1, 2], "layers": [{"name": "slot", "keyframes": [
        keyframe(1, empty), keyframe(2, full)]}]}, note)


def board(lib):
    items = [rect(0, 0, 1920, 1080, WALL, stroke=False)]
    for x in range(0, 1920, 120):  # wallpaper stripes
        items.append(rect(x, 0, 60, 1080, light(WALL, 0.35), stroke=False))
    items.append(rect(14, 14, 1892, 1052, None, stroke=dark(WALL, 0.8), sw=10, radius=36))
    for x0 in (110, 990):
        items += [rect(x0, 238, 820, 742, WOOD, sw=8, radius=28),
                  rect(x0 + 26, 262, 768, 694, light(WOOD, 0.55), stroke=dark(WOOD, 0.85), sw=5, radius=18)]
        for y in ROWS_Y:
            sy = y + SHELF_DY
            items += [rect(x0 + 20, sy, 780, 26, light(WOOD, 0.2), stroke=dark(WOOD), sw=5, radius=8),
                      line("M %d %d L %d %d" % (x0 + 40, sy + 30, x0 + 780, sy + 30), dark(WOOD, 0.6), 4, alpha=0.4)]
    # the cabinets' signs, pictures instead of words: a gold medal and a spotted egg
    items += [rect(360, 106, 320, 122, CREAM, stroke=WOOD, sw=7, radius=24),
              rect(1240, 106, 320, 122, CREAM, stroke=WOOD, sw=7, radius=24)]
    items.append(inst("coll.SignMedal", None, 520, 170))
    items.append(inst("coll.SignEgg", None, 1400, 170))
    for sx, sy, c in ((300, 150, RED), (740, 150, TEAL), (1180, 150, PURPLE), (1620, 150, ORANGE)):
        items.append(star(sx, sy, 24, c, sw=3))
    lib.art("coll.SignMedal", [circle(-60, 0, 36, GOLD, sw=5), star(-60, 0, 20, light(GOLD, 0.5), sw=3),
                               circle(0, 0, 36, GOLD, sw=5), star(0, 0, 20, light(GOLD, 0.5), sw=3),
                               circle(60, 0, 36, GOLD, sw=5), star(60, 0, 20, light(GOLD, 0.5), sw=3)],
            "three gold medals: the medals' cabinet")
    lib.art("coll.SignEgg", [inst("coll.EggShape", None, -60, 0, scale=0.55),
                             inst("coll.EggShape", None, 0, 0, scale=0.55),
                             inst("coll.EggShape", None, 60, 0, scale=0.55)],
            "three spotted eggs: the eggs' cabinet")
    lib.art("coll.Board", items, "the panel's background: a bright wall with two cabinets of three shelves")


def effect(lib):
    """The award burst around the panel's middle: rays turning and growing, stars flying out;
    24 frames, the last one empty."""
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        pts = [(0, 0), (700 * math.cos(a0), 700 * math.sin(a0)), (700 * math.cos(a1), 700 * math.sin(a1))]
        rays.append(path(poly(pts), YELLOW if i % 2 else WHITE, stroke=False, alpha=0.55))
    lib.art("coll.Rays", rays, "sixteen rays of light")
    lib.art("coll.BurstStar", [star(0, 0, 34, YELLOW, sw=4)], "a yellow star of the award burst")
    lib.art("coll.BurstSpark", [star(0, 0, 22, WHITE, stroke=light(TEAL, 0.1), sw=3, n=4)], "a white sparkle")
    layers = [{"name": "rays", "keyframes": [
        keyframe(1, [inst("coll.Rays", "rays", 960, 540, scale=0.2, alpha=0.2)], tween="easeOut"),
        keyframe(8, [inst("coll.Rays", "rays", 960, 540, scale=1.1, rotation=40, alpha=1)], tween="linear"),
        keyframe(23, [inst("coll.Rays", "rays", 960, 540, scale=1.5, rotation=120, alpha=0)], duration=1)]}]
    for i in range(12):
        a = math.radians(i * 30 + 15)
        sym = "coll.BurstStar" if i % 2 == 0 else "coll.BurstSpark"
        d = 420 if i % 2 == 0 else 330
        name = "s%d" % (i + 1)
        layers.append({"name": name, "keyframes": [
            keyframe(2, [inst(sym, name, 960, 540, scale=0.3)], tween="easeOut"),
            keyframe(16, [inst(sym, name, 960 + d * math.cos(a), 540 + d * math.sin(a), scale=1.3, rotation=90)],
                     tween="easeIn"),
            keyframe(23, [inst(sym, name, 960 + (d + 80) * math.cos(a), 540 + (d + 80) * math.sin(a), scale=0.6,
                               rotation=180, alpha=0)], duration=1)]})
    lib.add("coll.AwardEffect", {"frames": 24, "layers": layers},
            "the award burst (effectMc): 24 frames, the last empty")


def buttons(lib):
    lib.art("coll.BackButton", [circle(0, 0, 62, ORANGE, sw=7),
                                circle(0, -6, 50, light(ORANGE, 0.3), stroke=False),
                                path("M -30 0 L 4 -32 L 4 -14 L 30 -14 L 30 14 L 4 14 L 4 32 Z", WHITE,
                                     stroke=dark(ORANGE), sw=5)],
            "the back button: a white arrow on an orange button")
    lib.art("coll.CloseButton", [circle(0, 0, 40, RED, sw=6),
                                 line("M -16 -16 L 16 16 M 16 -16 L -16 16", WHITE, 10)],
            "the hint's close button: a white cross on a red button")


def hint_view(lib):
    hints.build(lib)
    lib.add("coll.HintView", {"content": [
        rect(-520, -340, 1040, 680, WHITE, stroke=dark(TEAL, 0.8), sw=10, radius=40),
        rect(-490, -310, 980, 620, light(TEAL, 0.75), stroke=False, radius=26),
        inst("coll.HintContent", "content"),
        inst("coll.CloseButton", "btnClose", 500, -320)]},
        "the hint pop-up: `content` (frames 1-12 the medals', 13-24 the eggs') and `btnClose`")


def build(lib):
    lib.art("coll.EggShape", [path(EGG_PATH, TEAL, sw=6)] +
            [circle(x, y, r, light(TEAL, 0.55), stroke=False) for x, y, r in
             ((-24, -24, 9), (22, -8, 8), (-12, 30, 10), (26, 36, 7))], "a spotted egg")
    for n in range(1, 13):
        two_frames(lib, "coll.Medal%d" % n, medal_socket(), medal_art(n),
                   "medal %d: 1 an empty socket, 2 the gold medal" % n)
    for n in range(1, 13):
        two_frames(lib, "coll.Egg%d" % n, egg_socket(), egg_art(n),
                   "easter egg %d: 1 an empty socket, 2 the spotted egg" % n)
    slots = []
    for n, (x, y) in enumerate(slot_places(LEFT_X), 1):
        slots.append(inst("coll.Medal%d" % n, "x%d" % n, x, y))
    for n, (x, y) in enumerate(slot_places(RIGHT_X), 1):
        slots.append(inst("coll.Egg%d" % n, "egg%d" % n, x, y))
    lib.add("coll.Items", {"content": slots}, "the slots: x1-x12 the medals, egg1-egg12 the eggs")
    board(lib)
    effect(lib)
    buttons(lib)
    hint_view(lib)
    lib.add("RewardsCollection", {"class": "ui.RewardsCollection", "content": [
        inst("coll.Board", "bg"),
        inst("coll.Items", "items"),
        inst("coll.BackButton", "btnBack", 120, 100),
        inst("coll.AwardEffect", "effectMc"),
        inst("coll.HintView", "hintView", 960, 540)]},
        "the collection panel, 1920 x 1080")
