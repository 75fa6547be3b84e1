#!/usr/bin/env python3
"""Draws the pictures of the title scene's screens as SVG files.

The title pictures (the house under three skies), the emblem beside the
game's name, buttons, frames and panels of the title, stage select,
gallery, art album and result screen (the pictures of the story itself,
the chapter clear pictures, the endings and the end roll, come from
tools/make_story_pictures.py). Flat
shapes, a muted palette, soft shadows, no text (labels are drawn by the
engine). Gradients use userSpaceOnUse with absolute coordinates, which the
engine's SVG reader draws. Run from anywhere:
    python3 tools/make_screen_pictures.py
"""
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
import svgkit  # noqa: E402
from svgkit import linear, radial, svg  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"


def write(name, text):
    svgkit.write(ROOT / f"{name}.svg", text)


# --- the title pictures -------------------------------------------------

SKIES = {
    # sky top, sky horizon, hills far, hills near, ground, house wall, roof, window, glow
    "title_bg1": dict(top="#3B3552", low="#C98A6B", far="#5A4A5E", near="#3E3646", ground="#2F2A33",
                      wall="#6B5E63", wallshade="#564B52", roof="#3A2F38", window="#2A2630", lit=[], sun=("#F2C48D", 1010, 520, 70)),
    "title_bg2": dict(top="#101729", low="#2D3A5A", far="#26304A", near="#1C2235", ground="#171B28",
                      wall="#3F4458", wallshade="#33374A", roof="#23263A", window="#1C2030", lit=[(1, 0)], sun=("#E8E6D4", 1080, 112, 38)),
    "title_bg3": dict(top="#8FA9C4", low="#F4D9B8", far="#9DA98F", near="#7B8A70", ground="#5E6B55",
                      wall="#B7A58F", wallshade="#9E8D7A", roof="#6E5A50", window="#F1D9A0", lit=[(0, 0), (1, 0), (0, 1), (1, 1), (2, 1)], sun=("#FFF1CF", 960, 470, 90)),
}


