"""The dialogue panel and its three speakers."""

from functools import partial

from content.heroes.portraits import figure
from content.kit.canvas import at, flat, glow, linear, piece, shine
from content.kit.faces import blush, eyes, mouth
from content.kit.palette import GOLD, ICE, ORANGE, THUNDER, WHITE
from content.kit.shapes import leaf, polar, rounded, twinkle
from content.kit.widgets import button, glyph, image, label, plate, root

PORTRAIT_SIZE = (380, 270)


def draw_star_spirit():
    """About 110 points across, round the origin."""
    glow(0, 0, 66, THUNDER, 0.75)
    for flip in (False, True):
        with at(flip=flip):
            for angle, length in ((8, 27), (-16, 35), (-42, 41)):
                piece(leaf(20, -6, length, 14, angle), "#eafcff", 2.5, width=1.3)
    body = rounded(9, *(polar((42, 25)[i % 2], -90 + 36 * i) for i in range(10)))
    piece(body, linear(0, -36, 0, 32, "#fff48a", GOLD), 4, width=1.6)
    shine(2, -27, 4.5, 2.2, 60)
    eyes(2, -2, ORANGE, 17, 1.05)
    mouth(2.5, 8, "open", 0.85)
    for x in (-14, 18):
        blush(x, 6)
    for x, y, size, colour in ((-44, 28, 6, WHITE), (42, 32, 4.5, ICE), (26, -46, 5, WHITE)):
        flat(twinkle(x, y, size, waist=0.18), colour)


def _spirit():
    with at(-59, 0, -8, 1.7):
        draw_star_spirit()


def _hero(hero):
    with at(-69, 168, scale=2.5):
        figure(hero)


def bake(pack):
    speakers = (partial(_hero, 0), partial(_hero, 1), _spirit)
    portraits = [
        image(pack.image(f"story_{n}.png", draw, PORTRAIT_SIZE, centred=True), (205, 250), name=f"image_{n}", tag=tag)
        for n, (draw, tag) in enumerate(zip(speakers, (29, 27, 25)))
    ]
    box = plate(
        "window",
        (400, 76),
        (784, 146),
        label("", (-340, -4), 22, align="left", box=(660, 78), name="label_1", tag=30),
        glyph("down", (342, -36), 20, color="#ffb340"),
    )
    name = plate("ribbon", (400, 146), (230, 52), label("", (0, 4), 21, "white", box=(136, 30), name="label_0", tag=31))
    skip = button("跳过", (712, 166), size=(100, 42), colour="blue", name="Button_0", tag=24)
    pack.json("u101_1.json", root(portraits, box, name, skip))
