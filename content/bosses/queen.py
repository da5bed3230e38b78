"""The wasp queen of the jungle, with her stings."""

from dataclasses import dataclass

from content.bosses import omens
from content.bosses.figure import (
    LOOPS,
    TIER_SUFFIXES,
    Part,
    add_reactions,
    boss_rig,
    draw_figure,
    glare,
    moods,
    strike,
)
from content.kit import effects
from content.kit.canvas import at, clip, cord, flat, gem, glow, line, linear, piece, shine
from content.kit.faces import mouth
from content.kit.palette import BLUSH, GOLD, WHITE, light, shade
from content.kit.rig import P
from content.kit.shapes import leaf, moved, oval, polar, star, taper

HONEY = "#ffb52e"
WINGS = {"highWing": (-122, 150, 1), "lowWing": (-166, 122, 1), "farWing": (-62, 126, -1)}


@dataclass(frozen=True)
class Queen:
    tier: int
    shell: str
    stripes: str
    hair: str
    wing: str
    metal: str
    venom: str

    def parts(self):
        wings = [Part(name, lambda w=wing: self.draw_wing(*w[:2]), (-4, -150)) for name, wing in WINGS.items()]
        return [
            *wings,
            Part("tail", self.draw_tail, (2, -108)),
            Part("legs", self.draw_legs, (14, -104)),
            Part("farArm", lambda: self.draw_arm("M-8 -144L-34 -128L-22 -112", -20, -111), (-8, -144)),
            Part("thorax", self.draw_thorax, (8, -108)),
            Part("head", self.draw_head, (14, -160), "thorax"),
            Part("face", moods(self.draw_face), (22, -186), "head"),
            Part("feelers", self.draw_feelers, (18, -226), "head"),
            Part("crown", self.draw_crown, (12, -228), "head"),
            Part("arm", None, (30, -142), "thorax"),
            Part("lance", self.draw_lance, (72, -124), "arm"),
            Part("hand", lambda: self.draw_arm("M30 -142L48 -120L70 -124", 72, -124), (30, -142), "arm"),
        ]

    def draw_wing(self, angle, length):
        with at(-4, -150, angle, length / 140):
            wing = "M0 0C30 -26 100 -46 132 -20C152 0 126 26 90 26C56 26 24 12 0 0Z"
            flat(wing, linear(0, 0, 140, 0, (WHITE, 0.85), (light(self.wing), 0.7), (self.wing, 0.85)))
            veins = (
                "M0 0Q70 -16 134 -14M0 0Q70 8 122 14M52 -9L64 -28M88 -13L104 -30M60 6L76 -12M96 10L108 -14M70 8L78 25"
            )
            line(veins, shade(self.wing, 0.35), 1.3, 0.8)
            if self.tier == 2:
                gem(116, -2, 8, self.venom)
            shine(96, -22, 18, 3.5, -2, 0.8)
            line(wing, shade(self.wing, 0.8), 2.4)

    def draw_tail(self):
        piece(taper([(-22, -40), (0, -20), (34, -12)], 22, 11, 0), self.metal, 3)
        glow(30, -12, 18, self.venom, 0.8)
        if self.tier:
            for x, y, angle in ((-62, -116, -120), (-84, -92, -165), (-80, -60, 160)):
                piece(leaf(x, y, 26, 13, angle), self.metal, 2, width=1.5)
        tail = "M8 -112C-20 -136 -84 -130 -88 -82C-90 -46 -50 -24 -8 -24C-4 -44 24 -70 8 -112Z"
        piece(tail, linear(-30, -130, -40, -24, light(self.shell, 0.25), self.shell), 8, width=2.4)
        with clip(tail):
            line("M-62 -128Q-38 -92 18 -92M-96 -90Q-52 -62 10 -66M-78 -44Q-44 -36 -2 -42", self.stripes, 13)
            flat("M-96 -90Q-70 -30 0 -32L0 -10L-100 -10Z", "#45286e", 0.22)
        shine(-42, -116, 16, 4.5, -8, 0.7)
        line(tail, width=2.6)

    def draw_legs(self):
        for x in (0, 14):
            cord(moved("M12 -104L30 -80L18 -58", x, -x / 3), self.stripes, 6.5)
            piece(moved(leaf(19, -62, 24, 11, 78), x, -x / 3), self.metal, 2, width=1.5)

    def draw_arm(self, path, x, y):
        cord(path, self.stripes, 7, outline=1.8)
        piece(oval(x, y, 8), self.shell, 2.5, width=1.6)

    def draw_thorax(self):
        for angle in (158, 22, 124, 56, 90):
            piece(leaf(10, -114, 36, 20, angle), self.hair, 3, width=1.6)
        piece("M-12 -152L36 -152C38 -130 26 -122 22 -108L-2 -108C-4 -122 -14 -130 -12 -152Z", self.stripes, 4)
        line("M6 -134L20 -127L7 -122L18 -116", self.metal, 1.6)
        piece(oval(10, -110, 16, 5), self.metal, 2, width=1.4)
        piece("".join(oval(x, y, 12, 11) for x, y in ((-18, -158), (-6, -150), (12, -147), (30, -150), (42, -158))), "#fff6e0", 4)  # fmt: skip
        piece(star(14, -140, 10, 8.7, 3), self.metal, 1.5, width=1.3)
        gem(14, -140, 5, self.venom)

    def draw_head(self):
        with at(16, -194):
            for x, y, r in ((-44, 30, 11), (-45, 15, 14), (-42, -3, 16), (44, 24, 9), (44, 10, 12)):
                piece(oval(x, y, r * 1.1, r), self.hair, 4)
            piece("M-38 -6C-40 -46 42 -46 42 -6C42 18 24 34 6 34C-16 34 -36 20 -38 -6Z", "#ffe6b8", 4, width=2.2)
            fringe = "M-42 8C-54 -36 -14 -46 6 -42C34 -46 54 -24 44 4C38 -10 22 -14 10 -26C0 -10 -28 -14 -42 8Z"
            piece(fringe, self.hair, 4, width=2.2)
            line("M-32 -16Q-24 -32 -6 -33M22 -33Q34 -28 37 -18", light(self.hair, 0.6), 2.4)

    def draw_face(self, mood):
        flat(oval(-6, -177, 7, 4) + oval(48, -178, 5, 3.5), BLUSH, 0.7)
        for x, size, flip in ((6, 1, False), (40, 0.88, True)):
            if mood in ("calm", "shout"):
                with at(x, -191, scale=size, flip=flip):
                    line("M-11 -9L-19 -11M-12 -4L-19 -3", width=2.2)
            glare(x, -191, self.venom, mood, size, flip)
        mouth(24, -172, {"calm": "smile", "shout": "fangs"}.get(mood, "oh"), 1.7)

    def draw_feelers(self):
        for path, x, y in (("M-8 -228C-18 -256 -40 -266 -48 -250", -48, -248), ("M40 -228C50 -256 72 -264 80 -248", 80, -246)):  # fmt: skip
            cord(path, self.stripes, 3)
            glow(x, y, 17, self.venom, 0.7)
            gem(x, y, 6, self.venom)

    def draw_crown(self):
        with at(16, -230, 0, 1 + 0.12 * self.tier):
            piece("M-20 0L-26 -22L-13 -13L-10 -28L-4 -18L0 -40L4 -18L10 -28L13 -13L26 -22L20 0Q0 -5 -20 0Z", self.metal, 3, width=1.7)  # fmt: skip
            gem(0, -10, 4.5, self.venom)

    def draw_lance(self):
        with at(72, -124, 16):
            cord("M0 56L0 -60", self.metal, 4.5, outline=1.8)
            glow(0, -78, 36, self.venom, 0.55)
            piece("M-9 -80L0 -126L9 -80Z", "#f4f0ff", 3, width=1.7)
            for y, radius in ((-58, 10), (-78, 12), (-68, 15)):
                piece(oval(0, y, radius, 6.5), HONEY, 2.5, width=1.5)
            gem(0, 58, 4.5, self.venom)


