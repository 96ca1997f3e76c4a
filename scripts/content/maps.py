#!/usr/bin/env python3
"""Writes the six adventure maps, resources/Maps/Map_0.json ... Map_5.json, and their picture
sheet resources/UI/Maps/sheet_map.png (the texture of resources/UI/Maps/Atlas_map.json).

A map holds one base per level of its chapter, in level order along a winding road: each base
after the first carries a road point on the way back to the previous one and links to its
neighbours (PreviousBases / NextBases); the player indicator is the map's last child. Chapter 0's
bases 1-10 and 30 keep the places and object ids they were first authored with; every other
base's object ids are its level number times 100 plus the part's number (01 picture, 02 number,
03 indicator pivot, 04 base, 05 stars, 06 road point, 10-12 stars), except the boss bases of
chapters 1-5, which keep the 101-112 they were first given. Maps do not link across chapters:
each template only refers to its own objects.

Rerun from the repository root after changing the tables below:
    python3 scripts/content/maps.py
The output is reviewed data: check the templates and the sheet in with this script.
"""

import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
SPRITES = "UI/Maps/Atlas_map/"

# Chapter: (first level, last level, ground colour, boss bases keep ids 1xx).
CHAPTERS = [
    (1, 30, [0.3, 0.55, 0.3, 1], False),  # forest
    (31, 60, [0.42, 0.45, 0.5, 1], True),  # city
    (61, 75, [0.78, 0.64, 0.38, 1], True),  # desert
    (76, 90, [0.36, 0.3, 0.27, 1], True),  # cave
    (91, 105, [0.15, 0.12, 0.3, 1], True),  # desert at night
    (106, 120, [0.12, 0.15, 0.3, 1], True),  # city at night
]


def forest_road():
    """Chapter 0: levels 1-10 zigzag up the middle, 11-19 come down the right edge, 20-28 go
    up the left edge, and 29 and the boss's base 30 stand side by side along the top."""
    places = [(-240 if level % 2 else 240, -760 + 170 * (level - 1)) for level in range(1, 11)]
    places += [(430 + (15 if i % 2 else -15), 640 - 165 * i) for i in range(9)]
    places += [(-430 + (15 if i % 2 else -15), -680 + 165 * i) for i in range(9)]
    places += [(-430, 880), (-240, 880)]
    return places


def serpentine(count, columns):
    """Rows of `columns` bases, left to right then back, from the bottom up, each row waving."""
    top, bottom, width = 580, -560, 760 if columns > 3 else 600
    rows = count // columns
    step = (top - bottom) / (rows - 1)
    places = []
    for i in range(count):
        row, column = divmod(i, columns)
        if row % 2:
            column = columns - 1 - column
        wave = 30 if column % 2 else -30
        x = -width / 2 + width / (columns - 1) * column
        places.append((int(x), int(round(bottom + step * row + wave))))
    return places


def transform(position, size):
    return {
        "type": "RectTransform",
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "anchoredPosition": list(position),
        "sizeDelta": list(size),
    }


def stretched():
    return {
        "type": "RectTransform",
        "anchorMin": [0, 0],
        "anchorMax": [1, 1],
        "pivot": [0.5, 0.5],
        "anchoredPosition": [0, 0],
        "sizeDelta": [0, 0],
    }


def sprite(name):
    return {"asset": SPRITES + name}


def star_places(position):
    """A row under the base; on the forest map's edge columns, where the next base stands close
    above or below, a column on the side facing the middle."""
    if abs(position[0]) >= 400 and abs(position[1]) < 800:
        side = -95 if position[0] > 0 else 95
        return [[side, 44], [side, 0], [side, -44]]
    return [[-44, -95], [0, -95], [44, -95]]


def star(prefix, index, place):
    return {
        "name": "Star0%d" % (index + 1),
        "transform": transform(place, [40, 40]),
        "components": [
            {
                "type": "Image",
                "fields": {
                    "sprite": sprite("star_off"),
                    "color": [1, 0.85, 0.2, 1],
                    "raycastTarget": False,
                },
                "id": prefix + 10 + index,
            }
        ],
    }


def road_point(previous, position):
    """Where the road mark between two bases stands, from `position`: halfway, or, between two
    bases one above the other, in the middle of the gap left below the upper one's stars."""
    dx, dy = previous[0] - position[0], previous[1] - position[1]
    if abs(dx) < 150:
        upper, lower = max(position[1], previous[1]), min(position[1], previous[1])
        gap_top, gap_bottom = upper - 115, lower + 75
        if gap_top - gap_bottom >= 28:
            return [dx / 2, (gap_top + gap_bottom) / 2 - position[1]]
    return [dx / 2, dy / 2]


