"""The auras that heroes and bosses carry, and the light that streams behind a transformed hero."""

import random

from content.kit import effects as fx
from content.kit.canvas import at, fill, flat, glow, linear
from content.kit.effects import picture
from content.kit.palette import FIRE, GOLD, PINK, RED, WHITE
from content.kit.rig import Rig
from content.kit.shapes import blob, leaf, twinkle

LOOP_FRAMES = 48
BACKDROP = (800, 480)


def draw_blaze(colour, seed):
    """A sheath of energy round a figure that stands on the origin."""
    rng = random.Random(seed)

    def flank(side):
        for x, y in ((58, -52), (54, -96), (34, -134)):
            tip = (side * (x + rng.uniform(2, 12)), y - rng.uniform(0, 16), 0)
            yield from ((side * (x - 4), y + 22), tip, (side * (x - 13), y + 2, 0))

    sheath = blob((0, 4), (-36, -6), *flank(-1), (rng.uniform(-10, 10), -176, 0), *reversed([*flank(1)]), (36, -6))
    glow(0, -64, 95, colour, 0.45)
    for scale, tone, alpha in ((1, fx.deep(colour), 0.55), (0.88, colour, 0.6), (0.7, WHITE, 0.55)):
        with at(scale=scale):
            flat(sheath, linear(0, 0, 0, -180, (tone, 0.5), tone, tone), alpha)


def draw_petal():
    flat(leaf(0, 0, 46, 22), linear(0, 0, 0, -46, "#ffe45c", FIRE, RED), 0.9)
    flat(leaf(0, 0, 28, 9), "#fff2a8", 0.9)


def draw_backdrop():
    """Bands of starlight, which join up when the picture is repeated sideways."""
    rng = random.Random(9)
    width, height = BACKDROP
    fill(linear(0, 0, 0, height, ("#2a1668", 0.62), ("#7a34a8", 0.36), ("#2a1668", 0.55)))
    for _ in range(46):
        x, y, length = rng.uniform(0, width), rng.uniform(10, height - 10), rng.uniform(140, 460)
        colour, thickness = rng.choice((GOLD, PINK, "#8fd0ff", WHITE)), rng.choice((2, 3, 4, 12))
        for left in (x, x - width, x + width):
            flat(leaf(left, y, length, thickness, 0), colour, 0.42 if thickness < 10 else 0.14)
            flat(twinkle(left + 8, y, 9, 5), WHITE, 0.4)


def _rising(movement, name, count, spread, height, **more):
    """Motes that drift upward, one after another."""
    life = LOOP_FRAMES // 2
    for i in range(count):
        start, x = round(i * life / (count - 1)), spread * ((i * 0.618) % 1 * 2 - 1)
        rise = dict(x=x, y=(-10 - i % 3 * 14, -height), alpha=(0, 1, 1, 0))
        movement.sprite(name, start, start + life, "linear", **rise | more)


def _blaze(movement, colour, size=1):
    flicker = [picture(movement, draw_blaze, colour, seed, density=1.1) for seed in range(4)]
    movement.sprite(flicker * 3, 0, LOOP_FRAMES, "inOut", alpha=0.85, sx=size, sy=(size, 1.06 * size, size))


def _floor_circle(movement, colour, size):
    circle = picture(movement, fx.draw_sigil, colour)
    movement.sprite(circle, 0, LOOP_FRAMES, "linear", z=10, parent="floor", r=(0, 60), s=size)


def _buffs(pack):
    rig = Rig(pack, "bufflist", density=1.5)
    rig.bone("floor", sy=0.22)
    plain, front, back, boss = (
        rig.movement(name, LOOP_FRAMES, loop=True) for name in ("buff1", "front_buff0", "back_buff0", "back_buff1")
    )
    _rising(plain, picture(plain, fx.draw_spark, "#8fe06a"), 6, 36, 120)
    _rising(front, picture(front, fx.draw_spark, GOLD), 7, 48, 150, s=0.8)
    _rising(front, picture(front, fx.draw_streak, GOLD), 4, 56, 170, r=-90)
    _blaze(back, GOLD)
    _floor_circle(back, GOLD, 1.05)
    _blaze(boss, "#e0308a", 1.7)
    _floor_circle(boss, "#e0308a", 1.9)
    rig.save(loops=rig.movements)


def _crimson_lotus(pack):
    rig = Rig(pack, "ef06")
    lotus = rig.movement("skill6", LOOP_FRAMES, loop=True)
    for side in (-1, 1):
        for x, angle, size in ((24, 34, 0.75), (22, 60, 0.9), (16, 84, 0.85)):
            sway = tuple(side * (angle + turn) for turn in (0, 7, 0))
            lotus.sprite(picture(lotus, draw_petal), 0, LOOP_FRAMES, "inOut", x=side * x, y=2, r=sway, s=size)
    _rising(lotus, picture(lotus, fx.draw_flame, FIRE), 6, 44, 120, s=(0.42, 0.15))
    rig.save(loops=rig.movements)


def bake(pack):
    _buffs(pack)
    _crimson_lotus(pack)
    with pack.page("backdrop"):
        pack.image("guang.png", draw_backdrop, size=BACKDROP, density=1, tile="xy")
