#!/usr/bin/env python3
"""Draws the house's views and writes their templates.

For every view below it writes, into assets/bg/<view>/:
  <view>.svg          the view's picture, 1280 x 720
  <object>.svg        the picture of each overwrite object (an open door, a
                      drawer pulled out), cut to the object's own rectangle
  <view>.json         the template "bg/<view>/<view>": the picture and, as
                      its children, every hotspot and overwrite object

Pictures are SVG read by the engine at run time (see tools/svgkit.py for
what the picture loader draws); every picture of the game follows that
route, so there is no build step. Run from anywhere:

    python3 tools/make_views.py             # writes the views
    python3 tools/make_views.py --preview D # also a preview pack in D

The preview pack (D/assets) holds one scene per view, "Preview_<view>" with
the view as the template makes it and "PreviewAll_<view>" with every object
shown and the tap areas tinted, for checking placement with the headless
player's `load scene` and `screenshot`.

Conventions of the templates (the stage scripts and activation tables rely
on them):
- A child whose name starts with "tap_" is a tap area over something drawn
  in the view; other children are pictures, tappable unless noted.
- Tap areas over furniture that is always there are on (active) in the
  template; everything that comes and goes with the story (overwrite
  pictures, item hotspots, tap areas that a script switches) is off, and an
  activation table or a stage script shows it.
- Rectangles are given here in picture pixels (x, y from the top left) and
  converted to the canvas's anchored positions (centre origin, y up).
- Views below ground have no window light: they pass `light=Torch(...)`,
  the pool of the friends' torch, which darkens the view outside it and is
  baked into the view's overwrite pictures as the ambient darkening is.
- A new view passes `own_random=True`: it draws from a random sequence of
  its own, so adding or changing a view does not redraw the others.
"""
import json
import math
import random
import re
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from svgkit import Svg, lerp, mix, shade  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
W, H = 1280, 720

# --- the palette -------------------------------------------------------------
WALNUT = "#4b3324"
WALNUT_D = "#2a1c14"
WALNUT_L = "#6e4d34"
CREAM = "#c9bd9c"
PLASTER = "#7f8672"     # grey-green plaster
DUSK_HI = "#6b5a8e"     # violet sky
DUSK_LO = "#d0875a"     # orange at the horizon
BRASS = "#c49a4a"       # entrance accent
DEEP_RED = "#8e2c2a"    # living room accent
AMBER = "#e8a440"       # east room accent
BLUE = "#3f5f9a"        # kitchen accent
DUST = "#d8d2c4"        # stair accent
TEAL = "#3f8580"        # bathroom accent
VERMILION = "#c2452d"   # north-west room accent
GOLD = "#cfa54a"
INK = "#120d0b"

random.seed(1931)


# --- templates ---------------------------------------------------------------
def anchored(rect):
    """Picture rectangle (x, y, w, h) -> canvas pos and size."""
    x, y, w, h = rect
    return [round(x + w / 2 - W / 2, 1), round(H / 2 - (y + h / 2), 1)], [w, h]


def tap_button():
    return {"type": "BtnMng", "BtnTarget": "FindObject", "stFindPath": "SceneManager", "strFuncName": "bgTap",
            "DataType": "SceneObject", "goFuncTartget": "."}


class Obj:
    """One child of a view: a tap area or a picture."""

    def __init__(self, name, rect, draw=None, active=None, tappable=True, note=None, components=(), children=(),
                 pivot=None, glows=False):
        self.name = name
        self.glows = glows
        self.pivot = pivot
        self.rect = rect
        self.draw = draw
        self.tappable = tappable
        self.note = note
        self.components = list(components)
        self.children = list(children)
        self.active = (name.startswith("tap_") and draw is None) if active is None else active

    def node(self, view, parent_rect=None):
        pos, size = anchored(self.rect)
        if parent_rect:
            ppos, _ = anchored(parent_rect)
            pos = [round(pos[0] - ppos[0], 1), round(pos[1] - ppos[1], 1)]
        node = {"name": self.name}
        if self.note:
            node["_note"] = self.note
        if not self.active:
            node["active"] = False
        node["rect"] = {"pos": pos, "size": size}
        if self.pivot:
            # The rectangle stays where it is drawn; only the point that
            # the position names moves to the pivot.
            px, py = self.pivot
            pos[0] = round(pos[0] + (px - 0.5) * size[0], 1)
            pos[1] = round(pos[1] + (py - 0.5) * size[1], 1)
            node["rect"]["pivot"] = [px, py]
        image = {"type": "Image"}
        if self.draw:
            image["sprite"] = f"bg/{view}/{self.name}"
        else:
            image["color"] = "#FFFFFF00"
        if not self.tappable:
            image["raycastTarget"] = False
        node["components"] = [image] + ([tap_button()] if self.tappable else []) + self.components
        if self.children:
            node["children"] = [c.node(view, self.rect) for c in self.children]
        return node


class View:
    def __init__(self, name, note, draw, objects, components=(), light=None, own_random=False):
        self.name = name
        self.note = note
        self.draw = draw
        self.objects = objects
        self.components = list(components)
        # A view with no daylight (the cellar, the workshop) is lit by a
        # torch: a Torch darkens everything outside its pool of light.
        self.light = light
        # A view with its own random sequence (seeded by its name) draws the
        # same whatever the views before it drew, and leaves the sequence
        # of the views after it as it found it: views drawn by different
        # hands do not redraw each other.
        self.own_random = own_random

    def darkness(self, x, y):
        """How much the view's darkening dims the point (x, y)."""
        base = darkness_at(x, y)
        return base if self.light is None else 1 - (1 - base) * (1 - self.light.darkness_at(x, y))

    def template(self):
        return {
            "_note": self.note,
            "name": self.name,
            "rect": {"stretch": True},
            "components": [{"type": "Image", "sprite": f"bg/{self.name}/{self.name}", "raycastTarget": False}]
            + self.components,
            "children": [o.node(self.name) for o in self.objects],
        }

    def picture(self, s, shown=()):
        """Draws the view onto the canvas s as the player sees it, with the
        overwrite objects named in `shown` in place (each is drawn in the
        view's own coordinates, so it lands where its picture would)."""
        self.draw(s)
        objects = {o.name: o for o in self.all_objects()}
        for name in shown:
            objects[name].draw(s)
        # No power in the house: the light is dusk from the windows, so
        # the ceiling and the floor fall off into the dark.
        s.rect(0, 0, W, H, s.linear(0, 0, 0, H, [(o, INK, a) for o, a in AMBIENT]))
        s.vignette(VIGNETTE)
        if self.light:
            self.light.draw(s)

    def write(self):
        if not self.own_random:
            self.write_files()
            return
        state = random.getstate()
        random.seed(self.name)
        try:
            self.write_files()
        finally:
            random.setstate(state)

    def write_files(self):
        folder = ROOT / "bg" / self.name
        folder.mkdir(parents=True, exist_ok=True)
        s = Svg()
        self.picture(s)
        (folder / f"{self.name}.svg").write_text(s.text())
        for obj in self.all_objects():
            if obj.draw:
                x, y, w, h = obj.rect
                piece = Svg(w, h, window=obj.rect)
                obj.draw(piece)
                # A light source (a flame) is not dimmed.
                darkness = 0 if obj.glows else self.darkness(x + w / 2, y + h / 2)
                text = re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: mix(m.group(0), INK, darkness), piece.text())
                (folder / f"{obj.name}.svg").write_text(text)
        (folder / f"{self.name}.json").write_text(json.dumps(self.template(), indent=1, ensure_ascii=False) + "\n")

    def all_objects(self):
        out = []
        stack = list(self.objects)
        while stack:
            o = stack.pop(0)
            out.append(o)
            stack = list(o.children) + stack
        return out


# The darkening laid over every whole view: a fall-off towards the ceiling
# and the floor (offset, opacity) and the vignette's strength at the corners.
AMBIENT = [(0, 0.45), (0.35, 0.12), (0.7, 0.1), (1, 0.4)]
VIGNETTE = 0.8


def darkness_at(x, y):
    """How much the view's darkening dims a point: an overwrite picture
    gets the same dimming baked into its colours, so that it matches the
    view it is laid on."""
    v = y / H
    ambient = AMBIENT[-1][1]
    for (o1, a1), (o2, a2) in zip(AMBIENT, AMBIENT[1:]):
        if o1 <= v <= o2:
            ambient = lerp(a1, a2, (v - o1) / (o2 - o1))
            break
    d = math.hypot(x - W / 2, y - H / 2) / (math.hypot(W, H) / 2)
    vignette = 0 if d < 0.62 else VIGNETTE * (d - 0.62) / 0.38
    return 1 - (1 - ambient) * (1 - vignette)


class Torch:
    """A torch's pool of light centred on (x, y): full light out to `inner`
    of its radius r, then falling off to `dark` at r and beyond, with a
    warm tint of `colour` inside the pool."""

    def __init__(self, x, y, r, dark=0.5, inner=0.35, colour="#f2c98a", warmth=0.12):
        self.x, self.y, self.r = x, y, r
        self.dark, self.inner = dark, inner
        self.colour, self.warmth = colour, warmth

    def darkness_at(self, x, y):
        d = math.hypot(x - self.x, y - self.y) / self.r
        if d <= self.inner:
            return 0.0
        return self.dark * min(1.0, (d - self.inner) / (1 - self.inner))

    def draw(self, s):
        s.glow(self.x, self.y, self.r * 0.7, self.colour, self.warmth)
        s.rect(0, 0, W, H, s.radial(self.x, self.y, self.r, [(0, INK, 0), (self.inner, INK, 0), (1, INK, self.dark)]))


def doorshake():
    return {"type": "TweenAnimation", "id": "doorshake", "tween": "shakePosition", "duration": 0.5,
            "strength": [10, 3], "vibrato": 14, "autoplay": False}


