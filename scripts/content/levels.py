#!/usr/bin/env python3
"""Writes the level records LVL_0011 ... LVL_0120 into resources/GameData/levelsdata.json and
their chests into resources/GameData/levelchestsdata.json.

Levels 1-10 stay as they are, byte for byte and in their order; every record from 11 to 120 is
replaced by what the band rules below make of it. A generic level runs start module, generic run,
transition, generic run, end module on its band's environment; the six boss levels keep their
fights and win conditions and have their modules moved onto their band's set (LVL_0030 stays in
the Forest). Module lengths come from GameData/modulesdata.json and coin lines and enemies from
the module templates, so that the distance and coin targets stay within what the track holds; a
module not catalogued yet counts as 60 m with one coin line and is named on stderr. Each level's
chest alternates between the two level chests as on levels 1-10.

The coins asked are 70% of those the poorest draw lays on a run's way: a module's coins count
unless they lie just behind something in their lane (the run jumps, rolls or goes round it and
comes down past them), run into what closes their lane (the run must leave it), or lie at the
module's entry off the middle lane (the module before leaves the run in any lane). No coin
magnet is counted on.

Rerun from the repository root after changing the bands or the module sets:
    python3 scripts/content/levels.py
The output is reviewed data: check the diffs of both files in with this script.
"""

import json
import re
import sys
from pathlib import Path

from environments import (COIN_LINE_LENGTH, HOLE_LENGTH, LANE_X, OBSTACLES, PASSABLE,
                          SIDE_STRIKERS, body_offset)

ROOT = Path(__file__).resolve().parents[2] / "resources"
LEVELS = ROOT / "GameData" / "levelsdata.json"
MODULES = ROOT / "GameData" / "modulesdata.json"
LEVEL_CHESTS = ROOT / "GameData" / "levelchestsdata.json"

FIRST_GENERATED = 11
LAST_LEVEL = 120
LONGEST_RUN_M = 4000
MUSIC = ["Forest_01", "Forest_02", "Forest_03"]
# Odd levels give the first level chest, even ones the second.
LEVEL_CHESTS_BY_PARITY = ["Chest_LVL2", "Chest_LVL1"]


def generics(env, numbers):
    return [f"M_{env}_Generic_{n:04d}" for n in numbers]


# Each band: its levels, chapter, environment, the boss levels at its end, the generic modules in
# the order they are introduced, the track length (m) of its first and last generic level and the
# recommended aliens.
BANDS = [
    dict(first=11, last=30, ch=0, env="Forest", bosses=[30],
         # The Forest's enemy modules fill every lane with walkers: a run there is a fight,
         # not a lane to pick, so the forest's later levels leave them out.
         pool=generics("Forest", [101, 102, 106, 107, 103, 108])
         + generics("Forest", [104, 122, 105, 125, 130]),
         length=(3100, 3800), characters=["Crystallor", "Pyrokin", "Quadrox"]),
    dict(first=31, last=60, ch=1, env="City", bosses=[60], pool=generics("City", range(101, 113)),
         length=(2000, 3700), characters=["Micronis", "Mechlin", "Crystallor"]),
    dict(first=61, last=75, ch=2, env="Desert", bosses=[75],
         pool=generics("Desert", range(101, 113)), length=(2200, 3700),
         characters=["Pyrokin", "Dashrex", "Rollosaur"]),
    dict(first=76, last=90, ch=3, env="Cave", bosses=[90], pool=generics("Cave", range(101, 113)),
         length=(2200, 3700), characters=["Thornak", "Buzzmire", "Aquaryx"]),
    dict(first=91, last=105, ch=4, env="Desert", bosses=[105],
         pool=generics("Desert", range(101, 113)), length=(2700, 3800),
         characters=["Dashrex", "Pyrokin", "Aquaryx"]),
    dict(first=106, last=120, ch=5, env="City", bosses=[120],
         pool=generics("City", range(101, 113)), length=(2700, 3900),
         characters=["Mechlin", "Micronis", "Buzzmire"]),
]

# The boss levels that move off the Forest: their modules are renamed onto the band's set.
MOVED_BOSSES = {60: "City", 75: "Desert", 90: "Cave", 105: "Desert", 120: "City"}

