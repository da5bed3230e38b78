"""The pages that explain the controls, with notes and arrows that point at the HUD's widgets.

The game lights each page's widgets above the dimmed battle by copying them from the HUD, so that they show the hero
being played. It moves a page's groups "middle" and "right", and the numbered ones at the top, as it moves the HUD's
widgets.
"""

from functools import partial

from content.battle import hud
from content.heroes.portraits import figure
from content.heroes.skeleton import Stance
from content.kit import effects as fx
from content.kit.canvas import at, flat
from content.kit.palette import GOLD, ICE, INK
from content.kit.shapes import oval
from content.kit.widgets import MIDDLE, SCREEN, glyph, group, image, label, node, panel, plate, root
from content.windows.pointer import hand

ORIGIN = (0, 0)
TOP_NAMES = {"keys": ("jiaoxue24", "jiaoxue28", "jiaoxue30"), "pad": ("jiaoxue36", "jiaoxue40", "jiaoxue42")}


def _note(place, title, words, width=220, arrow=None):
    """A card; `arrow` is where across it an arrow points down at a widget."""
    lines = words.count("\n") + 1
    height = 50 + 21 * lines
    return plate(
        "card",
        (place[0], place[1] + height / 2),
        (width, height),
        label(title, (0, height / 2 - 20), 20, "accent"),
        label(words, (0, -11), 16, box=(width - 16, height - 40)),
        arrow is not None and glyph("arrow", (arrow, -height / 2 - 13), 30, rotation=90),
    )


def _tag(words, left, y):
    """A short caption to the right of a widget."""
    width = 17 * len(words) + 24
    caption = plate("card", (26 + width / 2, -1), (width, 34), label(words, (0, 1), 17))
    return group((left, y), glyph("arrow", (12, 0), 24, rotation=180), caption)


def _under(words, top_middle, arrow):
    """A caption below a widget; `arrow` is where across it an arrow points up at the widget."""
    lines = words.split("\n")
    width, height = 16 * max(map(len, lines)) + 28, 16 + 21 * len(lines)
    return group(
        (top_middle[0], top_middle[1] - 14 - height / 2),
        plate("card", ORIGIN, (width, height), label(words, (0, 0), 16, box=(width - 16, height - 8))),
        glyph("arrow", (arrow, height / 2 + 4), 24, rotation=270),
    )


def _go_on(place):
    return plate("dark", place, (170, 32), label("点击屏幕继续", (-10, 0), 17, "gold"), glyph("right", (62, 0), 16))


def _page(number, *children):
    return panel(ORIGIN, SCREEN, *children, name=f"Panel_{number}", visible=number == 1)


def _status_page(places, top_names):
    top = (
        _tag("生命值：耗尽就会倒下", 248, 459),
        _tag("法力值：施放技能时消耗", 222, 425),
        group((46, 382), label("等级", MIDDLE, 16, "gold")),
    )
    loot = _tag("本关的收获", 108, 38)
    if places is hud.WITH_KEYS:
        # The loot counters sit beside the bars here, so the bars are explained from below and the counters beside.
        beside_loot = (places.gold[0] + 88, (places.gold[1] + places.boxes[1]) / 2)
        bars = _under("红色是生命值，耗尽就会倒下\n蓝色是法力值，施放技能时消耗", (200, 408), -40)
        top, loot = (bars, None, _tag("本关拾取的金币和宝物", *beside_loot)), None
    red, _, transform = places.potions
    return _page(
        3,
        [group(ORIGIN, parts, name=name) for name, parts in zip(top_names, top)],
        loot,
        group(
            ORIGIN,
            _note((red[0] - 52, 96), "恢复药水", "生命或法力低于一半时\n会自动喝下", 200, 80),
            _note((transform[0] + 62, 96), "变身药水", "暂时化身星之勇者\n持续回复生命与法力", 200, -62),
            _go_on((400, 250)),
            name="middle",
        ),
    )


