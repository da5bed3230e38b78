"""The effects that bosses share: warnings before a blow, and what bursts from the floor."""

from content.kit import effects
from content.kit.canvas import flat, glow, halo, line, linear, piece, radial
from content.kit.palette import WHITE, light, mix, shade
from content.kit.shapes import blob, box, leaf, moved, oval, polygon, rounded

DANGER = "#ff3b4e"
DUST = "#f4ead8"
CRYSTAL = "#c9a0ff"


def draw_mark():
    column = box(-62, -120, 124, 120)
    flat(column, linear(0, -120, 0, 0, (DANGER, 0), (DANGER, 0.12), (DANGER, 0.42)))
    flat(oval(0, 0, 64, 11), radial(0, 0, 64, (DANGER, 0.35), (DANGER, 0.8)))
    halo(oval(0, 0, 64, 11), DANGER, 4)
    line(oval(0, 0, 63, 10), light(DANGER, 0.8), 1.8)


def draw_alert():
    glow(0, 0, 30, DANGER, 0.5)
    piece(rounded(5, (0, -19), (20, 15), (-20, 15)), DANGER, 2, WHITE, 2)
    flat(polygon((-2.8, -7), (2.8, -7), (1.6, 5), (-1.6, 5)) + oval(0, 9.5, 2.3), WHITE)


def draw_shards(colour, glowing):
    """A cluster of crystal or rock, 150 points high, standing on the origin."""
    if glowing:
        glow(0, -50, 80, colour, 0.5)
    for x, angle, size in ((-30, -24, 0.6), (32, 22, 0.68), (0, -2, 1), (-14, -44, 0.34), (20, 48, 0.3)):
        outline, facet = "M-15 2L-21 -92L0 -150L20 -98L15 2Z", "M0 -150L20 -98L15 2L3 2L5 -94Z"
        piece(moved(outline, x, 0, angle, size), linear(0, 0, 0, -140, shade(colour, 0.3), colour, light(colour)), 3)
        flat(moved(facet, x, 0, angle, size), light(colour, 0.8), 0.6)
        line(moved("M-21 -92L5 -94L20 -98", x, 0, angle, size), WHITE, 1.2, 0.6)


def draw_comet(colour):
    """A bolt of light, 240 points long, that flies along +x."""
    for width, tone, alpha in (
        (40, colour, 0.3),
        (29, effects.deep(colour), 0.85),
        (20, light(colour, 0.3), 1),
        (10, WHITE, 1),
    ):
        nose = 84 + width
        body = blob((nose, 0), (84, width), (20, 0.7 * width), (-120, 0, 0), (20, -0.7 * width), (84, -width))
        flat(body, linear(-120, 0, 60, 0, (tone, 0), (tone, 0.75), (tone, 1)), alpha)
    for x, y in ((10, -30), (-30, 24), (-70, -14)):
        flat(leaf(x + 40, y, 80, 4, 180), light(colour, 0.7), 0.9)


def draw_chip(colour):
    piece("M-7 -4L1 -8L8 -2L5 7L-5 6Z", colour, 2.5, mix(colour, "#2e1c33", 0.75), 1.1)


def warn(movement, start, end, left, right, **more):
    """Marks the floor that a blow at frame `end` will cover."""
    middle = (left + right) / 2
    pulse = (0, 0.9, 0.55, 1, 0.6, 1)
    mark, alert = (effects.picture(movement, draw) for draw in (draw_mark, draw_alert))
    movement.sprite(mark, start, end, x=middle, y=0, sx=(right - left) / 128, sy=(0.5, 1), alpha=pulse, **more)
    return movement.sprite(alert, start, end, x=middle, y=(-130, -146), s=(0.5, 1, 1, 1), alpha=pulse, **more)


def gather(movement, start, end, x, y, colour, radius=90, **more):
    """Power drawn together at a point."""
    for frame in range(start, end - 11, 10):
        effects.ring(movement, frame, x, y, colour, radius, 12, inward=True, **more)
    effects.flash(movement, start, x, y, colour, 0.6 * radius, end - start, alpha=(0, 0.6, 0.95), **more)
    spark = effects.picture(movement, effects.draw_spark, colour, 36)
    return movement.sprite(spark, start, end, "in", x=x, y=y, s=(0.2, radius / 90), r=(0, 90), **more)


def rubble(movement, frame, x, colour, count=5, reach=110, **more):
    chip = effects.picture(movement, draw_chip, colour)
    return effects.scatter(movement, chip, frame, x, -8, count, reach, 24, (215, 325), fall=0.6 * reach, **more)


def quake(movement, frame, x, colour, radius=130, **more):
    """Something heavy meets the floor."""
    effects.ring(movement, frame, x, -3, colour, radius * 1.15, flatten=0.24, **more)
    effects.burst(movement, frame, x, -18, colour, radius * 0.7, **more)
    return effects.smoke(movement, frame, x, -8, DUST, 6, radius, fan=(175, 365), size=radius / 100, **more)


def erupt(movement, frame, x, colour, width=130, height=150, glowing=True, **more):
    """Shards that are at full height at `frame`."""
    tall = height / 150
    rise = [
        (frame - 3, 0.1),
        (frame, 1.12 * tall, "out"),
        (frame + 5, tall),
        (frame + 15, tall),
        (frame + 24, 0.1, "in"),
    ]
    shards = effects.picture(movement, draw_shards, colour, glowing)
    movement.sprite(shards, frame - 3, frame + 24, x=x, y=3, sx=width / 130, sy=rise, **more)
    return rubble(movement, frame - 1, x, colour, 4, **more)
