"""Small signs for buttons and captions, each within 40 points square about the origin."""

from functools import partial

from content.kit.canvas import at, clip, cord, flat, gem, line, linear, piece, shine, text
from content.kit.palette import BLUE, GOLD, GREEN, INK, LEATHER, PARCHMENT, RED, STEEL, WHITE, WOOD, light, shade
from content.kit.shapes import arc, box, heart, oval, polygon, rounded, star, twinkle

GLYPH_SIZE = 40
CREAM = "#fffaf0"


def coin():
    piece(oval(0, 0, 16.5), GOLD, 3, width=1.8)
    piece(oval(0, 0, 11.5), "#f5a623", 0, "#c9821e", 0.8)
    piece(star(0, 0.5, 9, 4.2), "#ffe98a", 0, "#b9771f", 0.7)
    shine(7, -11, 3.6, 1.6, 35)


def diamond():
    outline = rounded(1.5, (-10, -13), (10, -13), (18, -3), (0, 17), (-18, -3))
    piece(outline, "#3fb6ff", 0, width=1.8)
    with clip(outline):
        flat(polygon((-18, -3), (-10, -13), (10, -13), (18, -3)), "#8fe4ff")
        flat(polygon((-7, -3), (0, -13), (7, -3)), "#e0faff")
        flat(polygon((-7, -3), (7, -3), (0, 17)), "#6fd4ff")
        flat(polygon((-18, -3), (-7, -3), (0, 17)), "#2f86e0")
    flat(twinkle(9, -9, 7), WHITE)


def _stroke(path):
    cord(path, CREAM, 6, outline=1.7)


def _arrow(angle, colour=CREAM):
    with at(angle=angle):
        shape = rounded(2, (-14, -6), (-1, -6), (-1, -15), (16, 0), (-1, 15), (-1, 6), (-14, 6))
        piece(shape, colour, 2, width=1.7)


def _chevron(angle):
    with at(angle=angle):
        piece(rounded(4, (-9, -16), (16, 0), (-9, 16)), CREAM, 2, width=1.7)


def _back():
    piece("M-17 -4L-3 -16L-3 -9C12 -9 19 2 14 15C11 6 6 2 -3 2L-3 9Z", CREAM, 2, width=1.7)


def _swap():
    for angle in (0, 180):
        with at(angle=angle):
            piece("M-15 -2C-13 -14 0 -17 7 -12L10 -17L16 -2L1 -2L4 -7C-1 -10 -7 -8 -9 -2Z", CREAM, 1.5, width=1.5)


def lock():
    cord(arc(0, -7, 7.5, 180, 360) + "M-7.5 -7L-7.5 0M7.5 -7L7.5 0", STEEL, 3.6)
    piece(box(-13, -3, 26, 20, 5), GOLD, 2.5, width=1.7)
    flat(oval(0, 5, 3) + box(-1.3, 5, 2.6, 7, 1), INK)


def gold_star():
    piece(star(0, 1.5, 18, 9), linear(0, -16, 0, 16, "#fff07a", "#ffab24"), 2.5, width=1.7)
    shine(2, -6, 3.2, 1.6, 50)


def _red_dot():
    piece(oval(0, 0, 15), WHITE, 0, width=2.5)
    gem(0, 0, 12, "#ff3b4e", 0)


def sword():
    piece("M-4 6L-4.5 -15L0 -22L4.5 -15L4 6Z", "#e3f0ff", 2, width=1.4)
    line("M0 4L0 -14", "#8fa6cf", 1.1)
    piece(box(-2, 8, 4, 11, 2), LEATHER, 1, width=1.3)
    piece(box(-9, 5, 18, 4.5, 2), GOLD, 1, width=1.3)


def swords():
    for angle in (-42, 42):
        with at(angle=angle):
            sword()


def _attack():
    with at(angle=42):
        sword()


def shield(colour=BLUE):
    outline = "M0 -17Q7 -12 15 -12C16 4 9 13 0 18C-9 13 -16 4 -15 -12Q-7 -12 0 -17Z"
    piece(outline, GOLD, 2, width=1.6)
    with at(scale=0.74):
        piece(outline, colour, 3, width=1)


def _experience():
    piece(star(0, 0, 18, 14.5, 10), GREEN, 2.5, width=1.6)
    text(0, 4.6, "EXP", 13, width=1.5)


