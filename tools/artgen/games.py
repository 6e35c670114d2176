"""Twelve game-button pictures: a rounded tile with one clear object each."""
import math
from svgkit import circle, ellipse, rect, path, line, poly, polyline, g, doc, write, capsule, round_star, radgrad, f
from palette import (INK, WHITE, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, BROWN,
                     SAND, SAND_DARK, outline, shade, light, mix)
from ui import marble


def tile(c, body, defs=()):
    return doc(200, 200, [rect(8, 12, 184, 184, 42, fill=outline(c)), rect(8, 8, 184, 180, 42, fill=c),
                          rect(16, 16, 168, 164, 36, fill=light(c), op=0.35)] + body +
               [path("M30,60 Q32,32 60,28", stroke=WHITE, sw=8, op=0.6)], list(defs))


def mb(c, r, x, y, gid):
    return marble(c, r, x, y, gid)


def marbles_icon():
    defs, body = [], [ellipse(100, 120, 70, 50, fill=SAND, stroke=SAND_DARK, sw=5),
                      ellipse(100, 118, 20, 12, fill="#6B4A2A", stroke=outline("#6B4A2A"), sw=4)]
    for i, (c, x, y) in enumerate(((RED, 58, 100), (BLUE, 142, 104), (GREEN, 118, 146))):
        b, d = mb(c, 16, x, y, f"g{i}")
        body += b
        defs += d
    return tile(ORANGE, body, defs)


def machine_icon():
    c = BROWN
    body = [path("M30,70 L120,90", stroke=outline(c), sw=16), path("M30,70 L120,90", stroke=light(c), sw=9),
            path("M170,110 L80,140", stroke=outline(c), sw=16), path("M170,110 L80,140", stroke=light(c), sw=9)]
    for i in range(8):
        body.append(g([rect(136, 128, 14, 20, 3, fill="#B7C3E0", stroke=outline("#B7C3E0"), sw=3)], f"rotate({i * 45} 143 150)"))
    body += [circle(143, 150, 20, fill="#B7C3E0", stroke=outline("#B7C3E0"), sw=4), circle(143, 150, 7, fill=outline("#B7C3E0"))]
    b, d = mb(PURPLE, 15, 56, 58, "m")
    return tile(TEAL, body + b, d)


def shapes_icon():
    return tile(PURPLE, [poly([(62, 38), (98, 96), (26, 96)], fill=YELLOW, stroke=outline(YELLOW), sw=6),
                         rect(110, 44, 56, 56, 8, fill=TEAL, stroke=outline(TEAL), sw=6),
                         circle(100, 140, 30, fill=PINK, stroke=outline(PINK), sw=6)])


def maze_icon():
    wall = outline(BLUE)
    body = [rect(30, 30, 140, 140, 14, fill="#E6F3FF")]
    segs = ["M30,30 L170,30 L170,170 L30,170 Z", "M65,30 L65,100", "M65,135 L135,135", "M100,65 L100,135",
            "M135,30 L135,100", "M30,100 L65,100"]
    for s in segs:
        body += [path(s, stroke=wall, sw=12), path(s, stroke=BLUE, sw=6)]
    b, d = mb(YELLOW, 13, 82, 152, "m")
    body += b + [circle(152, 152, 12, fill="#7D8CB0", stroke=outline("#7D8CB0"), sw=4),
                 poly([(143, 144), (146, 132), (151, 142)], fill="#7D8CB0", stroke=outline("#7D8CB0"), sw=3),
                 poly([(161, 144), (158, 132), (153, 142)], fill="#7D8CB0", stroke=outline("#7D8CB0"), sw=3),
                 circle(148, 150, 2.2, fill=INK), circle(156, 150, 2.2, fill=INK)]
    return tile(GREEN, body, d)


def arc(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}"


def circular_icon():
    body = [circle(100, 100, 72, fill="#FFF1C9")]
    for r, a0, a1, c in ((66, 20, 330, PINK), (46, 200, 510, TEAL), (26, 100, 400, PURPLE)):
        d = arc(100, 100, r, a0, a1)
        body += [path(d, stroke=outline(c), sw=13), path(d, stroke=c, sw=7)]
    b, d = mb(RED, 10, 100, 100, "m")
    return tile(YELLOW, body + b, d)


def sling_icon():
    wood = BROWN
    y = "M100,172 L100,112 M100,116 L66,60 M100,116 L134,60"
    body = [path(y, stroke=outline(wood), sw=24), path(y, stroke=wood, sw=15),
            path("M70,62 Q100,120 130,62", stroke="#E04A6A", sw=6),
            circle(100, 106, 14, fill="#9AA4B8", stroke=outline("#9AA4B8"), sw=4),
            path("M60,70 L70,52", stroke=light(wood), sw=4, op=0.7)]
    return tile(BLUE, body)


def ball(cx, cy, r):
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=4)]
    pts = [(cx + r * 0.36 * math.cos(math.radians(-90 + 72 * i)), cy + r * 0.36 * math.sin(math.radians(-90 + 72 * i))) for i in range(5)]
    out.append(poly(pts, fill=INK))
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        out.append(line(cx + r * 0.36 * math.cos(a), cy + r * 0.36 * math.sin(a), cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), stroke=INK, sw=3))
    return out


def penalty_icon():
    body = [rect(30, 46, 140, 90, 4, fill=WHITE, op=0.5)]
    for x in range(44, 170, 18):
        body.append(line(x, 48, x, 134, stroke=WHITE, sw=2.5))
    for yy in range(60, 136, 16):
        body.append(line(32, yy, 168, yy, stroke=WHITE, sw=2.5))
    goal = "M30,140 L30,46 L170,46 L170,140"
    body += [path(goal, stroke=outline(WHITE), sw=14), path(goal, stroke=WHITE, sw=8)] + ball(100, 146, 26)
    return tile(GREEN, body)


