"""The four children and the wolf as separate rig parts, plus composed previews.

Units: 100 SVG units = 1 world unit. Each part's pivot (in its own SVG units)
is listed in PIVOTS and written to the characters README, and compose() places
the parts by those pivots, so the preview proves the pivots line up."""
import math
from svgkit import (circle, ellipse, rect, path, line, poly, g, doc, write, capsule,
                    crescent, merged, round_star, f)
from palette import (INK, WHITE, RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK,
                     MOUTH, TONGUE, BLUSH, EYE, outline, shade, light, mix)

SW = 4  # outline width of characters

KIDS = {
    "Pello": dict(skin="#F9CFA5", hair="#8B5A2B", shirt=YELLOW, accent=RED, bottom=BLUE,
                  leg="#F9CFA5", sock=WHITE, shoe=RED, sleeve_long=False, colour=YELLOW, scale=1.0),
    "Odrin": dict(skin="#A86B45", hair="#2F2433", shirt=GREEN, accent=ORANGE, bottom="#6D6A8A",
                  leg="#6D6A8A", sock=None, shoe=ORANGE, sleeve_long=True, colour=GREEN, scale=1.1),
    "Mina": dict(skin="#F2C08F", hair="#3D2B56", shirt=PINK, accent=WHITE, bottom=PINK,
                 leg=PURPLE, sock=None, shoe=PURPLE, sleeve_long=False, colour=PINK, scale=0.98),
    "Bastel": dict(skin="#FCDDC3", hair="#F07B2C", shirt=TEAL, accent=WHITE, bottom=RED,
                   leg="#FCDDC3", sock=YELLOW, shoe=BLUE, sleeve_long=False, colour=TEAL, scale=0.92),
}

# Part canvases (w, h) and pivots, in each part's own SVG units.
KID_PARTS = {
    "head": ((160, 160), (80, 132), "neck point under the chin"),
    "hair": ((160, 160), (80, 132), "same canvas and pivot as the head"),
    "eyes_open": ((160, 160), (80, 132), "head canvas"),
    "eyes_closed": ((160, 160), (80, 132), "head canvas"),
    "torso": ((120, 110), (60, 94), "hip point; neck at (60,10), shoulders at (24,18) and (96,18)"),
    "arm_upper": ((40, 56), (20, 12), "shoulder; elbow at (20,40)"),
    "arm_lower": ((36, 52), (18, 10), "elbow; wrist at (18,38)"),
    "hand": ((40, 44), (20, 10), "wrist"),
    "leg": ((44, 66), (22, 10), "hip joint; ankle at (22,50)"),
    "foot": ((64, 36), (22, 8), "ankle; toes point to +x"),
}
FACE_PARTS = ["mouth_happy", "mouth_normal", "mouth_sad", "mouth_surprise", "mouth_angry",
              "brows_normal", "brows_sad", "brows_angry", "brows_surprise"]


def o(c):
    return outline(c)


# ---- heads ----------------------------------------------------------------

def kid_head(name, k):
    s = k["skin"]
    out = [circle(28, 92, 11, fill=s, stroke=o(s), sw=SW), circle(28, 92, 5, fill=shade(s)),
           circle(132, 92, 11, fill=s, stroke=o(s), sw=SW), circle(132, 92, 5, fill=shade(s)),
           circle(80, 84, 52, fill=s, stroke=o(s), sw=SW),
           path(crescent(80, 84, 50, -8, -8), fill=shade(s), op=0.35),
           ellipse(80, 105, 4.5, 3.2, fill=shade(s)),
           ellipse(52, 110, 9, 5.5, fill=BLUSH, op=0.55), ellipse(108, 110, 9, 5.5, fill=BLUSH, op=0.55)]
    if name == "Bastel":
        for x, y in [(44, 102), (50, 98), (56, 103), (104, 103), (110, 98), (116, 102)]:
            out.append(circle(x, y, 1.8, fill=mix(k["hair"], "#7A3B18", 0.3), op=0.8))
    return out


