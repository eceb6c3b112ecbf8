"""The three stalls and what they hand out: the balloon clown and its six balloons, the
ice-cream truck and its cones, the cotton-candy stall and its sticks (and the special candy
of the easter egg). Each stall's origin is at the middle of its base."""
from .common import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD,
                     YELLOW, circle, dark, ellipse, inst, keyframe, light, line, path, poly,
                     rect, star)

BALLOON_COLOURS = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
# Balloon slots b1-b6 in the clown's space, inside the give-back area (-204, -380, 172, 152).
BALLOON_SLOTS = [(-176, -346), (-118, -352), (-60, -344), (-150, -284), (-92, -290), (-40, -274)]
CLOWN_HAND = (-96, -150)


def balloon_shape(c, r=36):
    return [ellipse(0, 0, r, r * 1.18, c, sw=5),
            path("M -6 %d L 6 %d L 0 %d Z" % (r * 1.18 - 2, r * 1.18 - 2, r * 1.18 + 10), c, stroke=dark(c), sw=3),
            ellipse(-r * 0.38, -r * 0.5, r * 0.2, r * 0.34, light(c, 0.55), stroke=False)]


def balloons(lib):
    lib.art("park.BalloonGrip", [circle(0, 0, 7, WHITE, stroke=INK, sw=3)], "the grip at a balloon string's end")
    for i, c in enumerate(BALLOON_COLOURS):
        n = i + 1
        sx, sy = BALLOON_SLOTS[i]
        hx, hy = CLOWN_HAND[0] - sx, CLOWN_HAND[1] - sy
        lib.art("park.BalloonPic%d" % n,
                [line("M 0 52 Q %d %d %d %d" % (hx * 0.3 + 12, hy * 0.5, hx, hy), INK, 3)] + balloon_shape(c),
                "balloon %d at home in the clown's bunch" % n)
        lib.add("park.BalloonSlot%d" % n, {"content": [inst("park.BalloonPic%d" % n)]},
                "balloon slot b%d: its first child is the balloon's picture" % n)
        lib.add("shiwai.Bubble%d" % n, {"class": "ui.shiwai.Bubble%d" % n, "content":
            [line("M 0 52 Q 14 100 0 150", INK, 3)] + balloon_shape(c) + [
                inst("park.BalloonGrip", "holder", y=150)]},
            "balloon %d, taken from the clown; a hand holds it by `holder`" % n)
    lib.add("park.BalloonBunch", {"content": [
        inst("park.BalloonSlot%d" % (i + 1), "b%d" % (i + 1), x=x, y=y) for i, (x, y) in enumerate(BALLOON_SLOTS)]},
        "the clown's bunch of balloon slots b1-b6")


def clown(lib):
    hx, hy = CLOWN_HAND
    body = [
        ellipse(-40, -8, 48, 18, RED, sw=4), ellipse(40, -8, 48, 18, RED, sw=4),           # shoes
        rect(-40, -110, 30, 100, BLUE, sw=4, radius=10), rect(10, -110, 30, 100, BLUE, sw=4, radius=10),
        path("M -70 -110 Q -80 -200 -50 -220 L 50 -220 Q 80 -200 70 -110 Z", YELLOW, sw=5),
        circle(-30, -180, 10, RED, stroke=False), circle(24, -150, 10, BLUE, stroke=False),
        circle(10, -200, 8, GREEN, stroke=False), circle(-40, -130, 8, PURPLE, stroke=False),
        path("M 60 -200 Q 110 -160 100 -110", None, stroke=YELLOW, sw=22),                  # right arm
        circle(100, -108, 16, WHITE, stroke=GREY, sw=4),
        path("M -60 -205 Q -80 -170 %d %d" % (hx, hy), None, stroke=YELLOW, sw=22),        # left arm up
        path(poly([(-60, -222), (0, -200), (60, -222), (0, -240)]), WHITE, stroke=GREY, sw=4),  # collar
        circle(0, -280, 56, CREAM, stroke=dark(CREAM, 0.8), sw=5),
        circle(-58, -292, 24, ORANGE, sw=4), circle(58, -292, 24, ORANGE, sw=4),           # hair
        path(poly([(-40, -322), (0, -420), (40, -322)]), PURPLE, sw=5),                    # hat
        circle(0, -424, 14, YELLOW, sw=3),
        circle(-20, -290, 7, INK, stroke=False), circle(20, -290, 7, INK, stroke=False),
        circle(0, -270, 15, RED, sw=3),
        path("M -26 -252 Q 0 -230 26 -252", None, stroke=RED, sw=6),
    ]
    hand = [circle(hx, hy, 16, WHITE, stroke=GREY, sw=4)]
    lib.add("park.ClownView", {"content": body + [inst("park.BalloonBunch", "bubbles")] + hand},
            "the balloon clown holding its bunch `bubbles`")
    lib.add("shiwai.ClawnBubbles", {"class": "ui.shiwai.ClawnBubbles", "content": [inst("park.ClownView", "view")]},
            "balloon clown: `view` holds `bubbles`, which holds the slots b1-b6; balloons given back "
            "land in (-204, -380, 172, 152)")


