#!/usr/bin/env python3
"""Draws the pictures and synthesises the sounds of the side story "m-1",
The Lake in Summer (assets/STORY.md): a bright August noon on the shore of
Lake Kasumibuchi, the summer before the main story. Run from anywhere:

    python3 tools/make_summer.py

What it writes:
- the stills "Event/event_m1_*" (1280 x 720). The story's first row puts
  the still viewer behind the portraits, so "event_m1_shore" is the
  backdrop the two friends talk in front of; the moments the talk turns on
  (the heron standing and in flight, the reflection, the splash) are drawn with what matters
  between the two portrait slots (x 480 to 800) and above the talk window
  (y 480);
- the two endings' pictures "ending/mizugi_ending1" and "_ending2", with the
  top and the lower third kept quiet for the caption and the message;
- the theory menu: a page of Toya's notebook "Game/mizugi_notebook" and the
  three paper tags of its buttons "Game/mizugi_tag1" .. "_tag3" (no words:
  the texts come from the tables);
- "chara/chara1/chara1_water": the lake water splashed over Nagi's
  portrait, drawn on the portrait slot's 500 x 620 canvas;
- the side story's game-over pictures "Effect/mizugi_*": the splash that
  takes the place of the main story's blood, the lake seen from under the
  water, Toya's glasses sinking and the plate under the words;
- the sounds "SE/water" (small waves at the shore), "SE/heron" (its harsh
  croak), "SE/splash" and the music "BGM/bgm_summer".

The pictures keep the manner of the views and stills (flat shapes, soft
stacked shadows, a muted palette): here in the high colours of summer.
"""
import math
import random
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import circle, ellipse, group, linear, path, polygon, radial, rect, shade, svg, write  # noqa: E402
import make_sounds as snd  # noqa: E402
import make_story_pictures as sp  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720

SKY = ("#5E9FD0", "#A9D2EA", "#DDEFF4")
LAKE = ("#7CB8D4", "#3F86AE", "#2C6A90")
REED = "#5C7A3A"
WOOD = "#8A6A48"
NAGI, TOYA = sp.NAGI, sp.TOYA


# --- the summer land ------------------------------------------------------------

def noon_sky(defs, horizon):
    defs.append(linear("sky", 0, 0, 0, horizon, [(0, SKY[0]), (0.65, SKY[1]), (1, SKY[2])]))
    return [rect(0, 0, W, horizon + 2, fill="url(#sky)")]


def cloud(x, y, size, tint="#FFFFFF", shadow="#B9CCDA", opacity=1.0):
    """A summer cumulus: puffs on a flat base, a blue-grey shade underneath."""
    u = size / 100.0
    puffs = [(-48, -8, 30), (-22, -26, 36), (10, -36, 42), (42, -20, 32), (66, -6, 24), (-70, 2, 20)]
    out = [ellipse(x + dx * u, y + dy * u + 6 * u, r * u * 1.1, r * u * 0.9, fill=shadow, fill_opacity=0.6 * opacity)
           for dx, dy, r in puffs]
    out += [ellipse(x + dx * u, y + dy * u, r * u * 1.1, r * u * 0.95, fill=tint, fill_opacity=opacity)
            for dx, dy, r in puffs]
    out.append(ellipse(x, y + 8 * u, 84 * u, 10 * u, fill=shadow, fill_opacity=0.5 * opacity))
    return out


def hills(horizon, far="#7DA596", near="#4F7E52", house=True, lawn="#6A9468", trees="#3E6A44"):
    """The far hills, the wooded near shore and the house above it among its
    ash trees, small in the distance."""
    h = horizon
    out = [path(f"M0,{h - 70} C160,{h - 120} 330,{h - 96} 470,{h - 128} C620,{h - 160} 780,{h - 118} 930,{h - 150} "
                f"C1060,{h - 176} 1180,{h - 130} 1280,{h - 118} L1280,{h} L0,{h} Z", fill=far)]
    out.append(path(f"M0,{h - 24} C200,{h - 60} 420,{h - 34} 640,{h - 46} C820,{h - 58} 1000,{h - 40} 1280,{h - 52} "
                    f"L1280,{h} L0,{h} Z", fill=near))
    if house:
        # the house on its hill above the far shore, small in the distance:
        # two storeys of white plaster and dark timber under a dark gable,
        # among its ash trees
        x, y = 655, h - 128
        out.append(path(f"M{x - 110},{y + 40} C{x - 70},{y + 6} {x - 30},{y - 4} {x},{y - 4} C{x + 30},{y - 4} "
                        f"{x + 70},{y + 6} {x + 110},{y + 40} Z", fill=lawn))
        for tx, ty, r in ((x - 58, y - 10, 16), (x - 44, y - 20, 13), (x + 46, y - 14, 15), (x + 60, y - 4, 12)):
            out.append(ellipse(tx, ty, r, r * 1.5, fill=trees))
        out.append(rect(x - 26, y - 30, 40, 28, fill="#D8D2C4"))
        out.append(rect(x + 14, y - 20, 18, 18, fill="#CFC8B8"))
        for wx in (x - 20, x - 8, x + 4):
            out.append(rect(wx, y - 25, 6, 7, fill="#3A3236"))
            out.append(rect(wx, y - 13, 6, 7, fill="#3A3236"))
        out.append(path(f"M{x - 26},{y - 16} L{x + 14},{y - 16} M{x - 26},{y - 30} L{x - 26},{y - 2}", fill="none",
                        stroke="#4A3C34", stroke_width=1.5))
        out.append(polygon([(x - 31, y - 29), (x - 6, y - 46), (x + 19, y - 29)], fill="#3A3236"))
        out.append(polygon([(x + 12, y - 19), (x + 23, y - 28), (x + 35, y - 19)], fill="#3A3236"))
        for tx, ty, r in ((x - 40, y - 6, 11), (x + 40, y - 4, 10)):
            out.append(ellipse(tx, ty, r, r * 1.6, fill=shade(trees, 0.15)))
    return out


