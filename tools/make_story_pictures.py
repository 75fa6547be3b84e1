#!/usr/bin/env python3
"""Draws the pictures that sum up the story (assets/STORY.md): the chapter
clear pictures of the result screen, "Gallery/clear_cat_0" (the prologue)
to "Gallery/clear_cat_6", the pictures of the three endings, and the end
roll's pomegranate (flowering, then in fruit) and its last moment. Run from
anywhere:

    python3 tools/make_story_pictures.py

A chapter picture shows the place where the chapter ends, the thing it
turned on and the people in it. Where the chapter ends in a view of the
house, the picture is that view (tools/make_views.py) with the two friends
seen from behind, so that the player recognises the room; the rooms that
have no view yet are drawn here in the same manner. The result screen shows
these pictures at 600 x 338: they are drawn on the 1280 x 720 canvas of a
view and written at that smaller size, so shapes are kept bold.

The endings fill the screen under their captions: the upper left of the
true ending and of "Hide and Seek" stays quiet for the game's name, the
middle of the lower third for the ending's message.
"""
import math
import random
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import Svg, circle, ellipse, group, linear, path, polygon, radial, rect, shade, svg, write  # noqa: E402
import make_stills as st  # noqa: E402
import make_views as mv  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720
CLEAR_SIZE = (600, 338)

# The two friends, as their portraits dress them.
NAGI = dict(coat="#3A3B42", coat_light="#55565E", hair="#1E1D24", legs="#23242E", skin="#E0B898", scarf="#C49A3A")
TOYA = dict(coat="#5E6240", coat_light="#7C7F56", hair="#84603F", legs="#34302C", skin="#E8C8B0", scarf="#E8E4DA")
KUNIO = dict(coat="#1E1C20", coat_light="#343038", hair="#5A5656", legs="#18161A", skin="#B89A84", scarf="#D8D4CC")
FUMIE = dict(coat="#5C5A62", coat_light="#77747C", hair="#3A3436", legs="#3A3640", skin="#E2C2A8", scarf="#8A6A70")


# --- people ------------------------------------------------------------------------

def adult(x, feet, height, look, hair="bob", opacity=1.0, lit=0.0, front=False):
    """A grown-up standing, seen from behind (or, with `front`, facing us with
    the face in shadow): legs, a coat to the thigh, arms at the sides, the
    head and its hair. `lit` (0..1) brightens the left edge, where a light
    falls on them. hair: "bob" (Nagi's blunt cut), "toya" (soft and too
    long, a cowlick), "bun" (Fumie), "short" (Kunio)."""
    u = height / 100.0
    a = dict(fill_opacity=opacity)

    def P(dx, dy):
        return f"{x + dx * u:.1f},{feet - dy * u:.1f}"

    out = [ellipse(x, feet, 16 * u, 2.6 * u, fill="#000000", fill_opacity=0.3 * opacity)]
    # legs and shoes
    for side in (-1, 1):
        out.append(path(f"M{P(side * 1.2, 46)} L{P(side * 7.5, 46)} L{P(side * 6.2, 2)} L{P(side * 2.2, 2)} Z",
                        fill=look["legs"], **a))
        out.append(ellipse(x + side * 4.4 * u, feet - 1.2 * u, 3.6 * u, 1.6 * u, fill="#141216", **a))
    # the coat from the shoulders to the thigh
    out.append(path(f"M{P(-10, 81)} C{P(-13.5, 79)} {P(-13, 70)} {P(-12.5, 60)} L{P(-13.5, 38)} "
                    f"L{P(13.5, 38)} L{P(12.5, 60)} C{P(13, 70)} {P(13.5, 79)} {P(10, 81)} "
                    f"Q{P(0, 84)} {P(-10, 81)} Z", fill=look["coat"], **a))
    out.append(path(f"M{P(0, 82)} L{P(0, 39)}", stroke="#000000", stroke_width=0.5 * u, stroke_opacity=0.25 * opacity))
    # the side of the coat away from the light, and the turned-up hem
    out.append(path(f"M{P(8.6, 81)} C{P(12.6, 79)} {P(12.6, 70)} {P(12.1, 60)} L{P(13.1, 39)} L{P(8.4, 39)} Z",
                    fill="#000000", fill_opacity=0.16 * opacity))
    out.append(path(f"M{P(-13.4, 40.5)} L{P(13.4, 40.5)}", stroke="#000000", stroke_width=0.7 * u,
                    stroke_opacity=0.22 * opacity))
    # arms hanging at the sides, hands out of the sleeves
    for side in (-1, 1):
        out.append(path(f"M{P(side * 10, 80)} C{P(side * 15, 78)} {P(side * 16, 66)} {P(side * 16, 56)} "
                        f"L{P(side * 15.5, 44)} L{P(side * 12, 44)} L{P(side * 12, 62)} Z",
                        fill=shade(look["coat"], -0.12), **a))
        out.append(ellipse(x + side * 13.8 * u, feet - 41.5 * u, 2.2 * u, 3 * u, fill=look["skin"], **a))
    if lit:
        out.append(path(f"M{P(-10, 81)} C{P(-13.5, 79)} {P(-13, 70)} {P(-12.5, 60)} L{P(-13.5, 38)} L{P(-9, 38)} "
                        f"L{P(-9, 78)} Z", fill=look["coat_light"], fill_opacity=lit * opacity))
    # the collar (Nagi's mustard jumper, Toya's T-shirt, Kunio's shirt)
    out.append(path(f"M{P(-4.5, 83.5)} Q{P(0, 80)} {P(4.5, 83.5)} L{P(3.6, 86)} L{P(-3.6, 86)} Z",
                    fill=look["scarf"] if front else shade(look["coat"], -0.2), **a))
    # neck and head
    out.append(rect(x - 2.6 * u, feet - 89 * u, 5.2 * u, 5 * u, fill=shade(look["skin"], -0.15), **a))
    out.append(ellipse(x, feet - 93 * u, 6.2 * u, 7.2 * u, fill=look["hair"], **a))
    if front:
        # the face turned to us, under the hair, in the shadow of the light
        # behind them
        out.append(ellipse(x, feet - 91.4 * u, 4.9 * u, 5.8 * u, fill=look["skin"], **a))
        out.append(ellipse(x, feet - 91.4 * u, 4.9 * u, 5.8 * u, fill="#000000", fill_opacity=0.3 * opacity))
        if hair == "toya":
            out.append(path(f"M{P(-0.6, 100)} Q{P(0.6, 103)} {P(2.4, 101.6)}", fill="none", stroke=look["hair"],
                            stroke_width=1.1 * u, stroke_linecap="round", stroke_opacity=opacity))
        if hair == "bob":
            # the blunt cut falls past the cheeks to the jaw
            for side in (-1, 1):
                out.append(path(f"M{P(side * 6.6, 95)} L{P(side * 6.9, 86.5)} L{P(side * 3.6, 86.5)} "
                                f"L{P(side * 4.2, 95)} Z", fill=look["hair"], **a))
        return out
    # the light catching the crown of the head
    out.append(path(f"M{P(-4.6, 96.5)} Q{P(-3.2, 99.6)} {P(0.4, 100.1)}", fill="none", stroke=shade(look["hair"], 0.3),
                    stroke_width=1.2 * u, stroke_linecap="round", stroke_opacity=0.6 * opacity))
    if hair == "bob":
        out.append(path(f"M{P(-6.6, 96)} C{P(-7.2, 91)} {P(-7.2, 88)} {P(-6.8, 86.5)} L{P(6.8, 86.5)} "
                        f"C{P(7.2, 88)} {P(7.2, 91)} {P(6.6, 96)} Z", fill=look["hair"], **a))
    elif hair == "toya":
        for dx, dy in ((-5.6, 88.5), (-3, 87.2), (0, 86.8), (3, 87.2), (5.6, 88.5)):
            out.append(ellipse(x + dx * u, feet - dy * u, 1.9 * u, 2.6 * u, fill=look["hair"], **a))
        out.append(path(f"M{P(-0.6, 100)} Q{P(0.6, 103)} {P(2.4, 101.6)}", fill="none", stroke=look["hair"],
                        stroke_width=1.1 * u, stroke_linecap="round", stroke_opacity=opacity))
        # the hood of the parka bunched at the nape
        out.append(path(f"M{P(-8, 82)} C{P(-7, 87)} {P(7, 87)} {P(8, 82)} C{P(4, 80)} {P(-4, 80)} {P(-8, 82)} Z",
                        fill=shade(look["coat"], -0.2), **a))
    elif hair == "bun":
        out.append(ellipse(x, feet - 88.6 * u, 3.6 * u, 3 * u, fill=look["hair"], **a))
    elif hair == "short":
        out.append(path(f"M{P(-6.2, 95)} C{P(-6.6, 101)} {P(6.6, 101)} {P(6.2, 95)} Z", fill=look["hair"], **a))
    return out


