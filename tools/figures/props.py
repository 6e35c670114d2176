"""Extra parts the figures need beyond the character art: the slime that
lands on the wolf's head in the slingshot game, the round shield the children
raise against the wolf's marbles (hidden until an animation shows it), the
children's shopping carts and their scuba gear (all attachments on every
child's rig)."""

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
    return [path, shield_path] + write_gear(art_root)


# ---- the shopping cart and the scuba gear (attachments on the children's rigs) ----

CART_COLOURS = {"Pello": "#FFD23F", "Odrin": "#5BCB5B", "Mina": "#FF70A6", "Bastel": "#2EC4B6"}


def cart_svg(colour):
    """A shopping cart seen from the side, 160 x 130 (1.6 x 1.3 units): the
    basket opens upwards, the handle reaches back (left) to the child's hands."""
    ink = "#3B3355"
    handle = s.path("M40,34 L14,12 L4,12", stroke=outline("#8E9BC2"), sw=9) + \
        s.path("M40,34 L14,12 L4,12", stroke="#DCE2F0", sw=5)
    basket = s.path("M34,34 L154,34 L142,96 L50,96 Z", fill=colour, stroke=outline(colour), sw=4)
    shade_ = s.path("M50,84 L144,84 L142,96 L50,96 Z", fill=shade(colour))
    grid = "".join(s.line(x, 40, x - 4, 92, stroke=light(colour), sw=4, op=0.9) for x in (62, 88, 114, 138))
    grid += s.line(40, 60, 150, 60, stroke=light(colour), sw=4, op=0.9)
    rim = s.rect(28, 28, 132, 10, 5, fill=light(colour), stroke=outline(colour), sw=3)
    frame = s.path("M50,96 L56,110 L136,110 L142,96", stroke=outline("#8E9BC2"), sw=5)
    wheels = "".join(s.circle(x, 114, 11, fill=ink, stroke=outline(ink), sw=3) + s.circle(x, 114, 4, fill="#DCE2F0")
                     for x in (62, 130))
    return s.doc(160, 130, handle + basket + shade_ + grid + rim + frame + wheels)


def tank_svg():
    """The air tank on the diver's back, 60 x 120, with its valve on top."""
    c = "#FF9F1C"
    body = s.rect(8, 22, 44, 92, 20, fill=c, stroke=outline(c), sw=4)
    band = s.rect(8, 56, 44, 10, 0, fill=shade(c))
    hi = s.path("M18,34 L18,96", stroke=light(c), sw=6, op=0.8)
    valve = s.rect(22, 6, 16, 18, 5, fill="#DCE2F0", stroke=outline("#8E9BC2"), sw=3)
    return s.doc(60, 120, body + band + hi + valve)


def mask_svg():
    """Diving goggles over the eyes, 160 x 160 like the face layers: a strap and
    two round lenses with a glint."""
    c = "#3A86FF"
    strap = s.path("M10,74 Q80,58 150,74", stroke=outline(c), sw=12) + s.path("M10,74 Q80,58 150,74", stroke=c, sw=7)
    frame = s.path("M30,58 Q30,44 48,44 L112,44 Q130,44 130,58 L130,86 Q130,100 112,100 L94,100 Q80,88 66,100 "
                   "L48,100 Q30,100 30,86 Z", fill=c, stroke=outline(c), sw=4)
    glass = s.path("M38,60 Q38,52 50,52 L72,52 Q76,52 76,58 L76,84 Q76,92 68,92 L50,92 Q38,92 38,82 Z M84,58 "
                   "Q84,52 90,52 L110,52 Q122,52 122,60 L122,82 Q122,92 110,92 L92,92 Q84,92 84,84 Z",
                   fill="#D4F3FF", op=0.55)
    glint = s.path("M46,60 L56,58", stroke="#FFFFFF", sw=4, op=0.9) + s.path("M92,60 L102,58", stroke="#FFFFFF", sw=4,
                                                                             op=0.9)
    return s.doc(160, 160, strap + frame + glass + glint)


def flipper_svg():
    """A flipper in place of a shoe, 64 x 36 like the foot picture, toes to the right."""
    c = "#9B5DE5"
    d = "M6,8 Q6,2 14,2 L30,4 Q60,0 62,12 Q64,28 60,34 Q40,30 30,32 L14,34 Q4,34 6,24 Z"
    body = s.path(d, fill=c, stroke=outline(c), sw=3)
    ribs = s.path("M36,10 L58,8 M36,22 L60,22", stroke=light(c), sw=3, op=0.8)
    return s.doc(64, 36, body + ribs)


def write_gear(art_root):
    out = []
    for name, colour in CART_COLOURS.items():
        path = os.path.join(art_root, "characters", name, "cart.svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(cart_svg(colour))
        out.append(path)
    folder = os.path.join(art_root, "characters", "gear")
    os.makedirs(folder, exist_ok=True)
    for name, svg in (("scuba_tank", tank_svg()), ("scuba_mask", mask_svg()), ("flipper", flipper_svg())):
        path = os.path.join(folder, name + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg)
        out.append(path)
    return out
