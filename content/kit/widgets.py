"""Layouts as declarations. Each call returns a node of the layout format; `pack.json(name, root(...))` bakes one.

Unlike drawings, layouts have y UP. A place is where a node's middle sits, from its parent's bottom left corner; inside
`group`, `plate`, `dialog` and the buttons it is from the parent's MIDDLE. Lengths are as they appear on an 800 by 480
screen. Further keywords (name, tag, visible, z, ...) become members of the node. Lists of children are flattened.
"""

from content.kit.glyphs import GLYPH_SIZE, glyph_image
from content.kit.lettering import DIGIT_ADVANCE, DIGIT_CELL, DIGIT_SIZE, DIGITS
from content.kit.palette import INK, WHITE
from content.kit.skins import BAR_SIZE, DISC_SIZE, SKINS, skin_image

SCREEN = (800, 480)
CENTRE = (400, 240)
MIDDLE = (0, 0)
REST = 0.5

# The first five are for parchment; the outlined ones read on anything.
TEXT_STYLES = {
    "body": {"textColor": "#5a3726"},
    "faint": {"textColor": "#96734d"},
    "accent": {"textColor": "#c8500f"},
    "good": {"textColor": "#24842c"},
    "bad": {"textColor": "#d0283c"},
    "white": {"textColor": WHITE, "outline": INK},
    "gold": {"textColor": "#ffdf6b", "outline": INK},
    "lime": {"textColor": "#a5f57a", "outline": INK},
    "sky": {"textColor": "#9fe6ff", "outline": INK},
}
_ANCHORS = {"left": [0, 0.5], "center": [0.5, 0.5], "right": [1, 0.5]}


def _flatten(children):
    for child in children:
        if isinstance(child, dict):
            yield child
        elif child:
            yield from _flatten(child)


def node(kind, place, *children, **members):
    members = {"type": kind, "position": place, **members, "children": list(_flatten(children)) or None}
    return {key: value for key, value in members.items() if value is not None}


def _from_middle(children, size, zoom=1):
    def placed(child):
        (x, y), scale = child["position"], child.get("scale", 1)
        child = {**child, "position": [(x + size[0] / 2) * zoom, (y + size[1] / 2) * zoom]}
        if zoom != 1:
            child["scale"] = [each * zoom for each in scale] if isinstance(scale, (list, tuple)) else scale * zoom
        return child

    return [placed(child) for child in _flatten(children)]


def backdrop(dim=0, **members):
    """Swallows every touch that misses the window, however the layout is scaled or moved. `dim` is 0 to 255."""
    shade = {"fill": "#000000", "fillOpacity": dim} if dim else {}
    return node("panel", (-1600, -1600), size=(4000, 3680), touchable=True, **shade, **members)


def root(*children, size=SCREEN, modal=False, **members):
    return node("panel", (0, 0), modal and backdrop(), *children, size=size, **members)


def panel(corner, size, *children, **members):
    """An undrawn container, placed and measured from its bottom left corner."""
    return node("panel", corner, *children, size=size, **members)


def group(place, *children, size=(0, 0), **members):
    """An undrawn container, to move, hide or name several nodes as one."""
    return node("panel", place, _from_middle(children, size), size=size, anchor=[0.5, 0.5], **members)


def image(picture, place, *children, **members):
    """`picture` is None for an image that the game fills in."""
    return node("image", place, *children, image=picture, **members)


def glyph(kind, place, size=28, **members):
    return image(glyph_image(kind), place, scale=size / GLYPH_SIZE, **members)


def red_dot(place, **members):
    return glyph("dot", place, 20, **members)


def plate(skin, place, size, *children, **members):
    """One of `SKINS`, stretched to `size`."""
    return image(skin_image(skin), place, _from_middle(children, size), size=size, slice=SKINS[skin].slice, **members)


def divider(place, width, **members):
    return image("skin_divider.png", place, size=(width, 10), slice=[50, 2, 100, 6], **members)


def rays(place, size, **members):
    """A burst of light to put behind a prize."""
    return image("skin_rays.png", place, size=(size, size), **members)


def label(words, place, size=18, style="body", align="center", box=None, **members):
    """`place` is the text's left end, middle or right end, by `align`. Text wraps and shrinks to stay inside `box`."""
    look = dict(TEXT_STYLES[style])
    if "outline" in look:
        look["outlineWidth"] = 2 if size >= 17 else 1.5
    defaults = {"anchor": _ANCHORS[align], "align": align, "valign": "center", **look}
    return node("text", place, text=words, fontSize=size, size=box, **{**defaults, **members})


