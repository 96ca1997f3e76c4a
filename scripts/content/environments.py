#!/usr/bin/env python3
"""Writes the track sets of the City, Desert and Cave environments.

For each environment E:
- resources/ModuleObjects/E/MO_E_<Kind>.json: the track objects, each made from the Forest object
  of the same kind (same colliders, components and collision actions, so the game and the hero's
  rays treat them alike) with the environment's own look: its materials, some shapes of its own,
  and alien gates one lane wide so that a run can always pass beside them;
- resources/Materials/E/MAT_E_<Kind>.json: those materials, coloured from the tables below;
- resources/Modules/E/M_E_<Name>.json: the start, end, transition and respawn modules and the
  generic modules laid out from the compact tables below, and the boss modules re-made from the
  Forest ones (same triggers at the same z, same lengths) on the environment's objects;
- the catalogue entries of all of these in GameData/moduleobjectsdata.json and modulesdata.json.

Every generic layout is checked before anything is written (see `check_layout`): each row of
obstacles leaves a lane open (or is all jump-over or roll-under), rows that force a lane change
are 25 m apart and never ask for a two-lane move, coins lie on free lanes and never lead into
a side striker's strike. A broken rule stops the script with the module and the reason.

The catalogues keep their other entries byte for byte; only the entries of these environments
are replaced, so a rerun writes the same files. Rerun from the repository root after changing
the tables or the Forest objects:
    python3 scripts/content/environments.py
The output is reviewed data: check it in with this script.
"""

import copy
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "resources"
OBJECT_CATALOGUE = ROOT / "GameData" / "moduleobjectsdata.json"
MODULE_CATALOGUE = ROOT / "GameData" / "modulesdata.json"
HERO_COLOUR = ROOT / "Materials" / "Characters" / "MAT_Vorta.json"

ENVS = ["City", "Desert", "Cave"]

# Forest objects that only the Forest's own levels use (the big robot's fight, the tutorials).
FOREST_ONLY = {"MO_Forest_BigBot_Leg", "MO_Forest_Trigger_InstantiateBigBot",
               "MO_Forest_Trigger_InstantiateBigBotDeadly", "MO_Forest_Trigger_Tutorial",
               "MO_Forest_Trigger_ShowShiftcore"}
# Enemy materials that stay shared: the shadow under every enemy and the shooter's laser.
SHARED_MATERIALS = {"MAT_Forest_Enemy_Shadow", "MAT_Forest_Enemy_Laser"}
GATE_WIDTH = 2.4
# The shared track chest and daily card, and the id that ties a track chest to its gate.
CHEST = "MO_GameChest"
CARD = "MO_DailyChallengeCard"
CHEST_GATE_ID = 1
# A collectible keeps this far from the things of its lane, and stands this far from an end.
COLLECTIBLE_CLEARANCE = 2.0

# Each environment's colours: the kinds that make its look, and a tint that the enemies, gates
# and machines take a little of so that they stay what they are at a glance.
LOOKS = {
    "City": {
        "tint": [0.5, 0.5, 0.55],
        "Floor": [0.24, 0.24, 0.26], "Wall": [0.58, 0.58, 0.56], "WallRun": [0.36, 0.44, 0.58],
        "LaneBlock": [0.68, 0.66, 0.58], "Rock": [0.72, 0.72, 0.7], "Thorns": [0.9, 0.45, 0.1],
        "Log": [0.85, 0.85, 0.8], "Branch": [0.95, 0.75, 0.1], "Stump": [0.4, 0.4, 0.36],
        "Ramp": [0.5, 0.52, 0.56], "Coin": [1.0, 0.84, 0.1], "Box": [0.62, 0.5, 0.32],
        "Barrel": [0.85, 0.2, 0.12],
    },
    "Desert": {
        "tint": [0.85, 0.7, 0.45],
        "Floor": [0.86, 0.74, 0.5], "Wall": [0.76, 0.56, 0.32], "WallRun": [0.66, 0.42, 0.26],
        "LaneBlock": [0.7, 0.5, 0.3], "Rock": [0.74, 0.46, 0.24], "Thorns": [0.36, 0.52, 0.22],
        "Log": [0.58, 0.42, 0.24], "Branch": [0.46, 0.32, 0.16], "Stump": [0.62, 0.5, 0.36],
        "Ramp": [0.92, 0.82, 0.6], "Coin": [1.0, 0.8, 0.16], "Box": [0.5, 0.36, 0.2],
        "Barrel": [0.8, 0.3, 0.14],
    },
    "Cave": {
        "tint": [0.3, 0.22, 0.4],
        "Floor": [0.2, 0.18, 0.24], "Wall": [0.3, 0.26, 0.36], "WallRun": [0.45, 0.3, 0.62],
        "LaneBlock": [0.26, 0.22, 0.3], "Rock": [0.4, 0.36, 0.46], "Thorns": [0.62, 0.35, 0.85],
        "Log": [0.5, 0.42, 0.34], "Branch": [0.3, 0.5, 0.62], "Stump": [0.36, 0.3, 0.24],
        "Ramp": [0.48, 0.44, 0.52], "Coin": [0.98, 0.86, 0.2], "Box": [0.44, 0.34, 0.24],
        "Barrel": [0.7, 0.24, 0.3],
    },
}
# The share of the tint in the colour of a kind the environment does not name.
TINT_SHARE = 0.25

