/*
 * Copies a hero's fighting values when a blow begins, then works out its hit chance and damage
 * against a given foe. The const methods don't look at the hero again, so later changes to him
 * leave a blow under way as it was. damageTo applies defence, element, level gap and equipment in
 * that order, and leaves a critical hit to the caller.
 */
#include "actors/projectile/hero_attack.h"

#include <algorithm>
#include <cmath>

#include "actors/common/enemy_attack.h"
#include "data/combat_math.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/goods.h"

namespace velmora {
namespace {

constexpr std::array kBaneByElement{EquipEffect::BaneOfElement0, EquipEffect::BaneOfElement1,
                                    EquipEffect::BaneOfElement2};
constexpr int kMostLevelReduction = 90;

// `100LL` makes the product 64 bits wide, so it cannot overflow before saturate narrows it. A
// negative percent lowers the damage: 250 at -50 gives 125.
int raisedBy(int damage, int percent) {
    return saturate(damage * (100LL + percent) / 100);
}

/// The percentage that a foe so many levels above the hero takes off.
int levelReduction(int lead) {
    // Whole-number division adds a jump at every third and fifth level: a lead of 5 takes 25 + 10
    // + 15 = 50 percent, and from 9 levels on the cap holds.
    return lead > 0 ? std::min(5 * lead + 10 * (lead / 3) + 15 * (lead / 5), kMostLevelReduction) : 0;
}

}  // namespace

HeroAttack HeroAttack::of(BulletKind kind) {
    const Property& hero = global().property(heroOf(kind));
    const HeroStats& stats = hero.stats();
    const BulletProfile& profile = profileOf(kind);
    const bool magic = hero.record().aType == AttackType::Magic;
    HeroAttack attack{.level = hero.getCurrentLevel(),
                      .type = hero.record().aType,
                      .power = magic ? stats.mAtk : stats.atk,
                      .actionFactor = profile.factor,
                      .accuracy = magic ? stats.mHit : stats.hit,
                      .ele = hero.record().ele,
                      .eleForce = hero.record().eleForce,
                      .crit = stats.crit,
                      .critAdd = stats.critAdd,
                      .ignore = stats.ignore};
    if (profile.skill > 0) {
        // Skills count from 1, and 0 keeps the profile's own factor. A hurt value of 150 becomes
        // 1.5.
        attack.actionFactor =
            static_cast<float>(gameData().skills(hero.id()).at(profile.skill - 1).getHurtValue()) / 100;
    }
    for (const EquipSlot slot : kEquipSlots) {
        if (const Equip* piece = hero.getEquip(slot)) {
            attack.effects[indexOf(slot)] = {piece->getEffectID(), piece->getEffectValue()};
        }
    }
    return attack;
}

int HeroAttack::chanceToHit(const FoeBase& foe, int foeLevel) const {
    return hitChance(accuracy, type == AttackType::Magic ? foe.mAvd : foe.avd, level - foeLevel);
}

int HeroAttack::damageTo(const FoeBase& foe, int foeLevel) const {
    // Defence counts by its square root: 400 against an ignore of 5 leaves 85 percent.
    const double pierced = ignore + 100 - std::sqrt(type == AttackType::Magic ? foe.mDef : foe.def);
    const double element = getEleRelationship(ele, eleForce, foe.ele, foe.eleForce);
    int damage = saturate(static_cast<long long>(static_cast<float>(power) * actionFactor * pierced / 100 * element));
    damage = raisedBy(damage, -levelReduction(foeLevel - level));
    if (foe.ele < 0 || foe.ele >= std::ssize(kBaneByElement)) return damage;
    for (const Effect& effect : effects) {
        // Matching pieces compound: two of 10 percent turn 100 into 110, then 121.
        if (effect.id == kBaneByElement[foe.ele]) damage = raisedBy(damage, effect.value);
    }
    return damage;
}

int HeroAttack::critical(int damage) const {
    return raisedBy(damage, critAdd);
}

}  // namespace velmora
