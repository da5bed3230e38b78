"""The plates, ribbons and button faces that every window is made of. content/windows/skins.py bakes them."""

import random
from dataclasses import dataclass
from functools import partial
from typing import Callable

from content.kit.canvas import at, clip, flat, gem, glow, halo, line, linear, piece, shine
from content.kit.palette import BLUE, GOLD, INK, PARCHMENT, PURPLE, RED, WHITE, light, mix, shade
from content.kit.shapes import arc, box, leaf, oval, polygon, star, twinkle

NIGHT = "#2b2148"
BRONZE = "#b9771f"
TAN = "#d9b67a"
BUTTON_COLOURS = {
    "green": "#4fbf4a",
    "blue": BLUE,
    "red": RED,
    "orange": "#ff8f24",
    "purple": PURPLE,
    "grey": "#9a94ad",
}
BAR_COLOURS = {"red": "#ff4d5e", "blue": "#3fb6ff", "green": "#6fd65a", "gold": GOLD, "purple": "#c257ff"}
BAR_SIZE = (200, 14)
DISC_SIZE = 64


def gilt(top, bottom):
    """Polished gold between two heights."""
    return linear(0, top, 0, bottom, "#fff2b0", (GOLD, 1, 0.3), ("#f0a62a", 1, 0.7), "#c9821e")


def gold_rim(x, y, width, height, radius, thickness):
    """Draws a gold-rimmed shape and returns the path of what the rim encloses."""
    piece(box(x, y, width, height, radius), gilt(y, y + height), 0, width=1.7)
    line(box(x + 1, y + 1, width - 2, height - 2, radius - 1), "#fff8d0", 1, 0.7)
    inner = box(x + thickness, y + thickness, width - 2 * thickness, height - 2 * thickness, radius - thickness * 0.8)
    line(inner, mix(BRONZE, INK, 0.65), 2.6)
    return inner


def _parchment(path, width, height):
    rng = random.Random(7)
    flat(path, linear(0, 0, 0, height, "#fff6dc", PARCHMENT, "#f8e0ae"))
    with clip(path):
        for _ in range(26):
            glow(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(0.06, 0.16) * width, "#e3bd7c", 0.13)
        halo(path, "#c98f45", 13, 0.5)


def _corner():
    for angle in (0, 90):
        piece(leaf(3, 3, 35, 9, angle), GOLD, 1.6, width=1.2)
    piece(leaf(3, 3, 24, 11, 45), GOLD, 1.6, width=1.2)
    piece(oval(4, 4, 8.5), GOLD, 2, width=1.4)
    gem(4, 4, 4.6, "#4fd0ff", 0.9)


def window(width, height, ornate=True):
    halo(box(7, 9, width - 14, height - 14, 14), INK, 5, 0.55)
    inner = gold_rim(6, 6, width - 12, height - 12, 14, 5.5)
    _parchment(inner, width, height)
    line(box(17, 17, width - 34, height - 34, 3), BRONZE, 0.9, 0.4)
    for x, sx in ((7, 1), (width - 7, -1)):
        for y, sy in ((7, 1), (height - 7, -1)):
            with at(x, y, scale=(sx, sy)):
                _corner() if ornate else gem(4, 4, 4.6, "#4fd0ff")


def night(width, height):
    """Deep blue under a gold rim, for what should shine."""
    inner = gold_rim(2, 2, width - 4, height - 4, 12, 3.5)
    flat(inner, linear(0, 0, 0, height, "#27204f", "#453580"))
    with clip(inner):
        halo(inner, "#120b26", 9, 0.6)


def _inset(width, height):
    path = box(1.5, 1.5, width - 3, height - 4, 9)
    line(box(1.5, 2.7, width - 3, height - 4, 9), WHITE, 1.6, 0.7)
    flat(path, "#e6c891")
    with clip(path), at(0, 1.5):
        halo(path, "#8a5533", 6, 0.45)
    line(path, "#a8773f", 1.2)


def _card(width, height, top="#fffdf2", bottom="#ffedc4", edge="#a8773f"):
    flat(box(1.5, 4, width - 3, height - 5, 9), "#6b4226", 0.3)
    piece(box(2, 2, width - 4, height - 6, 8), linear(0, 0, 0, height, top, bottom), 0, edge, 1.3)
    line(box(3.2, 3.2, width - 6.4, height - 8.4, 7), WHITE, 1.2, 0.8)


def _dark(width, height):
    path = box(1.5, 1.5, width - 3, height - 3, 10)
    flat(path, NIGHT, 0.82)
    line(path, GOLD, 1.2, 0.75)


def _pill(width, height):
    flat(gold_rim(2, 2, width - 4, height - 4, (height - 4) / 2, 2.4), linear(0, 0, 0, height, "#211838", "#4a3a72"))


def _trough(width, height):
    piece(box(1.5, 1.5, width - 3, height - 3, 6), linear(0, 0, 0, height, "#2a1f40", "#52416e"), 0, width=1.4)


def _tab(width, height, chosen):
    face = linear(0, 0, 0, height, *(("#ffb340", "#f2662e") if chosen else ("#8a6a9e", "#5b437a")))
    inner = gold_rim(2, 2, width - 4, height - 4, 10, 2.4) if chosen else box(2, 2, width - 4, height - 4, 10)
    piece(inner, face, 2, width=0 if chosen else 1.6)