# Shapes of the environment's own (the visual only; colliders stay the Forest's).
SHAPES = {
    "City": {"Rock": "Cube", "Stump": "Cube", "Log": "Cube"},
    "Desert": {"Stump": "Sphere"},
    "Cave": {"Stump": "Sphere", "Log": "Cube"},
}

LANE_X = [4.5, 7.5, 10.5]
# A flyer starts high above its lane.
FLYER_HEIGHT = 14.0
HOLE_LENGTH = 3.0
COIN_LINE_LENGTH = 8.0
MIN_FORCED_GAP = 25.0
MIN_ROW_GAP = 10.0
# Forced rows keep clear of the module's ends so that rows of two modules are 25 m apart too.
FIRST_FORCED_Z = 15.0
END_CLEARANCE = 10.0

# Row tokens: "." open, "#" the closed lane of a two-lane stretch, an obstacle kind, "G:<alien>"
# a gate, "E:<enemy>" an enemy. Jump-over, roll-under and ramps can be run through.
OBSTACLES = {"R": "Rock", "T": "Thorns", "L": "Log", "B": "Branch", "S": "Stump", "P": "Ramp",
             "X": "Box", "K": "Barrel"}
PASSABLE = {"L", "B", "P"}
OPEN = {".", "P"}
# Enemies that strike the lanes beside their own: they stand on an outer lane, and the hero is
# safe only on the far one.
SIDE_STRIKERS = {"E:Walker", "E:Bear"}
# A striker lashes out when the hero comes within 15 m; coins in a lane it strikes end this far
# before it, so that they never hold a run in that lane when the strike comes.
STRIKE_CLEARANCE = 25.0

# Generic modules: length, walls along both sides, the z where the track narrows to two lanes
# (lane 0 closed) and where it widens again, a run-along corridor (z, length), the obstacle rows
# (z, one token per lane), the coin lines (lane, z), and where a set's track chest and daily card
# stand (lane, z): the chest behind a gate of its lane, which shows it when the gate's alien opens
# it. Every module starts on three lanes, so the modules of a run can come in any order. Windows:
# (min_lvl, max_lvl), (min_dif, max_dif), (min_vel, max_vel), growing along the set.
def generic(length, rows, coins, walls=False, narrow=None, widen=None, corridor=None, chest=None,
            card=None):
    return dict(length=length, rows=rows, coins=coins, walls=walls, narrow=narrow, widen=widen,
                corridor=corridor, chest=chest, card=card)


