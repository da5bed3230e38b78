"""What the armatures of both heroes' blows and spells have in common."""

from enum import IntEnum

from content.kit.canvas import flat, glow, halo, line, linear, piece
from content.kit.effects import deep, picture
from content.kit.palette import WHITE, light, mix, shade
from content.kit.rig import Rig
from content.kit.rules import require
from content.kit.shapes import leaf, polygon

BOX_SIDE = 100


class Hit(IntEnum):
    """What a hit does to its victim."""

    PUSH = 1
    HOLD = 2
    BLAST = 3
    LAUNCH = 4
    JUGGLE = 5


def projectile_rig(pack, name):
    rig = Rig(pack, name, density=1.15)
    rig.bone("floor", sy=0.22)
    for bone in ("hit1", "hit2"):
        rig.box(bone, 0, 0, BOX_SIDE, BOX_SIDE, on=False)
    return rig


def place_box(movement, bone, left, top, right, bottom):
    size = dict(sx=(right - left) / BOX_SIDE, sy=(bottom - top) / BOX_SIDE)
    return movement.hold(**{bone: dict(x=left, y=top, image=0, **size)})


def hits(movement, area, blows, both_sides=False):
    """Hit events {frame: Hit} within `area` (left, top, right, bottom).

    An event wounds one monster for each box, so `both_sides` adds the mirror image as a box of its own.
    """
    left, top, right, bottom = area
    place_box(movement, "hit1", *area)
    if both_sides:
        place_box(movement, "hit2", -right, top, -left, bottom)
    for frame, hit in blows.items():
        movement.event(f"at{2 if both_sides else 1}_hit{hit.value}", frame)
    return movement


def save_projectiles(rig, harmless=(), loops=()):
    for name, movement in rig.movements.items():
        count = sum("_hit" in event for _, event in movement.events)
        if name in harmless:
            require(count == 0, f"{rig.name} {name}", "a spell with no damage factor has no hit event")
        else:
            require(count >= 2, f"{rig.name} {name}", "it has two hit events, as the dragon skips every other one")
    rig.save(loops)


def draw_lance(colour):
    """A streak of force, 200 long, that ends in a point at the origin."""
    body = "M0 0C-30 -14 -70 -17 -200 0C-70 17 -30 14 0 0Z"
    halo(body, colour, 8, 0.4)
    flat(body, linear(0, 0, -200, 0, deep(colour), deep(colour), (colour, 0.2)))
    flat(leaf(-3, 0, 170, 17, 180), colour)
    flat(leaf(-5, 0, 150, 9, 180), WHITE)
    for side in (-1, 1):
        flat(f"M-14 {9 * side}Q-50 {24 * side} -110 {30 * side}Q-50 {18 * side} -14 {9 * side}Z", light(colour), 0.9)


def draw_spike(colour):
    """A shard of rock or ice, 100 high, standing on the origin."""
    glow(0, -20, 44, light(colour), 0.4)
    piece(polygon((-19, 2), (-21, -36), (-10, -62), (3, -100), (17, -52), (21, 2)), colour, 0, shade(colour, 0.75), 1.4)
    flat(polygon((-19, 2), (-21, -36), (-10, -62), (3, -100), (-2, -46), (-5, 2)), shade(deep(colour), 0.12))
    flat(polygon((3, -100), (17, -52), (8, -36), (-2, -46)), mix(colour, WHITE, 0.7))
    line("M8 -36L10 -4M-2 -46L-13 -30", WHITE, 1, 0.6)


def spike(movement, frame, x, colour, height, lean=0, frames=22):
    """A shard that bursts from the ground, stands, and sinks back."""
    size, end = height / 100, min(movement.frames, frame + frames)
    growth = [(frame, 0.1), (frame + 4, size, "back"), (end - 6, size), (end, 0.3 * size, "in")]
    channels = dict(x=x, y=3, r=lean, sx=0.35 + 0.55 * size, sy=growth, alpha=[(end - 5, 1), (end, 0)])
    return movement.sprite(picture(movement, draw_spike, colour, density=2), frame, end, z=40, **channels)
