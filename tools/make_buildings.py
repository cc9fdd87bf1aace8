#!/usr/bin/env python3
"""Draws the 281 building pictures and writes their models, from the building table.

    python3 tools/make_buildings.py           # rewrite pictures, models and the atlas index
    python3 tools/make_buildings.py --check   # exit 1 when a file differs from what this writes
    python3 tools/make_buildings.py --preview DIR 1 36 96   # only these pictures, into DIR

Reads data/CSV/Table_Buildings_v5.6.csv (run tools/make_tables.py first): Type, Rank and
Bld_Height of each building. Writes, for the resource name t_nnnn of every building (the same
mapping as List_BuildingPrefabs: the type blocks and the later list, taken from make_tables.py):

    data/Sprites/atlas_BldRender/Render_t_nnnn.png   256x256 picture, transparent background
    data/Models/Buildings/Typet/t_nnnn.json           model: a few coloured parts
    data/Sprites/atlas_BldRender/Render_Reward_g.png  the village trophy of grade g (C, B, A)
    data/Atlases/atlas_BldRender.json                 the atlas index, exactly those pictures

Pictures: a little building in a three-quarter view, drawn by type (residence: gabled house;
hotel: tall block with balconies and a rooftop sign; restaurant: striped awning and a plate sign;
shopping: shop windows under a sign band; landmark: a stone tower with a dome, spire or lantern),
taller for a taller Bld_Height, with a gold trim and star badge for rare buildings and a glow
with a sun badge for holy ones. Colours, roof shape, windows and details vary per building,
seeded by its number, and the picture and model of one building share them. Only the standard
library is used: a small polygon filler, then an 8-bit palette PNG (zlib) with transparency, so
the 281 pictures stay small.

Models (see buildings/BuildingModel.h for the reader): {"model", "building", "type", "rank",
"height", "parts": [{"name", "shape", "at", "size", "rot", "color"}]}. Units: a tile is 2 units
wide; every part stays within 0.8 of the centre; the highest point is Bld_Height x 0.15 units.
Shapes: box, prism (roof ridge along local x), pyramid, cylinder, cone, dome (half sphere).
"at" is the centre of the part, y up from the ground, the front facing -z; "rot" is in degrees.
The output is the same on every run.
"""
import json
import math
import pathlib
import random
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
TABLE = DATA / "CSV" / "Table_Buildings_v5.6.csv"
SPRITES = DATA / "Sprites" / "atlas_BldRender"
MODELS = DATA / "Models" / "Buildings"
ATLAS = DATA / "Atlases" / "atlas_BldRender.json"

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_tables import BLOCKS, LATER_TYPES  # noqa: E402  (one mapping for both tools)

SIZE = 256
GROUND = 236           # picture: ground line of the building's front
UNITS_PER_METRE = 0.15  # model: height units per metre of Bld_Height
HALF_TILE = 0.8         # model: parts stay within this distance of the centre


# ---------------------------------------------------------------- catalogue

def resource_name(num):
    for t, first, count in BLOCKS:
        if first <= num < first + count:
            return t, num - first + 1
    code = LATER_TYPES[num - 199]
    return code // 10000, code % 10000


def read_table():
    lines = TABLE.read_text(encoding="utf-8").splitlines()
    head = lines[0].split(",")
    rows = []
    for line in lines[1:]:
        cells = dict(zip(head, line.split(",")))
        rows.append({"num": int(cells["Num"]), "type": int(cells["Type"]), "rank": int(cells["Rank"]),
                     "height": int(cells["Bld_Height"])})
    return rows


# ---------------------------------------------------------------- colours

