"""The four rides: roller coaster, pirate ship, Ferris wheel and carousel, each with its
switch. Each ride's origin is at the middle of its base, on the path. Seat places, rider
points and the names of moving parts are the ones their classes rely on."""
import math

from .common import (BLUE, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD,
                     YELLOW, circle, dark, ellipse, glow, inst, keyframe, light, line, path, poly,
                     r2, rect, star)


# --- the switch every ride has: frame 1 off, frame 2 on ----------------------------------

def ride_switch(lib):
    base = [
        rect(-12, -120, 24, 120, GREY, sw=4),
        rect(-46, -16, 92, 16, dark(GREY), stroke=False, radius=6),
        rect(-60, -190, 120, 80, light(GREY, 0.5), stroke=dark(GREY), sw=5, radius=16),
    ]
    off = base + [circle(0, -150, 28, RED, sw=5),
                  path(poly([(-8, -163), (14, -150), (-8, -137)]), WHITE, stroke=False)]
    on = base + [glow(0, -150, 70, "#B8FFB0", 0.8), circle(0, -150, 28, GREEN, sw=5),
                 path(poly([(-8, -163), (14, -150), (-8, -137)]), WHITE, stroke=False)]
    lib.add("park.RideSwitch", {"stops": [1, 2], "layers": [{"name": "switch", "keyframes": [
        keyframe(1, off), keyframe(2, on)]}]},
        "a ride's switch: frame 1 off, frame 2 on")


# --- roller coaster -------------------------------------------------------------------------

COASTER_FRAMES = 200
COASTER_KEY_STEP = 4
CAR_GAP = 178
CAR_LIFT = 95  # from the rail up to the car's origin

COASTER_POINTS = [(-840, -90), (-560, -90), (-360, -90), (-240, -92), (-110, -250), (-20, -560), (80, -610),
                  (170, -430), (260, -190), (360, -250), (460, -430), (540, -380), (610, -250),
                  (690, -330), (740, -560)]


def _catmull(points, steps=16):
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / float(steps)
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(points[-1])
    return out


