"""The lodumani of the desert: a tomb colossus whose fists float free."""

from dataclasses import dataclass

from content.bosses import omens
from content.bosses.figure import (
    LOOPS,
    TIER_SUFFIXES,
    Part,
    add_reactions,
    add_unit_box,
    blazing_eye,
    boss_rig,
    draw_figure,
    moods,
    strike,
)
from content.kit import effects, motions
from content.kit.canvas import at, clip, flat, gem, glow, halo, line, linear, piece
from content.kit.palette import GOLD, INK, WHITE, light, shade
from content.kit.rig import P, Rig
from content.kit.shapes import arc, box, diamond, leaf, mirrored, moved, oval, polar, rounded, star, taper

SAND = "#f2c879"


@dataclass(frozen=True)
class Colossus:
    tier: int
    stone: str
    enamel: str
    metal: str
    fire: str

    def parts(self):
        return [
            Part("farLeg", lambda: self.draw_leg(-32), (-30, -56)),
            Part("nearLeg", lambda: self.draw_leg(30), (28, -56)),
            Part("chest", None, (0, -76)),
            Part("disc", self.draw_disc if self.tier == 2 else None, (8, -222), "chest"),
            Part("kilt", self.draw_kilt, (0, -76)),
            Part("torso", self.draw_torso, (0, -76), "chest"),
            Part("farShoulder", lambda: self.draw_shoulder(-78), (-78, -158), "chest"),
            Part("nearShoulder", lambda: self.draw_shoulder(80), (80, -158), "chest"),
            Part("head", self.draw_head, (8, -176), "chest"),
            Part("face", moods(self.draw_face), (14, -204), "head"),
            Part("farFist", lambda: self.draw_fist(-104), (-104, -72)),
            Part("nearFist", lambda: self.draw_fist(106), (106, -72)),
        ]

    def rock(self, path, depth=6):
        piece(path, self.stone, depth, width=2.3)

    def rune(self, path):
        halo(path, self.fire, 4, 0.6)
        line(path, light(self.fire, 0.5), 2)

    def crack(self, path):
        self.rune(path) if self.tier == 2 else line(path, shade(self.stone, 0.6), 1.5)

    def draw_leg(self, x):
        with at(x):
            self.rock(rounded(7, (-19, -62), (19, -62), (22, -14), (-22, -14)))
            self.rock(rounded(6, (-25, -20), (20, -20), (34, -10), (34, 0), (-25, 0)), 4)
            piece(box(-24, -29, 48, 10, 3), self.metal, 2.5, width=1.6)
            line("M12 -1L12 -8M23 -1L23 -8", width=1.5)

    def draw_kilt(self):
        kilt = rounded(4, (-42, -84), (44, -84), (58, -44), (-58, -44))
        piece(kilt, "#fff3d9", 5)
        line("".join(f"M{x * 0.74} -76L{x} -46" for x in range(-46, 50, 13)), shade("#fff3d9", 0.4), 1.3)
        apron = "M-6 -80L22 -80L28 -38L8 -28L-12 -38Z"
        piece(apron, self.enamel, 3, width=1.6)
        with clip(apron):
            line("M-14 -64L30 -64M-14 -53L30 -53M-14 -42L30 -42", self.metal, 4)

    def draw_torso(self):
        torso = rounded(14, (-74, -178), (76, -178), (66, -116), (38, -78), (-36, -78), (-64, -116))
        self.rock(torso, 9)
        with clip(torso):
            line("M-66 -114L-30 -106M68 -114L42 -106M-40 -96L44 -96M-16 -96L-16 -80M28 -96L28 -80", shade(self.stone, 0.55), 1.6)  # fmt: skip
            self.crack("M-60 -146L-46 -136L-50 -126L-38 -118")
            self.crack("M64 -140L52 -130L55 -120")
            for radius, colour in ((60, self.metal), (53, self.enamel), (42, self.metal), (36, light(self.enamel))):
                piece(oval(7, -184, radius, radius * 0.8), colour, 2, width=1.2)
            for angle in range(20, 170, 14):
                (x0, y0), (x1, y1) = (polar(radius, angle) for radius in (42, 53))
                line(f"M{7 + x0} {-184 + y0 * 0.8}L{7 + x1} {-184 + y1 * 0.8}", INK, 1)
        piece(box(-46, -88, 94, 13, 4), self.metal, 3, width=1.8)
        with at(7, -118):
            piece(mirrored(leaf(6, 4, 26, 11, 8) + leaf(6, 0, 34, 12, -14)), self.metal, 2, width=1.3)
            glow(0, 0, 36, self.fire, 0.8)
            piece(oval(0, 0, 15), self.metal, 2, width=1.6)
            gem(0, 0, 10.5, self.fire)

    def draw_shoulder(self, x):
        with at(x, -158, flip=x < 0):
            if self.tier:
                piece(taper([(6, -16), (24, -36), (26, -62)], 22, 15, 0), self.metal, 3)
            self.rock(rounded(5, (6, 26), (28, 22), (32, 42), (12, 46)), 4)
            self.rock(rounded(12, (-24, -26), (16, -28), (36, -4), (32, 20), (-20, 18)))
            piece(rounded(3, (-22, 10), (34, 10), (33, 21), (-21, 20)), self.metal, 2, width=1.5)
            self.rune(diamond(6, -8, 8, 9))

    def draw_disc(self):
        glow(8, -222, 110, self.fire, 0.55)
        piece(star(8, -222, 84, 60, 14), self.metal, 3, width=1.6)
        piece(oval(8, -222, 58), self.fire, 5, width=1.4)

    def draw_head(self):
        with at(10, -204):
            hood = "M-30 -46Q0 -58 30 -46L58 8L36 22L32 52L16 52L14 20L-16 20L-18 52L-36 52L-40 22L-62 8Z"
            piece(hood, self.metal, 5, width=2.3)
            with clip(hood):
                line("".join(f"M-70 {y + 8}Q0 {y - 14} 70 {y + 8}" for y in range(-38, 60, 14)), self.enamel, 7)
            line(hood, width=2.6)
            piece(rounded(3, (-2, 26), (12, 26), (14, 50), (-4, 50)), self.enamel, 2, width=1.6)
            self.rock(rounded(12, (-28, -28), (34, -28), (34, 12), (20, 32), (-12, 32), (-28, 12)), 5)
            piece("M-31 -34Q3 -42 36 -34L36 -22Q3 -29 -31 -22Z", self.metal, 2.5, width=1.6)
            piece("M5 -24C-8 -40 -10 -62 5 -64C20 -62 18 -40 5 -24Z", self.metal, 3, width=1.6)
            gem(5, -50, 5, self.fire)

    def draw_face(self, mood):
        blazing_eye(-1, -211, self.fire, mood, 1.05)
        blazing_eye(30, -211, self.fire, mood, 0.92, flip=True)
        piece("M13 -212L18 -212L22 -196L9 -196Z", light(self.stone, 0.25), 1.5, width=1)
        height = 13 if mood == "shout" else 6
        piece(box(0, -190, 29, height, 2), light(self.fire, 0.3) if mood == "shout" else INK, 0, width=1.3)
        flat("".join(box(x, -190, 4.6, 3.6) for x in (2, 8.8, 15.6, 22.4)), light(self.stone))

    def draw_fist(self, x):
        """Knuckles down; turned by -90 it punches forward."""
        with at(x, -72, flip=x < 0):
            glow(0, -34, 26, self.fire, 0.7)
            piece(rounded(5, (-22, -34), (22, -34), (27, -12), (-27, -12)), self.metal, 4)
            line("M-22 -23L22 -23", self.enamel, 6)
            self.rock(rounded(11, (-31, -14), (31, -14), (35, 26), (-33, 26)))
            for i in range(4):
                self.rock(box(-33 + 17 * i, 14, 17, 25, 6), 3)
            self.rock(moved(box(-8, -14, 17, 30, 7), -33, 6, 14), 3)
            self.rune("M-8 5L-8 -5L12 -5L12 5L2 5")