def seated(x, floor, height, look, hair="toya", opacity=1.0):
    """A grown-up sitting on the floor facing us, back to a wall, knees up
    and arms slack at the sides, the head dropped (dazed). `height` is the
    standing height, so a seated figure matches a standing one."""
    u = height / 100.0
    a = dict(fill_opacity=opacity)

    def P(dx, dy):
        return f"{x + dx * u:.1f},{floor - dy * u:.1f}"

    out = [ellipse(x, floor, 26 * u, 3.5 * u, fill="#000000", fill_opacity=0.3 * opacity)]
    # the coat from the shoulders down to the floor, spread a little
    out.append(path(f"M{P(-10, 44)} C{P(-13.5, 42)} {P(-14, 30)} {P(-14, 20)} L{P(-16, 2)} L{P(16, 2)} L{P(14, 20)} "
                    f"C{P(14, 30)} {P(13.5, 42)} {P(10, 44)} Q{P(0, 47)} {P(-10, 44)} Z", fill=look["coat"], **a))
    # the knees drawn up in front of the body, the shoes on the floor
    for side in (-1, 1):
        out.append(path(f"M{P(side * 2, 6)} L{P(side * 4, 24)} L{P(side * 12, 24)} L{P(side * 12, 2)} L{P(side * 7, 2)} Z",
                        fill=look["legs"], **a))
        out.append(ellipse(x + side * 10 * u, floor - 1.5 * u, 4.4 * u, 2 * u, fill="#141216", **a))
        # the arm hanging beside him, the hand on the floor
        out.append(path(f"M{P(side * 10, 43)} C{P(side * 16, 40)} {P(side * 17, 24)} {P(side * 18, 6)} "
                        f"L{P(side * 14.5, 6)} L{P(side * 13, 30)} Z", fill=shade(look["coat"], -0.12), **a))
        out.append(ellipse(x + side * 16.6 * u, floor - 4 * u, 2.4 * u, 2 * u, fill=look["skin"], **a))
    out.append(path(f"M{P(-4.5, 46.5)} Q{P(0, 43)} {P(4.5, 46.5)} L{P(3.6, 49)} L{P(-3.6, 49)} Z", fill=look["scarf"], **a))
    # the head dropped forward and to one side
    out.append(ellipse(x + 1.5 * u, floor - 53 * u, 6.4 * u, 7.2 * u, fill=look["hair"], **a))
    out.append(ellipse(x + 2 * u, floor - 51 * u, 4.8 * u, 4.6 * u, fill=look["skin"], **a))
    out.append(ellipse(x + 2 * u, floor - 51 * u, 4.8 * u, 4.6 * u, fill="#000000", fill_opacity=0.35 * opacity))
    if hair == "toya":
        out.append(path(f"M{P(1, 60)} Q{P(2.2, 63)} {P(4, 61.6)}", fill="none", stroke=look["hair"],
                        stroke_width=1.1 * u, stroke_linecap="round", stroke_opacity=opacity))
        # his glasses, knocked crooked
        out.append(path(f"M{P(-2.4, 52.5)} L{P(6.4, 51)}", stroke="#5E5046", stroke_width=0.8 * u, stroke_opacity=opacity))
    return out


def nagi(x, feet, height, **kw):
    return adult(x, feet, height, NAGI, "bob", **kw)


def toya(x, feet, height, **kw):
    # Toya is the taller of the two
    return adult(x, feet, height * 1.08, TOYA, "toya", **kw)


def sayo(x, feet, size, opacity=1.0, sooty=True, shadow=False):
    """Sayo as the stills show her: pale blue yukata, red obi and cords, her
    back to us, soot on her hands and hem; `shadow` gives her the darker
    colours of the candle-lit still, where she stands out of the light."""
    if shadow:
        return st.child(x, feet, size, colour="#1A1410", opacity=opacity, yukata="#5E7A90", obi="#7A2A24",
                        skin="#8A6A58", hands=st.SOOT, cords="#7A2A24", sooty_hem=True)
    return st.child(x, feet, size, colour="#2A2020", opacity=opacity, yukata="#9CC0D8", obi="#B8362E",
                    skin="#D9A888", hands=st.SOOT if sooty else None, cords="#B8362E", sooty_hem=sooty)


def young_nagi(x, feet, size, opacity=1.0):
    out = st.child(x, feet, size, colour="#2A2428", opacity=opacity, yukata="#2E3A66", obi="#D8C9A0",
                   skin="#D9A888", bob=True)
    k = size / 100
    for dx, dy in ((-8, 30), (7, 20), (-3, 12), (6, 58)):
        out += st.dragonfly(x + dx * k, feet - dy * k, size / 300)
    return out


# --- light, smoke and fire ------------------------------------------------------------

def glow_circle(gid, cx, cy, r, colour, strength, defs):
    defs.append(st.glow(gid, cx, cy, r, colour, strength))
    return circle(cx, cy, r, fill=f"url(#{gid})")


