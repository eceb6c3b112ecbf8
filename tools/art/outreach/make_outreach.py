#!/usr/bin/env python3
"""Writes the outreach art: assets/library/outreach.json (the cross-promotion bar CrossPromo
with its buttons and the column frames TPL_CP1 and TPL_CP2, the probe's panel NetworkMonitor,
the WeChat panel WechatInfo, the rewarded-video prompt WatchVideo, the house ads with
ADS_CLOSE and ADS_DOWNLOAD), assets/map.json (the town map, loaded at run time, not at
start-up) and assets/wechat.png (the QR-like picture the WeChat panel saves). Python 3
standard library only:

    python3 tools/art/outreach/make_outreach.py

Check with `playpark --check-library` and look with `playpark --render-symbol NAME --out x.png`
(the town map: `playpark --assets DIR` is not needed, render_outreach.py draws it)."""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "park"))

from parkart.common import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SKY,  # noqa: E402
                            TEAL, WHITE, WOOD, YELLOW, GRASS, PATH, Library, circle, dark, ellipse,
                            inst, keyframe, light, path, poly, rect, star, format_symbol)
import pngstrip  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def text(s, x, y, w, size, colour=WHITE, lang=None, name=None, bold=True, align="center", outline=None):
    d = {"text": s, "x": x, "y": y, "width": w, "size": size, "bold": bold, "align": align, "color": colour}
    if name:
        d["name"] = name
    if outline:
        d["outline"] = outline
        d["outlineWidth"] = 6
    if lang:
        d["lang"] = lang
    return d


# --- a QR-like pattern, the same in the panel's drawing and in wechat.png -------------------

QR_CELLS = 25


def qr_cells():
    """Cells (col, row) that are dark: three finder squares and a fixed scatter."""
    dark_cells = set()

    def finder(c0, r0):
        for c in range(7):
            for r in range(7):
                ring = c in (0, 6) or r in (0, 6)
                core = 2 <= c <= 4 and 2 <= r <= 4
                if ring or core:
                    dark_cells.add((c0 + c, r0 + r))

    finder(0, 0)
    finder(QR_CELLS - 7, 0)
    finder(0, QR_CELLS - 7)
    seed = 1234567
    for c in range(QR_CELLS):
        for r in range(QR_CELLS):
            near = (c < 8 and r < 8) or (c >= QR_CELLS - 8 and r < 8) or (c < 8 and r >= QR_CELLS - 8)
            if near:
                continue
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            if (seed >> 16) % 100 < 47:
                dark_cells.add((c, r))
    return dark_cells


def qr_items(x0, y0, size):
    cell = size / QR_CELLS
    items = [rect(x0 - cell, y0 - cell, size + 2 * cell, size + 2 * cell, WHITE, stroke=False)]
    for (c, r) in sorted(qr_cells()):
        items.append(rect(x0 + c * cell, y0 + r * cell, cell + 0.5, cell + 0.5, INK, stroke=False))
    return items


def write_qr_png(out):
    cell = 12
    border = 3 * cell
    size = QR_CELLS * cell + 2 * border
    img = pngstrip.Image(size, size)
    img.fill((255, 255, 255, 255))
    ink = bytes((45, 52, 54, 255))
    for (c, r) in qr_cells():
        for j in range(cell):
            row = img.rows[border + r * cell + j]
            x = (border + c * cell) * 4
            row[x:x + cell * 4] = ink * cell
    pngstrip.write(img, out)


# --- the bar's buttons --------------------------------------------------------------------

def round_button(colour, r=62):
    return [circle(0, 0, r, colour, sw=7), circle(0, -6, r - 12, light(colour, 0.25), stroke=False)]


