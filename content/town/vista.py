"""The view from the cliff over the town, in layers of 800 by 480 points: by night for the title, by day for loading."""

from dataclasses import dataclass
from random import Random

from content.kit.canvas import at, clip, cord, fill, flat, glow, layer, line, linear, piece
from content.kit.palette import BLUE, GOLD, INDIGO, LEATHER, ORANGE, RED, SKIN, STEEL, WHITE, WOOD, mix, shade
from content.kit.shapes import blob, box, capsule, diamond, oval, star
from content.scenery.paint import cloud, cut, flower, foliage, trunk, tuft, under, wave
from content.town import landmarks

HORIZON = 352
HOURGLASS = (642, 196)
WARRIOR, MAGE = (232, 404), (158, 400)
ROOFS = ("#e2574e", "#4f86d9", "#f0953a", "#8a5fd0", "#3fae9a")


@dataclass(frozen=True)
class Hour:
    sky: tuple
    ridges: tuple
    clouds: tuple
    dusk: float  # how far the land sinks into the night's blue


NIGHT = Hour(
    ("#100b33", "#2a1f6b", "#6a3f9e", "#e0729a", "#ffc48a"), ("#8a58a8", "#54408f"), ("#ffb8b0", "#8a55a8"), 0.5
)
DAY = Hour(("#3f97e8", "#6db9f2", "#a8dcf5", "#e6f5e8", "#fff3d0"), ("#a9cfea", "#86c2b8"), (WHITE, "#cfe3f7"), 0)


def _dusk(hour, share=1):
    return layer(tint="#241a5e", share=hour.dusk * share)


def river_point(t):
    """Along the river of star sand, from the far sky at 0 into the hourglass at 1."""
    points = ((-60, 215), (150, 330), (330, -60), (930, -10), (640, 90), (HOURGLASS[0], HOURGLASS[1] - 26))
    while len(points) > 1:
        points = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(points, points[1:])]
    return points[0]


def river(seed):
    rng = Random(seed)
    for step in range(90):
        t = step / 89
        glow(*river_point(t), 12 + 66 * (1 - t), mix("#5f7dff", "#ffb860", t**2), 0.045 + 0.1 * t**4)
    for _ in range(1700):
        t = rng.random() ** 0.8
        (x, y), width = river_point(t), 2 + 25 * (1 - t) ** 0.8
        grain = oval(rng.gauss(x, width * 0.8), rng.gauss(y, width * 0.7), rng.uniform(0.3, 1.1))
        flat(grain, rng.choice(("#fff2b0", WHITE, "#ffd27a", "#a8e6ff")), rng.uniform(0.3, 1))


def sky(hour):
    rng = Random(3)
    fill(linear(0, 0, 0, HORIZON, *hour.sky))
    glow(470, HORIZON, 300, "#ffe0a0", 0.55)
    for _ in range(260 if hour.dusk else 0):
        x, y = rng.uniform(0, 800), rng.uniform(0, 280)
        flat(oval(x, y, rng.uniform(0.4, 1.1)), WHITE, rng.uniform(0.2, 0.9) * (1 - y / 320))
    if hour.dusk:
        glow(122, 108, 80, "#b8c8ff", 0.4)
        flat("M128 80C92 82 88 134 128 136Q140 135 147 126C118 132 106 96 128 80Z", "#fff6d8")


def clouds(hour):
    for seed, (x, y, size) in enumerate(((70, 290, 0.9), (330, 280, 0.6), (520, 262, 0.45), (760, 268, 0.8))):
        cloud(x, y, (size * 1.3, size * 0.75), seed, *hour.clouds, alpha=0.75)


def _lake(hour):
    rng = Random(5)
    flat(box(0, HORIZON, 800, 130), linear(0, HORIZON, 0, 480, hour.sky[3], hour.sky[2], hour.sky[1]))
    for _ in range(130):
        depth = rng.random()
        x, y = rng.gauss(600, 130), HORIZON + 6 + depth * 122
        line(
            f"M{x} {y}L{x + 8 + depth * 26} {y}", "#ffe6a8" if hour.dusk else WHITE, 0.8 + depth, rng.uniform(0.15, 0.6)
        )


