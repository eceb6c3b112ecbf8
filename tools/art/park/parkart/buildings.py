"""The big background pieces: the five venue houses (their entrances stand in front of
them as objects), the photo balcony, the fountain and its flower beds. Drawn by day and by
night (lit windows). Each origin is at the middle of its base, on the back edge of the path,
unless said otherwise."""
from .common import (BLUE, CREAM, GREEN, GREY, INK, LIT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                     WOOD, YELLOW, circle, dark, ellipse, glow, light, line, path, poly, rect, star)
from .scenery import lamp_glow_window


def doorway(x0, x1, top, bottom=0, colour="#5B3A29"):
    """The dark hollow behind an entrance's door (the door object stands in front)."""
    return rect(x0, top, x1 - x0, bottom - top, colour, sw=6, radius=24)


def restaurant(lib, door):
    body = "#FFC58E"
    items = [
        rect(-440, -600, 60, 140, "#B86B4B", sw=5),                     # chimney
        circle(-400, -640, 26, WHITE, stroke="#D8E4EA", sw=4),
        circle(-370, -680, 34, WHITE, stroke="#D8E4EA", sw=4),
        path(poly([(-500, -470), (-430, -580), (430, -580), (500, -470)]), RED, sw=6),   # roof
        rect(-470, -470, 940, 470, body, sw=6),
    ]
    # the striped awning over the ground floor
    stripes = 12
    w = 940.0 / stripes
    for i in range(stripes):
        x = -470 + i * w
        items.append(path("M %.1f -330 L %.1f -330 L %.1f -270 Q %.1f -250 %.1f -270 Z" % (
            x, x + w, x + w, x + w / 2, x), RED if i % 2 == 0 else WHITE, stroke=dark(RED), sw=4))
    for x in (-400, 250):
        items += lamp_glow_window(x, -230, 150, 140, radius=16)
        items.append(rect(x - 10, -90, 170, 18, WOOD, sw=4))              # window sill
        items.append(circle(x + 35, -100, 14, RED, sw=3))                 # flower pots on the sill
        items.append(circle(x + 115, -100, 14, YELLOW, sw=3))
    for x in (-330, -60, 210):
        items += lamp_glow_window(x, -430, 110, 80, radius=12)
    # the sign: a plate with a spoon and a fork on the roof
    items += [
        circle(0, -575, 70, WHITE, stroke=dark(RED), sw=6),
        rect(-26, -615, 12, 80, GREY, sw=3, radius=6),                   # spoon
        ellipse(-20, -612, 16, 22, GREY, sw=3),
        rect(14, -605, 12, 70, GREY, sw=3, radius=6),                    # fork
        path("M 6 -640 L 6 -605 L 34 -605 L 34 -640", None, stroke=GREY, sw=6),
        line("M 20 -640 L 20 -610", GREY, 6),
        doorway(door[0], door[1], door[2]),
    ]
    lib.art_day_night("park.RestaurantHouse", items, "the restaurant's house; its door stands in front")


def gift_shop(lib, door):
    body = light(PINK, 0.25)
    items = [
        # a giant present on the roof
        rect(-110, -690, 220, 150, YELLOW, sw=6, radius=10),
        rect(-18, -690, 36, 150, RED, sw=4),
        path("M 0 -690 Q -70 -760 -90 -710 Q -80 -680 0 -690 Z", RED, sw=4),
        path("M 0 -690 Q 70 -760 90 -710 Q 80 -680 0 -690 Z", RED, sw=4),
        rect(-430, -540, 860, 540, body, sw=6),
    ]
    # scalloped teal awning
    scallops = 10
    w = 860.0 / scallops
    d = "M -430 -420 L -430 -470 L 430 -470 L 430 -420"
    for i in range(scallops):
        x1 = 430 - i * w
        d += " Q %.1f -380 %.1f -420" % (x1 - w / 2, x1 - w)
    items.append(path(d + " Z", TEAL, sw=5))
    for x in (-400, 200):
        items += lamp_glow_window(x, -350, 200, 230, glass=BLUE, radius=18)
    # toys in the windows: a ball and a little bear
    items += [
        circle(-340, -175, 32, RED, sw=4), path("M -372 -175 Q -340 -150 -308 -175", None, stroke=WHITE, sw=5),
        circle(-250, -190, 40, WOOD, sw=4), circle(-275, -228, 14, WOOD, sw=4), circle(-225, -228, 14, WOOD, sw=4),
        circle(-262, -195, 5, INK, stroke=False), circle(-238, -195, 5, INK, stroke=False),
        rect(250, -220, 80, 80, GREEN, sw=4, radius=8), rect(282, -220, 16, 80, YELLOW, stroke=False),
        star(370, -170, 34, YELLOW, sw=4),
        doorway(door[0], door[1], door[2]),
    ]
    lib.art_day_night("park.GiftShopHouse", items, "the souvenir shop's house")


