"""Shapes are SVG path strings (absolute M, L, Q, C and Z), so `a + b` is both together.

y is down. Angles are clockwise degrees from the +x axis. Closed shapes built here run clockwise, so sums of them merge.
"""

import math
import re
from functools import lru_cache

_COMMAND = re.compile(r"([MLQCZ])([^MLQCZ]*)")
_NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_NUMBERS_PER_STEP = {"M": 2, "L": 2, "Q": 4, "C": 6}


@lru_cache(maxsize=512)
def steps(path):
    """The path as (command, numbers) pairs."""
    found = []
    for command, rest in _COMMAND.findall(path):
        if command == "Z":
            found.append(("Z", ()))
            continue
        numbers, count = [float(number) for number in _NUMBER.findall(rest)], _NUMBERS_PER_STEP[command]
        if len(numbers) % count:
            raise ValueError(f"{command} takes {count} numbers at a time: {command}{rest}")
        for i in range(0, len(numbers), count):
            found.append(("L" if command == "M" and i else command, tuple(numbers[i : i + count])))
    return found


def _join(command, *points):
    return command + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polar(radius, angle, x=0, y=0):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def polyline(*points):
    return _join("M", points[0]) + _join("L", *points[1:])


def polygon(*points):
    return polyline(*points) + "Z"


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    kx, ky = rx * 0.5523, ry * 0.5523
    quarters = (
        *((x - rx, y - ky), (x - kx, y - ry), (x, y - ry)),
        *((x + kx, y - ry), (x + rx, y - ky), (x + rx, y)),
        *((x + rx, y + ky), (x + kx, y + ry), (x, y + ry)),
        *((x - kx, y + ry), (x - rx, y + ky), (x - rx, y)),
    )
    return _join("M", (x - rx, y)) + _join("C", *quarters) + "Z"


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner."""
    corners = ((x, y), (x + width, y), (x + width, y + height), (x, y + height))
    return rounded(radius, *corners) if radius else polygon(*corners)


def rounded(radius, *points):
    """A polygon with round corners."""

    def towards(a, b, length):
        share = min(0.5, length / (math.dist(a, b) or 1))
        return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share

    path = ""
    for i, corner in enumerate(points):
        ends = [towards(corner, points[(i + side) % len(points)], radius) for side in (-1, 1)]
        handles = [towards(corner, end, 0.4477 * math.dist(corner, end)) for end in ends]
        path += _join("L" if i else "M", ends[0]) + _join("C", *handles, ends[1])
    return path + "Z"


def star(x, y, outer, inner, points=5, angle=0):
    """One point is straight up at `angle` 0."""
    return polygon(*(polar((outer, inner)[i % 2], angle - 90 + 180 * i / points, x, y) for i in range(2 * points)))


def twinkle(x, y, rx, ry=None, waist=0.12):
    """A four-pointed glint with hollow sides."""
    ry = rx if ry is None else ry
    w, h = rx * waist, ry * waist
    sides = ((x + w, y - h), (x + rx, y), (x + w, y + h), (x, y + ry), (x - w, y + h), (x - rx, y), (x - w, y - h))
    return _join("M", (x, y - ry)) + _join("Q", *sides, (x, y - ry)) + "Z"


def diamond(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return polygon((x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y))


def heart(x, y, radius):
    unit = "M0 -4C3 -12 11 -9 10 -2C9 3 4 6 0 10C-4 6 -9 3 -10 -2C-11 -9 -3 -12 0 -4Z"
    return moved(unit, x, y, scale=radius / 10)


def leaf(x, y, length, width, angle=-90):
    """A pointed leaf, feather or petal that grows from (x, y)."""
    belly = width * 0.67
    near, far = length * 0.15, length * 0.6
    outline = _join("C", (near, -belly), (far, -belly), (length, 0), (far, belly), (near, belly), (0, 0))
    return moved(f"M0 0{outline}Z", x, y, angle)


def arc(x, y, radius, start, end, ry=None):
    """An open arc."""
    count = max(2, int(abs(end - start) / 12))
    angles = (math.radians(start + (end - start) * i / count) for i in range(count + 1))
    ry = radius if ry is None else ry
    return polyline(*_sample([(x + radius * math.cos(a), y + ry * math.sin(a)) for a in angles], 3))


def _spline(points, closed):
    """The Bézier segments of a smooth curve. A point with a third item is a sharp corner."""
    count = len(points)

    def handle(i, sign):
        x, y, *sharp = points[i % count]
        if sharp:
            return x, y
        before, after = (points[j % count if closed else min(count - 1, max(0, j))] for j in (i - 1, i + 1))
        return x + sign * (after[0] - before[0]) / 6, y + sign * (after[1] - before[1]) / 6

    return [
        (points[i][:2], handle(i, 1), handle(i + 1, -1), points[(i + 1) % count][:2])
        for i in range(count if closed else count - 1)
    ]


def _sample(points, per_segment):
    samples = []
    for segment in _spline(points, closed=False):
        for t in (i / per_segment for i in range(per_segment)):
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
            samples.append(tuple(sum(w * p[axis] for w, p in zip(weights, segment)) for axis in (0, 1)))
    return samples + [points[-1][:2]]


def curve(*points, closed=False):
    """A smooth open line through the points. Write a point as (x, y, 0) to make it a sharp corner."""
    return _join("M", points[0][:2]) + "".join(_join("C", *segment[1:]) for segment in _spline(points, closed))


def blob(*points):
    """A smooth closed shape through the points. Write a point as (x, y, 0) to make it a sharp corner."""
    return curve(*points, closed=True) + "Z"


def taper(points, *widths):
    """A horn, tail or vine: a smooth stroke through `points` whose width passes evenly through `widths`."""
    spine = _sample(points, 8)
    widths = widths * 2 if len(widths) == 1 else widths
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        before, after = spine[max(0, i - 1)], spine[min(len(spine) - 1, i + 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        place = i / (len(spine) - 1) * (len(widths) - 1)
        k = min(int(place), len(widths) - 2)
        half = (widths[k] + (widths[k + 1] - widths[k]) * (place - k)) / 2
        left.append(polar(half, heading - 90, x, y))
        right.append(polar(half, heading + 90, x, y))
    return polygon(*left, *reversed(right))


def capsule(x0, y0, x1, y1, r0, r1=None):
    """A limb with round ends."""
    r1 = r0 if r1 is None else r1
    heading = math.degrees(math.atan2(y1 - y0, x1 - x0))
    back = [polar(r0, heading + 90 + turn, x0, y0) for turn in range(0, 181, 15)]
    return polygon(*back, *(polar(r1, heading - 90 + turn, x1, y1) for turn in range(0, 181, 15)))


def moved(path, x=0, y=0, angle=0, scale=1):
    """The shape scaled (a number or a pair), turned and then moved. Unlike `at`, outlines keep their width."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    result = ""
    for command, numbers in steps(path):
        points = ((px * sx, py * sy) for px, py in zip(numbers[::2], numbers[1::2]))
        result += _join(command, *((x + px * cos - py * sin, y + px * sin + py * cos) for px, py in points))
    return result


def _reversed(path):
    """The same outlines, each run the other way round."""
    result = ""
    for outline in re.findall("M[^M]*", path):
        drawn = [(command, list(zip(numbers[::2], numbers[1::2]))) for command, numbers in steps(outline) if numbers]
        result += _join("M", drawn[-1][1][-1])
        for (command, points), (_, before) in zip(drawn[:0:-1], drawn[-2::-1]):
            result += _join(command, *points[-2::-1], before[-1])
        result += "Z" * ("Z" in outline)
    return result


def mirrored(path, x=0):
    """The shape together with its reflection about the upright line at `x`."""
    return path + _reversed(moved(path, 2 * x, scale=(-1, 1)))
