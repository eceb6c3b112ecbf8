"""The haunted house's play objects: the witch group (witch, cauldron, brew, fire), the
cauldron's drop zone, the crooked potion shelf with its six ingredients, the crystal ball,
the three mannequins with their costume pieces and hand props, the staircase zone and the
pumpkin carriage, the grandfather clock with its ghost, the coffin with its bats and vampire.

Origins: the witch group's at the cauldron's left rim (an ingredient that has sunk has its
top at y 141, hidden by the cauldron's front); the shelf's at the middle of its slot table;
a mannequin's at its chest; the clock's and the coffin's at their feet; the carriage's at the
middle of its body."""
from .kit import (CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW,
                  circle, dark, ellipse, glow, inst, keyframe, light, line, path, poly, rect, star)

SKIN = "#FFD9B8"
HAIR = "#F39C12"
DRESS = "#8E44AD"
HAT = "#6C3483"
POT = "#3E3A52"
# the brew colours, one per ingredient: mushroom, feather, frog, flower, shell, star
BREW = [RED, TEAL, GREEN, PINK, ORANGE, YELLOW]
# the shelf's slots (left, top, width, height), as the shelf's class has them
SLOTS = [(-491, 41, 80, 23), (-387, -39, 140, 44), (-229, 32, 229, 69),
         (5, -32, 182, 57), (123, 65, 186, 50), (355, -4, 161, 41)]


def add_clip(lib, name, layers, note, cls=None, frames=None, stops=None):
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


def layer(name, *kfs):
    return {"name": name, "keyframes": list(kfs)}


# --- the witch -------------------------------------------------------------------------------

def witch_body(arm="down"):
    """A friendly witch, feet at (0, 0): purple dress, orange curls, rosy cheeks, a smile and
    a crooked purple hat with a yellow star band. `arm`: "down", "kiss" (hand at her mouth),
    "blow" (hand held out), "wand" (the right arm raised)."""
    items = [
        path("M -70 -250 Q -90 -120 -120 0 L 120 0 Q 90 -120 70 -250 Q 0 -275 -70 -250 Z", DRESS, sw=6),
        path("M -120 0 Q -100 -18 -80 0 Q -60 -18 -40 0 Q -20 -18 0 0 Q 20 -18 40 0 Q 60 -18 80 0 Q 100 -18 120 0 Z",
             dark(DRESS, 0.8), sw=4),
        star(0, -190, 16, YELLOW, sw=3),
        # the left arm, always down at her side
        path("M -68 -240 Q -100 -170 -92 -110 L -66 -112 Q -66 -170 -48 -228 Z", DRESS, sw=5),
        circle(-80, -104, 16, SKIN, sw=4),
        # the head
        ellipse(-52, -300, 26, 40, HAIR, sw=5), ellipse(52, -300, 26, 40, HAIR, sw=5),
        circle(0, -310, 58, SKIN, sw=5),
        circle(-20, -318, 8, INK, stroke=False), circle(20, -318, 8, INK, stroke=False),
        circle(-17, -321, 3, WHITE, stroke=False), circle(23, -321, 3, WHITE, stroke=False),
        ellipse(-34, -294, 12, 8, PINK, stroke=False, alpha=0.8), ellipse(34, -294, 12, 8, PINK, stroke=False, alpha=0.8),
        path("M -6 -306 Q 0 -298 6 -306", None, stroke=dark(SKIN, 0.7), sw=3),
    ]
    if arm == "kiss":
        items.append(path("M -5 -284 Q 0 -276 5 -284 Q 0 -290 -5 -284 Z", RED, sw=2))
    else:
        items.append(path("M -20 -286 Q 0 -268 20 -286", None, stroke=dark(RED, 0.7), sw=4))
    # the hat: a wide brim and a crooked cone with a star band
    items += [
        path("M -52 -350 L 58 -350 Q 30 -420 52 -500 Q 84 -512 96 -486 Q 60 -470 40 -430 Q 20 -400 -52 -350 Z",
             HAT, sw=6),
        rect(-48, -372, 100, 18, YELLOW, sw=3, radius=6),
        star(4, -363, 10, ORANGE, sw=2),
        ellipse(2, -350, 104, 18, HAT, sw=6),
    ]
    if arm == "down":
        items += [path("M 68 -240 Q 100 -170 92 -110 L 66 -112 Q 66 -170 48 -228 Z", DRESS, sw=5),
                  circle(80, -104, 16, SKIN, sw=4)]
    elif arm == "kiss":
        items += [path("M 60 -236 Q 70 -260 30 -284 L 20 -262 Q 44 -250 46 -226 Z", DRESS, sw=5),
                  circle(16, -282, 15, SKIN, sw=4)]
    elif arm == "blow":
        items += [path("M 60 -236 Q 120 -260 150 -290 L 134 -306 Q 104 -276 48 -258 Z", DRESS, sw=5),
                  circle(150, -304, 15, SKIN, sw=4)]
    elif arm == "wand":
        items += [path("M 60 -236 Q 110 -300 118 -360 L 94 -364 Q 92 -310 46 -256 Z", DRESS, sw=5),
                  circle(108, -372, 15, SKIN, sw=4)]
    return items