GENERICS = {
    "City": [
        generic(30, [(15, "R . T")], [(1, 2), (2, 19)]),
        generic(45, [(15, ". L ."), (30, "T . B")], [(0, 4), (1, 34)], walls=True),
        generic(60, [(18, "H . ."), (45, "R G:Crystallor .")], [(1, 4), (2, 25)], walls=True),
        generic(90, [(15, "L . ."), (30, ". P ."), (70, "# R .")], [(2, 38), (1, 50), (2, 76)],
                narrow=45),
        generic(60, [(45, "# . X")], [(1, 2), (2, 22), (1, 50)], narrow=15),
        generic(120, [(20, "B . B"), (65, "# R ."), (95, ". . K")], [(1, 4), (2, 45), (0, 100)],
                walls=True, narrow=40, widen=80, card=(1, 26)),
        generic(60, [(52, "B . B")], [(1, 18), (1, 32), (0, 2)], walls=True, corridor=(15, 30)),
        generic(60, [(15, ". . E:Shooter"), (40, ". . E:Walker")], [(1, 4), (0, 28)]),
        generic(90, [(15, "H . R"), (40, ". G:Micronis ."), (65, "K . ."), (78, "L L L")],
                [(1, 20), (0, 45), (2, 82)], walls=True, chest=(1, 48)),
        generic(120, [(15, ". . S"), (40, "R . E:Cow"), (65, "X . ."), (90, ". . T"),
                      (100, "L . L")], [(0, 20), (1, 45), (2, 70), (1, 104)]),
        generic(75, [(15, ". P H"), (40, "H . P"), (65, ". G:Pyrokin .")], [(1, 4), (0, 20),
                                                                           (2, 45)]),
        generic(100, [(20, "T . T"), (45, ". E:Flyer ."), (70, "X . K"), (85, ". L .")],
                [(1, 5), (0, 28), (2, 50), (1, 90)], walls=True),
    ],
    "Desert": [
        generic(30, [(16, ". . R")], [(0, 2), (1, 18)]),
        generic(45, [(15, "T . ."), (30, "L L L")], [(2, 4), (1, 36)], walls=True),
        generic(60, [(15, "S . ."), (40, ". H .")], [(0, 2), (2, 20), (1, 45)]),
        generic(90, [(15, ". L ."), (45, "# . T"), (70, "# S .")], [(0, 2), (2, 26), (1, 58)],
                narrow=20),
        generic(60, [(30, "# B ."), (45, "# R .")], [(1, 2), (2, 26), (1, 50)], narrow=18),
        generic(120, [(15, "R . ."), (40, "E:Bear . ."), (75, "# . L"), (95, "K . .")],
                [(2, 20), (2, 44), (1, 70), (2, 100)], walls=True, narrow=65, widen=90,
                card=(2, 32)),
        generic(60, [(15, ". . E:Chicken"), (40, ". G:Pyrokin .")], [(0, 20), (1, 44)],
                walls=True),
        generic(90, [(15, ". . T"), (40, "H . ."), (62, "B B B"), (78, ". . R")],
                [(1, 2), (2, 44), (0, 66)]),
        generic(75, [(50, "L . L")], [(1, 2), (1, 22), (0, 56)], walls=True, corridor=(15, 30)),
        generic(120, [(15, "X . ."), (40, ". G:Aquaryx ."), (65, "E:Shooter . ."),
                      (90, ". . H"), (100, ". P .")], [(2, 20), (0, 44), (1, 70), (1, 104)],
                chest=(1, 50)),
        generic(100, [(20, ". . K"), (45, "R . ."), (70, ". G:Mechlin ."), (80, "B . B")],
                [(0, 2), (2, 48), (1, 84)], walls=True),
        generic(110, [(15, "T . S"), (40, "E:Walker . ."), (65, "H . H"), (90, "X . .")],
                [(1, 2), (2, 44), (1, 70), (2, 94)]),
    ],
    "Cave": [
        generic(30, [(15, ". . T")], [(0, 2), (0, 18)]),
        generic(45, [(15, ". B ."), (32, ". . S")], [(2, 2), (0, 20)], walls=True),
        generic(60, [(15, "K . ."), (40, ". . R")], [(2, 2), (1, 22), (0, 46)]),
        generic(90, [(15, "# P ."), (40, "# . K"), (65, "# T .")], [(0, 2), (2, 20), (1, 50)],
                narrow=15),
        generic(60, [(40, "# . H")], [(1, 2), (2, 20), (1, 46)], narrow=15),
        generic(120, [(15, ". . R"), (65, "# . K"), (75, "# L L"), (95, ". H .")],
                [(0, 20), (1, 30), (1, 78), (2, 100)], walls=True, narrow=40, widen=85,
                card=(1, 20)),
        generic(60, [(50, "L . L")], [(1, 2), (1, 22), (1, 48)], walls=True, corridor=(15, 25)),
        generic(90, [(15, "X . ."), (40, "E:Bear . ."), (65, ". . E:Flyer")],
                [(2, 20), (2, 44), (0, 70)]),
        generic(75, [(15, "R . ."), (40, ". G:Aquaryx ."), (60, "B B B")], [(2, 2), (0, 44),
                                                                          (2, 63)],
                walls=True, chest=(1, 48)),
        generic(120, [(15, ". . H"), (40, "T . ."), (65, "E:Walker . ."), (90, ". G:Mechlin ."),
                      (100, ". L .")], [(0, 2), (2, 44), (2, 70), (2, 94)], walls=True),
        generic(100, [(20, "H . ."), (45, ". . E:Chicken"), (70, "X . ."), (80, ". P .")],
                [(1, 2), (0, 48), (2, 74)]),
        generic(110, [(15, "T . K"), (40, ". G:Crystallor ."), (65, "R . ."), (90, ". . S")],
                [(1, 2), (0, 44), (2, 68), (1, 94)], walls=True),
    ],
}
LEVEL_WINDOWS = {"City": (31, 120), "Desert": (61, 105), "Cave": (76, 90)}
# The set in three steps of four modules: the first level of each step within the band's first
# stretch, then difficulty and speed windows.
STEP_LEVELS = {"City": [31, 38, 46], "Desert": [61, 64, 68], "Cave": [76, 79, 83]}
STEP_DIFFICULTY = [(1, 5), (2, 7), (4, 8)]
STEP_VELOCITY = [(12, 18), (13, 19), (14, 20)]

# Start, end, transition and respawn modules: length, coin lines, single coins and the triggers
# (kind, z) across the middle lane; the respawn point's z.
FIXED = {
    "Start_0001": dict(length=60, walls=True, coins=[(1, 20), (0, 40)], coin=[(2, 50)],
                       triggers=[("Trigger_Start", 4), ("Trigger_BlockInput", 8)], respawn=10),
    "End_0001": dict(length=60, walls=True, coins=[(1, 10), (0, 26)], coin=[(2, 40)],
                     triggers=[("Trigger_Finish", 50)], respawn=10),
    "Transition_0001": dict(length=30, walls=True, coins=[(1, 10)], coin=[], triggers=[],
                            respawn=5, transition=True),
    "Respawn_0001": dict(length=30, walls=False, coins=[(1, 12)], coin=[], triggers=[],
                         respawn=5, is_respawn=True),
    "Respawn_0002": dict(length=30, walls=False, coins=[(2, 10)], coin=[(0, 20)], triggers=[],
                         respawn=5, is_respawn=True),
}

