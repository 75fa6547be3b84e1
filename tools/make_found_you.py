#!/usr/bin/env python3
"""Draws the pictures and synthesises the sounds of the true ending, stage
6-5 "Found You" (assets/STORY.md). Run from anywhere:

    python3 tools/make_found_you.py

What it writes:
- "Event/event57obj" (template) with "Event/event57_dim", "Event/event57_kunio",
  "Event/event57_train" and "Event/event57_tractor": Kunio in the hall's
  corridor with the iron bar, and two of Sayo's toys that fly at him; the
  whole picture is one button, and four markers give the toys' paths;
- "event/still_event_55_1" (template) with "Event/still55_1" and its faces
  "Event/still55_1_face1" .. "_face3": Sayo standing in the smoke of the
  workshop by what is left of her, her face turned away, shut-eyed, and at
  last turned to Nagi with a small smile;
- the sounds "SE/doki" (a heartbeat's double thud), "SE/buyo" (a toy striking a man:
  a dull, soft blow), "SE/escape2" (running out of the front door) and the
  music "BGM/bgm_end" (the end roll: a music box over slow warm chords).

The pictures keep the manner of the views and stills (flat shapes, soft
stacked shadows, a muted palette); fire amber and Sayo's pale blue and red
are the accents.
"""
import json
import math
import random
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import circle, ellipse, group, linear, path, polygon, radial, rect, svg, write  # noqa: E402
import make_sounds as snd  # noqa: E402
from make_epilogue import placed  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720

INK = "#1E1A22"
FIRE = "#E8742E"
EMBER = "#FFB25A"
SMOKE = "#2B2528"
YUKATA = "#A9C6DE"
OBI = "#B8413A"
SKIN = "#E6C9AE"
HAIR = "#1C1718"


# --- the toys at Kunio ------------------------------------------------------------

def event57_dim():
    """The corridor darkened round its middle, where Kunio stands: smoke
    at the top, firelight from the stair at the left."""
    defs = [radial("d", W / 2, H * 0.55, 700, [(0, INK, 0.15), (0.6, INK, 0.45), (1, INK, 0.8)]),
            linear("f", 0, 0, 420, 0, [(0, FIRE, 0.35), (1, FIRE, 0)])]
    return svg(W, H, [rect(0, 0, W, H, fill="url(#d)"), rect(0, 0, 420, H, fill="url(#f)")], defs)


def event57_kunio():
    """Kunio from the waist up and a little below, in his dark festival
    coat over a grey shirt, the iron bar held across him in both hands,
    his head bowed so that his face is lost in shadow; lit from the left
    by the fire."""
    w, h = 360, 600
    cx = w / 2
    coat = "#2E2A33"
    body = [ellipse(cx, h - 10, 150, 20, fill=INK, fill_opacity=0.35)]
    # Legs and coat.
    body.append(polygon([(cx - 70, 330), (cx + 70, 330), (cx + 80, h - 12), (cx + 12, h - 12), (cx, 420),
                         (cx - 12, h - 12), (cx - 80, h - 12)], fill="#23202A"))
    body.append(polygon([(cx - 105, 170), (cx + 105, 170), (cx + 120, 420), (cx - 120, 420)], fill=coat))
    body.append(polygon([(cx - 30, 170), (cx + 30, 170), (cx + 12, 300), (cx - 12, 300)], fill="#7D7A80"))
    body.append(polygon([(cx - 105, 170), (cx - 60, 170), (cx - 118, 410), (cx - 120, 420)], fill=FIRE,
                        fill_opacity=0.25))
    # Arms to the bar.
    body.append(polygon([(cx - 105, 175), (cx - 75, 190), (cx - 40, 330), (cx - 80, 340)], fill=coat))
    body.append(polygon([(cx + 105, 175), (cx + 75, 190), (cx + 45, 330), (cx + 85, 340)], fill=coat))
    body.append(polygon([(cx - 170, 318), (cx + 170, 352), (cx + 168, 366), (cx - 172, 332)], fill="#4A4A50"))
    body.append(polygon([(cx - 170, 318), (cx + 170, 352), (cx + 170, 356), (cx - 170, 322)], fill="#9A9AA2",
                        fill_opacity=0.6))
    for hx, hy in ((cx - 55, 330), (cx + 62, 343)):
        body.append(ellipse(hx, hy, 20, 15, fill=SKIN))
        body.append(ellipse(hx, hy + 3, 20, 12, fill=INK, fill_opacity=0.35))
    # Head, bowed: hair greying at the side, the face in shadow.
    body.append(ellipse(cx, 150, 30, 16, fill=SKIN))
    body.append(ellipse(cx, 110, 52, 62, fill=SKIN))
    body.append(ellipse(cx + 8, 120, 50, 58, fill=INK, fill_opacity=0.55))
    body.append(path(f"M{cx - 54},{100} Q{cx - 50},{40} {cx},{44} Q{cx + 52},{44} {cx + 54},{96} "
                     f"Q{cx + 30},{70} {cx},{72} Q{cx - 30},{70} {cx - 54},{100} Z", fill="#5B585E"))
    body.append(path(f"M{cx - 26},{128} Q{cx},{120} {cx + 26},{128}", fill="none", stroke=INK, stroke_width=3,
                     stroke_opacity=0.7))
    # The firelight on his left cheek and shoulder.
    body.append(ellipse(cx - 44, 116, 7, 26, fill=EMBER, fill_opacity=0.22))
    return svg(w, h, body)


