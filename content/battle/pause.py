"""The pause window."""

from content.kit import glyphs
from content.kit.canvas import at, cord, piece
from content.kit.palette import RED
from content.kit.shapes import arc, box, oval, rounded
from content.kit.widgets import MIDDLE, dialog, disc, glyph, image, label, plate, pressable, root
from content.windows.pointer import hand

CARD = (118, 150)
SIGN = (0, 22)


def _home():
    piece(box(-11, -2, 22, 17, 2), glyphs.CREAM, 2, width=1.7)
    piece(rounded(2.5, (-18, 0), (0, -17), (18, 0)), RED, 2, width=1.7)
    piece(box(-3.5, 5, 7, 10, 2), "#a86b3c", 0, width=1)


def _speaker():
    piece(rounded(2, (-17, -6), (-10, -6), (0, -15), (0, 15), (-10, 6), (-17, 6)), glyphs.CREAM, 2, width=1.7)


def _sound_on():
    _speaker()
    cord(arc(0, 0, 8, -40, 40) + arc(0, 0, 15.5, -42, 42), glyphs.CREAM, 2.8, outline=1.4)


def _sound_off():
    _speaker()
    cord("M6 -5L16 5M16 -5L6 5", "#ff6a70", 3.2, outline=1.4)


def _keys():
    piece(
        "M-10 -11L10 -11C19 -11 22 13 15 13C11 13 10 6 5 6L-5 6C-10 6 -11 13 -15 13C-22 13 -19 -11 -10 -11Z",
        glyphs.CREAM,
        2,
        width=1.6,
    )
    piece(box(-13, -4, 9, 3, 1) + box(-10, -7, 3, 9, 1), "#3d7fd9", 0, width=0.6)
    piece(oval(7, -1, 2) + oval(11.5, -5, 2), RED, 0, width=0.6)


def _pad():
    cord(arc(-5, -11, 7, 0, 360), "#fff2a8", 1.8, outline=1)
    with at(-5, -11, scale=0.46):
        hand()


SIGNS = {"home": _home, "sound_on": _sound_on, "sound_off": _sound_off, "keys": _keys, "pad": _pad}


def _sign(kind, **members):
    return image(f"pause_{kind}.png", SIGN, scale=1.15, **members)


def _caption(words, **members):
    return label(words, (0, -44), 20, **members)


def _choice(column, colour, *children, skin="card", **members):
    place = ((column - 1.5) * (CARD[0] + 10), -14)
    return pressable(place, CARD, plate(skin, MIDDLE, CARD), disc(colour, SIGN, 86), *children, rest=1, **members)


def bake(pack):
    for kind, draw in SIGNS.items():
        pack.image(f"pause_{kind}.png", draw, (46, 46), 2.5, centred=True)
    sound = (
        _sign("sound_off", name="image_1", visible=False),
        _caption("声音：关", name="Image_1", visible=False),
        _sign("sound_on", name="image_2"),
        _caption("声音：开", name="Image_2"),
    )
    controls = (
        _sign("keys", name="buttonmode"),
        _caption("按键操作", name="Image_4"),
        _sign("pad", name="padmode", visible=False),
        _caption("手势操作", name="Image_5", visible=False),
    )
    resume = glyph("right", SIGN, 44), _caption("继续战斗")
    window = dialog(
        "暂停",
        (570, 250),
        _choice(0, "orange", _sign("home"), _caption("返回城镇"), name="Button_0", tag=0),
        _choice(1, "blue", sound, name="Button_1", tag=3),
        _choice(2, "purple", controls, name="Button_3", tag=18),
        _choice(3, "green", resume, skin="card_lit", name="Button_2", tag=8),
    )
    pack.json("bui01_1.json", root(window))
