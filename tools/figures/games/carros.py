"""The shopping race's own figure: the wolf's barrow (a wooden tub on one
wheel with two handles), whose wheel turns and tub rattles while it rolls.
Its pictures are drawn here too (assets/art/games/Carros/barrow_*.svg)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "artgen"))
from rig import Rig, Anim  # noqa: E402
import svgkit as s  # noqa: E402
from palette import outline, shade, light  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "art"))
WOOD = "#C98A4B"


def _write(name, svg):
    path = os.path.join(ART, "games", "Carros", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


def draw():
    tub = (s.path("M10,20 L190,20 L166,96 L34,96 Z", fill=WOOD, stroke=outline(WOOD), sw=5) +
           "".join(s.line(x, 26, x + (100 - x) * 0.12, 92, stroke=shade(WOOD), sw=4) for x in (56, 100, 144)) +
           s.rect(4, 12, 192, 14, 7, fill=light(WOOD), stroke=outline(WOOD), sw=4) +
           s.path("M-0,30 L-0,30", stroke=WOOD))
    _write("barrow_tub.svg", s.doc(200, 110, tub))
    wheel = (s.circle(40, 40, 36, fill="#3B3355", stroke=outline("#3B3355"), sw=4) +
             s.circle(40, 40, 24, fill="#8E9BC2") +
             "".join(s.line(40, 40, 40 + dx, 40 + dy, stroke="#DCE2F0", sw=6) for dx, dy in ((0, -22), (19, 11), (-19, 11))) +
             s.circle(40, 40, 7, fill="#DCE2F0"))
    _write("barrow_wheel.svg", s.doc(80, 80, wheel))
    handles = (s.path("M6,8 L120,50", stroke=outline(WOOD), sw=14) + s.path("M6,8 L120,50", stroke=WOOD, sw=9) +
               s.rect(0, 0, 22, 16, 8, fill="#8E3B8A"))
    _write("barrow_handles.svg", s.doc(130, 60, handles))
    legs = s.path("M10,0 L4,34 M60,0 L66,34", stroke=outline(WOOD), sw=8)
    _write("barrow_legs.svg", s.doc(70, 36, legs))


def build_rig():
    art = "art/games/Carros/"
    rig = Rig("Barrow")
    rig.bone("root", None)
    rig.bone("tub", "root", y=0.9)
    rig.bone("wheel", "root", x=0.55, y=0.36)
    rig.attachment("handles", art + "barrow_handles.svg", 1.3, 0.6, x=-1.35, y=0.2)
    rig.attachment("legs", art + "barrow_legs.svg", 0.7, 0.36, x=-0.35, y=-0.5)
    rig.attachment("tub", art + "barrow_tub.svg", 2.0, 1.1, x=0, y=0)
    rig.attachment("wheel", art + "barrow_wheel.svg", 0.8, 0.8)
    rig.slot("handles", "tub", "handles")
    rig.slot("legs", "tub", "legs")
    rig.slot("wheel", "wheel", "wheel")
    rig.slot("tub", "tub", "tub")
    return rig


def animations():
    keys = []
    n = 4
    for i in range(n + 1):
        t = 0.6 * i / n
        keys.append((t, {"wheel": {"r": -360 * i / n * 0.999 if i else 0},
                         "tub": {"y": 0.03 if i % 2 else 0, "r": 1.5 if i % 2 else -1.0}}, "linear"))
    return {"run": Anim(keys, duration=0.6, loop=True)}


def documents():
    draw()
    rig = build_rig()
    anims = animations()
    return [{
        "format": "pello-skeleton", "version": 1, "name": rig.name, "bones": rig.bones, "slots": rig.slots,
        "attachments": rig.attachments, "mix": {"default": 0.1, "pairs": []},
        "animations": {name: anims[name].build(rig) for name in sorted(anims)},
    }]
