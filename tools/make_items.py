#!/usr/bin/env python3
"""Draws the items' header icons and close-ups and writes their templates.

For every item below it writes
  assets/icon/icon_<id>.svg and .json   the header icon "icon/icon_<id>"
  assets/itemZm/<id>.svg and .json      the close-up "itemZm/<id>"
and once the selection mark assets/icon/icon_select.svg, the child "select"
that a marked icon shows. Pictures are SVG read at run time, in the style of
the views (tools/svgkit.py). Run from anywhere:

    python3 tools/make_items.py

An item is drawn once, in a 400 x 400 frame: the close-up uses it as it is,
the icon the same drawing on a small dark tile so that it reads at 76 px.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import Svg, shade  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
SIZE = 400
BRASS = "#c49a4a"
CORD = "#b8322a"


def draw_item01(s):
    """The brass key on a red cord."""
    s.soft_shadow(210, 300, 150, 22, 0.5)
    s.path("M96,150 C70,110 110,70 150,96 C190,120 230,84 268,104", stroke=CORD, width=9, cap="round")
    s.path("M96,150 C120,180 100,212 128,226", stroke=CORD, width=9, cap="round")
    s.path("M122,222 l-14,44 M132,226 l4,46", stroke=CORD, width=6, cap="round")
    # The bow, the shank and the bit.
    s.circle(150, 200, 46, BRASS)
    s.circle(150, 200, 46, "none", stroke=shade(BRASS, -0.35), width=4)
    s.circle(150, 200, 22, "#1e1712")
    s.circle(138, 186, 10, shade(BRASS, 0.5), 0.6)
    s.rect(192, 190, 150, 20, s.linear(0, 190, 0, 210, [(0, shade(BRASS, 0.35)), (0.5, BRASS), (1, shade(BRASS, -0.35))]))
    s.rect(300, 210, 16, 34, BRASS)
    s.rect(324, 210, 16, 24, BRASS)
    s.rect(276, 210, 12, 18, BRASS)
    s.rect(192, 180, 12, 40, shade(BRASS, -0.2))
    s.glow(180, 190, 160, "#ffe0a0", 0.18)


def draw_item02(s):
    """A box of shrine matches: red paper with a white flame on it."""
    s.soft_shadow(200, 312, 150, 22, 0.55)
    # The tray pushed half out of its sleeve, the match heads inside.
    s.poly([(110, 150), (300, 118), (318, 176), (128, 210)], "#d8c8a0")
    for k in range(8):
        x, y = 140 + k * 20, 166 - k * 3.4
        s.line(x, y + 20, x + 4, y - 8, "#e8dcc0", 6)
        s.circle(x + 4, y - 10, 6, "#7a2a1e")
    s.poly([(88, 196), (308, 158), (330, 266), (110, 306)], "#a8322a")
    s.poly([(88, 196), (308, 158), (312, 176), (92, 214)], shade("#a8322a", 0.2))
    s.poly([(110, 306), (330, 266), (330, 278), (110, 318)], shade("#a8322a", -0.4))
    # The white flame and a border, the maker's mark without letters.
    s.path("M212,188 C236,214 238,244 212,260 C186,248 188,218 212,188 Z", "#f4ece0")
    s.path("M212,218 C222,230 222,246 212,254 C202,246 202,232 212,218 Z", "#d86a3a")
    s.poly([(104, 206), (300, 172), (318, 256), (122, 292)], "none", stroke="#e8c878", width=3)
    # This year's price sticker on the corner: a white label, a red rule
    # and strokes for its figures.
    s.poly([(258, 238), (304, 230), (310, 258), (264, 266)], "#f4f0e6")
    s.line(262, 244, 304, 237, "#c8322a", 3)
    s.line(268, 254, 292, 250, "#3a3430", 3)


def draw_item03(s):
    """The clock key: a brass winding key, a butterfly bow at one end, the
    square socket of the barrel, and at the other end a flat tang like a
    small screwdriver blade."""
    s.soft_shadow(200, 300, 160, 22, 0.5)
    dark = shade(BRASS, -0.35)
    # The butterfly bow, two rounded wings either side of the boss.
    s.path("M120,200 C80,140 60,150 66,200 C60,250 80,260 120,200 Z", BRASS, stroke=dark, width=4)
    s.path("M120,200 C160,140 180,150 174,200 C180,250 160,260 120,200 Z", BRASS, stroke=dark, width=4)
    s.circle(120, 200, 18, shade(BRASS, 0.2), stroke=dark, width=3)
    s.circle(104, 178, 8, shade(BRASS, 0.55), 0.6)
    # The shank and the hollow square socket at its end.
    s.rect(170, 188, 120, 24, s.linear(0, 188, 0, 212, [(0, shade(BRASS, 0.35)), (0.5, BRASS), (1, dark)]))
    s.rect(286, 178, 34, 44, shade(BRASS, -0.1), stroke=dark, width=3)
    s.rect(296, 190, 14, 20, "#1e1712")
    # The flat tang beyond the socket: thin and bright at its edge.
    s.poly([(320, 192), (352, 188), (352, 212), (320, 208)], shade(BRASS, 0.15), stroke=dark, width=2)
    s.line(352, 190, 352, 210, shade(BRASS, 0.6), 3)
    s.glow(200, 196, 170, "#ffe0a0", 0.16)


CEDAR = "#c8955e"
IRON = "#4a4a52"
# The box's top face (back left, back right, front right, front left) and
# the lid that slides in its grooves over the well.
BOX_TOP = [(96, 136), (316, 136), (332, 236), (80, 236)]
BOX_WELL = [(112, 148), (300, 148), (312, 226), (100, 226)]


def draw_iron_key(s, x, y, scale=1.0, tag=True):
    """An old warded iron key with a ring bow, lying along x from (x, y)."""
    def k(v):
        return v * scale
    rust = "#7a4a2a"
    s.circle(x + k(30), y, k(28), IRON, stroke=shade(IRON, -0.4), width=k(5))
    s.circle(x + k(30), y, k(15), "#1a1614")
    s.circle(x + k(22), y - k(10), k(6), shade(IRON, 0.6), 0.5)
    s.rect(x + k(56), y - k(7), k(150), k(14), s.linear(0, y - k(7), 0, y + k(7),
           [(0, shade(IRON, 0.4)), (0.5, IRON), (1, shade(IRON, -0.4))]))
    s.rect(x + k(62), y - k(11), k(10), k(22), shade(IRON, -0.2))
    # The bit with its two wards cut out.
    s.poly([(x + k(170), y + k(6)), (x + k(206), y + k(6)), (x + k(206), y + k(50)), (x + k(170), y + k(50))], IRON,
           stroke=shade(IRON, -0.4), width=k(3))
    s.rect(x + k(180), y + k(18), k(8), k(20), "#1a1614")
    s.rect(x + k(194), y + k(30), k(12), k(8), "#1a1614")
    s.circle(x + k(120), y + k(2), k(6), rust, 0.7)
    s.circle(x + k(186), y + k(44), k(5), rust, 0.7)
    if tag:
        # A festival paper tag on a string through the bow: a vermilion band.
        s.path(f"M{x + k(12)},{y + k(22)} C{x - k(4)},{y + k(48)} {x + k(4)},{y + k(70)} {x - k(6)},{y + k(86)}",
               stroke="#d8d0c0", width=k(3))
        s.poly([(x - k(30), y + k(84)), (x + k(14), y + k(80)), (x + k(20), y + k(150)), (x - k(24), y + k(154))],
               "#efe6d2", stroke="#b8ac94", width=k(2))
        s.poly([(x - k(28), y + k(104)), (x + k(16), y + k(100)), (x + k(17), y + k(114)), (x - k(27), y + k(118))],
               "#c8402a")


def draw_item04_box(s, with_lid):
    """The small cedar box: no keyhole, no hinges; its well holds the iron
    key on a folded cloth until the lid slides away."""
    s.soft_shadow(206, 312, 170, 26, 0.5)
    s.poly([(80, 236), (332, 236), (332, 296), (80, 296)],
           s.linear(0, 236, 0, 296, [(0, shade(CEDAR, -0.1)), (1, shade(CEDAR, -0.4))]))
    for k in range(4):
        s.line(90, 252 + k * 12, 324, 250 + k * 12, shade(CEDAR, -0.3), 2, 0.6)
    s.poly(BOX_TOP, shade(CEDAR, 0.1), stroke=shade(CEDAR, -0.45), width=3)
    s.poly(BOX_WELL, "#2a1c12")
    s.poly([(124, 160), (290, 156), (300, 214), (114, 218)], "#8a2c26")
    s.poly([(124, 160), (290, 156), (292, 168), (122, 172)], shade("#8a2c26", 0.25))
    draw_iron_key(s, 132, 186, 0.62, tag=False)
    if with_lid:
        draw_item04_lid(s)
    s.line(80, 236, 332, 236, shade(CEDAR, 0.35), 2)


def draw_item04_lid(s):
    """The sliding lid, plain cedar with its grain and a finger notch."""
    s.poly(BOX_TOP, s.linear(96, 136, 332, 236, [(0, shade(CEDAR, 0.2)), (1, shade(CEDAR, -0.05))]),
           stroke=shade(CEDAR, -0.45), width=3)
    for k, (y0, bend) in enumerate([(150, 6), (170, -4), (190, 8), (212, -6)]):
        s.path(f"M{100 - k * 3},{y0} C180,{y0 + bend} 240,{y0 - bend} {312 + k * 4},{y0 + 2}",
               stroke=shade(CEDAR, -0.25), width=2)
    s.ellipse(300, 186, 10, 22, shade(CEDAR, -0.35))
    s.ellipse(298, 184, 6, 16, shade(CEDAR, -0.5))


def draw_item04(s):
    """The small wooden box with its lid in place (the icon)."""
    draw_item04_box(s, with_lid=True)


def draw_item05(s):
    """The iron key from the box, with its paper festival tag."""
    s.soft_shadow(200, 300, 160, 22, 0.5)
    draw_iron_key(s, 90, 170, 1.0, tag=True)
    s.glow(190, 180, 160, "#d0d8e0", 0.12)


def lid_picture():
    s = Svg(SIZE, SIZE)
    draw_item04_lid(s)
    return s.text()


def lid_seam_picture():
    """A thin light along the lid's edge, the hint that it slides."""
    s = Svg(SIZE, SIZE)
    s.polyline([(96, 136), (316, 136), (332, 236)], "#fff0c8", 5, 0.75)
    s.glow(324, 186, 40, "#fff0c8", 0.35)
    return s.text()
