"""The mage's 27 weapons. Spells leave from the head, about `STAFF_HEAD` above the grip."""

from content.heroes.gear.parts import Weapon, crystal, glints, orb, part, skull, trim, wings
from content.kit.canvas import at, clip, cord, flat, gem, glow, halo, line, linear, shine
from content.kit.effects import draw_flame
from content.kit.faces import eyes, mouth
from content.kit.palette import BONE, FIRE, GOLD, GREEN, ICE, INK, IRON, PINK, RED, STEEL, WHITE, WOOD, YELLOW
from content.kit.shapes import arc, blob, box, heart, leaf, mirrored, oval, polar, polygon, star, taper

STAFF_HEAD = 54
DARK = "#4a4468"
NAVY = "#2b4fb8"


def shaft(colour=WOOD, metal=GOLD, top=-42, bottom=26):
    part(box(-2.1, top, 4.2, bottom - top, 2), colour, 1)
    if metal:
        trim(box(-3.2, bottom - 4, 6.4, 6, 2.5) + box(-4, top + 1, 8, 4.5, 2), metal)


def apprentice():
    glow(0, -54, 22, ICE)
    shaft()
    crystal(0, -55, 8.5, 14, "#6febff")


def oak_crook():
    part(taper([(0, 27), (1, 0), (-2, -34), (-9, -54), (2, -66), (13, -56), (6, -46), (1, -53)], 4, 5, 8, 3), WOOD)
    trim(leaf(-9, -58, 15, 8, -140) + leaf(-1, -28, 12, 6, -30), GREEN)


def dandelion():
    shaft(GREEN, None, -50)
    trim(leaf(0, -20, 17, 7, -45), GREEN)
    part("".join(oval(*polar(10, a, 0, -56), 5.5) for a in range(0, 360, 40)) + oval(0, -56, 9), WHITE)
    line("".join("M0 -56L{:.1f} {:.1f}".format(*polar(10, a, 0, -56)) for a in range(0, 360, 40)), "#b8c4d8", 0.9)
    trim(oval(0, -56, 3.4), YELLOW)


def bell():
    cord("M0 25L0 -54C0 -72 18 -72 17 -58", "#c98f5e", 4)
    trim(oval(17, -39, 2.8))
    part("M8 -41C12 -45 9 -58 17 -58C25 -58 22 -45 26 -41Z", GOLD)
    trim(mirrored("M0 -40L8 -45L8 -35Z"), RED)


def ruby_rod():
    shaft(IRON, STEEL)
    orb(0, -55, 9, RED)
    part(mirrored(taper([(1, -41), (11, -48), (10, -62)], 5, 4, 0)), STEEL, 1)


def candy_cane():
    cane = "M0 25L0 -52C0 -72 21 -72 21 -52"
    cord(cane, WHITE, 6.5)
    line(
        "".join(f"M-2 {y}L2 {y - 3}" for y in range(22, -60, -10)) + "M6 -67L8 -64M17 -66L15 -63M23 -56L19 -56", RED, 3
    )
    trim(mirrored(leaf(0, -36, 13, 8, -20)), GREEN)
    gem(0, -36, 3, RED)


def cat_paw():
    shaft(PINK, WHITE)
    toes = [polar(12, angle, 0, -54) for angle in (-160, -114, -66, -20)]
    part(oval(0, -52, 13, 12) + "".join(oval(x, y, 6) for x, y in toes), "#fff6ea", 2.4)
    flat(heart(0, -50, 7) + "".join(oval(x, y, 2.8, 3.2) for x, y in toes), PINK)
    gem(0, -36, 4, GOLD)


def shiitake():
    part(taper([(0, 24), (1, -10), (0, -50)], 5, 5, 7, 13), BONE)
    part(oval(0, -49, 19, 5.5), "#e8c9a0")
    part("M-22 -51C-22 -76 22 -76 22 -51C12 -47 -12 -47 -22 -51Z", "#8f5632", 3)
    flat(leaf(-11, -65, 24, 4.5, 24) + leaf(11, -66, 24, 4.5, 154), BONE)


def sunflower():
    shaft(GREEN, None)
    trim(mirrored(leaf(0, -22, 16, 8, -35)), GREEN)
    part("".join(leaf(0, -55, 21, 10, angle) for angle in range(0, 360, 36)), GOLD)
    trim(oval(0, -55, 10), "#b9743a")
    eyes(0, -57, INK, 8, 0.55, "happy")
    mouth(0, -52, size=0.8)


def parasol():
    cord("M0 -76L0 20C0 29 -10 29 -10 21", "#f4e4ff", 3)
    part("".join(oval(x, -46, 5.5, 4) for x in (-18, -9, 0, 9, 18)), WHITE, 1)
    canopy = "M-23 -48C-20 -76 20 -76 23 -48Q15 -52 8 -47Q0 -52 -8 -47Q-15 -52 -23 -48Z"
    part(canopy, "#ff7fa8", 2.4)
    flat("M0 -69Q-8 -60 -8 -48Q0 -52 8 -48Q8 -60 0 -69Z", "#ffe4ee")


