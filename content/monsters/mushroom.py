"""The mushroom: waddles up and butts with its cap."""

from content.kit import effects, motions
from content.kit.canvas import at, clip, flat, glow, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import BONE, GOLD, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, capsule, oval, twinkle
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, strike

CAPS = {
    1: "M-35 -38C-37 -58 -18 -72 0 -72C20 -72 38 -58 36 -39C22 -33 -20 -32 -35 -38Z",
    2: "M-39 -37C-36 -56 -20 -72 0 -72C22 -72 37 -56 40 -38C22 -36 -20 -35 -39 -37Z",
    3: blob((-39, -36, 0), (-27, -54), (-17, -74), (-25, -88, 0), (2, -81), (22, -59), (40, -38, 0), (0, -35)),
}
SPOTS = ((-20, -52, 7), (3, -62, 7.5), (23, -49, 5.5), (0, -44, 4), (-33, -42, 3.5))


def foot(x):
    return lambda look: piece(blob((x - 8, -1, 0), (x - 6, -8), (x + 4, -9), (x + 10, -1, 0)), "#c98f5e", 2)


def stem(look):
    skin = (BONE, "#eef3c8", "#e6ecff")[look.tier - 1]
    piece(capsule(16, -20, 23, -15, 4), shade(skin, 0.15), 1.5)
    piece("M-15 -40C-23 -20 -22 -5 0 -5C22 -5 23 -20 15 -40Z", skin)
    piece(oval(0, -38, 31, 6), shade(skin, 0.3), 0, width=1.4)
    line("".join(f"M{x} -34L{x * 1.2} -40" for x in range(-20, 21, 8)), shade(skin, 0.6), 1)
    piece(capsule(-15, -19, -21, -13, 4.2), skin, 1.5, width=1.6)


def face(look, mood):
    blush(-8, -14, 0.9)
    features(look, mood, 6, -22, look.accent, 13, 0.95, 10)


def cap(look):
    if look.tier == 2:
        for x, length in ((-31, 11), (-21, 5), (31, 9)):
            piece(capsule(x, -38, x, -36 + length, 2.2, 3.4), look.trim, 1.5, width=1.4)
        for x, y in ((-22, -66), (-2, -75), (21, -67)):
            piece(oval(x, y, 5.5), look.trim, 2, width=1.5)
    if look.tier == 3:
        glow(-27, -76, 16, "#fff2a8", 0.7)
        with at(-29, -75, -20):
            piece("M2 -9C-11 -8 -11 9 2 9C5 9 7 8 9 5C-2 7 -5 -4 2 -9Z", GOLD, 1.5, width=1.3)
    piece(CAPS[look.tier], look.main, 5)
    with clip(CAPS[look.tier]):
        for x, y, r in SPOTS:
            if look.tier == 3:
                glow(x * 0.85, y, r * 1.9, look.trim, 0.7)
                flat(twinkle(x * 0.85, y, r * 1.1, waist=0.22), light(look.trim, 0.8))
            else:
                flat(oval(x, y + 1, r, r * 0.75), shade(look.main, 0.2))
                flat(oval(x, y, r, r * 0.75), look.trim)
    shine(15, -58 if look.tier == 3 else -63, 4.5, 1.8, 38, 0.55)


def animate(rig, look):
    motions.idle(rig, sway=["cap"], frames=44)
    motions.walk(rig, legs=["near_foot", "far_foot"], frames=30, swing=34, bounce=5).wave("cap", phase=-0.2, r=6)
    attack = rig.movement("attack", 52, blend=3).hold(**FIERCE)
    attack.pose(18, "out", body=P(-24, x=-8, squash=1.14), cap=-14, far_foot=-25)
    attack.pose(23, "in", body=P(52, x=20, y=-16, squash=0.84), cap=10, near_foot=40, far_foot=30)
    attack.pose(31, "out", body=P(40, x=24, y=-4, squash=1.08), cap=18)
    attack.pose(42, body=P(-6, x=6, y=-5), cap=-8).pose(52)
    strike(alarm(attack, 26, -34), 24)
    effects.burst(attack, 23, 76, -44, look.accent, 30, parent="root")


SPECIES = Species(
    kinds=(1, 11, 21),
    looks=(
        Look(1, "#f0483e", "#fff6e0", "#ff9b3d"),
        Look(2, "#8b45b8", "#b4ec55", "#9be04a"),
        Look(3, "#3548b8", "#8ff6ff", "#5fd8ff"),
    ),
    parts=(
        Part("far_foot", foot(9), (8, -13)),
        Part("near_foot", foot(-10), (-9, -13)),
        Part("stem", stem),
        Part("face", face),
        Part("cap", cap, (0, -37)),
    ),
    animate=animate,
    body=(-27, -70, 54, 70),
    reach=(8, -72, 80, 66),
)


def bake(pack):
    SPECIES.bake(pack)
