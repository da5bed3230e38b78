"""The leaning display letters of banners and battle numbers."""

import cairo

from content.kit.canvas import at, context, linear, text
from content.kit.palette import INK, WHITE

GOLDEN = ("#fffbd0", "#ffd23d", "#ff8a2e")
FIERY = ("#ffe9a8", "#ff7a3d", "#e0263e")
ARCANE = ("#fbe4ff", "#d68aff", "#8a45e6")
ICY = (WHITE, "#b8ecff", "#5ab0f0")


def display(words, size, colours, stretch=1, rim=None):
    """Centred on the origin. `rim` is the colour of a second outline."""
    baseline, weight = size * 0.36, size / 45
    face = linear(0, -size * 0.4, 0, size * 0.4, *colours)
    with at(scale=(stretch, 1)):
        context().transform(cairo.Matrix(xy=-0.12))
        if rim:
            text(0, baseline, words, size, rim, rim, size * 0.135)
        text(0, baseline + weight, words, size, INK, INK, size * 0.07)
        text(0, baseline, words, size, INK, INK, size * 0.08)
        # Digits are thickened; the strokes of a Chinese character would run together.
        text(0, baseline, words, size, face, face if words.isdigit() else None, weight)
