"""Outfits, hats and glasses.

Outfit tops are drawn in body space (origin at the feet), sleeves in the left arm's space
and trouser legs in the left leg's space, like the body parts they cover. Hats are drawn in
head space with the brim's centre at the origin; glasses centred on the eye line (frame 1)
or on the nose (frame 2), placed by the glasses view.
"""
import math

from geom import Path, blob, capsule, circle, darker, ellipse, path, poly, rrect, star, stroke
from character_parts import INK, WHITE, CREAM

SHIRT = [(-16, -99), (-38, -90), (-43, -66), (-43, -37), (0, -33), (43, -37), (43, -66),
         (38, -90), (16, -99), (0, -86)]
DRESS = [(-16, -99), (-38, -90), (-43, -66), (-53, -13), (53, -13), (43, -66), (38, -90),
         (16, -99), (0, -86)]
SEAT = [(-41, -50), (41, -50), (41, -17), (5, -17), (0, -23), (-5, -17), (-41, -17)]


def shirt(fill, line, pts=SHIRT):
    return poly(pts, fill, line, 5, r=9)


def seat(fill, line):
    return poly(SEAT, fill, line, 4, r=6)


def short_sleeve(fill, line):
    return [capsule(0, 0, -9, 14, 14, fill, line, 4)]


def long_sleeve(fill, line, cuff=None):
    out = [capsule(0, 0, -17, 26, 14, fill, line, 4)]
    if cuff:
        out.append(capsule(-15, 23, -19, 29, 12, cuff, line, 3))
    return out


def shorts_leg(fill, line):
    return [rrect(-13, -10, 26, 24, 5, fill, line, 4)]


def long_leg(fill, line):
    return [rrect(-13, -10, 26, 32, 5, fill, line, 4)]


def dots(points, fill, r=5):
    return [circle(x, y, r, fill) for x, y in points]


def zigzag_hem(x0, x1, y, depth, n):
    pts = []
    step = (x1 - x0) / n
    for i in range(n + 1):
        pts.append((x0 + i * step, y + (depth if i % 2 else 0)))
    return pts


class Outfit:
    def __init__(self, oid, name, top, sleeve, leg, folded):
        self.id, self.name = oid, name
        self.top, self.sleeve, self.leg, self.folded = top, sleeve, leg, folded


def folded(main, accent=None, bottoms=None, motif=None):
    """A folded costume: the top folded square with its motif, the bottoms under it."""
    line = darker(main, 0.68)
    out = []
    if bottoms:
        out.append(rrect(-28, 2, 56, 16, 4, bottoms, darker(bottoms, 0.68), 3))
    out += [rrect(-31, -18, 62, 26, 6, main, line, 3),
            stroke([(-12, -18), (0, -8), (12, -18)], line, 3)]
    if accent:
        out.append(rrect(-31, 0, 62, 6, 2, accent))
    if motif:
        out += motif
    return out


# --- the costumes of the venues --------------------------------------------------------

def outfit_1():
    """The shop's cartoon costume: a little hero in blue with a star and a red cape."""
    blue, bline, red, rline, yel = "#2E86DE", "#1B5A9E", "#E84A5F", "#A9283B", "#FECA57"
    top = [poly([(-40, -94), (40, -94), (58, -8), (0, -2), (-58, -8)], red, rline, 4, r=10),
           seat(blue, bline), shirt(blue, bline),
           star(0, -64, 17, fill=yel, line="#C48D15", w=3),
           rrect(-43, -44, 86, 9, 3, red, rline, 3),
           rrect(-7, -45, 14, 11, 3, yel, "#C48D15", 2)]
    sleeve = long_sleeve(blue, bline, cuff=yel)
    leg = long_leg(blue, bline) + [rrect(-14, 12, 28, 11, 4, red, rline, 3)]
    fold = folded(blue, None, red, [star(0, -5, 9, fill=yel)])
    return Outfit(1, "hero", top, sleeve, leg, fold)


