"""Announcements round the window's centre. They fit the narrowest window, 640 points, and the lowest, 360."""

from functools import partial

from content.effects.lettering import ARCANE, FIERY, GOLDEN, ICY, display
from content.kit import effects as fx
from content.kit import palette
from content.kit.canvas import clip, flat, glow, layer, line, linear, piece, radial
from content.kit.palette import GOLD, INK, STEEL, WHITE, shade
from content.kit.rig import Rig
from content.kit.shapes import box, mirrored, moved, oval, polar, polygon, star

# Above the fighters' heads.
MIDDLE = -50
LEAVING = 12
RED, VIOLET, BLUE = "#c22240", "#6a2fc2", "#2a55b8"


def draw_band(colour, striped):
    ends = linear(-420, 0, 420, 0, (WHITE, 0), WHITE, WHITE, WHITE, (WHITE, 0))
    with clip(box(-420, -58, 840, 116)), layer(mask=ends):
        flat(box(-420, -50, 840, 100), linear(0, -50, 0, 50, shade(colour, 0.6), colour, shade(colour, 0.6)), 0.86)
        for y in (-50, 50):
            edge = box(-420, y - 7, 840, 14) if striped else box(-420, y - 2, 840, 4)
            flat(edge, GOLD)
            with clip(edge):
                for x in range(-430, 430, 32) if striped else ():
                    flat(polygon((x, y + 8), (x + 12, y - 8), (x + 28, y - 8), (x + 16, y + 8)), INK)


def draw_rays(colour):
    for angle in range(0, 360, 24):
        flat(polygon((0, 0), polar(230, angle), polar(230, angle + 12)), radial(0, 0, 230, (colour, 0.9), (colour, 0)))


def draw_sword():
    piece("M-7 22L-9 -62L0 -80L9 -62L7 22Z", STEEL)
    line("M0 16L0 -60", "#8fa6cf", 1.6)
    piece(box(-3.5, 26, 7, 24, 3), palette.LEATHER, 1)
    piece("M-20 18L0 22L20 18L16 29L-16 29Z", GOLD, 2)
    piece(oval(0, 52, 5), GOLD, 1.5)


def draw_star():
    glow(0, 0, 46, palette.THUNDER, 0.7)
    piece(star(0, 0, 29, 15), GOLD, 5)


def draw_mask(colour):
    """A horned face, the mark of a boss."""
    glow(0, 0, 74, colour, 0.7)
    piece(mirrored("M14 -24C30 -28 38 -38 38 -54C54 -34 48 -12 28 -4Z"), palette.BONE, 3)
    piece("M-32 -6C-34 -40 34 -40 32 -6C32 10 22 14 20 28L-20 28C-22 14 -32 10 -32 -6Z", shade(colour, 0.25), 5)
    flat(mirrored("M5 0L24 -13C26 2 14 8 5 0Z"), palette.THUNDER)
    piece("".join(moved("M-4 0L4 0L0 12Z", x, 20) for x in (-13, 0, 13)), WHITE, 0, width=1)


def _stay(banner, name, start, arrival=8, **channels):
    """Shows a picture from `start` until the banner fades."""
    alpha = [(start, 0), (start + arrival, 1), (banner.frames - LEAVING, 1), (banner.frames, 0)]
    banner.sprite(name, start, banner.frames, **{"alpha": alpha, **channels})


def _band(banner, colour, striped=False):
    opening = [(0, 0), (10, 1, "back"), (banner.frames - LEAVING, 1), (banner.frames, 0, "in")]
    _stay(
        banner,
        fx.picture(banner, draw_band, colour, striped, density=1 if striped else 0.5),
        0,
        4,
        y=MIDDLE,
        sy=opening,
    )


