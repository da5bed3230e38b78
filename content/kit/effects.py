"""Effect blocks: `draw_` calls make pictures round the origin, and the others add animated sprites to a movement.

They are drawn in strong colour round a white core, and are not additive, so that they show against a bright sky.
Further keywords go to `Movement.sprite` (`z`, `parent`, `additive`, channels).
"""

import math
import random

from content.kit.canvas import at, flat, glow, halo, line, piece, radial
from content.kit.palette import WHITE, light, mix, rgb, shift
from content.kit.shapes import blob, leaf, oval, polar, polygon, polyline, star, twinkle

FADE = (1, 1, 0)


def deep(colour):
    """The richer tone for an effect's rim."""
    red, _, blue = rgb(colour)
    return shift(colour, 16 if blue > 1.2 * red else -8, 1.6, 0.94)


def crescent(radius, start, end, thickness):
    """A blade's trail, thickest near `end`."""
    shares = [i / 48 for i in range(49)]
    outer = [polar(radius, start + (end - start) * t) for t in shares]
    inner = [polar(radius - thickness * math.sin(math.pi * t**1.8), start + (end - start) * t) for t in shares]
    return polygon(*outer, *reversed(inner))


def draw_slash(colour, radius=80, start=-100, end=60, thickness=30):
    span = end - start
    flat(crescent(radius - 2, start, end - span * 0.04, thickness * 1.6), colour, 0.25)
    halo(crescent(radius, start, end, thickness), colour, 5, 0.4)
    flat(crescent(radius + 1.5, start, end, thickness + 2), deep(colour), 0.9)
    flat(crescent(radius, start + span * 0.05, end, thickness * 0.75), colour)
    flat(crescent(radius - 1, start + span * 0.12, end - span * 0.01, thickness * 0.42), WHITE)
    for inset, lag in ((1.25, 0.15), (1.6, 0.3)):
        flat(crescent(radius - thickness * inset, start + span * lag, end - span * lag, 2.4), light(colour), 0.85)


def draw_burst(colour, radius=50, points=9, seed=1):
    rng = random.Random(seed)
    reach = [rng.uniform(0.26, 0.36) if i % 2 else rng.uniform(0.62, 1) for i in range(2 * points)]
    spikes = polygon(*(polar(radius * share, 180 * i / points) for i, share in enumerate(reach)))
    glow(0, 0, radius, colour, 0.7)
    for scale, tone in ((1, deep(colour)), (0.82, light(colour, 0.25)), (0.56, WHITE)):
        with at(scale=scale):
            flat(spikes, tone)


def draw_ring(colour, radius=60, width=6):
    outer = radius + width
    edge = radius / outer
    stops = ((colour, 0, 0.55 * edge), (colour, 0.45, edge - width / outer), (deep(colour), 0.9, edge), (colour, 0, 1))
    flat(oval(0, 0, outer), radial(0, 0, outer, *stops))
    line(oval(0, 0, radius - width * 0.3), mix(colour, WHITE, 0.85), width * 0.4)


def _jagged(rng, source, target, splits):
    points = [source, target]
    for _ in range(splits):
        for i in range(len(points) - 1, 0, -1):
            (x0, y0), (x1, y1) = points[i - 1], points[i]
            along, aside = rng.uniform(0.35, 0.65), rng.choice((-1, 1)) * rng.uniform(0.5, 1)
            aside *= min(0.3, 20 / math.dist((x0, y0), (x1, y1)))
            points.insert(i, (x0 + (x1 - x0) * along - (y1 - y0) * aside, y0 + (y1 - y0) * along + (x1 - x0) * aside))
    return points


