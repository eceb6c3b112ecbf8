#!/usr/bin/env python3
"""Writes assets/library/characters.json (the thirteen characters, their outfits, hats and
glasses, the wearables as play objects and the dancer) and the pose sheet used to look at
them, tests/platform/library/fixtures/character-poses.json.

    python3 tools/art/make_characters.py          # from the repository root

Standard library only. The art lives in character_parts.py (heads, faces, bodies) and
wearables.py (outfits, hats, glasses); this file assembles the symbols the code looks up.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from geom import Shape, bounds_of, circle, ellipse, num, tidy_instance  # noqa: E402
import character_parts as cp  # noqa: E402
import wearables as wr  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "library", "characters.json")
POSES = os.path.join(ROOT, "tests", "platform", "library", "fixtures", "character-poses.json")

# Class keys: the package folder and the class name, dot-separated.
CLASS_SMALL_PERSON = "ui.base.SmallPerson"
CLASS_CLOTH = "ui.clothesstore.Cloth"
CLASS_DANCER = "ui.toystore.Dancer"
HAT_OBJECTS = [  # symbol (= class name), class key, hat id
    ("JiNianPinHat", "ui.clothesstore.JiNianPinHat", 1),
    ("BHat", "ui.clothesstore.BHat", 2),
    ("KuiJiaHat", "ui.clothesstore.KuiJiaHat", 3),
    ("WitressHat", "ui.clothesstore.WitressHat", 4),
    ("ClawnHat", "ui.maxituan.ClawnHat", 5),
    ("CookerHat", "ui.canting.CookerHat", 7),
    ("ModelHat1", "ui.clothesstore.ModelHat1", 7),
    ("ModelHat2", "ui.clothesstore.ModelHat2", 8),
    ("ModelHat3", "ui.clothesstore.ModelHat3", 9),
    ("HatKongLong", "ui.clothesstore.HatKongLong", 17),
    ("HatDuJiaoShou", "ui.clothesstore.HatDuJiaoShou", 18),
]
GLASS_OBJECTS = [
    ("WitressGlass", "ui.clothesstore.WitressGlass", 1),
    ("BigNose", "ui.maxituan.BigNose", 2),
]

SX, SY = cp.SHOULDER
HX, HY = cp.HIP
CLOTHES_Y = -56          # the clothes view stands at the middle of the body
EAT_Y = -227             # the chewing mouth view; skin 8 moves it to -380
EAT_ART_Y = 129          # the mouth is drawn this far below the view's origin
HAT_VIEW = (2, -196)     # placed at skin 1's row of the hat table


def items(shapes):
    return [s.item() if isinstance(s, Shape) else tidy_instance(s) for s in shapes]


def inst(symbol, **kw):
    d = {"symbol": symbol}
    d.update(kw)
    return tidy_instance(d)


def head_place(skin):
    x, y, r, s = cp.HAT_PLACE[skin]
    out = {}
    if x:
        out["x"] = x
    if y:
        out["y"] = y
    if r:
        out["rotation"] = r
    if s != 1:
        out["scale"] = s
    return out


class Lib:
    def __init__(self):
        self.symbols = {}
        self.comments = {}

    def add(self, name, sym, comment=None, section=None):
        assert name not in self.symbols, name
        self.symbols[name] = sym
        if comment or section:
            self.comments[name] = (section, comment)

    def frames_clip(self, frames, by_frame, stops=True, comment=None, section=None, name=None):
        """A clip of `frames` frames whose frame n shows by_frame[n] (frames not given are empty)."""
        keys = []
        for f in sorted(by_frame):
            keys.append({"frame": f, "duration": 1, "content": by_frame[f]})
        sym = {"frames": frames}
        if stops:
            sym["stops"] = [1]
        sym["layers"] = [{"name": "art", "keyframes": keys}]
        self.add(name, sym, comment, section)


def build():
    lib = Lib()

    # --- per-character drawings ---------------------------------------------------------
    first = True
    for n, s in cp.SKINS.items():
        lib.add(f"{s.name}.Head", {"content": items(cp.HEADS[n](s))},
                "The head, in head space; each face below is the head with its eyes and mouth."
                if first else None, section=f"Character {n}: the {s.name.lower()}")
        for look in ("Normal", "Happy", "Sleep", "Talk"):
            lib.add(f"{s.name}.{look}",
                    {"content": [inst(f"{s.name}.Head")] + items(cp.face(s, look.lower()))})
        lib.add(f"{s.name}.Torso", {"content": items(cp.torso(s))},
                "The trunk, in body space (origin at the feet)." if first else None)
        lib.add(f"{s.name}.Arm", {"content": items(cp.arm(s))},
                "The left arm: pivot at the shoulder, hand at (-24, 37); the right is its mirror."
                if first else None)
        lib.add(f"{s.name}.Leg", {"content": items(cp.leg(s))},
                "The left leg: pivot at the hip, sole at y 30." if first else None)
        first = False
        lib.add(f"{s.name}.Tail", {"content": items(cp.tail(s))})

    # --- outfits ------------------------------------------------------------------------
    outfits = wr.outfits()
    by_id = {o.id: o for o in outfits}
    first = True
    for o in outfits:
        sec = f"Outfit {o.id}: {o.name}" + (" (tops in body space, sleeves and legs in the left limb's space)" if first else "")
        first = False
        lib.add(f"Outfit{o.id}.Top", {"content": items(o.top)}, section=sec)
        lib.add(f"Outfit{o.id}.Sleeve", {"content": items(o.sleeve)})
        if o.leg:
            lib.add(f"Outfit{o.id}.Leg", {"content": items(o.leg)})
        # Spread out: the top with its sleeves lifted and its legs apart, centred.
        dy = 58
        exp = []
        if o.leg:
            exp += [inst(f"Outfit{o.id}.Leg", x=-HX - 2, y=HY + dy, rotation=12),
                    inst(f"Outfit{o.id}.Leg", x=HX + 2, y=HY + dy, rotation=-12, scaleX=-1, scaleY=1)]
        exp += [inst(f"Outfit{o.id}.Sleeve", x=-SX, y=SY + dy, rotation=45),
                inst(f"Outfit{o.id}.Sleeve", x=SX, y=SY + dy, rotation=-45, scaleX=-1, scaleY=1),
                inst(f"Outfit{o.id}.Top", y=dy)]
        lib.add(f"Outfit{o.id}.Expanded", {"content": exp}, "Held: spread out." if o.id == 1 else None)
        lib.add(f"Outfit{o.id}.Folded", {"content": items(o.folded)},
                "Lying about: folded (the costume shows it at scale 1.5)." if o.id == 1 else None)

    # --- hats and glasses ---------------------------------------------------------------
    first = True
    hat_bounds = {}
    glasses_bounds = {}
    for hid, (what, fn) in wr.HATS.items():
        shapes = fn()
        hat_bounds[hid] = bounds_of(shapes)
        lib.add(f"Hat{hid}.Art", {"content": items(shapes)},
                f"Hat {hid}, the {what}" + (": head space, the brim's centre at the origin." if first else "."),
                section="Hats" if first else None)
        first = False
    first = True
    for gid, (what, fn, _) in wr.GLASSES.items():
        glasses_bounds[gid] = bounds_of(fn())
        lib.add(f"Glasses{gid}.Art", {"content": items(fn())},
                f"Glasses {gid}, the {what}, centred on the origin.", section="Glasses" if first else None)
        first = False

    # --- the placed parts of the character ---------------------------------------------
    sec = "The placed parts of SmallPerson: frame n is skin n, outfit n, hat n or glasses n"
    lib.frames_clip(13, {n: [inst(f"{s.name}.Torso")] for n, s in cp.SKINS.items()},
                    name="SP_Torso", section=sec, comment="body.body: the trunk (and the giraffe's neck), frame = skin.")
    lib.frames_clip(13, {n: [inst(f"{s.name}.Arm")] for n, s in cp.SKINS.items()}, name="SP_LeftArm",
                    comment="body.leftArm: origin at the left shoulder.")
    lib.frames_clip(13, {n: [inst(f"{s.name}.Arm", scaleX=-1, scaleY=1)] for n, s in cp.SKINS.items()},
                    name="SP_RightArm", comment="body.rightArm: origin at the right shoulder.")
    lib.frames_clip(13, {n: [inst(f"{s.name}.Leg")] for n, s in cp.SKINS.items()}, name="SP_LeftLeg",
                    comment="body.leftLeg: origin at the left hip.")
    lib.frames_clip(13, {n: [inst(f"{s.name}.Leg", scaleX=-1, scaleY=1)] for n, s in cp.SKINS.items()},
                    name="SP_RightLeg", comment="body.rightLeg: origin at the right hip.")
    lib.frames_clip(13, {n: [inst(f"{s.name}.Tail")] for n, s in cp.SKINS.items()}, name="SP_Tail",
                    comment="body.tail: behind everything.")
    for look in ("Normal", "Happy", "Sleep", "Talk"):
        lib.frames_clip(13, {n: [inst(f"{s.name}.{look}", **head_place(n))] for n, s in cp.SKINS.items()},
                        name=f"SP_Face{look}",
                        comment=f"The {look.lower()} face (the whole head), each placed by its skin's row of the hat table."
                        if look == "Normal" else None)

    def outfit_part(part, mirror=False):
        out = {}
        for o in outfits:
            sym = f"Outfit{o.id}.{part}"
            if sym in lib.symbols:
                out[o.id] = [inst(sym, scaleX=-1, scaleY=1) if mirror else inst(sym)]
        return out

    lib.frames_clip(wr.OUTFIT_FRAMES, outfit_part("Top"), name="SP_Outfit",
                    comment="clothes.clothes: frame = outfit id (1-5 venue costumes, 11-23 the characters' own, 25 plain).")
    lib.frames_clip(wr.OUTFIT_FRAMES, outfit_part("Sleeve"), name="SP_OutfitLeftArm")
    lib.frames_clip(wr.OUTFIT_FRAMES, outfit_part("Sleeve", True), name="SP_OutfitRightArm")
    lib.frames_clip(wr.OUTFIT_FRAMES, outfit_part("Leg"), name="SP_OutfitLeftLeg")
    lib.frames_clip(wr.OUTFIT_FRAMES, outfit_part("Leg", True), name="SP_OutfitRightLeg")
    lib.frames_clip(wr.HAT_FRAMES, {h: [inst(f"Hat{h}.Art")] for h in wr.HATS}, name="SP_Hat",
                    comment="The hat view: frame = hat id; frames without a hat id and the last frame show nothing.")
    lib.frames_clip(wr.GLASSES_FRAMES,
                    {g: [inst(f"Glasses{g}.Art", x=at[0], y=at[1])] for g, (_, _, at) in wr.GLASSES.items()},
                    name="SP_Glasses", comment="The glasses view: frame = glasses id; the last frame shows nothing.")

    # The chewing mouth: one look for all, drawn EAT_ART_Y below the view's origin.
    def chew(ry, rx, crumbs):
        y = EAT_ART_Y
        out = [ellipse(0, y, rx + 3, ry + 3, "#8E2D3C", cp.INK, 3),
               ellipse(0, y + ry * 0.45, rx * 0.6, ry * 0.4, cp.TONGUE),
               ellipse(-3, y - ry * 0.2, 6, 4.5, "#FECA57", "#C48D15", 1.5)]
        for cx, cy in crumbs:
            out.append(circle(cx, y + cy, 2.6, "#FECA57", "#C48D15", 1))
        return out
    chews = [(12, 14, [(-22, -4), (20, 6)]), (10, 16, [(-24, 2), (22, 2)]),
             (8.5, 17, [(-20, 8), (24, -4)]), (10, 16, [(-24, 4), (20, 8)])]
    keys = [{"frame": 1 + 3 * i, "duration": 3, "content": items(chew(*c))} for i, c in enumerate(chews)]
    lib.add("SP_Eat", {"layers": [{"name": "mouth", "keyframes": keys}]},
            "The eat view: a chewing mouth that loops; the character shows it over its talking face.")

    lib.add("SP_Body", {"content": [
        inst("SP_Tail", name="tail"),
        inst("SP_LeftLeg", name="leftLeg", x=-HX, y=HY),
        inst("SP_RightLeg", name="rightLeg", x=HX, y=HY),
        inst("SP_LeftArm", name="leftArm", x=-SX, y=SY),
        inst("SP_RightArm", name="rightArm", x=SX, y=SY),
        inst("SP_Torso", name="body"),
    ]}, "The body view: the skin clips, limbs at their pivots.", section="SmallPerson")
    lib.add("SP_Clothes", {"content": [
        inst("SP_OutfitLeftLeg", name="leftLeg", x=-HX, y=HY - CLOTHES_Y),
        inst("SP_OutfitRightLeg", name="rightLeg", x=HX, y=HY - CLOTHES_Y),
        inst("SP_OutfitLeftArm", name="leftArm", x=-SX, y=SY - CLOTHES_Y),
        inst("SP_OutfitRightArm", name="rightArm", x=SX, y=SY - CLOTHES_Y),
        inst("SP_Outfit", name="clothes", y=-CLOTHES_Y),
    ]}, f"The clothes view, placed at y {CLOTHES_Y}: its limbs on the same pivots as the body's.")
    lib.add("SmallPerson", {"class": CLASS_SMALL_PERSON, "content": [
        inst("SP_Body", name="body"),
        inst("SP_Clothes", name="clothes", y=CLOTHES_Y),
        inst("SP_FaceNormal", name="normal"),
        inst("SP_FaceHappy", name="happy", visible=False),
        inst("SP_FaceSleep", name="sleep", visible=False),
        inst("SP_FaceTalk", name="talk", visible=False),
        inst("SP_Eat", name="eat", x=1, y=EAT_Y, visible=False),
        inst("SP_Hat", name="hat", x=HAT_VIEW[0], y=HAT_VIEW[1]),
        inst("SP_Glasses", name="glasses", x=HAT_VIEW[0], y=HAT_VIEW[1]),
    ]}, "All thirteen characters: the code picks the frames (skin, outfit, hat, glasses) and the face.")

    # --- wearables as play objects -----------------------------------------------------
    lib.frames_clip(wr.OUTFIT_FRAMES, {o.id: [inst(f"Outfit{o.id}.Expanded")] for o in outfits},
                    name="Cloth_Expanded", section="Wearables: costumes, hats and glasses as objects",
                    comment="A costume's expanded look, frame = outfit id.")
    lib.frames_clip(wr.OUTFIT_FRAMES, {o.id: [inst(f"Outfit{o.id}.Folded")] for o in outfits},
                    name="Cloth_Folded", comment="A costume's folded look, frame = outfit id.")
    lib.add("Cloth", {"class": CLASS_CLOTH, "frames": wr.OUTFIT_FRAMES, "stops": [1]},
            "A costume: the class adds its two looks and shows the outfit's frame on them.")
    for name, key, hid in HAT_OBJECTS:
        x0, y0, x1, y1 = hat_bounds[hid]
        lib.add(name, {"class": key, "content": [inst(f"Hat{hid}.Art", x=num(-(x0 + x1) / 2),
                                                         y=num(-(y0 + y1) / 2))]},
                f"Hat {hid}, centred on its origin.")
    for name, key, gid in GLASS_OBJECTS:
        x0, y0, x1, y1 = glasses_bounds[gid]
        lib.add(name, {"class": key, "content": [inst(f"Glasses{gid}.Art", x=num(-(x0 + x1) / 2),
                                                         y=num(-(y0 + y1) / 2))]},
                f"Glasses {gid}, centred on its origin.")

    # --- the dancer ---------------------------------------------------------------------
    add_dancer(lib)
    return lib, by_id, hat_bounds


def rot_point(px, py, deg):
    a = math.radians(deg)
    return (px * math.cos(a) - py * math.sin(a), px * math.sin(a) + py * math.cos(a))


def dancer_pose(dx=0.0, dy=0.0, lean=0.0, arm_l=0.0, arm_r=0.0, leg_l=0.0, leg_r=0.0):
    """Every part of the dancer for one keyframe: the figure moved by (dx, dy) and leaning by
    `lean` degrees about its feet, limbs turned about their pivots."""

    def at(sym, name, x, y, rot=0.0, **kw):
        px, py = rot_point(x, y, lean)
        return inst(sym, name=name, x=num(px + dx), y=num(py + dy), rotation=num(rot + lean), **kw)
    return [
        at("SP_Tail", "tail", 0, 0),
        at("SP_LeftLeg", "leftLeg", -HX, HY, leg_l),
        at("SP_RightLeg", "rightLeg", HX, HY, leg_r),
        at("SP_LeftArm", "leftArm", -SX, SY, arm_l),
        at("SP_RightArm", "rightArm", SX, SY, arm_r),
        at("SP_Torso", "body", 0, 0),
        at("SP_OutfitLeftLeg", "leftLegCloth", -HX, HY, leg_l),
        at("SP_OutfitRightLeg", "rightLegCloth", HX, HY, leg_r),
        at("SP_OutfitLeftArm", "leftArmCloth", -SX, SY, arm_l),
        at("SP_OutfitRightArm", "rightArmCloth", SX, SY, arm_r),
        at("SP_Outfit", "clothes", 0, 0),
        at("SP_FaceHappy", "happy", 0, 0),
        at("SP_DancerTop", "topC", 0, -216),
        # the hand holders stand at the shoulder pivots and turn with the arms, as a
        # character's own do, so that copies of what it holds keep their places
        at("SP_Holder", "leftHand", -SX, SY, arm_l),
        at("SP_Holder", "rightHand", SX, SY, arm_r),
    ]


def add_dancer(lib):
    lib.add("SP_Holder", {}, "An empty holder (the dancer's hands).", section="Dancer")
    lib.add("SP_DancerTop", {"content": [
        inst("SP_Hat", name="hat", x=HAT_VIEW[0], y=26),
        inst("SP_Glasses", name="glasses", x=HAT_VIEW[0], y=26),
    ]}, "The dancer's head part: the hat and glasses views sit at the hat line of skins 1-4 "
        "once the dancer has moved them by its character's head height.")
    # (frame, pose); frames 1-24 are one dance move, 25 ("stand") to 48 the idle loop.
    # The arms swing in towards the tummy (negative left, positive right), never up: what the
    # hands hold turns with them, and a balloon or a stick held up in a hand then leans out,
    # away from the face, instead of lying across it.
    move = [
        (1, dict()),
        (4, dict(dy=8, arm_l=-10, arm_r=10, leg_l=-6, leg_r=6)),
        (8, dict(dy=-36, arm_l=-35, arm_r=35, leg_l=20, leg_r=-20)),
        (12, dict(dy=6, arm_l=-15, arm_r=15)),
        (16, dict(dx=-12, lean=-10, arm_l=-35, arm_r=5, leg_l=25, leg_r=5)),
        (20, dict(dx=12, lean=10, arm_l=-5, arm_r=35, leg_l=-5, leg_r=-25)),
        (25, dict()),
        (31, dict(dy=3, lean=-3, arm_l=-8, arm_r=3)),
        (37, dict()),
        (43, dict(dy=3, lean=3, arm_l=-3, arm_r=8)),
        (48, dict()),
    ]
    keys = []
    for i, (f, pose) in enumerate(move):
        k = {"frame": f}
        if i + 1 < len(move):
            k["tween"] = "easeInOut"
        k["content"] = dancer_pose(**pose)
        keys.append(k)
    lib.add("Dancer", {"class": CLASS_DANCER, "frames": 48, "labels": {"stand": 25},
                       "layers": [{"name": "dancer", "keyframes": keys}]},
            "A character's dancing double: frames 1-24 one dance move, from \"stand\" the idle loop "
            "(the class jumps back to \"stand\" from the last frame).")


# --- poses for looking at the art --------------------------------------------------------

def pose(skin, outfit, look="Normal", hat=None, glasses=None, arm_l=0.0, arm_r=0.0, leg_l=0.0,
         leg_r=0.0, by_id=None):
    """A character put together from the drawings, the way SmallPerson shows it."""
    s = cp.SKINS[skin]
    o = by_id[outfit]
    out = [inst(f"{s.name}.Tail"),
           inst(f"{s.name}.Leg", x=-HX, y=HY, rotation=leg_l),
           inst(f"{s.name}.Leg", x=HX, y=HY, rotation=leg_r, scaleX=-1, scaleY=1),
           inst(f"{s.name}.Arm", x=-SX, y=SY, rotation=arm_l),
           inst(f"{s.name}.Arm", x=SX, y=SY, rotation=arm_r, scaleX=-1, scaleY=1),
           inst(f"{s.name}.Torso")]
    if o.leg:
        out += [inst(f"Outfit{outfit}.Leg", x=-HX, y=HY, rotation=leg_l),
                inst(f"Outfit{outfit}.Leg", x=HX, y=HY, rotation=leg_r, scaleX=-1, scaleY=1)]
    out += [inst(f"Outfit{outfit}.Sleeve", x=-SX, y=SY, rotation=arm_l),
            inst(f"Outfit{outfit}.Sleeve", x=SX, y=SY, rotation=arm_r, scaleX=-1, scaleY=1),
            inst(f"Outfit{outfit}.Top")]
    face = "Talk" if look == "Eat" else look
    out.append(inst(f"{s.name}.{face}", **head_place(skin)))
    if look == "Eat":
        out.append(inst("SP_Eat", **cp.eat_place(skin, EAT_ART_Y)))
    m = cp.head_matrix(skin)
    x, y, r, sc = cp.HAT_PLACE[skin]
    if hat:
        out.append(inst(f"Hat{hat}.Art", **head_place(skin)))
    if glasses:
        gx, gy = wr.GLASSES[glasses][2]
        px, py = m.apply(gx, gy)
        out.append(inst(f"Glasses{glasses}.Art", x=num(px), y=num(py), rotation=r, scale=sc))
    return out


def build_poses(by_id):
    syms = {}
    for n in cp.SKINS:
        syms[f"Pose_{n}"] = {"content": pose(n, n + 10, by_id=by_id)}
    lineup = [inst(f"Pose_{n}", x=(n - 1) * 200) for n in cp.SKINS]
    syms["Lineup_Own"] = {"content": [{"rect": [-110, -400, 2620, 420], "fill": "#8FD3F4"}] + lineup}
    costumes = [  # skin, outfit, look, hat, glasses
        (3, 4, "Normal", 4, 1), (12, 5, "Happy", 5, 2), (2, 3, "Normal", 3, None),
        (9, 2, "Normal", 2, None), (7, 1, "Happy", 1, None), (10, 25, "Normal", 7, None),
        (8, 4, "Happy", 4, 1), (6, 5, "Normal", 5, 2), (13, 3, "Talk", 3, None),
        (5, 1, "Normal", 8, None), (1, 2, "Normal", 9, 1), (11, 5, "Sleep", 17, None),
        (4, 13, "Eat", 18, None)]
    row = []
    for i, (skin, outfit, look, hat, glasses) in enumerate(costumes):
        name = f"Pose_Costume_{i + 1}"
        syms[name] = {"content": pose(skin, outfit, look, hat, glasses, by_id=by_id)}
        row.append(inst(name, x=i * 200))
    syms["Lineup_Costumes"] = {"content": [{"rect": [-110, -400, 2620, 420], "fill": "#7CC576"}] + row}
    looks = []
    for i, look in enumerate(("Normal", "Happy", "Sleep", "Talk", "Eat")):
        for j, skin in enumerate((6, 8, 13)):
            name = f"Pose_Look_{skin}_{look}"
            kw = {}
            if look == "Happy":
                kw = dict(arm_l=45, arm_r=0, leg_l=45, leg_r=45)
            syms[name] = {"content": pose(skin, skin + 10, look, by_id=by_id, **kw)}
            looks.append(inst(name, x=(i * 3 + j) * 190))
    syms["Lineup_Looks"] = {"content": [{"rect": [-110, -400, 2960, 420], "fill": "#F3D9A4"}] + looks}
    wear = []
    for i, (name, _, _) in enumerate(HAT_OBJECTS + GLASS_OBJECTS):
        wear.append(inst(name, x=(i % 7) * 170, y=(i // 7) * 170))
    outfits_row = []
    for i, oid in enumerate(sorted(by_id)):
        outfits_row.append(inst(f"Outfit{oid}.Expanded", x=(i % 10) * 170, y=380 + (i // 10) * 170))
        outfits_row.append(inst(f"Outfit{oid}.Folded", x=(i % 10) * 170, y=760 + (i // 10) * 110, scale=1.5))
    syms["Lineup_Wearables"] = {"content": [{"rect": [-100, -120, 1740, 1120], "fill": "#FFF4E0"}] + wear + outfits_row}
    return syms


# --- writing -----------------------------------------------------------------------------

CONTENT_KEYS = ("path", "rect", "roundRect", "ellipse", "circle", "symbol", "text")


def dumps_inline(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def dump(v, ind):
    pad = " " * ind
    if isinstance(v, dict):
        one = dumps_inline(v)
        if any(k in v for k in CONTENT_KEYS) or len(one) + ind <= 100:
            return one
        parts = []
        for k, x in v.items():
            parts.append(f'{pad}  {json.dumps(k)}: {dump(x, ind + 2)}')
        return "{\n" + ",\n".join(parts) + "\n" + pad + "}"
    if isinstance(v, list):
        one = dumps_inline(v)
        if len(one) + ind <= 100 and not any(isinstance(x, (dict, list)) and len(dumps_inline(x)) > 60 for x in v):
            return one
        parts = [pad + "  " + dump(x, ind + 2) for x in v]
        return "[\n" + ",\n".join(parts) + "\n" + pad + "]"
    return dumps_inline(v)


def write_library(path_, header, symbols, comments):
    lines = ["{"]
    lines += ["  // " + h if h else "  //" for h in header]
    lines.append('  "symbols": {')
    names = list(symbols)
    for i, name in enumerate(names):
        section, comment = comments.get(name, (None, None))
        if section:
            lines.append("")
            lines.append("    // ---- " + section + " " + "-" * max(4, 86 - len(section)))
        if comment:
            lines.append("    // " + comment)
        body = dump(symbols[name], 4)
        lines.append(f"    {json.dumps(name)}: {body}" + ("," if i + 1 < len(names) else ""))
    lines.append("  }")
    lines.append("}")
    text = "\n".join(lines) + "\n"
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)
    return len(text)


HEADER = [
    "The thirteen characters, their outfits, hats and glasses, the wearables as objects and",
    "the dancer. Written by tools/art/make_characters.py: edit the recipes there and run it.",
    "",
    "Body space: a character's origin is at its feet; shoulders at (+-28, -76), hips at",
    "(+-15, -30); hands at (-24, 37) and (24, 37) from the shoulders. Limbs are drawn for the",
    "left side with their origin at the pivot, so the code turns them by rotation; the right",
    "limbs are their mirror images.",
    "Head space: the brim of a worn hat at the origin, eyes at (+-26, 42), nose near (0, 64).",
    "Each head (and each face, which holds the whole head) is placed by its skin's row of the",
    "hat table, the same x, y, rotation and scale the character gives its hat and glasses views,",
    "so that one drawing of a hat or of glasses fits every head.",
    "Frame n of an outfit, hat or glasses clip is id n; frames without an id show nothing.",
]


def main():
    lib, by_id, _ = build()
    size = write_library(OUT, HEADER, lib.symbols, lib.comments)
    poses = build_poses(by_id)
    psize = write_library(POSES, [
        "Poses for looking at the character art (not loaded by the app): the drawings of",
        "characters.json put together the way SmallPerson shows them, at chosen frames.",
        "Written by tools/art/make_characters.py. Render with",
        "  playpark --assets DIR --render-symbol Lineup_Own --scale 0.5 --out own.png",
        "where DIR/library holds characters.json and this file.",
    ], poses, {})
    print(f"{os.path.relpath(OUT, ROOT)}: {len(lib.symbols)} symbols, {size} bytes")
    print(f"{os.path.relpath(POSES, ROOT)}: {len(poses)} symbols, {psize} bytes")


if __name__ == "__main__":
    main()
