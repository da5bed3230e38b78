#pragma once

#include <array>

#include "actors/projectile/bullet_kind.h"

namespace velmora {

struct FoeBase;

/// A hero's attack values as they were when a blow began, and the rules that set them against a monster or a boss.
struct HeroAttack {
    /// The special effect of one worn piece.
    struct Effect {
        EquipEffect id = EquipEffect::None;
        int value = 0;
    };

    /// From the present attributes of the hero whose kind it is.
    static HeroAttack of(BulletKind kind);

    /// In percent.
    int chanceToHit(const FoeBase& foe, int foeLevel) const;
    /// Before a critical hit. Never negative.
    int damageTo(const FoeBase& foe, int foeLevel) const;
    int critical(int damage) const;

    int level = 1;
    AttackType type = AttackType::Physical;
    int power = 0;
    float actionFactor = 1;
    int accuracy = 0;
    int ele = 0, eleForce = 0;
    int crit = 0, critAdd = 0, ignore = 0;
    std::array<Effect, kEquipSlots.size()> effects{};
};

}  // namespace velmora
