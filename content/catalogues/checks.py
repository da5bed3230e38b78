"""Checks the baked catalogues against each other, and against what the game's code takes for granted."""

import re
from xml.etree import ElementTree

from content.catalogues.loot import CERTAIN, LOTTERY, LOTTERY_IDS, MINING_CHEST_TABLES, MINING_DIAMOND_CHEST_TABLE
from content.catalogues.records import Kind, parse_groups
from content.catalogues.runs import RoomType
from content.kit.rules import require

GOODS_FILES = ("equip", "gem", "item", "chip")
MONSTER_IDS = set(range(38))
FLIER_IDS = {0, 5, 7, 10, 15, 17, 20, 25, 27, 37}
BOSS_IDS = {*range(15), *range(501, 534)}
PLACED_BY_THE_GAME = set(range(30, 36))
NAMED_BY_NOTICES = ("武器图纸:解放的凯瑟利安", "武器图纸:诅咒的凯瑟利安", "灵魂碎片", "狮心战斗弯刀", "龙尾战斗短杖")
WINDOW = {"width": 800, "height": 480}
TILE = 16
SKILLS_WITH_A_SECOND_VALUE = {110005, 110006, 110007, 110008, 110011, 120010}
MINING_RUNS = {(difficulty, 5, 1) for difficulty in (1, 2, 3)}
TUTORIAL_RUN = (1, 6, 1)
BOSS_RUSH_RUNS = {(difficulty, area, difficulty) for area in range(1, 5) for difficulty in (1, 2, 3)}
ITEM_IDS = set(range(1001, 1011))
STARTING_WEAPONS = {10001, 11001}
# Skins by equipment type: 27 for each weapon and 20 hats, numbered from 0.
SKINS = {0: 27, 1: 27, 10: 20}
# The heroes who may wear each type of equipment.
WEARERS = {0: (0,), 1: (1,), 10: (0, 1), 11: (0, 1)}


class Catalogues:
    """The baked files, with the lookups that the rules need."""

    def __init__(self, baked):
        self.read = lambda name: baked.json(f"{name}.json")
        self.goods = {(kind, row["id"]): row for kind, name in enumerate(GOODS_FILES) for row in self.read(name)}
        self.drops = {row["id"]: parse_groups(row["drop"]) for row in self.read("drop")}
        self.dungeons = {(row["difficulty"], row["sceneId"], row["stageId"]): row for row in self.read("dungeons")}
        self.runs = [*self.dungeons.values(), *self.read("bossrush")]

    def chest_goods(self, run):
        return {entry[:2] for table in parse_groups(run["drop"])[0] for entry in self.drops[table]}


def _rating(piece, hero):
    """What the game's one-key best weighs a piece by, for the warrior (0) or the mage (1)."""
    damage, primary, secondary = ("dmg", "pow", "dex") if hero == 0 else ("mDmg", "wis", "luk")
    minor = {"pow", "dex", "wis", "luk"} - {primary, secondary}
    return piece[damage] + piece[primary] // 7 + piece[secondary] // 30 + sum(piece[name] // 60 for name in minor)


def _run_name(run):
    return "run {sceneId}-{stageId} on difficulty {difficulty}".format(**run)


def _check_drops(catalogues):
    for id, entries in catalogues.drops.items():
        name, thresholds = f"drop table {id}", [0] + [threshold for *_, threshold in entries]
        require(thresholds == sorted(set(thresholds)) and thresholds[-1] <= CERTAIN, name, "thresholds rise to 1000")
        require(entries and all(entry[:2] in catalogues.goods for entry in entries), name, "it holds known goods")
    named = {*range(MINING_CHEST_TABLES, MINING_CHEST_TABLES + 3), MINING_DIAMOND_CHEST_TABLE}
    named |= {foe["drop"] for name in ("enemy", "enemyboss") for foe in catalogues.read(name)}
    named |= {table for run in catalogues.runs for table in parse_groups(run["drop"])[0]}
    require(named <= catalogues.drops.keys(), "drop.json", "every table that is named exists")


