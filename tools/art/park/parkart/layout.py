"""Where everything stands in the park, and the park itself: YouLeChang with its day and
night pictures (cut into segments that share their symbols), its marker layer, the lamps,
signposts and day-night switch, its object layer `containerView`, and the night overlay
YouLeChangDark whose light holes sit on the street lamps.

Floor units: the park is 20749 wide (its pictures reach 20769); y 0 at the top, the path's
back edge near y 870 and the ground line near y 912, above the drawer (which covers from
y 967 when it is open)."""
import math

from . import doors as doors_mod
from .common import (PATH, WHITE, dark, ellipse, glow, inst, light,
                     line, linear, path, poly, r2, rect, shifted, to_night)
from .props import BENCH_LEGS, GATE_FLOOR, LAMP_HEAD

PARK_WIDTH = 20749
PICTURE_WIDTH = 20770  # the tiles take x 0 to 20769
SEGMENTS = 10
SEG = PICTURE_WIDTH // SEGMENTS  # 2077
HEIGHT = 1080
EDGE_Y = 870     # the back edge of the path
GROUND_Y = 912   # where dropped things land


def path_edge(x):
    return EDGE_Y + 6 * math.sin(x / 530.0)


def ground(x):
    return GROUND_Y + 5 * math.sin(x / 1300.0)


# --- the attractions, by floor x (origins; y as each piece needs) ---------------------------

ENTRANCE_X = {"restaurant": 2800, "giftshop": 7850, "circus": 11200, "haunted": 17200, "game": 18500}
DOOR_GROUND = 905  # the settle line of every entrance, in floor units

LAMPS = [("lamp1", 1320), ("lamp2", 6030), ("lamp3", 10420), ("lamp4", 14350), ("lamp5", 17700)]
SIGNPOSTS = [("zhishipaiMenKou", 300), ("bingjilingPang", 7150), ("youxishiPang", 19250)]
SIGNPOST_FOOT = 258
SWITCHER = (1180, 232)  # its top stays on screen while the open drawer raises the park by 113
# The wall picture of the group photo (HeZhao, collection.json) hangs on the front of the
# photo balcony, below its platform, over the middle post.
WALL_PICTURE = (4773, 640)

# The camera shows the floor from this point, 498 x 305 units of it.
PREVIEW = (4524, 160, 498, 305)
BALCONY_Y = 460

RIDES = [("guoShanChe", "shiwai.GuoShanChe", 15300, 930), ("haiDaoChuan", "shiwai.HaiDaoChuan", 9100, 930),
         ("moTianLun", "shiwai.MoTianLun", 12700, 930), ("muMa", "shiwai.MuMa", 3850, 935)]


def entrance_pos(key):
    d = doors_mod.DOORS[key]
    return ENTRANCE_X[key], DOOR_GROUND - d["settle"]


def objects():
    """The children of containerView, back to front: (name, symbol, x, y)."""
    out = []
    out.append(("muMa",) + tuple(_ride("muMa")))
    for key in ("restaurant", "giftshop", "circus", "haunted", "game"):
        x, y = entrance_pos(key)
        out.append((_entrance_name(key), doors_mod.DOORS[key]["symbol"], x, y))
    out += doors_mod.diamonds()
    out += [
        ("moTianLun",) + tuple(_ride("moTianLun")),
        ("haiDaoChuan",) + tuple(_ride("haiDaoChuan")),
        ("guoShanChe",) + tuple(_ride("guoShanChe")),
        ("shouPiaoTing", "shiwai.ShouPiaoTing", 760, 925),
        ("ticketCounter", "shiwai.TicketCounter", 1130, 925),
        ("yanPiaoJi", "shiwai.YanPiaoJi", 1830, ground(1830) - GATE_FLOOR),
        ("photosWall", "shiwai.PhotosWall", 5450, 880),
        ("plant1", "shiwai.Plant", 4990, 905),
        ("plant2", "shiwai.Plant", 5900, 910),
        ("uCamera", "shiwai.UCamera", 4420, 920 - 300),
        ("longChair", "shiwai.LongChair", 5450, 945 - BENCH_LEGS),
        ("iceCreamTruck", "shiwai.IceCreamTruck", 6550, 950),
        ("rubbishBin1", "shiwai.RubbishBin", 6980, 918),
        ("clawnBubbles", "shiwai.ClawnBubbles", 10000, 915),
        ("mianHuaTang", "shiwai.MianHuaTang", 13750, 1055),
        ("rubbishBin2", "shiwai.RubbishBin", 17950, 918),
    ]
    return out


def _ride(name):
    for n, sym, x, y in RIDES:
        if n == name:
            return sym, x, y
    raise KeyError(name)