def circus_tent(lib, door):
    items = []
    # roof: a striped cone
    peak = (0, -760)
    n = 10
    for i in range(n):
        xa = -660 + i * 132.0
        xb = xa + 132.0
        items.append(path(poly([peak, (xa, -400), (xb, -400)]), RED if i % 2 == 0 else WHITE,
                          stroke=dark(RED), sw=4))
    items += [
        line("M 0 -760 L 0 -830", INK, 6),
        path("M 0 -830 L 64 -812 L 0 -794 Z", YELLOW, sw=4),
        rect(-620, -400, 1240, 400, WHITE, stroke=dark(RED), sw=6),
    ]
    for i in range(10):
        if i % 2 == 0:
            items.append(rect(-620 + i * 124, -400, 124, 400, RED, stroke=False))
    items.append(rect(-620, -400, 1240, 400, None, stroke=dark(RED), sw=6))
    # yellow scallops along the roof's rim
    d = "M -680 -400"
    for i in range(12):
        x = -680 + i * 113.3
        d += " Q %.1f -340 %.1f -400" % (x + 56.7, x + 113.3)
    items.append(path(d + " Z", YELLOW, sw=5))
    for x in (-520, 520):
        items.append(star(x, -250, 46, YELLOW, sw=5))
        items.append(circle(x, -250, 80, None, stroke=YELLOW, sw=6))
    for x in (-400, 400):
        # blue glass by day: yellow portholes read as lamps left on
        items += lamp_glow_window(x - 40, -160, 80, 80, glass=BLUE, radius=40)
    items.append(doorway(door[0], door[1], door[2], colour="#4A1F2A"))
    lib.art_day_night("park.CircusTent", items, "the circus's big top")