def draw_item06(s):
    """The sacred mirror: a disc of old bronze, dark and green at its rim,
    its face dulled, half wrapped in faded vermilion silk, a cord through
    its boss."""
    s.soft_shadow(200, 318, 150, 22, 0.5)
    silk = "#b4563e"
    # The silk it lies in, folded back under and around it.
    s.path("M60,300 C90,230 140,250 200,262 C260,250 320,226 346,296 C300,336 110,338 60,300 Z", silk,
           stroke=shade(silk, -0.35), width=3)
    s.path("M92,292 C140,276 260,276 316,290", "none", stroke=shade(silk, 0.3), width=3)
    bronze = "#8a6a3a"
    s.circle(200, 190, 118, shade(bronze, -0.45))
    s.circle(200, 190, 108, s.radial(170, 160, 150, [(0, "#d8d0b0"), (0.55, "#9a9070"), (1, "#5a5a3a")]))
    s.circle(200, 190, 108, "none", stroke="#6a7a5a", width=10)
    s.circle(200, 190, 96, "none", stroke=shade(bronze, 0.2), width=3)
    s.path("M140,140 C160,120 190,112 218,116", "none", stroke="#f4f0e0", width=6, opacity=0.5)
    # The boss and its cord.
    s.circle(200, 190, 16, shade(bronze, 0.1), stroke=shade(bronze, -0.4), width=3)
    s.path("M190,204 C170,250 150,262 130,272 M210,204 C230,250 250,262 270,272", "none", stroke=CORD, width=6)
    # The silk's corner folded over the lower rim.
    s.path("M250,282 C262,250 300,236 330,250 C318,280 290,296 250,282 Z", shade(silk, 0.1),
           stroke=shade(silk, -0.35), width=3)


