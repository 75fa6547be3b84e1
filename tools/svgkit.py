"""Small helpers shared by the picture generators in tools/: SVG text for
paths, polygons and gradients that the engine's run-time picture loader
draws (plain shapes, fills, strokes, opacity and gradients in user-space
coordinates; no <text>, no filters, no clip paths).

Clip paths are not available at run time, so shapes that must stay inside
another (an iris inside the eye opening) are cut here, in Python, with
clip_to_convex() and written out as plain polygons.
"""
import math
from pathlib import Path


def fmt(value):
    """A coordinate with at most two decimals and no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def attrs(**kw):
    """SVG attributes from keywords: fill_opacity becomes fill-opacity."""
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        out.append(f'{key.replace("_", "-")}="{fmt(value) if isinstance(value, float) else value}"')
    return " ".join(out)


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}" {attrs(**kw)}/>'


def polyline(points, **kw):
    kw.setdefault("fill", "none")
    return f'<polyline points="{pts(points)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>'


def rect(x, y, w, h, **kw):
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" {attrs(**kw)}/>'


def linear(gid, x1, y1, x2, y2, stops):
    """A linear gradient in absolute user-space coordinates. stops: list of
    (offset, colour) or (offset, colour, opacity)."""
    body = "".join(_stop(s) for s in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{body}</linearGradient>')


def radial(gid, cx, cy, r, stops):
    body = "".join(_stop(s) for s in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}">{body}</radialGradient>')


def _stop(s):
    offset, colour = s[0], s[1]
    opacity = f' stop-opacity="{fmt(s[2])}"' if len(s) > 2 else ""
    return f'<stop offset="{fmt(offset)}" stop-color="{colour}"{opacity}/>'


def svg(width, height, body, defs=()):
    defs_text = f"<defs>{''.join(defs)}</defs>\n" if defs else ""
    inner = "\n".join(body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs_text}{inner}\n</svg>\n')


def group(body, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = attrs(**kw)
    return f"<g{t}{' ' + a if a else ''}>" + "".join(body) + "</g>"


def write(target: Path, text: str):
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


# --- geometry ---------------------------------------------------------------

def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def quad(p0, p1, p2, steps=16):
    """Points along a quadratic Bezier curve, both ends included."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b = lerp(p0, p1, t), lerp(p1, p2, t)
        out.append(lerp(a, b, t))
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
