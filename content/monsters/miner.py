"""The mining rat: hurls its pick like a boomerang, at ores and at heroes."""

from content.kit import effects
from content.kit.canvas import at, clip, cord, flat, gem, glow, line, piece
from content.kit.palette import GOLD, ICE, STEEL, THUNDER, WOOD, shade
from content.kit.rig import HIDDEN, P
from content.kit.shapes import blob, box, diamond, oval
from content.monsters import rat_figure
from content.monsters.species import FIERCE, Look, Species, alarm, strike

THROW = 112


def draw_pick(metal):
    cord("M0 18L0 -16", WOOD, 3.4)
    piece("M-20 -8C-12 -22 12 -22 20 -8C10 -14 -10 -14 -20 -8Z", metal, 1.8, width=1.6)
    piece(box(-3.5, -20, 7, 9, 2), shade(metal, 0.25), 1, width=1.2)


def pick(look):
    with at(23, -27, 66):
        draw_pick(look.accent)


def sack(look):
    for x, y, colour in ((-27, -44, GOLD), (-19, -46, ICE))[: look.tier - 1]:
        piece(diamond(x, y, 5, 8), colour, 1.5, width=1.3)
    piece(blob((-30, -41, 0), (-13, -42, 0), (-7, -24), (-20, -13), (-34, -22)), "#c9a066", 3)
    line("M-30 -37L-12 -38", "#8a5533", 2)


def overalls(look):
    with clip(rat_figure.BELLY):
        piece("M-20 -20L-2 -20L-2 -29L13 -29L13 -20L20 -20L20 0L-20 0Z", "#3d6fc0", 2.5, width=1.2)
        line("M0 -29L-5 -41M11 -29L8 -41", "#3d6fc0", 3)
    flat(oval(1, -26, 1.5) + oval(10, -26, 1.5), GOLD)


def helmet(look):
    with at(7, -63, 6):
        piece("M-14 0C-15 -21 15 -21 15 0Z", look.trim, 3, width=1.8)
        piece(box(-16, -2, 38, 4.5, 2), look.trim, 1, width=1.5)
        for x in range(look.tier - 1):
            line(f"M{-8 + 5 * x} -5Q{-8 + 5 * x} -11 {-4 + 4 * x} -14", "#ffffff", 2)
        glow(17, -9, 17, THUNDER, 0.8)
        gem(13, -9, 4.6, THUNDER, 1.5)


def animate(rig, look):
    rat_figure.add_gait(rig)
    # Its length sets how long the player has to save an ore.
    attack = rig.movement("attack", 108, blend=3).hold(**FIERCE)
    attack.pose(18, "out", body=P(-14, x=-5, squash=1.06), arm=-150, head=-6, tail=-18)
    attack.pose(23, "in", body=P(14, x=6), arm=-10, head=-6, tail=22, near_foot=30)
    attack.pose(48, body=P(4, x=3), arm=-50).pose(56, "out", body=P(-8, x=-3), arm=-80)
    for frame, panting in ((72, P(6, squash=1.07)), (84, P(2)), (96, P(6, squash=1.07))):
        attack.pose(frame, body=panting, head=9, arm=22)
    attack.pose(108)
    attack.track("tool", image=[(0, 0), (22, HIDDEN), (52, 0)])
    flight = dict(x=[(22, 28), (34, THROW, "out"), (52, 24, "in")], y=[(22, -44), (34, -30), (42, -58), (52, -42)])
    thrown = effects.picture(attack, draw_pick, look.accent)
    attack.sprite(thrown, 22, 52, parent="root", r=[(22, 0), (52, 1080)], **flight)
    # One event only: each one also chips the ore.
    strike(alarm(attack, -6, -84), 32)
    effects.sparks(attack, 32, THROW, -28, GOLD, 5, 36, parent="root")


SPECIES = Species(
    kinds=(30, 31, 32),
    looks=(
        Look(1, "#b5a08c", "#ffd23d", STEEL),
        Look(2, "#8f8aa8", "#ff8a3d", GOLD),
        Look(3, "#77607f", "#e23b4e", ICE),
    ),
    parts=rat_figure.parts(sack, overalls, helmet, pick),
    animate=animate,
    body=rat_figure.BODY,
    reach=(14, -60, THROW + 8, 52),
)


def bake(pack):
    SPECIES.bake(pack)
