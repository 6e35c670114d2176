"""Makes the mazes of the two maze games and checks that each can be played.

    python3 tools/mazegen/mazegen.py           writes the templates and art
    python3 tools/mazegen/mazegen.py --check   makes them in memory, checks them and
                                               fails when a written file differs

Maze chase: a grid of floor and hedge cells, 21 x 15 cells of 0.4 units. Each
maze is a spanning tree of the odd cells (a random walk with a fixed seed)
whose dead ends are then opened, so that a child can always turn back or go
round; every floor cell is reachable from the child's start.

Circular maze: ring walls at fixed radii with gaps, and short spokes between
the rings. A ring has more gaps the further out it lies, and every part of
the maze between two spokes has a gap on its outer side, so a ball that rolls
about drifts outwards; the check walks the rings and spokes from the middle
and proves every part of the maze leads to the outside. The walls are convex
pieces of at most 20 degrees (the colliders) and the same pieces are drawn,
on a still board under every maze.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import scenes  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# ---- maze chase -------------------------------------------------------------

GRID_W, GRID_H = 21, 15
CELL = 0.38
CHASE_COUNT = 8


def chase_maze(seed):
    """Rows top first: '#' hedge, '.' floor. Returns rows, player cell, wolf cell."""
    rnd = random.Random(seed)
    g = [["#"] * GRID_W for _ in range(GRID_H)]  # g[y][x], y = 0 at the bottom
    cells = [(x, y) for y in range(1, GRID_H, 2) for x in range(1, GRID_W, 2)]
    start = rnd.choice(cells)
    stack, seen = [start], {start}
    g[start[1]][start[0]] = "."
    while stack:
        x, y = stack[-1]
        nbs = [(x + dx, y + dy, dx, dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2))
               if 0 < x + dx < GRID_W and 0 < y + dy < GRID_H and (x + dx, y + dy) not in seen]
        if not nbs:
            stack.pop()
            continue
        nx, ny, dx, dy = rnd.choice(nbs)
        g[y + dy // 2][x + dx // 2] = "."
        g[ny][nx] = "."
        seen.add((nx, ny))
        stack.append((nx, ny))

    def openings(x, y):
        return [(dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) if g[y + dy][x + dx] == "."]

    # Open every dead end towards a neighbour cell it is not joined to.
    for x, y in cells:
        if len(openings(x, y)) == 1:
            shut = [(dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                    if 0 < x + 2 * dx < GRID_W and 0 < y + 2 * dy < GRID_H and g[y + dy][x + dx] == "#"]
            if shut:
                dx, dy = rnd.choice(shut)
                g[y + dy][x + dx] = "."
    # A few more openings make loops.
    walls = [(x, y) for y in range(1, GRID_H - 1) for x in range(1, GRID_W - 1)
             if g[y][x] == "#" and ((x % 2 == 0) != (y % 2 == 0))]
    rnd.shuffle(walls)
    for x, y in walls[: 6 + seed % 5]:
        g[y][x] = "."
    player = (1, 1)
    wolf = (GRID_W - 2, GRID_H - 2)
    rows = ["".join(g[y]) for y in range(GRID_H - 1, -1, -1)]
    return rows, player, wolf


def reachable(rows, start):
    h, w = len(rows), len(rows[0])

    def floor(x, y):
        return 0 <= x < w and 0 <= y < h and rows[h - 1 - y][x] == "."
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (x + dx, y + dy)
            if floor(*n) and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen), sum(r.count(".") for r in rows)


def cell_center(c):
    return [round((c[0] + 0.5) * CELL - GRID_W * CELL / 2, 4), round((c[1] + 0.5) * CELL - GRID_H * CELL / 2, 4)]


def chase_template(rows, player, wolf):
    floor_rows = ["".join(("." if (i + j) % 2 == 0 else ":") if ch == "." else " " for i, ch in enumerate(r))
                  for j, r in enumerate(rows)]
    # The walls' map holds the floor too, drawn under the hedges (layer 0 before
    # 1): one renderer puts the whole maze together into one picture. The
    # floor's own map stays as the list of floor cells the marbles lie on.
    wall_rows = ["".join("#" if ch == "#" else f for ch, f in zip(r, fr)) for r, fr in zip(rows, floor_rows)]
    floor_legend = [{"key": ".", "name": "floor", "sprite": "art/games/pacman/floor_a.svg"},
                    {"key": ":", "name": "floor", "sprite": "art/games/pacman/floor_b.svg"}]
    graph = f"grid {GRID_W} {GRID_H}\n" + "\n".join(rows) + "\n"
    return {"objects": [{
        "name": "Maze",
        "components": [{
            "type": "Pacman::LevelCreator",
            "_playerPos": "Maze/PlayerStart", "_wolfPos": "Maze/WolfStart",
            "_base": "Maze/Floor:engine::TileMap", "_item": "templates/Pacman/Item.json",
            "GraphData": graph}],
        "children": [
            {"name": "Floor", "components": [
                {"type": "engine::TileMap", "cellSize": CELL, "rows": floor_rows, "legend": floor_legend}]},
            {"name": "Walls", "layer": 8, "components": [
                {"type": "engine::TileMap", "cellSize": CELL, "rows": wall_rows, "legend": [
                    dict(t, overdraw=1.02) for t in floor_legend] + [
                    {"key": "#", "name": "hedge", "sprite": "art/games/pacman/hedge.svg", "solid": True, "layer": 1}]},
                {"type": "engine::TileMapRenderer", "sortingOrder": 3, "overdraw": 1.22},
                {"type": "engine::TileMapCollider"}]},
            {"name": "PlayerStart", "position": cell_center(player)},
            {"name": "WolfStart", "position": cell_center(wolf)}]}]}


# ---- circular maze ------------------------------------------------------------

RADII = [0.72, 1.22, 1.72, 2.22, 2.72]  # ring walls, the last one the outside
THICK = [0.16, 0.16, 0.18, 0.2, 0.22]   # thicker further out, where the walls move fastest
SECTORS = [6, 12, 12, 12]                # cells of each ring band (between two rings)
GAPS = [1, 2, 2, 3, 3]                   # gaps in each ring wall
BALL_R = 0.12
GAP_WIDTH = 0.5                          # units along the ring: a ball of 0.24 rolls through
SPOKE_T = 0.14
CIRCLE_COUNT = 8
PIECE_DEG = 20


def circle_maze(seed):
    """Gaps per ring (lists of centre angles, degrees) and spokes per band
    (lists of angles), checked to lead every band cell outwards."""
    rnd = random.Random(1000 + seed)
    while True:
        gaps = []
        for k, n in enumerate(GAPS):
            if k == 0:
                gaps.append([rnd.randrange(0, 360, 30)])
                continue
            cells = SECTORS[k - 1] if k - 1 < len(SECTORS) else 12
            slots = list(range(cells))
            rnd.shuffle(slots)
            step = 360 / cells
            gaps.append(sorted(slots[i] * step + step / 2 for i in range(n)))
        spokes = []
        for b, n in enumerate(SECTORS):
            step = 360 / n
            count = 1 + (seed + b) % 2
            spokes.append(sorted(rnd.sample([i * step for i in range(n)], count)))
        if circle_ok(gaps, spokes):
            return gaps, spokes


def band_cell(b, angle, spokes):
    """Which arc of band b (between its spokes) holds the angle."""
    s = spokes[b]
    a = angle % 360
    for i in range(len(s)):
        lo, hi = s[i], s[(i + 1) % len(s)]
        if lo < hi and lo <= a < hi:
            return i
        if lo >= hi and (a >= lo or a < hi):
            return i
    return 0


def gap_fits(radius, angle, spokes_at):
    """The gap is whole and clear of a spoke on either side."""
    half = math.degrees(GAP_WIDTH / 2 / radius)
    for s in spokes_at:
        d = abs((angle - s + 180) % 360 - 180)
        if d < half + math.degrees((SPOKE_T + 0.05) / radius):
            return False
    return True


def circle_ok(gaps, spokes):
    # Nodes: "c" the middle, (b, i) arc i of band b, "out" outside.
    edges = {}

    def join(a, b):
        edges.setdefault(a, set()).add(b)
        edges.setdefault(b, set()).add(a)
    for k, ring in enumerate(gaps):
        r = RADII[k]
        inner_spokes = spokes[k - 1] if k >= 1 else []
        outer_spokes = spokes[k] if k < len(spokes) else []
        for a in ring:
            if not gap_fits(r, a, inner_spokes + outer_spokes):
                return False
            inside = "c" if k == 0 else (k - 1, band_cell(k - 1, a, spokes))
            outside = "out" if k == len(RADII) - 1 else (k, band_cell(k, a, spokes))
            join(inside, outside)
    nodes = ["c"] + [(b, i) for b in range(len(SECTORS)) for i in range(len(spokes[b]))]
    # Every part has a way on outwards: a ball never has to roll back towards
    # the middle, which small children find hard to see.
    def depth(n):
        return -1 if n == "c" else len(SECTORS) if n == "out" else n[0]
    for n in nodes:
        if not any(depth(m) > depth(n) for m in edges.get(n, ())):
            return False
    # Every arc and the middle lead outside; the middle holds the balls.
    seen, todo = {"out"}, ["out"]
    while todo:
        n = todo.pop()
        for m in edges.get(n, ()):
            if m not in seen:
                seen.add(m)
                todo.append(m)
    return all(n in seen for n in nodes)


def arc_pieces(r, thick, start, end):
    """Convex quads along a ring from start to end degrees (counter-clockwise)."""
    out = []
    span = (end - start) % 360 or 360
    n = max(1, math.ceil(span / PIECE_DEG))
    ri, ro = r - thick / 2, r + thick / 2
    for i in range(n):
        a0 = math.radians(start + span * i / n)
        a1 = math.radians(start + span * (i + 1) / n)
        out.append([[ro * math.cos(a0), ro * math.sin(a0)], [ro * math.cos(a1), ro * math.sin(a1)],
                    [ri * math.cos(a1), ri * math.sin(a1)], [ri * math.cos(a0), ri * math.sin(a0)]])
    return out


def spoke_piece(r0, r1, angle):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy * SPOKE_T / 2, ux * SPOKE_T / 2
    return [[r0 * ux - nx, r0 * uy - ny], [r1 * ux - nx, r1 * uy - ny],
            [r1 * ux + nx, r1 * uy + ny], [r0 * ux + nx, r0 * uy + ny]]


def circle_walls(gaps, spokes):
    rings, spks = [], []
    for k, ring in enumerate(gaps):
        r = RADII[k]
        half = math.degrees(GAP_WIDTH / 2 / r)
        cuts = sorted(ring)
        for i, a in enumerate(cuts):
            nxt = cuts[(i + 1) % len(cuts)]
            rings.extend(arc_pieces(r, THICK[k], a + half, nxt - half if len(cuts) > 1 else a - half + 360))
    for b, angles in enumerate(spokes):
        for a in angles:
            spks.append(spoke_piece(RADII[b] + THICK[b] / 2 - 0.02, RADII[b + 1] - THICK[b + 1] / 2 + 0.02, a))
    rnd = lambda pts: [[round(x, 4), round(y, 4)] for x, y in pts]  # noqa: E731
    return [rnd(p) for p in rings], [rnd(p) for p in spks]


# The maze turns but its board does not need to: the board (a disc, the ring
# bands, the yellow middle) is one still picture under every maze, and only the
# walls are a turning picture, cut to the walls' own extent. A turning picture
# is sampled afresh in every frame, so every pixel less of it counts.
BOARD_SIZE = 2 * (RADII[-1] + 0.4)
WALLS_SIZE = 2 * (RADII[-1] + THICK[-1] / 2 + 0.08)  # the outer ring, its outline and its drop shadow


def board_svg():
    px = 100
    W = BOARD_SIZE * px
    c = W / 2
    board = (f'<circle cx="{c:.1f}" cy="{c:.1f}" r="{(RADII[-1] + 0.3) * px:.1f}" fill="#FFF6E5" '
             f'stroke="#D9C7A6" stroke-width="6"/>')
    rings_bg = "".join(f'<circle cx="{c:.1f}" cy="{c:.1f}" r="{(RADII[k] + RADII[k + 1]) / 2 * px:.1f}" fill="none" '
                       f'stroke="#F3E6CC" stroke-width="{(RADII[k + 1] - RADII[k] - 0.2) * px:.1f}"/>'
                       for k in range(len(RADII) - 1))
    centre = (f'<circle cx="{c:.1f}" cy="{c:.1f}" r="{(RADII[0] - 0.1) * px:.1f}" fill="#FFE695"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W:.0f}" height="{W:.0f}" '
            f'viewBox="0 0 {W:.0f} {W:.0f}">{board}{rings_bg}{centre}</svg>')


def circle_svg(rings, spokes, index):
    """The maze's turning picture: the walls drawn as the collider pieces, with a drop shadow."""
    px = 100
    W = WALLS_SIZE * px
    c = W / 2
    hues = ["#FF9F1C", "#3A86FF", "#9B5DE5", "#2EC4B6", "#FF5A5F", "#5BCB5B", "#FF70A6", "#FFD23F"]
    hue = hues[index % len(hues)]

    def pt(p):
        return f"{c + p[0] * px:.1f},{c - p[1] * px:.1f}"

    def poly(p):
        return "M" + " L".join(pt(q) for q in p) + " Z"
    walls = "".join(poly(p) for p in rings + spokes)
    shade = "#8A5A1C" if hue != "#3A86FF" else "#1F4F99"
    body = (f'<path d="{walls}" fill="{shade}" transform="translate(0,4)" opacity="0.35"/>'
            f'<path d="{walls}" fill="{hue}" stroke="{shade}" stroke-width="3" stroke-linejoin="round"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W:.0f}" height="{W:.0f}" '
            f'viewBox="0 0 {W:.0f} {W:.0f}">{body}</svg>')


