"""The warrior's 27 weapons. Their edge faces right."""

from content.heroes.gear.parts import Weapon, blade, crystal, glints, grip, orb, part, pointed, skull, trim, wings
from content.kit.canvas import at, clip, cord, flat, gem, halo, line, linear, piece
from content.kit.palette import BLUE, BONE, FIRE, GOLD, GREEN, ICE, INK, IRON, RED, STEEL, WHITE, WOOD, YELLOW, shade
from content.kit.shapes import blob, box, capsule, diamond, leaf, mirrored, oval, polygon, star, taper

DARK = "#4a4468"
CROSSGUARD = "M-14 -13L0 -10.5L14 -13L11.5 -5.5L-11.5 -5.5Z"
SABRE = "M-4 -8C-3 -30 -2 -52 -13 -76C8 -64 16 -40 5 -8Z"
SABRE_RIDGE = "M1 -8C6 -36 4 -58 -13 -76"


def trainee():
    blade(pointed(6.5, 66, base=5.5), "#e3f0ff")
    grip()
    part(CROSSGUARD, GOLD)


def oak():
    body = "M-5 -8L-7.5 -54C-7 -68 7 -68 7.5 -54L7 -44L4 -41L6.6 -38L5 -8Z"
    part(body, "#dba468", 2.4)
    line("M-2 -14C0 -26 -4 -32 -2 -44M2 -48L2 -58M2 -18L2 -30", WOOD, 1)
    grip(BONE, WOOD)
    part(box(-11, -12, 22, 6, 3), WOOD)
    trim(leaf(8, -11, 14, 7, -40), GREEN)


def bronze():
    blade("M-4 -8C-3 -26 -10 -36 -9 -48C-8 -58 -3 -64 0 -70C3 -64 8 -58 9 -48C10 -36 3 -26 4 -8Z", "#e9a558")
    grip("#2f7f78", "#e9a558")
    part("M-11 -15C-6 -9 6 -9 11 -15C12 -1 -12 -1 -11 -15Z", "#58b59c")


def machete():
    blade("M-5 -8L-7 -68L3 -66C16 -54 11 -30 5 -8Z", "#c4cfdf", "M2 -8C6 -30 10 -52 -1 -67")
    flat(oval(-2, -59, 2), INK)
    grip("#5f8f3e", None)
    part(oval(0, -8, 9, 3), IRON)


def soldier():
    blade(pointed(5.5, 76, 9), STEEL)
    line("M0 -14L0 -54", IRON, 2.6)
    grip(BLUE, IRON)
    part(box(-13, -11.5, 26, 5, 1) + oval(-14, -9, 3.6) + oval(14, -9, 3.6), IRON)
    trim("M-4.5 -14L4.5 -14L4.5 -7L0 -3L-4.5 -7Z", BLUE)


def carrot():
    for angle in (55, 125):
        part(leaf(0, -8, 22, 9, angle), GREEN)
    grip(GREEN, None)
    part("M-11 -16C-10 -38 -5 -60 0 -75C5 -60 10 -38 11 -16C10 -5 -10 -5 -11 -16Z", "#ff8f2e", 3)
    line("M-10 -24L-2 -23M9 -33L2 -32M-7 -44L-1 -43M5 -54L1 -53", "#b9501e", 1.3)


def swordfish():
    part("M-7 -24L-20 -28L-14 -34L-19 -43L-6 -46Z", "#3558b8")
    part("M0 6L11 21L0 16L-11 21Z", "#3558b8")
    body = "M-2.5 9C-4 -10 -12 -26 -9 -44C-7 -52 -3 -54 -2 -58L0 -86L2.5 -57C14 -44 10 -18 2.5 9Z"
    part(body, linear(-2, 0, 5, 0, "#4aa8ff", "#eaf8ff"), 2)
    line("M-6 -38Q1 -33 8 -39", width=1.1)
    trim(leaf(2, -33, 13, 6, 70), "#3558b8")
    gem(-1, -46, 2.4, INK, 0.5)


def silver_bat():
    bat = "M-2.6 -4C-3 -24 -9 -40 -9 -64C-9 -77 9 -77 9 -64C9 -40 3 -24 2.6 -4Z"
    part(bat, "#e6ecfa", 3)
    with clip(bat):
        line("M-10 -52Q0 -49 10 -52M-10 -47Q0 -44 10 -47", RED, 2.4)
        line("M4.5 -66L4.5 -57M3.4 -41L1.4 -24", WHITE, 2)
    flat(star(-1, -62, 4.5, 2), BLUE)
    grip(DARK, None)
    part(oval(0, 14, 5, 2.6), STEEL)


