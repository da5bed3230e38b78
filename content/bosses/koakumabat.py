"""The koakumabat of the mine: an imp of a bat that is never where it just was."""

from dataclasses import dataclass

from content.bosses import omens
from content.bosses.figure import LOOPS, TIER_SUFFIXES, Part, add_reactions, boss_rig, draw_figure, glare, moods, strike
from content.kit import effects
from content.kit.canvas import at, clip, cord, flat, gem, glow, line, linear, piece, shine
from content.kit.palette import BLUSH, BONE, GOLD, INK, MOUTH, WHITE, light, shade
from content.kit.rig import P
from content.kit.shapes import blob, heart, leaf, mirrored, moved, oval, polar, taper, twinkle

CENTRE = 112


@dataclass(frozen=True)
class Imp:
    tier: int
    fur: str
    ruff: str
    membrane: str
    horn: str
    eyes: str
    magic: str

    def parts(self):
        return [
            Part("tail", self.draw_tail, (-20, -52)),
            Part("farWing", lambda: self.draw_wing(-1), (-34, -104)),
            Part("nearWing", lambda: self.draw_wing(1), (38, -104)),
            Part("feet", self.draw_feet, (2, -44)),
            Part("belly", self.draw_belly, (0, -80)),
            Part("head", None, (4, -108)),
            Part("farEar", lambda: self.draw_ear(-1), (-34, -172), "head"),
            Part("nearEar", lambda: self.draw_ear(1), (42, -172), "head"),
            Part("skull", self.draw_head, (4, -108), "head"),
            Part("face", moods(self.draw_face), (12, -140), "head"),
        ]

    def draw_wing(self, side):
        with at(2 + 36 * side, -104, flip=side < 0):
            wing = "M0 -8Q30 -30 62 -92Q128 -92 168 -34Q134 -40 132 6Q100 -14 84 28Q56 2 36 36Q20 16 0 22Z"
            piece(wing, linear(50, -90, 90, 30, shade(self.membrane, 0.4), self.membrane, light(self.membrane, 0.3)), 5)
            with clip(wing):
                if self.tier == 1:
                    flat(heart(92, -26, 11) + heart(54, -12, 8) + heart(128, -46, 7), light(self.membrane, 0.7))
                if self.tier == 2:
                    stars = ((94, -24, 11), (56, -10, 8), (132, -48, 8), (106, -58, 5), (30, 2, 5), (70, -44, 4))
                    flat("".join(twinkle(*each, waist=0.2) for each in stars), "#fff6c8")
            for x, y, bend in ((132, 6, 118), (84, 28, 86), (36, 36, 58)):
                piece(taper([(62, -90), (bend - 8, -40), (x, y)], 6, 4.5, 1.5), self.fur, 0, width=1.1)
            piece(taper([(62, -92), (122, -78), (172, -30)], 11, 8, 1), self.fur, 2.5, width=1.7)
            piece(taper([(-4, 0), (32, -36), (62, -92)], 20, 13, 12), self.fur, 3)
            piece(taper([(62, -94), (58, -110), (44, -118)], 12, 8, 0), self.horn, 2, width=1.6)
            piece(oval(62, -92, 8.5), self.fur, 2.5, width=1.7)

    def draw_tail(self):
        cord("M-20 -52C-52 -14 -96 -12 -92 -40C-90 -54 -106 -58 -116 -46", self.fur, 6, outline=2)
        glow(-122, -38, 28, self.magic, 0.6)
        piece(moved(heart(0, 0, 15), -122, -38, 40), self.magic, 3, width=1.8)

    def draw_feet(self):
        for x in (-16, 22):
            for angle in (62, 90, 118):
                piece(leaf(x, -30, 19, 7, angle), self.horn, 1.5, width=1.3)
            piece(oval(x, -38, 12, 13), self.fur, 3)

    def draw_belly(self):
        piece(oval(2, -76, 44, 41), self.fur, 8, width=2.4)
        piece(oval(8, -66, 26, 25), light(self.fur, 0.4), 4, width=0)
        ruff = blob((-48, -108), (-52, -88, 0), (-34, -90), (-30, -72, 0), (-14, -80), (6, -58, 0), (24, -80), (40, -72, 0), (42, -90), (58, -88, 0), (52, -108))  # fmt: skip
        piece(ruff, self.ruff, 4)
        piece(moved(mirrored("M0 0L20 -11Q25 0 20 11Z"), 7, -86), self.membrane, 2.5, width=1.5)
        piece(oval(7, -86, 8.5), GOLD, 1.5, width=1.4)
        gem(7, -86, 5.2, self.magic)

    def draw_ear(self, side):
        with at(4 + 38 * side, -172, flip=side < 0):
            piece("M-22 -6C-16 -40 8 -66 34 -78C44 -46 38 -8 16 20Z", self.fur, 5, width=2.3)
            piece("M-6 -4C-2 -28 12 -48 27 -58C31 -36 26 -12 14 6Z", self.membrane, 4, width=0)
            line("M6 -14L22 -22M10 -28L24 -36", shade(self.membrane, 0.4), 1.5)
            if self.tier:
                cord(oval(38, -26, 6, 7), GOLD, 2.4, outline=1.2)

    def draw_head(self):
        with at(4, -144):
            reach = 1 + 0.22 * self.tier
            horn = taper([(18, -36), (27, -36 - 18 * reach), (17, -36 - 36 * reach)], 18, 13, 0)
            piece(mirrored(horn), self.horn, 3)
            cheek = ((56, -22), (62, 2), (76, 10, 0), (62, 17), (68, 29, 0), (44, 34))
            head = blob(
                (0, -48), (34, -42), *cheek, (0, 46), *((-x, *rest) for x, *rest in reversed(cheek)), (-34, -42)
            )
            piece(head, linear(0, -48, 0, 46, light(self.fur, 0.12), self.fur), 7, width=2.4)
            piece(
                "M-14 -42Q-10 -58 -2 -62Q0 -54 4 -52Q10 -58 16 -56Q12 -48 14 -42Q2 -26 -14 -42Z",
                self.ruff,
                2.5,
                width=1.6,
            )
            shine(38, -30, 10, 3.5, 32, 0.4)
            if self.tier == 2:
                piece("M-17 -44L-22 -70L-9 -58L0 -78L9 -58L22 -70L17 -44Q0 -40 -17 -44Z", GOLD, 3, width=1.7)
                gem(0, -52, 4.5, self.magic)

    def draw_face(self, mood):
        flat(oval(-34, -126, 9, 5) + oval(54, -127, 7, 4.5), BLUSH, 0.55)
        glare(-14, -148, self.eyes, mood, 1.5, white="#fff6d0", slit=True)
        glare(36, -148, self.eyes, mood, 1.36, flip=True, white="#fff6d0", slit=True)
        piece(heart(12, -134, 5), "#ff8fb0", 1, width=1.1)
        depth = {"calm": 16, "shout": 34}.get(mood, 12)
        grin = f"M-14 -124Q12 -118 38 -125C32 {depth - 122} -8 {depth - 122} -14 -124Z"
        piece(grin, MOUTH, 0, width=1.5)
        with clip(grin):
            flat(oval(10, depth * 0.8 - 122, 13, 6), BLUSH)
        piece("M-8 -122L-2 -108L3 -121ZM21 -121L26 -108L32 -123Z", WHITE, 0, width=0.9)


