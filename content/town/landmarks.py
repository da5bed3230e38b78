"""Miniatures for the title and the maps. Each stands on the origin and is roughly 50 points tall."""

from content.kit.canvas import at, clip, flat, glow, line, linear, piece
from content.kit.palette import GOLD, INK, WHITE, WOOD, light, shade
from content.kit.shapes import box, oval, polygon, rounded, star, twinkle
from content.scenery.paint import cut, foliage, frond, stem

PLASTER = "#fff0d0"
LAMP = "#ffe08a"


def shadow(width):
    flat(oval(0, 1, width, width * 0.26), INK, 0.16)


def _window(x, y, lit):
    if lit:
        glow(x, y, 13, "#ffc860", 0.7)
    cut(
        f"M{x - 3} {y + 4}L{x - 3} {y - 2}Q{x} {y - 7} {x + 3} {y - 2}L{x + 3} {y + 4}Z",
        LAMP if lit else "#6fa8dc",
        0,
        0.6,
    )


def house(roof, wall=PLASTER, lit=False):
    cut(box(8, -46, 7, 16), shade(wall, 0.3), 1.5, 0.9)
    cut(box(-18, -25, 36, 25), wall, 3, 1)
    line("M-18 -1L18 -1M-17 -24L-17 0M17 -24L17 0", shade(WOOD), 1.6)
    cut("M-25 -21Q-14 -30 -11 -43L11 -43Q14 -30 25 -21Q0 -18 -25 -21Z", roof, 3.5, 1)
    line("M-16 -28Q0 -26 16 -28M-12 -35Q0 -34 12 -35", shade(roof), 0.9)
    cut("M3 0L3 -10Q8 -17 13 -10L13 0Z", shade(WOOD, 0.2), 0, 0.7)
    _window(-8, -10, lit)


def tower(roof, height=60, wall=PLASTER, lit=False):
    cut(polygon((-12, 0), (-10, -height), (10, -height), (12, 0)), wall, 4, 1)
    for y in range(16, height - 4, 22):
        _window(1, -y, lit)
    with at(0, -height):
        if roof:
            line("M0 -32L0 -44", shade(WOOD), 1.2)
            cut("M0 -44Q7 -46 13 -41Q6 -38 0 -38Z", "#ff5a6a", 0, 0.6)
        cut("M-17 2Q-5 -12 0 -34Q5 -12 17 2Q0 7 -17 2Z" if roof else box(-15, -5, 30, 8, 2), roof or wall, 3, 1)


def windmill():
    cut(polygon((-14, 0), (-8, -38), (8, -38), (14, 0)), PLASTER, 4, 1)
    cut("M-11 -37Q0 -58 11 -37Z", "#e2574e", 2, 1)
    _window(0, -9, False)
    for angle in range(25, 360, 90):
        with at(0, -38, angle):
            cut(box(0, -32, 9, 24), "#fffaf0", 1.5, 0.7)
            line("M0 0L0 -33", shade(WOOD), 1.6)


def hourglass(running=True):
    """The keeper of the star sand, about the origin."""
    glass = "M-15 -24C-17 -8 -3 -6 -2.5 0C-3 6 -17 8 -15 24L15 24C17 8 3 6 2.5 0C3 -6 17 -8 15 -24Z"
    piece(glass, linear(0, -24, 0, 24, "#6a5fd0", "#8fd8ff", "#6a5fd0"), 0, width=1.3)
    with clip(glass):
        flat("M-20 -15Q0 -10 20 -15L20 0L-20 0ZM-20 26Q-6 18 0 11Q6 18 20 26Z", linear(0, -16, 0, 24, "#fff7b8", GOLD))
        if running:
            line("M0 0L0 14", "#fff7b8", 1.4)
        flat(twinkle(-4, -10, 3) + twinkle(5, 20, 3), WHITE)
    line("M9 -21Q10 -14 6 -10", WHITE, 1.6, 0.8)
    for x in (-20, 17):
        piece(box(x, -25, 3, 50), GOLD, 1, width=1)
    for y in (-30, 23):
        piece(box(-23, y, 46, 7, 3), GOLD, 2, width=1.3)
        flat(star(0, y + 3.7, 3, 1.4), "#b9501f")


def tree(colour="#58bb55", seed=0):
    shadow(17)
    stem("M0 0L0 -16", "#8d5d3b", 5)
    foliage(colour, ((-9, -22, 13), (10, -23, 13), (0, -33, 15)), seed, 8, 1)