def outfit_2():
    """The haunted house's broom costume: a patched scarecrow tunic with a rope belt."""
    brown, bline, straw = "#C98B4B", "#82522A", "#FECA57"
    pts = [(-16, -99), (-38, -90), (-43, -66), (-52, -12)] + \
          [(x, y) for x, y in zigzag_hem(-52, 52, -12, 9, 8)][1:] + [(43, -66), (38, -90), (16, -99), (0, -86)]
    top = [poly(pts, brown, bline, 5, r=3),
           rrect(-32, -78, 18, 17, 2, "#1DD1A1", "#0E9E78", 2),
           stroke([(-30, -74), (-16, -74)], "#0E9E78", 1.5), stroke([(-30, -66), (-16, -66)], "#0E9E78", 1.5),
           rrect(14, -32, 17, 15, 2, "#E84A5F", "#A9283B", 2),
           rrect(-44, -48, 88, 7, 3, straw, "#C48D15", 2),
           poly([(-4, -44), (4, -44), (8, -30), (-8, -30)], straw, "#C48D15", 2, r=2)]
    sleeve = [capsule(0, 0, -11, 18, 14, brown, bline, 4),
              stroke([(-6, 26), (-10, 36)], straw, 3), stroke([(-14, 28), (-20, 36)], straw, 3),
              stroke([(-20, 22), (-28, 28)], straw, 3)]
    leg = long_leg("#2E86DE", "#1B5A9E") + [rrect(-8, 4, 12, 10, 2, "#FECA57", "#C48D15", 2)]
    fold = folded(brown, None, "#2E86DE", [rrect(8, -14, 12, 11, 2, "#1DD1A1"),
                                            rrect(-30, 0, 60, 5, 2, straw)])
    return Outfit(2, "scarecrow", top, sleeve, leg, fold)


def outfit_3():
    """The haunted house's armour: a silver breastplate with a gold shield."""
    steel, sline, dark, gold = "#C8D1DA", "#6F7D8C", "#A9B5C2", "#FECA57"
    shield = poly([(-14, -78), (14, -78), (14, -62), (0, -48), (-14, -62)], gold, "#C48D15", 3, r=4)
    top = [seat(dark, sline), shirt(steel, sline),
           rrect(-4, -88, 8, 50, 3, dark),
           shield, rrect(-3, -76, 6, 22, 2, "#E84A5F"),
           rrect(-43, -44, 86, 9, 3, dark, sline, 3)] + \
        dots([(-34, -82), (34, -82), (-36, -52), (36, -52)], sline, 3)
    sleeve = [capsule(0, 4, -18, 28, 12, steel, sline, 4),
              ellipse(-2, 2, 19, 15, steel, sline, 4, rot=-30),
              ellipse(-2, 2, 11, 8, dark, rot=-30)]
    leg = [rrect(-13, -10, 26, 32, 5, steel, sline, 4), ellipse(0, 2, 10, 7, dark, sline, 2)]
    fold = folded(steel, None, dark, [poly([(-8, -12), (8, -12), (8, -4), (0, 4), (-8, -4)], gold, r=2)])
    return Outfit(3, "armour", top, sleeve, leg, fold)


def outfit_4():
    """The witch's dress: purple with stars and a moon, a ragged hem and striped stockings."""
    purple, pline, yel = "#A55EEA", "#6E2FB3", "#FECA57"
    pts = [(-16, -99), (-38, -90), (-43, -66), (-54, -10)] + \
          zigzag_hem(-54, 54, -10, -10, 6)[1:] + [(43, -66), (38, -90), (16, -99), (0, -86)]
    moon = Path().M(20, -76).C(8, -72, 8, -54, 20, -50).C(12, -56, 12, -70, 20, -76).Z()
    top = [poly(pts, purple, pline, 5, r=3),
           star(-20, -66, 8, fill=yel), star(-30, -30, 6, fill=yel), star(24, -28, 7, fill=yel),
           path(moon, yel, "#C48D15", 2),
           rrect(-43, -50, 86, 7, 3, INK)]
    sleeve = [poly([(10, -4), (-6, -10), (-30, 34), (-10, 40)], purple, pline, 4, r=5)]
    leg = [rrect(-12, -4, 24, 24, 5, INK, "#0F1315", 3),
           rrect(-12, 0, 24, 5, 2, purple), rrect(-12, 10, 24, 5, 2, purple)]
    fold = folded(purple, None, INK, [star(0, -5, 8, fill=yel)])
    return Outfit(4, "witch", top, sleeve, leg, fold)


