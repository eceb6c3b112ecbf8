"""The restaurant's drink machine (`DrinkMachine`, src/app/ui/canting), drawn in its own space
with the numbers the class relies on:

- a blue dispenser with three glass tanks of drink (coffee, orange juice, melon juice) over
  three spouts at x -80, 6 and 96; a cup under a spout rests at (that x, -8.75) on the drip
  tray, the place open between the side pillars (the cups lie below the machine's drawing);
- under each spout its switch `switcher1`-`switcher3` at (spout x, 86): a big round button in
  the colour of its drink, the coffee cup's content frames 2, 3 and 4; its child `ani` (4
  frames, looping) is the running look, the button lit and a stream falling from the spout
  into the cup;
- a counter shelf under the machine, open at the front, whose cups stand at y 187 between
  x -167 and 171 (the shelf board's top at y 228);
- eight coffee cups (`jinianpin.CoffeeCup`): `ct_cup1`-`ct_cup3` under the spouts,
  `ct_cup4`-`ct_cup8` on the counter. They come first in the drawing, as the class puts them
  below it.

The machine stands on its cabinet's foot at y 310."""
from .jinianpin_props import COFFEE, FOAM, JUICE, MELON
from .kit import (BLUE, LIT, WHITE, WOOD, YELLOW, circle, dark, ellipse, inst, keyframe, light,
                  line, path, rect)

SPOUT_X = (-80, 6, 96)
REST_Y = -8.75
COUNTER_Y = 187
COUNTER_CUPS_X = (-150, -75, 0, 75, 150)
SWITCH_Y = 86
DRINKS = (COFFEE, JUICE, MELON)

BODY = BLUE
PANEL = light(BLUE, 0.55)
GLASS = "#EAF7FD"
STEEL = "#B8C4CC"

# the spout's tip, where the stream starts, and where it ends inside the cup
STREAM_TOP, STREAM_BOTTOM = -60, -12


def _icon(k, x, y):
    """The badge on tank k: a coffee bean, an orange slice, a melon slice."""
    items = [circle(x, y, 14, WHITE, stroke=dark(DRINKS[k]), sw=3)]
    if k == 0:
        items += [ellipse(x, y, 6, 9, COFFEE, stroke=dark(COFFEE), sw=2),
                  line("M %s %s Q %s %s %s %s" % (x, y - 7, x - 3, y, x, y + 7), light(COFFEE, 0.4), 2)]
    elif k == 1:
        items.append(circle(x, y, 9, JUICE, stroke=dark(JUICE), sw=2))
        items.append(line("M %s %s L %s %s M %s %s L %s %s M %s %s L %s %s" % (
            x - 7, y, x + 7, y, x - 4, y - 6, x + 4, y + 6, x - 4, y + 6, x + 4, y - 6), light(JUICE, 0.6), 2))
    else:
        items.append(path("M %s %s A 10 10 0 0 0 %s %s Z" % (x - 10, y - 2, x + 10, y - 2), MELON,
                          stroke=dark(MELON, 0.6), sw=3))
        items += [circle(x + dx, y + 3, 1.6, dark(MELON, 0.4), stroke=False) for dx in (-4, 0, 4)]
    return items


def _tank(k, x):
    colour = DRINKS[k]
    items = [rect(x - 31, -162, 62, 76, GLASS, stroke=dark(BODY), sw=4, radius=10),
             rect(x - 27, -142, 54, 52, colour, stroke=False, radius=7)]
    if k == 0:
        items.append(rect(x - 27, -142, 54, 9, FOAM, stroke=False, radius=4))
    items += [circle(x + dx, y, 3, light(colour, 0.5), stroke=False) for dx, y in ((-12, -102), (10, -126), (14, -96))]
    items.append(rect(x - 23, -157, 7, 58, WHITE, stroke=False, radius=3.5, alpha=0.55))
    items += _icon(k, x + 3, -114)
    return items


def _spout(x):
    return [rect(x - 14, -88, 28, 12, STEEL, stroke=dark(STEEL, 0.6), sw=3, radius=4),
            rect(x - 8, -78, 16, 14, STEEL, stroke=dark(STEEL, 0.6), sw=3, radius=3),
            rect(x - 5, -66, 10, 6, dark(STEEL, 0.75), stroke=False, radius=2)]


