"""Interface art: buttons, icons, jars, marbles, bars, digits, banners, confetti,
panels, per-character display assets and the tutorial hand."""
import math
from svgkit import (circle, ellipse, rect, path, line, poly, polyline, g, doc, write, capsule,
                    round_star, star_points, lingrad, radgrad, clip, circle_poly, merged, f)
from palette import (INK, WHITE, CREAM, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK,
                     outline, shade, light, mix)
import characters as ch

BUTTON_COLOURS = dict(green=GREEN, blue=BLUE, orange=ORANGE, pink=PINK, purple=PURPLE,
                      yellow=YELLOW, red=RED, teal=TEAL)
MARBLE_COLOURS = dict(red=RED, blue=BLUE, green=GREEN, yellow=YELLOW, purple=PURPLE, orange=ORANGE)


def button(c):
    return doc(120, 120, [circle(60, 63, 55, fill=outline(c)), circle(60, 63, 51, fill=shade(c)),
                          circle(60, 58, 50, fill=c),
                          path("M24,50 Q28,24 56,16", stroke=light(c), sw=9, op=0.8),
                          circle(70, 18, 4.5, fill=WHITE, op=0.6)])


# ---- white glyphs: an ink pass, then a white pass --------------------------

def stroke_glyph(d, w=14):
    return [g([path(d, stroke=INK, sw=w + 8)], "translate(0,3)", op=0.25),
            path(d, stroke=INK, sw=w + 8), path(d, stroke=WHITE, sw=w)]


def shape_glyph(shapes):
    """shapes: list of element builders taking (fill, stroke, sw)."""
    shadow = g([s(INK, INK, 8) for s in shapes], "translate(0,3)", op=0.25)
    return [shadow] + [s(INK, INK, 8) for s in shapes] + [s(WHITE, None, 0) for s in shapes]


def icon(name, body):
    write(f"ui/icons/{name}.svg", doc(100, 100, body))


def icons():
    icon("back", stroke_glyph("M44,26 L22,50 L44,74 M24,50 L76,50"))
    icon("home", shape_glyph([
        lambda fi, st, sw: path("M50,16 L86,48 Q88,52 84,52 L16,52 Q12,52 14,48 Z", fill=fi, stroke=st, sw=sw),
        lambda fi, st, sw: rect(24, 46, 52, 38, 5, fill=fi, stroke=st, sw=sw)]) + [
        rect(42, 60, 16, 24, 5, fill=ORANGE, stroke=INK, sw=3)])
    icon("play", shape_glyph([lambda fi, st, sw: path(
        "M34,22 Q34,14 42,18 L80,44 Q86,50 80,56 L42,82 Q34,86 34,78 Z", fill=fi, stroke=st, sw=sw)]))
    icon("replay", stroke_glyph("M74,38 A28,28 0 1 0 78,56", 13) + shape_glyph([
        lambda fi, st, sw: poly([(62, 34), (86, 18), (86, 44)], fill=fi, stroke=st, sw=sw)]))
    note = [lambda fi, st, sw: ellipse(34, 72, 12, 9, fill=fi, stroke=st, sw=sw),
            lambda fi, st, sw: ellipse(72, 64, 12, 9, fill=fi, stroke=st, sw=sw),
            lambda fi, st, sw: path("M40,72 L40,26 L78,18 L78,64 L72,64 L72,32 L46,38 L46,72 Z", fill=fi, stroke=st, sw=sw)]
    icon("music_on", shape_glyph(note))
    icon("music_off", [g(shape_glyph(note), op=0.55)] + [
        path("M18,84 L84,16", stroke=INK, sw=20), path("M18,84 L84,16", stroke=RED, sw=11)])
    icon("profile", shape_glyph([
        lambda fi, st, sw: circle(50, 36, 18, fill=fi, stroke=st, sw=sw),
        lambda fi, st, sw: path("M18,84 Q18,58 50,58 Q82,58 82,84 Z", fill=fi, stroke=st, sw=sw)]))
    icon("language", shape_glyph([lambda fi, st, sw: circle(50, 50, 34, fill=fi, stroke=st, sw=sw)]) + [
        ellipse(50, 50, 14, 34, stroke=INK, sw=4), line(16, 50, 84, 50, stroke=INK, sw=4),
        path("M22,34 Q50,42 78,34 M22,66 Q50,58 78,66", stroke=INK, sw=3.5), line(50, 16, 50, 84, stroke=INK, sw=3.5),
        path("M30,26 Q36,20 44,18", stroke=BLUE, sw=4, op=0.7)])
    icon("tick", stroke_glyph("M22,52 L42,72 L80,28", 15))
    icon("cross", stroke_glyph("M28,28 L72,72 M72,28 L28,72", 15))
    icon("plus", stroke_glyph("M50,22 L50,78 M22,50 L78,50", 15))
    gear = []
    for i in range(8):
        a = i * 45
        gear.append(lambda fi, st, sw, a=a: g([rect(42, 12, 16, 22, 4, fill=fi, stroke=st, sw=sw)], f"rotate({a} 50 50)"))
    gear.append(lambda fi, st, sw: circle(50, 50, 26, fill=fi, stroke=st, sw=sw))
    icon("options", shape_glyph(gear) + [circle(50, 50, 10, fill=TEAL, stroke=INK, sw=4)])