# --- ice cream ------------------------------------------------------------------------------

FLAVOURS = [PINK, "#A0522D"]
CONE = "#E8B05C"
HOLDER_Y = -486
HOLDER_X = (-191, -70)


def cone_shape():
    return [path("M -30 -10 L 30 -10 L 0 66 Z", CONE, stroke=dark(CONE), sw=4),
            line("M -18 4 L 8 40 M 0 -8 L 18 22 M -22 -6 L 18 -6", dark(CONE, 0.85), 3)]


def ice_cream(lib):
    scoops = []
    for c in FLAVOURS:
        scoops.append([circle(0, 0, 36, c, sw=5),
                       path("M -36 8 Q -24 22 -12 10 Q 0 24 12 10 Q 24 22 36 8", None, stroke=dark(c), sw=4),
                       circle(-12, -14, 8, light(c, 0.5), stroke=False),
                       circle(6, -38, 8, RED, sw=3)])
    empty = [ellipse(0, 23, 30, 8, dark(CONE, 0.8), stroke=dark(CONE, 0.6), sw=3)]
    lib.add("park.Scoop", {"stops": [1, 2, 3], "layers": [{"name": "scoop", "keyframes": [
        keyframe(1, scoops[0]), keyframe(2, scoops[1]), keyframe(3, empty)]}]},
        "an ice-cream scoop: frame 1 flavour 1, frame 2 flavour 2, frame 3 no scoop")
    lib.add("shiwai.IceCream", {"class": "ui.shiwai.IceCream", "content": cone_shape() + [
        inst("park.Scoop", "view", y=-33)]}, "an ice-cream cone; `view` is its scoop")
    stack = []
    for i in range(4):
        stack += [path("M %d %d L %d %d L %d %d Z" % (-30, -10 - i * 18, 30, -10 - i * 18, 0, 66 - i * 18),
                       CONE, stroke=dark(CONE), sw=4)]
    lib.art("park.ConeStack", stack, "the truck's stack of empty cones")


