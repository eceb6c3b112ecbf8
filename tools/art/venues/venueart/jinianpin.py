"""The souvenir shop, JiNianPinStore (4653 wide): pink and cream walls with shelves of toys,
the clown stand, the gift desk, the goods shelf, the ice-cream table with its stools, the
checkout counter in front, the coffee bar, the clothes and hat cabinets, five ceiling lamps
and the night overlay JiNianPinDark.

The back wall ends where the no-go rectangles 1-8 end; the ice-cream table stands on rows 9
and 11, the checkout's front counter on row 10, the coffee bar on row 6; the right wall is the
ground line from (4339, 720) to (4655, 1058)."""
from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  cabinet, chair, circle, dark, door, ellipse, floor, hanging_lamp_body, inst,
                  lamp_symbol, light, line, overlay, path, placeholder, poly, rect, shelf_unit,
                  side_wall, star, table_top, wall_band, window)
from . import jinianpin_props

WIDTH = 4653
WALL = "#FFD6EC"
WALL2 = "#FFF4E0"
FLOOR = "#C7E9F5"
ENTRANCE = (1764, 775)
LAMPS = [("lamp1", 500, 230), ("lamp2", 1350, 230), ("lamp3", 2200, 230), ("lamp4", 3050, 230), ("lamp5", 3950, 230)]
WALLS = [(-31, 304, 735), (304, 1140, 681), (1140, 2347, 749), (2347, 3077, 802), (3078, 3414, 737),
         (3415, 3845, 877), (3844, 4214, 802), (4215, 4340, 725)]


def room():
    items = []
    for i, (x0, x1, bottom) in enumerate(WALLS):
        items += wall_band(max(x0, 0), x1, bottom, WALL if i % 2 == 0 else WALL2, skirting=light(PURPLE, 0.3))
    items += wall_band(4340, WIDTH, 725, WALL)
    items += floor(0, WIDTH, 681, FLOOR, tile=dark(FLOOR, 0.9))
    items += side_wall([(WIDTH, 0), (4339, 0), (4339, 720), (4655, 1058), (WIDTH, 1058)], dark(WALL, 0.9))
    # bunting along the ceiling
    d = "M 0 40 " + " ".join("Q %d 110 %d 40" % (x + 100, x + 200) for x in range(0, 4340, 200))
    items.append(line(d, PURPLE, 5))
    for i, x in enumerate(range(40, 4300, 200)):
        c = [RED, YELLOW, TEAL, GREEN, ORANGE][i % 5]
        items.append(path(poly([(x + 20, 62), (x + 140, 62), (x + 80, 150)]), c, sw=4))
    items += window(560, 320, 300, 240)
    items += window(2560, 300, 360, 280, frame=PURPLE)
    items += door(ENTRANCE[0], 749, fill=BLUE)
    # the shop's sign over the door: a gift
    items += [rect(ENTRANCE[0] - 60, 230, 120, 90, RED, sw=5, radius=8),
              rect(ENTRANCE[0] - 12, 230, 24, 90, YELLOW, stroke=False),
              path("M %d 230 q -50 -50 -10 -60 q 30 0 10 60 q 40 -60 60 -40 q 10 30 -60 40" % (ENTRANCE[0] - 8,), YELLOW, sw=4)]
    return items