def draw_item07(s):
    """The small silver key from the organ: a slim barrel key with a
    trefoil bow and a short bit, tarnished grey in its hollows, on a
    loop of faded blue ribbon."""
    s.soft_shadow(200, 290, 140, 18, 0.5)
    silver, dark = "#d8dce2", "#7a808a"
    s.path("M96,150 C70,110 80,70 110,80 C120,60 150,60 156,86 C180,80 192,116 168,140", "none",
           stroke="#5a7aa8", width=6)
    for cx, cy in ((120, 150), (104, 176), (136, 176)):
        s.circle(cx, cy, 22, silver, stroke=dark, width=4)
        s.circle(cx, cy, 9, "#2a2c30")
    s.rect(146, 164, 150, 12, s.linear(0, 164, 0, 176, [(0, "#f4f6fa"), (0.5, silver), (1, dark)]))
    s.rect(150, 158, 10, 24, dark)
    s.poly([(270, 176), (296, 176), (296, 214), (270, 214)], silver, stroke=dark, width=3)
    s.rect(278, 186, 8, 16, "#2a2c30")
    s.glow(210, 170, 120, "#eef4ff", 0.18)


def draw_item08(s):
    """The long-handled mop from the bath, lying corner to corner: a pale
    wooden handle and a grey head of cotton strands."""
    s.soft_shadow(200, 320, 170, 20, 0.5)
    wood = "#b89868"
    s.line(96, 330, 330, 70, shade(wood, -0.4), width=20)
    s.line(96, 330, 330, 70, wood, width=14)
    s.line(100, 322, 326, 72, shade(wood, 0.35), width=4, opacity=0.7)
    s.rect(318, 54, 26, 22, "#6a6a6a", rx=4)
    # The head: a clamp and a fan of damp strands hanging from it.
    s.rect(62, 318, 70, 26, "#707478", rx=6, stroke="#3a3c3e", width=3)
    for k in range(9):
        x = 60 + k * 9
        s.path(f"M{x + 4},{340} C{x - 2},{360} {x + 8},{372} {x - 4 + k % 3 * 4},{388}",
               stroke=shade("#c8c4b8", -0.08 * (k % 3)), width=7, cap="round")


