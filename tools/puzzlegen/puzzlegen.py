"""Writes the twenty Draw the way puzzles (assets/templates/DrawTheWay/
Puzzle01.json .. Puzzle20.json) and the line and ball templates. Run:
python3 tools/puzzlegen/puzzlegen.py

Every puzzle: the wolf on a ledge at the left holds the ball; the child's
character stands on a lower ledge at the right. The tutorial stroke (which
the hand traces, and which the in-process test draws and plays) runs from
under the wolf's hand down to the goal ledge; the puzzle's own obstacles are
placed clear of it. Five kinds take turns: a plain ramp, a dip, a wall to
draw over, a crater below the way (a stroke drawn lower gets flung), and a
log bridge that falls when the ball lands on it. World units, origin at the
screen centre; the 16:9 view is 13.33 x 7.5, the play and restart buttons
sit at the bottom right."""
import json
import math
import os
import random

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "..", "assets", "templates", "DrawTheWay")

HAND = (0.6, 0.9)        # the wolf's hand from its feet
LEDGE_H = 0.5
COUNT = 20
BUDGET = 20.0
KINDS = ["ramp", "dip", "wall", "crater", "log"]


def pos(x, y):
    return [round(x, 3), round(y, 3)]


def block(name, x0, x1, top, bottom, sprite="art/games/drawtheway/ledge.svg", friction=0.5):
    """A static ledge from x0 to x1 whose top is at `top`."""
    w, h = x1 - x0, top - bottom
    return {"name": name, "position": pos((x0 + x1) / 2, (top + bottom) / 2), "scale": [round(w, 3), round(h / LEDGE_H, 3)],
            "components": [{"type": "engine::SpriteRenderer", "sprite": sprite, "sortingOrder": 3},
                           {"type": "engine::BoxCollider", "size": [1, LEDGE_H], "material": {"friction": friction, "bounciness": 0}}]}


def zone(name, x, y, w, h):
    return {"name": name, "position": pos(x, y),
            "components": [{"type": "engine::BoxCollider", "size": [w, h], "isTrigger": True},
                           {"type": "DrawingTheWay::OutOfLevel"}]}


def crater(name, x, y, dx, dy, force):
    """A crater sitting on a small ledge whose top is at y."""
    n = math.hypot(dx, dy)
    return [block(name + "Ground", x - 0.9, x + 0.9, y, y - 0.5),
            {"name": name, "position": pos(x, y + 0.2),
             "components": [{"type": "engine::BoxCollider", "size": [0.9, 0.35], "isTrigger": True},
                            {"type": "DrawingTheWay::Crater", "_dir": [round(dx / n, 3), round(dy / n, 3)], "_force": force}],
             "children": [{"name": "Picture", "position": [0, 0.05],
                           "components": [{"type": "engine::SpriteRenderer", "sprite": "art/games/drawtheway/crater.svg",
                                           "sortingOrder": 4}]}]}]


def log_bridge(name, x0, x1, y):
    """Two posts with a log lying across the gap between them."""
    parts = [block(name + "PostL", x0 - 0.5, x0, y, y - 1.2), block(name + "PostR", x1, x1 + 0.5, y, y - 1.2)]
    length = x1 - x0 - 0.1  # held up only while it is kinematic: a knock drops it through the gap
    parts.append({"name": name, "position": pos((x0 + x1) / 2, y + 0.15), "rotation": 90,
                  "scale": [1, round(length / 1.4, 3)],
                  "components": [{"type": "engine::RigidBody", "bodyType": "Kinematic", "gravityScale": 0},
                                 {"type": "engine::BoxCollider", "size": [0.3, 1.4], "material": {"friction": 0.5, "bounciness": 0}},
                                 {"type": "DrawingTheWay::Tronco"},
                                 {"type": "engine::SpriteRenderer", "sprite": "art/games/drawtheway/log.svg", "sortingOrder": 4}]})
    return parts


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def below(path, x):
    """The stroke's height at x."""
    for a, b in zip(path, path[1:]):
        if a[0] <= x <= b[0]:
            return lerp(a, b, (x - a[0]) / (b[0] - a[0]))[1]
    return path[-1][1]


