"""The joints that both heroes share, and how a stance bends them."""

import math
from functools import partial
from typing import NamedTuple

from content.heroes import looks
from content.kit.rig import P

SPIN_HEIGHT = 50
HIP_HEIGHT = 24
HIP_TO_NECK = 28
NECK_TO_HEAD = 20
ARM = (10, 11)
LEG_LENGTH = 15
ANKLE_HEIGHT = 9
SHOULDERS = {"arm": (-7, -21), "far_arm": (10, -20)}
HIPS = {"leg": (-5, 1), "far_leg": (6, 1)}


class Joint(NamedTuple):
    name: str
    parent: str
    at: tuple
    z: int
    draw: object = None


def joints(look):
    """Parents come first. The weapon is in the far hand, which leads, so that it never hides the face."""
    return [
        Joint("root", None, (0, -SPIN_HEIGHT), 0),
        Joint("hips", "root", (0, SPIN_HEIGHT - HIP_HEIGHT), 0),
        Joint("torso", "hips", (0, 0), 10, look.torso),
        Joint("neck", "torso", (1, -HIP_TO_NECK), 0),
        Joint("back_hair", "neck", (0, -NECK_TO_HEAD), 2, look.back_hair),
        Joint("head", "neck", (0, -NECK_TO_HEAD), 12, {m: partial(looks.head, look, m) for m in looks.MOODS}),
        Joint("0", "head", (0, 0), 13),
        Joint("0_1", "head", (0, 0), -3),
        Joint("trail", "torso", (-7, -25), 1, look.trail[0]),
        Joint("trail_end", "trail", (-19, 0), 1, look.trail[1]),
        Joint("far_leg", "hips", HIPS["far_leg"], 6, look.thigh),
        Joint("far_foot", "root", (0, SPIN_HEIGHT - ANKLE_HEIGHT), 6, look.boot),
        Joint("leg", "hips", HIPS["leg"], 7, look.thigh),
        Joint("foot", "root", (0, SPIN_HEIGHT - ANKLE_HEIGHT), 7, look.boot),
        Joint("far_arm", "torso", SHOULDERS["far_arm"], 9, look.upper_arm),
        Joint("far_arm_low", "far_arm", (0, ARM[0]), 9, look.forearm),
        Joint("grip", "far_arm_low", (0, ARM[1]), 0),
        Joint("1", "grip", (0, 0), 15),
        Joint("far_fist", "grip", (0, 0), 16, look.fist),
        Joint("arm", "torso", SHOULDERS["arm"], 17, look.upper_arm),
        Joint("arm_low", "arm", (0, ARM[0]), 17, look.forearm),
        Joint("fist", "arm_low", (0, ARM[1]), 17, look.fist),
    ]


class Stance(NamedTuple):
    """A whole pose. Angles are clockwise, as seen on the screen before `spin`.

    An arm is (upper arm, forearm), each as degrees raised forward from hanging straight down. A foot is (x, lift) from
    the point under the hero, and its leg stretches to suit. `weapon` is 0 upright and 90 pointing ahead.
    """

    x: float = 0
    crouch: float = 1
    lean: float = 0
    nod: float = 0
    arm: tuple = (-35, -5)
    far_arm: tuple = (40, 70)
    weapon: float = 50
    foot: tuple = (-9, 0)
    far_foot: tuple = (9, 0)
    wind: float = 0
    mood: str = "calm"
    rise: float = 0
    spin: float = 0
    squash: float = 1
    behind: bool = False

    def but(self, **changes):
        return self._replace(**changes)


def bones(stance):
    """The stance as a pose for `Movement.pose`."""
    s = stance
    pose = {
        "root": P(s.spin, y=-s.rise),
        "hips": P(x=s.x, y=s.crouch),
        "torso": P(s.lean, squash=s.squash),
        "neck": P(s.nod - 0.5 * s.lean),
        "head": P(image=s.mood),
        "back_hair": P(0.22 * s.wind),
        "trail": P(min(s.wind, 40 + 0.2 * s.wind) - 32 - s.lean),
        "trail_end": P(0.4 * s.wind - 14),
        "grip": P(s.weapon + s.far_arm[1]),
        "1": P(z=-4 if s.behind else 15),
        "far_fist": P(z=9 if s.behind else 16),
    }
    for name, (upper, lower) in (("arm", s.arm), ("far_arm", s.far_arm)):
        pose[name], pose[f"{name}_low"] = P(-upper - s.lean), P(upper - lower)
    for leg, foot, (x, lift) in (("leg", "foot", s.foot), ("far_leg", "far_foot", s.far_foot)):
        dx, dy = x - s.x - HIPS[leg][0], HIP_HEIGHT - s.crouch - HIPS[leg][1] - ANKLE_HEIGHT - lift
        turn = -math.degrees(math.atan2(dx, max(dy, 2)))
        pose[leg] = P(turn, sy=max(0.6, math.hypot(dx, dy) / LEG_LENGTH))
        # A planted foot lies flat, and a lifted one follows its leg.
        pose[foot] = P(turn * min(0.8, lift / 6), x=x, y=-lift)
    return pose
