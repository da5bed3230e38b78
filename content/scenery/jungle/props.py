"""What the jungle is made of: moss, roots, old rune stones and plants that glow."""

from random import Random

from content.kit.canvas import at, clip, flat, glow, halo, line, linear
from content.kit.palette import WHITE, light, shade
from content.kit.shapes import blob, box, curve, leaf, oval, polar, rounded, taper
from content.scenery import paint
from content.scenery.area import GROUND_DEPTH, GROUND_WIDTH, STOREY
from content.scenery.paint import boulder, cut, edge, foliage, fringe, frond, masonry, mushroom, stem, strewn, tuft

MOSS = "#4fc486"
LEAVES = "#2a9d78"
FERN = "#46b97a"
LOAM = "#54405a"
BARK = "#73566a"
STONE = "#7f9fa8"
AQUA = "#7dffe6"
ORCHID = "#e07bff"
AMBER = "#ffdd7a"


def vine(x, top, length, colour, rng, width=0.6):
    sway = rng.uniform(-7, 7)
    line(curve((x, top), (x + sway, top + length / 2), (x, top + length)), shade(colour, 0.25), 2)
    for i in range(1, int(length / 11) + 1):
        t = i * 11 / length
        cut(leaf(x + sway * 4 * t * (1 - t), top + i * 11, 12, 7, (40, 140)[i % 2]), colour, 0, width)


def spore(x, y, radius, colour=AQUA):
    glow(x, y, radius * 5, colour, 0.6)
    flat(oval(x, y, radius), light(colour, 0.7))


def ground():
    w = GROUND_WIDTH
    flat(box(0, 0, w, GROUND_DEPTH + 20), linear(0, 20, 0, GROUND_DEPTH, LOAM, "#271f3c"))
    for x, y, rng in strewn(w - 60, 9, 60, 156, "stones"):
        boulder(x + 30, y, rng.uniform(16, 34), rng.uniform(10, 17), "#565676", x)
    for x, _, rng in strewn(w - 200, 5, 0, 0, "roots"):
        x, side = x * 1.25 + 60, rng.choice((-1, 1))
        spine = [(x, 14), (x + side * 16, 48), (x - side * 4, 76), (x + side * 40, rng.uniform(100, 130))]
        cut(taper([spine[1], (x + side * 38, 56), (x + side * 54, 78)], 7, 0), BARK, 2, 0.8)
        cut(taper(spine, 17, 10, 0), BARK, 3, 0.8)
    for x, y, rng in strewn(w - 40, 12, 46, 150, "spores"):
        spore(x + 20, y, rng.uniform(0.8, 1.8), rng.choice((AQUA, ORCHID)))
    with clip(box(0, -40, w, 100)):
        flat(fringe(-64, w + 64, 0, 22, 256 / 12), "#1a1430", 0.4)
        moss = fringe(-64, w + 64, -16, 15, 256 / 12)
        line(moss, edge(LEAVES), 2.6)
        flat(moss, linear(0, -16, 0, 28, "#8fe6a4", MOSS, "#238a70"))
    for x, y, rng in strewn(w - 60, 10, -9, 8, "dapples"):
        flat(oval(x + 30, y, rng.uniform(10, 26), 2.4), "#d5ffc0", 0.4)
    for x, y, rng in strewn(w - 20, 24, -6, 14, "blades"):
        tuft(x + 10, y, rng.uniform(5, 8), LEAVES, rng, 3, 0)