def lake(defs, horizon, bottom=H, glare=True, seed=3):
    defs.append(linear("lake", 0, horizon, 0, bottom, [(0, LAKE[0]), (0.45, LAKE[1]), (1, LAKE[2])]))
    out = [rect(0, horizon, W, bottom - horizon, fill="url(#lake)")]
    rnd = random.Random(seed)
    # the far shore reflected, then ripples widening towards us
    out.append(path(f"M0,{horizon} C220,{horizon + 14} 520,{horizon + 8} 760,{horizon + 16} C980,{horizon + 22} "
                    f"1160,{horizon + 10} 1280,{horizon + 14} L1280,{horizon} Z", fill="#3F6E58", fill_opacity=0.5))
    for i in range(26):
        t = i / 25.0
        y = horizon + 10 + (bottom - horizon - 10) * t * t
        x = rnd.uniform(-40, W - 100)
        out.append(path(f"M{x:.0f},{y:.0f} l{60 + 240 * t:.0f},0", stroke="#E4F2F6", stroke_width=1 + 2.5 * t,
                        stroke_opacity=0.3, stroke_linecap="round"))
    if glare:
        # the sun's glare on the water, a broken band of light
        for i in range(18):
            y = horizon + 6 + i * 6 + rnd.uniform(-2, 2)
            x = 560 + rnd.uniform(-120, 120)
            out.append(ellipse(x, y, 30 + i * 5, 1.6 + i * 0.12, fill="#FFFFFF", fill_opacity=0.55 - i * 0.02))
    return out


def reeds(x0, x1, base, height, seed, colour=REED):
    rnd = random.Random(seed)
    out = []
    x = x0
    while x < x1:
        top = base - height * rnd.uniform(0.6, 1.0)
        lean = rnd.uniform(-26, 26)
        out.append(path(f"M{x:.0f},{base} Q{x + lean * 0.3:.0f},{(base + top) / 2:.0f} {x + lean:.0f},{top:.0f}",
                        fill="none", stroke=shade(colour, rnd.uniform(-0.2, 0.15)), stroke_width=rnd.uniform(2.5, 4.5),
                        stroke_linecap="round"))
        if rnd.random() < 0.3:
            out.append(ellipse(x + lean, top + 10, 3.5, 12, fill="#6E4E2E"))
        x += rnd.uniform(7, 15)
    return out


def jetty(x_far, y_far, x_near, y_near, w_far, w_near):
    """An old wooden jetty running from the near shore out into the lake:
    planks across, posts standing in the water."""
    out = [polygon([(x_far - w_far / 2, y_far), (x_far + w_far / 2, y_far), (x_near + w_near / 2, y_near),
                    (x_near - w_near / 2, y_near)], fill=WOOD)]
    for i in range(14):
        t = (i / 13.0) ** 1.6
        y = y_far + (y_near - y_far) * t
        w = w_far + (w_near - w_far) * t
        x = x_far + (x_near - x_far) * t
        out.append(path(f"M{x - w / 2:.1f},{y:.1f} L{x + w / 2:.1f},{y:.1f}", stroke="#5E462E",
                        stroke_width=0.8 + 2.2 * t))
    for t in (0.0, 0.35, 0.7):
        y = y_far + (y_near - y_far) * t
        w = w_far + (w_near - w_far) * t
        x = x_far + (x_near - x_far) * t
        for side in (-1, 1):
            px = x + side * w / 2
            out.append(rect(px - 2 - 4 * t, y, 4 + 8 * t, 18 + 40 * t, fill="#4E3A28"))
            out.append(ellipse(px, y + 18 + 40 * t, 6 + 10 * t, 1.5 + 2 * t, fill="#E4F2F6", fill_opacity=0.45))
    # the sunlit edge of the planks
    out.append(path(f"M{x_far - w_far / 2},{y_far} L{x_near - w_near / 2},{y_near}", stroke="#B8946A", stroke_width=2))
    return out


def summer_frame(defs, horizon=330, glare=True):
    b = noon_sky(defs, horizon)
    b += cloud(250, 120, 120) + cloud(760, 80, 90, opacity=0.95) + cloud(1130, 150, 70, opacity=0.9)
    b += hills(horizon)
    b += lake(defs, horizon, glare=glare)
    return b


def heat(defs):
    """The white haze of a hot noon over the whole picture."""
    defs.append(radial("haze", 640, 260, 900, [(0, "#FFFFFF", 0.12), (0.6, "#FFF6E0", 0.06), (1, "#FFF6E0", 0)]))
    return [rect(0, 0, W, H, fill="url(#haze)")]


# --- the stills ---------------------------------------------------------------------

