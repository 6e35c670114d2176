"""The four children: one rig layout (from the art parts' pivots) and one set of
body and face animations, given a personality by per-child parameters: tempo
(Odrin is slower and heavier, Bastel quick), hop height, how much the head
sways, and each child's own idle."""

from poses import arm, arms, both_arms, leg, legs, body, squash, hip, head, brows, face, eyes
from rig import Rig, Anim, merge as M, mirror
from props import add_shield, shield as shield_slot

PARAMS = {
    "Pello": {"scale": 1.0, "tempo": 1.0, "hop": 1.0, "sway": 1.0},
    "Odrin": {"scale": 1.1, "tempo": 1.12, "hop": 0.8, "sway": 0.7},
    "Mina": {"scale": 0.98, "tempo": 1.0, "hop": 1.0, "sway": 1.5, "pigtails": True},
    "Bastel": {"scale": 0.92, "tempo": 0.88, "hop": 1.25, "sway": 1.2},
}


def build_rig(name):
    p = PARAMS[name]
    art = f"art/characters/{name}/"
    rig = Rig(name)
    rig.bone("root", None, scale=p["scale"])
    rig.bone("body", "root")
    rig.bone("hip", "body", y=0.62)
    rig.bone("head", "hip", y=0.84)
    rig.bone("face", "head", y=0.48)
    rig.bone("brows", "face")
    if p.get("pigtails"):
        rig.bone("pigtail_l", "head", x=-0.72, y=0.46)
        rig.bone("pigtail_r", "head", x=0.72, y=0.46)
    for side, sx in (("l", -1), ("r", 1)):
        rig.bone(f"shoulder_{side}", "hip", x=0.36 * sx, y=0.76)
        rig.bone(f"elbow_{side}", f"shoulder_{side}", y=-0.28)
        rig.bone(f"wrist_{side}", f"elbow_{side}", y=-0.28)
        rig.bone(f"leg_{side}", "body", x=0.18 * sx, y=0.66)
        rig.bone(f"ankle_{side}", f"leg_{side}", y=-0.40)

    rig.attachment("torso", art + "torso.svg", 1.2, 1.1, y=0.39)
    for part in ("head", "hair"):
        rig.attachment(part, art + part + ".svg", 1.6, 1.6, y=0.48)
    for part in ("eyes_open", "eyes_closed", "mouth_happy", "mouth_normal", "mouth_sad", "mouth_surprise",
                 "mouth_angry", "brows_normal", "brows_sad", "brows_angry", "brows_surprise"):
        rig.attachment(part, art + part + ".svg", 1.6, 1.6)
    for side in ("l", "r"):
        flip = side == "r"
        rig.attachment(f"arm_upper_{side}", art + "arm_upper.svg", 0.4, 0.56, y=-0.16, flip=flip)
        rig.attachment(f"arm_lower_{side}", art + "arm_lower.svg", 0.36, 0.52, y=-0.16, flip=flip)
        rig.attachment(f"hand_{side}", art + "hand.svg", 0.4, 0.44, y=-0.12, flip=flip)
        rig.attachment(f"leg_{side}", art + "leg.svg", 0.44, 0.66, y=-0.23, flip=flip)
        rig.attachment(f"foot_{side}", art + "foot.svg", 0.64, 0.36, x=-0.10 if side == "l" else 0.10,
                       y=-0.10, flip=side == "l")
    if p.get("pigtails"):
        rig.attachment("pigtail_l", art + "pigtail_left.svg", 0.5, 0.64, y=-0.20)
        rig.attachment("pigtail_r", art + "pigtail_right.svg", 0.5, 0.64, y=-0.20)
        rig.slot("pigtail_l", "pigtail_l", "pigtail_l")
        rig.slot("pigtail_r", "pigtail_r", "pigtail_r")
    for side in ("l", "r"):
        rig.slot(f"leg_{side}", f"leg_{side}", f"leg_{side}")
    for side in ("l", "r"):
        rig.slot(f"foot_{side}", f"ankle_{side}", f"foot_{side}")
    rig.slot("torso", "hip", "torso")
    for side in ("l", "r"):
        rig.slot(f"arm_upper_{side}", f"shoulder_{side}", f"arm_upper_{side}")
        rig.slot(f"arm_lower_{side}", f"elbow_{side}", f"arm_lower_{side}")
        rig.slot(f"hand_{side}", f"wrist_{side}", f"hand_{side}")
    add_shield(rig)
    rig.slot("head", "head", "head")
    rig.slot("eyes", "face", "eyes_open")
    rig.slot("mouth", "face", "mouth_normal")
    rig.slot("brows", "brows", "brows_normal")
    rig.slot("hair", "head", "hair")
    add_gear(rig, name)
    return rig