QUEENS = (
    Queen(0, "#ffcb3d", "#5a3a4a", "#f08a2e", "#8fe3ff", GOLD, "#ff5d8f"),
    Queen(1, "#4fdc9a", "#1f5560", "#1fa896", "#d2ff8f", GOLD, "#ffc83d"),
    Queen(2, "#b565f0", "#33264f", "#eee4ff", "#ff8fd8", "#ffd9f0", "#ff3d7a"),
)

SHOUT = {"face": "shout"}
LANCE_UP = dict(arm=-62, lance=46, head=-8, farArm=70, tail=12)
# Longer than the longest sonic dash, whose end cuts the movement short.
SONIC_FRAMES = 540


def portrait(tier=0):
    """About 270 by 285 points, hovering above the origin."""
    draw_figure(QUEENS[tier].parts())


def buzz(movement):
    for name, (_, _, side) in WINGS.items():
        swing = [(frame, (-13 if frame % 6 else 9) * side) for frame in range(0, movement.frames + 1, 3)]
        movement.track(name, r=swing)
    return movement


def call_sting(rig, queen):
    cast = rig.movement("attack1", 54, blend=4).event("at_bullet_eb03_attack1", 22)
    cast.pose(18, "out", body=P(-10, y=-16), **LANCE_UP).pose(24, "out", body=P(8), arm=-12, lance=62, **SHOUT)
    cast.pose(40, body=P(6), arm=-10, lance=60).pose(54)
    omens.gather(cast, 2, 22, 22, -78, queen.venom, 70, parent="lance")
    effects.glints(cast, 24, 170, -170, queen.venom)