def kid_hair(name, k):
    h, ho = k["hair"], o(k["hair"])
    hl = light(h)
    if name == "Pello":
        body = ("M26,98 Q20,52 52,32 Q80,18 108,32 Q140,52 134,98 L126,80 Q120,62 104,70 "
                "Q92,56 76,68 Q60,56 48,72 Q36,72 26,98 Z")
        tuft = "M74,30 Q70,8 92,6 Q82,14 86,22 Q96,14 104,18 Q92,22 90,32 Z"
        return merged([("path", body), ("path", tuft)], h, ho, SW) + [
            path("M46,44 Q62,30 80,30", stroke=hl, sw=5, op=0.6)]
    if name == "Odrin":
        blobs = []
        for i in range(9):
            a = math.radians(195 + i * 18.75)
            blobs.append(("circle", (80 + 52 * math.cos(a), 80 + 50 * math.sin(a), 19)))
        blobs += [("circle", (80, 44, 26)), ("circle", (58, 50, 22)), ("circle", (102, 50, 22)),
                  ("circle", (80, 26, 18))]
        return merged(blobs, h, ho, SW) + [
            path("M52,40 Q60,30 72,30", stroke=mix(h, WHITE, 0.3), sw=5, op=0.7),
            path("M92,22 Q100,20 106,26", stroke=mix(h, WHITE, 0.3), sw=4, op=0.6)]
    if name == "Mina":
        bob = ("M22,120 Q14,62 48,36 Q80,18 112,36 Q146,62 138,120 Q130,126 122,118 "
               "Q126,92 118,70 Q100,62 80,66 Q60,62 42,70 Q34,92 38,118 Q30,126 22,120 Z")
        flower = [circle(118 + 9 * math.cos(math.radians(a)), 42 + 9 * math.sin(math.radians(a)), 7,
                         fill=YELLOW, stroke=o(YELLOW), sw=3) for a in range(0, 360, 72)]
        return merged([("path", bob)], h, mix(h, "#1A1028", 0.4), SW) + [
            path("M46,48 Q64,34 84,34", stroke=mix(h, WHITE, 0.35), sw=5, op=0.7)] + flower + [
            circle(118, 42, 5, fill=ORANGE)]
    # Bastel: a cap over orange tufts
    cap, capo = TEAL, o(TEAL)
    tufts = merged([("path", "M26,96 Q18,86 24,74 L40,80 Q30,84 34,92 Z"),
                    ("path", "M134,96 Q142,86 136,74 L120,80 Q130,84 126,92 Z"),
                    ("path", "M56,70 Q60,82 70,74 Q76,84 84,74 Q92,82 98,72 Z")], h, ho, SW)
    dome = "M28,76 Q28,24 80,22 Q132,24 132,76 Q80,66 28,76 Z"
    brim = "M26,78 Q80,62 148,72 Q158,80 148,86 Q90,78 30,86 Q22,84 26,78 Z"
    return tufts + [path(brim, fill=shade(cap), stroke=capo, sw=SW),
                    path(dome, fill=cap, stroke=capo, sw=SW),
                    path("M44,54 Q50,36 68,30", stroke=light(cap), sw=6, op=0.8),
                    circle(80, 22, 6, fill=YELLOW, stroke=o(YELLOW), sw=3),
                    circle(80, 52, 11, fill=YELLOW, stroke=o(YELLOW), sw=3),
                    path(round_star(80, 52.5, 7, 3.2), fill=RED)]


def pigtail(k, mirror):
    h = k["hair"]
    body = [path("M25,14 Q40,18 40,34 Q40,48 30,58 Q26,50 22,58 Q12,48 12,34 Q12,18 25,14 Z",
                 fill=h, stroke=mix(h, "#1A1028", 0.4), sw=SW),
            path("M19,26 Q17,36 20,44", stroke=mix(h, WHITE, 0.35), sw=4, op=0.7),
            circle(25, 12, 7, fill=YELLOW, stroke=o(YELLOW), sw=3)]
    tf = "translate(50,0) scale(-1,1)" if mirror else None
    return [g(body, tf)] if tf else body


def kid_eyes(open_, dark=EYE):
    if open_:
        out = []
        for x in (60, 100):
            out += [ellipse(x, 94, 7.5, 10, fill=dark), circle(x - 2.5, 90, 3, fill=WHITE),
                    circle(x + 2.5, 98, 1.3, fill=WHITE, op=0.8)]
        return out
    return [path("M52,95 Q60,102 68,95", stroke=dark, sw=4.5),
            path("M92,95 Q100,102 108,95", stroke=dark, sw=4.5)]