def hexc(c):
    return "#%02x%02x%02x" % c[:3]


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1, towards white) copy of an opaque colour."""
    if f <= 1:
        return tuple(max(0, int(v * f)) for v in c[:3]) + (255,)
    t = f - 1
    return tuple(min(255, int(v + (255 - v) * t)) for v in c[:3]) + (255,)


def rgb(h):
    return (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16), 255)


OUTLINE = (52, 40, 48, 255)
SHADOW = (30, 24, 40, 70)
GLASS = rgb("#8ec9e8")
GLASS_DARK = rgb("#5a93bd")
FRAME = rgb("#f6f1e6")
GOLD = rgb("#f2c230")
GOLD_DARK = rgb("#b88a12")
HOLY = rgb("#a678e0")
HOLY_GLOW = (255, 246, 196, 110)
WOOD = rgb("#8a5a36")

WALLS = {
    1: ["#f6e3c3", "#f3c9a8", "#fbeeb0", "#cfe8cf", "#f7f4ee", "#f4cfd6", "#e6d6f0"],
    2: ["#e9f1f8", "#cfe0f2", "#f3ead8", "#dfe9e3", "#f8f8f8", "#d6dcef"],
    3: ["#f2d1b0", "#e8b48f", "#f6e2c6", "#e3c19e", "#f4d6c8"],
    4: ["#e8f2dc", "#f7f2e4", "#dde8f0", "#f2e6f0", "#efe9d2"],
    5: ["#d9d4cc", "#e4d6bf", "#cfcbd8", "#e2ddd0", "#d4c7b4"],
}
ROOFS = {
    1: ["#c8553d", "#a8432f", "#8b5a3c", "#5f7fa8", "#6f8f4e", "#b56a2d"],
    2: ["#3f6fa8", "#5a6a80", "#2f8a8a"],
    3: ["#b23a3a", "#8f4a2a", "#c26a2a", "#6a7f3a"],
    4: ["#3a8a5a", "#d07a2a", "#4a6fb0", "#b03a6a", "#7a4ab0"],
    5: ["#6a58a8", "#4a7a9a", "#a8563c", "#3f8a6a", "#8a6a3a"],
}
AWNINGS = [("#d9463b", "#fbf4ea"), ("#2f8f5a", "#fbf4ea"), ("#3f6fb8", "#fbf4ea"), ("#e0a020", "#fff6e0"),
           ("#b03a8a", "#fbeef6")]
SHUTTERS = ["#4f8a5a", "#3f6fa8", "#a8563c", "#6a5a8a"]


# ---------------------------------------------------------------- design shared by picture and model

def design(row):
    num, typ, rank, h = row["num"], row["type"], row["rank"], row["height"]
    rnd = random.Random(num * 7919 + 17)
    d = {"num": num, "type": typ, "rank": rank, "height_m": h}
    d["wall"] = rgb(rnd.choice(WALLS[typ]))
    d["roof"] = rgb(rnd.choice(ROOFS[typ]))
    d["awning"] = tuple(rgb(c) for c in rnd.choice(AWNINGS))
    d["shutter"] = rgb(rnd.choice(SHUTTERS))
    # Picture: 72 px for the lowest building, 222 px for the tallest, in proportion between.
    d["total_px"] = 72 + (min(max(h, 4), 40) - 4) * 150 / 36
    if typ == 1:
        d["w"] = rnd.randint(92, 118)
        d["dep"] = rnd.randint(40, 54)
        d["roof_kind"] = rnd.choice(["gable_x", "gable_x", "gable_z"])
        d["roof_frac"] = 0.36 if h < 10 else 0.24
        d["chimney"] = rnd.random() < 0.7
        d["shutters"] = rnd.random() < 0.5
        d["flowers"] = rnd.random() < 0.5
    elif typ == 2:
        d["w"] = rnd.randint(96, 126)
        d["dep"] = rnd.randint(46, 60)
        d["roof_kind"] = "flat"
        d["roof_frac"] = 0.10
        d["balconies"] = rnd.random() < 0.7
    elif typ == 3:
        d["w"] = rnd.randint(108, 138)
        d["dep"] = rnd.randint(44, 58)
        d["roof_kind"] = rnd.choice(["flat", "gable_x"])
        d["roof_frac"] = 0.28 if d["roof_kind"] != "flat" else 0.10
        d["chimney"] = True
    elif typ == 4:
        d["w"] = rnd.randint(120, 148)
        d["dep"] = rnd.randint(44, 58)
        d["roof_kind"] = rnd.choice(["flat", "flat", "gable_x"])
        d["roof_frac"] = 0.26 if d["roof_kind"] != "flat" else 0.10
        d["sign_blocks"] = [rgb(rnd.choice(["#d9463b", "#2f6fb8", "#e0a020", "#2f8f5a", "#b03a8a"]))
                            for _ in range(rnd.randint(3, 5))]
    else:
        d["w"] = rnd.randint(58, 76)
        d["dep"] = rnd.randint(38, 48)
        d["roof_kind"] = rnd.choice(["dome", "spire", "lantern"])
        d["roof_frac"] = {"dome": 0.26, "spire": 0.38, "lantern": 0.30}[d["roof_kind"]]
        d["stripes"] = d["roof_kind"] == "lantern" and rnd.random() < 0.6
        d["clock"] = d["roof_kind"] != "lantern" and rnd.random() < 0.6
        d["flag"] = rgb(rnd.choice(["#d9463b", "#2f6fb8", "#e0a020", "#2f8f5a"]))
    d["door_at"] = rnd.choice([0.5, 0.5, 0.3, 0.7]) if typ in (1, 3) else 0.5
    return d


# ---------------------------------------------------------------- rasteriser

class Canvas:
    def __init__(self):
        self.px = [None] * (SIZE * SIZE)   # RGBA tuples, None = transparent
        self.kind = bytearray(SIZE * SIZE)  # 0 empty, 1 solid, 2 soft (shadow, glow)

    def put(self, x, y, c, soft=False):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            i = y * SIZE + x
            if soft and self.kind[i] == 1:
                return
            self.px[i] = c
            self.kind[i] = 2 if soft else 1

    def poly(self, pts, c, soft=False):
        """Even-odd fill sampled at pixel centres."""
        if len(pts) < 3:
            return
        ys = [p[1] for p in pts]
        y0 = max(0, int(math.floor(min(ys))))
        y1 = min(SIZE - 1, int(math.ceil(max(ys))))
        n = len(pts)
        for y in range(y0, y1 + 1):
            sy = y + 0.5
            xs = []
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                xa = int(math.ceil(xs[k] - 0.5))
                xb = int(math.floor(xs[k + 1] - 0.5))
                for x in range(max(0, xa), min(SIZE - 1, xb) + 1):
                    self.put(x, y, c, soft)

    def rect(self, x0, y0, x1, y1, c, soft=False):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c, soft)

    def ellipse(self, cx, cy, rx, ry, c, soft=False, top_only=False):
        steps = 40
        pts = []
        for i in range(steps + 1 if top_only else steps):
            a = (math.pi * i / steps) if top_only else (2 * math.pi * i / steps)
            pts.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
        self.poly(pts, c, soft)

    def line(self, x0, y0, x1, y1, c, width=1.0):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], c)

    def outline(self, c, passes=2):
        """Rings the solid shapes with a dark edge, as a cartoon would."""
        for _ in range(passes):
            grow = []
            for y in range(SIZE):
                row = y * SIZE
                for x in range(SIZE):
                    i = row + x
                    if self.kind[i] == 1:
                        continue
                    if ((x > 0 and self.kind[i - 1] == 1) or (x < SIZE - 1 and self.kind[i + 1] == 1)
                            or (y > 0 and self.kind[i - SIZE] == 1) or (y < SIZE - 1 and self.kind[i + SIZE] == 1)):
                        grow.append(i)
            for i in grow:
                self.px[i] = c
                self.kind[i] = 1

    def png(self):
        palette = {}
        order = [None]
        rows = bytearray()
        for y in range(SIZE):
            rows.append(0)
            for x in range(SIZE):
                c = self.px[y * SIZE + x]
                if c is None:
                    rows.append(0)
                    continue
                k = palette.get(c)
                if k is None:
                    k = len(order)
                    if k > 255:
                        raise SystemExit("a picture needs more than 255 colours")
                    palette[c] = k
                    order.append(c)
                rows.append(k)
        plte = bytearray(3)
        trns = bytearray([0])
        for c in order[1:]:
            plte += bytes(c[:3])
            trns.append(c[3])

        def chunk(tag, body):
            return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
                + chunk(b"PLTE", bytes(plte)) + chunk(b"tRNS", bytes(trns))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- picture

class Box:
    """Screen frame of a block in the three-quarter view: front face plus a receding side."""

    def __init__(self, x0, w, base, h, dep):
        self.x0, self.x1 = x0, x0 + w
        self.base, self.top = base, base - h
        self.sx, self.sy = dep * 0.62, dep * 0.42

    def side(self, t, y):
        """Point on the right face at depth t (0 front .. 1 back) and front height y."""
        return (self.x1 + t * self.sx, y - t * self.sy)


def draw_block(cv, b, wall, top_colour=None):
    cv.rect(b.x0, b.top, b.x1, b.base, wall)
    cv.poly([(b.x1, b.base), b.side(1, b.base), b.side(1, b.top), (b.x1, b.top)], shade(wall, 0.78))
    if top_colour:
        cv.poly([(b.x0, b.top), (b.x1, b.top), b.side(1, b.top), (b.x0 + b.sx, b.top - b.sy)], top_colour)
    # Corner line where the faces meet.
    cv.line(b.x1, b.top, b.x1, b.base, shade(wall, 0.62), 1.2)


def window(cv, x, y, w, h, d, lit=False):
    cv.rect(x - 2, y - 2, x + w + 2, y + h + 2, FRAME)
    cv.rect(x, y, x + w, y + h, rgb("#ffe7a0") if lit else GLASS)
    cv.poly([(x, y + h), (x + w, y), (x + w, y + h * 0.45), (x + w * 0.45, y + h)], shade(GLASS, 1.35))
    if w >= 10:
        cv.line(x + w / 2, y, x + w / 2, y + h, FRAME, 1.6)
    if h >= 12:
        cv.line(x, y + h / 2, x + w, y + h / 2, FRAME, 1.6)
    if d.get("shutters"):
        cv.rect(x - 7, y - 1, x - 3, y + h + 1, d["shutter"])
        cv.rect(x + w + 3, y - 1, x + w + 7, y + h + 1, d["shutter"])
    if d.get("flowers"):
        cv.rect(x - 2, y + h + 2, x + w + 2, y + h + 6, WOOD)
        for k in range(3):
            cv.ellipse(x + (k + 0.5) * w / 3, y + h + 1, 2.5, 2.5, rgb("#e0506a") if k % 2 else rgb("#f2d040"))


def side_window(cv, b, t0, t1, y0, y1):
    cv.poly([b.side(t0, y0), b.side(t1, y0), b.side(t1, y1), b.side(t0, y1)], GLASS_DARK)


def door(cv, cx, base, w, h, colour):
    cv.rect(cx - w / 2 - 2, base - h - 2, cx + w / 2 + 2, base, FRAME)
    cv.rect(cx - w / 2, base - h, cx + w / 2, base, colour)
    cv.ellipse(cx, base - h, w / 2, w / 3, colour, top_only=True)
    cv.ellipse(cx + w / 4, base - h / 2, 1.5, 1.5, GOLD)


def gable_x(cv, b, rh, roof, wall):
    """Ridge along the width: a front slope and a gable end on the right."""
    ov = 6
    ridge_y = b.top - b.sy / 2 - rh
    left, right = (b.x0 - ov + b.sx / 2, ridge_y), (b.x1 + b.sx / 2, ridge_y)
    cv.poly([(b.x1, b.top), b.side(1, b.top), right], shade(wall, 0.78))
    cv.poly([(b.x0 - ov, b.top + 4), (b.x1 + ov * 0.3, b.top + 4), right, left], roof)
    cv.poly([(b.x1 + ov * 0.3, b.top + 4), b.side(1, b.top + 4), (right[0] + 2, right[1] - 1), right], shade(roof, 0.72))
    steps = max(2, int((b.top + 4 - ridge_y) / 8))
    for k in range(1, steps):
        f = k / steps
        ya = b.top + 4 + (ridge_y - b.top - 4) * f
        xa = b.x0 - ov + (left[0] - b.x0 + ov) * f
        xb = b.x1 + ov * 0.3 + (right[0] - b.x1 - ov * 0.3) * f
        cv.line(xa, ya, xb, ya, shade(roof, 0.82), 1.2)
    return ridge_y


def gable_z(cv, b, rh, roof, wall):
    """Ridge front to back: a gable on the front and the right slope going back."""
    ov = 6
    mid = (b.x0 + b.x1) / 2
    apex = (mid, b.top - rh)
    cv.poly([(b.x0, b.top + 1), (b.x1, b.top + 1), apex], wall)
    cv.poly([apex, (b.x1 + ov, b.top + 5), (b.x1 + ov + b.sx, b.top + 5 - b.sy), (apex[0] + b.sx, apex[1] - b.sy)],
            roof)
    cv.line(b.x0 - ov, b.top + 5, apex[0], apex[1], shade(roof, 0.7), 5)
    cv.line(apex[0], apex[1], b.x1 + ov, b.top + 5, shade(roof, 0.7), 5)
    cv.ellipse(mid, b.top - rh * 0.42, 5, 5, FRAME)
    cv.ellipse(mid, b.top - rh * 0.42, 3.5, 3.5, GLASS)
    return apex[1]


def flat_roof(cv, b, roof):
    cv.poly([(b.x0 - 3, b.top), (b.x1 + 3, b.top), b.side(1, b.top), (b.x0 + b.sx - 3, b.top - b.sy)], shade(roof, 1.25))
    cv.rect(b.x0 - 3, b.top - 5, b.x1 + 3, b.top + 2, roof)
    cv.poly([(b.x1 + 3, b.top - 5), b.side(1, b.top - 5), b.side(1, b.top + 2), (b.x1 + 3, b.top + 2)], shade(roof, 0.75))
    return b.top - b.sy


def window_rows(cv, d, b, floors, first_floor, per_row, size=(12, 16), lit_every=0):
    w_avail = b.x1 - b.x0
    fh = (b.base - b.top) / floors
    ww, wh = size
    wh = min(wh, fh * 0.56)
    ww = min(ww, w_avail / per_row * 0.5)
    rnd = random.Random(d["num"])
    for f in range(first_floor, floors):
        yc = b.base - fh * (f + 0.5)
        for k in range(per_row):
            xc = b.x0 + w_avail * (k + 0.5) / per_row
            window(cv, xc - ww / 2, yc - wh / 2, ww, wh, d, lit=lit_every and rnd.random() < 0.15)
        t = 0.3
        while t < 0.85:
            side_window(cv, b, t, t + 0.2, yc - wh / 2, yc + wh / 2)
            t += 0.38
    return fh


def awning(cv, x0, x1, y, depth, colours, scallop=True):
    stripes = max(4, int((x1 - x0) / 10))
    sw = (x1 - x0) / stripes
    for k in range(stripes):
        c = colours[k % 2]
        cv.poly([(x0 + k * sw, y), (x0 + (k + 1) * sw, y), (x0 + (k + 1) * sw - 3, y + depth), (x0 + k * sw - 3, y + depth)], c)
        if scallop:
            cv.ellipse(x0 + (k + 0.5) * sw - 3, y + depth, sw / 2, sw / 3, c)
    cv.line(x0 - 1, y, x1 + 1, y, shade(colours[0], 0.7), 2)


def rank_marks(cv, d, b, roof_top):
    if d["rank"] == 1:
        cv.line(b.x0 - 4, b.top + 1, b.x1 + 4, b.top + 1, GOLD, 3)
        cv.line(b.x1 + 4, b.top + 1, b.side(1, b.top)[0] + 2, b.side(1, b.top)[1], GOLD_DARK, 3)
        star(cv, 30, 30, 18, GOLD, GOLD_DARK)
    elif d["rank"] == 2:
        cv.line(b.x0 - 4, b.top + 1, b.x1 + 4, b.top + 1, FRAME, 3)
        cv.line(b.x0 - 4, b.top + 4, b.x1 + 4, b.top + 4, GOLD, 2)
        cv.ellipse(30, 30, 20, 20, HOLY)
        cv.ellipse(30, 30, 16, 16, shade(HOLY, 1.3))
        for k in range(8):
            a = k * math.pi / 4
            cv.line(30 + 6 * math.cos(a), 30 + 6 * math.sin(a), 30 + 13 * math.cos(a), 30 + 13 * math.sin(a), FRAME, 3)
        cv.ellipse(30, 30, 6, 6, GOLD)


def star(cv, cx, cy, r, c, edge):
    def pts(rad):
        out = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = rad if k % 2 == 0 else rad * 0.45
            out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return out
    cv.poly(pts(r + 2), edge)
    cv.poly(pts(r), c)
    cv.poly(pts(r * 0.45), shade(c, 1.4))


def picture(d):
    cv = Canvas()
    typ, wall, roof = d["type"], d["wall"], d["roof"]
    total = d["total_px"]
    body_h = total * (1 - d["roof_frac"])
    # The design's sizes are the model's; the picture draws them a little larger to fill the frame.
    w, dep = d["w"] * 1.2, d["dep"] * 1.2
    x0 = 128 - (w + dep * 0.62) / 2
    if d["rank"] == 2:
        cv.ellipse(128 + dep * 0.3, GROUND - total / 2 - 6, (w + dep) * 0.62 + 12, total / 2 + 20, HOLY_GLOW, soft=True)
    cv.ellipse(128 + dep * 0.25, GROUND + 4, (w + dep * 0.62) / 2 + 14, 11, SHADOW, soft=True)

    if typ == 5:
        # Plinth, then the tower on it.
        pb = Box(x0 - 12, w + 24, GROUND, 16, dep + 10)
        draw_block(cv, pb, shade(wall, 0.9), shade(wall, 1.1))
        body_h -= 16
        b = Box(x0, w, GROUND - 16 - pb.sy * 0.3, body_h - pb.sy * 0.3, dep)
        draw_block(cv, b, wall)
        if d.get("stripes"):
            bands = 4
            bh = (b.base - b.top) / (bands * 2)
            for k in range(bands):
                y = b.base - bh * (2 * k + 1)
                cv.rect(b.x0, y - bh, b.x1, y, roof)
                cv.poly([(b.x1, y), b.side(1, y), b.side(1, y - bh), (b.x1, y - bh)], shade(roof, 0.78))
        else:
            for y in range(int(b.top) + 8, int(b.base), 10):
                cv.line(b.x0 + 2, y, b.x1 - 2, y, shade(wall, 0.9), 1)
        door(cv, (b.x0 + b.x1) / 2, b.base, 16, 22, WOOD)
        for k in range(1, max(2, int((b.base - b.top) / 34))):
            y = b.base - 34 * k - 12
            if y > b.top + 20:
                cv.rect((b.x0 + b.x1) / 2 - 5, y, (b.x0 + b.x1) / 2 + 5, y + 14, FRAME)
                cv.rect((b.x0 + b.x1) / 2 - 3, y + 2, (b.x0 + b.x1) / 2 + 3, y + 12, GLASS_DARK)
        if d.get("clock"):
            cy = b.top + 18
            cx = (b.x0 + b.x1) / 2
            cv.ellipse(cx, cy, 12, 12, GOLD_DARK)
            cv.ellipse(cx, cy, 10, 10, FRAME)
            cv.line(cx, cy, cx, cy - 7, OUTLINE, 1.6)
            cv.line(cx, cy, cx + 5, cy + 2, OUTLINE, 1.6)
        cx = (b.x0 + b.x1) / 2 + b.sx / 2
        top_y = b.top - b.sy / 2
        rh = total * d["roof_frac"]
        cv.poly([(b.x0 - 3, b.top), (b.x1 + 3, b.top), b.side(1, b.top), (b.x0 + b.sx - 3, b.top - b.sy)], shade(wall, 1.15))
        if d["roof_kind"] == "dome":
            r = (w + b.sx) / 2
            cv.ellipse(cx, top_y, r, rh, roof, top_only=True)
            cv.ellipse(cx - r * 0.35, top_y - rh * 0.4, r * 0.22, rh * 0.18, shade(roof, 1.35))
            peak = top_y - rh
        elif d["roof_kind"] == "spire":
            cv.poly([(b.x0 - 4, b.top + 2), (b.x1 + 4, b.top + 2), (cx, top_y - rh)], roof)
            cv.poly([(b.x1 + 4, b.top + 2), b.side(1, b.top), (cx, top_y - rh)], shade(roof, 0.72))
            peak = top_y - rh
        else:
            lh = rh * 0.45
            cv.rect(cx - w * 0.32, top_y - lh, cx + w * 0.32, top_y, rgb("#ffe48a"))
            for k in range(3):
                xk = cx - w * 0.32 + (k + 0.5) * w * 0.64 / 3
                cv.line(xk, top_y - lh, xk, top_y, OUTLINE, 2)
            cv.poly([(cx - w * 0.42, top_y - lh), (cx + w * 0.42, top_y - lh), (cx, top_y - rh)], roof)
            peak = top_y - rh
        cv.line(cx, peak, cx, peak - 14, OUTLINE, 1.6)
        cv.poly([(cx + 1, peak - 14), (cx + 13, peak - 10), (cx + 1, peak - 6)], d["flag"])
        rank_marks(cv, d, b, peak)
        cv.outline(OUTLINE)
        return cv.png()

    b = Box(x0, w, GROUND, body_h, dep)
    draw_block(cv, b, wall)
    # Base band so the building sits on the ground.
    cv.rect(b.x0, b.base - 5, b.x1, b.base, shade(wall, 0.7))
    cv.poly([(b.x1, b.base), b.side(1, b.base), b.side(1, b.base - 5), (b.x1, b.base - 5)], shade(wall, 0.55))
    rh = total * d["roof_frac"]
    floors = max(1, round(body_h / (30 if typ != 2 else 26)))
    mid = (b.x0 + b.x1) / 2

    if typ == 1:
        fh = window_rows(cv, d, b, floors, 1 if floors > 1 else 0, 2 if w < 106 else 3, (14, 18))
        dx = b.x0 + (b.x1 - b.x0) * d["door_at"]
        if floors == 1:
            dx = b.x0 + (b.x1 - b.x0) * 0.5
        door(cv, dx, b.base - 5, 16, min(26, fh * 0.7), WOOD)
        if floors > 1:
            for k in (0.18, 0.82):
                xc = b.x0 + (b.x1 - b.x0) * k
                if abs(xc - dx) > 20:
                    window(cv, xc - 7, b.base - fh * 0.5 - 8, 14, 16, d)
    elif typ == 2:
        fh = window_rows(cv, d, b, floors, 1, 3 if w < 112 else 4, (11, 15), lit_every=1)
        if d.get("balconies"):
            for f in range(1, floors):
                y = b.base - fh * f - 3
                cv.rect(b.x0 + 4, y - 6, b.x1 - 4, y, shade(wall, 0.85))
                for xk in range(int(b.x0) + 6, int(b.x1) - 4, 5):
                    cv.line(xk, y - 6, xk, y, shade(wall, 0.6), 1)
                cv.line(b.x0 + 4, y - 6, b.x1 - 4, y - 6, shade(wall, 0.55), 1.5)
        cv.rect(mid - 22, b.base - 5 - fh * 0.75, mid + 22, b.base - 5, GLASS_DARK)
        cv.line(mid, b.base - 5 - fh * 0.75, mid, b.base - 5, FRAME, 2)
        awning(cv, mid - 28, mid + 28, b.base - 5 - fh * 0.85, 8, (d["roof"], FRAME), scallop=False)
    elif typ == 3:
        fh = window_rows(cv, d, b, floors, 1, 3, (12, 16)) if floors > 1 else (b.base - b.top)
        gf = min(fh, 34)
        dx = b.x0 + (b.x1 - b.x0) * d["door_at"]
        for k in range(4):
            xc = b.x0 + (b.x1 - b.x0) * (k + 0.5) / 4
            if abs(xc - dx) > 16:
                window(cv, xc - 8, b.base - 5 - gf * 0.62, 16, gf * 0.45, d, lit=True)
        door(cv, dx, b.base - 5, 15, gf * 0.62, WOOD)
        awning(cv, b.x0 - 4, b.x1 + 4, b.base - 5 - gf * 0.84, 9, d["awning"])
    else:
        fh = window_rows(cv, d, b, floors, 1, 3 if w < 134 else 4, (12, 16)) if floors > 1 else (b.base - b.top)
        gf = min(fh, 36)
        cv.rect(b.x0 + 6, b.base - 5 - gf * 0.62, b.x1 - 6, b.base - 5, GLASS)
        for k in range(1, 4):
            xk = b.x0 + 6 + (b.x1 - b.x0 - 12) * k / 4
            cv.line(xk, b.base - 5 - gf * 0.62, xk, b.base - 5, FRAME, 2)
        cv.poly([(b.x0 + 10, b.base - 6), (b.x0 + 30, b.base - 5 - gf * 0.6), (b.x0 + 40, b.base - 5 - gf * 0.6),
                 (b.x0 + 20, b.base - 6)], shade(GLASS, 1.4))
        door(cv, mid, b.base - 5, 16, gf * 0.6, GLASS_DARK)
        awning(cv, b.x0 + 2, b.x1 - 2, b.base - 5 - gf * 0.72, 7, d["awning"], scallop=False)

    # Roof.
    kind = d["roof_kind"]
    if kind == "gable_x":
        peak = gable_x(cv, b, rh, roof, wall)
    elif kind == "gable_z":
        peak = gable_z(cv, b, rh, roof, wall)
    else:
        peak = flat_roof(cv, b, roof)
    if d.get("chimney"):
        cx = b.x0 + (b.x1 - b.x0) * (0.72 if typ == 1 else 0.2)
        ch_top = min(b.top - rh * 0.55, b.top - 16)
        cv.rect(cx, ch_top, cx + 10, b.top - 2 if kind == "flat" else b.top - rh * 0.2, rgb("#a8563c"))
        cv.rect(cx - 2, ch_top - 4, cx + 12, ch_top, shade(rgb("#a8563c"), 0.7))
    if typ == 2:
        # Rooftop sign with an "H".
        sy0 = b.top - 26
        cv.rect(mid - 16, sy0, mid + 16, sy0 + 20, rgb("#d9463b"))
        cv.rect(mid - 8, sy0 + 4, mid - 4, sy0 + 16, FRAME)
        cv.rect(mid + 4, sy0 + 4, mid + 8, sy0 + 16, FRAME)
        cv.rect(mid - 4, sy0 + 8, mid + 4, sy0 + 11, FRAME)
        cv.line(mid - 10, sy0 + 20, mid - 10, b.top - 2, OUTLINE, 2)
        cv.line(mid + 10, sy0 + 20, mid + 10, b.top - 2, OUTLINE, 2)
        peak = min(peak, sy0)
    elif typ == 3:
        # A plate and fork on a board over the door.
        by = (b.top - 24) if kind == "flat" else (b.base - 5 - min(fh, 34) * 0.84 - 20)
        bx = b.x0 + (b.x1 - b.x0) * d["door_at"]
        if kind != "flat":
            cv.rect(bx - 14, by - 2, bx + 14, by + 16, WOOD)
        else:
            cv.rect(bx - 14, by, bx + 14, by + 20, WOOD)
            cv.line(bx - 8, by + 20, bx - 8, b.top - 2, OUTLINE, 2)
            cv.line(bx + 8, by + 20, bx + 8, b.top - 2, OUTLINE, 2)
        cy = by + (7 if kind != "flat" else 10)
        cv.ellipse(bx, cy, 7, 7, FRAME)
        cv.ellipse(bx, cy, 4, 4, shade(FRAME, 0.85))
        cv.line(bx - 11, cy - 6, bx - 11, cy + 6, FRAME, 1.6)
        cv.line(bx + 11, cy - 6, bx + 11, cy + 6, FRAME, 1.6)
    elif typ == 4:
        # Sign band with coloured letters.
        y0 = b.base - 5 - min(fh, 36) * 0.72 - 14 if floors == 1 else b.top - 22
        cv.rect(mid - 36, y0, mid + 36, y0 + 13, FRAME)
        blocks = d["sign_blocks"]
        bw = 64 / len(blocks)
        for k, c in enumerate(blocks):
            cv.rect(mid - 32 + k * bw + 1, y0 + 3, mid - 32 + (k + 1) * bw - 2, y0 + 10, c)
        if floors > 1:
            cv.line(mid - 24, y0 + 13, mid - 24, b.top - 2, OUTLINE, 2)
            cv.line(mid + 24, y0 + 13, mid + 24, b.top - 2, OUTLINE, 2)
        peak = min(peak, y0)
    rank_marks(cv, d, b, peak)
    cv.outline(OUTLINE)
    return cv.png()


# ---------------------------------------------------------------- model

def model(d, name):
    top = round(d["height_m"] * UNITS_PER_METRE, 4)
    typ = d["type"]
    s = 1.5 / 150  # picture pixels to model units across the front
    w = round(min(d["w"] * s, 2 * HALF_TILE), 3)
    dep = round(min(d["dep"] * s * 1.8, 2 * HALF_TILE - 0.2), 3)
    wall, roof = hexc(d["wall"]), hexc(d["roof"])
    parts = []

    def part(pname, shape, at, size, colour, rot=(0, 0, 0)):
        parts.append({"name": pname, "shape": shape, "at": [round(v, 4) for v in at],
                      "size": [round(v, 4) for v in size], "rot": list(rot), "color": colour})

    if typ == 5:
        plinth = round(min(0.15, top * 0.15), 4)
        body = round((top - plinth) * (1 - d["roof_frac"]), 4)
        part("Plinth", "box", (0, plinth / 2, 0), (min(w + 0.3, 1.6), plinth, min(dep + 0.3, 1.6)),
             hexc(shade(d["wall"], 0.9)))
        tw = min(w, 0.9)
        part("Tower", "cylinder" if d["roof_kind"] == "lantern" else "box", (0, plinth + body / 2, 0),
             (tw, body, tw), wall)
        rest = top - plinth - body
        if d["roof_kind"] == "dome":
            part("Dome", "dome", (0, plinth + body + rest * 0.5, 0), (tw * 1.05, rest, tw * 1.05), roof)
        elif d["roof_kind"] == "spire":
            part("Spire", "pyramid", (0, plinth + body + rest * 0.5, 0), (tw * 1.1, rest, tw * 1.1), roof)
        else:
            part("Lantern", "cylinder", (0, plinth + body + rest * 0.2, 0), (tw * 0.6, rest * 0.4, tw * 0.6), "#ffe48a")
            part("Cap", "cone", (0, plinth + body + rest * 0.7, 0), (tw * 0.85, rest * 0.6, tw * 0.85), roof)
        part("Door", "box", (0, plinth + min(0.14, body * 0.4), -tw / 2 - 0.01), (0.16, min(0.28, body * 0.8), 0.02),
             hexc(WOOD))
        if d.get("clock"):
            part("Clock", "cylinder", (0, plinth + body * 0.85, -tw / 2 - 0.01), (0.2, 0.2, 0.02), hexc(FRAME),
                 rot=(90, 0, 0))
    else:
        roof_h = round(top * d["roof_frac"], 4)
        if typ == 2:
            sign_h = min(0.2, top * 0.08)
            body = round(top - sign_h, 4)
        else:
            body = round(top - roof_h, 4)
        part("Body", "box", (0, body / 2, 0), (w, body, dep), wall)
        kind = d["roof_kind"]
        if kind in ("gable_x", "gable_z"):
            rw, rd = (min(w + 0.1, 1.6), min(dep + 0.1, 1.6))
            if kind == "gable_z":
                part("Roof", "prism", (0, body + roof_h / 2, 0), (rd, roof_h, rw), roof, rot=(0, 90, 0))
            else:
                part("Roof", "prism", (0, body + roof_h / 2, 0), (rw, roof_h, rd), roof)
        elif typ != 2:
            part("Roof", "box", (0, body + roof_h / 2, 0), (min(w + 0.06, 1.6), roof_h, min(dep + 0.06, 1.6)), roof)
        else:
            part("Roof", "box", (0, body + 0.03, 0), (min(w + 0.06, 1.6), 0.06, min(dep + 0.06, 1.6)), roof)
            part("Sign", "box", (0, body + sign_h / 2, 0), (0.34, sign_h, 0.04), "#d9463b")
        door_x = round((d["door_at"] - 0.5) * w, 4)
        part("Door", "box", (door_x, 0.13, -dep / 2 - 0.01), (0.16, 0.26, 0.02), hexc(WOOD))
        if typ in (3, 4):
            a, b = d["awning"]
            part("Awning", "box", (0, min(0.34, body * 0.8), -dep / 2 - 0.08), (w * 0.95, 0.03, 0.16), hexc(a),
                 rot=(-20, 0, 0))
        if d.get("chimney") and kind != "gable_z":
            cx = round(w * (0.22 if typ == 1 else -0.3), 4)
            ch = round(roof_h * 0.8 if kind != "flat" else roof_h + 0.12, 4)
            ch = min(ch, top - body)
            part("Chimney", "box", (cx, body + ch / 2, dep * 0.15), (0.1, ch, 0.1), "#a8563c")
    if d["rank"] == 1:
        part("Trim", "box", (0, parts[1]["at"][1] + parts[1]["size"][1] / 2 if typ == 5 else parts[0]["size"][1],
                             0), (min(w + 0.04, 1.6) if typ != 5 else min(w, 0.9) + 0.04, 0.03,
                                  min(dep + 0.04, 1.6) if typ != 5 else min(w, 0.9) + 0.04), hexc(GOLD))
    elif d["rank"] == 2:
        part("Halo", "cylinder", (0, 0.005, 0), (1.55, 0.01, 1.55), hexc(HOLY_GLOW))
    for p in parts:
        for axis in (0, 2):
            half = p["size"][axis] / 2 if p["rot"][1] == 0 else p["size"][2 - axis] / 2
            if abs(p["at"][axis]) + half > HALF_TILE + 1e-6:
                raise SystemExit(f"model {name}: part {p['name']} leaves its tile")
    high = max(p["at"][1] + p["size"][1] / 2 for p in parts)
    if abs(high - top) > 0.011:
        raise SystemExit(f"model {name}: top {high} is not the building's height {top}")
    return {"model": name, "building": d["num"], "type": typ, "rank": d["rank"], "height": d["height_m"],
            "parts": parts}


# ---------------------------------------------------------------- files

# The village trophies, by grade: bronze C, silver B, gold A (the render atlas holds them too).
TROPHIES = {"C": ("#c07a3a", 1), "B": ("#c9d2dc", 2), "A": ("#f2c230", 3)}


def trophy_picture(grade):
    """A cup on a plinth with one star per grade step."""
    metal, stars = TROPHIES[grade]
    c = rgb(metal)
    edge = rgb("#3b2a1a")
    dark, light = shade(c, 0.7), shade(c, 1.3)
    cv = Canvas()
    cv.ellipse(128, 238, 70, 10, (0, 0, 0, 60), soft=True)
    cv.rect(78, 206, 178, 234, rgb("#5b3a22"))
    cv.rect(88, 196, 168, 208, shade(rgb("#5b3a22"), 1.3))
    cv.rect(116, 150, 140, 198, dark)
    cv.ellipse(128, 150, 30, 10, c)
    # The bowl and its two handles.
    cv.ellipse(64, 88, 26, 30, c)
    cv.ellipse(64, 88, 14, 18, (0, 0, 0, 0))
    cv.ellipse(192, 88, 26, 30, c)
    cv.ellipse(192, 88, 14, 18, (0, 0, 0, 0))
    bowl = [(60, 44), (196, 44), (188, 96), (164, 134), (128, 146), (92, 134), (68, 96)]
    cv.poly(bowl, c)
    cv.poly([(76, 50), (104, 50), (100, 110), (88, 118), (78, 96)], light)
    cv.ellipse(128, 44, 68, 12, dark)
    for k in range(stars):
        x = 128 + (k - (stars - 1) / 2) * 36
        star(cv, x, 92, 14, rgb("#fff4c0"), edge)
    # The holes of the handles stay see-through.
    for i, px in enumerate(cv.px):
        if px == (0, 0, 0, 0):
            cv.px[i] = None
            cv.kind[i] = 0
    cv.outline(edge)
    return cv.png()


def outputs():
    files = {}
    names = []
    for row in read_table():
        t, n = resource_name(row["num"])
        name = f"{t}_{n:04d}"
        d = design(row)
        files[SPRITES / f"Render_{name}.png"] = picture(d)
        files[MODELS / f"Type{t}" / f"{name}.json"] = (json.dumps(model(d, name), separators=(",", ":")) + "\n").encode()
        names.append(f"Render_{name}")
    for grade in TROPHIES:
        files[SPRITES / f"Render_Reward_{grade}.png"] = trophy_picture(grade)
        names.append(f"Render_Reward_{grade}")
    files[ATLAS] = (json.dumps({"sprites": names}) + "\n").encode()
    return files


def preview(folder, nums):
    """Draws only the given buildings into another folder, to look at while tuning the drawing."""
    rows = {r["num"]: r for r in read_table()}
    out = pathlib.Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    for num in nums:
        (out / f"{num:03d}.png").write_bytes(picture(design(rows[num])))


def write_or_check(files, args, tool):
    """Writes {path: bytes}; with --check only says which files differ (exit status 1)."""
    if "--check" in args:
        stale = [p for p, body in files.items() if not p.exists() or p.read_bytes() != body]
        for p in stale:
            print(f"{p} is not what {tool} writes; run it again", file=sys.stderr)
        return 1 if stale else 0
    for path, body in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(body)
    print(f"wrote {len(files)} files under {DATA.relative_to(ROOT)}")
    return 0


def main():
    args = sys.argv[1:]
    if args[:1] == ["--preview"]:
        preview(args[1], [int(a) for a in args[2:]])
        return 0
    return write_or_check(outputs(), args, pathlib.Path(__file__).name)


if __name__ == "__main__":
    sys.exit(main())
