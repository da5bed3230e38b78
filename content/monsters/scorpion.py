"""The scorpion: scuttles in with snapping claws and a stabbing tail."""

from content.kit import motions
from content.kit.canvas import at, clip, cord, glow, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import BONE, WHITE, shade
from content.kit.rig import P
from content.kit.shapes import oval, polygon, taper
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, ram

BACK = oval(-10, -22, 26, 15)


def legs(*hips):
    def draw(look):
        cord("".join(f"M{x} -16L{x - 8} -11L{x - 10} -2" for x in hips), shade(look.main, 0.25), 3)

    return draw


def beads(look, *places):
    for x, y, r in places:
        piece(oval(x, y, r), look.main, 2.5, width=1.8)


def tail(look):
    beads(look, (-35, -28, 9), (-42, -40, 8.5), (-43, -53, 8))


def sting(look):
    beads(look, (-37, -64, 7.5), (-27, -71, 7))
    if look.tier == 3:
        glow(-6, -69, 20, look.accent, 0.7)
    piece(taper([(-10, -73), (1, -69), (6, -58)], 10, 6, 0.4), BONE if look.tier < 3 else look.accent, 1.5, width=1.5)
    piece(oval(-14, -73, 10, 8.5), look.trim, 2.5)
    shine(-11, -77, 3.4, 1.4, 15)


def back(look):
    for x, y, angle, size in ((-24, -32, -28, 0.8), (-13, -35, -10, 1.1), (-3, -35, 6, 0.8)) if look.tier > 1 else ():
        with at(x, y, angle, size):
            if look.tier == 2:
                piece(polygon((-5, 3), (-1, -11), (5, 3)), BONE, 1.2, width=1.5)
            else:
                piece(polygon((-4, 3), (-5.5, -11), (0, -18), (5.5, -11), (4, 3)), look.accent, 2, width=1.4)
                line("M0 -15L0 -3", WHITE, 1.1)
    piece(BACK, look.main, 4)
    with clip(BACK):
        line("M-22 -38Q-29 -22 -22 -6M-10 -38Q-17 -22 -10 -6", shade(look.main, 0.6), 1.6)
    piece(oval(13, -27, 19, 17), look.main, 3.5)
    shine(19, -39, 5, 1.8, 20, 0.6)


def face(look, mood):
    blush(3, -22, 0.85)
    features(look, mood, 16, -30, shade(look.accent, 0.15), 13, 0.92, 9.5)


def claw(x, y, dim=0):
    def draw(look):
        cord(f"M{x - 14} {y}Q{x - 8} {y + 5} {x} {y}", shade(look.main, dim), 4.5)
        with at(x, y, -14, (0.85, 1.1, 1)[look.tier - 1]):
            piece("M2 1C8 12 20 10 24 3Q15 5 11 -1Z", shade(look.trim, dim + 0.15), 1.5, width=1.7)
            piece("M-3 1C-4 -14 20 -18 27 -3Q18 -7 13 -2Q8 9 -3 1Z", shade(look.trim, dim), 2.5, width=1.7)
            shine(10, -9, 4, 1.4, 0, 0.6)

    return draw


def animate(rig, look):
    def scuttle(movement, cycles):
        return movement.wave("legs", cycles, x=4, y=-1).wave("other_legs", cycles, 0.5, x=4, y=-1)

    motions.idle(rig, sway=["tail", "sting", "claw", "far_claw"], frames=46, depth=0.025)
    walk = scuttle(rig.movement("move", 32, blend=4), 2).wave("body", 4, y=0.8)
    walk.wave("tail", r=5).wave("sting", phase=-0.2, r=8).wave("claw", r=8).wave("far_claw", r=-8)
    attack = scuttle(rig.movement("attack", 54, blend=3), 7).hold(**FIERCE)
    attack.pose(11, "out", body=P(-9, y=-3), tail=-22, sting=-24, claw=-48, far_claw=-56)
    for frame in (17, 35):
        attack.pose(
            frame, "in", body=P(6, y=-3), tail=P(52, s=1.25), sting=P(-4, s=1.1), claw=P(10, x=10), far_claw=-26
        )
        attack.pose(frame + 9, body=P(y=-2), tail=8, sting=-16, claw=-30, far_claw=P(12, x=8))
    attack.pose(54)
    ram(alarm(attack, -22, -84), 16, 48)


SPECIES = Species(
    kinds=(9, 19, 29),
    looks=(
        Look(1, "#e8b058", "#d8743a", "#b5683c"),
        Look(2, "#b8423f", "#ff6a45", "#ffc53d"),
        Look(3, "#564896", "#8f6ae0", "#f08cff"),
    ),
    parts=(
        Part("other_legs", legs(-14, 4)),
        Part("far_claw", claw(36, -27, 0.2), (24, -26)),
        Part("tail", tail, (-31, -24)),
        Part("sting", sting, (-43, -55), "tail"),
        Part("legs", legs(-23, -5)),
        Part("back", back),
        Part("face", face),
        Part("claw", claw(24, -9), (10, -11)),
    ),
    animate=animate,
    body=(-40, -62, 80, 62),
    reach=(-4, -66, 72, 66),
)


def bake(pack):
    SPECIES.bake(pack)