def _mana():
    piece("M0 -17C5 -8 13 -2 13 6C13 20 -13 20 -13 6C-13 -2 -5 -8 0 -17Z", "#3fb6ff", 3, width=1.7)
    shine(5, 3, 3.5, 2, 70)


def gift():
    piece(box(-13, -3, 26, 19, 3), RED, 2.5, width=1.6)
    piece(box(-16, -9, 32, 8, 2.5), light(RED, 0.15), 1.5, width=1.6)
    piece(box(-3, -9, 6, 25), GOLD, 0, width=0.9)
    piece("M0 -10C-4 -21 -15 -17 -9 -11ZM0 -10C4 -21 15 -17 9 -11Z", GOLD, 1, width=1.4)


def bag():
    cord(arc(0, -12, 6, 180, 360), LEATHER, 2.6)
    piece("M-12 -11L12 -11C17 0 18 10 15 15Q0 19 -15 15C-18 10 -17 0 -12 -11Z", WOOD, 3, width=1.6)
    piece("M-13 -12L13 -12Q17 -2 12 2Q0 6 -12 2Q-17 -2 -13 -12Z", "#d08f4e", 2, width=1.4)
    piece(box(-3.5, 0, 7, 8, 2), GOLD, 1, width=1.1)


def scroll():
    piece(box(-12, -13, 24, 27), PARCHMENT, 2, width=1.5)
    line("M-7 -5L7 -5M-7 0L7 0M-7 5L1 5", WOOD, 1.6)
    for y in (-17, 11):
        piece(box(-15, y, 30, 6, 3), "#f0cf8e", 1.5, width=1.4)
    gem(9, 7, 4.6, RED)


def hammer():
    with at(angle=35):
        piece(box(-2.6, -8, 5.2, 27, 2.5), WOOD, 1.5, width=1.5)
        piece(box(-13, -16, 26, 13, 3.5), STEEL, 2.5, width=1.6)
        piece(box(-3.5, -17, 7, 15, 1.5), GOLD, 1, width=1.1)


def trophy():
    cord("M-9 -11C-21 -13 -18 1 -6 1M9 -11C21 -13 18 1 6 1", GOLD, 2.2, outline=1.3)
    piece(box(-3, 2, 6, 10), shade(GOLD, 0.15), 0, width=1.4)
    piece("M-11 -16L11 -16C12 -2 7 5 0 5C-7 5 -12 -2 -11 -16Z", GOLD, 2.5, width=1.6)
    piece(box(-10, 11, 20, 6, 2), LEATHER, 1.5, width=1.5)
    flat(star(0, -7, 5.5, 2.5), "#fff8d0")


def _clock():
    piece(oval(0, 0, 16), GOLD, 2, width=1.7)
    piece(oval(0, 0, 12), CREAM, 1.5, width=0.9)
    line("M0 -8L0 0L6 3", width=2.2)


GLYPHS = {
    "coin": coin,
    "diamond": diamond,
    "exp": _experience,
    "star": gold_star,
    "star_empty": lambda: piece(star(0, 1.5, 18, 9), "#6f6188", 2.5, width=1.7),
    "dot": _red_dot,
    "lock": lock,
    "close": partial(_stroke, "M-10 -10L10 10M10 -10L-10 10"),
    "check": lambda: cord("M-13 1L-4 11L14 -11", "#7fe860", 6.5, outline=1.8),
    "plus": partial(_stroke, "M-12 0L12 0M0 -12L0 12"),
    "minus": partial(_stroke, "M-12 0L12 0"),
    "help": lambda: text(0, 13, "?", 36, CREAM, width=2.2),
    "back": _back,
    "swap": _swap,
    "left": partial(_chevron, 180),
    "right": partial(_chevron, 0),
    "down": partial(_chevron, 90),
    "arrow": partial(_arrow, 0, GOLD),
    "rise": partial(_arrow, -90, "#7fe860"),
    "fall": partial(_arrow, 90, "#ff5a5a"),
    "power": swords,
    "attack": _attack,
    "shield": shield,
    "heart": lambda: piece(heart(0, 0, 16), "#ff4d5e", 3, width=1.7),
    "mana": _mana,
    "gift": gift,
    "bag": bag,
    "scroll": scroll,
    "hammer": hammer,
    "trophy": trophy,
    "clock": _clock,
}


def glyph_image(name):
    return f"glyph_{name}.png"
