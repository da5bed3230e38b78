"""The 20 hats, which fit both heroes. Hair reaches 30 to each side and 40 up; the eyes lie below y = -4."""

from functools import partial

from content.heroes.gear.parts import Hat, crystal, glints, part, skull, trim, wing
from content.kit.canvas import at, clip, cord, flat, gem, glow, line, linear, piece, shine
from content.kit.effects import draw_flame
from content.kit.faces import blush, eye
from content.kit.palette import BONE, FIRE, GOLD, GREEN, ICE, INDIGO, INK, LEATHER, PINK, RED, STEEL, WHITE, shade
from content.kit.shapes import box, leaf, mirrored, oval, star, taper

DOME = "M-33 -7C-38 -54 34 -56 33 -13C14 -20 -14 -17 -33 -7Z"
BAND = "M-34 -14C-14 -24 14 -26 33 -20L33 -12C14 -18 -14 -16 -33 -6Z"
BRIM = "M-47 -7C-34 -27 28 -33 48 -17C28 -12 -20 -14 -47 -7Z"
NAPE = "M-33 -16C-39 0 -38 12 -34 22C-20 26 16 24 30 16C35 4 34 -8 31 -18Z"


def cloth(path, colour):
    piece(path, colour, 3.4, width=1.8)


def underside(colour):
    cloth("M-47 -7C-30 -26 30 -28 48 -17C44 -2 -26 6 -47 -7Z", shade(colour, 0.45))


def ribbons(colour):
    for angle, length in ((118, 30), (158, 32)):
        part(leaf(-30, -10, length, 12, angle), colour)


def bandana():
    cloth(DOME, "#3fae6a")
    flat("".join(oval(x, y, 2.8) for x, y in ((-20, -24), (-8, -35), (0, -25), (12, -35), (21, -25))), BONE)
    part(oval(-32, -10, 5), "#3fae6a")


def straw():
    cloth("M-29 -18C-32 -54 26 -58 29 -22Z", "#f4d27a")
    line("M-18 -38L-12 -40M-2 -42L5 -42M12 -37L18 -35M-8 -35L0 -36", "#c99a48", 1.1)
    part("M-29 -27C-10 -34 12 -35 28 -30L29 -20L-29 -16Z", "#4aa8ff")
    cloth(BRIM, "#f4d27a")
    trim(star(-19, -27, 7.5, 4.4, 6), WHITE)
    flat(oval(-19, -27, 2.4), GOLD)


def ranger():
    cloth("M-35 -10C-34 -34 -22 -52 -10 -50C10 -46 26 -36 34 -18Z", "#5f9f3e")
    cloth("M-37 -7L-36 -28C-14 -22 14 -26 45 -16C14 -15 -14 -14 -37 -7Z", "#3f7f3a")
    gem(-20, -18, 3.2, GOLD)


def ranger_feather():
    part(leaf(-22, -24, 46, 15, -128), RED)
    line("M-22 -24L-45 -54", BONE, 1)


def wizard():
    cloth("M-27 -18C-22 -44 -16 -58 -40 -60C-20 -80 14 -66 27 -22Z", INDIGO)
    flat(star(2, -46, 4.5, 2) + star(-10, -58, 3, 1.3), "#fff2a8")
    part("M-25 -30C-8 -36 10 -37 24 -32L27 -21L-28 -18Z", GOLD)
    cloth(BRIM, INDIGO)
    trim(star(-41, -55, 7.5, 3.6))


def iron_helm():
    cloth(DOME, "#b4bfd8")
    part("M2 -45L10 -44C15 -36 16 -28 15 -20L7 -20C8 -28 7 -38 2 -45Z", "#7f86a8")
    part(BAND, "#7f86a8")
    flat("".join(oval(x, y, 1.4) for x, y in ((-26, -13), (-13, -17), (0, -19), (13, -19), (26, -17))), WHITE)
    shine(-14, -33, 7)


def toadstool():
    cap = "M-45 -12C-46 -62 42 -66 46 -18C24 -14 -20 -16 -45 -12Z"
    cloth(cap, "#f0483e")
    with clip(cap):
        flat(oval(-26, -30, 9, 7) + oval(2, -44, 10, 7) + oval(29, -29, 8, 7) + oval(0, -24, 5, 3.6), "#fff6e0")


def cat_hood():
    cloth("M-32 -26L-33 -58L-8 -42ZM8 -43L31 -58L31 -26Z", "#ffb45e")
    flat("M-28 -36L-29 -51L-16 -42ZM16 -43L27 -51L27 -36Z", PINK)
    cloth(DOME, "#ffb45e")
    flat(leaf(-8, -44, 15, 5, 85) + leaf(1, -45, 19, 5, 88) + leaf(10, -43, 14, 5, 92), "#d9702a")
    part(BAND, "#fff6ea")


