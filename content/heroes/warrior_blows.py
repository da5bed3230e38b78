"""The warrior's hit boxes and missiles. The origin is at his feet."""

from content.heroes.projectiles import Hit, draw_lance, hits, projectile_rig, save_projectiles, spike
from content.kit import effects as fx
from content.kit.canvas import at, flat, halo, linear, piece
from content.kit.effects import FADE, picture
from content.kit.palette import FIRE, WHITE
from content.kit.shapes import leaf, polar, polygon

BLADE = "#7fe4ff"
GALE = "#6ff0c8"
PHANTOM = "#a98cff"
STARLIGHT = "#ffd95c"
EMBER = "#ff9b3d"
ROCK = "#c99a6a"


def draw_pebble():
    piece(polygon((-6, -3), (0, -7), (7, -2), (4, 6), (-4, 5)), ROCK, 2, width=1)


def draw_cut(colour):
    """A straight rent in the air, 400 long."""
    halo(leaf(-200, 0, 400, 12, 0), colour, 12, 0.6)
    for width, tone in ((20, fx.deep(colour)), (14, colour), (7, WHITE)):
        flat(leaf(-200, 0, 400, width, 0), tone)


def draw_wave():
    """A breaker of fire that runs along the ground."""
    crest = (
        "M62 2C78 -60 50 -130 -22 -168C2 -138 8 -122 6 -108C-10 -122 -34 -128 -56 -128C-30 -108 -22 -92 -22 -76"
        "C-44 -86 -72 -86 -96 -80C-68 -68 -56 -54 -52 -40C-84 -42 -120 -26 -160 2Z"
    )
    halo(crest, FIRE, 12, 0.4)
    for scale, tone in ((1, "#f0441e"), (0.84, EMBER), (0.64, "#ffe45c"), (0.42, WHITE)):
        with at(58 * (1 - scale), 0, scale=(scale, scale**0.6)):
            flat(crest, linear(-160, 0, -20, 0, (tone, 0), tone))


def draw_gust(colour):
    """Two arcs that chase each other round; flattened, they are one turn of a whirlwind."""
    for angle in (0, 180):
        with at(angle=angle):
            fx.draw_slash(colour, 100, -80, 80, 30)


def _lance(movement, frame, x, y, colour, size=1, angle=0, frames=10):
    reach = dict(x=(x - 60, x), y=y, r=angle, sx=(0.5 * size, size), sy=(1.2 * size, 0.5 * size), alpha=FADE)
    movement.sprite(picture(movement, draw_lance, colour), frame, frame + frames, **reach)


def _rubble(movement, frame, x, count=6):
    fx.scatter(movement, picture(movement, draw_pebble), frame, x, -6, count, 110, 24, (215, 325), fall=60)


def _chain(rig):
    first = hits(rig.movement("attack1_1", 14), (-25, -150, 140, 10), {1: Hit.HOLD, 4: Hit.HOLD})
    fx.slash(first, 0, 22, -66, BLADE, 112, -115, 45, 11, sy=0.82)
    fx.sparks(first, 2, 100, -36, BLADE, 3, 50, 10, fan=(-20, 50))

    second = hits(rig.movement("attack2_1", 14), (-25, -165, 145, 10), {1: Hit.HOLD, 4: Hit.PUSH})
    fx.slash(second, 0, 24, -72, BLADE, 116, 65, -95, 11, sy=-0.9)
    fx.sparks(second, 2, 100, -110, BLADE, 3, 50, 10, fan=(-80, -10))

    third = hits(rig.movement("attack3_1", 24), (-25, -190, 170, 10), {3: Hit.HOLD, 6: Hit.PUSH}).event("at_shake", 6)
    fx.slash(third, 1, 26, -72, STARLIGHT, 138, -130, 30, 13, sy=1.15)
    fx.burst(third, 4, 115, -14, STARLIGHT, 58)
    fx.ring(third, 4, 110, 0, STARLIGHT, 75, 16, flatten=0.22)
    fx.sparks(third, 4, 115, -8, STARLIGHT, 6, 90, fan=(200, 340))