def _machine():
    items = []
    # the head with its three tanks and spouts
    items.append(rect(-165, -172, 335, 98, BODY, stroke=dark(BODY), sw=6, radius=18))
    items.append(rect(-152, -167, 309, 6, light(BODY, 0.3), stroke=False, radius=4))
    for k, x in enumerate(SPOUT_X):
        items += _tank(k, x)
    for x in SPOUT_X:
        items += _spout(x)
    # the side pillars; between them the place for the cups stays open
    for x0 in (-165, 130):
        items.append(rect(x0, -80, 40, 124, BODY, stroke=dark(BODY), sw=6, radius=8))
        items.append(rect(x0 + 10, -66, 8, 92, light(BODY, 0.3), stroke=False, radius=4))
    # the drip tray the cups stand on
    items.append(rect(-128, 30, 261, 14, STEEL, stroke=dark(STEEL, 0.6), sw=4, radius=5))
    items.append(line(" ".join("M %d 34 L %d 40" % (x, x) for x in range(-116, 128, 14)), dark(STEEL, 0.75), 2))
    # the base with the switches' places
    items.append(rect(-165, 42, 335, 90, BODY, stroke=dark(BODY), sw=6, radius=14))
    items.append(rect(-150, 52, 305, 70, PANEL, stroke=dark(BODY, 0.85), sw=3, radius=12))
    for x in SPOUT_X:
        items.append(circle(x, SWITCH_Y, 34, dark(BODY, 0.9), stroke=False))
    # the stand: its top, the open counter shelf between two posts, the cabinet below
    items.append(rect(-212, 130, 429, 15, WOOD, stroke=dark(WOOD), sw=5, radius=6))
    for x0 in (-212, 199):
        items.append(rect(x0, 143, 18, 88, dark(WOOD, 0.9), stroke=dark(WOOD), sw=4, radius=4))
    items.append(rect(-214, 228, 433, 18, WOOD, stroke=dark(WOOD), sw=5, radius=6))
    items.append(rect(-207, 244, 419, 58, light(WOOD, 0.3), stroke=dark(WOOD), sw=5, radius=6))
    for x0 in (-196, 5):
        items.append(rect(x0, 252, 196, 42, light(WOOD, 0.45), stroke=WOOD, sw=4, radius=6))
    for x in (-12, 22):
        items.append(circle(x, 273, 5, YELLOW, stroke=dark(YELLOW), sw=2))
    items.append(rect(-200, 300, 405, 10, dark(WOOD), stroke=dark(WOOD, 0.6), sw=3, radius=3))
    return items


def _running(k):
    """Switch k's running look, in the switch's space: the button lit and the stream falling
    from the spout into the cup, 4 frames."""
    colour = DRINKS[k]
    top, bottom = STREAM_TOP - SWITCH_Y, STREAM_BOTTOM - SWITCH_Y
    frames = []
    for f in range(4):
        w = 8 + (f % 2) * 2
        lit = [circle(0, 0, 42, LIT, stroke=False, alpha=0.45),
               circle(0, 0, 30, light(colour, 0.45), stroke=dark(colour), sw=5),
               circle(-9, -9, 8, WHITE, stroke=False, alpha=0.75)]
        stream = [rect(-w / 2, top, w, bottom - top, colour, stroke=dark(colour), sw=2, radius=w / 2),
                  ellipse(0, bottom, 12, 4, colour, stroke=False)]
        stream += [circle(((f + i) % 3 - 1) * 2.5, top + 8 + i * 13 + f * 3, 1.8, light(colour, 0.55), stroke=False)
                   for i in range(3)]
        frames.append(lit + stream)
    return {"layers": [{"name": "art", "keyframes": [keyframe(i + 1, fr) for i, fr in enumerate(frames)]}]}


def _switch(k):
    colour = DRINKS[k]
    drop = path("M 0 -13 Q 10 0 9 6 A 9 9 0 0 1 -9 6 Q -10 0 0 -13 Z", WHITE, stroke=False, alpha=0.85)
    return [circle(0, 0, 28, colour, stroke=dark(colour), sw=5), circle(-9, -9, 7, WHITE, stroke=False, alpha=0.5),
            drop, inst("canting.DrinkRun%d" % (k + 1), "ani")]


def build(lib):
    for k in range(3):
        lib.add("canting.DrinkRun%d" % (k + 1), _running(k),
                "spout %d running: its button lit, a stream of drink into the cup (4 frames)" % (k + 1))
        lib.add("canting.DrinkSwitch%d" % (k + 1), {"content": _switch(k)},
                "the drink machine's switch %d, a round button; `ani` the running look" % (k + 1))
    content = [inst("jinianpin.CoffeeCup", "ct_cup%d" % (i + 4), x=x, y=COUNTER_Y) for i, x in enumerate(COUNTER_CUPS_X)]
    for n, x in reversed(list(enumerate(SPOUT_X))):
        under = inst("jinianpin.CoffeeCup", "ct_cup%d" % (n + 1), x=x)
        under["y"] = REST_Y  # exact: the class's rest point (inst rounds to 0.1)
        content.append(under)
    content += _machine()
    content += [inst("canting.DrinkSwitch%d" % (k + 1), "switcher%d" % (k + 1), x=x, y=SWITCH_Y)
                for k, x in enumerate(SPOUT_X)]
    lib.add("canting.DrinkMachine", {"class": "ui.canting.DrinkMachine", "content": content},
            "the drink machine: spouts at x -80, 6, 96 (cups rest at y -8.75), `switcher1`-`switcher3`, "
            "the counter shelf (cups at y 187, x -167 to 171), `ct_cup1`-`ct_cup8`")
