"""Timber houses and windmills, for the plains and the village."""

from random import Random

from content.kit.canvas import at, clip, flat, glow, line, linear
from content.kit.palette import light, shade
from content.kit.shapes import box, oval, polygon, polyline
from content.scenery.paint import cut, edge, foliage, masonry, plank

PLASTER = "#fff1d6"
TIMBER = "#96603c"
STONE = "#b9b2bd"
GLASS = ("#c9efff", "#6fb1e0")
LAMPLIGHT = ("#fff6c2", "#ffb347")


def arch(x, y, width, height):
    """A door or window shape that stands on (x, y)."""
    half, spring = width / 2, y - height + width / 2
    top = spring - width * 0.667
    return f"M{x - half} {y}L{x - half} {spring}C{x - half} {top} {x + half} {top} {x + half} {spring}L{x + half} {y}Z"


def window(x, y, lit=False, width=18, height=26):
    if lit:
        glow(x, y - height / 2, height * 1.5, "#ffc861", 0.55)
    pane = arch(x, y, width, height)
    flat(pane, linear(0, y - height, 0, y, *(LAMPLIGHT if lit else GLASS)))
    bars = polyline((x, y), (x, y - height)) + polyline(
        (x - width / 2, y - height / 2), (x + width / 2, y - height / 2)
    )
    line(pane, shade(TIMBER), 2.6)
    line(bars, shade(TIMBER), 1.4)


def window_box(x, y, bloom):
    foliage("#55b455", ((x - 7, y, 7), (x + 7, y, 7)), lobe=5, width=0.7)
    flat("".join(oval(x + dx, y + dy, 2.4) for dx, dy in ((-10, -2), (-3, -4), (4, -1), (10, -3))), bloom)
    plank(x - 14, y + 1, 28, 7, TIMBER, nails=False)


def door(x, colour=TIMBER, width=30, height=48):
    cut(arch(x, 0, width + 10, height + 5), STONE, 2, 1)
    cut(arch(x, 0, width, height), colour, 3, 1)
    with clip(arch(x, 0, width, height)):
        line("".join(polyline((x + dx, 0), (x + dx, -height)) for dx in (-width / 6, width / 6)), edge(colour), 1, 0.5)
    cut(oval(x + width * 0.3, -height * 0.42, 2), "#ffc53d", 0, 0.5)


def shingles(outline, colour, bounds):
    left, top, width, height = bounds
    rng = Random(width)
    cut(outline, colour, 6)
    with clip(outline):
        for row in reversed(range(int(height / 11) + 1)):
            for column in range(int(width / 15) + 2):
                x, y = left + (column - row % 2 / 2) * 15, top + row * 11
                scale = f"M{x} {y}L{x} {y + 5}C{x} {y + 14} {x + 15} {y + 14} {x + 15} {y + 5}L{x + 15} {y}"
                flat(scale, rng.choice((light(colour), colour, colour, shade(colour))), 0.4)
                line(scale, edge(colour), 0.9, 0.35)


def roof(width, height, colour, ridge=0.5):
    """A swept roof whose eaves are at y = 0. `ridge` is the share of the width that is level on top."""
    half, top = width / 2, width * ridge / 2
    bend = top + (half - top) * 0.3
    outline = (
        f"M{-half} 0Q{-bend} {-height * 0.3} {-top} {-height}Q0 {-height + 5 * ridge} {top} {-height}"
        f"Q{bend} {-height * 0.3} {half} 0Q0 12 {-half} 0Z"
    )
    shingles(outline, colour, (-half, -height, width, height + 10))


def house(width, height, tiles, wall=PLASTER, bloom="#ff7fa5"):
    """Half-timbered walls under a tiled roof. `house_windows` go on top."""
    half, rise = width / 2, width * 0.46
    chimney = (half * 0.35, -height - rise - 16, 20, 50)
    masonry(box(*chimney), STONE, chimney, (12, 8))
    cut(box(chimney[0] - 3, chimney[1] - 4, 26, 7, 2), shade(STONE, 0.2), 1.5, 1)
    cut(box(-half, -height, width, height + 4), wall, 6)
    flat(box(-half, -height, width, 34), linear(0, -height, 0, 34 - height, ("#45286e", 0.4), ("#45286e", 0)))
    masonry(box(-half - 2, -18, width + 4, 22, 2), STONE, (-half, -18, width, 22), (18, 10))
    for x in (-half - 2, half - 5):
        plank(x, -height, 7, height - 17, TIMBER, nails=False)
    if height > 100:
        plank(-half - 5, -74, width + 10, 8, TIMBER)
        for x in (-half * 0.27, half * 0.27):
            plank(x - 2.5, -height, 5, height - 74, TIMBER, nails=False)
    door(0)
    for x, y in _window_sills(width, height)[:-1]:
        window_box(x, y + 2, bloom)
    with at(0, -height):
        roof(width + 40, rise, tiles)
        cut(arch(0, -12, 34, 38), wall, 3)
        line("M-22 -28C-18 -58 18 -58 22 -28", edge(tiles), 7.5)
        line("M-22 -28C-18 -58 18 -58 22 -28", light(tiles, 0.15), 5)


def _window_sills(width, height):
    rows = (-32, -90) if height > 100 else (-32,)
    return [(side * width * 0.3, y) for y in rows for side in (-1, 1)] + [(0, -height - 16)]


def house_windows(width, height, lit=False):
    for x, y in _window_sills(width, height):
        window(x, y, lit)


MILL_HUB = (0, -168)


def mill_tower(tiles="#e2604c"):
    masonry("M-50 4Q-38 -80 -33 -156L33 -156Q38 -80 50 4Z", "#f3e6d2", (-52, -156, 104, 160), (22, 13))
    door(0, "#4f8fc9")
    window(0, -92)
    plank(-50, -74, 100, 7, TIMBER)
    with at(0, -152):
        roof(94, 62, tiles, ridge=0.04)


def mill_sails():
    for angle in range(0, 360, 90):
        with at(angle=angle):
            cut(polygon((3, -24), (26, -28), (32, -112), (3, -112)), "#fffaf0", 4, 1)
            slats = "".join(polyline((3, y), (26 - y * 0.05, y)) for y in range(-42, -110, -14))
            line(slats + polyline((16, -27), (18, -112)), TIMBER, 1.2, 0.7)
            plank(-2.5, -118, 5, 118, TIMBER, nails=False)
    cut(oval(0, 0, 9), "#ffc53d", 2.5)
