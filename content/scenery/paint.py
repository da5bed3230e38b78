"""Brushes that all scenery shares. Things stand on their origin and grow up, towards negative y.

Scenery is outlined in a dark tone of its own colour, never in the fighters' ink, so that they stay in front of it.
"""

import math
from contextlib import contextmanager
from random import Random

from content.kit.canvas import at, clip, cord, flat, glow, layer, line, linear, piece
from content.kit.palette import INK, WHITE, light, mix, shade
from content.kit.shapes import blob, box, leaf, oval, polar, polygon, polyline, rounded, taper, twinkle


def edge(colour):
    return mix(colour, INK, 0.58)


def cut(path, colour, depth=3, width=1.2):
    piece(path, colour, depth, edge(colour), width)


def stem(path, colour, width=3):
    cord(path, colour, width, edge(colour), 1)


def repeat(width, draw):
    """Draws a pattern with its two neighbours, so what spills over one side comes back in at the other."""
    for x in (-width, 0, width):
        with at(x):
            draw()


def plane(pack, name, draw, size, density=1, tile="x"):
    """Bakes a parallax plane from a drawing whose origin is the plane's bottom left corner."""

    def whole():
        with at(0, size[1]):
            draw(size[0])

    return pack.image(name, whole, size, density, tile=tile)


def spread(width, count, seed, jitter=0.4):
    """Yields (x, random source) for things spaced loosely along a strip that repeats every `width`."""
    for i in range(count):
        x = width * (i + 0.5 + Random(f"{seed} {i} x").uniform(-jitter, jitter)) / count
        for shifted in (x - width, x, x + width):
            if -260 < shifted < width + 260:
                yield shifted, Random(f"{seed} {i}")


def wave(width, y, *swells):
    """A skyline that repeats every `width`, as a function of x. A swell is (height, crests, phase)."""
    return lambda x: y - sum(h * math.sin(math.tau * (x * crests / width + phase)) for h, crests, phase in swells)


def under(skyline, width, bottom=4, step=4):
    """The shape between a skyline and `bottom`."""
    xs = range(-24, width + 24 + step, step)
    return polygon((xs[0], bottom), *((x, skyline(x)) for x in xs), (xs[-1], bottom))


@contextmanager
def haze(colour, top, bottom=None, height=200):
    """Sinks the block into the distance: `top` of the way to `colour` at `height`, and `bottom` of it at the ground."""
    bottom = top if bottom is None else bottom
    with layer(tint=linear(0, -height, 0, 0, (colour, top), (colour, bottom))):
        yield


def puffy(x, y, rx, ry, rng, lobe=15):
    """An oval with a scalloped edge."""
    count = max(6, round((rx + ry) * math.pi / lobe / 1.5))
    turns = [math.tau * (i + rng.uniform(-0.22, 0.22)) / count for i in range(count)]
    points = [(x + rx * math.cos(turn), y + ry * math.sin(turn)) for turn in turns]
    path = "M{:.1f} {:.1f}".format(*points[-1])
    for (x0, y0), (x1, y1) in zip(points[-1:] + points, points):
        out_x, out_y = (y1 - y0) * 0.48, (x0 - x1) * 0.48
        path += f"C{x0 + out_x:.1f} {y0 + out_y:.1f} {x1 + out_x:.1f} {y1 + out_y:.1f} {x1:.1f} {y1:.1f}"
    return path + "Z"


def foliage(colour, clumps, seed=0, lobe=15, width=1.2):
    """A crown of leafy clumps (x, y, radius), from the back. Those in front are lighter."""
    rng = Random(seed)
    for i, (x, y, radius) in enumerate(clumps):
        tone = mix(shade(colour, 0.2), light(colour, 0.1), (i + 1) / len(clumps))
        piece(puffy(x, y, radius, radius * 0.74, rng, lobe), tone, radius * 0.22, edge(colour), width)
        flat(puffy(x + radius * 0.2, y - radius * 0.3, radius * 0.5, radius * 0.26, rng, lobe * 0.6), light(tone), 0.4)
        for _ in range(int(radius / 7)):
            dx, dy = polar(radius * rng.uniform(0.2, 0.8), rng.uniform(0, 360))
            spot = leaf(x + dx, y + dy * 0.6, lobe * 0.55, lobe * 0.3, rng.uniform(30, 150))
            flat(spot, shade(tone) if dy > 0 else light(tone), 0.55)


