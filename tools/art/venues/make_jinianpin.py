#!/usr/bin/env python3
"""Writes assets/library/jinianpin.json: the souvenir shop's clip library. Python 3 standard library only:

    python3 tools/art/venues/make_jinianpin.py [--out x.json]"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from _run import run

if __name__ == "__main__":
    sys.exit(run("jinianpin", "The souvenir shop: JiNianPinStore (4653 wide), its lamps and JiNianPinDark."))