# --- the room kit ------------------------------------------------------------
class Room:
    """A one-point perspective room: the back wall is the rectangle `back`
    (x0, y0, x1, y1); ceiling, floor and side walls run from it to the
    picture's edges."""

    def __init__(self, back):
        self.x0, self.y0, self.x1, self.y1 = back
        # The vanishing point: where the floor's two corner lines meet.
        ax, ay, bx, by = 0, H, self.x0, self.y1
        cx, cy, dx, dy = W, H, self.x1, self.y1
        denom = (ax - bx) * (cy - dy) - (ay - by) * (cx - dx)
        if abs(denom) < 1e-6:
            self.vx, self.vy = (self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2
        else:
            t = ((ax - cx) * (cy - dy) - (ay - cy) * (cx - dx)) / denom
            self.vx, self.vy = ax + t * (bx - ax), ay + t * (by - ay)

    def left(self, t, v):
        """A point on the left wall: t from the front edge (0) to the back
        wall (1), v from the ceiling (0) to the floor (1)."""
        top = (lerp(0, self.x0, t), lerp(0, self.y0, t))
        bottom = (lerp(0, self.x0, t), lerp(H, self.y1, t))
        return (top[0], lerp(top[1], bottom[1], v))

    def right(self, t, v):
        top = (lerp(W, self.x1, t), lerp(0, self.y0, t))
        bottom = (lerp(W, self.x1, t), lerp(H, self.y1, t))
        return (top[0], lerp(top[1], bottom[1], v))

    def floor_at(self, x_back, y):
        """The floor point at height y on the line from the vanishing point
        through (x_back, y1)."""
        k = (y - self.vy) / (self.y1 - self.vy)
        return (self.vx + (x_back - self.vx) * k, y)

    def shell(self, s, wall, floor, ceiling, side=None, boards=WALNUT_D, board_count=14, seams=True):
        x0, y0, x1, y1 = self.x0, self.y0, self.x1, self.y1
        side = side or shade(wall, -0.18)
        s.poly([(0, 0), (W, 0), (x1, y0), (x0, y0)],
               s.linear(0, 0, 0, y0, [(0, shade(ceiling, -0.55)), (1, ceiling)]))
        s.poly([(0, 0), (x0, y0), (x0, y1), (0, H)], s.linear(0, 0, x0, 0, [(0, shade(side, -0.45)), (1, side)]))
        s.poly([(W, 0), (x1, y0), (x1, y1), (W, H)], s.linear(W, 0, x1, 0, [(0, shade(side, -0.45)), (1, side)]))
        s.poly([(0, H), (x0, y1), (x1, y1), (W, H)], s.linear(0, y1, 0, H, [(0, shade(floor, -0.35)), (1, floor)]))
        s.rect(x0, y0, x1 - x0, y1 - y0, s.linear(0, y0, 0, y1, [(0, shade(wall, -0.25)), (0.6, wall), (1, shade(wall, -0.1))]))
        # Floorboards converge on the vanishing point.
        backs = [lerp(x0 - (x1 - x0) * 0.9, x1 + (x1 - x0) * 0.9, i / board_count) for i in range(board_count + 1)]
        for bx in backs[1:-1]:
            fx, fy = self.floor_at(bx, H)
            s.line(bx, y1, fx, fy, boards, 2, 0.55)
        if seams:
            # The boards' butt joints, staggered, closer together far away.
            for k in range(1, 9):
                y = y1 + (H - y1) * (k / 9) ** 1.5
                for i in range(k % 2, board_count, 2):
                    a, b = self.floor_at(backs[i], y), self.floor_at(backs[i + 1], y)
                    s.line(a[0], y, b[0], y, boards, 1.5, 0.45)
        # The corners of the room.
        for a, b in (((0, 0), (x0, y0)), ((W, 0), (x1, y0)), ((x0, y0), (x0, y1)), ((x1, y0), (x1, y1)),
                     ((x0, y1), (0, H)), ((x1, y1), (W, H))):
            s.line(a[0], a[1], b[0], b[1], INK, 2, 0.35)

    def wainscot(self, s, v_top, colour, rail=None):
        """Wood panelling from height v_top (fraction of the wall) down."""
        x0, y0, x1, y1 = self.x0, self.y0, self.x1, self.y1
        yb = lerp(y0, y1, v_top)
        s.rect(x0, yb, x1 - x0, y1 - yb, s.linear(0, yb, 0, y1, [(0, colour), (1, shade(colour, -0.3))]))
        for side in (self.left, self.right):
            pts = [side(0, v_top), side(1, v_top), side(1, 1), side(0, 1)]
            s.poly(pts, shade(colour, -0.25))
        rail = rail or shade(colour, 0.15)
        s.rect(x0, yb - 6, x1 - x0, 8, rail)
        for side in (self.left, self.right):
            a, b = side(0, v_top), side(1, v_top)
            s.line(a[0], a[1] - 3, b[0], b[1] - 3, rail, 8)
        # Panels on the back wall.
        n = max(2, int((x1 - x0) / 120))
        for i in range(n):
            px = lerp(x0, x1, i / n) + 14
            pw = (x1 - x0) / n - 28
            s.rect(px, yb + 16, pw, y1 - yb - 40, shade(colour, -0.12), stroke=shade(colour, 0.1), width=2)
        s.rect(x0, y1 - 14, x1 - x0, 14, shade(colour, -0.4))

    def skirting(self, s, colour=WALNUT_D, v=0.97):
        x0, y0, x1, y1 = self.x0, self.y0, self.x1, self.y1
        s.rect(x0, y1 - 12, x1 - x0, 12, colour)
        for side in (self.left, self.right):
            s.poly([side(0, v), side(1, v), side(1, 1), side(0, 1)], colour)

    def cornice(self, s, colour=WALNUT_D):
        """A moulding where the walls meet the ceiling, with a lit edge."""
        x0, y0, x1 = self.x0, self.y0, self.x1
        s.rect(x0, y0, x1 - x0, 14, colour)
        s.rect(x0, y0 + 14, x1 - x0, 3, shade(colour, 0.35), 0.6)
        for side in (self.left, self.right):
            a, b, c, d = side(0, 0), side(1, 0), side(1, 0.03), side(0, 0.03)
            s.poly([a, b, c, d], colour)

    def cobweb(self, s, corner, size=90, opacity=0.35):
        """A cobweb in a back corner of the ceiling ("left" or "right")."""
        cx, cy = (self.x0, self.y0) if corner == "left" else (self.x1, self.y0)
        sx = 1 if corner == "left" else -1
        spokes = [(cx + sx * size * math.cos(a), cy + size * math.sin(a)) for a in (0.1, 0.55, 1.0, 1.45)]
        for px, py in spokes:
            s.line(cx, cy, px, py, "#d8d4cc", 1.2, opacity)
        for k in (0.35, 0.6, 0.85):
            pts = [(lerp(cx, px, k), lerp(cy, py, k)) for px, py in spokes]
            s.polyline(pts, "#d8d4cc", 1, opacity * 0.8)

    def stains(self, s, count=5, colour="#3a3020", opacity=0.12):
        """Damp and age on the back wall: soft blotches and a crack."""
        for _ in range(count):
            x = random.uniform(self.x0 + 40, self.x1 - 40)
            y = random.uniform(self.y0 + 30, lerp(self.y0, self.y1, 0.55))
            rx = random.uniform(30, 90)
            for k in range(3):
                s.ellipse(x + k * 6, y + k * 4, rx * (1 - k * 0.25), rx * 0.55 * (1 - k * 0.25), colour, opacity)
        x = random.uniform(self.x0 + 60, self.x1 - 60)
        pts = [(x, self.y0 + 16)]
        for _ in range(6):
            pts.append((pts[-1][0] + random.uniform(-14, 14), pts[-1][1] + random.uniform(14, 30)))
        s.polyline(pts, "#1e1812", 1.5, 0.45)

    def side_door(self, s, side, t0, t1, colour=WALNUT, v_top=0.22, open_dark=False):
        """A door in a side wall, in perspective, from depth t0 to t1."""
        wall = self.left if side == "left" else self.right
        a, b, c, d = wall(t0, v_top), wall(t1, v_top + 0.05), wall(t1, 1), wall(t0, 1)
        frame = [(a[0], a[1] - 10), (b[0], b[1] - 6), c, d]
        s.poly(frame, shade(colour, -0.4))
        inset = [wall(lerp(t0, t1, 0.08), v_top + 0.02), wall(lerp(t0, t1, 0.92), v_top + 0.06),
                 wall(lerp(t0, t1, 0.92), 1), wall(lerp(t0, t1, 0.08), 1)]
        s.poly(inset, "#0a0706" if open_dark else colour)
        if not open_dark:
            for v in (0.3, 0.62):
                p = [wall(lerp(t0, t1, 0.2), lerp(v_top, 1, v)), wall(lerp(t0, t1, 0.8), lerp(v_top, 1, v)),
                     wall(lerp(t0, t1, 0.8), lerp(v_top, 1, v + 0.28)), wall(lerp(t0, t1, 0.2), lerp(v_top, 1, v + 0.28))]
                s.poly(p, shade(colour, -0.15))
            k = wall(lerp(t0, t1, 0.85), lerp(v_top, 1, 0.58))
            s.circle(k[0], k[1], 5, BRASS)

    def floor_glow(self, s, cx, cy, rx, ry, colour, opacity=0.14):
        """Light lying on the floor: stacked flattened pools."""
        for k in range(4):
            f = 1 - k * 0.22
            s.ellipse(cx, cy, rx * f, ry * f, colour, opacity / 2.2)

    def runner(self, s, xb0, xb1, colour, border=GOLD, y_back=None):
        """A strip of carpet laid from the back wall to the front."""
        yb = y_back or self.y1
        a, b = self.floor_at(xb0, yb), self.floor_at(xb1, yb)
        c, d = self.floor_at(xb1, H), self.floor_at(xb0, H)
        s.poly([a, b, c, d], s.linear(0, yb, 0, H, [(0, shade(colour, -0.45)), (1, colour)]))
        for k in (0.06, 0.94):
            p, q = self.floor_at(lerp(xb0, xb1, k), yb), self.floor_at(lerp(xb0, xb1, k), H)
            s.line(p[0], p[1], q[0], q[1], shade(border, -0.3), 3, 0.7)

    def pendant(self, s, x, drop=80, shade_colour="#8a7a5a"):
        """An unlit ceiling lamp on its flex."""
        y = self.y0 * 0.55
        s.line(x, 0, x, y + drop - 20, "#141010", 2)
        s.path(f"M{x - 44},{y + drop} L{x + 44},{y + drop} L{x + 20},{y + drop - 30} L{x - 20},{y + drop - 30} Z", shade_colour)
        s.path(f"M{x - 44},{y + drop} L{x + 44},{y + drop} L{x + 20},{y + drop - 30} L{x - 20},{y + drop - 30} Z", "#000000", 0.3)
        s.ellipse(x, y + drop, 44, 6, shade(shade_colour, -0.4))

    def tiles(self, s, size, colour, opacity):
        """The grout lines of square tiles over the back wall."""
        y = self.y0
        while y < self.y1:
            s.line(self.x0, y, self.x1, y, colour, 1.5, opacity)
            y += size
        x = self.x0
        while x < self.x1:
            s.line(x, self.y0, x, self.y1, colour, 1.5, opacity)
            x += size

    def wallpaper(self, s, colour, every=34, opacity=0.18):
        """Faint vertical stripes on the back and side walls."""
        x = self.x0 + every / 2
        while x < self.x1:
            s.rect(x, self.y0, every / 3, self.y1 - self.y0, colour, opacity)
            x += every
        for side in (self.left, self.right):
            for i in range(1, 12):
                t = i / 12
                a, b = side(t, 0), side(t, 1)
                s.line(a[0], a[1], b[0], b[1], colour, max(1.5, 6 * (1 - t)), opacity)


def quad(a, b, c, d):
    """Maps (u, v) in the unit square onto the quadrilateral a b c d (top
    left, top right, bottom right, bottom left): for things drawn on a wall
    in perspective."""
    def point(u, v):
        top = (lerp(a[0], b[0], u), lerp(a[1], b[1], u))
        bottom = (lerp(d[0], c[0], u), lerp(d[1], c[1], u))
        return (lerp(top[0], bottom[0], v), lerp(top[1], bottom[1], v))
    return point


def window_dusk(s, x, y, w, h, frame=WALNUT, panes=(2, 3), curtain=None, glow=True):
    """A window onto the dusk sky with mullions; optionally curtains."""
    s.rect(x - 10, y - 10, w + 20, h + 20, shade(frame, -0.3))
    s.rect(x, y, w, h, s.linear(0, y, 0, y + h, [(0, DUSK_HI), (0.65, "#a0708a"), (1, DUSK_LO)]))
    # Ash trees on the far hill.
    s.poly([(x, y + h * 0.78), (x + w * 0.3, y + h * 0.7), (x + w * 0.7, y + h * 0.76), (x + w, y + h * 0.68),
            (x + w, y + h), (x, y + h)], "#2d2437", 0.9)
    for i in range(panes[0] + 1):
        px = lerp(x, x + w, i / panes[0])
        s.rect(px - 3, y, 6, h, frame)
    for j in range(panes[1] + 1):
        py = lerp(y, y + h, j / panes[1])
        s.rect(x, py - 3, w, 6, frame)
    s.rect(x - 16, y + h + 6, w + 32, 12, shade(frame, 0.1))
    if curtain:
        for side in (0, 1):
            cx = x - 30 if side == 0 else x + w - 36
            s.path(f"M{cx},{y - 24} L{cx + 66},{y - 24} C{cx + 40 + side * 10},{y + h * 0.4} {cx + 60},{y + h * 0.8} "
                   f"{cx + 52},{y + h + 30} L{cx + 4},{y + h + 30} C{cx + 10},{y + h * 0.6} {cx - 6},{y + h * 0.3} {cx},{y - 24} Z",
                   curtain)
            for k in range(3):
                s.line(cx + 14 + k * 14, y - 20, cx + 12 + k * 14, y + h + 26, shade(curtain, -0.3), 3, 0.6)
    if glow:
        s.glow(x + w / 2, y + h * 0.6, max(w, h) * 1.1, "#c89a9a", 0.22)


def panel_door(s, x, y, w, h, colour, knob=BRASS, panels=(2, 3), glass=None):
    """A panelled door with its frame."""
    s.rect(x - 14, y - 14, w + 28, h + 14, shade(colour, -0.45))
    s.rect(x, y, w, h, s.linear(x, 0, x + w, 0, [(0, shade(colour, -0.15)), (0.5, colour), (1, shade(colour, -0.25))]))
    cols, rows = panels
    pw = (w - 24 * (cols + 1)) / cols
    ph = (h - 24 * (rows + 1)) / rows
    for i in range(cols):
        for j in range(rows):
            px, py = x + 24 + i * (pw + 24), y + 24 + j * (ph + 24)
            if glass and j == 0:
                s.rect(px, py, pw, ph, glass)
                s.rect(px, py, pw, ph, "#ffffff", 0.08)
            else:
                s.rect(px, py, pw, ph, shade(colour, -0.18), stroke=shade(colour, 0.12), width=2)
    if knob:
        s.circle(x + w - 22, y + h * 0.55, 8, knob)
        s.circle(x + w - 24, y + h * 0.55 - 2, 3, shade(knob, 0.5))


def motes(s, x, y, w, h, n=26, colour="#e8dcc8"):
    for _ in range(n):
        s.circle(x + random.random() * w, y + random.random() * h, 1 + random.random() * 1.8, colour, 0.15 + random.random() * 0.25)


def light_shaft(s, top, bottom, colour="#c8a0b0", opacity=0.16):
    """A beam of light from a window: `top` and `bottom` are two point
    pairs; it fades towards the floor."""
    (a, b), (c, d) = top, bottom
    s.poly([a, b, d, c], s.linear(0, min(a[1], b[1]), 0, max(c[1], d[1]), [(0, colour, opacity), (1, colour, 0)]))


def frame_picture(s, x, y, w, h, inner, border=GOLD):
    s.soft_shadow(x + w / 2 + 6, y + h + 8, w * 0.55, 10, 0.3)
    s.rect(x - 12, y - 12, w + 24, h + 24, shade(border, -0.35))
    s.rect(x - 8, y - 8, w + 16, h + 16, border)
    s.rect(x - 3, y - 3, w + 6, h + 6, shade(border, -0.5))
    inner(x, y, w, h)


# --- bg28: outside at dusk ---------------------------------------------------
def draw_bg28(s):
    s.rect(0, 0, W, H, s.linear(0, 0, 0, 520, [(0, "#2c2648"), (0.45, DUSK_HI), (0.8, "#b47a86"), (1, DUSK_LO)]))
    s.circle(1040, 120, 26, "#f1e6d0", 0.85)
    s.glow(1040, 120, 110, "#f1e6d0", 0.25)
    # The far hill and the lake below it.
    s.poly([(0, 470), (200, 440), (420, 460), (700, 430), (980, 455), (1280, 430), (1280, 560), (0, 560)], "#3a2f4a")
    # The hilltop the house stands on: dark grass, lit by the lamp near the porch.
    s.path("M0,560 C300,530 500,552 640,548 C800,544 1000,528 1280,556 L1280,720 L0,720 Z",
           s.linear(0, 530, 0, 720, [(0, "#2a2434"), (1, "#0e0a12")]))
    for _ in range(60):
        gx, gy = random.random() * W, 560 + random.random() * 150
        s.line(gx, gy, gx + random.uniform(-4, 4), gy - random.uniform(8, 18), "#3a3448", 2, 0.6)
    # Ash trees, two rows, the near row darker.
    for row, colour, base, scale in ((0, "#2b2238", 470, 0.7), (1, "#16111c", 560, 1.0)):
        for i in range(9):
            tx = 40 + i * 150 + (row * 70) + random.randint(-20, 20)
            if 380 < tx < 900 and row == 1:
                continue
            th = random.randint(260, 360) * scale
            s.rect(tx - 7 * scale, base - th, 14 * scale, th, colour)
            for k in range(4):
                by = base - th * (0.45 + k * 0.14)
                s.ellipse(tx + random.randint(-30, 30) * scale, by, 70 * scale, 46 * scale, colour, 0.92)
    # The house front: a tiled gable, timber frame and old white plaster
    # gone grey at dusk, warmed only around the lamp.
    s.rect(820, 60, 44, 90, "#24181a")
    s.rect(814, 54, 56, 10, "#2e2024")
    s.poly([(318, 176), (640, 34), (962, 176)], "#1e1418")
    for k in range(1, 7):
        y = 34 + k * 22
        half = (y - 34) / 142 * 322
        s.line(640 - half, y, 640 + half, y, "#2e2228", 3, 0.8)
    s.line(318, 176, 640, 34, "#3a2a2a", 6)
    s.line(962, 176, 640, 34, "#3a2a2a", 6)
    s.rect(360, 170, 560, 420, "#6e6672")
    s.rect(360, 170, 560, 420, s.linear(0, 170, 0, 590, [(0, "#2a2236", 0.5), (1, "#141018", 0.3)]))
    s.circle(700, 440, 300, s.radial(700, 440, 300, [(0, "#c88a58", 0.35), (1, "#c88a58", 0)]))
    for _ in range(14):
        x, y = random.uniform(380, 900), random.uniform(190, 570)
        s.ellipse(x, y, random.uniform(10, 30), random.uniform(5, 12), "#3a3440", 0.25)
    s.rect(350, 576, 580, 20, "#3a3440")
    for k in range(8):
        s.line(350 + k * 74, 576, 350 + k * 74, 596, "#22202a", 2)
    for x in (360, 520, 760, 904):
        s.rect(x, 170, 16, 420, "#221612")
    s.rect(360, 170, 560, 16, "#221612")
    s.rect(360, 340, 560, 12, "#221612")
    s.line(376, 186, 520, 340, "#221612", 10)
    s.line(904, 186, 776, 340, "#221612", 10)
    # Upstairs windows: the sky caught in old glass.
    for wx in (410, 800):
        s.rect(wx - 6, 204, 82, 112, "#221612")
        s.rect(wx, 210, 70, 100, s.linear(0, 210, 0, 310, [(0, "#3a3258"), (1, "#0e0a14")]))
        s.poly([(wx + 6, 216), (wx + 26, 216), (wx + 6, 250)], "#8a7aa8", 0.3)
        s.rect(wx + 33, 210, 4, 100, "#221612")
        s.rect(wx, 258, 70, 4, "#221612")
        s.rect(wx - 10, 314, 90, 8, "#2e2024")
    # Ivy climbing the left corner of the house.
    for k in range(26):
        x = 352 + random.uniform(-14, 40) * (1 - k / 30)
        y = 590 - k * 16
        s.ellipse(x, y, 12, 8, random.choice(("#1e2a22", "#26342a", "#18221c")))
    s.path("M356,590 C372,500 350,420 368,330 C380,260 362,220 372,180", stroke="#1a1612", width=3)
    # The porch roof and the front door recess.
    s.poly([(500, 360), (780, 360), (820, 392), (460, 392)], "#2a1b17")
    s.rect(540, 392, 200, 200, "#1c1413")
    panel_door(s, 568, 410, 144, 182, "#4a2c20", knob=BRASS)
    # The brass lamp beside the door, lit.
    s.glow(760, 430, 260, "#f0a050", 0.45)
    s.rect(752, 404, 16, 34, BRASS)
    s.rect(748, 400, 24, 6, shade(BRASS, -0.3))
    s.rect(755, 410, 10, 22, "#ffd890")
    # Stone stair up to the porch, low stone walls either side.
    for i in range(7):
        y = 592 + i * 18
        wdt = 220 + i * 60
        s.rect(640 - wdt / 2, y, wdt, 18, mix("#5c5462", "#2e2834", i / 7))
        s.rect(640 - wdt / 2, y, wdt, 4, "#8c8490", 0.5)
        for k in range(3):
            s.line(640 - wdt / 2 + (k + 1) * wdt / 4 + (i % 2) * 20, y + 4, 640 - wdt / 2 + (k + 1) * wdt / 4 + (i % 2) * 20, y + 18, "#2a2430", 2, 0.6)
    for sx in (-1, 1):
        pts = [(640 + sx * 110, 592), (640 + sx * 140, 592), (640 + sx * 330, 720), (640 + sx * 290, 720)]
        s.poly(pts, "#2a2430")
        s.poly([(640 + sx * 110, 586), (640 + sx * 140, 586), (640 + sx * 140, 594), (640 + sx * 110, 594)], "#4a4450")
    s.glow(700, 600, 220, "#f0a050", 0.18)
    motes(s, 0, 300, W, 300, 30, "#f4d8a8")


def draw_bg28_door_open(s):
    s.rect(568, 410, 144, 182, "#070505")
    s.rect(568, 410, 144, 182, s.linear(568, 0, 712, 0, [(0, "#000000", 1), (1, "#2a1a14", 0.9)]))
    # The door swung inwards: its edge seen at a slant on the left.
    s.poly([(568, 410), (600, 418), (600, 586), (568, 592)], "#3a2219")
    s.circle(592, 506, 4, BRASS)
    s.poly([(612, 592), (712, 592), (700, 560), (624, 560)], "#f0a050", 0.12)


# --- bg01: entrance hall, facing the front door ------------------------------
ROOM01 = Room((300, 110, 980, 600))


def bg01_doors(s, colour="#4a2c20"):
    for i, x in enumerate((500, 640)):
        panel_door(s, x, 190, 140, 410, colour, knob=None, panels=(1, 3), glass="#7a4f6a")
    s.rect(500, 150, 280, 40, "#2a1c14")
    for i in range(7):
        s.rect(508 + i * 38, 156, 32, 28, ("#8a3b3b", "#c49a4a", "#3f6a7a")[i % 3], 0.85)
    s.rect(500, 190, 280, 4, shade(BRASS, -0.3))
    for hx in (624, 656):
        s.rect(hx - 4, 380, 8, 54, BRASS)
        s.circle(hx, 378, 6, shade(BRASS, 0.3))


def draw_bg01(s):
    r = ROOM01
    r.shell(s, CREAM, WALNUT, "#3a2c24", side=shade(CREAM, -0.2))
    r.wallpaper(s, shade(CREAM, -0.3), 30, 0.22)
    r.wainscot(s, 0.62, WALNUT)
    r.cornice(s)
    r.stains(s, 4)
    r.cobweb(s, "left")
    r.cobweb(s, "right", 70)
    r.side_door(s, "left", 0.3, 0.72)
    r.runner(s, 560, 720, "#6a2a26")
    r.floor_glow(s, 640, 640, 200, 40, "#b090b8", 0.16)
    bg01_doors(s)
    # Brass wall lamps either side of the door.
    for lx in (420, 860):
        s.glow(lx, 260, 120, "#e0b060", 0.22)
        s.rect(lx - 5, 250, 10, 40, BRASS)
        s.path(f"M{lx - 22},{250} L{lx + 22},{250} L{lx + 14},{222} L{lx - 14},{222} Z", "#e6cf9a", 0.9)
    # Umbrella stand on the left, one red umbrella among black ones.
    s.soft_shadow(340, 622, 60, 12, 0.5)
    s.rect(306, 520, 70, 100, s.linear(306, 0, 376, 0, [(0, "#2e2a26"), (0.5, "#57504a"), (1, "#26221f")]))
    s.rect(302, 516, 78, 10, "#6e665e")
    for ux, col, top in ((318, "#1a1718", 420), (338, "#8e2c2a", 404), (356, "#1d1a1c", 430)):
        s.line(ux, 520, ux + 2, top, col, 9)
        s.path(f"M{ux - 3},{top} q5,-18 10,0", col, width=3, stroke=col)
    # Coat bench on the right.
    s.soft_shadow(1080, 640, 150, 14, 0.5)
    s.rect(980, 540, 220, 26, WALNUT_L)
    s.rect(980, 566, 220, 14, WALNUT_D)
    for lx in (992, 1180):
        s.rect(lx, 580, 14, 56, WALNUT_D)
    s.rect(1000, 470, 180, 12, WALNUT_D)
    for hx in (1030, 1090, 1150):
        s.circle(hx, 478, 5, BRASS)
    # A grey coat left on its hook, its hem over the bench.
    s.path("M1082,482 C1060,500 1052,540 1058,560 L1128,560 C1132,536 1120,500 1098,482 Z", "#3b3a44")
    s.path("M1090,486 L1092,556", stroke="#2a2930", width=3)
    light_shaft(s, ((520, 200), (760, 200)), ((470, 720), (820, 720)), "#b090b8", 0.08)
    motes(s, 420, 200, 420, 400)


def draw_bg01_door_open(s):
    # The right leaf stands half open onto the dusk.
    s.rect(640, 190, 140, 410, s.linear(0, 190, 0, 600, [(0, DUSK_HI), (0.7, "#b47a86"), (1, DUSK_LO)]))
    s.poly([(640, 520), (700, 500), (780, 510), (780, 600), (640, 600)], "#221a26")
    for i in range(3):
        s.rect(700 + i * 26, 330 - i * 30, 8, 220, "#1a141e")
    s.poly([(640, 190), (690, 176), (690, 614), (640, 600)],
           s.linear(640, 0, 690, 0, [(0, "#3a2219"), (1, "#5a3626")]))
    s.poly([(646, 210), (684, 200), (684, 300), (646, 306)], "#7a4f6a", 0.8)
    s.rect(676, 380, 6, 50, BRASS)
    s.poly([(640, 600), (780, 600), (860, 720), (560, 720)], "#b090b8", 0.14)


def draw_bg01_door_shake(s):
    bg01_doors(s)


def draw_bg01_uneune(s):
    for i in range(9):
        x = 510 + i * 32
        pts = [(x + 18 * math.sin(k * 0.9 + i), 600 - k * 36) for k in range(11)]
        s.polyline(pts, "#0c0808", 9 - (i % 3) * 2, 0.85)
    s.poly([(496, 560), (784, 560), (784, 600), (496, 600)], "#0c0808", 0.7)


# --- bg02: entrance hall, facing inwards ---------------------------------------
ROOM02 = Room((520, 200, 760, 470))


def draw_bg02(s):
    r = ROOM02
    r.shell(s, shade(CREAM, -0.55), WALNUT, "#2c221c", side=shade(CREAM, -0.12))
    r.wallpaper(s, shade(CREAM, -0.35), 24, 0.2)
    r.wainscot(s, 0.6, WALNUT)
    r.cornice(s)
    r.cobweb(s, "right", 60)
    r.stains(s, 3)
    r.side_door(s, "left", 0.62, 0.86)
    r.runner(s, 580, 700, "#6a2a26", y_back=470)
    r.pendant(s, 640, 70)
    # The corridor runs off into the dark.
    s.rect(560, 230, 160, 240, s.linear(0, 230, 0, 470, [(0, "#0d0a09"), (1, "#1e1712")]))
    s.rect(556, 226, 168, 8, WALNUT_D)
    # Coat hooks on the right wall, one dark coat still hanging.
    for i in range(4):
        p = r.right(0.35 + i * 0.12, 0.3)
        s.circle(p[0], p[1], 6, BRASS)
    coat = quad(r.right(0.44, 0.3), r.right(0.52, 0.31), r.right(0.52, 0.62), r.right(0.44, 0.64))
    s.poly([coat(0.4, 0), coat(0.65, 0), coat(1.0, 0.15), coat(1.1, 1), coat(-0.1, 1), coat(0.0, 0.15)], "#3f3630")
    s.poly([coat(0.5, 0.05), coat(0.56, 0.05), coat(0.56, 1), coat(0.5, 1)], "#2a2420")
    # The festival photograph on the right wall: the bearers with the
    # shrine on their shoulders, a small girl up on a man's shoulders.
    a, b, c, d = r.right(0.14, 0.24), r.right(0.3, 0.26), r.right(0.3, 0.44), r.right(0.14, 0.46)
    s.poly([(a[0] + 8, a[1] - 8), (b[0] - 4, b[1] - 6), (c[0] - 4, c[1] + 6), (d[0] + 8, d[1] + 8)], shade(GOLD, -0.4))
    photo = quad(a, b, c, d)
    s.poly([a, b, c, d], "#b8a884")
    s.poly([photo(0, 0.62), photo(1, 0.62), photo(1, 1), photo(0, 1)], "#8a7a5e")
    s.poly([photo(0.3, 0.2), photo(0.62, 0.2), photo(0.66, 0.42), photo(0.26, 0.42)], "#3a2a1e")
    s.poly([photo(0.34, 0.42), photo(0.6, 0.42), photo(0.6, 0.56), photo(0.34, 0.56)], "#4a3626")
    s.poly([photo(0.1, 0.56), photo(0.9, 0.56), photo(0.9, 0.6), photo(0.1, 0.6)], "#5a4030")
    for k in range(6):
        u = 0.12 + k * 0.14
        head = photo(u, 0.64)
        s.circle(head[0], head[1], 4.5, "#4a3a2a")
        s.poly([photo(u - 0.05, 0.68), photo(u + 0.05, 0.68), photo(u + 0.06, 0.98), photo(u - 0.06, 0.98)], "#5a4836")
    girl = photo(0.84, 0.46)
    s.circle(girl[0], girl[1], 3.5, "#4a3a2a")
    s.poly([photo(0.81, 0.5), photo(0.87, 0.5), photo(0.88, 0.6), photo(0.8, 0.6)], "#7a8aa0")
    # The shoe cupboard on the left, one cubby open.
    s.soft_shadow(280, 650, 170, 16, 0.55)
    s.rect(140, 390, 280, 250, s.linear(140, 0, 420, 0, [(0, WALNUT_D), (0.4, WALNUT_L), (1, WALNUT)]))
    s.rect(132, 380, 296, 18, shade(WALNUT_L, 0.1))
    for i in range(3):
        for j in range(2):
            x, y = 156 + i * 88, 410 + j * 108
            if (i, j) == (1, 0):
                s.rect(x, y, 76, 92, "#140e0b")
                s.rect(x, y + 78, 76, 14, "#2a1c14")
                # A pair of child's sandals, still paired.
                s.ellipse(x + 26, y + 80, 10, 5, "#9a3a2a")
                s.ellipse(x + 48, y + 80, 10, 5, "#9a3a2a")
            else:
                s.rect(x, y, 76, 92, shade(WALNUT, -0.1), stroke=shade(WALNUT_L, 0.15), width=2)
                s.circle(x + 38, y + 46, 4, BRASS)
    # A small vase of dried flowers on the cupboard.
    s.rect(360, 340, 24, 40, "#6a7a7a")
    for k in range(5):
        s.line(372, 340, 352 + k * 10, 300 + (k % 2) * 12, "#8a7a5a", 2)
    s.glow(640, 330, 260, "#c8a0b0", 0.12)
    motes(s, 300, 250, 600, 380)


def draw_key_in_cubby(s):
    # The brass key on a red cord in the open cubby.
    s.path("M248,488 q20,-14 36,-2 q14,10 34,-4", stroke="#b8322a", width=3)
    s.circle(258, 486, 9, "none", stroke=BRASS, width=4)
    s.rect(266, 483, 40, 6, BRASS)
    s.rect(296, 489, 5, 8, BRASS)
    s.rect(288, 489, 5, 6, BRASS)
    s.glow(278, 486, 30, "#ffe0a0", 0.4)


VIEWS = []


def view_named(name):
    return next(v for v in VIEWS if v.name == name)


def view(name, note, objects, components=(), light=None, own_random=False):
    def wrap(draw):
        VIEWS.append(View(name, note, draw, objects, components, light, own_random))
        return draw
    return wrap


def draw_bg28_dawn(s):
    """The morning after the fire (6-5): the house burned down to a shell,
    smoke going up into a pale sky; the picture reaches 394 px above the
    frame, so that the view can sink and show the sky."""
    # Its own random sequence, so that the views drawn after it stay as
    # they are.
    rng = random.Random("bg28_dawn")
    # The sky above the frame, from clear blue down to the dawn's rose.
    s.rect(0, -394, W, 394, s.linear(0, -394, 0, 0, [(0, "#9db4cc"), (0.7, "#b9b0c6"), (1, "#a898b4")]))
    s.circle(300, -300, 2.2, "#ffffff", 0.8)
    # Over the dusk of the frame, the light of morning, rose above and
    # gold along the far hill.
    s.rect(0, 0, W, 480, s.linear(0, 0, 0, 480, [(0, "#a898b4", 1.0), (0.45, "#d4aca8", 0.8), (1, "#f2d2a0", 0.6)]))
    # The shell of the house: the walls burned down to a ragged edge,
    # charred posts standing, the windows and the doorway black holes.
    top = [(360, 590)]
    x = 360
    while x < 920:
        top.append((x, rng.uniform(150, 260)))
        x += rng.uniform(30, 60)
    top += [(920, 200), (920, 590)]
    s.poly(top, "#231c1e", 0.94)
    for x, post_top in ((360, 120), (520, 210), (640, 90), (760, 180), (904, 140)):
        s.rect(x, post_top, 16, 590 - post_top, "#0e0a0c")
    s.line(376, 300, 560, 250, "#0e0a0c", 10)
    s.line(660, 120, 900, 330, "#0e0a0c", 9)
    for wx in (410, 800):
        s.rect(wx, 230, 70, 80, "#050304")
    s.rect(560, 400, 160, 190, "#050304")
    for _ in range(18):
        ex, ey = rng.uniform(380, 900), rng.uniform(300, 570)
        s.ellipse(ex, ey, rng.uniform(8, 24), rng.uniform(4, 10), "#e8742e", rng.uniform(0.15, 0.4))
    # Smoke from the ruin, leaning with the morning air as it rises and
    # thinning out into the sky.
    for k in range(40):
        t = k / 39
        y = 220 - t * 580 + rng.uniform(-20, 20)
        px = 640 + t * t * 280 + rng.uniform(-50, 50) * (0.4 + t)
        s.circle(px, y, 30 + t * 90 + rng.uniform(-10, 10), "#6a6068", 0.13 * (1 - t) + 0.03)


view("bg28", "Outside at dusk: the stone stair, the porch and the front door under its lamp.", [
    Obj("tap_bg28_door_open", (560, 400, 160, 200), note="the front door"),
    Obj("bg28_door_open", (560, 400, 160, 200), draw_bg28_door_open, tappable=False,
        note="the front door swung open, dark inside; taps go to the door's tap area beneath"),
    Obj("bg28_dawn", (0, -394, W, H + 394), draw_bg28_dawn, tappable=False, glows=True,
        note="the morning after the fire: the burned shell of the house and the sky above the frame"),
])(draw_bg28)

view("bg01", "Entrance hall facing the front door: double doors with coloured glass, umbrella stand, coat bench.", [
    Obj("tap_bg01_kasa", (296, 396, 96, 232), note="the umbrella stand"),
    Obj("bg01_door_open", (500, 176, 360, 544), draw_bg01_door_open, note="the right leaf standing half open onto the dusk"),
    Obj("bg01_door_shake", (486, 146, 308, 468), draw_bg01_door_shake, note="the doors shut tight; shaken when tried",
        components=[doorshake()]),
    Obj("bg01_uneune", (486, 150, 308, 460), draw_bg01_uneune, note="soot tendrils over the shut doors"),
])(draw_bg01)

view("bg02", "Entrance hall facing inwards: the corridor, the shoe cupboard, coat hooks, the festival photograph.", [
    Obj("tap_bg02_kutsu", (132, 380, 296, 262), note="the shoe cupboard"),
    Obj("tap_bg02_shashin", (1108, 168, 116, 176), note="the festival photograph"),
    Obj("tap_bg02_item01", (236, 462, 84, 48), draw_key_in_cubby, note="the brass key in the open cubby (item01)"),
])(draw_bg02)


# --- the living room (bg03, bg04, bg05): faded green, deep red ---------------
GREEN = "#6f7a5c"


def living_shell(s, r):
    r.shell(s, GREEN, WALNUT, "#2e2a22", side=shade(GREEN, -0.15))
    r.wallpaper(s, shade(GREEN, 0.25), 40, 0.12)
    # A picture rail and a dado of dark wood.
    r.wainscot(s, 0.72, WALNUT)
    r.cornice(s)
    r.stains(s, 4, "#2a3020")
    r.cobweb(s, random.choice(("left", "right")))


def oil_lake(s):
    def inner(x, y, w, h):
        s.rect(x, y, w, h, s.linear(0, y, 0, y + h, [(0, "#5e6f86"), (0.5, "#a8a27e"), (0.52, "#46607a"), (1, "#283a4c")]))
        s.poly([(x, y + h * 0.52), (x + w * 0.25, y + h * 0.3), (x + w * 0.45, y + h * 0.42), (x + w * 0.7, y + h * 0.22),
                (x + w, y + h * 0.45), (x + w, y + h * 0.52)], "#3c4a3a")
        for k in range(6):
            s.rect(x + 20 + k * 52, y + h * 0.62 + k % 3 * 14, 30, 3, "#c8c2a0", 0.5)
        s.poly([(x + w * 0.62, y + h * 0.5), (x + w * 0.68, y + h * 0.36), (x + w * 0.74, y + h * 0.5)], "#2a1c14")
    return inner


def draw_bg03(s):
    r = Room((180, 110, 1100, 560))
    living_shell(s, r)
    r.side_door(s, "right", 0.4, 0.8)
    frame_picture(s, 470, 150, 340, 200, oil_lake(s))
    # A bookcase against the left wall, in perspective, its books leaning.
    case = quad(r.left(0.3, 0.28), r.left(0.62, 0.3), r.left(0.62, 1), r.left(0.3, 1))
    s.poly([case(0, 0), case(1, 0), case(1, 1), case(0, 1)], WALNUT_D)
    for j in range(4):
        v0, v1 = 0.06 + j * 0.22, 0.24 + j * 0.22
        s.poly([case(0.06, v0), case(0.94, v0), case(0.94, v1), case(0.06, v1)], "#1a120c")
        u = 0.08
        while u < 0.9:
            w = random.uniform(0.04, 0.08)
            top = v0 + random.uniform(0.02, 0.06)
            colour = random.choice(("#5a2a24", "#3a4a3a", "#6a5a3a", "#2e3448", "#7a6a4a"))
            s.poly([case(u, top), case(u + w, top), case(u + w, v1), case(u, v1)], colour)
            u += w + 0.01

    s.soft_shadow(280, 590, 60, 10, 0.5)
    s.rect(276, 300, 8, 290, WALNUT_D)
    s.path("M236,300 L324,300 L306,236 L254,236 Z", "#b8a27e")
    s.path("M236,300 L324,300 L306,236 L254,236 Z", "#000000", 0.25)
    # The rug, deep red with a border.
    s.poly([(260, 700), (420, 560), (860, 560), (1020, 700)], DEEP_RED)
    s.poly([(300, 690), (440, 572), (840, 572), (980, 690)], "none", stroke=shade(GOLD, -0.3), width=4)
    # The sofa under its dust sheet; the red upholstery shows at the foot.
    s.soft_shadow(640, 600, 300, 18, 0.6)
    s.rect(396, 540, 488, 44, shade(DEEP_RED, -0.25))
    for lx in (410, 860):
        s.rect(lx, 580, 14, 22, WALNUT_D)
    s.path("M380,560 C372,470 392,420 430,410 C470,380 540,392 560,396 C620,384 700,384 740,396 "
           "C780,388 850,380 868,412 C900,430 906,500 900,560 C860,574 800,560 760,572 C700,560 600,576 520,566 "
           "C470,576 420,560 380,560 Z", s.linear(0, 380, 0, 580, [(0, "#bcb6a4"), (1, "#7e7a6c")]))
    for d in ("M470,410 C480,470 462,520 470,566", "M640,392 C650,460 630,520 642,570",
              "M800,400 C790,470 812,520 800,566", "M420,450 C520,470 560,440 640,460"):
        s.path(d, stroke="#7e7868", width=3, stroke_opacity=0.6)
    # A low table in front of the sofa, a teacup left on it.
    s.soft_shadow(640, 676, 170, 12, 0.5)
    s.poly([(480, 620), (800, 620), (840, 650), (440, 650)], WALNUT_L)
    s.rect(440, 650, 400, 12, WALNUT_D)
    for lx in (456, 810):
        s.rect(lx, 662, 12, 40, WALNUT_D)
    s.ellipse(700, 624, 16, 6, "#e4dccb")
    s.rect(688, 612, 24, 12, "#e4dccb")
    light_shaft(s, ((1180, 140), (1280, 120)), ((880, 720), (1180, 720)), "#b8a0c0", 0.1)
    motes(s, 380, 140, 560, 440)


def tansu_body(s):
    s.soft_shadow(335, 622, 190, 14, 0.6)
    s.rect(170, 170, 330, 450, s.linear(170, 0, 500, 0, [(0, "#3a2416"), (0.5, "#5e3d26"), (1, "#3a2416")]))
    s.rect(162, 160, 346, 16, "#2a1a10")
    # Black iron fittings on the drawers below the doors.
    for j in range(3):
        y = 400 + j * 72
        s.rect(186, y, 298, 62, shade("#5e3d26", -0.1), stroke="#2a1a10", width=3)
        for hx in (250, 420):
            s.rect(hx - 18, y + 24, 36, 12, "#1a1412")
            s.circle(hx, y + 30, 5, "#3a3330")


def tansu_doors(s):
    for x in (186, 335):
        s.rect(x, 188, 149, 196, shade("#5e3d26", 0.05), stroke="#2a1a10", width=3)
        for k in range(4):
            s.line(x + 10, 210 + k * 44, x + 139, 210 + k * 44, "#3a2416", 2, 0.6)
    for cy in (214, 358):
        s.rect(186, cy - 6, 298, 12, "#1a1412", 0.85)
    # Black iron corner fittings and the round lock plate on the seam.
    for cx, cy, sx, sy in ((186, 188, 1, 1), (484, 188, -1, 1), (186, 384, 1, -1), (484, 384, -1, -1)):
        s.poly([(cx, cy), (cx + sx * 34, cy), (cx + sx * 34, cy + sy * 8), (cx + sx * 8, cy + sy * 8),
                (cx + sx * 8, cy + sy * 34), (cx, cy + sy * 34)], "#1a1412")
    s.circle(335, 286, 30, "#1a1412")
    s.circle(335, 286, 24, "#2e2622")
    s.rect(331, 278, 8, 18, "#0a0806")
    s.circle(320, 286, 7, "#1a1412")
    s.circle(350, 286, 7, "#1a1412")


def draw_bg04(s):
    r = Room((140, 100, 1140, 590))
    living_shell(s, r)
    # A tall window between the chest and the sideboard, red curtains.
    window_dusk(s, 570, 170, 150, 250, frame=WALNUT_D, panes=(2, 3), curtain=DEEP_RED)
    tansu_body(s)
    tansu_doors(s)
    # The sideboard on the right.
    s.soft_shadow(910, 640, 240, 16, 0.6)
    s.rect(700, 370, 420, 250, s.linear(700, 0, 1120, 0, [(0, WALNUT_D), (0.45, WALNUT_L), (1, WALNUT)]))
    s.rect(690, 356, 440, 18, shade(WALNUT_L, 0.15))
    for y in (390, 470):
        s.rect(730, y, 360, 60, shade(WALNUT, -0.05), stroke=shade(WALNUT_L, 0.2), width=2)
        s.rect(890, y + 26, 40, 8, BRASS)
    s.rect(730, 548, 360, 56, shade(WALNUT, -0.2))
    for lx in (712, 1092):
        s.rect(lx, 618, 16, 26, WALNUT_D)
    # On the sideboard: a lace runner, a glass dome over dried flowers,
    # a framed photograph laid face down, and a vase.
    s.rect(740, 350, 340, 8, "#d8d0bc", 0.55)
    for k in range(12):
        s.circle(746 + k * 28, 360, 4, "#d8d0bc", 0.5)
    s.ellipse(800, 322, 9, 14, "#8a5a4a", 0.7)
    s.ellipse(790, 330, 7, 10, "#7a6a4a", 0.7)
    s.ellipse(800, 330, 30, 26, "#c8d0c8", 0.35)
    s.rect(770, 340, 60, 16, WALNUT_D)
    s.poly([(900, 352), (970, 352), (964, 342), (906, 342)], "#2a1c14")
    s.rect(906, 340, 58, 3, GOLD, 0.7)
    s.rect(1010, 290, 40, 66, "#4a5a7a")
    s.ellipse(1030, 290, 20, 6, "#5a6a8a")
    light_shaft(s, ((580, 420), (710, 420)), ((520, 720), (860, 720)), "#b8a0c0", 0.1)
    motes(s, 200, 150, 900, 450)


def draw_bg04_tansu_ofuda(s):
    # A white paper charm pasted across the doors, a red seal on it.
    s.poly([(308, 196), (362, 192), (366, 392), (312, 396)], "#000000", 0.25)
    s.poly([(304, 190), (358, 188), (360, 386), (306, 388)], "#ece6d6")
    for k in range(5):
        s.line(318, 212 + k * 30, 346, 210 + k * 30, "#2a2420", 3, 0.7)
    s.rect(318, 320, 26, 26, "#b02a22", 0.85)
    s.rect(324, 326, 14, 14, "#ece6d6", 0.4)


def draw_bg04_tansu_open(s):
    # The doors swung wide; inside, shelves and a small drawer with a keyhole.
    s.rect(186, 188, 298, 196, "#1c120c")
    for y in (250, 318):
        s.rect(186, y, 298, 8, "#4a301e")
    s.rect(290, 334, 90, 44, "#6a4830", stroke="#2a1a10", width=2)
    s.rect(331, 348, 8, 14, "#1a1412")
    s.circle(335, 348, 5, "#1a1412")
    s.rect(210, 220, 40, 30, "#c8bc9c")
    s.rect(400, 276, 60, 40, "#7a6a50")
    for x, w in ((120, 66), (484, 66)):
        pts = [(x, 176), (x + w, 188), (x + w, 384), (x, 396)] if x < 300 else [(x, 188), (x + w, 176), (x + w, 396), (x, 384)]
        s.poly(pts, s.linear(x, 0, x + w, 0, [(0, "#4a301e"), (1, "#6e4a30")]))


def draw_drawer_front(s, y):
    s.rect(730, y, 360, 60, shade(WALNUT, -0.05), stroke=shade(WALNUT_L, 0.2), width=2)
    s.rect(890, y + 26, 40, 8, BRASS)


def draw_bg04_hikidashi_shake(s):
    draw_drawer_front(s, 390)


def pulled_drawer(s, y, inside):
    # The drawer pulled out towards the viewer: its sides, the inside, the front lower down.
    s.rect(730, y, 360, 60, "#140c08")
    s.poly([(730, y), (1090, y), (1104, y + 40), (716, y + 40)], "#2c1c12")
    inside(y)
    s.rect(716, y + 40, 388, 66, shade(WALNUT, -0.02), stroke=shade(WALNUT_L, 0.2), width=2)
    s.rect(890, y + 70, 40, 8, BRASS)


def draw_bg04_hikidashi_open_mae(s):
    def inside(y):
        s.poly([(760, y + 8), (880, y + 6), (884, y + 34), (756, y + 36)], "#d8ccb0", 0.8)
    pulled_drawer(s, 390, inside)


def draw_bg04_kibako(s):
    # The small cedar box lying in the pulled-out front drawer: its lid
    # seen from above, the grain, the groove the lid slides in.
    s.poly([(930, 398), (1040, 396), (1046, 426), (926, 428)], "#b8865a")
    s.poly([(926, 428), (1046, 426), (1046, 432), (926, 434)], "#7a5434")
    for k in range(4):
        s.line(934, 404 + k * 6, 1038, 402 + k * 6, "#a07048", 1.5)
    s.line(932, 401, 1042, 399, "#e0b888", 2)


HASP_X = 790  # the hasp's left edge, clear of the drawer's pull


def draw_bg04_hikidashi_lock(s):
    # A brass hasp screwed across the front drawer's join, left of its
    # pull: a plate on the carcass, a staple down over the drawer, bright
    # new screws.
    x = HASP_X
    s.rect(x, 384, 56, 24, shade(BRASS, -0.25))
    s.rect(x + 4, 388, 48, 16, BRASS)
    s.rect(x + 12, 404, 32, 40, shade(BRASS, -0.1), stroke=shade(BRASS, -0.4), width=2)
    s.rect(x + 22, 430, 12, 8, "#2a1a10")
    for sx, sy in ((x + 10, 396), (x + 46, 396), (x + 20, 416), (x + 36, 416)):
        s.circle(sx, sy, 3, "#f0e0b0")
        s.line(sx - 2, sy, sx + 2, sy, shade(BRASS, -0.5), 1)


def draw_bg04_hikidashi_open_oku(s):
    def inside(y):
        # Old festival programmes, stacked and tied.
        for k in range(3):
            s.poly([(770 + k * 90, y + 8), (840 + k * 90, y + 4), (846 + k * 90, y + 36), (772 + k * 90, y + 38)],
                   ("#d8ccb0", "#c8a878", "#b8c0c8")[k])
            s.line(806 + k * 90, y + 6, 808 + k * 90, y + 36, DEEP_RED, 2)
    pulled_drawer(s, 470, inside)


def draw_bg05(s):
    r = Room((150, 100, 1130, 580))
    living_shell(s, r)
    r.side_door(s, "left", 0.35, 0.75)
    window_dusk(s, 870, 170, 220, 270, frame=WALNUT_D, panes=(2, 3), curtain=DEEP_RED)
    # The cuckoo clock: a carved house on the wall, stopped at 8:05.
    s.soft_shadow(654, 296, 84, 160, 0.16)
    s.poly([(556, 190), (640, 104), (724, 190)], "#3e2616")
    for k in range(5):
        s.ellipse(560 + k * 40, 186, 24, 10, "#5a3a22")
    s.rect(572, 186, 136, 240, s.linear(572, 0, 708, 0, [(0, "#3a2416"), (0.5, "#6a4428"), (1, "#3a2416")]))
    # Carved leaves along the sides.
    for k in range(6):
        for side in (560, 712):
            s.ellipse(side, 200 + k * 40, 12, 20, "#4e3220")
    s.rect(614, 130, 52, 44, "#2a1a10")
    s.rect(618, 134, 44, 36, "#5e3d26", stroke="#2a1a10", width=2)
    s.circle(640, 250, 58, "#e8dcc0")
    s.circle(640, 250, 58, "none", stroke="#2a1a10", width=5)
    for k in range(12):
        a = k * math.pi / 6
        s.line(640 + 46 * math.sin(a), 250 - 46 * math.cos(a), 640 + 52 * math.sin(a), 250 - 52 * math.cos(a), "#2a1a10", 3)
    # The two winding holes of the dial, for the clock key.
    for wx in (618, 662):
        s.circle(wx, 276, 6, "#c8bc9c")
        s.circle(wx, 276, 3.5, "#1a1008")
    # The hands are objects of their own (bg05_hari_hour, bg05_hari_min),
    # so that the clock can run when it is wound.
    s.rect(590, 340, 100, 80, "#4e3220", stroke="#2a1a10", width=3)
    s.rect(598, 348, 84, 64, "#5e3d26")
    s.circle(676, 380, 4, BRASS)
    # Pendulum and two pine-cone weights on chains.
    s.line(640, 426, 640, 520, BRASS, 3)
    s.circle(640, 528, 14, BRASS)
    for wx, wy in ((606, 560), (674, 600)):
        s.line(wx, 426, wx, wy - 30, "#6a6a6a", 2)
        s.ellipse(wx, wy, 12, 30, "#3a2a1a")
    # A small table and a chair by the window.
    s.soft_shadow(980, 640, 130, 12, 0.5)
    s.rect(880, 520, 200, 16, WALNUT_L)
    for lx in (890, 1060):
        s.rect(lx, 536, 12, 100, WALNUT_D)
    s.rect(930, 490, 60, 30, "#c8bc9c")
    light_shaft(s, ((880, 440), (1090, 440)), ((700, 720), (1200, 720)), "#c0a0b8", 0.12)
    motes(s, 500, 120, 600, 480)


# The clock's centre and its hands at 8:05, where they stopped: the hour
# hand just past eight, the minute hand on one. Each hand is an object
# whose rectangle is centred on the dial, so it turns about the centre.
CLOCK_CENTRE = (640, 250)
HAND_BOX = 108


def clock_hand(s, degrees, length, width):
    cx, cy = CLOCK_CENTRE
    a = math.radians(degrees)
    s.line(cx - 8 * math.sin(a), cy + 8 * math.cos(a), cx + length * math.sin(a), cy - length * math.cos(a),
           "#1a1008", width)


def draw_bg05_hari_hour(s):
    clock_hand(s, 242.5, 30, 6)


def draw_bg05_hari_min(s):
    clock_hand(s, 30, 44, 4)
    s.circle(*CLOCK_CENTRE, 5, BRASS)


def hand_rect():
    cx, cy = CLOCK_CENTRE
    return (cx - HAND_BOX / 2, cy - HAND_BOX / 2, HAND_BOX, HAND_BOX)


def draw_bg05_clockdoor_open1(s):
    s.rect(598, 348, 84, 64, "#160e08")
    s.rect(640, 400, 38, 6, "#2a1a10")
    s.poly([(598, 348), (566, 340), (566, 420), (598, 412)], s.linear(566, 0, 598, 0, [(0, "#6a4428"), (1, "#4e3220")]))
    s.circle(572, 380, 3, BRASS)


def draw_bg05_item03(s):
    # The winding key in the clock's base.
    s.circle(626, 384, 10, "none", stroke=BRASS, width=4)
    s.rect(634, 381, 26, 6, BRASS)
    s.rect(656, 378, 6, 12, BRASS)
    s.glow(640, 384, 26, "#ffe0a0", 0.35)


def draw_bg05_clockdoor_open2(s):
    s.rect(618, 134, 44, 36, "#0e0806")
    s.poly([(618, 134), (596, 128), (596, 176), (618, 170)], "#5e3d26")


def cuckoo_tweens():
    """The cuckoo's call: "move" leans the bird out of its door, then the
    view's bg05 component restarts "down", four bows; when they are over
    it hands over to the talk."""
    return [
        {"type": "TweenAnimation", "id": "move", "tween": "localMove", "to": [-18, -6], "relative": True,
         "duration": 0.6, "ease": "OutBack", "autoplay": False,
         "onComplete": [{"target": "..", "message": "ToriMove"}]},
        {"type": "TweenAnimation", "id": "down", "tween": "rotate", "to": 28, "duration": 0.35, "ease": "InOutSine",
         "loops": 8, "loopType": "Yoyo", "autoplay": False,
         "onComplete": [{"target": "..", "message": "AllStopTween"}]},
    ]


def draw_bg05_tori(s):
    # The wooden cuckoo, beak open, wings folded.
    s.ellipse(640, 156, 22, 14, "#8a6a3a")
    s.circle(620, 146, 10, "#8a6a3a")
    s.poly([(610, 144), (600, 140), (610, 150)], "#d8a040")
    s.circle(618, 143, 2.5, "#1a1008")
    s.poly([(656, 150), (672, 140), (668, 160)], "#6a4a2a")
    s.path("M630,156 q14,8 26,0", stroke="#5a3a1a", width=2)


view("bg03", "Living room, west wall: the sheeted sofa, the low table, the oil painting of the lake.", [
    Obj("tap_bg03_gaku", (454, 134, 372, 232), note="the painting of the lake"),
    Obj("tap_bg03_sofa", (376, 384, 532, 204), note="the sofa under its dust sheet"),
])(draw_bg03)

view("bg04", "Living room, north wall: the tansu chest sealed with a charm, the sideboard and its two drawers.", [
    Obj("tap_bg04_tansu", (186, 188, 298, 196), active=False, note="the tansu doors, once the charm is off"),
    Obj("bg04_tansu_open", (120, 176, 430, 220), draw_bg04_tansu_open, note="the tansu standing open"),
    Obj("bg04_tansu_ofuda", (300, 186, 70, 214), draw_bg04_tansu_ofuda, note="the paper charm across the doors"),
    Obj("bg04_hikidashi_shake", (730, 390, 360, 60), draw_bg04_hikidashi_shake,
        note="the front drawer, shut; rattles when tried", components=[doorshake()]),
    Obj("bg04_hikidashi_open_mae", (716, 390, 388, 106), draw_bg04_hikidashi_open_mae, note="the front drawer pulled out"),
    Obj("bg04_kibako", (920, 392, 132, 46), draw_bg04_kibako, tappable=False,
        note="the small wooden box in the open front drawer (2-1)"),
    Obj("bg04_hikidashi_lock", (HASP_X, 384, 56, 60), draw_bg04_hikidashi_lock, tappable=False,
        note="the brass hasp over the front drawer; its tap area is tap_bg04_hikidashi_lock"),
    Obj("tap_bg04_hikidashi_lock", (HASP_X - 8, 378, 72, 72), active=False, note="the hasp"),
    Obj("tap_bg04_hikidasioku", (730, 470, 360, 60), note="the lower drawer, shut"),
    Obj("bg04_hikidashi_open_oku", (716, 470, 388, 106), draw_bg04_hikidashi_open_oku,
        note="the lower drawer pulled out, festival programmes inside"),
    Obj("tap_bg04_hikidasioku_open", (716, 510, 388, 66), active=False, note="the front of the open lower drawer: shuts it"),
])(draw_bg04)

view("bg05", "Living room, east wall: the cuckoo clock stopped at 8:05, the window onto the lake.", [
    Obj("tap_bg05_tokei", (574, 184, 132, 134), note="the clock face; its hands are part of it", children=[
        Obj("bg05_hari_hour", hand_rect(), draw_bg05_hari_hour, active=True, tappable=False,
            note="the hour hand at 8:05; turns about the dial's centre"),
        Obj("bg05_hari_min", hand_rect(), draw_bg05_hari_min, active=True, tappable=False,
            note="the minute hand at 8:05 and the brass centre; turns about the dial's centre"),
    ]),
    Obj("tap_bg05_kakkou", (606, 124, 68, 56), note="the bird's door"),
    Obj("tap_bg05_open1", (588, 338, 104, 84), note="the cabinet door at the clock's base"),
    Obj("bg05_clockdoor_open1", (562, 336, 130, 88), draw_bg05_clockdoor_open1, note="the base cabinet standing open"),
    Obj("bg05_item03", (612, 368, 56, 32), draw_bg05_item03, note="the winding key in the base (item03)"),
    Obj("bg05_clockdoor_open2", (592, 124, 74, 56), draw_bg05_clockdoor_open2, tappable=False,
        note="the bird's door open"),
    Obj("bg05_tori", (600, 129.94, 80, 44), draw_bg05_tori, tappable=False,
        note="the cuckoo; at rest at (0, 208.06)", components=cuckoo_tweens()),
], components=[{"type": "bg05"}])(draw_bg05)


# --- the east room (bg06, bg07): tatami-toned wood, candle amber -------------
TATAMI = "#9a8a5a"
SHOJI = "#d8cfb4"


def east_shell(s, r):
    r.shell(s, "#8a7450", "#6e6440", "#3a2c1e", side=shade("#8a7450", -0.12), boards="#4a4228", board_count=8,
            seams=False)
    # Tatami mats: their edges cross the floor.
    for k in range(1, 4):
        y = lerp(r.y1, H, k / 4)
        a, b = r.floor_at(r.x0, y), r.floor_at(r.x1, y)
        s.line(a[0], y, b[0], y, "#3a3020", 5, 0.6)
    r.skirting(s, WALNUT_D)
    # Dark beams at the ceiling line and a lintel.
    s.rect(r.x0, r.y0, r.x1 - r.x0, 22, WALNUT_D)
    r.stains(s, 3, "#3a2a14")
    r.cobweb(s, "left", 70)
    # Ceiling boards.
    for k in range(1, 8):
        a, b = (lerp(0, W, k / 8), 0), (lerp(r.x0, r.x1, k / 8), r.y0)
        s.line(a[0], a[1], b[0], b[1], "#1a120c", 2, 0.5)


def draw_bg06(s):
    r = Room((160, 90, 1120, 600))
    east_shell(s, r)
    # A sliding door pushed aside; behind it the narrow back stair climbs into the dark.
    s.rect(490, 130, 300, 470, "#0c0806")
    for i in range(9):
        y = 570 - i * 50
        x0, x1 = 520 + i * 6, 760 - i * 6
        s.rect(x0, y, x1 - x0, 14, mix("#5a4028", "#1a120c", i / 9))
        s.rect(x0, y + 14, x1 - x0, 36, mix("#3a2818", "#0c0806", i / 9))
    s.rect(504, 140, 14, 460, WALNUT)
    # The handrail along the stair's left wall.
    s.line(522, 560, 566, 150, WALNUT_L, 6, 0.6)
    for k in range(5):
        s.line(522 + k * 10.5, 560 - k * 98, 522 + k * 10.5, 600 - k * 98, WALNUT_L, 3, 0.4)
    s.glow(640, 560, 160, AMBER, 0.08)
    s.rect(480, 120, 320, 16, WALNUT_D)
    s.rect(470, 120, 20, 480, WALNUT_D)
    s.rect(790, 120, 20, 480, WALNUT_D)
    # The fusuma panels pushed to the right, and one more on the left.
    for x in (810, 960, 190, 330):
        s.rect(x, 140, 140, 450, s.linear(0, 140, 0, 590, [(0, "#776c54"), (0.5, "#8c8064"), (1, "#665c48")]),
               stroke=WALNUT_D, width=4)
        s.ellipse(x + 118 if x > 500 else x + 22, 380, 6, 12, "#3a2c1e")
        for k in range(3):
            s.path(f"M{x + 20},{220 + k * 110} q50,-30 100,0", stroke="#4e4432", width=2, stroke_opacity=0.7)
    light_shaft(s, ((0, 200), (160, 180)), ((200, 720), (600, 720)), AMBER, 0.06)
    motes(s, 480, 140, 320, 440)


def draw_bg06_gareki(s):
    # Fallen beams and plaster blocking the stair.
    s.poly([(470, 600), (520, 470), (600, 430), (700, 450), (780, 420), (810, 600)], "#4a3e34")
    for (x1, y1, x2, y2, w) in ((480, 560, 800, 380, 26), (500, 420, 790, 560, 22), (560, 600, 690, 376, 18)):
        s.line(x1, y1, x2, y2, "#3a2616", w, 1, cap="butt")
        s.line(x1, y1 - w / 3, x2, y2 - w / 3, "#5e4028", w / 3, 1, cap="butt")
    for _ in range(18):
        x, y = 480 + random.random() * 320, 470 + random.random() * 130
        s.poly([(x, y), (x + 16, y - 8), (x + 26, y + 6), (x + 8, y + 14)], random.choice(("#8a8070", "#6a6050", "#b0a890")))


def draw_bg07(s):
    r = Room((120, 90, 1160, 590))
    east_shell(s, r)
    # The paper window, glowing with the last of the dusk.
    s.rect(850, 150, 250, 290, WALNUT_D)
    s.rect(862, 162, 226, 266, s.linear(0, 162, 0, 428, [(0, "#c4b4a0"), (1, "#a08a74")]))
    for i in range(1, 5):
        s.rect(862 + i * 45, 162, 4, 266, WALNUT_D)
    for j in range(1, 6):
        s.rect(862, 162 + j * 44, 226, 4, WALNUT_D)
    s.glow(975, 300, 300, "#f0d0b0", 0.18)
    # The family altar on its low cabinet, its doors half open.
    s.soft_shadow(600, 584, 230, 14, 0.5)
    s.rect(410, 446, 380, 132, s.linear(410, 0, 790, 0, [(0, "#24160c"), (0.5, "#3e2816"), (1, "#24160c")]))
    for k in range(2):
        s.rect(428 + k * 176, 462, 168, 48, "#2e1c10", stroke="#1a1008", width=2)
        s.rect(500 + k * 176, 482, 24, 6, GOLD, 0.8)
    s.rect(430, 150, 340, 300, "#1e120a")
    s.rect(420, 140, 360, 20, "#2a1a10")
    s.rect(420, 140, 360, 4, GOLD, 0.7)
    s.rect(440, 170, 320, 270, s.linear(0, 170, 0, 440, [(0, "#2a1a0e"), (1, "#4a3018")]))
    s.rect(470, 196, 260, 6, GOLD, 0.8)
    # Two photographs inside: Seiji, and Sayo with her hair in two bunches.
    s.rect(520, 236, 70, 90, "#1a1008")
    s.rect(526, 242, 58, 78, "#a89878")
    s.ellipse(555, 272, 14, 17, "#4a3a2a")
    s.rect(540, 290, 30, 30, "#3a3028")
    s.rect(620, 236, 70, 90, "#1a1008")
    s.rect(626, 242, 58, 78, "#b8a888")
    s.circle(655, 282, 12, "#4a3a2a")
    for bx in (641, 669):
        s.circle(bx, 276, 6, "#4a3a2a")
        s.circle(bx, 276, 2, "#8a2a22")
    s.rect(643, 296, 24, 24, "#7a8aa0")
    s.path("M588,236 l6,-8 l6,8", stroke="#1a1008", width=2)
    s.rect(480, 360, 240, 14, "#2a1a10")
    s.ellipse(600, 356, 22, 8, GOLD)
    for x, w in ((440, 50), (710, 50)):
        pts = [(x, 170), (x - 30, 160), (x - 30, 450), (x, 440)] if x < 600 else [(x + w, 170), (x + w + 30, 160), (x + w + 30, 450), (x + w, 440)]
        s.poly(pts, "#3a2412")
        s.poly(pts, GOLD, 0.12)
        edge = x - 30 if x < 600 else x + w + 30
        s.line(edge, 162, edge, 448, GOLD, 3, 0.6)
    # The low table in front, the brass candlestick on it.
    s.soft_shadow(640, 610, 220, 16, 0.55)
    s.poly([(440, 540), (840, 540), (880, 574), (400, 574)], "#3a2414")
    s.rect(400, 574, 480, 14, "#241608")
    for lx in (420, 846):
        s.rect(lx, 588, 14, 30, "#241608")
    s.ellipse(640, 540, 30, 8, shade(BRASS, -0.3))
    s.rect(632, 500, 16, 40, BRASS)
    s.ellipse(640, 500, 20, 6, shade(BRASS, 0.2))
    s.glow(640, 520, 120, AMBER, 0.12)
    # Incense bowl and a small bell.
    s.ellipse(540, 540, 30, 10, "#5a5048")
    s.path("M720,540 a18,18 0 0 1 36,0 Z", shade(BRASS, -0.1))
    # A faint trail of ash on the boards towards the living room.
    for k in range(6):
        s.ellipse(300 - k * 40, 640 + k * 12, 14, 4, "#8a8a86", 0.35)
    motes(s, 420, 160, 500, 420)


def draw_bg07_candle_1(s):
    # A white candle in the candlestick, a thread of smoke from the wick.
    s.rect(630, 432, 20, 70, s.linear(630, 0, 650, 0, [(0, "#c8c0b0"), (0.5, "#f4eee0"), (1, "#b8b0a0")]))
    s.ellipse(640, 432, 10, 3, "#e8e0d0")
    s.line(640, 432, 640, 424, "#1a1008", 2)
    s.path("M640,424 C632,412 648,400 640,388 C634,378 644,370 640,362", stroke="#b8b4b0", width=2, stroke_opacity=0.45)


def draw_candle_flame(s):
    # The lit flame: a warm pool of light and a teardrop above the wick,
    # which sits at the picture's pivot (160, 192 from its top left corner).
    x, y = 480 + 160, 236 + 192
    s.glow(x, y - 20, 158, AMBER, 0.6)
    s.glow(x, y - 16, 60, "#ffd890", 0.5)
    s.path(f"M{x},{y - 60} C{x + 14},{y - 34} {x + 16},{y - 14} {x},{y} C{x - 16},{y - 14} {x - 14},{y - 34} {x},{y - 60} Z", "#f8c860")
    s.path(f"M{x},{y - 36} C{x + 7},{y - 22} {x + 7},{y - 10} {x},{y - 2} C{x - 7},{y - 10} {x - 7},{y - 22} {x},{y - 36} Z", "#fff4d0")
    s.ellipse(x, y - 2, 4, 3, "#5a7ad0", 0.7)


# --- the kitchen (bg08): grey tile, Imari blue --------------------------------
TILE = "#8a8c88"


def imari_plate(s, cx, cy, r):
    s.circle(cx, cy, r, "#eae6dc")
    s.circle(cx, cy, r * 0.82, "none", stroke=BLUE, width=max(2, r * 0.12))
    s.circle(cx, cy, r * 0.38, BLUE, 0.85)
    for k in range(6):
        a = k * math.pi / 3
        s.circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.08, "#b8402a", 0.8)


