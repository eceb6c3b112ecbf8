"""The restaurant's vending machine and conveyor belt (classes in src/app/ui/canting), with
the goods the machine sells. Each drawing is in its object's own space, with the numbers the
classes rely on:

- vending machine (`ZiDongShouHuoJi`): `objContainer` at (0, -215), the goods behind the
  glass on two shelves whose lines lie at y -11.5 and 112 of `objContainer` (x -126 to 126);
  `maskView`, the output tray's window, x -125 to 125 and y 100 to 222 of the machine, its
  floor at 201 (goods fall there between x -110 and 110; presses count below y 148). The
  machine's foot is at y 240.
- goods: `KeLe` (cola) and `JuiceBottle` (orange juice), drinks a character drinks; `ShuPian`
  (a bag of crisps) and `QiaoKeLi` (a chocolate bar); each under 100 tall, its origin at the
  middle of its foot.
- conveyor belt: `ChuanSongDai` draws nothing itself, since everything inside it rides; its
  picture `ChuanSongDaiView` stands just below it in the object layer at the same place: a
  surface from x -63 to 1012 whose bottoms -10 to 101 are the riders' band, chevrons that run
  right 3 units a frame (the riders' pace) under the two end drums, rails with rollers."""
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, RED, TEAL, WHITE, YELLOW,
                  circle, dark, ellipse, inst, keyframe, light, line, path, poly, rect)

STEEL = "#B8C4CE"
COLA = "#5A2A1C"
CHOCOLATE = "#7B4A2E"
RUBBER = "#3F4A55"

# Where the two stand in the restaurant's object layer (the belt's picture right below it).
VENDING_AT = (3010, 450)
BELT_AT = (3338, 965)

SHELVES_Y = -215
UPPER_SHELF = -11.5
LOWER_SHELF = 112
TRAY = (-125, 100, 250, 122)
TRAY_FLOOR = 201

# The belt's chevrons: period 45, 3 units a frame; the first and the last chevron of the
# strip stay under the end drums all loop long, so the loop shows no seam.
BELT_PERIOD = 45
BELT_STEP = 3
BELT_CHEVRONS = 24  # the last, run on by a period, still ends under the end drum
BELT_FIRST = -95


# --- the goods -------------------------------------------------------------------------------

def _cola():
    glass = "M -7 -84 L -7 -72 Q -7 -64 -15 -56 Q -19 -50 -17 -40 Q -15 -30 -18 -20 L -18 -8 " \
            "Q -18 -2 -12 -2 L 12 -2 Q 18 -2 18 -8 L 18 -20 Q 15 -30 17 -40 Q 19 -50 15 -56 " \
            "Q 7 -64 7 -72 L 7 -84 Z"
    return [path(glass, COLA, stroke=dark(COLA, 0.6), sw=4),
            rect(-18, -44, 36, 20, RED, stroke=dark(RED), sw=3, radius=3),
            line("M -15 -31 Q -6 -40 2 -33 Q 9 -27 15 -36", WHITE, 3),
            rect(-9, -92, 18, 10, RED, stroke=dark(RED), sw=3, radius=3),
            line("M -10 -16 L -10 -8 M -3 -66 L -3 -76", WHITE, 3, alpha=0.55)]


def _juice():
    body = "M -9 -78 L -9 -68 Q -21 -60 -21 -46 L -21 -8 Q -21 -2 -15 -2 L 15 -2 Q 21 -2 21 -8 " \
           "L 21 -46 Q 21 -60 9 -68 L 9 -78 Z"
    return [path(body, ORANGE, stroke=dark(ORANGE), sw=4),
            rect(-21, -44, 42, 28, CREAM, stroke=dark(ORANGE), sw=3, radius=4),
            circle(0, -30, 10, ORANGE, stroke=dark(ORANGE), sw=3),
            line("M 0 -30 L 0 -39 M 0 -30 L 8 -26 M 0 -30 L -8 -26", YELLOW, 2),
            path("M 2 -41 Q 10 -48 14 -42 Q 8 -38 2 -41 Z", GREEN, stroke=dark(GREEN), sw=2),
            rect(-11, -88, 22, 12, GREEN, stroke=dark(GREEN), sw=3, radius=3),
            line("M -14 -56 Q -16 -50 -15 -46", WHITE, 3, alpha=0.6)]


