"""Extra parts the figures need beyond the character art: the slime that
lands on the wolf's head in the slingshot game, and the round shield the
children raise against the wolf's marbles (an attachment on every child's
rig, hidden until an animation shows it)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "artgen"))
import svgkit as s  # noqa: E402
from palette import GREEN, BLUE, YELLOW, WHITE, outline, shade, light  # noqa: E402


def slime_svg():
    # a dome of goo over the crown with three drips, 160 x 100
    d = ("M14,44 Q18,10 80,8 Q142,10 146,44 Q148,58 136,60 L134,74 Q133,84 126,84 Q119,84 118,74 L117,62 "
         "Q100,66 92,64 L90,88 Q89,96 81,96 Q73,96 72,88 L70,64 Q52,66 44,62 L42,70 Q41,78 35,78 Q29,78 28,70 "
         "L27,60 Q12,58 14,44 Z")
    body = s.path(d, fill=GREEN, stroke=outline(GREEN), sw=4)
    shade_ = s.path("M30,52 Q80,62 132,50 Q134,56 128,57 Q80,66 32,58 Z", fill=shade(GREEN))
    hi = s.path("M34,30 Q52,16 80,15", stroke=light(GREEN), sw=6, op=0.8)
    blob = s.circle(112, 26, 6, fill=light(GREEN), op=0.7)
    return s.doc(160, 100, body + shade_ + hi + blob)


SHIELD = "art/characters/props/shield.svg"


def shield_svg():
    # a round shield, 150 x 150: blue rim, lighter face, a yellow star, one highlight
    rim = s.circle(75, 75, 70, fill=BLUE, stroke=outline(BLUE), sw=5)
    face = s.circle(75, 75, 54, fill=light(BLUE), stroke=shade(BLUE), sw=4)
    star = s.path(s.round_star(75, 78, 34, 15), fill=YELLOW, stroke=outline(YELLOW), sw=4)
    hi = s.path("M32,52 Q44,26 72,18", stroke=WHITE, sw=8, op=0.7)
    return s.doc(150, 150, rim + face + star + hi)


def add_shield(rig):
    """The shield slot on a child's rig, held in front of the chest, drawn over
    the arms and under the head; empty unless an animation keys it."""
    rig.attachment("shield", SHIELD, 1.3, 1.3, x=0.12, y=0.42)
    rig.slot("shield", "hip")


def shield(up):
    """Pose part: the shield shown (True) or put away (False)."""
    return {"slots": {"shield": "shield" if up else None}}


def write_props(art_root):
    path = os.path.join(art_root, "characters", "Wolf", "slime.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(slime_svg())
    shield_path = os.path.join(art_root, "characters", "props", "shield.svg")
    os.makedirs(os.path.dirname(shield_path), exist_ok=True)
    with open(shield_path, "w", encoding="utf-8") as f:
        f.write(shield_svg())
    return [path, shield_path]
