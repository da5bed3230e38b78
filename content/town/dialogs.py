"""The town's own windows: help, exit, missions, the advice after a defeat and the new hero's welcome."""

from functools import partial

from content.kit import skins
from content.kit.canvas import at, text
from content.kit.widgets import (
    MIDDLE,
    button,
    close_button,
    dialog,
    divider,
    glyph,
    goods,
    group,
    label,
    node,
    plate,
    pressable,
    price,
    ribbon,
    root,
)
from content.town.icons import captioned_button, title_ribbon
from content.town.menus import icon

POTIONS = (
    ("buyhp", 19, 79, "it1001.png", "红色药水", "coin", 1000),
    ("buymp", 21, 80, "it1002.png", "蓝色药水", "coin", 1000),
    ("buysuper", 23, 81, "it1010.png", "变身药水", "diamond", 50),
)
MISSION_ROW = (604, 108)


def exit_panel():
    with at(scale=2):
        skins.window(360, 210)
        text(180, 76, "确定要退出游戏吗？", 24, "#5a3726", None)
        text(180, 178, "冒险进度已自动保存", 15, "#96734d", None)


def after_defeat():
    def potion(column, name, tag, price_tag, picture, caption, currency, amount):
        x = -222 + 116 * column
        face = plate(
            "card", MIDDLE, (108, 136), goods((0, 18), 72, icon=picture, grade=column + 1), label(caption, (0, -42), 18)
        )
        buy = button(
            "", (x, -122), price(currency, amount, (0, 2)), size=(108, 46), rest=1, name=f"{name}2", tag=price_tag
        )
        return [pressable((x, -24), (108, 136), face, rest=1, name=name, tag=tag), buy]

    def advice(y, picture, caption, hint, **members):
        words = [label(caption, (-22, 14), 21, "accent", "left"), label(hint, (-22, -15), 15, align="left")]
        face = plate("card_lit", MIDDLE, (192, 90), icon(picture, (-58, 2), 66), words)
        return pressable((184, y), (192, 90), face, rest=1, **members)

    size = (630, 370)
    window = dialog(
        "再接再厉",
        size,
        label("别灰心！做好准备，再去挑战一次吧。", (0, 118), 20),
        divider((0, 96), 520),
        label("补充药水", (-106, 68), 19, "accent"),
        label("提升实力", (184, 68), 19, "accent"),
        [potion(column, *terms) for column, terms in enumerate(POTIONS)],
        advice(-1, "stronger", "强化角色", "升星、强化装备", name="statusup", tag=40),
        advice(-100, "lottery", "获取装备", "去抽奖试试手气", name="getitem", tag=42),
        close_button(size, rest=1, name="Button_6", tag=77),
        place=(400, 222),
    )
    return root(window, modal=True)


def new_hero():
    return root(
        group((400, 200), name="stand"),
        ribbon("新伙伴加入！", (400, 428), 320),
        plate(
            "night",
            (400, 124),
            (470, 84),
            label("法师加入了队伍", (0, 17), 24, "gold"),
            label("她会与你并肩作战，出发前可以切换主角", (0, -17), 18, "white"),
        ),
        label("点击屏幕继续", (400, 50), 18, "sky"),
    )


def missions():
    view = (MISSION_ROW[0], 3 * MISSION_ROW[1])
    rows = node("scroll", (-view[0] / 2, -view[1] / 2), size=view, name="scrollView_0")
    size = (668, 404)
    well = plate("inset", (0, -12), (view[0] + 12, view[1] + 8), group(MIDDLE, rows, name="subImage_0"))
    return root(
        dialog("任务", size, well, close_button(size, rest=1, name="button_0", tag=0), place=(384, 212)), modal=True
    )


def mission_row():
    def action(caption, colour, name):
        return button(caption, (234, -16), size=(108, 48), colour=colour, rest=1, name=name)

    prize = group((-104, -28), goods(MIDDLE, 34, "subimage_0", "subimage_1"), name="subimage_7")
    card = plate(
        "card",
        MIDDLE,
        (MISSION_ROW[0], MISSION_ROW[1] - 2),
        plate("night", (-254, 1), (76, 80), icon("missions", MIDDLE, 62, name="emblem")),
        label("", (-206, 31), 20, "accent", "left", (370, 26), name="sublabel_0"),
        label("", (-206, 5), 16, "body", "left", (376, 24), name="sublabel_1"),
        glyph("coin", (-194, -28), name="subimage_5"),
        glyph("diamond", (-194, -28), name="subimage_4"),
        label("", (-177, -28), 17, "body", "left", (56, 24), name="sublabel_3"),
        glyph("exp", (-104, -28), 30, name="subimage_6"),
        prize,
        label("", (-82, -28), 17, "body", "left", (250, 24), name="sublabel_4"),
        group((234, 27), glyph("check", (-34, 0), 22), label("已完成", (10, 0), 17, "good"), name="subimage_8"),
        label("", (234, 27), 19, "accent", box=(116, 26), name="sublabel_6"),
        label("进行中", (234, -14), 18, "faint", name="pending"),
        action("领取", "green", "subbutton_0"),
        action("前往", "orange", "subbutton_1"),
    )
    return group(MIDDLE, card, size=MISSION_ROW)


def bake(pack):
    pack.image("u0605.png", exit_panel, (720, 420), 1)
    captioned_button(pack, "u0606.png", "退出", (100, 50), "red", zoom=2)
    captioned_button(pack, "u0608.png", "取消", (100, 50), "green", zoom=2)
    pack.image("u0806.png", partial(skins.window, 460, 290, ornate=False), (460, 290))
    title_ribbon(pack, "help_title.png", "帮助")
    captioned_button(pack, "u0804.png", "游戏帮助", (240, 68), "orange")
    captioned_button(pack, "u0807.png", "游戏信息", (240, 68), "blue")
    pack.json("u22_1.json", missions())
    pack.json("u22_2.json", mission_row())
    pack.json("u36_1.json", after_defeat())
    pack.json("u37_1.json", new_hero())
