#include "actors/common/enemy_attack.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(EnemyAttack, HitChanceWeighsAccuracyAndLevelsAndNeverFallsBelowThirty) {
    const struct {
        int accuracy, evasion, levelLead, chance;
    } cases[]{{50, 50, 0, 100}, {100, 400, 0, 90}, {0, 2, 0, 98}, {100, 100, 3, 115}, {100, 100, -20, 30}};
    for (const auto& c : cases) EXPECT_EQ(hitChance(c.accuracy, c.evasion, c.levelLead), c.chance);
}

TEST(EnemyAttack, DamageFallsWithDefenceAndRisesWithALevelLead) {
    const struct {
        int attack;
        float element, action;
        int defence, levelLead, damage;
    } cases[]{
        {1000, 1, 1, 0, -7, 1000}, {1000, 1, 1, 9999, 0, 500}, {1000, 1.5f, 0.2f, 0, 0, 300},
        {1000, 1, 1, 0, 1, 1200},  {1000, 1, 1, 0, 2, 2000},   {1000, 1, 1, 0, 4, 3500},
        {1000, 1, 1, 0, 90, 4000}, {7, 1, 0.2f, 0, 5, 4},      {kMaxAmount, 2, 1, 0, 5, kMaxAmount},
        {1000, -0.5f, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(damageToHero(c.attack, c.element, c.action, c.defence, c.levelLead), c.damage);
    }
}

}  // namespace
}  // namespace velmora
