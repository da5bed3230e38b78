"""The mage's spells. "h01_2" holds the halves that are drawn behind her."""

import random

from content.heroes.projectiles import (
    Hit,
    draw_lance,
    draw_spike,
    hits,
    place_box,
    projectile_rig,
    save_projectiles,
    spike,
)
from content.kit import effects as fx
from content.kit.canvas import at, flat, glow, line, linear, piece, radial
from content.kit.effects import FADE, picture
from content.kit.palette import FIRE, PINK, WHITE, light
from content.kit.shapes import arc, oval, polar, star, twinkle

SPARK = "#8fd0ff"
WATER = "#4fc4ff"
FROST = "#aef0ff"
LIGHTNING = "#ffe45c"
STARDUST = "#ffd070"
NOVA = "#c97aff"

STAFF_TIP = (87, -59)
GATE = (112, -80)
FIREBALL_STEPS = 45
HARMLESS = (
    *("attack1_4", "attack1_5", "attack1_6", "strike1_1", "strike1_2", "impact1_1"),
    *("impact3_1", "impact3_2", "impact3_4", "impact6_1", "impact6_2"),
)


def draw_star(colour):
    glow(0, 0, 34, colour, 0.8)
    piece(star(0, 0, 20, 10), colour, 2.5, fx.deep(colour), 1.2)
    flat(star(0, 0, 11, 5.5), WHITE, 0.85)


def draw_geyser():
    column = "M-44 2C-18 -14 -16 -70 -30 -128L30 -128C16 -70 18 -14 44 2Z"
    piece(column, linear(-24, 0, 24, 0, "#2f8ff0", "#8fe8ff", WATER), 0, "#2468c8", 1)
    line("M-8 -14Q-4 -60 -14 -112M7 -30Q5 -70 13 -116M18 -6Q12 -16 11 -26", WHITE, 2.6, 0.8)
    foam = ((-38, -124, 13), (-22, -138, 17), (2, -144, 19), (25, -137, 16), (39, -123, 12), (0, -126, 15))
    piece("".join(oval(*lobe) for lobe in foam), "#f0fcff", 3, "#4fa8ee", 1)
    piece("".join(oval(x, -2, 13, 7) for x in (-36, -14, 12, 36)), "#f0fcff", 2, "#4fa8ee", 1)


def draw_drop():
    piece("M-12 0C-2 -2 0 -5 4 -5C10 -5 10 5 4 5C0 5 -2 2 -12 0Z", "#aef0ff", 0, "#2f8ff0", 0.7)


def draw_fireball():
    glow(0, 0, 70, FIRE, 0.7)
    flat(oval(0, 0, 42), radial(0, 0, 42, WHITE, "#fff2a8", "#ffc53d", FIRE, "#f0441e"))
    for angle in range(0, 360, 72):
        flat(fx.crescent(47, angle, angle + 95, 12), "#f0441e", 0.9)
        flat(fx.crescent(34, angle + 30, angle + 110, 6), "#fff2a8", 0.9)


def draw_sphere(colour):
    flat(
        oval(0, 0, 100),
        radial(0, 0, 100, (colour, 0), (colour, 0.12, 0.6), (fx.deep(colour), 0.6, 0.96), (WHITE, 0.9, 1)),
    )
    line(arc(0, 0, 86, -80, -35), WHITE, 4, 0.7)


def draw_galaxy():
    rng = random.Random(6)
    flat(oval(0, 0, 68), radial(0, 0, 68, WHITE, "#b98cff", "#4a34b0", "#241458"))
    for angle in range(0, 360, 90):
        flat(fx.crescent(50, angle, angle + 130, 9), PINK, 0.55)
    flat("".join(twinkle(*polar(rng.uniform(18, 62), a), rng.uniform(2, 5)) for a in range(0, 360, 22)), WHITE)


def draw_beam(colour):
    """A ray 320 long from the origin."""
    ray = "M0 0C4 -15 30 -15 60 -14L320 -7L320 7L60 14C30 15 4 15 0 0Z"
    for height, tone, alpha in (
        (1.7, colour, 0.25),
        (1, fx.deep(colour), 0.9),
        (0.72, light(colour, 0.3), 1),
        (0.4, WHITE, 1),
    ):
        with at(scale=(1, height)):
            flat(ray, linear(0, 0, 320, 0, tone, (tone, 1, 0.8), (tone, 0, 1)), alpha)


