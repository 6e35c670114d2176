"""Figures of the marble machine race: the machine stand (base) and its four
machines (wheel, spring box, conveyor, tube), each with "idle", "marble"
(working the marble), "hit" (a wolf blow), "crash" and "broken" (loop); the
portal the wolf rises from ("idle" swirl, "open"); the bottle at the end of
the run ("idle", "marble" when one lands). Their pictures are drawn here too
(assets/art/games/marblerace/), flat and rounded like all the game art."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "artgen"))

import svgkit as s  # noqa: E402
from palette import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW,  # noqa: E402
                     light, outline, shade)
from rig import Anim, Rig  # noqa: E402

ART = "art/games/marblerace/"
GREY = "#9AA5B8"
STEEL = "#C9D2E0"


def o(c):
    return dict(fill=c, stroke=outline(c), sw=4)


# ---- pictures -------------------------------------------------------------------

def stand_svg():
    body = [s.rect(20, 18, 180, 34, rx=14, **o(GREY)),
            s.rect(30, 22, 160, 8, rx=4, fill=light(GREY)),
            s.rect(34, 50, 26, 36, rx=8, **o(shade(GREY))),
            s.rect(160, 50, 26, 36, rx=8, **o(shade(GREY))),
            s.circle(50, 35, 6, **o(STEEL)), s.circle(170, 35, 6, **o(STEEL))]
    return s.doc(220, 90, body)


def gear_svg(color=YELLOW):
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 36 if i % 2 == 0 else 28
        pts.append((40 + r * math.cos(a), 40 + r * math.sin(a)))
    return s.doc(80, 80, [s.poly(pts, **o(color)), s.circle(40, 40, 12, **o(light(color))),
                          s.circle(40, 40, 5, fill=outline(color))])


def wheel_svg(cracked=False):
    c = RED
    body = [s.circle(90, 90, 82, **o(c)), s.circle(90, 90, 66, **o(CREAM))]
    cols = [YELLOW, BLUE, GREEN, ORANGE, PURPLE, TEAL]
    for i, col in enumerate(cols):
        a = math.pi * 2 * i / 6
        x, y = 90 + 54 * math.cos(a), 90 + 54 * math.sin(a)
        body.append(s.line(90, 90, x, y, stroke=outline(CREAM), sw=8))
        body.append(s.circle(x, y, 13, **o(col)))
    body.append(s.circle(90, 90, 16, **o(GREY)))
    body.append(s.path("M40,48 Q62,26 94,22", stroke=light(c), sw=8, op=0.8))
    if cracked:
        body.append(s.path("M90,8 L80,40 L98,58 L84,90 L100,118", stroke=INK, sw=6))
        body.append(s.path("M150,60 L128,74 L140,92", stroke=INK, sw=5))
    return s.doc(180, 180, body)


def box_svg(dented=False):
    c = TEAL
    body = [s.rect(8, 10, 144, 104, rx=18, **o(c)),
            s.rect(22, 24, 116, 18, rx=8, fill=light(c)),
            s.rect(46, 56, 68, 40, rx=10, **o(CREAM)),
            s.circle(80, 76, 12, **o(YELLOW))]
    if dented:
        body.append(s.path("M20,40 Q46,58 30,86", stroke=outline(c), sw=6))
        body.append(s.path("M118,20 L100,50 L126,64", stroke=INK, sw=5))
        body.append(s.circle(80, 76, 12, **o(GREY)))
    return s.doc(160, 120, body)


def plunger_svg(bent=False):
    body = []
    for i in range(5):
        y = 24 + i * 14
        body.append(s.path(f"M14,{y} Q30,{y - 8} 46,{y} Q30,{y + 8} 14,{y}", stroke=outline(STEEL), sw=5))
    cap = s.rect(2, 2, 56, 20, rx=10, **o(PINK))
    if bent:
        return s.doc(60, 100, [s.g("".join(body), tf="rotate(14 30 60)"), s.g(cap, tf="rotate(-20 30 12)")])
    return s.doc(60, 100, body + [cap])


def belt_svg(phase=0, snapped=False):
    c = "#5C5470"
    body = [s.rect(6, 8, 228, 54, rx=27, **o(c))]
    for i in range(9):
        x = 22 + i * 26 + phase * 13
        if snapped and 96 < x < 150:
            continue
        body.append(s.rect(x, 14, 10, 42, rx=5, fill=light(c), op=0.7))
    if snapped:
        body = [s.rect(6, 8, 96, 54, rx=27, **o(c)), s.rect(146, 8, 88, 54, rx=27, **o(c)),
                s.path("M100,30 Q112,56 104,70", stroke=outline(c), sw=10),
                s.path("M148,30 Q134,60 140,72", stroke=outline(c), sw=10)]
    return s.doc(240, 70, body)


def roller_svg():
    return s.doc(60, 60, [s.circle(30, 30, 24, **o(ORANGE)), s.line(12, 30, 48, 30, stroke=outline(ORANGE), sw=5),
                          s.line(30, 12, 30, 48, stroke=outline(ORANGE), sw=5), s.circle(30, 30, 7, **o(CREAM))])


def funnel_svg(dented=False):
    c = PURPLE
    d = "M6,10 Q70,-2 134,10 L96,70 L44,70 Z" if not dented else "M6,24 Q60,4 134,12 L92,70 L48,70 Z"
    return s.doc(140, 80, [s.path(d, **o(c)), s.path("M20,16 Q70,8 118,16", stroke=light(c), sw=7, op=0.8),
                           s.ellipse(70, 12, 58, 6, fill=shade(c), op=0.8)])


def pipe_svg(cracked=False):
    c = BLUE
    # from the funnel's neck (top centre) down and to the right, where the marble comes out
    d = "M50,0 L90,0 L90,150 Q90,186 126,186 L160,186 L160,226 L120,226 Q50,226 50,156 Z"
    body = [s.path(d, **o(c)), s.path("M60,8 L60,150", stroke=light(c), sw=8, op=0.7)]
    for y in (40, 96):
        body.append(s.rect(44, y, 52, 14, rx=6, **o(YELLOW)))
    if cracked:
        body.append(s.path("M70,60 L84,76 L68,92 L86,112", stroke=INK, sw=5))
        body.append(s.circle(150, 206, 10, fill=shade(c)))
    return s.doc(170, 230, body)


def spark_svg():
    return s.doc(60, 60, [s.path("M30,2 L36,22 L58,24 L40,36 L48,58 L30,44 L12,58 L20,36 L2,24 L24,22 Z",
                                 **o(YELLOW))])


def bolt_svg():
    return s.doc(40, 40, [s.circle(20, 20, 14, **o(STEEL)), s.rect(12, 17, 16, 6, rx=3, fill=outline(STEEL))])


def puff_svg():
    return s.doc(80, 80, [s.circle(30, 46, 22, fill="#E9E6F2"), s.circle(50, 40, 24, fill="#E9E6F2"),
                          s.circle(40, 28, 18, fill="#F6F4FA")])


def portal_svg():
    c = PURPLE
    body = [s.ellipse(100, 40, 96, 34, **o(c)), s.ellipse(100, 40, 72, 24, fill=shade(c)),
            s.ellipse(100, 40, 48, 15, fill="#3A2466")]
    for i in range(3):
        body.append(s.path(f"M{40 + i * 30},{34 + i * 3} Q100,{14 + i * 6} {160 - i * 30},{34 + i * 3}",
                           stroke=light(c), sw=5, op=0.8))
    return s.doc(200, 80, body)


def portal_front_svg():
    c = PURPLE
    return s.doc(200, 50, [s.path("M6,8 Q100,70 194,8 Q196,30 176,38 Q100,62 24,38 Q4,30 6,8 Z", **o(c)),
                           s.path("M30,30 Q100,50 170,30", stroke=light(c), sw=5, op=0.7)])


def bottle_back_svg():
    glass = "#BDE8F7"
    return s.doc(200, 260, [s.path("M70,6 L130,6 L130,46 Q190,70 190,150 L190,220 Q190,254 156,254 L44,254 "
                                   "Q10,254 10,220 L10,150 Q10,70 70,46 Z", fill=glass, op=0.55,
                                   stroke=outline(glass), sw=5)])


def bottle_front_svg():
    glass = "#BDE8F7"
    return s.doc(200, 260, [s.path("M70,6 L130,6 L130,46 Q190,70 190,150 L190,220 Q190,254 156,254 L44,254 "
                                   "Q10,254 10,220 L10,150 Q10,70 70,46 Z", stroke=outline(glass), sw=6),
                            s.path("M34,110 Q26,150 30,210", stroke=WHITE, sw=10, op=0.75),
                            s.rect(64, 0, 72, 18, rx=8, **o(BROWN))])


def marble_svg():
    return s.doc(60, 60, [s.circle(30, 30, 26, **o(BLUE)), s.path("M14,30 Q30,18 46,30 Q30,42 14,30",
                                                                    fill=light(BLUE), op=0.7),
                          s.circle(20, 18, 6, fill=WHITE, op=0.85)])


def write_art():
    pics = {
        "stand.svg": stand_svg(), "gear.svg": gear_svg(), "wheel.svg": wheel_svg(),
        "wheel_cracked.svg": wheel_svg(True), "box.svg": box_svg(), "box_dented.svg": box_svg(True),
        "plunger.svg": plunger_svg(), "plunger_bent.svg": plunger_svg(True),
        "belt_a.svg": belt_svg(0), "belt_b.svg": belt_svg(1), "belt_snapped.svg": belt_svg(0, True),
        "roller.svg": roller_svg(), "funnel.svg": funnel_svg(), "funnel_dented.svg": funnel_svg(True),
        "pipe.svg": pipe_svg(), "pipe_cracked.svg": pipe_svg(True), "spark.svg": spark_svg(),
        "bolt.svg": bolt_svg(), "puff.svg": puff_svg(), "portal.svg": portal_svg(),
        "portal_front.svg": portal_front_svg(), "bottle_back.svg": bottle_back_svg(),
        "bottle_front.svg": bottle_front_svg(), "marble.svg": marble_svg(),
    }
    root = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", ART))
    os.makedirs(root, exist_ok=True)
    for name, text in pics.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as fh:
            fh.write(text)
    # world sizes of the pictures the scene shows as plain sprites
    for name, size in (("bottle_front", [1.8, 2.34]), ("marble", [0.42, 0.42]), ("portal_front", [1.9, 0.48])):
        with open(os.path.join(root, name + ".json"), "w", encoding="utf-8") as fh:
            fh.write('{"size": [%s, %s]}\n' % tuple(size))


# ---- rigs --------------------------------------------------------------------------
# Every machine stands on the base's stand; its origin is the floor under the
# stand, and the marble sits in the machine's cradle 1.1 units above it.

def base_rig(name):
    rig = Rig(name)
    rig.bone("root", None)
    rig.bone("body", "root")
    rig.bone("gear", "body", x=0.72, y=0.35)
    rig.bone("spark", "body", y=1.3)
    rig.attachment("stand", ART + "stand.svg", 2.2, 0.9, y=0.45)
    rig.attachment("gear", ART + "gear.svg", 0.5, 0.5)
    rig.attachment("spark", ART + "spark.svg", 0.5, 0.5)
    rig.slot("stand", "body", "stand")
    rig.slot("gear", "gear", "gear")
    return rig


def finish_rig(rig):
    rig.slot("spark", "spark")  # shown only while broken
    return rig


def common_anims(part, broken_slots, intact_slots, work_keys, work_len):
    """The five animations every machine has; `part` is the bone that works and breaks."""
    idle = Anim([(0, {"gear": {"r": 0}, part: {"sy": 1.0}}, "linear"),
                 (1.2, {"gear": {"r": -180}, part: {"sy": 1.02}}, "linear"),
                 (2.4, {"gear": {"r": -360}, part: {"sy": 1.0}})], loop=True)
    idle.keys[0][1]["slots"] = dict(intact_slots, spark=None)
    hit = Anim([(0, {"body": {}, part: {}, "slots": dict(intact_slots)}),
                (0.08, {"body": {"sx": 1.08, "sy": 0.9}, part: {"r": 8}}, "out"),
                (0.22, {"body": {"sx": 0.96, "sy": 1.05}, part: {"r": -5}}),
                (0.4, {"body": {}, part: {}})], duration=0.4)
    crash = Anim([(0, {"body": {}, part: {}, "slots": dict(intact_slots)}),
                  (0.1, {"body": {"sx": 1.15, "sy": 0.82}, part: {"y": 0.2, "r": 14}}, "out"),
                  (0.25, {"body": {"sx": 0.95, "sy": 1.05}, part: {"y": 0.3, "r": -18},
                          "slots": dict(broken_slots, spark="spark")}, "in"),
                  (0.5, {"body": {}, part: {"y": -0.08, "r": -12}}, "pop"),
                  (0.7, {"body": {}, part: {"y": -0.06, "r": -10}})], duration=0.7)
    broken = Anim([(0, {part: {"y": -0.06, "r": -10}, "spark": {"sx": 0.6, "sy": 0.6, "r": 0},
                        "slots": dict(broken_slots, spark="spark")}),
                   (0.3, {part: {"y": -0.04, "r": -7}, "spark": {"sx": 1.1, "sy": 1.1, "r": 40}}),
                   (0.6, {part: {"y": -0.06, "r": -10}, "spark": {"sx": 0.6, "sy": 0.6, "r": 80}})], loop=True)
    marble = Anim(work_keys, duration=work_len)
    marble.keys[0][1].setdefault("slots", {}).update(intact_slots)
    return {"idle": idle, "hit": hit, "crash": crash, "broken": broken, "marble": marble}


def machine_base():
    rig = finish_rig(base_rig("MachineBase"))
    work = [(0, {"gear": {"r": 0}}), (0.6, {"gear": {"r": -360}})]
    return rig, common_anims("gear", {}, {}, work, 0.6)


def machine_wheel():
    rig = base_rig("MachineWheel")
    rig.bone("wheel", "body", y=1.05)
    rig.attachment("wheel", ART + "wheel.svg", 1.5, 1.5)
    rig.attachment("wheel_cracked", ART + "wheel_cracked.svg", 1.5, 1.5)
    rig.slot("wheel", "wheel", "wheel")
    finish_rig(rig)
    work = [(0, {"wheel": {"r": 0, "sx": 1, "sy": 1}}),
            (0.15, {"wheel": {"r": 20, "sx": 1.08, "sy": 0.94}}, "out"),
            (0.75, {"wheel": {"r": -340, "sx": 1, "sy": 1}}, "ease"),
            (0.9, {"wheel": {"r": -360}})]
    anims = common_anims("wheel", {"wheel": "wheel_cracked"}, {"wheel": "wheel"}, work, 0.9)
    # the wheel of the idle turns slowly round
    anims["idle"] = Anim([(0, {"gear": {"r": 0}, "wheel": {"r": 0}, "slots": {"wheel": "wheel", "spark": None}},
                           "linear"),
                          (1.5, {"gear": {"r": -180}, "wheel": {"r": -45}}, "linear"),
                          (3.0, {"gear": {"r": -360}, "wheel": {"r": -90}})], loop=True)
    return rig, anims


def machine_spring():
    rig = base_rig("MachineSpring")
    rig.bone("box", "body", y=0.9)
    rig.bone("plunger", "box", x=0.0, y=0.4)
    rig.attachment("box", ART + "box.svg", 1.6, 1.2)
    rig.attachment("box_dented", ART + "box_dented.svg", 1.6, 1.2)
    rig.attachment("plunger", ART + "plunger.svg", 0.5, 0.84, y=0.3)
    rig.attachment("plunger_bent", ART + "plunger_bent.svg", 0.5, 0.84, y=0.3)
    rig.slot("plunger", "plunger", "plunger")
    rig.slot("box", "box", "box")
    finish_rig(rig)
    intact = {"box": "box", "plunger": "plunger"}
    work = [(0, {"plunger": {"sy": 1}, "box": {}}),
            (0.25, {"plunger": {"sy": 0.55}, "box": {"sx": 1.05, "sy": 0.95}}, "in"),
            (0.35, {"plunger": {"sy": 1.35}, "box": {"sx": 0.97, "sy": 1.04}}, "out"),
            (0.7, {"plunger": {"sy": 1}, "box": {}})]
    return rig, common_anims("box", {"box": "box_dented", "plunger": "plunger_bent"}, intact, work, 0.7)


def machine_conveyor():
    rig = base_rig("MachineConveyor")
    rig.bone("belt", "body", y=0.95)
    rig.bone("roller_l", "belt", x=-0.78)
    rig.bone("roller_r", "belt", x=0.78)
    rig.attachment("belt_a", ART + "belt_a.svg", 2.1, 0.62)
    rig.attachment("belt_b", ART + "belt_b.svg", 2.1, 0.62)
    rig.attachment("belt_snapped", ART + "belt_snapped.svg", 2.1, 0.62)
    rig.attachment("roller", ART + "roller.svg", 0.46, 0.46)
    rig.slot("belt", "belt", "belt_a")
    rig.slot("roller_l", "roller_l", "roller")
    rig.slot("roller_r", "roller_r", "roller")
    finish_rig(rig)
    keys = []
    for i in range(7):
        keys.append((i * 0.12, {"roller_l": {"r": -i * 60}, "roller_r": {"r": -i * 60},
                                "slots": {"belt": "belt_a" if i % 2 == 0 else "belt_b"}}, "linear"))
    return rig, common_anims("belt", {"belt": "belt_snapped"}, {"belt": "belt_a"}, keys, 0.72)


def machine_tube():
    rig = base_rig("MachineTube")
    rig.bone("tube", "body", y=1.0)
    rig.bone("funnel", "tube", y=0.1)
    rig.attachment("pipe", ART + "pipe.svg", 1.7, 2.3, x=0.35, y=-1.05)
    rig.attachment("pipe_cracked", ART + "pipe_cracked.svg", 1.7, 2.3, x=0.35, y=-1.05)
    rig.attachment("funnel", ART + "funnel.svg", 1.4, 0.8)
    rig.attachment("funnel_dented", ART + "funnel_dented.svg", 1.4, 0.8)
    rig.slot("pipe", "tube", "pipe")
    rig.slot("funnel", "funnel", "funnel")
    finish_rig(rig)
    intact = {"pipe": "pipe", "funnel": "funnel"}
    work = [(0, {"funnel": {}, "tube": {}}),
            (0.15, {"funnel": {"sx": 1.15, "sy": 0.8}}, "out"),
            (0.4, {"funnel": {"sx": 0.95, "sy": 1.05}, "tube": {"sx": 1.04}}),
            (0.7, {"funnel": {}, "tube": {"sx": 0.98, "sy": 1.02}}),
            (0.9, {"funnel": {}, "tube": {}})]
    return rig, common_anims("funnel", {"pipe": "pipe_cracked", "funnel": "funnel_dented"}, intact, work, 0.9)


def portal():
    rig = Rig("Portal")
    rig.bone("root", None)
    rig.bone("swirl", "root")
    rig.attachment("portal", ART + "portal.svg", 2.0, 0.8)
    rig.slot("portal", "swirl", "portal")
    anims = {
        "idle": Anim([(0, {"swirl": {"sx": 1, "sy": 1}}), (0.4, {"swirl": {"sx": 1.06, "sy": 0.92}}),
                      (0.8, {"swirl": {"sx": 1, "sy": 1}})], loop=True),
        "open": Anim([(0, {"swirl": {"sx": 0.2, "sy": 0.2}}), (0.25, {"swirl": {"sx": 1.15, "sy": 1.1}}, "out"),
                      (0.4, {"swirl": {"sx": 1, "sy": 1}})], duration=0.4),
    }
    return rig, anims


def bottle():
    rig = Rig("RunBottle")
    rig.bone("root", None)
    rig.bone("glass", "root", y=0.0)
    rig.attachment("bottle_back", ART + "bottle_back.svg", 1.8, 2.34, y=1.17)
    rig.slot("glass", "glass", "bottle_back")
    anims = {
        "idle": Anim([(0, {"glass": {}}), (1.0, {"glass": {"sy": 1.01}}), (2.0, {"glass": {}})], loop=True),
        "marble": Anim([(0, {"glass": {}}), (0.08, {"glass": {"sx": 1.05, "sy": 0.95}}, "out"),
                        (0.22, {"glass": {"sx": 0.98, "sy": 1.02}}), (0.4, {"glass": {}})], duration=0.4),
    }
    return rig, anims


FIGURES = (machine_base, machine_wheel, machine_spring, machine_conveyor, machine_tube, portal, bottle)


def documents():
    import figures
    write_art()
    out = []
    for make in FIGURES:
        rig, anims = make()
        out.append(figures.document(rig, anims, 0.1))
    return out
