"""The thirteen characters: heads and faces (drawn in head space), bodies, limbs and tails.

Head space is the space of the character's hat view: the brim centre of a worn hat at the
origin, the eyes at (+-26, 42), the nose near (0, 64). The character places each head with
its row of the hat table (x, y, rotation, scale), so hats and glasses drawn once in head
space sit right on every head.

Body space is the character's own: origin at the feet, shoulders at (+-28, -76), hips at
(+-15, -30), hands at (+-24, 37) from the shoulders. Limbs are drawn for the left side in
their own space (origin at the pivot); the right side is the mirror image.
"""
import math

from geom import Path, blob, capsule, circle, ellipse, path, place, poly, rrect, stroke, tube

INK = "#2D3436"
WHITE = "#FFFFFF"
CREAM = "#FFF4E0"
BLUSH = "#FF7FA8"
MOUTH = "#8E2D3C"
TONGUE = "#FF7A8A"

SHOULDER = (28.0, -76.0)
HIP = (15.0, -30.0)
HAND = (-24.0, 37.0)
EYE = (26.0, 42.0)

# Per skin: the x, y, rotation and scale the character gives its hat and glasses views.
HAT_PLACE = {
    1: (2, -196, 0, 1), 2: (2, -196, 0, 1), 3: (2, -196, 0, 1), 4: (2, -196, 0, 1),
    5: (0, -175, 0, 1), 6: (4, -132, 32, 0.77), 7: (0, -192, 0, 0.87), 8: (0.6, -328, 0, 0.768),
    9: (-1, -156, 0, 0.823), 10: (3, -182, 0, 1), 11: (3, -182, 0, 1), 12: (3, -192, 0, 1),
    13: (3, -232, 0, 1),
}


def mouth_point(skin):
    """The mouth point in body space: where food is eaten and the chewing mouth shows."""
    return (0, -251) if skin == 8 else (1, -98)


def head_matrix(skin):
    x, y, r, s = HAT_PLACE[skin]
    return place(x, y, r, s)


def mouth_in_head(skin):
    """The mouth point in head space (so that each face's mouth sits on it)."""
    x, y, r, s = HAT_PLACE[skin]
    mx, my = mouth_point(skin)
    dx, dy = mx - x, my - y
    a = math.radians(-r)
    rx = dx * math.cos(a) - dy * math.sin(a)
    ry = dx * math.sin(a) + dy * math.cos(a)
    return (rx / s, ry / s)


class Skin:
    def __init__(self, n, name, fill, line, **kw):
        self.n, self.name, self.fill, self.line = n, name, fill, line
        self.light = kw.get("light", CREAM)
        self.light_line = kw.get("light_line", line)
        self.arm = kw.get("arm", fill)
        self.arm_line = kw.get("arm_line", line)
        self.paw = kw.get("paw", self.arm)
        self.leg = kw.get("leg", fill)
        self.leg_line = kw.get("leg_line", line)
        self.foot = kw.get("foot", self.leg)
        self.belly = kw.get("belly")
        self.eye = kw.get("eye", "ink")          # "ink" or "white" (on dark patches)
        self.mouth = kw.get("mouth", "w")        # "w", "smile" or "beak"
        self.cheek = kw.get("cheek", (50, 72))
        self.teeth = kw.get("teeth", False)
        self.extra = kw