# How many generic modules each pass of a generic run lists; how many of a band's pool a level
# draws from at its start (the rest come in along the band).
PER_PASS = 4
FIRST_POOL = 6
# Every fifth level of a band also asks for enemies knocked out, when its fixed run meets some.
ENEMY_LEVEL_EVERY = 5
# The distance goal as a share of the band's track length at that level; the random run is given
# passes until even its shortest draw leaves a tenth of the goal in hand.
METERS_SHARE = 0.75
# The coin goal as a share of the coins on a run's way. Off the way are coins less than
# BEHIND_HAZARD metres behind something in their lane, less than BEFORE_CLOSING metres before
# what closes it, and those off the middle lane in a module's first MODULE_ENTRY metres.
COINS_SHARE = 0.7
BEHIND_HAZARD = 10.0
BEFORE_CLOSING = 5.0
MODULE_ENTRY = 10.0
# Track objects that are neither passed nor gone round.
HARMLESS = ("Floor", "Wall", "Coin", "Trigger", "GameChest", "DailyChallengeCard")
# A thing stands about a lane's width deep unless it is scaled along the track.
THING_DEPTH = 2.0
JUMPED = {OBSTACLES[token] for token in PASSABLE}
STRIKING = {token[2:] for token in SIDE_STRIKERS}


def level_id(number):
    return f"LVL_{number:04d}"


class Catalogue:
    """Lengths, coins and enemies of the packaged modules."""

    def __init__(self):
        records = json.loads(MODULES.read_text())["modules"]["modules"]
        self.records = {r["id"]: r for r in records}
        self.missing = set()
        self.contents = {}

    def length(self, module):
        record = self.records.get(module)
        if not record:
            self.missing.add(module)
            return 60.0
        return float(record["module_setting"]["mod_length"])

    def placed(self, module):
        """(object id, position, scale) of each track object the module's template places."""
        if module not in self.contents:
            placed = []
            record = self.records.get(module)
            path = ROOT / "Modules" / f"{record['path']}.json" if record else None
            if path and path.exists():
                collect_objects(json.loads(path.read_text()), placed)
            elif record is None:
                placed = [("MO_Coin_Line", [LANE_X[1], 0, 0], [1, 1, 1])]
            self.contents[module] = placed
        return self.contents[module]

    def objects(self, module):
        return [name for name, _, _ in self.placed(module)]

    def coins_on_the_way(self, module):
        """The coins of the module a run gathers whatever lane it takes (see the header)."""
        things = [thing for thing in self.placed(module) if not coin_count(thing[0])]
        hazards = [hazard for thing in things for hazard in lane_hazards(*thing)]
        total = 0
        for name, position, _ in self.placed(module):
            if not coin_count(name):
                continue
            lane, z = nearest_lane(position[0]), position[2]
            end = z + (COIN_LINE_LENGTH if coin_count(name) > 1 else 0)
            behind = any(h_lane == lane and near < end and far > z - BEHIND_HAZARD
                         for h_lane, near, far, _ in hazards)
            closing = any(h_lane == lane and gone_round and z < far
                          and near < end + BEFORE_CLOSING
                          for h_lane, near, far, gone_round in hazards)
            at_entry = z < MODULE_ENTRY and lane != 1
            if not (behind or closing or at_entry):
                total += coin_count(name)
        return total

    def enemies(self, module):
        return sum(1 for n in self.objects(module) if "_Enemy_" in n)

    def holds(self, module, kind):
        return kind in self.objects(module)


def collect_objects(node, placed, transform=None):
    if isinstance(node, dict):
        transform = node.get("transform", transform) or {}
        for key, value in node.items():
            if key == "FixedModuleObjectList":
                placed.extend((name, transform.get("position", [0, 0, 0]),
                               transform.get("scale", [1, 1, 1])) for name in value)
            else:
                collect_objects(value, placed, transform)
    elif isinstance(node, list):
        for value in node:
            collect_objects(value, placed, transform)


def coin_count(name):
    if name.endswith("CoinLine") or name.endswith("Coin_Line"):
        return 5
    return 1 if "Coin" in name else 0


def nearest_lane(x):
    return min(range(len(LANE_X)), key=lambda lane: abs(LANE_X[lane] - x))


