#!/usr/bin/env python3
"""Draws the pictures and synthesises the sounds of the side story "a-1",
One Year Later (assets/STORY.md): the next autumn's lantern festival in
Kasumibuchi, the year after the true ending. Run from anywhere:

    python3 tools/make_epilogue.py

What it writes:
- the views the story's talk stands in front of (no hotspots: nothing is
  explored), each a picture and its template "bg/bgNN/bgNN":
  "bg30", the festival street at dusk under its strings of lanterns, the
  stone stair at its end climbing to a hilltop where the house no longer
  stands; "bg29", the lake shore at night, the procession's lanterns coming
  down along the water;
- the still "Event/event_a1_lantern": the paper lantern painted with a 7,
  held out on its bamboo pole, festival lights soft behind it;
- the last picture "Effect/event63" (its picture "Effect/event63_lake" and
  its template): the lanterns set on the lake at night, reflected, the 7
  among them, and the three who carried them on the shore; its child "tap"
  covers the screen;
- the sounds "SE/crowd" (the festival street's murmur and a far drum),
  "SE/taiko" (the drum that starts the walk), "SE/lantern" (the paper lantern
  set on the water) and the music "BGM/bgm_festival" (a bamboo flute over the
  drum) and "BGM/bgm_lantern" (slow, for the lake).

The pictures keep the manner of the views and stills (flat shapes, soft
stacked shadows, a muted palette): autumn dusk and night, lantern red and
candle amber as the accents.
"""
import json
import math
import random
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import circle, ellipse, group, linear, path, polygon, radial, rect, svg, write  # noqa: E402
import make_sounds as snd  # noqa: E402
import make_stills as st  # noqa: E402
import make_story_pictures as sp  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720

LANTERN = "#C4473A"
LANTERN_LIT = "#F2A466"
GLOW = "#FFB070"
INK = "#1E1A22"


# --- pieces ---------------------------------------------------------------------

def seven(x, y, size, colour=INK, width=None):
    """The number seven brushed on a lantern's paper: a top stroke that
    thickens to the right and a long falling stroke."""
    u = size / 40.0
    w = width or 5 * u
    return [path(f"M{x - 12 * u:.1f},{y - 14 * u:.1f} Q{x:.1f},{y - 17 * u:.1f} {x + 12 * u:.1f},{y - 15 * u:.1f}",
                 fill="none", stroke=colour, stroke_width=w, stroke_linecap="round"),
            path(f"M{x + 12 * u:.1f},{y - 15 * u:.1f} Q{x + 3 * u:.1f},{y:.1f} {x - 3 * u:.1f},{y + 17 * u:.1f}",
                 fill="none", stroke=colour, stroke_width=w * 1.1, stroke_linecap="round")]


def paper_lantern(x, y, rx, ry, lit=1.0, number=False, colour=LANTERN):
    """A round paper lantern lit from inside: its glow, the body with its
    ribs, the dark rims top and bottom; `number` brushes a 7 on it."""
    out = [circle(x, y, ry * 2.2, fill=GLOW, fill_opacity=0.10 * lit),
           circle(x, y, ry * 1.5, fill=GLOW, fill_opacity=0.16 * lit),
           ellipse(x, y, rx, ry, fill=colour),
           ellipse(x - rx * 0.25, y - ry * 0.15, rx * 0.55, ry * 0.7, fill=LANTERN_LIT, fill_opacity=0.55 * lit)]
    for k in (-0.6, -0.2, 0.2, 0.6):
        out.append(path(f"M{x - rx * math.sqrt(1 - k * k):.1f},{y + ry * k:.1f} "
                        f"L{x + rx * math.sqrt(1 - k * k):.1f},{y + ry * k:.1f}",
                        stroke="#7A2A22", stroke_width=max(1.0, ry / 40), stroke_opacity=0.5))
    out.append(rect(x - rx * 0.55, y - ry - ry * 0.16, rx * 1.1, ry * 0.2, fill=INK))
    out.append(rect(x - rx * 0.55, y + ry - ry * 0.04, rx * 1.1, ry * 0.2, fill=INK))
    if number:
        out += seven(x, y + ry * 0.05, ry * 0.95, width=ry * 0.13)
    return out


