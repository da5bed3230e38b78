#pragma once

#include <vector>

#include "data/attributes/attributes.h"
#include "data/types.h"

namespace velmora {

class Equip;
class Skill;
struct GemBase;
struct HeroBase;

/// Everything that a hero's attributes follow from.
struct HeroBuild {
    int level = 1;
    int starLevel = 1;
    int badgeLevel = 0;
    std::vector<const Equip*> equipment;
    std::vector<const GemBase*> gems;
    std::vector<const Skill*> skills;  ///< All twelve, in their order.
};

/// A hero's derived attributes. `dmg`, `mDmg` and the last row are percentages.
struct HeroStats : Attributes {
    int atk = 0, mAtk = 0;
    int maxHp = 0, maxMp = 0;
    int capacity = 0;  ///< Battle power.
    int crit = 0, critAdd = 0, ignore = 0, armor = 0;
};

HeroStats computeHeroStats(const HeroBase& hero, const HeroBuild& build);
/// Battle power from attributes already worked out.
int computeCapacity(HeroId hero, const HeroBuild& build, const Attributes& attributes);

constexpr int expToLeaveLevel(int level) {
    return 9 * level * level + 100;
}

}  // namespace velmora