def draw_bolt(colour, length=200, width=6, seed=1):
    """Forked lightning from the origin along +x."""
    rng = random.Random(seed)
    trunk = _jagged(rng, (0, 0), (length, 0), 4)
    strands = [(trunk, [width * rng.uniform(0.5, 1.3) * min(1, 0.3 + i, 16.2 - i) for i in range(17)])]
    for i, side in ((3, 1), (7, -1), (11, 1)):
        tip = polar(length * rng.uniform(0.15, 0.26), side * (-1) ** seed * rng.uniform(20, 40), *trunk[i])
        strands.append((_jagged(rng, trunk[i], tip, 2), [width * 0.14 * k for k in range(4, -1, -1)]))
    halo(polyline(*trunk), colour, width * 2.6, 0.6)
    for share, tone in ((1, deep(colour)), (0.75, colour), (0.45, WHITE)):
        for points, widths in strands:
            edges = [[(x, y + side * w * share) for (x, y), w in zip(points, widths)] for side in (-1, 1)]
            flat(polygon(*edges[0], *reversed(edges[1])), tone)


def draw_spark(colour, radius=12):
    glow(0, 0, radius, colour, 0.7)
    flat(twinkle(0, 0, radius, waist=0.18), deep(colour))
    flat(twinkle(0, 0, radius * 0.75), WHITE)


def draw_streak(colour, length=40, width=5):
    """A flying spark or speed line that points along +x."""
    flat(leaf(length / 2, 0, length, width, 180), deep(colour), 0.9)
    flat(leaf(length * 0.46, 0, length * 0.75, width * 0.5, 180), WHITE)


def draw_puff(colour, radius=20):
    lobes = ((-0.45, 0.15, 0.5), (0.45, 0.2, 0.48), (0.05, -0.3, 0.6), (0, 0.3, 0.52))
    cloud = "".join(oval(x * radius, y * radius, r * radius) for x, y, r in lobes)
    piece(cloud, colour, radius * 0.22, mix(colour, "#45286e", 0.45), 0.7)


def draw_flame(colour, height=50, lean=0):
    """A tongue of fire standing on the origin."""
    outline = ((0, 3), (-14, -4), (-16, -18), (-12 + lean / 2, -32, 0), (-7, -25), (-3, -38), (3 + lean, -50, 0))
    tongue = blob(*outline, (7, -35), (10, -26), (15 + lean / 2, -31, 0), (17, -15), (13, -3))
    with at(scale=height / 50):
        glow(0, -18, 32, colour, 0.45)
        for scale, tone in ((1, deep(colour)), (0.76, shift(colour, 14)), (0.46, light(shift(colour, 28), 0.7))):
            with at(scale=scale):
                flat(tongue, tone)


def draw_sigil(colour, radius=70, points=6):
    """A magic circle."""
    marks = "".join(twinkle(*polar(radius * 0.89, angle), radius * 0.065) for angle in range(0, 360, 20))
    figure = oval(0, 0, radius) + oval(0, 0, radius * 0.78) + oval(0, 0, radius * 0.3)
    figure += star(0, 0, radius * 0.78, radius * 0.45, points)
    flat(oval(0, 0, radius), radial(0, 0, radius, (colour, 0.08), (colour, 0.4)))
    halo(figure, colour, radius * 0.07, 0.5)
    line(figure, deep(colour), radius * 0.045)
    line(figure, WHITE, radius * 0.018)
    flat(marks, WHITE)


def picture(movement, draw, *arguments, density=None):
    """The name of the picture `draw(*arguments)`, baked once for all the rigs of a module."""
    pack = movement.rig.pack
    name = "_".join(map(str, (pack.module, draw.__name__.removeprefix("draw_"), *arguments))).replace("#", "") + ".png"
    return name if name in pack else pack.image(name, lambda: draw(*arguments), density=density or movement.rig.density)


def draw_glow(colour):
    glow(0, 0, 32, colour, 1)


def flash(movement, frame, x, y, colour, radius=60, frames=14, **more):
    """A soft light that swells and fades."""
    size = radius / 32
    channels = dict(x=x, y=y, s=(0.6 * size, size), alpha=(0.9, 0.7, 0))
    return movement.sprite(picture(movement, draw_glow, colour, density=1), frame, frame + frames, **channels | more)


