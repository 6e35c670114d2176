"""Full-screen backgrounds: 1600 x 900 units for 13.33 x 7.5 world units
(120 units per world unit). The 4:3 safe area is x 200..1400; the top bar
band is the top 144 units."""
import math
from svgkit import circle, ellipse, rect, path, line, poly, g, doc, write, lingrad, radgrad, round_star, f
from palette import (INK, WHITE, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, BROWN,
                     SKY_TOP, SKY_LOW, GRASS, GRASS_DARK, SAND, SAND_DARK, outline, shade, light, mix)

W, H = 1600, 900


def sky(gid="sky", top=SKY_TOP, low=SKY_LOW):
    return lingrad(gid, 0, 0, 0, H, [(0, top), (1, low)]), rect(0, 0, W, H, fill=f"url(#{gid})")


def cloud(x, y, s):
    parts = [(0, 0, 60), (60, -24, 70), (130, 0, 56), (60, 20, 60)]
    return g([ellipse(px, py + 10, r * 1.1, r * 0.5, fill="#B9E4F7", op=0.6) for px, py, r in parts[:1]] +
             [circle(px, py, r, fill=WHITE) for px, py, r in parts], f"translate({x},{y}) scale({s})")


def tree(x, y, s, c=GREEN):
    return g([rect(-14, -10, 28, 90, 10, fill=BROWN, stroke=outline(BROWN), sw=6),
              circle(0, -60, 70, fill=c, stroke=outline(c), sw=6), circle(-22, -82, 26, fill=light(c), op=0.6)],
             f"translate({x},{y}) scale({s})")


def hills():
    return [path("M0,640 Q300,520 620,600 Q980,690 1260,580 Q1460,510 1600,560 L1600,900 L0,900 Z", fill=light(GRASS)),
            path("M0,720 Q380,620 800,700 Q1200,780 1600,690 L1600,900 L0,900 Z", fill=GRASS),
            path("M0,820 Q400,770 800,810 Q1200,850 1600,800 L1600,900 L0,900 Z", fill=GRASS_DARK, op=0.5)]


def flowers(seed_pts):
    out = []
    cols = [PINK, YELLOW, WHITE, ORANGE]
    for i, (x, y) in enumerate(seed_pts):
        c = cols[i % 4]
        out += [circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 7, fill=c) for a in (0, 1.57, 3.14, 4.71)]
        out.append(circle(x, y, 5, fill=YELLOW if c != YELLOW else ORANGE))
    return out


def lobby():
    d, s = sky()
    sun = [circle(1290, 190, 120, fill=YELLOW, op=0.25), circle(1290, 190, 86, fill=YELLOW, stroke=outline(YELLOW), sw=6),
           path("M1240,150 Q1256,126 1284,120", stroke=WHITE, sw=10, op=0.6)]
    body = [s] + sun + [cloud(260, 190, 1.0), cloud(700, 130, 0.7), cloud(1000, 300, 0.55)] + hills() + [
        tree(150, 620, 1.2), tree(1460, 600, 1.1, TEAL), tree(1320, 680, 0.7)] + flowers(
        [(300, 800), (420, 760), (620, 830), (980, 820), (1120, 770), (1250, 840), (760, 760)])
    return doc(W, H, body, [d])


def menu():
    d, s = sky("sky", "#8FDCFB", "#E8F8FF")
    dots = []
    cols = [PINK, YELLOW, TEAL, PURPLE, ORANGE, GREEN]
    for i in range(16):
        x = (i * 397) % 1600
        y = 60 + (i * 233) % 520
        dots.append(circle(x, y, 30 + (i * 37) % 60, fill=cols[i % 6], op=0.13))
    ground = [path("M0,760 Q400,720 800,750 Q1200,780 1600,740 L1600,900 L0,900 Z", fill=GRASS),
              path("M0,830 Q500,800 900,830 Q1300,860 1600,820 L1600,900 L0,900 Z", fill=GRASS_DARK, op=0.45)]
    return doc(W, H, [s] + dots + [cloud(120, 200, 0.6), cloud(1350, 240, 0.55)] + ground, [d])


