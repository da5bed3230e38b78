"""What the plains are made of: turf, floating islands, trees and farm things."""

from random import Random

from content.kit.canvas import at, clip, flat, line, linear
from content.kit.palette import WHITE, light, shade
from content.kit.shapes import blob, box, curve, leaf, oval, polygon, polyline, rounded, taper
from content.scenery import buildings, paint
from content.scenery.area import GROUND_DEPTH, GROUND_WIDTH
from content.scenery.paint import boulder, cut, edge, flower, foliage, fringe, plank, stem, strewn, trunk, tuft

GRASS = "#82d44c"
LEAVES = "#58bb55"
SOIL = "#b0753f"
BARK = "#96633f"
WOOD = "#d09a5c"
STONE = "#b4b3c6"
PETALS = (WHITE, "#ff9ec4", "#ffe45c", "#a9b8ff")


def ground():
    w = GROUND_WIDTH
    flat(box(0, 0, w, GROUND_DEPTH + 20), linear(0, 20, 0, GROUND_DEPTH, SOIL, shade(SOIL, 0.4)))
    for y, crests, phase in ((62, 2, 0.1), (104, 3, 0.5), (138, 2, 0.7)):
        with clip(box(0, 0, w, 200)):
            flat(paint.under(paint.wave(w, y, (5, crests, phase), (2, 7, phase)), w, 200), "#4a2840", 0.13)
    for x, y, rng in strewn(w - 30, 44, 44, GROUND_DEPTH, "grit"):
        flat(oval(x + 15, y, rng.uniform(2, 6), 2), rng.choice((light(SOIL), shade(SOIL, 0.6))), 0.35)
    for x, y, rng in strewn(w - 60, 7, 66, 150, "stones"):
        boulder(x + 30, y, rng.uniform(14, 30), rng.uniform(9, 15), "#a98a78", x)
    for x, _, rng in strewn(w - 60, 5, 0, 0, "roots"):
        line(curve((x + 30, 20), (x + 24, 38), (x + 33, 50), (x + 28, rng.uniform(58, 72))), light(SOIL), 1.6, 0.45)
    with clip(box(0, -40, w, 100)):
        flat(fringe(-32, w + 32, 0, 23, 16), "#4a2840", 0.3)
        turf = fringe(-32, w + 32, -16, 16, 16)
        line(turf, edge(GRASS), 2.6)
        flat(turf, linear(0, -16, 0, 26, (light(GRASS, 0.35), 1, 0), (GRASS, 1, 0.55), ("#4fa845", 1, 0.8)))
    for x, y, rng in strewn(w - 60, 9, -9, 6, "patches"):
        flat(oval(x + 30, y, rng.uniform(12, 28), 2.4), light(GRASS, 0.6), 0.5)
    for x, y, rng in strewn(w - 20, 26, -6, 13, "blades"):
        tuft(x + 10, y, rng.uniform(5, 8), "#55b045", rng, 3, 0)
    for x, y, rng in strewn(w - 20, 8, 4, 16, "daisies"):
        flower(x + 10, y, 3, rng.choice(PETALS), 2)


