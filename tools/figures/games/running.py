"""Figures of the aircraft race: the engine flame (idle, propulsion), the
wolf's craft (idle, win with the "win_voice" event, breaking2,
falling_inplace) and the trap's jaws (open_close, close)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from rig import Rig, Anim  # noqa: E402

ART = "art/games/running/"


def _doc(rig, anims, mix, events=None):
    built = {name: anims[name].build(rig) for name in sorted(anims)}
    for name, evs in (events or {}).items():
        built[name]["events"] = evs
    return {"format": "pello-skeleton", "version": 1, "name": rig.name, "bones": rig.bones, "slots": rig.slots,
            "attachments": rig.attachments, "mix": {"default": mix, "pairs": []}, "animations": built}


def flame():
    rig = Rig("Flame")
    rig.bone("root", None)
    rig.bone("flame", "root")
    # pivot at the nozzle (right end): the picture reaches back to the left
    rig.attachment("flame", ART + "flame.svg", 1.04, 0.6, x=-0.52)
    rig.slot("flame", "flame", "flame")

    def p(sx, sy):
        return {"flame": {"sx": sx, "sy": sy}}
    anims = {
        "idle": Anim([(0, p(0.45, 0.6)), (0.12, p(0.55, 0.7)), (0.24, p(0.42, 0.58)), (0.36, p(0.45, 0.6))],
                     duration=0.36),
        "propulsion": Anim([(0, p(1.1, 1.0)), (0.08, p(1.35, 1.1)), (0.16, p(1.05, 0.95)), (0.24, p(1.3, 1.08)),
                            (0.32, p(1.1, 1.0))], duration=0.32),
    }
    return _doc(rig, anims, 0.12)


def wolf_craft():
    rig = Rig("WolfCraft")
    rig.bone("root", None)
    rig.bone("hull", "root")
    rig.bone("prop", "hull", x=1.06, y=-0.06)
    rig.attachment("hull", ART + "wolf_craft.svg", 2.2, 1.3)
    rig.attachment("prop", ART + "wolf_propeller.svg", 0.24, 1.0)
    rig.slot("hull", "hull", "hull")
    rig.slot("prop", "prop", "prop")

    def p(r=0.0, y=0.0, x=0.0, ps=1.0):
        return {"hull": {"r": r, "y": y, "x": x}, "prop": {"sy": ps}}
    anims = {
        "idle": Anim([(0, p(ps=1)), (0.1, p(y=0.02, ps=0.2)), (0.2, p(ps=1)), (0.3, p(y=-0.02, ps=0.2)),
                      (0.4, p(ps=1))], duration=0.4),
        # a cheeky wiggle; the voice comes with the first one
        "win": Anim([(0, p()), (0.3, p(r=10, y=0.15, ps=0.2)), (0.6, p(r=-6, y=0.05, ps=1)), (0.9, p(r=8, y=0.15, ps=0.2)),
                     (1.2, p())], duration=1.2),
        "breaking2": Anim([(0, p()), (0.1, p(r=-8, x=0.05, ps=0.6)), (0.2, p(r=6, x=-0.05, ps=1)),
                           (0.3, p(r=-10, x=0.05, ps=0.8)), (0.4, p(r=4, ps=1)), (0.6, p(r=-20, y=-0.1, ps=1))],
                          duration=0.6),
        "falling_inplace": Anim([(0, p(r=-20, y=-0.1, ps=1)), (0.25, p(r=-28, y=-0.14, ps=1)), (0.5, p(r=-20, y=-0.1, ps=1))],
                                duration=0.5),
    }
    # The win voice plays on the first wiggle of every pass (the wolf gloats once a loop).
    return _doc(rig, anims, 0.1, events={"win": [{"name": "win_voice", "time": 0.3}]})


def trap():
    rig = Rig("Trap")
    rig.bone("root", None)
    rig.bone("top", "root", x=-0.55)
    rig.bone("bottom", "root", x=-0.55)
    # hinged at the back: the jaws' pictures reach to the right of their bones
    rig.attachment("top", ART + "trap_top.svg", 1.32, 0.8, x=0.55, y=0.2)
    rig.attachment("bottom", ART + "trap_bottom.svg", 1.32, 0.8, x=0.55, y=-0.2)
    rig.slot("bottom", "bottom", "bottom")
    rig.slot("top", "top", "top")

    def p(a):
        return {"top": {"r": a}, "bottom": {"r": -a}}
    anims = {
        "open_close": Anim([(0, p(14)), (0.35, p(2), "in"), (0.45, p(0)), (0.8, p(16), "out"), (1.0, p(14))],
                           duration=1.0),
        "close": Anim([(0, p(16)), (0.1, p(-2), "in"), (0.2, p(0))], duration=0.2),
    }
    return _doc(rig, anims, 0.05)


def documents():
    return [flame(), wolf_craft(), trap()]