def wand(x, y, flash=False):
    items = [line("M %d %d L %d %d" % (x, y, x + 30, y - 70), "#5B3A29", 8), star(x + 32, y - 82, 20, YELLOW, sw=4)]
    if flash:
        items = [glow(x + 32, y - 82, 90, "#FFF3B0", 0.95)] + items + [star(x + 32, y - 82, 44, WHITE, stroke=YELLOW, sw=4)]
    return items


def heart(size=1.0, colour=RED):
    s = size
    return [path("M 0 %s C %s %s %s %s 0 %s C %s %s %s %s 0 %s Z" % (
        14 * s, -30 * s, -6 * s, -16 * s, -30 * s, -4 * s, 16 * s, -30 * s, 30 * s, -6 * s, 14 * s),
        colour, sw=3)]


def build_witch(lib):
    lib.art("guiwu.WitchIdle", witch_body("down"), "the witch, idle: a friendly witch in purple, feet at (0, 0)")
    lib.art("guiwu.WitchKissPose", witch_body("kiss"), "the witch with her hand at her mouth")
    lib.art("guiwu.WitchBlowPose", witch_body("blow"), "the witch blowing a kiss, her hand held out")
    lib.art("guiwu.WitchWandPose", witch_body("wand"), "the witch with her wand raised")
    lib.art("guiwu.Heart", heart(1.4), "a blown kiss: a red heart")
    lib.art("guiwu.Wand", wand(0, 0), "the witch's star wand, grip at (0, 0)")
    lib.art("guiwu.WandFlash", wand(0, 0, flash=True), "the star wand flashing")
    sparkle = [star(0, 0, 16, YELLOW, sw=3), star(40, 30, 10, WHITE, stroke=YELLOW, sw=2), star(-36, 24, 12, PINK, sw=2)]
    lib.art("guiwu.Sparkles", sparkle, "magic sparkles")

    # the blown kiss: 20 frames; the heart leaves her hand at frame 10
    add_clip(lib, "guiwu.KissAni", [
        layer("body", keyframe(1, [inst("guiwu.WitchKissPose")], duration=9),
              keyframe(10, [inst("guiwu.WitchBlowPose")], duration=11)),
        layer("heart", keyframe(10, [inst("guiwu.Heart", x=160, y=-310, scale=0.6)], tween="easeOut"),
              keyframe(20, [inst("guiwu.Heart", x=330, y=-420, scale=1.3, alpha=0.2)])),
    ], "the witch blowing a kiss, 20 frames, the heart flying from frame 10", frames=20)
    # the spell: 24 frames; the wand flashes at frame 8, sparkles fall into the pot from 12
    add_clip(lib, "guiwu.SpellAni", [
        layer("body", keyframe(1, [inst("guiwu.WitchWandPose")])),
        layer("wand", keyframe(1, [inst("guiwu.Wand", x=104, y=-372, rotation=-20)], tween="easeInOut", duration=7),
              keyframe(8, [inst("guiwu.WandFlash", x=104, y=-372, rotation=20)], duration=5),
              keyframe(13, [inst("guiwu.Wand", x=104, y=-372, rotation=10)], duration=12)),
        layer("sparkles", keyframe(12, [inst("guiwu.Sparkles", x=180, y=-420)], tween="easeIn"),
              keyframe(24, [inst("guiwu.Sparkles", x=260, y=-160, scale=0.6, alpha=0.3)])),
    ], "the witch casting a spell, 24 frames: the wand flashes at 8, the brew turns at 12", frames=24)
    add_clip(lib, "guiwu.WitchFigure", [
        layer("ani", keyframe(1, [inst("guiwu.WitchIdle")], duration=1),
              keyframe(2, [inst("guiwu.KissAni")], duration=1),
              keyframe(3, [inst("guiwu.SpellAni")], duration=1)),
    ], "the witch: 1 idle, 2 the kiss (its animation the first child), 3 the spell", stops=[1, 2, 3])


