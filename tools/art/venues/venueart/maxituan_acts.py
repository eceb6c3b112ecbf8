"""The circus's acts and props: the round stage's front with its show of flags and confetti and
the spotlight's three frames; the star-painted lion stool and the full-window lion act; the
round table with the magic hat and its three tricks; the trapeze swings with the pair's
special flight and the bicycle; the clown in costume 5 and hat 5, the two-level prop stand, the
jack-in-the-box, the treasure-map button, the circus's gift box and the clown toy.

Characters drawn here (the swinging pair, the lion cub) are put together from the character
art's parts (characters.json), as the character art draws them. Origins: the stage's at its
middle, 245 above the standing line; the stool's, the table's and the stand's where their
classes measure from (see each builder); everything else at its foot."""
import math
import os
import sys

from .kit import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, glow, inst, keyframe, light, line, path, poly, rect, star)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import character_parts as cp  # noqa: E402
import wearables as wr  # noqa: E402

GOLD = "#F6B93B"
NAVY = "#3B2A5E"
FIRE = ["#FF6B35", "#FECA57", "#E84A5F"]
OUTFIT_LEGS = {o.id for o in wr.outfits() if o.leg}
SX, SY = cp.SHOULDER
HX, HY = cp.HIP


def r1(v):
    v = round(v, 1)
    return int(v) if v == int(v) else v


def layer(name, *kfs):
    return {"name": name, "keyframes": list(kfs)}


def clip(lib, name, layers, note, cls=None, frames=None, stops=None):
    sym = {}
    if cls:
        sym["class"] = cls
    if frames:
        sym["frames"] = frames
    if stops:
        sym["stops"] = stops
    sym["layers"] = layers
    lib.add(name, sym, note)
    return name


def frames_of(name, count, make):
    """A layer of one keyframe per frame: make(i) for i in 0..count-1 gives the content."""
    return layer(name, *[keyframe(i + 1, make(i)) for i in range(count)])


# --- characters from the character art -----------------------------------------------------

def character(skin, outfit=None, look="Happy", arm_l=0.0, arm_r=0.0, leg_l=0.0, leg_r=0.0):
    """A character put together from its drawings, feet at (0, 0), in its own outfit."""
    s = cp.SKINS[skin].name
    o = outfit or skin + 10
    out = [inst(f"{s}.Tail"),
           inst(f"{s}.Leg", x=-HX, y=HY, rotation=r1(leg_l)),
           inst(f"{s}.Leg", x=HX, y=HY, rotation=r1(leg_r), scaleX=-1, scaleY=1),
           inst(f"{s}.Arm", x=-SX, y=SY, rotation=r1(arm_l)),
           inst(f"{s}.Arm", x=SX, y=SY, rotation=r1(arm_r), scaleX=-1, scaleY=1),
           inst(f"{s}.Torso")]
    if o in OUTFIT_LEGS:
        out += [inst(f"Outfit{o}.Leg", x=-HX, y=HY, rotation=r1(leg_l)),
                inst(f"Outfit{o}.Leg", x=HX, y=HY, rotation=r1(leg_r), scaleX=-1, scaleY=1)]
    out += [inst(f"Outfit{o}.Sleeve", x=-SX, y=SY, rotation=r1(arm_l)),
            inst(f"Outfit{o}.Sleeve", x=SX, y=SY, rotation=r1(arm_r), scaleX=-1, scaleY=1),
            inst(f"Outfit{o}.Top")]
    x, y, rot, sc = cp.HAT_PLACE[skin]
    face = {"x": x, "y": y}
    if rot:
        face["rotation"] = rot
    if sc != 1:
        face["scale"] = sc
    out.append(inst(f"{s}.{look}", **face))
    return out


# --- the stage and its spotlight -----------------------------------------------------------

STAGE_RX = 505
STAGE_TOP = 300      # the middle of the stage's top, in the stage's coordinates
STAGE_RY = 110
STAGE_SIDE = 130


def stage_top(cx, cy):
    """The round stage's top, drawn in the room behind the objects standing on it."""
    return [ellipse(cx, cy + 12, STAGE_RX, STAGE_RY, dark(PURPLE, 0.6), stroke=False),
            ellipse(cx, cy, STAGE_RX, STAGE_RY, "#7E57C2", stroke=dark("#7E57C2", 0.7), sw=6),
            ellipse(cx, cy, STAGE_RX - 60, STAGE_RY - 24, light("#7E57C2", 0.2), stroke=False),
            star(cx, cy, 46, YELLOW, sw=4)] + \
        [star(cx + (STAGE_RX - 30) * math.cos(a), cy + (STAGE_RY - 10) * math.sin(a), 12, YELLOW, sw=2)
         for a in [math.radians(200 + 28 * i) for i in range(6)]]


def stage_front():
    """The front of the round stage: its side band below the top's front edge."""
    y0, y1 = STAGE_TOP, STAGE_TOP + STAGE_SIDE
    d = "M %d %d A %d %d 0 0 0 %d %d L %d %d A %d %d 0 0 1 %d %d Z" % (
        -STAGE_RX, y0, STAGE_RX, STAGE_RY, STAGE_RX, y0, STAGE_RX, y1, STAGE_RX, STAGE_RY, -STAGE_RX, y1)
    items = [path(d, RED, stroke=dark(RED), sw=6)]
    # gold scallops hanging from the top's rim and stars on the band
    for i in range(13):
        t = -1 + (i + 0.5) * 2 / 13
        x = t * STAGE_RX * 0.97
        y = y0 + STAGE_RY * math.sqrt(max(0.0, 1 - (x / STAGE_RX) ** 2))
        items.append(path("M %s %s Q %s %s %s %s Z" % (r1(x - 36), r1(y - 2), r1(x), r1(y + 40), r1(x + 36), r1(y - 2)),
                          GOLD, stroke=dark(GOLD), sw=3))
        if i % 2 == 0:
            items.append(star(r1(x), r1(y + 78), 16, YELLOW, sw=3))
    items.append(path("M %d %d A %d %d 0 0 0 %d %d" % (-STAGE_RX, y1, STAGE_RX, STAGE_RY, STAGE_RX, y1),
                      None, stroke=dark(RED, 0.55), sw=10))
    return items


def pennant(colour):
    return [path("M 0 0 L 44 0 L 22 46 Z", colour, stroke=dark(colour), sw=3)]


def confetti(colour, w=14, h=22):
    return [rect(-w / 2, -h / 2, w, h, colour, stroke=dark(colour), sw=2, radius=3)]


