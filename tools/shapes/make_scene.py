#!/usr/bin/env python3
"""Writes assets/scenes/Shapes.json, the shapes game's scene, from the shape
geometry in tools/artgen/shapes.py: every shape with each accepted way to
trace it (closed shapes from every corner in both directions, open ones from
either end), the tutorial hand's path over the first four shapes, and the
layout. Run: python3 tools/shapes/make_scene.py (then check the scene with
pello_tests --gtest_filter='Shapes*')."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "artgen"))
from shapes import SHAPES  # noqa: E402

# Where the outline settles while the child traces it, and how large.
TARGET = (-0.2, 0.35)
TARGET_SCALE = 1.0
POP = (0.0, 1.7)       # where it pops up
POP_SCALE = 0.55
CHILD = (-4.45, -3.15)
WOLF = (4.55, -3.15)
WOLF_HAND = (3.9, -1.25)
HAND_SCALE = 0.36      # the marbles' flight is written in the hand's units: -21.5 is at the child's shield
ART = "art/games/shapes/"


def direction(a, b):
    d = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    return 180 if round(d) == -180 else int(round(d))


def tours(corners, closed):
    n = len(corners)
    paths = []
    if closed:
        for s in range(n):
            paths.append([corners[(s + k) % n] for k in range(n + 1)])
            paths.append([corners[(s - k) % n] for k in range(n + 1)])
    else:
        paths = [list(corners), list(reversed(corners))]
    out = []
    for p in paths:
        lst = [direction(p[i], p[i + 1]) for i in range(len(p) - 1)]
        if lst not in out:
            out.append(lst)
    return out


def world(p):
    return [round(TARGET[0] + p[0] * TARGET_SCALE, 3), round(TARGET[1] + p[1] * TARGET_SCALE, 3)]


def hand_path(corners, closed):
    pts = [world(p) for p in corners] + ([world(corners[0])] if closed else [])
    if len(pts) == 2:  # a straight line: through its middle
        pts = [pts[0], [round((pts[0][0] + pts[1][0]) / 2, 3), round((pts[0][1] + pts[1][1]) / 2, 3)], pts[1]]
    return {"_init": pts[0], "_middle": pts[1], "_end": pts[2], "_further": pts[3:]}


def O(name, pos=None, scale=None, comps=(), children=(), active=True, rot=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if scale is not None:
        o["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale]
    if rot is not None:
        o["rotation"] = rot
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def SR(sprite=None, layer="Default", order=0, color=None, **kw):
    c = {"type": "engine::SpriteRenderer", "sortingLayer": layer, "sortingOrder": order}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(kw)
    return c


def holder(name, group, active_shape):
    outline_sprite = ART + f"outline_{active_shape}.svg"
    fill_sprite = ART + f"fill_{active_shape}.svg"
    done = O("Done", active=False, children=[
        O("Glow", scale=1.15, comps=[SR(ART + "timer_mask.svg", order=18, color="#FFF6B000")]),
        O("Fill", comps=[SR(fill_sprite, order=20)]),
        O("Outline", comps=[SR(outline_sprite, order=21)])])
    todo = O("ToDo", children=[
        O("Ghost", comps=[SR(fill_sprite, order=19, color="#FFFFFF55")]),
        O("Fill", comps=[SR(fill_sprite, order=20, color="#FFFFFFD0", maskInteraction="VisibleInsideMask",
                            maskGroup=group)]),
        O("Outline", comps=[SR(outline_sprite, order=21)]),
        O("Timer", comps=[{"type": "engine::SpriteMask", "sprite": ART + "timer_mask.svg", "alphaCutoff": 0,
                           "group": group}])])
    return O(name, pos=POP, scale=POP_SCALE, children=[done, todo])


def trail(name, width, color, order):
    return O(name, comps=[{"type": "engine::TrailRenderer", "sortingLayer": "Default", "sortingOrder": order,
                           "time": 30, "emitting": False, "minVertexDistance": 0.04, "startWidth": width,
                           "endWidth": width, "startColor": color, "endColor": color, "capVertices": 6}])


def line_template(name, width, color, order):
    return O(name, active=False, comps=[{"type": "engine::LineRenderer", "sortingLayer": "Default",
                                         "sortingOrder": order, "startWidth": width, "endWidth": width,
                                         "startColor": color, "endColor": color, "capVertices": 6}])


def progress_bar():
    # on the game's own layer, so the finish screen (layer Overlay) covers it
    mask = "VisibleInsideMask"
    return O("ProgressBar", pos=(5.85, -0.55), comps=[{"type": "ProgressBar", "_contentMask": "ProgressBar/Fill",
             "_barParticles": "ProgressBar/Sparkles", "_content1": "ProgressBar/Content/Tile1",
             "_content2": "ProgressBar/Content/Tile2"}], children=[
        O("Frame", comps=[SR("art/ui/progress/progress_frame.svg", "Default", 90)]),
        O("Content", children=[
            O(t, comps=[SR("art/ui/progress/progress_fill.svg", "Default", 91, drawMode="Tiled", size=[0.44, 3.6],
                           maskInteraction=mask, maskGroup="bar")]) for t in ("Tile1", "Tile2")]),
        O("Fill", pos=(0, -1.8), children=[O("Area", pos=(0, 1.8), comps=[
            {"type": "engine::SpriteMask", "size": [0.54, 3.6], "group": "bar"}])]),
        O("Star", pos=(0, 2.05), scale=0.7, comps=[SR("art/ui/progress/progress_star.svg", "Default", 93)]),
        O("Sparkles", comps=[{"type": "engine::ParticleSystem", "sortingLayer": "Default", "sortingOrder": 92,
                              "looping": True, "playOnAwake": False, "rateOverTime": 30, "startLifetime": [0.4, 0.8],
                              "startSpeed": [0.3, 1.0], "startSize": [0.08, 0.16],
                              "startColors": ["#FFF6B0FF", "#FFFFFFFF"], "shape": "Box", "boxSize": [0.4, 3.6],
                              "sizeOverLifetime": [1, 0], "maskInteraction": mask, "maskGroup": "bar"}])])


def countdown():
    digits = [O(str(n), pos=(0, 0.2), comps=[SR(f"art/ui/countdown/digit_{n}.svg", "OverlayFront", 600)])
              for n in (3, 2, 1)]
    cd = O("CountDown", comps=[{"type": "FullScreenCountDown", "_countDownItems": [f"CountDown/Panel/{n}" for n in (3, 2, 1)],
                                "_soundEffects": [f"Sounds/countdown_{n}" for n in (3, 2, 1)], "_overlay": "PlayOverlay",
                                "_playButton": "PlayOverlay/Play:engine::Button"}],
           children=[O("Panel", children=digits)])
    rt = lambda amin, amax, size: {"type": "engine::RectTransform", "anchorMin": amin, "anchorMax": amax,
                                   "pivot": [0.5, 0.5], "sizeDelta": size}
    overlay = O("PlayOverlay", active=False, comps=[{"type": "engine::Canvas", "referenceResolution": [1280, 720],
                                                     "matchWidthOrHeight": 0.5}], children=[
        O("Dim", comps=[rt([0, 0], [1, 1], [0, 0]), {"type": "engine::Image", "color": "#2A2350A0"}]),
        O("Play", comps=[rt([0.5, 0.5], [0.5, 0.5], [240, 240]),
                         {"type": "engine::Image", "color": "#FFFFFFFF", "sprite": "art/ui/buttons/button_round_green.svg"},
                         {"type": "engine::Button"}], children=[
            O("Icon", comps=[rt([0, 0], [1, 1], [-70, -70]),
                             {"type": "engine::Image", "color": "#FFFFFFFF", "sprite": "art/ui/icons/play.svg",
                              "preserveAspect": True, "raycastTarget": False}])])])
    return [cd, overlay]


def scene():
    shapes = []
    for name, corners, closed, _ in SHAPES:
        shapes.append({"name": name, "angles": [{"angles": a} for a in tours(corners, closed)],
                       "template": ART + f"outline_{name}.svg", "fill": ART + f"fill_{name}.svg",
                       "corners": [[round(x, 3), round(y, 3)] for x, y in corners]})
    hands = [hand_path(c, closed) for _, c, closed, _ in SHAPES[:4]]
    clouds = [O(f"Cloud{i}", pos=p, scale=s, comps=[SR(ART + "cloud.svg", "Background", 2, color="#FFFFFFE6")])
              for i, (p, s) in enumerate([((-5.2, 2.0), 1.0), ((-1.3, 2.9), 0.8), ((2.6, 2.2), 1.1), ((6.3, 2.8), 0.9),
                                          ((-8.0, 2.6), 0.85)])]
    marbles = [f"art/ui/marbles/marble_{c}.svg" for c in ("red", "blue", "green", "yellow", "purple", "orange")]
    objects = [
        O("Main Camera", tag="MainCamera", comps=[{"type": "engine::Camera", "halfHeight": 3.75, "background": "#D4F3FFFF"},
                                                 {"type": "ScreenResolution", "_currentCamera": "Main Camera:engine::Camera"},
                                                 {"type": "CameraShake", "_xSoftMovement": [-0.18, 0.18],
                                                  "_ySoftMovement": [-0.12, 0.12], "_time": 0.12, "_iterations": 3}]),
        O("Background", comps=[SR("art/backgrounds/shapes_meadow.svg", "Background", 0)]),
        O("Layers", comps=[{"type": "Shapes::Parallax", "parallaxLayers": ["Layers/Clouds", "Layers/Hills", "Layers/Bushes"],
                            "parallaxFactors": [1, 0.6, 1]}], children=[
            O("Clouds", pos=(1.0, 0), children=clouds),
            O("Hills", pos=(0.6, -1.05), comps=[SR(ART + "hills.svg", "Background", 3)]),
            O("Bushes", pos=(0.45, -2.45), comps=[SR(ART + "bushes.svg", "Background", 4)])]),
        O("Geometry", children=[
            holder("Outline1", "outline1", SHAPES[0][0]),
            holder("Outline2", "outline2", SHAPES[0][0]),
            O("Drawer", pos=TARGET, comps=[{"type": "Shapes::ShapeDrawer", "_trail": "Geometry/Drawer/Trail:engine::TrailRenderer",
                                            "_trail2": "Geometry/Drawer/Trail2:engine::TrailRenderer",
                                            "pointsParent": "Geometry/Drawer/Points", "pointsParent2": "Geometry/Drawer/Points2",
                                            "pointTemplate": "Geometry/Drawer/PointTemplate",
                                            "pointTemplate2": "Geometry/Drawer/PointTemplate2",
                                            "linesParent": "Geometry/Drawer/Lines",
                                            "lineTemplate": "Geometry/Drawer/LineTemplate",
                                            "lineTemplate2": "Geometry/Drawer/LineTemplate2",
                                            "pointSounds": ["Sounds/tracing_point_1", "Sounds/tracing_point_2",
                                                            "Sounds/tracing_point_3"]}], children=[
                trail("Trail2", 0.4, "#9B5DE5FF", 30), trail("Trail", 0.22, "#FFE066FF", 31),
                O("Lines"), O("Points2"), O("Points"),
                line_template("LineTemplate2", 0.14, "#3B335599", 32), line_template("LineTemplate", 0.06, "#FFFFFFE6", 33),
                O("PointTemplate2", active=False, scale=0.55, comps=[SR(ART + "corner_dot_back.svg", order=34)]),
                O("PointTemplate", active=False, scale=0.55, comps=[SR(ART + "corner_dot.svg", order=35)])])]),
        O("Child", pos=CHILD, scale=0.9, comps=[{"type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Pello",
                                                  "animationName": "idle_defense", "loop": True, "sortingOrder": 10}]),
        O("Wolf", pos=WOLF, scale=0.9, comps=[{"type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Wolf",
                                                "animationName": "idle", "loop": True, "sortingOrder": 10}]),
        O("WolfHand", pos=WOLF_HAND, scale=HAND_SCALE, children=[
            O("Marble", active=False, scale=1.25, comps=[SR(marbles[0], order=40)])]),
        progress_bar(),
        O("HandTrail", comps=[{"type": "engine::TrailRenderer", "sortingLayer": "Overlay", "sortingOrder": 55, "time": 0,
                               "minVertexDistance": 0.05, "startWidth": 0.22, "endWidth": 0.05,
                               "startColor": "#FFD23FE0", "endColor": "#FFD23F00", "capVertices": 6}]),
        O("WrongOverlay", comps=[SR(None, "OverlayFront", 500, color="#FF5A5FFF"), {"type": "ScreenCover"}]),
        O("Effects", comps=[{"type": "ProgressEffects", "_winParticlesTemplate": "templates/WinParticles.json",
                             "_winParticlesSoundFX": "Sounds/win_particles",
                             "_wrongOverlay": "WrongOverlay:engine::SpriteRenderer", "_maxOverlayAlpha": 0.45,
                             "_wrongSoundFX": "Sounds/wrong_boing", "_finishGameWinFX": "Sounds/win_fanfare",
                             "_finishGameLoseFX": "Music/finish_lose"}]),
        {"name": "CharacterExpressions", "template": "templates/CharacterExpressions.json"},
        *countdown(),
        O("Controller", comps=[{
            "type": "Shapes::Controller", "GameName": "GEOMETRIC_SHAPES", "Iterations": 5,
            "backgroundSound": "Music/game", "instructionSound": "Narrations/en/geometric_shapes_instruction",
            "shapeDrawer": "Geometry/Drawer:Shapes::ShapeDrawer", "_handInstructions": hands, "shapes": shapes,
            "tolerance": 35, "shape": "Geometry/Outline1/ToDo/Outline:engine::SpriteRenderer",
            "shape2": "Geometry/Outline2/ToDo/Outline:engine::SpriteRenderer",
            "_outlines": ["Geometry/Outline1/Done/Outline:engine::SpriteRenderer"],
            "_outlines2": ["Geometry/Outline2/Done/Outline:engine::SpriteRenderer"],
            "_fills": [f"Geometry/Outline1/{p}:engine::SpriteRenderer" for p in ("Done/Fill", "ToDo/Fill", "ToDo/Ghost")],
            "_fills2": [f"Geometry/Outline2/{p}:engine::SpriteRenderer" for p in ("Done/Fill", "ToDo/Fill", "ToDo/Ghost")],
            "_geomtry": "Geometry", "parallax": "Layers:Shapes::Parallax",
            "template": "Geometry/Outline1", "template2": "Geometry/Outline2",
            "templateTargetPos": [TARGET[0], TARGET[1], 0], "templateTargetScale": [TARGET_SCALE, TARGET_SCALE, 1],
            "iterationTime": 6, "fillerMask": "Geometry/Outline1/ToDo/Timer:engine::SpriteMask",
            "fillerMask2": "Geometry/Outline2/ToDo/Timer:engine::SpriteMask", "nShapes": 1,
            "progressBar": "ProgressBar:ProgressBar", "_character": "Child:engine::SkeletonAnimation",
            "_wolf": "Wolf:engine::SkeletonAnimation", "canica": "WolfHand/Marble", "wolfHand": "WolfHand",
            "_cameraShake": "Main Camera:CameraShake", "soundThrow": "Sounds/throw", "soundHit": "Sounds/hit",
            "soundShield": "Sounds/shield", "soundShapeIn": "Sounds/shape_appear", "soundShapeOut": "Sounds/shape_settle",
            "soundCanicaExplode": "Sounds/marble_burst", "_marblesSprites": marbles, "_handTrail": "HandTrail:engine::TrailRenderer",
            "_marblesAmount": 6, "_countDown": "CountDown:FullScreenCountDown", "_minStrokeLength": 1.2}])]
    return {"objects": objects}


def main():
    path = os.path.join(ROOT, "assets", "scenes", "Shapes.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
