"""What lies on the floor to be picked up. The game shows coins and boxes there half as large again."""

from functools import partial

from content.kit import effects as fx
from content.kit.canvas import flat, glow, line, piece, radial, shine
from content.kit.palette import GOLD, RED, THUNDER, WHITE, light, shade
from content.kit.rig import Rig
from content.kit.shapes import box, heart, oval, star

DROP = "M0 -8C3 -3 6 -1 6 2.5C6 10 -6 10 -6 2.5C-6 -1 -3 -3 0 -8Z"


def coin():
    piece(oval(0, 0, 7), GOLD, 1.4, width=1)
    line(oval(0, 0, 5), shade(GOLD), 0.6)
    flat(star(0, 0.2, 3.8, 1.7), light(GOLD, 0.8))


def parcel():
    glow(0, 0, 22, THUNDER, 0.8)
    piece(box(-9, -5, 18, 14, 2), "#4aa8ff", 2, width=1)
    piece(box(-10.5, -8, 21, 5.5, 1.5), "#6fc0ff", 1, width=1)
    flat(box(-2, -8, 4, 17), GOLD)
    piece("M0 -8C-12 -10 -6 -19 0 -9C6 -19 12 -10 0 -8Z", GOLD, 1, width=0.8)


def orb(colour, emblem):
    glow(0, 0, 24, colour, 0.7)
    piece(oval(0, 0, 11), radial(0, 3, 13, light(colour, 0.35), colour), 0, shade(colour, 0.6), 1.2)
    flat(emblem, WHITE)
    shine(-5, -6, 3)


def bake(pack):
    rig = Rig(pack, "uef02", density=3)
    pictures = {
        "coin": coin,
        "box": parcel,
        "hpbonus": partial(orb, RED, heart(0, 0, 6.5)),
        "mpbonus": partial(orb, "#3f9cff", DROP),
    }
    rig.bone("loot", pictures, at=(0, -11), additive=False)
    rig.body_box("block", 36, 40, lift=-8)

    spin = rig.movement("coin_standby_1", 36, loop=True).hold(loot="coin")
    spin.track("loot", sx=[(0, 1), (18, 0.15, "in"), (36, 1, "out")])
    waiting = rig.movement("box_standby_1", 80, loop=True).hold(loot="box").wave("loot", y=2, r=5)
    fx.glints(waiting, 10, 0, -14, GOLD, 3, 26, 40, size=0.4)
    for name in ("coin", "box"):
        rig.movement(f"{name}_standby_2", 12, loop=True).hold(loot={"image": name, "s": 1.4, "y": 11})
    for name in ("hpbonus", "mpbonus"):
        rig.movement(name, 90, loop=True).hold(loot=name).wave("loot", y=4).wave("loot", 2, s=0.07)
    rig.save(loops=rig.movements, needs=["block"])
