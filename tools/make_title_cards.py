#!/usr/bin/env python3
"""Draws the chapter and episode title cards of a stage start into
assets/StageTitle as SVG pictures. Run from anywhere:

    python3 tools/make_title_cards.py

Edit the two tables just below to change what the cards say, then run the
script again. The picture decoder draws no SVG <text>, so every letter is
drawn as a stroked path from the small lettering below (capitals, lowercase
set as small capitals, digits and a few punctuation marks). A character the
lettering does not know stops the script with a message naming the text.

The card templates (StageTitle.json, EpsodeTitle.json) are written by hand;
they size their pictures to the PICTURE_SIZES below.
"""
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import group, linear, rect, svg, write  # noqa: E402

# --- the texts -------------------------------------------------------------

# Chapter card picture "stagetitle_<chapter>": (title, line under it or "").
CHAPTER_TITLES = {
    0: ("Prologue", ""),
    1: ("Chapter 1", ""),
    2: ("Chapter 2", ""),
    3: ("Chapter 3", ""),
    4: ("Chapter 4", ""),
    5: ("Chapter 5", ""),
    6: ("Chapter 6", ""),
}

# Episode card pictures, in play order: the n-th stage gets the picture
# "stagetitle_episode<nn>". The order must stay the one the talk engine
# uses for these names. Each entry: stage code -> (title, line under it).
EPISODE_TITLES = {
    "0-1": ("The Thirteenth Strike", "Episode 1"),
    "0-2": ("Eighty-Seven", "Episode 2"),
    "0-3": ("Kasumibuchi", "Episode 3"),
    "1-1": ("The Door", "Episode 4"),
    "1-2": ("The Candle", "Episode 5"),
    "1-3": ("The Charm", "Episode 6"),
    "2-1": ("The Cuckoo", "Episode 7"),
    "2-2": ("The Box", "Episode 8"),
    "2-3": ("The Shrine", "Episode 9"),
    "3-1": ("The Stair", "Episode 10"),
    "3-2": ("The Organ", "Episode 11"),
    "3-3": ("The Hanger", "Episode 12"),
    "4-1": ("The Kitchen", "Episode 13"),
    "4-2": ("The Cellar", "Episode 14"),
    "4-3": ("Under the Junk", "Episode 15"),
    "5-1": ("Sayo's Room", "Episode 16"),
    "5-2": ("The Ladder", "Episode 17"),
    "5-3": ("The Attic", "Episode 18"),
    "6-1": ("Fire", "Episode 19"),
    "6-2": ("The Last Question", "Episode 20"),
    "6-3": ("Ashes", "Episode 21"),
    "6-4": ("Hide and Seek", "Episode 22"),
    "6-5": ("Found You", "Episode 23"),
}

# --- the look --------------------------------------------------------------

OUT = Path(__file__).resolve().parent.parent / "assets" / "StageTitle"

INK = "#efe4c8"          # warm paper white for the lettering
RULE = "#c7b487"         # old brass for the thin rules
BAND = "#07060b"         # near-black band behind the text
SHADOW = "#000000"

PICTURE_SIZES = {
    "title_base": (1280, 220),
    "stagetitle": (1000, 160),
    "episode_line": (760, 6),
    "episode": (600, 110),
}

