"""The heroes' body parts, each drawn round its joint, and the faces they pull."""

from dataclasses import dataclass
from typing import Callable

from content.kit.canvas import at, clip, flat, gem, line, linear, piece, shine
from content.kit.faces import eye, mouth
from content.kit.palette import BLUSH, GOLD, INK, LEATHER, RED, SKIN, STEEL, WHITE, light, mix, shade
from content.kit.shapes import blob, box, capsule, oval, star

FACE = "M-25 -6C-27 -33 27 -34 27 -6C28 4 27 11 22 16C17 21 10 23 4 23C-12 23 -24 14 -25 -6Z"

# Eyes, slope of the brows and mouth.
MOODS = {
    "calm": ("open", 0, "smile"),
    "blink": ("shut", 0, "smile"),
    "fierce": ("open", 2.6, "grit"),
    "shout": ("open", 3, "shout"),
    "focus": ("shut", 2, "flat"),
    "joy": ("open", -0.5, "open"),
    "hurt": ("hurt", -2, "shout"),
    "down": ("dead", -2, "oh"),
}


@dataclass(frozen=True)
class Look:
    """One hero's drawings. `trail` is two links of what streams behind: a scarf, or a cape."""

    iris: str
    brow: str
    resolve: float
    lashes: bool
    hair: Callable
    back_hair: Callable
    torso: Callable
    upper_arm: Callable
    forearm: Callable
    fist: Callable
    thigh: Callable
    boot: Callable
    trail: tuple


def part(path, colour, depth=2.2):
    piece(path, colour, depth, width=1.8)


def trim(path, colour=GOLD):
    piece(path, colour, 1, width=1)


def _open_eye(look, slope):
    """The left eye of the pair; the nose is towards +x."""
    lid = f"M-6.2 {-2.5 - slope * 0.7}C-4 {-8.2 + slope * 0.2} 3 {-8.4 + slope * 1.2} 5.4 {-3.6 + slope * 0.7}"
    white = lid + "C6 3 4 6.6 0 6.6C-4.6 6.6 -6.4 3 -6.2 -2.5Z"
    flat(white, WHITE)
    with clip(white):
        flat(oval(0.5, 0, 4.7, 6.9), mix(look.iris, INK, 0.7))
        flat(oval(0.5, 0.3, 3.9, 6), linear(0, -5, 0, 6, mix(look.iris, INK, 0.7), look.iris, light(look.iris, 0.65)))
        flat(oval(0.6, -0.4, 1.9, 3), INK)
    line(lid, width=2.1)
    if look.lashes:
        flat(f"M-4 {-6.4 - slope * 0.2}L-9.4 {-5.6 - slope * 0.6}L-6 {-1 - slope * 0.7}Z", INK)


def head(look, mood="calm"):
    """Round the middle of the head, which is where hats are drawn from."""
    eyes, slope, lips = MOODS[mood]
    slope = slope or look.resolve
    part(FACE, SKIN, 1.6)
    with clip(FACE), at(-0.5, 3.2):
        flat(look.hair.outline, "#e89a8a", 0.5)
    for x, width, flip in ((-2.5, 1, False), (17.5, 0.84, True)):
        if eyes == "open":
            with at(x, 5.5, scale=(width, 1), flip=flip):
                _open_eye(look, max(0, slope))
            flat(oval(x + 1.6 * width, 3.2 + max(0, slope) * 0.3, 1.8) + oval(x - 1.6, 8.6, 0.9), WHITE)
        else:
            eye(x, 6, look.iris, 1.2 * width, eyes, flip)
    flat(oval(-9.5, 14, 4.4, 2.3) + oval(22, 13.4, 2.4, 1.9), BLUSH, 0.55)
    line("M9.6 11L10.2 11.6", "#d98a72", 1.2)
    mouth(8, 16.4, lips, 0.9)
    line(
        f"M-8 {-5.4 - slope * 0.7}Q-3 -7.4 2.5 {-5.6 + slope}M13.5 {-5.6 + slope}Q18 -7.4 22 {-5.4 - slope * 0.7}",
        look.brow,
    )
    look.hair()


@dataclass(frozen=True)
class Hair:
    """A cut with its parting lines and its band of light."""

    outline: str
    colour: object
    strands: str
    strand_colour: str
    gloss: str
    extras: Callable

    def __call__(self):
        part(self.outline, self.colour, 2.8)
        line(self.strands, self.strand_colour, 1.1)
        flat(self.gloss, WHITE, 0.55)
        self.extras()


# The warrior.

TUNIC = "#3d7fd9"
GINGER = "#f2662e"


def _ear():
    piece("M-17 3C-22 -2 -27 2 -25 8C-24 12 -20 13 -17 11", SKIN, 1.2, width=1.2)
    line("M-22 5Q-20 6 -20.5 9", "#d98a72", 1)