IMPS = (
    Imp(0, "#8f68dc", "#f0e4ff", "#e86ab8", BONE, "#ffb52e", "#ff5db1"),
    Imp(1, "#c93a5e", "#fff0e4", "#ff9a6a", GOLD, "#3fd8c8", "#ff6a4a"),
    Imp(2, "#d8def5", "#33305e", "#3d86f0", "#6fe6ff", "#ff3d5e", "#6fd8ff"),
)

SHOUT = {"face": "shout"}


def wings(angle, size=1):
    """Both wings lowered by `angle`."""
    return dict(nearWing=P(angle, s=size), farWing=P(-angle, s=size))


def portrait(tier=0):
    """About 420 by 255 points, hovering above the origin."""
    draw_figure(IMPS[tier].parts())


def draw_batling(colour):
    glow(0, 0, 30, colour, 0.55)
    shape = mirrored("M0 -6L6 -14L8 -5Q18 -20 30 -10Q22 -8 22 0Q14 -4 11 5Q5 3 0 11Z")
    line(shape, colour, 3)
    flat(shape, INK)
    flat(oval(-3.4, -1, 1.8) + oval(3.4, -1, 1.8), light(colour, 0.7))


def swarm(movement, frame, y, imp, count=8, reach=170, **more):
    batling = effects.picture(movement, draw_batling, imp.magic)
    effects.scatter(movement, batling, frame, 0, y, count, reach, 22, r=(-15, 15), **more)