def m1_shore():
    defs = []
    b = summer_frame(defs)
    # the near shore: a strip of sand and grass, reeds at both sides
    b.append(path("M0,560 C240,540 520,556 760,548 C980,540 1160,552 1280,544 L1280,720 L0,720 Z", fill="#CDB98A"))
    b.append(path("M0,600 C300,590 700,610 1280,596 L1280,720 L0,720 Z", fill="#7E9A54"))
    b += reeds(0, 380, 600, 190, 1) + reeds(1000, 1290, 596, 170, 2)
    b += jetty(700, 400, 860, 720, 36, 170)
    # a cicada tree at the right edge, leaning over the water
    b.append(path("M1240,720 C1230,560 1210,420 1170,300 L1190,296 C1240,420 1262,560 1272,720 Z", fill="#5A4632"))
    for cx, cy, rx, ry in ((1180, 260, 110, 70), (1250, 200, 90, 80), (1110, 330, 80, 50), (1260, 330, 70, 60)):
        b.append(ellipse(cx, cy + 8, rx, ry, fill="#2F5A34"))
        b.append(ellipse(cx - 10, cy, rx * 0.9, ry * 0.85, fill="#457A44"))
    b += heat(defs)
    return svg(W, H, b, defs)


def heron(x, feet, size, flying=False, colour="#8E96A0", opacity=1.0):
    """A grey heron: seen standing on one leg (dagger bill, S-shaped neck,
    black crest) or, `flying`, with the neck folded and the legs trailing."""
    u = size / 100.0
    a = dict(fill_opacity=opacity)

    def P(dx, dy):
        return f"{x + dx * u:.1f},{feet - dy * u:.1f}"

    if flying:
        return [
            path(f"M{P(-10, 50)} C{P(-30, 70)} {P(-60, 78)} {P(-90, 64)} C{P(-60, 60)} {P(-36, 52)} {P(-16, 44)} Z",
                 fill=shade(colour, -0.2), **a),
            ellipse(x, feet - 46 * u, 22 * u, 8 * u, fill=colour, **a),
            path(f"M{P(-8, 48)} C{P(-24, 80)} {P(-10, 110)} {P(26, 118)} C{P(4, 100)} {P(0, 76)} {P(10, 50)} Z",
                 fill=colour, **a),
            path(f"M{P(18, 48)} C{P(26, 52)} {P(30, 50)} {P(34, 46)} C{P(30, 44)} {P(24, 44)} {P(18, 44)} Z",
                 fill="#E8E8E4", **a),
            path(f"M{P(34, 47)} L{P(48, 45)} L{P(34, 44.5)} Z", fill="#D8A23A", **a),
            path(f"M{P(-20, 44)} L{P(-60, 38)}", stroke="#6A6258", stroke_width=2 * u, stroke_opacity=opacity),
        ]
    out = [
        # the standing leg and the one tucked up
        path(f"M{P(-1, 0)} L{P(1, 58)}", stroke="#7A6A4E", stroke_width=2.4 * u, stroke_opacity=opacity),
        path(f"M{P(2, 56)} L{P(10, 46)} L{P(3, 40)}", fill="none", stroke="#7A6A4E", stroke_width=2 * u,
             stroke_opacity=opacity),
        # the body: wings folded, the long back feathers hanging
        path(f"M{P(-22, 74)} C{P(-18, 92)} {P(10, 98)} {P(20, 84)} C{P(24, 72)} {P(14, 60)} {P(0, 56)} "
             f"C{P(-10, 54)} {P(-22, 56)} {P(-30, 50)} C{P(-28, 60)} {P(-26, 68)} {P(-22, 74)} Z", fill=colour, **a),
        path(f"M{P(-18, 78)} C{P(-10, 70)} {P(4, 66)} {P(16, 70)}", fill="none", stroke=shade(colour, -0.3),
             stroke_width=1.6 * u, stroke_opacity=opacity),
        # the white neck in its S, the head, the black crest and the bill
        path(f"M{P(12, 88)} C{P(20, 102)} {P(8, 112)} {P(10, 124)} C{P(12, 132)} {P(22, 134)} {P(26, 128)} "
             f"C{P(22, 124)} {P(18, 116)} {P(22, 106)} C{P(26, 96)} {P(24, 86)} {P(18, 80)} Z", fill="#ECECE6", **a),
        path(f"M{P(14, 112)} C{P(12, 104)} {P(18, 98)} {P(18, 90)}", fill="none", stroke="#5A5A60",
             stroke_width=1.2 * u, stroke_dasharray=f"{2 * u:.1f} {2 * u:.1f}", stroke_opacity=opacity),
        ellipse(x + 18 * u, feet - 130 * u, 7 * u, 5 * u, fill="#ECECE6", **a),
        path(f"M{P(12, 133)} C{P(4, 134)} {P(-6, 130)} {P(-12, 126)} C{P(-2, 128)} {P(8, 129)} {P(14, 130)} Z",
             fill="#2A2A30", **a),
        path(f"M{P(24, 132)} L{P(44, 129)} L{P(24, 127.5)} Z", fill="#D8A23A", **a),
        circle(x + 20 * u, feet - 131 * u, 1.1 * u, fill="#D8C040", **a),
    ]
    return out