def draw_bg08(s):
    r = Room((150, 100, 1130, 560))
    r.shell(s, TILE, "#5a5650", "#2c2a28", side=shade(TILE, -0.15), boards="#3a3834", board_count=10)
    r.tiles(s, 38, "#5a5c58", 0.5)
    r.stains(s, 5, "#2a2418", 0.16)
    r.cobweb(s, "right", 80)
    r.pendant(s, 480, 60, "#6a7a8a")
    # Boarded back door on the left wall.
    a, b, c, d = r.left(0.45, 0.22), r.left(0.8, 0.3), r.left(0.8, 1), r.left(0.45, 1)
    s.poly([a, b, c, d], "#3a2a1e")
    for k in range(4):
        t = 0.3 + k * 0.18
        p, q = (lerp(a[0], b[0], 0), lerp(a[1], d[1], t)), (b[0], lerp(b[1], c[1], t) + 10)
        s.line(p[0] - 6, p[1], q[0] + 6, q[1] - 14, "#6a5238", 16, cap="butt")
        s.circle(p[0] + 4, p[1], 2.5, "#2a2a2a")
        s.circle(q[0] - 6, q[1] - 13, 2.5, "#2a2a2a")
    # The cast-iron range with its pipe.
    s.soft_shadow(330, 590, 150, 14, 0.6)
    s.rect(210, 340, 250, 240, s.linear(210, 0, 460, 0, [(0, "#1c1c1e"), (0.5, "#3a3a3e"), (1, "#1c1c1e")]))
    s.rect(200, 330, 270, 16, "#46464a")
    for ox in (250, 360):
        s.rect(ox, 400, 70, 60, "#141416", stroke="#5a5a5e", width=3)
        s.rect(ox + 10, 480, 50, 70, "#141416", stroke="#5a5a5e", width=3)
        s.rect(ox + 24, 424, 22, 6, "#8a8a8e")
    s.rect(320, 110, 30, 222, "#242426")
    # Soot on the tiles above the range, a kettle on it, pans on a rail.
    s.path("M214,330 C230,260 280,200 300,110 L370,110 C392,200 440,260 456,330 Z",
           s.linear(0, 110, 0, 330, [(0, "#1a1814", 0), (1, "#1a1814", 0.45)]))
    s.path("M250,330 C246,300 300,296 304,330 Z", "#2e2e32")
    s.path("M300,312 q22,-4 26,-16", stroke="#2e2e32", width=5)
    s.path("M258,300 q18,-20 38,0", stroke="#4a4a4e", width=3)
    s.rect(380, 196, 100, 5, "#4a4a4e")
    for k, (r, c) in enumerate(((20, "#6a4a34"), (26, "#3a3a3e"), (16, "#7a5a3a"))):
        hx = 396 + k * 34
        s.line(hx, 200, hx, 210, "#4a4a4e", 2)
        s.circle(hx, 210 + r, r, c)
        s.circle(hx, 210 + r, r * 0.7, shade(c, -0.3))
    # Shelves of blue-and-white porcelain.
    for j, y in enumerate((190, 270)):
        s.rect(520, y, 260, 10, WALNUT)
        for k in range(5):
            imari_plate(s, 546 + k * 52, y - 26, 22)
    s.rect(520, 320, 260, 10, WALNUT)
    for k in range(6):
        s.path(f"M{536 + k * 42},{318} l6,-26 l20,0 l6,26 Z", "#eae6dc")
        s.rect(542 + k * 42, 300, 20, 5, BLUE)
    # The stone sink under the window, water drops on its lip.
    window_dusk(s, 850, 160, 200, 170, frame="#3a3a3a", panes=(2, 2))
    s.soft_shadow(940, 560, 150, 12, 0.5)
    s.rect(800, 420, 270, 120, "#6a6660")
    s.rect(790, 404, 290, 22, "#8a8680")
    s.rect(820, 408, 230, 14, "#2e2c2a")
    s.path("M940,404 l0,-46 l28,0", stroke="#6a6a6e", width=8)
    s.circle(944, 350, 8, "#8a8a8e")
    for dx, dy in ((880, 418), (912, 420), (1000, 417), (962, 412)):
        s.ellipse(dx, dy, 4, 2.5, "#c8e0f0", 0.9)
        s.circle(dx - 1, dy - 1, 1, "#ffffff")
    s.ellipse(968, 378, 3, 5, "#c8e0f0", 0.9)
    # A drain board and a dish rack beside the sink, a bucket beneath.
    s.poly([(1070, 404), (1120, 404), (1124, 426), (1070, 426)], "#7a766e")
    for k in range(5):
        s.line(1078 + k * 9, 402, 1076 + k * 9, 372, "#8a7450", 2)
    s.ellipse(1096, 372, 24, 6, "#eae6dc", 0.8)
    s.rect(800, 430, 270, 4, "#4a4640", 0.6)
    for k in range(4):
        s.line(820 + k * 66, 440, 824 + k * 66, 536, "#5a5650", 2, 0.5)
    s.soft_shadow(1050, 612, 40, 8, 0.5)
    s.path("M1018,560 L1082,560 L1074,612 L1026,612 Z", "#5a5a5e")
    s.ellipse(1050, 560, 32, 7, "#3a3a3e")
    s.path("M1024,560 C1030,528 1070,528 1076,560", stroke="#6a6a6e", width=3)
    # The table with its drawer, off to the left of the floor.
    s.soft_shadow(480, 650, 210, 16, 0.6)
    s.poly([(300, 480), (660, 480), (700, 520), (260, 520)], WALNUT_L)
    s.rect(260, 520, 440, 50, WALNUT)
    s.rect(380, 528, 160, 34, shade(WALNUT, -0.1), stroke=WALNUT_L, width=2)
    s.rect(446, 542, 28, 6, BRASS)
    for lx in (276, 670):
        s.rect(lx, 570, 16, 90, WALNUT_D)
    # The trap to the cellar in the floor: no handle, a square socket for a
    # lifter in its middle.
    s.poly([(640, 620), (880, 620), (900, 700), (620, 700)], "#3a3630", stroke="#1e1c1a", width=4)
    s.poly([(748, 652), (772, 652), (774, 668), (746, 668)], "#141210", stroke="#5a5a5e", width=2)
    motes(s, 500, 150, 600, 400)


def draw_bg08_hikidashi_open(s):
    s.rect(380, 528, 160, 34, "#140c08")
    s.poly([(380, 528), (540, 528), (556, 560), (364, 560)], "#2c1c12")
    s.rect(364, 560, 192, 40, WALNUT, stroke=WALNUT_L, width=2)
    s.rect(446, 576, 28, 6, BRASS)


def draw_bg08_item11(s):
    # The iron lid-lifter lying in the open drawer.
    s.line(396, 546, 500, 538, "#3a3a3e", 7)
    s.path("M500,538 q18,-4 22,10", stroke="#3a3a3e", width=7)
    s.line(396, 545, 500, 537, "#7a7a80", 2)


def draw_bg08_futa(s):
    # The trap's lid: oak planks bound with iron, flush with the floor; no
    # handle, only a square socket in the middle for a lifter.
    s.poly([(640, 620), (880, 620), (900, 700), (620, 700)], "#5a4c3a", stroke="#1e1c1a", width=4)
    for k in range(1, 5):
        t = k / 5
        s.line(640 + 240 * t - 2, 622, 620 + 280 * t, 698, "#2e2620", 2.5, 0.7)
    for y, x0, x1 in ((636, 636, 884), (684, 624, 896)):
        s.line(x0, y, x1, y, "#2a2a2e", 7, cap="butt")
        for x in range(x0 + 14, x1, 56):
            s.circle(x, y, 2.5, "#6a6a6e")
    s.poly([(748, 652), (772, 652), (774, 668), (746, 668)], "#141210", stroke="#6a6a6e", width=2)


def draw_bg08_futa_open(s):
    # The lid swung up against its stay, and under it the cellar steps going
    # down into the dark: swept clean, then strewn thinly with grey ash.
    s.poly([(640, 620), (880, 620), (900, 700), (620, 700)], "#060504")
    for k in range(4):
        y = 630 + k * 18
        lx, rx = 650 + k * 6, 872 - k * 6
        s.rect(lx, y, rx - lx, 8, shade("#5a5044", -0.18 * k))
        for j in range(7):
            s.circle(lx + 18 + j * 31 + (k * 7) % 11, y + 3, 1.6, "#b8b4ac", 0.55 - 0.1 * k)
    s.poly([(640, 620), (880, 620), (868, 544), (652, 544)], "#4a3e30", stroke="#1e1c1a", width=4)
    for k in range(1, 5):
        t = k / 5
        s.line(652 + 216 * t, 546, 640 + 240 * t, 618, "#2e2620", 2.5, 0.7)
    s.line(650, 560, 870, 560, "#2a2a2e", 7, cap="butt")
    s.line(644, 604, 876, 604, "#2a2a2e", 7, cap="butt")
    s.line(880, 620, 904, 560, "#3a3a3e", 4)
    s.glow(760, 660, 120, "#000000", 0.35)


def draw_bg08_dust(s):
    # Ash and dust heaped on the mat over the trap, spilling at the edges.
    # The mat is drawn under the heap, so that the heap alone is shown (and
    # tapped) until it is swept, and the mat shown under it stays as it was.
    draw_bg08_mat(s)
    s.soft_shadow(760, 676, 190, 20, 0.35)
    s.path("M604,690 C620,640 680,618 760,616 C850,616 904,640 918,690 C860,704 660,706 604,690 Z", "#6e6a62")
    s.path("M640,676 C660,642 712,630 764,630 C826,630 870,650 884,676 C830,688 690,690 640,676 Z", "#8a867e")
    s.path("M690,656 C712,640 752,636 786,640 C810,644 826,652 834,662 C790,668 730,668 690,656 Z", "#a29e96")
    for x, y, r in ((612, 700, 10), (900, 700, 12), (596, 686, 6), (930, 684, 7), (680, 706, 8), (846, 708, 9)):
        s.ellipse(x, y, r * 1.8, r * 0.5, "#7a766e", 0.8)
    for x, y in ((700, 650), (752, 626), (812, 652), (730, 680), (860, 676)):
        s.circle(x, y, 2.5, "#2a2622", 0.7)
    motes(s, 600, 610, 320, 90, 30, "#c8c4bc")


def draw_bg08_mat(s):
    # A rush mat laid over the trap, its edges bound in indigo cloth.
    s.soft_shadow(760, 706, 180, 10, 0.4)
    s.poly([(628, 610), (892, 610), (916, 710), (604, 710)], "#a8985e")
    for k in range(1, 24):
        t = k / 24
        s.line(628 + 264 * t, 612, 604 + 312 * t, 708, "#7a6a3e", 1.5, 0.8)
    for k in range(1, 5):
        y = 610 + k * 20
        s.line(628 - 24 * (k * 20) / 100, y, 892 + 24 * (k * 20) / 100, y, "#8a7a48", 1, 0.6)
    s.poly([(628, 610), (892, 610), (896, 626), (624, 626)], "#2a3a62")
    s.poly([(608, 694), (912, 694), (916, 710), (604, 710)], "#2a3a62")


def draw_place_setting(s, x, y, flip):
    # A rice bowl and a pair of chopsticks on a rest, as laid for a meal.
    s.ellipse(x, y + 4, 15, 4, "#1a1410", 0.4)
    s.path(f"M{x - 14},{y - 6} C{x - 12},{y + 4} {x + 12},{y + 4} {x + 14},{y - 6} Z", "#eae6dc")
    s.ellipse(x, y - 6, 14, 3.5, "#d8d2c4", stroke=BLUE, width=1.5)
    s.line(x - 10, y - 1, x + 10, y - 1, BLUE, 1.5)
    cx = x + (26 if not flip else -26)
    s.rect(cx - 4, y + 2, 8, 4, "#3a5a8a")
    s.line(cx - 2, y - 14, cx - 6, y + 14, "#8e2c2a", 2.5)
    s.line(cx + 3, y - 14, cx + 1, y + 14, "#8e2c2a", 2.5)


def draw_imari_platter(s, cracked):
    cx, cy = 480, 496
    s.ellipse(cx, cy + 6, 86, 14, "#1a1410", 0.45)
    s.ellipse(cx, cy, 84, 17, "#eae6dc", stroke="#b8b0a0", width=2)
    s.ellipse(cx, cy, 72, 13, "none", stroke=BLUE, width=5)
    s.ellipse(cx, cy, 60, 10, "none", stroke="#b8402a", width=1.5)
    for k in range(8):
        a = k * math.pi / 4
        s.ellipse(cx + 66 * math.cos(a), cy + 12 * math.sin(a), 5, 1.8, "#b8402a", 0.85)
    s.ellipse(cx, cy, 34, 6.5, BLUE, 0.9)
    s.ellipse(cx, cy, 18, 3.4, "#c49a4a", 0.9)
    if cracked:
        crack = [(400, 492), (428, 497), (446, 490), (470, 500), (492, 491), (514, 499), (538, 492), (562, 497)]
        s.polyline(crack, "#1a1a1a", 3)
        s.polyline([(470, 500), (476, 508)], "#1a1a1a", 2)
        s.polyline([(514, 499), (520, 486)], "#1a1a1a", 2)
    for x, flip in ((312, False), (376, False), (590, True), (652, True)):
        draw_place_setting(s, x, 502, flip)


def draw_bg08_imari1(s):
    draw_imari_platter(s, cracked=False)


def draw_bg08_imari2(s):
    draw_imari_platter(s, cracked=True)


# --- the main stair (bg09): walnut, dust white ---------------------------------
def draw_bg09(s):
    r = Room((260, 60, 1020, 560))
    r.shell(s, shade(CREAM, -0.35), WALNUT, "#2a2018", side=shade(CREAM, -0.45))
    r.wainscot(s, 0.65, WALNUT)
    r.cornice(s)
    r.cobweb(s, "left", 100, 0.4)
    r.stains(s, 3)
    # The landing window high on the back wall.
    window_dusk(s, 560, 90, 160, 200, frame=WALNUT_D, panes=(2, 3))
    # The wide stair rising from the right towards the landing on the left.
    for i in range(12):
        y = 600 - i * 38
        x0 = 420 - i * 4
        x1 = 1000 - i * 26
        tread = mix("#7a5a3c", "#2a1c12", i / 12)
        # The tread (lit from the landing window) and the riser below it.
        s.poly([(x0 - 8, y + 12), (x1 + 10, y + 12), (x1 + 10, y + 38), (x0 - 8, y + 38)], shade(tread, -0.35))
        s.poly([(x0, y), (x1, y), (x1 + 10, y + 12), (x0 - 8, y + 12)], tread)
        s.rect(x0, y, x1 - x0, 3, mix(DUST, "#3a2c20", i / 12), 0.5)
        s.rect(x0 - 8, y + 12, x1 - x0 + 18, 2, "#000000", 0.35)
        # The worn runner up the middle, over tread and riser.
        k = (638 - y) / (638 - 184)
        rx0, rx1 = lerp(600, 630, k), lerp(800, 690, k)
        runner = shade(DEEP_RED, -0.3 - 0.4 * i / 12)
        s.poly([(rx0, y), (rx1, y), (rx1 + 2, y + 12), (rx0 - 2, y + 12)], runner, 0.8)
        s.rect(rx0 - 2, y + 12, rx1 - rx0 + 4, 26, shade(runner, -0.4), 0.8)
        s.rect(rx0 - 2, y + 34, rx1 - rx0 + 4, 4, BRASS, 0.5)
    # The banister and the carved newel post.
    s.line(1010, 560, 700, 150, WALNUT_D, 14)
    for i in range(10):
        x = 1000 - i * 30
        y = 560 - i * 40
        s.rect(x - 3, y - 70, 6, 70, WALNUT_D)
    s.soft_shadow(1040, 650, 50, 10, 0.6)
    s.rect(1018, 470, 44, 180, s.linear(1018, 0, 1062, 0, [(0, WALNUT_D), (0.5, WALNUT_L), (1, WALNUT_D)]))
    s.ellipse(1040, 462, 30, 14, WALNUT_L)
    s.circle(1040, 444, 18, WALNUT)
    for k in range(3):
        s.rect(1022, 500 + k * 40, 36, 6, WALNUT_D)
    light_shaft(s, ((560, 290), (720, 290)), ((500, 560), (860, 600)), "#c0b0c8", 0.12)
    motes(s, 420, 120, 500, 460, 40)


def draw_tap_bg09_gareki(s):
    s.poly([(400, 600), (460, 520), (560, 490), (700, 510), (820, 470), (900, 600)], "#5a5048")
    for (x1, y1, x2, y2, w) in ((420, 590, 880, 480, 22), (480, 500, 860, 600, 18)):
        s.line(x1, y1, x2, y2, "#3a2616", w, cap="butt")
    for _ in range(16):
        x, y = 420 + random.random() * 460, 510 + random.random() * 90
        s.poly([(x, y), (x + 18, y - 8), (x + 28, y + 6), (x + 8, y + 14)], random.choice(("#8a8070", "#6a6050", "#b0a890")))


# --- the bathroom (bg10, bg32): white tile gone yellow, teal --------------------
BATH_TILE = "#c8c0a0"


def bath_shell(s, r):
    r.shell(s, BATH_TILE, "#7a7664", "#3a3830", side=shade(BATH_TILE, -0.18), boards="#5a5648", board_count=12,
            seams=False)
    r.tiles(s, 32, "#8a8468", 0.6)
    r.cobweb(s, "left", 60)
    # A teal border of tiles at waist height.
    yb = lerp(r.y0, r.y1, 0.55)
    s.rect(r.x0, yb, r.x1 - r.x0, 18, TEAL)
    for side in (r.left, r.right):
        s.poly([side(0, 0.55), side(1, 0.55), side(1, 0.58), side(0, 0.58)], shade(TEAL, -0.2))
    # Damp stains.
    for x, y, rx in ((300, 160, 80), (980, 200, 60), (700, 130, 50)):
        s.ellipse(x, y, rx, rx * 0.6, "#6a6040", 0.18)


