"""The victory screen and its banner. The armatures' origin is the middle of the screen."""

import random
from functools import partial

from content.battle.controls import face_picture, medallion
from content.battle.story import draw_star_spirit
from content.effects.banners import draw_rays
from content.effects.lettering import GOLDEN, display
from content.kit import effects as fx
from content.kit import glyphs, palette, skins
from content.kit.canvas import at, fill, flat, glow, layer, piece, text
from content.kit.palette import GOLD, WHITE
from content.kit.rig import Rig
from content.kit.shapes import box, leaf, oval, polar
from content.kit.widgets import MIDDLE, bar, button, glyph, group, image, label, node, panel, plate, root
from content.props.chests import CHESTS, draw_base, draw_lid

WINDOW, WINDOW_SIZE = (400, 186), (720, 364)
HERO_ROWS = ((-168, 118), (168, 118))
ROW_SIZE = (328, 66)

# The game lays out the strip at twice the size of a goods frame, and the chests at their full size.
STRIP_SCALE = 0.43
CHESTS_SCALE = 0.76
PRICE_TAG = (200, 95)

TITLE_Y = -136
STARS = ((-66, -196, 0.9, -14), (0, -206, 1.15, 0), (66, -196, 0.9, 14))
FIRST_STAR, STAR_BEAT = 26, 16
CONFETTI = (palette.PINK, palette.ICE, GOLD, palette.POISON, palette.FIRE, WHITE)


def _hero_row(hero, level, missing, gauge, parts=(None,) * 4):
    card, frame, face, trough = parts
    x, y = HERO_ROWS[hero]
    return group(
        (x, y),
        plate("card", MIDDLE, ROW_SIZE, name=card),
        medallion((-128, 1), face_picture(hero, name=face), size=62, name=frame),
        label("", (-90, 15), 20, "accent", "left", name=level),
        label("", (150, 14), 15, "body", "right", name=missing),
        group((30, -11), bar(MIDDLE, (244, 18), "green", 0, name=gauge), name=trough),
    )


def _gains():
    def gain(sign, y, name):
        return glyph(sign, (-58, y), 28), label("", (-36, y), 19, align="left", box=(112, 26), name=name)

    return plate("inset", (-252, 47), (160, 72), gain("exp", 16, "label_2"), gain("coin", -15, "label_3"))


def _strip():
    size = (486 / STRIP_SCALE, 64 / STRIP_SCALE)
    slot = image("u0186.png", (79, size[1] / 2), name="subImage_0")
    view = node(
        "scroll", (-243, -31), slot, size=size, scale=STRIP_SCALE, direction="horizontal", name="subScrollView_0"
    )
    return plate("inset", (84, 47), (496, 72), view)


def _chests():
    size = (520 / CHESTS_SCALE, 50)
    floor = [image("victory_dais.png", (x, -27)) for x in (-520 / 3, 0, 520 / 3)]
    silhouettes = [image("victory_silhouette.png", (x, 11)) for x in (-520 / 3, 0, 520 / 3)]
    chests = panel((-260, -27 - (size[1] + 45) * CHESTS_SCALE), size, scale=CHESTS_SCALE, name="boxlayer")
    return plate("night", (-62, -76), (540, 164), floor, group(MIDDLE, silhouettes, name="silhouettes"), chests)


def _screen():
    missing_partner = plate(
        "inset", HERO_ROWS[1], (ROW_SIZE[0] - 8, ROW_SIZE[1] - 10), label("伙伴正在前方等你", MIDDLE, 17, "faint")
    )
    contents = group(
        (WINDOW_SIZE[0] / 2, WINDOW_SIZE[1] / 2),
        missing_partner,
        _hero_row(0, "label_6", "label_0", "progressBar_0"),
        _hero_row(1, "label_7", "label_1", "progressBar_1", ("image_4", "image_10", "image_14", "image_12")),
        _gains(),
        _strip(),
        _chests(),
    )
    # Everything fits at once, so there is nothing to scroll.
    corner = (-WINDOW_SIZE[0] / 2, -WINDOW_SIZE[1] / 2)
    page = node("scroll", corner, contents, size=WINDOW_SIZE, touchable=False, name="scrollView_0")
    back = button("继续", (274, -126), size=(118, 56), colour="orange", name="Button_0")
    cheer = image("victory_spirit.png", (274, -44))
    return root(plate("window", WINDOW, WINDOW_SIZE, page, cheer, back))


def _price_tag():
    """The game sets it 20 points right of its chest."""
    amount = label("", (16, 2), 25, "white", name="label_6")
    tag = button(
        "", (PRICE_TAG[0] / 2 - 20, 56), glyph("diamond", (-34, 2), 34), amount, size=(136, 54), name="button_0"
    )
    return root(tag, size=PRICE_TAG)


def _dais():
    glow(0, -44, 78, "#9a7bff", 0.55)
    piece(oval(0, 5, 66, 10), "#5a48a8", 0, width=1.2)
    piece(oval(0, 0, 66, 10), "#8f7be0", 0, width=1.2)


def _silhouette():
    with at(0, 38, scale=0.68), layer(0.85, "#241a4d"):
        draw_base(CHESTS["box3_w"])
        draw_lid(CHESTS["box3_w"])
    text(0, 16, "?", 34, "#b9a8ff", None)


def _spirit():
    with at(0, 0, 8, 0.82):
        draw_star_spirit()