# The boss modules re-made on each environment's set (the levels of its bands that fight there).
BOSS_MODULES = {
    "City": ["Jestrik_Start_0001", "Jestrik_Fight_0001", "Jestrik_End_0001",
             "Warlox_Fight_0001"],
    "Desert": ["Feralis_0001", "Feralis_0002", "Feralis_0003", "Feralis_0004", "Feralis_0005",
               "Jestrik_Start_0001", "Warlox_Fight_0001", "Jestrik_End_0001"],
    "Cave": ["Jestrik_Start_0001", "Jestrik_Fight_0001", "Jestrik_End_0001"],
}


def fail(where, why):
    sys.exit(f"{where}: {why}")


def read(path):
    return json.loads(path.read_text())


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n")


# ---- layouts -------------------------------------------------------------------------------


def lanes_at(layout, z):
    """The lanes the track has at z: lane 0 is closed between narrow and widen."""
    narrow, widen = layout["narrow"], layout["widen"]
    closed = narrow is not None and z >= narrow and (widen is None or z < widen)
    return [1, 2] if closed else [0, 1, 2]


def tokens(row):
    return row[1].split()


def struck_lanes(row):
    """The lanes a side striker of the row reaches."""
    return {lane + side for lane, token in enumerate(tokens(row)) if token in SIDE_STRIKERS
            for side in (-1, 1)}


def open_lanes(row):
    """The lanes of the row the hero can stay on: free, and out of a side striker's reach."""
    struck = struck_lanes(row)
    return {lane for lane, token in enumerate(tokens(row)) if token in OPEN and lane not in struck}


def forces_change(row):
    return any(token not in OPEN | PASSABLE | {"#"} for token in tokens(row))


def forced_rows(name, layout):
    """The rows that force a lane change, the narrowing and the corridor's ends standing in as
    rows of their own, in z order; each with its open lanes."""
    forced = [(row[0], open_lanes(row)) for row in layout["rows"] if forces_change(row)]
    if layout["narrow"] is not None:
        forced.append((layout["narrow"], {1, 2}))
    if layout["corridor"]:
        start, run = layout["corridor"]
        if any(start <= z <= start + run for z, _ in forced):
            fail(name, "a row inside the corridor, where no lane change is possible")
        forced += [(start, {0, 1, 2}), (start + run, {0, 1, 2})]
    return sorted(forced, key=lambda entry: entry[0])


def check_forced(name, layout):
    forced = forced_rows(name, layout)
    for z, _ in forced:
        if not FIRST_FORCED_Z <= z <= layout["length"] - END_CLEARANCE:
            fail(name, f"forced row at {z} is too near an end of the module")
    if forced and 1 not in forced[0][1]:
        fail(name, "the first forced row must leave the middle lane open")
    for (z0, before), (z1, after) in zip(forced, forced[1:]):
        if z1 - z0 < MIN_FORCED_GAP:
            fail(name, f"forced rows at {z0} and {z1} are closer than 25 m")
        if any(all(abs(a - b) > 1 for b in after) for a in before):
            fail(name, f"the row at {z1} asks for a two-lane move")


def check_row(name, layout, row):
    z, row_tokens = row[0], tokens(row)
    if len(row_tokens) != 3:
        fail(name, f"row at {z} does not name three lanes")
    track = lanes_at(layout, z)
    for lane, token in enumerate(row_tokens):
        if (token == "#") != (lane not in track):
            fail(name, f"row at {z}: '#' must stand exactly on the closed lane")
        if token not in OBSTACLES and token not in ".#H" and token[:2] not in ("G:", "E:"):
            fail(name, f"row at {z}: unknown token {token}")
        beside = [row_tokens[lane + side] for side in (-1, 1) if 0 <= lane + side < 3]
        if token in SIDE_STRIKERS and (lane == 1 or "#" in row_tokens):
            fail(name, f"row at {z}: {token} must stand on an outer lane of three")
        elif token[0] in "GEXK" and "." not in beside:
            fail(name, f"row at {z}: {token} has no open lane beside it")
    if not open_lanes(row) and not all(t in PASSABLE for t in row_tokens if t != "#"):
        fail(name, f"row at {z} leaves no lane open")


