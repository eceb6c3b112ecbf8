"""The game scene's effect clips: BalloonBomb, the burst of a popped balloon (its pieces are
`BurstPiece`s of clips.json, whose colour follows the burst's `colorId`; it stops on its last
frame, which shows nothing), and BombSmoke, a puff of smoke that plays once and stops on a
last frame that shows nothing."""
import math

from .kit import GREY, WHITE, circle, glow, inst, keyframe, light, star, YELLOW

BURST_FRAMES = 12
SMOKE_FRAMES = 14


def build(lib):
    pieces = 8
    layers = []
    for i in range(pieces):
        a = math.radians(i * 360.0 / pieces + 10)
        far = 150 + 30 * (i % 3)
        p = lambda k, **kw: inst("BurstPiece", "piece%d" % i, **kw)
        layers.append({"name": "piece%d" % i, "keyframes": [
            keyframe(1, [p(0, x=math.cos(a) * 10, y=math.sin(a) * 10, scale=0.2, rotation=i * 45)], tween="easeOut"),
            keyframe(BURST_FRAMES - 1, [p(1, x=math.cos(a) * far, y=math.sin(a) * far, scale=0.12,
                                          rotation=i * 45 + 90, alpha=0)], duration=1),
        ]})
    lib.art("effects.Pop", [star(0, 0, 90, YELLOW, r_in=40, n=8, sw=4), circle(0, 0, 30, WHITE, stroke=False)],
            "the flash of a pop")
    layers.append({"name": "flash", "keyframes": [
        keyframe(1, [inst("effects.Pop", "pop", scale=0.5)], tween="easeOut"),
        keyframe(5, [inst("effects.Pop", "pop", scale=1.2, alpha=0)], duration=1)]})
    lib.add("BalloonBomb", {"class": "ui.base.BalloonBomb", "frames": BURST_FRAMES, "stops": [BURST_FRAMES],
                            "layers": layers},
            "a balloon's burst: coloured pieces fly apart; frame 12, empty, is the end")
    puffs = [(0, 0, 60), (-50, 10, 44), (50, 12, 46), (-20, -36, 40), (26, -34, 42)]
    lib.art("effects.SmokeCloud", [circle(x, y, r, light(GREY, 0.7), stroke=light(GREY, 0.3), sw=4) for x, y, r in puffs]
            + [circle(-14, -10, 20, WHITE, stroke=False, alpha=0.6)], "a round puff of smoke")
    lib.add("BombSmoke", {"frames": SMOKE_FRAMES, "stops": [SMOKE_FRAMES], "layers": [{"name": "smoke", "keyframes": [
        keyframe(1, [inst("effects.SmokeCloud", "cloud", scale=0.3)], tween="easeOut"),
        keyframe(6, [inst("effects.SmokeCloud", "cloud", scale=1.1, alpha=0.9)], tween="easeIn"),
        keyframe(SMOKE_FRAMES - 1, [inst("effects.SmokeCloud", "cloud", y=-60, scale=1.5, alpha=0)], duration=1),
    ]}]}, "a puff of smoke: grows, rises and fades; its last frame, 14, shows nothing")
