"""The mushroom king of the plains: a portly monarch who fights with sceptre, cap and belly."""

from dataclasses import dataclass

from content.bosses import omens
from content.bosses.figure import LOOPS, TIER_SUFFIXES, Part, add_reactions, boss_rig, draw_figure, glare, moods, strike
from content.kit import effects, motions
from content.kit.canvas import at, clip, cord, flat, gem, glow, line, linear, piece, shine
from content.kit.faces import mouth
from content.kit.palette import BLUSH, GOLD, INK, WHITE, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, capsule, leaf, mirrored, moved, oval, star, taper, twinkle


@dataclass(frozen=True)
class King:
    tier: int
    cap: str
    spots: str
    flesh: str
    cape: str
    metal: str
    jewel: str
    spores: str

    def parts(self):
        return [
            Part("cape", self.draw_cape, (-20, -84)),
            Part("farArm", lambda: self.draw_arm(-48, -72, -72, -44), (-48, -72)),
            Part("farFoot", lambda: self.draw_foot(-28), (-26, -24)),
            Part("nearFoot", lambda: self.draw_foot(28), (26, -24)),
            Part("stem", self.draw_stem, (0, -20)),
            Part("gills", self.draw_gills, (0, -140), "stem"),
            Part("face", moods(self.draw_face), (14, -104), "stem"),
            Part("cap", self.draw_cap, (0, -140), "stem"),
            Part("crown", self.draw_crown, (8, -220), "cap"),
            Part("arm", None, (52, -68), "stem"),
            Part("sceptre", self.draw_sceptre, (88, -56), "arm"),
            Part("hand", lambda: self.draw_arm(56, -66, 88, -56), (52, -68), "arm"),
        ]

    def draw_cape(self):
        cloth = "M20 -96L-44 -98C-74 -74 -96 -40 -122 -12C-92 2 -50 0 10 -6Z"
        piece(cloth, linear(0, -90, -80, 0, self.cape, shade(self.cape, 0.25)), 7)
        line("M-52 -70Q-70 -40 -84 -14M-44 -52Q-54 -30 -60 -12", shade(self.cape, 0.55), 2.2)
        piece("".join(oval(x, -8 + 0.004 * (x + 70) * -(x + 70) / 2, 11, 8) for x in range(-114, -20, 15)), WHITE, 3)
        flat("".join(leaf(x, -13, 9, 4, 90) for x in (-102, -78, -56)), INK)

    def draw_foot(self, x):
        piece(moved("M-20 -2C-24 -24 6 -30 14 -16C24 -16 28 -22 30 -24C38 -10 28 0 14 0Z", x), shade(self.cape, 0.2), 4)
        gem(x + 30, -25, 4, self.metal)

    def draw_arm(self, x0, y0, x1, y1):
        piece(capsule(x0, y0, x1, y1, 11, 9), self.flesh, 4)
        piece(oval(x1, y1, 13, 12), WHITE, 4)
        line(f"M{x1 + 3} {y1 - 4}L{x1 + 11} {y1 - 4}M{x1 + 3} {y1 + 3}L{x1 + 11} {y1 + 3}", width=1.3)

    def draw_stem(self):
        stem = "M-46 -150C-50 -112 -70 -84 -68 -52C-66 -20 -36 -12 2 -12C42 -12 70 -22 70 -54C70 -84 54 -112 50 -150Z"
        piece(stem, self.flesh, 9, width=2.4)
        with clip(stem):
            piece("M-80 -74Q4 -44 80 -76L80 0L-80 0Z", self.cape, 9)
            piece("M2 -60L34 -60L40 -8L-4 -8Z", light(self.flesh), 3, width=1.4)
            piece("M-80 -44Q4 -22 80 -46L80 -35Q4 -10 -80 -33Z", shade(self.cape, 0.7), 0, width=1.4)
        piece(oval(19, -29, 13, 11), self.metal, 3, width=1.6)
        gem(19, -29, 6, self.jewel)
        ruff = [(x, -60 - 0.0042 * (x - 4) ** 2) for x in range(-60, 70, 16)]
        piece("".join(oval(x, y, 12, 10) for x, y in ruff), WHITE, 3.5)
        flat("".join(leaf(x, y - 4, 9, 4, 90) for x, y in ruff[::2]), INK)

    def draw_gills(self):
        gills = "M-104 -150C-90 -124 -60 -126 -49 -130Q2 -146 53 -130C66 -126 94 -126 108 -152Z"
        piece(gills, shade(self.flesh, 0.3), 0)
        with clip(gills):
            line("".join(f"M{x} -156L{x * 0.66} -122" for x in range(-112, 120, 11)), shade(self.flesh, 0.65), 1.4)

    def draw_face(self, mood):
        flat(oval(-26, -94, 10, 6) + oval(52, -94, 6, 5), BLUSH, 0.6)
        glare(-6, -113, self.jewel, mood, 1.15)
        glare(35, -113, self.jewel, mood, 1.02, flip=True)
        if mood == "calm":
            mouth(17, -77, "frown", 2)
        else:
            mouth(17, -82, "shout", 3.6 if mood == "shout" else 2.4)
        whisker = "M0 -5C12 -13 22 -2 32 -3C38 -4 40 -9 38 -14C52 -6 44 12 26 12C14 12 5 8 0 3Z"
        piece(moved(mirrored(whisker), 17, -91), light(self.spots, 0.3), 3, width=1.6)
        line(moved(mirrored("M8 0Q22 8 38 3"), 17, -91), shade(self.spots, 0.35), 1.2)
        piece(oval(18, -97, 9.5, 8), "#ffab8f", 3, width=1.6)
        shine(20, -100, 3.2)

    def draw_cap(self):
        if self.tier == 1:
            for x, y, angle in ((-92, -184, -150), (-58, -212, -124), (62, -212, -56), (96, -184, -30)):
                piece(moved(taper([(-6, 0), (14, 0), (32, -6)], 20, 12, 0), x, y, angle), self.metal, 3)
        if self.tier == 2:
            for x, y, angle, size in ((-76, -200, -36, 1), (-98, -176, -58, 0.7), (84, -194, 42, 0.8)):
                self.draw_sprout(x, y, angle, size)
        cap = "M-114 -152C-116 -198 -62 -228 2 -228C66 -228 118 -198 118 -154C118 -138 96 -140 74 -141Q2 -152 -72 -140C-96 -138 -114 -138 -114 -152Z"
        piece(cap, linear(0, -228, 0, -140, light(self.cap, 0.16), self.cap, shade(self.cap, 0.16)), 9, width=2.6)
        with clip(cap):
            for x, y, r, angle in ((-72, -178, 20, -28), (-18, -200, 17, -8), (48, -182, 23, 14), (102, -168, 13, 50), (-18, -163, 10, 0), (-108, -158, 9, 0), (58, -218, 9, 22), (-58, -214, 8, -24)):  # fmt: skip
                if self.tier == 2:
                    glow(x, y, r * 1.9, self.spots, 0.55)
                    flat(star(x, y, r * 0.85, r * 0.42, 5, angle), self.spots)
                else:
                    piece(moved(oval(0, 0, r, r * 0.7), x, y, angle), self.spots, 2.5, shade(self.cap, 0.4), 0.9)
        shine(78, -203, 13, 4, 34, 0.55)
        if self.tier == 1:
            for x, length in ((-92, 20), (-66, 11), (78, 14), (102, 24)):
                drip = blob((x - 11, -146), (x + 11, -146), (x + 4, -138), (x + 5, -138 + length), (x - 5, -138 + length), (x - 4, -138))  # fmt: skip
                piece(drip, self.spores, 2, width=1.3)

    def draw_sprout(self, x, y, angle, size):
        with at(x, y, angle, size):
            glow(0, -24, 34, self.spores, 0.6)
            cord("M0 6L0 -20", self.flesh, 7)
            piece("M-17 -18C-16 -40 16 -40 17 -18Q0 -13 -17 -18Z", self.spores, 3, width=1.6)

    def draw_crown(self):
        with at(8, -220, 7, 1 + 0.08 * self.tier):
            piece(oval(0, -18, 24, 18), self.cape, 4)
            piece("M-29 0L-38 -36L-17 -19L0 -46L17 -19L38 -36L29 0Q0 7 -29 0Z", self.metal, 4)
            piece("M-31 -7Q0 0 31 -7L29 2Q0 10 -29 2Z", WHITE, 2, width=1.5)
            for x, y in ((-38, -37), (0, -47), (38, -37)):
                gem(x, y, 4.5, light(self.metal))
            gem(0, -17, 6.5, self.jewel)

    def draw_sceptre(self):
        with at(88, -56, 38):
            cord("M0 24L0 -74", self.metal, 6, outline=2)
            gem(0, 26, 5, self.jewel)
            piece(oval(0, -66, 10, 5), self.metal, 2)
            glow(0, -88, 44, self.spores, 0.5)
            piece("M-25 -74C-26 -112 26 -112 25 -74Q0 -66 -25 -74Z", self.jewel, 5)
            flat(oval(-11, -84, 5, 4) + oval(9, -92, 6, 4) + oval(13, -78, 4, 3), WHITE, 0.9)
            flat(twinkle(22, -102, 9), WHITE)


