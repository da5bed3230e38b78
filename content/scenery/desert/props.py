"""What the desert is made of: sand over old walls, ruins, palms and a caravan's leavings."""

from random import Random

from content.kit.canvas import at, clip, flat, glow, line, linear
from content.kit.palette import GOLD, light, shade
from content.kit.shapes import blob, box, capsule, curve, diamond, oval, polygon, polyline, rounded, taper
from content.scenery import paint
from content.scenery.area import GROUND_DEPTH, GROUND_WIDTH, STOREY
from content.scenery.paint import boulder, cut, edge, flower, frond, masonry, plank, stem, strewn, tuft, under, wave

SAND = "#fbd684"
SANDSTONE = "#e5ad6c"
BEDROCK = "#c9834a"
TURQUOISE = "#35bdb4"
CLAY = "#d9744a"
GREEN = "#6cb45a"
BONE = "#fff3dc"
WOOD = "#a86b3c"

# Writing on the ruins: an eye, a sun, water and a bird.
GLYPHS = (
    "M-7 0Q0 -7 7 0Q0 7 -7 0Z" + oval(0, 0, 1.2),
    oval(0, 0, 3) + "M0 -7L0 -6M0 6L0 7M-7 0L-6 0M6 0L7 0",
    "M-7 -2L-3 -5L0 -2L3 -5L7 -2M-7 5L-3 2L0 5L3 2L7 5",
    "M-7 4Q2 4 1 -4Q4 -8 7 -3M-1 4L-1 8",
)


def glyph(x, y, index, colour, alpha=0.6):
    with at(x, y):
        line(GLYPHS[index % len(GLYPHS)], colour, 1.5, alpha)


def ground():
    w, rng = GROUND_WIDTH, Random("wall")
    with clip(box(0, -40, w, GROUND_DEPTH + 60)):
        flat(box(0, 0, w, GROUND_DEPTH + 20), edge(BEDROCK))
        for row in range(5):
            tones = [rng.choice((BEDROCK, light(BEDROCK, 0.1), shade(BEDROCK, 0.08))) for _ in range(8)]
            for i in range(-1, 9):
                x, y = (i + row % 2 / 2) * 64, 12 + row * 33
                cut(box(x + 1, y + 1, 62, 31, 5), tones[i % 8], 3, 0)
                if (i % 8 * 3 + row * 2) % 7 == 0:
                    glyph(x + 32, y + 16, i % 8 + row, edge(BEDROCK), 0.45)
                elif (i % 8 + row * 3) % 5 == 0:
                    line(polyline((x + 18, y + 2), (x + 23, y + 11), (x + 19, y + 18)), edge(BEDROCK), 1, 0.5)
        flat(box(0, 0, w, 180), linear(0, 20, 0, GROUND_DEPTH, ("#5a2c48", 0.05), ("#5a2c48", 0.5)))
        drift = wave(w, 27, (7, 3, 0.1), (3, 7, 0.4), (1.5, 13, 0))
        with at(0, 6):
            flat(under(drift, w, 0), "#5a2c48", 0.25)
        line(under(drift, w, -16), shade(SANDSTONE, 0.3), 2.4)
        flat(under(drift, w, -16), linear(0, -16, 0, 34, light(SAND), SAND, "#eaa95c"))
    for x, y, rng in strewn(w - 70, 16, -10, 14, "ripples"):
        line(curve((x, y), (x + 14, y - 2), (x + 28, y), (x + rng.uniform(36, 60), y - 1)), "#dd9f55", 1.2, 0.55)
    for x, y, rng in strewn(w - 10, 24, -8, 16, "grains"):
        flat(oval(x + 5, y, rng.uniform(0.8, 2.2), 1), BEDROCK, 0.6)


def platform(width):
    masonry(rounded(4, (6, 6), (width - 6, 6), (width - 16, 34), (16, 34)), SANDSTONE, (0, 6, width, 30), (32, 14))
    cut(box(8, 11, width - 16, 12), TURQUOISE, 2, 0.8)
    flat("".join(diamond(x, 17, 5, 4) for x in range(24, width - 12, 16)), GOLD)
    cut(box(-5, -8, width + 10, 19, 4), light(SAND, 0.2), 5, 1.4)
    line("".join(polyline((x + 3, -7), (x, 3), (x, 10)) for x in range(48, width - 20, 56)), edge(SAND), 1, 0.45)