def build_stage(lib):
    cols = [RED, YELLOW, BLUE, GREEN, ORANGE, PINK, TEAL, PURPLE]
    for i, c in enumerate(cols):
        lib.art("maxituan.Pennant%d" % i, pennant(c), "a triangular pennant")
        lib.art("maxituan.Confetti%d" % i, confetti(c), "a piece of confetti")
    lib.art("maxituan.FlagPole", [rect(-8, -420, 16, 420, GOLD, stroke=dark(GOLD), sw=4, radius=6),
                                  circle(0, -428, 16, RED, stroke=dark(RED), sw=4)], "a gold flag pole")
    lib.art("maxituan.Flag", [path("M 0 0 Q 60 -20 120 0 Q 100 40 120 80 Q 60 60 0 80 Z", RED, stroke=dark(RED), sw=4),
                              star(56, 40, 20, YELLOW, sw=3)], "a red flag with a star, its staff edge at x 0")
    n = 24
    # bunting: a string across the back of the stage, the pennants bobbing
    string_y = -40

    def bunting(i):
        out = []
        for k in range(11):
            t = k / 10
            x = -470 + 940 * t
            y = string_y + 180 * t * (1 - t)
            bob = 6 * math.sin(2 * math.pi * (i / n) + k)
            out.append(inst("maxituan.Pennant%d" % (k % len(cols)), x=r1(x - 22), y=r1(y + bob * 0.3), rotation=r1(bob)))
        return out

    def flags(i):
        wave = 1 + 0.12 * math.sin(2 * math.pi * i / n)
        out = []
        for side in (-1, 1):
            out.append(inst("maxituan.FlagPole", x=side * 480, y=240))
            out.append(inst("maxituan.Flag", x=side * 480, y=-170, scaleX=r1(-side * wave), scaleY=1))
        return out

    def falling(i):
        out = []
        for k in range(18):
            x0 = -440 + (k * 137) % 880
            phase = (i / n + k * 0.37) % 1
            y = -260 + 520 * phase
            x = x0 + 26 * math.sin(2 * math.pi * phase * 2 + k)
            out.append(inst("maxituan.Confetti%d" % (k % len(cols)), x=r1(x), y=r1(y), rotation=r1((phase * 720 + k * 40) % 360 - 180)))
        return out

    lib.add("maxituan.StageShow", {"frames": n, "layers": [
        frames_of("flags", n, flags),
        layer("string", keyframe(1, [line("M -470 %d Q 0 %d 470 %d" % (string_y, string_y + 90, string_y), dark(GOLD), 4)])),
        frames_of("bunting", n, bunting), frames_of("confetti", n, falling)]},
            "the stage's show: waving flags at both ends, bobbing bunting and falling confetti, a 24-frame loop")
    lib.add("maxituan.WuTai", {"class": "ui.maxituan.WuTai", "content": stage_front() + [
        inst("maxituan.StageShow", "ani")]},
            "the round stage's front (its top is in the room, behind what stands on it) and its show `ani`")

    # the spotlight: a can at the top, the beam down onto the stage's top (about 520 below)
    lib.art("maxituan.SpotCan", [rect(-14, -70, 28, 40, GREY, stroke=dark(GREY), sw=4),
                                 path("M -56 -40 L 56 -40 L 40 30 L -40 30 Z", INK, stroke=dark(INK, 0.6), sw=5),
                                 ellipse(0, 30, 42, 12, "#FFF3B0", stroke=GOLD, sw=4),
                                 rect(-70, -62, 140, 16, dark(GREY), stroke=False, radius=6)],
            "the spotlight's can")
    beam_d = "M -38 34 L -330 520 A 330 70 0 0 0 330 520 L 38 34 Z"

    def beam(a):
        return [path(beam_d, "#FFF6C8", stroke=False, alpha=r1(0.26 * a) if a < 1 else 0.26),
                ellipse(0, 520, 330, 70, "#FFFBE0", stroke=False, alpha=r1(0.3 * a) if a < 1 else 0.3)]
    lib.art("maxituan.BeamLit", beam(1), "the lit beam and its pool of light")
    steps = 10
    # the lit beam fading in and out: one instance on every image, so it is drawn once
    def fading(a):
        return [inst("maxituan.BeamLit", "beam", alpha=round(a, 3))] if a > 0 else \
            [inst("maxituan.BeamLit", "beam", visible=False)]
    lib.add("maxituan.BeamOn", {"layers": [frames_of("beam", steps, lambda i: fading(i / (steps - 1)))]},
            "the beam coming on, %d images from dark to lit" % steps)
    lib.add("maxituan.BeamOff", {"layers": [frames_of("beam", steps, lambda i: fading(1 - i / (steps - 1)))]},
            "the beam going off, %d images from lit to dark" % steps)
    clip(lib, "maxituan.StageLight", [
        layer("beam", keyframe(1, [inst("maxituan.BeamOn")]), keyframe(2, [inst("maxituan.BeamLit")]),
              keyframe(3, [inst("maxituan.BeamOff")])),
        layer("can", keyframe(1, [inst("maxituan.SpotCan")]))],
        "the spotlight: 1 coming on, 2 lit, 3 going off (frames 1 and 3 hold their animation as child 0)",
        cls="ui.maxituan.StageLight", frames=3, stops=[1, 2, 3])


# --- the lion stool and the lion act -------------------------------------------------------

def pedestal(top_y, bottom_y, rt, rb, fill, band=YELLOW, stars=True):
    """A round pedestal seen from the front: its top an ellipse at top_y."""
    ry = rt * 0.2
    rby = rb * 0.2
    items = [path("M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s Z" % (
        -rt, top_y, -rb, bottom_y, rb, rby, rb, bottom_y, rt, top_y), fill, stroke=dark(fill), sw=6)]
    items.append(path("M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s A %s %s 0 0 1 %s %s Z" % (
        -rt - 4, top_y + 18, -rt - 8, top_y + 44, rt + 8, ry, rt + 8, top_y + 44, rt + 4, top_y + 18, rt + 4, ry,
        -rt - 4, top_y + 18), band, stroke=dark(band), sw=4))
    if stars:
        mid = (top_y + bottom_y) / 2 + 16
        for x, s in ((-rt * 0.55, 18), (0, 30), (rt * 0.55, 18)):
            items.append(star(r1(x), r1(mid), s, band, sw=3))
    items.append(ellipse(0, top_y, rt, ry, light(fill, 0.3), stroke=dark(fill), sw=5))
    return items