def draw_bg10(s):
    r = Room((170, 100, 1110, 580))
    bath_shell(s, r)
    # The basin and the cracked mirror above it.
    s.rect(410, 140, 170, 210, "#8a8a80")
    s.rect(420, 150, 150, 190, s.linear(420, 150, 570, 340, [(0, "#9aa8a8"), (0.5, "#5a6a6c"), (1, "#3a4648")]))
    s.polyline([(470, 150), (490, 210), (476, 250), (512, 300), (500, 340)], "#e8ecec", 2)
    s.polyline([(490, 210), (540, 230), (570, 226)], "#e8ecec", 1.5)
    s.soft_shadow(495, 600, 90, 12, 0.5)
    s.path("M400,390 L590,390 L570,440 C560,460 430,460 420,440 Z", "#e4e0d4")
    s.ellipse(495, 392, 80, 10, "#8a8c88")
    s.rect(480, 450, 30, 140, "#d8d4c8")
    s.path("M495,390 l0,-20 l20,0", stroke=TEAL, width=6)
    # A glass shelf of old bottles and a tin of tooth powder.
    s.rect(620, 200, 130, 6, "#a8b4b0", 0.8)
    for k, (h, c) in enumerate(((34, "#5a7a70"), (26, "#8a6a4a"), (40, "#6a8a98"), (22, "#c8c0a8"))):
        s.rect(630 + k * 30, 200 - h, 18, h, c, 0.85)
        s.rect(634 + k * 30, 194 - h, 10, 6, shade(c, -0.3))
    # The towel rail with a grey towel.
    s.rect(640, 250, 80, 6, "#8a8a8e")
    s.rect(650, 256, 60, 120, "#8a948e")
    s.rect(650, 330, 60, 6, TEAL, 0.7)
    # The toilet in its tiled alcove.
    s.rect(760, 200, 260, 390, "#3a3a30", 0.35)
    s.rect(760, 200, 10, 390, "#9a9478")
    s.rect(1010, 200, 10, 390, "#9a9478")
    s.soft_shadow(880, 600, 90, 12, 0.6)
    s.rect(830, 300, 100, 130, "#e4e0d4")
    s.rect(826, 296, 108, 10, "#f0ece0")
    s.path("M800,460 L960,460 C958,520 920,560 880,560 C840,560 802,520 800,460 Z", "#e4e0d4")
    s.ellipse(880, 460, 82, 18, "#f0ece0")
    s.ellipse(880, 460, 60, 11, "#3a3a34")
    s.rect(850, 556, 60, 40, "#d8d4c8")
    s.rect(930, 310, 24, 6, "#8a8a8e")
    light_shaft(s, ((0, 120), (170, 100)), ((260, 720), (620, 720)), "#c0d0d0", 0.06)
    motes(s, 380, 140, 620, 420)


def draw_bg32(s):
    r = Room((150, 90, 1130, 560))
    bath_shell(s, r)
    # Frosted window above the bath.
    s.rect(510, 110, 290, 220, "#6a6a60")
    s.rect(522, 122, 266, 196, s.linear(0, 122, 0, 318, [(0, "#b0a8c0"), (1, "#d0b0a8")]))
    for i in range(1, 3):
        s.rect(522 + i * 89, 122, 4, 196, "#6a6a60")
    s.glow(655, 220, 260, "#d0c8e0", 0.2)
    # Frosting: the dusk comes through as a blur, branches as shadows.
    s.rect(522, 122, 266, 196, "#e8e4f0", 0.3)
    for k in range(4):
        s.line(540 + k * 60, 318, 600 + k * 50, 150, "#5a5068", 10, 0.12)
    # The deep tiled bath: its rim, the dark inside, the tiled front.
    s.soft_shadow(580, 640, 320, 18, 0.6)
    s.rect(240, 420, 660, 210, s.linear(0, 420, 0, 630, [(0, "#d0c8ac"), (1, "#8a8470")]))
    for i in range(1, 11):
        s.line(240 + i * 60, 436, 240 + i * 60, 630, "#7a7460", 1.5, 0.6)
    for j in range(1, 4):
        s.line(240, 420 + j * 52, 900, 420 + j * 52, "#7a7460", 1.5, 0.6)
    s.poly([(250, 386), (890, 386), (906, 424), (234, 424)], "#e4decc")
    s.poly([(272, 392), (868, 392), (878, 414), (262, 414)], s.linear(0, 392, 0, 414, [(0, "#142020"), (1, "#2a3c3c")]))
    s.poly([(272, 392), (868, 392), (878, 414), (262, 414)], TEAL, 0.3)
    # Rust from the tap down the tiles.
    s.path("M330,386 l0,-40 l30,0", stroke="#8a8a8e", width=8)
    s.path("M334,424 C336,470 330,520 334,560", stroke="#7a4a2a", width=6, stroke_opacity=0.4)
    # A wooden bath cover rolled up on the rim and a stool.
    s.rect(760, 344, 120, 46, "#8a7450", rx=20)
    for k in range(4):
        s.line(780 + k * 24, 346, 780 + k * 24, 388, "#6a5438", 2)
    s.soft_shadow(370, 664, 50, 8, 0.5)
    s.rect(330, 620, 80, 14, "#8a7450")
    for lx in (336, 396):
        s.rect(lx, 634, 8, 28, "#6a5438")
    light_shaft(s, ((522, 318), (788, 318)), ((440, 720), (900, 720)), "#d0c8e0", 0.1)
    motes(s, 500, 130, 400, 400)


def draw_bg32_item08(s):
    # The long-handled mop leaning against the wall.
    s.line(1060, 190, 1010, 570, "#8a6a40", 10)
    s.line(1058, 190, 1008, 570, "#b08a58", 3)
    s.soft_shadow(1010, 640, 56, 9, 0.5)
    s.path("M980,570 L1040,570 L1060,630 C1030,640 990,640 960,630 Z", "#a8a494")
    for k in range(7):
        s.line(970 + k * 12, 590, 966 + k * 14, 634, "#7a7668", 3)


# --- the north-west room (bg11, bg12): plank floor, vermilion and gold ----------
PLANK = "#7a6448"


def nw_shell(s, r):
    r.shell(s, "#6a5a44", PLANK, "#2e241a", side=shade("#6a5a44", -0.15), boards="#3a2c1e", board_count=16)
    r.cobweb(s, "left", 110, 0.4)
    r.cobweb(s, "right", 80, 0.4)
    r.stains(s, 3, "#2a2014")
    for i in range(12):
        x = r.x0 + i * (r.x1 - r.x0) / 12
        s.line(x, r.y0, x, r.y1, "#3a2c1e", 2, 0.5)


def draw_bg11(s):
    r = Room((230, 110, 1050, 600))
    nw_shell(s, r)
    # The barred window high on the back wall.
    window_dusk(s, 820, 150, 160, 120, frame="#2a2018", panes=(1, 1), glow=False)
    for i in range(1, 5):
        s.rect(820 + i * 32, 150, 6, 120, "#1a1a1a")
    # Shelves of festival gear: boxes, paper lanterns, coils of rope.
    s.rect(280, 180, 400, 12, WALNUT_D)
    s.rect(280, 300, 400, 12, WALNUT_D)
    s.rect(280, 420, 400, 12, WALNUT_D)
    for x in (280, 670):
        s.rect(x, 170, 12, 380, WALNUT_D)
    for k in range(4):
        s.rect(300 + k * 90, 230, 76, 70, "#9a7a4a", stroke=WALNUT_D, width=2)
        s.rect(300 + k * 90, 244, 76, 6, WALNUT_D, 0.5)
    for k in range(5):
        cx = 320 + k * 76
        s.ellipse(cx, 372, 28, 44, "#e8dcc0")
        s.rect(cx - 16, 326, 32, 6, "#2a1a10")
        s.rect(cx - 16, 412, 32, 6, "#2a1a10")
        s.ellipse(cx, 372, 14, 22, VERMILION, 0.5)
    for k in range(2):
        s.circle(340 + k * 200, 490, 40, "none", stroke="#b8a070", width=10)
    # The hanging board of the bearers' names: strokes, never letters.
    s.rect(740, 320, 220, 150, "#c8b890", stroke=WALNUT_D, width=6)
    for row in range(2):
        for k in range(8):
            s.line(760 + k * 26, 340 + row * 66, 760 + k * 26, 392 + row * 66, "#2a1a10", 4)
    s.line(760, 320, 850, 270, "#5a4a3a", 2)
    s.line(940, 320, 850, 270, "#5a4a3a", 2)
    # Drag marks across the floor planks.
    for k in range(3):
        s.path(f"M{520 + k * 20},{700} C{560 + k * 20},{660} {640 + k * 10},{640} {700 + k * 10},{610}",
               stroke="#2a1c12", width=4, stroke_opacity=0.6)
    # The doorway frame, seen from the corridor, papered walls either side.
    for x0 in (0, 1030):
        s.rect(x0, 0, 250, H, s.linear(x0, 0, x0 + 250, 0, [(0, "#3a3428"), (1, "#4e4634")] if x0 == 0 else
                                      [(0, "#4e4634"), (1, "#3a3428")]))
        for k in range(7):
            s.rect(x0 + 14 + k * 34, 0, 10, H, "#6a6048", 0.25)
        s.rect(x0, 400, 250, 320, WALNUT_D)
        s.rect(x0, 396, 250, 8, WALNUT)
    s.rect(250, 0, 780, 50, "#2a2018")
    s.rect(236, 50, 20, 670, "#4a3626")
    s.rect(1024, 50, 20, 670, "#4a3626")
    motes(s, 280, 120, 700, 500)


def draw_bg11_close_door(s):
    # A heavy plank door with an iron lock plate and a festival paper strip.
    for i in range(8):
        x = 256 + i * 96
        tone = mix("#3e2a1a", "#5a3e26", (i * 37 % 8) / 8)
        s.rect(x, 50, 96, 670, s.linear(x, 0, x + 96, 0, [(0, shade(tone, -0.2)), (0.5, tone), (1, shade(tone, -0.25))]))
        for k in range(3):
            gx = x + 18 + k * 26
            s.path(f"M{gx},60 C{gx + 8},220 {gx - 6},420 {gx + 4},710", stroke=shade(tone, -0.35), width=2, stroke_opacity=0.5)
        s.line(x, 50, x, H, "#1e140c", 4)
    s.ellipse(470, 380, 12, 18, "#24180e", 0.8)
    s.ellipse(790, 520, 10, 14, "#24180e", 0.8)
    for y in (140, 600):
        s.rect(256, y, 768, 30, "#262022")
        s.rect(256, y, 768, 4, "#4a4448", 0.7)
        for k in range(6):
            s.circle(300 + k * 140, y + 15, 6, "#5a5048")
            s.circle(298 + k * 140, y + 13, 2, "#8a8078")
    # Scuffs low on the door, where it was kicked or dragged against.
    for k in range(5):
        s.line(330 + k * 90, 690 - k * 6, 380 + k * 90, 684 - k * 6, "#7a6248", 3, 0.35)
    s.rect(820, 340, 90, 130, "#2a2a2c", stroke="#1a1a1a", width=4)
    s.rect(824, 344, 82, 4, "#5a5a5e", 0.6)
    s.rect(858, 380, 14, 30, "#0a0a0a")
    s.circle(865, 380, 9, "#0a0a0a")
    s.circle(865, 450, 12, "none", stroke="#5a5a5e", width=5)
    s.path("M826,470 C830,520 824,560 828,600", stroke="#6a3a22", width=5, stroke_opacity=0.35)
    s.poly([(606, 204), (666, 200), (670, 526), (610, 530)], "#000000", 0.3)
    s.poly([(600, 200), (660, 196), (664, 520), (604, 524)], "#e4dcc4")
    s.rect(614, 240, 36, 36, VERMILION, 0.8)
    for k in range(4):
        s.line(618, 300 + k * 50, 648, 298 + k * 50, "#2a2420", 3, 0.7)


def draw_bg12(s):
    r = Room((170, 100, 1110, 590))
    nw_shell(s, r)
    # Lanterns hung along the beam, unlit.
    s.rect(r.x0, 150, r.x1 - r.x0, 14, WALNUT_D)
    for k in range(6):
        cx = 260 + k * 160
        s.line(cx, 164, cx, 190, "#2a1a10", 2)
        s.ellipse(cx, 220, 24, 32, "#d8ccb0")
        s.ellipse(cx, 220, 12, 20, VERMILION, 0.45)
    # The stand the shrine rests on, with its little doors.
    s.soft_shadow(640, 640, 290, 18, 0.6)
    s.rect(380, 500, 520, 130, s.linear(380, 0, 900, 0, [(0, "#1a0e0a"), (0.5, "#3a2014"), (1, "#1a0e0a")]))
    s.rect(370, 490, 540, 16, "#4a2a1a")
    s.rect(560, 526, 160, 82, "#2a160e", stroke=GOLD, width=3)
    s.line(640, 526, 640, 608, GOLD, 3)
    s.circle(630, 568, 4, GOLD)
    s.circle(650, 568, 4, GOLD)
    # Paper streamers and a rope on the wall behind.
    s.path("M260,260 C460,300 820,300 1020,260", stroke="#d8c8a0", width=10)
    for k in range(7):
        x = 300 + k * 110
        s.poly([(x, 284), (x + 16, 284), (x + 6, 330), (x + 20, 330), (x + 4, 380), (x - 6, 380)], "#ece6d6", 0.9)
    light_shaft(s, ((1110, 120), (1280, 110)), ((820, 720), (1180, 720)), "#c0a0b8", 0.08)
    motes(s, 300, 160, 700, 420)


def draw_bg12_mikoshi(s):
    # The town's portable shrine: black lacquer, gold fittings, vermilion poles.
    s.rect(300, 452, 680, 22, VERMILION)
    s.rect(300, 452, 680, 6, shade(VERMILION, 0.3))
    s.rect(470, 300, 340, 190, s.linear(470, 0, 810, 0, [(0, "#0a0606"), (0.5, "#2a1a18"), (1, "#0a0606")]))
    for x in (470, 800):
        s.rect(x, 300, 10, 190, GOLD)
    s.rect(470, 300, 340, 10, GOLD)
    s.rect(470, 478, 340, 12, GOLD)
    s.rect(586, 340, 108, 130, "#140a08", stroke=GOLD, width=4)
    s.line(640, 340, 640, 470, GOLD, 3)
    s.poly([(420, 300), (640, 210), (860, 300)], "#140a08")
    s.poly([(420, 300), (640, 210), (860, 300)], "none", stroke=GOLD, width=6)
    s.path("M420,300 q-30,-6 -40,-30", stroke=GOLD, width=6)
    s.path("M860,300 q30,-6 40,-30", stroke=GOLD, width=6)
    # The gilt bird on the roof.
    s.path("M640,210 L640,180 C620,170 610,150 626,140 C640,150 660,140 672,150 C664,170 654,176 640,180", GOLD)
    for k in range(6):
        s.circle(500 + k * 56, 320, 6, GOLD)


def draw_bg12_item06(s):
    # The sacred mirror back in its place, seen through the open doors.
    s.rect(586, 340, 108, 130, "#140a08")
    s.circle(640, 400, 40, s.radial(628, 388, 48, [(0, "#f0f0e8"), (0.6, "#a8b0b0"), (1, "#5a6060")]))
    s.circle(640, 400, 40, "none", stroke=GOLD, width=5)
    s.glow(640, 400, 70, "#f0f0e0", 0.35)


view("bg06", "East room, facing the back stair: a sliding door pushed aside, the narrow stair going up into the dark.", [
    Obj("tap_bg06_kaidan", (500, 130, 280, 460), note="the back stair"),
    # Below the middle of the stair, so that the stair's own tap area
    # stays reachable above the heap.
    Obj("bg06_gareki", (466, 364, 348, 240), draw_bg06_gareki, note="rubble and fallen beams on the stair"),
])(draw_bg06)

view("bg07", "East room, the family altar: the altar shelf, the candlestick on the low table, the paper window.", [
    Obj("bg07_candle_1", (620, 356, 40, 150), draw_bg07_candle_1,
        note="the white candle; its child candle marks the wick, where the lit flame goes",
        children=[Obj("candle", (632, 420, 16, 16), active=True, tappable=False)]),
    Obj("tap_bg07_tana", (400, 136, 400, 96), active=False,
        note="the altar shelf: its canopy and upper part, clear of the photographs and the candle"),
    Obj("tap_bg07_shashin", (512, 228, 184, 104), note="the photographs on the altar"),
    Obj("candleFlame", (480, 236, 320, 320), draw_candle_flame, tappable=False, pivot=(0.5, 0.4), glows=True,
        note="the lit flame; the candle check moves it onto the shown candle's child candle"),
], components=[{"type": "candleMake", "goCnadle": "candleFlame"}])(draw_bg07)

view("bg08", "Kitchen: the iron range, shelves of Imari porcelain, the stone sink with wet drops, the table, the cellar trap.", [
    Obj("tap_bg08_nagashi", (790, 340, 290, 200), note="the sink"),
    Obj("bg08_futa", (616, 616, 288, 88), draw_bg08_futa, note="the lid of the cellar trap"),
    Obj("bg08_futa_open", (600, 520, 320, 190), draw_bg08_futa_open, tappable=False,
        note="the trap standing open on the cellar steps"),
    Obj("bg08_mat", (600, 604, 320, 110), draw_bg08_mat, note="the rush mat laid over the trap"),
    Obj("bg08_dust", (592, 598, 336, 118), draw_bg08_dust,
        note="dust and ash heaped on the mat over the trap; the mat is drawn under the heap"),
    Obj("tap_bg08_hikidasi", (376, 524, 168, 42), note="the table drawer, shut"),
    Obj("bg08_hikidashi_open", (360, 524, 200, 80), draw_bg08_hikidashi_open, note="the table drawer pulled out"),
    Obj("bg08_item11", (384, 526, 150, 32), draw_bg08_item11, note="the lid-lifter in the drawer (item11)"),
    Obj("bg08_imari1", (284, 472, 400, 48), draw_bg08_imari1,
        note="a large Imari platter and four places laid on the table"),
    Obj("bg08_imari2", (284, 472, 400, 48), draw_bg08_imari2, note="the same platter cracked across"),
])(draw_bg08)

view("bg09", "Main stair, the foot: the wide stair with its carved newel post under the landing window.", [
    Obj("tap_bg09_kaidan", (420, 180, 600, 440), note="the stair"),
    Obj("tap_bg09_gareki", (396, 460, 510, 150), draw_tap_bg09_gareki, note="rubble on the lower steps"),
])(draw_bg09)

view("bg10", "Bathroom, basin side: the basin under a cracked mirror, the towel rail, the toilet in its alcove.", [
    Obj("tap_bg10_kagami", (404, 134, 182, 222), note="the cracked mirror"),
    Obj("tap_bg10_benki", (790, 290, 180, 310), note="the toilet"),
])(draw_bg10)

view("bg32", "Bathroom, bath side: the deep tiled bath under the frosted window.", [
    Obj("bg32_item08", (950, 180, 124, 462), draw_bg32_item08, note="the long-handled mop against the wall (item08)"),
])(draw_bg32)

view("bg11", "North-west room from its doorway: the heavy door, and behind it shelves of festival gear.", [
    Obj("tap_bg11_kibako", (290, 220, 370, 84), active=False, note="the wooden boxes on the shelf"),
    Obj("tap_bg11_tana", (286, 320, 388, 104), active=False, note="the shelf of lanterns"),
    Obj("tap_bg11_mado", (808, 140, 184, 140), active=False, note="the barred window"),
    Obj("tap_bg11_kakefuda", (730, 270, 240, 210), active=False, note="the board of the bearers' names"),
    Obj("tap_bg11_yuka", (480, 600, 300, 110), active=False, note="the drag marks on the floor"),
    Obj("bg11_close_door", (256, 50, 768, 670), draw_bg11_close_door, note="the heavy door, locked",
        components=[doorshake()]),
])(draw_bg11)

view("bg12", "North-west room, the shrine: the town's portable shrine on its stand under the lanterns.", [
    Obj("tap_bg12_door_dai", (556, 522, 168, 90), note="the little doors of the stand"),
    Obj("bg12_mikoshi", (296, 136, 688, 344), draw_bg12_mikoshi, note="the portable shrine"),
    Obj("bg12_item06", (580, 334, 120, 140), draw_bg12_item06, note="the sacred mirror back in the shrine (item06)"),
])(draw_bg12)



# --- upstairs: the stair landing and the back stair's top (bg13, bg14):
# walnut, moon blue; the organ room (bg15, bg16): wine wallpaper, ivory; the
# south room (bg17, bg18): cream, steel grey --------------------------------
MOON = "#8aa6d2"        # stair accent upstairs: moonlight through the windows
WINE = "#5e2430"        # organ room wallpaper
IVORY = "#e8e0c8"       # organ room accent (the keys)
STEEL = "#8a9098"       # south room accent (knives, hanger)
SOUTH_CREAM = "#b8ab8a"


def window_moon(s, x, y, w, h, frame=WALNUT_D, panes=(2, 2)):
    """A window onto the night: a deep blue sky, the moon, and its light."""
    s.rect(x - 10, y - 10, w + 20, h + 20, shade(frame, -0.3))
    s.rect(x, y, w, h, s.linear(0, y, 0, y + h, [(0, "#141c34"), (0.7, "#2c3c64"), (1, "#40507a")]))
    s.circle(x + w * 0.68, y + h * 0.3, min(w, h) * 0.12, "#e8ecf4", 0.95)
    s.glow(x + w * 0.68, y + h * 0.3, min(w, h) * 0.4, MOON, 0.35)
    s.poly([(x, y + h * 0.82), (x + w * 0.35, y + h * 0.74), (x + w * 0.7, y + h * 0.8), (x + w, y + h * 0.72),
            (x + w, y + h), (x, y + h)], "#0c1020", 0.9)
    for i in range(panes[0] + 1):
        s.rect(lerp(x, x + w, i / panes[0]) - 3, y, 6, h, frame)
    for j in range(panes[1] + 1):
        s.rect(x, lerp(y, y + h, j / panes[1]) - 3, w, 6, frame)
    s.rect(x - 16, y + h + 6, w + 32, 12, shade(frame, 0.1))


def stair_shell(s, r):
    r.shell(s, shade(CREAM, -0.4), WALNUT, "#22201e", side=shade(CREAM, -0.5))
    r.wainscot(s, 0.62, WALNUT)
    r.cornice(s)
    r.stains(s, 2)


def draw_bg13(s):
    r = Room((250, 70, 1030, 580))
    stair_shell(s, r)
    r.cobweb(s, "right", 90, 0.4)
    # The landing window and the moon in it.
    window_moon(s, 520, 110, 220, 260)
    light_shaft(s, ((520, 370), (740, 370)), ((420, 720), (900, 720)), MOON, 0.14)
    # The stair turning: treads going down out of the picture on the left.
    for i in range(6):
        y = 590 + i * 22
        s.poly([(0, y), (230 - i * 30, y), (230 - i * 30, y + 12), (0, y + 12)], mix("#6a4c34", "#2a1c12", i / 6))
        s.rect(0, y + 12, 230 - i * 30, 10, shade(WALNUT, -0.4))
    s.line(0, 470, 250, 600, WALNUT_D, 12)
    # The grandfather clock against the right wall, stopped.
    s.soft_shadow(900, 600, 70, 10, 0.6)
    s.rect(840, 180, 120, 420, s.linear(840, 0, 960, 0, [(0, WALNUT_D), (0.5, WALNUT_L), (1, WALNUT_D)]))
    s.poly([(830, 180), (900, 140), (970, 180)], WALNUT_D)
    s.circle(900, 240, 44, "#d8d0b8", stroke=BRASS, width=5)
    for k in range(12):
        a = k * math.pi / 6
        s.line(900 + 36 * math.cos(a), 240 + 36 * math.sin(a), 900 + 40 * math.cos(a), 240 + 40 * math.sin(a), INK, 2)
    # Stopped at five past eight, like every clock of the house. Angles
    # run clockwise from three o'clock (the picture's y points down).
    minute, hour = math.radians(30 - 90), math.radians(8 * 30 + 2.5 - 90)
    s.line(900, 240, 900 + 32 * math.cos(minute), 240 + 32 * math.sin(minute), INK, 4)
    s.line(900, 240, 900 + 22 * math.cos(hour), 240 + 22 * math.sin(hour), INK, 6)
    s.circle(900, 240, 4, BRASS)
    s.rect(866, 310, 68, 220, "#1a120c", stroke=BRASS, width=3)
    s.line(900, 320, 900, 470, BRASS, 3)
    s.circle(900, 480, 18, BRASS)
    s.circle(896, 476, 6, shade(BRASS, 0.5), 0.7)
    motes(s, 480, 360, 360, 300, 30, "#dce4f4")


def draw_bg14(s):
    r = Room((300, 90, 980, 580))
    stair_shell(s, r)
    r.cobweb(s, "left", 80, 0.45)
    # The low door at the end of the upstairs corridor.
    panel_door(s, 560, 260, 160, 320, WALNUT, panels=(2, 2))
    # A small window on the right wall lets the moon in.
    window_moon(s, 1050, 160, 90, 170, panes=(1, 2))
    light_shaft(s, ((1050, 330), (1140, 330)), ((700, 720), (1000, 720)), MOON, 0.1)
    # The well of the back stair on the left, its banister and the dark below.
    s.poly([(0, 480), (300, 560), (300, 580), (0, 720)], "#080605")
    for i in range(5):
        y = 600 + i * 26
        s.poly([(0, y - 40 + i * 6), (200 - i * 34, y), (200 - i * 34, y + 8), (0, y - 32 + i * 6)], "#3a2818", 0.8)
    s.line(20, 420, 320, 500, WALNUT_L, 12)
    for k in range(8):
        x = 30 + k * 38
        y = 420 + k * 10
        s.rect(x - 4, y, 8, 150 - k * 6, WALNUT_D)
    s.circle(320, 496, 14, WALNUT_L)
    motes(s, 520, 200, 400, 380)


def organ_shell(s, r):
    r.shell(s, WINE, WALNUT, "#1e1416", side=shade(WINE, -0.2))
    r.wallpaper(s, shade(WINE, 0.3), 44, 0.14)
    r.wainscot(s, 0.7, WALNUT_D)
    r.cornice(s)


def draw_bg15(s):
    r = Room((200, 80, 1080, 590))
    organ_shell(s, r)
    r.cobweb(s, "right", 80, 0.4)
    # The small pipe organ against the back wall: pipes, case, keyboard, lid.
    s.soft_shadow(640, 620, 300, 16, 0.6)
    for k in range(11):
        x = 450 + k * 36
        top = 150 + abs(k - 5) * 18
        s.rect(x, top, 22, 200 - abs(k - 5) * 18, s.linear(x, 0, x + 22, 0, [(0, "#7a6a50"), (0.5, "#d0c090"), (1, "#6a5a40")]))
        s.ellipse(x + 11, top + 150 - abs(k - 5) * 18, 8, 4, "#1a1410")
    s.rect(420, 350, 440, 260, s.linear(420, 0, 860, 0, [(0, "#2a1810"), (0.5, WALNUT_L), (1, "#2a1810")]))
    s.rect(410, 340, 460, 16, WALNUT_D)
    # The carved lid closed over the keys, with a vine running across it.
    s.rect(440, 400, 400, 60, shade(WALNUT, 0.1), stroke=WALNUT_D, width=3)
    s.path("M452,430 C500,400 540,460 590,430 C640,400 680,460 730,430 C770,406 800,450 828,430",
           stroke=BRASS, width=3, stroke_opacity=0.7)
    for k in range(6):
        s.circle(480 + k * 64, 430, 6, BRASS, 0.6)
    s.rect(440, 460, 400, 14, IVORY, 0.85)
    for k in range(1, 20):
        s.line(440 + k * 20, 460, 440 + k * 20, 474, "#3a3028", 1.5, 0.8)
    # The stool and the pedals.
    s.rect(560, 620, 160, 22, WALNUT_D)
    for x in (570, 700):
        s.rect(x, 640, 10, 60, WALNUT_D)
    for k in range(7):
        s.rect(470 + k * 50, 580, 30, 10, IVORY, 0.5)
    # A candle sconce beside it, cold.
    s.rect(950, 300, 10, 40, BRASS)
    s.rect(946, 270, 18, 30, IVORY)
    motes(s, 400, 140, 520, 460)


def draw_bg16(s):
    r = Room((180, 90, 1100, 600))
    organ_shell(s, r)
    r.stains(s, 3, "#2a1014")
    # Music stands and a stack of sheet music.
    s.line(330, 340, 330, 600, "#2a2420", 5)
    s.poly([(280, 330), (380, 330), (370, 390), (290, 390)], "#2a2420")
    s.rect(300, 560, 120, 40, IVORY, 0.8)
    for k in range(4):
        s.line(306, 568 + k * 8, 414, 568 + k * 8, "#5a5040", 1.5, 0.6)
    # The tall metal locker, its door shut.
    s.soft_shadow(770, 620, 130, 12, 0.6)
    s.rect(660, 150, 220, 460, s.linear(660, 0, 880, 0, [(0, "#4a5058"), (0.5, "#6a7078"), (1, "#3a4048")]))
    s.rect(672, 162, 196, 436, "#555b63", stroke="#2a2e34", width=3)
    for k in range(6):
        s.rect(700, 190 + k * 14, 60, 5, "#22262c")
    s.rect(836, 360, 12, 60, "#22262c")
    s.circle(842, 350, 5, "#9aa0a8")
    motes(s, 300, 160, 700, 400)


def draw_bg16_locker_open(s):
    # The locker's door swung out to the left; inside, a shelf with an old
    # tin and a folded duster, a coat hook with a dustpan.
    s.rect(672, 162, 196, 436, s.linear(672, 0, 868, 0, [(0, "#0c0d10"), (0.6, "#1a1c20"), (1, "#101114")]))
    s.rect(680, 176, 180, 8, "#3a3e44")
    s.rect(676, 232, 188, 6, "#4a4e56")
    s.rect(690, 200, 34, 32, "#6a5a3a", stroke="#3a3020", width=2)
    s.rect(690, 206, 34, 5, "#8a7a4a")
    s.path("M800,232 C800,218 842,216 846,232 Z", "#8a7e6a")
    s.line(838, 262, 838, 276, "#8a8e96", 3)
    s.path("M820,278 L856,278 L852,316 L824,316 Z", "#4a5a4a", stroke="#2a322a", width=2)
    s.line(838, 278, 838, 262, "#2a322a", 3)
    s.soft_shadow(770, 596, 90, 6, 0.5)
    s.poly([(672, 162), (600, 140), (600, 620), (672, 598)], s.linear(600, 0, 672, 0, [(0, "#7a8088"), (1, "#5a6068")]))
    s.poly([(672, 162), (600, 140), (600, 620), (672, 598)], "none", stroke="#2a2e34", width=3)
    for k in range(6):
        s.poly([(612, 190 + k * 14), (652, 200 + k * 13), (652, 204 + k * 13), (612, 194 + k * 14)], "#2a2e34")


def draw_bg16_item10(s):
    # The broom, its bristles worn to one side.
    s.line(770, 190, 770, 470, "#a08050", 10)
    s.poly([(740, 470), (800, 470), (820, 590), (720, 590)], "#b89a60")
    for k in range(9):
        s.line(728 + k * 11, 480, 724 + k * 12, 588, "#7a6238", 2, 0.7)
    s.rect(740, 466, 60, 10, "#5a4428")


BIRD_ROWS, BIRD_COLS = 5, 15


def bird_at(s, x, y, colour, facing=1, opacity=0.55):
    """One swallow of the wallpaper's repeat in flight, its head towards
    `facing` (1 right, -1 left): swept wings, a forked tail behind."""
    f = facing
    # Body from the forked tail to the head.
    s.path(f"M{x - 16 * f},{y - 5} L{x - 9 * f},{y} L{x - 16 * f},{y + 5} L{x - 6 * f},{y + 2} "
           f"C{x},{y + 4} {x + 8 * f},{y + 3} {x + 12 * f},{y} C{x + 8 * f},{y - 3} {x},{y - 4} {x - 6 * f},{y - 2} Z",
           colour, opacity)
    # The wings swept back, one up and one down.
    s.path(f"M{x + 2 * f},{y - 2} C{x - 2 * f},{y - 10} {x - 8 * f},{y - 14} {x - 14 * f},{y - 15} "
           f"C{x - 6 * f},{y - 9} {x - 3 * f},{y - 5} {x - 2 * f},{y - 1} Z", colour, opacity)
    s.path(f"M{x + 2 * f},{y + 2} C{x - 2 * f},{y + 9} {x - 6 * f},{y + 12} {x - 11 * f},{y + 13} "
           f"C{x - 5 * f},{y + 8} {x - 3 * f},{y + 5} {x - 2 * f},{y + 1} Z", colour, opacity)
    s.circle(x + 8 * f, y - 1, 1.4, INK, opacity)


# The wallpaper's one wrong bird: between the two friends' portraits, where
# a player looks while they talk about it.
ODD_BIRD = (2, 7)


def bird_paper(s, x0, x1, y0, rows, colour, odd=None, opacity=0.5):
    """Rows of swallows in flight, all towards the right, each row offset
    by half a repeat; `odd` (row, column) flies the other way."""
    for row in range(rows):
        for col in range(BIRD_COLS):
            x = x0 + 30 + col * 60 + (row % 2) * 30
            if x > x1 - 20:
                continue
            bird_at(s, x, y0 + 30 + row * 62, colour, -1 if (row, col) == odd else 1, opacity)


def south_shell(s, r):
    r.shell(s, SOUTH_CREAM, WALNUT, "#2a2620", side=shade(SOUTH_CREAM, -0.2))
    r.skirting(s)
    r.cornice(s, shade(STEEL, -0.5))


def draw_bg17(s):
    r = Room((200, 90, 1080, 600))
    south_shell(s, r)
    # The wallpaper's repeat: rows of swallows in flight, all flying
    # towards the window side (the next view); one flies the other way.
    bird_paper(s, r.x0, r.x1, r.y0, BIRD_ROWS, shade(STEEL, -0.35), ODD_BIRD)
    # The guest bed under the papered wall.
    s.soft_shadow(440, 630, 230, 16, 0.6)
    s.rect(230, 400, 30, 230, WALNUT_D)
    s.rect(230, 490, 420, 110, s.linear(0, 490, 0, 600, [(0, "#d8d0c0"), (1, "#9a9080")]))
    s.rect(260, 470, 130, 40, "#e8e2d4", rx=12)
    s.path("M230,520 C360,500 520,540 650,520 L650,600 L230,600 Z", "#6a7078", 0.8)
    s.rect(630, 460, 24, 170, WALNUT_D)
    # The closet in the right-hand wall.
    s.rect(740, 140, 300, 470, shade(WALNUT, -0.2))
    s.rect(750, 150, 280, 450, "#1a120c")
    motes(s, 260, 120, 760, 480)


