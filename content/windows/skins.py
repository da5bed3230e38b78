"""Bakes the window kit's pictures onto one page."""

from functools import partial

from content.battle import controls
from content.icons import goods, skills
from content.kit import skins
from content.kit.canvas import at, flat, glow, halo, layer, line, linear, piece, radial
from content.kit.glyphs import GLYPH_SIZE, GLYPHS, glyph_image
from content.kit.lettering import DIGIT_COLOURS, bitmap_font, digit_strip
from content.kit.palette import GOLD, GRADES, RED, WHITE
from content.kit.shapes import box, diamond, polar, polygon

GOODS_FRAMES, FRAGMENT_FRAMES = 186, 283
FRAME_SIZE = (64, 64)
TIP_SIZE = (640, 56)


def _fading(width, colour, alpha=1):
    return linear(0, 0, width, 0, (colour, 0, 0), (colour, alpha, 0.12), (colour, alpha, 0.88), (colour, 0, 1))


def divider():
    flat(box(0, 4.4, 200, 1.2), _fading(200, skins.BRONZE, 0.7))
    flat(diamond(30, 5, 4, 3) + diamond(170, 5, 4, 3), skins.BRONZE)


def rays():
    with layer(mask=radial(0, 0, 100, (WHITE, 0.9), (WHITE, 0.5), (WHITE, 0))):
        for angle in range(0, 360, 30):
            flat(polygon((0, 0), polar(110, angle - 7), polar(110, angle + 7)), "#fff2a8")
    glow(0, 0, 70, "#fff8d0")


def selection():
    halo(box(-29, -29, 58, 58, 9), "#fff2a8", 5, 0.8)
    for angle in range(0, 360, 90):
        with at(angle=angle):
            piece("M-32 -15L-32 -25Q-32 -32 -25 -32L-15 -32L-19 -27L-27 -27L-27 -19Z", "#fff07a", 0, width=1.2)


def tip_plate():
    width, height = TIP_SIZE
    flat(box(0, 2, width, height - 4), _fading(width, skins.NIGHT, 0.92))
    line(f"M0 3L{width} 3M0 {height - 3}L{width} {height - 3}", _fading(width, GOLD), 1.8)


def close_button():
    with at(scale=1.5):
        skins.disc(RED)
        with at(scale=0.9):
            GLYPHS["close"]()


def bake(pack):
    for name, skin in skins.SKINS.items():
        pack.image(skins.skin_image(name), partial(skin.draw, *skin.size), skin.size)
    for name, colour in skins.BUTTON_COLOURS.items():
        pack.image(f"skin_disc_{name}.png", partial(skins.disc, colour), (skins.DISC_SIZE,) * 2, 2.5, centred=True)
    for name, colour in skins.BAR_COLOURS.items():
        pack.image(f"skin_bar_{name}.png", partial(skins.bar_fill, colour), skins.BAR_SIZE)
    for name, draw in GLYPHS.items():
        pack.image(glyph_image(name), draw, (GLYPH_SIZE,) * 2, centred=True)
    for name, colours in DIGIT_COLOURS.items():
        digit_strip(pack, f"digits_{name}.png", colours)
    for grade, colour in enumerate(GRADES):
        for first in (GOODS_FRAMES, FRAGMENT_FRAMES):
            frame = partial(skins.grade_frame, colour, fragment=first == FRAGMENT_FRAMES)
            pack.image(f"u{first + grade:04d}.png", frame, FRAME_SIZE, centred=True)
    bitmap_font(pack, "u0202.fnt", "0123456789/+-x", 32, DIGIT_COLOURS["white"])
    pack.image("skin_divider.png", divider, (200, 10))
    pack.image("skin_rays.png", rays, (200, 200), 1, centred=True)
    pack.image("u0191.png", selection, (70, 70), centred=True)
    pack.image("u0145.png", close_button, (96, 96), 1.25, centred=True)
    pack.image("tips.png", tip_plate, TIP_SIZE, 1)
    # The HUD's buttons lie on these plates and carry these icons: on one page, the painter draws them in one call.
    controls.bake_pictures(pack)
    skills.bake_icons(pack)
    goods.bake_battle_items(pack)
    with pack.page("notices"):
        pack.image("u0144.png", partial(skins.window, 510, 496), (510, 496))
