"""Scenery that reacts to a touch and the small attractions: street lamp, signpost,
day-night switch, ticket booth, ticket till, ticket gate, ticket, camera, photo frames and
wall, bench, plant, rubbish bin. Named children, frames and coordinates follow the classes
that drive them; the rest is drawn to fit around those."""
from .common import (BLUE, CREAM, GREEN, GREY, INK, LIT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                     WOOD, YELLOW, circle, dark, ellipse, glow, inst, keyframe, light, line, path,
                     poly, rect, star)

POLE = "#3E6B8A"

# The street lamp's lantern, in the lamp's own space (the night overlay's hole sits on it).
LAMP_HEAD = (0, -410)
LAMP_FRAMES = 201
LAMP_LIT = 60
LAMP_CLOSE = 181


def street_lamp(lib):
    hx, hy = LAMP_HEAD
    lib.art("park.LampPost", [
        rect(-34, -30, 68, 30, POLE, sw=5, radius=8),
        rect(-12, hy + 60, 24, -hy - 90, POLE, sw=4),
        path("M 12 %d Q 60 %d 40 %d" % (hy + 120, hy + 110, hy + 160), None, stroke=POLE, sw=8),
        path("M -12 %d Q -60 %d -40 %d" % (hy + 120, hy + 110, hy + 160), None, stroke=POLE, sw=8),
        path(poly([(-40, hy - 40), (0, hy - 80), (40, hy - 40)]), POLE, sw=4),
        rect(-34, hy - 40, 68, 86, light(GREY, 0.6), stroke=POLE, sw=6, radius=10),
        line("M 0 %d L 0 %d" % (hy - 40, hy + 46), POLE, 5),
        rect(-26, hy + 46, 52, 18, POLE, sw=4, radius=4),
        circle(0, hy - 86, 9, YELLOW, sw=3),
    ], "the street lamp's post and its unlit lantern")
    lib.art("park.LampLight", [
        glow(hx, hy, 190, LIT, 0.7),
        rect(-28, hy - 34, 56, 74, LIT, stroke="#F6B93B", sw=4, radius=8),
        circle(0, hy, 16, WHITE, stroke=False, alpha=0.9),
    ], "the street lamp's light: the lit lantern and its glow")
    light_inst = lambda **kw: inst("park.LampLight", "light", **kw)
    lib.add("shiwai.LuDeng", {
        "class": "ui.shiwai.LuDeng",
        "labels": {"close": LAMP_CLOSE},
        "stops": [1, LAMP_LIT, LAMP_FRAMES],
        "layers": [
            {"name": "post", "keyframes": [keyframe(1, [inst("park.LampPost", "post")])]},
            {"name": "light", "keyframes": [
                {"frame": 1, "duration": 1},
                keyframe(2, [light_inst(alpha=0, scale=0.3)], tween="easeOut"),
                keyframe(12, [light_inst(alpha=1, scale=1.15)], tween="easeInOut"),
                keyframe(18, [light_inst(alpha=0.6, scale=0.95)], tween="easeOut"),
                keyframe(26, [light_inst()], duration=LAMP_CLOSE - 26),
                keyframe(LAMP_CLOSE, [light_inst()], tween="easeIn"),
                keyframe(LAMP_FRAMES, [light_inst(alpha=0, scale=0.4)]),
            ]},
        ],
    }, "street lamp: frame 1 unlit; 2-60 switching on (stops lit on 60); from \"close\" "
       "switching off (stops unlit on 201)")


def signpost(lib):
    """Origin between the two boards: a tap above it means the upper board."""
    lib.add("shiwai.LuBiao", {"class": "ui.shiwai.LuBiao", "content": [
        rect(-14, -250, 28, 510, WOOD, sw=5, radius=6),
        ellipse(0, 258, 50, 12, dark(WOOD), stroke=False),
        circle(0, -258, 18, RED, sw=4),
        # upper board, pointing left, with a star
        path(poly([(-230, -120), (-180, -200), (170, -200), (170, -40), (-180, -40)]), YELLOW, sw=6),
        star(-40, -120, 52, ORANGE, sw=4),
        circle(70, -120, 26, RED, sw=4),
        # lower board, pointing right, with a heart
        path(poly([(-170, 30), (180, 30), (230, 110), (180, 190), (-170, 190)]), TEAL, sw=6),
        path("M 40 150 C -40 100 -10 40 40 78 C 90 40 120 100 40 150 Z", PINK, stroke=dark(PINK), sw=4),
        circle(-80, 110, 26, GREEN, sw=4),
    ]}, "signpost: two boards, the upper one above the origin, the lower one below")