def outfit_5():
    """The circus clown: a baggy yellow suit with coloured dots, a ruffle and pompoms."""
    yel, yline = "#FECA57", "#C48D15"
    ruffle = []
    for i in range(11):
        a = math.radians(180 + i * 18)
        ruffle.append(circle(54 * math.cos(a), -92 + 14 * math.sin(a) + 4, 12, WHITE, "#B7C0C8", 3))
    body = [(-16, -99), (-42, -90), (-49, -64), (-50, -34), (0, -28), (50, -34), (49, -64),
            (42, -90), (16, -99), (0, -86)]
    top = [poly(SEAT, yel, yline, 4, r=6), poly(body, yel, yline, 5, r=10)] + \
        dots([(-30, -76), (28, -56), (-22, -44), (34, -82)], "#E84A5F", 6) + \
        dots([(-34, -56), (20, -40), (30, -70)], "#2E86DE", 5) + \
        dots([(-12, -60), (14, -84)], "#1DD1A1", 5) + ruffle + \
        [circle(0, -68, 7, "#E84A5F", "#A9283B", 3), circle(0, -48, 7, "#2E86DE", "#1B5A9E", 3)]
    sleeve = [capsule(0, 0, -15, 24, 16, yel, yline, 4), circle(-4, 8, 4, "#E84A5F"),
              ellipse(-18, 28, 16, 8, WHITE, "#B7C0C8", 3, rot=-56)]
    leg = [rrect(-15, -10, 30, 30, 7, yel, yline, 4), circle(-5, 2, 4, "#2E86DE"),
           circle(6, 10, 4, "#E84A5F"), ellipse(0, 20, 17, 6, WHITE, "#B7C0C8", 3)]
    fold = folded(yel, None, yel, dots([(-16, -8), (14, -4)], "#E84A5F", 4) +
                  dots([(0, 12)], "#2E86DE", 4) + [circle(-4, -10, 4, "#1DD1A1")])
    return Outfit(5, "clown", top, sleeve, leg, fold)


# --- the characters' own outfits (skin + 10) -------------------------------------------

def tee_outfit(oid, name, main, bottoms=None, long_bottoms=False, motif=None, sleeve_long=False,
               dress=False, extra_top=None, bottom_motif=None, sleeve_cuff=None):
    line = darker(main, 0.66)
    top = []
    if bottoms and not dress:
        top.append(seat(bottoms, darker(bottoms, 0.66)))
    top.append(shirt(main, line, DRESS if dress else SHIRT))
    top += (extra_top or [])
    top += (motif or [])
    sleeve = long_sleeve(main, line, sleeve_cuff) if sleeve_long else short_sleeve(main, line)
    if bottoms and not dress:
        leg = (long_leg if long_bottoms else shorts_leg)(bottoms, darker(bottoms, 0.66))
        leg += (bottom_motif or [])
    else:
        leg = []
    return Outfit(oid, name, top, sleeve, leg, None)


def stripes(ys, fill, x=38, h=7):
    return [rrect(-x, y, 2 * x, h, 2, fill) for y in ys]


