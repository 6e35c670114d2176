"""The marbles game: the board (grass, a sand patch with wooden walls and the
hole) and the glow around a marble the child may shoot. Run on its own:
python3 tools/artgen/marbles.py. The board is 1600 x 1200 at 120 units per
world unit (13.33 x 10 world units), so a 4:3 screen, which shows more above
and below, still sees grass. World (0, 0) is the canvas centre (800, 600)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circle, ellipse, rect, path, g, doc, write, radgrad, lingrad  # noqa: E402
from palette import (WHITE, GRASS, GRASS_DARK, SAND, SAND_DARK, BROWN, YELLOW,  # noqa: E402
                     outline, shade, light, mix)

U = 120
W, H = 1600, 1200
# Sand inside the walls, world units; the walls are 0.3 thick outside it.
SAND_L, SAND_R, SAND_B, SAND_T = -4.3, 4.3, -3.4, 2.3
WALL = 0.3
HOLE = (0.0, -0.4)
HOLE_R = 0.5


def cx(x):
    return (x + W / U / 2) * U


def cy(y):
    return (H / U / 2 - y) * U


def log(x0, y0, x1, y1):
    """A wooden wall from world corner to corner: rounded plank, grain, one highlight."""
    wood = "#C98A4B"
    X, Y = cx(x0), cy(y1)
    w, h = (x1 - x0) * U, (y1 - y0) * U
    horizontal = w > h
    parts = [rect(X, Y, w, h, 16, fill=wood, stroke=outline(wood), sw=6)]
    if horizontal:
        parts.append(rect(X + 12, Y + h * 0.58, w - 24, h * 0.26, 8, fill=shade(wood), op=0.6))
        parts.append(path(f"M{X + 24},{Y + 10} L{X + w - 24},{Y + 10}", stroke=light(wood), sw=6, op=0.8))
        for i in range(1, int(w // 150)):
            px = X + i * 150
            parts.append(path(f"M{px},{Y + 8} Q{px + 12},{Y + h / 2} {px},{Y + h - 8}", stroke=shade(wood), sw=4, op=0.5))
    else:
        parts.append(rect(X + w * 0.58, Y + 12, w * 0.26, h - 24, 8, fill=shade(wood), op=0.6))
        parts.append(path(f"M{X + 10},{Y + 24} L{X + 10},{Y + h - 24}", stroke=light(wood), sw=6, op=0.8))
        for i in range(1, int(h // 150)):
            py = Y + i * 150
            parts.append(path(f"M{X + 8},{py} Q{X + w / 2},{py + 12} {X + w - 8},{py}", stroke=shade(wood), sw=4, op=0.5))
    return parts


def board():
    d = [radgrad("sand", cx(0), cy(-0.3), 640, [(0, "#FBE6B8"), (0.75, SAND), (1, mix(SAND, SAND_DARK, 0.5))])]
    body = [rect(0, 0, W, H, fill=GRASS)]
    for i in range(60):
        x, y = (i * 173) % W, (i * 311 + 40) % H
        body.append(path(f"M{x},{y + 14} L{x + 6},{y} L{x + 12},{y + 14} L{x + 18},{y + 2} L{x + 22},{y + 14}",
                         stroke=GRASS_DARK, sw=4))
    # Soft shadow of the box, then the sand.
    body.append(rect(cx(SAND_L - WALL) + 10, cy(SAND_T + WALL) + 14, (SAND_R - SAND_L + 2 * WALL) * U,
                     (SAND_T - SAND_B + 2 * WALL) * U, 30, fill=GRASS_DARK, op=0.5))
    body.append(rect(cx(SAND_L), cy(SAND_T), (SAND_R - SAND_L) * U, (SAND_T - SAND_B) * U, 10, fill="url(#sand)"))
    for i in range(34):
        x = cx(SAND_L) + 40 + (i * 331) % int((SAND_R - SAND_L) * U - 80)
        y = cy(SAND_T) + 30 + (i * 197) % int((SAND_T - SAND_B) * U - 60)
        if abs(x - cx(HOLE[0])) < 110 and abs(y - cy(HOLE[1])) < 90:
            continue
        body.append(ellipse(x, y, 8 + i % 3 * 3, 5 + i % 2 * 2, fill=mix(SAND_DARK, WHITE, 0.3 + (i % 3) * 0.15)))
    hx, hy, r = cx(HOLE[0]), cy(HOLE[1]), HOLE_R * U
    body += [ellipse(hx, hy + 6, r * 1.25, r * 0.95, fill=light(SAND_DARK)),
             ellipse(hx, hy, r * 1.1, r * 0.85, fill=SAND_DARK),
             ellipse(hx, hy + 4, r * 0.92, r * 0.68, fill="#5E4023"),
             ellipse(hx, hy + 12, r * 0.78, r * 0.5, fill="#3F2A17")]
    # Walls: top and bottom run over the corners.
    body += log(SAND_L - WALL, SAND_T, SAND_R + WALL, SAND_T + WALL)
    body += log(SAND_L - WALL, SAND_B - WALL, SAND_R + WALL, SAND_B)
    body += log(SAND_L - WALL, SAND_B, SAND_L, SAND_T)
    body += log(SAND_R, SAND_B, SAND_R + WALL, SAND_T)
    return doc(W, H, body, d)


def glow():
    d = [radgrad("glow", 50, 50, 50, [(0, WHITE, 0), (0.55, YELLOW, 0.0), (0.7, YELLOW, 0.9), (1, YELLOW, 0)])]
    return doc(100, 100, [circle(50, 50, 50, fill="url(#glow)")], d)


def mark():
    """A fleck in the glass of a marble: rolling carries it round the ball."""
    return doc(40, 40, [ellipse(20, 20, 17, 11, fill=WHITE, op=0.45),
                        ellipse(17, 18, 9, 5, fill=WHITE, op=0.75)])


def side_badge(colour):
    """A round badge behind a side's score."""
    return doc(120, 120, [circle(60, 60, 54, fill=colour, stroke=outline(colour), sw=7),
                          path("M30,44 Q40,24 62,20", stroke=light(colour), sw=9)])


def build():
    write("games/marbles/board.svg", board())
    write("games/marbles/glow.svg", glow())
    write("games/marbles/mark.svg", mark())
    write("games/marbles/badge_child.svg", side_badge(YELLOW))
    write("games/marbles/badge_wolf.svg", side_badge("#8E9BC2"))


if __name__ == "__main__":
    build()
