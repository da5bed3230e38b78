"""The title screen, the loading screen and the two introductions, all set on the cliff above the town."""

from functools import partial
from random import Random

from content.kit import effects, skins
from content.kit.canvas import at, clip, fill, flat, glow, halo, line, linear, piece, text
from content.kit.palette import GOLD, INK, WHITE
from content.kit.rig import Rig
from content.kit.shapes import box, oval, polar, star, twinkle
from content.kit.widgets import SCREEN, glyph, label, plate, root
from content.town import landmarks, vista
from content.town.icons import captioned_button
from content.town.vista import DAY, NIGHT

# Each letter with its place, size and tilt.
LETTERS = (("星", -141, 28, 108, -7), ("砂", -41, 34, 88, 3), ("物", 53, 27, 88, -3), ("语", 146, 33, 92, 6))
LOGO = (-8, -98)
STANDBY_FRAMES = 360
# The veil over the view as the game opens. The view shows from the first frame, and the veil lifts off it.
OPENING_DUSK = 0.4
CAPTIONS = (
    "很久以前，星砂自夜空流下，落进小镇的沙漏。",
    "沙漏不停，大地便四季常青。",
    "直到有一天，远方的巨龙醒了过来……",
    "两位年轻的冒险者，就此踏上旅途。",
)
# Where each caption's shot looks, and how closely.
SHOTS = (((0, -80), 1.5), ((200, -20), 2), ((60, 40), 1.3), ((-180, 100), 1.9))


def logo():
    def letters(colour, ink, width, drop=0):
        for letter, x, y, size, tilt in LETTERS:
            with at(x, y + drop, tilt):
                text(0, 0, letter, size, colour(size), ink or colour(size), width)

    def gold(size):
        return linear(0, -size * 0.8, 0, size * 0.1, WHITE, ("#fff2a8", 1, 0.4), (GOLD, 1, 0.55), "#ff8a2e")

    with at(scale=(1, 0.42)):
        glow(0, 0, 270, "#2a1a6e", 0.75)
    for drop in (7, 4, 0):
        letters(lambda _: INK, INK, 11.5, drop)
    for drop in (6, 3, 0):
        letters(lambda _: INK, "#8f7bff" if drop == 0 else "#4a35a8", 9, drop)
    letters(lambda _: INK, "#3a1c4a", 4.6)
    letters(lambda _: INK, "#b9501f", 0.7, 2.2)
    letters(gold, None, 0.5)
    with at(-100, 52, scale=0.78):
        skins.SKINS["ribbon"].draw(266, 52)
    text(4, 74.5, "V E L M O R A", 17, "#fff2b0")
    for x, y, size, tilt in ((-196, -46, 17, -15), (196, -42, 11, 20)):
        glow(x, y, size * 2.4, "#ffe08a")
        piece(star(x, y, size, size * 0.48, angle=tilt), linear(0, y - size, 0, y + size, WHITE, GOLD), 2, width=1.8)


def prompt():
    with at(scale=(1, 0.2)):
        glow(0, 0, 170, "#1a1045", 0.8)
    text(0, 8, "点击屏幕  开始冒险", 22, "#fff6d8")
    flat(twinkle(-118, 0, 8) + twinkle(118, 0, 8), "#ffe08a")


def _on_screen(point):
    return point[0] - SCREEN[0] / 2, point[1] - SCREEN[1] / 2


def _screen_layer(draw):
    def shifted():
        with at(*_on_screen((0, 0))), clip(box(-20, 0, SCREEN[0] + 40, SCREEN[1] + 4)):
            draw()

    return shifted