SKINS = {
    1: Skin(1, "Bunny", WHITE, "#A9B4C2", inner="#FFC2EC", nose="#FF8FC8", teeth=True,
            belly=None, cheek=(48, 74)),
    2: Skin(2, "Bear", "#C98B4B", "#82522A", light="#F3D9A4", light_line="#B98A55",
            belly="#F3D9A4", paw="#DDA469"),
    3: Skin(3, "Kitten", "#FF9F43", "#C2650F", light=WHITE, light_line="#E0A36B",
            stripe="#E07818", belly=WHITE, cheek=(52, 76)),
    4: Skin(4, "Puppy", CREAM, "#C29A6B", ear="#C98B4B", ear_line="#82522A", light=WHITE,
            belly=None, spot="#E8C9A0", cheek=(50, 76)),
    5: Skin(5, "Penguin", INK, "#0F1315", light=WHITE, light_line="#B7C0C8", arm=INK,
            leg="#FF9F43", leg_line="#C2650F", foot="#FF9F43", belly=WHITE,
            beak="#FF9F43", beak_line="#C2650F", mouth="beak", cheek=(44, 64)),
    6: Skin(6, "Hedgehog", "#F3D9A4", "#B78A50", spike="#8B5A3C", spike_line="#553420",
            arm="#C98B4B", arm_line="#82522A", leg="#C98B4B", leg_line="#82522A",
            torso="#C98B4B", torso_line="#82522A", belly="#F3D9A4", mouth="smile", cheek=(40, 66)),
    7: Skin(7, "Fox", "#F26A2E", "#A8431A", light=WHITE, light_line="#E2A488", belly=WHITE,
            dark="#5B2B16", paw="#5B2B16", foot="#5B2B16", cheek=(54, 86)),
    8: Skin(8, "Giraffe", "#FECA57", "#C48D15", spot="#C98B4B", light="#FFE8AE",
            light_line="#D9A94A", paw="#8A5A2B", foot="#8A5A2B", cheek=(40, 72)),
    9: Skin(9, "Mouse", "#A4B0BE", "#66768A", inner="#FFC2EC", nose="#FF8FC8", teeth=True,
            light="#DCE2E8", belly="#DCE2E8", cheek=(42, 60)),
    10: Skin(10, "Piglet", "#FFB6E8", "#D064B4", snout="#FF8FD8", nostril="#B0468E",
             mouth="smile", foot="#E88CCB", paw="#FFB6E8", cheek=(50, 76)),
    11: Skin(11, "Panda", WHITE, "#9AA6B2", patch=INK, arm=INK, arm_line="#0F1315", leg=INK,
             leg_line="#0F1315", eye="white", cheek=(52, 78)),
    12: Skin(12, "Lion", "#FECA57", "#C48D15", mane="#FF9F43", mane_line="#B85E12",
             light=CREAM, light_line="#E0B560", belly=CREAM, paw="#FFE09A", cheek=(48, 76)),
    13: Skin(13, "Elephant", "#9BB0C9", "#5F7595", inner="#FFC2EC", mouth="smile",
             light="#C9D6E6", cheek=(54, 96)),
}

# ---------------------------------------------------------------------------------------
# Heads (head space)


def head_bunny(s):
    ears = []
    for side in (-1, 1):
        ears += [ellipse(30 * side, -62, 21, 64, WHITE, s.line, 5, rot=10 * side),
                 ellipse(29 * side, -58, 10, 46, s.extra["inner"], rot=10 * side)]
    return ears + [
        ellipse(0, 46, 76, 70, WHITE, s.line, 5),
        ellipse(-13, 80, 17, 13, WHITE, "#D5DCE4", 2),
        ellipse(13, 80, 17, 13, WHITE, "#D5DCE4", 2),
        blob([(-9, 60), (9, 60), (0, 71)], s.extra["nose"], "#D468AE", 2),
    ]


def head_bear(s):
    return [
        circle(-56, -2, 25, s.fill, s.line, 5), circle(-56, -2, 13, s.light),
        circle(56, -2, 25, s.fill, s.line, 5), circle(56, -2, 13, s.light),
        ellipse(0, 46, 80, 70, s.fill, s.line, 5),
        ellipse(0, 82, 34, 27, s.light, s.light_line, 3),
        ellipse(0, 68, 13, 9, INK), ellipse(-4, 65, 4, 2.5, WHITE, alpha=0.7),
    ]


