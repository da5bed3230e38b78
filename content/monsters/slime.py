"""The slime: hops along and flops onto its foe."""

from content.kit import effects, motions
from content.kit.canvas import at, clip, cord, flat, glow, line, linear, piece, shine
from content.kit.faces import blush
from content.kit.palette import WHITE, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, leaf, oval, polygon, rounded
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, strike

JELLY = blob((-30, -2), (-35, -15), (-27, -36), (-10, -49), (-2, -57), (9, -49), (27, -36), (35, -15), (30, -2), (0, 0))


def crest(look):
    if look.tier == 1:
        cord("M-2 -52Q-1 -60 -3 -65", "#4c9c3c", 2, outline=1.3)
        piece(leaf(-3, -64, 15, 10, -165), "#8fdc4a", 2, width=1.4)
        piece(leaf(-3, -64, 19, 12, -30), "#8fdc4a", 2, width=1.4)
    elif look.tier == 2:
        for x, y, angle, size in ((-20, -38, -38, 0.8), (19, -39, 34, 0.8), (-1, -48, -4, 1.15)):
            with at(x, y, angle, size):
                piece(polygon((-8, 2), (-6, -14), (0, -28), (6, -14), (8, 2)), look.trim, 2.5, width=1.6)
                line("M0 -24L1 -4", WHITE, 1.4)
    else:
        with at(-2, -48):
            effects.draw_flame("#ff8a2e", 38, -4)


def jelly(look):
    piece(JELLY, linear(0, -55, 0, 0, light(look.main, 0.25), look.main), 5)
    with clip(JELLY):
        glow(6, -8, 28, look.trim, 0.75)
        if look.tier == 3:
            for plate in (((-38, -32), (-18, -50), (-12, -38), (-20, -27), (-36, -20)),
                          ((-12, -58), (14, -54), (18, -44), (2, -40), (-8, -43)),
                          ((-38, -15), (-24, -19), (-19, -8), (-26, 2), (-38, 2))):  # fmt: skip
                piece(rounded(3, *plate), "#54344a", 2, "#ffd35c", 0.9)
        else:
            for x, y, r in ((-22, -14, 3.6), (-15, -7, 2), (-24, -24, 1.8), (26, -9, 2.2)):
                flat(oval(x, y, r), WHITE, 0.45)
    shine(17, -38, 7, 3, 42)
    shine(26, -28, 2, 1.6)
    if look.tier < 3:
        line("M-26 -31Q-21 -39 -13 -43", WHITE, 1.6, 0.5)


def face(look, mood):
    blush(-8, -15)
    features(look, mood, 8, -24, shade(look.main, 0.25) if look.tier < 3 else "#ffe45c", 17, 1.1, 10)


def draw_drop(colour):
    piece("M0 -7C6 0 6 6 0 6C-6 6 -6 0 0 -7Z", colour, 1.5, width=1)


def animate(rig, look):
    motions.idle(rig, sway=["crest"], frames=42, depth=0.07)
    hop = rig.movement("move", 30, blend=3).pose(5, "out", body=P(squash=1.22), crest=8)
    hop.pose(15, "out", body=P(6, y=-17, squash=0.86), crest=-16).pose(25, "in", body=P(squash=0.95), crest=6).pose(30)
    attack = rig.movement("attack", 54, blend=3).hold(**FIERCE)
    attack.pose(16, "out", body=P(-6, x=-8, squash=1.42), crest=-14)
    attack.pose(23, "out", body=P(24, x=22, y=-42, squash=0.76), crest=-24)
    attack.pose(28, "in", body=P(x=48, squash=1.5), crest=22).pose(34, body=P(x=46, squash=1.2))
    attack.pose(44, body=P(-8, x=20, y=-16, squash=0.9), crest=12).pose(50, "in", body=P(squash=1.14)).pose(54)
    attack.track("shadow", x=[(16, 0), (28, 48), (34, 46), (50, 0)])
    strike(alarm(attack, 26, -34), 28)
    drop = effects.picture(attack, draw_drop, look.main)
    effects.scatter(attack, drop, 28, 52, -14, 7, 78, 20, (200, 340), fall=34, parent="root", z=-5)


SPECIES = Species(
    kinds=(3, 13, 23),
    looks=(
        Look(1, "#3fd0a8", "#d8ff9a", "#8fffd0"),
        Look(2, "#58aef5", "#d8f8ff", "#8ff6ff"),
        Look(3, "#f2532e", "#ffe45c", "#ffb03d"),
    ),
    parts=(Part("crest", crest, (-2, -44)), Part("jelly", jelly), Part("face", face)),
    animate=animate,
    body=(-31, -58, 62, 58),
    reach=(4, -60, 92, 60),
)


def bake(pack):
    SPECIES.bake(pack)