def trunk(colour, height, girth, lean=0, seed=0):
    half, rng = girth / 2, Random(seed)
    outline = (
        f"M{-half * 2} 4C{-half * 0.9} {-girth * 0.3} {-half * 0.8} {-height * 0.3} {lean - half * 0.8} {-height}"
        f"L{lean + half * 0.8} {-height}C{half * 0.8} {-height * 0.3} {half * 0.9} {-girth * 0.3} {half * 2} 4Z"
    )
    cut(outline, colour, girth * 0.3)
    with clip(outline):
        for _ in range(int(height * girth / 420)):
            up, length = rng.random(), rng.uniform(12, 34)
            x, y = rng.uniform(-half, half) * 0.8 + lean * up**1.5, -height * up
            line(f"M{x} {y}Q{x + rng.uniform(-4, 4)} {y - length / 2} {x} {y - length}", edge(colour), 1.2, 0.4)


def cloud(x, y, size, seed=0, colour=WHITE, belly="#cfe3f7", alpha=0.95):
    rng = Random(seed)
    humps = [(-74, 15), (-48, 25), (-14, 37), (26, 29), (56, 20), (80, 12)]
    humps = [(dx + rng.uniform(-5, 5), radius * rng.uniform(0.8, 1.15)) for dx, radius in humps]
    with layer(alpha), at(x, y, scale=size, flip=rng.random() < 0.5):
        outline = box(-98, -14, 196, 16, 8) + "".join(oval(dx, -radius, radius * 1.15, radius) for dx, radius in humps)
        with clip(outline):
            flat(outline, belly)
            lit = "".join(oval(dx + 4, -radius * 1.3 - 2, radius * 1.2, radius) for dx, radius in humps)
            flat(lit, linear(0, -40, 0, 0, colour, mix(colour, belly, 0.35)))


def tuft(x, y, height, colour, rng, blades=5, width=1):
    turns = [(i / (blades - 1) - 0.5) * 2 + rng.uniform(-0.15, 0.15) for i in range(blades)]
    path = ""
    for turn in turns:
        h = height * rng.uniform(0.8, 1.1) * (1 - abs(turn) * 0.3)
        foot = x + turn * height * 0.14
        spine = [(foot, y + 2), (foot + turn * h * 0.14, y - h * 0.55), (foot + turn * h * 0.5, y - h)]
        path += taper(spine, height * 0.17, height * 0.14, 0)
    if width:
        line(path, edge(colour), width * 2)
    flat(path, linear(0, y - height, 0, y, light(colour, 0.25), shade(colour, 0.12)))


def flower(x, y, height, colour, radius=4, heart="#ffd24a", green="#4fae4c", petals=5):
    line(f"M{x} {y}Q{x - 3} {y - height / 2} {x} {y - height}", shade(green, 0.2), radius * 0.4)
    flat(leaf(x - 1, y - height * 0.25, radius * 2.2, radius, -35), green)
    ring = (polar(radius, 360 * i / petals - 90, x, y - height) for i in range(petals))
    cut("".join(oval(*centre, radius * 3.5 / petals) for centre in ring), colour, 0, 0.6)
    flat(oval(x, y - height, radius * 0.62), heart)


def frond(x, y, length, angle, colour, droop=0.35, leaflets=11, width=0.8):
    """A fern or palm leaf that leaves (x, y) at `angle` and bends under its weight."""

    def along(t):
        px, py = polar(length * t, angle, x, y)
        return px, py + droop * length * t * t

    path = ""
    for t in ((i + 1.5) / (leaflets + 1) for i in range(leaflets)):
        (px, py), (qx, qy) = along(t), along(t + 0.02)
        heading, size = math.degrees(math.atan2(qy - py, qx - px)), length * 0.3 * math.sin(0.5 + t * 2.3)
        path += "".join(leaf(px, py, size, length * 0.075, heading + side * (62 - 34 * t)) for side in (-1, 1))
    cut(path, colour, 0, width)
    line(polyline(*(along(i / 10) for i in range(11))), light(colour, 0.3), length * 0.018)