def motes(seed, count, box, colour="#E8DCC8", size=(1.2, 3.4), opacity=(0.25, 0.7), rising=False):
    """Specks in the air: dust, ash or embers. Rising ash is drawn as upright
    streaks."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    out = []
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(*size)
        o = rnd.uniform(*opacity)
        if rising:
            out.append(ellipse(x, y, r * 0.7, r * 1.8, fill=colour, fill_opacity=o))
        else:
            out.append(circle(x, y, r, fill=colour, fill_opacity=o))
    return out


def flames(x, base, width, height, seed, colours=("#B8321E", "#E8702A", "#F6B04A", "#FCE6A0")):
    """A bank of flames: tongues in four layers, darkest and widest first."""
    rnd = random.Random(seed)
    out = []
    for layer, colour in enumerate(colours):
        k = 1 - layer * 0.22
        tongues = max(3, int(width / 46))
        for i in range(tongues):
            cx = x + (i + 0.5) * width / tongues + rnd.uniform(-10, 10)
            half = width / tongues * 0.75 * k
            top = base - height * k * rnd.uniform(0.55, 1.0)
            lean = rnd.uniform(-20, 20)
            out.append(path(f"M{cx - half:.1f},{base} C{cx - half * 0.9:.1f},{base - (base - top) * 0.5:.1f} "
                            f"{cx + lean - 4:.1f},{top + 40:.1f} {cx + lean:.1f},{top:.1f} "
                            f"C{cx + lean + 6:.1f},{top + 44:.1f} {cx + half * 0.9:.1f},{base - (base - top) * 0.45:.1f} "
                            f"{cx + half:.1f},{base} Z", fill=colour, fill_opacity=0.92))
    return out


def smoke_band(gid, y, thickness, colour, strength, defs, sway=30, x0=-40, x1=1320):
    defs.append(linear(gid, 0, y - thickness, 0, y + thickness,
                       [(0, colour, 0), (0.5, colour, strength), (1, colour, 0)]))
    return path(f"M{x0},{y - thickness} C{x0 + 400},{y - thickness - sway} {x1 - 500},{y - thickness + sway} "
                f"{x1},{y - thickness} L{x1},{y + thickness} C{x1 - 500},{y + thickness + sway} "
                f"{x0 + 400},{y + thickness - sway} {x0},{y + thickness} Z", fill=f"url(#{gid})")


# --- the chapter clear pictures --------------------------------------------------------

def in_view(view, shown=(), extra=None):
    """A chapter picture on a view of the house: the view as the player saw
    it, with the overwrite objects `shown` in place, then what `extra(s)`
    adds to the canvas s over it."""
    s = Svg(*CLEAR_SIZE, window=(0, 0, W, H))
    mv.view_named(view).picture(s, shown)
    if extra:
        extra(s)
    return s.text()


def drawn(body, defs):
    """A chapter picture drawn here on the view canvas."""
    return svg(*CLEAR_SIZE, body, defs, viewbox=(0, 0, W, H))


def clear_prologue():
    """0-3 ends at the top of the hundred steps at dusk, before the door the
    friends left twenty years ago: the two of them from behind, and in the
    lamp-light, on the step before the door, the small soot-black figure
    that has followed them round the lake."""
    def extra(s):
        defs = []
        s.add(glow_circle("porch", 760, 420, 260, "#F2B86A", 0.28, defs))
        s.add(*st.soot_child(640, 596, 128, opacity=0.92))
        s.add(*nagi(400, 770, 380, lit=0.3), *toya(880, 780, 380, lit=0.5))
        s.defs.extend(defs)
    return in_view("bg28", extra=extra)


def clear_chapter1():
    """1-3 ends in the living room: the shrine charm peeled off the tansu,
    the inner drawer open where the brass key fitted, and the candle Nagi
    lit; behind Toya's back the Ash Child watches them."""
    def extra(s):
        defs = []
        s.add(glow_circle("flame", 640, 520, 420, "#F4B860", 0.35, defs))
        s.add(*st.candle(640, 640, 70, True, defs, "c1"))
        s.add(*sayo(1010, 640, 210, opacity=0.9, shadow=True))
        # the charm peeled off the tansu, lying on the floor before it
        s.add(group([rect(0, 0, 46, 120, fill="#E8E2D2"), circle(23, 40, 12, fill="#B8362E", fill_opacity=0.85),
                     path("M10,70 L36,70 M10,84 L30,84", stroke="#B8362E", stroke_width=3, stroke_opacity=0.7)],
                    "translate(470 600) rotate(-64)"))
        s.add(*nagi(330, 790, 400, lit=0.2), *toya(880, 800, 400, lit=0.6))
        s.defs.extend(defs)
    return in_view("bg04", ("bg04_tansu_open",), extra)


def clear_chapter2():
    """2-3 ends in the north-west room: the real mirror back in the shrine,
    which has stopped shaking, its light on the two friends."""
    def extra(s):
        defs = []
        s.add(glow_circle("mirror", 640, 380, 360, "#F2D8A0", 0.45, defs))
        s.add(*nagi(330, 800, 380, lit=0.5), *toya(960, 810, 380, lit=0.5))
        s.defs.extend(defs)
    return in_view("bg12", ("bg12_mikoshi", "bg12_item06"), extra)


def south_room(defs, night=True):
    """The south room by moonlight: cream wallpaper with its rows of birds,
    the closet door, the window with its shaft of light, the hanger."""
    defs += [linear("srwall", 0, 0, 0, 560, [(0, "#4C4A4E"), (1, "#7A7264")]),
             linear("srfloor", 0, 560, 0, H, [(0, "#3E3630"), (1, "#1E1A18")]),
             linear("shaft", 900, 150, 700, 700, [(0, "#C8D4E8", 0.35), (1, "#C8D4E8", 0)])]
    b = [rect(0, 0, W, 560, fill="url(#srwall)"), rect(0, 560, W, H - 560, fill="url(#srfloor)"),
         rect(0, 520, W, 36, fill="#5A4E42"), rect(0, 552, W, 10, fill="#2A2420"), rect(0, 0, W, 36, fill="#2E2A28"),
         rect(0, 36, W, 8, fill="#5A4E42")]
    # the wallpaper's birds in rows, one of them flying the wrong way
    for row in range(5):
        for col in range(14):
            bx, by = 40 + col * 92 + (46 if row % 2 else 0), 70 + row * 96
            flip = -1 if (row, col) == (2, 9) else 1
            b.append(path(f"M{bx - 12 * flip},{by} q{8 * flip},-9 {12 * flip},0 q{8 * flip},-9 {12 * flip},0",
                          fill="none", stroke="#7A766C", stroke_width=3, stroke_linecap="round",
                          stroke_opacity=0.55))
    # the window and its moonlight
    b.append(rect(880, 110, 220, 260, fill="#1C2436"))
    b.append(circle(1040, 170, 30, fill="#E8E6D4"))
    b.append(path("M880,240 L1100,240 M990,110 L990,370", stroke="#2A2420", stroke_width=10))
    b.append(rect(870, 100, 240, 280, fill="none", stroke="#3A302A", stroke_width=16))
    b.append(polygon([(880, 370), (1100, 370), (900, 720), (520, 720)], fill="url(#shaft)"))
    return b


