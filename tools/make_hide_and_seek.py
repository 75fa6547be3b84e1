#!/usr/bin/env python3
"""Draws the pictures and synthesises the sounds of the ending "Hide and
Seek" (stage 6-4, assets/STORY.md) and writes their templates. Run from
anywhere:

    python3 tools/make_hide_and_seek.py

What it writes:
- the still "event/still_event_46": Nagi sitting on the living-room floor
  by the cuckoo clock in the smoke, close; its picture "event46" (the one
  that slowly grows, tween "scaleUp") carries her faces "face_a" (eyes
  open), "face_b_2" (half shut) and "face_b_3" (all but shut), and over it
  the inrushing dark lines "syuutyuusen", shown by the talk;
- the still "event/still_event_56": the burning ceiling coming down at the
  viewer; it shakes the screen with its crash and, when its animation
  ends, sends "nextAction" to its component;
- the eyelids "Effect/mabuta_ed": shut at first, under the crash, then
  opening slowly, with a blink, on the grey place; they take the lids'
  pictures of the cellar's eyelids (tools/make_effects.py);
- the view "bg99", the other side: a grey void, no floor and no sky, and
  ash drifting upwards through it for as long as it is shown (two layers
  of flakes that rise and loop), and Sayo counting in it, "bg99_sayo",
  shown by the talk;
- the sounds "SE/kodou" (a heartbeat, looped under the count) and
  "SE/gasyan" (the ceiling's crash).
"""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import Svg, ellipse, path, rect, shade, svg  # noqa: E402
import make_effects as fx  # noqa: E402
import make_sounds as snd  # noqa: E402
import make_stills as st  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720

HAIR = "#16141a"
SKIN = "#e2bc98"
SKIN_SHADE = "#c49a7a"
COAT = "#3a3a40"
JUMPER = "#c49a2a"
BRASS = "#b8913a"
SOOT = "#15120F"


def write_svg(name, s):
    target = ROOT / f"{name}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(s if isinstance(s, str) else s.text())


def write_json(name, data):
    target = ROOT / f"{name}.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def smoke(s, seed, top, bottom, count, colours, opacity):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(-80, W + 80), rng.uniform(top, bottom)
        r = rng.uniform(60, 170)
        s.ellipse(x, y, r * 1.5, r, rng.choice(colours), rng.uniform(*opacity))


# --- Nagi in the smoke (still 46) ---------------------------------------------------
FACE = (640, 300)  # the middle of her face


