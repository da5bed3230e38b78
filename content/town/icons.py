"""The pictures on the town's buttons and cards, each about 60 points across, about the origin."""

from functools import partial
from random import Random

from content.kit import glyphs, skins
from content.kit.canvas import at, cord, flat, gem, glow, line, piece, text
from content.kit.palette import BLUE, BONE, GOLD, INK, ORANGE, PARCHMENT, RED, SKIN, STEEL, WHITE, WOOD, shade
from content.kit.faces import eyes, mouth
from content.kit.shapes import arc, box, mirrored, oval, polygon, star, twinkle
from content.scenery.paint import crystal


def captioned_button(pack, name, caption, size, colour, zoom=1):
    """A button as one picture, for code that makes its own. It is `zoom` times as large as it will be shown."""

    def draw():
        with at(scale=zoom):
            skins.button_face(*size, skins.BUTTON_COLOURS[colour])
            text(size[0] / 2, size[1] * 0.61, caption, size[1] * 0.42)

    pack.image(name, draw, (size[0] * zoom, size[1] * zoom), 2 / zoom)


def title_ribbon(pack, name, words):
    def draw():
        skins.SKINS["ribbon"].draw(220, 52)
        text(110, 29.5, words, 22)

    pack.image(name, draw, (220, 52))


def enlarged(draw, scale=1.4):
    with at(scale=scale):
        draw()


def adventure():
    piece("M-27 -17L-9 -22L9 -17L27 -22L27 17L9 22L-9 17L-27 22Z", PARCHMENT, 2, width=1.5)
    flat("M-9 -22L9 -17L9 22L-9 17Z", "#c98f45", 0.25)
    flat("M-23 4C-22 -14 -8 -16 -2 -9C8 -16 24 -12 22 2C20 16 6 10 -2 13C-12 16 -23 14 -23 4Z", "#8fd070", 0.85)
    for x, y in ((-18, 8), (-14, 2), (-8, 0), (-2, 3), (4, 2)):
        flat(oval(x, y, 1.4), "#8a3b2a")
    line("M9 -9L17 -1M17 -9L9 -1", RED, 2.8)
    with at(14, 9, 38, 1.15):
        glyphs.sword()


def challenge():
    piece(mirrored("M10 -14C22 -14 24 -22 23 -29C33 -18 29 -4 15 -2Z"), GOLD, 2, width=1.6)
    piece("M-19 -2C-21 -27 21 -27 19 -2C19 7 13 10 11 12L11 21L-11 21L-11 12C-13 10 -19 7 -19 -2Z", BONE, 3, width=1.7)
    flat(mirrored("M3 1L15 -6C17 7 6 9 3 1Z") + "M0 6L3 12L-3 12Z", INK)
    flat(oval(9.5, 1.5, 2) + oval(-9.5, 1.5, 2), "#ff5a4e")
    line("M-5 15L-5 21M0 16L0 21M5 15L5 21", width=1.3)


def mining():
    for x, height, angle in ((-13, 26, -28), (12, 24, 26), (-1, 36, -3)):
        crystal(x, 18, height, angle, "#6febff", 1.5)
    with at(3, -1, 38):
        piece(box(-2.6, -20, 5.2, 46, 2.5), WOOD, 1.5, width=1.5)
        piece("M-25 -11Q0 -36 25 -11Q0 -21 -25 -11Z", STEEL, 2, width=1.6)


def chest():
    glow(0, -6, 32, "#fff2a8")
    piece("M-21 -6L-18 -24Q0 -30 18 -24L21 -6Z", shade(RED, 0.35), 2, width=1.6)
    flat(star(0, -7, 24, 10, 8), "#fff6c0")
    piece(box(-23, -4, 46, 25, 4), RED, 3, width=1.7)
    piece(box(-24, -6, 48, 6, 2) + box(-19, -2, 5, 23) + box(14, -2, 5, 23), GOLD, 1, width=1.1)
    piece(box(-5, -3, 10, 13, 3), GOLD, 1.5, width=1.2)
    gem(0, 3, 2.4, "#4fd0ff", 0.7)


