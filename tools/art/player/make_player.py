#!/usr/bin/env python3
"""Writes assets/movies/player.json, the cartoon player's art library: a clip-library file
that is not loaded at start-up but handed to the player's controller at run time (its root
clip "movies.Root" holds movieList, moviesView and newMovieHint). Data only: no symbol names
a class. Python 3 standard library only:

    python3 tools/art/player/make_player.py             # writes assets/movies/player.json
    python3 tools/art/player/make_player.py --out x.json

Look at it with `playpark --assets DIR --render-symbol NAME` after copying the file into a
scratch assets folder's library/ (tools/art/player/render_player.sh does that)."""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "park"))

from parkart.common import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SKY,  # noqa: E402
                            TEAL, WHITE, YELLOW, GRASS, circle, clean, dark, format_symbol, inst,
                            keyframe, light, path, rect)

# Episode names: English, Simplified and Traditional Chinese.
NAMES = [
    ("The Big Balloon", "大气球", "大氣球"),
    ("Carousel Day", "旋转木马日", "旋轉木馬日"),
    ("Ice-Cream Rain", "冰淇淋雨", "冰淇淋雨"),
    ("Lost Little Duck", "迷路的小鸭", "迷路的小鴨"),
    ("Night at the Park", "乐园之夜", "樂園之夜"),
    ("The Magic Hat", "魔术帽", "魔術帽"),
    ("Bunny's Ticket", "兔子的门票", "兔子的門票"),
    ("Giraffe's Candy", "长颈鹿的棉花糖", "長頸鹿的棉花糖"),
    ("Roller Coaster!", "过山车！", "過山車！"),
    ("Rainy Picnic", "下雨的野餐", "下雨的野餐"),
    ("Panda's Kite", "熊猫的风筝", "熊貓的風箏"),
    ("Goodnight Stars", "晚安星星", "晚安星星"),
]
EPISODE_COLOURS = [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, RED, ORANGE, GREEN, BLUE]
LANGS = ("en", "zh-cn", "zh-tw")

symbols = {}


def add(name, sym):
    if name in symbols:
        raise ValueError("symbol %s twice" % name)
    symbols[name] = sym
    return name


def art(name, items):
    return add(name, {"content": clean(items)})


def frames(name, per_frame):
    """A clip of one keyframe per frame, stopped on every frame (code picks the frame)."""
    n = len(per_frame)
    return add(name, {"stops": list(range(1, n + 1)),
                      "layers": [{"name": "f", "keyframes": [keyframe(i + 1, c) for i, c in enumerate(per_frame)]}]})


def text(t, x, y, w, size, color=INK, align="center", bold=True, lang=None, name=None, outline=None, wrap=False):
    d = {"text": t, "x": x, "y": y, "width": w, "size": size, "color": color, "align": align, "bold": bold}
    if not wrap:
        d["height"] = round(size * 1.6)  # room for the descenders
    if wrap:
        d["wrap"] = True
    if lang:
        d["lang"] = lang
    if name:
        d["name"] = name
    if outline:
        d["outline"] = outline
        d["outlineWidth"] = 5
    return d


def play_triangle(cx, cy, r, fill=WHITE):
    return path("M %g %g L %g %g L %g %g Z" % (cx - r * 0.45, cy - r * 0.6, cx + r * 0.65, cy, cx - r * 0.45, cy + r * 0.6),
                fill, stroke=False)


def back_button(name):
    return art(name, [
        circle(0, 0, 62, ORANGE, sw=6),
        path("M 22 -30 L -22 0 L 22 30 Z", WHITE, stroke=dark(ORANGE), sw=4),
        rect(8, -12, 24, 24, WHITE, stroke=False),
    ])


def thumbnail(i, w, h):
    """A small picture of the episode: sky, grass, a balloon in its colour, a play badge."""
    c = EPISODE_COLOURS[i]
    bx, by = w * (0.3 + 0.4 * ((i * 37) % 10) / 10), h * 0.42
    return [
        rect(0, 0, w, h, SKY, stroke=False, radius=18),
        path("M 0 %g Q %g %g %g %g L %g %g L 0 %g Z" % (h * 0.72, w / 2, h * 0.6, w, h * 0.72, w, h, h), GRASS, stroke=False),
        circle(w * 0.82, h * 0.2, h * 0.1, YELLOW, stroke=False),
        path("M %g %g L %g %g" % (bx, by + h * 0.16, bx + 6, h * 0.72), None, stroke=INK, sw=3),
        circle(bx, by, h * 0.16, c, sw=4),
        circle(w / 2, h / 2, h * 0.16, INK, stroke=False, alpha=0.35),
        play_triangle(w / 2 + 4, h / 2, h * 0.16),
    ]