def boulder(x, y, w, h, colour, seed=0, cap=None):
    """A faceted stone; `cap` is the colour of moss or sand on top."""
    rng = Random(seed)
    unit = ((-0.5, 0.06), (-0.46, -0.5), (-0.22, -0.95), (0.16, -1), (0.42, -0.62), (0.52, 0.06))
    corners = [(x + w * (u + rng.uniform(-0.05, 0.05)), y + h * v * rng.uniform(0.88, 1.05)) for u, v in unit]
    outline = rounded(min(w, h) * 0.16, *corners)
    cut(outline, colour, h * 0.12)
    with clip(outline):
        knot = (x - w * 0.08, y - h * 0.55)
        flat(polygon(corners[1], corners[2], corners[3], corners[4], knot), light(colour), 0.45)
        flat(polygon(corners[0], corners[1], knot, (x - w * 0.16, y + 4)), shade(colour), 0.45)
        line(
            polyline((x + w * 0.2, y), (x + w * 0.14, y - h * 0.25), (x + w * 0.24, y - h * 0.4)), edge(colour), 1, 0.5
        )
        if cap:
            cut(puffy(x - w * 0.08, y - h, w * 0.36, h * 0.22, rng, 7), cap, 2, 0.8)


def crystal(x, y, height, angle, colour, width=1.2):
    half, shoulder = height * 0.17, -height * 0.76
    with at(x, y, angle):
        outline = polygon((-half * 0.7, 6), (-half, shoulder), (0, -height), (half, shoulder), (half * 0.7, 6))
        if width:
            line(outline, edge(colour), width * 2)
        flat(outline, linear(0, -height, 0, 0, light(colour, 0.35), colour, shade(colour, 0.3)))
        ridge = (-half * 0.35, shoulder * 0.94)
        flat(polygon((-half * 0.7, 6), (-half, shoulder), (0, -height), ridge, (-half * 0.25, 6)), shade(colour), 0.6)
        flat(polygon((0, -height), (half, shoulder), (half * 0.45, shoulder * 0.94), ridge), WHITE, 0.6)
        line(polyline((half * 0.45, shoulder * 0.9), (half * 0.35, shoulder * 0.35)), WHITE, height * 0.02, 0.6)


def crystals(x, y, height, colour, seed=0, width=1.2):
    rng = Random(seed)
    glow(x, y - height * 0.45, height * 0.85, colour, 0.4)
    for side, share in ((-0.5, 0.74), (0.55, 0.66), (0, 1), (-1, 0.42), (1, 0.38)):
        angle = side * 42 + rng.uniform(-7, 7)
        crystal(x + side * height * 0.2, y, height * share * rng.uniform(0.9, 1.05), angle, colour, width)
    flat(twinkle(x + height * 0.12, y - height * 0.8, height * 0.1), WHITE)


def mushroom(x, y, height, radius, colour, lean=0, stalk="#f3e8d2", glowing=False):
    top, cy = x + lean, y - height
    if glowing:
        glow(top, cy, radius * 1.9, colour, 0.5)
    cut(
        taper([(x, y + 3), (x + lean * 0.2, y - height * 0.5), (top, cy)], radius * 0.6, radius * 0.36),
        stalk,
        radius * 0.12,
        1,
    )
    with at(top, cy, lean / height * 30):
        cut(oval(0, 0, radius * 0.92, radius * 0.2), light(colour, 0.6), 0, 1)
        r = radius
        cap = blob((-r, 0), (-r * 0.72, -r * 0.55), (0, -r * 0.82), (r * 0.72, -r * 0.55), (r, 0), (0, -r * 0.1))
        cut(cap, colour, r * 0.16, 1)
        for dx, dy, size in ((-0.52, -0.32, 0.14), (0.02, -0.56, 0.17), (0.55, -0.3, 0.12), (0, -0.24, 0.07)):
            flat(oval(dx * r, dy * r, size * r, size * r * 0.7), light(colour, 0.85))


