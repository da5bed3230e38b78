"""The dragon's armature. The game makes six of it, and each shows only the part whose movements it plays."""

from dataclasses import dataclass
from functools import partial

from content.bosses import omens
from content.bosses.dragon import limbs
from content.bosses.dragon.drawing import DRAGONS
from content.bosses.dragon.moves import CLAW_SLAM, HEAD_ELEMENTS, PARTS, SCALE, SLAM_X, SPIT, movement_name
from content.bosses.figure import TIER_SUFFIXES, add_unit_box, place_box, strike
from content.kit import effects
from content.kit.canvas import at
from content.kit.rig import Rig

# The dragon's room is seen from afar.
DENSITY = 1.5
FACES = ("calm", "shout", "dead")

SIDE_FALLEN = limbs.side_head(450, -52, 4, 8, arch=-70, root=-46, mood="dead")
MIDDLE_FALLEN = limbs.middle_head(0, -112, 7, mood="dead")
CLAW_FALLEN = limbs.claw(262, -40, (206, -38), (120, -44), -52)
BODY_FALLEN = limbs.body(0.18, 24, 0.5)


def faces(draw):
    return {mood: partial(draw, mood) for mood in FACES}


def side_head_bones(dragon):
    links = range(limbs.NECK_LINKS)
    return [
        *((f"outline{i}", partial(dragon.draw_neck_outline, i % 2 == 1), None) for i in links),
        *((f"neck{i}", dragon.draw_neck, None) for i in links),
        ("head", None, None),
        ("jaw", dragon.draw_side_jaw, "head"),
        ("skull", faces(dragon.draw_side_head), "head"),
    ]


def middle_head_bones(dragon):
    return [
        *((f"throat{i}", dragon.draw_throat, None) for i in reversed(range(limbs.THROAT_RINGS))),
        ("heart", dragon.draw_heart, None),
        ("head", None, None),
        ("jaw", dragon.draw_front_jaw, "head"),
        ("skull", faces(dragon.draw_front_head), "head"),
    ]


def claw_bones(dragon):
    return [
        ("upper", dragon.draw_upper_arm, None),
        ("fore", dragon.draw_forearm, None),
        ("hand", dragon.draw_hand, None),
    ]


def body_bones(dragon):
    return [
        ("mirror", None, None),
        ("otherWing", dragon.draw_wing, "mirror"),
        ("wing", dragon.draw_wing, None),
        ("tail", dragon.draw_tail, None),
        ("torso", dragon.draw_torso, None),
    ]