def build_cauldron(lib):
    # the pot's mouth: an ellipse centred at (130, 120), 150 x 26
    lib.art("guiwu.PotBack", [
        path("M -20 120 Q -20 80 130 80 Q 280 80 280 120 Z", dark(POT, 0.8), sw=5),
        ellipse(130, 120, 150, 26, dark(POT, 0.6), stroke=False),
    ], "the cauldron's back rim and inside")
    frames = []
    for i, c in enumerate(BREW):
        frames.append(keyframe(i + 1, [ellipse(130, 122, 138, 20, c, stroke=dark(c), sw=4),
                                       ellipse(96, 118, 40, 7, light(c, 0.5), stroke=False, alpha=0.8)], duration=1))
    add_clip(lib, "guiwu.Soap", [layer("brew", *frames)],
             "the brew: frame n in the colour of ingredient n", stops=[1, 2, 3, 4, 5, 6])
    lib.art("guiwu.PotFront", [
        rect(-6, 250, 26, 70, POT, sw=4, radius=6), rect(240, 250, 26, 70, POT, sw=4, radius=6),
        path("M -22 124 Q 130 152 282 124 Q 300 230 240 290 Q 130 330 20 290 Q -40 230 -22 124 Z", POT, sw=6),
        path("M 20 180 Q 40 250 80 280", None, stroke=light(POT, 0.3), sw=8),
        path("M -24 122 Q 130 154 284 122 L 288 136 Q 130 172 -28 136 Z", light(POT, 0.2), sw=4),
    ], "the cauldron's front, hiding what has sunk to y 141")
    # bubbles: calm on frame 1, bubbling from 2 to 12
    def bubbles(k, many=False):
        out = []
        spots = [(70, 4), (130, 1), (190, 7), (100, 10), (165, 3)] + ([(50, 6), (215, 2), (140, 9)] if many else [])
        for j, (bx, ph) in enumerate(spots):
            t = ((k + ph) % 12) / 12.0
            r = 8 + 10 * t
            out.append(circle(bx, 112 - 60 * t, r, light(GREEN, 0.5), stroke=dark(GREEN), sw=3, alpha=1 - 0.7 * t))
        return out
    add_clip(lib, "guiwu.PaoPao", [layer("b", keyframe(1, [circle(110, 114, 7, light(GREEN, 0.5), stroke=dark(GREEN), sw=3),
                                                           circle(160, 116, 5, light(GREEN, 0.5), stroke=dark(GREEN), sw=3)],
                                                          duration=1),
                                         *[keyframe(k, bubbles(k), duration=1) for k in range(2, 13)])],
             "bubbles over the brew: calm on frame 1, a loop from 2 to 12", frames=12)
    add_clip(lib, "guiwu.PaoPao2", [layer("b", *[keyframe(k, [circle(x, y, r, WHITE, stroke=GREY, sw=2, alpha=0.8)
                                                              for x, y, r in ((40 + 20 * k, 40 - 8 * k, 10),
                                                                              (230 - 15 * k, 30 - 6 * k, 8),
                                                                              (130, 60 - 10 * k, 12))], duration=1)
                                                for k in range(1, 9)])],
             "steam bubbles rising from the cauldron while the fire burns", frames=8)

    def flames(k):
        w = 1 + 0.12 * (k % 2)
        out = []
        for fx in (60, 130, 200):
            h = (70 if fx == 130 else 52) * w
            out += [path("M %d 330 Q %d %d %d %d Q %d %d %d 330 Z" % (fx - 34, fx - 40, 330 - h * 0.6, fx, 330 - h,
                                                                     fx + 40, 330 - h * 0.6, fx + 34), ORANGE, stroke=RED, sw=4),
                    path("M %d 330 Q %d %d %d %d Q %d %d %d 330 Z" % (fx - 16, fx - 18, 330 - h * 0.35, fx, 330 - h * 0.6,
                                                                     fx + 18, 330 - h * 0.35, fx + 16), YELLOW, stroke=False)]
        return out
    add_clip(lib, "guiwu.Fires", [layer("f", keyframe(1, flames(0), duration=3), keyframe(4, flames(1), duration=3))],
             "the fire under the cauldron, flickering", frames=6)
    lib.art("guiwu.MuCai", [
        rect(-10, 322, 280, 30, WOOD, sw=5, radius=14), rect(20, 344, 230, 30, dark(WOOD, 0.9), sw=5, radius=14),
        circle(-2, 337, 10, light(WOOD, 0.4), sw=3), circle(258, 337, 10, light(WOOD, 0.4), sw=3),
        circle(30, 359, 10, light(WOOD, 0.4), sw=3), circle(240, 359, 10, light(WOOD, 0.4), sw=3),
    ], "the firewood under the cauldron: a press lights or puts out the fire")

    content = [
        inst("guiwu.WitchFigure", "witress", x=-70, y=260),
        inst("guiwu.PotBack"),
        inst("guiwu.Soap", "soap"),
        {"symbol": "guiwu.Layer", "name": "container"},
        inst("guiwu.PotFront"),
        inst("guiwu.PaoPao", "paopao"),
        inst("guiwu.PaoPao2", "paopao2"),
        inst("guiwu.Fires", "fires"),
        inst("guiwu.MuCai", "muCai"),
    ]
    lib.add("guiwu.Layer", {}, "an empty layer")
    lib.add("guiwu.Witress", {"class": "ui.guiwu.Witress", "content": content},
            "the witch group: witch, cauldron back, brew, sink layer, cauldron front, bubbles, fire, firewood")
    lib.add("guiwu.MagicPan", {"class": "ui.guiwu.MagicPan", "content": [
        ellipse(0, 0, 200, 30, GREEN, stroke=False, alpha=0)]}, "the cauldron's drop zone (drawn clear, removed)")


# --- the shelf and the ingredients -----------------------------------------------------------

