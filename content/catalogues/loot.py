"""Drop tables. A table is a list of (goods, chance in thousandths)."""

from functools import cache
from itertools import accumulate

from content.catalogues import tuning
from content.catalogues.chips import LEGENDS, MATERIALS, PRODUCTS, SOUL, STAR_SAND, chips_for
from content.catalogues.equipment import LOTTERY_HATS, STAVES, SWORDS, gear_of
from content.catalogues.goods import BADGE, BLUE_POTION, BOOSTS, GEM_FAMILIES, RED_POTION, SPECIAL_GEMS, SUPER_POTION
from content.catalogues.goods import best_cut, gem_of
from content.catalogues.progress import DIFFICULTIES, STAGE_COUNT, level_at, place_of
from content.catalogues.records import groups
from content.catalogues.world import tier_at

CERTAIN = 1000
CHEST_KINDS = 4  # wood, silver, gold, diamond

# The first id of a run of three tables, one for each tier.
MONSTER_TABLES = 1
ELITE_TABLES = 4
RULER_TABLES = 7
ORE_TABLES = 10
MINING_CHEST_TABLES = 18
# The game names these two, and the mining chests, by number.
SPARE_CHEST_TABLE = 0
MINING_DIAMOND_CHEST_TABLE = 120
STAGE_CHEST_TABLES = 1000

LOTTERY = (-1, -1, -1)
LOTTERY_IDS = {
    *(*range(10006, 10011), *range(11006, 11011), *(hat.id for hat in LOTTERY_HATS)),
    *(*range(9001, 9033), *range(5001, 5041), *range(5043, 5052), *range(5054, 5060), *range(1003, 1011)),
}
SOURCE_COUNT = 3


def _shared(chance, goods):
    return [(each, chance // len(goods)) for each in goods]


def _chest(*entries):
    """A table that always yields: the chances are weights, and the first entry takes what rounding leaves."""
    total = sum(weight for _, weight in entries)
    rest = [(goods, weight * CERTAIN // total) for goods, weight in entries[1:]]
    return [(entries[0][0], CERTAIN - sum(chance for _, chance in rest)), *rest]


def _gems(cut):
    return [gem_of(family, cut) for family in range(len(GEM_FAMILIES))]


def prizes_of(stage):
    """The stage's sword, staff, hat and charm; a legendary sword comes as its blueprint."""
    blueprints = {PRODUCTS[legend.id]: legend for legend in LEGENDS}
    return [blueprints.get(piece, piece) for piece in gear_of(stage)]


def gem_prize_of(stage):
    return gem_of(stage % len(GEM_FAMILIES), best_cut(level_at(stage + 1)))


@cache
def chests_of(stage):
    sword, staff, hat, charm = prizes_of(stage)
    chips = [chip for piece in gear_of(stage) for chip in chips_for(piece)]
    supplies = [MATERIALS[stage % len(MATERIALS)], BOOSTS[stage % len(BOOSTS)], (RED_POTION, BLUE_POTION)[stage % 2]]
    supplies += [SWORDS[0], STAVES[0]] * (stage == 0) + [SOUL] * (tier_at(stage) == 2)
    rare_gems = [gem for gem in SPECIAL_GEMS if gem["useLevel"] <= level_at(stage)]
    ahead = gear_of(min(stage + 3, STAGE_COUNT - 1))
    return (
        _chest((gem_prize_of(stage), 250), (sword, 150), (staff, 150), *_shared(300, supplies), *_shared(150, chips)),
        _chest((hat, 400), (charm, 300), (BADGE, 100), (SUPER_POTION, 50), *_shared(150, chips)),
        _chest((sword, 500), (staff, 500)),
        _chest(*_shared(800, ahead), *_shared(400, rare_gems)),
    )


def chest_ids_of(stage):
    return [STAGE_CHEST_TABLES + 10 * stage + kind for kind in range(CHEST_KINDS)]


def _tier_tables(tier):
    gems = _gems(best_cut(level_at(tuning.MINING_STAGES[tier])))
    finer_gems = _gems(best_cut(level_at(tuning.MINING_STAGES[tier])) + 1 - tier // 2)
    souls = [(SOUL, 200)] * (tier == 2)
    return {
        MONSTER_TABLES: [(RED_POTION, 35), (BLUE_POTION, 25), (STAR_SAND, 20), *_shared(24, MATERIALS[1:])],
        ELITE_TABLES: _chest((BADGE, 300), (STAR_SAND, 200), *_shared(500, gems), *souls),
        RULER_TABLES: _chest((BADGE, 300), (SUPER_POTION, 200), *_shared(500, finer_gems), *souls),
        ORE_TABLES: _chest(
            (STAR_SAND, 200), (BADGE, 100 + 100 * tier), *_shared(300, MATERIALS[1:]), *_shared(400, gems)
        ),
        MINING_CHEST_TABLES: _chest((BADGE, 300), *_shared(700, finer_gems)),
    }


def tables():
    found = {
        SPARE_CHEST_TABLE: _chest((RED_POTION, 1), (BLUE_POTION, 1)),
        MINING_DIAMOND_CHEST_TABLE: _chest(*_shared(CERTAIN, SPECIAL_GEMS)),
    }
    for tier in range(len(DIFFICULTIES)):
        found |= {first + tier: table for first, table in _tier_tables(tier).items()}
    for stage in range(STAGE_COUNT):
        found |= dict(zip(chest_ids_of(stage), chests_of(stage)))
    return dict(sorted(found.items()))


def _drop_text(table):
    thresholds = accumulate(chance for _, chance in table)
    return groups((goods.kind, goods.id, threshold) for (goods, _), threshold in zip(table, thresholds))


def drop_records():
    return [{"id": id, "drop": _drop_text(table)} for id, table in tables().items()]


def sources_of(goods):
    """Three places to find the goods: the first stages whose chests hold it, and the lottery."""

    def stages_with(kinds):
        chests = ((stage, chests_of(stage)[kind]) for stage in range(STAGE_COUNT) for kind in kinds)
        return list(dict.fromkeys(place_of(stage) for stage, chest in chests if goods in dict(chest)))

    lottery = [LOTTERY] * (goods.id in LOTTERY_IDS)
    stages = stages_with(range(CHEST_KINDS - 1)) or stages_with([CHEST_KINDS - 1])
    sources = stages[: SOURCE_COUNT - len(lottery)] + lottery
    return (sources * SOURCE_COUNT)[:SOURCE_COUNT]
