#!/usr/bin/env python3
"""Draws the interface sprites the game names and writes their atlas indexes.

    python3 tools/make_sprites.py           # rewrite the pictures and the atlas indexes
    python3 tools/make_sprites.py --check   # exit 1 when a file differs from what this writes

Writes, for every atlas below (never atlas_BldRender, which tools/make_buildings.py owns):

    data/Sprites/<atlas>/<name>.png    128x128 palette PNG with a transparent background
    data/Atlases/<atlas>.json          {"sprites": [...], "borders": {...}}: exactly the pictures
                                       drawn here, and the nine-slice borders of the frames

The names are the ones the game's code asks for (button frames by colour and size, currency
marks, building-type icons, notice badges, lock marks, special-spot and world-map icons, the
cross-promotion tiles). A picture is drawn from a small recipe: a rounded frame in a colour, a
disc with a mark on it, a badge, or a pictogram. Frames are drawn as nine slices over buttons and
panels of any size: each lists a border [left, bottom, right, top] in pixels that holds its
rounded corners and bands whole, with only flat colour between the border lines, so the edges and
the middle stretch without smearing. Pictures reuse make_buildings.py's
polygon filler and PNG writer (standard library only). The output is the same on every run; a
name missing here is drawn by the game as a marked placeholder and logged once.
"""
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_buildings as mb  # noqa: E402  (its Canvas and PNG writer)

SIZE = 128
mb.SIZE = SIZE  # the Canvas reads the module's size when it draws

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"

WHITE = (255, 255, 255, 255)
EDGE = (52, 40, 48, 255)
GOLD = mb.rgb("#f2c230")
PURPLE = mb.rgb("#9a5ad8")
LAVA = mb.rgb("#e8562a")
GREEN = mb.rgb("#3fae5a")
RED = mb.rgb("#d9463b")
BLUE = mb.rgb("#3f7fd0")
BUTTONS = {"Blue": "#3f8ee0", "Gray": "#9aa0a8", "Purple": "#9a5ad8", "MidSky": "#4fc0e8", "Yellow": "#f2b830",
           "Green": "#4cb860"}
TYPE_COLOURS = {1: "#e8845a", 2: "#4f8ee0", 3: "#e0a030", 4: "#3fae7a", 5: "#9a6ad0"}


def canvas():
    return mb.Canvas()


def rounded(cv, x0, y0, x1, y1, r, c):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for k in range(7):
            a = math.radians(a0 + k * 15)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    cv.poly(pts, c)


def disc(cv, c, r=58):
    """A round badge: dark rim, a top-lit body and a soft highlight (helpers defined below)."""
    cv.ellipse(64, 64, r + 3, r + 3, EDGE)
    fill_gradient(cv, lambda t: t.ellipse(64, 64, r, r, WHITE), mb.shade(c, 1.25), mb.shade(c, 0.85))
    gloss(cv, 48, 30, r * 0.4, r * 0.16)


# Frames: rim width, light band (top rows), dark band (bottom rows).
RIM = 5
TOP_BAND = 40
BOTTOM_BAND = 30
POPUP_RIM = 6
POPUP_ROUNDING = 16


def frame_border(rounding):
    """[left, bottom, right, top]: past the inner corner's curve, and the bands whole."""
    side = RIM + max(1, rounding - 4) + 1
    return [side, BOTTOM_BAND, side, TOP_BAND]


def popup_border():
    side = POPUP_RIM + (POPUP_ROUNDING - 4) + 2
    return [side, side, side, side]


def frame(colour, rounding):
    """A button frame: border, body, a light top band and a darker bottom band."""
    c = mb.rgb(colour)
    cv = canvas()
    rounded(cv, 0, 0, SIZE, SIZE, rounding, mb.shade(c, 0.55))
    rounded(cv, RIM, RIM, SIZE - RIM, SIZE - RIM, max(1, rounding - 4), c)
    cv.rect(10, 10, SIZE - 10, TOP_BAND, mb.shade(c, 1.25))
    cv.rect(8, SIZE - BOTTOM_BAND, SIZE - 8, SIZE - 8, mb.shade(c, 0.85))
    return cv


TAB_ROUNDING = 18
TABS = {"Tab_Unselected": "#efe6d2", "Tab_SelectedAll": "#f2b830", "Tab_SelectedType": "#3f8ee0"}


def tab(colour):
    """An inventory filter tab: a rim and a flat body, a little lighter at the top."""
    c = mb.rgb(colour)
    cv = canvas()
    rounded(cv, 0, 0, SIZE, SIZE, TAB_ROUNDING, mb.shade(c, 0.6))
    rounded(cv, RIM, RIM, SIZE - RIM, SIZE - RIM, TAB_ROUNDING - 4, c)
    cv.rect(12, 10, SIZE - 12, 30, mb.shade(c, 1.12))
    return cv


def tab_border():
    side = RIM + (TAB_ROUNDING - 4) + 1
    return [side, side, side, side]


def worker():
    """A worker's head in a hard hat."""
    cv = canvas()
    disc(cv, mb.rgb("#6c8fb0"))
    cv.ellipse(64, 70, 26, 26, mb.rgb("#f2cfa6"))
    cv.poly([(34, 58), (94, 58), (88, 38), (64, 28), (40, 38)], GOLD)
    cv.rect(28, 56, 100, 64, GOLD)
    return cv


def eye():
    """The view ratio: an open eye."""
    cv = canvas()
    cv.ellipse(64, 64, 58, 34, EDGE)
    cv.ellipse(64, 64, 54, 30, WHITE)
    cv.ellipse(64, 64, 24, 24, mb.rgb("#3f8ee0"))
    cv.ellipse(64, 64, 10, 10, EDGE)
    return cv


def sparkle():
    """The clean ratio: a four-pointed glint."""
    cv = canvas()
    c = mb.rgb("#5fd0c8")
    cv.poly([(64, 4), (78, 50), (124, 64), (78, 78), (64, 124), (50, 78), (4, 64), (50, 50)], EDGE)
    cv.poly([(64, 12), (75, 53), (116, 64), (75, 75), (64, 116), (53, 75), (12, 64), (53, 53)], c)
    return cv


def visitor():
    """Visitors: a head and shoulders."""
    cv = canvas()
    c = mb.rgb("#e07a5f")
    cv.ellipse(64, 98, 46, 30, EDGE)
    cv.ellipse(64, 98, 42, 26, c)
    cv.ellipse(64, 46, 28, 28, EDGE)
    cv.ellipse(64, 46, 24, 24, mb.rgb("#f2cfa6"))
    return cv


def trophy():
    """The village's score: a cup."""
    cv = canvas()
    cv.poly([(26, 14), (102, 14), (92, 64), (64, 80), (36, 64)], EDGE)
    cv.poly([(32, 18), (96, 18), (88, 60), (64, 74), (40, 60)], GOLD)
    cv.rect(56, 76, 72, 98, EDGE)
    cv.rect(36, 98, 92, 114, EDGE)
    cv.rect(40, 100, 88, 110, GOLD)
    return cv