def build_bar(lib):
    lib.art("BtnMap", round_button(TEAL) + [
        # a folded map: three panels in zigzag with a red dotted route and a pin
        path(poly([(-40, -28), (-14, -38), (14, -28), (40, -38), (40, 30), (14, 40), (-14, 30), (-40, 40)]), CREAM, sw=5),
        path(poly([(-14, -38), (14, -28), (14, 40), (-14, 30)]), "#F1E0B8", sw=4),
        path("M -30 22 Q -18 0 -4 10 Q 10 20 20 -6", None, stroke=RED, sw=5),
        circle(24, -14, 9, RED, sw=4), circle(24, -14, 3, WHITE, stroke=False),
    ], "the town-map button: a folded map with a route")
    lib.art("BtnPolicy", round_button(BLUE) + [
        # a shield with a tick
        path("M 0 -42 L 34 -30 L 32 6 Q 28 32 0 44 Q -28 32 -32 6 L -34 -30 Z", WHITE, stroke=dark(BLUE), sw=5),
        path("M -16 0 L -4 14 L 18 -14", None, stroke=GREEN, sw=9),
    ], "the privacy button: a shield")
    lib.add("ButtonWechat", {"class": "ui.ButtonWechat", "content": round_button("#2BC15A") + [
        # two speech bubbles, the green one in front
        ellipse(-10, -6, 30, 24, WHITE, stroke=dark("#2BC15A"), sw=4),
        path("M -28 10 L -34 26 L -16 16 Z", WHITE, stroke=False),
        circle(-20, -8, 4, "#2BC15A", stroke=False), circle(0, -8, 4, "#2BC15A", stroke=False),
        ellipse(14, 12, 24, 19, "#E8F8EC", stroke=dark("#2BC15A"), sw=4),
        circle(7, 11, 3, "#2BC15A", stroke=False), circle(21, 11, 3, "#2BC15A", stroke=False),
    ]}, "the WeChat button: a green speech bubble")
    lib.art("BtnHome", round_button(ORANGE) + [
        path(poly([(-34, 0), (0, -32), (34, 0)]), RED, sw=5),
        rect(-24, -2, 48, 38, CREAM, sw=5), rect(-8, 12, 16, 24, WOOD, sw=3),
    ], "the home button: a house")
    lib.art("BtnMore", round_button(PURPLE) + [
        rect(-34, -34, 30, 30, YELLOW, sw=4, radius=8), rect(4, -34, 30, 30, GREEN, sw=4, radius=8),
        rect(-34, 4, 30, 30, RED, sw=4, radius=8), rect(4, 4, 30, 30, TEAL, sw=4, radius=8),
    ], "the more-apps button: four app tiles")
    lib.art("BtnParent", round_button(PINK) + [
        circle(-14, -16, 13, CREAM, sw=4), path("M -34 30 Q -14 -8 6 30 Z", BLUE, sw=4),
        circle(16, -4, 9, CREAM, sw=4), path("M 2 30 Q 16 4 30 30 Z", YELLOW, sw=4),
    ], "the parents' button: a grown-up and a child")
    lib.add("CP_Holder", {}, "an empty holder for a thumbnail's view")
    for name, colour in (("TPL_CP1", ORANGE), ("TPL_CP2", TEAL)):
        lib.add(name, {"content": [
            rect(-100, -100, 200, 200, colour, sw=6, radius=36),
            rect(-92, -92, 184, 184, WHITE, stroke=False, radius=30),
            inst("CP_Holder", "c", -90, -90),
        ]}, "a column frame, 200 units, the thumbnail's view in c at (-90, -90)")
    lib.add("CrossPromo", {"class": "ui.CrossPromo", "content": [
        inst("BtnMap", "btnMap", 87, 86),
        inst("BtnBack", "btnBack", 87, 86),
        inst("BtnCollection", "btnCollection", 85, 100),
        inst("BtnPolicy", "btnPolicy", 85, 994),
        inst("ButtonWechat", "wechat", 235, 994),
        inst("BtnHome", "btnHome", 960, 86),
        inst("BtnMore", "btnMore", 385, 994),
        inst("BtnParent", "btnParent", 535, 994, visible=False),
    ]}, "the bar over every scene, on the design stage")


# --- the probe's panel ------------------------------------------------------------------------