def pine(colour="#3f9d63"):
    shadow(13)
    stem("M0 0L0 -10", "#8d5d3b", 4)
    for y, half in ((-7, 16), (-19, 13), (-30, 9)):
        cut(f"M{-half} {y}Q-4 {y - 9} 0 {y - 21}Q4 {y - 9} {half} {y}Q0 {y + 5} {-half} {y}Z", colour, 3, 1)


def palm(colour="#4fb35a"):
    shadow(14)
    stem("M0 0Q-2 -22 7 -38", "#b98548", 4.5)
    for angle in (-170, -10, -135, -45, -90):
        frond(7, -38, 26, angle, colour, 0.5, 7, 0.7)


def cactus(colour="#5fb368"):
    shadow(12)
    stem("M0 -14Q-11 -14 -11 -26M0 -20Q11 -20 11 -31M0 -3L0 -37", colour, 7.5)
    line("M1.5 -5L1.5 -37", light(colour), 1.5)


def mountain(colour, cap=None):
    outline = rounded(4, (-44, 2), (-24, -28), (-17, -24), (0, -58), (17, -30), (23, -34), (46, 2), (0, 9))
    cut(outline, colour, 0, 0.9)
    with clip(outline):
        if cap:
            flat(polygon((-20, -64), (20, -64), (17, -33), (9, -38), (3, -30), (-4, -38), (-15, -30)), cap)
        flat(polygon((0, -60), (-3, -36), (5, -22), (-4, -8), (2, 10), (-50, 10), (-50, -60)), shade(colour, 0.6), 0.45)
        line("M23 -33L20 -18L26 -8", shade(colour), 1.2, 0.6)


def pyramid(colour="#f0c070"):
    shadow(44)
    outline = polygon((-42, -2), (0, -52), (44, -4), (-8, 8))
    cut(outline, colour, 0, 1)
    with clip(outline):
        flat(polygon((-42, -2), (0, -52), (-8, 8)), shade(colour))
        for y in range(-40, 8, 8):
            line(f"M-50 {y - 6}L{-(y + 52) * 0.135} {y + 2}L50 {y - 7}", shade(colour, 0.6), 0.7, 0.5)
        flat(box(-12, -54, 24, 13), GOLD)
    flat(polygon((10, 4), (11, -11), (19, -12), (22, 1)), shade(colour, 0.85))


def pillar(colour, height=40):
    shadow(12)
    cut(
        polygon((-6, -4), (-6, -height), (-1, 4 - height), (2, -height - 2), (6, 5 - height), (6, -4)), colour, 2.5, 0.9
    )
    line(f"M-2 -6L-2 {9 - height}M2 -6L2 {9 - height}", shade(colour), 0.8)
    cut(box(-9, -5, 18, 6, 1), colour, 1.5, 0.9)


def temple(colour="#8fae9a"):
    shadow(44)
    for level, half in enumerate((40, 31, 22)):
        cut(
            polygon(
                (-half, -level * 12), (3 - half, -level * 12 - 12), (half - 3, -level * 12 - 12), (half, -level * 12)
            ),
            colour,
            3,
            1,
        )
    cut(box(-13, -54, 26, 18, 2) + box(-16, -58, 32, 6, 2), colour, 2, 1)
    cut(polygon((-11, 1), (-6, -36), (6, -36), (11, 1)), light(colour, 0.3), 0, 0.8)
    line("".join(f"M-7 {y}L7 {y}" for y in range(-30, 0, 5)), shade(colour), 0.8)
    glow(0, -44, 18, "#7fffe0")
    flat(box(-4, -50, 8, 13, 3), "#d8fff4")


def mine_gate(colour="#7a62b0"):
    with at(scale=1.25):
        mountain(colour)
    flat(box(-12, -24, 24, 31, 5), "#1c1233")
    glow(0, -6, 20, "#6febff", 0.8)
    stem("M-13 6L-12 -24M13 6L12 -24M-17 -24L17 -24", WOOD, 4)


def tent(colour="#e2574e"):
    shadow(24)
    cut("M-24 0Q-8 -14 0 -32Q8 -14 24 0Q0 5 -24 0Z", "#fff3dc", 2, 1)
    flat("M-17 1Q-6 -14 0 -31Q-3 -12 -9 2ZM17 1Q6 -14 0 -31Q3 -12 9 2Z", colour)
    flat("M-5 2L0 -15L5 2Z", shade(colour, 0.8))
