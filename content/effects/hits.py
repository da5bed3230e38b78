"""Sparks, rings, puffs, a boss's last blast and the hit-stop."""

from content.effects import highlights, numbers, overlays
from content.kit import effects as fx
from content.kit.canvas import fill, flat, glow
from content.kit.palette import ARCANE, FIRE, GOLD, ICE, THUNDER, WHITE
from content.kit.rig import Rig
from content.kit.shapes import twinkle

SPARK = "#ffd24a"
SMOKE = "#f4ead8"
GLOOM = "#b9a0e8"


def draw_cut(colour):
    """The streak of a blade, along x."""
    glow(0, 0, 22, colour, 0.6)
    flat(twinkle(0, 0, 70, 13, 0.2), fx.deep(colour), 0.9)
    flat(twinkle(0, 0, 62, 8, 0.2), WHITE)


def _sword_spark(rig, name, scale, colour, cuts):
    """The game enlarges these about `scale` times."""
    rig.bone(name, s=1 / scale)
    hit, reach = rig.movement(name, 16), 1 + 0.3 * (len(cuts) - 1)
    fx.burst(hit, 0, 0, 0, colour, 36 * reach, 10, parent=name)
    for i, angle in enumerate(cuts):
        growth = dict(sx=(0.5, 1.15 * reach), sy=(1.3 * reach, 0.2))
        hit.sprite(fx.picture(hit, draw_cut, colour), 2 * i, 12 + 2 * i, parent=name, r=angle, alpha=fx.FADE, **growth)
    fx.sparks(hit, 1, 0, 0, colour, 4 + 3 * len(cuts), 66 * reach, 15, size=0.7, parent=name)


def _magic_spark(rig, name, colour, radius):
    hit = rig.movement(name, 20)
    fx.flash(hit, 0, 0, 0, colour, radius * 1.3)
    fx.burst(hit, 0, 0, 0, colour, radius, 11)
    fx.glints(hit, 1, 0, 0, colour, radius // 6, radius * 1.7, 19)


def _puffs(pack):
    rig = Rig(pack, "ef03")
    death = rig.movement("ef03", 30)
    fx.flash(death, 0, 0, -30, THUNDER, 70)
    fx.smoke(death, 0, 0, -28, SMOKE, 8, 56, 28, fan=(0, 360))
    fx.glints(death, 2, 0, -30, GOLD, 6, 84, 26, fan=(190, 350), fall=30)

    spawn = rig.movement("ef03_2", 32)
    fx.ring(spawn, 0, 0, 0, ARCANE, 66, 24, flatten=0.25)
    for y in (-12, -44):
        fx.smoke(spawn, 0, 0, y, GLOOM, 6, 44, 26, fan=(150, 390), size=1.3)
    fx.glints(spawn, 3, 0, -30, ARCANE, 6, 80, 28, fan=(220, 320))
    rig.save(loops=[])


def _boss_death(pack):
    rig = Rig(pack, "bossdie")
    death, heart = rig.movement("bossdie", 80), (0, -90)
    for i, (x, y) in enumerate(((-50, -60), (56, -130), (-30, -160), (60, -44), (-72, -116), (10, -80))):
        fx.smoke(death, i * 6 + 2, x, y, SMOKE, 3, 50, 22, fan=(0, 360), size=1.2)
        fx.burst(death, i * 6, x, y, (FIRE, SPARK)[i % 2], 70, 14)
    fx.ring(death, 22, *heart, SPARK, 220, 18, inward=True)
    fx.smoke(death, 42, *heart, SMOKE, 10, 170, 36, fan=(0, 360), size=2)
    fx.flash(death, 40, *heart, THUNDER, 320, 30, additive=True)
    fx.burst(death, 40, *heart, SPARK, 190, 20)
    fx.ring(death, 40, *heart, FIRE, 300, 28)
    fx.ring(death, 42, 0, 0, SPARK, 340, 32, flatten=0.16)
    fx.glints(death, 42, *heart, GOLD, 16, 300, 38, size=1.5)
    rig.save(loops=[])


def _hit_stop(pack):
    """Everyone stands still for as long as this lasts. Its origin is the window's bottom left corner."""
    rig = Rig(pack, "at_slow")
    sheet = rig.picture("sheet", lambda: fill(WHITE), size=(8, 8), tile="xy")
    rig.movement("Animation1", 6).sprite(sheet, 0, 6, additive=True, x=400, y=-240, s=104, alpha=(0.12, 0))
    rig.save(loops=[])


def bake(pack):
    sparks = Rig(pack, "ef01")
    _sword_spark(sparks, "normal", 2.25, SPARK, (0,))
    _sword_spark(sparks, "critical", 3.25, FIRE, (-35, 35))
    _magic_spark(sparks, "normal2", ICE, 36)
    _magic_spark(sparks, "critical2", ARCANE, 58)
    sparks.save(loops=[])

    # The game halves this one.
    ring = Rig(pack, "ef02")
    fx.ring(ring.movement("circle", 14), 0, 0, 0, THUNDER, 96, 14, alpha=(0.9, 0.6, 0))
    ring.save(loops=[])

    _puffs(pack)
    _boss_death(pack)
    _hit_stop(pack)
    # Digits, speed lines and highlights come up among the sparks: on one page, the painter draws them in one call.
    numbers.bake_pictures(pack)
    overlays.bake_pictures(pack)
    highlights.bake_pictures(pack)
