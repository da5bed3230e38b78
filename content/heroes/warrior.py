"""The warrior's movements. The game starts each blow's hit box 6 frames in, so that is when his sword falls."""

import math

from content.heroes import looks
from content.heroes.body import STATES, Body, dust
from content.heroes.portraits import STANDING
from content.heroes.warrior_blows import EMBER, GALE, PHANTOM, STARLIGHT
from content.kit import effects
from content.kit.palette import FIRE, RED
from content.kit.rules import require

STAND = STANDING[0]
BRACED = STAND.but(crouch=4, foot=(-15, 0), far_foot=(14, 0), mood="fierce", wind=20)
LUNGE = BRACED.but(x=6, crouch=6, lean=22, arm=(-75, -50), foot=(-14, 0), far_foot=(21, 0), mood="shout", wind=55)

RUNNING = STAND.but(lean=14, far_arm=(35, 70), weapon=58, wind=34)
FALLING = STAND.but(arm=(-100, -130), far_arm=(75, 85), weapon=55, foot=(-9, 3), far_foot=(10, 5), nod=6, wind=85)
RAISED = BRACED.but(x=-3, lean=-10, arm=(20, 70), far_arm=(262, 258), weapon=-76, behind=True)
CUT_DOWN = LUNGE.but(far_arm=(55, 50), weapon=100)
LOW = BRACED.but(crouch=7, lean=22, arm=(10, 60), far_arm=(-10, -25), weapon=235)
CUT_UP = LUNGE.but(crouch=1, lean=-10, nod=-8, far_arm=(100, 105), weapon=30, foot=(-10, 2))
DRAWN_BACK = BRACED.but(x=-6, lean=-8, arm=(30, 80), far_arm=(-45, 50), weapon=88)
THRUST = LUNGE.but(x=10, lean=24, far_arm=(92, 90), weapon=90)
SMASHED = LUNGE.but(crouch=9, lean=34, squash=1.08, far_arm=(60, 55), weapon=98)
AIRBORNE = dict(foot=(-9, 5), far_foot=(11, 9))

RISING_CUT_LEAP = 240
CLONE_LIFE_FRAMES = 54


def _chain(body):
    first = body.act(11, 17, (0, BRACED), (4, RAISED, "out"), (8, CUT_DOWN, "linear"), (17, CUT_DOWN.but(weapon=106)))
    body.blur(first, 5, 11).event("attack1offsetx", 5)
    body.recover(12, 24, CUT_DOWN.but(weapon=106))

    second = body.act(
        13,
        17,
        (0, CUT_DOWN),
        (4, LOW.but(far_arm=(25, 15), weapon=128), "out"),
        (8, CUT_UP, "linear"),
        (17, CUT_UP.but(weapon=22)),
    )
    body.blur(second, 5, 11, -1).event("attack2offsetx", 5)
    body.recover(14, 24, CUT_UP.but(weapon=22))

    hop = RAISED.but(rise=20, **AIRBORNE)
    keys = (0, CUT_UP), (6, hop, "out"), (10, SMASHED, "linear"), (23, SMASHED.but(squash=1, crouch=7))
    body.blur(body.act(15, 23, *keys), 7, 13).event("attack3offsetx", 6)
    body.recover(16, 28, SMASHED.but(squash=1, crouch=7))


def _strikes(body):
    flying = THRUST.but(lean=38, foot=(-20, 7), far_foot=(12, 3), wind=40)
    dash = body.act(17, 22, (0, BRACED), (5, DRAWN_BACK, "out"), (8, flying, "out"), (14, flying), (22, THRUST))
    for step, frame in enumerate((7, 8, 9, 10, 11, 12, 13, 15, 17, 19)):
        dash.event(f"strike1offsetx{step}", frame)
    body.recover(18, 20, THRUST)

    soaring = CUT_UP.but(x=0, squash=0.92, foot=(-7, -1), far_foot=(10, 9), wind=-45)
    rise = body.act(
        19,
        26,
        (0, BRACED),
        (5, LOW.but(crouch=8, far_arm=(25, 15), weapon=122), "out"),
        (9, soaring, "linear"),
        (26, soaring.but(squash=1)),
    )
    body.blur(rise, 6, 14, -1).event("strike2offsety0", 8)
    for step in range(1, 5):
        rise.event(f"strike2offsety{step}", 8 + 3 * step)
    # The game lifts him most of the way in one step; the drawing starts behind and catches up.
    rise.track("root", y=[(0, 0), (10, 0), (11, 0.75 * RISING_CUT_LEAP, "hold"), (17, 0, "out")])
    body.act(20, 24, (0, soaring.but(squash=1)), (24, FALLING), blend=0).steps("stpass2offsety", 6, 2, 4)

    overhead = RAISED.but(rise=14, **AIRBORNE)
    slam = body.act(21, 26, (0, RAISED), (4, overhead, "out"), (7, SMASHED, "linear"), (26, SMASHED.but(squash=1)))
    body.blur(slam, 5, 10).event("strike3offsetx", 5)
    body.recover(22, 22, SMASHED.but(squash=1))

    diving = BRACED.but(lean=24, arm=(-120, -150), far_arm=(55, 35), weapon=176, mood="shout", wind=115, **AIRBORNE)
    body.act(5, 30, (0, RAISED.but(**AIRBORNE)), (6, diving, "out"), (30, diving.but(wind=125)))