def turban():
    cloth("M-34 -8C-50 -34 -20 -54 4 -52C30 -54 46 -30 33 -13C14 -19 -14 -17 -34 -8Z", "#fff6ea")
    line("M-37 -22C-20 -22 4 -28 22 -48M-32 -37C-18 -34 -4 -40 4 -51M10 -22C20 -24 30 -28 36 -33", "#c9b4b8", 1.4)
    part(leaf(11, -30, 34, 12, -84), "#22b8a6")
    trim(oval(11, -27, 7, 8))
    gem(11, -27, 4.2, RED)


def aviator():
    cloth(DOME, LEATHER)
    part("M-34 -12L-19 -15C-17 0 -18 12 -24 16C-32 14 -35 2 -34 -12Z", LEATHER)
    line("M-33 -22C-14 -31 14 -33 31 -26", INK, 5)
    for x, radius in ((23, 8), (3, 10)):
        part(oval(x, -29, radius, 9.5), "#e0a040")
        gem(x, -29, radius - 3, "#7fe0ff")
    part("M-20 -15C-4 -20 16 -20 33 -16L32 -12C14 -16 -4 -15 -19 -10Z", BONE, 1)


def nemes():
    cloth(DOME, GOLD)
    with clip(DOME):
        line("M-24 -8Q-28 -30 -16 -48M-9 -12Q-12 -32 -4 -48M22 -12Q24 -32 14 -48", "#2b4fb8", 5.5)
    part(BAND, "#22b8a6")
    part(taper([(9, -17), (6, -28), (10, -38), (15, -37)], 4, 9, 5), GOLD)
    gem(8, -27, 2.4, RED)


def nemes_drape():
    drape = "M-28 -34L-48 8L-34 30L28 26L43 6L28 -34Z"
    cloth(drape, GOLD)
    with clip(drape):
        line("".join(f"M-50 {y}L50 {y - 3}" for y in (-16, -4, 8, 20)), "#2b4fb8", 5)


def garland():
    cord("M-31 -11C-14 -23 14 -26 30 -19", "#3f8f4a", 3.4)
    for x, y, angle in ((-30, -14, -150), (-14, -21, -110), (4, -24, -70), (24, -22, -30)):
        trim(leaf(x, y, 16, 8, angle), GREEN)
    for x, y, radius, colour in (
        (-24, -16, 9, PINK),
        (-7, -22, 7, WHITE),
        (9, -24, 8, "#8fc4ff"),
        (25, -20, 6.5, PINK),
    ):
        trim("".join(leaf(x, y, radius, radius, angle) for angle in range(-90, 270, 72)), colour)
        flat(oval(x, y, radius * 0.3), GOLD)


def frog():
    for x in (-15, 17):
        cloth(oval(x, -44, 12), "#7ed348")
    cloth(DOME, "#7ed348")
    for x in (-15, 17):
        flat(oval(x, -45, 8), WHITE)
        eye(x + 1, -45, "#3f8f4a", 0.9)
    line("M-8 -29Q2 -22 12 -30")
    blush(-21, -25)
    blush(24, -27)


def captain(colour, lace):
    cloth("M-48 -12C-40 -22 -34 -30 -26 -44C-12 -60 16 -60 28 -46C34 -34 42 -28 49 -20C24 -12 -20 -20 -48 -12Z", colour)
    line("M-42 -16C-34 -25 -30 -32 -23 -42C-10 -55 14 -55 25 -44C31 -33 36 -27 42 -22", lace, 2.6)


def fire_captain():
    captain("#c92f42", GOLD)
    cord("M-9 -40L15 -24M-9 -24L15 -40", BONE, 2.4, outline=1)
    skull(3, -35, 0.9)


def fire_plume():
    with at(-24, -34, -38):
        draw_flame(FIRE, 46)
    ribbons(GOLD)


def ice_captain():
    captain("#3d8fe0", WHITE)
    cord(oval(3, -45, 2.6) + "M3 -42L3 -24M-2 -38L8 -38M-7 -31Q3 -17 13 -31", WHITE, 2.2, outline=1)


def ice_plume():
    glow(-34, -48, 26, ICE)
    for x, y, length, angle in ((-42, -32, 15, -70), (-24, -56, 16, -15), (-37, -49, 21, -42)):
        crystal(x, y, 6, length, "#c4f4ff", angle)
    ribbons(WHITE)


def miner():
    cloth(DOME, "#ffc02e")
    line("M-14 -19Q-17 -34 -8 -44", "#d98a1e", 3)
    part("M-37 -9C-14 -22 20 -25 43 -17L42 -12C18 -17 -14 -15 -36 -4Z", "#f0a020")
    part(box(10, -41, 14, 17, 3), "#7f86a8")
    part(oval(24, -32, 7, 10), STEEL)
    glow(27, -32, 20, "#fff2a8", 1)
    trim(oval(25, -32, 4.2, 7), "#fffbe0")


def horned_helm():
    cloth(DOME, "#565078")
    part("M-4 -43L4 -58L10 -42L13 -18L8 -8L2 -19Z", "#8d86b0")
    part(BAND, "#8e2440")
    part(taper([(-20, -26), (-40, -34), (-42, -52), (-32, -66)], 15, 11, 0), BONE, 2.4)
    line("M-34 -24L-29 -35M-45 -38L-35 -40", "#c9a988", 1.2)
    gem(8, -21, 4.4, "#ff4d5e")