def garbage():
    """Garbage on a building: a tied rubbish bag."""
    cv = canvas()
    c = mb.rgb("#5a6470")
    cv.ellipse(64, 82, 46, 40, EDGE)
    cv.ellipse(64, 82, 42, 36, c)
    cv.poly([(50, 50), (78, 50), (72, 36), (56, 36)], EDGE)
    cv.poly([(53, 48), (75, 48), (70, 38), (58, 38)], c)
    cv.poly([(56, 36), (44, 14), (54, 12), (64, 30), (74, 12), (84, 14), (72, 36)], EDGE)
    cv.poly([(58, 33), (48, 16), (54, 16), (64, 32), (74, 16), (80, 16), (70, 33)], mb.rgb("#8a96a2"))
    cv.ellipse(48, 74, 8, 14, mb.rgb("#7d8894"))
    return cv


def popup():
    cv = canvas()
    rounded(cv, 0, 0, SIZE, SIZE, POPUP_ROUNDING, mb.rgb("#8a6a4a"))
    rounded(cv, POPUP_RIM, POPUP_RIM, SIZE - POPUP_RIM, SIZE - POPUP_RIM, POPUP_ROUNDING - 4, mb.rgb("#fbf4e4"))
    return cv


def gauge():
    cv = canvas()
    rounded(cv, 0, 32, SIZE, 96, 28, EDGE)
    rounded(cv, 5, 37, SIZE - 5, 91, 24, mb.rgb("#efe6d2"))
    return cv


def close_button():
    cv = canvas()
    disc(cv, RED)
    cv.line(40, 40, 88, 88, WHITE, 14)
    cv.line(88, 40, 40, 88, WHITE, 14)
    return cv


def coin(c, mark=None):
    cv = canvas()
    disc(cv, c)
    if mark == "bar":
        cv.rect(54, 34, 74, 94, mb.shade(c, 0.7))
    return cv


def gem(c):
    cv = canvas()
    outer = [(64, 6), (120, 48), (64, 122), (8, 48)]
    cv.poly([(x + (3 if x > 64 else -3 if x < 64 else 0), y + (3 if y > 64 else -3)) for x, y in outer], EDGE)
    cv.poly(outer, c)
    cv.poly([(64, 6), (120, 48), (64, 48)], mb.shade(c, 1.3))
    cv.poly([(8, 48), (64, 48), (64, 122)], mb.shade(c, 0.8))
    return cv


def drop(c):
    cv = canvas()
    cv.ellipse(64, 80, 44, 42, EDGE)
    cv.poly([(64, 4), (104, 70), (24, 70)], EDGE)
    cv.ellipse(64, 80, 40, 38, c)
    cv.poly([(64, 10), (100, 72), (28, 72)], c)
    cv.ellipse(50, 76, 10, 14, mb.shade(c, 1.4))
    return cv


def star_icon(c):
    cv = canvas()
    mb.star(cv, 64, 66, 56, c, EDGE)
    return cv


def type_icon(t):
    """A disc in the type's colour with its building's outline."""
    c = mb.rgb(TYPE_COLOURS[t])
    cv = canvas()
    disc(cv, c)
    if t == 1:  # house
        cv.poly([(64, 26), (100, 58), (28, 58)], WHITE)
        cv.rect(38, 58, 90, 96, WHITE)
        cv.rect(58, 74, 70, 96, c)
    elif t == 2:  # hotel
        cv.rect(42, 24, 86, 100, WHITE)
        for row in range(4):
            for col in range(2):
                cv.rect(50 + col * 18, 32 + row * 16, 60 + col * 18, 42 + row * 16, c)
    elif t == 3:  # restaurant: plate, fork and knife
        cv.ellipse(64, 64, 28, 28, WHITE)
        cv.ellipse(64, 64, 18, 18, c)
        cv.rect(26, 34, 32, 96, WHITE)
        cv.rect(96, 34, 102, 96, WHITE)
    elif t == 4:  # shop: a bag
        cv.rect(36, 48, 92, 100, WHITE)
        cv.line(50, 48, 52, 30, WHITE, 6)
        cv.line(78, 48, 76, 30, WHITE, 6)
        cv.line(52, 30, 76, 30, WHITE, 6)
    else:  # landmark: a tower with a spire
        cv.rect(50, 52, 78, 100, WHITE)
        cv.poly([(64, 20), (84, 54), (44, 54)], WHITE)
    return cv


def badge(c, mark):
    cv = canvas()
    rounded(cv, 4, 28, 124, 100, 22, EDGE)
    rounded(cv, 8, 32, 120, 96, 18, c)
    if mark == "new":
        mb.star(cv, 64, 64, 24, WHITE, mb.shade(c, 0.7))
    elif mark == "sale":
        cv.line(44, 86, 84, 42, WHITE, 10)
        cv.ellipse(46, 50, 8, 8, WHITE)
        cv.ellipse(82, 78, 8, 8, WHITE)
    else:  # limited: an hourglass
        cv.poly([(44, 40), (84, 40), (64, 64)], WHITE)
        cv.poly([(64, 64), (84, 88), (44, 88)], WHITE)
    return cv


def lock(c, dots, open_=False):
    """A padlock; the dots say which level opens it."""
    cv = canvas()
    shackle = mb.shade(c, 0.6)
    lift = 14 if open_ else 0
    cv.rect(34, 22 - lift, 94, 32 - lift, shackle)
    cv.rect(34, 22 - lift, 44, 64 - lift, shackle)
    cv.rect(84, 22 - lift, 94, 40 - lift if open_ else 64, shackle)
    rounded(cv, 22, 56, 106, 116, 10, EDGE)
    rounded(cv, 26, 60, 102, 112, 8, c)
    span = 14 * (dots - 1)
    for k in range(dots):
        cv.ellipse(64 - span / 2 + 14 * k, 86, 5, 5, WHITE)
    return cv


def arrow_down(c):
    cv = canvas()
    cv.poly([(40, 10), (88, 10), (88, 62), (116, 62), (64, 120), (12, 62), (40, 62)], EDGE)
    cv.poly([(46, 16), (82, 16), (82, 68), (104, 68), (64, 112), (24, 68), (46, 68)], c)
    return cv


def area_extended():
    cv = canvas()
    disc(cv, GREEN)
    for a in range(4):
        ang = math.radians(45 + 90 * a)
        dx, dy = math.cos(ang), math.sin(ang)
        cv.line(64 + dx * 10, 64 + dy * 10, 64 + dx * 40, 64 + dy * 40, WHITE, 10)
        tip = (64 + dx * 46, 64 + dy * 46)
        cv.poly([tip, (tip[0] - dx * 16 - dy * 12, tip[1] - dy * 16 + dx * 12),
                 (tip[0] - dx * 16 + dy * 12, tip[1] - dy * 16 - dx * 12)], WHITE)
    return cv


