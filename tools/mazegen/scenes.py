"""The two maze scenes, their marble and ball templates and their art, as data
for mazegen.py (which writes and checks them). World (0, 0) is the view centre;
the view is 13.33 x 7.5 at 16:9 and 12.8 x 9.6 at 4:3."""
import math

CHARACTERS = ["Pello", "Odrin", "Mina", "Bastel"]
LOOKS = ["yellow", "red", "green", "blue", "purple", "orange"]
CHILD_LOOK = {"Pello": "yellow", "Odrin": "red", "Mina": "purple", "Bastel": "green"}
TRAIL = {"Pello": "#FFD23F", "Odrin": "#FF5A5F", "Mina": "#9B5DE5", "Bastel": "#5BCB5B"}
CONFETTI = [f"art/ui/confetti/confetti_{i}.svg" for i in range(1, 7)]
# The games' enumeration values, written as numbers: a build where another
# file reads the enumeration without its names still loads the scene.
GAME_PACMAN, GAME_CIRCULAR_MAZE = 8, 2
MAZE_Y = -0.62      # maze chase: centre of the maze
CIRCLE_Y = -0.45    # circular maze: centre of the maze
CIRCLE_SCALE = 0.86  # the whole maze, balls and exit zone: clear of the name banner and the ground


def sprite(path, order, layer=None, **extra):
    c = {"type": "engine::SpriteRenderer", "sprite": path, "sortingOrder": order}
    if layer:
        c["sortingLayer"] = layer
    c.update(extra)
    return c


def camera(colour):
    return {"name": "Camera", "tag": "MainCamera", "components": [
        {"type": "engine::Camera", "halfHeight": 3.75, "background": colour},
        {"type": "ScreenResolution", "_currentCamera": "Camera:engine::Camera"}]}