class Rail:
    """The rail as a dense polyline, walked by arc length."""

    def __init__(self, points):
        self.pts = _catmull(points)
        self.acc = [0.0]
        for a, b in zip(self.pts, self.pts[1:]):
            self.acc.append(self.acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
        self.length = self.acc[-1]

    def at(self, s):
        s = max(0.0, min(self.length, s))
        i = 1
        while i < len(self.acc) - 1 and self.acc[i] < s:
            i += 1
        a, b = self.pts[i - 1], self.pts[i]
        seg = self.acc[i] - self.acc[i - 1] or 1.0
        t = (s - self.acc[i - 1]) / seg
        x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        ang = math.atan2(b[1] - a[1], b[0] - a[0])
        return x, y, ang

    def car_pose(self, s):
        """The car's origin above the rail and its rotation in degrees."""
        x, y, ang = self.at(s)
        nx, ny = math.sin(ang), -math.cos(ang)   # the normal pointing up from the rail
        return x + nx * CAR_LIFT, y + ny * CAR_LIFT, math.degrees(ang)

    def svg(self):
        return poly(self.pts, close=False)


def _smooth(u):
    u = max(0.0, min(1.0, u))
    return u * u * (3 - 2 * u)


def coaster_lead(frame, rail):
    """Where the first car is on the rail at a frame of the run (a shuttle ride: out over the
    hills, up the end ramp, and backwards home)."""
    s0 = 2 * CAR_GAP + 124
    s1 = rail.length - 30
    if frame <= 96:
        return s0 + (s1 - s0) * _smooth((frame - 1) / 95.0)
    if frame <= 106:
        return s1
    if frame <= 191:
        return s1 - (s1 - s0) * _smooth((frame - 106) / 85.0)
    return s0


def coaster_key_frames():
    frames = list(range(1, COASTER_FRAMES, COASTER_KEY_STEP))
    if frames[-1] != COASTER_FRAMES:
        frames.append(COASTER_FRAMES)
    return frames


def roller_coaster(lib):
    rail = Rail(COASTER_POINTS)
    # a car: its back (seat and wheels) and its front panel, with the rider between them
    lib.art("park.CoasterCarBack", [
        rect(-84, -40, 36, 110, light(RED, 0.2), stroke=dark(RED), sw=5, radius=12),
        circle(-50, 92, 16, INK, stroke=False), circle(50, 92, 16, INK, stroke=False),
        circle(-50, 92, 6, GREY, stroke=False), circle(50, 92, 6, GREY, stroke=False),
    ], "a coaster car's back part: the seat back and the wheels")
    lib.art("park.CoasterCarFront", [
        path("M -86 20 L 70 20 Q 100 20 100 50 L 100 82 L -86 82 Z", RED, sw=6),
        rect(-86, 12, 186, 16, YELLOW, sw=4, radius=8),
        star(22, 52, 20, YELLOW, sw=3),
    ], "a coaster car's front panel, in front of its rider")
    lib.add("park.CoasterCar", {"content": [inst("park.CoasterCarBack"), inst("park.CoasterCarFront")]},
            "a coaster car: two parts; the rider's holder goes between them")
    layers = []
    keys = coaster_key_frames()
    for k in range(3):
        kfs = []
        for i, f in enumerate(keys):
            x, y, rot = rail.car_pose(coaster_lead(f, rail) - k * CAR_GAP)
            item = inst("park.CoasterCar", "p%d" % (k + 1), x=x, y=y, rotation=r2(rot) or None)
            last = i + 1 == len(keys)
            kfs.append(keyframe(f, [item], tween=None if last else "linear"))
        layers.append({"name": "car%d" % (k + 1), "keyframes": kfs})
    lib.add("park.CoasterRun", {"stops": [1], "layers": layers},
            "the coaster's run: the three cars p1-p3 go out over the hills and roll back home; "
            "the cars stay the same all the way")
    # the track: supports, the rail, the station
    track = []
    for x in range(-200, 760, 90):
        y = _rail_y(rail, x)
        if y is not None and y < -100:
            track.append(line("M %d %d L %d 0" % (x, r2(y), x), light(BLUE, 0.5), 10))
    # the end of the ramp stands on a tower and is capped with a buffer, so that the rail
    # ends on something
    ex, ey = COASTER_POINTS[-1]
    track += [
        line("M %d %d L %d 0 M %d %d L %d 0" % (ex - 30, r2(ey - 10), ex - 60, ex + 30, r2(ey - 10), ex + 50),
             dark(BLUE, 0.85), 14),
        line("M %d %d L %d 0 M %d %d L %d 0" % (ex - 30, r2(ey - 10), ex - 60, ex + 30, r2(ey - 10), ex + 50),
             light(BLUE, 0.5), 6),
    ]
    for i, y in enumerate(range(int(ey) + 70, -110, 110)):
        t = (y - (ey - 10)) / -(ey - 10)
        lx, rx = ex - 30 - 30 * t, ex + 30 + 20 * t
        t2 = (y + 110 - (ey - 10)) / -(ey - 10)
        lx2, rx2 = ex - 30 - 30 * t2, ex + 30 + 20 * t2
        track.append(line("M %s %s L %s %s" % (r2(lx), y, r2(rx2), y + 110) if i % 2 == 0 else
                          "M %s %s L %s %s" % (r2(rx), y, r2(lx2), y + 110), light(BLUE, 0.5), 6))
    track += [
        line(rail.svg(), dark(RED, 0.8), 22),
        line(rail.svg(), RED, 12),
        line(rail.svg(), light(RED, 0.5), 3),
        # the buffer at the top of the ramp, across the rail's end
        rect(ex - 40, r2(ey - 30), 80, 34, YELLOW, stroke=dark(ORANGE), sw=5, radius=8),
        line("M %d %s L %d %s M %d %s L %d %s" % (ex - 22, r2(ey - 28), ex - 34, r2(ey + 2),
                                                 ex + 10, r2(ey - 28), ex - 2, r2(ey + 2)), INK, 6),
        # the station: a platform and a striped roof
        rect(-860, -70, 620, 70, light(WOOD, 0.2), stroke=dark(WOOD), sw=5),
        rect(-850, -430, 22, 360, WOOD, sw=4),
        rect(-272, -430, 22, 360, WOOD, sw=4),
    ]
    for i in range(9):
        x = -880 + i * 70
        track.append(path("M %d -430 L %d -430 L %d -380 Q %d -360 %d -380 Z" % (x, x + 70, x + 70, x + 35, x),
                          YELLOW if i % 2 else RED, stroke=dark(RED), sw=4))
    track.append(path(poly([(-890, -430), (-565, -520), (-240, -430)]), RED, sw=5))
    lib.add("shiwai.GuoShanChe", {"class": "ui.shiwai.GuoShanChe", "content": track + [
        inst("park.CoasterRun", "ani"),
        inst("park.RideSwitch", "switcher", x=810, y=0),
    ]}, "roller coaster: its run `ani` with the cars p1-p3, and its switch")


def _rail_y(rail, x):
    for a, b in zip(rail.pts, rail.pts[1:]):
        if a[0] <= x <= b[0] and b[0] > a[0]:
            t = (x - a[0]) / (b[0] - a[0])
            return a[1] + (b[1] - a[1]) * t
    return None


# --- pirate ship ----------------------------------------------------------------------------

SHIP_PIVOT_Y = -760
SHIP_SEATS_Y = 380
SHIP_SEAT_POINTS = [(-302, 86), (-105, 105), (105, 105), (301, 85)]


def pirate_ship(lib):
    lib.art("park.ShipSeat", [
        rect(-66, -40, 132, 90, light(WOOD, 0.3), stroke=dark(WOOD), sw=5, radius=16),
        rect(-70, -50, 140, 18, YELLOW, sw=4, radius=8),
        star(0, 0, 18, YELLOW, sw=3),
    ], "one bench of the ship; its rider stands in front of it")
    lib.add("park.ShipSeats", {"content": [
        inst("park.ShipSeat", "s%d" % (i + 1), x=x, y=y) for i, (x, y) in enumerate(SHIP_SEAT_POINTS)]},
        "the ship's four benches s1-s4")
    sy = SHIP_SEATS_Y
    hull_top = "M -470 %d Q -440 %d -380 %d L 380 %d Q 440 %d 470 %d" % (
        sy + 20, sy + 110, sy + 120, sy + 120, sy + 110, sy + 20)
    boat = [
        line("M 0 0 L -230 %d M 0 0 L 230 %d" % (sy + 130, sy + 130), dark(ORANGE, 0.8), 20),
        line("M 0 0 L -230 %d M 0 0 L 230 %d" % (sy + 130, sy + 130), YELLOW, 9),
        line("M 0 %d L 0 %d" % (sy - 170, sy + 60), dark(WOOD), 14),                  # mast
        path("M 6 %d L 130 %d L 6 %d Z" % (sy - 170, sy - 130, sy - 90), YELLOW, sw=4),  # flag
        star(50, sy - 130, 18, RED, sw=3),
        path("M -470 %d Q 0 %d 470 %d L 440 %d L -440 %d Z" % (sy + 20, sy + 70, sy + 20, sy + 130, sy + 130),
             dark(WOOD, 0.85), stroke=False),                                          # the far side inside
    ]
    front = [
        path(hull_top + " L 420 %d Q 0 %d -420 %d Z" % (sy + 260, sy + 330, sy + 260), WOOD, sw=7),
        path("M -440 %d Q 0 %d 440 %d" % (sy + 190, sy + 250, sy + 190), None, stroke=RED, sw=16),
    ]
    for x in (-260, -90, 90, 260):
        front.append(circle(x, sy + 170, 18, light(TEAL, 0.4), stroke=dark(WOOD), sw=5))
    front += [
        path("M -470 %d Q -520 %d -510 %d Q -470 %d -470 %d Z" % (sy + 20, sy - 20, sy - 60, sy - 20, sy + 20),
             WOOD, sw=5),
        path("M 470 %d Q 520 %d 510 %d Q 470 %d 470 %d Z" % (sy + 20, sy - 20, sy - 60, sy - 20, sy + 20),
             WOOD, sw=5),
    ]
    lib.art("park.ShipHullFront", front, "the ship's hull side, in front of the riders")
    lib.add("park.ShipBoat", {"content": boat + [inst("park.ShipSeats", "seats", y=sy),
                                                  inst("park.ShipHullFront")]},
            "the swinging ship; it turns about its origin, the top of its arms")
    lib.add("park.ShipSwing", {"content": [inst("park.ShipBoat", "boat")]}, "holds the ship")
    frame_back = [
        line("M -380 0 L -30 %d M 380 0 L 30 %d" % (SHIP_PIVOT_Y, SHIP_PIVOT_Y), dark(PURPLE, 0.75), 26),
        line("M -470 0 L 0 %d L 470 0" % SHIP_PIVOT_Y, dark(PURPLE, 0.85), 36),
        line("M -470 0 L 0 %d L 470 0" % SHIP_PIVOT_Y, PURPLE, 24),
        rect(-520, -24, 1040, 24, light(GREY, 0.3), stroke=dark(GREY), sw=4, radius=8),
    ]
    frame_front = [
        circle(0, SHIP_PIVOT_Y, 34, YELLOW, stroke=dark(PURPLE), sw=6),
        star(0, SHIP_PIVOT_Y, 20, ORANGE, sw=3),
    ]
    lib.add("shiwai.HaiDaoChuan", {"class": "ui.shiwai.HaiDaoChuan", "content": frame_back + [
        inst("park.ShipSwing", "ani", y=SHIP_PIVOT_Y)] + frame_front + [
        inst("park.RideSwitch", "switcher", x=560, y=0)]},
        "pirate ship: `ani` holds the boat, which holds the seats s1-s4")


# --- Ferris wheel ---------------------------------------------------------------------------

WHEEL_CENTRE_Y = -612
WHEEL_RADIUS = 285
# A cabin hangs from its pivot on the rim, above its roof: the cabin's origin (where its
# rider stands, 113 above the feet) lies this far below the rim point.
CABIN_HANG = 155
WHEEL_FRAMES = 360
WHEEL_KEY_STEP = 10
WHEEL_CABINS = 5
CABIN_COLOURS = [RED, YELLOW, TEAL, PINK, GREEN]


def cabin_angle(k, frame):
    """The angle (degrees, clockwise from the right) of cabin k at a frame of the loop."""
    return -90 + 360.0 * k / WHEEL_CABINS + 360.0 * (frame - 1) / WHEEL_FRAMES


def ferris_wheel(lib):
    for k, c in enumerate(CABIN_COLOURS):
        lib.art("park.Cabin%d" % (k + 1), [
            line("M 0 %d L 0 -130" % -CABIN_HANG, INK, 6),
            # the window is wide enough for a rider's head between the posts
            path("M -104 -100 Q 0 -170 104 -100 Z", c, sw=5),
            line("M -96 -100 L -96 60 M 96 -100 L 96 60", dark(c), 8),
            path("M -106 60 L 106 60 L 96 130 Q 0 148 -96 130 Z", c, sw=6),
            rect(-106, 56, 212, 16, light(c, 0.4), stroke=dark(c), sw=4, radius=6),
            circle(0, -CABIN_HANG, 9, GREY, sw=3),
        ], "Ferris wheel cabin %d: hung from its pivot above the roof; its rider stands behind "
           "its front, in the open window" % (k + 1))
    # the cabins travel round; ani1 (the rim) turns with them; ani2 (the lights) blinks
    keys = list(range(1, WHEEL_FRAMES + 1, WHEEL_KEY_STEP)) + [WHEEL_FRAMES]
    layers = []
    for k in range(WHEEL_CABINS):
        kfs = []
        for i, f in enumerate(keys):
            a = math.radians(cabin_angle(k, f))
            item = inst("park.Cabin%d" % (k + 1), "p%d" % (k + 1),
                        x=r2(WHEEL_RADIUS * math.cos(a)), y=r2(WHEEL_RADIUS * math.sin(a) + CABIN_HANG))
            kfs.append(keyframe(f, [item], tween=None if i + 1 == len(keys) else "linear"))
        layers.append({"name": "cabin%d" % (k + 1), "keyframes": kfs})
    lib.add("park.WheelCabins", {"layers": layers},
            "the Ferris wheel's cabins p1-p5 going round (a loop of 360 frames)")
    rim = [circle(0, 0, WHEEL_RADIUS, None, stroke=dark(BLUE), sw=18),
           circle(0, 0, WHEEL_RADIUS, None, stroke=light(BLUE, 0.3), sw=8),
           circle(0, 0, WHEEL_RADIUS * 0.62, None, stroke=light(BLUE, 0.2), sw=6)]
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rim.append(line("M 0 0 L %s %s" % (r2(WHEEL_RADIUS * math.cos(a)), r2(WHEEL_RADIUS * math.sin(a))),
                        light(BLUE, 0.1), 6))
    for k in range(WHEEL_CABINS):
        a = math.radians(-90 + 72 * k)
        rim.append(circle(WHEEL_RADIUS * math.cos(a), WHEEL_RADIUS * math.sin(a), 14, YELLOW, sw=4))
    lib.art("park.WheelRim", rim, "the Ferris wheel's rim and spokes")
    rim_keys = []
    for i, f in enumerate(keys):
        rot = 360.0 * (f - 1) / WHEEL_FRAMES
        rot = rot - 360 if rot > 180 else rot
        item = inst("park.WheelRim", "rim", rotation=r2(rot) or None)
        rim_keys.append(keyframe(f, [item], tween=None if i + 1 == len(keys) else "linear"))
    lib.add("park.WheelTurn", {"layers": [{"name": "rim", "keyframes": rim_keys}]},
            "the Ferris wheel's rim turning with the cabins")
    bulbs_a, bulbs_b = [], []
    for i in range(16):
        a = math.radians(i * 22.5)
        x, y = WHEEL_RADIUS * 0.31 * math.cos(a), WHEEL_RADIUS * 0.31 * math.sin(a)
        (bulbs_a if i % 2 == 0 else bulbs_b).append(circle(x, y, 10, YELLOW, stroke=ORANGE, sw=3))
        (bulbs_b if i % 2 == 0 else bulbs_a).append(circle(x, y, 10, light(GREY, 0.5), stroke=GREY, sw=3))
    blink = []
    for i, f in enumerate(range(1, WHEEL_FRAMES + 1, 12)):
        blink.append(keyframe(f, bulbs_a if i % 2 == 0 else bulbs_b))
    lib.add("park.WheelLights", {"frames": WHEEL_FRAMES, "layers": [{"name": "bulbs", "keyframes": blink}]},
            "the Ferris wheel's hub lights blinking")
    legs = [
        line("M -300 0 L 0 %d L 300 0" % WHEEL_CENTRE_Y, dark(BLUE, 0.9), 30),
        line("M -300 0 L 0 %d L 300 0" % WHEEL_CENTRE_Y, BLUE, 16),
    ]
    front = [
        circle(0, WHEEL_CENTRE_Y, 40, YELLOW, stroke=dark(ORANGE), sw=6),
        star(0, WHEEL_CENTRE_Y, 26, ORANGE, sw=3),
        rect(-340, -26, 680, 26, light(GREY, 0.3), stroke=dark(GREY), sw=4, radius=8),
    ]
    lib.add("shiwai.MoTianLun", {"class": "ui.shiwai.MoTianLun", "content": legs + [
        inst("park.WheelTurn", "ani1", y=WHEEL_CENTRE_Y),
        inst("park.WheelLights", "ani2", y=WHEEL_CENTRE_Y)] + front[:2] + [
        inst("park.WheelCabins", "ani", y=WHEEL_CENTRE_Y)] + front[2:] + [
        inst("park.RideSwitch", "switcher", x=400, y=0)]},
        "Ferris wheel: `ani` (the cabins p1-p5), `ani1` (the rim), `ani2` (the lights), the switch")


# --- carousel -------------------------------------------------------------------------------

ORBIT = (30, 49, 350, 80)
CAROUSEL_ANI_Y = -400
HORSE_COLOURS = [WHITE, PINK, YELLOW, TEAL]
# the horse units' starting angles (radians on the orbit), as the class puts them
HORSE_ANGLES = [-0.75 * math.pi, 0.75 * math.pi, 0.25 * math.pi, -0.25 * math.pi]
# A unit's pole runs from POLE_TOP to 240 in its own space. Units stand 80 higher or lower
# on the orbit, so the canopy's skirt comes down to SKIRT_BOTTOM (its scallops 30 lower):
# the top of a front pole stays under the skirt, that of a back pole under the roof.
POLE_TOP = -335
SKIRT_BOTTOM = -200


def carousel(lib):
    lib.art("park.RiderSpot", [circle(0, 0, 16, WHITE, stroke=INK, sw=3, alpha=0.6)],
            "where a carousel rider stands (hidden in play)")
    for k, c in enumerate(HORSE_COLOURS):
        mane = [RED, PURPLE, ORANGE, BLUE][k]
        lib.add("park.Horse%d" % (k + 1), {"content": [
            path("M -110 120 Q -150 150 -130 200", None, stroke=mane, sw=14),         # tail
            line("M -60 140 L -80 210 M -30 150 L -40 215 M 30 150 L 40 215 M 55 140 L 80 205", dark(c, 0.8), 14),
            ellipse(-10, 130, 86, 40, c, stroke=dark(c, 0.75), sw=6),                # body
            path("M 50 110 L 70 40 Q 80 20 110 30 L 130 60 Q 120 74 96 66 L 86 120 Z", c,
                 stroke=dark(c, 0.75), sw=6),                                       # neck and head
            path("M 62 50 Q 70 20 96 24 L 80 60 Z", mane, stroke=False),
            circle(100, 44, 5, INK, stroke=False),
            path("M -50 96 Q -20 80 10 96 L 10 120 L -50 120 Z", RED, sw=4),         # saddle
            inst("park.RiderSpot", "p", x=-37, y=182, visible=False),
        ]}, "carousel horse %d; `p` marks its rider's place" % (k + 1))
        lib.add("park.HorseUnit%d" % (k + 1), {"content": [
            line("M 0 %d L 0 240" % POLE_TOP, "#F6C945", 12),
            line("M 0 %d L 0 240" % POLE_TOP, "#FFF3B0", 4),
            inst("park.Horse%d" % (k + 1), "horse"),
        ]}, "carousel unit %d: a pole with its horse, which bobs up and down on it" % (k + 1))
    cx, cy, a, b = ORBIT
    base = [
        ellipse(cx, cy + 290, a + 100, b + 20, dark(PURPLE, 0.9), stroke=False),
        ellipse(cx, cy + 270, a + 100, b + 20, light(PURPLE, 0.3), stroke=dark(PURPLE), sw=6),
        ellipse(cx, cy + 262, a + 80, b + 6, light(PINK, 0.6), stroke=False),
    ]
    lib.art("park.CarouselPole", [
        rect(cx - 34, -260, 68, 540, YELLOW, stroke=dark(ORANGE), sw=6, radius=12),
        line("M %d -230 L %d -170 M %d -110 L %d -50 M %d 10 L %d 70 M %d 130 L %d 190" % (
            cx - 32, cx + 32, cx - 32, cx + 32, cx - 32, cx + 32, cx - 32, cx + 32), RED, 14),
    ], "the carousel's centre pole")
    top = []
    n = 10
    for i in range(n):
        x0 = cx - 460 + i * 92
        top.append(path(poly([(cx, -470), (x0, -260), (x0 + 92, -260)]), RED if i % 2 == 0 else WHITE,
                        stroke=dark(RED), sw=4))
    # the skirt: a band and its scallops, deep enough to hide the poles' tops wherever the
    # units stand on the orbit
    top.append(rect(cx - 470, -262, 940, SKIRT_BOTTOM + 262, RED, stroke=dark(RED), sw=4))
    d = "M %d %d" % (cx - 470, SKIRT_BOTTOM)
    for i in range(10):
        x = cx - 470 + i * 94
        d += " Q %d %d %d %d" % (x + 47, SKIRT_BOTTOM + 60, x + 94, SKIRT_BOTTOM)
    top += [path(d + " Z", YELLOW, sw=5),
            line("M %d -470 L %d -525" % (cx, cx), INK, 6),
            path("M %d -525 L %d -507 L %d -489 Z" % (cx, cx + 54, cx), TEAL, sw=4)]
    for i in range(9):
        top.append(circle(cx - 400 + i * 100, -231, 9, YELLOW, stroke=ORANGE, sw=3))
    lib.art("park.CarouselTop", top, "the carousel's canopy")
    units = []
    for k, ang in enumerate(HORSE_ANGLES):
        units.append(inst("park.HorseUnit%d" % (k + 1), "h%d" % (k + 1),
                          x=r2(cx + a * math.cos(ang)), y=r2(cy + b * math.sin(ang))))
    lib.add("park.CarouselSpin", {"content": base + units + [
        inst("park.CarouselPole", "zhuZi"), inst("park.CarouselTop", "topLayer")]},
        "the turning part of the carousel: horse units h1-h4, the pole zhuZi, the canopy topLayer")
    lib.add("shiwai.MuMa", {"class": "ui.shiwai.MuMa", "content": [
        inst("park.CarouselSpin", "ani", y=CAROUSEL_ANI_Y),
        inst("park.RideSwitch", "switcher", x=-520, y=0),
    ]}, "carousel: `ani` and its switch")


def build(lib):
    ride_switch(lib)
    roller_coaster(lib)
    pirate_ship(lib)
    ferris_wheel(lib)
    carousel(lib)
