#!/usr/bin/env python3
"""Renders the collection's art for looking at it: every medal and egg as earned and empty,
the 24 hints, the group-photo show at a few frames, the wall picture, the map, the burst.

    python3 tools/art/collection/render_collection.py --playpark build/dev/playpark --out /tmp/coll

It draws through `playpark --render-symbol` from a scratch assets folder that holds the real
libraries and a few preview symbols, so nothing in assets/ changes."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "park"))
sys.path.insert(0, os.path.join(HERE, ".."))

from collart import panel  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def previews():
    medals = [{"rect": [-120, -150, 1300, 560], "fill": "#FFE9B8"}]
    for n in range(1, 13):
        x, y = ((n - 1) % 6) * 210, ((n - 1) // 6) * 250
        medals.append({"symbol": "preview.Medal%d" % n, "x": x, "y": y})
    eggs = [{"rect": [-120, -110, 1300, 500], "fill": "#FFE9B8"}]
    for n in range(1, 13):
        x, y = ((n - 1) % 6) * 210, ((n - 1) // 6) * 210
        eggs.append({"symbol": "preview.Egg%d" % n, "x": x, "y": y})
    syms = {"preview.Medals": {"content": medals}, "preview.Eggs": {"content": eggs}}
    for n in range(1, 13):
        syms["preview.Medal%d" % n] = {"content": panel.clean(panel.medal_art(n))}
        syms["preview.Egg%d" % n] = {"content": panel.clean(panel.egg_art(n))}
    return {"symbols": syms}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--playpark", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="coll-render-")
    try:
        shutil.copytree(os.path.join(ROOT, "assets"), os.path.join(scratch, "assets"))
        with open(os.path.join(scratch, "assets", "library", "preview-collection.json"), "w") as f:
            json.dump(previews(), f)
        jobs = [("preview.Medals", 1, 1, "medals"), ("preview.Eggs", 1, 1, "eggs"),
                ("RewardsCollection", 1, 0.5, "panel"), ("TreasureMap", 1, 0.5, "map"),
                ("HeZhao", 1, 1, "wall-1"), ("HeZhao", 2, 1, "wall-2"), ("BtnCollection", 1, 1, "button")]
        jobs += [("coll.HintContent", f, 0.5, "hint-%02d" % f) for f in range(1, 25)]
        jobs += [("DaHeZhao", f, 0.4, "show-%02d" % f) for f in (8, 20, 36, 41, 50, 72)]
        jobs += [("BombEffect", f, 1, "bomb-%d" % f) for f in range(1, 5)]
        jobs += [("coll.AwardEffect", f, 0.4, "effect-%02d" % f) for f in (4, 12, 20)]
        for sym, frame, scale, name in jobs:
            subprocess.run([args.playpark, "--assets", os.path.join(scratch, "assets"), "--render-symbol", sym,
                            "--frame", str(frame), "--scale", str(scale),
                            "--out", os.path.join(args.out, name + ".png")], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        shutil.rmtree(scratch)
    print("renders in %s" % args.out)


if __name__ == "__main__":
    main()
