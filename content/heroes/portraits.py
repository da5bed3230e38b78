"""The heroes as still drawings, for windows and banners. `hero` is 0 for the warrior and 1 for the mage."""

from contextlib import ExitStack

from content.heroes import looks, skeleton
from content.heroes.gear.hats import HATS
from content.heroes.gear.staves import STAVES
from content.heroes.gear.swords import SWORDS
from content.heroes.skeleton import Stance
from content.kit.canvas import at

LOOKS = (looks.WARRIOR, looks.MAGE)
WEAPONS = (SWORDS, STAVES)
STANDING = (
    Stance(crouch=1.5, lean=2),
    Stance(crouch=0, far_arm=(55, 85), weapon=20, foot=(-6, 0), far_foot=(7, 0), wind=20),
)
HEROIC = (
    Stance(
        crouch=4,
        lean=8,
        arm=(-60, -10),
        far_arm=(70, 85),
        weapon=40,
        foot=(-14, 0),
        far_foot=(14, 0),
        wind=40,
        mood="joy",
    ),
    Stance(
        lean=-4,
        nod=-4,
        arm=(-70, -100),
        far_arm=(80, 110),
        weapon=24,
        foot=(-12, 7),
        far_foot=(4, 0),
        wind=45,
        mood="joy",
    ),
)


def portrait(hero, mood="calm", hat=None):
    """The head round the origin, about 76 points across. `mood` is one of `looks.MOODS`, `hat` an index of `HATS`."""
    LOOKS[hero].back_hair()
    if hat is not None:
        HATS[hat].back()
    looks.head(LOOKS[hero], mood)
    if hat is not None:
        HATS[hat].front()


def figure(hero, stance=None, weapon=0, hat=None):
    """The whole hero with feet at the origin, about 110 points tall. `stance` may be `HEROIC[hero]`."""
    stance = stance or STANDING[hero]
    pose = skeleton.bones(stance)
    joints = {joint.name: joint for joint in skeleton.joints(LOOKS[hero])}
    drawings = {name: joint.draw for name, joint in joints.items()}
    drawings["head"] = drawings["head"][stance.mood]
    if weapon is not None:
        drawings["1"] = WEAPONS[hero][weapon].draw
    if hat is not None:
        drawings["0"], drawings["0_1"] = HATS[hat].front, HATS[hat].back

    def move_to(name, stack):
        joint, bent = joints[name], pose.get(name, {})
        if joint.parent:
            move_to(joint.parent, stack)
        x, y = joint.at[0] + bent.get("x", 0), joint.at[1] + bent.get("y", 0)
        stack.enter_context(at(x, y, bent.get("r", 0), (bent.get("sx", 1), bent.get("sy", 1))))

    for name in sorted(joints, key=lambda name: pose.get(name, {}).get("z", joints[name].z)):
        if drawings[name]:
            with ExitStack() as stack:
                move_to(name, stack)
                drawings[name]()
