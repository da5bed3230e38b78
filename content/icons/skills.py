"""The round icons of the skills. The six that are cast have a gold rim, the six passive ones a silver rim."""

from content.catalogues.heroes import SKILLS
from content.icons.supplies import skill_book
from content.kit import glyphs
from content.kit.canvas import at, clip, cord, fill, flat, gem, glow, halo, line, piece, radial, shine
from content.kit.effects import draw_bolt, draw_burst, draw_flame, draw_puff, draw_ring, draw_sigil
from content.kit.effects import draw_slash, draw_spark, draw_streak
from content.kit.palette import (
    ARCANE,
    FIRE,
    GOLD,
    ICE,
    INK,
    IRON,
    PINK,
    RED,
    STEEL,
    THUNDER,
    WHITE,
    YELLOW,
    light,
    shade,
)
from content.kit.shapes import box, leaf, mirrored, oval, polygon, star, taper

SIZE = (88, 88)
RIM, FACE = 41.5, 37
WHIRL_SWEEP = ((-0.6, -0.3), (-1, -0.05), (-0.6, 0.2), (0.1, 0.27), (0.8, 0.14), (1, -0.1), (0.5, -0.32))


def _star(x, y, radius):
    glow(x, y, radius * 2, YELLOW, 0.6)
    piece(star(x, y, radius, radius * 0.48, angle=x), YELLOW, radius / 6, width=1.2)


def _thrust():
    for x, y, length in ((-4, -17, 40), (-12, 0, 44), (-4, 17, 40)):
        with at(x, y):
            draw_streak(WHITE, length, 4)
    with at(25, 0):
        draw_burst(YELLOW, 20)
    with at(-2, 0, 90, 1.55):
        glyphs.sword()


def _phantoms():
    with at(0, 27):
        draw_burst(ICE, 26)
    for x, angle, scale in ((-19, 160, 1), (19, 200, 1), (0, 180, 1.45)):
        with at(x, -3, angle, scale):
            glyphs.sword()


def _whirl():
    with at(0, -8, 0, 1.15):
        glyphs.sword()
    for x, y, radius in ((3, 26, 8), (-2, 17, 15), (1, 7, 22), (0, -6, 29)):
        sweep = [(x + radius * dx, y + radius * dy) for dx, dy in WHIRL_SWEEP]
        piece(taper(sweep, 0, 4, 6.5, 4, 0), "#e0fff6", 1.5, "#146a72", 0.9)


def _star_slash():
    for x, radius in ((-24, 27), (-10, 38)):
        with at(x, 0, -20):
            draw_slash(GOLD, radius, -75, 75, radius * 0.45)
    _star(-14, 4, 10)


def _quake():
    with at(0, 16):
        draw_burst(YELLOW, 38)
    with at(0, -6, 180, 1.45):
        glyphs.sword()
    rocks = polygon((-38, 20), (-24, 6), (-12, 22), (0, 26), (12, 21), (25, 4), (38, 20), (30, 42), (-30, 42))
    piece(rocks, "#a8744c", 4, width=1.6)


def _lotus():
    with at(0, 19):
        draw_flame(FIRE, 52)
    for angle, length in ((-8, 31), (-40, 30)):
        piece(mirrored(leaf(0, 25, length, 15, angle)), "#ff4d5e", 2.5, width=1.5)
    piece(leaf(0, 26, 28, 18), "#ff8f8f", 2.5, width=1.5)


def _insight():
    outline = "M-30 0Q0 -34 30 0Q0 34 -30 0Z"
    piece(outline, WHITE, 3, width=2)
    gem(0, 0, 14, "#ffab24")
    flat(oval(0, 0, 6), INK)
    with at(7, -7):
        draw_spark(WHITE, 12)


def _dumbbell():
    with at(angle=-30):
        piece(box(-28, -3.5, 56, 7, 3), STEEL, 1.5)
        for x, half in ((18, 12), (10, 18)):
            piece(mirrored(box(x, -half, 8, 2 * half, 3)), IRON, 2.5, width=1.8)


def _mountain():
    piece(polygon((2, 24), (18, -9), (38, 24)), "#8f9cc8", 3)
    peak = polygon((-36, 26), (-5, -27), (26, 26))
    piece(peak, "#7a84b8", 5)
    with clip(peak):
        flat(polygon((-22, -6), (-12, -3), (-6, -10), (1, -2), (10, -8), (-5, -30)), WHITE)
    piece(oval(0, 42, 44, 20), "#58bb55", 2)


def _broken_shield():
    with at(scale=1.55):
        glyphs.shield(IRON)
    crack = polygon((7, -28), (-7, -6), (2, -2), (-8, 29), (12, -6), (3, -10), (15, -25))
    piece(crack, YELLOW, 0, width=1.4)


def _veteran():
    with at(scale=1.65):
        glyphs.swords()
    with at(0, 4, scale=1.1):
        glyphs.shield(RED)


def _star_blade():
    with at(4, -4):
        draw_burst(YELLOW, 32)
    with at(-4, 4, 42, 1.45):
        glyphs.sword()
    _star(15, -16, 10)