def label(name, x, y, text="0"):
    return {"name": name, "position": [x, y], "scale": [0.01, 0.01], "components": [
        {"type": "engine::Canvas", "renderMode": "WorldSpace", "referenceResolution": [88, 80], "sortingOrder": 10}],
        "children": [{"name": "Label", "components": [
            {"type": "engine::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "sizeDelta": [0, 0]},
            # Three-digit scores shrink to stay on the badge.
            {"type": "engine::Text", "text": text, "fontSize": 56, "color": "#FFFFFFFF", "bold": True,
             "outlineWidth": 4, "outlineColor": "#3B3355FF", "autoSize": True, "minFontSize": 22}]}]}


def figure(name, skeleton, x, scale, flip=False, wolf=False, from_main=False):
    c = {"type": "InGameCharacter", "_possibleCharacters": [skeleton], "_anchorX": "Center", "_anchorY": "Center",
         "_hidePositionOriginal": [x, -3.35, 0], "_showPositionOriginal": [x, -3.1, 0], "_scale": scale,
         "_expostitionTime": 1.2}
    if from_main:
        c["_getDataAssetFromMain"] = True
    if flip:
        c["_flipX"] = True
    if wolf:
        c["_winAudioClips"] = [f"Voices/Wolf/win_{i}" for i in range(1, 5)]
    return {"name": name, "components": [{"type": "engine::SpriteRenderer", "sortingOrder": 12}, c]}


def end_of_match():
    def pot(name, x, icon):
        return {"name": name, "position": [x, 0.2], "components": [sprite("art/ui/jars/pot.svg", 5, "Overlay")],
                "children": [{"name": "Icon", "position": [0, 0.1], "scale": [0.5, 0.5],
                              "components": [sprite(icon, 6, "Overlay")]}]}
    return {"name": "EndOfMatch", "components": [{
        "type": "MarblesAnimationEnd", "_overlay": "EndOfMatch/Overlay", "_pelloPot": "EndOfMatch/PelloPot",
        "_wolfPot": "EndOfMatch/WolfPot", "_star": "EndOfMatch/Star",
        "_spCharacter": "EndOfMatch/PelloPot/Icon:engine::SpriteRenderer",
        "_winEffect": "EndOfMatch/Confetti:engine::ParticleSystem", "_xPos": -1.6, "_yPos": 0.2,
        "_extraDistance": -2.1, "_iterations": 3, "_wolf": "EndOfMatch/Wolf:engine::SkeletonAnimation",
        "_character": "EndOfMatch/Character:engine::SkeletonAnimation"}],
        "children": [
            {"name": "Overlay", "active": False, "scale": [15, 11],
             "components": [sprite("art/games/marbles/overlay.svg", 0, "Overlay", color="#FFF6E5D9")]},
            pot("WolfPot", 11, "art/characters/Wolf/jar_icon.svg"),
            pot("PelloPot", -11, "art/characters/Pello/jar_icon.svg"),
            {"name": "Star", "position": [0, 0.2, 0], "components": [sprite("art/ui/icons/star.svg", 8, "Overlay")]},
            {"name": "Confetti", "position": [0, 0.2], "components": [{
                "type": "engine::ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.5,
                "rateOverTime": 0, "bursts": [{"time": 0, "count": 80}], "startLifetime": [0.9, 1.6],
                "startSpeed": [3, 7], "startSize": [0.3, 0.55], "startRotation": [0, 360],
                "angularVelocity": [-180, 180], "gravityModifier": 0.6, "shape": "Circle", "radius": 0.4,
                "sizeOverLifetime": [1, 0.5], "sprites": CONFETTI, "sortingLayer": "Overlay", "sortingOrder": 30}]},
            {"name": "Character", "position": [-11, -3.2], "scale": [0.85, 0.85], "components": [{
                "type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Pello", "animationName": "idle",
                "loop": True, "sortingLayer": "Overlay", "sortingOrder": 10}]},
            {"name": "Wolf", "position": [11, -3.2], "scale": [0.85, 0.85], "components": [{
                "type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Wolf", "animationName": "idle",
                "loop": True, "scaleX": -1, "sortingLayer": "Overlay", "sortingOrder": 10}]}]}


def shared_tail():
    return [{"name": "CharacterExpressions", "template": "templates/CharacterExpressions.json"},
            {"name": "Effects", "components": [{"type": "ProgressEffects",
                                                "_winParticlesTemplate": "templates/WinParticles.json",
                                                "_winParticlesSoundFX": "Sounds/win_particles"}]}]


# ---- maze chase -----------------------------------------------------------------

POT_X, POT_Y, POT_SCALE = 5.5, -0.2, 0.85


def game_pot(name, x, icon, wolf):
    # The pot's walls follow its picture (200 x 180 px, centre at 100, 90).
    def q(x0, y0, x1, y1, t=0.1):
        return [[x0, y0], [x1, y1], [x1 + t * (1 if x1 < 0 else -1), y1], [x0 + t * (1 if x0 < 0 else -1), y0]]
    walls = [q(-0.72, 0.45, -0.52, -0.72), q(0.72, 0.45, 0.52, -0.72),
             q(-0.72, 0.45, -0.52, -0.72, -0.12), q(0.72, 0.45, 0.52, -0.72, -0.12),
             [[-0.62, -0.62], [0.62, -0.62], [0.62, -1.0], [-0.62, -1.0]]]
    c = [sprite("art/ui/jars/pot.svg", 5)]
    return {"name": name, "position": [x, POT_Y], "scale": [POT_SCALE, POT_SCALE], "components": c, "children": [
        {"name": "Heap"},
        {"name": "Walls", "components": [{"type": "engine::PolygonCollider", "paths": walls,
                                           "material": {"friction": 0.4, "bounciness": 0}}]},
        {"name": "Icon", "position": [0, -0.12], "scale": [0.42, 0.42],
         "components": [sprite(icon, 6, **({} if wolf else {}))]},
        {"name": "Sparkle", "position": [0, 0.45], "components": [{
            "type": "engine::ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3,
            "rateOverTime": 0, "bursts": [{"time": 0, "count": 6}], "startLifetime": [0.3, 0.5],
            "startSpeed": [1, 2.2], "startSize": [0.1, 0.2], "startColors": ["#FFF6B0FF", "#FFFFFFFF"],
            "shape": "Circle", "radius": 0.15, "gravityModifier": 0.4, "sizeOverLifetime": [1, 0],
            "sortingOrder": 9}]}]}


def pacman_scene():
    objects = [
        camera("#7ED957FF"),
        {"name": "Garden", "components": [sprite("art/games/pacman/garden.svg", 0, "Background")]},
        {"name": "ChildMarble", "tag": "Player", "layer": 9, "position": [-3.6, MAZE_Y - 2.4], "components": [
            {"type": "engine::CircleCollider", "radius": 0.16, "material": {"friction": 0, "bounciness": 0}},
            {"type": "engine::RigidBody", "gravityScale": 0, "constraints": 4, "collisionDetection": "Continuous"}],
         "children": [
             {"name": "Trail", "components": [{
                 "type": "engine::TrailRenderer", "time": 0.35, "minVertexDistance": 0.04, "startWidth": 0.26,
                 "endWidth": 0.02, "startColor": "#FFFFFF99", "endColor": "#FFFFFF00", "capVertices": 4,
                 "sortingOrder": 5}]},
             {"name": "Ring", "scale": [0.5, 0.5],
              "components": [sprite("art/games/pacman/player_ring.svg", 5)]},
             {"name": "Picture", "scale": [0.6, 0.6],
              "components": [sprite("art/ui/marbles/marble_yellow.svg", 6)]}]},
        {"name": "Wolf", "tag": "Wolf", "active": False, "components": [
            {"type": "engine::CircleCollider", "radius": 0.15, "isTrigger": True},
            {"type": "engine::RigidBody", "gravityScale": 0, "constraints": 4},
            {"type": "engine::GridAgent", "maxSpeed": 1.0},
            {"type": "Pacman::FSMWolf", "_aiPath": "Wolf:engine::GridAgent", "_normalSpeed": 1.0,
             "_timePaused": 2, "_reachDistance": 0.2}],
         "children": [{"name": "Picture", "scale": [0.42, 0.42],
                       "components": [sprite("art/characters/Wolf/jar_icon.svg", 6)]}]},
        game_pot("ChildPot", -POT_X, "art/characters/Pello/jar_icon.svg", False),
        game_pot("WolfPot", POT_X, "art/characters/Wolf/jar_icon.svg", True),
        {"name": "ChildScoreBadge", "position": [-POT_X, 1.55],
         "components": [sprite("art/games/marbles/badge_child.svg", 9)]},
        label("ChildScore", -POT_X, 1.55),
        {"name": "WolfScoreBadge", "position": [POT_X, 1.55],
         "components": [sprite("art/games/marbles/badge_wolf.svg", 9)]},
        label("WolfScore", POT_X, 1.55),
        figure("ChildFigure", "skeletons/Pello", -5.55, 0.62, from_main=True),
        figure("WolfFigure", "skeletons/Wolf", 5.65, 0.56, flip=True, wolf=True),
        end_of_match(),
    ] + shared_tail()
    objects.append({"name": "Controller", "position": [0, MAZE_Y], "components": [{
        "type": "Pacman::Controller", "GameName": GAME_PACMAN, "backgroundSound": "Music/game",
        "instructionSound": "Narrations/en/maze_chase_instruction",
        "_wolf": "Wolf:Pacman::FSMWolf",
        "_levels": [f"templates/Pacman/Maze{i}.json" for i in range(1, 9)],
        "_playerText": "ChildScore/Label:engine::Text", "_wolfText": "WolfScore/Label:engine::Text",
        "_one": "#FFFFFF00", "_two": "#FFFFFFFF",
        "Player": "ChildMarble", "_playerTrail": "ChildMarble/Trail:engine::TrailRenderer",
        "_trailColors": [{"keys": [{"time": 0, "color": TRAIL[c] + "E6"}, {"time": 1, "color": TRAIL[c] + "00"}]}
                         for c in CHARACTERS],
        "_playerLooks": [f"art/ui/marbles/marble_{CHILD_LOOK[c]}.svg" for c in CHARACTERS],
        "_smooth": 0.08, "_speedBall": 4.5,
        "_srIconPlayer": "ChildPot/Icon:engine::SpriteRenderer",
        "_inGameCharacter": "ChildFigure:InGameCharacter",
        "_wolfPot": "WolfPot", "_pelloPot": "ChildPot",
        "_wolfPotSparkle": "WolfPot/Sparkle:engine::ParticleSystem",
        "_pelloPotSparkle": "ChildPot/Sparkle:engine::ParticleSystem", "_potCapacity": 45, "_potScale": 0.6,
        "_anim": "EndOfMatch:MarblesAnimationEnd",
        "_sound": "Sounds/maze_marble_pick", "GlassHit": "Sounds/maze_pot_glass"}]})
    return {"objects": objects}


def pacman_item():
    return {"objects": [{"name": "Item", "components": [
        {"type": "engine::CircleCollider", "radius": 0.3, "isTrigger": True,
         "material": {"friction": 0.4, "bounciness": 0.1}},
        # Static until it lands in a pot: 150 kinematic bodies would each be
        # searched for triggers on every physics step.
        {"type": "engine::RigidBody", "bodyType": "Static", "gravityScale": 1},
        {"type": "Pacman::Item", "_particles": "Item/Picture:engine::ParticleSystem",
         "_sprites": [f"art/ui/marbles/marble_{c}.svg" for c in LOOKS],
         "_multiplyScale": 1.25, "InitScale": 0.34, "_scale": 0.34}],
        # The picture and its sparkle pulse on their own object, so the trigger keeps its size.
        "children": [{"name": "Picture", "components": [sprite("art/ui/marbles/marble_yellow.svg", 4), {
            "type": "engine::ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3,
            "rateOverTime": 0, "bursts": [{"time": 0, "count": 8}], "startLifetime": [0.25, 0.45],
            "startSpeed": [1.5, 3], "startSize": [0.25, 0.45], "startColors": ["#FFF6B0FF", "#FFFFFFFF"],
            "shape": "Circle", "radius": 0.1, "sizeOverLifetime": [1, 0], "sortingOrder": 8}]}]}]}


# ---- circular maze ---------------------------------------------------------------

def progress_bar(x, y):
    return {"name": "ProgressBar", "position": [x, y], "components": [{
        "type": "ProgressBar", "_contentMask": "ProgressBar/Fill", "_barParticles": "ProgressBar/Sparkles",
        "_content1": "ProgressBar/Content/Tile1", "_content2": "ProgressBar/Content/Tile2"}],
        "children": [
            {"name": "Frame", "components": [sprite("art/ui/progress/progress_frame.svg", 10, "Overlay")]},
            {"name": "Content", "children": [
                {"name": t, "components": [sprite("art/ui/progress/progress_fill.svg", 11, "Overlay", drawMode="Tiled",
                                                  size=[0.44, 3.6], maskInteraction="VisibleInsideMask")]}
                for t in ("Tile1", "Tile2")]},
            {"name": "Fill", "position": [0, -1.8], "scale": [1, 0], "children": [
                {"name": "Area", "position": [0, 1.8],
                 "components": [{"type": "engine::SpriteMask", "size": [0.54, 3.6]}]}]},
            {"name": "Star", "position": [0, 2.05], "scale": [0.7, 0.7],
             "components": [sprite("art/ui/progress/progress_star.svg", 13, "Overlay")]},
            {"name": "Sparkles", "components": [{
                "type": "engine::ParticleSystem", "sortingLayer": "Overlay", "sortingOrder": 12, "looping": True,
                "playOnAwake": False, "rateOverTime": 30, "startLifetime": [0.4, 0.8], "startSpeed": [0.3, 1.0],
                "startSize": [0.08, 0.16], "startColors": ["#FFF6B0FF", "#FFFFFFFF"], "shape": "Box",
                "boxSize": [0.4, 3.6], "sizeOverLifetime": [1, 0], "maskInteraction": "VisibleInsideMask"}]}]}


def circular_scene(count, rim):
    objects = [
        camera("#BDE7FFFF"),
        {"name": "Backdrop", "components": [sprite("art/games/circularmaze/backdrop.svg", 0, "Background")]},
        progress_bar(5.9, 0.45),
        figure("ChildFigure", "skeletons/Pello", -5.45, 0.6, from_main=True),
        figure("WolfFigure", "skeletons/Wolf", 5.55, 0.5, flip=True, wolf=True),
    ] + shared_tail()
    objects.append({"name": "Controller", "position": [0, CIRCLE_Y], "scale": [CIRCLE_SCALE, CIRCLE_SCALE],
                    "components": [
        # A hit area, not a collider: the turning walls would meet a collider
        # this size in the physics broad phase on every step.
        {"type": "engine::CircleHitArea", "radius": rim + 0.45},
        sprite("art/games/circularmaze/rim.svg", 6),
        {"type": "CircularMaze::CircularMaze", "GameName": GAME_CIRCULAR_MAZE, "backgroundSound": "Music/game",
         "instructionSound": "Narrations/en/circular_maze_instruction",
         "_levelTemplates": [f"templates/CircularMaze/Maze{i}.json" for i in range(1, count + 1)],
         "_ballsSprites": [f"art/ui/marbles/marble_{c}.svg" for c in LOOKS],
         "_ballPF": "templates/CircularMaze/Ball.json", "_ballsNumber": 10,
         "_progressBar": "ProgressBar:ProgressBar", "_pello": "ChildFigure:InGameCharacter",
         "_wolf": "WolfFigure:InGameCharacter", "_maxTurnSpeed": 600,
         # A ball is out once it has fallen clear of the rim: a distance the
         # game checks, not a sensor ring, which met every turning wall piece
         # in the physics broad phase on every step.
         "_exitRadius": round(rim + 0.6, 3)}],
        # The board under the turning walls: it looks the same at every turn.
        "children": [{"name": "Board", "components": [sprite("art/games/circularmaze/board.svg", 3)]}]})
    return {"objects": objects}


def circular_ball():
    return {"objects": [{"name": "Ball", "tag": "Ball", "components": [
        {"type": "engine::CircleCollider", "radius": 0.12, "material": {"friction": 0.1, "bounciness": 0.15}},
        # Box2D sweeps every dynamic body against static and kinematic ones (the
        # turning maze) in any mode; "Continuous" (a bullet) would add ball
        # against ball sweeps, which the balls do not need.
        {"type": "engine::RigidBody", "drag": 0.05, "angularDrag": 0.3, "collisionDetection": "Discrete"},
        {"type": "CircularMaze::CircularMazeBall"},
        {"type": "CollisionSound", "_clip": "Sounds/maze_ball_knock", "_velocityThreshold": 1.5}],
        "children": [{"name": "Picture", "scale": [0.39, 0.39],
                      "components": [sprite("art/ui/marbles/marble_yellow.svg", 5)]}]}]}


# ---- art ----------------------------------------------------------------------------

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


# Backgrounds are drawn 120 pixels to a unit, centred on the world's origin.
BG_PX = 120


def bg_point(x, y):
    return 1100 + BG_PX * x, 600 - BG_PX * y


def garden(maze_w, maze_h):
    """The lawn, with the maze's shadow on it: the maze never moves, and one
    picture under it costs nothing more to draw, where a shadow of its own was
    a large half-clear picture blended over the lawn in every frame."""
    rnd = __import__("random").Random(7)
    tufts = ""
    for _ in range(96):
        x, y = rnd.uniform(0, 2200), rnd.uniform(0, 1200)
        tufts += (f'<path d="M{x:.0f},{y:.0f} q-6,-18 -2,-26 M{x:.0f},{y:.0f} q2,-20 8,-28 M{x:.0f},{y:.0f} '
                  f'q8,-14 16,-18" fill="none" stroke="#4FAE45" stroke-width="5" stroke-linecap="round"/>')
    flowers = ""
    for _ in range(36):
        x, y = rnd.uniform(0, 2200), rnd.uniform(0, 1200)
        col = rnd.choice(["#FFFFFF", "#FFD23F", "#FF70A6"])
        flowers += "".join(f'<circle cx="{x + 9 * math.cos(a):.0f}" cy="{y + 9 * math.sin(a):.0f}" r="7" fill="{col}"/>'
                           for a in (0, 1.26, 2.51, 3.77, 5.03))
        flowers += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="6" fill="#FF9F1C"/>'
    body = ('<defs><radialGradient id="g" cx="50%" cy="45%" r="70%"><stop offset="0" stop-color="#92E36A"/>'
            '<stop offset="1" stop-color="#63C24F"/></radialGradient></defs>'
            f'<rect width="2200" height="1200" fill="url(#g)"/>{tufts}{flowers}{maze_shadow(maze_w, maze_h)}')
    return svg(2200, 1200, body)


def floor(light):
    base = "#F6D9A0" if light else "#EFCB87"
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#DDB46C" opacity="0.6"/>'
                   for x, y in ((22, 30), (70, 18), (52, 66), (16, 80), (84, 76)))
    return svg(100, 100, f'<rect width="100" height="100" fill="{base}"/>{dots}')