COLOSSI = (
    Colossus(0, "#e0b070", "#2a9db8", GOLD, "#4fe8e0"),
    Colossus(1, "#c4644a", "#27407f", GOLD, "#ffd84a"),
    Colossus(2, "#54496e", "#7a2fa8", "#ffb52e", "#ff6a2e"),
)

SHOUT = {"face": "shout"}
FISTS_UP = dict(nearFist=P(-175, x=-24, y=-190), farFist=P(175, x=28, y=-190), head=-8)
# The game draws the whirlwind at 1.5 times its size, and its box at 5 times.
WHIRLWIND_SCALE, WHIRLWIND_BOX_SCALE = 1.5, 5


def portrait(tier=0):
    """About 290 by 275 points, feet at the origin."""
    draw_figure(COLOSSI[tier].parts())


def hammer(rig, colossus):
    blow = rig.movement("attack1", 58, blend=4)
    blow.pose(18, "out", chest=-12, nearFist=P(-150, x=-10, y=-170)).pose(
        25, chest=-14, nearFist=P(-165, x=-20, y=-184)
    )
    down = dict(chest=16, nearFist=P(x=26, y=28, s=1.15), body=P(squash=1.06), **SHOUT)
    blow.pose(30, "in", **down).pose(42, **down).pose(58)
    omens.warn(blow, 4, 29, 40, 200)
    effects.slash(blow, 27, 30, -120, colossus.fire, 140, -80, 50)
    omens.quake(blow, 30, 130, colossus.fire, 75)
    strike(blow, 30, 10, 200, 180)


