"""The restaurant, CanTingStore (5303 wide): a dining room of three tables with six chairs
on the left and in the middle, the kitchen on the right (fridge, stove, sink, oven, toaster,
cupboards, drink and vending machines, a conveyor belt and a serving counter in front), the dinosaur
corner by the left wall, the two ceiling lamps and the night overlay CanTingDark.

The back wall ends where the no-go rectangles 1-3 end (y 770, 680, 774); the tables stand on
rectangles 4-9 (tops from y 804, legs to 1043) with the no-push-up bands 12-14 around them;
the conveyor belt and the serving counter in front stand on rectangles 10 and 11."""
from . import canting_drink, canting_goods, dining
from . import kitchen as kitchen_objects
from .kit import (BLUE, GREEN, GREY, ORANGE, WHITE, WOOD, YELLOW,
                  circle, dark, door, floor, hanging_lamp_body, inst, lamp_symbol, light, line,
                  overlay, path, picture, poly, rect, side_wall, wall_band, window)

WIDTH = 5303
WALL = "#FFE3B3"
KITCHEN_WALL = "#D6F5F0"
FLOOR = "#E9B97A"
KITCHEN_FLOOR = "#CFD8DC"

LAMPS = [("lamp1", 870, 300), ("lamp2", 4300, 300)]
ENTRANCE = (2535, 728)


def room():
    items = []
    items += wall_band(0, 1782, 770, WALL, skirting=WOOD)
    items += wall_band(1782, 3212, 680, light(WALL, 0.2), skirting=WOOD)
    items += wall_band(3212, WIDTH, 774, KITCHEN_WALL, skirting=GREY)
    # the kitchen's wall tiles
    d = ""
    for x in range(3240, WIDTH, 80):
        d += "M %d 380 L %d 752 " % (x, x)
    for y in range(380, 760, 80):
        d += "M 3212 %d L %d %d " % (y, WIDTH, y)
    items.append(line(d.strip(), dark(KITCHEN_WALL, 0.9), 3))
    items += floor(0, 3212, 680, FLOOR, tile=dark(FLOOR, 0.88))
    items += floor(3212, WIDTH, 774, KITCHEN_FLOOR, tile=dark(KITCHEN_FLOOR, 0.9))
    items += side_wall([(0, 0), (224, 0), (224, 778), (-4, 1280), (0, 1280)], dark(WALL, 0.9))
    # dining-room windows and pictures
    for x in (420, 760):
        items += window(x, 250, 300, 280)
    items += picture(2850, 260, 220, 180, WOOD, [path(poly([(2880, 420), (2960, 300), (3040, 420)]), GREEN, sw=4),
                                                 circle(3010, 310, 26, YELLOW, sw=3)])
    items += door(ENTRANCE[0], 680)
    # the restaurant's sign over the door: a plate and a fork
    items.append(circle(ENTRANCE[0], 200, 64, WHITE, sw=6))
    items.append(circle(ENTRANCE[0], 200, 40, light(BLUE, 0.6), sw=4))
    items.append(rect(ENTRANCE[0] - 110, 150, 14, 100, GREY, sw=3, radius=6))
    items.append(rect(ENTRANCE[0] + 96, 150, 14, 100, GREY, sw=3, radius=6))
    # the kitchen's hood over the stove
    items.append(path(poly([(4540, 120), (4900, 120), (4980, 300), (4460, 300)]), light(GREY, 0.5), sw=5))
    items.append(rect(4640, 0, 160, 120, light(GREY, 0.5), sw=5))
    items += kitchen_objects.WORKTOP
    return items


def build(lib):
    lib.art("canting.Room", room(), "the restaurant's walls, floor, windows, door and hood")
    lamp_symbol(lib, "canting.Lamp1", "ui.canting.Lamp1", hanging_lamp_body(ORANGE, 300), (0, 0, 26),
                2, hit=(-80, -80, 160, 120), note="restaurant ceiling lamp: 1 dark, 2 lit; the shade is the tap area `lamp`")

    kitchen_objects.build(lib)
    dining.build(lib)
    canting_drink.build(lib)
    canting_goods.build(lib)

    children = [inst(s, n, x=x, y=y) for n, s, x, y in dining.WALL]
    children += [inst("canting.DrinkMachine", "drinkMachine", x=2215, y=410),
                 canting_goods.places()["vending"]]
    children += [inst(s, n, x=x, y=y) for n, s, x, y in kitchen_objects.PLACES]
    name, sym, x, y = dining.COUNTER
    children.append(inst(sym, name, x=x, y=y))
    # the trays start as a pile on the serving counter; the scene stacks them on tp1
    for i in range(1, 6):
        children.append(inst("canting.TuoPan", "tp%d" % i, x=dining.TRAY_AT[0], y=dining.TRAY_AT[1] - (i - 1) * 2))
    chairs = []
    for cx in dining.TABLES:
        chairs += [cx - 260, cx + 260]
    for i, cx in enumerate(dining.TABLES):
        children.append(inst("canting.Desk", "desk%d" % (i + 1), x=cx, y=dining.DESK_Y))
    # the lock's fifth diamond (engine.json's Diamond5), half hidden behind the first chair
    children.append(inst("Diamond5", "diamond5", x=chairs[0] + 55, y=1000))
    for i, x in enumerate(chairs):
        children.append(inst("canting.Chair" if i % 2 == 0 else "canting.ChairR", "chair%d" % (i + 1),
                             x=x, y=dining.CHAIR_Y))
    children += canting_goods.places()["belt"]
    lib.add("canting.ContainerView", {"content": children},
            "the restaurant's object layer: kitchen, storage, tables, chairs, trays tp1-tp5")

    top = [inst("canting.Room")]
    top.append(inst("canting.Dinosaur", "dinosaur", x=560, y=570))
    for name, x, y in LAMPS:
        top.append(inst("canting.Lamp1", name, x=x, y=y))
    top.append(inst("canting.ContainerView", "containerView"))
    lib.add("CanTingStore", {"class": "ui.stores.CanTingStore", "content": top},
            "the restaurant, 5303 wide: room, dinosaur corner, lamps lamp1-lamp2, containerView")
    overlay(lib, "CanTingDark", "ui.stores.CanTingDark", "canting",
            [(n, x, y, 420) for n, x, y in LAMPS], "the restaurant's night overlay: holes lamp1-lamp2 on its lamps")
