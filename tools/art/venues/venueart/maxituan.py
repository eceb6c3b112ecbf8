"""The circus, MaXiTuanStore (4757 wide): a big-top tent of red and cream stripes, the ring's
sawdust floor, the stage with its curtains and spotlight, the swing pole, the lion stool, the
magic-hat table, the drum, the swings, the bicycle, the clown, three lamps and the night
overlay MaXiTuanDark.

The tent wall ends where the no-go rectangles 1-3 and 7 end (y 709, 643, 717, 833); the stage
is rectangle 4 (its front edge at y 892) with its steps on 6; the swing pole is rectangle 5;
the lion stool, the drum and the hat table stand on rows 8 to 10."""
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, floor, glow, hanging_lamp_body, inst, lamp_symbol, light, line,
                  overlay, path, placeholder, poly, rect, side_wall, star, table_top, wall_band)

WIDTH = 4757
SAWDUST = "#F3D9A4"
ENTRANCE = (3073, 887)
LAMPS = [("lamp1", 700, 200), ("lamp2", 1900, 180), ("lamp3", 4100, 200)]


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
    # the stage: platform, curtains and the arch
    items += [rect(2495, 360, 1101, 380, "#3B2A5E", stroke=False),
              path("M 2495 0 L 2800 0 Q 2700 300 2560 720 L 2495 720 Z", "#B8283C", sw=5),
              path("M 3596 0 L 3290 0 Q 3390 300 3530 720 L 3596 720 Z", "#B8283C", sw=5),
              path("M 2495 0 L 3596 0 L 3596 110 Q 3045 40 2495 110 Z", YELLOW, sw=5),
              rect(2495, 720, 1101, 172, "#8D5A2B", sw=6),
              rect(2495, 720, 1101, 24, light(WOOD, 0.3), stroke=False),
              rect(3386, 892, 524, 80, "#8D5A2B", sw=5), rect(3386, 972, 524, 80, dark(WOOD), sw=5)]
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
    placeholder(lib, "maxituan.StageLight", [rect(-40, -40, 80, 80, INK, sw=5, radius=12),
                                             path("M -40 40 L -200 700 L 200 700 L 40 40 Z", "#FFF3B0", stroke=False, alpha=0.35)],
                "the stage's spotlight")
    placeholder(lib, "maxituan.WuTai", [rect(-550, -170, 1100, 170, WHITE, stroke=False, alpha=0)], "the stage's drop zone")
    placeholder(lib, "maxituan.YuanDeng", [path("M -174 0 L -150 -150 L 150 -150 L 174 0 Z", RED, sw=6),
                                           ellipse(0, -150, 150, 30, YELLOW, sw=5),
                                           star(0, -75, 40, YELLOW, sw=4)], "the lion stool")
    placeholder(lib, "maxituan.YuanZhuo", table_top(-174, -165, 348, 165, BLUE)
                + [path("M -60 -165 L -40 -300 L 40 -300 L 60 -165 Z", INK, sw=5), ellipse(0, -165, 90, 18, INK, sw=4),
                   rect(-40, -200, 80, 16, RED, stroke=False)], "the magic-hat table with its hat")
    placeholder(lib, "maxituan.Drum", [rect(-135, -118, 270, 118, ORANGE, sw=6, radius=10),
                                       ellipse(0, -118, 135, 26, CREAM, sw=5),
                                       path("M -135 -100 L -70 0 L 0 -100 L 70 0 L 135 -100", None, stroke=YELLOW, sw=6)],
                "a circus drum")
    placeholder(lib, "maxituan.QiuQians", [line("M -120 -900 L -100 -200 M 120 -900 L 100 -200", GREY, 5),
                                           rect(-130, -210, 260, 26, ORANGE, sw=5, radius=10)], "the swings")
    placeholder(lib, "maxituan.Bicycle", [circle(-110, -70, 70, None, stroke=INK, sw=10), circle(110, -70, 70, None, stroke=INK, sw=10),
                                          line("M -110 -70 L -20 -170 L 90 -170 L 110 -70 M -20 -170 L 0 -70 L -110 -70", RED, 10),
                                          rect(-50, -200, 60, 18, INK, stroke=False, radius=8)], "the bicycle")
    placeholder(lib, "maxituan.Clawn", [path("M -90 0 L -70 -260 L 70 -260 L 90 0 Z", YELLOW, sw=5),
                                        circle(0, -320, 64, WHITE, sw=5), circle(0, -310, 18, RED, stroke=False),
                                        path("M -50 -370 L 0 -470 L 50 -370 Z", GREEN, sw=4),
                                        circle(-40, -130, 14, RED, stroke=False), circle(40, -200, 14, BLUE, stroke=False)],
                "the clown and his props")
    placeholder(lib, "maxituan.TreasureMapButton", [
        path("M -70 -46 Q -35 -58 0 -46 Q 35 -34 70 -46 L 70 46 Q 35 34 0 46 Q -35 58 -70 46 Z", "#F6E3B4", stroke="#B08D57", sw=6),
        rect(-80, -52, 16, 108, "#E2C58B", stroke="#B08D57", sw=4, radius=8),
        rect(64, -52, 16, 108, "#E2C58B", stroke="#B08D57", sw=4, radius=8),
        path("M -50 24 Q -30 -10 -6 10 Q 14 26 30 -6", None, stroke="#8D6E63", sw=4),
        circle(-50, 24, 6, GREEN, stroke=False),
        path("M 24 -20 L 44 0 M 44 -20 L 24 0", None, stroke=RED, sw=6)],
                "the treasure-map button")

    children = [
        inst("maxituan.WuTai", "wuTai", x=3045, y=892),
        inst("maxituan.QiuQians", "qiuQians", x=2000, y=900),
        inst("maxituan.YuanDeng", "yuanDeng", x=834, y=1043),
        # the lock's sixth diamond (engine.json's Diamond6), half hidden behind the drum
        inst("Diamond6", "diamond6", x=1253 + 160, y=1042 - 50),
        inst("maxituan.Drum", "drum", x=1253, y=1042),
        inst("maxituan.YuanZhuo", "yuanZhuo", x=1744, y=1043),
        inst("maxituan.Bicycle", "bicycle", x=4150, y=1000),
        inst("maxituan.Clawn", "clawn", x=4150, y=845),
        inst("maxituan.TreasureMapButton", "treasureMapButton", x=2430, y=560),
    ]
    lib.add("maxituan.ContainerView", {"content": children},
            "the circus's object layer: stage zone, swings, lion stool, drum, hat table, bicycle, clown")
    top = [inst("maxituan.Room")]
    for name, x, y in LAMPS:
        top.append(inst("maxituan.Lamp1", name, x=x, y=y))
    top.append(inst("maxituan.StageLight", "stageLight", x=3045, y=130))
    top.append(inst("maxituan.ContainerView", "containerView"))
    lib.add("MaXiTuanStore", {"class": "ui.stores.MaXiTuanStore", "content": top},
            "the circus, 4757 wide: tent, stage, lamps lamp1-lamp3, stageLight, containerView")
    overlay(lib, "MaXiTuanDark", "ui.stores.MaXiTuanDark", "maxituan",
            [(n, x, y, 420) for n, x, y in LAMPS], "the circus's night overlay: holes lamp1-lamp3")