def build_monitor(lib):
    lib.add("NM_Bar", {"layers": [{"name": "bar", "keyframes": [
        keyframe(1, [rect(-300, -18, 600, 36, "#DDE3E8", sw=4, radius=18)]),
    ]}, {"name": "fill", "keyframes": [
        keyframe(1, [rect(-296, -14, 1, 28, GREEN, stroke=False, radius=4)], tween="linear"),
        keyframe(101, [rect(-296, -14, 592, 28, GREEN, stroke=False, radius=14)]),
    ]}], "frames": 101, "stops": [1]}, "the progress bar: frame 1 at 0 %, frame 101 at 100 %")
    lib.add("NM_Close", {"content": round_button(RED, 50) + [
        path("M -18 -18 L 18 18 M 18 -18 L -18 18", None, stroke=WHITE, sw=9)]}, "the panel's close button")
    lib.add("NM_Retry", {"content": [
        rect(-120, -44, 240, 88, GREEN, sw=6, radius=44),
        path("M -30 -6 A 26 26 0 1 1 -18 20", None, stroke=WHITE, sw=9),
        path(poly([(-44, -12), (-22, -14), (-30, 6)]), WHITE, stroke=False),
    ]}, "the retry button: a round arrow")
    lib.add("NM_Hint", {"content": [
        rect(-360, -200, 720, 400, CREAM, sw=7, radius=40),
        # a cloud with a broken line: no network
        ellipse(-40, -70, 90, 50, SKY, sw=5), circle(40, -90, 50, SKY, sw=5),
        path("M -70 -40 L -20 -70 L 10 -40 L 60 -70", None, stroke=RED, sw=8),
        inst("NM_Retry", "retryBtn", 0, 100),
    ]}, "the hint that the site does not answer, with retryBtn")
    lib.add("NM_Wait", {"frames": 24, "layers": [{"name": "dots", "keyframes": [
        keyframe(1, [circle(-60, 0, 18, BLUE), circle(0, 0, 12, TEAL), circle(60, 0, 12, TEAL)]),
        keyframe(9, [circle(-60, 0, 12, TEAL), circle(0, 0, 18, BLUE), circle(60, 0, 12, TEAL)]),
        keyframe(17, [circle(-60, 0, 12, TEAL), circle(0, 0, 12, TEAL), circle(60, 0, 18, BLUE)]),
    ]}]}, "the wait view: three dots taking turns")
    lib.add("NM_Progress", {"content": [
        rect(-360, -150, 720, 300, CREAM, sw=7, radius=40),
        inst("NM_Bar", "progressBar", 0, 40),
        text("", -300, -110, 180, 44, INK, name="loadedTxt", align="right"),
        text("", -110, -110, 220, 44, INK, name="totalTxt", align="left"),
        text("0%", 120, -110, 180, 44, BLUE, name="progressTxt", align="right"),
    ]}, "the progress view: loadedTxt, totalTxt, progressTxt and progressBar")
    lib.add("NetworkMonitor", {"class": "ui.NetworkMonitor", "content": [
        inst("NM_Backdrop", "bg"),
        inst("NM_Close", "btnClose", 90, 86),
        inst("NM_Hint", "hintView", 960, 540),
        inst("NM_Progress", "loadingProgressView", 960, 540),
        inst("NM_Wait", "waitView", 960, 540),
    ]}, "the probe's waiting-and-progress panel (never shown by the app)")


def backdrop(lib, name, colour, alpha):
    lib.add(name, {"content": [rect(-960, -540, 1920, 1080, colour, stroke=False, alpha=alpha)]},
            "a backdrop over the design stage, centred")


# --- the panels -------------------------------------------------------------------------------

def build_panels(lib):
    backdrop(lib, "NM_Backdrop", "#FFFFFF", 0.92)
    backdrop(lib, "PanelDim", "#000000", 0.55)
    lib.add("WechatCode", {"content": qr_items(-200, -200, 400)}, "the QR-like code, 400 units, centred")
    lib.add("WechatInfo", {"class": "ui.WechatInfo", "content": [
        inst("PanelDim", None, 960, 540),
        rect(560, 150, 800, 800, WHITE, stroke="#1E9E46", sw=10, radius=48),
        rect(560, 150, 800, 130, "#2BC15A", stroke="#1E9E46", sw=10, radius=48),
        rect(565, 230, 790, 50, "#2BC15A", stroke=False),
        text("微信公众号", 560, 176, 800, 64, WHITE, lang="zh-cn"),
        inst("WechatCode", "wechat", 960, 580),
        text("长按二维码保存到相册", 560, 830, 800, 44, "#1E9E46", lang="zh-cn"),
    ]}, "the WeChat panel: the code in `wechat`, on a dimmed stage")
    lib.add("WV_Close", {"content": round_button(RED, 46) + [
        path("M -16 -16 L 16 16 M 16 -16 L -16 16", None, stroke=WHITE, sw=8)]}, "the prompt's close button")
    lib.add("WatchVideo", {"class": "ui.WatchVideo", "content": [
        inst("PanelDim", None, 960, 540),
        rect(580, 240, 760, 600, CREAM, sw=8, radius=48),
        # a screen with a play sign and a star that it earns
        rect(700, 320, 520, 320, BLUE, sw=8, radius=30),
        path(poly([(910, 400), (910, 560), (1040, 480)]), WHITE, stroke=dark(BLUE), sw=6),
        star(1220, 330, 70, YELLOW, sw=6),
        rect(760, 690, 400, 100, GREEN, sw=7, radius=50),
        path(poly([(930, 712), (930, 768), (990, 740)]), WHITE, stroke=False),
        inst("WV_Close", "btnClose", 1320, 260),
    ]}, "the rewarded-video prompt with btnClose")
    lib.art("ADS_CLOSE", [circle(74, 74, 60, INK, stroke=WHITE, sw=8),
                          path("M 50 50 L 98 98 M 98 50 L 50 98", None, stroke=WHITE, sw=12)],
            "the house ad's close button, 148 units from its top-left corner")
    lib.art("ADS_DOWNLOAD", [rect(0, 0, 360, 130, GREEN, sw=8, radius=65),
                             path("M 70 30 L 70 80 M 48 60 L 70 84 L 92 60", None, stroke=WHITE, sw=12),
                             path("M 44 100 L 96 100", None, stroke=WHITE, sw=10),
                             rect(130, 44, 190, 16, WHITE, stroke=False, radius=8),
                             rect(130, 74, 140, 16, WHITE, stroke=False, radius=8)],
            "the house ad's download sign")
    ads = [
        ("HOUSE_AD1", "Bubble Bakery", "泡泡烘焙屋", "#FFE3EC", PINK, bakery_art),
        ("HOUSE_AD2", "Little Harbour", "小小港口", "#DFF4FF", BLUE, harbour_art),
    ]
    for name, en, zh, bg, colour, art in ads:
        for lang, title, tag in (("EN", en, "en"), ("ZH", zh, "zh-cn")):
            lib.art("%s_%s" % (name, lang), [
                rect(15, 32, 1920, 1080, bg, stroke=False),
                rect(95, 112, 1760, 920, WHITE, stroke=colour, sw=12, radius=60),
            ] + art() + [text(title, 115, 128, 1720, 100, dark(colour), lang=tag, outline=WHITE)],
                "a house ad for a made-up app, %s" % lang)