def head_kitten(s):
    out = []
    for side in (-1, 1):
        out += [poly([(72 * side, 22), (60 * side, -50), (16 * side, -12)], s.fill, s.line, 5, r=9),
                poly([(60 * side, 8), (55 * side, -32), (30 * side, -10)], "#FFC2EC", r=5)]
    out += [ellipse(0, 46, 82, 68, s.fill, s.line, 5)]
    st = s.extra["stripe"]
    out += [poly([(-6, -22), (6, -22), (2, 2), (-2, 2)], st, r=3),
            poly([(-26, -18), (-16, -20), (-18, 0), (-22, 0)], st, r=3),
            poly([(26, -18), (16, -20), (18, 0), (22, 0)], st, r=3),
            poly([(-82, 40), (-82, 52), (-62, 48)], st, r=3),
            poly([(82, 40), (82, 52), (62, 48)], st, r=3)]
    out += [ellipse(-14, 82, 18, 13, WHITE), ellipse(14, 82, 18, 13, WHITE),
            blob([(-8, 66), (8, 66), (0, 75)], "#FF8FC8", "#D468AE", 2)]
    for side in (-1, 1):
        out += [stroke([(34 * side, 80), (70 * side, 72)], s.line, 3),
                stroke([(34 * side, 86), (72 * side, 88)], s.line, 3)]
    return out


def head_puppy(s):
    ear, ear_line = s.extra["ear"], s.extra["ear_line"]
    out = [ellipse(0, 46, 78, 70, s.fill, s.line, 5),
           ellipse(25, 40, 22, 20, s.extra["spot"]),
           ellipse(0, 80, 30, 22, WHITE, s.line, 3),
           ellipse(0, 66, 15, 11, INK), ellipse(-5, 63, 5, 3, WHITE, alpha=0.7)]
    for side in (-1, 1):
        pts = [(-44, -18), (-78, -8), (-98, 38), (-92, 86), (-72, 90), (-58, 40)]
        out.append(blob([(x * side, y) for x, y in pts], ear, ear_line, 5))
    return out


def head_penguin(s):
    mask = [(0, 14), (-22, 4), (-46, 12), (-58, 42), (-50, 78), (-26, 98), (0, 102), (26, 98),
            (50, 78), (58, 42), (46, 12), (22, 4)]
    return [
        ellipse(0, 40, 78, 70, s.fill, s.line, 5),
        blob(mask, WHITE),
        ellipse(-40, -2, 18, 8, WHITE, alpha=0.18, rot=-25),
        blob([(-16, 62), (16, 62), (0, 88)], s.extra["beak"], s.extra["beak_line"], 3, t=0.7),
    ]


def head_hedgehog(s):
    spikes, quills = [], []
    n = 17
    for i in range(n + 1):
        a = math.radians(140 + i * 260 / n)
        r = 104 if i % 2 == 0 else 76
        spikes.append((r * math.cos(a), 40 + r * math.sin(a)))
        if i % 2 == 0 and 0 < i < n:
            quills.append(stroke([(70 * math.cos(a), 40 + 70 * math.sin(a)),
                                  (92 * math.cos(a), 40 + 92 * math.sin(a))], "#B07A52", 4))
    spikes += [(-46, 92), (-62, 78)]
    face = [(0, -6), (-34, -2), (-58, 22), (-60, 50), (-44, 76), (-18, 96), (0, 106), (18, 96),
            (44, 76), (60, 50), (58, 22), (34, -2)]
    return [poly(spikes, s.extra["spike"], s.extra["spike_line"], 5, r=5)] + quills + [
        circle(-52, 8, 14, "#C98B4B", "#82522A", 4), circle(52, 8, 14, "#C98B4B", "#82522A", 4),
        circle(-52, 8, 7, "#FFC2EC"), circle(52, 8, 7, "#FFC2EC"),
        blob(face, s.fill, s.line, 5),
        ellipse(0, 84, 13, 10, INK), ellipse(-4, 80, 4, 2.5, WHITE, alpha=0.7),
    ]


def head_fox(s):
    out = []
    for side in (-1, 1):
        out += [poly([(74 * side, 18), (62 * side, -76), (14 * side, -18)], s.fill, s.line, 5, r=8),
                poly([(62 * side, 4), (58 * side, -52), (30 * side, -14)], CREAM, r=5),
                poly([(64 * side, -52), (62 * side, -76), (52 * side, -62)], s.extra["dark"], r=3)]
    outline = [(0, -24), (-50, -16), (-80, 24), (-96, 76), (-58, 96), (-24, 114), (0, 122),
               (24, 114), (58, 96), (96, 76), (80, 24), (50, -16)]
    lower = [(-92, 76), (-56, 62), (-22, 76), (0, 72), (22, 76), (56, 62), (92, 76), (58, 96),
             (24, 114), (0, 122), (-24, 114), (-58, 96)]
    out += [blob(outline, s.fill, s.line, 5), blob(lower, WHITE),
            ellipse(0, 92, 12, 8, INK), ellipse(-4, 89, 4, 2.5, WHITE, alpha=0.7)]
    return out