def _circle(movement, colour, radius, parent="floor", start=0, z=10):
    """A magic circle that opens, turns and closes."""
    size, end = radius / 100, movement.frames
    opening = [(start, 0.3 * size), (start + 7, size, "out")]
    turning = dict(r=(0, 4 * end), s=opening, alpha=[(end - 8, 1), (end, 0)])
    movement.sprite(picture(movement, fx.draw_sigil, colour, 100), start, end, "linear", z=z, parent=parent, **turning)


def _lightning_chain(rig):
    for i, colour in enumerate((SPARK, "#b9a8ff", "#8ff6ff"), 1):
        bolt = hits(rig.movement(f"attack1_{i}", 16), (-95, -85, 250, 72), {2: Hit.HOLD, 8: Hit.HOLD})
        # The game tilts a bolt up by as much as 15 degrees, so it is drawn dipping.
        fx.bolt(bolt, 0, (0, 0), (240, 46), colour, 15, 1.2)
        fx.bolt(bolt, 4, (0, 0), (190, 54), colour, 9, -0.6)
        fx.burst(bolt, 1, 235, 45, colour, 38)
        fx.sparks(bolt, 3, 235, 45, colour, 4, 50, 12)

    gather = rig.movement("attack1_4", 14)
    fx.ring(gather, 5, *STAFF_TIP, SPARK, 50, 9, inward=True)
    fx.glints(rig.movement("attack1_5", 16), 0, *STAFF_TIP, SPARK, 5, 40, 16)

    channel = rig.movement("attack1_6", 24, loop=True)
    x, y = STAFF_TIP
    channel.sprite(picture(channel, fx.draw_glow, SPARK), 0, 24, x=x, y=y, s=(1, 1.4, 1))
    channel.sprite(picture(channel, fx.draw_spark, SPARK), 0, 24, "linear", x=x, y=y, r=(0, 180), s=(1.6, 2.3, 1.6))


def _teleport(rig):
    for name, arriving in (("strike1_1", False), ("strike1_2", True)):
        blink = rig.movement(name, 22)
        heights = (0.75, 0.4) if arriving else (0.4, 0.9)
        pillar = dict(r=-90, sx=heights, sy=(2.4, 0.1), alpha=(0.7, 0.5, 0))
        blink.sprite(picture(blink, draw_beam, NOVA), 0, 14, **pillar)
        fx.ring(blink, 0, 0, 0, NOVA, 62, flatten=0.24, inward=not arriving)
        fx.glints(blink, 0, 0, -50, NOVA, 7, 70)


def _geyser(rig):
    geyser = hits(rig.movement("strike2_1", 32), (-62, -175, 62, 10), {5: Hit.HOLD, 10: Hit.JUGGLE})
    fx.ring(geyser, 0, 0, 0, WATER, 75, flatten=0.22)
    height = [(2, 0.1), (8, 1.1, "back"), (20, 1), (32, 0.3, "in")]
    geyser.sprite(picture(geyser, draw_geyser), 2, 32, sx=(0.7, 1.15, 1, 1.2), sy=height, alpha=[(22, 0.92), (32, 0)])
    fx.scatter(geyser, picture(geyser, draw_drop), 8, 0, -140, 6, 85, 22, (180, 360), aim=True, fall=50)


def _frost_burst(front, back):
    burst = hits(front.movement("strike3_1", 36), (-170, -215, 170, 125), {10: Hit.HOLD, 15: Hit.BLAST})
    burst.event("at_alwaysshake", 10)
    fx.ring(burst, 0, 0, -48, FROST, 120, 9, inward=True)
    fx.ring(burst, 9, 0, -48, FROST, 175)
    fx.glints(burst, 10, 0, -48, FROST, 10, 190, 24, size=1.4)

    flake = back.movement("strike3_1", 36)
    fx.flash(flake, 8, 0, -48, FROST, 200, 26)
    shard = picture(flake, draw_spike, FROST, density=2)
    for i, angle in enumerate(range(0, 360, 30)):
        size = (1.25, 0.8)[i % 2]
        (x0, x1), (y0, y1) = zip(polar(14, angle, 0, -48), polar(52, angle, 0, -48))
        growth = [(9, 0.2), (14, size, "back")]
        flake.sprite(shard, 9, 34, x=(x0, x1), y=(y0, y1), r=angle + 90, sx=0.7 * size, sy=growth, alpha=(1, 1, 1, 0))


