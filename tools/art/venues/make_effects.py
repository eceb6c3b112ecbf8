#!/usr/bin/env python3
"""Writes assets/library/effects.json: the game scene's effects's clip library. Python 3 standard library only:

    python3 tools/art/venues/make_effects.py [--out x.json]"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from _run import run

if __name__ == "__main__":
    sys.exit(run("effects", "The game scene's effects: BalloonBomb and BombSmoke."))
