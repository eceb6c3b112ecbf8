"""The circus, MaXiTuanStore (4757 wide): a big-top tent of red and cream stripes, the ring's
sawdust floor, the stage with its curtains and spotlight, the swing pole, the lion stool, the
magic-hat table, the drum, the swings, the bicycle, the clown, three lamps and the night
overlay MaXiTuanDark.

The tent wall ends where the no-go rectangles 1-3 and 7 end (y 709, 643, 717, 833); the stage
is rectangle 4 (its front edge at y 892) with its steps on 6; the swing pole is rectangle 5;
the lion stool, the drum and the hat table stand on rows 8 to 10."""
from .maxituan_acts import STAGE_TOP, build as build_acts, stage_top
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, floor, glow, hanging_lamp_body, inst, lamp_symbol, light, line,
                  overlay, path, placeholder, poly, rect, side_wall, star, table_top, wall_band)

WIDTH = 4757
SAWDUST = "#F3D9A4"
ENTRANCE = (3073, 887)
LAMPS = [("lamp1", 700, 200), ("lamp2", 1500, 180), ("lamp3", 4100, 200)]
STAGE = (3045, 352)   # the stage object's origin: its standing line at 597, its front at 892


def tent(x0, x1, bottom):
    items = [rect(x0, 0, x1 - x0, bottom, CREAM, stroke=False)]
    x = x0 - (x0 % 120)
    while x < x1:
        a, b = max(x, x0), min(x + 60, x1)
        if b > a:
            items.append(rect(a, 0, b - a, bottom, RED, stroke=False))
        x += 120
    items.append(rect(x0, bottom - 24, x1 - x0, 24, dark(RED), stroke=False))
    return items


def room():
    items = []
    for x0, x1, bottom in ((0, 1351, 709), (1351, 2384, 643), (2384, 2495, 717), (2495, 3796, 720), (3796, 4364, 833)):
        items += tent(x0, x1, bottom)
    items += tent(4364, WIDTH, 836)
    items += floor(0, WIDTH, 643, SAWDUST, tile=None)
    # the ring
    items.append(ellipse(1300, 960, 900, 150, light(SAWDUST, 0.3), stroke=RED, sw=16))
    items += side_wall([(WIDTH, 0), (4364, 0), (4364, 836), (4759, 1288), (WIDTH, 1288)], dark(RED, 0.8))
    # scalloped pelmet along the top
    d = "M 0 0 L %d 0 L %d 60 " % (WIDTH, WIDTH) + " ".join(
        "Q %d 120 %d 60" % (x - 60, x - 120) for x in range(WIDTH, 0, -120)) + " L 0 0 Z"
    items.append(path(d, BLUE, sw=5))
    for x in range(60, WIDTH, 240):
        items.append(star(x, 40, 18, YELLOW, sw=3))
    # the stage: the backdrop, curtains and the arch, the round stage's top (its front is the
    # stage object's, in front of what stands on it) and the steps beside it
    items += [rect(2495, 360, 1101, 340, "#3B2A5E", stroke=False),
              path("M 2495 0 L 2800 0 Q 2700 300 2560 700 L 2495 700 Z", "#B8283C", sw=5),
              path("M 3596 0 L 3290 0 Q 3390 300 3530 700 L 3596 700 Z", "#B8283C", sw=5),
              path("M 2495 0 L 3596 0 L 3596 110 Q 3045 40 2495 110 Z", YELLOW, sw=5)]
    items += stage_top(STAGE[0], STAGE[1] + STAGE_TOP)
    items += [rect(3386, 892, 524, 80, "#8D5A2B", sw=5), rect(3386, 972, 524, 80, dark(WOOD), sw=5)]
    # the swing pole
    items += [rect(3630, 0, 130, 1123, light(BLUE, 0.2), sw=6, radius=20)]
    for y in range(80, 1100, 140):
        items.append(rect(3630, y, 130, 18, YELLOW, stroke=False))
    return items


def build(lib):
    lib.art("maxituan.Room", room(), "the circus tent, ring, stage, steps and swing pole")
    bulb_lamp = [line("M 0 -200 L 0 -40", INK, 5), path("M -56 -20 L -30 -60 L 30 -60 L 56 -20 Z", YELLOW, sw=5)] + \
        [star(x, -40, 10, RED, sw=2) for x in (-30, 30)]
    lamp_symbol(lib, "maxituan.Lamp1", "ui.maxituan.Lamp1", bulb_lamp, (0, 0, 26), 2, hit=(-70, -80, 140, 120),
                note="circus lamp: 1 dark, 2 lit; the shade is the tap area `lamp`")
    build_acts(lib)
    placeholder(lib, "maxituan.Drum", [rect(-135, -118, 270, 118, ORANGE, sw=6, radius=10),
                                       ellipse(0, -118, 135, 26, CREAM, sw=5),
                                       path("M -135 -100 L -70 0 L 0 -100 L 70 0 L 135 -100", None, stroke=YELLOW, sw=6)],
                "a circus drum")
    children = [
        inst("maxituan.ObjContainer", "objContainer", x=400, y=800),
        inst("maxituan.QiuQians", "qiuQians", x=2050, y=520),
        inst("maxituan.WuTai", "wuTai", x=STAGE[0], y=STAGE[1]),
        inst("maxituan.YuanDeng", "yuanDeng", x=834, y=900),
        # the lock's sixth diamond (engine.json's Diamond6), half hidden behind the drum
        inst("Diamond6", "diamond6", x=1253 + 160, y=1042 - 50),
        inst("maxituan.Drum", "drum", x=1253, y=1042),
        inst("maxituan.YuanZhuo", "yuanZhuo", x=1744, y=753),
        inst("maxituan.SurpriseBox", "surpriseBox", x=2420, y=1010),
        inst("maxituan.GiftBox1", "giftBox1", x=2760, y=1020),
        inst("maxituan.Clawn", "clawn", x=4240, y=836),
        inst("maxituan.Bicycle", "bicycle", x=3990, y=1010),
        inst("maxituan.TreasureMapButton", "treasureMapButton", x=1080, y=380),
    ]
    lib.add("maxituan.ContainerView", {"content": children},
            "the circus's object layer: stage zone, swings, lion stool, drum, hat table, bicycle, clown")
    top = [inst("maxituan.Room")]
    for name, x, y in LAMPS:
        top.append(inst("maxituan.Lamp1", name, x=x, y=y))
    top.append(inst("maxituan.ContainerView", "containerView"))
    # the beam lies over what stands on the stage; the light takes no presses
    top.append(inst("maxituan.StageLight", "stageLight", x=STAGE[0], y=130))
    lib.add("MaXiTuanStore", {"class": "ui.stores.MaXiTuanStore", "content": top},
            "the circus, 4757 wide: tent, stage, lamps lamp1-lamp3, stageLight, containerView")
    overlay(lib, "MaXiTuanDark", "ui.stores.MaXiTuanDark", "maxituan",
            [(n, x, y, 420) for n, x, y in LAMPS], "the circus's night overlay: holes lamp1-lamp3")
