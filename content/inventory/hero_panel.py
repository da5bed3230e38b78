"""The hero panel and the three views that slide in beside it."""

from content.catalogues.heroes import MAGE, WARRIOR
from content.inventory.parts import *

MAIN_PLACE, MAIN_SIZE = column(LEFT, 376)
VIEW_PLACE, VIEW_SIZE = column(376, RIGHT)
INNER = 296
SLOTS = (("weapon", "武器"), ("hat", "帽子"), ("charm", "饰品"), *[("gem", "宝石")] * 3)

# The game fills in every second label, in this order.
ATTRIBUTES = (
    *("生命", "法力", "力量", "敏捷", "智力", "幸运", "攻击", "暴击率", "暴击伤害", "无视防御", "霸体"),
    *("物理防御", "魔法防御", "物理命中", "魔法命中", "物理回避", "魔法回避"),
)
SECTIONS = (
    ("heart", "基础", ATTRIBUTES[:6]),
    ("attack", "进攻", (*ATTRIBUTES[6:10], "物理命中", "魔法命中")),
    ("shield", "防守", ("物理防御", "魔法防御", "物理回避", "魔法回避", "霸体")),
)


def stars(y, size, first_mark):
    """The first star is always lit."""
    places = [((i - 2) * size * 1.05, y) for i in range(5)]
    lit = [glyph("star", place, size, name=f"image_{first_mark + i}") for i, place in enumerate(places[1:])]
    return [[glyph("star_empty", place, size) for place in places[1:]], glyph("star", places[0], size), lit]


def power(place, name, width=160):
    amount = digits(0, (24, 0), 19, "gold", name=name)
    sign = [glyph("power", (8 - width / 2, 0), 34), label("战力", (42 - width / 2, 0), 15, "white")]
    return plate("pill", place, (width, 32), sign, amount)


def slot(index, kind, caption):
    place = (128 if kind == "gem" else -128, 126 - 74 * (index % 3))
    empty = [
        image("bag_well.png", MIDDLE, scale=1.05),
        image(f"bag_slot_{kind}.png", (0, 7)),
        label(caption, (0, -20), 13, "faint"),
    ]
    return pressable(
        place, (68, 68), empty, frame(MIDDLE, 70, visible=False), rest=1, name=f"Button_{8 + index}", tag=48 + index
    )


def stage():
    return pressable(
        (0, 52),
        (184, 220),
        image("bag_stage.png", MIDDLE),
        node("node", (-8, -70), scale=1.02, name="pedestal"),
        stars(90, 22, 8),
        disc("blue", (68, -42), 34),
        glyph("swap", (68, -42), 21),
        label("切换", (68, -63), 13, "white"),
        power((4, -94), "atlasLabel_1"),
        rest=1,
        name="Button_7",
        tag=47,
    )


def gauges():
    badges = [digits(0, (12, -114), 15, align="right", name="AtlasLabel_0"), digits("/", (18, -114), 15)]
    return [
        label("等级", (-158, -80), 16, align="left"),
        digits(1, (-102, -80), 20, "gold", name="atlasLabel_0"),
        bar((41, -80), (234, 22), name="experience"),
        label("", (41, -80), 14, "white", name="textField_1"),
        label("徽章", (-158, -114), 16, align="left"),
        image("it1003.png", (-102, -114), scale=0.62),
        bar((20, -114), (192, 22), "gold", name="image_28"),
        badges,
        digits(10, (24, -114), 15, align="left", name="AtlasLabel_1"),
        round_button("plus", (141, -114), size=40, colour="green", name="Button_2", tag=38),
    ]


def main_panel():
    star_dot, skill_dot = red_dot((66, 20), name="Image_47"), red_dot((36, 21), name="Image_60")
    star_up = dict(colour="orange", icon="star", caption_name="starUpCaption", name="Button_3", tag=39)
    return root(
        side_tab(0, "卡片", "Image_2", rest=0.38, name="Button_5", tag=43),
        side_tab(1, "属性", "Image_1", rest=0.38, name="Button_4", tag=41),
        side_tab(2, "技能", "Image_3", skill_dot, rest=0.38, name="Button_6", tag=45),
        dialog(
            "",
            MAIN_SIZE,
            stage(),
            [slot(index, *kind) for index, kind in enumerate(SLOTS)],
            gauges(),
            button("一键装备", (-80, -162), size=(150, 50), icon="rise", rest=0.38, name="Button_1", tag=36),
            button("升星", (80, -162), star_dot, size=(150, 50), rest=0.38, **star_up),
            place=MAIN_PLACE,
            title_name="textField_0",
        ),
        dialog(None, VIEW_SIZE, close_button(VIEW_SIZE, name="Button_0", tag=35), place=VIEW_PLACE),
    )


def view(title, *children):
    return root(group(VIEW_PLACE, *children, ribbon(title, (0, HEIGHT / 2 - 12), 220)))


