"""The hint pictures (coll.HintContent, 24 frames): frames 1-12 show how each medal is
earned, 13-24 how each egg is found; a character doing it, no words. Each picture fills
about 960 x 600 units around (0, 0)."""
from . import emblems
from .figures import cheering, figure, pose
from .shapes import (BLUE, CREAM, GRASS, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL,
                     WHITE, WOOD, YELLOW, circle, dark, ellipse, inst, keyframe, light, line, path, poly,
                     rect, star)

FLOOR_Y = 230  # where the characters stand


def scene(sky=SKY, ground=GRASS):
    return [rect(-470, -290, 940, 580, sky, stroke=False, radius=24),
            rect(-470, FLOOR_Y - 20, 940, 80, ground, stroke=False, radius=0),
            rect(-470, -290, 940, 580, None, stroke=dark(sky, 0.8), sw=6, radius=24)]


def em(kind, n, x, y, s):
    return inst(emblems.symbol_of(kind, n), None, x, y, scale=s)


def row(symbols_at):
    return [inst(sym, None, x, y, scale=s) for sym, x, y, s in symbols_at]


def arrow(x0, y0, x1, y1, colour=ORANGE):
    """A thick arrow from (x0, y0) to (x1, y1): what goes where."""
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    bx, by = x1 - 34 * math.cos(a), y1 - 34 * math.sin(a)
    nx, ny = -math.sin(a) * 24, math.cos(a) * 24
    return path(poly([(x0 + nx / 3, y0 + ny / 3), (bx + nx / 3, by + ny / 3), (bx + nx, by + ny), (x1, y1),
                      (bx - nx, by - ny), (bx - nx / 3, by - ny / 3), (x0 - nx / 3, y0 - ny / 3)]), colour, sw=4)


def door(x, y, c):
    return [rect(x - 34, y - 100, 68, 100, c, sw=5, radius=14), circle(x + 18, y - 48, 6, YELLOW, sw=2)]


