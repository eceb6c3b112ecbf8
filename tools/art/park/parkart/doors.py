"""The five venue entrances. Each is drawn in its own space around the doorway box and the
settle line its class uses (a character dropped in the open doorway settles on that line);
the door clip shows the door closed on frame 1 and open on frame 2. The venue's house is
part of the background, behind the entrance."""
from .common import (BLUE, GREEN, GREY, INK, LIT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                     WOOD, YELLOW, circle, dark, ellipse, glow, inst, keyframe, light, line, path,
                     poly, rect, star)

# Doorway boxes (x0, x1) and settle lines, in each entrance's own space; the door reaches
# from the settle line up by its height.
DOORS = {
    "restaurant": {"symbol": "shiwai.RestaurantButton", "cls": "ui.shiwai.RestaurantButton",
                   "x0": -117, "x1": 150, "settle": -131, "height": 290},
    "haunted": {"symbol": "shiwai.GuiWuButton", "cls": "ui.shiwai.GuiWuButton",
                "x0": -541, "x1": -265, "settle": 290, "height": 300},
    "giftshop": {"symbol": "shiwai.GiftShopButton", "cls": "ui.shiwai.GiftShopButton",
                 "x0": 50, "x1": 234, "settle": 24, "height": 260},
    "circus": {"symbol": "shiwai.MaXiTuan", "cls": "ui.shiwai.MaXiTuan",
               "x0": -265, "x1": 315, "settle": -92, "height": 330},
    "game": {"symbol": "shiwai.GameButton", "cls": "ui.shiwai.GameButton",
             "x0": -47, "x1": 104, "settle": -41, "height": 250},
}


def door_top(key):
    d = DOORS[key]
    return d["settle"] - d["height"]


def _two_frames(lib, name, closed, opened, note):
    lib.add(name, {"stops": [1, 2], "layers": [{"name": "door", "keyframes": [
        keyframe(1, closed), keyframe(2, opened)]}]}, note)


def _inside(x0, x1, top, bottom, colour=LIT):
    """What shows through an open door: a warm lit room."""
    return [rect(x0, top, x1 - x0, bottom - top, colour, stroke=dark(colour, 0.8), sw=5, radius=20),
            glow((x0 + x1) / 2.0, (top + bottom) / 2.0, (x1 - x0) * 0.6, WHITE, 0.6)]


def restaurant(lib):
    d = DOORS["restaurant"]
    x0, x1, b, t = d["x0"], d["x1"], d["settle"], door_top("restaurant")
    mid = (x0 + x1) / 2.0
    half = (x1 - x0) / 2.0
    leaf = lambda xa, xb: [rect(xa, t, xb - xa, b - t, WOOD, sw=5, radius=14),
                           circle((xa + xb) / 2.0, t + 80, 34, light(TEAL, 0.4), stroke=dark(WOOD), sw=5),
                           circle(xb - 16 if xa < mid else xa + 16, t + 170, 8, YELLOW, sw=3)]
    closed = leaf(x0, mid) + leaf(mid, x1)
    opened = _inside(x0, x1, t, b) + [
        rect(x0 - 6, t, 34, b - t, WOOD, sw=5, radius=10), rect(x1 - 28, t, 34, b - t, WOOD, sw=5, radius=10),
        # a table with a cake inside
        rect(mid - 60, b - 70, 120, 14, WOOD, sw=4), rect(mid - 8, b - 56, 16, 56, WOOD, sw=3),
        rect(mid - 30, b - 110, 60, 40, PINK, sw=4, radius=8), circle(mid, b - 118, 9, RED, sw=3),
    ]
    _two_frames(lib, "park.RestaurantDoor", closed, opened, "the restaurant's door")
    frame = [
        rect(x0 - 40, b - 10, x1 - x0 + 80, 30, light(GREY, 0.4), sw=5, radius=8),       # doorstep
        rect(x0 - 36, t - 30, 34, b - t + 30, RED, sw=5, radius=8),
        rect(x1 + 2, t - 30, 34, b - t + 30, RED, sw=5, radius=8),
        path("M %d %d L %d %d L %d %d Q %d %d %d %d Z" % (x0 - 60, t - 30, x1 + 60, t - 30, x1 + 60, t - 90,
                                                          mid, t - 150, x0 - 60, t - 90), RED, sw=6),
        # a chef's hat on the sign
        circle(mid - 26, t - 98, 24, WHITE, sw=4), circle(mid + 26, t - 98, 24, WHITE, sw=4),
        circle(mid, t - 112, 28, WHITE, sw=4), rect(mid - 34, t - 86, 68, 26, WHITE, sw=4, radius=4),
    ]
    lib.add(d["symbol"], {"class": d["cls"], "content": frame + [inst("park.RestaurantDoor", "door")]},
            "restaurant entrance: doorway x -117..150, characters settle at y -131")