def head_giraffe(s):
    spot = s.extra["spot"]
    out = []
    for side in (-1, 1):
        out += tube([(16 * side, 4), (22 * side, -40)], 12, s.fill, s.line, 4)
        out += [circle(23 * side, -46, 11, spot, "#82522A", 4),
                ellipse(68 * side, 20, 30, 13, s.fill, s.line, 4, rot=-22 * side),
                ellipse(70 * side, 19, 18, 6, "#FFC2EC", rot=-22 * side)]
    out += [ellipse(0, 38, 62, 58, s.fill, s.line, 5),
            blob([(-34, -4), (-20, -10), (-14, 4), (-24, 12), (-36, 8)], spot),
            blob([(16, -12), (30, -12), (32, 0), (20, 4)], spot),
            blob([(44, 22), (54, 18), (58, 34), (46, 36)], spot),
            blob([(-54, 30), (-46, 26), (-44, 40), (-54, 42)], spot),
            ellipse(0, 88, 46, 34, s.light, s.light_line, 4),
            ellipse(-14, 80, 4, 6, "#82522A"), ellipse(14, 80, 4, 6, "#82522A")]
    return out


def head_mouse(s):
    return [
        circle(-56, -12, 37, s.fill, s.line, 5), circle(-56, -12, 24, s.extra["inner"]),
        circle(56, -12, 37, s.fill, s.line, 5), circle(56, -12, 24, s.extra["inner"]),
        ellipse(0, 42, 70, 60, s.fill, s.line, 5),
        ellipse(0, 64, 26, 18, s.light),
        circle(0, 56, 8, s.extra["nose"], "#D468AE", 2),
        stroke([(20, 60), (56, 54)], s.line, 3), stroke([(20, 66), (58, 68)], s.line, 3),
        stroke([(-20, 60), (-56, 54)], s.line, 3), stroke([(-20, 66), (-58, 68)], s.line, 3),
    ]


def head_piglet(s):
    out = []
    for side in (-1, 1):
        out += [poly([(70 * side, 6), (64 * side, -46), (22 * side, -18)], s.fill, s.line, 5, r=9),
                poly([(60 * side, -2), (58 * side, -28), (38 * side, -14)], s.extra["snout"], r=4)]
    out += [ellipse(0, 46, 80, 68, s.fill, s.line, 5),
            ellipse(0, 66, 25, 17, s.extra["snout"], s.line, 4),
            ellipse(-8, 66, 4, 6.5, s.extra["nostril"]), ellipse(8, 66, 4, 6.5, s.extra["nostril"])]
    return out


def head_panda(s):
    patch = s.extra["patch"]
    return [
        circle(-56, -4, 26, patch, "#0F1315", 4), circle(56, -4, 26, patch, "#0F1315", 4),
        ellipse(0, 46, 80, 70, WHITE, s.line, 5),
        ellipse(-28, 46, 18, 24, patch, rot=35), ellipse(28, 46, 18, 24, patch, rot=-35),
        ellipse(0, 68, 11, 8, INK), ellipse(-4, 65, 4, 2.5, WHITE, alpha=0.7),
    ]


def head_lion(s):
    tufts = []
    n = 15
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        tufts.append((84 * math.cos(a), 42 + 62 * math.sin(a)))
    mane = [circle(x, y, 25, None, s.extra["mane_line"], 10) for x, y in tufts]
    mane += [circle(x, y, 25, s.extra["mane"]) for x, y in tufts]
    mane.append(ellipse(0, 42, 86, 66, s.extra["mane"]))
    return mane + [
        circle(-52, -4, 19, s.fill, s.line, 4), circle(-52, -4, 10, "#FF9F43"),
        circle(52, -4, 19, s.fill, s.line, 4), circle(52, -4, 10, "#FF9F43"),
        ellipse(0, 48, 72, 64, s.fill, s.line, 5),
        ellipse(-14, 82, 17, 13, CREAM), ellipse(14, 82, 17, 13, CREAM),
        blob([(-10, 66), (10, 66), (0, 77)], "#B5654A", "#7D3F2C", 2),
    ]


