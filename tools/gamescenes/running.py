#!/usr/bin/env python3
"""Writes the aircraft race's scene (assets/scenes/Running.json) and its
templates (assets/templates/Running/): segments, items, the stoppers' places
and the tuning values. python3 tools/gamescenes/running.py

Layout (world units, 16:9 shows x -6.67..6.67, y -3.75..3.75; 4:3 zooms out
to y -4.8..4.8): the aircraft flies at x -3.5 (viewport 0.24) between the
ground stopper (top at y -2.75) and the ceiling stopper (bottom at y 2.55, under the
top bar). Segments are 24 units long; the aircraft enters a segment's trigger
8 units after its start, when the segment before it has left the screen on
the left even at 20:9."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import O, SR, SK, camera, effects, countdown, burst, write  # noqa: E402

A = "art/games/running/"
CHILDREN = ["Pello", "Odrin", "Mina", "Bastel"]
SEG = 24.0
TRIGGER_FROM = 8.0


def parallax(name, art, y, speed, order, layer="Background", w=18.0):
    return O(name, pos=(0, y), comps=[{"type": "SingleParallax", "_singleSpeed": speed, "_direction": [-1, 0, 0]}],
             children=[O("Tile1", pos=(0, 0), comps=[SR(A + art, order, layer)]),
                       O("Tile2", pos=(w, 0), comps=[SR(A + art, order, layer)])])


def segment_trigger():
    return [{"type": "engine::BoxCollider", "isTrigger": True, "size": [SEG - TRIGGER_FROM, 12],
             "offset": [TRIGGER_FROM + (SEG - TRIGGER_FROM) / 2, 0]}]


def ground(name, extra=(), pos=None, **fields):
    g = {"type": "Running::Ground", "Weight": SEG}
    g.update(fields)
    return {"objects": [O(name, pos=pos, comps=segment_trigger() + [g], children=list(extra))]}


def templates():
    write("templates/Running/StartSegment.json",
          ground("StartSegment", [O("StartFlag", pos=(10.2, -2.85), comps=[SR(A + "start_flag.svg", -2)])],
                 pos=(-12.0, 0.0), _startLevel=True))
    # Middle segments: items anywhere the aircraft can fly, a different prop each.
    props = [("Windsock", "windsock.svg", 12.0), ("Windsock", "windsock.svg", 4.0), (None, None, 0)]
    for i, (pn, art, px) in enumerate(props):
        extra = [O(pn, pos=(px, -2.85), comps=[SR(A + art, -2)])] if pn else []
        write(f"templates/Running/MiddleSegment{i + 1}.json",
              ground(f"MiddleSegment{i + 1}", extra, _yMinMax=[-1.9, 1.8], _xMinMax=[3.0, 21.0],
                     _minDistance=[3.0, 4.5]))
    write("templates/Running/FinishSegment.json",
          ground("FinishSegment", [
              O("FinishFlagLow", pos=(10.0, -2.85), comps=[SR(A + "finish_flag.svg", -2)]),
              O("EndPos", pos=(10.0, 0.2)),
              O("CrashPos", pos=(12.5, -2.6)),
          ], _endLevel=True, _endLevelPos="FinishSegment/EndPos", _crashPos="FinishSegment/CrashPos"))

    def item(name, tag, look, scripts, radius=0.5, burst_sprites=None, colors=None):
        o = O(name, tag=tag, comps=[{"type": "engine::CircleCollider", "radius": radius, "isTrigger": True},
                                    dict({"type": "Running::Obstacles"}, **scripts)],
              children=[look, burst("Burst", burst_sprites or [A + "sparkle.svg"], colors=colors)])
        o["components"][1]["_particles"] = f"{name}/Burst:engine::ParticleSystem"
        return {"objects": [o]}

    write("templates/Running/StormCloud.json",
          item("StormCloud", "Enemy", O("Look", comps=[SR(A + "cloud_storm.svg", 5)]),
               {"_animation": False, "_sprites": [A + "cloud_storm.svg", A + "cloud_rain.svg"],
                "_audio": "Sounds/hit", "_explosionFX": "Sounds/crash"}, 0.55, [A + "puff.svg"]))
    write("templates/Running/Trap.json",
          item("Trap", "Enemy", O("Look", comps=[SK("skeletons/Trap", "open_close", True, 5)]),
               {"_isATrap": True, "_audio": "Sounds/bite", "_nyamNyam": "Sounds/munching", "_minDistance": 1.2},
               0.5, [A + "puff.svg"]))
    write("templates/Running/BoostStar.json",
          item("BoostStar", "PowerUp", O("Look", comps=[SR(A + "boost_star.svg", 5)]),
               {"_animation": False, "_sprites": [A + "boost_star.svg", A + "boost_bolt.svg", A + "boost_ring.svg"],
                "_audio": "Sounds/powerup"}, 0.55))


def ship_configs():
    out = []
    for n in CHILDREN:
        out.append({"_name": n, "_exteriorShip": A + f"ship_{n.lower()}.svg",
                    "_interiorShip": A + f"cockpit_{n.lower()}.svg", "_interiorPos": [0.08, 0.4],
                    "_sizeColliders": [[2.1, 0.75]], "_firesLocalPosition": [[-0.92, -0.12]],
                    "_fires": ["skeletons/Flame"]})
    return out


def scene():
    objs = [camera()]
    objs.append(O("Sky", pos=(0, 0.6), comps=[SR(A + "sky.svg", 0, "Background")]))
    objs.append(parallax("FarHills", "hills_far.svg", -1.0, 0.02, 1))
    objs.append(parallax("Clouds", "clouds.svg", 2.3, 0.1, 2))
    objs.append(parallax("NearHills", "hills_near.svg", -1.9, 0.05, 3))
    objs.append(parallax("Floor", "floor.svg", -2.6, 0.0, -5, layer="Default"))
    # the stoppers: solid, on layer 9, the aircraft touches them and the world stops
    objs.append(O("Ground", pos=(0, -3.25), layer=9, comps=[{"type": "engine::BoxCollider", "size": [40, 1.0]},
                                                            {"type": "Running::CollisionReduce", "_forcePosition": False}]))
    objs.append(O("Ceiling", pos=(0, 3.05), layer=9, comps=[{"type": "engine::BoxCollider", "size": [40, 1.0]},
                                                            {"type": "Running::CollisionReduce", "_forcePosition": False}]))
    # the aircraft: its first child is the drawn body (tilts and squashes); x is held, rotation frozen
    objs.append(O("Aircraft", tag="Player", comps=[
        {"type": "engine::CapsuleCollider", "size": [2.1, 0.75], "direction": "Horizontal"},
        {"type": "engine::RigidBody", "gravityScale": 0.9, "drag": 1.6, "constraints": 5, "mass": 1},
        {"type": "Running::Player"}], children=[
        O("Body", children=[
            O("Flame1", pos=(-0.92, -0.12), comps=[SK("skeletons/Flame", "idle", True, 9)]),
            O("Cockpit", pos=(0.08, 0.4), comps=[SR(A + "cockpit_pello.svg", 10)]),
            O("Pilot", pos=(0.08, -0.25), comps=[SK("skeletons/Pello", "ship_idle", True, 11, scaleX=0.36, scaleY=0.36)]),
            O("Hull", pos=(0, 0), comps=[SR(A + "ship_pello.svg", 12)]),
        ])]))
    # the wolf flies the upper lane, drawn behind the child's aircraft (farther away), a little smaller
    objs.append(O("Wolf", scale=0.85, comps=[{"type": "Running::Wolf", "_time": 1.3, "_initialXPos": -0.3, "_yMinMax": [1.1, 1.35],
                                  "_movementNoise": 0.6,
                                  "_curveAcce": {"keys": [{"time": 0, "value": 0, "in": 0, "out": 0},
                                                          {"time": 1, "value": 1, "in": 2, "out": 0}]},
                                  "_curveDesacce": {"keys": [{"time": 0, "value": 0, "in": 0, "out": 2},
                                                             {"time": 1, "value": 1, "in": 0, "out": 0}]},
                                  "_skeletonObject": "Wolf/Craft:engine::SkeletonAnimation",
                                  "_smokeParticles": ["Wolf/Smoke:engine::ParticleSystem"],
                                  "_crashFX": "Sounds/crash", "_winFX": "Voices/Wolf/win_1"}],
                   children=[
                       O("Pilot", pos=(0.05, -0.3), comps=[SK("skeletons/Wolf", "idle", True, 4, scaleX=-0.34, scaleY=0.34)]),
                       O("Craft", comps=[SK("skeletons/WolfCraft", "idle", True, 5)]),
                       O("Smoke", pos=(-0.9, 0.1), comps=[{"type": "engine::ParticleSystem", "playOnAwake": False,
                                                          "looping": True, "rateOverTime": 14,
                                                          "startLifetime": [0.6, 1.1], "startSpeed": [0.4, 1.0],
                                                          "startSize": [0.3, 0.6], "gravityModifier": -0.2,
                                                          "sprites": [A + "smoke.svg"], "sortingOrder": 6,
                                                          "sizeOverLifetime": [0.6, 1.4]}])]))
    objs.append(O("WolfIndicator", active=False, comps=[{"type": "Running::WolfIndicator", "_wolf": "Wolf",
                                                          "_leftIndicator": "WolfIndicator/Left",
                                                          "_rightIndicator": "WolfIndicator/Right",
                                                          "_leftViewport": 0.05, "_rightViewport": 0.95}],
                  children=[O("Right", comps=[SR(A + "arrow_right.svg", 40, "Overlay")],
                              children=[O("Face", pos=(-0.08, 0), scale=0.42,
                                          comps=[SR("art/characters/Wolf/jar_icon.svg", 41, "Overlay")])]),
                            O("Left", comps=[SR(A + "arrow_right.svg", 40, "Overlay", flipX=True)],
                              children=[O("Face", pos=(0.08, 0), scale=0.42,
                                          comps=[SR("art/characters/Wolf/jar_icon.svg", 41, "Overlay")])])]))
    objs.append(O("Map", pos=(3.7, 3.3), scale=0.62, comps=[SR(A + "map.svg", 30, "Overlay")],
                  children=[O("Marker", pos=(-2.8, 0.02), comps=[SR(A + "marker_pello.svg", 31, "Overlay")])]))
    objs.append(O("WolfFigure", comps=[{"type": "engine::SpriteRenderer", "sortingOrder": 20, "sortingLayer": "Overlay"},
                                       {"type": "InGameCharacter", "_possibleCharacters": ["skeletons/Wolf"],
                                        "_anchorX": "Center", "_anchorY": "Center",
                                        "_hidePositionOriginal": [5.9, -8.5, 0], "_showPositionOriginal": [5.5, -3.9, 0],
                                        "_scale": 0.62, "_flipX": True, "_expostitionTime": 1.0,
                                        "_winAudioClips": ["Voices/Wolf/win_1", "Voices/Wolf/win_2"]}]))
    objs += effects()
    objs.append(countdown())
    objs.append(O("Controller", comps=[{
        "type": "Running::Controller", "GameName": 0,  # AIRCRAFT_RACE; a number, since one build reads enumeration names of Games wrongly
        "backgroundSound": "Music/game",
        "instructionSound": "Narrations/en/aircraft_race_instruction",
        "Player": "Aircraft:Running::Player", "_force": 20, "_initPos": [0.3, 0.5, 0],
        "_characterSelected": "Aircraft/Body/Pilot:engine::SkeletonAnimation", "_shipsConfig": ship_configs(),
        "WolfIndicator": "WolfIndicator:Running::WolfIndicator", "Wolf": "Wolf:Running::Wolf",
        "_floorPa": "Floor:SingleParallax", "_backgroundPa": "NearHills:SingleParallax",
        "_background2Pa": "FarHills:SingleParallax", "_cloudsPa": "Clouds:SingleParallax",
        "_map": "Map/Marker",
        # three boosts for every two obstacles: a child who steers a little beats the wolf
        "Items": ["templates/Running/StormCloud.json", "templates/Running/Trap.json",
                  "templates/Running/BoostStar.json", "templates/Running/BoostStar.json",
                  "templates/Running/BoostStar.json"],
        "CameraShake": "Main Camera:CameraShake",
        "_interiorShip": "Aircraft/Body/Cockpit:engine::SpriteRenderer",
        "_exteriorShip": "Aircraft/Body/Hull:engine::SpriteRenderer",
        "Fires": ["Aircraft/Body/Flame1:engine::SkeletonAnimation"],
        "_colliders": ["Aircraft:engine::CapsuleCollider"],
        "_playTime": 30, "_finishLead": 1, "VelocityBase": 3, "_reducedVelocity": 0.5, "_incrementedVelocity": 10,
        "RecoverVelocity": 1, "XRobotAccelerateWhenPlayerStops": 1.2, "_iterations": 100, "_maxLevelsAtSameTime": 3,
        "_levels": ["templates/Running/StartSegment.json", "templates/Running/MiddleSegment1.json",
                    "templates/Running/MiddleSegment2.json", "templates/Running/MiddleSegment3.json",
                    "templates/Running/FinishSegment.json"],
        "_inGameCharacterWolf": "WolfFigure:InGameCharacter", "_motor": "Sounds/engine_hum",
        "_countDown": "CountDown:FullScreenCountDown", "_startDelay": 2.5}]))
    write("scenes/Running.json", {"settings": {"physics": {"gravity": [0, -9.81]}}, "objects": objs})


if __name__ == "__main__":
    templates()
    scene()