# --- lettering -------------------------------------------------------------
# Each glyph: (advance, path data) in a box whose capitals run from y 0 (top)
# to y 10 (the baseline), y down as in SVG. Strokes get round ends; the
# short cross strokes at the ends of stems are the serifs.
GLYPHS = {
    "A": (8, "M0.5,10 L4,0 L7.5,10 M1.9,6.4 H6.1 M-0.4,10 H1.6 M6.4,10 H8.4"),
    "B": (7, "M1,0 V10 M0,0 H4.1 A2.4,2.5 0 0 1 4.1,5 H1 M4.1,5 H4.4 A2.6,2.5 0 0 1 4.4,10 H0"),
    "C": (7.6, "M7,2.3 V0.6 M7,2.3 A3.6,4.9 0 1 0 7,7.8"),
    "D": (8, "M1,0 V10 M0,0 H3.4 A4,5 0 0 1 3.4,10 H0"),
    "E": (6.6, "M1,0 V10 M0,0 H6 V1.3 M1,5 H4.4 M4.4,4.2 V5.8 M0,10 H6 V8.7"),
    "F": (6.4, "M1,0 V10 M0,0 H6 V1.3 M1,5 H4.4 M4.4,4.2 V5.8 M0,10 H2.2"),
    "G": (8, "M7,2.3 V0.6 M7,2.3 A3.6,4.9 0 1 0 7.1,7.6 V5.8 M5.2,5.8 H8"),
    "H": (8, "M1,0 V10 M7,0 V10 M1,5 H7 M0,0 H2 M0,10 H2 M6,0 H8 M6,10 H8"),
    "I": (3, "M1.5,0 V10 M0.4,0 H2.6 M0.4,10 H2.6"),
    "J": (5, "M3.5,0 V7.4 A1.8,2.6 0 0 1 0,7.6 M2.4,0 H4.6"),
    "K": (7.6, "M1,0 V10 M6.8,0 L1,6.2 M3,4.2 L7,10 M0,0 H2 M0,10 H2 M5.8,0 H7.8 M6,10 H8"),
    "L": (6.4, "M1,0 V10 H6 V8.7 M0,0 H2 M0,10 H1"),
    "M": (10, "M1,10 V0 L5,9.4 L9,0 V10 M0,10 H2 M8,10 H10 M0,0 H1 M9,0 H10"),
    "N": (8, "M1,10 V0 L7,10 V0 M0,10 H2 M0,0 H1 M6,0 H8"),
    "O": (8.6, "M4.3,0 A3.7,5 0 1 0 4.3,10 A3.7,5 0 1 0 4.3,0"),
    "P": (7, "M1,10 V0 H4 A2.6,2.6 0 0 1 4,5.2 H1 M0,0 H1 M0,10 H2.2"),
    "Q": (8.6, "M4.3,0 A3.7,5 0 1 0 4.3,10 A3.7,5 0 1 0 4.3,0 M5.2,8 L8,11"),
    "R": (7.4, "M1,10 V0 H4 A2.6,2.6 0 0 1 4,5.2 H1 M4,5.2 L6.8,10 M0,0 H1 M0,10 H2.2 M6,10 H7.6"),
    "S": (6.8, "M5.8,0.6 V2 M5.8,1.5 A2.7,1.7 0 0 0 3.4,0 A2.5,2.5 0 0 0 3.4,5 "
               "A2.6,2.5 0 0 1 3.4,10 A2.9,1.8 0 0 1 0.8,8.5 M0.8,8 V9.6"),
    "T": (8, "M0.5,0 H7.5 M4,0 V10 M2.8,10 H5.2 M0.5,0 V1.3 M7.5,0 V1.3"),
    "U": (8, "M1,0 V6.6 A3,3.4 0 0 0 7,6.6 V0 M0,0 H2 M6,0 H8"),
    "V": (8, "M0.5,0 L4,10 L7.5,0 M-0.4,0 H1.6 M6.4,0 H8.4"),
    "W": (11, "M0.5,0 L3,10 L5.5,1.5 L8,10 L10.5,0 M-0.4,0 H1.5 M9.5,0 H11.4"),
    "X": (7.6, "M0.8,0 L6.8,10 M6.8,0 L0.8,10 M-0.2,0 H1.8 M5.8,0 H7.8 M-0.2,10 H1.8 M5.8,10 H7.8"),
    "Y": (8, "M0.5,0 L4,5.2 L7.5,0 M4,5.2 V10 M2.8,10 H5.2 M-0.4,0 H1.6 M6.4,0 H8.4"),
    "Z": (7, "M0.8,0 H6.2 L0.8,10 H6.2 V8.7 M0.8,0 V1.3"),
    "0": (6.6, "M3.3,0 A2.8,5 0 1 0 3.3,10 A2.8,5 0 1 0 3.3,0"),
    "1": (6.6, "M1.6,2 L3.3,0 V10 M1.8,10 H4.8"),
    "2": (6.6, "M0.9,2.6 A2.5,2.5 0 1 1 5.2,4.4 L0.8,10 H5.8"),
    "3": (6.6, "M1,0 H5.5 L2.8,4 A3,3 0 1 1 0.7,8.9"),
    "4": (6.6, "M4.6,10 V0 L0.5,7 H6.2 M3.5,10 H5.7"),
    "5": (6.6, "M5.6,0 H1.6 L1.2,4.3 A3,3 0 1 1 0.7,8.9"),
    "6": (6.6, "M5.3,0.6 Q1.2,1.8 0.5,7 M0.5,7.1 A2.85,2.9 0 1 0 6.2,7.1 A2.85,2.9 0 1 0 0.5,7.1"),
    "7": (6.6, "M0.6,0 H5.9 L2.5,10 M0.6,0 V1.3"),
    "8": (6.6, "M3.3,0 A2.3,2.45 0 1 0 3.3,4.9 A2.3,2.45 0 1 0 3.3,0 "
               "M3.3,4.9 A2.8,2.55 0 1 0 3.3,10 A2.8,2.55 0 1 0 3.3,4.9"),
    "9": (6.6, "M0.4,2.9 A2.85,2.9 0 1 0 6.1,2.9 A2.85,2.9 0 1 0 0.4,2.9 M6.1,3 Q5.8,8.6 1.3,9.4"),
    "-": (5, "M0.8,5.6 H4.2"),
    ".": (2, "M1,9.7 V10"),
    ",": (2.2, "M1.2,9.5 L0.6,11.2"),
    "'": (2, "M1,0 V2.6"),
    "!": (2, "M1,0 V7 M1,9.7 V10"),
    "?": (6, "M0.8,2.5 A2.5,2.5 0 1 1 3.3,5 V7 M3.3,9.7 V10"),
    ":": (2, "M1,4 V4.3 M1,9.7 V10"),
    "/": (5, "M0.4,10.6 L4.6,-0.6"),
    " ": (4, ""),
}
SMALL_CAPS = 0.74   # lowercase letters are capitals at this size
TRACKING = 1.4      # extra room between letters, in glyph units


