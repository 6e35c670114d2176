#!/usr/bin/env python3
"""Writes the marble machine race: its workshop background, the marble
template and the scene "new_MarbleRace" (assets/scenes/new_MarbleRace.json).

    python3 tools/figures/games/_marblerace_scene.py

The run: three machines on the upper shelf rolling right (wheel, spring box,
tube), the tube drops the marble onto the lower bench, where it rolls left
through the conveyor, a second spring box and a second wheel into the bottle.
The wolf and the repairing child stand left of each machine."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "artgen"))

import svgkit as s  # noqa: E402
from palette import BROWN, CREAM, GRASS, GRASS_DARK, SKY_LOW, SKY_TOP, WHITE, YELLOW, light, outline, shade  # noqa
from _scenekit import box, figure, frame_pieces, obj, particles, progress_bar, sprite, write_json, ROOT  # noqa

ART = "art/games/marblerace/"
SHELF_A, SHELF_B, GROUND = 0.3, -2.2, -3.3   # floors (world y)
CRADLE = 1.1                                  # marble above a machine's floor
PX = 120                                      # background pixels per world unit
BG_W, BG_H = 2016, 1160                       # covers 20:9 and the 4:3 zoom

# (name, component, figure, x, floor, flipped figure)
RUN = [
    ("Wheel", "MarbleRace::FirstMachine", "MachineWheel", -4.0, SHELF_A, False),
    ("Spring", "MarbleRace::SecondMachine", "MachineSpring", -1.2, SHELF_A, False),
    ("Tube", "MarbleRace::FourthMachine", "MachineTube", 3.6, SHELF_A, True),
    ("Conveyor", "MarbleRace::ThirdMachine", "MachineConveyor", 1.6, SHELF_B, False),
    ("Spring2", "MarbleRace::SecondMachine", "MachineSpring", -1.0, SHELF_B, False),
    ("Wheel2", "MarbleRace::FirstMachine", "MachineWheel", -3.6, SHELF_B, False),
]
WORK_CLIPS = {"MachineWheel": "machine_work_wheel", "MachineSpring": "machine_work_spring",
              "MachineConveyor": "machine_work_belt", "MachineTube": "machine_work_tube"}
BOTTLE = (-5.45, GROUND + 0.05)
BOTTLE_SCALE = 0.8
CHILD_REST = (5.25, GROUND + 0.95)   # the object is the finger's point, the feet 0.7 lower
HOLD = 0.7


def wx(x):
    return (x + BG_W / PX / 2) * PX


def wy(y):
    return (BG_H / PX / 2 - y) * PX


def background_svg():
    W, H = BG_W, BG_H
    wall = "#FBE3C2"
    body = [s.rect(0, 0, W, H, fill=wall)]
    # soft wallpaper stripes
    for i in range(0, W, 96):
        body.append(s.rect(i, 0, 40, H, fill="#F6D7B0", op=0.6))
    # a big window with sky and hills, top right
    x0, y0, w, h = wx(-2.2), wy(3.2), 3.2 * PX, 1.7 * PX
    body += [s.rect(x0 - 14, y0 - 14, w + 28, h + 28, rx=24, fill=BROWN, stroke=outline(BROWN), sw=6),
             s.rect(x0, y0, w, h, rx=14, fill=SKY_TOP),
             s.rect(x0, y0 + h * 0.55, w, h * 0.45, rx=0, fill=SKY_LOW),
             s.ellipse(x0 + w * 0.3, y0 + h, w * 0.45, h * 0.35, fill=GRASS),
             s.ellipse(x0 + w * 0.8, y0 + h, w * 0.4, h * 0.28, fill=GRASS_DARK),
             s.circle(x0 + w * 0.82, y0 + h * 0.3, 26, fill=YELLOW),
             s.line(x0 + w / 2, y0, x0 + w / 2, y0 + h, stroke=BROWN, sw=10)]
    # floor
    floor = "#D9A46A"
    body.append(s.rect(0, wy(GROUND + 0.1), W, H - wy(GROUND + 0.1), fill=floor))
    for i in range(0, W, 150):
        body.append(s.line(i, wy(GROUND + 0.1), i + 60, H, stroke=shade(floor), sw=4, op=0.5))
    body.append(s.rect(0, wy(GROUND + 0.1) - 8, W, 16, fill=shade(floor)))
    # the upper shelf and the lower bench the machines stand on
    wood = "#C98B4E"
    for y, x1, x2 in ((SHELF_A, -5.4, 4.7), (SHELF_B, -4.9, 3.0)):
        body.append(s.rect(wx(x1), wy(y), (x2 - x1) * PX, 26, rx=10, fill=wood, stroke=outline(wood), sw=5))
        body.append(s.rect(wx(x1) + 10, wy(y) + 4, (x2 - x1) * PX - 20, 6, rx=3, fill=light(wood)))
    for x in (-5.0, 4.3):  # shelf brackets
        body.append(s.path(f"M{wx(x)},{wy(SHELF_A) + 26} L{wx(x)},{wy(SHELF_A) + 90} L{wx(x) + 50},"
                           f"{wy(SHELF_A) + 26} Z", fill=wood, stroke=outline(wood), sw=5))
    for x in (-4.6, 2.7):  # bench legs
        body.append(s.rect(wx(x) - 14, wy(SHELF_B) + 26, 28, (SHELF_B - GROUND) * PX - 14, rx=8, fill=wood,
                           stroke=outline(wood), sw=5))
    # rails the marble rolls on
    rail = "#8C96AB"
    for y, x1, x2 in ((SHELF_A + CRADLE - 0.22, -6.9, 3.2), (SHELF_B + CRADLE - 0.22, -5.5, 2.4)):
        body.append(s.line(wx(x1), wy(y), wx(x2), wy(y), stroke=outline(rail), sw=14))
        body.append(s.line(wx(x1), wy(y), wx(x2), wy(y), stroke=rail, sw=8))
    # the marble comes in through a hatch on the left
    body.append(s.rect(wx(-6.9), wy(SHELF_A + CRADLE + 0.45), 0.9 * PX, 0.9 * PX, rx=20, fill="#6B5B95",
                       stroke=outline("#6B5B95"), sw=6))
    return s.doc(W, H, body)


def write_art():
    path = os.path.join(ROOT, "assets", ART, "workshop.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(background_svg())
    with open(path[:-4] + ".json", "w", encoding="utf-8") as f:
        f.write('{"pixelsPerUnit": %d}\n' % PX)


def machine(i, name, comp, skel, x, floor, flipped):
    side = -1.0
    mx = x
    init_y = floor + CRADLE
    children = [
        obj("Figure", comps=[figure("skeletons/" + skel, order=10, scaleX=-1 if flipped else 1)]),
        obj("InitPos", pos=[mx, init_y]),
        obj("BreakPos", pos=[mx + (0.6 if floor == SHELF_A else -0.6), init_y]),
        obj("RepairPos", pos=[mx + side * 1.05, floor + HOLD]),
        obj("WolfBreakPos", pos=[mx + side * 1.0, floor + 1.67]),
        obj("Sparks", pos=[0, 1.3], comps=[particles(
            order=24, looping=True, rateOverTime=6, startLifetime=[0.3, 0.6], startSpeed=[1.5, 3],
            startSize=[0.12, 0.22], gravityModifier=0.6, angle=90, spread=120,
            sprites=[ART + "spark.svg"])]),
        obj("SmokePuffs", pos=[0, 1.5], comps=[particles(
            order=23, looping=True, rateOverTime=3, startLifetime=[1.0, 1.6], startSpeed=[0.3, 0.6],
            startSize=[0.35, 0.6], sizeOverLifetime=[0.6, 1.4], angle=90, spread=40,
            colorOverLifetime={"keys": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}]},
            sprites=[ART + "puff.svg"])]),
    ]
    if name == "Tube":
        children.append(obj("EndPos", pos=[mx - 1.15, SHELF_A - 0.95]))
    # children are placed relative to the machine: make the positions local
    for c in children[1:]:
        if "position" in c and c["name"] not in ("Sparks", "SmokePuffs"):
            c["position"] = [round(c["position"][0] - mx, 3), round(c["position"][1] - floor, 3)]
    path = "Run/" + name
    size = (2.3, 2.2) if name != "Tube" else (2.2, 3.0)
    offset = (0, 1.05) if name != "Tube" else (-0.2, 0.7)
    comp_fields = {"type": comp, "GeneralSkeleton": path + "/Figure:engine::SkeletonAnimation",
                   "InitPos": path + "/InitPos", "BreakPos": path + "/BreakPos", "RepairPos": path + "/RepairPos",
                   "WolfBreakPos": path + "/WolfBreakPos", "_timeToArrive": 3.0,
                   "DefaultClip": "Sounds/" + WORK_CLIPS[skel], "BrokenClip": "Sounds/machine_broken",
                   "Particles": [path + "/Sparks:engine::ParticleSystem", path + "/SmokePuffs:engine::ParticleSystem"]}
    if name == "Tube":
        comp_fields["EndPos"] = path + "/EndPos"
    if comp == "MarbleRace::ThirdMachine":
        comp_fields["GeneralParticles"] = path + "/Landing:engine::ParticleSystem"
        children.append(obj("Landing", pos=[0, CRADLE], comps=[particles(
            order=24, looping=False, duration=0.3, rateOverTime=0, bursts=[{"time": 0, "count": 10}],
            startLifetime=[0.3, 0.5], startSpeed=[1, 2], startSize=[0.08, 0.15], angle=90, spread=160,
            startColors=["#FFFFFFFF", "#FFD23FFF"])]))
    return obj(name, pos=[mx, floor], comps=[box(size, offset, trigger=True), comp_fields], children=children)


def scene():
    run = [machine(i, *m) for i, m in enumerate(RUN)]
    start = obj("StartPos", pos=[-5.6, SHELF_A + CRADLE])
    bx, by = BOTTLE
    bottle = obj("Bottle", pos=[bx, by], scale=[BOTTLE_SCALE, BOTTLE_SCALE], children=[
        obj("Figure", comps=[figure("skeletons/RunBottle", order=8)]),
        obj("Front", pos=[0, 1.17], comps=[sprite(ART + "bottle_front.svg", 30)]),
        obj("Bottom", pos=[0, 0.12], comps=[box((1.6, 0.2))]),
        obj("Left", pos=[-0.86, 0.9], comps=[box((0.14, 1.6))]),
        obj("Right", pos=[0.86, 0.9], comps=[box((0.14, 1.6))]),
        obj("Target", pos=[0, 2.6]),
    ])
    wolf = obj("Wolf", active=False, pos=[0, 0], children=[
        obj("Portal", pos=[0, -1.67], comps=[figure("skeletons/Portal", order=18)]),
        obj("PortalFront", pos=[0, -1.8], comps=[sprite(ART + "portal_front.svg", 22)]),
        obj("Rising", pos=[0, -3.87], children=[
            obj("Figure", scale=[0.2, 0.2], comps=[figure("skeletons/Wolf", order=20)])]),
        obj("PortalSparkles", pos=[0, -1.6], comps=[particles(
            order=23, looping=True, rateOverTime=14, startLifetime=[0.5, 0.9], startSpeed=[0.4, 1.2],
            startSize=[0.08, 0.16], angle=90, spread=70, startColors=["#C9A7FFFF", "#FFFFFFFF", "#FFD23FFF"])]),
    ])
    child = obj("Character", pos=list(CHILD_REST) + [-0.5], comps=[
        box((1.1, 1.6), (0, -0.05)), {"type": "MarbleRace::CharacterMove",
                                      "Skeleton": "Character/Figure:engine::SkeletonAnimation"}], children=[
        obj("Figure", pos=[0, -HOLD], scale=[0.55, 0.55], comps=[figure("skeletons/Pello", order=26)]),
        obj("Trail", comps=[{"type": "engine::TrailRenderer", "time": 0.35, "startWidth": 0.35, "endWidth": 0,
                             "sortingOrder": 25, "minVertexDistance": 0.08,
                             "startColor": "#FFFFFFB0", "endColor": "#FFFFFF00"}]),
        progress_bar("RepairBar", [0.7, 0.35], scale=0.3, layer="Default", order=40),
    ])
    # the bar's paths are relative to its own file position: fix them up
    bar = child["children"][2]
    for k in ("_contentMask", "_barParticles", "_content1", "_content2"):
        bar["components"][0][k] = "Character/" + bar["components"][0][k]
    grad = {"Pello": "#FFD23F", "Odrin": "#5BCB5B", "Mina": "#FF70A6", "Bastel": "#2EC4B6"}
    trails = [{"keys": [{"time": 0, "color": c + "E0"}, {"time": 1, "color": c + "00"}]} for c in grad.values()]
    controller = obj("Controller", comps=[{
        "type": "MarbleRace::Controller", "GameName": "MARBLE_MACHINE", "backgroundSound": "Music/game",
        "instructionSound": "Narrations/en/marble_machine_instruction",
        "_machineSteps": ["Run/%s:%s" % (m[0], m[1]) for m in RUN],
        "_characters": ["Character:MarbleRace::CharacterMove"],
        "_progressBar": "ProgressBar:ProgressBar", "_maxIterations": 3, "TimeToCompleteRepair": 3,
        "Smoke": "Smoke:engine::ParticleSystem", "_wolfHitParticles": "WolfHits:engine::ParticleSystem",
        "_trailCharacter": "Character/Trail:engine::TrailRenderer", "_colorsTrail": trails,
        "CameraShake": "Main Camera:CameraShake", "_maxBrokenMachinesByBall": 2, "_maxIndexDestroy": 2,
        "_breakTime": [5, 10], "_wolf": "Wolf", "_wolfSkeleton": "Wolf/Rising/Figure:engine::SkeletonAnimation",
        "_particles": ["Wolf/PortalSparkles:engine::ParticleSystem"], "_startPosBall": "StartPos",
        "_ballTemplate": "templates/MarbleRace/RunMarble.json", "WrongBall": "Sounds/wrong_ball",
        "_wolfAppears": "Sounds/wolf_appears", "_ballHit": "Sounds/bottle_marble_drop",
        "_ambient": "Sounds/machine_hum", "FallBallOverConvoyer": "Sounds/fall_on_conveyor",
        "Repair": "Sounds/repair", "Break": "Sounds/machine_break", "_bottlePos": "Bottle/Target",
        "_countDown": "CountDown:FullScreenCountDown"}])
    from _scenekit import camera
    objects = [camera("#FBE3C2FF"),
               obj("Background", comps=[sprite(ART + "workshop.svg", 0, "Background")]),
               start, obj("Run", children=run), bottle, wolf,
               obj("Smoke", comps=[particles(order=28, looping=False, duration=0.5, rateOverTime=0,
                                             bursts=[{"time": 0, "count": 14}], startLifetime=[0.6, 1.1],
                                             startSpeed=[0.8, 2.0], startSize=[0.4, 0.8],
                                             sizeOverLifetime=[0.6, 1.5], sprites=[ART + "puff.svg"],
                                             colorOverLifetime={"keys": [{"time": 0, "color": "#FFFFFFFF"},
                                                                         {"time": 1, "color": "#FFFFFF00"}]})]),
               obj("WolfHits", comps=[particles(order=29, looping=False, duration=0.3, rateOverTime=0,
                                                bursts=[{"time": 0, "count": 8}], startLifetime=[0.3, 0.6],
                                                startSpeed=[2, 4], startSize=[0.15, 0.3], gravityModifier=0.8,
                                                sprites=[ART + "bolt.svg", ART + "spark.svg"])]),
               child,
               progress_bar("ProgressBar", [5.95, 0.75], scale=0.8)]
    objects += frame_pieces()
    objects.append(controller)
    return {"settings": {"physics": {"gravity": [0, -9.81]}}, "objects": objects}


def marble_template():
    return {"objects": [obj("RunMarble", comps=[sprite(ART + "marble.svg", 15)], children=[
        obj("Trail", active=False, comps=[{"type": "engine::TrailRenderer", "time": 0.4, "startWidth": 0.3,
                                           "endWidth": 0, "sortingOrder": 4, "startColor": "#3A86FFC0",
                                           "endColor": "#3A86FF00"}])])]}


def main():
    write_art()
    print("wrote", write_json("templates/MarbleRace/RunMarble.json", marble_template()))
    print("wrote", write_json("scenes/new_MarbleRace.json", scene()))


if __name__ == "__main__":
    main()