def floating_lantern(x, y, size, number=False, reflect=1.0, afloat=True):
    """A lantern for the water: a small square paper box on a wooden base,
    lit; `afloat`, with its light broken in the water below it."""
    s = size / 40.0
    out = []
    # the reflection first, long and broken
    for i in range(6 if afloat else 0):
        out.append(ellipse(x + (i % 2 * 2 - 1) * s, y + (8 + i * 9) * s, (14 - i * 1.5) * s, 2.2 * s,
                           fill=LANTERN_LIT, fill_opacity=(0.45 - i * 0.06) * reflect))
    if afloat:
        out.append(ellipse(x, y + 3 * s, 30 * s, 7 * s, fill=GLOW, fill_opacity=0.18))
    out.append(polygon([(x - 16 * s, y), (x + 16 * s, y), (x + 13 * s, y + 5 * s), (x - 13 * s, y + 5 * s)],
                       fill="#4A3424"))
    out.append(rect(x - 12 * s, y - 26 * s, 24 * s, 26 * s, fill="#F0C888"))
    out.append(rect(x - 12 * s, y - 26 * s, 7 * s, 26 * s, fill="#F8E0B0", fill_opacity=0.8))
    out.append(rect(x - 13 * s, y - 28 * s, 26 * s, 3 * s, fill="#4A3424"))
    out.append(circle(x, y - 12 * s, 20 * s, fill=GLOW, fill_opacity=0.12))
    if number:
        out += seven(x + 1 * s, y - 13 * s, 16 * s, colour="#3A2420", width=2.4 * s)
    return out


def cubic(p0, p1, p2, p3, steps=24):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def ridge_height(x, segments):
    """The y of the hill's outline above x, read off its curves."""
    for seg in segments:
        pts = cubic(*seg)
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            if xa <= x <= xb:
                return ya + (yb - ya) * (x - xa) / max(xb - xa, 1e-6)
    return None


def hill_without_house(horizon, far, near, trees, seed):
    """The hill above the lake town as it is now: the ash trees along its
    top with a clearing among them where the house stood, and the pale
    thread of the stone stair climbing to nothing."""
    h = horizon
    segments = [((0, h - 50), (140, h - 90), (300, h - 80), (420, h - 120)),
                ((420, h - 120), (520, h - 190), (640, h - 210), (720, h - 200)),
                ((720, h - 200), (820, h - 190), (900, h - 120), (1040, h - 110)),
                ((1040, h - 110), (1160, h - 100), (1230, h - 80), (1280, h - 70))]
    d = f"M{segments[0][0][0]},{segments[0][0][1]} " + " ".join(
        f"C{a[0]},{a[1]} {b[0]},{b[1]} {c[0]},{c[1]}" for _, a, b, c in segments) + f" L1280,{h} L0,{h} Z"
    out = [path(d, fill=far)]
    rnd = random.Random(seed)
    for i in range(15):
        x = 480 + i * 30 + rnd.uniform(-8, 8)
        if 610 < x < 690:
            continue  # the clearing where the house was
        ground = ridge_height(x, segments) + 6
        height = 34 + rnd.uniform(0, 16)
        out.append(rect(x - 2, ground - height * 0.6, 4, height * 0.6, fill=trees))
        out.append(ellipse(x, ground - height, 16 + rnd.uniform(0, 6), height * 0.55, fill=trees))
    out.append(path(f"M640,{h - 206} L648,{h - 150} L632,{h - 110} L652,{h - 60} L640,{h - 10}", fill="none",
                    stroke="#B8B0A8", stroke_width=3, stroke_opacity=0.35, stroke_dasharray="5 3"))
    out.append(path(f"M0,{h - 16} C260,{h - 40} 480,{h - 20} 700,{h - 30} C940,{h - 42} 1100,{h - 22} 1280,{h - 28} "
                    f"L1280,{h} L0,{h} Z", fill=near))
    return out


def stars(seed, count, box, opacity=0.7):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    return [circle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(0.8, 2.0), fill="#F2EEE0",
                   fill_opacity=rnd.uniform(0.25, opacity)) for _ in range(count)]