def _chip(cx, cy):
    """A ridged potato chip: a wavy golden round with two ridges across it."""
    outline = "M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
        cx - 13, cy, cx - 13, cy - 11, cx - 2, cy - 11, cx + 12, cy - 12, cx + 13, cy - 1,
        cx + 13, cy + 10, cx + 1, cy + 10, cx - 13, cy + 11, cx - 13, cy)
    ridges = "M %d %d Q %d %d %d %d M %d %d Q %d %d %d %d" % (cx - 9, cy - 3, cx, cy - 8, cx + 9, cy - 3,
                                                              cx - 9, cy + 4, cx, cy - 1, cx + 9, cy + 4)
    return [path(outline, "#F9D56E", stroke="#C98B2E", sw=3), line(ridges, "#E0A93C", 2)]


def _crisps():
    bag = "M -25 -74 L -20 -78 L -15 -74 L -10 -78 L -5 -74 L 0 -78 L 5 -74 L 10 -78 L 15 -74 L 20 -78 " \
          "L 25 -74 Q 31 -40 25 -6 L 20 -2 L 15 -6 L 10 -2 L 5 -6 L 0 -2 L -5 -6 L -10 -2 L -15 -6 " \
          "L -20 -2 L -25 -6 Q -31 -40 -25 -74 Z"
    return [path(bag, GREEN, stroke=dark(GREEN), sw=4),
            rect(-26, -70, 52, 10, YELLOW, stroke=False),
            rect(-26, -16, 52, 8, YELLOW, stroke=False),
            ellipse(0, -38, 21, 20, light(GREEN, 0.75), stroke=False)] + _chip(-5, -44) + _chip(6, -31)


def _chocolate():
    items = [rect(-20, -76, 40, 40, CHOCOLATE, stroke=dark(CHOCOLATE, 0.6), sw=4, radius=4)]
    for x in (-10, 10):
        for y in (-66, -46):
            items.append(rect(x - 7, y - 7, 14, 14, light(CHOCOLATE, 0.15), stroke=dark(CHOCOLATE, 0.8), sw=2, radius=2))
    wrapper = "M -22 -40 L -16 -46 L -10 -40 L -4 -46 L 2 -40 L 8 -46 L 14 -40 L 22 -44 L 22 -6 " \
              "Q 22 -2 18 -2 L -18 -2 Q -22 -2 -22 -6 Z"
    items += [path(wrapper, BLUE, stroke=dark(BLUE), sw=4),
              rect(-22, -28, 44, 10, YELLOW, stroke=False),
              line("M -16 -12 L 16 -12", light(BLUE, 0.5), 3)]
    return items


GOODS = [("canting.KeLe", "ui.canting.KeLe", _cola, "a bottle of cola (a drink)"),
         ("canting.JuiceBottle", "ui.canting.JuiceBottle", _juice, "a bottle of orange juice (a drink)"),
         ("canting.ShuPian", "ui.canting.ShuPian", _crisps, "a bag of crisps"),
         ("canting.QiaoKeLi", "ui.canting.QiaoKeLi", _chocolate, "a chocolate bar")]

# The goods behind the glass: (instance name, symbol, x, shelf line).
STOCK = [("keLe1", "canting.KeLe", -93, UPPER_SHELF), ("juice1", "canting.JuiceBottle", -31, UPPER_SHELF),
         ("shuPian1", "canting.ShuPian", 31, UPPER_SHELF), ("qiaoKeLi1", "canting.QiaoKeLi", 93, UPPER_SHELF),
         ("shuPian2", "canting.ShuPian", -93, LOWER_SHELF), ("qiaoKeLi2", "canting.QiaoKeLi", -31, LOWER_SHELF),
         ("keLe2", "canting.KeLe", 31, LOWER_SHELF), ("juice2", "canting.JuiceBottle", 93, LOWER_SHELF)]


# --- the vending machine ---------------------------------------------------------------------

