#!/usr/bin/env python3
"""Draws the full-screen effects of the cellar (stage 4-2) and writes their
templates into assets/Effect/:

  event36_1   the blow in the dark: the dark of the cellar with a flame
              coming up behind, and its child "event36_1", the strike
              itself (a burst of light that shakes and drains to black)
  mabuta      the eyelids: two lids over the whole screen that open a
              crack, fall shut, open halfway, blink and open at last, as
              someone coming round; the end of the animation sends
              "startTalk" to the template's `mabuta` component
  fireEffect  the burning house (chapter 6): smoke rolling under the
              ceiling, the glow of fire from below and the sparks it
              throws, flickering over whatever view is shown; it takes
              no taps

The pictures are SVG read at run time, drawn with the kit of
tools/svgkit.py like the views. Run from anywhere:

    python3 tools/make_effects.py
"""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import Svg, shade  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets" / "Effect"
W, H = 1280, 720
LID_H = 480
INK = "#07050a"
SKIN_DARK = "#1a0c0a"  # the inside of a lid against the light: a dark red-brown

random.seed(4242)


def write_svg(name, s):
    (ROOT / f"{name}.svg").write_text(s.text())


def write_template(name, template):
    (ROOT / f"{name}.json").write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n")


# --- the blow in the dark ----------------------------------------------------
def draw_dark():
    # The cellar with the torch gone: black, but for a small flame's glow
    # low behind the viewer's shoulder and the shelves' edges it catches.
    s = Svg()
    s.rect(0, 0, W, H, INK)
    s.glow(1080, 640, 420, "#c87a30", 0.22)
    s.glow(1120, 660, 120, "#f0b060", 0.35)
    for k in range(6):
        y = 170 + k * 90
        s.line(760 + k * 20, y, 1280, y - 10, "#3a2414", 3, 0.5)
    for k in range(9):
        x = 800 + k * 52
        s.rect(x, 150 + (k % 3) * 90, 26, 44, "#2e1c10", 0.55, rx=6)
    s.vignette(0.9)
    return s


