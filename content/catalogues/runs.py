"""The world map, and the rooms of every kind of run."""

from dataclasses import dataclass
from enum import IntEnum

from content.catalogues import loot, tuning
from content.catalogues.foes import TUTORIAL_MONSTERS, seconds_to_defeat
from content.catalogues.model import recommended_power
from content.catalogues.progress import DIFFICULTIES, STAGE_COUNT, experience_of, level_at, place_of
from content.catalogues.records import group, groups, room_groups, round_to
from content.catalogues.world import RUSHES, TUTORIAL_BOSS, Ruler, is_dragon, place_at, tier_at

MINING_AREA, TUTORIAL_AREA = 5, 6
MINING_SCENERY, TUTORIAL_SCENERY = 4, 2
ORDINARY_MAPS = 6
BOSS_MAP = 7
ZOOM, DRAGON_ZOOM = 85, 60
BOX_THRESHOLDS = (55, 85, 97, 100)
RUSH_BOX_THRESHOLDS = (3, 15, 45, 100)  # a boss rush counts its boxes from the best down
NOBODY = (-1, 0, 0)
FLAG_PLACES = ((130, 170), (270, 270), (410, 170), (540, 280), (670, 200))


class RoomType(IntEnum):
    FIRST = 0
    ORDINARY = 1
    BOSS = 2
    HIDDEN_BOSS = 3
    MINE = 5


class Flag(IntEnum):
    PLAIN = 0
    RULER = 1
    SECRET = 2
    DRAGON = 3


@dataclass(frozen=True)
class Room:
    """`foes` are (id, count, level)."""

    type: RoomType
    map: int
    foes: tuple = (NOBODY,)
    at_once: int = 0


def _boss(boss, tier, level):
    # The hidden boss's level is read from the second place and shown from the third.
    return NOBODY if boss is None else (boss.boss_id(tier), level, level)


def _run(area, number, difficulty, rooms, chests, scenery=None, zoom=ZOOM, gold=0, experience=0, hidden=NOBODY):
    return {
        **{"sceneId": area, "stageId": number, "difficulty": difficulty, "stageType": scenery or area},
        **{"room": len(rooms), "zoom": zoom, "rewardGold": gold, "rewardExp": experience},
        "drop": group(loot.chest_ids_of(chests)),
        "isBox": group(BOX_THRESHOLDS),
        "roomState": room_groups([[f"map{area:02d}{room.map:02d}"]] for room in rooms),
        "roomType": group(room.type for room in rooms),
        "isHide": int(hidden != NOBODY),
        "rareBoss": group(hidden),
    }


def _dungeon(area, number, difficulty, rooms, chests, boss=NOBODY, **options):
    return _run(area, number, difficulty, rooms, chests, **options) | {
        "enemyTotal": group(room.at_once for room in rooms),
        "enemyArray": room_groups(room.foes for room in rooms),
        "boss": group(boss),
    }


def _ordinary_room(stage, index):
    *_, number = place_of(stage)
    tier, roster = tier_at(stage), place_at(stage).roster
    kinds = [roster[(index + i) % len(roster)].monster_id(tier) for i in range(min(len(roster), 2 + min(index, tier)))]
    seconds_each = sum(seconds_to_defeat(kind, stage) for kind in kinds) / len(kinds)
    fewest, most = tuning.MONSTERS_PER_ROOM
    count = round(tuning.ROOM_SECONDS[tier] / (seconds_each + tuning.SECONDS_TO_REACH_A_MONSTER)) + index
    count = max(fewest, min(most, count))
    foes = tuple((kind, len(range(i, count, len(kinds))), level_at(stage)) for i, kind in enumerate(kinds))
    stride = (1, 2, -1)[tier]
    map = 1 + (number - 1 + 2 * tier + index * stride) % ORDINARY_MAPS
    return Room(RoomType.ORDINARY if index else RoomType.FIRST, map, foes, tuning.MONSTERS_AT_ONCE[tier])


def _gold_of(stage):
    return round_to(tuning.STAGE_GOLD + tuning.STAGE_GOLD_PER_LEVEL * level_at(stage), 50)


