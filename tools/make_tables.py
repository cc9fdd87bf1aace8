#!/usr/bin/env python3
"""Writes the village and world-map tables in data/CSV/ and the building names in tools/terms/buildings.py.

    python3 tools/make_tables.py           # rewrite the tables and the name terms
    python3 tools/make_tables.py --check   # exit 1 when a file is not what this script writes
and then python3 tools/make_terms.py, which puts the names into data/Localization/Terms.csv.

Tables:
    Table_Buildings_v5.6.csv        the 281 buildings
    Ville_Level_v2.0.csv            score thresholds of the three villages, rows 0 to 40
    Table_LimitedBuilding_v1.9.csv  date windows of the limited-time building
    Table_VilleFoodRate_v1.0.csv    food a village should hold at each reached level
    Table_Worldmap_v6.7.csv         the map spots' rewards, capacities and upgrade costs per level
    Total_Level_v1.9.csv            island score needed for each island level
    Table_Rune_v1.3.csv             runes each museum step costs
    Table_Flight_v1.0.csv           per-mille chances of the five flight grades per airport level
    Ville1_SpecialBld_v1.1.csv      carrot cost of each donkey-road level (gold column unread)
    Ville2_SpecialBld_v1.0.csv      cocktail cost of each parasol level
    Ville3_SpecialBld_v1.0.csv      sunset cost of each old-castle level

Re-balance by editing the tuning block below; every number in the tables is derived from it, and
check() refuses to write tables that break a rule. The rules, and why the game needs each:

 B1  281 rows; Num = row position + 1 (copy records take their building number from Num).
 B2  Integer columns hold plain integers; float columns (Price_Rate, Cost_Rate,
     Earn_Gold_Cooltime, the eight *_Value) always carry a decimal point, because the table
     reader types a cell as an integer whenever it can and the catalogue refuses an integer there.
 B3  Type 1..5 and the same as the type digit of the building's model and sprite name
     (List_BuildingPrefabs: blocks 1-35, 36-95, 96-140, 141-170, 171-198, then LATER_TYPES).
     The shop packs' card pictures ("Render_1_0036" for index 198...) rely on that.
 B4  Rank 0..2, VilleGroup 0..3.
 B5  Unlock_Lv 1..cap of the group (30, 15, 40); 1..20 for group 0. Never 0: for groups 0 and 1
     it is the price level L and L = 0 prices a building at 0 gold. Never 999: a group-0 building
     is in the village pick pools whatever its unlock level, and 999 would price it out of reach.
 B6  Rate > 0 (draw weight; a zero-weight pool draws nothing).
 B7  Score, Price_Mati, Bld_Height > 0 (the view bonus divides by the height); Price_Rate > 0;
     Earn_Gold_Cooltime > 0 for every type (tile records of working buildings carry it and the
     gold rate divides by it); Earn_Gold > 0 for the gold earners (hotel, restaurant, shopping),
     0 for residences and landmarks, which never earn gold; at most 10^9 (a 32-bit cell).
 B8  Bonus slots: _Type 0..5, _Value > 0 exactly when _Type is not 0, _UnlockLv 0..5.
 B9  At most three buildings per village group 1..3 and unlock level from 2 on: the level-up
     popup and the village info panel have three card slots for the buildings a level opens.
     (Unlock level 1 is never shown there: a village starts at reached level 1.)
 B10 VIP reward buildings 181, 186, 188, 191, 196 are rare (they join the rare pools once claimed).
 B11 Pack buildings (packs 1-4: 199-218; packs 5-6: 252, 253, 263, 264, 272, 273, 275, 276, 280,
     281) are rare; 199-245 are the owned-only rare range of the pools, so every building there is
     rare: they reach a player first through a pack or the limited-time offer.
 B12 First offer of village 1 (36, 96, 101 in the gold slots) and the tutorial's gold offer (13,
     36, 145): normal rank, group 0 or 1, unlock level 1 - a new player's buildings. The first
     offer's tutorial buys a hotel (36) and two restaurants (96, 101). 182 (the first Mati slot):
     rare, group 0 or 1, unlock level 1.
 B13 The shop tutorial's free rare box (58, 42, 13) shows "x1" rare and "x0" holy: exactly one of
     the three is rare and none is holy.
 B14 The village tutorial reaches level 2 exactly with its third building: with the level-1
     neighbour slots of 36, 96 and 101 all locked (unlock level 2 or more), any two of them at the
     best view and spot bonus (x 1.25) score below Score_V1 of row 1, and the three at the worst
     view (x 0.90) score at least that.
 B15 Limited-time entries and the fallback building 34: building numbers 2..281 (1 is never
     chosen), never holy (the offer sits in a gold slot of the pick box).
 B16 Limited dates are yyyy-MM-dd texts (the clock service parses them, the reader keeps them as
     text), start before end, windows in date order.
 B17 Pools never empty: for each group 1..3 at unlock level 1 at least four normal buildings of
     two or more types and two rare ones (not VIP, not 199-245) of two or more types; the same
     for group 0; at least one holy building of group 0 (the holy box draws from the start).
     Holy buildings never enter the pick pools: that is the pick box's own rule, not the data's.
 L1  Ville_Level: rows 0..40 (the info panel reads row cap and cap - 1, the search needs a row
     above the cap of village 3), row 0 is 0 and never consulted, each column strictly rising.
 F1  VilleFoodRate: 40 rows (row k belongs to reached level k + 1), non-negative integers.
 N1  Every building has a name and description term in every language, the names of a language all
     different.
 W1  Worldmap: 500 rows at least (the map reads rows 0-99, 0-299 and 0-499 by position), every row
     fills every column, also past the rows a spot reads: the reader skips a row whose first cell
     is empty, and every later row would shift. Lava_rewardLava and Recycle_maxGarbage are
     integer cells; the others are numbers, positive and below 2^31 (whole numbers written plain).
 W2  Total_Level: one row per island level, at least 61 (the achievement of row 60), Total_Score
     integer cells, row 0 is 0 (a new island is level 1), strictly rising so a score passes each
     level once (the island info bar divides by the difference of two rows).
 W3  Rune: Rune_earth, Rune_fire, Rune_wind integers >= 0, at least 800 rows.
 W4  Flight: 300 rows, grade1..grade5 integers >= 0 adding up to 1000 in every row (a per-mille draw).
 W6  Harbour: Harbor_upgradeCost rows 0..498 (the prices of levels 1 -> 2 to 499 -> 500) strictly
     rising, each within two hours of the gold of 20 copies of the median normal gold building a
     village has opened by level min(40, 1 + L // 12); row 499 is read only by the top level's price
     text and the spot button's icon.
 W5  Recycling: Recycle_maxGarbage rows 0..99 strictly rising, row 0 the first-play capacity (300;
     the capacity is computed again only on an upgrade, so a new island must agree with row 0).
     Recycle_upgradeCost rows 0..98 (the prices of levels 1 -> 2 to 99 -> 100) strictly rising, each
     within an hour of the gold of 20 copies of the median normal gold building a village has
     opened by level min(40, L); row 99 is read only by the top level's price text.
 S1  Special-building tables: exactly 100 rows; row L is the cost of the upgrade from level L, and
     the upgrade button reads row 100 at the cap.
 S2  The currency column holds plain whole numbers >= 1, never falling with the level (the reader
     refuses a float there, and a 0 would make an upgrade free).
 S3  The gold column is there and always carries a decimal point; no formula reads it (the gold
     cost comes from the gold per second), but the loader fills its list from it.
 S4  Balanced against the balloons, one unit per 480 s and at most three waiting: the first
     upgrade costs at most 3 units (one sitting), no level more than 90 (12 hours of balloons).
"""
import csv
import datetime
import io
import pathlib
import sys