def moon(defs, x, y, r):
    defs.append(st.glow("moonglow", x, y, r * 4, "#E8E4D0", 0.35))
    return [circle(x, y, r * 4, fill="url(#moonglow)"), circle(x, y, r, fill="#F2EEDC"),
            circle(x - r * 0.3, y - r * 0.2, r * 0.18, fill="#D8D2BE", fill_opacity=0.6),
            circle(x + r * 0.25, y + r * 0.3, r * 0.12, fill="#D8D2BE", fill_opacity=0.5)]


def townsfolk(seed, count, x0, x1, feet, height, colour):
    """The festival crowd in the middle distance: heads and shoulders in one
    dark colour, a few small lanterns carried among them."""
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x = rnd.uniform(x0, x1)
        h = height * rnd.uniform(0.85, 1.1)
        out.append(path(f"M{x - h * 0.16:.1f},{feet} L{x - h * 0.12:.1f},{feet - h * 0.72:.1f} "
                        f"Q{x:.1f},{feet - h * 0.82:.1f} {x + h * 0.12:.1f},{feet - h * 0.72:.1f} "
                        f"L{x + h * 0.16:.1f},{feet} Z", fill=colour))
        out.append(circle(x, feet - h * 0.86, h * 0.1, fill=colour))
    for _ in range(count // 4):
        x = rnd.uniform(x0, x1)
        out += paper_lantern(x, feet - height * 0.55, height * 0.07, height * 0.09, lit=0.8)
    return out


def house_front(x, y, w, h, seed, roof="#2A2228", wall="#3A2E30", lit="#E8A860"):
    """A shop house on the street: a dark timber front under a tiled eave,
    lit paper doors at the ground floor, a lattice window above."""
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, fill=wall),
           polygon([(x - 14, y + 6), (x + w + 14, y + 6), (x + w, y - 18), (x, y - 18)], fill=roof),
           rect(x - 10, y + h * 0.42, w + 20, 10, fill=roof)]
    out.append(rect(x + 8, y + h * 0.56, w - 16, h * 0.4, fill=lit, fill_opacity=rnd.uniform(0.45, 0.7)))
    for k in range(1, 4):
        out.append(rect(x + 8 + (w - 16) * k / 4 - 1.5, y + h * 0.56, 3, h * 0.4, fill=wall))
    out.append(rect(x + w * 0.25, y + h * 0.12, w * 0.5, h * 0.22, fill=lit, fill_opacity=0.3))
    for k in range(1, 6):
        out.append(rect(x + w * 0.25 + w * 0.5 * k / 6 - 1, y + h * 0.12, 2, h * 0.22, fill=wall))
    return out


# --- the views ------------------------------------------------------------------------