def grade(rank):
    cv = canvas()
    if rank == "rare":
        mb.star(cv, 64, 66, 54, GOLD, EDGE)
    else:
        cv.ellipse(64, 64, 60, 60, mb.HOLY_GLOW)
        cv.ellipse(64, 64, 36, 36, EDGE)
        cv.ellipse(64, 64, 32, 32, mb.HOLY)
        for k in range(8):
            a = math.radians(k * 45)
            cv.line(64 + math.cos(a) * 38, 64 + math.sin(a) * 38, 64 + math.cos(a) * 56, 64 + math.sin(a) * 56,
                    mb.HOLY, 6)
    return cv


def donkey():
    cv = canvas()
    body = mb.rgb("#9a8a7a")
    cv.ellipse(60, 70, 34, 20, body)
    cv.rect(32, 80, 40, 112, body)
    cv.rect(78, 80, 86, 112, body)
    cv.poly([(86, 62), (112, 40), (118, 56), (94, 76)], body)
    cv.poly([(104, 42), (100, 18), (110, 40)], body)
    cv.outline(EDGE, 2)
    return cv


def cathedral():
    cv = canvas()
    stone = mb.rgb("#e4d6bf")
    cv.rect(24, 60, 104, 116, stone)
    cv.rect(50, 28, 78, 116, stone)
    cv.poly([(64, 4), (80, 30), (48, 30)], mb.rgb("#6a58a8"))
    cv.poly([(24, 60), (44, 40), (44, 60)], mb.rgb("#6a58a8"))
    cv.poly([(104, 60), (84, 40), (84, 60)], mb.rgb("#6a58a8"))
    cv.ellipse(64, 90, 10, 14, mb.GLASS_DARK)
    cv.outline(EDGE, 2)
    return cv


def cable_car():
    cv = canvas()
    cv.line(4, 24, 124, 8, EDGE, 4)
    cv.rect(62, 16, 66, 44, EDGE)
    rounded(cv, 30, 44, 98, 112, 12, RED)
    cv.rect(40, 56, 60, 80, mb.GLASS)
    cv.rect(68, 56, 88, 80, mb.GLASS)
    cv.outline(EDGE, 2)
    return cv


def spot(c, locked=False):
    cv = canvas()
    cv.ellipse(64, 48, 40, 40, EDGE)
    cv.poly([(30, 66), (98, 66), (64, 124)], EDGE)
    cv.ellipse(64, 48, 36, 36, c)
    cv.poly([(34, 64), (94, 64), (64, 118)], c)
    if locked:
        cv.rect(50, 44, 78, 66, WHITE)
        cv.rect(54, 30, 58, 46, WHITE)
        cv.rect(70, 30, 74, 46, WHITE)
        cv.rect(54, 28, 74, 32, WHITE)
    else:
        cv.ellipse(64, 48, 14, 14, WHITE)
    return cv


def airport():
    cv = canvas()
    disc(cv, BLUE)
    cv.poly([(64, 18), (72, 50), (110, 70), (110, 78), (72, 68), (70, 96), (82, 106), (82, 112), (64, 106),
             (46, 112), (46, 106), (58, 96), (56, 68), (18, 78), (18, 70), (56, 50)], WHITE)
    return cv


def museum():
    cv = canvas()
    disc(cv, mb.rgb("#a8563c"))
    cv.poly([(64, 22), (104, 44), (24, 44)], WHITE)
    for k in range(4):
        cv.rect(32 + k * 18, 48, 42 + k * 18, 92, WHITE)
    cv.rect(24, 94, 104, 104, WHITE)
    return cv


def lighthouse():
    cv = canvas()
    disc(cv, mb.rgb("#2f8a8a"))
    cv.poly([(54, 36), (74, 36), (82, 106), (46, 106)], WHITE)
    cv.rect(50, 56, 78, 66, RED)
    cv.rect(48, 80, 80, 90, RED)
    cv.rect(52, 22, 76, 36, GOLD)
    return cv


def vorel_game(k):
    colours = ["#d9463b", "#3f7fd0", "#e0a020", "#2f8f5a", "#b03a8a", "#4fc0e8", "#8a6a3a"]
    c = mb.rgb(colours[k - 1])
    cv = canvas()
    rounded(cv, 4, 4, 124, 124, 22, EDGE)
    rounded(cv, 8, 8, 120, 120, 18, c)
    sides = k + 2
    pts = [(64 + 36 * math.cos(-math.pi / 2 + 2 * math.pi * i / sides),
            66 + 36 * math.sin(-math.pi / 2 + 2 * math.pi * i / sides)) for i in range(sides)]
    cv.poly(pts, WHITE)
    return cv


def homestay(staying):
    """The homestay button's mark: a house with a plus (room free) or a guest inside."""
    cv = canvas()
    disc(cv, GREEN if staying else mb.rgb("#9aa0a8"))
    cv.poly([(64, 24), (102, 58), (26, 58)], WHITE)
    cv.rect(36, 58, 92, 100, WHITE)
    c = GREEN if staying else mb.rgb("#6c7078")
    if staying:
        cv.ellipse(64, 70, 10, 10, c)
        cv.rect(52, 82, 76, 100, c)
    else:
        cv.rect(60, 64, 68, 94, c)
        cv.rect(49, 75, 79, 83, c)
    return cv


