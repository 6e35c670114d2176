"""Pieces every generated game scene shares: camera, feedback effects, the
voice bank, the countdown and the progress bar, in the scene file format."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def O(name, pos=None, comps=(), children=(), scale=None, active=True, tag=None, rot=None, layer=None, template=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [round(v, 4) for v in pos]
    if rot:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = [round(v, 4) for v in (scale if isinstance(scale, (list, tuple)) else (scale, scale))]
    if template:
        o["template"] = template
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def SR(sprite, order=0, layer=None, **kw):
    c = {"type": "engine::SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if layer:
        c["sortingLayer"] = layer
    c.update(kw)
    return c


def SK(data, anim=None, loop=True, order=0, layer=None, **kw):
    c = {"type": "engine::SkeletonAnimation", "skeletonData": data, "sortingOrder": order}
    if anim:
        c["animationName"] = anim
        c["loop"] = loop
    if layer:
        c["sortingLayer"] = layer
    c.update(kw)
    return c


def camera(shake=True):
    comps = [{"type": "engine::Camera", "halfHeight": 3.75}, {"type": "ScreenResolution"}]
    if shake:
        comps.append({"type": "CameraShake", "_xSoftMovement": [-0.18, 0.18], "_ySoftMovement": [-0.12, 0.12],
                      "_time": 0.12, "_iterations": 3})
    return O("Main Camera", tag="MainCamera", comps=comps)


def effects():
    return [
        O("WrongOverlay", comps=[{"type": "engine::SpriteRenderer", "sortingLayer": "OverlayFront", "sortingOrder": 500,
                                   "color": "#FF5A5FFF"}, {"type": "ScreenCover"}]),
        O("Effects", comps=[{"type": "ProgressEffects", "_winParticlesTemplate": "templates/WinParticles.json",
                             "_winParticlesSoundFX": "Sounds/win_particles",
                             "_wrongOverlay": "WrongOverlay:engine::SpriteRenderer", "_maxOverlayAlpha": 0.45,
                             "_wrongSoundFX": "Sounds/wrong_boing", "_finishGameWinFX": "Sounds/win_fanfare",
                             "_finishGameLoseFX": "Music/finish_lose"}]),
        O("CharacterExpressions", template="templates/CharacterExpressions.json"),
    ]


def countdown(name="CountDown", active=True):
    digits = [O(str(n), pos=(0, 0.2), comps=[SR(f"art/ui/countdown/digit_{n}.svg", 600, "OverlayFront")])
              for n in (3, 2, 1)]
    return O(name, active=active, comps=[{"type": "FullScreenCountDown",
                                          "_countDownItems": [f"{name}/Panel/3", f"{name}/Panel/2", f"{name}/Panel/1"],
                                          "_soundEffects": ["Sounds/countdown_3", "Sounds/countdown_2",
                                                            "Sounds/countdown_1"]}],
             children=[O("Panel", children=digits)])


def progress_bar(pos, active=True):
    return O("ProgressBar", pos=pos, active=active,
             comps=[{"type": "ProgressBar", "_contentMask": "ProgressBar/Fill", "_barParticles": "ProgressBar/Sparkles",
                     "_content1": "ProgressBar/Content/Tile1", "_content2": "ProgressBar/Content/Tile2"}],
             children=[
                 O("Frame", comps=[SR("art/ui/progress/progress_frame.svg", 10, "Overlay")]),
                 O("Content", children=[
                     O(t, comps=[SR("art/ui/progress/progress_fill.svg", 11, "Overlay", drawMode="Tiled", size=[0.44, 3.6],
                                    maskInteraction="VisibleInsideMask")]) for t in ("Tile1", "Tile2")]),
                 O("Fill", pos=(0, -1.8), children=[O("Area", pos=(0, 1.8),
                                                      comps=[{"type": "engine::SpriteMask", "size": [0.54, 3.6]}])]),
                 O("Star", pos=(0, 2.05), scale=0.7, comps=[SR("art/ui/progress/progress_star.svg", 13, "Overlay")]),
                 O("Sparkles", comps=[{"type": "engine::ParticleSystem", "sortingLayer": "Overlay", "sortingOrder": 12,
                                       "looping": True, "playOnAwake": False, "rateOverTime": 30,
                                       "startLifetime": [0.4, 0.8], "startSpeed": [0.3, 1.0],
                                       "startSize": [0.08, 0.16], "startColors": ["#FFF6B0FF", "#FFFFFFFF"],
                                       "shape": "Box", "boxSize": [0.4, 3.6], "sizeOverLifetime": [1, 0],
                                       "maskInteraction": "VisibleInsideMask"}])])


def burst(name, sprites, count=14, order=30, colors=None, active=True, speed=(1.5, 3.5), size=(0.18, 0.34)):
    c = {"type": "engine::ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": count}], "startLifetime": [0.4, 0.8], "startSpeed": list(speed),
         "startSize": list(size), "startRotation": [0, 360], "angularVelocity": [-180, 180], "gravityModifier": 0.3,
         "shape": "Circle", "radius": 0.2, "sizeOverLifetime": [1, 0.2], "sprites": sprites, "sortingOrder": order}
    if colors:
        c["startColors"] = colors
    return O(name, active=active, comps=[c])


def write(rel, data):
    p = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")
    print("wrote", rel)
