"""Draw the way: the sky with hills behind the puzzles, a grassy ledge, a
crater with its spring, a log, the ball and the goal flag. Run on its own:
python3 tools/artgen/drawtheway.py. 100 px per world unit; the sidecar JSON
of each picture gives its size in world units."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, doc, write, lingrad, radgrad, OUT_ROOT  # noqa: E402
from palette import (WHITE, GRASS, GRASS_DARK, BROWN, YELLOW, RED, ORANGE, SKY_TOP, SKY_LOW, CREAM,  # noqa: E402
                     outline, shade, light, mix)

U = 100


def size(rel, w, h):
    with open(os.path.join(OUT_ROOT, rel.replace(".svg", ".json")), "w") as fh:
        fh.write(json.dumps({"size": [w, h]}) + "\n")


def background():
    # 17 x 10.5 world units: 20:9 and 4:3 screens both stay covered.
    W, H = 1700, 1050
    d = [lingrad("sky", 0, 0, 0, H, [(0, SKY_TOP), (1, SKY_LOW)])]
    body = [rect(0, 0, W, H, fill="url(#sky)")]
    for i, (x, y, s) in enumerate([(220, 160, 1), (760, 110, 0.8), (1300, 190, 1.1), (1560, 90, 0.7)]):
        body += [ellipse(x, y, 90 * s, 34 * s, fill=WHITE, op=0.9), ellipse(x + 55 * s, y - 18 * s, 60 * s, 36 * s, fill=WHITE, op=0.9),
                 ellipse(x - 50 * s, y - 8 * s, 50 * s, 28 * s, fill=WHITE, op=0.9)]
    far = mix(GRASS, SKY_LOW, 0.55)
    body.append(path(f"M0,{H * 0.62} Q{W * 0.2},{H * 0.48} {W * 0.42},{H * 0.6} T{W * 0.8},{H * 0.56} T{W},{H * 0.58} L{W},{H} L0,{H} Z", fill=far))
    near = mix(GRASS, SKY_LOW, 0.3)
    body.append(path(f"M0,{H * 0.78} Q{W * 0.3},{H * 0.66} {W * 0.55},{H * 0.76} T{W},{H * 0.72} L{W},{H} L0,{H} Z", fill=near))
    for i in range(14):
        x = 60 + i * 121
        y = H * 0.8 + (i * 37) % 120
        body.append(circle(x, y, 7, fill=[YELLOW, WHITE, "#FF8FA3"][i % 3], op=0.8))
    return doc(W, H, body, d)


def ledge():
    # 1 x 0.5 units, stretched by the puzzles: earth with a grass top.
    W, H = 200, 100
    earth = "#C98A4B"
    body = [rect(4, 10, W - 8, H - 14, 18, fill=earth, stroke=outline(earth), sw=5),
            rect(14, 52, W - 28, 20, 8, fill=shade(earth), op=0.5),
            rect(2, 4, W - 4, 30, 14, fill=GRASS, stroke=outline(GRASS), sw=5),
            path(f"M16,14 L{W - 16},14", stroke=light(GRASS), sw=5)]
    return doc(W, H, body)


def crater():
    # 1.2 x 0.6 units: a rim with a red spring inside.
    W, H = 240, 120
    rim = "#8C6A4F"
    body = [ellipse(120, 84, 116, 34, fill=rim, stroke=outline(rim), sw=5),
            ellipse(120, 80, 86, 22, fill="#4A3526"),
            path("M92,80 L148,70 L92,60 L148,50 L92,40", stroke=RED, sw=9, fill="none"),
            rect(80, 20, 80, 16, 8, fill=ORANGE, stroke=outline(ORANGE), sw=4)]
    return doc(W, H, body)


def log_piece():
    # 0.3 x 1.4 units, standing.
    W, H = 60, 280
    wood = "#B8763F"
    body = [rect(4, 4, W - 8, H - 8, 22, fill=wood, stroke=outline(wood), sw=5),
            rect(W * 0.58, 20, W * 0.2, H - 40, 6, fill=shade(wood), op=0.6),
            path(f"M14,30 L14,{H - 30}", stroke=light(wood), sw=5),
            ellipse(W / 2, 22, 18, 10, fill=light(wood), stroke=outline(wood), sw=3)]
    return doc(W, H, body)


def ball():
    W = 100
    d = [radgrad("ball", 38, 34, 60, [(0, "#FFE27A"), (1, ORANGE)])]
    body = [circle(50, 50, 46, fill="url(#ball)", stroke=outline(ORANGE), sw=6),
            path("M14,50 Q50,30 86,50", stroke=RED, sw=8, fill="none"),
            path("M30,28 Q38,20 50,20", stroke=WHITE, sw=7, op=0.8)]
    return doc(W, W, body, d)


def flag():
    # 0.5 x 1 units: the goal post.
    body = [rect(10, 6, 8, 94, 4, fill=BROWN),
            path("M18,8 L46,20 L18,34 Z", fill=YELLOW, stroke=outline(YELLOW), sw=3)]
    return doc(50, 100, body)


def ink_frame():
    # 2.8 x 0.5 units: a pencil and the empty tube the ink fills
    W, H = 280, 50
    body = [rect(50, 8, 226, 34, 17, fill=WHITE, stroke="#3B3355", sw=5),
            path("M8,40 L14,22 L38,6 L46,14 L22,30 Z", fill=YELLOW, stroke="#3B3355", sw=4),
            path("M8,40 L14,22 L22,30 Z", fill=CREAM, stroke="#3B3355", sw=3),
            path("M38,6 L46,14", stroke=RED, sw=6)]
    return doc(W, H, body)


def ink_fill():
    # 2.2 x 0.24 units, stretched from its left end by the meter
    return doc(220, 24, [rect(0, 0, 220, 24, 12, fill="#3B3355")])


def build():
    items = [("games/drawtheway/background.svg", background(), 17, 10.5),
             ("games/drawtheway/ledge.svg", ledge(), 1, 0.5),
             ("games/drawtheway/crater.svg", crater(), 1.2, 0.6),
             ("games/drawtheway/log.svg", log_piece(), 0.3, 1.4),
             ("games/drawtheway/ball.svg", ball(), 0.4, 0.4),
             ("games/drawtheway/flag.svg", flag(), 0.5, 1.0),
             ("games/drawtheway/ink_frame.svg", ink_frame(), 2.8, 0.5),
             ("games/drawtheway/ink_fill.svg", ink_fill(), 2.2, 0.24)]
    for rel, text, w, h in items:
        write(rel, text)
        size(rel, w, h)


if __name__ == "__main__":
    build()