def flame(x, y, ox, oy, size, outer, inner):
    """A tongue of fire rooted at (x, y), leaning along (ox, oy) and upwards."""
    tip = (x + ox * size, y + oy * size - size * 0.45)
    nx, ny = -oy, ox
    w = size * 0.34

    def tongue(sc, colour):
        tx, ty = x + (tip[0] - x) * sc, y + (tip[1] - y) * sc
        return path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            r1(x + nx * w * sc), r1(y + ny * w * sc),
            r1(x + (tx - x) * 0.45 + nx * w * 1.1 * sc), r1(y + (ty - y) * 0.45 + ny * w * 1.1 * sc), r1(tx), r1(ty),
            r1(x + (tx - x) * 0.45 - nx * w * 1.1 * sc), r1(y + (ty - y) * 0.45 - ny * w * 1.1 * sc),
            r1(x - nx * w * sc), r1(y - ny * w * sc)), colour, stroke=dark(outer) if sc == 1 else False, sw=3)
    return [tongue(1, outer), tongue(0.6, inner)]


def fire_ring(frame, r=220, back=True):
    """Half of a ring of fire: the back half (behind the leaping lion) or the front half."""
    a0, a1 = (180, 360) if back else (0, 180)
    ring = "M %s 0 A %s %s 0 0 1 %s 0" % (-r if back else r, r, r, r if back else -r)
    items = [line(ring, "#6D4C41", 22), line(ring, GOLD, 9)]
    k_n = 12
    for k in range(k_n):
        a = math.radians(a0 + (a1 - a0) * (k + 0.5) / k_n)
        x, y = r * math.cos(a), r * math.sin(a)
        f = 1 + 0.3 * math.sin(frame * 1.7 + k * 2.1)
        size = (58 if y < 0 else 40) * f
        items += flame(x, y, math.cos(a), math.sin(a), size, "#FF6B35" if k % 2 else "#E84A5F", YELLOW)
    return items


def build_lion(lib):
    # the stool: top at y -29 (where a seated character's feet go), feet on the floor at 143
    lib.add("maxituan.YuanDeng", {"class": "ui.maxituan.YuanDeng", "content": pedestal(-29, 143, 150, 172, RED)},
            "the circus's lion stool: a red pedestal painted with stars, its top at y -29")

    lib.art("maxituan.LionCub", character(12), "the lion cub (character 12), standing")
    lib.art("maxituan.LionCubCrouch", character(12, arm_l=-25, arm_r=25, leg_l=25, leg_r=-25),
            "the lion cub crouching to leap")
    lib.art("maxituan.LionCubLeap", character(12, look="Happy", arm_l=-165, arm_r=165, leg_l=-35, leg_r=35),
            "the lion cub leaping, arms stretched forward")
    lib.art("maxituan.LionCubBow", character(12, look="Happy", arm_l=30, arm_r=-120, leg_l=0, leg_r=0),
            "the lion cub bowing")
    for f in range(4):
        lib.art("maxituan.FireRingBack%d" % f, fire_ring(f, back=True), "the back half of the ring of fire")
        lib.art("maxituan.FireRingFront%d" % f, fire_ring(f, back=False), "the front half of the ring of fire")
    # the four pictures of each half are instances on every frame, one of them shown: the
    # flicker shows pictures drawn once instead of drawing a fresh ring each frame
    for half in ("Back", "Front"):
        lib.add("maxituan.FireRing%s" % half, {"layers": [frames_of("fire", 4, lambda i, half=half: [
            inst("maxituan.FireRing%s%d" % (half, k), "r%d" % k, visible=None if k == i else False) for k in range(4)])]},
            "the ring's %s half, flames flickering" % half.lower())
    lib.art("maxituan.ActBackdrop", [
        rect(0, 0, 1920, 1080, "#1E1636", stroke=False, alpha=0.82),
        {"ellipse": [960, 640, 900, 460], "fill": {"radial": [960, 640, 900], "stops": [[0, "#FFF3B0", 0.5], [1, "#FFF3B0", 0]]}},
        ellipse(960, 930, 820, 110, "#F3D9A4", stroke="#C9A86A", sw=6),
        ellipse(960, 930, 700, 80, light("#F3D9A4", 0.4), stroke=False),
    ] + [star(x, y, s, YELLOW, sw=3) for x, y, s in ((180, 160, 26), (420, 90, 18), (1500, 110, 22), (1760, 200, 28),
                                                     (980, 70, 16), (1260, 180, 14), (640, 210, 14))],
        "the act's backdrop: a dim tent with a pool of light and the ring's sawdust")
    lib.art("maxituan.RingStand", [rect(-14, 0, 28, 210, GREY, stroke=dark(GREY), sw=5, radius=8),
                                   ellipse(0, 210, 90, 20, dark(GREY), stroke=False)], "the stand holding the ring of fire")

    n = 48
    left, right, top_y = 560, 1360, 800   # the pedestals' tops
    ring = (960, 500)

    def pose(f):
        s = 1.55
        if f <= 8:
            return "maxituan.LionCub", dict(x=left, y=top_y, scale=s)
        if f <= 12:
            return "maxituan.LionCubCrouch", dict(x=left, y=top_y + 10, scale=s)
        if f <= 30:
            # the body's middle (about 200 above the feet) flies through the ring's middle
            t = (f - 12) / 18
            cx = left + (right - left) * t
            cy = (top_y - 200) - 4 * (top_y - 200 - ring[1]) * t * (1 - t)
            rot = 15 + 70 * math.sin(math.pi * t)
            a = math.radians(rot)
            fx, fy = cx - 200 * math.sin(a), cy + 200 * math.cos(a)
            return "maxituan.LionCubLeap", dict(x=r1(fx), y=r1(fy), scale=s, rotation=r1(rot))
        if f <= 34:
            return "maxituan.LionCubCrouch", dict(x=right, y=top_y + 10, scale=s)
        if f <= 38:
            return "maxituan.LionCub", dict(x=right, y=top_y, scale=s)
        return "maxituan.LionCubBow", dict(x=right, y=top_y, scale=s, rotation=r1(min(12, (f - 38) * 3)))

    # Each pose is one instance on every frame, shown on its own frames: a new pose then only
    # shows what was drawn once, rather than drawing a fresh lion.
    poses = (("cub", "maxituan.LionCub"), ("crouch", "maxituan.LionCubCrouch"), ("leap", "maxituan.LionCubLeap"),
             ("bow", "maxituan.LionCubBow"))

    def cub(i):
        sym, where = pose(i + 1)
        return [inst(p, name, **where) if p == sym else inst(p, name, x=left, y=top_y, scale=1.55, visible=False)
                for name, p in poses]

    def sparkles(i):
        f = i + 1
        if f < 40:
            return []
        k = (f - 40) / 8
        out = []
        for j in range(8):
            a = math.radians(j * 45 + f * 10)
            rr = 180 + 140 * k
            out.append(star(r1(right + rr * math.cos(a)), r1(top_y - 260 + rr * 0.6 * math.sin(a)), 22, YELLOW, sw=3))
        return out

    clip(lib, "LionPlay", [
        layer("backdrop", keyframe(1, [inst("maxituan.ActBackdrop")])),
        layer("stools", keyframe(1, [inst("maxituan.RingStand", x=ring[0], y=ring[1] + 220)]
                                 + shift(pedestal(0, 150, 130, 150, RED), left, top_y)
                                 + shift(pedestal(0, 150, 130, 150, BLUE), right, top_y))),
        layer("ringBack", keyframe(1, [inst("maxituan.FireRingBack", x=ring[0], y=ring[1])])),
        frames_of("lion", n, cub),
        layer("ringFront", keyframe(1, [inst("maxituan.FireRingFront", x=ring[0], y=ring[1])])),
        frames_of("sparkles", n, sparkles),
    ], "the lion act in the 1920 x 1080 frame, 48 frames: the cub leaps through the ring of fire (13-30), "
       "lands and bows; the last frame is the bow", cls="ui.maxituan.LionPlay", frames=n)