def _town(hour):
    rng, lit = Random(11), bool(hour.dusk)
    wall = mix(landmarks.PLASTER, "#6a58b0", hour.dusk * 1.25)

    def stand(x, y, size, draw, *arguments):
        with at(x, y, scale=size):
            draw(*arguments)

    def roof():
        return mix(rng.choice(ROOFS), "#2f2270", hour.dusk)

    glow(*HOURGLASS, 150, "#ffd27a", 0.55)
    with _dusk(hour, 1.15):
        cut("M440 384Q480 350 530 340Q580 300 645 300Q720 302 760 330Q810 340 830 384Q640 404 440 384Z", "#6fc060", 7)
    stand(HOURGLASS[0], 318, 1.25, landmarks.tower, None, 66, wall, lit)
    for x, y, size in ((604, 322, 0.85), (682, 322, 0.95), (560, 348, 0.65), (752, 350, 0.7)):
        stand(x, y, size, landmarks.tower, roof(), 48, wall, lit)
    for y, left, right in ((336, 590, 725), (357, 530, 790), (381, 484, 810)):
        for x in range(left, right, 37):
            with _dusk(hour, 1.2):
                stand(x + 19, y + 1, 0.5, landmarks.tree, "#4fae5c", x)
            stand(
                x + rng.uniform(-3, 3),
                y + rng.uniform(-3, 5),
                rng.uniform(0.6, 0.78),
                landmarks.house,
                roof(),
                wall,
                lit,
            )


def land(hour):
    swells = (((22, 4, 0.1), (11, 9, 0.4), (4, 23, 0)), ((12, 3, 0.6), (6, 8, 0.2), (2, 19, 0.5)))
    for y, colour, swell in zip((308, 336), hour.ridges, swells):
        flat(
            under(wave(800, y, *swell), 800, HORIZON + 1),
            linear(0, y - 30, 0, HORIZON, colour, mix(colour, hour.sky[3], 0.5)),
        )
    _lake(hour)
    _town(hour)


def cliff(hour):
    rng = Random(8)
    with _dusk(hour, 1.2):
        with at(14, 420):
            trunk("#8d5d3b", 190, 34, -8)
            foliage("#4fae5c", ((-20, -250, 58), (38, -208, 44), (-26, -186, 50), (18, -172, 34)), 2)
        cut("M-10 400L322 408Q316 436 290 446Q286 470 262 490L-10 490Z", "#8a6a5a", 9)
        line("M250 436L238 462L246 484M150 446L160 476M70 450L60 480", shade("#8a6a5a", 0.6), 1.5, 0.6)
        turf = (
            (-30, 388),
            (110, 388),
            (250, 396),
            (332, 404),
            (312, 422),
            (240, 428),
            (170, 440),
            (70, 436),
            (-30, 448),
        )
        cut(blob(*turf), "#6fc850", 7)
        for x in (48, 92, 120, 196, 280, 312, 70, 150, 250):
            tuft(x, 396 + x * 0.03 + rng.uniform(0, 24), rng.uniform(9, 15), "#6fc850", rng)
    for x, y in ((84, 410), (104, 424), (292, 412), (200, 426), (52, 420)):
        glow(x, y - 11, 14, "#a8e6ff", hour.dusk)
        flower(x, y, 11, "#dff4ff", 2.8, green="#3f8f6a")