def bakery_art():
    return [
        ellipse(975, 820, 520, 60, "#F7C8D8", stroke=False),
        rect(655, 560, 640, 240, "#F6D7A7", sw=8, radius=40),
        rect(705, 420, 540, 170, PINK, sw=8, radius=40),
        path("M 715 470 Q 790 520 860 470 Q 935 520 1010 470 Q 1085 520 1160 470 Q 1200 500 1235 470", None, stroke=WHITE, sw=12),
        rect(960, 300, 30, 120, YELLOW, sw=5), ellipse(975, 285, 18, 28, ORANGE, sw=4),
        circle(760, 650, 22, RED), circle(880, 680, 22, RED), circle(1060, 660, 22, RED), circle(1180, 690, 22, RED),
        circle(480, 620, 60, "#BDEBFF", stroke=dark("#BDEBFF")), circle(1460, 660, 46, "#BDEBFF", stroke=dark("#BDEBFF")),
        circle(1530, 500, 34, "#BDEBFF", stroke=dark("#BDEBFF")),
    ]


def harbour_art():
    return [
        rect(135, 700, 1680, 300, "#48A7E8", stroke=False),
        path("M 135 700 Q 235 670 335 700 Q 435 730 535 700 Q 635 670 735 700 Q 835 730 935 700 Q 1035 670 1135 700 "
             "Q 1235 730 1335 700 Q 1435 670 1535 700 Q 1635 730 1815 700", None, stroke=WHITE, sw=10),
        path(poly([(620, 620), (1320, 620), (1220, 780), (720, 780)]), RED, sw=8),
        rect(760, 480, 420, 140, WHITE, sw=8, radius=20),
        circle(840, 550, 26, TEAL), circle(950, 550, 26, TEAL), circle(1060, 550, 26, TEAL),
        rect(1040, 360, 60, 120, YELLOW, sw=6), rect(1030, 340, 80, 30, INK, stroke=False),
        circle(1460, 420, 80, YELLOW, stroke=dark(YELLOW)),
    ]


# --- the town map -----------------------------------------------------------------------------

MAP_WIDTH = 5734
GROUND = 880
SLOT = MAP_WIDTH / 16.0


