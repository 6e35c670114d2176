"""The app's palette. Outline, shade and highlight are derived from a fill so that
every hue gets its own soft dark outline instead of black."""

INK = "#3B3355"        # neutral soft dark for eyes, glyph outlines and lines
NIGHT = "#2A1E3F"      # what outlines and shades lean towards
WHITE = "#FFFFFF"
CREAM = "#FFF6E5"

RED = "#FF5A5F"
ORANGE = "#FF9F1C"
YELLOW = "#FFD23F"
GREEN = "#5BCB5B"
TEAL = "#2EC4B6"
BLUE = "#3A86FF"
PURPLE = "#9B5DE5"
PINK = "#FF70A6"
BROWN = "#A8673A"

SKY_TOP = "#6CCBF5"
SKY_LOW = "#D4F3FF"
GRASS = "#7ED957"
GRASS_DARK = "#4FAE45"
SAND = "#F6D9A0"
SAND_DARK = "#DDB46C"

MOUTH = "#9E2B48"
TONGUE = "#FF8FA3"
BLUSH = "#FF8FA3"
EYE = "#2B2340"


def _rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    ca, cb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def outline(c):
    return mix(c, NIGHT, 0.55)


def shade(c):
    return mix(c, NIGHT, 0.2)


def light(c):
    return mix(c, WHITE, 0.45)
