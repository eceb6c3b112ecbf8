#!/usr/bin/env python3
"""Writes assets/library/canting.json, the restaurant's clip library (CanTingStore, its lamps
and its night overlay CanTingDark). Python 3 standard library only:

    python3 tools/art/venues/make_canting.py [--out x.json]"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from _run import run

if __name__ == "__main__":
    sys.exit(run("canting", "The restaurant: CanTingStore (5303 wide), its lamps and CanTingDark."))
