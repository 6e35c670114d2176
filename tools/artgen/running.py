"""The aircraft race: four aircraft (one per child, hull and cockpit inside),
the flame, the wolf's craft, the items (storm clouds, the trap's jaws, stars
and bolts), the start and finish gates, four parallax layers, the map with its
marker and the arrows that show the wolf off screen. Run on its own:
python3 tools/artgen/running.py. Objects are drawn at 100 units per world
unit; the layers are 18 world units wide so two tiles always cover a 20:9
screen."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, poly, g, doc, write, lingrad, radgrad, round_star, f  # noqa: E402
from palette import (WHITE, CREAM, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, INK,  # noqa: E402
                     SKY_TOP, SKY_LOW, GRASS, GRASS_DARK, outline, shade, light, mix)

DIR = "games/running/"
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "games", "running")
SW = 4


def side(name, **meta):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".json"), "w") as fh:
        fh.write(json.dumps(meta) + "\n")


def out(name, w, h, body, defs=(), **meta):
    write(DIR + name + ".svg", doc(w, h, body, defs))
    if meta:
        side(name, **meta)


# ---- aircraft ---------------------------------------------------------------
# 240 x 140 canvas (2.4 x 1.4 units), nose to the right. The cockpit opening
# is at x 95..165 on the hull's top line (y about 62); the pilot sits in it.

SHIPS = {"Pello": YELLOW, "Odrin": GREEN, "Mina": PINK, "Bastel": TEAL}
TRIM = {"Pello": BLUE, "Odrin": ORANGE, "Mina": PURPLE, "Bastel": RED}


def hull_path():
    return ("M28,78 C30,60 60,58 92,62 L168,62 C200,62 224,70 232,84 C226,100 200,108 160,110 "
            "L70,110 C46,110 30,100 28,78 Z")


def aircraft(name):
    c, t = SHIPS[name], TRIM[name]
    body = []
    # tail fin and far wing behind the hull
    body.append(path("M30,76 L14,30 C13,22 26,20 32,28 L64,64 Z", fill=shade(c), stroke=outline(c), sw=SW))
    body.append(path("M110,92 L92,126 C90,132 100,134 106,130 L150,96 Z", fill=shade(t), stroke=outline(t), sw=SW))
    body.append(path(hull_path(), fill=c, stroke=outline(c), sw=SW))
    # cockpit rim (in front of the pilot) and windscreen
    body.append(path("M90,64 C92,70 166,70 170,64", stroke=outline(c), sw=6))
    body.append(path("M168,62 C176,44 160,34 150,40 L146,62 Z", fill="#CFF3FF", stroke=outline("#9ADCF5"), sw=SW, op=0.9))
    # stripe, near wing, nose cone, highlight and shade
    body.append(path("M40,90 L224,90", stroke=t, sw=8))
    body.append(path("M60,100 C120,104 180,102 222,94", stroke=shade(c), sw=6, op=0.7))
    body.append(path("M44,72 C60,66 80,66 90,68", stroke=light(c), sw=6, op=0.9))
    body.append(path("M112,84 L84,120 C82,126 92,128 98,124 L152,88 Z", fill=t, stroke=outline(t), sw=SW))
    body.append(path("M224,74 C236,78 238,90 230,96 C226,90 224,82 224,74 Z", fill=RED, stroke=outline(RED), sw=SW))
    for x in (60, 190):
        body.append(circle(x, 100, 3.5, fill=outline(c)))
    out(f"ship_{name.lower()}", 240, 140, body, size=[2.4, 1.4])


def cockpit(name):
    """The seat back seen inside the cockpit, behind the pilot."""
    c = SHIPS[name]
    body = [path("M4,64 C4,20 30,4 50,4 C70,4 96,20 96,64 Z", fill=mix(c, "#2A1E3F", 0.45),
                 stroke=outline(c), sw=SW),
            path("M20,58 C20,28 36,16 50,16", stroke=mix(c, "#2A1E3F", 0.25), sw=6, op=0.8)]
    out(f"cockpit_{name.lower()}", 100, 66, body, size=[1.0, 0.66])


def flame():
    body = [path("M100,30 C70,6 30,14 4,30 C30,46 70,54 100,30 Z", fill=ORANGE, stroke=outline(ORANGE), sw=SW),
            path("M100,30 C78,18 52,22 36,30 C52,38 78,42 100,30 Z", fill=YELLOW),
            path("M100,30 C90,25 78,26 70,30 C78,34 90,35 100,30 Z", fill=WHITE, op=0.9)]
    out("flame", 104, 60, body, pivot=[1.0, 0.5], size=[1.04, 0.6])


# ---- the wolf's craft ------------------------------------------------------------

WOLF = "#8E9BC2"


def wolf_craft():
    hull = [path("M20,70 C22,46 60,40 110,44 C170,48 204,58 214,74 C204,92 170,102 110,104 C60,104 22,96 20,70 Z",
                 fill="#6C7A99", stroke=outline("#6C7A99"), sw=SW),
            path("M60,48 C66,60 160,62 170,52", stroke=outline("#6C7A99"), sw=6),
            path("M30,66 C50,56 90,54 110,56", stroke=light("#6C7A99"), sw=6, op=0.8),
            path("M40,90 C90,98 160,96 204,82", stroke=shade("#6C7A99"), sw=6, op=0.7),
            path("M24,64 L2,30 C0,24 12,20 18,26 L52,56 Z", fill=RED, stroke=outline(RED), sw=SW),
            path("M110,80 L80,118 C78,124 90,126 96,122 L150,84 Z", fill=RED, stroke=outline(RED), sw=SW)]
    for x in (50, 80, 110, 140, 170):
        hull.append(circle(x, 84, 3.5, fill=outline("#6C7A99")))
    # a big spiky exhaust pipe at the back
    hull.append(rect(4, 70, 26, 20, 6, fill="#4A5270", stroke=outline("#4A5270"), sw=SW))
    out("wolf_craft", 220, 130, hull, size=[2.2, 1.3])
    prop = [ellipse(12, 50, 9, 46, fill="#C9CFE0", stroke=outline("#C9CFE0"), sw=SW, op=0.9),
            circle(12, 50, 8, fill=INK)]
    out("wolf_propeller", 24, 100, prop, size=[0.24, 1.0])
    smoke = [circle(30, 30, 26, fill="#8B8B99", op=0.85), circle(18, 22, 10, fill="#B5B5C2", op=0.8)]
    out("smoke", 60, 60, smoke, size=[0.6, 0.6])


# ---- items --------------------------------------------------------------------------

def storm_cloud(name, col, bolt):
    blob = [("circle", (46, 62, 30)), ("circle", (82, 48, 38)), ("circle", (118, 62, 30)), ("ellipse", (82, 76, 62, 22))]
    body = []
    for kind, a in blob:
        fn = circle if kind == "circle" else ellipse
        body.append(fn(*a, fill=outline(col), stroke=outline(col), sw=SW * 2))
    for kind, a in blob:
        fn = circle if kind == "circle" else ellipse
        body.append(fn(*a, fill=col))
    body.append(path("M56,50 C62,36 76,28 90,30", stroke=light(col), sw=6, op=0.8))
    # grumpy face: the obstacle looks like one
    body += [ellipse(66, 66, 6, 8, fill=INK), ellipse(100, 66, 6, 8, fill=INK),
             path("M58,52 L74,58", stroke=INK, sw=5), path("M108,52 L92,58", stroke=INK, sw=5),
             path("M72,86 C80,80 88,80 96,86", stroke=INK, sw=5)]
    if bolt:
        body.append(path("M80,96 L68,126 L82,124 L74,150 L102,112 L88,114 L98,96 Z", fill=YELLOW,
                         stroke=outline(YELLOW), sw=SW))
    else:
        for x in (56, 82, 108):
            body.append(path(f"M{x},104 L{x - 6},124", stroke="#7FC8F8", sw=6))
    out(name, 164, 156, body, size=[1.4, 1.33])


def star_item():
    body = [path(round_star(60, 62, 54, 26), fill=YELLOW, stroke=outline(YELLOW), sw=SW),
            path(round_star(60, 62, 30, 15), fill=light(YELLOW), op=0.7),
            ellipse(48, 60, 5, 7, fill=INK), ellipse(72, 60, 5, 7, fill=INK),
            path("M50,76 C56,82 64,82 70,76", stroke=INK, sw=4)]
    out("boost_star", 120, 120, body, size=[1.1, 1.1])


def bolt_item():
    body = [circle(60, 60, 54, fill=PURPLE, stroke=outline(PURPLE), sw=SW),
            path("M40,26 C50,16 64,14 74,18", stroke=light(PURPLE), sw=6, op=0.8),
            path("M66,18 L36,66 L58,66 L48,104 L86,50 L64,50 L76,18 Z", fill=YELLOW, stroke=outline(YELLOW), sw=SW)]
    out("boost_bolt", 120, 120, body, size=[1.1, 1.1])


def ring_item():
    body = [circle(60, 60, 50, stroke=outline(ORANGE), sw=22), circle(60, 60, 50, stroke=ORANGE, sw=14),
            path("M22,40 C30,22 46,12 62,12", stroke=light(ORANGE), sw=5, op=0.9),
            path(round_star(60, 60, 22, 11), fill=YELLOW, stroke=outline(YELLOW), sw=3)]
    out("boost_ring", 120, 120, body, size=[1.1, 1.1])


def trap():
    """The trap's two jaws (a floating chomper), hinged at the back (left)."""
    col = "#5BA35B"
    top = [path("M10,60 C10,20 60,4 120,16 C130,30 126,50 118,60 Z", fill=col, stroke=outline(col), sw=SW),
           circle(70, 28, 9, fill=WHITE, stroke=outline(WHITE), sw=3), circle(72, 28, 4.5, fill=INK),
           path("M36,30 C46,20 60,16 74,16", stroke=light(col), sw=5, op=0.8)]
    for i in range(5):
        x = 30 + i * 18
        top.append(poly([(x, 58), (x + 8, 74), (x + 16, 58)], fill=WHITE, stroke=outline(WHITE), sw=3))
    out("trap_top", 132, 80, top, pivot=[0.08, 0.25], size=[1.32, 0.8])
    bot = [path("M10,20 C10,60 60,76 120,64 C130,50 126,30 118,20 Z", fill=shade(col), stroke=outline(col), sw=SW)]
    for i in range(5):
        x = 30 + i * 18
        bot.append(poly([(x, 22), (x + 8, 6), (x + 16, 22)], fill=WHITE, stroke=outline(WHITE), sw=3))
    bot.append(path("M30,52 C50,62 80,62 104,54", stroke=outline(col), sw=4, op=0.6))
    out("trap_bottom", 132, 80, bot, pivot=[0.08, 0.75], size=[1.32, 0.8])


