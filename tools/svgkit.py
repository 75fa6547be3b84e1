"""The SVG drawing kit that every picture generator in tools/ draws with.

The pictures are plain SVG that the engine's picture loader reads at run
time (no build step turns them into PNG). That loader draws paths, basic
shapes, fills, strokes, opacity and linear and radial gradients only, so
this kit keeps to those:
- gradients always use gradientUnits="userSpaceOnUse" with absolute
  coordinates (bounding-box units paint the last stop over the whole shape);
- there is no <text>, no filter and no clip path. Soft shadows and glows are
  stacked translucent shapes and radial gradients instead of blur, and a
  shape that must stay inside another (an iris inside the eye opening) is cut
  here, in Python, with clip_to_convex() and written out as a plain polygon.

Coordinates are SVG's: x to the right, y down, in the picture's own pixels.

Two ways to draw, over the same element writers:
- functions that return element text (`rect(...)`, `path(...)`,
  `linear("id", ...)`), collected in lists and joined by `svg(w, h, body,
  defs)`; keyword attributes use "_" for "-" (fill_opacity="0.5");
- the `Svg` canvas, which collects what its methods draw, names its own
  gradients and can show only a window of a larger drawing
  (`Svg(w, h, window=(x, y, w, h))`), so that a piece cut out of a view (an
  open door, a drawer) is drawn with the same calls and coordinates as the
  view itself; a window larger than width x height draws the drawing
  smaller. It writes coordinates with one decimal, which keeps the large
  view pictures small; the functions write two.
"""
import math
from pathlib import Path


# --- numbers and attributes ---------------------------------------------------

def fmt(value, places=2):
    """A number as SVG text: floats with at most `places` decimals and no
    trailing zeros, anything else as it is."""
    if not isinstance(value, float):
        return str(value)
    text = f"{value:.{places}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points, places=2):
    return " ".join(f"{fmt(float(x), places)},{fmt(float(y), places)}" for x, y in points)


def attrs(places=2, **kw):
    """SVG attributes from keywords, None left out: fill_opacity becomes
    fill-opacity."""
    return " ".join(f'{key.replace("_", "-")}="{fmt(value, places)}"' for key, value in kw.items() if value is not None)


def _element(tag, places, kw):
    return f"<{tag} {attrs(places, **kw)}/>"


# --- elements ---------------------------------------------------------------

def path(d, *, places=2, **kw):
    return f'<path d="{d}" {attrs(places, **kw)}/>'


def polygon(points, *, places=2, **kw):
    return f'<polygon points="{pts(points, places)}" {attrs(places, **kw)}/>'


def polyline(points, *, places=2, **kw):
    kw.setdefault("fill", "none")
    return f'<polyline points="{pts(points, places)}" {attrs(places, **kw)}/>'


def ellipse(cx, cy, rx, ry, *, places=2, **kw):
    return _element("ellipse", places, dict(cx=cx, cy=cy, rx=rx, ry=ry, **kw))


def circle(cx, cy, r, *, places=2, **kw):
    return _element("circle", places, dict(cx=cx, cy=cy, r=r, **kw))


def rect(x, y, w, h, *, places=2, **kw):
    return _element("rect", places, dict(x=x, y=y, width=w, height=h, **kw))


def line(x1, y1, x2, y2, *, places=2, **kw):
    return _element("line", places, dict(x1=x1, y1=y1, x2=x2, y2=y2, **kw))


def group(body, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = attrs(**kw)
    return f"<g{t}{' ' + a if a else ''}>" + "".join(body) + "</g>"


# --- gradients ----------------------------------------------------------------

def _stop(stop, places):
    offset, colour = stop[0], stop[1]
    opacity = f' stop-opacity="{fmt(float(stop[2]), places)}"' if len(stop) > 2 else ""
    return f'<stop offset="{fmt(float(offset), places)}" stop-color="{colour}"{opacity}/>'


def linear(gid, x1, y1, x2, y2, stops, *, places=2):
    """A linear gradient in absolute user-space coordinates. stops: list of
    (offset, colour) or (offset, colour, opacity)."""
    body = "".join(_stop(s, places) for s in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" {attrs(places, x1=x1, y1=y1, x2=x2, y2=y2)}>'
            f'{body}</linearGradient>')


def radial(gid, cx, cy, r, stops, *, places=2):
    """A radial gradient centred on (cx, cy) in user-space coordinates."""
    body = "".join(_stop(s, places) for s in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" {attrs(places, cx=cx, cy=cy, r=r)}>'
            f'{body}</radialGradient>')


# --- the picture ----------------------------------------------------------------

def _joined(parts):
    return parts if isinstance(parts, str) else "\n".join(parts)


def svg(width, height, body, defs=(), viewbox=None):
    """The whole picture. body and defs are element texts (a list, or one
    text); viewbox (x, y, w, h) shows that part of the drawing at
    width x height, else the drawing is the picture."""
    x, y, w, h = viewbox or (0, 0, width, height)
    defs_text = _joined(defs)
    defs_text = f"<defs>{defs_text}</defs>\n" if defs_text else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width)}" height="{fmt(height)}" '
            f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}">\n{defs_text}{_joined(body)}\n</svg>\n')


def write(target: Path, text: str):
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


# --- the canvas -----------------------------------------------------------------

