"""Gems: a family has a colour, and each finer cut has a larger and richer shape."""

from functools import partial

from content.kit.canvas import clip, flat, gem, glow, halo, line, piece, radial, shine
from content.kit.palette import GOLD, ICE, INK, STEEL, WHITE, YELLOW, light, shade
from content.kit.shapes import heart, leaf, mirrored, oval, polar, polygon, star, twinkle

FAMILY_COLOURS = ("#ff3b55", "#2fd07a", "#3d8bff", "#ffc92e", "#b45cff")


def _regular(corners, radius, angle=-90):
    return [polar(radius, angle + 360 * i / corners) for i in range(corners)]


CUTS = (
    [(-3, -14), (10, -8), (12, 6), (-1, 14), (-12, 3)],
    [(0, -18), (15, 0), (0, 18), (-15, 0)],
    _regular(6, 19),
    [(-9, -21), (9, -21), (17, -13), (17, 13), (9, 21), (-9, 21), (-17, 13), (-17, -13)],
    _regular(10, 18.5),
)


def _faceted(corners, colour):
    """Each facet round the table is as light as it faces the upper right."""
    piece(polygon(*corners), colour, 0, width=1.8)
    table = [(x * 0.55 + 0.5, y * 0.55 - 1) for x, y in corners]
    for i, corner in enumerate(corners):
        before = corners[i - 1]
        facing = ((corner[0] + before[0]) * 0.5 - (corner[1] + before[1])) / 40
        tone = light(colour, 0.65 * facing) if facing > 0 else shade(colour, -0.6 * facing)
        flat(polygon(before, corner, table[i], table[i - 1]), tone)
    flat(polygon(*table), light(colour, 0.2))
    line(polygon(*table), light(colour, 0.7), 0.8)
    flat(twinkle(*table[1], 6), WHITE)


def _common(colour, cut):
    if cut == len(CUTS) - 1:
        piece(star(0, 0, 25, 20, 10), GOLD, 2, width=1.4)
    _faceted(CUTS[cut], colour)
    if cut >= 3:
        flat(twinkle(-10, 11, 5), WHITE)


def _sun():
    piece(star(0, 0, 25, 16, 12), GOLD, 2, width=1.4)
    _faceted(_regular(8, 14), "#ff7a2e")


def _moon():
    piece(oval(0, 0, 21), STEEL, 2, width=1.7)
    gem(0, 0, 16.5, "#7f8cf0")
    flat("M1 -12C-16 -11 -16 12 1 12C6 12 10 9 11 5C0 10 -8 -3 1 -12Z", "#fffbd8")


def _hawk_eye():
    outline = "M-24 0Q0 -32 24 0Q0 32 -24 0Z"
    piece(outline, "#c98a3c", 3, width=1.8)
    gem(0, 0, 12.5, YELLOW)
    flat(oval(0, 0, 5.5), INK)
    shine(3, -3, 2.6, alpha=1)


def _wind():
    piece(mirrored(leaf(8, 6, 19, 9, -5) + leaf(8, 2, 24, 11, -48)), WHITE, 1.5, width=1.4)
    _faceted([(0, -21), (12, -6), (10, 11), (0, 21), (-10, 11), (-12, -6)], "#4fe6c8")


def _brave_heart():
    piece(heart(0, -1, 23), GOLD, 2, width=1.7)
    piece(heart(0, -1, 18), "#ff2e4e", 4.5, width=1)
    shine(9, -10, 4.5, angle=40)
    flat(twinkle(-7, -4, 7), WHITE)


def _sage_tear():
    drop = "M0 -24C6 -12 17 -4 17 7C17 28 -17 28 -17 7C-17 -4 -6 -12 0 -24Z"
    halo(drop, ICE, 6)
    piece(drop, radial(2, 9, 24, WHITE, "#5fd0ff", "#4a6cf0"), 3, width=1.7)
    flat(twinkle(1, 7, 10), WHITE)


def _core():
    glow(0, 0, 28, YELLOW, 1)
    piece(oval(0, 0, 20), radial(0, 0, 20, "#ff9be0", "#7a4fe0", "#342a8c"), 0, width=1.7)
    with clip(oval(0, 0, 20)):
        glow(0, 0, 17, YELLOW, 0.9)
        for angle in range(10, 360, 50):
            flat(twinkle(*polar(15.5, angle), 2.8), WHITE)
    piece(star(0, 0.6, 12, 5.6), YELLOW, 1.5, WHITE, 0.8)


# In the catalogue's order.
GEM_ICONS = [partial(_common, colour, cut) for colour in FAMILY_COLOURS for cut in range(len(CUTS))]
GEM_ICONS += [_sun, _moon, _hawk_eye, _wind, _brave_heart, _sage_tear, _core]