def platform(width):
    rng = Random(width)
    count = width // 44
    belly = [(width - width * (i + 0.5) / count, (44, 30)[i % 2] + rng.uniform(0, 12)) for i in range(count)]
    rock = rounded(12, (0, 4), (width, 4), (width - 4, 24), *belly, (4, 24))
    for x, _, _ in strewn(width - 40, width // 70, 0, 0, width):
        length = rng.uniform(52, 68)
        stem(curve((x + 20, 20), (x + 16, length * 0.7), (x + 22, length)), LEAVES, 1.2)
        for y in range(44, int(length) + 4, 8):
            cut(leaf(x + 19, y, 9, 5, 40 if y % 16 > 8 else 140), LEAVES, 0, 0.6)
    cut(rock, SOIL, 8, 1.4)
    for x, y, _ in strewn(width - 40, width // 34, 24, 30, width):
        flat(oval(x + 20, y, rng.uniform(3, 7), 2.4), rng.choice((light(SOIL), shade(SOIL, 0.6))), 0.5)
    cut(fringe(0, width, -8, 9, 16, rounded_ends=True), GRASS, 5, 1.4)
    for x, y, _ in strewn(width - 30, width // 30, -1, 6, width):
        tuft(x + 15, y, 6, "#55b045", rng, 3, 0)


def ladder(height):
    paint.ladder(height, BARK, WOOD)


def _tree(colour, seed):
    trunk(BARK, 150, 34, 6, seed)
    for side in (-1, 1):
        cut(taper([(side * 4, -96), (side * 34, -122), (side * 56, -160)], 15, 6), BARK, 3)
    clumps = (
        (-30, -238, 50),
        (40, -232, 52),
        (-84, -180, 44),
        (88, -178, 46),
        (-36, -166, 46),
        (40, -168, 44),
        (2, -204, 48),
    )
    foliage(colour, clumps, seed, 17)


def oak():
    _tree(LEAVES, 1)
    for x, y in ((-70, -176), (-20, -160), (52, -170), (14, -214), (84, -190), (-40, -236)):
        cut(oval(x, y, 5), "#ff6052", 1.5, 0.8)


def cherry():
    _tree("#ffb3cf", 2)
    for x, y, rng in strewn(200, 9, -120, -20, "petals"):
        flat(leaf(x - 100, y, 7, 4, rng.uniform(0, 360)), "#ffd3e4")


def poplar():
    trunk("#e8e2d8", 90, 13)
    foliage("#8ccf4f", ((0, -178, 22), (-10, -148, 28), (12, -122, 31), (-8, -92, 34)), 3, 12)


def cottage():
    buildings.house(150, 80, "#e2604c")
    buildings.house_windows(150, 80)


def standing_stones():
    for x, seed in ((-46, 1), (46, 2)):
        boulder(x, 2, 44, 128, STONE, seed)
    cut(rounded(9, (-80, -142), (74, -148), (80, -114), (-76, -110)), STONE, 6)
    cut(fringe(-66, 30, -150, -143, 12, rounded_ends=True), GRASS, 3, 1)
    for x in (-46, 46):
        line(curve((x, -62), (x + 5, -67), (x, -73), (x - 8, -65), (x, -55), (x + 11, -64)), "#6fe0e8", 2.2)


def bush():
    foliage("#4fb35a", ((-26, -16, 22), (26, -14, 20), (0, -22, 27)), 5, 11)
    for x, y in ((-28, -20), (-6, -32), (12, -18), (30, -20)):
        flat(oval(x, y, 2.8), "#fff6e0")


def rock():
    boulder(-8, 2, 62, 42, STONE, 4, GRASS)
    boulder(28, 3, 30, 19, STONE, 6)


def fence():
    for y in (-34, -17):
        plank(-66, y, 132, 7, shade(WOOD, 0.1), nails=False)
    for x, lean in ((-54, -4), (-18, 2), (18, -2), (54, 4)):
        with at(x, 0, lean):
            cut(polygon((-5, 4), (-5, -40), (0, -47), (5, -40), (5, 4)), WOOD, 2, 1)
            flat(oval(0, -30, 1.1) + oval(0, -13, 1.1), edge(WOOD))


def haystack():
    hay = "#f7cf5e"
    cut(blob((-46, 4, 0), (-42, -30), (-16, -60), (0, -72, 0), (18, -58), (42, -30), (48, 4, 0)), hay, 8)
    for x, y, _ in strewn(60, 14, -44, -8, "straw"):
        line(polyline((x - 30, y), ((x - 30) * 1.2, y + 9)), edge(hay), 1, 0.4)
    stem("M-30 -44Q0 -34 31 -44", "#c9683f", 2)


def sunflowers():
    for x, height in ((-20, 52), (18, 44), (0, 72)):
        flower(x, 2, height, "#ffd232", 9, "#8a5533", petals=9)


def signpost():
    plank(-4, -66, 8, 70, BARK, nails=False)
    with at(0, -52, -5):
        cut(polygon((-24, -10), (18, -10), (30, 0), (18, 10), (-24, 10)), WOOD, 2.5, 1)
        line("M-16 -3L12 -3M-16 3L4 3", edge(WOOD), 1.6, 0.6)


def grass():
    tuft(0, 0, 24, "#66c24a", Random(1), 7)


def daisies():
    tuft(0, 0, 12, "#66c24a", Random(2))
    for x, height, colour in ((-9, 17, WHITE), (1, 25, "#ff9ec4"), (11, 15, WHITE)):
        flower(x, 0, height, colour)


def buttercups():
    for x, height, colour in ((-6, 20, "#ffe45c"), (7, 14, "#a9b8ff")):
        flower(x, 0, height, colour, heart="#ff9b3d")


def pebble():
    boulder(0, 0, 20, 11, STONE, 9)