def _strikes(rig):
    plunge = rig.movement("jumpd_1", 30)
    hits(plunge, (-55, -90, 90, 65), {frame: Hit.HOLD for frame in (1, 6, 12, 18, 24)})
    for frame in range(0, 24, 5):
        plunge.sprite(
            picture(plunge, draw_lance, BLADE), frame, frame + 9, x=30, y=(45, 66), r=90, sy=2.2, alpha=(0.7, 0)
        )

    dash = hits(rig.movement("strike1_1", 22), (-130, -115, 135, 10), {1: Hit.HOLD, 4: Hit.HOLD, 7: Hit.BLAST})
    _lance(dash, 0, 150, -42, BLADE, 1.6, frames=16)
    for i, y in enumerate((-96, -14, -72)):
        dash.sprite(picture(dash, draw_lance, BLADE), 2 + i, 16 + i, x=(0, -110), y=y, sy=0.25, alpha=FADE)
    fx.smoke(dash, 7, -20, -6, count=4, reach=90, frames=15, fan=(180, 205), size=0.8)

    rising = hits(rig.movement("strike2_1", 22), (-35, -170, 175, 30), {1: Hit.HOLD, 3: Hit.LAUNCH})
    fx.slash(rising, 0, 30, -70, BLADE, 135, 70, -90, 9)
    rising.sprite(
        picture(rising, draw_lance, BLADE), 5, 22, x=62, y=(-40, -180), r=-90, sx=1.9, sy=(2, 0.6), alpha=FADE
    )
    fx.glints(rising, 8, 60, -40, BLADE, 5, 110, 14, fan=(50, 130))

    slam = rig.movement("strike3_1", 32).event("at_alwaysshake", 1)
    hits(slam, (-90, -135, 235, 10), {2: Hit.HOLD, 7: Hit.BLAST})
    fx.slash(slam, 0, 20, -66, EMBER, 120, -120, 40, 8)
    fx.ring(slam, 1, 70, 0, EMBER, 170, 20, flatten=0.18)
    for i, (x, height, lean) in enumerate(((100, 62, 8), (-55, 55, -22), (145, 95, 14), (190, 130, 20))):
        spike(slam, 1 + 2 * i, x, ROCK, height, lean)
    fx.burst(slam, 1, 85, -12, EMBER, 70)
    _rubble(slam, 3, 130)


def _gale_thrusts(rig):
    blows = {1: Hit.HOLD, 8: Hit.HOLD, 15: Hit.HOLD, 22: Hit.HOLD, 33: Hit.BLAST}
    thrusts = (
        hits(rig.movement("impact1_1", 50), (-20, -125, 265, 10), blows).event("at_shake", 33).event("at_slow", 33)
    )
    for i, (y, angle) in enumerate(
        ((-62, -6), (-24, 5), (-92, -13), (-40, 0), (-76, -9), (-14, 7), (-54, -3), (-30, 3))
    ):
        frame = round(3.5 * i)
        _lance(thrusts, frame, 250 - 25 * (i % 2), y, GALE, 0.95, angle, 9)
        fx.glints(thrusts, frame + 2, 225, y, GALE, 1, 30, 10, size=1.5)
    _lance(thrusts, 32, 300, -44, GALE, 1.5, frames=16)
    for i in range(3):
        size = 1.1 - 0.25 * i
        fx.ring(thrusts, 32 + 2 * i, 110 + 60 * i, -44, GALE, 80 * size, 14, sx=(0.1, 0.35 * size))
    fx.sparks(thrusts, 33, 220, -44, GALE, 7, 110, fan=(-50, 50))


def _phantom_leap(rig):
    blows = {1: Hit.HOLD, 4: Hit.LAUNCH} | {frame: Hit.JUGGLE for frame in range(16, 96, 12)}
    wheel = hits(rig.movement("impact2_1", 96), (-100, -150, 110, 60), blows)
    gust = picture(wheel, draw_gust, PHANTOM)
    wheel.sprite(gust, 0, 96, "linear", y=-50, r=(0, 2160), s=1.05, alpha=[(0, 0.85), (88, 0.85), (96, 0)])


