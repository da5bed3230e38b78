"""Items and gems."""

from content.catalogues.records import Goods, Kind, attributes

STOCK = 999


def _item(id, name, grade, sell, description):
    return Goods(Kind.ITEM, id, name, grade, description, sell, {"stock": STOCK, "isUse": 0, "effect": 0, "value1": 0})


RED_POTION = _item(1001, "红色药水", 0, 20, "草莓味的药水。喝下能恢复一半生命。")
BLUE_POTION = _item(1002, "蓝色药水", 0, 20, "薄荷味的药水。喝下能恢复一半法力。")
BADGE = _item(1003, "冒险徽章", 4, 200, "冒险者公会颁发的荣誉，集齐后可以为英雄升星。")
BOOSTS = (
    _item(1004, "攻击道具", 2, 150, "出战前使用，本场战斗攻击提高30%。"),
    _item(1005, "防御道具", 2, 150, "出战前使用，本场战斗防御提高30%。"),
    _item(1006, "生命道具", 2, 150, "出战前使用，本场战斗生命持续快速恢复。"),
    _item(1007, "法力道具", 2, 150, "出战前使用，本场战斗法力持续快速恢复。"),
    _item(1008, "经验道具", 2, 150, "出战前使用，本场战斗获得双倍经验。"),
    _item(1009, "金币道具", 2, 150, "出战前使用，本场战斗获得的金币增加一半。"),
)
SUPER_POTION = _item(1010, "超能药水", 3, 300, "变身30秒：行动不会被打断，生命和法力快速恢复。")
ITEMS = (RED_POTION, BLUE_POTION, BADGE, *BOOSTS, SUPER_POTION)

GEM_FAMILIES = (
    ("红宝石", "握在手里微微发烫，让人浑身是劲。", {"pow": 1}),
    ("绿宝石", "封着一缕林间的风，让人身手轻快。", {"dex": 2}),
    ("蓝宝石", "像深夜的湖水，让人思绪清明。", {"wis": 1}),
    ("黄宝石", "据说捡到它的人，一整年都会走运。", {"luk": 2}),
    ("紫水晶", "会在危险来临时张开一层薄薄的光幕。", {"def": 8, "mDef": 8}),
)
GEM_CUTS = (
    # prefix, grade, level, strength
    ("碎", 0, 1, 4),
    ("小", 1, 8, 10),
    ("精制", 1, 20, 20),
    ("无瑕", 2, 35, 36),
    ("璀璨", 3, 55, 60),
)
RARE_GEMS = (
    ("太阳石", 3, 30, "存着一整个夏天的阳光。", {"dmg": 10, "pow": 20}),
    ("月光石", 3, 30, "只在满月的夜里凝结。", {"mDmg": 10, "wis": 20}),
    ("鹰眼石", 3, 30, "透过它，再远的目标也近在眼前。", {"dex": 50, "luk": 50, "hit": 200, "mHit": 200}),
    ("风灵石", 3, 30, "轻得几乎要从掌心飘走。", {"dex": 50, "luk": 50, "avd": 250, "mAvd": 250}),
    ("勇者之心", 4, 50, "至今仍在有力地跳动。", {"dmg": 18, "pow": 70}),
    ("贤者之泪", 4, 50, "贤者解开最后一道谜题时落下的泪。", {"mDmg": 18, "wis": 70}),
    ("星砂之核", 4, 60, "万千星砂凝成的一颗小小星辰。", {"dmg": 20, "mDmg": 20, "pow": 80, "wis": 80}),
)


def _gem_rows():
    for family, description, shares in GEM_FAMILIES:
        for prefix, grade, level, strength in GEM_CUTS:
            yield prefix + family, grade, level, description, {name: share * strength for name, share in shares.items()}
    yield from RARE_GEMS


def _gem(id, name, grade, level, description, values):
    details = {"stock": STOCK, "useLevel": level} | attributes(values)
    return Goods(Kind.GEM, id, name, grade, description, 100 + 20 * level * grade, details)


GEMS = [_gem(id, *row) for id, row in enumerate(_gem_rows(), 9001)]
COMMON_GEMS, SPECIAL_GEMS = GEMS[: -len(RARE_GEMS)], GEMS[-len(RARE_GEMS) :]


def gem_of(family, cut):
    return COMMON_GEMS[family * len(GEM_CUTS) + cut]


def best_cut(level):
    return max(cut for cut, (_, _, needed, _) in enumerate(GEM_CUTS) if needed <= level)
