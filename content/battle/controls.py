"""The pieces of the HUD, which the tutorial's pages show as well. Each takes its place and any members of a node."""

from functools import partial

from content.heroes.portraits import portrait
from content.kit import glyphs, skins
from content.kit.canvas import at, clip, flat, glow, layer, linear, piece
from content.kit.palette import BLUE, INK, ORANGE, PURPLE, RED, TEAL, WHITE, light, shade
from content.kit.shapes import box, oval
from content.kit.widgets import MIDDLE, bar, digits, glyph, group, image, label, node, plate
from content.props import chests

REST = 0.6
MEDALLION = 80
HEROES = ("warrior", "mage")
HERO_COLOURS = ("#ffc98a", "#b9b4ff")


def _round(colour, sign=None, share=0.56):
    def draw(size):
        with at(scale=size / skins.DISC_SIZE):
            skins.disc(colour)
        if sign:
            with at(0, -size * 0.015, scale=size * share / glyphs.GLYPH_SIZE):
                sign()

    return draw


def _slot(size):
    half = size / 2 - 2.5
    flat(box(-half - 1, -half + 1, 2 * half + 2, 2 * half + 2.5, 12), INK, 0.3)
    inner = skins.gold_rim(-half, -half, 2 * half, 2 * half, 11, 3.2)
    flat(inner, linear(0, -half, 0, half, "#fffaf0", "#f3d9a0"))


def _pause_sign():
    piece(box(-11, -14, 8, 28, 2.5) + box(3, -14, 8, 28, 2.5), glyphs.CREAM, 2, width=1.7)


# Each button's size on the screen, and its drawing.
FACES = {
    "left": (86, _round(BLUE, glyphs.GLYPHS["left"], 0.5)),
    "right": (86, _round(BLUE, glyphs.GLYPHS["right"], 0.5)),
    "attack": (104, _round(RED, glyphs.GLYPHS["attack"], 0.6)),
    "skill": (68, _round(ORANGE)),
    "page": (48, _round(TEAL, glyphs.GLYPHS["swap"], 0.6)),
    "pause": (52, _round(BLUE, _pause_sign, 0.5)),
    "transform": (60, _round(shade(PURPLE, 0.3))),
    "potion": (56, _slot),
}


def control(face, place, *children, **members):
    """A button at the HUD's resting scale. Its children are placed from its middle, and lie over what the game adds."""
    pictures = {"image": f"hud_{face}.png", "pressedImage": f"hud_{face}_pressed.png"}
    return node("button", place, _overlay(face, children), scale=REST, **pictures, **members)


def control_picture(face, place, *children):
    """A button's look alone."""
    return image(f"hud_{face}.png", place, _overlay(face, children), scale=REST)


def _overlay(face, children):
    middle = FACES[face][0] / REST / 2
    return children and group((middle, middle), *children, scale=1 / REST, z=1)


def count(value=0, **members):
    """How many potions are left."""
    return digits(value, (22, -14), 16, align="right", **members)


def face_picture(hero, **members):
    return image(f"hud_{HEROES[hero]}.png", MIDDLE, **members)


def medallion(place, *faces, size=MEDALLION, **members):
    return group(place, image("hud_medallion.png", MIDDLE), *faces, scale=size / MEDALLION, **members)


def level_badge(level="", **members):
    words = label(level, MIDDLE, 17, "gold", **members)
    return plate("pill", (0, -34), (48, 26), words)


def gauge(place, size, colour, percent=100, gauge_name=None, **members):
    """A bar in a gold frame."""
    frame = image("hud_frame.png", MIDDLE, size=(size[0] + 6, size[1] + 6), slice=[10, 8, 12, 6])
    return group(place, frame, bar(MIDDLE, size, colour, percent, name=gauge_name), **members)


def counter(kind, place, value=0, digits_name=None, **members):
    """The "gold" or the "boxes" picked up. `place` is the icon's, to which they fly."""
    icon = glyph("coin", MIDDLE, 28) if kind == "gold" else image("hud_box.png", MIDDLE)
    amount = digits(value, (16, 0), 15, "gold" if kind == "gold" else "white", "left", name=digits_name)
    return group(place, plate("dark", (38, 0), (86, 24)), icon, amount, **members)


def _face(draw, size, pressed):
    with layer(tint=pressed and WHITE, share=0.22), at(scale=(0.92 if pressed else 1) / REST):
        draw(size)


def _frame():
    piece(box(1.5, 1.5, 29, 19, 7), skins.gilt(0, 22), 0, width=1.3)


def _medallion():
    with at(scale=MEDALLION / skins.DISC_SIZE):
        skins.disc(skins.NIGHT)


def _portrait(hero):
    radius = MEDALLION * 0.385
    with clip(oval(0, 0, radius)):
        flat(oval(0, 0, radius), shade(HERO_COLOURS[hero], 0.2))
        glow(4, -6, radius * 1.3, light(HERO_COLOURS[hero], 0.8), 1)
        with at(-1, 4, scale=0.76):
            portrait(hero)


def _box_icon():
    wooden = chests.CHESTS["box3_w"]
    with at(0, 11, scale=0.22):
        chests.draw_base(wooden)
        chests.draw_lid(wooden)


def bake_pictures(pack):
    """Baked with the window kit, whose plates, bars and digits the HUD draws among these."""
    for name, (size, draw) in FACES.items():
        for suffix in ("", "_pressed"):
            picture = partial(_face, draw, size, pressed=bool(suffix))
            pack.image(f"hud_{name}{suffix}.png", picture, (size / REST,) * 2, 2 * REST, centred=True)
    pack.image("hud_frame.png", _frame, (32, 22))
    pack.image("hud_medallion.png", _medallion, (MEDALLION,) * 2, centred=True)
    for hero, name in enumerate(HEROES):
        pack.image(f"hud_{name}.png", partial(_portrait, hero), (MEDALLION,) * 2, centred=True)
    pack.image("hud_box.png", _box_icon, (32, 28), centred=True)