def star(c=YELLOW, size=100):
    return [path(round_star(50, 54, 44, 20), fill=outline(c), stroke=outline(c), sw=8),
            path(round_star(50, 54, 44, 20), fill=c),
            path(round_star(50, 58, 30, 14), fill=shade(c), op=0.35),
            path(round_star(50, 50, 30, 14), fill=c),
            path("M38,36 Q44,28 50,24", stroke=WHITE, sw=6, op=0.8)]


def completed():
    return [circle(50, 53, 42, fill=outline(GREEN)), circle(50, 50, 40, fill=GREEN),
            path("M22,42 Q26,22 48,16", stroke=light(GREEN), sw=7, op=0.8)] + stroke_glyph("M30,52 L45,66 L72,36", 11)


def bin_art(open_):
    c = "#7FA7D9"
    body = [path("M24,44 L76,44 L70,90 Q69,96 62,96 L38,96 Q31,96 30,90 Z", fill=c, stroke=outline(c), sw=4)]
    for x in (40, 50, 60):
        body.append(line(x, 54, x + (x - 50) * 0.1, 86, stroke=shade(c), sw=4))
    lid = [rect(18, 32, 64, 12, 6, fill=light(c), stroke=outline(c), sw=4),
           rect(40, 24, 20, 10, 5, fill=light(c), stroke=outline(c), sw=4)]
    if open_:
        lid = [g(lid, "rotate(-32 20 40) translate(-4,-6)")]
    return doc(100, 100, body + lid)


def jar_empty():
    glass = "M40,40 L120,40 Q122,52 132,60 Q148,72 148,100 L148,176 Q148,196 128,196 L32,196 Q12,196 12,176 L12,100 Q12,72 28,60 Q38,52 40,40 Z"
    return doc(160, 210, [
        path(glass, fill="#DDF4FF", fop=0.45, stroke="#6FA8C8", sw=5),
        path("M26,100 Q26,80 40,70", stroke=WHITE, sw=7, op=0.8),
        path("M26,118 L26,170", stroke=WHITE, sw=7, op=0.6),
        path("M136,120 L136,176", stroke="#9CC8E0", sw=5, op=0.7),
        rect(32, 16, 96, 28, 10, fill=ORANGE, stroke=outline(ORANGE), sw=5),
        line(42, 26, 118, 26, stroke=light(ORANGE), sw=4, op=0.8),
        line(48, 36, 112, 36, stroke=shade(ORANGE), sw=3)])


