"""Bakes the fifteen catalogues and the game's identity."""

from content.catalogues import chips, equipment, foes, goods, heroes, loot, missions, runs, stories


def _goods_records(catalogue):
    return [each.record(loot.sources_of(each)) for each in catalogue]


def bake(pack):
    catalogues = {
        "gameinfo": {"channel": "velmora", "gameid": 1},
        "hero": heroes.hero_records(),
        "skill": heroes.skill_records(),
        "equip": _goods_records(equipment.EQUIPMENT.values()),
        "weaponEffect": equipment.effect_records(),
        "item": _goods_records(goods.ITEMS),
        "gem": _goods_records(goods.GEMS),
        "chip": _goods_records(chips.CHIPS),
        "drop": loot.drop_records(),
        "enemy": foes.monster_records(),
        "enemyboss": foes.boss_records(),
        "dungeons": runs.dungeon_records(),
        "bossrush": runs.rush_records(),
        "worldmap": runs.map_records(),
        "mission": missions.mission_records(),
        "plot": stories.story_records(),
    }
    for name, records in catalogues.items():
        pack.json(f"{name}.json", records)
