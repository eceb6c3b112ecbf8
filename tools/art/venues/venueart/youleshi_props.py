"""The game room's play objects: the slot machine with its reels, light chaser, button, tray
and fifteen prizes; the whack-a-mole board with its mallet, four moles and their five
animations, and the finale of cheering moles; the dance screen with its pads, arrows,
pictures and score, and the dance mat (drawn in the floor); the trampoline, the two spring
horses and the two cut-out pose figures.

Origins: the slot machine's lies 66 below the middle of its reel window (the reels rest at
y -66), its tray `container` has its line y 0 where a prize stands; the board's at the middle
of its top edge, the mallet's at its grip (the head's striking face at (155, -14) on the
strike frame 4), a mole's at the top-left of its box (head near (80, 45), hole at (80, 120));
the dance screen's at the middle of the arrow's run (y 300 bottom to -300 top); the
trampoline's such that its bed is the ellipse around (8, 58), 564 x 234; a horse's near its
saddle (the rider stands at (67, 31) or (43, 51)); a figure's at its middle (a character's
feet land between y -158 and 258)."""
import math

from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, glow, inst, keyframe, light, line, path, poly, rect, star)

GOLD = "#F6B93B"
MOLE = "#9C6B4E"
MOLE_BELLY = "#E8C9A8"
NOSE = "#FF7FA8"
BOARD_TOP = "#48C78E"
BOARD_FRONT = "#2E9C6B"
SKINS = ["Bunny", "Bear", "Kitten", "Puppy", "Penguin", "Hedgehog", "Fox", "Giraffe", "Mouse", "Piglet",
         "Panda", "Lion", "Elephant"]

# the reels' x in the machine and their window (around the rest line y -66)
REEL_X = (-190, 0, 190)
WIN_Y, WIN_H, WIN_W = -141, 150, 164
# the board's holes (x), their line and the ellipse of a hole
HOLE_X = (-390, -130, 130, 390)
HOLE_Y = 40
HOLE_RX, HOLE_RY = 78, 24
BOARD_W = 1120


def clip(lib, name, layers, note, cls=None, frames=None, stops=None, labels=None):
    sym = {}
    if cls:
        sym["class"] = cls
    if frames:
        sym["frames"] = frames
    if stops:
        sym["stops"] = stops
    if labels:
        sym["labels"] = labels
    sym["layers"] = layers
    lib.add(name, sym, note)
    return name


def layer(name, *kfs):
    return {"name": name, "keyframes": list(kfs)}


def text(name, s, x, y, w, size, color=WHITE, align="center", outline=None):
    d = {"text": s, "name": name, "x": x, "y": y, "width": w, "size": size, "color": color, "bold": True,
         "align": align}
    if outline:
        d["outline"] = outline
    return d


# --- the slot machine ----------------------------------------------------------------------

def fruit(n):
    """Reel symbol n (1 cherries, 2 lemon, 3 watermelon, 4 grapes, 5 apple, 6 the start face),
    about 130 x 130 around the origin."""
    if n == 1:
        return [path("M -30 20 Q -20 -40 14 -58 Q 30 -30 32 18", None, stroke="#3C8D2F", sw=7),
                path("M 14 -58 Q 40 -70 52 -50 Q 34 -44 14 -58 Z", GREEN, sw=3),
                circle(-32, 30, 30, RED, sw=5), circle(32, 26, 30, RED, sw=5),
                ellipse(-42, 20, 8, 6, WHITE, stroke=False, alpha=0.8), ellipse(22, 16, 8, 6, WHITE, stroke=False, alpha=0.8)]
    if n == 2:
        return [ellipse(0, 0, 58, 44, YELLOW, sw=5),
                path("M -58 0 L -70 -6 L -66 8 Z", YELLOW, sw=4), path("M 58 0 L 70 -6 L 66 8 Z", YELLOW, sw=4),
                ellipse(-18, -16, 16, 8, WHITE, stroke=False, alpha=0.7),
                path("M 0 -44 Q 10 -66 30 -62 Q 22 -46 0 -44 Z", GREEN, sw=3)]
    if n == 3:
        return [path("M -62 -20 L 62 -20 A 62 62 0 0 1 -62 -20 Z", "#3C8D2F", sw=5),
                path("M -52 -20 L 52 -20 A 52 52 0 0 1 -52 -20 Z", RED, stroke=False)] + \
            [ellipse(x, y, 4, 7, INK, stroke=False) for x, y in ((-24, -2), (0, 8), (24, -2), (-12, 16), (12, 16))]
    if n == 4:
        items = [line("M 0 -52 L 6 -66", "#6D4C2F", 7), path("M 6 -60 Q 30 -76 44 -56 Q 24 -50 6 -60 Z", GREEN, sw=3)]
        for x, y in ((-30, -34), (0, -38), (30, -34), (-44, -8), (-16, -8), (16, -8), (44, -8),
                     (-30, 18), (0, 18), (30, 18), (-16, 42), (16, 42), (0, 62)):
            items.append(circle(x, y, 16, PURPLE, sw=4))
        return items
    if n == 5:
        return [path("M 0 -34 Q -40 -56 -58 -14 Q -66 30 -30 56 Q -12 64 0 54 Q 12 64 30 56 Q 66 30 58 -14 "
                     "Q 40 -56 0 -34 Z", "#FF4D4D", sw=5),
                line("M 0 -34 Q -2 -52 8 -62", "#6D4C2F", 6),
                path("M 6 -54 Q 30 -72 44 -50 Q 22 -44 6 -54 Z", GREEN, sw=3),
                ellipse(-30, -14, 10, 16, WHITE, stroke=False, alpha=0.6)]
    return [circle(0, 0, 60, YELLOW, sw=5),
            circle(-20, -14, 8, INK, stroke=False), circle(20, -14, 8, INK, stroke=False),
            ellipse(-36, 10, 10, 7, PINK, stroke=False, alpha=0.8), ellipse(36, 10, 10, 7, PINK, stroke=False, alpha=0.8),
            path("M -28 12 Q 0 44 28 12", None, stroke=dark(RED, 0.7), sw=6)]


