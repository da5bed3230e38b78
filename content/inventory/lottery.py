"""The lottery: its window, the panels for one prize and for ten, and the confetti over them."""

import random
from functools import partial

from content.kit import effects
from content.kit.canvas import at, cord, fill, flat, glow, piece, radial
from content.kit.palette import GOLD, ICE, PINK, RED, WHITE, light
from content.kit.rig import Rig
from content.kit.shapes import box, polar, polygon, star, twinkle
from content.kit.widgets import *

PARTY_COLOURS = (GOLD, PINK, ICE, "#7fe860", RED, "#c48cff")
CONFETTI = "lottery_confetti"
CARD = (212, 324)
SLOT = 76
WIDE = (160, 54)


def animation(armature, movement, place, **members):
    return node("armature", place, armature=armature, movement=movement, **members)


def draw_night_sky():
    rng = random.Random(5)
    fill(radial(0, -10, 470, "#a04fc8", "#522f96", "#221848"))
    for angle in range(0, 360, 20):
        beam = polygon((0, 0), polar(520, angle), polar(520, angle + 10))
        with at(0, -10):
            flat(beam, radial(0, 0, 480, ("#ffe9a0", 0.3), ("#ffe9a0", 0)))
    for _ in range(46):
        x, y, size = rng.uniform(-400, 400), rng.uniform(-240, 240), rng.uniform(2, 7)
        glow(x, y, size * 2.4, rng.choice(PARTY_COLOURS), 0.45)
        flat(twinkle(x, y, size), WHITE, 0.85)


def draw_bunting(length=330, sag=34, flags=7):
    def point(share):
        return length * share, sag * 4 * share * (1 - share)

    for i in range(flags):
        share = (i + 0.5) / flags
        with at(*point(share), 22 * (1 - 2 * share)):
            piece(polygon((-17, 0), (17, 0), (0, 34)), PARTY_COLOURS[i % len(PARTY_COLOURS)], 3, width=1.4)
    cord(f"M0 0Q{length / 2} {2 * sag} {length} 0", "#fff0d0", 1.6, outline=1.1)


def draw_sky():
    draw_night_sky()
    for flip in (False, True):
        with at(flip=flip), at(-420, -170, -14):
            draw_bunting()


def draw_scrap(colour, starry):
    piece(star(0, 0, 8, 4) if starry else box(-6, -3.5, 12, 7, 1), colour, 0, light(colour, 0.6), 0.6)


