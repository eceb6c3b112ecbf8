"""The game room, YouLeShiStore (5307 wide): its background drawing `bg` (5400 x 1080, the
scene cuts it into bitmap slices), the slot machine with two lamps on its top, the trampoline
and the spring horses, the pose figures, the whack-a-mole table, the dance screen
`tiaoWuTan` with its lamp and the dance mat below it, the prize shelf, the fourth lamp and the
night overlay YouLeShiDark.

The back wall ends where the no-go rectangles 1-4 end (y 746, 746, 837, 640); the slot
machine is the block of rows 5-8 (x 447 to 1131, full height), the whack-a-mole table stands
on row 3, the dance screen's wall is rows 9-10 and the mat rows 11-12; the left wall is the
ground line from (-4, 1361) to (317, 741)."""
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, floor, hanging_lamp_body, inst, lamp_symbol, light, line,
                  overlay, path, placeholder, poly, rect, side_wall, star, table_top, wall_band)

WIDTH = 5307
BG_WIDTH = 5400
WALL = "#2E3A87"
WALL2 = "#3C4BA8"
FLOOR = "#4A3F7A"
ENTRANCE = (3000, 875)
SLOT = (789, 1080)        # the slot machine's foot
SLOT_LAMPS = [("lamp2", -230, -900), ("lamp3", 230, -900)]
SCREEN = (4066, 60)       # the dance screen's origin (top centre)
SCREEN_LAMP = ("lamp1", 0, 40)
LAMP4 = ("lamp4", 2000, 230)


def bg():
    items = []
    items += wall_band(0, 1131, 746, WALL, skirting=PURPLE)
    items += wall_band(1130, 2362, 746, WALL2, skirting=PURPLE)
    items += wall_band(2362, 3565, 837, WALL, skirting=PURPLE)
    items += wall_band(3565, 4566, 645, WALL2, skirting=PURPLE)
    items += wall_band(4474, BG_WIDTH, 640, WALL, skirting=PURPLE)
    items += floor(0, BG_WIDTH, 640, FLOOR, tile=light(FLOOR, 0.15), tile_w=180)
    # neon stars and squiggles on the walls
    for i, x in enumerate(range(1300, 5300, 360)):
        c = [PINK, TEAL, YELLOW, GREEN][i % 4]
        items.append(star(x, 200 + (i % 2) * 160, 46, c, sw=4))
        items.append(line("M %d %d q 40 -40 80 0 q 40 40 80 0" % (x + 60, 520 - (i % 2) * 80), c, 8))
    items += side_wall([(0, 0), (317, 0), (317, 741), (-4, 1361), (0, 1361)], dark(WALL, 0.85))
    # the dance stage's floor in front of the screen
    items.append(rect(3572, 668, 995, 390, "#1E2554", stroke=PINK, sw=8, radius=20))
    return items