import building_names

ROOT = pathlib.Path(__file__).resolve().parent.parent
CSV_DIR = ROOT / "data" / "CSV"
TERMS_FILE = ROOT / "tools" / "terms" / "buildings.py"

# ---------------------------------------------------------------- tuning
COUNT = 281
CAPS = {1: 30, 2: 15, 3: 40}
GROUP_OFFSET = {0: 0, 1: 0, 2: 10, 3: 20}   # price level L = Unlock_Lv + offset (pick prices)
SCORE_BASE = 60.0
SCORE_GROWTH = 0.12                          # per price level
SCORE_POWER = 1.35
RANK_SCORE = {0: 1.0, 1: 1.5, 2: 2.5}
TYPE_SCORE = {1: 1.0, 2: 1.05, 3: 0.95, 4: 1.0, 5: 1.4}
RANK_RATE = {0: 100, 1: 60, 2: 10}
COOLTIME = {1: 60.0, 2: 60.0, 3: 45.0, 4: 90.0, 5: 120.0}
PAYBACK_SECONDS = 900.0                      # level-1 gold earners pay their first price back in ~15 min
EARN_GOLD_MAX = 1_000_000_000                # a 32-bit cell; level-ups multiply it further as a double
HEIGHTS = {1: (4, 9), 2: (8, 24), 3: (4, 8), 4: (5, 12), 5: (12, 40)}
LEVEL_CURVES = {1: (155.0, 1.7), 2: (400.0, 1.7), 3: (600.0, 1.45)}   # T[k] = a * k^p
FOOD_TABLE = {1: (2, 3), 2: (10, 4), 3: (20, 5)}                        # Q(level) = a + b * level
LIMITED_FIRST_DAY = datetime.date(2026, 1, 5)
LIMITED_WINDOW_DAYS = 14
LIMITED_CYCLES = 3
LIMITED_RATE = 100
WORLD_ROWS = 500
WORLD_COLUMNS = ["Lava_rewardLava", "Lava_upgradeCost", "Recycle_upgradeCost", "Recycle_maxGarbage",
                 "Farm_rewardGold", "Farm_upgradeCost", "Airport_upgradeCost", "Harbor_upgradeCost"]
WORLD_CURVES = {  # value at level k (row k - 1) = a * k^p, rounded
    "Lava_upgradeCost": (50.0, 1.6), "Recycle_upgradeCost": (400.0, 1.9), "Farm_rewardGold": (30.0, 1.5),
    "Farm_upgradeCost": (600.0, 1.8), "Airport_upgradeCost": (2500.0, 2.0)}
