"""The gate to the next room, and the marks at the ends of a ladder."""

from content.kit import effects
from content.kit.canvas import at, flat, gem, glow, halo, line, piece, radial
from content.kit.palette import GOLD, ICE, WHITE, shade
from content.kit.rig import P, Rig
from content.kit.shapes import box, curve, leaf, oval, polar, rounded, star, taper, twinkle

STONE = "#c9c2dc"
EYE = (0, -66)
DOORWAY = "M-38 0L-38 -84C-38 -136 38 -136 38 -84L38 0Z"


def draw_doorway():
    halo(DOORWAY, ICE, 22, 0.5)
    flat(DOORWAY, radial(*EYE, 76, WHITE, "#7fe4ff", "#5a6ae0", "#45289e"))


def draw_swirl():
    for start in (0, 120, 240):
        flat(taper([polar(3 + turn * 0.135, start + turn) for turn in range(0, 271, 30)], 1, 7, 0.5), WHITE, 0.65)


def draw_arch():
    for flip in (False, True):
        with at(flip=flip):
            for top in (-30, -57, -84):
                piece(box(35, top, 19, 27, 4), STONE, 3)
                flat(twinkle(44.5, top + 13, 4.5, 7, 0.25), "#4ab8e8")
            for angle in (-15, -44, -73):
                corners = ((36, angle - 14), (56, angle - 14), (56, angle + 14), (36, angle + 14))
                piece(rounded(4, *(polar(radius, turn, 0, -84) for radius, turn in corners)), STONE, 3)
            piece(box(30, -10, 30, 10, 3), shade(STONE, 0.15), 2)
    line(curve((-55, -12), (-50, -34), (-56, -56), (-49, -82), (-50, -104)), "#3f8f4a", 2.2)
    for x, y, angle in ((-51, -28, -20), (-55, -48, 200), (-52, -70, -30), (-50, -92, 210), (-50, -104, -70)):
        piece(leaf(x, y, 12, 8, angle), "#7ed348", 1.2, width=1.1)
    glow(0, -134, 30, GOLD, 0.6)
    piece(star(0, -134, 18, 9.5), GOLD, 2.5)
    gem(0, -133, 4, ICE)


def draw_mark():
    with at(scale=(1, 0.25)):
        effects.draw_ring(GOLD, 28, 7)


def bake(pack):
    rig = Rig(pack, "exit")
    rig.bone("gate")
    rig.bone("doorway", draw_doorway, parent="gate")
    rig.bone("lens", at=EYE, parent="gate", sy=1.45)
    rig.bone("swirl", draw_swirl, parent="lens")
    rig.bone("arch", draw_arch, parent="gate")
    rig.bone("mark", draw_mark, hidden=True)
    rig.body_box("block", 70, 110)

    gate = rig.movement("exit", 90, loop=True).track("swirl", r=[(0, 0), (90, -360)])
    spark = effects.picture(gate, effects.draw_spark, ICE)
    for i, x in enumerate((-22, 14, -4, 26, -14)):
        gate.sprite(spark, i * 12, i * 12 + 40, "linear", x=x, y=(-8, -96), s=(0, 0.8, 0))

    # Motes sink at a ladder's top and rise at its foot, to show where each end leads.
    for name, drift in (("ladderu", (-44, -4)), ("ladderd", (-4, -44))):
        end = rig.movement(name, 72, loop=True).hold(gate=P(alpha=0), block=P(sx=0.7, sy=0.4))
        end.show("mark").wave("mark", s=0.1)
        mote = effects.picture(end, effects.draw_spark, GOLD)
        for i, x in enumerate((-20, 19, -2)):
            end.sprite(mote, i * 17, i * 17 + 36, "linear", x=x, y=drift, s=(0, 0.6, 0))
    rig.save(loops=("exit", "ladderu", "ladderd"))
