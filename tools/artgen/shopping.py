"""The shopping race: the market sky, the houses and the street (two tiles
each, scrolled by the game), three stands with striped awnings, the toys
they sell, the wanted-item balloon and a toy shadow. Run on its own:
python3 tools/artgen/shopping.py. Objects are drawn at 100 units per world
unit; the sky at 120 (1600 x 1200 covers a 4:3 screen)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, line, poly, g, doc, write, lingrad, radgrad, round_star  # noqa: E402
from palette import (INK, WHITE, CREAM, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, BROWN,  # noqa: E402
                     SKY_TOP, SKY_LOW, outline, shade, light, mix)

D = "games/Carros/"


def sky():
    grad = lingrad("sky", 0, 0, 0, 1200, [(0, SKY_TOP), (0.75, SKY_LOW), (1, "#FFF6E5")])
    body = [rect(0, 0, 1600, 1200, fill="url(#sky)"), circle(1320, 230, 90, fill="#FFE98A", op=0.9),
            circle(1320, 230, 130, fill="#FFE98A", op=0.25)]
    for x, y, sc in ((220, 200, 1.0), (760, 140, 0.8), (1050, 300, 0.6)):
        body.append(g([circle(0, 0, 60, fill=WHITE), circle(60, -26, 70, fill=WHITE), circle(130, 0, 56, fill=WHITE),
                       rect(0, 0, 130, 56, fill=WHITE)], f"translate({x},{y}) scale({sc})"))
    write(D + "market_sky.svg", doc(1600, 1200, body, [grad]))


def houses():
    """1600 x 520 (13.33 x 4.33 units at 120): pastel houses with windows and
    bunting, soft outlines so the stands stand out in front."""
    body = []
    cols = ["#FFD8A8", "#C9E8FF", "#FFC9DE", "#D7F5C9", "#FFF1B3", "#E2D4FF", "#FFD8A8", "#C9E8FF"]
    x = 0
    i = 0
    while x < 1600:
        w = 190 + (i * 37) % 60
        h = 300 + (i * 53) % 140
        c = cols[i % len(cols)]
        top = 520 - h
        body.append(rect(x, top, w, h + 10, 0, fill=c, stroke=mix(c, "#2A1E3F", 0.25), sw=3))
        roof = mix(RED if i % 2 else ORANGE, WHITE, 0.25)
        body.append(poly([(x - 10, top + 4), (x + w / 2, top - 70), (x + w + 10, top + 4)], fill=roof,
                         stroke=mix(roof, "#2A1E3F", 0.3), sw=3))
        for wy in range(int(top) + 40, 430, 90):
            for wx in (x + 30, x + w - 80):
                body.append(rect(wx, wy, 50, 56, 10, fill="#FFFFFF", stroke=mix(c, "#2A1E3F", 0.3), sw=3))
                body.append(rect(wx + 4, wy + 4, 42, 24, 8, fill="#D4F3FF"))
        x += w
        i += 1
    # bunting across the street
    pts = []
    for k in range(0, 1601, 40):
        yy = 60 + 30 * ((k % 400) / 200.0 - 1) ** 2
        pts.append((k, yy))
    body.append(path("M" + " L".join(f"{a:.0f},{b:.0f}" for a, b in pts), stroke="#8E9BC2", sw=3))
    flags = [RED, YELLOW, BLUE, GREEN, PINK, ORANGE]
    for n, (a, b) in enumerate(pts[:-1]):
        body.append(poly([(a + 4, b), (a + 36, b + 2), (a + 20, b + 34)], fill=flags[n % len(flags)], op=0.9))
    write(D + "houses.svg", doc(1600, 520, body))


def street():
    """1600 x 300 (13.33 x 2.5 units): a pavement band and cobbles."""
    c = "#E8D3B0"
    body = [rect(0, 0, 1600, 300, fill=c), rect(0, 0, 1600, 26, fill="#CDB590")]
    for row, y in enumerate(range(46, 300, 56)):
        off = 0 if row % 2 else 50
        for x in range(-50 + off, 1650, 100):
            body.append(rect(x + 6, y, 88, 44, 18, fill=mix(c, WHITE, 0.25), op=0.8))
    write(D + "street.svg", doc(1600, 300, body))


def stand(name, awning, wood="#C98A4B"):
    """440 x 400 (4.4 x 4.0 units); the counter top, where the goods stand, is
    at y 250 (1.5 units above the bottom). The stand's root is its lower-left
    corner of the counter top: goods sit at x 0.8, 2.2 and 3.6 units."""
    body = []
    for px in (24, 400):
        body.append(rect(px, 60, 16, 330, 6, fill=wood, stroke=outline(wood), sw=4))
    # counter
    body.append(rect(0, 250, 440, 40, 10, fill=light(wood), stroke=outline(wood), sw=4))
    body.append(rect(14, 288, 412, 100, 8, fill=wood, stroke=outline(wood), sw=4))
    body.append(rect(14, 360, 412, 28, 8, fill=shade(wood)))
    for k in range(3):
        body.append(rect(34 + k * 136, 304, 116, 44, 10, fill=shade(wood), op=0.45))
    # awning with scallops
    stripes = []
    for k in range(8):
        col = awning if k % 2 == 0 else WHITE
        stripes.append(rect(k * 55, 0, 55, 80, 0, fill=col))
    body.append(rect(0, 0, 440, 80, 14, fill=awning, stroke=outline(awning), sw=4))
    body += stripes[1::2]
    for k in range(8):
        col = awning if k % 2 == 0 else WHITE
        body.append(path(f"M{k * 55},{78} Q{k * 55 + 27.5},{118} {k * 55 + 55},{78} Z", fill=col,
                         stroke=outline(awning), sw=3))
    body.append(rect(0, 0, 440, 16, 8, fill=light(awning)))
    write(D + f"stand_{name}.svg", doc(440, 400, body))


def shadow():
    write(D + "toy_shadow.svg", doc(100, 30, [ellipse(50, 15, 48, 13, fill="#2A1E3F", op=0.22)]))


def balloon():
    """160 x 220: a round balloon with a knot and string; the item sits in
    the round part (centre 80, 78)."""
    c = "#FFF6E5"
    body = [path("M80,160 Q70,190 86,220", stroke="#8E9BC2", sw=4),
            circle(80, 78, 74, fill=c, stroke=outline(RED), sw=6),
            poly([(72, 156), (88, 156), (80, 146)], fill=RED),
            path("M36,50 Q48,22 78,16", stroke=WHITE, sw=10, op=0.9)]
    write(D + "balloon.svg", doc(160, 220, body))


# ---- the toys (100 x 100 each, pivot at the bottom centre in the templates) ----

def toy(name, body):
    write(D + f"toy_{name}.svg", doc(100, 100, body))


def toys():
    b = BROWN
    toy("teddy", [circle(28, 22, 13, fill=b, stroke=outline(b), sw=4), circle(72, 22, 13, fill=b, stroke=outline(b), sw=4),
                  ellipse(50, 74, 30, 24, fill=b, stroke=outline(b), sw=4),
                  circle(50, 40, 26, fill=b, stroke=outline(b), sw=4), ellipse(50, 48, 12, 9, fill="#E9C29B"),
                  circle(41, 36, 4, fill=INK), circle(59, 36, 4, fill=INK), circle(50, 45, 4, fill=INK),
                  ellipse(50, 78, 16, 12, fill="#E9C29B")])
    r = RED
    toy("ball", [circle(50, 52, 44, fill=r, stroke=outline(r), sw=4),
                 path("M10,46 Q50,30 90,46 L92,60 Q50,44 8,60 Z", fill=WHITE),
                 path("M46,9 Q30,52 48,95 L58,95 Q40,52 58,9 Z", fill=YELLOW, op=0.9),
                 path("M26,24 Q36,14 50,12", stroke=WHITE, sw=6, op=0.7)])
    y = YELLOW
    toy("duck", [ellipse(50, 70, 40, 24, fill=y, stroke=outline(y), sw=4), circle(62, 36, 22, fill=y, stroke=outline(y), sw=4),
                 path("M80,38 Q98,40 92,48 Q84,50 78,46 Z", fill=ORANGE, stroke=outline(ORANGE), sw=3),
                 circle(68, 30, 4, fill=INK), path("M24,64 Q44,56 56,70", stroke=shade(y), sw=5)])
    bl = BLUE
    toy("car", [path("M8,70 L14,50 Q18,44 28,44 L36,26 Q40,20 50,20 L68,20 Q76,20 80,28 L86,44 Q94,46 94,56 L94,70 Z",
                     fill=bl, stroke=outline(bl), sw=4),
                rect(42, 28, 16, 16, 4, fill="#D4F3FF"), rect(62, 28, 16, 16, 4, fill="#D4F3FF"),
                circle(28, 76, 12, fill=INK, stroke=outline(INK), sw=3), circle(74, 76, 12, fill=INK, stroke=outline(INK), sw=3),
                circle(28, 76, 4, fill="#DCE2F0"), circle(74, 76, 4, fill="#DCE2F0")])
    p = PURPLE
    toy("drum", [ellipse(50, 34, 38, 12, fill=CREAM, stroke=outline(p), sw=4),
                 path("M12,34 L12,76 Q50,94 88,76 L88,34 Q50,48 12,34 Z", fill=p, stroke=outline(p), sw=4),
                 path("M14,40 L30,82 M86,40 L70,82 M46,46 L50,88", stroke=YELLOW, sw=4),
                 line(30, 8, 46, 30, stroke=b, sw=6), line(72, 8, 58, 30, stroke=b, sw=6)])
    o = ORANGE
    toy("rocket", [path("M50,6 Q76,26 72,66 L28,66 Q24,26 50,6 Z", fill=WHITE, stroke=outline("#8E9BC2"), sw=4),
                   path("M50,6 Q64,16 68,30 L32,30 Q36,16 50,6 Z", fill=RED),
                   circle(50, 44, 9, fill="#6CCBF5", stroke=outline("#8E9BC2"), sw=3),
                   path("M28,52 L12,76 L30,70 Z M72,52 L88,76 L70,70 Z", fill=RED, stroke=outline(RED), sw=3),
                   path("M38,68 Q50,98 62,68 Z", fill=o)])
    t = TEAL
    toy("robot", [rect(26, 44, 48, 40, 10, fill=t, stroke=outline(t), sw=4), rect(30, 12, 40, 30, 10, fill=light(t), stroke=outline(t), sw=4),
                  circle(42, 26, 5, fill=INK), circle(58, 26, 5, fill=INK), line(50, 12, 50, 4, stroke=outline(t), sw=4),
                  circle(50, 4, 4, fill=RED), rect(38, 54, 24, 12, 4, fill=YELLOW), rect(30, 84, 14, 12, 4, fill=shade(t)),
                  rect(56, 84, 14, 12, 4, fill=shade(t))])
    pk = PINK
    toy("boat", [path("M8,62 L92,62 Q84,90 50,90 Q16,90 8,62 Z", fill=pk, stroke=outline(pk), sw=4),
                 line(50, 62, 50, 10, stroke=BROWN, sw=5), path("M54,14 L86,54 L54,54 Z", fill=WHITE, stroke=outline("#8E9BC2"), sw=3),
                 path("M46,22 L22,54 L46,54 Z", fill=YELLOW, stroke=outline(YELLOW), sw=3)])
    gr = GREEN
    toy("dino", [path("M14,84 Q10,50 38,46 L56,46 Q60,20 76,16 Q94,16 92,32 Q90,44 74,46 Q80,70 70,84 Z",
                      fill=gr, stroke=outline(gr), sw=4),
                 circle(80, 28, 4, fill=INK), path("M30,46 L36,34 L42,46 M44,46 L50,32 L56,46", fill=YELLOW),
                 rect(26, 80, 12, 14, 4, fill=shade(gr)), rect(56, 80, 12, 14, 4, fill=shade(gr))])


def build():
    sky()
    houses()
    street()
    stand("red", RED)
    stand("blue", BLUE)
    stand("green", GREEN)
    shadow()
    balloon()
    toys()


if __name__ == "__main__":
    build()
