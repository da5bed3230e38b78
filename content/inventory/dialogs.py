"""Selling, strengthening, and choosing what to wear."""

from content.inventory.parts import *


def sell_dialog():
    size = (420, 384)

    def gold(caption, y, name):
        return [
            label(caption, (-160, y), 18, align="left"),
            glyph("coin", (-56, y), 26),
            label("", (-38, y), 20, "accent", "left", name=name),
        ]

    count = [digits(1, (-7, 0), 22, "gold", "right", name="atlasLabel_0"), digits("/", (0, 0), 18)]
    count.append(digits(1, (7, 0), 18, align="left", name="atlasLabel_1"))
    window = dialog(
        "出售",
        size,
        close_button(size, name="Button_0", tag=0),
        heading(100, 340),
        plate("inset", (0, -32), (356, 160)),
        gold("单价", 22, "label_5"),
        round_button("minus", (-140, -32), size=48, name="Button_3", tag=25),
        plate("pill", (-42, -32), (136, 38), count),
        round_button("plus", (56, -32), size=48, name="Button_4", tag=27),
        button("全部", (128, -32), size=(80, 46), colour="blue", name="Button_5", tag=29),
        gold("可获得", -86, "label_8"),
        button("确认出售", (0, -145), size=(160, 50), name="Button_2", tag=23),
        place=DIALOG_PLACE,
    )
    return root(window)


def strengthen_window():
    size = (580, 384)
    anvil = plate(
        "night",
        (-138, 20),
        (246, 252),
        rays((0, 38), 170, name="rays"),
        image("bag_anvil.png", (0, -28)),
        frame((0, 46), 88),
        label("", (0, -68), 20, "gold", box=(220, 28), name="label_0"),
        level_marks((-66, -99), 26),
        name="heading",
    )
    levels = [
        label("强化等级", (-116, 0), 18, align="left"),
        digits(0, (-6, 0), 26, name="currentLevel"),
        group(
            (56, 0), glyph("arrow", (-14, 0), 28), digits(1, (32, 0), 28, "green", name="atlasLabel_0"), name="image_20"
        ),
        label("已满级", (76, 0), 20, "gold", name="image_19", visible=False),
    ]
    lines = [
        [
            label("", (-114, 78 - 31 * row), 18, align="left", box=(160, 28), name=f"label_{2 * row}"),
            label("", (114, 78 - 31 * row), 18, "good", "right", (70, 28), name=f"label_{2 * row + 1}"),
        ]
        for row in range(6)
    ]
    cost = [currency_icons((-58, 0), 30, "image_15", "image_14"), label("", (12, 0), 20, "white", name="label_13")]
    window = dialog(
        "强化",
        size,
        close_button(size, name="Button_0", tag=0),
        anvil,
        plate("card", (128, 122), (264, 50), levels),
        plate("inset", (128, -6), (264, 200), lines, name="lines"),
        group((-138, -143), label("花费", (-92, 0), 18), plate("pill", (20, 0), (160, 36), cost), name="cost"),
        button("强化", (128, -143), size=(170, 52), colour="orange", icon="hammer", name="Button_2", tag=39),
        place=DIALOG_PLACE,
    )
    return root(window)


def list_entry(size):
    face = pressable(
        (size[0] / 2, size[1] / 2),
        size,
        plate("card", MIDDLE, size),
        plate("card_lit", MIDDLE, size, name="subimage_0"),
        frame((-110, 1), 60, "subimage_13"),
        label("", (-72, 15), 18, align="left", box=(210, 26), name="sublabel_0"),
        level_marks((-63, -13), 18, "subimage", name="submarks"),
        label("", (-72, -13), 15, "good", "left", (136, 20), name="summary"),
        plate("pill", (102, -13), (72, 26), label("使用中", MIDDLE, 14, "lime"), name="worn"),
        glyph("lock", (122, -12), 24, name="tooHigh"),
        rest=1,
        name="subButton_0",
        tag=42,
    )
    return panel((0, 0), size, face)


def equipment_list():
    size, width = (660, 404), 284
    details = group(
        (-160, 0),
        heading(108, width, marks=True),
        attribute_lines(54, width),
        use_level((0, -104)),
        button("镶嵌", (0, -150), size=(160, 50), name="button_0", tag=35),
        button("装备", (-72, -150), size=(130, 50), icon="shield", name="button_1", tag=68),
        button("强化", (72, -150), size=(130, 50), colour="orange", icon="hammer", name="button_2", tag=72),
        name="Image_0",
    )
    entries = node("list", (0, -172), list_entry((296, 76)), size=(296, 320), bounce=True, margin=2, name="listView_0")
    nothing = [image("bag_keeper.png", (-160, -10)), label("背包里还没有合适的\n去冒险中找找看吧", (148, -10), 20, "faint")]
    window = dialog(
        "",
        size,
        close_button(size, name="Button_0", tag=0),
        details,
        plate("inset", (148, -12), (310, 332)),
        entries,
        group(MIDDLE, nothing, name="nothing", visible=False),
        place=(392, 210),
        title_name="title",
    )
    return root(window)


def bake(pack):
    pack.json("u14_1.json", sell_dialog())
    pack.json("u15_1.json", strengthen_window())
    pack.json("u18_1.json", equipment_list())
