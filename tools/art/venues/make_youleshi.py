#!/usr/bin/env python3
"""Writes assets/library/youleshi.json: the game room's clip library. Python 3 standard library only:

    python3 tools/art/venues/make_youleshi.py [--out x.json]"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from _run import run

if __name__ == "__main__":
    sys.exit(run("youleshi", "The game room: YouLeShiStore (5307 wide, bg 5400), its lamps and YouLeShiDark."))