def emblem(kind, cx, cy):
    """A picture a child reads: what the app behind the building is about."""
    e = []
    if kind == "cake":
        e += [rect(cx - 40, cy - 6, 80, 40, PINK, sw=4, radius=8), rect(cx - 30, cy - 34, 60, 30, CREAM, sw=4, radius=8),
              circle(cx, cy - 44, 10, RED, sw=3)]
    elif kind == "fish":
        e += [ellipse(cx - 6, cy, 38, 24, ORANGE, sw=4), path(poly([(cx + 26, cy), (cx + 50, cy - 22), (cx + 50, cy + 22)]), ORANGE, sw=4),
              circle(cx - 22, cy - 6, 5, INK, stroke=False)]
    elif kind == "car":
        e += [rect(cx - 46, cy - 6, 92, 30, RED, sw=4, radius=10), path(poly([(cx - 26, cy - 6), (cx - 14, cy - 30), (cx + 18, cy - 30), (cx + 30, cy - 6)]), "#BDEBFF", sw=4),
              circle(cx - 24, cy + 26, 12, INK, stroke=False), circle(cx + 24, cy + 26, 12, INK, stroke=False)]
    elif kind == "book":
        e += [path(poly([(cx - 46, cy - 30), (cx, cy - 20), (cx, cy + 34), (cx - 46, cy + 24)]), BLUE, sw=4),
              path(poly([(cx + 46, cy - 30), (cx, cy - 20), (cx, cy + 34), (cx + 46, cy + 24)]), TEAL, sw=4)]
    elif kind == "paw":
        e += [ellipse(cx, cy + 12, 26, 22, WOOD, sw=4)] + [circle(cx + dx, cy + dy, 10, WOOD, sw=3) for dx, dy in ((-28, -14), (-10, -30), (10, -30), (28, -14))]
    elif kind == "note":
        e += [circle(cx - 18, cy + 22, 16, PURPLE, sw=4), circle(cx + 24, cy + 14, 16, PURPLE, sw=4),
              path("M -6 22 L -6 -34 L 36 -42 L 36 14".replace("-6", str(cx - 6 - cx)), None, stroke=dark(PURPLE), sw=7)]
        e[-1] = path("M %s %s L %s %s L %s %s L %s %s" % (cx - 4, cy + 22, cx - 4, cy - 34, cx + 38, cy - 42, cx + 38, cy + 14), None, stroke=dark(PURPLE), sw=7)
    elif kind == "rocket":
        e += [path("M %s %s Q %s %s %s %s L %s %s L %s %s Z" % (cx, cy - 46, cx + 26, cy - 20, cx + 18, cy + 24, cx - 18, cy + 24, cx - 18, cy + 24), WHITE, sw=4),
              circle(cx, cy - 10, 9, TEAL, sw=3), path(poly([(cx - 10, cy + 24), (cx, cy + 46), (cx + 10, cy + 24)]), ORANGE, sw=3)]
    elif kind == "flower":
        e += [circle(cx + dx, cy + dy, 14, PINK, sw=3) for dx, dy in ((0, -22), (21, -7), (13, 18), (-13, 18), (-21, -7))]
        e += [circle(cx, cy, 12, YELLOW, sw=3)]
    elif kind == "icecream":
        e += [path(poly([(cx - 24, cy - 4), (cx + 24, cy - 4), (cx, cy + 46)]), WOOD, sw=4), circle(cx, cy - 18, 26, PINK, sw=4)]
    elif kind == "train":
        e += [rect(cx - 44, cy - 24, 60, 44, GREEN, sw=4, radius=6), rect(cx + 10, cy - 40, 34, 60, RED, sw=4, radius=6),
              circle(cx - 26, cy + 26, 11, INK, stroke=False), circle(cx + 26, cy + 26, 11, INK, stroke=False)]
    elif kind == "heart":
        e += [path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
            cx, cy + 36, cx - 60, cy - 6, cx - 26, cy - 50, cx, cy - 18, cx + 26, cy - 50, cx + 60, cy - 6, cx, cy + 36), RED, sw=4)]
    elif kind == "cow":
        e += [ellipse(cx, cy, 40, 30, WHITE, sw=4), circle(cx - 14, cy - 6, 9, INK, stroke=False), ellipse(cx + 12, cy + 14, 16, 10, PINK, sw=3),
              path(poly([(cx - 30, cy - 26), (cx - 40, cy - 44), (cx - 18, cy - 30)]), CREAM, sw=3),
              path(poly([(cx + 30, cy - 26), (cx + 40, cy - 44), (cx + 18, cy - 30)]), CREAM, sw=3)]
    elif kind == "pizza":
        e += [path(poly([(cx - 40, cy - 30), (cx + 40, cy - 30), (cx, cy + 44)]), YELLOW, sw=4), rect(cx - 44, cy - 38, 88, 14, WOOD, sw=3, radius=7),
              circle(cx - 12, cy - 10, 8, RED, stroke=False), circle(cx + 12, cy - 4, 8, RED, stroke=False), circle(cx, cy + 16, 7, RED, stroke=False)]
    elif kind == "boat":
        e += [path(poly([(cx - 46, cy + 10), (cx + 46, cy + 10), (cx + 30, cy + 34), (cx - 30, cy + 34)]), RED, sw=4),
              path(poly([(cx - 4, cy + 6), (cx - 4, cy - 46), (cx + 34, cy + 6)]), WHITE, sw=4)]
    elif kind == "star":
        e += [star(cx, cy, 40, YELLOW, sw=4)]
    elif kind == "paint":
        e += [ellipse(cx, cy, 44, 34, CREAM, sw=4)] + [circle(cx + dx, cy + dy, 8, c, stroke=False) for dx, dy, c in ((-20, -10, RED), (0, -18, BLUE), (20, -10, GREEN), (18, 10, YELLOW))]
    return e


