"""The souvenir shop's play objects (classes in src/app/ui/jinianpindian, ui/f2 and ui/bf1),
each drawn in its object's own space with the numbers the classes rely on:

- coffee cup (`CoffeeCup`, also the restaurant's): a clear paper-rimmed cup inside
  (-26, -37, 54, 79); `content` 7 frames (1 milk, 2 coffee, 3 orange juice, 4 melon juice,
  5 water, 6 empty, 7 drained: a foam ring and drips), the liquid between y -30 and 33;
  `maskView` a 63-high band whose top is 37 above its origin, so at y 70 no liquid shows and
  at y 7 the cup is full; `container` on the rim at (0, -52), where a cup stacked on it sits."""
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, inst, keyframe, light, line, path, poly, rect, star)

COFFEE = "#8B5A2B"
FOAM = "#F3E3C7"
DREGS = "#D2A878"
MILK = "#FBF7EE"
JUICE = "#FFA53B"
MELON = "#9BE15D"
WATER = "#8FD8F8"
CUP_LINE = "#5B7C99"

# The cup's liquid: its top and bottom and the cup's inner walls there.
LIQ_TOP, LIQ_BOTTOM = -30, 33
CUP_HOLDER_Y = -52


def _clip(lib, name, frames, note, cls=None, stops=None):
    """A clip with one keyframe per frame on one layer: `frames` a list of item lists."""
    sym = {}
    if cls:
        sym["class"] = cls
    if stops:
        sym["stops"] = stops
    sym["layers"] = [{"name": "art", "keyframes": [keyframe(i + 1, f) for i, f in enumerate(frames)]}]
    lib.add(name, sym, note)


def _liquid_shape(top=LIQ_TOP, bottom=LIQ_BOTTOM):
    """The inside of the cup between two heights (the walls slant in towards the base)."""
    def wall(y):
        t = (y - LIQ_TOP) / float(LIQ_BOTTOM - LIQ_TOP)
        return -24 + 6 * t, 25 - 6 * t
    l0, r0 = wall(top)
    l1, r1 = wall(bottom)
    return poly([(l0, top), (r0, top), (r1, bottom), (l1, bottom)])


def _drink(colour, foam=None, bits=None):
    items = [path(_liquid_shape(), colour, stroke=False)]
    if foam:
        items.append(path(_liquid_shape(LIQ_TOP, LIQ_TOP + 9), foam, stroke=False))
        items += [circle(x, LIQ_TOP + 9, 3, foam, stroke=False) for x in (-16, -6, 5, 15)]
    for x, y in (bits or []):
        items.append(circle(x, y, 3.5, dark(colour, 0.8), stroke=False))
    # a shine on the liquid
    items.append(rect(-17, LIQ_TOP + 14, 5, 34, WHITE, stroke=False, radius=2.5, alpha=0.35))
    return items


def coffee_cup(lib):
    frames = [
        _drink(MILK, foam=WHITE),
        _drink(COFFEE, foam=FOAM),
        _drink(JUICE, bits=[(-6, 10), (8, 20), (12, -4)]),
        _drink(MELON, bits=[(-8, 14), (6, 2), (10, 24)]),
        [path(_liquid_shape(), WATER, stroke=False, alpha=0.75),
         rect(-17, LIQ_TOP + 14, 5, 34, WHITE, stroke=False, radius=2.5, alpha=0.5),
         line("M -20 %d Q -10 %d 0 %d Q 10 %d 20 %d" % (LIQ_TOP + 3, LIQ_TOP, LIQ_TOP + 3, LIQ_TOP + 6, LIQ_TOP + 3),
              WHITE, 2)],
        [],
        # drained: a ring of foam left at the bottom and a few drips down the wall
        [path(_liquid_shape(LIQ_BOTTOM - 8, LIQ_BOTTOM), DREGS, stroke=False),
         path("M -17 %d Q -14 %d -11 %d Z" % (LIQ_BOTTOM - 7, LIQ_BOTTOM - 30, LIQ_BOTTOM - 7), DREGS, stroke=False),
         path("M 7 %d Q 10 %d 13 %d Z" % (LIQ_BOTTOM - 7, LIQ_BOTTOM - 22, LIQ_BOTTOM - 7), DREGS, stroke=False),
         ellipse(0, LIQ_TOP + 3, 22, 3, DREGS, stroke=False, alpha=0.8)],
    ]
    _clip(lib, "jinianpin.CupContent", frames, "the cup's content: milk, coffee, orange, melon, water, empty, drained",
          stops=list(range(1, 8)))
    lib.art("jinianpin.CupMask", [rect(-30, -37, 60, 63, WHITE, stroke=False)],
            "the cup's fill mask: 63 high, its top 37 above its origin")
    lib.add("jinianpin.CupHolder", {}, "a cup's rim holder, where a cup stacked on it sits")
    back = [path(poly([(-27, -37), (28, -37), (21, 42), (-20, 42)]), light(CUP_LINE, 0.85), stroke=False)]
    front = [
        # the clear wall with its outline
        path(poly([(-27, -37), (28, -37), (21, 42), (-20, 42)]), WHITE, stroke=CUP_LINE, sw=3, alpha=0.18),
        # the paper band round the middle and the rolled rim
        path(poly([(-22, 2), (23, 2), (22, 14), (-21, 14)]), RED, stroke=dark(RED), sw=2),
        star(0.5, 8, 5, YELLOW, stroke=False),
        rect(-29, -40, 59, 7, WHITE, stroke=CUP_LINE, sw=3, radius=3.5),
        rect(-21, 37, 43, 5, light(CUP_LINE, 0.6), stroke=CUP_LINE, sw=2, radius=2),
    ]
    cup = back + [inst("jinianpin.CupContent", "content"), inst("jinianpin.CupMask", "maskView", y=70)] + front + [
        inst("jinianpin.CupHolder", "container", y=CUP_HOLDER_Y)]
    lib.add("jinianpin.CoffeeCup", {"class": "ui.jinianpindian.CoffeeCup", "content": cup},
            "the coffee cup: `content` (7 frames), `maskView` (the level: y 70 empty, y 7 full), `container` on the rim")


def build(lib):
    coffee_cup(lib)
