#!/usr/bin/env python3
"""Draws the still pictures of the prologue and chapter 1 into assets/Event
and assets/event as SVG pictures. Run from anywhere:

    python3 tools/make_stills.py

Stills fill the screen (1280 x 720). Pictures whose names end in "_child",
"_figure" or "_mist" are overlays: mostly transparent, drawn in the
coordinates of the still they lie on, so that the talk engine can fade them
in and out over it on the second or third layer of the still viewer.
"""
import math
import random
import re
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import circle, ellipse, group, linear, path, polygon, radial, rect, svg, write

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720

SOOT = "#15120F"


# --- shared pieces --------------------------------------------------------------

def dusk_sky(gid, top="#3A3550", mid="#8C6A78", low="#D49A6A", horizon=430):
    return linear(gid, 0, 0, 0, horizon, [(0, top), (0.6, mid), (1, low)])


def glow(gid, cx, cy, r, colour, strength=0.6):
    return radial(gid, cx, cy, r, [(0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0)])


def ash_tree(x, base, height, colour, lean=0.0, seed=0):
    """A tall ash: a slim trunk, a few branches and leaf masses."""
    rnd = random.Random(seed)
    out = [path(f"M{x - 7},{base} C{x - 5},{base - height * 0.5} {x + lean * 0.5 - 3},{base - height * 0.8} "
                f"{x + lean},{base - height} L{x + lean + 4},{base - height} C{x + lean * 0.5 + 4},{base - height * 0.8} "
                f"{x + 6},{base - height * 0.5} {x + 8},{base} Z", fill=colour)]
    for i in range(5):
        t = 0.45 + i * 0.12
        bx, by = x + lean * t, base - height * t
        side = -1 if i % 2 else 1
        out.append(path(f"M{bx},{by} Q{bx + side * 30},{by - 20} {bx + side * 60},{by - 34}", fill="none",
                        stroke=colour, stroke_width=4, stroke_linecap="round"))
    for i in range(7):
        cx = x + lean + rnd.uniform(-70, 70)
        cy = base - height + rnd.uniform(-20, 110)
        out.append(ellipse(cx, cy, rnd.uniform(40, 70), rnd.uniform(26, 44), fill=colour, fill_opacity=0.92))
    return out


def sleeves_and_body(P, s, cloth, opacity, seam=None):
    """A girl's yukata: the sleeves hanging from the arms behind the body
    (with a fold down each when `seam` gives its opacity) and the body,
    narrowing a little to the hem. P maps her own units to the picture."""
    a = dict(fill_opacity=opacity)
    out = []
    for side in (-1, 1):
        out.append(path(f"M{P(side * 11, 75)} C{P(side * 18, 77)} {P(side * 24, 73)} {P(side * 25, 66)} "
                        f"L{P(side * 26, 50)} C{P(side * 26, 45)} {P(side * 22, 43)} {P(side * 19, 44)} "
                        f"L{P(side * 12, 48)} Z", fill=cloth, **a))
        if seam:
            out.append(path(f"M{P(side * 24, 64)} L{P(side * 25, 50)}", fill="none", stroke="#000000",
                            stroke_width=1.2 * s, stroke_opacity=seam * opacity))
    out.append(path(f"M{P(-12, 6)} C{P(-13, 30)} {P(-13, 50)} {P(-12.5, 62)} C{P(-13, 70)} {P(-14, 75)} {P(-9, 78)} "
                    f"L{P(9, 78)} C{P(14, 75)} {P(13, 70)} {P(12.5, 62)} C{P(13, 50)} {P(13, 30)} {P(12, 6)} "
                    f"Q{P(0, 4)} {P(-12, 6)} Z", fill=cloth, **a))
    return out


def sooty_hem_path(P, opacity):
    return path(f"M{P(-12, 6)} C{P(-12.3, 12)} {P(-12.4, 16)} {P(-12.5, 20)} Q{P(-6, 16)} {P(0, 19)} "
                f"Q{P(6, 15)} {P(12.5, 20)} C{P(12.4, 16)} {P(12.3, 12)} {P(12, 6)} Q{P(0, 4)} {P(-12, 6)} Z",
                fill=SOOT, fill_opacity=opacity)


def child(x, feet, size, colour=SOOT, opacity=1.0, facing=0, obi=None, yukata=None, skin=None, hands=None,
          cords=None, sooty_hem=False, bob=False):
    """A small girl in a yukata, seen from behind: two short bunches of hair,
    the hanging sleeves, the obi tied in a bow at the back, bare feet. size
    is her height. Without `yukata` she is a silhouette in `colour`; `skin`
    paints her nape, hands and feet, `hands` her hands alone (soot), `cords`
    the ties of her bunches; `sooty_hem` blackens the hem; `bob` gives her
    a blunt bob to the nape instead of the bunches (young Nagi)."""
    s = size / 100.0

    def P(dx, dy):
        return f"{x + dx * s:.1f},{feet - dy * s:.1f}"

    cloth = yukata or colour
    a = dict(fill_opacity=opacity)
    out = []
    out += sleeves_and_body(P, s, cloth, opacity, 0.15 if yukata else None)
    if yukata:
        # the back seam and the shadow the body throws on the sleeves
        out.append(path(f"M{P(0, 77)} L{P(0, 7)}", fill="none", stroke="#000000", stroke_width=1.0 * s,
                        stroke_opacity=0.12 * opacity))
        out.append(path(f"M{P(-12, 6)} C{P(-13, 30)} {P(-13, 50)} {P(-12.5, 62)} L{P(-9, 62)} C{P(-10, 50)} "
                        f"{P(-10, 30)} {P(-9, 6)} Z", fill="#000000", fill_opacity=0.10 * opacity))
    if obi:
        out.append(path(f"M{P(-12.8, 46)} L{P(12.8, 46)} L{P(13, 56)} L{P(-13, 56)} Z", fill=obi, **a))
        # the bow at the back: two loops, the knot and the tails
        for side in (-1, 1):
            out.append(path(f"M{P(0, 52)} C{P(side * 4, 60)} {P(side * 12, 60)} {P(side * 11, 52)} "
                            f"C{P(side * 11, 46)} {P(side * 4, 46)} {P(0, 52)} Z", fill=obi, **a))
            out.append(path(f"M{P(side * 1, 50)} L{P(side * 5, 36)} L{P(side * 8, 38)} L{P(side * 3, 50)} Z",
                            fill=obi, **a))
            out.append(path(f"M{P(side * 2, 52)} C{P(side * 5, 56)} {P(side * 9, 56)} {P(side * 9, 52)}", fill="none",
                            stroke="#000000", stroke_width=0.8 * s, stroke_opacity=0.25 * opacity))
        out.append(rect(x - 2.6 * s, feet - 56.5 * s, 5.2 * s, 9 * s, fill=obi, **a))
        out.append(rect(x - 2.6 * s, feet - 56.5 * s, 5.2 * s, 9 * s, fill="#000000", fill_opacity=0.18 * opacity))
    if sooty_hem:
        out.append(sooty_hem_path(P, 0.6 * opacity))
    # hands out of the sleeves, bare feet
    body = skin or colour
    for side in (-1, 1):
        out.append(ellipse(x + side * 21.5 * s, feet - 45 * s, 2.8 * s, 3.4 * s, fill=hands or body, **a))
        out.append(ellipse(x + side * 4.5 * s, feet - 2 * s, 4.2 * s, 2.2 * s, fill=body, **a))
    # nape, head and the two bunches with their cords
    out.append(rect(x - 3.2 * s, feet - 83 * s, 6.4 * s, 7 * s, fill=body, **a))
    out.append(ellipse(x + facing * 2 * s, feet - 90 * s, 9.8 * s, 10.5 * s, fill=colour, **a))
    if bob:
        out.append(path(f"M{P(-11, 91)} C{P(-11.5, 86)} {P(-11.5, 82)} {P(-11, 80)} L{P(11, 80)} "
                        f"C{P(11.5, 82)} {P(11.5, 86)} {P(11, 91)} Z", fill=colour, **a))
        return out
    for side in (-1, 1):
        out.append(ellipse(x + side * 10.5 * s, feet - 87 * s, 4.2 * s, 5.5 * s, fill=colour, **a))
        if cords:
            out.append(ellipse(x + side * 8.6 * s, feet - 89 * s, 1.6 * s, 2.4 * s, fill=cords, **a))
    return out


def soot_child(x, feet, size, opacity=0.92):
    """The Ash Child: a soot-black girl with a faint ember edge."""
    return (child(x, feet, size * 1.04, colour="#6B3A22", opacity=opacity * 0.35)
            + child(x, feet, size, colour=SOOT, opacity=opacity))


def cuckoo_clock(x, y, scale, open_door=False, hands=(8, 5), weights=True):
    """A carved cuckoo clock, its face centred at (x, y); without `weights`
    (off the wall, on a bench) it has no chains, weights or pendulum."""
    s = scale
    wood, dark, light = "#6B4A30", "#4A3220", "#8C6544"
    out = [path(f"M{x - 70 * s},{y - 40 * s} L{x},{y - 110 * s} L{x + 70 * s},{y - 40 * s} Z", fill=dark),
           rect(x - 58 * s, y - 50 * s, 116 * s, 120 * s, fill=wood),
           rect(x - 58 * s, y + 62 * s, 116 * s, 10 * s, fill=dark)]
    # carved leaves along the roof
    for i in range(-3, 4):
        out.append(ellipse(x + i * 18 * s, y - 46 * s - (3 - abs(i)) * 16 * s, 11 * s, 6 * s, fill=light,
                           transform=None))
    out.append(rect(x - 12 * s, y - 82 * s, 24 * s, 22 * s, fill="#2A1C12" if open_door else dark))
    if open_door:
        out.append(ellipse(x, y - 70 * s, 9 * s, 7 * s, fill="#C9A35A"))
        out.append(polygon([(x + 8 * s, y - 72 * s), (x + 16 * s, y - 70 * s), (x + 8 * s, y - 67 * s)], fill="#D08040"))
    out.append(circle(x, y + 6 * s, 40 * s, fill="#E8DEC6", stroke="#C9A35A", stroke_width=4 * s))
    for i in range(12):
        a = i * math.pi / 6
        out.append(circle(x + 32 * s * math.sin(a), y + 6 * s - 32 * s * math.cos(a), 2.2 * s, fill="#4A3A2A"))
    hour, minute = hands
    ha = (hour % 12 + minute / 60) * math.pi / 6
    ma = minute * math.pi / 30
    out.append(path(f"M{x},{y + 6 * s} L{x + 20 * s * math.sin(ha):.1f},{y + 6 * s - 20 * s * math.cos(ha):.1f}",
                    stroke="#2A2018", stroke_width=4 * s, stroke_linecap="round"))
    out.append(path(f"M{x},{y + 6 * s} L{x + 30 * s * math.sin(ma):.1f},{y + 6 * s - 30 * s * math.cos(ma):.1f}",
                    stroke="#2A2018", stroke_width=2.6 * s, stroke_linecap="round"))
    if not weights:
        return out
    # chains and pine-cone weights
    for dx in (-20, 20):
        out.append(path(f"M{x + dx * s},{y + 72 * s} L{x + dx * s},{y + 150 * s}", stroke="#8C7A50",
                        stroke_width=2 * s, stroke_dasharray=f"{3 * s} {2 * s}"))
        out.append(ellipse(x + dx * s, y + 166 * s, 8 * s, 18 * s, fill="#5A4028"))
    out.append(path(f"M{x},{y + 72 * s} L{x},{y + 130 * s}", stroke="#B89A5A", stroke_width=2.5 * s))
    out.append(circle(x, y + 136 * s, 10 * s, fill="#C9A35A"))
    return out


def lanterns(y0, x0, x1, count, sag, seed=1):
    """A string of red paper lanterns with their glow."""
    out = [path(f"M{x0},{y0} Q{(x0 + x1) / 2},{y0 + sag * 2} {x1},{y0}", fill="none", stroke="#2A2026", stroke_width=2)]
    for i in range(count):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        y = y0 + sag * 4 * t * (1 - t)
        out.append(circle(x, y + 22, 30, fill="#FFB070", fill_opacity=0.12))
        out.append(circle(x, y + 22, 21, fill="#FFB070", fill_opacity=0.16))
        out.append(ellipse(x, y + 22, 13, 17, fill="#C4473A"))
        out.append(ellipse(x - 3, y + 18, 5, 9, fill="#E88A5A", fill_opacity=0.8))
        out.append(rect(x - 7, y + 3, 14, 4, fill="#2A2026"))
        out.append(rect(x - 7, y + 38, 14, 4, fill="#2A2026"))
    return out


