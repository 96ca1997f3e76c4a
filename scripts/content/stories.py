#!/usr/bin/env python3
"""Writes the story comics told between the adventure's bands, "UI_Cinematic_01" to "_06".

For each story: resources/Cinematics/UI_Cinematic_NN.json, its pages under resources/Story/Pages/,
their cells under resources/Story/Cells/, its theme and cell reveal clips under
resources/Story/Music/ and resources/Story/Sound/, and the cells' animator
resources/Animators/StoryCell_NN.json (the reveal sound is named by the animator's event).
Each page has three cells: a scene panel, a figure panel and a caption whose text is the
language key "cinematic_NN_caption_P" (the texts live in the nine language tables, edited by hand).
Every shape is a plain coloured image. Rerun from the repository root: python3 scripts/content/stories.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

# The band a picture stands in: the colours of its sky and ground, and what stands on it.
BANDS = {
    "Forest": {"sky": [0.55, 0.8, 0.95], "ground": [0.25, 0.55, 0.2], "props": "trees"},
    "City": {"sky": [0.62, 0.76, 0.92], "ground": [0.42, 0.42, 0.46], "props": "towers"},
    "Desert": {"sky": [0.98, 0.84, 0.55], "ground": [0.9, 0.7, 0.4], "props": "dunes"},
    "Cave": {"sky": [0.18, 0.13, 0.2], "ground": [0.36, 0.3, 0.3], "props": "crystals"},
    "DesertNight": {"sky": [0.08, 0.09, 0.28], "ground": [0.45, 0.36, 0.3], "props": "moon"},
    "CityNight": {"sky": [0.04, 0.05, 0.18], "ground": [0.2, 0.2, 0.26], "props": "lit_towers"},
}

# Each figure as rectangles: (name, anchorMin, anchorMax, colour), anchors inside its slot.
FIGURES = {
    "hero": [
        ("Legs", [0.38, 0.0], [0.62, 0.35], [0.15, 0.2, 0.35]),
        ("Body", [0.32, 0.33], [0.68, 0.72], [0.2, 0.45, 0.85]),
        ("Head", [0.38, 0.72], [0.62, 0.95], [0.96, 0.78, 0.62]),
        ("Shiftcore", [0.62, 0.42], [0.8, 0.52], [0.3, 0.95, 0.4]),
    ],
    "robot": [
        ("Legs", [0.2, 0.0], [0.8, 0.3], [0.35, 0.35, 0.4]),
        ("Body", [0.1, 0.3], [0.9, 0.78], [0.55, 0.55, 0.6]),
        ("Head", [0.3, 0.78], [0.7, 1.0], [0.45, 0.45, 0.52]),
        ("Eye", [0.42, 0.86], [0.58, 0.94], [0.95, 0.15, 0.1]),
    ],
    "sorcerer": [
        ("Robe", [0.22, 0.0], [0.78, 0.7], [0.45, 0.2, 0.6]),
        ("Head", [0.38, 0.68], [0.62, 0.84], [0.85, 0.75, 0.65]),
        ("Hat", [0.34, 0.84], [0.66, 1.0], [0.3, 0.1, 0.45]),
        ("Staff", [0.82, 0.0], [0.88, 0.9], [0.55, 0.35, 0.15]),
        ("Orb", [0.78, 0.88], [0.92, 1.0], [0.75, 0.4, 1.0]),
    ],
    "scientist": [
        ("Legs", [0.36, 0.0], [0.64, 0.3], [0.2, 0.22, 0.25]),
        ("Coat", [0.26, 0.28], [0.74, 0.74], [0.92, 0.92, 0.95]),
        ("Head", [0.38, 0.74], [0.62, 0.96], [0.9, 0.8, 0.7]),
        ("Goggles", [0.38, 0.84], [0.62, 0.9], [0.2, 0.85, 0.3]),
        ("Flask", [0.76, 0.4], [0.88, 0.56], [0.35, 1.0, 0.6]),
    ],
    "clown": [
        ("Legs", [0.34, 0.0], [0.66, 0.3], [1.0, 0.85, 0.1]),
        ("Suit", [0.24, 0.28], [0.76, 0.72], [0.9, 0.2, 0.2]),
        ("Head", [0.38, 0.7], [0.62, 0.9], [0.98, 0.96, 0.94]),
        ("Nose", [0.46, 0.76], [0.54, 0.82], [0.95, 0.1, 0.1]),
        ("Hair", [0.3, 0.9], [0.7, 1.0], [0.2, 0.75, 0.3]),
    ],
}

# Story number -> its pages: (band, figures standing in the picture). Page P's caption is
# "cinematic_NN_caption_P".
STORIES = {
    1: [("Forest", ["hero"]), ("Forest", ["hero", "robot"]), ("Forest", ["robot"])],
    2: [("Forest", ["hero", "robot"]), ("City", ["hero"]), ("City", ["hero"]),
        ("City", ["sorcerer"])],
    3: [("City", ["hero", "sorcerer"]), ("Desert", ["hero"]), ("Desert", ["scientist"])],
    4: [("Desert", ["hero", "scientist"]), ("Cave", ["hero"]), ("Cave", ["clown"])],
    5: [("Cave", ["hero", "clown"]), ("DesertNight", ["hero"]), ("DesertNight", ["sorcerer"])],
    6: [("DesertNight", ["hero", "sorcerer"]), ("CityNight", ["hero"]), ("CityNight", ["hero"]),
        ("CityNight", ["clown"])],
}

PAPER = [0.97, 0.95, 0.88]
# Stories, pages and cells are placed with zero offsets over their parent: stretched anchors
# make that the whole screen.
STRETCHED = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
INK = [0.08, 0.08, 0.1]


def rgba(colour):
    return [round(c, 3) for c in colour] + [1]


def box(name, anchor_min, anchor_max, colour, children=None):
    node = {
        "name": name,
        "transform": {
            "type": "RectTransform",
            "anchorMin": anchor_min,
            "anchorMax": anchor_max,
            "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0],
        },
    }
    # A slot without a colour only places its children.
    if colour is not None:
        node["components"] = [{"type": "Image", "fields": {"color": rgba(colour), "raycastTarget": False}}]
    if children:
        node["children"] = children
    return node


def scenery(kind):
    """The shapes standing on the ground of a band's picture."""
    if kind == "trees":
        shapes = []
        for i, x in enumerate([0.06, 0.3, 0.7, 0.9]):
            shapes.append(box("Trunk%d" % i, [x, 0.3], [x + 0.04, 0.6], [0.45, 0.3, 0.15]))
            shapes.append(box("Crown%d" % i, [x - 0.05, 0.55], [x + 0.09, 0.85], [0.12, 0.42, 0.15]))
        return shapes + [box("Sun", [0.47, 0.8], [0.57, 0.94], [1.0, 0.9, 0.3])]
    if kind in ("towers", "lit_towers"):
        shapes = []
        tower = [0.3, 0.35, 0.5] if kind == "towers" else [0.12, 0.12, 0.25]
        for i, (x, top) in enumerate([(0.02, 0.75), (0.2, 0.92), (0.62, 0.85), (0.82, 0.7)]):
            windows = [box("Window", [0.25, 0.5], [0.75, 0.6],
                           [1.0, 0.85, 0.3] if kind == "lit_towers" else [0.75, 0.85, 0.95])]
            shapes.append(box("Tower%d" % i, [x, 0.3], [x + 0.16, top], tower, windows))
        if kind == "lit_towers":
            shapes.append(box("Moon", [0.44, 0.8], [0.54, 0.94], [0.95, 0.95, 0.85]))
        return shapes
    if kind == "dunes":
        return [box("Dune0", [0.0, 0.3], [0.45, 0.45], [0.85, 0.62, 0.32]),
                box("Dune1", [0.55, 0.3], [1.0, 0.5], [0.82, 0.6, 0.3]),
                box("Cactus", [0.1, 0.3], [0.14, 0.62], [0.3, 0.6, 0.25]),
                box("Sun", [0.78, 0.78], [0.92, 0.94], [1.0, 0.75, 0.2])]
    if kind == "crystals":
        return [box("Stalactite%d" % i, [x, 0.78], [x + 0.05, 1.0], [0.28, 0.22, 0.26])
                for i, x in enumerate([0.1, 0.35, 0.6, 0.85])] + [
                box("Crystal%d" % i, [x, 0.3], [x + 0.05, 0.48], [0.4, 0.9, 0.95])
                for i, x in enumerate([0.05, 0.9])]
    if kind == "moon":
        return [box("Moon", [0.76, 0.76], [0.88, 0.92], [0.95, 0.95, 0.85]),
                box("Star0", [0.2, 0.85], [0.22, 0.87], [1, 1, 1]),
                box("Star1", [0.5, 0.9], [0.52, 0.92], [1, 1, 1]),
                box("Dune0", [0.0, 0.3], [0.5, 0.44], [0.38, 0.3, 0.28])]
    raise ValueError(kind)


