"""The wolf: a bigger, looser rig with ears and a tail, cheeky rather than
scary. His moves are broader and slower than the children's, with the tail
and ears doing the follow-through."""

from poses import arm, arms, both_arms, leg, legs, body, squash, hip, head, brows, face, eyes
from rig import Rig, Anim, merge as M
from children import walk_cycle, face_animations

ART = "art/characters/Wolf/"


def build_rig():
    rig = Rig("Wolf")
    rig.bone("root", None)
    rig.bone("body", "root")
    rig.bone("hip", "body", y=0.80)
    rig.bone("tail", "hip", x=0.4, y=0.2)
    rig.bone("head", "hip", y=1.12)
    rig.bone("face", "head", y=0.86)
    rig.bone("brows", "face")
    rig.bone("ear_l", "head", x=-0.52, y=1.30, rotation=14)
    rig.bone("ear_r", "head", x=0.52, y=1.30, rotation=-14)
    rig.bone("slime", "head", y=1.42)
    for side, sx in (("l", -1), ("r", 1)):
        rig.bone(f"shoulder_{side}", "hip", x=0.45 * sx, y=1.0)
        rig.bone(f"elbow_{side}", f"shoulder_{side}", y=-0.38)
        rig.bone(f"wrist_{side}", f"elbow_{side}", y=-0.38)
        rig.bone(f"leg_{side}", "body", x=0.26 * sx, y=0.84)
        rig.bone(f"ankle_{side}", f"leg_{side}", y=-0.52)

    rig.attachment("torso", ART + "torso.svg", 1.5, 1.5, y=0.61)
    rig.attachment("tail", ART + "tail.svg", 1.1, 0.7, x=0.43, y=0.17)
    rig.attachment("head", ART + "head.svg", 2.2, 2.0, y=0.86)
    rig.attachment("ear_l", ART + "ear.svg", 0.6, 0.8, y=0.32)
    rig.attachment("ear_r", ART + "ear.svg", 0.6, 0.8, y=0.32, flip=True)
    rig.attachment("slime", ART + "slime.svg", 1.6, 1.0)
    for part in ("eyes_open", "eyes_closed", "mouth_happy", "mouth_normal", "mouth_sad", "mouth_surprise",
                 "mouth_angry", "brows_normal", "brows_sad", "brows_angry", "brows_surprise"):
        rig.attachment(part, ART + part + ".svg", 2.2, 2.0)
    for side in ("l", "r"):
        flip = side == "r"
        rig.attachment(f"arm_upper_{side}", ART + "arm_upper.svg", 0.48, 0.7, y=-0.21, flip=flip)
        rig.attachment(f"arm_lower_{side}", ART + "arm_lower.svg", 0.44, 0.66, y=-0.21, flip=flip)
        rig.attachment(f"hand_{side}", ART + "hand.svg", 0.56, 0.52, y=-0.16, flip=flip)
        rig.attachment(f"leg_{side}", ART + "leg.svg", 0.56, 0.8, y=-0.28, flip=flip)
        rig.attachment(f"foot_{side}", ART + "foot.svg", 0.84, 0.44, x=-0.12 if side == "l" else 0.12, y=-0.12,
                       flip=side == "l")

    rig.slot("tail", "tail", "tail")
    for side in ("l", "r"):
        rig.slot(f"leg_{side}", f"leg_{side}", f"leg_{side}")
    for side in ("l", "r"):
        rig.slot(f"foot_{side}", f"ankle_{side}", f"foot_{side}")
    rig.slot("torso", "hip", "torso")
    for side in ("l", "r"):
        rig.slot(f"arm_upper_{side}", f"shoulder_{side}", f"arm_upper_{side}")
        rig.slot(f"arm_lower_{side}", f"elbow_{side}", f"arm_lower_{side}")
        rig.slot(f"hand_{side}", f"wrist_{side}", f"hand_{side}")
    rig.slot("ear_l", "ear_l", "ear_l")
    rig.slot("ear_r", "ear_r", "ear_r")
    rig.slot("head", "head", "head")
    rig.slot("eyes", "face", "eyes_open")
    rig.slot("mouth", "face", "mouth_normal")
    rig.slot("brows", "brows", "brows_normal")
    rig.slot("slime", "slime")
    return rig


