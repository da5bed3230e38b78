"""The eagle: hangs overhead, then drops on its foe with both talons."""

from content.kit import effects, motions
from content.kit.canvas import at, cord, flat, glow, line, piece, shine
from content.kit.palette import BONE, GOLD, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, leaf, oval, polygon
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, strike

SHOULDER = (-8, -50)
FAR_SHOULDER = (-2, -54)


def wing(look, joint=SHOULDER, tilt=0, dim=0):
    with at(*joint, tilt):
        for x, y, length, angle in ((-6, 0, 26, 150), (-11, -5, 31, 168), (-15, -11, 36, 186), (-17, -18, 40, 204),
                                    (-16, -23, 42, 222)):  # fmt: skip
            tips = look.accent if look.tier > 1 else shade(look.main, 0.25)
            piece(leaf(x, y, length, 13, angle), shade(tips, dim), 2, width=1.6)
        coverts = blob((5, 2), (2, -16), (-12, -30), (-30, -37, 0), (-26, -25), (-32, -17, 0), (-23, -12), (-26, -3, 0),
                       (-16, -2), (-14, 7, 0), (-4, 6))  # fmt: skip
        piece(coverts, shade(look.main, dim), 3, width=1.7)


def tail(look):
    for angle in (176, 136, 156):
        piece(leaf(-12, -32, 24 + 6 * look.tier, 12, angle), look.trim, 2, width=1.6)


def talons(look):
    for x, colour in ((10, shade(GOLD, 0.2)), (-1, GOLD)):
        cord(f"M{x} -26L{x + 1} -14M{x - 5} -8L{x + 1} -14L{x + 2} -6M{x + 1} -14L{x + 8} -10", colour, 2.8)


def trunk(look):
    piece(oval(0, -40, 20, 19), look.main, 4)
    flat(oval(8, -36, 10, 12), light(look.main, 0.4))
    line("M3 -36Q6 -32 9 -36M9 -31Q12 -28 14 -32", shade(look.main, 0.2), 1.2)


def head(look):
    if look.tier == 1:
        piece(leaf(8, -78, 13, 7, -125) + leaf(10, -78, 14, 7, -85), look.trim, 1.5, width=1.5)
    elif look.tier == 2:
        for angle, length in ((-175, 30), (-152, 34), (-126, 28)):
            piece(leaf(8, -74, length, 10, angle), look.main, 2, width=1.5)
    else:
        glow(6, -88, 22, look.accent, 0.6)
        for x, angle, size in ((0, -42, 0.8), (18, 14, 0.75), (9, -14, 1.05)):
            with at(x, -76, angle, size):
                bolt = polygon((-4, 2), (-1, -10), (-7, -10), (3, -28), (2, -15), (8, -15), (4, 2))
                piece(bolt, look.accent, 1.5, width=1.5)
    ruff = ((28, -49), (21, -42, 0), (16, -47), (10, -40, 0), (5, -47), (-4, -43, 0), (-4, -51), (-10, -53, 0))
    piece(blob((-6, -66), (2, -78), (16, -80), (29, -72), (32, -60), *ruff), look.trim, 3.5)


def face(look, mood):
    features(look, mood, 18, -65, "#ff9b2e", 13, 0.95, 0)
    with at(23, -54, 24 if mood in ("fierce", "hurt") else 0):
        piece("M-2 -2L14 -1Q10 6 0 4Z", shade(GOLD, 0.2), 1, width=1.3)
    piece("M20 -56C24 -63 40 -64 42 -53L41 -47Q37 -53 21 -52Z", GOLD, 1.8, width=1.4)
    shine(33, -58.5, 3, 1, 15)


def animate(rig, look):
    def beat(movement, beats):
        movement.wave("wing", beats, around=P(-14), r=36).wave("far_wing", beats, around=P(-14), r=34)
        return movement.wave("tail", beats, -0.2, r=8)

    beat(rig.movement("stand", 36, blend=4), 1).wave("body", 1, 0.3, y=5).wave("talons", 1, 0.1, r=8)
    beat(rig.movement("move", 44, blend=4), 2).wave("body", 2, 0.3, y=4).hold(body=16, head=-12, talons=35)
    attack = rig.movement("attack", 52, blend=3).hold(**FIERCE)
    attack.pose(18, "out", body=P(-14, x=-16, y=-26), wing=34, far_wing=34, talons=30, head=16)
    attack.pose(24, "in", body=P(-44, x=42, y=2), wing=42, far_wing=40, talons=P(-34, s=1.45), head=38, tail=-20)
    attack.pose(32, "out", body=P(-24, x=48, y=4), wing=-55, far_wing=-60, talons=P(10, s=1.2), head=18)
    attack.pose(42, body=P(x=18, y=-10), wing=24, far_wing=24).pose(52)
    strike(alarm(attack, 22, -92), 24)
    for offset in (-11, 0, 11):
        effects.slash(attack, 22, 54 + offset, -30 - offset / 2, look.accent, 40, -50, 70, parent="root")


SPECIES = Species(
    kinds=(0, 10, 20),
    looks=(
        Look(1, "#a86b3c", "#fffaf0", "#ffe9b0"),
        Look(2, "#d8402f", BONE, "#ffa83d"),
        Look(3, "#3f56a8", "#e6f0ff", "#ffe45c"),
    ),
    parts=(
        Part("far_wing", lambda look: wing(look, FAR_SHOULDER, 24, 0.25), FAR_SHOULDER),
        Part("tail", tail, (-12, -32)),
        Part("talons", talons, (4, -27)),
        Part("trunk", trunk),
        Part("head", head, (10, -50)),
        Part("face", face, parent="head"),
        Part("wing", wing, SHOULDER),
    ),
    animate=animate,
    body=(-30, -80, 60, 72),
    reach=(10, -70, 82, 70),
    centre=(0, -42),
    flies=True,
    limp={"wing": 20, "far_wing": 20, "talons": -30},
)


def bake(pack):
    SPECIES.bake(pack)