def hedge():
    body = ('<rect x="4" y="4" width="92" height="92" rx="30" fill="#3E9E45" stroke="#2C6B3A" stroke-width="6"/>'
            '<circle cx="34" cy="36" r="17" fill="#5BCB5B"/><circle cx="64" cy="58" r="15" fill="#5BCB5B"/>'
            '<circle cx="30" cy="30" r="6" fill="#9BE58F"/><circle cx="62" cy="52" r="5" fill="#9BE58F"/>')
    return svg(100, 100, body)


def player_ring():
    """The child's own marble stands out from the ones it collects: a white ring."""
    return svg(100, 100, '<circle cx="50" cy="50" r="42" fill="#FFFFFF" fill-opacity="0.35" stroke="#3B3355" '
                         'stroke-width="12"/><circle cx="50" cy="50" r="42" fill="none" stroke="#FFFFFF" '
                         'stroke-width="7"/>')


def maze_shadow(w, h):
    """A soft-cornered shadow a little larger than the maze, a little below it."""
    left, top = -w / 2 - 0.2, MAZE_Y - 0.08 + h / 2 + 0.12
    x, y = bg_point(left, top)
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{(w + 0.4) * BG_PX:.1f}" height="{(h + 0.36) * BG_PX:.1f}" '
            f'rx="{0.4 * BG_PX:.0f}" fill="#2C6B3A" opacity="0.35"/>')


