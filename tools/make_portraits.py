#!/usr/bin/env python3
"""Draws the talk portraits of the two friends into assets/chara as SVG
pictures. Run from anywhere:

    python3 tools/make_portraits.py

Every picture of a portrait is drawn on the same 500 x 620 canvas, the size
of the portrait slot of the game scene, and the slot stretches its "body",
"face" and "eye" pictures over the whole slot. So a face or an eye frame
lines up with its body by construction, and a face change or a blink never
jumps.

What each picture holds:
- body (chara1_1 ...): the figure without the movable features: clothes,
  neck, the skin of the head, the ears and the hair.
- face (chara1_face_01 ...): the expression: brows, open eyes, nose, mouth
  and cheeks. The eyes belong to the face because several expressions
  change their shape (narrowed, wide, lowered, shut).
- eye (chara1_eye_1 .. _5): what sits in front of the eyes, drawn over the
  face: the eyelids of the blink (frame 1 open, 2 half shut, 3 shut, 4 half
  open, 5 nearly open) and, for Toya, his glasses. The lids are skin-coloured
  and cover every eye shape the faces use, so the blink works over each of
  them.

Nagi faces the right of the screen, Toya the left: Toya is drawn facing
right like Nagi and mirrored as a whole.
"""
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import (circle, circle_points, clip_to_convex, ellipse, group, linear, path, polygon,
                    polyline, quad, radial, svg, write)

ROOT = Path(__file__).resolve().parent.parent / "assets" / "chara"
W, H = 500, 620
MIRROR = f"matrix(-1 0 0 1 {W} 0)"
# The head (hair, skin, face and eyes) is drawn a little larger than the
# body's proportions give, about the chin, so that faces read at the size
# the slots show them.
HEAD = "translate(257 226) scale(1.08) translate(-257 -226)"


def head(parts):
    return group(parts, HEAD)

# --- people -----------------------------------------------------------------

NAGI = {
    "skin": "#E9C6A8", "skin_shade": "#D3A78B", "skin_deep": "#B98A72", "lip": "#BF8378",
    "hair": "#24232B", "hair_light": "#3D3C48", "iris": "#4A3024", "iris_dark": "#24160F",
    "lash": "#221A1E", "brow": "#2A2428", "blush": "#E49A8C",
    # eye centres (left and right as seen), half widths
    "eyes": [(226.0, 152.0, 16.0), (284.0, 152.0, 14.5)],
    "nose": (266.0, 168.0), "mouth": (259.0, 199.0),
}

TOYA = {
    "skin": "#F0D4BE", "skin_shade": "#DDB59C", "skin_deep": "#C39782", "lip": "#C98E80",
    "hair": "#84603F", "hair_light": "#A47E58", "iris": "#5A4330", "iris_dark": "#2E2118",
    "lash": "#3A2A22", "brow": "#6A4B33", "blush": "#E8A091",
    "eyes": [(224.0, 150.0, 15.5), (283.0, 150.0, 14.5)],
    "nose": (265.0, 166.0), "mouth": (258.0, 198.0),
}

# --- the eye model ------------------------------------------------------------
#
# An eye is an almond between its two corners: the upper lid is a curve that
# rises `top` above the centre line, the lower lid one that drops `bottom`
# below it. Expressions change `top` and `bottom` and where the iris looks.

UNION_TOP, UNION_BOTTOM = 18.5, 11.5   # the blink covers every face's eye


def eye_outline(cx, cy, hw, top, bottom, tilt=2.0):
    inner, outer = (cx - hw, cy + 1.0), (cx + hw, cy - tilt)
    upper = quad(inner, (cx - hw * 0.1, cy - top * 2.0 + 1.0), outer, 20)
    lower = quad(outer, (cx + hw * 0.05, cy + bottom * 2.0 - 1.0), inner, 20)[1:-1]
    return upper, lower


def eye_polys(cx, cy, hw, top, bottom, side):
    upper, lower = eye_outline(cx, cy, hw, top, bottom)
    if side == 0:  # outer corner of the left eye points left
        upper = [(2 * cx - x, y) for x, y in upper][::-1]
        lower = [(2 * cx - x, y) for x, y in lower][::-1]
    return upper, lower


