"""The shared colours, and ways to derive more. A colour is "#rrggbb" or three fractions."""

import colorsys

INK = "#2e1c33"
SHADE = "#45286e"
LIGHT = "#fffbe0"
WHITE = "#ffffff"

SKIN = "#ffd9b3"
BLUSH = "#ff8f8f"
MOUTH = "#8e2440"

GOLD = "#ffc53d"
STEEL = "#d5e0f2"
IRON = "#7f86a8"
WOOD = "#a86b3c"
LEATHER = "#8a5533"
BONE = "#fff0d0"
STONE = "#9a94ad"
PARCHMENT = "#ffefc9"

RED = "#e23b4e"
ORANGE = "#f2662e"
YELLOW = "#ffe45c"
GREEN = "#58bb55"
TEAL = "#22b8a6"
BLUE = "#3d7fd9"
INDIGO = "#5a55d8"
PURPLE = "#9a4fd6"
PINK = "#ff8fc0"

FIRE = "#ff7a2e"
ICE = "#8ff6ff"
THUNDER = "#fff2a8"
POISON = "#9be04a"
ARCANE = "#c257ff"

GRADES = ("#d9dce8", "#6fd65a", "#4aa8ff", "#c257ff", "#ff9b2e")


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)) if isinstance(colour, str) else tuple(colour)


def to_hex(colour):
    return "#" + "".join(f"{round(255 * min(1, max(0, part))):02x}" for part in rgb(colour))


def mix(a, b, share):
    """`a` moved `share` of the way to `b`."""
    return to_hex(tuple(x + (y - x) * share for x, y in zip(rgb(a), rgb(b))))


def shade(colour, share=0.33):
    return mix(colour, SHADE, share)


def light(colour, share=0.45):
    return mix(colour, LIGHT, share)


def shift(colour, hue=0, saturation=1, value=1):
    """Turns the hue by degrees, and multiplies saturation and value."""
    h, s, v = colorsys.rgb_to_hsv(*rgb(colour))
    return to_hex(colorsys.hsv_to_rgb((h + hue / 360) % 1, min(1, s * saturation), min(1, v * value)))
