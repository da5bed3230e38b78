"""The warrior whom each stage expects, worked out with the game's own formulas. Foes and rewards are sized by him."""

import math
from collections import Counter
from dataclasses import dataclass
from functools import cache

from content.catalogues import tuning
from content.catalogues.equipment import SWORDS, gear_of
from content.catalogues.goods import best_cut, gem_of
from content.catalogues.heroes import WARRIOR
from content.catalogues.progress import level_at
from content.catalogues.records import ATTRIBUTES

SKILL_COUNT = 12
CRITICAL_GAIN = 1 + 0.15 * 0.5
# The tutorial needs the second stage to ask for more power than the warrior has, and one star-up (50) to meet it.
TUTORIAL_POWER_GAP = 30


@dataclass(frozen=True)
class Hero:
    level: int
    stars: int
    skill_levels: int
    gear: Counter
    has_partner: bool = False

    def primary(self, name):
        base, growth = WARRIOR[f"init{name.title()}"], WARRIOR[f"{name}Grow"]
        return int(base + self.level * growth * self.stars + self.gear[name])

    def weighted(self, shape=lambda value: value, **weights):
        return sum(weight * shape(self.primary(name)) for name, weight in weights.items())

    @property
    def damage_percent(self):
        return 100 + self.gear["dmg"]

    @property
    def attack(self):
        return self.weighted(pow=4, dex=1) * self.damage_percent // 100

    @property
    def hit_points(self):
        return int(WARRIOR["initHp"] + self.level * WARRIOR["hpGrow"] * (0.2 * self.stars + 0.8))

    @property
    def defence(self):
        return int(self.weighted(pow=1.2, dex=0.5, wis=0.4, luk=0.5) + self.gear["def"])

    @property
    def power(self):
        growth = 15 * self.level + 2 * (self.level // 5) ** 2 + 2 * self.skill_levels + 50 * self.stars
        return int(120 + growth + self.weighted(math.sqrt, pow=2, dex=3, wis=1, luk=4) + 3 * self.damage_percent)

    def damage_per_second(self, against_defence):
        rate = tuning.OWN_DAMAGE_RATE + tuning.PARTNER_DAMAGE_RATE * self.has_partner
        rate *= 1 + tuning.SKILL_GAIN_PER_LEVEL * (self.level - 1)
        return self.attack * rate * CRITICAL_GAIN * (100 - math.sqrt(against_defence)) / 100

    def attack_that_takes(self, share):
        """The attack of a foe whose blow costs that share of his hit points."""
        return self.hit_points * share * (self.defence + 9999) / 9999


def _worn(goods, strengthening=0):
    worn = Counter({name: goods[name] for name in ATTRIBUTES})
    for _ in range(strengthening):
        for name in ATTRIBUTES:
            worn[name] += 3 if name in ("dmg", "mDmg") else math.ceil(worn[name] * 0.1)
    return worn


def _novice(level):
    return Hero(level, 1, SKILL_COUNT, _worn(SWORDS[0]))


@cache
def hero_at(stage):
    level = level_at(stage)
    stars = max([1] + [stars for stars, first in tuning.STAR_FROM_STAGE.items() if first <= stage])
    gear, won_at = _worn(SWORDS[0]), stage - tuning.GEAR_LAG_STAGES
    if won_at >= 0:
        sword, _, hat, charm = gear_of(won_at)
        ruby = gem_of(0, best_cut(level_at(won_at)))
        gear = _worn(sword, min(tuning.STRENGTHENING, won_at)) + _worn(hat) + _worn(charm)
        gear = sum([_worn(ruby)] * min(tuning.GEMS_WORN, won_at // 3), gear)
    return Hero(level, stars, SKILL_COUNT + level - 1, gear, stage >= tuning.PARTNER_FROM_STAGE)


def recommended_power(stage):
    if stage == 0:
        return _novice(1).power // 10 * 10
    if stage == 1:
        return _novice(level_at(1)).power + TUTORIAL_POWER_GAP
    share = int(hero_at(stage).power * tuning.RECOMMENDED_POWER_SHARE)
    return max(share // 10 * 10, recommended_power(stage - 1) + 10)


def fit_line(targets, least_base=-math.inf):
    """The (base, growth) of a value that rises with level and strays least, in proportion, from (level, value) pairs."""
    rows = [(1 / value, level / value) for level, value in targets]
    aa, ab, bb = (sum(row[i] * row[j] for row in rows) for i, j in ((0, 0), (0, 1), (1, 1)))
    a, b = (sum(row[i] for row in rows) for i in (0, 1))
    spread = len({level for level, _ in targets}) > 1
    base = (a * bb - b * ab) / (aa * bb - ab * ab) if spread else 0
    if base * ab > b:  # The best line would fall.
        base = 0
    base = max(least_base, base)
    return round(base), round((b - base * ab) / bb)