def ingredient(n):
    """Ingredient n, its foot's centre at (0, 0), in brew colour n."""
    c = BREW[n - 1]
    if n == 1:  # a mushroom
        return [rect(-12, -36, 24, 36, CREAM, sw=4, radius=8), path("M -34 -30 Q -34 -66 0 -68 Q 34 -66 34 -30 Z", c, sw=4),
                circle(-14, -48, 6, WHITE, stroke=False), circle(12, -54, 5, WHITE, stroke=False)]
    if n == 2:  # a feather
        return [path("M -50 -6 Q -30 -50 40 -60 Q 20 -20 -50 -6 Z", c, sw=4), line("M -56 0 Q 0 -30 40 -60", dark(c), 4)]
    if n == 3:  # a frog
        return [ellipse(0, -22, 36, 22, c, sw=4), circle(-16, -44, 11, c, sw=4), circle(16, -44, 11, c, sw=4),
                circle(-16, -45, 5, INK, stroke=False), circle(16, -45, 5, INK, stroke=False),
                path("M -14 -24 Q 0 -14 14 -24", None, stroke=dark(c), sw=3)]
    if n == 4:  # a flower
        return [line("M 0 0 L 0 -34", dark(GREEN), 5)] + [circle(dx, -50 + dy, 12, c, sw=3) for dx, dy in
                                                            ((0, -14), (13, -4), (8, 12), (-8, 12), (-13, -4))] + [
                circle(0, -50, 8, YELLOW, sw=3)]
    if n == 5:  # a shell
        return [path("M -34 0 Q -40 -46 0 -52 Q 40 -46 34 0 Z", c, sw=4),
                line("M 0 0 L 0 -48 M -14 0 L -20 -44 M 14 0 L 20 -44", dark(c), 3)]
    return [star(0, -30, 32, c, sw=4), circle(-8, -34, 3, INK, stroke=False), circle(8, -34, 3, INK, stroke=False)]


def build_shelf(lib):
    names = ["a mushroom", "a feather", "a frog", "a flower", "a shell", "a star"]
    for n in range(1, 7):
        lib.add("guiwu.YaoCai%d" % n, {"class": "ui.guiwu.YaoCai%d" % n, "content": ingredient(n)},
                "ingredient %d: %s (brew colour %d)" % (n, names[n - 1], n))
    frame = "#6D4C41"
    items = [
        path("M -510 -150 L 530 -170 L 540 160 L -500 150 Z", dark(frame, 0.8), sw=6),
        path("M -490 -130 L 510 -148 L 518 140 L -482 132 Z", light(frame, 0.15), sw=4),
    ]
    for i, (x, y, w, h) in enumerate(SLOTS):
        b = y + h
        tilt = (-4, 3, -2, 4, -3, 2)[i]
        items.append(path(poly([(x - 8, b - tilt), (x + w + 8, b + tilt), (x + w + 8, b + tilt + 16), (x - 8, b - tilt + 16)]),
                          WOOD, sw=4))
        items.append(path("M %d %d L %d %d L %d %d Z" % (x + 14, b + 16, x + 14, b + 44, x + 40, b + 16), dark(WOOD, 0.85), sw=3))
    lib.art("guiwu.ShelfArt", items, "the crooked potion shelf: six planks at its slots' bottom lines")
    content = [inst("guiwu.ShelfArt")]
    for n, (x, y, w, h) in enumerate(SLOTS, start=1):
        content.append(inst("guiwu.YaoCai%d" % n, "yaocai%d" % n, x=x + w / 2, y=y + h))
    lib.add("guiwu.YaoCaiJia", {"class": "ui.guiwu.YaoCaiJia", "content": content},
            "the potion shelf with the six ingredients yaocai1-yaocai6 on their slots")
    lib.add("guiwu.CrystalBall", {"class": "ui.guiwu.CrystalBall", "content": [
        path("M -40 0 L -28 -30 L 28 -30 L 40 0 Z", "#B08D57", sw=4),
        glow(0, -70, 80, "#D6B4FC", 0.8),
        circle(0, -70, 44, "#C39BD3", stroke="#7D3C98", sw=5),
        ellipse(-14, -86, 14, 9, WHITE, stroke=False, alpha=0.85),
        star(10, -62, 8, WHITE, stroke=False),
    ]}, "the crystal ball on its stand, glowing")


# --- mannequins and props ----------------------------------------------------------------------

def dummy(colour):
    """A dress form, origin at its chest: a head form, the body, a pole and three feet."""
    return [line("M 0 50 L 0 240", dark(WOOD), 12),
            path("M -70 250 L 0 226 L 70 250", None, stroke=dark(WOOD), sw=12),
            path("M -46 -60 Q -58 0 -36 56 L 36 56 Q 58 0 46 -60 Q 0 -82 -46 -60 Z", colour, sw=5),
            rect(-10, -96, 20, 28, colour, sw=4), ellipse(0, -134, 38, 44, colour, sw=5)]