def _entrance_name(key):
    return {"restaurant": "restaurantButton", "giftshop": "giftShopButton", "circus": "maXiTuan",
            "haunted": "guiWuButton", "game": "gameButton"}[key]


# --- the pictures ---------------------------------------------------------------------------

def _hill(x, base, amp):
    return base + amp[0] * math.sin(x / amp[1] + amp[2]) + amp[3] * math.sin(x / amp[4] + amp[5])


FAR_HILL = (560, (46, 820.0, 0.4, 28, 330.0, 1.7))
NEAR_HILL = (700, (30, 600.0, 2.2, 16, 240.0, 0.3))


def _outline(fn):
    """Points of a curve across the whole picture, and its closed shape down to the bottom."""
    pts = [(x, fn(x)) for x in range(0, PICTURE_WIDTH, 40)] + [(PICTURE_WIDTH, fn(PICTURE_WIDTH))]
    shape = poly(pts, close=False) + " L %d %d L 0 %d Z" % (PICTURE_WIDTH, HEIGHT, HEIGHT)
    inset = [(3, pts[0][1])] + pts[1:-1] + [(PICTURE_WIDTH - 3, pts[-1][1])]
    return shape, poly(inset, close=False)


def land(lib):
    """The sky, the hills and the path, each one shape across the whole park (so no cut
    shows between segments), by day and by night."""
    sky_day = rect(0, 0, PICTURE_WIDTH, HEIGHT, linear(0, 0, 0, 760, [[0, "#5AB9EA"], [1, "#D2F1FC"]]), stroke=False)
    sky_night = rect(0, 0, PICTURE_WIDTH, HEIGHT, linear(0, 0, 0, 760, [[0, "#0E1B3D"], [1, "#31477F"]]),
                     stroke=False)
    far, far_top = _outline(lambda x: _hill(x, *FAR_HILL))
    near, near_top = _outline(lambda x: _hill(x, *NEAR_HILL))
    far_c, near_c = "#A9DDB0", "#8FD08A"
    sky_day["_dayOnly"] = True
    sky_night["_nightOnly"] = True
    sky_night["_night"] = {"fill": sky_night["fill"]}
    lib.art_day_night("park.Land", [sky_day, sky_night,
                                    path(far, far_c, stroke=False), line(far_top, dark(far_c, 0.85), 5),
                                    path(near, near_c, stroke=False), line(near_top, dark(near_c, 0.85), 5)],
                      "the sky and the hills behind the whole park")
    edge, edge_top = _outline(path_edge)
    lib.art_day_night("park.Path", [path(edge, PATH, stroke=False), line(edge_top, dark(PATH, 0.8), 6)],
                      "the path along the whole park")


def _stones(i):
    """Paving along the middle of the path, in segment i's own coordinates."""
    x0 = i * SEG
    items = []
    x = 40
    while x < SEG - 40:
        items.append(ellipse(x, 1000 + 14 * math.sin((x0 + x) / 170.0), 44, 12, light(PATH, 0.4), stroke=False))
        x += 160
    return items


class Scene:
    """Background items by floor x, in four layers; each layer is cut into segments.
    "back" and "ground" are exact strips (their segments meet edge to edge); "scene" and
    "edge" hold things that stand behind and along the path and may reach over a cut."""

    LAYERS = ("back", "scene", "ground", "edge")

    def __init__(self):
        self.items = {k: [] for k in self.LAYERS}

    def put(self, layer, symbol, x, y, **kw):
        self.items[layer].append((x, inst(symbol, None, 0, y, **kw)))

    def put_item(self, layer, x, item):
        self.items[layer].append((x, item))

    def segment_items(self, layer, i):
        x0 = i * SEG
        out = []
        for x, it in self.items[layer]:
            if x0 <= x < x0 + SEG or (i == SEGMENTS - 1 and x >= x0 + SEG):
                out += shifted([it], x - x0)
        return out


