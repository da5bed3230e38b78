"""The two heroes and their skills."""

from content.catalogues.records import Element

WARRIOR = {
    "id": 0,
    "name": "阿烁",
    "jason": "h00_0",
    "disc": "追着流星长大的少年剑士，总是第一个冲上去。",
    "ele": Element.FIRE,
    "eleForce": 10,
    "wType": 0,
    "aType": 0,
    **{"initHp": 500, "hpGrow": 40, "initMp": 120},
    **{"initPow": 24, "initDex": 12, "initWis": 6, "initLuk": 8},
    **{"powGrow": 2.0, "dexGrow": 1.0, "wisGrow": 0.5, "lukGrow": 0.6},
}
MAGE = {
    "id": 1,
    "name": "露米",
    "jason": "h01_0",
    "disc": "观星塔的见习法师，听得懂星砂的低语。",
    "ele": Element.WATER,
    "eleForce": 10,
    "wType": 1,
    "aType": 1,
    **{"initHp": 450, "hpGrow": 36, "initMp": 180},
    **{"initPow": 6, "initDex": 8, "initWis": 25, "initLuk": 12},
    **{"powGrow": 0.5, "dexGrow": 0.6, "wisGrow": 2.1, "lukGrow": 1.0},
}

# The level-up panel announces new skills at exactly these levels.
UNLOCK_LEVELS = (1, 1, 1, 2, 4, 5, 6, 8, 10, 15, 20, 30)
SKILL_NUMBERS = (
    *("cost", "dmgMod", "modGrow", "maxHp", "maxMp", "dmg", "mDmg", "pow", "dex", "wis", "luk", "def", "mDef"),
    *("hit", "mHit", "avd", "mAvd", "crit", "critAdd", "ignore", "armor", "effect", "value1", "value2", "value3"),
)


def _active(name, cost, percent, description):
    """`percent` is the damage of one hit at the first level."""
    growth = round(percent * 0.05)
    numbers = {"cost": cost, "dmgMod": percent - growth, "modGrow": growth}
    return {"name": name, "disc": description, "type": 0, "maxLevel": 50, "upGrade": 1} | numbers


def _passive(name, levels, description, **per_level):
    return {"name": name, "disc": description, "type": 1, "maxLevel": levels, "upGrade": 2} | per_level


WARRIOR_SKILLS = (
    _active("疾风突刺", 18, 90, "迅疾地向前连刺，每击造成#%攻击力的伤害。"),
    _active("幻影跃斩", 28, 80, "与四道幻影一同跃起劈落，每击造成#%攻击力的伤害。"),
    _active("裂空星斩", 36, 160, "一剑划破长空，剑光席卷全场，每击造成#%攻击力的伤害。"),
    _active("崩山烈波", 32, 240, "重劈地面，掀起向前奔涌的火浪，每击造成#%攻击力的伤害。"),
    _active("旋风剑舞", 42, 100, "旋身挥剑，再甩出一道龙卷风，每击造成#%攻击力的伤害。"),
    # Its level only lengthens the burn, and with it the wait for the next use: there is nothing worth paying for.
    _active("红莲之怒", 30, 0, "点燃场上所有小怪，使其在$秒内不断损失生命。") | {"maxLevel": 1, "value3": 30},
    _passive("洞察", 25, "看穿敌人的破绽，暴击率提高$%。", crit=1),
    _passive("锻体", 50, "日复一日的苦练，力量提高#点，敏捷提高$点。", pow=8, dex=4),
    _passive("稳如泰山", 20, "受到攻击时，有#%的几率不被打断。", armor=2),
    _passive("破甲", 20, "剑锋直取弱点，无视防御提高#点。", ignore=1),
    _passive("百战之躯", 20, "不被打断的几率提高#%，无视防御提高$点。", armor=1, ignore=1),
    _passive("星辉剑心", 25, "星光凝于剑尖，暴击伤害提高#%。", critAdd=3, value2=3),
)
MAGE_SKILLS = (
    _active("烈焰火球", 18, 110, "射出翻滚向前的火球，每击造成#%魔法力的伤害。"),
    _active("雷霆召唤", 28, 160, "接连召下落雷，每击造成#%魔法力的伤害。"),
    _active("星屑喷泉", 30, 120, "让星屑喷涌而出再纷纷落下，每击造成#%魔法力的伤害。"),
    _active("奥术新星", 38, 140, "在身边引爆奥术能量，每击造成#%魔法力的伤害。"),
    _active("寒冰之棘", 42, 230, "让冰棘接连破土而出，每击造成#%魔法力的伤害。"),
    _active("星河洪流", 55, 110, "打开星门倾泻光芒，每击造成#%魔法力的伤害。"),
    _passive("魔力增幅", 30, "咒文更加精纯，魔法力提高#%。", mDmg=2),
    _passive("博览群书", 50, "读遍观星塔的藏书，智力提高#点。", wis=9),
    _passive("冥想", 30, "心如止水，法力上限提高#点。", maxMp=10),
    _passive("星象预言", 20, "暴击率提高#%，无视防御提高$点。", crit=1, ignore=1),
    _passive("魔力爆发", 25, "法术在命中时炸裂，暴击伤害提高#%。", critAdd=3),
    _passive("星幕庇护", 20, "受到攻击时，有#%的几率不被打断。", armor=3, value2=3),
)


def _skill_records(first_id, skills):
    return [
        {"id": id, "iconId": f"sk{id}.png", "useLevel": level} | dict.fromkeys(SKILL_NUMBERS, 0) | skill
        for id, (skill, level) in enumerate(zip(skills, UNLOCK_LEVELS, strict=True), first_id)
    ]


SKILLS = (_skill_records(110001, WARRIOR_SKILLS), _skill_records(120001, MAGE_SKILLS))


def hero_records():
    return [
        hero | {"skill": ":".join(str(skill["id"]) for skill in skills)}
        for hero, skills in zip((WARRIOR, MAGE), SKILLS)
    ]


def skill_records():
    return [skill for skills in SKILLS for skill in skills]