def slot_machine(lib):
    clip(lib, "youleshi.ChouJiangFruit",
         [layer("fruit", *[keyframe(n, fruit(n)) for n in range(1, 7)])],
         "a reel: frames 1-5 the fruit (cherries, lemon, watermelon, grapes, apple), 6 the smiling start face",
         cls="ui.youleshi.ChouJiangFruit")
    # the light chaser: bulbs round the reel window, every other one lit, swapping each frame.
    # The dark bulbs are one drawing on both frames and each lit bulb is an instance of its
    # own, so a frame changes only the small places of the bulbs that swap, not the whole ring
    # round the reels.
    xs = [-300 + i * 50 for i in range(13)]
    pts = [(x, WIN_Y - 38) for x in xs] + [(x, WIN_Y + WIN_H + 38) for x in xs] + \
        [(-330, WIN_Y - 10 + i * 46) for i in range(5)] + [(330, WIN_Y - 10 + i * 46) for i in range(5)]
    lib.art("youleshi.SlotBulbLit", [glow(0, 0, 26, "#FFF3B0", 0.8), circle(0, 0, 11, "#FFF3B0", stroke=dark(GOLD), sw=3)],
            "a lit bulb of the slot machine's light chaser")
    dim = [circle(x, y, 11, "#C8A45A", stroke=dark(GOLD), sw=3) for x, y in pts]

    def lit(k):
        return [inst("youleshi.SlotBulbLit", x=x, y=y) for i, (x, y) in enumerate(pts) if (i + k) % 2 == 0]
    clip(lib, "youleshi.SlotLights", [layer("bulbs", keyframe(1, dim)), layer("lit", keyframe(1, lit(0)), keyframe(2, lit(1)))],
         "the slot machine's light chaser: two frames of alternating bulbs", frames=2)
    lib.art("youleshi.SlotButton", [
        ellipse(0, 26, 86, 26, dark(GOLD), sw=5), rect(-86, 0, 172, 26, GOLD, stroke=False),
        ellipse(0, 0, 86, 26, GOLD, sw=5),
        path("M -64 0 L -64 -26 A 64 22 0 0 1 64 -26 L 64 0 A 64 22 0 0 1 -64 0 Z", dark(RED, 0.85), sw=5),
        ellipse(0, -26, 64, 22, RED, sw=5),
        ellipse(-22, -32, 20, 8, WHITE, stroke=False, alpha=0.7)],
        "the big red start button")
    lib.art("youleshi.SlotTray", [rect(-200, 160, 400, 130, dark(RED, 0.45), sw=6, radius=26),
                                  rect(-180, 180, 360, 100, "#3A1020", stroke=False, radius=18)],
            "the prize tray's hollow")
    back = [path("M -342 -560 Q 0 -680 342 -560 L 342 300 L -342 300 Z", RED, stroke=dark(RED), sw=8),
            rect(-312, WIN_Y - 64, 624, WIN_H + 128, dark(RED, 0.8), sw=5, radius=30)]
    back += [rect(x - WIN_W / 2, WIN_Y, WIN_W, WIN_H, CREAM, stroke=False) for x in REEL_X]
    reels = [inst("youleshi.ChouJiangFruit", "f%d" % (i + 1), x=x, y=-66) for i, x in enumerate(REEL_X)]
    # the face in front of the reels, with the three windows cut out of it (even-odd)
    face_d = "M -342 %d L 342 %d L 342 %d L -342 %d Z " % (WIN_Y - 160, WIN_Y - 160, WIN_Y + WIN_H + 150,
                                                         WIN_Y + WIN_H + 150)
    for x in REEL_X:
        face_d += "M %d %d L %d %d L %d %d L %d %d Z " % (x - WIN_W / 2, WIN_Y, x + WIN_W / 2, WIN_Y,
                                                         x + WIN_W / 2, WIN_Y + WIN_H, x - WIN_W / 2, WIN_Y + WIN_H)
    face = [path(face_d.strip(), RED, stroke=False)]
    face += [rect(x - WIN_W / 2, WIN_Y, WIN_W, WIN_H, WHITE, stroke=dark(RED, 0.6), sw=8, radius=8, alpha=0) for x in REEL_X]
    face += [line("M %d %d L %d %d" % (REEL_X[0] - WIN_W / 2 - 20, -66, REEL_X[2] + WIN_W / 2 + 20, -66),
                  GOLD, 4, alpha=0.6)]
    top = [path("M -342 -560 Q 0 -680 342 -560 L 342 -470 Q 0 -560 -342 -470 Z", YELLOW, stroke=dark(GOLD), sw=6),
           star(0, -560, 50, YELLOW, sw=5), star(-170, -520, 30, WHITE, sw=4), star(170, -520, 30, WHITE, sw=4),
           # the side lever, a classic slot arm
           rect(342, -230, 34, 220, GREY, sw=4, radius=12), circle(359, -250, 40, RED, sw=5),
           ellipse(346, -250, 12, 9, WHITE, stroke=False, alpha=0.7)]
    content_layers = [
        layer("back", keyframe(1, back)),
        layer("reels", keyframe(1, reels)),
        layer("face", keyframe(1, face + top)),
        layer("lights", keyframe(1, [inst("youleshi.SlotLights", "lights")])),
        layer("tray", keyframe(1, [inst("youleshi.SlotTray")])),
        layer("container", keyframe(1, [inst("youleshi.Empty", "container", y=285)])),
        layer("btn", keyframe(1, [inst("youleshi.SlotButton", "btn", y=90)])),
        layer("lamps", keyframe(1, [inst("youleshi.Lamp2", n, x=x, y=y) for n, x, y in SLOT_LAMPS])),
    ]
    clip(lib, "youleshi.ChouJiangJi", content_layers,
         "the slot machine: reels f1-f3 behind its windows, lights, btn, the tray container, lamp2 and lamp3",
         cls="ui.youleshi.ChouJiangJi")
    for n, items in enumerate(PRIZES, 1):
        lib.add("Reward%d" % n, {"class": "ui.toystore.RewardItem", "content": items()},
                "prize %d, drawn around its origin" % n)


SLOT_LAMPS = [("lamp2", -250, -600), ("lamp3", 250, -600)]


def _bear():
    c = "#C98B4B"
    return [circle(-38, -52, 18, c, sw=4), circle(38, -52, 18, c, sw=4),
            circle(-38, -52, 9, "#F3D9A4", stroke=False), circle(38, -52, 9, "#F3D9A4", stroke=False),
            ellipse(0, 30, 44, 40, c, sw=5), circle(-40, 56, 16, c, sw=4), circle(40, 56, 16, c, sw=4),
            ellipse(0, 34, 24, 24, "#F3D9A4", stroke=False),
            circle(0, -24, 40, c, sw=5), ellipse(0, -12, 18, 13, "#F3D9A4", sw=3),
            circle(-14, -32, 5, INK, stroke=False), circle(14, -32, 5, INK, stroke=False),
            ellipse(0, -17, 7, 5, INK, stroke=False), path("M -14 6 L 0 0 L 14 6 L 0 12 Z", RED, sw=3)]


def _ball():
    return [circle(0, 0, 60, WHITE, sw=5),
            path("M 0 -60 A 60 60 0 0 1 52 -30 L 0 0 Z", RED, stroke=False),
            path("M 52 30 A 60 60 0 0 1 0 60 L 0 0 Z", BLUE, stroke=False),
            path("M -52 30 A 60 60 0 0 1 -52 -30 L 0 0 Z", YELLOW, stroke=False),
            circle(0, 0, 60, WHITE, stroke="#8395A7", sw=5, alpha=0), circle(0, 0, 12, WHITE, sw=3),
            ellipse(-22, -30, 14, 8, WHITE, stroke=False, alpha=0.8)]