def check_coins(name, layout):
    if not layout["coins"]:
        fail(name, "a module without coins")
    for lane, z in layout["coins"]:
        end = z + COIN_LINE_LENGTH
        if end > layout["length"] or lane not in lanes_at(layout, z) or \
                lane not in lanes_at(layout, end):
            fail(name, f"coins at lane {lane}, z {z} leave the track")
        for row in layout["rows"]:
            if z - 2 <= row[0] <= end + 2 and tokens(row)[lane] != ".":
                fail(name, f"coins at lane {lane}, z {z} run into the row at {row[0]}")
            if lane in struck_lanes(row) and z < row[0] and end > row[0] - STRIKE_CLEARANCE:
                fail(name, f"coins at lane {lane}, z {z} lead into the strike of the row at "
                           f"{row[0]}")
        if layout["corridor"] and lane != 1:
            start, run = layout["corridor"]
            if z <= start + run and end >= start:
                fail(name, f"coins at lane {lane}, z {z} lie outside the corridor")


def row_before(layout, lane, z):
    """The last row at or before z whose token in the lane is not open, or None."""
    rows = [row for row in sorted(layout["rows"]) if row[0] <= z and tokens(row)[lane] != "."]
    return rows[-1] if rows else None


def check_collectibles(name, layout):
    for kind in ("chest", "card"):
        if not layout[kind]:
            continue
        lane, z = layout[kind]
        if not COLLECTIBLE_CLEARANCE <= z <= layout["length"] - COLLECTIBLE_CLEARANCE \
                or lane not in lanes_at(layout, z):
            fail(name, f"the {kind} at lane {lane}, z {z} is off the track")
        for row in layout["rows"]:
            if abs(row[0] - z) <= COLLECTIBLE_CLEARANCE and tokens(row)[lane] != ".":
                fail(name, f"the {kind} at lane {lane}, z {z} stands in the row at {row[0]}")
        for coin_lane, coin_z in layout["coins"]:
            if coin_lane == lane and coin_z - COLLECTIBLE_CLEARANCE <= z <= \
                    coin_z + COIN_LINE_LENGTH + COLLECTIBLE_CLEARANCE:
                fail(name, f"the {kind} at lane {lane}, z {z} lies on the coins at {coin_z}")
    if layout["chest"]:
        gate = row_before(layout, *layout["chest"])
        if not gate or not tokens(gate)[layout["chest"][0]].startswith("G:"):
            fail(name, "the chest stands behind no gate of its lane")


def chest_gate(layout):
    """The (z, lane) of the gate that shows the module's chest, or None."""
    if not layout["chest"]:
        return None
    lane, z = layout["chest"]
    return row_before(layout, lane, z)[0], lane


def check_layout(name, layout):
    if not 30 <= layout["length"] <= 120:
        fail(name, f"length {layout['length']} is outside 30-120")
    rows = sorted(layout["rows"])
    if any(b[0] - a[0] < MIN_ROW_GAP for a, b in zip(rows, rows[1:])):
        fail(name, "two rows closer than 10 m")
    for row in rows:
        check_row(name, layout, row)
    check_forced(name, layout)
    check_coins(name, layout)
    check_collectibles(name, layout)


# ---- module templates ----------------------------------------------------------------------


def number(value):
    """Whole numbers written without a fraction."""
    return int(value) if float(value).is_integer() else round(value, 7)


def filter_child(name, position, object_id, scale=None, priority="High"):
    transform = {"position": [number(v) for v in position]}
    if scale:
        transform["scale"] = [number(v) for v in scale]
    return {"name": name, "transform": transform,
            "components": [{"type": "Vorta.VortaModuleObjectFilter",
                            "fields": {"FixedModuleObjectList": [object_id],
                                       "SpawnPriority": priority}}]}


def chest_filter(child):
    """The child's filter becomes the one that ties its chest or gate to CHEST_GATE_ID; the
    chest waits hidden for its gate."""
    component = child["components"][0]
    component["type"] = "Vorta.VortaModuleObjectFilterChest"
    component["fields"].update(Id=CHEST_GATE_ID, VisibleChest=False)
    return child


def collectibles(layout):
    children = []
    if layout["chest"]:
        lane, z = layout["chest"]
        children.append(chest_filter(filter_child("Chest 0", [LANE_X[lane], 0, z], CHEST,
                                                  priority="Normal")))
    if layout["card"]:
        lane, z = layout["card"]
        children.append(filter_child("Card 0", [LANE_X[lane], 0, z], CARD, priority="Normal"))
    return children


