"""The small pictures on the medals and the eggs: what earns each one. Every emblem is drawn
around (0, 0) and fits a box of about 100 x 100 units; the medal and egg drawings scale
them into their middle, the hint pictures draw them large."""
import math

from .shapes import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                     WOOD, YELLOW, circle, dark, ellipse, inst, light, line, path, poly, rect, star)

BROWN = "#8D5A3B"
GOLD = "#F6B93B"


# --- medals ---------------------------------------------------------------------------------

def camera():
    return [rect(-16, -40, 30, 14, RED, radius=4),
            rect(-46, -30, 92, 64, RED, radius=12),
            circle(0, 2, 24, light(GREY, 0.6), sw=5),
            circle(0, 2, 13, INK, stroke=False),
            circle(-5, -3, 4, WHITE, stroke=False),
            rect(26, -24, 12, 8, YELLOW, sw=3, radius=2)]


def food_plate():
    return [ellipse(0, 26, 50, 16, WHITE, stroke=GREY, sw=4),
            path("M -34 10 Q -34 -30 0 -32 Q 34 -30 34 10 Z", ORANGE, sw=4),   # bun top
            rect(-38, 6, 76, 8, GREEN, sw=3, radius=4),                         # lettuce
            rect(-34, 12, 68, 10, BROWN, sw=3, radius=5),                       # patty
            rect(-34, 20, 68, 8, "#F4C06A", sw=3, radius=4),                    # bun bottom
            ellipse(-12, -18, 3, 2, CREAM, stroke=False), ellipse(6, -22, 3, 2, CREAM, stroke=False),
            ellipse(16, -12, 3, 2, CREAM, stroke=False)]


def dress(colour=PINK):
    return [path("M -14 -44 L 14 -44 L 18 -12 L 44 40 Q 0 52 -44 40 L -18 -12 Z", colour, sw=5),
            rect(-18, -16, 36, 8, dark(colour, 0.85), stroke=False, radius=3),
            line("M -14 -44 L -10 -54 M 14 -44 L 10 -54", dark(colour), 4),
            circle(0, 14, 6, WHITE, sw=3), circle(-20, 32, 5, WHITE, sw=3), circle(20, 32, 5, WHITE, sw=3)]


def shopping_bag():
    return [path("M -20 -22 Q -20 -50 0 -50 Q 20 -50 20 -22", None, stroke=dark(ORANGE), sw=7),
            path("M -40 -24 L 40 -24 L 46 46 L -46 46 Z", ORANGE, sw=5),
            star(0, 12, 18, YELLOW, sw=3)]


def compass():
    return [circle(0, 0, 46, CREAM, stroke=WOOD, sw=7),
            circle(0, 0, 36, WHITE, stroke=light(GREY, 0.4), sw=3),
            path("M 0 -34 L 10 0 L -10 0 Z", RED, sw=3),
            path("M 0 34 L 10 0 L -10 0 Z", BLUE, sw=3),
            circle(0, 0, 5, INK, stroke=False)]


def leaf():
    return [path("M -36 38 Q -50 -20 0 -42 Q 46 -52 40 -10 Q 30 36 -36 38 Z", GREEN, sw=5),
            line("M -36 38 Q -4 4 30 -28", dark(GREEN), 4),
            line("M -10 12 L -14 -12 M 8 -6 L 6 -26 M -10 12 L 10 10 M 8 -6 L 24 -4", dark(GREEN), 3)]


def ticket():
    body = ("M -48 -26 L 48 -26 L 48 -10 A 10 10 0 0 0 48 10 L 48 26 L -48 26 L -48 10"
            " A 10 10 0 0 0 -48 -10 Z")
    return [path(body, YELLOW, sw=5),
            line("M -24 -22 L -24 22", dark(YELLOW), 3),
            star(12, 0, 16, RED, sw=3)]


def sun():
    out = []
    for i in range(10):
        a = math.radians(i * 36)
        ca, sa = math.cos(a), math.sin(a)
        pts = [(x * ca - y * sa, x * sa + y * ca) for x, y in ((0, -50), (8, -34), (-8, -34))]
        out.append(path(poly(pts), ORANGE, sw=3))
    out += [circle(0, 0, 32, YELLOW, sw=5),
            circle(-11, -6, 4, INK, stroke=False), circle(11, -6, 4, INK, stroke=False),
            path("M -14 8 Q 0 22 14 8", None, stroke=INK, sw=4),
            circle(-20, 6, 5, PINK, stroke=False, alpha=0.7), circle(20, 6, 5, PINK, stroke=False, alpha=0.7)]
    return out


def chef_hat():
    return [path("M -26 10 Q -52 6 -46 -20 Q -40 -44 -16 -36 Q -8 -56 12 -50 Q 34 -54 36 -32"
                 " Q 54 -28 48 -4 Q 44 10 26 10 Z", WHITE, stroke=GREY, sw=5),
            rect(-26, 8, 52, 28, WHITE, stroke=GREY, sw=5, radius=4),
            line("M -10 12 L -10 32 M 10 12 L 10 32", light(GREY, 0.3), 3)]