def event57_train():
    """Sayo's painted wooden train: a red engine with a blue cab, yellow
    wheels, a black funnel."""
    w, h = 200, 130
    body = [ellipse(100, 118, 90, 10, fill=INK, fill_opacity=0.3),
            rect(20, 50, 110, 50, fill="#C0463A", rx=6), rect(120, 24, 62, 76, fill="#4E78A8", rx=6),
            rect(130, 34, 40, 26, fill="#DCE8F2", rx=4), rect(40, 18, 24, 36, fill=INK, rx=3),
            rect(34, 12, 36, 10, fill=INK, rx=3), rect(10, 88, 180, 10, fill="#7A4A2A")]
    for x in (48, 100, 154):
        body += [circle(x, 102, 20, fill="#E2B640"), circle(x, 102, 7, fill="#7A4A2A")]
    return svg(w, h, body)


def event57_tractor():
    """The red tin tractor from before Sayo's door: a dented red body, a
    big black back wheel, a small front one, a tin seat."""
    w, h = 210, 160
    body = [ellipse(105, 148, 96, 10, fill=INK, fill_opacity=0.3),
            polygon([(40, 70), (150, 70), (178, 100), (178, 118), (30, 118), (30, 82)], fill="#B8322C"),
            polygon([(40, 70), (150, 70), (160, 80), (44, 80)], fill="#E0675A"),
            rect(60, 36, 14, 36, fill="#7A7A80"), rect(100, 40, 40, 30, fill="#B8322C", rx=4),
            circle(62, 118, 38, fill=INK), circle(62, 118, 16, fill="#C8A040"),
            circle(160, 128, 22, fill=INK), circle(160, 128, 9, fill="#C8A040"),
            path("M120,88 l10,8 l-6,6", fill="none", stroke="#7A1E1A", stroke_width=3)]
    return svg(w, h, body)


def node(name, pos, size, sprite=None, active=True, components=(), children=(), note=None):
    out = {"name": name}
    if note:
        out["_note"] = note
    if not active:
        out["active"] = False
    out["rect"] = {"pos": list(pos), "size": list(size)}
    comps = []
    if sprite:
        comps.append({"type": "Image", "sprite": sprite, "raycastTarget": False})
    out["components"] = comps + list(components)
    if children:
        out["children"] = list(children)
    return out


def event57_template():
    return {
        "_note": "The thrown toys of stage 6-5: Kunio bars the corridor; each tap throws one of Sayo's toys at him (event57.ctrlTap), the markers give their paths.",
        "name": "event57obj",
        "rect": {"stretch": True},
        "components": [
            {"type": "Image", "sprite": "Event/event57_dim", "raycastTarget": True},
            {"type": "event57", "path1": "/event57obj/path1", "path1_1": "/event57obj/path1_1",
             "path2": "/event57obj/path2", "path1_2": "/event57obj/path1_2"},
            {"type": "Button", "transition": "None", "onClick": [{"target": "/event57obj", "message": "ctrlTap"}]},
            {"type": "TweenAnimation", "id": "event57In", "tween": "fade", "from": 0, "useFrom": True, "to": 1,
             "duration": 0.5},
            {"type": "AlphaGroup", "alpha": 1},
        ],
        "children": [
            node("img", (0, -30), (360, 600), "Event/event57_kunio", note="Kunio, stepping slowly closer",
                 components=[{"type": "TweenAnimation", "id": "event57_kunio", "tween": "scale", "from": 1,
                              "useFrom": True, "to": 1.06, "duration": 2.5, "loops": -1, "loopType": "Yoyo",
                              "ease": "InOutSine"}]),
            node("event57_1", (-560, -250), (200, 130), "Event/event57_train", active=False,
                 note="the painted train"),
            node("event57_2", (560, -250), (210, 160), "Event/event57_tractor", active=False,
                 note="the red tin tractor"),
            node("path1", (-560, -250), (10, 10), note="where the train comes from: the dark by the stair"),
            node("path1_1", (-150, -290), (10, 10), note="where the train falls, at his feet"),
            node("path2", (560, -250), (10, 10), note="where the tractor comes from: the end of the corridor"),
            node("path1_2", (170, -300), (10, 10), note="where the tractor falls"),
        ],
    }