def _duck():
    return [path("M -60 10 Q -62 56 0 58 Q 56 58 62 14 Q 40 24 20 10 Z", YELLOW, sw=5),
            path("M -60 10 Q -74 -6 -58 -14 Q -50 4 -40 8 Z", YELLOW, sw=4),
            circle(24, -24, 34, YELLOW, sw=5),
            path("M 52 -24 Q 80 -22 84 -12 Q 70 -2 50 -10 Z", ORANGE, sw=4),
            circle(32, -32, 6, INK, stroke=False), circle(34, -34, 2, WHITE, stroke=False),
            path("M -30 20 Q -6 36 14 18", None, stroke=dark(YELLOW), sw=4)]


def _robot():
    return [line("M 0 -66 L 0 -50", GREY, 5), circle(0, -70, 8, RED, sw=3),
            rect(-36, -50, 72, 52, light(BLUE, 0.3), sw=5, radius=10),
            circle(-14, -26, 9, YELLOW, sw=3), circle(14, -26, 9, YELLOW, sw=3),
            rect(-16, -10, 32, 6, INK, stroke=False),
            rect(-44, 4, 88, 50, BLUE, sw=5, radius=8), rect(-22, 14, 44, 24, TEAL, sw=3, radius=4),
            rect(-60, 8, 14, 40, GREY, sw=3, radius=6), rect(46, 8, 14, 40, GREY, sw=3, radius=6),
            rect(-34, 54, 22, 12, GREY, sw=3), rect(12, 54, 22, 12, GREY, sw=3)]


def _car():
    return [path("M -70 20 L -70 -4 Q -66 -14 -50 -16 L -30 -44 Q -24 -50 -10 -50 L 26 -50 Q 38 -50 44 -40 "
                 "L 56 -16 Q 72 -14 72 0 L 72 20 Z", RED, sw=5),
            path("M -24 -18 L -12 -40 L 4 -40 L 4 -18 Z", TEAL, sw=3),
            path("M 12 -18 L 12 -40 L 30 -40 L 44 -18 Z", TEAL, sw=3),
            circle(-40, 24, 20, INK, sw=3), circle(40, 24, 20, INK, sw=3),
            circle(-40, 24, 8, GREY, stroke=False), circle(40, 24, 8, GREY, stroke=False),
            circle(64, 0, 6, YELLOW, sw=2)]


def _rocket():
    return [path("M 0 -70 Q 30 -40 28 20 L -28 20 Q -30 -40 0 -70 Z", WHITE, stroke="#8395A7", sw=5),
            path("M 0 -70 Q 18 -52 24 -36 L -24 -36 Q -18 -52 0 -70 Z", RED, sw=4),
            circle(0, -10, 12, TEAL, sw=4),
            path("M -28 0 L -50 36 L -26 30 Z", RED, sw=4), path("M 28 0 L 50 36 L 26 30 Z", RED, sw=4),
            path("M -16 20 L 16 20 L 8 40 L -8 40 Z", GREY, sw=3),
            path("M -8 40 Q 0 70 8 40 Z", ORANGE, sw=3)]


def _boat():
    return [path("M -64 20 L 64 20 L 44 52 L -44 52 Z", BLUE, sw=5),
            line("M 0 20 L 0 -66", WOOD, 6),
            path("M 4 -62 L 52 10 L 4 10 Z", WHITE, stroke="#8395A7", sw=4),
            path("M -4 -48 L -44 10 L -4 10 Z", YELLOW, sw=4),
            path("M 0 -66 L 24 -58 L 0 -50 Z", RED, sw=3)]


def _drum():
    return [path("M -52 -26 L -52 34 A 52 16 0 0 0 52 34 L 52 -26 Z", RED, sw=5),
            path("M -52 -6 L -26 30 L 0 -6 L 26 30 L 52 -6", None, stroke=YELLOW, sw=5),
            ellipse(0, -26, 52, 16, CREAM, sw=5),
            line("M 30 -56 L 70 -80", WOOD, 6), circle(28, -55, 7, WHITE, sw=3),
            line("M -30 -56 L -70 -80", WOOD, 6), circle(-28, -55, 7, WHITE, sw=3)]


def _top():
    return [line("M 0 -70 L 0 -40", WOOD, 8),
            path("M -62 -20 Q 0 -54 62 -20 L 0 56 Z", PURPLE, sw=5),
            path("M -62 -20 Q 0 -54 62 -20 Q 0 0 -62 -20 Z", PINK, sw=4),
            path("M -40 -4 L 0 50 L 40 -4", None, stroke=YELLOW, sw=5)]


def _train():
    return [rect(-64, -24, 80, 48, GREEN, sw=5, radius=6), rect(-34, -60, 50, 40, GREEN, sw=5, radius=4),
            rect(-26, -52, 34, 22, TEAL, sw=3, radius=3), rect(16, -4, 50, 28, RED, sw=5, radius=4),
            rect(34, -34, 16, 30, INK, sw=3), path("M 28 -34 L 56 -34 L 50 -44 L 34 -44 Z", INK, sw=3),
            circle(-40, 30, 16, INK, sw=3), circle(-2, 30, 16, INK, sw=3), circle(42, 32, 13, INK, sw=3),
            circle(-40, 30, 6, YELLOW, stroke=False), circle(-2, 30, 6, YELLOW, stroke=False),
            circle(42, 32, 5, YELLOW, stroke=False)]


def _kite():
    return [path("M 0 -70 L 44 -10 L 0 40 L -44 -10 Z", ORANGE, sw=5),
            path("M 0 -70 L 0 40 M -44 -10 L 44 -10", None, stroke=dark(ORANGE), sw=4),
            path("M 0 -70 L 44 -10 L 0 -10 Z", YELLOW, stroke=False, alpha=0.8),
            path("M 0 40 Q -16 52 4 60 Q 20 66 4 72", None, stroke=INK, sw=3),
            path("M -4 52 L -16 44 L -14 58 Z", RED, sw=2), path("M 6 64 L 18 56 L 18 70 Z", BLUE, sw=2)]


def _rings():
    out = [rect(-6, -74, 12, 120, WOOD, sw=3, radius=5)]
    for i, (w, c) in enumerate(((60, RED), (50, ORANGE), (40, YELLOW), (30, GREEN))):
        y = 34 - i * 26
        out.append(ellipse(0, y, w, 15, c, sw=4))
    out.append(circle(0, -72, 12, BLUE, sw=4))
    out.append(ellipse(0, 52, 66, 12, WOOD, sw=4))
    return out


