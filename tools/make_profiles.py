#!/usr/bin/env python3
"""Draws the gallery's profile pictures of the cast into assets/Gallery as
SVG pictures. Run from anywhere:

    python3 tools/make_profiles.py

"Gallery/profile1" .. "profile6" (480 x 640) are the cast in the order of the
story bible: Nagi, Toya, Kunio, Sayo, Fumie, Seiji. "Gallery/profile1_1" ..
"profile1_7" (360 x 360) are the first character's sub pictures: Nagi's six
faces, close, and her pocket watch. Nagi and Toya are their talk portraits
on a card; the others are drawn here with the same head, eye and face
model (tools/make_portraits.py), so the whole cast shares one hand.
"""
import math
import re
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_portraits as mp
from make_stills import SOOT, child
from svgkit import circle, ellipse, group, linear, path, radial, rect, svg, write

ROOT = Path(__file__).resolve().parent.parent / "assets" / "Gallery"
CW, CH = 480, 640
SUB = 360


def inner(svg_text):
    """The drawing inside an SVG document, to nest it in another."""
    return re.sub(r"^<svg[^>]*>\n?|</svg>\n?$", "", svg_text.strip())


def card(accent, base="#2A2630", deep="#17151B"):
    """The card behind a profile: a soft gradient, a glow behind the head and
    a thin inset frame in the character's accent colour."""
    gid = "card" + accent.strip("#")
    defs = [linear(gid, 0, 0, 0, CH, [(0, base), (1, deep)]),
            radial(gid + "glow", CW / 2, 200, 260, [(0, accent, 0.35), (1, accent, 0)])]
    defs.append(linear(gid + "floor", 0, CH - 120, 0, CH, [(0, deep, 0), (1, deep, 1)]))
    body = [rect(0, 0, CW, CH, fill=f"url(#{gid})", rx=24, ry=24),
            rect(0, 0, CW, CH, fill=f"url(#{gid}glow)", rx=24, ry=24)]
    # the figure sinks into the card's dark foot, so the rounded corners stay clean
    frame = [rect(0, CH - 120, CW, 120, fill=f"url(#{gid}floor)", rx=24, ry=24),
             rect(12, 12, CW - 24, CH - 24, fill="none", stroke=accent, stroke_width=2.5, stroke_opacity=0.8,
                  rx=16, ry=16)]
    return defs, body, frame


def on_card(figure, accent):
    """A 500 x 620 portrait figure standing on the card, cut at its foot."""
    defs, body, frame = card(accent)
    placed = group([figure], f"translate(0 {CH - mp.H * 0.96:.1f}) scale(0.96)")
    return svg(CW, CH, body + [placed] + frame, defs)


def portrait(folder, body_svg, person, face_spec, eye_frame=1):
    parts = [inner(body_svg), inner(mp.svg(mp.W, mp.H, wrap(folder, [mp.head(mp.face(person, face_spec))])))]
    lids = mp.lids(person, mp.BLINK[eye_frame]) if mp.BLINK[eye_frame] else []
    extras = mp.glasses() if folder == "chara2" else []
    if lids or extras:
        parts.append(inner(mp.svg(mp.W, mp.H, wrap(folder, [mp.head(lids + extras)]))))
    return "".join(parts)


def wrap(folder, parts):
    return [group(parts, mp.MIRROR)] if folder == "chara2" else parts


# --- the rest of the cast ------------------------------------------------------

KUNIO = dict(mp.NAGI, skin="#E2BC9C", skin_shade="#C99E80", skin_deep="#A87A62", lip="#A87468",
             iris="#3A2A22", iris_dark="#1E1410", lash="#2A2222", brow="#5A5450", blush="#D89080",
             eyes=[(226.0, 154.0, 14.5), (284.0, 154.0, 13.5)], nose=(266.0, 172.0), mouth=(259.0, 202.0))
FUMIE = dict(mp.NAGI, skin="#E6C4AA", skin_shade="#CFA68C", skin_deep="#B08870", lip="#B07A70",
             iris="#4A3428", iris_dark="#22160F", lash="#2E2426", brow="#6A625E",
             eyes=[(226.0, 153.0, 15.0), (284.0, 153.0, 14.0)], nose=(266.0, 170.0), mouth=(259.0, 200.0))