def draw_bg17_close(s):
    # The closet's two doors, shut, with a small lock between them.
    for x in (756, 896):
        s.rect(x, 156, 134, 438, s.linear(x, 0, x + 134, 0, [(0, shade(SOUTH_CREAM, -0.3)), (0.5, SOUTH_CREAM),
                                                          (1, shade(SOUTH_CREAM, -0.35))]))
        s.rect(x + 16, 176, 102, 180, shade(SOUTH_CREAM, -0.15), stroke=shade(SOUTH_CREAM, 0.15), width=2)
        s.rect(x + 16, 380, 102, 190, shade(SOUTH_CREAM, -0.15), stroke=shade(SOUTH_CREAM, 0.15), width=2)
    s.line(890, 156, 890, 594, WALNUT_D, 4)


def draw_bg17_close_door(s):
    # The lock plate where the two doors meet.
    s.rect(872, 340, 36, 76, STEEL, stroke="#3a3e44", width=3)
    s.circle(890, 366, 6, "#1a1a1c")
    s.rect(887, 366, 6, 18, "#1a1a1c")
    s.circle(876, 400, 5, shade(STEEL, 0.3))
    s.circle(904, 400, 5, shade(STEEL, 0.3))


def draw_bg17_knife(s):
    # Kitchen knives driven into the closet doors, points down.
    for k, (x, y) in enumerate(((800, 220), (860, 300), (930, 250), (990, 330), (830, 420))):
        s.poly([(x - 5, y), (x + 5, y), (x + 3, y + 70), (x, y + 84), (x - 3, y + 70)], "#c8ccd2")
        s.rect(x - 7, y - 46, 14, 46, "#3a2a1e")
        s.line(x - 2, y + 4, x - 1, y + 66, "#ffffff", 1.5, 0.5)


def draw_bg18(s):
    r = Room((220, 90, 1060, 600))
    south_shell(s, r)
    bird_paper(s, r.x0, r.x1, r.y0, BIRD_ROWS, shade(STEEL, -0.35), opacity=0.4)
    # The window with its shaft of moonlight across the floor.
    window_moon(s, 520, 130, 260, 250)
    light_shaft(s, ((520, 380), (780, 380)), ((560, 720), (1000, 720)), MOON, 0.18)
    # The tall wardrobe on the right, a bundle out of reach on top.
    s.rect(860, 120, 180, 480, s.linear(860, 0, 1040, 0, [(0, WALNUT_D), (0.5, WALNUT), (1, WALNUT_D)]))
    s.line(950, 130, 950, 590, "#1a120c", 3)
    s.circle(938, 360, 5, BRASS)
    s.circle(962, 360, 5, BRASS)
    motes(s, 520, 380, 300, 300, 30, "#dce4f4")


def draw_bg18_hanger(s):
    # The bentwood clothes hanger: a turned pole on three splayed feet, its
    # curled arms at the top.
    wood = "#6a4a30"
    s.ellipse(365, 608, 76, 12, "#000000", opacity=0.35)
    for dx in (-60, 0, 60):
        s.line(365, 560, 365 + dx, 606, shade(wood, -0.2), 9)
    s.line(365, 204, 365, 580, shade(wood, -0.35), 14)
    s.line(365, 204, 365, 580, wood, 9)
    s.line(362, 210, 362, 570, shade(wood, 0.35), 2, opacity=0.6)
    for a in (-0.9, -0.35, 0.35, 0.9):
        s.path(f"M365,226 q{80 * a},-10 {110 * a},40", stroke=wood, width=8, cap="round")
        s.circle(365 + 110 * a, 266, 6, shade(wood, -0.2))
    s.circle(365, 198, 13, wood)
    s.path("M365,300 C335,300 325,340 365,340 C405,340 395,300 365,300", stroke=wood, width=6)


def draw_bg18_item08(s):
    # The mop from the bath hooked by its head-clamp on the hanger's arm,
    # handle up: the clamp and strands hang low, the bare end near the top.
    wood = "#b89868"
    s.line(850, 150, 850, 560, shade(wood, -0.4), 12)
    s.line(850, 150, 850, 560, wood, 8)
    s.line(848, 154, 848, 556, shade(wood, 0.35), 2, opacity=0.7)
    s.rect(826, 540, 48, 18, "#707478", rx=4, stroke="#3a3c3e", width=2)
    for k in range(7):
        x = 828 + k * 7
        s.path(f"M{x},556 C{x - 4},574 {x + 5},586 {x - 2 + k % 3 * 3},602", stroke="#c8c4b8", width=5, cap="round")


def draw_bg18_item09_1(s):
    # The wire hook twisted onto the handle's end.
    s.line(850, 150, 850, 176, STEEL, 4)
    s.path("M850,150 C846,126 872,118 878,138 C880,148 872,154 866,150", stroke=STEEL, width=4)


def bundle(s, x, y):
    # The bundle in its old cloth wrapper, knotted on top.
    cloth = "#8a7a60"
    s.ellipse(x + 45, y + 30, 50, 6, "#000000", opacity=0.3)
    s.path(f"M{x},{y + 28} C{x},{y + 4} {x + 90},{y + 4} {x + 90},{y + 28} Z", cloth, stroke=shade(cloth, -0.4),
           width=2)
    s.line(x + 10, y + 16, x + 80, y + 16, shade(cloth, -0.35), 2)
    s.path(f"M{x + 38},{y + 8} q7,-12 14,0 M{x + 45},{y + 8} l-8,-8 M{x + 45},{y + 8} l8,-8",
           stroke=shade(cloth, -0.3), width=3)


def draw_bg18_tutumi(s):
    bundle(s, 900, 86)


def draw_bg18_tutumi_yuka(s):
    bundle(s, 930, 600)


def draw_bg18_item09_2(s):
    s.path("M700,650 C690,624 720,612 732,636 L742,660", stroke=STEEL, width=4)
    s.glow(716, 640, 30, "#e0e8f8", 0.4)


view("bg13", "Stair landing: the window onto the moon, the stair turning below, a grandfather clock stopped.", [
    Obj("tap_bg13_mado", (510, 100, 240, 280), note="the landing window and the moon"),
    Obj("tap_bg13_tokei", (830, 140, 140, 470), note="the grandfather clock, stopped"),
])(draw_bg13)

view("bg14", "Top of the back stair: the well of the stair, the banister, a low door at the end of the corridor.", [
    Obj("tap_bg14_door", (546, 250, 188, 330), note="the low door"),
    Obj("tap_bg14_tesuri", (10, 400, 330, 200), note="the banister over the back stair"),
])(draw_bg14)

view("bg15", "Organ room: a small pipe organ with a carved lid under its row of pipes.", [
    Obj("tap_bg15_orugan", (420, 340, 440, 270), note="the organ and its carved lid"),
    Obj("tap_bg15_pipe", (446, 140, 404, 196), note="the organ's pipes"),
])(draw_bg15)

view("bg16", "Organ room, the other wall: music stands, sheet music and a tall metal locker.", [
    Obj("tap_bg16_gakufu", (270, 320, 160, 290), note="the music stand and the sheet music"),
    Obj("tap_bg16_locker", (660, 150, 220, 460), note="the tall metal locker, shut"),
    Obj("bg16_locker_open", (598, 138, 282, 484), draw_bg16_locker_open, note="the locker door swung open"),
    Obj("bg16_item10", (714, 186, 112, 408), draw_bg16_item10, note="the broom inside the locker (item10)"),
])(draw_bg16)

view("bg17", "South room: a guest bed under wallpaper of birds in flight, a closet in the right-hand wall.", [
    Obj("tap_bg17_moyou", (210, 100, 520, 300), note="the wallpaper's pattern of swallows; one flies the other way"),
    Obj("tap_bg17_bed", (236, 460, 420, 160), note="the guest bed"),
    Obj("bg17_close", (750, 150, 286, 450), draw_bg17_close, tappable=False, note="the closet shut"),
    Obj("bg17_knife", (780, 170, 230, 340), draw_bg17_knife, note="kitchen knives standing in the closet doors"),
    Obj("bg17_close_door", (750, 150, 286, 450), draw_bg17_close_door, note="the closet door, locked",
        components=[doorshake()]),
])(draw_bg17)

view("bg18", "South room, window side: a window with a shaft of moonlight, a bentwood hanger, a tall wardrobe.", [
    Obj("tap_bg18_mado", (510, 120, 280, 270), note="the window"),
    Obj("tap_bg18_tansu", (860, 96, 180, 504), note="the tall wardrobe and the bundle on top"),
    Obj("tap_bg18_madohikari", (680, 610, 80, 70), note="the glint in the moonlight on the floor", active=False),
    Obj("bg18_hanger", (280, 180, 170, 440), draw_bg18_hanger, note="the bentwood clothes hanger"),
    Obj("bg18_item08", (790, 110, 120, 500), draw_bg18_item08,
        note="the mop hooked on the hanger once it stands by the wardrobe (item08)",
        children=[Obj("bg18_item09_1", (830, 110, 60, 70), draw_bg18_item09_1, active=True,
                      note="the wire hook at the mop's end")]),
    Obj("bg18_tutumi", (896, 70, 100, 50), draw_bg18_tutumi, tappable=False,
        note="the bundle on top of the wardrobe, out of reach"),
    Obj("bg18_tutumi_yuka", (926, 584, 100, 50), draw_bg18_tutumi_yuka, tappable=False,
        note="the bundle fallen to the floor"),
    Obj("bg18_item09_2", (680, 600, 80, 80), draw_bg18_item09_2, tappable=False,
        note="the wire hook on the floor (item09): the glint over it takes the tap"),
])(draw_bg18)



# --- below ground: the cellar (bg21, bg22): stone and earth, rust; the
# workshop (bg23, bg24): iron and oil, sick green (old lamp glass). No
# daylight reaches down here: each view is lit by the friends' torch, a pool
# of light on what matters with the rest falling off into the dark.
STONE = "#6e675a"
EARTH = "#4c3e2e"
RUST = "#a8542a"        # cellar accent: iron gone to rust
TIMBER = "#5a4430"      # the joists of the ground floor overhead
IRON_D = "#34363a"
OIL = "#2c2a22"
LAMP_GREEN = "#9ab85a"  # workshop accent: the old lamp glass


def stone_blocks(s, x0, y0, x1, y1, colour, course=44):
    """Dressed stone laid in courses over a rectangle of wall: each block a
    slightly different shade, the mortar the darker wall between them."""
    s.rect(x0, y0, x1 - x0, y1 - y0, shade(colour, -0.45))
    y, row = y0, 0
    while y < y1:
        h = min(course, y1 - y)
        x = x0 - (row % 2) * course * 0.8
        while x < x1:
            w = random.uniform(course * 1.3, course * 2.3)
            a, b = max(x, x0), min(x + w, x1)
            if b - a > 6 and h > 6:
                s.rect(a + 2, y + 2, b - a - 4, h - 4, shade(colour, random.uniform(-0.2, 0.06)), rx=3)
                s.rect(a + 4, y + 3, b - a - 8, 3, shade(colour, 0.2), 0.35)
            x += w
        y += course
        row += 1


def stone_side(s, wall, colour, courses=9):
    """Courses of stone on a side wall, in perspective: the wall's plane,
    its bed joints running to the back and staggered head joints."""
    a, b, c, d = wall(0, 0), wall(1, 0), wall(1, 1), wall(0, 1)
    s.poly([a, b, c, d], s.linear(a[0], 0, b[0], 0, [(0, shade(colour, -0.5)), (1, shade(colour, -0.2))]))
    for i in range(courses + 1):
        v = i / courses
        p, q = wall(0, v), wall(1, v)
        s.line(p[0], p[1], q[0], q[1], shade(colour, -0.65), 3, 0.8)
        if i == courses:
            break
        for k in range(7):
            t = (k + (0.5 if i % 2 else 0)) / 7
            if t >= 1:
                continue
            p, q = wall(t, v), wall(t, (i + 1) / courses)
            s.line(p[0], p[1], q[0], q[1], shade(colour, -0.65), max(1.5, 4 * (1 - t)), 0.7)


def joists(s, r, count=7, colour=TIMBER):
    """The ground floor's joists overhead, running from the front to the
    back wall, with the boards between them in shadow."""
    for k in range(count):
        u0, u1 = (k + 0.3) / count, (k + 0.62) / count
        top = [(lerp(-200, W + 200, u0), 0), (lerp(-200, W + 200, u1), 0)]
        back = [(lerp(r.x0, r.x1, u1), r.y0), (lerp(r.x0, r.x1, u0), r.y0)]
        s.poly(top + back, s.linear(0, 0, 0, r.y0, [(0, shade(colour, -0.5)), (1, colour)]))
        s.line(top[1][0], 0, back[0][0], r.y0, shade(colour, -0.6), 3, 0.8)
    s.rect(r.x0, r.y0 - 4, r.x1 - r.x0, 14, shade(colour, -0.3))


def earth_floor(s, r, colour=EARTH):
    """A floor of trodden earth with a few flagstones sunk in it, smaller
    the further back they lie."""
    s.poly([(0, H), (r.x0, r.y1), (r.x1, r.y1), (W, H)],
           s.linear(0, r.y1, 0, H, [(0, shade(colour, -0.4)), (1, colour)]))
    for _ in range(9):
        xb = lerp(r.x0 - 200, r.x1 + 200, random.random())
        yb = lerp(r.y1 + 10, H - 20, random.random() ** 0.8)
        cx, cy = r.floor_at(xb, yb)
        nearness = (yb - r.vy) / (r.y1 - r.vy)
        s.ellipse(cx, cy, 34 * nearness, 9 * nearness, shade(STONE, -0.25), 0.55)
    for _ in range(40):
        x, y = random.uniform(0, W), random.uniform(r.y1 + 6, H)
        s.circle(x, y, random.uniform(1, 2.6), shade(colour, random.choice((-0.4, 0.25))), 0.6)


def drag_marks(s, track):
    """Two heel furrows through the ash where someone was dragged along
    `track`, a list of (x, y, half the furrows' spacing): the ash pushed
    pale to the sides, the furrows dark."""
    def offset(sign):
        out = []
        for i, (x, y, gap) in enumerate(track):
            (ax, ay, _), (bx, by, _) = track[max(i - 1, 0)], track[min(i + 1, len(track) - 1)]
            length = math.hypot(bx - ax, by - ay) or 1
            out.append((x - sign * gap * (by - ay) / length, y + sign * gap * (bx - ax) / length))
        return out
    widest = max(gap for _, _, gap in track)
    s.polyline([(x, y) for x, y, _ in track], "#b8b0a0", widest * 2 + 10, 0.14)
    for sign in (1, -1):
        s.polyline(offset(sign), "#14100c", max(2, widest * 0.35), 0.55)
        s.polyline([(x, y - 2) for x, y in offset(sign)], "#c8c0b0", 1.5, 0.3)


def cellar_shell(s, r):
    """The cellar: stone walls, earth floor, the joists of the ground floor
    overhead (the kitchen and the east room above)."""
    s.rect(0, 0, W, H, "#15110d")
    stone_side(s, r.left, STONE)
    stone_side(s, r.right, STONE)
    stone_blocks(s, r.x0, r.y0, r.x1, r.y1, STONE)
    earth_floor(s, r)
    joists(s, r)
    # Damp coming up the stone from the floor.
    s.rect(r.x0, r.y1 - 120, r.x1 - r.x0, 120, s.linear(0, r.y1 - 120, 0, r.y1, [(0, "#1a2018", 0), (1, "#1a2018", 0.5)]))
    for side in (r.left, r.right):
        s.poly([side(0, 0.8), side(1, 0.8), side(1, 1), side(0, 1)], "#101410", 0.3)
    for a, b in (((r.x0, r.y0), (r.x0, r.y1)), ((r.x1, r.y0), (r.x1, r.y1)), ((r.x0, r.y1), (0, H)),
                 ((r.x1, r.y1), (W, H))):
        s.line(a[0], a[1], b[0], b[1], INK, 3, 0.5)


def rusty_hook(s, x, y, size=1.0):
    """An iron hook driven into a beam or the wall, gone to rust."""
    s.rect(x - 4 * size, y - 6 * size, 8 * size, 10 * size, shade(RUST, -0.4))
    s.path(f"M{x},{y} l0,{18 * size} c0,{12 * size} {-14 * size},{12 * size} {-14 * size},{2 * size}",
           stroke=RUST, width=5 * size, cap="round")


def jar(s, x, base, w, h, body, lid=RUST, glass=False, fill=None):
    """A storage jar standing on a shelf at `base`: stoneware with a
    paper-and-string lid, or glass showing what is kept in it."""
    s.ellipse(x, base, w * 0.55, 4, "#000000", 0.35)
    if glass:
        s.rect(x - w / 2, base - h, w, h, shade(body, -0.1), 0.55, rx=w * 0.18)
        s.rect(x - w / 2 + 3, base - h * 0.78, w - 6, h * 0.74, fill, 0.9, rx=w * 0.14)
        for k in range(3):
            s.circle(x - w * 0.2 + k * w * 0.2, base - h * (0.3 + 0.15 * (k % 2)), w * 0.1, shade(fill, -0.3), 0.8)
        s.rect(x - w / 2 + 4, base - h + 6, 4, h - 14, "#ffffff", 0.25)
        s.rect(x - w * 0.42, base - h - 8, w * 0.84, 10, lid, rx=2)
    else:
        s.path(f"M{x - w * 0.32},{base - h} C{x - w * 0.62},{base - h * 0.8} {x - w * 0.6},{base - h * 0.1} "
               f"{x - w * 0.36},{base} L{x + w * 0.36},{base} C{x + w * 0.6},{base - h * 0.1} "
               f"{x + w * 0.62},{base - h * 0.8} {x + w * 0.32},{base - h} Z",
               s.linear(x - w / 2, 0, x + w / 2, 0, [(0, shade(body, -0.35)), (0.45, body), (1, shade(body, -0.45))]))
        s.ellipse(x, base - h, w * 0.34, 5, shade(body, -0.5))
        # The paper cover tied on with string; the older ones' paper gone brown.
        s.path(f"M{x - w * 0.4},{base - h + 2} C{x - w * 0.3},{base - h - 14} {x + w * 0.3},{base - h - 14} "
               f"{x + w * 0.4},{base - h + 2} Z", "#c8b890" if lid != RUST else "#9a7a50")
        s.line(x - w * 0.36, base - h + 2, x + w * 0.36, base - h + 2, "#3a2a1a", 2)
        s.rect(x - w * 0.16, base - h * 0.62, w * 0.32, h * 0.3, "#d8ccaa", 0.75)


def sack(s, x, y, w, h, colour="#8a7452", tied=True, split=False, lean=0):
    """A sack slumped on the floor, the centre of its foot at (x, y): a
    full body narrowing to a neck `lean` to one side, gathered and tied
    with rope or left open and folded over."""
    nx, ny = x + lean, y - h * 0.8
    s.soft_shadow(x, y, w * 0.62, 12, 0.7)
    s.path(f"M{x - w / 2},{y} C{x - w * 0.66},{y - h * 0.42} {nx - w * 0.52},{y - h * 0.74} {nx - w * 0.13},{ny} "
           f"L{nx + w * 0.13},{ny} C{nx + w * 0.52},{y - h * 0.74} {x + w * 0.66},{y - h * 0.42} {x + w / 2},{y} "
           f"C{x + w * 0.2},{y + 8} {x - w * 0.2},{y + 8} {x - w / 2},{y} Z",
           s.linear(x - w / 2, 0, x + w / 2, 0, [(0, shade(colour, -0.45)), (0.45, colour), (1, shade(colour, -0.55))]))
    # The weave and the creases where it sags.
    for k in range(5):
        yy = y - h * (0.1 + k * 0.15)
        s.path(f"M{x - w * 0.44},{yy} C{x - w * 0.1},{yy + 7} {x + w * 0.2},{yy - 5} {x + w * 0.46},{yy + 3}",
               stroke=shade(colour, -0.3), width=1.5, stroke_opacity=0.5)
    s.path(f"M{nx - w * 0.05},{ny + 6} C{x - w * 0.12},{y - h * 0.5} {x - w * 0.2},{y - h * 0.25} {x - w * 0.14},{y - 6}",
           stroke=shade(colour, -0.4), width=2.5, stroke_opacity=0.6)
    if tied:
        top = shade(colour, -0.08)
        s.path(f"M{nx - w * 0.13},{ny} C{nx - w * 0.26},{ny - h * 0.1} {nx - w * 0.2},{ny - h * 0.2} {nx - w * 0.08},{ny - h * 0.16} "
               f"C{nx - w * 0.02},{ny - h * 0.24} {nx + w * 0.1},{ny - h * 0.22} {nx + w * 0.1},{ny - h * 0.14} "
               f"C{nx + w * 0.24},{ny - h * 0.16} {nx + w * 0.24},{ny - h * 0.04} {nx + w * 0.13},{ny} Z", top,
               stroke=shade(colour, -0.4), width=1.5)
        s.rect(nx - w * 0.15, ny - 5, w * 0.3, 9, "#b09868", rx=4)
        s.path(f"M{nx + w * 0.1},{ny + 2} q{w * 0.08},{h * 0.12} {w * 0.02},{h * 0.22}", stroke="#b09868", width=3)
    else:
        # The open mouth folded over to one side.
        s.path(f"M{nx - w * 0.13},{ny} C{nx},{ny - h * 0.1} {nx + w * 0.3},{ny - h * 0.06} {nx + w * 0.36},{ny + h * 0.12} "
               f"C{nx + w * 0.24},{ny + h * 0.14} {nx + w * 0.1},{ny + h * 0.06} {nx + w * 0.13},{ny} Z", shade(colour, -0.15),
               stroke=shade(colour, -0.45), width=1.5)
    if split:
        # Torn at the side: charcoal spilling out onto the earth.
        s.poly([(x + w * 0.22, y - h * 0.42), (x + w * 0.3, y - h * 0.3), (x + w * 0.27, y - h * 0.2),
                (x + w * 0.36, y - h * 0.08), (x + w * 0.44, y - h * 0.2), (x + w * 0.4, y - h * 0.34)], "#141010")
        for _ in range(22):
            cx, cy = x + w * 0.42 + random.uniform(0, w * 0.45), y - random.uniform(-4, 14)
            r = random.uniform(3, 7)
            s.poly([(cx - r, cy), (cx - r * 0.2, cy - r * 0.8), (cx + r, cy - r * 0.3), (cx + r * 0.5, cy + r * 0.5)],
                   "#1e1c1a", stroke="#3a3834", width=1)


def draw_bg21(s):
    r = Room((330, 120, 990, 560))
    cellar_shell(s, r)
    # The trap in the kitchen floor, open overhead, and the steps down from
    # it along the left wall to the cellar floor in front.
    s.poly([(40, 0), (250, 0), (232, 40), (60, 40)], "#2a2c3a")
    s.poly([(40, 0), (250, 0), (232, 40), (60, 40)], "#c8b890", 0.3)
    light_shaft(s, ((60, 40), (232, 40)), ((120, 700), (360, 700)), "#9aa4c0", 0.12)
    stringer = "#3a2a1c"
    s.poly([(20, 0), (52, 0), (258, 700), (214, 720)], stringer)
    s.poly([(196, 0), (232, 0), (420, 690), (380, 700)], shade(stringer, 0.1))
    for k in range(8):
        t = (k + 0.6) / 8.4
        xl, xr, y = lerp(36, 236, t), lerp(214, 400, t), lerp(20, 690, t)
        s.poly([(xl, y), (xr, y), (xr + 6, y + 16), (xl + 6, y + 16)], shade("#7a5a3a", -0.25 + 0.3 * t))
        s.rect(xl + 6, y + 16, xr - xl, 8, shade(stringer, -0.3))
    # Ash the sweeping left on the lowest treads.
    for _ in range(30):
        t = random.uniform(0.78, 1)
        s.circle(lerp(36, 236, t) + random.uniform(10, 160), lerp(20, 690, t) + random.uniform(-2, 6),
                 random.uniform(1, 3), "#a8a49a", 0.5)
    # Drag marks in the ash from the foot of the steps to the far end.
    drag_marks(s, [(360, 716, 16), (470, 676, 14), (600, 650, 12), (720, 632, 10), (830, 604, 8)])
    # Shelves of jars against the back wall: plum, pickles, miso, and
    # stoneware crocks whose paper lids have gone brown.
    s.soft_shadow(650, 562, 230, 10, 0.7)
    for x in (452, 846):
        s.rect(x - 8, 168, 16, 394, shade(TIMBER, -0.2))
    shelves = (256, 352, 448, 544)
    for y in shelves:
        s.rect(444, y, 410, 12, TIMBER)
        s.rect(444, y + 12, 410, 4, shade(TIMBER, -0.5))
    goods = [
        [(494, 30, 54, "#7a3a2c", True, "#8e2a2a"), (546, 34, 62, "#7a3a2c", True, "#9a3028"), (600, 40, 70, "#7a6a4a", False, None),
         (662, 28, 50, "#6a7a5a", True, "#6a7a3a"), (716, 40, 66, "#7a6a4a", False, None), (786, 36, 60, "#8a6a3a", True, "#b07a2a")],
        [(490, 44, 72, "#6a5238", False, None), (556, 30, 56, "#6a7a5a", True, "#7a8a3a"), (612, 30, 56, "#6a7a5a", True, "#5a7034"),
         (676, 46, 74, "#6a5238", False, None), (752, 32, 58, "#7a3a2c", True, "#8e2a2a"), (806, 28, 46, "#8a6a3a", True, "#b07a2a")],
        [(500, 50, 78, "#5a4a36", False, None), (574, 34, 60, "#8a6a3a", True, "#a8702a"), (640, 50, 80, "#5a4a36", False, None),
         (724, 34, 60, "#7a3a2c", True, "#922c28"), (796, 44, 70, "#5a4a36", False, None)],
    ]
    for y, row in zip(shelves[1:], goods):
        for x, w, h, body, glass, fill in row:
            jar(s, x, y, w, h, body, RUST if not glass else shade(RUST, -0.2), glass, fill)
    # On the floor below the shelves, two big crocks for pickling.
    for x, w in ((540, 92), (760, 84)):
        jar(s, x, 600, w, 88, "#5a4634", RUST)
    # Sacks of rice and charcoal slumped on the right, one split open.
    sack(s, 1140, 650, 160, 140, "#6a5a44", tied=False, lean=-16)
    sack(s, 1010, 632, 150, 160, lean=12)
    sack(s, 900, 612, 124, 120, "#7a6448", split=True, lean=-10)
    # Rust on the walls: hooks in the joists, an iron ring for a lantern.
    for x in (610, 760, 900):
        rusty_hook(s, x, 124, 1.1)
    s.circle(1050, 270, 16, "none", stroke=RUST, width=5)
    s.rect(1044, 248, 12, 12, shade(RUST, -0.4))
    s.path("M1004,330 C1000,390 1010,430 1006,470", stroke=shade(RUST, -0.2), width=3, stroke_opacity=0.6)
    motes(s, 420, 200, 520, 360, 24, "#f2dcb8")


def draw_bg22(s):
    r = Room((300, 130, 1000, 560))
    cellar_shell(s, r)
    # The far end runs under the hill: a low arch in the back wall and
    # stone steps going down into the dark, to the workshop's iron door.
    # Far below, a faint green: the old lamp glass of the workshop.
    s.path("M340,560 L340,330 C340,250 480,250 480,330 L480,560 Z", shade(STONE, -0.3))
    s.path("M356,560 L356,336 C356,272 464,272 464,336 L464,560 Z", "#07090a")
    for k in range(5):
        y = 560 - k * 34
        s.rect(364 + k * 6, y - 10, 92 - k * 12, 10, shade(STONE, -0.35 - k * 0.08))
    s.glow(410, 360, 60, LAMP_GREEN, 0.22)
    for k in range(9):
        a = math.pi + k * math.pi / 8
        s.line(410 + 62 * math.cos(a), 330 + 70 * math.sin(a), 410 + 78 * math.cos(a), 330 + 86 * math.sin(a),
               shade(STONE, -0.5), 3, 0.8)
    # The drag marks come in from the front and go down under the arch.
    drag_marks(s, [(300, 720, 16), (330, 660, 13), (370, 610, 10), (400, 566, 7)])
    # Barrels: three casks lying on a rack, two standing in front, their
    # iron hoops rusted through.
    s.soft_shadow(700, 580, 250, 14, 0.7)
    s.rect(520, 470, 380, 20, shade(TIMBER, -0.2))
    for x in (530, 880):
        s.rect(x, 470, 14, 90, shade(TIMBER, -0.4))
    for cx in (590, 710, 830):
        s.ellipse(cx, 400, 60, 70, s.radial(cx - 10, 390, 70, [(0, "#8a6440"), (1, "#4a3420")]))
        for k in range(-3, 4):
            s.line(cx + k * 16, 336 + abs(k) * 4, cx + k * 16, 464 - abs(k) * 4, "#3a2818", 2, 0.7)
        s.ellipse(cx, 400, 60, 70, "none", stroke=RUST, width=6)
        s.ellipse(cx, 400, 44, 52, "none", stroke=shade(RUST, -0.2), width=3)
        s.circle(cx + 18, 420, 7, "#2a1c10")
    for cx, top in ((620, 470), (790, 460)):
        s.path(f"M{cx - 56},{top} C{cx - 66},{top + 60} {cx - 66},{top + 100} {cx - 54},{top + 150} "
               f"L{cx + 54},{top + 150} C{cx + 66},{top + 100} {cx + 66},{top + 60} {cx + 56},{top} Z",
               s.linear(cx - 60, 0, cx + 60, 0, [(0, "#4a3420"), (0.45, "#8a6440"), (1, "#3a2818")]))
        s.ellipse(cx, top, 56, 12, "#5a4028", stroke="#3a2818", width=2)
        for k in range(-2, 3):
            s.line(cx + k * 20, top + 10, cx + k * 22, top + 148, "#3a2818", 2, 0.6)
        for dy in (24, 126):
            s.path(f"M{cx - 62},{top + dy} Q{cx},{top + dy + 14} {cx + 62},{top + dy}", stroke=RUST, width=7)
    s.soft_shadow(705, 626, 180, 12, 0.5)
    # A wooden post by the barrels with an iron hook in it: the crank
    # handle hangs there while nobody needs it.
    s.rect(930, 150, 36, 420, s.linear(930, 0, 966, 0, [(0, shade(TIMBER, -0.4)), (0.5, TIMBER), (1, shade(TIMBER, -0.5))]))
    rusty_hook(s, 948, 226, 1.3)
    # Firewood stacked against the right wall, log ends towards us; a coil
    # of rope on the floor by the arch.
    s.soft_shadow(1150, 600, 110, 12, 0.6)
    for row, count in enumerate((5, 4, 3, 2)):
        for k in range(count):
            cx = 1060 + row * 22 + k * 44 + random.uniform(-3, 3)
            cy = 578 - row * 38
            rr = random.uniform(19, 23)
            s.circle(cx, cy, rr, shade("#6a4a30", -0.3), stroke="#2a1c12", width=2)
            s.circle(cx, cy, rr * 0.7, "#9a7450")
            s.circle(cx, cy, rr * 0.4, "none", stroke="#7a5a3a", width=1.5)
            s.line(cx, cy, cx + rr * 0.5, cy - rr * 0.3, "#5a4028", 1.5, 0.7)
    for k in range(4):
        s.ellipse(230, 650 - k * 7, 60 - k * 4, 16 - k, "none", stroke="#8a7450", width=6)
    r.cobweb(s, "left", 110, 0.4)
    motes(s, 500, 220, 500, 320, 20, "#f2dcb8")


def draw_bg22_item15(s):
    # The crank handle hung on its hook by the bend: the long shaft down to
    # the square socket, greasy and black; the arm across; the wooden grip
    # standing up at the arm's end.
    iron = "#74747a"
    outline = "#1c1c1e"
    s.path("M948,250 L948,412", stroke=outline, width=20, cap="round")
    s.path("M948,250 L948,412", stroke=iron, width=13, cap="round")
    s.path("M948,250 L1008,250", stroke=outline, width=20, cap="round")
    s.path("M948,250 L1008,250", stroke=iron, width=13, cap="round")
    s.line(944, 256, 944, 404, shade(iron, 0.5), 3, 0.7)
    s.line(952, 246, 1004, 246, shade(iron, 0.5), 3, 0.7)
    s.rect(994, 184, 28, 64, "#7a5634", rx=10, stroke=outline, width=3)
    s.rect(999, 190, 7, 50, shade("#7a5634", 0.4), 0.7)
    # The square socket, black with old grease, a drip under it.
    s.rect(934, 404, 28, 34, "#141416", stroke=outline, width=3)
    s.rect(941, 413, 14, 14, "#050505")
    s.rect(936, 406, 6, 28, "#6a6a70", 0.5)
    s.path("M948,438 C946,446 950,452 948,458", stroke="#0a0a0a", width=4)
    for x, y in ((948, 320), (962, 252), (948, 372)):
        s.circle(x, y, 5, RUST, 0.85)
    # The hook over the bend.
    s.path("M940,224 L940,246 C940,262 958,262 958,248", stroke=shade(RUST, -0.2), width=6, cap="round")