def plane_icon():
    c = RED
    body = [path("M40,104 Q40,84 70,84 L140,86 Q168,88 168,104 Q168,120 140,122 L70,124 Q40,124 40,104 Z", fill=c, stroke=outline(c), sw=6),
            path("M90,102 L124,66 L138,66 L122,102 Z", fill=YELLOW, stroke=outline(YELLOW), sw=5),
            path("M90,108 L124,144 L138,144 L122,108 Z", fill=YELLOW, stroke=outline(YELLOW), sw=5),
            path("M44,100 L34,70 L52,72 L64,96 Z", fill=YELLOW, stroke=outline(YELLOW), sw=5),
            circle(146, 98, 9, fill="#BDF3FF", stroke=outline(c), sw=3),
            ellipse(174, 104, 5, 24, fill="#B7C3E0", stroke=outline("#B7C3E0"), sw=3),
            path("M60,94 L130,94", stroke=light(c), sw=5, op=0.8),
            ellipse(60, 150, 18, 8, fill=WHITE, op=0.8), ellipse(150, 46, 22, 9, fill=WHITE, op=0.8)]
    return tile(TEAL, body)


def draw_icon():
    body = [path("M34,150 Q70,60 110,120 Q140,160 160,70", stroke=outline(ORANGE), sw=14),
            path("M34,150 Q70,60 110,120 Q140,160 160,70", stroke=ORANGE, sw=8)]
    body.append(g([rect(-9, -52, 18, 70, 3, fill=YELLOW, stroke=outline(YELLOW), sw=4),
                   poly([(-9, 18), (9, 18), (0, 36)], fill="#F6D9A0", stroke=outline(YELLOW), sw=4),
                   poly([(-3, 30), (3, 30), (0, 36)], fill=INK), rect(-9, -60, 18, 12, 4, fill=PINK, stroke=outline(PINK), sw=4)],
                  "translate(158,72) rotate(35) scale(0.75) translate(0,-36)"))
    b, d = mb(BLUE, 13, 34, 140, "m")
    return tile(PINK, body + b, d)


def shop_icon():
    c = "#B7C3E0"
    body = [path("M30,52 L52,52 L70,126 L150,126", stroke=outline(c), sw=12), path("M30,52 L52,52 L70,126 L150,126", stroke=c, sw=6),
            path("M58,66 L166,66 L154,112 L68,112 Z", fill=WHITE, stroke=outline(c), sw=6),
            circle(80, 148, 12, fill=INK), circle(140, 148, 12, fill=INK),
            circle(80, 148, 4, fill=c), circle(140, 148, 4, fill=c),
            rect(80, 42, 34, 34, 6, fill=RED, stroke=outline(RED), sw=5), path(round_star(97, 59, 10, 4.5), fill=YELLOW),
            circle(132, 56, 16, fill=YELLOW, stroke=outline(YELLOW), sw=5)]
    return tile(ORANGE, body)


def sub_icon():
    c = YELLOW
    body = [path("M20,150 Q60,140 100,150 Q140,160 180,150", stroke=WHITE, sw=5, op=0.4),
            ellipse(96, 110, 62, 32, fill=c, stroke=outline(c), sw=6),
            rect(80, 62, 34, 30, 8, fill=c, stroke=outline(c), sw=6), path("M100,62 L100,46 L114,46", stroke=outline(c), sw=6),
            circle(70, 110, 11, fill="#BDF3FF", stroke=outline(c), sw=4), circle(102, 110, 11, fill="#BDF3FF", stroke=outline(c), sw=4),
            path("M158,96 L176,84 L176,136 L158,124 Z", fill=ORANGE, stroke=outline(ORANGE), sw=5),
            path("M54,96 Q70,84 96,82", stroke=light(c), sw=6, op=0.9),
            circle(40, 70, 7, stroke=WHITE, sw=3), circle(52, 50, 5, stroke=WHITE, sw=3), circle(36, 36, 4, stroke=WHITE, sw=3)]
    return tile(BLUE, body)


def camel_icon():
    c = "#E8B466"
    body = [path("M40,120 Q42,80 70,80 Q82,56 96,80 Q110,56 124,80 Q140,80 144,96 L150,70 Q150,50 166,50 "
                 "Q180,50 178,64 L168,70 L160,120 Q150,132 130,130 L60,130 Q40,130 40,120 Z", fill=c, stroke=outline(c), sw=6)]
    for x in (60, 84, 112, 136):
        body.append(path(capsule(x, 128, x, 162, 7), fill=c, stroke=outline(c), sw=5))
    body += [circle(166, 58, 3.5, fill=INK), path("M70,100 L130,100", stroke=RED, sw=8),
             path("M70,100 L130,100", stroke=YELLOW, sw=3),
             rect(78, 86, 44, 16, 6, fill=RED, stroke=outline(RED), sw=4),
             path("M40,110 Q26,104 24,122", stroke=outline(c), sw=5)]
    return tile(PURPLE, body)


GAMES = {"marbles": marbles_icon, "marble_machine": machine_icon, "shapes": shapes_icon, "maze_chase": maze_icon,
         "circular_maze": circular_icon, "slingshot": sling_icon, "penalty": penalty_icon, "aircraft": plane_icon,
         "draw_the_way": draw_icon, "shopping": shop_icon, "submarine": sub_icon, "camel": camel_icon}


def build():
    for name, fn in GAMES.items():
        write(f"ui/games/game_{name}.svg", fn())