# Sixteen buildings: (emblem, body colour, roof colour, width, height, roof kind)
BUILDINGS = {
    1: ("cake", "#FFD1DC", RED, 250, 420, "wave"),
    2: ("fish", "#BDEBFF", BLUE, 290, 360, "dome"),
    3: ("car", "#D9DEE3", ORANGE, 300, 340, "flat"),
    5: ("book", "#FFE9A8", "#C0392B", 300, 460, "peak"),
    6: ("paw", "#E8D2B0", GREEN, 250, 380, "peak"),
    7: ("note", "#E5D4FF", PURPLE, 260, 500, "dome"),
    8: ("rocket", "#2C3E70", YELLOW, 220, 560, "tower"),
    9: ("flower", "#DFF7DA", PINK, 250, 360, "wave"),
    10: ("icecream", "#FFF0F5", TEAL, 240, 400, "stripes"),
    11: ("train", "#F3D9A4", RED, 320, 330, "flat"),
    12: ("heart", WHITE, RED, 300, 480, "flat"),
    13: ("cow", "#E84A5F", WHITE, 300, 400, "barn"),
    14: ("pizza", "#FFE0B5", GREEN, 260, 380, "peak"),
    15: ("boat", "#D6F0FF", BLUE, 240, 520, "lighthouse"),
    16: ("paint", "#FFF4E0", ORANGE, 270, 420, "stripes"),
}


def building(n, cx):
    kind, body, roof, w, h, style = BUILDINGS[n]
    x0, top = cx - w / 2, GROUND - h
    out = []
    if style == "lighthouse":
        out += [path(poly([(cx - w / 2 + 40, GROUND), (cx - 50, top + 80), (cx + 50, top + 80), (cx + w / 2 - 40, GROUND)]), body, sw=6)]
        out += [rect(cx - w / 2 + 60, GROUND - 160 - 40 * i, w - 120 - 0, 26, RED, stroke=False) for i in range(0)]
        out += [rect(cx - 60, top + 30, 120, 60, YELLOW, sw=5, radius=10), path(poly([(cx - 70, top + 30), (cx, top - 20), (cx + 70, top + 30)]), roof, sw=5)]
        for i in range(3):
            yy = GROUND - 110 - i * 120
            out.append(path(poly([(cx - 70 + i * 10, yy), (cx + 70 - i * 10, yy), (cx + 66 - i * 10, yy - 40), (cx - 66 + i * 10, yy - 40)]), RED, stroke=False))
    elif style == "tower":
        out += [rect(x0, top + 60, w, h - 60, body, sw=6, radius=20),
                path(poly([(x0 - 10, top + 70), (cx, top - 60), (x0 + w + 10, top + 70)]), roof, sw=6)]
        out += [circle(cx - 50 + 50 * i, top + 150, 10, WHITE, stroke=False) for i in range(3)]
    else:
        out.append(rect(x0, top, w, h, body, sw=6, radius=14))
        if style == "peak":
            out.append(path(poly([(x0 - 24, top + 10), (cx, top - 110), (x0 + w + 24, top + 10)]), roof, sw=6))
        elif style == "dome":
            out.append(path("M %s %s A %s %s 0 0 1 %s %s Z" % (x0 - 10, top + 10, w / 2 + 10, w / 2.4, x0 + w + 10, top + 10), roof, sw=6))
        elif style == "wave":
            d = "M %s %s" % (x0 - 16, top + 16)
            step = (w + 32) / 5.0
            for i in range(5):
                d += " Q %s %s %s %s" % (x0 - 16 + step * (i + 0.5), top - 60, x0 - 16 + step * (i + 1), top + 16)
            out.append(path(d + " Z", roof, sw=6))
        elif style == "flat":
            out.append(rect(x0 - 20, top - 40, w + 40, 56, roof, sw=6, radius=12))
        elif style == "stripes":
            out.append(rect(x0 - 20, top - 50, w + 40, 70, WHITE, sw=6, radius=10))
            out += [rect(x0 - 14 + i * (w + 28) / 6.0, top - 44, (w + 28) / 12.0, 58, roof, stroke=False) for i in range(6)]
        elif style == "barn":
            out.append(path(poly([(x0 - 20, top + 20), (x0 + 30, top - 70), (x0 + w - 30, top - 70), (x0 + w + 20, top + 20)]), "#7F3B2E", sw=6))
            out.append(path("M %s %s L %s %s M %s %s L %s %s" % (cx - 60, GROUND - 10, cx + 60, GROUND - 150, cx + 60, GROUND - 10, cx - 60, GROUND - 150), None, stroke=WHITE, sw=10))
        # windows and a door
        for i, wx in enumerate((x0 + 40, x0 + w - 100)):
            if h > 380:
                out.append(rect(wx, top + 200, 60, 60, "#BDEBFF", sw=5, radius=8))
        if style != "barn":
            out.append(rect(cx - 40, GROUND - 120, 80, 120, WOOD, sw=5, radius=30))
    # the emblem on a round board above the door
    ey = top + 100 if style not in ("tower", "lighthouse") else top + 260
    if style == "lighthouse":
        ey = GROUND - 300
    out.append(circle(cx, ey, 64, WHITE, stroke=dark(roof) if roof != WHITE else GREY, sw=6))
    out += emblem(kind, cx, ey)
    return out