def sparkle():
    out("sparkle", 40, 40, [path(round_star(20, 20, 19, 7, 4), fill=YELLOW)], size=[0.3, 0.3])
    out("puff", 40, 40, [circle(20, 20, 18, fill="#9AA0B5", op=0.9)], size=[0.35, 0.35])


# ---- gates ------------------------------------------------------------------------------

def checker(x, y, w, h, n_x, n_y):
    parts = [rect(x, y, w, h, 4, fill=WHITE, stroke=INK, sw=SW)]
    cw, ch = w / n_x, h / n_y
    for i in range(n_x):
        for j in range(n_y):
            if (i + j) % 2 == 0:
                parts.append(rect(x + i * cw, y + j * ch, cw, ch, fill=INK))
    return parts


def gates():
    # finish: two poles 6 units apart would block the flight; one tall pole with a big flag each side of the path
    pole = "#E8E1D4"
    fin = [rect(40, 40, 24, 560, 10, fill=pole, stroke=outline(pole), sw=SW)]
    fin += [path("M64,50 C120,30 180,70 240,50 L240,170 C180,190 120,150 64,170 Z", fill=WHITE, stroke=INK, sw=SW)]
    for i in range(6):
        for j in range(4):
            if (i + j) % 2 == 0:
                x0, y0 = 64 + i * 29.3, 50 + j * 30
                fin.append(rect(x0, y0 + 2, 29.3, 28, fill=INK))
    fin.append(circle(52, 34, 16, fill=YELLOW, stroke=outline(YELLOW), sw=SW))
    out("finish_flag", 260, 610, fin, pivot=[0.2, 0.0], size=[2.6, 6.1])
    start = [rect(20, 40, 20, 300, 8, fill=pole, stroke=outline(pole), sw=SW),
             path("M40,46 L150,80 L40,114 Z", fill=GREEN, stroke=outline(GREEN), sw=SW),
             circle(30, 34, 13, fill=YELLOW, stroke=outline(YELLOW), sw=SW)]
    out("start_flag", 160, 350, start, pivot=[0.19, 0.0], size=[1.6, 3.5])
    sock = [rect(20, 40, 14, 220, 6, fill="#C98A4B", stroke=outline("#C98A4B"), sw=SW),
            path("M34,46 L130,60 L130,90 L34,104 Z", fill=WHITE, stroke=outline(RED), sw=SW),
            rect(60, 50, 20, 50, fill=RED), rect(100, 57, 16, 36, fill=RED)]
    out("windsock", 140, 270, sock, pivot=[0.19, 0.0], size=[1.4, 2.7])