def far_horn():
    cloth(NAPE, "#39305b")
    part(taper([(20, -28), (38, -36), (41, -52), (33, -65)], 13, 10, 0), shade(BONE, 0.15), 2.4)


def bunny():
    for x, angle, length in ((14, -78, 48), (-12, -106, 52)):
        cloth(leaf(x, -32, length, 22, angle), WHITE)
        flat(leaf(x, -40, length - 16, 10, angle), PINK)
    cloth(DOME, WHITE)
    part(BAND, PINK)
    trim(mirrored("M-20 -21L-9 -29L-9 -14Z", -20), RED)
    trim(oval(-20, -21, 3.2), RED)


def bunny_tail():
    cloth(NAPE, "#e4dcf0")
    cloth(star(-39, 10, 10, 8, 9), WHITE)


def star_helm():
    cloth(DOME, linear(0, -46, 0, -10, "#fff6d0", GOLD))
    part(BAND, RED)
    part("M-8 -20L-5 -40L3 -33L9 -58L16 -34L24 -41L25 -20L9 -9Z", "#fff6d0")
    gem(9, -24, 5, "#ff4d5e")
    wing(-25, -16, 40, WHITE, -62, flip=True)
    gem(-25, -15, 5.5, GOLD)
    glints(GOLD, (16, -50, 6))


def star_helm_crest():
    glow(0, -34, 46, GOLD, 0.6)
    cloth(taper([(0, -42), (-18, -56), (-42, -44), (-50, -14), (-60, 4)], 8, 20, 16, 0), RED)
    wing(25, -20, 34, "#f0ecff", -68)


def star_hat():
    cloth("M-27 -18C-20 -42 -12 -62 -34 -70C-8 -82 16 -60 27 -22Z", linear(0, -76, 0, -26, "#ffc4ec", WHITE))
    part("M-25 -30C-8 -36 10 -37 24 -32L27 -21L-28 -18Z", "#c257ff")
    cloth(BRIM, WHITE)
    line("M-41 -10C-20 -16 22 -15 42 -18", GOLD, 2)
    wing(-20, -27, 28, "#fff2a8", -45, flip=True)
    part(star(8, -35, 12, 6), GOLD)
    glints(GOLD, (-36, -68, 8), (26, -52, 5))


def star_hat_veil():
    glow(0, -34, 46, PINK, 0.6)
    ribbons("#c257ff")
    underside("#ffc4ec")


def crown():
    cloth("M-28 -20C-38 -58 34 -62 28 -24Z", "#b82848")
    tips = ((-32, -45), (-15, -52), (3, -59), (19, -53), (32, -48))
    part("M-29 -14L-32 -45L-21 -32L-15 -52L-6 -35L3 -59L11 -36L19 -53L23 -34L32 -48L29 -18Z", GOLD, 2.6)
    for x, y in tips:
        gem(x, y, 2.8, WHITE)
    part(BAND, WHITE)
    flat("".join(leaf(x, y, 5, 2.6) for x, y in ((-24, -11), (-10, -15), (5, -17), (20, -16))), INK)
    crystal(3, -33, 4.6, 7, "#4fd8ff")


def crown_mantle():
    glow(0, -38, 44, GOLD, 0.5)
    ribbons("#b82848")


HATS = [
    Hat(20001, "旅人头巾", bandana, partial(ribbons, "#3fae6a")),
    Hat(20002, "田园草帽", straw, partial(underside, "#f4d27a")),
    Hat(20003, "游侠羽帽", ranger, ranger_feather),
    Hat(20004, "星星魔法帽", wizard, partial(underside, INDIGO)),
    Hat(20005, "卫兵铁盔", iron_helm, partial(cloth, NAPE, "#7f86a8")),
    Hat(20006, "红蘑菇帽", toadstool, partial(cloth, oval(0, -12, 43, 12), "#e8c9a0")),
    Hat(20007, "橘猫兜帽", cat_hood, partial(cloth, NAPE, "#e8923e")),
    Hat(20008, "商队缠头", turban, partial(ribbons, "#fff6ea")),
    Hat(20009, "飞行家皮帽", aviator, partial(cloth, NAPE, shade(LEATHER))),
    Hat(20010, "法老头冠", nemes, nemes_drape),
    Hat(20011, "精灵花环", garland, partial(ribbons, PINK)),
    Hat(20012, "呱呱雨帽", frog, partial(cloth, NAPE, GREEN)),
    Hat(20013, "炽炎船长之帽", fire_captain, fire_plume),
    Hat(20014, "冰蓝船长之帽", ice_captain, ice_plume),
    Hat(20015, "探晶矿工盔", miner, partial(cloth, NAPE, LEATHER)),
    Hat(20016, "魔龙角盔", horned_helm, far_horn),
    Hat(20017, "月兔绒帽", bunny, bunny_tail),
    Hat(20018, "星辉战盔", star_helm, star_helm_crest),
    Hat(20019, "星愿魔女帽", star_hat, star_hat_veil),
    Hat(20020, "王者之冠", crown, crown_mantle),
]