def bake_confetti(pack):
    rig, rng = Rig(pack, CONFETTI), random.Random(3)
    shower = rig.movement("shower", 150)
    for i in range(42):
        scrap = rig.picture(f"scrap{i % 12}", partial(draw_scrap, PARTY_COLOURS[i % 6], i % 12 > 5))
        x, top, end = rng.uniform(-380, 380), rng.uniform(-230, -60), rng.randint(100, 150)
        flutter = [(frame, (1, -1)[frame // 10 % 2]) for frame in range(0, end, 10)]
        rise_and_fall = [(0, 0), (26, top, "out"), (end, top + 330, "in")]
        spin = (0, rng.uniform(-500, 500))
        shower.sprite(scrap, 0, end, x=(0, x), y=rise_and_fall, r=spin, sy=flutter, alpha=(1, 1, *effects.FADE))
    rig.save()


def offer(column, title, hint, chests, samples, currency, amount, colour, price_name, **members):
    cost = [glyph(currency, (-44, 2), 28), digits(amount, (16, 2), 22, name=price_name)]
    return plate(
        "night",
        (224 * column, -14),
        CARD,
        rays((0, 52), 190),
        label(title, (0, 130), 22, "gold"),
        [animation(chest, "stand", place, scale=scale) for chest, place, scale in chests],
        [goods((54 * (i - 1), -40), 48, icon=icon, grade=grade) for i, (icon, grade) in enumerate(samples)],
        label(hint, (0, -80), 16, "white"),
        button("", (0, -122), cost, size=(176, 52), colour=colour, **members),
    )


def window():
    def heap(chest, scale):
        return [(chest, (-52, 30), scale * 0.62), (chest, (52, 30), scale * 0.62), (chest, (0, 0), scale)]

    size = (730, 408)
    common = (("gem9004.png", 2), ("eq10008.png", 2), ("eq20017.png", 2))
    rare = (("gem9026.png", 3), ("eq20018.png", 3), ("it1003.png", 4))
    finest = (("eq20019.png", 4), ("gem9032.png", 4), ("eq20020.png", 4))
    offers = [
        offer(-1, "金币十连抽", "宝石、材料与装备", heap("box3_w", 0.78), common, "coin", 80000, "green",
              "atlasLabel_2", name="button_2", tag=32),
        offer(0, "钻石单抽", "有机会获得珍品", [("box1_g", (0, 0), 0.66)], rare, "diamond", 200, "blue",
              "atlasLabel_1", name="button_1", tag=21),
        offer(1, "钻石十连抽", "更划算，珍品更多", heap("box1_g", 0.56), finest, "diamond", 1880, "orange",
              "atlasLabel_0", name="button_0", tag=20),
    ]  # fmt: skip
    return root(dialog("幸运抽奖", size, offers, close_button(size, name="Button_0", tag=1), place=(400, 222)))


def one_prize():
    return root(
        animation("box3_w", "backlight", (400, 254), scale=2.4),
        ribbon("恭喜获得", (400, 408), 300),
        goods((400, 254), 116, "image_1", "image_2"),
        plate("pill", (400, 150), (340, 44), label("", MIDDLE, 24, "gold", box=(310, 34), name="label_0")),
        animation(CONFETTI, "shower", (400, 254)),
        button("确定", (400, 76), size=(170, 56), name="Button_1", tag=9),
        round_button("close", (752, 432), size=48, colour="red", name="Button_0", tag=0),
    )


def ten_prizes():
    places = [(128 + 136 * (i % 5), 330 - 128 * (i // 5)) for i in range(10)]

    def slot(i):
        prize = goods(MIDDLE, SLOT, f"image_{3 * i + 1}", f"image_{3 * i + 2}")
        caption = label("", (0, -56), 16, "white", box=(130, 24), name=f"label_{i}")
        return group(places[i], prize, caption, name=f"Image_{i + 3}", visible=False)

    def again(currency, amount, number, tag):
        return [
            glyph(currency, (600, 62), 28, name=f"image_{30 + number}", visible=False),
            digits(amount, (620, 62), 21, align="left", name=f"atlasLabel_{number - 1}", visible=False),
            button("再抽十次", (490, 62), size=WIDE, colour="orange", name=f"Button_{number}", tag=tag, visible=False),
        ]

    # The glow behind a rare prize is put at z -1.
    return root(
        plate("night", (400, 220), (736, 408), z=-2),
        [plate("dark", place, (SLOT, SLOT), z=-2) for place in places],
        divider((400, 110), 640),
        ribbon("恭喜获得", (400, 416), 280),
        [slot(i) for i in range(len(places))],
        plate("pill", (646, 62), (136, 38), name="Image_13", visible=False),
        again("diamond", 1880, 1, 60),
        again("coin", 80000, 2, 61),
        button("确定", (310, 62), size=WIDE, name="Button_3", tag=62, visible=False),
        button("跳过", (130, 62), size=(130, 50), colour="blue", name="Button_0", tag=0),
    )


def bake(pack):
    with pack.page("sky"):
        pack.image("u0339.jpg", draw_sky, size=SCREEN, density=1.5, centred=True)
    bake_confetti(pack)
    pack.json("u23_1.json", window())
    pack.json("u24_1.json", ten_prizes())
    pack.json("u25_1.json", one_prize())