def scarecrow():
    """The scarecrow's frame, origin at its chest: a pole, a cross bar and a sack head
    leaning to the left."""
    sack = "#E5C07B"
    return [line("M 0 240 L 0 -150 Q -20 -190 -60 -206", dark(WOOD), 12),
            path("M -70 250 L 0 226 L 70 250", None, stroke=dark(WOOD), sw=12),
            rect(-120, -70, 240, 16, WOOD, sw=4, radius=6),
            ellipse(-66, -236, 42, 46, sack, sw=5),
            line("M -94 -206 Q -66 -196 -38 -206", dark(sack), 4),
            circle(-80, -244, 6, INK, stroke=False), circle(-52, -244, 6, INK, stroke=False),
            path("M -80 -222 Q -66 -212 -52 -222", None, stroke=INK, sw=3)]


def build_models(lib):
    lib.art("guiwu.DressForm", dummy("#E8D8C4"), "a dress form (a mannequin's body), origin at its chest")
    lib.art("guiwu.Scarecrow", scarecrow(), "the scarecrow's frame with a sack head, origin at its chest")
    lib.art("guiwu.ModelPiece.Hat4", [inst("Hat4.Art")], "the witch hat on a mannequin")
    lib.art("guiwu.ModelPiece.Hat3", [inst("Hat3.Art")], "the helmet on a mannequin")
    lib.art("guiwu.ModelPiece.Hat2", [inst("Hat2.Art")], "the straw hat on a mannequin")
    lib.art("guiwu.ModelPiece.Cloth4", [inst("Outfit4.Expanded")], "the witch dress on a mannequin")
    lib.art("guiwu.ModelPiece.Cloth3", [inst("Outfit3.Expanded")], "the armour on a mannequin")
    lib.art("guiwu.ModelPiece.Cloth2", [inst("Outfit2.Expanded")], "the scarecrow's clothes on a mannequin")
    lib.art("guiwu.ModelPiece.Glass1", [inst("Glasses1.Art")], "the witch glasses on a mannequin")
    sparkles = []
    for k in range(1, 9):
        items = [glow(0, -20, 230, "#F9E79F", 0.35 + 0.05 * (k % 4))]
        for j, (sx, sy) in enumerate(((-110, -200), (100, -150), (-90, 40), (110, 60), (0, -280))):
            s = 10 + 8 * ((k + j) % 4)
            items.append(star(sx, sy, s, YELLOW if j % 2 else WHITE, stroke=ORANGE, sw=2))
        sparkles.append(keyframe(k, items, duration=1))
    add_clip(lib, "guiwu.LightAni", [layer("s", *sparkles)], "the glow round the witch's costume, twinkling", frames=8)
    model = [inst("guiwu.DressForm"),
             inst("guiwu.ModelPiece.Cloth4", "cloth", y=-26),
             inst("guiwu.ModelPiece.Glass1", "glass", y=-136),
             inst("guiwu.ModelPiece.Hat4", "hat", y=-160)]
    lib.add("guiwu.Model1Costume", {"content": model}, "the witch's costume on its dress form")
    lib.add("guiwu.Model1", {"class": "ui.guiwu.Model1", "content": [
        rect(-90, 226, 180, 30, "#5B3A29", sw=4, radius=10),
        inst("guiwu.LightAni", "lightAni"), inst("guiwu.Model1Costume", "model")]},
        "mannequin 1: the witch's costume (hat 4, clothes 4, glasses 1) and its glow")
    lib.add("guiwu.Model2", {"class": "ui.guiwu.Model2", "content": [
        inst("guiwu.DressForm"),
        inst("guiwu.ModelPiece.Cloth3", "cloth", x=22, y=-20),
        inst("guiwu.ModelPiece.Hat3", "hat", x=19, y=-150),
        inst("guiwu.ChangMao", "obj", x=-92, y=54)]},
        "mannequin 2: the armour (hat 3, clothes 3) and the spear")
    lib.add("guiwu.Model3", {"class": "ui.guiwu.Model3", "content": [
        inst("guiwu.Scarecrow"),
        inst("guiwu.ModelPiece.Cloth2", "cloth", x=-25, y=-56),
        inst("guiwu.ModelPiece.Hat2", "hat", x=-70, y=-266),
        inst("guiwu.SaoBa", "obj", x=72, y=-42)]},
        "mannequin 3: the scarecrow's clothes (hat 2, clothes 2) and the broom")