def floor_pieces(env, layout):
    """Floors under the lanes the track has, left open over the holes."""
    length = layout["length"]
    holes = [(lane, row[0]) for row in layout["rows"]
             for lane, token in enumerate(tokens(row)) if token == "H"]
    cuts = {0.0, float(length)}
    for boundary in (layout["narrow"], layout["widen"]):
        if boundary is not None:
            cuts.add(float(boundary))
    for _, z in holes:
        cuts |= {float(z), float(z) + HOLE_LENGTH}
    cuts = sorted(cuts)
    pieces = []
    for z0, z1 in zip(cuts, cuts[1:]):
        lanes = [lane for lane in lanes_at(layout, z0)
                 if not any(h == lane and z <= z0 < z + HOLE_LENGTH for h, z in holes)]
        runs = []
        for lane in lanes:
            if runs and runs[-1][-1] == lane - 1:
                runs[-1].append(lane)
            else:
                runs.append([lane])
        for run in runs:
            x = (LANE_X[run[0]] + LANE_X[run[-1]]) / 2
            pieces.append((x, z0, len(run) / 3, z1 - z0))
    # Neighbouring pieces over the same lanes are one floor.
    merged = []
    for piece in sorted(pieces, key=lambda p: (p[0], p[2], p[1])):
        last = merged[-1] if merged else None
        if last and last[0] == piece[0] and last[2] == piece[2] and last[1] + last[3] == piece[1]:
            merged[-1] = (last[0], last[1], last[2], last[3] + piece[3])
        else:
            merged.append(piece)
    merged.sort(key=lambda p: (p[1], p[0]))
    children = []
    for index, (x, z, across, run) in enumerate(merged):
        name = "Floor" if index == 0 else f"Floor {index}"
        children.append(filter_child(name, [x, 0, z], f"MO_{env}_Floor", [across, 1, run]))
    for index, (lane, z) in enumerate(holes):
        children.append(filter_child(f"Hole {index}", [LANE_X[lane], 0, z + HOLE_LENGTH / 2],
                                     f"MO_{env}_Hole"))
    return children


def walls(env, length):
    return [filter_child("Wall Left", [2.5, 0, 0], f"MO_{env}_Wall", [1, 1, length]),
            filter_child("Wall Right", [12.5, 0, 0], f"MO_{env}_Wall", [1, 1, length])]


def respawn_point(z):
    return {"name": "Respawn 0", "tag": "RespawnPoint", "transform": {"position": [7.5, 1.08, z]}}


def coin_lines(env, coins, single=()):
    children = [filter_child(f"Coins {i}", [LANE_X[lane], 0, z], f"MO_{env}_CoinLine")
                for i, (lane, z) in enumerate(coins)]
    children += [filter_child(f"Coin {i}", [LANE_X[lane], 0, z], f"MO_{env}_Coin")
                 for i, (lane, z) in enumerate(single)]
    return children


def body_offset(forest_id):
    """How far across from its root an object's body stands (some enemies stand beside it)."""
    body = read(ROOT / "ModuleObjects" / "Forest" / f"{forest_id}.json")
    return next(component["fields"]["center"][0] for component in body["components"]
                if component["type"] == "BoxCollider")


def row_children(env, layout):
    children = []
    count = {"Obstacle": 0, "Enemy": 0, "Gate": 0}
    shows_chest = chest_gate(layout)
    for row in sorted(layout["rows"]):
        z = row[0]
        for lane, token in enumerate(tokens(row)):
            if token in ".#H":
                continue
            if token.startswith("E:"):
                kind, label = token[2:], "Enemy"
                y = FLYER_HEIGHT if kind == "Flyer" else 0
                across = LANE_X[lane] - body_offset(f"MO_Forest_Enemy_{kind}")
                position, object_id = [across, y, z], f"MO_{env}_Enemy_{kind}"
            elif token.startswith("G:"):
                label, position, object_id = "Gate", [LANE_X[lane], 0, z], f"MO_{env}_Gate_{token[2:]}"
            else:
                label, position = "Obstacle", [LANE_X[lane], 0, z]
                object_id = f"MO_{env}_{OBSTACLES[token]}"
            child = filter_child(f"{label} {count[label]}", position, object_id)
            children.append(chest_filter(child) if (z, lane) == shows_chest else child)
            count[label] += 1
    return children


def lane_block(env, layout):
    if layout["narrow"] is None:
        return []
    end = layout["widen"] if layout["widen"] is not None else layout["length"]
    return [filter_child("Lane Block", [4.5, 0, layout["narrow"]], f"MO_{env}_LaneBlock",
                         [1, 1, end - layout["narrow"]])]


def corridor(env, layout):
    if not layout["corridor"]:
        return []
    z, run = layout["corridor"]
    return [filter_child("Corridor Left", [5.75, 0, z], f"MO_{env}_WallRun", [1, 1, run]),
            filter_child("Corridor Right", [9.25, 0, z], f"MO_{env}_WallRun", [-1, 1, run])]


def module_setting(env, length, lanes=(3, 3), transition=False, respawn=False, windows=None):
    (min_lvl, max_lvl), (min_dif, max_dif), (min_vel, max_vel) = windows or ((-1, -1),) * 3
    return {"max_vel": max_vel, "min_vel": min_vel, "max_lvl": max_lvl, "min_lvl": min_lvl,
            "max_dif": max_dif, "min_dif": min_dif, "lane_init": lanes[0], "lane_final": lanes[1],
            "mod_length": length, "is_transition": transition, "respawn": respawn,
            "respawn_modules": [f"M_{env}_Respawn_0001", f"M_{env}_Respawn_0002"],
            "envs": [env]}