# Props that games show with their own animations: the shopping cart pushed
# ahead (on the root, so it does not bob with the run) and the scuba gear.
CART_ANIMS = ("shopping_run", "shopping_findobject", "derision_loop", "sit")
SCUBA_ANIMS = ("scuba_swim", "scuba_getitem", "scuba_hit", "scuba_hit2", "scuba_hit3", "scuba_win")


def add_gear(rig, name):
    rig.attachment("cart", f"art/characters/{name}/cart.svg", 1.6, 1.3, x=1.2, y=0.62)
    rig.attachment("scuba_tank", "art/characters/gear/scuba_tank.svg", 0.42, 0.84, x=0.0, y=0.42)
    rig.attachment("scuba_mask", "art/characters/gear/scuba_mask.svg", 1.6, 1.6)
    for side in ("l", "r"):
        rig.attachment(f"flipper_{side}", "art/characters/gear/flipper.svg", 0.8, 0.45,
                       x=-0.14 if side == "l" else 0.14, y=-0.12, flip=side == "l")
    rig.slot("scuba_tank", "hip")
    rig.slots.insert([s["name"] for s in rig.slots].index("torso"), rig.slots.pop())
    rig.slot("scuba_mask", "face")
    rig.slots.insert([s["name"] for s in rig.slots].index("mouth"), rig.slots.pop())
    rig.slot("cart", "root")


def show_gear(anims):
    for n in CART_ANIMS:
        if n in anims:
            anims[n].extra_slots["cart"] = [(0.0, "cart")]
    for n in SCUBA_ANIMS:
        if n in anims:
            a = anims[n]
            a.extra_slots.update({"scuba_tank": [(0.0, "scuba_tank")], "scuba_mask": [(0.0, "scuba_mask")],
                                  "foot_l": [(0.0, "flipper_l")], "foot_r": [(0.0, "flipper_r")]})


REST = {}
HAPPY = face("happy", "normal")
NORMAL = face("normal", "normal")
SAD = face("sad", "sad")
SURPRISE = face("surprise", "surprise")
CROSS = face("angry", "angry")
DETERMINED = face("normal", "angry")
CHEEKY = face("happy", "angry")


def hop_keys(t0, height, arms_up=150, land_face=HAPPY, spread=0, tuck=12):
    """A jump with anticipation: crouch, stretch off the ground, tuck at the top,
    squash on landing and settle. Returns keys starting at t0, 0.95 s long."""
    h = height
    return [
        (t0 + 0.00, M(squash(0), both_arms(8), land_face)),
        (t0 + 0.14, M(squash(0.14, y=-0.02), both_arms(-18, 20), legs((4, 0), (4, 0)), head(y=-0.04)), "out"),
        (t0 + 0.26, M(squash(-0.12, y=0.35 * h), both_arms(arms_up, 10), legs((spread, -10), (spread, -10))), "out"),
        (t0 + 0.42, M(squash(0, y=0.62 * h), both_arms(arms_up + 10, 20), legs((spread + tuck, 20), (spread + tuck, 20)),
                      head(r=0)), "in"),
        (t0 + 0.58, M(squash(-0.05, y=0.05 * h), both_arms(60), legs((4, 0), (4, 0)))),
        (t0 + 0.66, M(squash(0.13, y=-0.02), both_arms(30, 30), head(y=-0.05)), "out"),
        (t0 + 0.82, M(squash(-0.03), both_arms(12), head(y=0.01))),
        (t0 + 0.95, M(squash(0), both_arms(8))),
    ]


def wave_keys(side="r", t0=0.0, waves=3, seat=False):
    """Lift one arm, wave the forearm from the elbow, come back down."""
    other = "l" if side == "r" else "r"
    lean = 4 if side == "r" else -4
    hold = arm(other, 35, 70) if seat else arm(other, 6)
    keys = [(t0, M(arm(side, 6), hold, head(), HAPPY)),
            (t0 + 0.18, M(arm(side, -10, 10), hold, hip(r=-lean * 0.5)), "out"),
            (t0 + 0.36, M(arm(side, 150, 30, 10), hold, hip(r=lean), head(r=-lean * 1.5)), "pop")]
    t = t0 + 0.36
    for i in range(waves):
        keys.append((t + 0.16, M(arm(side, 150, -25, -10), hold, hip(r=lean), head(r=-lean * 2))))
        keys.append((t + 0.32, M(arm(side, 150, 35, 15), hold, hip(r=lean), head(r=-lean))))
        t += 0.32
    keys.append((t + 0.3, M(arm(side, 6), hold, hip(), head())))
    return keys