def shaft(height, half=14, colour=SANDSTONE, broken=False):
    top = ((-half, -height + 10), (-half / 3, -height), (half / 4, -height + 12), (half, -height + 4))
    top = top if broken else ((-half, -height), (half, -height))
    outline = polygon((-half, 0), *top, (half, 0))
    cut(outline, light(colour, 0.25), half * 0.6)
    with clip(outline):
        line("".join(polyline((x * half, 0), (x * half, -height)) for x in (-0.5, 0, 0.5)), edge(colour), 1, 0.28)
        line("".join(polyline((-half, y), (half, y)) for y in range(-44, -int(height), -36)), edge(colour), 1, 0.5)
    cut(box(-half - 6, -14, half * 2 + 12, 17, 3), colour, 3)
    if not broken:
        cut(
            f"M{-half} {26 - height}L{-half - 9} {4 - height}L{half + 9} {4 - height}L{half} {26 - height}Z",
            TURQUOISE,
            3,
        )
        cut(box(-half - 2, 24 - height, half * 2 + 4, 5, 2), GOLD, 1, 0.8)
        cut(box(-half - 11, -height - 4, half * 2 + 22, 9, 2), colour, 2)


def column():
    with at(0, -10):
        shaft(STOREY - 40, 13)


def ladder(height):
    paint.ladder(height, WOOD, light(WOOD, 0.3), BONE)


def palm(height=190, lean=36):
    for i in range(11):
        t = i / 10
        with at(lean * t * t, -height * t, lean * t * 0.55):
            half = 12 - 4.5 * t
            cut(
                rounded(3, (-half * 0.8, 5), (-half, -height / 10), (half, -height / 10), (half * 0.8, 5)),
                "#b9814d",
                3,
                1,
            )
    top = (lean + 5, -height - 16)
    for angle, tone in (
        (-105, 0.2),
        (-70, 0.2),
        (178, 0.25),
        (2, 0.25),
        (-140, 0),
        (-38, 0),
        (-165, 0.05),
        (-14, 0.05),
    ):
        frond(*top, 92, angle, shade(GREEN, tone), 0.5, 13)
    for dx, dy in ((-8, 8), (7, 9), (0, 14)):
        cut(oval(top[0] + dx, top[1] + dy, 7), "#8a5533", 2.5, 1)


def gateway():
    for x in (-66, 66):
        with at(x):
            shaft(170, 17)
    lintel = polygon((-100, -172), (-106, -214), (52, -214), (66, -200), (84, -204), (98, -172))
    masonry(lintel, SANDSTONE, (-106, -214, 210, 42), (42, 21))
    for flip in (False, True):
        with at(0, -193, flip=flip):
            cut("M8 -8L62 -10Q52 2 40 0Q32 8 22 5Q16 10 8 8Z", TURQUOISE, 2, 0.9)
    cut(oval(0, -193, 12), GOLD, 3)


def obelisk():
    cut(polygon((-24, 0), (-16, -190), (16, -190), (24, 0)), light(SANDSTONE, 0.2), 12)
    cut(polygon((-16, -190), (0, -222), (16, -190)), GOLD, 5)
    for i in range(6):
        glyph(2, -168 + i * 24, i, shade(TURQUOISE, 0.2), 0.9)
    cut(box(-36, -22, 72, 26, 3), SANDSTONE, 4)


def guardian():
    """The head of a stone cat, sunk to its collar."""
    stone = light(SANDSTONE, 0.15)
    with at(0, 6, -6):
        hood = "M-84 6L-66 -104Q0 -160 66 -104L84 6Z"
        cut(hood, stone, 9)
        with clip(hood):
            for y in range(-112, 0, 26):
                flat(box(-90, y, 180, 12), TURQUOISE, 0.75)
        for flip in (False, True):
            with at(flip=flip):
                cut("M14 -112L50 -166L54 -92Z", stone, 5)
                flat("M28 -112L46 -144L47 -104Z", shade(stone))
        cut(blob((-54, -70), (-38, -116), (0, -126), (38, -116), (54, -70), (34, -26), (0, -14), (-34, -26)), stone, 8)
        for flip in (False, True):
            with at(flip=flip):
                line("M12 -72Q26 -60 42 -78M20 -46L42 -50M20 -40L38 -36M0 -48Q4 -34 13 -39", edge(stone), 2.2)
        flat("M-7 -56L7 -56L0 -47Z", edge(stone))
        cut(diamond(0, -104, 8, 11), "#e2564c", 2, 1)
        line("M-30 -118L-22 -102L-28 -92", edge(stone), 1.2, 0.6)
    dune(104, 20)