def _fireball(rig):
    x, y = STAFF_TIP
    muzzle = rig.movement("impact1_1", 20)
    fx.ring(muzzle, 1, x, y, FIRE, 70, sx=(0.1, 0.35))
    fx.sparks(muzzle, 1, x, y, FIRE, 6, 90, fan=(-60, 60))

    landing = FIREBALL_STEPS + 1
    blows = {frame: Hit.PUSH for frame in range(2, 40, 9)} | {landing + 1: Hit.BLAST}
    ball = hits(rig.movement("impact1_2", 68), (0, -135, 165, 10), blows).steps("impact1offsetx", FIREBALL_STEPS, 1, 1)
    ball.event("at_alwaysshake", landing)
    flame = picture(ball, fx.draw_flame, FIRE, 110)
    for i, frame in enumerate(range(2, landing - 4, 3)):
        trailing = dict(x=(x + 20, x - 50), y=y + (-16, 14, 0)[i % 3], r=-90, s=(1, 0.5), alpha=FADE)
        ball.sprite(flame, frame, frame + 10, "linear", z=40, **trailing)
    growth = [(0, 0.3), (6, 1.15, "back")]
    ball.sprite(picture(ball, draw_fireball), 0, landing + 2, "linear", x=x + 12, y=y, r=(0, 900), s=growth)
    fx.smoke(ball, landing + 2, x, y, "#8a7080", 6, 100, 20, (0, 360), size=1.5, z=30)
    fx.burst(ball, landing, x, y, FIRE, 135, 16)
    fx.ring(ball, landing, x, y, FIRE, 130)
    fx.sparks(ball, landing, x, y, FIRE, 9, 160, 20, size=1.4)


def _thunder(rig):
    strike = hits(rig.movement("impact2_1", 28), (-75, -400, 75, 10), {4: Hit.HOLD, 9: Hit.HOLD}).event("at_shake", 4)
    cloud = picture(strike, fx.draw_puff, "#7f7fc8", 50)
    for x, y, size in ((-48, -338, 0.85), (50, -336, 0.8), (0, -350, 1.15)):
        strike.sprite(cloud, 0, 28, z=60, x=(0.5 * x, x), y=y, s=(0.6 * size, size), alpha=(1, 1, 1, 0))
    fx.bolt(strike, 3, (0, -335), (0, 0), LIGHTNING, 16, 2.1)
    fx.ring(strike, 4, 0, 0, LIGHTNING, 90, flatten=0.22)
    fx.burst(strike, 4, 0, -14, LIGHTNING, 70)
    fx.sparks(strike, 5, 0, -8, LIGHTNING, 6, 100, fan=(190, 350))


def _star_fountain(rig):
    basin = rig.movement("impact3_1", 60)
    rig.bone("basin", at=(200, 0), sy=0.16)
    _circle(basin, STARDUST, 165, "basin")

    spout = rig.movement("impact3_2", 22)
    spout.sprite(picture(spout, draw_beam, PINK), 0, 16, r=-90, sx=(0.2, 0.7), sy=(1.8, 0.3), alpha=FADE)
    fx.glints(spout, 1, 0, -10, STARDUST, 5, 130, 20, fan=(240, 300))

    comet = hits(rig.movement("impact3_3", 16, loop=True), (-58, -75, 58, 55), {4: Hit.JUGGLE, 12: Hit.JUGGLE})
    comet.sprite(picture(comet, draw_star, STARDUST), 0, 16, "linear", y=-16, r=(0, 216), s=(1.5, 1.75, 1.5))
    for frame in (0, 6):
        fx.glints(comet, frame, 0, -16, PINK, 3, 60, 10)

    fx.glints(rig.movement("impact3_4", 18), 0, 0, -10, STARDUST, 6, 70, 18)


