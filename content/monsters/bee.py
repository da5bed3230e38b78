"""The bee: curls its tail forward and stabs."""

from content.kit import effects
from content.kit.canvas import at, clip, cord, flat, gem, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import BONE, GOLD, INK, POISON, RED, STEEL, WHITE, shade
from content.kit.rig import P
from content.kit.shapes import blob, leaf, oval, polygon, star
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, strike

WAIST = (-3, -42)
WING_ROOT = (-6, -54)


def wings(look):
    for length, width, angle in ((30, 18, -168), (40, 23, -128)):
        with at(*WING_ROOT, angle):
            shape = blob((0, 0, 0), (length * 0.6, -width / 2), (length, 0), (length * 0.6, width / 2))
            flat(shape, "#dff6ff", 0.8)
            line(shape, "#4a5a96", 1.6)
            line(f"M3 0L{length * 0.75} 0M{length * 0.35} 0L{length * 0.62} {width * 0.26}", "#8fb4e0", 1)


def abdomen(look):
    with at(*WAIST, 132):
        sting = 50 + 5 * look.tier
        piece(polygon((34, -5), (sting, 0), (34, 5)), (BONE, POISON, STEEL)[look.tier - 1], 1.2, width=1.5)
        if look.tier == 2:
            piece(polygon((42, -2), (41, -9), (49, -2)) + polygon((42, 2), (49, 2), (41, 9)), POISON, 0, width=1.1)
    with at(-15, -28, -48):
        belly = oval(0, 0, 22, 17.5)
        piece(belly, look.main, 4)
        with clip(belly):
            line("M-11 -19Q-18 0 -11 19M3 -19Q-4 0 3 19", look.trim, 6.5)
        shine(4, -11, 7, 2, 0, 0.55)


def head(look):
    piece(star(2, -44, 15, 11.5, 10), BONE if look.tier < 3 else RED, 2, width=1.6)
    piece(oval(14, -57, 19, 17.5), look.main, 3.5)
    if look.tier == 3:
        for angle in (-172, -146, -120):
            piece(leaf(10, -78, 25, 10, angle), RED, 1.5, width=1.4)
        piece("M-6 -52C-10 -84 34 -84 34 -63C24 -68 10 -67 4 -63L2 -48Z", STEEL, 3, width=1.6)
        line("M4 -65C12 -69 24 -70 32 -65", GOLD, 2.2)
        gem(1, -60, 3, GOLD)
    else:
        piece("M-4 -62C0 -78 24 -79 30 -67Q20 -71 15 -65Q8 -71 -4 -62Z", look.trim, 1.5, width=0)


def feelers(look):
    for path, tip in (("M12 -73Q11 -84 18 -88", (19, -88)), ("M23 -72Q27 -82 35 -82", (36, -82))):
        line(path, INK, 2.2)
        piece(oval(*tip, 3.2), look.accent, 1, width=1.3)


def face(look, mood):
    blush(5, -49, 0.9)
    features(look, mood, 19, -56, shade(look.accent, 0.3), 13, 0.92, 9.5)


def hands(look):
    cord("M3 -38Q6 -30 12 -31M11 -39Q16 -33 21 -36", look.trim, 2, outline=1.2)
    if look.tier == 3:
        piece("M8 -39L28 -39C29 -27 24 -20 18 -17C12 -20 7 -27 8 -39Z", GOLD, 2, width=1.4)
        flat(star(18, -30, 5.5, 2.6, 6), RED)
    else:
        for x, y in ((13, -31), (22, -36)):
            piece(oval(x, y, 3), WHITE, 0, width=1.2)


def animate(rig, look):
    def buzz(name, frames):
        return rig.movement(name, frames, blend=3).wave("wings", frames // 6, r=16, sy=0.22)

    buzz("stand", 36).wave("body", y=5).wave("abdomen", phase=-0.2, r=7).wave("feelers", phase=-0.3, r=7)
    buzz("move", 36).wave("body", 2, y=3).hold(body=14, abdomen=18, feelers=-14, head=-8)
    attack = buzz("attack", 54).hold(**FIERCE)
    attack.pose(19, "out", body=P(12, x=-18, y=-16), abdomen=P(36, s=1.12), feelers=-18)
    attack.pose(25, "in", body=P(-34, x=30, y=-2), abdomen=P(-84, s=1.15), head=26, feelers=-24)
    attack.pose(34, body=P(-28, x=34), abdomen=-80, head=20, feelers=14).pose(46, body=P(6, x=4), abdomen=10).pose(54)
    strike(alarm(attack, -66, -46), 25)
    effects.sparks(attack, 25, 88, -26, look.accent, 5, 34, fan=(-70, 70), parent="root")


SPECIES = Species(
    kinds=(7, 17, 27),
    looks=(
        Look(1, "#ffd23d", "#5b3a3a", "#ff9b3d"),
        Look(2, "#c48cf0", "#43285e", POISON),
        Look(3, "#ff9b2e", "#3a2a4a", "#8ff6ff"),
    ),
    parts=(
        Part("wings", wings, WING_ROOT),
        Part("abdomen", abdomen, WAIST),
        Part("feelers", feelers, (17, -70), "head"),
        Part("head", head, (6, -46)),
        Part("face", face, parent="head"),
        Part("hands", hands),
    ),
    animate=animate,
    body=(-31, -76, 62, 68),
    reach=(14, -56, 82, 50),
    centre=WAIST,
    flies=True,
    limp={"abdomen": -25, "feelers": 25, "wings": -20},
)


def bake(pack):
    SPECIES.bake(pack)