def own_outfits():
    out = []
    # 11 bunny: a pink dress with white dots and a round white collar
    o = tee_outfit(11, "pink dress", "#FF9FF3", dress=True,
                   motif=dots([(-28, -60), (0, -50), (26, -66), (-16, -30), (20, -30), (-38, -22),
                               (38, -22), (4, -74)], WHITE, 5) +
                   [ellipse(-14, -91, 15, 9, WHITE, "#C45BBE", 2), ellipse(14, -91, 15, 9, WHITE, "#C45BBE", 2)])
    o.folded = folded("#FF9FF3", None, None, dots([(-14, -6), (12, -2), (0, -12)], WHITE, 4))
    out.append(o)
    # 12 bear: a red T-shirt with a star, blue jeans
    o = tee_outfit(12, "red tee and jeans", "#E84A5F", "#2E86DE", long_bottoms=True,
                   motif=[star(0, -64, 15, fill="#FECA57", line="#C48D15", w=2)],
                   bottom_motif=[stroke([(5, -6), (5, 20)], "#1B5A9E", 2)])
    o.folded = folded("#E84A5F", None, "#2E86DE", [star(0, -5, 8, fill="#FECA57")])
    out.append(o)
    # 13 kitten: a navy-and-white striped top, red shorts
    o = tee_outfit(13, "striped top", "#3B5BA9", "#E84A5F",
                   motif=stripes([-82, -68, -54, -40], WHITE, 39, 6))
    o.sleeve += [rrect(-16, 8, 14, 5, 2, WHITE)]
    o.folded = folded("#3B5BA9", None, "#E84A5F", stripes([-12, -2], WHITE, 28, 4))
    out.append(o)
    # 14 puppy: a yellow T-shirt under blue dungarees
    blue, bl = "#2E86DE", "#1B5A9E"
    o = tee_outfit(14, "dungarees", "#FECA57", blue, long_bottoms=True,
                   extra_top=[rrect(-24, -76, 48, 44, 6, blue, bl, 4),
                              stroke([(-20, -74), (-30, -96)], blue, 7), stroke([(20, -74), (30, -96)], blue, 7),
                              circle(-16, -68, 4, "#FECA57", "#C48D15", 2), circle(16, -68, 4, "#FECA57", "#C48D15", 2),
                              rrect(-12, -58, 24, 14, 3, None, bl, 2)])
    o.folded = folded(blue, None, "#FECA57", [rrect(-10, -10, 20, 12, 3, None, bl, 2)])
    out.append(o)
    # 15 penguin: a sailor top with a red knot, blue shorts
    o = tee_outfit(15, "sailor top", WHITE, "#2E86DE",
                   extra_top=[poly([(-38, -92), (-10, -92), (0, -62), (10, -92), (38, -92), (34, -72),
                                    (0, -52), (-34, -72)], "#2E86DE", "#1B5A9E", 3, r=4),
                              stroke([(-28, -84), (0, -58), (28, -84)], WHITE, 3),
                              poly([(-8, -62), (8, -62), (12, -46), (0, -52), (-12, -46)], "#E84A5F", "#A9283B", 2, r=2)])
    o.top[1].style["stroke"] = "#B7C0C8"
    o.sleeve = [capsule(0, 0, -9, 14, 14, WHITE, "#B7C0C8", 4), rrect(-18, 12, 16, 5, 2, "#2E86DE")]
    o.folded = folded(WHITE, None, "#2E86DE", [poly([(-20, -16), (20, -16), (0, -4)], "#2E86DE"),
                                               circle(0, -4, 4, "#E84A5F")])
    o.folded[1].style["stroke"] = "#B7C0C8"
    out.append(o)
    # 16 hedgehog (the barista): a white shirt, a green apron with a cup on its pocket
    g, gl = "#1DD1A1", "#0E9E78"
    o = tee_outfit(16, "barista apron", CREAM, "#8B5A3C", long_bottoms=True,
                   extra_top=[poly([(-26, -82), (26, -82), (36, -16), (-36, -16)], g, gl, 4, r=6),
                              rrect(-14, -60, 28, 18, 4, None, gl, 2),
                              rrect(-8, -58, 14, 12, 3, WHITE, INK, 1.5),
                              stroke([(6, -55), (10, -53), (6, -50)], INK, 1.5),
                              stroke([(-43, -48), (-26, -50)], g, 5), stroke([(43, -48), (26, -50)], g, 5)])
    o.top[1].style["stroke"] = "#D9C9A8"
    o.sleeve = [capsule(0, 0, -9, 14, 14, CREAM, "#D9C9A8", 4), capsule(-8, 14, -11, 18, 12, "#EFE3CC", "#D9C9A8", 3)]
    o.folded = folded(g, None, "#8B5A3C", [rrect(-8, -12, 14, 10, 3, WHITE, INK, 1.5)])
    out.append(o)
    # 17 fox: a purple hoodie with a pocket, grey shorts
    p, pl = "#A55EEA", "#6E2FB3"
    o = tee_outfit(17, "hoodie", p, "#8395A7", sleeve_long=True, sleeve_cuff="#8A46D0",
                   extra_top=[poly([(-24, -54), (24, -54), (30, -38), (-30, -38)], None, pl, 3, r=4),
                              stroke([(-8, -86), (-10, -68)], WHITE, 3), stroke([(8, -86), (10, -68)], WHITE, 3),
                              circle(-10, -66, 3, WHITE), circle(10, -66, 3, WHITE)])
    o.folded = folded(p, None, "#8395A7", [rrect(-14, -6, 28, 10, 3, None, pl, 2)])
    out.append(o)
    # 18 giraffe (the cotton-candy seller): a pink shirt with sky-blue stripes, teal trousers
    o = tee_outfit(18, "candy stripes", "#FF9FF3", "#48DBFB", long_bottoms=True,
                   motif=stripes([-84, -66, -48], "#8FD3F4", 39, 8),
                   bottom_motif=[stroke([(5, -6), (5, 20)], "#2AA8CF", 2)])
    o.sleeve += [rrect(-18, 6, 16, 6, 2, "#8FD3F4")]
    o.folded = folded("#FF9FF3", None, "#48DBFB", stripes([-12, -2], "#8FD3F4", 28, 5))
    out.append(o)
    # 19 mouse: a yellow dress with a red collar and buttons
    o = tee_outfit(19, "yellow dress", "#FECA57", dress=True,
                   motif=[poly([(-30, -96), (-4, -94), (0, -80), (4, -94), (30, -96), (24, -82), (0, -74),
                                (-24, -82)], "#E84A5F", "#A9283B", 2, r=4)] +
                   dots([(0, -62), (0, -48)], "#E84A5F", 4) +
                   [rrect(-50, -24, 100, 6, 2, "#FF9F43")])
    o.folded = folded("#FECA57", "#FF9F43", None, [poly([(-14, -18), (14, -18), (0, -8)], "#E84A5F")])
    out.append(o)
    # 20 piglet: a sky-blue dress with a heart pocket
    heart = blob([(0, -48), (-12, -58), (-10, -68), (-3, -68), (0, -63), (3, -68), (10, -68),
                  (12, -58)], "#E84A5F", "#A9283B", 2, t=0.8)
    o = tee_outfit(20, "heart dress", "#8FD3F4", dress=True,
                   motif=[heart, rrect(-50, -26, 100, 6, 2, WHITE)] +
                   [ellipse(-14, -91, 14, 8, WHITE, "#5FA9C9", 2), ellipse(14, -91, 14, 8, WHITE, "#5FA9C9", 2)])
    o.folded = folded("#8FD3F4", None, None, [blob([(0, 2), (-8, -6), (-7, -13), (0, -10), (7, -13), (8, -6)],
                                                   "#E84A5F", t=0.8)])
    out.append(o)
    # 21 panda: a grass-green T-shirt with a leaf, orange shorts
    leaf = Path().M(-12, -52).C(-14, -72, 4, -80, 14, -78).C(14, -64, 2, -52, -12, -52).Z()
    o = tee_outfit(21, "leaf tee", "#7CC576", "#FF9F43",
                   motif=[path(leaf, "#1DD1A1", "#0E9E78", 3), stroke([(-12, -52), (8, -72)], "#0E9E78", 2)])
    o.folded = folded("#7CC576", None, "#FF9F43", [ellipse(0, -6, 9, 5, "#1DD1A1", rot=-30)])
    out.append(o)
    # 22 lion cub (the lion stool's star): a teal jersey with a big star, white shorts
    o = tee_outfit(22, "star jersey", "#48DBFB", WHITE,
                   motif=[rrect(-43, -84, 86, 6, 2, WHITE), star(0, -60, 16, fill="#FECA57", line="#C48D15", w=2)])
    o.top[0].style["stroke"] = "#B7C0C8"
    o.leg = shorts_leg(WHITE, "#B7C0C8") + [rrect(-13, 6, 26, 4, 1, "#48DBFB")]
    o.folded = folded("#48DBFB", WHITE, WHITE, [star(0, -7, 8, fill="#FECA57")])
    o.folded[0].style["stroke"] = "#B7C0C8"
    out.append(o)
    # 23 elephant: an orange jumper with a white band, purple trousers
    o = tee_outfit(23, "jumper", "#FF9F43", "#A55EEA", long_bottoms=True, sleeve_long=True,
                   sleeve_cuff="#E88420",
                   motif=[rrect(-43, -70, 86, 10, 3, WHITE), rrect(-43, -44, 86, 8, 3, "#E88420")])
    o.folded = folded("#FF9F43", WHITE, "#A55EEA")
    out.append(o)
    # 25: the plain outfit of a character without a name
    o = tee_outfit(25, "plain tee", "#8395A7", "#2E86DE", motif=[circle(0, -62, 8, None, WHITE, 3)])
    o.folded = folded("#8395A7", None, "#2E86DE", [circle(0, -6, 5, None, WHITE, 2)])
    out.append(o)
    return out


