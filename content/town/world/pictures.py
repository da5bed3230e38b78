"""The picture of the whole world, and one of each area with the road that joins its five flags."""

import math
from functools import partial
from random import Random

from content.kit.canvas import at, clip, context, fill, flat, glow, halo, layer, line, linear, piece, text
from content.kit.palette import GOLD, INK, PARCHMENT, WHITE, light, mix, shade
from content.kit.shapes import blob, box, curve, oval, polar, star
from content.kit.widgets import SCREEN
from content.scenery.paint import cloud, cut, edge, under, wave
from content.town import landmarks
from content.town.world.lands import LANDS

NAMES = ("冒险平原", "巴拉巴拉沙漠", "秘法丛林", "水晶矿洞")
# The points that the game zooms into, and the catalogue's flags, both with y down.
ANCHORS = ((357, 314), (417, 183), (223, 176), (569, 184))
FLAGS = ((130, 320), (270, 220), (410, 320), (540, 210), (670, 290))
ROAD = (
    (-20, 372),
    (60, 356),
    FLAGS[0],
    (176, 250),
    FLAGS[1],
    (338, 272),
    FLAGS[2],
    (486, 278),
    FLAGS[3],
    (612, 236),
    FLAGS[4],
    (722, 262),
)
SKYLINE = 128
# For each area, its pools (x, y, width, height) and where its first two sights stand.
POOLS = (
    ((268, 352, 74, 30),),
    ((412, 206, 56, 22), (600, 392, 60, 20)),
    ((262, 350, 66, 28), (556, 372, 70, 26)),
    ((548, 362, 78, 28),),
)
SIGHTS = (((62, 268), (408, 222)), ((262, 348), (90, 226)), ((74, 258), (408, 226)), ((266, 346), (404, 224)))
LAIR = (724, 246)
COAST = (
    (120, 190), (150, 112), (240, 88), (330, 112), (410, 84), (500, 104), (590, 84), (676, 128), (690, 214), (620, 268),
    (530, 280), (500, 350), (420, 402), (310, 398), (236, 350), (228, 284), (156, 258),
)  # fmt: skip


def _ragged(points, rng, reach):
    """A closed shape whose edge wanders round the polygon `points`."""
    finer = []
    for (x, y), (u, v) in zip(points, points[1:] + points[:1]):
        finer += [
            (x + (u - x) * t + rng.uniform(-reach, reach), y + (v - y) * t + rng.uniform(-reach, reach))
            for t in (0, 0.5)
        ]
    return blob(*finer)


def _patch(x, y, rx, ry, rng):
    return _ragged(
        [(x + rx * math.cos(turn * math.tau / 6), y + ry * math.sin(turn * math.tau / 6)) for turn in range(6)],
        rng,
        ry * 0.16,
    )


def _stand(things):
    """Draws (x, y, scale, draw) from the back to the front."""
    for x, y, scale, draw in sorted(things, key=lambda thing: thing[1]):
        with at(x, y, scale=scale):
            draw()


def _dotted(path, colour, width, gap):
    context().set_dash([0.1, gap])
    line(path, colour, width)
    context().set_dash([])


def _ripples(rng, count, left, top, width, height):
    for _ in range(count):
        x, y = left + rng.random() * width, top + rng.random() * height
        line(f"M{x - 9} {y}Q{x - 4} {y + 4} {x} {y}Q{x + 4} {y + 4} {x + 9} {y}", WHITE, 1.2, 0.5)


def _compass():
    line(oval(0, 0, 27) + oval(0, 0, 31), PARCHMENT, 1.2, 0.8)
    piece(star(0, 0, 27, 7, 4, 45), PARCHMENT, 1, width=0.9)
    piece(star(0, 0, 42, 9, 4), GOLD, 2.5, width=1.1)


def world():
    rng = Random(4)
    fill(linear(0, 0, 0, 480, "#3f8fd0", "#4fb4dc"))
    _ripples(rng, 90, 0, 0, *SCREEN)
    coast = _ragged(list(COAST), rng, 9)
    halo(coast, "#b8f4f0", 34, 0.8)
    with at(0, 9):
        line(coast, WHITE, 9, 0.8)
        cut(coast, "#a9703f", 0)
    cut(coast, LANDS[0].ground, 0)
    with clip(coast):
        for index in (1, 2, 3):
            x, y = ANCHORS[index]
            cut(_patch(x + (0, 0, -12, 30)[index], y - 18, 122, 112, rng), LANDS[index].ground, 5, 0.8)
        line(coast, "#fff0c0", 5, 0.55)
    _dotted(
        curve((290, 360), *ANCHORS[:2], (320, 214), ANCHORS[2], (330, 140), (470, 130), ANCHORS[3]), "#fffaf0", 3.4, 8
    )
    things = [
        (286 + dx, 362 + dy, 0.42, partial(landmarks.house, "#e2574e")) for dx, dy in ((-16, -6), (4, -12), (16, 4))
    ]
    for land, (x, y) in zip(LANDS, ANCHORS):
        things.append((x, y, 0.75, land.sights[-1]))
        things += [(x + dx, y - 46 - abs(dx) % 9, 0.55, land.peak) for dx in (-44, -6, 38) if land is not LANDS[0]]
        for turn in range(-30, 215, 14):
            dx, dy = polar(rng.uniform(52, 88), turn)
            things.append((x + dx, y + dy * 0.72, 0.42, partial(rng.choice(land.growth), rng)))
    _stand(things)
    for name, (x, y) in zip(NAMES, ANCHORS):
        text(x, y + 28, name, 16, PARCHMENT)
    with at(664, 362):
        _compass()
    for seed, (x, y) in enumerate(((70, 90), (740, 70), (90, 420), (560, 450))):
        cloud(x, y, 0.7, seed, alpha=0.85)


