"""Monsters and bosses. Their hit points and attack are lines fitted to the heroes who will meet them."""

from collections import defaultdict
from dataclasses import dataclass
from enum import IntEnum
from functools import cache

from content.catalogues import loot, tuning
from content.catalogues.model import fit_line, hero_at
from content.catalogues.progress import STAGE_COUNT
from content.catalogues.records import Element
from content.catalogues.world import RUSHES, TUTORIAL_BOSS, Ruler, Species, is_dragon, place_at, tier_at

TIERS = range(3)
DEFENCE = (25, 100, 225)
ACCURACY = (40, 400, 1000)
EVASION = (9, 64, 225)
ELEMENT_FORCE = 10
# Summoned minions are of level 1 whatever their tier, and the arena's monsters of any level.
LEAST_BASE_SHARE = 0.2

FIRE, WATER, WOOD, LIGHT, DARK = Element


class Role(IntEnum):
    WALKER = 0
    FLIER = 1
    ORE = 2
    MINER = 3


@dataclass(frozen=True)
class Breed:
    """`names` and `elements` go by tier. `health` and `strength` are shares of the usual."""

    names: str
    elements: tuple
    health: float = 1
    strength: float = 1
    armor: int = 0
    role: Role = Role.WALKER
    magic: bool = False


SPECIES = {
    Species.EAGLE: Breed("草原雏鹰 赤羽猎鹰 雷冠鹰王", (WOOD, FIRE, LIGHT), 0.7, 1.0, role=Role.FLIER),
    Species.MUSHROOM: Breed("红帽菇 毒斑菇 月光魔菇", (WOOD, WOOD, LIGHT), 1.0, 0.9),
    Species.SNAIL: Breed("慢慢蜗 尖刺蜗 水晶蜗", (WATER, WATER, LIGHT), 1.3, 0.8, armor=30),
    Species.SLIME: Breed("果冻史莱姆 冰角史莱姆 熔岩史莱姆", (WOOD, WATER, FIRE), 0.9, 0.9, magic=True),
    Species.PIG: Breed("粉鼻猪 獠牙野猪 铁甲战猪", (WOOD, FIRE, FIRE), 1.2, 1.1, armor=20),
    Species.BAT: Breed("小夜蝠 血翼蝠 幽晶魔蝠", (DARK, DARK, DARK), 0.7, 1.0, role=Role.FLIER, magic=True),
    Species.CACTUS: Breed("刺拳仙人掌 花冠仙人掌 沙暴仙人掌", (WOOD, WOOD, FIRE), 1.1, 1.1, armor=10),
    Species.BEE: Breed("嘟嘟蜂 毒针蜂 禁卫蜂", (WOOD, WOOD, LIGHT), 0.6, 1.2, role=Role.FLIER),
    Species.RAT: Breed("捣蛋鼠 蒙面盗鼠 爆破鼠王", (FIRE, DARK, FIRE), 0.9, 1.4),
    Species.SCORPION: Breed("沙蝎 赤钳蝎 紫晶毒蝎", (FIRE, FIRE, DARK), 1.1, 1.2, armor=20),
}
MINING_RAT = Breed("矿工鼠 老练矿工鼠 矿工鼠头目", (DARK,) * 3, role=Role.MINER)
ORE = Breed("银矿石 金矿石 钻石矿", (LIGHT,) * 3, role=Role.ORE)
FIRST_MINING_RAT, FIRST_ORE = 30, 33
TUTORIAL_MONSTERS = {36: Species.SCORPION, 37: Species.EAGLE}
TUTORIAL_SHARE = 0.5

# The greater dragons rise again, so each of their lives is shorter.
DRAGON_LIVES = (1, 1.8, 2.6)
DRAGON = Breed("晶岩三首龙 熔核三首龙 星陨三首龙", (WATER, FIRE, DARK), armor=99, magic=True)
RULERS = {
    Ruler.MUSHROOM_KING: ("eb01", Breed("蘑菇大王 毒伞魔王 星辉菇皇", (WOOD, WOOD, LIGHT), armor=65)),
    Ruler.GOLEM: ("eb02", Breed("砂岩巨像 赤金守陵者 黑曜法老", (FIRE, FIRE, DARK), 1.1, armor=85)),
    Ruler.WASP_QUEEN: ("eb03", Breed("蜜刺女王 翡翠蜂后 夜棘蜂皇", (WOOD, WOOD, DARK), 0.8, armor=60, role=Role.FLIER)),
    Ruler.BAT_QUEEN: (
        "eb04",
        Breed("小恶魔蝠 绯月蝠姬 永夜蝠王", (DARK, FIRE, DARK), 0.8, armor=60, role=Role.FLIER, magic=True),
    ),
    Ruler.DRAGON: ("eb00", DRAGON),
    Ruler.RUSH_DRAGON: ("eb00", DRAGON),
}
ELITE_ARMOR = 60