def draw_still46():
    """The living room seen low, from the floor: the cuckoo clock on the
    wall above her left shoulder, its door shut, running, at ten to eleven;
    Nagi sitting with her knees drawn up and her back to the wall, close,
    her coat's collar up; firelight from the hall on one side of her face,
    the smoke coming down over everything."""
    s = Svg()
    s.rect(0, 0, W, H, s.linear(0, 0, 0, H, [(0, "#2a1a12"), (0.5, "#4a2c1a"), (1, "#2a1a10")]))
    # the green wallpaper of the living room, dim in the smoke
    for k in range(16):
        s.rect(k * 84, 0, 40, 560, "#56604a", 0.25)
    s.rect(0, 540, W, 180, "#3a2616")
    s.rect(0, 530, W, 14, "#24160c")
    # the cuckoo clock above her left shoulder
    cx, cy = 300, 200
    s.poly([(cx - 90, cy - 40), (cx, cy - 120), (cx + 90, cy - 40)], "#4a2e1a")
    s.rect(cx - 76, cy - 40, 152, 170, "#5a3a22", rx=6)
    s.circle(cx, cy + 40, 52, "#e8dcc0")
    s.circle(cx, cy + 40, 52, "none", stroke="#2a1a10", width=4)
    for h in range(12):
        a = h * math.pi / 6
        s.line(cx + 44 * math.sin(a), cy + 40 - 44 * math.cos(a), cx + 48 * math.sin(a), cy + 40 - 48 * math.cos(a),
               "#2a1a10", 3)
    for degrees, length, width in ((10 * 30 + 25, 28, 5), (50 * 6, 42, 3)):
        a = math.radians(degrees)
        s.line(cx, cy + 40, cx + length * math.sin(a), cy + 40 - length * math.cos(a), "#1a100a", width)
    s.rect(cx - 22, cy - 30, 44, 30, "#3a2212", rx=4)
    for k in (-30, 30):
        s.line(cx + k, cy + 130, cx + k, cy + 250, "#8a6a30", 2)
        s.ellipse(cx + k, cy + 262, 9, 18, BRASS)
    # the firelight from the hall, at the right
    s.glow(1240, 420, 620, "#ff7a20", 0.35)
    s.glow(1280, 600, 300, "#ffb040", 0.3)
    # her, close: the coat, the knees, the mustard jumper at the collar
    fx_, fy = FACE
    s.ellipse(fx_, 760, 420, 240, COAT)
    s.ellipse(fx_ - 170, 640, 150, 120, shade(COAT, 0.08))
    s.ellipse(fx_ + 170, 640, 150, 120, shade(COAT, 0.08))
    s.poly([(fx_ - 80, 470), (fx_ + 80, 470), (fx_ + 60, 560), (fx_ - 60, 560)], JUMPER)
    s.poly([(fx_ - 150, 470), (fx_ - 60, 450), (fx_ - 40, 580), (fx_ - 130, 600)], shade(COAT, -0.15))
    s.poly([(fx_ + 150, 470), (fx_ + 60, 450), (fx_ + 40, 580), (fx_ + 130, 600)], shade(COAT, -0.15))
    s.path(f"M{fx_ + 70},500 Q{fx_ + 110},540 {fx_ + 90},600", stroke=BRASS, width=3)
    # neck and face
    s.rect(fx_ - 34, 390, 68, 90, SKIN_SHADE)
    s.ellipse(fx_, fy, 112, 138, SKIN)
    s.ellipse(fx_ + 68, fy + 14, 34, 96, "#ff9a50", 0.2)  # the fire's side
    # soot on her cheek, the nose, the mouth pressed shut
    s.ellipse(fx_ + 52, fy + 48, 18, 7, SOOT, 0.22)
    s.path(f"M{fx_ - 4},{fy - 10} Q{fx_ + 8},{fy + 30} {fx_ - 8},{fy + 38}", stroke=SKIN_SHADE, width=4)
    s.path(f"M{fx_ - 26},{fy + 74} Q{fx_},{fy + 80} {fx_ + 26},{fy + 74}", stroke="#8a4a3a", width=4)
    # the hair: a blunt black bob with a side parting, a strand behind the left ear
    s.path(f"M{fx_ - 126},{fy + 110} Q{fx_ - 150},{fy - 120} {fx_ - 10},{fy - 156} "
           f"Q{fx_ + 140},{fy - 150} {fx_ + 128},{fy + 110} L{fx_ + 96},{fy + 110} "
           f"Q{fx_ + 100},{fy - 60} {fx_ + 20},{fy - 92} Q{fx_ - 60},{fy - 70} {fx_ - 96},{fy + 110} Z", HAIR)
    s.ellipse(fx_ - 100, fy + 8, 12, 22, SKIN_SHADE)
    # smoke over everything, heaviest at the top
    smoke(s, 4601, -60, 260, 30, ["#2a1e18", "#3a2c22", "#4a3a2e"], (0.25, 0.5))
    smoke(s, 4602, 300, 720, 12, ["#3a2c22", "#5a4434"], (0.08, 0.2))
    # sparks drifting
    rng = random.Random(4603)
    for _ in range(40):
        s.circle(rng.uniform(700, W), rng.uniform(0, 600), rng.uniform(1.5, 3.5), rng.choice(["#ffb040", "#ff7a20"]),
                 rng.uniform(0.5, 0.9))
    s.vignette(0.85)
    return s


