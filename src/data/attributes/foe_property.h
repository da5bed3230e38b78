#pragma once

#include <optional>

#include "data/catalogue/records.h"

namespace velmora {

/// The level-scaled attributes of one monster or boss. Whatever does not scale is in its record.
class FoeProperty {
public:
    /// Both give nothing for an id that has no record.
    static std::optional<FoeProperty> createEnemy(int id, int level);
    static std::optional<FoeProperty> createBoss(int id, int level);

    const FoeBase& record() const { return *record_; }
    /// A monster's stops at kMaxLevel; beyond it, it grows by a multiplier instead.
    int getCurrentLevel() const { return level_; }
    int getAtk() const { return atk_; }
    int getMaxHp() const { return maxHp_; }
    int getCurrentHp() const { return hp_; }
    bool isDead() const { return hp_ < 1; }

    void addHp(int amount);
    void subHp(int amount);

private:
    FoeProperty(const FoeBase& record, int level, int multiplier);

    const FoeBase* record_;
    int level_;
    int atk_;
    int maxHp_;
    int hp_;
};

using EnemyProperty = FoeProperty;
using BossProperty = FoeProperty;

}  // namespace velmora