def park_building(cx):
    """This app's own building: the amusement park, a Ferris wheel behind a striped gate."""
    import math
    hub, r = 520, 170
    out = [path(poly([(cx - 12, hub), (cx - 110, GROUND - 150), (cx - 80, GROUND - 150), (cx, hub + 30)]), GREY, sw=5),
           path(poly([(cx + 12, hub), (cx + 110, GROUND - 150), (cx + 80, GROUND - 150), (cx, hub + 30)]), GREY, sw=5),
           circle(cx, hub, r, None, stroke=RED, sw=12)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(path("M %s %s L %s %s" % (cx, hub, cx + r * math.cos(a), hub + r * math.sin(a)), None, stroke=dark(RED), sw=6))
    for i, c in enumerate((YELLOW, TEAL, PINK, GREEN, ORANGE, BLUE, PURPLE, RED)):
        a = math.radians(i * 45 + 22.5)
        out.append(rect(cx + r * math.cos(a) - 24, hub + r * math.sin(a) - 18, 48, 42, c, sw=4, radius=10))
    out.append(circle(cx, hub, 26, YELLOW, sw=5))
    # the gate: two red posts and a striped arch board
    out += [rect(cx - 150, GROUND - 190, 46, 190, RED, sw=6), rect(cx + 104, GROUND - 190, 46, 190, RED, sw=6),
            rect(cx - 165, GROUND - 250, 330, 76, YELLOW, sw=6, radius=30)]
    out += [rect(cx - 140 + i * 40, GROUND - 240, 20, 56, RED, stroke=False) for i in range(8)]
    return out


def sign_frames(cx, cy):
    open_sign = [rect(-58, -40, 116, 80, "#1DD1A1", sw=6, radius=20), path("M -24 2 L -6 20 L 26 -14", None, stroke=WHITE, sw=10)]
    lock = [rect(-58, -40, 116, 80, GREY, sw=6, radius=20),
            path("M -16 -4 L -16 -16 A 16 16 0 0 1 16 -16 L 16 -4", None, stroke=WHITE, sw=7),
            rect(-24, -6, 48, 36, YELLOW, sw=4, radius=6), circle(0, 10, 5, INK, stroke=False)]
    return {"layers": [{"name": "sign", "keyframes": [keyframe(1, open_sign), keyframe(2, lock)]}], "frames": 2, "stops": [1]}


def build_map(lib):
    import math  # noqa: F401
    lib.add("TM_Sign", sign_frames(0, 0), "a building's sign: frame 1 open, frame 2 a padlock (coming soon)")
    # The town's drawing is made of pieces, each drawn in the town's own coordinates and placed
    # at its origin, in the order they overlap: the ground, the clouds, then each building with
    # the tree to its right. The map flattens the drawing; painting a part of it then skips the
    # pieces elsewhere.
    lib.add("TM_Ground", {"content": [
        rect(0, 0, MAP_WIDTH, GROUND, SKY, stroke=False),
        rect(0, GROUND - 20, MAP_WIDTH, 1080 - GROUND + 20, GRASS, stroke=False),
        rect(0, GROUND + 40, MAP_WIDTH, 90, PATH, stroke=False),
        path("M 0 %s L %s %s" % (GROUND + 85, MAP_WIDTH, GROUND + 85), None, stroke=WHITE, sw=6)]},
        "the town's sky, grass and path, 5734 wide")
    pieces = [inst("TM_Ground")]
    for i in range(9):
        cx = 300 + i * 640
        lib.add("TM_Cloud%d" % (i + 1), {"content": [
            ellipse(cx, 140 + (i % 3) * 50, 90, 40, WHITE, stroke=False),
            ellipse(cx + 70, 120 + (i % 3) * 50, 60, 34, WHITE, stroke=False)]}, "a cloud over the town")
        pieces.append(inst("TM_Cloud%d" % (i + 1)))
    zones, signs = [], []
    for n in range(1, 17):
        cx = SLOT * (n - 0.5)
        if n == 4:
            content = park_building(cx)
            top, w = 340, 360
        else:
            content = building(n, cx)
            _, _, _, w, h, _ = BUILDINGS[n]
            top = GROUND - h - 120
        # a tree between buildings
        tx = SLOT * n
        if n < 16:
            content += [rect(tx - 10, GROUND - 80, 20, 80, WOOD, sw=4), circle(tx, GROUND - 110, 40, "#3FAE5A", sw=5)]
        lib.add("TM_House%d" % n, {"content": content}, "building %d of the town, with the tree to its right" % n)
        pieces.append(inst("TM_House%d" % n))
        zones.append(inst("TM_Zone", "b%d" % n, cx - w / 2 - 20, top, scaleX=(w + 40) / 100.0, scaleY=(GROUND - top) / 100.0))
        signs.append(inst("TM_Sign", "s%d" % n, cx, GROUND + 140 if n != 4 else GROUND + 140))
    lib.add("TM_Drawing", {"content": pieces}, "the drawing of one copy of the town, 5734 wide")
    lib.add("TM_Zone", {"content": [rect(0, 0, 100, 100, "#FFFFFF", stroke=False)]}, "a hit zone, 100 units, stretched")
    lib.add("TM_Town", {"content": [inst("TM_Drawing", "drawing")] + zones + signs},
            "one copy of the town, 5734 wide: its drawing, the hit zones and the signs")
    lib.add("TM_Hook", {"content": [rect(0, 0, 100, 100, SKY, stroke=False)]}, "the layer under the town, stretched over the window")
    lib.add("TownMap", {"content": [
        inst("TM_Hook", "hookLayer"),
        inst("TM_Town", "mapView"),
        inst("TM_Town", "mapView1", MAP_WIDTH),
        inst("BtnBack", "btnBack", 98, 98),
    ]}, "the map's root: two copies, hookLayer and btnBack")


def write_lib(lib, out, header, root=None):
    lines = ["// " + h for h in header]
    lines.append("{")
    if root:
        lines.append(' "root": %s,' % json.dumps(root))
    lines.append(' "symbols": {')
    names = list(lib.symbols)
    for i, name in enumerate(names):
        note = lib.notes.get(name)
        if note:
            lines.append("")
            lines.append("  // " + note)
        lines.append("  %s: %s%s" % (json.dumps(name), format_symbol(lib.symbols[name]), "," if i + 1 < len(names) else ""))
    lines.append(" }")
    lines.append("}")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %s: %d symbols" % (out, len(lib.symbols)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    lib = Library()
    build_bar(lib)
    build_panels(lib)
    build_monitor(lib)
    write_lib(lib, os.path.join(args.assets, "library", "outreach.json"), [
        "The outreach art: the cross-promotion bar CrossPromo (btnMap, btnBack, btnCollection, btnPolicy,",
        "wechat, btnHome, btnMore, btnParent), the column frames TPL_CP1 and TPL_CP2 (each with c), the",
        "probe's panel NetworkMonitor, WechatInfo (wechat), WatchVideo (btnClose), ADS_CLOSE, ADS_DOWNLOAD",
        "and the house ads. Format: docs/clip-library.md.",
        "Generated by tools/art/outreach/make_outreach.py: change the generator and run it again."])
    town = Library()
    build_map(town)
    write_lib(town, os.path.join(args.assets, "map.json"), [
        "The town map, loaded when the map starts (not with the start-up libraries): the root TownMap",
        "holds hookLayer, the two copies mapView and mapView1 (5734 wide: the drawing, the buildings'",
        "zones b1-b16 and signs s1-s16, 4 the park) and btnBack. Format: docs/clip-library.md.",
        "Generated by tools/art/outreach/make_outreach.py: change the generator and run it again."], root="TownMap")
    write_qr_png(os.path.join(args.assets, "wechat.png"))
    print("wrote %s" % os.path.join(args.assets, "wechat.png"))


if __name__ == "__main__":
    main()
