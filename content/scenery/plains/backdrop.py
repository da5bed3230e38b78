"""The plains' parallax planes: sky, sea, farmland, hedgerows, and tall grass in front."""

from content.kit.canvas import at, clip, flat, glow, layer, line, linear
from content.kit.palette import WHITE
from content.kit.rig import Rig
from content.kit.shapes import box, oval, polygon, polyline, rounded
from content.scenery import buildings
from content.scenery.paint import cloud, flower, foliage, haze, plane, spread, strewn, trunk, tuft, under, wave
from content.scenery.plains import props

# The game continues the sea below its picture in this colour.
SEA = "#38a5be"
MIST = "#d3f1ea"
GRASS_STRIP = 400


def sky(width):
    flat(box(0, -480, width, 480), linear(0, -480, 0, -220, "#3f9cec", "#9dd8f8", "#e8f9f2"))
    glow(610, -430, 210, "#fffbd8", 0.85)
    flat(oval(610, -430, 24), "#fffef2")
    for x, y, size in ((120, -425, 0.6), (400, -440, 0.42), (735, -400, 0.45)):
        cloud(x, y, size, x, alpha=0.85)


def sea(width):
    for x, rng in spread(width, 6, "banks"):
        cloud(x, -12, rng.uniform(0.8, 1.35), rng.random(), alpha=0.9)
    for x, half, height in ((170, 120, 84), (290, 80, 50), (70, 70, 36), (760, 100, 58), (840, 70, 34)):
        peak = rounded(9, (x - half, -10), (x - half * 0.3, -height * 0.7), (x, -height - 14), (x + half, -10))
        flat(peak, linear(0, -height, 0, -10, "#86aee0", "#b2d9ee"))
        with clip(peak):
            flat(
                polygon((x, -height - 14), (x - 8, -height * 0.6), (x + 14, -10), (x - half, -10), (x - half, -99)),
                "#6c8fd0",
                0.3,
            )
            flat(
                polygon(
                    (x - 40, -99), (x - 26, -62), (x - 10, -72), (x, -60), (x + 10, -73), (x + 26, -64), (x + 40, -99)
                ),
                WHITE,
                0.9,
            )
    flat(box(0, -16, width, 16), linear(0, -16, 0, 0, "#a6e6ee", SEA))
    for x in (470, 560):
        flat(polygon((x, -12), (x, -28), (x + 10, -12)) + polygon((x - 2, -12), (x - 2, -23), (x - 8, -12)), WHITE)
        flat(polygon((x - 9, -11), (x + 11, -11), (x + 7, -7), (x - 6, -7)), "#8a6f7c")


def _little_tree(x, y, size, rng):
    with at(x, y, scale=size):
        trunk(props.BARK, 50, 14)
        foliage(
            rng.choice((props.LEAVES, "#79c653", "#45a866")),
            ((0, -92, 32), (-24, -62, 30), (22, -62, 32)),
            rng.random(),
        )


def farmland(width):
    for x, y, rng in strewn(width - 40, 70, -222, -170, "glints"):
        line(polyline((x, y), (x + rng.uniform(8, 30), y)), WHITE, 1.2, rng.uniform(0.15, 0.5))
    far = wave(width, -200, (26, 2, 0.1), (12, 5, 0.3))
    near = wave(width, -170, (10, 3, 0.55), (6, 7, 0.1))
    with haze(MIST, 0.42):
        line(under(far, width), "#f5ecc0", 5)
        flat(under(far, width), linear(0, -235, 0, -140, "#8fd970", "#55b878"))
        with clip(under(far, width)):
            for x, rng in spread(width, 13, "fields"):
                top = far(x) + rng.uniform(8, 20)
                field = rounded(8, (x - 36, top + 4), (x + 30, top), (x + 50, top + 20), (x - 26, top + 26))
                flat(field, rng.choice(("#f3dc78", "#b9e878", "#e8c66a", "#c9a6e8", "#6cc468")), 0.8)
        for x, rng in spread(width, 22, "copses"):
            _little_tree(x, far(x) + rng.uniform(3, 12), rng.uniform(0.13, 0.2), rng)
        with at(88, far(88) + 5, scale=0.27):
            buildings.mill_tower()
            with at(*buildings.MILL_HUB, 25):
                buildings.mill_sails()
        for x, tiles in ((590, "#e2604c"), (632, "#4f8fc9"), (722, "#e2604c")):
            with at(x, far(x) + 9, scale=0.2):
                buildings.house(150, 80, tiles)
    with haze(MIST, 0.28):
        flat(under(near, width), linear(0, -185, 0, -130, "#9be06e", "#58b866"))
        for x, rng in spread(width, 15, "orchard"):
            _little_tree(x, near(x) + rng.uniform(4, 12), rng.uniform(0.2, 0.28), rng)


def hedgerows(width):
    meadow = wave(width, -70, (7, 2, 0.2), (3, 5, 0))
    # High enough to hide the farmland's lower edge wherever the camera climbs.
    pasture = wave(width, -116, (6, 1, 0.4), (3, 4, 0.2))
    with haze(MIST, 0.3, 0.2):
        flat(under(pasture, width), linear(0, -125, 0, -70, "#b4ec78", "#62bd62"))
        for x, rng in spread(width, 4, "trees"):
            _little_tree(x, meadow(x) + 6, rng.uniform(0.7, 0.95), rng)
        for x, rng in spread(width, 9, "hedges"):
            y = meadow(x)
            foliage("#4fb35a", ((x - 20, y - 4, 17), (x + 20, y - 2, 15), (x, y - 8, 21)), rng.random(), 9, 0.9)
        flat(under(meadow, width), linear(0, -80, 0, -40, "#a2e46c", "#62bd58"))
        for x, y, rng in strewn(width - 10, 90, -60, -44, "bloom"):
            flat(oval(x + 5, y, 1.7, 1.3), rng.choice(props.PETALS))


def tall_grass(seed):
    with layer(tint="#1d5a45", share=0.22):
        for x, rng in spread(GRASS_STRIP, 5, seed):
            tuft(x, 8, rng.uniform(34, 62), "#55b845", rng, 7)


def leaves(width):
    with layer(tint="#14483f", share=0.35):
        for x in (170, 760):
            foliage("#3fa552", ((x - 56, 4, 40), (x + 60, 8, 38), (x, -10, 50)), x, 20)
            for dx, height, colour in ((-44, 58, WHITE), (38, 68, "#ff9ec4")):
                flower(x + dx, 0, height, colour, 8)


def _swaying_grass(pack):
    rig = Rig(pack, "b0121")
    strips = [plane(pack, f"b0121_{i}.png", lambda _, i=i: tall_grass(i), (GRASS_STRIP, 70), 2) for i in range(2)]
    for i, strip in enumerate(strips):
        rig.bone(f"root{i}", at=(GRASS_STRIP / 2, 0))
        rig.bone(f"grass{i}", strip, at=(0, -35), parent=f"root{i}")
    breeze = rig.movement("b0121", 200, loop=True)
    for i in range(2):
        breeze.wave(f"root{i}", phase=i * 0.4, sy=0.08)
    rig.save(loops=["b0121"])


def bake(pack):
    plane(pack, "b0101.png", sky, (800, 480), 1.25, tile="xy")
    plane(pack, "b0102.png", sea, (960, 130), 1.5, tile="xy")
    plane(pack, "b0103.png", farmland, (1100, 310), 1.5)
    plane(pack, "b0104.png", hedgerows, (1024, 200), 1.5)
    plane(pack, "b0122.png", leaves, (1200, 84), 1.5)
    _swaying_grass(pack)