def _with_keys():
    places = hud.WITH_KEYS
    moving = _page(
        1,
        _note((132, 126), "移动", "按住按钮左右移动\n连点两下向前冲刺", arrow=-22),
        group(ORIGIN, _note((672, 142), "攻击", "按住不放\n就能打出连续攻击", arrow=66), name="right"),
        group(ORIGIN, image("lesson_run.png", (400, 270)), _go_on((400, 150)), name="middle"),
    )
    fighting = _page(
        2,
        group(ORIGIN, _note((places.skills[1][0], 104), "技能", "消耗法力，威力巨大\n升级后还能学会更多", 230, 0), name="right"),
        group(
            ORIGIN,
            image("lesson_strike.png", (560, 320)),
            _passages((220, 270)),
            _go_on((220, 110)),
            name="middle",
        ),
    )
    return root(moving, fighting, _status_page(places, TOP_NAMES["keys"]))


def _passages(place):
    arrows = [
        node("armature", (x, 62), armature="movebutton", movement=movement, scale=0.9)
        for x, movement in ((-56, "exit_standby"), (56, "ladderd_standby"))
    ]
    return group(place, arrows, _note((0, -84), "出口和梯子", "清除怪物后，出口就会出现\n走到跟前，点击头顶的箭头", 250))


def _zones():
    """In window points, and whole in the smallest window."""

    def zone(name, left, width, colour):
        return panel((left + 2, 0), (width - 4, SCREEN[1]), fill=colour, fillOpacity=150, name=name)

    def caption(x, sign, words):
        return group((x, 220), sign, label(words, (0, -74), 20, "white", box=(140, 60)))

    return _page(
        1,
        zone("jiaoxue1", 0, 150, "#1c3f8f"),
        zone("jiaoxue2", 150, 150, "#1c3f8f"),
        zone("jiaoxue3", 300, 500, "#7a1c3c"),
        caption(75, glyph("left", MIDDLE, 64), "按住这里\n向左移动"),
        caption(225, glyph("right", MIDDLE, 64), "按住这里\n向右移动"),
        caption(510, [glyph("attack", (-14, 8), 76), image("lesson_hand.png", (34, -12))], "点击右侧\n发动攻击"),
        _go_on((510, 90)),
    )


def _swipe(x, angles, title, words):
    arrows = [glyph("arrow", (shift, 62), 46, rotation=angle) for angle, shift in angles]
    return plate(
        "night",
        (x, 320),
        (200, 210),
        arrows,
        image("lesson_hand.png", (14, 12), scale=0.75),
        label(title, (0, -40), 22, "gold"),
        label(words, (0, -72), 17, "white"),
    )


def _with_pad():
    places = hud.WITH_PAD
    swiping = _page(
        2,
        group(
            ORIGIN,
            _swipe(180, ((180, -42), (0, 42)), "右侧左右快滑", "向前突进"),
            _swipe(400, ((-90, 0),), "右侧向上快滑", "挑空敌人或跃起"),
            _swipe(620, ((90, 0),), "右侧向下快滑", "重击，空中则下劈"),
            _go_on((320, 150)),
            name="middle",
        ),
        group(ORIGIN, _note((682, 108), "技能", "消耗法力，威力巨大", 200, 0), name="right"),
    )
    return root(_zones(), swiping, _status_page(places, TOP_NAMES["pad"]))


def _hero(stance, effect):
    with at(0, 70, scale=1.3):
        flat(oval(0, 0, 40, 6), INK, 0.4)
        figure(0, stance)
        effect()


def _speed_lines():
    for x, y in ((-72, -70), (-84, -46), (-66, -22)):
        with at(x, y):
            fx.draw_streak(ICE, 46, 4)


def _slash():
    with at(6, -52):
        fx.draw_slash(GOLD, 92, -80, 40, 24)


def _hand():
    with at(-14, -28):
        hand()


def bake(pack):
    running = Stance(crouch=3, lean=16, arm=(-60, -10), far_arm=(50, 85), foot=(-18, 9), far_foot=(15, 0), wind=50)
    striking = Stance(crouch=7, lean=16, far_arm=(80, 90), weapon=95, foot=(-18, 0), far_foot=(16, 0), mood="shout")
    pack.image("lesson_run.png", partial(_hero, running, _speed_lines), (290, 220), 1.5, centred=True)
    pack.image("lesson_strike.png", partial(_hero, striking, _slash), (290, 250), 1.5, centred=True)
    pack.image("lesson_hand.png", _hand, (80, 84), centred=True)
    pack.json("bui06_1.json", _with_keys())
    pack.json("bui05_1.json", _with_pad())