def digits(value, place, size=20, colour="white", align="center", **members):
    strip = {"image": f"digits_{colour}.png", "cell": DIGIT_CELL, "first": DIGITS[0], "advance": DIGIT_ADVANCE}
    return node("digits", place, text=str(value), scale=size / DIGIT_SIZE, anchor=_ANCHORS[align], **strip, **members)


def price(currency, amount, place, size=18, style="white", **members):
    """A "coin" or a "diamond" and an amount, centred together. The keywords go to the amount's text."""
    x, y = place[0] - len(str(amount)) * size * 0.29 + size * 0.65, place[1]
    return [
        glyph(currency, (x - size * 0.75, y), size * 1.3),
        label(str(amount), (x, y), size, style, "left", **members),
    ]


def ribbon(words, place, width=260, **members):
    """A title. The keywords go to its text."""
    title = label(words, (0, 4), 22, "white", box=(width - 100, 32), **members)
    return plate("ribbon", place, (width, 52), title)


def dialog(title, size, *children, place=CENTRE, title_name=None, **members):
    """A parchment window under a title ribbon. Keep its content 22 from the sides and 44 from the top."""
    heading = title is not None and ribbon(title, (0, size[1] / 2 - 12), min(280, size[0] - 90), name=title_name)
    return plate("window", place, size, heading, *children, **members)


def pressable(place, size, *children, rest=REST, **members):
    """A button that looks like its children. It rests at the scale `rest`, to which its press animation returns."""
    area = [side / rest for side in size]
    return node("button", place, _from_middle(children, size, 1 / rest), size=area, scale=rest, **members)


def button(caption, place, *children, size=(130, 48), colour="green", icon=None, caption_name=None, **members):
    font = min(22, round(size[1] * 0.42))
    indent = font * 0.7 if icon else 0
    sign = icon and glyph(icon, (-len(caption) * font / 2, 1.5), font * 1.3)
    room = (size[0] - 16 - 2 * indent, size[1] - 8)
    words = (caption or caption_name) and label(caption, (indent, 2), font, "white", box=room, name=caption_name)
    return pressable(place, size, plate(colour, MIDDLE, size), sign, words, *children, **members)


def disc(colour, place, size, **members):
    return image(f"skin_disc_{colour}.png", place, scale=size / DISC_SIZE, **members)


def round_button(icon, place, *children, size=52, colour="blue", **members):
    sign = icon and glyph(icon, MIDDLE, size * 0.56)
    return pressable(place, (size, size), disc(colour, MIDDLE, size), sign, *children, **members)


def close_button(window_size, **members):
    """For the top right corner of a `dialog` of that size."""
    return round_button("close", (window_size[0] / 2 - 14, window_size[1] / 2 - 14), size=48, colour="red", **members)


def tab_face(caption, place, size=(96, 40), chosen=True, **members):
    """A tab's look. Lay a chosen one, which the game shows and hides, over a `tab`."""
    words = label(caption, MIDDLE, min(20, round(size[1] * 0.46)), "white")
    return plate("tab_chosen" if chosen else "tab", place, size, words, **members)


def tab(caption, place, size=(96, 40), **members):
    return pressable(place, size, tab_face(caption, MIDDLE, size, chosen=False), **members)


def bar(place, size, colour="green", percent=100, **members):
    """A gauge in its trough. The keywords go to the gauge."""
    scale = [(side - 5) / full for side, full in zip(size, BAR_SIZE)]
    gauge = node("bar", MIDDLE, image=f"skin_bar_{colour}.png", percent=percent, scale=scale, **members)
    return plate("trough", place, size, gauge)


def goods(place, size=64, frame_name=None, icon_name=None, icon=None, grade=0):
    """A grade frame and the icon on it, for the game to fill in."""
    frame = image(f"u{186 + grade:04d}.png", place, scale=size / 64, name=frame_name)
    return [frame, image(icon, place, scale=size / 64, name=icon_name)]


def field(place, size, placeholder="", **members):
    """A text input in a well. The keywords go to the input."""
    look = {"fontSize": 20, "align": "center", "valign": "center", **TEXT_STYLES["body"], **members}
    return plate(
        "inset", place, size, node("field", MIDDLE, size=(size[0] - 16, size[1]), placeholder=placeholder, **look)
    )
