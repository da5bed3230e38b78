"""The bat: a ball of fur that folds its wings and dives teeth first."""

from functools import partial

from content.kit import motions
from content.kit.canvas import at, cord, flat, glow, line, linear, piece
from content.kit.faces import beast_eye, blush, mouth
from content.kit.palette import BONE, INK, WHITE, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, diamond, oval, polar, polygon, taper
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, ram

HEART = (0, -42)
WINGS = ("left_wing", "right_wing")


def wing(look, flip=False):
    with at(*HEART, flip=flip):
        web = "M14 -6Q22 -24 36 -27Q52 -22 60 -4Q50 -9 46 4Q38 -3 32 9Q24 2 15 10Z"
        piece(web, linear(20, -24, 44, 8, look.trim, light(look.trim, 0.3)), 2.5)
        line("M36 -26Q44 -12 46 2M36 -26Q34 -8 32 7", shade(look.trim, 0.5), 1.4)
        cord("M15 -6Q22 -24 36 -27Q52 -22 59 -5", look.main, 2.4, outline=1.2)
        if look.tier > 1:
            claw = look.accent if look.tier == 3 else BONE
            piece(taper([(36, -26), (37, -33), (33, -39)], 6, 4, 0.4), claw, 1, width=1.2)


def fur(look):
    with at(*HEART):
        if look.tier == 3:
            glow(0, 0, 44, look.accent, 0.35)
        if look.tier > 1:
            cord("M-8 16Q-18 30 -27 24", look.main, 2.2)
            piece(polygon((-24, 29), (-35, 21), (-23, 18)), look.trim, 1, width=1.3)
        cord("M-6 18L-7 25M7 18L8 25", shade(look.main), 3)
        for flip in (False, True):
            with at(flip=flip):
                piece(blob((3, -16, 0), (8, -30), (19, -40, 0), (22, -24), (17, -9, 0)), look.main, 2)
                flat(blob((9, -17, 0), (17, -33, 0), (17, -16)), look.trim)
        tufts = [(*polar(23 if i % 2 else 20, i * 15), 0) for i in range(1, 12)]
        piece(blob((21, 0), *tufts, (-21, 0), (-15, -15), (0, -20), (15, -15)), look.main, 4)
        if look.tier == 3:
            glow(3, -16, 12, look.accent)
            piece(diamond(3, -17, 4.5, 8), look.accent, 1.5, width=1.2)


def face(look, mood):
    with at(*HEART):
        if mood in ("hurt", "dead"):
            flat(oval(4, -1, 14, 8), light(look.main, 0.4))
            features(look, mood, 4, -1, look.accent, 15, 1, 0)
        elif look.tier == 1 and mood == "calm":
            blush(-11, 6, 0.8)
            for x in (-4, 11):
                piece(oval(x, -2, 5, 5.8), look.accent, 0, width=1)
                flat(oval(x + 1, -1.5, 2.3, 3.8), INK)
                flat(oval(x + 2, -3.5, 1.1), WHITE)
        else:
            beast_eye(-4, -2, look.accent, 1.1)
            beast_eye(12, -2, look.accent, 1, flip=True)
        mouth(4, 9, "fangs", 1.35 if mood == "fierce" else 0.9)


def animate(rig, look):
    motions.flap(rig.movement("stand", 40, blend=4), WINGS, 2, 34, "body", 5)
    motions.flap(rig.movement("move", 32, blend=4), WINGS, 2, 42, "body", 4).hold(body=12)
    swept = dict(left_wing=P(-8, sy=0.6), right_wing=P(-150, sy=-0.6, x=-16, y=-10, z=-1))
    attack = rig.movement("attack", 40, blend=2).hold(**FIERCE)
    attack.pose(8, "out", body=P(-18, x=-10, y=-10, s=1.1), left_wing=44, right_wing=-44)
    attack.pose(13, "in", body=P(14, x=12, y=4, squash=1.14), **swept).pose(33, body=P(8, x=12, squash=1.1), **swept)
    attack.pose(40)
    ram(alarm(attack, 18, -58), 14, 34, dust=False)


SPECIES = Species(
    kinds=(5, 15, 25),
    looks=(
        Look(1, "#6d47a8", "#d073d4", "#fff2a8"),
        Look(2, "#54385c", "#ec4458", "#ffc53d"),
        Look(3, "#39448f", "#58c8e8", "#a8fbff"),
    ),
    parts=(
        Part("left_wing", partial(wing, flip=True), (-14, -42)),
        Part("right_wing", wing, (14, -42)),
        Part("fur", fur),
        Part("face", face),
    ),
    animate=animate,
    body=(-30, -72, 60, 60),
    reach=(-14, -68, 66, 62),
    centre=HEART,
    flies=True,
    limp={"left_wing": 30, "right_wing": -30},
)


def bake(pack):
    SPECIES.bake(pack)
