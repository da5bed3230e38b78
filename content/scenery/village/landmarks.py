"""What stands round the village square. Those with a `lit` argument have lights that the night leaves bright."""

from content.kit.canvas import at, clip, flat, glow, line, linear
from content.kit.palette import GOLD, WHITE, light, shade
from content.kit.shapes import box, oval, polar, polygon, polyline, rounded, star
from content.scenery import buildings
from content.scenery.buildings import STONE, TIMBER
from content.scenery.paint import cut, edge, foliage, fringe, lantern, masonry, plank, stem

MARBLE = "#e4dff0"
WATER = "#7fdcf5"
IRON = "#5b5578"
PENNANTS = ("#ff6b6b", "#ffd24a", "#5fc9e8", "#8fdc6a", "#ff9ec4")

CLOCK = (0, -196)
LAMP = (0, -132)


def clock_tower():
    masonry(polygon((-46, 4), (-40, -160), (40, -160), (46, 4)), "#f0e4d4", (-48, -160, 96, 164), (24, 14))
    cut(box(-46, -234, 92, 74, 3), buildings.PLASTER, 7)
    for x in (-48, 41):
        plank(x, -234, 7, 74, TIMBER, nails=False)
    plank(-54, -165, 108, 9, TIMBER)
    buildings.door(0, "#4f6fc9", 36, 58)
    with at(0, -230):
        buildings.roof(128, 84, "#5a72d8", ridge=0.03)
        stem("M0 -82L0 -98", GOLD, 2)
        cut(star(0, -106, 11, 5), GOLD, 2, 1)


def clock_lights(lit):
    buildings.window(0, -96, lit, 20, 34)
    if lit:
        glow(*CLOCK, 64, "#ffe9a0", 0.6)
    cut(oval(*CLOCK, 26), GOLD, 2)
    cut(oval(*CLOCK, 21), "#fffbe6", 0, 0.6)
    flat("".join(oval(*polar(17, angle, *CLOCK), 1.2) for angle in range(0, 360, 30)), IRON)
    line(polyline(polar(10, -150, *CLOCK), CLOCK, polar(15, -30, *CLOCK)), IRON, 2.2)


def fountain():
    """The star that it holds up is animated apart."""
    for side in (-1, 1):
        for reach in (52, 72):
            jet = f"M{side * 30} -92Q{side * reach} -108 {side * (reach + 6)} -36"
            line(jet, WATER, 5, 0.8)
            line(jet, WHITE, 1.6, 0.9)
    cut("M-20 -30Q-6 -52 -10 -80L10 -80Q6 -52 20 -30Z", MARBLE, 4)
    cut("M-42 -94L42 -94Q36 -72 0 -72Q-36 -72 -42 -94Z", MARBLE, 5)
    cut(oval(0, -94, 42, 5), WATER, 0, 1)
    cut("M-9 -94Q-3 -106 -6 -118L6 -118Q3 -106 9 -94Z", MARBLE, 2)
    cut(oval(0, -36, 96, 8), WATER, 0, 1)
    masonry(rounded(5, (-98, -32), (98, -32), (92, 4), (-92, 4)), MARBLE, (-98, -32, 196, 36), (39, 18))
    cut(box(-104, -37, 208, 10, 5), light(MARBLE), 3)
    cut(star(0, -12, 10, 4.5), GOLD, 1.5, 0.9)


