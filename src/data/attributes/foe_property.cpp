/*
 * Computes a foe's attack and full health once, on creation, after which addHp() and subHp() move
 * only the current health. The record is kept by pointer, so the catalogue's entry must outlive
 * the foe.
 */
#include "data/attributes/foe_property.h"

#include <algorithm>

#include "data/catalogue/catalogue.h"

namespace velmora {
namespace {

constexpr int kLevelsPerMultiple = 10;

int grown(int initial, int growth, int level, int multiplier) {
    // Limits the grown value first and the multiplied one again, both from 64-bit products. 50 + 3
    // * 20 = 110, doubled, gives 220.
    return saturate(1LL * multiplier * saturate(1LL * growth * level + initial));
}

}  // namespace

FoeProperty::FoeProperty(const FoeBase& record, int level, int multiplier)
    : record_(&record),
      level_(level),
      atk_(grown(record.initAtk, record.atkGrow, level, multiplier)),
      maxHp_(grown(record.initHp, record.hpGrow, level, multiplier)),
      hp_(maxHp_) {}

std::optional<FoeProperty> FoeProperty::createEnemy(int id, int level) {
    const FoeBase* record = catalogue<EnemyBase>().find(id);
    if (!record) return std::nullopt;
    // 25 levels beyond kMaxLevel give 25 / 10 + 1 = 3, and any level up to it gives 1. The
    // uncapped level goes in here, so growth per level continues as well; level_ is capped only
    // afterwards.
    FoeProperty enemy(*record, level, (std::max(level, kMaxLevel) - kMaxLevel) / kLevelsPerMultiple + 1);
    enemy.level_ = std::min(level, kMaxLevel);
    return enemy;
}

std::optional<FoeProperty> FoeProperty::createBoss(int id, int level) {
    const FoeBase* record = catalogue<BossBase>().find(id);
    if (!record) return std::nullopt;
    return FoeProperty(*record, level, 1);
}

void FoeProperty::addHp(int amount) {
    hp_ = saturate(1LL * hp_ + amount, maxHp_);
}

void FoeProperty::subHp(int amount) {
    hp_ = saturate(1LL * hp_ - amount, maxHp_);
}

}  // namespace velmora