def stars(seed, count):
    out = []
    x = seed
    for i in range(count):
        x = (x * 1103515245 + 12345) % 2147483648
        px = x % 1280
        py = (x // 1280) % 330
        r = 1 + (x % 3) * 0.6
        out.append(f'<circle cx="{px}" cy="{py}" r="{r:.1f}" fill="#EDE6D6" fill-opacity="{0.35 + (x % 5) * 0.1:.2f}"/>')
    return "\n".join(out) + "\n"


def ash_tree(x, base, trunk, leaves, leaves2):
    return (f'<ellipse cx="{x + 10}" cy="{base + 6}" rx="120" ry="16" fill="#000000" fill-opacity="0.25"/>\n'
            f'<path d="M{x - 14},{base} C{x - 10},{base - 120} {x - 30},{base - 200} {x - 60},{base - 260} '
            f'L{x - 44},{base - 266} C{x - 10},{base - 220} {x + 4},{base - 200} {x + 8},{base - 170} '
            f'C{x + 20},{base - 230} {x + 50},{base - 260} {x + 80},{base - 280} L{x + 90},{base - 268} '
            f'C{x + 50},{base - 230} {x + 24},{base - 150} {x + 16},{base} Z" fill="{trunk}"/>\n'
            f'<ellipse cx="{x - 70}" cy="{base - 300}" rx="110" ry="80" fill="{leaves2}"/>\n'
            f'<ellipse cx="{x + 80}" cy="{base - 320}" rx="120" ry="86" fill="{leaves2}"/>\n'
            f'<ellipse cx="{x}" cy="{base - 360}" rx="130" ry="90" fill="{leaves}"/>\n'
            f'<ellipse cx="{x - 100}" cy="{base - 250}" rx="70" ry="50" fill="{leaves}"/>\n'
            f'<ellipse cx="{x + 120}" cy="{base - 260}" rx="76" ry="52" fill="{leaves}"/>\n')


def house(s):
    # A two-storey house with a gabled roof, a porch and six windows.
    x0, x1, top, base = 360, 860, 300, 600
    out = [f'<ellipse cx="{(x0 + x1) / 2}" cy="{base + 10}" rx="330" ry="26" fill="#000000" fill-opacity="0.3"/>']
    out.append(f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{base - top}" fill="{s["wall"]}"/>')
    out.append(f'<rect x="{x1 - 60}" y="{top}" width="60" height="{base - top}" fill="{s["wallshade"]}"/>')
    out.append(f'<polygon points="{x0 - 40},{top + 6} {(x0 + x1) / 2},{top - 150} {x1 + 40},{top + 6}" fill="{s["roof"]}"/>')
    out.append(f'<rect x="{x1 - 140}" y="{top - 120}" width="36" height="80" fill="{s["roof"]}"/>')
    out.append(f'<rect x="{x0 - 40}" y="{top}" width="{x1 - x0 + 80}" height="14" fill="#000000" fill-opacity="0.22"/>')
    # attic round window
    lit_attic = s["window"] if (2, 1) in s["lit"] else s["window"]
    out.append(f'<circle cx="{(x0 + x1) / 2}" cy="{top - 50}" r="30" fill="{lit_attic}" stroke="{s["roof"]}" stroke-width="6"/>')
    cols = [x0 + 50, (x0 + x1) / 2 - 45, x1 - 150]
    for row, wy in enumerate([top + 40, top + 170]):
        for col, wx in enumerate(cols):
            if row == 1 and col == 1:
                continue  # the door goes here
            lit = (col, row) in s["lit"]
            colour = "#F3C77A" if lit and s is not SKIES["title_bg3"] else s["window"]
            if lit:
                out.append(f'<rect x="{wx - 18}" y="{wy - 18}" width="126" height="136" rx="20" fill="#F3C77A" fill-opacity="0.18"/>')
            out.append(f'<rect x="{wx}" y="{wy}" width="90" height="100" fill="{colour}" stroke="{s["roof"]}" stroke-width="6"/>')
            out.append(f'<line x1="{wx + 45}" y1="{wy}" x2="{wx + 45}" y2="{wy + 100}" stroke="{s["roof"]}" stroke-width="4"/>')
            out.append(f'<line x1="{wx}" y1="{wy + 50}" x2="{wx + 90}" y2="{wy + 50}" stroke="{s["roof"]}" stroke-width="4"/>')
    dx = (x0 + x1) / 2 - 45
    out.append(f'<polygon points="{dx - 40},{top + 160} {dx + 45},{top + 120} {dx + 130},{top + 160}" fill="{s["roof"]}"/>')
    out.append(f'<rect x="{dx}" y="{top + 180}" width="90" height="{base - top - 180}" rx="6" fill="{s["roof"]}"/>')
    out.append(f'<circle cx="{dx + 72}" cy="{top + 245}" r="5" fill="#C9B37E"/>')
    out.append(f'<rect x="{dx - 30}" y="{base - 12}" width="150" height="12" fill="#000000" fill-opacity="0.25"/>')
    return "\n".join(out) + "\n"


def fence(colour, y):
    posts = "".join(f'<rect x="{x}" y="{y - 46}" width="12" height="56" rx="3" fill="{colour}"/>' for x in range(0, 1280, 46))
    return (f'<rect x="0" y="{y - 34}" width="1280" height="8" fill="{colour}"/>'
            f'<rect x="0" y="{y - 12}" width="1280" height="8" fill="{colour}"/>' + posts + "\n")


def flowers(y):
    out = []
    colours = ["#D98C8C", "#E8C07A", "#B79AC9", "#F0E2C8"]
    for i in range(26):
        x = 40 + i * 49 + (i * 37) % 23
        c = colours[i % 4]
        out.append(f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y - 26}" stroke="#5C7050" stroke-width="3"/>')
        out.append(f'<circle cx="{x}" cy="{y - 30}" r="9" fill="{c}"/><circle cx="{x}" cy="{y - 30}" r="3" fill="#6B5A3E"/>')
    return "\n".join(out) + "\n"


def title_picture(name, s):
    sun_colour, sx, sy, sr = s["sun"]
    defs = (linear("sky", 0, 0, 0, 560, [(0, s["top"]), (1, s["low"])])
            + radial("glow", sx, sy, sr * 4, [(0, sun_colour, 0.55), (1, sun_colour, 0)])
            + linear("ground", 0, 560, 0, 720, [(0, s["ground"]), (1, "#000000")]))
    body = '<rect x="0" y="0" width="1280" height="720" fill="url(#sky)"/>\n'
    if name == "title_bg2":
        body += stars(7, 90)
    body += f'<circle cx="{sx}" cy="{sy}" r="{sr * 4}" fill="url(#glow)"/>\n'
    body += f'<circle cx="{sx}" cy="{sy}" r="{sr}" fill="{sun_colour}"/>\n'
    if name == "title_bg2":
        body += f'<circle cx="{sx + 14}" cy="{sy - 8}" r="{sr}" fill="{s["top"]}" fill-opacity="0.9"/>\n'
    body += (f'<path d="M0,470 C200,420 380,450 560,430 C760,405 980,440 1280,410 L1280,720 L0,720 Z" fill="{s["far"]}"/>\n'
             f'<path d="M0,540 C240,500 520,530 760,515 C980,500 1120,525 1280,505 L1280,720 L0,720 Z" fill="{s["near"]}"/>\n'
             '<rect x="0" y="585" width="1280" height="135" fill="url(#ground)"/>\n')
    body += ash_tree(190, 612, s["roof"], s["near"], s["far"])
    body += house(s)
    body += f'<path d="M560,600 C540,640 500,680 470,720 L640,720 C620,680 600,640 590,600 Z" fill="{s["wallshade"]}" fill-opacity="0.6"/>\n'
    body += fence(s["roof"], 650)
    if name == "title_bg3":
        body += flowers(700)
    write(f"Title/{name}", svg(1280, 720, body, defs))


def emblem():
    # An ash leaf inside a keyhole-shaped ring: the emblem beside the name.
    defs = linear("ring", 0, 0, 0, 220, [(0, "#E8DFC8"), (1, "#A39A82")])
    leaves = []
    for i, (dx, dy, rot) in enumerate([(-34, -10, -40), (34, -10, 40), (-28, 30, -30), (28, 30, 30), (0, -46, 0)]):
        leaves.append(f'<ellipse cx="{110 + dx}" cy="{112 + dy}" rx="14" ry="30" fill="#7F8F6A" '
                      f'transform="rotate({rot} {110 + dx} {112 + dy})"/>')
    body = ('<ellipse cx="112" cy="206" rx="70" ry="10" fill="#000000" fill-opacity="0.3"/>\n'
            '<circle cx="110" cy="104" r="96" fill="#2B2A36" stroke="url(#ring)" stroke-width="8"/>\n'
            '<circle cx="110" cy="104" r="80" fill="none" stroke="#5E5A4E" stroke-width="2"/>\n'
            '<line x1="110" y1="60" x2="110" y2="170" stroke="#A39A82" stroke-width="5"/>\n'
            + "\n".join(leaves) + "\n"
            '<circle cx="110" cy="104" r="6" fill="#C9B37E"/>\n')
    write("Title/logo", svg(220, 220, body, defs))


# --- frames, buttons and panels -----------------------------------------

def button(path, width, height, fill="#2E2F37", edge="#A39A82", inner="#5E5A4E"):
    r = height / 2
    body = (f'<rect x="5" y="8" width="{width - 10}" height="{height - 10}" rx="{r - 4}" fill="#000000" fill-opacity="0.28"/>\n'
            f'<rect x="3" y="3" width="{width - 6}" height="{height - 10}" rx="{r - 5}" fill="{fill}" fill-opacity="0.94" stroke="{edge}" stroke-width="2.5"/>\n'
            f'<rect x="11" y="10" width="{width - 22}" height="{height - 24}" rx="{r - 12}" fill="none" stroke="{inner}" stroke-width="1.2"/>\n')
    write(path, svg(width, height, body))


def round_button(path, size, glyph):
    c = size / 2
    body = (f'<circle cx="{c + 2}" cy="{c + 4}" r="{c - 6}" fill="#000000" fill-opacity="0.28"/>\n'
            f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="#2E2F37" fill-opacity="0.94" stroke="#A39A82" stroke-width="2.5"/>\n'
            + glyph(c) + "\n")
    write(path, svg(size, size, body))


def glyph_back(c):
    return (f'<polyline points="{c + 8},{c - 16} {c - 10},{c} {c + 8},{c + 16}" fill="none" stroke="#EDE6D6" '
            f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def glyph_close(c):
    return (f'<line x1="{c - 13}" y1="{c - 13}" x2="{c + 13}" y2="{c + 13}" stroke="#EDE6D6" stroke-width="5" stroke-linecap="round"/>'
            f'<line x1="{c + 13}" y1="{c - 13}" x2="{c - 13}" y2="{c + 13}" stroke="#EDE6D6" stroke-width="5" stroke-linecap="round"/>')


def glyph_eye(c):
    return (f'<ellipse cx="{c}" cy="{c}" rx="18" ry="10" fill="none" stroke="#EDE6D6" stroke-width="4"/>'
            f'<circle cx="{c}" cy="{c}" r="5" fill="#EDE6D6"/>')


def glyph_picture(c):
    return (f'<rect x="{c - 16}" y="{c - 12}" width="32" height="24" rx="3" fill="none" stroke="#EDE6D6" stroke-width="3.5"/>'
            f'<polyline points="{c - 12},{c + 8} {c - 3},{c - 2} {c + 4},{c + 5} {c + 8},{c + 1} {c + 13},{c + 8}" fill="none" stroke="#EDE6D6" stroke-width="3"/>')


def glyph_play(c):
    return f'<polygon points="{c - 8},{c - 14} {c + 14},{c} {c - 8},{c + 14}" fill="#EDE6D6"/>'


def glyph_menu(c):
    return "".join(f'<line x1="{c - 14}" y1="{c + d}" x2="{c + 14}" y2="{c + d}" stroke="#EDE6D6" stroke-width="4" stroke-linecap="round"/>'
                   for d in (-9, 0, 9))


def panel(path, width, height, fill="#24262D", opacity=0.96, radius=28):
    body = (f'<rect x="10" y="14" width="{width - 16}" height="{height - 18}" rx="{radius}" fill="#000000" fill-opacity="0.3"/>\n'
            f'<rect x="4" y="4" width="{width - 8}" height="{height - 12}" rx="{radius}" fill="{fill}" fill-opacity="{opacity}" stroke="#A39A82" stroke-width="3"/>\n'
            f'<rect x="18" y="18" width="{width - 36}" height="{height - 40}" rx="{max(radius - 10, 4)}" fill="none" stroke="#5E5A4E" stroke-width="1.5"/>\n')
    write(path, svg(width, height, body))


def bar(path, width, height, top):
    # The view frame's heading or foot bar: a band with a thin rule.
    y = height - 6 if top else 4
    body = (f'<rect x="0" y="0" width="{width}" height="{height}" fill="#1E1F26" fill-opacity="0.94"/>\n'
            f'<rect x="0" y="{y}" width="{width}" height="2" fill="#A39A82"/>\n'
            f'<rect x="0" y="{y + (4 if top else -4)}" width="{width}" height="1" fill="#5E5A4E"/>\n')
    write(path, svg(width, height, body))


# --- the stage select ---------------------------------------------------

CHAPTER_ACCENTS = ["#8C8FA6", "#7C8C6E", "#A07F63", "#6F7FA0", "#9A6F7A", "#7A9A94", "#A39067"]


def stage_card(chapter):
    accent = CHAPTER_ACCENTS[chapter]
    defs = linear("band", 0, 0, 0, 150, [(0, accent), (1, "#24262D")])
    motifs = [
        '<circle cx="60" cy="58" r="22" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # prologue: a moon
        '<polygon points="36,76 60,40 84,76" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # a roof
        '<rect x="42" y="42" width="36" height="36" rx="4" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # a box
        '<path d="M40,78 L40,44 L80,44 L80,78" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # a door
        '<circle cx="60" cy="60" r="20" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/><line x1="60" y1="60" x2="60" y2="46" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # a clock
        '<polyline points="40,78 40,42 60,54 80,42 80,78" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # attic beams
        '<path d="M60,80 C40,66 40,44 60,40 C80,44 80,66 60,80 Z" fill="none" stroke="#EDE6D6" stroke-opacity="0.5" stroke-width="3"/>',  # a seed
    ]
    body = ('<rect x="6" y="10" width="208" height="136" rx="16" fill="#000000" fill-opacity="0.3"/>\n'
            '<rect x="2" y="2" width="208" height="136" rx="16" fill="url(#band)" stroke="#A39A82" stroke-width="2.5"/>\n'
            '<rect x="12" y="12" width="188" height="116" rx="10" fill="none" stroke="#EDE6D6" stroke-opacity="0.25" stroke-width="1.2"/>\n'
            + motifs[chapter] + "\n")
    write(f"StageSelect/stage_card_{chapter}", svg(220, 150, body, defs))


def stage_select_back():
    defs = linear("floor", 0, 0, 0, 720, [(0, "#23232C"), (1, "#14141A")])
    lines = "".join(f'<line x1="0" y1="{y}" x2="1280" y2="{y}" stroke="#2E2E38" stroke-width="1"/>' for y in range(140, 720, 120))
    body = ('<rect x="0" y="0" width="1280" height="720" fill="url(#floor)"/>\n' + lines + "\n"
            '<rect x="0" y="0" width="1280" height="110" fill="#1B1B22"/>\n'
            '<rect x="0" y="108" width="1280" height="2" fill="#A39A82"/>\n')
    write("StageSelect/stage_select_bg", svg(1280, 720, body, defs))


# --- gallery, album and result ------------------------------------------

def gallery_back():
    defs = linear("wall", 0, 0, 0, 720, [(0, "#2C2A33"), (1, "#1A191F")])
    frames = "".join(f'<rect x="{x}" y="24" width="90" height="60" rx="6" fill="none" stroke="#3C3A44" stroke-width="3"/>'
                     for x in (40, 1150))
    body = ('<rect x="0" y="0" width="1280" height="720" fill="url(#wall)"/>\n'
            '<rect x="0" y="560" width="1280" height="160" fill="#17161B"/>\n'
            '<rect x="0" y="556" width="1280" height="4" fill="#3A3640"/>\n' + frames + "\n")
    write("Gallery/gallery_bg", svg(1280, 720, body, defs))


def album_cell_frame():
    body = ('<rect x="4" y="6" width="164" height="96" rx="8" fill="#000000" fill-opacity="0.3"/>\n'
            '<rect x="2" y="2" width="164" height="96" rx="8" fill="none" stroke="#A39A82" stroke-width="3"/>\n')
    write("Gallery/art_cell_frame", svg(168, 100, body))


def thumbnail_lock():
    body = ('<rect x="0" y="0" width="168" height="100" rx="8" fill="#2A2930"/>\n'
            '<rect x="64" y="44" width="40" height="32" rx="5" fill="#5E5A4E"/>\n'
            '<path d="M72,44 L72,34 C72,20 96,20 96,34 L96,44" fill="none" stroke="#5E5A4E" stroke-width="6"/>\n'
            '<circle cx="84" cy="58" r="5" fill="#2A2930"/><rect x="82" y="60" width="4" height="9" fill="#2A2930"/>\n')
    write("Gallery/thumbnail_Lock", svg(168, 100, body))


def mote():
    # A soft speck of light drifting over the title picture.
    defs = radial("speck", 16, 16, 16, [(0, "#FFFFFF", 1), (0.4, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)])
    write("Title/mote", svg(32, 32, '<circle cx="16" cy="16" r="16" fill="url(#speck)"/>\n', defs))


def album_pictures():
    # The album's door in the gallery: a closed album with a ribbon.
    door = ('<rect x="12" y="16" width="360" height="210" rx="16" fill="#000000" fill-opacity="0.3"/>\n'
            '<rect x="4" y="4" width="360" height="210" rx="16" fill="#2E2F37" stroke="#A39A82" stroke-width="2.5"/>\n'
            '<rect x="120" y="26" width="130" height="120" rx="6" fill="#6F4E4A"/>\n'
            '<rect x="132" y="38" width="106" height="96" rx="3" fill="none" stroke="#C9B37E" stroke-width="2"/>\n'
            '<rect x="128" y="26" width="10" height="120" fill="#4E3634"/>\n'
            '<circle cx="185" cy="86" r="22" fill="none" stroke="#C9B37E" stroke-width="2"/>\n'
            '<path d="M226,26 L226,160 L236,150 L246,160 L246,26 Z" fill="#A8484B"/>\n')
    write("Gallery/album_door", svg(372, 230, door))
    round_button("Gallery/round_next", 88, lambda c: f'<polyline points="{c - 8},{c - 16} {c + 10},{c} {c - 8},{c + 16}" fill="none" stroke="#EDE6D6" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def thumbnail_open():
    # An open entry of the album whose own thumbnail is still to come.
    body = ('<rect x="0" y="0" width="168" height="100" rx="8" fill="#34333C"/>\n'
            '<rect x="54" y="28" width="60" height="44" rx="4" fill="none" stroke="#8C8678" stroke-width="4"/>\n'
            '<polyline points="60,66 74,50 84,60 92,54 108,66" fill="none" stroke="#8C8678" stroke-width="3"/>\n'
            '<circle cx="98" cy="40" r="5" fill="#8C8678"/>\n')
    write("Gallery/thumbnail_Open", svg(168, 100, body))


def transparent():
    write("transparent", svg(4, 4, '<rect x="0" y="0" width="4" height="4" fill="#000000" fill-opacity="0"/>\n'))


def result_back():
    defs = (linear("night", 0, 0, 0, 720, [(0, "#1D1B24"), (1, "#2E2630")])
            + radial("halo", 640, 330, 380, [(0, "#E8C07A", 0.22), (1, "#E8C07A", 0)]))
    rays = "".join(f'<polygon points="640,330 {640 + 900 * dx},{330 + 900 * dy} {640 + 900 * ex},{330 + 900 * ey}" fill="#E8DFC8" fill-opacity="0.035"/>'
                   for dx, dy, ex, ey in [(-1, -0.2, -1, 0.1), (1, -0.2, 1, 0.1), (-0.4, -1, -0.2, -1), (0.2, -1, 0.4, -1), (-0.6, 1, -0.3, 1), (0.3, 1, 0.6, 1)])
    body = ('<rect x="0" y="0" width="1280" height="720" fill="url(#night)"/>\n' + rays + "\n"
            '<circle cx="640" cy="330" r="380" fill="url(#halo)"/>\n')
    write("Result/result_bg", svg(1280, 720, body, defs))
    frame = ('<rect x="12" y="18" width="628" height="368" rx="12" fill="#000000" fill-opacity="0.35"/>\n'
             '<rect x="4" y="4" width="628" height="368" rx="12" fill="#24262D" stroke="#C9B37E" stroke-width="4"/>\n'
             '<rect x="18" y="18" width="600" height="340" rx="6" fill="none" stroke="#5E5A4E" stroke-width="1.5"/>\n')
    write("Result/clear_frame", svg(640, 392, frame))


def main():
    for name, sky in SKIES.items():
        title_picture(name, sky)
    emblem()
    button("Title/title_button", 380, 84)
    button("Common/small_button", 260, 72)
    round_button("Common/round_back", 88, glyph_back)
    round_button("Common/round_close", 88, glyph_close)
    round_button("Title/round_hide", 88, glyph_eye)
    round_button("Title/round_picture", 88, glyph_picture)
    round_button("Title/round_advert", 88, glyph_play)
    round_button("Title/round_menu", 88, glyph_menu)
    panel("Title/view_panel", 900, 520)
    panel("Title/review_panel", 620, 380)
    bar("Title/frame_top", 1280, 96, True)
    bar("Title/frame_bottom", 1280, 88, False)
    for chapter in range(len(CHAPTER_ACCENTS)):
        stage_card(chapter)
    stage_select_back()
    gallery_back()
    album_cell_frame()
    thumbnail_lock()
    thumbnail_open()
    mote()
    album_pictures()
    transparent()
    result_back()


if __name__ == "__main__":
    main()
