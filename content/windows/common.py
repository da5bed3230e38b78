"""Layouts that several parts of the game open."""

from content.kit.widgets import backdrop, button, dialog, glyph, image, label, plate, rays, root, round_button

CHALLENGE_RULE_LINES = ("label_0_0", "Label_1_3", "label_0_1", "Label_0_3", "label_0_2")
MINING_RULE_LINES = ("label_1_0", None, "label_1_1", "label_1_2", "Label_1_4")


def back_bar():
    return root(round_button("back", (40, 38), size=60, colour="orange", name="Button_0", tag=0), size=(84, 76))


def tutorial_tip():
    """Wide enough for a long tip to break at its comma."""
    words = label("", (20, 0), 20, "white", box=(480, 62), name="Label_0")
    return root(plate("night", (400, 368), (560, 80), glyph("star", (-249, 0), 36), words))


def purchase_dialog():
    """Small enough to be whole on any screen even when it is neither scaled nor centred."""
    return root(
        backdrop(dim=130),
        dialog(
            "",
            (410, 232),
            plate("night", (-128, 14), (88, 88), rays((0, 0), 84), image(None, (0, 0), name="Image_9")),
            label("", (-70, 14), 20, align="left", box=(212, 84), name="Label_27"),
            button("取消", (-84, -68), colour="red", rest=0.6, name="Button_16", tag=6),
            button("购买", (84, -68), rest=0.6, name="Button_3", tag=4),
            place=(400, 230),
            title_name="Label_25",
        ),
    )


def message_box():
    """Shows either one message or the five lines of a game mode's rules."""
    lines = [
        label("", (-222, 76 - 30 * row), 20, align="left", name=name)
        for names in (CHALLENGE_RULE_LINES, MINING_RULE_LINES)
        for row, name in enumerate(names)
        if name
    ]
    return root(
        backdrop(dim=110),
        dialog(
            "冒险手册",
            (540, 310),
            plate("inset", (0, 16), (480, 172)),
            label("", (0, 16), 22, box=(430, 150), name="label_0"),
            lines,
            button("知道了", (0, -106), name="button_0", tag=108),
            place=(400, 212),
        ),
    )


def bake(pack):
    pack.json("u03_1.json", back_bar())
    pack.json("u100_1.json", message_box())
    pack.json("u102_1.json", tutorial_tip())
    pack.json("u104_1.json", purchase_dialog())
