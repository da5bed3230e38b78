"""The rat's body and gait, which the bombers and the miners share."""

from content.kit import motions
from content.kit.canvas import cord, flat, line, piece, shine
from content.kit.faces import blush
from content.kit.palette import INK, WHITE, light, shade
from content.kit.shapes import blob, box, oval, taper
from content.monsters.species import Part, features

FLESH = "#ffa8b0"
SHOULDER = (-3, -31)
PAW = (11, -22)
BODY = (-26, -72, 52, 72)
BELLY = blob((-15, -8), (-17, -24), (-8, -41), (8, -41), (16, -24), (14, -8), (0, -5))


def foot(x):
    return lambda look: piece(blob((x - 6, -1, 0), (x - 4, -8), (x + 5, -7), (x + 12, -1, 0)), FLESH, 1.5, width=1.7)


def tail(look):
    piece(taper([(-13, -12), (-30, -10), (-39, -22), (-36, -36), (-44, -44)], 6, 4, 1.2), FLESH, 1.2, width=1.6)


def belly(look):
    piece(BELLY, look.main, 3.5)
    flat(oval(5, -19, 8.5, 11), light(look.main, 0.6))


def ear(x, y, radius, look):
    piece(oval(x, y, radius), look.main, 2.5)
    flat(oval(x + 1, y + 1, radius * 0.62), FLESH)


def head(look):
    ear(17, -71, 10, look)
    piece(blob((-14, -50), (-7, -66), (10, -68), (23, -58), (36, -49), (28, -40), (8, -35), (-8, -38)), look.main, 3.5)
    ear(-12, -68, 13, look)


def face(look, mood):
    blush(2, -44, 0.9)
    features(look, mood, 13, -54, "#d8452e", 12, 0.88, 0)
    piece(box(21, -42, 7, 7, 1.5), WHITE, 0, width=1.1)
    line("M24.5 -41L24.5 -36", INK, 0.8)
    line("M12 -45Q18 -39 30 -43", width=1.3)
    piece(oval(36, -50, 4, 3.4), "#f0607a", 1, width=1.3)
    shine(37, -51, 1.4)
    line("M-3 -47L-19 -46M-2 -43L-17 -39", shade(look.main, 0.8), 0.9)


def arm(look):
    cord("M{} {}Q2 -22 {} {}".format(*SHOULDER, *PAW), look.main, 5.5, outline=1.7)
    piece(oval(*PAW, 4.2), FLESH, 1, width=1.4)


def parts(pack, clothes, headgear, tool, mask=None):
    """The rat with what it wears and holds. `mask` goes under the eyes."""

    def dressed_belly(look):
        belly(look)
        clothes(look)

    def dressed_head(look):
        head(look)
        if mask:
            mask(look)
        headgear(look)

    return (
        Part("tail", tail, (-13, -12)),
        Part("pack", pack, (-10, -30)),
        Part("far_foot", foot(6), (6, -12)),
        Part("near_foot", foot(-9), (-8, -12)),
        Part("belly", dressed_belly),
        Part("head", dressed_head, (2, -38)),
        Part("face", face, parent="head"),
        Part("tool", tool, PAW, "arm"),
        Part("arm", arm, SHOULDER),
    )


def add_gait(rig):
    motions.idle(rig, sway=["head", "arm", "tail"], frames=40)
    run = motions.walk(rig, legs=["near_foot", "far_foot"], frames=24, swing=44, bounce=4)
    run.wave("tail", r=12).wave("arm", r=10).wave("pack", 2, -0.1, r=4).wave("head", 2, -0.15, r=3)