def lance_thrust(rig, queen):
    thrust = rig.movement("attack2", 76, blend=4)
    thrust.pose(16, "out", body=P(-12, x=-26, y=20), arm=40, lance=46, tail=-14)
    thrust.pose(34, body=P(-16, x=-44, y=28), arm=50, lance=40, tail=-20)
    lunge = dict(arm=-20, lance=68, tail=30, legs=40, **SHOUT)
    thrust.pose(39, "out", body=P(26, x=60, y=34), **lunge).pose(56, body=P(24, x=54, y=34), **lunge).pose(76)
    omens.warn(thrust, 4, 38, 60, 520)
    beam = effects.picture(thrust, omens.draw_comet, queen.venom)
    thrust.sprite(beam, 37, 56, x=(200, 330, 340), y=-66, sx=(0.5, 1.6, 1.6), sy=(1.1, 1, 0.1), alpha=effects.FADE)
    for i, x in enumerate((250, 350, 450)):
        effects.ring(thrust, 38 + 2 * i, x, -66, queen.venom, 26 - 4 * i, flatten=2.6)
    strike(thrust, 41, 20, 520, 90, lift=20)


def summons(rig, queen):
    call = rig.movement("attack3", 64, blend=4).event("at_bullet_eb03_attack3", 26)
    call.pose(22, "back", body=P(y=-26), **LANCE_UP, **SHOUT).pose(46, body=P(y=-30), **LANCE_UP, **SHOUT).pose(64)
    for frame in (16, 26, 36):
        effects.ring(call, frame, 20, -200, HONEY, 170, 24)


def sonic_dash(rig, queen):
    dash = rig.movement("attack4", SONIC_FRAMES)
    flight = dict(body=P(52, y=50), head=-38, arm=-50, lance=72, tail=-8, legs=30, **SHOUT)
    dash.pose(8, "out", **flight).pose(SONIC_FRAMES, **flight)
    omens.gather(dash, 0, 30, 40, -90, omens.DANGER, 150)
    cone = rig.picture("cone", lambda: effects.draw_slash(queen.venom, 100, -70, 70, 26))
    trail = effects.picture(dash, omens.draw_comet, queen.venom)
    rig.bone("cone", cone, (0, 0), hidden=True, z=5)
    rig.bone("trail", trail, (-170, -80), hidden=True, z=-1, s=1.5)
    dash.show("cone", 26).show("trail", 26).hold(cone=P(x=70, y=-80)).wave("cone", 45, s=0.08)
    # The first half second is the warning: she is already on her way, but harmless.
    for frame in range(32, SONIC_FRAMES, 6):
        strike(dash, frame, -20, 150, 130, heavy=True, lift=10)