def _campaign_run(stage):
    difficulty, area, number = place_of(stage)
    place, tier, level = place_at(stage), tier_at(stage), level_at(stage)
    # A hero who fights alone, and the long fight with the dragon, leave time for fewer rooms.
    ordinary = 2 if stage < tuning.PARTNER_FROM_STAGE or is_dragon(place.boss) else 3
    rooms = [_ordinary_room(stage, index) for index in range(ordinary)] + [Room(RoomType.BOSS, BOSS_MAP)]
    rooms += [Room(RoomType.HIDDEN_BOSS, BOSS_MAP)] * (place.hidden_boss is not None)
    return _dungeon(
        *(area, number, difficulty, rooms, stage),
        boss=_boss(place.boss, tier, level),
        hidden=_boss(place.hidden_boss, tier, level),
        zoom=DRAGON_ZOOM if is_dragon(place.boss) else ZOOM,
        gold=_gold_of(stage),
        experience=round(experience_of(stage) * (tuning.EXPERIENCE_SHARE if stage else 1)),
    )


def _mining_run(difficulty):
    chests = tuning.MINING_STAGES[difficulty - 1]
    return _dungeon(MINING_AREA, 1, difficulty, [Room(RoomType.MINE, 1)], chests, scenery=MINING_SCENERY)


def _tutorial_run():
    scorpion, eagle = TUTORIAL_MONSTERS
    rooms = [
        Room(RoomType.FIRST, 1, ((scorpion, 3, 1),), 2),
        Room(RoomType.ORDINARY, 2, ((scorpion, 3, 1), (eagle, 1, 1)), 3),
        Room(RoomType.BOSS, 3),
    ]
    return _dungeon(TUTORIAL_AREA, 1, 1, rooms, 0, boss=_boss(TUTORIAL_BOSS, 0, 1), scenery=TUTORIAL_SCENERY)


def dungeon_records():
    return [*map(_campaign_run, range(STAGE_COUNT)), *map(_mining_run, DIFFICULTIES), _tutorial_run()]


def _rush(area, difficulty):
    tier = difficulty - 1
    stage = tuning.RUSH_STAGES[tier]
    *bosses, hidden = (_boss(boss, tier, level_at(stage)) for boss in RUSHES[area - 1])
    # A rush is only ever won at the door of a hidden room, or inside it.
    rooms = [Room(RoomType.BOSS, BOSS_MAP, (boss,)) for boss in bosses] + [
        Room(RoomType.HIDDEN_BOSS, BOSS_MAP, (hidden,))
    ]
    run = _run(
        *(area, difficulty, difficulty, rooms, stage),
        hidden=hidden,
        zoom=DRAGON_ZOOM if any(map(is_dragon, RUSHES[area - 1])) else ZOOM,
        gold=_gold_of(stage) // 2,
        experience=round(experience_of(stage) * tuning.RUSH_EXPERIENCE_SHARE),
    )
    return run | {"isBox": group(RUSH_BOX_THRESHOLDS), "bossArray": room_groups(room.foes for room in rooms)}


def rush_records():
    return [_rush(area, difficulty) for area in range(1, len(RUSHES) + 1) for difficulty in DIFFICULTIES]


def _flag(place):
    if isinstance(place.boss, Ruler):
        return Flag.DRAGON if is_dragon(place.boss) else Flag.RULER
    return Flag.PLAIN if place.hidden_boss is None else Flag.SECRET


def _map_row(stage):
    difficulty, area, number = place_of(stage)
    place, (x, y) = place_at(stage), FLAG_PLACES[number - 1]
    return {
        **{"sceneId": area, "stageId": number, "difficulty": difficulty, "stageType": area, "name": place.name},
        **{"level": level_at(stage), "capacity": recommended_power(stage)},
        **{"scaleX": x, "scaleY": y, "type": _flag(place)},
        "reward": groups((goods.kind, goods.id) for goods in loot.prizes_of(stage)[:3]),
    }


def map_records():
    """The world map finds its rows by position: area by area, and within an area in the order of play."""
    return sorted(map(_map_row, range(STAGE_COUNT)), key=lambda row: row["sceneId"])