def picture(band_name, figures, with_scenery):
    band = BANDS[band_name]
    children = [box("Ground", [0, 0], [1, 0.3], band["ground"])]
    if with_scenery:
        children += scenery(band["props"])
    # Side by side, each at most a little under half the picture wide, centred as a group.
    width = min(1.0 / max(len(figures), 1), 0.45)
    start = (1.0 - width * len(figures)) / 2
    for i, figure in enumerate(figures):
        left, right = start + (i + 0.12) * width, start + (i + 0.88) * width
        parts = [box(name, a, b, c) for name, a, b, c in FIGURES[figure]]
        children.append(box("Figure_" + figure, [left, 0.12], [right, 0.9], None, parts))
    return box("Sky", [0.02, 0.02], [0.98, 0.98], band["sky"], children)


def cell(number, page, index, content):
    return {
        "name": "UI_Cinematic_%02d_Page_%02d_Cell_%02d" % (number, page, index),
        "transform": STRETCHED,
        "components": [
            {"type": "Vorta.StoryCell"},
            {"type": "Animator", "fields": {"controller": {"asset": "Animators/StoryCell_%02d" % number}}},
            {"type": "Vorta.StoryCellAnimatorReceiver"},
        ],
        "children": content,
    }


def caption(number, page):
    text = {
        "name": "Caption",
        "transform": {
            "type": "RectTransform",
            "anchorMin": [0.05, 0.1],
            "anchorMax": [0.95, 0.9],
            "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0],
        },
        "components": [
            {"type": "Text", "fields": {"fontSize": 44, "alignment": "MiddleCenter", "color": rgba(INK)}},
            {"type": "Vorta.VortaLocalizedText",
             "fields": {"localizedKey": "cinematic_%02d_caption_%d" % (number, page)}},
        ],
    }
    strip = box("CaptionFrame", [0.04, 0.1], [0.96, 0.24], INK,
                [box("CaptionPaper", [0.01, 0.04], [0.99, 0.96], PAPER, [text])])
    return [strip]