def outfits():
    return [outfit_1(), outfit_2(), outfit_3(), outfit_4(), outfit_5()] + own_outfits()


# --- hats ------------------------------------------------------------------------------

def hat_cap():
    red, rl, yel = "#E84A5F", "#A9283B", "#FECA57"
    dome = Path().M(-50, 4).C(-52, -40, -26, -58, 0, -58).C(26, -58, 52, -40, 50, 4).Z()
    visor = Path().M(-50, 0).Q(0, 12, 50, 0).Q(56, 14, 0, 24).Q(-56, 14, -50, 0).Z()
    return [path(dome, red, rl, 5), stroke([(0, -56), (0, -4)], rl, 2),
            stroke([(-20, -52), (-30, 0)], rl, 2), stroke([(20, -52), (30, 0)], rl, 2),
            star(0, -26, 14, fill=yel, line="#C48D15", w=2), circle(0, -58, 6, yel, "#C48D15", 3),
            path(visor, yel, "#C48D15", 4)]


def hat_scarecrow():
    straw, sl = "#F3D9A4", "#B98A55"
    crown = Path().M(-40, 0).C(-44, -40, -30, -60, 0, -56).C(30, -60, 44, -40, 40, 0).Z()
    return [ellipse(0, 2, 80, 16, straw, sl, 4),
            stroke([(-80, 4), (-90, 12)], sl, 3), stroke([(-72, 12), (-78, 22)], sl, 3),
            stroke([(80, 4), (90, 10)], sl, 3), stroke([(70, 12), (74, 22)], sl, 3),
            path(crown, straw, sl, 4), rrect(-42, -16, 84, 12, 3, "#8B5A3C", "#553420", 2),
            rrect(10, -46, 18, 16, 2, "#E84A5F", "#A9283B", 2),
            stroke([(12, -42), (26, -42)], "#A9283B", 1.5), stroke([(12, -35), (26, -35)], "#A9283B", 1.5),
            rrect(-26, -40, 12, 12, 2, "#1DD1A1", "#0E9E78", 2)]