def profile():
    d = lingrad("wall", 0, 0, 0, 700, [(0, "#FFE3C9"), (1, "#FFD0E0")])
    body = [rect(0, 0, W, H, fill="url(#wall)")]
    for x in range(0, W, 120):
        body.append(rect(x, 0, 60, 700, fill=WHITE, op=0.18))
    body += [rect(0, 680, W, 220, fill="#E8B07A"), rect(0, 680, W, 14, fill=outline("#E8B07A"), op=0.5)]
    for x in range(0, W, 200):
        body.append(line(x, 694, x - 60, 900, stroke=shade("#E8B07A"), sw=4, op=0.5))
    body.append(ellipse(800, 800, 560, 80, fill="#9FD8F0", stroke="#7CC0DE", sw=8))
    body.append(ellipse(800, 800, 420, 56, stroke=WHITE, sw=6, op=0.7))
    # bunting across the top, below the top bar band
    body.append(path("M0,170 Q800,260 1600,170", stroke="#8A6A9A", sw=5))
    cols = [RED, YELLOW, TEAL, PINK, BLUE, ORANGE, GREEN, PURPLE]
    for i in range(15):
        t = (i + 0.5) / 15
        x = 1600 * t
        y = 170 + 180 * t * (1 - t)  # on the string's curve
        body.append(poly([(x - 34, y - 4), (x + 34, y - 4), (x, y + 64)], fill=cols[i % 8], stroke=outline(cols[i % 8]), sw=4))
    return doc(W, H, body, [d])


def rays(c1, c2, centre=(800, 450), n=24, glow=WHITE):
    d = radgrad("glow", centre[0], centre[1], 520, [(0, glow, 0.9), (1, glow, 0)])
    body = [rect(0, 0, W, H, fill=c1)]
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        R = 1400
        body.append(poly([centre, (centre[0] + R * math.cos(a0), centre[1] + R * math.sin(a0)),
                          (centre[0] + R * math.cos(a1), centre[1] + R * math.sin(a1))], fill=c2))
    body.append(circle(centre[0], centre[1], 520, fill="url(#glow)"))
    return body, [d]


def splash():
    body, d = rays("#FFC93C", "#FFDA6B")
    for i, (x, y, r) in enumerate(((260, 220, 26), (1340, 200, 22), (330, 700, 18), (1280, 690, 28), (560, 120, 14), (1050, 790, 16))):
        c = [PINK, TEAL, PURPLE, ORANGE, BLUE, GREEN][i]
        body.append(circle(x, y, r, fill=c, stroke=outline(c), sw=5))
    return doc(W, H, body, d)


def finish_lines():
    body, d = rays("#7FD3F7", "#A3E1FA", n=28)
    return doc(W, H, body, d)


def marbles_sand():
    d = radgrad("sand", 800, 480, 760, [(0, "#FBE6B8"), (0.7, SAND), (1, SAND_DARK)])
    body = [rect(0, 0, W, H, fill=GRASS)]
    for i in range(40):
        x, y = (i * 173) % 1600, (i * 311) % 900
        body.append(path(f"M{x},{y + 14} L{x + 6},{y} L{x + 12},{y + 14} L{x + 18},{y + 2} L{x + 22},{y + 14}",
                         stroke=GRASS_DARK, sw=4))
    body += [rect(96, 150, 1408, 716, 120, fill=SAND_DARK), rect(104, 156, 1392, 700, 114, fill="url(#sand)")]
    for i in range(30):
        x = 180 + (i * 331) % 1240
        y = 220 + (i * 197) % 580
        if abs(x - 800) < 140 and abs(y - 500) < 100:
            continue
        body.append(ellipse(x, y, 9 + i % 3 * 3, 6 + i % 2 * 2, fill=mix(SAND_DARK, WHITE, 0.3 + (i % 3) * 0.15)))
    for x, y in ((220, 260), (1380, 780), (1400, 240), (200, 800)):
        body.append(ellipse(x, y, 26, 16, fill="#C8C2D8", stroke=outline("#C8C2D8"), sw=4))
    hole = [ellipse(800, 506, 96, 62, fill=light(SAND_DARK)),
            ellipse(800, 500, 86, 54, fill=SAND_DARK),
            ellipse(800, 504, 72, 44, fill="#5E4023"),
            ellipse(800, 512, 62, 34, fill="#3F2A17")]
    return doc(W, H, body + hole, [d])


def build():
    write("backgrounds/lobby.svg", lobby())
    write("backgrounds/main_menu.svg", menu())
    write("backgrounds/profile_menu.svg", profile())
    write("backgrounds/splash.svg", splash())
    write("backgrounds/finish_lines.svg", finish_lines())
    write("backgrounds/marbles_sand.svg", marbles_sand())