SPIKES = Hair(
    "M-22 15L-31 11Q-28 8 -27 3Q-33 3 -39 -2Q-32 -6 -30 -12Q-35 -16 -37 -24Q-29 -23 -24 -26Q-25 -32 -23 -38"
    "Q-16 -33 -10 -33Q-7 -39 1 -42Q1 -37 5 -33Q12 -37 20 -35Q17 -32 19 -28Q27 -27 33 -20Q29 -19 28 -16"
    "Q32 -9 30 0Q27 -7 22 -12Q21 -8 18 -6Q17 -11 13 -15Q12 -7 6 -1Q6 -8 2 -14Q-1 -9 -7 -6Q-6 -10 -8 -14"
    "Q-13 -6 -14 7Q-17 3 -18 0Z",
    linear(0, -40, 0, 8, "#ff9a3d", GINGER, "#e04a2e"),
    "M2 -14Q1 -20 -2 -24M13 -15Q12 -20 9 -24M-8 -14Q-9 -18 -12 -21M-27 3Q-24 -2 -23 -8",
    "#c23f26",
    "M-20 -19L-15 -27L-13 -23L-6 -30L-4 -26L3 -30L6 -27L13 -29L18 -23L12 -25L6 -23L2 -26L-5 -22L-7 -25L-13 -19L-15 -22Z",
    _ear,
)


def _warrior_nape():
    part("M-24 0L-29 19L-20 17L-17 24L-8 16Z", shade(GINGER, 0.2))


def _warrior_torso():
    part("M-12 -6L13 -6L17 7L5 9L2 3L-2 9L-16 7Z", shade(TUNIC, 0.15))
    line("M-14 5L-3.5 6.8M6.5 6.8L15 5", GOLD, 1.5)
    part("M-10 -27L11 -27C15 -19 14 -10 13 -3L-12 -3C-13 -10 -14 -19 -10 -27Z", TUNIC)
    piece("M-7 -25L11 -25C15 -19 14 -14 11 -11Q4 -7 -5 -11C-8 -15 -8 -20 -7 -25Z", STEEL, 1.8, width=1.2)
    flat(star(4.5, -15, 3.8, 1.8), "#e09a20")
    trim(box(-13, -6.5, 27, 5, 1.5), LEATHER)
    trim(box(0.5, -7.8, 8, 7.4, 2))
    flat(box(3, -5.5, 3, 3, 0.6), LEATHER)
    part("M-14 -28C-6 -32 8 -32 15 -28C17 -22 8 -19 2 -19C-6 -19 -16 -22 -14 -28Z", RED)
    line("M-9 -25Q0 -21 9 -24", shade(RED), 1)


def _warrior_upper_arm():
    part(capsule(0, 0, 0, 8, 4.2, 4), TUNIC, 1.6)
    piece("M-7 3C-8 -8 8 -8 7 3Q0 6 -7 3Z", STEEL, 1.8, width=1.5)
    line("M-6 2.2Q0 4.8 6 2.2", GOLD, 1.5)
    shine(2, -2.4, 2.2, angle=20)


def _warrior_forearm():
    piece(capsule(0, 0.5, 0, 7, 3.3), SKIN, 1.2, width=1.3)
    piece("M-4.8 2.5L4.8 2.5L4 9L-4 9Z", LEATHER, 1.4, width=1.4)


def _warrior_fist():
    piece(box(-4.6, -4.4, 9.6, 8.8, 4), "#a86b3c", 1.6, width=1.5)
    line("M2 -1.4L4.8 -1.4M2 1.4L4.8 1.4", shade(LEATHER), 0.8)


def _warrior_boot():
    part("M-4.6 -2L4.6 -2L4.6 1.5C9 1.5 11 4.5 10.5 7.5L-5.2 7.5Z", LEATHER, 1.8)
    trim(box(-5.6, -4.5, 11.2, 4, 1.8), "#e8c9a0")
    shine(6.4, 3.6, 1.8, angle=25, alpha=0.5)


def _scarf():
    part("M2 -4C-6 -7 -14 -7 -21 -5.5L-21 5.5C-14 4 -6 4 2 4Z", RED)


def _scarf_end():
    outline = "M1 -5.6C-8 -4 -15 -6 -24 -9L-18 -0.5L-25 7C-16 9 -8 7 1 5.2"
    line(outline, width=3.6)
    piece(outline + "L3 5L3 -5.6Z", RED, 2.2, width=0)
    line("M-13 -4L-13 6.6", GOLD, 1.6)


WARRIOR = Look(
    iris="#3fa7ff",
    brow="#7a2a22",
    resolve=1.2,
    lashes=False,
    hair=SPIKES,
    back_hair=_warrior_nape,
    torso=_warrior_torso,
    upper_arm=_warrior_upper_arm,
    forearm=_warrior_forearm,
    fist=_warrior_fist,
    thigh=lambda: part(capsule(0, 0, 0, 14, 5, 3.8), "#4a4468", 1.6),
    boot=_warrior_boot,
    trail=(_scarf, _scarf_end),
)