def lollipop():
    part(box(-2.3, -46, 4.6, 60, 2), WHITE, 1)
    part(oval(0, -57, 18), "#fff3f6", 2)
    with clip(oval(0, -57, 18)):
        for i, colour in enumerate(("#ff5f9e", "#5fd0ff", "#ffd23d") * 2):
            with at(0, -57, 60 * i):
                flat("M0 0C4 -10 14 -10 20 -2L20 7C14 -6 6 -6 0 0Z", colour)
    part(mirrored("M0 -35L11 -40L11 -29Z"), "#ff5f9e")
    trim(oval(0, -35, 2.8), "#ff5f9e")


def cactus():
    line("".join(f"M{-12 + y % 3} {y - 2}L0 {y + 2}L{12 - y % 3} {y - 2}" for y in (-66, -56, -19)), width=1.3)
    cord("M0 -28L12 -29Q16 -30 16 -44M0 -38L-11 -39Q-15 -40 -15 -51", GREEN, 6.5)
    part(capsule(0, -14, 0, -64, 6, 8), GREEN, 2.4)
    line("M-2.5 -16L-3 -64M2.5 -16L3 -64", shade(GREEN), 1)
    trim(star(0, -73, 7.5, 4, 6), "#ff8fc0")
    grip()
    part("M-10 -14L10 -14L7 -5L-7 -5Z", "#d9764a")


def dune_sabre():
    blade(SABRE, "#fff0c4", SABRE_RIDGE)
    grip("#22b8a6")
    cord("M-12 -13Q-10 -7 0 -8Q12 -9 12 -2", GOLD, 3.6)
    gem(0, -8, 3.4, "#22d8c6")


def wolf_fang():
    teeth = [point for y in range(-60, -16, 11) for point in ((7, y), (14, y + 2), (7, y + 9))]
    part(polygon((-6, -8), (-8, -50), (-3, -78), *teeth, (6, -8)), BONE, 2.6)
    line("M-2 -18L-3 -36L0 -42L-2 -54", "#c9a988", 1.2)
    grip(DARK, BONE)
    part("M-13 -15L-6 -12L-3 -18L2 -12L8 -17L8 -11L14 -11L9 -4L-9 -4Z", "#8d8aa8")


def pharaoh():
    hook = "M-3 -8L-3 -30C10 -38 11 -58 -2 -66L-9 -62L-7 -76C22 -72 26 -36 4 -25L3 -8Z"
    blade(hook, GOLD, "M0 -8L0 -28C18 -38 18 -66 -7 -72")
    grip("#2b4fb8")
    part(box(-8, -12, 16, 6, 2), "#2b4fb8")
    for x, y in ((8, -36), (13, -49), (9, -63)):
        gem(x, y, 2, "#22d8c6", 0.7)


def stinger():
    blade(pointed(1.8, 86, 18, 4.5), "#fff6d8")
    grip(INK)
    cord("M9 -9C17 2 12 13 2 14", GOLD, 2)
    wings(3, -17, 15, "#d8f6ff")
    cup = "M-11 -6C-11 -24 11 -24 11 -6Z"
    part(cup, GOLD)
    with clip(cup):
        line("M-12 -10L12 -10M-12 -16L12 -16", INK, 2.4)


def jade_leaf():
    blade(leaf(0, -6, 76, 23), "#6fe08a")
    line("".join(f"M-6 {y - 7}L0 {y}L6 {y - 7}" for y in (-22, -34, -46)), "#e4ffd0", 1)
    grip(WOOD, GREEN)
    cord("M-10 -15C-18 -14 -14 -5 0 -8C14 -11 18 -2 10 -1", "#3f8f4a", 3)
    gem(0, -9, 3.2, "#ff8fc0")


def night_katana():
    blade("M-2.5 -8C-1 -36 -3 -60 -9 -86C0 -80 7 -50 4 -8Z", "#b9a8f0", "M1 -8C3 -40 1 -64 -9 -86")
    cord("M0 18C-6 22 -10 18 -13 25", RED, 1.8, outline=1)
    grip("#39306b", None, 18)
    part(oval(0.5, -9, 9.5, 3), GOLD)
    glints("#c257ff", (2, -64, 6))