def draw_item09(s):
    """The wire hook bent from a coat hanger: a long shank with a tight
    hook at one end and a twisted loop at the other."""
    s.soft_shadow(200, 310, 150, 18, 0.45)
    wire = "#a8acb0"
    d = "M120,330 L250,120 C270,86 320,82 326,120 C330,150 300,168 282,150"
    s.path(d, stroke=shade(wire, -0.45), width=13, cap="round")
    s.path(d, stroke=wire, width=8, cap="round")
    s.path("M124,322 L246,124", stroke="#f0f2f4", width=2.5, cap="round", stroke_opacity=0.7)
    s.circle(114, 338, 16, "none", stroke=shade(wire, -0.3), width=7)
    s.glow(260, 140, 120, "#d8e4f0", 0.16)


def draw_item12(s):
    """Sayo's hairpin: a single tapering pin of tortoiseshell, amber mottled
    with brown, a red glass bead at its head and, on a short chain beside
    it, a silver bell no bigger than a pea; dust of the workshop floor
    still on it."""
    s.soft_shadow(206, 320, 150, 20, 0.5)
    shell, dark = "#c8873a", "#5a2e14"
    # The pin from the bead at the upper right to its point at the lower left.
    s.path("M262,132 L276,146 L98,318 L90,314 Z", shell, stroke=dark, width=2.5)
    for x, y, r in ((240, 162, 7), (206, 196, 6), (170, 232, 7), (134, 270, 5), (112, 296, 4)):
        s.ellipse(x, y, r * 1.8, r * 1.1, dark, 0.22)
        s.ellipse(x + 1, y, r * 1.1, r * 0.6, dark, 0.3)
    s.line(262, 142, 104, 306, "#f4d8a0", 2, 0.4)
    # The bead: red glass, lit from the upper left, a bright point in it.
    s.circle(282, 118, 40, s.radial(270, 104, 46, [(0, "#f0604a"), (0.55, "#b8281e"), (1, "#5a0e0a")]),
             stroke="#4a0c08", width=3)
    s.ellipse(266, 100, 12, 8, "#ffd8d0", 0.55)
    s.circle(262, 96, 3.5, "#ffffff", 0.9)
    s.ellipse(296, 140, 14, 6, "#ff8a70", 0.25)
    # The bell on its chain, silver gone dull, its slit dark.
    for k in range(3):
        s.circle(318 + k * 5, 146 + k * 10, 3.5, "none", stroke="#a8acb4", width=2)
    s.circle(334, 186, 17, s.radial(328, 180, 20, [(0, "#f0f2f6"), (0.6, "#b0b4bc"), (1, "#6a6e76")]),
             stroke="#5a5e66", width=2)
    s.line(322, 190, 346, 190, "#3a3c42", 3)
    s.circle(334, 197, 3, "#2a2c30")
    # Fine grey dust.
    for x, y in ((160, 240), (214, 188), (124, 282), (300, 118), (340, 180)):
        s.circle(x, y, 3, "#b8b4aa", 0.45)
    s.glow(240, 170, 170, "#ffe0b0", 0.14)


