"""Small SVG drawing kit shared by the picture generators in tools/.

The pictures are plain SVG that the engine's picture loader reads at run
time (no build step turns them into PNG). That loader draws paths, basic
shapes and linear and radial gradients only, so this kit keeps to those:
gradients always use gradientUnits="userSpaceOnUse" with absolute
coordinates (bounding-box units paint the last stop over the whole shape),
there is no <text> and no filter. Soft shadows and glows are built from
stacked translucent shapes and radial gradients instead of blur.

Coordinates are SVG's: x to the right, y down, in the picture's own pixels.
An `Svg` may show only a window of a larger drawing (`window=(x, y, w, h)`),
so that a piece cut out of a view (an open door, a drawer) is drawn with the
same calls and coordinates as the view itself.
"""


def _fmt(v):
    if isinstance(v, float):
        text = f"{v:.1f}"
        return text[:-2] if text.endswith(".0") else text
    return str(v)


def _attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        parts.append(f'{key.replace("_", "-")}="{_fmt(value)}"')
    return " ".join(parts)


class Svg:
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

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            out.append(f'<stop offset="{_fmt(float(offset))}" stop-color="{colour}" stop-opacity="{_fmt(float(opacity))}"/>')
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        """A linear gradient from (x1, y1) to (x2, y2); stops are
        (offset, colour[, opacity])."""
        gid = self._id("l")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{_fmt(x1)}" y1="{_fmt(y1)}" '
            f'x2="{_fmt(x2)}" y2="{_fmt(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self._id("r")
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{_fmt(cx)}" cy="{_fmt(cy)}" '
            f'r="{_fmt(r)}" fx="{_fmt(cx)}" fy="{_fmt(cy)}">{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # --- shapes ------------------------------------------------------------
    def rect(self, x, y, w, h, fill, opacity=None, rx=None, stroke=None, width=None):
        self.body.append(f'<rect {_attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, fill_opacity=opacity, stroke=stroke, stroke_width=width)}/>')

    def poly(self, points, fill, opacity=None, stroke=None, width=None):
        pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
        self.body.append(f'<polygon points="{pts}" {_attrs(fill=fill, fill_opacity=opacity, stroke=stroke, stroke_width=width)}/>')

    def path(self, d, fill="none", opacity=None, stroke=None, width=None, stroke_opacity=None, cap=None):
        self.body.append(f'<path d="{d}" {_attrs(fill=fill, fill_opacity=opacity, stroke=stroke, stroke_width=width, stroke_opacity=stroke_opacity, stroke_linecap=cap)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None, stroke=None, width=None):
        self.body.append(f'<ellipse {_attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, fill_opacity=opacity, stroke=stroke, stroke_width=width)}/>')

    def circle(self, cx, cy, r, fill, opacity=None, stroke=None, width=None):
        self.body.append(f'<circle {_attrs(cx=cx, cy=cy, r=r, fill=fill, fill_opacity=opacity, stroke=stroke, stroke_width=width)}/>')

    def line(self, x1, y1, x2, y2, stroke, width=2, opacity=None, cap="round"):
        self.body.append(f'<line {_attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, stroke_opacity=opacity, stroke_linecap=cap)}/>')

    def polyline(self, points, stroke, width=2, opacity=None):
        pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
        self.body.append(f'<polyline points="{pts}" {_attrs(fill="none", stroke=stroke, stroke_width=width, stroke_opacity=opacity, stroke_linecap="round", stroke_linejoin="round")}/>')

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
        x, y, w, h = self.window
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_fmt(w)}" height="{_fmt(h)}" '
                f'viewBox="{_fmt(x)} {_fmt(y)} {_fmt(w)} {_fmt(h)}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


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
