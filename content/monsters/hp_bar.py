"""The small HP bar over a monster."""

from content.kit.canvas import flat, linear, piece
from content.kit.palette import WHITE
from content.kit.shapes import box


def draw_fill():
    flat(box(0, 0, 52, 6, 3), linear(0, 0, 0, 6, "#ff7a6a", "#e0304a"))
    flat(box(2, 1, 48, 1.4, 0.7), WHITE, 0.5)


def bake(pack):
    pack.image("enemyhp2.png", lambda: piece(box(2, 2, 54, 8, 4), "#43345a", 0, width=1.4), size=(58, 12))
    pack.image("enemyhp1.png", draw_fill, size=(52, 6))