def _check_goods(catalogues):
    ids = [row["id"] for name in GOODS_FILES for row in catalogues.read(name)]
    require(len(ids) == len(set(ids)) and min(ids) > 0, "the goods", "ids are positive and unique")
    require(LOTTERY_IDS <= set(ids), "the goods", "all that the lottery draws exists")
    require({row["name"] for row in catalogues.goods.values()} >= {*NAMED_BY_NOTICES}, "the goods", "notices are kept")
    for key, row in catalogues.goods.items():
        name, sources = row["name"], parse_groups(row["dungeon"])
        require(0 <= row["grade"] <= 4, name, "grades are 0 to 4")
        require(len(sources) == 3, name, "it names three sources")
        for source in sources:
            found = (
                row["id"] in LOTTERY_IDS
                if source == LOTTERY
                else key in catalogues.chest_goods(catalogues.dungeons[source])
            )
            require(found, name, f"its source {source} yields it")
        if row.get("isMake"):
            _check_recipe(catalogues, row)


def _check_recipe(catalogues, chip):
    name, recipe = chip["name"], parse_groups(chip["isReady"])
    require((chip["makeToType"], chip["makeToId"]) in catalogues.goods, name, "its product exists")
    require(1 <= len(recipe) <= 3, name, "a recipe has one to three ingredients")
    for kind, id, count in recipe:
        require((kind, id) in catalogues.goods, name, "its ingredients exist")
        require(count == 1 if kind == Kind.EQUIPMENT else 1 <= count <= chip["stock"], name, "it can be completed")
        resale = catalogues.goods[kind, id]["sell"]
        require(chip["buyType"] or chip["buy"] > resale, name, "buying an ingredient and selling it makes no gold")


def _check_foes(catalogues):
    monsters, bosses = ({foe["id"]: foe for foe in catalogues.read(name)} for name in ("enemy", "enemyboss"))
    require(monsters.keys() == MONSTER_IDS and bosses.keys() == BOSS_IDS, "the foes", "every id of the game's exists")
    require({id for id, foe in monsters.items() if foe["type"] == 1} == FLIER_IDS, "enemy.json", "the fliers fly")
    for foe in (*monsters.values(), *bosses.values()):
        require(max(foe["armor"], foe["eleForce"]) < 100, foe["name"], "armour and element force stay below 100")
        require(max(foe["def"], foe["mDef"]) <= 10000, foe["name"], "defences stay at or below 10,000")
    for foes, members, unplaced in (
        (monsters, ("enemyArray",), PLACED_BY_THE_GAME),
        (bosses, ("boss", "rareBoss", "bossArray"), set()),
    ):
        texts = (run.get(member, "") for run in catalogues.runs for member in members)
        met = {(id, level) for text in texts for id, _, level in parse_groups(text) if id >= 0}
        require({id for id, _ in met} | unplaced == foes.keys(), "the runs", "they hold every foe, and no other")
        for foe, level in ((foes[id], level) for id, level in met):
            least = min(foe["initHp"] + foe["hpGrow"] * level, foe["initAtk"] + foe["atkGrow"] * level)
            require(least > 0, foe["name"], f"it has hit points and attack at level {level}")


def _check_runs(catalogues):
    for run in catalogues.runs:
        name, types = _run_name(run), parse_groups(run["roomType"])[0]
        lengths = {
            len(types),
            *(len(run[text].split("],[")) for text in ("roomState", "enemyArray", "bossArray") if text in run),
        }
        require(lengths == {run["room"]}, name, "each of its lists has an entry for every room")
        require(parse_groups(run["isBox"])[0][-1] == 100, name, "the last box threshold is 100")
        require(run["isHide"] == (types[-1] == RoomType.HIDDEN_BOSS), name, "a hidden room is announced")
        endings = [RoomType.HIDDEN_BOSS] + [RoomType.BOSS, RoomType.MINE] * ("boss" in run)
        require(types[-1] in endings, name, "its last room ends the battle")