def _gale_thrusts(body):
    body.wind_up(23, DRAWN_BACK, GALE)
    keys = [(0, DRAWN_BACK)]
    for i, aim in enumerate((84, 98, 76, 92)):
        keys += [(6 + 7 * i, THRUST.but(weapon=aim), "out"), (10 + 7 * i, DRAWN_BACK.but(x=2, mood="shout"))]
    finish = THRUST.but(x=18, far_foot=(30, 0), foot=(-6, 0))
    body.act(24, 56, *keys, (35, DRAWN_BACK), (38, finish, "out"), (48, finish.but(wind=20)), (56, STAND))


def _phantom_leap(body):
    wind_up = body.wind_up(25, LOW, PHANTOM)
    require(wind_up.frames < CLONE_LIFE_FRAMES, STATES[25], "it ends before a clone fades")
    curled = THRUST.but(x=0, lean=20, crouch=4, arm=(40, 100), weapon=70, **AIRBORNE)
    leap = body.act(26, 16, (0, curled), (16, curled.but(spin=360), "linear"), loop=True, blend=0)
    body.blur(leap, 0, 16)


def _star_cut(body):
    sheathed = LOW.but(mood="focus", weapon=255)
    cut = body.wind_up(
        27, sheathed, STARLIGHT, (28, sheathed), (32, CUT_UP, "linear"), (35, CUT_UP.but(weapon=22)), frames=35
    )
    body.blur(cut, 29, 35, -1)
    body.recover(28, 20, CUT_UP)


def _quake_wave(body):
    body.wind_up(29, RAISED, EMBER)
    overhead = RAISED.but(rise=30, **AIRBORNE)
    keys = (0, RAISED), (6, overhead, "out"), (10, SMASHED, "linear"), (26, SMASHED.but(squash=1, wind=10)), (38, STAND)
    release = body.blur(body.act(30, 38, *keys), 7, 13).event("at_bullet_h1_impact4", 10)
    effects.slash(release, 7, 10, -62, EMBER, 110, -120, 40)
    dust(release, 10, 70)


def _whirlwind(body):
    body.wind_up(31, LOW.but(weapon=265), GALE)
    spinning = BRACED.but(crouch=1, arm=(-85, -90), far_arm=(88, 90), weapon=88, foot=(-6, 3), far_foot=(5, 0), wind=40)
    frames, turn = 96, 12
    whirl = body.act(32, frames, (0, spinning.but(mood="shout")), (88, spinning), (frames, CUT_UP))
    # Seen from the side, a spin is the figure narrowing and flipping over.
    widths = [math.cos(math.tau * (frame + 0.5) / turn) for frame in range(frames - turn)]
    whirl.track("root", sx=[(i, math.copysign(abs(w) ** 0.4, w)) for i, w in enumerate(widths)] + [(frames - turn, 1)])


def _crimson_lotus(body):
    gathering = BRACED.but(crouch=6, lean=18, nod=12, arm=(20, 100), far_arm=(50, 90), weapon=75, mood="focus")
    roaring = BRACED.but(
        crouch=0, lean=-14, nod=-12, arm=(-110, -140), far_arm=(100, 105), weapon=32, mood="shout", wind=95
    )
    roar = body.wind_up(33, gathering, RED, (27, roaring, "out"), (54, roaring.but(wind=60)), frames=54)
    for frame, colour, radius in ((25, FIRE, 420), (30, RED, 320)):
        effects.ring(roar, frame, 0, 0, colour, radius, 22, flatten=0.2, z=-1)
    flame = effects.picture(roar, effects.draw_flame, FIRE)
    for angle in (-78, 78, -52, 52, -26, 26, 0):
        height = 4.6 - abs(angle) / 60
        roar.sprite(
            flame,
            25,
            54,
            z=-1,
            r=(angle * 0.3, angle, angle),
            sx=(1.2, 2.4, 2.6),
            sy=(1, height, height),
            alpha=effects.FADE,
        )
    effects.sparks(roar, 26, 0, -50, FIRE, 10, 200, 24, fan=(180, 360))
    body.recover(34, 20, roaring)


def bake(pack):
    body = Body(pack, "h00_0", looks.WARRIOR, "w10001.png", ("2", "3"), STAND)
    body.add_shared_movements(RUNNING, FALLING)
    for add in (_chain, _strikes, _gale_thrusts, _phantom_leap, _star_cut, _quake_wave, _whirlwind, _crimson_lotus):
        add(body)
    body.save(loops=[STATES[26]])