def m1_heron(flying=False):
    """The shallows past the reeds: the grey heron standing on one leg in
    the glare, or (`flying`) gliding off low over the water."""
    defs = []
    horizon = 250
    b = noon_sky(defs, horizon)
    b += cloud(300, 90, 110) + cloud(1050, 120, 80, opacity=0.95)
    b += hills(horizon, house=False)
    b += lake(defs, horizon, glare=False, seed=5)
    if flying:
        b += heron(690, 400, 200, flying=True, colour="#8E96A0")
        b.append(group(heron(690, 400, 200, flying=True, colour="#A7AEB6", opacity=0.3),
                       "matrix(1 0 0 -0.5 0 600)"))
        for r in (1, 1.7, 2.5):
            b.append(ellipse(600, 468, 40 * r, 6 * r, fill="none", stroke="#E4F2F6", stroke_width=2,
                             stroke_opacity=0.6 / r))
    else:
        # standing in the glare, its reflection broken by ripples
        b.append(ellipse(640, 468, 210, 16, fill="#FFFFFF", fill_opacity=0.35))
        b.append(group(heron(640, 468, 240, colour="#A7AEB6", opacity=0.35), "matrix(1 0 0 -0.55 0 725.4)"))
        for i in range(6):
            b.append(path(f"M{560 + i * 8},{486 + i * 9} l{60 - i * 4},0", stroke="#E4F2F6", stroke_width=2,
                          stroke_opacity=0.6))
        b += heron(640, 468, 240)
        b.append(ellipse(640, 470, 26, 4, fill="#E4F2F6", fill_opacity=0.8))
    # reeds close in front at both sides, out of focus
    b += reeds(-20, 420, 720, 460, 7, colour="#4E6E32") + reeds(880, 1300, 720, 440, 8, colour="#4E6E32")
    b += heat(defs)
    return svg(W, H, b, defs)


def m1_reflection():
    """Looking straight down from the end of the jetty: its planks along
    the bottom edge, and in the bright water the pale, wavering face of
    whoever leans over, looking back up (upright, since the head is further
    out over the water than the shoulders)."""
    defs = [linear("deep", 0, 0, 0, H, [(0, "#2C6A90"), (0.5, "#4E94B8"), (1, "#8CC4DC")])]
    b = [rect(0, 0, W, H, fill="url(#deep)")]
    # the sky and its clouds in the water
    b += cloud(280, 170, 150, tint="#D8EEF6", shadow="#9CC6DA", opacity=0.7)
    b += cloud(1060, 300, 110, tint="#D8EEF6", shadow="#9CC6DA", opacity=0.6)
    # Toya's reflection: white T-shirt, the face pale in the water, soft
    # brown hair with its cowlick, round glasses catching the sun
    face = [path("M440,470 C460,400 540,372 640,372 C740,372 820,400 840,470 Z", fill="#F2F0EA"),
            path("M606,330 L674,330 L680,376 L600,376 Z", fill="#E4CCBA"),
            ellipse(640, 250, 86, 100, fill="#F0D8C4"),
            path("M552,250 C544,160 590,128 640,128 C690,128 736,160 728,250 C722,222 712,214 700,218 "
                 "C690,206 676,206 668,214 C656,204 640,204 630,214 C618,204 604,206 594,216 C580,212 562,220 "
                 "552,250 Z", fill="#A47E58"),
            path("M640,130 C634,108 650,100 660,112", fill="none", stroke="#A47E58", stroke_width=6,
                 stroke_linecap="round")]
    for bx in (604, 676):
        face.append(path(f"M{bx - 18},232 Q{bx},222 {bx + 18},230", fill="none", stroke="#6A4B33", stroke_width=4,
                         stroke_linecap="round"))
        face.append(circle(bx, 260, 26, fill="none", stroke="#FFFFFF", stroke_width=6))
        face.append(circle(bx, 262, 8, fill="#3A4A5A"))
    face.append(path("M630,260 L650,260", stroke="#FFFFFF", stroke_width=4))
    face.append(path("M640,276 L634,292 L646,292", fill="none", stroke="#C8A088", stroke_width=3))
    face.append(ellipse(640, 316, 14, 11, fill="#8A4A40", fill_opacity=0.8))
    b.append(group(face, fill_opacity=0.85))
    # the ripples cut the face into wavering bands
    for i in range(11):
        y0 = 120 + i * 32
        b.append(rect(0, y0 + 26, W, 4, fill="#4E94B8", fill_opacity=0.55))
        b.append(path(f"M{540 + 14 * math.sin(i * 1.7):.0f},{y0 + 12} l200,0", stroke="#E4F2F6", stroke_width=2,
                      stroke_opacity=0.4))
    for r in (120, 200, 290, 390):
        b.append(ellipse(640, 260, r * 1.6, r * 0.5, fill="none", stroke="#E4F2F6", stroke_width=2.5,
                         stroke_opacity=0.35))
    # the planks of the jetty's end along the bottom, his hands on the edge
    b.append(rect(0, 452, W, 268, fill=WOOD))
    b.append(rect(0, 452, W, 8, fill="#B8946A"))
    b.append(rect(0, 460, W, 10, fill="#5E462E"))
    for x in range(80, W, 160):
        b.append(rect(x, 470, 6, 250, fill="#5E462E"))
    for hx in (470, 810):
        for k in range(4):
            b.append(ellipse(hx - 21 + k * 14, 458, 7, 11, fill="#F0D4BE", stroke="#D8B49C", stroke_width=1.5))
    b += heat(defs)
    return svg(W, H, b, defs)


