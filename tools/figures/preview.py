#!/usr/bin/env python3
"""Poses a figure from its .skel.json at chosen times and writes the result as
one SVG, a row of frames per animation, for looking at the motion before
or beside the game: rasterise the folder with the artsheet tool.

    python3 tools/figures/preview.py OUTDIR Figure [animation ...] [--frames N]

Only the body track is shown (one animation at a time)."""

import json
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def bezier_y(c, x):
    cx1, cy1, cx2, cy2 = c
    lo, hi = 0.0, 1.0
    for _ in range(40):
        s = (lo + hi) / 2
        bx = 3 * (1 - s) ** 2 * s * cx1 + 3 * (1 - s) * s * s * cx2 + s ** 3
        lo, hi = (s, hi) if bx < x else (lo, s)
    s = (lo + hi) / 2
    return 3 * (1 - s) ** 2 * s * cy1 + 3 * (1 - s) * s * s * cy2 + s ** 3


def sample(keys, t, fields):
    if t <= keys[0]["time"]:
        return [keys[0][f] for f in fields]
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"])
            c = a.get("curve", "linear")
            if c == "stepped":
                u = 0
            elif isinstance(c, list):
                u = bezier_y(c, u)
            return [a[f] + (b[f] - a[f]) * u for f in fields]
    return [keys[-1][f] for f in fields]


def mul(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def local(x, y, rot, sx, sy):
    r = math.radians(rot)
    return (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, x, y)


def pose(doc, anim, t):
    bones = {b["name"]: dict(b) for b in doc["bones"]}
    slot_att = {s["name"]: s.get("attachment") for s in doc["slots"]}
    a = doc["animations"].get(anim, {}) if anim else {}
    world = {}
    for b in doc["bones"]:
        n = b["name"]
        x, y, rot = b.get("x", 0), b.get("y", 0), b.get("rotation", 0)
        sx, sy = b.get("scaleX", 1), b.get("scaleY", 1)
        tl = a.get("bones", {}).get(n, {})
        if "rotate" in tl:
            rot += sample(tl["rotate"], t, ["value"])[0]
        if "translate" in tl:
            dx, dy = sample(tl["translate"], t, ["x", "y"])
            x, y = x + dx, y + dy
        if "scale" in tl:
            ax, ay = sample(tl["scale"], t, ["x", "y"])
            sx, sy = sx * ax, sy * ay
        m = local(x, y, rot, sx, sy)
        world[n] = mul(world[b["parent"]], m) if "parent" in b else m
    for s, tl in a.get("slots", {}).items():
        keys = tl.get("attachment", [])
        cur = slot_att[s]
        for k in keys:
            if k["time"] <= t:
                cur = k["name"]
        slot_att[s] = cur
    return world, slot_att


_cache = {}


def inner(sprite):
    if sprite not in _cache:
        text = open(os.path.join(ROOT, "assets", sprite), encoding="utf-8").read()
        m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
        body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S).replace("</svg>", "")
        _cache[sprite] = (float(m.group(1)), float(m.group(2)), body)
    return _cache[sprite]


def frame_svg(doc, anim, t, ox, oy, ppu):
    world, slot_att = pose(doc, anim, t)
    atts = {a["name"]: a for a in doc["attachments"]}
    order = sorted(range(len(doc["slots"])), key=lambda i: (doc["slots"][i].get("order", i), i))
    out = []
    page = (ppu, 0, 0, -ppu, ox, oy)
    for i in order:
        s = doc["slots"][i]
        name = slot_att[s["name"]]
        if not name:
            continue
        at = atts[name]
        W, H, body = inner(at["sprite"])
        m = mul(page, world[s["bone"]])
        m = mul(m, local(at.get("x", 0), at.get("y", 0), at.get("rotation", 0), at.get("scaleX", 1) * at["width"],
                         at.get("scaleY", 1) * at["height"]))
        m = mul(m, (1 / W, 0, 0, -1 / H, -0.5, 0.5))
        out.append('<g transform="matrix(%s)">%s</g>' % (",".join(f"{v:.5f}" for v in m), body))
    return "".join(out)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    frames = 6
    if "--frames" in sys.argv:
        frames = int(sys.argv[sys.argv.index("--frames") + 1])
        args.remove(str(frames))
    outdir, figure, anims = args[0], args[1], args[2:]
    doc = json.load(open(os.path.join(ROOT, "assets", "skeletons", figure + ".skel.json"), encoding="utf-8"))
    anims = anims or sorted(doc["animations"])
    os.makedirs(outdir, exist_ok=True)
    ppu, cw, ch = 60, 260, 300
    rows = []
    for r, an in enumerate(anims):
        dur = doc["animations"][an]["duration"]
        y0 = r * ch
        rows.append(f'<rect x="0" y="{y0}" width="{cw * frames}" height="{ch}" fill="#EAF6FF" stroke="#B0C4D8"/>')
        rows.append(f'<rect x="0" y="{y0 + ch - 40}" width="{cw * frames}" height="40" fill="#CDEBC0"/>')
        for f in range(frames):
            t = dur * f / max(1, frames - 1)
            rows.append(frame_svg(doc, an, t, cw * f + cw / 2, y0 + ch - 40, ppu))
    w, h = cw * frames, ch * len(anims)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
           + "".join(rows) + "</svg>\n")
    with open(os.path.join(outdir, f"{figure}_{'_'.join(anims)[:60]}.svg"), "w", encoding="utf-8") as fh:
        fh.write(svg)

if __name__ == "__main__":
    main()
