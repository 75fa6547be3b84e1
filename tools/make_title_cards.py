#!/usr/bin/env python3
"""Draws the chapter and episode title cards of a stage start into
assets/StageTitle as SVG pictures. Run from anywhere:

    python3 tools/make_title_cards.py

The pictures carry no words: the card templates (StageTitle.json,
EpsodeTitle.json, written by hand) lay the chapter and episode names over
them in labels filled from the language tables (Common_Popup keys
chapter_<n>, episode_title_<nn>, episode_number_<nn>), so the cards follow
the language. The pictures are the band, the rules and the emblems; the
templates size them to the PICTURE_SIZES below and place their labels in the
clear middle the pictures leave.
"""
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import group, linear, rect, svg, write  # noqa: E402

# Chapter card pictures "stagetitle_<chapter>", chapter 0 the prologue.
CHAPTERS = range(0, 7)

# Episode card pictures "stagetitle_episode<nn>", one for each stage in play
# order (the order the talk engine numbers them in).
EPISODES = 23

# --- the look --------------------------------------------------------------

OUT = Path(__file__).resolve().parent.parent / "assets" / "StageTitle"

RULE = "#c7b487"         # old brass for the thin rules
BAND = "#07060b"         # near-black band behind the text

PICTURE_SIZES = {
    "title_base": (1280, 220),
    "stagetitle": (1000, 160),
    "episode_line": (760, 6),
    "episode": (600, 110),
}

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


def emblem(cx, cy, chapter):
    """A brass diamond with one small pip under it for each chapter, so the
    cards of the chapters differ a little; the prologue has a ring."""
    parts = [diamond(cx, cy, 7), f'<circle cx="{cx}" cy="{cy}" r="2" fill="{RULE}"/>']
    if chapter == 0:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="11" fill="none" stroke="{RULE}" stroke-width="0.9"/>')
    for i in range(chapter):
        x = cx + (i - (chapter - 1) / 2) * 9
        parts.append(f'<circle cx="{x:.1f}" cy="{cy + 15}" r="1.8" fill="{RULE}"/>')
    return group(parts)


def chapter_picture(chapter):
    """Rules to the left and right of the clear middle where the chapter's
    name sits, and the emblem under it."""
    w, h = PICTURE_SIZES["stagetitle"]
    mid = h / 2 - 6
    gap = 220
    parts = [rule("l1", 90, w / 2 - gap, mid, 1.6, 0.95), rule("r1", w / 2 + gap, w - 90, mid, 1.6, 0.95),
             diamond(w / 2 - gap + 8, mid, 4), diamond(w / 2 + gap - 8, mid, 4),
             emblem(w / 2, h - 26, chapter)]
    return svg(w, h, parts)


def episode_picture():
    """The soft band behind the episode's name, with a short rule between
    the name and its number."""
    w, h = PICTURE_SIZES["episode"]
    parts = [fading_band("band", w, h, 0.62, 0.2), rule("mid", w / 2 - 120, w / 2 + 120, 72, 1.0, 0.9),
             diamond(w / 2, 72, 3)]
    return svg(w, h, parts)


def main():
    pictures = {"title_base": title_base(), "episode_line": episode_line()}
    for chapter in CHAPTERS:
        pictures[f"stagetitle_{chapter}"] = chapter_picture(chapter)
    for number in range(1, EPISODES + 1):
        pictures[f"stagetitle_episode{number:02d}"] = episode_picture()
    for name, text in pictures.items():
        write(OUT / f"{name}.svg", text)
    print(f"wrote {len(pictures)} pictures to {OUT}")


if __name__ == "__main__":
    main()
