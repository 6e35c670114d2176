#!/usr/bin/env python3
"""Writes the penalty shoot-out's scene (assets/scenes/Penalty.json) and its
templates (assets/templates/Penalty/). python3 tools/gamescenes/penalty.py

Layout (world units): the goal's posts at x -3.6 and 3.6, crossbar at y 1.9,
the keeper's feet at y -2.75. The goal points lie on an arc of radius 3.2
(half the goal mouth's 6.4) around (0, -2.0), from 12 to 168 degrees with 80
to 100 blocked (over the keeper's head), so they reach from y -1.3 at the
posts to y 1.15 at the top. The cage hangs from the tree on the left above
the lake; the wolf stands front right."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import O, SR, SK, camera, effects, countdown, progress_bar, burst, write  # noqa: E402

A = "art/games/penalty/"
ARC = (0.0, -2.0)


def templates():
    write("templates/Penalty/GoalPoint.json", {"objects": [
        O("GoalPoint", comps=[{"type": "engine::CircleCollider", "radius": 0.62, "isTrigger": True},
                              SR(A + "goal_point.svg", 7),
                              {"type": "Penalty::GoalPoint", "_sprite": "GoalPoint/Fill", "_size": 1.25}],
          children=[O("Fill", comps=[SR(A + "goal_fill.svg", 8)])])]})
    write("templates/Penalty/Ball.json", {"objects": [O("Ball", comps=[SR(A + "ball.svg", 9)])]})


def scene():
    friends = [O(f"Friend{i + 1}", pos=(x, -0.98), comps=[SK("skeletons/Odrin", "jail1", True, 3, scaleX=0.33, scaleY=0.33)])
               for i, x in enumerate((-0.55, 0.0, 0.55))]
    stage = O("Stage", children=[
        O("Pitch", comps=[SR(A + "pitch.svg", 0, "Background")]),
        O("Goal", pos=(0, -0.4), comps=[SR(A + "goal.svg", 1)]),
        # the goal mouth: only its box counts (its width is the arc's diameter); never drawn
        O("Mouth", pos=ARC, scale=(6.4 / 0.82, 1.0), comps=[SR(A + "goal_fill.svg", 0, color="#FFFFFF00")]),
        O("Arc", pos=ARC, comps=[SR(A + "arc.svg", 2, color="#FFFFFF00")]),
        O("Keeper", pos=(0, -2.75), comps=[SK("skeletons/Pello", "idle_defense", True, 5, scaleX=0.85, scaleY=0.85)]),
        O("CageRig", pos=(-5.0, 0.95), scale=1.15, children=[
            O("Rope", pos=(0, 1.0), comps=[SR(A + "rope.svg", 1)]),
            O("RealCage", children=[O("Back", comps=[SR(A + "cage_back.svg", 2)])] + friends +
              [O("Bars", comps=[SR(A + "cage_front.svg", 4)])])]),
        O("LakeFront", pos=(-5.6, -2.6), active=False, comps=[SR(A + "lake_front.svg", 6)]),
        O("LakeBubbles", pos=(-5.6, -2.55), comps=[{"type": "engine::ParticleSystem", "playOnAwake": True, "looping": True,
                                                    "rateOverTime": 2, "startLifetime": [0.8, 1.4],
                                                    "startSpeed": [0.1, 0.3], "startSize": [0.12, 0.22],
                                                    "shape": "Box", "boxSize": [2.6, 0.3], "gravityModifier": -0.05,
                                                    "sprites": [A + "bubble.svg"], "sortingOrder": 1}]),
        O("Wolf", pos=(4.75, -3.55), comps=[SK("skeletons/Wolf", "idle", True, 8, scaleX=-0.68, scaleY=0.68)]),
        O("Saves", children=[
            O("LeftHigh", pos=(-1.9, 0.85)), O("LeftMiddle", pos=(-2.3, -0.15)), O("LeftLow", pos=(-2.3, -1.4)),
            O("RightHigh", pos=(1.9, 0.85)), O("RightMiddle", pos=(2.3, -0.15)), O("RightLow", pos=(2.3, -1.4)),
            O("Net", pos=(0.7, -0.5))]),
        burst("ShotStop", [A + "drop.svg", "art/games/running/sparkle.svg"], 16, 12, ["#FFF3B0FF", "#FFFFFFFF"]),
        burst("ShotParticle", ["art/games/running/puff.svg"], 14, 12, ["#FFFFFFFF", "#FFB0B0FF"]),
        burst("Splash", [A + "drop.svg"], 40, 12, speed=(2.5, 5.5), size=(0.2, 0.4)),
    ])
    objs = [camera(), stage,
            O("WolfIntroPanel", active=False, children=[
                O("WolfIntro", pos=(0, -3.9), comps=[SK("skeletons/Wolf", "evil", True, 51, "Overlay", scaleX=1.5, scaleY=1.5)],
                  children=[O("Glow", pos=(0, 3.3), comps=[SR(A + "glow.svg", 50, "Overlay")])])]),
            progress_bar((5.95, 0.3), active=False)]
    objs += effects()
    objs.append(countdown(active=False))
    objs.append(O("Controller", comps=[{
        "type": "Penalty::Controller", "GameName": 9,  # PENALTY; a number, since one build reads enumeration names of Games wrongly
        "backgroundSound": "Music/game",
        "instructionSound": "Narrations/en/penalty_instruction", "Iterations": 5,
        "_goalTime": 1, "_goalPointTemplate": "templates/Penalty/GoalPoint.json",
        "_ballTemplate": "templates/Penalty/Ball.json", "_spawnTime": 2,
        "_angle": [168, 12], "_blockAngles": [100, 80],
        "_wolfIntro": "WolfIntroPanel/WolfIntro", "_sceneParent": "Stage", "_zoomPosition": [9.2, -0.4, 0],
        "_restY": 0, "_bracket": "Stage/Arc:engine::SpriteRenderer", "_wolf": "Stage/Wolf:engine::SkeletonAnimation",
        "_one": "#FFFFFF00", "_two": "#FFFFFFFF", "_goodAction": ["jump", "jump2", "win"],
        "_goalArea": "Stage/Mouth:engine::SpriteRenderer",
        "_characterSelected": "Stage/Keeper:engine::SkeletonAnimation",
        "_charactersJail": [f"Stage/CageRig/RealCage/Friend{i}:engine::SkeletonAnimation" for i in (1, 2, 3)],
        "_cage": "Stage/CageRig", "_realCage": "Stage/CageRig/RealCage", "_cageFallY": -2.5, "_lakeFront": "Stage/LakeFront",
        "_fatalGoalPointer": "Stage/Saves/Net", "_maxfails": 3, "_maxPool": 7,
        "_shotParticle": "Stage/ShotParticle:engine::ParticleSystem",
        "_splashParticles": "Stage/Splash:engine::ParticleSystem",
        "_shotStopParticles": "Stage/ShotStop:engine::ParticleSystem",
        "_leftSide": ["Stage/Saves/LeftHigh", "Stage/Saves/LeftMiddle", "Stage/Saves/LeftLow"],
        "_rightSide": ["Stage/Saves/RightHigh", "Stage/Saves/RightMiddle", "Stage/Saves/RightLow"],
        "_cameraShake": "Main Camera:CameraShake", "_progressBar": "ProgressBar:ProgressBar",
        "_lakeBubbles": "Stage/LakeBubbles", "_countDown": "CountDown:FullScreenCountDown",
        "_cageShoot": ["Sounds/hit", "Sounds/crash"], "_throw": "Sounds/throw", "_goalP": "Sounds/goal_point_show",
        "_boing": "Sounds/ball_stopped", "_splash": "Sounds/splash", "_tictac": "Sounds/tictac",
        "_yMiddleUp": 0.5, "_yMiddleBottom": -0.5}]))
    # the splash sits in the lake
    for o in stage["children"]:
        if o["name"] == "Splash":
            o["position"] = [-5.0, -2.6]
    write("scenes/Penalty.json", {"objects": objs})


if __name__ == "__main__":
    templates()
    scene()