def mission_icon(colour, mark):
    """A mission's picture: a disc in its colour with a plain white mark of what it asks."""
    cv = canvas()
    disc(cv, mb.rgb(colour))
    w = WHITE
    if mark == "up":
        cv.poly([(64, 22), (100, 62), (78, 62), (78, 104), (50, 104), (50, 62), (28, 62)], w)
    elif mark == "flag":
        cv.rect(38, 24, 46, 106, w)
        cv.poly([(46, 26), (98, 40), (46, 60)], w)
    elif mark == "carrot":
        cv.poly([(44, 40), (84, 40), (64, 110)], mb.rgb("#f08a30"))
        cv.poly([(56, 20), (64, 40), (72, 20)], GREEN)
    elif mark == "glass":
        cv.poly([(34, 30), (94, 30), (64, 70)], w)
        cv.rect(60, 68, 68, 98, w)
        cv.rect(44, 96, 84, 104, w)
    elif mark == "sun":
        cv.ellipse(64, 58, 26, 26, GOLD)
        cv.rect(20, 84, 108, 92, w)
        cv.rect(32, 98, 96, 104, w)
    elif mark == "castle":
        cv.rect(30, 50, 98, 104, w)
        for k in range(4):
            cv.rect(30 + k * 20, 36, 38 + k * 20, 50, w)
    elif mark == "cut":
        cv.ellipse(44, 88, 14, 14, w)
        cv.ellipse(84, 88, 14, 14, w)
        cv.line(50, 78, 90, 28, w, 8)
        cv.line(78, 78, 38, 28, w, 8)
    elif mark == "recycle":
        for k in range(3):
            a = math.radians(-90 + k * 120)
            cv.ellipse(64 + 30 * math.cos(a), 64 + 30 * math.sin(a), 14, 14, w)
    elif mark == "ship":
        cv.poly([(20, 74), (108, 74), (92, 100), (36, 100)], w)
        cv.rect(44, 50, 84, 74, w)
        cv.rect(58, 30, 68, 50, w)
    elif mark == "compass":
        cv.poly([(64, 20), (76, 64), (64, 108), (52, 64)], w)
        cv.ellipse(64, 64, 8, 8, RED)
    elif mark == "anchor":
        cv.rect(60, 24, 68, 98, w)
        cv.rect(44, 38, 84, 46, w)
        cv.poly([(28, 78), (64, 106), (100, 78), (92, 74), (64, 96), (36, 74)], w)
    elif mark == "card":
        rounded(cv, 38, 24, 90, 104, 8, w)
        cv.rect(46, 34, 82, 70, mb.rgb(colour))
    elif mark == "bag":
        cv.rect(34, 50, 94, 104, w)
        cv.rect(50, 30, 56, 50, w)
        cv.rect(72, 30, 78, 50, w)
        cv.rect(50, 28, 78, 34, w)
    elif mark == "camera":
        cv.rect(26, 46, 102, 98, w)
        cv.rect(46, 36, 70, 46, w)
        cv.ellipse(64, 72, 18, 18, mb.rgb(colour))
    elif mark == "friend":
        cv.ellipse(48, 52, 14, 14, w)
        cv.ellipse(80, 52, 14, 14, w)
        cv.ellipse(48, 90, 22, 16, w)
        cv.ellipse(80, 90, 22, 16, w)
    elif mark == "play":
        cv.poly([(48, 32), (96, 64), (48, 96)], w)
    elif mark == "rune":
        cv.poly([(64, 20), (96, 64), (64, 108), (32, 64)], w)
        cv.poly([(64, 40), (80, 64), (64, 88), (48, 64)], mb.rgb(colour))
    return cv


# The missions' pictures the global atlas lacked: name -> (colour, mark).
MISSION_ICONS = {
    "Icon_Upgrade": ("#3fae5a", "up"), "Icon_Festival": ("#d9463b", "flag"),
    "Icon_Local(Carrot)": ("#6fbf4a", "carrot"), "Icon_Local(Cocktail)": ("#e0609a", "glass"),
    "Icon_Local(Sunset)": ("#e88a3a", "sun"), "Icon_CocktailBar": ("#e0609a", "glass"),
    "Icon_CastleRuin": ("#8a7a6a", "castle"), "Icon_Cutter": ("#6c8fb0", "cut"),
    "Icon_Recycle(Large)": ("#3fae7a", "recycle"), "Icon_Cruise_A(Medium)": ("#3f7fd0", "ship"),
    "Icon_Explore": ("#a8763c", "compass"), "Icon_Harbor": ("#2f6fa0", "anchor"),
    "Icon_Card_m": ("#9a5ad8", "card"), "Icon_Menu_Shop": ("#e0a030", "bag"),
    "Icon_VilleBottom(CameraMode)": ("#4f5a6a", "camera"), "Icon_Menu_Friend": ("#4fc0e8", "friend"),
    "Icon_Ads": ("#d9463b", "play"), "Icon_RuneNature": ("#3fae5a", "rune"), "Icon_RuneFire": ("#e8562a", "rune"),
    "Icon_RuneWind": ("#4fc0e8", "rune"),
}


# The window frames that a guided start cuts its holes in the dark screen with (their shape is
# what counts there), by rounding and colour.
GUIDE_FRAMES = {"Frame_MainWindow": (16, "#fbf4e4"), "Frame_CardWindow": (20, "#fffdf6"),
                "Frame_PickButton": (24, "#f2b830"), "Frame_Round40": (40, "#4fc0e8"),
                "Frame_SubBox(Sky)": (12, "#cfeaf7")}


def guide_frame(rounding, colour):
    """A plain rounded window: a rim and a flat body."""
    c = mb.rgb(colour)
    cv = canvas()
    rounded(cv, 0, 0, SIZE, SIZE, rounding, mb.shade(c, 0.6))
    rounded(cv, RIM, RIM, SIZE - RIM, SIZE - RIM, max(1, rounding - 4), c)
    return cv


