"""Damage digits, the miss mark and the combo counter. The game fixes the sizes of the digits' cells."""

from functools import partial

from content.effects.lettering import FIERY, GOLDEN, ICY, display
from content.kit.canvas import at, flat, line, linear
from content.kit.palette import GOLD, WHITE
from content.kit.shapes import polygon


def _strip(pack, name, cell, colours):
    def draw():
        for digit in range(10):
            with at((digit + 0.5) * cell[0], cell[1] / 2 - 0.5):
                display(str(digit), cell[1] * 0.96, colours, stretch=1.16)

    pack.image(name, draw, (cell[0] * 10, cell[1]))


def _combo_band():
    def fading(colour, alpha):
        return linear(-90, 0, 90, 0, (colour, 0), (colour, alpha), (colour, alpha), (colour, 0))

    flat(polygon((-84, -15), (90, -15), (84, 17), (-90, 17)), fading("#5a1c4a", 0.8))
    line("M-84 -15L90 -15M-90 17L84 17", fading(GOLD, 1), 1.6)


def bake_pictures(pack):
    """Baked with the hits, among which the game draws them."""
    _strip(pack, "hitdigital.png", (39, 46), GOLDEN)
    _strip(pack, "combodigital01.png", (88, 104), (WHITE, *GOLDEN[:2]))
    _strip(pack, "combodigital02.png", (41, 49), GOLDEN)
    pack.image("miss.png", partial(display, "闪避", 28, ICY), (72, 40), centred=True)
    pack.image("comboword.png", partial(display, "连击", 23, FIERY), (60, 34), centred=True)
    pack.image("combobackground.png", _combo_band, (180, 40), centred=True)
