"""Potions, boosts and crafting materials."""

from functools import partial

from content.kit import glyphs
from content.kit.canvas import at, clip, cord, flat, glow, halo, line, linear, piece, shine
from content.kit.palette import BLUE, GOLD, ICE, INK, ORANGE, RED, STEEL, WHITE, WOOD, YELLOW, light, shade
from content.kit.shapes import box, heart, leaf, mirrored, oval, polygon, rounded, star, taper, twinkle

GLASS = "#e8f6ff"
ROUND_FLASK = "M-5 -17L5 -17L5 -9C23 -4 21 23 0 23C-21 23 -23 -4 -5 -9Z"
CONE_FLASK = "M-5 -17L5 -17L5 -8L18 15Q21 23 12 23L-12 23Q-21 23 -18 15L-5 -8Z"


def _potion(flask, colour, mark):
    piece(box(-4.5, -24, 9, 8, 2), WOOD, 1.5, width=1.5)
    piece(flask, GLASS, 0, width=1.8)
    with clip(flask):
        piece("M-22 -1Q-10 -5 0 -2Q10 1 22 -3L22 26L-22 26Z", colour, 5, light(colour), 0.8)
    piece(box(-7.5, -18.5, 15, 4.5, 2.2), GLASS, 1, width=1.4)
    flat(mark, WHITE, 0.92)
    shine(9, 2, 4, 1.8, 55)


def _super_potion():
    glow(0, 5, 26, "#e08bff", 0.8)
    piece(mirrored(leaf(11, 4, 16, 7, -22) + leaf(9, 0, 21, 9, -52)), GOLD, 1.5, width=1.3)
    _potion(ROUND_FLASK, "#b44cf5", star(0, 10, 8.5, 3.8))


def _badge():
    piece(mirrored(polygon((1, 6), (12, 2), (18, 21), (11, 19), (7, 25))), RED, 1.5, width=1.5)
    piece(star(0, -5, 19.5, 16.5, 14), GOLD, 2.5, width=1.6)
    piece(oval(0, -5, 12.5), BLUE, 2.5, width=1)
    piece(star(0, -4.5, 10, 4.6), YELLOW, 1, width=0.8)


def _boost(glyph):
    with at(-2, -2, scale=1.2):
        glyphs.GLYPHS[glyph]()
    with at(15, 14, scale=0.62):
        glyphs.GLYPHS["rise"]()


def skill_book():
    piece(box(-17, -17, 35, 39, 4), "#fff3d6", 1.5, width=1.7)
    piece(box(-18, -22, 36, 37, 4), "#6a5fe0", 3, width=1.7)
    line("M-12 -21L-12 14", GOLD, 2)
    piece(star(3, -3, 11, 5), YELLOW, 1.5, width=1.1)
    piece(polygon((6, 16), (13, 16), (13, 25), (9.5, 22), (6, 25)), RED, 0, width=1)


def drumstick():
    with at(angle=40):
        piece(box(-3, 4, 6, 18) + oval(-3.5, 23, 4.2) + oval(3.5, 23, 4.2), "#fff6e6", 1.5, width=1.6)
        piece("M0 -25C20 -25 19 0 6 10L-6 10C-19 0 -20 -25 0 -25Z", "#e0823c", 4, width=1.8)
        line("M-7 -12L-1 -9M-6 -5L0 -2", "#9a4a22", 1.5)
        shine(3, -18, 5, 2.2, 15, 0.6)


def _star_sand():
    glow(0, 2, 26, YELLOW, 0.6)
    piece("M-15 -5C-26 12 -20 23 0 23C20 23 26 12 15 -5Z", "#6a5fe0", 4, width=1.8)
    piece("M-14 -5Q-6 -12 0 -19Q6 -12 14 -5Z", YELLOW, 2, width=1.5)
    piece(box(-18, -7, 36, 7, 3.5), light("#6a5fe0", 0.3), 1.5, width=1.5)
    flat(star(0, 11, 7.5, 3.4), YELLOW)
    for x, y, radius in ((-14, -17, 5.5), (13, -19, 6.5)):
        piece(twinkle(x, y, radius, waist=0.2), WHITE, 0, width=0.8)


def _ingots():
    for x, y in ((-3, 12), (3, -5)):
        with at(x, y, -10):
            piece(rounded(2, (-15, -10), (15, -10), (21, 8), (-21, 8)), "#9fb0d0", 2.5, width=1.7)
            flat(polygon((-14, -9), (14, -9), (16, -3), (-16, -3)), light(STEEL))
    flat(twinkle(14, -15, 7), WHITE)


def _branch():
    twig = taper([(-4, 6), (-10, -4), (-10, -11)], 5, 3)
    piece(taper([(-18, 21), (-4, 7), (4, -4), (12, -11)], 9, 7, 4) + twig, WOOD, 2, width=1.6)
    for x, y, angle in ((11, -10, -55), (-10, -9, -105), (5, -2, 15)):
        piece(leaf(x, y, 17, 10, angle), "#6fe08a", 2, width=1.4)
    flat(twinkle(12, 14, 6), "#d8ffd0")


def _silk():
    with at(-3, 0, -15):
        cord("M10 6C26 4 14 20 23 22", "#dcd2ff", 1.6, outline=1.1)
        piece(box(-12, -15, 24, 30, 4), "#dcd2ff", 3.5, width=1.6)
        line("".join(f"M-11 {y}L11 {y + 3}" for y in range(-12, 12, 5)), "#9c8ce0", 1.1)
        for y in (-21, 14):
            piece(box(-16, y, 32, 7, 3), WOOD, 1.5, width=1.6)


def _amber():
    piece("M3 -22C17 -18 22 0 18 12C13 25 -14 25 -19 11C-22 -2 -10 -23 3 -22Z", "#ffa62e", 4.5, width=1.8)
    glow(0, 3, 15, YELLOW)
    flat(leaf(-7, 12, 21, 11, -55), shade(ORANGE), 0.75)
    line("M-9 15L2 -1", INK, 1, 0.6)
    shine(9, -11, 5, 2.2, 55)


def _soul():
    shard = polygon((3, -24), (15, -5), (9, 6), (11, 12), (-4, 24), (-15, 4), (-8, -5), (-9, -12))
    halo(shard, ICE, 7, 0.8)
    piece(shard, linear(0, -22, 0, 22, WHITE, ICE, "#9a6cf5"), 3, width=1.6)
    flat(oval(-4, 1, 2, 3.2) + oval(5, 0, 2, 3.2), "#3a2a7a")


ITEM_ICONS = {
    1001: partial(_potion, ROUND_FLASK, "#ff4059", heart(0, 10, 6.5)),
    1002: partial(_potion, CONE_FLASK, "#35a8ff", twinkle(0, 11, 8, waist=0.2)),
    1003: _badge,
    **{
        id: partial(_boost, glyph)
        for id, glyph in enumerate(("attack", "shield", "heart", "mana", "exp", "coin"), 1004)
    },
    1010: _super_potion,
}
MATERIAL_ICONS = {5001: _star_sand, 5002: _ingots, 5003: _branch, 5004: _silk, 5005: _amber, 5052: _soul}