def puzzle(i, rng):
    kind = KINDS[i % len(KINDS)]
    ys = [1.5, 1.0, 1.7, 0.6, 1.3][(i // 5 + i) % 5]
    xs = rng.uniform(-4.6, -4.2)  # clear of the top bar's back button
    xg = rng.uniform(3.6, 5.0)
    yg = max(-1.6, min(ys - 1.2, rng.uniform(-1.5, 0.3)))
    force = round(rng.uniform(1.6, 2.6), 2)
    hand = (xs + HAND[0], ys + HAND[1])
    p0 = (hand[0] - 0.1, ys + 0.45)
    p_end = (xg - 0.85, yg + 0.12)
    objects = [block("WolfLedge", -9.0, xs + 0.7, ys, ys - 0.6), block("GoalLedge", xg - 0.9, 9.0, yg, yg - 0.6)]
    mid_x = (p0[0] + p_end[0]) / 2
    if kind == "ramp":
        path = [p0, lerp(p0, p_end, 0.5), p_end]
    elif kind == "dip":
        low = min(p0[1], p_end[1]) - rng.uniform(0.6, 1.0)
        path = [p0, (mid_x - 1.5, low + 0.25), (mid_x, low), (mid_x + 1.5, low + 0.2), p_end]
        # A block in the way of a straight stroke, above the dip.
        top = lerp(p0, p_end, 0.5)[1] + 0.7
        objects.append(block("Rock", mid_x - 0.5, mid_x + 0.5, top, lerp(p0, p_end, 0.5)[1] - 0.15))
    elif kind == "wall":
        over = lerp(p0, p_end, 0.45)
        path = [p0, (over[0] - 0.6, over[1] + 0.1), (over[0] + 0.6, over[1] - 0.05), p_end]
        objects.append(block("Wall", over[0] - 0.3, over[0] + 0.3, over[1] - 0.45, -5.0))
    elif kind == "crater":
        path = [p0, lerp(p0, p_end, 0.5), p_end]
        cx = mid_x + rng.uniform(-1.0, 1.0)
        objects += crater("Crater", cx, below(path, cx) - 1.4, -0.3, 1, 9)
    else:
        path = [p0, lerp(p0, p_end, 0.5), p_end]
        x0 = mid_x - 1.2
        objects += log_bridge("Log", x0, x0 + 2.2, below(path, x0 + 1.1) - 1.0)
    length = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(path, path[1:]))
    assert length < BUDGET * 0.75, (i, length)
    objects += [zone("OutBottom", 0, -6.2, 30, 2), zone("OutLeft", -9.6, 0, 2, 20), zone("OutRight", 9.6, 0, 2, 20)]
    tutorial = {"name": "Tutorial", "children": [{"name": f"P{k}", "position": pos(*p)} for k, p in enumerate(path)]}
    name = f"Puzzle{i + 1:02d}"
    root = {"name": name,
            "components": [{"type": "DrawingTheWay::DrawingLevel",
                            "_endLevel": f"{name}/End", "_startLevel": f"{name}/Start",
                            "_drawingController": f"{name}/Surface:DrawingTheWay::DrawingController",
                            "_initialForce": force,
                            "_tutorialPoints": [f"{name}/Tutorial/P{k}" for k in range(len(path))]}],
            "children": [{"name": "Start", "position": pos(xs, ys)}, {"name": "End", "position": pos(xg, yg)},
                         {"name": "Surface", "components": [{"type": "DrawingTheWay::DrawingController",
                                                             "_lineTemplate": "templates/DrawTheWay/Line.json",
                                                             "_maxLineDistance": BUDGET}]},
                         tutorial] + objects}
    return name, {"objects": [root]}


def line_template():
    return {"objects": [{"name": "Line", "components": [
        {"type": "engine::RigidBody", "bodyType": "Kinematic", "gravityScale": 0},
        {"type": "engine::LineRenderer", "startWidth": 0.16, "endWidth": 0.16, "capVertices": 6,
         "startColor": "#3B3355FF", "endColor": "#3B3355FF", "sortingOrder": 6},
        {"type": "DrawingTheWay::Line"}],
        "children": [{"name": "LineCollider", "components": [
            {"type": "engine::PolygonCollider", "material": {"friction": 0.35, "bounciness": 0.05}}]}]}]}


def ball_template():
    return {"objects": [{"name": "Ball", "tag": "Player", "components": [
        {"type": "engine::CircleCollider", "radius": 0.18, "material": {"friction": 0.35, "bounciness": 0.1}},
        {"type": "engine::RigidBody", "bodyType": "Kinematic", "angularDrag": 0.3, "collisionDetection": "Continuous"}],
        "children": [{"name": "Picture", "scale": [0.9, 0.9], "components": [
            {"type": "engine::SpriteRenderer", "sprite": "art/games/drawtheway/ball.svg", "sortingOrder": 10}]}]}]}


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w") as fh:
        json.dump(data, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(14)
    for i in range(COUNT):
        name, data = puzzle(i, rng)
        write(name, data)
    write("Line", line_template())
    write("Ball", ball_template())


if __name__ == "__main__":
    main()