def _record(id, breed, tier, armature, health, attack, drop, gold):
    return {
        **{"id": id, "name": breed.names.split()[tier], "jason": armature, "type": breed.role, "aiLv": tier + 1},
        **{"ele": breed.elements[tier], "eleForce": ELEMENT_FORCE, "atkType": int(breed.magic), "armor": breed.armor},
        **{"initHp": health[0], "hpGrow": health[1], "initAtk": attack[0], "atkGrow": attack[1]},
        **dict.fromkeys(("def", "mDef"), DEFENCE[tier]),
        **dict.fromkeys(("hit", "mHit"), ACCURACY[tier]),
        **dict.fromkeys(("avd", "mAvd"), EVASION[tier]),
        **{"drop": drop, "gainGold": gold},
    }


def _sized_for(stage, tier, seconds, blow):
    """The (level, hit points, attack) of a foe that lasts `seconds` against that stage's hero."""
    hero = hero_at(stage)
    return (
        hero.level,
        seconds * hero.damage_per_second(DEFENCE[tier]),
        hero.attack_that_takes(blow * tuning.FEROCITY[tier]),
    )


def _lines(sizes, least_base_share=None):
    """The lines of hit points and of attack through such sizes."""
    for column in (1, 2):
        targets = [(size[0], size[column]) for size in sizes]
        yield fit_line(targets, least_base_share * targets[0][1]) if least_base_share else fit_line(targets)


def _monster(id, species, tier, share=1):
    breed = SPECIES[species]
    seconds, blow = tuning.MONSTER_SECONDS * breed.health * share, tuning.MONSTER_BLOW * breed.strength * share
    sizes = [_sized_for(stage, tier, seconds, blow) for stage in range(STAGE_COUNT) if tier_at(stage) == tier]
    armature, drop = f"e{species.monster_id(tier):02d}", loot.MONSTER_TABLES + tier
    return _record(id, breed, tier, armature, *_lines(sizes, LEAST_BASE_SHARE), drop, tuning.MONSTER_GOLD[tier])


def _mining_rat(tier):
    _, health, attack = _sized_for(tuning.MINING_STAGES[tier], tier, tuning.MINING_RAT_SECONDS, tuning.MONSTER_BLOW)
    id, gold = FIRST_MINING_RAT + tier, 2 * tuning.MONSTER_GOLD[tier]
    return _record(id, MINING_RAT, tier, f"e{id}", (round(health), 0), (round(attack), 0), loot.ORE_TABLES + tier, gold)


def _ore(tier):
    health, gold = (tuning.ORE_HITS[tier], 0), tuning.ORE_GOLD[tier]
    return _record(FIRST_ORE + tier, ORE, tier, "stone_s", health, (0, 0), loot.ORE_TABLES + tier, gold)


@cache
def monster_records():
    return [
        *(_monster(species.monster_id(tier), species, tier) for tier in TIERS for species in Species),
        *map(_mining_rat, TIERS),
        *map(_ore, TIERS),
        *(_monster(id, species, 0, TUTORIAL_SHARE) for id, species in TUTORIAL_MONSTERS.items()),
    ]


def seconds_to_defeat(monster_id, stage):
    record, hero = monster_records()[monster_id], hero_at(stage)
    return (record["initHp"] + record["hpGrow"] * hero.level) / hero.damage_per_second(record["def"])


def _boss_fight(boss, tier):
    """How long a boss should last, and what its blow should take."""
    if isinstance(boss, Species):
        return tuning.ELITE_SECONDS * (1 + SPECIES[boss].health) / 2, tuning.ELITE_BLOW
    if is_dragon(boss):
        return tuning.DRAGON_SECONDS / DRAGON_LIVES[tier], tuning.DRAGON_BLOW
    return tuning.BOSS_SECONDS * RULERS[boss][1].health, tuning.BOSS_BLOW


def _boss_meetings():
    """Every (boss, tier, stage of the hero who meets it, share of a full fight)."""
    yield TUTORIAL_BOSS, 0, 0, 1
    for stage in range(STAGE_COUNT):
        place = place_at(stage)
        yield place.boss, tier_at(stage), stage, 1
        if place.hidden_boss is not None:
            yield place.hidden_boss, tier_at(stage), stage, tuning.HIDDEN_BOSS_SECONDS / tuning.ELITE_SECONDS
    for tier, stage in enumerate(tuning.RUSH_STAGES):
        yield from ((boss, tier, stage, tuning.RUSH_SHARE) for rush in RUSHES for boss in rush)


def _boss(boss, tier, sizes):
    elite = isinstance(boss, Species)
    if elite:
        armature, breed = f"e{boss.monster_id(tier):02d}", SPECIES[boss]
    else:
        family, breed = RULERS[boss]
        armature = family + ("", "_b", "_c")[tier]
    drop, gold = (loot.ELITE_TABLES if elite else loot.RULER_TABLES) + tier, tuning.BOSS_GOLD[tier] * (
        1 if elite else 2
    )
    record = _record(boss.boss_id(tier), breed, tier, armature, *_lines(sizes), drop, gold)
    return record | ({"name": "巨型" + record["name"], "armor": ELITE_ARMOR} if elite else {})


def boss_records():
    sizes, bosses = defaultdict(list), {}
    for boss, tier, stage, share in _boss_meetings():
        seconds, blow = _boss_fight(boss, tier)
        bosses[boss.boss_id(tier)] = boss, tier
        sizes[boss.boss_id(tier)].append(_sized_for(stage, tier, seconds * share, blow))
    return [_boss(*bosses[id], sizes[id]) for id in sorted(bosses)]