def _view(pack, name):
    """A rig of the night view. All such rigs share their pictures."""

    def shared(key, draw, **options):
        picture = f"vista_{key}.png"
        return picture if picture in pack else pack.image(picture, draw, **options)

    rig = Rig(pack, name)
    rig.bone("all")
    rig.bone("view", parent="all")
    rig.bone("sky", shared("sky", partial(vista.sky, NIGHT), size=SCREEN, density=1.5, tile="xy"), parent="view")
    for seed in (1, 2):
        sand = shared(f"river{seed}", partial(vista.river, seed), size=(800, 330), density=1.5, pivot=(400, 240))
        rig.bone(f"river{seed}", sand, parent="view", additive=True, alpha=0.75)
    rig.bone("clouds", shared("clouds", _screen_layer(partial(vista.clouds, NIGHT)), density=1), parent="view")
    for key, draw in (("land", vista.land), ("cliff", vista.cliff)):
        rig.bone(key, shared(key, _screen_layer(partial(draw, NIGHT))), parent="view")
    rig.bone("hourglass", shared("hourglass", landmarks.hourglass), _on_screen(vista.HOURGLASS), "view")
    for key, place, parent in (
        ("mage", vista.MAGE, "cliff"),
        ("warrior", vista.WARRIOR, "cliff"),
        ("cape", None, "warrior"),
    ):
        figure = shared(key, partial(vista.starlit, NIGHT, getattr(vista, key)))
        rig.bone(key, figure, _on_screen(place) if place else (0, -50), parent)
    return rig


def _breathe(movement):
    cycles = movement.frames / STANDBY_FRAMES
    movement.wave("river1", 2 * cycles, around={"alpha": 0.7}, alpha=0.3)
    movement.wave("river2", 2 * cycles, 0.5, around={"alpha": 0.7}, alpha=0.3)
    movement.wave("clouds", cycles, x=12).wave("hourglass", 2 * cycles, y=3.5, r=2)
    movement.wave("cape", 5 * cycles, r=5, sx=0.07).wave("mage", 2 * cycles, sy=0.012).wave(
        "warrior", 2 * cycles, sy=-0.012
    )


def _sparkle(standby):
    rng, glint = Random(2), effects.picture(standby, effects.draw_spark, "#ffe08a")
    for start in range(0, STANDBY_FRAMES - 70, 14):
        t = rng.uniform(0.15, 0.85)
        xs, ys = zip(*(_on_screen(vista.river_point(t + step * 0.035)) for step in range(5)))
        drift = rng.uniform(-22, 22) * (1 - t)
        path = {"x": xs, "y": tuple(y + drift for y in ys), "s": (0, 0.9, 0.5, 0.8, 0)}
        standby.sprite(glint, start, start + 70, "linear", True, 1, "view", **path)
    for start, (x, y) in ((30, (-168, -48)), (130, (70, -36)), (230, (170, 22)), (300, (-50, -30))):
        standby.sprite(glint, start, start + 44, "inOut", True, 9, "logo", x=x, y=y, s=(0, 2, 0), r=(0, 90))
    streak = effects.picture(standby, effects.draw_streak, "#a8e6ff", 90, 3)
    standby.sprite(streak, 170, 206, "linear", True, 1, "view", x=(380, 170), y=(-200, -110), r=157, alpha=(0, 1, 0))


def opening(pack):
    rig = _view(pack, "opening")
    rig.bone("logo", logo, LOGO, "all", z=5)
    rig.bone("prompt", prompt, (40, 158), "all", z=5)
    rig.bone("veil", rig.picture("veil", partial(fill, "#100b33"), size=(8, 8), tile="xy"), s=100, alpha=0, z=60)

    intro = rig.movement("opening", 180)
    _breathe(intro)
    intro.track("veil", alpha=[(0, OPENING_DUSK), (45, 0)]).track(
        "view", s=[(0, 1.22), (130, 1, "out")], y=[(0, 50), (130, 0, "out")]
    )
    intro.track("cliff", y=[(0, 90), (120, 0, "out")]).track("clouds", x=[(0, -30), (180, 0)])
    intro.track("logo", s=[(84, 0.3), (112, 1, "back")], alpha=[(84, 0), (98, 1)]).track(
        "prompt", alpha=[(150, 0), (180, 1)]
    )
    effects.flash(intro, 92, *LOGO, "#ffe08a", 260, 36)
    effects.glints(intro, 96, *LOGO, "#ffe08a", 18, 250, 60)

    standby = rig.movement("standby", STANDBY_FRAMES, loop=True)
    _breathe(standby)
    _sparkle(standby)
    standby.wave("logo", 2, y=4).wave("prompt", 4, 0.25, around={"alpha": 0.8}, alpha=0.2)

    click = rig.movement("click", 44, blend=4)
    click.track("prompt", s=[(0, 1), (14, 1.3, "out")], alpha=[(0, 1), (14, 0)])
    click.track("logo", y=[(0, 0), (30, -90, "in")], alpha=[(8, 1), (28, 0)])
    click.track("view", s=[(0, 1), (26, 1.5, "in")], x=[(0, 0), (26, -190, "in")], y=[(0, 0), (26, -70, "in")])
    click.track("veil", alpha=[(8, 0), (26, 1), (44, 0)]).track("all", alpha=[(26, 1), (27, 0)])
    rig.save(loops=("standby",))


