"""The submarine race: the sea (light from above, rays), two reef layers
(far rocks and kelp, near sand with shells), hearts whole and broken, the
race bar with its finish flag and marker, a bubble and the glow around a
collectible. Run on its own: python3 tools/artgen/submarine.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, line, poly, g, doc, write, lingrad, radgrad  # noqa: E402
from palette import (INK, WHITE, CREAM, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK,  # noqa: E402
                     outline, shade, light, mix)

D = "games/SubmarineRace/"


def sea():
    grad = lingrad("sea", 0, 0, 0, 1200, [(0, "#7FE0F0"), (0.45, "#34B3D9"), (1, "#1F6FA8")])
    body = [rect(0, 0, 1600, 1200, fill="url(#sea)")]
    for x, w in ((180, 120), (520, 180), (900, 110), (1250, 160)):
        body.append(poly([(x, 0), (x + w, 0), (x + w * 2.2, 1200), (x + w * 0.9, 1200)], fill=WHITE, op=0.07))
    for x, y, r in ((260, 300, 10), (700, 520, 7), (1100, 260, 12), (1400, 640, 8), (420, 820, 9)):
        body.append(circle(x, y, r, fill=WHITE, op=0.25))
    write(D + "sea.svg", doc(1600, 1200, body, [grad]))


def reef_far():
    """1600 x 420: soft rocks and swaying kelp, pale so the lanes read clearly."""
    c = "#2C8FB8"
    body = []
    for x in range(-40, 1640, 230):
        h = 120 + (x * 7) % 90
        body.append(ellipse(x + 100, 420, 150, h, fill=c, op=0.8))
    for x in range(40, 1600, 170):
        h = 200 + (x * 13) % 160
        body.append(path(f"M{x},420 Q{x - 30},{420 - h / 2} {x + 10},{420 - h} Q{x + 30},{420 - h / 2} {x + 16},420 Z",
                         fill="#3FAF8F", op=0.7))
    write(D + "reef_far.svg", doc(1600, 420, body))


def reef_near():
    """1600 x 260: the sandy bottom with coral, shells and starfish."""
    s = "#F6D9A0"
    top = "M0,80 Q200,40 400,70 Q600,100 800,60 Q1000,30 1200,70 Q1400,100 1600,80"
    # the outline runs along the top only, so the tiles meet without a seam
    body = [path(top + " L1600,260 L0,260 Z", fill=s), path(top, stroke=outline(s), sw=4)]
    for x, col in ((120, PINK), (520, ORANGE), (980, PURPLE), (1380, RED)):
        for k, (dx, h) in enumerate(((0, 110), (-34, 70), (34, 80))):
            body.append(path(f"M{x + dx - 10},90 Q{x + dx - 18},{90 - h / 2} {x + dx},{90 - h} "
                             f"Q{x + dx + 18},{90 - h / 2} {x + dx + 10},90 Z", fill=col, stroke=outline(col), sw=4))
    for x in (330, 760, 1180):
        body.append(path(f"M{x},120 l12,-30 l12,30 l30,4 l-24,18 l8,30 l-26,-16 l-26,16 l8,-30 l-24,-18 Z",
                         fill=ORANGE, stroke=outline(ORANGE), sw=3))
    for x in (640, 1500, 60):
        body.append(path(f"M{x},130 q20,-40 40,0 z", fill=CREAM, stroke=outline(CREAM), sw=3))
    write(D + "reef_near.svg", doc(1600, 260, body))


def heart(name, broken):
    c = RED if not broken else "#B7A9C9"
    d = "M50,88 Q8,60 8,34 Q8,10 30,10 Q44,10 50,26 Q56,10 70,10 Q92,10 92,34 Q92,60 50,88 Z"
    body = [path(d, fill=c, stroke=outline(c), sw=5), path("M22,30 Q24,20 34,18", stroke=light(c), sw=6, op=0.9)]
    if broken:
        body.append(path("M50,26 L42,44 L56,54 L46,74", stroke=WHITE, sw=7))
        body.append(path("M50,26 L42,44 L56,54 L46,74", stroke=outline(c), sw=3))
    write(D + f"{name}.svg", doc(100, 96, body))


def bar():
    """640 x 70: a rope track from the start buoy to the finish flag."""
    body = [rect(20, 26, 600, 18, 9, fill=CREAM, stroke=outline("#8E9BC2"), sw=4)]
    for x in range(50, 600, 50):
        body.append(circle(x, 35, 4, fill="#8E9BC2"))
    body.append(circle(24, 35, 18, fill=ORANGE, stroke=outline(ORANGE), sw=4))
    body.append(line(610, 6, 610, 64, stroke=outline("#8E9BC2"), sw=6))
    for i in range(3):
        for j in range(2):
            col = INK if (i + j) % 2 else WHITE
            body.append(rect(612 + j * 13, 6 + i * 12, 13, 12, 0, fill=col))
    write(D + "race_bar.svg", doc(640, 70, body))


def bubble():
    write(D + "bubble.svg", doc(40, 40, [circle(20, 20, 16, fill=WHITE, op=0.25, stroke=WHITE, sw=3),
                                         path("M11,16 Q13,10 19,9", stroke=WHITE, sw=3, op=0.9)]))


def glow():
    grad = radgrad("glow", 60, 60, 60, [(0, "#FFF6B0", 0.95), (0.5, "#FFE06A", 0.45), (1, "#FFE06A", 0)])
    write(D + "glow.svg", doc(120, 120, [circle(60, 60, 60, fill="url(#glow)")], [grad]))


def build():
    sea()
    reef_far()
    reef_near()
    heart("heart", False)
    heart("heart_broken", True)
    bar()
    bubble()
    glow()


if __name__ == "__main__":
    build()