def clear_chapter3():
    """3-2 and 3-3 end in the south room: the kitchen knives standing in the
    closet door, all pointing down ("not up here"), and on the floor in the
    moonlight the bundle brought down from the wardrobe with the mop and the
    wire hook, the pawn ticket in Kunio's name."""
    defs = []
    b = south_room(defs)
    # the closet door and the knives in it
    b.append(rect(300, 150, 300, 410, fill="#5A4634"))
    b.append(rect(300, 150, 300, 410, fill="none", stroke="#3A2C20", stroke_width=12))
    for y in (190, 380):
        b.append(rect(332, y, 236, 150, fill="none", stroke="#46362A", stroke_width=6))
    b.append(circle(570, 370, 9, fill="#B8B0A0"))
    for i, (kx, ky, tilt) in enumerate(((360, 230, -6), (420, 260, 4), (480, 220, -2), (540, 270, 8), (450, 330, -5))):
        blade = [(kx - 7, ky), (kx + 7, ky), (kx + 2, ky + 62), (kx - 1, ky + 70)]
        b.append(group([polygon(blade, fill="#C8CCD2"), polygon([(kx - 7, ky), (kx - 1, ky), (kx - 1, ky + 70)],
                                                                   fill="#E8ECF0", fill_opacity=0.7),
                        rect(kx - 6, ky - 54, 12, 54, rx=3, fill="#3A2A1E"),
                        rect(kx - 8, ky - 4, 16, 6, fill="#8A8A8A")],
                       f"rotate({tilt} {kx} {ky + 30})"))
    # the hanger with the mop hooked on it, by the window
    b.append(path("M1170,180 L1170,560 M1120,560 L1220,560 M1140,180 L1200,180", stroke="#7A5A3A", stroke_width=10,
                  stroke_linecap="round"))
    b.append(path("M1110,600 L1196,196", stroke="#B8A070", stroke_width=8, stroke_linecap="round"))
    b.append(path("M1196,196 q10,-16 -4,-26", fill="none", stroke="#9A9AA0", stroke_width=4, stroke_linecap="round"))
    # the bundle on the floor, open: a cloth, the pawn ticket and a receipt
    b.append(group([path("M0,12 L160,0 L180,40 L16,56 Z", fill="#8A7A64"),
                    polygon([(30, 8), (100, 2), (106, 40), (36, 46)], fill="#E8E0C8"),
                    path("M42,18 L92,14 M44,28 L80,25", stroke="#A8483E", stroke_width=3),
                    polygon([(112, 12), (156, 8), (160, 32), (116, 36)], fill="#D8D0BC")], "translate(600 620)"))
    b += nagi(180, 790, 420, lit=0.2) + toya(930, 800, 380, lit=0.6)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    defs.append(st.vignette("vig"))
    return drawn(b, defs)


def clear_chapter4():
    """4-2 and 4-3 end in the underground workshop behind the iron door with
    its four dials: Nagi's torch finds Sayo's hairpin on the floor before
    the heap of junk, where Toya sits dazed."""
    defs = [linear("wswall", 0, 0, 0, 540, [(0, "#1C211C"), (1, "#2E342A")]),
            linear("wsfloor", 0, 540, 0, H, [(0, "#2E2A24"), (1, "#141210")]),
            st.vignette("vig")]
    b = [rect(0, 0, W, 540, fill="url(#wswall)"), rect(0, 540, W, H - 540, fill="url(#wsfloor)")]
    # stone courses of the wall
    for row in range(6):
        y = 40 + row * 86
        for col in range(11):
            x = col * 128 - (64 if row % 2 else 0)
            b.append(rect(x + 4, y, 120, 80, rx=6, fill="#252B24", stroke="#1A1E18", stroke_width=3))
    # the iron door standing open at the left, its four dial wheels
    b.append(rect(40, 120, 220, 420, fill="#0C0E0C"))
    b.append(polygon([(260, 120), (360, 150), (360, 540), (260, 560)], fill="#4A4E4A"))
    for i in range(4):
        b.append(circle(310, 260 + i * 56, 20, fill="#6A6E68", stroke="#2A2C2A", stroke_width=4))
        b.append(path(f"M310,{244 + i * 56} L310,{256 + i * 56}", stroke="#C8C0A0", stroke_width=4))
    # the workbench with its vice and the old lamp of green glass above it
    b.append(rect(420, 400, 360, 26, fill="#4A3A2A"))
    b.append(path("M440,426 L440,560 M760,426 L760,560", stroke="#3A2C20", stroke_width=16))
    b.append(rect(470, 360, 60, 40, fill="#3A3E3A"))
    b.append(rect(620, 376, 120, 24, fill="#5A4A3A"))
    b.append(path("M600,0 L600,160", stroke="#2A2A26", stroke_width=4))
    b.append(path("M560,200 L640,200 L620,160 L580,160 Z", fill="#5E8A4A"))
    b.append(glow_circle("lamp", 600, 220, 420, "#8AC06A", 0.32, defs))
    # the heap of junk at the right: planks, a wheel, crates, a chair
    for (x0, y0, x1, y1, c) in ((860, 560, 1280, 380, "#3A3028"), (900, 560, 1200, 300, "#2E2620"),
                               (1000, 560, 1280, 260, "#342A22")):
        b.append(path(f"M{x0},{y0} L{x0 + 60},{y1 + 60} L{(x0 + x1) / 2},{y1} L{x1 - 40},{y1 + 40} L{x1},{y0} Z",
                      fill=c))
    for (cx, cy, w, h, tilt) in ((1180, 470, 110, 80, 6), (940, 330, 90, 70, -12), (1210, 330, 80, 60, 18)):
        b.append(group([rect(-w / 2, -h / 2, w, h, fill="#4A3C2E", stroke="#2A2018", stroke_width=4),
                        path(f"M{-w / 2},{-h / 2} L{w / 2},{h / 2} M{-w / 2},0 L{w / 2},0", stroke="#2A2018",
                             stroke_width=3)], f"translate({cx} {cy}) rotate({tilt})"))
    for (x0, y0, x1, y1) in ((880, 470, 1040, 290), (1100, 300, 1270, 420), (990, 250, 1060, 470)):
        b.append(path(f"M{x0},{y0} L{x1},{y1}", stroke="#6A5440", stroke_width=12, stroke_linecap="round"))
    b.append(circle(1090, 380, 60, fill="none", stroke="#5A4A3A", stroke_width=10))
    for a in range(0, 180, 30):
        r = math.radians(a)
        b.append(path(f"M{1090 - 60 * math.cos(r):.1f},{380 - 60 * math.sin(r):.1f} L{1090 + 60 * math.cos(r):.1f},"
                      f"{380 + 60 * math.sin(r):.1f}", stroke="#5A4A3A", stroke_width=5))
    b.append(polygon([(900, 420), (990, 400), (1000, 470), (910, 490)], fill="#4A3C30"))
    b.append(path("M950,300 L1180,250", stroke="#5A4838", stroke_width=14, stroke_linecap="round"))
    # the torch beam on the floor and the hairpin in it
    defs.append(linear("beam", 420, 640, 820, 640, [(0, "#F2E4B8", 0.05), (1, "#F2E4B8", 0.4)]))
    b.append(polygon([(384, 636), (392, 624), (900, 600), (880, 700)], fill="url(#beam)"))
    b.append(ellipse(820, 640, 90, 28, fill="#F2E4B8", fill_opacity=0.35))
    b.append(path("M762,656 L858,626", stroke="#D8B860", stroke_width=6, stroke_linecap="round"))
    for a in range(5):
        r = math.radians(a * 72)
        b.append(circle(862 + 12 * math.cos(r), 624 + 12 * math.sin(r), 9, fill="#D84A46"))
    b.append(circle(862, 624, 6, fill="#F8E0A0"))
    # Toya sitting dazed against the junk, Nagi with the torch in her hand
    b += seated(1010, 560, 300, TOYA)
    b += nagi(330, 800, 400, lit=0.4)
    b.append(group([rect(-8, -24, 16, 34, rx=3, fill="#3A3A40"), rect(-10, -30, 20, 8, rx=2, fill="#8A8A90"),
                    ellipse(0, -31, 8, 3, fill="#FFF4D0")], "translate(388 634) rotate(70)"))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return drawn(b, defs)


