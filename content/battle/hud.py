"""The HUD, with buttons and with the pad. The game moves the named parts toward the edges of other window shapes."""

from typing import NamedTuple

from content.battle.controls import REST, control, count, counter, face_picture, gauge, level_badge, medallion
from content.effects.banners import draw_mask
from content.kit.canvas import at, flat, linear
from content.kit.palette import WHITE
from content.kit.shapes import box, polygon
from content.kit.skins import BAR_SIZE
from content.kit.widgets import MIDDLE, glyph, group, image, label, node, plate, root

PORTRAIT = (46, 436)
HP_BAR, MP_BAR = ((158, 455), (166, 20)), ((144, 431), (138, 16))
PAUSE = (766, 446)
MOVE_LEFT, MOVE_RIGHT, ATTACK = (52, 48), (146, 48), (738, 56)
BOSS_BAR = (320, 22)
# Beside the hero's bars in the top row, out of the way of the arrows over exits and ladders.
GOLD, BOXES = (262, 455), (262, 429)


class Places(NamedTuple):
    """Where the two control modes differ."""

    potions: tuple
    skills: tuple
    page: tuple
    gold: tuple
    boxes: tuple


# The page switch keeps to the row, beside the skills that it turns, and moves with them on a wide window.
WITH_KEYS = Places(((236, 36), (298, 36), (362, 38)), ((494, 40), (568, 40), (642, 40)), (428, 34), GOLD, BOXES)
WITH_PAD = Places(((340, 36), (398, 36), (464, 38)), ((610, 44), (682, 44), (754, 44)), (530, 34), (24, 52), (24, 23))


def _heroes():
    faces = face_picture(0, name="image_0"), face_picture(1, name="image_0_0")
    partners = face_picture(0, name="image_1"), face_picture(1, name="image_1_0")
    return [
        gauge(*HP_BAR, "red", gauge_name="progressBar_0", name="Image_2"),
        gauge(*MP_BAR, "blue", gauge_name="progressBar_1", name="Image_3"),
        gauge((159, 402), (76, 13), "green", gauge_name="progressBar_2", name="Image_4"),
        medallion(PORTRAIT, faces, level_badge(name="label_0"), name="Image_0"),
        medallion((104, 402), partners, size=42, name="Image_1"),
    ]


def _boss():
    stretch = [(side - 5) / full for side, full in zip(BOSS_BAR, BAR_SIZE)]
    return group(
        (545, 452),
        gauge(MIDDLE, BOSS_BAR, "purple", gauge_name="progressBar_3"),
        node("bar", MIDDLE, image="hud_boss_gloss.png", scale=stretch, name="progressBar_4"),
        image("hud_boss.png", (-BOSS_BAR[0] / 2 - 14, 0)),
        name="Image_5",
    )


def _clock():
    time = label("00:00", (12, 0), 24, "white", name="Label_34")
    return plate("pill", (480, 412), (140, 36), glyph("clock", (-52, 0), 28), time, name="Image_8")


def _buttons(places):
    red, blue, transform = places.potions
    first, second, third = places.skills
    flask = image("it1010.png", MIDDLE, scale=0.72), group(MIDDLE, scale=REST, name="image_4")
    return [
        control("pause", PAUSE, name="Button_0", tag=14),
        control("potion", red, count(name="atlasLabel_0"), name="Button_1", tag=15),
        control("potion", blue, count(name="atlasLabel_1"), name="Button_2", tag=18),
        control("transform", transform, flask, count(name="atlasLabel_2"), name="Button_3", tag=21),
        control("skill", first, name="Button_6", tag=28),
        control("skill", second, name="Button_5", tag=26),
        control("skill", third, name="Button_4", tag=24),
        control("page", places.page, name="Button_7", tag=30),
    ]


def _hud(places, *more):
    gold = counter("gold", places.gold, digits_name="atlasLabel_3", name="Image_6")
    boxes = counter("boxes", places.boxes, digits_name="atlasLabel_4", name="Image_7")
    return root(_heroes(), gold, boxes, _boss(), _clock(), _buttons(places), *more)


def _boss_card():
    """Low on the screen, under the boss that it names."""
    title = plate("ribbon", (-136, -3), (180, 52), label("", (0, 4), 22, "gold", box=(90, 30), name="Label_0"))
    name = label("", (78, 0), 26, "white", box=(250, 40), name="Label_1")
    return root(plate("night", (420, 106), (430, 60), title, name))


def _boss_emblem():
    with at(0, 6, scale=0.52):
        draw_mask("#ff4d5e")


def _boss_gloss():
    width, height = BAR_SIZE
    flat(box(0, 0, width, height, 3), linear(0, 0, width, 0, ("#ff3b6e", 0.85), ("#ff3b6e", 0)))
    for x in range(4, width - 6, 10):
        flat(polygon((x, height), (x + 4, 0), (x + 8, 0), (x + 4, height)), WHITE, 0.13)


def bake(pack):
    keys = (
        control("left", MOVE_LEFT, name="Button_8", tag=85),
        control("right", MOVE_RIGHT, name="Button_9", tag=87),
        control("attack", ATTACK, name="Button_10", tag=89),
    )
    pack.json("bui04_1.json", _hud(WITH_KEYS, keys))
    pack.json("bui00_1.json", _hud(WITH_PAD))
    pack.json("bui03_1.json", _boss_card())
    pack.image("hud_boss.png", _boss_emblem, (80, 90), centred=True)
    pack.image("hud_boss_gloss.png", _boss_gloss, BAR_SIZE)