def shift(items, dx, dy):
    """Shapes moved by (dx, dy): paths are re-written number pair by number pair."""
    out = []
    for it in items:
        it = dict(it)
        for key in ("rect", "roundRect"):
            if key in it:
                v = list(it[key])
                v[0], v[1] = r1(v[0] + dx), r1(v[1] + dy)
                it[key] = v
        for key in ("ellipse", "circle"):
            if key in it:
                v = list(it[key])
                v[0], v[1] = r1(v[0] + dx), r1(v[1] + dy)
                it[key] = v
        if "path" in it:
            it["path"] = shift_path(it["path"], dx, dy)
        out.append(it)
    return out


def shift_path(d, dx, dy):
    """Absolute path data (M L Q C A Z) moved by (dx, dy)."""
    toks = d.replace(",", " ").split()
    out = []
    cmd = None
    args = []
    arity = {"M": 2, "L": 2, "Q": 4, "C": 6, "A": 7, "Z": 0}

    def flush():
        if cmd is None:
            return
        n = arity[cmd]
        for k in range(0, len(args), n):
            chunk = [float(a) for a in args[k:k + n]]
            if cmd == "A":
                chunk[5] += dx
                chunk[6] += dy
            else:
                for j in range(0, n, 2):
                    chunk[j] += dx
                    chunk[j + 1] += dy
            out.append(cmd + " " + " ".join(str(r1(c)) for c in chunk))
    for t in toks:
        if t.isalpha():
            flush()
            cmd, args = t, []
            if t == "Z":
                out.append("Z")
                cmd = None
        else:
            args.append(t)
    flush()
    return " ".join(out)


# --- the magic-hat table -------------------------------------------------------------------

def top_hat(squash=1.0, tilt=0.0):
    """The magician's top hat, brim's front at (0, 0)."""
    h = 120 * squash
    items = [ellipse(0, -10, 92, 20, INK, stroke=dark(INK, 0.5), sw=5),
             path("M -58 -14 L -54 %s Q 0 %s 54 %s L 58 -14 Q 0 2 -58 -14 Z" % (r1(-14 - h), r1(-24 - h), r1(-14 - h)),
                  "#3D3D4E", stroke=INK, sw=5),
             path("M -57 -34 Q 0 -20 57 -34 L 56 -56 Q 0 -42 -56 -56 Z", RED, stroke=dark(RED), sw=3),
             ellipse(0, r1(-16 - h), 54, 12, "#555568", stroke=INK, sw=4),
             star(36, -46, 9, YELLOW, sw=2)]
    return items


def bunny(up):
    """A white rabbit rising out of the hat: `up` 0 (hidden) to 1 (out)."""
    y = -100 - 70 * up
    return [ellipse(-20, r1(y - 70), 14, 46, WHITE, stroke="#B7C0C8", sw=4),
            ellipse(20, r1(y - 70), 14, 46, WHITE, stroke="#B7C0C8", sw=4),
            ellipse(-20, r1(y - 70), 6, 32, PINK, stroke=False),
            ellipse(20, r1(y - 70), 6, 32, PINK, stroke=False),
            circle(0, r1(y), 46, WHITE, stroke="#B7C0C8", sw=4),
            circle(-16, r1(y - 6), 6, INK, stroke=False), circle(16, r1(y - 6), 6, INK, stroke=False),
            ellipse(0, r1(y + 10), 8, 6, PINK, stroke=dark(PINK), sw=2),
            path("M -10 %s Q 0 %s 10 %s" % (r1(y + 20), r1(y + 28), r1(y + 20)), None, stroke=INK, sw=3),
            ellipse(-30, r1(y + 8), 9, 5, PINK, stroke=False, alpha=0.7), ellipse(30, r1(y + 8), 9, 5, PINK, stroke=False, alpha=0.7)]


def dove(flap):
    wing = -26 if flap else 14
    return [ellipse(0, 0, 34, 20, WHITE, stroke="#B7C0C8", sw=4),
            circle(30, -14, 14, WHITE, stroke="#B7C0C8", sw=4),
            path("M 42 -14 L 56 -10 L 42 -6 Z", ORANGE, stroke=dark(ORANGE), sw=2),
            circle(33, -17, 3, INK, stroke=False),
            path("M -30 0 L -56 -10 L -50 10 Z", WHITE, stroke="#B7C0C8", sw=3),
            path("M -10 -6 Q 0 %d 20 -6 Z" % (wing - 20), WHITE, stroke="#B7C0C8", sw=4)]


def flower(colour, size):
    items = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        items.append(circle(r1(size * 0.9 * math.cos(a)), r1(size * 0.9 * math.sin(a)), r1(size * 0.7), colour, stroke=dark(colour), sw=3))
    items.append(circle(0, 0, r1(size * 0.6), YELLOW, stroke=dark(YELLOW), sw=3))
    return items


