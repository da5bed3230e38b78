"""The recipe tree: the way down on the left, and beside it either a recipe or the places where something is found."""

from content.inventory.parts import *

SIZE = (600, 400)
BOARD = (440, 272)
BOARD_PLACE, FOOT = (52, 20), -150
DIFFICULTIES = (("普通", "green"), ("困难", "orange"), ("地狱", "purple"))


def crumb(level):
    picture = [frame(MIDDLE, 62, f"subimage_{2 * level}"), image("u0191.png", MIDDLE, name=f"here_{level}")]
    step = pressable(MIDDLE, (66, 66), picture, rest=1, name=f"subButton_{level}", tag=8 + 4 * level)
    place = (-226, 112 - 82 * level)
    return [
        image("bag_well.png", place, scale=0.9, opacity=130),
        group(place, level > 0 and glyph("down", (0, 41), 16), step, name=f"image_{4 + level}", visible=not level),
    ]


def ingredient(slot, x, tag):
    return pressable(
        (x, -62),
        (84, 84),
        frame(MIDDLE, 70, f"subimage_{8 + 2 * slot}"),
        plate("pill", (0, -33), (82, 24), label("", MIDDLE, 15, "white", box=(72, 22), name=f"subLabel_{slot}")),
        label("", (0, -56), 15, "white", box=(130, 22), name=f"ingredient_{slot}"),
        rest=1,
        name=f"subButton_{4 + slot}",
        tag=tag,
    )


def recipe_view():
    stem = image("bag_stem.png", (0, -8))
    fork = image("bag_fork.png", (0, -8))
    board = plate(
        "night",
        BOARD_PLACE,
        BOARD,
        rays((0, 56), 150, name="rays"),
        group(MIDDLE, stem, ingredient(0, 0, 30), name="image_10"),
        group(MIDDLE, fork, ingredient(1, -136, 36), ingredient(2, 136, 39), name="image_11"),
        glyph("help", (0, 56), 60),
        frame((0, 56), 84, "subImage_0"),
        label("", (0, 114), 20, "gold", box=(400, 28), name="subTextField_0"),
        label("材料不足时\n点合成去补齐", (138, 56), 14, "sky", name="shortHint"),
        label("点一下材料\n查看获取途径", (-138, 56), 14, "sky"),
    )
    cost = [glyph("coin", (-56, 0), 30), digits(0, (12, 0), 19, name="atlasLabel_0")]
    return group(
        MIDDLE,
        board,
        label("花费", (-144, FOOT), 18),
        plate("pill", (-36, FOOT), (156, 36), cost),
        button("合成", (186, FOOT), size=(160, 52), colour="orange", icon="hammer", rest=1, name="button_0", tag=44),
        name="panel_0",
    )


def source(row):
    size = (412, 56)
    markers = [
        plate(
            colour,
            (-158, 0),
            (76, 38),
            label(caption, (0, 2), 16, "white"),
            name=f"subimage_{14 + 4 * row + index}",
            visible=not index,
        )
        for index, (caption, colour) in enumerate(DIFFICULTIES)
    ]
    return pressable(
        (0, 22 - 58 * row),
        size,
        plate("card", MIDDLE, size),
        markers,
        glyph("gift", (-158, 1), 36, name=f"lottery_{row}", visible=False),
        label("", (-108, 1), 19, align="left", box=(200, 28), name=f"sublabel_{2 * row}"),
        group((160, 1), label("前往", (-12, 0), 17, "good"), glyph("arrow", (22, 0), 24), name=f"open_{row}"),
        group(
            (160, 1),
            label("未开启", (-20, 0), 17, "faint"),
            glyph("lock", (22, 0), 24),
            name=f"closed_{row}",
            visible=False,
        ),
        rest=1,
        name=f"subButton_{7 + row}",
        tag=57 + 7 * row,
    )


def sources_view():
    board = plate(
        "night",
        BOARD_PLACE,
        BOARD,
        frame((-170, 90), 68),
        label("", (-126, 106), 20, "gold", "left", (330, 28), name="subTextField_1"),
        label("拥有", (-126, 74), 16, "white", "left"),
        label("", (-86, 74), 17, "lime", "left", name="owned"),
        label("获取途径", (202, 68), 15, "sky", "right"),
        [source(row) for row in range(3)],
    )
    return group(
        MIDDLE,
        board,
        label("", (52, FOOT), 17, "faint", box=(112, 26), name="note"),
        button("购买", (186, FOOT), size=(160, 52), icon="bag", rest=1, name="button_1", tag=53),
        name="panel_1",
        visible=False,
    )


def bake(pack):
    window = dialog(
        "合成配方",
        SIZE,
        plate("inset", (-226, -11), (88, 334)),
        [crumb(level) for level in range(4)],
        recipe_view(),
        sources_view(),
        close_button(SIZE, name="Button_0", tag=0),
        place=(400, 214),
    )
    pack.json("u21_1.json", root(window))