def walk_cycle(dur, stride=28, bob=0.05, lean=-6, arm_swing=26, arms_base=10, push=None):
    """Two steps per cycle; arms swing against the legs unless they push a cart."""
    q = dur / 4

    def step(sign, down):
        a = arms((arms_base + sign * arm_swing, 20, 0), (arms_base - sign * arm_swing, 20, 0)) if push is None else push
        return M(body(y=-0.01 if down else bob, r=lean, sx=1.03 if down else 0.98, sy=0.97 if down else 1.03),
                 legs((sign * stride, sign * 10), (-sign * stride, -sign * 10)) if down else legs((0, 0), (0, 0)), a,
                 head(y=-0.02 if down else 0.02))
    return [(0, step(1, True)), (q, step(1, False)), (2 * q, step(-1, True)), (3 * q, step(-1, False)),
            (dur, step(1, True))]


def breathe(dur, blinks, sway=1.0, arms_base=8, extra=None, face_=NORMAL, depth=0.025):
    extra = extra or {}
    return Anim([
        (0, M(body(sy=1.0), hip(), head(r=0), both_arms(arms_base), face_, extra)),
        (dur * 0.5, M(body(sy=1.0 + depth, sx=1.0 - depth * 0.5), hip(r=1.0 * sway), head(r=3 * sway, y=0.015),
                      both_arms(arms_base + 4, 6), extra)),
        (dur, M(body(sy=1.0), hip(), head(r=0), both_arms(arms_base), extra)),
    ], duration=dur, blinks=blinks, loop=True)


def own_idle(name):
    if name == "Pello":   # bouncy: a small knee bob twice per loop, looks around
        k = [(0, M(squash(0), head(), both_arms(8), NORMAL)),
             (0.5, M(squash(0.04, y=-0.01), head(r=4, y=-0.02), both_arms(12, 8))),
             (1.0, M(squash(-0.015), head(r=2), both_arms(8))),
             (1.5, M(squash(0.04, y=-0.01), head(r=-4, y=-0.02), both_arms(12, 8))),
             (2.0, M(squash(-0.015), head(r=-2), both_arms(8))),
             (2.4, M(squash(0), head(), both_arms(8)))]
        return Anim(k, duration=2.4, blinks=[1.7], loop=True)
    if name == "Odrin":   # calm: slow breath and a weight shift from foot to foot
        k = [(0, M(body(r=0), hip(), head(), both_arms(6), NORMAL)),
             (1.0, M(body(r=1.5, sy=1.02), hip(r=-1), head(r=-2), arms((9, 5, 0), (4, 0, 0)))),
             (2.0, M(body(r=0), hip(), head(), both_arms(6))),
             (3.0, M(body(r=-1.5, sy=1.02), hip(r=1), head(r=2), arms((4, 0, 0), (9, 5, 0)))),
             (4.0, M(body(r=0), hip(), head(), both_arms(6)))]
        return Anim(k, duration=4.0, blinks=[1.4, 3.5], loop=True)
    if name == "Mina":    # dreamy head tilts, hands held together in front
        hands = arms((22, 55, 20), (22, 55, 20))
        k = [(0, M(body(), head(r=0), hands, NORMAL)),
             (0.7, M(body(sy=1.02), hip(r=2), head(r=8), hands)),
             (1.4, M(body(), head(r=0), hands)),
             (2.1, M(body(sy=1.02), hip(r=-2), head(r=-8), hands)),
             (2.8, M(body(), head(r=0), hands))]
        return Anim(k, duration=2.8, blinks=[1.0, 2.5], loop=True)
    # Bastel: fidgety, taps a foot and glances about
    k = [(0, M(body(), head(), both_arms(8), legs(), NORMAL)),
         (0.25, M(leg("r", 6, 25), head(r=-5), both_arms(10))),
         (0.45, M(leg("r", 0, 0), squash(0.03), head(r=-5), both_arms(8)), "out"),
         (0.7, M(leg("r", 6, 25), head(r=-5), both_arms(10))),
         (0.9, M(leg("r", 0, 0), squash(0.03), head(r=0), both_arms(8)), "out"),
         (1.4, M(body(sy=1.02), head(r=6, y=0.02), both_arms(12, 10))),
         (2.0, M(body(), head(), both_arms(8), legs()))]
    return Anim(k, duration=2.0, blinks=[1.55], loop=True)