def medal_hints():
    h = {}
    h[1] = scene() + [inst(cheering(4), None, -260, FLOOR_Y, scale=1.15), em("medal", 1, 120, -20, 2.6)] + \
        [rect(260 + 30 * i, -230 + 26 * i, 120, 90, WHITE, stroke=GREY, sw=4, radius=6) for i in range(3)]
    h[2] = scene() + [inst(figure(2), None, -280, FLOOR_Y, scale=1.15), em("medal", 2, 120, -10, 2.4)] + \
        [em("medal", 2, -380 + 190 * i, -220, 0.9) for i in range(5)]
    h[3] = scene(light(PINK, 0.6)) + [inst(cheering(10), None, -250, FLOOR_Y, scale=1.15)] + \
        [em("medal", 3, 40 + 150 * i, 40, 1.3) for i in range(3)]
    h[4] = scene() + [inst(figure(7), None, -330, FLOOR_Y, scale=1.1), em("medal", 4, -120, 100, 1.5)] + \
        sum((door(30 + 100 * i, FLOOR_Y - 10, c) for i, c in enumerate((RED, TEAL, PURPLE, ORANGE, BLUE))), [])
    eggs = [inst("coll.EggShape", None, -40 + 80 * (i % 6), -200 + 110 * (i // 6), scale=0.5) for i in range(12)]
    h[5] = scene() + [inst(cheering(5), None, -300, FLOOR_Y, scale=1.2), em("medal", 5, 120, 110, 1.8)] + eggs
    h[6] = scene() + [inst(figure(11), None, -250, FLOOR_Y, scale=1.15),
                      rect(40, 20, 150, 200, GREEN, sw=6, radius=12), rect(26, -6, 178, 30, dark(GREEN, 0.9), sw=5,
                                                                         radius=10),
                      em("medal", 6, 115, 120, 1.1), arrow(-120, -60, 20, -40), em("medal", 6, 300, -140, 1.6)]
    gate = [rect(60, 20, 70, 210, GREY, sw=5, radius=10), rect(130, 100, 160, 24, RED, sw=4, radius=8),
            rect(40, -20, 110, 60, light(GREY, 0.4), stroke=GREY, sw=5, radius=10)]
    h[7] = scene() + gate + [inst(figure(1), None, -260, FLOOR_Y, scale=1.15), em("medal", 7, -70, -40, 1.7),
                             arrow(-10, -40, 60, 0)]
    h[8] = scene() + [inst(cheering(3), None, -120, FLOOR_Y, scale=1.2), inst(cheering(9), None, 160, FLOOR_Y),
                      em("medal", 8, 260, -160, 2.0)]
    h[9] = scene(light(PURPLE, 0.6)) + [
        {"_items": pose(3, outfit=1, look="Happy", arms=40)},
        em("medal", 9, 200, -60, 2.4)]
    belt = [rect(-60, 60, 520, 50, GREY, sw=5, radius=25)] + [circle(-30 + 80 * i, 85, 16, light(GREY, 0.4), sw=3)
                                                               for i in range(7)]
    h[10] = scene() + belt + [inst(figure(13), None, -300, FLOOR_Y, scale=1.1)] + \
        [em("medal", 2, 10 + 140 * i, 20, 0.8) for i in range(3)] + [em("medal", 10, 330, -170, 1.6)]
    h[11] = scene(light(RED, 0.65)) + [inst(figure(12), None, -250, FLOOR_Y, scale=1.15), em("medal", 11, 130, 60, 2.2)] + \
        [star(40 + 110 * i, -190 + (30 if i == 1 else 0), 34, c, sw=4) for i, c in enumerate((YELLOW, PINK, TEAL))]
    h[12] = scene() + [inst(figure(6), None, -300, FLOOR_Y, scale=1.15), em("medal", 2, -140, 20, 1.0),
                       em("medal", 12, 160, 40, 3.4), arrow(-80, -20, 0, -20)]
    return h


def egg_hints():
    h = {}
    lineup = [inst(figure(n), None, -420 + 70 * (n - 1), FLOOR_Y, scale=0.52) for n in range(1, 14)]
    h[1] = scene() + lineup + [em("egg", 1, 0, -150, 2.0)]
    candy = [em("egg", 2, -60 + 150 * i, -120, 1.3) for i in range(3)]
    candy[1] = dict(candy[1], symbol="coll.CandyBlue")
    candy[2] = dict(candy[2], symbol="coll.CandyYellow")
    h[2] = scene() + candy + [inst(figure(8), None, -300, FLOOR_Y, scale=0.95)]
    h[3] = scene(light(GREEN, 0.6)) + [inst("coll.EggShape", None, -40 + 110 * i, 150, scale=0.6) for i in range(5)] + \
        [em("egg", 3, 300, 100, 2.0), inst(figure(4), None, -320, FLOOR_Y, scale=1.05)]
    h[4] = scene(light(ORANGE, 0.6)) + [ellipse(-30 + 200 * i, 170, 70, 20, dark(WOOD, 0.7), stroke=False)
                                        for i in range(2)] + \
        [em("egg", 4, 220, 60, 2.4), inst(cheering(9), None, -330, FLOOR_Y, scale=1.05)]
    swings = []
    for x, skin in ((-130, 2), (150, 3)):
        swings += [line("M %d -290 L %d 110 M %d -290 L %d 110" % (x - 60, x - 60, x + 60, x + 60), dark(WOOD), 6),
                   rect(x - 80, 110, 160, 22, WOOD, sw=4, radius=8),
                   inst(figure(skin), None, x, 120, scale=0.95)]
    h[5] = scene(light(RED, 0.65)) + swings + [em("egg", 5, 370, -170, 1.3)]
    h[6] = scene(light(RED, 0.65)) + [rect(-60, 120, 160, 110, RED, sw=6, radius=14),
                                      rect(-80, 100, 200, 30, YELLOW, sw=5, radius=10),
                                      inst(cheering(12), None, 20, 110, scale=1.0), em("egg", 6, 290, -120, 2.2)]
    ingredients = [circle(-180 + 60 * i, -200 + (i % 2) * 50, 20, c, sw=3)
                   for i, c in enumerate((RED, GREEN, YELLOW, PURPLE, ORANGE, TEAL))]
    h[7] = scene(light(PURPLE, 0.55)) + ingredients + [
        path("M -220 40 Q -220 200 -50 200 Q 120 200 120 40 Z", INK, stroke=dark(PURPLE, 0.5), sw=6),
        ellipse(-50, 40, 170, 30, GREEN, sw=5), em("egg", 7, 300, 40, 2.2)]
    h[8] = scene(light(PURPLE, 0.55)) + [inst(figure(6), None, -280, FLOOR_Y, scale=1.1), em("egg", 8, 120, 30, 3.4),
                                         arrow(-160, -60, -20, -20)]
    gems = [path(poly([(x - 18, -200), (x + 18, -200), (x + 28, -184), (x, -150), (x - 28, -184)]), c, sw=3)
            for x, c in zip(range(-330, 330, 100), (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE))]
    h[9] = scene(light(PURPLE, 0.55)) + gems + [em("egg", 9, 0, 70, 3.0)]
    stools = []
    for i, skin in enumerate((1, 4, 10)):
        x = -260 + 230 * i
        stools += [rect(x - 10, 120, 20, 110, WOOD, sw=4), ellipse(x, 118, 60, 16, RED, sw=4),
                   inst(figure(skin), None, x, 128, scale=0.85)]
    h[10] = scene(light(ORANGE, 0.6)) + stools + [em("egg", 10, 360, -150, 1.8)]
    h[11] = scene(light(PURPLE, 0.55)) + [
        {"_items": pose(1, outfit=2, look="Happy", arms=30), "_at": (-250, FLOOR_Y)},
        {"_items": pose(10, outfit=3, look="Happy", arms=30), "_at": (40, FLOOR_Y)},
        em("egg", 11, 320, -40, 2.2)]
    seats = []
    for i, skin in enumerate((2, 3, 5, 7, 9, 13)):
        x = -380 + 130 * i
        seats += [inst(figure(skin), None, x, 160, scale=0.62), rect(x - 40, 150, 80, 80, WOOD, sw=4, radius=8)]
    h[12] = scene(light(ORANGE, 0.6)) + seats + [em("egg", 12, 330, -120, 2.4)]
    return h




def build(lib):
    lib.add("coll.CandyBlue", {"content": [it for it in emblems.cotton_candy()
                                           if "circle" not in it] + [
        circle(-16, -10, 22, light(BLUE, 0.4), sw=4), circle(14, -14, 24, light(TEAL, 0.4), sw=4),
        circle(0, -30, 22, light(BLUE, 0.55), sw=4), circle(0, 2, 20, light(BLUE, 0.4), sw=4)]},
            "cotton candy, blue")
    lib.add("coll.CandyYellow", {"content": [it for it in emblems.cotton_candy()
                                             if "circle" not in it] + [
        circle(-16, -10, 22, YELLOW, sw=4), circle(14, -14, 24, light(ORANGE, 0.4), sw=4),
        circle(0, -30, 22, light(YELLOW, 0.4), sw=4), circle(0, 2, 20, YELLOW, sw=4)]},
            "cotton candy, yellow")
    frames = {}
    for n, items in medal_hints().items():
        frames[n] = items
    for n, items in egg_hints().items():
        frames[12 + n] = items
    keys = []
    poses = 0
    for f in range(1, 25):
        content = []
        for it in frames[f]:
            if "_items" in it:
                poses += 1
                name = "coll.HintPose%d" % poses
                lib.add(name, {"content": it["_items"]}, "a costumed character of hint %d" % f)
                x, y = it.get("_at", (-260, FLOOR_Y))
                content.append(inst(name, None, x, y, scale=1.15))
            else:
                content.append(it)
        keys.append(keyframe(f, content))
    lib.add("coll.HintContent", {"layers": [{"name": "hint", "keyframes": keys}]},
            "the hints: frames 1-12 how each medal is earned, 13-24 how each egg is found")