def _title(banner, words, colours, size=68, start=8, every=5):
    """The characters slam down one after another."""
    for i, character in enumerate(words):
        letter = partial(display, character, size, colours, rim=WHITE)
        name = banner.rig.picture(f"{banner.name}{i}", letter, size=(size * 1.5, size * 1.4), centred=True)
        frame, x = start + i * every, (i - (len(words) - 1) / 2) * size * 1.12
        leave = banner.frames - LEAVING
        scale = [(frame, 2.6), (frame + 6, 0.9, "in"), (frame + 11, 1, "out"), (leave, 1), (banner.frames, 1.25, "in")]
        _stay(banner, name, frame, 4, x=[(leave, x), (banner.frames, x * 1.3, "in")], y=MIDDLE, s=scale, z=60)
        fx.glints(banner, frame + 6, x, MIDDLE, colours[1], 4, 80, 22, z=70)


def _game_start(rig):
    banner = rig.movement("gamestart", 84)
    _band(banner, BLUE)
    for side in (-1, 1):
        swing = dict(x=[(0, side * 190), (12, side * 6, "in")], r=[(0, side * 40), (12, side * -48, "in")])
        _stay(banner, fx.picture(banner, draw_sword), 0, 5, y=MIDDLE - 70, s=0.8, **swing)
    fx.burst(banner, 12, 0, MIDDLE - 76, GOLD, 56)
    _title(banner, "战斗开始", GOLDEN, start=12)


def _game_clear(rig):
    banner = rig.movement("gameclear", 120)
    _stay(banner, fx.picture(banner, draw_rays, "#fff2a8", density=0.5), 0, 14, y=MIDDLE, r=[(0, 0), (120, 50)])
    _band(banner, "#c2541f")
    _title(banner, "闯关成功", GOLDEN)
    pop = dict(s=[(34, 0), (46, 1, "back")], r=[(34, -144), (46, 0, "out")])
    _stay(banner, fx.picture(banner, draw_star), 34, 3, y=MIDDLE - 72, z=65, **pop)
    for frame, x, colour in (
        (28, -230, palette.PINK),
        (44, 230, palette.ICE),
        (62, -170, GOLD),
        (74, 180, palette.POISON),
    ):
        fx.glints(banner, frame, x, MIDDLE - 40, colour, 9, 110, 40, fall=50, z=70)


def _warning(rig, name, words, colour, colours, frames=100):
    banner = rig.movement(name, frames)
    _band(banner, colour, striped=True)
    _title(banner, words, colours, 62 if len(words) < 5 else 56)
    reach = len(words) * 32 + 64
    throb = [(frame, 0.95 if frame % 24 else 0.78, "inOut") for frame in range(12, frames, 12)]
    for side in (-1, 1):
        _stay(banner, fx.picture(banner, draw_mask, colours[1]), 6, x=side * reach, y=MIDDLE + 8, s=throb)


def _omen(pack):
    rig = Rig(pack, "rarebossappear", density=1.5)
    banner = rig.movement("appear", 130)
    growth = [(0, 0), (30, 1.7, "out"), (130, 1.9)]
    _stay(banner, fx.picture(banner, fx.draw_sigil, palette.ARCANE), 0, y=MIDDLE, r=[(0, 0), (130, 120)], s=growth)
    for frame, x in ((8, -250), (18, 270), (54, 230), (70, -280)):
        fx.bolt(banner, frame, (x, -260), (x * 0.3, MIDDLE), palette.ARCANE)
    _band(banner, VIOLET)
    _title(banner, "神秘气息出现", ARCANE, 54, start=20)
    rig.save(loops=[])


def bake(pack):
    with pack.page("phases"):
        phases = Rig(pack, "uef03", density=1.5)
        _game_start(phases)
        _game_clear(phases)
        phases.save(loops=[])

    warnings = Rig(pack, "uef04", density=1.5)
    _warning(warnings, "bossappear", "首领来袭", RED, FIERY)
    _warning(warnings, "rarebossappear", "隐藏首领现身", VIOLET, ARCANE, 110)
    wave = warnings.movement("ememyappear", 80)
    _band(wave, RED)
    _title(wave, "敌人来袭", ICY, 56)
    warnings.save(loops=[])
    _omen(pack)