def workshop_shell(s, r):
    """The underground workshop: stone below, walls blackened by lamp oil
    above, iron pipes along them, a concrete floor stained with oil."""
    s.rect(0, 0, W, H, "#0e0f0d")
    wall = "#4a4c44"
    stone_side(s, r.left, wall, 8)
    stone_side(s, r.right, wall, 8)
    stone_blocks(s, r.x0, r.y0, r.x1, r.y1, wall, 40)
    s.rect(r.x0, r.y0, r.x1 - r.x0, (r.y1 - r.y0) * 0.5,
           s.linear(0, r.y0, 0, lerp(r.y0, r.y1, 0.5), [(0, OIL, 0.85), (1, OIL, 0)]))
    floor = "#46443c"
    s.poly([(0, H), (r.x0, r.y1), (r.x1, r.y1), (W, H)], s.linear(0, r.y1, 0, H, [(0, shade(floor, -0.4)), (1, floor)]))
    for k in range(6):
        cx, cy = r.floor_at(lerp(r.x0, r.x1, random.random()), lerp(r.y1 + 20, H, random.random()))
        s.ellipse(cx, cy, random.uniform(40, 90), random.uniform(8, 18), OIL, 0.5)
    joists(s, r, 5, "#3a3026")
    # Iron pipes run along the back wall under the ceiling and down a corner.
    s.line(r.x0, r.y0 + 40, r.x1, r.y0 + 40, IRON_D, 14, cap="butt")
    s.line(r.x0, r.y0 + 36, r.x1, r.y0 + 36, shade(IRON_D, 0.4), 3, 0.6, cap="butt")
    for x in range(int(r.x0) + 80, int(r.x1), 160):
        s.rect(x - 6, r.y0 + 30, 12, 22, shade(IRON_D, -0.3))
    s.line(r.x1 - 30, r.y0 + 40, r.x1 - 30, r.y1, IRON_D, 14, cap="butt")
    for a, b in (((r.x0, r.y0), (r.x0, r.y1)), ((r.x1, r.y0), (r.x1, r.y1)), ((r.x0, r.y1), (0, H)),
                 ((r.x1, r.y1), (W, H))):
        s.line(a[0], a[1], b[0], b[1], INK, 3, 0.5)


def shifted(s, mark, dx, dy):
    """Moves what was drawn on s since `mark` (a length of its body) by
    (dx, dy), gradients included; returns the new mark."""
    s.body[mark:] = [f'<g transform="translate({dx},{dy})">' + "".join(s.body[mark:]) + "</g>"]
    return len(s.body)


def draw_bg24(s):
    # Seen from higher up than the other rooms, so that the floor where the
    # heap lies shows above the talk window.
    r = Room((300, 60, 980, 380))
    workshop_shell(s, r)
    mark = len(s.body)
    # A board of tools on the left of the back wall: Seiji painted round
    # each tool in white, and the shapes of the missing ones are empty.
    s.rect(320, 190, 230, 200, "#3a3428", stroke="#1e1a14", width=4)
    steel, handle, paint = "#9a9aa0", "#6a4a30", "#d8d4c8"
    s.poly([(346, 208), (400, 208), (400, 268), (346, 280)], "none", stroke=paint, width=3)
    s.poly([(352, 214), (394, 214), (394, 262), (352, 272)], steel)
    s.rect(408, 210, 24, 80, "none", stroke=paint, width=3)
    s.rect(470, 212, 12, 74, steel, stroke=paint, width=2)
    s.rect(500, 212, 12, 74, steel, stroke=paint, width=2)
    s.path("M350,300 L366,330 L358,376 M380,300 L366,330 L376,376", stroke=paint, width=4)
    s.rect(416, 296, 32, 14, steel)
    s.rect(428, 310, 9, 64, handle)
    s.path("M476,300 L476,370 L530,370", stroke=paint, width=3)
    s.path("M482,304 L482,364 L526,364", stroke=steel, width=8)
    mark = shifted(s, mark, 0, -90)
    # The shelf of oil cans and tins on the right.
    for y in (236, 336, 436):
        s.rect(840, y, 130, 12, shade(TIMBER, -0.2))
    for x, y, w, h, c in ((850, 236, 34, 52, "#5a6a4a"), (890, 236, 28, 40, RUST), (924, 236, 40, 60, "#4a4a4e"),
                          (852, 336, 44, 56, "#6a3a28"), (934, 336, 32, 48, RUST),
                          (848, 436, 60, 70, "#4a4a4e"), (914, 436, 48, 44, "#5a5a3a")):
        s.rect(x, y - h, w, h, s.linear(x, 0, x + w, 0, [(0, shade(c, -0.4)), (0.5, c), (1, shade(c, -0.5))]), rx=3)
        s.rect(x + w * 0.3, y - h - 8, w * 0.3, 8, shade(c, -0.3))
    # One can among them is new: bright tin, its label not yet faded, lamp
    # oil bought this week.
    s.rect(900, 282, 30, 54, s.linear(900, 0, 930, 0, [(0, "#8a9098"), (0.4, "#e4e8ec"), (1, "#7a8088")]), rx=3)
    s.rect(900, 298, 30, 20, "#d8a030")
    s.rect(900, 304, 30, 6, "#b8322a")
    s.rect(908, 274, 10, 8, "#a8acb2")
    s.path("M868,448 C870,480 866,500 870,540", stroke=OIL, width=6, stroke_opacity=0.8)
    mark = shifted(s, mark, 0, -110)
    # An oil drum in the left corner, a chain heaped beside it.
    s.soft_shadow(200, 650, 90, 12, 0.7)
    s.rect(120, 470, 160, 180, s.linear(120, 0, 280, 0, [(0, "#1e2a1e"), (0.45, "#4a5a44"), (1, "#1a221a")]))
    for y in (520, 600):
        s.rect(116, y, 168, 8, shade(RUST, -0.3))
    s.ellipse(200, 470, 80, 16, "#2a342a", stroke="#141a14", width=3)
    s.circle(236, 468, 8, "#0e120e")
    s.path("M140,480 C150,520 136,560 146,600", stroke=RUST, width=4, stroke_opacity=0.6)
    for k in range(9):
        s.ellipse(310 + k * 12, 664 - (k % 3) * 5, 9, 5, "none", stroke="#5a5a5e", width=3)
    # The old oil lamp hanging from a joist, its glass gone green.
    mark = len(s.body)
    s.line(640, 0, 640, 160, "#2a2a2a", 3)
    s.path("M612,160 L668,160 L660,176 L620,176 Z", IRON_D)
    s.path("M620,176 C600,196 600,236 620,252 L660,252 C680,236 680,196 660,176 Z",
           s.radial(634, 206, 50, [(0, shade(LAMP_GREEN, 0.3)), (0.6, LAMP_GREEN), (1, shade(LAMP_GREEN, -0.5))]), 0.85)
    s.path("M628,186 C618,204 618,226 626,240", stroke="#f0f8d8", width=4, stroke_opacity=0.5)
    s.rect(612, 252, 56, 14, IRON_D)
    s.glow(640, 214, 120, LAMP_GREEN, 0.18)
    shifted(s, mark, 0, -90)
    # Stains of oil on the floor, and where the floor shows under the
    # heap, the concrete is lighter where nothing has stood for years.
    s.ellipse(620, 440, 280, 70, "#5a5850", 0.35)
    # The drag marks in the dust run from the way in straight to the heap.
    drag_marks(s, [(500, 720, 16), (540, 660, 14), (580, 600, 12), (610, 560, 10), (630, 520, 8)])
    motes(s, 420, 100, 440, 400, 22, "#e0e8c8")


def junk_heap(s):
    """The heap: broken chairs and crates, planks, sheet iron, a cart wheel,
    sacking and tins, piled over the middle of the floor."""
    s.soft_shadow(640, 640, 330, 26, 0.8)
    s.path("M330,650 C350,560 420,470 520,420 C600,384 700,380 780,420 C880,470 930,560 950,650 Z",
           s.linear(0, 380, 0, 650, [(0, "#4a4032"), (1, "#2a241c")]))
    # Sacking draped over the front of the heap.
    s.path("M380,650 C400,590 460,560 540,566 C600,570 640,600 700,590 C760,580 820,600 860,650 Z", "#6a5a40")
    for k in range(5):
        s.path(f"M{420 + k * 90},{646} C{430 + k * 90},{616} {450 + k * 90},{596} {480 + k * 90},{590}",
               stroke="#4a3e2c", width=2, stroke_opacity=0.7)
    # Crates and planks.
    s.poly([(420, 470), (560, 440), (580, 560), (440, 590)], "#7a5e3a", stroke="#3a2a1a", width=3)
    for k in range(3):
        s.line(424 + k * 4, 500 + k * 30, 566 + k * 4, 470 + k * 30, "#3a2a1a", 3)
    s.line(470, 380, 860, 500, "#8a6a44", 16)
    s.line(470, 380, 860, 500, "#5a4428", 3)
    s.line(360, 560, 620, 400, "#6a5236", 14)
    # A broken chair on its back, legs in the air.
    s.poly([(700, 430), (820, 450), (810, 480), (690, 460)], "#5a3a24")
    for x, y in ((702, 432), (812, 452)):
        s.line(x, y, x - 20, y - 90, "#5a3a24", 9)
    s.line(690, 460, 660, 520, "#5a3a24", 9)
    # Sheet iron gone to rust, a cart wheel, tins.
    s.poly([(600, 470), (720, 490), (700, 580), (580, 560)], shade(RUST, -0.2), stroke=shade(RUST, -0.5), width=3)
    s.circle(840, 560, 62, "none", stroke="#3a2a1a", width=10)
    s.circle(840, 560, 12, "#3a2a1a")
    for k in range(8):
        a = k * math.pi / 4
        s.line(840, 560, 840 + 58 * math.cos(a), 560 + 58 * math.sin(a), "#4a3420", 5)
    for x, y, c in ((500, 600, "#4a4a4e"), (540, 612, RUST), (760, 610, "#5a6a4a")):
        s.ellipse(x, y, 20, 8, shade(c, -0.3))
        s.rect(x - 20, y - 30, 40, 30, c)
        s.ellipse(x, y - 30, 20, 8, shade(c, 0.2))
    for _ in range(30):
        s.circle(random.uniform(380, 900), random.uniform(440, 640), random.uniform(1, 3), "#a8a08a", 0.35)


def draw_bg24_junk(s):
    mark = len(s.body)
    junk_heap(s)
    shifted(s, mark, 0, -90)


def draw_bg24_zuduze(s):
    # Where the heap stood, burnt into the concrete: the shape of a small
    # child lying curled on her side, head to the left, knees drawn up, one
    # hand reaching out; darkest at the middle, soft at its edges like a
    # shadow.
    child = ("M562,574 C592,564 640,564 668,574 C700,568 732,572 744,590 C754,606 742,622 722,622 "
             "C704,626 694,620 686,628 C660,636 620,634 592,630 C572,628 558,614 556,600 Z")
    arm = "M596,626 C606,642 620,652 640,654 C652,655 660,650 656,644"
    mark = len(s.body)
    for grow, alpha in ((1.14, 0.1), (1.07, 0.16), (1.0, 0.3), (0.92, 0.4)):
        g = f'<g transform="translate({650 * (1 - grow):.1f},{600 * (1 - grow):.1f}) scale({grow})">'
        s.add(g + f'<path d="{child}" fill="#0a0806" fill-opacity="{alpha}"/>'
              f'<circle cx="538" cy="588" r="24" fill="#0a0806" fill-opacity="{alpha}"/>'
              f'<path d="{arm}" fill="none" stroke="#0a0806" stroke-opacity="{alpha}" stroke-width="14" '
              f'stroke-linecap="round"/></g>')
    # Soot smudged outward at the fingertips, as hands make it.
    for x, y in ((662, 650), (670, 640)):
        s.ellipse(x, y, 12, 6, "#0a0806", 0.25)
    shifted(s, mark, -80, -180)


def draw_bg24_bone(s):
    # Small bones among scraps of pale blue cloth with a thread of red: the
    # yukata and obi she wore for the festival.
    cloth = "#8aa6c0"
    mark = len(s.body)
    s.path("M656,612 C676,598 714,598 736,606 C756,614 768,632 750,642 C726,652 690,650 668,640 Z", cloth, 0.75)
    s.path("M664,616 C690,606 720,606 744,616", stroke="#b8322a", width=4, stroke_opacity=0.75)
    bone = "#d8d0bc"
    for x1, y1, x2, y2, wdt in ((668, 630, 716, 622, 5.5), (684, 642, 734, 638, 5), (720, 612, 756, 628, 4.5)):
        s.line(x1, y1, x2, y2, shade(bone, -0.35), wdt + 3)
        s.line(x1, y1, x2, y2, bone, wdt)
        for x, y in ((x1, y1), (x2, y2)):
            s.circle(x, y, wdt * 0.9, bone)
    for k in range(4):
        s.path(f"M{686 + k * 9},{606} q6,-9 10,0", stroke=bone, width=3)
    s.glow(710, 626, 60, "#f2e6c8", 0.12)
    shifted(s, mark, -70, -190)


def draw_bg24_kanzashi(s):
    # Stage 4-3: Sayo's hairpin laid back on the concrete at her reaching
    # fingertips: the red glass bead nearest the hand, the pin running away
    # from it, the little bell on its chain beside the bead.
    s.line(600, 462, 652, 472, "#5a2e14", 6)
    s.line(600, 462, 652, 472, "#c8873a", 3.5)
    s.circle(594, 460, 9, "#c23a32", stroke="#4a0c08", width=2)
    s.circle(591, 456, 3, "#ffd8d0", 0.8)
    s.line(598, 467, 604, 476, "#a8acb4", 1.5)
    s.circle(606, 479, 5, "#b0b4bc", stroke="#5a5e66", width=1.5)
    s.glow(610, 466, 36, "#f0c0a0", 0.3)


view("bg21", "Cellar, at the foot of the kitchen steps: shelves of jars, sacks slumped on the floor; the way back "
     "up is the passage button on the move bar.", [
         Obj("tap_bg21_tana", (436, 160, 428, 400), note="the shelves of jars"),
         Obj("tap_bg21_fukuro", (836, 480, 250, 96), note="the sacks of rice and charcoal"),
         Obj("tap_bg21_kaidan", (110, 190, 240, 380), note="the steps up to the kitchen"),
     ], light=Torch(660, 400, 720, 0.5), own_random=True)(draw_bg21)

view("bg22", "Cellar, the far end: barrels on a rack, a crank handle on a hook, a low arch with steps going down.", [
    Obj("tap_bg22_taru", (524, 330, 376, 280), note="the barrels"),
    Obj("tap_bg22_kaidan", (340, 260, 140, 300), note="the low arch and the steps down to the workshop door"),
    Obj("bg22_item15", (920, 176, 114, 290), draw_bg22_item15, note="the crank handle on its hook (item15)"),
], light=Torch(720, 400, 720, 0.5), own_random=True)(draw_bg22)

view("bg24", "Workshop, the back: a tool board, a shelf of oil cans, a lamp with green glass, and a heap of junk "
     "over the middle of the floor.", [
         Obj("tap_bg24_dougu", (310, 90, 250, 220), note="the tool board, the missing tools' outlines"),
         Obj("tap_bg24_tana", (836, 56, 140, 290), note="the shelf of oil cans and tins"),
         Obj("tap_bg24_lamp", (590, 60, 100, 130), note="the old oil lamp with green glass"),
         Obj("bg24_zuduze", (390, 360, 340, 126), draw_bg24_zuduze, note="the scorched shape of a small child on the floor"),
         Obj("bg24_bone", (582, 402, 120, 62), draw_bg24_bone, note="small bones among scraps of pale blue cloth"),
         Obj("bg24_kanzashi", (580, 446, 84, 42), draw_bg24_kanzashi, tappable=False,
             note="Sayo's hairpin laid back by her hand (4-3)"),
         Obj("bg24_junk", (320, 240, 640, 350), draw_bg24_junk, note="the heap of junk over the floor"),
     ], light=Torch(620, 380, 760, 0.5), own_random=True)(draw_bg24)

# --- the underground workshop, its iron door (bg23): iron and oil, sick green ---
DOOR_IRON = "#3c4044"
DOOR_IRON_D = "#1e2124"
WORKSHOP_ARCH = (200, 40, 880, 680)  # the doorway cut in the rock (x, y, w, h)
DIAL_WHEELS = 4
DIAL_WINDOW = (560, 318, 160, 44)    # the wheels' window in the door, in the view
WORKSHOP_BACK = (420, 120, 860, 330)  # the workshop's back wall seen through the doorway


def arch_path(x, y, w, h, reverse=False):
    r = w / 2
    if reverse:  # drawn the other way round: a hole in a shape drawn before it
        return (f"M{x + w},{y + h} L{x + w},{y + r * 0.5} Q{x + w},{y} {x + r},{y} Q{x},{y} {x},{y + r * 0.5} "
                f"L{x},{y + h} Z")
    return f"M{x},{y + h} L{x},{y + r * 0.5} Q{x},{y} {x + r},{y} Q{x + w},{y} {x + w},{y + r * 0.5} L{x + w},{y + h} Z"


def in_arch(px, py):
    x, y, w, h = WORKSHOP_ARCH
    if px < x or px > x + w or py > y + h:
        return False
    shoulder = y + w / 4  # where the curve of the arch's head meets its sides
    if py >= shoulder:
        return True
    # The head is close to an ellipse through the top and the shoulders.
    cx, rx, ry = x + w / 2, w / 2, shoulder - y
    return ((px - cx) / rx) ** 2 + ((py - shoulder) / ry) ** 2 <= 1


def draw_workshop_inside(s):
    # The workshop as seen from its doorway: a brick back wall with the low
    # doorway to the back, timber overhead, flagstones underfoot; Seiji's
    # bench and tool board on the left, a stone sink on the right.
    x0, y0, x1, y1 = WORKSHOP_BACK
    s.rect(0, 0, W, H, "#14150f")
    s.poly([(0, 0), (W, 0), (x1, y0), (x0, y0)], "#1c1a14")
    for k in range(6):
        bx = x0 + k * (x1 - x0) / 5
        s.line(bx, y0, lerp(0, W, k / 5), 0, WALNUT_D, 10)
    s.poly([(0, 0), (x0, y0), (x0, y1), (0, H)], shade(STONE, -0.55))
    s.poly([(W, 0), (x1, y0), (x1, y1), (W, H)], shade(STONE, -0.6))
    s.poly([(x0, y1), (x1, y1), (W, H), (0, H)], s.linear(0, y1, 0, H, [(0, "#3a382e"), (1, "#56524a")]))
    for k in range(1, 8):
        yy = y1 + (H - y1) * (k / 8) ** 1.6
        s.line(lerp(x0, 0, (yy - y1) / (H - y1)), yy, lerp(x1, W, (yy - y1) / (H - y1)), yy, "#22211b", 2, 0.7)
    for k in range(9):
        xb = lerp(x0, x1, k / 8)
        s.line(xb, y1, lerp(-200, W + 200, k / 8), H, "#22211b", 2, 0.5)
    for j in range(6):
        for k in range(6):
            bx = x0 + 4 + k * 74 + (37 if j % 2 else 0)
            if bx + 66 < x1:
                s.rect(bx, y0 + 8 + j * 34, 66, 28, shade("#5a3e30", random.uniform(-0.45, -0.15)), 0.9)
    # The low doorway to the back, and the drag marks running to it.
    s.path(arch_path(590, 176, 110, 154), "#07080a")
    s.rect(586, 326, 118, 6, "#2a2a24")
    for k in range(2):
        s.path(f"M{560 + k * 70},720 C{590 + k * 40},560 {615 + k * 25},420 {628 + k * 22},334",
               stroke="#8a8478", width=5, stroke_opacity=0.3)
    # The tool board on the left wall and the bench under it.
    s.poly([(250, 170), (390, 196), (390, 290), (250, 282)], shade(WALNUT_D, 0.15))
    for k in range(5):
        tx = 268 + k * 24
        s.line(tx, 196 + k * 4, tx, 250 + k * 3, STEEL, 4, 0.75)
    s.circle(360, 232, 12, "none", stroke=STEEL, width=3)
    s.poly([(220, 318), (470, 300), (520, 330), (250, 356)], WALNUT, stroke=WALNUT_D, width=3)
    s.poly([(250, 356), (520, 330), (520, 344), (250, 372)], WALNUT_D)
    for lx, ly in ((258, 368), (505, 340)):
        s.rect(lx, ly, 14, 110 - (ly - 340), WALNUT_D)
    for cx, cy, r in ((300, 328, 14), (334, 325, 9), (388, 320, 18)):
        s.circle(cx, cy, r, BRASS, 0.85, stroke=shade(BRASS, -0.4), width=2)
        s.circle(cx, cy, r * 0.3, shade(BRASS, -0.5))
    # The oil lamp with its green glass, cold, standing on the bench.
    s.rect(426, 266, 26, 44, LAMP_GREEN, 0.7, rx=8)
    s.rect(422, 306, 34, 9, BRASS)
    s.glow(439, 288, 40, LAMP_GREEN, 0.25)
    # The vice bolted to the bench's end, a bar of iron in its jaws.
    s.rect(496, 300, 58, 30, DOOR_IRON, stroke=DOOR_IRON_D, width=3)
    s.rect(510, 282, 16, 20, DOOR_IRON)
    s.line(486, 312, 566, 312, STEEL, 5)
    s.rect(540, 306, 40, 8, shade(RUST, -0.2))
    # The stone sink on the right wall, a tap over it.
    s.poly([(790, 318), (960, 304), (980, 344), (800, 362)], "#6e6a60", stroke="#3a3832", width=3)
    s.poly([(808, 324), (948, 313), (962, 338), (814, 352)], "#2e2c28")
    for lx in (810, 950):
        s.rect(lx, 356 - (lx - 810) * 0.1, 16, 100, "#4e4a42")
    s.path("M880,312 L880,268 Q880,254 896,254 L914,254", stroke=STEEL, width=7)


