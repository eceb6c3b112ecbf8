"""Shared scenery symbols of the park's background: trees, bushes, clouds, fences, flowers,
bunting, stars. Each is drawn once by day and once by night (name + "N"); the background
tiles place them. Origins are at the foot (trees, bushes, fences) or the centre (clouds)."""
from .common import (BLUE, GRASS, GREEN, INK, LIT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                     WOOD, YELLOW, circle, dark, ellipse, glow, light, line, path, poly, rect, star)

LEAF = "#5DBB63"
LEAF_LIGHT = "#8ED47E"
PINE = "#3FAE6A"


def round_tree(lib):
    lib.art_day_night("park.TreeRound", [
        rect(-14, -120, 28, 120, WOOD, sw=4),
        circle(-46, -150, 58, LEAF),
        circle(46, -150, 58, LEAF),
        circle(0, -205, 70, LEAF),
        circle(-20, -225, 22, LEAF_LIGHT, stroke=False),
        circle(30, -160, 8, RED, sw=3),
        circle(-52, -130, 8, RED, sw=3),
        circle(14, -250, 8, RED, sw=3),
    ], "a round apple tree, its trunk's foot at the origin")


def pine_tree(lib):
    lib.art_day_night("park.TreePine", [
        rect(-12, -60, 24, 60, WOOD, sw=4),
        path(poly([(-90, -50), (0, -170), (90, -50)]), PINE),
        path(poly([(-72, -130), (0, -240), (72, -130)]), PINE),
        path(poly([(-52, -205), (0, -300), (52, -205)]), PINE),
        path(poly([(-20, -255), (0, -282), (14, -262)]), light(PINE, 0.4), stroke=False),
    ], "a pine tree")


def small_tree(lib):
    lib.art_day_night("park.TreeSmall", [
        rect(-10, -150, 20, 150, WOOD, sw=4),
        circle(0, -200, 62, GREEN),
        circle(-40, -160, 34, GREEN),
        circle(40, -165, 30, GREEN),
        ellipse(-18, -225, 16, 20, light(GREEN, 0.45), stroke=False),
    ], "a young tree")


def bush(lib):
    lib.art_day_night("park.Bush", [
        circle(-50, -30, 36, LEAF),
        circle(48, -30, 36, LEAF),
        circle(0, -48, 46, LEAF),
        rect(-86, -30, 172, 30, LEAF, stroke=False),
        line("M -86 0 L 86 0", dark(LEAF), 5),
        circle(-20, -60, 10, LEAF_LIGHT, stroke=False),
        circle(-40, -34, 7, PINK, sw=3),
        circle(30, -50, 7, YELLOW, sw=3),
        circle(58, -22, 7, PINK, sw=3),
    ], "a flowering bush")


def flowers(lib):
    items = []
    for dx, c in ((-40, RED), (-12, YELLOW), (18, PINK), (44, PURPLE)):
        items.append(line("M %d 0 Q %d -20 %d -38" % (dx, dx - 6, dx), dark(GRASS), 5))
    for dx, c in ((-40, RED), (-12, YELLOW), (18, PINK), (44, PURPLE)):
        items.append(star(dx, -42, 15, c, r_in=9, n=5, sw=3))
        items.append(circle(dx, -42, 5, YELLOW if c != YELLOW else ORANGE, stroke=False))
    items.append(ellipse(2, 0, 60, 10, GRASS, sw=3))
    lib.art_day_night("park.Flowers", items, "a clump of flowers")


def cloud(lib):
    lib.art_day_night("park.Cloud", [
        path("M -130 30 Q -170 30 -165 0 Q -160 -30 -120 -28 Q -110 -75 -55 -70 Q -25 -110 30 -88"
             " Q 80 -100 100 -55 Q 160 -60 162 -10 Q 165 30 120 30 Z", WHITE, stroke="#CFEAF7", sw=5),
        path("M -100 -30 Q -80 -60 -45 -52", None, stroke=WHITE, sw=6),
    ], "a cloud")


