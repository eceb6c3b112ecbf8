#!/usr/bin/env python3
"""Writes assets/library/maxituan.json: the circus's clip library. Python 3 standard library only:

    python3 tools/art/venues/make_maxituan.py [--out x.json]"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from _run import run

if __name__ == "__main__":
    sys.exit(run("maxituan", "The circus: MaXiTuanStore (4757 wide), its lamps and MaXiTuanDark."))