def plank(x, y, w, h, colour, nails=True):
    cut(box(x, y, w, h, 2), colour, min(w, h) * 0.22, 1)
    if w > h:
        grain, ends = polyline((x + w * 0.2, y + h * 0.5), (x + w * 0.62, y + h * 0.5)), (x + 5, x + w - 5)
        heads = "".join(oval(end, y + h / 2, 1.2) for end in ends)
    else:
        grain, ends = polyline((x + w * 0.55, y + h * 0.2), (x + w * 0.55, y + h * 0.62)), (y + 6, y + h - 6)
        heads = "".join(oval(x + w / 2, end, 1.2) for end in ends)
    line(grain, edge(colour), 0.9, 0.35)
    if nails:
        flat(heads, edge(colour))


def masonry(outline, colour, bounds, stone=(28, 14), seed=0):
    """Fills a shape that lies within `bounds` (x, y, width, height) with courses of stone."""
    (left, top, width, height), (w, h), rng = bounds, stone, Random(seed)
    cut(outline, colour, 5)
    with clip(outline):
        for row in range(int(height / h) + 1):
            for column in range(-1, int(width / w) + 1):
                block = box(left + (column + row % 2 / 2) * w + 0.8, top + row * h + 0.8, w - 1.6, h - 1.6, 2.5)
                flat(block, rng.choice((light(colour), shade(colour), colour)), 0.28)
                line(block, edge(colour), 0.8, 0.3)


def lantern(x, y, colour="#ffd977", frame="#5b4257"):
    """Hangs from (x, y)."""
    glow(x, y + 16, 46, colour, 0.5)
    line(polyline((x, y), (x, y + 6)), frame, 1.6)
    cut(rounded(2, (x - 7, y + 9), (x + 7, y + 9), (x + 5, y + 25), (x - 5, y + 25)), colour, 0)
    flat(oval(x, y + 17, 3, 5), WHITE, 0.9)
    cut(polygon((x - 9, y + 10), (x, y + 3), (x + 9, y + 10)) + box(x - 6, y + 24, 12, 3), frame, 0, 0.8)


def ladder(height, rail, rung, knot=None):
    for y in range(-8, -height, -16):
        plank(-17, y - 2.5, 34, 5, rung, nails=False)
    for x in (-15, 15):
        cut(box(x - 2.5, -height - 12, 5, height + 10.5, 2.5), rail, 1.5, 1)
        for y in range(-8, -height, -16) if knot else ():
            line(polyline((x - 3, y - 2), (x + 3, y + 2)) + polyline((x - 3, y + 2), (x + 3, y - 2)), knot, 1.4)


def fringe(left, right, top, bottom, step, seed=0, rounded_ends=False):
    """A band of turf, sand or moss whose lower edge hangs in uneven lobes."""
    count = round((right - left) / step)
    step, reach = (right - left) / count, 9 if rounded_ends else 0
    path = f"M{left} {bottom}C{left - reach} {bottom} {left - reach} {top} {left + reach} {top}L{right - reach} {top}"
    path += f"C{right + reach} {top} {right + reach} {bottom} {right} {bottom}"
    for i in range(count):
        x = right - i * step
        drop = bottom + step * Random(f"{seed} {round(x % 512)}").uniform(0.25, 0.75)
        path += f"C{x - step * 0.1} {drop} {x - step * 0.9} {drop} {x - step} {bottom}"
    return path + "Z"


def strewn(width, count, top, bottom, seed):
    """Yields (x, y, random source) for things scattered over a band."""
    rng = Random(seed)
    for i in range(count):
        yield width * (i + rng.random()) / count, rng.uniform(top, bottom), rng