def sting_fan(rig, queen):
    curled = dict(body=P(-24, x=-10, y=10), tail=P(-38, s=1.15), head=18, arm=-20, lance=50, legs=-30)
    aim = (
        rig.movement("impact", 60, blend=4)
        .pose(20, body=P(10, y=-30), tail=30, **SHOUT)
        .pose(50, **curled)
        .pose(60, **curled)
    )
    omens.gather(aim, 14, 60, 80, -60, queen.venom, 130)
    fire = rig.movement("attack5", 56).event("at_bullet_eb03_attack5", 14).pose(0, **curled).pose(11, **curled)
    fire.pose(16, "out", **curled | dict(body=P(-34, x=-36), tail=P(-44, s=0.92)), **SHOUT).pose(34, **curled).pose(56)
    omens.warn(fire, 0, 14, 60, 600)
    effects.burst(fire, 14, 70, -50, queen.venom, 80)


def draw_sting(venom):
    glow(0, 0, 44, venom, 0.6)
    flat(leaf(10, 0, 110, 22, 180), venom, 0.55)
    piece("M-30 -9L42 0L-30 9Q-38 0 -30 -9Z", "#fff6e0", 3, width=1.6)
    piece(oval(-28, 0, 8, 11), venom, 2.5, width=1.5)


def add_missiles(rig, queen):
    """The game takes the queen's missiles from her first tier's file, so these movements hide the queen."""
    sting = effects.picture(rig.movements["stand"], draw_sting, queen.venom)

    rain = rig.movement("attack1_1", 74)
    omens.warn(rain, 0, 46, -55, 55)
    for i, x in enumerate((0, -34, 34)):
        fall = [(34 + 2 * i, -520), (46 + 2 * i, -30, "in")]
        rain.sprite(sting, 34 + 2 * i, 72, x=x, y=fall, r=90, s=1.3, alpha=(1, 1, 1, 1, 0))
    omens.quake(rain, 46, 0, queen.venom, 60)
    strike(rain, 47, -55, 55, 200)

    portal = rig.movement("attack3_1", 36)
    for i in range(7):
        x, y = polar(38 if i else 0, 60 * i + 30, 0, -40)
        cell = effects.picture(portal, draw_cell)
        portal.sprite(cell, i, 28 + i, "back", x=x, y=y, s=(0.2, 1, 1, 0.6), alpha=(1, 1, 1, 0))
    effects.glints(portal, 10, 0, -40, HONEY, 8, 100)

    flying = rig.movement("attack5_1", 10, loop=True).sprite(sting, 0, 10, x=0, y=0)
    for frame in (2, 7):
        strike(flying, frame, -30, 40, 20, lift=-10)
    for missile in (rain, portal, flying):
        missile.hold(body=P(alpha=0))


def draw_cell():
    glow(0, 0, 34, HONEY, 0.6)
    piece(star(0, 0, 21, 21, 3, 30), light(HONEY, 0.3), 4, shade(HONEY, 0.3), 1.5)


def bake(pack):
    for queen, suffix in zip(QUEENS, TIER_SUFFIXES):
        with pack.page(f"tier{queen.tier}"):
            rig = boss_rig(pack, "eb03" + suffix, queen.parts(), (130, 230), centre=120)
            stand = rig.movement("stand", 48, blend=6).wave("body", y=7).wave("tail", phase=-0.2, r=6)
            stand.wave("feelers", phase=-0.3, r=5).wave("legs", phase=-0.25, r=8).wave("arm", phase=-0.1, r=4)
            fly = rig.movement("move", 36, loop=True, blend=6).wave("body", around=P(12), y=6, r=2)
            fly.wave("tail", phase=-0.2, around=P(12), r=5).hold(legs=22, head=-8)
            for attack in (call_sting, lance_thrust, summons, sonic_dash, sting_fan):
                attack(rig, queen)
            rig.movement("fury", 42, blend=4).pose(16, "back", **LANCE_UP, **SHOUT).pose(42)
            for movement in rig.movements.values():
                buzz(movement)
            limp = dict(highWing=-50, lowWing=-30, farWing=60, head=24, crown=P(50, x=50, y=10), arm=50, tail=40)
            add_reactions(rig, queen.venom, limp=limp)
            if queen.tier == 0:
                add_missiles(rig, queen)
            rig.save((*LOOPS, "attack5_1"))