def catalogue_entry(module_id, env, setting):
    quoted = {key: value if isinstance(value, list) else str(value)
              for key, value in setting.items()}
    return {"id": module_id, "module_setting": quoted, "path": f"{env}/{module_id}"}


def template(module_id, env, setting, children):
    config = {"Id": module_id, "PrefabPath": f"{env}/{module_id}",
              "MaxVelocity": setting["max_vel"], "MinVelocity": setting["min_vel"],
              "MaxLevel": setting["max_lvl"], "MinLevel": setting["min_lvl"],
              "MaxDifficulty": setting["max_dif"], "MinDifficulty": setting["min_dif"],
              "InitialLaneCount": setting["lane_init"], "FinalLaneCount": setting["lane_final"],
              "ModuleLength": setting["mod_length"], "IsTransition": setting["is_transition"],
              "IsRespawnModule": setting["respawn"],
              "FixedRespawnModules": setting["respawn_modules"], "Environments": [env]}
    anchor = {"AnchorPointIndex": 0, "AnchorPointLane": 0, "AnchorPointY": 0, "AnchorPointZ": 0,
              "IsLeftAnchor": True}
    module = {"Data": {"ref": 2},
              "StartAnchorPoints": [anchor, dict(anchor, AnchorPointIndex=1, IsLeftAnchor=False)],
              "FinishAnchorPoints": [dict(anchor, AnchorPointZ=-1)], "UseAnchors": True}
    return {"name": module_id, "id": 1,
            "components": [{"type": "Vorta.VortaModule", "fields": module},
                           {"type": "Vorta.VortaModuleConfig", "id": 2, "fields": config}],
            "children": children}


def generic_modules(env):
    made = []
    for index, layout in enumerate(GENERICS[env]):
        module_id = f"M_{env}_Generic_{101 + index:04d}"
        check_layout(module_id, layout)
        step = index * 3 // len(GENERICS[env])
        windows = ((STEP_LEVELS[env][step], LEVEL_WINDOWS[env][1]), STEP_DIFFICULTY[step],
                   STEP_VELOCITY[step])
        final = len(lanes_at(layout, layout["length"] - 1))
        setting = module_setting(env, layout["length"], (3, final), windows=windows)
        children = floor_pieces(env, layout) + lane_block(env, layout)
        if layout["walls"]:
            children += walls(env, layout["length"])
        children += corridor(env, layout) + row_children(env, layout)
        children.append(respawn_point(5))
        children += coin_lines(env, layout["coins"]) + collectibles(layout)
        made.append((module_id, setting, children))
    return made


def fixed_modules(env):
    made = []
    for name, layout in FIXED.items():
        module_id = f"M_{env}_{name}"
        length = layout["length"]
        setting = module_setting(env, length, transition=layout.get("transition", False),
                                 respawn=layout.get("is_respawn", False))
        children = [filter_child("Floor", [7.5, 0, 0], f"MO_{env}_Floor", [1, 1, length])]
        if layout["walls"]:
            children += walls(env, length)
        children.append(respawn_point(layout["respawn"]))
        children += [filter_child(kind.replace("Trigger_", ""), [7.5, 0, z], f"MO_{env}_{kind}")
                     for kind, z in layout["triggers"]]
        children += coin_lines(env, layout["coins"], layout["coin"])
        made.append((module_id, setting, children))
    return made


def swap_env(value, env):
    return json.loads(json.dumps(value).replace("Forest", env))


def boss_modules(env, forest_catalogue):
    made = []
    for name in BOSS_MODULES[env]:
        forest_id = f"M_Forest_{name}"
        forest = read(ROOT / "Modules" / "Forest" / f"{forest_id}.json")
        entry = swap_env(forest_catalogue[forest_id], env)
        made.append((entry, swap_env(forest, env)))
    return made


# ---- track objects -------------------------------------------------------------------------


def mix(colour, tint, share):
    return [round(c * (1 - share) + t * share, 2) for c, t in zip(colour, tint)]


def env_material(env, forest_name):
    """The environment's material for the Forest material `forest_name`: (name, json)."""
    kind = forest_name.replace("MAT_Forest_", "")
    forest_path = "Enemies" if kind.startswith("Enemy_") else "Forest"
    forest = read(ROOT / "Materials" / forest_path / f"{forest_name}.json")
    look = LOOKS[env]
    colour = look.get(kind) or mix(forest["color"][:3], look["tint"], TINT_SHARE)
    material = dict(forest, color=list(colour) + forest["color"][3:])
    return f"MAT_{env}_{kind}", material


def own_materials(value, env, materials):
    """Every Forest material the fields name becomes the environment's, recursively."""
    if isinstance(value, list):
        for item in value:
            own_materials(item, env, materials)
    elif isinstance(value, dict):
        name = str(value.get("asset", "")).rsplit("/", 1)[-1]
        if name.startswith("MAT_Forest_") and name not in SHARED_MATERIALS:
            env_name, material = env_material(env, name)
            materials[env_name] = material
            value["asset"] = f"Materials/{env}/{env_name}"
        for item in value.values():
            own_materials(item, env, materials)