def eye(s, x, y, openness):
    """One of Nagi's dark eyes: `openness` 1 open, 0.45 half shut, 0 shut."""
    if openness <= 0.05:
        s.path(f"M{x - 24},{y} Q{x},{y + 10} {x + 24},{y}", stroke=HAIR, width=4)
        return
    s.ellipse(x, y, 24, 14 * openness, "#f2ece4")
    s.ellipse(x, y + 2 * (1 - openness), 10, min(11, 13 * openness), "#2a1c14")
    s.ellipse(x, y + 2 * (1 - openness), 4, min(5, 6 * openness), "#0a0606")
    lid = y - 14 * openness
    s.path(f"M{x - 26},{y + 2} Q{x},{lid - 6} {x + 26},{y + 2}", stroke=HAIR, width=4)


def draw_face(openness, brows):
    """A face of Nagi's still, in register with it (transparent elsewhere):
    the eyes, and the brows, straight when she is set on it, easing as the
    smoke takes her."""
    s = Svg()
    fx_, fy = FACE
    for side in (-1, 1):
        x = fx_ + side * 46
        eye(s, x, fy - 22, openness)
        # the brows: straight and drawn down towards the nose while she
        # is set on it, easing as the smoke takes her
        inner, outer = x - side * 26, x + side * 28
        s.path(f"M{inner},{fy - 54 + brows} Q{x},{fy - 60} {outer},{fy - 56 - brows / 2}", stroke=HAIR, width=6)
    return s


def draw_syuutyuusen():
    """Dark lines rushing in from every edge to her face, the middle left
    clear: the last thing before the dark."""
    s = Svg()
    rng = random.Random(4604)
    cx, cy = FACE
    for k in range(80):
        a = k * 2 * math.pi / 80 + rng.uniform(-0.03, 0.03)
        inner = rng.uniform(250, 360)
        spread = rng.uniform(0.008, 0.02)
        far = 900
        s.poly([(cx + inner * math.cos(a), cy + inner * math.sin(a)),
                (cx + far * math.cos(a - spread), cy + far * math.sin(a - spread)),
                (cx + far * math.cos(a + spread), cy + far * math.sin(a + spread))], "#0a0606", 0.85)
    return s


def still46_template():
    def overlay(name, active=True):
        node = {"name": name, "rect": {"stretch": True},
                "components": [{"type": "Image", "sprite": f"Event/still46_{name}", "raycastTarget": False}]}
        if not active:
            node["active"] = False
        return node

    return {
        "_note": "Nagi by the cuckoo clock in the smoke (stage 6-4): the picture event46 grows slowly on \"scaleUp\" "
                 "while her face changes; the lines syuutyuusen close in on her last.",
        "name": "still_event_46",
        "rect": {"stretch": True},
        "components": [
            {"type": "Image", "color": "#000000FF", "raycastTarget": True},
            {"type": "AlphaGroup", "alpha": 1},
            {"type": "TweenAnimation", "id": "stillIn", "tween": "fade", "from": 0, "to": 1, "useFrom": True,
             "duration": 1.2, "ease": "OutQuad"}],
        "children": [
            {"name": "event46", "rect": {"stretch": True},
             "components": [{"type": "Image", "sprite": "Event/still46", "raycastTarget": False},
                            {"type": "TweenAnimation", "id": "scaleUp", "tween": "scale", "from": [1, 1, 1],
                             "to": [1.18, 1.18, 1], "useFrom": True, "duration": 14, "ease": "InOutSine",
                             "autoplay": False}],
             "children": [overlay("face_a"), overlay("face_b_2", False), overlay("face_b_3", False)]},
            overlay("syuutyuusen", False)],
    }