def gift_shop(lib):
    d = DOORS["giftshop"]
    x0, x1, b, t = d["x0"], d["x1"], d["settle"], door_top("giftshop")
    closed = [rect(x0, t, x1 - x0, b - t, TEAL, sw=6, radius=16),
              star((x0 + x1) / 2.0, t + 80, 36, YELLOW, sw=4),
              circle(x1 - 24, t + 150, 9, YELLOW, sw=3),
              rect(x0 + 20, t + 180, x1 - x0 - 40, 50, light(TEAL, 0.3), stroke=dark(TEAL), sw=4, radius=8)]
    opened = _inside(x0, x1, t, b) + [
        path(poly([(x1, t), (x1 + 60, t + 20), (x1 + 60, b - 10), (x1, b)]), TEAL, sw=5),
        rect((x0 + x1) / 2.0 - 40, b - 90, 80, 70, RED, sw=4, radius=6),
        rect((x0 + x1) / 2.0 - 8, b - 90, 16, 70, YELLOW, stroke=False),
    ]
    _two_frames(lib, "park.GiftShopDoor", closed, opened, "the souvenir shop's door")
    frame = [
        rect(x0 - 40, b - 10, x1 - x0 + 80, 30, light(GREY, 0.4), sw=5, radius=8),
        rect(x0 - 30, t - 40, x1 - x0 + 60, b - t + 40, PINK, sw=6, radius=30),
        # a bow on top of the door
        path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % ((x0 + x1) / 2, t - 40, x0 + 20, t - 120, x0 + 10, t - 50,
                                                     x0 + 40, t - 30, (x0 + x1) / 2, t - 40), RED, sw=4),
        path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % ((x0 + x1) / 2, t - 40, x1 - 20, t - 120, x1 - 10, t - 50,
                                                     x1 - 40, t - 30, (x0 + x1) / 2, t - 40), RED, sw=4),
        circle((x0 + x1) / 2.0, t - 44, 18, RED, sw=4),
    ]
    lib.add(d["symbol"], {"class": d["cls"], "content": frame + [inst("park.GiftShopDoor", "door")]},
            "souvenir shop entrance: doorway x 50..234, characters settle at y 24")