def splash(x, y, size, seed, colour="#FFFFFF"):
    """A burst of lake water: a crown of spray, drops flying out, the foam."""
    rnd = random.Random(seed)
    u = size / 100.0
    out = [ellipse(x, y, 120 * u, 22 * u, fill="#E4F2F6", fill_opacity=0.8)]
    for i in range(13):
        ang = math.pi * (0.08 + 0.84 * i / 12)
        length = (90 + rnd.uniform(-20, 40)) * u
        tip = (x + math.cos(ang) * length * 1.2, y - math.sin(ang) * length * 1.6)
        base_w = 14 * u
        bx = x + math.cos(ang) * 40 * u
        out.append(path(f"M{bx - base_w:.1f},{y:.1f} Q{(bx + tip[0]) / 2 - 8 * u:.1f},{(y + tip[1]) / 2:.1f} "
                        f"{tip[0]:.1f},{tip[1]:.1f} Q{(bx + tip[0]) / 2 + 8 * u:.1f},{(y + tip[1]) / 2:.1f} "
                        f"{bx + base_w:.1f},{y:.1f} Z", fill=colour, fill_opacity=0.85))
    for _ in range(40):
        ang = rnd.uniform(0.1, math.pi - 0.1)
        d = rnd.uniform(60, 200) * u
        out.append(ellipse(x + math.cos(ang) * d * 1.3, y - math.sin(ang) * d * 1.5, rnd.uniform(3, 8) * u,
                           rnd.uniform(4, 10) * u, fill=colour, fill_opacity=rnd.uniform(0.6, 0.95)))
    for r in (1.0, 1.5, 2.1):
        out.append(ellipse(x, y + 6 * u, 130 * u * r, 20 * u * r, fill="none", stroke="#FFFFFF", stroke_width=3 * u,
                           stroke_opacity=0.5 / r))
    return out


def m1_splash():
    defs = []
    b = summer_frame(defs, horizon=300, glare=False)
    # the jetty seen from the shore, running out to the right, its end in the lake
    b.append(polygon([(0, 470), (860, 430), (860, 446), (0, 500)], fill=WOOD))
    b.append(polygon([(0, 500), (860, 446), (860, 456), (0, 514)], fill="#5E462E"))
    for x in (60, 300, 560, 840):
        top = 500 - x * 0.063
        b.append(rect(x - 6, top, 12, 70, fill="#4E3A28"))
        b.append(ellipse(x, top + 70, 20, 4, fill="#E4F2F6", fill_opacity=0.5))
    b.append(path("M0,470 L860,430", stroke="#B8946A", stroke_width=3))
    # Nagi at the end, one hand still out from the push
    b += sp.nagi(780, 440, 190)
    b.append(path("M796,296 C818,300 838,304 860,306", fill="none", stroke=NAGI["coat"], stroke_width=11,
                  stroke_linecap="round"))
    b.append(ellipse(865, 306, 7, 6, fill=NAGI["skin"]))
    # the splash where Toya went in, his sandal and glasses in the air
    b += splash(990, 470, 150, 11)
    b.append(group([ellipse(0, 0, 22, 9, fill="#3E5A7A"), path("M-14,-2 Q0,-14 14,-2", fill="none", stroke="#2E4460",
                                                                 stroke_width=4)], "translate(1080 190) rotate(-28)"))
    b.append(group([circle(-14, 0, 12, fill="none", stroke="#3A3630", stroke_width=3.5),
                    circle(14, 0, 12, fill="none", stroke="#3A3630", stroke_width=3.5),
                    path("M-2,0 L2,0", stroke="#3A3630", stroke_width=3),
                    circle(-14, 0, 12, fill="#FFFFFF", fill_opacity=0.3)], "translate(900 230) rotate(18)"))
    b += reeds(1130, 1290, 720, 300, 12) + reeds(-10, 120, 720, 260, 13)
    b += heat(defs)
    return svg(W, H, b, defs)


# --- the endings ----------------------------------------------------------------

def sunset(defs, horizon):
    defs.append(linear("sunsky", 0, 0, 0, horizon, [(0, "#5A6A9A"), (0.45, "#D88A7A"), (0.8, "#F2B66A"),
                                                      (1, "#F8D890")]))
    defs.append(linear("sunlake", 0, horizon, 0, H, [(0, "#E8A870"), (0.3, "#9A7088"), (1, "#3E4A6A")]))
    defs.append(radial("sun", 640, horizon - 20, 260, [(0, "#FFF2C8", 1), (0.15, "#FCE0A0", 0.8),
                                                        (1, "#F8C080", 0)]))
    b = [rect(0, 0, W, horizon + 2, fill="url(#sunsky)"), rect(0, 0, W, horizon + 2, fill="url(#sun)")]
    b += cloud(260, 140, 110, tint="#F4C2A0", shadow="#B87888") + cloud(1040, 110, 90, tint="#F4C2A0",
                                                                         shadow="#B87888")
    b += hills(horizon, far="#7A6A8A", near="#4A4660", lawn="#5E5A72", trees="#3A3850")
    b.append(rect(0, horizon, W, H - horizon, fill="url(#sunlake)"))
    rnd = random.Random(21)
    for i in range(22):
        y = horizon + 6 + i * 9
        b.append(ellipse(640 + rnd.uniform(-30, 30), y, 40 + i * 8, 2 + i * 0.15, fill="#FFE8B0",
                         fill_opacity=0.7 - i * 0.028))
    return b