LAVA_REWARD = (5, 1)                         # a + b * (k - 1) lava per harvest
RECYCLE_GARBAGE = (300, 50)                  # capacity a + b * (k - 1)
FIRST_PLAY_CAPACITY = 300                    # GameManager's spotRecycle_maxGabage of a new island
RECYCLE_REACH = (3600, 20)                   # seconds of gold, copies of the median gold building
HARBOR_REACH = (7200, 20)                    # the same for the harbour's 500 levels
HARBOR_SECONDS = (600, 13)                   # its price at level k: a + b * k seconds of that gold
HARBOR_LEVELS_PER_VILLE = 12                 # harbour level k goes with village level 1 + k // 12 (to 40)
ISLAND_LEVELS = 61                           # rows 0..60: "AC_Level60" is row 60
ISLAND_OPENS_VILLE2, ISLAND_OPENS_VILLE3 = 8, 20  # the island levels whose notices open them
RUNE_ROWS = 800
RUNE_CURVES = {"Rune_earth": (1, 0.5), "Rune_fire": (1, 0.45), "Rune_wind": (1, 0.4)}   # 1 + floor(k * b ^ ...)
FLIGHT_ROWS = 300
FLIGHT_START = [700, 200, 70, 25, 5]         # per mille at airport level 1; the top grades grow with the level
FLIGHT_END = [300, 300, 220, 130, 50]
FLIGHT_REVEAL = {2: 30, 3: 75, 4: 150}          # grade index -> airport level the flight-info tab shows it from

# ---------------------------------------------------------------- fixed buildings
BLOCKS = [(1, 1, 35), (2, 36, 60), (3, 96, 45), (4, 141, 30), (5, 171, 28)]
LATER_TYPES = [  # type * 10000 + number within the type, buildings 199-281
    10036, 20061, 30046, 40031, 50029, 10037, 20062, 30047, 40032, 50030, 10056, 10057, 20090, 20091,
    30065, 30066, 40036, 40037, 50039, 50040, 10060, 10038, 10039, 10040, 10041, 10042, 20063, 20064,
    20065, 20066, 20067, 20068, 20069, 20070, 20071, 30069, 30070, 30048, 30049, 30050, 30051, 30052,
    40040, 40033, 50031, 50032, 50033, 10043, 10044, 10045, 10046, 10047, 10048, 10058, 10059, 20072,
    20073, 20074, 20075, 20094, 20076, 20077, 20078, 20079, 20092, 20093, 30053, 30054, 30055, 30071,
    30056, 30057, 30058, 30067, 30068, 40034, 40038, 40039, 50034, 50035, 50036, 50041, 50042]
VIP = [181, 186, 188, 191, 196]
PACKS = {1: [199, 200, 206, 202, 208], 2: [204, 205, 201, 207, 203], 3: [209, 211, 213, 215, 217],
         4: [210, 212, 214, 216, 218], 5: [252, 263, 272, 276, 280], 6: [253, 264, 273, 275, 281]}
OWNED_ONLY = range(199, 246)
FIRST_OFFER = [36, 96, 101]
FIRST_MATI_OFFER = 182
TUTORIAL_OFFER = [13, 36, 145]
TUTORIAL_BOX = [58, 42, 13]
TUTORIAL_BOX_RARE = 58
TUTORIAL_BUILDS = [36, 96, 101]
TUTORIAL_SCORE = 60
LIMITED_DEFAULT = 34
FRIEND_REWARDS = [1, 178, 192]
HOLY_STARTERS = 3
GENERAL_GROUP0 = (14, 4, 2)                  # normal, rare, holy taken from the general list
GROUP_SIZES = {1: 80, 2: 40}                 # the rest goes to group 3
LEVEL1_EXTRA = {1: (2, 1), 2: (5, 2), 3: (5, 2)}  # normal, rare at unlock 1 besides fixed ones

SLOTS = ["Top_L", "Top_C", "Top_R", "Mid_L", "Mid_R", "Bot_L", "Bot_C", "Bot_R"]
COLUMNS = (["Num", "Type", "Unlock_Lv", "Rank", "VilleGroup", "Rate", "Price_Rate", "Price_Mati", "Cost_Rate",
            "Score", "Earn_Gold", "Earn_Gold_Cooltime", "Bld_Height"]
           + [f"{s}_{k}" for s in SLOTS for k in ("Type", "Value", "UnlockLv")])
FLOAT_COLUMNS = {"Price_Rate", "Cost_Rate", "Earn_Gold_Cooltime"} | {f"{s}_Value" for s in SLOTS}


def type_of(num):
    for t, first, count in BLOCKS:
        if first <= num < first + count:
            return t
    return LATER_TYPES[num - 199] // 10000


def jitter(num, salt, spread):
    """A fixed pseudo-random factor in [1 - spread, 1 + spread] for a building."""
    x = (num * 2654435761 + salt * 40503) & 0xFFFFFFFF
    x ^= x >> 13
    x = (x * 1274126177) & 0xFFFFFFFF
    x ^= x >> 16
    return 1.0 - spread + 2.0 * spread * (x / 0xFFFFFFFF)


def pick(num, salt, n):
    return int(jitter(num, salt, 0.5) * 1000003) % n


