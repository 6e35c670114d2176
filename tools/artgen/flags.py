"""Ten round language flags, simplified to plain bands and basic shapes. Everything
is clipped to the disc in geometry (the rasteriser has no clip paths)."""
import math
from svgkit import circle, ellipse, rect, path, line, poly, g, doc, write, clip, circle_poly, star_points, f
from palette import INK, WHITE

CX = CY = 50
R = 44
DISC = circle_poly(CX, CY, R, 120)


def disc_poly(pts, fill, **k):
    c = clip(pts, DISC)
    if len(c) < 3:
        c = clip(pts[::-1], DISC)
    return poly(c, fill=fill, **k) if len(c) >= 3 else ""


def hbands(cols, weights=None):
    weights = weights or [1] * len(cols)
    tot = sum(weights)
    out, y = [], CY - R - 1
    for c, w in zip(cols, weights):
        h = 2 * (R + 1) * w / tot
        out.append(disc_poly([(0, y), (100, y), (100, y + h), (0, y + h)], c))
        y += h
    return out


def vbands(cols, x0=CX - R - 1, x1=CX + R + 1):
    out, w = [], (x1 - x0) / len(cols)
    for i, c in enumerate(cols):
        x = x0 + i * w
        out.append(disc_poly([(x, 0), (x + w, 0), (x + w, 100), (x, 100)], c))
    return out


def half(pts, side):
    """Keep only the left (side=-1) or right (side=1) half of a polygon."""
    box = [(0, 0), (CX, 0), (CX, 100), (0, 100)] if side < 0 else [(CX, 0), (100, 0), (100, 100), (CX, 100)]
    c = clip(pts, box)
    if len(c) < 3:
        c = clip(pts, box[::-1])
    return c


def hpoly(pts, side, fill):
    c = half(pts, side)
    c2 = clip(c, DISC) if len(c) >= 3 else []
    if len(c2) < 3 and len(c) >= 3:
        c2 = clip(c[::-1], DISC)
    return poly(c2, fill=fill) if len(c2) >= 3 else ""


def finish(body):
    return doc(100, 100, [circle(CX, CY + 2, R + 4, fill=INK, op=0.2)] + body + [
        path(f"M{CX - 30},{CY - 24} Q{CX - 18},{CY - 38} {CX},{CY - 40}", stroke=WHITE, sw=5, op=0.45),
        circle(CX, CY, R, stroke=WHITE, sw=4), circle(CX, CY, R + 2.5, stroke="#4A4266", sw=3)])


def uk_us():
    red, blue = "#D5283A", "#23408E"
    body = [hpoly([(0, 0), (100, 0), (100, 100), (0, 100)], -1, blue)]
    for a, b in (((0, 0), (50, 100)), ((0, 100), (50, 0))):
        # white diagonals of the left (union) half, drawn over its own width 0..50
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy)
        nx, ny = -dy / n * 7, dx / n * 7
        body.append(hpoly([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)], -1, WHITE))
        nx, ny = nx * 0.4, ny * 0.4
        body.append(hpoly([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)], -1, red))
    body += [hpoly([(16, 0), (34, 0), (34, 100), (16, 100)], -1, WHITE), hpoly([(0, 40), (50, 40), (50, 60), (0, 60)], -1, WHITE),
             hpoly([(20, 0), (30, 0), (30, 100), (20, 100)], -1, red), hpoly([(0, 44), (50, 44), (50, 56), (0, 56)], -1, red)]
    # right half: stripes and a blue corner with stars
    for i in range(7):
        y = 5 + i * 90 / 7
        body.append(hpoly([(50, y), (100, y), (100, y + 90 / 14), (50, y + 90 / 14)], 1, red))
        body.append(hpoly([(50, y + 90 / 14), (100, y + 90 / 14), (100, y + 90 / 7), (50, y + 90 / 7)], 1, WHITE))
    body.append(hpoly([(50, 0), (76, 0), (76, 46), (50, 46)], 1, blue))
    for x, y in ((56, 16), (66, 16), (61, 26), (56, 36), (66, 36), (71, 26)):
        body.append(poly(star_points(x, y, 3.4, 1.5), fill=WHITE))
    body.append(line(50, 6, 50, 94, stroke=WHITE, sw=2.5))
    return body


