#pragma once

#include <array>
#include <cstddef>

namespace velmora {

/// The numbers of these enums are those of the catalogues and the save.
enum class HeroId { Warrior = 0, Mage = 1 };
enum class Facing { Left = 0, Right = 1 };
enum class AttackType { Physical = 0, Magic = 1 };
enum class EnemyType { Walker = 0, Flyer = 1, Ore = 2, MiningRat = 3 };
enum class GoodsType { Equip = 0, Gem = 1, Item = 2, Chip = 3, Gold = 4 };
enum class Currency { Gold = 0, Diamond = 1 };
enum class EquipType { WarriorWeapon = 0, MageWeapon = 1, Hat = 10, Accessory = 11 };
enum class EquipSlot { Weapon = 0, Hat = 1, Accessory = 2 };
enum class BattleType { None = 0, Dungeon = 1, BossRush = 2, Survival = 3, Mining = 4, Tutorial = 5 };
enum class RoomType { First = 0, Normal = 1, Boss = 2, HiddenBoss = 3, Mining = 5 };
enum class Difficulty { Normal = 1, Hard = 2, Hell = 3 };
enum class TownMode { FirstLaunch = 0, Return = 3, AfterArena = 4, AfterDefeat = 5 };

/// What each of the items 1004 to 1009 does for one battle.
enum class BattleItem { Attack = 0, Defence, Life, Mana, Experience, Gold };

/// The eight mission chains, named after what their missions ask for.
enum class MissionType { ClearStage = 0, StagesCleared, DiamondsSpent, Daily, Swords, Rods, StarLevel, StarsEarned };

/// Special effects of equipment. Those from 14 to 17 do nothing.
enum class EquipEffect {
    None = 0,
    Rolled = 1,
    Pow = 2,
    Dex = 3,
    Wis = 4,
    Luk = 5,
    MaxHp = 6,
    MaxMp = 7,
    Dmg = 8,
    MDmg = 9,
    CritDamage = 10,
    BaneOfElement0 = 11,  ///< More damage to foes of that element, like the next two.
    BaneOfElement1 = 12,
    BaneOfElement2 = 13,
    ClearGold = 18,
    ClearExp = 19,
};

inline constexpr std::array kHeroIds{HeroId::Warrior, HeroId::Mage};
inline constexpr std::array kEquipSlots{EquipSlot::Weapon, EquipSlot::Hat, EquipSlot::Accessory};
inline constexpr std::array kDifficulties{Difficulty::Normal, Difficulty::Hard, Difficulty::Hell};

inline constexpr int kAreaCount = 4;
inline constexpr int kStagesPerArea = 5;
inline constexpr int kMiningArea = 5;
inline constexpr int kTutorialArea = 6;
inline constexpr int kMaxStageStars = 3;

inline constexpr int kGemSlotCount = 3;
inline constexpr int kSkillCount = 12;
inline constexpr int kButtonSkillCount = 6;  // The rest are passives.
inline constexpr int kBattleItemCount = 6;
inline constexpr int kMissionChainCount = 8;

inline constexpr int kMaxLevel = 200;
inline constexpr int kMaxStarLevel = 5;
inline constexpr int kMaxSkillPoints = 999;
inline constexpr int kMaxEquipLevel = 9;
/// The cap of balances, counters and hit points.
inline constexpr int kMaxAmount = 999'999'999;

inline constexpr int kHpPotionId = 1001;
inline constexpr int kMpPotionId = 1002;
inline constexpr int kBadgeId = 1003;
inline constexpr int kFirstBattleItemId = 1004;
inline constexpr int kTransformPotionId = 1010;

/// One stage in one difficulty. Areas and stages count from 1.
struct StageId {
    int area = 1;
    int stage = 1;
    Difficulty difficulty = Difficulty::Normal;

    bool operator==(const StageId&) const = default;
};

/// Some number of one kind of goods: a reward, an ingredient, a prize.
struct GoodsAmount {
    GoodsType type = GoodsType::Equip;
    int id = 0;
    int count = 0;

    bool operator==(const GoodsAmount&) const = default;
};

/// An enum's place in a table that has one row for each of its values.
template <class Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}
constexpr std::size_t indexOf(Difficulty difficulty) {
    return static_cast<std::size_t>(difficulty) - 1;
}

constexpr HeroId otherHero(HeroId hero) {
    return hero == HeroId::Warrior ? HeroId::Mage : HeroId::Warrior;
}
constexpr Facing opposite(Facing facing) {
    return facing == Facing::Left ? Facing::Right : Facing::Left;
}
/// -1 to the left and 1 to the right: both the direction of travel and an armature's horizontal scale.
constexpr float signOf(Facing facing) {
    return facing == Facing::Left ? -1.0f : 1.0f;
}
constexpr int itemIdOf(BattleItem item) {
    return kFirstBattleItemId + static_cast<int>(item);
}
/// The kind of equipment that `hero` can wear in `slot`.
constexpr EquipType equipTypeFor(HeroId hero, EquipSlot slot) {
    if (slot == EquipSlot::Weapon) return hero == HeroId::Warrior ? EquipType::WarriorWeapon : EquipType::MageWeapon;
    return slot == EquipSlot::Hat ? EquipType::Hat : EquipType::Accessory;
}

/// Brings a sum or product that was worked out in 64 bits back into 0 to `cap`.
constexpr int saturate(long long value, int cap = kMaxAmount) {
    return value < 0 ? 0 : value > cap ? cap : static_cast<int>(value);
}

}  // namespace velmora
