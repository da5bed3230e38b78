import tempfile
import unittest
from pathlib import Path

from tests.content.baking import PROJECT, bake, digests, write_times


class WholePackTest(unittest.TestCase):
    def test_cold_bakes_are_identical_and_a_repeat_rewrites_nothing(self):
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        first, second = scratch / "first", scratch / "second"
        for hash_seed, out in enumerate((first, second), 1):
            result = bake(PROJECT, out, hash_seed=hash_seed)
            self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual({name for name, _ in digests(first).items() ^ digests(second).items()}, set())

        before = write_times(first)
        repeat = bake(PROJECT, first)
        self.assertEqual((repeat.returncode, repeat.stdout), (0, ""))
        self.assertEqual(write_times(first), before)
