"""What each of the four areas looks like from afar: its colours, and what grows and stands there."""

from dataclasses import dataclass
from functools import partial

from content.kit.palette import WHITE
from content.scenery.paint import boulder, crystals, flower, mushroom, tuft
from content.town import landmarks as marks


@dataclass(frozen=True)
class Land:
    sky: tuple
    ground: str
    road: str
    water: str
    peak: object
    growth: tuple  # each takes a random source
    litter: tuple  # likewise, but small
    sights: tuple  # the last is the lair of the area's boss


def _rock(colour):
    return lambda rng: boulder(0, 0, 20, 13, colour, rng.random())


def _grass(colour):
    return lambda rng: tuft(0, 0, 10, colour, rng, 3, 0.6)


def _tree(*colours):
    return lambda rng: marks.tree(rng.choice(colours), rng.random())


def _crystals(height):
    return lambda rng: crystals(
        0, 0, height, rng.choice(("#6febff", "#6febff", "#ff8fe0", "#b89bff")), rng.random(), 0.9
    )


def _toadstool(height, *colours):
    return lambda rng: mushroom(0, 0, height, height * 0.62, rng.choice(colours), rng.uniform(-4, 4), glowing=True)


PLAINS = Land(
    ("#5fb2f0", "#e6f7ea"),
    "#8fd466",
    "#f2dca0",
    "#5fc0f0",
    partial(marks.mountain, "#8fb0c8", WHITE),
    (_tree("#58bb55", "#4aa85a"), _tree("#7cc84f", "#58bb55", "#f5a8c8"), lambda rng: marks.pine()),
    (_grass("#6fc050"), _grass("#6fc050"), lambda rng: flower(0, 0, 7, rng.choice((WHITE, "#ffb0d0")), 2.4)),
    (partial(marks.house, "#e2574e"), marks.windmill, partial(mushroom, 0, 0, 34, 34, "#a857d6")),
)
DESERT = Land(
    ("#6fb8e8", "#ffe9b8"),
    "#f5cd7e",
    "#d99a55",
    "#4fd0d0",
    partial(marks.mountain, "#d98f58"),
    (lambda rng: marks.cactus(), lambda rng: marks.palm(), lambda rng: marks.pillar("#f0d8a8", rng.uniform(22, 42))),
    (_rock("#d9a468"), _grass("#c2a850")),
    (marks.tent, partial(marks.tower, "#3fae9a", 34, "#f5dca8"), marks.pyramid),
)
JUNGLE = Land(
    ("#17505e", "#8fe0c0"),
    "#3f9c7c",
    "#b8c888",
    "#4fe0e0",
    partial(marks.mountain, "#2f7f78", "#6fd0a0"),
    (
        _tree("#1f8a70", "#2aa578"),
        _tree("#1c7468", "#3fb580"),
        lambda rng: marks.palm("#3fc58a"),
        _toadstool(26, "#ff8fd0", "#6fe0ff"),
    ),
    (_grass("#58c890"), _toadstool(8, "#ffe07a", "#8ff6ff")),
    (
        partial(marks.house, "#c8a04a", "#b98a5a", True),
        partial(mushroom, 0, 0, 40, 28, "#6fe0ff", glowing=True),
        marks.temple,
    ),
)
MINE = Land(
    ("#1c1440", "#7a58b8"),
    "#6a56a0",
    "#b8a4d0",
    "#58e0ff",
    partial(marks.mountain, "#584490", "#b8f0ff"),
    (_crystals(38), _crystals(28), lambda rng: boulder(0, 0, 34, 28, "#7d6ab5", rng.random())),
    (_rock("#8572ba"), _crystals(11)),
    (partial(marks.tent, "#f0953a"), partial(crystals, 0, 0, 58, "#6febff"), marks.mine_gate),
)
LANDS = (PLAINS, DESERT, JUNGLE, MINE)