def mizugi_ending1():
    """The heron flies off low over the lake at sunset; the two friends
    watch it from the shallows, knee-deep, seen from behind."""
    defs = []
    horizon = 380
    b = sunset(defs, horizon)
    b += heron(420, 300, 150, flying=True, colour="#4E4660")
    b.append(ellipse(420, 392, 70, 4, fill="#FFE8B0", fill_opacity=0.5))
    b += sp.nagi(560, 560, 200) + sp.toya(690, 566, 220)
    # the water over their knees, ripples round them
    b.append(rect(0, 512, W, 208, fill="#5E5E7E", fill_opacity=0.92))
    for cx, w in ((560, 60), (690, 70)):
        for r in (1, 1.6, 2.3):
            b.append(ellipse(cx, 514, w * r, 6 * r, fill="none", stroke="#FFE0B0", stroke_width=2,
                             stroke_opacity=0.55 / r))
    b += reeds(0, 300, 720, 330, 22, colour="#3A3A50") + reeds(1010, 1290, 720, 300, 23, colour="#3A3A50")
    return svg(W, H, b, defs)


def mizugi_ending2():
    """The two friends sitting at the end of the jetty at sunset, seen from
    behind, their reflections side by side in the water below them. Their
    coats' hems rest on the jetty's far edge; the planks, drawn after them,
    hide the legs that hang over the water on the other side."""
    defs = []
    horizon, seat = 360, 458
    b = sunset(defs, horizon)
    people = sp.nagi(585, seat + 38 * 2.3, 230) + sp.toya(690, seat + 38 * 2.5, 250)
    # their reflections, pale and broken by the ripples, below the jetty's end
    b.append(group(people, f"matrix(1 0 0 -1 0 {2 * seat + 30})", opacity=0.22))
    for i in range(6):
        b.append(rect(500, seat + 28 + i * 16, 290, 4, fill="#6E6A8A", fill_opacity=0.45))
    b += people
    # the jetty running out from the lower left to its end under them
    b.append(polygon([(0, 560), (0, 720), (380, 720), (800, seat + 12), (800, seat), (470, seat)], fill=WOOD))
    b.append(polygon([(470, seat), (800, seat), (800, seat + 14), (470, seat + 14)], fill="#5E462E"))
    for i in range(9):
        t = i / 8
        b.append(path(f"M{470 - 470 * t:.0f},{seat + 102 * t:.0f} L{800 - 420 * t:.0f},{seat + 12 + 250 * t:.0f}",
                      stroke="#5E462E", stroke_width=1.5 + 2.5 * t))
    for x in (480, 790):
        b.append(rect(x - 5, seat + 14, 10, 30, fill="#4E3A28"))
    return svg(W, H, b, defs)


# --- the theory menu and the splash on Nagi --------------------------------------

def mizugi_notebook():
    w, h = 800, 600
    defs = [linear("paper", 0, 0, 0, h, [(0, "#FBF6E6"), (1, "#EFE6CC")])]
    b = [rect(14, 22, w - 20, h - 26, rx=10, fill="#000000", fill_opacity=0.2),
         rect(6, 14, w - 20, h - 26, rx=10, fill="url(#paper)")]
    for y in range(150, h - 20, 34):
        b.append(path(f"M40,{y} L{w - 40},{y}", stroke="#9CC0DA", stroke_width=1.6))
    b.append(path(f"M92,40 L92,{h - 20}", stroke="#E08A86", stroke_width=2))
    # the spiral rings along the top
    for x in range(60, w - 40, 44):
        b.append(ellipse(x, 16, 7, 14, fill="none", stroke="#7A7C84", stroke_width=4))
        b.append(circle(x, 30, 5, fill="#D8D0B8"))
    # Toya's doodle in the corner: a little ghost on a wavy line of water
    b.append(path("M680,520 C680,470 740,470 740,520 L740,548 L728,538 L716,548 L704,538 L692,548 L680,538 Z",
                  fill="none", stroke="#3E5A7A", stroke_width=3, stroke_linejoin="round"))
    b.append(circle(700, 506, 3, fill="#3E5A7A"))
    b.append(circle(718, 506, 3, fill="#3E5A7A"))
    b.append(path("M650,562 q15,-10 30,0 t30,0 t30,0 t30,0", fill="none", stroke="#3E5A7A", stroke_width=3))
    # a ring left by a cold can of tea
    b.append(circle(130, 520, 40, fill="none", stroke="#B89A6A", stroke_width=5, stroke_opacity=0.35))
    return svg(w, h, b, defs)


def tag_icon(n):
    ink = "#3E5A7A"
    if n == 1:  # a lady in white on the water
        return [circle(0, -22, 7, fill="#FFFFFF", stroke=ink, stroke_width=2.5),
                path("M-5,-14 L5,-14 C10,-4 16,10 22,22 L-22,22 C-16,10 -10,-4 -5,-14 Z", fill="#FFFFFF", stroke=ink,
                     stroke_width=2.5),
                path("M-30,26 q10,-6 20,0 t20,0 t20,0", fill="none", stroke=ink, stroke_width=2.5)]
    if n == 2:  # an eye that looks back
        return [path("M-28,0 Q0,-24 28,0 Q0,24 -28,0 Z", fill="#FFFFFF", stroke=ink, stroke_width=2.5),
                circle(0, 0, 9, fill=ink), circle(3, -3, 3, fill="#FFFFFF")]
    return [path("M-6,26 C-10,6 -20,-4 -14,-18 C-10,-26 0,-24 0,-16 C0,-8 -8,-4 -4,4 C0,10 10,8 12,-2 L18,0 "  # a tentacle
                 "C16,16 4,22 6,26 Z", fill="#8AB88A", stroke=ink, stroke_width=2.5),
            path("M-30,26 q10,-6 20,0 t20,0 t20,0", fill="none", stroke=ink, stroke_width=2.5)]


