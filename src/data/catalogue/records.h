#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/attributes/attributes.h"
#include "data/types.h"

// One struct for each catalogue's rows. Fields are named after the files' keys; list texts arrive parsed.

namespace velmora {

struct HeroBase {
    int id = 0;
    std::string name, jason, disc;
    int ele = 0, eleForce = 0;
    int initHp = 0, hpGrow = 0, initMp = 0;
    int initPow = 0, initDex = 0, initWis = 0, initLuk = 0;
    double powGrow = 0, dexGrow = 0, wisGrow = 0, lukGrow = 0;
    int wType = 0;
    AttackType aType = AttackType::Physical;
    std::array<int, kSkillCount> skillIDArray{};
};

struct SkillBase {
    int id = 0;
    std::string name, iconId, disc;
    int type = 0;
    int cost = 0;  ///< In MP.
    int useLevel = 0, maxLevel = 0;
    int dmgMod = 0, modGrow = 0;
    Attributes attributes;
    int maxHp = 0, maxMp = 0, crit = 0, critAdd = 0, ignore = 0, armor = 0;
    int effect = 0, value1 = 0, value2 = 0, value3 = 0;
    int upGrade = 0;  ///< Multiplies the price of an upgrade.
};

/// What monsters and bosses have in common, which is everything.
struct FoeBase {
    int id = 0;
    std::string name;
    std::string jason;  ///< The armature's name.
    int ele = 0, eleForce = 0;
    AttackType atkType = AttackType::Physical;
    EnemyType type = EnemyType::Walker;
    int aiLv = 0;
    int initHp = 0, hpGrow = 0, initAtk = 0, atkGrow = 0;
    int def = 0, mDef = 0, hit = 0, mHit = 0, avd = 0, mAvd = 0;
    int armor = 0;  ///< Percent chance to shrug off a stagger.
    int drop = 0;
    int gainGold = 0;
};
struct EnemyBase : FoeBase {};
struct BossBase : FoeBase {};

/// What the four kinds of goods have in common.
struct GoodsBase {
    int id = 0;
    std::string name, iconId, disc;
    int grade = 0;
    int buy = 0, sell = 0;
    Currency buyType = Currency::Gold;
    int stock = 0;  ///< The most that a player can hold; equipment has no limit.
    /// Where it can be found. An area of kLotteryArea means the lottery.
    std::array<StageId, 3> dungeonArray{};

    static constexpr int kLotteryArea = -1;
};

struct EquipBase : GoodsBase {
    EquipType type = EquipType::WarriorWeapon;
    int imageId = 0;
    int useLevel = 0;
    Attributes attributes;
    EquipEffect effect = EquipEffect::None;
    int minValue = 0, maxValue = 0;  ///< The range of effect ids for EquipEffect::Rolled.
};

struct ItemBase : GoodsBase {
    bool isUse = false;
    int effect = 0, value1 = 0;
};

struct GemBase : GoodsBase {
    Attributes attributes;
    int useLevel = 0;
};

struct ChipBase : GoodsBase {
    int category = 0;  ///< The key "tpye": its tab in the blending window.
    bool isMake = false;
    GoodsType makeToType = GoodsType::Equip;
    int makeToId = 0;
    std::vector<GoodsAmount> recipe;  ///< The key "isReady"; empty unless `isMake`.
    int makeCost = 0;
};

struct DropEntry {
    GoodsType type = GoodsType::Equip;
    int id = 0;      ///< For gold, the amount.
    int chance = 0;  ///< A threshold out of 1000; those of a table rise.

    bool operator==(const DropEntry&) const = default;
};

struct DropBase {
    int id = 0;
    std::vector<DropEntry> dropArray;
};

struct WeaponEffectBase {
    EquipEffect effect = EquipEffect::None;
    int valueMin = 0, valueMax = 0;
    std::string disc;  ///< Its first "#" stands for the value.
};

/// One stage of the world map.
struct WorldMapBase {
    StageId id;
    std::string name;
    int stageType = 0;
    int level = 0, capacity = 0;  ///< The recommended level and battle power.
    int x = 0, y = 0;             ///< The keys "scaleX" and "scaleY": the flag's place on the area's picture.
    int type = 0;                 ///< The kind of flag: 0 plain, 1 boss, 2 and 3 special.
    std::vector<GoodsAmount> rewardArray;
};

struct MissionBase {
    int missionId = 0;
    std::string name, desc;
    MissionType missionType = MissionType::ClearStage;
    StageId targetStage;  ///< The keys "screenId", "stageId" and "mode".
    int missionNeed = 0, passNum = 0, consumeDiamond = 0, rechargeDiamond = 0, sword = 0, rod = 0, star = 0;
    int nextMission = 0;
    int gainExp = 0, gainGold = 0, gainDia = 0;
    GoodsAmount gainItem;  ///< With a count of 0 when there is none.
};

struct EnemyGroup {
    int id = 0, count = 0, level = 0;

    bool operator==(const EnemyGroup&) const = default;
};

struct BossSpawn {
    int id = 0, level = 0;

    bool operator==(const BossSpawn&) const = default;
};

struct RoomBase {
    RoomType type = RoomType::First;
    std::vector<std::string> maps;  ///< One of them is picked at random.
    int maxEnemyCount = 0;          ///< Alive at once.
    std::vector<EnemyGroup> enemies;
    std::vector<BossSpawn> bosses;  ///< Those of a boss room; the first one appears.
};

/// What campaign and boss-rush dungeons have in common.
struct RunBase {
    static constexpr int kBoxKindCount = 4;

    StageId id;
    int stageType = 0;
    float zoom = 0;
    bool isHide = false;  ///< Whether a hidden boss may follow the boss.
    int rewardGold = 0, rewardExp = 0;
    std::array<int, kBoxKindCount> dropID{};
    std::array<int, kBoxKindCount> isBoxProbability{};
    std::vector<RoomBase> rooms;
    BossSpawn rareBoss;
};
struct DungeonsBase : RunBase {};
struct ChallengeDungeonsBase : RunBase {};

struct PlotLine {
    int icon = 0;  ///< Which of the three heads speaks; any other number shows none.
    std::string name, desc;
};

struct PlotBase {
    int id = 0;
    std::vector<PlotLine> lines;
};

}  // namespace velmora