def ice_cream_truck(lib):
    for n, c in enumerate(FLAVOURS):
        lib.art("park.Tap%d" % (n + 1), [
            rect(-22, -60, 44, 46, GREY, sw=4, radius=8),
            path("M -14 -14 L 14 -14 L 8 24 L -8 24 Z", light(GREY, 0.4), stroke=dark(GREY), sw=4),
            circle(0, -78, 24, c, sw=4),
            circle(-8, -86, 7, light(c, 0.5), stroke=False),
        ], "ice-cream tap %d" % (n + 1))
    body = [
        # the big cone on the roof
        path("M -170 -800 L -90 -800 L -130 -700 Z", CONE, stroke=dark(CONE), sw=5),
        circle(-150, -820, 34, PINK, sw=5), circle(-110, -826, 34, FLAVOURS[1], sw=5),
        circle(-130, -860, 30, WHITE, stroke=GREY, sw=5), circle(-126, -896, 10, RED, sw=3),
        # body and cab
        rect(-440, -720, 520, 660, light(TEAL, 0.45), stroke=dark(TEAL), sw=6, radius=30),
        path("M 80 -520 L 260 -520 Q 350 -520 360 -400 L 360 -60 L 80 -60 Z", light(TEAL, 0.45),
             stroke=dark(TEAL), sw=6),
        path("M 110 -490 L 250 -490 Q 320 -490 330 -400 L 110 -400 Z", light(BLUE, 0.6), stroke=dark(BLUE), sw=5),
        rect(-440, -160, 800, 40, PINK, stroke=dark(PINK), sw=5),
        # the serving window, where the taps hang above the cone holders
        rect(-300, -690, 340, 210, CREAM, stroke=dark(TEAL), sw=6, radius=16),
        rect(-310, HOLDER_Y, 360, 30, WOOD, sw=5, radius=8),
        rect(-290, HOLDER_Y + 4, 90, 14, dark(WOOD), stroke=False, radius=6),
        rect(-170, HOLDER_Y + 4, 90, 14, dark(WOOD), stroke=False, radius=6),
    ]
    awning = []
    for i in range(6):
        x = -320 + i * 63.3
        awning.append(path("M %.1f -720 L %.1f -720 L %.1f -680 Q %.1f -660 %.1f -680 Z" % (
            x, x + 63.3, x + 63.3, x + 31.6, x), PINK if i % 2 == 0 else WHITE, stroke=dark(PINK), sw=4))
    wheels = [circle(-270, -60, 56, INK, stroke="#111111", sw=4), circle(-270, -60, 22, GREY, stroke=False),
              circle(220, -60, 56, INK, stroke="#111111", sw=4), circle(220, -60, 22, GREY, stroke=False),
              star(-370, -330, 40, YELLOW, sw=4), circle(310, -250, 16, YELLOW, sw=4)]
    lib.add("shiwai.IceCreamTruck", {"class": "ui.shiwai.IceCreamTruck", "content": body + awning + wheels + [
        inst("park.ConeStack", "icecreams", x=-380, y=-560),
        inst("park.Tap1", "switcher1", x=HOLDER_X[0], y=-580),
        inst("park.Tap2", "switcher2", x=HOLDER_X[1], y=-580),
        inst("shiwai.IceCream", "icream1", x=HOLDER_X[0], y=HOLDER_Y),
        inst("shiwai.IceCream", "icream2", x=HOLDER_X[1], y=HOLDER_Y),
    ]}, "ice-cream truck: the cone stack `icecreams`, taps `switcher1` and `switcher2`, and the "
        "cones `icream1` and `icream2` in their holders (y -486)")


# --- cotton candy ---------------------------------------------------------------------------

CANDY_COLOURS = [PINK, light(BLUE, 0.45), YELLOW]
VENDOR = (-41, -337)
COUNTER_UPPER = [(-443, -398), (-352, -446), (-226, -414), (-210, -380), (-54, -350), (66, -357), (238, -277)]
COUNTER_LOWER = [(-443, -398), (-371, -317), (-54, -242), (212, -270), (238, -277)]
SHELF_UPPER = [(-360, -584), (-278, -610), (-191, -596)]
SHELF_LOWER = [(-360, -584), (-278, -568), (-191, -596)]
MACHINE = (94, 333, -453, -300)


def candy_stick(lib):
    candy = []
    for c in CANDY_COLOURS:
        candy.append([circle(-26, 6, 34, c, stroke=dark(c, 0.85), sw=4), circle(26, 4, 34, c, stroke=dark(c, 0.85), sw=4),
                      circle(0, -20, 40, c, stroke=dark(c, 0.85), sw=4), circle(0, 14, 30, c, stroke=False),
                      circle(-12, -30, 10, light(c, 0.6), stroke=False)])
    none = [path("M -6 30 Q 0 20 6 30", None, stroke=WHITE, sw=4)]
    lib.add("park.Candy", {"stops": [1, 2, 3, 4], "layers": [{"name": "candy", "keyframes": [
        keyframe(1, candy[0]), keyframe(2, candy[1]), keyframe(3, candy[2]), keyframe(4, none)]}]},
        "cotton candy: frames 1-3 its three colours, frame 4 none")
    lib.art("park.StickGrip", [circle(0, 0, 7, WHITE, stroke=INK, sw=3)], "where a hand holds a stick")
    stick = [rect(-6, -60, 12, 150, CREAM, stroke=dark(WOOD), sw=3, radius=6)]
    lib.add("shiwai.MHT", {"class": "ui.shiwai.MHT", "content": stick + [
        inst("park.Candy", "sugar", y=-74), inst("park.StickGrip", "holder", y=70)]},
        "a cotton-candy stick: `sugar` is its candy (at y -74 when full), `holder` its grip")
    rainbow = []
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)):
        rainbow.append(circle(-60 + i * 24, -100 - (i % 2) * 26, 40, c, stroke=dark(c, 0.85), sw=4))
    rainbow.append(star(0, -110, 30, WHITE, sw=3))
    lib.add("shiwai.SpecialMHT", {"class": "ui.shiwai.SpecialMHT", "content": [
        rect(-7, -60, 14, 160, CREAM, stroke=dark(WOOD), sw=3, radius=7)] + rainbow + [
        inst("park.StickGrip", "holder", y=80)]}, "the special rainbow cotton candy of the easter egg")