KINGS = (
    King(0, "#ee4540", "#fff6e0", "#ffeccb", "#4a63d8", GOLD, "#ff9b3d", "#ffd45c"),
    King(1, "#8f45cf", "#d9f58a", "#eee6c9", "#2f8f68", "#cfd6e6", "#a6e03c", "#9be04a"),
    King(2, "#3346b8", "#c8fbff", "#ece6ff", "#b8347e", GOLD, "#3fd8ff", "#6febff"),
)

SHOUT = {"face": "shout"}
CROUCH = dict(body=P(squash=1.28), cap=P(y=10), arm=25, farArm=30)
STRETCH = dict(cap=P(y=8, sx=0.92), arm=-50, farArm=80, cape=-22, **SHOUT)
SPLAT = dict(body=P(squash=1.4), cap=P(y=12, sx=1.06), crown=P(y=-26), arm=20, cape=14, **SHOUT)
# Far enough up to be out of sight at any zoom.
SKY = -760


def portrait(tier=0):
    """About 290 by 270 points, feet at the origin."""
    draw_figure(KINGS[tier].parts())


def sceptre_blow(rig, king):
    blow = rig.movement("attack1", 62, blend=4)
    raised = dict(stem=-14, arm=P(-52, x=22, y=-20), sceptre=P(-6, s=1.15), cap=-5, farArm=30)
    blow.pose(20, "out", body=P(squash=0.92), **raised).pose(28, body=P(-3, squash=0.9), **raised)
    down = dict(stem=15, arm=P(12, x=14), sceptre=P(22, s=1.15), cap=5, cape=14, **SHOUT)
    blow.pose(33, "in", body=P(x=12, squash=1.12), **down).pose(44, body=P(x=10), **down).pose(62)
    omens.warn(blow, 6, 32, 40, 230)
    effects.slash(blow, 30, 60, -80, king.spores, 160, -100, 30)
    omens.quake(blow, 33, 180, king.spores, 70)
    strike(blow, 33, 20, 230, 190)