# The mage.

ROBE = "#5a55d8"
SILVER = "#ece6ff"
LILAC = "#b9a4f4"


def _hair_clip():
    trim(star(-19, -13, 6.4, 3.1, angle=-12))


BANGS = Hair(
    "M-19 27C-30 18 -33 2 -31 -10C-29 -30 -12 -36 2 -35C20 -35 32 -24 32 -6C32 6 30 16 25 23C26 12 26 0 23 -9"
    "Q21 -6 18 -5Q18 -10 15 -15Q13 -7 7 -3Q7 -9 4 -16Q1 -8 -6 -5Q-5 -10 -7 -15Q-13 -8 -15 0C-17 10 -16 18 -19 27Z",
    linear(0, -30, 0, 26, "#f8f4ff", SILVER, LILAC),
    "M4 -16Q3 -22 1 -27M15 -15Q14 -21 11 -26M-7 -15Q-8 -20 -7 -25M-23 -4Q-25 8 -21 18",
    "#a994e0",
    "M-20 -22Q0 -34 22 -23L19 -20L16 -24L12 -22L7 -26L2 -23L-3 -26L-9 -22L-12 -24Z",
    _hair_clip,
)


def _ponytail():
    outer = ((-12, -20, 0), (-32, -12), (-39, 10), (-43, 28), (-50, 36, 0), (-39, 38), (-36, 46, 0), (-26, 39))
    part(
        blob(*outer, (-18, 42, 0), (-10, 26), (8, 14), (16, 0)), linear(0, -10, 0, 44, SILVER, "#d4c4ff", "#a98cf0"), 3
    )
    line("M-33 4Q-33 22 -39 34M-26 18Q-25 28 -28 36", "#9a84d8", 1.1)


def _mage_torso():
    part("".join(oval(x, 8.6 - abs(x) * 0.12, 4.6, 3.6) for x in range(-16, 17, 8)), WHITE, 1.2)
    gown = "M-8 -27L9 -27C12 -20 11 -14 10 -10C15 -5 19 0 21 5C8 10 -8 10 -21 5C-18 0 -14 -5 -9 -10C-11 -14 -11 -20 -8 -27Z"
    part(gown, ROBE, 2.6)
    with clip(gown):
        flat("M2 -10L6 -10L12 10L-2 10Z", "#f4f0ff")
        line("M-21 2.4C-8 7.4 8 7.4 21 2.4M2 -10L-1.4 7M6 -10L11 6", GOLD, 1.5)
    flat(star(-9, -1, 2.6, 1.2), "#fff2a8")
    trim(box(-10, -12.5, 21, 4, 1.5), "#ff6f9e")
    part("M-11 -29L12 -29L16 -20Q9 -15 4 -21Q-4 -14 -15 -20Z", "#f4f0ff", 1.6)
    gem(4, -21, 3, "#6febff")


def _mage_forearm():
    line("M-3.4 0L-6.4 8Q0 10 6.4 8L3.4 0", width=3)
    flat("M-3.4 0C-3 -4 3 -4 3.4 0L6.4 8Q0 10 -6.4 8Z", "#7570ec")
    line("M-5.2 7Q0 8.8 5.2 7", GOLD, 1.8)


def _mage_boot():
    part("M-3.6 -1L3.6 -1L3.6 2.5C6 3.5 8 2.5 10 2C10 5.5 8 7.5 5 7.5L-4.2 7.5Z", "#7a45a8", 1.6)
    trim(box(-4.4, -2.6, 8.8, 2.8, 1.4))


def _cape():
    with at(angle=-52):
        part("M2 -3C-10 -10 -24 -13 -36 -12Q-32 -5 -37 0Q-31 4 -33 11C-20 11 -8 8 2 5Z", "#3c3596")
        line("M-32.6 -10.6Q-29 -5 -33.4 0Q-28 4 -30 9.6", GOLD, 1.4)


MAGE = Look(
    iris="#b45cff",
    brow="#8a70c8",
    resolve=0,
    lashes=True,
    hair=BANGS,
    back_hair=_ponytail,
    torso=_mage_torso,
    upper_arm=lambda: piece(capsule(0, 0, 0, 10, 4.2, 3.4), "#7570ec", 1, width=1.5),
    forearm=_mage_forearm,
    fist=lambda: piece(oval(0, 0, 4, 3.9), SKIN, 1.2, width=1.4),
    thigh=lambda: piece(capsule(0, 0, 0, 14, 4, 3), "#f4f0ff", 1.4, width=1.6),
    boot=_mage_boot,
    trail=(_cape, None),
)