def kid_mouth(kind):
    if kind == "happy":
        return [path("M66,112 Q80,115 94,112 Q93,130 80,130 Q67,130 66,112 Z", fill=MOUTH, stroke=o(MOUTH), sw=3.5),
                path("M72,125 Q80,119 88,125 Q84,129 80,129 Q76,129 72,125 Z", fill=TONGUE)]
    if kind == "normal":
        return [path("M70,114 Q80,122 90,114", stroke=o(MOUTH), sw=4)]
    if kind == "sad":
        return [path("M70,123 Q80,113 90,123", stroke=o(MOUTH), sw=4)]
    if kind == "surprise":
        return [ellipse(80, 119, 6.5, 8.5, fill=MOUTH, stroke=o(MOUTH), sw=3.5), ellipse(80, 123, 3.5, 2.5, fill=TONGUE)]
    # angry: gritted teeth
    return [rect(67, 113, 26, 12, 6, fill=WHITE, stroke=o(MOUTH), sw=3.5),
            line(68, 119, 92, 119, stroke=mix(o(MOUTH), WHITE, 0.5), sw=2)]


def kid_brows(kind, k):
    c = o(k["hair"]) if k["hair"] != "#2F2433" else "#1E1622"
    if kind == "normal":
        a, b = "M51,79 Q60,73 69,78", "M91,78 Q100,73 109,79"
    elif kind == "sad":
        a, b = "M51,80 Q60,77 69,72", "M91,72 Q100,77 109,80"
    elif kind == "angry":
        a, b = "M51,72 Q60,74 69,81", "M91,81 Q100,74 109,72"
    else:
        a, b = "M51,72 Q60,64 69,71", "M91,71 Q100,64 109,72"
    return [path(a, stroke=c, sw=5), path(b, stroke=c, sw=5)]


# ---- bodies ---------------------------------------------------------------

def kid_torso(name, k):
    sh, so = k["shirt"], o(k["shirt"])
    bt = k["bottom"]
    neck = [ellipse(60, 12, 12, 8, fill=shade(k["skin"]), stroke=o(k["skin"]), sw=SW)]
    if name == "Mina":
        dress = ("M38,14 Q60,8 82,14 Q94,20 94,40 L110,92 Q112,102 100,102 L20,102 "
                 "Q8,102 10,92 L26,40 Q26,20 38,14 Z")
        dots = [circle(x, y, 4, fill=WHITE, op=0.85) for x, y in
                [(44, 40), (72, 34), (58, 58), (36, 72), (84, 66), (26, 92), (66, 86), (96, 90), (48, 94)]]
        return neck + [path(dress, fill=sh, stroke=so, sw=SW)] + dots + [
            path("M44,16 Q60,30 76,16 Q70,10 60,12 Q50,10 44,16 Z", fill=WHITE, stroke=o(WHITE), sw=3),
            path("M34,28 Q30,40 30,52", stroke=light(sh), sw=5, op=0.8),
            path("M22,96 L98,96", stroke=shade(sh), sw=3, op=0.6)]
    body = ("M34,14 Q60,6 86,14 Q100,20 102,40 L104,86 Q104,98 92,98 L28,98 Q16,98 16,86 "
            "L18,40 Q20,20 34,14 Z")
    out = neck + [path(body, fill=sh, stroke=so, sw=SW)]
    if name == "Bastel":
        for y in (30, 46, 62):
            out.append(path(f"M18.5,{y} L101.5,{y} L101.7,{y + 8} L18.3,{y + 8} Z", fill=WHITE, op=0.9))
    out.append(path("M28,26 Q24,38 24,52", stroke=light(sh), sw=5, op=0.7))
    # lower half: shorts or trousers
    out.append(path("M17,72 L103.5,72 L104,86 Q104,98 92,98 L28,98 Q16,98 16,86 Z", fill=bt, stroke=o(bt), sw=SW))
    out.append(line(60, 80, 60, 97, stroke=o(bt), sw=3))
    if name == "Pello":
        out += [path(round_star(60, 46, 15, 7), fill=k["accent"], stroke=o(k["accent"]), sw=3),
                path("M46,14 Q60,24 74,14", stroke=so, sw=3.5)]
    elif name == "Odrin":
        out += [path("M36,54 L84,54 Q90,54 90,60 L88,68 L32,68 L30,60 Q30,54 36,54 Z", fill=shade(sh), stroke=so, sw=3),
                line(52, 16, 50, 36, stroke=WHITE, sw=3), line(68, 16, 70, 36, stroke=WHITE, sw=3),
                circle(50, 38, 3, fill=WHITE), circle(70, 38, 3, fill=WHITE),
                path("M40,12 Q60,30 80,12", stroke=so, sw=3.5)]
    elif name == "Bastel":
        out += [line(38, 16, 40, 74, stroke=RED, sw=7), line(82, 16, 80, 74, stroke=RED, sw=7),
                circle(40, 66, 3.5, fill=YELLOW), circle(80, 66, 3.5, fill=YELLOW),
                path("M46,14 Q60,24 74,14", stroke=so, sw=3.5)]
    return out


