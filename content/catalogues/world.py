"""The twenty places of the campaign and the side modes: who lives there, and who rules."""

from dataclasses import dataclass
from enum import IntEnum

from content.catalogues.progress import STAGES_PER_DIFFICULTY


class Species(IntEnum):
    EAGLE = 0
    MUSHROOM = 1
    SNAIL = 2
    SLIME = 3
    PIG = 4
    BAT = 5
    CACTUS = 6
    BEE = 7
    RAT = 8
    SCORPION = 9

    def monster_id(self, tier):
        return 10 * tier + self

    def boss_id(self, tier):
        """Any species has a giant, the elite."""
        return 501 + self.monster_id(tier)


class Ruler(IntEnum):
    """The great bosses, by the id of their first tier."""

    MUSHROOM_KING = 0
    GOLEM = 3
    WASP_QUEEN = 6
    BAT_QUEEN = 9
    DRAGON = 12
    RUSH_DRAGON = 531

    def boss_id(self, tier):
        return self + tier


def is_dragon(boss):
    return boss is Ruler.DRAGON or boss is Ruler.RUSH_DRAGON


@dataclass(frozen=True)
class Place:
    name: str
    roster: tuple
    boss: Species | Ruler
    hidden_boss: Species | None = None


EAGLE, MUSHROOM, SNAIL, SLIME, PIG, BAT, CACTUS, BEE, RAT, SCORPION = Species

PLACES = (
    Place("风车小径", (SLIME, MUSHROOM), SLIME),
    Place("蜗牛坡", (SNAIL, SLIME, MUSHROOM), SNAIL),
    Place("橡果牧场", (PIG, SNAIL, BEE), PIG),
    Place("鹰巢高地", (EAGLE, PIG, SLIME), EAGLE, hidden_boss=MUSHROOM),
    Place("蘑菇王庭", (MUSHROOM, EAGLE, SNAIL, PIG), Ruler.MUSHROOM_KING),
    Place("驼铃古道", (CACTUS, PIG, SCORPION), CACTUS),
    Place("流沙谷", (SCORPION, EAGLE, CACTUS), SCORPION),
    Place("盗鼠营地", (RAT, PIG, SCORPION), RAT),
    Place("蜃楼绿洲", (PIG, CACTUS, EAGLE), PIG, hidden_boss=SCORPION),
    Place("巨像陵墓", (CACTUS, SCORPION, RAT, EAGLE), Ruler.GOLEM),
    Place("萤火林道", (MUSHROOM, BEE, SLIME), MUSHROOM),
    Place("迷雾沼泽", (SLIME, BAT, SNAIL), SLIME),
    Place("花蜜溪谷", (BEE, MUSHROOM, PIG), BEE),
    Place("倒悬古树", (BAT, SNAIL, MUSHROOM), BAT, hidden_boss=BEE),
    Place("女王蜂巢", (BEE, SLIME, BAT, MUSHROOM), Ruler.WASP_QUEEN),
    Place("废弃矿道", (RAT, SNAIL, BAT), RAT),
    Place("紫晶回廊", (SNAIL, SCORPION, SLIME), SNAIL),
    Place("回声深渊", (BAT, RAT, SCORPION), Ruler.BAT_QUEEN),
    Place("地心暗河", (SCORPION, SLIME, BAT), SCORPION, hidden_boss=BAT),
    Place("星陨龙窟", (RAT, SCORPION, BAT, SNAIL), Ruler.DRAGON),
)

# By area: the three bosses of its boss rush, and the hidden fourth.
RUSHES = (
    (PIG, EAGLE, Ruler.MUSHROOM_KING, SLIME),
    (CACTUS, SCORPION, Ruler.GOLEM, RAT),
    (MUSHROOM, BEE, Ruler.WASP_QUEEN, BAT),
    (SNAIL, Ruler.BAT_QUEEN, Ruler.RUSH_DRAGON, RAT),
)
TUTORIAL_BOSS = Ruler.GOLEM


def place_at(stage):
    return PLACES[stage % STAGES_PER_DIFFICULTY]


def tier_at(stage):
    return stage // STAGES_PER_DIFFICULTY
