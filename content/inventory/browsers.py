"""The bag and the fragment window: a grid under four tabs, and the sheets that describe what is selected."""

from content.inventory.parts import *

SHEET_PLACE, SHEET_SIZE = column(LEFT, 316)
GRID_PLACE, GRID_SIZE = column(316, RIGHT)
INNER = 256
LEFT_BUTTON, RIGHT_BUTTON = (-66, -160), (66, -160)


def grid():
    width, height = 340, 336
    corner = (GRID_PLACE[0] - width / 2, LEVEL - 12 - height / 2)
    return node("list", corner, size=(width, height), bounce=True, name="ListView_0")


def browser(title, tabs, picture, close_button_members, *children):
    """A hero keeps the left window until a sheet slides over it."""
    idle = [
        image(picture, (0, 48)),
        divider((0, -94), 230),
        label("", (0, -136), 19, "faint", box=(240, 60), name="hint"),
    ]
    return root(
        [
            side_tab(row, caption, f"Image_{row + 2}", name=f"Button_{row}", tag=1 + 2 * row)
            for row, caption in enumerate(tabs)
        ],
        dialog(None, SHEET_SIZE, idle, place=SHEET_PLACE),
        dialog(
            title,
            GRID_SIZE,
            plate("inset", (0, -12), (352, 344)),
            close_button(GRID_SIZE, **close_button_members),
            place=GRID_PLACE,
        ),
        *children,
    )


def sheet(title, *children):
    return root(dialog(title, SHEET_SIZE, *children, place=SHEET_PLACE))


def sell_button(tag, place=LEFT_BUTTON):
    return button("出售", place, size=(120, 48), colour="blue", icon="coin", name="Button_0", tag=tag)


def described(title, caption, icon):
    """The sheet of something that has no attributes, and a use that not all of its kind have."""
    words = label("", (0, 0), 18, align="left", valign="top", box=(INNER - 32, 146), anchor=[0.5, 0.5], name="label_4")
    barred = button(caption, RIGHT_BUTTON, size=(120, 48), colour="grey", icon="lock", touchable=False, name="Image_1")
    return sheet(
        title,
        heading(116, INNER),
        plate("inset", (0, -28), (INNER, 176), words),
        sell_button(12),
        button(caption, RIGHT_BUTTON, size=(120, 48), colour="orange", icon=icon, name="Button_1", tag=14),
        barred,
    )


def equipment_sheet():
    return sheet(
        "装备",
        heading(116, INNER, marks=True),
        attribute_lines(56, INNER),
        use_level((0, -106)),
        sell_button(33),
        button("强化", RIGHT_BUTTON, size=(120, 48), colour="orange", icon="hammer", name="Button_1", tag=35),
    )


def gem_sheet():
    hint = label("在角色界面镶嵌宝石", (0, -106), 16, "faint")
    return sheet("宝石", heading(116, INNER), attribute_lines(56, INNER), hint, sell_button(19, (0, -160)))


def bake(pack):
    pack.json("u09_1.json", browser("背包", ("全部", "装备", "道具", "宝石"), "bag_keeper.png", {"name": "Button_5", "tag": 11}))
    pack.json("u09_2.json", root(grid()))
    pack.json("u10_1.json", equipment_sheet())
    pack.json("u11_1.json", described("道具", "使用", "check"))
    pack.json("u16_1.json", gem_sheet())

    tabs = ("全部", "材料", "碎片", "图纸")
    pack.json("u19_1.json", browser("合成", tabs, "bag_alchemist.png", {"name": "Button_4", "tag": 9}, grid()))
    pack.json("u20_1.json", described("详情", "配方", "scroll"))