def dive(level):
    """Keeper's dive to the left: high (1), middle (2) or low (3); gets up again."""
    tilt, dx, dy, up = {1: (35, -0.55, 0.55, 165), 2: (62, -0.8, 0.25, 150), 3: (80, -0.7, 0.12, 120)}[level]
    ready = M(squash(0.06, y=-0.04), legs((12, 0), (12, 0)), both_arms(45, 30), DETERMINED)
    air = M(body(x=dx, y=dy, r=tilt, sx=0.94, sy=1.08), both_arms(up, -5, 0), legs((8, -10), (22, -10)),
            head(r=-tilt * 0.2), DETERMINED)
    return Anim([
        (0, ready),
        (0.1, M(squash(0.12, y=-0.06), legs((16, 0), (16, 0)), both_arms(30, 40), body(x=0.05, sx=1.12, sy=0.88))),
        (0.3, air, "out"),
        (0.55, M(air, body(x=dx * 1.05, y=dy * 0.9, r=tilt, sx=1.0, sy=1.0))),
        (0.78, M(body(x=dx * 0.35, y=0, r=tilt * 0.25, sx=1.08, sy=0.92), both_arms(60, 20), legs((12, 0), (12, 0)))),
        (1.0, ready),
    ], duration=1.0)


def swim_pose(stroke, kick, x=-1.25, y=1.25, r=-88, mood=NORMAL):
    """Lying along the water, head to the right: arms reach ahead, legs flutter."""
    return M(body(x=x, y=y, r=r), both_arms(170 - stroke, 10), legs((kick, 15), (-kick, 15)), head(r=25), mood)