def build_hat(lib):
    lib.art("maxituan.TopHat", top_hat(), "the magician's top hat")
    lib.art("maxituan.Dove0", dove(False), "a white dove, wings down")
    lib.art("maxituan.Dove1", dove(True), "a white dove, wings up")
    for k, c in enumerate((RED, PINK, PURPLE, ORANGE, BLUE)):
        lib.art("maxituan.Flower%d" % k, flower(c, 20), "a flower")
    wand = lambda ang: inst("maxituan.Wand", x=70, y=-150, rotation=r1(ang))  # noqa: E731
    lib.art("maxituan.Wand", [line("M 0 0 L 0 -110", INK, 12), line("M 0 -90 L 0 -110", WHITE, 12),
                              star(0, -124, 14, YELLOW, sw=3)], "the magic wand")
    # getting ready: the hat wobbles, the wand taps it three times (14 images)
    prep = []
    for i in range(14):
        wob = 6 * math.sin(i * 1.3)
        prep.append(keyframe(i + 1, [inst("maxituan.TopHat", rotation=r1(wob * 0.6), scaleY=r1(1 + 0.04 * math.sin(i * 1.9)), scaleX=1),
                                     wand(-30 + 22 * abs(math.sin(i * 0.9)))]))
    lib.add("maxituan.HatPrepare", {"layers": [layer("hat", *prep)]}, "the hat getting ready: it wobbles under the wand's taps")
    # the rabbit: up and out, ears wiggle, back in (16 images)
    rab = []
    for i in range(16):
        up = math.sin(math.pi * i / 15)
        rab.append(keyframe(i + 1, bunny(min(1.0, up * 1.15)) + [inst("maxituan.TopHat")]))
    lib.add("maxituan.HatRabbit", {"layers": [layer("trick", *rab)]}, "the rabbit trick: a white rabbit pops out and waves")
    # the doves: three doves fly out and up (16 images)
    dv = []
    for i in range(16):
        t = i / 15
        out = []
        for k, (vx, vy) in enumerate(((-150, -260), (20, -330), (170, -250))):
            if t * 16 > k * 2:
                tt = min(1.0, t * 1.3 - k * 0.1)
                out.append(inst("maxituan.Dove%d" % (i % 2), x=r1(vx * tt), y=r1(-100 + vy * tt), scaleX=-1 if vx < 0 else 1, scaleY=1))
        dv.append(keyframe(i + 1, [inst("maxituan.TopHat")] + out))
    lib.add("maxituan.HatDoves", {"layers": [layer("trick", *dv)]}, "the doves trick: three doves fly out of the hat")
    # the flowers: a bouquet grows and blooms (14 images)
    fl = []
    for i in range(14):
        g = min(1.0, i / 8)
        stems = []
        heads = []
        for k, (dx, h) in enumerate(((-50, 150), (-20, 190), (12, 210), (40, 180), (64, 140))):
            tipx, tipy = dx * g, -110 - h * g
            stems.append(line("M 0 -110 Q %s %s %s %s" % (r1(dx * 0.3 * g), r1(-110 - h * 0.5 * g), r1(tipx), r1(tipy)), GREEN, 7))
            heads.append(inst("maxituan.Flower%d" % k, x=r1(tipx), y=r1(tipy), scale=r1(0.3 + 0.9 * g)))
        fl.append(keyframe(i + 1, stems + heads + [inst("maxituan.TopHat")]))
    lib.add("maxituan.HatFlowers", {"layers": [layer("trick", *fl)]}, "the flowers trick: a bouquet grows out of the hat")
    # lights: rays fanning up behind the hat (12 frames); stars twinkling around it (12 frames)
    rays = []
    for i in range(12):
        a = 0.35 + 0.5 * abs(math.sin(math.pi * i / 11))
        items = []
        for k in range(7):
            ang = math.radians(-160 + k * 23.3 + i * 2)
            items.append(path("M 0 -60 L %s %s L %s %s Z" % (
                r1(330 * math.cos(ang - 0.07)), r1(-60 + 330 * math.sin(ang - 0.07)),
                r1(330 * math.cos(ang + 0.07)), r1(-60 + 330 * math.sin(ang + 0.07))), "#FFF3B0", stroke=False, alpha=r1(a)))
        rays.append(keyframe(i + 1, items))
    lib.add("maxituan.HatLights", {"layers": [layer("rays", *rays)]}, "the trick's lights: rays fanning up behind the hat")
    tw = []
    spots = [(-150, -120), (140, -160), (-90, -260), (100, -300), (0, -340), (-180, -220), (190, -80)]
    for i in range(12):
        items = []
        for k, (x, y) in enumerate(spots):
            s = 8 + 12 * abs(math.sin(math.pi * (i / 12) * 2 + k))
            items.append(star(x, y, r1(s), YELLOW if k % 2 else WHITE, sw=2))
        tw.append(keyframe(i + 1, items))
    lib.add("maxituan.HatStars", {"layers": [layer("stars", *tw)]}, "the trick's stars twinkling around the hat")
    shadow = [ellipse(0, -4, 96, 16, dark("#8D5A2B", 0.6), stroke=False, alpha=0.35)]
    clip(lib, "maxituan.MagicHat", [
        layer("shadow", keyframe(1, shadow)),
        layer("lights", keyframe(1, [inst("maxituan.HatLights", "lights")])),
        layer("stars", keyframe(1, [inst("maxituan.HatStars", "stars")])),
        layer("hat", keyframe(1, [inst("maxituan.TopHat")]), keyframe(2, [inst("maxituan.HatPrepare")]),
              keyframe(3, [inst("maxituan.HatRabbit")]), keyframe(4, [inst("maxituan.HatDoves")]),
              keyframe(5, [inst("maxituan.HatFlowers")])),
    ], "the magic hat: 1 idle, 2 getting ready, 3 rabbit, 4 doves, 5 flowers; on 2-5 child 3 is the animation; "
       "`lights` and `stars` on every frame", cls="ui.maxituan.MagicHat", frames=5, stops=[1, 2, 3, 4, 5])

    # the table: its top an ellipse centred at (2, 90), 474 x 122; one leg and a foot down to 290
    cloth = "#2E86DE"
    table = [ellipse(2, 290, 150, 26, dark(WOOD), stroke=dark(WOOD, 0.6), sw=5),
             path("M -40 150 L -26 284 L 30 284 L 44 150 Z", GOLD, stroke=dark(GOLD), sw=5),
             ellipse(2, 104, 240, 64, dark(cloth), stroke=False),
             path("M -238 90 L -238 120 Q -180 180 -120 130 Q -60 190 2 136 Q 64 190 124 130 Q 184 180 242 120 L 242 90 Z",
                  cloth, stroke=dark(cloth), sw=5),
             ellipse(2, 90, 240, 62, light(cloth, 0.15), stroke=dark(cloth), sw=5),
             ellipse(2, 90, 200, 48, light(cloth, 0.3), stroke=False)] + \
        [star(x, y, 12, YELLOW, sw=2) for x, y in ((-120, 150), (2, 160), (124, 150))]
    lib.add("maxituan.YuanZhuo", {"class": "ui.maxituan.YuanZhuo", "content": table + [
        inst("maxituan.MagicHat", "hat", x=0, y=110)]}, "the magic-hat table: a round table in a blue cloth, the hat on it")