def draw_item15(s):
    """The crank handle from the cellar: an iron Z, a square socket at the
    end of the long shaft, black with old grease, the arm across and a
    wooden grip worn smooth, rust in its pits."""
    s.soft_shadow(200, 330, 170, 20, 0.5)
    iron, outline = "#74747a", "#1c1c1e"
    for width, colour in ((30, outline), (20, iron)):
        s.path("M120,300 L120,150 L280,150", stroke=colour, width=width, cap="round")
    s.line(114, 292, 114, 156, shade(iron, 0.55), 4, 0.7)
    s.line(128, 144, 274, 144, shade(iron, 0.55), 4, 0.7)
    # The grip standing up at the arm's end.
    s.rect(262, 60, 38, 96, "#7a5634", rx=14, stroke=outline, width=4)
    s.rect(270, 70, 9, 76, shade("#7a5634", 0.4), 0.7)
    for y in (84, 104, 124):
        s.line(264, y, 298, y + 2, shade("#7a5634", -0.35), 2, 0.6)
    # The square socket, greasy, with a drip and a smear on the shaft.
    s.rect(96, 294, 48, 56, "#141416", stroke=outline, width=4)
    s.rect(108, 308, 24, 24, "#040404")
    s.rect(100, 298, 10, 46, "#6a6a70", 0.5)
    s.path("M120,350 C118,362 124,370 120,380", stroke="#0a0a0a", width=6, cap="round")
    s.path("M116,286 C120,270 118,250 122,236", stroke="#0a0a0a", width=5, stroke_opacity=0.6)
    rust = "#a8542a"
    for x, y, r in ((120, 200, 7), (124, 250, 5), (180, 150, 6), (232, 152, 5), (120, 160, 5)):
        s.circle(x, y, r, rust, 0.85)
    s.glow(190, 200, 170, "#f2c98a", 0.12)


LACQUER = "#16100e"
LACQUER_RED = "#6a1a14"
MAKIE = "#d8b45a"       # gold lacquer pictures
SILK = "#f2eee6"
# The lacquered box's top face and its well; its lid slides out to the
# left along grooves, all the way off the well.
BOX13_TOP = [(78, 150), (322, 150), (338, 246), (62, 246)]
BOX13_WELL = [(92, 160), (308, 160), (320, 238), (80, 238)]


def draw_makie_grass(s, x, y, scale=1.0):
    """Autumn grasses and a crescent moon in gold, the box's decoration."""
    for k in range(5):
        s.path(f"M{x + k * 14 * scale},{y} C{x + k * 14 * scale - 4},{y - 30 * scale} "
               f"{x + k * 14 * scale + 10},{y - 50 * scale} {x + k * 14 * scale + 22 * scale},{y - 60 * scale}",
               stroke=MAKIE, width=2.5 * scale)
    s.path(f"M{x + 120 * scale},{y - 70 * scale} a{18 * scale},{18 * scale} 0 1,0 {14 * scale},{30 * scale} "
           f"a{13 * scale},{13 * scale} 0 1,1 {-14 * scale},{-30 * scale} Z", MAKIE)


def draw_handkerchief(s, x, y, w, h, corner=True):
    """Folded white silk; in its corner a small stitched flower in red and
    a line of red stitches beside it (the name the talk reads out)."""
    s.poly([(x, y + 6), (x + w, y), (x + w + 4, y + h), (x + 4, y + h + 4)], SILK, stroke="#c8c0b4", width=2)
    s.path(f"M{x + 10},{y + h * 0.45} C{x + w * 0.4},{y + h * 0.38} {x + w * 0.6},{y + h * 0.52} {x + w - 6},{y + h * 0.44}",
           stroke="#d8d2c8", width=3)
    s.path(f"M{x + w * 0.2},{y + 4} C{x + w * 0.24},{y + h * 0.4} {x + w * 0.16},{y + h * 0.7} {x + w * 0.22},{y + h}",
           stroke="#dcd6cc", width=2)
    if corner:
        fx, fy = x + w - 34, y + h - 26
        for k in range(5):
            a = k * 2 * 3.14159 / 5
            s.circle(fx + 7 * math.cos(a), fy + 7 * math.sin(a), 4.5, "#c8322a")
        s.circle(fx, fy, 3, "#e0a020")
        s.path(f"M{fx - 70},{fy + 2} l6,-6 l6,8 l6,-8 l6,8 l8,-4 l6,6 l6,-8 l6,6", stroke="#c8322a", width=2)
        s.path(f"M{x + 4},{y + h - 6} L{x + w},{y + h - 10}", stroke="#e4ddd0", width=1.5)


