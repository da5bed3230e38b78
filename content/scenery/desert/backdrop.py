"""The desert's parallax planes: a hot sky, pyramids, a lost city, dunes, and drifted sand in front."""

from content.kit.canvas import at, clip, flat, glow, layer, line, linear
from content.kit.shapes import box, moved, oval, polygon, polyline, rounded
from content.scenery.buildings import arch
from content.scenery.desert import props
from content.scenery.paint import boulder, cloud, haze, plane, spread, tuft, under, wave

HEAT = "#ffe6bd"
FAR_SAND = "#f5c892"


def sky(width):
    stops = ("#3fa9d8", 1, 0), ("#9adbe0", 1, 0.2), ("#fff0c8", 1, 0.42), (HEAT, 1, 0.7), (FAR_SAND, 1, 0.85)
    flat(box(0, -480, width, 480), linear(0, -480, 0, 0, *stops))
    glow(250, -372, 230, "#fff6cf", 0.95)
    flat(oval(250, -372, 52), "#fffbe6", 0.4)
    flat(oval(250, -372, 38), "#fffef4")
    for x, y, length in ((520, -420, 1), (690, -376, 0.8), (90, -430, 0.7)):
        with at(x, y, scale=(length, 0.36)):
            cloud(0, 0, 1, x, belly="#ffe9d0", alpha=0.75)


def _pyramid(x, half, height):
    foot, ridge = -90, x - half * 0.25
    outline = polygon((x - half, foot), (x, foot - height), (x + half, foot))
    flat(outline, linear(0, foot - height, 0, foot, "#fbcf8e", "#fbd9a6"))
    with clip(outline):
        flat(polygon((x, foot - height), (x + half, foot), (ridge + half * 0.5, foot)), "#c98c86", 0.6)
        line(
            "".join(polyline((x - half, y), (x + half, y)) for y in range(foot, foot - height, -11)), "#c98c78", 1, 0.3
        )
        flat(box(x - half, foot - height, half * 2, height * 0.13), "#fff3b8", 0.8)


def pyramids(width):
    for x, half, height in ((110, 100, 160), (270, 56, 138), (900, 80, 150)):
        steps = ((-1.3, 0), (-0.8, 0.6), (-0.7, 1), (0.45, 1), (0.55, 0.86), (0.8, 0.84), (0.9, 0.55), (1.4, 0))
        mesa = rounded(7, *((x + half * u, -height * v - 10) for u, v in steps))
        for shift in (0, -width, width):
            with at(shift):
                flat(mesa, linear(0, -height, 0, -80, "#e9b4a0", HEAT))
    for each in ((700, 110, 96), (560, 170, 150), (420, 70, 62)):
        _pyramid(*each)
    flat(under(wave(width, -104, (7, 3, 0), (3, 7, 0.3)), width), linear(0, -115, 0, 0, HEAT, FAR_SAND))


def dunes(skyline, width, lit, shadow):
    """Sand with the lee of each crest in shadow."""
    shape = under(skyline, width)
    flat(shape, lit)
    with clip(shape):
        for x in range(-width // 4, width + 4):
            if skyline(x - 1) > skyline(x) <= skyline(x + 1):
                y = skyline(x)
                lee = moved("M0 -4C30 16 -50 30 10 80L230 80L230 -4Z", x, y)
                flat(lee, linear(x, y, x + 130, y + 60, (shadow, 0.55), (shadow, 0)))


def _tower(x, y, half, height, dome):
    flat(oval(x, y - height, half * 0.9, half), dome)
    line(polyline((x, y - height - half), (x, y - height - half - 7)), dome, 1.5)
    flat(box(x - half, y - height, half * 2, height + 30), "#e8b27a")
    flat(box(x + half * 0.3, y - height, half * 0.7, height + 30), "#b97c68", 0.5)
    flat(box(x - half - 2, y - height - 1, half * 2 + 4, 4), "#f8d49c")
    flat(arch(x - 1, y - height + 22, half * 0.6, 13), "#8f5c60")


def lost_city(width):
    crest = wave(width, -150, (17, 3, 0.1), (5, 5, 0.4))
    with haze(HEAT, 0.32):
        for x, half, height, dome in (
            (150, 9, 70, "#35bdb4"),
            (196, 24, 44, "#35bdb4"),
            (240, 8, 86, "#ffc53d"),
            (276, 15, 36, "#e2764c"),
        ):
            _tower(x, crest(x), half, height, dome)
        wall = box(820, -196, 170, 70)
        flat(wall + box(820, -204, 60, 10) + box(930, -202, 34, 10), "#dfa672")
        flat("".join(arch(x, -130, 20, 52) for x in range(842, 980, 32)), "#a9706a")
        for x, size in ((520, 0.24), (548, 0.19), (330, 0.2)):
            with at(x, crest(x) + 3, scale=size, flip=size < 0.2):
                props.palm()
        dunes(crest, width, linear(0, -170, 0, -60, "#fbcf80", "#f0b670"), "#c07462")


def near_dunes(width):
    crest = wave(width, -78, (14, 2, 0.6), (5, 5, 0.1))
    with haze(HEAT, 0.25, 0.12):
        for x, rng in spread(width, 5, "ruins"):
            with at(x, crest(x) + 10, rng.uniform(-9, 9), 0.52):
                rng.choice(
                    (props.palm, props.cactus, lambda: props.shaft(150), lambda: props.shaft(100, broken=True))
                )()
        dunes(crest, width, linear(0, -100, 0, -30, "#fdd47c", "#eeb062"), "#c06a52")


def drifts(width):
    with layer(tint="#6a3048", share=0.2):
        for x, rng in spread(width, 6, "scrub"):
            tuft(x, -8, rng.uniform(34, 54), "#c9b25a", rng, 7)
        for x, rng in spread(width, 3, "rubble"):
            boulder(x, -6, rng.uniform(60, 90), rng.uniform(34, 48), "#d98f62", rng.random())
        crest = wave(width, -17, (9, 3, 0), (3, 7, 0))
        line(under(crest, width), "#b9784a", 2.4)
        dunes(crest, width, "#f3c070", "#c06a52")


def bake(pack):
    plane(pack, "b0201.png", sky, (800, 480), 1.25, tile="xy")
    plane(pack, "b0202.png", pyramids, (1000, 244), 1.5, tile="xy")
    plane(pack, "b0203.png", lost_city, (1100, 280), 1.5)
    plane(pack, "b0204.png", near_dunes, (1024, 230), 1.5)
    plane(pack, "b0221.png", drifts, (900, 72), 1.5, tile="xy")