def _blocks():
    def block(x, y, s, c, mark):
        return [rect(x, y, s, s, c, sw=5, radius=6), rect(x + 10, y + 10, s - 20, s - 20, light(c, 0.4), stroke=False, radius=4)] + mark
    a = block(-64, -8, 62, RED, [path("M -48 46 L -33 6 L -18 46 M -42 32 L -24 32", None, stroke=WHITE, sw=6)])
    b = block(4, -8, 62, BLUE, [path("M 20 6 L 20 46 L 34 46 Q 48 40 36 26 Q 46 14 32 6 Z M 20 26 L 34 26", None,
                                      stroke=WHITE, sw=5)])
    c = block(-30, -70, 62, GREEN, [path("M 18 -56 Q -14 -62 -14 -38 Q -14 -14 18 -20", None, stroke=WHITE, sw=6)])
    return a + b + c


def _plane():
    return [path("M -70 -4 Q -70 -18 -50 -18 L 50 -18 Q 72 -14 74 0 Q 72 14 50 16 L -50 16 Q -70 14 -70 -4 Z",
                 YELLOW, sw=5),
            path("M -10 -16 L 14 -60 L 30 -60 L 22 -16 Z", RED, sw=4),
            path("M -10 14 L 10 50 L 26 50 L 20 14 Z", RED, sw=4),
            path("M -64 -14 L -74 -44 L -56 -44 L -44 -16 Z", RED, sw=4),
            circle(48, -2, 8, TEAL, sw=3), circle(28, -2, 8, TEAL, sw=3), circle(8, -2, 8, TEAL, sw=3),
            ellipse(78, 0, 4, 24, GREY, sw=2)]


def _xylophone():
    cols = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    out = [path("M -74 -30 L 74 -16 M -74 30 L 74 16", None, stroke=WOOD, sw=8)]
    for i, c in enumerate(cols):
        h = 76 - i * 8
        x = -66 + i * 24
        out.append(rect(x, -h / 2, 20, h, c, sw=3, radius=4))
    out += [line("M 30 -58 L 76 -80", WOOD, 5), circle(28, -57, 9, RED, sw=3)]
    return out


PRIZES = [_bear, _ball, _duck, _robot, _car, _rocket, _boat, _drum, _top, _train, _kite, _rings, _blocks, _plane,
          _xylophone]


# --- whack-a-mole ----------------------------------------------------------------------------

def mole_body(face="happy", squash=1.0):
    """A mole in its box: head round (80, 45), body down to about y 170 (hidden by the board
    below the hole's line); `face`: happy, hit (eyes shut tight), dizzy (swirls)."""
    hy = 45 + (1 - squash) * 30
    rx, ry = 46 / squash ** 0.5, 44 * squash
    items = [ellipse(80, 120, 54, 70, MOLE, sw=5),
             ellipse(80, 118, 30, 44, MOLE_BELLY, stroke=False),
             ellipse(80, hy, rx, ry, MOLE, sw=5),
             ellipse(80, hy + 16 * squash, 26, 18 * squash, MOLE_BELLY, stroke=False),
             ellipse(80, hy + 6 * squash, 13, 10, NOSE, sw=3),
             rect(72, hy + 18 * squash, 7, 10, WHITE, stroke=INK, sw=2), rect(81, hy + 18 * squash, 7, 10, WHITE, stroke=INK, sw=2),
             line("M 56 %s L 34 %s M 56 %s L 34 %s M 104 %s L 126 %s M 104 %s L 126 %s" % (
                 hy + 8, hy + 2, hy + 14, hy + 18, hy + 8, hy + 2, hy + 14, hy + 18), INK, 2)]
    ey = hy - 12 * squash
    if face == "happy":
        items += [circle(64, ey, 6, INK, stroke=False), circle(96, ey, 6, INK, stroke=False),
                  circle(66, ey - 2, 2, WHITE, stroke=False), circle(98, ey - 2, 2, WHITE, stroke=False),
                  ellipse(50, hy + 6, 8, 5, PINK, stroke=False, alpha=0.8), ellipse(110, hy + 6, 8, 5, PINK, stroke=False, alpha=0.8)]
    elif face == "hit":
        items += [line("M 56 %s L 70 %s L 56 %s M 104 %s L 90 %s L 104 %s" % (ey - 7, ey, ey + 7, ey - 7, ey, ey + 7), INK, 4)]
    else:
        items += [path("M %s %s m -8 0 a 8 8 0 1 1 8 8 a 5 5 0 1 1 -5 -5" % (64, ey), None, stroke=INK, sw=3),
                  path("M %s %s m -8 0 a 8 8 0 1 1 8 8 a 5 5 0 1 1 -5 -5" % (96, ey), None, stroke=INK, sw=3)]
    # paws on the rim
    items += [ellipse(44, 122, 16, 11, NOSE, sw=3), ellipse(116, 122, 16, 11, NOSE, sw=3)]
    return items


def stars_round(cx, cy, r, turn, n=3):
    out = []
    for i in range(n):
        a = math.radians(turn + i * 360 / n)
        out.append(star(cx + r * math.cos(a), cy + 0.35 * r * math.sin(a), 13, YELLOW, sw=3))
    return out