# ---------------------------------------------------------------- assignment
def assign():
    """Returns {num: dict(rank, group, unlock)}."""
    b = {}

    def fix(num, rank, group, unlock):
        b[num] = dict(rank=rank, group=group, unlock=unlock)

    for n in TUTORIAL_OFFER + FIRST_OFFER:
        fix(n, 0, 1, 1)
    fix(FIRST_MATI_OFFER, 1, 1, 1)
    fix(42, 0, 0, 1)
    fix(TUTORIAL_BOX_RARE, 1, 0, 1)
    fix(LIMITED_DEFAULT, 1, 0, 1)
    for n in VIP:
        fix(n, 1, 0, 5)
    fix(1, 0, 0, 1)
    for n in FRIEND_REWARDS[1:]:
        fix(n, 1, 0, 3)
    pack_nums = {n for p in PACKS.values() for n in p}
    for n in pack_nums:
        fix(n, 1, 0, 12 if n < 246 else 15)
    for i, n in enumerate(OWNED_ONLY):
        if n not in b:
            fix(n, 1, 0, 8 + i % 9)

    # The rest, spread so that each type appears evenly along the progression.
    rest = [n for n in range(1, COUNT + 1) if n not in b]
    by_type = {t: [n for n in rest if type_of(n) == t] for t in range(1, 6)}
    order = sorted(rest, key=lambda n: ((by_type[type_of(n)].index(n) + 0.5) / len(by_type[type_of(n)]), type_of(n)))

    normal0, rare0, holy0 = GENERAL_GROUP0
    head, order = order[:normal0 + rare0 + holy0], order[normal0 + rare0 + holy0:]
    for i, n in enumerate(head):
        rank = 2 if i % 10 == 9 and holy0 > 0 else (1 if i % 5 == 2 and rare0 > 0 else 0)
        if rank == 2:
            holy0 -= 1
        elif rank == 1:
            rare0 -= 1
        fix(n, rank, 0, 1 + i % 5)

    sizes = dict(GROUP_SIZES)
    sizes[3] = len(order) - sizes[1] - sizes[2]
    start = 0
    for g in (1, 2, 3):
        members = order[start:start + sizes[g]]
        start += sizes[g]
        extra_normal, extra_rare = LEVEL1_EXTRA[g]
        level1, later = members[:extra_normal + extra_rare], members[extra_normal + extra_rare:]
        for i, n in enumerate(level1):
            fix(n, 1 if i >= extra_normal else 0, g, 1)
        levels = CAPS[g] - 1
        for i, n in enumerate(later):
            unlock = 2 + (i * levels) // len(later)
            rank = 2 if i % 13 == 12 else (1 if i % 4 == 3 else 0)
            fix(n, rank, g, unlock)
    assert len(b) == COUNT
    return b


def price_level(row):
    return row["unlock"] + GROUP_OFFSET[row["group"]]


def fmt_float(value, digits=2):
    text = f"{value:.{digits}f}"
    return text if "." in text else text + ".0"


def building_rows():
    rows = []
    assigned = assign()
    for n in range(1, COUNT + 1):
        a = assigned[n]
        t = type_of(n)
        level = price_level(a)
        score = round(SCORE_BASE * (1 + SCORE_GROWTH * (level - 1)) ** SCORE_POWER * RANK_SCORE[a["rank"]]
                      * TYPE_SCORE[t] * jitter(n, 1, 0.08))
        if n in TUTORIAL_BUILDS:
            score = TUTORIAL_SCORE
        price_rate = round(jitter(n, 2, 0.2) * (1.4 if t == 5 else 1.0), 2)
        price_mati = round((20 + level) * {0: 1, 1: 2, 2: 5}[a["rank"]] * jitter(n, 3, 0.1))
        cooltime = round(COOLTIME[t] * jitter(n, 4, 0.15))
        if t in (2, 3, 4):
            first_price = 30 * max(level, 1) ** 1.6 * 1.24 ** (level - 1) * price_rate * {0: 1, 1: 3.5, 2: 7}[a["rank"]]
            earn = min(EARN_GOLD_MAX, max(5, round(first_price * cooltime / PAYBACK_SECONDS)))
        else:
            earn = 0
        lo, hi = HEIGHTS[t]
        height = max(1, round(lo + (hi - lo) * (jitter(n, 5, 0.5) - 0.5)))
        row = {"Num": n, "Type": t, "Unlock_Lv": a["unlock"], "Rank": a["rank"], "VilleGroup": a["group"],
               "Rate": max(1, round(RANK_RATE[a["rank"]] * jitter(n, 6, 0.2))), "Price_Rate": price_rate,
               "Price_Mati": price_mati, "Cost_Rate": round(jitter(n, 7, 0.1), 2), "Score": score,
               "Earn_Gold": earn, "Earn_Gold_Cooltime": float(cooltime), "Bld_Height": height}
        # Two to four neighbour bonuses, for the types that suit the building's own.
        filled = 2 + pick(n, 8, 3)
        chosen = sorted({pick(n, 20 + k, 8) for k in range(filled)})
        for s_index, slot in enumerate(SLOTS):
            if s_index in chosen:
                bonus_type = 1 + pick(n, 30 + s_index, 5)
                value = round(0.02 + 0.01 * pick(n, 40 + s_index, 7), 2)
                unlock = pick(n, 50 + s_index, 6)
                if n in TUTORIAL_BUILDS:
                    unlock = max(unlock, 2)
            else:
                bonus_type, value, unlock = 0, 0.0, 0
            row[f"{slot}_Type"] = bonus_type
            row[f"{slot}_Value"] = value
            row[f"{slot}_UnlockLv"] = unlock
        rows.append(row)
    return rows