def stall():
    for x in (-62, 55):
        plank(x, -118, 7, 122, TIMBER, nails=False)
    for x, colour in ((-42, "#ff4d5e"), (-22, "#3fb6ff"), (-2, "#c257ff")):
        with at(x, -46):
            cut("M-3 -22L3 -22L3 -15C12 -11 11 0 0 0C-11 0 -12 -11 -3 -15Z", colour, 2.5, 0.9)
            cut(box(-4, -26, 8, 4, 1), TIMBER, 0, 0.7)
    for x, y in ((24, -51), (35, -51), (46, -51), (29, -60), (40, -60)):
        cut(oval(x, y, 5.5), "#ffa63d", 1.5, 0.8)
    for y in (-14, -28, -42):
        plank(-66, y, 132, 16, light(TIMBER, 0.25))
    plank(-72, -47, 144, 8, TIMBER)
    awning = polygon((-62, -142), (62, -142), (80, -108), (-80, -108))
    cut(awning + fringe(-80, 80, -110, -104, 20), "#fff6e4", 0)
    with clip(awning + fringe(-80, 80, -110, -104, 20)):
        for i in range(-4, 4, 2):
            flat(
                polygon(
                    (i * 15.5, -142),
                    (i * 15.5 + 15.5, -142),
                    (i * 20 + 20, -108),
                    (i * 20 + 20, -80),
                    (i * 20, -80),
                    (i * 20, -108),
                ),
                "#f0605a",
            )
        flat(box(-90, -109, 180, 30), shade("#f0605a", 0.8), 0.18)


def lamp_post():
    stem("M0 0L0 -106", IRON, 4)
    cut(polygon((-9, 4), (-5, -22), (5, -22), (9, 4)), IRON, 2, 1)
    cut(box(-7, -108, 14, 4, 1), IRON, 0, 0.8)


def lamp_light(lit):
    if lit:
        glow(LAMP[0], LAMP[1] + 16, 96, "#ffc861", 0.4)
        flat(oval(0, 16, 78, 15), "#ffd977", 0.2)
    lantern(*LAMP, "#ffd977" if lit else "#d9f1ff", IRON)


def shop_sign(emblem, colour):
    """Juts out to the right of the origin."""
    stem("M0 0L42 0M0 14L14 0M16 0L16 9M34 0L34 9", IRON, 1.4)
    cut(box(8, 8, 34, 30, 7), light(TIMBER, 0.5), 3, 1)
    with at(25, 23):
        cut(emblem, colour, 1.5, 0.8)


def flower_bed(colour):
    foliage("#55b455", ((-26, -20, 16), (26, -20, 16), (0, -24, 19)), 4, 8, 0.9)
    for x, y in ((-32, -24), (-18, -30), (-4, -22), (6, -34), (18, -24), (32, -27)):
        cut(star(x, y, 5, 3.4), colour, 0, 0.5)
    masonry(box(-46, -14, 92, 18, 3), STONE, (-46, -14, 92, 18), (23, 9))


def garland(x0, y0, x1, y1):
    """Yields the points of a string that sags between two ends."""
    count = round((x1 - x0) / 22)
    for t in (i / count for i in range(count + 1)):
        yield x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + (x1 - x0) * 0.6 * t * (1 - t)


def bunting(*ends):
    points = list(garland(*ends))
    line(polyline(*points), edge(TIMBER), 1.4)
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        cut(
            polygon((x0 + 3, y0), (x1 - 3, y1), ((x0 + x1) / 2, (y0 + y1) / 2 + 18)),
            PENNANTS[i % len(PENNANTS)],
            0,
            0.7,
        )


def fairy_lights(*ends):
    for i, (x, y) in enumerate(garland(*ends)):
        glow(x, y + 3, 13, PENNANTS[i % len(PENNANTS)], 0.8)
        flat(oval(x, y + 3, 2.6), "#fffbe0")


def castle():
    wall = linear(0, -150, 0, 0, "#f4f0fb", "#cfd6f0")
    flat(box(-70, -52, 140, 70) + "".join(box(x, -59, 8, 8) for x in range(-70, 70, 14)), wall)
    for x, half, height in ((-30, 12, 104), (34, 11, 92), (0, 17, 128), (-72, 13, 72), (72, 13, 66)):
        flat(box(x - half, -height, half * 2, height + 18), wall)
        flat(box(x - half, -height, half * 0.6, height + 18), "#8f92cf", 0.35)
        flat(polygon((x - half - 4, -height), (x, -height - half * 2.8), (x + half + 4, -height)), "#6f8fe0")
        flat(buildings.arch(x + 1, 24 - height, 6, 13), "#7f86c0")