def whack_a_mole(lib):
    lib.art("youleshi.MoleUp", mole_body("happy"), "a happy mole")
    lib.art("youleshi.MoleOuch", mole_body("hit", 0.78), "a mole squashed by the mallet, eyes shut")
    lib.art("youleshi.MoleDizzy", mole_body("dizzy"), "a dizzy mole with swirly eyes")
    down = 118

    def slide(name, sym, frames, y0, y1, note):
        kfs = [keyframe(f, [inst(sym, "m", y=y0 + (y1 - y0) * (1 - (1 - (f - 1) / (frames - 1)) ** 2))]) for f in range(1, frames + 1)]
        clip(lib, name, [layer("mole", *kfs)], note)
    slide("youleshi.MoleRise", "youleshi.MoleUp", 8, down, 0, "a mole rising out of its hole (8 images)")
    slide("youleshi.MoleDuck", "youleshi.MoleUp", 6, 0, down, "a mole ducking back un-hit (6 images)")
    slide("youleshi.MoleHide", "youleshi.MoleDizzy", 6, 0, down, "a dizzy mole hiding (6 images)")
    hit = []
    for f in range(1, 9):
        k = f - 1
        content = [inst("youleshi.MoleOuch", "m", y=[0, 6, 10, 8, 4, 2, 0, 0][k])]
        content += [star(80 + dx * (8 + 6 * k), -10 - 4 * k, 12 + k, YELLOW, sw=3) for dx in (-1, 1)]
        content += [star(80, -18 - 6 * k, 10, ORANGE, sw=3)]
        hit.append(keyframe(f, content))
    clip(lib, "youleshi.MoleHit", [layer("mole", *hit)], "a mole being hit, stars flying (8 images)")
    dizzy = [keyframe(f, [inst("youleshi.MoleDizzy", "m")] + stars_round(80, -6, 46, f * 45)) for f in range(1, 9)]
    clip(lib, "youleshi.MoleStars", [layer("mole", *dizzy)], "a dizzy mole with stars circling (8 images)")
    hole = [ellipse(80, 120, HOLE_RX, HOLE_RY, "#2A1A12", stroke=dark(BOARD_TOP, 0.5), sw=5)]
    anis = ["youleshi.MoleRise", "youleshi.MoleDuck", "youleshi.MoleHit", "youleshi.MoleStars", "youleshi.MoleHide"]
    clip(lib, "youleshi.DiShu",
         [layer("hole", keyframe(1, hole)),
          layer("ani", *[keyframe(i + 1, [inst(a, "ani")]) for i, a in enumerate(anis)], keyframe(6, []))],
         "a mole: frames 1-5 rise, duck, hit, dizzy, hide (the animation is child 1), 6 the empty hole",
         cls="ui.youleshi.DiShu", frames=6)
    clip(lib, "youleshi.MoleHoles", [layer("moles", keyframe(1, [
        inst("youleshi.DiShu", "a%d" % (i + 1), x=x - 80, y=HOLE_Y - 120) for i, x in enumerate(HOLE_X)]))],
        "the four moles a1-a4, each over its hole")

    # the mallet: origin at the grip; frame 4 is the strike, the head's face on (155, -14)
    def mallet(rot):
        return [inst("youleshi.MalletArt", "m", rotation=rot)]
    lib.art("youleshi.MalletArt", [
        path("M -14 8 L -6 -10 L 150 -66 L 154 -50 Z", WOOD, sw=4),
        rect(-22, -6, 36, 22, RED, sw=3, radius=8),
        path("M 118 -120 L 192 -120 L 192 -14 L 118 -14 Z", RED, sw=5),
        ellipse(155, -120, 37, 12, light(RED, 0.3), sw=4),
        ellipse(155, -14, 37, 12, dark(RED, 0.85), sw=4),
        rect(118, -78, 74, 16, YELLOW, stroke=False)],
        "the toy mallet at its strike: grip at the origin, striking face at (155, -14)")
    angles = [-38, -50, -24, 0, -8, -20, -32, -44]
    clip(lib, "youleshi.Hammer", [layer("mallet", *[keyframe(f, mallet(a)) for f, a in enumerate(angles, 1)])],
         "the whack-a-mole mallet: frame 1 raised, frame 4 the strike, back up")

    top = [path("M %d -30 L %d -30 L %d %d L %d %d Z" % (-BOARD_W / 2, BOARD_W / 2, BOARD_W / 2, HOLE_Y, -BOARD_W / 2, HOLE_Y),
                BOARD_TOP, stroke=False),
           line("M %d %d L %d -30 L %d -30 L %d %d" % (-BOARD_W / 2, HOLE_Y, -BOARD_W / 2, BOARD_W / 2, BOARD_W / 2, HOLE_Y),
                dark(BOARD_TOP), 6)]
    top += [path("M %d %d A %d %d 0 0 1 %d %d" % (x - HOLE_RX - 8, HOLE_Y, HOLE_RX + 8, HOLE_RY + 6, x + HOLE_RX + 8, HOLE_Y),
                 None, stroke=dark(BOARD_TOP, 0.8), sw=8) for x in HOLE_X]
    # the board in front of the moles: from the holes' line down, the holes' near halves cut out
    d = "M %d %d L %d %d L %d 110 L %d 110 Z " % (-BOARD_W / 2, HOLE_Y, BOARD_W / 2, HOLE_Y, BOARD_W / 2, -BOARD_W / 2)
    for x in HOLE_X:
        d += "M %d %d A %d %d 0 0 0 %d %d Z " % (x - HOLE_RX, HOLE_Y, HOLE_RX, HOLE_RY, x + HOLE_RX, HOLE_Y)
    front = [path(d.strip(), BOARD_TOP, stroke=False),
             line("M %d %d L %d 110 L %d 110 L %d %d" % (-BOARD_W / 2, HOLE_Y - 40, -BOARD_W / 2, BOARD_W / 2, BOARD_W / 2,
                                                      HOLE_Y - 40), dark(BOARD_TOP), 6)]
    front += [path("M %d %d A %d %d 0 0 0 %d %d" % (x - HOLE_RX - 8, HOLE_Y, HOLE_RX + 8, HOLE_RY + 6, x + HOLE_RX + 8, HOLE_Y),
                   None, stroke=light(BOARD_TOP, 0.3), sw=8) for x in HOLE_X]
    front += [rect(-BOARD_W / 2, 110, BOARD_W, 190, BOARD_FRONT, stroke=dark(BOARD_FRONT), sw=6, radius=10),
              rect(-BOARD_W / 2 - 10, 100, BOARD_W + 20, 26, YELLOW, stroke=dark(GOLD), sw=5, radius=10),
              rect(-110, 160, 220, 100, INK, stroke=YELLOW, sw=6, radius=16)]
    front += [star(-420 + i * 840, 210, 40, YELLOW, sw=4) for i in range(2)]
    front += [circle(-250 + i * 500, 220, 26, [PINK, TEAL][i], sw=4) for i in range(2)]
    clip(lib, "youleshi.DaDiShu",
         [layer("back", keyframe(1, top)),
          layer("objs", keyframe(1, [inst("youleshi.MoleHoles", "objs")])),
          layer("front", keyframe(1, front)),
          layer("hammer", keyframe(1, [inst("youleshi.Hammer", "hammer", x=-291, y=136)])),
          layer("txt", keyframe(1, [text("_txt", "0", -100, 168, 200, 60, color=YELLOW)]))],
         "the whack-a-mole board: four moles in objs, the mallet hammer at rest, the hit count _txt",
         cls="ui.youleshi.DaDiShu")


