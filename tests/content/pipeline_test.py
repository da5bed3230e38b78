import itertools
import json
import os
import pty
import random
import shutil
import tempfile
import unittest
from pathlib import Path

import numpy as np

from content.kit import canvas, shapes
from content.pipeline import atlas, pixels
from content.pipeline.pack import Pack
from tests.content.baking import PROJECT, bake


class PipelineTest(unittest.TestCase):
    """Bakes a small pack of its own with the real pipeline."""

    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = self.project / "content", self.project / "out"
        for library in ("kit", "pipeline"):
            shutil.copytree(PROJECT / "content" / library, self.content / library)
        for name in ("__init__.py", "__main__.py"):
            shutil.copy(PROJECT / "content" / name, self.content)

    def module(self, name, statement, imports=""):
        (self.content / f"{name}.py").write_text(f"{imports}\ndef bake(pack):\n    {statement}\n")

    def baked_modules(self, *options):
        """Those that the bake put in the cache anew."""
        cached = lambda: set(Path(f"{self.out}.cache").glob("*/*"))
        before = cached()
        result = bake(self.project, self.out, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {folder.parent.name for folder in cached() - before}

    def test_the_bake_counts_its_modules_on_one_line_and_names_only_the_slow_ones(self):
        for name in ("quick", "brisk"):
            self.module(name, f"pack.file('{name}.txt', '')")
        self.module("slow", "time.sleep(SLOW_SECONDS)", "import time\nfrom content.pipeline.bake import SLOW_SECONDS")
        result = bake(self.project, self.out)
        self.assertRegex(result.stdout, r"\Abaked 3 of 3 modules in [\d.]+ s\n  slow took [\d.]+ s\n\Z")

        # On a terminal the same line counts up as the modules are done.
        (self.content / "slow.py").unlink()
        self.module("quick", "pack.file('quick.txt', 'again')")
        self.module("brisk", "pack.file('brisk.txt', 'again')")
        shown, terminal = pty.openpty()
        self.assertEqual(bake(self.project, self.out, stdout=terminal).returncode, 0)
        os.close(terminal)
        text = b""
        while True:
            try:
                text += os.read(shown, 4096)
            except OSError:  # All has been read once the other end is closed.
                break
        os.close(shown)
        text = text.decode()
        self.assertRegex(
            text, r"\A\rbaked 1 of 2 modules\rbaked 2 of 2 modules\rbaked 2 of 2 modules in [\d.]+ s\r\n\Z"
        )

    def test_a_change_rebakes_only_the_modules_that_reach_it(self):
        (self.content / "inner.py").write_text("WORD = 'old'")
        (self.content / "outer.py").write_text("from .inner import WORD")
        self.module("user", "pack.file('word.txt', outer.WORD)", "from content import outer")
        self.module("other", "pack.file('other.txt', '')")
        self.assertEqual(self.baked_modules(), {"user", "other"})
        (self.content / "inner.py").write_text("WORD = 'new'")
        self.assertEqual(self.baked_modules(), {"user"})
        self.assertEqual((self.out / "word.txt").read_text(), "new")

    def test_only_its_own_stale_files_are_removed(self):
        for name in ("kept", "renamed", "deleted"):
            self.module(name, f"pack.file('{name}.txt', '')")
        self.baked_modules()
        (self.out / "foreign.txt").touch()
        (self.content / "deleted.py").unlink()
        self.module("renamed", "pack.file('new.txt', '')")
        self.baked_modules("--only", "renamed")
        self.assertEqual({path.stem for path in self.out.glob("*.txt")}, {"kept", "new", "foreign"})

    def test_every_fault_is_named_and_sound_modules_still_bake(self):
        self.module("sound", "pack.file('twice.txt', '')")
        self.module("twin", "pack.file('twice.txt', '')")
        self.module("crash", "1 / 0")
        self.module("rule", "require(False, 'slime', 'it has eyes')", "from content.kit.rules import require")
        self.module("layout", "pack.json('u.json', {'type': 'node', 'children': [{'image': 'lost.png'}]})")
        result = bake(self.project, self.out)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout, r"\Abaked 3 of 5 modules in [\d.]+ s, 2 failed\n\Z")
        for message in ("twice.txt: baked by both", "crash failed", "slime breaks the rule: it has eyes", "lost.png"):
            self.assertIn(message, result.stderr)
        self.assertTrue((self.out / "u.json").exists())

    def test_a_trimmed_picture_is_held_at_its_origin(self):
        imports = "from content.kit import canvas, shapes"
        self.module("part", "pack.image('p.png', lambda: canvas.flat(shapes.box(-4, -30, 10, 20), '#ffffff'))", imports)
        self.baked_modules()
        entry = json.loads((self.out / "atlas.json").read_text())["pages"][0]["images"]["p.png"]
        self.assertEqual((entry["rect"][2:], entry["pivot"]), ([22, 42], [4.5, -9.5]))


class AtlasTest(unittest.TestCase):
    def test_every_picture_gets_a_place_of_its_own_on_a_page_within_the_limit(self):
        rng = random.Random(1)
        sizes = {key: (rng.randint(5, 500), rng.randint(5, 500)) for key in range(150)} | {150: (3000, 40)}
        for most in (None, 120_000, 400_000):
            placed = []
            for (width, height), places in atlas.arrange(sizes, most):
                placed += places
                edges = [(x, y, x + sizes[key][0], y + sizes[key][1]) for key, (x, y) in places.items()]
                self.assertTrue(all(right <= width and bottom <= height for _, _, right, bottom in edges))
                for a, b in itertools.combinations(edges, 2):
                    self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
                self.assertTrue(not most or width * height <= most or len(places) == 1, (most, width, height))
            self.assertCountEqual(placed, sizes)


class CoverageTest(unittest.TestCase):
    def test_a_row_counts_as_clear_or_solid_only_with_its_neighbours(self):
        sheet = np.zeros((264, 600, 4), np.uint8)
        sheet[102:258, 2:522, 3] = 255  # rows 100 to 255 of the picture at (2, 2)
        sheet[202, 80:90, 3] = 128  # a hole in the second strip
        sheet[2:258, 522:598, 3] = 255  # a neighbour on the page, which filtering reaches
        strips = pixels.coverage(sheet, (2, 2, 520, 256))["strips"]
        self.assertEqual(strips[0], [99, 256, 0, 0])  # filtering reaches the clear border
        self.assertEqual(strips[1], [99, 256, 101, 199])
        self.assertEqual(strips[2], [99, 256, 101, 255])
        self.assertEqual(strips[-1], [0, 256, 101, 255])
        self.assertEqual(len(strips), 9)
        self.assertIsNone(pixels.coverage(sheet, (2, 2, 100, 100)))

    def test_only_cells_opaque_throughout_are_solid(self):
        pack = Pack("tiles")

        def draw():
            canvas.flat(shapes.box(0, 16, 16, 16), "#ffffff")
            canvas.flat(shapes.box(16, 16, 8, 16), "#ffffff")

        sheet = pack.image("sheet.png", draw, (48, 32), 2)
        self.assertEqual(pack.solid_cells(sheet, 16), {(0, 1)})