# ---- layers -----------------------------------------------------------------------------

def layers():
    W = 1800
    sky = [rect(0, 0, 1800, 1100, fill="url(#sky)")]
    for i, (x, y, r) in enumerate([(300, 160, 70), (1300, 120, 90), (900, 260, 50)]):
        sky.append(circle(x, y, r, fill=WHITE, op=0.25))
    out("sky", 1800, 1100, sky, [lingrad("sky", 0, 0, 0, 1100, [(0, SKY_TOP), (0.7, SKY_LOW), (1, "#F2FBFF")])],
        size=[18, 11])
    # far hills: 18 x 4, soft and light, repeated seamlessly (both ends at the same height)
    far = "#A9DDB0"
    d = "M0,220 " + " ".join(f"Q{150 + 300 * i},{120 if i % 2 == 0 else 170} {300 + 300 * i},220" for i in range(6))
    out("hills_far", W, 400, [path(d + " L1800,400 L0,400 Z", fill=far),
                              path(d + " L1800,400 L0,400 Z", fill="#FFFFFF", op=0.15)], size=[18, 4])
    near = "#8ED27F"
    d2 = "M0,170 " + " ".join(f"Q{225 + 450 * i},{60 if i % 2 == 0 else 120} {450 + 450 * i},170" for i in range(4))
    body = [path(d2 + " L1800,300 L0,300 Z", fill=near)]
    for x in (260, 700, 1180, 1560):  # round trees
        body += [rect(x - 8, 110, 16, 70, 6, fill="#B98A5E"), circle(x, 96, 40, fill="#5FBF6A"),
                 circle(x - 12, 84, 14, fill="#86D98F", op=0.8)]
    out("hills_near", W, 300, body, size=[18, 3])
    clouds = []
    for x, y, s in [(200, 120, 1.0), (760, 70, 0.8), (1260, 150, 1.2), (1640, 60, 0.7)]:
        for dx, dy, r in [(-50, 10, 40), (0, -10, 55), (55, 8, 42), (0, 20, 50)]:
            clouds.append(circle(x + dx * s, y + dy * s, r * s, fill=WHITE, op=0.92))
    out("clouds", W, 260, clouds, size=[18, 2.6])
    floor = [rect(0, 30, W, 260, fill=GRASS), rect(0, 30, W, 20, fill=GRASS_DARK, op=0.5),
             path("M0,34 " + " ".join(f"Q{30 + 60 * i},{18} {60 + 60 * i},34" for i in range(30)), fill=GRASS,
                  stroke=GRASS_DARK, sw=4)]
    for i in range(18):
        x = 50 + i * 100
        col = [RED, YELLOW, WHITE, PINK][i % 4]
        floor += [path(f"M{x},80 L{x},60", stroke=GRASS_DARK, sw=4), circle(x, 56, 9, fill=col),
                  circle(x, 56, 4, fill=YELLOW if col != YELLOW else ORANGE)]
    out("floor", W, 290, floor, pivot=[0.5, 1.0], size=[18, 2.9])