def circus(lib):
    d = DOORS["circus"]
    x0, x1, b, t = d["x0"], d["x1"], d["settle"], door_top("circus")
    mid = (x0 + x1) / 2.0
    curtain = lambda xa, xb, c=RED: path("M %d %d L %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
        xa, t, xb, t, xb + (10 if xb > mid else -10), (t + b) / 2, xb, b, xa, b,
        xa - (10 if xa < mid else -10), (t + b) / 2, xa, t), c, sw=6)
    closed = [curtain(x0, mid), curtain(mid, x1)]
    for xa in (x0 + 50, x0 + 130, x0 + 210, mid + 50, mid + 130, mid + 210):
        closed.append(line("M %d %d L %d %d" % (xa, t + 20, xa, b - 10), dark(RED), 5))
    closed.append(circle(mid, (t + b) / 2.0, 22, YELLOW, sw=4))
    opened = _inside(x0 + 40, x1 - 40, t, b, colour="#5B2A7A") + [
        glow(mid, t + 120, 160, YELLOW, 0.6),
        star(mid - 90, t + 90, 26, YELLOW, sw=3), star(mid + 100, t + 70, 20, YELLOW, sw=3),
        ellipse(mid, b - 40, 150, 30, RED, sw=5), ellipse(mid, b - 48, 130, 20, YELLOW, stroke=False),
        path("M %d %d Q %d %d %d %d L %d %d Z" % (x0, t, x0 + 90, (t + b) / 2, x0 + 30, b, x0, b), RED, sw=6),
        path("M %d %d Q %d %d %d %d L %d %d Z" % (x1, t, x1 - 90, (t + b) / 2, x1 - 30, b, x1, b), RED, sw=6),
        circle(x0 + 52, (t + b) / 2.0, 14, YELLOW, sw=3), circle(x1 - 52, (t + b) / 2.0, 14, YELLOW, sw=3),
    ]
    _two_frames(lib, "park.CircusDoor", closed, opened, "the circus's curtains")
    frame = [
        rect(x0 - 50, b - 10, x1 - x0 + 100, 34, light(GREY, 0.4), sw=5, radius=8),
        rect(x0 - 46, t - 20, 40, b - t + 20, YELLOW, sw=5, radius=10),
        rect(x1 + 6, t - 20, 40, b - t + 20, YELLOW, sw=5, radius=10),
        path("M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (x0 - 70, t - 10, mid, t - 190, x1 + 70, t - 10,
                                                             x1 + 70, t + 30, mid, t - 130, x0 - 70, t + 30),
             BLUE, sw=6),
    ]
    for i in range(7):
        fx = x0 - 40 + i * (x1 - x0 + 80) / 6.0
        fy = t - 20 - 140 * (1 - ((fx - mid) / ((x1 - x0 + 140) / 2.0)) ** 2)
        frame.append(circle(fx, fy + 18, 12, YELLOW, stroke=ORANGE, sw=3))
    frame.append(star(mid, t - 160, 40, YELLOW, sw=5))
    lib.add(d["symbol"], {"class": d["cls"], "content": frame + [inst("park.CircusDoor", "door")]},
            "circus entrance: doorway x -265..315, characters settle at y -92")


def game_room(lib):
    d = DOORS["game"]
    x0, x1, b, t = d["x0"], d["x1"], d["settle"], door_top("game")
    closed = [rect(x0, t, (x1 - x0) / 2.0, b - t, light(TEAL, 0.4), stroke=dark(BLUE), sw=5),
              rect((x0 + x1) / 2.0, t, (x1 - x0) / 2.0, b - t, light(TEAL, 0.4), stroke=dark(BLUE), sw=5),
              line("M %d %d L %d %d" % (x0 + 14, t + 20, x0 + 40, t + 60), WHITE, 6),
              line("M %d %d L %d %d" % ((x0 + x1) / 2 + 14, t + 20, (x0 + x1) / 2 + 40, t + 60), WHITE, 6)]
    opened = _inside(x0, x1, t, b, colour="#3B2E7A") + [
        rect(x0 - 50, t, 56, b - t, light(TEAL, 0.4), stroke=dark(BLUE), sw=5),
        rect(x1 - 6, t, 56, b - t, light(TEAL, 0.4), stroke=dark(BLUE), sw=5),
        star((x0 + x1) / 2.0, t + 90, 30, PINK, sw=3),
        circle((x0 + x1) / 2.0 - 30, b - 60, 14, GREEN, sw=3), circle((x0 + x1) / 2.0 + 30, b - 60, 14, YELLOW, sw=3),
    ]
    _two_frames(lib, "park.GameDoor", closed, opened, "the game room's sliding door")
    frame = [
        rect(x0 - 60, b - 10, x1 - x0 + 120, 30, light(GREY, 0.4), sw=5, radius=8),
        rect(x0 - 60, t - 50, x1 - x0 + 120, b - t + 50, PURPLE, sw=6, radius=24),
    ]
    for i in range(6):
        frame.append(circle(x0 - 40 + i * (x1 - x0 + 80) / 5.0, t - 26, 10, YELLOW, stroke=ORANGE, sw=3))
    for j in range(4):
        frame.append(circle(x0 - 38, t + 30 + j * 60, 10, [PINK, TEAL, YELLOW, GREEN][j], sw=3))
        frame.append(circle(x1 + 38, t + 30 + j * 60, 10, [TEAL, YELLOW, GREEN, PINK][j], sw=3))
    lib.add(d["symbol"], {"class": d["cls"], "content": frame + [inst("park.GameDoor", "door")]},
            "game room entrance: doorway x -47..104, characters settle at y -41")


# --- the haunted house: locked by seven diamonds ----------------------------------------------

GUIWU_FRAMES = 30
DIAMOND_COLOURS = [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE]


