"""What the catalogues share: codes, the goods record, and the game's grammar for lists."""

import re
from dataclasses import dataclass, field
from enum import IntEnum

ATTRIBUTES = ("dmg", "mDmg", "pow", "dex", "wis", "luk", "def", "mDef", "hit", "mHit", "avd", "mAvd")


class Kind(IntEnum):
    EQUIPMENT = 0
    GEM = 1
    ITEM = 2
    CHIP = 3
    GOLD = 4


class Element(IntEnum):
    FIRE = 0
    WATER = 1
    WOOD = 2
    LIGHT = 3
    DARK = 4


class Currency(IntEnum):
    GOLD = 0
    DIAMONDS = 1


@dataclass(frozen=True)
class Goods:
    """Anything a player can own. `details` are the members that only its own catalogue has."""

    kind: Kind
    id: int
    name: str = field(compare=False)
    grade: int = field(compare=False)
    description: str = field(compare=False)
    sell: int = field(compare=False)
    details: dict = field(compare=False, repr=False)

    @property
    def icon(self):
        return f"{('eq', 'gem', 'it', 'chip')[self.kind]}{self.id}.png"

    def __getitem__(self, member):
        return self.details[member]

    def record(self, sources):
        shared = {"id": self.id, "name": self.name, "iconId": self.icon, "grade": self.grade, "disc": self.description}
        prices = {"sell": self.sell, "buy": self.sell * 5, "buyType": Currency.GOLD}
        return shared | prices | self.details | {"dungeon": groups(sources)}


def attributes(values):
    """All twelve attributes, 0 where `values` has none."""
    return {name: round(values.get(name, 0)) for name in ATTRIBUTES}


def group(values):
    return "{" + ",".join(value if isinstance(value, str) else str(int(value)) for value in values) + "}"


def groups(rows):
    return ",".join(group(row) for row in rows)


def room_groups(rooms):
    return ",".join(f"[{groups(rows)}]" for rows in rooms)


def round_to(value, step):
    return max(step, round(value / step) * step)


def parse_groups(text):
    """The rows of numbers in any list text."""
    return [tuple(map(int, row.split(","))) for row in re.findall(r"\{(.*?)\}", text)]