def _ribbon(width, height):
    cloth = "#d8344f"
    for x, flip in ((0, False), (width, True)):
        with at(x, 0, flip=flip):
            piece(polygon((3, 15), (44, 15), (44, 48), (3, 48), (14, 31.5)), shade(cloth, 0.25), 3, width=1.7)
            line("M11 19.5L40 19.5M11 43.5L40 43.5", GOLD, 1.2)
            piece(polygon((28, 39), (44, 39), (44, 48)), shade(cloth, 0.7), 0, width=1.2)
    band = box(28, 3, width - 56, 37, 5)
    piece(band, linear(0, 3, 0, 40, "#f5606a", cloth, "#b02548"), 0, width=1.8)
    with clip(band):
        flat(box(0, 3, width, 15), WHITE, 0.1)
        line(f"M0 7L{width} 7M0 36L{width} 36", GOLD, 1.8)
    for x in (41, width - 41):
        flat(twinkle(x, 21.5, 6, 7.5, 0.18), "#ffe9a0")


def button_face(width, height, colour):
    flat(box(2, 5, width - 4, height - 5, 14), INK, 0.3)
    inner = gold_rim(2, 2, width - 4, height - 6, 13, 2.8)
    flat(inner, shade(colour, 0.4))
    with clip(inner):
        flat(box(4, 2, width - 8, height - 12, 10), linear(0, 4, 0, height - 9, light(colour, 0.3), colour))
        flat(box(8, 6.5, width - 16, height * 0.3, 7), linear(0, 6, 0, height * 0.45, (WHITE, 0.5), (WHITE, 0.05)))
    shine(13, 10, 3.2, 1.7, alpha=0.9)


def disc(colour, radius=DISC_SIZE / 2 - 3):
    """A round button's face, about the origin."""
    flat(oval(0, 2, radius + 0.8), INK, 0.3)
    piece(oval(0, 0, radius), gilt(-radius, radius), 0, width=1.7)
    line(oval(0, 0, radius - 1), "#fff8d0", 1, 0.7)
    inner = radius * 0.85
    piece(oval(0, 0, inner), shade(colour, 0.4), 0, mix(BRONZE, INK, 0.65), 1.1)
    with clip(oval(0, 0, inner)):
        flat(oval(0, -inner * 0.14, inner), linear(0, -inner, 0, inner, light(colour, 0.3), colour))
    line(arc(0, 0, inner * 0.84, 200, 260), WHITE, radius * 0.08, 0.65)


def bar_fill(colour):
    width, height = BAR_SIZE
    flat(box(0, 0, width, height, 4), linear(0, 0, 0, height, light(colour, 0.3), colour, shade(colour, 0.3)))
    flat(box(3, 2, width - 6, 3, 1.5), WHITE, 0.45)


def grade_frame(colour, fragment=False):
    """64 points square, about the origin. A fragment's frame has a jigsaw corner."""
    piece(box(-30, -30, 60, 60, 10), linear(0, -30, 0, 30, light(colour, 0.55), colour, shade(colour)), 0, width=1.6)
    well = box(-26, -26, 52, 52, 7)
    piece(well, mix(colour, NIGHT, 0.68), 0, shade(colour, 0.75), 0.9)
    with clip(well):
        flat(star(0, 0, 46, 13, 10), light(colour), 0.13)
        glow(0, 2, 34, colour, 0.75)
    if fragment:
        tab = box(-29, -27, 13, 13, 2) + oval(-22.5, -27.5, 3) + oval(-15, -20.5, 3)
        piece(tab, light(colour, 0.55), 1.2, width=1.1)


@dataclass(frozen=True)
class Skin:
    """A picture whose middle stretches: all but `margins` (across, down) on each side."""

    draw: Callable
    size: tuple
    margins: tuple

    @property
    def slice(self):
        (width, height), (x, y) = self.size, self.margins
        return [x, y, width - 2 * x, height - 2 * y]


SKINS = {
    "window": Skin(window, (260, 220), (48, 48)),
    "night": Skin(night, (96, 96), (18, 18)),
    "inset": Skin(_inset, (64, 64), (13, 13)),
    "card": Skin(_card, (64, 64), (13, 13)),
    "card_lit": Skin(partial(_card, top="#fffbd0", bottom="#ffd977", edge="#e07a1a"), (64, 64), (13, 13)),
    "dark": Skin(_dark, (48, 48), (12, 12)),
    "pill": Skin(_pill, (64, 30), (15, 10)),
    "trough": Skin(_trough, (40, 20), (8, 8)),
    "tab": Skin(partial(_tab, chosen=False), (64, 40), (14, 14)),
    "tab_chosen": Skin(partial(_tab, chosen=True), (64, 40), (14, 14)),
    "ribbon": Skin(_ribbon, (160, 52), (52, 24)),
    **{name: Skin(partial(button_face, colour=colour), (96, 48), (19, 15)) for name, colour in BUTTON_COLOURS.items()},
}


def skin_image(name):
    return f"skin_{name}.png"