def diamond_points(i):
    """Slot d(i+1) in the space of `diamonds`: an arch of seven over the door."""
    import math
    a = math.radians(180 + 30 * i)
    return 190 * math.cos(a), 110 * math.sin(a)


def haunted(lib):
    d = DOORS["haunted"]
    x0, x1, b, t = d["x0"], d["x1"], d["settle"], door_top("haunted")
    mid = (x0 + x1) / 2.0
    wood = "#6B4F3A"
    closed = [
        path("M %d %d L %d %d Q %d %d %d %d L %d %d Z" % (x0, b, x0, t + 80, mid, t - 60, x1, t + 80, x1, b),
             wood, stroke="#3E2C20", sw=6),
        line("M %d %d L %d %d M %d %d L %d %d" % (mid, t + 10, mid, b, x0 + 20, t + 150, x1 - 20, t + 150), "#3E2C20", 6),
        circle(mid + 40, t + 190, 12, YELLOW, sw=3),
    ]
    opened = [
        path("M %d %d L %d %d Q %d %d %d %d L %d %d Z" % (x0, b, x0, t + 80, mid, t - 60, x1, t + 80, x1, b),
             "#2B2140", stroke="#3E2C20", sw=6),
        glow(mid, t + 120, 130, "#E7FF8C", 0.5),
        circle(mid - 30, t + 110, 10, "#E7FF8C", stroke=False), circle(mid + 30, t + 110, 10, "#E7FF8C", stroke=False),
        path(poly([(x0, t + 80), (x0 + 50, t + 100), (x0 + 50, b - 10), (x0, b)]), wood, stroke="#3E2C20", sw=5),
    ]
    lib.art("park.GuiWuDoorShut", closed, "the haunted house's door, shut")
    _two_frames(lib, "park.GuiWuDoor", [inst("park.GuiWuDoorShut")], opened, "the haunted house's door")
    for i, c in enumerate(DIAMOND_COLOURS):
        lib.art("park.Gem%d" % (i + 1), [
            path(poly([(-18, -19), (18, -19), (28, -7), (0, 25), (-28, -7)]), c, sw=4),
            path(poly([(-18, -19), (-9, -7), (9, -7), (18, -19)]), light(c, 0.5), stroke=False),
        ], "diamond %d in its slot" % (i + 1))
    sockets = []
    slots = []
    for i in range(7):
        x, y = diamond_points(i)
        sockets.append(circle(x, y, 30, "#3A2E52", stroke=INK, sw=5))
        sockets.append(path(poly([(x - 16, y - 7), (x - 9, y - 17), (x + 9, y - 17), (x + 16, y - 7), (x, y + 17)]),
                            "#524470", stroke=False))
        slots.append(inst("park.Gem%d" % (i + 1), "d%d" % (i + 1), x=x, y=y))
    lib.add("park.GuiWuDiamonds", {"content": sockets + slots},
            "the lock's seven diamond slots d1-d7 (the slot images show once a diamond is set)")
    lib.art("park.GuiWuChains", [
        line("M %d %d L %d %d M %d %d L %d %d" % (x0 - 10, t + 60, x1 + 10, b - 40, x1 + 10, t + 60, x0 - 10, b - 40),
             GREY, 16),
        line("M %d %d L %d %d M %d %d L %d %d" % (x0 - 10, t + 60, x1 + 10, b - 40, x1 + 10, t + 60, x0 - 10, b - 40),
             light(GREY, 0.5), 5),
    ], "chains across the locked door")
    lib.art("park.GuiWuPadlock", [
        path("M -30 -10 L -30 -40 A 30 30 0 0 1 30 -40 L 30 -10", None, stroke=GREY, sw=14),
        rect(-48, -14, 96, 80, YELLOW, stroke=dark(ORANGE), sw=6, radius=14),
        circle(0, 18, 10, INK, stroke=False), rect(-4, 20, 8, 26, INK, stroke=False),
    ], "the padlock")
    arch = [
        path("M %d %d L %d %d Q %d %d %d %d L %d %d Z" % (x0 - 50, b + 20, x0 - 50, t + 60, mid, t - 130, x1 + 50,
                                                       t + 60, x1 + 50, b + 20), "#6E6A80", stroke=INK, sw=6),
        rect(x0 - 70, b - 6, x1 - x0 + 140, 30, "#5A566B", stroke=INK, sw=5, radius=6),
        # two pumpkins by the door
        ellipse(x0 - 110, b - 30, 50, 40, ORANGE, sw=5), line("M %d %d L %d %d" % (x0 - 110, b - 70, x0 - 104, b - 88),
                                                              GREEN, 8),
        ellipse(x1 + 110, b - 30, 50, 40, ORANGE, sw=5), line("M %d %d L %d %d" % (x1 + 110, b - 70, x1 + 116, b - 88),
                                                              GREEN, 8),
        path(poly([(x0 - 128, b - 40), (x0 - 116, b - 52), (x0 - 104, b - 40)]), INK, stroke=False),
        path(poly([(x1 + 92, b - 40), (x1 + 104, b - 52), (x1 + 116, b - 40)]), INK, stroke=False),
    ]
    di = lambda **kw: inst("park.GuiWuDiamonds", "diamonds", x=mid, y=t - 40, **kw)
    lock = lambda y=(t + b) / 2.0 - 20, **kw: inst("park.GuiWuPadlock", "padlock", x=mid, y=y, **kw)
    chains = lambda **kw: inst("park.GuiWuChains", "chains", **kw)
    K = GUIWU_FRAMES
    lib.add(d["symbol"], {
        "class": d["cls"],
        "stops": [1, K],
        "layers": [
            {"name": "arch", "keyframes": [keyframe(1, arch)]},
            {"name": "door", "keyframes": [
                keyframe(1, [inst("park.GuiWuDoorShut")], duration=K - 1),
                keyframe(K, [inst("park.GuiWuDoor", "doorView")]),
            ]},
            {"name": "chains", "keyframes": [
                keyframe(1, [chains()], duration=10),
                keyframe(11, [chains()], tween="easeIn"),
                keyframe(22, [chains(y=60, alpha=0)], duration=1),
                {"frame": 23},
            ]},
            {"name": "lock", "keyframes": [
                keyframe(1, [lock()], duration=1),
                keyframe(2, [lock()], tween="easeOut"),
                keyframe(8, [lock(rotation=-25, scale=1.2)], tween="easeIn"),
                keyframe(20, [lock(y=b - 40, rotation=-90, alpha=0)], duration=1),
                {"frame": 21},
            ]},
            {"name": "diamonds", "keyframes": [
                keyframe(1, [di()], duration=12),
                keyframe(13, [di()], tween="easeIn"),
                keyframe(K - 1, [di(alpha=0, scale=1.3)], duration=1),
                {"frame": K},
            ]},
            {"name": "sparkle", "keyframes": [
                {"frame": 1, "duration": 9},
                keyframe(10, [inst("park.Sparkle", x=mid, y=t + 60, scale=0.3)], tween="easeOut"),
                keyframe(K - 1, [inst("park.Sparkle", x=mid, y=t + 60, scale=2.2, alpha=0)], duration=1),
                # gone on the open frame, where it would catch the door's presses
                {"frame": K},
            ]},
        ],
    }, "haunted house entrance: frame 1 locked with the diamond slots; the lock opens on "
       "frames 2-29; frame 30 shows the open entrance with doorView; doorway x -541..-265, "
       "characters settle at y 290")


# The three diamonds of the lock that lie in the park (the engine's Diamond1-Diamond3,
# engine.json), each half hidden behind a piece that stands in front of it in containerView:
# (name, symbol, x, y), the diamond's centre 42 units above its foot.
DIAMONDS = [
    ("diamond1", "Diamond1", 5070, 863),    # behind the first potted plant's pot, on its right
    ("diamond2", "Diamond2", 5820, 868),    # behind the second potted plant's pot, on its left
    ("diamond3", "Diamond3", 18040, 876),   # behind the rubbish bin near the haunted house
]


def diamonds():
    """The park's diamonds as children of containerView, behind the pieces that half hide them."""
    return list(DIAMONDS)


def build(lib):
    restaurant(lib)
    gift_shop(lib)
    circus(lib)
    game_room(lib)
    haunted(lib)


def house_doorways():
    """The hollow each house leaves behind its entrance's door, in the entrance's space:
    (x0, x1, top)."""
    out = {}
    for key, d in DOORS.items():
        out[key] = (d["x0"] - 14, d["x1"] + 14, door_top(key) - 14)
    return out
