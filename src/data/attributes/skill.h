#pragma once

#include <string>

#include "data/catalogue/records.h"

namespace velmora {

struct SkillEntry;

/// What a passive skill adds to its hero. Defence, accuracy and evasion are not among the things that count.
struct PassiveBonus {
    int maxHp = 0, maxMp = 0;
    int dmg = 0, mDmg = 0;
    int pow = 0, dex = 0, wis = 0, luk = 0;
    int crit = 0, critAdd = 0, ignore = 0, armor = 0;
};

/// One of a hero's skills, at the level that the player has raised it to.
class Skill {
public:
    Skill(const SkillBase& record, SkillEntry& entry) : record_(&record), entry_(&entry) {}

    const SkillBase& record() const { return *record_; }
    int getID() const { return record_->id; }
    int getLv() const;
    bool getIsLvMax() const { return getLv() >= record_->maxLevel; }
    /// Stops at the record's `maxLevel`, and saves. Does not recompute the hero.
    void setLv(int level);

    /// Damage in percent of the hero's attack.
    int getHurtValue() const { return record_->dmgMod + getLv() * record_->modGrow; }
    /// The further damage of the warrior's sixth skill, likewise.
    int getExtraHurtValue() const { return record_->value1 + getLv() * record_->value2; }
    PassiveBonus passiveBonus() const;

    /// The description with the numbers of `level` filled in.
    std::string getDisc(int level) const;

private:
    const SkillBase* record_;
    SkillEntry* entry_;
};

}  // namespace velmora