def child_animations(name):
    p = PARAMS[name]
    hop = p["hop"]
    sway = p["sway"]
    A = {}
    A["idle"] = own_idle(name)
    A["jump"] = Anim(hop_keys(0, hop), duration=0.95)
    star = hop_keys(0, hop * 1.35, arms_up=120, spread=22, tuck=4)
    A["jump2"] = Anim([k if i != 3 else (k[0], M(k[1], hip(r=0), head(r=-6))) + tuple(k[2:])
                       for i, k in enumerate(star)], duration=0.95)
    A["win"] = Anim([
        (0, M(squash(0), both_arms(8), HAPPY)),
        (0.15, M(squash(0.12, y=-0.02), both_arms(-15, 40)), "out"),
        (0.32, M(squash(-0.1, y=0.3 * hop), both_arms(155, 40, 20), face("happy", "surprise")), "out"),
        (0.5, M(squash(0.1), both_arms(140, 70, 20)), "in"),
        (0.66, M(squash(-0.08, y=0.22 * hop), both_arms(160, 30, 20), head(r=6 * sway)), "out"),
        (0.84, M(squash(0.1), both_arms(140, 70, 20), head(r=-6 * sway)), "in"),
        (1.05, M(squash(-0.02), both_arms(155, 40, 20), head(r=0))),
        (1.4, M(squash(0), both_arms(8), HAPPY)),
    ], duration=1.4)
    droop = M(body(sy=0.95, sx=1.02), hip(r=0), head(r=0, y=-0.08), arms((-4, 12, 0), (-4, 12, 0)), SAD, brows(y=0.02))
    A["sad"] = Anim([
        (0, droop),
        (0.6, M(droop, body(sy=1.02), head(y=-0.02, r=3 * sway)), "ease"),
        (1.1, M(droop, body(sy=0.93, sx=1.03), head(y=-0.1, r=-2 * sway))),
        (1.6, droop),
    ], duration=1.6, loop=True)
    A["finish_bad"] = Anim([
        (0, M(droop, face("sad", "sad"))),
        (0.25, M(droop, body(r=2), head(r=-4, y=-0.09))),
        (0.5, M(droop, body(r=-2), head(r=4, y=-0.09))),
        (0.75, M(droop, body(r=2), head(r=-4, y=-0.09))),
        (1.0, M(droop, body(r=0), head(y=-0.08))),
        (1.8, M(droop, body(sy=0.96), head(y=-0.1))),
        (2.2, M(droop, face("sad", "sad"))),
    ], duration=2.2, blinks=[1.3], loop=True)
    flap = lambda a, l: M(body(r=-8, y=0.06), both_arms(a, 15, 10), legs((10 + l, -25), (10 - l, -25)), head(r=6), HAPPY)
    A["fly"] = Anim([(0, flap(95, 8)), (0.3, flap(125, -8)), (0.6, flap(95, 8))], duration=0.6, loop=True)
    A["walk_fast"] = Anim(walk_cycle(0.5), duration=0.5, loop=True)
    A["walk_fast"].keys[0] = (0, M(A["walk_fast"].keys[0][1], NORMAL))
    A["llegada"] = Anim([
        (0, M(squash(-0.15, y=3.2), both_arms(150, 10), legs((8, -10), (8, -10)), SURPRISE)),
        (0.35, M(squash(-0.12, y=0.1), both_arms(160), legs((4, 0), (4, 0))), "in"),
        (0.45, M(squash(0.18, y=-0.03), both_arms(70, 40), head(y=-0.06), HAPPY), "out"),
        (0.62, M(squash(-0.06, y=0.05), both_arms(30)), "out"),
        (0.75, M(squash(0), both_arms(8))),
    ] + [(0.75 + t, pose) + tuple(rest) for (t, pose, *rest) in wave_keys("r", 0.0, 2)][1:], duration=2.2)
    A["menu_idle"] = breathe(2.2, [1.5], sway=sway * 1.3, face_=NORMAL)
    A["menu_jump"] = Anim(hop_keys(0, hop * 0.8, arms_up=140), duration=0.95)
    tease = lambda r: M(arms((150, 140, 40), (150, 140, 40)), hip(r=r * 0.5), head(r=r * 1.5), CHEEKY, body(r=r * 0.4))
    A["menu_derision"] = Anim([
        (0, M(both_arms(8), NORMAL)),
        (0.2, M(arms((150, 140, 40), (150, 140, 40)), head(), CHEEKY, squash(0.05)), "pop"),
        (0.45, tease(8)), (0.7, tease(-8)), (0.95, tease(8)), (1.2, tease(-8)),
        (1.5, M(both_arms(8), head(), hip(), body(), NORMAL)),
    ], duration=1.5)
    A["derision"] = A["menu_derision"]
    A["derision_loop"] = Anim([(0, tease(8)), (0.3, M(tease(-8), squash(0.04))), (0.6, tease(8))], duration=0.6,
                              loop=True)
    guard = lambda y, s: M(squash(s, y=y), legs((14, 0), (14, 0)), both_arms(55, 95, 10), DETERMINED, head(y=-0.02))
    A["menu_defense"] = Anim([(0, guard(0, 0.04)), (0.35, guard(0.03, -0.01)), (0.7, guard(0, 0.04)),
                              (1.05, guard(0.03, -0.01)), (1.4, guard(0, 0.04))],
                             duration=1.4, blinks=[0.9], loop=True)
    A["lobby_wave"] = Anim(wave_keys("r", 0, 3), duration=wave_keys("r", 0, 3)[-1][0])
    A["wave"] = Anim(wave_keys("r", 0, 2), duration=wave_keys("r", 0, 2)[-1][0])
    A["ship_wave"] = Anim(wave_keys("r", 0, 2, seat=True), duration=wave_keys("r", 0, 2)[-1][0])
    A["lobby_jump"] = Anim(hop_keys(0, hop * 1.2, arms_up=160), duration=0.95)
    A["lobby_idle"] = breathe(2.4, [0.9, 2.1], sway=sway, face_=HAPPY)
    stomp = lambda foot_up, s, hr: M(squash(s), leg("r", 10 if foot_up else 0, 20 if foot_up else 0),
                                     both_arms(25, 60, 30), CROSS, head(r=hr))
    A["angry"] = Anim([(0, M(both_arms(8), NORMAL)),
                       (0.15, stomp(True, -0.04, 0), "out"), (0.32, stomp(False, 0.12, -6), "in"),
                       (0.5, stomp(True, -0.03, 6), "out"), (0.68, stomp(False, 0.12, -6), "in"),
                       (0.9, stomp(False, 0.0, 5)), (1.2, M(both_arms(8), CROSS))], duration=1.2)
    A["finish_ok"] = Anim(hop_keys(0, hop * 1.1, arms_up=150)[:-2] + [
        (0.85, M(squash(0), both_arms(150, 40, 20), HAPPY, head(r=4 * sway))),
        (1.2, M(squash(-0.03), both_arms(155, 25, 20), HAPPY, head(r=-4 * sway))),
        (1.6, M(squash(0), both_arms(150, 40, 20), HAPPY, head(r=0)))], duration=1.6)
    ready = lambda y, s: M(squash(s, y=y), legs((13, 0), (13, 0)), both_arms(42, 28, 0), hip(), NORMAL)
    A["idle_defense"] = Anim([(0, ready(-0.03, 0.05)), (0.4, ready(0.0, 0.0)), (0.8, ready(-0.03, 0.05)),
                              (1.2, ready(0.0, 0.0)), (1.6, ready(-0.03, 0.05))],
                             duration=1.6, blinks=[1.05], loop=True)
    shield = M(body(r=-3, sx=1.02, sy=0.98), legs((16, 0), (16, 0)), both_arms(95, 110, 20), DETERMINED, head(y=-0.03))
    # the shield comes up with the pop and stays up on the last frame, until the next animation
    A["protect5"] = Anim([(0, M(ready(-0.03, 0.05), shield_slot(False))),
                          (0.12, M(squash(0.12, y=-0.05), both_arms(20, 60), legs((16, 0), (16, 0)), DETERMINED), "out"),
                          (0.2, M(shield, body(r=1, sx=0.97, sy=1.03), shield_slot(True)), "pop"),
                          (0.26, M(shield, body(r=2, sx=0.94, sy=1.06), shield_slot(True)), "pop"),
                          (0.5, M(shield, shield_slot(True))), (0.8, M(shield, body(r=0), shield_slot(True)))], duration=0.8)
    hero = M(legs((16, 0), (16, 0)), arms((35, 110, 40), (35, 110, 40)), body(sy=1.03), head(r=3), HAPPY)
    A["protect"] = Anim([(0, M(both_arms(8), NORMAL)),
                         (0.15, M(squash(0.12, y=-0.03), both_arms(-10)), "out"),
                         (0.35, M(squash(-0.1, y=0.25 * hop), arms((150, 0, 0), (35, 110, 40)), legs((10, 0), (10, 0)),
                                  HAPPY), "out"),
                         (0.6, M(hero, squash(0.1)), "in"), (0.85, hero)], duration=0.85)
    A["intro"] = Anim([(0, hero), (1.0, M(hero, body(sy=1.05, sx=0.98), head(r=-2, y=0.02))), (2.0, hero)],
                      duration=2.0, blinks=[1.3], loop=True)
    crouch = lambda hr, reach: M(body(y=-0.16, sy=0.92, sx=1.04), legs((20, 10), (20, 10)),
                                 arms((20, 10, 0), (reach, 30, 10)), head(r=hr, y=-0.06), HAPPY)
    A["idle1"] = Anim([(0, crouch(-6, 30)), (0.8, crouch(-3, 40)), (1.6, crouch(-6, 30))],
                      duration=1.6, blinks=[0.5], loop=True)
    A["throw"] = Anim([(0, crouch(-6, 30)),
                       (0.2, M(crouch(-8, 10), arm("r", -20, 60, 40)), "out"),
                       (0.36, M(crouch(-2, 90), arm("r", 95, 0, -20), face("surprise", "normal")), "pop"),
                       (0.8, M(body(y=0), arms((10, 0, 0), (40, 10, 0)), head(r=4), HAPPY))], duration=0.8)
    watch = lambda s, hr: M(squash(s), arms((60, 120, 30), (60, 120, 30)), head(r=hr), HAPPY)
    A["idle2"] = Anim([(0, watch(0.0, 4)), (0.4, watch(0.05, 6)), (0.8, watch(0.0, 4)), (1.2, watch(0.05, 2)),
                       (1.6, watch(0.0, 4))], duration=1.6, blinks=[1.0], loop=True)
    A["hit4"] = Anim([
        (0, ready(-0.03, 0.05)),
        (0.06, M(body(x=0.15, r=-14, sx=0.9, sy=1.1), both_arms(70, 20, 30), head(r=-10), face("surprise", "sad"),
                 eyes(True)), "out"),
        (0.25, M(body(x=0.1, r=-8, sx=1.08, sy=0.93), both_arms(40, 40), head(r=6), face("sad", "sad"))),
        (0.45, M(body(x=0.04, r=3), both_arms(30, 30), head(r=-3), eyes(False))),
        (0.9, M(ready(-0.03, 0.05), face("normal", "sad"))),
    ], duration=0.9)
    hammer = lambda up: M(arm("r", 150 if up else 40, 40 if up else -10, 20), arm("l", 30, 50),
                          squash(-0.03 if up else 0.06), legs((10, 0), (10, 0)), DETERMINED, head(r=-5 if up else -8))
    A["repair"] = Anim([(0, hammer(True)), (0.25, hammer(False), "in"), (0.5, hammer(True), "out")], duration=0.5,
                       loop=True)
    seat = lambda a, s, hr: M(squash(s), arms((35 + a, 70, 10), (35 - a, 70, 10)), head(r=hr), legs((10, 20), (10, 20)))
    A["ship_idle"] = Anim([(0, M(seat(0, 0, 0), NORMAL)), (0.6, seat(4, 0.03, 3)), (1.2, seat(0, 0, 0)),
                           (1.8, seat(-4, 0.03, -3)), (2.4, seat(0, 0, 0))], duration=2.4, blinks=[1.5], loop=True)
    A["ship_accelerate"] = Anim([(0, M(seat(0, 0, 0), NORMAL)),
                                 (0.12, M(seat(0, 0.08, 0), face("happy", "surprise")), "out"),
                                 (0.3, M(seat(0, -0.08, 0), body(r=10), head(r=12), arms((20, 40), (20, 40))), "pop"),
                                 (0.7, M(seat(0, 0, 0), body(r=0), HAPPY))], duration=0.7)
    A["ship_stop"] = Anim([(0, M(seat(0, 0, 0), NORMAL)),
                           (0.08, M(seat(0, -0.06, -14), body(r=-14), SURPRISE, eyes(True)), "out"),
                           (0.3, M(seat(0, 0.06, 8), body(r=6), eyes(False))),
                           (0.5, M(seat(0, 0, -3), body(r=-2))), (0.8, M(seat(0, 0, 0), body(r=0), NORMAL))],
                          duration=0.8)
    cheer = lambda a, b, s: M(squash(s), arms((a, 30, 20), (b, 30, 20)), legs((10, 20), (10, 20)), HAPPY)
    A["ship_win"] = Anim([(0, cheer(150, 60, 0)), (0.3, cheer(60, 150, 0.05)), (0.6, cheer(150, 60, 0))],
                         duration=0.6, loop=True)
    A["scuba_swim"] = Anim([(0, swim_pose(0, 12)), (0.3, swim_pose(60, -12)), (0.6, swim_pose(100, 12)),
                            (0.9, swim_pose(40, -12)), (1.2, swim_pose(0, 12))], duration=1.2, blinks=[0.7],
                           loop=True)
    A["scuba_getitem"] = Anim([(0, swim_pose(0, 12)),
                               (0.15, M(swim_pose(10, 0), body(x=-1.2, y=1.3, r=-70, sx=0.9, sy=1.1), HAPPY), "out"),
                               (0.35, M(swim_pose(150, 20), body(x=-1.3, y=1.2, r=-104, sx=1.08, sy=0.94),
                                        face("happy", "surprise")), "pop"),
                               (0.7, swim_pose(0, 12, mood=HAPPY))], duration=0.7)
    hit_pose = lambda r, sx, sy, x: M(body(x=x, y=1.25, r=r, sx=sx, sy=sy), both_arms(120, 60, 30),
                                      legs((30, 20), (10, 20)), head(r=-10), face("surprise", "sad"), eyes(True))
    A["scuba_hit"] = Anim([(0, swim_pose(0, 12)), (0.08, hit_pose(-60, 0.9, 1.1, -1.5), "out"),
                           (0.35, M(hit_pose(-75, 1.0, 1.0, -1.4), eyes(False))), (0.7, swim_pose(0, 12))],
                          duration=0.7)
    A["scuba_hit2"] = Anim([(0, swim_pose(0, 12)), (0.1, hit_pose(-130, 1.0, 1.0, -1.2), "out"),
                            (0.3, M(hit_pose(-60, 1.0, 1.0, -1.35), eyes(False))), (0.7, swim_pose(0, 12))],
                           duration=0.7)
    A["scuba_hit3"] = Anim([(0, swim_pose(0, 12)), (0.06, hit_pose(-88, 0.8, 1.2, -1.35), "out"),
                            (0.18, hit_pose(-88, 1.15, 0.87, -1.25)), (0.3, M(hit_pose(-88, 0.93, 1.07, -1.3),
                                                                            eyes(False))),
                            (0.7, swim_pose(0, 12))], duration=0.7)
    A["scuba_win"] = Anim([(0, swim_pose(0, 20, mood=HAPPY)), (0.2, swim_pose(80, -20, mood=HAPPY)),
                           (0.4, swim_pose(130, 20, mood=HAPPY)), (0.6, swim_pose(0, 20, mood=HAPPY))],
                          duration=0.6, loop=True)
    push = arms((-70, -10, 0), (80, 10, 0))
    A["shopping_run"] = Anim(walk_cycle(0.44, stride=34, bob=0.07, lean=-9, push=push), duration=0.44, loop=True)
    A["shopping_run"].keys[0] = (0, M(A["shopping_run"].keys[0][1], HAPPY))
    A["shopping_findobject"] = Anim([(0, M(body(r=-9), push, HAPPY)),
                                     (0.1, M(squash(0.1, r=-5), push), "out"),
                                     (0.25, M(squash(-0.08, y=0.25 * hop), both_arms(150, 20), face("happy", "surprise")),
                                      "out"),
                                     (0.45, M(squash(0.08), both_arms(100, 50)), "in"),
                                     (0.6, M(body(r=-9), push, HAPPY))], duration=0.6)
    sitp = lambda s, hr: M(body(y=-0.5, sy=0.97 + s), legs((75, 30), (75, 30)), both_arms(28, -20, -20),
                           head(r=hr, y=-0.05), SAD)
    A["sit"] = Anim([(0, sitp(0, 0)), (1.0, sitp(0.04, 4 * sway)), (2.0, sitp(0, 0))], duration=2.0, blinks=[1.4],
                    loop=True)
    A["scare"] = Anim([
        (0, M(both_arms(8), NORMAL)),
        (0.08, M(squash(-0.14, y=0.18), both_arms(150, 30, 30), SURPRISE, eyes(True), brows(y=0.04)), "out"),
        (0.3, M(squash(0.1, y=0), arms((110, 130, 20), (110, 130, 20)), face("surprise", "sad"), eyes(False), head(y=-0.05)),
         "in"),
        (0.6, M(squash(0.05), arms((100, 130, 20), (100, 130, 20)), head(r=4, y=-0.05))),
        (1.0, M(both_arms(8), face("normal", "sad")))], duration=1.0)
    cower = lambda x: M(body(x=x, y=-0.04, sy=0.95, sx=1.03), arms((105, 135, 20), (105, 135, 20)),
                        head(y=-0.06), face("surprise", "sad"), legs((6, 0), (6, 0)))
    A["scare_loop"] = Anim([(0, cower(0)), (0.08, cower(0.025)), (0.16, cower(-0.025)), (0.24, cower(0.025)),
                            (0.32, cower(0))], duration=0.32, loop=True)
    bars = lambda s, hr: M(squash(s), arms((125, 150, 30), (125, 150, 30)), head(r=hr), NORMAL)
    A["jail1"] = Anim([(0, bars(0, 0)), (1.0, bars(0.03, 4 * sway)), (2.0, bars(0, 0)), (3.0, bars(0.03, -4 * sway)),
                       (4.0, bars(0, 0))], duration=4.0, blinks=[1.6, 3.3], loop=True)
    rattle = lambda d, s: M(squash(s), arms((125 + d, 150 - d, 30), (125 - d, 150 + d, 30)), face("angry", "angry"))
    A["jail3"] = Anim([(0, bars(0, 0)), (0.1, rattle(15, 0.05)), (0.2, rattle(-15, -0.02)), (0.3, rattle(15, 0.05)),
                       (0.4, rattle(-15, -0.02)), (0.5, rattle(15, 0.05)), (0.9, bars(0, 0))], duration=0.9)
    for lvl in (1, 2, 3):
        left = dive(lvl)
        A[f"penalty_left{lvl}"] = left
        right = Anim([(k[0], mirror(k[1])) + tuple(k[2:]) for k in left.keys], duration=left.duration)
        A[f"penalty_right{lvl}"] = right
    A.update(face_animations())
    show_gear(A)
    if p.get("pigtails"):
        for a in A.values():
            add_pigtails(a)
    tempo = p["tempo"]
    return {n: (a.scaled(tempo) if not n.startswith("face_") and tempo != 1.0 else a) for n, a in A.items()}


