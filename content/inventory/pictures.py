"""The heroes' cards, the stage that they stand on, and the small pictures of the inventory."""

import random
from functools import partial

from content.heroes.gear.hats import HATS
from content.heroes.portraits import HEROIC, figure
from content.icons.charms import copper_ring
from content.kit import effects, glyphs
from content.kit.canvas import at, clip, cord, flat, gem, glow, halo, layer, line, linear, piece, radial
from content.kit.palette import ARCANE, GOLD, GREEN, ICE, INK, IRON, LEATHER, STONE, WHITE, light, mix, shade
from content.kit.shapes import box, oval, polar, polygon, star, twinkle
from content.kit.skins import BRONZE, NIGHT, disc, gold_rim
from content.scenery.paint import cloud, crystals, tuft

CARD, STAGE = (292, 340), (184, 220)
EMBOSSED = "#c9a263"


def sparkles(size, count, seed, colour=WHITE):
    rng = random.Random(seed)
    for _ in range(count):
        x, y, radius = rng.uniform(0, size[0]), rng.uniform(0, size[1]), rng.uniform(1.5, 5.5)
        glow(x, y, radius * 2, colour, 0.35)
        flat(twinkle(x, y, radius), colour, rng.uniform(0.6, 1))


def sunburst(x, y, radius, colour, strength):
    with layer(mask=radial(x, y, radius, (WHITE, strength), (WHITE, 0))):
        for angle in range(0, 360, 24):
            flat(polygon((x, y), polar(radius, angle - 6, x, y), polar(radius, angle + 6, x, y)), colour)
    glow(x, y, radius * 0.5, colour, strength)


def meteor(x, y, length):
    with at(x, y, angle=-32):
        flat(polygon((0, -4), (length, 0), (0, 4)), linear(0, 0, length, 0, (WHITE, 0.9), (WHITE, 0)))
        glow(0, 0, 16, "#fff8d0")
        flat(star(0, 0, 8, 4), WHITE)


def dawn():
    flat(box(0, 0, *CARD), linear(0, 0, 0, 260, "#6a3fa8", "#f0607a", "#ffb347", "#ffe9a0"))
    sunburst(146, 190, 210, "#fff8d0", 0.7)
    sparkles((292, 120), 14, 3)
    meteor(44, 96, 70)
    meteor(236, 78, 50)
    for x, y, size in ((24, 196, 0.6), (274, 176, 0.5)):
        cloud(x, y, size, x, "#fff0d8", "#ffb9a0")
    flat("M0 236Q50 196 110 228Q200 188 292 232L292 340L0 340Z", "#c9708a")
    piece(oval(146, 330, 230, 94), "#5fae4c", 4, shade(GREEN, 0.7), 1.4)
    rng = random.Random(5)
    for x, y in ((28, 254), (58, 246), (236, 247), (268, 256)):
        tuft(x, y, 16, "#7fd060", rng)


def starry_night():
    flat(box(0, 0, *CARD), linear(0, 0, 0, 260, "#191447", "#3d3aa0", "#8a62d6", "#f0a8e0"))
    sparkles((292, 220), 40, 8)
    glow(146, 150, 130, ICE, 0.4)
    with at(146, 150), layer(0.6):
        effects.draw_sigil(ICE, 104)
    piece(oval(146, 330, 230, 94), "#4a3f8f", 4, NIGHT, 1.4)
    crystals(34, 256, 56, ICE, 2)
    crystals(262, 258, 46, ARCANE, 4)


def card(hero, backdrop, weapon, hat):
    width, height = CARD
    inner = gold_rim(2, 2, width - 4, height - 4, 14, 4)
    with clip(inner):
        backdrop()
        flat(oval(144, 246, 54, 8), INK, 0.3)
        with at(138, 246, scale=1.5):
            figure(hero, HEROIC[hero], weapon, hat)
        flat(box(0, 236, width, 104), linear(0, 236, 0, 290, (NIGHT, 0), (NIGHT, 0.85)))
        halo(inner, INK, 8, 0.5)
    for x in (9, width - 9):
        for y in (9, height - 9):
            piece(oval(x, y, 7), GOLD, 2, width=1.3)
            gem(x, y, 3.8, ("#ff4d5e", "#4fd0ff")[hero], 0.8)


def stage():
    width, height = STAGE
    inner = gold_rim(2, 2, width - 4, height - 4, 14, 3.5)
    with clip(inner):
        flat(inner, linear(0, 0, 0, height, "#27204f", "#4a49a8", "#8f8be0"))
        sparkles((width, 150), 18, 2)
        sunburst(92, 130, 130, "#cfeaff", 0.5)
        piece(oval(92, 194, 78, 20), shade(STONE), 2, width=1.4)
        piece(oval(92, 182, 78, 18), light(STONE, 0.35), 2, width=1.4)
        line(oval(92, 181, 62, 12.5), GOLD, 1.6)
        flat(oval(91, 180, 30, 6), INK, 0.25)
        halo(inner, INK, 8, 0.5)