def draw_open_eye(p, cx, cy, hw, side, top=11.0, bottom=7.0, look=(0.0, 0.0), lid=None):
    """An open eye: white, iris, pupil and glint cut to the opening, then the
    lash line. `lid` lowers the upper lid (0 = none, 1 = down to the centre
    line) for narrowed or downcast eyes."""
    upper, lower = eye_polys(cx, cy, hw, top, bottom, side)
    opening = upper + lower
    if lid:
        low_up, _ = eye_polys(cx, cy, hw, top * (1 - lid), bottom, side)
        opening = low_up + lower
        upper = low_up
    out = [polygon(opening, fill="#F3EEE7")]
    ix, iy = cx + look[0] + (1.5 if side == 1 else 0.5), cy + look[1] - 1.0
    r = min(9.5, hw * 0.62)
    out.append(polygon(clip_to_convex(circle_points(ix, iy, r), opening), fill=p["iris"]))
    out.append(polygon(clip_to_convex(circle_points(ix, iy - r * 0.35, r * 0.75), opening),
                       fill=p["iris_dark"], fill_opacity=0.55))
    out.append(polygon(clip_to_convex(circle_points(ix, iy, r * 0.45), opening), fill=p["iris_dark"]))
    out.append(polygon(clip_to_convex(circle_points(ix + 2.5, iy + 4.0, r * 0.25), opening),
                       fill="#FFFFFF", fill_opacity=0.12))
    out.append(polygon(clip_to_convex(circle_points(ix - 3.0, iy - 3.5, 2.4), opening), fill="#FFFFFF"))
    # a soft shadow of the upper lid on the white
    shade = [(x, y + 2.5) for x, y in upper][::-1]
    out.append(polygon(clip_to_convex(upper + shade, opening), fill=p["skin_deep"], fill_opacity=0.35))
    # lash line, heavier towards the outer corner; a crease above, the lower lid
    lash = upper if side == 1 else upper[::-1]
    out.append(polyline(lash, stroke=p["lash"], stroke_width=3.2, stroke_linecap="round",
                        stroke_linejoin="round"))
    out.append(polyline(lash[len(lash) // 2:], stroke=p["lash"], stroke_width=4.6, stroke_linecap="round",
                        stroke_linejoin="round"))
    crease = [(x, y - min(5.0, UNION_TOP - top - 1.5)) for x, y in upper[4:-3]]
    out.append(polyline(crease, stroke=p["skin_deep"], stroke_width=1.3, stroke_opacity=0.55,
                        stroke_linecap="round"))
    out.append(polyline(lower[3:-3], stroke=p["skin_deep"], stroke_width=1.4, stroke_opacity=0.6,
                        stroke_linecap="round"))
    return out


def draw_shut_eye(p, cx, cy, hw, side, smile=True):
    """Eyes shut: a lash curve (bowed up for a smile, down for pain)."""
    bow = -5.0 if smile else 4.0
    line = quad((cx - hw, cy + 2.0), (cx, cy + 2.0 + bow * 2), (cx + hw, cy + 1.0), 16)
    return [polyline(line, stroke=p["lash"], stroke_width=3.0, stroke_linecap="round")]


def brow(p, cx, cy, hw, side, raise_inner=0.0, raise_outer=0.0, arch=3.0, thick=4.2):
    """A tapered brow over the eye; positive raise lifts that end."""
    base = cy - 23.0
    inner_x = cx + hw * 0.9 if side == 0 else cx - hw * 0.9
    outer_x = cx - hw * 1.15 if side == 0 else cx + hw * 1.15
    inner = (inner_x, base - raise_inner + 1.0)
    outer = (outer_x, base - raise_outer)
    mid = ((inner[0] + outer[0]) / 2, (inner[1] + outer[1]) / 2 - arch * 2)
    top = quad(inner, (mid[0], mid[1] - thick * 0.5), outer, 16)
    bot = quad(outer, (mid[0], mid[1] + thick * 1.5), (inner[0], inner[1] + thick), 16)
    return [polygon(top + bot, fill=p["brow"])]


# --- the features of each face ------------------------------------------------

def nose(p):
    x, y = p["nose"]
    return [path(f"M{x - 1},{y - 6} Q{x + 5},{y + 6} {x - 1},{y + 11}", fill="none",
                 stroke=p["skin_deep"], stroke_width=2.0, stroke_linecap="round"),
            ellipse(x - 5, y + 12, 2.2, 1.2, fill=p["skin_deep"], fill_opacity=0.7)]


def mouth_line(p, width=20.0, curve=0.0, tilt=0.0, dx=0.0):
    """A closed mouth: curve > 0 smiles, < 0 frowns; tilt lifts the right end."""
    x, y = p["mouth"]
    x += dx
    a, b = (x - width / 2, y - curve + tilt * 0.5), (x + width / 2, y - curve - tilt)
    line = quad(a, (x, y + curve * 1.2), b, 14)
    lower = quad((x - width * 0.25, y + 7.0), (x, y + 8.5), (x + width * 0.25, y + 7.0), 8)
    return [polyline(line, stroke="#8A4F47", stroke_width=2.4, stroke_linecap="round"),
            polyline(lower, stroke=p["lip"], stroke_width=2.0, stroke_opacity=0.55, stroke_linecap="round")]


def mouth_open(p, width=14.0, height=9.0, dx=0.0, teeth=False, grin=False):
    x, y = p["mouth"]
    x += dx
    if grin:
        shape = quad((x - width / 2, y - 2), (x, y + height * 2), (x + width / 2, y - 3), 16)
        top = quad((x + width / 2, y - 3), (x, y + 1), (x - width / 2, y - 2), 10)[1:-1]
    else:
        shape = quad((x - width / 2, y), (x, y + height * 2), (x + width / 2, y), 16)
        top = quad((x + width / 2, y), (x, y - height * 0.9), (x - width / 2, y), 10)[1:-1]
    out = [polygon(shape + top, fill="#6E3A36", stroke="#6A3732", stroke_width=1.5, stroke_linejoin="round")]
    if teeth:
        band = quad((x - width * 0.38, y - 1), (x, y + 3), (x + width * 0.38, y - 2), 10)
        back = [(bx, by - 3.0) for bx, by in band][::-1]
        out.append(polygon(band + back, fill="#F4EFE8"))
    tongue_y = y + height * 0.75
    out.append(ellipse(x, tongue_y, width * 0.25, height * 0.22, fill="#B8675F", fill_opacity=0.8))
    return out


def blush(p, strength=0.35):
    (lx, ly, _), (rx, ry, _) = p["eyes"]
    return [ellipse(lx - 4, ly + 24, 15, 6, fill=p["blush"], fill_opacity=strength),
            ellipse(rx + 4, ry + 24, 13, 6, fill=p["blush"], fill_opacity=strength)]


def sweat(x, y):
    return [path(f"M{x},{y} C{x + 5},{y + 9} {x + 7},{y + 14} {x},{y + 17} C{x - 7},{y + 14} {x - 5},{y + 9} {x},{y} Z",
                 fill="#CFE3EE", stroke="#7FA4B8", stroke_width=1.5),
            path(f"M{x - 2},{y + 9} Q{x - 3},{y + 12} {x - 1},{y + 14}", fill="none", stroke="#FFFFFF",
                 stroke_width=1.4, stroke_linecap="round")]


def face(p, spec):
    """One expression. spec: eye shapes, brows, mouth and extras."""
    out = []
    for side, (cx, cy, hw) in enumerate(p["eyes"]):
        eye = spec.get("eye", {})
        if eye.get("shut"):
            out += draw_shut_eye(p, cx, cy, hw, side, smile=eye.get("smile", True))
        else:
            out += draw_open_eye(p, cx, cy, hw, side, top=eye.get("top", 11.0), bottom=eye.get("bottom", 7.0),
                                 look=eye.get("look", (0.0, 0.0)), lid=eye.get("lid", [None, None])[side]
                                 if isinstance(eye.get("lid"), list) else eye.get("lid"))
        b = spec.get("brows", [{}, {}])[side]
        out += brow(p, cx, cy, hw, side, **b)
    out += nose(p)
    m = spec.get("mouth", {"kind": "line"})
    kind = m.get("kind", "line")
    args = {k: v for k, v in m.items() if k != "kind"}
    out += mouth_line(p, **args) if kind == "line" else mouth_open(p, **args)
    if spec.get("blush"):
        out += blush(p, spec["blush"])
    if spec.get("sweat"):
        out += sweat(*spec["sweat"])
    return out


NAGI_FACES = {
    "01": {"brows": [{"arch": 2.0}, {"arch": 2.0}], "mouth": {"width": 18, "curve": -0.8}},
    "02": {"eye": {"bottom": 6.0, "lid": 0.12}, "brows": [{"arch": 2.5, "raise_outer": 1}, {"arch": 2.5, "raise_outer": 2}],
           "mouth": {"width": 20, "curve": 1.0, "tilt": 3.5, "dx": 1}},
    "03": {"eye": {"lid": [0.38, 0.3], "look": (3.0, 0.0)},
           "brows": [{"raise_inner": -1.0, "arch": 1.0}, {"raise_inner": -1.6, "raise_outer": 2.5, "arch": 0.5}],
           "mouth": {"width": 16, "curve": -0.5, "tilt": -2.0, "dx": 2}},
    "04": {"eye": {"top": 14.0, "bottom": 9.0, "look": (0.0, 0.0)},
           "brows": [{"raise_inner": 6, "raise_outer": 4, "arch": 3.5}, {"raise_inner": 6, "raise_outer": 4, "arch": 3.5}],
           "mouth": {"kind": "open", "width": 11, "height": 7}},
    "05": {"eye": {"lid": 0.45, "look": (0.0, 3.0)},
           "brows": [{"raise_inner": 3.5, "raise_outer": -1.5, "arch": 1.0}, {"raise_inner": 3.5, "raise_outer": -1.5, "arch": 1.0}],
           "mouth": {"width": 15, "curve": -1.6}, "blush": 0.18},
    "06": {"eye": {"lid": 0.2, "look": (1.0, 0.0)},
           "brows": [{"raise_inner": -1.8, "raise_outer": 1.0, "arch": 0.8, "thick": 4.8},
                     {"raise_inner": -1.8, "raise_outer": 1.0, "arch": 0.8, "thick": 4.8}],
           "mouth": {"width": 19, "curve": -0.2}},
}

TOYA_FACES = {
    "01": {"brows": [{"arch": 2.5}, {"arch": 2.5}], "mouth": {"width": 18, "curve": 0.6}},
    "02": {"eye": {"bottom": 5.0, "lid": 0.15}, "brows": [{"raise_inner": 2, "arch": 3}, {"raise_inner": 2, "arch": 3}],
           "mouth": {"kind": "open", "width": 26, "height": 8, "teeth": True, "grin": True}, "blush": 0.25},
    "03": {"eye": {"top": 12.0, "look": (-2.0, 0.0)},
           "brows": [{"raise_inner": 5, "raise_outer": -1, "arch": 1.5}, {"raise_inner": 5, "raise_outer": -1, "arch": 1.5}],
           "mouth": {"width": 22, "curve": 1.4, "tilt": -1.5}, "sweat": (318.0, 118.0)},
    "04": {"eye": {"top": 14.0, "bottom": 9.5},
           "brows": [{"raise_inner": 7, "raise_outer": 4, "arch": 3}, {"raise_inner": 7, "raise_outer": 4, "arch": 3}],
           "mouth": {"kind": "open", "width": 15, "height": 10}, "sweat": (318.0, 116.0)},
    "05": {"eye": {"lid": 0.15}, "brows": [{"raise_inner": -1.2, "arch": 0.6}, {"raise_inner": -1.2, "arch": 0.6}],
           "mouth": {"width": 17, "curve": -0.4}},
    "06": {"eye": {"shut": True, "smile": True},
           "brows": [{"raise_inner": 4, "raise_outer": -1, "arch": 1.5}, {"raise_inner": 4, "raise_outer": -1, "arch": 1.5}],
           "mouth": {"width": 24, "curve": 2.2, "tilt": 1.5}, "blush": 0.42},
}

# --- the blink ----------------------------------------------------------------

BLINK = {1: None, 2: 0.55, 3: 1.0, 4: 0.5, 5: 0.22}


def lids(p, amount):
    """Skin-coloured upper lids closed by `amount` (1 = shut) over the
    largest eye opening any face uses, with the lash line at their edge."""
    out = []
    for side, (cx, cy, hw) in enumerate(p["eyes"]):
        cover_hw = hw + 3.0
        upper, lower = eye_polys(cx, cy, cover_hw, UNION_TOP, UNION_BOTTOM, side)
        if amount >= 1.0:
            out.append(polygon(upper + lower, fill=p["skin"]))
            shut = quad((cx - hw, cy + 2.0), (cx, cy + 7.5), (cx + hw, cy + 1.0), 16)
            if side == 0:
                shut = [(2 * cx - x, y) for x, y in shut]
            out.append(polyline(shut, stroke=p["lash"], stroke_width=3.2, stroke_linecap="round"))
            continue
        # the lid edge runs between the top of the cover and the centre line
        edge_top = UNION_TOP * (1 - amount) - 3.0 * amount
        edge, _ = eye_polys(cx, cy, cover_hw, edge_top, UNION_BOTTOM, side)
        out.append(polygon(upper + edge[::-1], fill=p["skin"]))
        out.append(polygon(edge + [(x, y - 3.0) for x, y in edge][::-1], fill=p["skin_deep"], fill_opacity=0.25))
        lash, _ = eye_polys(cx, cy, hw, edge_top, UNION_BOTTOM, side)
        out.append(polyline(lash, stroke=p["lash"], stroke_width=3.2, stroke_linecap="round"))
    return out


def glasses():
    """Toya's round wire glasses: in front of his eyes, so on every eye frame."""
    frame = "#5E5046"
    out = []
    for cx, cy, rx in ((224.0, 151.0, 24.0), (284.0, 151.0, 22.0)):
        out.append(ellipse(cx, cy, rx, 19.5, fill="#DDEBF2", fill_opacity=0.10, stroke=frame, stroke_width=2.6))
        out.append(path(f"M{cx - rx * 0.45},{cy - 12} Q{cx - rx * 0.1},{cy - 16} {cx + rx * 0.3},{cy - 13}",
                        fill="none", stroke="#FFFFFF", stroke_width=2.2, stroke_opacity=0.45, stroke_linecap="round"))
    out.append(path("M248,147 Q254,141 262,147", fill="none", stroke=frame, stroke_width=2.4))
    out.append(path("M200,146 L188,142", fill="none", stroke=frame, stroke_width=2.4, stroke_linecap="round"))
    out.append(path("M306,146 L322,142", fill="none", stroke=frame, stroke_width=2.4, stroke_linecap="round"))
    return out


# --- bodies -------------------------------------------------------------------

def head_skin(p, defs):
    defs.append(radial("skinlight", 236, 140, 110, [(0, p["skin"]), (0.75, p["skin"]), (1, p["skin_shade"])]))
    outline = ("M190,116 C188,150 194,178 207,197 C221,214 238,224 257,226 C281,223 300,205 311,185 "
               "C319,166 322,142 320,114 C317,70 288,46 254,46 C218,46 192,70 190,116 Z")
    return [path(outline, fill="url(#skinlight)"),
            # the side of the face turned away from the light
            path("M311,185 C319,166 322,142 320,114 C318,140 312,166 300,186 C290,200 276,214 257,226 "
                 "C281,223 300,205 311,185 Z", fill=p["skin_shade"], fill_opacity=0.7)]


def neck(p):
    return [path("M232,196 L234,262 C248,272 264,272 278,262 L280,194 Z", fill=p["skin"]),
            path("M232,200 C244,224 270,226 280,198 L280,226 C268,240 246,240 233,228 Z",
                 fill=p["skin_deep"], fill_opacity=0.55)]


def ear(p, x=318.0, y=150.0):
    return [path(f"M{x - 2},{y - 12} C{x + 10},{y - 18} {x + 14},{y + 2} {x + 6},{y + 16} "
                 f"C{x + 2},{y + 22} {x - 4},{y + 20} {x - 4},{y + 14} Z", fill=p["skin"]),
            path(f"M{x + 1},{y - 6} C{x + 7},{y - 8} {x + 8},{y + 4} {x + 3},{y + 10}", fill="none",
                 stroke=p["skin_deep"], stroke_width=1.8, stroke_linecap="round")]


def nagi_body():
    p = NAGI
    defs = [linear("coat", 0, 250, 0, 620, [(0, "#53545C"), (1, "#3C3D44")]),
            linear("jumper", 0, 250, 0, 620, [(0, "#C8A04A"), (1, "#AC8737")]),
            linear("hairg", 0, 30, 0, 240, [(0, "#2E2D36"), (1, "#1C1B22")])]
    b = []
    # back of the bob, seen round the neck
    b.append(head([path("M180,100 C174,150 176,200 184,236 C214,244 296,244 334,230 C342,190 344,140 336,100 "
                        "C328,54 294,32 256,32 C216,32 186,56 180,100 Z", fill="url(#hairg)")]))
    b += neck(p)
    # coat: shoulders and sleeves
    b.append(path("M234,252 C210,260 172,266 146,280 C118,294 104,326 100,376 L90,620 L414,620 L404,376 "
                  "C400,326 388,294 362,280 C338,266 302,260 278,252 Z", fill="url(#coat)"))
    # the sleeves turn away from the body
    b.append(path("M146,280 C118,294 104,326 100,376 L90,620 L136,620 L142,420 C144,370 146,320 156,290 Z",
                  fill="#2F3036", fill_opacity=0.55))
    b.append(path("M362,280 C388,294 400,326 404,376 L414,620 L368,620 L362,420 C360,370 358,320 350,290 Z",
                  fill="#2F3036", fill_opacity=0.4))
    # jumper between the open fronts, with its ribbed crew neck
    b.append(path("M226,258 C240,268 270,268 284,258 L300,300 L330,620 L178,620 L208,300 Z", fill="url(#jumper)"))
    for i in range(7):
        x = 214 + i * 14
        b.append(path(f"M{x},{300 + (i % 2) * 4} L{x - 6 + i * 2},620", fill="none", stroke="#9C7A33",
                      stroke_width=1.4, stroke_opacity=0.45))
    b.append(path("M226,256 C238,272 272,272 286,256 L290,266 C274,284 238,284 222,266 Z", fill="#B48E3E"))
    b.append(path("M228,262 C240,276 270,276 284,262", fill="none", stroke="#8F7030", stroke_width=1.2,
                  stroke_opacity=0.6))
    # lapels of the coat, the left one with a buttonhole for the watch chain
    b.append(path("M226,256 L200,266 L188,300 L206,316 L196,330 L226,420 L214,318 Z", fill="#5D5E67"))
    b.append(path("M226,256 L214,318 L226,420 L218,430 L200,320 L196,330 Z", fill="#34353B", fill_opacity=0.6))
    b.append(path("M286,256 L310,266 L322,300 L304,316 L314,330 L288,420 L298,318 Z", fill="#55565E"))
    b.append(path("M286,256 L298,318 L288,420 L294,430 L312,322 L314,330 Z", fill="#34353B", fill_opacity=0.6))
    b.append(ellipse(205, 346, 4.5, 2.0, fill="#2A2B30"))
    # chest pocket and the brass watch chain hanging from the buttonhole into it
    b.append(path("M162,352 L196,347", fill="none", stroke="#2C2D33", stroke_width=3, stroke_linecap="round"))
    b.append(path("M205,346 C200,368 186,372 178,350", fill="none", stroke="#C49A4E", stroke_width=2.4,
                  stroke_linecap="round"))
    b.append(path("M205,346 C200,368 186,372 178,350", fill="none", stroke="#F0D59A", stroke_width=0.8,
                  stroke_dasharray="2 3", stroke_linecap="round"))
    b.append(circle(205, 346, 2.8, fill="#B8893E"))
    # seams and a soft shadow under the chin on the jumper
    b.append(path("M156,290 C148,330 144,380 142,460", fill="none", stroke="#2C2D33", stroke_width=1.6,
                  stroke_opacity=0.5))
    b.append(path("M350,290 C356,330 360,380 362,460", fill="none", stroke="#2C2D33", stroke_width=1.6,
                  stroke_opacity=0.5))
    b.append(ellipse(255, 280, 26, 5, fill="#6E5524", fill_opacity=0.15))
    # head, ear on the far side with the hair tucked behind it
    body_parts = len(b)
    b += head_skin(p, defs)
    b += ear(p, 318, 150)
    # the bob's side lock over the near cheek, blunt at the jaw
    b.append(path("M224,40 C196,44 178,70 176,110 C174,160 178,204 186,236 L212,238 C204,208 199,170 200,140 "
                  "C200,116 206,94 224,70 Z", fill=p["hair"]))
    # the fringe from a side parting, swept across the forehead in one blunt line
    b.append(path("M224,40 C264,34 310,48 328,86 C334,102 334,120 330,140 C322,128 312,122 302,120 "
                  "C290,118 280,116 270,114 C252,110 236,106 222,104 C214,103 208,104 204,108 "
                  "C206,84 212,60 224,40 Z", fill=p["hair"]))
    b.append(path("M236,52 C226,70 220,88 218,102 M262,46 C250,66 244,88 244,108 M292,54 C282,74 278,94 280,114",
                  fill="none", stroke=p["hair_light"], stroke_width=1.8, stroke_opacity=0.7, stroke_linecap="round"))
    # hair behind the ear: the tucked strand and the lock below the ear
    b.append(path("M330,136 C336,160 336,196 334,230 L318,232 C324,208 326,186 326,168 Z", fill=p["hair"]))
    b.append(path("M320,138 C330,134 336,140 336,150", fill="none", stroke=p["hair_light"], stroke_width=2.4,
                  stroke_linecap="round"))
    # soft shadow of the fringe on the forehead, and the shine on the crown
    b.append(path("M204,108 C208,104 214,103 222,104 C236,106 252,110 270,114 C280,116 290,118 302,120 "
                  "C312,122 322,128 330,140 L326,146 C318,136 308,130 298,128 C280,124 250,118 222,112 "
                  "C214,111 208,112 203,116 Z", fill=p["skin_deep"], fill_opacity=0.35))
    b.append(path("M214,66 C236,48 276,46 306,62", fill="none", stroke=p["hair_light"], stroke_width=7,
                  stroke_opacity=0.8, stroke_linecap="round"))
    b.append(path("M190,120 C188,150 190,190 196,226", fill="none", stroke=p["hair_light"], stroke_width=3,
                  stroke_opacity=0.5, stroke_linecap="round"))
    b[body_parts:] = [head(b[body_parts:])]
    return svg(W, H, b, defs)


# tips of Toya's fringe, from his facing side across (his frame, before mirroring)
TOYA_LOCKS = [(326.0, 128.0), (308.0, 121.0), (289.0, 118.0), (270.0, 121.0), (250.0, 117.0),
              (231.0, 122.0), (213.0, 124.0), (197.0, 130.0)]


def fringe_locks(tips):
    """Path commands for a row of soft locks through the given tips: each
    lock swells out to its tip and sweeps back up to a parting between it and
    the next one."""
    out = []
    for i, (x, y) in enumerate(tips):
        nx = tips[i + 1][0] if i + 1 < len(tips) else x - 12
        valley = ((x + nx) / 2, y - 8.0)
        out.append(f"Q{x + 8:.1f},{y + 1:.1f} {x:.1f},{y:.1f} Q{x - 6:.1f},{y - 2:.1f} {valley[0]:.1f},{valley[1]:.1f}")
    return " ".join(out)


def toya_body():
    p = TOYA
    defs = [linear("parka", 0, 240, 0, 620, [(0, "#767A50"), (1, "#5A5D3C")]),
            linear("hairg", 0, 20, 0, 220, [(0, "#93704D"), (1, "#6E4F33")])]
    b = []
    # back of the hair, longer at the nape
    b.append(head([path("M178,108 C172,60 212,26 258,26 C306,26 340,60 336,110 C340,150 336,196 324,222 "
                        "C300,232 216,232 190,218 C180,190 176,150 178,108 Z", fill="url(#hairg)")]))
    # the parka's hood, bunched behind the neck
    b.append(path("M176,276 C180,236 220,226 256,226 C292,226 332,236 336,276 C320,266 290,262 256,262 "
                  "C222,262 192,266 176,276 Z", fill="#5F6340"))
    b += neck(p)
    # parka: a little round in the shoulders
    b.append(path("M232,252 C202,258 152,264 126,286 C104,304 94,342 92,392 L80,620 L422,620 L410,392 "
                  "C408,342 398,304 376,286 C350,264 302,258 280,252 Z", fill="url(#parka)"))
    b.append(path("M126,286 C104,304 94,342 92,392 L80,620 L130,620 L138,430 C140,380 140,330 148,296 Z",
                  fill="#464930", fill_opacity=0.5))
    b.append(path("M376,286 C398,304 408,342 410,392 L422,620 L374,620 L366,430 C364,380 362,330 354,296 Z",
                  fill="#464930", fill_opacity=0.35))
    # white T-shirt between the open zip, crew neck
    b.append(path("M228,256 C242,266 268,266 282,256 L296,300 L318,620 L192,620 L214,300 Z", fill="#ECE8DF"))
    b.append(path("M228,256 C240,274 270,274 284,256 L288,264 C272,282 238,282 224,264 Z", fill="#D9D4C8"))
    b.append(path("M214,300 L192,620 L206,620 L224,310 Z", fill="#C9C3B6", fill_opacity=0.7))
    # zip tapes and the drawstrings of the hood
    for x0, x1 in ((214, 192), (296, 318)):
        b.append(path(f"M{x0},300 L{x1},620", fill="none", stroke="#474A2F", stroke_width=4))
        b.append(path(f"M{x0},300 L{x1},620", fill="none", stroke="#9A9A86", stroke_width=1.2,
                      stroke_dasharray="2 2"))
    b.append(path("M222,266 C218,290 220,320 214,352", fill="none", stroke="#D8CFB4", stroke_width=3,
                  stroke_linecap="round"))
    b.append(path("M290,266 C294,292 292,318 298,348", fill="none", stroke="#D8CFB4", stroke_width=3,
                  stroke_linecap="round"))
    b.append(ellipse(214, 356, 3, 5, fill="#8C8468"))
    b.append(ellipse(298, 352, 3, 5, fill="#8C8468"))
    # press lanyard round the neck down to the card on the chest
    b.append(path("M236,262 C238,300 246,340 252,372", fill="none", stroke="#3F4B67", stroke_width=5))
    b.append(path("M276,262 C274,300 266,340 260,372", fill="none", stroke="#3F4B67", stroke_width=5))
    b.append(path("M247,368 L265,368 L263,380 L249,380 Z", fill="#8A8F98"))
    b.append(path("M226,380 L286,380 L288,452 L224,452 Z", fill="#E9E5DA", stroke="#9C9888", stroke_width=1.5))
    b.append(path("M226,380 L286,380 L286,392 L226,392 Z", fill="#3F4B67"))
    b.append(path("M234,400 L256,400 L256,426 L234,426 Z", fill="#B9C2CC"))
    b.append(circle(245, 409, 5, fill="#8A96A4"))
    b.append(path("M236,426 C238,418 252,418 254,426 Z", fill="#8A96A4"))
    for y in (404, 414, 424):
        b.append(path(f"M262,{y} L280,{y}", fill="none", stroke="#A9A595", stroke_width=3, stroke_linecap="round"))
    # small torch clipped to the parka's chest
    b.append(path("M160,318 L186,312 L192,362 L166,368 Z", fill="#3E4046"))
    b.append(path("M158,312 L188,305 L190,316 L160,322 Z", fill="#5A5D64"))
    b.append(ellipse(173, 313, 13, 4.5, fill="#C9D2D8", stroke="#5A5D64", stroke_width=1.5))
    b.append(path("M174,334 L182,332", fill="none", stroke="#9AA1A8", stroke_width=3, stroke_linecap="round"))
    # seams of the sleeves and the hood's shadow on the shoulders
    b.append(path("M148,296 C140,340 138,390 136,470", fill="none", stroke="#44472D", stroke_width=1.8,
                  stroke_opacity=0.6))
    b.append(path("M354,296 C360,340 362,390 364,470", fill="none", stroke="#44472D", stroke_width=1.8,
                  stroke_opacity=0.6))
    b.append(path("M196,262 C220,270 292,270 316,262 L312,272 C290,282 222,282 200,272 Z", fill="#3F422A",
                  fill_opacity=0.35))
    # head and the near ear (the far one is under the hair)
    body_parts = len(b)
    b += head_skin(p, defs)
    b += ear(p, 316, 152)
    # hair: sides over the ears, then the fringe of loose locks and the cowlick
    b.append(path("M182,92 C176,130 178,170 186,204 L196,196 L194,212 L204,198 C200,170 198,140 200,118 Z",
                  fill=p["hair"]))
    b.append(path("M326,96 C334,124 334,150 330,176 L324,168 L322,184 L316,170 C318,150 320,126 318,108 Z",
                  fill=p["hair"]))
    fringe = "M184,104 C186,56 228,32 262,34 C302,36 334,62 334,112 " + fringe_locks(TOYA_LOCKS) + " Z"
    b.append(group([path(fringe, fill=p["skin_deep"], fill_opacity=0.3)], "translate(0 7)"))
    b.append(path(fringe, fill=p["hair"]))
    b.append(path("M254,38 C246,14 270,6 282,18 C272,16 264,22 266,38 Z", fill=p["hair"]))
    b.append(path("M206,64 C228,44 270,40 304,56", fill="none", stroke=p["hair_light"], stroke_width=6,
                  stroke_opacity=0.75, stroke_linecap="round"))
    b.append(path("M236,58 C246,74 248,90 246,104 M276,56 C282,72 284,88 282,104", fill="none",
                  stroke="#6E4F33", stroke_width=1.6, stroke_opacity=0.7, stroke_linecap="round"))
    b[body_parts:] = [head(b[body_parts:])]
    return svg(W, H, [group(b, MIRROR)], defs)


# --- writing ------------------------------------------------------------------

def write_person(folder, body, person, faces, extras_in_front=()):
    mirror = folder == "chara2"
    wrap = (lambda parts: [group(parts, MIRROR)]) if mirror else (lambda parts: parts)
    write(ROOT / folder / f"{folder}_1.svg", body)
    for number, spec in faces.items():
        write(ROOT / folder / f"{folder}_face_{number}.svg", svg(W, H, wrap([head(face(person, spec))])))
    for frame, amount in BLINK.items():
        parts = lids(person, amount) if amount else []
        parts += list(extras_in_front)
        write(ROOT / folder / f"{folder}_eye_{frame}.svg", svg(W, H, wrap([head(parts)] if parts else [])))


def main():
    write_person("chara1", nagi_body(), NAGI, NAGI_FACES)
    write_person("chara2", toya_body(), TOYA, TOYA_FACES, glasses())
    print(f"portraits written to {ROOT}")


if __name__ == "__main__":
    main()