SEIJI = dict(mp.NAGI, skin="#DDB798", skin_shade="#C49A7C", skin_deep="#A47862", lip="#A87066",
             iris="#3A2A22", iris_dark="#1E1410", lash="#231C1C", brow="#2A2424",
             eyes=[(226.0, 153.0, 15.0), (284.0, 153.0, 14.0)], nose=(266.0, 171.0), mouth=(259.0, 202.0))

KUNIO_FACE = {"eye": {"lid": 0.25, "bottom": 6.0}, "brows": [{"raise_inner": 2.0, "arch": 2.0}, {"raise_inner": 2.0, "arch": 2.0}],
              "mouth": {"width": 22, "curve": 1.8}}
FUMIE_FACE = {"eye": {"lid": 0.3}, "brows": [{"raise_inner": 2.5, "raise_outer": -1, "arch": 1.2},
                                             {"raise_inner": 2.5, "raise_outer": -1, "arch": 1.2}],
              "mouth": {"width": 17, "curve": -0.8}}
SEIJI_FACE = {"eye": {"lid": 0.1}, "brows": [{"arch": 1.5, "thick": 5.0}, {"arch": 1.5, "thick": 5.0}],
              "mouth": {"width": 20, "curve": 0.8}}


def age_lines(p, strength=0.5):
    """Lines of age: the corners of the eyes, under the eyes, beside the mouth."""
    (lx, ly, lw), (rx, ry, rw) = p["eyes"]
    mx, my = p["mouth"]
    stroke = dict(fill="none", stroke=p["skin_deep"], stroke_width=1.6, stroke_opacity=strength, stroke_linecap="round")
    return [path(f"M{lx - lw - 4},{ly - 2} l-7,-3 M{lx - lw - 4},{ly + 2} l-7,2", **stroke),
            path(f"M{rx + rw + 4},{ry - 2} l6,-3 M{rx + rw + 4},{ry + 2} l6,2", **stroke),
            path(f"M{lx - 9},{ly + 13} Q{lx},{ly + 17} {lx + 9},{ly + 13}", **stroke),
            path(f"M{rx - 9},{ry + 13} Q{rx},{ry + 17} {rx + 9},{ry + 13}", **stroke),
            path(f"M{mx - 20},{my - 18} Q{mx - 24},{my - 4} {mx - 16},{my + 6}", **stroke),
            path(f"M{mx + 20},{my - 18} Q{mx + 24},{my - 4} {mx + 16},{my + 6}", **stroke)]


