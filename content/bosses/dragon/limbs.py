"""Where the dragon's bones go. Each function gives the poses of one part's bones, by their names within the part."""

import math

from content.bosses.dragon.drawing import LIMB
from content.kit.rig import P

NECK_LINKS = 17
THROAT_RINGS = 8


def _heading(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def _bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def _evenly_along(points, count):
    """`count` places with their headings, equally far apart on a Bézier curve."""
    samples = [_bezier(points, i / 200) for i in range(201)]
    lengths = [0]
    for a, b in zip(samples, samples[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    for link in range(count):
        i = min(199, next(i for i, length in enumerate(lengths) if length >= lengths[-1] * link / count))
        yield *samples[i], _heading(samples[i], samples[i + 1])


def side_head(x=440, y=-140, tilt=10, jaw=3, arch=-390, root=-160, size=1, mood="calm"):
    """The neck leaves the body at the height `root`, and is drawn towards `arch` on its way to the head."""
    curve = ((90, root), (90 + 0.34 * (x - 90), arch), (x - 50, (3 * arch + y) / 4 if y > arch else y + 130), (x, y))
    pose = {"head": P(tilt, x=x, y=y, s=size), "skull": mood, "jaw": jaw}
    for i, (link_x, link_y, heading) in enumerate(_evenly_along(curve, NECK_LINKS)):
        girth = size * (1.1 - 0.26 * i / NECK_LINKS)
        pose[f"neck{i}"] = pose[f"outline{i}"] = P(heading, x=link_x, y=link_y, s=girth)
    return pose


def middle_head(x=0, y=-410, tilt=0, jaw=0, size=1, mood="calm"):
    pose = {"head": P(tilt, x=x, y=y, s=size), "skull": mood, "jaw": P(y=jaw)}
    for i in range(THROAT_RINGS):
        share = 1 - i / (THROAT_RINGS - 1)
        pose[f"throat{i}"] = P(x=x * share**2, y=-30 + min(0, y + 100) * share, s=1.12 - 0.24 * share)
    return pose | {"heart": P(y=0.24 * y, s=min(1, y / -410))}


def claw(x=225, y=-52, elbow=(268, -160), shoulder=(150, -215), tilt=0, size=1):
    def limb(a, b):
        return P(_heading(a, b), x=a[0], y=a[1], sx=math.dist(a, b) / LIMB)

    return {"upper": limb(shoulder, elbow), "fore": limb(elbow, (x, y - 10)), "hand": P(tilt, x=x, y=y, s=size)}


def body(height=1, spread=0, wings=1):
    wing = P(spread, x=70, y=-260 * height, s=wings)
    return {"torso": P(sy=height), "wing": wing, "otherWing": wing, "tail": P(s=0.4 + 0.6 * height)}