def base(level, prefix, position, previous, following):
    """One level's base; `previous` and `following` are (prefix, position) of its neighbours."""
    links = {
        "RoadPoints": [{"ref": prefix + 6}] if previous else [],
        "PreviousBases": [{"ref": previous[0] + 4}] if previous else [],
        "NextBases": [{"ref": following[0] + 4}] if following else [],
    }
    children = [
        {
            "name": "Number",
            "id": prefix + 2,
            "transform": transform([0, 0], [150, 150]),
            "components": [
                {
                    "type": "Text",
                    "fields": {
                        "text": str(level),
                        "fontSize": 72 if level < 100 else 56,
                        "alignment": "MiddleCenter",
                        "color": [1, 1, 1, 1],
                        "raycastTarget": False,
                    },
                }
            ],
        },
        {"name": "IndicatorPivot", "id": prefix + 3, "transform": transform([0, 125], [100, 100])},
        {
            "name": "Stars",
            "transform": transform([0, 0], [150, 150]),
            "children": [star(prefix, i, place) for i, place in enumerate(star_places(position))],
        },
    ]
    if previous:
        children.append(
            {
                "name": "RoadPoint",
                "transform": transform(road_point(previous[1], position), [28, 28]),
                "components": [
                    {"type": "Vorta.MapRoadPoint", "id": prefix + 6},
                    {
                        "type": "Image",
                        "fields": {
                            "sprite": sprite("path_dot"),
                            "color": [0.95, 0.9, 0.75, 1],
                            "raycastTarget": False,
                        },
                    },
                ],
            }
        )
    return {
        "name": "Base_%02d" % level,
        "transform": transform(list(position), [150, 150]),
        "components": [
            {
                "type": "Image",
                "fields": {"sprite": sprite("level_open"), "color": [0.2, 0.45, 0.9, 1]},
                "id": prefix + 1,
            },
            {"type": "Vorta.MapBaseState"},
            {
                "type": "Vorta.UILevelStarsController",
                "id": prefix + 5,
                "fields": {
                    "Star01": {"ref": prefix + 10},
                    "Star02": {"ref": prefix + 11},
                    "Star03": {"ref": prefix + 12},
                    "StarOn": sprite("star_on"),
                    "StarOff": sprite("star_off"),
                    "UseMissionControllers": False,
                },
            },
            {
                "type": "Vorta.MapBase",
                "id": prefix + 4,
                "fields": dict(
                    {
                        "LevelId": "LVL_%04d" % level,
                        "BaseNumber": {"ref": prefix + 2},
                        "MapPlayerIndicatorPivot": {"ref": prefix + 3},
                        "BaseImage": {"ref": prefix + 1},
                        "ImageOn": sprite("level_open"),
                        "ImageOff": sprite("level_locked"),
                        "LevelStarsController": {"ref": prefix + 5},
                    },
                    **links,
                ),
            },
            {
                "type": "Button",
                "fields": {"onClick": [{"target": {"ref": prefix + 4}, "method": "Select"}]},
            },
        ],
        "children": children,
    }


def indicator():
    poses = ["Right", "RightUp", "Up", "LeftUp", "Left"]
    names = ["right", "right_up", "up", "left_up", "left"]
    return {
        "name": "PlayerIndicator",
        "transform": stretched(),
        "components": [
            {
                "type": "Vorta.MapPlayerIndicator",
                "id": 2,
                "fields": {"MoveBeteweenBasesEnabled": False, "Avatar": {"ref": 3}},
            }
        ],
        "children": [
            {
                "name": "Avatar",
                "transform": stretched(),
                "components": [
                    {
                        "type": "Image",
                        "fields": {
                            "sprite": sprite("avatar_left"),
                            "color": [0.95, 0.45, 0.1, 1],
                            "raycastTarget": False,
                        },
                        "id": 4,
                    },
                    {
                        "type": "Vorta.MapPlayerIndicatorAvatar",
                        "id": 3,
                        "fields": {
                            "AvatarImage": {"ref": 4},
                            "Directions": [
                                {"Direction": pose, "Sprite": sprite("avatar_" + name)}
                                for pose, name in zip(poses, names)
                            ],
                        },
                    },
                ],
            }
        ],
    }


def drawing_order(chapter, bases):
    """Later children are drawn over earlier ones. The forest map's left edge runs upwards with
    its bases close together, so it is listed from the top down: the indicator standing above
    a base is then drawn over the base above it."""
    if chapter != 0:
        return bases
    return bases[:19] + bases[19:29][::-1] + bases[29:]