@dataclass
class Puppet:
    """One part within the rig: its bones, and the makings of its movements."""

    rig: Rig
    name: str
    side: int
    # Left, right, height and lift of what the heroes can hit, on the right-hand part.
    target: tuple

    def add_bones(self, bones, joints):
        self.rig.bone(self.name, parent="art", sx=self.side, alpha=0)
        for name, draw, parent in bones:
            rest = {"sx": -1} if name == "mirror" else {}
            parent = f"{self.name}_{parent}" if parent else self.name
            self.rig.bone(f"{self.name}_{name}", draw, joints.get(name, (0, 0)), parent, **rest)

    def span(self, left, right):
        return sorted((self.side * left, self.side * right))

    def move(self, action, poses, blend=6, solid=(0, None)):
        """`poses` are (frame, easing, pose), and the last ends the movement. The part can be hit while `solid`."""
        movement = self.rig.movement(movement_name(action, self.name), poses[-1][0], blend=blend)
        movement.hold(**{self.name: {"alpha": 1}})
        for frame, ease, pose in poses:
            movement.pose(frame, ease, **{f"{self.name}_{bone}": value for bone, value in pose.items()})
        for box in ("block", "ignore"):
            place_box(movement, box, 0, *self.span(*self.target[:2]), *self.target[2:])
            if solid:
                movement.show(box, *solid)
        return movement

    def life(self, up, breath, proud, fallen, period, landing_x):
        """The movements that all parts have. A fallen part has no box, so that it shields no other."""
        self.move("stand", [(0, "linear", up), (period // 2, "inOut", breath), (period, "inOut", up)])
        die = self.move("die", [(0, "linear", up), (16, "out", proud), (40, "in", fallen), (64, "linear", fallen)], solid=None)  # fmt: skip
        omens.quake(die, 40, landing_x, omens.DUST, 130, parent=self.name)
        rise = [(0, "linear", fallen), (10, "linear", fallen), (44, "inOut", proud), (58, "linear", proud), (78, "inOut", up)]  # fmt: skip
        effects.smoke(self.move("reborn", rise), 10, landing_x, -10, reach=170, count=7, size=1.8, parent=self.name)
        dead = self.move("dead", [(0, "linear", fallen), (110, "linear", fallen)], blend=24, solid=None)
        dead.wave(self.name, 9, x=2)


def animate_side_head(puppet):
    up, pose = limbs.side_head(), limbs.side_head
    roar = pose(450, -300, -34, 34, -300, mood="shout")
    puppet.life(up, pose(444, -130, 12, 6, -380), roar, SIDE_FALLEN, 54 + 2 * puppet.side, 500)

    hidden = pose(110, -170, -20, arch=-180, size=0.4)
    entry = [(0, "linear", hidden), (50, "linear", hidden), (110, "out", pose(440, -250, -8, arch=-330))]
    appear = puppet.move("appear", [*entry, (126, "back", roar), (180, "linear", roar), (206, "inOut", up)], blend=0)
    for frame in (126, 142, 158):
        effects.ring(appear, frame, 570, -350, "#ffffff", 220, 26, parent=puppet.name)

    drawn, spitting = pose(410, -290, -20, 12, -310), pose(440, -330, -52, 38, -290, mood="shout")
    biting = pose(455, -84, 14, 0, -370, size=1.08, mood="shout")
    poses = [(0, "linear", up), (28, "out", drawn), (SPIT - 6, "linear", drawn), (SPIT, "out", spitting)]
    poses += [(84, "linear", spitting), (106, "inOut", roar), (116, "in", biting), (132, "linear", biting), (154, "inOut", up)]  # fmt: skip
    for number, element in enumerate(HEAD_ELEMENTS, 1):
        attack = puppet.move(f"attack{number}", poses)
        omens.gather(attack, 16, SPIT, 560, -316, element.colour, 150, parent=puppet.name)
        jet = effects.picture(attack, omens.draw_comet, element.colour)
        for frame in range(SPIT, 80, 9):
            attack.sprite(jet, frame, frame + 14, "linear", parent=puppet.name, x=(570, 640), y=(-500, -900), r=-74)
            effects.burst(attack, frame, 545, -425, element.colour, 80, parent=puppet.name)
        omens.warn(attack, 76, 115, 390, 630, parent=puppet.name)
        omens.quake(attack, 116, 520, element.colour, 120, parent=puppet.name)
        strike(attack, 116, *puppet.span(390, 630), 200)
        for box in ("block", "ignore"):
            attack.track(box, y=[(4, -30), (28, -200, "out"), (106, -200), (116, -30, "in")])


def animate_middle_head(puppet):
    up, pose = limbs.middle_head(), limbs.middle_head
    puppet.life(up, pose(0, -400, jaw=4), pose(0, -450, jaw=40, mood="shout"), MIDDLE_FALLEN, 50, 0)
    drawn = pose(0, -462, jaw=14, size=0.92)
    left, right = (pose(x, -350, -x / 5, 46, 1.16, "shout") for x in (-36, 36))
    poses = [(0, "linear", up), (30, "out", drawn), (SPIT, "linear", drawn), (SPIT + 12, "out", left)]
    poses += [(116, "inOut", right), (146, "inOut", up)]
    for number, element in enumerate(HEAD_ELEMENTS, 1):
        attack = puppet.move(f"attack{number}", poses)
        omens.gather(attack, 14, SPIT + 4, 0, -384, element.colour, 190, parent=puppet.name)
        effects.flash(attack, SPIT + 10, 0, -250, element.colour, 110, 60, parent=puppet.name)


def animate_claw(puppet):
    up, pose = limbs.claw(), limbs.claw
    raised = pose(330, -390, (270, -250), tilt=-150, size=1.2)
    puppet.life(up, pose(elbow=(272, -154), shoulder=(150, -209)), raised, CLAW_FALLEN, 47 + puppet.side, 260)
    poised, down = pose(300, -420, (280, -275), tilt=-170, size=1.3), pose(SLAM_X, -56, (262, -170), size=1.25)
    poses = [(0, "linear", up), (28, "out", raised), (CLAW_SLAM - 8, "inOut", poised), (CLAW_SLAM, "in", down)]
    poses += [(CLAW_SLAM + 30, "linear", down), (CLAW_SLAM + 54, "inOut", up)]
    for number in (1, 2, 3):
        attack = puppet.move(f"attack{number}", poses)
        omens.warn(attack, 6, CLAW_SLAM, SLAM_X - 150, SLAM_X + 150, parent=puppet.name)
        omens.quake(attack, CLAW_SLAM, SLAM_X, omens.CRYSTAL, 150, parent=puppet.name)
        strike(attack, CLAW_SLAM + 1, *puppet.span(SLAM_X - 150, SLAM_X + 150), 220, heavy=True)
        attack.event(f"at_bullet_eb00_claw{number}_{'L' if puppet.side < 0 else 'R'}", CLAW_SLAM + 2)


def animate_body(puppet):
    puppet.life(limbs.body(), limbs.body(0.98, 4), limbs.body(1.06, -10, 1.06), BODY_FALLEN, 60, 0)


# For each kind of part: its bones, the joints that no pose gives, its box, its movements and its pose at rest.
# The body's box is out of reach, because it would take the hits meant for the parts before it.
SIDE_HEAD = (side_head_bones, {"jaw": (22, 16)}, (395, 595, 170, 30), animate_side_head, limbs.side_head)
CLAW = (claw_bones, {}, (160, 290, 130, 0), animate_claw, limbs.claw)
KINDS = {
    "headl": SIDE_HEAD,
    "headr": SIDE_HEAD,
    "body": (body_bones, {}, (-130, 130, 60, 250), animate_body, limbs.body),
    "headm": (middle_head_bones, {"jaw": (0, 40)}, (-75, 75, 220, 0), animate_middle_head, limbs.middle_head),
    "arml": CLAW,
    "armr": CLAW,
}


def portrait(tier=0):
    """The whole dragon, about 1220 by 640 points, standing on the origin."""

    def draw_children(bones, joints, pose, parent):
        for name, draw, _ in (bone for bone in bones if bone[2] == parent):
            placed = pose[name] if isinstance(pose.get(name), dict) else {}
            x, y = joints.get(name, (0, 0))
            scale = (placed.get("sx", 1), placed.get("sy", 1))
            with at(x + placed.get("x", 0), y + placed.get("y", 0), placed.get("r", 0), scale, name == "mirror"):
                if draw:
                    (draw["calm"] if isinstance(draw, dict) else draw)()
                draw_children(bones, joints, pose, name)

    for name, (bones, joints, _, _, at_rest) in KINDS.items():
        with at(flip=PARTS[name] < 0):
            draw_children(bones(DRAGONS[tier]), joints, at_rest(), None)


def bake(pack):
    for dragon, suffix in zip(DRAGONS, TIER_SUFFIXES):
        with pack.page(f"tier{dragon.tier}"):
            rig = Rig(pack, "eb00" + suffix, density=DENSITY)
            rig.bone("art", s=1 / SCALE)
            for box in ("block", "ignore", "hit"):
                add_unit_box(rig, box, "art")
            for name, (bones, joints, target, animate, _) in KINDS.items():
                puppet = Puppet(rig, name, PARTS[name], target)
                puppet.add_bones(bones(dragon), joints)
                animate(puppet)
            rig.save(loops=())