# --- Sayo at last ------------------------------------------------------------------

def still55_1():
    """The workshop's back in smoke and firelight from the stair; on the
    concrete the burnt shape of a small child, and standing over it, in a
    pale blue yukata with a red obi and bare feet, Sayo herself, seen
    whole for the first time, faint at the edges like smoke."""
    defs = [linear("w", 0, 0, 0, H, [(0, "#2A2420"), (0.55, "#3A3230"), (1, "#4A3E36")]),
            radial("lit", 640, 380, 520, [(0, "#F0C890", 0.35), (1, "#F0C890", 0)]),
            linear("smk", 0, 0, 0, 260, [(0, SMOKE, 0.9), (1, SMOKE, 0)]),
            radial("halo", 640, 330, 230, [(0, "#DCEBF6", 0.35), (1, "#DCEBF6", 0)])]
    body = [rect(0, 0, W, H, fill="url(#w)")]
    # The floor and the walls blackened by oil.
    body.append(polygon([(0, 470), (W, 470), (W, H), (0, H)], fill="#565048"))
    for x in range(0, W, 140):
        body.append(rect(x, 0, 70, 470, fill=INK, fill_opacity=0.12))
    body.append(rect(0, 0, W, H, fill="url(#lit)"))
    # The brick of the back wall, the iron pipes under the ceiling, the
    # old lamp's green glass.
    for row in range(9):
        y = 60 + row * 46
        offset = (row % 2) * 60
        for x in range(-offset, W, 120):
            body.append(rect(x + 4, y + 4, 112, 38, fill="#3E3430", fill_opacity=0.55))
    body.append(rect(0, 40, W, 14, fill="#2A2624"))
    body.append(rect(0, 64, W, 8, fill="#2A2624"))
    body.append(ellipse(1040, 150, 26, 34, fill="#6E8A52", fill_opacity=0.7))
    body.append(rect(1030, 100, 20, 18, fill="#2A2624"))
    # The shape burnt into the floor: a small child curled on her side,
    # one arm reaching out.
    body.append(ellipse(600, 612, 110, 34, fill=INK, fill_opacity=0.7))
    body.append(ellipse(500, 600, 40, 30, fill=INK, fill_opacity=0.7))
    body.append(polygon([(690, 600), (780, 585), (784, 597), (694, 614)], fill=INK, fill_opacity=0.7))
    body.append(ellipse(792, 588, 13, 10, fill=INK, fill_opacity=0.7))
    # Sayo, standing at the shape's head.
    body.append(rect(0, 0, W, H, fill="url(#halo)"))
    cx = 640
    body.append(ellipse(cx, 590, 70, 12, fill=INK, fill_opacity=0.4))
    body.append(polygon([(cx - 52, 330), (cx + 52, 330), (cx + 70, 560), (cx - 70, 560)], fill=YUKATA))
    body.append(polygon([(cx - 52, 330), (cx - 20, 330), (cx - 40, 560), (cx - 70, 560)], fill="#8FAFC8"))
    body.append(rect(cx - 56, 380, 112, 34, fill=OBI))
    body.append(polygon([(cx + 30, 385), (cx + 78, 372), (cx + 70, 418), (cx + 34, 408)], fill=OBI))
    for dx in (-26, 26):
        body.append(ellipse(cx + dx, 572, 14, 8, fill=SKIN))
    # Arms at her sides, hands sooty.
    for side in (-1, 1):
        body.append(polygon([(cx + side * 50, 336), (cx + side * 66, 344), (cx + side * 74, 460),
                             (cx + side * 58, 462)], fill=YUKATA))
        body.append(ellipse(cx + side * 67, 470, 11, 13, fill="#5A4E48"))
    # Head and hair in two bunches tied with red cord (the face is its own picture).
    body.append(ellipse(cx, 282, 48, 52, fill=HAIR))
    for side in (-1, 1):
        body.append(ellipse(cx + side * 52, 300, 16, 24, fill=HAIR))
        body.append(rect(cx + side * 52 - 9, 276, 18, 6, fill=OBI))
    # Smoke under the ceiling and thin over everything.
    body.append(rect(0, 0, W, 260, fill="url(#smk)"))
    body.append(rect(0, 0, W, H, fill=SMOKE, fill_opacity=0.12))
    return svg(W, H, body, defs)