def flap(movement, beats):
    movement.wave("nearWing", beats, around=P(10), r=24).wave("farWing", beats, around=P(-10), r=-24)
    return movement.wave("body", beats, y=-8).wave("tail", beats, -0.25, r=10).wave("feet", beats, -0.2, y=3)


def wing_cut(movement, frame, imp, heavy=False):
    """Both sides at once, because the imp darts back and forth past the hero while it attacks."""
    effects.slash(movement, frame - 2, 10, -CENTRE, imp.magic, 165, -80, 80)
    effects.slash(movement, frame - 2, -10, -CENTRE, imp.magic, 165, 260, 100)
    strike(movement, frame, -165, 165, 220, heavy)


def swoop(rig, imp):
    cut = rig.movement("attack1", 66, blend=4).pose(14, "out", body=P(y=-40), **wings(-42))
    cut.pose(34, body=P(y=-54, squash=0.92), **wings(-52)).pose(40, "in", body=P(y=20), **wings(60, 1.1), **SHOUT)
    cut.pose(50, body=P(y=14), **wings(54), **SHOUT).pose(66)
    omens.gather(cut, 4, 36, 0, -230, imp.magic, 110)
    omens.warn(cut, 6, 39, -165, 165)
    wing_cut(cut, 40, imp)


def drill(rig, imp):
    spin = rig.movement("attack2", 76, blend=4).pose(14, "out", body=P(-24, y=-16), **wings(-40))
    dive = dict(body=P(84, y=40), nearEar=-24, farEar=24, **wings(96, 0.72), **SHOUT)
    spin.pose(24, "in", **dive).pose(60, **dive).pose(76)
    spin.track("body", sx=[(24, 1), *((frame, 0.55 if frame % 8 else 1) for frame in range(28, 60, 4)), (62, 1)])
    omens.gather(spin, 0, 24, 60, -CENTRE, omens.DANGER, 110)
    for frame in range(24, 58, 5):
        effects.ring(spin, frame, 0, -72, imp.magic, 32, 14, flatten=3, z=50)
        effects.sparks(spin, frame, -40, -72, imp.magic, 2, 170, 12, fan=(160, 200), size=2)
    for frame in (30, 42, 54):
        strike(spin, frame, -70, 130, 130, lift=10)


def frenzy(rig, imp):
    """Both cuts fall in the first second, after which the highest tier breaks off."""
    cuts = rig.movement("attack3", 72, blend=4).pose(22, "out", body=P(y=-44, s=1.1), **wings(-50))
    cuts.pose(32, "in", body=P(14, y=16), **wings(60), **SHOUT).pose(44, "out", body=P(y=-30), **wings(-46), **SHOUT)
    cuts.pose(53, "in", body=P(-14, y=16), **wings(64, 1.15), **SHOUT).pose(72)
    omens.warn(cuts, 0, 31, -165, 165)
    swarm(cuts, 4, -CENTRE, imp)
    swarm(cuts, 48, -CENTRE, imp, reach=220)
    wing_cut(cuts, 32, imp)
    wing_cut(cuts, 53, imp, heavy=True)