def day_night_switcher(lib):
    rays = []
    for i in range(12):
        rays.append(path(poly(_ray(i * 30, 64, 96, 11)), YELLOW, stroke=dark(ORANGE, 0.9), sw=3))
    lib.art("park.SwitchSun", rays + [
        circle(0, 0, 62, YELLOW, stroke=ORANGE, sw=6),
        circle(-20, -10, 7, INK, stroke=False), circle(20, -10, 7, INK, stroke=False),
        path("M -22 14 Q 0 34 22 14", None, stroke=INK, sw=5),
        circle(-36, 10, 9, "#FF9F9F", stroke=False), circle(36, 10, 9, "#FF9F9F", stroke=False),
    ], "the switch's sun")
    lib.art("park.SwitchMoon", [
        glow(0, 0, 110, "#C7D2FE", 0.6),
        path("M 20 -66 A 68 68 0 1 0 60 34 A 56 56 0 1 1 20 -66 Z", "#FFF3B0", stroke="#E1C340", sw=6),
        circle(-22, -6, 6, INK, stroke=False),
        path("M -38 20 Q -24 32 -8 22", None, stroke=INK, sw=4),
        star(50, -50, 14, "#FFF3B0", sw=3), star(70, 10, 10, "#FFF3B0", sw=3),
    ], "the switch's moon")
    lib.add("DayNightSwitcher", {"class": "ui.shiwai.DayNightSwitcher", "content": [
        circle(0, 0, 108, light(BLUE, 0.55), stroke=WHITE, sw=10),
        circle(0, 0, 108, None, stroke=light(BLUE, 0.2), sw=4),
        inst("park.SwitchSun", "sun"),
        inst("park.SwitchMoon", "moon", alpha=0),
    ]}, "day-night switch: the sun and the moon cross-fade")


def _ray(deg, r0, r1, half):
    import math
    a = math.radians(deg)
    da = math.radians(half)
    return [(r0 * math.cos(a - da), r0 * math.sin(a - da)), (r1 * math.cos(a), r1 * math.sin(a)),
            (r0 * math.cos(a + da), r0 * math.sin(a + da))]


# --- the ticket booth, till and gate --------------------------------------------------------

BOOTH_COUNTER_Y = -247
BOOTH_CLERK = (130, -213)


def ticket(lib):
    lib.add("shiwai.Ticket", {"class": "ui.shiwai.Ticket", "content": [
        path("M -46 -56 L 46 -56 L 46 -38 A 10 10 0 0 0 46 -18 L 46 0 L -46 0 L -46 -18 A 10 10 0 0 0 -46 -38 Z",
             ORANGE, sw=4),
        line("M -20 -52 L -20 -4", WHITE, 3),
        star(12, -28, 16, YELLOW, sw=3),
    ]}, "a ticket; its foot at the origin")


def clerk_placeholder(lib):
    lib.art("park.ClerkBunny", [
        path("M -36 -250 Q -50 -340 -22 -345 Q 0 -340 -10 -250 Z", WHITE, stroke="#D5D5E0", sw=5),
        path("M 36 -250 Q 50 -340 22 -345 Q 0 -340 10 -250 Z", WHITE, stroke="#D5D5E0", sw=5),
        path("M -22 -262 Q -30 -320 -20 -330 Q -12 -320 -16 -262 Z", PINK, stroke=False),
        path("M 22 -262 Q 30 -320 20 -330 Q 12 -320 16 -262 Z", PINK, stroke=False),
        rect(-44, -120, 88, 120, light(BLUE, 0.3), stroke=dark(BLUE), sw=5, radius=30),
        circle(0, -180, 62, WHITE, stroke="#D5D5E0", sw=5),
        circle(-22, -188, 7, INK, stroke=False), circle(22, -188, 7, INK, stroke=False),
        ellipse(0, -168, 8, 6, PINK, stroke=False),
        path("M -12 -152 Q 0 -142 12 -152", None, stroke=INK, sw=4),
    ], "stands where the booth's clerk (character 1) will stand")


