"""The mage's movements. Her "hit1" box hurts nobody: it tells the game where her spells appear."""

from content.heroes import looks
from content.heroes.body import Body
from content.heroes.gear.staves import STAFF_HEAD
from content.heroes.mage_spells import FROST, LIGHTNING, NOVA, STARDUST, STAFF_TIP, WATER
from content.heroes.portraits import STANDING
from content.kit import effects
from content.kit.palette import FIRE

STAND = STANDING[1]
POISED = STAND.but(crouch=2, foot=(-11, 0), far_foot=(10, 0), mood="fierce", wind=40)
HOVER = dict(foot=(-8, 4), far_foot=(4, 1))

RUNNING = STAND.but(lean=9, far_arm=(45, 80), weapon=34, wind=55)
FALLING = STAND.but(arm=(-95, -120), far_arm=(80, 95), weapon=24, nod=5, wind=110, **HOVER)
DRAWN_BACK = POISED.but(x=-3, lean=-12, arm=(20, 80), far_arm=(265, 260), weapon=-68, behind=True)
POINTING = POISED.but(x=3, lean=12, arm=(-70, -85), far_arm=(80, 85), weapon=66, wind=65)
PRAYING = STAND.but(nod=10, arm=(30, 125), far_arm=(60, 95), weapon=14, mood="focus", wind=40)
UPLIFTED = STAND.but(lean=-8, nod=-10, arm=(-105, -130), far_arm=(105, 115), weapon=26, mood="shout", wind=75, **HOVER)
PLANTED = POISED.but(crouch=6, lean=16, squash=1.06, arm=(-70, -60), far_arm=(75, 80), weapon=14, mood="shout", wind=90)


def _aim(movement, x, width=1, y=0):
    """Spells appear from `x` to `x + width` ahead of her."""
    return movement.track("hit1", x=[(0, x)], y=[(0, y)], sx=[(0, width / 100)])


def _shine(movement, colour, start, end):
    spark = effects.picture(movement, effects.draw_spark, colour)
    return movement.sprite(spark, start, end, parent="grip", y=-STAFF_HEAD, r=(0, 180), s=(1, 2.4, 1.6, 2.4, 0.6))


def _lightning_chain(body):
    body.blur(body.act(11, 13, (0, POISED), (6, DRAWN_BACK, "out"), (13, POINTING, "in")), 9, 13)
    body.recover(12, 16, POINTING)
    recoil = POINTING.but(x=0, lean=7, weapon=61, wind=85, mood="shout")
    for state, bolts in ((13, 1), ("35_attack2_buttonmode", 3)):
        starts = range(0, 22 * bolts, 22)
        keys = [key for start in starts for key in ((start + 2, POINTING), (start + 6, recoil, "out"))]
        channel = body.act(state, 22 * bolts, (0, POINTING), *keys, (22 * bolts, POINTING), blend=0)
        _aim(channel, STAFF_TIP[0], y=STAFF_TIP[1]).event("at_bullet_h2_attack2", *(start + 2 for start in starts))
    body.recover(14, 12, POINTING)
    body.act(15, 16, (0, DRAWN_BACK), (6, POINTING, "out"))
    body.recover(16, 16, POINTING)


def _strikes(body):
    body.act(17, 10, (0, PRAYING))
    body.act(18, 14, (0, POISED.but(rise=6, wind=90, mood="calm")), (14, STAND), blend=0)

    keys = (0, POISED.but(crouch=6, weapon=75)), (9, UPLIFTED.but(wind=-10), "out"), (30, UPLIFTED)
    geysers = body.act(19, 30, *keys).steps("strike2offsety", 6, 3, 2).event("at_bullet_h2_strike2", 6, 18)
    _shine(_aim(geysers, 60, 250), WATER, 4, 28)
    body.act(20, 24, (0, UPLIFTED), (24, FALLING), blend=0)

    _shine(
        body.act(21, 30, (0, POISED), (6, UPLIFTED.but(rise=14), "out"), (10, PLANTED, "in"), (30, PLANTED)),
        FROST,
        0,
        14,
    )
    body.recover(22, 18, PLANTED)

    diving = POISED.but(lean=18, arm=(-120, -150), far_arm=(60, 50), weapon=165, behind=True, wind=130, **HOVER)
    plunge = body.act(5, 30, (0, DRAWN_BACK.but(**HOVER)), (6, diving, "out")).event("at_bullet_h2_jumpd", 2, 14)
    _shine(plunge, FROST, 2, 30)


def _charge(body, state, stance, colour):
    movement = body.wind_up(state, stance, colour)
    circle = effects.picture(movement, effects.draw_sigil, colour)
    movement.sprite(circle, 0, movement.frames, parent="floor", z=-2, r=(0, 120), s=(0.3, 1.1), alpha=(1, 1, 1, 0.3))


def _sustain(body, state, frames, stance, colour, start, end=STAND):
    """Strikes a stance, and holds it in the spell's wind."""
    gusts = [
        (frame, stance.but(wind=stance.wind + (-14, 14)[i % 2])) for i, frame in enumerate(range(12, frames - 9, 6))
    ]
    movement = body.act(state, frames, (0, start), (5, stance, "out"), *gusts, (frames, end))
    return _shine(movement, colour, 2, frames - 8)


def _skills(body):
    _charge(body, 23, DRAWN_BACK, FIRE)
    body.blur(_sustain(body, 24, 32, POINTING.but(mood="shout"), FIRE, DRAWN_BACK), 1, 6)

    _charge(body, 25, PRAYING, LIGHTNING)
    storm = _sustain(body, 26, 64, UPLIFTED, LIGHTNING, PRAYING, FALLING).steps("impact2offsety", 6, 1, 2)
    # Each bolt falls within its own stretch of ground, so that together they leave no gap.
    strikes = list(zip(range(10, 55, 9), (60, 130, 200, 270, 110)))
    _aim(storm, 60, 70).track("hit1", x=[(frame - 4, x, "hold") for frame, x in strikes])
    storm.event("at_bullet_h2_impact2", *(frame for frame, _ in strikes))

    _charge(body, 27, PRAYING, STARDUST)
    fountain = _sustain(body, 28, 60, UPLIFTED.but(rise=8, mood="joy"), STARDUST, PRAYING)
    _aim(fountain, 80, 240).event("at_bullet_h2_impact3", *range(6, 48, 7))

    _charge(body, 29, PRAYING.but(rise=10, **HOVER), NOVA)
    _sustain(body, 30, 62, UPLIFTED.but(rise=22, far_arm=(95, 100), weapon=30), NOVA, PRAYING.but(rise=10))

    _charge(body, 31, UPLIFTED, FROST)
    thorns = _sustain(body, 32, 48, PLANTED, FROST, UPLIFTED)
    sprouts = list(zip(range(6, 40, 8), range(80, 440, 80)))
    _aim(thorns, 80).track("hit1", x=[(frame - 4, x, "hold") for frame, x in sprouts])
    thorns.event("at_bullet_h2_impact5", *(frame for frame, _ in sprouts))

    _charge(body, 33, DRAWN_BACK.but(mood="focus"), STARDUST)
    _sustain(body, 34, 76, POINTING.but(mood="shout", wind=85), STARDUST, DRAWN_BACK)


def bake(pack):
    body = Body(pack, "h01_0", looks.MAGE, "w11001.png", ("2",), STAND)
    body.add_shared_movements(RUNNING, FALLING)
    for add in (_lightning_chain, _strikes, _skills):
        add(body)
    body.save()
