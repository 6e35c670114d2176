#!/usr/bin/env python3
"""Writes the 33 easing curves of the tween engine as keyframed curves.

Each curve is a list of Hermite keys (time, value, in and out slope) sampled
from the easing formula: keys sit at the corners of the curve (bounces, the
middle of the in-out curves) and are added where the spline strays more than
TOLERANCE from the formula. Run from the repository root:

    python3 tools/easing/make_easing_curves.py

Output: assets/curves/easing/<NAME>.curve.json, one file per curve (asset path
"curves/easing/<NAME>"), in the keyframed curve format of platform/curve.
"""
import json
import math
import os

TOLERANCE = 0.002
PI = math.pi


def out_bounce(t):
    n1, d1 = 7.5625, 2.75
    if t < 1 / d1:
        return n1 * t * t
    if t < 2 / d1:
        t -= 1.5 / d1
        return n1 * t * t + 0.75
    if t < 2.5 / d1:
        t -= 2.25 / d1
        return n1 * t * t + 0.9375
    t -= 2.625 / d1
    return n1 * t * t + 0.984375


def in_out(f_in):
    return lambda t: f_in(2 * t) / 2 if t < 0.5 else 1 - f_in(2 - 2 * t) / 2


C1 = 1.70158
C2 = C1 * 1.525
C3 = C1 + 1
C4 = 2 * PI / 3
C5 = 2 * PI / 4.5

BOUNCE_CORNERS = [1 / 2.75, 2 / 2.75, 2.5 / 2.75]

# name: (formula, corners)
CURVES = [
    ("LINEAR", lambda t: t, []),
    ("IN_QUAD", lambda t: t ** 2, []),
    ("OUT_QUAD", lambda t: 1 - (1 - t) ** 2, []),
    ("IN_OUT_QUAD", in_out(lambda t: t ** 2), [0.5]),
    ("IN_CUBIC", lambda t: t ** 3, []),
    ("OUT_CUBIC", lambda t: 1 - (1 - t) ** 3, []),
    ("IN_OUT_CUBIC", in_out(lambda t: t ** 3), [0.5]),
    ("IN_QUART", lambda t: t ** 4, []),
    ("OUT_QUART", lambda t: 1 - (1 - t) ** 4, []),
    ("IN_OUT_QUART", in_out(lambda t: t ** 4), [0.5]),
    ("IN_QUINT", lambda t: t ** 5, []),
    ("OUT_QUINT", lambda t: 1 - (1 - t) ** 5, []),
    ("IN_OUT_QUINT", in_out(lambda t: t ** 5), [0.5]),
    ("IN_SINE", lambda t: 1 - math.cos(t * PI / 2), []),
    ("OUT_SINE", lambda t: math.sin(t * PI / 2), []),
    ("IN_OUT_SINE", lambda t: -(math.cos(PI * t) - 1) / 2, []),
    ("IN_EXPO", lambda t: 0.0 if t <= 0 else 2 ** (10 * t - 10), []),
    ("OUT_EXPO", lambda t: 1.0 if t >= 1 else 1 - 2 ** (-10 * t), []),
    ("IN_OUT_EXPO", lambda t: 0.0 if t <= 0 else 1.0 if t >= 1 else
        (2 ** (20 * t - 10) / 2 if t < 0.5 else (2 - 2 ** (-20 * t + 10)) / 2), [0.5]),
    ("IN_CIRC", lambda t: 1 - math.sqrt(max(0.0, 1 - t * t)), []),
    ("OUT_CIRC", lambda t: math.sqrt(max(0.0, 1 - (t - 1) ** 2)), []),
    ("IN_OUT_CIRC", lambda t: (1 - math.sqrt(max(0.0, 1 - (2 * t) ** 2))) / 2 if t < 0.5 else
        (math.sqrt(max(0.0, 1 - (2 - 2 * t) ** 2)) + 1) / 2, [0.5]),
    ("IN_ELASTIC", lambda t: 0.0 if t <= 0 else 1.0 if t >= 1 else
        -(2 ** (10 * t - 10)) * math.sin((10 * t - 10.75) * C4), []),
    ("OUT_ELASTIC", lambda t: 0.0 if t <= 0 else 1.0 if t >= 1 else
        2 ** (-10 * t) * math.sin((10 * t - 0.75) * C4) + 1, []),
    ("IN_OUT_ELASTIC", lambda t: 0.0 if t <= 0 else 1.0 if t >= 1 else
        (-(2 ** (20 * t - 10) * math.sin((20 * t - 11.125) * C5)) / 2 if t < 0.5 else
         (2 ** (-20 * t + 10) * math.sin((20 * t - 11.125) * C5)) / 2 + 1), [0.5]),
    ("IN_BACK", lambda t: C3 * t ** 3 - C1 * t ** 2, []),
    ("OUT_BACK", lambda t: 1 + C3 * (t - 1) ** 3 + C1 * (t - 1) ** 2, []),
    ("IN_OUT_BACK", lambda t: ((2 * t) ** 2 * ((C2 + 1) * 2 * t - C2)) / 2 if t < 0.5 else
        ((2 * t - 2) ** 2 * ((C2 + 1) * (t * 2 - 2) + C2) + 2) / 2, [0.5]),
    ("IN_BOUNCE", lambda t: 1 - out_bounce(1 - t), [1 - c for c in BOUNCE_CORNERS]),
    ("OUT_BOUNCE", out_bounce, BOUNCE_CORNERS),
    ("IN_OUT_BOUNCE", lambda t: (1 - out_bounce(1 - 2 * t)) / 2 if t < 0.5 else (1 + out_bounce(2 * t - 1)) / 2,
        [0.5] + [(1 - c) / 2 for c in BOUNCE_CORNERS] + [(1 + c) / 2 for c in BOUNCE_CORNERS]),
]

