"""The rat: bowls a fizzing bomb along the floor. The first tier's armature also holds the bomb's own movement."""

from content.kit import effects
from content.kit.canvas import at, clip, cord, flat, gem, line, piece, shine
from content.kit.palette import FIRE, GOLD, IRON, LEATHER, RED, WOOD, YELLOW
from content.kit.rig import HIDDEN, P
from content.kit.shapes import blob, box, leaf, oval, polygon
from content.monsters import rat_figure
from content.monsters.species import FIERCE, Look, Species, alarm

BLAST_X = 215
BLAST_FRAME = 30


def draw_bomb():
    cord("M4 -11Q6 -18 12 -17", "#e8d0a0", 1.6, outline=1.1)
    with at(angle=20):
        piece(box(-3.5, -13, 7, 6, 1), IRON, 1, width=1.3)
    piece(oval(0, 0, 10), "#4a4468", 2.5, width=1.7)
    shine(3.5, -4, 3, 1.6, 40)
    with at(13, -17):
        effects.draw_spark(YELLOW, 7)


def bomb(look):
    with at(21, -20, 38):
        draw_bomb()


def pack(look):
    if look.tier < 3:
        radius = 8 + 3 * look.tier
        piece(oval(-18, -27, radius, radius + 1), ("#c9a066", "#5a8f5a")[look.tier - 1], 3)
        line("M-25 -27L-19 -23M-23 -22L-21 -29", width=1.1)
        return
    with at(-22, -32, -14):
        for x in (-7, 0):
            piece(box(x - 3, -26, 6, 16, 2), RED, 1, width=1.3)
        piece(box(-13, -15, 26, 31, 7), WOOD, 3)
        line("M-12 -8L12 -8M-12 9L12 9", IRON, 3)


def clothes(look):
    with clip(rat_figure.BELLY):
        line("M8 -42L-16 -14", LEATHER, 4)
    piece(leaf(-8, -37, 14 + 5 * look.tier, 9, 172), look.trim, 1.5, width=1.4)
    piece(blob((-11, -40), (12, -40), (13, -33), (7, -26, 0), (-9, -33)), look.trim, 2, width=1.5)


def mask(look):
    if look.tier == 2:
        piece("M-12 -59Q6 -65 23 -59L26 -51Q18 -46 13 -50Q4 -44 -13 -51Z", look.trim, 1.5, width=1)
        flat(oval(7, -53.5, 5.2, 5.6) + oval(19, -53.5, 4.4, 5), "#fff6e0")


def headgear(look):
    if look.tier == 1:
        piece(leaf(3, -66, 11, 6, -100) + leaf(4, -66, 11, 6, -58), look.main, 1, width=1.4)
    elif look.tier == 3:
        with at(5, -66, 6):
            crown = polygon((-10, 1), (-13, -15), (-5, -9), (0, -19), (5, -9), (13, -15), (10, 1))
            piece(crown, GOLD, 2, width=1.5)
            gem(0, -4, 2.6, RED)


def add_missile(rig):
    missile = rig.movement("bullet", 46).hold(body=P(alpha=0), shadow=P(image=HIDDEN))
    path = [(0, 40), (BLAST_FRAME, BLAST_X)]
    hops = [(0, -22), (5, -11, "in"), (11, -34, "out"), (17, -11, "in"), (22, -26, "out"), (27, -11, "in")]
    missile.sprite(
        effects.picture(missile, draw_bomb), 0, BLAST_FRAME, x=path, y=hops, r=[(0, 0), (BLAST_FRAME, 720)], s=1.15
    )
    for frame in range(2, BLAST_FRAME, 4):
        effects.glints(missile, frame, 34 + (BLAST_X - 40) * frame / BLAST_FRAME, -22, FIRE, 2, 18, 10, size=0.7)
    effects.smoke(missile, BLAST_FRAME + 1, BLAST_X, -26, "#8f86a0", 6, 52, 15, z=40)
    effects.burst(missile, BLAST_FRAME, BLAST_X, -28, FIRE, 58, 14)
    effects.ring(missile, BLAST_FRAME, BLAST_X, -2, YELLOW, 62, 14, 0.25)
    swell = [(BLAST_FRAME - 1, 1), (BLAST_FRAME, 2)]
    missile.show("hit", 0, BLAST_FRAME + 6).track("hit", x=path, s=swell)
    missile.event("attack_rect2", *range(0, BLAST_FRAME + 1, 5))


def animate(rig, look):
    rat_figure.add_gait(rig)
    # The body holds this last pose for as long as the bomb rolls.
    attack = rig.movement("attack", 38, blend=3).hold(**FIERCE)
    attack.pose(10, "out", arm=-60, head=-8, tool=P(s=1.25))
    attack.pose(28, body=P(-12, x=-6, squash=1.06), arm=-175, head=10, tail=-20, tool=P(s=1.25), far_foot=-30)
    attack.pose(36, "in", body=P(14, x=8), arm=-10, head=-10, tail=24, near_foot=35)
    attack.pose(38, "out", body=P(12, x=8), arm=10, head=-10, tail=18, near_foot=35)
    alarm(attack, 30, -62, FIRE).track("tool", image=[(0, 0), (37, HIDDEN)])
    if look.tier == 1:
        add_missile(rig)


SPECIES = Species(
    kinds=(8, 18, 28),
    looks=(
        Look(1, "#a8a4c0", "#4aa8ff", YELLOW),
        Look(2, "#b5825a", "#3f3a66", FIRE),
        Look(3, "#f0ecf5", RED, GOLD),
    ),
    parts=rat_figure.parts(pack, clothes, headgear, bomb, mask),
    animate=animate,
    body=rat_figure.BODY,
    reach=(-18, -40, 36, 40),
)


def bake(pack):
    SPECIES.bake(pack)