def cap_charge(rig, king):
    charge = rig.movement("attack2", 80, blend=4).event("attack2offsetx", *range(34, 58, 3))
    lowered = dict(stem=34, cap=14, arm=-14, farArm=50, cape=18)
    charge.pose(14, "out", body=P(x=-24, squash=1.08), **lowered).pose(32, body=P(x=-38, squash=1.14), **lowered)
    charge.pose(37, "out", body=P(12, x=-20), **lowered, **SHOUT).pose(57, body=P(14, x=-20), **lowered, **SHOUT)
    charge.pose(67, "out", body=P(-8), cap=-8).pose(80)
    charge.wave("farFoot", 7, r=30).wave("nearFoot", 7, 0.5, r=30)
    omens.warn(charge, 4, 33, 70, 330)
    for frame in range(14, 56, 7):
        effects.smoke(charge, frame, -70, -8, count=2, reach=60, fan=(180, 230))
    for frame in (36, 44, 52):
        effects.slash(charge, frame, 50, -100, king.spores, 135, -70, 70, r=0)
    strike(strike(charge, 43, 0, 170, 190), 56, 0, 170, 190, heavy=True)


def sky_drop(rig, king):
    """Two movements: between them the game puts the king above the hero."""
    leap = rig.movement("attack3", 52, blend=4).pose(24, "out", **CROUCH).pose(30, **CROUCH)
    leap.pose(34, "out", body=P(y=-90, squash=0.72), **STRETCH).pose(52, "linear", body=P(y=SKY, squash=0.8), **STRETCH)
    leap.track("shadow", s=[(30, 1), (50, 0)])
    omens.quake(leap, 31, 0, king.spores, 100)

    drop = rig.movement("attack6", 96).pose(0, body=P(y=SKY), **STRETCH).pose(38, body=P(y=SKY), **STRETCH)
    drop.pose(52, "in", body=P(squash=0.78), **STRETCH).pose(56, "out", **SPLAT)
    drop.pose(76, body=P(squash=0.92), crown=P(y=-6)).pose(96).track("shadow", s=[(0, 0), (52, 1.3), (70, 1)])
    omens.warn(drop, 0, 52, -150, 150)
    omens.quake(drop, 52, 0, king.spores, 160)
    omens.rubble(drop, 52, 0, "#a9703f", 8, 190)
    effects.smoke(drop, 54, 0, -130, king.spores, 8, 190, 34)
    strike(drop, 53, -150, 150, 200, heavy=True)
    for name in ("block", "ignore"):
        leap.track(name, y=[(32, 0), (52, SKY)])
        drop.track(name, y=[(38, SKY), (52, 0, "in")])