def hat_helmet():
    steel, sl, dark = "#C8D1DA", "#6F7D8C", "#A9B5C2"
    plume = [(-4, -60), (-12, -92), (4, -116), (30, -104), (16, -90), (8, -62)]
    dome = Path().M(-60, 12).C(-62, -40, -34, -64, 0, -64).C(34, -64, 62, -40, 60, 12)
    dome.Q(0, 0, -60, 12).Z()
    band = Path().M(-60, 12).Q(0, 0, 60, 12).L(59, -2).Q(0, -14, -59, -2).Z()
    return [blob(plume, "#E84A5F", "#A9283B", 4), path(dome, steel, sl, 5),
            rrect(-5, -64, 10, 62, 3, dark), path(band, dark, sl, 3)] + \
        [circle(x, y, 3, sl) for x, y in ((-44, 2), (-22, -3), (22, -3), (44, 2))]


def hat_witch():
    purple, pl, dark = "#A55EEA", "#6E2FB3", "#6E2FB3"
    cone = Path().M(-40, -4).C(-36, -52, -12, -100, 26, -132).C(14, -96, 26, -48, 40, -4).Z()
    return [ellipse(0, 0, 82, 16, dark, "#4A1D80", 4), path(cone, purple, pl, 5),
            rrect(-41, -22, 82, 13, 4, INK),
            rrect(-9, -25, 18, 19, 3, None, "#FECA57", 4),
            star(2, -62, 7, fill="#FECA57"), star(16, -98, 5, fill="#FECA57")]


