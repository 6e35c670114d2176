"""Small builders for the scene files the race and slingshot generators write:
objects, sprites, figures, particles, the shared game-frame pieces (progress
bar, red flash, effects, voice bank, play overlay and countdown)."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

CURVES = ["LINEAR", "IN_QUAD", "OUT_QUAD", "IN_OUT_QUAD", "IN_CUBIC", "OUT_CUBIC", "IN_OUT_CUBIC", "IN_QUART",
          "OUT_QUART", "IN_OUT_QUART", "IN_QUINT", "OUT_QUINT", "IN_OUT_QUINT", "IN_SINE", "OUT_SINE", "IN_OUT_SINE",
          "IN_EXPO", "OUT_EXPO", "IN_OUT_EXPO", "IN_CIRC", "OUT_CIRC", "IN_OUT_CIRC", "IN_ELASTIC", "OUT_ELASTIC",
          "IN_OUT_ELASTIC", "IN_BACK", "OUT_BACK", "IN_OUT_BACK", "IN_BOUNCE", "OUT_BOUNCE", "IN_OUT_BOUNCE", "STEP",
          "SOFT_LOOP"]


def r(v):
    return round(v, 3) if isinstance(v, float) else v


def obj(name, pos=None, comps=None, children=None, scale=None, active=None, tag=None, rotation=None, **extra):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [r(v) for v in pos]
    if scale is not None:
        o["scale"] = [r(v) for v in scale]
    if rotation:
        o["rotation"] = rotation
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    o.update(extra)
    return o


def sprite(path, order=0, layer=None, **k):
    c = {"type": "engine::SpriteRenderer", "sortingOrder": order}
    if path:
        c["sprite"] = path
    if layer:
        c["sortingLayer"] = layer
    c.update(k)
    return c


def figure(skel, anim="idle", order=0, loop=True, **k):
    c = {"type": "engine::SkeletonAnimation", "skeletonData": skel, "animationName": anim, "loop": loop,
         "sortingOrder": order}
    c.update(k)
    return c


def box(size, offset=(0, 0), trigger=False, **k):
    c = {"type": "engine::BoxCollider", "size": list(size)}
    if any(offset):
        c["offset"] = list(offset)
    if trigger:
        c["isTrigger"] = True
    c.update(k)
    return c


def particles(order=0, **k):
    c = {"type": "engine::ParticleSystem", "sortingOrder": order, "playOnAwake": False}
    c.update(k)
    return c


def hub_copies():
    """Main with the easing engine and the sound manager: scenes run on their
    own with --scene; copies met after the splash remove themselves."""
    return [obj("Main", comps=[{"type": "Main", "WrongAnswer": "Sounds/wrong_boing",
                                 "ClickButtonMenu": "Sounds/menu_click", "HandTemplate": "templates/Hand.json"}],
                children=[obj("CodeAnimation", comps=[{"type": "CodeAnimation", "_animationCurves":
                                                       ["curves/easing/" + c for c in CURVES]}])]),
            obj("ManagerSound", comps=[{"type": "ManagerSound", "VolumeEffects": 1, "VolumeNarrations": 1,
                                        "VolumeMusic": 0.7}])]


def camera(background="#6CCBF5FF"):
    return obj("Main Camera", tag="MainCamera", comps=[
        {"type": "engine::Camera", "halfHeight": 3.75, "background": background},
        {"type": "ScreenResolution", "_currentCamera": "Main Camera:engine::Camera"},
        {"type": "CameraShake", "_xSoftMovement": [-0.12, 0.12], "_ySoftMovement": [-0.08, 0.08], "_time": 0.12,
         "_iterations": 3}])


def progress_bar(name, pos, scale=1.0, layer="Overlay", order=10):
    def sr(path, o, **k):
        return sprite(path, order + o, layer, **k)
    return obj(name, pos=pos, scale=[scale, scale], comps=[{
        "type": "ProgressBar", "_contentMask": name + "/Fill", "_barParticles": name + "/Sparkles",
        "_content1": name + "/Content/Tile1", "_content2": name + "/Content/Tile2"}], children=[
        obj("Frame", comps=[sr("art/ui/progress/progress_frame.svg", 0)]),
        obj("Content", children=[
            obj("Tile1", comps=[sr("art/ui/progress/progress_fill.svg", 1, drawMode="Tiled", size=[0.44, 3.6],
                                   maskInteraction="VisibleInsideMask")]),
            obj("Tile2", comps=[sr("art/ui/progress/progress_fill.svg", 1, drawMode="Tiled", size=[0.44, 3.6],
                                   maskInteraction="VisibleInsideMask")])]),
        obj("Fill", pos=[0, -1.8], children=[obj("Area", pos=[0, 1.8],
                                                 comps=[{"type": "engine::SpriteMask", "size": [0.54, 3.6]}])]),
        obj("Star", pos=[0, 2.05], scale=[0.7, 0.7], comps=[sr("art/ui/progress/progress_star.svg", 3)]),
        obj("Sparkles", comps=[{"type": "engine::ParticleSystem", "sortingLayer": layer, "sortingOrder": order + 2,
                                "looping": True, "playOnAwake": False, "rateOverTime": 30,
                                "startLifetime": [0.4, 0.8], "startSpeed": [0.3, 1.0], "startSize": [0.08, 0.16],
                                "startColors": ["#FFF6B0FF", "#FFFFFFFF"], "shape": "Box", "boxSize": [0.4, 3.6],
                                "sizeOverLifetime": [1, 0], "maskInteraction": "VisibleInsideMask"}])])


def frame_pieces():
    """Red flash, effects, voice bank, the play overlay with its countdown."""
    return [
        obj("WrongOverlay", comps=[sprite(None, 500, "OverlayFront", color="#FF5A5FFF"), {"type": "ScreenCover"}]),
        obj("Effects", comps=[{"type": "ProgressEffects", "_winParticlesTemplate": "templates/WinParticles.json",
                               "_winParticlesSoundFX": "Sounds/win_particles",
                               "_wrongOverlay": "WrongOverlay:engine::SpriteRenderer", "_maxOverlayAlpha": 0.45,
                               "_wrongSoundFX": "Sounds/wrong_boing", "_finishGameWinFX": "Sounds/win_fanfare",
                               "_finishGameLoseFX": "Music/finish_lose"}]),
        {"name": "CharacterExpressions", "template": "templates/CharacterExpressions.json"},
        obj("CountDown", comps=[{"type": "FullScreenCountDown",
                                 "_countDownItems": ["CountDown/Panel/3", "CountDown/Panel/2", "CountDown/Panel/1"],
                                 "_soundEffects": ["Sounds/countdown_3", "Sounds/countdown_2", "Sounds/countdown_1"],
                                 "_overlay": "PlayOverlay", "_playButton": "PlayOverlay/Play:engine::Button"}],
            children=[obj("Panel", children=[
                obj(str(d), pos=[0, 0.2], comps=[sprite("art/ui/countdown/digit_%d.svg" % d, 600, "OverlayFront")])
                for d in (3, 2, 1)])]),
        obj("PlayOverlay", active=False, comps=[{"type": "engine::Canvas", "referenceResolution": [1280, 720],
                                                 "matchWidthOrHeight": 0.5}], children=[
            obj("Dim", comps=[{"type": "engine::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                               "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
                              {"type": "engine::Image", "color": "#2A235070"}]),
            obj("Play", comps=[{"type": "engine::RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                "pivot": [0.5, 0.5], "sizeDelta": [240, 240]},
                               {"type": "engine::Image", "color": "#FFFFFFFF",
                                "sprite": "art/ui/buttons/button_round_green.svg"},
                               {"type": "engine::Button"}], children=[
                obj("Icon", comps=[{"type": "engine::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5], "sizeDelta": [-70, -70]},
                                   {"type": "engine::Image", "color": "#FFFFFFFF", "sprite": "art/ui/icons/play.svg",
                                    "preserveAspect": True, "raycastTarget": False}])])]),
    ]


def write_json(rel, data):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path
