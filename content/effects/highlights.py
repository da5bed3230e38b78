"""Stars for upgrades, a skill's wind-up, marks under the finger, and the arrows over exits and ladders."""

from content.kit import effects as fx
from content.kit.canvas import flat, glow, halo, line, piece
from content.kit.palette import FIRE, GOLD, GREEN, ICE, THUNDER, WHITE
from content.kit.rig import Rig
from content.kit.shapes import mirrored, oval, polar, rounded, star

HERO_MIDDLE = -55


def draw_star():
    halo(star(0, 0, 26, 12), GOLD, 10, 0.8)
    flat(star(0, 0, 26, 12), THUNDER)
    flat(star(0, 0, 18, 8), WHITE)


def _upgrade(rig, name, size):
    stamp = rig.movement(name, 40)
    landing = dict(s=[(0, 2.4 * size), (9, 0.7 * size, "in"), (26, size, "out")], r=[(0, -70), (9, 0, "in")])
    stamp.sprite(fx.picture(stamp, draw_star), 0, 26, alpha=(0.2, 1, 1, 0), **landing)
    fx.ring(stamp, 9, 0, 0, GOLD, 60 * size, 20)
    fx.glints(stamp, 9, 0, 0, GOLD, 8, 70 * size, 30, size=size)


def _highlights(pack):
    rig = Rig(pack, "uef01")
    _upgrade(rig, "bigstar", 1)
    _upgrade(rig, "smallstar", 0.5)

    # Circles the transformation button, at twice this size.
    rig.bone("orbit")
    ready = rig.movement("superattack", 90, loop=True).track("orbit", r=[(0, 0), (90, 360)])
    ready.sprite(fx.picture(ready, fx.draw_ring, FIRE, 72, 8), 0, 90, s=(0.31, 0.35, 0.31), alpha=(0.4, 0.8, 0.4))
    for angle in (0, 120, 240):
        x, y = polar(24, angle)
        ready.sprite(fx.picture(ready, fx.draw_spark, GOLD), 0, 90, parent="orbit", x=x, y=y, s=0.42)

    wind_up = rig.movement("compact", 30)
    fx.flash(wind_up, 0, 0, HERO_MIDDLE, THUNDER, 120, 26, additive=True, alpha=(0.2, 0.5, 0))
    for frame in (0, 6):
        fx.ring(wind_up, frame, 0, HERO_MIDDLE, GOLD, 130, 12, inward=True, alpha=(0, 0.9, 0.3))
    for angle in range(15, 360, 45):
        (x0, y0), (x1, y1) = (polar(radius, angle, 0, HERO_MIDDLE) for radius in (150, 34))
        streak = fx.picture(wind_up, fx.draw_streak, GOLD, 44)
        wind_up.sprite(streak, angle % 4, 14 + angle % 4, "in", x=(x0, x1), y=(y0, y1), r=angle + 180, alpha=(0, 1, 1))
    glint = fx.picture(wind_up, fx.draw_spark, GOLD, 48)
    wind_up.sprite(glint, 15, 30, y=HERO_MIDDLE, s=(0.3, 1.5, 0.1), r=(-30, 45), alpha=fx.FADE)
    fx.ring(wind_up, 15, 0, 0, GOLD, 110, 15, flatten=0.22)
    rig.save(loops=["superattack"])


def draw_knob():
    glow(0, 0, 40, ICE, 0.6)
    flat(oval(0, 0, 20), WHITE, 0.5)
    line(oval(0, 0, 20), WHITE, 2.5)
    flat(mirrored("M27 -7L35 0L27 7Z"), WHITE)


def _touch_marks(pack):
    rig = Rig(pack, "uibattle")
    fx.ring(rig.movement("release", 16), 0, 0, 0, ICE, 46, 16)
    cursor = rig.movement("draw", 40, loop=True)
    cursor.sprite(fx.picture(cursor, fx.draw_spark, GOLD, 48), 0, 40, "linear", r=(0, 90), s=(0.5, 0.62, 0.5))
    knob = rig.movement("pad", 50, loop=True)
    knob.sprite(fx.picture(knob, draw_knob), 0, 50, "inOut", s=(1, 1.08, 1))
    trail = rig.movement("fallow", 24)
    fx.ring(trail, 0, 0, 0, THUNDER, 26, 14)
    fx.glints(trail, 0, 0, 0, GOLD, 5, 36, 24, size=0.65)
    rig.save(loops=["draw", "pad"])


def _arrows(pack):
    def badge():
        glow(0, 0, 36, THUNDER, 0.8)
        piece(oval(0, 0, 29), GOLD, 2.5)
        piece(oval(0, 0, 24), GREEN, 4, width=1)

    def arrow():
        outline = rounded(2, (-14, -6), (0, -6), (0, -15), (17, 0), (0, 15), (0, 6), (-14, 6))
        piece(outline, WHITE, 2, width=1.4)

    rig = Rig(pack, "movebutton")
    # The game puts the origin at the height of the hero's head. Beside it, rather than above, the badge stays clear of
    # the HUD's top row on the lowest window, and within the spot that the game makes tappable round the origin.
    rig.bone("badge", badge, at=(48, 18))
    rig.bone("heading", parent="badge")
    rig.bone("arrow", arrow, parent="heading")
    rig.box("block", -32, -32, 64, 64, parent="badge")
    # "ladderu" is a ladder's upper end, from which the way leads down.
    for name, angle in (("exit", 0), ("ladderu", 90), ("ladderd", -90)):
        rig.movement(f"{name}_standby", 48, loop=True).hold(heading=angle).wave("arrow", x=3).wave("badge", s=0.05)
    rig.save(loops=rig.movements)


def bake_pictures(pack):
    """Baked with the hits, among which the game draws them."""
    _highlights(pack)
    _touch_marks(pack)
    _arrows(pack)