def cut_scene(pack):
    def caption(words):
        flat(box(-400, -26, 800, 52), "#100b33", 0.7)
        text(0, 8, words, 22, ink=None)

    rig = _view(pack, "cg1")
    rig.bone("caption", [partial(caption, words) for words in CAPTIONS], (0, 146), density=1)
    for index, ((x, y), zoom) in enumerate(SHOTS):
        shot = rig.movement(f"cg{index + 1}", 180)
        _breathe(shot)
        shot.track("view", s=[(0, zoom), (180, zoom * 1.08)]).hold(view={"x": -x * zoom, "y": -y * zoom})
        shot.hold(caption={"image": index}).track("all", alpha=[(0, 0), (20, 1), (160, 1), (180, 0)])
    rig.save(loops=())


def loading(pack):
    def grains():
        for index in range(8):
            glow(*polar(42, index * 45), 10, "#ffe08a", 0.6)
            flat(twinkle(*polar(42, index * 45), 6, waist=0.2), "#fff6d0")

    def medal():
        flat(oval(0, 0, 50), skins.NIGHT, 0.7)
        line(oval(0, 0, 50), GOLD, 1.4, 0.8)

    rig = Rig(pack, "NewAnimation")
    rig.bone("seat", at=(-6, 36))
    for name, draw in (("medal", medal), ("grains", grains), ("glass", landmarks.hourglass)):
        rig.bone(name, draw, parent="seat", s=0.9 if name == "glass" else 1)
    # Six events start a battle, so this loop is short; an eighth of a turn brings the grains back onto themselves.
    rig.movement("Animation2", 12, loop=True).track("grains", r=[(0, 0), (12, 45)])
    turning = rig.movement("NewAnimation", 96, loop=True).track("grains", r=[(0, 0), (96, 360)])
    turning.track("glass", r=[(60, 0), (96, 360, "inOut")])
    rig.save(loops=("Animation2", "NewAnimation"))

    tip = label("", (26, 0), 22, "white", box=(300, 70), name="Label_9")
    pack.json(
        "u106_1.json", root(plate("night", (226, 296), (404, 92), glyph("scroll", (-160, 0), 46), tip, name="Image_0"))
    )


def introduction(pack):
    def heroes():
        halo(oval(0, 0, 86), "#ffe08a", 10)
        with at(scale=3):
            skins.disc("#5a55d8")
        for x, figure in ((-30, vista.mage), (26, vista.warrior)):
            with at(x, 52, scale=0.85):
                figure()

    def page():
        skins.window(460, 300)
        text(230, 66, "两位冒险者", 28, GOLD)
        lines = ("战士挥舞长剑，冲在最前面。", "法师驾驭元素，从远处克敌。", "他们将并肩踏上寻找星砂的旅途。")
        for row, words in enumerate(lines):
            text(230, 130 + 44 * row, words, 21, "#5a3726", None)

    pack.image("player_bg_0.jpg", partial(vista.picture, NIGHT), SCREEN, 1)
    pack.image("player_bg_1.png", page, (460, 300), 1)
    pack.image("player_hero_button.png", heroes, (200, 200), 1, centred=True)
    captioned_button(pack, "player_ok_button.png", "出发", (120, 48), "green")
    captioned_button(pack, "player_cancel_button.png", "返回", (120, 48), "red")
    captioned_button(pack, "jumpcg.png", "跳过", (100, 44), "blue", zoom=2)


def bake(pack):
    def morning():
        with at(scale=1144 / SCREEN[0]):
            vista.picture(DAY)

    # The first frame waits for the title's pages, which are decoded while the screen opens.
    with pack.page("opening", side_by_side=True):
        opening(pack)
    with pack.page("loading"):
        loading(pack)
        pack.image("maincity.png", morning, (1144, 686), 1.25, tile="xy")
    with pack.page("introductions"):
        cut_scene(pack)
        introduction(pack)