def slash(movement, frame, x, y, colour, radius=80, start=-100, end=60, frames=12, **more):
    """A crescent that sweeps from the angle `start` to `end`."""
    sweep, size = math.copysign(1, end - start), radius / 100
    half = round(abs(end - start) / 20) * 10
    middle = (start + end) / 2
    channels = dict(x=x, y=y, r=(middle - 35 * sweep, middle + 10 * sweep), sx=size, sy=size * sweep, alpha=FADE)
    name = picture(movement, draw_slash, colour, 100, -half, half, 34)
    return movement.sprite(name, frame, frame + frames, **channels | more)


def burst(movement, frame, x, y, colour, radius=50, frames=12, **more):
    size = radius / 64
    channels = dict(x=x, y=y, r=(frame * 47, frame * 47 + 12), s=(0.4 * size, size), alpha=FADE)
    return movement.sprite(picture(movement, draw_burst, colour, 64), frame, frame + frames, **channels | more)


def ring(movement, frame, x, y, colour, radius=80, frames=18, flatten=1, inward=False, **more):
    """A shock wave; `flatten` about 0.25 lays it on the ground."""
    sizes = (0.2 * radius / 72, radius / 72)[:: -1 if inward else 1]
    channels = dict(x=x, y=y, sx=sizes, sy=tuple(s * flatten for s in sizes), alpha=(0, 1, 1) if inward else FADE)
    return movement.sprite(picture(movement, draw_ring, colour, 72, 8), frame, frame + frames, **channels | more)


def bolt(movement, frame, source, target, colour, frames=12, thickness=1, **more):
    """Flickering lightning between two points."""
    names = [picture(movement, draw_bolt, colour, 240, 6, 1 + (frame + i) % 3) for i in range(max(2, frames // 3))]
    angle = math.degrees(math.atan2(target[1] - source[1], target[0] - source[0]))
    channels = dict(x=source[0], y=source[1], r=angle, sx=math.dist(source, target) / 240, sy=thickness, alpha=FADE)
    return movement.sprite(names, frame, frame + frames, **channels | more)


def scatter(movement, name, frame, x, y, count=8, reach=70, frames=18, fan=(0, 360), aim=False, fall=0, size=1, **more):
    """Throws copies of a picture outward within the angles of `fan`, pointing along their way if `aim`."""
    rng = random.Random(f"{movement.name}{frame}{x}{count}")
    for i in range(count):
        angle = fan[0] + (fan[1] - fan[0]) * (i + rng.uniform(0.2, 0.8)) / count
        (x0, y0), (x1, y1) = (polar(reach * share, angle, x, y) for share in (0.15, rng.uniform(0.6, 1)))
        end, scale = min(movement.frames, frame + round(frames * rng.uniform(0.75, 1))), size * rng.uniform(0.7, 1.15)
        arc = [(frame, y0), ((frame + end) // 2, y1, "out"), (end, y1 + fall, "in")]
        turn = angle if aim else (angle, angle + rng.uniform(-140, 140))
        channels = dict(x=(x0, x1), y=arc if fall else (y0, y1), r=turn, s=(scale, scale, 0.4 * scale), alpha=FADE)
        movement.sprite(name, frame, end, **channels | more)
    return movement


def sparks(movement, frame, x, y, colour, count=8, reach=70, frames=16, **more):
    return scatter(
        movement, picture(movement, draw_streak, colour, 26), frame, x, y, count, reach, frames, aim=True, **more
    )


def glints(movement, frame, x, y, colour, count=6, reach=60, frames=22, **more):
    return scatter(movement, picture(movement, draw_spark, colour), frame, x, y, count, reach, frames, **more)


def smoke(movement, frame, x, y, colour="#f4ead8", count=5, reach=45, frames=24, fan=(180, 360), **more):
    name = picture(movement, draw_puff, colour)
    return scatter(movement, name, frame, x, y, count, reach, frames, fan, **{"r": (0, 25)} | more)