def hat_clown():
    out = []
    cone = [(-30, -2), (8, -80), (34, -4)]
    out.append(poly(cone, "#48DBFB", "#2AA8CF", 4, r=4))
    out += [poly([(-20, -20), (12, -52), (17, -40), (-8, -14)], "#E84A5F", r=2),
            poly([(-4, -8), (20, -30), (26, -18), (10, -6)], "#FECA57", r=2),
            poly([(2, -62), (9, -72), (13, -60), (6, -54)], "#FECA57", r=2)]
    for i in range(7):
        x = -34 + i * 11.5
        out.append(circle(x, 2, 8, WHITE, "#B7C0C8", 2))
    out.append(circle(9, -82, 10, "#E84A5F", "#A9283B", 3))
    return out


def hat_chef():
    white, wl = WHITE, "#B7C0C8"
    return [circle(-30, -46, 26, white, wl, 4), circle(30, -46, 26, white, wl, 4),
            circle(0, -62, 32, white, wl, 4), ellipse(0, -36, 40, 16, white),
            rrect(-44, -28, 88, 32, 8, white, wl, 4),
            stroke([(-22, -26), (-22, 0)], "#DDE3E8", 2), stroke([(22, -26), (22, 0)], "#DDE3E8", 2)]


def hat_crown():
    gold, gl = "#FECA57", "#C48D15"
    body = [(-42, 4), (-46, -42), (-22, -20), (0, -54), (22, -20), (46, -42), (42, 4)]
    return [poly(body, gold, gl, 4, r=4), rrect(-44, -10, 88, 14, 4, "#FF9F43", gl, 3),
            circle(-46, -44, 6, "#E84A5F", "#A9283B", 2), circle(0, -56, 7, "#48DBFB", "#2AA8CF", 2),
            circle(46, -44, 6, "#E84A5F", "#A9283B", 2),
            circle(-22, -3, 4, "#1DD1A1"), circle(0, -3, 5, "#E84A5F"), circle(22, -3, 4, "#1DD1A1")]


def hat_top():
    return [ellipse(0, 0, 60, 12, INK, "#0F1315", 4), rrect(-36, -88, 72, 86, 8, INK, "#0F1315", 4),
            rrect(-36, -26, 72, 14, 2, "#E84A5F"), rrect(-26, -80, 8, 50, 4, WHITE, alpha=0.15)]