def backdrop(rim):
    """The sky and the hills, with the round maze's shadow on them (as the garden's)."""
    rnd = __import__("random").Random(11)
    clouds = ""
    for _ in range(12):
        x, y, s = rnd.uniform(0, 2200), rnd.uniform(0, 1200), rnd.uniform(0.6, 1.3)
        clouds += (f'<g transform="translate({x:.0f},{y:.0f}) scale({s:.2f})" fill="#FFFFFF" opacity="0.75">'
                   '<circle cx="0" cy="0" r="40"/><circle cx="45" cy="-15" r="50"/><circle cx="95" cy="0" r="38"/>'
                   '<rect x="0" y="-5" width="95" height="43"/></g>')
    body = ('<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD6FA"/>'
            '<stop offset="1" stop-color="#E3F6FF"/></linearGradient></defs>'
            f'<rect width="2200" height="1200" fill="url(#s)"/>{clouds}'
            '<path d="M0,1010 Q500,930 1100,1000 T2200,990 L2200,1200 L0,1200 Z" fill="#7ED957"/>'
            '<path d="M0,1060 Q600,1000 1200,1070 T2200,1050 L2200,1200 L0,1200 Z" fill="#5BCB5B"/>'
            f'{shadow_art(rim)}')
    return svg(2200, 1200, body)


