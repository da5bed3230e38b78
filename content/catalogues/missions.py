"""The eight chains of missions."""

from content.catalogues import tuning
from content.catalogues.chips import DRAGON_FRAGMENT, LION_FRAGMENT, MATERIALS, SOUL, STAR_SAND, VOUCHERS
from content.catalogues.goods import BADGE, BLUE_POTION, BOOSTS, RED_POTION, SUPER_POTION, best_cut, gem_of
from content.catalogues.progress import STAGE_COUNT, STAGES_PER_AREA, level_at, place_of
from content.catalogues.records import group
from content.catalogues.world import place_at, tier_at

AREA_NAMES = ("冒险平原", "巴拉巴拉沙漠", "秘法丛林", "水晶矿洞")
DIFFICULTY_NAMES = ("简单", "困难", "地狱")
TARGETS = (
    "missionNeed",
    "screenId",
    "stageId",
    "mode",
    "passNum",
    "consumeDiamond",
    "rechargeDiamond",
    "sword",
    "rod",
    "star",
)
NUMERALS = "一 二 三 四 五 六 七 八 九 十 十一 十二 十三 十四 十五".split()


def _mission(name, description, target, gold=0, diamonds=0, experience=0, goods=None, count=1):
    """The game pays gold or else diamonds, and experience or else goods."""
    reward = {"gainGold": gold, "gainDia": diamonds, "gainExp": experience}
    reward["gainItem"] = group((goods.kind, goods.id, count)) if goods else "0"
    return {"name": name, "desc": description} | dict.fromkeys(TARGETS, 0) | target | reward


def _stage_gift(stage):
    tier, cut = tier_at(stage), best_cut(level_at(stage + 1))
    ruby, sapphire = gem_of(0, cut), gem_of(2, cut)
    return (
        (RED_POTION, 10),
        ((ruby, sapphire)[stage // STAGES_PER_AREA % 2], 1),
        (SOUL, 20) if tier == 2 else (STAR_SAND, 4 + 4 * tier),
        (SOUL, 15) if tier == 2 else (BLUE_POTION, 10),
        (BADGE, tuning.AREA_BADGES[tier]),
    )[stage % STAGES_PER_AREA]


def _campaign():
    for stage in range(STAGE_COUNT):
        difficulty, area, number = place_of(stage)
        goods, count = _stage_gift(stage)
        yield _mission(
            f"挺进{place_at(stage).name}",
            f"通关{DIFFICULTY_NAMES[difficulty - 1]}难度的{AREA_NAMES[area - 1]}第{number}关",
            {"screenId": area, "stageId": number, "mode": difficulty},
            diamonds=tuning.STAGE_DIAMONDS[difficulty - 1],
            goods=goods,
            count=count,
        )


def _victories():
    for rank, wins in enumerate((2, 5, 10, 15, 20, 30, 40, 50, 60, 80, 100, 150)):
        name, description = f"身经百战·{NUMERALS[rank]}", f"累计赢得{wins}场战斗"
        yield _mission(name, description, {"passNum": wins}, gold=600 * wins, experience=wins**2 * 2 + 20)


def _spending():
    """These tiers are promised by the town's notice board."""
    tiers = (
        *((60, RED_POTION, 50), (120, BLUE_POTION, 50), (250, BADGE, 20)),
        *((500, VOUCHERS["银球棍"], 1), (750, VOUCHERS["香菇"], 1), (1000, BADGE, 50), (1500, SUPER_POTION, 20)),
        *((2000, VOUCHERS["炽炎船长之帽"], 1), (3000, VOUCHERS["冰蓝船长之帽"], 1)),
        *((4000, BADGE, 80), (5000, SUPER_POTION, 40)),
        *((7500, VOUCHERS["阿斯卡隆圣剑"], 1), (10000, VOUCHERS["魔灵之魂"], 1)),
        *((15000, LION_FRAGMENT, 99), (20000, DRAGON_FRAGMENT, 99)),
    )
    for rank, (spent, goods, count) in enumerate(tiers):
        name, description = f"出手阔绰·{NUMERALS[rank]}", f"累计消费{spent}钻石"
        yield _mission(name, description, {"consumeDiamond": spent}, gold=5 * spent, goods=goods, count=count)


def _daily_gift():
    yield _mission("每日赠礼", "每天回到小镇，都能领取一份补给", {}, diamonds=100, goods=RED_POTION, count=5)


def _collection(title, what, counter, sizes):
    for rank, size in enumerate(sizes):
        name, description = f"{title}·{NUMERALS[rank]}", f"收集{size}种新的{what}"
        material = MATERIALS[1 + rank % (len(MATERIALS) - 1)]
        yield _mission(name, description, {counter: size}, diamonds=40 + 20 * rank, goods=material, count=3 + rank)


def _star_levels():
    for stars, name in enumerate(("崭露头角", "独当一面", "名扬四方", "星辰勇者"), 2):
        target = {"missionNeed": stars}
        yield _mission(name, f"将出战英雄升到{stars}星", target, diamonds=50 * stars, goods=SUPER_POTION, count=stars)


def _stars():
    for rank, stars in enumerate((6, 15, 30, 45, 60, 80, 100, 125, 150, 180, 240, 300)):
        name, description = f"摘星人·{NUMERALS[rank]}", f"在战斗评价中累计获得{stars}颗星"
        goods, count = (BADGE, 5 + rank) if rank % 2 else (BOOSTS[rank // 2], 3)
        yield _mission(name, description, {"star": stars}, diamonds=50 + 15 * rank, goods=goods, count=count)


def mission_records():
    chains = (
        _campaign(),
        _victories(),
        _spending(),
        _daily_gift(),
        _collection("名剑收藏家", "剑", "sword", (1, 3, 5, 8, 11, 14, 18, 22)),
        _collection("百宝收藏家", "法杖、帽子或饰品", "rod", (2, 5, 9, 14, 20, 27, 35, 44)),
        _star_levels(),
        _stars(),
    )
    return [
        {"missionId": id, "missionType": chain, "nextMission": (id + 1) % (len(missions) + 1)} | mission
        for chain, missions in enumerate(map(list, chains))
        for id, mission in enumerate(missions, 1)
    ]
