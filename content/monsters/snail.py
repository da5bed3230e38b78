"""The snail: slow and sleepy, until it tucks in and bowls along."""

from content.kit import motions
from content.kit.canvas import at, clip, cord, flat, glow, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import BONE, WHITE, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, curve, oval, polar, polygon
from content.monsters.species import FIERCE, Look, Part, Species, alarm, features, ram

HUB = (-15, -35)
RADIUS = 26


def foot(look):
    sole = blob((-48, -1, 0), (-30, -11), (0, -17), (26, -16), (36, -6), (33, 0, 0), (18, -1), (4, 0), (-14, -1))
    piece(sole, look.trim, 3)
    line("M-28 -4Q-22 -7 -16 -4Q-10 -7 -4 -4Q2 -7 8 -4", shade(look.trim), 1.2)


def stalks(look):
    for path, tip in (("M21 -44Q18 -54 14 -59", (13, -61)), ("M33 -44Q36 -53 41 -57", (42, -59))):
        cord(path, look.trim, 2.6)
        piece(oval(*tip, 4.2), look.accent, 1.5, width=1.5)


def head(look):
    piece(blob((10, -7), (10, -30), (16, -45), (29, -48), (42, -41), (44, -26), (36, -15), (32, -5)), look.trim, 3.5)
    flat("M4 -14L30 -13L33 -4L4 -3Z", look.trim)
    shine(34, -43, 3.5, 1.4, 25)


def face(look, mood):
    blush(18, -24, 0.85)
    features(look, mood, 30, -33, shade(look.accent, 0.2), 12.5, 0.9, 9.5)


def shell(look):
    with at(*HUB):
        for i, angle in enumerate(range(0, 360, 45) if look.tier > 1 else ()):
            with at(angle=angle + 10):
                if look.tier == 2:
                    piece(polygon((-6, -23), (0, -37), (6, -23)), BONE, 2, width=1.6)
                else:
                    top = -41 if i % 2 else -35
                    glow(0, top + 6, 12, look.accent, 0.5)
                    piece(
                        polygon((-6, -22), (-7, top + 7), (0, top), (7, top + 7), (6, -22)), look.accent, 2, width=1.4
                    )
                    line(f"M0 {top + 2}L0 -26", WHITE, 1.2, 0.8)
        piece(oval(0, 0, RADIUS), look.main, 5)
        with clip(oval(0, 0, RADIUS)):
            coil = [polar(2 + turn * 0.033, turn + 20) for turn in range(0, 800, 30)]
            line(curve(*((x * 0.84, y * 0.84) for x, y in coil)), light(look.main, 0.5), 3.4, 0.8)
            line(curve(*coil), shade(look.main, 0.75), 2)
        shine(12, -17, 5.5, 2.2, 35)


def animate(rig, look):
    motions.idle(rig, sway=["head", "stalks"], frames=50, depth=0.02)
    crawl = rig.movement("move", 44, blend=4).wave("foot", sx=0.12).wave("head", x=4, r=5)
    crawl.wave("stalks", phase=-0.2, r=9).wave("shell", phase=-0.25, r=6, y=1.5)
    tucked = dict(head=P(x=-20, y=-8, s=0.3), foot=P(y=-14, s=0.2))
    attack = rig.movement("attack", 78, blend=3).hold(**FIERCE)
    attack.pose(8, "out", head=P(-18, x=-2), stalks=-22, shell=P(y=-7))
    attack.pose(15, "in", shell=P(x=15, y=9), **tucked).pose(66, shell=P(x=15, y=9), **tucked)
    attack.pose(73, "out", head=P(10, s=1.1), stalks=20, shell=P(y=-4)).pose(78)
    attack.track("shell", r=[(0, 0), (10, -30, "out"), (18, 60, "in"), (64, 1020), (72, 1080, "out"), (73, 0, "hold")])
    for hidden in tucked:
        attack.track(hidden, alpha=[(13, 1), (15, 0), (66, 0), (68, 1)])
    ram(alarm(attack, 44, -44), 18, 68)


SPECIES = Species(
    kinds=(2, 12, 22),
    looks=(
        Look(1, "#f5a03c", "#f7e7a6", "#ff8f6a"),
        Look(2, "#c8453f", "#bfd98a", "#ffc53d"),
        Look(3, "#7a55d0", "#cfe0f7", "#6febff"),
    ),
    parts=(
        Part("foot", foot),
        Part("shell", shell, HUB),
        Part("stalks", stalks, (27, -42), "head"),
        Part("head", head, (22, -10)),
        Part("face", face, parent="head"),
    ),
    animate=animate,
    body=(-36, -62, 72, 62),
    reach=(-24, -56, 62, 56),
)


def bake(pack):
    SPECIES.bake(pack)