def _check_what_the_game_starts(catalogues):
    campaign = {(row["difficulty"], row["sceneId"], row["stageId"]) for row in catalogues.read("worldmap")}
    require(catalogues.dungeons.keys() == campaign | MINING_RUNS | {TUTORIAL_RUN}, "dungeons.json", "a run per stage")
    tutorial = parse_groups(catalogues.dungeons[TUTORIAL_RUN]["roomType"])[0]
    require(tutorial == (RoomType.FIRST, RoomType.ORDINARY, RoomType.BOSS), "the tutorial", "its rooms are 0, 1, 2")
    rush = [(row["difficulty"], row["sceneId"], row["stageId"]) for row in catalogues.read("bossrush")]
    require(len(rush) == len(BOSS_RUSH_RUNS) and set(rush) == BOSS_RUSH_RUNS, "bossrush.json", "a run per challenge")
    for run in catalogues.runs:
        (id, level, again), *_ = parse_groups(run["rareBoss"])
        require(id < 0 or level == again, _run_name(run), "a hidden boss is written {id, level, level}")
    require({row["id"] for row in catalogues.read("item")} == ITEM_IDS, "item.json", "items are 1001 to 1010")
    equipment = catalogues.read("equip")
    require(STARTING_WEAPONS <= {row["id"] for row in equipment}, "equip.json", "the starting weapons exist")
    for row in equipment:
        skins = SKINS.get(row["type"])
        require(skins is None or 0 <= row["imageId"] < skins, row["name"], "its skin is one of the game's")
        for hero in WEARERS[row["type"]]:
            require(_rating(row, hero) > 0, row["name"], "one-key best rates it above an empty slot")


def _check_world_map(catalogues):
    rows = catalogues.read("worldmap")
    order = [(area, difficulty, stage) for area in range(1, 5) for difficulty in (1, 2, 3) for stage in range(1, 6)]
    require(
        [(row["sceneId"], row["difficulty"], row["stageId"]) for row in rows] == order, "worldmap.json", "row order"
    )
    for row in rows:
        chests = catalogues.chest_goods(catalogues.dungeons[row["difficulty"], row["sceneId"], row["stageId"]])
        require(set(parse_groups(row["reward"])) <= chests, _run_name(row), "it yields the rewards that it shows")

    # The tutorial's path depends on the level after the first stage, whether or not its experience is doubled.
    experience, second_level, third_level = catalogues.dungeons[1, 1, 1]["rewardExp"], 109, 109 + 136
    require(second_level <= experience < third_level / 2, "the first stage", "it lifts the hero to level 2 exactly")
    require(rows[1]["level"] <= 2, "the second stage", "it recommends the level that the first one gives")


def _check_missions(catalogues):
    missions = {(row["missionType"], row["missionId"]): row for row in catalogues.read("mission")}
    for chain in range(8):
        id, seen = 1, set()
        while id:
            require((chain, id) in missions and id not in seen, f"mission chain {chain}", "it runs from 1 to an end")
            seen.add(id)
            id = missions[chain, id]["nextMission"]
    for row in missions.values():
        gifts = parse_groups(row["gainItem"])
        require(bool(row["gainGold"]) != bool(row["gainDia"]), row["name"], "it pays gold or else diamonds")
        require(not (gifts and row["gainExp"]), row["name"], "it pays experience or else goods")
        for kind, id, _ in gifts:
            require(kind != Kind.EQUIPMENT and (kind, id) in catalogues.goods, row["name"], "its goods can be paid")


def _check_texts(catalogues):
    for skill in catalogues.read("skill"):
        defined = "$" not in skill["disc"] or skill["id"] in SKILLS_WITH_A_SECOND_VALUE
        require(defined, skill["name"], '"$" appears only where the game has a value for it')
    stories = catalogues.read("plot")
    require(all(stories.get(str(number)) for number in range(1, 8)), "plot.json", "stories 1 to 7 have lines")


def _check_assets(catalogues, baked):
    wanted = [row["iconId"] for row in (*catalogues.goods.values(), *catalogues.read("skill"))]
    wanted += [row["jason"] + ".ExportJson" for name in ("hero", "enemy", "enemyboss") for row in catalogues.read(name)]
    rooms = {(f"{name}.tmx", run["zoom"]) for run in catalogues.runs for name in re.findall(r"\w+", run["roomState"])}
    for name in wanted + sorted(name for name, _ in rooms):
        require(name in baked, name, "what a catalogue names is baked")
    for name, zoom in sorted(rooms):
        room = ElementTree.fromstring(baked.read(name))
        fills = all(int(room.get(side)) * TILE * zoom >= 100 * length for side, length in WINDOW.items())
        require(fills, name, f"it fills the window at a zoom of {zoom} %")


def check(baked):
    catalogues = Catalogues(baked)
    for rules in (
        _check_drops,
        _check_goods,
        _check_foes,
        _check_runs,
        _check_what_the_game_starts,
        _check_world_map,
        _check_missions,
        _check_texts,
    ):
        rules(catalogues)
    _check_assets(catalogues, baked)