def build_props(lib):
    lib.art("guiwu.ChangMaoView", [rect(-6, -230, 12, 300, "#8D6E63", sw=3, radius=4),
                                   path("M 0 -300 L 20 -236 L 0 -226 L -20 -236 Z", "#D5DBDB", stroke="#7F8C8D", sw=4),
                                   path("M -16 -226 Q 0 -210 16 -226 L 10 -206 L -10 -206 Z", RED, sw=3)],
           "the spear's picture: a wooden shaft, a steel point and a red tassel")
    lib.art("guiwu.SaoBaView", [rect(-6, -240, 12, 250, WOOD, sw=3, radius=4),
                                path("M -10 0 L -46 80 L 46 80 L 10 0 Z", "#F4D03F", stroke="#B7950B", sw=4),
                                rect(-14, -6, 28, 14, RED, sw=3, radius=4),
                                line("M -24 40 L -30 76 M 0 30 L 0 76 M 24 40 L 30 76", "#B7950B", 3)],
           "the broom's picture: a stick and straw bristles")
    lib.art("guiwu.WitressObjView", [rect(-5, -150, 10, 170, "#5B3A29", sw=3, radius=4),
                                     glow(0, -170, 50, "#FFF3B0", 0.8), star(0, -170, 26, YELLOW, sw=4)],
           "the witch's star wand")
    lib.art("guiwu.Grip", [circle(0, 0, 4, WHITE, stroke=False, alpha=0)], "a hand prop's grip point (drawn clear)")
    for cls, view, note in (("ChangMao", "guiwu.ChangMaoView", "the spear, a hand prop"),
                            ("SaoBa", "guiwu.SaoBaView", "the broom, a hand prop"),
                            ("WitressObj", "guiwu.WitressObjView", "the witch's wand, a hand prop")):
        lib.add("guiwu." + cls, {"class": "ui.guiwu." + cls, "content": [inst(view, "view"), inst("guiwu.Grip", "holder")]},
                note + ": `view` the picture, `holder` the grip")


# --- the staircase and the carriage ----------------------------------------------------------------

LEVELS = [-101, -55, -1, 55, 119, 181]


def stairs(x0, y0):
    """The staircase drawn in the room, placed like the zone at (x0, y0): six steps on the
    zone's levels between the slanted side edges."""
    def lx(y):
        return -186 + (y + 110) * (-85) / 283.0

    def rx(y):
        return 194 + (y + 113) * 130 / 286.0
    items = [path(poly([(x0 + lx(-150), y0 - 150), (x0 + rx(-150), y0 - 150), (x0 + 324, y0 + 232), (x0 - 271, y0 + 232)]),
                  "#4A3560", stroke="#33244A", sw=6)]
    top = -150
    for lv in LEVELS:
        # the riser (the step's front) and, on the level, the tread the feet stand on
        items.append(path(poly([(x0 + lx(top), y0 + top), (x0 + rx(top), y0 + top), (x0 + rx(lv), y0 + lv), (x0 + lx(lv), y0 + lv)]),
                          "#7B5E57", stroke="#4E342E", sw=5))
        items.append(path(poly([(x0 + lx(lv - 22) - 6, y0 + lv - 22), (x0 + rx(lv - 22) + 6, y0 + lv - 22),
                                (x0 + rx(lv) + 6, y0 + lv), (x0 + lx(lv) - 6, y0 + lv)]), "#D7CCC8", stroke="#8D6E63", sw=4))
        top = lv
    items.append(line("M %d %d L %d %d M %d %d L %d %d" % (x0 - 186, y0 - 110, x0 - 271, y0 + 173,
                                                         x0 + 194, y0 - 113, x0 + 324, y0 + 173), "#5B3A29", 14))
    for x, y in ((-186, -110), (194, -113)):
        items += [rect(x0 + x - 14, y0 + y - 120, 28, 120, "#5B3A29", sw=4, radius=4), circle(x0 + x, y0 + y - 126, 16, "#B08D57", sw=4)]
    return items


