"""The three ores of the mining mode, which share one armature."""

from functools import partial

from content.kit import effects
from content.kit.canvas import at, flat, glow, line, piece
from content.kit.palette import GOLD, INK, WHITE, light, shade
from content.kit.rig import P, Rig
from content.kit.shapes import oval, polygon, rounded

ROCK = "#7d7498"
COLOUR_BY_GRADE = {"s": "#dfe8f7", "g": GOLD, "d": "#6febff"}


def draw_crystal(colour, height=30, width=9):
    shoulder = -height + width * 1.1
    piece(polygon((-width * 0.7, 4), (-width, shoulder), (0, -height), (width, shoulder), (width * 0.7, 4)), colour, 0)
    flat(
        polygon((-width * 0.7, 4), (-width, shoulder), (0, -height), (-width * 0.25, shoulder), (-2, 4)), shade(colour)
    )
    flat(polygon((0, -height), (width, shoulder), (width * 0.3, shoulder + 2)), light(colour, 0.8))
    line(f"M{width * 0.35} {shoulder + 5}L{width * 0.25} -4", WHITE, 1.3, 0.8)


def draw_nugget(colour, size=1):
    with at(scale=size):
        piece(polygon((-9, 2), (-6, -6), (3, -9), (9, -2), (6, 6), (-3, 7)), colour, 0, width=1.4 / size)
        flat(polygon((-9, 2), (-6, -6), (-2, -1), (4, 1), (6, 6), (-3, 7)), shade(colour, 0.3))
        flat(polygon((-6, -6), (3, -9), (3, -4), (-2, -1)), light(colour, 0.8))
        line("M3 -4L4 1L9 -2", shade(colour, 0.2), 0.7 / size)


def draw_ore(grade):
    colour = COLOUR_BY_GRADE[grade]
    glow(0, -36, 42, colour, 0.5)
    if grade == "d":
        for x, y, angle, height, width in ((-20, -32, -30, 32, 8), (20, -30, 30, 34, 9), (-1, -38, -3, 42, 12)):
            with at(x, y, angle):
                draw_crystal(colour, height, width)
    else:
        for x, y, size in ((-17, -46, 1.3), (17, -43, 1.2), (1, -54, 1.9)):
            with at(x, y, x * 3):
                draw_nugget(colour, size)
    piece(rounded(5, (-36, -1), (-38, -20), (-22, -41), (6, -46), (28, -36), (38, -14), (34, -1)), ROCK, 6)
    line("M-22 -39L-12 -26L8 -29L26 -35M-12 -26L-17 -8M8 -29L17 -14L34 -12", shade(ROCK, 0.5), 1.4)
    for x, y, size in ((-25, -18, 0.7), (1, -15, 1), (23, -24, 0.6)):
        with at(x, y, x * 5):
            draw_nugget(colour, size)
    piece(rounded(3, (24, 0), (27, -10), (39, -11), (44, 0)), light(ROCK, 0.15), 2, width=1.6)


def bake(pack):
    rig = Rig(pack, "stone_s")
    rig.bone("shadow", lambda: flat(oval(0, 0, 46, 5), INK, 0.25))
    rig.bone("body", {grade: partial(draw_ore, grade) for grade in COLOUR_BY_GRADE})
    rig.body_box("block", 76, 68)
    for grade, colour in COLOUR_BY_GRADE.items():
        standby = rig.movement(f"standby_{grade}", 90).hold(body=grade)
        spark = effects.picture(standby, effects.draw_spark, colour)
        for frame, x, y in ((4, 8, -62), (34, -24, -24), (62, 22, -42)):
            standby.sprite(spark, frame, frame + 24, x=x, y=y, s=(0, 1, 0), r=(0, 90))

        hit = rig.movement(f"hit_{grade}", 18).hold(body=grade)
        hit.pose(2, body=P(-4, squash=1.1)).pose(7, body=P(3, squash=0.96)).pose(12, body=-1.5).pose(18)
        nugget, rubble = (effects.picture(hit, draw_nugget, each) for each in (colour, ROCK))
        effects.scatter(hit, rubble, 0, 0, -36, 4, 50, 18, (200, 340), fall=30, size=0.6)

        death = rig.movement(f"die_{grade}", 36).hold(body=grade).track("shadow", alpha=[(6, 1), (20, 0)])
        death.pose(6, "out", body=P(s=1.15)).pose(10, body=P(sx=1.3, sy=0.5, alpha=0))
        effects.burst(death, 6, 0, -32, colour, 62)
        for x, picture in ((-4, rubble), (4, nugget)):
            effects.scatter(death, picture, 7, x, -30, 6, 76, 28, (190, 350), fall=60, size=1.2)
    rig.save(loops=())