def flying_fist(rig, colossus):
    punch = rig.movement("attack2", 92, blend=4)
    punch.pose(16, "out", chest=-14, nearFist=P(-90, x=-80)).pose(38, chest=-18, nearFist=P(-90, x=-104, s=1.2))
    thrown = dict(chest=14, farFist=P(30, x=-14), **SHOUT)
    punch.pose(54, "linear", nearFist=P(-90, x=380, s=1.3), **thrown)
    punch.pose(62, "out", nearFist=P(-90, x=392, s=1.3), **thrown).pose(84, nearFist=-60).pose(92)
    omens.warn(punch, 4, 40, 80, 540)
    omens.gather(punch, 12, 38, 20, -72, colossus.fire)
    streak = effects.picture(punch, omens.draw_comet, colossus.fire)
    punch.sprite(
        streak, 40, 58, "linear", z=-1, x=[(40, 0), (54, 340), (58, 400)], y=-72, sx=(0.4, 1.1, 0.6), alpha=effects.FADE
    )
    for frame, x in ((44, 180), (49, 340), (54, 500)):
        effects.ring(punch, frame, x, -72, colossus.fire, 30, flatten=2.6)
    for frame, left, right in ((44, 20, 230), (49, 230, 385), (54, 385, 540)):
        strike(punch, frame, left, right, 100, heavy=True, lift=20)


def summons(rig, colossus):
    call = rig.movement("attack3", 66, blend=4).event("at_bullet_eb02_attack3", 28)
    call.pose(12, body=P(squash=1.1), chest=8).pose(28, "back", **FISTS_UP, **SHOUT).pose(50, **FISTS_UP, **SHOUT).pose(
        66
    )
    sigil = effects.picture(call, effects.draw_sigil, colossus.fire)
    call.sprite(sigil, 10, 62, x=160, y=-2, sx=(0.3, 1.2, 1.2), sy=0.24, alpha=(0, 1, 1, 1, 0))
    effects.smoke(call, 36, 160, -14, SAND, 8, 90, size=1.5)
    effects.glints(call, 28, 0, -260, colossus.fire, 8, 110)


def sand_spikes(rig, colossus):
    slam = rig.movement("attack4", 118, blend=4)
    slam.pose(24, "out", chest=-10, **FISTS_UP).pose(42, body=P(y=-22, squash=0.92), chest=-14, **FISTS_UP)
    down = dict(chest=22, body=P(squash=1.1), nearFist=P(x=20, y=32), farFist=P(x=150, y=32), **SHOUT)
    slam.pose(48, "in", **down).pose(96, **down).pose(118)
    omens.gather(slam, 14, 44, 0, -290, colossus.fire)
    omens.quake(slam, 48, 110, colossus.fire, 110)
    for i, x in enumerate(range(160, 900, 225)):
        frame = 52 + 12 * i
        omens.warn(slam, 8 + 6 * i, frame - 2, x - 65, x + 65)
        omens.erupt(slam, frame, x, SAND, height=170, glowing=False)
        strike(slam, frame, x - 65 if i else 20, x + 65, 170, heavy=True)