def kid_arm_upper(k):
    c = k["shirt"]
    return [path(capsule(20, 14, 20, 40, 12), fill=c, stroke=o(c), sw=SW),
            line(15, 16, 15, 30, stroke=light(c), sw=4, op=0.7)]


def kid_arm_lower(k):
    c = k["shirt"] if k["sleeve_long"] else k["skin"]
    out = [path(capsule(18, 10, 18, 38, 9.5), fill=c, stroke=o(c), sw=SW)]
    if k["sleeve_long"]:
        out.append(path("M9,34 L27,34 L27,40 Q18,46 9,40 Z", fill=shade(c), stroke=o(c), sw=3))
    return out


def kid_hand(k, skin=None, out_col=None):
    s = skin or k["skin"]
    return merged([("ellipse", (10, 22, 6, 8)), ("circle", (21, 26, 12))], s, o(s), SW) + [
            path("M13,18 Q12,24 15,28", stroke=shade(s), sw=2.5),
            path("M16,34 Q22,36 28,32", stroke=shade(s), sw=2.5)]


def kid_leg(k):
    c = k["leg"]
    out = [path(capsule(22, 10, 22, 50, 12), fill=c, stroke=o(c), sw=SW)]
    if k["sock"]:
        out.append(path("M10.5,42 L33.5,42 L33.5,50 Q22,62 10.5,50 Z", fill=k["sock"], stroke=o(k["sock"]), sw=3))
    return out


def kid_foot(k):
    c = k["shoe"]
    return [path("M8,12 Q8,4 18,4 L30,4 Q38,4 42,12 Q58,14 60,24 Q60,32 50,32 L12,32 Q4,32 4,24 Z",
                 fill=c, stroke=o(c), sw=SW),
            path("M6,26 L59,26 Q60,32 50,32 L12,32 Q4,32 5,26 Z", fill=WHITE, stroke=o(c), sw=3),
            path("M14,10 Q22,8 30,10", stroke=light(c), sw=4, op=0.8)]


# ---- the wolf -------------------------------------------------------------

FUR = "#7D8CB0"
FUR_LIGHT = "#DCE2F0"
VEST = "#8E3B8A"
WOLF_EYE = "#FFD23F"

WOLF_PARTS = {
    "head": ((220, 200), (110, 186), "neck point under the jaw"),
    "ear": ((60, 80), (30, 72), "ear base; mirror for the other side"),
    "eyes_open": ((220, 200), (110, 186), "head canvas"),
    "eyes_closed": ((220, 200), (110, 186), "head canvas"),
    "torso": ((150, 150), (75, 136), "hip point; neck at (75,14), shoulders at (30,28) and (120,28)"),
    "tail": ((110, 70), (12, 52), "tail root; tip to +x"),
    "arm_upper": ((48, 70), (24, 14), "shoulder; elbow at (24,52)"),
    "arm_lower": ((44, 66), (22, 12), "elbow; wrist at (22,50)"),
    "hand": ((56, 52), (28, 10), "wrist"),
    "leg": ((56, 80), (28, 12), "hip joint; ankle at (28,64)"),
    "foot": ((84, 44), (30, 10), "ankle; toes point to +x"),
}


def wolf_head():
    fo = o(FUR)
    face = ("M110,34 Q150,34 172,62 Q188,80 196,110 L180,108 Q188,132 176,150 L164,142 "
            "Q160,176 110,184 Q60,176 56,142 L44,150 Q32,132 40,108 L24,110 Q32,80 48,62 Q70,34 110,34 Z")
    return [path(face, fill=FUR, stroke=fo, sw=SW),
            path("M110,40 Q84,40 66,58", stroke=light(FUR), sw=6, op=0.6),
            path("M96,36 L110,58 L124,36 Z", fill=shade(FUR)),
            ellipse(110, 146, 48, 34, fill=FUR_LIGHT, stroke=o(FUR_LIGHT), sw=SW),
            ellipse(110, 120, 16, 11, fill="#2F2A44", stroke="#1E1A2E", sw=3),
            ellipse(105, 116, 5, 3, fill=WHITE, op=0.7),
            path("M110,131 L110,140", stroke=o(FUR_LIGHT), sw=3.5)]