def rim_art(rim):
    r0, r1 = rim + 0.12, rim + 0.36
    size = 2 * (r1 + 0.05)
    W = round(size * 100)
    c = W / 2
    studs = "".join(f'<circle cx="{c + (r0 + r1) / 2 * 100 * math.cos(math.radians(a)):.1f}" '
                    f'cy="{c + (r0 + r1) / 2 * 100 * math.sin(math.radians(a)):.1f}" r="5" fill="#FFE695"/>'
                    for a in range(0, 360, 20))
    body = (f'<circle cx="{c}" cy="{c}" r="{(r0 + r1) / 2 * 100:.1f}" fill="none" stroke="#C98A4B" '
            f'stroke-width="{(r1 - r0) * 100:.1f}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r1 * 100:.1f}" fill="none" stroke="#7C4D4B" stroke-width="5"/>'
            f'<circle cx="{c}" cy="{c}" r="{r0 * 100:.1f}" fill="none" stroke="#7C4D4B" stroke-width="5"/>{studs}')
    return svg(W, W, body), round(size, 3)


def shadow_art(rim):
    """The maze's shadow, a little right of and below the maze, of its scale."""
    x, y = bg_point(0.06, CIRCLE_Y - 0.12)
    r = (rim + 0.5 - 0.04) * CIRCLE_SCALE * BG_PX
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#1F4F99" opacity="0.22"/>'