def draw_item13_box(s, with_lid):
    """The lacquered box: black with a red inner lip, its sides gold-edged;
    inside, on a red lining, Fumie's handkerchief folded small."""
    s.soft_shadow(200, 314, 170, 24, 0.5)
    s.poly([(62, 246), (338, 246), (338, 300), (62, 300)],
           s.linear(0, 246, 0, 300, [(0, "#2a1e1a"), (1, LACQUER)]))
    s.line(62, 298, 338, 298, MAKIE, 2)
    draw_makie_grass(s, 90, 292, 0.5)
    s.poly(BOX13_TOP, LACQUER, stroke=MAKIE, width=2.5)
    s.poly(BOX13_WELL, LACQUER_RED)
    s.poly([(92, 160), (308, 160), (310, 172), (91, 172)], shade(LACQUER_RED, -0.4))
    draw_handkerchief(s, 120, 176, 160, 54)
    if with_lid:
        draw_item13_lid(s)
    s.line(62, 246, 338, 246, "#5a4a40", 2)


def draw_item13_lid(s):
    """The lid: black lacquer with grasses and the moon in gold, a bright
    line along its right edge where the finger pushes it."""
    s.poly(BOX13_TOP, s.linear(78, 150, 338, 246, [(0, "#2a2222"), (0.6, LACQUER), (1, "#0a0808")]),
           stroke=MAKIE, width=3)
    draw_makie_grass(s, 110, 236, 1.0)
    s.path("M96,162 C150,156 220,158 300,160", stroke="#ffffff", width=4, stroke_opacity=0.18)
    s.line(322, 152, 336, 244, "#f0d890", 3, 0.8)


def draw_item13(s):
    """The lacquered box with its lid shut (the icon)."""
    draw_item13_box(s, with_lid=True)


def draw_item14(s):
    """Fumie's handkerchief, unfolded once: white silk, the stitched
    flower and the red stitches of Sayo's name in the corner, a smudge of
    soot where it wiped the door."""
    s.soft_shadow(200, 300, 160, 20, 0.45)
    draw_handkerchief(s, 70, 110, 260, 180)
    s.path("M92,126 C104,120 120,124 128,132", stroke="#c8c0b4", width=2)
    s.ellipse(150, 170, 40, 20, "#2a2220", 0.18)


def draw_item16(s):
    """The paper lantern, number seven, folded half shut on its handle:
    white paper on bamboo ribs, black caps, a red seven."""
    s.soft_shadow(200, 334, 110, 18, 0.5)
    s.line(200, 54, 200, 96, "#8a6a40", 6)
    s.path("M160,54 C180,40 220,40 240,54", stroke="#8a6a40", width=6)
    s.ellipse(200, 210, 110, 120, "#f4eedc", stroke="#b8a888", width=3)
    for k in range(1, 8):
        yy = 90 + k * 30
        half = 110 * math.sqrt(max(0, 1 - ((yy - 210) / 120) ** 2))
        s.line(200 - half, yy, 200 + half, yy, "#b8a888", 2)
    s.rect(150, 88, 100, 18, "#1a1410")
    s.rect(150, 316, 100, 18, "#1a1410")
    s.path("M170,160 L230,160 L190,270", stroke="#b8322a", width=16, cap="round")
    s.glow(200, 210, 150, "#fff0c8", 0.12)


def draw_item17(s):
    """Seiji's diary: an indigo cloth-bound notebook, its corners rubbed
    pale, a paper label with lines of brushwork, a red ribbon marker and
    the page edges gone brown."""
    s.soft_shadow(206, 320, 150, 20, 0.5)
    s.poly([(100, 96), (300, 84), (316, 300), (116, 314)], "#2a3450", stroke="#141a2a", width=4)
    s.poly([(116, 314), (316, 300), (318, 312), (118, 326)], "#d8ccb0")
    s.poly([(300, 84), (316, 300), (322, 298), (306, 84)], "#d0c4a8")
    for cx, cy in ((104, 100), (296, 88), (312, 296), (120, 310)):
        s.circle(cx, cy, 10, "#5a6480", 0.7)
    s.poly([(150, 120), (250, 114), (256, 190), (156, 196)], "#ece6d6", stroke="#a89c84", width=2)
    # Two columns of brushwork, written top to bottom.
    for k, strokes in enumerate(((132, 146, 160, 176), (136, 154, 170))):
        for n, y in enumerate(strokes):
            s.line(224 - k * 36 - n % 2 * 6, y, 224 - k * 36 + 12 + n % 2 * 4, y + 6, "#2a2420", 4)
    s.path("M260,300 C262,330 254,350 262,372", stroke="#9a2a2a", width=8)
    s.path("M140,230 C200,224 260,222 300,220", stroke="#3a4466", width=3)