def ticket_booth(lib):
    cy = BOOTH_COUNTER_Y
    back = [
        rect(-240, -560, 550, 560, light(RED, 0.55), sw=6),
        rect(-214, -480, 498, 480 + cy, "#FBE3C0", stroke=dark(RED), sw=5, radius=12),
        star(200, -420, 26, YELLOW, sw=3), star(-150, -420, 20, YELLOW, sw=3),
    ]
    front = [
        rect(-240, cy, 550, -cy, WHITE, stroke=dark(RED), sw=6),
    ]
    for i in range(5):
        front.append(rect(-240 + i * 110, cy, 55, -cy, RED, stroke=False))
    front += [
        rect(-240, cy, 550, -cy, None, stroke=dark(RED), sw=6),
        rect(-252, cy - 14, 574, 24, WOOD, sw=5, radius=6),                 # the counter top
        circle(35, -120, 50, YELLOW, sw=5),
        path("M 5 -135 L 65 -135 L 65 -122 A 8 8 0 0 0 65 -106 L 65 -95 L 5 -95 L 5 -106 A 8 8 0 0 0 5 -122 Z",
             ORANGE, sw=3),
    ]
    lib.art("park.BoothFront", front, "the booth's counter and its front, in front of the clerk")
    roof = []
    n = 7
    for i in range(n):
        x = -270 + i * (610.0 / n)
        roof.append(path("M %.1f -560 L %.1f -560 L %.1f -510 Q %.1f -485 %.1f -510 Z" % (
            x, x + 610.0 / n, x + 610.0 / n, x + 305.0 / n, x), YELLOW if i % 2 else ORANGE,
            stroke=dark(ORANGE), sw=4))
    roof += [
        path(poly([(-280, -560), (35, -700), (350, -560)]), RED, sw=6),
        circle(35, -640, 40, WHITE, stroke=dark(RED), sw=5),
        star(35, -640, 26, YELLOW, sw=3),
    ]
    lib.art("park.BoothRoof", roof, "the booth's roof and awning")
    tickets = [inst("shiwai.Ticket", "ticket%d" % (i + 1), x=-170 + i * 58, y=cy) for i in range(4)]
    lib.add("shiwai.ShouPiaoTing", {"class": "ui.shiwai.ShouPiaoTing", "content":
        back + [inst("park.ClerkBunny", "person1", x=BOOTH_CLERK[0], y=BOOTH_CLERK[1]),
                inst("park.BoothFront"), inst("park.BoothRoof")] + tickets},
        "ticket booth: the clerk stands at person1, the tickets lie on the counter (y -247)")


TILL_FRAMES = 36


def ticket_till(lib):
    lib.art("park.TillBody", [
        rect(-70, -230, 140, 230, WOOD, sw=5, radius=8),
        rect(-110, -330, 220, 110, BLUE, sw=6, radius=18),
        rect(-96, -370, 192, 52, INK, stroke="#1B2022", sw=4, radius=10),
        rect(-90, -300, 180, 20, light(BLUE, 0.4), stroke=False, radius=8),
    ] + [circle(-70 + i * 35, -262, 11, [RED, YELLOW, GREEN, TEAL, WHITE][i], sw=3) for i in range(5)],
        "the ticket till's body with its blank display")
    lib.art("park.TillDrawer", [
        rect(-100, -226, 200, 40, light(BLUE, 0.2), stroke=dark(BLUE), sw=5, radius=6),
        circle(0, -206, 9, YELLOW, sw=3),
        circle(-50, -214, 10, YELLOW, sw=3), circle(40, -214, 10, "#D0D0D0", sw=3),
    ], "the till's coin drawer")
    drawer = lambda **kw: inst("park.TillDrawer", "drawer", **kw)
    lib.add("shiwai.TicketCounter", {
        "class": "ui.shiwai.TicketCounter",
        "stops": [1],
        "layers": [
            {"name": "drawer", "keyframes": [
                keyframe(1, [drawer()], tween="easeOut"),
                keyframe(8, [drawer(x=0, y=34)], duration=22),
                keyframe(30, [drawer(y=34)], tween="easeIn"),
                keyframe(TILL_FRAMES, [drawer()]),
            ]},
            {"name": "body", "keyframes": [keyframe(1, [inst("park.TillBody")])]},
            {"name": "display", "keyframes": [
                {"frame": 1, "duration": 1},
                keyframe(2, [inst("CashDisplay", "cashDisplay", y=-344, scaleX=1.0, scaleY=0.7)]),
            ]},
        ],
    }, "ticket till: rests on frame 1; a tap plays it, and the price shows from frame 2")