def _star_cut(rig):
    cut = hits(rig.movement("impact3_1", 30), (-70, -280, 320, 10), {2: Hit.HOLD, 10: Hit.HOLD})
    cut.event("at_alwaysshake", 2)
    centre = (125, -100)
    # Five strokes, which together draw a star.
    for i in range(5):
        angle = 144 * i
        x, y = polar(46, angle - 90, *centre)
        stroke = dict(
            x=x, y=y, r=angle, sx=[(2 * i, 0.2), (2 * i + 4, 1, "out")], sy=(1.5, 1, 1, 0.2), alpha=(1, 1, 1, 0)
        )
        cut.sprite(picture(cut, draw_cut, STARLIGHT), 2 * i, 28, **stroke)
    fx.flash(cut, 8, *centre, STARLIGHT, 190, 20, z=30)
    fx.ring(cut, 12, *centre, STARLIGHT, 190)
    fx.glints(cut, 12, *centre, STARLIGHT, 10, 210, 18, size=1.6)


def _quake_wave(rig):
    blows = {frame: Hit.PUSH for frame in range(1, 36, 7)} | {40: Hit.BLAST}
    wave = hits(rig.movement("impact4_1", 48), (-20, -170, 150, 10), blows).event("at_alwaysshake", 0)
    swell = [(0, 0.4)] + [(frame, (1.05, 0.92)[i % 2]) for i, frame in enumerate(range(4, 44, 4))] + [(48, 0.5)]
    wave.sprite(picture(wave, draw_wave), 0, 48, x=80, sy=swell, alpha=[(40, 1), (48, 0)])
    speed = 800 / 60
    for frame in range(2, 36, 5):
        # What it leaves behind slides back as fast as the wave runs, and so stands still.
        left_behind = dict(x=(60, 60 - 14 * speed), r=12, sx=0.7, sy=(0.2, 0.7, 0.6, 0.1), alpha=(1, 1, 1, 0))
        wave.sprite(picture(wave, fx.draw_flame, FIRE, 110), frame, frame + 14, "linear", z=40, **left_behind)
        fx.scatter(wave, picture(wave, draw_pebble), frame, 60, -10, 2, 150, 14, (200, 260), fall=30)


def _funnel(movement, tiers, x=0):
    """A whirlwind of gusts, one for each (height, radius)."""
    rig, end = movement.rig, movement.frames
    for i, (y, radius) in enumerate(tiers):
        tier = f"tier{i}"
        if tier not in rig.bones:
            rig.bone(tier, sy=0.26)
        movement.hold(**{tier: {"y": y}}).wave(tier, end / 24, 0.17 * i, {"x": x}, x=9, r=5)
        size = [(0, 0.3), (6, radius / 100, "out"), (end - 8, radius / 100), (end, radius / 80)]
        turning = dict(r=(70 * i, 70 * i + 30 * end), s=size, alpha=[(end - 8, 0.9), (end, 0)])
        movement.sprite(picture(movement, draw_gust, (GALE, BLADE)[i % 2]), 0, end, "linear", parent=tier, **turning)
    for frame in range(0, end - 14, 12):
        fx.smoke(movement, frame, x, -6, count=2, reach=110, frames=14, fan=(170, 370), size=0.6, z=30)


def _whirlwind(rig):
    blows = {frame: Hit.HOLD for frame in range(2, 86, 13)}
    spin = hits(rig.movement("impact5_1", 90), (-150, -150, 150, 10), blows)
    _funnel(spin, ((-14, 105), (-46, 145), (-88, 135), (-126, 100)))
    blows = {2: Hit.HOLD, 7: Hit.LAUNCH} | {frame: Hit.JUGGLE for frame in range(13, 44, 6)}
    tornado = hits(rig.movement("impact5_2", 48), (-70, -240, 150, 10), blows)
    _funnel(tornado, [(-10 - 30 * i, 34 + 13 * i) for i in range(8)], 40)


def bake(pack):
    rig = projectile_rig(pack, "h00_1")
    for add in (_chain, _strikes, _gale_thrusts, _phantom_leap, _star_cut, _quake_wave, _whirlwind):
        add(rig)
    save_projectiles(rig)