def wolf_ear():
    return [path("M8,72 Q10,30 34,6 Q52,34 54,72 Q30,80 8,72 Z", fill=FUR, stroke=o(FUR), sw=SW),
            path("M18,66 Q20,38 34,20 Q44,40 44,66 Q30,70 18,66 Z", fill="#F4A9C0")]


def wolf_eyes(open_):
    if open_:
        out = []
        for x, px in ((78, 83), (142, 137)):
            out += [ellipse(x, 96, 15, 16, fill=WHITE, stroke=o(FUR), sw=3.5),
                    ellipse(x, 98, 11, 12, fill=WOLF_EYE),
                    circle(px, 99, 6.5, fill=EYE), circle(px - 3, 95, 2.6, fill=WHITE)]
        return out
    return [path("M64,98 Q78,106 92,98", stroke=EYE, sw=5), path("M128,98 Q142,106 156,98", stroke=EYE, sw=5)]


def wolf_mouth(kind):
    mo = o(MOUTH)
    if kind == "happy":
        return [path("M76,146 Q110,158 144,146 Q138,180 110,180 Q82,180 76,146 Z", fill=MOUTH, stroke=mo, sw=3.5),
                poly([(86, 150), (94, 151), (90, 162)], fill=WHITE, stroke=mo, sw=2),
                poly([(126, 151), (134, 150), (130, 162)], fill=WHITE, stroke=mo, sw=2),
                path("M94,172 Q110,164 126,172 Q120,178 110,178 Q100,178 94,172 Z", fill=TONGUE)]
    if kind == "normal":
        return [path("M84,150 Q106,162 138,146", stroke=mo, sw=4.5),
                poly([(120, 154), (128, 152), (125, 162)], fill=WHITE, stroke=mo, sw=2)]
    if kind == "sad":
        return [path("M88,166 Q110,150 132,166", stroke=mo, sw=4.5)]
    if kind == "surprise":
        return [ellipse(110, 162, 11, 14, fill=MOUTH, stroke=mo, sw=3.5), ellipse(110, 168, 6, 4, fill=TONGUE)]
    # angry: a snarl with zigzag teeth
    return [path("M78,148 L142,148 Q140,176 110,176 Q80,176 78,148 Z", fill=MOUTH, stroke=mo, sw=3.5),
            poly([(80, 149), (140, 149), (136, 156), (128, 150), (120, 157), (110, 150), (100, 157),
                  (92, 150), (84, 156)], fill=WHITE),
            poly([(92, 174), (100, 166), (108, 175), (116, 166), (124, 174)], fill=WHITE, op=0.95)]


def wolf_brows(kind):
    c = "#3A3F5C"
    if kind == "normal":
        a, b = "M60,76 Q78,68 94,76", "M126,76 Q142,68 160,76"
    elif kind == "sad":
        a, b = "M60,80 Q78,76 94,68", "M126,68 Q142,76 160,80"
    elif kind == "angry":
        a, b = "M60,68 Q80,70 98,84", "M122,84 Q140,70 160,68"
    else:
        a, b = "M60,68 Q78,56 94,66", "M126,66 Q142,56 160,68"
    return [path(a, stroke=c, sw=9), path(b, stroke=c, sw=9)]


def wolf_torso():
    fo = o(FUR)
    body = "M42,18 Q75,6 108,18 Q132,28 134,60 L136,118 Q136,142 112,142 L38,142 Q14,142 14,118 L16,60 Q18,28 42,18 Z"
    return [ellipse(75, 16, 16, 10, fill=shade(FUR), stroke=fo, sw=SW),
            path(body, fill=FUR, stroke=fo, sw=SW),
            ellipse(75, 84, 36, 50, fill=FUR_LIGHT),
            path("M40,20 Q24,30 22,60 L20,120 Q20,136 38,136 L60,136 Q52,90 58,22 Q50,18 40,20 Z", fill=VEST, stroke=o(VEST), sw=3.5),
            path("M110,20 Q126,30 128,60 L130,120 Q130,136 112,136 L90,136 Q98,90 92,22 Q100,18 110,20 Z", fill=VEST, stroke=o(VEST), sw=3.5),
            circle(58, 70, 4, fill=YELLOW), circle(59, 94, 4, fill=YELLOW),
            path("M30,40 Q26,60 27,80", stroke=light(VEST), sw=5, op=0.6)]