GATE_FRAMES = 24
GATE_ANI_FRAMES = 20
GATE_FLOOR = -254


def ticket_gate(lib):
    f = GATE_FLOOR
    lib.art("park.GatePanel", [
        rect(0, -150, 200, 130, light(GREEN, 0.2), sw=5, radius=16),
        circle(100, -85, 26, WHITE, stroke=dark(GREEN), sw=4),
        star(100, -85, 16, YELLOW, sw=3),
    ], "one wing of the gate's door; the origin at its hinge")
    wing = lambda name, x, sx: inst("park.GatePanel", name, x=x, y=f, scaleX=sx, scaleY=1.0)
    closed = [wing("left", -212, 1.0), wing("right", 222, -1.0)]
    opened = [wing("left", -212, 0.18), wing("right", 222, -0.18)]
    lib.add("park.GateDoor", {
        "stops": [1],
        "layers": [{"name": "wings", "keyframes": [
            keyframe(1, closed, duration=1),
            keyframe(2, closed, tween="easeOut"),
            keyframe(8, opened, duration=8),
            keyframe(16, opened, tween="easeIn"),
            keyframe(GATE_FRAMES, closed),
        ]}],
    }, "the gate's door: closed on frame 1; from frame 2 it opens and closes once")
    lib.art("park.GateLampOff", [
        rect(-22, -18, 44, 30, GREY, sw=4, radius=6),
        circle(0, -40, 30, light(RED, 0.4), stroke=dark(RED), sw=5),
    ], "the gate's lamp, off")
    lib.art("park.GateLampOn", [
        glow(0, -40, 90, "#B8FFB0", 0.7),
        circle(0, -40, 30, "#7CFF6B", stroke=dark(GREEN), sw=5),
        circle(-10, -50, 9, WHITE, stroke=False),
    ], "the gate's lamp, lit")
    on = [inst("park.GateLampOff"), inst("park.GateLampOn", "on")]
    off = [inst("park.GateLampOff")]
    lib.add("park.GateLamp", {
        "stops": [1],
        "layers": [{"name": "lamp", "keyframes": [
            keyframe(1, off, duration=1),
            keyframe(2, on, duration=6),
            keyframe(8, off, duration=2),
            keyframe(10, on, duration=6),
            keyframe(16, off, duration=2),
            keyframe(18, on, duration=GATE_FRAMES - 18),
            keyframe(GATE_FRAMES, off),
        ]}],
    }, "the gate's lamp: off on frame 1; from frame 2 it blinks once through")
    lib.art("park.GateSlot", [
        rect(-60, -16, 120, 32, INK, stroke="#111111", sw=4, radius=10),
        rect(-46, -5, 92, 10, "#000000", stroke=False, radius=5),
    ], "the gate's ticket slot")
    tkt = lambda **kw: inst("shiwai.Ticket", "ticket", **kw)
    sx, sy = -300, -332
    lib.add("park.GateSwallow", {
        "stops": [GATE_ANI_FRAMES],
        "layers": [
            {"name": "slot", "keyframes": [keyframe(1, [inst("park.GateSlot", x=sx, y=sy)])]},
            {"name": "ticket", "keyframes": [
                keyframe(1, [tkt(x=sx, y=sy - 70, rotation=-20)], tween="easeIn"),
                keyframe(8, [tkt(x=sx, y=sy + 10)], tween="easeIn"),
                keyframe(16, [tkt(x=sx, y=sy + 10, scaleX=0.6, scaleY=0.25, alpha=0)], duration=1),
                {"frame": 17},
            ]},
            {"name": "sparkle", "keyframes": [
                {"frame": 1, "duration": 12},
                keyframe(13, [inst("park.Sparkle", x=sx + 80, y=sy - 40, scale=0.4)], tween="easeOut"),
                keyframe(GATE_ANI_FRAMES, [inst("park.Sparkle", x=sx + 80, y=sy - 40, scale=1.1, alpha=0)]),
            ]},
        ],
    }, "the gate swallows a ticket; it rests on its last frame")
    lib.art("park.Sparkle", [star(0, 0, 40, YELLOW, r_in=12, n=4, sw=3)], "a little sparkle")
    arch = [
        # the platform the passage stands on
        rect(-420, f, 730, 36, light(GREY, 0.4), sw=5, radius=8),
        # the ticket reader on the left
        rect(-400, f - 220, 200, 220, TEAL, sw=6, radius=20),
        rect(-380, f - 200, 160, 44, light(TEAL, 0.5), stroke=False, radius=10),
        path(poly([(-330, f - 140), (-300, f - 120), (-270, f - 140)]), YELLOW, sw=3),
        # pillars and the rainbow arch
        rect(-420, -820, 70, 820 + f, PURPLE, sw=6, radius=10),
        rect(240, -820, 70, 820 + f, PURPLE, sw=6, radius=10),
    ]
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE)):
        w = 36
        r = 365 - i * w
        arch.append(path("M %d -700 A %d %d 0 0 1 %d -700" % (-55 - r, r, r * 0.5, -55 + r), None, stroke=c, sw=w + 2))
    arch += [star(-385, -840, 34, YELLOW, sw=4), star(275, -840, 34, YELLOW, sw=4)]
    lib.add("shiwai.YanPiaoJi", {"class": "ui.shiwai.YanPiaoJi", "content": arch + [
        inst("park.GateSwallow", "ani"),
        inst("park.GateDoor", "door"),
        inst("park.GateLamp", "lamp", x=-55, y=-880),
    ]}, "ticket gate: the slot, the door and the lamp; characters queue in the passage (y -254)")


