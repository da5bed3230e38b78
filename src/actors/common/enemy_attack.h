#pragma once

#include <optional>
#include <string_view>

#include "data/types.h"
#include "engine/core/geometry.h"

namespace velmora {

class FoeProperty;

/// What a landed attack does to a hero besides the damage.
enum class HitForce { Stagger, KnockAway };

/// The force of the frame events "attack_rect" and "attack_rect2"; nothing for any other.
std::optional<HitForce> hitForceOf(std::string_view frameEvent);

/// The percent chance of any attack, by either side. `levelLead` is the attacker's level less the defender's.
int hitChance(int accuracy, int evasion, int levelLead);

/// What an enemy's attack takes from a hero, with the bonus of `levelLead` levels over the hero that the attack
/// measures itself against.
int damageToHero(int attack, float elementFactor, float actionFactor, int defence, int levelLead);

/// One hitting frame of a monster, a boss, a dragon part or one of their missiles.
struct EnemyAttack {
    const FoeProperty& attacker;
    Rect box;  ///< On the map.
    HitForce force = HitForce::Stagger;
    float actionFactor = 1;
    Facing facing = Facing::Right;
    bool byBoss = false;
    /// The level bonus measures the attacker against the hero that it hits, and not against the warrior, whoever is
    /// hit.
    bool measuresAgainstTarget = false;
};

/// Tests the played hero and then the partner, each with a roll of its own.
void strikeHeroes(const EnemyAttack& attack);

}  // namespace velmora
