"""The world map's bars, the stage panel, and the windows that lead into a battle."""

from functools import partial

from content.kit import skins
from content.kit.canvas import at, erasing, fill, flat, gem, glow, layer, line, linear, piece, text, text_width
from content.kit.palette import GOLD, INK, RED, WHITE
from content.kit.shapes import box, star, twinkle
from content.kit.widgets import (
    MIDDLE,
    TEXT_STYLES,
    button,
    close_button,
    dialog,
    digits,
    glyph,
    goods,
    group,
    image,
    label,
    node,
    plate,
    pressable,
    rays,
    ribbon,
    root,
    round_button,
    tab,
    tab_face,
)
from content.town.menus import icon

DIFFICULTIES = (("普通", "green"), ("困难", "purple"), ("地狱", "red"))
ITEMS = (("攻击", "攻击 +30%"), ("防御", "防御 +30%"), ("生命", "持续回血"), ("法力", "持续回蓝"), ("经验", "经验翻倍"), ("金币", "金币 +50%"))
SHORTFALLS = {"u0502.png": "战力不足", "u0535.png": "等级不足", "u0536.png": "等级、战力不足"}
SELECTOR = (76, 122)


def frame():
    """A hollow gold frame, shown at half its size."""
    with at(scale=2):
        with layer():
            inner = skins.gold_rim(1.5, 1.5, 124, 129, 3, 5)
            with erasing():
                flat(box(7.5, 7.5, 112, 117), WHITE)
        line(inner, INK, 1.5)
        for x in (8, 119):
            for y in (8, 124):
                piece(star(x, y, 9, 6.4, 4, 45), GOLD, 1, width=1)
                gem(x, y, 3.4, "#4fd0ff", 0.8)


def wall():
    fill(linear(0, 0, 0, 136, "#4a1a38", "#260406"))
    for row in range(9):
        for column in range(21):
            flat(twinkle(column * 20 + row % 2 * 10, row * 17, 4, 5, 0.2), GOLD, 0.06)
    glow(200, 30, 190, "#c8506a", 0.3)


def shortfall(words):
    half = text_width(words, 15) / 2 + 12
    piece(box(-half, -11, 2 * half, 22, 11), RED, 2, width=1.4)
    text(0, 5.4, words, 15, ink=None)


def area_bar():
    name = node(
        "field", (0, 4), size=(170, 32), fontSize=22, align="center", name="textField_0", **TEXT_STYLES["white"]
    )
    tabs = [
        [
            tab(caption, (116 + 96 * index, 0), (92, 44), name=f"Button_{5 + index}", tag=11 + 2 * index),
            tab_face(caption, (116 + 96 * index, 0), (92, 44), name=f"Image_{index}"),
        ]
        for index, (caption, _) in enumerate(DIFFICULTIES)
    ]
    controls = group(
        (400, 36),
        image("town_dock.png", (0, 4), size=(1400, 80)),
        plate("ribbon", (-176, -2), (270, 52), name),
        round_button("left", (-336, 0), size=56, colour="orange", name="Button_3", tag=9),
        round_button("right", (-16, 0), size=56, colour="orange", name="Button_4", tag=10),
        tabs,
        name="Button_1",
    )
    return root(controls, size=(800, 80))


def difficulty_face(index, place, **members):
    caption, colour = DIFFICULTIES[index]
    return plate(colour, place, (112, 42), label(caption, (-10, 2), 18, "white"), glyph("down", (30, 2), 16), **members)


def stage_panel():
    def figure(name, number_name, caption, place, width, colour):
        number = digits(0, (width / 2 - 9, 0), 16, colour, "right", name=number_name)
        return plate(
            "dark", place, (width, 30), label(caption, (9 - width / 2, 0), 15, "white", "left"), number, name=name
        )

    title = label("", (26, 0), 20, "gold", box=(134, 30), name="Label_0")
    level = plate(
        "pill",
        (-72, 0),
        (54, 26),
        label("Lv", (-13, 0), 11, "sky"),
        digits(1, (9, 0), 13, name="atlasLabel_0"),
        name="Image_2",
    )
    faces = [difficulty_face(index, MIDDLE, name=f"image_{index}") for index in range(3)]
    slots = [group((-56 + 56 * index, -9), size=(34, 34), scale=0.52, name=f"image_{4 + index}") for index in range(3)]
    return root(
        plate("night", (122, 169), (212, 44), level, title, name="Image_1"),
        pressable(SELECTOR, (112, 42), faces, name="Button_0", tag=0),
        plate("dark", (106, 56), (180, 82), label("可能获得", (0, 28), 14, "gold"), slots),
        figure("tuijianlv", "tuijiandengji", "推荐等级", (604, 174), 140, "gold"),
        figure("dangqianlv", "dangqiandengji", "当前", (731, 174), 108, "white"),
        figure("tuijian", "tuijianzhanli", "推荐战力", (604, 141), 140, "gold"),
        figure("dangqian", "dangqianzhanli", "当前", (731, 141), 108, "white"),
        image("u0502.png", (700, 100), name="buzu"),
        button("下一步", (700, 50), size=(160, 62), colour="orange", name="Button_1", tag=12),
        button("切换主角", (700, 50), size=(160, 56), colour="blue", icon="swap", name="Button_2", tag=13, visible=False),
        size=(800, 205),
        touchable=True,
    )