# --- the swings and the bicycle -------------------------------------------------------------

ROPE = 600
SEAT_XS = (-190, 190)


def build_swings(lib):
    lib.art("maxituan.Trapeze", [line("M -60 0 L -60 %d M 60 0 L 60 %d" % (ROPE + 137, ROPE + 137), GREY, 6),
                                 rect(-78, ROPE + 130, 156, 20, ORANGE, stroke=dark(ORANGE), sw=4, radius=8),
                                 circle(-60, 0, 9, GREY, stroke=dark(GREY), sw=3), circle(60, 0, 9, GREY, stroke=dark(GREY), sw=3)],
            "a trapeze: two ropes from the pivot and an orange bar 737 below it")
    lib.add("maxituan.Holder", {}, "an empty holder")
    n = 24

    def seat_frame(i, amp=16):
        a = amp * math.sin(2 * math.pi * i / n)
        rad = math.radians(a)
        px, py = -ROPE * math.sin(rad), ROPE * math.cos(rad)
        return [inst("maxituan.Trapeze", rotation=r1(a)), inst("maxituan.Holder", "p", x=r1(px), y=r1(py), rotation=r1(a))]
    lib.add("maxituan.Seat", {"layers": [frames_of("seat", n, seat_frame)]},
            "a swing seat: frame 1 at rest, a 24-frame swing; the rider's holder `p` (the rider's feet 137 below it)")
    # the pair's special: 2 and 3 standing on their bars, swinging high towards each other
    lib.art("maxituan.Flyer2", character(2, arm_l=-120, arm_r=120, leg_l=12, leg_r=-12), "character 2 flying, arms up")
    lib.art("maxituan.Flyer3", character(3, arm_l=-120, arm_r=120, leg_l=-12, leg_r=12), "character 3 flying, arms up")

    def flying(skin, sign):
        def make(i):
            a = sign * 34 * math.sin(2 * math.pi * i / n)
            rad = math.radians(a)
            fx, fy = -(ROPE + 130) * math.sin(rad), (ROPE + 130) * math.cos(rad)
            return [inst("maxituan.Trapeze", rotation=r1(a)),
                    inst("maxituan.Flyer%d" % skin, x=r1(fx), y=r1(fy), rotation=r1(a)),
                    star(r1(fx * 1.3), r1(fy - 300), 16, YELLOW, sw=2),
                    star(r1(fx * 1.1 + sign * 60), r1(fy - 200), 10, WHITE, stroke=YELLOW, sw=2)]
        return make
    lib.add("maxituan.Special1", {"layers": [frames_of("fly", n, flying(2, 1))]}, "character 2 flying on the left trapeze")
    lib.add("maxituan.Special2", {"layers": [frames_of("fly", n, flying(3, -1))]}, "character 3 flying on the right trapeze")
    lib.add("maxituan.QiuQians", {"class": "ui.maxituan.QiuQians", "content": [
        inst("maxituan.Seat", "p1", x=SEAT_XS[0], y=-700),
        inst("maxituan.Seat", "p2", x=SEAT_XS[1], y=-700),
        inst("maxituan.Special1", "ani1", x=SEAT_XS[0], y=-700),
        inst("maxituan.Special2", "ani2", x=SEAT_XS[1], y=-700),
        inst("BombSmoke", "firework1", x=-260, y=-300, scale=1.4),
        inst("BombSmoke", "firework2", x=260, y=-330, scale=1.4),
    ]}, "the trapeze swings: seats p1 and p2 (pivots 700 above the origin), the pair's flight ani1/ani2 and two bursts")

    # the bicycle: wheels on the ground at y 0, the rider's holder p
    spokes = lambda a: [circle(0, 0, 70, None, stroke=INK, sw=12), circle(0, 0, 62, None, stroke=GREY, sw=3)] + [  # noqa: E731
        line("M %s %s L %s %s" % (r1(60 * math.cos(math.radians(a + k * 45))), r1(60 * math.sin(math.radians(a + k * 45))),
                                  r1(-60 * math.cos(math.radians(a + k * 45))), r1(-60 * math.sin(math.radians(a + k * 45)))),
             GREY, 3) for k in range(4)] + [circle(0, 0, 12, YELLOW, stroke=dark(YELLOW), sw=3)]
    lib.add("maxituan.Wheel", {"layers": [frames_of("wheel", 6, lambda i: spokes(i * 7.5))]}, "a bicycle wheel turning (6 images)")
    frame_col = RED
    body = [line("M -110 -70 L -40 -160 L 70 -160 L 110 -70 M -40 -160 L 0 -70 L -110 -70 M 0 -70 L 70 -160", frame_col, 12),
            line("M 70 -160 L 88 -200", INK, 8), line("M 74 -206 L 112 -200", INK, 10),
            rect(-74, -178, 68, 16, INK, stroke=False, radius=8), line("M -40 -160 L -44 -172", INK, 8)]

    def crank(i):
        a = math.radians(i * 30)
        px, py = 26 * math.cos(a), 26 * math.sin(a)
        return [circle(0, -70, 16, GREY, stroke=dark(GREY), sw=3),
                line("M %s %s L %s %s" % (r1(px), r1(-70 + py), r1(-px), r1(-70 - py)), INK, 6),
                rect(r1(px - 14), r1(-70 + py - 4), 28, 8, INK, stroke=False, radius=3),
                rect(r1(-px - 14), r1(-70 - py - 4), 28, 8, INK, stroke=False, radius=3)]
    lib.add("maxituan.Bicycle", {"class": "ui.maxituan.Bicycle", "frames": 12, "layers": [
        layer("wheels", keyframe(1, [inst("maxituan.Wheel", "c1", x=-110, y=-70), inst("maxituan.Wheel", "c2", x=110, y=-70)])),
        layer("body", keyframe(1, body)),
        layer("rider", keyframe(1, [inst("maxituan.Holder", "p", x=-20, y=-206)])),
        frames_of("crank", 12, crank),
    ]}, "the bicycle: wheels c1 and c2, the rider's holder p (feet 106 below it, on the pedals), a 12-frame pedalling loop")