def marble(c, r=28, cx=32, cy=32, gid="m"):
    grad = radgrad(gid, cx - r * 0.35, cy - r * 0.4, r * 1.5, [(0, light(c)), (0.45, c), (1, shade(c))])
    body = [circle(cx, cy, r, fill=f"url(#{gid})", stroke=outline(c), sw=max(2, r / 9)),
            path(f"M{f(cx - r * 0.78)},{f(cy + r * 0.35)} C{f(cx - r * 0.3)},{f(cy - r * 0.25)} {f(cx + r * 0.2)},{f(cy + r * 0.55)} {f(cx + r * 0.8)},{f(cy - r * 0.1)}",
                 stroke=mix(c, WHITE, 0.6), sw=r * 0.22, op=0.6),
            path(f"M{f(cx + r * 0.2)},{f(cy + r * 0.78)} A{f(r * 0.8)},{f(r * 0.8)} 0 0 0 {f(cx + r * 0.78)},{f(cy + r * 0.2)}",
                 stroke=WHITE, sw=r * 0.09, op=0.45),
            ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.16, fill=WHITE, op=0.9),
            ]
    return body, [grad]


def marbles():
    for name, c in MARBLE_COLOURS.items():
        body, defs = marble(c)
        write(f"ui/marbles/marble_{name}.svg", doc(64, 64, body, defs))


def progress():
    c = "#2E2A4A"
    frame = [path(capsule(40, 36, 40, 364, 34), fill=outline("#B7C3E0")),
             path(capsule(40, 36, 40, 364, 30), fill=WHITE),
             path(capsule(40, 36, 40, 364, 22), fill=c, fop=0.35),
             path("M22,70 L22,150", stroke=WHITE, sw=5, op=0.5)]
    write("ui/progress/progress_frame.svg", doc(80, 400, frame))
    body = [rect(0, 0, 44, 120, fill=GREEN)]
    box = [(0, 0), (44, 0), (44, 120), (0, 120)]
    for k in range(-2, 9):
        y = k * 20
        stripe = [(0, y), (44, y - 22), (44, y - 12), (0, y + 10)]
        body.append(poly(clip(stripe, box[::-1]) or clip(stripe, box), fill=light(GREEN), op=0.8))
    write("ui/progress/progress_fill.svg", doc(44, 120, body))
    write("ui/progress/progress_star.svg", doc(100, 100, star()))


def digits():
    paths = {"1": ("M78,72 L110,46 L110,198", RED),
             "2": ("M58,84 Q62,42 102,42 Q144,42 144,82 Q144,112 112,138 L60,196 L148,196", ORANGE),
             "3": ("M60,70 Q76,40 104,40 Q144,40 144,78 Q144,114 102,116 Q148,118 148,156 Q148,200 102,200 Q72,200 56,176", GREEN)}
    for n, (d, c) in paths.items():
        write(f"ui/countdown/digit_{n}.svg", doc(200, 240, [
            g([path(d, stroke=INK, sw=50)], "translate(0,6)", op=0.25),
            path(d, stroke=outline(c), sw=50), path(d, stroke=c, sw=38),
            g([path(d, stroke=WHITE, sw=8, op=0.55)], "translate(-6,-7)")]))