def platform(width):
    """A fallen bough under a coat of moss."""
    rng = Random(width)
    for x, _, _ in strewn(width - 30, width // 46, 0, 0, width):
        vine(x + 15, 20, rng.uniform(24, 50), FERN, rng)
    log = box(-4, -2, width + 8, 34, 15)
    cut(log, light(BARK, 0.08), 8, 1.4)
    for x, y, _ in strewn(width - 70, width // 26, 16, 26, width):
        line(curve((x + 10, y), (x + 24, y + 1.5), (x + 42, y)), edge(BARK), 1.1, 0.5)
    cut(oval(width - 6, 15, 10, 16), "#d9b48c", 0, 1)
    line(oval(width - 6, 15, 5.5, 10) + oval(width - 6, 15, 1.5, 3), edge("#d9b48c"), 0.9, 0.6)
    cut(fringe(0, width - 12, -8, 6, 19, rounded_ends=True), MOSS, 5, 1.3)
    for x, y, _ in strewn(width - 60, width // 90, 22, 26, "shelves"):
        glow(x + 30, y, 18, AQUA, 0.4)
        cut(blob((x + 20, y + 3), (x + 30, y - 4), (x + 40, y + 3), (x + 30, y + 4)), AQUA, 1.5, 0.7)


def root_pillar():
    for side in (-1, 1):
        spine = [(side * 14, -8), (side * 5, -40), (-side * 6, -80), (side * 6, -120), (-side * 10, 14 - STOREY)]
        cut(taper(spine, 19, 12, 12, 17), shade(BARK, 0.1 + side * 0.1), 4)
    for y, angle in ((-52, -30), (-92, -150), (-124, -20)):
        cut(leaf(0, y, 24, 12, angle), FERN, 2, 0.8)


def ladder(height):
    paint.ladder(height, "#58a860", "#c9a070", "#2a7858")


def elder_tree():
    for side, reach in ((-1, 78), (1, 84), (-1, 44), (1, 40)):
        cut(taper([(side * 10, -70), (side * reach * 0.55, -24), (side * reach, 6)], 34, 20, 9), BARK, 5)
    for side in (-1, 1):
        cut(taper([(0, -170), (side * 54, -214), (side * 110, -262)], 30, 10), BARK, 5)
    paint.trunk(BARK, 270, 64, 4, 2)
    cut(oval(2, -104, 15, 22), shade(BARK, 0.3), 0)
    glow(2, -102, 42, AMBER, 0.7)
    flat(oval(2, -102, 9, 15), light(AMBER))
    rng = Random(3)
    for x, length in ((-128, 86), (-84, 58), (70, 50), (122, 94)):
        vine(x, -260, length, FERN, rng)
        spore(x, -256 + length, 4, AMBER)
    clumps = (
        (-50, -338, 58),
        (56, -334, 58),
        (-116, -284, 50),
        (118, -282, 52),
        (-52, -278, 50),
        (50, -274, 50),
        (0, -306, 52),
    )
    foliage(LEAVES, clumps, 4, 19)


def giant_mushrooms():
    mushroom(34, 0, 104, 40, "#4fd0e0", 16, "#c9e0e0", True)
    mushroom(-14, 0, 168, 66, "#b86af0", -14, "#d9d0ea", True)


def tree_fern():
    cut(taper([(0, 4), (-8, -70), (4, -140)], 24, 15, 17), BARK, 4)
    line("".join(f"M{-13 + y * 0.01} {y}Q-4 {y + 6} 4 {y}" for y in range(-40, -116, -14)), edge(BARK), 1, 0.5)
    for angle, tone in ((-90, 0.2), (-118, 0.15), (-62, 0.15), (-175, 0.2), (-5, 0.2), (-146, 0), (-34, 0)):
        frond(4, -140, 98, angle, shade(FERN, tone), 0.42, 13)


def _rune(path):
    halo(path, AQUA, 6, 0.6)
    line(path, light(AQUA, 0.6), 2)


def moon_gate():
    ring = taper([polar(84, angle, 0, -66) for angle in range(124, 417, 12)], 36)
    masonry(ring, STONE, (-110, -176, 220, 190), (30, 19))
    for i, angle in enumerate(range(170, 371, 40)):
        with at(*polar(84, angle, 0, -66), angle + 90):
            _rune(("M-5 6L0 -7L5 6", oval(0, 0, 5), "M-5 -6L5 0L-5 6")[i % 3])
    foliage(MOSS, ((-52, -150, 22), (-18, -166, 25), (16, -168, 17)), 3, 9)
    for x, length in ((-44, 48), (-14, 30)):
        vine(x, -146, length, FERN, Random(x))


def rune_stone():
    cut(rounded(16, (-27, 6), (-23, -84), (14, -96), (28, 6)), STONE, 7)
    _rune(curve((0, -50), (6, -55), (0, -62), (-10, -52), (0, -40), (14, -52), (6, -72)) + "M-8 -26L0 -18L8 -26")
    foliage(MOSS, ((-10, -88, 15), (-22, -2, 13)), 1, 7, 0.9)


def fern():
    for angle in (-92, -120, -62, -148, -34):
        frond(0, 2, 66, angle, light(FERN, abs(angle + 90) / 500), 0.3)


def broad_leaves(colour=LEAVES):
    for angle, reach in ((-96, 34), (-128, 24), (-58, 26), (-156, 12), (-26, 12)):
        x, y = polar(reach, angle)
        stem(f"M0 2L{x} {y}", colour, 2)
        cut(leaf(x, y, 46, 28, angle), light(colour, (34 - reach) / 130), 4, 1)
        line(f"M{x} {y}L" + "{} {}".format(*polar(38, angle, x, y)), light(colour), 1.2, 0.7)


def bellflowers():
    for side, height, colour in ((-1, 62, ORCHID), (1, 84, AQUA)):
        x, y = side * 30, -height + 12
        stem(curve((0, 2), (side * 4, -height * 0.7), (side * 18, -height), (x, y)), FERN, 2)
        glow(x, y + 14, 36, colour, 0.6)
        flat(oval(x, y + 20, 4), WHITE)
        with at(x, y):
            cut("M-12 20C-8 12 -11 -1 0 -1C11 -1 8 12 12 20L5 16L0 21L-5 16Z", colour, 3, 0.9)
    tuft(0, 0, 28, FERN, Random(1))


def rock():
    boulder(-6, 2, 68, 44, STONE, 7, MOSS)
    mushroom(32, 2, 15, 9, AQUA, 3, glowing=True)


def glowcaps():
    mushroom(-6, 0, 17, 9, AQUA, -2, glowing=True)
    mushroom(8, 0, 10, 6, AQUA, 2)


def orchid_caps():
    mushroom(0, 0, 14, 8, ORCHID, 2, glowing=True)


def grass():
    tuft(0, 0, 28, FERN, Random(6), 7)


def fiddlehead():
    stem(curve((0, 2), (-3, -18), (2, -30), (10, -27), (8, -20), (4, -23)), MOSS, 2.2)
    tuft(2, 0, 13, FERN, Random(2))