class Svg:
    """A picture being drawn: shapes are added in painting order."""

    PLACES = 1

    def __init__(self, width=1280, height=720, window=None):
        self.width = width
        self.height = height
        self.window = window or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._next_id = 0

    # --- paint servers -----------------------------------------------------
    def _id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    def linear(self, x1, y1, x2, y2, stops):
        """A linear gradient from (x1, y1) to (x2, y2); stops are
        (offset, colour[, opacity]). Returns the fill that paints with it."""
        gid = self._id("l")
        self.defs.append(linear(gid, x1, y1, x2, y2, stops, places=self.PLACES))
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self._id("r")
        self.defs.append(radial(gid, cx, cy, r, stops, places=self.PLACES))
        return f"url(#{gid})"

    # --- shapes ------------------------------------------------------------
    def rect(self, x, y, w, h, fill, opacity=None, rx=None, stroke=None, width=None):
        self.body.append(rect(x, y, w, h, places=self.PLACES, rx=rx, fill=fill, fill_opacity=opacity, stroke=stroke,
                              stroke_width=width))

    def poly(self, points, fill, opacity=None, stroke=None, width=None):
        self.body.append(polygon(points, places=self.PLACES, fill=fill, fill_opacity=opacity, stroke=stroke,
                                 stroke_width=width))

    def path(self, d, fill="none", opacity=None, stroke=None, width=None, stroke_opacity=None, cap=None):
        self.body.append(path(d, places=self.PLACES, fill=fill, fill_opacity=opacity, stroke=stroke, stroke_width=width,
                              stroke_opacity=stroke_opacity, stroke_linecap=cap))

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None, stroke=None, width=None):
        self.body.append(ellipse(cx, cy, rx, ry, places=self.PLACES, fill=fill, fill_opacity=opacity, stroke=stroke,
                                 stroke_width=width))

    def circle(self, cx, cy, r, fill, opacity=None, stroke=None, width=None):
        self.body.append(circle(cx, cy, r, places=self.PLACES, fill=fill, fill_opacity=opacity, stroke=stroke,
                                stroke_width=width))

    def line(self, x1, y1, x2, y2, stroke, width=2, opacity=None, cap="round"):
        self.body.append(line(x1, y1, x2, y2, places=self.PLACES, stroke=stroke, stroke_width=width,
                              stroke_opacity=opacity, stroke_linecap=cap))

    def polyline(self, points, stroke, width=2, opacity=None):
        self.body.append(polyline(points, places=self.PLACES, stroke=stroke, stroke_width=width, stroke_opacity=opacity,
                                  stroke_linecap="round", stroke_linejoin="round"))

    def add(self, *elements):
        """Element texts written with the functions of this kit."""
        self.body.extend(elements)

    # --- soft light --------------------------------------------------------
    def soft_shadow(self, cx, cy, rx, ry, opacity=0.45, layers=5, colour="#000000"):
        """A blurred-looking contact shadow: stacked ellipses, widest and
        faintest first."""
        for i in range(layers):
            k = 1 - i / layers
            self.ellipse(cx, cy, rx * (0.55 + 0.45 * k), ry * (0.55 + 0.45 * k), colour, opacity / layers * 1.6)

    def glow(self, cx, cy, r, colour, opacity=0.6):
        """A round pool of light fading to nothing at radius r."""
        self.circle(cx, cy, r, self.radial(cx, cy, r, [(0, colour, opacity), (0.35, colour, opacity * 0.45), (1, colour, 0)]))

    def vignette(self, strength=0.7, colour="#07050a"):
        """Darkens the picture towards its corners (whole-view pictures)."""
        x, y, w, h = self.window
        cx, cy = x + w / 2, y + h / 2
        r = (w * w + h * h) ** 0.5 / 2
        self.rect(x, y, w, h, self.radial(cx, cy, r, [(0, colour, 0), (0.62, colour, 0), (1, colour, strength)]))

    # --- output ------------------------------------------------------------
    def text(self):
        return svg(self.width, self.height, self.body, self.defs, viewbox=self.window)


# --- colours ------------------------------------------------------------------------

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """A colour between two "#rrggbb" colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(a, b))


def shade(colour, amount):
    """Darker (amount < 0) or lighter (amount > 0) by a fraction."""
    return mix(colour, "#000000", -amount) if amount < 0 else mix(colour, "#ffffff", amount)


# --- geometry -------------------------------------------------------------------

def lerp_point(a, b, t):
    return (lerp(a[0], b[0], t), lerp(a[1], b[1], t))


def quad(p0, p1, p2, steps=16):
    """Points along a quadratic Bezier curve, both ends included."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        out.append(lerp_point(lerp_point(p0, p1, t), lerp_point(p1, p2, t), t))
    return out


def circle_points(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def clip_to_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon `subject` inside the convex
    polygon `clip` (either winding)."""
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    area = sum(clip[i][0] * clip[(i + 1) % len(clip)][1] - clip[(i + 1) % len(clip)][0] * clip[i][1]
               for i in range(len(clip)))
    sign = 1 if area > 0 else -1
    output = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        points, output = output, []
        if not points:
            break
        prev = points[-1]
        for cur in points:
            cur_in = side(a, b, cur) * sign >= 0
            prev_in = side(a, b, prev) * sign >= 0
            if cur_in != prev_in:
                output.append(_intersect(prev, cur, a, b))
            if cur_in:
                output.append(cur)
            prev = cur
    return output


def _intersect(p, q, a, b):
    x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
    x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if abs(den) < 1e-9:
        return q
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))