def sandstorm(rig, colossus):
    spread = dict(nearFist=P(-90, x=50, y=-70), farFist=P(90, x=-50, y=-70), **SHOUT)
    call = rig.movement("impact", 62, blend=4).pose(22, body=P(squash=1.12), nearFist=P(x=-60), farFist=P(x=60))
    call.pose(44, "back", chest=-8, **spread).pose(62, **spread)
    omens.gather(call, 4, 58, 7, -118, colossus.fire, 170)

    march = rig.movement("attack5", 100, blend=4).hold(**SHOUT).wave("body", 5, y=4, around=P(y=-4))
    march.wave("farLeg", 2.5, r=20).wave("nearLeg", 2.5, 0.5, r=20)
    for fist, home, phase in (("nearFist", 106, 0.25), ("farFist", -104, 0.75)):
        march.wave(fist, 4, phase, P(x=-home), x=125, r=-90).wave(fist, 4, phase + 0.25, y=18, s=0.12)
    for frame in range(4, 84, 12):
        effects.ring(march, frame, 0, -72, SAND, 170, 16, flatten=0.22)
    for frame in (25, 50, 75):
        strike(march, frame, -160, 160)


def draw_whirlwind(turn):
    glow(0, -110, 120, SAND, 0.35)
    for i in range(9):
        y, radius = -12 - 24 * i, 22 + 7.5 * i
        x = polar(9, 55 * i + 120 * turn)[0]
        piece(oval(x, y, radius, 13 + i), linear(x - radius, 0, x + radius, 0, shade(SAND, 0.2), light(SAND), SAND), 5, shade(SAND, 0.6), 1.2)  # fmt: skip
        start = (70 * i + 120 * turn) % 200 - 40
        line(arc(x, y, radius + 7, start, start + 80, 14 + i), WHITE, 2.6, 0.9)
    flat(oval(x, y - 3, radius * 0.72, 10), shade(SAND, 0.45))
    for i in range(6):
        with at(polar(40 + 11 * i, 130 * i + 120 * turn)[0], -30 - 32 * i, 50 * i):
            omens.draw_chip("#c4844a")


def bake_whirlwind(pack):
    rig = Rig(pack, "eb02_1")
    rig.bone("art", s=1 / WHIRLWIND_SCALE)
    rig.bone("wind", [lambda turn=turn: draw_whirlwind(turn) for turn in range(3)], parent="art", additive=False)
    rig.bone("boxes", s=1 / WHIRLWIND_BOX_SCALE)
    add_unit_box(rig, "hit", "boxes")

    rising = rig.movement("impact5_1", 54).track("wind", s=[(0, 0.1), (54, 1, "in")], alpha=[(0, 0), (20, 0.85)])
    omens.warn(rising, 0, 54, 90, 700, parent="art")
    flying = rig.movement("impact5_2", 18, loop=True)
    for frame in (3, 12):
        strike(flying, frame, -60, 60, 210, heavy=True)
    for movement in (rising, flying):
        movement.track("wind", image=[(frame, frame // 3 % 3) for frame in range(0, movement.frames, 3)])
    rig.save(["impact5_2"])


def bake(pack):
    bake_whirlwind(pack)
    for colossus, suffix in zip(COLOSSI, TIER_SUFFIXES):
        with pack.page(f"tier{colossus.tier}"):
            rig = boss_rig(pack, "eb02" + suffix, colossus.parts(), (150, 240), shadow=100)
            stand = rig.movement("stand", 48, blend=6).wave("chest", y=3).wave("head", phase=-0.15, y=2)
            stand.wave("nearFist", phase=-0.25, y=7, r=3).wave("farFist", phase=-0.35, y=7, r=-3)
            walk = motions.walk(rig, legs=("farLeg", "nearLeg"), frames=52, loop=True, swing=20, bounce=7)
            walk.wave("nearFist", x=18, r=-14).wave("farFist", x=-18, r=14).wave("chest", r=3)
            limp = dict(head=P(30, x=20, y=26), nearFist=P(-80, x=20, y=36), farFist=P(80, x=-20, y=36), chest=P(y=24))
            add_reactions(rig, colossus.fire, limp=limp)
            rig.movement("fury", 40, blend=4).pose(16, "back", **FISTS_UP, **SHOUT).pose(40)
            for attack in (hammer, flying_fist, summons, sand_spikes, sandstorm):
                attack(rig, colossus)
            rig.save(LOOPS)