# --- the clown and the props ----------------------------------------------------------------

CLOWN_SCALE = 1.7


def clown(lib):
    s = CLOWN_SCALE
    skin = "#FFE3CC"
    under = "#E8ECF0"
    # his own body under the suit: white long-johns, gloves, big red shoes
    base = [ellipse(-40, -8, 52, 20, RED, stroke=dark(RED), sw=5), ellipse(40, -8, 52, 20, RED, stroke=dark(RED), sw=5),
            rect(-44, -120, 34, 110, under, stroke=dark(under), sw=4, radius=12), rect(10, -120, 34, 110, under, stroke=dark(under), sw=4, radius=12),
            rect(-56, -290, 112, 180, under, stroke=dark(under), sw=4, radius=30)]
    lib.art("maxituan.ClownBody", base, "the clown's shoes, and the white long-johns under his suit")
    yel, yline = "#FECA57", "#C48D15"
    pants = [path("M -62 -96 L 62 -96 L 70 60 L 8 60 L 0 -10 L -8 60 L -70 60 Z", yel, stroke=yline, sw=5)] + \
        [circle(x, y, 7, c, stroke=dark(c), sw=2) for x, y, c in ((-40, -50, RED), (30, -30, BLUE), (-30, 20, GREEN),
                                                                  (44, 30, RED), (-50, 46, BLUE), (20, -70, GREEN))] + \
        [circle(x, 64, 12, WHITE, stroke="#B7C0C8", sw=3) for x in (-62, -44, -26, -10, 10, 26, 44, 62)]
    suit = pants + [
            inst("Outfit5.Sleeve", x=-SX * s, y=SY * s - 40, scale=s, rotation=20),
            inst("Outfit5.Sleeve", x=SX * s, y=SY * s - 40, scaleX=-s, scaleY=s, rotation=-20),
            inst("Outfit5.Top", y=-40, scale=s)]
    lib.art("maxituan.ClownSuit", suit, "the clown's suit: costume 5")
    head = [circle(-58, -12, 30, ORANGE, stroke=dark(ORANGE), sw=4), circle(58, -12, 30, ORANGE, stroke=dark(ORANGE), sw=4),
            circle(-70, 20, 24, ORANGE, stroke=dark(ORANGE), sw=4), circle(70, 20, 24, ORANGE, stroke=dark(ORANGE), sw=4),
            circle(0, 0, 66, skin, stroke=dark(skin, 0.7), sw=5),
            ellipse(-24, -14, 14, 18, WHITE, stroke=False), ellipse(24, -14, 14, 18, WHITE, stroke=False),
            circle(-24, -12, 7, INK, stroke=False), circle(24, -12, 7, INK, stroke=False),
            path("M -40 -38 Q -24 -50 -10 -38", None, stroke=INK, sw=4), path("M 10 -38 Q 24 -50 40 -38", None, stroke=INK, sw=4),
            path("M -38 22 Q 0 66 38 22 Q 0 42 -38 22 Z", RED, stroke=dark(RED), sw=4),
            circle(0, 8, 18, RED, stroke=dark(RED), sw=4), circle(-5, 3, 5, WHITE, stroke=False, alpha=0.8),
            ellipse(-42, 16, 10, 7, PINK, stroke=False, alpha=0.8), ellipse(42, 16, 10, 7, PINK, stroke=False, alpha=0.8)]
    lib.art("maxituan.ClownHead", head, "the clown's face: white-painted, red nose, orange tufts")
    lib.art("maxituan.ClownGlove", [circle(0, 0, 22, WHITE, stroke="#B7C0C8", sw=4)], "a white glove")
    lib.art("maxituan.ClownHatView", [inst("Hat5.Art", scale=1.5)], "the clown's hat: hat 5")
    lib.add("maxituan.Clawn", {"class": "ui.maxituan.Clawn", "content": [
        inst("maxituan.ClownBody"),
        inst("maxituan.ClownSuit", "clothView", y=-100),
        inst("maxituan.ClownGlove", x=-112, y=-200), inst("maxituan.ClownGlove", x=112, y=-200),
        inst("maxituan.ClownHead", y=-350),
        inst("maxituan.ClownHatView", "hat", x=0, y=-420),
    ]}, "the clown in costume 5 (`clothView`) and hat 5 (`hat`), feet at (0, 0)")