def face_animations(extra=False):
    """Track-1 faces: they key only the mouth and brows (and the face bone for a
    small pop), so the body and the blink of track 0 go on beneath them."""
    def fa(mouth, br, pop=1.08, droop=0.0, dur=1.5):
        keys = [(0, M({"face": {"sx": 1.0, "sy": 1.0, "y": 0}}, face(mouth, br)), "pop")]
        if pop != 1.0 or droop:
            keys.append((0.12, {"face": {"sx": pop, "sy": pop * 0.98 if pop > 1 else pop, "y": droop * 0.5}}))
            keys.append((0.35, {"face": {"sx": 1.0, "sy": 1.0, "y": droop}}))
        keys.append((dur, {"face": {"sx": 1.0, "sy": 1.0, "y": droop}}))
        return Anim(keys, duration=dur)
    out = {
        "face_happy": fa("happy", "normal"),
        "face_normal": fa("normal", "normal", pop=1.0),
        "face_bad": fa("sad", "sad", pop=1.0, droop=-0.02),
        "face_surprise": fa("surprise", "surprise", pop=1.12),
        "face_angry": fa("angry", "angry", pop=1.05),
    }
    if extra:
        out["face_happy2"] = fa("happy", "angry", pop=1.06)
        out["face_veryhappy"] = fa("happy", "surprise", pop=1.14)
        out["face_mad"] = fa("normal", "angry", pop=1.0)
    return out


def add_pigtails(anim):
    """Mina's pigtails follow her head and body a moment later, and fly out
    when she falls from a hop."""
    if not any(b in k[1] for k in anim.keys for b in ("body", "head", "hip")):
        return
    lag, end = 0.07, anim.end()
    left, right = [], []
    prev_y = None
    for i, k in enumerate(anim.keys):
        t, pose = k[0], k[1]
        r = -(pose.get("head", {}).get("r", 0) * 1.3 + pose.get("hip", {}).get("r", 0)
              + pose.get("body", {}).get("r", 0) * 0.4)
        y = pose.get("body", {}).get("y", 0)
        splay = 0.0 if prev_y is None else max(0.0, min(40.0, (prev_y - y) * 70))
        prev_y = y
        t2 = 0.0 if i == 0 else min(end, t + lag)
        if left and t2 <= left[-1][0]:
            continue
        left.append((t2, {"r": r - splay}))
        right.append((t2, {"r": r + splay}))
    anim.bone_tracks["pigtail_l"] = left
    anim.bone_tracks["pigtail_r"] = right