def mizugi_tag(n):
    """The paper tag of one theory button: torn-edged paper on a strip of
    tape, a small doodle of the theory at its left end."""
    w, h = 640, 84
    fill = ("#FFF8E2", "#F2FAFF", "#F4FFF0")[n - 1]
    edge = " ".join(f"L{x},{h - 6 - (3 if (x // 20) % 2 else 0)}" for x in range(620, 19, -20))
    b = [path(f"M24,10 L{w - 8},8 L{w - 12},{h - 8} {edge} Z", fill="#000000", fill_opacity=0.15,
              transform="translate(3 3)"),
         path(f"M20,6 L{w - 12},4 L{w - 16},{h - 10} {edge} Z", fill=fill, stroke="#C8BC9A", stroke_width=1.5),
         rect(w / 2 - 40, 0, 80, 16, fill="#E8D8A0", fill_opacity=0.8, transform=f"rotate(-3 {w / 2} 8)"),
         group(tag_icon(n), "translate(62 42) scale(1.1)")]
    return svg(w, h, b)


def chara1_water():
    """Lake water over Nagi's portrait: drops on her hair and shoulders and
    wet streaks down the coat, on the 500 x 620 slot canvas."""
    rnd = random.Random(31)
    b = []
    for _ in range(26):
        x, y = rnd.uniform(170, 340), rnd.uniform(40, 240)
        r = rnd.uniform(3, 7)
        b.append(ellipse(x, y, r, r * 1.3, fill="#DFF2FA", fill_opacity=0.75))
        b.append(circle(x - r * 0.3, y - r * 0.4, r * 0.35, fill="#FFFFFF", fill_opacity=0.9))
    for _ in range(14):
        x, y = rnd.uniform(110, 400), rnd.uniform(270, 520)
        length = rnd.uniform(40, 110)
        b.append(path(f"M{x:.0f},{y:.0f} q{rnd.uniform(-4, 4):.0f},{length / 2:.0f} 0,{length:.0f}", fill="none",
                      stroke="#A8D4E8", stroke_width=rnd.uniform(3, 6), stroke_opacity=0.45, stroke_linecap="round"))
        b.append(ellipse(x, y + length, 4, 5, fill="#DFF2FA", fill_opacity=0.8))
    # the strand of hair stuck to her cheek and a drop falling from her chin
    b.append(path("M210,170 C204,200 206,226 214,246", fill="none", stroke="#24232B", stroke_width=4,
                  stroke_linecap="round"))
    b.append(ellipse(262, 262, 4, 6, fill="#DFF2FA", fill_opacity=0.85))
    return svg(500, 620, b)


# --- the side story's game over ----------------------------------------------------

def mizugi_burst():
    defs = [radial("foam", 640, 420, 700, [(0, "#FFFFFF", 0.9), (0.5, "#CDE8F4", 0.5), (1, "#7CB8D4", 0)])]
    b = [rect(0, 0, W, H, fill="url(#foam)")]
    b += splash(640, 520, 320, 41)
    return svg(W, H, b, defs)


def mizugi_underwater():
    defs = [linear("under", 0, 0, 0, H, [(0, "#3E8AB0"), (0.5, "#1E5274"), (1, "#0E2A40")])]
    b = [rect(0, 0, W, H, fill="url(#under)")]
    rnd = random.Random(43)
    # the bright, wobbling surface overhead and the light coming down
    b.append(path("M0,0 L1280,0 L1280,60 C1100,80 900,50 640,70 C400,90 200,50 0,70 Z", fill="#A8D8EC",
                  fill_opacity=0.6))
    for i in range(7):
        x = 120 + i * 180 + rnd.uniform(-40, 40)
        b.append(polygon([(x - 20, 60), (x + 20, 60), (x + 120, 720), (x + 40, 720)], fill="#CDE8F4",
                         fill_opacity=0.08))
    for _ in range(40):
        x, y = rnd.uniform(300, 980), rnd.uniform(120, 700)
        b.append(circle(x, y, rnd.uniform(3, 12), fill="none", stroke="#DFF2FA", stroke_width=2,
                        stroke_opacity=rnd.uniform(0.3, 0.8)))
    b += reeds(0, 260, 720, 300, 44, colour="#1E4A3A") + reeds(1040, 1290, 720, 280, 45, colour="#1E4A3A")
    return svg(W, H, b, defs)


def mizugi_mark():
    """The plate under the words "game over": a lifebuoy-white lozenge of
    lake water, its rim a line of small waves, bubbles rising off it."""
    w, h = 760, 200
    defs = [linear("plate", 0, 20, 0, 180, [(0, "#2E6A8E"), (1, "#163A56")])]
    outline = "M10,100 C120,20 260,14 380,14 C500,14 640,20 750,100 C640,180 500,186 380,186 C260,186 120,180 10,100 Z"
    b = [path(outline, fill="#000000", fill_opacity=0.3, transform="translate(4 6)"),
         path(outline, fill="url(#plate)", stroke="#DFF2FA", stroke_width=5)]
    waves = " ".join(f"q10,-8 20,0" for _ in range(24))
    b.append(path(f"M140,150 {waves}", fill="none", stroke="#7CB8D4", stroke_width=3, stroke_opacity=0.6))
    for x, y, r in ((660, 40, 8), (690, 22, 5), (90, 52, 6), (110, 34, 4)):
        b.append(circle(x, y, r, fill="none", stroke="#DFF2FA", stroke_width=2.5))
    return svg(w, h, b, defs)


