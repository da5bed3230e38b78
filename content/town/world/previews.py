"""The strips of scenery that the heroes run through before a battle. Layer 1 is the nearest."""

from functools import partial

from content.kit.canvas import at, fill, flat, layer, linear
from content.kit.palette import light, mix, shade
from content.kit.shapes import box, oval
from content.scenery.paint import cloud, cut, fringe, plane, spread, under, wave
from content.town.world.lands import LANDS, PLAINS

SIZE = (800, 205)
FLOOR = -38


def sky(land, width):
    fill(linear(0, -SIZE[1], 0, -60, *land.sky))
    for x, rng in spread(width, 4, "clouds"):
        cloud(x, rng.uniform(-170, -130), rng.uniform(0.35, 0.6), rng.random(), light(land.sky[1]), land.sky[1], 0.7)


def far(land, width):
    # The game shows no fourth layer on the plains.
    if land is PLAINS:
        sky(land, width)
    with layer(tint=land.sky[1], share=0.5):
        for x, rng in spread(width, 8, "peaks"):
            with at(x, -56, scale=rng.uniform(1.1, 1.9)):
                land.peak()
    flat(under(wave(width, -66, (7, 3, 0.2), (3, 7, 0)), width), mix(land.ground, land.sky[1], 0.45))


def middle(land, width):
    with layer(tint=land.sky[1], share=0.2):
        flat(under(wave(width, -50, (5, 4, 0.6)), width), shade(land.ground, 0.08))
        for x, rng in spread(width, 12, "growth"):
            with at(x, FLOOR - 4, scale=rng.uniform(1, 1.8)):
                rng.choice(land.growth)(rng)


def near(land, width):
    flat(box(0, FLOOR, width, 40), shade(land.road, 0.25))
    for x, rng in spread(width, 30, "pebbles"):
        flat(oval(x, rng.uniform(-14, -4), rng.uniform(3, 7), 2.4), shade(land.road, 0.5), 0.6)
    cut(fringe(-32, width + 32, FLOOR - 2, FLOOR + 13, 16), land.ground, 3)
    for x, rng in spread(width, 11, "litter"):
        with at(x, FLOOR + 2, scale=1.2):
            rng.choice(land.litter)(rng)


def bake(pack):
    for number, land in enumerate(LANDS, 1):
        with pack.page(str(number)):
            for depth, (draw, density) in enumerate(((near, 2), (middle, 2), (far, 1), (sky, 1)), 1):
                plane(
                    pack,
                    f"sample{number}_{depth}.png",
                    partial(draw, land),
                    (800, 60) if draw is near else SIZE,
                    density,
                )