def wolf_tail():
    fo = o(FUR)
    return [path("M10,44 Q40,30 70,20 Q96,10 104,26 Q108,44 84,54 Q50,66 12,62 Z", fill=FUR, stroke=fo, sw=SW),
            path("M80,22 Q96,14 102,28 Q104,40 88,48 Q86,34 80,22 Z", fill=FUR_LIGHT),
            path("M30,48 Q50,42 68,36", stroke=shade(FUR), sw=4)]


def wolf_arm_upper():
    return [path(capsule(24, 16, 24, 52, 14), fill=FUR, stroke=o(FUR), sw=SW),
            line(18, 20, 18, 40, stroke=light(FUR), sw=4, op=0.6)]


def wolf_arm_lower():
    return [path(capsule(22, 12, 22, 50, 11.5), fill=FUR, stroke=o(FUR), sw=SW),
            path("M12,42 L18,36 L22,44 L26,36 L32,42", stroke=shade(FUR), sw=3)]


def wolf_hand():
    out = [circle(28, 28, 17, fill=FUR, stroke=o(FUR), sw=SW), ellipse(28, 31, 9, 7, fill=FUR_LIGHT)]
    for x in (16, 28, 40):
        out += [poly([(x - 4, 42), (x + 4, 42), (x, 50)], fill=WHITE, stroke=o(FUR), sw=2.5)]
    return out


def wolf_leg():
    return [path(capsule(28, 14, 28, 62, 15), fill=FUR, stroke=o(FUR), sw=SW),
            path("M20,20 Q18,36 20,50", stroke=light(FUR), sw=4, op=0.6)]


def wolf_foot():
    return [path("M10,14 Q10,4 24,4 L38,4 Q50,4 54,14 Q78,16 80,30 Q80,40 68,40 L14,40 Q4,40 4,30 Z",
                 fill=FUR, stroke=o(FUR), sw=SW),
            ellipse(48, 28, 18, 8, fill=FUR_LIGHT)] + [
        poly([(x - 3.5, 38), (x + 3.5, 38), (x, 44)], fill=WHITE, stroke=o(FUR), sw=2)
        for x in (56, 66, 76)]


# ---- composition ----------------------------------------------------------

def place(body, pivot, at, sx=1, rot=0):
    """Put a part drawn around `pivot` at point `at` (mirrored with sx=-1, rotated in degrees)."""
    tf = f"translate({f(at[0])},{f(at[1])})"
    if rot:
        tf += f" rotate({f(rot)})"
    if sx != 1:
        tf += f" scale({f(sx)},1)"
    tf += f" translate({f(-pivot[0])},{f(-pivot[1])})"
    return g(body, tf)


# Bone positions of the rest pose in preview units (origin at the feet, y down).
KID_BONES = dict(hip=(0, -62), neck=(0, -146), shoulder=(36, -138), hip_joint=(18, -66))
WOLF_BONES = dict(hip=(0, -80), neck=(0, -192), shoulder=(45, -180), hip_joint=(26, -84))


def compose_kid(name, k, parts, face=("eyes_open", "mouth_happy", "brows_normal")):
    P = {n: v[1] for n, v in KID_PARTS.items()}
    hip, neck = KID_BONES["hip"], KID_BONES["neck"]
    sx_, sy_ = KID_BONES["shoulder"]
    jx, jy = KID_BONES["hip_joint"]
    out = []
    for s in (-1, 1):
        ankle = (s * jx, jy + 40)
        out.append(place(parts["leg"], P["leg"], (s * jx, jy), s))
        out.append(place(parts["foot"], P["foot"], ankle, s))
    out.append(place(parts["torso"], P["torso"], hip))
    for s in (-1, 1):
        rot = -s * 10
        sh = (s * sx_, sy_)
        a = math.radians(rot)
        elbow = (sh[0] - 28 * math.sin(a), sh[1] + 28 * math.cos(a))
        wrist = (elbow[0] - 28 * math.sin(a), elbow[1] + 28 * math.cos(a))
        out.append(place(parts["arm_upper"], P["arm_upper"], sh, s, rot))
        out.append(place(parts["arm_lower"], P["arm_lower"], elbow, s, rot))
        out.append(place(parts["hand"], P["hand"], wrist, s, rot))
    headat = (neck[0], neck[1] + 4)
    if name == "Mina":
        out.append(place(parts["pigtail_left"], (25, 12), (headat[0] - 72, headat[1] - 50)))
        out.append(place(parts["pigtail_right"], (25, 12), (headat[0] + 72, headat[1] - 50)))
    for n in ("head",) + tuple(face) + ("hair",):
        out.append(place(parts[n], P["head"], headat))
    return out