def pt_br():
    green, red, yellow, blue = "#1F8A3B", "#D62E2E", "#F7D23E", "#2A4E9B"
    body = [hpoly([(0, 0), (100, 0), (100, 100), (0, 100)], -1, green),
            hpoly([(30, 0), (100, 0), (100, 100), (30, 100)], -1, red),
            circle(30, 50, 10, fill=yellow, stroke="#B08A1A", sw=2), rect(25.5, 44, 9, 11, 3, fill=WHITE, stroke=red, sw=2),
            hpoly([(0, 0), (100, 0), (100, 100), (0, 100)], 1, "#2DA44E"),
            hpoly([(50, 50), (72, 26), (96, 50), (72, 74)], 1, yellow),
            circle(72, 50, 11, fill=blue), path("M62,47 Q72,43 82,50", stroke=WHITE, sw=2.5),
            line(50, 6, 50, 94, stroke=WHITE, sw=2.5)]
    return body


def korea():
    red, blue = "#CD2E3A", "#0047A0"
    body = [circle(CX, CY, R, fill=WHITE)]
    # the red and blue halves of the central circle with their S curve
    body += [path("M34,50 A16,16 0 0 1 66,50 A8,8 0 0 1 50,50 A8,8 0 0 0 34,50 Z", fill=red),
             path("M34,50 A8,8 0 0 0 50,50 A8,8 0 0 1 66,50 A16,16 0 0 1 34,50 Z", fill=blue)]
    black = "#222222"

    def trigram(angle, pattern):
        bars = []
        for i, broken in enumerate(pattern):
            y = -5 + i * 5
            if broken:
                bars += [rect(-8, y - 1.6, 7, 3.2, 0.8, fill=black), rect(1, y - 1.6, 7, 3.2, 0.8, fill=black)]
            else:
                bars.append(rect(-8, y - 1.6, 16, 3.2, 0.8, fill=black))
        return g(bars, f"translate(50,50) rotate({angle}) translate(0,-30)")
    body += [trigram(-56, (0, 0, 0)), trigram(56, (1, 0, 1)), trigram(-124, (0, 1, 0)), trigram(124, (1, 1, 1))]
    return body


def mexico():
    body = vbands(["#0B6B3A", WHITE, "#C8102E"])
    body += [path("M41,56 Q50,64 59,56", stroke="#3C8D3A", sw=3),
             ellipse(50, 48, 6, 7, fill="#8A5A2B"), circle(53, 41, 3.2, fill="#8A5A2B"),
             path("M44,46 Q38,40 42,36 Q46,42 48,44 Z", fill="#8A5A2B"),
             path("M56,46 Q62,40 58,36 Q54,42 52,44 Z", fill="#8A5A2B"),
             ellipse(50, 58, 5, 1.6, fill="#4C8BBF")]
    return body


def iran():
    body = hbands(["#239F40", WHITE, "#DA0000"])
    red = "#DA0000"
    body += [path("M50,36 L50,60", stroke=red, sw=2.6),
             path("M46,38 Q40,46 44,56 Q46,60 50,60", stroke=red, sw=2.2),
             path("M54,38 Q60,46 56,56 Q54,60 50,60", stroke=red, sw=2.2),
             path("M42,40 Q34,48 40,58", stroke=red, sw=2), path("M58,40 Q66,48 60,58", stroke=red, sw=2)]
    for y in (34.5, 65.5):
        for x in range(16, 86, 6):
            body.append(rect(x, y - 0.7, 3.4, 1.4, 0.6, fill=WHITE, op=0.8))
    return body


def spain():
    body = hbands(["#C60B1E", "#FFC400", "#C60B1E"], [1, 2, 1])
    body += [rect(26, 42, 14, 16, 4, fill="#C60B1E", stroke="#8A5A1A", sw=2),
             rect(29.5, 37, 7, 5, 1.5, fill="#E0A100", stroke="#8A5A1A", sw=1.5),
             rect(22, 44, 3, 13, 1, fill="#B9B9B9"), rect(41, 44, 3, 13, 1, fill="#B9B9B9")]
    return body


FLAGS = {
    "es": spain,
    "en": uk_us,
    "de": lambda: hbands(["#222222", "#DD0000", "#FFCE00"]),
    "fr": lambda: vbands(["#0055A4", WHITE, "#EF4135"]),
    "pt": pt_br,
    "la": mexico,
    "ru": lambda: hbands([WHITE, "#0039A6", "#D52B1E"]),
    "it": lambda: vbands(["#009246", WHITE, "#CE2B37"]),
    "ko": korea,
    "fa": iran,
}


def build():
    for code, fn in FLAGS.items():
        write(f"ui/flags/flag_{code}.svg", finish(fn()))
