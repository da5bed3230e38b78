"""A hero's armature, and the movements in which both heroes act alike."""

import math

from content.heroes import skeleton
from content.heroes.gear.skins import DENSITY
from content.kit import effects
from content.kit.canvas import at, flat, radial
from content.kit.palette import INK
from content.kit.rig import Rig
from content.kit.shapes import oval

STATES = (
    *("0_stand", "1_move", "2_ladder", "3_climb", "4_jump", "5_jumpd", "6_flydown", "7_landing", "8_hit", "9_blast"),
    *("10_dead", "11_attack1", "12_atpass1", "13_attack2", "14_atpass2", "15_attack3", "16_atpass3"),
    *("17_strike1", "18_stpass1", "19_strike2", "20_stpass2", "21_strike3", "22_stpass3"),
    *(f"{21 + 2 * skill + i}_{stage}{skill}" for skill in range(1, 7) for i, stage in enumerate(("compact", "impact"))),
)
ALWAYS_LOOPING = ("0_stand", "1_move", "2_ladder", "6_flydown")
BODY_SIZE = (44, 96)
WIND_UP_FRAMES = 26


def draw_shadow():
    with at(scale=(1, 0.2)):
        flat(oval(0, 0, 30), radial(0, 0, 30, (INK, 0.32), (INK, 0.28, 0.7), (INK, 0)))