def clear_chapter5():
    """5-3 ends in the attic: the tall mirror cracked across, the small girl
    standing in the glass behind them, and on the floor the lantern beside
    the loose board with Seiji's diary under it."""
    defs = [linear("attic", 0, 0, 0, H, [(0, "#1E1A18"), (1, "#2E2820")]),
            linear("glass", 520, 120, 760, 600, [(0, "#8C96A4"), (0.5, "#5A6470"), (1, "#3A4048")]),
            st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#attic)")]
    # the rafters meeting at the ridge, and the boards of the floor
    for i in range(-6, 7):
        b.append(path(f"M640,-40 L{640 + i * 240},{560}", stroke="#3A2E22", stroke_width=22))
    for y in (150, 300, 450):
        b.append(rect(0, y, W, 16, fill="#2E241C"))
    b.append(rect(0, 540, W, H - 540, fill="#3A3028"))
    for i in range(12):
        b.append(path(f"M{i * 120},{540} L{i * 160 - 240},{720}", stroke="#2A221C", stroke_width=3))
    # the side of cured meat from a beam, the camp bed and the tins
    b.append(path("M1020,60 L1020,150", stroke="#2A2420", stroke_width=4))
    b.append(path("M990,150 C980,220 1000,280 1020,300 C1040,280 1060,220 1050,150 Z", fill="#7A3A2A"))
    b.append(rect(960, 470, 300, 40, fill="#4E5A44"))
    b.append(rect(960, 460, 300, 14, fill="#6A7460"))
    b.append(path("M970,510 L990,560 M1250,510 L1230,560", stroke="#2A2A26", stroke_width=6))
    for i, x in enumerate((880, 912, 944)):
        b.append(rect(x, 520 - (i % 2) * 10, 26, 36 + (i % 2) * 10, fill="#8A8C90"))
        b.append(rect(x, 520 - (i % 2) * 10, 26, 6, fill="#A8AAAE"))
    # the tall standing mirror, the crack across it, the girl in the glass
    b.append(rect(500, 100, 280, 500, rx=16, fill="#8A8A90"))
    b.append(rect(520, 120, 240, 460, rx=8, fill="url(#glass)"))
    b += sayo(700, 520, 230, opacity=0.6, shadow=True)
    b.append(rect(520, 120, 240, 460, rx=8, fill="#C8D0DC", fill_opacity=0.12))
    b.append(path("M560,140 L610,260 L590,330 L660,420 L640,520 L700,580", fill="none", stroke="#E8ECF0",
                  stroke_width=4, stroke_linejoin="round"))
    b.append(path("M610,260 L700,240 M660,420 L740,440", fill="none", stroke="#E8ECF0", stroke_width=3))
    b.append(path("M560,600 L540,640 M720,600 L740,640", stroke="#6A6A70", stroke_width=12, stroke_linecap="round"))
    # the lantern on the floor, the lifted board and the diary
    b.append(glow_circle("lantern", 300, 600, 320, "#F4C070", 0.5, defs))
    b.append(polygon([(360, 640), (520, 630), (530, 660), (370, 672)], fill="#1A1410"))
    b.append(polygon([(380, 642), (480, 636), (486, 660), (386, 666)], fill="#4A3A5A"))
    b.append(path("M440,640 L446,664", stroke="#C8B890", stroke_width=3))
    b.append(polygon([(520, 630), (600, 560), (612, 572), (530, 660)], fill="#5A4A38"))
    b.append(ellipse(300, 640, 46, 10, fill="#000000", fill_opacity=0.35))
    b.append(ellipse(300, 590, 40, 52, fill="#F2E0B0"))
    for dy in (-30, -10, 10, 30):
        b.append(path(f"M262,{590 + dy} Q300,{594 + dy} 338,{590 + dy}", fill="none", stroke="#C8A060",
                      stroke_width=2))
    b.append(rect(278, 530, 44, 10, fill="#2A2020"))
    b.append(rect(278, 640, 44, 8, fill="#2A2020"))
    b += nagi(140, 800, 400, lit=0.5) + toya(1120, 800, 380, lit=0.2)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return drawn(b, defs)


def clear_chapter6():
    """6-2 ends in the burning living room: Kunio, polite to the end, the
    diary's ashes at his feet, the doll sitting up on the sofa, and the two
    friends facing him through the smoke."""
    defs = [linear("firewall", 0, 0, 0, 600, [(0, "#2A1410"), (1, "#5A2A1A")]),
            linear("firefloor", 0, 600, 0, H, [(0, "#3A2018"), (1, "#140A08")]),
            st.vignette("vig")]
    b = [rect(0, 0, W, 600, fill="url(#firewall)"), rect(0, 600, W, H - 600, fill="url(#firefloor)")]
    # the doorway to the hall full of fire, the light thrown into the room
    b.append(rect(980, 160, 220, 440, fill="#1A0C08"))
    b += flames(980, 600, 220, 400, 3)
    b.append(glow_circle("fire", 1090, 420, 700, "#F08A3A", 0.4, defs))
    # the cuckoo clock of the living room, still going
    b += st.cuckoo_clock(560, 150, 0.8, hands=(8, 25))
    # the sofa under its dust sheet, the doll sitting up on it
    b.append(path("M60,600 L60,470 C60,440 90,430 120,430 L470,430 C500,430 520,440 520,470 L520,600 Z",
                  fill="#8A3030"))
    b.append(path("M40,520 L540,520 L540,610 L40,610 Z", fill="#6E2626"))
    b.append(path("M60,430 C160,420 300,470 520,440 L520,470 C300,500 160,450 60,470 Z", fill="#D8D0C0",
                  fill_opacity=0.6))
    b.append(path("M300,520 L300,470 C300,446 340,446 340,470 L340,520 Z", fill="#B83A34"))
    b.append(circle(320, 440, 20, fill="#E8D8C8"))
    b.append(path("M300,444 C300,414 340,414 340,444 L340,452 L300,452 Z", fill="#1A1414"))
    b.append(path("M300,520 L290,540 M340,520 L350,540", stroke="#E8D8C8", stroke_width=6, stroke_linecap="round"))
    # Kunio facing them, the diary's ashes at his feet
    b += adult(760, 620, 420, KUNIO, "short", front=True, lit=0.3)
    b.append(ellipse(700, 626, 60, 12, fill="#4A4444"))
    b += motes(6, 16, (650, 600, 760, 630), colour="#F89A4A", size=(1.5, 3), opacity=(0.6, 1))
    # smoke hanging in layers, embers in the air
    b.append(smoke_band("smoke1", 120, 90, "#2A2024", 0.75, defs))
    b.append(smoke_band("smoke2", 300, 60, "#4A3A36", 0.35, defs, sway=-40))
    b += motes(7, 60, (0, 0, W, 600), colour="#F8A050", size=(1.5, 3.5), opacity=(0.4, 0.9))
    b += nagi(200, 800, 400, lit=0.6) + toya(1120, 810, 380, lit=0.7)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return drawn(b, defs)


CLEAR_PICTURES = [clear_prologue, clear_chapter1, clear_chapter2, clear_chapter3, clear_chapter4, clear_chapter5,
                  clear_chapter6]


# --- the endings ---------------------------------------------------------------------

def ending_ashes():
    """6-3, "Ashes": from the near shore of the lake, Nagi and Toya watch the
    house burn on its hill, its fire doubled in the black water."""
    horizon = 380
    defs = [linear("sky", 0, 0, 0, horizon, [(0, "#141222"), (0.6, "#3A2030"), (1, "#8A3A2A")]),
            linear("lake", 0, horizon, 0, H, [(0, "#2A1A1E"), (1, "#0C0A10")]),
            radial("firewater", 865, horizon, 330, [(0, "#F08A3A", 0.5), (1, "#F08A3A", 0)]),
            st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#sky)")]
    b.append(glow_circle("blaze", 860, 250, 520, "#F07A32", 0.55, defs))
    # the column of smoke leaning away over the sky
    for i, (cx, cy, r) in enumerate(((880, 150, 90), (940, 90, 120), (1030, 40, 150), (1150, 0, 180))):
        b.append(circle(cx, cy, r, fill="#1E1418", fill_opacity=0.55 - i * 0.08))
    # the hill across the water with its ash trees
    b.append(path(f"M0,{horizon} C220,{horizon - 30} 520,{horizon - 60} 700,{horizon - 130} C800,{horizon - 160} "
                  f"940,{horizon - 160} 1040,{horizon - 110} C1140,{horizon - 70} 1220,{horizon - 40} 1280,{horizon - 30} "
                  f"L1280,{horizon} Z", fill="#120C10"))
    for i, x in enumerate((560, 640, 1110, 1190)):
        b += st.ash_tree(x, horizon - (110 if 600 < x < 1150 else 60), 140, "#100A0E", lean=(-14 if i % 2 else 12),
                         seed=40 + i)
    # the house on the hilltop, burning from every window and through its roof
    hx, hy = 770, 170
    b.append(rect(hx, hy + 40, 190, 90, fill="#1A0E0C"))
    b.append(polygon([(hx - 20, hy + 44), (hx + 95, hy - 20), (hx + 210, hy + 44)], fill="#1A0E0C"))
    for wx in (hx + 22, hx + 80, hx + 138):
        for wy in (hy + 54, hy + 92):
            b.append(rect(wx, wy, 30, 28, fill="#F6B04A"))
    b += flames(hx - 10, hy + 48, 210, 120, 11)
    b += flames(hx + 50, hy + 4, 90, 90, 12)
    b += motes(13, 70, (640, 0, 1180, 260), colour="#F8A050", size=(1.2, 3), opacity=(0.4, 1))
    # the lake and the fire in it
    b.append(rect(0, horizon, W, H - horizon, fill="url(#lake)"))
    b.append(ellipse(865, horizon + 150, 330, 150, fill="url(#firewater)"))
    rnd = random.Random(5)
    for i in range(26):
        y = horizon + 8 + i * i * 0.5
        half = 90 + i * 7 + rnd.uniform(-20, 20)
        cx = 870 + rnd.uniform(-30, 30)
        b.append(rect(cx - half, y, 2 * half, 2 + i * 0.15, fill="#F8B060", fill_opacity=max(0.06, 0.5 - i * 0.018)))
    # the near shore, the reeds, and the two of them with their backs to us
    b.append(path("M0,468 C120,452 260,466 380,500 C420,530 440,600 430,720 L0,720 Z", fill="#0E0C10"))
    for i in range(18):
        x = 10 + i * 22
        b.append(path(f"M{x},{520 + (i % 3) * 8} Q{x + 6},{460 - (i % 5) * 10} {x + 16},{430 - (i % 4) * 12}",
                      fill="none", stroke="#1E1A1E", stroke_width=3, stroke_linecap="round"))
    b += nagi(92, 480, 190) + toya(160, 486, 190)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def ending_hide_and_seek():
    """6-4, "Hide and Seek": the grey place where the ash falls upwards.
    Nagi is seven again, face in her arms under the clock that stopped at
    8:05, still counting; far off, a small girl in pale blue peeps out."""
    defs = [linear("grey", 0, 0, 0, H, [(0, "#9A9A9E"), (0.55, "#6E6E74"), (1, "#3A3A40")]),
            radial("hush", 900, 300, 600, [(0, "#E8E6E2", 0.45), (1, "#E8E6E2", 0)]),
            st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#grey)"), rect(0, 0, W, H, fill="url(#hush)")]
    # a floor that is not there: a few faint boards fading into the grey
    for i in range(9):
        b.append(path(f"M{i * 180 - 300},{H} L{640 + (i - 4) * 40},{470}", stroke="#5A5A60", stroke_width=2,
                      stroke_opacity=0.35))
    b.append(rect(0, 468, W, 3, fill="#5A5A60", fill_opacity=0.4))
    # the cuckoo clock hanging on nothing, its hands at 8:05
    b.append(group(st.cuckoo_clock(1010, 100, 0.7, hands=(8, 5)), opacity=0.55))
    b += st.counting_child(1010, 478, 300)
    b.append(ellipse(1010, 480, 70, 8, fill="#2A2A30", fill_opacity=0.35))
    # Sayo far off in the grey, watching her count
    b += sayo(660, 446, 96, opacity=0.55, sooty=False)
    b += motes(21, 110, (0, 0, W, H), colour="#2E2C30", size=(1.4, 3.6), opacity=(0.3, 0.8), rising=True)
    b += motes(22, 60, (0, 0, W, H), colour="#F4F2EE", size=(1, 2.4), opacity=(0.3, 0.7), rising=True)
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def white_bundle(x, y, w, h):
    """The white cloth wrapped round a small box, knotted at the top: how
    Sayo's remains are carried home."""
    return [rect(x - w / 2, y - h / 2, w, h, rx=6, fill="#F2EEE4"),
            rect(x - w / 2, y - h / 2, w, h * 0.25, rx=6, fill="#FFFFFF", fill_opacity=0.6),
            path(f"M{x - w * 0.2},{y - h / 2} Q{x},{y - h * 0.95} {x + w * 0.2},{y - h / 2}", fill="#F2EEE4"),
            path(f"M{x - w / 2},{y + h * 0.1} L{x + w / 2},{y + h * 0.1}", stroke="#D8D2C4", stroke_width=2)]


def ending_found_you():
    """6-5, "Found You": dawn after the fire. Down the hundred steps come
    Fumie with her daughter in her arms at last, wrapped in white, Nagi and
    Toya beside her; Sayo, clean of soot, walks at her mother's side and
    looks back once at the hill."""
    defs = [linear("dawn", 0, 0, 0, 520, [(0, "#8FA9C4"), (0.6, "#E8C8A8"), (1, "#F6DEB8")]),
            st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#dawn)")]
    b.append(glow_circle("sun", 860, 200, 520, "#FFF1CF", 0.8, defs))
    b.append(circle(860, 200, 46, fill="#FFF4DA"))
    # the hill, and on it the black frame of the house with its last smoke
    b.append(path("M0,330 C200,300 420,240 640,170 C760,140 900,160 1040,230 C1140,270 1220,300 1280,300 "
                  "L1280,720 L0,720 Z", fill="#7B8A70"))
    b.append(path("M700,150 L700,112 L740,90 L780,112 L780,150 Z", fill="#2A2426"))
    b.append(path("M712,150 L712,126 M740,150 L740,100 M768,150 L768,122", stroke="#4A3A36", stroke_width=4))
    b.append(path("M742,88 C730,60 770,40 752,10 C740,-10 770,-30 760,-60", fill="none", stroke="#B8B0B0",
                  stroke_width=8, stroke_opacity=0.45, stroke_linecap="round"))
    for i, x in enumerate((20, 470, 1100, 1230)):
        b += st.ash_tree(x, 420 + (i % 2) * 30, 330, "#4E5A46", lean=(-20 if x > 640 else 20), seed=60 + i)
    # the hundred steps coming down to us
    steps = 14
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        y0, y1 = 160 + t0 ** 1.6 * 560, 160 + t1 ** 1.6 * 560
        half0, half1 = 30 + t0 * 300, 30 + t1 * 300
        cx = 740 - t0 * 60
        b.append(polygon([(cx - half0, y0), (cx + half0, y0), (cx - 60 / steps + half1, y1),
                          (cx - 60 / steps - half1, y1)], fill="#B8AEA4" if i % 2 else "#A89E96"))
        b.append(rect(cx - half1, y1 - 3, 2 * half1, 3, fill="#6E6660", fill_opacity=0.6))
    b.append(path("M0,600 C200,560 420,600 520,720 L0,720 Z", fill="#5E6B55"))
    # the four of them coming down, the sun behind them
    b += nagi(560, 660, 290, front=True, lit=0.4)
    b += adult(700, 650, 280, FUMIE, "bun", front=True, lit=0.4)
    b += white_bundle(700, 530, 64, 52)
    b += sayo(768, 652, 120, opacity=0.7, sooty=False)
    b += toya(860, 668, 290, front=True, lit=0.4)
    b += motes(31, 30, (400, 0, 1280, 500), colour="#FFF6E0", size=(1.2, 2.6), opacity=(0.3, 0.7))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


def pomegranate_tree(x, base, seed):
    """A young pomegranate tree in fruit: the flower of the end roll grown."""
    rnd = random.Random(seed)
    out = [ellipse(x, base, 150, 18, fill="#000000", fill_opacity=0.2),
           path(f"M{x - 10},{base} C{x - 6},{base - 80} {x - 30},{base - 140} {x - 20},{base - 200} L{x - 8},{base - 200} "
                f"C{x - 10},{base - 150} {x + 10},{base - 100} {x + 10},{base} Z", fill="#5A4638")]
    for i in range(9):
        out.append(ellipse(x + rnd.uniform(-130, 130), base - 230 + rnd.uniform(-70, 50), rnd.uniform(60, 90),
                           rnd.uniform(40, 60), fill="#6E8460" if i % 2 else "#7E9470"))
    for i in range(11):
        fx, fy = x + rnd.uniform(-120, 120), base - 230 + rnd.uniform(-60, 70)
        out += [circle(fx, fy, 13, fill="#B8484B"), circle(fx - 4, fy - 4, 4, fill="#E07A70", fill_opacity=0.8),
                polygon([(fx - 5, fy - 12), (fx - 2, fy - 19), (fx, fy - 13), (fx + 3, fy - 19), (fx + 5, fy - 12)],
                        fill="#8A3A3D")]
    return out


def endroll_last():
    """The last picture of the end roll: a spring morning on the hilltop where
    the house stood. The ground is cleared, a pomegranate tree bears fruit,
    and two seven-year-olds in their festival yukata run up to it hand in
    hand: the game of hide-and-seek is over."""
    defs = [linear("morning", 0, 0, 0, 560, [(0, "#9FB9D4"), (1, "#F2E2C4")]),
            st.vignette("vig")]
    b = [rect(0, 0, W, H, fill="url(#morning)")]
    b.append(glow_circle("light", 900, 260, 560, "#FFF6DC", 0.7, defs))
    b.append(path("M0,470 C200,440 460,470 640,455 C860,436 1080,450 1280,440 L1280,720 L0,720 Z", fill="#8A9A78"))
    for i, x in enumerate((-10, 1210)):
        b += st.ash_tree(x, 480, 380, "#5E6E56", lean=(-20 if x > 640 else 16), seed=70 + i)
    b.append(path("M0,560 C260,530 600,560 840,540 C1020,526 1160,545 1280,536 L1280,720 L0,720 Z", fill="#7B8A6A"))
    # the foundation stones where the house stood, half sunk in the grass
    for i in range(7):
        b.append(rect(420 + i * 70, 530 + (i % 2) * 4, 52, 16, rx=5, fill="#A8A296"))
    b += pomegranate_tree(930, 560, 9)
    # the two girls running up to it, hand in hand
    b += young_nagi(780, 612, 150)
    b += sayo(840, 608, 146, sooty=False)
    b.append(path("M801,543 Q810,548 819,543", fill="none", stroke="#D9A888", stroke_width=5, stroke_linecap="round"))
    b += motes(41, 24, (500, 100, 1280, 520), colour="#FFFFFF", size=(1.2, 2.4), opacity=(0.3, 0.7))
    b.append(rect(0, 0, W, H, fill="url(#vig)"))
    return svg(W, H, b, defs)


# The end roll's pomegranate, on the 320 x 320 picture the template shows:
# one twig and its leaves in every stage, so that only the flower changes as
# the pictures take over from one another, and the fruit grows where the
# flower was.
FLOWER = (160, 150)
CALYX = "#D2553A"
PETAL = "#C8323A"


def pomegranate_twig():
    out = [ellipse(160, 304, 90, 10, fill="#000000", fill_opacity=0.3),
           path("M162,304 C160,270 150,240 156,206 C158,196 160,190 160,180", fill="none", stroke="#5A4036",
                stroke_width=7, stroke_linecap="round"),
           path("M156,250 C140,240 128,238 112,240", fill="none", stroke="#5A4036", stroke_width=4,
                stroke_linecap="round")]
    for (cx, cy, angle, length) in ((132, 214, -38, 34), (186, 226, 34, 36), (112, 242, -70, 30), (128, 268, -24, 34),
                                    (190, 268, 28, 32)):
        out.append(group([path(f"M0,0 C{length * 0.3},{-9} {length * 0.75},{-8} {length},0 "
                               f"C{length * 0.75},8 {length * 0.3},9 0,0 Z", fill="#5E7E4E"),
                          path(f"M2,0 L{length - 3},0", stroke="#86A070", stroke_width=1.5)],
                         f"translate({cx} {cy}) rotate({angle + (180 if cx < 160 else 0)})"))
    return out


def calyx(spread):
    """The waxy urn of the flower, its lobes closed (0) to thrown back (1)."""
    x, y = FLOWER
    out = [path(f"M{x - 16},{y + 36} C{x - 24},{y + 20} {x - 20},{y + 2} {x - 14},{y - 4} L{x + 14},{y - 4} "
                f"C{x + 20},{y + 2} {x + 24},{y + 20} {x + 16},{y + 36} Q{x},{y + 44} {x - 16},{y + 36} Z", fill=CALYX),
           path(f"M{x - 8},{y + 34} C{x - 14},{y + 20} {x - 12},{y + 6} {x - 8},{y}", fill="none", stroke="#F08A60",
                stroke_width=4, stroke_opacity=0.6, stroke_linecap="round")]
    for i in range(6):
        t = (i - 2.5) / 2.5
        base = x + t * 13
        tip_x = x + t * (8 + 22 * spread)
        tip_y = y - 26 + abs(t) * 10 * spread + spread * 8
        out.append(polygon([(base - 5, y - 2), (tip_x, tip_y), (base + 5, y - 2)], fill=shade(CALYX, -0.08 * (i % 2))))
    return out


def crumpled_petal(cx, cy, rx, ry, angle, seed):
    """A petal like crumpled red tissue: an oval with a wavering edge."""
    rnd = random.Random(seed)
    points = []
    for k in range(28):
        a = 2 * math.pi * k / 28
        wobble = 1 + 0.08 * math.sin(5 * a + rnd.uniform(0, 1)) + rnd.uniform(-0.05, 0.05)
        points.append((rx * wobble * math.cos(a), ry * wobble * math.sin(a)))
    return group([polygon(points, fill=PETAL), path(f"M{-rx * 0.6:.1f},0 Q0,{ry * 0.3:.1f} {rx * 0.6:.1f},0",
                                                     fill="none", stroke="#8A1E26", stroke_width=2, stroke_opacity=0.5)],
                 f"translate({cx} {cy}) rotate({angle})")


def flower_stage(stage):
    """1 a bud, 2 the petals pushing out, 3 the open flower."""
    x, y = FLOWER
    out = pomegranate_twig()
    if stage == 1:
        return out + calyx(0)
    if stage == 2:
        petals = [(-20, -24, 18, 14, -30), (20, -24, 18, 14, 30), (0, -32, 18, 16, 0)]
    else:
        # a fan of six petals round the mouth of the calyx, long side outwards
        petals = []
        for i in range(6):
            a = math.radians(-78 + i * 31.2)
            petals.append((40 * math.sin(a), -8 - 40 * math.cos(a), 20, 28, math.degrees(a)))
    for i, (dx, dy, rx, ry, angle) in enumerate(petals):
        out.append(crumpled_petal(x + dx, y + dy, rx, ry, angle, stage * 10 + i))
    out += calyx(0.4 if stage == 2 else 1.0)
    if stage == 3:
        for i in range(14):
            a = math.pi * (0.15 + 0.7 * i / 13)
            sx, sy = x - 30 * math.cos(a), y - 10 - 18 * math.sin(a)
            out.append(path(f"M{x},{y - 2} L{sx:.1f},{sy:.1f}", stroke="#E8C060", stroke_width=1.5))
            out.append(circle(sx, sy, 3, fill="#F2D070"))
    return out


def pomegranate_fruit(defs):
    x, y = FLOWER
    defs.append(radial("fruit", x - 18, y - 14, 76, [(0, "#D0584E"), (0.6, "#A8343A"), (1, "#6E1E26")]))
    out = pomegranate_twig()
    out.append(circle(x, y + 4, 56, fill="url(#fruit)"))
    out.append(ellipse(x - 22, y - 18, 12, 8, fill="#F0A090", fill_opacity=0.55))
    # the crown the calyx leaves on the fruit
    out.append(rect(x - 12, y - 58, 24, 12, fill="#8A2A30"))
    for i in range(5):
        t = (i - 2) / 2
        out.append(polygon([(x + t * 10 - 5, y - 54), (x + t * 16, y - 72), (x + t * 10 + 5, y - 54)], fill="#8A2A30"))
    return out


def endroll_flowers():
    pictures = {f"endroll/flower{stage}": svg(320, 320, flower_stage(stage)) for stage in (1, 2, 3)}
    defs = []
    fruit = pomegranate_fruit(defs)
    pictures["endroll/flower4"] = svg(320, 320, fruit, defs)
    return pictures


ENDING_PICTURES = {
    "ending/ending_ashes": ending_ashes,
    "ending/ending_hide_and_seek": ending_hide_and_seek,
    "ending/ending_found_you": ending_found_you,
    "endroll/endroll_last": endroll_last,
}


def main():
    for chapter, draw in enumerate(CLEAR_PICTURES):
        write(ROOT / "Gallery" / f"clear_cat_{chapter}.svg", draw())
    for name, draw in ENDING_PICTURES.items():
        write(ROOT / f"{name}.svg", draw())
    flowers = endroll_flowers()
    for name, text in flowers.items():
        write(ROOT / f"{name}.svg", text)
    print(f"{len(CLEAR_PICTURES) + len(ENDING_PICTURES) + len(flowers)} pictures written below {ROOT}")


if __name__ == "__main__":
    main()
