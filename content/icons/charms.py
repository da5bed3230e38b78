"""The rings and pendants of the third slot. Heroes do not show them, so these are their only pictures."""

from content.kit.canvas import at, clip, cord, flat, gem, glow, line, piece, shine
from content.kit.effects import draw_flame
from content.kit.palette import BLUE, BONE, FIRE, GOLD, GREEN, ICE, INK, LEATHER, RED, STEEL, TEAL, WHITE, YELLOW
from content.kit.shapes import arc, box, heart, leaf, mirrored, oval, polar, polygon, star, taper, twinkle


def _band(metal):
    cord(oval(0, 8, 14, 13), metal, 5.5, outline=1.7)
    line(arc(0, 8, 14.5, 100, 190, 13.5), INK, 2, 0.25)
    line(arc(0, 8, 14, -30, 30, 13), WHITE, 1.5, 0.8)


def _chain(colour):
    cord("M0 -4C-26 -12 -20 -24 0 -24C20 -24 26 -12 0 -4", colour, 1.8, outline=1.2)


def copper_ring():
    _band("#e08f52")
    piece(oval(0, -7, 9.5, 7.5), "#f0a868", 2, width=1.6)
    flat(star(0, -6.6, 5, 2.3), "#8a4a26")


def clover():
    _chain(LEATHER)
    for angle in (45, 135, 225, 315):
        with at(0, 8, angle):
            piece(heart(0, -8.5, 8), GREEN, 2, width=1.4)
    gem(0, 8, 2.6, YELLOW)


def fangs():
    cord("M0 2C-28 0 -22 -22 0 -22C22 -22 28 0 0 2", LEATHER, 2, outline=1.2)
    for x, y, length in ((-13, 0, 15), (13, 0, 15), (0, 3, 21)):
        piece(taper([(x, y), (x * 1.2 - 1, y + length * 0.55), (x * 1.2 + 3, y + length)], 8, 7, 0), BONE, 2, width=1.4)
        gem(x, y - 1, 3.6, RED)


def sapphire_ring():
    _band(STEEL)
    piece(star(0, -9, 13, 10, 8), STEEL, 1.5, width=1.5)
    gem(0, -9, 8, BLUE)


def scarab():
    for angle, length in ((-30, 22), (0, 20), (28, 17)):
        piece(mirrored(leaf(4, 2, length, 9, angle)), GOLD, 1.5, width=1.3)
    gem(0, -17, 6, RED)
    piece(oval(0, -6, 6, 5), TEAL, 1.5, width=1.4)
    piece(oval(0, 8, 10, 13), TEAL, 3, width=1.6)
    line("M-9 3Q0 6 9 3M0 5L0 20", GOLD, 1.5)
    shine(5, 0, 2.6, angle=40)


def moon():
    _chain(STEEL)
    piece("M2 -7C-20 -6 -20 24 2 24C9 24 14 20 16 14C2 21 -9 4 2 -7Z", "#fff2a8", 2.5, width=1.6)
    piece(star(9, 5, 7, 3.3), ICE, 1, width=1.2)


def flame_ring():
    with at(0, -3):
        draw_flame(FIRE, 29)
    _band(GOLD)
    piece(polygon((-11, -12), (-6, -2), (6, -2), (11, -12), (0, -8)), GOLD, 1, width=1.3)
    gem(0, -8, 6, RED)


def jade_heart():
    _chain(GOLD)
    piece(heart(0, 7, 18), GOLD, 2, width=1.6)
    piece(heart(0, 7, 13.5), "#2fd08a", 3.5, width=1)
    shine(7, 0, 3.6, angle=40)


def dragon_eye():
    _band("#6a5c96")
    piece(mirrored(taper([(8, -9), (17, -13), (17, -24)], 8, 5, 0)), BONE, 1.5, width=1.3)
    piece(oval(0, -7, 13, 10.5), "#6a5c96", 2, width=1.5)
    gem(0, -7, 8, "#ff9b2e")
    flat(leaf(0, 0, 14, 4.5), INK)


def hourglass():
    glass = "M-12 -17L12 -17C13 -6 3 -4 2.5 0C3 4 13 6 12 17L-12 17C-13 6 -3 4 -2.5 0C-3 -4 -13 -6 -12 -17Z"
    with at(angle=14):
        glow(0, 0, 26, YELLOW, 0.6)
        piece(glass, "#6a5fe0", 2, width=1.5)
        with clip(glass):
            flat(box(-13, -9, 26, 9) + box(-0.8, 0, 1.6, 12) + "M-14 18Q0 0 14 18Z", YELLOW)
        for y in (-22, 17):
            piece(box(-16, y, 32, 5.5, 2.5), GOLD, 1.5, width=1.5)
    for angle in (-15, 170):
        flat(twinkle(*polar(18, angle), 5), WHITE)


CHARMS = {
    "旧铜戒指": copper_ring,
    "四叶草挂坠": clover,
    "狼牙项链": fangs,
    "湖心戒指": sapphire_ring,
    "圣甲虫护符": scarab,
    "月牙挂坠": moon,
    "烈焰指环": flame_ring,
    "翡翠之心": jade_heart,
    "龙瞳戒指": dragon_eye,
    "星砂沙漏": hourglass,
}