def build_props(lib):
    clown(lib)
    # the prop stand: upper shelf at y -67 (x -219..273), lower shelf at 213 (x -349..401)
    col = "#8D5A2B"
    back = [rect(-205, -230, 480, 443, CREAM, stroke=dark(TEAL), sw=5, radius=10)]
    for k in range(8):
        back.append(rect(-205 + 30 + k * 60, -226, 30, 435, TEAL, stroke=False))
    back += [path("M -215 -230 Q 35 -330 285 -230 Z", YELLOW, stroke=dark(YELLOW), sw=5), star(35, -262, 24, RED, sw=3)]
    stand = back + [rect(-200, -67, 20, 290, dark(col), stroke=dark(col, 0.6), sw=4, radius=6),
             rect(250, -67, 20, 290, dark(col), stroke=dark(col, 0.6), sw=4, radius=6),
             rect(-340, 213, 20, 40, dark(col), stroke=dark(col, 0.6), sw=4, radius=6),
             rect(372, 213, 20, 40, dark(col), stroke=dark(col, 0.6), sw=4, radius=6),
             rect(-225, -67, 505, 22, PURPLE, stroke=dark(PURPLE), sw=5, radius=8),
             rect(-355, 213, 762, 24, PURPLE, stroke=dark(PURPLE), sw=5, radius=8)] + \
        [star(x, -56, 8, YELLOW, sw=2) for x in range(-190, 270, 70)] + \
        [star(x, 225, 8, YELLOW, sw=2) for x in range(-320, 400, 80)]
    lib.add("maxituan.ObjContainer", {"class": "ui.maxituan.ObjContainer", "content": stand + [
        inst("BigNose", "bigNose", x=120, y=-90)]}, "the two-level prop stand, a clown nose on its upper shelf")

    # the jack-in-the-box: 130 wide, its foot at (0, 0); frame 1 closed, 2-21 the head springs out and back
    box_col = RED
    box = [rect(-65, -120, 130, 120, box_col, stroke=dark(box_col), sw=5, radius=8),
           rect(-65, -120, 130, 24, YELLOW, stroke=dark(YELLOW), sw=4, radius=6),
           star(0, -52, 26, YELLOW, sw=3),
           line("M 65 -60 L 88 -60 L 88 -84", GREY, 6), circle(88, -88, 9, BLUE, stroke=dark(BLUE), sw=3)]
    lib.art("maxituan.JackBox", box, "the jack-in-the-box's box with its crank")
    lib.art("maxituan.JackLid", [rect(0, -12, 140, 16, BLUE, stroke=dark(BLUE), sw=4, radius=6)], "the box's lid, hinged at its left end")
    head = [path("M -40 -36 L -22 -80 L -4 -40 Z", GREEN, stroke=dark(GREEN), sw=3),
            path("M 4 -40 L 22 -84 L 40 -36 Z", PURPLE, stroke=dark(PURPLE), sw=3),
            circle(-22, -84, 8, YELLOW, stroke=dark(YELLOW), sw=2), circle(22, -88, 8, YELLOW, stroke=dark(YELLOW), sw=2),
            circle(0, 0, 42, "#FFE3CC", stroke="#D9B99B", sw=4),
            circle(-14, -8, 5, INK, stroke=False), circle(14, -8, 5, INK, stroke=False),
            circle(0, 6, 10, RED, stroke=dark(RED), sw=3),
            path("M -20 18 Q 0 36 20 18", None, stroke=RED, sw=4)]
    lib.art("maxituan.JackHead", head, "the clown head on the spring")

    def spring(top):
        d = "M 0 -110"
        n = 7
        for k in range(1, n + 1):
            y = -110 + (top + 110) * k / n
            d += " L %d %s" % (18 if k % 2 else -18, r1(y))
        return [line(d, GREY, 6)]
    n = 21
    keys = [keyframe(1, [inst("maxituan.JackBox"), inst("maxituan.JackLid", x=-70, y=-118)])]
    for f in range(2, n + 1):
        t = (f - 2) / (n - 2)
        up = math.sin(math.pi * min(1.0, t * 1.2)) if t < 0.84 else 0
        bob = 1 + 0.15 * math.sin(t * 6 * math.pi) * (1 - t)
        top = -120 - 170 * up * bob
        lid_rot = -110 * min(1.0, up * 3) if up > 0 else 0
        items = [inst("maxituan.JackBox")]
        if up > 0:
            items += spring(top) + [inst("maxituan.JackHead", y=r1(top - 30), rotation=r1(12 * math.sin(t * 5 * math.pi)))]
        items.append(inst("maxituan.JackLid", x=-70, y=-118, rotation=r1(lid_rot)))
        keys.append(keyframe(f, items))
    lib.add("maxituan.SurpriseBox", {"class": "ui.maxituan.SurpriseBox", "frames": n, "layers": [layer("box", *keys)]},
            "the jack-in-the-box: 1 closed, 2-21 the clown head springs out, bobs and goes back")

    # the treasure-map button: a rolled parchment 363 wide, a dotted way to a red cross
    w, h = 363, 200
    parch = "#F6E3B4"
    lib.add("maxituan.TreasureMapButton", {"class": "ui.maxituan.TreasureMapButton", "content": [
        path("M -160 -86 Q -80 -100 0 -86 Q 80 -72 160 -86 L 160 86 Q 80 72 0 86 Q -80 100 -160 86 Z", parch,
             stroke="#B08D57", sw=6),
        rect(-w / 2, -h / 2, 34, h, "#E2C58B", stroke="#B08D57", sw=5, radius=16),
        rect(w / 2 - 34, -h / 2, 34, h, "#E2C58B", stroke="#B08D57", sw=5, radius=16),
        path("M -120 40 Q -90 -30 -40 10 Q 0 40 30 -10 Q 50 -40 80 -20", None, stroke="#8D6E63", sw=6),
        circle(-120, 40, 10, GREEN, stroke=dark(GREEN), sw=3),
        path("M 40 60 Q 60 40 40 30", None, stroke="#8D6E63", sw=4),
        path("M 76 -46 L 116 -6 M 116 -46 L 76 -6", None, stroke=RED, sw=12),
        circle(-70, -50, 16, "#7CC576", stroke=dark("#7CC576"), sw=3), circle(-40, -58, 12, "#7CC576", stroke=dark("#7CC576"), sw=3),
    ]}, "the treasure-map button: a rolled parchment 363 wide with a way to a red cross")

    # the circus's present and the clown toy (three juggling pins)
    lib.add("maxituan.GiftBox1", {"class": "ui.maxituan.GiftBox1", "content": [
        rect(-60, -96, 120, 96, BLUE, stroke=dark(BLUE), sw=5, radius=10),
        rect(-68, -118, 136, 30, BLUE, stroke=dark(BLUE), sw=5, radius=8),
        rect(-12, -118, 24, 118, RED, stroke=dark(RED), sw=4),
        star(-34, -48, 14, YELLOW, sw=2), star(36, -40, 12, YELLOW, sw=2),
        path("M -2 -118 C -22 -158 -62 -152 -48 -128 C -40 -116 -18 -116 -2 -118 Z", RED, stroke=dark(RED), sw=4),
        path("M 2 -118 C 22 -158 62 -152 48 -128 C 40 -116 18 -116 2 -118 Z", RED, stroke=dark(RED), sw=4),
        circle(0, -120, 10, RED, stroke=dark(RED), sw=4)]}, "the circus's present: a blue box with stars; it holds the clown toy")

    def pin(colour):
        return [path("M -6 0 Q -16 -40 -12 -70 Q -22 -100 -10 -118 L 10 -118 Q 22 -100 12 -70 Q 16 -40 6 0 Z", colour,
                     stroke=dark(colour), sw=4),
                rect(-11, -80, 22, 10, WHITE, stroke=False), circle(0, 4, 8, WHITE, stroke="#B7C0C8", sw=3)]
    lib.art("maxituan.Pin0", pin(RED), "a juggling pin")
    lib.art("maxituan.Pin1", pin(YELLOW), "a juggling pin")
    lib.art("maxituan.Pin2", pin(GREEN), "a juggling pin")
    lib.add("ClawnToy", {"class": "ui.maxituan.ClawnToy", "content": [
        inst("maxituan.Pin0", x=-28, rotation=-18), inst("maxituan.Pin2", x=28, rotation=18), inst("maxituan.Pin1", y=4),
        rect(-40, -28, 80, 14, PURPLE, stroke=dark(PURPLE), sw=3, radius=6)]},
        "the clown toy: three juggling pins tied with a ribbon")


def build(lib):
    build_stage(lib)
    build_lion(lib)
    build_hat(lib)
    build_swings(lib)
    build_props(lib)