def compose_wolf(parts, face=("eyes_open", "mouth_normal", "brows_normal")):
    P = {n: v[1] for n, v in WOLF_PARTS.items()}
    hip, neck = WOLF_BONES["hip"], WOLF_BONES["neck"]
    sx_, sy_ = WOLF_BONES["shoulder"]
    jx, jy = WOLF_BONES["hip_joint"]
    out = [place(parts["tail"], P["tail"], (40, -100), 1, -10)]
    for s in (-1, 1):
        out.append(place(parts["leg"], P["leg"], (s * jx, jy), s))
        out.append(place(parts["foot"], P["foot"], (s * jx, jy + 52), s))
    out.append(place(parts["torso"], P["torso"], hip))
    for s in (-1, 1):
        rot = -s * 8
        sh = (s * sx_, sy_)
        a = math.radians(rot)
        elbow = (sh[0] - 38 * math.sin(a), sh[1] + 38 * math.cos(a))
        wrist = (elbow[0] - 38 * math.sin(a), elbow[1] + 38 * math.cos(a))
        out.append(place(parts["arm_upper"], P["arm_upper"], sh, s, rot))
        out.append(place(parts["arm_lower"], P["arm_lower"], elbow, s, rot))
        out.append(place(parts["hand"], P["hand"], wrist, s, rot))
    headat = (neck[0], neck[1] + 4)
    for s in (-1, 1):
        out.append(place(parts["ear"], P["ear"], (headat[0] + s * 52, headat[1] - 130), s, s * 14))
    for n in ("head",) + tuple(face):
        out.append(place(parts[n], P["head"], headat))
    return out


def kid_parts(name, k):
    parts = dict(head=kid_head(name, k), hair=kid_hair(name, k), eyes_open=kid_eyes(True),
                 eyes_closed=kid_eyes(False), torso=kid_torso(name, k), arm_upper=kid_arm_upper(k),
                 arm_lower=kid_arm_lower(k), hand=kid_hand(k), leg=kid_leg(k), foot=kid_foot(k))
    for m in ("happy", "normal", "sad", "surprise", "angry"):
        parts["mouth_" + m] = kid_mouth(m)
    for b in ("normal", "sad", "angry", "surprise"):
        parts["brows_" + b] = kid_brows(b, k)
    if name == "Mina":
        parts["pigtail_left"] = pigtail(k, False)
        parts["pigtail_right"] = pigtail(k, True)
    return parts


def wolf_parts():
    parts = dict(head=wolf_head(), ear=wolf_ear(), eyes_open=wolf_eyes(True), eyes_closed=wolf_eyes(False),
                 torso=wolf_torso(), tail=wolf_tail(), arm_upper=wolf_arm_upper(), arm_lower=wolf_arm_lower(),
                 hand=wolf_hand(), leg=wolf_leg(), foot=wolf_foot())
    for m in ("happy", "normal", "sad", "surprise", "angry"):
        parts["mouth_" + m] = wolf_mouth(m)
    for b in ("normal", "sad", "angry", "surprise"):
        parts["brows_" + b] = wolf_brows(b)
    return parts


def build():
    for name, k in KIDS.items():
        parts = kid_parts(name, k)
        for n, body in parts.items():
            size = KID_PARTS.get(n, KID_PARTS["head"])[0]
            if n.startswith("pigtail"):
                size = (50, 64)
            write(f"characters/{name}/{n}.svg", doc(size[0], size[1], body))
        fig = compose_kid(name, k, parts)
        write(f"characters/{name}/preview.svg", doc(220, 280, [g(fig, "translate(110,272)")]))
    parts = wolf_parts()
    for n, body in parts.items():
        size = WOLF_PARTS.get(n, WOLF_PARTS["head"])[0]
        write(f"characters/Wolf/{n}.svg", doc(size[0], size[1], body))
    write("characters/Wolf/preview.svg", doc(280, 360, [g(compose_wolf(parts), "translate(130,352)")]))
    readme()


