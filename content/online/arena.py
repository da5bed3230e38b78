"""The arena's window, the rows of its ranking, and its dialogs."""

from functools import partial

from content.kit.canvas import clip, flat, glow, line, linear, piece, text
from content.kit.palette import GOLD, INK, RED, STEEL, light, shade
from content.kit.shapes import box, oval
from content.kit.widgets import (
    MIDDLE,
    backdrop,
    button,
    close_button,
    dialog,
    field,
    group,
    image,
    label,
    node,
    panel,
    plate,
    rays,
    root,
)
from content.scenery.paint import masonry
from content.town.menus import icon

ROW = (384, 25)
# Where the rank, the name, the score and the time stand in a row.
COLUMNS = (32, 134, 248, 336)
MEDALS = (GOLD, STEEL, "#e09558")
STAGE = (232, 168)


def medal(rank):
    piece("M-5 0L-14 10L-7 11ZM5 0L14 10L7 11Z", RED, 0, width=1)
    piece(oval(0, 0, 10), MEDALS[rank - 1], 2, width=1.2)
    text(0, 4.8, str(rank), 13, width=1.2)


def colosseum():
    width, height = STAGE
    with clip(box(0, 0, width, height, 8)):
        flat(box(0, 0, width, height), linear(0, 0, 0, 110, "#3a2a7a", "#e0729a", "#ffc48a"))
        masonry(box(-10, 44, width + 20, 76), "#b08a9a", (-10, 44, width + 20, 76), (22, 11))
        for x in range(12, width, 52):
            flat(f"M{x - 12} 120L{x - 12} 84C{x - 12} 66 {x + 12} 66 {x + 12} 84L{x + 12} 120Z", "#4a3060")
            line(f"M{x + 26} 46L{x + 26} 16", INK, 1.4)
            piece(f"M{x + 26} 16L{x + 42} 22L{x + 26} 28Z", RED if x % 104 == 12 else GOLD, 1, width=0.8)
        flat(box(0, 118, width, 60), linear(0, 118, 0, height, shade("#f0c888"), light("#f0c888", 0.2)))
        glow(width / 2, 104, 90, "#fff2c0", 0.55)
        flat(oval(width / 2, 148, 40, 7), INK, 0.25)


def _cells(words, y, left=0, size=16, style="body", names=(None,) * 4):
    widths = (56, 140, 84, 84)
    return [
        label(word, (left + x, y), size, style, box=(width, 24), name=name)
        for word, x, width, name in zip(words, COLUMNS, widths, names)
    ]


def row():
    middle = ROW[1] / 2
    return root(
        panel((0, 0), ROW, fill="#fffaf0", fillOpacity=110, name="stripe"),
        [image(f"arena_medal{rank}.png", (COLUMNS[0], middle), name=f"image_{20 + rank}") for rank in (1, 2, 3)],
        _cells(("",) * 4, middle, names=("label_1", "label_2", "label_3", "label_4")),
        size=ROW,
    )


def window():
    left = -ROW[0] / 2
    ranking = plate(
        "inset",
        (-128, 18),
        (ROW[0] + 12, 292),
        plate("night", (0, 130), (ROW[0] + 12, 36), _cells(("排名", "昵称", "分数", "存活时间"), 0, left, style="gold")),
        label("暂无排名数据", (0, -10), 19, "faint", box=(300, 80), name="notice"),
        node("scroll", (left, -140), size=(ROW[0], 10 * ROW[1]), bounce=True, name="ScrollView_0"),
    )
    mine = _cells(("我",) + ("",) * 3, 1, left, 17, "accent", ("label_1", "label_42", "label_2", "label_3"))
    hero = plate(
        "night",
        (202, 76),
        (STAGE[0] + 10, STAGE[1] + 10),
        image("arena_stage.png", MIDDLE),
        group((0, -20), size=(200, 240), scale=0.6, name="image_33"),
    )
    stamina = plate(
        "card",
        (202, -92),
        (242, 52),
        image("ittl.png", (-94, 1), scale=0.72),
        label("体力", (-68, 11), 17, align="left"),
        label("", (-26, 11), 19, "accent", "left", (60, 24), name="label_41"),
        label("每场消耗10", (110, 11), 13, "faint", "right"),
        label("", (-68, -11), 14, "faint", "left", (180, 20), name="label_43"),
    )
    arena = dialog(
        "竞技场",
        (704, 420),
        ranking,
        plate("card_lit", (-128, -154), (ROW[0] + 12, 44), mine, name="mine"),
        hero,
        button("切换主角", (146, -40), size=(130, 44), colour="blue", icon="swap", name="button_0", tag=67),
        button("修改昵称", (269, -40), size=(108, 44), colour="purple", name="button_2", tag=69),
        stamina,
        button("开始竞技", (202, -150), size=(220, 58), colour="orange", icon="power", name="button_1", tag=68),
        place=(416, 214),
    )
    return root(arena)


def name_dialog():
    size = (420, 230)
    window = dialog(
        "修改昵称",
        size,
        field((0, 24), (300, 48), "请输入新的昵称", name="TextField_0", maxLength=10),
        label("最多10个字", (0, -14), 14, "faint"),
        button("确定", (0, -62), name="Button_0", tag=106),
        close_button(size, name="close"),
    )
    return root(backdrop(dim=130), window)


def reward_box():
    window = dialog(
        "赛季奖励",
        (560, 330),
        plate(
            "night",
            (0, 70),
            (480, 100),
            rays(MIDDLE, 150),
            icon("diamonds", (-96, -6), 56),
            icon("gift", (96, -6), 56),
            icon("arena", MIDDLE, 92),
        ),
        label("", (0, -32), 20, box=(490, 90), name="Label_1"),
        button("收下", (0, -112), name="button_0", tag=108),
    )
    return root(backdrop(dim=130), window)


def bake(pack):
    for rank in (1, 2, 3):
        pack.image(f"arena_medal{rank}.png", partial(medal, rank), (32, 26), centred=True)
    pack.image("arena_stage.png", colosseum, STAGE)
    pack.json("u29_1.json", window())
    pack.json("u29_2.json", row())
    pack.json("u29_3.json", name_dialog())
    pack.json("u103_1.json", reward_box())