def scenery(lib):
    """Fills the background layers."""
    sc = Scene()
    # clouds and sky balloons in the back strip (kept inside their segment)
    for i in range(SEGMENTS):
        x0 = i * SEG
        for k, (fx, y, s) in enumerate(((0.2, 150, 1.0), (0.62, 260, 0.75), (0.9, 110, 0.6))):
            sc.put("back", "park.Cloud", x0 + fx * SEG, y, scale=s)
        for k in range(9):
            sx = x0 + 80 + (k * 233 + i * 97) % (SEG - 160)
            sy = 40 + (k * 131 + i * 53) % 380
            item = inst("park.Star", None, 0, sy, scale=0.6 + (k % 3) * 0.3)
            item["_nightOnly"] = True
            sc.put_item("back", sx, item)
    # (clear of the carousel's canopy, which would hide the balloon and leave its string)
    for x, y in ((3300, 150), (8600, 240), (12000, 200), (19700, 260)):
        sc.put("back", "park.SkyBalloon", x, y, scale=0.8)
    # the houses behind the entrances
    houses = {"restaurant": "park.RestaurantHouse", "giftshop": "park.GiftShopHouse", "circus": "park.CircusTent",
              "haunted": "park.HauntedHouse", "game": "park.GameHouse"}
    for key, sym in houses.items():
        x, _ = entrance_pos(key)
        sc.put("scene", sym, x + house_offset(key), EDGE_Y + 6)
    sc.put("scene", "park.PhotoBalcony", PREVIEW[0], BALCONY_Y)
    sc.put("scene", "park.FlowerArch", 20000, EDGE_Y + 6)
    sc.put("scene", "park.TreeRound", 19560, EDGE_Y + 4, scale=1.15)
    sc.put("scene", "park.TreePine", 20460, EDGE_Y + 4, scale=1.2)
    sc.put("edge", "park.Fountain", 20000, 958)
    sc.put("edge", "park.FlowerBed", 19640, 948)
    sc.put("edge", "park.FlowerBed", 20360, 948)
    # trees, fences, bushes and flowers where nothing big stands
    busy = [(x - 520, x + 520) for x in ENTRANCE_X.values()] + [(PREVIEW[0] - 60, PREVIEW[0] + 560),
                                                               (19300, 20700)]
    tree_syms = ("park.TreeRound", "park.TreePine", "park.TreeSmall")
    x = 120
    k = 0
    while x < PICTURE_WIDTH - 160:
        if not any(a <= x <= b for a, b in busy):
            sc.put("scene", tree_syms[k % 3], x, EDGE_Y + 4 + (k % 2) * 4, scale=0.9 + (k % 4) * 0.08)
        x += 340 + (k * 137) % 260
        k += 1
    x = 160
    k = 0
    while x < PICTURE_WIDTH - 160:
        if not any(a + 80 <= x <= b - 80 for a, b in busy):
            sc.put("edge", "park.Bush" if k % 3 else "park.Fence", x, path_edge(x) + 8)
        x += 260 + (k * 71) % 180
        k += 1
    for x in range(200, PICTURE_WIDTH - 100, 610):
        sc.put("edge", "park.Flowers", x, HEIGHT - 12)
    for x in (2140, 8450, 14300):
        sc.put("scene", "park.Bunting", x, 560)
    return sc


def house_offset(key):
    """Where a house stands relative to its entrance's x."""
    d = doors_mod.DOORS[key]
    return (d["x0"] + d["x1"]) / 2.0 if key != "haunted" else (d["x0"] + d["x1"]) / 2.0 + 100


def house_doorway(key):
    """The hollow of a house behind its entrance's door, in the house's own space."""
    x0, x1, top = doors_mod.house_doorways()[key]
    ex, ey = entrance_pos(key)
    off = house_offset(key)
    base = EDGE_Y + 6
    return (x0 - off, x1 - off, ey + top - base)


def pictures(lib, sc):
    land(lib)
    day_children = [inst("park.Land")]
    night_children = [inst("park.LandN")]
    for layer in Scene.LAYERS:
        if layer == "ground":
            day_children.append(inst("park.Path"))
            night_children.append(inst("park.PathN"))
        for i in range(SEGMENTS):
            items = sc.segment_items(layer, i)
            if layer == "ground":
                items = _stones(i) + items
            if not items:
                continue
            name = "park.Day.%s%d" % (layer, i + 1)
            night_name = "park.Night.%s%d" % (layer, i + 1)
            lib.art(name, [it for it in items if not it.get("_nightOnly")])
            lib.art(night_name, to_night(items, lib.night_names))
            day_children.append(inst(name, None, i * SEG, 0))
            night_children.append(inst(night_name, None, i * SEG, 0))
    lib.add("park.DayView", {"content": day_children},
            "the park by day, 20770 wide: the land in one piece, the rest in ten segments of 2077")
    lib.add("park.NightView", {"content": night_children}, "the park by night, the same scene darker and lit")


# --- markers --------------------------------------------------------------------------------

MARKER_CLASSES = ["Disable2Bottom", "Disable2Up", "Disable2Left", "Disable2Right", "Disable2BottomLeft",
                  "Disable2BottomRight"]


# The marker symbols are the play engine's (engine.json): 100 x 100 squares of each no-go
# class, scaled to the area they mark, and the vertex clip of ground lines.
MARKER_SYMBOL = "engine.%s"
LINE_POINT = "engine.DisablePoint"