class Body:
    """The armature of one hero, posed in stances."""

    def __init__(self, pack, name, look, weapon, afterimages, standing):
        self.standing = standing
        self.afterimages = afterimages
        self.rig = rig = Rig(pack, name, density=1)
        rig.bone("shadow", draw_shadow, hidden=True, z=-5)
        for joint in skeleton.joints(look):
            draw = weapon if joint.name == "1" else joint.draw
            rig.bone(joint.name, draw, joint.at, joint.parent, density=DENSITY, z=joint.z)
        for bone in afterimages:
            rig.bone(bone, weapon, parent="grip", hidden=True, z=-4)
        rig.bone("floor", sy=0.24)
        rig.body_box("block", *BODY_SIZE)
        rig.box("hit1", 0, -100, 100, 100)

    def act(self, state, frames, *keys, loop=False, blend=2):
        """A movement from keys (frame, stance) or (frame, stance, easing). `state` is a number or a name."""
        movement = self.rig.movement(STATES[state] if isinstance(state, int) else state, frames, loop, blend)
        for (frame, stance, *ease), (_, following, *_) in zip(keys, keys[1:] + keys[-1:]):
            # A weapon on its way behind the head must not cross the face.
            movement.pose(frame, *ease, **skeleton.bones(stance.but(behind=stance.behind or following.behind)))
        return movement

    def cycle(self, state, frames, stance_at, keys=8, blend=5):
        """A loop from a function of the phase, in radians."""
        phases = [(round(frames * i / keys), stance_at(math.tau * i / keys), "linear") for i in range(keys + 1)]
        return self.act(state, frames, *phases, loop=True, blend=blend)

    def recover(self, state, frames, stance, to=None):
        """Lingers in the follow-through, then relaxes."""
        settled = stance.but(wind=stance.wind * 0.4, crouch=stance.crouch * 0.8, squash=1)
        keys = (0, stance), (frames // 2, settled), (frames, to or self.standing)
        return self.act(state, frames, *keys, blend=0)

    def wind_up(self, state, stance, colour, *keys, frames=WIND_UP_FRAMES):
        """Gathers light for a skill."""
        tense = stance.but(wind=stance.wind + 35, crouch=stance.crouch + 2)
        movement = self.act(state, frames, (0, self.standing), (7, stance, "out"), (22, tense), *keys)
        effects.flash(movement, 0, 0, -52, colour, 100, 24, z=-1)
        effects.ring(movement, 2, 0, -52, colour, 110, 18, inward=True, z=-1)
        effects.glints(movement, 6, 0, -50, colour, 3, 16, 18, parent="grip", size=1.5)
        return movement

    def blur(self, movement, start, end, turn=1):
        """Afterimages trail the weapon, which is swinging clockwise if `turn` is 1."""
        for i, bone in enumerate(self.afterimages, 1):
            movement.show(bone, start, end)
            movement.track(bone, r=[(start, -24 * i * turn), (end, -4 * i * turn)], alpha=[(0, 0.45 / i)])
        return movement

    def save(self, loops=()):
        self.rig.save(loops={*ALWAYS_LOOPING, *loops}, needs=(*STATES, "block", "hit1", "0", "0_1", "1", "2"))

    def add_shared_movements(self, running, falling):
        self._stand()
        self._run(running)
        self._climb()
        self._jump(falling)
        self._suffer()

    def _stand(self):
        s = self.standing

        def breathing(phase):
            breath, after = math.sin(2 * phase), math.sin(2 * phase - 0.9)
            arms = dict(arm=(s.arm[0] - 3 * after, s.arm[1]), far_arm=(s.far_arm[0] + 3 * after, s.far_arm[1]))
            sway = dict(nod=1.5 * after, weapon=s.weapon + 2.5 * after, wind=s.wind + 8 * math.sin(2 * phase - 1.6))
            return s.but(crouch=s.crouch + 1.1 * breath, **arms, **sway)

        stand = self.cycle(0, 160, breathing, keys=20, blend=6).show("shadow")
        stand.track("head", image=[(0, "calm"), (110, "blink"), (117, "calm")])

    def _run(self, s):
        def striding(phase):
            swing, step = math.cos(phase), math.sin(phase)
            feet = dict(foot=(-2 + 14 * swing, 1 + 9 * max(0, -step)), far_foot=(2 - 14 * swing, 1 + 9 * max(0, step)))
            arms = dict(arm=(-20 - 45 * swing, 35 - 55 * swing), far_arm=tuple(a + 9 * swing for a in s.far_arm))
            bob = dict(rise=3.5 * swing**2 - 1, nod=2 * math.sin(2 * phase), wind=s.wind + 11 * math.sin(2 * phase))
            return s.but(weapon=s.weapon - 5 * swing, **feet, **arms, **bob)

        self.cycle(1, 28, striding, keys=14, blend=4).show("shadow")

    def _climb(self):
        def rung(phase):
            pull = math.sin(phase)
            arms = dict(arm=(100 + 30 * pull, 130 + 30 * pull), far_arm=(100 - 25 * pull, 120 - 25 * pull))
            return self.standing.but(foot=(0, 5 - 5 * pull), far_foot=(9, 5 + 5 * pull), weapon=25, nod=-8, **arms)

        self.cycle(2, 40, rung)
        over = self.standing.but(lean=28, crouch=6, far_foot=(14, 9))
        self.act(3, 24, (0, rung(0)), (12, over), (24, self.standing))

    def _jump(self, falling):
        s = self.standing
        rising = falling.but(arm=(-30, -20), foot=(-8, -2), far_foot=(9, 8), wind=-35, nod=-8, squash=0.93)
        tucked = falling.but(foot=(-6, 7), far_foot=(10, 9), wind=10)
        self.act(4, 26, (0, rising), (12, rising.but(squash=1)), (26, tucked))
        self.cycle(6, 16, lambda phase: falling.but(wind=falling.wind + 10 * math.sin(phase)), blend=8)
        low = s.but(crouch=7, lean=16, squash=1.12, arm=(-60, -40), foot=(-13, 0), far_foot=(13, 0), wind=45)
        landing = self.act(7, 12, (0, low), (3, low.but(crouch=8)), (12, s), blend=0)
        dust(landing.show("shadow"), 0)

    def _suffer(self):
        s = self.standing
        struck = s.but(
            x=-5, lean=-20, nod=-16, arm=(-70, -30), far_arm=(70, 100), far_foot=(12, 5), mood="hurt", wind=50
        )
        self.act(8, 18, (0, struck), (4, struck.but(lean=-26), "out"), (18, s), blend=0)

        thrown = struck.but(spin=-50, rise=16, foot=(2, 6), far_foot=(18, 9))
        skidding = s.but(crouch=8, lean=26, foot=(-17, 0), far_foot=(12, 0), mood="fierce", weapon=85)
        blast = self.act(9, 22, (0, struck), (7, thrown, "out"), (15, skidding, "in"), (22, s), blend=0)
        dust(blast, 14)

        limp = dict(lean=0, nod=6, arm=(10, 20), far_arm=(40, 10), weapon=178, behind=True, wind=-50, mood="down")
        lying = struck.but(spin=-84, rise=-30, foot=(-6, 0), far_foot=(2, 2), **limp)
        bounce = lying.but(rise=-20, spin=-92, far_foot=(14, 6))
        keys = (12, thrown.but(rise=26), "out"), (26, lying, "in"), (33, bounce, "out"), (40, lying, "in")
        dust(self.act(10, 80, (0, struck), *keys, blend=0), 26, -14)


def dust(movement, frame, x=0):
    for fan in ((180, 205), (335, 360)):
        effects.smoke(movement, frame, x, -4, count=2, reach=46, frames=16, fan=fan, size=0.5, z=20)
    return movement