def mizugi_glasses():
    w, h = 120, 420
    b = []
    for i, (dy, r) in enumerate(((40, 6), (90, 9), (150, 5), (200, 8))):
        b.append(circle(60 + (i % 2) * 16 - 8, dy, r, fill="none", stroke="#DFF2FA", stroke_width=2))
    b.append(group([circle(-22, 0, 19, fill="#CDE8F4", fill_opacity=0.35, stroke="#3A3630", stroke_width=5),
                    circle(22, 0, 19, fill="#CDE8F4", fill_opacity=0.35, stroke="#3A3630", stroke_width=5),
                    path("M-4,0 L4,0", stroke="#3A3630", stroke_width=4),
                    path("M-40,-2 L-56,-10 M40,-2 L56,-10", stroke="#3A3630", stroke_width=4)],
                   "translate(60 330) rotate(-12)"))
    return svg(w, h, b)


PICTURES = {
    "Event/event_m1_shore": m1_shore,
    "Event/event_m1_heron": m1_heron,
    "Event/event_m1_heron_flight": lambda: m1_heron(flying=True),
    "Event/event_m1_reflection": m1_reflection,
    "Event/event_m1_splash": m1_splash,
    "ending/mizugi_ending1": mizugi_ending1,
    "ending/mizugi_ending2": mizugi_ending2,
    "Game/mizugi_notebook": mizugi_notebook,
    "Game/mizugi_tag1": lambda: mizugi_tag(1),
    "Game/mizugi_tag2": lambda: mizugi_tag(2),
    "Game/mizugi_tag3": lambda: mizugi_tag(3),
    "chara/chara1/chara1_water": chara1_water,
    "Effect/mizugi_burst": mizugi_burst,
    "Effect/mizugi_underwater": mizugi_underwater,
    "Effect/mizugi_glasses": mizugi_glasses,
    "Effect/mizugi_mark": mizugi_mark,
}


# --- the sounds ---------------------------------------------------------------------

def waves():
    """Small waves at the shore: soft swells of filtered noise, each with a
    brighter hiss as it breaks and runs back."""
    parts = []
    rng = random.Random(51)
    for i in range(3):
        swell = snd.noise(0.9, volume=0.75, attack=0.35, release=0.45, smooth=0.93, rng=rng)
        hiss = snd.noise(0.5, volume=0.25, attack=0.05, release=0.35, smooth=0.6, rng=rng)
        parts.append(snd.mix(swell, snd.concat(snd.silence(0.4), hiss)))
        parts.append(snd.silence(0.15 + 0.1 * i))
    return snd.concat(*parts)


def heron_cry():
    """The heron's croak: a hoarse, falling "fraank", rough with noise."""
    rough = snd.noise(0.5, volume=0.16, attack=0.01, release=0.2, smooth=0.4, rng=random.Random(53))
    voice = snd.tone([330, 495, 660], 0.5, volume=0.32, attack=0.02, release=0.25, shape="triangle", glide=-0.35)
    return snd.concat(snd.mix(voice, rough), snd.silence(0.05))


def big_splash():
    """Someone going into the lake: the slap, the rush of water, drops."""
    rng = random.Random(55)
    slap = snd.noise(0.12, volume=0.6, attack=0.002, release=0.08, smooth=0.1, rng=rng)
    rush = snd.noise(1.1, volume=0.35, attack=0.03, release=0.8, smooth=0.75, rng=rng)
    drops = snd.silence(0.25)
    for i in range(6):
        drops = snd.concat(drops, snd.tone([900 + 140 * i], 0.05, volume=0.12, attack=0.002, release=0.04,
                                           glide=0.5), snd.silence(0.07 + 0.02 * i))
    return snd.mix(snd.concat(slap, rush), snd.concat(snd.silence(0.2), drops))


def summer_music():
    """A light loop in G major: a plucked figure over warm chords and a lazy
    off-beat, for a hot afternoon."""
    chords = [["G3", "B3", "D4"], ["C3", "E3", "G3"], ["E3", "G3", "B3"], ["D3", "F#3", "A3"]]
    figure = ["D5", "B4", "G4", "B4", "E5", "C5", "G4", "C5", "B4", "G4", "E4", "G4", "A4", "F#4", "D4", "F#4"]
    bars = []
    for bar, chord in enumerate(chords * 2):
        pad = snd.tone([snd.note(n) for n in chord], 2.0, volume=0.22, attack=0.2, release=0.5, shape="soft")
        notes = snd.concat(*[snd.tone([snd.note(figure[(bar % 4) * 4 + k])], 0.5, volume=0.2, attack=0.005,
                                      release=0.4, shape="triangle") for k in range(4)])
        offbeat = snd.concat(*[snd.concat(snd.silence(0.25), snd.noise(0.05, volume=0.05, release=0.04,
                                                                       rng=random.Random(60 + k)),
                                          snd.silence(0.2)) for k in range(4)])
        bars.append(snd.mix(pad, notes, offbeat))
    return snd.concat(*bars)


SOUNDS = {
    "SE/water": waves,
    "SE/heron": heron_cry,
    "SE/splash": big_splash,
    "BGM/bgm_summer": summer_music,
}


def main():
    for name, draw in PICTURES.items():
        write(ROOT / (name + ".svg"), draw())
    for name, make in SOUNDS.items():
        snd.write(ROOT / (name + ".wav"), make())
    print(f"{len(PICTURES)} pictures and {len(SOUNDS)} sounds of the side story written below {ROOT}")


if __name__ == "__main__":
    main()
