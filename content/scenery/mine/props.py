"""What the mine is made of: violet rock, crystal, rails and pit timber."""

from random import Random

from content.kit.canvas import clip, flat, glow, line, linear
from content.kit.palette import GOLD, light, shade
from content.kit.shapes import blob, box, oval, polygon, polyline, rounded, taper
from content.scenery import paint
from content.scenery.area import GROUND_DEPTH, GROUND_WIDTH, STOREY
from content.scenery.buildings import arch
from content.scenery.paint import boulder, crystal, crystals, cut, edge, lantern, mushroom, plank, stem, strewn

ROCK = "#7d68b0"
BEDROCK = "#54448a"
CYAN = "#62e8ff"
ROSE = "#ff8fe0"
TIMBER = "#a8734e"
IRON = "#8c93b8"


def _bedrock(w):
    """Rows of rough stones that share their corners."""

    def corner(i, row):
        rng = Random(f"{i % 8} {row}")
        return (i + row % 2 / 2) * 64 + rng.uniform(-12, 12), 10 + row * 42 + rng.uniform(-9, 9)

    flat(box(0, 0, w, GROUND_DEPTH + 20), edge(BEDROCK))
    for row in range(5):
        for i in range(-2, 10):
            below = i + row % 2
            corners = corner(i, row), corner(i + 1, row), corner(below + 1, row + 1), corner(below, row + 1)
            cut(rounded(12, *corners), light(BEDROCK, Random(i % 8 + row * 8).uniform(0, 0.1)), 3.5, 1.2)
    flat(box(0, 0, w, 180), linear(0, 10, 0, GROUND_DEPTH, ("#1d1540", 0.15), ("#1d1540", 0.7)))


def ground():
    w = GROUND_WIDTH
    with clip(box(0, -40, w, GROUND_DEPTH + 60)):
        with clip(box(0, 0, w, 200)):
            _bedrock(w)
        lip = [(x, 20 + Random(x % w).uniform(-3, 9)) for x in range(w + 32, -64, -32)]
        ledge = polygon((-32, -16), (w + 32, -16), *lip)
        line(ledge, edge(BEDROCK), 3)
        flat(ledge, linear(0, -16, 0, 28, ("#b5a2de", 1, 0), ("#9884c9", 1, 0.68), (shade(ROCK, 0.2), 1, 0.72)))
        for x in range(0, w + 1, 32):
            cut(polygon((x - 2, -12), (x + 7, -12), (x + 3, 9), (x - 8, 9)), shade(TIMBER, 0.15), 0, 0.7)
        for y in (-8, 4):
            line(polyline((-8, y), (w + 8, y)), edge(IRON), 3.6)
            line(polyline((-8, y - 0.6), (w + 8, y - 0.6)), light(IRON, 0.5), 1.8)
    for x, y, rng in strewn(w - 100, 5, 60, 140, "veins"):
        crystals(x + 50, y, rng.uniform(14, 24), rng.choice((CYAN, CYAN, ROSE)), x, 0.7)
    for x, y, rng in strewn(w - 30, 9, 44, 150, "nuggets"):
        cut(oval(x + 15, y, rng.uniform(1.6, 3)), GOLD, 1, 0.5)


def platform(width):
    plank(2, 8, width - 4, 13, shade(TIMBER, 0.25))
    for x in range(0, width, 32):
        cut(box(x - 1, -8, 33, 18, 2.5), light(TIMBER, Random(x).uniform(0.05, 0.25)), 5, 1.1)
        flat(oval(x + 6, 4, 1.2) + oval(x + 25, 4, 1.2), edge(TIMBER))
    lantern(width * 0.62, 21)


def trestle():
    for side in (-1, 1):
        cut(taper([(0, 62 - STOREY), (side * 28, 18 - STOREY)], 8), shade(TIMBER, 0.3), 2, 1)
    plank(-8, 14 - STOREY, 16, STOREY - 22, shade(TIMBER, 0.12))
    for y in (58 - STOREY, -34):
        cut(box(-10, y, 20, 8, 2), IRON, 2, 0.9)


def ladder(height):
    paint.ladder(height, IRON, light(TIMBER, 0.3))


