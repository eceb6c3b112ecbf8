#!/usr/bin/env python3
"""Writes assets/library/guiwu.json: the haunted house's clip library. Python 3 standard library only:

    python3 tools/art/venues/make_guiwu.py [--out x.json]"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from _run import run

if __name__ == "__main__":
    sys.exit(run("guiwu", "The haunted house: GuiWuStore (5925 wide), its lamps and GuiWuDark."))