def level_rows():
    rows = [{"Score_V1": 0, "Score_V2": 0, "Score_V3": 0}]
    for k in range(1, 41):
        rows.append({f"Score_V{v}": round(a * k ** p) for v, (a, p) in LEVEL_CURVES.items()})
    return rows


def food_rows():
    return [{f"Ville_{v}": a + b * level for v, (a, b) in FOOD_TABLE.items()} for level in range(1, 41)]


# Special buildings: row L costs base + slope x (L - 1) units, rounded down.
SPECIAL_TABLES = {
    "Ville1_SpecialBld_v1.1.csv": ("Donkey_Carrot", "Donkey_Gold", 2, 0.55, 30),
    "Ville2_SpecialBld_v1.0.csv": ("Parasol_Cocktail", "Parasol_Gold", 2, 0.65, 40),
    "Ville3_SpecialBld_v1.0.csv": ("Castle_Sunset", "Castle_Gold", 3, 0.75, 50),
}
SPECIAL_GOLD_PER_SEC = 10.0  # the gold column: the cost at this gold per second, for reading only


def special_rows(currency, gold, base, slope, factor):
    rows = []
    for level in range(1, 101):
        rows.append({currency: int(base + slope * (level - 1)),
                     gold: float(round(SPECIAL_GOLD_PER_SEC * factor * (1 + 0.13 * (level - 1))))})
    return rows


def check_special(name, rows, currency, gold):
    def fail(rule, why):
        raise SystemExit(f"rule {rule}: {name}: {why}")

    if len(rows) != 100:
        fail("S1", f"{len(rows)} rows")
    costs = [r[currency] for r in rows]
    if any(not isinstance(c, int) or c < 1 for c in costs) or any(b < a for a, b in zip(costs, costs[1:])):
        fail("S2", "currency costs not whole, positive and rising")
    if any(not isinstance(r[gold], float) for r in rows):
        fail("S3", "gold column")
    if costs[0] > 3 or max(costs) > 90:
        fail("S4", f"costs {costs[0]}..{max(costs)} out of balance with the balloons")


def limited_rows():
    buildings = [n for n in OWNED_ONLY if n not in {m for p in PACKS.values() for m in p}]
    rows = []
    day = LIMITED_FIRST_DAY
    for _ in range(LIMITED_CYCLES):
        for n in buildings:
            end = day + datetime.timedelta(days=LIMITED_WINDOW_DAYS)
            rows.append({"Num": n, "Rate": LIMITED_RATE, "Start_Date": day.isoformat(), "End_Date": end.isoformat()})
            day = end
    return rows


