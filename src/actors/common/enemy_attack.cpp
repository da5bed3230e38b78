/*
 * Settles one hitting frame of an enemy against the played hero and the partner, if they are
 * there. For each, the box must first meet the hero's body, then a roll must stay below the hit
 * chance, and only then are element, defence and level lead turned into damage. The hero takes it
 * as a blast or a hit, as the frame's force says.
 */
#include "actors/common/enemy_attack.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/hero/hero.h"
#include "data/attributes/foe_property.h"
#include "data/combat_math.h"
#include "data/dice.h"
#include "data/global.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr int kLeastHitChance = 30;
constexpr int kHitChancePerLevel = 5;
constexpr float kDefenceThatHalves = 9999;
constexpr std::array kBonusByLevelLead{0.0f, 0.2f, 1.0f, 1.8f, 2.5f, 3.0f};

void strike(const EnemyAttack& attack, Hero& hero, const Property& defender, std::string_view missTrace) {
    if (!attack.box.intersects(hero.getBlockCollision(hero.position()))) return;

    const FoeBase& foe = attack.attacker.record();
    const HeroStats& stats = defender.stats();
    const bool magic = foe.atkType == AttackType::Magic;
    const int level = attack.attacker.getCurrentLevel();
    const int chance =
        hitChance(magic ? foe.mHit : foe.hit, magic ? stats.mAvd : stats.avd, level - defender.getCurrentLevel());
    if (rollPercent() >= chance) return logDebug("{}", missTrace);

    // The hit chance compares levels with the hero under attack, but the damage bonus compares
    // with the warrior unless the attack asks otherwise. A partner can thus suffer a bonus that
    // its own level would not give.
    const Property& measure = attack.measuresAgainstTarget ? defender : global().property(HeroId::Warrior);
    const int levelLead = level - measure.getCurrentLevel();
    if (levelLead > 0) {
        logDebug("{}", attack.byBoss ? "boss 等级大于玩家等级，boss获得伤害增幅"
                                     : "小怪 等级大于玩家等级，小怪 获得伤害增幅");
    }
    const float element = getEleRelationship(foe.ele, foe.eleForce, defender.record().ele, defender.record().eleForce);
    const int damage =
        damageToHero(attack.attacker.getAtk(), element, attack.actionFactor, magic ? stats.mDef : stats.def, levelLead);
    if (attack.force == HitForce::KnockAway) {
        hero.updateBlastState(foe.atkType, damage, attack.facing);
    } else {
        hero.updateHitState(foe.atkType, damage, attack.facing);
    }
}

}  // namespace

std::optional<HitForce> hitForceOf(std::string_view frameEvent) {
    if (frameEvent == "attack_rect") return HitForce::Stagger;
    if (frameEvent == "attack_rect2") return HitForce::KnockAway;
    return std::nullopt;
}

int hitChance(int accuracy, int evasion, int levelLead) {
    // Accuracy 100 against evasion 900, two levels behind, gives 10 + 100 - 30 - 10 = 70. Only the
    // lower end is limited.
    const double chance = std::sqrt(accuracy) + 100 - std::sqrt(evasion) + levelLead * kHitChancePerLevel;
    return std::max(kLeastHitChance, static_cast<int>(std::floor(chance)));
}

int damageToHero(int attack, float elementFactor, float actionFactor, int defence, int levelLead) {
    const float damage =
        std::floor(attack * elementFactor * actionFactor * (kDefenceThatHalves / (defence + kDefenceThatHalves)));
    // A hero of higher level gets no discount, and a lead beyond five counts as five.
    const float bonus = kBonusByLevelLead[std::clamp<int>(levelLead, 0, kBonusByLevelLead.size() - 1)];
    return saturate(static_cast<long long>(damage + damage * bonus));
}

void strikeHeroes(const EnemyAttack& attack) {
    Global& game = global();
    if (game.hero) strike(attack, *game.hero, game.playedProperty(), "未击中主角");
    if (game.partner) strike(attack, *game.partner, game.property(game.partnerHero()), "未击中伙伴");
}

}  // namespace velmora