def hat_dino():
    g, gl, o, ol = "#1DD1A1", "#0E9E78", "#FF9F43", "#C2650F"
    spikes = [poly([(x - 12, y + 8), (x + dx, y - 22), (x + 12, y + 6)], o, ol, 3, r=3)
              for x, y, dx in ((-44, -34, -10), (-22, -56, -4), (0, -64, 0), (22, -56, 4), (44, -34, 10))]
    dome = Path().M(-60, 10).C(-62, -44, -32, -66, 0, -66).C(32, -66, 62, -44, 60, 10).Q(0, 0, -60, 10).Z()
    teeth = [poly([(x - 7, 4 + abs(x) * 0.08), (x, 16), (x + 7, 4 + abs(x) * 0.08)], WHITE, "#B7C0C8", 2)
             for x in (-42, -21, 0, 21, 42)]
    return spikes + [path(dome, g, gl, 5)] + teeth + \
        [circle(-22, -34, 10, WHITE, gl, 3), circle(22, -34, 10, WHITE, gl, 3),
         circle(-20, -33, 5, INK), circle(24, -33, 5, INK),
         circle(-40, -10, 5, "#7CC576"), circle(36, -14, 6, "#7CC576"), circle(4, -46, 4, "#7CC576")]


def hat_unicorn():
    band = Path().M(-62, 16).C(-60, -24, -32, -34, 0, -34).C(32, -34, 60, -24, 62, 16)
    band.L(52, 16).C(50, -14, 28, -24, 0, -24).C(-28, -24, -50, -14, -52, 16).Z()
    horn = [(-11, -28), (0, -96), (11, -28)]
    out = [poly([(-46, -18), (-36, -54), (-20, -28)], WHITE, "#B7C0C8", 3, r=3),
           poly([(46, -18), (36, -54), (20, -28)], WHITE, "#B7C0C8", 3, r=3),
           poly([(-40, -24), (-35, -42), (-27, -28)], "#FFC2EC", r=2),
           poly([(40, -24), (35, -42), (27, -28)], "#FFC2EC", r=2),
           poly(horn, "#FECA57", "#C48D15", 4, r=3),
           stroke([(-7, -42), (7, -50)], "#C48D15", 2), stroke([(-5, -60), (5, -66)], "#C48D15", 2),
           stroke([(-3, -76), (3, -80)], "#C48D15", 2),
           path(band, "#FF9FF3", "#C45BBE", 3)]
    for x, y, c in ((-46, -10, "#A55EEA"), (-30, -26, "#48DBFB"), (30, -26, "#FECA57"), (46, -10, "#A55EEA")):
        out += [circle(x, y, 7, c), circle(x, y, 3, WHITE)]
    return out


HATS = {1: ("souvenir cap", hat_cap), 2: ("patched straw hat", hat_scarecrow),
        3: ("knight's helmet", hat_helmet), 4: ("witch hat", hat_witch), 5: ("clown hat", hat_clown),
        7: ("chef's hat", hat_chef), 8: ("crown", hat_crown), 9: ("top hat", hat_top),
        17: ("dinosaur hat", hat_dino), 18: ("unicorn hat", hat_unicorn)}
HAT_FRAMES = 19  # ids 1-18 and a last frame that shows no hat

# --- glasses ---------------------------------------------------------------------------


def glasses_witch():
    pl = "#6E2FB3"
    return [circle(-26, 0, 18, WHITE, pl, 5, alpha=0.3), circle(26, 0, 18, WHITE, pl, 5, alpha=0.3),
            stroke([(-9, -3), (0, -8), (9, -3)], pl, 4),
            stroke([(-43, -4), (-58, -10)], pl, 4), stroke([(43, -4), (58, -10)], pl, 4),
            star(-40, -16, 7, fill="#FECA57"), star(40, -16, 7, fill="#FECA57"),
            ellipse(-32, -6, 5, 3, WHITE, alpha=0.8, rot=-30), ellipse(20, -6, 5, 3, WHITE, alpha=0.8, rot=-30)]


def glasses_nose():
    return [circle(0, 0, 17, "#E84A5F", "#A9283B", 4), ellipse(-6, -6, 6, 3.5, WHITE, alpha=0.75, rot=-30)]


# id: (what, art, where the glasses view places it in head space)
GLASSES = {1: ("witch glasses", glasses_witch, (0, 42)), 2: ("clown nose", glasses_nose, (0, 64))}
GLASSES_FRAMES = 3

OUTFIT_FRAMES = 25