def head_elephant(s):
    out = []
    for side in (-1, 1):
        out += [ellipse(94 * side, 58, 54, 66, s.fill, s.line, 5, rot=-8 * side),
                ellipse(96 * side, 60, 36, 48, s.extra["inner"], rot=-8 * side)]
    out += [ellipse(0, 60, 86, 80, s.fill, s.line, 5)]
    out += tube([(0, 60), (0, 92), (6, 112), (22, 116), (30, 104)], 26, s.fill, s.line, 4)
    out += [stroke([(-10, 86), (10, 86)], s.line, 3), stroke([(-10, 98), (11, 99)], s.line, 3),
            circle(30, 104, 6, s.light)]
    return out


HEADS = {1: head_bunny, 2: head_bear, 3: head_kitten, 4: head_puppy, 5: head_penguin,
         6: head_hedgehog, 7: head_fox, 8: head_giraffe, 9: head_mouse, 10: head_piglet,
         11: head_panda, 12: head_lion, 13: head_elephant}

# ---------------------------------------------------------------------------------------
# Faces (head space): eyes, mouth and cheeks over the head, one set per look.


def face_mouth(skin):
    """Where each face draws its mouth. The hedgehog's head is tilted so far that the shared
    mouth point falls on its eye; its mouth stays under its snout."""
    if skin == 6:
        return (0, 100)
    return mouth_in_head(skin)


def eat_place(skin, art_y):
    """Where the chewing mouth view stands (its mouth drawn `art_y` below its origin): on the
    shared mouth point, or, for the hedgehog, under its snout where its faces draw their
    mouth, turned and scaled with its head. The eating point itself stays the shared one."""
    if skin == 8:
        return dict(x=1, y=-380)
    if skin == 6:
        x, y, r, s = HAT_PLACE[skin]
        mx, my = head_matrix(skin).apply(*face_mouth(skin))
        a = math.radians(r)
        return dict(x=round(mx + math.sin(a) * art_y * s, 1), y=round(my - math.cos(a) * art_y * s, 1),
                    rotation=r, scaleX=s, scaleY=s)
    mx, my = mouth_point(skin)
    return dict(x=mx, y=my - art_y)


def _eyes_open(s, big=False):
    out = []
    ry = 11 if big else 10
    for side in (-1, 1):
        x, y = EYE[0] * side, EYE[1]
        if s.eye == "white":
            out += [circle(x, y, 10, WHITE), circle(x + 1, y + 1, 6.5, INK),
                    circle(x - 1.5, y - 2, 2.5, WHITE)]
        else:
            out += [ellipse(x, y, 8.5, ry, INK), circle(x - 2.5, y - 4, 3, WHITE)]
    return out


def _eyes_happy(s):
    col = WHITE if s.eye == "white" else INK
    return [stroke([(-38, 46), (-26, 34), (-14, 46)], col, 5),
            stroke([(14, 46), (26, 34), (38, 46)], col, 5)]


def _eyes_closed(s):
    col = WHITE if s.eye == "white" else INK
    return [stroke([(-37, 40), (-26, 48), (-15, 40)], col, 4.5),
            stroke([(15, 40), (26, 48), (37, 40)], col, 4.5)]


def _cheeks(s):
    cx, cy = s.cheek
    return [ellipse(-cx, cy, 12, 8, BLUSH, alpha=0.45), ellipse(cx, cy, 12, 8, BLUSH, alpha=0.45)]