def build_stairs_and_carriage(lib):
    lib.add("guiwu.TaiJie", {"class": "ui.guiwu.TaiJie", "content": [rect(-300, -120, 570, 350, WHITE, stroke=False, alpha=0)]},
            "the staircase's drop zone (drawn clear, removed; the stairs are in the room)")
    body = [
        circle(-380, 180, 86, "#F4D03F", stroke="#B7950B", sw=8), circle(220, 180, 86, "#F4D03F", stroke="#B7950B", sw=8),
        line(" ".join("M %d 180 l %d %d" % (cx, dx, dy) for cx in (-380, 220)
                      for dx, dy in ((78, 0), (-78, 0), (0, 78), (0, -78), (55, 55), (-55, -55), (55, -55), (-55, 55))),
             "#B7950B", 6),
        circle(-380, 180, 24, "#B7950B", sw=4), circle(220, 180, 24, "#B7950B", sw=4),
        path("M -460 100 Q -480 -40 -300 -110 L -240 90 Z", "#27AE60", sw=5),
        ellipse(-80, -20, 330, 230, ORANGE, sw=7),
        path("M -300 -20 Q -290 -180 -80 -236 M -190 -10 Q -180 -200 -80 -248 M 30 -10 Q 20 -200 -80 -248 "
             "M 140 -20 Q 140 -180 -80 -236", None, stroke=dark(ORANGE), sw=6),
        path("M -95 -246 Q -110 -300 -60 -303 L -58 -252 Z", "#27AE60", sw=5),
        path("M -60 -290 Q 0 -320 30 -280", None, stroke="#27AE60", sw=6),
        ellipse(-80, 60, 250, 40, dark(ORANGE, 0.85), sw=4),
        rect(-420, 150, 640, 20, "#B08D57", sw=4, radius=8),
    ]
    lib.art("guiwu.NanGuaBody", body, "the pumpkin coach's body: a big orange pumpkin on four wheels")
    window = [path("M -150 190 L -150 -20 Q -150 -110 5 -110 Q 160 -110 160 -20 L 160 190 Z", "#F4D03F", stroke="#B7950B", sw=6),
              path("M -130 190 L -130 -14 Q -130 -90 5 -90 Q 140 -90 140 -14 L 140 190 Z", "#922B21", stroke="#641E16", sw=4),
              rect(-126, 150, 262, 40, "#F5B7B1", stroke="#C0392B", sw=4, radius=10),
              path("M -40 -100 Q 5 -150 50 -100", None, stroke="#F4D03F", sw=8)]
    lib.art("guiwu.NanGuaSeat", window, "the coach's open door: where the rider sits")
    lib.art("guiwu.NanGuaRim", [path("M -160 190 L 170 190 L 170 230 L -160 230 Z", dark(ORANGE, 0.9), sw=5),
                                rect(-176, 186, 362, 14, "#B08D57", sw=4, radius=6)],
            "the coach's sill, in front of the rider's legs")
    lib.add("guiwu.NanGuaP", {"content": [inst("guiwu.NanGuaBody", x=80), inst("guiwu.NanGuaSeat"),
                                          {"symbol": "guiwu.Layer", "name": "c"}, inst("guiwu.NanGuaRim")]},
            "the coach's body `p` with the seat layer `c`")
    lib.add("guiwu.NanGuaChe", {"class": "ui.guiwu.NanGuaChe", "content": [inst("guiwu.NanGuaP", "p", x=-85)]},
            "the pumpkin carriage: `p` holding the seat `c`; valid rectangle (-502, -303) to (332, 269)")


# --- the clock and the coffin -------------------------------------------------------------------

def build_clock(lib):
    case = "#6D4C41"
    lib.art("guiwu.ClockCase", [
        rect(-90, -40, 180, 40, dark(case, 0.8), sw=5, radius=6),
        rect(-70, -360, 140, 330, case, sw=6, radius=10),
        rect(-40, -320, 80, 240, "#2C2C54", sw=4, radius=30),
        line("M 0 -320 L 0 -140", "#D4AC0D", 5), circle(0, -130, 26, "#F4D03F", stroke="#B7950B", sw=4),
        rect(-96, -560, 192, 210, case, sw=6, radius=20),
        path("M -96 -540 Q 0 -640 96 -540 Z", dark(case, 0.85), sw=5),
    ], "the grandfather clock's case")
    lib.art("guiwu.ClockFace", [circle(0, 0, 78, CREAM, stroke="#B7950B", sw=6)] + [
        circle(66 * __import__("math").cos(a * 0.5236), 66 * __import__("math").sin(a * 0.5236), 5, INK, stroke=False)
        for a in range(12)], "the clock face")
    lib.art("guiwu.HourHand", [path("M -10 -6 L 44 -4 L 52 0 L 44 4 L -10 6 Z", INK, sw=2)], "the hour hand, pointing right")
    lib.art("guiwu.MinuteHand", [path("M -12 -4 L 64 -3 L 72 0 L 64 3 L -12 4 Z", "#5B3A29", stroke=INK, sw=2)],
            "the minute hand, pointing right")
    lib.add("guiwu.ClockView", {"content": [inst("guiwu.ClockFace"), inst("guiwu.HourHand", "hUI"), inst("guiwu.MinuteHand", "mUI"),
                                            circle(0, 0, 8, "#B7950B", sw=3)]}, "the clock face `view` with hands `hUI`, `mUI`")
    ghost = [path("M -40 30 L -40 -20 Q -40 -60 0 -60 Q 40 -60 40 -20 L 40 30 L 26 18 L 13 30 L 0 18 L -13 30 L -26 18 Z",
                  WHITE, stroke="#B8C4CC", sw=4),
             circle(-14, -22, 7, INK, stroke=False), circle(14, -22, 7, INK, stroke=False),
             ellipse(0, -4, 8, 10, INK, stroke=False), ellipse(-24, -8, 8, 5, PINK, stroke=False, alpha=0.8),
             ellipse(24, -8, 8, 5, PINK, stroke=False, alpha=0.8)]
    lib.art("guiwu.Ghost", ghost, "a little friendly ghost")
    add_clip(lib, "guiwu.GhostAni", [
        layer("g", keyframe(1, [], duration=1),
              keyframe(2, [inst("guiwu.Ghost", x=0, y=-240, scale=0.3, alpha=0.5)], tween="easeOut"),
              keyframe(12, [inst("guiwu.Ghost", x=170, y=-560, scale=1.1)], tween="easeInOut"),
              keyframe(22, [inst("guiwu.Ghost", x=-140, y=-620, scale=1.1, rotation=-10)], tween="easeIn"),
              keyframe(32, [inst("guiwu.Ghost", x=0, y=-240, scale=0.3, alpha=0.5)])),
    ], "the ghost flying out of the clock and back; empty on frame 1", frames=32)
    lib.add("guiwu.GuZhong", {"class": "ui.guiwu.GuZhong", "content": [
        inst("guiwu.ClockCase"), inst("guiwu.ClockView", "view", y=-455), inst("guiwu.GhostAni", "ani")]},
        "the grandfather clock: `view` with its hands, the ghost `ani`")