def gear(colour=TEAL):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4))
        r = 46 if (i % 4) in (1, 2) else 34
        pts.append((r * math.cos(a), r * math.sin(a)))
    return [path(poly(pts) + " M 14 0 A 14 14 0 1 0 -14 0 A 14 14 0 1 0 14 0 Z", colour, sw=5)]


def magic_hat():
    return [ellipse(0, 30, 50, 12, INK, stroke=dark(PURPLE), sw=4),
            rect(-30, -36, 60, 66, INK, stroke=dark(PURPLE), sw=4, radius=4),
            rect(-30, 10, 60, 12, RED, stroke=False),
            line("M 22 -30 L 48 -52", WOOD, 7), line("M 44 -48 L 50 -54", WHITE, 7),
            star(-36, -42, 12, YELLOW, sw=2), star(38, -8, 9, YELLOW, sw=2)]


def dinosaur(colour=GREEN):
    body = ("M -48 30 Q -46 -4 -16 -8 Q -6 -44 18 -46 Q 40 -46 42 -30 Q 44 -18 26 -16 Q 20 -4 24 10"
            " Q 40 16 50 36 Q 30 30 18 30 L 16 44 L 4 44 L 2 30 L -20 30 L -22 44 L -34 44 L -34 30 Z")
    out = [path(poly([(-30, -8), (-22, -22), (-14, -8)]), ORANGE, sw=3),
           path(poly([(-14, -10), (-4, -28), (4, -12)]), ORANGE, sw=3),
           path(body, colour, sw=5),
           circle(26, -34, 4, INK, stroke=False),
           line("M 30 -22 Q 36 -20 40 -24", dark(colour), 3)]
    return out


# --- eggs -----------------------------------------------------------------------------------

def group_photo():
    out = [rect(-46, -36, 92, 72, WOOD, sw=5, radius=6), rect(-36, -26, 72, 52, TEAL, stroke=False),
           rect(-36, 10, 72, 16, GREEN, stroke=False)]
    for x, c in ((-22, ORANGE), (0, PINK), (22, YELLOW)):
        out += [rect(x - 8, 0, 16, 16, c, sw=2, radius=4), circle(x, -8, 9, c, sw=2)]
    return out


def cotton_candy():
    return [line("M 0 10 L 0 50", WOOD, 7),
            circle(-16, -10, 22, PINK, sw=4), circle(14, -14, 24, light(PURPLE, 0.45), sw=4),
            circle(0, -30, 22, light(PINK, 0.3), sw=4), circle(0, 2, 20, PINK, sw=4)]


def baby_dinosaur():
    shell_top = "M -30 -6 L -20 -16 L -10 -4 L 0 -16 L 10 -4 L 20 -16 L 30 -6 Q 34 44 0 46 Q -34 44 -30 -6 Z"
    return [path("M -20 -4 Q -22 -40 0 -44 Q 22 -40 20 -4 Z", GREEN, sw=4),
            circle(-7, -28, 4, INK, stroke=False), circle(9, -28, 4, INK, stroke=False),
            path("M -6 -16 Q 2 -10 8 -16", None, stroke=INK, sw=3),
            path(shell_top, CREAM, stroke=dark(CREAM, 0.75), sw=4),
            circle(-14, 18, 5, light(GREEN, 0.3), stroke=False), circle(12, 28, 4, light(GREEN, 0.3), stroke=False)]


def mole_and_hammer():
    return [ellipse(-8, 34, 40, 12, BROWN, stroke=dark(BROWN), sw=4),
            path("M -36 34 Q -36 -22 -8 -22 Q 20 -22 20 34 Z", "#A1887F", sw=4),
            circle(-18, -4, 4, INK, stroke=False), circle(2, -4, 4, INK, stroke=False),
            ellipse(-8, 8, 8, 6, PINK, sw=2),
            line("M 18 -20 L 44 -46", WOOD, 8),
            rect(30, -62, 34, 22, RED, sw=4, radius=5)]


def cat_and_dog():
    cat = [path(poly([(-44, -24), (-40, -50), (-26, -34)]), ORANGE, sw=3),
           path(poly([(-8, -24), (-12, -50), (-26, -34)]), ORANGE, sw=3),
           circle(-26, -12, 22, ORANGE, sw=4),
           circle(-33, -15, 3, INK, stroke=False), circle(-19, -15, 3, INK, stroke=False),
           path("M -30 -4 Q -26 0 -22 -4", None, stroke=INK, sw=2)]
    dog = [circle(24, 14, 24, CREAM, stroke=dark(CREAM, 0.7), sw=4),
           ellipse(2, 10, 8, 16, WOOD, sw=3), ellipse(46, 10, 8, 16, WOOD, sw=3),
           circle(17, 10, 3, INK, stroke=False), circle(31, 10, 3, INK, stroke=False),
           ellipse(24, 20, 5, 4, INK, stroke=False)]
    return cat + dog