def median_earner(buildings, level):
    """Gold per second of the median normal gold building a village has opened by `level`."""
    pool = sorted(r["Earn_Gold"] / r["Earn_Gold_Cooltime"] for r in buildings
                  if r["Type"] in (2, 3, 4) and r["Rank"] == 0 and r["Unlock_Lv"] <= level)
    if not pool:
        raise SystemExit(f"no gold building opens by level {level}")
    n = len(pool)
    return pool[n // 2] if n % 2 else (pool[n // 2 - 1] + pool[n // 2]) / 2


def harbor_ville_level(k):
    return min(40, 1 + k // HARBOR_LEVELS_PER_VILLE)


def world_rows(buildings):
    rows = []
    harbor = 0
    for k in range(1, WORLD_ROWS + 1):
        r = {c: round(a * k ** p) for c, (a, p) in WORLD_CURVES.items()}
        r["Lava_rewardLava"] = LAVA_REWARD[0] + LAVA_REWARD[1] * (k - 1)
        r["Recycle_maxGarbage"] = RECYCLE_GARBAGE[0] + RECYCLE_GARBAGE[1] * (k - 1)
        # A growing share of what the island earns by then, never below the last price.
        seconds = HARBOR_SECONDS[0] + HARBOR_SECONDS[1] * k
        harbor = max(harbor + 1, round(HARBOR_REACH[1] * median_earner(buildings, harbor_ville_level(k)) * seconds))
        r["Harbor_upgradeCost"] = harbor
        rows.append(r)
    return rows


def check_harbor(world, buildings):
    def fail(why):
        raise SystemExit(f"rule W6: {why}")

    prices = [r["Harbor_upgradeCost"] for r in world[:499]]
    if any(a >= b for a, b in zip(prices, prices[1:])):
        fail("Harbor_upgradeCost does not rise with the level")
    seconds, copies = HARBOR_REACH
    for level in range(1, 500):
        if prices[level - 1] > seconds * copies * median_earner(buildings, harbor_ville_level(level)):
            fail(f"the upgrade from level {level} costs {prices[level - 1]}, out of reach")


def island_rows(levels):
    """One village level-up per island level, along the way a player opens the island: village 1
    alone up to the level that opens village 2, then the lower of villages 1 and 2 up to the level
    that opens village 3, then the lowest of the three. The island score of a row is the villages'
    scores there, so spots, villages and tracks open at the pace the villages grow."""
    at = [0, 0, 0]
    rows = [{"Total_Score": 0}]
    for k in range(1, ISLAND_LEVELS):
        level = k + 1  # the island level row k gives
        open_villages = 1 if level <= ISLAND_OPENS_VILLE2 else 2 if level <= ISLAND_OPENS_VILLE3 else 3
        v = min(range(open_villages), key=lambda i: (at[i], i))
        at[v] += 1
        rows.append({"Total_Score": sum(levels[at[i]][f"Score_V{i + 1}"] for i in range(3))})
    return rows


def rune_rows():
    return [{c: 1 + int(k ** b) for c, (_, b) in RUNE_CURVES.items()} for k in range(RUNE_ROWS)]


def flight_rows():
    rows = []
    for k in range(FLIGHT_ROWS):
        t = k / (FLIGHT_ROWS - 1)
        grades = [round(s + (e - s) * t) for s, e in zip(FLIGHT_START, FLIGHT_END)]
        # A grade the flight-info tab still hides never arrives.
        for g, level in FLIGHT_REVEAL.items():
            if k + 1 < level:
                grades[g] = 0
        grades[0] += 1000 - sum(grades)      # the commonest grade takes the rounding
        rows.append({f"grade{g + 1}": v for g, v in enumerate(grades)})
    return rows


def check_recycling(world, buildings):
    def fail(why):
        raise SystemExit(f"rule W5: {why}")

    capacity = [r["Recycle_maxGarbage"] for r in world[:100]]
    if capacity[0] != FIRST_PLAY_CAPACITY:
        fail(f"Recycle_maxGarbage row 0 is {capacity[0]}, the first-play capacity {FIRST_PLAY_CAPACITY}")
    if any(a >= b for a, b in zip(capacity, capacity[1:])):
        fail("Recycle_maxGarbage does not rise with the level")
    prices = [r["Recycle_upgradeCost"] for r in world[:99]]
    if any(a >= b for a, b in zip(prices, prices[1:])):
        fail("Recycle_upgradeCost does not rise with the level")
    earners = {}
    for r in buildings:
        if r["Type"] in (2, 3, 4) and r["Rank"] == 0:
            earners.setdefault(r["Unlock_Lv"], []).append(r["Earn_Gold"] / r["Earn_Gold_Cooltime"])
    seconds, copies = RECYCLE_REACH
    for level in range(1, 100):
        pool = sorted(x for unlock, xs in earners.items() if unlock <= min(40, level) for x in xs)
        if not pool:
            fail(f"no gold building opens by level {min(40, level)}")
        median = pool[len(pool) // 2] if len(pool) % 2 else (pool[len(pool) // 2 - 1] + pool[len(pool) // 2]) / 2
        if prices[level - 1] > seconds * copies * median:
            fail(f"the upgrade from level {level} costs {prices[level - 1]}, out of reach")


def check_world(world, island, runes, flights):
    def fail(rule, why):
        raise SystemExit(f"rule {rule}: {why}")

    if len(world) < 500:
        fail("W1", f"{len(world)} rows")
    for i, r in enumerate(world):
        for c in WORLD_COLUMNS:
            v = r.get(c)
            if not isinstance(v, int) or isinstance(v, bool) or not 0 < v < 2 ** 31:
                fail("W1", f"row {i} column {c} is {v!r}")
    if len(island) < 61 or island[0]["Total_Score"] != 0:
        fail("W2", "at least 61 rows, row 0 being 0")
    scores = [r["Total_Score"] for r in island]
    if any(not isinstance(v, int) for v in scores) or any(a >= b for a, b in zip(scores, scores[1:])):
        fail("W2", "Total_Score not strictly rising integers")
    if len(runes) < 800 or any(not isinstance(v, int) or v < 0 for r in runes for v in r.values()):
        fail("W3", "rune rows")
    if len(flights) != 300:
        fail("W4", f"{len(flights)} rows")
    for i, r in enumerate(flights):
        if any(not isinstance(v, int) or v < 0 for v in r.values()) or sum(r.values()) != 1000:
            fail("W4", f"row {i} does not add up to 1000")
        for g, level in FLIGHT_REVEAL.items():
            if (i + 1 < level) != (r[f"grade{g + 1}"] == 0):
                fail("W4", f"row {i}: grade {g + 1} is hidden below level {level} and only there")


# ---------------------------------------------------------------- names
WORDS = {
    1: (["Cottage", "House", "Villa", "Cabin", "Bungalow", "Townhouse", "Farmhouse", "Loft", "Chalet", "Homestead"],
        "a home for the island's workers"),
    2: (["Inn", "Hotel", "Lodge", "Guesthouse", "Resort", "Hostel", "Retreat", "Suites", "Palace Hotel", "Boatel"],
        "rooms for the visitors who come to stay"),
    3: (["Bistro", "Diner", "Trattoria", "Grill", "Tavern", "Café", "Bakery", "Fish House", "Tea Room", "Kitchen"],
        "food that keeps the village's guests happy"),
    4: (["Market", "Boutique", "Bazaar", "Emporium", "Gift Shop", "Arcade", "Stall", "Gallery", "Outfitter", "Store"],
        "a shop where visitors spend their gold"),
    5: (["Tower", "Fountain", "Statue", "Lighthouse", "Windmill", "Arch", "Clock Tower", "Pavilion", "Monument", "Garden"],
        "a sight that visitors cross the island to see"),
}
ADJECTIVES = ["Coral", "Olive", "Seaside", "Sunny", "Pine", "Lagoon", "Harbour", "Amber", "Driftwood", "Saffron",
              "Cliffside", "Breezy", "Lemon", "Pebble", "Tidal", "Fig", "Moonlit", "Shell", "Cypress", "Azure",
              "Terracotta", "Sandy", "Palm", "Jasmine", "Gull"]
THEMES = {1: "Bougainvillea", 2: "Colourful", 3: "Pumpkin", 4: "Lantern", 5: "Snowy", 6: "Holly"}
RANK_NOTE = {0: "", 1: " A rare find.", 2: " A holy treasure of the island."}


def names(rows):
    theme_of = {n: THEMES[p] for p, nums in PACKS.items() for n in nums}
    used = set()
    out = []
    for row in rows:
        n, t = row["Num"], row["Type"]
        nouns, role = WORDS[t]
        if n in theme_of:
            modifier, noun = theme_of[n], nouns[pick(n, 60, len(nouns))]
        elif n in VIP:
            modifier, noun = "Royal", nouns[VIP.index(n) % len(nouns)]
        else:
            k = pick(n, 61, len(ADJECTIVES) * len(nouns))
            while True:
                modifier, noun = ADJECTIVES[k % len(ADJECTIVES)], nouns[k // len(ADJECTIVES) % len(nouns)]
                if f"{modifier} {noun}" not in used:
                    break
                k += 1
        name = f"{modifier} {noun}"
        assert name not in used, name
        used.add(name)
        desc = f"The {name}: {role}.{RANK_NOTE[row['Rank']]}"
        out.append((n, name, desc, building_names.translations(modifier, noun, t, row["Rank"])))
    return out


# ---------------------------------------------------------------- checks
def check(rows, levels, foods, limited, named):
    def fail(rule, why):
        raise SystemExit(f"rule {rule}: {why}")

    if len(rows) != COUNT:
        fail("B1", f"{len(rows)} rows")
    by_num = {}
    for i, r in enumerate(rows):
        n = r["Num"]
        by_num[n] = r
        if n != i + 1:
            fail("B1", f"row {i + 1} has Num {n}")
        for c in COLUMNS:
            v = r[c]
            if c in FLOAT_COLUMNS:
                if not isinstance(v, float):
                    fail("B2", f"{n} {c} is not a float")
            elif not isinstance(v, int):
                fail("B2", f"{n} {c} is not an integer")
        if r["Type"] != type_of(n) or not 1 <= r["Type"] <= 5:
            fail("B3", f"{n} type {r['Type']}")
        if r["Rank"] not in (0, 1, 2) or r["VilleGroup"] not in (0, 1, 2, 3):
            fail("B4", f"{n}")
        top = CAPS.get(r["VilleGroup"], 20)
        if not 1 <= r["Unlock_Lv"] <= top:
            fail("B5", f"{n} unlock {r['Unlock_Lv']}")
        if r["Rate"] <= 0:
            fail("B6", f"{n}")
        if min(r["Score"], r["Price_Mati"], r["Bld_Height"]) <= 0 or r["Price_Rate"] <= 0 or r["Earn_Gold_Cooltime"] <= 0:
            fail("B7", f"{n}")
        if (r["Earn_Gold"] > 0) != (r["Type"] in (2, 3, 4)) or r["Earn_Gold"] > EARN_GOLD_MAX:
            fail("B7", f"{n} earn gold {r['Earn_Gold']}")
        for s in SLOTS:
            bt, bv, bu = r[f"{s}_Type"], r[f"{s}_Value"], r[f"{s}_UnlockLv"]
            if not 0 <= bt <= 5 or (bv > 0) != (bt != 0) or bv < 0 or not 0 <= bu <= 5:
                fail("B8", f"{n} slot {s}")
    per_level = {}
    for r in rows:
        if r["VilleGroup"] >= 1 and r["Unlock_Lv"] >= 2:
            key = (r["VilleGroup"], r["Unlock_Lv"])
            per_level[key] = per_level.get(key, 0) + 1
            if per_level[key] > 3:
                fail("B9", f"group {key[0]} level {key[1]} has more than three")
    for n in VIP:
        if by_num[n]["Rank"] != 1:
            fail("B10", f"{n}")
    for n in list(OWNED_ONLY) + [m for p in PACKS.values() for m in p]:
        if by_num[n]["Rank"] != 1:
            fail("B11", f"{n}")
    for n in FIRST_OFFER + TUTORIAL_OFFER:
        r = by_num[n]
        if r["Rank"] != 0 or r["VilleGroup"] > 1 or r["Unlock_Lv"] != 1:
            fail("B12", f"{n}")
    r = by_num[FIRST_MATI_OFFER]
    if r["Rank"] != 1 or r["VilleGroup"] > 1 or r["Unlock_Lv"] != 1:
        fail("B12", f"{FIRST_MATI_OFFER}")
    ranks = [by_num[n]["Rank"] for n in TUTORIAL_BOX]
    if ranks.count(1) != 1 or ranks.count(2) != 0:
        fail("B13", f"{ranks}")
    scores = [by_num[n]["Score"] for n in TUTORIAL_BUILDS]
    for n in TUTORIAL_BUILDS:
        for s in SLOTS:
            if by_num[n][f"{s}_Type"] != 0 and by_num[n][f"{s}_UnlockLv"] < 2:
                fail("B14", f"{n} has a level-1 neighbour bonus")
    two = sum(sorted(scores)[1:])
    if not (two * 1.25 < levels[1]["Score_V1"] <= sum(scores) * 0.90):
        fail("B14", f"scores {scores} against {levels[1]['Score_V1']}")
    for n in [LIMITED_DEFAULT] + [e["Num"] for e in limited]:
        if not 2 <= n <= COUNT or by_num[n]["Rank"] == 2:
            fail("B15", f"{n}")
    previous = None
    for e in limited:
        start = datetime.date.fromisoformat(e["Start_Date"])
        end = datetime.date.fromisoformat(e["End_Date"])
        if not start < end or (previous and start < previous):
            fail("B16", f"{e}")
        previous = start
    for g in (0, 1, 2, 3):
        starters = [r for r in rows if r["VilleGroup"] == g and r["Unlock_Lv"] == 1]
        normal = [r for r in starters if r["Rank"] == 0]
        rare = [r for r in starters if r["Rank"] == 1 and r["Num"] not in VIP and r["Num"] not in OWNED_ONLY]
        if len(normal) < 4 or len({r["Type"] for r in normal}) < 2:
            fail("B17", f"group {g} normal starters {[r['Num'] for r in normal]}")
        if len(rare) < 2 or len({r["Type"] for r in rare}) < 2:
            fail("B17", f"group {g} rare starters {[r['Num'] for r in rare]}")
    if not any(r["VilleGroup"] == 0 and r["Rank"] == 2 for r in rows):
        fail("B17", "no holy building of group 0")
    if len(levels) != 41 or any(levels[0][c] != 0 for c in levels[0]):
        fail("L1", "rows or row 0")
    for c in ("Score_V1", "Score_V2", "Score_V3"):
        if any(levels[k][c] >= levels[k + 1][c] for k in range(1, 40)):
            fail("L1", f"{c} not strictly rising")
    if len(foods) != 40 or any(v < 0 for f in foods for v in f.values()):
        fail("F1", "food rows")
    if len(named) != COUNT or len({name for _, name, _, _ in named}) != COUNT or not all(d for _, _, d, _ in named):
        fail("N1", "names")
    for i, lang in enumerate(building_names.LANGS):
        if len({names[i] for _, _, _, (names, _) in named}) != COUNT:
            fail("N1", f"{lang} names not all different")


# ---------------------------------------------------------------- output
def render_csv(rows, columns):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(columns)
    for r in rows:
        writer.writerow([fmt_float(r[c]) if isinstance(r[c], float) else r[c] for c in columns])
    return out.getvalue()


def render_terms(named):
    lines = ['# Building names and descriptions, one term each. Written by tools/make_tables.py: edit',
             '# the names there (their words in the other languages in tools/building_names.py), run it,',
             '# then run tools/make_terms.py.', '']
    for n, name, desc, (names, descs) in named:
        lines.append(f'T("Bld_Name/BldName_{n}", {", ".join(repr(x) for x in [name] + names)})')
        lines.append(f'T("Bld_Desc/BldDesc_{n}", {", ".join(repr(x) for x in [desc] + descs)})')
    return "\n".join(lines) + "\n"


def outputs():
    rows = building_rows()
    levels = level_rows()
    foods = food_rows()
    limited = limited_rows()
    named = names(rows)
    check(rows, levels, foods, limited, named)
    world, island, runes, flights = world_rows(rows), island_rows(levels), rune_rows(), flight_rows()
    check_world(world, island, runes, flights)
    check_recycling(world, rows)
    check_harbor(world, rows)
    special = {}
    for name, (currency, gold, base, slope, factor) in SPECIAL_TABLES.items():
        table = special_rows(currency, gold, base, slope, factor)
        check_special(name, table, currency, gold)
        special[CSV_DIR / name] = render_csv(table, [currency, gold])
    return special | {
        CSV_DIR / "Table_Buildings_v5.6.csv": render_csv(rows, COLUMNS),
        CSV_DIR / "Ville_Level_v2.0.csv": render_csv(levels, ["Score_V1", "Score_V2", "Score_V3"]),
        CSV_DIR / "Table_LimitedBuilding_v1.9.csv": render_csv(limited, ["Num", "Rate", "Start_Date", "End_Date"]),
        CSV_DIR / "Table_VilleFoodRate_v1.0.csv": render_csv(foods, ["Ville_1", "Ville_2", "Ville_3"]),
        CSV_DIR / "Table_Worldmap_v6.7.csv": render_csv(world, WORLD_COLUMNS),
        CSV_DIR / "Total_Level_v1.9.csv": render_csv(island, ["Total_Score"]),
        CSV_DIR / "Table_Rune_v1.3.csv": render_csv(runes, list(RUNE_CURVES)),
        CSV_DIR / "Table_Flight_v1.0.csv": render_csv(flights, [f"grade{g}" for g in range(1, 6)]),
        TERMS_FILE: render_terms(named),
    }


def main():
    files = outputs()
    if "--check" in sys.argv[1:]:
        stale = [p for p, text in files.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
        for p in stale:
            print(f"{p} is not what {pathlib.Path(__file__).name} writes; run it again", file=sys.stderr)
        return 1 if stale else 0
    for path, text in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote {path.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