def restyle(node, env, kind, materials):
    """Points the object at the environment's materials and shapes, recursively."""
    for component in node.get("components", []):
        if component["type"] == "MeshRenderer" and node.get("name") == "Visual" \
                and kind in SHAPES[env]:
            component["fields"]["mesh"] = SHAPES[env][kind]
        own_materials(component.get("fields", {}), env, materials)
    for child in node.get("children", []):
        restyle(child, env, kind, materials)


def narrow_gate(node):
    """A gate stands on one lane: its collider and its look one lane wide."""
    for component in node.get("components", []):
        if component["type"] == "BoxCollider":
            component["fields"]["size"][0] = GATE_WIDTH
    for child in node.get("children", []):
        if child.get("name") == "Visual":
            child["transform"]["scale"][0] = GATE_WIDTH


def rename(value, env):
    """Forest ids and paths to the environment's; shared assets stay as they are."""
    if isinstance(value, dict):
        return {key: rename(item, env) for key, item in value.items()}
    if isinstance(value, list):
        return [rename(item, env) for item in value]
    if isinstance(value, str):
        if value == "Forest":
            return env
        if value.startswith("Forest/MO_Forest_"):
            return value.replace("Forest/MO_Forest_", f"{env}/MO_{env}_")
        if value.startswith("MO_Forest_"):
            return value.replace("MO_Forest_", f"MO_{env}_")
    return value


def track_objects(env, forest_entries):
    objects, entries, materials = [], [], {}
    for entry in forest_entries:
        forest_id = entry["id"]
        kind = forest_id.replace("MO_Forest_", "")
        body = read(ROOT / "ModuleObjects" / f"{entry['path']}.json")
        restyle(body, env, kind, materials)
        body = rename(body, env)
        new_entry = rename(entry, env)
        if kind.startswith("Gate_"):
            narrow_gate(body)
            for component in body["components"]:
                if component["type"] == "Vorta.VortaModuleObjectConfig":
                    component["fields"]["MinWidth"] = 3
            new_entry["mod_obj_setting"]["min_width"] = "3"
        objects.append((new_entry["path"], body))
        entries.append(new_entry)
    return objects, entries, materials


def check_colours(materials):
    """Every track material has a colour of its own, and none is near the hero's."""
    hero = read(HERO_COLOUR)["color"][:3]
    seen = {}
    for folder in (ROOT / "Materials").rglob("*.json"):
        if folder.parent.name in ENVS:
            continue
        seen[tuple(read(folder)["color"][:3])] = folder.stem
    for name, material in sorted(materials.items()):
        colour = tuple(material["color"][:3])
        if colour in seen:
            fail(name, f"shares its colour with {seen[colour]}")
        seen[colour] = name
        if max(abs(a - b) for a, b in zip(colour, hero)) < 0.15:
            fail(name, "too near the hero's colour")


# ---- catalogues ----------------------------------------------------------------------------


def replace_entries(path, tag, own, new_entries):
    data = read(path)
    listing = data[tag][tag]
    kept = [entry for entry in listing if not own(entry)]
    data[tag][tag] = kept + new_entries
    write(path, data)


def main():
    object_catalogue = read(OBJECT_CATALOGUE)["module_objects"]["module_objects"]
    forest_objects = [entry for entry in object_catalogue
                      if entry["path"].startswith("Forest/") and entry["id"] not in FOREST_ONLY]
    module_catalogue = {entry["id"]: entry
                        for entry in read(MODULE_CATALOGUE)["modules"]["modules"]}

    object_entries, module_entries, all_materials, files = [], [], {}, []
    for env in ENVS:
        objects, entries, materials = track_objects(env, forest_objects)
        object_entries += entries
        files += [(ROOT / "ModuleObjects" / f"{path}.json", body) for path, body in objects]
        all_materials.update({(env, name): material for name, material in materials.items()})
        for module_id, setting, children in fixed_modules(env) + generic_modules(env):
            module_entries.append(catalogue_entry(module_id, env, setting))
            files.append((ROOT / "Modules" / env / f"{module_id}.json",
                          template(module_id, env, setting, children)))
        for entry, body in boss_modules(env, module_catalogue):
            module_entries.append(entry)
            files.append((ROOT / "Modules" / env / f"{entry['id']}.json", body))
    check_colours({name: material for (_, name), material in all_materials.items()})

    for path, body in files:
        write(path, body)
    for (env, name), material in all_materials.items():
        write(ROOT / "Materials" / env / f"{name}.json", material)
    replace_entries(OBJECT_CATALOGUE, "module_objects",
                    lambda entry: entry["mod_obj_setting"]["env"]["id"] in ENVS, object_entries)
    replace_entries(MODULE_CATALOGUE, "modules",
                    lambda entry: entry["module_setting"]["envs"][:1] in [[env] for env in ENVS],
                    module_entries)


if __name__ == "__main__":
    main()
