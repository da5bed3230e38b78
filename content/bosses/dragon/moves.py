"""What the dragon's parts and their missiles must agree on."""

from collections import namedtuple

from content.kit.palette import FIRE, ICE

# The game draws the parts, and measures their boxes and those of all their missiles, at this scale.
SCALE = 2

# In the game's order, with the side that each is on.
PARTS = {"headl": -1, "headr": 1, "body": 1, "headm": 1, "arml": -1, "armr": 1}

Element = namedtuple("Element", "name colour")
FLAME, THUNDER, FROST = Element("fire", FIRE), Element("thunder", "#ffe45c"), Element("ice", ICE)
HEAD_ELEMENTS = (FLAME, THUNDER, FROST, FLAME, THUNDER, FROST)

# The frames at which a head lets go of its breath and a claw meets the floor, and where it does.
SPIT = 50
CLAW_SLAM = 56
SLAM_X = 250


def movement_name(action, part):
    return f"{action}_{list(PARTS).index(part)}_{part}"