def _nova(front, back):
    centre = (0, -72)
    pulses = range(6, 38, 9)
    swell = hits(front.movement("impact4_1", 48), (0, -290, 240, 10), dict.fromkeys(pulses, Hit.HOLD), both_sides=True)
    for frame in pulses:
        fx.ring(swell, frame - 3, *centre, NOVA, 240, 14)
    for i, angle in enumerate(range(-200, 40, 30)):
        fx.bolt(swell, 4 + i * 3 % 8 * 4, polar(50, angle, *centre), polar(225, angle, *centre), NOVA, 9, 0.8)

    blast = front.movement("impact4_2", 66).event("at_alwaysshake", 42).event("at_slow", 46)
    hits(blast, (0, -340, 310, 10), {42: Hit.HOLD, 46: Hit.BLAST}, both_sides=True)
    blast.sprite(picture(blast, draw_sphere, NOVA), 40, 60, y=centre[1], s=(0.6, 3.1), alpha=FADE)
    fx.ring(blast, 41, 0, 0, PINK, 340, 22, flatten=0.16)
    fx.sparks(blast, 41, *centre, NOVA, 14, 340, 22, size=2.2)

    core = back.movement("impact4_1", 48)
    _circle(core, NOVA, 240)
    size = [(0, 0.3), (10, 1.2, "back"), (32, 1.4), (41, 0.4, "in")]
    core.sprite(picture(core, draw_galaxy, density=2), 0, 42, "linear", y=centre[1], r=(0, 400), s=size)
    core.sprite(picture(core, fx.draw_sigil, NOVA, 100), 0, 42, "linear", y=centre[1], r=(0, -200), s=size)


def _ice_thorns(rig):
    thorn = hits(rig.movement("impact5_1", 38), (-80, -185, 80, 10), {3: Hit.HOLD, 8: Hit.JUGGLE}).event("at_shake", 3)
    for frame, x, height, lean in ((1, 0, 185, 6), (2, -30, 110, -18), (3, 32, 120, 24), (0, -8, 62, -4)):
        spike(thorn, frame, x, FROST, height, lean, 34)
    fx.smoke(thorn, 1, 0, -6, "#f0fcff", 4, 70, fan=(170, 370), size=0.8)
    fx.glints(thorn, 5, 0, -110, FROST, 5, 90, 26)


def _star_gate(rig):
    rig.bone("gate", at=GATE, sx=0.42)
    opening = rig.movement("impact6_1", 27)
    galaxy = picture(opening, draw_galaxy, density=2)
    circle = picture(opening, fx.draw_sigil, STARDUST, 100)
    torrent = rig.movement("impact6_2", 76).event("at_bullet_h2_impact6", *range(5, 60, 10))
    for name, size in ((circle, 1), (galaxy, 1.1)):
        opening.sprite(name, 0, 27, parent="gate", r=(-180, 0), s=(0.1, size))
        torrent.sprite(name, 0, 76, "linear", parent="gate", r=(0, 540), s=[(64, size), (76, 0.05, "in")])
    x, y = GATE
    place_box(torrent, "hit1", x - 10, y - 25, x + 10, y + 45).event("at_alwaysshake", 5, 35)
    for frame in range(4, 56, 10):
        stars = picture(torrent, draw_star, (STARDUST, PINK, SPARK)[frame % 3])
        fx.scatter(torrent, stars, frame, x, y, 3, 600, 22, (-9, 7), size=0.8)

    ray = hits(rig.movement("impact6_3", 20), (-110, -90, 620, 105), {3: Hit.HOLD, 8: Hit.HOLD})
    ray.sprite(
        picture(ray, draw_beam, NOVA),
        0,
        20,
        sx=[(0, 0.3), (4, 2.05, "out")],
        sy=(2, 3.4, 2.2, 0.1),
        alpha=(1, 1, 1, 0),
    )
    ray.sprite(picture(ray, draw_lance, STARDUST), 0, 12, "linear", x=(200, 640), alpha=FADE)
    fx.burst(ray, 0, 6, 0, STARDUST, 55)


def bake(pack):
    front, back = projectile_rig(pack, "h01_1"), projectile_rig(pack, "h01_2")
    for add in (_lightning_chain, _teleport, _geyser, _fireball, _thunder, _star_fountain, _ice_thorns, _star_gate):
        add(front)
    _frost_burst(front, back)
    _nova(front, back)
    save_projectiles(front, HARMLESS, loops=("attack1_6", "impact3_3"))
    save_projectiles(back, harmless=back.movements)
