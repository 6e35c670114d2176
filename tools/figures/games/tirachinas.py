"""Figures of the slingshot game: the slingshot ("pull", "hold", "shoot",
"still") and the two creatures that pop up beside the wolf, the gear robot
and the bear ("idle" with a blink, "in" popping up, "hit", "out" dizzy loop,
"slime" on track 2 dropping the slime on the head). Their pictures are drawn
here too (assets/art/games/slingshot/)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "artgen"))

import svgkit as s  # noqa: E402
from palette import (BLUSH, BROWN, CREAM, EYE, GREEN, INK, MOUTH, ORANGE, RED, TEAL, TONGUE, WHITE,  # noqa: E402
                     YELLOW, light, outline, shade)
from rig import Anim, Rig  # noqa: E402

ART = "art/games/slingshot/"
SLIME = "art/characters/Wolf/slime.svg"
STEEL = "#B8C4D6"


def o(c, sw=4):
    return dict(fill=c, stroke=outline(c), sw=sw)


# ---- slingshot pictures ------------------------------------------------------------

def fork_svg():
    wood = BROWN
    d = ("M70,200 L70,110 Q70,96 60,86 L22,40 Q12,26 24,18 Q36,10 44,24 L80,72 L116,24 Q124,10 136,18 "
         "Q148,26 138,40 L100,86 Q90,96 90,110 L90,200 Q90,214 80,214 Q70,214 70,200 Z")
    return s.doc(160, 220, [s.path(d, **o(wood, 5)), s.path("M76,120 L76,196", stroke=light(wood), sw=6, op=0.8),
                            s.rect(64, 150, 32, 16, rx=6, **o(RED)), s.rect(64, 172, 32, 12, rx=6, **o(YELLOW))])


def band_svg(stretched):
    # the two rubber bands from the fork tips to the pouch, drawn on a 160 x 220 canvas like the fork
    py = 150 if stretched else 70
    band = "#E85D75"
    return s.doc(160, 220, [s.path(f"M30,28 Q50,{py - 20} 70,{py}", stroke=outline(band), sw=11),
                            s.path(f"M130,28 Q110,{py - 20} 90,{py}", stroke=outline(band), sw=11),
                            s.path(f"M30,28 Q50,{py - 20} 70,{py}", stroke=band, sw=7),
                            s.path(f"M130,28 Q110,{py - 20} 90,{py}", stroke=band, sw=7)])


def pouch_svg():
    leather = "#8A5A3B"
    return s.doc(80, 40, [s.path("M4,10 Q40,44 76,10 Q74,30 40,36 Q6,30 4,10 Z", **o(leather))])


def ball_svg():
    c = ORANGE
    return s.doc(60, 60, [s.circle(30, 30, 26, **o(c)), s.path("M10,26 Q30,40 50,26", stroke=light(c), sw=5),
                          s.circle(21, 18, 6, fill=WHITE, op=0.85)])


# ---- creature pictures ------------------------------------------------------------------

def eyes_svg(closed=False, w=120):
    if closed:
        return s.doc(w, 40, [s.path(f"M{w * 0.2},22 Q{w * 0.3},30 {w * 0.4},22", stroke=EYE, sw=6),
                             s.path(f"M{w * 0.6},22 Q{w * 0.7},30 {w * 0.8},22", stroke=EYE, sw=6)])
    body = []
    for cx in (w * 0.3, w * 0.7):
        body += [s.ellipse(cx, 20, 11, 15, fill=EYE), s.circle(cx - 3, 14, 4, fill=WHITE)]
    return s.doc(w, 40, body)


def mouth_svg(kind):
    if kind == "happy":
        return s.doc(60, 34, [s.path("M8,8 Q30,40 52,8 Z", fill=MOUTH, stroke=outline(MOUTH), sw=4),
                              s.path("M20,22 Q30,30 40,22", fill=TONGUE)])
    return s.doc(60, 34, [s.ellipse(30, 18, 14, 12, fill=MOUTH, stroke=outline(MOUTH), sw=4)])


def gearbot_body_svg():
    c = TEAL
    return s.doc(140, 120, [s.rect(10, 10, 120, 100, rx=30, **o(c)), s.rect(40, 34, 60, 44, rx=14, **o(CREAM)),
                            s.circle(70, 56, 12, **o(YELLOW)), s.path("M24,26 Q40,16 60,16", stroke=light(c), sw=7)])


def gearbot_head_svg():
    c = STEEL
    teeth = []
    for i in range(12):
        a = math.pi * 2 * i / 12
        teeth.append(s.circle(80 + 62 * math.cos(a), 74 + 62 * math.sin(a), 12, **o(ORANGE)))
    return s.doc(160, 150, teeth + [s.circle(80, 74, 60, **o(c)),
                                    s.path("M38,44 Q56,24 84,22", stroke=light(c), sw=8),
                                    s.line(80, 14, 80, -4, stroke=outline(c), sw=6), s.circle(80, 6, 8, **o(RED))])


def gearbot_arm_svg():
    return s.doc(40, 80, [s.rect(12, 4, 16, 56, rx=8, **o(STEEL)), s.circle(20, 64, 14, **o(ORANGE))])


def bear_body_svg():
    c = "#B07A4F"
    return s.doc(140, 120, [s.ellipse(70, 64, 60, 52, **o(c)), s.ellipse(70, 72, 36, 32, fill=light(c)),
                            s.path("M30,40 Q44,24 64,20", stroke=light(c), sw=7, op=0.8)])


def bear_head_svg():
    c = "#B07A4F"
    return s.doc(160, 150, [s.circle(34, 34, 24, **o(c)), s.circle(126, 34, 24, **o(c)),
                            s.circle(34, 34, 12, fill="#E8B48A"), s.circle(126, 34, 12, fill="#E8B48A"),
                            s.circle(80, 80, 62, **o(c)), s.ellipse(80, 104, 30, 22, fill="#F2D1B0"),
                            s.ellipse(80, 94, 10, 7, fill=INK), s.circle(42, 104, 8, fill=BLUSH, op=0.7),
                            s.circle(118, 104, 8, fill=BLUSH, op=0.7),
                            s.path("M40,48 Q60,28 88,26", stroke=light(c), sw=8, op=0.7)])


def bear_arm_svg():
    c = "#B07A4F"
    return s.doc(40, 80, [s.rect(6, 4, 28, 64, rx=14, **o(c)), s.ellipse(20, 62, 12, 9, fill="#E8B48A")])


def stars_svg():
    body = []
    for cx, cy in ((30, 30), (90, 18), (150, 30)):
        body.append(s.poly(s.star_points(cx, cy, 14, 6), **o(YELLOW)))
    return s.doc(180, 50, body)


def write_art():
    pics = {
        "fork.svg": fork_svg(), "band_rest.svg": band_svg(False), "band_pulled.svg": band_svg(True),
        "pouch.svg": pouch_svg(), "ball.svg": ball_svg(), "eyes_open.svg": eyes_svg(False),
        "eyes_closed.svg": eyes_svg(True), "mouth_happy.svg": mouth_svg("happy"), "mouth_ouch.svg": mouth_svg("o"),
        "gearbot_body.svg": gearbot_body_svg(), "gearbot_head.svg": gearbot_head_svg(),
        "gearbot_arm.svg": gearbot_arm_svg(), "bear_body.svg": bear_body_svg(), "bear_head.svg": bear_head_svg(),
        "bear_arm.svg": bear_arm_svg(), "dizzy_stars.svg": stars_svg(),
    }
    root = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", ART))
    os.makedirs(root, exist_ok=True)
    for name, text in pics.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(root, "ball.json"), "w", encoding="utf-8") as fh:
        fh.write('{"size": [0.4, 0.4]}\n')


# ---- the slingshot ---------------------------------------------------------------------
# Origin at the bottom of the handle; the pouch rests 1.6 above it.

def slingshot():
    rig = Rig("Slingshot")
    rig.bone("root", None)
    rig.bone("fork", "root")
    rig.bone("pouch", "fork", y=1.52)
    rig.attachment("fork", ART + "fork.svg", 1.28, 1.76, y=0.88)
    rig.attachment("band_rest", ART + "band_rest.svg", 1.28, 1.76, y=0.88)
    rig.attachment("band_pulled", ART + "band_pulled.svg", 1.28, 1.76, y=0.88)
    rig.attachment("pouch", ART + "pouch.svg", 0.64, 0.32)
    rig.slot("fork", "fork", "fork")
    rig.slot("band", "fork", "band_rest")
    rig.slot("pouch", "pouch", "pouch")
    rest = {"pouch": {"y": 0}, "fork": {}, "slots": {"band": "band_rest"}}
    pulled = {"pouch": {"y": -0.62, "sy": 1.1}, "fork": {"sx": 1.03, "sy": 0.97}, "slots": {"band": "band_pulled"}}
    anims = {
        "still": Anim([(0, rest), (1.0, {"pouch": {"y": 0.02}, "fork": {"sy": 1.01}}), (2.0, rest)], loop=True),
        "pull": Anim([(0, rest), (0.12, {"pouch": {"y": -0.4}, "fork": {}, "slots": {"band": "band_pulled"}}, "out"),
                      (0.25, pulled)], duration=0.25),
        "hold": Anim([(0, pulled), (0.1, {"pouch": {"y": -0.6, "x": 0.02, "sy": 1.1}, "fork": {"sx": 1.03,
                                                                                          "sy": 0.97}}),
                      (0.2, pulled)], loop=True),
        "shoot": Anim([(0, pulled), (0.06, {"pouch": {"y": 0.35, "sy": 0.8}, "fork": {"sx": 0.97, "sy": 1.04},
                                            "slots": {"band": "band_rest"}}, "out"),
                       (0.18, {"pouch": {"y": -0.1}, "fork": {"sx": 1.01}}), (0.35, rest)], duration=0.35),
    }
    return rig, anims


# ---- creatures ----------------------------------------------------------------------------
# Origin between the feet, about 1.6 tall.

def creature(name, body_pic, head_pic, arm_pic, head_y):
    rig = Rig(name)
    rig.bone("root", None)
    rig.bone("body", "root")
    rig.bone("arm_l", "body", x=-0.55, y=0.75)
    rig.bone("arm_r", "body", x=0.55, y=0.75)
    rig.bone("head", "body", y=head_y)
    rig.bone("face", "head", y=-0.05)
    rig.bone("stars", "head", y=0.75)
    rig.bone("slime", "head", y=0.5)
    rig.attachment("body", ART + body_pic, 1.4, 1.2, y=0.55)
    rig.attachment("head", ART + head_pic, 1.6, 1.5)
    rig.attachment("arm", ART + arm_pic, 0.4, 0.8, y=-0.3)
    rig.attachment("eyes_open", ART + "eyes_open.svg", 0.9, 0.3, y=0.08)
    rig.attachment("eyes_closed", ART + "eyes_closed.svg", 0.9, 0.3, y=0.08)
    rig.attachment("mouth_happy", ART + "mouth_happy.svg", 0.42, 0.24, y=-0.3)
    rig.attachment("mouth_ouch", ART + "mouth_ouch.svg", 0.42, 0.24, y=-0.3)
    rig.attachment("stars", ART + "dizzy_stars.svg", 1.1, 0.3)
    rig.attachment("slime", SLIME, 1.4, 0.88)
    rig.slot("arm_l", "arm_l", "arm")
    rig.slot("arm_r", "arm_r", "arm")
    rig.slot("body", "body", "body")
    rig.slot("head", "head", "head")
    rig.slot("eyes", "face", "eyes_open")
    rig.slot("mouth", "face", "mouth_happy")
    rig.slot("slime", "slime")
    rig.slot("stars", "stars")
    wave = {"arm_l": {"r": -30}, "arm_r": {"r": 30}}
    anims = {
        "idle": Anim([(0, {"body": {}, "head": {}, "arm_l": {}, "arm_r": {},
                           "slots": {"mouth": "mouth_happy", "stars": None}}),
                      (0.6, {"body": {"sy": 1.03, "sx": 0.98}, "head": {"r": 4}, "arm_l": {"r": -12},
                             "arm_r": {"r": 12}}),
                      (1.2, {"body": {}, "head": {}, "arm_l": {}, "arm_r": {}}),
                      (1.8, {"body": {"sy": 1.03, "sx": 0.98}, "head": {"r": -4}, "arm_l": {"r": -12},
                             "arm_r": {"r": 12}}),
                      (2.4, {"body": {}, "head": {}, "arm_l": {}, "arm_r": {}})], loop=True, blinks=[0.9, 2.0]),
        "in": Anim([(0, {"body": {"sx": 0.7, "sy": 1.3}, "head": {}, **wave, "slots": {"mouth": "mouth_happy"}}),
                    (0.15, {"body": {"sx": 1.15, "sy": 0.85}, "head": {"y": -0.05}}, "out"),
                    (0.3, {"body": {"sx": 0.97, "sy": 1.04}, "head": {"r": 8}, "arm_l": {"r": -150},
                           "arm_r": {"r": 150}}),
                    (0.55, {"body": {}, "head": {"r": -5}, "arm_l": {"r": -120}, "arm_r": {"r": 120}}),
                    (0.8, {"body": {}, "head": {}, "arm_l": {}, "arm_r": {}})], duration=0.8),
        "hit": Anim([(0, {"body": {}, "head": {}, "arm_l": {}, "arm_r": {},
                          "slots": {"mouth": "mouth_ouch", "eyes": "eyes_closed"}}),
                     (0.08, {"body": {"sx": 1.25, "sy": 0.75}, "head": {"y": -0.15, "r": -10}, "arm_l": {"r": -60},
                             "arm_r": {"r": 60}}, "out"),
                     (0.25, {"body": {"sx": 0.92, "sy": 1.1}, "head": {"r": 10}}),
                     (0.45, {"body": {}, "head": {}, "arm_l": {"r": -20}, "arm_r": {"r": 20},
                             "slots": {"eyes": "eyes_open"}})], duration=0.45),
        "out": Anim([(0, {"head": {"r": -8}, "stars": {"r": 0}, "body": {},
                          "slots": {"mouth": "mouth_ouch", "stars": "stars"}}),
                     (0.5, {"head": {"r": 8}, "stars": {"r": 20}, "body": {"sx": 1.02, "sy": 0.98}}),
                     (1.0, {"head": {"r": -8}, "stars": {"r": 0}, "body": {}})], loop=True),
        "slime": Anim([(0, {"slime": {"sx": 0.3, "sy": 0.3, "y": 0.5}, "slots": {"slime": "slime"}}, "in"),
                       (0.18, {"slime": {"sx": 1.15, "sy": 0.85, "y": 0.0}}, "out"),
                       (0.35, {"slime": {"sx": 0.95, "sy": 1.08, "y": -0.03}}),
                       (0.6, {"slime": {"sx": 1.0, "sy": 1.0, "y": -0.02}})], duration=0.6),
    }
    return rig, anims


def gearbot():
    return creature("Gearbot", "gearbot_body.svg", "gearbot_head.svg", "gearbot_arm.svg", 1.35)


def bear():
    return creature("Bear", "bear_body.svg", "bear_head.svg", "bear_arm.svg", 1.35)


def documents():
    import figures
    write_art()
    return [figures.document(*make(), 0.1) for make in (slingshot, gearbot, bear)]