def build(lib):
    jinianpin_props.build(lib)
    lib.art("jinianpin.Room", room(), "the souvenir shop's walls, floor, bunting, window and door")
    lamp_symbol(lib, "jinianpin.Lamp1", "ui.jinianpindian.Lamp1", hanging_lamp_body(PINK, 230), (0, 0, 26), 2,
                hit=(-80, -80, 160, 120), note="souvenir-shop ceiling lamp: 1 dark, 2 lit; the shade is the tap area `lamp`")

    placeholder(lib, "jinianpin.XiaoChou", [rect(-12, -420, 24, 420, GREY, sw=3), ellipse(0, 0, 80, 14, GREY, sw=3),
                                            circle(0, -460, 60, WHITE, sw=5), circle(0, -450, 18, RED, stroke=False),
                                            path("M -60 -500 L 0 -600 L 60 -500 Z", YELLOW, sw=4),
                                            path("M -120 -380 L 120 -380 L 90 -160 L -90 -160 Z", TEAL, sw=5),
                                            rect(-150, -390, 30, 200, PINK, sw=4, radius=10), rect(120, -390, 30, 200, ORANGE, sw=4, radius=10)],
                "the clown stand with its two costume hangers")
    placeholder(lib, "jinianpin.GiftDesk", table_top(-330, -260, 660, 260, light(WOOD, 0.2))
                + [rect(-300 + i * 120, -340, 90, 80, [RED, TEAL, YELLOW, GREEN, PURPLE][i], sw=4, radius=8) for i in range(5)]
                + [rect(-300 + i * 120 + 38, -340, 14, 80, WHITE, stroke=False) for i in range(5)],
                "the gift desk with five wrapped boxes")
    placeholder(lib, "jinianpin.WuPinJia", shelf_unit(480, 460, WOOD, 2, [RED, BLUE, YELLOW, GREEN, PINK]),
                "the two-level goods shelf")
    placeholder(lib, "jinianpin.IceCreamTable", table_top(-193, -218, 386, 218, WHITE)
                + [rect(-30, -300, 60, 80, PINK, sw=4, radius=20), path("M -20 -220 L 0 -170 L 20 -220 Z", WOOD, sw=3)],
                "the ice-cream table with its ice-cream drink")
    placeholder(lib, "jinianpin.YuanDeng", [rect(-8, -110, 16, 110, GREY, sw=3), ellipse(0, -120, 60, 18, RED, sw=4),
                                            ellipse(0, 0, 40, 10, GREY, sw=3)], "a round stool")
    placeholder(lib, "jinianpin.CashCenter", [rect(-380, 70, 760, 190, light(YELLOW, 0.3), sw=6, radius=14),
                                              rect(-400, 56, 800, 30, ORANGE, sw=5, radius=10),
                                              rect(-320, -60, 170, 116, GREY, sw=5, radius=12),
                                              rect(-300, -40, 130, 44, "#2D6A4F", sw=3, radius=6),
                                              rect(140, -10, 100, 66, light(PINK), sw=4, radius=8)],
                "the checkout counter with the cash register, a towel, a bag and a flower")
    placeholder(lib, "jinianpin.CoffeeShop", [rect(-215, 80, 430, 147, light(WOOD, 0.3), sw=6, radius=14),
                                              rect(-230, 66, 460, 28, WOOD, sw=5, radius=10),
                                              rect(-260, -160, 120, 226, INK, sw=5, radius=12),
                                              rect(-240, -140, 80, 60, GREY, sw=3, radius=8),
                                              circle(-200, -40, 14, RED, sw=3)]
                + [ellipse(40 + i * 70, 56, 28, 10, WHITE, stroke=GREY, sw=3) for i in range(2)]
                + [rect(20 + i * 40, 20, 30, 34, [PINK, YELLOW, ORANGE][i % 3], sw=3, radius=8) for i in range(4)],
                "the coffee bar: coffee machine, cakes and cups on the counter")
    placeholder(lib, "jinianpin.YiFuGui1", cabinet(320, 520, light(TEAL, 0.2))
                + [rect(-110, -440, 80, 120, RED, sw=4, radius=10), rect(30, -440, 80, 120, YELLOW, sw=4, radius=10)],
                "the clothes cabinet")
    placeholder(lib, "jinianpin.YiFuGui2", cabinet(300, 480, light(PURPLE, 0.3))
                + [path("M -100 -360 L 0 -440 L 100 -360 Z", ORANGE, sw=4)], "the hat cabinet")
    for i, c in enumerate((RED, YELLOW, BLUE, GREEN), 1):
        placeholder(lib, "jinianpin.Balloon%d" % i, [line("M 0 0 Q 12 -80 0 -160", GREY, 3),
                                                     ellipse(0, -220, 50, 62, c, sw=4)], "a balloon on a string")

    children = [
        inst("jinianpin.XiaoChou", "xiaoChou", x=140, y=770),
        inst("jinianpin.GiftDesk", "giftDesk", x=720, y=700),
        inst("jinianpin.Balloon1", "balloon1", x=380, y=690), inst("jinianpin.Balloon2", "balloon2", x=1080, y=690),
        inst("jinianpin.WuPinJia", "wuPinJia", x=1380, y=800),
        inst("jinianpin.WuPinJia", "wuPinJia2", x=2130, y=800),
        inst("jinianpin.CashCenter", "cashCenter", x=2330, y=870),
        inst("jinianpin.Balloon3", "balloon3", x=3200, y=740), inst("jinianpin.Balloon4", "balloon4", x=3320, y=740),
        inst("jinianpin.CoffeeShop", "coffeeShop", x=3630, y=650),
        inst("jinianpin.YiFuGui1", "yiFuGui1", x=4030, y=805),
        inst("jinianpin.YiFuGui2", "yiFuGui2", x=3240, y=740),
        inst("jinianpin.IceCreamTable", "iceCreamTable", x=683, y=976),
        inst("jinianpin.YuanDeng", "deng1", x=1000, y=1000), inst("jinianpin.YuanDeng", "deng2", x=1200, y=1000),
        inst("jinianpin.YuanDeng", "deng3", x=1400, y=1000),
    ]
    lib.add("jinianpin.ContainerView", {"content": children},
            "the souvenir shop's object layer: clown stand, gift desk, shelves, checkout, coffee bar, cabinets, stools")
    top = [inst("jinianpin.Room")]
    for name, x, y in LAMPS:
        top.append(inst("jinianpin.Lamp1", name, x=x, y=y))
    top.append(inst("jinianpin.ContainerView", "containerView"))
    lib.add("JiNianPinStore", {"class": "ui.stores.JiNianPinStore", "content": top},
            "the souvenir shop, 4653 wide: room, lamps lamp1-lamp5, containerView")
    overlay(lib, "JiNianPinDark", "ui.stores.JiNianPinDark", "jinianpin",
            [(n, x, y, 400) for n, x, y in LAMPS], "the souvenir shop's night overlay: holes lamp1-lamp5")