def finale(lib):
    """MousePlay: 3692 x 2077 from its top-left corner (shown at 0.52 it fills the window)."""
    W, H = 3692, 2077
    cx, cy = W / 2, H / 2 + 60
    bg = [rect(0, 0, W, H, "#3B2A8C", stroke=False)]
    def to_edge(a):
        # where the ray from the middle at angle a leaves the picture
        dx, dy = math.cos(a), math.sin(a)
        t = min((W - cx) / dx if dx > 1e-9 else (-cx / dx if dx < -1e-9 else 1e9),
                (H - cy) / dy if dy > 1e-9 else (-cy / dy if dy < -1e-9 else 1e9))
        return (cx + t * dx, cy + t * dy)
    for i in range(18):
        bg.append(path(poly([(cx, cy), to_edge(math.radians(i * 20 + 3)), to_edge(math.radians(i * 20 + 13))]),
                       "#4B3AA8", stroke=False))
    bg.append(glow(cx, cy - 200, 900, "#FFE08A", 0.55))
    trophy = [path("M -260 -520 L 260 -520 Q 250 -180 60 -90 L 60 40 L -60 40 L -60 -90 Q -250 -180 -260 -520 Z",
                   GOLD, stroke=dark(GOLD), sw=14),
              path("M -250 -460 Q -420 -460 -400 -330 Q -380 -220 -200 -200", None, stroke=dark(GOLD), sw=34),
              path("M 250 -460 Q 420 -460 400 -330 Q 380 -220 200 -200", None, stroke=dark(GOLD), sw=34),
              ellipse(0, -520, 260, 50, YELLOW, stroke=dark(GOLD), sw=12),
              rect(-200, 40, 400, 90, dark(GOLD, 0.85), sw=12, radius=18),
              rect(-260, 130, 520, 110, WOOD, sw=12, radius=18),
              star(0, -330, 110, WHITE, sw=10),
              path("M -180 -480 Q -190 -300 -120 -200", None, stroke=WHITE, sw=22, alpha=0.5)]
    lib.art("youleshi.Trophy", trophy, "the gold trophy of the finale")
    lib.art("youleshi.CheerMole", [
        ellipse(0, -150, 120, 160, MOLE, sw=12), ellipse(0, -130, 70, 110, MOLE_BELLY, stroke=False),
        path("M -100 -230 Q -190 -330 -170 -420", None, stroke=MOLE, sw=44),
        path("M 100 -230 Q 190 -330 170 -420", None, stroke=MOLE, sw=44),
        circle(-172, -430, 34, NOSE, sw=8), circle(172, -430, 34, NOSE, sw=8),
        ellipse(0, -350, 110, 100, MOLE, sw=12), ellipse(0, -320, 62, 44, MOLE_BELLY, stroke=False),
        ellipse(0, -336, 30, 22, NOSE, sw=6),
        path("M -36 -296 Q 0 -250 36 -296 Z", dark(RED, 0.7), sw=5),
        # the moles' buck teeth and whiskers, as on the board
        rect(-15, -298, 14, 20, WHITE, stroke=INK, sw=4), rect(1, -298, 14, 20, WHITE, stroke=INK, sw=4),
        line("M -60 -336 L -118 -352 M -60 -320 L -118 -312 M 60 -336 L 118 -352 M 60 -320 L 118 -312", INK, 5),
        path("M -44 -390 Q -30 -410 -16 -390", None, stroke=INK, sw=9),
        path("M 16 -390 Q 30 -410 44 -390", None, stroke=INK, sw=9),
        ellipse(-66, -330, 18, 12, PINK, stroke=False, alpha=0.8), ellipse(66, -330, 18, 12, PINK, stroke=False, alpha=0.8),
        ellipse(-50, 0, 50, 22, NOSE, sw=8), ellipse(50, 0, 50, 22, NOSE, sw=8)],
        "a cheering mole, paws up, feet at the origin")
    confetti_cols = [PINK, TEAL, YELLOW, GREEN, ORANGE, WHITE]

    def confetti(k):
        out = []
        for i in range(40):
            x = (i * 397 + 131) % (W - 60)
            y = ((i * 211 + 90) + k * 60) % (H - 200)
            out.append(rect(x, y, 34, 18, confetti_cols[i % len(confetti_cols)], stroke=False))
        return out
    moles = [(-1100, 1720, 1.1), (-640, 1840, 1.0), (640, 1840, 1.0), (1100, 1720, 1.1), (-1500, 1900, 0.9),
             (1500, 1900, 0.9)]

    def moles_at(k):
        return [inst("youleshi.CheerMole", "mole%d" % i, x=cx + dx, y=y - (40 if (i + k) % 2 else 0), scale=s)
                for i, (dx, y, s) in enumerate(moles)]
    frames = []
    for f in range(1, 5):
        frames.append(keyframe(f * 3 - 2, confetti(f) + [inst("youleshi.Trophy", "trophy", x=cx, y=cy + 300,
                                                               scale=1 + 0.03 * (f % 2))] + moles_at(f), duration=3))
    clip(lib, "youleshi.MousePlay", [layer("back", keyframe(1, bg)), layer("show", *frames)],
         "the whack-a-mole finale: moles cheering round a trophy, 3692 x 2077 from the top-left corner",
         cls="ui.youleshi.MousePlay")


# --- the dance screen and mat -------------------------------------------------------------

ARROW_COLS = [PINK, TEAL, YELLOW, GREEN]
ARROW_TURN = [180, -90, 90, 0]  # pads 1-4: left, up, down, right
PAD_AT = [(-390, -110), (-390, 130), (390, -110), (390, 130)]


def arrow(rot, c, s=1.0):
    pts = [(-46, -20), (6, -20), (6, -50), (56, 0), (6, 50), (6, 20), (-46, 20)]
    a = math.radians(rot)
    rp = [(s * (x * math.cos(a) - y * math.sin(a)), s * (x * math.sin(a) + y * math.cos(a))) for x, y in pts]
    return [path(poly(rp), c, stroke=dark(c, 0.6), sw=6)]