def sayo_face(kind):
    """Sayo's face, 96 x 104, on her head in the still: 1 turned away (only
    the cheek and an ear), 2 eyes shut, 3 turned to Nagi, a small smile."""
    w, h = 96, 104
    cx, cy = w / 2, h / 2 + 6
    body = []
    if kind == 1:
        body.append(ellipse(cx + 14, cy, 26, 36, fill=SKIN))
        body.append(ellipse(cx + 30, cy - 2, 7, 10, fill="#D8B89C"))
        body.append(path(f"M{cx - 40},{cy - 44} Q{cx},{cy - 60} {cx + 40},{cy - 30} L{cx + 14},{cy - 24} "
                         f"Q{cx - 10},{cy - 40} {cx - 40},{cy - 10} Z", fill=HAIR))
        return svg(w, h, body)
    body.append(ellipse(cx, cy, 36, 40, fill=SKIN))
    body.append(path(f"M{cx - 40},{cy - 6} Q{cx - 42},{cy - 52} {cx},{cy - 50} Q{cx + 42},{cy - 52} "
                     f"{cx + 40},{cy - 6} Q{cx + 20},{cy - 34} {cx},{cy - 30} Q{cx - 20},{cy - 34} "
                     f"{cx - 40},{cy - 6} Z", fill=HAIR))
    body.append(ellipse(cx - 20, cy + 14, 7, 4, fill="#E8A0A0", fill_opacity=0.6))
    body.append(ellipse(cx + 20, cy + 14, 7, 4, fill="#E8A0A0", fill_opacity=0.6))
    if kind == 2:
        for dx in (-13, 13):
            body.append(path(f"M{cx + dx - 7},{cy + 2} Q{cx + dx},{cy + 7} {cx + dx + 7},{cy + 2}", fill="none",
                             stroke=HAIR, stroke_width=3, stroke_linecap="round"))
        body.append(path(f"M{cx - 5},{cy + 24} L{cx + 5},{cy + 24}", fill="none", stroke="#9A5A50",
                         stroke_width=3, stroke_linecap="round"))
    else:
        for dx in (-13, 13):
            body.append(ellipse(cx + dx, cy + 2, 5, 6, fill=HAIR))
            body.append(circle(cx + dx + 1.5, cy, 1.6, fill="#FFFFFF"))
        body.append(path(f"M{cx - 9},{cy + 21} Q{cx},{cy + 29} {cx + 9},{cy + 21}", fill="none", stroke="#9A5A50",
                         stroke_width=3, stroke_linecap="round"))
    return svg(w, h, body)


def still55_1_template():
    face = lambda n: node(f"face{n}", (0, 78), (96, 104), f"Event/still55_1_face{n}", active=False)  # noqa: E731
    return {
        "_note": "The still of stage 6-5: Sayo standing by what is left of her. It fades in, holds, and hands over to the next talk (event55_1.nextAction); the stage shows one of her faces.",
        "name": "still_event_55_1",
        "rect": {"size": [W, H]},
        "components": [
            {"type": "Image", "sprite": "Event/still55_1", "raycastTarget": True},
            {"type": "event55_1"},
            {"type": "AlphaGroup", "alpha": 1},
            {"type": "TweenAnimation", "id": "still55In", "tween": "fade", "from": 0, "to": 1, "useFrom": True,
             "duration": 1.2, "ease": "OutQuad"},
            {"type": "TweenAnimation", "id": "still55Hold", "tween": "scale", "from": 1, "useFrom": True,
             "to": 1.03, "duration": 4.0, "delay": 1.2, "ease": "InOutSine",
             "onComplete": [{"message": "nextAction"}]},
        ],
        "children": [face(1), face(2), face(3)],
    }


