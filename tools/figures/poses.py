"""Pose helpers shared by the children and the wolf. Angles are "outward":
a positive arm angle lifts the arm away from the body on either side, a
positive bend folds the forearm (or hand) towards the middle of the body, a
positive leg angle spreads the leg, a positive foot angle lifts the toes."""


def arm(side, up=0.0, bend=0.0, hand=0.0):
    s = -1.0 if side == "l" else 1.0
    return {f"shoulder_{side}": {"r": s * up}, f"elbow_{side}": {"r": -s * bend}, f"wrist_{side}": {"r": -s * hand}}


def arms(l=(0, 0, 0), r=(0, 0, 0)):
    return {**arm("l", *l), **arm("r", *r)}


def both_arms(up=0.0, bend=0.0, hand=0.0):
    return arms((up, bend, hand), (up, bend, hand))


def leg(side, out=0.0, foot=0.0):
    s = -1.0 if side == "l" else 1.0
    return {f"leg_{side}": {"r": s * out}, f"ankle_{side}": {"r": s * foot}}


def legs(l=(0, 0), r=(0, 0)):
    return {**leg("l", *l), **leg("r", *r)}


def body(x=0.0, y=0.0, r=0.0, sx=1.0, sy=1.0):
    return {"body": {"x": x, "y": y, "r": r, "sx": sx, "sy": sy}}


def squash(amount, y=0.0, x=0.0, r=0.0):
    """Volume-keeping squash (amount > 0) or stretch (amount < 0) at the feet."""
    return body(x=x, y=y, r=r, sx=1.0 + amount, sy=1.0 - amount)


def hip(r=0.0, sx=1.0, sy=1.0):
    return {"hip": {"r": r, "sx": sx, "sy": sy}}


def head(r=0.0, x=0.0, y=0.0):
    return {"head": {"r": r, "x": x, "y": y}}


def brows(y=0.0):
    return {"brows": {"y": y}}


def face(mouth=None, brows_=None):
    s = {}
    if mouth:
        s["mouth"] = "mouth_" + mouth
    if brows_:
        s["brows"] = "brows_" + brows_
    return {"slots": s}


def eyes(closed):
    return {"slots": {"eyes": "eyes_closed" if closed else "eyes_open"}}