def banner(c, tail, drooping, stars):
    w, h, bh = 820, 340, 170
    a = -30 if drooping else 30
    top = 110
    band = f"M120,{top} Q410,{top - a * 2} 700,{top} L700,{top + bh} Q410,{top + bh - a * 2} 120,{top + bh} Z"
    lt = f"M130,{top + 50} L16,{top + 60} L72,{top + 140} L26,{top + 214} L150,{top + 214} Z"
    rt = f"M690,{top + 50} L804,{top + 60} L748,{top + 140} L794,{top + 214} L670,{top + 214} Z"
    body = [path(lt, fill=tail, stroke=outline(tail), sw=6), path(rt, fill=tail, stroke=outline(tail), sw=6),
            poly([(120, top + bh), (150, top + 214), (150, top + bh - 8)], fill=outline(tail)),
            poly([(700, top + bh), (670, top + 214), (670, top + bh - 8)], fill=outline(tail)),
            path(band, fill=c, stroke=outline(c), sw=7),
            path(f"M150,{top + 20} Q410,{top + 20 - a * 2} 670,{top + 20}", stroke=light(c), sw=8, op=0.9),
            path(f"M150,{top + bh - 18} Q410,{top + bh - 18 - a * 2} 670,{top + bh - 18}", stroke=shade(c), sw=6, op=0.6)]
    if stars:
        for x, y, r in ((410, 36, 34), (300, 58, 22), (520, 58, 22), (200, 84, 14), (620, 84, 14)):
            body += [path(round_star(x, y, r, r * 0.46), fill=YELLOW, stroke=outline(YELLOW), sw=5)]
    else:
        for x, y in ((250, 320), (570, 320)):
            body.append(path(f"M{x},{y - 22} Q{x + 12},{y - 4} {x},{y + 6} Q{x - 12},{y - 4} {x},{y - 22} Z",
                             fill="#8FD3FF", stroke=outline("#8FD3FF"), sw=4))
    return doc(w, h, body)


def confetti():
    pieces = [lambda c: rect(8, 14, 24, 12, 3, fill=c, stroke=outline(c), sw=2.5),
              lambda c: circle(20, 20, 10, fill=c, stroke=outline(c), sw=2.5),
              lambda c: poly([(20, 6), (34, 32), (6, 32)], fill=c, stroke=outline(c), sw=2.5),
              lambda c: path("M4,24 Q10,10 16,22 Q22,34 28,20 Q32,12 36,18", stroke=c, sw=6),
              lambda c: path(round_star(20, 21, 15, 7), fill=c, stroke=outline(c), sw=2.5),
              lambda c: path("M20,34 Q4,22 8,12 Q12,4 20,12 Q28,4 32,12 Q36,22 20,34 Z", fill=c, stroke=outline(c), sw=2.5)]
    cols = [PINK, YELLOW, BLUE, GREEN, ORANGE, PURPLE]
    for i, p in enumerate(pieces):
        write(f"ui/confetti/confetti_{i + 1}.svg", doc(40, 40, [p(cols[i])]))


def panel():
    return doc(600, 420, [rect(14, 26, 572, 384, 46, fill=INK, op=0.2),
                          rect(10, 10, 580, 386, 46, fill=outline("#FFE2A8")),
                          rect(18, 18, 564, 370, 40, fill=CREAM),
                          rect(18, 18, 564, 80, 40, fill="#FFE2A8"), rect(18, 70, 564, 28, 0, fill="#FFE2A8"),
                          path("M60,40 L200,40", stroke=WHITE, sw=8, op=0.8)])


# ---- per-character display assets -----------------------------------------

def face_group(name, mouth="mouth_happy"):
    if name == "Wolf":
        p = ch.wolf_parts()
        ears = [ch.place(p["ear"], (30, 72), (110 + s * 56, 58), s, s * 14) for s in (-1, 1)]
        return ears + p["head"] + p["eyes_open"] + p[mouth] + p["brows_normal"], (110, 100), 220
    k = ch.KIDS[name]
    p = ch.kid_parts(name, k)
    back = []
    if name == "Mina":
        back = [ch.place(p["pigtail_left"], (25, 12), (8, 82)), ch.place(p["pigtail_right"], (25, 12), (152, 82))]
    return back + p["head"] + p["eyes_open"] + p[mouth] + p["brows_normal"] + p["hair"], (80, 78), 160


CHAR_COLOURS = dict(Pello=YELLOW, Odrin=GREEN, Mina=PINK, Bastel=TEAL, Wolf="#8E9BC2")