def kunio():
    """Kunio at fifty-two: grey hair combed back, a dark cardigan over a
    shirt and tie, the house's keys on a cord at his chest."""
    p = KUNIO
    defs = [linear("cardigan", 0, 250, 0, 620, [(0, "#4A3E36"), (1, "#2E2620")])]
    b = []
    b += mp.neck(p)
    b.append(path("M234,250 C206,258 160,264 134,280 C108,296 96,330 92,380 L82,620 L418,620 L408,380 "
                  "C404,330 392,296 366,280 C340,264 302,258 278,250 Z", fill="url(#cardigan)"))
    b.append(path("M226,254 L256,300 L286,254 L300,270 L256,620 L212,270 Z", fill="#E4E0D6"))
    b.append(path("M248,290 L264,290 L270,420 L256,440 L242,420 Z", fill="#5A2E2E"))
    b.append(path("M246,278 L266,278 L264,294 L248,294 Z", fill="#4A2424"))
    b.append(path("M226,254 L256,300 L238,306 L218,262 Z M286,254 L256,300 L274,306 L294,262 Z", fill="#F2EEE6"))
    b.append(path("M212,270 L256,620 L232,620 L196,290 Z M300,270 L256,620 L280,620 L316,290 Z", fill="#3A302A"))
    for y in (360, 420, 480, 540):
        b.append(circle(262 + (y - 360) * 0.02, y, 4, fill="#8A7A60"))
    # the keys: a cord round his neck, a ring of old keys at the chest
    b.append(path("M236,262 C230,320 240,380 300,410", fill="none", stroke="#7A2A24", stroke_width=3))
    b.append(circle(306, 418, 12, fill="none", stroke="#A89060", stroke_width=3))
    for a in (-30, 10, 50):
        r = math.radians(a)
        x0, y0 = 306 + 12 * math.sin(r), 418 + 12 * math.cos(r)
        x1, y1 = 306 + 40 * math.sin(r), 418 + 40 * math.cos(r)
        b.append(path(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", stroke="#A89060", stroke_width=4, stroke_linecap="round"))
        b.append(circle(x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2, 5, fill="#A89060"))
    b += mp.head_skin(p, defs)
    b += mp.ear(p, 318, 152)
    b.append(path("M188,112 C186,62 222,40 256,40 C296,40 326,62 322,112 C316,92 300,78 276,74 "
                  "C250,70 226,74 208,86 C198,94 192,104 188,112 Z", fill="#7A7470"))
    b.append(path("M188,112 C186,130 188,142 192,150 L198,148 C196,132 196,120 200,108 Z", fill="#7A7470"))
    b.append(path("M316,108 C320,122 322,136 320,148 L314,146 C314,132 314,120 312,110 Z", fill="#7A7470"))
    for x in (214, 236, 258, 280, 300):
        b.append(path(f"M{x},84 Q{x + 6},60 {x + 16},48", fill="none", stroke="#9A9490", stroke_width=2,
                      stroke_linecap="round"))
    b += mp.face(p, KUNIO_FACE) + age_lines(p, 0.55)
    return mp.svg(mp.W, mp.H, b, defs)


def fumie():
    """Fumie at fifty-six: greying hair in a low knot, reading glasses on a
    chain, a plum cardigan over a white collar."""
    p = FUMIE
    defs = [linear("plum", 0, 250, 0, 620, [(0, "#6A4A5A"), (1, "#43303A")])]
    b = [path("M290,176 C330,170 346,196 336,222 C326,240 300,240 292,222 Z", fill="#6E6660")]
    b += mp.neck(p)
    b.append(path("M236,252 C212,260 170,266 146,280 C120,294 108,326 104,376 L94,620 L406,620 L396,376 "
                  "C392,326 380,294 354,280 C330,266 300,260 276,252 Z", fill="url(#plum)"))
    b.append(path("M228,256 C240,270 272,270 284,256 L296,300 L256,340 L216,300 Z", fill="#EEEAE2"))
    b.append(path("M228,256 L216,300 L246,286 Z M284,256 L296,300 L266,286 Z", fill="#FAF8F2"))
    b.append(path("M216,300 L256,620 L240,620 L200,310 Z M296,300 L256,620 L272,620 L312,310 Z", fill="#54384A"))
    # the chain of her reading glasses, the glasses hanging at her chest
    b.append(path("M220,238 C200,300 220,360 248,372 M292,238 C312,300 292,360 264,372", fill="none",
                  stroke="#B8A880", stroke_width=1.6))
    b.append(ellipse(240, 380, 16, 11, fill="#DDEBF2", fill_opacity=0.2, stroke="#8A7A60", stroke_width=2.2))
    b.append(ellipse(272, 380, 16, 11, fill="#DDEBF2", fill_opacity=0.2, stroke="#8A7A60", stroke_width=2.2))
    b.append(path("M256,378 Q256,372 256,378", stroke="#8A7A60", stroke_width=2))
    b += mp.head_skin(p, defs)
    b += mp.ear(p, 318, 152)
    b.append(path("M186,118 C182,64 220,40 256,40 C296,40 330,64 326,118 C320,96 306,84 286,80 C276,96 250,104 222,102 "
                  "C206,104 194,110 186,118 Z", fill="#6E6660"))
    b.append(path("M186,118 C184,140 188,160 196,176 L204,168 C198,150 198,132 202,114 Z", fill="#6E6660"))
    b.append(path("M322,112 C328,134 328,156 322,172 L314,166 C318,150 318,132 314,116 Z", fill="#6E6660"))
    b.append(path("M226,54 C250,46 280,46 304,58 M286,80 C270,70 240,66 214,74", fill="none", stroke="#9A928C",
                  stroke_width=2.4, stroke_linecap="round"))
    b += mp.face(p, FUMIE_FACE) + age_lines(p, 0.5)
    return mp.svg(mp.W, mp.H, b, defs)


def seiji():
    """Seiji at forty-five: short black hair, a craftsman's apron with his
    tools in its pocket over a work shirt, a loupe on a cord."""
    p = SEIJI
    defs = [linear("shirt", 0, 250, 0, 620, [(0, "#D8D2C4"), (1, "#B8B2A4")]),
            linear("apron", 0, 300, 0, 620, [(0, "#6A5238"), (1, "#4A3826")])]
    b = []
    b += mp.neck(p)
    b.append(path("M234,252 C204,260 156,266 130,282 C104,298 94,332 90,382 L80,620 L420,620 L410,382 "
                  "C406,332 396,298 370,282 C344,266 304,260 278,252 Z", fill="url(#shirt)"))
    b.append(path("M226,256 L256,290 L286,256 L296,266 L256,306 L216,266 Z", fill="#EAE6DC"))
    b.append(path("M172,300 L192,296 C220,330 292,330 320,296 L340,300 L346,620 L166,620 Z", fill="url(#apron)"))
    b.append(path("M192,296 L210,262 M320,296 L302,262", stroke="#4A3826", stroke_width=8, stroke_linecap="round"))
    b.append(rect(206, 420, 100, 60, fill="#5A4430", stroke="#3A2A1C", stroke_width=2))
    b.append(path("M232,420 L232,380 M246,420 L250,372 M284,420 L288,384", stroke="#9AA0A6", stroke_width=4,
                  stroke_linecap="round"))
    b.append(path("M244,264 C236,320 250,350 268,356", fill="none", stroke="#2A2420", stroke_width=2))
    b.append(circle(272, 362, 10, fill="#3A3A3E", stroke="#B8934A", stroke_width=2.5))
    b += mp.head_skin(p, defs)
    b += mp.ear(p, 318, 152)
    b.append(path("M188,116 C184,60 222,38 258,38 C298,38 328,62 324,114 C318,100 310,92 300,88 L290,96 L280,86 "
                  "L268,96 L256,86 L244,96 L232,88 L220,98 L210,92 C200,98 194,106 188,116 Z", fill="#1E1C20"))
    b.append(path("M188,116 C186,128 188,138 192,146 L198,144 C196,130 196,120 200,110 Z", fill="#1E1C20"))
    b += mp.face(p, SEIJI_FACE) + age_lines(p, 0.3)
    return mp.svg(mp.W, mp.H, b, defs)


def sayo():
    """Sayo as she is always seen: from behind, a small girl in her pale blue
    yukata with the red obi, a paper lantern in her hand, soot on the hem."""
    out = []
    x, feet, size = 240, 600, 460
    k = size / 100
    out += child(x, feet, size, colour="#2A2020", yukata="#9CC0D8", obi="#B8362E", skin="#E0B498", hands=SOOT,
                 cords="#B8362E", sooty_hem=True)
    # the lantern held out at her side, and its glow
    out.insert(0, circle(x + 110, feet - 33 * k, 150, fill="url(#lanternglow)"))
    out.append(path(f"M{x + 21 * k},{feet - 44 * k} L{x + 110},{feet - 48 * k}", stroke="#5A4030", stroke_width=4))
    out.append(path(f"M{x + 110},{feet - 48 * k} L{x + 110},{feet - 40 * k}", stroke="#3A2A20", stroke_width=2))
    out.append(ellipse(x + 110, feet - 33 * k, 30, 40, fill="#E8A860"))
    out.append(ellipse(x + 104, feet - 35 * k, 12, 30, fill="#F8D898", fill_opacity=0.8))
    out.append(rect(x + 94, feet - 43 * k - 2, 32, 8, fill="#3A2A20"))
    out.append(rect(x + 94, feet - 23 * k - 4, 32, 8, fill="#3A2A20"))
    return out


# --- Nagi's sub pictures --------------------------------------------------------------

def nagi_close(face_number):
    """Nagi's head and shoulders with one of her faces, close."""
    body = mp.nagi_body()
    figure = portrait("chara1", body, mp.NAGI, mp.NAGI_FACES[face_number])
    defs = [linear("subbg", 0, 0, 0, SUB, [(0, "#3A3442"), (1, "#1E1B24")]),
            linear("subfloor", 0, SUB - 40, 0, SUB, [(0, "#1E1B24", 0), (1, "#1E1B24", 1)])]
    scale = SUB / 260
    placed = group([figure], f"translate({SUB / 2 - 252 * scale:.1f} {-4 * scale:.1f}) scale({scale:.3f})")
    return svg(SUB, SUB, [rect(0, 0, SUB, SUB, fill="url(#subbg)", rx=20, ry=20), placed,
                          rect(0, SUB - 40, SUB, 40, fill="url(#subfloor)", rx=20, ry=20),
                          rect(8, 8, SUB - 16, SUB - 16, fill="none", stroke="#C9A040", stroke_width=2, rx=14, ry=14)], defs)


def pocket_watch():
    """Nagi's restorer's pocket watch, open, on its brass chain."""
    c = SUB / 2
    defs = [linear("subbg", 0, 0, 0, SUB, [(0, "#3A3442"), (1, "#1E1B24")]),
            radial("brass", c - 30, c - 30, 150, [(0, "#E8C878"), (1, "#9A7430")])]
    b = [rect(0, 0, SUB, SUB, fill="url(#subbg)", rx=20, ry=20)]
    b.append(path(f"M{c},{c - 118} C{c - 40},{c - 160} {c - 120},{c - 150} {c - 150},{c - 110}", fill="none",
                  stroke="#B8934A", stroke_width=4, stroke_dasharray="6 3"))
    b.append(ellipse(c + 6, c + 10, 112, 112, fill="#000000", fill_opacity=0.3))
    b.append(circle(c, c, 112, fill="url(#brass)"))
    b.append(circle(c, c, 96, fill="#EEE6D2", stroke="#8A6A30", stroke_width=3))
    b.append(rect(c - 10, c - 132, 20, 20, fill="#B8934A", rx=4, ry=4))
    for i in range(12):
        a = i * math.pi / 6
        b.append(path(f"M{c + 78 * math.sin(a):.1f},{c - 78 * math.cos(a):.1f} L{c + 88 * math.sin(a):.1f},"
                      f"{c - 88 * math.cos(a):.1f}", stroke="#2A2018", stroke_width=4 if i % 3 == 0 else 2))
    b.append(circle(c, c + 44, 18, fill="none", stroke="#8A7A5A", stroke_width=1.5))
    b.append(path(f"M{c},{c} L{c + 34},{c - 30}", stroke="#2A2018", stroke_width=5, stroke_linecap="round"))
    b.append(path(f"M{c},{c} L{c - 8},{c - 70}", stroke="#2A2018", stroke_width=3, stroke_linecap="round"))
    b.append(circle(c, c, 6, fill="#8A6A30"))
    b.append(path(f"M{c - 60},{c - 74} A96,96 0 0,1 {c + 20},{c - 94}", fill="none", stroke="#FFFFFF",
                  stroke_width=5, stroke_opacity=0.3, stroke_linecap="round"))
    b.append(rect(8, 8, SUB - 16, SUB - 16, fill="none", stroke="#C9A040", stroke_width=2, rx=14, ry=14))
    return svg(SUB, SUB, b, defs)


def main():
    profiles = {
        1: on_card(portrait("chara1", mp.nagi_body(), mp.NAGI, mp.NAGI_FACES["02"]), "#C9A040"),
        2: on_card(portrait("chara2", mp.toya_body(), mp.TOYA, mp.TOYA_FACES["02"]), "#8A9A58"),
        3: on_card(inner(kunio()), "#8A7060"),
        4: None,
        5: on_card(inner(fumie()), "#8A6A80"),
        6: on_card(inner(seiji()), "#B8934A"),
    }
    defs, body, frame = card("#7AA0C0", base="#22283A", deep="#12141C")
    defs.append(radial("lanternglow", 350, 600 - 33 * 4.6, 150, [(0, "#F2B060", 0.45), (1, "#F2B060", 0)]))
    profiles[4] = svg(CW, CH, body + sayo() + frame, defs)
    for number, text in profiles.items():
        write(ROOT / f"profile{number}.svg", text)
    for i, face_number in enumerate(sorted(mp.NAGI_FACES), start=1):
        write(ROOT / f"profile1_{i}.svg", nagi_close(face_number))
    write(ROOT / "profile1_7.svg", pocket_watch())
    print(f"profiles written to {ROOT}")


if __name__ == "__main__":
    main()
