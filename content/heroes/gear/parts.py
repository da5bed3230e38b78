"""The records of the gear tables, and the fittings that many pieces share."""

from typing import Callable, NamedTuple

from content.kit.canvas import at, clip, flat, glow, line, piece, shine
from content.kit.palette import BONE, GOLD, INK, LEATHER, WHITE, light, shade
from content.kit.shapes import box, diamond, leaf, oval, polygon, twinkle


class Weapon(NamedTuple):
    """`draw` holds it upright, with the grip at the origin."""

    number: int
    name: str
    draw: Callable


class Hat(NamedTuple):
    """Drawn round the middle of a head: `front` over the hair, `back` behind the head."""

    number: int
    name: str
    front: Callable
    back: Callable

    def draw(self):
        self.back()
        self.front()


def part(path, colour, depth=1.8):
    piece(path, colour, depth, width=1.6)


def trim(path, colour=GOLD):
    piece(path, colour, 1.1, width=1.1)


def grip(colour=LEATHER, pommel=GOLD, length=13):
    part(box(-2.6, -8, 5.2, length + 8, 2), colour, 1)
    line("".join(f"M-2.4 {y}L2.4 {y - 2}" for y in range(-2, length, 4)), shade(colour, 0.6), 0.9)
    if pommel:
        part(oval(0, length + 1, 3.8), pommel, 1.2)


def blade(path, colour, ridge="M0 0L0 -120"):
    """Polished metal, darker to the left of `ridge`, with a gleam across it."""
    part(path, colour, 1.2)
    with clip(path):
        flat(ridge + "L-40 -120L-40 0Z", shade(colour, 0.5), 0.4)
        flat("M-20 -32L20 -52L20 -45L-20 -25ZM-20 -21L20 -41L20 -39L-20 -19Z", WHITE, 0.4)
        line(ridge, light(colour, 0.7), 0.9)


def pointed(half, length, tip=13, base=None):
    base = half if base is None else base
    return polygon((-base, -8), (-half, tip - length), (0, -length), (half, tip - length), (base, -8))


def crystal(x, y, rx, ry, colour, angle=0):
    with at(x, y, angle):
        piece(diamond(0, 0, rx, ry), colour, 0, width=1.4)
        flat(polygon((0, -ry), (-rx * 0.2, 0), (0, ry), (-rx, 0)), shade(colour))
        flat(polygon((0, -ry), (rx, 0), (-rx * 0.2, 0)), light(colour, 0.65))


def orb(x, y, radius, colour):
    glow(x, y, radius * 2.1, colour, 0.7)
    part(oval(x, y, radius), colour, radius * 0.3)
    glow(x, y + radius * 0.2, radius * 0.8, WHITE, 0.7)
    shine(x + radius * 0.35, y - radius * 0.45, radius * 0.3, angle=35, alpha=0.95)


def wing(x, y, length, colour, angle=-40, flip=False):
    """Three feathers fanning out towards +x."""
    with at(x, y, flip=flip):
        for turn, share in ((44, 0.6), (22, 0.8), (0, 1)):
            piece(leaf(0, 0, length * share, length * 0.33, angle + turn), colour, length * 0.06, width=1.3)


def wings(x, y, length, colour, angle=-40):
    for flip in (False, True):
        wing(-x if flip else x, y, length, colour, angle, flip)


def skull(x, y, size=1, sockets=INK):
    with at(x, y, scale=size):
        part(oval(0, -1, 9, 8) + box(-5, 3, 10, 7.5, 2), BONE)
        flat(oval(-3.7, 0, 2.6, 3) + oval(3.7, 0, 2.6, 3) + "M0 3L1.3 5.4L-1.3 5.4Z", INK)
        flat(oval(-3.5, 0.3, 1.3) + oval(3.5, 0.3, 1.3), sockets)
        line("M-1.7 7.5L-1.7 10M1.7 7.5L1.7 10", width=0.9)


def glints(colour, *spots):
    for x, y, radius in spots:
        glow(x, y, radius * 1.4, colour, 0.8)
        flat(twinkle(x, y, radius, waist=0.16), WHITE)