def wall_clock(x, y, r, seed):
    rnd = random.Random(seed)
    h, m = rnd.uniform(0, 12), rnd.uniform(0, 60)
    ha, ma = h * math.pi / 6, m * math.pi / 30
    rim = rnd.choice(["#6B5440", "#7A6A50", "#4F4A48", "#8A6A3A"])
    return [circle(x + 3, y + 5, r, fill="#0C0E14", fill_opacity=0.35),
            circle(x, y, r, fill=rim), circle(x, y, r * 0.82, fill="#D9D0BA"),
            path(f"M{x},{y} L{x + r * 0.45 * math.sin(ha):.1f},{y - r * 0.45 * math.cos(ha):.1f}", stroke="#2A2420",
                 stroke_width=max(1.5, r * 0.08), stroke_linecap="round"),
            path(f"M{x},{y} L{x + r * 0.68 * math.sin(ma):.1f},{y - r * 0.68 * math.cos(ma):.1f}", stroke="#2A2420",
                 stroke_width=max(1.2, r * 0.05), stroke_linecap="round")]


def scattered_clocks(count, seed, below):
    """Clocks of many sizes spread over the wall above the bench, none
    overlapping another or the cuckoo clock in the middle."""
    rnd = random.Random(seed)
    placed = []
    while len(placed) < count:
        r = rnd.uniform(16, 50)
        x, y = rnd.uniform(r + 10, W - r - 10), rnd.uniform(r + 10, below - r)
        if 540 < x < 740 and y > 220:
            continue
        if all(math.hypot(x - px, y - py) > r + pr + 8 for px, py, pr in placed):
            placed.append((x, y, r))
    return placed


def vignette(gid):
    return radial(gid, W / 2, H / 2, 820, [(0, "#000000", 0), (0.6, "#000000", 0.05), (1, "#000000", 0.55)])


# --- chapter 0: the workshop --------------------------------------------------------

# The workshop's bench top: the talk window covers the screen below y 480,
# so what matters stands above it.
BENCH = 430


