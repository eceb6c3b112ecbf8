"""The group photo: the photo itself (coll.GroupPhoto), the full-window show DaHeZhao (the
thirteen characters hop into a row, a flash, the photo slides out and rests; 72 frames, 3 s
at 24 a second) and the wall picture HeZhao (1 an empty frame with a question mark, 2 the
photo)."""
from .figures import cheering, figure
from .shapes import (CREAM, GRASS, INK, PINK, RED, SKY, TEAL, WHITE, WOOD, YELLOW, PURPLE, ORANGE,
                     circle, dark, inst, keyframe, light, line, path, rect, star)

SHOW_FRAMES = 72
ROW_X = [-780 + 130 * i for i in range(13)]
ROW_Y = 330          # where the characters land
FLASH = 40           # the frame of the flash
PHOTO_IN = 44        # the photo starts to slide out
PHOTO_REST = 58      # and rests from here


def group_photo(lib):
    """The photo, 1000 x 640 around its middle: the thirteen in two rows under a blue sky."""
    back = [(n, -330 + 110 * i) for i, n in enumerate((8, 13, 2, 11, 4, 7, 10))]
    front = [(n, -275 + 110 * i) for i, n in enumerate((1, 3, 5, 6, 9, 12))]
    items = [rect(-500, -320, 1000, 640, WHITE, stroke="#D5DCE3", sw=6, radius=10),
             rect(-470, -290, 940, 520, SKY, stroke=False),
             rect(-470, 120, 940, 110, GRASS, stroke=False),
             circle(360, -200, 50, YELLOW, sw=4)]
    for x in (-380, -120, 200):
        items.append(star(x, -230, 18, light(PINK, 0.2), sw=3))
    items += [inst(figure(n), None, x, 150, scale=0.62) for n, x in back]
    items += [inst(cheering(n), None, x, 225, scale=0.62) for n, x in front]
    lib.art("coll.GroupPhoto", items, "the group photo: the thirteen characters together")


def show(lib):
    layers = [{"name": "backdrop", "keyframes": [keyframe(1, [
        rect(-1500, -800, 3000, 1600, light(SKY, 0.2), stroke=False),
        rect(-1500, ROW_Y - 40, 3000, 600, GRASS, stroke=False),
        line("M -1500 %d L 1500 %d" % (ROW_Y - 40, ROW_Y - 40), dark(GRASS, 0.85), 8)] +
        [inst("coll.Pennant", None, -1400 + 140 * i, -470, rotation=(6 if i % 2 else -6))
         for i in range(21)])]}]
    lib.art("coll.Pennant", [path("M -50 0 L 50 0 L 0 80 Z", c, sw=4) for c in (RED,)],
            "a red pennant of the group photo's bunting")
    for i, skin in enumerate((8, 13, 2, 11, 4, 7, 10, 1, 3, 5, 6, 9, 12)):
        s = 1 + 2 * i
        x = ROW_X[i]
        name = "p%d" % skin
        layers.append({"name": name, "keyframes": [
            keyframe(s, [inst(cheering(skin), name, x, ROW_Y + 700, scale=0.95)], tween="easeOut"),
            keyframe(s + 6, [inst(cheering(skin), name, x, ROW_Y - 160, scale=0.95)], tween="easeIn"),
            keyframe(s + 10, [inst(cheering(skin), name, x, ROW_Y, scale=0.95)], tween="easeOut"),
            keyframe(s + 12, [inst(cheering(skin), name, x, ROW_Y, scale=0.95)])]})
    layers.append({"name": "dim", "keyframes": [
        keyframe(PHOTO_IN, [rect(-1500, -800, 3000, 1600, INK, stroke=False, alpha=0.15)]),
        keyframe(PHOTO_IN + 4, [rect(-1500, -800, 3000, 1600, INK, stroke=False, alpha=0.3)]),
        keyframe(PHOTO_IN + 8, [rect(-1500, -800, 3000, 1600, INK, stroke=False, alpha=0.45)])]})
    layers.append({"name": "flash", "keyframes": [
        keyframe(FLASH, [inst("coll.Flash", "flash", 0, 0, alpha=1)], tween="easeOut"),
        keyframe(FLASH + 6, [inst("coll.Flash", "flash", 0, 0, alpha=0)], duration=1)]})
    lib.art("coll.Flash", [rect(-1500, -800, 3000, 1600, WHITE, stroke=False)], "the camera's flash")
    layers.append({"name": "photo", "keyframes": [
        keyframe(PHOTO_IN, [inst("coll.GroupPhoto", "photo", 0, 1000, scale=0.9, rotation=8)], tween="easeOut"),
        keyframe(PHOTO_REST, [inst("coll.GroupPhoto", "photo", 0, -20, scale=1.0, rotation=-3)])]})
    lib.add("DaHeZhao", {"class": "ui.caidan.DaHeZhao", "frames": SHOW_FRAMES, "layers": layers},
            "the group-photo show around the window's middle: 72 frames, the last one stays")


def wall_picture(lib):
    frame = [line("M -60 -112 L 0 -150 L 60 -112", dark(WOOD, 0.8), 4), circle(0, -150, 7, "#8395A7", sw=3),
             rect(-150, -110, 300, 220, WOOD, sw=6, radius=10)]
    inner = [rect(-128, -88, 256, 176, CREAM, stroke=dark(WOOD, 0.8), sw=4)]
    question = [path("M -34 -30 Q -34 -68 0 -68 Q 36 -68 36 -34 Q 36 -10 12 0 Q 2 6 2 22", None,
                     stroke=PURPLE, sw=20),
                circle(2, 52, 13, PURPLE, stroke=dark(PURPLE), sw=3)]
    photo = [inst("coll.GroupPhoto", None, 0, 0, scale=0.256)]
    lib.add("HeZhao", {"class": "ui.caidan.HeZhao", "stops": [1, 2], "layers": [{"name": "picture", "keyframes": [
        keyframe(1, frame + inner + question), keyframe(2, frame + photo)]}]},
        "the wall picture of the photo corner: 1 an empty frame with a question mark, 2 the group photo")


def build(lib):
    group_photo(lib)
    show(lib)
    wall_picture(lib)