def notices():
    with at(angle=-18):
        piece(box(-13, 4, 8, 17, 3), WOOD, 1.5, width=1.5)
        piece("M-20 -7Q0 -8 13 -20L13 20Q0 8 -20 7Z", "#fffaf0", 3, width=1.6)
        piece(box(-25, -8, 11, 16, 4) + oval(13, 0, 5.5, 20), RED, 2, width=1.6)
        cord("M24 -12L29 -16M25 0L31 0M24 12L29 16", GOLD, 2.2, outline=1.1)


def hero():
    piece(oval(0, 5, 19, 17), SKIN, 2, width=1.6)
    eyes(1, 8, "#3fa7ff", 15, 0.85)
    mouth(1, 16, size=0.8)
    hair = "M-18 10L-27 2L-22 -4L-28 -14L-17 -15L-16 -27L-5 -20L3 -30L9 -19L22 -23L20 -12L28 -5L20 -2L18 8L12 -4L6 1L0 -6L-7 1L-11 -4Z"
    piece(hair, ORANGE, 3, width=1.6)


def staff():
    with at(angle=40):
        cord("M0 28L0 -8", WOOD, 4)
        glow(0, -18, 20, "#8ff6ff")
        piece(polygon((0, -31), (8, -18), (0, -5), (-8, -18)), "#6febff", 2.5, width=1.6)


def menu():
    for x, y, colour in ((-9, -9, "#ffd257"), (9, -9, WHITE), (-9, 9, WHITE), (9, 9, "#ffd257")):
        piece(box(x - 7, y - 7, 14, 14, 4), colour, 2, width=1.5)


def speaker(on):
    piece(polygon((-14, -5), (-7, -5), (2, -13), (2, 13), (-7, 5), (-14, 5)), "#fffaf0", 1.5, width=1.4)
    if on:
        cord(arc(2, 0, 6.5, -45, 45) + arc(2, 0, 12.5, -45, 45), "#fffaf0", 2.2, outline=1.1)
    else:
        cord("M6 -5L15 5M15 -5L6 5", "#ff6a6a", 2.6, outline=1.2)


def coins(rows):
    """A heap that is `rows` coins high."""
    rng, size = Random(rows), min(0.8, 2.6 / (rows + 1))
    for row in range(rows):
        for column in range(row + 1):
            with at((column - row / 2) * 22 * size, (row - (rows - 1) / 2) * 17 * size, rng.uniform(-30, 30), size):
                glyphs.coin()
    flat(twinkle(rows * 4 + 6, -12, 6) + twinkle(-rows * 4 - 7, -4, 4), WHITE)


def _stronger():
    with at(-5, 0, scale=1.3):
        glyphs.shield(BLUE)
    with at(13, 7):
        glyphs.GLYPHS["rise"]()


ICONS = {
    "adventure": adventure,
    "challenge": challenge,
    "arena": partial(enlarged, glyphs.trophy),
    "mining": mining,
    "lottery": chest,
    "notices": notices,
    "hero": hero,
    "bag": partial(enlarged, glyphs.bag),
    "blend": partial(enlarged, glyphs.hammer),
    "missions": partial(enlarged, glyphs.scroll),
    "battles": partial(enlarged, glyphs.swords),
    "diamonds": partial(enlarged, glyphs.diamond),
    "gift": partial(enlarged, glyphs.gift),
    "sword": partial(enlarged, glyphs.GLYPHS["attack"]),
    "staff": staff,
    "star": partial(enlarged, glyphs.gold_star),
    "menu": menu,
    "stronger": _stronger,
    **{f"coins{rows}": partial(coins, rows) for rows in range(1, 6)},
}


def bake(pack):
    for name, draw in ICONS.items():
        pack.image(f"town_{name}.png", draw, (68, 68), 3, centred=True)
    pack.image("u0808.png", partial(speaker, False), (36, 36), centred=True)
    pack.image("u0809.png", partial(speaker, True), (36, 36), centred=True)