def cotton_candy_stall(lib):
    back = [
        rect(-470, -760, 40, 660, TEAL, sw=5, radius=10),
        rect(340, -760, 40, 660, TEAL, sw=5, radius=10),
        rect(-440, -740, 800, 360, CREAM, stroke=dark(PINK), sw=6, radius=20),
    ] + [rect(-440 + i * 100, -740, 50, 360, light(PINK, 0.6), stroke=False) for i in range(8)] + [
        rect(-440, -740, 800, 360, None, stroke=dark(PINK), sw=6, radius=20),
        path(poly(SHELF_UPPER + list(reversed(SHELF_LOWER))[1:-1]), WOOD, sw=4),
        rect(-368, -586, 186, 14, WOOD, sw=4, radius=6),
    ]
    counter_top = path(poly(COUNTER_UPPER + list(reversed(COUNTER_LOWER))[1:-1]), light(WOOD, 0.3),
                       stroke=dark(WOOD), sw=5)
    front = [
        path(poly(COUNTER_LOWER + [(238, -120), (-443, -120)]), light(TEAL, 0.3), stroke=dark(TEAL), sw=6),
        counter_top,
    ]
    for x, c in ((-330, PINK), (-150, YELLOW), (30, PINK), (190, YELLOW)):
        front.append(circle(x, -180, 30, c, sw=4))
    front += [
        circle(-300, -70, 44, INK, stroke="#111111", sw=4), circle(-300, -70, 16, GREY, stroke=False),
        circle(140, -70, 44, INK, stroke="#111111", sw=4), circle(140, -70, 16, GREY, stroke=False),
        # the candy machine: a bowl on the counter's right end, its spinner in the middle
        rect(184, -330, 60, 70, GREY, sw=4, radius=8),
        path("M 104 -350 Q 214 -250 324 -350 Z", light(GREY, 0.5), stroke=dark(GREY), sw=5),
        ellipse(214, -350, 112, 30, WHITE, stroke=dark(GREY), sw=5),
        ellipse(214, -352, 96, 20, light(PINK, 0.6), stroke=False),
        rect(200, -372, 28, 24, GREY, sw=3, radius=6),
    ]
    roof = []
    for i in range(9):
        x = -490 + i * 100
        roof.append(path("M %d -800 L %d -800 L %d -740 Q %d -710 %d -740 Z" % (x, x + 100, x + 100, x + 50, x),
                         PINK if i % 2 == 0 else WHITE, stroke=dark(PINK), sw=4))
    roof += [rect(-500, -830, 900, 40, TEAL, sw=5, radius=10),
             rect(-8, -960, 16, 130, CREAM, stroke=dark(WOOD), sw=3),
             circle(-40, -930, 56, PINK, sw=5), circle(40, -930, 56, PINK, sw=5), circle(0, -975, 56, PINK, sw=5),
             circle(-20, -985, 15, light(PINK, 0.6), stroke=False)]
    lib.art("park.CandyStallBack", back + roof, "the cotton-candy stall's back wall and roof")
    lib.art("park.CandyStallFront", front, "the cotton-candy stall's counter, front and machine")
    sticks = []
    for i in range(6):
        sticks.append(inst("shiwai.MHT", "mht%d" % (i + 1), x=-400 + i * 56, y=-470 + (i % 2) * 14))
    lib.add("shiwai.MianHuaTang", {"class": "ui.shiwai.MianHuaTang", "content": [
        inst("park.CandyStallBack"), inst("park.CandyStallFront")] + sticks},
        "cotton-candy stall: its back (first child), its front, and the sticks mht1-mht6; the vendor "
        "stands at (-41, -337), the machine zone is x 94..333, y -453..-300")


def build(lib):
    balloons(lib)
    clown(lib)
    ice_cream(lib)
    ice_cream_truck(lib)
    candy_stick(lib)
    cotton_candy_stall(lib)