def chapter_map(chapter):
    first, last, ground, boss_keeps_ids = CHAPTERS[chapter]
    count = last - first + 1
    places = forest_road() if chapter == 0 else serpentine(count, 5 if count > 15 else 3)
    levels = list(range(first, last + 1))
    prefixes = [level * 100 for level in levels]
    if boss_keeps_ids:
        prefixes[-1] = 100
    bases = []
    for i, level in enumerate(levels):
        previous = (prefixes[i - 1], places[i - 1]) if i > 0 else None
        following = (prefixes[i + 1], places[i + 1]) if i + 1 < count else None
        bases.append(base(level, prefixes[i], places[i], previous, following))
    return {
        "name": "Map_%d" % chapter,
        "transform": stretched(),
        "components": [
            {"type": "Image", "fields": {"color": ground, "raycastTarget": False}},
            {
                "type": "Vorta.Map",
                "id": 1,
                "fields": {"Id": str(chapter), "Atlas": "Map", "PlayerIndicator": {"ref": 2}},
            },
        ],
        "children": drawing_order(chapter, bases) + [indicator()],
    }


# The sheet: 64-pixel cells, rows counted from the bottom as the atlas's rects are. Shapes are
# white and grey so that an image's colour tints them; outside a shape is transparent.
CELL = 64


def disc(u, v, radius):
    return math.hypot(u, v) <= radius


def star_shape(u, v, outer):
    """Inside the five-pointed star of that outer radius, one point up."""
    corners = []
    for k in range(10):
        radius = outer if k % 2 == 0 else outer * 0.42
        angle = math.pi / 2 + k * math.pi / 5
        corners.append((radius * math.cos(angle), radius * math.sin(angle)))
    inside = False
    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]):
        if (y1 > v) != (y2 > v) and u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def level_locked(u, v):
    if not disc(u, v, 30):
        return None
    return 0.4 if math.hypot(u, v) > 25 else 0.55


def level_open(u, v):
    if not disc(u, v, 30):
        return None
    return 0.85 if math.hypot(u, v) > 25 else 1.0


def level_current(u, v):
    if not disc(u, v, 30):
        return None
    return 0.7 if 18 <= math.hypot(u, v) <= 23 else 1.0


def star_on(u, v):
    return 1.0 if star_shape(u, v, 30) else None


def star_off(u, v):
    return 0.45 if star_shape(u, v, 30) else None


def path_dot(u, v):
    return 1.0 if disc(u, v, 28) else None


def avatar(dx, dy):
    """A round figure with a pointer the way it faces and an eye on that side."""
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm, dy / norm

    def shade(u, v):
        along, across = u * dx + v * dy, -u * dy + v * dx
        if math.hypot(u - 9 * dx, v - 9 * dy) <= 5:
            return 0.25
        if disc(u, v, 24):
            return 1.0 if v > -12 else 0.85
        if 20 <= along <= 31 and abs(across) <= (31 - along) * 0.9:
            return 1.0
        return None

    return shade


CELLS = [
    ((0, 0), level_locked),
    ((64, 0), level_open),
    ((128, 0), level_current),
    ((192, 0), star_on),
    ((256, 0), star_off),
    ((320, 0), path_dot),
    ((0, 64), avatar(1, 0)),
    ((64, 64), avatar(1, 1)),
    ((128, 64), avatar(0, 1)),
    ((192, 64), avatar(-1, 1)),
    ((256, 64), avatar(-1, 0)),
]


def sheet(width, height):
    pixels = bytearray(width * height * 4)
    for (x0, y0), shade in CELLS:
        for y in range(CELL):
            for x in range(CELL):
                grey = shade(x - CELL / 2 + 0.5, y - CELL / 2 + 0.5)
                if grey is None:
                    continue
                row = height - 1 - (y0 + y)
                at = (row * width + x0 + x) * 4
                pixels[at : at + 4] = bytes([round(grey * 255)] * 3 + [255])
    return pixels


def png(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b"".join(
        b"\x00" + bytes(pixels[y * width * 4 : (y + 1) * width * 4]) for y in range(height)
    )
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(rows, 9))
        + chunk(b"IEND", b"")
    )


def main():
    for chapter in range(len(CHAPTERS)):
        path = os.path.join(ROOT, "Maps", "Map_%d.json" % chapter)
        with open(path, "w") as out:
            out.write(json.dumps(chapter_map(chapter), indent=2) + "\n")
    with open(os.path.join(ROOT, "UI", "Maps", "sheet_map.png"), "wb") as out:
        out.write(png(384, 128, sheet(384, 128)))


if __name__ == "__main__":
    main()