def draw_item10(s):
    """The broom from the organ room's locker, lying corner to corner: a
    bamboo handle with its nodes, a binding of red-brown cord, and a head of
    stiff straw worn down to one side."""
    s.soft_shadow(200, 330, 170, 18, 0.5)
    bamboo = "#c8b070"
    s.line(300, 60, 176, 262, shade(bamboo, -0.45), width=18)
    s.line(300, 60, 176, 262, bamboo, width=12)
    for t in (0.22, 0.48, 0.74):
        x, y = 300 - 124 * t, 60 + 202 * t
        s.line(x - 8, y - 5, x + 8, y + 5, shade(bamboo, -0.35), width=4)
    s.line(296, 66, 180, 256, shade(bamboo, 0.35), width=3, opacity=0.7)
    # The straw head, fanned and worn away on its right.
    s.path("M170,250 L194,266 C200,300 190,340 160,372 L74,372 C86,330 120,290 150,252 Z", "#b89a58",
           stroke="#7a6238", width=3)
    for k in range(10):
        x = 84 + k * 9
        s.line(160 + k * 2, 262 + k * 1.2, x, 368 - (k > 6) * (k - 6) * 8, "#8a7040", 2, 0.75)
    s.path("M150,252 L196,266 L190,282 L144,268 Z", "#8e3a28", stroke="#5a2418", width=2)
    s.glow(190, 250, 120, "#f0e0b0", 0.12)


def draw_item11(s):
    """The lid-lifter from the kitchen table's drawer: a forged iron bar with
    a ring at one end to grip and, at the other, a square tang bent down to
    fit a socket in a heavy lid."""
    s.soft_shadow(200, 310, 160, 18, 0.5)
    iron, dark = "#5a5a60", "#26262a"
    s.circle(104, 300, 34, "none", stroke=dark, width=16)
    s.circle(104, 300, 34, "none", stroke=iron, width=10)
    s.line(132, 282, 300, 150, dark, width=18)
    s.line(132, 282, 300, 150, iron, width=12)
    s.line(136, 276, 296, 152, "#8a8a92", width=3, opacity=0.7)
    s.path("M296,150 L326,128 L344,150 L338,196", stroke=dark, width=20, cap="butt")
    s.path("M296,150 L326,128 L344,150 L338,196", stroke=iron, width=13, cap="butt")
    s.rect(328, 186, 20, 22, dark)
    for x, y in ((180, 246), (232, 206), (270, 176)):
        s.circle(x, y, 3, "#7a4a2a", 0.7)
    s.glow(230, 200, 130, "#d0d4dc", 0.12)


ITEMS = {
    "item01": draw_item01,
    "item02": draw_item02,
    "item03": draw_item03,
    "item04": draw_item04,
    "item05": draw_item05,
    "item06": draw_item06,
    "item07": draw_item07,
    "item08": draw_item08,
    "item09": draw_item09,
    "item12": draw_item12,
    "item15": draw_item15,
    "item13": draw_item13,
    "item14": draw_item14,
    "item16": draw_item16,
    "item17": draw_item17,
    "item10": draw_item10,
    "item11": draw_item11,
}

# Close-ups drawn in parts: the open box as the close-up's own picture and
# its lid as a child picture above it.
LIDDED = ("item04", "item13")


def picture(draw, tile):
    s = Svg(SIZE, SIZE)
    if tile:
        s.rect(8, 8, SIZE - 16, SIZE - 16, s.radial(200, 170, 260, [(0, "#3a3028"), (1, "#15110e")]), rx=40)
        s.rect(8, 8, SIZE - 16, SIZE - 16, "none", rx=40, stroke="#8a7450", width=10)
    draw(s)
    return s.text()


def select_mark():
    s = Svg(SIZE, SIZE)
    s.rect(6, 6, SIZE - 12, SIZE - 12, "none", rx=42, stroke="#f0c860", width=22)
    s.rect(30, 30, SIZE - 60, SIZE - 60, "none", rx=30, stroke="#fff0c0", width=6)
    return s.text()


def icon_template(item):
    return {
        "_note": f"Header icon of {item}: the first tap marks it (child select), a second opens its close-up.",
        "name": f"icon_{item}",
        "tag": "icon",
        "rect": {"stretch": True},
        "components": [
            {"type": "Image", "sprite": f"icon/icon_{item}"},
            {"type": "Button", "onClick": [{"target": ".", "message": "selectItemFunc", "arg": {"object": "."}}]},
            {"type": "selectItem"},
        ],
        "children": [{"name": "select", "active": False, "rect": {"stretch": True},
                      "components": [{"type": "Image", "sprite": "icon/icon_select", "raycastTarget": False}]}],
    }