# --- the photo corner -----------------------------------------------------------------------

def camera(lib):
    lib.art("park.CameraFlash", [
        glow(0, 0, 120, WHITE, 0.9),
        star(0, 0, 60, "#FFFBD0", r_in=20, n=8, stroke=YELLOW, sw=3),
    ], "the camera's flash")
    lib.art("park.CameraHit", [rect(-110, -140, 225, 165, INK, stroke=False, alpha=0.25, radius=20)],
            "the area that counts as the camera for presses")
    lib.add("shiwai.UCamera", {"class": "ui.shiwai.UCamera", "content": [
        # tripod
        line("M 0 20 L -90 300 M 0 20 L 90 300 M 0 20 L 0 300", INK, 10),
        rect(-30, 10, 60, 26, GREY, sw=4, radius=6),
        # body with the preview screen at (-71, -87), 132 x 81
        rect(-60, -140, 60, 36, RED, sw=5, radius=8),
        rect(-100, -112, 196, 128, RED, sw=6, radius=20),
        rect(-78, -94, 146, 95, INK, stroke="#111111", sw=4, radius=8),
        rect(-71, -87, 132, 81, "#0F1A20", stroke=False),
        rect(90, -104, 16, 116, dark(RED), stroke=INK, sw=4, radius=6),     # the photo slot
        circle(60, -126, 14, YELLOW, sw=4),                                   # shutter button
        inst("park.CameraHit", "clickArea", alpha=0),
        inst("park.CameraFlash", "light", x=-30, y=-150, visible=False),
    ]}, "the camera: its preview screen at (-71, -87), photos slide out of its right side")


def photo_frame(lib):
    lib.add("shiwai.PhotoFrame", {"class": "ui.shiwai.PhotoFrame", "content": [
        rect(-98, -72, 196, 144, YELLOW, stroke=dark(ORANGE), sw=6, radius=10),
        rect(-80, -54, 160, 108, CREAM, stroke=dark(YELLOW), sw=4),
        path("M -60 30 L -25 -5 L 0 20 L 25 -10 L 60 30 Z", light(GREY, 0.6), stroke=False),
        circle(40, -25, 10, light(GREY, 0.6), stroke=False),
    ]}, "a picture frame; a photo hangs at its centre")


