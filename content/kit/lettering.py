"""Digit strips and bitmap fonts."""

from functools import partial

from content.kit.canvas import linear, text, text_width
from content.kit.palette import WHITE

DIGITS = "+,-./0123456789:"
DIGIT_CELL = (24, 32)
DIGIT_ADVANCE = 16.5
DIGIT_SIZE = 26
DIGIT_COLOURS = {
    "white": (WHITE, "#e6e0f5"),
    "gold": ("#fff7b8", "#ffb22e"),
    "green": ("#dcffb8", "#5fd04a"),
    "red": ("#ffc9b8", "#ff4d5e"),
}


def _letter(character, x, height, size, colours):
    middle = height / 2
    face = linear(0, middle - size * 0.35, 0, middle + size * 0.35, *colours)
    text(x, middle + size * 0.36, character, size, face, width=size / 10)


def digit_strip(pack, name, colours, characters=DIGITS, cell=DIGIT_CELL, size=DIGIT_SIZE):
    """Bakes consecutive `characters` in equal cells, shaded from the first of `colours` down to the last."""

    def draw():
        for i, character in enumerate(characters):
            _letter(character, (i + 0.5) * cell[0], cell[1], size, colours)

    return pack.image(name, draw, (cell[0] * len(characters), cell[1]))


def bitmap_font(pack, name, characters, size, colours):
    height, glyphs = round(size * 1.25), {}

    def draw(character):
        glyphs[character]["advance"] = round(text_width(character, size) + size / 16, 1)
        _letter(character, height / 2, height, size, colours)

    for character in characters:
        glyphs[character] = {"image": f"{name.removesuffix('.fnt')}_{ord(character)}.png"}
        pack.image(glyphs[character]["image"], partial(draw, character), (height, height))
    return pack.json(name, {"height": height, "glyphs": glyphs})