def conjure(rig, imp):
    """The volley of bat geysers follows this movement."""
    call = rig.movement("attack4", 60, blend=4).pose(18, body=P(squash=1.1), **wings(80, 0.8))
    call.pose(34, "back", body=P(y=-40), **wings(-30, 1.15), **SHOUT).pose(
        48, body=P(y=-36), **wings(-24), **SHOUT
    ).pose(60)
    sigil = effects.picture(call, effects.draw_sigil, imp.magic)
    call.sprite(sigil, 6, 60, z=-1, x=0, y=-150, s=(0.5, 2.2, 2.3), r=(0, 60, 90), alpha=(0, 1, 1, 1, 0))
    swarm(call, 32, -140, imp, 10, 260)


def screech(rig, imp):
    wrapped = dict(body=P(squash=1.14), head=P(y=8), **wings(84, 0.8))
    breath = (
        rig.movement("impact", 56, blend=4)
        .pose(26, body=P(y=-50, s=1.15), **wings(-40, 1.1), **SHOUT)
        .pose(56, **wrapped)
    )
    omens.gather(breath, 4, 54, 0, -140, imp.magic, 210)

    cry = rig.movement("attack5", 76, blend=4).pose(30, **wrapped)
    spread = dict(body=P(y=-14, s=1.1), head=P(s=1.1), nearEar=14, farEar=-14, **wings(-18, 1.15), **SHOUT)
    cry.pose(36, "back", **spread).pose(58, **spread).pose(76)
    omens.warn(cry, 0, 37, -240, 240)
    for frame in (34, 40, 46):
        effects.ring(cry, frame, 0, -CENTRE, imp.magic, 250, 20)
    strike(cry, 40, -240, 240, 300, heavy=True)


def add_geyser(rig, imp):
    """The game takes this missile from the first tier's file, so the movement hides the imp."""
    geyser = rig.movement("attack4_1", 78).hold(body=P(alpha=0))
    omens.warn(geyser, 0, 44, -52, 52)
    pillar = effects.picture(geyser, omens.draw_comet, imp.magic)
    geyser.sprite(
        pillar, 42, 68, x=0, y=(-50, -150, -160), r=-90, sx=(0.4, 1.3, 1.4), sy=(1.7, 1.6, 0.3), alpha=effects.FADE
    )
    batling = effects.picture(geyser, draw_batling, imp.magic)
    for i in range(8):
        x = polar(38, 137 * i)[0]
        geyser.sprite(batling, 42 + 2 * i, 62 + 2 * i, x=(x / 2, x), y=(-10, -300), r=x / 2, alpha=(1, 1, 1, 0))
    effects.ring(geyser, 43, 0, -2, imp.magic, 80, flatten=0.25)
    strike(geyser, 46, -52, 52, 260)


def bake(pack):
    for imp, suffix in zip(IMPS, TIER_SUFFIXES):
        with pack.page(f"tier{imp.tier}"):
            rig = boss_rig(pack, "eb04" + suffix, imp.parts(), (140, 200), centre=CENTRE)
            flap(rig.movement("stand", 44, blend=6), 1).wave("nearEar", r=4).wave("farEar", r=-4)
            flap(rig.movement("move", 28, loop=True, blend=6), 1).hold(body=12, head=-6)
            flap(rig.movement("fury", 40, blend=4), 3).hold(**SHOUT)
            add_reactions(
                rig, imp.magic, {"face": "hurt", **wings(-30, 0.9)}, dict(nearEar=50, farEar=-50, **wings(55))
            )
            for attack in (swoop, drill, frenzy, conjure, screech):
                attack(rig, imp)
            if imp.tier == 0:
                add_geyser(rig, IMPS[2])
            rig.save(LOOPS)