def lion_fire_ring():
    flames = []
    for i in range(10):
        a = math.radians(i * 36)
        x, y = 44 * math.cos(a), 44 * math.sin(a)
        flames.append(circle(x, y, 8, YELLOW, stroke=ORANGE, sw=3))
    return ([circle(0, 0, 44, None, stroke=RED, sw=8)] + flames +
            [circle(0, 0, 24, ORANGE, stroke=dark(ORANGE), sw=4),
             circle(0, 2, 15, YELLOW, sw=3),
             circle(-5, -1, 2.5, INK, stroke=False), circle(5, -1, 2.5, INK, stroke=False),
             ellipse(0, 6, 3, 2, INK, stroke=False)])


def crystal_ball():
    return [path("M -30 44 L 30 44 L 22 24 L -22 24 Z", WOOD, sw=4),
            circle(0, -6, 36, light(PURPLE, 0.35), stroke=PURPLE, sw=5),
            circle(6, 2, 16, light(TEAL, 0.4), stroke=False, alpha=0.7),
            ellipse(-14, -20, 9, 6, WHITE, stroke=False, alpha=0.8),
            star(10, -16, 8, YELLOW, sw=2)]


def coffin_with_bat():
    return [path(poly([(-14, -46), (14, -46), (28, -20), (16, 48), (-16, 48), (-28, -20)]), BROWN, sw=5),
            line("M -16 -18 L 16 -18 M -18 14 L 18 14", dark(BROWN, 0.7), 4),
            path("M 10 -30 Q 22 -44 30 -36 Q 38 -48 44 -40 Q 46 -30 52 -30 Q 42 -20 34 -26"
                 " Q 30 -18 26 -26 Q 18 -20 10 -30 Z", INK, stroke=dark(PURPLE, 0.4), sw=2)]


def haunted_house(colour=PURPLE):
    return [path(poly([(-40, -6), (0, -46), (40, -6)]), dark(colour, 0.8), sw=4),
            rect(-32, -8, 64, 54, colour, sw=4),
            rect(-8, 18, 16, 28, INK, stroke=False, radius=6),
            rect(-24, 2, 12, 12, YELLOW, sw=2), rect(12, 2, 12, 12, YELLOW, sw=2),
            path("M 34 -46 A 14 14 0 1 0 48 -30 A 10 10 0 1 1 34 -46 Z", YELLOW, sw=2)]


def iced_coffee():
    return [line("M 6 -30 L 18 -56", RED, 6),
            path("M -30 -30 L 30 -30 L 22 46 L -22 46 Z", light(BROWN, 0.45), stroke=dark(BROWN), sw=5),
            rect(-18, -22, 14, 14, WHITE, stroke=light(TEAL, 0.2), sw=3, radius=3, alpha=0.8),
            rect(2, -14, 14, 14, WHITE, stroke=light(TEAL, 0.2), sw=3, radius=3, alpha=0.8),
            ellipse(0, -32, 32, 7, WHITE, stroke=GREY, sw=3)]


def witch_dress():
    return (dress(PURPLE) +
            [star(-18, 22, 7, YELLOW, sw=2), star(16, 26, 7, YELLOW, sw=2),
             path("M -22 -44 L 0 -78 L 22 -44 Z", INK, stroke=dark(PURPLE, 0.6), sw=3)])


def dinosaur_cake():
    return [rect(-44, 0, 88, 30, PINK, sw=4, radius=6),
            rect(-36, -22, 72, 26, CREAM, stroke=dark(CREAM, 0.7), sw=4, radius=6),
            path("M -44 4 Q -33 14 -22 4 Q -11 14 0 4 Q 11 14 22 4 Q 33 14 44 4", None, stroke=WHITE, sw=5),
            ellipse(0, 34, 52, 8, WHITE, stroke=GREY, sw=3),
            inst(symbol_of("medal", 12), None, 0, -40, scale=0.5)]


MEDALS = [camera, food_plate, dress, shopping_bag, compass, leaf, ticket, sun, chef_hat, gear,
          magic_hat, dinosaur]
EGGS = [group_photo, cotton_candy, baby_dinosaur, mole_and_hammer, cat_and_dog, lion_fire_ring,
        crystal_ball, coffin_with_bat, haunted_house, iced_coffee, witch_dress, dinosaur_cake]


def symbol_of(kind, n):
    """The name of emblem n (1-12) of "medal" or "egg"."""
    return "coll.%sEmblem%d" % ("Medal" if kind == "medal" else "Egg", n)


def build(lib):
    for kind, table in (("medal", MEDALS), ("egg", EGGS)):
        for n, fn in enumerate(table, 1):
            lib.art(symbol_of(kind, n), fn(), "%s %d's emblem: %s" % (kind, n, fn.__name__.replace("_", " ")))