def belly_flop(rig, king):
    flop = rig.movement("attack4", 58, blend=3).pose(5, "out", **CROUCH)
    flop.pose(20, "out", body=P(10, y=-130, squash=0.88), **STRETCH).pose(34, "in", body=P(4, squash=0.85), **STRETCH)
    flop.pose(38, "out", **SPLAT).pose(58)
    omens.warn(flop, 6, 34, -120, 120)
    omens.quake(flop, 34, 0, king.spores, 115)
    strike(flop, 35, -120, 120)
    for name in ("block", "ignore"):
        flop.track(name, y=[(5, 0), (20, -130, "out"), (34, 0, "in")])


def spore_spin(rig, king):
    swell = rig.movement("impact", 72, blend=4).pose(16, **CROUCH)
    swell.pose(56, body=P(s=1.16), cap=P(s=1.1), arm=-60, farArm=70, **SHOUT).pose(72, body=P(squash=1.15), **SHOUT)
    omens.gather(swell, 6, 60, 0, -130, king.spores, 190)
    effects.smoke(swell, 48, 0, -170, king.spores, 9, 170, size=1.4)

    spin = rig.movement("attack5", 36).hold(arm=20, sceptre=30, farArm=50, cape=24, **SHOUT)
    for half_turn, side in enumerate((1, -1, 1, -1)):
        frame = 9 * half_turn
        spin.track(
            "body", sx=[(frame, side), (frame + 4, 0.8 * side), (frame + 5, -0.8 * side, "hold"), (frame + 9, -side)]
        )
    spin.wave("body", r=7, y=5, around=P(y=-5))
    for frame, y in ((2, -50), (12, -150), (20, -80)):
        effects.ring(spin, frame, 0, y, king.spores, 160, 15, flatten=0.25)
    effects.smoke(spin, 14, 0, -110, king.spores, 5, 160, 20, fan=(0, 360))
    strike(spin, 24, -135, 135, 200)


def tantrum(rig):
    fury = rig.movement("fury", 48, blend=4)
    for frame, side, foot in ((0, 1, "farFoot"), (24, -1, "nearFoot")):
        fury.pose(frame + 12, "out", body=P(9 * side, y=-12), arm=-50, farArm=70, crown=P(y=-18), **{foot: P(y=-16)})
        fury.pose(frame + 19, "in", body=P(squash=1.16), arm=10)
        effects.smoke(fury, frame + 6, 70 * side, -220, WHITE, 3, 70, 18)
    fury.pose(48).hold(**SHOUT)


def bake(pack):
    for king, suffix in zip(KINGS, TIER_SUFFIXES):
        with pack.page(f"tier{king.tier}"):
            rig = boss_rig(pack, "eb01" + suffix, king.parts(), (140, 220), shadow=92)
            motions.idle(rig, sway=("cape", "arm", "crown"), frames=48).wave("cap", phase=-0.2, y=3)
            walk = motions.walk(rig, legs=("farFoot", "nearFoot"), frames=40, loop=True, swing=26, bounce=9)
            walk.wave("cap", phase=-0.2, r=4).wave("cape", 2, around=P(7), r=5).wave("arm", r=9).wave("farArm", r=-16)
            add_reactions(rig, king.spores, limp=dict(cap=P(-16, y=18), crown=P(-70, x=-90, y=10), arm=40))
            tantrum(rig)
            for attack in (sceptre_blow, cap_charge, sky_drop, belly_flop, spore_spin):
                attack(rig, king)
            rig.save(LOOPS)
