"""What shows on an actor that is stunned, burning or frozen."""

from content.kit import effects
from content.kit.canvas import at, cord, glow, piece
from content.kit.palette import FIRE, GOLD, ICE, WHITE, YELLOW
from content.kit.rig import Rig
from content.kit.shapes import star

STARS = 3


def draw_star():
    piece(star(0, 0, 8, 4), YELLOW, 1.5, width=1.2)


def draw_flake():
    glow(0, 0, 32, ICE, 0.6)
    for outline, colour, width in ((1.4, ICE, 3), (0, WHITE, 1.5)):
        for angle in range(0, 360, 60):
            with at(angle=angle):
                cord("M0 -3L0 -24M-6 -20L0 -14L6 -20", colour, width, "#3d7fd9", outline)


def draw_tongue(lean):
    effects.draw_flame(FIRE, 38, lean)


def bake(pack):
    # No bone says whether it glows: the game makes the whole armature glow.
    rig = Rig(pack, "debuff")
    picture = rig.picture("star", draw_star)
    stars = [rig.bone(f"star{i}", picture, (0, -10), hidden=True) for i in range(STARS)]
    stun = rig.movement("stun", 48, loop=True)
    for i, bone in enumerate(stars):
        stun.show(bone).wave(bone, phase=i / STARS, x=24).wave(bone, phase=i / STARS + 0.25, y=6, s=0.25)

    burn = rig.movement("burn", 42)
    tongues = [effects.picture(burn, draw_tongue, lean) for lean in (-5, 0, 5, 0)]
    burn.sprite(tongues * 2, 0, 40, additive=None, y=(6, -14), s=(0.3, 1, 0.9, 0.3), alpha=(1, 1, 1, 0))
    effects.glints(burn, 10, 0, -14, GOLD, 3, 40, 28, fan=(240, 300), size=0.5, additive=None)

    freeze = rig.movement("freeze", 54)
    freeze.sprite(
        effects.picture(freeze, draw_flake), 0, 52, additive=None, r=(0, 40), s=(0.2, 1, 1.1), alpha=(1, 1, 0)
    )
    effects.glints(freeze, 8, 0, 0, ICE, 5, 44, 36, size=0.7, additive=None)
    rig.save(loops=("stun",))