def warrior():
    """From behind, looking towards the town."""
    with at(33, -50, 186):
        piece("M-5 -8L-6 -44L0 -54L6 -44L5 -8Z", STEEL, 2, width=1.6)
        piece(box(-2.2, -6, 4.4, 16, 2), LEATHER, 1, width=1.4)
        piece(box(-11, -10, 22, 5, 2), GOLD, 1.5, width=1.4)
    for x in (-8, 8):
        piece(capsule(x * 0.8, -22, x, -6, 4.5), "#4a4468", 2)
        piece(box(x - 5.5, -10, 13, 10, 4), LEATHER, 2)
    piece(capsule(10, -44, 29, -52, 4.5), BLUE, 2)
    piece(oval(33, -54, 5.5), LEATHER, 2)
    piece(box(-14, -50, 29, 33, 7), BLUE)
    piece(oval(13, -46, 8, 6.5), STEEL, 2)
    with at(2, -70):
        piece(oval(4, 3, 20, 18), SKIN, 2)
        hair = (
            "M-4 21L-10 14L-19 17L-19 8L-31 5L-25 -4L-35 -12L-24 -16L-28 -30L-14 -26L-10 -40L0 -29L12 -38L14 -26L28 -26"
            "L23 -16L32 -7L22 -5L21 4L15 1L13 14L7 10Z"
        )
        piece(hair, ORANGE, 4)
        line("M-12 -14L-4 -8M4 -18L5 -9M-12 2L-5 0", shade(ORANGE), 1.4)
        piece(oval(17, 7, 3, 4), SKIN, 1, width=1.1)


def cape():
    """Hangs from the origin."""
    piece("M11 -1C12 12 8 26 2 36L-8 31L-20 37L-25 28L-42 28C-28 20 -18 8 -12 -2Z", RED, 4)
    line("M-3 6Q-8 20 -17 29M5 8Q2 20 -4 27", shade(RED), 1.3)
    piece(oval(0, -1, 15, 5), RED, 2)


def mage():
    cord("M27 0L31 -78", WOOD, 3.6)
    glow(31.5, -90, 34, "#8ff6ff")
    piece(diamond(31.5, -90, 7.5, 13), "#6febff", 2.5, width=1.6)
    for x in (-6, 7):
        piece(oval(x, -4, 6.5, 4.5), "#6a3f8f", 1.5)
    piece(capsule(8, -42, 24, -42, 4, 6), INDIGO, 2)
    piece(oval(29, -43, 4.5), SKIN, 1.5)
    piece("M-9 -50L10 -50C14 -36 19 -22 22 -10C8 -5 -10 -5 -24 -11C-18 -22 -13 -36 -9 -50Z", INDIGO)
    line("M-21 -14C-8 -9 8 -9 19 -13", GOLD, 2.4)
    hair = "M-20 -76L20 -76C25 -62 20 -50 12 -42C12 -32 6 -24 -4 -20L-3 -28C-10 -21 -20 -19 -32 -22C-20 -34 -28 -58 -20 -76Z"
    piece(hair, "#e9e4ff", 4)
    line("M-10 -66C-14 -52 -8 -42 -16 -30M4 -66C8 -54 2 -44 2 -34", shade("#e9e4ff"), 1.2)
    piece("M-2 -47L-14 -54L-14 -40ZM-2 -47L10 -54L10 -40Z", "#ff8fc0", 1.5, width=1.3)
    piece(oval(-2, -47, 3), GOLD, 1, width=1.1)
    with at(0, -62):
        piece(oval(0, -12, 38, 10), INDIGO, 3)
        piece("M-19 -14C-14 -36 -10 -50 -34 -50C-18 -68 10 -54 19 -15Q0 -7 -19 -14Z", INDIGO)
        piece("M-17 -23Q0 -16 17 -24L19 -15Q0 -7 -19 -14Z", GOLD, 1.5, width=1.3)
        piece(star(-35, -46, 6.5, 3), GOLD, 1, width=1.2)


def starlit(hour, draw):
    """Sinks a figure into the hour's shade, but for the side that faces the hourglass."""
    with clip(box(-70, -130, 140, 180)), layer(
        tint=linear(-40, 0, 40, -30, ("#241a5e", hour.dusk), ("#241a5e", hour.dusk * 0.15))
    ):
        draw()


def picture(hour):
    """All the layers at once."""
    sky(hour)
    with layer(0.6 + hour.dusk * 0.8):
        river(1)
    clouds(hour)
    land(hour)
    with at(*HOURGLASS):
        landmarks.hourglass()
    cliff(hour)
    for (x, y), figure in ((MAGE, mage), (WARRIOR, warrior), ((WARRIOR[0], WARRIOR[1] - 50), cape)):
        with at(x, y):
            starlit(hour, figure)