def page_cells(number, page, band, figures):
    # The first cell lays the page's paper over whatever page came before. The panels keep clear
    # of the story screen's buttons in the top and bottom corners.
    scene = [box("PagePaper", [0, 0], [1, 1], PAPER),
             box("SceneFrame", [0.04, 0.56], [0.96, 0.9], INK, [picture(band, [], True)])]
    action = [box("ActionFrame", [0.04, 0.27], [0.96, 0.53], INK, [picture(band, figures, False)])]
    return [cell(number, page, 1, scene), cell(number, page, 2, action), cell(number, page, 3, caption(number, page))]


def animator(number):
    return {
        "parameters": [
            {"name": "show", "type": "Trigger"},
            {"name": "finish", "type": "Trigger"},
            {"name": "hide", "type": "Trigger"},
        ],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "Hidden",
            "states": [
                {"name": "Hidden", "loop": True,
                 "transitions": [{"to": "Show", "conditions": [{"parameter": "show"}]}]},
                {"name": "Show", "tag": "UI_AnimationListener", "length": 3.0,
                 "events": [{"time": 0.1, "function": "PlaySound",
                             "argument": "Cinematic_%02d_Cell_Reveal" % number}],
                 "listeners": [{"type": "Vorta.StoryCellAnimationListener"}],
                 "transitions": [{"to": "Shown", "conditions": [{"parameter": "finish"}]},
                                 {"to": "Shown", "hasExitTime": True}]},
                {"name": "Shown", "loop": True,
                 "transitions": [{"to": "Hidden", "conditions": [{"parameter": "hide"}]}]},
            ],
        }],
    }


def write(relative, document):
    path = os.path.join(ROOT, relative)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    for number, pages in STORIES.items():
        story_id = "UI_Cinematic_%02d" % number
        page_names = []
        for page, (band, figures) in enumerate(pages, start=1):
            cells = page_cells(number, page, band, figures)
            for c in cells:
                write("Story/Cells/%s.json" % c["name"], c)
            page_name = "%s_Page_%02d" % (story_id, page)
            page_names.append(page_name)
            write("Story/Pages/%s.json" % page_name, {
                "name": page_name,
                "transform": STRETCHED,
                "components": [{"type": "Vorta.StoryPage",
                                "fields": {"CellDataList": [{"Path": c["name"]} for c in cells]}}],
            })
        write("Cinematics/%s.json" % story_id, {
            "name": story_id,
            "transform": STRETCHED,
            "components": [{"type": "Vorta.Story", "fields": {
                "Id": story_id,
                "StoryMusicId": "Cinematic_%02d_Theme" % number,
                "PagesList": [{"Path": name} for name in page_names]}}],
        })
        write("Story/Music/Cinematic_%02d_Theme.json" % number,
              {"length": 90 + 6 * number, "channels": 2, "frequency": 44100})
        write("Story/Sound/Cinematic_%02d_Cell_Reveal.json" % number,
              {"length": 1.5, "channels": 1, "frequency": 44100})
        write("Animators/StoryCell_%02d.json" % number, animator(number))


if __name__ == "__main__":
    main()
