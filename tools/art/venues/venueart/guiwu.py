"""The haunted house, GuiWuStore (5925 wide): purple walls with cobwebs and a moonlit window,
the witch with her cauldron and potion shelf at the left end, the grandfather clock, the
mannequins, the staircase with the pumpkin carriage, the coffin, eleven lamps (candles and
torches lit from the start, lanterns and chandeliers dark) and the night overlay GuiWuDark.

The back wall ends where the no-go rectangles 1-4 end (y 710, 790, 718, 819); the witch stands
on rectangle 5, the cauldron on 7 and the potion shelf on 6; the right wall is the ground line
from (5691, 822) to (5937, 1084)."""
from . import guiwu_props
from .kit import (CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  cabinet, candle_body, circle, dark, door, ellipse, floor, hanging_lamp_body, inst,
                  lamp_symbol, light, line, overlay, path, placeholder, poly, rect, shelf_unit,
                  side_wall, star, wall_band, wall_lamp_body)

WIDTH = 5925
WALL = "#7B4BB0"
WALL2 = "#6A3D9E"
FLOOR = "#5B4A6E"
ENTRANCE = (1612, 747)
# the door itself stands right of the potion shelf
DOOR_X = 1840
# where the witch group, the cauldron zone, the shelf, the stairs and the carriage stand
WITRESS = (420, 700)
MAGIC_PAN = (560, 690)
SHELF = (1160, 560)
STAIRS = (4350, 760)
CARRIAGE = (3650, 800)

# (instance, lamp symbol, x, y); lamp6-lamp11 are lit at start (frame 1)
LAMPS = [
    ("lamp1", "guiwu.Lamp5", 1950, 260), ("lamp2", "guiwu.Lamp4", 2750, 260),
    ("lamp3", "guiwu.Lamp3", 3550, 260), ("lamp4", "guiwu.Lamp6", 4500, 230),
    ("lamp5", "guiwu.Lamp6", 5250, 230), ("lamp6", "guiwu.Lamp1", 1240, 200),
    ("lamp7", "guiwu.Lamp1", 2350, 470), ("lamp8", "guiwu.Lamp1", 4620, 520),
    ("lamp9", "guiwu.Lamp2", 1450, 220), ("lamp10", "guiwu.Lamp2", 4880, 420),
    ("lamp11", "guiwu.Lamp7", 600, 240),
]
HOLE = {"guiwu.Lamp5": 380, "guiwu.Lamp4": 380, "guiwu.Lamp3": 380, "guiwu.Lamp6": 440,
        "guiwu.Lamp1": 300, "guiwu.Lamp2": 320, "guiwu.Lamp7": 360}


def cobweb(cx, cy, r, corner):
    """A cobweb spun into a corner: `corner` (sx, sy) points away from the room."""
    sx, sy = corner
    d = ""
    for i in range(5):
        a = i / 4.0
        ex, ey = cx + sx * r * (1 - a), cy + sy * r * a
        d += "M %d %d L %d %d " % (cx, cy, ex, ey)
    for k in (0.35, 0.65, 0.95):
        pts = []
        for i in range(5):
            a = i / 4.0
            pts.append((cx + sx * r * k * (1 - a), cy + sy * r * k * a))
        d += "M %d %d " % pts[0] + " ".join("Q %d %d %d %d" % ((cx + p[0]) / 2 + sx * 8, (cy + p[1]) / 2 + sy * 8, p[0], p[1])
                                           for p in pts[1:]) + " "
    return line(d.strip(), "#E9DDF7", 3, alpha=0.85)


def room():
    items = []
    items += wall_band(0, 930, 710, WALL, skirting=WALL2)
    items += wall_band(930, 1425, 790, WALL2, skirting=dark(WALL2))
    items += wall_band(1424, 4151, 718, WALL, skirting=WALL2)
    items += wall_band(4151, 5689, 819, WALL2, skirting=dark(WALL2))
    items += floor(0, WIDTH, 710, FLOOR, tile=dark(FLOOR, 0.85), tile_w=200)
    items += side_wall([(WIDTH, 0), (5689, 0), (5691, 822), (5937, 1084), (WIDTH, 1084)], dark(WALL2, 0.85))
    # wallpaper stripes
    d = ""
    for x in range(60, 5689, 120):
        d += "M %d 0 L %d 690 " % (x, x)
    items.append(line(d.strip(), light(WALL, 0.12), 10, alpha=0.6))
    # a round window with the moon and a bat
    items += [circle(3150, 330, 150, "#2C2C54", stroke="#4B2C7A", sw=14),
              circle(3200, 300, 60, "#FFF6C8", stroke=False),
              circle(3225, 285, 50, "#2C2C54", stroke=False),
              path("M 3070 390 q 20 -30 40 0 q 20 -30 40 0 q -40 -10 -40 20 q 0 -30 -40 -20 z", INK)]
    # portraits
    for x, c in ((2200, GREEN), (4300, ORANGE)):
        items += [rect(x - 90, 180, 180, 230, "#B08D57", sw=8, radius=12),
                  rect(x - 70, 200, 140, 190, "#3B2F4A", stroke=False, radius=8),
                  circle(x, 270, 40, c, sw=4), circle(x - 14, 262, 7, WHITE, stroke=False),
                  circle(x + 14, 262, 7, WHITE, stroke=False)]
    # cobwebs in the corners
    items += [cobweb(0, 0, 260, (1, 1)), cobweb(1424, 0, 220, (1, 1)), cobweb(4151, 0, 220, (-1, 1)),
              cobweb(5689, 0, 260, (-1, 1)), cobweb(930, 0, 160, (-1, 1))]
    items += door(DOOR_X, 718, fill="#5B3A29")
    items += guiwu_props.stairs(*STAIRS)
    # wall shelves under the candles and the skull lamp
    for _, sym, x, y in LAMPS:
        drop = {"guiwu.Lamp1": 138, "guiwu.Lamp7": 156}.get(sym)
        if drop:
            items += [rect(x - 70, y + drop, 140, 18, "#5B3A29", sw=4, radius=4),
                      path("M %d %d L %d %d L %d %d Z" % (x - 40, y + drop + 18, x - 40, y + drop + 70, x + 10, y + drop + 18),
                           "#5B3A29", sw=4)]
    items.append(path("M %d 300 q 60 -70 120 0 q 60 -70 120 0" % (DOOR_X - 120,), None, stroke="#E9DDF7", sw=6))
    return items