def glyph_for(char, text):
    if char in GLYPHS:
        return GLYPHS[char], 1.0
    if char.upper() in GLYPHS and char.islower():
        return GLYPHS[char.upper()], SMALL_CAPS
    raise SystemExit(f"make_title_cards: the lettering has no {char!r} (in the text {text!r}); "
                     f"add it to GLYPHS or change the text")


def text_width(text, cap):
    unit = cap / 10
    width = 0.0
    for char in text:
        (advance, _), scale = glyph_for(char, text)
        width += (advance * scale + TRACKING) * unit
    return max(0.0, width - TRACKING * unit)


def lettering(text, centre_x, baseline, cap, stroke, colour, opacity=1.0):
    """SVG groups drawing `text` centred on centre_x with its baseline at
    `baseline`; capitals are `cap` pixels high, strokes `stroke` wide."""
    unit = cap / 10
    x = centre_x - text_width(text, cap) / 2
    parts = []
    for char in text:
        (advance, path), scale = glyph_for(char, text)
        size = unit * scale
        if path:
            top = baseline - cap * scale
            parts.append(
                f'<g transform="translate({x:.2f},{top:.2f}) scale({size:.4f})">'
                f'<path d="{path}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" '
                f'stroke-width="{stroke / size:.3f}" stroke-linecap="round" stroke-linejoin="round"/></g>')
        x += (advance * scale + TRACKING) * unit
    return "\n  ".join(parts)


def fading_band(gid, w, h, opacity, edge):
    """A band that is clear at its left and right ends."""
    left, right = edge, 1 - edge
    stops = [(0, BAND, 0), (left, BAND, opacity), (right, BAND, opacity), (1, BAND, 0)]
    return group([linear(gid, 0, 0, w, 0, stops), rect(0, 0, w, h, fill=f"url(#{gid})")])


def rule(gid, x1, x2, y, width, opacity):
    """A thin rule that fades out towards both ends."""
    stops = [(0, RULE, 0), (0.3, RULE, opacity), (0.7, RULE, opacity), (1, RULE, 0)]
    return group([linear(gid, x1, 0, x2, 0, stops), rect(x1, y - width / 2, x2 - x1, width, fill=f"url(#{gid})")])


def diamond(cx, cy, r):
    return (f'<path d="M{cx},{cy - r} L{cx + r},{cy} L{cx},{cy + r} L{cx - r},{cy} Z" '
            f'fill="{BAND}" stroke="{RULE}" stroke-width="1.2"/>')


def title_base():
    w, h = PICTURE_SIZES["title_base"]
    parts = [fading_band("band", w, h, 0.78, 0.16),
             rule("r1", 180, w - 180, 20, 1.6, 0.9), rule("r2", 260, w - 260, 26, 0.8, 0.6),
             rule("r3", 180, w - 180, h - 20, 1.6, 0.9), rule("r4", 260, w - 260, h - 26, 0.8, 0.6),
             diamond(w / 2, 20, 5), diamond(w / 2, h - 20, 5)]
    return svg(w, h, parts)


def episode_line():
    w, h = PICTURE_SIZES["episode_line"]
    return svg(w, h, [rule("line", 0, w, h / 2, 1.6, 0.95)])


def titled(size, title, subtitle, cap, sub_cap, stroke, band=None):
    """A title (and a smaller line under it) centred in a picture, with a
    soft shadow so it reads over a bright view."""
    w, h = size
    parts = [band] if band else []
    gap = sub_cap * 0.9 if subtitle else 0
    block = cap + (gap + sub_cap if subtitle else 0)
    baseline = (h - block) / 2 + cap
    for dx, colour, opacity in ((2, SHADOW, 0.55), (0, INK, 1.0)):
        parts.append(lettering(title, w / 2 + dx, baseline + dx, cap, stroke, colour, opacity))
        if subtitle:
            parts.append(lettering(subtitle, w / 2 + dx, baseline + gap + sub_cap + dx, sub_cap, stroke * 0.7,
                                   colour, opacity))
    return svg(w, h, parts)


def chapter_picture(title, subtitle):
    return titled(PICTURE_SIZES["stagetitle"], title, subtitle, 52, 20, 3.0)


def episode_picture(title, subtitle):
    w, h = PICTURE_SIZES["episode"]
    band = fading_band("band", w, h, 0.62, 0.2)
    return titled((w, h), title, subtitle, 30, 15, 2.2, band)


def main():
    pictures = {"title_base": title_base(), "episode_line": episode_line()}
    for chapter, (title, subtitle) in CHAPTER_TITLES.items():
        pictures[f"stagetitle_{chapter}"] = chapter_picture(title, subtitle)
    for number, (stage, (title, subtitle)) in enumerate(EPISODE_TITLES.items(), start=1):
        pictures[f"stagetitle_episode{number:02d}"] = episode_picture(title, subtitle)
    for name, text in pictures.items():
        write(OUT / f"{name}.svg", text)
    print(f"wrote {len(pictures)} pictures to {OUT}")


if __name__ == "__main__":
    main()