def build_list():
    """The episode list: bg and content (cover, intro, groupList, movieList, btnBack)."""
    art("movies.ListBg", [rect(0, 0, 1920, 1080, light(SKY, 0.3), stroke=False)])
    frames("movies.CoverTitle", [
        [text("Cartoon Time!", -500, -60, 1000, 96, WHITE, outline=dark(PURPLE), lang="en")],
        [text("动画片时间！", -500, -60, 1000, 96, WHITE, outline=dark(PURPLE), lang="zh-cn")],
    ])
    art("movies.Cover", [
        rect(-620, -130, 1240, 260, PURPLE, radius=60, sw=8),
        circle(-540, -70, 26, YELLOW, sw=4), circle(540, -70, 26, YELLOW, sw=4),
        inst("movies.CoverTitle", "title"),
    ])
    frames("movies.Intro", [
        [text("Pick a cartoon and watch it with your friends from the park.", -700, -24, 1400, 44, INK, lang="en")],
        [text("选一集动画片，和乐园的朋友们一起看吧。", -700, -24, 1400, 44, INK, lang="zh-cn")],
    ])
    frames("movies.PageBg", [
        [rect(-130, -45, 260, 90, WHITE, stroke=PINK, sw=6, radius=45)],
        [rect(-130, -45, 260, 90, WHITE, stroke="#DDDDDD", sw=6, radius=45)],
    ])
    add("movies.PageButton", {"content": [inst("movies.PageBg", "bg"),
                                           text("", -120, -26, 240, 40, "#CCCCCC", name="txt")]})
    art("movies.GroupList", [
        inst("movies.PageButton", "b1", 660, 0),
        inst("movies.PageButton", "b2", 960, 0),
        inst("movies.PageButton", "b3", 1260, 0),
    ])
    frames("movies.CardBg", [[rect(0, 0, 400, 330, WHITE, stroke=light(BLUE, 0.2), sw=6, radius=28)],
                             [rect(0, 0, 400, 330, CREAM, stroke=YELLOW, sw=8, radius=28)]])
    items = []
    for i, names in enumerate(NAMES):
        n = i + 1
        frames("movies.ListName%d" % n, [[text(names[0], 10, 0, 380, 34, INK, lang="en")],
                                        [text(names[1], 10, 0, 380, 34, INK, lang="zh-cn")]])
        add("movies.ListItem%d" % n, {"content": clean(
            [inst("movies.CardBg", "bg")] +
            [inst("movies.Thumb%d" % n, None, 20, 20),
             inst("movies.ListName%d" % n, "nameView", 0, 234),
             text("", 250, 282, 130, 28, GREY, align="right", bold=False, name="timeTxt")])})
        # Drawn for pages of five: every page's items take the same five places.
        slot = i % 5
        col, row = slot % 3, slot // 3
        items.append(inst("movies.ListItem%d" % n, "item%d" % n, 280 + col * 460, row * 370))
    for i in range(len(NAMES)):
        art("movies.Thumb%d" % (i + 1), thumbnail(i, 360, 200))
    frames("movies.MoreText", [[text("More cartoons are coming soon!", 20, 130, 360, 36, WHITE, lang="en", wrap=True)],
                               [text("更多动画片，敬请期待！", 20, 130, 360, 36, WHITE, lang="zh-cn", wrap=True)]])
    art("movies.ToBeContinued", [
        rect(0, 0, 400, 330, PINK, radius=28, sw=6),
        circle(130, 80, 22, WHITE, stroke=False), circle(200, 80, 22, WHITE, stroke=False),
        circle(270, 80, 22, WHITE, stroke=False),
        inst("movies.MoreText", "txt"),
    ])
    # The card takes the sixth place, free on every page.
    items.append(inst("movies.ToBeContinued", "toBeContinued", 280 + 2 * 460, 370))
    art("movies.EpisodeGrid", items)
    back_button("movies.BackButton")
    art("movies.ListContent", [
        inst("movies.Cover", "cover", 960, 200),
        inst("movies.Intro", "intro", 960, 380),
        inst("movies.GroupList", "groupList", 0, 500),
        inst("movies.EpisodeGrid", "movieList", 0, 620),
        inst("movies.BackButton", "btnBack", 98, 98),
    ])
    art("movies.ListView", [inst("movies.ListBg", "bg"), inst("movies.ListContent", "content")])


