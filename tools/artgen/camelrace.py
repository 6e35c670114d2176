"""Camel race: the fairground backdrop with the sand track, the finish line,
the tilted board with its holes, the arrow, the balls and the stock tray.
Run on its own: python3 tools/artgen/camelrace.py. 100 px per world unit; the
sidecar JSON of each picture gives its size in world units."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, doc, write, lingrad, radgrad, OUT_ROOT  # noqa: E402
from palette import (WHITE, GRASS, GRASS_DARK, SAND, SAND_DARK, BROWN, YELLOW, RED, ORANGE, BLUE, PURPLE,  # noqa: E402
                     TEAL, PINK, SKY_TOP, SKY_LOW, CREAM, INK, outline, shade, light, mix)


def size(rel, w, h):
    with open(os.path.join(OUT_ROOT, rel.replace(".svg", ".json")), "w") as fh:
        fh.write(json.dumps({"size": [w, h]}) + "\n")


def backdrop():
    # 17 x 10.5 units, centre at the view's centre; the track band is y 0.3 .. 2.8.
    W, H = 1700, 1050
    cy = lambda y: H / 2 - y * 100  # noqa: E731
    d = [lingrad("sky", 0, 0, 0, cy(0.3), [(0, SKY_TOP), (1, SKY_LOW)])]
    body = [rect(0, 0, W, H, fill=GRASS), rect(0, 0, W, cy(0.3), fill="url(#sky)")]
    # tent tops of the fair along the horizon
    for i in range(9):
        x = 40 + i * 200
        c = [RED, BLUE, YELLOW, PURPLE, TEAL][i % 5]
        body += [path(f"M{x},{cy(2.6)} L{x + 80},{cy(3.6)} L{x + 160},{cy(2.6)} Z", fill=c, stroke=outline(c), sw=5),
                 rect(x + 10, cy(2.6), 140, 60, 0, fill=CREAM, stroke=outline(CREAM), sw=4)]
    body.append(rect(0, cy(2.8), W, (2.5) * 100, 0, fill=SAND, stroke=SAND_DARK, sw=6))
    body.append(path(f"M0,{cy(1.45)} L{W},{cy(1.45)}", stroke=WHITE, sw=6, op=0.7))
    for i in range(40):
        body.append(ellipse((i * 137) % W, cy(0.5) - (i * 53) % 220, 8, 4, fill=SAND_DARK, op=0.6))
    return doc(W, H, body, d)


def finish_line():
    # 0.4 x 2.6 units, chequered
    body = []
    for r in range(13):
        for c in range(2):
            body.append(rect(c * 20, r * 20, 20, 20, fill=INK if (r + c) % 2 else WHITE))
    body.append(rect(0, 0, 40, 260, 0, fill="none", stroke=INK, sw=3))
    return doc(40, 260, body)


def board():
    # 6.8 x 4.2 units: a wooden frame around a felt slope with a row of holes
    # at y 0.9 from its top (the scene puts the holes there).
    W, H = 680, 420
    wood = "#B8763F"
    body = [rect(0, 0, W, H, 30, fill=wood, stroke=outline(wood), sw=6),
            rect(26, 26, W - 52, H - 40, 18, fill="#2E8B57", stroke=shade("#2E8B57"), sw=4)]
    for i in range(6):
        body.append(path(f"M{60 + i * 110},40 L{60 + i * 110},{H - 20}", stroke=light("#2E8B57"), sw=3, op=0.25))
    return doc(W, H, body)


def hole(colour):
    W = 80
    return doc(W, W, [circle(40, 40, 37, fill=colour, stroke=outline(colour), sw=5), circle(40, 42, 25, fill="#1E2A22"),
                      path("M18,30 Q30,14 48,14", stroke=light(colour), sw=5)])


def arrow():
    # 0.5 x 1.4 units, pointing up, its foot at the bottom centre
    body = [path("M25,4 L48,44 L34,44 L34,136 L16,136 L16,44 L2,44 Z", fill=YELLOW, stroke=outline(YELLOW), sw=5),
            path("M25,14 L38,38", stroke=WHITE, sw=4, op=0.8)]
    return doc(50, 140, body)


def ball(colour):
    d = [radgrad("b", 36, 34, 56, [(0, light(colour)), (1, colour)])]
    return doc(100, 100, [circle(50, 50, 46, fill="url(#b)", stroke=outline(colour), sw=6),
                          path("M28,30 Q36,20 50,20", stroke=WHITE, sw=7, op=0.8)], d)


def tray():
    # 2.2 x 0.8 units: the wooden tray the three stock balls sit in
    wood = "#C98A4B"
    return doc(220, 80, [rect(4, 20, 212, 56, 20, fill=wood, stroke=outline(wood), sw=5),
                         rect(14, 30, 192, 14, 7, fill=shade(wood), op=0.6)])


def dust():
    d = [radgrad("d", 50, 50, 50, [(0, "#E9CF9A", 0.9), (0.7, "#DDB46C", 0.6), (1, "#DDB46C", 0)])]
    return doc(100, 100, [circle(50, 50, 50, fill="url(#d)")], d)


def build():
    items = [("games/camelrace/backdrop.svg", backdrop(), 17, 10.5),
             ("games/camelrace/finish_line.svg", finish_line(), 0.4, 2.6),
             ("games/camelrace/board.svg", board(), 6.8, 4.2),
             ("games/camelrace/hole_1.svg", hole(TEAL), 0.75, 0.75),
             ("games/camelrace/hole_2.svg", hole(ORANGE), 0.75, 0.75),
             ("games/camelrace/hole_3.svg", hole(PINK), 0.75, 0.75),
             ("games/camelrace/arrow.svg", arrow(), 0.5, 1.4),
             ("games/camelrace/ball_red.svg", ball(RED), 0.36, 0.36),
             ("games/camelrace/ball_blue.svg", ball(BLUE), 0.36, 0.36),
             ("games/camelrace/ball_yellow.svg", ball(YELLOW), 0.36, 0.36),
             ("games/camelrace/tray.svg", tray(), 2.2, 0.8),
             ("games/camelrace/dust.svg", dust(), 0.3, 0.3)]
    for rel, text, w, h in items:
        write(rel, text)
        size(rel, w, h)


if __name__ == "__main__":
    build()
