#!/usr/bin/env python3
"""Renders the outdoor park by day and by night and cuts window-sized views out of it: the
left end, the middle and the right end (or every window with --all), side by side in one
strip PNG per view, plus the whole park as one small strip.

    python3 tools/art/park/render_park.py --playpark build/h-park/playpark --out /tmp/park

It draws through `playpark --render-symbol` from a scratch assets folder that holds the
real libraries and a few preview symbols (the park with its lamps lit at night, the park with
its markers), so nothing in assets/ changes. Python 3 standard library only."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, HERE)

import pngstrip  # noqa: E402
from parkart import layout  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
WINDOW = 1920
PAD = 8         # the margin the render tool leaves around a symbol
FRAME = 100     # the preview symbols' backing reaches this far outside the park


def _backing():
    return {"rect": [-FRAME, -FRAME, layout.PICTURE_WIDTH + 2 * FRAME, layout.HEIGHT + 2 * FRAME],
            "fill": "#6B7785"}


def _inst(symbol, x=0, y=0, **kw):
    d = {"symbol": symbol, "x": round(x, 1), "y": round(y, 1)}
    d.update(kw)
    return d


def preview_symbols():
    lamps_off, lamps_on, signs = [], [], []
    for name, x in layout.LAMPS:
        y = round(layout.path_edge(x) + 4, 1)
        lamps_off.append(_inst("shiwai.LuDeng", x, y))
        lamps_on += [_inst("park.LampPost", x, y), _inst("park.LampLight", x, y)]
    for name, x in layout.SIGNPOSTS:
        signs.append(_inst("shiwai.LuBiao", x, round(layout.path_edge(x) + 6 - layout.SIGNPOST_FOOT, 1)))
    sx, sy = layout.SWITCHER
    signs.append(_inst("HeZhao", *layout.WALL_PICTURE))
    day = [_backing(), _inst("park.DayView")] + lamps_off + signs + [
        _inst("DayNightSwitcher", sx, sy), _inst("park.ContainerView")]
    night = [_backing(), _inst("park.NightView")] + lamps_on + signs + [
        {"circle": [sx, sy, 108], "fill": "#3B4A7A", "stroke": "#FFFFFF", "strokeWidth": 10},
        _inst("park.SwitchMoon", sx, sy), _inst("park.ContainerView")]
    markers = day + [_inst("park.AreaViews")]
    return {"symbols": {"preview.Day": {"content": day}, "preview.Night": {"content": night},
                        "preview.Markers": {"content": markers}}}


def scratch_assets(tmp):
    lib_dir = os.path.join(tmp, "library")
    os.makedirs(lib_dir)
    src = os.path.join(ROOT, "assets", "library")
    for entry in os.listdir(src):
        s = os.path.join(src, entry)
        if os.path.isdir(s):
            shutil.copytree(s, os.path.join(lib_dir, entry))
        elif entry.endswith(".json"):
            shutil.copy(s, lib_dir)
    with open(os.path.join(lib_dir, "zz_preview.json"), "w") as f:
        json.dump(preview_symbols(), f)
    return tmp


def render(playpark, assets, symbol, scale, out):
    cmd = [playpark, "--assets", assets, "--render-symbol", symbol, "--scale", str(scale), "--out", out]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run(cmd, check=True, env=env)
    return pngstrip.read(out)


def windows(which):
    right = layout.PARK_WIDTH - WINDOW
    if which == "all":
        xs = list(range(0, right, WINDOW)) + [right]
    else:
        xs = [0, (layout.PARK_WIDTH - WINDOW) // 2, right]
    return xs


def cut(img, scale, x0):
    px = int(round(PAD + (x0 + FRAME) * scale))
    py = int(round(PAD + FRAME * scale))
    return img.crop(px, py, int(round(WINDOW * scale)), int(round(layout.HEIGHT * scale)))


def strip(parts, gap=8):
    w = sum(p.width for p in parts) + gap * (len(parts) - 1)
    h = max(p.height for p in parts)
    out = pngstrip.Image(w, h)
    out.fill((40, 44, 52, 255))
    x = 0
    for p in parts:
        out.paste(p, x, 0)
        x += p.width + gap
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--playpark", default=os.path.join(ROOT, "build", "h-park", "playpark"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "h-park", "park-renders"))
    ap.add_argument("--scale", type=float, default=0.5, help="scale of the window views")
    ap.add_argument("--all", action="store_true", help="every window along the park, not just three")
    ap.add_argument("--markers", action="store_true", help="also the day views with the markers drawn")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="park-render-")
    try:
        assets = scratch_assets(tmp)
        views = [("day", "preview.Day"), ("night", "preview.Night")]
        if args.markers:
            views.append(("markers", "preview.Markers"))
        whole = []
        for label, symbol in views:
            img = render(args.playpark, assets, symbol, args.scale, os.path.join(tmp, label + ".png"))
            parts = [cut(img, args.scale, x) for x in windows("all" if args.all else "three")]
            if args.all:
                for i, p in enumerate(parts):
                    pngstrip.write(p, os.path.join(args.out, "%s-%02d.png" % (label, i + 1)))
            else:
                pngstrip.write(strip(parts), os.path.join(args.out, "%s-ends-and-middle.png" % label))
            small = render(args.playpark, assets, symbol, 0.1, os.path.join(tmp, label + "-small.png"))
            whole.append(small)
        pngstrip.write(_stack(whole[:2]), os.path.join(args.out, "park-strip.png"))
        print("renders in %s" % args.out)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def _stack(images, gap=6):
    w = max(i.width for i in images)
    h = sum(i.height for i in images) + gap * (len(images) - 1)
    out = pngstrip.Image(w, h)
    out.fill((40, 44, 52, 255))
    y = 0
    for i in images:
        out.paste(i, 0, y)
        y += i.height + gap
    return out


if __name__ == "__main__":
    main()