PICTURES = {
    "Event/event57_dim": event57_dim,
    "Event/event57_kunio": event57_kunio,
    "Event/event57_train": event57_train,
    "Event/event57_tractor": event57_tractor,
    "Event/still55_1": still55_1,
    "Event/still55_1_face1": lambda: sayo_face(1),
    "Event/still55_1_face2": lambda: sayo_face(2),
    "Event/still55_1_face3": lambda: sayo_face(3),
}

TEMPLATES = {
    "Event/event57obj": event57_template,
    "event/still_event_55_1": still55_1_template,
}


# --- the sounds ---------------------------------------------------------------------

def doki():
    """One heartbeat, loud in the ears: lub-dub, low and round."""
    beat = lambda v: snd.tone([55, 82], 0.18, volume=v, attack=0.005, release=0.16, glide=-0.4)  # noqa: E731
    return snd.concat(placed([(0.0, beat(0.8)), (0.22, beat(0.6))]), snd.silence(0.3))


def buyo():
    """A toy striking a man: a dull, soft thump with a wobble of wood."""
    rng = random.Random(651)
    thump = snd.tone([90, 140], 0.25, volume=0.7, attack=0.002, release=0.22, glide=-0.5)
    knock = snd.noise(0.05, volume=0.4, attack=0.001, release=0.04, smooth=0.4, rng=rng)
    wobble = snd.tone([320, 480], 0.3, volume=0.12, attack=0.01, release=0.25, glide=0.2)
    return snd.mix(thump, knock, snd.concat(snd.silence(0.05), wobble))


def escape2():
    """Running out of the front door: quick steps on boards, then on stone,
    the door banging back on its hinges."""
    rng = random.Random(652)
    step = lambda v, s: snd.noise(0.05, volume=v, attack=0.001, release=0.04, smooth=s, rng=rng)  # noqa: E731
    steps = [(i * 0.16, step(0.45, 0.6)) for i in range(5)] + [(0.85 + i * 0.18, step(0.35, 0.2)) for i in range(4)]
    bang = snd.mix(snd.tone([70, 105], 0.4, volume=0.55, attack=0.002, release=0.35, glide=-0.3),
                   snd.noise(0.12, volume=0.35, attack=0.001, release=0.1, smooth=0.5, rng=rng))
    return snd.concat(placed(steps + [(0.7, bang)]), snd.silence(0.3))


def end_music():
    """The end roll: a music box plays the hide-and-seek tune slowly over
    warm chords, D major turning through B minor and G and back."""
    beat = 0.6
    chords = [["D3", "F#3", "A3"], ["B2", "D3", "F#3"], ["G2", "B2", "D3"], ["A2", "C#3", "E3"]] * 2
    pads = snd.concat(*[snd.tone([snd.note(n) for n in c], beat * 8, volume=0.16, attack=1.0, release=1.6,
                                 shape="soft") for c in chords])
    tune = [("A5", 2), ("F#5", 1), ("A5", 1), ("B5", 2), ("A5", 2), ("F#5", 2), ("E5", 2), ("D5", 4),
            ("E5", 2), ("F#5", 2), ("A5", 2), ("F#5", 2), ("E5", 4), ("-", 4),
            ("A5", 2), ("F#5", 1), ("A5", 1), ("B5", 2), ("D6", 2), ("C#6", 2), ("A5", 2), ("B5", 4),
            ("A5", 2), ("F#5", 2), ("E5", 2), ("F#5", 2), ("D5", 6), ("-", 2)]
    notes, at = [], 0.0
    for name, beats in tune:
        if name != "-":
            ring = snd.tone([snd.note(name), snd.note(name) * 2], 1.6, volume=0.16, attack=0.002, release=1.5)
            notes.append((at, ring))
        at += beat * beats
    box = placed(notes)
    length = len(pads)
    return snd.mix(pads, box)[:length]


SOUNDS = {
    "SE/doki": doki,
    "SE/buyo": buyo,
    "SE/escape2": escape2,
    "BGM/bgm_end": end_music,
}


def main():
    for name, draw in PICTURES.items():
        write(ROOT / (name + ".svg"), draw())
    for name, make in TEMPLATES.items():
        (ROOT / (name + ".json")).write_text(json.dumps(make(), indent=1, ensure_ascii=False) + "\n")
    for name, make in SOUNDS.items():
        snd.write(ROOT / (name + ".wav"), make())
    print(f"{len(PICTURES)} pictures, {len(TEMPLATES)} templates and {len(SOUNDS)} sounds of the true ending "
          f"written below {ROOT}")


if __name__ == "__main__":
    main()