def bg30():
    """The festival street at dusk, a year on: strings of lanterns over the
    street, stalls and shop fronts on both sides, the crowd, and at the
    street's end the stone stair climbing the hill to the ash trees, with a
    gap among them where the house stood."""
    horizon = 400
    defs = [st.dusk_sky("sky", "#2E2A4A", "#7C5874", "#D8905E", horizon),
            linear("street", 0, horizon, 0, H, [(0, "#4E4450"), (1, "#2A2430")]), st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#sky)")]
    b += stars(301, 30, (0, 0, W, 160), opacity=0.5)
    b += hill_without_house(horizon, "#3E3450", "#2C2638", "#221E2C", 302)
    b.append(rect(0, horizon, W, H - horizon, fill="url(#street)"))
    # the street running away to the foot of the stair
    b.append(polygon([(560, horizon), (720, horizon), (1180, H), (100, H)], fill="#5A5060", fill_opacity=0.5))
    for i in range(7):
        y = horizon + 8 + i * i * 6.5
        b.append(path(f"M{560 - i * i * 8:.0f},{y:.0f} L{720 + i * i * 8:.0f},{y:.0f}", stroke="#3A3240",
                      stroke_width=1 + i * 0.4, stroke_opacity=0.5))
    # shop fronts down both sides, smaller towards the stair
    for i, (x, w, h) in enumerate(((-30, 220, 300), (170, 170, 230), (320, 130, 180), (430, 100, 140))):
        b += house_front(x, horizon + 40 - h * 0.55 + (3 - i) * 40, w, h, 310 + i)
    for i, (x, w, h) in enumerate(((1090, 220, 300), (940, 170, 230), (830, 130, 180), (750, 100, 140))):
        b += house_front(x, horizon + 40 - h * 0.55 + (3 - i) * 40, w, h, 320 + i)
    b += townsfolk(330, 26, 380, 900, horizon + 70, 70, "#241E2A")
    b += st.stall(20, 420, 250, "#9A3A30")
    b += st.stall(1010, 420, 250, "#3A5A7A")
    b += townsfolk(331, 8, 250, 1030, 560, 130, "#1C1822")
    # the lantern strings across the street, near and far
    b += st.lanterns(60, -40, 1320, 13, 70)
    b += st.lanterns(170, 120, 1160, 10, 36)
    b += st.lanterns(250, 320, 960, 8, 18)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def night_lake(defs, horizon, glow_x=None):
    """The lake at night under the moon: the far shore, the water with the
    moon's road across it."""
    defs.append(linear("nsky", 0, 0, 0, horizon, [(0, "#0E1226"), (0.7, "#1E2646"), (1, "#34395A")]))
    defs.append(linear("nlake", 0, horizon, 0, H, [(0, "#2A3050"), (1, "#0E1224")]))
    b = [rect(0, 0, W, horizon + 2, fill="url(#nsky)")]
    b += stars(401, 70, (0, 0, W, horizon - 120))
    b += moon(defs, 1040, 110, 30)
    b += hill_without_house(horizon, "#1E2036", "#161828", "#12141F", 402)
    b.append(rect(0, horizon, W, H - horizon, fill="url(#nlake)"))
    rnd = random.Random(403)
    for i in range(18):
        y = horizon + 6 + i * i * 0.9
        b.append(ellipse(1040 + rnd.uniform(-20, 20), y, 16 + i * 3, 1.4 + i * 0.1, fill="#E8E4D0",
                         fill_opacity=0.35 - i * 0.016))
    return b


def bg29():
    """The lake shore at night: the stone landing in the foreground where
    the lanterns are set afloat, the procession's lanterns coming along the
    shore road and glimmering in the water, the hill across the lake."""
    horizon = 330
    defs = [st.vignette("vig")]
    b = night_lake(defs, horizon)
    # the shore road curving from the left, the procession's lanterns on it
    b.append(path(f"M0,{horizon + 70} C260,{horizon + 40} 520,{horizon + 30} 760,{horizon + 24} "
                  f"L760,{horizon + 34} C520,{horizon + 44} 260,{horizon + 56} 0,{horizon + 96} Z", fill="#1A1C2A"))
    for i in range(16):
        t = i / 15
        x = 30 + t * 700
        y = horizon + 70 - 44 * t - 10
        size = 10 - 6 * t
        b.append(circle(x, y, size * 2.2, fill=GLOW, fill_opacity=0.14))
        b.append(ellipse(x, y, size * 0.55, size * 0.7, fill=LANTERN_LIT))
        b.append(ellipse(x, y + 40 - 18 * t, size * 0.5, size * 1.6, fill=LANTERN_LIT, fill_opacity=0.18))
    # three lanterns already on the water, drifting out
    for x, y, s in ((860, 420, 22), (960, 396, 16), (1130, 384, 12)):
        b += floating_lantern(x, y, s)
    # the stone landing, steps down into the water
    b.append(polygon([(0, 560), (520, 520), (640, 560), (640, 720), (0, 720)], fill="#3A3A48"))
    b.append(polygon([(0, 560), (520, 520), (540, 528), (0, 572)], fill="#55566A"))
    for i in range(3):
        y = 566 + i * 40
        b.append(polygon([(640 + i * 24, y - 6), (700 + i * 30, y), (700 + i * 30, y + 10), (640 + i * 24, y + 4)],
                         fill="#2E2E3C"))
    b.append(rect(0, 600, W, 120, fill="#0E1224", fill_opacity=0.25))
    # reeds at the right edge
    rnd = random.Random(404)
    for i in range(26):
        x = 1140 + i * 6 + rnd.uniform(-3, 3)
        top = 470 + rnd.uniform(0, 70)
        b.append(path(f"M{x:.0f},720 Q{x + rnd.uniform(-12, 12):.0f},{(top + 720) / 2:.0f} {x + rnd.uniform(-18, 18):.0f},"
                      f"{top:.0f}", fill="none", stroke="#161A24", stroke_width=3))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def view_template(name, note):
    return {"_note": note, "name": name, "rect": {"stretch": True},
            "components": [{"type": "Image", "sprite": f"bg/{name}/{name}", "raycastTarget": False}]}


VIEWS = {
    "bg29": (bg29, "The lake shore at night: the stone landing, the festival's lanterns along the shore road and "
                   "on the water, the hill across the lake with no house on it."),
    "bg30": (bg30, "The festival street at dusk: lanterns strung across it, stalls and shop fronts, the crowd, and "
                   "at its end the stone stair climbing to the ash trees where the house stood."),
}


# --- the still and the last picture -----------------------------------------------------

def event_a1_lantern():
    """The lantern with Sayo's number, a paper box for the water on its
    wooden base, held out in Fumie's two hands, her grey sleeves coming up
    from below; the festival's lights soft and out of focus behind."""
    defs = [linear("dusk", 0, 0, 0, H, [(0, "#2A2440"), (0.6, "#5A3E52"), (1, "#3A2A36")]), st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#dusk)")]
    rnd = random.Random(501)
    for _ in range(40):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, 500), rnd.uniform(18, 60)
        colour = rnd.choice((GLOW, "#F2C890", "#D86A50", "#E8D8B0"))
        b.append(circle(x, y, r, fill=colour, fill_opacity=rnd.uniform(0.06, 0.2)))
    cx, base, s = 640, 410, 9.0
    b.append(circle(cx, base - 120, 300, fill=GLOW, fill_opacity=0.08))
    b += floating_lantern(cx, base, 40 * s, number=True, afloat=False)
    # the corner posts of its frame
    for dx in (-12.5, 11):
        b.append(rect(cx + dx * s, base - 27 * s, 1.5 * s, 27 * s, fill="#4A3424"))
    # the two hands under the base's corners, the sleeves running off the
    # bottom of the frame
    for side in (-1, 1):
        hx = cx + side * 130
        sleeve = [polygon([(hx - 46, 720), (hx + 46, 720), (hx + 40 - side * 6, base + 40), (hx - 40 - side * 6, base + 40)],
                          fill=sp.FUMIE["coat"]),
                  polygon([(hx - 40 - side * 6, base + 40), (hx + 40 - side * 6, base + 40), (hx + 42 - side * 6, base + 58),
                           (hx - 42 - side * 6, base + 58)], fill=sp.FUMIE["coat_light"])]
        b += sleeve
        b.append(ellipse(hx, base + 26, 44, 24, fill=sp.FUMIE["skin"]))
        for k in range(4):
            b.append(ellipse(hx - side * (26 - k * 13), base + 6, 8, 12, fill=sp.FUMIE["skin"]))
        b.append(ellipse(hx - side * 10, base + 20, 20, 9, fill="#F0D4BC", fill_opacity=0.5))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def event63_lake():
    """The last picture: the lanterns set on the lake at night, drifting out
    in a long line and doubled in the water, the one with the 7 nearest;
    Nagi, Toya and Fumie on the stone landing, seen from behind; and beside
    the 7's reflection, faint enough to miss, the reflection of a small girl
    with two bunches of hair."""
    horizon = 300
    defs = [st.vignette("vig")]
    b = night_lake(defs, horizon)
    rnd = random.Random(601)
    # the line of lanterns drifting out from the landing towards the far shore
    for i in range(28):
        t = i / 27
        x = 560 + 620 * t + rnd.uniform(-30, 30) - 160 * math.sin(t * 3.2)
        y = 600 - 290 * t ** 0.7 + rnd.uniform(-6, 6)
        b += floating_lantern(x, y, 34 - 27 * t, reflect=1 - 0.5 * t)
    # beside the 7, the reflection of a child with no child above it: upside
    # down in the water, faint, broken by the ripples
    child = sp.sayo(760, 0, 110, opacity=0.5, sooty=False)
    b.append(group(child, "translate(0 598) scale(1 -1)", opacity=0.14))
    for i in range(7):
        b.append(rect(700, 600 + i * 16, 120, 3, fill="#1A2036", fill_opacity=0.7))
    b += floating_lantern(700, 590, 48, number=True)
    # the landing and the three who carried the lanterns
    b.append(polygon([(0, 630), (420, 610), (470, 640), (470, 720), (0, 720)], fill="#24242E"))
    b.append(polygon([(0, 630), (420, 610), (432, 616), (0, 640)], fill="#3A3A48"))
    people = sp.nagi(230, 700, 200, opacity=0.95) + sp.toya(330, 704, 210, opacity=0.95)
    people += sp.adult(120, 698, 180, sp.FUMIE, "bun", opacity=0.95)
    b.append(group(people, None, opacity=0.9))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def event63_template():
    """The last picture over the whole screen; its caption fades in after the
    white-out has lifted; the child "tap" covers the screen and takes the
    tap that leads back to the title."""
    return {
        "_note": "The side story a-1's last picture: the lanterns on the lake at night. The stage script gives the "
                 "child \"tap\" its action once the white fade has lifted.",
        "name": "event63",
        "rect": {"stretch": True},
        "components": [{"type": "Image", "sprite": "Effect/event63_lake"}],
        "children": [
            {"name": "Caption", "rect": {"pos": [0, 290], "size": [1000, 70]},
             "components": [
                 {"type": "Label", "text": "", "fontSize": 36, "alignment": "MiddleCenter", "color": "#F1EADAFF",
                  "outlineColor": "#000000A0", "outlineDistance": [2, 2], "raycastTarget": False},
                 {"type": "GlobalTextLabel", "key": "gojitudan_end"},
                 {"type": "AlphaGroup"},
                 {"type": "TweenAnimation", "id": "captionIn", "tween": "fade", "useFrom": True, "from": 0, "to": 1,
                  "duration": 2.0, "delay": 2.5, "ease": "OutSine"}]},
            {"name": "tap", "rect": {"stretch": True},
             "components": [{"type": "Image", "color": "#FFFFFF00"}, {"type": "Button", "transition": "None"}]},
        ],
    }


PICTURES = {
    "Event/event_a1_lantern": event_a1_lantern,
    "Effect/event63_lake": event63_lake,
}

TEMPLATES = {
    "Effect/event63": event63_template,
}


# --- the sounds ---------------------------------------------------------------------

def drum_hit(volume=0.7, pitch=70, seed=0):
    """One stroke of a big barrel drum: a low thump that falls in pitch,
    the skin's slap on top."""
    body = snd.tone([pitch, pitch * 1.5], 0.7, volume=volume, attack=0.003, release=0.6, shape="sine", glide=-0.3)
    slap = snd.noise(0.06, volume=volume * 0.35, attack=0.001, release=0.05, smooth=0.5, rng=random.Random(seed))
    return snd.mix(body, slap)


def placed(clips):
    """The clips mixed together, each starting at its own time: (seconds, clip)."""
    return snd.mix(*[snd.concat(snd.silence(at), clip) for at, clip in clips])


def taiko():
    """The drum that starts the lantern walk: don, don, do-don."""
    hits = [(0.0, 0.55), (0.55, 0.55), (1.1, 0.42), (1.32, 0.6)]
    return snd.concat(placed([(at, drum_hit(vol, seed=i)) for i, (at, vol) in enumerate(hits)]), snd.silence(0.2))


def crowd():
    """The festival street: a murmur of many voices (slow swells of band
    noise), a far drum now and then, a wind chime from a stall."""
    rng = random.Random(701)
    seconds = 6.0
    murmur = snd.mix(*[snd.concat(snd.silence(i * 0.9),
                                  snd.noise(2.4, volume=0.16, attack=0.8, release=0.9, smooth=0.86, rng=rng))
                       for i in range(6)])
    far = placed([(at, drum_hit(0.22, pitch=64, seed=i)) for i, at in enumerate((0.6, 2.6, 3.0, 4.8))])
    chime = snd.concat(snd.silence(1.8), snd.tone([snd.note("E6"), snd.note("B6")], 1.6, volume=0.07, attack=0.002,
                                                  release=1.4))
    return snd.mix(murmur, far, chime, snd.silence(seconds))


def lantern_on_water():
    """A paper lantern set on the water: the wooden base touching the
    surface, a small lap of water, drops."""
    rng = random.Random(702)
    touch = snd.noise(0.08, volume=0.5, attack=0.002, release=0.07, smooth=0.7, rng=rng)
    lap = snd.noise(0.9, volume=0.4, attack=0.1, release=0.7, smooth=0.93, rng=rng)
    drops = snd.concat(snd.silence(0.3), snd.tone([1200], 0.05, volume=0.14, release=0.04, glide=0.4),
                       snd.silence(0.2), snd.tone([1500], 0.04, volume=0.11, release=0.03, glide=0.4))
    return snd.mix(snd.concat(touch, lap), drops)


def flute_phrase(notes, beat):
    """A bamboo flute: a breathy sine with a slow vibrato in the held notes."""
    out = []
    for name, beats in notes:
        if name == "-":
            out.extend(snd.silence(beat * beats))
            continue
        seconds = beat * beats
        tone = snd.tone([snd.note(name)], seconds, volume=0.22, attack=0.06, release=min(0.25, seconds * 0.4),
                        shape="soft")
        n = len(tone)
        tone = [v * (1 + 0.12 * math.sin(2 * math.pi * 5.2 * i / snd.RATE) * min(1.0, i / (0.3 * snd.RATE)))
                for i, v in enumerate(tone)]
        breath = snd.noise(seconds, volume=0.025, attack=0.05, release=0.1, smooth=0.3,
                           rng=random.Random(int(snd.note(name))))
        out.extend(snd.mix(tone, breath)[:n])
    return out


def festival_music():
    """The festival: a flute tune in a minor pentatonic over the drum's
    steady don-don-don and a small bell, for the street at dusk."""
    beat = 0.42
    tune = [("A4", 1), ("C5", 1), ("D5", 2), ("E5", 1), ("D5", 1), ("C5", 2),
            ("A4", 1), ("G4", 1), ("A4", 2), ("-", 2),
            ("E5", 1), ("G5", 1), ("E5", 1), ("D5", 1), ("C5", 2), ("D5", 2),
            ("A4", 3), ("-", 1), ("-", 2)]
    flute = flute_phrase(tune, beat)
    length = len(flute) / snd.RATE
    drums = placed([(k * beat * 2, drum_hit(0.32, pitch=72, seed=k)) for k in range(int(length / (beat * 2)))])
    ring = snd.tone([snd.note("A6")], 0.3, volume=0.05, attack=0.002, release=0.25)
    bell = placed([(beat + k * beat * 4, ring) for k in range(int((length - beat) / (beat * 4)))])
    return snd.mix(flute, drums, bell)[:int(length * snd.RATE)]


def lantern_music():
    """The lake: slow, warm chords in A minor turning to C major, a flute
    line resting on long notes."""
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["G3", "B3", "D4"]]
    pads = snd.concat(*[snd.tone([snd.note(n) for n in c], 3.2, volume=0.2, attack=0.9, release=1.2, shape="soft")
                        for c in chords])
    line = flute_phrase([("E5", 4), ("D5", 2), ("C5", 2), ("C5", 4), ("A4", 4), ("G4", 4), ("C5", 2), ("E5", 2),
                         ("D5", 6), ("-", 2)], 0.4)
    return snd.mix(pads, line)


SOUNDS = {
    "SE/crowd": crowd,
    "SE/taiko": taiko,
    "SE/lantern": lantern_on_water,
    "BGM/bgm_festival": festival_music,
    "BGM/bgm_lantern": lantern_music,
}


def main():
    for name, (draw, note) in VIEWS.items():
        folder = ROOT / "bg" / name
        write(folder / f"{name}.svg", draw())
        (folder / f"{name}.json").write_text(json.dumps(view_template(name, note), indent=1, ensure_ascii=False) + "\n")
    for name, draw in PICTURES.items():
        write(ROOT / (name + ".svg"), draw())
    for name, make in TEMPLATES.items():
        (ROOT / (name + ".json")).write_text(json.dumps(make(), indent=1, ensure_ascii=False) + "\n")
    for name, make in SOUNDS.items():
        snd.write(ROOT / (name + ".wav"), make())
    print(f"{len(VIEWS)} views, {len(PICTURES)} pictures, {len(TEMPLATES)} templates and {len(SOUNDS)} sounds of the "
          f"side story written below {ROOT}")


if __name__ == "__main__":
    main()