def guide_frame_border(rounding):
    side = min(RIM + rounding + 2, SIZE // 2 - 1)
    return [side, side, side, side]


def big_circle():
    """The round hole over a tile, and a round knob when tinted: a disc filling the picture, with
    a faint inner ring (a hole takes only its shape, from the alpha)."""
    cv = canvas()
    cv.ellipse(64, 64, 63, 63, mb.rgb("#e8e8e8"))
    cv.ellipse(64, 64, 56, 56, WHITE)
    return cv


def portrait_vera():
    """The guide's portrait: a young woman with dark hair in a bun and a sky-blue scarf."""
    cv = canvas()
    hair = mb.rgb("#4a3040")
    skin = mb.rgb("#f2cfa6")
    cv.ellipse(64, 24, 18, 14, EDGE)
    cv.ellipse(64, 24, 15, 11, hair)
    cv.ellipse(64, 118, 56, 34, EDGE)
    cv.ellipse(64, 118, 52, 30, mb.rgb("#3f8ee0"))
    cv.poly([(40, 90), (88, 90), (80, 104), (48, 104)], mb.rgb("#4fc0e8"))
    cv.ellipse(64, 60, 36, 38, EDGE)
    cv.ellipse(64, 60, 32, 34, hair)
    cv.ellipse(64, 66, 26, 28, skin)
    cv.poly([(36, 56), (64, 34), (92, 56), (84, 46), (64, 30), (44, 46)], hair)
    cv.ellipse(54, 66, 3, 4, EDGE)
    cv.ellipse(74, 66, 3, 4, EDGE)
    cv.ellipse(48, 76, 5, 3, mb.rgb("#f0a8a0"))
    cv.ellipse(80, 76, 5, 3, mb.rgb("#f0a8a0"))
    cv.poly([(56, 82), (72, 82), (68, 88), (60, 88)], mb.rgb("#c0504a"))
    return cv



# ---------------------------------------------------------------- panel icons
# The pictures of the cards, panels and bubbles: drawn with a dark outline, a top-lit gradient
# and a soft white highlight, like the rest of the interface.

GRADIENT_STEPS = 6


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def fill_gradient(cv, shape, top, bottom):
    """Draws `shape(tmp)` (any Canvas drawing) and colours it from `top` to `bottom` by row, in
    a few whole bands so the palette stays small."""
    tmp = canvas()
    shape(tmp)
    rows = [i // SIZE for i, c in enumerate(tmp.px) if c is not None]
    if not rows:
        return
    y0, y1 = min(rows), max(rows)
    span = max(1, y1 - y0)
    for i, c in enumerate(tmp.px):
        if c is None:
            continue
        y = i // SIZE
        t = round((y - y0) / span * (GRADIENT_STEPS - 1)) / (GRADIENT_STEPS - 1)
        cv.put(i % SIZE, y, mix(top, bottom, t))


def outlined(cv, shape, colour, grow=4, light=1.3, dark=0.8):
    """A shape with the game's dark edge: the shape drawn larger in EDGE first, then the
    gradient body over it."""
    shape(cv, grow, EDGE)
    fill_gradient(cv, lambda t: shape(t, 0, WHITE), mb.shade(colour, light), mb.shade(colour, dark))


def gloss(cv, cx, cy, rx, ry):
    """The soft highlight in a shape's upper left."""
    cv.ellipse(cx, cy, rx, ry, (255, 255, 255, 120))


def round_disc(cv, colour, r=56):
    outlined(cv, lambda c, g, k: c.ellipse(64, 64, r + g, r + g, k), colour)
    gloss(cv, 50, 40, r * 0.45, r * 0.22)


def star_points(cx, cy, r, inner=0.48):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def level_star(colour):
    """A level star: gold (or the colour a panel tints a plain one with) with a highlight."""
    cv = canvas()
    outlined(cv, lambda c, g, k: c.poly(star_points(64, 68, 58 + g), k), colour, 5, 1.5, 0.95)
    cv.poly(star_points(56, 56, 16, 0.5), (255, 255, 255, 140))
    return cv


def bed():
    """Beds: a bed with a pillow and a blue blanket."""
    cv = canvas()
    round_disc(cv, mb.rgb("#7ec8f0"))
    wood = mb.rgb("#a8683a")
    cv.rect(22, 46, 34, 100, EDGE)
    cv.rect(25, 49, 31, 97, wood)
    cv.rect(94, 66, 106, 100, EDGE)
    cv.rect(97, 69, 103, 97, wood)
    rounded(cv, 30, 60, 98, 90, 8, EDGE)
    rounded(cv, 33, 63, 95, 87, 6, WHITE)
    rounded(cv, 34, 52, 60, 68, 7, EDGE)
    rounded(cv, 37, 55, 57, 65, 5, mb.rgb("#fff6e0"))
    fill_gradient(cv, lambda t: rounded(t, 56, 62, 96, 86, 6, WHITE), mb.rgb("#5a9ae8"), mb.rgb("#2f62b8"))
    return cv


def clock():
    """The gold interval: a clock face with its hands at ten past ten."""
    cv = canvas()
    outlined(cv, lambda c, g, k: c.ellipse(64, 66, 54 + g, 54 + g, k), mb.rgb("#4fc0e8"))
    cv.ellipse(64, 66, 42, 42, EDGE)
    cv.ellipse(64, 66, 38, 38, WHITE)
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 30 if k % 3 else 26
        cv.line(64 + math.cos(a) * r0, 66 + math.sin(a) * r0, 64 + math.cos(a) * 35, 66 + math.sin(a) * 35, EDGE, 3)
    cv.line(64, 66, 64, 38, EDGE, 6)
    cv.line(64, 66, 86, 56, EDGE, 6)
    cv.ellipse(64, 66, 5, 5, RED)
    cv.rect(56, 4, 72, 14, EDGE)
    cv.rect(60, 10, 68, 16, EDGE)
    gloss(cv, 46, 36, 16, 7)
    return cv


def food():
    """Food: a steaming bowl."""
    cv = canvas()
    round_disc(cv, mb.rgb("#f0a040"))
    cv.ellipse(64, 70, 42, 30, EDGE, top_only=False)
    fill_gradient(cv, lambda t: t.poly([(26, 66), (102, 66), (90, 96), (38, 96)], WHITE), mb.rgb("#ffffff"),
                  mb.rgb("#d8d0c8"))
    cv.rect(24, 62, 104, 68, EDGE)
    cv.ellipse(64, 64, 38, 6, mb.rgb("#e8562a"))
    for x in (48, 64, 80):
        cv.line(x, 52, x - 4, 40, WHITE, 5)
        cv.line(x - 4, 40, x + 2, 28, WHITE, 5)
    cv.rect(46, 96, 82, 104, EDGE)
    return cv


def arrow_right(colour):
    """The "becomes" arrow between a level and the next."""
    cv = canvas()
    shape = [(12, 48), (64, 48), (64, 20), (118, 64), (64, 108), (64, 80), (12, 80)]

    def draw(c, g, k):
        c.poly([(x + (g if x > 64 else -g if x < 30 else 0), y + (-g if y < 64 else g)) for x, y in shape], k)
    outlined(cv, draw, colour, 4)
    cv.poly([(18, 52), (66, 52), (66, 30), (90, 50)], (255, 255, 255, 110))
    return cv


def check_mark():
    """A chosen material: a green disc with a white tick."""
    cv = canvas()
    round_disc(cv, GREEN)
    cv.line(34, 66, 56, 88, EDGE, 20)
    cv.line(54, 88, 96, 40, EDGE, 20)
    cv.line(36, 66, 56, 86, WHITE, 12)
    cv.line(55, 86, 94, 42, WHITE, 12)
    return cv


def hand():
    """The guide's pointing hand, finger up at the top of the picture."""
    cv = canvas()
    skin = mb.rgb("#ffd9b0")
    finger = [(52, 8), (68, 8), (70, 60), (50, 60)]
    palm = [(34, 56), (100, 56), (104, 98), (88, 122), (46, 122), (30, 92)]
    cv.ellipse(60, 12, 11, 9, EDGE)
    cv.poly([(x + (-3 if x < 60 else 3), y) for x, y in finger], EDGE)
    cv.poly([(x + (-4 if x < 66 else 4), y + (4 if y > 90 else -3)) for x, y in palm], EDGE)
    fill_gradient(cv, lambda t: (t.ellipse(60, 12, 8, 7, WHITE), t.poly(finger, WHITE), t.poly(palm, WHITE)),
                  mb.shade(skin, 1.1), mb.rgb("#f0b080"))
    for x in (72, 86):
        cv.line(x, 58, x, 76, mb.rgb("#c88a5a"), 3)
    cv.rect(42, 112, 92, 126, EDGE)
    cv.rect(45, 114, 89, 124, mb.rgb("#4f8ee0"))
    cv.ellipse(56, 20, 3, 8, (255, 255, 255, 150))
    return cv


def padlock():
    """A plain lock: a gold padlock with a keyhole."""
    cv = canvas()
    cv.ellipse(64, 44, 30, 32, EDGE)
    cv.ellipse(64, 44, 20, 22, (0, 0, 0, 0))
    tmp = canvas()
    tmp.ellipse(64, 44, 26, 28, WHITE)
    for i, c in enumerate(tmp.px):
        x, y = i % SIZE, i // SIZE
        if c is not None and (x - 64) ** 2 / 18 ** 2 + (y - 44) ** 2 / 20 ** 2 > 1:
            cv.put(x, y, mb.rgb("#a8a8b0"))
    for i in range(SIZE * SIZE):
        x, y = i % SIZE, i // SIZE
        if (x - 64) ** 2 / 16 ** 2 + (y - 44) ** 2 / 18 ** 2 <= 1:
            cv.px[i] = None
            cv.kind[i] = 0
    outlined(cv, lambda c, g, k: rounded(c, 22 - g, 54 - g, 106 + g, 120 + g, 14, k), GOLD)
    cv.ellipse(64, 80, 9, 9, EDGE)
    cv.poly([(58, 82), (70, 82), (72, 102), (56, 102)], EDGE)
    gloss(cv, 44, 66, 14, 6)
    return cv


def view_blocked():
    """A building whose view is blocked: an open eye struck through."""
    cv = eye()
    cv.line(24, 104, 104, 24, EDGE, 16)
    cv.line(26, 102, 102, 26, RED, 9)
    return cv


def coin_stack():
    """Gold: a gold coin with a rim, a bar and a highlight."""
    cv = canvas()
    outlined(cv, lambda c, g, k: c.ellipse(64, 64, 56 + g, 56 + g, k), GOLD)
    cv.ellipse(64, 64, 42, 42, mb.rgb("#d8a018"))
    fill_gradient(cv, lambda t: t.ellipse(64, 64, 38, 38, WHITE), mb.rgb("#ffe890"), mb.rgb("#f0b828"))
    cv.rect(56, 40, 72, 88, mb.rgb("#c89018"))
    cv.rect(58, 42, 66, 86, mb.rgb("#ffe27a"))
    gloss(cv, 44, 30, 16, 8)
    return cv


def mati_gem():
    """Mati: a cut violet gem with facets and a glint."""
    cv = canvas()
    outer = [(34, 14), (94, 14), (120, 46), (64, 122), (8, 46)]

    def draw(c, g, k):
        c.poly([(x + (g if x > 64 else -g), y + (-g if y < 64 else g)) for x, y in outer], k)
    outlined(cv, draw, PURPLE, 5)
    cv.poly([(8, 46), (120, 46), (64, 122)], mb.rgb("#7a3ab8"))
    cv.poly([(40, 46), (88, 46), (64, 122)], mb.rgb("#9a5ad8"))
    cv.poly([(34, 14), (50, 46), (8, 46)], mb.rgb("#d2a8f8"))
    cv.poly([(34, 14), (94, 14), (78, 46), (50, 46)], mb.rgb("#e8d0ff"))
    cv.poly([(94, 14), (120, 46), (78, 46)], mb.rgb("#b888ec"))
    mb.star(cv, 44, 28, 8, WHITE, mb.rgb("#e8d0ff"))
    return cv


def lava_drop():
    """Lava: a glowing drop, bright at its heart."""
    cv = canvas()
    outlined(cv, lambda c, g, k: (c.ellipse(64, 80, 42 + g, 40 + g, k),
                                  c.poly([(64, 4 - g), (104 + g, 72), (24 - g, 72)], k)), LAVA)
    cv.ellipse(64, 86, 22, 20, mb.rgb("#ffb040"))
    cv.ellipse(64, 90, 10, 9, mb.rgb("#ffe27a"))
    cv.ellipse(48, 66, 8, 14, (255, 255, 255, 150))
    return cv


def worker_icon():
    """Workers: a head in a hard hat, on a blue disc."""
    cv = canvas()
    round_disc(cv, mb.rgb("#6c9fd0"))
    cv.ellipse(64, 74, 28, 28, EDGE)
    cv.ellipse(64, 74, 25, 25, mb.rgb("#f6d2ac"))
    cv.ellipse(55, 76, 3, 4, EDGE)
    cv.ellipse(73, 76, 3, 4, EDGE)
    cv.poly([(30, 62), (98, 62), (92, 38), (64, 24), (36, 38)], EDGE)
    fill_gradient(cv, lambda t: t.poly([(34, 59), (94, 59), (89, 40), (64, 28), (39, 40)], WHITE),
                  mb.rgb("#ffe060"), mb.rgb("#e0a020"))
    cv.rect(26, 58, 102, 66, EDGE)
    cv.rect(29, 60, 99, 64, mb.rgb("#f2c230"))
    return cv


def loading_picture(k):
    """A loading screen's picture: the island at sea under a sky, a different time of day each."""
    skies = [("#8fd8f8", "#d8f4ff"), ("#f8b878", "#ffe8c0"), ("#7ab8f0", "#c8e8ff"), ("#b898e8", "#f0d8f8")]
    top, low = skies[k % len(skies)]
    cv = canvas()
    fill_gradient(cv, lambda t: t.rect(0, 0, SIZE, 84, WHITE), mb.rgb(top), mb.rgb(low))
    fill_gradient(cv, lambda t: t.rect(0, 84, SIZE, SIZE, WHITE), mb.rgb("#4fb8d8"), mb.rgb("#2f7fb0"))
    cv.ellipse(96 - k * 12, 30, 12, 12, mb.rgb("#fff2a0"))
    cv.ellipse(64, 92, 52, 14, mb.rgb("#f2e0a8"))
    cv.ellipse(64, 86, 44, 14, mb.rgb("#6fbf4a"))
    cv.poly([(54, 84), (72, 84), (72, 70), (63, 60), (54, 70)], WHITE)
    cv.poly([(52, 71), (63, 58), (74, 71)], mb.rgb("#c8553d"))
    cv.rect(78, 74, 90, 86, mb.rgb("#fbeeb0"))
    cv.poly([(76, 75), (84, 66), (92, 75)], mb.rgb("#3f6fa8"))
    cv.line(36, 86, 40, 62, mb.rgb("#8a5a36"), 3)
    for a in (-150, -110, -70, -30):
        r = math.radians(a)
        cv.line(40, 62, 40 + 14 * math.cos(r), 62 + 10 * math.sin(r) + 6, GREEN, 4)
    for x in range(8, 120, 24):
        cv.line(x, 108 + (x // 24) % 2 * 8, x + 12, 108 + (x // 24) % 2 * 8, (255, 255, 255, 160), 2)
    return cv


def shining():
    """The moving highlight of a shining button: a slanted white band, soft at its sides."""
    cv = canvas()
    cv.poly([(40, 0), (72, 0), (56, 128), (24, 128)], (255, 255, 255, 90))
    cv.poly([(50, 0), (64, 0), (48, 128), (34, 128)], (255, 255, 255, 170))
    return cv


def wind_puff():
    """A streak of the lighthouse's wind."""
    cv = canvas()
    cv.line(6, 70, 90, 70, (255, 255, 255, 150), 10)
    cv.line(30, 44, 110, 44, (255, 255, 255, 200), 8)
    cv.ellipse(104, 56, 14, 12, (255, 255, 255, 200))
    cv.line(20, 92, 70, 92, (220, 240, 255, 170), 6)
    return cv


def banner(colour):
    """A mission or news banner: a ribbon with folded ends."""
    c = mb.rgb(colour)
    cv = canvas()
    cv.poly([(0, 40), (20, 40), (20, 96), (0, 96), (10, 68)], mb.shade(c, 0.6))
    cv.poly([(128, 40), (108, 40), (108, 96), (128, 96), (118, 68)], mb.shade(c, 0.6))
    outlined(cv, lambda k, g, col: k.rect(14 - g, 30 - g, 114 + g, 90 + g, col), c, 3)
    cv.rect(18, 36, 110, 44, (255, 255, 255, 110))
    return cv


def new_mark():
    """A menu button's "something new" mark: a red dot with a white exclamation mark."""
    cv = canvas()
    round_disc(cv, RED, 54)
    cv.rect(56, 24, 72, 78, WHITE)
    cv.ellipse(64, 96, 9, 9, WHITE)
    return cv


def new_village(colour, roofs):
    """A village's badge on the island level-up notice: its houses on a disc of its colour."""
    cv = canvas()
    round_disc(cv, mb.rgb(colour))
    cv.ellipse(64, 96, 44, 14, mb.rgb("#f2e0a8"))
    for k, roof in enumerate(roofs):
        x = 30 + k * 28
        top = 56 - (k % 2) * 10
        cv.rect(x - 2, top - 2, x + 24, 96, EDGE)
        cv.rect(x, top, x + 22, 94, WHITE)
        cv.poly([(x - 6, top + 2), (x + 11, top - 18), (x + 28, top + 2)], EDGE)
        cv.poly([(x - 2, top), (x + 11, top - 14), (x + 24, top)], mb.rgb(roof))
        cv.rect(x + 8, top + 20, x + 14, top + 30, mb.GLASS)
    return cv


def mail():
    """The mailbox: a sealed envelope on a disc."""
    cv = canvas()
    round_disc(cv, mb.rgb("#e0a030"))
    rounded(cv, 22, 38, 106, 96, 8, EDGE)
    rounded(cv, 26, 42, 102, 92, 6, WHITE)
    cv.poly([(26, 44), (64, 74), (102, 44), (102, 52), (64, 82), (26, 52)], EDGE)
    cv.ellipse(64, 74, 9, 9, RED)
    return cv


def news():
    """The notices: a megaphone on a disc."""
    cv = canvas()
    round_disc(cv, mb.rgb("#4fc0e8"))
    cv.poly([(30, 50), (48, 50), (92, 26), (92, 102), (48, 78), (30, 78)], EDGE)
    fill_gradient(cv, lambda t: t.poly([(34, 54), (50, 54), (88, 33), (88, 95), (50, 74), (34, 74)], WHITE),
                  mb.rgb("#ffffff"), mb.rgb("#d8d8e0"))
    cv.rect(44, 78, 56, 100, EDGE)
    cv.line(100, 50, 112, 44, WHITE, 4)
    cv.line(100, 78, 112, 84, WHITE, 4)
    return cv


# The six themed building packs: box colour, ribbon colour and emblem.
PACKS = [("#e0609a", "#fff2a0", "flower"), ("#4fc0e8", "#f2c230", "stripes"), ("#f08a30", "#3fae5a", "pumpkin"),
         ("#d9463b", "#f2c230", "lantern"), ("#8ec9e8", "#ffffff", "snow"), ("#2f8f5a", "#d9463b", "holly")]


def pack_picture(k):
    """A themed pack: a gift box in its colours, its emblem on the lid."""
    box, ribbon, emblem = PACKS[k]
    cv = canvas()
    outlined(cv, lambda c, g, col: rounded(c, 18 - g, 52 - g, 110 + g, 120 + g, 8, col), mb.rgb(box), 4)
    outlined(cv, lambda c, g, col: rounded(c, 12 - g, 36 - g, 116 + g, 58 + g, 6, col), mb.shade(mb.rgb(box), 1.15), 4)
    cv.rect(56, 36, 72, 120, mb.rgb(ribbon))
    cv.poly([(64, 36), (40, 14), (34, 30)], mb.rgb(ribbon))
    cv.poly([(64, 36), (88, 14), (94, 30)], mb.rgb(ribbon))
    cx, cy = 64, 88
    if emblem == "flower":
        for a in range(5):
            r = math.radians(a * 72 - 90)
            cv.ellipse(cx + 11 * math.cos(r), cy + 11 * math.sin(r), 8, 8, WHITE)
        cv.ellipse(cx, cy, 6, 6, GOLD)
    elif emblem == "stripes":
        for i, col in enumerate(("#d9463b", "#f2c230", "#3fae5a", "#3f7fd0")):
            cv.rect(cx - 20, cy - 14 + 7 * i, cx + 20, cy - 8 + 7 * i, mb.rgb(col))
    elif emblem == "pumpkin":
        cv.ellipse(cx, cy + 2, 20, 15, EDGE)
        cv.ellipse(cx, cy + 2, 17, 12, mb.rgb("#f0a040"))
        cv.rect(cx - 2, cy - 16, cx + 2, cy - 10, GREEN)
    elif emblem == "lantern":
        cv.rect(cx - 4, cy - 20, cx + 4, cy - 14, EDGE)
        cv.ellipse(cx, cy, 14, 17, EDGE)
        cv.ellipse(cx, cy, 11, 14, mb.rgb("#ffd050"))
    elif emblem == "snow":
        for a in range(3):
            r = math.radians(a * 60)
            cv.line(cx - 18 * math.cos(r), cy - 18 * math.sin(r), cx + 18 * math.cos(r), cy + 18 * math.sin(r),
                    mb.rgb("#3f7fd0"), 4)
    else:  # holly: two leaves and berries
        cv.ellipse(cx - 9, cy, 11, 6, mb.rgb("#1f6f3a"))
        cv.ellipse(cx + 9, cy, 11, 6, mb.rgb("#1f6f3a"))
        cv.ellipse(cx - 3, cy - 6, 4, 4, RED)
        cv.ellipse(cx + 4, cy - 6, 4, 4, RED)
    return cv


def panel_icons():
    """Name -> drawing of the icons the panels, cards and bubbles show."""
    icons = {
        "Icon_LevelStar": lambda: level_star(GOLD),
        "Icon_LevelStarPlain": lambda: level_star(mb.rgb("#f4f4f4")),
        "Icon_Bed": bed,
        "Icon_Interval": clock,
        "Icon_Food": food,
        "Icon_ArrowRight": lambda: arrow_right(mb.rgb("#4cb860")),
        "Icon_Check": check_mark,
        "Icon_Hand": hand,
        "Icon_Lock": padlock,
        "Icon_ViewBlocked": view_blocked,
        "Icon_Worker": worker_icon,
        "Image_Shining": shining,
        "FX_WindStreak": wind_puff,
        "Image_Banner": lambda: banner("#4fc0e8"),
        "Icon_NewMark": new_mark,
        "Icon_Mail": mail,
        **{f"Image_Pack{k + 1}": (lambda k=k: pack_picture(k)) for k in range(len(PACKS))},
        "Icon_News": news,
        "Icon_NewVille2": lambda: new_village("#4fb8c8", ("#3f6fa8", "#2f8a8a", "#5a6a80")),
        "Icon_NewVille3": lambda: new_village("#e0a060", ("#b23a3a", "#c26a2a", "#8f4a2a")),
    }
    for k in range(4):
        icons[f"Image_LoadingGuide{k}"] = lambda k=k: loading_picture(k)
    # The currencies in the game's look; every name they go by.
    for name in ("icon_Gold", "Gold_s", "Image_GoldPack1", "Icon_Gold"):
        icons[name] = coin_stack
    for name in ("icon_Mati", "Mati_s", "Icon_Mati"):
        icons[name] = mati_gem
    for name in ("icon_Lava", "Icon_Lava", "Lava_m"):
        icons[name] = lava_drop
    for name in ("icon_Star", "Icon_Star"):
        icons[name] = lambda: level_star(GOLD)
    return icons


def borders():
    """Atlas -> {name: [left, bottom, right, top]} for the sprites drawn as nine slices. The close
    button is a disc, not a frame: it has none."""
    glob = {}
    for colour in BUTTONS:
        for size, r in FRAME_SIZES:
            glob[f"Frame_Button({colour})_{size}"] = frame_border(r)
    glob["Frame_Popup"] = popup_border()
    for name in TABS:
        glob[name] = tab_border()
    for name, (r, _) in GUIDE_FRAMES.items():
        glob[name] = guide_frame_border(r)
    return {"atlas_global": glob}


FRAME_SIZES = (("xs", 20), ("s", 22), ("m", 24), ("l", 28))


def sprites():
    """Atlas -> {name: drawing}."""
    glob = {}
    for colour, hexc in BUTTONS.items():
        for size, r in FRAME_SIZES:
            glob[f"Frame_Button({colour})_{size}"] = lambda h=hexc, r=r: frame(h, r)
    glob["Frame_Popup"] = popup
    for name, hexc in TABS.items():
        glob[name] = lambda h=hexc: tab(h)
    glob["Icon_Worker"] = worker
    glob["Icon_RatioView"] = eye
    glob["Icon_RatioClean"] = sparkle
    glob["Icon_Visitor"] = visitor
    glob["Icon_Score"] = trophy
    glob["Icon_Garbage"] = garbage
    glob["Btn_Close"] = close_button
    for name in ("icon_Gold", "Gold_s"):
        glob[name] = lambda: coin(GOLD, "bar")
    for name in ("icon_Mati", "Mati_s"):
        glob[name] = lambda: gem(PURPLE)
    for name in ("icon_Lava", "Icon_Lava"):
        glob[name] = lambda: drop(LAVA)
    for name in ("icon_Star", "Icon_Star"):
        glob[name] = lambda: star_icon(GOLD)
    for t in range(1, 6):
        glob[f"Icon_BldType_{t}"] = lambda t=t: type_icon(t)
    glob["Icon_Noti(New)"] = lambda: badge(GREEN, "new")
    glob["Icon_Noti(Sale)"] = lambda: badge(RED, "sale")
    glob["Icon_Noti(Limited)"] = lambda: badge(PURPLE, "limited")
    glob["Icon_GradeRare"] = lambda: grade("rare")
    glob["Icon_GradeHoly"] = lambda: grade("holy")
    for lv in range(2, 6):
        glob[f"Icon_BonusLock_Lv{lv}"] = lambda lv=lv: lock(mb.rgb("#9aa0a8"), lv)
    glob["Icon_AreaExtended"] = area_extended
    glob["Icon_ArrowDown"] = lambda: arrow_down(GOLD)
    glob["Icon_Donkey"] = donkey
    glob["Icon_Cathedral"] = cathedral
    glob["Icon_CableCar"] = cable_car
    glob["Icon_HomeStayAdd"] = lambda: homestay(False)
    glob["Icon_HomeStayIn"] = lambda: homestay(True)
    for name, (colour, mark) in MISSION_ICONS.items():
        glob[name] = lambda c=colour, m=mark: mission_icon(c, m)
    glob["Image_GoldPack1"] = lambda: coin(GOLD, "bar")
    # The shop's packs: bigger packs in deeper colours; the daily pack is a gift bag.
    glob["Image_GoldPack2"] = lambda: coin(mb.rgb("#e8a820"), "bar")
    glob["Image_GoldPack3"] = lambda: coin(mb.rgb("#d98a10"), "bar")
    glob["Image_LavaPack1"] = lambda: drop(LAVA)
    glob["Image_LavaPack2"] = lambda: drop(mb.rgb("#d9402a"))
    glob["Image_LavaPack3"] = lambda: drop(mb.rgb("#b8281e"))
    glob["Image_DailyPack"] = lambda: mission_icon("#3fae5a", "bag")
    glob["Lava_m"] = lambda: drop(LAVA)
    glob["Icon_RatioView_m"] = eye
    glob["Icon_RatioFood_m"] = lambda: type_icon(3)
    glob["Icon_RatioClean_m"] = sparkle
    glob["Icon_Airport"] = airport
    glob["Icon_LightHouse"] = lighthouse
    for name, (r, colour) in GUIDE_FRAMES.items():
        glob[name] = lambda r=r, c=colour: guide_frame(r, c)
    glob["Image_BigCircle"] = big_circle
    glob["Portrait_Vera"] = portrait_vera
    glob.update(panel_icons())

    etc = {}
    for lv in range(2, 6):
        etc[f"icon_BonusUnlock_{lv}"] = lambda lv=lv: lock(GOLD, lv, open_=True)
    etc["icon_gradeRare"] = lambda: grade("rare")
    etc["icon_gradeHoly"] = lambda: grade("holy")
    etc["Frame_Gauge"] = gauge
    for k in range(1, 8):
        etc[f"icon_VorelGame{k}"] = lambda k=k: vorel_game(k)

    world = {
        "icon_Spot": lambda: spot(RED),
        "icon_SpotLock": lambda: spot(mb.rgb("#9aa0a8"), locked=True),
        "icon_Airport": airport,
        "icon_Museum": museum,
        "icon_Lighthouse": lighthouse,
    }
    return {"atlas_global": glob, "atlas_etc": etc, "atlas_worldmap": world}


def outputs():
    files = {}
    slices = borders()
    for atlas, drawings in sprites().items():
        for name, draw in drawings.items():
            files[DATA / "Sprites" / atlas / f"{name}.png"] = draw().png()
        index = {"sprites": list(drawings)}
        if atlas in slices:
            unknown = set(slices[atlas]) - set(drawings)
            if unknown:
                raise SystemExit(f"borders for sprites {atlas} does not draw: {sorted(unknown)}")
            index["borders"] = slices[atlas]
        files[DATA / "Atlases" / f"{atlas}.json"] = (json.dumps(index) + "\n").encode()
    return files


def main():
    return mb.write_or_check(outputs(), sys.argv[1:], pathlib.Path(__file__).name)


if __name__ == "__main__":
    sys.exit(main())