def build_player():
    # The screen's background, masked around the video rectangle by the code.
    # Drawn past the design frame above and below, for screens taller than 16:9.
    bg = [rect(0, -400, 1920, 1880, "#3B2F63", stroke=False)]
    for k in range(14):
        x = 70 + k * 140
        bg.append(circle(x, 40 + (k % 2) * 30, 8, YELLOW, stroke=False, alpha=0.8))
    bg += [path("M 0 -400 L 270 -400 Q 200 500 120 1480 L 0 1480 Z", RED, stroke=dark(RED), sw=6),
           path("M 1920 -400 L 1650 -400 Q 1720 500 1800 1480 L 1920 1480 Z", RED, stroke=dark(RED), sw=6)]
    art("movies.PlayerBg", bg)
    # The player's frame: a rounded TV around the open video area (44, 50, 1280, 720).
    art("movies.VpBg", [
        path("M 0 24 Q 0 0 24 0 L 1346 0 Q 1370 0 1370 24 L 1370 796 Q 1370 820 1346 820 L 24 820 Q 0 820 0 796 Z "
             "M 44 50 L 44 770 L 1324 770 L 1324 50 Z", BLUE, stroke=dark(BLUE), sw=6),
        circle(30, 410, 8, YELLOW, stroke=False), circle(1340, 410, 8, YELLOW, stroke=False),
    ])
    # The busy spinner: eight dots, the bright one going round.
    spin = []
    for f in range(8):
        dots = []
        for k in range(8):
            a = math.radians(k * 45 - 90)
            lit = (k - f) % 8
            dots.append(circle(60 * math.cos(a), 60 * math.sin(a), 16 - lit, WHITE, stroke=False,
                               alpha=round(1 - lit * 0.1, 2)))
        spin.append(keyframe(f * 2 + 1, dots, duration=2))
    add("movies.Loading", {"layers": [{"name": "dots", "keyframes": spin}]})
    frames("movies.PlayMc", [
        [circle(0, 0, 40, PINK, sw=5), play_triangle(4, 0, 40)],
        [circle(0, 0, 40, PINK, sw=5), rect(-16, -20, 11, 40, WHITE, stroke=False),
         rect(5, -20, 11, 40, WHITE, stroke=False)],
    ])
    # A dark tile under the outline, so that the whole button takes a press, its middle too.
    tile = rect(-34, -30, 68, 60, INK, stroke=False, radius=10, alpha=0.35)
    frames("movies.FullScreenBtn", [
        [tile, rect(-30, -26, 60, 52, None, stroke=WHITE, sw=6, radius=8),
         path("M -30 -8 L -30 -26 L -12 -26 M 12 -26 L 30 -26 L 30 -8 M 30 8 L 30 26 L 12 26 M -12 26 L -30 26 L -30 8",
              None, stroke=YELLOW, sw=7)],
        [tile, rect(-30, -26, 60, 52, None, stroke=WHITE, sw=6, radius=8),
         path("M -26 -12 L -12 -12 L -12 -22 M 12 -22 L 12 -12 L 26 -12 M 26 12 L 12 12 L 12 22 M -12 22 L -12 12 L -26 12",
              None, stroke=YELLOW, sw=7)],
    ])
    art("movies.BarBg", [rect(0, 0, 1280, 157, INK, stroke=False, alpha=0.55)])
    art("movies.PbarBg", [rect(0, 0, 924, 14, "#FFFFFF", stroke=False, alpha=0.35, radius=7)])
    art("movies.PbarMask", [rect(0, 0, 924, 14, "#000000", stroke=False)])
    art("movies.ProgressBar", [rect(0, 0, 924, 14, PINK, stroke=False, radius=7)])
    art("movies.Thumb", [circle(20.5, 7, 18, WHITE, stroke=PINK, sw=5)])  # 41 wide with its outline
    art("movies.CtrlBar", [
        inst("movies.BarBg", "ctrlBarBg"),
        inst("movies.PbarBg", "pbarBg", 191.8, 82.6),
        inst("movies.ProgressBar", "progressBar", 191.8 - 924, 82.6),
        inst("movies.PbarMask", "pbarMask", 191.8, 82.6),
        inst("movies.Thumb", "thumb", 213, 84 - 7 + 7),
        inst("movies.PlayMc", "playMc", 110, 78),
        inst("movies.FullScreenBtn", "btnFullScreen", 1210, 82),
        text("00:00/00:00", 194, 103, 300, 28, WHITE, align="left", bold=False, name="timeTxt"),
    ])
    art("movies.VPlayer", [
        inst("movies.VpBg", "vpBg"),
        inst("movies.Loading", "loading", 684, 410),
        inst("movies.CtrlBar", "ctrlBar", 44, 613),
    ])
    # The strip: its background and one item per episode.
    art("movies.StripBg", [rect(0, 0, 460, 1080, "#2A2150", stroke=False, alpha=0.9)])
    frames("movies.StripItemBg", [[rect(0, 0, 407, 285, WHITE, stroke=light(BLUE, 0.2), sw=6, radius=24)],
                                  [rect(0, 0, 407, 285, CREAM, stroke=YELLOW, sw=10, radius=24)]])
    strip = [inst("movies.StripBg", "listBg")]
    for i, names in enumerate(NAMES):
        n = i + 1
        frames("movies.StripName%d" % n, [[text(names[k], 10, 0, 387, 30, INK, lang=LANGS[k])] for k in range(3)])
        add("movies.StripItem%d" % n, {"content": clean([
            inst("movies.StripItemBg", "bg"),
            inst("movies.Thumb%d" % n, None, 24, 16, scale=0.9),
            inst("movies.StripName%d" % n, "nameView", 0, 200),
            text("", 260, 244, 130, 26, GREY, align="right", bold=False, name="timeTxt"),
        ])})
        strip.append(inst("movies.StripItem%d" % n, "item%d" % n, 26, 27 + i * 312))
    art("movies.Strip", strip)
    art("movies.PlayerView", [
        inst("movies.PlayerBg", "bg"),
        inst("movies.VPlayer", "vplayer", 52, 201),
        inst("movies.Strip", "movieList", 1460, 0),
        inst("movies.BackButton", "btnBack", 98, 98),
    ])