def dance_screen(lib):
    for n in range(1, 5):
        lib.add("youleshi.Arrow%d" % n, {"class": "ui.youleshi.DanceArrow",
                                        "content": arrow(ARROW_TURN[n - 1], ARROW_COLS[n - 1])},
                "the arrow of pad %d" % n)
        c = ARROW_COLS[n - 1]
        lib.add("youleshi.Pad%d" % n, {"content": [
            rect(-86, -86, 172, 172, dark(c, 0.45), stroke=dark(c, 0.3), sw=6, radius=28),
            rect(-72, -76, 144, 144, light(c, 0.15), stroke=dark(c, 0.6), sw=4, radius=22),
            inst("youleshi.Arrow%d" % n)]}, "pad %d: its face and its arrow (child 1)" % n)
    clip(lib, "youleshi.DanceShapes", [layer("arrow", *[keyframe(n, arrow(ARROW_TURN[n - 1], ARROW_COLS[n - 1], 1.2))
                                                        for n in range(1, 5)])],
         "the rising arrow: frames 1-4 the arrows of pads 1-4")
    start_pic = [rect(-18, -100, 12, 190, GREY, sw=4, radius=4),
                 path("M -6 -96 L 120 -96 L 120 -10 L -6 -10 Z", WHITE, stroke=INK, sw=5)]
    for i in range(2):
        for j in range(3):
            if (i + j) % 2 == 0:
                start_pic.append(rect(-6 + j * 42, -96 + i * 43, 42, 43, INK, stroke=False))
    start_pic += [path("M -110 -40 L -110 -110 L -60 -124 L -60 -56", None, stroke=YELLOW, sw=8),
                  ellipse(-124, -40, 18, 13, YELLOW, sw=4), ellipse(-74, -56, 18, 13, YELLOW, sw=4),
                  path("M 160 30 L 160 -40 Q 186 -20 190 0", None, stroke=PINK, sw=8), ellipse(146, 30, 18, 13, PINK, sw=4)]
    star_pic = [glow(0, 0, 170, "#FFE08A", 0.6), star(0, 0, 120, YELLOW, sw=8),
                circle(-30, -10, 10, INK, stroke=False), circle(30, -10, 10, INK, stroke=False),
                path("M -30 20 Q 0 50 30 20", None, stroke=INK, sw=7)] + \
        [star(x, y, 26, c, sw=4) for x, y, c in ((-170, -70, PINK), (170, -70, TEAL), (-150, 80, GREEN), (150, 80, ORANGE))]
    dancer_pic = [circle(-40, -90, 36, CREAM, sw=5), circle(-52, -96, 5, INK, stroke=False), circle(-28, -96, 5, INK, stroke=False),
                  path("M -56 -78 Q -40 -64 -24 -78", None, stroke=INK, sw=4),
                  path("M -70 -50 L -10 -50 L 0 50 L -80 50 Z", PINK, sw=5),
                  path("M -10 -40 L 60 10", None, stroke=CREAM, sw=14), circle(66, 14, 12, CREAM, sw=4),
                  path("M -70 -40 L -110 -90", None, stroke=CREAM, sw=14),
                  path("M -60 50 L -66 120 M -20 50 L -10 120", None, stroke=CREAM, sw=14),
                  path("M 80 30 L 150 100", None, stroke=WHITE, sw=6, alpha=0.8),
                  path("M 130 100 L 150 100 L 150 80", None, stroke=WHITE, sw=6, alpha=0.8),
                  rect(80, 110, 150, 40, PINK, stroke=dark(PINK), sw=5, radius=10)] + \
        [rect(90 + i * 36, 116, 28, 28, ARROW_COLS[i], sw=3, radius=6) for i in range(4)]
    clip(lib, "youleshi.DanceTxts", [layer("pic", keyframe(1, start_pic), keyframe(2, star_pic), keyframe(3, dancer_pic))],
         "the dance screen's pictures: 1 a start flag with notes, 2 a star (well done), 3 a dancer pointing at the mat",
         stops=[1, 2, 3])
    frame = [rect(-500, -330, 1000, 720, "#2A2466", stroke=PINK, sw=10, radius=30),
             rect(-250, -310, 500, 680, "#120E3A", stroke=TEAL, sw=6, radius=18),
             line("M -230 155 L 230 155", TEAL, 3, alpha=0.5)]
    frame += [rect(-235 + i * 115, -300, 10, 660, WHITE, stroke=False, alpha=0.05) for i in range(5)]
    frame += [star(-440, 330, 22, YELLOW, sw=3), star(440, 330, 22, YELLOW, sw=3)]
    frame += [rect(300, -316, 180, 80, INK, stroke=YELLOW, sw=5, radius=14), star(316, -276, 14, YELLOW, sw=3)]
    pads = [inst("youleshi.Pad%d" % n, "a%d" % n, x=x, y=y) for n, (x, y) in enumerate(PAD_AT, 1)]
    clip(lib, "youleshi.TiaoWuTan", [
        layer("frame", keyframe(1, frame)),
        layer("pads", keyframe(1, pads)),
        layer("shapes", keyframe(1, [inst("youleshi.DanceShapes", "shapes", y=300)])),
        layer("txts", keyframe(1, [inst("youleshi.DanceTxts", "txts")])),
        layer("score", keyframe(1, [text("scoreTxt", "0", 330, -306, 140, 48, color=YELLOW)])),
        layer("lamp", keyframe(1, [inst("youleshi.Lamp1", SCREEN_LAMP[0], x=SCREEN_LAMP[1], y=SCREEN_LAMP[2])])),
    ], "the dance screen: pads a1-a4, the rising arrow shapes, the pictures txts, scoreTxt and lamp1",
        cls="ui.youleshi.TiaoWuTan")
    # the mat's editor guide, which the mat drops when it is built; the mat itself is in the floor
    lib.add("youleshi.TiaoWuTanContainer", {"class": "ui.youleshi.TiaoWuTanContainer", "content": [
        rect(-340, -60, 680, 80, WHITE, stroke=PINK, sw=3, alpha=0.2)]},
        "the dance mat's drop zone (its guide picture goes at build; the mat is drawn in the floor)")


SCREEN_LAMP = ("lamp1", -390, -270)


def dance_mat(x, y):
    """The mat in the floor, its middle at (x, y): four coloured squares with arrows."""
    out = [ellipse(x, y, 400, 96, "#1E2554", stroke=PINK, sw=8)]
    for i in range(4):
        cx = x - 255 + i * 170
        c = ARROW_COLS[i]
        out.append(path(poly([(cx - 70, y - 52), (cx + 60, y - 52), (cx + 76, y + 52), (cx - 80, y + 52)]), c,
                        stroke=dark(c, 0.6), sw=5))
        a = math.radians(ARROW_TURN[i])
        pts = [(-30, -10), (4, -10), (4, -26), (34, 0), (4, 26), (4, 10), (-30, 10)]
        out.append(path(poly([(cx + px * math.cos(a) - py * math.sin(a), y + (px * math.sin(a) + py * math.cos(a)) * 0.55)
                              for px, py in pts]), WHITE, stroke=dark(c, 0.5), sw=3))
    return out


# --- trampoline, spring horses and pose figures ---------------------------------------------

def trampoline(lib):
    cx, cy, a, b = 8, 58, 282, 117
    legs = []
    for ang in (160, 200, 340, 20):
        t = math.radians(ang)
        x, y = cx + (a + 14) * math.cos(t), cy + (b + 14) * math.sin(t)
        legs.append(path("M %s %s L %s %s L %s %s L %s %s Z" % (x - 12, y, x + 12, y, x + 8, y + 120, x - 8, y + 120),
                         GREY, stroke=dark(GREY), sw=4))
    springs = []
    for i in range(24):
        t = math.radians(i * 15)
        x0, y0 = cx + (a - 30) * math.cos(t), cy + (b - 14) * math.sin(t)
        x1, y1 = cx + (a + 4) * math.cos(t), cy + (b + 12) * math.sin(t)
        springs.append(line("M %s %s L %s %s" % (round(x0), round(y0), round(x1), round(y1)), light(GREY, 0.4), 4))
    art = [legs[1], legs[2]] + [ellipse(cx, cy + 18, a + 28, b + 26, dark(BLUE, 0.8), sw=6),
                      ellipse(cx, cy, a + 28, b + 26, BLUE, stroke=dark(BLUE), sw=8)] + springs + \
        [ellipse(cx, cy, a - 30, b - 14, "#23285A", stroke=dark(BLUE, 0.5), sw=5),
         ellipse(cx - 40, cy - 20, a - 120, b - 60, "#2F3577", stroke=False, alpha=0.8)] + [legs[0], legs[3]] + \
        [path("M %s %s A %s %s 0 0 0 %s %s" % (cx - a - 28, cy + 4, a + 28, b + 26, cx + a + 28, cy + 4), None,
              stroke=YELLOW, sw=10)]
    lib.add("youleshi.BengBengChuang", {"class": "ui.youleshi.BengBengChuang", "content": art},
            "the trampoline: its bed the ellipse round (8, 58), 564 x 234")