def difficulty_menu():
    def choice(index, caption, colour):
        place, size = (-20, 44 - 44 * index), (112, 42)
        chosen = button(
            caption, place, size=size, colour=colour, icon="check", name=f"Button_{2 + 2 * index}", tag=6 + 8 * index
        )
        return [
            button(caption, place, size=size, colour="grey", name=f"Button_{1 + 2 * index}", tag=2 + 8 * index),
            chosen,
        ]

    close = round_button("close", (62, 44), size=40, colour="red", name="Button_0", tag=0)
    choices = [choice(index, *look) for index, look in enumerate(DIFFICULTIES)]
    return root(plate("night", (106, 80), (184, 150), choices, close, touchable=True), size=(800, 205))


def low_power_alert():
    size = (470, 260)
    window = dialog(
        "实力不足",
        size,
        plate("night", (-152, 22), (92, 92), rays(MIDDLE, 88), icon("stronger", MIDDLE, 72)),
        label("这里的敌人很强，你的等级\n或战力还没有达到推荐值。", (-90, 22), 20, align="left", box=(290, 90)),
        button("继续挑战", (-96, -78), size=(156, 52), colour="blue", name="continue", tag=8),
        button("去强化", (96, -78), size=(156, 52), name="upgrade", tag=5),
        close_button(size, name="exit", tag=4),
        place=(400, 190),
    )
    return root(window, modal=True)


def item_shelf(*buttons):
    def item(index, name, effect):
        card = plate(
            "card",
            MIDDLE,
            (114, 134),
            plate("card_lit", MIDDLE, (114, 134), glyph("check", (40, 48), 30), name=f"subImage_{8 + 3 * index}"),
            goods((0, 22), 66, icon=f"it{1004 + index}.png", grade=2),
            digits(0, (32, -2), 17, align="right", name=f"subAtlasLabel_{index}"),
            label(f"{name}道具", (0, -27), 17),
            label(effect, (0, -48), 14, "accent"),
        )
        return pressable(
            (95 + 122 * index, 146), (114, 134), card, rest=2, name=f"button_{2 + index}", tag=14 + 6 * index
        )

    return root(
        ribbon("", (400, 240), 320, name="label_6"),
        label("战前道具", (40, 234), 19, "gold", "left"),
        label("点击选用，本场战斗有效", (760, 234), 15, "sky", "right"),
        [item(index, *terms) for index, terms in enumerate(ITEMS)],
        button("返回", (112, 44), size=(148, 54), colour="blue", icon="back", name="Button_2", tag=53),
        button("开始战斗", (664, 44), size=(196, 60), colour="orange", icon="power", name="Button_1", tag=52),
        *buttons,
        size=(800, 272),
    )


def mode_entry():
    size = (560, 390)

    def heading(name, title, picture, words):
        banner = plate("night", (0, 104), (490, 88), rays((-190, 0), 84), icon(picture, (-190, 0), 76))
        return group(
            MIDDLE,
            banner,
            label(words, (46, 104), 19, "white", box=(360, 70)),
            ribbon(title, (0, size[1] / 2 - 12)),
            name=name,
        )

    def choice(index, caption, colour):
        stars = [glyph("star", ((star - index / 2) * 32, 26), 34) for star in range(index + 1)]
        chosen = plate(
            "card_lit", MIDDLE, (152, 128), glyph("check", (58, 47), 30), name=f"Image_{index + 1}", visible=index == 0
        )
        face = plate(
            "card",
            MIDDLE,
            (152, 128),
            chosen,
            stars,
            plate(colour, (0, -28), (108, 42), label(caption, (0, 2), 19, "white")),
        )
        return pressable((164 * (index - 1), -16), (152, 128), face, name=f"Button_{index + 1}", tag=2 + 2 * index)

    window = dialog(
        None,
        size,
        heading("image_3", "挑战模式", "challenge", "连续击败强大的首领，\n赢取大量经验！"),
        heading("image_4", "挖矿模式", "mining", "抢在矿洞老鼠之前挖走矿石，\n带回金币和宝石碎片！"),
        [choice(index, *look) for index, look in enumerate(DIFFICULTIES)],
        button("规则", (-120, -130), size=(150, 54), colour="blue", icon="scroll", name="Button_4", tag=8),
        button("开始", (110, -130), size=(180, 58), colour="orange", name="Button_0", tag=1),
        place=(400, 226),
    )
    return root(window, modal=True)


def bake(pack):
    pack.image("u0138.png", frame, (254, 264), 1)
    pack.image("shelf_wall.png", wall, (400, 136), tile="xy")
    for name, words in SHORTFALLS.items():
        pack.image(name, partial(shortfall, words), (140, 28), centred=True)
    pack.json("u04_1.json", stage_panel())
    pack.json("u05_1.json", area_bar())
    pack.json("u06_1.json", difficulty_menu())
    pack.json("u26_1.json", item_shelf())
    pack.json("u28_1.json", mode_entry())
    pack.json(
        "u28_2.json",
        item_shelf(button("切换主角", (400, 44), size=(160, 54), colour="purple", icon="swap", name="Button_3", tag=54)),
    )
    pack.json("u34_1.json", low_power_alert())
