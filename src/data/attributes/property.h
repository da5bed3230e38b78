#pragma once

#include "data/attributes/hero_stats.h"
#include "data/catalogue/records.h"
#include "data/types.h"

namespace velmora {

class Equip;
class Gem;
struct HeroSave;

/// One hero: the progress kept in the save, the attributes that follow from it, and the HP and MP of the moment.
class Property {
public:
    explicit Property(HeroId id) : id_(id) {}

    /// Links the hero's record; the catalogue must hold one.
    void heroPropertyInit();
    /// Recomputes every attribute, refills HP and MP, and ends the pre-battle boosts.
    void updateHeroProperty();

    HeroId id() const { return id_; }
    const HeroBase& record() const { return *record_; }
    /// As of the last recompute, with any pre-battle boosts.
    const HeroStats& stats() const { return stats_; }
    /// Battle power, with the level and skill levels of this moment.
    int getCapacity() const;
    /// What the last level added to `pow`, `dex`, `wis`, `luk` and `maxHp`. Recompute first.
    HeroStats levelUpGains() const;

    // What is worn. Changing it moves pieces into and out of the bag and saves, but does not recompute.
    Equip* getEquip(EquipSlot slot) const;
    Gem* getGem(int slot) const;
    /// Null empties the slot. A piece that is worn elsewhere is refused.
    bool updateEquip(EquipSlot slot, Equip* piece);
    /// Null empties the slot. A gem with none to spare is refused.
    bool updateGem(int slot, const Gem* gem);
    /// -1 when nothing is worn there.
    int getCurrentWeaponImageID() const;
    int getCurrentHatImageID() const;

    int getCurrentLevel() const;
    int getCurrentExp() const;
    int getUpgradeExp() const { return expToLeaveLevel(getCurrentLevel()); }
    /// Whether `moreExp` more would reach the next level.
    bool isLevelUp(int moreExp = 0) const { return moreExp >= getUpgradeExp() - getCurrentExp(); }
    /// Stores the experience within the level, without levelling up.
    void setCurrentExp(int exp);
    /// One level up, with its skill point, unless at kMaxLevel. Does not recompute.
    void updateLevel();
    /// Adds experience, and every level that it covers. Does not recompute.
    void updateExp(int exp);

    int getCurrentSkillPoints() const;
    void updateCurrentSkillPoints(int delta);

    int getCurrentStarLevel() const;
    int getCurrentBadgeLevel() const;
    /// The badges that the next star costs.
    int getCurrentUpgradeBadge() const;
    /// True from the first badge level above the top star.
    bool isMaxStarLevel() const;
    /// One star more, or above the top star one badge level, and recomputes. The caller takes the badges.
    void updateStarLevel();

    int getCurrentHp() const { return hp_; }
    int getCurrentMp() const { return mp_; }
    int getMaxHp() const { return stats_.maxHp; }
    int getMaxMp() const { return stats_.maxMp; }
    /// What one tick of natural recovery gives.
    int hpRecover() const { return hpRecover_; }
    int mpRecover() const { return mpRecover_; }
    /// Recompute the maximum and fill up to it.
    void initHp();
    void initMp();
    void addHp(int amount);
    void addMp(int amount);
    void subHp(int amount);
    void subMp(int amount);
    /// A potion gives half the maximum, an orb 3 %.
    void addHpByItem();
    void addMpByItem();
    void addHpByPoint();
    void addMpByPoint();

    /// Applies a pre-battle item until the next recompute. Those for experience and gold are not the hero's concern.
    void boost(BattleItem item);

private:
    HeroSave& saved() const;
    HeroBuild build() const;

    HeroId id_;
    const HeroBase* record_ = nullptr;
    HeroStats stats_;
    int hp_ = 0;
    int mp_ = 0;
    int hpRecover_ = 0;
    int mpRecover_ = 0;
};

}  // namespace velmora