def horse_art(c):
    mane = dark(c, 0.6)
    return [
        path("M -94 20 Q -150 10 -150 70 Q -130 40 -100 44 Z", mane, sw=4),
        rect(-80, 40, 24, 70, c, sw=4, radius=10), rect(110, 40, 24, 70, c, sw=4, radius=10),
        ellipse(20, 30, 124, 52, c, stroke=dark(c), sw=6),
        rect(-60, 40, 24, 70, dark(c, 0.9), sw=4, radius=10), rect(130, 40, 24, 70, dark(c, 0.9), sw=4, radius=10),
        path("M 100 10 L 136 -90 Q 146 -122 186 -112 L 250 -80 Q 272 -60 250 -40 L 186 -52 L 160 20 Z", c,
             stroke=dark(c), sw=6),
        path("M 146 -108 L 158 -150 L 176 -112 Z", c, stroke=dark(c), sw=4),
        circle(196, -86, 8, INK, stroke=False), circle(198, -88, 3, WHITE, stroke=False),
        circle(252, -58, 5, INK, stroke=False),
        path("M 136 -98 Q 106 -60 100 4 L 120 0 Q 128 -52 154 -90 Z", mane, sw=3),
        # saddle and reins
        path("M 10 -18 Q 60 -30 100 -14 L 96 10 Q 56 0 14 10 Z", RED, stroke=dark(RED), sw=4),
        path("M 186 -52 Q 150 -10 104 -6", None, stroke=YELLOW, sw=5),
        ellipse(-68, 114, 22, 9, INK, stroke=False), ellipse(122, 114, 22, 9, INK, stroke=False),
        ellipse(-48, 114, 22, 9, INK, stroke=False), ellipse(142, 114, 22, 9, INK, stroke=False),
    ]


def spring_horses(lib):
    for i, c in ((1, ORANGE), (2, PINK)):
        name = "TanHuangMa" if i == 1 else "TanHuangMa2"
        lib.art("youleshi.HorseArt%d" % i, horse_art(c), "spring horse %d's horse" % i)
        base = [path("M 10 120 L 50 140 L 10 160 L 50 180 L 10 200 L 50 220", None, stroke=GREY, sw=10),
                ellipse(30, 232, 110, 24, dark(GREY), sw=5), ellipse(30, 226, 100, 18, light(GREY, 0.3), sw=4)]
        turns = [0, -3, -6, -8, -6, -3, 0, 3, 6, 8, 6, 3, 0, -3, -6, -8, -6, -3, 0, 3, 6, 8, 6, 3]
        kfs = [keyframe(1, [inst("youleshi.HorseArt%d" % i, "horse")])]
        kfs += [keyframe(f + 2, [inst("youleshi.HorseArt%d" % i, "horse", rotation=r)]) for f, r in enumerate(turns)]
        clip(lib, "youleshi." + name, [layer("base", keyframe(1, base)), layer("horse", *kfs)],
             "a spring horse: frame 1 at rest, frames 2-25 one rocking cycle of its child horse",
             cls="ui.youleshi." + name)


def figure_body(kind):
    if kind == "ModelMan":
        # a strongman in a striped leotard lifting a barbell
        return [rect(-8, 200, 16, 60, GREY, sw=3), ellipse(0, 262, 100, 16, GREY, sw=4),
                path("M -150 -250 L 150 -250 L 160 230 L -160 230 Z", "#FFE8AE", stroke=WOOD, sw=8),
                line("M -180 -150 L 180 -150", INK, 12), rect(-206, -200, 30, 100, INK, sw=3, radius=6),
                rect(176, -200, 30, 100, INK, sw=3, radius=6),
                path("M -60 -120 L -110 -150 L -96 -170 L -40 -140 Z", "#F3C39B", stroke=dark("#F3C39B"), sw=4),
                path("M 60 -120 L 110 -150 L 96 -170 L 40 -140 Z", "#F3C39B", stroke=dark("#F3C39B"), sw=4),
                path("M -70 -130 L 70 -130 L 60 40 L -60 40 Z", RED, stroke=dark(RED), sw=6),
                path("M -66 -80 L 66 -80 M -62 -30 L 62 -30 M -60 10 L 60 10", None, stroke=WHITE, sw=10),
                path("M -60 40 L -70 190 L -20 190 L 0 60 L 20 190 L 70 190 L 60 40 Z", BLUE, stroke=dark(BLUE), sw=6),
                ellipse(-46, 196, 34, 14, INK, stroke=False), ellipse(46, 196, 34, 14, INK, stroke=False),
                # the place for the head: a hole in the board
                ellipse(0, -196, 62, 58, "#5A4A3A", stroke=WOOD, sw=6)]
    # a ballerina in a pink tutu
    return [rect(-8, 160, 16, 60, GREY, sw=3), ellipse(0, 222, 100, 16, GREY, sw=4),
            path("M -150 -200 L 150 -200 L 160 190 L -160 190 Z", "#E8F6FF", stroke=TEAL, sw=8),
            path("M -40 -90 Q -110 -140 -120 -200", None, stroke="#F3C39B", sw=18),
            path("M 40 -90 Q 110 -140 120 -200", None, stroke="#F3C39B", sw=18),
            path("M -44 -100 L 44 -100 L 30 -10 L -30 -10 Z", PINK, stroke=dark(PINK), sw=6),
            path("M -120 -10 Q 0 -50 120 -10 Q 90 40 60 20 Q 30 50 0 24 Q -30 50 -60 20 Q -90 40 -120 -10 Z",
                 light(PINK, 0.2), stroke=dark(PINK), sw=6),
            path("M -20 20 L -30 150 M 20 20 L 34 150", None, stroke="#F3C39B", sw=18),
            ellipse(-32, 160, 22, 10, PINK, stroke=dark(PINK), sw=3), ellipse(36, 160, 22, 10, PINK, stroke=dark(PINK), sw=3),
            star(0, -70, 14, YELLOW, sw=3),
            ellipse(0, -150, 60, 56, "#5A4A3A", stroke=TEAL, sw=6)]


def pose_figures(lib):
    for kind, head_y in (("ModelMan", -241), ("ModelWoman", -195)):
        body = figure_body(kind)
        frames = [keyframe(n, [inst(SKINS[n - 1] + ".Happy", "head", y=head_y, scale=0.9)]) for n in range(1, 14)]
        frames.append(keyframe(14, []))
        clip(lib, "youleshi.%sP" % kind, [layer("body", keyframe(1, body)), layer("head", *frames)],
             "the %s cut-out: frames 1-13 with character 1-13's head in the hole, 14 empty" % kind,
             frames=14, stops=list(range(1, 15)))
        lib.add("youleshi." + kind, {"class": "ui.youleshi." + kind,
                                     "content": [inst("youleshi.%sP" % kind, "p")]}, "a pose figure: its figure p")


def build(lib):
    lib.add("youleshi.Empty", {}, "an empty container")
    slot_machine(lib)
    whack_a_mole(lib)
    finale(lib)
    dance_screen(lib)
    trampoline(lib)
    spring_horses(lib)
    pose_figures(lib)