def haunted_house(lib, door):
    wall = "#8E6BBF"
    roof = "#4B3B6B"
    items = [
        # towers
        rect(-560, -640, 180, 640, wall, sw=6),
        path(poly([(-590, -640), (-470, -820), (-350, -640)]), roof, sw=6),
        rect(380, -600, 170, 600, wall, sw=6),
        path(poly([(350, -600), (465, -770), (580, -600)]), roof, sw=6),
        # the crooked main house
        path(poly([(-400, 0), (-410, -540), (410, -560), (400, 0)]), wall, sw=6),
        path(poly([(-460, -530), (-20, -760), (460, -550)]), roof, sw=6),
    ]
    # windows, yellow-green when lit
    for (x, y, w, h) in ((-510, -520, 80, 110), (420, -480, 90, 110), (-300, -420, 120, 130),
                         (160, -430, 120, 130), (-60, -640, 100, 70)):
        win = rect(x, y, w, h, "#3A2E52", stroke=INK, sw=5, radius=40)
        win["_night"] = {"fill": "#E7FF8C", "stroke": "#9BC53D"}
        halo = glow(x + w / 2.0, y + h / 2.0, 110, "#E7FF8C", 0.35)
        halo["_nightOnly"] = True
        items += [halo, win, line("M %d %d L %d %d" % (x + w // 2, y, x + w // 2, y + h), INK, 5)]
    # bats and a moon-faced clock
    for (x, y, s) in ((-250, -700, 1.0), (230, -760, 0.8), (-150, -780, 0.7)):
        items.append(path("M %s %s q 30 -30 60 0 q 15 -18 30 0 q 30 -30 60 0 q -45 10 -75 35 q -30 -25 -75 -35 Z"
                          % (x - 75 * s, y), "#3A2E52", stroke=INK, sw=3))
    items += [
        circle(0, -250, 58, CREAM, sw=5),
        line("M 0 -250 L 0 -290 M 0 -250 L 26 -238", INK, 6),
        doorway(door[0], door[1], door[2], colour="#2B2140"),
    ]
    # a spooky little fence in front
    for x in range(-380, 400, 60):
        items.append(path(poly([(x, 0), (x, -70), (x + 12, -92), (x + 24, -70), (x + 24, 0)]), INK, sw=3))
    items.append(rect(-390, -52, 780, 12, INK, stroke=False))
    lib.art_day_night("park.HauntedHouse", items, "the haunted house")


def game_house(lib, door):
    body = light(BLUE, 0.35)
    items = [
        # the controller sign on the roof
        rect(-200, -700, 400, 170, INK, stroke="#111111", sw=6, radius=80),
        rect(-150, -640, 70, 24, WHITE, stroke=False, radius=6),
        rect(-127, -663, 24, 70, WHITE, stroke=False, radius=6),
        circle(90, -640, 18, RED, sw=3), circle(130, -610, 18, YELLOW, sw=3),
        circle(130, -670, 18, GREEN, sw=3), circle(170, -640, 18, TEAL, sw=3),
        rect(-440, -530, 880, 530, body, sw=6, radius=20),
        rect(-440, -530, 880, 70, PURPLE, sw=6, radius=20),
    ]
    for i in range(9):
        items.append(circle(-400 + i * 100, -495, 12, YELLOW, sw=3))
    # two screens with little invaders
    for x in (-400, 200):
        items += lamp_glow_window(x, -380, 200, 160, glass=TEAL, radius=12)
        items.append(rect(x + 70, -320, 60, 36, GREEN, sw=3))
        items.append(rect(x + 80, -340, 12, 20, GREEN, stroke=False))
        items.append(rect(x + 108, -340, 12, 20, GREEN, stroke=False))
    for x, c in ((-330, PINK), (330, YELLOW)):
        items.append(star(x, -120, 50, c, sw=5))
    items.append(doorway(door[0], door[1], door[2], colour="#1E2A4A"))
    lib.art_day_night("park.GameHouse", items, "the game room's house")


def photo_balcony(lib, width, height):
    """Origin at the left end of the platform's top; the platform is `width` long and its
    posts reach `height` down to the path."""
    cx = width / 2.0
    heart = ("M %.1f -14 C %.1f -60 %.1f -150 %.1f -215 C %.1f -300 %.1f -330 %.1f -250"
             " C %.1f -330 %.1f -300 %.1f -215 C %.1f -150 %.1f -60 %.1f -14" % (
                 cx - 150, cx - 200, cx - 215, cx - 205, cx - 190, cx - 40, cx,
                 cx + 40, cx + 190, cx + 205, cx + 215, cx + 200, cx + 150))
    items = [line(heart, dark(PINK, 0.85), 34), line(heart, PINK, 24), line(heart, light(PINK, 0.5), 8)]
    for it in items:  # a neon heart: it stays lit at night
        it["_night"] = {"stroke": it["stroke"]}
    for (fx, fy, c) in ((-150, -20, RED), (-205, -200, YELLOW), (0, -250, RED), (205, -200, YELLOW),
                        (150, -20, RED), (-110, -300, PURPLE), (110, -300, PURPLE)):
        st = star(cx + fx, fy, 24, c, r_in=12, n=6, sw=3)
        st["_night"] = {"fill": LIT, "stroke": "#F6B93B"}
        items.append(st)
    for x in (20, width / 2.0 - 14, width - 48):
        items.append(rect(x, 0, 28, height, WOOD, sw=5))
    items += [
        line("M 34 60 L %d %d M %d 60 L 34 %d" % (width / 2.0, height - 20, width - 34, height - 20), dark(WOOD), 8),
        rect(-10, -6, width + 20, 34, WOOD, sw=6, radius=6),
        line("M 0 12 L %d 12" % width, light(WOOD, 0.3), 4),
        # a ladder up the right side
        line("M %d %d L %d 0 M %d %d L %d 0" % (width + 60, height, width + 20, width + 20, height, width - 20),
             dark(WOOD), 10),
    ]
    for i in range(1, 7):
        t = i / 7.0
        y = height * (1 - t)
        items.append(line("M %.1f %.1f L %.1f %.1f" % (width + 60 - 40 * t, y, width + 20 - 40 * t, y), dark(WOOD), 8))
    lib.art_day_night("park.PhotoBalcony", items,
                      "the photo corner's balcony: characters stand on it in the camera's view")


def fountain(lib):
    items = [
        path("M -30 -60 Q -90 -230 -160 -70", None, stroke=light(TEAL, 0.4), sw=12),
        path("M 30 -60 Q 90 -230 160 -70", None, stroke=light(TEAL, 0.4), sw=12),
        path("M 0 -80 L 0 -300", None, stroke=light(TEAL, 0.5), sw=18),
        circle(0, -310, 26, light(TEAL, 0.6), stroke=TEAL, sw=4),
        ellipse(0, -40, 230, 46, light(GREY, 0.5), sw=6),
        ellipse(0, -46, 200, 30, TEAL, sw=4),
        rect(-26, -110, 52, 70, light(GREY, 0.5), sw=5),
        ellipse(0, -110, 70, 16, light(GREY, 0.5), sw=5),
        path("M -230 -40 L -230 -10 Q 0 30 230 -10 L 230 -40 Q 0 6 -230 -40 Z", light(GREY, 0.3), sw=6),
    ]
    water_glow = glow(0, -160, 260, TEAL, 0.4)
    water_glow["_nightOnly"] = True
    items.insert(0, water_glow)
    lib.art_day_night("park.Fountain", items, "the fountain of the far plaza; its basin stands on the path")


def flower_bed(lib):
    items = [ellipse(0, -22, 120, 28, "#8D6E63", sw=5), ellipse(0, -28, 104, 18, "#6D4C41", stroke=False)]
    for i, (dx, dy, c) in enumerate(((-70, -40, RED), (-35, -55, YELLOW), (0, -44, PINK), (35, -56, PURPLE),
                                     (70, -40, ORANGE), (-15, -66, RED), (20, -70, YELLOW))):
        items.append(star(dx, dy, 17, c, r_in=9, sw=3))
    lib.art_day_night("park.FlowerBed", items, "a round flower bed on the path")


def build(lib, doors, balcony):
    photo_balcony(lib, *balcony)
    restaurant(lib, doors["restaurant"])
    gift_shop(lib, doors["giftshop"])
    circus_tent(lib, doors["circus"])
    haunted_house(lib, doors["haunted"])
    game_house(lib, doors["game"])
    fountain(lib)
    flower_bed(lib)