def cards_view():
    cards = [
        group(
            (0, -12),
            image(f"bag_card{hero}.png", MIDDLE),
            label(title, (0, 146), 22, "gold"),
            name=f"Image_{hero}",
            visible=not hero,
        )
        for hero, title in enumerate((f"流星剑士 · {WARRIOR['name']}", f"观星法师 · {MAGE['name']}"))
    ]
    return view("英雄卡片", cards, stars(-108, 36, 7), power((4, -150), "atlasLabel_0", 170))


def attribute(caption, place):
    value = label("", (64, 1), 16, "accent", "right", (66, 24), name=f"label_{2 + 2 * ATTRIBUTES.index(caption)}")
    return plate("card", place, (146, 34), label(caption, (-64, 1), 15, align="left"), value)


def attributes_view():
    height, rows = 470, []
    y = height - 28
    rows.append(label("", (INNER / 2, y), 16, box=(200, 48), name="label_0"))
    y -= 10
    for icon, title, captions in SECTIONS:
        y -= 34
        rows += [glyph(icon, (16, y), 24), label(title, (34, y), 18, "accent", "left"), divider((186, y), 216)]
        for index, caption in enumerate(captions):
            y -= 0 if index % 2 else 34
            rows.append(attribute(caption, (74 + 148 * (index % 2), y)))
    scroll = node(
        "scroll",
        (-INNER / 2, -170),
        rows,
        size=(INNER, 330),
        contentSize=(INNER, height),
        bounce=True,
        name="ScrollView_0",
    )
    arrows = [glyph("down", (0, -182), 20, name="image_9"), glyph("down", (0, -182), 20, rotation=180, name="image_10")]
    return view("英雄属性", scroll, arrows)


def skill_row(index):
    page, row = divmod(index, 3)
    size, tag = (INNER, 68), 53 + 43 * page + row

    def picture(number):
        return f"subimage_{7 * index + number}"

    level = [label("等级", (-14, 0), 13, "white"), digits("01", (16, 0), 14, "gold", name=f"subatlasLabel_{index}")]
    cost = [
        currency_icons((-32, -7), 18, picture(5), picture(6)),
        label("", (10, -7), 15, "white", name=f"sublabel_{3 * index + 2}"),
    ]
    raising = dict(size=(102, 58), name=f"subButton_{6 * page + row + 3}", tag=tag + 3)
    return pressable(
        (INNER / 2, 170 - 68 * row),
        size,
        plate("card", MIDDLE, size),
        plate("card_lit", MIDDLE, size, name=picture(0), visible=False),
        image(None, (-113, 1), scale=56 / 88, name=picture(2)),
        label("", (-78, 14), 18, align="left", box=(116, 26), name=f"sublabel_{3 * index}"),
        plate("pill", (-42, -12), (74, 24), level, name=picture(3)),
        label("已满级", (92, 1), 19, "gold", name=picture(4), visible=False),
        label("", (92, 1), 17, "bad", name=f"sublabel_{3 * index + 1}", visible=False),
        button("", (92, 0), label("升级", (0, 13), 16, "white"), plate("trough", (0, -7), (86, 20)), cost, **raising),
        rest=1,
        name=f"subButton_{6 * page + row}",
        tag=tag,
    )


def skills_view():
    size = (INNER, 204)
    pages = [panel((0, 0), size, [skill_row(3 * page + row) for row in range(3)]) for page in range(4)]
    dots = [
        [disc("grey", (72 + 21 * page, 148), 13), disc("orange", (72 + 21 * page, 148), 19, name=f"image_{9 + page}")]
        for page in range(4)
    ]
    points = [label("技能点", (-12, 0), 15, "white"), digits(0, (42, 0), 18, "gold", name="atlasLabel_0")]
    description = [
        [
            label(caption, (-138, y), 15, style, "left"),
            label("", (-100, y), 15, "body", "left", (240, 46), name=f"label_{line}"),
        ]
        for line, (caption, style, y) in enumerate((("当前", "accent", 26), ("下级", "good", -26)))
    ]
    return view(
        "英雄技能",
        plate("pill", (-72, 148), (144, 30), image("itskill.png", (-58, 0), scale=0.6), points, name="points"),
        dots,
        node("pages", (-INNER / 2, -74), pages, size=size, name="PagetView_0"),
        plate(
            "inset",
            (0, -131),
            (INNER, 108),
            group(MIDDLE, description, divider(MIDDLE, 270), name="description", visible=False),
            label("点选技能查看说明\n左右滑动可以翻页", MIDDLE, 17, "faint", name="hint"),
        ),
    )


def bake(pack):
    pack.json("u17_1.json", main_panel())
    pack.json("u17_2.json", cards_view())
    pack.json("u17_3.json", attributes_view())
    pack.json("u17_4.json", skills_view())