def tap_button():
    """Sends a tap on the object to the stage script (bgTap on "SceneManager")."""
    return {"type": "BtnMng", "BtnTarget": "FindObject", "stFindPath": "SceneManager", "strFuncName": "bgTap",
            "DataType": "SceneObject", "goFuncTartget": "."}


def lidded_closeup_template(item, lid_components=(), more_children=()):
    """A box's close-up drawn in two parts: the open box "itemZm/<id>_open"
    as the close-up's own picture and, above it, its lid "<id>_futa", which
    takes taps for the stage script."""
    template = closeup_template(item)
    template["components"][0]["sprite"] = f"itemZm/{item}_open"
    lid = {"name": f"{item}_futa", "rect": {"stretch": True},
           "components": [{"type": "Image", "sprite": f"itemZm/{item}_futa"}, tap_button()] + list(lid_components)}
    template["children"] = [lid] + list(more_children)
    return template


def box_closeup_template():
    """The wooden box: its lid's tweens slide it off to the right and fade
    it; "itemMainMask" lights the lid's edge on the first look."""
    return lidded_closeup_template("item04", [
        {"type": "TweenAnimation", "id": "item04_futa", "tween": "anchorPos", "to": [230, 0],
         "relative": True, "duration": 0.9, "ease": "InOutCubic", "autoplay": False},
        {"type": "TweenAnimation", "id": "item04_futa_color", "tween": "fade", "to": 0,
         "duration": 0.9, "delay": 0.1, "ease": "InQuad", "autoplay": False}], [
        {"name": "itemMainMask", "active": False, "rect": {"stretch": True},
         "components": [{"type": "Image", "sprite": "itemZm/item04_seam", "raycastTarget": False}]}])


def lacquered_box_closeup_template():
    """The lacquered box: the stage slides its lid left (a swipe, then a
    tap) until it is clear of the box and the handkerchief inside shows;
    "item13Manager" on the close-up reads the swipe."""
    template = lidded_closeup_template("item13")
    template["components"].append({"type": "item13Manager"})
    return template


def closeup_template(item):
    return {
        "_note": f"Close-up of {item}, in the frame between the header and the item window.",
        "name": item,
        "rect": {"pos": [0, 50], "size": [380, 380]},
        "components": [{"type": "Image", "sprite": f"itemZm/{item}", "raycastTarget": False}],
    }


# Close-ups that a stage reacts to when the player taps them: the tap goes
# to the stage script as a hotspot named after the close-up ("item12(Clone)").
TAPPED_CLOSEUPS = {"item12", "item17"}


def tapped_closeup_template(item):
    template = closeup_template(item)
    template["_note"] += " A tap on it goes to the stage script."
    template["components"] = [{"type": "Image", "sprite": f"itemZm/{item}"}, tap_button()]
    return template


def main():
    (ROOT / "icon").mkdir(parents=True, exist_ok=True)
    (ROOT / "itemZm").mkdir(parents=True, exist_ok=True)
    (ROOT / "icon" / "icon_select.svg").write_text(select_mark())
    for item, draw in ITEMS.items():
        (ROOT / "icon" / f"icon_{item}.svg").write_text(picture(draw, tile=True))
        if item not in LIDDED:  # drawn in parts below
            (ROOT / "itemZm" / f"{item}.svg").write_text(picture(draw, tile=False))
        (ROOT / "icon" / f"icon_{item}.json").write_text(json.dumps(icon_template(item), indent=1) + "\n")
        template = {"item04": box_closeup_template, "item13": lacquered_box_closeup_template}.get(
            item, lambda: (tapped_closeup_template if item in TAPPED_CLOSEUPS else closeup_template)(item))()
        (ROOT / "itemZm" / f"{item}.json").write_text(json.dumps(template, indent=1) + "\n")
    open_box = Svg(SIZE, SIZE)
    draw_item04_box(open_box, with_lid=False)
    (ROOT / "itemZm" / "item04_open.svg").write_text(open_box.text())
    (ROOT / "itemZm" / "item04_futa.svg").write_text(lid_picture())
    (ROOT / "itemZm" / "item04_seam.svg").write_text(lid_seam_picture())
    open_box = Svg(SIZE, SIZE)
    draw_item13_box(open_box, with_lid=False)
    (ROOT / "itemZm" / "item13_open.svg").write_text(open_box.text())
    lid = Svg(SIZE, SIZE)
    draw_item13_lid(lid)
    (ROOT / "itemZm" / "item13_futa.svg").write_text(lid.text())
    print(f"wrote {len(ITEMS)} items into {ROOT / 'icon'} and {ROOT / 'itemZm'}")


if __name__ == "__main__":
    main()