def readme():
    """The rigging notes: every part's canvas, pivot and size in world units."""
    def table(parts, extra):
        rows = ["| Part file | Canvas (SVG units) | Pivot (SVG units) | Size (world units) | Pivot is |",
                "|---|---|---|---|---|"]
        for n, ((w, h), (px, py), what) in parts.items():
            rows.append(f"| `{n}.svg` | {w} x {h} | ({px}, {py}) | {w / 100:g} x {h / 100:g} | {what} |")
        for n, (w, h), (px, py), what in extra:
            rows.append(f"| `{n}.svg` | {w} x {h} | ({px}, {py}) | {w / 100:g} x {h / 100:g} | {what} |")
        return "\n".join(rows)

    faces = ", ".join(f"`{n}.svg`" for n in FACE_PARTS)
    kid_scales = "\n".join(f"| {n} | {k['scale']:g} | {round(265 * k['scale']) / 100:g} | {k['colour']} |" for n, k in KIDS.items())
    text = f"""# Character parts

Four children (`Pello`, `Odrin`, `Mina`, `Bastel`) and the opponent (`Wolf`), each as separate
parts for a skeleton, plus per-character display pictures. All parts are drawn at
**100 SVG units = 1 world unit**: a part's sprite size in world units is its canvas size / 100
(times the character's scale below). Pivots are given in the part's own SVG units, y down,
origin at the canvas's top-left.

Drawing rules are in `docs/art-direction.md`. The files are written by `tools/artgen/artgen.py`
(`characters.py`); change a part there and run the script, so all four children stay alike.

## Children

Every child has the same part set and the same canvases, so one skeleton layout fits all four.

{table(KID_PARTS, [("pigtail_left / pigtail_right (Mina only)", (50, 64), (25, 12), "the hair tie; hang behind the head at head (8, 82) and (152, 82)")])}

Face layers ({faces}, `eyes_open.svg`, `eyes_closed.svg`, `hair.svg`) share the head's 160 x 160
canvas and its pivot: attach them to the head bone at the same place as the head and they line up.
Draw order on the head bone: pigtails (behind), head, eyes, mouth, brows, hair.

Arms and legs hang straight down and are symmetric, so both sides use the same file (the
second one with x scale -1). Feet point to +x; mirror the left foot so both point outwards.

Rest pose (y up, origin between the feet on the ground, in world units):

| Bone | Position | Part |
|---|---|---|
| hip | (0, 0.62) | `torso` by its hip pivot |
| neck | (0, 1.46) | `head` and face layers by the neck pivot, 0.04 below the neck |
| shoulder L/R | (-0.36 / 0.36, 1.38) | `arm_upper`; elbow 0.28 below, `arm_lower`; wrist 0.28 below, `hand` |
| hip joint L/R | (-0.18 / 0.18, 0.66) | `leg`; ankle 0.40 below, `foot` |

| Character | Scale | Height (world units) | Colour |
|---|---|---|---|
{kid_scales}

Odrin is the tallest and Bastel the smallest; the silhouettes differ by the hair
(Pello's tuft, Odrin's curls, Mina's bob and pigtails, Bastel's cap) and by the clothes.

## Wolf

{table(WOLF_PARTS, [])}

Mouths and brows as for the children (`mouth_happy`, `mouth_normal`, `mouth_sad`, `mouth_surprise`,
`mouth_angry`, `brows_normal`, `brows_sad`, `brows_angry`, `brows_surprise`) on the 220 x 200 head canvas.
The ears attach to the head bone at head (58, 56) and (162, 56), tilted 14 degrees outwards;
the tail root sits at (0.4, 1.0) behind the torso.

Rest pose: hip (0, 0.80), neck (0, 1.92), shoulders (-0.45 / 0.45, 1.80) with 0.38 to the elbow
and 0.38 to the wrist, hip joints (-0.26 / 0.26, 0.84) with 0.52 to the ankle. Height about 3.4
to the ear tips.

## Display pictures (every character folder)

| File | Canvas | Use | Notes |
|---|---|---|---|
| `avatar.svg` | 160 x 160 | top-bar profile button, rewards, pick screen | round portrait, centred; show at 1.2 to 1.6 world units |
| `jar_icon.svg` | 120 x 120 | label on the child's jar, maze chase, pots | slightly tilted sticker |
| `bottle.svg` | 200 x 320 | marbles-to-bottle screen | cap in the character's colour; the empty glass inside, where marbles pile up, is x 30..170 and y 120..302 (floor at y 302): at 2 x 3.2 world units, 0.25-wide marbles pile 5 to a row; the avatar goes on the glass, centred at (100, 200) |
| `preview.svg` | 220 x 280 (wolf 280 x 360) | reference picture of the rest pose | composed from the parts by their pivots; origin (feet) at (110, 272) (wolf (130, 352)) |
"""
    write("characters/README.md", text)