def avatar(name):
    c = CHAR_COLOURS[name]
    face, centre, size = face_group(name)
    sc = 118 / size
    ring = circle_poly(80, 80, 66, 72)[::-1]
    body = [circle(80, 80, 74, fill=outline(c)), circle(80, 80, 70, fill=WHITE), circle(80, 80, 66, fill=c),
            circle(80, 80, 52, fill=light(c), op=0.5)]
    if name != "Wolf":
        k = ch.KIDS[name]
        shoulders = [(30, 170), (30, 146), (44, 130), (80, 124), (116, 130), (130, 146), (130, 170)]
        sh = clip(shoulders, ring) or clip(shoulders, ring[::-1])
        body.append(poly(sh, fill=k["shirt"], stroke=outline(k["shirt"]), sw=4))
    else:
        sh = clip([(28, 170), (28, 144), (46, 128), (80, 122), (114, 128), (132, 144), (132, 170)], ring) or []
        body.append(poly(sh, fill=ch.VEST, stroke=outline(ch.VEST), sw=4))
    body.append(g(face, f"translate(80,{76 if name != 'Wolf' else 84}) scale({f(sc)}) translate({-centre[0]},{-centre[1]})"))
    body.append(circle(80, 80, 72, stroke=outline(c), sw=4))
    write(f"characters/{name}/avatar.svg", doc(160, 160, body))


def jar_icon(name):
    c = CHAR_COLOURS[name]
    face, centre, size = face_group(name)
    sc = 84 / size
    body = [g([rect(12, 14, 96, 96, 22, fill=outline(c)), rect(16, 18, 88, 88, 18, fill=CREAM),
               rect(16, 18, 88, 88, 18, stroke=c, sw=6),
               g(face, f"translate(60,62) scale({f(sc)}) translate({-centre[0]},{-centre[1]})")], "rotate(-5 60 60)")]
    write(f"characters/{name}/jar_icon.svg", doc(120, 120, body))


def bottle(name):
    c = CHAR_COLOURS[name]
    glass = ("M78,40 L122,40 L122,84 Q122,96 136,104 Q176,126 176,176 L176,282 Q176,308 150,308 "
             "L50,308 Q24,308 24,282 L24,176 Q24,126 64,104 Q78,96 78,84 Z")
    body = [path(glass, fill="#E2F6FF", fop=0.5, stroke="#6FA8C8", sw=6),
            path("M40,286 L40,180 Q40,140 72,120", stroke=WHITE, sw=8, op=0.75),
            path("M160,190 L160,280", stroke="#9CC8E0", sw=6, op=0.7),
            rect(70, 12, 60, 34, 10, fill=c, stroke=outline(c), sw=5),
            line(80, 22, 120, 22, stroke=light(c), sw=4, op=0.8),
            path("M76,66 L124,66 L124,82 L76,82 Z", fill=c, stroke=outline(c), sw=4),
            circle(100, 74, 5, fill=WHITE, op=0.9)]
    write(f"characters/{name}/bottle.svg", doc(200, 320, body))


def pot():
    c = "#E0875A"
    return doc(200, 180, [path("M30,50 L170,50 L150,160 Q148,172 134,172 L66,172 Q52,172 50,160 Z", fill=c, stroke=outline(c), sw=6),
                          rect(20, 30, 160, 32, 14, fill=light(c), stroke=outline(c), sw=6),
                          path("M44,80 L56,152", stroke=light(c), sw=7, op=0.7),
                          path("M58,110 Q100,124 142,110", stroke=shade(c), sw=5, op=0.7)])


# ---- tutorial hand --------------------------------------------------------

GLOVE = WHITE
GLOVE_OUT = "#5B5478"
CUFF = "#8FD3FF"