def great_crystal():
    crystals(0, -6, 190, CYAN, 1)
    for x, w, h in ((-44, 60, 30), (46, 54, 26), (2, 50, 18)):
        boulder(x, 3, w, h, ROCK, x)


def rose_crystal():
    crystals(0, -4, 130, ROSE, 5)
    for x, w, h in ((-26, 50, 22), (28, 44, 17)):
        boulder(x, 3, w, h, ROCK, x)


def tunnel():
    heap = ((0, -130, 170, 96), (-72, -80, 110, 100), (76, -76, 116, 98), (-100, 2, 96, 104), (104, 2, 92, 94))
    for each in heap:
        boulder(*each, shade(ROCK, 0.15), sum(each))
    flat(arch(0, 4, 124, 150), linear(0, -150, 0, 0, "#150f30", "#2c2158"))
    glow(0, -36, 50, CYAN, 0.35)
    for x in (-72, 56):
        plank(x, -138, 16, 142, TIMBER)
    plank(-86, -152, 172, 19, TIMBER)
    lantern(-34, -133)
    crystals(110, -84, 34, CYAN, 2, 0.9)


def stalagmite(x, y, height, half, colour, rng, width=1.2):
    """Hangs down when `height` is negative."""
    shares = (0, 0.3, 0.36, 0.66, 0.72)
    girths = (1, 0.72, 0.56, 0.4, 0.26)
    left, right = (
        [(x + side * half * g * rng.uniform(0.9, 1.1), y - height * s) for s, g in zip(shares, girths)]
        for side in (-1, 1)
    )
    cut(rounded(half * 0.3, *left, (x, y - height), *reversed(right)), colour, half * 0.3, width)


def spires():
    rng = Random(2)
    for x, height, half in ((-6, 170, 34), (36, 104, 25), (-40, 70, 22)):
        stalagmite(x, 8, height, half, ROCK, rng)


def cart():
    for x, height, angle, colour in ((-20, 34, -24, CYAN), (18, 32, 26, ROSE), (0, 44, 2, CYAN)):
        glow(x, -60, 34, colour, 0.35)
        crystal(x, -42, height, angle, colour, 1)
    cut(rounded(5, (-40, -48), (40, -48), (32, -10), (-32, -10)), IRON, 6)
    cut(box(-44, -52, 88, 9, 3), light(IRON, 0.2), 2)
    flat("".join(oval(x, -36, 1.6) for x in range(-27, 28, 18)), edge(IRON))
    for x in (-20, 20):
        cut(oval(x, -8, 10), shade(IRON, 0.4), 2.5)
        cut(oval(x, -8, 3.5), GOLD, 0, 0.7)


def lamp_post():
    cut(taper([(0, -92), (24, -116)], 5), shade(TIMBER), 1, 1)
    plank(-5, -128, 10, 132, TIMBER)
    plank(-10, -122, 52, 8, TIMBER)
    lantern(33, -114)


def supplies():
    cut(box(-44, -42, 44, 45, 3), light(TIMBER, 0.15), 4)
    line(box(-39, -37, 34, 34) + "M-39 -3L-5 -37", edge(TIMBER), 1.5, 0.6)
    barrel = blob((6, 3, 0), (1, -22), (6, -48, 0), (34, -48, 0), (39, -22), (34, 3, 0))
    cut(barrel, TIMBER, 6)
    with clip(barrel):
        line("M14 4L12 -48M26 4L28 -48", edge(TIMBER), 1, 0.4)
        line("M0 -37L40 -37M0 -9L40 -9", IRON, 4)
    stem("M52 2L42 -52", light(TIMBER), 3)
    cut("M22 -46Q40 -68 64 -54Q42 -56 22 -46Z", light(IRON), 1.5, 1)


def rock():
    boulder(-8, 2, 68, 46, ROCK, 11)
    crystals(28, 0, 32, CYAN, 3, 0.9)


def shard():
    crystals(0, 0, 26, CYAN, 7, 0.8)


def rose_shard():
    crystals(0, 0, 20, ROSE, 8, 0.8)


def rubble():
    boulder(0, 0, 24, 14, ROCK, 9)
    boulder(17, 0, 13, 8, ROCK, 2)


def cave_caps():
    mushroom(0, 0, 14, 8, "#9fb4ff", 2, "#d9d0ea", True)
