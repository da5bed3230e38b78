#pragma once

#include <vector>

#include "actors/hero/hero_state.h"
#include "data/types.h"
#include "engine/core/geometry.h"

namespace velmora {

/// One of the attacks from which a partner chooses.
struct PartnerAttack {
    HeroState opening;  ///< The state that it starts with; a skill's is its wind-up.
    float reach;        ///< To either side.
    float lowest;       ///< The target's height above the partner, from here to just under `highest`.
    float highest;
    HeroStates endsIn;
    int unlockLevel = 1;
    /// Whether its end puts the partner back on its feet at once.
    bool standsAtEnd = false;

    bool isSkill() const { return kWindUps.contains(opening); }
};

enum class AttackClass { Common, Skill };

/// Those that a partner of that level has, and that reach a target which lies `gap` away.
std::vector<const PartnerAttack*> attacksInReach(HeroId hero, AttackClass kind, int level, Vec2 gap);

}  // namespace velmora