def _shelf(y):
    """A shelf board whose top line is at y of the machine, with a coloured button under each slot."""
    items = [rect(-142, y, 284, 12, STEEL, stroke=GREY, sw=3, radius=3)]
    for i, x in enumerate((-93, -31, 31, 93)):
        items.append(circle(x, y + 6, 3.5, [YELLOW, GREEN, ORANGE, TEAL][i], stroke=False))
    return items


def _mini_bottle(x, fill, cap):
    """A small bottle on the machine's sign."""
    return [rect(x - 4, -384, 8, 8, cap, stroke=False, radius=2),
            path("M %d -377 L %d -370 Q %d -366 %d -362 L %d -349 Q %d -346 %d -346 L %d -346 Q %d -346 %d -349 "
                 "L %d -362 Q %d -366 %d -370 L %d -377 Z" % (x - 4, x - 4, x - 10, x - 10, x - 10, x - 10, x - 7,
                                                             x + 7, x + 10, x + 10, x + 10, x + 10, x + 4, x + 4),
                 fill, stroke=dark(fill, 0.7), sw=3)]


def _machine():
    tx, ty, tw, th = TRAY
    items = [rect(-150, 222, 40, 18, INK, stroke=False, radius=4), rect(110, 222, 40, 18, INK, stroke=False, radius=4),
             rect(-165, -400, 330, 630, RED, stroke=dark(RED), sw=6, radius=22),
             rect(-155, -390, 14, 600, light(RED, 0.25), stroke=False, radius=7),
             # the lit sign on top: a bottle, a chip and a bottle
             rect(-146, -388, 292, 46, CREAM, stroke=dark(YELLOW), sw=4, radius=12),
             ] + _mini_bottle(-88, COLA, RED) + _mini_bottle(88, ORANGE, GREEN) + [
             ] + _chip(0, -365) + [
             # the glass front over the shelves
             rect(-148, -334, 296, 260, dark(RED, 0.85), stroke=False, radius=14),
             rect(-142, -328, 284, 248, "#DDF3FB", stroke=light(TEAL, 0.2), sw=4, radius=10),
             path(poly([(-120, -328), (-80, -328), (-142, -240), (-142, -296)]), WHITE, stroke=False, alpha=0.55),
             path(poly([(60, -80), (100, -80), (142, -140), (142, -196)]), WHITE, stroke=False, alpha=0.45)]
    items += _shelf(SHELVES_Y + UPPER_SHELF) + _shelf(SHELVES_Y + LOWER_SHELF)
    items.append(inst("canting.VendingShelves", "objContainer", y=SHELVES_Y))
    # the panel: a screen, the buttons, the coin slot
    items += [rect(-140, -62, 120, 38, "#1E5E4A", stroke=INK, sw=4, radius=8),
              rect(-128, -50, 40, 8, GREEN, stroke=False, radius=4), rect(-80, -50, 20, 8, light(GREEN, 0.4), stroke=False, radius=4)]
    for i in range(6):
        bx, by = -120 + (i % 3) * 40, 0 + (i // 3) * 40
        items.append(circle(bx, by, 14, [YELLOW, GREEN, ORANGE, TEAL, WHITE, BLUE][i], sw=4))
    items += [rect(30, -62, 110, 130, STEEL, stroke=GREY, sw=4, radius=12),
              circle(85, -28, 16, YELLOW, stroke=dark(YELLOW), sw=4), circle(85, -28, 8, light(YELLOW, 0.4), stroke=False),
              rect(79, 4, 12, 44, INK, stroke=GREY, sw=3, radius=6),
              rect(-140, 72, 280, 14, dark(RED, 0.85), stroke=False, radius=7)]
    # the output tray: dark inside, its floor at 201
    items += [inst("canting.VendingTray", "maskView"),
              rect(tx - 6, ty - 6, tw + 12, th + 12, dark(RED, 0.8), stroke=False, radius=18),
              rect(tx, ty, tw, th, "#3B4652", stroke=INK, sw=4, radius=14),
              rect(tx + 4, ty + 4, tw - 8, 14, "#2A323B", stroke=False, radius=8),
              rect(tx + 4, TRAY_FLOOR, tw - 8, ty + th - TRAY_FLOOR - 4, "#66727E", stroke=False, radius=6)]
    return items


def vending(lib):
    for name, cls, art, note in GOODS:
        lib.add(name, {"class": cls, "content": art()}, note + ", 0 at the middle of its foot")
    lib.add("canting.VendingShelves", {"content": [inst(sym, n, x=x, y=y) for n, sym, x, y in STOCK]},
            "the goods behind the vending machine's glass, on the lines -11.5 and 112")
    lib.art("canting.VendingTray", [rect(*TRAY, WHITE, stroke=False, radius=14)],
            "the vending machine's tray window (a mask: its shape only)")
    lib.add("canting.ZiDongShouHuoJi", {"class": "ui.canting.ZiDongShouHuoJi", "content": _machine()},
            "the vending machine: goods `objContainer`, the tray window `maskView`, foot at y 240")


# --- the conveyor belt -----------------------------------------------------------------------

def _chevrons():
    d = ""
    for i in range(BELT_CHEVRONS):
        x = BELT_FIRST + i * BELT_PERIOD
        d += "M %d -2 L %d 45 L %d 92 " % (x, x + 20, x)
    return [line(d.strip(), "#6B7785", 8)]


def _drum(x):
    return [rect(x, -42, 48, 180, STEEL, stroke=GREY, sw=5, radius=22),
            rect(x + 8, -32, 8, 160, WHITE, stroke=False, alpha=0.5, radius=4),
            circle(x + 24, 45, 9, GREY, stroke=dark(GREY), sw=3)]


def belt(lib):
    lib.art("canting.BeltChevrons", _chevrons(), "the belt's running surface marks")
    frames = BELT_PERIOD // BELT_STEP
    lib.add("canting.BeltSurface", {"frames": frames, "layers": [{"name": "marks", "keyframes": [
        keyframe(1, [inst("canting.BeltChevrons")], tween="linear"),
        keyframe(frames, [inst("canting.BeltChevrons", x=BELT_STEP * (frames - 1))])]}]},
        "the belt's marks, one period of 45 in 15 frames: 3 units a frame to the right")
    items = [rect(x, 120, 24, 80, GREY, stroke=dark(GREY), sw=4, radius=4) for x in (40, 480, 920)]
    items += [rect(-72, -36, 1084, 28, STEEL, stroke=GREY, sw=5, radius=12),
              rect(-63, -10, 1075, 112, RUBBER, stroke=dark(RUBBER, 0.7), sw=4),
              line("M -60 -6 L 1008 -6", light(RUBBER, 0.25), 3),
              inst("canting.BeltSurface", "surface"),
              rect(-72, 100, 1084, 32, STEEL, stroke=GREY, sw=5, radius=12)]
    for i in range(15):
        x = -30 + i * 72
        items += [circle(x, 116, 11, GREY, stroke=dark(GREY), sw=3), circle(x, 116, 4, light(GREY, 0.5), stroke=False)]
    # The end drum stops at the surface's end (1012), short of where riders drop off (their
    # left past 1010), so that what drops off lies in sight beside it.
    items += _drum(-104) + _drum(1012 - 48)
    lib.add("canting.ChuanSongDaiView", {"content": items},
            "the conveyor belt's picture: surface x -63 to 1012, riders' bottoms -10 to 101, drums, rails, rollers")
    lib.add("canting.ChuanSongDai", {"class": "ui.canting.ChuanSongDai", "content": []},
            "the conveyor belt: its children are its riders, so it draws nothing (its picture is ChuanSongDaiView)")


def build(lib):
    vending(lib)
    belt(lib)


def places():
    """The instances in the restaurant's object layer: the machine, the belt's picture, the belt."""
    return {"vending": inst("canting.ZiDongShouHuoJi", "ziDongShouHuoJi", x=VENDING_AT[0], y=VENDING_AT[1]),
            "belt": [inst("canting.ChuanSongDaiView", "chuanSongDaiView", x=BELT_AT[0], y=BELT_AT[1]),
                     inst("canting.ChuanSongDai", "chuanSongDai", x=BELT_AT[0], y=BELT_AT[1])]}