# ---- map, marker, arrows ------------------------------------------------------------------

def map_and_arrows():
    body = [rect(10, 14, 600, 36, 18, fill=CREAM, stroke=outline("#C9B79C"), sw=SW),
            path("M40,32 L580,32", stroke="#C9B79C", sw=6, op=0.6)]
    body += [rect(20, 20, 22, 24, 6, fill=GREEN, stroke=outline(GREEN), sw=3)]
    body += checker(574, 18, 30, 28, 3, 3)
    out("map", 620, 64, body, size=[6.2, 0.64])
    for name, col in SHIPS.items():
        m = [circle(28, 28, 24, fill=col, stroke=outline(col), sw=SW), path("M16,30 L40,30 M30,18 L30,40", stroke=WHITE, sw=6)]
        out(f"marker_{name.lower()}", 56, 56, m, size=[0.56, 0.56])
    wm = [circle(28, 28, 24, fill=WOLF, stroke=outline(WOLF), sw=SW)]
    out("marker_wolf", 56, 56, wm, size=[0.42, 0.42])
    arrow = [circle(60, 60, 50, fill=WHITE, stroke=outline(RED), sw=6),
             path("M104,60 L80,36 L80,50 L54,50 L54,70 L80,70 L80,84 Z", fill=RED, stroke=outline(RED), sw=SW)]
    out("arrow_right", 120, 120, arrow, size=[1.1, 1.1])


def main():
    for n in SHIPS:
        aircraft(n)
        cockpit(n)
    flame()
    wolf_craft()
    storm_cloud("cloud_storm", "#8E93A8", True)
    storm_cloud("cloud_rain", "#6F7891", False)
    star_item()
    bolt_item()
    ring_item()
    trap()
    sparkle()
    gates()
    layers()
    map_and_arrows()


if __name__ == "__main__":
    main()
