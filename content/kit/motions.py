"""Movements that most creatures share. Each returns its movement, so a species can add to it.

`body` is the bone that carries the rest. `hurt` is a pose held meanwhile, such as {"face": "hurt"}.
"""

from content.kit.rig import P

# How many displacement events the game reads from each kind of hit.
MONSTER_STEPS = {"normal": 6, "blast": 11, "highblast": 13, "pursuit": 8}
BOSS_STEPS = {"normal": 6, "blast": 6, "highblast": 8, "pursuit": 8}
FRAMES_PER_STEP = 2


def idle(rig, body="body", sway=(), name="stand", frames=60, loop=False, depth=0.035):
    """Breathing, with the bones in `sway` trailing it."""
    movement = rig.movement(name, frames, loop, blend=6).wave(body, squash=depth)
    for i, bone in enumerate(sway):
        movement.wave(bone, phase=-0.15 * (i + 1), r=4)
    return movement


def walk(rig, body="body", legs=(), arms=(), name="move", frames=32, loop=False, swing=30, bounce=3):
    """Two steps. Limbs are listed so that neighbours swing against each other."""
    movement = rig.movement(name, frames, loop, blend=4)
    movement.wave(body, 2, 0.25, P(y=-bounce / 2), y=-bounce / 2, squash=-0.03).wave(body, around=P(3), r=2)
    for limbs, amplitude in ((legs, swing), (arms, -0.7 * swing)):
        for i, limb in enumerate(limbs):
            movement.wave(limb, phase=i / 2, r=amplitude)
    return movement


def flap(movement, wings, beats=2, swing=32, body=None, bob=4):
    """Adds wing beats to any movement. Neighbouring wings turn opposite ways."""
    for i, wing in enumerate(wings):
        movement.wave(wing, beats, r=-swing if i % 2 else swing)
    return movement.wave(body, beats, 0.25, y=bob) if body else movement


def flinch(rig, body="body", hurt=None, name="normal", frames=22, steps=0, tilt=14):
    movement = rig.movement(name, frames).steps(f"{name}offsetxy", steps, 1, FRAMES_PER_STEP).hold(**hurt or {})
    movement.pose(3, "out", **{body: P(-tilt, x=-5, squash=0.88)})
    return movement.pose(round(frames * 0.6), **{body: P(tilt / 4, squash=1.06)}).pose(frames)


def knock_away(rig, name, steps, body="body", hurt=None, tilt=50):
    """One of "blast", "highblast" and "pursuit", with its offset events. It ends tilted, ready for `fall`."""
    frames = 2 + steps * FRAMES_PER_STEP
    movement = rig.movement(name, frames).steps(f"{name}offsetxy", steps, 1, FRAMES_PER_STEP).hold(**hurt or {})
    movement.pose(0, **{body: P(-0.2 * tilt, squash=1.2)}).pose(4, "out", **{body: P(-0.6 * tilt, squash=0.85)})
    return movement.pose(frames, "out", **{body: P(-tilt)})


def fall(rig, body="body", hurt=None, name="flydown", frames=20, loop=False, tilt=50):
    return rig.movement(name, frames, loop, blend=4).wave(body, around=P(-tilt), r=0.1 * tilt).hold(**hurt or {})


def land(rig, body="body", hurt=None, name="landing", frames=26, tilt=50):
    hurt = hurt or {}
    movement = rig.movement(name, frames).pose(0, **{**hurt, body: P(-0.5 * tilt)})
    movement.pose(4, "out", **{**hurt, body: P(-0.1 * tilt, squash=1.3)})
    return movement.pose(round(frames * 0.55), **{**hurt, body: P(y=-6, squash=0.92)}).pose(frames)


def die(rig, body="body", hurt=None, name="die", frames=40):
    """Swells, collapses and fades away."""
    movement = rig.movement(name, frames).hold(**hurt or {})
    movement.pose(round(frames * 0.2), "out", **{body: P(-10, y=-8, squash=0.85)})
    movement.pose(round(frames * 0.45), "in", **{body: P(-6, squash=1.3)})
    return movement.pose(frames, **{body: P(sx=1.5, sy=0.25, alpha=0)})


def hit_reactions(rig, body="body", hurt=None, steps=MONSTER_STEPS, tilt=50, fall_loops=False):
    """Every answer to a blow, from "normal" to "landing". Returns the movements by name."""
    movements = [
        flinch(rig, body, hurt, steps=steps["normal"], tilt=0.3 * tilt),
        flinch(rig, body, hurt, "stay", 18, tilt=0.3 * tilt),
        *(knock_away(rig, name, steps[name], body, hurt, tilt) for name in ("blast", "highblast", "pursuit")),
        fall(rig, body, hurt, loop=fall_loops, tilt=tilt),
        land(rig, body, hurt, tilt=tilt),
    ]
    return {movement.name: movement for movement in movements}
