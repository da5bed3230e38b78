"""The dragon's cut-outs, each round its own joint. Those that come in pairs are the right-hand ones."""

from dataclasses import dataclass

from content.bosses.figure import glare
from content.kit.canvas import at, clip, flat, gem, glow, halo, line, linear, piece, shine
from content.kit.palette import BLUSH, INK, MOUTH, WHITE, light, shade
from content.kit.shapes import box, capsule, leaf, mirrored, moved, oval, polygon, star, taper, twinkle

OUTLINE = 3
LIMB = 120


@dataclass(frozen=True)
class Dragon:
    tier: int
    hide: str
    belly: str
    membrane: str
    horn: str
    crystal: str
    eyes: str

    def skin(self, path, depth=9):
        piece(path, self.hide, depth, width=OUTLINE)

    def scales(self, *places, size=12):
        arcs = "".join(f"M{x - size} {y}Q{x} {y + 1.3 * size} {x + size} {y}" for x, y in places)
        if self.tier == 1:
            halo(arcs, self.crystal, 4, 0.5)
        line(arcs, self.crystal if self.tier == 1 else shade(self.hide, 0.45), 2.2)

    def shard(self, x, y, length, angle=0):
        with at(x, y, angle):
            width = 0.2 * length + 3
            glow(0, -0.5 * length, 0.7 * length, self.crystal, 0.35)
            piece(polygon((-0.7 * width, 6), (-width, -0.55 * length), (0, -length), (width, -0.6 * length), (0.7 * width, 6)), self.crystal, 4, width=2.2)  # fmt: skip
            flat(polygon((0, -length), (width, -0.6 * length), (0.7 * width, 6), (0, 6)), WHITE, 0.45)

    def ridged_horn(self, points, width):
        horn = taper(points, width, 0.75 * width, 0)
        piece(horn, linear(*points[0], *points[-1], shade(self.horn, 0.25), self.horn, light(self.horn)), 5, width=2.6)

    def eye(self, x, y, mood, size, flip=False):
        if mood == "dead":
            with at(x, y, scale=size):
                return line("M-12 -1Q0 9 12 0", width=3)
        glow(x, y, 42, self.eyes, 0.45)
        glare(x, y, self.eyes, mood, size, flip, light(self.eyes, 0.75), slit=True)

    def draw_wing(self):
        wing = "M0 0Q40 -170 150 -310Q330 -380 500 -290Q420 -290 410 -222Q330 -236 296 -168Q226 -186 186 -116Q100 -110 50 10Z"
        piece(wing, linear(150, -310, 300, -110, shade(self.membrane, 0.5), self.membrane, light(self.membrane, 0.3)), 8, width=OUTLINE)  # fmt: skip
        if self.tier == 2:
            stars = ((350, -270, 16), (250, -222, 13), (170, -170, 11), (410, -296, 8), (110, -120, 8), (300, -300, 7))
            flat("".join(twinkle(*each, waist=0.18) for each in stars), "#fff6c8")
        for bend, tip in (((300, -290), (414, -218)), ((246, -254), (298, -162)), ((182, -220), (186, -110))):
            piece(taper([(150, -308), bend, tip], 13, 10, 2), self.hide, 3, width=2)
        self.skin(taper([(150, -310), (330, -340), (510, -286)], 24, 17, 1), 5)
        self.skin(taper([(4, 10), (56, -170), (150, -310)], 50, 30, 26), 6)
        self.ridged_horn([(148, -314), (132, -346), (100, -358)], 24)
        self.skin(oval(150, -310, 19), 5)

    def draw_tail(self):
        for x, y, angle in ((250, -52, 6), (310, -56, -14), (352, -84, -44)):
            self.shard(x, y, 40, angle)
        self.skin(taper([(100, -44), (270, -30), (366, -66), (384, -130)], 84, 56, 34, 12))
        self.shard(384, -122, 74, 4)

    def draw_torso(self):
        for side in (-1, 1):
            for x, y, length, angle in ((104, -280, 84 + 14 * self.tier, 22), (146, -246, 70, 48)):
                self.shard(side * x, y, length, side * angle)
        torso = "M-196 0C-214 -110 -190 -290 0 -310C190 -290 214 -110 196 0Z"
        piece(torso, linear(0, -310, 0, 0, self.hide, shade(self.hide, 0.35)), 16, width=OUTLINE)
        with clip(torso):
            self.scales(*((x + 18 * (y // 34 % 2), -y) for x in range(-200, 200, 38) for y in range(30, 300, 34)))
            piece(oval(0, -70, 122, 190), shade(self.belly, 0.3), 10, width=2.4)
            with clip(oval(0, -70, 122, 190)):
                line("".join(f"M-130 {-y - 14}Q0 {-y + 18} 130 {-y - 14}" for y in range(20, 250, 32)), shade(self.belly, 0.7), 2.4)  # fmt: skip

    def draw_neck_outline(self, crested):
        if crested:
            self.shard(0, -34, 50, -18)
        flat(capsule(-12, 0, 12, 0, 44 + OUTLINE), INK)

    def draw_neck(self):
        """One link of a side neck, heading along +x. Their outlines lie behind them all."""
        link = capsule(-12, 0, 12, 0, 44)
        with clip(link), clip("M-22 -50Q-6 0 -22 50L70 50L70 -50Z"):
            flat(link, linear(0, -44, 0, 30, (light(self.hide, 0.4), 1, 0), (self.hide, 1, 0.14), (self.hide, 1, 0.6), shade(self.hide, 0.25)))  # fmt: skip
            flat(box(-60, 18, 120, 30), linear(0, 18, 0, 44, self.belly, shade(self.belly, 0.3)))
            line("M-60 18L60 18M-14 18L-17 44", shade(self.belly, 0.8), 2.2)
            with at(-8, -14, 90):
                self.scales((-10, -4), (14, -4), size=10)

    def draw_throat(self):
        """One ring of the middle neck, seen from the front."""
        ring = "M-62 -46L62 -46L68 14Q0 44 -68 14Z"
        piece(mirrored(leaf(56, -4, 38, 22, -28)), self.horn, 3, width=2.2)
        self.skin(ring, 6)
        piece("M-40 -46L40 -46L43 22Q0 36 -43 22Z", self.belly, 7, width=1.8)

    def draw_heart(self):
        glow(0, 0, 90, self.crystal, 0.8)
        piece(star(0, 0, 56, 36, 8), self.horn, 5, width=2.4)
        piece(star(0, 0, 34, 34, 3), self.crystal, 7, width=2.4)
        flat(star(3, -3, 19, 19, 3), WHITE, 0.6)
        flat(twinkle(14, -16, 16), WHITE)

    def draw_side_jaw(self):
        piece("M-10 -26L112 -8L0 22Z", MOUTH, 0, width=0)
        piece(taper([(10, 2), (54, -8), (92, -4)], 16, 15, 3), BLUSH, 3, width=1.4)
        piece("".join(leaf(x, 8, 22, 12, -86) for x in (56, 80, 104)), WHITE, 0, width=1.5)
        piece(leaf(20, 30, 40, 20, 140) + leaf(54, 30, 30, 16, 132), self.horn, 3, width=2.2)
        piece("M-24 -6Q50 8 122 2C126 22 100 32 70 34C30 42 -20 38 -24 -6Z", self.belly, 7, width=OUTLINE)

    def draw_side_head(self, mood):
        self.ridged_horn([(34, -50), (18, -92), (-30, -124)], 24)
        self.skin("M-44 -6C-46 -56 10 -72 56 -52C76 -42 88 -30 116 -30C134 -44 160 -34 162 -8C166 10 156 22 138 22L44 24C10 44 -42 36 -44 -6Z")  # fmt: skip
        piece("".join(leaf(x, 19, length, 12, 88) for x, length in ((70, 18), (94, 20), (120, 18), (144, 30))), WHITE, 0, width=1.5)  # fmt: skip
        line("M36 16Q48 26 60 22L148 21", width=3)
        frill = "M-4 0L-58 -38Q-48 -16 -74 -4Q-48 6 -56 34Z"
        piece(frill, self.membrane, 5, width=2.4)
        line("M-4 0L-56 -36M-4 0L-70 -4M-4 0L-54 32", shade(self.hide, 0.4), 3)
        self.ridged_horn([(4, -44), (-30, -72), (-92, -82)], 30)
        self.shard(122, -32, 36 + 8 * self.tier, 14)
        flat(moved(oval(0, 0, 7, 4), 144, -14, 30), INK)
        self.scales((84, -12), (106, -8), (18, 8), size=8)
        shine(40, -50, 16, 4, 14, 0.45)
        self.eye(50, -20, mood, 1.7)

    def draw_front_jaw(self):
        piece(mirrored(leaf(28, 40, 44, 22, 62)) + leaf(0, 48, 50, 26, 90), self.horn, 3, width=2.2)
        piece("M-62 -50L62 -50C66 20 44 56 0 58C-44 56 -66 20 -62 -50Z", self.belly, 8, width=OUTLINE)
        piece("M-50 -50L50 -50C52 10 34 38 0 40C-34 38 -52 10 -50 -50Z", MOUTH, 0, width=1.6)
        flat(oval(0, 22, 22, 15), BLUSH)
        piece(mirrored(leaf(35, 28, 26, 12, -86) + leaf(15, 39, 18, 11, -90)), WHITE, 0, width=1.4)

    def draw_front_head(self, mood):
        for flip in (False, True):
            with at(flip=flip):
                piece("M70 -20L156 -66Q138 -30 168 -12Q134 -2 142 36L70 24Z", self.membrane, 6, width=2.6)
                line("M76 -6L154 -64M76 0L164 -12M76 8L140 34", shade(self.hide, 0.4), 4)
                self.ridged_horn([(70, -48), (112, -72), (150, -112)], 24)
                self.ridged_horn([(46, -66), (78, -116), (84, -152), (116, -190 - 8 * self.tier)], 40)
                self.shard(26, -76, 46 + 8 * self.tier, 20)
        self.shard(0, -78, 70 + 14 * self.tier)
        self.skin("M0 -90C50 -90 92 -64 96 -16L110 14L88 20L92 42L62 44L-62 44L-92 42L-88 20L-110 14L-96 -16C-92 -64 -50 -90 0 -90Z", 12)  # fmt: skip
        piece(mirrored(leaf(60, 40, 34, 14, 92) + leaf(38, 58, 42, 16, 92) + leaf(18, 74, 18, 11, 90)), WHITE, 2, width=1.7)  # fmt: skip
        snout = "M-14 -22Q-20 14 -76 26Q-62 52 -40 64Q-22 82 0 90Q22 82 40 64Q62 52 76 26Q20 14 14 -22"
        flat(snout + "Z", linear(0, -22, 0, 90, self.hide, light(self.hide, 0.22), self.hide))
        line("M-86 12Q-66 50 -40 64Q-22 82 0 90Q22 82 40 64Q66 50 86 12", width=3.6)
        line(mirrored("M16 -8Q22 22 34 44") + "M-16 4L0 -6L16 4M-20 19L0 8L20 19", shade(self.hide, 0.55), 2.6)
        flat(mirrored(leaf(12, 68, 22, 8, -48)), INK)
        piece("M-10 48L0 16L10 48Q0 55 -10 48Z", self.horn, 3, width=2)
        self.scales((-56, 18), (56, 18), (-48, -68), (48, -68), size=9)
        glow(0, -54, 34, self.crystal, 0.7)
        gem(0, -54, 13, self.crystal, 2)
        self.eye(-50, -24, mood, (2.2, 1.75))
        self.eye(50, -24, mood, (2.2, 1.75), flip=True)

    def draw_upper_arm(self):
        self.skin(capsule(0, 0, LIMB, 0, 48, 33))
        self.scales((-8, -12), (20, -10), (6, 10), (48, -4), (34, 16))

    def draw_forearm(self):
        self.ridged_horn([(0, -14), (-24, -40), (-60, -48)], 28)
        self.skin(capsule(0, 0, LIMB, 0, 34, 40))
        with at(40, 0, -90):
            self.scales((-12, -14), (12, -14), (0, 8), size=10)

    def draw_hand(self):
        self.skin("M-58 10C-60 -50 60 -50 58 10Z")
        for x, angle in ((-46, 22), (46, -22), (-17, 7), (17, -7)):
            with at(x, -6, angle):
                self.skin(capsule(0, -6, 0, 16, 17), 6)
                piece("M-12 20Q0 12 12 20Q11 44 0 58Q-11 44 -12 20Z", self.horn, 4, width=2.3)
        glow(0, -32, 36, self.crystal, 0.7)
        gem(0, -32, 12, self.crystal, 2)


DRAGONS = (
    Dragon(0, "#3f9cc4", "#f4e8c0", "#9a6ae0", "#fff0d0", "#8ff6ff", "#ffb52e"),
    Dragon(1, "#b8383e", "#ffd08a", "#ff8a3d", "#5c4a66", "#ffc83d", "#ffe45c"),
    Dragon(2, "#e4e0f8", "#9c8ce0", "#4a48c8", "#ffc53d", "#ff7ae0", "#ff3d7a"),
)