def build(lib):
    lib.art("guiwu.Room", room(), "the haunted house's walls, floor, window, portraits, cobwebs and door")
    lamp_symbol(lib, "guiwu.Lamp1", "ui.guiwu.Lamp1", candle_body("#C9A227"), (0, -16, 16), 1,
                note="haunted-house candle: 1 lit, 2 out")
    lamp_symbol(lib, "guiwu.Lamp2", "ui.guiwu.Lamp2", wall_lamp_body("#5B3A29"), (0, -30, 22), 1,
                note="haunted-house wall torch: 1 lit, 2 out")
    lantern = lambda shade: hanging_lamp_body(shade, 260) + [
        path("M -30 -30 l 12 -12 l 12 12 z M 18 -30 l 12 -12 l 12 12 z", INK, stroke=False)]
    lamp_symbol(lib, "guiwu.Lamp3", "ui.guiwu.Lamp3", lantern(ORANGE), (0, 0, 24), 2, hit=(-80, -80, 160, 130),
                note="haunted-house pumpkin lantern: 1 dark, 2 lit; the lantern is the tap area `lamp`")
    lamp_symbol(lib, "guiwu.Lamp4", "ui.guiwu.Lamp4", lantern(GREEN), (0, 0, 24), 2, hit=(-80, -80, 160, 130),
                note="haunted-house green lantern: 1 dark, 2 lit; the lantern is the tap area `lamp`")
    lamp_symbol(lib, "guiwu.Lamp5", "ui.guiwu.Lamp5", lantern(PURPLE), (0, 0, 24), 2, hit=(-80, -80, 160, 130),
                note="haunted-house purple lantern: 1 dark, 2 lit; the lantern is the tap area `lamp`")
    chandelier = [line("M 0 -240 L 0 -40", INK, 6),
                  path("M -120 0 Q 0 -60 120 0 Q 0 30 -120 0 Z", "#B08D57", sw=5)] + \
        [rect(x - 8, -34, 16, 34, CREAM, sw=3, radius=4) for x in (-90, -45, 45, 90)]
    lamp_symbol(lib, "guiwu.Lamp6", "ui.guiwu.Lamp6", chandelier, (0, -10, 26), 2, hit=(-130, -70, 260, 110),
                note="haunted-house chandelier: 1 dark, 2 lit; the chandelier is the tap area `lamp`")
    skull = [rect(-10, 40, 20, 90, INK, sw=3), ellipse(0, 150, 60, 16, INK, stroke=False),
             path("M -40 10 Q -40 -40 0 -44 Q 40 -40 40 10 L 24 30 L -24 30 Z", WHITE, stroke=GREY, sw=4),
             circle(-16, -6, 10, INK, stroke=False), circle(16, -6, 10, INK, stroke=False)]
    lamp_symbol(lib, "guiwu.Lamp7", "ui.guiwu.Lamp7", skull, (0, -60, 18), 1,
                note="haunted-house skull lamp: 1 lit, 2 out")

    guiwu_props.build(lib)

    children = [
        inst("guiwu.MagicPan", "magicPan", x=MAGIC_PAN[0], y=MAGIC_PAN[1]),
        inst("guiwu.YaoCaiJia", "yaoCaiJia", x=SHELF[0], y=SHELF[1]),
        inst("guiwu.WitressObj", "witressObj", x=1300, y=1010),
        inst("guiwu.GuZhong", "guZhong", x=2100, y=990), inst("guiwu.Model1", "model1", x=2450, y=740),
        inst("guiwu.Model2", "model2", x=2750, y=740), inst("guiwu.Model3", "model3", x=3050, y=740),
        inst("guiwu.NanGuaChe", "nanGuaChe", x=CARRIAGE[0], y=CARRIAGE[1]),
        inst("guiwu.TaiJie", "taiJie", x=STAIRS[0], y=STAIRS[1]),
        inst("guiwu.GuanCai", "guanCai", x=5200, y=1000),
    ]
    lib.add("guiwu.ContainerView", {"content": children},
            "the haunted house's object layer: cauldron zone, shelf, clock, mannequins, stairs, carriage, coffin")

    top = [inst("guiwu.Room")]
    for name, sym, x, y in LAMPS:
        top.append(inst(sym, name, x=x, y=y))
    top.append(inst("guiwu.Witress", "witress", x=WITRESS[0], y=WITRESS[1]))
    top.append(inst("guiwu.ContainerView", "containerView"))
    lib.add("GuiWuStore", {"class": "ui.stores.GuiWuStore", "content": top},
            "the haunted house, 5925 wide: room, lamps lamp1-lamp11, the witch group witress, containerView")
    overlay(lib, "GuiWuDark", "ui.stores.GuiWuDark", "guiwu",
            [(n, x, y, HOLE[s]) for n, s, x, y in LAMPS], "the haunted house's night overlay: holes lamp1-lamp11")