def frost():
    halo(pointed(7, 78), ICE, 6)
    for side in (-1, 1):
        crystal(side * 9, -28, 4, 14, "#8fdcff", side * 22)
    blade(polygon((-5, -8), (-9, -56), (-4, -62), (0, -82), (9, -58), (5, -8)), "#c4f4ff")
    grip("#3558b8", ICE)
    part(star(0, -10, 13, 6, 6), "#f0fcff")
    gem(0, -10, 3.4, "#3fa7ff")


def blaze():
    left = ((-6, -8, 0), (-11, -24), (-13, -38, 0), (-7, -34), (-7, -50), (-9, -62, 0), (-3, -58), (-1, -72))
    flame = blob(*left, (4, -85, 0), (8, -64), (7, -50), (13, -54, 0), (11, -34), (6, -8, 0))
    halo(flame, FIRE, 7)
    part(flame, linear(0, -10, 0, -80, RED, FIRE, GOLD))
    flat(taper([(0, -10), (-1, -28), (2, -46), (2, -68)], 6, 8, 0), "#fff2a8")
    grip(DARK, RED)
    part(mirrored("M0 -14L8 -12L16 -20L14 -7L0 -3Z"), "#6b2a3a")
    gem(0, -9, 3.6, FIRE)


def thunder():
    left = ((-4, -8), (-1, -27), (-11, -26), (-3, -52), (-11, -51))
    bolt = polygon(*left, (8, -87), (3, -61), (12, -62), (5, -36), (13, -37), (4, -8))
    halo(bolt, YELLOW, 6)
    blade(bolt, YELLOW, "M0 -8L5 -32L-3 -31L4 -57L-3 -56L8 -87")
    grip(DARK)
    part(oval(-8, -8, 6, 4.5) + oval(8, -8, 6, 4.5) + oval(0, -10, 7.5, 6), "#7f7fd0")


def amethyst():
    halo(pointed(11, 82), "#c257ff", 5)
    blade(polygon((-7, -8), (-13, -60), (-2, -84), (12, -68), (8, -8)), "#c98cff", "M0 -8L1 -62L-2 -84")
    line("M-13 -60L1 -62L12 -68M1 -40L-9 -30", "#f4e4ff", 1)
    grip(DARK, "#c98cff")
    for side in (-1, 1):
        crystal(side * 12, -17, 4.5, 11, ICE, side * 42)
    part("M-12 -12L-4 -16L6 -15L12 -11L8 -4L-8 -4Z", "#6c6488")


def cogwheel():
    part(
        polygon(*(p for y in range(-72, -16, 8) for p in ((8, y), (15, y + 1), (9, y + 7))), (0, -16), (0, -72)), STEEL
    )
    blade("M-9 -10L-9 -68L-2 -81L9 -73L9 -10Z", "#8f98b8")
    line("M-1 -28L-1 -66", INK, 5)
    line("M-1 -28L-1 -66", "#5ff0e0", 2.4)
    grip(RED, IRON)
    part(star(0, -15, 14, 10.5, 9), "#e0a040")
    gem(0, -15, 5, "#5ff0e0")


def ascalon():
    steel = pointed(8, 88, 16, 7)
    halo(steel, "#fff2a8", 7)
    blade(steel, "#fbfdff")
    line("M0 -18L0 -66M-4 -57L4 -57", "#f0ac28", 2)
    grip(BLUE)
    wings(4, -9, 22, WHITE, -30)
    part(mirrored("M0 -22L5 -13L15 -10L5 -6L0 -1Z"), GOLD)
    gem(0, -10, 3.6, "#3fa7ff")
    glints(GOLD, (6, -74, 7))


def reaper():
    edge = "M-6 -8L-9 -34L-15 -40L-8 -45L-9 -58L-15 -66L-6 -68L2 -88C16 -66 15 -36 6 -8Z"
    halo(edge, "#6fffb0", 6, 0.5)
    blade(edge, "#565078", "M2 -8C8 -36 9 -62 2 -88")
    line("M-1 -30L2 -36L-2 -42L2 -50L-1 -58L2 -64", "#6fffb0", 1.6)
    grip(INK, BONE)
    part(mirrored(taper([(4, -10), (14, -10), (18, -21)], 7, 5, 0)), BONE)
    skull(0, -14, 0.9, "#6fffb0")