def lane_hazards(name, position, scale):
    """(lane, near z, far z, gone round) of what the object puts in the run's way."""
    kind = name.split("_", 2)[-1]
    if any(word in kind for word in HARMLESS):
        return []
    z = position[2]
    if kind.startswith("Enemy_"):
        lane = nearest_lane(position[0] + body_offset(f"MO_Forest_{kind}"))
        struck = [lane + side for side in (-1, 1) if kind[6:] in STRIKING]
        return [(hit, z - THING_DEPTH / 2, z + THING_DEPTH / 2, True)
                for hit in [lane] + struck if 0 <= hit < len(LANE_X)]
    lane = nearest_lane(position[0])
    if kind == "Hole":
        return [(lane, z, z + HOLE_LENGTH, False)]
    if kind in ("LaneBlock", "WallRun"):
        return [(lane, z, z + abs(scale[2]), True)]
    return [(lane, z - THING_DEPTH / 2, z + THING_DEPTH / 2, kind not in JUMPED)]


def setting(env, difficulty=None, velocity=None):
    low_dif, high_dif = difficulty or ("-1", "-1")
    low_vel, high_vel = velocity or ("-1", "-1")
    return {"max_vel": high_vel, "min_vel": low_vel, "max_lvl": "-1", "min_lvl": "-1",
            "max_dif": high_dif, "min_dif": low_dif, "lane_init": "-1", "lane_final": "-1",
            "mod_length": "-1", "is_transition": "False", "respawn": "False", "envs": [env]}


def region(env, modules, reps=1, only_one=True, random_fixed=False, windows=None):
    return {"module_setting": setting(env, *(windows or ())), "reps": str(reps),
            "only_one": str(only_one), "random_fixed": str(random_fixed),
            "fixed_modules": list(modules)}


def window(pool, start, count):
    return [pool[(start + k) % len(pool)] for k in range(count)]


def with_module(modules, wanted):
    """The list with `wanted` in it, taking the place of the last entry when it is missing."""
    if not wanted or wanted in modules:
        return modules
    return modules[:-1] + [wanted]


def first_holding(catalogue, pool, kind):
    return next((m for m in pool if catalogue.holds(m, kind)), None)


