"""Effects as large as the window, round its centre: speed lines and the transformation's aura."""

from random import Random

from content.kit import effects as fx
from content.kit.canvas import flat, linear
from content.kit.palette import GOLD, WHITE
from content.kit.rig import Rig
from content.kit.shapes import box, leaf, polar

LOOP = 18
EMBER = "#ffb03d"


def draw_line():
    flat(leaf(120, 0, 240, 5, 180), linear(120, 0, -120, 0, WHITE, (WHITE, 0.15)))


def _stream(movement, count, path):
    """Sends lines along `path(share, rng)`, which gives a start, an end and a heading, at scattered moments."""
    rng, name = Random(movement.name), fx.picture(movement, draw_line)
    for i in range(count):
        start, end, heading = path((i + rng.random()) / count, rng)
        look = dict(r=heading, sx=rng.uniform(0.7, 1.5), sy=rng.uniform(0.5, 1.3), alpha=rng.uniform(0.35, 0.8))
        _wrap(movement, name, rng.randrange(1, movement.frames), start, end, **look)


def _wrap(movement, name, frame, start, end, **look):
    """A flight that takes the whole loop, begins at `frame` and carries on from frame 0."""
    total = movement.frames
    cut = (total - frame) / total
    channels = {}
    for channel, a, b in zip("xy", start, end):
        middle = a + (b - a) * cut
        channels[channel] = [(0, middle), (frame - 1, b), (frame, a), (total, middle)]
    movement.sprite(name, 0, total, **channels, **look)


def _across(share, _):
    y = (share - 0.5) * 500
    return (620, y), (-620, y), 180


def _upright(share, _):
    x = (share - 0.5) * 880
    return (x, -480), (x, 480), 90


def _inward(share, rng):
    angle = share * 360
    return polar(640, angle), polar(rng.uniform(300, 380), angle), angle + 180


def draw_rising_light():
    flat(box(-420, -150, 840, 150), linear(0, 0, 0, -150, (EMBER, 0.4), (EMBER, 0)))


def _aura(pack):
    rig, rng = Rig(pack, "ef05"), Random("aura")
    rig.bone("floor", draw_rising_light, at=(0, 245), density=0.25, additive=True)
    rig.bone("roof", draw_rising_light, at=(0, -245), density=0.25, additive=True, sy=-0.7)
    aura = rig.movement("ef05", 120, loop=True).wave("floor", 3, sy=0.15).wave("roof", 3, 0.5, sy=0.15)
    spark = fx.picture(aura, fx.draw_spark, GOLD)
    for i in range(22):
        x = (i + rng.random()) * 38 - 420
        _wrap(aura, spark, rng.randrange(1, 120), (x, 260), (x - 90, -260), s=rng.uniform(0.35, 0.9), alpha=0.8)
    rig.save(loops=["ef05"])


def bake_pictures(pack):
    """Baked with the hits, among which the game draws them."""
    rig = Rig(pack, "ef04")
    paths = {"horizontal": (22, _across), "vertical": (28, _upright), "central": (44, _inward)}
    for name, stream in paths.items():
        _stream(rig.movement(name, LOOP, loop=True), *stream)
    rig.save(loops=paths)
    _aura(pack)
