"""Camel race figures: the child's camel, the wolf's racer (a grey spiky
camel) and the mole that bobs on the board and snaps at balls. Each is a
small rig (body on legs, neck and head, blinking eyes; the mole's mouth
opens). documents() also draws their pictures into
assets/art/games/camelrace/figures/ with the art generator's svgkit."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "artgen"))
sys.path.insert(0, os.path.join(ROOT, "tools", "figures"))

from rig import Rig, Anim  # noqa: E402
import svgkit  # noqa: E402
from svgkit import circle, ellipse, rect, path, doc  # noqa: E402
from palette import INK, WHITE, RED, YELLOW, PINK, outline, shade, light  # noqa: E402

ART = "art/games/camelrace/figures/"


def _write(name, text):
    out = os.path.join(ROOT, "assets", ART, name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as fh:
        fh.write(text)


def draw(prefix, fur, blanket, spikes=False):
    dark = shade(fur)
    # body 160 x 90 (1.6 x 0.9 units) with two humps and a blanket
    body = [path("M14,70 Q10,40 40,38 Q52,6 72,30 Q86,4 108,30 Q146,30 150,60 Q152,84 120,86 L36,86 Q14,86 14,70 Z",
                 fill=fur, stroke=outline(fur), sw=5),
            path("M50,42 Q80,30 112,42 L116,70 Q82,80 46,70 Z", fill=blanket, stroke=outline(blanket), sw=4),
            path("M52,60 L112,60", stroke=YELLOW, sw=5),
            path("M14,66 Q4,70 6,84", stroke=dark, sw=6, fill="none")]
    if spikes:
        body += [path(f"M{x},{34 - (i % 2) * 6} l8,-16 l8,16 Z", fill="#7C6AA8", stroke=outline("#7C6AA8"), sw=3)
                 for i, x in enumerate((30, 62, 94, 122))]
    _write(prefix + "body.svg", doc(160, 90, body))
    # neck and head 70 x 100: the neck rises from the bottom left to the head at the top right
    head = [path("M10,96 Q6,50 30,30 L46,40 Q30,60 34,96 Z", fill=fur, stroke=outline(fur), sw=5),
            ellipse(44, 24, 22, 17, fill=fur, stroke=outline(fur), sw=5),
            ellipse(60, 30, 9, 7, fill=light(fur), stroke=outline(fur), sw=3),
            path("M30,10 l-4,-8 l10,4", fill=dark, stroke=outline(fur), sw=3)]
    _write(prefix + "head.svg", doc(70, 100, head))
    _write(prefix + "leg.svg", doc(22, 80, [rect(3, 2, 16, 70, 8, fill=dark, stroke=outline(fur), sw=4),
                                           rect(1, 66, 20, 12, 5, fill=INK)]))
    _write(prefix + "eyes_open.svg", doc(20, 20, [circle(10, 10, 8, fill=WHITE, stroke=INK, sw=2), circle(12, 10, 4, fill=INK)]))
    _write(prefix + "eyes_closed.svg", doc(20, 20, [path("M3,11 Q10,17 17,11", stroke=INK, sw=3, fill="none")]))


def camel_rig(name, prefix):
    rig = Rig(name)
    rig.bone("root", None)
    rig.bone("body", "root", y=0.72)
    rig.bone("neck", "body", x=0.55, y=0.1)
    rig.bone("head", "neck", x=0.1, y=0.5)
    for leg, x in (("leg_b1", -0.42), ("leg_b2", -0.3), ("leg_f1", 0.3), ("leg_f2", 0.42)):
        rig.bone(leg, "body", x=x, y=-0.1)
    rig.attachment("body", ART + prefix + "body.svg", 1.6, 0.9, y=0.05)
    rig.attachment("head", ART + prefix + "head.svg", 0.7, 1.0, x=0.05, y=0.0)
    rig.attachment("leg", ART + prefix + "leg.svg", 0.22, 0.8, y=-0.35)
    rig.attachment("eyes_open", ART + prefix + "eyes_open.svg", 0.16, 0.16)
    rig.attachment("eyes_closed", ART + prefix + "eyes_closed.svg", 0.16, 0.16)
    for leg in ("leg_b2", "leg_f2"):
        rig.slot(leg, leg, "leg")
    rig.slot("body", "body", "body")
    for leg in ("leg_b1", "leg_f1"):
        rig.slot(leg, leg, "leg")
    rig.slot("head", "head", "head")
    rig.bone("eye", "head", x=0.1, y=0.24)
    rig.slot("eyes", "eye", "eyes_open")
    return rig


def gallop(tempo=1.0):
    def p(bob, swing, nod):
        return {"body": {"y": bob, "r": -swing * 0.1}, "neck": {"r": nod},
                "leg_f1": {"r": swing}, "leg_f2": {"r": -swing}, "leg_b1": {"r": -swing}, "leg_b2": {"r": swing}}
    return Anim([(0, p(0, 28, 4)), (0.12, p(0.08, 0, -4)), (0.24, p(0, -28, 4)), (0.36, p(0.08, 0, -4)),
                 (0.48, p(0, 28, 4))], duration=0.48, blinks=(0.3,), loop=True).scaled(tempo)


def rest():
    def p(breath, look):
        return {"body": {"sy": 1 + breath, "y": breath * 0.2}, "neck": {"r": look}, "head": {"r": -look * 0.5}}
    return Anim([(0, p(0, 0)), (0.8, p(0.03, 6)), (1.6, p(0, 0)), (2.4, p(0.03, -4)), (3.2, p(0, 0))],
                duration=3.2, blinks=(1.1, 2.7), loop=True)


def mole_rig():
    rig = Rig("BoardMole")
    rig.bone("root", None)
    rig.bone("body", "root")
    rig.bone("head", "body", y=0.45)
    rig.bone("mouth", "head", y=-0.08)
    rig.bone("eye", "head", y=0.12)
    m = "mole_"
    rig.attachment("body", ART + m + "body.svg", 0.9, 0.7, y=0.2)
    rig.attachment("head", ART + m + "head.svg", 0.8, 0.7)
    rig.attachment("mouth_closed", ART + m + "mouth_closed.svg", 0.4, 0.2)
    rig.attachment("mouth_open", ART + m + "mouth_open.svg", 0.4, 0.25)
    rig.attachment("eyes_open", ART + m + "eyes_open.svg", 0.44, 0.2)
    rig.attachment("eyes_closed", ART + m + "eyes_closed.svg", 0.44, 0.2)
    rig.attachment("eyes_angry", ART + m + "eyes_angry.svg", 0.44, 0.2)
    rig.slot("body", "body", "body")
    rig.slot("head", "head", "head")
    rig.slot("mouth", "mouth", "mouth_closed")
    rig.slot("eyes", "eye", "eyes_open")
    return rig


def draw_mole():
    fur = "#8C6A9E"
    m = "mole_"
    _write(m + "body.svg", doc(90, 70, [path("M8,70 Q4,10 45,8 Q86,10 82,70 Z", fill=fur, stroke=outline(fur), sw=5),
                                        ellipse(45, 50, 22, 16, fill=light(fur))]))
    _write(m + "head.svg", doc(80, 70, [ellipse(40, 38, 36, 30, fill=fur, stroke=outline(fur), sw=5),
                                        ellipse(40, 46, 12, 8, fill=PINK, stroke=outline(PINK), sw=3),
                                        circle(10, 14, 9, fill=fur, stroke=outline(fur), sw=4),
                                        circle(70, 14, 9, fill=fur, stroke=outline(fur), sw=4)]))
    _write(m + "mouth_closed.svg", doc(40, 20, [path("M6,6 Q20,16 34,6", stroke=INK, sw=4, fill="none")]))
    _write(m + "mouth_open.svg", doc(40, 25, [path("M4,4 Q20,30 36,4 Z", fill="#9E2B48", stroke=INK, sw=3),
                                              rect(12, 3, 6, 6, 1, fill=WHITE), rect(22, 3, 6, 6, 1, fill=WHITE)]))
    eye = lambda x: [circle(x, 10, 7, fill=WHITE, stroke=INK, sw=2), circle(x + 1, 11, 3.5, fill=INK)]  # noqa: E731
    _write(m + "eyes_open.svg", doc(44, 20, eye(11) + eye(33)))
    _write(m + "eyes_closed.svg", doc(44, 20, [path("M5,11 Q11,16 17,11", stroke=INK, sw=3, fill="none"),
                                               path("M27,11 Q33,16 39,11", stroke=INK, sw=3, fill="none")]))
    _write(m + "eyes_angry.svg", doc(44, 20, eye(11) + eye(33) + [path("M3,3 L19,8", stroke=INK, sw=4),
                                                                  path("M41,3 L25,8", stroke=INK, sw=4)]))


def mole_animations():
    def p(sy=1.0, r=0.0, hy=0.0, hr=0.0, mouth="mouth_closed", eyes=None):
        s = {"mouth": mouth}
        if eyes:
            s["eyes"] = eyes
        return {"body": {"sy": sy, "r": r}, "head": {"y": hy, "r": hr}, "slots": s}
    return {
        "idle_normal": Anim([(0, p()), (0.6, p(1.04, 3, 0.02, -4)), (1.2, p()), (1.8, p(1.04, -3, 0.02, 4)), (2.4, p())],
                            duration=2.4, loop=True),
        "laugh_normal": Anim([(0, p(mouth="mouth_open", eyes="eyes_closed")), (0.1, p(1.08, 0, 0.06, 8, "mouth_open", "eyes_closed")),
                              (0.2, p(0.96, 0, 0, -8, "mouth_open", "eyes_closed")), (0.3, p(1.08, 0, 0.06, 8, "mouth_open", "eyes_closed")),
                              (0.4, p(0.96, 0, 0, -8, "mouth_open", "eyes_closed")), (0.6, p(eyes="eyes_open"))], duration=0.6),
        "angry_normal": Anim([(0, p(eyes="eyes_angry")), (0.12, p(0.85, 0, -0.05, 0, "mouth_closed", "eyes_angry"), "in"),
                              (0.24, p(1.15, 0, 0.12, 0, "mouth_open", "eyes_angry"), "pop"),
                              (0.5, p(1.0, 0, 0, 0, "mouth_closed", "eyes_angry")), (0.7, p(eyes="eyes_open"))], duration=0.7),
    }


def documents():
    import figures
    draw("camel_", "#E8B063", RED)
    draw("wolfcar_", "#9C9FB8", "#4F5A7E", spikes=True)
    draw_mole()
    camel = {"idle": gallop(), "arm": rest()}
    wolfcar = {"idle": gallop(0.9), "arm": rest()}
    return [figures.document(camel_rig("CamelRacer", "camel_"), camel, 0.12),
            figures.document(camel_rig("WolfRacer", "wolfcar_"), wolfcar, 0.12),
            figures.document(mole_rig(), mole_animations(), 0.1)]