# --- the ceiling coming down (still 56) ---------------------------------------------------
def draw_still56():
    """Looking up from the floor: the ceiling of the living room splitting,
    burning beams and boards falling at the viewer through a rain of sparks,
    a white-hot gap above them."""
    s = Svg()
    s.rect(0, 0, W, H, s.linear(0, 0, 0, H, [(0, "#fff0c0"), (0.3, "#ff9a30"), (0.7, "#8a2a10"), (1, "#1a0804")]))
    s.glow(640, 120, 520, "#ffffff", 0.55)
    rng = random.Random(5601)
    # the beams: long dark planks in perspective, burning along their edges
    for k in range(9):
        x0 = rng.uniform(-100, W + 100)
        a = rng.uniform(-0.9, 0.9)
        length = rng.uniform(500, 1000)
        width = rng.uniform(50, 120)
        y0 = rng.uniform(60, 420)
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        nx, ny = -math.sin(a) * width / 2, math.cos(a) * width / 2
        pts = [(x0 - dx - nx, y0 - dy - ny), (x0 + dx - nx, y0 + dy - ny), (x0 + dx + nx, y0 + dy + ny),
               (x0 - dx + nx, y0 - dy + ny)]
        s.poly(pts, rng.choice(["#1a0e08", "#24140a", "#2e1a0c"]))
        s.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], "#ff8a20", 6, 0.8)
        s.line(pts[3][0], pts[3][1], pts[2][0], pts[2][1], "#ffb040", 3, 0.6)
    for _ in range(120):
        s.circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(1.5, 5), rng.choice(["#ffd070", "#ff8a20", "#fff0c0"]),
                 rng.uniform(0.5, 1))
    smoke(s, 5602, 500, 760, 14, ["#1a0e08", "#2a1a10"], (0.4, 0.7))
    s.vignette(0.9, "#1a0804")
    return s


def still56_template():
    return {
        "_note": "The house coming down (stages 6-4, 6-5): the crash and the shaking start with the still; it flashes "
                 "white and fades, and at the end of its animation sends nextAction to still_event_56.",
        "name": "still_event_56",
        "rect": {"stretch": True},
        "components": [
            {"type": "Image", "sprite": "Event/still56", "raycastTarget": True},
            {"type": "AlphaGroup", "alpha": 1},
            {"type": "still_event_56"},
            {"type": "TweenAnimation", "id": "crash", "tween": "shakeAnchorPos", "strength": 30, "vibrato": 18,
             "duration": 1.6, "fadeOut": True},
            {"type": "TweenAnimation", "id": "stillOut", "tween": "fade", "from": 1, "to": 0, "useFrom": True,
             "delay": 1.8, "duration": 1.0, "ease": "InSine"},
            {"type": "Timeline", "id": "fall", "duration": 2.9,
             "events": [{"time": 2.9, "message": "nextAction"}]}],
        "children": [
            {"name": "flash", "rect": {"stretch": True},
             "components": [{"type": "Image", "color": "#FFFFFFFF", "raycastTarget": False},
                            {"type": "TweenAnimation", "id": "flashOut", "tween": "fade", "from": 1, "to": 0,
                             "useFrom": True, "duration": 0.6, "ease": "OutQuad"}]}],
    }


# --- the eyelids, opening on the other side ---------------------------------------
def mabuta_ed_template():
    """The cellar's lids, held shut while the house comes down, then opening
    slowly on the grey place: a crack, a long half-open stare, a blink, and
    open; the time line's end takes the lids away (the mabuta component)."""
    shut = fx.LID_SHUT
    steps = [(2.6, 1.2, shut + 50), (4.0, 1.2, shut + 190), (5.6, 0.3, shut + 40), (6.0, 1.6, shut + 460)]

    def lid(name, sign):
        return fx.lid_node(name, sign, steps, tween_prefix=f"{name}_ed")

    return {
        "_note": "The eyelids of the second normal ending (stage 6-4): shut under the crash, then opening slowly on "
                 "the grey place; at the end the time line sends startTalk to the mabuta component, which takes "
                 "them away in chapter 6.",
        "name": "mabuta_ed", "rect": {"stretch": True},
        "components": [
            {"type": "Image", "color": "#00000000", "raycastTarget": False},
            {"type": "mabuta"},
            {"type": "Timeline", "id": "wake", "duration": 7.8,
             "events": [{"time": 7.8, "message": "startTalk", "arg": {"string": ""}}]}],
        "children": [
            {"name": "veil", "rect": {"stretch": True},
             "components": [{"type": "Image", "color": "#202024F0", "raycastTarget": False},
                            {"type": "TweenAnimation", "id": "veilClear", "tween": "fade", "from": 0.95, "to": 0,
                             "useFrom": True, "delay": 2.6, "duration": 5.0, "ease": "InSine"}]},
            lid("mabuta_top", 1), lid("mabuta_bottom", -1)],
    }


