"""What the inventory's layouts have in common."""

from content.kit.widgets import *

# Two windows stand side by side, below the currency bar. Their tabs hang on the right, under the hero menu.
HEIGHT, LEVEL = 414, 213
LEFT, RIGHT = 12, 716
TAB_SIZE = (88, 54)
DIALOG_PLACE = (400, 218)
SMALL_MARKS, GREAT_MARK = (3, 8, 9, 10, 11), 12


def column(left, right):
    """The place and size of a window between two x."""
    return ((left + right) / 2, LEVEL), (right - left, HEIGHT)


def side_tab(row, caption, highlight_name, *children, **members):
    chosen = tab_face(caption, MIDDLE, TAB_SIZE, name=highlight_name, visible=row == 0)
    face = tab_face(caption, MIDDLE, TAB_SIZE, chosen=False)
    return pressable((RIGHT + 34, 340 - 60 * row), TAB_SIZE, face, chosen, *children, **members)


def frame(place, size=64, name="frame", **members):
    """The game turns it into a goods' frame and lays the icon on it."""
    return image("u0186.png", place, scale=size / 64, name=name, **members)


def level_marks(place, size=20, stem="image", **members):
    """Five small stars and a great one, from `place` to the right."""
    stars = [
        [glyph("star_empty", (size * i, 0), size, opacity=110), glyph("star", (size * i, 0), size, name=f"{stem}_{n}")]
        for i, n in enumerate(SMALL_MARKS)
    ]
    great = image("bag_great_star.png", (size * 5.2, 1), scale=size / 32, name=f"{stem}_{GREAT_MARK}")
    return group(place, stars, great, **members)


def heading(y, width, marks=False):
    """A goods' icon, name and count, across `width`."""
    left = -width / 2
    x, room = left + 88, width - 88
    return [
        frame((left + 40, y), 80),
        label("", (x, y + (24 if marks else 14)), 20, "accent", "left", (room, 28 if marks else 48), name="label_0"),
        marks and level_marks((x + 10, y - 2), name="marks"),
        label("拥有", (x, y - 26), 16, "faint", "left"),
        label("", (x + 40, y - 26), 17, align="left", name="label_3"),
    ]


def attribute_lines(top, width):
    """Six lines in two columns, over a special effect or a description. 136 high."""
    columns, room = (12 - width / 2, 6), (width / 2 - 14, 24)
    lines = [
        label("", (columns[i % 2], 48 - 25 * (i // 2)), 16, "body", "left", room, name=f"label_{4 + i}")
        for i in range(6)
    ]
    remark = label("", (0, -43), 15, "good", box=(width - 16, 22), name="label_10")
    return plate("inset", (0, top - 68), (width, 136), lines, divider((0, -19), width - 24), remark)


def use_level(place):
    return [label("", place, 16, "faint", name="label_11"), label("", place, 16, "bad", name="label_12")]


def currency_icons(place, size, coin_name, diamond_name):
    return [glyph("coin", place, size, name=coin_name), glyph("diamond", place, size, name=diamond_name, visible=False)]
