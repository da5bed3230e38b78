import json
import unittest

from content.kit.rig import P, Rig
from content.kit.rules import BrokenRule
from content.pipeline.pack import Pack


def new_rig():
    rig = Rig(Pack("test"), "imp", in_place=True)
    rig.bone("body", at=(0, -20))
    rig.bone("head", at=(5, -50), parent="body")
    rig.body_box("block", 40, 60)
    return rig


class RigTest(unittest.TestCase):
    def test_poses_are_written_as_absolute_keys_with_y_up(self):
        rig = new_rig()
        rig.movement("nod", 20, loop=True).pose(10, "out", head=P(y=4))
        name = rig.save(loops=["nod"])
        data = json.loads(rig.pack.finish()[0][name])
        self.assertEqual(data["bones"][1], {"name": "head", "parent": "body", "x": 5, "y": 30})
        self.assertEqual(data["bones"][2]["box"], [-20, 0, 40, 60])
        self.assertEqual(data["movements"][0]["tracks"], {"head": {"y": [[0, 30, "out"], [10, 26, "inOut"], [20, 30]]}})

    def test_broken_rules_are_refused(self):
        faults = {
            "does not loop": lambda rig: rig.movement("die", 10, loop=True),
            "events lie within": lambda rig: rig.movement("attack", 10).event("attack_rect", 11),
            '"tail" exists': lambda rig: rig.movement("wag", 10).pose(5, tail=20),
            "no smaller": lambda rig: rig.body_box("ignore", 40, 59),
        }
        for rule, spoil in faults.items():
            with self.subTest(rule), self.assertRaisesRegex(BrokenRule, f"imp.*{rule}"):
                rig = new_rig()
                spoil(rig)
                rig.save(loops=())