def _mouth(s, look):
    mx, my = face_mouth(s.n)
    if s.mouth == "beak":
        if look in ("normal", "sleep"):
            return [stroke([(mx - 9, my), (mx, my + 2), (mx + 9, my)], "#C2650F", 3)]
        h = 10 if look == "happy" else 8
        return [poly([(mx - 10, my - 2), (mx + 10, my - 2), (mx, my + h)], MOUTH, INK, 2.5, r=2)]
    if look == "normal":
        if s.mouth == "w":
            out = [stroke([(mx - 13, my - 3), (mx - 6, my + 4), (mx, my - 2), (mx + 6, my + 4),
                           (mx + 13, my - 3)], INK, 4)]
        else:
            out = [stroke([(mx - 12, my - 3), (mx, my + 6), (mx + 12, my - 3)], INK, 4)]
        if s.teeth:
            out += [rrect(mx - 6, my - 1, 12, 10, 2.5, WHITE, INK, 2),
                    stroke([(mx, my + 1), (mx, my + 8)], INK, 1.5)]
        return out
    if look == "sleep":
        return [stroke([(mx - 7, my), (mx, my + 4), (mx + 7, my)], INK, 3.5)]
    if look == "happy":
        p = Path().M(mx - 16, my - 5).Q(mx, my - 1, mx + 16, my - 5).Q(mx + 14, my + 20, mx, my + 20)
        p.Q(mx - 14, my + 20, mx - 16, my - 5).Z()
        out = [path(p, MOUTH, INK, 3), ellipse(mx, my + 13, 8, 5, TONGUE)]
        if s.teeth:
            out.append(rrect(mx - 6, my - 4, 12, 8, 2, WHITE, INK, 1.5))
        return out
    # talk
    out = [ellipse(mx, my + 3, 10, 9, MOUTH, INK, 3), ellipse(mx, my + 8, 6, 3.5, TONGUE)]
    return out


def face(s, look):
    """The items of one face: the head, then the look's eyes, cheeks and mouth."""
    if look == "happy":
        eyes = _eyes_happy(s)
    elif look == "sleep":
        eyes = _eyes_closed(s)
    else:
        eyes = _eyes_open(s, big=(look == "talk"))
    return _cheeks(s) + eyes + _mouth(s, look)


# ---------------------------------------------------------------------------------------
# Bodies (body space)

TORSO = [(0, -95), (-22, -93), (-34, -80), (-38, -56), (-37, -36), (-27, -23), (0, -19),
         (27, -23), (37, -36), (38, -56), (34, -80), (22, -93)]


def torso(s):
    n = s.n
    if n == 5:
        return [ellipse(0, -52, 43, 46, s.fill, s.line, 5), ellipse(0, -46, 31, 35, WHITE)]
    out = []
    if n == 6:
        pts = []
        for i in range(15):
            a = math.radians(200 + i * 140 / 14)
            r = 58 if i % 2 == 0 else 44
            pts.append((r * math.cos(a), -58 + r * math.sin(a) * 1.1))
        pts2 = [(-x, y) for x, y in reversed(pts)]
        out.append(poly(pts + [(0, -120)] + pts2[1:] + [(30, -16), (-30, -16)],
                        s.extra["spike"], s.extra["spike_line"], 4, r=4))
    if n == 8:
        neck = [(-16, -90), (-15, -200), (-14, -290), (14, -290), (15, -200), (16, -90)]
        out.append(poly(neck, s.fill, s.line, 5, r=4))
        for x, y, r in ((-5, -120, 7), (7, -152, 6), (-6, -186, 7), (6, -218, 6), (-5, -250, 6),
                        (6, -276, 5)):
            out.append(ellipse(x, y, r + 2, r, s.extra["spot"]))
    w = 1.12 if n == 13 else 1.0
    pts = [(x * w, y) for x, y in TORSO]
    out.append(blob(pts, s.extra.get("torso", s.fill), s.extra.get("torso_line", s.line), 5))
    if s.belly:
        out.append(ellipse(0, -48, 22 * w, 22, s.belly))
    if n == 11:
        out.append(blob([(-34, -84), (0, -72), (34, -84), (30, -64), (0, -58), (-30, -64)], INK))
    if n == 8:
        out += [ellipse(-20, -60, 7, 5, s.extra["spot"]), ellipse(18, -44, 6, 5, s.extra["spot"])]
    return out


