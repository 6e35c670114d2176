#!/usr/bin/env python3
"""Writes the scenes and templates of the shopping race and the submarine race
(assets/scenes/Carros.json, SubmarineRace.json, assets/templates/Carros/ and
assets/templates/SubmarineRace/). The output is committed; the numbers here are
the games' tuning values, explained in docs/games/shopping-race.md and
submarine-race.md.

    python3 tools/gamescenes/races.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CA = "art/games/Carros/"
SA = "art/games/SubmarineRace/"
CURVES = ["LINEAR", "IN_QUAD", "OUT_QUAD", "IN_OUT_QUAD", "IN_CUBIC", "OUT_CUBIC", "IN_OUT_CUBIC", "IN_QUART",
          "OUT_QUART", "IN_OUT_QUART", "IN_QUINT", "OUT_QUINT", "IN_OUT_QUINT", "IN_SINE", "OUT_SINE", "IN_OUT_SINE",
          "IN_EXPO", "OUT_EXPO", "IN_OUT_EXPO", "IN_CIRC", "OUT_CIRC", "IN_OUT_CIRC", "IN_ELASTIC", "OUT_ELASTIC",
          "IN_OUT_ELASTIC", "IN_BACK", "OUT_BACK", "IN_OUT_BACK", "IN_BOUNCE", "OUT_BOUNCE", "IN_OUT_BOUNCE", "STEP",
          "SOFT_LOOP"]


def O(name, pos=None, scale=None, comps=None, children=None, tag=None, active=None, rot=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = list(pos)
    if scale is not None:
        o["scale"] = [scale, scale] if isinstance(scale, (int, float)) else list(scale)
    if rot is not None:
        o["rotation"] = rot
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def SR(sprite=None, order=0, layer=None, **k):
    c = {"type": "engine::SpriteRenderer", "sortingOrder": order}
    if sprite:
        c["sprite"] = sprite
    if layer:
        c["sortingLayer"] = layer
    c.update(k)
    return c


def skel(data, order, anim=None, loop=True, **k):
    c = {"type": "engine::SkeletonAnimation", "skeletonData": data, "sortingOrder": order}
    if anim:
        c["animationName"] = anim
        c["loop"] = loop
    c.update(k)
    return c


def camera(shake=False):
    comps = [{"type": "engine::Camera", "halfHeight": 3.75}, {"type": "ScreenResolution"}]
    if shake:
        comps.append({"type": "CameraShake", "_xSoftMovement": [-0.16, 0.16], "_ySoftMovement": [-0.1, 0.1],
                      "_time": 0.12, "_iterations": 3})
    return O("Camera", tag="MainCamera", comps=comps)


def effects():
    return [O("WrongOverlay", comps=[SR(order=500, layer="OverlayFront", color="#FF5A5FFF"), {"type": "ScreenCover"}]),
            O("Effects", comps=[{"type": "ProgressEffects", "_winParticlesTemplate": "templates/WinParticles.json",
                                 "_winParticlesSoundFX": "Sounds/win_particles",
                                 "_wrongOverlay": "WrongOverlay:engine::SpriteRenderer", "_maxOverlayAlpha": 0.45,
                                 "_wrongSoundFX": "Sounds/wrong_boing", "_finishGameWinFX": "Sounds/win_fanfare",
                                 "_finishGameLoseFX": "Music/finish_lose"}]),
            {"name": "CharacterExpressions", "template": "templates/CharacterExpressions.json"}]


def progress_bar(name, pos, scale, tint):
    p = name + "/"
    # in the game's own layer: the finish screen, drawn over the game, covers it
    fill = dict(sprite="art/ui/progress/progress_fill.svg", order=51, drawMode="Tiled", size=[0.44, 3.6],
                maskInteraction="VisibleInsideMask", color=tint)
    return O(name, pos=pos, scale=scale, comps=[{"type": "ProgressBar", "_contentMask": p + "Fill",
                                                "_barParticles": p + "Sparkles", "_content1": p + "Content/Tile1",
                                                "_content2": p + "Content/Tile2"}], children=[
        O("Frame", comps=[SR("art/ui/progress/progress_frame.svg", 50)]),
        O("Content", children=[O("Tile1", comps=[SR(**fill)]), O("Tile2", comps=[SR(**fill)])]),
        O("Fill", pos=(0, -1.8), scale=(1, 0), children=[O("Area", pos=(0, 1.8), comps=[{"type": "engine::SpriteMask", "size": [0.54, 3.6]}])]),
        O("Star", pos=(0, 2.05), scale=0.7, comps=[SR("art/ui/progress/progress_star.svg", 53)]),
        O("Sparkles", comps=[{"type": "engine::ParticleSystem", "sortingOrder": 52,
                              "looping": True, "playOnAwake": False, "rateOverTime": 30, "startLifetime": [0.4, 0.8],
                              "startSpeed": [0.3, 1.0], "startSize": [0.08, 0.16],
                              "startColors": ["#FFF6B0FF", "#FFFFFFFF"], "shape": "Box", "boxSize": [0.4, 3.6],
                              "sizeOverLifetime": [1, 0], "maskInteraction": "VisibleInsideMask"}])])


# GameName is written as its number (SHOPPING 5, SUBMARINE_RACE 11): the
# names of that enumeration are declared beside Level, not beside the
# enumeration, so a build can read the field where the names are unknown.


def write(rel, data):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- shopping race ------------------------------------------------------------

TOYS = ["teddy", "ball", "duck", "car", "drum", "rocket", "robot", "boat", "dino"]
STANDS = [("red", ["teddy", "ball", "duck", "car", "drum"], "Sounds/toy_horn"),
          ("blue", ["rocket", "robot", "boat", "dino", "ball"], "Sounds/toy_bell"),
          ("green", ["duck", "dino", "drum", "teddy", "boat"], "Sounds/toy_rattle")]
ITEM_X = [0.8, 2.2, 3.6]   # goods on the counter, from the stand's left edge
ITEM_Y = 0.5


def stand_template(colour, goods, sound):
    items = [O(f"Item{i + 1}", pos=(x, ITEM_Y), comps=[
        {"type": "engine::BoxCollider", "size": [1.0, 1.2]}, {"type": "Carros::ItemPlace"}],
        children=[O("Picture", scale=0.85, comps=[SR(CA + "toy_teddy.svg", 6)])]) for i, x in enumerate(ITEM_X)]
    root = O("Stand", comps=[{"type": "Carros::Stand", "itemSprites": [CA + f"toy_{g}.svg" for g in goods],
                              "items": [f"Stand/Item{i + 1}:Carros::ItemPlace" for i in range(len(ITEM_X))],
                              "ItemSound": sound}],
             children=[O("Art", pos=(2.2, 0.5), comps=[SR(CA + f"stand_{colour}.svg", 5)])] + items)
    write(f"templates/Carros/Stand_{colour}.json", {"objects": [root]})


def toy(name, x, y, toy_, clip="Sounds/toy_squeak"):
    return O(name, pos=(x, y), scale=0.55, comps=[{"type": "Carros::Toy", "_toyJump": f"Street/{{tile}}/{name}/Jump",
                                       "_shadow": f"Street/{{tile}}/{name}/Shadow", "_clip": clip, "_minDistance": 1.5}],
             children=[O("Shadow", pos=(0, -0.5), scale=(1.2, 1.2), comps=[SR(CA + "toy_shadow.svg", 3, "Background")]),
                       O("Jump", comps=[SR(CA + f"toy_{toy_}.svg", 4, "Background")])])


def street_tile(name, x, toys):
    kids = []
    for t in toys:
        o = toy(*t)
        o["components"][0]["_toyJump"] = o["components"][0]["_toyJump"].replace("{tile}", name)
        o["components"][0]["_shadow"] = o["components"][0]["_shadow"].replace("{tile}", name)
        kids.append(o)
    return O(name, pos=(x, 0), comps=[SR(CA + "street.svg", 2, "Background")], children=kids)


def carros():
    for c, goods, sound in STANDS:
        stand_template(c, goods, sound)
    slots = [(0.82, 0.98), (1.12, 1.0), (1.42, 0.98), (0.97, 1.2), (1.27, 1.2)]
    objects = [
        camera(),
        O("Sky", pos=(0, 0.4), comps=[SR(CA + "market_sky.svg", 0, "Background")]),
        O("Houses", pos=(0, 1.0), comps=[{"type": "SingleParallax", "_singleSpeed": 0.7}], children=[
            O("Tile1", comps=[SR(CA + "houses.svg", 1, "Background")]),
            O("Tile2", pos=(16.8, 0), comps=[SR(CA + "houses.svg", 1, "Background")])]),
        O("Street", pos=(0, -3.2), comps=[{"type": "SingleParallax", "_singleSpeed": 2.0}], children=[
            street_tile("Tile1", 0, [("ToyBall", -3.2, 1.05, "ball"), ("ToyDuck", 5.6, 1.05, "duck")]),
            street_tile("Tile2", 16.8, [("ToyRobot", -0.8, 1.05, "robot")])]),
        O("Pello", pos=(1.2, -3.4), children=[O("Jostle", children=[
            O("Figure", comps=[skel("skeletons/Pello", 20, "shopping_run", scaleX=0.85, scaleY=0.85)]),
            O("CartSlots", scale=0.85, children=[O("Cart", children=[
                O(f"Slot{i + 1}", pos=p, scale=0.42, comps=[SR(None, 19)]) for i, p in enumerate(slots)])])])]),
        O("Wolf", pos=(-5.0, -3.4), children=[O("Jostle", children=[
            O("Figure", comps=[skel("skeletons/Wolf", 20, "carry_run3", scaleX=0.78, scaleY=0.78)]),
            O("Barrow", pos=(1.75, 0.05), comps=[skel("skeletons/Barrow", 21, "run", scaleX=0.8, scaleY=0.8)]),
            O("Dust", pos=(2.2, 0.05), comps=[{"type": "engine::ParticleSystem", "sortingOrder": 22, "looping": True,
                                               "playOnAwake": True, "rateOverTime": 6, "startLifetime": [0.5, 0.9],
                                               "startSpeed": [0.3, 0.8], "startSize": [0.12, 0.26],
                                               "startColors": ["#E8D3B0C0", "#FFFFFFA0"], "shape": "Circle",
                                               "radius": 0.15, "sizeOverLifetime": [1, 0.2]}])])]),
        O("Balloon", pos=(3.75, -0.55), scale=0.8, comps=[SR(CA + "balloon.svg", 30)], children=[
            O("Item", pos=(0, 0.32), scale=0.9, comps=[SR(CA + "toy_teddy.svg", 31)])]),
        O("FlyingItem", scale=0.85, comps=[SR(CA + "toy_teddy.svg", 40)]),
        progress_bar("ChildBar", (6.05, 0.9), 0.55, "#FFFFFFFF"),
        progress_bar("WolfBar", (-6.05, 0.9), 0.55, "#B8C2E0FF"),
    ] + effects() + [
        O("Controller", comps=[{
            "type": "Carros::Controller", "GameName": 5, "Iterations": 5, "backgroundSound": "Music/game",
            "instructionSound": "Narrations/en/shopping_instruction",
            "standTemplates": [f"templates/Carros/Stand_{c}.json" for c, _, _ in STANDS],
            "balloonItemRenderer": "Balloon/Item:engine::SpriteRenderer", "balloonTransform": "Balloon",
            "pello": "Pello", "wolf": "Wolf", "_carro": "Pello/Jostle/CartSlots/Cart",
            "_parallaxs": ["Houses:SingleParallax", "Street:SingleParallax"],
            "flyingItem": "FlyingItem:engine::SpriteRenderer",
            "_contents": ["ChildBar/Content/Tile1:engine::SpriteRenderer", "ChildBar/Content/Tile2:engine::SpriteRenderer"],
            "_colorBars": [{"name": "Pello", "_content": "#FFD23FFF"}, {"name": "Odrin", "_content": "#5BCB5BFF"},
                           {"name": "Mina", "_content": "#FF70A6FF"}, {"name": "Bastel", "_content": "#2EC4B6FF"}],
            "skeletonPello": "Pello/Jostle/Figure:engine::SkeletonAnimation",
            "skeletonWolf": "Wolf/Jostle/Figure:engine::SkeletonAnimation",
            "_barrow": "Wolf/Jostle/Barrow:engine::SkeletonAnimation",
            "_pelloBar": "ChildBar:ProgressBar", "_wolfBar": "WolfBar:ProgressBar",
            "_smoke": ["Wolf/Jostle/Dust:engine::ParticleSystem"],
            "_hit": "Sounds/cart_drop", "soundFootsteps": "Sounds/footsteps",
            "_standSpawn": [13.5, 0.0, 0], "_standSpeed": 2, "_standLife": 18, "_balloonDelay": 4,
            "_nextStandDelay": 6, "_grabOffset": 3,
            "_cartPlaces": [{"Character": 0, "Position": [0, 0, 0], "Scale": 0.85},
                            {"Character": 1, "Position": [0, 0, 0], "Scale": 0.935},
                            {"Character": 2, "Position": [0, 0, 0], "Scale": 0.833},
                            {"Character": 3, "Position": [0, 0, 0], "Scale": 0.782}]}]),
    ]
    write("scenes/Carros.json", {"objects": objects})


# ---- submarine race -------------------------------------------------------------

LANES = [-2.2, -0.45, 1.3]


def countdown():
    digits = [O(str(n), pos=(0, 0.2), comps=[SR(f"art/ui/countdown/digit_{n}.svg", 600, "OverlayFront")]) for n in (3, 2, 1)]
    return [O("CountDown", comps=[{"type": "FullScreenCountDown", "_countDownItems": ["CountDown/Panel/3", "CountDown/Panel/2", "CountDown/Panel/1"],
                                   "_soundEffects": ["Sounds/countdown_3", "Sounds/countdown_2", "Sounds/countdown_1"],
                                   "_overlay": "PlayOverlay", "_playButton": "PlayOverlay/Play:engine::Button"}],
              children=[O("Panel", children=digits)]),
            O("PlayOverlay", active=False, comps=[{"type": "engine::Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}], children=[
                O("Dim", comps=[{"type": "engine::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
                                {"type": "engine::Image", "color": "#1F3F6A90"}]),
                O("Play", comps=[{"type": "engine::RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [240, 240]},
                                 {"type": "engine::Image", "color": "#FFFFFFFF", "sprite": "art/ui/buttons/button_round_green.svg"},
                                 {"type": "engine::Button"}], children=[
                    O("Icon", comps=[{"type": "engine::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [-70, -70]},
                                     {"type": "engine::Image", "color": "#FFFFFFFF", "sprite": "art/ui/icons/play.svg", "preserveAspect": True, "raycastTarget": False}])])])]


def submarine():
    creature = O("Creature", tag="Enemy", scale=0.9, comps=[
        {"type": "engine::CircleCollider", "isTrigger": True, "radius": 0.42},
        skel("skeletons/Pufferfish", 18, "swim"),
        {"type": "SubmarineRace::EnemyController", "_velocityRange": [2.6, 3.4], "_timeAlive": 9,
         "_skeleton": "Creature:engine::SkeletonAnimation", "_multiplyVel": 1.5,
         "_looks": ["skeletons/Pufferfish", "skeletons/Jellyfish"]}])
    write("templates/SubmarineRace/Creature.json", {"objects": [creature]})
    marbles = [f"art/ui/marbles/marble_{c}.svg" for c in ("red", "blue", "green", "yellow", "purple", "orange")]
    point = O("Collectible", tag="Point", comps=[
        {"type": "engine::CircleCollider", "isTrigger": True, "radius": 0.38},
        {"type": "SubmarineRace::ObjectMove", "Direction": [-1, 0, 0], "_velocityRange": [1.8, 2.4],
         "_marble": "Collectible/Marble:engine::SpriteRenderer", "_effect": "Collectible/Glow:engine::SpriteRenderer",
         "_effectTime": 0.7, "_marbleSprites": marbles}], children=[
        O("Glow", scale=1.1, comps=[SR(SA + "glow.svg", 16)]),
        O("Marble", scale=0.75, comps=[SR(marbles[0], 17)])])
    write("templates/SubmarineRace/Collectible.json", {"objects": [point]})
    hearts = [O(f"Heart{i + 1}", pos=(3.9 + 0.72 * i, 2.42), scale=0.6, comps=[SR(SA + "heart.svg", 60)]) for i in range(3)]
    objects = [
        camera(shake=True),
        O("Sea", comps=[SR(SA + "sea.svg", 0, "Background")]),
        O("Background", children=[
            O("FarReef", pos=(0, -1.9), comps=[{"type": "CameraStaticParallax", "_speed": 0.7, "_startOnCreate": False}], children=[
                O("Tile1", comps=[SR(SA + "reef_far.svg", 1, "Background")]),
                O("Tile2", pos=(16.8, 0), comps=[SR(SA + "reef_far.svg", 1, "Background")])]),
            O("NearReef", pos=(0, -3.55), comps=[{"type": "CameraStaticParallax", "_speed": 2.2, "_startOnCreate": False}], children=[
                O("Tile1", comps=[SR(SA + "reef_near.svg", 2, "Background")]),
                O("Tile2", pos=(16.8, 0), comps=[SR(SA + "reef_near.svg", 2, "Background")])]),
            O("Bubbles", pos=(0, -4.2), comps=[{"type": "engine::ParticleSystem", "sortingLayer": "Background", "sortingOrder": 3,
                                               "looping": True, "playOnAwake": True, "rateOverTime": 5, "startLifetime": [4, 6],
                                               "startSpeed": [0.6, 1.2], "startSize": [0.12, 0.3], "shape": "Box",
                                               "boxSize": [16, 0.2], "gravityModifier": -0.05,
                                               "sprites": [SA + "bubble.svg"], "sizeOverLifetime": [0.7, 1.2]}])]),
        O("StartPoint", pos=(-4.3, LANES[1])),
        O("Diver", pos=(-4.3, LANES[1]), comps=[
            {"type": "engine::RigidBody", "bodyType": "Kinematic"},
            {"type": "engine::CircleCollider", "isTrigger": True, "radius": 0.5, "offset": [0.1, 0.0]},
            {"type": "SubmarineRace::PlayerController", "_animTime": 0.5}], children=[
            O("Figure", pos=(-0.15, -0.85), comps=[skel("skeletons/Pello", 20, "scuba_swim", scaleX=0.62, scaleY=0.62)]),
            O("Trail", pos=(-1.0, 0.1), comps=[{"type": "engine::ParticleSystem", "sortingOrder": 19, "looping": True,
                                                "playOnAwake": True, "rateOverTime": 4, "startLifetime": [1.0, 1.6],
                                                "startSpeed": [0.3, 0.7], "startSize": [0.1, 0.2], "shape": "Circle",
                                                "radius": 0.1, "gravityModifier": -0.08, "sprites": [SA + "bubble.svg"]}])]),
        O("Points"),
        O("RaceBar", pos=(0, -3.38), scale=0.85, comps=[SR(SA + "race_bar.svg", 60)], children=[
            O("Marker", pos=(-2.96, 0.02), scale=0.7, comps=[SR("art/ui/marbles/marble_yellow.svg", 61)])]),
        O("Hearts", children=hearts),
        O("HeartBurst", comps=[{"type": "engine::ParticleSystem", "sortingOrder": 62,
                                "looping": False, "playOnAwake": False, "rateOverTime": 0, "startLifetime": [0.4, 0.8],
                                "startSpeed": [1.5, 3.5], "startSize": [0.08, 0.18], "startColors": ["#FF5A5FFF", "#FFFFFFFF"],
                                "shape": "Circle", "radius": 0.2, "gravityModifier": 0.4, "sizeOverLifetime": [1, 0.2]}]),
    ] + countdown() + effects() + [
        O("Controller", comps=[{
            "type": "SubmarineRace::Controller", "GameName": 11, "backgroundSound": "Music/game",
            "instructionSound": "Narrations/en/submarine_race_instruction", "_gameTime": 60,
            "_progressBar": "RaceBar/Marker", "_countDown": "CountDown:FullScreenCountDown", "_bg": "Background",
            "_enemiesTimeStart": 3, "_spawnTime": [2.0, 3.0], "_enemy": "templates/SubmarineRace/Creature.json",
            "_waysPos": LANES, "_spawnPosX": 10, "CameraShake": "Camera:CameraShake",
            "_player": "Diver/Figure:engine::SkeletonAnimation", "_movementDetect": 0.6, "_timeMoving": 0.5,
            "_impact": ["Sounds/sea_bonk_1", "Sounds/sea_bonk_2"], "_dash": "Sounds/dash", "_bubblesBG": "Sounds/bubbles",
            "_initPos": "StartPoint", "_bubbles": "Background/Bubbles:engine::ParticleSystem",
            "_hearths": [f"Hearts/Heart{i + 1}:engine::SpriteRenderer" for i in range(3)],
            "_brokeHearth": SA + "heart_broken.svg", "_hearthPS": "HeartBurst:engine::ParticleSystem",
            "_point": "templates/SubmarineRace/Collectible.json", "_pointParent": "Points", "_pointSpawn": [3, 5]}]),
    ]
    write("scenes/SubmarineRace.json", {"objects": objects})


if __name__ == "__main__":
    carros()
    submarine()
