"""The level-up panel, which the victory screen and the missions share."""

from functools import partial

from content.catalogues.heroes import MAGE, SKILLS, WARRIOR
from content.effects.lettering import GOLDEN, display
from content.heroes.portraits import HEROIC, figure
from content.kit.canvas import at, flat
from content.kit.palette import INK, WHITE
from content.kit.shapes import oval
from content.kit.widgets import MIDDLE, glyph, group, image, label, plate, rays, root

# In the order of the game's fields.
FIGURES = (("力量", "attack"), ("敏捷", "rise"), ("生命", "heart"), ("智力", "mana"), ("幸运", "star"), ("技能点", "scroll"))
FIRST_NEW_SKILL = 3


def _hero(hero):
    with at(-8, 96, scale=1.6):
        flat(oval(2, 0, 42, 7), INK, 0.4)
        figure(hero, HEROIC[hero])


def _figure_row(row, caption, sign):
    return plate(
        "card",
        (0, 95 - 38 * row),
        (270, 38),
        glyph(sign, (-112, 1), 24),
        label(caption, (-92, 1), 19, align="left"),
        label("", (122, 1), 19, "good", "right", box=(150, 26), name=f"TextField_{row}"),
    )


def _new_skills(hero, mark, prefix):
    pictures = [
        group(
            MIDDLE,
            image(skill["iconId"], (-100, 1), scale=0.56),
            label(skill["name"], (-64, -10), 20, align="left"),
            name=f"{prefix}{n}",
            visible=False,
        )
        for n, skill in enumerate(SKILLS[hero][FIRST_NEW_SKILL:])
    ]
    return plate("card_lit", MIDDLE, (270, 64), pictures, name=mark, visible=False)


def bake(pack):
    heroes = [
        group(
            MIDDLE,
            image(pack.image(f"level_up_{hero}.png", partial(_hero, hero), (250, 230), centred=True), (0, 26)),
            label(record["name"], (0, -96), 22, "white"),
            name=name,
            visible=hero == 0,
        )
        for hero, (record, name) in enumerate(((WARRIOR, "Image_3"), (MAGE, "Image_4")))
    ]
    level = plate(
        "pill", (0, -128), (130, 34), label("等级", (-28, 0), 18, "gold"), label("", (24, 0), 22, "gold", name="level")
    )
    stage = plate("night", (-142, -8), (260, 304), rays((0, 30), 250, name="rays"), heroes, level)
    news = group(
        (134, -128),
        plate("inset", MIDDLE, (264, 58), label("技能点可在角色界面\n用来升级技能", MIDDLE, 16, "faint")),
        _new_skills(0, "Image_19", "skill_"),
        _new_skills(1, "Image_20", "skill_1_"),
        label("解锁新技能", (-64, 14), 16, "accent", "left", name="Label_11", visible=False),
    )
    figures = group((134, 26), [_figure_row(row, *each) for row, each in enumerate(FIGURES)])
    title = pack.image("level_up_title.png", partial(display, "等级提升", 50, GOLDEN, rim=WHITE), (250, 80), centred=True)
    window = plate("window", (400, 248), (600, 372), stage, figures, news, image(title, (0, 184)))
    pack.json("u35_1.json", root(window, label("点击屏幕继续", (400, 44), 17, "gold")))