def build_hint():
    frames("movies.HintText", [
        [text("A new cartoon is here!", -380, -150, 760, 64, WHITE, outline=dark(PURPLE), lang="en")],
        [text("新动画片来啦！", -380, -150, 760, 64, WHITE, outline=dark(PURPLE), lang="zh-cn")],
    ])
    art("movies.WatchButton", [circle(0, 0, 90, GREEN, sw=8), play_triangle(8, 0, 90)])
    art("movies.CloseButton", [circle(0, 0, 44, RED, sw=6),
                               path("M -16 -16 L 16 16 M 16 -16 L -16 16", None, stroke=WHITE, sw=9)])
    art("movies.HintPanel", [
        rect(-450, -280, 900, 560, PURPLE, radius=60, sw=8),
        rect(-400, -60, 800, 10, light(PURPLE), stroke=False, radius=5),
        star_like(-330, -200), star_like(330, -200),
    ])
    art("movies.NewMovieHint", [
        inst("movies.HintPanel"),
        inst("movies.HintText", "txt"),
        inst("movies.WatchButton", "btnVideo", 0, 110),
        inst("movies.CloseButton", "btnClose", 420, -250),
    ])


def star_like(cx, cy):
    pts = []
    for k in range(10):
        r = 34 if k % 2 == 0 else 15
        a = math.radians(k * 36 - 90)
        pts.append("%s %g %g" % ("M" if k == 0 else "L", round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return path(" ".join(pts) + " Z", YELLOW, sw=4)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "..", "assets", "movies", "player.json"))
    args = ap.parse_args()
    build_list()
    build_player()
    build_hint()
    art("movies.Root", [inst("movies.ListView", "movieList"), inst("movies.PlayerView", "moviesView"),
                        inst("movies.NewMovieHint", "newMovieHint")])
    lines = ["// The cartoon player's art library, loaded at run time by the player's controller.",
             "// Generated by tools/art/player/make_player.py: change the generator and run it again.",
             "{", ' "root": "movies.Root",', ' "symbols": {']
    names = list(symbols)
    for i, name in enumerate(names):
        lines.append("  %s: %s%s" % (json.dumps(name), format_symbol(symbols[name]), "," if i + 1 < len(names) else ""))
    lines += [" }", "}"]
    out = os.path.normpath(args.out)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %s: %d symbols" % (out, len(symbols)))


if __name__ == "__main__":
    main()