def cobra():
    shaft(GOLD, NAVY)
    part("M-3 -38C-20 -50 -16 -68 0 -68C16 -68 18 -50 3 -38Z", "#22b8a6")
    trim(taper([(0, -38), (-1, -52), (1, -66)], 5, 8), GOLD)
    line("M-3 -46L3 -46M-4 -51L3 -51M-4 -56L3 -56", "#b9743a", 1)
    line("M14 -66L20 -64L23 -66M20 -64L22 -61", RED, 1.2)
    part(blob((-5, -67), (2, -74), (15, -68), (6, -62)), GOLD)
    gem(5, -69, 1.7, RED, 0.6)


def hourglass():
    shaft()
    glass = "M-9 -70L9 -70C9 -60 2 -59 2 -56C2 -53 9 -52 9 -42L-9 -42C-9 -52 -2 -53 -2 -56C-2 -59 -9 -60 -9 -70Z"
    part(glass, "#d8f6ff", 1)
    with clip(glass):
        flat("M-9 -64L9 -64L0.7 -56L0.7 -49L9 -42L-9 -42L-0.7 -49L-0.7 -56Z", "#f0ac28")
    trim(box(-13, -74, 26, 5, 2) + box(-13, -43, 26, 5, 2), "#b9743a")


def sun_ankh():
    shaft(NAVY)
    glow(0, -60, 24, GOLD)
    cord("M0 -44C-18 -58 -10 -74 0 -74C10 -74 18 -58 0 -44", GOLD, 4)
    part(mirrored("M0 -45L16 -48L16 -38L0 -41Z"), GOLD)
    gem(0, -62, 4.4, FIRE)
    gem(0, -43, 3, "#22d8c6")


def honey_dipper():
    shaft("#dba468", None)
    wings(8, -58, 17, "#d8f6ff")
    for y, half in ((-44, 8), (-67, 7), (-51, 12), (-60, 11)):
        part(box(-half, y - 4.5, 2 * half, 9, 4.5), "#ffb62e")
    trim("M4 -48L11 -48C9 -42 12 -38 11 -35C9 -31 5 -34 6 -38Z", YELLOW)


def vine_lotus():
    shaft("#3f8f4a", None)
    cord("M-3 -8C10 -14 -10 -22 3 -28C9 -32 -6 -36 0 -42", "#8fe06a", 1.8, outline=1)
    glow(0, -56, 26, PINK)
    for angle, length in ((-165, 19), (-15, 19), (-128, 24), (-52, 24), (-90, 29)):
        part(leaf(0, -42, length, 13, angle), linear(0, -42, 0, -68, WHITE, "#ff6fb0"), 1.2)
    glints(YELLOW, (0, -54, 5))


def firefly_lantern():
    part(taper([(0, 27), (0, -20), (-3, -56), (6, -72), (20, -70)], 4, 5, 3), "#6b4a5a")
    line("M16 -70L16 -60")
    glow(16, -50, 24, "#c8ff6a")
    part(box(8, -59, 16, 18, 5), "#e4ff9a")
    glints(WHITE, (16, -50, 6), (-10, -46, 3))
    trim("M6 -58L16 -65L26 -58Z" + box(10, -42, 12, 3.5, 1), "#2f7f78")


def snowflake():
    shaft("#8fc4ff", WHITE)
    glow(0, -57, 28, ICE)
    arms = ""
    for angle in range(30, 390, 60):
        fork, tip = polar(10, angle, 0, -57), polar(18, angle, 0, -57)
        arms += "M0 -57L{:.1f} {:.1f}".format(*tip)
        arms += "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*fork, *polar(5, angle + t, *fork)) for t in (-55, 55))
    cord(arms, "#f0fcff", 2.4, "#2b4f98", 1.2)
    gem(0, -57, 4.4, "#3fa7ff")


def brazier():
    shaft("#6b2a3a")
    with at(0, -49):
        draw_flame(FIRE, 34)
    part(mirrored("M0 -48L6 -48L14 -56L12 -44L0 -37Z"), DARK)
    gem(0, -44, 3, RED)


def storm_cloud():
    shaft(DARK, STEEL)
    glow(0, -54, 26, YELLOW, 0.6)
    part(polygon((3, -58), (14, -58), (10, -46), (16, -46), (5, -28), (7, -40), (1, -40)), YELLOW, 1)
    part(oval(-11, -58, 8, 7) + oval(11, -58, 8, 7) + oval(-1, -64, 11) + oval(0, -56, 12, 6), "#8f8fe0", 2.4)
    eyes(1, -60, YELLOW, 9, 0.55, "angry")


def crystal_cluster():
    shaft("#6c6488", STEEL)
    glow(0, -58, 28, "#c257ff")
    crystal(-10, -53, 5, 13, ICE, -32)
    crystal(10, -53, 5, 13, ICE, 32)
    crystal(0, -61, 8, 20, "#c98cff")
    part("M-10 -46L0 -48L10 -46L5 -38L-5 -38Z", "#6c6488")