def _laurel():
    for flip in (False, True):
        with at(flip=flip):
            for i in range(5):
                x, y = polar(78, 78 - 17 * i, 128, -56)
                for turn in (-34, 22):
                    piece(leaf(x, y, 34, 14, -12 - 17 * i + turn), GOLD, 2.5, width=1.5)
    with at(-175, -30, scale=1.3):
        skins.SKINS["ribbon"].draw(350 / 1.3, 52)


def _star():
    with at(scale=1.7):
        glyphs.gold_star()


def _confetto(colour):
    flat(box(-5, -3, 10, 6, 1), colour)


def _confetti(banner, start, count):
    rng = random.Random(count)
    for i in range(count):
        name = banner.rig.picture(f"confetto{i % len(CONFETTI)}", partial(_confetto, CONFETTI[i % len(CONFETTI)]))
        side, top = rng.choice((-1, 1)), start + rng.randint(14, 20)
        x, peak = side * rng.uniform(40, 400), rng.uniform(-250, -120)
        flight = dict(
            x=(side * 20, x), y=[(start, -170), (top, peak, "out"), (banner.frames, peak + rng.uniform(140, 300), "in")]
        )
        tumble = dict(r=[(start, 0), (banner.frames, rng.uniform(-900, 900))], alpha=(1, 1, 1, 1, 0))
        banner.sprite(name, start, banner.frames, z=70, **flight, **tumble)


def _banner(rig, name, stars):
    """Holds its last frame as the screen's heading."""
    banner = rig.movement(name, FIRST_STAR + STAR_BEAT * stars + 36)
    banner.track("ribbon", sx=[(0, 0), (12, 1, "back")], alpha=[(0, 0), (4, 1)])
    banner.track("title", s=[(6, 2.8), (14, 0.9, "in"), (20, 1, "out")], alpha=[(6, 0), (10, 1)])
    fx.sparks(banner, 14, 0, TITLE_Y, GOLD, 12, 190, 22)
    for i, (x, y, size, _) in enumerate(STARS):
        banner.track(f"socket{i}", s=[(10 + 3 * i, 0), (20 + 3 * i, 1, "back")])
        if i < stars:
            landing = FIRST_STAR + STAR_BEAT * i + 8
            banner.show(f"star{i}", landing - 8)
            slam = [(landing - 8, 3.2), (landing, 0.85, "in"), (landing + 7, 1, "back")]
            banner.track(
                f"star{i}", s=slam, r=[(landing - 8, -100), (landing, 0)], alpha=[(landing - 8, 0), (landing - 3, 1)]
            )
            fx.ring(banner, landing, x, y, GOLD, 70 * size)
            fx.glints(banner, landing, x, y, GOLD, 7, 90)
    _confetti(banner, 14, 12 + 14 * stars)


def _bake_banner(pack):
    rig = Rig(pack, "battleclear")
    rig.bone("ribbon", _laurel, (0, TITLE_Y))
    rig.bone("title", partial(display, "战斗胜利", 42, GOLDEN), (0, TITLE_Y - 3))
    lit = rig.picture("star", _star)
    for i, (x, y, size, angle) in enumerate(STARS):
        rig.bone(f"socket{i}", "glyph_star_empty.png", (x, y), s=1.55 * size, r=angle)
        rig.bone(f"star{i}", lit, (x, y), hidden=True, s=size, r=angle, z=60)
    for stars, name in enumerate(("backlight", "level1", "level2", "level3")):
        _banner(rig, name, stars)

    back = rig.movement("back", 480, loop=True).hold(**{bone: {"alpha": 0} for bone in ("ribbon", "title")})
    back.hold(**{f"socket{i}": {"alpha": 0} for i in range(len(STARS))})
    dusk = rig.picture("dusk", partial(fill, "#150d2e", 0.8), size=(8, 8), tile="xy")
    back.sprite(dusk, 0, 480, sx=104, sy=64)
    rays = rig.picture("rays", partial(draw_rays, "#ffe9a0"), density=0.5)
    back.sprite(rays, 0, 480, "linear", y=-140, s=1.5, r=(0, 48), alpha=0.8)
    rig.save(loops=["back"])


def _bake_level_up(pack):
    rig = Rig(pack, "levelup")
    words = rig.picture("words", partial(display, "升级！", 34, ("#f4ffd0", "#a5f57a", "#3fb84a"), rim=WHITE))
    for name, (x, y) in zip(("levelup", "levelup2"), HERO_ROWS):
        y = 240 - WINDOW[1] - y
        burst = rig.movement(name, 46)
        fx.flash(burst, 0, x - 128, y, palette.THUNDER, 80, 24)
        fx.ring(burst, 0, x - 128, y, GOLD, 70)
        fx.glints(burst, 2, x, y, GOLD, 10, 160, 32)
        rise = dict(y=[(0, y + 8), (10, y, "out"), (46, y - 22, "in")], s=[(0, 0.3), (10, 1, "back")])
        burst.sprite(words, 0, 46, x=x + 30, alpha=(1, 1, 1, 0), z=60, **rise)
    rig.save(loops=[])


def bake(pack):
    pack.image("victory_dais.png", _dais, (160, 250), 1.5, centred=True)
    pack.image("victory_silhouette.png", _silhouette, (96, 80), centred=True)
    pack.image("victory_spirit.png", _spirit, (116, 110), centred=True)
    pack.json("u27_1.json", _screen())
    pack.json("u27_2.json", _price_tag())
    _bake_banner(pack)
    _bake_level_up(pack)