# --- the other side (bg99) -------------------------------------------------------------
GREY = "#8a8a8e"


def draw_bg99():
    """A grey void: no floor, no walls, no sky, only a paler grey where a
    horizon would be and a darker grey above and below; a few faint shapes
    far off that might be the house's posts, or might not."""
    s = Svg()
    s.rect(0, 0, W, H, s.linear(0, 0, 0, H, [(0, "#4a4a50"), (0.45, "#a8a8ac"), (0.55, "#b4b4b6"), (1, "#56565c")]))
    s.glow(640, 380, 520, "#d8d8da", 0.35)
    rng = random.Random(9901)
    for _ in range(7):
        x = rng.uniform(80, W - 80)
        h = rng.uniform(80, 200)
        s.rect(x, 380 - h / 2, rng.uniform(3, 8), h, "#6a6a70", rng.uniform(0.12, 0.25))
    # a faint ring on the nothing where she lies, so that the eye has
    # somewhere to rest
    s.ellipse(640, 560, 420, 40, "#6a6a70", 0.18)
    s.vignette(0.6, "#2a2a2e")
    return s


def draw_ash(seed):
    """One layer of ash flakes over the whole frame: small grey and white
    scraps, some blurred, transparent between them."""
    s = Svg()
    rng = random.Random(seed)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(1.5, 5)
        s.ellipse(x, y, r * rng.uniform(1, 1.8), r, rng.choice(["#e8e8ea", "#c8c8cc", "#5a5a60", "#f4f4f4"]),
                  rng.uniform(0.35, 0.85))
    return s


def draw_bg99_sayo():
    """Sayo in the grey, a little way off, seen from behind: the pale blue
    yukata with its red obi, soot on the hem and on her hands, her arms
    raised and folded over her eyes. She is "it" now, counting; drawn in
    register with the view, transparent elsewhere."""
    x, feet, size = 880, 468, 250
    k = size / 100
    yukata, skin, obi = "#9CC0D8", "#D9A888", "#B8362E"
    b = [ellipse(x, feet, 60, 10, fill="#3a3a40", fill_opacity=0.25)]
    b += st.child(x, feet, size, colour="#2A2020", yukata=yukata, obi=obi, skin=skin, cords=obi, sooty_hem=True,
                  hands=st.SOOT)
    # the raised arms in their sleeves, folded over her eyes, sooty hands
    b.append(path(f"M{x - 25 * k},{feet - 70 * k} C{x - 20 * k},{feet - 92 * k} {x + 20 * k},{feet - 92 * k} "
                  f"{x + 25 * k},{feet - 70 * k} L{x + 14 * k},{feet - 66 * k} L{x - 14 * k},{feet - 66 * k} Z",
                  fill=yukata))
    for side in (-1, 1):
        b.append(ellipse(x + side * 14 * k, feet - 86 * k, 5 * k, 4 * k, fill=st.SOOT, fill_opacity=0.85))
    # the grey takes the colour out of her, a little
    b.append(rect(x - 40 * k, feet - 105 * k, 80 * k, 108 * k, fill="#9a9a9e", fill_opacity=0.12))
    return svg(W, H, b)