def lionheart():
    broad = "M-5 -8C-3 -30 -3 -46 -8 -58L-3 -62L-15 -84C16 -74 22 -42 7 -8Z"
    halo(broad, GOLD, 5, 0.45)
    blade(broad, "#fff6e0", "M3 -8C12 -40 10 -66 -15 -84")
    line("M0 -24C3 -36 3 -46 1 -56", RED, 2.2)
    grip(RED)
    part(star(0, -14, 15, 10.5, 10), "#e8762a")
    trim(oval(-6, -20, 2.8) + oval(6, -20, 2.8) + oval(0, -14, 8))
    flat(oval(-3.2, -16, 1.2, 1.5) + oval(3.2, -16, 1.2, 1.5) + "M-2 -13L2 -13L0 -10.5Z", INK)
    line("M-3.5 -9.5Q-1 -8 0 -10.5Q1 -8 3.5 -9.5", width=0.9)


def _catherian(steel, aura, metal):
    edge = mirrored("M0 -8L7 -8L13 -26L8 -33L11 -70L0 -92Z")
    halo(edge, aura, 8, 0.7)
    blade(edge, steel)
    flat(diamond(0, -52, 2.8, 26), aura)
    grip(DARK, metal)
    part(mirrored("M0 -22L7 -14L15 -15L21 -26L20 -9L8 -4L0 -1Z"), metal)
    gem(0, -11, 5, aura)


def cursed_catherian():
    _catherian("#53406e", "#e0308a", "#6f6690")
    flat(oval(0, -11, 1.2, 4), INK)
    for y, angle in ((-38, -22), (-52, 20), (-66, -22)):
        with at(0, y, angle):
            for x in (-9, 0, 9):
                cord(oval(x, 0, 3.8, 2.2), "#b4b8d0", 1.3, outline=0.9)


def star_sand():
    edge = "M-6 -8C-14 -34 -11 -64 0 -92C11 -64 14 -34 6 -8Z"
    halo(edge, GOLD, 9, 0.8)
    blade(edge, GOLD)
    piece(leaf(0, -14, 62, 11), linear(0, -14, 0, -70, "#ff5f6e", "#7a3cd8"), 0, width=0)
    glints(WHITE, (0, -34, 4), (1, -46, 3), (0, -57, 2.4))
    grip(RED)
    wings(4, -9, 24, "#ffe9a0", -42)
    part(star(0, -12, 11, 5.5), "#fff6d0")
    glints(GOLD, (15, -60, 5), (-15, -46, 4))


def freed_catherian():
    wings(8, -15, 28, "#e4fbff", -52)
    _catherian("#f4fbff", "#4fd8ff", GOLD)
    orb(0, -11, 4.5, "#4fd8ff")
    glints(ICE, (9, -76, 8), (-15, -58, 5), (17, -50, 4))


SWORDS = [
    Weapon(10001, "见习铁剑", trainee),
    Weapon(10002, "橡木大剑", oak),
    Weapon(10003, "青铜叶刃", bronze),
    Weapon(10004, "猎人砍刀", machete),
    Weapon(10005, "卫兵长剑", soldier),
    Weapon(10006, "脆脆胡萝卜", carrot),
    Weapon(10007, "冰鲜剑鱼", swordfish),
    Weapon(10008, "银球棍", silver_bat),
    Weapon(10009, "彩虹棒棒糖", lollipop),
    Weapon(10010, "仙人掌大棒", cactus),
    Weapon(10011, "沙丘弯刀", dune_sabre),
    Weapon(10012, "狼牙骨刃", wolf_fang),
    Weapon(10013, "法老镰剑", pharaoh),
    Weapon(10014, "蜂针刺剑", stinger),
    Weapon(10015, "翡翠叶剑", jade_leaf),
    Weapon(10016, "夜樱太刀", night_katana),
    Weapon(10017, "凛冬冰锋", frost),
    Weapon(10018, "烈焰之舌", blaze),
    Weapon(10019, "奔雷剑", thunder),
    Weapon(10020, "紫晶巨剑", amethyst),
    Weapon(10021, "齿轮锯剑", cogwheel),
    Weapon(10022, "阿斯卡隆圣剑", ascalon),
    Weapon(10023, "幽冥收割者", reaper),
    Weapon(10024, "狮心战斗弯刀", lionheart),
    Weapon(10025, "诅咒的凯瑟利安", cursed_catherian),
    Weapon(10026, "星砂辉光剑", star_sand),
    Weapon(10027, "解放的凯瑟利安", freed_catherian),
]