def draw_blow():
    # The strike: a burst of white and red from the back of the head (upper
    # left), jagged rays, and the red it leaves at the edges.
    s = Svg()
    cx, cy = 380, 250
    s.rect(0, 0, W, H, s.radial(cx, cy, 1100, [(0, "#ffffff", 0.95), (0.18, "#ffe8d0", 0.9), (0.45, "#d23a28", 0.75),
                                               (1, "#2a0606", 0.95)]))
    for k in range(22):
        a = k * 2 * math.pi / 22 + random.uniform(-0.08, 0.08)
        r0, r1 = random.uniform(60, 120), random.uniform(700, 1300)
        w = random.uniform(0.03, 0.06)
        pts = [(cx + r0 * math.cos(a - w), cy + r0 * math.sin(a - w)), (cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
               (cx + r0 * math.cos(a + w), cy + r0 * math.sin(a + w))]
        s.poly(pts, "#fff4e8", random.uniform(0.35, 0.7))
    # Cracks running out from the point of the blow.
    for k in range(7):
        a = random.uniform(0, 2 * math.pi)
        x, y = cx, cy
        d = f"M{x:.0f},{y:.0f}"
        for _ in range(6):
            a += random.uniform(-0.5, 0.5)
            step = random.uniform(50, 110)
            x, y = x + step * math.cos(a), y + step * math.sin(a)
            d += f" L{x:.0f},{y:.0f}"
        s.path(d, stroke="#3a0808", width=random.uniform(3, 6), stroke_opacity=0.7)
    s.glow(cx, cy, 170, "#ffffff", 0.95)
    s.circle(cx, cy, 36, "#ffffff", 0.85)
    s.vignette(0.6, "#1a0202")
    return s


def blow_templates():
    write_svg("event36_1_dark", draw_dark())
    write_svg("event36_1_blow", draw_blow())
    write_template("event36_1", {
        "_note": "The blow in the dark (stage 4-2; the side story a-1 may show it again): the cellar's dark with a "
                 "flame behind, shown as the talk's event object; the custom tag \"event36_1\" shows its child, the "
                 "strike, which bursts, shakes and drains to black.",
        "name": "event36_1", "rect": {"stretch": True},
        "components": [
            {"type": "Image", "sprite": "Effect/event36_1_dark", "raycastTarget": True},
            {"type": "TweenAnimation", "id": "darkIn", "tween": "fade", "from": 0, "to": 1, "useFrom": True,
             "duration": 0.4, "ease": "OutQuad"}],
        "children": [{
            "name": "event36_1", "active": False, "rect": {"stretch": True},
            "components": [
                {"type": "Image", "sprite": "Effect/event36_1_blow", "raycastTarget": False},
                {"type": "TweenAnimation", "id": "blowPop", "tween": "scale", "from": 1.25, "to": 1, "useFrom": True,
                 "duration": 0.25, "ease": "OutQuad"},
                {"type": "TweenAnimation", "id": "blowShake", "tween": "shakeAnchorPos", "duration": 0.6,
                 "strength": 40, "vibrato": 20},
                {"type": "TweenAnimation", "id": "blowOut", "tween": "fade", "from": 1, "to": 0, "useFrom": True,
                 "delay": 0.5, "duration": 1.4, "ease": "InQuad"}]}],
    })


# --- the eyelids ---------------------------------------------------------------
def draw_lid(top):
    # One lid, 1280 x 480: dark flesh, its edge curved as an eye opens (the
    # upper lid's edge highest in the middle, the lower's lowest), a lighter
    # rim where the light bleeds through, and the lashes.
    s = Svg(W, LID_H)
    side, middle = (LID_H - 30, LID_H - 110) if top else (30, 110)
    control = 2 * middle - side  # a quadratic curve through `middle` at x = W / 2
    far = 0 if top else LID_H
    edge = f"M0,{side} Q{W / 2},{control} {W},{side}"
    s.path(f"M0,{far} L0,{side} Q{W / 2},{control} {W},{side} L{W},{far} Z", SKIN_DARK)
    rim = -24 if top else 24
    s.path(f"{edge} L{W},{side + rim} Q{W / 2},{control + rim} 0,{side + rim} Z", shade(SKIN_DARK, 0.12), 0.7)
    s.rect(0, 0, W, LID_H, s.linear(0, far, 0, middle, [(0, "#000000", 0.9), (0.85, "#000000", 0.15),
                                                       (1, "#000000", 0)]))
    for k in range(44):
        x = 20 + k * 29
        u, t = x / W, (x - W / 2) / (W / 2)
        y = (1 - u) ** 2 * side + 2 * u * (1 - u) * control + u * u * side  # on the edge
        length = 18 + 10 * (1 - abs(t))
        s.line(x, y, x + 6 * t, y + (length if top else -length), "#000000", 3, 0.8)
    return s


def lid_moves(lid_y):
    """The lids' steps as (delay, duration, position), the top lid's anchored
    y; the bottom lid mirrors it. Shut is the lid's resting place."""
    shut, crack, half, blink, open_ = lid_y, lid_y + 60, lid_y + 200, lid_y + 30, lid_y + 460
    return [(0.9, 0.7, crack), (1.7, 0.35, shut), (2.5, 0.9, half), (3.5, 0.25, blink), (3.85, 1.2, open_)]


# The top lid's anchored y when shut: the middle of its edge 20 px below the
# screen's middle, the lower lid's as far above, so that they overlap.
LID_SHUT = 360 - (380 - (LID_H - 110) + LID_H / 2)


def lid_node(name, sign, moves, tween_prefix=None):
    """One lid's object, "Effect/" + name, shut at first and moving through
    `moves` (delay, duration, the top lid's anchored y); the bottom lid
    (sign -1) mirrors it. Its tweens are named tween_prefix (name when left
    out) + their number."""
    tweens = []
    previous = LID_SHUT
    for k, (delay, duration, y) in enumerate(moves):
        tweens.append({"type": "TweenAnimation", "id": f"{tween_prefix or name}{k}", "tween": "anchorPos",
                       "from": [0, sign * previous], "to": [0, sign * y], "useFrom": k == 0, "delay": delay,
                       "duration": duration, "ease": "InOutSine"})
        previous = y
    return {"name": name, "rect": {"pos": [0, sign * LID_SHUT], "size": [W, LID_H]},
            "components": [{"type": "Image", "sprite": f"Effect/{name}", "raycastTarget": False}] + tweens}


def eyelid_templates():
    write_svg("mabuta_top", draw_lid(True))
    write_svg("mabuta_bottom", draw_lid(False))
    moves = lid_moves(LID_SHUT)

    def lid(name, sign):
        return lid_node(name, sign, moves)

    write_template("mabuta", {
        "_note": "The eyelids (stage 4-2, the endings): two lids over the screen that open a crack, fall shut, open "
                 "halfway, blink and open; the world behind them swims clear. At the end the time line sends "
                 "\"startTalk\" to the mabuta component.",
        "name": "mabuta", "rect": {"stretch": True},
        "components": [
            {"type": "Image", "color": "#00000000", "raycastTarget": True},
            {"type": "mabuta"},
            {"type": "Timeline", "id": "wake", "duration": 5.4,
             "events": [{"time": 5.4, "message": "startTalk", "arg": {"string": "s2"}}]}],
        "children": [
            {"name": "veil", "rect": {"stretch": True},
             "components": [{"type": "Image", "color": "#100808E6", "raycastTarget": False},
                            {"type": "TweenAnimation", "id": "veilClear", "tween": "fade", "from": 0.9, "to": 0,
                             "useFrom": True, "delay": 0.9, "duration": 4.2, "ease": "InSine"}]},
            lid("mabuta_top", 1), lid("mabuta_bottom", -1)],
    })


# --- the fire -------------------------------------------------------------------
def draw_fire_smoke():
    # Smoke banked under the ceiling: heavy and brown-black at the top,
    # thinning into loose billows down to the middle of the screen. Drawn
    # 200 px wider than the screen, as the layer drifts from side to side.
    s = Svg(W + 200, H)
    s.rect(0, 0, W + 200, H, s.linear(0, 0, 0, H, [(0, "#1c1410", 0.85), (0.28, "#2a201a", 0.55),
                                                    (0.55, "#3a2e26", 0.18), (0.8, "#3a2e26", 0)]))
    rng = random.Random(6101)
    for k in range(34):
        x = rng.uniform(-60, W + 260)
        y = rng.uniform(-40, 300) * (0.6 + 0.4 * (k % 3) / 2)
        r = rng.uniform(70, 170)
        s.ellipse(x, y, r * 1.6, r, rng.choice(["#231a15", "#32271f", "#47392e"]), rng.uniform(0.18, 0.4))
    return s


def draw_fire_glow():
    # The firelight: a warm cast over the room, the red glow of flames
    # somewhere below the frame licking up the lower edge, and the dark it
    # leaves in the corners.
    s = Svg()
    s.rect(0, 0, W, H, "#ff7a20", 0.10)
    s.rect(0, 0, W, H, s.linear(0, H, 0, 0, [(0, "#e04010", 0.55), (0.35, "#ff8a30", 0.18), (0.7, "#ff8a30", 0)]))
    for cx in (160, 640, 1120):
        s.glow(cx, H + 40, 360, "#ff5a10", 0.45)
    rng = random.Random(6102)
    for k in range(26):
        x = k * (W / 25) + rng.uniform(-20, 20)
        h = rng.uniform(40, 130)
        w = rng.uniform(40, 80)
        s.path(f"M{x - w / 2:.0f},{H} Q{x - w / 4:.0f},{H - h * 0.6:.0f} {x + rng.uniform(-10, 10):.0f},{H - h:.0f} "
               f"Q{x + w / 4:.0f},{H - h * 0.5:.0f} {x + w / 2:.0f},{H} Z", rng.choice(["#ff7a1a", "#ff9a2a", "#e85410"]),
               rng.uniform(0.45, 0.75))
    s.vignette(0.55, "#1a0804")
    return s


def draw_fire_flare():
    # The flicker: brighter tongues of yellow flame at the lower edge and
    # sparks thrown up into the smoke, shown and hidden quickly over the glow.
    s = Svg()
    rng = random.Random(6103)
    for cx in (300, 900):
        s.glow(cx, H + 20, 300, "#ffb040", 0.4)
    for k in range(18):
        x = rng.uniform(0, W)
        h = rng.uniform(50, 110)
        w = rng.uniform(24, 50)
        s.path(f"M{x - w / 2:.0f},{H} Q{x:.0f},{H - h * 0.7:.0f} {x + rng.uniform(-8, 8):.0f},{H - h:.0f} "
               f"Q{x + w / 3:.0f},{H - h * 0.4:.0f} {x + w / 2:.0f},{H} Z", "#ffd060", rng.uniform(0.5, 0.8))
    for k in range(60):
        x, y = rng.uniform(0, W), rng.uniform(260, H - 60)
        r = rng.uniform(1.5, 3.5)
        s.circle(x, y, r * 2.5, "#ff8a20", 0.25)
        s.circle(x, y, r, rng.choice(["#ffe08a", "#ffc050", "#fff0c0"]), 0.9)
    return s


def fire_templates():
    write_svg("fireEffect_smoke", draw_fire_smoke())
    write_svg("fireEffect_glow", draw_fire_glow())
    write_svg("fireEffect_flare", draw_fire_flare())

    def layer(name, size, tweens):
        return {"name": name, "rect": {"size": list(size)},
                "components": [{"type": "Image", "sprite": f"Effect/{name}", "raycastTarget": False}] + tweens}

    def loop(id_, kind, start, end, seconds, delay=0.0):
        return {"type": "TweenAnimation", "id": id_, "tween": kind, "from": start, "to": end, "useFrom": True,
                "delay": delay, "duration": seconds, "loops": -1, "loopType": "Yoyo", "ease": "InOutSine"}

    write_template("fireEffect", {
        "_note": "The burning house (chapter 6), over whatever view is shown in the middle layer: smoke drifting "
                 "under the ceiling, the firelight from below breathing, and the flames' flicker. Made by the "
                 "stage scripts with the looping sound \"fire\"; it takes no taps.",
        "name": "fireEffect", "rect": {"stretch": True},
        "children": [
            layer("fireEffect_glow", (W, H), [loop("glowBreath", "fade", 0.75, 1.0, 1.3)]),
            layer("fireEffect_flare", (W, H), [loop("flicker", "fade", 0.0, 0.9, 0.27),
                                               loop("sparks", "anchorPos", [0, -8], [0, 14], 0.9)]),
            layer("fireEffect_smoke", (W + 200, H), [loop("smokeDrift", "anchorPos", [-100, 0], [100, 0], 9.0),
                                                     loop("smokeThick", "fade", 0.8, 1.0, 3.1)]),
        ],
    })


def main():
    ROOT.mkdir(parents=True, exist_ok=True)
    blow_templates()
    eyelid_templates()
    fire_templates()
    print(f"wrote the cellar's and the fire's effects into {ROOT}")


if __name__ == "__main__":
    main()