def ground_lines():
    """The ground lines, each a list of up to eight points in floor units, in the order the
    floor asks them: the photo balcony first (things dropped above it land on it), then the
    path, which dips in front of the fountain plaza."""
    lines = [[(PREVIEW[0] + 8, BALCONY_Y), (PREVIEW[0] + PREVIEW[2] // 2, BALCONY_Y),
              (PREVIEW[0] + PREVIEW[2] - 8, BALCONY_Y)]]
    pts = []
    x = 0
    while x < 19480:
        pts.append((x, r2(ground(x))))
        x += 580
    pts.append((19480, r2(ground(19480))))
    pts += [(19520, 962), (20480, 962), (20520, r2(ground(20520))), (20799, r2(ground(20799)))]
    # cut into lines of at most eight points that share their ends
    while len(pts) > 1:
        lines.append(pts[:8])
        pts = pts[7:]
    return lines


# No-go areas: (class, x, y, width, height) in floor units.
AREAS = [
    ("Disable2Right", -100, 0, 160, 1100),            # keep things off the park's left edge
    ("Disable2Left", 20640, 0, 200, 1100),            # and off the strip right of the scroll's end
    ("Disable2Up", 0, 1000, 20799, 100),              # nothing rests under the open drawer
    ("Disable2Bottom", 19780, 884, 440, 68),          # the fountain's basin
    ("Disable2BottomLeft", 19530, 900, 220, 50),      # the flower beds beside it
    ("Disable2BottomRight", 20250, 900, 220, 50),
]


def area_views(lib):
    children = []
    for i, pts in enumerate(ground_lines()):
        name = "park.GroundLine%d" % (i + 1)
        ox, oy = pts[0]
        lib.add(name, {"class": "ui.disableShapes.DisableLine", "content": [
            line(poly([(x - ox, y - oy) for x, y in pts], close=False), "#E84A5F", 4, alpha=0.8)] + [
            inst(LINE_POINT, "p%d" % (k + 1), x=x - ox, y=y - oy) for k, (x, y) in enumerate(pts)]},
            "ground line %d" % (i + 1))
        children.append(inst(name, "line%d" % (i + 1), x=ox, y=oy))
    for i, (cls, x, y, w, h) in enumerate(AREAS):
        children.append(inst(MARKER_SYMBOL % cls, "area%d" % (i + 1), x=x, y=y, scaleX=w / 100.0, scaleY=h / 100.0))
    lib.add("park.AreaViews", {"content": children}, "the park's no-go areas and ground lines")


# --- the park -------------------------------------------------------------------------------

def container_view(lib):
    children = [inst(sym, name, x=x, y=y) for name, sym, x, y in objects()]
    fg = []
    for x in range(520, PICTURE_WIDTH - 200, 1230):
        fg.append(inst("park.Flowers", None, x=x, y=HEIGHT + 4, scale=1.2))
    lib.add("park.Foreground", {"content": fg}, "flowers at the park's front edge, in front of everything")
    children.append(inst("park.Foreground", "foreground"))
    lib.add("park.ContainerView", {"content": children},
            "the park's object layer: entrances, rides, stalls, the ticket booth and gate, the photo corner")


def park(lib):
    top = [inst("park.NightView", "nightView"), inst("park.DayView", "dayView"),
           inst("park.AreaViews", "areaViews")]
    for name, x in LAMPS:
        top.append(inst("shiwai.LuDeng", name, x=x, y=r2(path_edge(x) + 4)))
    for name, x in SIGNPOSTS:
        top.append(inst("shiwai.LuBiao", name, x=x, y=r2(path_edge(x) + 6 - SIGNPOST_FOOT)))
    top.append(inst("DayNightSwitcher", "dayNightSwitcher", x=SWITCHER[0], y=SWITCHER[1]))
    top.append(inst("HeZhao", "heZhao", x=WALL_PICTURE[0], y=WALL_PICTURE[1]))
    top.append(inst("park.ContainerView", "containerView"))
    lib.add("WaiJingContainer", {}, "the outdoor floor's ground layer, made by the floor: no art of its own")
    lib.add("YouLeChang", {"class": "ui.YouLeChang", "content": top},
            "the outdoor park, 20749 wide: its pictures, markers, lamps, signposts, switch, wall picture and objects")
    holes = []
    for name, _ in LAMPS:
        hx, hy = lamp_head(name)
        holes.append(inst("park.LightHole", name, x=r2(hx), y=r2(hy)))
    lib.art("park.LightHole", [glow(0, 0, 230, WHITE, 1.0)], "a soft round hole of lamp light")
    lib.add("YouLeChangDark", {"class": "ui.YouLeChangDark", "content": holes},
            "the park's night overlay: its light holes lamp1-lamp5 sit on the street lamps")


def lamp_head(name):
    for n, x in LAMPS:
        if n == name:
            return x + LAMP_HEAD[0], r2(path_edge(x) + 4) + LAMP_HEAD[1]
    raise KeyError(name)