def event00_workshop():
    defs = [linear("wall", 0, 0, 0, BENCH, [(0, "#232733"), (1, "#333443")]),
            glow("lamp", 700, BENCH - 20, 520, "#F2C27A", 0.55),
            linear("bench", 0, BENCH, 0, 720, [(0, "#6A4A32"), (1, "#3E2A1C")]),
            vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#wall)")]
    for i, (x, y, r) in enumerate(scattered_clocks(40, seed=7, below=BENCH - 20)):
        b += wall_clock(x, y, r, i)
    b.append(rect(0, BENCH, W, H - BENCH, fill="url(#bench)"))
    b.append(rect(0, BENCH, W, 10, fill="#7E5A3E"))
    # the green-shaded desk lamp on its arm, and its pool of light
    b.append(rect(0, 0, W, H, fill="url(#lamp)"))
    b.append(path(f"M980,{BENCH} L1000,{BENCH} L960,260 L940,266 Z", fill="#3A3A40"))
    b.append(path("M960,260 L830,180 L822,192 L950,274 Z", fill="#3A3A40"))
    b.append(path("M780,160 L860,170 L840,230 L770,220 Z", fill="#35584A"))
    b.append(path("M784,166 L852,174 L846,192 L780,184 Z", fill="#4C7462", fill_opacity=0.8))
    b.append(ellipse(805, 225, 36, 8, fill="#FFE2A8"))
    b.append(ellipse(990, BENCH + 2, 40, 8, fill="#2A2A30"))
    # the cuckoo clock being restored, standing on the bench with its bird
    # door open; its weights, gears and tools laid out in front of it
    b += cuckoo_clock(640, BENCH - 72, 1.0, open_door=True, hands=(11, 58), weights=False)
    b.append(ellipse(640, BENCH + 4, 70, 6, fill="#000000", fill_opacity=0.25))
    for dx in (-150, -120):
        b.append(ellipse(640 + dx, BENCH + 30, 18, 8, fill="#5A4028"))
    for gx, gy, gr in ((470, BENCH + 60, 26), (512, BENCH + 80, 16), (430, BENCH + 95, 12), (800, BENCH + 70, 20)):
        teeth = [(gx + (gr + (3 if k % 2 else 0)) * math.cos(k * math.pi / 10),
                  gy + (gr + (3 if k % 2 else 0)) * math.sin(k * math.pi / 10) * 0.45) for k in range(20)]
        b.append(polygon(teeth, fill="#B8934A", stroke="#8A6A30", stroke_width=1.5))
        b.append(ellipse(gx, gy, gr * 0.3, gr * 0.14, fill="#6A4A2A"))
    b.append(path(f"M300,{BENCH + 130} L420,{BENCH + 115}", stroke="#9AA0A8", stroke_width=5, stroke_linecap="round"))
    b.append(path(f"M290,{BENCH + 132} L320,{BENCH + 128}", stroke="#5A3A2A", stroke_width=12, stroke_linecap="round"))
    b.append(path(f"M860,{BENCH + 140} L980,{BENCH + 160} M860,{BENCH + 148} L980,{BENCH + 160}", stroke="#A8AEB4",
                  stroke_width=3, stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


# The glass of the clock case, close: Nagi's reflection, the pendulum behind.
GLASS = (340, 60, 600, 600)


def event00_clockglass():
    gx, gy, gw, gh = GLASS
    defs = [linear("glass", gx, gy, gx + gw, gy + gh, [(0, "#1C2430"), (0.5, "#27303C"), (1, "#141A22")]),
            linear("frame", 0, 0, W, 0, [(0, "#3A2618"), (0.5, "#5E3E28"), (1, "#3A2618")]),
            glow("pend", 640, 590, 110, "#E0B860", 0.5), vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#frame)")]
    for i in range(9):
        b.append(path(f"M{i * 160 - 40},0 Q{i * 160 + 30},360 {i * 160 - 20},720", fill="none", stroke="#2E1E12",
                      stroke_width=3, stroke_opacity=0.5))
    b.append(rect(gx - 24, gy - 24, gw + 48, gh + 48, fill="#2A1A10"))
    b.append(rect(gx, gy, gw, gh, fill="url(#glass)"))
    # behind the glass: the dial at midnight and the pendulum below it
    b.append(circle(640, 250, 176, fill="#D8CDB2"))
    b.append(circle(640, 250, 176, fill="none", stroke="#B8934A", stroke_width=10))
    b.append(circle(640, 250, 150, fill="none", stroke="#8A7A5A", stroke_width=1.5))
    for i in range(60):
        a = i * math.pi / 30
        inner = 138 if i % 5 else 122
        b.append(path(f"M{640 + inner * math.sin(a):.1f},{250 - inner * math.cos(a):.1f} "
                      f"L{640 + 148 * math.sin(a):.1f},{250 - 148 * math.cos(a):.1f}", stroke="#3A3020",
                      stroke_width=5 if i % 5 == 0 else 1.5))
    b.append(path("M640,262 L640,150", stroke="#2A2018", stroke_width=9, stroke_linecap="round"))
    b.append(path("M640,262 L640,112", stroke="#2A2018", stroke_width=5, stroke_linecap="round"))
    b.append(circle(640, 250, 9, fill="#B8934A"))
    b.append(path("M640,426 L640,560", stroke="#8C7440", stroke_width=5))
    b.append(circle(640, 590, 110, fill="url(#pend)"))
    b.append(circle(640, 590, 40, fill="#B8934A"))
    b.append(circle(628, 578, 12, fill="#E6C98A", fill_opacity=0.7))
    # the glass darkens what lies behind it
    b.append(rect(gx, gy, gw, gh, fill="#101820", fill_opacity=0.45))
    # Nagi's reflection, faint over the dial: her bob, her face, her
    # shoulders (kept above the talk window, which covers the screen below y 480)
    refl = "#B4C0CC"
    b.append(path("M470,480 C480,400 530,370 590,366 C650,370 700,400 710,480 Z", fill=refl, fill_opacity=0.10))
    b.append(path("M528,262 C522,190 550,150 592,148 C636,150 662,190 656,262 C656,300 650,330 640,344 "
                  "L544,344 C534,330 528,300 528,262 Z", fill="#0A0E14", fill_opacity=0.35))
    b.append(ellipse(594, 270, 44, 56, fill=refl, fill_opacity=0.16))
    b.append(path("M548,200 C566,176 620,170 646,206 L640,226 C610,210 576,212 550,230 Z", fill="#0A0E14",
                  fill_opacity=0.35))
    # streaks of light across the glass
    b.append(polygon([(gx + 40, gy), (gx + 150, gy), (gx + 20, gy + gh), (gx - 90 + 40, gy + gh)], fill="#FFFFFF",
                     fill_opacity=0.05))
    b.append(polygon([(gx + 430, gy), (gx + 470, gy), (gx + 360, gy + gh), (gx + 320, gy + gh)], fill="#FFFFFF",
                     fill_opacity=0.06))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def event00_clockglass_child():
    gx, gy, gw, gh = GLASS
    # behind Nagi's reflected shoulder, small and half lost in the dark glass
    return svg(W, H, soot_child(790, 468, 220, opacity=0.85)
               + [ellipse(790, 468, 54, 9, fill=SOOT, fill_opacity=0.3)])


# --- chapter 0: festival night, twenty years ago -------------------------------------

def event01_festival():
    defs = [dusk_sky("sky", "#2E2A48", "#7A5470", "#D88A5A", 420),
            linear("stone", 0, 420, 0, 720, [(0, "#5A5060"), (1, "#2E2A34")]), vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#sky)")]
    b.append(path("M0,360 C200,320 420,340 640,330 C880,320 1080,300 1280,330 L1280,720 L0,720 Z", fill="#2A2434"))
    for i, x in enumerate((80, 230, 1060, 1200)):
        b += ash_tree(x, 430, 300, "#1C1824", lean=(-20 if i % 2 else 25), seed=i)
    # the stone stair going down to the town
    for i in range(9):
        y = 420 + i * 34
        inset = 330 - i * 30
        b.append(polygon([(inset, y), (W - inset, y), (W - inset + 30, y + 34), (inset - 30, y + 34)],
                         fill="#4A4252" if i % 2 else "#544C5C"))
        b.append(rect(inset - 30, y + 30, W - 2 * inset + 60, 4, fill="#2A2430", fill_opacity=0.6))
    b += stall(40, 380, 230, "#9A3A30")
    b += stall(1010, 380, 230, "#3A5A7A")
    # the bearers with the shrine on their shoulders, going down the stair
    # (raised clear of the talk window, which covers the screen below y 480)
    p = []
    for i in range(6):
        x = 470 + i * 62
        p.append(ellipse(x, 520, 16, 18, fill="#1E1A26"))
        p.append(path(f"M{x - 24},{640} L{x - 20},{540} L{x + 20},{540} L{x + 24},{640} Z", fill="#1E1A26"))
        p.append(path(f"M{x - 22},{552} L{x + 22},{552} L{x + 18},{562} L{x - 18},{562} Z", fill="#E8E0D0"))
    p.append(rect(430, 494, 420, 10, fill="#8A2E22"))
    p.append(polygon([(560, 494), (720, 494), (700, 430), (580, 430)], fill="#1A1418"))
    p.append(polygon([(540, 436), (740, 436), (640, 380)], fill="#201A1E"))
    # the gilt finial on the roof
    p.append(path("M640,380 C630,370 632,356 640,344 C648,356 650,370 640,380 Z", fill="#D6B060"))
    p.append(circle(640, 384, 6, fill="#D6B060"))
    p.append(path("M540,436 L740,436", stroke="#D6B060", stroke_width=4))
    p.append(path("M590,494 L590,440 M690,494 L690,440", stroke="#D6B060", stroke_width=3))
    b.append(group(p, "translate(0 -110)"))
    b += lanterns(90, -20, 1300, 12, 60)
    b += lanterns(170, 140, 1140, 8, 30)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def stall(x, y, width, awning):
    """A festival stall: a striped awning over a lit counter."""
    out = [rect(x, y, width, 150, fill="#2A2224"),
           rect(x + 10, y + 20, width - 20, 70, fill="#E8B070", fill_opacity=0.55),
           rect(x - 10, y + 90, width + 20, 16, fill="#5A4030")]
    stripes = 6
    for i in range(stripes):
        sx = x - 10 + i * (width + 20) / stripes
        out.append(polygon([(sx, y - 30), (sx + (width + 20) / stripes, y - 30), (sx + (width + 20) / stripes, y + 8),
                            (sx, y + 8)], fill=awning if i % 2 == 0 else "#D8CFC0"))
    for i in range(4):
        out.append(circle(x + 30 + i * (width - 60) / 3, y + 80, 8, fill="#C8A060"))
    return out


def living_wall(defs, floor=600):
    """The living room's faded green wall and the boards below it."""
    defs.append(linear("wall", 0, 0, 0, floor, [(0, "#3E4A3C"), (1, "#2C3630")]))
    defs.append(linear("floor", 0, floor, 0, H, [(0, "#4A3626"), (1, "#2E2118")]))
    b = [rect(0, 0, W, floor, fill="url(#wall)"), rect(0, floor, W, H - floor, fill="url(#floor)"),
         rect(0, floor - 8, W, 12, fill="#231A12")]
    for i in range(0, W, 80):
        b.append(path(f"M{i},0 L{i},{floor - 8}", stroke="#46524A", stroke_width=2, stroke_opacity=0.35))
    return b


def dragonfly(x, y, scale, colour="#E8E4DA"):
    """A white dragonfly of the yukata pattern: a slim body, four wings."""
    out = [path(f"M{x},{y - 4 * scale} L{x},{y + 13 * scale}", stroke=colour, stroke_width=2.2 * scale,
                stroke_linecap="round")]
    for side in (-1, 1):
        for dy, angle in ((0, -12), (4 * scale, 14)):
            cx = x + side * 6 * scale
            out.append(ellipse(cx, y + dy, 6 * scale, 1.8 * scale, fill=colour,
                               transform=f"rotate({side * angle} {cx:.1f} {y + dy:.1f})"))
    return out


def event01_girls():
    defs = [glow("warm", 640, 160, 560, "#E8B070", 0.35), vignette("vig")]
    b = living_wall(defs, floor=500)
    b.append(rect(0, 0, W, H, fill="url(#warm)"))
    b += cuckoo_clock(640, 150, 1.1, hands=(7, 40))
    # Nagi in indigo with white dragonflies, Sayo in pale blue with a red obi,
    # both looking up at the clock, their backs to us
    b += child(530, 570, 300, colour="#2A2428", yukata="#2E3A66", obi="#D8C9A0", skin="#D9A888", bob=True)
    s = 3.0
    for dx, dy in ((-12, 24), (10, 34), (-6, 60), (14, 14)):
        cx, cy = 530 + dx * s, 570 - dy * s
        b += dragonfly(cx, cy, 1.0)
    b += child(760, 576, 282, colour="#2A2020", yukata="#9CC0D8", obi="#B8362E", skin="#D9A888", cords="#B8362E")
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def event01_counting():
    defs = [glow("warm", 560, 260, 520, "#E0A868", 0.3), vignette("vig")]
    b = living_wall(defs)
    b.append(rect(0, 0, W, H, fill="url(#warm)"))
    b += cuckoo_clock(820, 170, 1.0, hands=(8, 5))
    # young Nagi, face to the wall, her arms folded over her eyes
    x, feet, size = 560, 760, 520
    b.append(ellipse(x + 40, 330, 120, 190, fill="#101410", fill_opacity=0.12))
    b.append(ellipse(x + 40, 340, 90, 150, fill="#101410", fill_opacity=0.12))
    b += counting_child(x, feet, size)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def counting_child(x, feet, size, opacity=1.0):
    """Young Nagi counting, seen from behind: indigo yukata with white
    dragonflies, her arms raised and folded over her eyes."""
    k = size / 100
    a = dict(fill_opacity=opacity)
    out = child(x, feet, size, colour="#2A2428", opacity=opacity, yukata="#2E3A66", obi="#D8C9A0", skin="#D9A888",
                bob=True)
    for dx, dy in ((-8, 30), (7, 20), (-3, 12)):
        out += dragonfly(x + dx * k, feet - dy * k, 1.6 * size / 520)
    out.append(path(f"M{x - 25 * k},{feet - 70 * k} C{x - 20 * k},{feet - 92 * k} {x + 20 * k},{feet - 92 * k} "
                    f"{x + 25 * k},{feet - 70 * k} L{x + 14 * k},{feet - 66 * k} L{x - 14 * k},{feet - 66 * k} Z",
                    fill="#2E3A66", **a))
    out.append(ellipse(x - 14 * k, feet - 86 * k, 5 * k, 4 * k, fill="#D9A888", **a))
    out.append(ellipse(x + 14 * k, feet - 86 * k, 5 * k, 4 * k, fill="#D9A888", **a))
    return out


def event01_hall():
    defs = [linear("dark", 0, 0, 0, H, [(0, "#0E1016"), (1, "#1A1C24")]),
            vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#dark)")]
    # a corridor going away into the dark: walls, floor boards, doors
    vx, vy = 640, 300
    b.append(polygon([(0, 0), (vx - 90, vy - 110), (vx - 90, vy + 90), (0, H)], fill="#1C1E26"))
    b.append(polygon([(W, 0), (vx + 90, vy - 110), (vx + 90, vy + 90), (W, H)], fill="#181A22"))
    b.append(polygon([(0, H), (vx - 90, vy + 90), (vx + 90, vy + 90), (W, H)], fill="#22201E"))
    for i in range(1, 9):
        far_x = vx - 90 + i * 20
        b.append(path(f"M{far_x},{vy + 90} L{i * 160 - 80},{H}", stroke="#161412", stroke_width=2, stroke_opacity=0.6))
    b.append(rect(vx - 90, vy - 110, 180, 200, fill="#0C0D10"))
    b.append(rect(vx - 60, vy - 96, 120, 184, fill="#1E1814"))
    b.append(circle(vx + 44, vy - 4, 4, fill="#6A5A3A"))
    # the faint light under the door at the end, spilling on the boards
    b.append(rect(vx - 60, vy + 86, 120, 3, fill="#E8B870", fill_opacity=0.9))
    b.append(polygon([(vx - 60, vy + 89), (vx + 60, vy + 89), (vx + 120, vy + 140), (vx - 120, vy + 140)],
                     fill="#E8B870", fill_opacity=0.12))
    for side in (-1, 1):
        for j, t in enumerate((0.3, 0.62)):
            x_out = vx + side * (90 + (640 - 90) * t)
            top = vy - 110 - (330 - 110) * t * 0.9
            bot = vy + 90 + (H - vy - 90) * t * 0.8
            w = 70 * (0.4 + t)
            b.append(polygon([(x_out, top + 60 * t), (x_out + side * w, top + 40 * t), (x_out + side * w, bot - 20 * t),
                              (x_out, bot)], fill="#2A2420"))
            b.append(circle(x_out + side * w * 0.8, (top + bot) / 2, 4 * (0.5 + t), fill="#8A7A50"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


# --- chapter 0: Kasumibuchi -----------------------------------------------------------

def lake_land(defs, horizon=380):
    defs.append(dusk_sky("sky", "#3A3652", "#8A6C7E", "#D8A070", horizon))
    defs.append(linear("lake", 0, horizon, 0, H, [(0, "#8A8C96"), (1, "#4A4E5A")]))
    b = [rect(0, 0, W, H, fill="url(#sky)")]
    b.append(path(f"M0,{horizon - 60} C180,{horizon - 120} 360,{horizon - 90} 520,{horizon - 130} "
                  f"C700,{horizon - 170} 900,{horizon - 100} 1080,{horizon - 140} C1180,{horizon - 160} 1240,{horizon - 120} "
                  f"1280,{horizon - 110} L1280,{horizon} L0,{horizon} Z", fill="#4A4258"))
    b.append(path(f"M0,{horizon - 20} C220,{horizon - 60} 480,{horizon - 30} 700,{horizon - 50} C900,{horizon - 70} "
                  f"1100,{horizon - 30} 1280,{horizon - 40} L1280,{horizon} L0,{horizon} Z", fill="#3A3448"))
    b.append(rect(0, horizon, W, H - horizon, fill="url(#lake)"))
    for i in range(14):
        y = horizon + 12 + i * i * 1.8
        b.append(path(f"M{(i * 97) % 900},{y:.0f} l{120 + i * 10},0", stroke="#C8C4C8", stroke_width=1.5,
                      stroke_opacity=0.25))
    return b


def car_window(b):
    """The frame of a car's side window, dark, around the picture."""
    b.append(path("M0,0 L1280,0 L1280,720 L0,720 Z M90,130 C90,100 110,84 150,84 L1090,84 C1160,84 1200,120 1220,180 "
                  "L1230,560 C1230,600 1210,620 1170,620 L130,620 C100,620 90,600 90,570 Z", fill="#17161A",
                  fill_rule="evenodd"))
    b.append(path("M90,130 C90,100 110,84 150,84 L1090,84 C1160,84 1200,120 1220,180 L1230,560 C1230,600 1210,620 "
                  "1170,620 L130,620 C100,620 90,600 90,570 Z", fill="none", stroke="#2C2A30", stroke_width=10))
    b.append(polygon([(200, 84), (360, 84), (150, 620), (40, 620)], fill="#FFFFFF", fill_opacity=0.05))
    b.append(rect(0, 640, W, 80, fill="#232126"))
    b.append(rect(0, 640, W, 6, fill="#38363C"))


def event02_road():
    defs = [vignette("vig")]
    b = lake_land(defs, 330)
    # the roadside ash trees rushing past and the verge, above the talk window
    b.append(path("M0,440 C300,420 700,430 1280,410 L1280,720 L0,720 Z", fill="#2E3228"))
    for i, x in enumerate((180, 420, 860, 1120)):
        b += ash_tree(x, 450, 330, "#22261E", lean=10, seed=10 + i)
    car_window(b)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def event02_road_figure():
    # under the ash tree at x 860, on the verge
    return svg(W, H, soot_child(800, 446, 112, opacity=0.95) + [ellipse(800, 446, 26, 5, fill=SOOT, fill_opacity=0.4)])


def event02_shore():
    defs = [vignette("vig")]
    b = lake_land(defs, 360)
    # the house on its hill above the far shore, one lit window
    b.append(path("M880,300 L880,262 L920,240 L960,262 L960,300 Z", fill="#231E2A"))
    b.append(rect(900, 268, 8, 10, fill="#E8B070", fill_opacity=0.7))
    # reeds of the near shore
    b.append(path("M0,640 C200,600 420,620 560,660 L560,720 L0,720 Z", fill="#2A2C26"))
    for i in range(26):
        x = 10 + i * 21
        b.append(path(f"M{x},{700} Q{x + 6},{640 - (i % 5) * 12} {x + 14},{600 - (i % 7) * 10}", fill="none",
                      stroke="#3A3C30", stroke_width=3, stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def event02_shore_mist():
    defs = [linear("mist", 0, 300, 0, 470, [(0, "#E8E4EC", 0), (0.5, "#E8E4EC", 0.4), (1, "#E8E4EC", 0)])]
    b = []
    for i, (y, amp) in enumerate(((330, 14), (370, 20), (410, 12))):
        b.append(path(f"M-40,{y} C220,{y - amp} 420,{y + amp} 680,{y} C900,{y - amp} 1100,{y + amp} 1320,{y} "
                      f"L1320,{y + 60} C1100,{y + 60 + amp} 900,{y + 40} 680,{y + 60} C420,{y + 80} 220,{y + 40} -40,{y + 60} Z",
                      fill="url(#mist)"))
    return svg(W, H, b, defs)


def event02_shore_figure():
    # ankle-deep in the water on the far shore, below the house
    b = soot_child(900, 372, 58, opacity=0.95)
    b.append(ellipse(900, 372, 16, 3, fill="#C8C4C8", fill_opacity=0.5))
    b.append(path("M884,378 l32,0", stroke="#C8C4C8", stroke_width=1.5, stroke_opacity=0.4))
    return svg(W, H, b)


def stone_steps(height, colours, edge):
    """The house's hundred stone steps seen from their foot, climbing
    `height` up the picture and narrowing with the distance; the treads
    alternate between the two `colours`, each with a dark `edge`."""
    out = []
    steps = 22
    for i in range(steps):
        t = i / steps
        y = 720 - t * height
        half = 330 - t * 250
        nxt = 330 - (i + 1) / steps * 250
        rise = height / steps
        out.append(polygon([(640 - half, y), (640 + half, y), (640 + nxt, y - rise), (640 - nxt, y - rise)],
                           fill=colours[i % 2]))
        out.append(rect(640 - half, y - 3, 2 * half, 3, fill=edge, fill_opacity=0.7))
    return out


def event02_stair():
    defs = [dusk_sky("sky", "#2C2844", "#6E5270", "#C07E5E", 360), glow("lamp", 640, 150, 180, "#F2B86A", 0.8),
            vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#sky)")]
    for i, x in enumerate((90, 260, 380, 900, 1030, 1190)):
        b += ash_tree(x, 700, 560 - (i % 3) * 60, "#1A1622", lean=(-30 if x > 640 else 30), seed=20 + i)
    # the house at the top, its porch lamp
    b.append(polygon([(480, 210), (640, 90), (800, 210)], fill="#1C1620"))
    b.append(rect(500, 200, 280, 120, fill="#241E28"))
    b.append(rect(610, 220, 60, 100, fill="#120E12"))
    b.append(circle(640, 150, 180, fill="url(#lamp)"))
    b.append(rect(632, 184, 16, 20, fill="#F6D08A"))
    # a hundred steps climbing to it, narrowing with the distance
    b += stone_steps(400, ("#4E4656", "#5A5260"), "#2A2430")
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


# --- chapter 1: the east room ---------------------------------------------------------

def candle(x, base, height, lit, defs, gid):
    """A white candle in a brass candlestick; lit, with its flame and glow."""
    out = [path(f"M{x - 34},{base} L{x + 34},{base} L{x + 22},{base - 14} L{x + 8},{base - 20} L{x + 8},{base - 60} "
                f"L{x + 20},{base - 66} L{x - 20},{base - 66} L{x - 8},{base - 60} L{x - 8},{base - 20} L{x - 22},{base - 14} Z",
                fill="#B08A44"),
           path(f"M{x - 6},{base - 20} L{x - 6},{base - 60}", stroke="#E2C47E", stroke_width=3, stroke_opacity=0.7),
           rect(x - 13, base - 66 - height, 26, height, fill="#EDE6D6"),
           rect(x + 4, base - 66 - height, 9, height, fill="#CFC6B2"),
           ellipse(x, base - 66 - height, 13, 4, fill="#F6F1E4"),
           path(f"M{x},{base - 66 - height} L{x + 1},{base - 76 - height}", stroke="#2A2420", stroke_width=2.5,
                stroke_linecap="round")]
    if lit:
        defs.append(glow(gid, x, base - 90 - height, 420, "#F4B860", 0.55))
        out.insert(0, circle(x, base - 90 - height, 420, fill=f"url(#{gid})"))
        out.append(path(f"M{x},{base - 118 - height} C{x + 11},{base - 98 - height} {x + 9},{base - 78 - height} "
                        f"{x},{base - 74 - height} C{x - 9},{base - 78 - height} {x - 11},{base - 98 - height} {x},{base - 118 - height} Z",
                        fill="#F8C86A"))
        out.append(ellipse(x, base - 84 - height, 4, 8, fill="#FFF4D8"))
    return out


def photograph(x, y, w, h, sitter):
    """A framed black-and-white photograph on the altar; the sitter is a
    soft tonal shape, no features."""
    out = [rect(x - 6, y - 6, w + 12, h + 12, fill="#1C1410"), rect(x, y, w, h, fill="#B8B2A4"),
           rect(x, y, w, h * 0.5, fill="#CFC9BA", fill_opacity=0.6)]
    cx = x + w / 2
    if sitter == "man":
        out += [path(f"M{x + w * 0.14},{y + h} C{x + w * 0.18},{y + h * 0.7} {x + w * 0.82},{y + h * 0.7} {x + w * 0.86},{y + h} Z",
                     fill="#4A4640"),
                ellipse(cx, y + h * 0.45, w * 0.18, h * 0.2, fill="#8A8274"),
                path(f"M{cx - w * 0.19},{y + h * 0.4} C{cx - w * 0.2},{y + h * 0.2} {cx + w * 0.2},{y + h * 0.2} {cx + w * 0.19},{y + h * 0.4} Z",
                     fill="#3A3630")]
    else:
        out += [path(f"M{x + w * 0.2},{y + h} C{x + w * 0.24},{y + h * 0.74} {x + w * 0.76},{y + h * 0.74} {x + w * 0.8},{y + h} Z",
                     fill="#8C96A0"),
                ellipse(cx, y + h * 0.52, w * 0.17, h * 0.17, fill="#9A9284"),
                path(f"M{cx - w * 0.18},{y + h * 0.5} C{cx - w * 0.18},{y + h * 0.3} {cx + w * 0.18},{y + h * 0.3} {cx + w * 0.18},{y + h * 0.5} Z",
                     fill="#3A3630"),
                ellipse(cx - w * 0.22, y + h * 0.46, w * 0.07, h * 0.08, fill="#3A3630"),
                ellipse(cx + w * 0.22, y + h * 0.46, w * 0.07, h * 0.08, fill="#3A3630")]
    out.append(path(f"M{x - 6},{y - 6} L{x + w * 0.3},{y - 6} L{x - 6},{y + h * 0.3} Z", fill="#1A1A1A", fill_opacity=0.9))
    out.append(path(f"M{x + w * 0.7},{y - 6} L{x + w + 6},{y - 6} L{x + w + 6},{y + h * 0.3} Z", fill="#1A1A1A", fill_opacity=0.9))
    return out


def still16():
    """The altar shelf, close: the photographs, and the white candle that was
    not there before, a thread of smoke still rising from its wick."""
    defs = [linear("wall", 0, 0, 0, H, [(0, "#2A2620"), (1, "#1A1612")]),
            linear("smoke", 0, 120, 0, 420, [(0, "#D8D4CC", 0), (1, "#D8D4CC", 0.7)]),
            glow("amber", 640, 300, 700, "#C88A40", 0.35), vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#wall)"), rect(0, 0, W, H, fill="url(#amber)")]
    # the altar cabinet: black lacquer, gilt inside, doors half open
    b.append(rect(300, 40, 680, 520, fill="#14100E"))
    b.append(rect(360, 80, 560, 460, fill="#3A2A16"))
    b.append(rect(380, 100, 520, 420, fill="#5A4020", fill_opacity=0.8))
    b.append(polygon([(300, 40), (380, 70), (380, 560), (300, 580)], fill="#1C1612"))
    b.append(polygon([(980, 40), (900, 70), (900, 560), (980, 580)], fill="#1C1612"))
    b.append(path("M380,70 L380,560 M900,70 L900,560", stroke="#B08A44", stroke_width=4))
    b.append(rect(380, 340, 520, 14, fill="#2A1E12"))
    b += photograph(450, 150, 150, 180, "man")
    b += photograph(680, 170, 130, 160, "girl")
    # the shelf in front, an incense bowl and the candle
    b.append(rect(200, 560, 880, 40, fill="#4A3420"))
    b.append(rect(200, 600, 880, 120, fill="#2A1E14"))
    b.append(ellipse(820, 548, 60, 16, fill="#6A5A48"))
    b.append(path("M760,548 C770,590 870,590 880,548 Z", fill="#5A4A38"))
    b.append(path("M800,540 L790,470 M818,540 L822,480", stroke="#8A7A60", stroke_width=2))
    b += candle(560, 560, 150, False, defs, "c16")
    # the thread of smoke from the wick, curling up
    b.append(path("M561,334 C548,300 578,270 560,236 C544,206 574,176 556,140 C546,120 560,100 552,80", fill="none",
                  stroke="url(#smoke)", stroke_width=3.5, stroke_linecap="round"))
    b.append(path("M561,334 C552,312 568,296 560,276", fill="none", stroke="#EDEAE4", stroke_width=2, stroke_opacity=0.7,
                  stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def still24():
    """The east room in candlelight: Toya in front, his back to us, and in
    the shadow behind him the small girl in her blue yukata, turned away,
    soot on her hands."""
    defs = [linear("room", 0, 0, 0, H, [(0, "#1E1A16"), (1, "#120F0C")]),
            linear("parka", 0, 360, 0, 720, [(0, "#5E6240"), (1, "#3A3C28")]), vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#room)")]
    # the paper window, faintly lit, and the altar shelf in the dark
    b.append(rect(120, 80, 420, 300, fill="#3A3428"))
    for i in range(1, 4):
        b.append(path(f"M{120 + i * 105},80 L{120 + i * 105},380", stroke="#1E1A14", stroke_width=6))
    for j in range(1, 3):
        b.append(path(f"M120,{80 + j * 100} L540,{80 + j * 100}", stroke="#1E1A14", stroke_width=6))
    b.append(rect(620, 120, 300, 260, fill="#0E0B09"))
    b.append(rect(640, 140, 260, 220, fill="#2A1E10", fill_opacity=0.8))
    b.append(rect(0, 460, W, 260, fill="#2A2218"))
    b.append(rect(0, 456, W, 8, fill="#1A140E"))
    b += candle(210, 600, 90, True, defs, "c24")
    b.append(rect(90, 600, 260, 26, fill="#3A2A1A"))
    # the girl, half lost in the shadow between the window and the altar
    b += child(520, 520, 230, colour="#1A1410", yukata="#5E7A90", obi="#7A2A24", skin="#8A6A58", hands=SOOT,
               cords="#7A2A24", sooty_hem=True)
    b.append(ellipse(520, 522, 50, 8, fill="#000000", fill_opacity=0.35))
    b.append(rect(0, 0, W, H, fill="#0A0806", fill_opacity=0.35))
    # Toya from behind, lit at the left by the candle: parka, hood, hair
    b.append(path("M640,720 C640,560 700,480 800,460 L1000,460 C1100,480 1160,560 1170,720 Z", fill="url(#parka)"))
    b.append(path("M640,720 C640,560 700,480 800,460 L790,520 C720,560 700,640 700,720 Z", fill="#9A8A50",
                  fill_opacity=0.35))
    b.append(path("M872,396 L928,396 L934,470 L866,470 Z", fill="#B88C70"))
    b.append(path("M872,396 L884,396 L880,470 L866,470 Z", fill="#D0A486", fill_opacity=0.7))
    # the hood of the parka, bunched at the back of his neck
    b.append(path("M776,482 C790,428 850,432 900,440 C950,432 1010,428 1024,482 C990,508 810,508 776,482 Z",
                  fill="#545838"))
    b.append(path("M800,476 C830,452 970,452 1000,476", fill="none", stroke="#3A3C26", stroke_width=4,
                  stroke_linecap="round"))
    b.append(ellipse(806, 350, 11, 20, fill="#C89C80"))
    b.append(ellipse(994, 350, 10, 19, fill="#9A7460"))
    # hair seen from behind: the crown's whorl, locks over the nape and ears
    tips = [976, 964, 952, 940, 928, 916, 904, 892, 880, 868, 856, 844, 832, 820]
    nape = " ".join(f"Q{(a + b) / 2:.0f},{424 - abs(a + b - 1800) * 0.06:.0f} {b},{404 + (8 if b in (880, 904) else 0)}"
                    for a, b in zip(tips, tips[1:]))
    b.append(path(f"M800,350 C796,250 846,206 900,206 C954,206 1004,250 1000,350 C998,374 990,392 976,404 {nape} "
                  "C810,392 802,374 800,350 Z", fill="#84603F"))
    b.append(path("M892,214 C884,186 906,176 918,188 C908,186 902,194 904,214 Z", fill="#84603F"))
    for d in ("M900,236 C870,260 850,310 846,370", "M910,240 C930,280 940,330 936,388",
              "M896,250 C890,300 892,350 898,396", "M918,236 C960,256 980,290 984,330"):
        b.append(path(d, fill="none", stroke="#6A4A30", stroke_width=2.2, stroke_opacity=0.7, stroke_linecap="round"))
    b.append(path("M812,330 C816,270 850,232 890,226", fill="none", stroke="#C89A66", stroke_width=6,
                  stroke_opacity=0.6, stroke_linecap="round"))
    # the temples of his glasses over the ears
    b.append(path("M800,334 L830,330", stroke="#5E5046", stroke_width=3, stroke_linecap="round"))
    b.append(path("M1000,334 L970,330", stroke="#5E5046", stroke_width=3, stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


# --- stage 2-3: the shrine -------------------------------------------------------

LACQUER = "#120A08"
GOLD = "#C8A048"
VERMILION = "#B8321E"


def shrine_front(b, cx, top, width, height, doors_open):
    """The portable shrine's body seen from the front: black lacquer between
    gilt posts, a gilt sill, the roof's dark sweep and its gilt bird."""
    x0, x1 = cx - width / 2, cx + width / 2
    bottom = top + height
    b.append(rect(x0, top, width, height, fill=LACQUER))
    for x in (x0, x1 - 24):
        b.append(rect(x, top, 24, height, fill=GOLD))
    b.append(rect(x0, top, width, 20, fill=GOLD))
    b.append(rect(x0 - 30, bottom, width + 60, 28, fill=GOLD))
    roof = [(x0 - 130, top), (cx, top - 190), (x1 + 130, top)]
    b.append(polygon(roof, fill="#0C0605"))
    b.append(polygon(roof, fill="none", stroke=GOLD, stroke_width=10))
    b.append(path(f"M{cx},{top - 190} L{cx},{top - 240} C{cx - 40},{top - 256} {cx - 52},{top - 290} {cx - 22},{top - 306} "
                  f"C{cx},{top - 290} {cx + 40},{top - 306} {cx + 62},{top - 292} C{cx + 50},{top - 262} {cx + 24},{top - 248} "
                  f"{cx},{top - 240} Z", fill=GOLD))
    for k in range(7):
        b.append(circle(x0 + 60 + k * (width - 120) / 6, top + 44, 9, fill=GOLD))
    # The inner shrine: a dark niche and its silk cushion.
    nx0, nw = cx - 150, 300
    b.append(rect(nx0, top + 90, nw, height - 120, fill="#060303"))
    b.append(rect(nx0, top + 90, nw, height - 120, fill="none", stroke=GOLD, stroke_width=6))
    b.append(ellipse(cx, bottom - 58, 120, 26, fill="#8A2A1A"))
    b.append(ellipse(cx, bottom - 62, 104, 18, fill="#D8C8A8", fill_opacity=0.8))
    if doors_open:
        for side in (-1, 1):
            hinge = cx + side * 150
            outer = hinge + side * 130
            b.append(polygon([(hinge, top + 90), (outer, top + 60), (outer, bottom + 10), (hinge, bottom - 30)],
                             fill="#1C100C"))
            b.append(polygon([(hinge, top + 90), (outer, top + 60), (outer, bottom + 10), (hinge, bottom - 30)],
                             fill="none", stroke=GOLD, stroke_width=5))
            b.append(circle(hinge + side * 96, (top + bottom) / 2, 8, fill=GOLD))
    else:
        b.append(path(f"M{cx},{top + 90} L{cx},{bottom - 30}", stroke=GOLD, stroke_width=4))


def still25():
    """The shrine rattling on its stand, seen from low by the door: the
    stand in the lantern light, the shrine blurred by its shaking, the
    lanterns swinging under the beam."""
    defs = [linear("wall25", 0, 0, 0, H, [(0, "#2A2018"), (1, "#120C08")]),
            glow("lamp25", 640, 300, 640, "#D88A50", 0.28), vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#wall25)"), rect(0, 0, W, H, fill="url(#lamp25)")]
    b.append(rect(0, 70, W, 22, fill="#2A1A10"))
    for k in range(7):
        cx, swing = 120 + k * 175, (-1) ** k * 14
        b.append(path(f"M{cx},92 L{cx + swing},140", stroke="#1A100A", stroke_width=3))
        b.append(ellipse(cx + swing, 176, 30, 40, fill="#D8CCB0", fill_opacity=0.85))
        b.append(ellipse(cx + swing, 176, 14, 24, fill=VERMILION, fill_opacity=0.45))
        b.append(path(f"M{cx + swing - 40},150 q-8,26 0,52 M{cx + swing + 40},150 q8,26 0,52", stroke="#E8E0CC",
                      stroke_width=2, stroke_opacity=0.45))
    b.append(rect(0, 600, W, 120, fill="#3A2A1C"))
    b.append(rect(260, 560, 760, 70, fill="#2A160E"))
    b.append(rect(240, 548, 800, 18, fill="#4A2A1A"))
    # The poles and, ghosted either side, the shrine caught mid-jolt.
    for dx, opacity in ((-16, 0.25), (16, 0.25), (0, 1.0)):
        g = []
        g.append(rect(120 + dx, 500, 1040, 26, fill=VERMILION))
        shrine_front(g, 640 + dx, 290, 460, 210, doors_open=False)
        b.append(group(g, opacity=opacity))
    for y in (330, 400, 470):
        for side in (-1, 1):
            x = 640 + side * 300
            b.append(path(f"M{x},{y} q{side * 18},-10 {side * 36},0 M{x + side * 10},{y + 16} q{side * 18},-10 {side * 36},0",
                          stroke="#F0E6D0", stroke_width=3, stroke_opacity=0.55, stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def still26():
    """The shrine's close-up: its little doors swung wide, the dark niche
    inside and the silk cushion where the mirror sits."""
    defs = [linear("wall26", 0, 0, 0, H, [(0, "#1E1610"), (1, "#0E0906")]),
            glow("gold26", 640, 420, 560, "#C89048", 0.22), vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#wall26)"), rect(0, 0, W, H, fill="url(#gold26)")]
    b.append(rect(0, 470, W, 250, fill="#1A100A"))
    b.append(rect(0, 470, W, 26, fill=VERMILION))
    b.append(rect(0, 470, W, 8, fill="#D8583A"))
    # Drawn high in the frame: the mirror must clear the talk window below.
    shrine_front(b, 640, 130, 620, 310, doors_open=True)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def still26_mirror():
    """The mirror on its cushion, in the coordinates of the close-up: a disc
    of bright metal in a gilt rim, a cord knotted through its boss."""
    defs = [radial("face26", 624, 284, 100, [(0, "#F4F2E8"), (0.55, "#B8BCB4"), (1, "#6A706C")])]
    b = [circle(640, 306, 84, fill="#3A2A10"), circle(640, 306, 76, fill="url(#face26)"),
         circle(640, 306, 76, fill="none", stroke=GOLD, stroke_width=7),
         path("M602,272 C618,258 640,254 660,260", stroke="#FFFFFF", stroke_width=5, stroke_opacity=0.6,
              stroke_linecap="round"),
         circle(640, 306, 12, fill=GOLD), path("M628,316 C616,346 608,360 600,372 M652,316 C664,346 672,360 680,372",
                                              stroke=VERMILION, stroke_width=5, stroke_linecap="round")]
    return svg(W, H, b, defs)


def still26_light():
    """The light the true mirror catches: pale rays fanning from it."""
    b = []
    for k in range(16):
        a = k * math.pi / 8 + 0.1
        x1, y1 = 640 + 900 * math.cos(a - 0.06), 306 + 900 * math.sin(a - 0.06)
        x2, y2 = 640 + 900 * math.cos(a + 0.06), 306 + 900 * math.sin(a + 0.06)
        b.append(polygon([(640, 306), (x1, y1), (x2, y2)], fill="#FFF4D8", fill_opacity=0.22))
    return svg(W, H, b)


def still26_glow():
    """A soft ring of light round the mirror."""
    defs = [radial("ring26", 640, 306, 200, [(0, "#FFFFFF", 0), (0.4, "#FFF0C8", 0.75), (1, "#FFF0C8", 0)])]
    return svg(W, H, [circle(640, 306, 200, fill="url(#ring26)")], defs)



def still26_syuutyuu():
    """The burst after the scream: black lines rushing in to the mirror
    from every edge, the middle left clear."""
    rng = random.Random(26)
    b = []
    for k in range(72):
        a = k * 2 * math.pi / 72 + rng.uniform(-0.03, 0.03)
        inner = rng.uniform(230, 330)
        spread = rng.uniform(0.008, 0.02)
        far = 900
        b.append(polygon([(640 + inner * math.cos(a), 306 + inner * math.sin(a)),
                          (640 + far * math.cos(a - spread), 306 + far * math.sin(a - spread)),
                          (640 + far * math.cos(a + spread), 306 + far * math.sin(a + spread))],
                         fill="#080405", fill_opacity=0.85))
    return svg(W, H, b)


def still30():
    """The south room's closet door, close: old cedar boards in the
    moonlight, a small keyhole plate, the dark gap of the open door at the
    left; the knives fly at it from outside the picture."""
    defs = [linear("door30", 0, 0, W, 0, [(0, "#3A2A1E"), (0.5, "#5A4430"), (1, "#3A2A1E")]),
            glow("moon30", 900, 200, 620, "#9AB4D8", 0.25), vignette("vig")]
    b = [rect(0, 0, W, H, fill="#0C0A0C"), rect(200, 0, 880, H, fill="url(#door30)")]
    for k in range(1, 6):
        x = 200 + k * 147
        b.append(rect(x - 3, 0, 6, H, fill="#22180F", fill_opacity=0.8))
    rng = random.Random(30)
    for _ in range(40):
        x = rng.uniform(210, 1070)
        y = rng.uniform(0, H)
        b.append(path(f"M{x:.0f},{y:.0f} C{x + 8:.0f},{y + 60:.0f} {x - 6:.0f},{y + 120:.0f} {x + 4:.0f},{y + 180:.0f}",
                      stroke="#2A1E14", stroke_width=2, stroke_opacity=0.5))
    b.append(rect(150, 0, 50, H, fill="#050405"))
    b.append(rect(1000, 330, 40, 70, fill="#A8A8B0", stroke="#5A5A62", stroke_width=3, rx=6))
    b.append(circle(1020, 356, 6, fill="#101012"))
    b.append(rect(1022, 356, 2, 20, fill="#101012"))
    b.append(rect(0, 0, W, H, fill="url(#moon30)"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def still30_knife():
    """One kitchen knife standing in the wood, point down: a worn wooden
    handle with two brass rivets above a steel blade whose lower part is
    sunk in the door, with a short dark split where it went in."""
    defs = [linear("blade30", 20, 0, 60, 0, [(0, "#E8ECF0"), (0.6, "#A8B0B8"), (1, "#6A727A")])]
    b = [rect(24, 0, 32, 120, fill="#4A2E1C", stroke="#26160C", stroke_width=3, rx=8),
         circle(40, 30, 5, fill="#C49A4A"), circle(40, 86, 5, fill="#C49A4A"),
         rect(20, 118, 40, 10, fill="#8A9098"),
         polygon([(22, 128), (60, 128), (60, 250), (40, 290), (22, 250)], fill="url(#blade30)"),
         path("M26,140 L26,250", stroke="#FFFFFF", stroke_width=2, stroke_opacity=0.5),
         rect(10, 262, 60, 6, fill="#120C08", fill_opacity=0.8)]
    return svg(80, 300, b, defs)


# --- chapter 4: the kitchen ---------------------------------------------------------

IMARI_BLUE = "#2F4F8E"
IMARI_RED = "#B8402A"
IMARI_GOLD = "#C9A24A"
PORCELAIN = "#EEEAE0"


def imari_platter(cx, cy, rx, ry):
    """The big Imari platter seen at a slant: a white rim of alternating
    blue and red panels edged in gold, and a blue medallion with a white
    chrysanthemum in the well."""
    out = [ellipse(cx, cy + ry * 0.18, rx * 1.02, ry * 1.02, fill="#0C0A08", fill_opacity=0.5),
           ellipse(cx, cy, rx, ry, fill=PORCELAIN, stroke="#B8B0A0", stroke_width=3)]
    panels = 12
    for k in range(panels):
        a0, a1 = 2 * math.pi * k / panels, 2 * math.pi * (k + 0.78) / panels
        pts = []
        for a in (a0, (a0 + a1) / 2, a1):
            pts.append((cx + rx * 0.92 * math.cos(a), cy + ry * 0.92 * math.sin(a)))
        for a in (a1, (a0 + a1) / 2, a0):
            pts.append((cx + rx * 0.66 * math.cos(a), cy + ry * 0.66 * math.sin(a)))
        out.append(polygon(pts, fill=IMARI_BLUE if k % 2 == 0 else IMARI_RED, fill_opacity=0.92,
                           stroke=IMARI_GOLD, stroke_width=1.5))
    out.append(ellipse(cx, cy, rx * 0.6, ry * 0.6, fill=PORCELAIN, stroke=IMARI_GOLD, stroke_width=2))
    out.append(ellipse(cx, cy, rx * 0.4, ry * 0.4, fill=IMARI_BLUE))
    for k in range(12):
        a = 2 * math.pi * k / 12
        out.append(ellipse(cx + rx * 0.2 * math.cos(a), cy + ry * 0.2 * math.sin(a), rx * 0.09, ry * 0.06,
                           fill=PORCELAIN))
    out.append(ellipse(cx, cy, rx * 0.08, ry * 0.08, fill=IMARI_GOLD))
    return out


def place_setting(x, y, scale, chopsticks_right):
    """One place laid for a meal: a lidded rice bowl, a small soup bowl and
    a pair of red lacquer chopsticks on a blue rest."""
    s = scale
    out = [ellipse(x, y + 14 * s, 70 * s, 12 * s, fill="#0C0A08", fill_opacity=0.35)]
    for bx, r, lid in ((x - 30 * s, 30 * s, True), (x + 36 * s, 24 * s, False)):
        out.append(path(f"M{bx - r},{y - 8 * s} C{bx - r * 0.9},{y + 14 * s} {bx + r * 0.9},{y + 14 * s} {bx + r},{y - 8 * s} Z",
                        fill=PORCELAIN if lid else "#3A1E16"))
        out.append(ellipse(bx, y - 8 * s, r, r * 0.28, fill="#D8D2C4" if lid else "#5A2A1E",
                           stroke=IMARI_BLUE if lid else "#2A120C", stroke_width=2 * s))
        if lid:
            out.append(path(f"M{bx - r * 0.9},{y - 8 * s} C{bx - r * 0.8},{y - 30 * s} {bx + r * 0.8},{y - 30 * s} {bx + r * 0.9},{y - 8 * s} Z",
                            fill=PORCELAIN, stroke="#B8B0A0", stroke_width=1.5 * s))
            out.append(ellipse(bx, y - 26 * s, r * 0.22, r * 0.08, fill=IMARI_BLUE))
            out.append(path(f"M{bx - r * 0.7},{y + 2 * s} C{bx - r * 0.3},{y - 4 * s} {bx + r * 0.3},{y + 6 * s} {bx + r * 0.7},{y}",
                            fill="none", stroke=IMARI_BLUE, stroke_width=2 * s))
    cx = x + (80 if chopsticks_right else -80) * s
    out.append(rect(cx - 8 * s, y + 2 * s, 16 * s, 7 * s, fill="#3A5A8A", rx=3 * s))
    for dx in (-4, 4):
        out.append(path(f"M{cx + dx * s - 4 * s},{y - 40 * s} L{cx + dx * s + 6 * s},{y + 34 * s}", stroke="#8E2C2A",
                        stroke_width=4 * s, stroke_linecap="round"))
    return out


def event_41_table():
    """The kitchen table in torchlight, laid for a family dinner: the Imari
    platter in the middle, empty, and four places set round it. The table
    top is clean; everything around it is grey with twenty years of dust."""
    defs = [linear("wall41", 0, 0, 0, H, [(0, "#2A2C2C"), (1, "#161818")]),
            linear("top41", 0, 210, 0, 500, [(0, "#6E4D34"), (1, "#4B3324")]),
            radial("torch41", 640, 360, 560, [(0, "#F0E2C0", 0.42), (0.55, "#E8D4A8", 0.12), (1, "#E8D4A8", 0)]),
            vignette("vig41")]
    b = [rect(0, 0, W, H, fill="url(#wall41)")]
    # The tiled wall, the range's black bulk and its pipe, a dusty shelf.
    for k in range(0, W, 64):
        b.append(path(f"M{k},0 L{k},250", stroke="#3A3C3A", stroke_width=1.5, stroke_opacity=0.5))
    for y in range(0, 250, 64):
        b.append(path(f"M0,{y} L{W},{y}", stroke="#3A3C3A", stroke_width=1.5, stroke_opacity=0.5))
    b.append(rect(40, 40, 300, 260, fill="#141416"))
    b.append(rect(150, 0, 40, 60, fill="#1C1C1E"))
    b.append(rect(70, 90, 100, 80, fill="#0A0A0C", stroke="#3A3A3E", stroke_width=3))
    b.append(rect(200, 90, 100, 80, fill="#0A0A0C", stroke="#3A3A3E", stroke_width=3))
    b.append(rect(900, 60, 360, 12, fill="#4B3324"))
    for k in range(5):
        b.append(ellipse(940 + k * 66, 40, 28, 22, fill="#8A8A86", fill_opacity=0.6))
    # Two chair backs at the far side, grey with dust.
    for cx in (430, 850):
        b.append(rect(cx - 70, 120, 140, 16, fill="#5A5650"))
        for k in range(4):
            b.append(rect(cx - 60 + k * 38, 136, 10, 90, fill="#5A5650"))
    # The table top in perspective, clean and dark.
    b.append(polygon([(250, 210), (1030, 210), (1240, 500), (40, 500)], fill="url(#top41)"))
    b.append(polygon([(40, 500), (1240, 500), (1240, 540), (40, 540)], fill="#2A1C14"))
    for k in range(1, 6):
        t = k / 6
        b.append(path(f"M{250 + 780 * t - 6},{210} L{40 + 1200 * t},{500}", stroke="#3A2818", stroke_width=2,
                      stroke_opacity=0.5))
    # Dust lies on everything but the table.
    b.append(rect(0, 540, W, H - 540, fill="#1A1816"))
    rnd = random.Random(41)
    for _ in range(90):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 200)
        b.append(circle(x, y, rnd.uniform(1, 2.4), fill="#D8D2C4", fill_opacity=rnd.uniform(0.12, 0.35)))
    # The four places and the platter between them.
    b += place_setting(420, 250, 0.75, False)
    b += place_setting(860, 250, 0.75, True)
    b += place_setting(250, 410, 1.0, False)
    b += place_setting(1030, 410, 1.0, True)
    b += imari_platter(640, 352, 250, 82)
    b.append(rect(0, 0, W, H, fill="url(#torch41)"))
    b.append(rect(0, 0, W, H, fill="url(#vig41)"))
    return svg(W, H, b, defs)


def event_41_steps():
    """Looking down through the open trap: stone steps going down into the
    dark, swept clean to their edges and then strewn, step by step, with an
    even film of grey ash; the lid raised against its stay, a torch beam on
    the steps."""
    defs = [linear("hole41", 0, 60, 0, 480, [(0, "#2A2620"), (1, "#050404")]),
            radial("beam41", 640, 250, 380, [(0, "#F0E2C0", 0.35), (0.6, "#E8D4A8", 0.1), (1, "#E8D4A8", 0)]),
            vignette("vig41s")]
    b = [rect(0, 0, W, H, fill="#1A1816")]
    # The kitchen floor round the opening, tiles grey with dust.
    for k in range(0, W, 80):
        b.append(path(f"M{k},0 L{k + (k - 640) * 0.2},{H}", stroke="#2A2826", stroke_width=2))
    # The opening and its frame.
    b.append(polygon([(300, 40), (980, 40), (1040, 520), (240, 520)], fill="url(#hole41)"))
    b.append(polygon([(300, 40), (980, 40), (1040, 520), (240, 520)], fill="none", stroke="#3A3026",
                     stroke_width=14))
    # The steps, the nearest at the bottom, narrowing and darkening as they
    # go down and away; each swept, then dusted with ash.
    rnd = random.Random(411)
    for k in range(7):
        bottom, top = 500 - k * 62, 500 - (k + 1) * 62
        inset_b, inset_t = 20 + k * 34, 20 + (k + 1) * 34
        light = 1.0 - 0.13 * k
        b.append(polygon([(240 + inset_t, top + 16), (1040 - inset_t, top + 16), (1040 - inset_b, bottom),
                          (240 + inset_b, bottom)], fill="#6A6054", fill_opacity=max(0.12, light)))
        b.append(rect(240 + inset_t, top, 800 - 2 * inset_t, 16, fill="#2A2420", fill_opacity=max(0.2, light)))
        for _ in range(46 - 4 * k):
            u = rnd.random()
            x = (240 + inset_b) * (1 - u) + (1040 - inset_b) * u + rnd.uniform(-8, 8)
            y = rnd.uniform(top + 20, bottom - 4)
            b.append(circle(x, y, rnd.uniform(0.8, 2.2) * (1 - 0.06 * k), fill="#C8C4BC",
                            fill_opacity=max(0.06, light * 0.55)))
    b.append(polygon([(300, 40), (980, 40), (980 - 260, 66), (300 + 260, 66)], fill="#050404"))
    # The lid raised on its stay at the far edge, planks and iron bands.
    b.append(polygon([(300, 40), (980, 40), (940, -120), (340, -120)], fill="#4A3E30"))
    b.append(path("M320,0 L960,0", stroke="#2A2A2E", stroke_width=12))
    b.append(rect(0, 0, W, H, fill="url(#beam41)"))
    b.append(rect(0, 0, W, H, fill="url(#vig41s)"))
    return svg(W, H, b, defs)


# --- stage 6-2: the doll on the sofa ------------------------------------------------

# Where the doll sits on the sofa's seat, in the still's frame: the still's
# template puts the doll's own picture there, pivoted at its base.
DOLL_SEAT = (700, 404)
DOLL_W, DOLL_H = 200, 260


def still45():
    """The living room in smoke and firelight: the sheeted sofa, and at the
    left edge Kunio from behind, his shoulder and grey head, looking at it.
    The doll that sits up on the seat is its own picture (still45_doll)."""
    defs = [linear("wall45", 0, 0, 0, 520, [(0, "#34302A"), (1, "#2A2E28")]),
            linear("floor45", 0, 520, 0, H, [(0, "#3A2A1E"), (1, "#1E160F")]),
            linear("sheet45", 0, 250, 0, 520, [(0, "#C9BFAE"), (1, "#8E8474")]),
            linear("smoke45", 0, 0, 0, 300, [(0, "#8A8478", 0.85), (1, "#8A8478", 0)]),
            glow("fire45", 1280, 240, 900, "#E8782A", 0.55), vignette("vig45")]
    b = [rect(0, 0, W, 520, fill="url(#wall45)"), rect(0, 520, W, H - 520, fill="url(#floor45)"),
         rect(0, 512, W, 10, fill="#1C140E")]
    for i in range(0, W, 80):
        b.append(path(f"M{i},0 L{i},512", stroke="#4A4E46", stroke_width=2, stroke_opacity=0.3))
    # the painting of the lake above the sofa, its gilt frame dull in the smoke
    b.append(rect(440, 60, 420, 150, fill="#6A5424"))
    b.append(rect(456, 74, 388, 122, fill="#3E4A50"))
    b.append(path("M456,150 C560,136 700,160 844,142 L844,196 L456,196 Z", fill="#2A3438"))
    b.append(path("M520,150 L600,112 L660,150 Z", fill="#2E3630"))
    # the sofa under its dust sheet: back, arms and seat, the sheet's folds
    b.append(path("M380,270 C380,240 420,232 460,236 L940,236 C980,232 1020,240 1020,270 L1024,500 L376,500 Z",
                  fill="url(#sheet45)"))
    b.append(path("M340,330 C340,300 380,292 410,300 L420,500 L336,500 Z", fill="#B0A694"))
    b.append(path("M1060,330 C1060,300 1020,292 990,300 L980,500 L1064,500 Z", fill="#A49A88"))
    b.append(path("M410,400 C520,384 880,384 990,400 L994,440 L406,440 Z", fill="#D2C8B6"))
    for d in ("M470,250 C480,320 470,380 490,400", "M620,244 C630,300 610,360 630,398",
              "M860,246 C850,310 872,360 856,398", "M560,440 C570,470 556,490 566,500",
              "M820,440 C812,466 828,488 818,500"):
        b.append(path(d, fill="none", stroke="#7E7464", stroke_width=3, stroke_opacity=0.6, stroke_linecap="round"))
    # a corner of deep red velvet where the sheet has slipped
    b.append(path("M990,440 L994,500 L1024,500 L1022,420 C1010,430 1000,436 990,440 Z", fill="#6E1C1A"))
    b.append(ellipse(DOLL_SEAT[0], DOLL_SEAT[1] + 6, 90, 12, fill="#000000", fill_opacity=0.25))
    # smoke under the ceiling, firelight from the hall on the right
    b.append(rect(0, 0, W, 300, fill="url(#smoke45)"))
    b.append(rect(0, 0, W, H, fill="url(#fire45)"))
    for k, (x, y, rx, ry) in enumerate(((300, 70, 360, 60), (900, 40, 420, 70), (640, 130, 300, 40))):
        b.append(ellipse(x, y, rx, ry, fill="#9A948A", fill_opacity=0.25 - 0.05 * k))
    # Kunio at the left edge, from behind: a grey cardigan, grey hair
    b.append(path("M0,720 L0,300 C30,270 90,262 150,270 C210,280 250,330 262,420 L280,720 Z", fill="#3C3A38"))
    b.append(path("M150,270 C210,280 250,330 262,420 L280,720 L240,720 C236,560 226,420 180,330 Z", fill="#5C5650",
                  fill_opacity=0.6))
    b.append(ellipse(110, 200, 70, 84, fill="#1E1A18"))
    b.append(path("M44,190 C48,130 90,112 120,114 C160,116 182,150 180,200 C170,170 130,150 110,152 C80,154 56,170 44,190 Z",
                  fill="#8E8A84"))
    b.append(path("M176,196 C186,210 184,236 172,246", fill="none", stroke="#C07A50", stroke_width=5,
                  stroke_opacity=0.6, stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig45)"))
    return svg(W, H, b, defs)


def still45_doll():
    """Sayo's doll from her room, sitting up: a porcelain face cracked across,
    black bobbed hair, a red kimono with a gold obi, one arm gone at the
    shoulder. Drawn upright on its own canvas, its base at the bottom edge."""
    w, h = DOLL_W, DOLL_H
    cx = w / 2
    defs = [linear("kimono45", 0, 110, 0, h, [(0, "#B8342C"), (1, "#7A1C18")]),
            radial("face45", cx - 10, 70, 60, [(0, "#F4EEE4", 1), (1, "#D6CCBE", 1)])]
    b = [ellipse(cx, h - 8, 80, 10, fill="#000000", fill_opacity=0.3)]
    # the kimono: kneeling skirts spread on the seat, the body, the sleeve
    b.append(path(f"M{cx - 84},{h - 4} C{cx - 80},{h - 60} {cx - 56},{h - 110} {cx - 40},{h - 140} "
                  f"L{cx + 40},{h - 140} C{cx + 56},{h - 110} {cx + 80},{h - 60} {cx + 84},{h - 4} Z",
                  fill="url(#kimono45)"))
    b.append(path(f"M{cx - 40},{h - 140} C{cx - 70},{h - 120} {cx - 82},{h - 80} {cx - 72},{h - 50} "
                  f"L{cx - 40},{h - 60} Z", fill="#9A2622"))
    # the torn shoulder on the right where the arm came away: a dark hole
    b.append(ellipse(cx + 40, h - 132, 10, 8, fill="#2A0E0C"))
    b.append(path(f"M{cx - 44},{h - 104} L{cx + 44},{h - 104} L{cx + 46},{h - 84} L{cx - 46},{h - 84} Z",
                  fill="#C8A048"))
    b.append(path(f"M{cx - 60},{h - 60} C{cx - 40},{h - 40} {cx - 10},{h - 70} {cx + 10},{h - 40}", fill="none",
                  stroke="#E0B8A0", stroke_width=2, stroke_opacity=0.6))
    b.append(path(f"M{cx - 18},{h - 140} L{cx},{h - 118} L{cx + 18},{h - 140}", fill="none", stroke="#F0E8DA",
                  stroke_width=5))
    # the head: hair cut in a bob with a straight fringe, the porcelain face
    b.append(ellipse(cx, 70, 50, 56, fill="#141012"))
    b.append(path(f"M{cx - 52},{78} L{cx - 50},{120} L{cx - 30},{118} Z", fill="#141012"))
    b.append(path(f"M{cx + 52},{78} L{cx + 50},{120} L{cx + 30},{118} Z", fill="#141012"))
    b.append(ellipse(cx, 82, 36, 40, fill="url(#face45)"))
    b.append(path(f"M{cx - 40},{56} C{cx - 20},{40} {cx + 20},{40} {cx + 40},{56} L{cx + 38},{62} "
                  f"L{cx - 38},{62} Z", fill="#141012"))
    # eyes: two thin black crescents, and a small red mouth
    b.append(path(f"M{cx - 20},{80} Q{cx - 12},{86} {cx - 4},{80}", fill="none", stroke="#141012", stroke_width=3,
                  stroke_linecap="round"))
    b.append(path(f"M{cx + 4},{80} Q{cx + 12},{86} {cx + 20},{80}", fill="none", stroke="#141012", stroke_width=3,
                  stroke_linecap="round"))
    b.append(ellipse(cx, 104, 5, 3, fill="#B8342C"))
    # the crack across the face, from the brow down past the left eye, and a
    # smear of soot on the cheek
    b.append(path(f"M{cx + 18},{52} L{cx + 6},{66} L{cx + 10},{72} L{cx - 6},{88} L{cx - 2},{94} L{cx - 20},{112}",
                  fill="none", stroke="#3A3230", stroke_width=2, stroke_linecap="round"))
    b.append(ellipse(cx - 22, 100, 10, 6, fill="#2A2420", fill_opacity=0.45))
    return svg(w, h, b, defs)


# --- stage 6-3: the house burning -------------------------------------------------------

# The burning house's upper windows, in the still's frame; Sayo's is the
# second from the left, where the overlay puts her.
HOUSE54_WINDOWS = [(470, 190), (560, 190), (720, 190), (810, 190)]
SAYO54_WINDOW = HOUSE54_WINDOWS[1]


def event54_():
    """From the foot of the stone stair at night: the house at the top among
    the ash trees with fire in every window, flames out of the roof, sparks
    and a column of smoke over the hill."""
    defs = [linear("sky54", 0, 0, 0, 480, [(0, "#0E0C14"), (0.7, "#3A1C18"), (1, "#6A2A16")]),
            glow("blaze54", 640, 200, 520, "#F07A28", 0.75), glow("core54", 640, 220, 220, "#FFD27A", 0.6),
            linear("smoke54", 0, 0, 0, 200, [(0, "#2A2424", 0.95), (1, "#4A3430", 0.2)]),
            vignette("vig54")]
    b = [rect(0, 0, W, H, fill="url(#sky54)"), rect(0, 0, W, H, fill="url(#blaze54)")]
    # the smoke rolling up off the roof and drifting left
    for k, (x, y, rx, ry) in enumerate(((600, 30, 260, 70), (470, 70, 220, 60), (720, 60, 200, 54),
                                        (360, 20, 240, 50), (640, 100, 170, 40))):
        b.append(ellipse(x, y, rx, ry, fill="url(#smoke54)", fill_opacity=0.9 - 0.1 * k))
    # the house: a two-storey block under a steep roof, burning
    b.append(polygon([(400, 150), (640, 70), (880, 150)], fill="#140C0A"))
    b.append(rect(420, 148, 440, 200, fill="#1A100C"))
    b.append(rect(420, 250, 440, 6, fill="#0C0706"))
    flames = [(470, 150, 60), (540, 120, 90), (620, 90, 120), (700, 110, 100), (790, 140, 70)]
    for i, (x, y, h) in enumerate(flames):
        b.append(path(f"M{x - 36},{y + 10} C{x - 30},{y - h * 0.4} {x - 6},{y - h * 0.6} {x},{y - h} "
                      f"C{x + 10},{y - h * 0.55} {x + 34},{y - h * 0.35} {x + 38},{y + 10} Z",
                      fill="#E8641E" if i % 2 else "#F0902A", fill_opacity=0.9))
        b.append(path(f"M{x - 16},{y + 10} C{x - 12},{y - h * 0.3} {x - 2},{y - h * 0.4} {x},{y - h * 0.6} "
                      f"C{x + 6},{y - h * 0.35} {x + 14},{y - h * 0.2} {x + 18},{y + 10} Z", fill="#FFD070"))
    # fire in every window, upstairs and down; the porch door black
    for x, y in HOUSE54_WINDOWS + [(470, 290), (810, 290)]:
        b.append(rect(x - 26, y - 34, 52, 68, fill="#FFB040"))
        b.append(rect(x - 26, y - 34, 52, 68, fill="#E05A18", fill_opacity=0.45))
        b.append(path(f"M{x},{y - 34} L{x},{y + 34} M{x - 26},{y} L{x + 26},{y}", stroke="#2A140C", stroke_width=5))
    b.append(rect(612, 262, 56, 86, fill="#0A0605"))
    b.append(rect(0, 0, W, H, fill="url(#core54)"))
    # sparks going up
    rnd = random.Random(54)
    for _ in range(70):
        x, y = rnd.uniform(380, 900), rnd.uniform(0, 260)
        b.append(circle(x, y, rnd.uniform(1.2, 3.0), fill="#FFC860", fill_opacity=rnd.uniform(0.4, 0.95)))
    # ash trees black against the blaze, the hundred steps climbing to it
    for i, x in enumerate((90, 250, 370, 910, 1040, 1200)):
        b += ash_tree(x, 720, 560 - (i % 3) * 60, "#0A0708", lean=(-30 if x > 640 else 30), seed=54 + i)
    b += stone_steps(370, ("#3A221C", "#4A2A22"), "#1A0E0A")
    b.append(rect(0, 0, W, H, fill="url(#vig54)"))
    return svg(W, H, b, defs)


def event54_sayo():
    """Overlay of event54_: at the second upstairs window, against the fire,
    the small dark figure of a girl in pale blue, watching them go."""
    x, y = SAYO54_WINDOW
    b = [rect(x - 26, y - 34, 52, 68, fill="#FFC858", fill_opacity=0.6)]
    b += child(x, y + 34, 56, colour="#1A1212", yukata="#8EB0C8", obi="#9A2A22", skin="#5A3A30", cords="#9A2A22",
               opacity=0.95)
    b.append(path(f"M{x},{y - 34} L{x},{y + 34} M{x - 26},{y} L{x + 26},{y}", stroke="#2A140C", stroke_width=5,
                  stroke_opacity=0.8))
    return svg(W, H, b, [])


# --- stage 5-3: the attic mirror -------------------------------------------------

# The mirror's oval glass on the screen (centre and radii), as the attic view
# draws it but close; the crack picture covers it, laid by the stage with
# its centre at (0, -250.66) from the screen's centre, low in the glass
# where the girl's feet stand.
GLASS41 = (640, 380, 400, 420)
CRACK41_SIZE = (800, 1200)
CRACK41_CENTRE = (640, 360 + 250.66)
MIRROR_WOOD = "#4a3424"


def portrait_parts(folder, files, prefix):
    """The talk portrait of a friend (body, face, eye frame) as SVG text for
    one group, its gradient ids made unique with `prefix`: the friends seen
    in the mirror are the friends of the talks."""
    defs, body = [], []
    for name in files:
        text = (ROOT / "chara" / folder / (name + ".svg")).read_text()
        text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
        text = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', text)
        inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
        for d in re.findall(r"<defs>(.*?)</defs>", inner, flags=re.S):
            defs.append(d)
        body.append(re.sub(r"<defs>.*?</defs>", "", inner, flags=re.S))
    return defs, body


def child_front(x, feet, size, yukata, obi, skin, opacity=1.0):
    """A small girl in a yukata seen from the front, her face lost in the
    shadow of her fringe: the sleeves, the obi's band, the two bunches, bare
    feet and hands black with soot to the wrists."""
    s = size / 100.0

    def P(dx, dy):
        return f"{x + dx * s:.1f},{feet - dy * s:.1f}"

    a = dict(fill_opacity=opacity)
    out = sleeves_and_body(P, s, yukata, opacity, 0.18)
    # the crossed collar, left over right, and the obi's plain band in front
    out.append(path(f"M{P(-6, 78)} L{P(4, 56)} L{P(7, 56)} L{P(-2, 78)} Z", fill="#000000", fill_opacity=0.12 * opacity))
    out.append(path(f"M{P(6, 78)} L{P(-1, 62)}", fill="none", stroke="#000000", stroke_width=1.1 * s,
                    stroke_opacity=0.2 * opacity))
    out.append(path(f"M{P(-12.8, 46)} L{P(12.8, 46)} L{P(13, 56)} L{P(-13, 56)} Z", fill=obi, **a))
    # the hem blackened by soot
    out.append(sooty_hem_path(P, 0.55 * opacity))
    for side in (-1, 1):
        out.append(ellipse(x + side * 21.5 * s, feet - 45 * s, 3.0 * s, 4.0 * s, fill=SOOT, **a))
        out.append(ellipse(x + side * 4.5 * s, feet - 2 * s, 4.2 * s, 2.2 * s, fill=skin, **a))
    out.append(rect(x - 3.2 * s, feet - 83 * s, 6.4 * s, 7 * s, fill=skin, **a))
    # the head: hair round it, the face under a heavy fringe and in shadow
    out.append(ellipse(x, feet - 91 * s, 10.4 * s, 10.8 * s, fill="#15110F", **a))
    out.append(ellipse(x, feet - 86.5 * s, 7.8 * s, 8.2 * s, fill=skin, **a))
    out.append(ellipse(x, feet - 86.5 * s, 7.8 * s, 8.2 * s, fill="#0E0B0A", fill_opacity=0.72 * opacity))
    out.append(polygon([(x + dx * s, feet - dy * s) for dx, dy in
                        ((-9, 96), (9, 96), (8.6, 89), (6, 91), (3, 88.4), (0, 91), (-3, 88.4), (-6, 91), (-8.6, 89))],
                       fill="#15110F", **a))
    for side in (-1, 1):
        out.append(ellipse(x + side * 11 * s, feet - 87 * s, 4.2 * s, 5.5 * s, fill="#15110F", **a))
        out.append(ellipse(x + side * 9 * s, feet - 89 * s, 1.6 * s, 2.4 * s, fill=obi, **a))
    return out


def event41_mirror(cracked=False):
    """The tall attic mirror, close: in its oval glass Nagi and Toya,
    startled white in the torchlight, and between them, lower and further
    back, the small girl in her pale blue yukata standing right behind them,
    her face in shadow and her hands black with soot. Cracked, the glass
    carries the crack of event41b in register (the album's picture of the
    moment, "Event/event41c")."""
    gx, gy, rx, ry = GLASS41
    defs = [linear("attic41", 0, 0, 0, H, [(0, "#1C1A18"), (1, "#0E0C0B")]),
            linear("glass41", 0, gy - ry, 0, gy + ry, [(0, "#3A4046"), (0.6, "#23272B"), (1, "#15171A")]),
            radial("torch41m", 820, 300, 520, [(0, "#E8E2D0", 0.30), (0.5, "#D8D2C0", 0.08), (1, "#D8D2C0", 0)]),
            vignette("vig41m")]
    b = [ellipse(gx, gy, rx, ry, fill="url(#glass41)")]
    # in the glass: the dark attic behind the friends, rafters far back
    for x in (360, 480, 800, 920):
        lean = -40 if x < 640 else 40
        b.append(polygon([(x, 0), (x + 16, 0), (x + 16 + lean, H), (x + lean, H)], fill="#2C2E30", fill_opacity=0.7))
    b.append(rect(0, 600, W, 120, fill="#23221F", fill_opacity=0.8))
    # the girl, further back and between them, her feet on the boards
    b += child_front(640, 650, 230, yukata="#6E8CA4", obi="#8A2E26", skin="#8E7262")
    b.append(ellipse(640, 652, 40, 7, fill="#000000", fill_opacity=0.4))
    # the friends in front, as the talks show them: Nagi left, Toya right
    scale = 0.8
    for folder, files, left, prefix in (("chara1", ("chara1_1", "chara1_face_04", "chara1_eye_1"), 170, "n41"),
                                        ("chara2", ("chara2_1", "chara2_face_04", "chara2_eye_1"), 710, "t41")):
        more_defs, parts = portrait_parts(folder, files, prefix)
        defs += more_defs
        b.append(group(parts, f"translate({left} {740 - 620 * scale:.1f}) scale({scale})"))
    # the torch's light on the glass, and a veil of the glass's own dark
    b.append(rect(0, 0, W, H, fill="url(#torch41m)"))
    b.append(rect(0, 0, W, H, fill="#1A2228", fill_opacity=0.22))
    if cracked:
        w, h = CRACK41_SIZE
        b.append(group(crack41_parts(), f"translate({CRACK41_CENTRE[0] - w / 2:.2f} {CRACK41_CENTRE[1] - h / 2:.2f})"))
    # round the glass the attic's dark, drawn with an oval hole over it
    hole = (f"M{gx - rx},{gy} A{rx},{ry} 0 1 0 {gx + rx},{gy} A{rx},{ry} 0 1 0 {gx - rx},{gy} Z")
    b.append(path(f"M0,0 L{W},0 L{W},{H} L0,{H} Z " + hole, fill="url(#attic41)", fill_rule="evenodd"))
    for x in (40, 150, 1130, 1240):
        lean = -90 if x < 640 else 90
        b.append(polygon([(x, 0), (x + 34, 0), (x + 34 + lean, H), (x + lean, H)], fill="#2A241E"))
        b.append(polygon([(x, 0), (x + 8, 0), (x + 8 + lean, H), (x + lean, H)], fill="#3A322A", fill_opacity=0.6))
    # the stand's posts and the frame, dark wood, a thin light on its edge
    for px in (gx - rx - 30, gx + rx + 30):
        b.append(rect(px - 9, 300, 18, H - 300, fill="#3A2A1C"))
    b.append(ellipse(gx, gy, rx + 14, ry + 14, fill="none", stroke=MIRROR_WOOD, stroke_width=30))
    b.append(ellipse(gx, gy, rx + 2, ry + 2, fill="none", stroke="#8A7058", stroke_width=3, stroke_opacity=0.6))
    # the glass's sheen: one long soft stroke down its left side
    b.append(path(f"M{gx - 250},{gy - 300} C{gx - 300},{gy - 150} {gx - 310},{gy} {gx - 280},{gy + 150}", fill="none",
                  stroke="#FFFFFF", stroke_width=10, stroke_opacity=0.12, stroke_linecap="round"))
    b.append(rect(0, 0, W, H, fill="url(#vig41m)"))
    return svg(W, H, b, defs)


def event41b_crack():
    """The mirror's glass giving way: cracks running out in a star from the
    girl's feet across the whole glass, rings of smaller cracks round the
    centre and one shard fallen out, showing the dark backing. Transparent
    elsewhere; laid over the mirror's still in register with its glass."""
    w, h = CRACK41_SIZE
    return svg(w, h, crack41_parts())


def crack41_parts():
    """The crack of event41b, in its own picture's coordinates."""
    w, h = CRACK41_SIZE
    cx, cy = w / 2, h / 2
    # the glass's oval in the picture's own coordinates
    ox, oy = GLASS41[0] - (CRACK41_CENTRE[0] - cx), GLASS41[1] - (CRACK41_CENTRE[1] - cy)
    rx, ry = GLASS41[2] - 4, GLASS41[3] - 4
    rnd = random.Random(41)
    b = []

    def inside(x, y):
        return ((x - ox) / rx) ** 2 + ((y - oy) / ry) ** 2 <= 1.0

    # the fallen shard: the silvering's black backing in its place
    shard = [(cx + 26, cy - 6), (cx + 120, cy - 52), (cx + 142, cy + 26), (cx + 48, cy + 40)]
    b.append(polygon(shard, fill="#08090A"))
    b.append(polygon(shard, fill="none", stroke="#C8D0D4", stroke_width=2, stroke_opacity=0.7))
    rays = []
    for i in range(17):
        angle = -math.pi / 2 + (i + rnd.uniform(-0.3, 0.3)) * 2 * math.pi / 17
        points, x, y = [(cx, cy)], cx, cy
        for step in range(40):
            angle += rnd.uniform(-0.12, 0.12)
            length = rnd.uniform(18, 34)
            nx, ny = x + math.cos(angle) * length, y + math.sin(angle) * length
            if not inside(nx, ny):
                break
            points.append((nx, ny))
            x, y = nx, ny
        rays.append(points)
        d = "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in points)
        b.append(path(d, fill="none", stroke="#050607", stroke_width=3.2, stroke_opacity=0.55, stroke_linejoin="round"))
        b.append(path(d, fill="none", stroke="#E4ECF0", stroke_width=1.4, stroke_opacity=0.85, stroke_linejoin="round"))
    # rings between neighbouring rays, closer near the centre
    for radius_index in range(1, 6):
        k = 1 + radius_index * 2
        for left, right in zip(rays, rays[1:] + rays[:1]):
            if len(left) > k and len(right) > k and rnd.random() < 0.8:
                (ax, ay), (bx, by) = left[k], right[k]
                mx, my = (ax + bx) / 2 + rnd.uniform(-8, 8), (ay + by) / 2 + rnd.uniform(-8, 8)
                d = f"M{ax:.1f},{ay:.1f} Q{mx:.1f},{my:.1f} {bx:.1f},{by:.1f}"
                b.append(path(d, fill="none", stroke="#E4ECF0", stroke_width=1.1, stroke_opacity=0.6))
    # the impact point: a small white bruise in the glass
    b.append(circle(cx, cy, 14, fill="#F4F8FA", fill_opacity=0.55))
    b.append(circle(cx, cy, 5, fill="#FFFFFF", fill_opacity=0.9))
    return b


STILLS = {
    "Event/event00_workshop": event00_workshop,
    "Event/event00_clockglass": event00_clockglass,
    "Event/event00_clockglass_child": event00_clockglass_child,
    "Event/event01_festival": event01_festival,
    "Event/event01_girls": event01_girls,
    "Event/event01_counting": event01_counting,
    "Event/event01_hall": event01_hall,
    "Event/event02_road": event02_road,
    "Event/event02_road_figure": event02_road_figure,
    "Event/event02_shore": event02_shore,
    "Event/event02_shore_mist": event02_shore_mist,
    "Event/event02_shore_figure": event02_shore_figure,
    "Event/event02_stair": event02_stair,
    "Event/still16": still16,
    "Event/still24": still24,
    "Event/still25": still25,
    "Event/still26": still26,
    "Event/still26_mirror": still26_mirror,
    "Event/still26_light": still26_light,
    "Event/still26_glow": still26_glow,
    "Event/still26_syuutyuu": still26_syuutyuu,
    "Event/still30": still30,
    "Event/still30_knife": still30_knife,
    "Event/event_41_table": event_41_table,
    "Event/event_41_steps": event_41_steps,
    "Event/still45": still45,
    "Event/still45_doll": still45_doll,
    "Event/event54_house": event54_,
    "Event/event54_sayo": event54_sayo,
    "Event/event41_mirror": event41_mirror,
    "Event/event41b_crack": event41b_crack,
    "Event/event41c": lambda: event41_mirror(cracked=True),
}


def main():
    for name, draw in STILLS.items():
        write(ROOT / (name + ".svg"), draw())
    print(f"{len(STILLS)} stills written below {ROOT}")


if __name__ == "__main__":
    main()