def vignette(colour):
    flat(oval(0, 0, 116), radial(0, 0, 116, (colour, 0.65), (colour, 0.4), (colour, 0)))
    with at(-110, -100):
        sparkles((220, 130), 10, 6, "#f5a623")
    flat(oval(0, 92, 104, 12), BRONZE, 0.25)


def keeper():
    vignette("#ffd977")
    with at(-34, 92, scale=1.4):
        figure(0, HEROIC[0], None, 0)
    with at(62, 56, scale=2.2):
        glyphs.bag()
    for x, y, draw in ((22, 92, glyphs.coin), (104, 86, glyphs.diamond), (88, 96, glyphs.coin)):
        with at(x, y, scale=0.6):
            draw()


def cauldron():
    for x in (-22, 22):
        piece(box(x - 5, 20, 10, 18, 4), shade(IRON), 1.5)
    piece(oval(0, 2, 38, 30), shade(IRON, 0.4), 5)
    piece(oval(0, -20, 38, 10), IRON, 2)
    piece(oval(0, -21, 30, 6), "#8ff6c8", 0, width=1)
    glow(0, -34, 44, "#8ff6c8", 0.6)
    for x, y, radius in ((-12, -32, 6), (10, -42, 7.5), (-2, -60, 4.5)):
        gem(x, y, radius, "#8ff6c8", 1)
    piece(star(0, 8, 12, 5.5), GOLD, 1.5, width=1.2)


def alchemist():
    vignette("#d9b8ff")
    with at(-48, 92, scale=1.35):
        figure(1, HEROIC[1], 0, 3)
    with at(66, 56):
        cauldron()


def anvil():
    piece("M-28 10L28 10L44 24L-44 24Z", shade(IRON), 2, width=1.6)
    piece("M-84 -22L70 -22L70 -8Q30 -6 24 12L-24 12Q-28 -4 -50 -6Q-72 -8 -84 -22Z", light(IRON, 0.2), 4, width=1.6)
    line("M-70 -19L66 -19", WHITE, 1.6, 0.6)


def well():
    path = box(-29, -29, 58, 58, 10)
    flat(path, "#dcb97e")
    with clip(path), at(0, 1.5):
        halo(path, LEATHER, 5, 0.35)
    line(path, "#b8894c", 1)


def embossed(draw, scale=1, angle=0):
    with layer(0.85, tint=mix(EMBOSSED, LEATHER, 0.25), share=0.8), at(scale=scale, angle=angle):
        draw()


def wizard_hat():
    with at(0, 26):
        HATS[3].front()


def great_star():
    glow(0, 0, 22, ARCANE, 0.7)
    piece(star(0, 1.5, 18, 9.5), linear(0, -16, 0, 16, "#ffc2ff", ARCANE), 2.5, width=1.7)
    flat(star(0, 1.5, 8, 4), WHITE, 0.9)


def blendable():
    disc(GREEN, 11)
    with at(scale=0.42):
        glyphs.hammer()


def fragment_selection():
    halo(box(-29, -29, 58, 58, 9), ICE, 5, 0.8)
    cord(box(-30, -30, 60, 60, 10), "#d8fbff", 2.4, outline=1)


def link(path):
    halo(path, GOLD, 5, 0.5)
    cord(path, GOLD, 3, outline=1.2)


def bake(pack):
    small = {
        "bag_well.png": (well, 64),
        "bag_slot_weapon.png": (partial(embossed, glyphs.sword, 0.95, 42), 44),
        "bag_slot_hat.png": (partial(embossed, wizard_hat, 0.36), 44),
        "bag_slot_charm.png": (partial(embossed, copper_ring, 0.65), 44),
        "bag_slot_gem.png": (partial(embossed, glyphs.diamond, 0.85), 44),
        "bag_great_star.png": (great_star, 44),
        "u0288.png": (fragment_selection, 70),
        "u0289.png": (blendable, 28),
    }
    for name, (draw, side) in small.items():
        pack.image(name, draw, (side, side), 2.5, centred=True)
    pack.image("bag_anvil.png", anvil, (176, 56), centred=True)
    pack.image("bag_stem.png", partial(link, "M0 -26L0 24"), (20, 64), centred=True)
    pack.image(
        "bag_fork.png",
        partial(link, "M0 -26L0 -2M-136 24L-136 10Q-136 -2 -124 -2L124 -2Q136 -2 136 10L136 24"),
        (292, 64),
        centred=True,
    )
    pack.image("bag_keeper.png", keeper, (240, 240), centred=True)
    pack.image("bag_alchemist.png", alchemist, (240, 240), centred=True)
    with pack.page("cards"):
        pack.image("bag_stage.png", stage, STAGE)
        pack.image("bag_card0.png", partial(card, 0, dawn, 21, None), CARD)
        pack.image("bag_card1.png", partial(card, 1, starry_night, 12, 3), CARD)
