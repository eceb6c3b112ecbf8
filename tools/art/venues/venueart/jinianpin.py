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

    children = [
        inst("jinianpin.XiaoChou", "xiaoChou", x=190, y=735),
        inst("jinianpin.GiftDesk", "giftDesk", x=640, y=440),
        inst("jinianpin.Balloon", "balloon1", x=330, y=420), inst("jinianpin.Balloon2", "balloon2", x=1000, y=300),
        inst("jinianpin.WuPinJia", "wuPinJia", x=1290, y=450),
        inst("jinianpin.YiFuGui2", "yiFuGui2", x=2950, y=552),
        inst("jinianpin.YiFuGui1", "yiFuGui1", x=3360, y=487),
        inst("jinianpin.CoffeeShop", "coffeeShop", x=3960, y=460),
        inst("jinianpin.Balloon3", "balloon3", x=3120, y=150), inst("jinianpin.Balloon4", "balloon4", x=3250, y=190),
        inst("jinianpin.IceCreamTable", "iceCreamTable", x=673, y=589),
        inst("jinianpin.CashCenter", "cashCenter", x=2326, y=905),
        inst("jinianpin.YuanDeng", "deng1", x=400, y=860), inst("jinianpin.YuanDeng", "deng2", x=960, y=860),
        inst("jinianpin.YuanDeng", "deng3", x=1180, y=880),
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