def generic_level(number, band, step, steps, catalogue, floor):
    """The record of a generic level whose distance goal is above `floor`."""
    env = band["env"]
    t = step / max(steps - 1, 1)
    fixed = {"start": f"M_{env}_Start_0001", "transition": f"M_{env}_Transition_0001",
             "end": f"M_{env}_End_0001"}
    pool = band["pool"]
    opened = pool[:FIRST_POOL + round(t * (len(pool) - FIRST_POOL))]
    # The random run draws the longer half of what is open, so that its shortest draw is still
    # a fair share of the track; the short modules come in the fixed run.
    lengths = sorted(map(catalogue.length, opened))
    longer = [m for m in opened if catalogue.length(m) >= lengths[len(lengths) // 2]]
    drawn = with_module(window(longer, step, PER_PASS),
                        first_holding(catalogue, pool, "MO_GameChest"))
    laid = with_module(window(opened, step * 3, PER_PASS),
                       first_holding(catalogue, pool, "MO_DailyChallengeCard"))
    enemy_level = (step + 1) % ENEMY_LEVEL_EVERY == 0
    if enemy_level:
        fighter = next((m for m in reversed(opened) if catalogue.enemies(m)), None)
        laid = with_module(laid, fighter) if fighter not in drawn else laid

    ends = sum(catalogue.length(m) for m in fixed.values())
    target = band["length"][0] + t * (band["length"][1] - band["length"][0])
    drawn_m = sum(map(catalogue.length, drawn))
    laid_m = sum(map(catalogue.length, laid))
    # What any draw of the random run still gives: its shortest module every time.
    drawn_least = PER_PASS * min(map(catalogue.length, drawn))

    # The runs' passes grow one at a time, the random run first.
    def passes(half):
        return (half + 1) // 2, half // 2

    def length(half, least=False):
        first, second = passes(half)
        return ends + first * (drawn_least if least else drawn_m) + second * laid_m

    half = 2
    while length(half + 1) <= target:
        half += 1
    wanted = max(METERS_SHARE * target, floor)

    def goal(half):
        return int(min(wanted, 0.9 * length(half, least=True)) // 50 * 50)

    while goal(half) < floor:
        half += 1
    if length(half) > LONGEST_RUN_M:
        sys.exit(f"{level_id(number)}: the run would be longer than {LONGEST_RUN_M} m")
    meters = goal(half)
    first, second = passes(half)
    on_the_way = catalogue.coins_on_the_way
    coins = sum(map(on_the_way, fixed.values())) + first * PER_PASS * min(
        map(on_the_way, drawn)) + second * sum(map(on_the_way, laid))
    coin_goal = max(5, int(COINS_SHARE * coins) // 5 * 5)

    tag = f"{number:02d}"
    win = [{"id": f"W_{tag}_1", "type": "1", "qty": str(meters)},
           {"id": f"W_{tag}_2", "type": "3", "qty": str(coin_goal)}]
    met = second * sum(map(catalogue.enemies, laid))
    if enemy_level and met >= 2:
        win.append({"id": f"W_{tag}_3", "type": "4", "qty": str(min(3, met // 2))})

    difficulty = (str(1 + round(4 * t)), str(3 + round(5 * t)))
    velocity = (f"{12 + 4 * t:.1f}", f"{16 + 4 * t:.1f}")
    windows = (difficulty, velocity)
    regions = [region(env, [fixed["start"]]),
               region(env, drawn, first, only_one=False, random_fixed=True, windows=windows),
               region(env, [fixed["transition"]]),
               region(env, laid, second, only_one=False, windows=windows),
               region(env, [fixed["end"]])]
    return {"id": level_id(number), "ch": str(band["ch"]),
            "z": str(1 + (number - band_zone_origin(band)) // 5),
            "lvl_setting": {"env": env, "win_conds": win,
                            "lose_conds": [{"id": f"L_{tag}_1", "type": "0", "qty": "1"}],
                            "regions": regions, "characters": band["characters"],
                            "music": MUSIC[number % len(MUSIC)]}}


def band_zone_origin(band):
    # The Forest's zones go on from those of levels 1-10.
    return 1 if band["ch"] == 0 else band["first"]


def moved_boss(record, env):
    """The boss level with its modules and filters on `env`'s set."""
    moved = json.loads(json.dumps(record))
    body = moved["lvl_setting"]
    body["env"] = env
    for entry in body["regions"]:
        entry["module_setting"]["envs"] = [env]
        entry["fixed_modules"] = [re.sub(r"^M_[A-Za-z]+_", f"M_{env}_", m)
                                  for m in entry["fixed_modules"]]
    return moved


def number_of(level):
    return int(level[len("LVL_"):])


def write_json(path, document):
    path.write_text(json.dumps(document, indent=2, ensure_ascii=False) + "\n")


def write_level_chests():
    document = json.loads(LEVEL_CHESTS.read_text())
    table = document["levelchests"]["levelchests"]
    kept = [r for r in table if number_of(r["level_id"]) < FIRST_GENERATED]
    made = [{"level_id": level_id(n), "chests": [LEVEL_CHESTS_BY_PARITY[n % 2]]}
            for n in range(FIRST_GENERATED, LAST_LEVEL + 1)]
    document["levelchests"]["levelchests"] = kept + made
    write_json(LEVEL_CHESTS, document)


def main():
    document = json.loads(LEVELS.read_text())
    records = document["levels"]["levels"]
    kept = [r for r in records if number_of(r["id"]) < FIRST_GENERATED]
    old = {number_of(r["id"]): r for r in records}
    catalogue = Catalogue()
    made = []
    for band in BANDS:
        numbers = [n for n in range(band["first"], band["last"] + 1) if n not in band["bosses"]]
        floor = 0
        for step, number in enumerate(numbers):
            made.append(generic_level(number, band, step, len(numbers), catalogue, floor))
            floor = int(made[-1]["lvl_setting"]["win_conds"][0]["qty"])
        for boss in band["bosses"]:
            env = MOVED_BOSSES.get(boss)
            made.append(moved_boss(old[boss], env) if env else old[boss])
    made.sort(key=lambda r: number_of(r["id"]))
    assert [number_of(r["id"]) for r in made] == list(range(FIRST_GENERATED, LAST_LEVEL + 1))
    document["levels"]["levels"] = kept + made
    write_json(LEVELS, document)
    write_level_chests()
    if catalogue.missing:
        print("not catalogued yet (counted as 60 m, one coin line): "
              + ", ".join(sorted(catalogue.missing)), file=sys.stderr)


if __name__ == "__main__":
    main()
