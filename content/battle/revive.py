"""The revive screen: the countdown's digits and dial, the winged button, and the three prices."""

from functools import partial

from content.effects.lettering import GOLDEN, ICY, display
from content.kit import effects as fx
from content.kit import glyphs, skins
from content.kit.canvas import at, flat, glow, line, piece, radial, text
from content.kit.palette import GOLD, THUNDER
from content.kit.rig import P, Rig
from content.kit.shapes import leaf, oval, polar, twinkle
from content.kit.widgets import CENTRE, image, label, plate, pressable, root

DIGIT_CELL = (88, 121)
BUTTON = (190, 64)
PRICE_SIZE = (150, 32)


def _digits():
    for digit in range(10):
        with at((digit + 0.5) * DIGIT_CELL[0], DIGIT_CELL[1] / 2):
            display(str(digit), 104, GOLDEN)


def _dial():
    glow(0, 0, 104, "#7a55e6", 0.7)
    piece(oval(0, 0, 76), skins.gilt(-76, 76), 0)
    piece(oval(0, 0, 70), radial(0, 0, 70, "#4a3890", "#1c1438"), 0, width=1.2)
    line(oval(0, 0, 62), GOLD, 0.8, 0.5)
    for angle in range(-90, 270, 40):
        flat(twinkle(*polar(62, angle), 5.5, waist=0.2), THUNDER)


def _price(diamonds):
    if not diamonds:
        return text(0, 7, "本次免费", 20, "#a5f57a")
    with at(-20, 0, scale=0.68):
        glyphs.diamond()
    text(0, 8, str(diamonds), 23, align="left")


def _button():
    with at(-BUTTON[0] / 2, -BUTTON[1] / 2, scale=BUTTON[1] / 48):
        skins.button_face(BUTTON[0] * 48 / BUTTON[1], 48, skins.BUTTON_COLOURS["green"])
    with at(-46, -3, scale=0.85):
        glyphs.GLYPHS["heart"]()
    text(18, 8, "复 活", 29)


def _wing():
    for angle, length in ((22, 42), (2, 56), (-18, 68), (-38, 62)):
        piece(leaf(0, 0, length, 19, angle), "#fffaf0", 3, width=1.6)


def _bake_button(pack):
    rig = Rig(pack, "bu0135")
    rig.bone("all")
    wing = rig.picture("wing", _wing)
    rig.bone("left", wing, (-84, 0), "all", sx=-1)
    rig.bone("right", wing, (84, 0), "all")
    rig.bone("face", _button, parent="all")

    standby = rig.movement("standby", 60, loop=True).wave("all", s=0.025)
    standby.wave("left", r=9).wave("right", r=-9)

    click = rig.movement("click", 32).pose(5, "out", all=P(s=0.88), left=-20, right=20)
    click.pose(16, "out", all=P(s=1.15), left=35, right=-35).pose(32, all=P(y=-40, s=1.3, alpha=0), left=-10, right=10)
    fx.ring(click, 8, 0, 0, GOLD, 150, 22)
    fx.glints(click, 8, 0, 0, GOLD, 10, 160, 24)
    rig.save(loops=["standby"])


def bake(pack):
    pack.image("bu0134.png", _digits, (10 * DIGIT_CELL[0], DIGIT_CELL[1]), 1.5)
    for name, diamonds in (("bencimianfei.png", 0), ("20.png", 20), ("50.png", 50)):
        pack.image(name, partial(_price, diamonds), PRICE_SIZE, centred=True)
    _bake_button(pack)

    title = pack.image("revive_title.png", partial(display, "勇者倒下了", 50, ICY), (300, 76), centred=True)
    layout = root(
        image(title, (400, 410)),
        label("还要继续战斗吗？", (408, 352), 22, "white"),
        image(pack.image("revive_dial.png", _dial, (210, 210), centred=True), CENTRE),
        pressable((400, 108), (BUTTON[0] + 60, BUTTON[1] + 10), name="Button_0", tag=5),
        plate("pill", (400, 52), (140, 36), image("bencimianfei.png", (0, 0), name="Image_10")),
    )
    pack.json("bui02_1.json", layout)
