"""What the dragon's attacks let loose. Every blow lands on a marked spot, with room to stand between the spots."""

import math

from content.bosses import omens
from content.bosses.dragon.moves import CLAW_SLAM, FLAME, FROST, HEAD_ELEMENTS, PARTS, SCALE, THUNDER, movement_name
from content.bosses.figure import add_unit_box, strike
from content.kit import effects
from content.kit.canvas import at, glow, piece
from content.kit.palette import FIRE, light
from content.kit.rig import P, Rig
from content.kit.shapes import oval

HALF_SPOT = 62
FIRST_BLOW, BLOW_GAP = 78, 12
MOUTH = (0, -260)
SKY = -760
ART = dict(parent="art")


def draw_fireball():
    """Flies along +x."""
    with at(26, 0, -90, (0.8, 1.25)):
        effects.draw_flame(FIRE, 130)
    glow(0, 0, 50, FIRE, 0.7)
    piece(oval(0, 0, 24), light("#ffc53d", 0.6), 0, "#ffc53d", 3)


def fire(movement, frame, x, source):
    heading = math.degrees(math.atan2(-source[1], x - source[0]))
    ball = effects.picture(movement, draw_fireball)
    movement.sprite(ball, frame - 16, frame, "linear", x=(source[0], x), y=(source[1], -24), r=heading, **ART)
    flames = [effects.picture(movement, effects.draw_flame, FIRE, 130, lean) for lean in (-8, 0, 8, 0)] * 2
    for offset, size in ((-38, 0.75), (38, 0.85), (0, 1.3)):
        movement.sprite(flames, frame, frame + 30, x=x + offset, y=0, s=(0.4, size, size, 0.2), **ART)
    effects.burst(movement, frame, x, -30, FIRE, 110, **ART)


def thunder(movement, frame, x, source):
    effects.bolt(movement, frame - 2, source, (x, 0), THUNDER.colour, 18, 2.4, **ART)
    omens.quake(movement, frame, x, THUNDER.colour, 90, **ART)


def ice(movement, frame, x, source):
    shot = effects.picture(movement, effects.draw_spark, FROST.colour, 36)
    movement.sprite(shot, frame - 16, frame - 2, "linear", x=(source[0], x), y=(source[1], 0), r=(0, 180), **ART)
    omens.erupt(movement, frame, x, FROST.colour, height=230, **ART)


BLOWS = {FLAME: fire, THUNDER: thunder, FROST: ice}


def missile_rig(pack, name):
    rig = Rig(pack, name, density=1.5)
    rig.bone("art")
    rig.bone("boxes", s=1 / SCALE)
    add_unit_box(rig, "hit", "boxes")
    return rig


def barrage(rig, name, element, spots, source=None):
    """Blows from `source`, or else from the sky, one spot after another."""
    movement = rig.movement(name, FIRST_BLOW + BLOW_GAP * len(spots) + 24).hold(art=P(s=1 / SCALE))
    for i, x in enumerate(spots):
        frame = FIRST_BLOW + BLOW_GAP * i
        omens.warn(movement, 14 + 6 * i, frame, x - HALF_SPOT, x + HALF_SPOT, **ART)
        BLOWS[element](movement, frame, x, source or (0.8 * x, SKY))
        strike(
            movement, frame + 1, x - HALF_SPOT, x + HALF_SPOT, 230 if element is FROST else 520, element is not FLAME
        )


def crystal_wave(rig, name, side, spots):
    # The game draws a claw's wave at 1.5 times its size.
    wave = rig.movement(name, CLAW_SLAM + BLOW_GAP * len(spots) + 30).hold(art=P(s=1 / 1.5))
    for i, spot in enumerate(spots, 1):
        frame, x = CLAW_SLAM + BLOW_GAP * i, side * spot
        omens.warn(wave, 14 + 6 * i, frame - 2, x - HALF_SPOT, x + HALF_SPOT, **ART)
        omens.erupt(wave, frame, x, omens.CRYSTAL, height=170, **ART)
        strike(wave, frame, x - HALF_SPOT, x + HALF_SPOT, 170)


def bake_attacks(pack):
    rig = missile_rig(pack, "eb00_5")
    for number, element in enumerate(HEAD_ELEMENTS, 1):
        fierce = number > 3
        for head in ("headl", "headr"):
            # A side head is called on when the hero is on the far side.
            spots = (-110, 110, 330, 550, 740) if fierce else (160, 400, 640)
            barrage(rig, movement_name(f"attack{number}", head), element, [-PARTS[head] * x for x in spots])
        spots = (-440, -220, 0, 220, 440) if fierce else (-220, 0, 220)
        barrage(rig, movement_name(f"attack{number}", "headm"), element, spots, MOUTH)
    for number, spots in enumerate(((540,), (520, 730), (470, 600, 730)), 1):
        for claw in ("arml", "armr"):
            crystal_wave(rig, movement_name(f"attack{number}", claw), PARTS[claw], spots)
    rig.save(loops=())


def bake_claw_shard(pack):
    rig = missile_rig(pack, "eb00_4")
    shard = rig.movement("level1", 80)
    omens.warn(shard, 0, 50, -48, 48)
    omens.erupt(shard, 52, 0, omens.CRYSTAL, 100, 140)
    strike(shard, 52, -48, 48)
    rig.save(loops=())


def bake(pack):
    bake_attacks(pack)
    bake_claw_shard(pack)
    for number, element in enumerate(BLOWS, 1):
        rig = missile_rig(pack, f"eb00_{number}")
        barrage(rig, element.name, element, [0])
        rig.save(loops=())