def _horizon(land, rng):
    fill(linear(0, 0, 0, SKYLINE, *land.sky))
    for seed, x in enumerate((110, 380, 660)):
        cloud(x, 52 + 14 * (seed % 2), 0.55, seed, light(land.sky[1]), land.sky[1], 0.6)
    for haze, y, step in ((0.62, SKYLINE - 6, 74), (0.25, SKYLINE + 12, 118)):
        with layer(tint=land.sky[1], share=haze):
            _stand(
                [
                    (x + rng.uniform(-20, 20), y + rng.random(), rng.uniform(1, 1.6), land.peak)
                    for x in range(0, 860, step)
                ]
            )


def _terrain(land, rng):
    for row, y in enumerate((SKYLINE + 6, 186, 268, 384)):
        colour = mix(land.ground, land.sky[1], 0.3 - 0.1 * row)
        hill = under(wave(800, y, (8 + 2 * row, 2, rng.random()), (4, 5, rng.random())), 800, 490)
        line(hill, shade(colour, 0.3), 2, 0.5)
        flat(hill, linear(0, y - 14, 0, y + 110, light(colour, 0.22), colour, shade(colour, 0.13)))
    for _ in range(26):
        flat(
            _patch(rng.uniform(0, 800), rng.uniform(170, 480), 38, 10, rng),
            rng.choice((light, shade))(land.ground),
            0.14,
        )


def _pool(land, x, y, rx, ry, rng):
    shore = _patch(x, y, rx, ry, rng)
    glow(x, y, rx * 1.4, land.water, 0.3)
    line(shore, edge(land.road), 11, 0.5)
    line(shore, light(land.road, 0.3), 8.5)
    flat(shore, linear(0, y - ry, 0, y + ry, shade(land.water, 0.2), light(land.water, 0.2)))
    with clip(shore):
        halo(shore, WHITE, 5, 0.6)
        _ripples(rng, 6, x - rx * 0.6, y - ry * 0.6, rx * 1.2, ry * 1.2)


def _road_points():
    for (x, y), (u, v) in zip(ROAD, ROAD[1:]):
        yield from ((x + (u - x) * t / 4, y + (v - y) * t / 4) for t in range(4))


def area(index):
    land, rng = LANDS[index], Random(20 + index)
    _horizon(land, rng)
    _terrain(land, rng)
    for pool in POOLS[index]:
        _pool(land, *pool, rng)
    road, clearings = curve(*ROAD), "".join(oval(x, y, 42, 21) for x, y in FLAGS)
    for colour, grown in ((mix(edge(land.road), land.ground, 0.4), 3), (land.road, 0)):
        line(road, colour, 22 + grown)
        piece(clearings, colour, 0, colour, grown / 2)
    _dotted(road, shade(land.road, 0.3), 4, 12)

    things = [(x, y, scale, draw) for (x, y), scale, draw in zip((*SIGHTS[index], LAIR), (1.2, 1.3, 1.55), land.sights)]
    taken = [(x, y - 10, 52, 44) for x, y, *_ in things] + [
        (x, y + 8, rx + 16, ry + 26) for x, y, rx, ry in POOLS[index]
    ]
    taken += [(x, y + 14, 30, 36) for x, y in _road_points()] + [(x, y + 12, 62, 68) for x, y in FLAGS]
    for kinds, tries, room in ((land.growth, 330 if land is LANDS[2] else 110, 17), (land.litter, 170, 10)):
        for _ in range(tries):
            x, y = rng.uniform(-10, 810), rng.uniform(SKYLINE + 18, 500)
            wooded = kinds is land.litter or math.sin(x / 70 + index) + math.cos(y / 46) + abs(y - 290) / 110 > 0.5
            if wooded and all(math.hypot((x - u) / rx, (y - v) / ry) > 1 for u, v, rx, ry in taken):
                taken.append((x, y, room * 1.4, room))
                things.append((x, y, (0.45 + y / 560) * rng.uniform(0.85, 1.15), partial(rng.choice(kinds), rng)))
    _stand(things)
    halo(box(-6, -6, 812, 492), mix(land.sky[0], INK, 0.6), 40, 0.4)


def bake(pack):
    with pack.page("0"):
        pack.image("worldmap_0.jpg", world, SCREEN, tile="xy")
    for index in range(len(LANDS)):
        with pack.page(str(index + 1)):
            pack.image(f"worldmap_{index + 1}.jpg", partial(area, index), SCREEN, tile="xy")
