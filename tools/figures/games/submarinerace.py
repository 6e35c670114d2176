"""The submarine race's sea creatures: a pufferfish and a jellyfish, both
facing left (they swim towards the diver). "swim" loops (fins and tail, the
jellyfish's bell pulsing); "goingup" turns the creature up and sends it
away above the lanes after it bumped the diver. Their pictures are drawn
here too (assets/art/games/SubmarineRace/<creature>_*.svg)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "artgen"))
from rig import Rig, Anim  # noqa: E402
import svgkit as s  # noqa: E402
from palette import INK, WHITE, outline, shade, light  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "art"))
PUFF = "#FFB347"
JELLY = "#C89BFF"


def _write(name, svg):
    path = os.path.join(ART, "games", "SubmarineRace", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


def draw():
    spikes = "".join(s.poly([(60 + 52 * c, 60 + 52 * d), (60 + 64 * c2, 60 + 64 * d2), (60 + 52 * c3, 60 + 52 * d3)],
                            fill=shade(PUFF), stroke=outline(PUFF), sw=3)
                     for c, d, c2, d2, c3, d3 in _spike_points())
    body = (spikes + s.circle(60, 60, 52, fill=PUFF, stroke=outline(PUFF), sw=5) +
            s.path("M20,74 Q60,112 100,74 Q60,96 20,74 Z", fill=light(PUFF)) +
            s.path("M30,34 Q42,18 62,16", stroke=WHITE, sw=7, op=0.8) +
            s.circle(36, 50, 13, fill=WHITE, stroke=outline(PUFF), sw=3) + s.circle(33, 51, 7, fill=INK) +
            s.circle(31, 48, 2.5, fill=WHITE) + s.path("M12,70 Q18,76 24,70", stroke="#9E2B48", sw=4) +
            s.circle(44, 72, 6, fill="#FF8FA3", op=0.7))
    _write("puffer_body.svg", s.doc(120, 120, body))
    _write("puffer_tail.svg", s.doc(60, 70, s.path("M4,35 Q40,0 56,6 Q46,35 56,64 Q40,70 4,35 Z", fill=PUFF,
                                                   stroke=outline(PUFF), sw=4)))
    _write("puffer_fin.svg", s.doc(50, 40, s.path("M4,20 Q30,0 46,8 Q40,22 46,34 Q30,40 4,20 Z", fill=light(PUFF),
                                                  stroke=outline(PUFF), sw=3)))
    bell = (s.path("M8,78 Q8,8 70,8 Q132,8 132,78 Q118,70 104,80 Q88,70 70,80 Q52,70 36,80 Q22,70 8,78 Z",
                   fill=JELLY, stroke=outline(JELLY), sw=5) +
            s.path("M30,36 Q44,18 68,16", stroke=WHITE, sw=7, op=0.8) +
            s.circle(48, 50, 8, fill=INK) + s.circle(92, 50, 8, fill=INK) + s.circle(46, 47, 2.5, fill=WHITE) +
            s.circle(90, 47, 2.5, fill=WHITE) + s.path("M60,62 Q70,70 80,62", stroke="#9E2B48", sw=4))
    _write("jelly_bell.svg", s.doc(140, 90, bell))
    tent = "".join(s.path(f"M{x},4 Q{x - 12},30 {x},56 Q{x + 12},82 {x},108", stroke=light(JELLY), sw=8)
                   for x in (22, 50, 78, 106))
    _write("jelly_tentacles.svg", s.doc(128, 112, tent))


def _spike_points():
    import math
    out = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        b = a + 0.18
        m = a + 0.09
        out.append((math.cos(a), math.sin(a), math.cos(m), math.sin(m), math.cos(b), math.sin(b)))
    return out


def _doc(rig, anims):
    return {"format": "pello-skeleton", "version": 1, "name": rig.name, "bones": rig.bones, "slots": rig.slots,
            "attachments": rig.attachments, "mix": {"default": 0.1, "pairs": []},
            "animations": {name: anims[name].build(rig) for name in sorted(anims)}}


def goingup(root_keys_extra=None):
    """Turned nose-up, a quick hop back and away upwards, 1 s."""
    return [(0, {"root": {}}), (0.15, {"root": {"x": 0.3, "y": 0.2, "r": -30, "sx": 1.15, "sy": 0.9}}, "out"),
            (1.0, {"root": {"x": 0.8, "y": 4.5, "r": -70, "sx": 0.9, "sy": 1.1}}, "in")]


def pufferfish():
    art = "art/games/SubmarineRace/"
    rig = Rig("Pufferfish")
    rig.bone("root", None)
    rig.bone("body", "root")
    rig.bone("tail", "body", x=0.5)
    rig.bone("fin", "body", x=0.08, y=-0.12)
    rig.attachment("tail", art + "puffer_tail.svg", 0.6, 0.7, x=0.22)
    rig.attachment("body", art + "puffer_body.svg", 1.2, 1.2)
    rig.attachment("fin", art + "puffer_fin.svg", 0.5, 0.4, x=0.15)
    rig.slot("tail", "tail", "tail")
    rig.slot("body", "body", "body")
    rig.slot("fin", "fin", "fin")
    swim = [(0, {"tail": {"r": 18}, "fin": {"r": 25}, "body": {"y": 0.0, "sx": 1.0, "sy": 1.0}}),
            (0.25, {"tail": {"r": -18}, "fin": {"r": -15}, "body": {"y": 0.06, "sx": 1.03, "sy": 0.97}}),
            (0.5, {"tail": {"r": 18}, "fin": {"r": 25}, "body": {"y": 0.0, "sx": 1.0, "sy": 1.0}})]
    up = goingup()
    up[0][1].update({"tail": {"r": 18}})
    up[1][1].update({"tail": {"r": -30}})
    up[2][1].update({"tail": {"r": 30}})
    return _doc(rig, {"swim": Anim(swim, duration=0.5, loop=True), "goingup": Anim(up, duration=1.0)})


def jellyfish():
    art = "art/games/SubmarineRace/"
    rig = Rig("Jellyfish")
    rig.bone("root", None)
    rig.bone("bell", "root", y=0.3)
    rig.bone("tentacles", "bell", y=-0.3)
    rig.attachment("tentacles", art + "jelly_tentacles.svg", 1.1, 0.95, y=-0.4)
    rig.attachment("bell", art + "jelly_bell.svg", 1.3, 0.84)
    rig.slot("tentacles", "tentacles", "tentacles")
    rig.slot("bell", "bell", "bell")
    swim = [(0, {"bell": {"sx": 1.0, "sy": 1.0, "y": 0}, "tentacles": {"sy": 1.0, "r": 4}}),
            (0.35, {"bell": {"sx": 1.12, "sy": 0.86, "y": -0.06}, "tentacles": {"sy": 0.85, "r": -4}}, "out"),
            (0.8, {"bell": {"sx": 0.94, "sy": 1.06, "y": 0.08}, "tentacles": {"sy": 1.12, "r": 4}}),
            (1.0, {"bell": {"sx": 1.0, "sy": 1.0, "y": 0}, "tentacles": {"sy": 1.0, "r": 4}})]
    return _doc(rig, {"swim": Anim(swim, duration=1.0, loop=True), "goingup": Anim(goingup(), duration=1.0)})


def documents():
    draw()
    return [pufferfish(), jellyfish()]