def circle_template(index, rings, spokes):
    return {"objects": [{
        "name": "Maze",
        "components": [
            {"type": "engine::RigidBody", "bodyType": "Kinematic", "gravityScale": 0},
            {"type": "engine::PolygonCollider", "paths": rings + spokes,
             "material": {"friction": 0.2, "bounciness": 0.1}},
            {"type": "engine::SpriteRenderer", "sprite": f"art/games/circularmaze/maze_{index}.svg",
             "sortingOrder": 4}]}]}


# ---- files ----------------------------------------------------------------------

def outputs():
    files = {}
    for i in range(1, CHASE_COUNT + 1):
        rows, player, wolf = chase_maze(i)
        got, floors = reachable(rows, player)
        assert got == floors, f"chase maze {i}: {floors - got} floor cells cannot be reached"
        assert rows[GRID_H - 1 - wolf[1]][wolf[0]] == "." and rows[GRID_H - 1 - player[1]][player[0]] == "."
        files[f"templates/Pacman/Maze{i}.json"] = json.dumps(chase_template(rows, player, wolf), indent=1) + "\n"
    for i in range(1, CIRCLE_COUNT + 1):
        gaps, spokes = circle_maze(i)
        assert circle_ok(gaps, spokes), f"circular maze {i}: a part of it has no way out"
        rings, spks = circle_walls(gaps, spokes)
        files[f"templates/CircularMaze/Maze{i}.json"] = json.dumps(circle_template(i, rings, spks),
                                                                   separators=(",", ":")) + "\n"
        files[f"art/games/circularmaze/maze_{i}.svg"] = circle_svg(rings, spks, i) + "\n"
        d = round(WALLS_SIZE, 3)
        files[f"art/games/circularmaze/maze_{i}.json"] = json.dumps({"size": [d, d]}) + "\n"
    files["art/games/circularmaze/board.svg"] = board_svg() + "\n"
    files["art/games/circularmaze/board.json"] = json.dumps({"size": [round(BOARD_SIZE, 3)] * 2}) + "\n"
    # The scenes, templates and art around the mazes.
    files["scenes/Pacman.json"] = json.dumps(scenes.pacman_scene(), indent=1, ensure_ascii=False) + "\n"
    files["templates/Pacman/Item.json"] = json.dumps(scenes.pacman_item(), indent=1) + "\n"
    files["scenes/CircularMaze.json"] = json.dumps(scenes.circular_scene(CIRCLE_COUNT, RADII[-1]), indent=1) + "\n"
    files["templates/CircularMaze/Ball.json"] = json.dumps(scenes.circular_ball(), indent=1) + "\n"
    files["art/games/pacman/garden.svg"] = scenes.garden(GRID_W * CELL, GRID_H * CELL)
    files["art/games/pacman/garden.json"] = json.dumps({"size": [18.333, 10]}) + "\n"
    files["art/games/pacman/floor_a.svg"] = scenes.floor(True)
    files["art/games/pacman/floor_b.svg"] = scenes.floor(False)
    files["art/games/pacman/hedge.svg"] = scenes.hedge()
    files["art/games/pacman/player_ring.svg"] = scenes.player_ring()
    files["art/games/circularmaze/backdrop.svg"] = scenes.backdrop(RADII[-1])
    files["art/games/circularmaze/backdrop.json"] = json.dumps({"size": [18.333, 10]}) + "\n"
    rim, size = scenes.rim_art(RADII[-1])
    files["art/games/circularmaze/rim.svg"] = rim
    files["art/games/circularmaze/rim.json"] = json.dumps({"size": [size, size]}) + "\n"
    return files


def main():
    check = "--check" in sys.argv
    bad = []
    for rel, text in outputs().items():
        path = os.path.join(ASSETS, rel)
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        bad.append(rel)
            except FileNotFoundError:
                bad.append(rel)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if bad:
        print("out of date (run python3 tools/mazegen/mazegen.py):", ", ".join(bad))
        return 1
    print("mazes ok" if check else "mazes written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