def orrery():
    shaft("#b9743a")
    cord(oval(0, -57, 15), "#e0a040", 2.2)
    orb(0, -57, 8, "#4aa8ff")
    with at(0, -57, -24):
        cord(arc(0, 0, 21, -50, 230, 6), GOLD, 1.8, outline=1.1)
    gem(13, -69, 3.2, FIRE)


def spirit():
    shaft("#39306b", "#b4b8d0")
    left = ((0, -43), (-12, -49), (-14, -62), (-10, -74, 0), (-6, -69), (-1, -77))
    wisp = blob(*left, (7, -85, 0), (7, -73), (14, -62), (12, -49))
    halo(wisp, "#6fe8ff", 8, 0.7)
    part(wisp, linear(0, -80, 0, -46, "#7a8cff", "#d8fcff"))
    eyes(1, -58, "#c257ff", 10, 0.65, "angry")
    mouth(1, -51, "fangs", 0.5)
    part(mirrored(taper([(1, -39), (14, -44), (19, -58)], 6, 4, 0)), "#565078", 1)


def necromancer():
    shaft("#565078", BONE)
    glow(0, -56, 28, "#6fffb0")
    part(mirrored(taper([(7, -59), (17, -63), (16, -77)], 8, 5, 0)), "#8f4fd6")
    skull(0, -54, 1.3, "#6fffb0")


def dragon_tail():
    spine = [(0, 18), (0, -10), (-4, -32), (4, -48), (1, -60)]
    part("M-5 -16L-14 -24L-8 -28L-16 -38L-7 -39L-10 -50L1 -47Z", GOLD, 1)
    part(taper(spine, 5, 7, 11, 8, 4), RED, 2.2)
    line("M-5 -22Q-2 -19 2 -23M-7 -31Q-3 -28 0 -32M-3 -40Q0 -37 4 -39", "#8e2440", 1)
    glow(1, -64, 22, FIRE)
    part("M1 -82C5 -72 12 -66 13 -55L1 -59L-11 -55C-10 -66 -3 -72 1 -82Z", linear(0, -80, 0, -56, YELLOW, FIRE))
    trim(box(-5, -12, 10, 4, 2))
    gem(0, 20, 4.2, FIRE)


def eclipse():
    shaft(INK, "#c9c4f0")
    moon = "M8 -77C-24 -80 -26 -38 2 -39C11 -39 17 -45 19 -52C6 -42 -10 -48 -9 -61C-8 -70 0 -76 8 -77Z"
    halo(moon, "#c257ff", 7)
    part(moon, "#ece8ff")
    glow(5, -61, 15, "#ff5fd0", 1)
    part(oval(5, -61, 6.5), "#39205b")
    shine(7, -64, 2)


def star_sand():
    shaft(WHITE)
    glow(0, -60, 32, GOLD)
    wings(4, -44, 24, "#ffe9f4", -28)
    cord(oval(0, -61, 14), "#ff8fc0", 2.4)
    part(star(0, -61, 17, 8), linear(0, -76, 0, -48, "#fff6d0", GOLD), 2.2)
    gem(0, -60, 3.6, "#c257ff")
    glints(GOLD, (19, -76, 5), (-19, -70, 4))


def seraph():
    shaft(GOLD, WHITE)
    glow(0, -60, 34, ICE)
    wings(5, -44, 20, "#c4ecff", -5)
    wings(6, -52, 28, WHITE, -55)
    crystal(0, -58, 8, 17, "#4fd8ff")
    cord(oval(0, -81, 10, 3), YELLOW, 2, outline=1)
    glints(ICE, (5, -64, 7))


STAVES = [
    Weapon(11001, "见习法杖", apprentice),
    Weapon(11002, "橡木弯杖", oak_crook),
    Weapon(11003, "蒲公英之杖", dandelion),
    Weapon(11004, "牧铃杖", bell),
    Weapon(11005, "红宝石权杖", ruby_rod),
    Weapon(11006, "拐杖糖", candy_cane),
    Weapon(11007, "猫爪棒", cat_paw),
    Weapon(11008, "香菇", shiitake),
    Weapon(11009, "微笑向日葵", sunflower),
    Weapon(11010, "草莓小洋伞", parasol),
    Weapon(11011, "金蛇杖", cobra),
    Weapon(11012, "流沙时计", hourglass),
    Weapon(11013, "太阳圣符", sun_ankh),
    Weapon(11014, "蜂蜜搅棒", honey_dipper),
    Weapon(11015, "秘林莲华", vine_lotus),
    Weapon(11016, "萤火提灯", firefly_lantern),
    Weapon(11017, "六花冰杖", snowflake),
    Weapon(11018, "不熄之炬", brazier),
    Weapon(11019, "雷云杖", storm_cloud),
    Weapon(11020, "紫晶簇杖", crystal_cluster),
    Weapon(11021, "浑天星仪", orrery),
    Weapon(11022, "魔灵之魂", spirit),
    Weapon(11023, "亡语者", necromancer),
    Weapon(11024, "龙尾战斗短杖", dragon_tail),
    Weapon(11025, "月蚀之杖", eclipse),
    Weapon(11026, "星砂祈愿杖", star_sand),
    Weapon(11027, "炽天使之翼", seraph),
]
