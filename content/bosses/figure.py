"""What every boss's armature is built from."""

from dataclasses import dataclass, field

from content.kit import effects, motions
from content.kit.canvas import at, clip, flat, glow, line, linear, piece
from content.kit.palette import INK, WHITE, light, mix
from content.kit.rig import P, Rig
from content.kit.shapes import oval, polygon

TIER_SUFFIXES = ("", "_b", "_c")
MOODS = ("calm", "shout", "hurt", "dead")
HURT = {"face": "hurt"}
LOOPS = ("move", "flydown")


@dataclass
class Part:
    """A cut-out, drawn in the coordinates of the whole figure. `draw` may be a dict of pictures to switch between."""

    name: str
    draw: object
    joint: tuple
    parent: str = "body"
    rest: dict = field(default_factory=dict)


def moods(draw):
    return {mood: lambda mood=mood: draw(mood) for mood in MOODS}


def draw_figure(parts):
    """The figure at rest, with its feet at the origin."""
    for part in parts:
        if part.draw:
            (next(iter(part.draw.values())) if isinstance(part.draw, dict) else part.draw)()


def add_parts(rig, parts):
    for part in parts:
        rig.bone(part.name, part.draw, part.joint, part.parent, **part.rest)


def add_unit_box(rig, name, parent=None):
    """A box that `place_box` stretches to wherever a movement wants it."""
    rig.box(name, 0, -1, 1, 1, parent, on=False)


def place_box(movement, name, frame, left, right, height, lift=0):
    channels = dict(x=left, y=-lift, sx=right - left, sy=height)
    return movement.track(name, **{channel: [(frame, value, "hold")] for channel, value in channels.items()})


def strike(movement, frame, left, right, height=140, heavy=False, lift=0):
    """Hurts whoever stands between `left` and `right` at `frame`. A heavy blow knocks him away."""
    place_box(movement, "hit", frame - 1, left, right, height, lift)
    movement.show("hit", frame - 1, min(frame + 2, movement.frames))
    return movement.event("attack_rect2" if heavy else "attack_rect", frame)


def boss_rig(pack, name, parts, size, shadow=0, centre=0):
    """`centre` is the height about which the body turns."""
    rig = Rig(pack, name, in_place=True)
    rig.bone("shadow", (lambda: flat(oval(0, 1, shadow, 8), INK, 0.28)) if shadow else None)
    rig.bone("body", at=(0, -centre))
    add_parts(rig, parts)
    rig.body_box("block", *size)
    rig.body_box("ignore", size[0] + 20, size[1] + 20)
    add_unit_box(rig, "hit")
    return rig


def add_reactions(rig, colour, hurt=HURT, limp=None):
    """Every answer to a blow, and the death. `limp` poses the limbs of the fallen boss."""
    reactions = motions.hit_reactions(rig, hurt=hurt, steps=motions.BOSS_STEPS, tilt=26, fall_loops=True)
    for name in ("blast", "highblast", "pursuit", "flydown"):
        reactions[name].hold(shadow=P(alpha=0))
    for side in (-50, 50):
        effects.smoke(reactions["landing"], 3, side, -6, reach=70, count=4)

    sunk = -rig.bones["body"].origin[1]
    die = rig.movement("die", 96, blend=5).show("face", 0, image="hurt").show("face", 44, image="dead")
    for i, frame in enumerate(range(5, 41, 5)):
        die.pose(frame, **{**hurt, "body": P(5 if i % 2 else -7, squash=1 - 0.012 * i)})
        effects.burst(die, frame, (i * 67) % 130 - 65, -50 - (i * 89) % 150, colour, 46)
    fallen = {**hurt, **(limp or {})}
    die.pose(52, "in", **fallen, body=P(-8, y=0.5 * sunk, squash=1.25))
    die.pose(76, **fallen, body=P(-10, y=0.5 * sunk, squash=1.2))
    die.pose(90, "in", **fallen, body=P(-10, y=0.7 * sunk, squash=1.5, alpha=0))
    die.track("shadow", alpha=[(76, 1), (90, 0)])
    effects.ring(die, 52, 0, -4, colour, 190, flatten=0.22)
    effects.smoke(die, 74, 0, -30, count=9, reach=130, size=1.8, frames=22)
    effects.glints(die, 72, 0, -80, colour, 10, 170, size=1.5)
    return reactions


def glare(x, y, iris, mood, size=1, flip=False, white=WHITE, slit=False):
    """A boss's eye, about 24 points wide. Its brow slopes down to the right, or to the left if `flip`."""
    with at(x, y, scale=size, flip=flip):
        if mood == "hurt":
            return line("M-9 -8L9 1L-9 7", width=4)
        if mood == "dead":
            return line("M-8 -8L8 8M8 -8L-8 8", width=4)
        shape = "M-11 -11L12 -2C13 15 -16 16 -11 -11Z"
        piece(shape, white, 0, width=1.5)
        with clip(shape), at(-2.5 if flip else 2.5, 2, flip=flip):
            radius = 5 if mood == "shout" else 7.2
            piece(
                oval(0, 0, radius, radius * 1.2),
                linear(0, -8, 0, 8, mix(iris, INK, 0.5), iris, light(iris)),
                0,
                width=0.7,
            )
            flat(oval(0.3, 0, radius * (0.25 if slit else 0.48), radius * (0.9 if slit else 0.62)), INK)
            flat(oval(2.4, -1.6, 2) + oval(-2.6, 4, 1), WHITE)
        flat(polygon((-15, -15), (14, -4.5), (14, 0), (-13, -9.5)), INK)


def blazing_eye(x, y, colour, mood, size=1, flip=False):
    """An eye that is only a light in a dark socket."""
    with at(x, y, scale=size, flip=flip):
        piece("M-13 -8L12 -2L9 8L-8 8Z", INK, 0, width=1)
        if mood == "dead":
            return
        shape = "M-9 1L9 2L7 4L-7 4Z" if mood == "hurt" else "M-9.5 -4.5L9 0L7 5.5L-6 5.5Z"
        glow(0, 1, 30 if mood == "shout" else 20, colour, 0.75)
        flat(shape, colour)
        with at(0, 0.5, scale=0.6):
            flat(shape, WHITE)