MAX_SLOPE = 40.0  # the circular curves stand upright at one end


def slope(f, t, side):
    h = 1e-6
    if side < 0:
        a, b = max(0.0, t - h), t
    else:
        a, b = t, min(1.0, t + h)
    if b <= a:
        return 0.0
    s = (f(b) - f(a)) / (b - a)
    return max(-MAX_SLOPE, min(MAX_SLOPE, s))


def hermite(k0, k1, t):
    dt = k1["time"] - k0["time"]
    s = (t - k0["time"]) / dt
    s2, s3 = s * s, s * s * s
    return ((2 * s3 - 3 * s2 + 1) * k0["value"] + (s3 - 2 * s2 + s) * dt * k0["out"] +
            (-2 * s3 + 3 * s2) * k1["value"] + (s3 - s2) * dt * k1["in"])


def key(f, t):
    return {"time": t, "value": f(t), "in": slope(f, t, -1), "out": slope(f, t, 1)}


def segment_error(f, k0, k1):
    worst = 0.0
    for i in range(1, 32):
        t = k0["time"] + (k1["time"] - k0["time"]) * i / 32
        worst = max(worst, abs(hermite(k0, k1, t) - f(t)))
    return worst


def build(f, corners):
    times = sorted(set([0.0, 1.0] + [i / 8 for i in range(1, 8)] + corners))
    keys = [key(f, t) for t in times]
    changed = True
    while changed:
        changed = False
        out = [keys[0]]
        for k0, k1 in zip(keys, keys[1:]):
            if segment_error(f, k0, k1) > TOLERANCE and k1["time"] - k0["time"] > 1e-6:
                out.append(key(f, (k0["time"] + k1["time"]) / 2))
                changed = True
            out.append(k1)
        keys = out
    return keys


def rounded(keys):
    return [{k: round(v, 6) for k, v in key.items()} for key in keys]


def main():
    folder = os.path.join("assets", "curves", "easing")
    os.makedirs(folder, exist_ok=True)
    made = {name: build(f, corners) for name, f, corners in CURVES}
    # A jump from 0 to 1 half way: a blink when it loops, a snap on a turn.
    made["STEP"] = [{"time": 0, "value": 0, "in": 0, "out": 0}, {"time": 0.499, "value": 0, "in": 0, "out": 0},
                    {"time": 0.5, "value": 1, "in": 0, "out": 0}, {"time": 1, "value": 1, "in": 0, "out": 0}]
    # Out to 1 and back to 0 with level ends, so passes join without a seam.
    soft = lambda t: (1 - math.cos(2 * PI * t)) / 2
    made["SOFT_LOOP"] = build(soft, [0.5])
    for name, keys in made.items():
        with open(os.path.join(folder, name + ".curve.json"), "w") as out:
            json.dump({"keys": rounded(keys)}, out, separators=(",", ":"))
            out.write("\n")
        print(f"{name}: {len(keys)} keys")


if __name__ == "__main__":
    main()