def photos_wall(lib):
    lib.add("shiwai.PhotosWall", {"class": "ui.shiwai.PhotosWall", "content": [
        rect(-330, -300, 30, 300, WOOD, sw=5),
        rect(300, -300, 30, 300, WOOD, sw=5),
        rect(-360, -520, 720, 260, "#8ED47E", stroke=dark(GREEN), sw=6, radius=30),
        path("M -360 -480 Q -300 -560 -240 -500 Q -180 -570 -120 -510 Q -60 -570 0 -510 Q 60 -570 120 -510"
             " Q 180 -570 240 -500 Q 300 -560 360 -480 Z", light(GREEN, 0.2), stroke=dark(GREEN), sw=5),
        inst("shiwai.PhotoFrame", "frame1", x=-220, y=-390),
        inst("shiwai.PhotoFrame", "frame2", x=0, y=-390),
        inst("shiwai.PhotoFrame", "frame3", x=220, y=-390),
    ]}, "the photo wall with three frames")


BENCH_LEGS = 80


def bench(lib):
    # the seat board, and over it the clear band where things laid on the bench lie (their
    # centre on y -43), so that the seat area also meets an object already on the bench
    lib.art("park.BenchSeat", [rect(-200, -90, 400, 78, WOOD, stroke=False, alpha=0),
                               rect(-200, -12, 400, 26, WOOD, sw=5, radius=8)], "the bench's seat")
    lib.add("shiwai.LongChair", {"class": "ui.shiwai.LongChair", "content": [
        rect(-170, -10, 22, BENCH_LEGS + 10, INK, stroke=False, radius=4),
        rect(148, -10, 22, BENCH_LEGS + 10, INK, stroke=False, radius=4),
        rect(-190, -130, 380, 30, WOOD, sw=5, radius=8),
        rect(-190, -88, 380, 30, WOOD, sw=5, radius=8),
        rect(-176, -140, 18, 140, INK, stroke=False, radius=4),
        rect(158, -140, 18, 140, INK, stroke=False, radius=4),
        inst("park.BenchSeat", "hitView"),
    ]}, "the photo corner's bench: characters sit on its seat line (y 4.4)")


def plant(lib):
    lib.add("shiwai.Plant", {"class": "ui.shiwai.Plant", "content": [
        path("M -40 -150 Q -110 -230 -80 -300 Q -20 -240 -10 -150 Z", GREEN),
        path("M 40 -150 Q 110 -230 80 -300 Q 20 -240 10 -150 Z", GREEN),
        path("M -12 -150 Q -30 -280 0 -340 Q 30 -280 12 -150 Z", light(GREEN, 0.2)),
        star(0, -345, 22, PINK, sw=3),
        path("M -70 -150 L 70 -150 L 50 0 L -50 0 Z", ORANGE, sw=5),
        rect(-80, -168, 160, 28, dark(ORANGE, 0.9), sw=5, radius=6),
    ]}, "a potted plant; presses pass through it")


BIN_LID_Y = -190


def rubbish_bin(lib):
    lib.art("park.BinFront", [
        path("M -58 -186 L 88 -186 L 72 0 L -42 0 Z", GREEN, sw=6),
        line("M -20 -150 L -14 -30 M 15 -150 L 15 -30 M 50 -150 L 44 -30", dark(GREEN), 6),
    ], "the front of the rubbish bin")
    lib.art("park.BinLid", [
        ellipse(0, 0, 84, 18, light(GREEN, 0.2), stroke=dark(GREEN), sw=5),
        rect(-20, -30, 40, 18, light(GREEN, 0.2), stroke=dark(GREEN), sw=5, radius=8),
    ], "the rubbish bin's lid")
    lib.add("shiwai.RubbishBin", {"class": "ui.base.RubbishBin", "content": [
        ellipse(15, BIN_LID_Y + 2, 76, 16, "#25483A", stroke=dark(GREEN), sw=5),
        inst("park.BinFront"),
        inst("park.BinLid", "cover", x=15, y=BIN_LID_Y),
    ]}, "rubbish bin: back, front, and the lid closed at y -190; its opening is above the body")


def build(lib):
    street_lamp(lib)
    signpost(lib)
    day_night_switcher(lib)
    ticket(lib)
    clerk_placeholder(lib)
    ticket_booth(lib)
    ticket_till(lib)
    ticket_gate(lib)
    camera(lib)
    photo_frame(lib)
    photos_wall(lib)
    bench(lib)
    plant(lib)
    rubbish_bin(lib)
