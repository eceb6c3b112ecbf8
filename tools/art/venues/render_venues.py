#!/usr/bin/env python3
"""Renders the five venue scenes for a look: each whole scene at a reduced scale
(<Scene>-whole.png) and full-size windows of 1920 x 1080 at its left end, middle and right
end (<Scene>-left.png, -middle.png, -right.png), through `playpark --render-symbol` (the art
alone: lamps on their first frame, no classes). The night views with a lamp lit and its hole
open come from the app's tests, which keep their screenshots when asked:

    python3 tools/art/venues/render_venues.py --playpark build/dev/playpark --out /tmp/venues
    PLAYPARK_RENDER_DIR=/tmp/venues build/dev/test_app --gtest_filter='NightViews*'

Python 3 standard library only."""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(HERE, "..", "park"))

import pngstrip  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SCENES = [("CanTingStore", 5303), ("GuiWuStore", 5925), ("JiNianPinStore", 4653),
          ("MaXiTuanStore", 4757), ("YouLeShiStore", 5307)]
WINDOW = 1920
HEIGHT = 1080
PAD = 8  # the margin the render tool leaves around a symbol


def render(playpark, symbol, scale, out):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run([playpark, "--render-symbol", symbol, "--scale", str(scale), "--out", out], check=True, env=env)
    return pngstrip.read(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--playpark", default=os.path.join(ROOT, "build", "dev", "playpark"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "dev", "venue-renders"))
    ap.add_argument("--scale", type=float, default=0.3, help="scale of the whole-scene views")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="venue-render-") as tmp:
        for name, width in SCENES:
            render(args.playpark, name, args.scale, os.path.join(args.out, name + "-whole.png"))
            full = render(args.playpark, name, 1, os.path.join(tmp, name + ".png"))
            x0 = PAD  # the drawings start at about x 0 (a side wall may reach a few units further)
            for label, x in (("left", 0), ("middle", (width - WINDOW) // 2), ("right", width - WINDOW)):
                pngstrip.write(full.crop(x0 + x, PAD, WINDOW, HEIGHT), os.path.join(args.out, "%s-%s.png" % (name, label)))
    print("renders in %s" % args.out)


if __name__ == "__main__":
    main()
