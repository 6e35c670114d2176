"""Writes assets/scenes/DrawTheWay.json: camera, sky, the wolf with the ball
in its hand, the goal zone with the child's character, the play and restart
buttons, the voice bank, the effects and the controller with the twenty
puzzles. Run: python3 tools/puzzlegen/scene.py (after puzzlegen.py)."""
import json
import os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "..", "assets", "scenes", "DrawTheWay.json")
FIGURE = 0.42  # figures' scale in the puzzles


def sprite(path, order, layer="Default", **extra):
    c = {"type": "engine::SpriteRenderer", "sprite": path, "sortingOrder": order}
    if layer != "Default":
        c["sortingLayer"] = layer
    c.update(extra)
    return c


def button(name, x, y, colour, icon):
    return {"name": name, "position": [x, y], "components": [
        {"type": "AppDefaultButton", "_soundFX": "Sounds/button_press", "_sprite": f"{name}/Sprite:engine::SpriteRenderer"},
        {"type": "engine::CircleHitArea", "radius": 0.75}],
        "children": [{"name": "Sprite", "scale": [1.25, 1.25], "components": [
            sprite(f"art/ui/buttons/button_round_{colour}.svg", 20, "Overlay")],
            "children": [{"name": "Icon", "scale": [1.1, 1.1], "components": [sprite(f"art/ui/icons/{icon}.svg", 21, "Overlay")]}]}]}


def main():
    puzzles = [f"templates/DrawTheWay/Puzzle{i:02d}.json" for i in range(1, 21)]
    objects = [
        {"name": "Camera", "tag": "MainCamera", "components": [
            {"type": "engine::Camera", "halfHeight": 3.75, "background": "#9ADCF7FF"},
            {"type": "ScreenResolution", "_currentCamera": "Camera:engine::Camera"}]},
        {"name": "Background", "components": [sprite("art/games/drawtheway/background.svg", 0, "Background")]},
        {"name": "Grid"},
        {"name": "Wolf", "position": [-5.2, 1.5], "components": [
            {"type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Wolf", "animationName": "idle", "loop": True,
             "scaleX": FIGURE, "scaleY": FIGURE, "sortingOrder": 8}],
            "children": [{"name": "WolfHand", "position": [0.6, 0.9]}]},
        {"name": "CharacterZone", "position": [4.5, -1], "components": [
            {"type": "engine::BoxCollider", "size": [1.8, 1.8], "offset": [0, 0.9], "isTrigger": True},
            {"type": "DrawingTheWay::NextLevelZone", "_anims": ["jump", "jump2", "win"]}],
            "children": [
                {"name": "Flag", "position": [0.55, 0.5], "components": [sprite("art/games/drawtheway/flag.svg", 5)]},
                {"name": "Character", "components": [
                    {"type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Pello", "animationName": "idle",
                     "loop": True, "scaleX": -FIGURE, "scaleY": FIGURE, "sortingOrder": 8},
                    {"type": "SkeletonReactions"}]}]},
        {"name": "InkMeter", "position": [4.75, 2.75], "components": [
            sprite("art/games/drawtheway/ink_frame.svg", 20, "Overlay"),
            {"type": "DrawingTheWay::InkMeter", "_fill": "InkMeter/Fill", "_left": -0.82, "_width": 2.14}],
            "children": [{"name": "Fill", "position": [0.25, 0], "scale": [0.973, 1],
                          "components": [sprite("art/games/drawtheway/ink_fill.svg", 21, "Overlay")]}]},
        button("PlayButton", 5.3, -2.85, "green", "play"),
        button("RestartButton", 3.9, -2.85, "orange", "replay"),
        {"name": "CharacterExpressions", "template": "templates/CharacterExpressions.json"},
        {"name": "Effects", "components": [{"type": "ProgressEffects", "_winParticlesTemplate": "templates/WinParticles.json",
                                            "_winParticlesSoundFX": "Sounds/win_particles"}]},
        {"name": "Controller", "components": [{
            "type": "DrawingTheWay::Controller", "GameName": "DRAW_THE_WAY", "Iterations": 5,
            "backgroundSound": "Music/game", "instructionSound": "Narrations/en/draw_the_way_instruction",
            "_marbleTemplate": "templates/DrawTheWay/Ball.json", "_drawingLevels": puzzles,
            "_playButton": "PlayButton:AppDefaultButton", "_restartButton": "RestartButton:AppDefaultButton",
            "_characterZone": "CharacterZone:DrawingTheWay::NextLevelZone",
            "_wolf": "Wolf:engine::SkeletonAnimation", "_wolfHand": "Wolf/WolfHand", "_grid": "Grid",
            "_wolfAnims": [{"_anim": "evil", "_sound": ["Voices/Wolf/win_1"]}, {"_anim": "evil2", "_sound": ["Voices/Wolf/win_2"]},
                           {"_anim": "win", "_sound": ["Voices/Wolf/win_3"]}],
            "_one": "#FFFFFF00", "_two": "#FFFFFFFF",
            "_drawingSound": "Sounds/drawing", "_wellDoneSound": "Sounds/chime", "_wrongSound": "Sounds/wrong_boing",
            "_throwBall": "Sounds/throw", "_craterSound": "Sounds/crater_boing", "_logSound": "Sounds/log_thud",
            "_wolfs": ["Voices/Wolf/win_4"],
            "_skeleton": "CharacterZone/Character:engine::SkeletonAnimation"}]},
    ]
    with open(OUT, "w") as fh:
        json.dump({"objects": objects}, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


if __name__ == "__main__":
    main()
