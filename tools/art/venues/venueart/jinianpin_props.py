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


# --- the checkout ----------------------------------------------------------------------------

PAPER = "#FFFDF6"
TILL = "#6C8EBF"
PRINT_FRAMES = 22


def _receipt(h=92):
    """The receipt, its origin at the middle of its bottom edge."""
    items = [path("M -28 0 L -28 %d L 28 %d L 28 0 L 21 -6 L 14 0 L 7 -6 L 0 0 L -7 -6 L -14 0 L -21 -6 Z" % (-h, -h),
                  PAPER, stroke=GREY, sw=3)]
    for i in range(4):
        y = -h + 16 + i * 13
        if y < -14:
            items.append(line("M -18 %d L %d %d" % (y, 10 - (i % 2) * 12, y), light(INK, 0.45), 3))
    items.append(line("M -18 %d L 18 %d" % (-h + 16 + 4 * 13, -h + 16 + 4 * 13), RED, 3))
    return items


def checkout(lib):
    lib.art("jinianpin.InvoiceArt", _receipt(), "a receipt, its origin at its bottom edge")
    lib.add("jinianpin.Invoice", {"class": "ui.f2.Invoice", "content": [inst("jinianpin.InvoiceArt")]},
            "the receipt the register prints")
    body = [
        rect(-66, -82, 132, 82, TILL, stroke=dark(TILL), sw=5, radius=12),
        # the slot on top that the receipt comes out of
        rect(-40, -90, 80, 12, dark(TILL, 0.8), stroke=dark(TILL, 0.6), sw=3, radius=5),
        # the keys
    ] + [rect(-52 + (i % 4) * 27, -52 + (i // 4) * 18, 20, 12, [WHITE, YELLOW, WHITE, GREEN][i % 4], stroke=dark(TILL), sw=2,
              radius=3) for i in range(8)] + [
        rect(-70, -8, 140, 12, dark(TILL, 0.85), stroke=dark(TILL, 0.6), sw=3, radius=4),
        circle(48, -16, 0.1, TILL, stroke=False),
    ]
    lib.art("jinianpin.TillBody", body, "the cash register's body: keys and the receipt slot on top")
    lib.add("jinianpin.InvoiceView", {"content": [inst("jinianpin.InvoiceArt")]}, "the printed receipt on the register")
    paper_frames = []
    for f in range(2, PRINT_FRAMES):
        h = 8 + (f - 2) * 4.5
        paper_frames.append(keyframe(f, [rect(-26, -84 - h, 52, h, PAPER, stroke=GREY, sw=3)]))
    lib.add("jinianpin.CashMachine", {
        "class": "ui.f2.CashMachine",
        "frames": PRINT_FRAMES,
        "stops": [1],
        "layers": [
            {"name": "paper", "keyframes": [{"frame": 1, "duration": 1}] + paper_frames +
             [keyframe(PRINT_FRAMES, [inst("jinianpin.InvoiceView", "invoiceView", y=-74)])]},
            {"name": "body", "keyframes": [keyframe(1, [inst("jinianpin.TillBody")])]},
            {"name": "display", "keyframes": [
                {"frame": 1, "duration": 1},
                keyframe(2, [inst("CashDisplay", "cashDisplay", x=0, y=-40, scaleX=0.55, scaleY=0.55)]),
            ]},
        ],
    }, "the cash register: 1 idle, 2-21 printing with the amount, 22 the receipt `invoiceView` sticking out")

    towel = [rect(-34, -70, 68, 74, light(TEAL, 0.2), stroke=dark(TEAL), sw=4, radius=8),
             rect(-34, -42, 68, 10, WHITE, stroke=False), rect(-34, -22, 68, 10, WHITE, stroke=False),
             line("M -26 4 L -26 12 M -14 4 L -14 12 M -2 4 L -2 12 M 10 4 L 10 12 M 22 4 L 22 12", dark(TEAL), 3),
             path("M -34 -70 Q 0 -86 34 -70 L 34 -60 Q 0 -74 -34 -60 Z", TEAL, stroke=dark(TEAL), sw=3),
             inst("jinianpin.Grip", "holder", y=-74)]
    lib.add("jinianpin.Grip", {}, "a carried object's grip point")
    lib.add("jinianpin.MaoJin", {"class": "ui.jinianpindian.MaoJin", "content": towel},
            "the towel, striped and fringed; held by `holder` at its fold")
    bag = [path("M -22 -62 Q -22 -92 0 -92 Q 22 -92 22 -62", ORANGE, stroke=False),
           line("M -20 -60 Q -20 -90 0 -90 Q 20 -90 20 -60", dark(ORANGE), 6),
           path(poly([(-40, -64), (40, -64), (46, 0), (-46, 0)]), ORANGE, stroke=dark(ORANGE), sw=5),
           circle(0, -32, 16, WHITE, stroke=dark(ORANGE), sw=3), star(0, -32, 11, RED, stroke=False),
           inst("jinianpin.Grip", "holder", y=-90)]
    lib.add("jinianpin.GouWuDai", {"class": "ui.jinianpindian.GouWuDai", "content": bag},
            "the shopping bag; held by `holder` at its handle")
    pot = [path(poly([(-30, -44), (30, -44), (22, 0), (-22, 0)]), "#D9774B", stroke=dark("#D9774B"), sw=4),
           rect(-34, -52, 68, 12, "#E8895C", stroke=dark("#D9774B"), sw=4, radius=4),
           line("M 0 -52 L 0 -96 M 0 -70 Q -20 -78 -26 -92 M 0 -74 Q 18 -80 24 -94", dark(GREEN), 5),
           path("M 0 -80 Q -18 -92 -8 -100 Q 0 -88 0 -80 Z", GREEN, sw=3),
           path("M 2 -64 Q 22 -70 18 -80 Q 6 -74 2 -64 Z", GREEN, sw=3)]
    for x, y, c in ((0, -106, RED), (-28, -98, PINK), (26, -100, YELLOW)):
        pot += [circle(x + dx, y + dy, 8, c, stroke=dark(c), sw=2) for dx, dy in ((0, -8), (8, 0), (0, 8), (-8, 0))]
        pot.append(circle(x, y, 6, YELLOW if c != YELLOW else ORANGE, stroke=False))
    lib.add("jinianpin.PenZaiHua", {"class": "ui.jinianpindian.PenZaiHua", "content": pot}, "the potted flowers")

    counter = [
        # the counter's top, with the lower desk for the register between -200 and -55
        path(poly([(-400, 8), (-200, 8), (-200, 78), (-55, 78), (-55, 8), (400, 8), (410, 34), (-410, 34)]),
             light(WOOD, 0.35), stroke=dark(WOOD), sw=5),
        rect(-200, 78, 145, 18, light(WOOD, 0.2), stroke=dark(WOOD), sw=4),
        # the front
        rect(-404, 34, 808, 196, "#F7A8C8", stroke=dark("#F7A8C8"), sw=6, radius=10),
        rect(-380, 60, 760, 12, WHITE, stroke=False, radius=6),
    ] + [star(-300 + i * 150, 150, 26, [YELLOW, WHITE, TEAL, YELLOW, WHITE][i], stroke=dark("#F7A8C8"), sw=3)
         for i in range(5)] + [
        inst("jinianpin.MaoJin", "maojin", x=300, y=20),
        inst("jinianpin.CashMachine", "machine", x=-128, y=90),
        inst("jinianpin.GouWuDai", "bag", x=170, y=20),
        inst("jinianpin.PenZaiHua", "hua", x=-320, y=20),
    ]
    lib.add("jinianpin.CashCenter", {"class": "ui.jinianpindian.CashCenter", "content": counter},
            "the checkout counter: top at y 20, the register's lower desk at y 90 (-200 to -55); `maojin`, `machine`, `bag`, `hua`")


# --- the coffee bar ---------------------------------------------------------------------------

def _cake1():
    """A round cream cake with strawberries."""
    return [rect(-38, -44, 76, 44, CREAM, stroke=dark(CREAM, 0.8), sw=4, radius=8),
            rect(-38, -26, 76, 8, PINK, stroke=False),
            path("M -40 -44 Q -30 -56 -20 -44 Q -10 -56 0 -44 Q 10 -56 20 -44 Q 30 -56 40 -44 Z", WHITE,
                 stroke=dark(CREAM, 0.8), sw=3)] + [
        path("M %d -50 Q %d -66 %d -70 Q %d -66 %d -50 Z" % (x - 8, x - 8, x, x + 8, x + 8), RED, stroke=dark(RED), sw=3)
        for x in (-20, 0, 20)] + [line("M %d -70 L %d -75" % (x, x + 3), GREEN, 3) for x in (-20, 0, 20)]


def _cake2():
    """A chocolate cupcake with a pink swirl and a cherry."""
    return [path(poly([(-26, -30), (26, -30), (20, 0), (-20, 0)]), COFFEE, stroke=dark(COFFEE), sw=4),
            line("M -14 -26 L -11 -3 M 0 -26 L 0 -3 M 14 -26 L 11 -3", dark(COFFEE, 0.8), 3),
            path("M -30 -30 Q -34 -48 -16 -50 Q -18 -66 0 -66 Q 18 -66 16 -50 Q 34 -48 30 -30 Z", "#FF8FC6",
                 stroke=dark("#FF8FC6"), sw=4),
            line("M -18 -42 Q 0 -34 18 -42", dark("#FF8FC6"), 3),
            circle(0, -72, 8, RED, stroke=dark(RED), sw=3), line("M 2 -79 Q 6 -88 12 -90", dark(GREEN), 3)]


def _cake3():
    """A wedge of lemon cheesecake with blueberries."""
    return [path(poly([(-40, 0), (40, 0), (40, -36), (-40, -12)]), "#FFE08A", stroke=dark(YELLOW), sw=4),
            path(poly([(-40, 0), (40, 0), (40, -10), (-40, -3)]), "#C8945A", stroke=False),
            path(poly([(-40, -12), (40, -36), (40, -42), (-40, -16)]), YELLOW, stroke=dark(YELLOW), sw=3)] + [
        circle(x, y, 6, "#4A6FE3", stroke=dark("#4A6FE3"), sw=2) for x, y in ((14, -44), (26, -48), (-4, -38))]


def _cake4():
    """A ring doughnut with pink icing and sprinkles."""
    items = [circle(0, -36, 36, "#E9B872", stroke=dark("#E9B872"), sw=4),
             path("M -33 -40 Q -36 -70 0 -72 Q 36 -70 33 -40 Q 30 -22 14 -28 Q 0 -18 -14 -28 Q -30 -22 -33 -40 Z",
                  "#FF7EB6", stroke=dark("#FF7EB6"), sw=3),
             circle(0, -38, 11, CREAM, stroke=dark("#E9B872"), sw=4)]
    for i, (x, y) in enumerate(((-20, -54), (-6, -62), (12, -58), (22, -46), (-24, -40), (18, -36))):
        c = [YELLOW, WHITE, TEAL, BLUE][i % 4]
        items.append(line("M %d %d L %d %d" % (x - 3, y - 2, x + 3, y + 2), c, 4))
    return items


def cakes(lib):
    for i, art in enumerate((_cake1(), _cake2(), _cake3(), _cake4()), 1):
        lib.add("jinianpin.Cake%d" % i, {"class": "ui.bf1.Cake%d" % i, "content": art},
                ["a strawberry cream cake", "a chocolate cupcake", "a cheesecake wedge", "a pink doughnut"][i - 1])


def coffee_bar(lib):
    stream = []
    for k in range(4):
        w = 7 + (k % 2) * 2
        stream.append([rect(-w / 2 + (k % 2), 0, w, 92, COFFEE, stroke=dark(COFFEE), sw=2, radius=w / 2),
                       ellipse(0, 92, 13, 4, COFFEE, stroke=False)] +
                      [circle(((k + i) % 3 - 1) * 3, 14 + i * 22 + k * 5, 2, FOAM, stroke=False) for i in range(3)])
    _clip(lib, "jinianpin.CoffeeStream", stream, "the coffee stream from the spout, 4 frames looping")
    lib.add("jinianpin.Switcher", {"content": [
        circle(0, 0, 19, RED, stroke=dark(RED), sw=4), circle(-5, -5, 6, WHITE, stroke=False, alpha=0.6),
        inst("jinianpin.CoffeeStream", "ani", x=-64, y=-30)]},
        "the coffee machine's switch (a red button) and its stream `ani` under the spout")
    machine = [
        rect(-297, -130, 150, 262, "#4B5563", stroke=INK, sw=6, radius=18),
        rect(-282, -112, 120, 52, "#9CA3AF", stroke=INK, sw=4, radius=10),
        circle(-250, -86, 12, light(COFFEE, 0.4), stroke=INK, sw=3), circle(-214, -86, 12, light(RED, 0.3), stroke=INK, sw=3),
        # the head and the spout over (-213, 120)
        rect(-250, 28, 74, 26, "#9CA3AF", stroke=INK, sw=4, radius=8),
        rect(-224, 52, 22, 24, "#6B7280", stroke=INK, sw=4, radius=4),
        # the drip tray under the cup
        rect(-272, 158, 118, 14, "#6B7280", stroke=INK, sw=4, radius=5),
        line("M -262 165 L -164 165", "#9CA3AF", 2),
        # a coffee cup sign
        path("M -264 -30 L -236 -30 L -240 0 L -260 0 Z", WHITE, stroke=INK, sw=3),
    ]
    stand = []
    for x in (134, 266):
        stand += [rect(x - 6, 36, 12, 108, "#D1D5DB", stroke=GREY, sw=3), ellipse(x, 144, 30, 7, "#D1D5DB", stroke=GREY, sw=3),
                  ellipse(x, 30, 60, 12, WHITE, stroke=GREY, sw=4), ellipse(x, 28, 44, 6, light(GREY, 0.8), stroke=False)]
    colours = [RED, YELLOW, TEAL, ORANGE, PURPLE, GREEN, PINK, BLUE]
    back = [rect(-120, -150, 480, 22, WOOD, stroke=dark(WOOD), sw=5, radius=8)] + [
        rect(-100 + i * 56, -190 + (i % 2) * 8, 38, 40 - (i % 2) * 8, colours[i], stroke=dark(colours[i]), sw=3, radius=6)
        for i in range(8)]
    lib.art("jinianpin.BarBack", back, "the shelf behind the coffee bar")
    top = [path(poly([(-330, 140), (360, 140), (372, 217), (-342, 217)]), light(WOOD, 0.45), stroke=dark(WOOD), sw=5),
           rect(-346, 217, 722, 200, "#8FD3C1", stroke=dark("#8FD3C1"), sw=6, radius=10),
           rect(-330, 240, 690, 14, WHITE, stroke=False, radius=7)] + [
        circle(-270 + i * 90, 330, 20, [WHITE, YELLOW, PINK][i % 3], stroke=dark("#8FD3C1"), sw=3) for i in range(8)]
    bar = [inst("jinianpin.BarBack")] + top + machine + stand + [
        inst("jinianpin.Switcher", "switcher", x=-150, y=-20),
        inst("jinianpin.Cake1", "cake1", x=134, y=24), inst("jinianpin.Cake1", "cake2", x=266, y=24),
        inst("jinianpin.Cake2", "cake3", x=-100, y=200), inst("jinianpin.Cake3", "cake4", x=84, y=156),
        inst("jinianpin.Cake4", "cake5", x=200, y=160), inst("jinianpin.Cake4", "cake6", x=316, y=160),
        inst("jinianpin.CoffeeCup", "cup1", x=30, y=170), inst("jinianpin.CoffeeCup", "cup2", x=30, y=170),
        inst("jinianpin.CoffeeCup", "cup3", x=30, y=170),
    ]
    lib.add("jinianpin.CoffeeShop", {"class": "ui.jinianpindian.CoffeeShop", "content": bar},
            "the coffee bar: counter top y 140-217, machine with `switcher`, the spout over (-213, 120), "
            "plates at x 134 and 266, `cake1`-`cake6`, `cup1`-`cup3`")


# --- furniture -------------------------------------------------------------------------------

def _gift_box(fill, ribbon, dots=None):
    items = [rect(-36, -18, 72, 52, fill, stroke=dark(fill), sw=4, radius=6)]
    for x, y in (dots or []):
        items.append(circle(x, y, 5, WHITE, stroke=False, alpha=0.8))
    items += [rect(-7, -18, 14, 52, ribbon, stroke=dark(ribbon), sw=3),
              rect(-40, -30, 80, 16, fill, stroke=dark(fill), sw=4, radius=5),
              rect(-7, -30, 14, 16, ribbon, stroke=dark(ribbon), sw=3),
              path("M -2 -30 C -14 -54 -38 -50 -30 -36 C -24 -28 -12 -28 -2 -30 Z", ribbon, stroke=dark(ribbon), sw=3),
              path("M 2 -30 C 14 -54 38 -50 30 -36 C 24 -28 12 -28 2 -30 Z", ribbon, stroke=dark(ribbon), sw=3),
              circle(0, -31, 6, ribbon, stroke=dark(ribbon), sw=3)]
    return items


def furniture(lib):
    boxes = [("jinianpin.GiftBox1", RED, YELLOW, None, "ui.jinianpindian.GiftBox1"),
             ("jinianpin.GiftBox2", BLUE, PINK, [(-22, -2), (22, -2), (-22, 22), (22, 22)], "ui.jinianpindian.GiftBox2"),
             ("jinianpin.GiftBox3", GREEN, WHITE, None, "ui.jinianpindian.GiftBox3"),
             ("jinianpin.GiftBox4", PURPLE, YELLOW, [(-22, 0), (22, 0), (-22, 22), (22, 22), (-14, 11), (14, 11)],
              "ui.jinianpindian.GiftBox4"),
             ("jinianpin.GiftBox5", ORANGE, TEAL, None, "ui.jinianpindian.GiftBox5")]
    for name, fill, ribbon, dots, cls in boxes:
        lib.add(name, {"class": cls, "content": _gift_box(fill, ribbon, dots)}, "a wrapped gift box")
    desk = [path(poly([(-300, -34), (320, -34), (336, 44), (-316, 44)]), light(WOOD, 0.3), stroke=dark(WOOD), sw=5),
            rect(-316, 44, 652, 200, "#C7A6F0", stroke=dark("#C7A6F0"), sw=6, radius=10),
            rect(-296, 64, 612, 10, WHITE, stroke=False, radius=5)] + [
        path("M %d 120 l 20 34 l -20 34 l -20 -34 Z" % (-240 + i * 120), [YELLOW, WHITE, PINK, TEAL, YELLOW][i],
             stroke=dark("#C7A6F0"), sw=3) for i in range(5)] + [
        inst("jinianpin.GiftBox1", "gb1", x=-236, y=-4), inst("jinianpin.GiftBox2", "gb2", x=-118, y=6),
        inst("jinianpin.GiftBox5", "gb3", x=0, y=-4), inst("jinianpin.GiftBox3", "gb4", x=118, y=6),
        inst("jinianpin.GiftBox4", "gb5", x=236, y=-4)]
    lib.add("jinianpin.GiftDesk", {"class": "ui.jinianpindian.GiftDesk", "content": desk},
            "the gift desk, its top between y -31 and 40; gift boxes `gb1`-`gb5`")

    lib.add("jinianpin.Layer", {}, "an empty layer")
    table = [rect(-8, 100, 30, 130, "#E5E7EB", stroke=GREY, sw=4), ellipse(7, 232, 80, 14, "#E5E7EB", stroke=GREY, sw=4),
             ellipse(7.8, 100, 180, 58, "#FF9FC8", stroke=dark("#FF9FC8"), sw=5),
             ellipse(7.8, 91.55, 176, 55.5, WHITE, stroke=dark("#FF9FC8"), sw=4)] + [
        circle(7.8 + 150 * __import__("math").cos(a / 8.0 * 6.283), 100 + 50 * __import__("math").sin(a / 8.0 * 6.283), 6,
               [RED, YELLOW, TEAL][a % 3], stroke=False) for a in range(1, 8) if __import__("math").sin(a / 8.0 * 6.283) > 0] + [
        inst("jinianpin.Layer", "container")]
    lib.add("jinianpin.IceCreamTable", {"class": "ui.jinianpindian.IceCreamTable", "content": table},
            "the ice-cream table: its round top the ellipse at (7.8, 91.55), 176 by 55.5; `container`")

    def shelf_board(e, fill):
        cx, cy, a, b = e
        return [ellipse(cx, cy + 10, a + 4, b * 0.35 + 10, dark(fill, 0.85), stroke=dark(fill, 0.7), sw=4),
                ellipse(cx, cy, a, b * 0.35 + 6, fill, stroke=dark(fill, 0.7), sw=4)]
    shelf = [rect(-352, -180, 22, 480, dark(WOOD), stroke=dark(WOOD, 0.6), sw=4, radius=6),
             rect(330, -180, 22, 480, dark(WOOD), stroke=dark(WOOD, 0.6), sw=4, radius=6),
             rect(-340, -180, 680, 30, light(PINK, 0.3), stroke=dark(PINK), sw=4, radius=8),
             star(0, -165, 12, YELLOW, sw=3)]
    shelf += shelf_board((5, -76, 350, 53.5), light(WOOD, 0.3)) + shelf_board((9, 250, 340, 55.5), light(WOOD, 0.3))
    lib.add("jinianpin.ShelfGoods", {"content": [
        inst("jinianpin.JiNianPin1", x=-230, y=-70), inst("jinianpin.JiNianPin2", x=-70, y=-70),
        inst("jinianpin.JiNianPin3", x=90, y=-70), inst("jinianpin.JiNianPin1", x=240, y=-70),
        inst("jinianpin.JiNianPin3", x=-160, y=255), inst("jinianpin.JiNianPin2", x=150, y=255)]},
        "the goods on the shelf: snow globes, windmills and teddies")
    shelf.append(inst("jinianpin.ShelfGoods", "container"))
    lib.add("jinianpin.WuPinJia", {"class": "ui.jinianpindian.WuPinJia", "content": shelf},
            "the goods shelf: the upper board between y -103 and -49, the lower between 221 and 277; `container`")

    cloth_box = [rect(-40, -36, 80, 36, "#6FA8FF", stroke=dark("#6FA8FF"), sw=4, radius=6),
                 rect(-40, -50, 80, 16, "#FF8A8A", stroke=dark("#FF8A8A"), sw=4, radius=6),
                 path("M -14 -50 L 0 -40 L 14 -50", WHITE, stroke=dark("#FF8A8A"), sw=3),
                 rect(-40, -64, 80, 16, "#FFE066", stroke=dark("#FFE066"), sw=4, radius=6)]
    lib.add("jinianpin.ClothBox", {"class": "ui.jinianpindian.ClothBox", "content": cloth_box},
            "a pile of folded T-shirts")
    hanging = []
    for i, c in enumerate((RED, TEAL, YELLOW, PURPLE)):
        x = -120 + i * 80
        hanging += [line("M %d -420 L %d -404" % (x, x), GREY, 3),
                    path("M %d -404 L %d -396 L %d -330 L %d -330 L %d -396 Z" % (x, x - 34, x - 26, x + 26, x + 34), c,
                         stroke=dark(c), sw=4)]
    cab1 = [rect(-180, -440, 360, 360, light(TEAL, 0.6), stroke=dark(TEAL), sw=5, radius=10),
            rect(-170, -424, 340, 6, GREY, stroke=False)] + hanging + [
        path(poly([(-178, -90), (178, -90), (186, -70), (-186, -70)]), light(WOOD, 0.3), stroke=dark(WOOD), sw=4),
        rect(-186, -70, 372, 330, light(TEAL, 0.2), stroke=dark(TEAL), sw=6, radius=10),
        rect(-166, -50, 160, 290, light(TEAL, 0.4), stroke=dark(TEAL), sw=4, radius=8),
        rect(6, -50, 160, 290, light(TEAL, 0.4), stroke=dark(TEAL), sw=4, radius=8),
        circle(-20, 100, 8, YELLOW, stroke=dark(YELLOW), sw=3), circle(20, 100, 8, YELLOW, stroke=dark(YELLOW), sw=3),
        inst("jinianpin.ClothBox", "cloth1", x=-80, y=-80), inst("jinianpin.ClothBox", "cloth2", x=80, y=-80)]
    lib.add("jinianpin.YiFuGui1", {"class": "ui.jinianpindian.YiFuGui1", "content": cab1},
            "the clothes cabinet: shirts hanging behind, the top at y -80 with `cloth1`, `cloth2`")
    pegs = []
    for i, c in enumerate((ORANGE, PINK, BLUE)):
        x = -120 + i * 120
        pegs += [circle(x, -240, 7, dark(WOOD), stroke=False),
                 path("M %d -182 Q %d -238 %d -182 Z" % (x - 44, x, x + 44), c, stroke=dark(c), sw=4),
                 rect(x - 50, -186, 100, 10, c, stroke=dark(c), sw=3, radius=5)]
    cab2 = [rect(-190, -280, 380, 200, light(PURPLE, 0.65), stroke=dark(PURPLE), sw=5, radius=10)] + pegs + [
        path(poly([(-190, -74), (190, -74), (198, -50), (-198, -50)]), light(WOOD, 0.3), stroke=dark(WOOD), sw=4),
        rect(-198, -50, 396, 310, light(PURPLE, 0.3), stroke=dark(PURPLE), sw=6, radius=10),
        rect(-176, -28, 352, 120, light(PURPLE, 0.5), stroke=dark(PURPLE), sw=4, radius=8),
        rect(-176, 110, 352, 120, light(PURPLE, 0.5), stroke=dark(PURPLE), sw=4, radius=8),
        circle(0, 32, 8, YELLOW, stroke=dark(YELLOW), sw=3), circle(0, 170, 8, YELLOW, stroke=dark(YELLOW), sw=3),
        inst("JiNianPinHat", "hat1", x=-90, y=-60), inst("JiNianPinHat", "hat2", x=90, y=-60)]
    lib.add("jinianpin.YiFuGui2", {"class": "ui.jinianpindian.YiFuGui2", "content": cab2},
            "the hat cabinet: hats on pegs behind, the top at y -60 with `hat1`, `hat2`")

    hanger = [line("M -40 -150 L 0 -170 L 40 -150 Z", GREY, 5), circle(0, -178, 8, GREY, stroke=False)]
    lib.art("jinianpin.HangerHook", hanger, "a coat hanger")
    lib.add("jinianpin.CartoonCloth", {"class": "ui.jinianpindian.CartoonCloth", "content": [
        inst("jinianpin.HangerHook"), inst("Outfit1.Expanded", "view", y=-30)]},
        "a costume hanger; `view` the hero costume 1 hanging on it")
    clown = [rect(-10, -470, 20, 470, GREY, stroke=dark(GREY), sw=3), ellipse(0, 0, 90, 16, GREY, stroke=dark(GREY), sw=4),
             rect(-190, -470, 380, 14, dark(GREY), stroke=False, radius=7),
             circle(0, -530, 60, WHITE, stroke=GREY, sw=5),
             circle(-58, -540, 22, ORANGE, stroke=dark(ORANGE), sw=3), circle(58, -540, 22, ORANGE, stroke=dark(ORANGE), sw=3),
             path("M -44 -580 L 0 -660 L 44 -580 Z", YELLOW, stroke=dark(YELLOW), sw=4), circle(0, -664, 10, RED, stroke=False),
             circle(-22, -544, 7, INK, stroke=False), circle(22, -544, 7, INK, stroke=False),
             circle(0, -526, 14, RED, stroke=dark(RED), sw=3),
             path("M -28 -504 Q 0 -484 28 -504", RED, stroke=dark(RED), sw=4),
             inst("jinianpin.CartoonCloth", "c1", x=-110, y=-290), inst("jinianpin.CartoonCloth", "c2", x=110, y=-290)]
    lib.add("jinianpin.XiaoChou", {"class": "ui.jinianpindian.XiaoChou", "content": clown},
            "the clown stand: a rack with a clown's head, hangers `c1`, `c2`")


# --- stools, the drink, balloons, souvenirs ----------------------------------------------------

def stools_and_drink(lib):
    stool = [rect(-8, 6, 16, 96, GREY, stroke=dark(GREY), sw=3), ellipse(0, 104, 44, 10, GREY, stroke=dark(GREY), sw=3),
             ellipse(0, 8, 52, 14, dark(RED), stroke=dark(RED, 0.6), sw=4), ellipse(0, 2, 50, 12, RED, stroke=dark(RED), sw=4),
             ellipse(-14, 0, 14, 3, WHITE, stroke=False, alpha=0.5)]
    lib.add("jinianpin.YuanDeng", {"class": "ui.jinianpindian.YuanDeng", "content": stool},
            "a round stool; the seat at its origin")
    glass_in = poly([(-24, -120), (24, -120), (18, -6), (-18, -6)])
    full = [path(glass_in, "#FF9FC8", stroke=False), path(poly([(-22, -100), (22, -100), (21, -80), (-21, -80)]), WHITE,
                                                          stroke=False, alpha=0.5)]
    levels = [full,
              [path(poly([(-21, -76), (21, -76), (18, -6), (-18, -6)]), "#FF9FC8", stroke=False)],
              [path(poly([(-19, -30), (19, -30), (18, -6), (-18, -6)]), "#FF9FC8", stroke=False)]]
    _clip(lib, "jinianpin.SundaeDrink", levels, "the drink in the tall glass: full, two-thirds, a little left", stops=[1, 2, 3])
    scoops = [circle(-12, -140, 22, "#FFD1E6", stroke=dark("#FFD1E6"), sw=4),
              circle(14, -150, 22, "#FFF3C4", stroke=dark("#FFF3C4"), sw=4),
              circle(6, -176, 8, RED, stroke=dark(RED), sw=3), line("M 8 -183 Q 12 -192 18 -194", dark(GREEN), 3)]
    lib.art("jinianpin.TwoScoops", scoops, "two scoops of ice cream with a cherry")
    drink = [line("M 10 -100 L 30 -200", "#5DADE2", 7), inst("jinianpin.SundaeDrink", "drink"),
             path(poly([(-28, -124), (28, -124), (20, 0), (-20, 0)]), WHITE, stroke=CUP_LINE, sw=4, alpha=0.2),
             rect(-16, 0, 32, 6, CUP_LINE, stroke=False, radius=3),
             inst("jinianpin.TwoScoops", "icecream")]
    lib.add("jinianpin.ShuangGuanBingJiLin", {"class": "ui.jinianpindian.ShuangGuanBingJiLin", "content": drink},
            "the tall glass with its drink `drink` (3 frames) under two scoops of ice cream `icecream`")

    for i, (cls, colour) in enumerate((("Balloon", 1), ("Balloon2", 5), ("Balloon3", 4), ("Balloon4", 2)), 1):
        lib.add("jinianpin.%s" % cls, {"class": "ui.jinianpindian.%s" % cls, "content": [
            line("M 0 48 Q 14 110 -4 170", GREY, 3), inst("BalloonColour", "colour"),
            ellipse(-32, -78, 14, 24, WHITE, stroke=False, alpha=0.6),
            path("M -8 48 L 8 48 L 0 58 Z", GREY, stroke=False)]},
            "a balloon on its string, colour %d" % colour)

    globe = [rect(-34, -20, 68, 22, WOOD, stroke=dark(WOOD), sw=4, radius=6),
             circle(0, -56, 40, "#D6F1FF", stroke=dark("#8FD8F8"), sw=4),
             path("M -14 -36 L -14 -54 L 0 -66 L 14 -54 L 14 -36 Z", RED, stroke=dark(RED), sw=3),
             rect(-4, -48, 8, 12, YELLOW, stroke=False),
             path("M 20 -36 L 28 -36 L 24 -60 Z", GREEN, stroke=dark(GREEN), sw=2)] + [
        circle(x, y, 3, WHITE, stroke=False) for x, y in ((-22, -72), (-6, -84), (14, -78), (26, -64), (-26, -52))]
    lib.add("jinianpin.JiNianPin1", {"class": "ui.jinianpindian.JiNianPin1", "content": globe}, "a snow globe with a little house")
    mill = [line("M 0 0 L 0 -70", dark(WOOD), 6)]
    for k, c in enumerate((RED, YELLOW, TEAL, PURPLE)):
        import math
        a = k * math.pi / 2
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        p0 = (0, -80)
        p1 = (p0[0] + ux * 40, p0[1] + uy * 40)
        p2 = (p0[0] + ux * 40 + px * 26, p0[1] + uy * 40 + py * 26)
        mill.append(path(poly([p0, p1, p2]), c, stroke=dark(c), sw=3))
    mill.append(circle(0, -80, 6, WHITE, stroke=GREY, sw=3))
    lib.add("jinianpin.JiNianPin2", {"class": "ui.jinianpindian.JiNianPin2", "content": mill}, "a paper windmill on a stick")
    bear_c = "#C68B59"
    bear = [circle(-22, -76, 11, bear_c, stroke=dark(bear_c), sw=3), circle(22, -76, 11, bear_c, stroke=dark(bear_c), sw=3),
            ellipse(0, -26, 26, 26, bear_c, stroke=dark(bear_c), sw=4), circle(0, -60, 24, bear_c, stroke=dark(bear_c), sw=4),
            ellipse(0, -52, 10, 7, light(bear_c, 0.5), stroke=False), circle(0, -55, 3, INK, stroke=False),
            circle(-9, -64, 3, INK, stroke=False), circle(9, -64, 3, INK, stroke=False),
            ellipse(-20, -4, 10, 8, light(bear_c, 0.3), stroke=dark(bear_c), sw=3),
            ellipse(20, -4, 10, 8, light(bear_c, 0.3), stroke=dark(bear_c), sw=3),
            path("M -10 -38 L 0 -32 L 10 -38 L 10 -30 L 0 -34 L -10 -30 Z", RED, stroke=dark(RED), sw=2)]
    lib.add("jinianpin.JiNianPin3", {"class": "ui.jinianpindian.JiNianPin3", "content": bear}, "a teddy bear with a bow")


def build(lib):
    coffee_cup(lib)
    checkout(lib)
    cakes(lib)
    coffee_bar(lib)
    furniture(lib)
    stools_and_drink(lib)
