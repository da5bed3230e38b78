"""The pig: lowers its head and charges."""

from content.kit import motions
from content.kit.canvas import clip, cord, flat, gem, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import BONE, GOLD, INK, RED, STEEL, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, box, oval, polygon, taper
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, ram

BARREL = oval(-8, -33, 32, 24)
LEGS = ("far_hind", "far_fore", "near_fore", "near_hind")


def leg(x, far=False):
    def draw(look):
        shape = box(x - 5.5, -21, 11, 20, 4)
        piece(shape, shade(look.main, 0.25) if far else look.main, 2)
        with clip(shape):
            flat(box(x - 7, -6, 14, 7), "#5b3a4a")

    return draw


def tail(look):
    cord("M-38 -38C-50 -36 -53 -48 -46 -49C-40 -49 -44 -39 -54 -44", look.main, 2.6)


def barrel(look):
    if look.tier == 2:
        bristles = (
            (-36, -42),
            (-40, -55),
            (-29, -53),
            (-29, -66),
            (-18, -58),
            (-14, -72),
            (-5, -60),
            (3, -73),
            (12, -50),
        )
        piece(polygon(*bristles), look.accent, 3)
    piece(BARREL, look.main, 5)
    with clip(BARREL):
        flat(oval(-4, -9, 24, 9), light(look.main, 0.35), 0.8)
        if look.tier == 1:
            flat(oval(-25, -44, 9, 7) + oval(-13, -33, 4, 3), shade(look.main, 0.18))
        if look.tier == 2:
            line("M-30 -48Q-33 -40 -29 -32M-20 -52Q-23 -42 -19 -33M-10 -54Q-13 -45 -10 -37", look.trim, 3, 0.7)
    if look.tier == 3:
        piece("M-33 -48L4 -54L4 -21L-6 -16L-15 -21L-24 -16L-34 -22Z", RED, 2.5, width=1.5)
        for x, y in ((-26, -56), (-12, -60)):
            piece(polygon((x - 5, y + 4), (x - 3, y - 11), (x + 5, y + 2)), GOLD, 1.5, width=1.4)
        piece("M-38 -43C-30 -60 -6 -63 8 -56L6 -32C-8 -28 -24 -29 -37 -33Z", STEEL, 3.5, width=1.6)
        line("M-35 -36C-22 -32 -8 -31 4 -35", GOLD, 2.4)


def ear(look):
    piece(blob((2, -50, 0), (-2, -62), (1, -72, 0), (13, -65), (17, -55, 0)), look.main, 2)
    flat(blob((5, -55, 0), (3, -66, 0), (12, -58)), look.trim)


def head(look):
    piece(blob((26, -57, 0), (35, -69, 0), (39, -60), (37, -50, 0)), shade(look.main, 0.2), 2)
    piece(oval(20, -37, 23, 22), look.main, 4)
    if look.tier == 3:
        piece(taper([(30, -55), (39, -64), (42, -78)], 11, 7, 0.5), GOLD, 2, width=1.5)
        piece("M-3 -40C-4 -66 40 -68 43 -45C32 -51 16 -51 8 -46L6 -32Z", STEEL, 3, width=1.6)
        gem(23, -55, 3, RED)
    else:
        shine(27, -54, 5, 1.8, 20, 0.5)


def face(look, mood):
    blush(11, -29)
    features(look, mood, 25, -40, "#a2522e" if look.tier == 1 else "#ff5a3d", 14, 0.9, 0)
    piece(oval(37, -28, 11, 8.5), look.trim, 2, width=1.6)
    flat(oval(34.5, -28, 1.7, 3) + oval(41.5, -28, 1.6, 2.8), INK)
    if look.tier > 1:
        piece(taper([(22, -21), (29, -19), (26, -33)], 7, 6, 0.5), BONE, 1.2, width=1.3)
        piece(taper([(44, -20), (52, -23), (54, -37)], 6, 5, 0.5), BONE, 1.2, width=1.3)
    else:
        line("M22 -23Q26 -18 31 -19", width=1.3)


def animate(rig, look):
    motions.idle(rig, sway=["head", "ear", "tail"], frames=46, depth=0.025)
    motions.walk(rig, legs=LEGS, frames=28, swing=28).wave("ear", 2, r=10).wave("tail", 2, r=12)
    frames = 96 if look.tier == 1 else 66
    charging = dict(body=P(5, y=-3), head=P(14, x=3, y=4), ear=-38, tail=30)
    attack = rig.movement("attack", frames, blend=3).hold(**FIERCE)
    attack.pose(10, "out", body=P(-20, y=-9), head=-12, ear=12).pose(17, "in", **charging).pose(frames - 14, **charging)
    attack.pose(frames - 8, "out", body=P(-10, y=-4), head=P(-26, y=-3), ear=20).pose(frames)
    for i, name in enumerate(LEGS):
        attack.wave(name, frames // 12, i // 2 * 0.12 + name.endswith("fore") / 2, r=48)
    ram(alarm(attack, 40, -56), 18, frames - 6, "attack_rect2")


SPECIES = Species(
    kinds=(4, 14, 24),
    looks=(
        Look(1, "#ffb3bd", "#ff8299", "#ffd0dc"),
        Look(2, "#a86a45", "#e8ad8c", "#d8452e"),
        Look(3, "#6d6488", "#c99aa8", "#ffc53d"),
    ),
    parts=(
        Part("far_hind", leg(-16, far=True), (-16, -18)),
        Part("far_fore", leg(19, far=True), (19, -18)),
        Part("tail", tail, (-38, -38)),
        Part("near_hind", leg(-26), (-26, -18)),
        Part("near_fore", leg(7), (7, -18)),
        Part("barrel", barrel),
        Part("head", head, (8, -32)),
        Part("ear", ear, (9, -53), "head"),
        Part("face", face, parent="head"),
    ),
    animate=animate,
    body=(-40, -62, 80, 62),
    reach=(-6, -58, 60, 58),
)


def bake(pack):
    SPECIES.bake(pack)