HAPPY = face("happy", "normal")
NORMAL = face("normal", "normal")
SAD = face("sad", "sad")
SURPRISE = face("surprise", "surprise")
CROSS = face("angry", "angry")
SLY = face("happy", "normal")        # his everyday cheeky grin
SCHEME = face("happy", "angry")     # up to something


def ears(r=0.0):
    """Positive folds both ears down and out (sad), negative pricks them up."""
    return {"ear_l": {"r": r}, "ear_r": {"r": -r}}


def tail(r=0.0):
    return {"tail": {"r": r}}


def wolf_animations():
    A = {}
    A["idle"] = Anim([
        (0, M(body(), hip(), head(), both_arms(10, 10), tail(0), ears(0), SLY)),
        (0.7, M(body(sy=1.02), hip(r=-1.5), head(r=-3, y=0.02), both_arms(12, 16), tail(12), ears(-4))),
        (1.3, M(body(), hip(), head(r=2), both_arms(10, 10), tail(-6), ears(0))),
        (1.9, M(body(sy=1.02), hip(r=1.5), head(r=4, y=0.02), both_arms(12, 16), tail(14), ears(6))),
        (2.6, M(body(), hip(), head(), both_arms(10, 10), tail(0), ears(0))),
    ], duration=2.6, blinks=[1.1], loop=True)
    fist = lambda s, a, y=0.0: M(squash(s, y=y), arms((a, 60, 20), (150, 40, 20)), tail(30), ears(-8), HAPPY)
    A["win"] = Anim([(0, M(both_arms(10, 10), SLY)),
                     (0.15, M(squash(0.12), both_arms(-10, 40), tail(-10)), "out"),
                     (0.35, fist(-0.1, 40, 0.3), "out"), (0.55, fist(0.08, 40), "in"),
                     (0.75, fist(-0.06, 40, 0.18), "out"), (0.95, fist(0.06, 40), "in"),
                     (1.4, M(both_arms(10, 10), tail(10), SLY))], duration=1.4)
    laugh = lambda s, hr: M(squash(s), arms((30, 100, 20), (30, 100, 20)), head(r=hr, y=0.04), tail(25),
                            ears(-6), face("happy", "surprise"))
    A["win2"] = Anim([(0, laugh(0, 4)), (0.2, laugh(0.06, -4)), (0.4, laugh(0, 4)), (0.6, laugh(0.06, -4)),
                      (0.8, laugh(0, 4))], duration=0.8, blinks=[0.5], loop=True)
    rub = lambda d: M(squash(0.04), arms((30 + d, 120, 30), (30 - d, 120, 30)), hip(r=0), head(r=-6, y=-0.04),
                      tail(8), SCHEME, ears(-3))
    A["evil"] = Anim([(0, M(both_arms(10, 10), SLY)), (0.2, rub(0), "out"), (0.4, rub(8)), (0.6, rub(-8)),
                      (0.8, rub(8)), (1.0, rub(-8)), (1.4, M(both_arms(10, 10), SLY))], duration=1.4)
    A["evil2"] = Anim([(0, M(both_arms(10, 10), SLY)),
                       (0.2, M(squash(0.1, r=6), both_arms(-10, 30), head(r=8), tail(-15)), "out"),
                       (0.45, M(squash(-0.06, r=-4), arms((60, 130, 30), (150, 60, 10)), head(r=-6), tail(25),
                                face("happy", "angry")), "pop"),
                       (0.8, M(squash(0.04, r=-2), arms((60, 130, 30), (140, 80, 10)), head(r=-4), tail(20))),
                       (1.2, M(both_arms(10, 10), SLY))], duration=1.2)
    mock = lambda r: M(arms((150, 140, 40), (150, 140, 40)), body(r=r * 0.5), head(r=r * 1.2), tail(r * 3),
                       ears(r * 0.6), face("happy", "angry"))
    A["derision3"] = Anim([(0, M(both_arms(10, 10), SLY)), (0.2, M(mock(0), squash(0.06)), "pop"),
                           (0.45, mock(10)), (0.7, mock(-10)), (0.95, mock(10)), (1.2, mock(-10)),
                           (1.6, M(both_arms(10, 10), SLY))], duration=1.6)
    A["derision"] = Anim([(0, M(both_arms(10, 10), SLY)), (0.2, M(mock(0), squash(0.05)), "pop"),
                          (0.45, mock(10)), (0.7, mock(-10)), (1.0, M(both_arms(10, 10), SLY))], duration=1.0)
    stomp = lambda up, s, hr: M(squash(s), leg("r", 12 if up else 0, 20 if up else 0), both_arms(30, 70, 30),
                                CROSS, head(r=hr), tail(-20), ears(-10))
    A["angry"] = Anim([(0, M(both_arms(10, 10), NORMAL)),
                       (0.15, stomp(True, -0.05, 0), "out"), (0.32, stomp(False, 0.12, -6), "in"),
                       (0.5, stomp(True, -0.04, 6), "out"), (0.68, stomp(False, 0.12, -6), "in"),
                       (1.2, M(both_arms(10, 10), CROSS, tail(-10)))], duration=1.2)
    tantrum = lambda t, up: [(t, M(squash(-0.12, y=0.3 if up else 0), both_arms(150 if up else 40, 50, 30), CROSS,
                                   tail(-25), ears(-12), head(r=8 if up else -8)), "out" if up else "in")]
    keys = [(0, M(both_arms(10, 10), NORMAL))]
    for i in range(4):
        keys += tantrum(0.2 + i * 0.4, True) + tantrum(0.4 + i * 0.4, False)
    keys[-1] = (keys[-1][0], M(squash(0.12), both_arms(40, 50, 30), CROSS, tail(-20), ears(-12)), "ease")
    keys.append((2.2, M(both_arms(10, 10), CROSS, tail(-10), ears(-6))))
    A["angry_long"] = Anim(keys, duration=2.2)
    huff = lambda tap, s: M(squash(s), arms((25, 150, 40), (25, 150, 40)), leg("r", 6, 25 if tap else 0), CROSS,
                            tail(-15), ears(-8), head(r=-5))
    A["angry_loop"] = Anim([(0, huff(False, 0)), (0.25, huff(True, -0.02)), (0.5, huff(False, 0.03), "in"),
                            (0.75, huff(True, -0.02)), (1.0, huff(False, 0))], duration=1.0, blinks=[0.6], loop=True)
    droop = M(body(sy=0.95, sx=1.02), head(y=-0.1), arms((-4, 12, 0), (-4, 12, 0)), tail(-35), ears(35), SAD)
    A["sad"] = Anim([(0, droop), (0.7, M(droop, body(sy=1.02), head(y=-0.03))), (1.3, M(droop, body(sy=0.93))),
                     (1.9, droop)], duration=1.9, blinks=[0.35], loop=True)
    sob = lambda d: M(body(sy=0.95), head(y=-0.1, r=d), arms((40, 150, 30), (40, 150, 30)), tail(-35), ears(40),
                      face("sad", "sad"), eyes(True), {"hip": {"r": d * 0.3}})
    A["sad2"] = Anim([(0, sob(0)), (0.2, sob(4)), (0.4, sob(-4)), (0.6, sob(4)), (0.8, sob(0))], duration=0.8,
                     loop=True)
    A["lose"] = Anim([(0, M(both_arms(10, 10), SURPRISE)),
                      (0.15, M(squash(-0.08, y=0.1), both_arms(120, 30), SURPRISE, ears(-15)), "out"),
                      (0.5, M(body(y=-0.5, sy=0.95), legs((70, 30), (70, 30)), both_arms(40, 20), SAD, ears(30),
                              tail(-30), head(y=-0.1)), "in"),
                      (0.62, M(body(y=-0.55, sy=0.9, sx=1.08), legs((72, 30), (72, 30)), both_arms(30, 20), SAD,
                               ears(30), tail(-30), head(y=-0.12))),
                      (1.2, M(body(y=-0.5), legs((70, 30), (70, 30)), arms((25, 150, 40), (25, 150, 40)), CROSS,
                              ears(25), tail(-30), head(y=-0.08)))], duration=1.2)
    sulk = lambda s, hr: M(body(y=-0.5, sy=1.0 + s), legs((70, 30), (70, 30)), arms((25, 150, 40), (25, 150, 40)),
                           CROSS, ears(25), tail(-30), head(r=hr, y=-0.08))
    A["lose_idle"] = Anim([(0, sulk(0, 0)), (1.0, sulk(0.03, 6)), (2.0, sulk(0, 0))], duration=2.0, blinks=[1.4],
                          loop=True)
    wf = walk_cycle(0.56, stride=30, bob=0.07, lean=-5, arm_swing=28)
    A["walk_fast"] = Anim([(t, M(p, tail(15 if i % 2 else -5), ears(-4), SLY)) + tuple(r)
                           for i, (t, p, *r) in enumerate(wf)], duration=0.56, loop=True)

    def sneak(t0, side):
        up = M(body(y=0.1, r=-4), leg(side, 25, 30), arms((110, 130, 60), (110, 130, 60)), head(r=-6, y=-0.04),
               tail(20), SCHEME, brows(y=0.03))
        down = M(body(y=-0.02, r=-4, sx=1.04, sy=0.96), arms((100, 130, 60), (100, 130, 60)), head(r=-6, y=-0.06),
                 tail(10), SCHEME)
        return [(t0, down), (t0 + 0.35, up, "ease"), (t0 + 0.7, down)]
    A["walk_sneak2"] = Anim(sneak(0, "r"), duration=0.7)
    A["walk_sneak3"] = Anim(sneak(0, "l"), duration=0.7)
    A["walk_sneak4"] = Anim([(0, sneak(0, "r")[0][1]),
                             (0.3, M(squash(-0.06, y=0.04), both_arms(40, 110, 40), head(r=8), tail(30), ears(-10),
                                     face("happy", "angry")), "pop"),
                             (0.8, M(both_arms(35, 120, 40), head(r=6), tail(25), SLY)),
                             (1.0, M(both_arms(10, 10), SLY))], duration=1.0)
    A["throw"] = Anim([(0, M(both_arms(10, 10), SLY)),
                       (0.2, M(squash(0.06, r=8), arm("r", 160, 60, 40), arm("l", 40, 20), head(r=6), tail(-15),
                               face("normal", "angry")), "out"),
                       (0.38, M(squash(-0.06, r=-10), arm("r", 60, -10, -20), arm("l", -10), head(r=-8), tail(25),
                                face("surprise", "angry")), "pop"),
                       (0.8, M(both_arms(10, 10), SLY))], duration=0.8)
    smash = lambda up: M(squash(-0.08 if up else 0.12, y=0.05 if up else -0.02), both_arms(165 if up else 75,
                                                                                           30 if up else 10, 20),
                         face("angry", "angry") if up else face("surprise", "angry"), tail(20 if up else -10),
                         ears(-8 if up else 6))
    A["attack_portal"] = Anim([(0, smash(False)), (0.3, smash(True), "ease"), (0.45, smash(False), "in"),
                               (0.83, M(smash(False), squash(0)))], duration=0.83)
    aim = lambda kick: M(squash(0.03), arms((80, -10, 0), (85, 0, 0)), body(x=-kick * 0.1, r=kick * 6),
                         head(r=-4), tail(10), face("happy", "angry"))
    A["gun"] = Anim([(0, aim(0)), (0.6, M(aim(0), body(sy=1.02))), (1.2, aim(0))], duration=1.2, blinks=[0.8],
                    loop=True)
    A["gun3"] = Anim([(0, M(both_arms(10, 10), SLY)), (0.3, aim(0), "out"), (0.45, aim(1.0), "out"),
                      (0.6, aim(0)), (0.75, aim(1.0), "out"), (0.9, aim(0)),
                      (1.4, M(aim(0), face("happy", "surprise")))], duration=1.4)
    A["scare"] = Anim([(0, M(both_arms(10, 10), NORMAL)),
                       (0.08, M(squash(-0.14, y=0.22), both_arms(150, 30, 30), SURPRISE, eyes(True), ears(-20),
                                tail(45)), "out"),
                       (0.3, M(squash(0.1), arms((110, 130, 20), (110, 130, 20)), face("surprise", "sad"),
                               eyes(False), ears(25), tail(-30)), "in"),
                       (1.0, M(both_arms(10, 10), face("normal", "sad"), ears(10)))], duration=1.0)
    push = arms((-70, -10, 0), (80, 10, 0))
    cr = walk_cycle(0.48, stride=32, bob=0.06, lean=-9, push=push)
    A["carry_run3"] = Anim([(t, M(p, tail(20 if i % 2 else 0), ears(-5))) + tuple(r)
                            for i, (t, p, *r) in enumerate(cr)], duration=0.48, loop=True)
    A["carry_getitem2"] = Anim([(0, M(push, head())),
                                (0.12, M(both_arms(150, 20, 20), head(r=6)), "out"),
                                (0.3, M(both_arms(110, 60, 20), head(r=-4)), "in"),
                                (0.6, M(push, head()))], duration=0.6)
    A["carry_lose"] = A["angry_loop"]
    A["carry_lose2"] = A["sad2"]
    A["carry_win"] = Anim([(0, M(squash(0), arms((150, 30, 20), (40, 60, 20)), tail(25), HAPPY, head(r=5))),
                           (0.3, M(squash(-0.08, y=0.18), arms((40, 60, 20), (150, 30, 20)), tail(-5), head(r=-5)),
                            "out"),
                           (0.6, M(squash(0.06), arms((150, 30, 20), (40, 60, 20)), tail(25), head(r=5)), "in")],
                          duration=0.6, loop=True)
    A["breaking2"] = Anim([(0, M(both_arms(10, 10), NORMAL)),
                           (0.1, M(squash(-0.12, y=0.15), both_arms(150, 20), SURPRISE, ears(-25), tail(40)), "out"),
                           (0.5, M(body(r=-20), both_arms(130, 40), SURPRISE, eyes(True), ears(20), tail(-20))),
                           (1.0, M(body(r=10), both_arms(140, 30), SURPRISE, ears(15), tail(30)))], duration=1.0)
    flail = lambda r, a: M(body(r=r, y=0.1), arms((a, 20, 20), (260 - a, 20, 20)), legs((25, 20), (10, 20)),
                           SURPRISE, ears(20), tail(-r))
    A["falling_inplace"] = Anim([(0, flail(10, 150)), (0.3, flail(-15, 110)), (0.6, flail(10, 150))],
                                duration=0.6, loop=True)
    A["slime"] = Anim([(0, {"slime": {"sx": 0.3, "sy": 0.3, "y": 0.5}, "slots": {"slime": "slime"}}, "in"),
                       (0.18, {"slime": {"sx": 1.15, "sy": 0.85, "y": 0.0}}, "out"),
                       (0.35, {"slime": {"sx": 0.95, "sy": 1.08, "y": -0.03}}),
                       (0.6, {"slime": {"sx": 1.0, "sy": 1.0, "y": -0.02}})], duration=0.6)
    A.update(face_animations(extra=True))
    return A