def dune(half, height):
    cut(
        f"M{-half} 6Q{-half * 0.45} {-height * 1.6} 0 {-height * 0.5}Q{half * 0.5} {-height * 1.2} {half} 6Z",
        SAND,
        3,
        0.8,
    )


def tent():
    canvas = "M-92 3L-80 -62Q-30 -84 0 -128Q30 -84 80 -62L92 3Z"
    stem("M0 -126L0 -156", WOOD, 2.5)
    cut("M1 -156Q16 -158 30 -148Q14 -146 1 -141Z", TURQUOISE, 2, 0.9)
    cut(canvas, BONE, 6)
    with clip(canvas):
        for x in (-100, -34, 34, 100):
            flat(polygon((0, -132), (x * 0.9 - 13, -62), (x - 15, 4), (x + 15, 4), (x * 0.9 + 13, -62)), "#e2564c", 0.9)
    cut("M-34 3Q-10 -26 0 -66Q10 -26 34 3Z", "#5e3450", 0)
    glow(0, -8, 26, "#ffb347", 0.6)
    cut(paint.fringe(-82, 82, -68, -60, 16), TURQUOISE, 2, 1)


def cactus():
    for side, elbow, tip in ((-1, -38, -66), (1, -52, -84)):
        cut(taper([(0, elbow), (side * 22, elbow - 2), (side * 27, tip)], 15) + oval(side * 27, tip, 7.5), "#7fb878", 4)
    cut(capsule(0, 0, 0, -92, 13), "#7fb878", 6)
    line("M-5 0L-5 -94M5 0L5 -94", edge(GREEN), 1, 0.35)
    flower(3, -102, 3, "#ff8fb0", 4.5)


def jars():
    for x, size, colour in ((-14, 1, CLAY), (20, 0.7, TURQUOISE)):
        with at(x, 2, scale=size):
            body = "M-11 0C-28 -22 -24 -38 -9 -44L-12 -52L12 -52L9 -44C24 -38 28 -22 11 0Z"
            cut(body, colour, 5)
            with clip(body):
                line(polyline(*((i * 6, -27 + i % 2 * 6) for i in range(-4, 5))), BONE, 2)
            cut(box(-14, -56, 28, 6, 3), light(colour, 0.2), 1.5, 1)


def ribs():
    for i, height in enumerate((52, 76, 84, 72, 50)):
        x = (i - 2) * 24
        cut(taper([(x, 4), (x - 10, -height * 0.55), (x + 12, -height)], 10, 9, 1), BONE, 3, 1)
    dune(76, 9)


def stump():
    with at(-14):
        shaft(72, 16, broken=True)
    with at(30, -8, 70):
        cut(box(-15, -16, 30, 32, 3), light(SANDSTONE, 0.25), 5)
    dune(56, 8)


def rock():
    boulder(-8, 2, 66, 44, "#d98f62", 14)
    boulder(30, 3, 30, 18, "#d98f62", 3)


def signpost():
    plank(-3, -92, 6, 96, WOOD, nails=False)
    cut("M3 -88Q24 -94 46 -84L36 -74L46 -62Q24 -72 3 -64Z", "#e2564c", 3, 1)
    glyph(19, -78, 1, BONE, 1)


def dry_grass():
    tuft(0, 0, 22, "#c9b25a", Random(4), 7)


def aloe():
    tuft(0, 0, 17, "#6fb890", Random(5), 5)
    flower(1, -6, 16, "#ff7a5c", 2.6)


def pebbles():
    boulder(0, 0, 20, 11, "#d98f62", 9)
    boulder(15, 0, 11, 7, SANDSTONE, 2)