def bg99_template():
    def ash(name, seconds):
        # Two copies of the layer, one a screen below the other, rising a
        # screen each loop: the flakes never stop coming up from below.
        return [{"name": f"{name}_{k}", "rect": {"pos": [0, -H * k], "size": [W, H]},
                 "components": [{"type": "Image", "sprite": f"bg/bg99/{name}", "raycastTarget": False},
                                {"type": "TweenAnimation", "id": "rise", "tween": "anchorPos", "from": [0, -H * k],
                                 "to": [0, H - H * k], "useFrom": True, "duration": seconds, "ease": "Linear",
                                 "loops": -1}]}
                for k in (0, 1)]

    return {
        "_note": "The other side (stage 6-4): a grey void with the ash rising through it, slow flakes behind, faster "
                 "ones in front. No hotspots.",
        "name": "bg99", "rect": {"stretch": True},
        "components": [{"type": "Image", "sprite": "bg/bg99/bg99", "raycastTarget": False}],
        "children": ash("bg99_ash_far", 40) + [
            {"name": "bg99_sayo", "_note": "Sayo counting, her back turned (shown by the talk)", "active": False,
             "rect": {"stretch": True},
             "components": [{"type": "Image", "sprite": "bg/bg99/bg99_sayo", "raycastTarget": False},
                            {"type": "AlphaGroup", "alpha": 1},
                            {"type": "TweenAnimation", "id": "appear", "tween": "fade", "from": 0, "to": 1,
                             "useFrom": True, "duration": 2.5, "ease": "InSine"}]}] + ash("bg99_ash_near", 22),
    }


# --- sounds -------------------------------------------------------------------------
def sounds():
    n = snd.note
    beat = lambda v: snd.mix(snd.tone([n("A1")], 0.14, v, attack=0.004, release=0.12),
                             snd.noise(0.1, v * 0.25, release=0.09, smooth=0.985))
    # lub-dub and a rest: one second, so that the loop keeps a slow pulse
    kodou = snd.concat(beat(0.75), snd.silence(0.14), beat(0.55), snd.silence(0.58))
    crash = snd.mix(snd.noise(2.6, 0.75, attack=0.002, release=2.2, smooth=0.9),
                    snd.tone([n("C1"), n("G1")], 2.0, 0.55, attack=0.003, release=1.8, glide=-0.4),
                    snd.concat(snd.silence(0.25), snd.noise(0.6, 0.4, attack=0.002, release=0.5, smooth=0.6)),
                    snd.concat(snd.silence(0.5), snd.tone([n("D2")], 0.5, 0.3, attack=0.002, release=0.45,
                                                          shape="triangle", glide=-0.3)))
    return {"kodou": kodou, "gasyan": crash}


def main():
    write_svg("Event/still46", draw_still46())
    write_svg("Event/still46_face_a", draw_face(1.0, 4))
    write_svg("Event/still46_face_b_2", draw_face(0.45, 1))
    write_svg("Event/still46_face_b_3", draw_face(0.0, 0))
    write_svg("Event/still46_syuutyuusen", draw_syuutyuusen())
    write_json("event/still_event_46", still46_template())
    write_svg("Event/still56", draw_still56())
    write_json("event/still_event_56", still56_template())
    write_json("Effect/mabuta_ed", mabuta_ed_template())
    write_svg("bg/bg99/bg99", draw_bg99())
    write_svg("bg/bg99/bg99_ash_far", draw_ash(9902))
    write_svg("bg/bg99/bg99_ash_near", draw_ash(9903))
    write_svg("bg/bg99/bg99_sayo", draw_bg99_sayo())
    write_json("bg/bg99/bg99", bg99_template())
    for name, samples in sounds().items():
        snd.write(ROOT / "SE" / f"{name}.wav", samples)
    print(f"wrote the ending Hide and Seek below {ROOT}")


if __name__ == "__main__":
    main()
