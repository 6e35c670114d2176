"""The penalty shoot-out: the pitch with the lake and the tree, the goal with
its net, the dotted arc of the goal points, the goal point and its filling
disc, the ball, the cage (back and bars), the rope, and the splash drops.
python3 tools/artgen/penalty.py. 100 units per world unit; the background is
17 x 10 units so 20:9 and 4:3 (which shows y -4.8..4.8) are covered."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, poly, doc, write, lingrad, radgrad, f  # noqa: E402
from palette import (WHITE, CREAM, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, INK,  # noqa: E402
                     SKY_TOP, SKY_LOW, GRASS, GRASS_DARK, outline, shade, light, mix)

DIR = "games/penalty/"
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "games", "penalty")
SW = 4


def out(name, w, h, body, defs=(), **meta):
    write(DIR + name + ".svg", doc(w, h, body, defs))
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".json"), "w") as fh:
        fh.write(json.dumps(meta or {"size": [w / 100, h / 100]}) + "\n")


def X(x):  # world x to background canvas (17 units wide, centre 850)
    return 850 + x * 100


def Y(y):  # world y to canvas (10 units tall, centre 500)
    return 500 - y * 100


def background():
    body = [rect(0, 0, 1700, 1000, fill="url(#sky)")]
    # far trees along the horizon, soft
    for i in range(12):
        x = 40 + i * 150
        body.append(circle(x, Y(0.9), 95 + (i % 3) * 20, fill="#9ED99A"))
    body.append(rect(0, Y(0.6), 1700, 1000, fill=GRASS))
    # mown stripes on the pitch
    for i in range(9):
        body.append(rect(i * 200, Y(0.6), 100, 1000, fill=GRASS_DARK, op=0.18))
    # penalty area lines
    body.append(path(f"M{X(-5)},{Y(-2.7)} L{X(5)},{Y(-2.7)}", stroke=WHITE, sw=8, op=0.85))
    body.append(path(f"M{X(-4.6)},{Y(-2.7)} L{X(-5.4)},{Y(-4.6)} M{X(4.6)},{Y(-2.7)} L{X(5.4)},{Y(-4.6)}",
                     stroke=WHITE, sw=8, op=0.7))
    body.append(ellipse(X(0), Y(-4.0), 16, 8, fill=WHITE, op=0.85))
    # the lake on the left, under the cage
    lake = "#5FC3E8"
    body.append(ellipse(X(-5.6), Y(-2.6), 190, 70, fill=outline(lake), op=0.5))
    body.append(ellipse(X(-5.6), Y(-2.6), 180, 62, fill=lake))
    body.append(ellipse(X(-5.9), Y(-2.5), 90, 18, fill=light(lake), op=0.8))
    for dx in (-150, -60, 40, 140):
        body.append(path(f"M{X(-5.6) + dx},{Y(-2.2)} l-10,-40 M{X(-5.6) + dx + 12},{Y(-2.2)} l6,-46",
                         stroke="#4FAE45", sw=6))
    # the tree that holds the cage's rope
    trunk = "#A8673A"
    body.append(path(f"M{X(-7.6)},{Y(-1.0)} C{X(-7.5)},{Y(1.5)} {X(-7.3)},{Y(3.0)} {X(-7.2)},{Y(3.6)} "
                     f"L{X(-6.6)},{Y(3.6)} C{X(-6.8)},{Y(2.5)} {X(-6.9)},{Y(1.0)} {X(-6.8)},{Y(-1.0)} Z",
                     fill=trunk, stroke=outline(trunk), sw=SW))
    body.append(path(f"M{X(-7.0)},{Y(3.2)} C{X(-6.2)},{Y(3.5)} {X(-5.4)},{Y(3.5)} {X(-4.4)},{Y(3.3)}",
                     stroke=outline(trunk), sw=34))
    body.append(path(f"M{X(-7.0)},{Y(3.2)} C{X(-6.2)},{Y(3.5)} {X(-5.4)},{Y(3.5)} {X(-4.4)},{Y(3.3)}", stroke=trunk, sw=26))
    for cx, cy, r in [(-7.4, 4.2, 90), (-6.4, 4.5, 100), (-5.2, 4.3, 80), (-8.2, 3.6, 70)]:
        body.append(circle(X(cx), Y(cy), r, fill="#4FAE45"))
        body.append(circle(X(cx) - 20, Y(cy) - 22, r * 0.45, fill="#7ED957", op=0.7))
    out("pitch", 1700, 1000, body, [lingrad("sky", 0, 0, 0, 560, [(0, SKY_TOP), (1, SKY_LOW)])], size=[17, 10])


def goal():
    # posts at x +-3.6, crossbar at y 1.9, ground at -2.7: 7.6 x 4.8 canvas around (0, -0.4)
    w, h = 780, 500

    def gx(x):
        return w / 2 + x * 100

    def gy(y):
        return h / 2 - (y + 0.4) * 100
    body = []
    net = "#FFFFFF"
    for i in range(25):
        x = gx(-3.5) + i * 29
        body.append(path(f"M{x},{gy(1.85)} L{x + 10},{gy(-2.65)}", stroke=net, sw=2.5, op=0.55))
    for j in range(15):
        y = gy(1.85) + j * 30
        body.append(path(f"M{gx(-3.5)},{y} L{gx(3.5)},{y}", stroke=net, sw=2.5, op=0.55))
    post = "#F4F4F4"
    for x in (-3.6, 3.6):
        body.append(rect(gx(x) - 11, gy(2.0), 22, gy(-2.7) - gy(2.0), 8, fill=post, stroke=outline("#C8CCD8"), sw=SW))
    body.append(rect(gx(-3.6) - 11, gy(2.0), gx(3.6) - gx(-3.6) + 22, 22, 8, fill=post, stroke=outline("#C8CCD8"), sw=SW))
    body.append(path(f"M{gx(-3.4)},{gy(1.95)} L{gx(3.4)},{gy(1.95)}", stroke=WHITE, sw=4, op=0.9))
    out("goal", w, h, body, size=[7.8, 5.0])


def arc():
    # dotted arc radius 3.2 around the arc centre, 10..170 degrees; canvas centre at the arc centre's x, bottom at it
    w, h = 700, 360
    body = []
    for k in range(33):
        a = math.radians(10 + k * 5)
        body.append(circle(w / 2 + 320 * math.cos(a), 340 - 320 * math.sin(a), 6, fill=WHITE, op=0.8))
    out("arc", w, h, body, pivot=[0.5, 20 / 360], size=[7.0, 3.6])


def goal_point():
    body = [circle(60, 60, 54, fill=WHITE, op=0.35), circle(60, 60, 54, stroke=outline(ORANGE), sw=10),
            circle(60, 60, 54, stroke=YELLOW, sw=6)]
    out("goal_point", 120, 120, body, size=[1.0, 1.0])
    out("goal_fill", 100, 100, [circle(50, 50, 46, fill=ORANGE, op=0.85), circle(38, 36, 12, fill=WHITE, op=0.6)],
        size=[0.82, 0.82])


def ball():
    body = [circle(50, 50, 46, fill=WHITE, stroke=outline("#D8D8E0"), sw=SW)]
    body.append(poly([(50, 34), (65, 45), (59, 62), (41, 62), (35, 45)], fill=INK))
    for a in range(5):
        t = math.radians(-90 + a * 72)
        body.append(circle(50 + 40 * math.cos(t), 50 + 40 * math.sin(t), 9, fill=INK))
    body.append(path("M22,30 C28,18 40,12 52,12", stroke=WHITE, sw=5, op=0.9))
    out("ball", 100, 100, body, size=[0.55, 0.55])


def cage():
    bar = "#8A7560"
    back = [path("M10,210 L10,70 C10,20 60,4 110,4 C160,4 210,20 210,70 L210,210 Z", fill="#3B3355", op=0.25)]
    out("cage_back", 220, 220, back, size=[2.2, 2.2])
    front = [path("M10,210 L10,70 C10,20 60,4 110,4 C160,4 210,20 210,70 L210,210", stroke=outline(bar), sw=14),
             path("M10,210 L10,70 C10,20 60,4 110,4 C160,4 210,20 210,70 L210,210", stroke=bar, sw=8)]
    for x in (45, 80, 110, 140, 175):
        top = 70 - 55 * math.sin(math.acos((x - 110) / 105)) if abs(x - 110) < 105 else 70
        front.append(path(f"M{x},{f(top + 12)} L{x},206", stroke=outline(bar), sw=10))
        front.append(path(f"M{x},{f(top + 12)} L{x},206", stroke=bar, sw=5))
    front.append(rect(0, 196, 220, 20, 8, fill=bar, stroke=outline(bar), sw=SW))
    front.append(rect(2, 92, 216, 12, 6, fill=bar, stroke=outline(bar), sw=3))
    front.append(circle(110, 4, 10, fill=YELLOW, stroke=outline(YELLOW), sw=SW))
    out("cage_front", 220, 220, front, size=[2.2, 2.2])
    out("rope", 20, 400, [path("M10,0 L10,400", stroke="#C9A26B", sw=8), path("M10,0 L10,400", stroke="#8A6A3A", sw=2)],
        pivot=[0.5, 0.0], size=[0.2, 4.0])


def lake_front():
    """The lake's water drawn in front of the cage once it has fallen in: the same
    ellipse as the background's lake, a little see-through, with a ripple."""
    lake = "#5FC3E8"
    body = [ellipse(190, 70, 180, 62, fill=lake, op=0.88), ellipse(160, 50, 90, 16, fill=light(lake), op=0.7),
            ellipse(190, 70, 180, 62, stroke=outline(lake), sw=SW, op=0.5)]
    out("lake_front", 380, 140, body, size=[3.8, 1.4])


def drops():
    out("drop", 40, 40, [circle(20, 20, 16, fill="#8FD8F5"), circle(14, 14, 5, fill=WHITE, op=0.8)], size=[0.3, 0.3])
    out("bubble", 40, 40, [circle(20, 20, 16, stroke="#DDF6FF", sw=4), circle(14, 14, 4, fill=WHITE)], size=[0.22, 0.22])
    out("glow", 200, 200, [circle(100, 100, 98, fill="url(#gl)")],
        [radgrad("gl", 100, 100, 98, [(0, "#FFF6E5"), (0.7, "#FFE8B0"), (1, "#FFE8B000")])], size=[6, 6])


def main():
    background()
    goal()
    arc()
    goal_point()
    ball()
    cage()
    lake_front()
    drops()


if __name__ == "__main__":
    main()
