"""The bars round the town: the system menu, the hero menu and the currency bar with its gold exchange."""

from functools import partial

from content.kit.canvas import fill, layer, linear
from content.kit.palette import WHITE
from content.kit.skins import NIGHT
from content.kit.widgets import (
    CENTRE,
    MIDDLE,
    SCREEN,
    button,
    close_button,
    dialog,
    digits,
    disc,
    glyph,
    group,
    image,
    label,
    node,
    plate,
    pressable,
    price,
    rays,
    red_dot,
    root,
    round_button,
)

# The entry animation leaves each button this far from where the layout has it.
DRIFT, LOTTERY_DRIFT = 50, -40
PACKAGES = ((17, 18, 2000), (20, 38, 5000), (23, 98, 20000), (28, 168, 60000))


def icon(picture, place, size, **members):
    return image(f"town_{picture}.png", place, scale=size / 68, **members)


def medallion(picture, caption, colour, size=70, locked=False, **members):
    font = round(size * 0.13 + 6)
    tint = {"color": "#8d86a0"} if locked else {}
    return group(
        MIDDLE,
        disc("grey" if locked else colour, MIDDLE, size),
        icon(picture, (0, 4), size * 0.8, **tint),
        plate("pill", (0, -size * 0.44), (len(caption) * font + 18, font + 10), label(caption, MIDDLE, font, "white")),
        locked and glyph("lock", (size * 0.32, size * 0.28), 26),
        **members,
    )


def menu_button(number, tag, place, name, caption, colour, *children, size=70, locks=None):
    faces = [medallion(name, caption, colour, size)]
    if locks:
        faces = [medallion(name, caption, colour, locked=True, name=locks[0])]
        faces.append(medallion(name, caption, colour, name=locks[1], visible=False))
    return pressable(place, (size, size), faces, *children, name=f"Button_{number}", tag=tag)


def system_menu():
    def dot(name):
        return red_dot((25, 25), name=name)

    return root(
        image("town_dock.png", (400, 45), size=(1400, 90)),
        menu_button(0, 0, (616 - DRIFT, 48), "challenge", "挑战", "red", locks=("image_0", "image_1")),
        menu_button(1, 3, (534 - DRIFT, 48), "arena", "竞技场", "blue", locks=("Image_2", "image_3")),
        menu_button(2, 6, (452 - DRIFT, 48), "mining", "挖矿", "purple", locks=("image_4", "image_5")),
        menu_button(3, 9, (728 - DRIFT, 73), "adventure", "去冒险", "orange", size=120),
        round_button("close", (150 - DRIFT, 36), colour="red", name="Button_4", tag=27, visible=False),
        menu_button(5, 14, (370 - LOTTERY_DRIFT, 48), "lottery", "抽奖", "green", dot("image_9")),
        menu_button(6, 11, (288 - LOTTERY_DRIFT, 48), "notices", "公告", "blue", dot("image_8")),
        round_button(None, (98 - DRIFT, 36), image("u0809.png", MIDDLE, name="image_12"), name="Button_7", tag=30),
        round_button("help", (38 - DRIFT, 36), name="Button_8", tag=33),
        size=(800, 140),
    )


def hero_menu():
    entries = (("hero", "角色", "blue"), ("bag", "背包", "green"), ("blend", "合成", "purple"), ("missions", "任务", "orange"))
    tray = node("panel", (52, 392), plate("night", (0, -324), (84, 324), scale=2), scale=0.5)
    return root(
        {**tray, "name": "Image_0", "visible": False},
        [
            menu_button(
                2 + row, 4 + 2 * row, (52, 334 - 73 * row), *entry, red_dot((24, 22), name=f"image_{row + 1}"), size=64
            )
            | {"visible": False}
            for row, entry in enumerate(entries)
        ],
        menu_button(0, 0, (52, 408), "menu", "菜单", "blue", red_dot((25, 23), name="image_0"), size=68),
        round_button("close", (52, 408), size=68, colour="red", name="Button_1", tag=3, visible=False),
        size=(100, 450),
    )


def currency_bar():
    """It hangs below its origin, which the game puts at the top of the screen."""

    def purse(number, tag, currency, x, colour, *children):
        amount = digits(0, (4, 0), 17, colour, name=f"atlasLabel_{number}")
        face = [plate("pill", (4, 0), (152, 32)), glyph(currency, (-66, 0), 38), amount]
        return pressable((x, -24), (164, 42), face, *children, name=f"Button_{number}", tag=tag)

    plus = [disc("green", (70, 0), 32), glyph("plus", (70, 0), 18)]
    return root(purse(0, 0, "diamond", 84, "white"), purse(1, 3, "coin", 252, "gold", plus), size=(340, 1))


def gold_exchange():
    def package(index, tag, diamonds, gold):
        buy = button(
            "", (0, -76), price("diamond", diamonds, (0, 2), 20), size=(112, 46), name=f"Button_{index + 1}", tag=tag
        )
        heap = plate("night", (0, 42), (108, 104), rays(MIDDLE, 100), icon(f"coins{index + 2}", MIDDLE, 76 + 6 * index))
        return plate("card", (-204 + 136 * index, -6), (128, 216), heap, price("coin", gold, (0, -30), 19, "body"), buy)

    size = (610, 340)
    cards = [package(index, *terms) for index, terms in enumerate(PACKAGES)]
    hint = label("用钻石兑换金币，换得越多越划算", (0, -133), 16, "faint")
    return root(
        dialog("兑换金币", size, cards, hint, close_button(size, name="Button_0", tag=4), place=(400, 228)), modal=True
    )


def corner_shade():
    with layer(mask=linear(0, 0, 0, 60, WHITE, WHITE, (WHITE, 0))):
        fill(linear(0, 0, 30, 0, (NIGHT, 0), (NIGHT, 0.7)))


def bake(pack):
    pack.image("town_dock.png", partial(fill, linear(0, 0, 0, 45, (NIGHT, 0), (NIGHT, 0.7))), (8, 45), tile="xy")
    pack.image("town_corner.png", corner_shade, (30, 60), tile="xy")
    pack.image("town_cover.png", partial(fill, "#000000"), (8, 8), tile="xy")
    pack.json("u00_1.json", system_menu())
    pack.json("u01_1.json", currency_bar())
    pack.json("u02_1.json", hero_menu())
    pack.json("u07_1.json", gold_exchange())
    pack.json("u12_1.json", root(node("button", CENTRE, image="town_cover.png", size=SCREEN, name="Button_0", tag=0)))
    pack.json(
        "u13_1.json", root(image("town_corner.png", (110, 240), size=(220, 480), name="Image_0"), size=(220, 480))
    )
