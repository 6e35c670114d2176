"""The shapes game: the outlines the child traces (a thick rim with a dotted
track and a green start dot), the same shapes filled (the draining timer and
the "done" look), the timer's mask, the meadow background, its sliding
layers (clouds, far hills, bushes) and the corner and stroke markers.
Outlines are 320 x 320 at 100 units per world unit, the shape centred.
The geometry (SHAPES) is also read by tools/shapes/make_scene.py.
Run on its own: python3 tools/artgen/shapes.py"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, poly, polyline, g, doc, write, lingrad, radgrad  # noqa: E402
from palette import (INK, WHITE, CREAM, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, SKY_TOP, SKY_LOW,  # noqa: E402
                     GRASS, GRASS_DARK, outline, shade, light, mix)

U = 100     # units per world unit of the outlines
C = 160     # outline canvas centre


def _poly(n, r, rot=90):
    return [(r * math.cos(math.radians(rot + k * 360 / n)), r * math.sin(math.radians(rot + k * 360 / n)))
            for k in range(n)]


def _star(r):
    pts = _poly(5, r)
    return [pts[(k * 2) % 5] for k in range(5)]


# name, corners in world units (y up) in drawing order, closed?, colour.
# The first four are the tutorial shapes: simple strokes the hand can show.
SHAPES = [
    ("line", [(-1.2, 0.0), (1.2, 0.0)], False, BLUE),
    ("corner", [(-1.0, 1.05), (-1.0, -1.05), (1.05, -1.05)], False, ORANGE),
    ("roof", [(-1.2, -0.95), (0.0, 1.1), (1.2, -0.95)], False, RED),
    ("square", [(-1.1, 1.1), (1.1, 1.1), (1.1, -1.1), (-1.1, -1.1)], True, TEAL),
    ("triangle", [(x, y - 0.25) for x, y in _poly(3, 1.45)], True, PURPLE),
    ("diamond", [(0.0, 1.45), (1.5, 0.0), (0.0, -1.45), (-1.5, 0.0)], True, PINK),
    ("zigzag", [(-1.15, 1.05), (1.15, 1.05), (-1.15, -1.05), (1.15, -1.05)], False, GREEN),
    ("star", [(x, y - 0.08) for x, y in _star(1.4)], True, YELLOW),
]


def _xy(p):
    return (C + p[0] * U, C - p[1] * U)


def _track(corners, closed):
    pts = [_xy(p) for p in corners]
    if closed:
        pts.append(pts[0])
    return pts


def _dots(pts, gap=34):
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / gap))
        for k in range(1, n):
            out.append((x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n))
    return out


def outline_svg(corners, closed, colour):
    pts = _track(corners, closed)
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + (" Z" if closed else "")
    body = [path(d, stroke=outline(colour), sw=30, fill=None),
            path(d, stroke=WHITE, sw=18, fill=None)]
    body += [circle(x, y, 4.5, fill=colour) for x, y in _dots(pts)]
    sx, sy = pts[0]
    body += [circle(sx, sy, 19, fill=GREEN, stroke=outline(GREEN), sw=5), circle(sx - 5, sy - 5, 6, fill=WHITE, op=0.8)]
    if not closed:
        ex, ey = pts[-1]
        body += [circle(ex, ey, 14, fill=WHITE, stroke=outline(colour), sw=5)]
    return doc(320, 320, body)


def fill_svg(corners, closed, colour):
    pts = _track(corners, closed)
    if closed:
        body = [poly(pts[:-1], fill=colour, stroke=colour, sw=26),
                poly(pts[:-1], fill=light(colour), op=0.35)]
    else:
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        body = [path(d, stroke=colour, sw=78, fill=None), path(d, stroke=light(colour), sw=40, fill=None, op=0.5)]
    return doc(320, 320, body)


def timer_mask():
    # opaque at the bottom, clear at the top: a rising cut-off drains the fill from the top down
    d = [lingrad("drain", 0, 320, 0, 0, [(0, WHITE, 1), (1, WHITE, 0)])]
    return doc(320, 320, [rect(0, 0, 320, 320, fill="url(#drain)")], d)


def sky_svg():
    # 2200 x 1200 at 120 units per world unit (18.33 x 10): wide for 20:9, tall for 4:3.
    # World (0, 0) is the canvas centre; the grass starts just above the feet line (y -3.0).
    W, H = 2200, 1200
    d = [lingrad("sky", 0, 0, 0, 960, [(0, SKY_TOP), (1, SKY_LOW)]),
         radgrad("sun", 1640, 300, 120, [(0, "#FFF3B0"), (0.6, YELLOW), (1, YELLOW, 0)])]
    body = [rect(0, 0, W, H, fill="url(#sky)"), circle(1640, 300, 120, fill="url(#sun)"),
            path("M0,965 Q550,930 1100,950 Q1650,972 2200,940 L2200,1200 L0,1200 Z", fill=GRASS),
            path("M0,1010 Q560,985 1110,1000 Q1660,1020 2200,995 L2200,1200 L0,1200 Z", fill=GRASS_DARK, op=0.55)]
    return doc(W, H, body, d)


def hills_svg():
    # 2400 x 500 (20 x 4.17 world units at 120), sits on the ground line
    body = [path("M0,500 L0,260 Q300,120 600,230 Q900,340 1200,200 Q1500,70 1800,210 Q2100,330 2400,240 L2400,500 Z",
                 fill=mix(GRASS, SKY_LOW, 0.45)),
            path("M0,500 L0,350 Q400,250 800,330 Q1200,410 1600,300 Q2000,220 2400,330 L2400,500 Z",
                 fill=mix(GRASS, SKY_LOW, 0.2))]
    return doc(2400, 500, body)


def bushes_svg():
    # 2400 x 200 row of round bushes and flowers along the front edge of the meadow
    body = []
    for i, x in enumerate(range(40, 2400, 190)):
        c = GRASS if i % 2 else mix(GRASS, GRASS_DARK, 0.5)
        r = 62 + (i * 37) % 26
        body += [circle(x, 200 - r * 0.55, r, fill=c, stroke=outline(c), sw=5),
                 circle(x - r * 0.35, 200 - r * 0.9, r * 0.28, fill=light(c), op=0.55)]
    for i, x in enumerate(range(130, 2400, 260)):
        col = [PINK, YELLOW, WHITE, ORANGE][i % 4]
        body += [circle(x, 150, 12, fill=col, stroke=outline(col), sw=3), circle(x, 150, 5, fill=YELLOW)]
    return doc(2400, 200, body)


def cloud_svg():
    parts = [(70, 80, 50), (130, 55, 62), (200, 78, 48), (135, 95, 50)]
    body = [circle(x, y, r, fill=WHITE) for x, y, r in parts]
    body += [ellipse(135, 118, 110, 18, fill="#CFEAF7", op=0.7)]
    return doc(270, 140, body)


def dot_svg(colour, r=22):
    return doc(60, 60, [circle(30, 30, r, fill=colour, stroke=outline(colour), sw=5), circle(24, 24, r * 0.3, fill=WHITE, op=0.8)])


def fit(svg, w, h):
    """The same drawing with a smaller pixel size: the renderer keeps rasters
    at most 2048 pixels wide, and a wider picture is drawn the slow way."""
    return re.sub(r'width="[0-9.]+" height="[0-9.]+"', f'width="{w}" height="{h}"', svg, count=1)


def meta(rel, w, h):
    p = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", rel)
    with open(p, "w") as fh:
        fh.write('{ "size": [%s, %s] }\n' % (w, h))


def build():
    for name, corners, closed, colour in SHAPES:
        write(f"games/shapes/outline_{name}.svg", outline_svg(corners, closed, colour))
        write(f"games/shapes/fill_{name}.svg", fill_svg(corners, closed, colour))
    write("games/shapes/timer_mask.svg", timer_mask())
    write("games/shapes/corner_dot.svg", dot_svg(YELLOW))
    write("games/shapes/corner_dot_back.svg", dot_svg(PURPLE, 26))
    write("games/shapes/cloud.svg", cloud_svg())
    write("backgrounds/shapes_meadow.svg", fit(sky_svg(), 1834, 1000))
    meta("backgrounds/shapes_meadow.json", 18.333, 10)
    write("games/shapes/hills.svg", fit(hills_svg(), 1920, 400))
    meta("games/shapes/hills.json", 20, 4.167)
    write("games/shapes/bushes.svg", fit(bushes_svg(), 1920, 160))
    meta("games/shapes/bushes.json", 20, 1.667)


if __name__ == "__main__":
    build()