def _fireball():
    with at(17, 15, -50):
        draw_flame(FIRE, 58)
    glow(10, 9, 22, YELLOW)
    flat(oval(10, 9, 10), light(YELLOW, 0.7))


def _thunder():
    with at(-14, -10, 110):
        draw_bolt(THUNDER, 44, 3)
    glow(3, 10, 28, YELLOW, 0.7)
    piece(polygon((-2, -12), (14, -12), (7, 3), (17, 3), (-5, 33), (1, 11), (-9, 11)), YELLOW, 2, width=1.6)
    with at(0, -18, scale=(1.3, 0.8)):
        draw_puff("#dcd8f5", 22)


def _fountain():
    line("M0 28Q-4 -14 -21 -3M0 28Q4 -14 21 -3M0 28L0 -16", WHITE, 3, 0.85)
    with at(0, 26, scale=(1, 0.35)):
        draw_ring(PINK, 18, 4)
    for x, y, radius in ((-21, 0, 10), (21, 0, 10), (0, -19, 12)):
        _star(x, y, radius)


def _nova():
    draw_sigil(ARCANE, 31)
    draw_burst(WHITE, 22)


def _ice_thorns():
    for angle, length in ((-38, 42), (36, 44), (0, 60)):
        with at(angle / 6, 31, angle):
            piece(polygon((0, 4), (-9, -length * 0.45), (0, -length), (9, -length * 0.45)), ICE, 0, width=1.5)
            flat(polygon((0, 4), (0, -length), (9, -length * 0.45)), WHITE, 0.8)


def _torrent():
    with at(angle=-25):
        beam = polygon((-18, -8), (44, -17), (44, 17), (-18, 8))
        halo(beam, PINK, 10, 0.9)
        flat(beam, light(THUNDER))
        with at(-18, 0, scale=(0.4, 1)):
            draw_sigil(ICE, 26)
    for x, y, radius in ((3, -1, 7), (21, -10, 9)):
        _star(x, y, radius)


def _amplify():
    cord("M-19 22L2 -2", "#a86b3c", 5)
    with at(7, -8):
        draw_burst(ARCANE, 28)
    _star(7, -8, 15)


def _library():
    glow(0, 0, 36, YELLOW, 0.7)
    with at(angle=-10, scale=1.05):
        skill_book()


def _meditation():
    for radius in (18, 29):
        line(oval(0, 17, radius, radius * 0.34), WHITE, 2, 0.8)
    with at(0, -6, scale=1.3):
        glyphs.GLYPHS["mana"]()


def _crystal_ball():
    piece(polygon((-12, 14), (12, 14), (18, 28), (-18, 28)), GOLD, 2, width=1.7)
    piece(oval(0, -5, 22), radial(0, -5, 22, PINK, "#6a4fe0"), 3, width=1.8)
    _star(0, -4, 10)
    shine(11, -18, 5, angle=40)


def _eruption():
    piece(star(0, 0, 33, 17, 9), "#ff6ac8", 2.5, width=1.6)
    flat(star(0, 0, 22, 11, 9, 20), YELLOW)
    draw_spark(WHITE, 16)


def _star_veil():
    draw_ring(ICE, 28, 4)
    with at(scale=1.25):
        glyphs.shield("#5a55d8")
    _star(0, 0, 9)


# The ground's colour and the motif, in the order of each hero's skills.
WARRIOR_ICONS = (
    *(("#22b8a6", _thrust), ("#7a5fd8", _phantoms), ("#34409c", _star_slash)),
    *(("#e8762b", _quake), ("#2f96c8", _whirl), ("#8e2440", _lotus)),
    *(("#3d7fd9", _insight), ("#e8873a", _dumbbell), ("#6fc0f0", _mountain)),
    *(("#c2453e", _broken_shield), ("#4a9a5a", _veteran), ("#4a3a9c", _star_blade)),
)
MAGE_ICONS = (
    *(("#a82a3c", _fireball), ("#4a4fc0", _thunder), ("#c04fa8", _fountain)),
    *(("#5a2a9c", _nova), ("#2f86d8", _ice_thorns), ("#34308c", _torrent)),
    *(("#6a3ab8", _amplify), ("#2a9a8c", _library), ("#2a58b0", _meditation)),
    *(("#3a3488", _crystal_ball), ("#7a2a8c", _eruption), ("#2a7ab8", _star_veil)),
)


def _disc(rim, ground, motif):
    piece(oval(0, 0, RIM), rim, 2.5, width=2)
    with clip(oval(0, 0, FACE)):
        fill(radial(4, -8, 48, light(ground, 0.25), ground, shade(ground, 0.55)))
        motif()
    line(oval(0, 0, FACE), INK, 1.5)


def bake_icons(pack):
    """Baked with the window kit, as the HUD draws them on its buttons."""
    for skills, icons in zip(SKILLS, (WARRIOR_ICONS, MAGE_ICONS)):
        for skill, (ground, motif) in zip(skills, icons, strict=True):
            rim = STEEL if skill["type"] else GOLD
            pack.image(skill["iconId"], lambda: _disc(rim, ground, motif), SIZE, centred=True)