def arm(s):
    """The left arm, pivot at the shoulder, hand at (-24, 37)."""
    hx, hy = HAND
    if s.n == 5:
        return [blob([(8, -6), (-6, -8), (-20, 10), (-30, 38), (-24, 46), (-12, 30), (4, 10)],
                     s.fill, s.line, 4)]
    r = 11 if s.n == 13 else 10
    out = [capsule(0, 0, hx, hy, r, s.arm, s.arm_line, 4),
           circle(hx, hy, 12.5 if s.n == 13 else 12, s.paw, s.arm_line, 4)]
    if s.n == 13:
        out += [ellipse(hx - 5, hy + 8, 3, 2.5, WHITE), ellipse(hx + 3, hy + 10, 3, 2.5, WHITE)]
    if s.n == 10:
        out.append(stroke([(hx - 2, hy + 4), (hx + 1, hy + 12)], s.arm_line, 3))
    if s.n == 8:
        out += [ellipse(-10, 16, 4, 3, s.extra["spot"])]
    return out


def leg(s):
    """The left leg, pivot at the hip, the sole at y 30 (the character's feet)."""
    if s.n == 5:
        return [capsule(0, -4, -2, 18, 8, INK, s.line, 4),
                blob([(-22, 24), (-24, 30), (-2, 31), (10, 29), (6, 22), (-8, 20)],
                     s.foot, s.leg_line, 4)]
    r = 13 if s.n == 13 else 11
    out = [capsule(0, -4, 0, 20, r, s.leg, s.leg_line, 4),
           ellipse(-4, 23, 15 if s.n != 13 else 17, 7, s.foot, s.leg_line, 4)]
    if s.n == 13:
        out += [ellipse(-12, 25, 2.5, 2, WHITE), ellipse(-4, 26, 2.5, 2, WHITE), ellipse(4, 25, 2.5, 2, WHITE)]
    return out


def tail(s):
    n = s.n
    if n == 1:
        return [circle(34, -36, 13, WHITE, s.line, 4), circle(40, -44, 8, WHITE)]
    if n == 2:
        return [circle(35, -30, 9, s.fill, s.line, 4)]
    if n == 3:
        pts = [(26, -34), (52, -40), (66, -64), (60, -92)]
        return tube(pts, 14, s.fill, s.line, 4) + [circle(60, -92, 7, s.extra["stripe"])]
    if n == 4:
        return tube([(28, -36), (46, -50), (54, -70)], 14, s.fill, s.line, 4) + \
            [circle(54, -70, 7, s.extra["ear"])]
    if n == 5:
        return [poly([(22, -22), (44, -10), (24, -8)], s.fill, s.line, 3, r=3)]
    if n == 6:
        return [circle(32, -26, 7, "#C98B4B", "#82522A", 3)]
    if n == 7:
        outer = [(24, -36), (46, -36), (70, -58), (80, -96), (70, -126), (54, -112), (48, -80),
                 (30, -56)]
        tip = [(80, -96), (70, -126), (56, -114), (62, -98)]
        return [blob(outer, s.fill, s.line, 5), blob(tip, WHITE)]
    if n == 8:
        return tube([(30, -36), (44, -24), (48, -6)], 6, s.fill, s.line, 3) + \
            [ellipse(48, -2, 6, 9, "#82522A")]
    if n == 9:
        return tube([(28, -30), (52, -22), (70, -36), (64, -56), (52, -50)], 6, "#E8B8D0", s.line, 3)
    if n == 10:
        return [stroke([(30, -36), (42, -40), (46, -50), (38, -54), (34, -46), (42, -42), (50, -44)],
                       s.line, 9), stroke([(30, -36), (42, -40), (46, -50), (38, -54), (34, -46),
                                           (42, -42), (50, -44)], s.fill, 4)]
    if n == 11:
        return [circle(34, -30, 9, WHITE, s.line, 4)]
    if n == 12:
        return tube([(28, -32), (54, -40), (62, -62)], 7, s.fill, s.line, 3) + \
            [circle(63, -68, 10, s.extra["mane"], s.extra["mane_line"], 4)]
    if n == 13:
        return tube([(32, -36), (46, -24), (50, -8)], 5, s.fill, s.line, 3) + \
            [ellipse(50, -4, 5, 8, INK)]
    return []
