"""The tutorial hand: one bone at the fingertip (the point the games move to
the target), the pointing, pressed and open pictures on one slot."""

from rig import Rig, Anim

ART = "art/hand/"
POINT, PRESSED = "hand_point", "hand_pressed"


def build_rig():
    rig = Rig("Hand")
    rig.bone("root", None, scale=0.85)
    rig.bone("finger", "root")
    # the pictures are 120 x 150 with the fingertip at (52, 4), pressed at (52, 10)
    rig.attachment("hand_point", ART + "hand_point.svg", 1.2, 1.5, x=0.08, y=-0.71)
    rig.attachment("hand_open", ART + "hand_open.svg", 1.2, 1.5, x=0.08, y=-0.71)
    rig.attachment("hand_pressed", ART + "hand_pressed.svg", 1.2, 1.5, x=0.08, y=-0.65)
    rig.slot("hand", "finger", POINT)
    return rig


def f(y=0.0, r=0.0, sx=1.0, sy=1.0, att=None):
    p = {"finger": {"y": y, "r": r, "sx": sx, "sy": sy}}
    if att:
        p["slots"] = {"hand": att}
    return p


def hand_animations():
    return {
        # lift a little, tap down, spring back up
        "click": Anim([(0, f(att=POINT)),
                       (0.14, f(y=0.16, r=6, sx=0.97, sy=1.04), "in"),
                       (0.24, f(y=-0.02, r=0, sx=1.08, sy=0.9, att=PRESSED), "ease"),
                       (0.4, f(y=-0.02, sx=1.05, sy=0.93)),
                       (0.46, f(y=0.08, r=3, sx=0.96, sy=1.05, att=POINT), "out"),
                       (0.65, f())], duration=0.65),
        # press down and stay pressed
        "in": Anim([(0, f(att=POINT)),
                    (0.14, f(y=0.14, r=6, sx=0.97, sy=1.04), "in"),
                    (0.26, f(y=-0.03, sx=1.08, sy=0.9, att=PRESSED), "out"),
                    (0.5, f(y=0.0, sx=1.04, sy=0.95))], duration=0.5),
        # let go and come back to the ready pointing pose
        "out": Anim([(0, f(y=0.0, sx=1.04, sy=0.95, att=POINT)),
                     (0.14, f(y=0.14, r=4, sx=0.97, sy=1.05), "out"),
                     (0.3, f(y=0.04, r=1)),
                     (0.5, f())], duration=0.5),
    }
