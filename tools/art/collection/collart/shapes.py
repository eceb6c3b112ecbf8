"""The park generator's palette, shape helpers and symbol table, shared so that the
collection's art looks like the park's (tools/art/park/parkart/common.py)."""
from parkart.common import (BLUE, CREAM, GRASS, GREEN, GREY, INK, ORANGE, PATH, PINK, PURPLE,  # noqa: F401
                            RED, SKY, TEAL, WHITE, WOOD, YELLOW, Library, circle, dark, ellipse,
                            clean, glow, inst, keyframe, light, line, linear, mix, path, poly, r2,
                            radial, rect, star, star_points)
