"""The cactus: a boxer whose arm shoots out a long way."""

from content.kit import effects, motions
from content.kit.canvas import at, clip, cord, flat, gem, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import BONE, GOLD, INK, PINK, RED, WHITE, YELLOW, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, box, leaf, oval, polar, polygon, polyline
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, strike

TRUNK = blob((-16, -9), (-21, -36), (-20, -66), (0, -83), (20, -66), (21, -36), (16, -9), (0, -7))
SHOULDER = (14, -38)
ARM_LENGTH = 20
PUNCH = 118


def boot(x):
    return lambda look: piece(blob((x - 7, -1, 0), (x - 6, -11), (x + 3, -11), (x + 11, -1, 0)), "#b5683c", 2)


def glove(look, x, y, angle=0):
    with at(x, y, angle):
        for turn in (-45, 0, 45) if look.tier == 3 else ():
            piece(polygon(polar(9, turn - 24, 7), polar(19, turn, 7), polar(9, turn + 24, 7)), BONE, 1, width=1.2)
        piece(box(-7, -7, 8, 14, 2), WHITE, 1.5, width=1.5)
        piece(blob((-2, -7), (7, -11), (17, -6), (17, 6), (7, 10), (-2, 7)), look.trim, 3)
        line("M3 3Q8 0 10 6", shade(look.trim, 0.6), 1.3)
        shine(10, -6, 3.4, 1.5, 25)


def arm(look):
    x, y = SHOULDER
    flat(box(x, y - 7, ARM_LENGTH, 14), INK)
    flat(box(x, y - 5, ARM_LENGTH, 10), look.main)
    flat(box(x, y + 2, ARM_LENGTH, 3), shade(look.main))


def guard(look):
    cord("M-14 -36Q-32 -32 -31 -48", look.main, 9, outline=2)
    glove(look, -31, -53, -84)


def trunk(look):
    for x, y, angle in (
        (-20, -24, 170),
        (-19, -68, 215),
        (20, -22, 10),
        (20, -62, -20),
        (10, -79, -55),
        (-10, -79, 235),
    ):
        cord("".join(polyline((x, y), polar(7, angle + turn, x, y)) for turn in (-26, 26)), BONE, 1, outline=0.9)
    piece(TRUNK, look.main, 4.5)
    with clip(TRUNK):
        line("M-6 -82Q-17 -50 -10 -8M1 -36L1 -8M13 -36L11 -8M6 -82Q10 -76 12 -70", shade(look.main, 0.3), 1.5)
        line("M-14 -50L-16 -53M-13 -33L-15 -36M6 -29L8 -32M-2 -73L-3 -76", light(look.main, 0.8), 1.3)
        piece(box(-24, -22, 48, 7), look.trim, 1.5, width=1.2)
    gem(5, -18.5, 4.5, GOLD)


def face(look, mood):
    blush(-6, -46, 0.9)
    features(look, mood, 6, -56, "#c87a2e", 13.5, 1, 11)


def flower(x, y, size, colour):
    piece("".join(leaf(x, y, size, size * 0.8, angle) for angle in range(-90, 270, 60)), colour, 1.5, width=1.3)
    piece(oval(x, y, size * 0.3), YELLOW, 1, width=0.9)


def hat(look):
    if look.tier == 1:
        flower(-4, -85, 8, YELLOW)
    elif look.tier == 2:
        flower(-16, -75, 10, WHITE)
        flower(15, -77, 9, WHITE)
        flower(-1, -86, 15, PINK)
    else:
        piece("M-15 -76C-13 -108 11 -108 15 -76Z", "#f0c068", 3)
        piece("M-15 -86Q0 -82 14 -86L15 -78L-15 -78Z", RED, 1, width=1.2)
        piece("M-42 -84C-30 -76 30 -76 42 -86C42 -64 -40 -62 -42 -84Z", "#f0c068", 3)
        line(polyline(*((x, -75 + x * x / -260 + (2 if x % 12 else -1)) for x in range(-36, 37, 6))), RED, 1.6)


def animate(rig, look):
    motions.idle(rig, sway=["guard", "hat"], frames=36, depth=0.045).wave("fist", x=2.5, y=1.5)
    motions.walk(rig, legs=["near_boot", "far_boot"], frames=30).wave("guard", r=12).wave("fist", x=3)

    def reaching(distance, **fist):
        return dict(arm=P(sx=1 + distance / ARM_LENGTH), fist=P(x=distance, **fist))

    attack = rig.movement("attack", 60, blend=3).hold(**FIERCE)
    attack.pose(22, "out", body=P(-18, x=-8, squash=1.1), guard=-24, hat=-8, **reaching(-12, s=1.25))
    attack.pose(27, "in", body=P(3, x=8, squash=0.95), guard=-40, hat=-14, **reaching(PUNCH, s=1.6))
    attack.pose(36, body=P(2, x=6), guard=-20, hat=8, **reaching(PUNCH - 8, s=1.4))
    attack.pose(46, "in", body=P(-8, x=-3), hat=-6, **reaching(-6)).pose(60)
    strike(alarm(attack, 20, -50), 27, "attack_rect" if look.tier == 1 else "attack_rect2")
    effects.burst(attack, 27, 182, -30, look.accent, 30, parent="root")


SPECIES = Species(
    kinds=(6, 16, 26),
    looks=(
        Look(1, "#62bb4e", RED, YELLOW),
        Look(2, "#2fa890", "#f060a8", PINK),
        Look(3, "#a8a83c", "#7a45c8", "#ffb03d"),
    ),
    parts=(
        Part("far_boot", boot(8), (8, -14)),
        Part("near_boot", boot(-9), (-9, -14)),
        Part("guard", guard, (-16, -36)),
        Part("arm", arm, SHOULDER),
        Part("trunk", trunk),
        Part("face", face),
        Part("hat", hat, (0, -74)),
        Part("fist", lambda look: glove(look, 36, -38), (33, -38)),
    ),
    animate=animate,
    body=(-26, -84, 52, 84),
    reach=(10, -60, 174, 48),
)


def bake(pack):
    SPECIES.bake(pack)