def picket_fence(lib):
    items = [rect(-150, -62, 300, 14, WHITE, stroke="#C9D6DF", sw=4),
             rect(-150, -30, 300, 14, WHITE, stroke="#C9D6DF", sw=4)]
    for i in range(6):
        x = -140 + i * 52
        items.append(path(poly([(x, 0), (x, -78), (x + 16, -96), (x + 32, -78), (x + 32, 0)]),
                          WHITE, stroke="#C9D6DF", sw=4))
    lib.art_day_night("park.Fence", items, "a piece of white picket fence, 300 wide")


BUNTING_POST = 312  # from the string's ends down to the back edge of the path


def bunting(lib):
    # a post at each end, standing behind the path, for the string to hang from
    items = []
    for x in (-260, 260):
        items += [rect(x - 7, -16, 14, BUNTING_POST + 16, WOOD, sw=4, radius=5),
                  circle(x, -18, 10, YELLOW, sw=3)]
    items.append(line("M -260 0 Q 0 90 260 0", INK, 4))
    colours = [RED, YELLOW, TEAL, GREEN, ORANGE, PINK, BLUE, PURPLE]
    for i, c in enumerate(colours):
        t = (i + 0.5) / len(colours)
        x = -260 + 520 * t
        y = 90 * 2 * t * (1 - t)  # the quadratic's height at t
        items.append(path(poly([(x - 24, y - 2), (x + 24, y - 2), (x, y + 46)]), c, sw=3))
    lib.art_day_night("park.Bunting", items, "a string of little flags hung between two posts")


def stars(lib):
    lib.art("park.Star", [star(0, 0, 14, "#FFF3B0", r_in=5, stroke=False),
                          glow(0, 0, 26, "#FFF3B0", 0.5)], "a twinkling night star")


def sky_balloons(lib):
    items = [line("M 0 60 Q -10 110 6 170", INK, 3)]
    items += [ellipse(0, 0, 50, 62, RED), path("M -8 60 L 8 60 L 0 72 Z", RED, sw=3),
              ellipse(-16, -22, 10, 18, "#FF8A9A", stroke=False)]
    lib.art_day_night("park.SkyBalloon", items, "a balloon drifting in the sky")


def lamp_glow_window(x, y, w, h, glass=TEAL, radius=10):
    """A window: blue glass by day, lit by night (with a soft glow around it)."""
    win = rect(x, y, w, h, light(glass, 0.3), stroke=WHITE, sw=6, radius=radius)
    win["_night"] = {"fill": LIT, "stroke": "#F6B93B"}
    halo = glow(x + w / 2.0, y + h / 2.0, max(w, h) * 0.9, LIT, 0.45)
    halo["_nightOnly"] = True
    shine = path("M %d %d L %d %d L %d %d Z" % (x + 8, y + h - 10, x + w * 0.55, y + 8, x + w * 0.75, y + 8),
                 WHITE, stroke=False, alpha=0.45)
    shine["_dayOnly"] = True
    return [halo, win, shine]


def flower_arch(lib):
    """An arch of flowers, 700 wide, its feet at the origin."""
    items = [line("M -330 0 L -330 -380 Q 0 -640 330 -380 L 330 0", dark(GREEN, 0.8), 34),
             line("M -330 0 L -330 -380 Q 0 -640 330 -380 L 330 0", LEAF, 22)]
    colours = [RED, YELLOW, PINK, PURPLE, ORANGE, WHITE]
    pts = [(-330, -40 - 60 * i) for i in range(6)] + [(330, -40 - 60 * i) for i in range(6)]
    for k in range(9):
        t = (k + 0.5) / 9.0
        x = (1 - t) ** 2 * -330 + 2 * (1 - t) * t * 0 + t * t * 330
        y = (1 - t) ** 2 * -380 + 2 * (1 - t) * t * -640 + t * t * -380
        pts.append((x, y))
    for i, (x, y) in enumerate(pts):
        items.append(star(x, y, 22, colours[i % len(colours)], r_in=11, n=6, sw=3))
    lib.art_day_night("park.FlowerArch", items, "an arch of flowers")


def build(lib):
    flower_arch(lib)
    round_tree(lib)
    pine_tree(lib)
    small_tree(lib)
    bush(lib)
    flowers(lib)
    cloud(lib)
    picket_fence(lib)
    bunting(lib)
    stars(lib)
    sky_balloons(lib)
