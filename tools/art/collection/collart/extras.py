"""The treasure map (1329 wide, drawn around its own middle), the balloon burst BombEffect
(four frames of colour pieces) and the cross-promotion bar's collection button."""
import math

from .shapes import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PATH, RED, TEAL, WHITE, WOOD, YELLOW,
                     circle, dark, ellipse, inst, keyframe, light, line, path, poly, rect, star)

MAP_W = 1329
MAP_H = 880
PARCHMENT = "#F1DDAF"
GOLD = "#F6B93B"


def treasure_map(lib):
    hw, hh = MAP_W / 2.0, MAP_H / 2.0
    # a ragged edge all round
    pts = []
    n = 28
    for i in range(n):
        t = i / float(n)
        pts.append((-hw + MAP_W * t, -hh + (10 if i % 2 else -6)))
    for i in range(n // 2):
        t = i / float(n // 2)
        pts.append((hw + (8 if i % 2 else -8), -hh + MAP_H * t))
    for i in range(n):
        t = i / float(n)
        pts.append((hw - MAP_W * t, hh + (-10 if i % 2 else 6)))
    for i in range(n // 2):
        t = i / float(n // 2)
        pts.append((-hw + (-8 if i % 2 else 8), hh - MAP_H * t))
    items = [path(poly([(x + 14, y + 16) for x, y in pts]), dark(PARCHMENT, 0.7), stroke=False, alpha=0.5),
             path(poly(pts), PARCHMENT, stroke=dark(PARCHMENT, 0.7), sw=8)]
    # sea in the corner, an island, hills and trees
    items += [path("M 300 -440 Q 360 -300 520 -260 Q 640 -230 664 -120 L 664 -440 Z", light(BLUE, 0.45),
                   stroke=False),
              path("M 420 -380 Q 440 -370 460 -380 M 520 -330 Q 540 -320 560 -330 M 580 -400 Q 600 -390 620 -400",
                   None, stroke=WHITE, sw=5),
              path("M -560 200 Q -480 40 -400 200 Z", light(GREEN, 0.3), sw=5),
              path("M -470 200 Q -390 80 -310 200 Z", light(GREEN, 0.15), sw=5)]
    for x, y in ((-150, -270), (-80, -300), (260, 220), (330, 250)):
        items += [rect(x - 6, y, 12, 30, WOOD, sw=3), circle(x, y - 10, 28, GREEN, sw=4)]
    # a compass rose
    items += [circle(-520, -300, 70, CREAM, stroke=WOOD, sw=5),
              path("M -520 -380 L -506 -300 L -534 -300 Z", RED, sw=3),
              path("M -520 -220 L -506 -300 L -534 -300 Z", WHITE, stroke=GREY, sw=3),
              path("M -600 -300 L -520 -314 L -520 -286 Z", WHITE, stroke=GREY, sw=3),
              path("M -440 -300 L -520 -314 L -520 -286 Z", WHITE, stroke=GREY, sw=3)]
    # the dotted path from the start flag to the cross
    way = [(-420, 300), (-300, 250), (-200, 120), (-60, 60), (60, 120), (160, 40), (200, -80), (330, -130)]
    dots = []
    for (x0, y0), (x1, y1) in zip(way, way[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        k = max(1, int(d / 36))
        for j in range(k):
            t = j / float(k)
            dots.append(circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 9, dark(RED, 0.9), stroke=False))
    items += dots
    items += [line("M -430 310 L -430 210", WOOD, 8), path("M -430 210 L -370 230 L -430 250 Z", ORANGE, sw=4),
              line("M 300 -170 L 380 -90 M 380 -170 L 300 -90", RED, 22),
              line("M 300 -170 L 380 -90 M 380 -170 L 300 -90", light(RED, 0.3), 8),
              rect(270, -60, 140, 80, WOOD, sw=5, radius=10), rect(270, -60, 140, 26, dark(WOOD, 0.9), sw=5, radius=10),
              rect(330, -42, 20, 24, GOLD, sw=3, radius=4)]
    for x, y in ((-220, 330), (480, 320), (90, -330)):
        items.append(star(x, y, 22, GOLD, sw=3))
    lib.add("TreasureMap", {"class": "ui.TreasureMap", "content": items},
            "the treasure map, 1329 wide, around its middle: a dotted path to the red cross and the chest")


def bomb_effect(lib):
    keys = []
    for f in range(1, 5):
        r = 40 + 34 * f
        content = []
        for i in range(8):
            a = math.radians(i * 45 + f * 8)
            content.append(inst("BurstPiece", None, r * math.cos(a), -40 + r * math.sin(a),
                                scale=round(1.5 - 0.25 * f, 2), alpha=round(1.05 - 0.2 * f, 2), rotation=i * 45))
        keys.append(keyframe(f, content))
    lib.add("BombEffect", {"class": "ui.common.BombEffect", "stops": [4],
                           "layers": [{"name": "burst", "keyframes": keys}]},
            "a balloon's burst: four frames of colour pieces flying out (the pieces show colorId)")


def collection_button(lib):
    lib.add("BtnCollection", {"content": [
        path("M -34 -30 L -50 74 L -28 62 L -14 84 L 0 -10 Z", RED, sw=4),
        path("M 34 -30 L 50 74 L 28 62 L 14 84 L 0 -10 Z", BLUE, sw=4),
        circle(0, -10, 62, GOLD, sw=7),
        circle(0, -10, 48, light(GOLD, 0.45), stroke=dark(GOLD, 0.85), sw=4),
        star(0, -10, 34, GOLD, sw=4),
        ellipse(-22, -36, 12, 7, WHITE, stroke=False, alpha=0.7)]},
        "the cross-promotion bar's collection button: a round gold medal")


def build(lib):
    treasure_map(lib)
    bomb_effect(lib)
    collection_button(lib)
