"""Prints what the knobs come to, stage by stage: /usr/bin/python3 -m content.catalogues.report"""

from content.catalogues import foes, runs
from content.catalogues.model import hero_at, recommended_power
from content.catalogues.progress import STAGE_COUNT, place_of
from content.catalogues.records import parse_groups

COLUMNS = "stage level stars power attack health monsters each(s) blow(%) boss(s) blow(%) gold exp".split()


def _fight(record, hero):
    health, attack = (record[f"init{name.title()}"] + record[f"{name}Grow"] * hero.level for name in ("hp", "atk"))
    return f"{health / hero.damage_per_second(record['def']):.1f}", round(100 * attack / hero.attack_that_takes(1))


def rows():
    bosses = {record["id"]: record for record in foes.boss_records()}
    for stage, run in zip(range(STAGE_COUNT), runs.dungeon_records()):
        hero, monsters = hero_at(stage), parse_groups(run["enemyArray"])
        yield (
            "{1}-{2}/{0}".format(*place_of(stage)),
            *(hero.level, hero.stars, recommended_power(stage), hero.attack, hero.hit_points),
            sum(count for _, count, _ in monsters),
            *_fight(foes.monster_records()[monsters[0][0]], hero),
            *_fight(bosses[parse_groups(run["boss"])[0][0]], hero),
            *(run["rewardGold"], run["rewardExp"]),
        )


if __name__ == "__main__":
    for row in (COLUMNS, *rows()):
        print("".join(f"{cell:>9}" for cell in row))
