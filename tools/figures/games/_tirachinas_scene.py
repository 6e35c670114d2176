#!/usr/bin/env python3
"""Writes the slingshot game: its sky and the three rows of hills, the ball
and creature templates and the scene "Tirachinas" (assets/scenes/Tirachinas.json).

    python3 tools/figures/games/_tirachinas_scene.py

Three rows of hills, the far one highest and its creatures smallest; every
row has three spots with two places each. A creature rises from behind its
own hill, so each hill is drawn in front of its row's creatures and behind the
next row's."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "artgen"))

import svgkit as s  # noqa: E402
from palette import GRASS, GRASS_DARK, GREEN, PINK, SKY_LOW, SKY_TOP, WHITE, YELLOW, light, outline, shade  # noqa
from _scenekit import (ROOT, box, camera, figure, frame_pieces, obj, particles, progress_bar, sprite,  # noqa: E402
                       write_json)

ART = "art/games/slingshot/"
PX = 120
BG_W, BG_H = 2016, 1160
W_UNITS = BG_W / PX

# row: (hill top y, creature place y, shown scale, hide depth, creature order, hill order, spot xs, hill colour)
ROWS = {
    3: (0.95, 0.8, 0.42, 0.85, 2, 3, [-3.8, 0.2, 4.0], "#9BDB7A"),
    2: (-0.5, -0.7, 0.6, 1.15, 5, 6, [-4.4, -0.9, 2.9], GRASS),
    1: (-1.95, -2.1, 0.8, 1.5, 8, 9, [-2.9, 1.0, 4.4], GRASS_DARK),
}
PLACE_DX = 0.45


def wx(x):
    return (x + W_UNITS / 2) * PX


def wy(y):
    return (BG_H / PX / 2 - y) * PX


def sky_svg():
    defs = [s.lingrad("sky", 0, 0, 0, 1, [(0, SKY_TOP), (1, SKY_LOW)])]
    body = [s.rect(0, 0, BG_W, BG_H, fill="url(#sky)"), s.circle(wx(3.9), wy(2.7), 70, fill=YELLOW, op=0.95),
            s.circle(wx(3.9), wy(2.7), 96, fill=YELLOW, op=0.25)]
    for cx, cy, k in ((-2.0, 2.4, 1.0), (3.2, 2.9, 0.8), (6.4, 2.1, 0.9), (-7.0, 1.6, 0.7)):
        x, y = wx(cx), wy(cy)
        body += [s.ellipse(x, y, 110 * k, 40 * k, fill=WHITE, op=0.9), s.circle(x - 40 * k, y - 20 * k, 44 * k,
                                                                             fill=WHITE, op=0.9),
                 s.circle(x + 30 * k, y - 30 * k, 52 * k, fill=WHITE, op=0.9)]
    # far blue mountains
    body.append(s.path(f"M0,{wy(0.9)} L{wx(-6)},{wy(2.2)} L{wx(-3.5)},{wy(1.2)} L{wx(-1)},{wy(2.5)} "
                       f"L{wx(2)},{wy(1.3)} L{wx(4.5)},{wy(2.3)} L{wx(8.4)},{wy(1.0)} L{BG_W},{BG_H} L0,{BG_H} Z",
                       fill="#A9C8F0"))
    return s.doc(BG_W, BG_H, body, defs)


def hill_svg(top, bottom, color, seed):
    """A band of rounded hills with bushes along its top, full width."""
    h = (top - bottom) * PX + 60
    y0 = 40
    pts = [f"M0,{h}", f"L0,{y0 + 20}"]
    n = 7
    for i in range(n):
        x1 = BG_W * (i + 0.5) / n
        x2 = BG_W * (i + 1) / n
        bump = 26 + 14 * ((i * 7 + seed) % 3)
        pts.append(f"Q{x1},{y0 - bump} {x2},{y0 + 10 * ((i + seed) % 2)}")
    pts.append(f"L{BG_W},{h} Z")
    body = [s.path(" ".join(pts), fill=color, stroke=outline(color), sw=6)]
    body.append(s.path(" ".join(pts[:2] + pts[2:-1]), stroke=light(color), sw=8, op=0.5))
    for i in range(5):
        bx = BG_W * (0.08 + 0.21 * i + 0.03 * seed)
        body += [s.circle(bx, y0 + 24, 26, fill=shade(color)), s.circle(bx + 26, y0 + 18, 30, fill=shade(color)),
                 s.circle(bx + 12, y0 + 6, 22, fill=light(color), op=0.6)]
        body.append(s.circle(bx + 40, y0 + 40, 7, fill=[PINK, YELLOW, WHITE][(i + seed) % 3]))
    return s.doc(BG_W, h, body)


def write_art():
    root = os.path.join(ROOT, "assets", ART)
    os.makedirs(root, exist_ok=True)
    files = {"sky.svg": sky_svg()}
    for row, (top, _, _, _, _, _, _, color) in ROWS.items():
        bottom = -5.0 if row == 1 else ROWS[row - 1][0] - 0.4
        files["hill_%d.svg" % row] = hill_svg(top, bottom, color, row)
    for name, text in files.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            f.write(text)
        with open(os.path.join(root, name[:-4] + ".json"), "w", encoding="utf-8") as f:
            # the hills hang from their top edge: the pivot is the top of the picture
            pivot = '"pivot": [0.5, 1], ' if name != "sky.svg" else ""
            f.write('{%s"pixelsPerUnit": %d}\n' % (pivot, PX))


def creature_template(name, skel, scale, voice, anims):
    idle, inn, hit, out = anims
    return {"objects": [obj(name, comps=[
        box((1.3, 1.6), (0, 0.8), trigger=True),
        {"type": "Tirachinas::Enemy", "_shot": name + "/Splat:engine::ParticleSystem",
         "enemySkeleton": name + "/Figure:engine::SkeletonAnimation", "idleAnim": idle, "inAnim": inn,
         "hitAnim": hit, "outAnim": out, "_characterId": voice}], children=[
        obj("Figure", scale=[scale, scale], comps=[figure(skel, order=8)]),
        obj("Splat", pos=[0, 1.2], comps=[particles(
            order=15, looping=False, duration=0.3, rateOverTime=0, bursts=[{"time": 0, "count": 16}],
            startLifetime=[0.3, 0.6], startSpeed=[1.5, 3.2], startSize=[0.12, 0.26], gravityModifier=0.9,
            startColors=["#5BCB5BFF", "#8FE37AFF", "#3FA34DFF"])])])]}


def ball_template():
    return {"objects": [obj("SlingBall", tag="Ball", comps=[
        sprite(ART + "ball.svg", 14),
        {"type": "engine::CircleCollider", "radius": 0.2},
        {"type": "engine::RigidBody", "gravityScale": 0, "collisionDetection": "Continuous"},
        {"type": "Tirachinas::Ball", "rb": "SlingBall:engine::RigidBody"}])]}


CREATURES = ["templates/Tirachinas/WolfCreature.json", "templates/Tirachinas/Gearbot.json",
             "templates/Tirachinas/Bear.json"]


def spot(row, i, x):
    top, place_y, scale, hide, corder, _, _, _ = ROWS[row]
    name = "Spot%d" % (i + 1)
    path = "Rows/Row%d/%s" % (row, name)
    return obj(name, pos=[x, place_y], comps=[{
        "type": "Tirachinas::Spot", "enemyOptions": CREATURES,
        "spotPositions": [path + "/Place1", path + "/Place2"], "scale1": [scale * 0.4, scale * 0.4, 1],
        "scale2": [scale, scale, 1], "hidePosition": path + "/Hide", "sortingOrder": corder}], children=[
        obj("Place1", pos=[-PLACE_DX, 0]), obj("Place2", pos=[PLACE_DX, 0]), obj("Hide", pos=[0, -hide])])


def scene():
    rows = []
    for row in (3, 2, 1):
        top, _, _, _, _, horder, xs, _ = ROWS[row]
        rows.append(obj("Row%d" % row, children=[spot(row, i, x) for i, x in enumerate(xs)] + [
            obj("Hill", pos=[0, top + 40 / PX], comps=[sprite(ART + "hill_%d.svg" % row, horder)])]))
    sling = obj("Slingshot", pos=[0, -3.65], comps=[
        box((1.8, 2.4), (0, 1.0)),
        {"type": "Tirachinas::Tirachinas", "slingSkeleton": "Slingshot/Figure:engine::SkeletonAnimation",
         "ballPoint": "Slingshot/BallPoint"}], children=[
        obj("Figure", comps=[figure("skeletons/Slingshot", "still", order=12)]),
        obj("BallPoint", pos=[0, 1.56], comps=[sprite(ART + "ball.svg", 13)])])
    parade = obj("Parade", pos=[0, -1.4], comps=[{
        "type": "Tirachinas::EndGameEnemies",
        "_characters": ["Parade/Wolf:engine::SkeletonAnimation", "Parade/Gearbot:engine::SkeletonAnimation",
                        "Parade/Bear:engine::SkeletonAnimation"]}], children=[
        obj("Wolf", pos=[-3.2, -1.9], scale=[0.75, 0.75], comps=[figure("skeletons/Wolf", "sad", order=30)]),
        obj("Gearbot", pos=[0, -1.9], scale=[1.2, 1.2], comps=[figure("skeletons/Gearbot", "out", order=30)]),
        obj("Bear", pos=[3.2, -1.9], scale=[1.2, 1.2], comps=[figure("skeletons/Bear", "out", order=30)])])
    controller = obj("Controller", comps=[{
        "type": "Tirachinas::Controller", "GameName": "SLINGSHOT", "Iterations": 5, "backgroundSound": "Music/game",
        "instructionSound": "Narrations/en/slingshot_instruction", "ballTemplate": "templates/Tirachinas/SlingBall.json",
        "ballSpeed": 6, "enemyShowMin": 2.4, "enemyShowMax": 3.6, "spawnTime": 0.9,
        "spots1": ["Rows/Row1/Spot%d:Tirachinas::Spot" % (i + 1) for i in range(3)],
        "spots2": ["Rows/Row2/Spot%d:Tirachinas::Spot" % (i + 1) for i in range(3)],
        "spots3": ["Rows/Row3/Spot%d:Tirachinas::Spot" % (i + 1) for i in range(3)],
        "progressBar": "ProgressBar:ProgressBar", "soundPull": "Sounds/slingshot_pull", "soundThrow": "Sounds/throw",
        "soundHit": "Sounds/slime_splat", "_endGameEnemies": "Parade:Tirachinas::EndGameEnemies",
        "_slingshot": "Slingshot", "_countDown": "CountDown:FullScreenCountDown"}])
    objects = [camera("#6CCBF5FF"), obj("Sky", comps=[sprite(ART + "sky.svg", 0, "Background")]),
               obj("Rows", children=rows), sling, parade, progress_bar("ProgressBar", [5.95, 0.75], scale=0.8)]
    objects += frame_pieces()
    objects.append(controller)
    return {"settings": {"physics": {"gravity": [0, 0]}}, "objects": objects}


def main():
    write_art()
    write_json("templates/Tirachinas/SlingBall.json", ball_template())
    write_json("templates/Tirachinas/WolfCreature.json",
               creature_template("WolfCreature", "skeletons/Wolf", 0.5, "WOLF", ("idle", "evil", "scare", "sad")))
    write_json("templates/Tirachinas/Gearbot.json",
               creature_template("Gearbot", "skeletons/Gearbot", 1.0, "GEARBOT", ("idle", "in", "hit", "out")))
    write_json("templates/Tirachinas/Bear.json",
               creature_template("Bear", "skeletons/Bear", 1.0, "BEAR", ("idle", "in", "hit", "out")))
    print("wrote", write_json("scenes/Tirachinas.json", scene()))


if __name__ == "__main__":
    main()