def build(lib):
    lib.art("youleshi.Bg", bg(), "the game room's background, 5400 x 1080")
    disco = [line("M 0 -200 L 0 -40", GREY, 5), circle(0, -20, 44, light(GREY, 0.5), sw=4)] + \
        [rect(-30 + (i % 3) * 20, -50 + (i // 3) * 20, 14, 14, WHITE, stroke=False, alpha=0.7) for i in range(9)]
    lamp_symbol(lib, "youleshi.Lamp1", "ui.youleshi.Lamp1",
                [rect(-40, -30, 80, 50, PINK, sw=4, radius=12)], (0, 30, 22), 2, hit=(-50, -40, 100, 110),
                note="dance-screen lamp: 1 dark, 2 lit; the lamp is the tap area `lamp`")
    lamp_symbol(lib, "youleshi.Lamp2", "ui.youleshi.Lamp2",
                [rect(-16, 10, 32, 60, GREY, sw=4, radius=6)], (0, -10, 30), 2,
                note="slot-machine lamp: 1 dark, 2 lit")
    lamp_symbol(lib, "youleshi.Lamp3", "ui.youleshi.Lamp3", disco, (0, 40, 22), 2, hit=(-60, -80, 120, 160),
                note="game-room ceiling lamp: 1 dark, 2 lit; the ball is the tap area `lamp`")

    slot = [rect(-342, -860, 684, 860, RED, sw=8, radius=30),
            rect(-300, -700, 600, 260, WHITE, stroke=dark(RED), sw=6, radius=16)]
    for i, c in enumerate((YELLOW, RED, GREEN)):
        slot += [rect(-280 + i * 190, -680, 170, 220, CREAM, sw=4, radius=10), star(-195 + i * 190, -570, 56, c, sw=4)]
    slot += [rect(-300, -380, 600, 120, dark(RED), sw=5, radius=14),
             circle(0, -320, 44, YELLOW, sw=5),
             rect(342, -760, 30, 260, GREY, sw=4, radius=10), circle(357, -780, 40, RED, sw=5),
             rect(-240, -200, 480, 140, INK, sw=5, radius=14),
             path("M -342 -860 Q 0 -960 342 -860 Z", YELLOW, sw=6)]
    slot_lamps = [inst("youleshi.Lamp2", n, x=x, y=y) for n, x, y in SLOT_LAMPS]
    lib.add("youleshi.ChouJiangJi", {"content": slot + slot_lamps},
            "the slot machine with its lamps lamp2 and lamp3 (placeholder picture)")
    screen = [rect(-480, 80, 960, 480, INK, stroke=PINK, sw=10, radius=24),
              rect(-450, 110, 900, 420, "#1B1464", stroke=False, radius=16)]
    for i, (c, rot) in enumerate(((PINK, "M 0 -40 L -40 10 L 40 10 Z"), (TEAL, "M -40 0 L 10 -40 L 10 40 Z"),
                                  (YELLOW, "M 40 0 L -10 -40 L -10 40 Z"), (GREEN, "M 0 40 L -40 -10 L 40 -10 Z"))):
        cx = -300 + i * 200
        screen.append(circle(cx, 440, 64, c, sw=5))
    screen.append(path("M -300 260 L -340 320 L -260 320 Z", PINK, sw=4))
    lib.add("youleshi.TiaoWuTan", {"content": screen + [inst("youleshi.Lamp1", SCREEN_LAMP[0], x=SCREEN_LAMP[1], y=SCREEN_LAMP[2])]},
            "the dance screen with its lamp lamp1 (placeholder picture)")
    placeholder(lib, "youleshi.TiaoWuTanContainer",
                [rect(-420, -120, 840, 140, "#1E2554", stroke=PINK, sw=6, radius=20)]
                + [rect(-380 + i * 195, -100, 170, 100, [PINK, TEAL, YELLOW, GREEN][i], sw=5, radius=14) for i in range(4)],
                "the dance mat")
    placeholder(lib, "youleshi.DaDiShu", [rect(-600, -300, 1200, 300, GREEN, sw=6, radius=20),
                                          rect(-620, -320, 1240, 40, dark(GREEN), sw=5, radius=14)]
                + [ellipse(-450 + i * 300, -250, 90, 24, INK, stroke=False) for i in range(4)]
                + [ellipse(-150, -290, 50, 56, WOOD, sw=4), circle(-168, -300, 6, INK, stroke=False),
                   circle(-132, -300, 6, INK, stroke=False), ellipse(-150, -276, 14, 10, PINK, stroke=False),
                   rect(400, -420, 28, 140, WOOD, sw=3), rect(360, -460, 110, 60, RED, sw=4, radius=12)],
                "the whack-a-mole table with its hammer")
    placeholder(lib, "youleshi.BengBengChuang", [ellipse(0, -120, 260, 50, BLUE, sw=6), ellipse(0, -122, 210, 34, INK, stroke=False),
                                                 rect(-220, -120, 24, 120, GREY, sw=3), rect(196, -120, 24, 120, GREY, sw=3)],
                "the trampoline")
    for i, c in ((1, ORANGE), (2, PINK)):
        mane = dark(c, 0.6)
        placeholder(lib, "youleshi.TanHuangMa%s" % ("" if i == 1 else "2"),
                    [path("M -20 0 L 20 -18 L -20 -36 L 20 -54 L -20 -72 L 0 -90", None, stroke=GREY, sw=8),
                     ellipse(0, 0, 80, 16, GREY, sw=3),
                     # legs, body, tail
                     rect(-80, -150, 22, 60, c, sw=4, radius=8), rect(56, -150, 22, 60, c, sw=4, radius=8),
                     ellipse(0, -170, 110, 50, c, sw=6),
                     path("M -100 -190 Q -170 -200 -160 -110 Q -140 -150 -104 -160 Z", mane, sw=4),
                     # neck and head with its snout, ear, eye and mane
                     path("M 50 -200 L 90 -300 Q 100 -330 140 -320 L 200 -290 Q 222 -270 200 -252 "
                          "L 140 -262 L 110 -190 Z", c, sw=6),
                     path("M 100 -318 L 112 -360 L 130 -322 Z", c, sw=4),
                     circle(150, -296, 8, INK, stroke=False), circle(204, -268, 5, INK, stroke=False),
                     path("M 92 -306 Q 60 -270 54 -206 L 74 -210 Q 80 -262 108 -300 Z", mane, sw=3),
                     rect(96, -250, 60, 10, YELLOW, stroke=False, radius=4)],
                    "a spring horse")
    for name, c in (("ModelMan", BLUE), ("ModelWoman", PINK)):
        placeholder(lib, "youleshi." + name, [rect(-10, -40, 20, 40, GREY, sw=3), ellipse(0, 0, 60, 12, GREY, sw=3),
                                               path("M -60 -60 L -40 -300 L 40 -300 L 60 -60 Z", c, sw=5),
                                               circle(0, -340, 42, CREAM, sw=4)], "a pose figure")
    placeholder(lib, "youleshi.PrizeShelf", [rect(-380, -500, 760, 500, WOOD, sw=6, radius=12)]
                + [rect(-340 + (i % 6) * 115, -470 + (i // 6) * 160, 90, 110, [RED, YELLOW, TEAL, PINK, GREEN, ORANGE][i % 6], sw=4, radius=14)
                   for i in range(18)], "the prize shelf")

    children = [
        inst("youleshi.BengBengChuang", "bengBengChuang", x=1450, y=960),
        inst("youleshi.TanHuangMa", "tanHuangMa", x=1850, y=900),
        # the lock's seventh diamond (engine.json's Diamond7), half hidden behind a spring horse
        inst("Diamond7", "diamond7", x=2150 + 45, y=980 - 20),
        inst("youleshi.TanHuangMa2", "tanHuangMa2", x=2150, y=980),
        inst("youleshi.ModelMan", "modelMan", x=1250, y=760), inst("youleshi.ModelWoman", "modelWoman", x=2250, y=760),
        inst("youleshi.DaDiShu", "daDiShu", x=2963, y=837),
        inst("youleshi.TiaoWuTanContainer", "tiaoWuTanContainer", x=4070, y=1000),
        inst("youleshi.PrizeShelf", "prizeShelf", x=4900, y=650),
    ]
    lib.add("youleshi.ContainerView", {"content": children},
            "the game room's object layer: trampoline, spring horses, pose figures, whack-a-mole, dance mat, prizes")
    top = [inst("youleshi.Bg", "bg"),
           inst("youleshi.ChouJiangJi", "chouJiangJi", x=SLOT[0], y=SLOT[1]),
           inst("youleshi.TiaoWuTan", "tiaoWuTan", x=SCREEN[0], y=SCREEN[1]),
           inst("youleshi.Lamp3", LAMP4[0], x=LAMP4[1], y=LAMP4[2]),
           inst("youleshi.ContainerView", "containerView")]
    lib.add("YouLeShiStore", {"class": "ui.stores.YouLeShiStore", "content": top},
            "the game room, 5307 wide: bg (5400 wide), slot machine, dance screen tiaoWuTan, lamp4, containerView")
    holes = [(n, SLOT[0] + x, SLOT[1] + y, 360) for n, x, y in SLOT_LAMPS]
    holes.append((SCREEN_LAMP[0], SCREEN[0] + SCREEN_LAMP[1], SCREEN[1] + SCREEN_LAMP[2], 420))
    holes.append((LAMP4[0], LAMP4[1], LAMP4[2] + 40, 460))
    holes.sort(key=lambda h: int(h[0][4:]))
    overlay(lib, "YouLeShiDark", "ui.stores.YouLeShiDark", "youleshi", holes,
            "the game room's night overlay: holes lamp1 (dance screen), lamp2-lamp3 (slot machine), lamp4")