def build_coffin(lib):
    wood = "#6E2C00"
    closed = [path("M -250 0 L -300 -90 L -220 -170 L 230 -170 L 300 -90 L 250 0 Z", wood, sw=6),
              path("M -236 -16 L -278 -90 L -210 -152 L 218 -152 L 278 -90 L 236 -16 Z", light(wood, 0.2), sw=4),
              rect(-14, -140, 28, 110, "#D5DBDB", sw=3), rect(-50, -104, 100, 28, "#D5DBDB", sw=3)]
    lib.art("guiwu.CoffinClosed", closed, "the closed coffin")
    opened = [path("M -250 0 L -300 -90 L -220 -170 L 230 -170 L 300 -90 L 250 0 Z", dark(wood, 0.8), sw=6),
              path("M -230 -20 L -270 -90 L -206 -150 L 214 -150 L 270 -90 L 230 -20 Z", "#922B21", sw=4),
              path("M -220 -170 L -180 -330 L 260 -330 L 230 -170 Z", light(wood, 0.2), stroke=dark(wood), sw=6)]
    lib.art("guiwu.CoffinOpen", opened, "the open coffin, its lid up")
    bat = [path("M 0 0 Q -20 -26 -56 -20 Q -44 -8 -46 6 Q -30 -2 -20 10 Q -10 0 0 8 Q 10 0 20 10 Q 30 -2 46 6 "
                "Q 44 -8 56 -20 Q 20 -26 0 0 Z", "#4A235A", sw=3),
           circle(-6, -6, 4, YELLOW, stroke=False), circle(6, -6, 4, YELLOW, stroke=False)]
    lib.art("guiwu.Bat", bat, "a little bat")
    bats = []
    for j, (tx, ty) in enumerate(((-320, -620), (60, -700), (360, -560))):
        bats.append(layer("bat%d" % j, keyframe(1, [inst("guiwu.Bat", x=0, y=-100, scale=0.4)], tween="easeOut"),
                          keyframe(24, [inst("guiwu.Bat", x=tx, y=ty, scale=1.4, alpha=0.4)])))
    add_clip(lib, "guiwu.BatsAni", bats, "bats flying out of the coffin, 24 frames", frames=24)
    vampire = [path("M -80 0 L -60 -180 L 60 -180 L 80 0 Z", INK, sw=5),
               path("M -110 -150 L -60 -200 L 0 -150 L 60 -200 L 110 -150 L 60 -170 L -60 -170 Z", RED, stroke="#7B241C", sw=4),
               circle(0, -240, 50, "#D5F5E3", stroke="#82E0AA", sw=5),
               path("M -50 -260 Q 0 -330 50 -260 L 30 -276 L 0 -250 L -30 -276 Z", INK, stroke=False),
               circle(-18, -240, 7, INK, stroke=False), circle(18, -240, 7, INK, stroke=False),
               path("M -20 -216 Q 0 -200 20 -216", None, stroke=INK, sw=3),
               path("M -10 -214 L -7 -204 L -4 -213 Z M 4 -213 L 7 -204 L 10 -214 Z", WHITE, stroke=False)]
    lib.art("guiwu.Vampire", vampire, "a friendly little vampire with a red-lined cape")
    add_clip(lib, "guiwu.VampireAni", [
        layer("v", keyframe(1, [inst("guiwu.Vampire", y=40, scale=0.8)], tween="easeOut"),
              keyframe(12, [inst("guiwu.Vampire", y=-90)], duration=10),
              keyframe(22, [inst("guiwu.Vampire", y=-90, rotation=4)], tween="easeIn"),
              keyframe(30, [inst("guiwu.Vampire", y=40, scale=0.8)])),
    ], "the vampire rising out of the coffin, waving, and lying down again, 30 frames", frames=30)
    lib.add("guiwu.GuanCai", {"class": "ui.guiwu.GuanCai", "stops": [1, 2, 3], "layers": [
        layer("c", keyframe(1, [inst("guiwu.CoffinClosed")], duration=1),
              keyframe(2, [inst("guiwu.CoffinOpen"), inst("guiwu.VampireAni")], duration=1),
              keyframe(3, [inst("guiwu.CoffinOpen"), inst("guiwu.BatsAni")], duration=1))]},
        "the coffin: 1 closed, 2 the vampire, 3 the bats (the animation the second child)")


def build(lib):
    build_witch(lib)
    build_cauldron(lib)
    build_shelf(lib)
    build_props(lib)
    build_models(lib)
    build_stairs_and_carriage(lib)
    build_clock(lib)
    build_coffin(lib)
