"""The game room, YouLeShiStore (5307 wide): its background drawing `bg` (5400 x 1080, the
scene cuts it into bitmap slices; the dance mat is drawn in its floor), the slot machine with
two lamps on its top, the trampoline and the spring horses, the pose figures, the
whack-a-mole board, the dance screen `tiaoWuTan` with its lamp and the mat's drop zone below
it, the prize shelf, the fourth lamp and the night overlay YouLeShiDark. The play objects'
drawings are in youleshi_props.py.

The back wall ends where the no-go rectangles 1-4 end (y 746, 746, 837, 640); the slot
machine is the block of rows 5-8 (x 447 to 1131, full height), the whack-a-mole table stands
on row 3, the dance screen's wall is rows 9-10 and the mat rows 11-12; the left wall is the
ground line from (-4, 1361) to (317, 741)."""
from . import youleshi_props as props
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, floor, hanging_lamp_body, inst, lamp_symbol, light, line,
                  overlay, path, placeholder, poly, rect, side_wall, star, table_top, wall_band)

WIDTH = 5307
BG_WIDTH = 5400
WALL = "#2E3A87"
WALL2 = "#3C4BA8"
FLOOR = "#4A3F7A"
ENTRANCE = (3000, 875)
SLOT = (789, 780)         # the slot machine's origin (its foot is 300 below)
SLOT_LAMPS = props.SLOT_LAMPS
SCREEN = (4066, 322)      # the dance screen's origin (the middle of the arrows' run)
SCREEN_LAMP = props.SCREEN_LAMP
MAT = (4070, 1000)        # the dance mat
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
    # the dance stage's floor in front of the screen, and the mat on it
    items.append(rect(3572, 668, 995, 390, "#1E2554", stroke=PINK, sw=8, radius=20))
    items += props.dance_mat(MAT[0], MAT[1] - 10)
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

    props.build(lib)
    placeholder(lib, "youleshi.PrizeShelf", [rect(-220, -500, 440, 500, WOOD, sw=6, radius=12)]
                + [rect(-190 + (i % 3) * 135, -470 + (i // 3) * 160, 100, 110, [RED, YELLOW, TEAL, PINK, GREEN, ORANGE][i % 6], sw=4, radius=14)
                   for i in range(9)], "the prize shelf")

    children = [
        inst("youleshi.ModelMan", "modelMan", x=1290, y=740),
        inst("youleshi.BengBengChuang", "bengBengChuang", x=1700, y=860),
        inst("youleshi.TanHuangMa", "tanHuangMa", x=1980, y=770),
        # the lock's seventh diamond (engine.json's Diamond7), half hidden behind a spring horse
        inst("Diamond7", "diamond7", x=2250 + 45, y=1040),
        inst("youleshi.TanHuangMa2", "tanHuangMa2", x=2250, y=830),
        inst("youleshi.DaDiShu", "daDiShu", x=2963, y=600),
        inst("youleshi.TiaoWuTanContainer", "tiaoWuTanContainer", x=MAT[0], y=MAT[1]),
        inst("youleshi.ModelWoman", "modelWoman", x=4740, y=770),
        inst("youleshi.PrizeShelf", "prizeShelf", x=5080, y=650),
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
