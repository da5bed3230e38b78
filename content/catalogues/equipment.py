"""Weapons, hats and charms. A piece's numbers follow from the level at which the campaign gives it out."""

from bisect import bisect_right
from enum import IntEnum

from content.catalogues.progress import first_stage_of, level_at, rank_at
from content.catalogues.records import Goods, Kind, attributes, round_to
from content.heroes.gear import hats, staves, swords
from content.icons import charms


class Slot(IntEnum):
    SWORD = 0
    STAFF = 1
    HAT = 10
    CHARM = 11


class Effect(IntEnum):
    NONE = 0
    ROLLED = 1
    POW = 2
    DEX = 3
    WIS = 4
    LUK = 5
    HP = 6
    MP = 7
    DMG = 8
    MAGIC_DMG = 9
    CRITICAL_DMG = 10
    AGAINST_FIRE = 11
    AGAINST_WATER = 12
    AGAINST_WOOD = 13
    GOLD = 18
    EXPERIENCE = 19


# The range of each effect's roll, which the game scales in a way of its own for each.
EFFECTS = {
    Effect.POW: (2, 5, "力量+#"),
    Effect.DEX: (2, 5, "敏捷+#"),
    Effect.WIS: (2, 5, "智力+#"),
    Effect.LUK: (2, 5, "幸运+#"),
    Effect.HP: (1, 2, "生命上限+#"),
    Effect.MP: (2, 5, "法力上限+#"),
    Effect.DMG: (6, 14, "攻击力+#%"),
    Effect.MAGIC_DMG: (6, 14, "魔法力+#%"),
    Effect.CRITICAL_DMG: (15, 30, "暴击伤害+#%"),
    Effect.AGAINST_FIRE: (10, 25, "对火属性敌人的伤害+#%"),
    Effect.AGAINST_WATER: (10, 25, "对水属性敌人的伤害+#%"),
    Effect.AGAINST_WOOD: (10, 25, "对木属性敌人的伤害+#%"),
    Effect.GOLD: (1, 3, "通关金币+#%"),
    Effect.EXPERIENCE: (1, 1, "通关经验+#%"),
}


def _fixed(effect):
    return {"effect": effect, "minValue": 0, "maxValue": 0}


def _rolled(first, last):
    return {"effect": Effect.ROLLED, "minValue": first, "maxValue": last}


def _effect(slot, grade):
    if grade == 0:
        return _fixed(Effect.NONE)
    if slot == Slot.HAT:
        return _rolled(Effect.POW, Effect.MP)
    if slot == Slot.CHARM:
        return _rolled(Effect.CRITICAL_DMG, Effect.AGAINST_WOOD)
    primary, damage = (Effect.POW, Effect.DMG) if slot == Slot.SWORD else (Effect.WIS, Effect.MAGIC_DMG)
    # Only a weapon's gold and experience bonuses are paid.
    return (_fixed(primary), _rolled(Effect.GOLD, Effect.EXPERIENCE), _fixed(damage), _fixed(Effect.CRITICAL_DMG))[
        grade - 1
    ]


def _attributes(slot, level):
    damage, primary, secondary = 4 + 0.9 * level, 3 + 1.8 * level, 1 + 0.6 * level
    defence, minor = 10 + 8 * level, 1 + 0.5 * level
    return attributes(
        {
            Slot.SWORD: {"dmg": damage, "pow": primary, "dex": secondary, "hit": 2 * level},
            Slot.STAFF: {"mDmg": damage, "wis": primary, "luk": secondary, "mHit": 2 * level},
            # Battle power counts no defence, so a hat also gives some damage, or it would look worthless to wear.
            Slot.HAT: {"dmg": minor, "mDmg": minor, "pow": minor, "wis": minor, "def": defence, "mDef": defence},
            Slot.CHARM: {"dmg": damage / 5, "mDmg": damage / 5, "dex": minor, "luk": minor},
        }[slot]
    )


DESCRIPTIONS = {
    Slot.SWORD: "剑士使用的武器。",
    Slot.STAFF: "法师使用的武器。",
    Slot.HAT: "两位英雄都能戴的帽子。",
    Slot.CHARM: "两位英雄都能佩戴的饰品。",
}
FIRST_IDS = {Slot.SWORD: 10001, Slot.STAFF: 11001, Slot.HAT: 20001, Slot.CHARM: 30001}


def _piece(slot, number, name, grade, level, strength=1):
    details = {"type": slot, "imageId": number, "useLevel": level} | _attributes(slot, level * strength)
    sell = round_to(60 + 14 * level * strength, 10)
    id = FIRST_IDS[slot] + number
    return Goods(Kind.EQUIPMENT, id, name, grade, DESCRIPTIONS[slot], sell, details | _effect(slot, grade))


def _series(slot, names, grade_from, starters=0):
    """Pieces in rising order. Each can be worn after winning the first stage that gives it out."""
    ranks = len(names) - starters
    levels = [1] * starters + [level_at(first_stage_of(rank, ranks) + 1) for rank in range(ranks)]
    return [
        _piece(slot, number, name, bisect_right(grade_from, number), level)
        for number, (name, level) in enumerate(zip(names, levels))
    ]


SWORD_NAMES, STAFF_NAMES, HAT_NAMES = (
    [each.name for each in gear] for gear in (swords.SWORDS, staves.STAVES, hats.HATS)
)
WEAPON_GRADES_FROM = (2, 5, 13, 21)
CAMPAIGN_HATS = 16

SWORDS = _series(Slot.SWORD, SWORD_NAMES, WEAPON_GRADES_FROM, starters=1)
STAVES = _series(Slot.STAFF, STAFF_NAMES, WEAPON_GRADES_FROM, starters=1)
HATS = _series(Slot.HAT, HAT_NAMES[:CAMPAIGN_HATS], (2, 5, 9, 14))
CHARMS = _series(Slot.CHARM, list(charms.CHARMS), (1, 3, 6, 8))
LOTTERY_HATS = [
    _piece(Slot.HAT, number, HAT_NAMES[number], grade, level, strength=2)
    for number, (grade, level) in enumerate(((2, 8), (3, 18), (4, 32), (4, 46)), CAMPAIGN_HATS)
]
EQUIPMENT = {piece.id: piece for piece in SWORDS + STAVES + HATS + LOTTERY_HATS + CHARMS}


def gear_of(stage):
    """The sword, staff, hat and charm that a stage gives out."""
    return tuple(series[rank_at(stage, len(series))] for series in (SWORDS[1:], STAVES[1:], HATS, CHARMS))


def effect_records():
    return [
        {"effect": effect, "valueMin": low, "valueMax": high, "disc": text}
        for effect, (low, high, text) in EFFECTS.items()
    ]