def draw_bg23(s):
    draw_workshop_inside(s)
    # The rock the doorway is cut in: dressed stone round the opening.
    x, y, w, h = WORKSHOP_ARCH
    s.path(f"M0,0 L{W},0 L{W},{H} L0,{H} Z " + arch_path(x, y, w, h, reverse=True), shade(STONE, -0.5))
    course = 44
    for row in range(H // course + 1):
        by = row * course
        bx = -(row % 2) * course * 0.8
        while bx < W:
            bw = random.uniform(course * 1.3, course * 2.3)
            corners = ((bx, by), (bx + bw, by), (bx, by + course), (bx + bw, by + course), (bx + bw / 2, by + course))
            if not any(in_arch(cx, cy) for cx, cy in corners):
                s.rect(bx + 2, by + 2, bw - 4, course - 4, shade(STONE, random.uniform(-0.35, -0.1)), rx=3)
            bx += bw
    # The arch's dressed voussoirs and its iron sill.
    s.path(arch_path(x - 14, y - 14, w + 28, h + 14), "none", stroke=shade(STONE, -0.15), width=16)
    s.rect(x - 20, y + h - 10, w + 40, 10, DOOR_IRON_D)


def draw_bg23_close(s):
    # The workshop still unseen: the open doorway is dark.
    x, y, w, h = WORKSHOP_ARCH
    s.path(arch_path(x, y, w, h), "#070807")
    s.glow(640, 620, 260, shade(LAMP_GREEN, -0.5), 0.12)


def dial_wheel_rects():
    x, y, w, h = DIAL_WINDOW
    step = w / DIAL_WHEELS
    return [(x + k * step + 4, y + 4, step - 8, h - 8) for k in range(DIAL_WHEELS)]


def draw_bg23_close_door(s):
    # The iron door filling the doorway: riveted plates, two strap hinges,
    # and the dial of four brass wheels under a brass plate of two bearers.
    x, y, w, h = WORKSHOP_ARCH
    s.path(arch_path(x, y, w, h),
           s.linear(x, 0, x + w, 0, [(0, DOOR_IRON_D), (0.45, DOOR_IRON), (0.55, shade(DOOR_IRON, 0.1)),
                                     (1, DOOR_IRON_D)]))
    for k in range(1, 4):
        s.line(x + 6, y + 150 + k * 140, x + w - 6, y + 150 + k * 140, DOOR_IRON_D, 5)
    s.line(x + w / 2, y + 6, x + w / 2, y + h, DOOR_IRON_D, 3, 0.6)
    for k in range(4):
        for j in range(10):
            rx, ry = x + 44 + j * 88, y + 170 + k * 140
            if in_arch(rx, ry):
                s.circle(rx, ry, 6, shade(DOOR_IRON, 0.25), stroke=DOOR_IRON_D, width=2)
    for hy in (y + 170, y + 520):
        s.rect(x - 6, hy, 260, 26, shade(DOOR_IRON, 0.18), rx=8, stroke=DOOR_IRON_D, width=3)
        s.circle(x + 244, hy + 13, 16, shade(DOOR_IRON, 0.18), stroke=DOOR_IRON_D, width=3)
        for k in range(4):
            s.circle(x + 40 + k * 56, hy + 13, 5, shade(DOOR_IRON, 0.4))
    dx, dy, dw, dh = DIAL_WINDOW
    s.rect(dx - 16, dy - 14, dw + 32, dh + 28, shade(BRASS, -0.35), rx=8, stroke=shade(BRASS, -0.6), width=3)
    for wx, wy, ww, wh in dial_wheel_rects():
        s.rect(wx, wy, ww, wh, s.linear(0, wy, 0, wy + wh, [(0, shade(BRASS, -0.5)), (0.5, BRASS),
                                                            (1, shade(BRASS, -0.5))]), rx=4)
        s.line(wx + 6, wy + wh / 2, wx + ww - 6, wy + wh / 2, shade(BRASS, -0.6), 3)
    # The plate: two bearers shoulder to shoulder under one pole.
    s.rect(570, 210, 140, 80, BRASS, 0.9, rx=6, stroke=shade(BRASS, -0.5), width=3)
    s.line(584, 232, 696, 232, shade(BRASS, -0.6), 5)
    for bx in (612, 668):
        s.circle(bx, 242, 8, shade(BRASS, -0.55))
        s.path(f"M{bx - 14},278 L{bx - 10},252 L{bx + 10},252 L{bx + 14},278 Z", shade(BRASS, -0.55))
    # The drag marks in the ash, ending under the sill.
    for k in range(2):
        s.path(f"M{590 + k * 80},720 C{598 + k * 80},700 {606 + k * 80},690 {612 + k * 80},{y + h - 4}",
               stroke="#8a8478", width=6, stroke_opacity=0.3)


def draw_bg23_item12(s):
    # Sayo's hairpin on the floor by the bench: a red glass bead, a tiny bell.
    s.line(616, 432, 676, 422, "#c8b070", 4)
    s.circle(610, 433, 9, "#c23a32", stroke="#6a1410", width=2)
    s.circle(607, 430, 3, "#f4b0a0")
    s.circle(686, 425, 6, "#d8c070", stroke="#6a5a20", width=2)
    s.line(676, 422, 686, 425, "#d8c070", 2)
    s.glow(646, 428, 44, "#f0c0a0", 0.35)


view("bg23", "Workshop door: the iron door with a four-wheel dial cut into the rock; beyond it the workshop: "
     "Seiji's bench and tool board, a vice, a stone sink and the low doorway to the back.", [
    Obj("tap_bg23_kougu", (216, 166, 280, 300), note="Seiji's workbench and tool board", active=False),
    Obj("tap_bg23_manriki", (484, 276, 100, 60), note="the vice at the bench's end", active=False),
    Obj("tap_bg23_nagasi", (784, 248, 200, 212), note="the stone sink", active=False),
    Obj("tap_bg23_door", (584, 170, 122, 162), note="the low doorway to the back of the workshop", active=False),
    Obj("bg23_item12", (590, 404, 110, 46), draw_bg23_item12, note="Sayo's hairpin on the floor (item12)"),
    Obj("bg23_close", WORKSHOP_ARCH, draw_bg23_close, tappable=False, note="the doorway still dark"),
    Obj("bg23_close_door", WORKSHOP_ARCH, draw_bg23_close_door, note="the iron door with its dial",
        components=[doorshake()]),
], light=Torch(640, 360, 760, 0.45), own_random=True)(draw_bg23)



# --- zoom views (assets/ZoomBg) ----------------------------------------------
ORGAN_KEYS = "1234567890"  # the keys left to right; each key's object is named by its digit
ORGAN_KEY_W, ORGAN_KEY_Y, ORGAN_KEY_H = 84, 440, 160
ORGAN_LID = (140, 80, 1000, 330)
ORGAN_CATCH = (600, 350, 80, 56)
# The keys keep clear of the move bar's buttons in the lower right corner.
ORGAN_KEYS_X = 640 - 5 * ORGAN_KEY_W


# Each digit as strokes on a 2 x 4 grid (no text in the pictures).
DIGIT_STROKES = {
    "0": "M0,0 L2,0 L2,4 L0,4 Z", "1": "M0.5,0.6 L1,0 L1,4", "2": "M0,0 L2,0 L2,2 L0,2 L0,4 L2,4",
    "3": "M0,0 L2,0 L2,4 L0,4 M0.4,2 L2,2", "4": "M0,0 L0,2 L2,2 M1.6,0 L1.6,4", "5": "M2,0 L0,0 L0,2 L2,2 L2,4 L0,4",
    "6": "M2,0 L0,0 L0,4 L2,4 L2,2 L0,2", "7": "M0,0 L2,0 L0.8,4", "8": "M0,0 L2,0 L2,4 L0,4 Z M0,2 L2,2",
    "9": "M2,2 L0,2 L0,0 L2,0 L2,4 L0,4",
}


def draw_digit(s, digit, cx, cy, height, colour):
    unit = height / 4
    x0, y0 = cx - unit, cy - height / 2
    d = re.sub(r"([\d.]+),([\d.]+)",
               lambda m: f"{x0 + float(m.group(1)) * unit:.1f},{y0 + float(m.group(2)) * unit:.1f}",
               DIGIT_STROKES[digit])
    s.path(d, stroke=colour, width=unit * 0.55, cap="round")


def organ_key_rect(k):
    return (ORGAN_KEYS_X + k * ORGAN_KEY_W, ORGAN_KEY_Y, ORGAN_KEY_W, ORGAN_KEY_H)


def draw_organ_lid(s):
    x, y, w, h = ORGAN_LID
    s.rect(x, y, w, h, s.linear(0, y, 0, y + h, [(0, WALNUT_L), (0.5, WALNUT), (1, WALNUT_D)]))
    s.rect(x + 20, y + 20, w - 40, h - 40, "none", stroke=WALNUT_D, width=6)
    s.path("M190,290 C300,190 380,390 500,290 C620,190 700,390 820,290 C920,210 1000,360 1090,290",
           stroke=BRASS, width=6, stroke_opacity=0.8)
    for k in range(12):
        s.ellipse(230 + k * 76, 290 + (30 if k % 2 else -30), 22, 10, shade(BRASS, -0.2), 0.7)
    for k in range(7):
        bird_at(s, 260 + k * 128, 240 if k % 2 else 340, shade(BRASS, 0.2), 1, 0.85)


def draw_bg15_zoom(s):
    # The organ seen close: the carved lid shut over the pipes' chest, a
    # brass catch at its foot, and the row of ten keys beneath, each with
    # its digit painted in black, as Seiji made it for the children.
    s.rect(0, 0, W, H, s.linear(0, 0, 0, H, [(0, "#1a1012"), (1, "#0a0608")]))
    s.soft_shadow(640, 640, 500, 24, 0.7)
    draw_organ_lid(s)
    s.rect(140, 410, 1000, 30, WALNUT_D)
    s.rect(ORGAN_KEYS_X - 30, ORGAN_KEY_Y, 30, ORGAN_KEY_H, WALNUT_D)
    s.rect(ORGAN_KEYS_X + 10 * ORGAN_KEY_W, ORGAN_KEY_Y, 30, ORGAN_KEY_H, WALNUT_D)
    s.rect(ORGAN_KEYS_X - 30, ORGAN_KEY_Y + ORGAN_KEY_H, 10 * ORGAN_KEY_W + 60, 30, WALNUT_D)
    for k, digit in enumerate(ORGAN_KEYS):
        x, y, w, h = organ_key_rect(k)
        s.rect(x + 2, y, w - 4, h, s.linear(0, y, 0, y + h, [(0, "#fbf4e2"), (1, IVORY)]), rx=4,
               stroke="#3a3028", width=2)
        draw_digit(s, digit, x + w / 2, y + h - 60, 40, "#1a1410")
    s.vignette(VIGNETTE)


def draw_organ_key_down(s):
    # A pressed key: sunk a little and in shadow.
    w, h = ORGAN_KEY_W, ORGAN_KEY_H
    s.rect(2, 0, w - 4, h, "#000000", 0.35, rx=4)
    s.rect(2, 0, w - 4, 14, "#000000", 0.35)


def draw_organ_catch(s):
    x, y, w, h = ORGAN_CATCH
    s.rect(x, y, w, h, BRASS, stroke=shade(BRASS, -0.4), width=3, rx=6)
    s.circle(x + w / 2, y + h / 2, 8, shade(BRASS, -0.5))


def draw_organ_catch_inner(s):
    # The catch pressed: behind its plate, five small notches in a row,
    # the number of keys the lock listens for.
    x, y, w, h = ORGAN_CATCH
    s.rect(x, y, w, h, "#2a1e14", stroke=shade(BRASS, -0.4), width=3, rx=6)
    for k in range(5):
        s.rect(x + 10 + k * 13, y + 20, 7, 16, BRASS)


def draw_organ_open(s):
    # The lid raised: inside, a shallow tray lined with faded blue velvet.
    x, y, w, h = ORGAN_LID
    s.rect(x, y, w, h, "#140c0a")
    s.rect(x, y - 90, w, 100, s.linear(0, y - 90, 0, y + 10, [(0, WALNUT_D), (1, WALNUT_L)]))
    s.rect(x + 60, y + 60, w - 120, h - 110, s.radial(640, 290, 420, [(0, "#41587a"), (1, "#1c2636")]), rx=10,
           stroke=WALNUT_L, width=8)
    for k in range(9):
        s.rect(x + 120 + k * 90, y + 80, 30, h - 150, "#000000", 0.15, rx=12)


def draw_organ_key_item(s):
    # The small silver key lying on the velvet.
    silver, dark = "#d8dce2", "#7a808a"
    for cx, cy in ((560, 290), (540, 316), (580, 316)):
        s.circle(cx, cy, 20, silver, stroke=dark, width=4)
        s.circle(cx, cy, 8, "#1c2636")
    s.rect(596, 298, 140, 12, silver, stroke=dark, width=2)
    s.rect(712, 310, 24, 30, silver, stroke=dark, width=2)
    s.glow(640, 300, 150, "#eef4ff", 0.2)


def organ_part(name, rect, draw, parent=None, active=False, tappable=True, children=(), components=()):
    """One child of the organ's zoom view with its own picture."""
    pos, size = anchored(rect)
    if parent:
        ppos, _ = anchored(parent)
        pos = [round(pos[0] - ppos[0], 1), round(pos[1] - ppos[1], 1)]
    node = {"name": name, "rect": {"pos": pos, "size": size}}
    if not active:
        node["active"] = False
    image = {"type": "Image", "sprite": f"ZoomBg/{name}"} if draw else {"type": "Image", "color": "#FFFFFF00"}
    if not tappable:
        image["raycastTarget"] = False
    node["components"] = [image] + ([tap_button()] if tappable else []) + list(components)
    if children:
        node["children"] = list(children)
    return node


def organ_zoom_children():
    keys = []
    for k, digit in enumerate(ORGAN_KEYS):
        rect = organ_key_rect(k)
        down = {"name": "push", "active": False, "rect": {"stretch": True},
                "components": [{"type": "Image", "sprite": "ZoomBg/bg15_Zoom_keydown", "raycastTarget": False}]}
        key = organ_part(digit, rect, None, active=True, tappable=False, children=[down],
                         components=[{"type": "PianoClick", "goTarger1": "push"}])
        key["components"][0]["raycastTarget"] = True
        keys.append(key)
    inner = organ_part("bg15_Zoom_push1_in", ORGAN_CATCH, draw_organ_catch_inner, parent=ORGAN_CATCH,
                       tappable=False)
    return keys + [
        organ_part("bg15_Zoom_open", (ORGAN_LID[0], ORGAN_LID[1] - 90, ORGAN_LID[2], ORGAN_LID[3] + 90), draw_organ_open,
                   tappable=False),
        organ_part("bg15_Zoom_item07", (520, 260, 240, 100), draw_organ_key_item),
        organ_part("bg15_Zoom_push1", ORGAN_CATCH, draw_organ_catch, active=True, children=[inner]),
    ]


def part_picture(rect, draw):
    """A part of the zoom drawn in the zoom's own coordinates and cut to its rectangle."""
    s = Svg(rect[2], rect[3], window=rect)
    draw(s)
    return s.text()


ZOOMS = [("bg15_Zoom", "The organ, close: its carved lid shut over a brass catch, and ten keys painted with "
          "digits; the keys play and remember what was played (PianoManager).", draw_bg15_zoom)]


def write_zooms():
    folder = ROOT / "ZoomBg"
    folder.mkdir(parents=True, exist_ok=True)
    for name, note, draw in ZOOMS:
        s = Svg()
        draw(s)
        (folder / f"{name}.svg").write_text(s.text())
        template = {"_note": note, "name": name, "rect": {"stretch": True},
                    "components": [{"type": "Image", "sprite": f"ZoomBg/{name}"}, {"type": "PianoManager"}],
                    "children": organ_zoom_children() + [
                        {"name": "gray", "rect": {"stretch": True},
                         "components": [{"type": "Image", "color": "#00000080", "raycastTarget": False}],
                         "active": False}]}
        (folder / f"{name}.json").write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n")
    key = Svg(ORGAN_KEY_W, ORGAN_KEY_H)
    draw_organ_key_down(key)
    (folder / "bg15_Zoom_keydown.svg").write_text(key.text())
    lid = (ORGAN_LID[0], ORGAN_LID[1] - 90, ORGAN_LID[2], ORGAN_LID[3] + 90)
    for name, rect, draw in (("bg15_Zoom_push1", ORGAN_CATCH, draw_organ_catch),
                             ("bg15_Zoom_push1_in", ORGAN_CATCH, draw_organ_catch_inner),
                             ("bg15_Zoom_open", lid, draw_organ_open),
                             ("bg15_Zoom_item07", (520, 260, 240, 100), draw_organ_key_item)):
        (folder / f"{name}.svg").write_text(part_picture(rect, draw))

# --- Sayo's room (bg19, bg20): pastel pink and sky blue, soot black ----------
PINK = "#d4a2ae"        # Sayo's wallpaper
SKY = "#9cbcd8"         # its stripes and clouds, the curtains
SOOT = "#100c0b"        # the room's accent: the fire's soot
DOOR_WHITE = "#e6e0d4"  # Sayo's door, painted white


def sayo_shell(s, r):
    """Sayo's room: pink paper with sky-blue stripes and small clouds, a
    white skirting, and the soot of the fire rolled along the ceiling and
    down the top of every wall."""
    r.shell(s, PINK, "#8a6a4e", "#3a3034", side=shade(PINK, -0.15), boards="#5a4230")
    r.wallpaper(s, SKY, 46, 0.35)
    for k in range(9):
        cx = lerp(r.x0 + 50, r.x1 - 50, k / 8)
        cy = lerp(r.y0, r.y1, 0.48 + 0.14 * (k % 3))
        for dx, dy, rad in ((-10, 2, 9), (0, -4, 12), (11, 1, 9)):
            s.circle(cx + dx, cy + dy, rad, "#f4f2ee", 0.55)
    r.skirting(s, "#e4ddd0")
    # Soot: black at the ceiling, thinning down the walls in tongues.
    s.rect(0, 0, W, r.y0 + 10, SOOT, 0.75)
    s.rect(r.x0, r.y0, r.x1 - r.x0, (r.y1 - r.y0) * 0.45,
           s.linear(0, r.y0, 0, r.y0 + (r.y1 - r.y0) * 0.45, [(0, SOOT, 0.95), (0.55, SOOT, 0.55), (1, SOOT, 0)]))
    for side in (r.left, r.right):
        s.poly([side(0, 0), side(1, 0), side(1, 0.42), side(0, 0.3)],
               s.linear(0, 0, 0, r.y0 + 200, [(0, SOOT, 0.95), (1, SOOT, 0)]))
    # Where the smoke stood against the paper it left soft streaks, each
    # fading out downwards.
    for k in range(14):
        x = random.uniform(r.x0 + 20, r.x1 - 20)
        top = r.y0 + (r.y1 - r.y0) * random.uniform(0.22, 0.32)
        length = random.uniform(40, 130)
        half = random.uniform(8, 22)
        s.path(f"M{x - half},{top} C{x - half * 0.6},{top + length * 0.7} {x + half * 0.4},{top + length} "
               f"{x + half},{top} Z", s.linear(0, top, 0, top + length, [(0, SOOT, 0.5), (1, SOOT, 0)]))


def crayon_drawing(s, x, y, w, h, tilt=0):
    """A child's crayon drawing pinned to the wall: a house, the sun, and
    two small girls holding hands (blue and indigo dresses)."""
    p = quad((x, y + tilt), (x + w, y), (x + w, y + h), (x, y + h + tilt))
    s.poly([p(0, 0), p(1, 0), p(1, 1), p(0, 1)], "#efe8d8")
    s.circle(p(0.5, 0.02)[0], p(0.5, 0.02)[1], 4, "#c23a2a")
    hx, hy = p(0.12, 0.3)
    s.poly([(hx, hy + h * 0.18), (hx + w * 0.14, hy), (hx + w * 0.28, hy + h * 0.18)], "none",
           stroke="#c23a2a", width=3)
    s.rect(hx + w * 0.03, hy + h * 0.18, w * 0.22, h * 0.3, "none", stroke="#7a5030", width=3)
    sx, sy = p(0.82, 0.18)
    s.circle(sx, sy, h * 0.1, "none", stroke="#e0a020", width=3)
    for k, colour in enumerate(("#3a6ac8", "#2a2a6a")):
        gx, gy = p(0.55 + k * 0.18, 0.55)
        s.circle(gx, gy, h * 0.06, "none", stroke="#3a2a20", width=2.5)
        s.poly([(gx, gy + h * 0.06), (gx - w * 0.06, gy + h * 0.3), (gx + w * 0.06, gy + h * 0.3)], colour, 0.85)
    a, b = p(0.6, 0.7), p(0.67, 0.7)
    s.line(a[0], a[1], b[0], b[1], "#3a2a20", 2.5)
    s.line(p(0, 0.95)[0], p(0, 0.95)[1], p(1, 0.95)[0], p(1, 0.95)[1], "#4a9a3a", 3)


def quilt(s, x, y, w, h, scorch):
    """A patchwork quilt of pink and blue squares; `scorch` (cx, cy, r)
    is where it burned through to black."""
    n, m = 7, 3
    for i in range(n):
        for j in range(m):
            colour = (PINK, SKY, "#f0e6dc")[(i + j) % 3]
            s.rect(x + i * w / n, y + j * h / m, w / n + 1, h / m + 1, shade(colour, -0.05 * j))
    for i in range(1, n):
        s.line(x + i * w / n, y, x + i * w / n, y + h, "#8a7060", 1.5, 0.5)
    # The burn: a ragged hole with a brown singed rim, charred threads
    # curling at its edge.
    cx, cy, rad = scorch
    for scale, colour, opacity in ((1.45, "#6a4a30", 0.45), (1.15, "#3a2418", 0.8), (0.8, SOOT, 0.95)):
        pts = []
        for k in range(14):
            a = k * 2 * math.pi / 14
            r = rad * scale * random.uniform(0.75, 1.1)
            pts.append((cx + r * math.cos(a), cy + r * 0.55 * math.sin(a)))
        s.poly(pts, colour, opacity)
    for k in range(5):
        a = random.uniform(0, 2 * math.pi)
        x0, y0 = cx + rad * 0.8 * math.cos(a), cy + rad * 0.45 * math.sin(a)
        s.line(x0, y0, x0 + random.uniform(-10, 10), y0 + random.uniform(-8, 8), "#2a1a10", 2, 0.8)


def wooden_toys(s):
    # A round rag rug, and on it the wooden toys: a train of three
    # painted cars, a stack of blocks, a spinning top on its side.
    s.ellipse(640, 622, 150, 40, "#b8a0a8")
    s.ellipse(640, 622, 120, 30, "none", stroke=SKY, width=6)
    for k, colour in enumerate(("#c23a2a", "#3a6ac8", "#e0a020")):
        x = 540 + k * 62
        s.rect(x, 588, 54, 30, colour, rx=4, stroke="#3a2a1a", width=2)
        for wx in (x + 12, x + 42):
            s.circle(wx, 620, 9, "#3a2a1a")
            s.circle(wx, 620, 4, "#c8a878")
        if k:
            s.line(x - 8, 606, x, 606, "#3a2a1a", 3)
    s.rect(552, 568, 22, 22, "#c23a2a", stroke="#3a2a1a", width=2)
    for k, colour in enumerate(("#4a9a3a", "#e0a020", SKY)):
        s.rect(712, 610 - k * 22, 26, 22, colour, stroke="#3a2a1a", width=2)
    s.poly([(670, 650), (702, 636), (706, 662)], "#c23a2a", stroke="#3a2a1a", width=2)
    s.line(702, 648, 716, 644, "#3a2a1a", 3)


def broken_doll(s):
    # A porcelain-faced doll in a red kimono lying on the boards, her head
    # cracked across, one arm come away beside her.
    s.soft_shadow(292, 668, 96, 12, 0.5)
    s.path("M220,650 C250,630 320,626 360,640 C372,660 350,678 300,680 C260,682 226,676 220,650 Z", "#a8322a",
           stroke="#5a1a14", width=2)
    s.path("M236,652 C270,642 320,642 350,650", stroke=GOLD, width=3, stroke_opacity=0.8)
    s.circle(200, 648, 26, "#f0e8e0", stroke="#8a7a70", width=2)
    s.path("M178,636 C186,616 214,614 224,632 C214,626 192,626 178,636 Z", SOOT)
    s.path("M186,640 L200,652 L194,662 L210,672", stroke="#4a3a30", width=2)
    s.circle(196, 650, 2.5, "#2a1a14")
    s.circle(208, 646, 2.5, "#2a1a14")
    s.path("M196,660 q6,3 12,0", stroke="#b84a4a", width=2)
    s.line(384, 662, 418, 676, "#f0e8e0", 7)
    s.circle(420, 677, 5, "#f0e8e0")


def draw_bg19(s):
    r = Room((250, 110, 1030, 560))
    sayo_shell(s, r)
    # The window over the bed, its sky-blue curtains drawn back.
    window_moon(s, 560, 160, 170, 180, frame="#e4ddd0", panes=(2, 2))
    for cx, sgn in ((530, 1), (760, -1)):
        s.path(f"M{cx},{150} L{cx + 40 * sgn},{150} C{cx + 20 * sgn},{260} {cx + 44 * sgn},{320} {cx + 30 * sgn},{360} "
               f"L{cx - 4 * sgn},{360} C{cx + 6 * sgn},{300} {cx - 6 * sgn},{220} {cx},{150} Z", SKY)
    crayon_drawing(s, 820, 200, 110, 84, tilt=6)
    # The bed against the left wall, its quilt burned black in the middle.
    s.soft_shadow(410, 574, 170, 14, 0.6)
    s.rect(262, 410, 20, 160, "#e4ddd0")
    s.rect(262, 478, 300, 78, "#f0ebe4")
    quilt(s, 300, 470, 262, 80, (430, 500, 46))
    s.rect(270, 452, 90, 30, "#f4f0ea", rx=10)
    s.rect(544, 462, 18, 110, "#e4ddd0")
    # The low shelf of picture books on the right, some spines charred.
    s.soft_shadow(880, 574, 130, 10, 0.5)
    s.rect(760, 380, 240, 190, "#e4ddd0", stroke="#a89c8c", width=3)
    for row, y in enumerate((396, 480)):
        s.rect(772, y, 216, 76, "#4a3a36")
        x = 776
        while x < 980:
            w = random.uniform(12, 22)
            top = y + random.uniform(4, 18)
            colour = random.choice((PINK, SKY, "#e0a020", "#c23a2a", "#f0e6dc", "#4a9a3a"))
            s.rect(x, top, w, y + 76 - top, colour, stroke="#3a2a24", width=1)
            if (row == 0 and x > 900) or random.random() < 0.12:
                s.rect(x, top, w, (y + 76 - top) * 0.5, SOOT, 0.7)
            x += w + 2
    wooden_toys(s)
    broken_doll(s)
    # Small handprints of soot on the inside of the room too, at a child's
    # height by the bed.
    for hx, hy in ((300, 380), (330, 396)):
        child_hand(s, hx, hy, 0.8, 0.5)
    motes(s, 300, 150, 680, 420, 24, "#e8dce0")


def child_hand(s, x, y, scale=1.0, opacity=0.85, turn=0.0):
    """The print of a small hand in soot: a palm and five short fingers."""
    def at(dx, dy):
        c, sn = math.cos(turn), math.sin(turn)
        return x + (dx * c - dy * sn) * scale, y + (dx * sn + dy * c) * scale
    px, py = at(0, 0)
    s.ellipse(px, py, 15 * scale, 17 * scale, SOOT, opacity)
    for dx, dy, length in ((-13, -14, 10), (-6, -20, 14), (2, -22, 15), (10, -19, 13)):
        a, b = at(dx, dy), at(dx * 1.1, dy - length)
        s.line(a[0], a[1], b[0], b[1], SOOT, 7 * scale, opacity)
    a, b = at(15, -2), at(26, -10)
    s.line(a[0], a[1], b[0], b[1], SOOT, 7 * scale, opacity)


DOOR = (330, 40, 620, 680)   # Sayo's door, within the corridor wall
SOOT_PATCHES = [(430, 268, 170, 92), (578, 286, 156, 94), (470, 354, 220, 124)]


def draw_bg19_close_door(s):
    # The upstairs corridor at the door of Sayo's room: walnut panelling,
    # the door painted white, and the fire's soot pushed out round its
    # edges and under it.
    s.rect(0, 0, W, H, s.linear(0, 0, W, 0, [(0, "#2a1c14"), (0.5, WALNUT), (1, "#2a1c14")]))
    for k in range(10):
        s.rect(k * 140 + 20, 380, 100, 300, shade(WALNUT, -0.15), stroke=shade(WALNUT, 0.1), width=2)
    s.rect(0, 360, W, 12, WALNUT_D)
    s.rect(0, 680, W, 40, "#3a2a1e")
    x, y, w, h = DOOR
    s.rect(x - 24, y - 24, w + 48, h + 24, "#cfc8ba")
    s.rect(x, y, w, h, s.linear(x, 0, x + w, 0, [(0, shade(DOOR_WHITE, -0.12)), (0.5, DOOR_WHITE),
                                               (1, shade(DOOR_WHITE, -0.18))]))
    for px, py, pw, ph in ((x + 40, y + 40, w - 80, 200), (x + 40, y + 290, w - 80, 330)):
        s.rect(px, py, pw, ph, shade(DOOR_WHITE, -0.08), stroke=shade(DOOR_WHITE, 0.1), width=3)
    # A little painted rabbit on the top panel, Sayo's sign on her door.
    s.ellipse(x + w / 2, y + 140, 34, 28, "#f4c8d0")
    for dx in (-14, 10):
        s.ellipse(x + w / 2 + dx, y + 96, 8, 24, "#f4c8d0")
    s.circle(x + w / 2 - 10, y + 136, 3, "#3a2a2a")
    s.circle(x + w / 2 + 10, y + 136, 3, "#3a2a2a")
    # The knob, and higher up on door and frame the filled holes of a
    # bolt that was screwed on the outside and taken off again.
    s.circle(x + w - 50, y + 380, 14, BRASS, stroke=shade(BRASS, -0.4), width=3)
    for bx, by in ((x + w - 30, y + 200), (x + w - 30, y + 236), (x + w + 10, y + 200), (x + w + 10, y + 236)):
        s.circle(bx, by, 5, "#9a9080")
        s.circle(bx, by, 2.5, "#4a4238")
    s.rect(x + w - 44, y + 190, 28, 56, "#f4f0e8", 0.5)
    # Scorch and soot: out of the gap under the door, up its edges.
    s.rect(x, y + h - 120, w, 120, s.linear(0, y + h - 120, 0, y + h, [(0, SOOT, 0), (1, SOOT, 0.95)]))
    for edge in (x, x + w - 60):
        s.rect(edge, y, 60, h, s.linear(edge, 0, edge + 60, 0, [(0, SOOT, 0.8 if edge == x else 0), (1, SOOT, 0 if edge == x else 0.8)]))
    s.rect(x, y, w, 50, s.linear(0, y, 0, y + 50, [(0, SOOT, 0.85), (1, SOOT, 0)]))
    s.rect(x - 24, y + h - 8, w + 48, 14, SOOT)
    # What is under the soot: marks scratched into the paint at a child's
    # height, four scrawled groups of lines (the talk reads them out).
    scratch = "#b8a890"
    for k, (sx, sy, count) in enumerate(((470, 300, 4), (600, 318, 4), (560, 384, 4), (500, 430, 5))):
        for n in range(count):
            x0 = sx + n * 22 + random.uniform(-3, 3)
            y0 = sy + random.uniform(-4, 4)
            s.polyline([(x0, y0), (x0 + random.uniform(4, 12), y0 + random.uniform(16, 26)),
                        (x0 + random.uniform(10, 18), y0 + random.uniform(2, 8)),
                        (x0 + random.uniform(14, 22), y0 + random.uniform(18, 28))], scratch, 2.5, 0.9)
    # Small hands in soot, pressed flat and dragged down the lower panel.
    for hx, hy, turn in ((430, 520, -0.2), (520, 560, 0.1), (610, 500, 0.25), (700, 580, -0.1), (780, 540, 0.3),
                         (470, 620, 0.05), (660, 640, -0.3)):
        child_hand(s, hx, hy, 1.0, 0.8, turn)
        s.line(hx, hy + 10, hx + random.uniform(-4, 4), hy + 34, SOOT, 16, 0.2)
    draw_bg19_trakter(s)
    s.vignette(VIGNETTE)


def soot_patch(rect):
    """A smear of soot thick enough to hide what is scratched under it:
    soft overlapping blots, solid at the middle, smoky at the rim, wiped
    sideways as if by a palm."""
    def draw(s):
        x, y, w, h = rect
        cx, cy = x + w / 2, y + h / 2

        def blot(bx, by, r, strength):
            s.circle(bx, by, r, s.radial(bx, by, r, [(0, SOOT, strength), (0.55, SOOT, strength * 0.8), (1, SOOT, 0)]))
        blot(cx, cy, min(w, h) * 0.5, 0.95)
        # Every blot fades out inside the rectangle, so no edge shows.
        for k in range(7):
            r = h * random.uniform(0.36, 0.46)
            bx = lerp(x + r, x + w - r, k / 6)
            by = cy + random.uniform(-1, 1) * (h / 2 - r)
            blot(bx, by, r, 0.9)
        for k in range(3):
            by = cy + (k - 1) * h * 0.22
            s.line(x + w * 0.12, by, x + w * 0.88, by + random.uniform(-6, 6), SOOT, h * 0.12, 0.35)
    return draw


def draw_bg19_trakter(s):
    # A red tin toy tractor left on the boards in front of the door.
    s.soft_shadow(372, 670, 70, 8, 0.6)
    s.rect(322, 618, 88, 34, "#b8322a", rx=4, stroke="#4a1410", width=2)
    s.rect(370, 592, 36, 30, "#b8322a", stroke="#4a1410", width=2)
    s.rect(376, 598, 24, 16, "#9cbcd8", 0.8)
    s.rect(330, 604, 8, 16, "#3a3a3a")
    s.circle(392, 652, 22, "#2a2a2a")
    s.circle(392, 652, 9, "#c8a040")
    s.circle(336, 660, 13, "#2a2a2a")
    s.circle(336, 660, 5, "#c8a040")


def draw_bg20(s):
    r = Room((200, 100, 1080, 580))
    sayo_shell(s, r)
    # The hatch to the attic in the ceiling on the right, its frame dark.
    s.poly([(900, 18), (1080, 18), (1060, 86), (916, 86)], "#1a1210", stroke="#5a4230", width=6)
    s.line(930, 52, 1046, 52, "#5a4230", 3)
    s.circle(990, 76, 6, STEEL)
    # The ladder's winding gear on the right wall: an iron box with a square
    # socket for a crank handle, its shaft running up into the hatch's frame.
    s.line(1140, 292, 1092, 84, "#3a2e28", 7)
    s.line(1138, 292, 1090, 84, "#6a5a50", 2, 0.7)
    s.poly([(1108, 296), (1172, 282), (1172, 384), (1108, 392)], "#2e2a28", stroke="#5a5048", width=3)
    s.poly([(1116, 304), (1164, 294), (1164, 376), (1116, 382)], "#3e3834")
    s.rect(1128, 324, 24, 24, "#0e0c0c", stroke="#8a7a6a", width=2)
    for x, y in ((1114, 302), (1166, 290), (1114, 384), (1166, 376)):
        s.circle(x, y, 3, STEEL)
    # The tall shelf on the left wall: a music box, a tin of crayons, a
    # row of picture cards, a folded paper crane.
    case = quad(r.left(0.45, 0.2), r.left(0.85, 0.22), r.left(0.85, 1), r.left(0.45, 1))
    s.poly([case(0, 0), case(1, 0), case(1, 1), case(0, 1)], "#e4ddd0")
    for j in range(4):
        v = 0.08 + j * 0.23
        s.poly([case(0.08, v), case(0.92, v), case(0.92, v + 0.18), case(0.08, v + 0.18)], "#5a4a46")
    a = case(0.3, 0.22)
    s.rect(a[0] - 16, a[1] - 24, 40, 24, "#c8a878", stroke="#6a4a2a", width=2)
    b = case(0.3, 0.45)
    for k, colour in enumerate(("#c23a2a", "#e0a020", "#3a6ac8", "#4a9a3a")):
        s.rect(b[0] - 16 + k * 9, b[1] - 26, 7, 26, colour)
    c = case(0.4, 0.68)
    s.poly([(c[0] - 20, c[1]), (c[0], c[1] - 22), (c[0] + 24, c[1] - 4), (c[0] + 4, c[1] - 10)], "#f4c8d0")
    # The long doll shelf on the back wall.
    s.rect(420, 318, 460, 14, "#e4ddd0")
    s.rect(420, 332, 460, 6, "#8a7a6a")
    # The left doll: a kimono doll in red, face to the room, hands folded.
    s.path("M472,316 L490,250 L520,250 L538,316 Z", "#b8322a", stroke="#5a1a14", width=2)
    s.rect(484, 270, 42, 10, GOLD)
    s.circle(505, 236, 18, "#f4ece4", stroke="#8a7a70", width=1.5)
    s.path("M486,232 C488,210 522,210 524,232 C516,222 494,222 486,232 Z", SOOT)
    s.circle(499, 238, 2, "#2a1a14")
    s.circle(511, 238, 2, "#2a1a14")
    # The centre doll: a Western doll in a sky-blue bonnet and dress, the
    # only thing in the room turned to face the wall.
    s.path("M620,316 C612,276 630,256 650,256 C670,256 688,276 680,316 Z", SKY, stroke="#4a6a8a", width=2)
    s.path("M630,300 C646,292 656,292 672,300", stroke="#f4f0ea", width=3)
    s.circle(650, 236, 20, "#c8a060")
    s.path("M628,236 C628,206 672,206 672,236 C664,226 636,226 628,236 Z", SKY)
    s.path("M634,246 C640,262 660,262 666,246", stroke="#a8823a", width=4)
    # Small dolls at the shelf's right end, all grey with soot.
    for k in range(4):
        x = 740 + k * 34
        s.rect(x, 278, 22, 38, "#6a6060", rx=8)
        s.circle(x + 11, 270, 10, "#8a8080")
        s.path(f"M{x - 4},{262} C{x + 4},{250} {x + 18},{250} {x + 26},{262}", stroke=SOOT, width=6, stroke_opacity=0.7)
    # The wallpaper: the pattern runs up into the black; at the top edge
    # the paper has blistered and curled away.
    for k in range(6):
        x = 320 + k * 110
        s.path(f"M{x},{104} C{x + 14},{140} {x + 40},{150} {x + 56},{126} C{x + 40},{126} {x + 26},{116} {x + 30},{104} Z",
               "#2a2220")
        s.path(f"M{x + 30},{104} C{x + 26},{116} {x + 40},{126} {x + 56},{126}", stroke=shade(PINK, -0.4), width=2,
               stroke_opacity=0.8)
    # The bed under the shelf, low and small, its quilt scorched at one end.
    s.soft_shadow(650, 604, 200, 14, 0.6)
    s.rect(470, 420, 22, 170, "#e4ddd0")
    s.rect(470, 500, 380, 80, "#f0ebe4")
    quilt(s, 500, 486, 350, 84, (800, 520, 40))
    s.rect(492, 466, 100, 32, "#f4f0ea", rx=10)
    s.path("M510,468 C540,480 570,480 590,470", stroke="#c8c0b4", width=2)
    s.rect(832, 480, 22, 110, "#e4ddd0")
    crayon_drawing(s, 260, 380, 70, 56, tilt=-5)
    motes(s, 320, 150, 620, 420, 24, "#e8dce0")


def draw_bg20_crank(s):
    # The crank handle left in the winding gear's socket after the ladder
    # came down: its square end in the socket, the iron arm hanging down
    # from it, the wooden grip at the arm's end.
    iron = "#74747a"
    outline = "#1c1c1e"
    s.rect(1130, 326, 20, 20, "#3a3a3e", stroke=outline, width=3)
    s.path("M1140,336 L1118,400", stroke=outline, width=16, cap="round")
    s.path("M1140,336 L1118,400", stroke=iron, width=10, cap="round")
    s.line(1137, 340, 1117, 396, shade(iron, 0.5), 2, 0.7)
    s.path("M1118,400 L1102,424", stroke=outline, width=20, cap="round")
    s.path("M1118,400 L1102,424", stroke="#7a5634", width=13, cap="round")
    s.circle(1140, 336, 4, RUST, 0.85)


def draw_bg20_ladder(s):
    # The folding ladder let down from the hatch: two rails, rungs, the
    # hinge plates at the top, its feet on the boards.
    rails = ((924, 84, 900, 660), (1052, 84, 1076, 660))
    for x0, y0, x1, y1 in rails:
        s.line(x0, y0, x1, y1, "#5a4230", 16)
        s.line(x0 - 3, y0, x1 - 3, y1, "#8a6a4a", 5, 0.7)
    for k in range(9):
        t = (k + 0.6) / 9.5
        ya = lerp(84, 660, t)
        xa, xb = lerp(924, 900, t), lerp(1052, 1076, t)
        s.line(xa, ya, xb, ya, "#6a5038", 10)
        s.line(xa, ya - 3, xb, ya - 3, "#9a7a58", 2, 0.7)
    for x in (916, 1044):
        s.rect(x, 80, 18, 26, STEEL)
    s.soft_shadow(988, 664, 110, 10, 0.5)


view("bg19", "Sayo's room seen from its door: the bed with its scorched quilt, a shelf of picture books, wooden "
     "toys and a broken doll on the floor; until the door is opened the view is filled by the door.", [
        Obj("tab_bg19_childbed", (256, 400, 320, 180), note="the bed, its quilt burned black"),
        Obj("tab_bg19_tana", (756, 376, 250, 196), note="the shelf of picture books"),
        Obj("tab_bg19_woodomotya", (500, 560, 260, 100), note="the wooden toys on the rug"),
        Obj("tab_bg19_breakdool", (166, 610, 270, 90), note="the broken doll on the floor"),
        Obj("bg19_close_door", (0, 0, W, H), draw_bg19_close_door,
            note="the door of Sayo's room, shut: white paint scorched, small hands in soot",
            components=[doorshake()]),
        Obj("bg19_Zoom_door_susu_1", SOOT_PATCHES[0], soot_patch(SOOT_PATCHES[0]), tappable=False,
            note="a patch of soot over the scratches; taps go to the door beneath"),
        Obj("bg19_Zoom_door_susu_2", SOOT_PATCHES[1], soot_patch(SOOT_PATCHES[1]), tappable=False,
            note="a patch of soot over the scratches"),
        Obj("bg19_Zoom_door_susu_3", SOOT_PATCHES[2], soot_patch(SOOT_PATCHES[2]), tappable=False,
            note="a patch of soot over the scratches"),
        Obj("tap_bg19_trakter", (310, 580, 120, 100), active=False, note="the toy tractor in front of the door"),
    ], own_random=True)(draw_bg19)

view("bg20", "Sayo's room: the small bed, the shelf of dolls, a tall shelf of treasures, the wallpaper "
     "blackened at the top, the hatch to the attic in the ceiling.", [
        Obj("tap_bg20_lefttana", (84, 160, 100, 470), note="the tall shelf of treasures on the left wall"),
        Obj("tap_bg20_leftdool", (466, 210, 80, 110), note="the kimono doll"),
        Obj("tap_bg20_centerdool", (610, 210, 84, 110), note="the Western doll facing the wall"),
        Obj("tap_bg20_kabegami", (300, 100, 560, 90), note="the wallpaper, blackened and curling at the top"),
        Obj("tap_bg20_childbed", (470, 450, 390, 140), note="the small bed, its quilt scorched"),
        Obj("bg20_ladder", (880, 70, 210, 610), draw_bg20_ladder, note="the attic ladder let down from the hatch"),
        Obj("tap_bg20_hasigo", (1096, 270, 96, 136), active=False,
            note="the ladder's winding gear, a square socket for a crank handle"),
        Obj("bg20_crank", (1088, 316, 72, 120), draw_bg20_crank, tappable=False,
            note="the crank handle left in the gear's socket once the ladder is down"),
    ], own_random=True)(draw_bg20)


# --- the attic (bg25) and the back of the attic (bg26, bg27): raw beams ------
BEAM = "#6a5238"        # the roof's raw timber
BEAM_D = "#2e2218"
SILVER = "#c8ccd4"      # attic accent: the mirror
PAPER = "#ece6d6"       # back-of-attic accent: lanterns, the diary's pages


def attic_shell(s, r, ridge_x=None):
    """Under the roof: boarded floor, a gable wall at the back, the two
    slopes of the roof coming down to the floor at the sides, rafters and
    a ridge beam running back to the gable."""
    r.shell(s, "#4a3a2c", "#5a4632", "#1e1812", side="#3a2c20", boards="#2e2218", board_count=12)
    x0, y0, x1, y1 = r.x0, r.y0, r.x1, r.y1
    rx = ridge_x if ridge_x is not None else (x0 + x1) / 2
    # The roof slopes, dark, close over the head.
    s.poly([(0, 0), (rx, 0), (rx, y0 - 120), (x0, y0 + 40), (0, 260)], "#1a130e")
    s.poly([(W, 0), (rx, 0), (rx, y0 - 120), (x1, y0 + 40), (W, 260)], "#1a130e")
    s.poly([(x0, y0 + 40), (rx, y0 - 120), (x1, y0 + 40), (x1, y0), (x0, y0)], "#1a130e")
    # Rafters down both slopes, converging on the gable.
    for k in range(6):
        t = k / 5
        s.line(lerp(0, x0, t), lerp(260, y0 + 40, t), lerp(rx - 40, rx, t), lerp(0, y0 - 120, t), BEAM_D, 16 - k * 2)
        s.line(lerp(W, x1, t), lerp(260, y0 + 40, t), lerp(rx + 40, rx, t), lerp(0, y0 - 120, t), BEAM_D, 16 - k * 2)
        s.line(lerp(0, x0, t), lerp(260, y0 + 40, t) - 3, lerp(rx - 40, rx, t), lerp(0, y0 - 120, t) - 3, BEAM,
               4, 0.5)
    s.line(rx, 0, rx, y0 - 120, BEAM, 26)
    # The gable's tie beam and its two posts.
    s.rect(x0 - 40, y0 + 30, x1 - x0 + 80, 22, BEAM)
    s.rect(x0 - 40, y0 + 30, x1 - x0 + 80, 5, shade(BEAM, 0.3), 0.6)
    for px in (x0 + 20, x1 - 40):
        s.rect(px, y0 + 52, 20, y1 - y0 - 52, BEAM)
    r.cobweb(s, "left", 110, 0.45)
    r.cobweb(s, "right", 90, 0.45)


def cheval_mirror(s, cx, top, bottom, glass):
    """A tall standing mirror in a wooden frame on two feet."""
    w = 150
    s.soft_shadow(cx, bottom + 6, 110, 12, 0.6)
    s.line(cx - 90, bottom, cx + 90, bottom, BEAM_D, 12)
    for px in (cx - w / 2 - 14, cx + w / 2 + 14):
        s.line(px, top + 80, px, bottom, "#3a2a1c", 12)
    s.ellipse(cx, (top + bottom - 40) / 2, w / 2 + 12, (bottom - top - 40) / 2 + 12, "#4a3424")
    s.ellipse(cx, (top + bottom - 40) / 2, w / 2, (bottom - top - 40) / 2, glass)


def mirror_glass(s, cx, cy, rx, ry):
    return s.linear(cx - rx, cy - ry, cx + rx, cy + ry, [(0, "#6a7078"), (0.35, SILVER), (0.5, "#e8ecf2"),
                                                         (0.7, "#8a9098"), (1, "#3a4048")])


MIRROR_CX, MIRROR_TOP, MIRROR_BOTTOM = 460, 170, 620


def draw_bg25(s):
    r = Room((300, 230, 980, 560))
    attic_shell(s, r)
    # The trap where the ladder comes up, front left, and the top of the
    # ladder standing in it.
    s.poly([(60, 650), (300, 630), (330, 720), (40, 720)], "#080605")
    for x0, x1 in ((120, 110), (260, 280)):
        s.line(x0, 640, x1, 720, "#6a5038", 14)
    s.line(116, 676, 266, 670, "#6a5038", 9)
    # The tall mirror, its glass catching what light there is.
    cy = (MIRROR_TOP + MIRROR_BOTTOM - 40) / 2
    cheval_mirror(s, MIRROR_CX, MIRROR_TOP, MIRROR_BOTTOM,
                  mirror_glass(s, MIRROR_CX, cy, 75, (MIRROR_BOTTOM - MIRROR_TOP - 40) / 2))
    s.path(f"M{MIRROR_CX - 40},{cy - 120} C{MIRROR_CX - 20},{cy - 60} {MIRROR_CX - 30},{cy} {MIRROR_CX - 50},{cy + 60}",
           stroke="#ffffff", width=6, stroke_opacity=0.3)
    s.glow(MIRROR_CX, cy, 160, "#dce4f0", 0.16)
    # The camp bed along the right: canvas on a folding frame, an army
    # blanket thrown back, the pillow still dented.
    s.soft_shadow(860, 590, 170, 14, 0.6)
    for x in (712, 1000):
        s.line(x, 520, x + 10, 586, "#3a3a30", 6)
        s.line(x + 10, 520, x, 586, "#3a3a30", 6)
    s.poly([(700, 500), (1020, 500), (1012, 530), (708, 530)], "#7a7a5a")
    s.path("M820,498 C860,470 940,476 1016,490 L1012,530 C940,540 860,536 812,528 Z", "#4a5a3a")
    s.path("M830,500 C870,490 930,492 1000,500", stroke="#2a3a22", width=3)
    s.ellipse(740, 490, 40, 14, "#c8c0a8")
    s.ellipse(744, 488, 20, 6, "#a09880")
    # Tins stacked by the bed, a few opened and emptied; a spoon.
    for k, (x, y) in enumerate(((1040, 560), (1080, 560), (1060, 522), (1030, 600), (1100, 596))):
        s.rect(x - 18, y - 24, 36, 40, SILVER, stroke="#5a5e64", width=2)
        s.rect(x - 18, y - 12, 36, 14, "#b8322a" if k % 2 else "#3a6ac8", 0.8)
        s.ellipse(x, y - 24, 18, 5, "#9aa0a8")
    s.line(1000, 610, 1040, 620, SILVER, 3)
    # A hook screwed into the beam over the bed: the cured meat hangs
    # from it once it is shown.
    s.path("M660,52 C660,70 676,72 676,62", stroke=STEEL, width=4)
    light_shaft(s, ((620, 0), (700, 0)), ((500, 720), (820, 720)), "#c8d0e0", 0.07)
    motes(s, 340, 220, 600, 380, 34, "#d8d0c0")


def draw_bg25_mirror_clash(s):
    # The glass cracked from a point low on the right, a star of breaks
    # running out to the frame, one shard fallen out.
    cx, cy = MIRROR_CX + 20, 400
    for angle in range(0, 360, 36):
        a = math.radians(angle + 8)
        pts = [(cx, cy)]
        for k in range(1, 4):
            d = k * 60
            pts.append((cx + d * math.cos(a) * 0.5 + random.uniform(-6, 6), cy + d * math.sin(a) + random.uniform(-6, 6)))
        s.polyline(pts, "#f4f6fa", 2.5, 0.85)
        s.polyline([(x + 2, y + 2) for x, y in pts], "#1a1c20", 2, 0.6)
    s.poly([(cx, cy), (cx + 30, cy + 40), (cx + 6, cy + 70)], "#1a1410")
    s.circle(cx, cy, 8, "#f4f6fa", 0.8)


def draw_bg25_beef(s):
    # A side of cured meat in its net, hanging by a cord from the hook.
    s.line(668, 62, 668, 120, "#a89070", 3)
    s.path("M640,120 C610,170 612,260 640,300 C660,326 690,322 700,296 C722,250 716,160 696,120 Z", "#7a3a2a",
           stroke="#3a1a10", width=3)
    s.path("M650,140 C640,190 646,250 662,290", stroke="#d8b898", width=8, stroke_opacity=0.6)
    for k in range(6):
        s.line(622, 140 + k * 30, 712, 160 + k * 30, "#c8b898", 2, 0.6)
        s.line(622 + k * 16, 120, 640 + k * 12, 310, "#c8b898", 2, 0.5)


def paper_lantern(s, cx, cy, rx, ry, lit=False, number=None):
    """A round paper festival lantern: ribs, black caps, and, lit, a warm
    glow; `number` paints a festival number on it as a single digit."""
    if lit:
        s.glow(cx, cy, rx * 3.2, "#ffd89a", 0.45)
    s.ellipse(cx, cy, rx, ry, "#f6d8a0" if lit else PAPER)
    for k in range(1, 6):
        yy = cy - ry + k * 2 * ry / 6
        half = rx * math.sqrt(max(0, 1 - ((yy - cy) / ry) ** 2))
        s.line(cx - half, yy, cx + half, yy, "#b8a888" if not lit else "#d89850", 1.5, 0.7)
    s.rect(cx - rx * 0.45, cy - ry - 8, rx * 0.9, 12, "#1a1410")
    s.rect(cx - rx * 0.45, cy + ry - 4, rx * 0.9, 12, "#1a1410")
    if number is not None:
        h = ry * 0.8
        s.path(f"M{cx - h * 0.25},{cy - h / 2} L{cx + h * 0.25},{cy - h / 2} L{cx - h * 0.05},{cy + h / 2}",
               stroke="#b8322a", width=max(3, h * 0.14), cap="round")


def draw_bg25_item16(s):
    # The paper lantern lit and set on the boards: its light, low across
    # the dust, shows a trail of small bare footprints going past it
    # towards the back of the attic.
    s.glow(640, 600, 180, "#ffd89a", 0.3)
    for k in range(5):
        fx, fy = 560 + k * 48, 672 - k * 14
        side = 9 if k % 2 else -9
        s.ellipse(fx, fy + side, 11, 6, "#1e140c", 0.6)
        for toe in range(4):
            s.circle(fx + 12 + toe * 0.6, fy + side - 5 + toe * 3.4, 2.2, "#1e140c", 0.55)
    paper_lantern(s, 640, 576, 40, 50, lit=True, number=7)
    s.line(640, 518, 640, 524, "#1a1410", 3)


def draw_bg26(s):
    r = Room((280, 230, 1000, 560))
    attic_shell(s, r, ridge_x=620)
    # A string of festival lanterns hung along the tie beam, unlit.
    s.path("M300,180 C420,230 520,236 620,214 C720,192 780,190 880,210", stroke="#8a7a60", width=2)
    for k, (cx, cy) in enumerate(((360, 232), (450, 252), (540, 250), (630, 236), (720, 222), (810, 222))):
        s.line(cx, cy - 52, cx, cy - 38, "#8a7a60", 2)
        paper_lantern(s, cx, cy, 32, 40)
    # The low table and the writing box on it, lid shut, a brush rest.
    s.soft_shadow(830, 560, 150, 12, 0.6)
    s.rect(700, 480, 260, 20, "#3a2a1c")
    for x in (712, 940):
        s.rect(x, 500, 12, 60, "#2a1c12")
    s.rect(740, 430, 180, 50, "#1e1614", stroke="#6a5a4a", width=3, rx=4)
    s.rect(748, 438, 164, 10, "#3a2e28")
    s.path("M770,462 C800,450 840,470 880,456", stroke=GOLD, width=2, stroke_opacity=0.8)
    s.line(930, 476, 960, 470, "#2a1c12", 4)
    # One board by the table is shorter than the rest, its nail heads
    # bright; on it a small rabbit drawn in chalk, the one on Sayo's door.
    s.poly([(420, 628), (690, 624), (700, 650), (414, 654)], "#6e5840")
    s.line(414, 654, 700, 650, "#2a1c12", 2.5)
    s.line(420, 628, 690, 624, "#2a1c12", 2.5)
    for nx in (430, 684):
        s.circle(nx, 640, 3, "#b8b0a0")
    s.ellipse(470, 642, 12, 8, "none", stroke="#e8e4dc", width=2)
    for dx in (-5, 4):
        s.ellipse(470 + dx, 628, 3, 8, "none", stroke="#e8e4dc", width=2)
    # A folding paper screen against the back wall, its panels white,
    # one torn; behind it the space a child could crouch in.
    for k in range(4):
        x0 = 420 + k * 56
        s.poly([(x0, 330 + (k % 2) * 8), (x0 + 56, 330 + ((k + 1) % 2) * 8), (x0 + 56, 556 + ((k + 1) % 2) * 4),
                (x0, 556 + (k % 2) * 4)], PAPER if k % 2 == 0 else shade(PAPER, -0.15), stroke="#5a4632", width=4)
    s.path("M540,380 L556,420 L544,452", stroke="#3a2c20", width=2)
    # Bundles of old paper and a folded festival banner against the post.
    s.rect(290, 470, 110, 90, "#d8d0bc", stroke="#8a8070", width=2)
    for k in range(5):
        s.line(294, 486 + k * 14, 396, 484 + k * 14, "#8a8070", 1.5, 0.7)
    s.line(290, 520, 400, 520, "#8a3a2a", 4)
    motes(s, 320, 220, 600, 380, 34, "#e8e0d0")


def draw_bg26_item17(s):
    # The short board lifted at its far end and, in the gap under it,
    # Seiji's diary: a cloth-bound notebook, indigo, its corners worn pale,
    # a paper label on the cover, a red ribbon marker.
    s.poly([(524, 626), (690, 624), (700, 650), (530, 652)], "#0a0706")
    s.poly([(540, 628), (652, 626), (660, 646), (546, 648)], "#2a3450", stroke="#141a2a", width=2)
    s.poly([(546, 648), (660, 646), (661, 650), (547, 652)], PAPER)
    s.poly([(578, 630), (616, 629), (619, 640), (581, 641)], PAPER)
    s.line(584, 634, 612, 633, "#5a5040", 1.5)
    s.line(648, 627, 656, 652, "#8a2a2a", 3)
    s.poly([(520, 624), (694, 600), (704, 616), (526, 640)], "#7a6448", stroke="#2a1c12", width=2.5)


def draw_bg27(s):
    r = Room((240, 200, 1040, 580))
    attic_shell(s, r)
    # The gable window: the lake at night, the town's lights along the far
    # shore, the moon on the water.
    x, y, w, h = 500, 250, 280, 220
    s.rect(x - 14, y - 14, w + 28, h + 28, BEAM_D)
    s.rect(x, y, w, h, s.linear(0, y, 0, y + h, [(0, "#141c34"), (0.5, "#2c3c64"), (0.56, "#1a2a44"), (1, "#0c1424")]))
    s.circle(x + w * 0.3, y + h * 0.22, 14, "#e8ecf4", 0.95)
    s.glow(x + w * 0.3, y + h * 0.22, 60, MOON, 0.35)
    s.poly([(x, y + h * 0.52), (x + w * 0.3, y + h * 0.44), (x + w * 0.6, y + h * 0.5), (x + w, y + h * 0.42),
            (x + w, y + h * 0.56), (x, y + h * 0.56)], "#0c1020")
    for k in range(9):
        s.circle(x + 20 + k * 30, y + h * 0.53, 2, "#f0c878", 0.9)
    for k in range(5):
        s.line(x + w * 0.3 - 20 + k * 6, y + h * (0.62 + k * 0.07), x + w * 0.3 + 20 - k * 4, y + h * (0.62 + k * 0.07),
               "#c8d4ec", 2, 0.6)
    for i in (1,):
        s.rect(x + w * i / 2 - 3, y, 6, h, BEAM_D)
    s.rect(x, y + h / 2 - 3, w, 6, BEAM_D)
    light_shaft(s, ((x, y + h), (x + w, y + h)), ((380, 720), (900, 720)), MOON, 0.12)
    # On the sill, a child's things: a paper crane and a sweet tin.
    s.rect(x - 20, y + h + 6, w + 40, 12, BEAM)
    s.poly([(x + 40, y + h + 6), (x + 60, y + h - 18), (x + 70, y + h - 2), (x + 96, y + h - 26), (x + 84, y + h + 6)],
           PAPER)
    s.rect(x + 200, y + h - 20, 40, 26, "#b8322a", stroke="#4a1410", width=2, rx=3)
    s.circle(x + 220, y + h - 8, 6, GOLD, 0.8)
    # Old festival boxes stacked against the left post, a lantern frame
    # without its paper on top.
    for k, (bx, by, bw, bh) in enumerate(((150, 520, 200, 110), (170, 430, 170, 90), (200, 360, 120, 70))):
        s.rect(bx, by, bw, bh, "#8a6a44", stroke="#3a2a1a", width=3)
        s.rect(bx + 10, by + 16, bw - 20, 6, "#3a2a1a", 0.5)
    s.ellipse(260, 330, 30, 36, "none", stroke="#8a7a60", width=3)
    for k in range(3):
        s.line(232, 310 + k * 18, 288, 310 + k * 18, "#8a7a60", 2)
    motes(s, 460, 250, 380, 420, 30, "#dce4f4")


view("bg25", "Attic: a tall standing mirror, a camp bed, tins, a hook in the beam; the ladder comes up through the "
     "trap at the front.", [
        Obj("tap_bg25_kagami", (376, 160, 170, 440), note="the tall standing mirror"),
        Obj("tap_bg25_bed", (696, 460, 330, 120), note="the camp bed, slept in"),
        Obj("tap_bg25_kanzume", (1006, 490, 120, 90), note="the tins by the bed"),
        Obj("tap_bg25_yuka", (540, 600, 260, 90), note="the floorboards"),
        Obj("bg25_mirror_clash", (388, 200, 150, 340), draw_bg25_mirror_clash, tappable=False,
            note="the mirror's glass cracked; taps go to the mirror beneath"),
        Obj("bg25_beef", (600, 50, 130, 280), draw_bg25_beef, note="a side of cured meat hanging from the beam"),
        Obj("bg25_item16", (440, 410, 400, 310), draw_bg25_item16, glows=True, tappable=False,
            note="the paper lantern (item16) lit on the floor, its low light showing small footprints in the dust; "
                 "taps go to the floor"),
    ], own_random=True)(draw_bg25)

view("bg26", "Back of the attic: a string of paper lanterns on the tie beam, a writing box on a low table, a "
     "folding paper screen, a short board marked with a chalk rabbit.", [
        Obj("tap_bg26_tyoutin", (320, 170, 530, 120), note="the festival lanterns on their string"),
        Obj("tap_bg26_bunko", (700, 420, 270, 90), note="the writing box on the low table"),
        Obj("tap_bg26_yuka", (404, 612, 160, 48), note="the short board with the chalk rabbit"),
        Obj("bg26_item17", (516, 596, 192, 60), draw_bg26_item17,
            note="the board lifted and Seiji's diary in the gap under it (item17)"),
    ], own_random=True)(draw_bg26)

view("bg27", "Back of the attic, the gable window: the lake at night and the town's lights on the far shore.", [
        Obj("tap_bg27_mado", (486, 236, 308, 248), note="the gable window over the lake"),
        Obj("tap_bg27_hako", (150, 300, 200, 330), note="the old festival boxes"),
    ], own_random=True)(draw_bg27)


# --- the painting's zoom (ZoomBg/bg03_Zoom) -----------------------------------
PAINTING = (250, 96, 780, 500)      # the framed painting, close
NICHE = (500, 262, 280, 176)        # the hole in the wall behind it
NICHE_BOX = (540, 300, 200, 110)    # the lacquered box standing in it


def draw_bg03_zoom(s):
    # The living-room wall seen close: the green paper, and where the
    # painting hangs a square of it unfaded, around a niche cut in the
    # plaster and lined with wood; its dark inside.
    s.rect(0, 0, W, H, s.linear(0, 0, 0, H, [(0, shade(GREEN, -0.3)), (0.5, GREEN), (1, shade(GREEN, -0.4))]))
    for k in range(32):
        s.rect(20 + k * 40, 0, 13, H, shade(GREEN, 0.25), 0.12)
    x, y, w, h = PAINTING
    s.rect(x, y, w, h, shade(GREEN, 0.1))
    s.rect(x, y, w, h, "none", stroke=shade(GREEN, -0.3), width=6, )
    s.rect(x + 6, y + 6, w - 12, 10, "#3a3a2a", 0.25)
    nx, ny, nw, nh = NICHE
    s.rect(nx - 16, ny - 16, nw + 32, nh + 32, WALNUT_D)
    s.rect(nx, ny, nw, nh, s.linear(0, ny, 0, ny + nh, [(0, "#0a0706"), (1, "#1e1410")]))
    s.rect(nx, ny + nh - 20, nw, 20, "#2a1c14")
    # The groove the panel slides in, running on into the wall on the left.
    s.rect(nx - 230, ny - 8, 230, 6, "#1a120c", 0.8)
    s.rect(nx - 230, ny + nh + 2, 230, 6, "#1a120c", 0.8)
    s.rect(0, 600, W, 120, WALNUT)
    s.rect(0, 596, W, 8, WALNUT_L)
    s.vignette(VIGNETTE)


def draw_bg03_zoom_item13(s):
    # The lacquered box in the niche: black, gold grasses, a red lip.
    x, y, w, h = NICHE_BOX
    s.soft_shadow(x + w / 2, y + h, w * 0.55, 8, 0.6)
    s.rect(x, y + 20, w, h - 20, s.linear(0, y + 20, 0, y + h, [(0, "#2a1e1a"), (1, "#0a0606")]), rx=4)
    s.poly([(x + 10, y), (x + w - 10, y), (x + w, y + 22), (x, y + 22)], "#1e1614", stroke=GOLD, width=2)
    s.line(x, y + h - 4, x + w, y + h - 4, GOLD, 2)
    for k in range(5):
        s.path(f"M{x + 30 + k * 12},{y + h - 10} C{x + 26 + k * 12},{y + h - 40} {x + 40 + k * 12},{y + h - 60} "
               f"{x + 52 + k * 12},{y + h - 70}", stroke=GOLD, width=2)
    s.path(f"M{x + 150},{y + 40} a14,14 0 1,0 10,24 a10,10 0 1,1 -10,-24 Z", GOLD)
    s.glow(x + w / 2, y + h / 2, 140, "#f0d890", 0.12)


def draw_bg03_zoom_futa(s):
    # The panel that closes the niche: a board of the same walnut as the
    # dado, flush with the wall, a finger groove at its right edge.
    x, y, w, h = NICHE
    s.rect(x - 4, y - 4, w + 8, h + 8, s.linear(x, 0, x + w, 0, [(0, WALNUT_L), (0.5, WALNUT), (1, WALNUT_L)]))
    for k in range(6):
        gy = y + 18 + k * 28
        s.path(f"M{x + 6},{gy} C{x + 90},{gy + 6} {x + 180},{gy - 6} {x + w - 6},{gy + 3}",
               stroke=WALNUT_D, width=2, stroke_opacity=0.7)
    s.rect(x + w - 30, y + h / 2 - 34, 12, 68, WALNUT_D, rx=6)
    s.line(x + w - 2, y, x + w - 2, y + h, "#e8c890", 2, 0.5)


def draw_bg03_zoom_gaku(s):
    # The oil painting of the lake in its gilt frame, seen close; the
    # frame stands a finger's width off the wall.
    x, y, w, h = PAINTING
    s.soft_shadow(x + w / 2 + 10, y + h + 10, w * 0.5, 16, 0.55)
    s.rect(x + 8, y + 10, w, h, "#000000", 0.35)
    s.rect(x, y, w, h, shade(GOLD, -0.35))
    s.rect(x + 10, y + 10, w - 20, h - 20, GOLD)
    s.rect(x + 24, y + 24, w - 48, h - 48, shade(GOLD, -0.5))
    for k in range(14):
        s.circle(x + 40 + k * (w - 80) / 13, y + 17, 4, shade(GOLD, 0.3), 0.7)
        s.circle(x + 40 + k * (w - 80) / 13, y + h - 17, 4, shade(GOLD, 0.3), 0.7)
    oil_lake(s)(x + 30, y + 30, w - 60, h - 60)
    # The brushwork close up: streaks of light on the water.
    for k in range(12):
        s.line(x + 60 + k * 52, y + h * 0.7 + (k % 4) * 12, x + 90 + k * 52, y + h * 0.7 + (k % 4) * 12,
               "#d8d0b0", 3, 0.4)


def painting_zoom_part(name, rect, draw, components=()):
    return {"name": name, "rect": {"pos": anchored(rect)[0], "size": anchored(rect)[1]},
            "components": [{"type": "Image", "sprite": f"ZoomBg/{name}"}, tap_button()] + list(components)}


def write_painting_zoom():
    """The living-room painting, close: the frame over the panel over the
    box, all shown and stacked so that each hides the next until the stage
    moves or hides it; each takes taps. The frame's tween lifts it off the
    wall and the panel's slides it left into the wall."""
    folder = ROOT / "ZoomBg"
    folder.mkdir(parents=True, exist_ok=True)
    s = Svg()
    draw_bg03_zoom(s)
    (folder / "bg03_Zoom.svg").write_text(s.text())
    parts = [("bg03_Zoom_item13", NICHE_BOX, draw_bg03_zoom_item13, []),
             ("bg03_Zoom_futa", NICHE, draw_bg03_zoom_futa,
              [{"type": "TweenAnimation", "id": "bg03_Zoom_futa", "tween": "anchorPos", "to": [-NICHE[2] - 8, 0],
                "relative": True, "duration": 0.9, "ease": "InOutCubic", "autoplay": False}]),
             ("bg03_Zoom_gaku", PAINTING, draw_bg03_zoom_gaku,
              [{"type": "TweenAnimation", "id": "bg03_Zoom_gaku", "tween": "anchorPos", "to": [0, 620],
                "relative": True, "duration": 1.0, "ease": "InOutCubic", "autoplay": False}])]
    for name, rect, draw, _ in parts:
        (folder / f"{name}.svg").write_text(part_picture(rect, draw))
    template = {"_note": "The living-room painting, close: the framed painting hangs over a panel in the wall, "
                         "and behind the panel stands the lacquered box.",
                "name": "bg03_Zoom", "rect": {"stretch": True},
                "components": [{"type": "Image", "sprite": "ZoomBg/bg03_Zoom"}],
                "children": [painting_zoom_part(name, rect, draw, tweens) for name, rect, draw, tweens in parts] + [
                    {"name": "gray", "rect": {"stretch": True},
                     "components": [{"type": "Image", "color": "#00000080", "raycastTarget": False}],
                     "active": False}]}
    (folder / "bg03_Zoom.json").write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n")


# --- the dial of the workshop door (zoom "bg23_Zoom") -------------------------
DIAL_CODE = "3725"
DIAL_ZOOM_WHEEL = (220, 130, 250)  # first wheel's x, its width, the gap-less pitch is width + 20
DIAL_ZOOM_Y, DIAL_ZOOM_H = 300, 190


def dial_zoom_wheel_rect(k):
    x0, w, _ = DIAL_ZOOM_WHEEL
    return (x0 + k * (w + 86), DIAL_ZOOM_Y, w + 60, DIAL_ZOOM_H)


def draw_bg23_zoom(s):
    # The dial close: the iron of the door, the brass frame of the wheels'
    # window, the bearers' plate above, and four empty drums for the wheels.
    s.rect(0, 0, W, H, s.linear(0, 0, W, H, [(0, DOOR_IRON_D), (0.5, DOOR_IRON), (1, DOOR_IRON_D)]))
    for k in range(7):
        for j in range(3):
            s.circle(100 + k * 180, 80 + j * 290, 12, shade(DOOR_IRON, 0.25), stroke=DOOR_IRON_D, width=3)
    s.rect(150, 260, 980, 270, shade(BRASS, -0.35), rx=18, stroke=shade(BRASS, -0.65), width=6)
    s.rect(176, 284, 928, 222, "#120e08", rx=10)
    s.rect(470, 60, 340, 170, BRASS, rx=12, stroke=shade(BRASS, -0.5), width=5)
    s.line(500, 104, 780, 104, shade(BRASS, -0.6), 10)
    for bx in (575, 705):
        s.circle(bx, 126, 18, shade(BRASS, -0.55))
        s.path(f"M{bx - 34},212 L{bx - 24},150 L{bx + 24},150 L{bx + 34},212 Z", shade(BRASS, -0.55))
    s.rect(150, 560, 980, 40, "#000000", 0.25, rx=10)
    s.vignette(VIGNETTE)


def draw_dial_digit(s, digit, rect):
    # One wheel of the dial showing `digit`: a brass drum, its rim, the
    # digit engraved dark, and the edges of the digits before and after.
    x, y, w, h = rect
    s.rect(x, y, w, h, s.linear(0, y, 0, y + h, [(0, shade(BRASS, -0.7)), (0.25, shade(BRASS, -0.15)),
                                                (0.5, shade(BRASS, 0.2)), (0.75, shade(BRASS, -0.15)),
                                                (1, shade(BRASS, -0.7))]), rx=10)
    for ry in (y + 14, y + h - 14):
        s.line(x + 12, ry, x + w - 12, ry, shade(BRASS, -0.6), 3)
    draw_digit(s, digit, x + w / 2, y + h / 2, h * 0.5, "#2a1e0c")
    s.rect(x, y, w, 10, "#000000", 0.35)
    s.rect(x, y + h - 10, w, 10, "#000000", 0.35)


def write_dial_zoom():
    folder = ROOT / "ZoomBg"
    folder.mkdir(parents=True, exist_ok=True)
    s = Svg()
    draw_bg23_zoom(s)
    (folder / "bg23_Zoom.svg").write_text(s.text())
    size = dial_zoom_wheel_rect(0)[2:]
    for digit in "0123456789":
        piece = Svg(*size)
        draw_dial_digit(piece, digit, (0, 0) + size)
        (folder / f"bg23_Zoom_num{digit}.svg").write_text(piece.text())
    wheels = []
    for k in range(len(DIAL_CODE)):
        pos, wheel_size = anchored(dial_zoom_wheel_rect(k))
        wheels.append({"name": f"wheel{k + 1}", "rect": {"pos": pos, "size": wheel_size},
                       "components": [{"type": "Image", "sprite": "ZoomBg/bg23_Zoom_num0"}, {"type": "Button"}]})
    template = {
        "_note": "The dial of the workshop's iron door, close: four brass wheels under the bearers' plate. Each "
                 "wheel turns on by one digit when tapped; the code opens the door (bg23_Zoom).",
        "name": "bg23_Zoom", "rect": {"stretch": True},
        "components": [{"type": "Image", "sprite": "ZoomBg/bg23_Zoom"},
                       {"type": "bg23_Zoom", "mCorrectString": DIAL_CODE,
                        "ListNumberSprite": [f"ZoomBg/bg23_Zoom_num{d}" for d in "0123456789"],
                        "ListNumberObject": [w["name"] for w in wheels]}],
        "children": wheels + [{"name": "gray", "rect": {"stretch": True}, "active": False,
                               "components": [{"type": "Image", "color": "#00000080", "raycastTarget": False}]}]}
    (folder / "bg23_Zoom.json").write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n")


# --- preview -----------------------------------------------------------------
def write_preview(folder):
    """A pack in `folder`/assets: the shipped pack and one scene per view
    (see the module comment)."""
    # A copy, not links: the resource store refuses files that lead out of
    # the pack.
    assets = Path(folder) / "assets"
    shutil.rmtree(assets, ignore_errors=True)
    shutil.copytree(ROOT, assets)
    scenes = assets / "scenes"
    for v in VIEWS:
        canvas = {"name": "Canvas", "rect": {"stretch": True}, "children": [{"template": f"bg/{v.name}/{v.name}"}]}
        (scenes / f"Preview_{v.name}.json").write_text(json.dumps({"roots": [canvas]}))
        overrides = [{"path": o.name, "active": True} for o in v.objects]
        tints = []
        for o in v.all_objects():
            if o.tappable:
                pos, size = anchored(o.rect)
                colour = "#FF00FF50" if o.name.startswith("tap_") else "#00C0FF40"
                tints.append({"name": "tint_" + o.name, "rect": {"pos": pos, "size": size},
                              "components": [{"type": "Image", "color": colour, "raycastTarget": False}]})
        canvas = {"name": "Canvas", "rect": {"stretch": True},
                  "children": [{"template": f"bg/{v.name}/{v.name}", "overrides": overrides}] + tints}
        (scenes / f"PreviewAll_{v.name}.json").write_text(json.dumps({"roots": [canvas]}))
    walk = [f"load scene Preview_{v.name}\nscreenshot {v.name}.png\nload scene PreviewAll_{v.name}\nscreenshot {v.name}_all.png"
            for v in VIEWS]
    (Path(folder) / "preview.walk").write_text("\n".join(walk) + "\n")


def main(argv):
    for v in VIEWS:
        v.write()
    write_zooms()
    write_painting_zoom()
    write_dial_zoom()
    if len(argv) > 2 and argv[1] == "--preview":
        write_preview(argv[2])
    print(f"wrote {len(VIEWS)} views into {ROOT / 'bg'}")


if __name__ == "__main__":
    main(sys.argv)