def hand_point(pressed):
    dy = 6 if pressed else 0
    finger_top = 14 + dy
    parts = [("path", capsule(52, finger_top, 52, 74, 12)),
             ("path", "M28,66 Q28,56 38,56 L88,56 Q102,56 102,72 L102,104 Q102,130 76,130 L52,130 Q28,130 28,104 Z"),
             ("circle", (70, 62, 11)), ("circle", (84, 66, 10)), ("circle", (95, 74, 9)),
             ("ellipse", (24, 86, 10, 16))]
    body = merged(parts, GLOVE, GLOVE_OUT, 4) + [
        path("M66,70 Q70,76 76,74 M80,76 Q84,80 90,78", stroke=GLOVE_OUT, sw=3),
        path("M46,30 L46,56", stroke=mix(GLOVE, CUFF, 0.4), sw=4),
        rect(32, 124, 66, 22, 10, fill=CUFF, stroke=outline(CUFF), sw=4)]
    if pressed:
        body = [circle(52, finger_top - 2, 16, stroke=YELLOW, sw=5, op=0.9),
                circle(52, finger_top - 2, 26, stroke=YELLOW, sw=4, op=0.5)] + body
    return doc(120, 150, body)


def hand_open():
    parts = [("path", "M28,64 Q28,52 40,52 L86,52 Q100,52 100,66 L100,104 Q100,130 74,130 L54,130 Q28,130 28,104 Z")]
    for x1, y1, x2, y2 in ((38, 58, 32, 22), (54, 54, 52, 12), (70, 54, 72, 14), (86, 60, 94, 28)):
        parts.append(("path", capsule(x1, y1, x2, y2, 10)))
    parts.append(("path", capsule(32, 94, 10, 70, 10)))
    body = merged(parts, GLOVE, GLOVE_OUT, 4) + [rect(32, 124, 66, 22, 10, fill=CUFF, stroke=outline(CUFF), sw=4),
                                                  path("M48,84 Q64,96 80,84", stroke=mix(GLOVE, CUFF, 0.5), sw=4)]
    return doc(120, 150, body)


def watch():
    w = [rect(40, 4, 40, 112, 14, fill=PURPLE, stroke=outline(PURPLE), sw=5),
         circle(60, 60, 34, fill=YELLOW, stroke=outline(YELLOW), sw=5),
         circle(60, 60, 24, fill="#BDF3FF", stroke=outline(YELLOW), sw=3),
         path(round_star(60, 61, 15, 7), fill=ORANGE, stroke=outline(ORANGE), sw=2.5),
         path("M42,50 Q46,40 56,38", stroke=WHITE, sw=4, op=0.8)]
    write("ui/intro/watch.svg", doc(120, 120, w))
    write("ui/intro/watch_glow.svg", doc(200, 200, [circle(100, 100, 98, fill="url(#gl)")],
                                        [radgrad("gl", 100, 100, 98, [(0, "#FFFFFF"), (0.35, "#FFF3A0"), (1, "#FFD23F", 0)])]))


def build():
    for name, c in BUTTON_COLOURS.items():
        write(f"ui/buttons/button_round_{name}.svg", button(c))
    icons()
    write("ui/icons/star.svg", doc(100, 100, star()))
    write("ui/icons/completed.svg", doc(100, 100, completed()))
    write("ui/icons/bin_closed.svg", bin_art(False))
    write("ui/icons/bin_open.svg", bin_art(True))
    write("ui/jars/jar_empty.svg", jar_empty())
    write("ui/jars/pot.svg", pot())
    marbles()
    progress()
    digits()
    write("ui/banners/banner_welldone.svg", banner(YELLOW, ORANGE, False, True))
    write("ui/banners/banner_lost.svg", banner("#9BB0F0", "#7A7FC8", True, False))
    confetti()
    write("ui/panels/popup_panel.svg", panel())
    watch()
    for name in ("Pello", "Odrin", "Mina", "Bastel", "Wolf"):
        avatar(name)
        jar_icon(name)
        bottle(name)
    write("hand/hand_open.svg", hand_open())
    write("hand/hand_point.svg", hand_point(False))
    write("hand/hand_pressed.svg", hand_point(True))
