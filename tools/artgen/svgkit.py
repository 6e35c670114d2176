"""Small helpers that write SVG in the subset the game's rasteriser understands:
paths, basic shapes, groups with transforms, flat fills, strokes, opacity and
linear/radial gradients. Every picture gets an explicit viewBox and size."""
import math
import os

OUT_ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art")


def f(v):
    """Short number text: 12.0 -> '12', 3.14159 -> '3.14'."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def style(fill=None, stroke=None, sw=None, op=None, fop=None, cap="round", join="round"):
    parts = []
    parts.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{f(sw if sw is not None else 4)}"')
        parts.append(f'stroke-linejoin="{join}" stroke-linecap="{cap}"')
    if op is not None:
        parts.append(f'opacity="{f(op)}"')
    if fop is not None:
        parts.append(f'fill-opacity="{f(fop)}"')
    return " ".join(parts)


def circle(cx, cy, r, **k):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {style(**k)}/>'


def ellipse(cx, cy, rx, ry, **k):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {style(**k)}/>'


def rect(x, y, w, h, rx=0, **k):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {style(**k)}/>'


def path(d, **k):
    return f'<path d="{d}" {style(**k)}/>'


def line(x1, y1, x2, y2, **k):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {style(**k)}/>'


def poly(points, **k):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {style(**k)}/>'


def polyline(points, **k):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polyline points="{pts}" {style(**k)}/>'


def g(body, tf=None, op=None):
    a = f' transform="{tf}"' if tf else ""
    o = f' opacity="{f(op)}"' if op is not None else ""
    return f"<g{a}{o}>" + "".join(body) + "</g>"


def _stops(stops):
    """Stops as (offset, colour) or (offset, colour, opacity)."""
    out = []
    for st in stops:
        op = f' stop-opacity="{f(st[2])}"' if len(st) > 2 else ""
        out.append(f'<stop offset="{f(st[0])}" stop-color="{st[1]}"{op}/>')
    return "".join(out)


def lingrad(gid, x1, y1, x2, y2, stops):
    s = _stops(stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')


def radgrad(gid, cx, cy, r, stops, fx=None, fy=None):
    s = _stops(stops)
    fo = f' fx="{f(fx)}" fy="{f(fy)}"' if fx is not None else ""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" '
            f'r="{f(r)}"{fo}>{s}</radialGradient>')


def doc(w, h, body, defs=()):
    d = "<defs>" + "".join(defs) + "</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
            f'viewBox="0 0 {f(w)} {f(h)}">' + d + "".join(body) + "</svg>\n")


WRITTEN = []


def write(rel, text):
    p = os.path.normpath(os.path.join(OUT_ROOT, rel))
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as fh:
        fh.write(text)
    WRITTEN.append(rel)


# ---- geometry -------------------------------------------------------------

def capsule(x1, y1, x2, y2, r):
    """Closed path of a stadium between two centres."""
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a) * r, math.cos(a) * r
    return (f"M{f(x1 + nx)},{f(y1 + ny)} L{f(x2 + nx)},{f(y2 + ny)} "
            f"A{f(r)},{f(r)} 0 0 0 {f(x2 - nx)},{f(y2 - ny)} L{f(x1 - nx)},{f(y1 - ny)} "
            f"A{f(r)},{f(r)} 0 0 0 {f(x1 + nx)},{f(y1 + ny)} Z")


def crescent(cx, cy, r, dx, dy):
    """Part of circle (cx,cy,r) not covered by the same circle moved by (dx,dy):
    the one flat shade on the far side from the light."""
    d = math.hypot(dx, dy)
    if d <= 0 or d >= 2 * r:
        return f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 1 0 {f(cx + r)},{f(cy)} A{f(r)},{f(r)} 0 1 0 {f(cx - r)},{f(cy)} Z"
    ux, uy = dx / d, dy / d
    mx, my = cx + dx / 2, cy + dy / 2
    h = math.sqrt(r * r - (d / 2) ** 2)
    p1 = (mx - uy * h, my + ux * h)
    p2 = (mx + uy * h, my - ux * h)
    # Arc of the original circle on the side away from the shift, then back along the moved circle.
    return (f"M{f(p1[0])},{f(p1[1])} A{f(r)},{f(r)} 0 0 0 {f(p2[0])},{f(p2[1])} "
            f"A{f(r)},{f(r)} 0 0 1 {f(p1[0])},{f(p1[1])} Z")


def circle_poly(cx, cy, r, n=96):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def clip(subject, clipper):
    """Sutherland-Hodgman: subject polygon clipped by a convex clipper (counter-clockwise in y-down)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def inter(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(inter(s, e, a, b))
            s = e
    return out


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star(cx, cy, ro, ri, n=5, rot=-90):
    """Star with softened tips: a closed path through quadratic curves."""
    pts = star_points(cx, cy, ro, ri, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = ((p0[0] + 3 * p1[0]) / 4, (p0[1] + 3 * p1[1]) / 4)
        b = ((p2[0] + 3 * p1[0]) / 4, (p2[1] + 3 * p1[1]) / 4)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])} Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    return " ".join(d) + " Z"


def merged(shapes, fill, stroke, sw=4):
    """Several shapes drawn as one blob: the outline layer first, then all fills,
    so inner seams never show. shapes are (kind, args) with kind circle/ellipse/path."""
    outl, fills = [], []
    for kind, a in shapes:
        if kind == "circle":
            outl.append(circle(*a, fill=stroke, stroke=stroke, sw=sw * 2))
            fills.append(circle(*a, fill=fill))
        elif kind == "ellipse":
            outl.append(ellipse(*a, fill=stroke, stroke=stroke, sw=sw * 2))
            fills.append(ellipse(*a, fill=fill))
        else:
            outl.append(path(a, fill=stroke, stroke=stroke, sw=sw * 2))
            fills.append(path(a, fill=fill))
    return outl + fills
