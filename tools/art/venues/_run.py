"""The shared body of the venue generators: build one venue module's symbols, write its file."""
import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, HERE)

from venueart.kit import Library, header, out_path  # noqa: E402


def build(area):
    lib = Library()
    importlib.import_module("venueart." + area).build(lib)
    return lib


def run(area, title):
    ap = argparse.ArgumentParser(description=title)
    ap.add_argument("--out", default=out_path(area))
    args = ap.parse_args()
    lib = build(area)
    lib.write(os.path.normpath(args.out), header([title, "Format: docs/clip-library.md."]))
    print("wrote %s: %d symbols" % (os.path.normpath(args.out), len(lib.symbols)))
    return 0
