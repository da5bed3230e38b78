/*
 * Holds each hero's partner attacks as constant tables and picks from them those that fit a class,
 * a level and a target's position. `PartnerAi` starts one of the returned rows and uses its
 * `endsIn` and `standsAtEnd` to tell when and how the attack is over.
 */
#include "actors/hero/partner_attacks.h"

#include <array>
#include <cmath>
#include <span>

namespace velmora {
namespace {

using enum HeroState;

// Hit and Blast are in all three sets, so a partner knocked out of a move that lists one of them
// is free to choose again.
constexpr HeroStates kOnStanding{Stand, Hit, Blast};
constexpr HeroStates kOnLanding{Landing, Hit, Blast};
constexpr HeroStates kOnEither = kOnStanding | kOnLanding;

constexpr auto kWarriorAttacks = std::to_array<PartnerAttack>({
    {.opening = Attack1,
     .reach = 120,
     .lowest = -20,
     .highest = 80,
     .endsIn = kOnStanding | HeroStates{AttackRecovery3},
     .standsAtEnd = true},
    {.opening = Strike1, .reach = 250, .lowest = -20, .highest = 40, .endsIn = kOnStanding},
    {.opening = Strike2, .reach = 120, .lowest = -20, .highest = 130, .endsIn = kOnLanding},
    {.opening = Strike3, .reach = 200, .lowest = -20, .highest = 80, .endsIn = kOnStanding},
    {.opening = WindUp1, .reach = 120, .lowest = -20, .highest = 80, .endsIn = kOnEither},
    {.opening = WindUp2, .reach = 60, .lowest = 0, .highest = 150, .endsIn = kOnLanding},
    {.opening = WindUp3, .reach = 250, .lowest = -20, .highest = 150, .endsIn = kOnEither},
    {.opening = WindUp4, .reach = 300, .lowest = -20, .highest = 60, .endsIn = kOnEither, .unlockLevel = 2},
    {.opening = WindUp5, .reach = 400, .lowest = -20, .highest = 150, .endsIn = kOnEither, .unlockLevel = 4},
});
constexpr auto kMageAttacks = std::to_array<PartnerAttack>({
    // Her lightning ends with its target or its time.
    {.opening = Attack1, .reach = 200, .lowest = 0, .highest = 40, .endsIn = {}},
    {.opening = Strike2, .reach = 350, .lowest = 0, .highest = 60, .endsIn = kOnEither, .standsAtEnd = true},
    {.opening = Strike3, .reach = 100, .lowest = 0, .highest = 120, .endsIn = kOnStanding},
    {.opening = WindUp1, .reach = 600, .lowest = -20, .highest = 150, .endsIn = kOnEither},
    {.opening = WindUp2, .reach = 360, .lowest = 0, .highest = 120, .endsIn = kOnEither, .standsAtEnd = true},
    {.opening = WindUp3, .reach = 400, .lowest = -20, .highest = 150, .endsIn = kOnStanding},
    {.opening = WindUp4, .reach = 300, .lowest = 0, .highest = 200, .endsIn = kOnEither, .unlockLevel = 2},
    {.opening = WindUp5, .reach = 150, .lowest = 0, .highest = 200, .endsIn = kOnStanding, .unlockLevel = 4},
    {.opening = WindUp6, .reach = 700, .lowest = 0, .highest = 200, .endsIn = kOnEither, .unlockLevel = 5},
});
// Ordered by `indexOf(hero)`. The rows must outlive each call, since `PartnerAi` keeps a pointer
// to the one it chose.
constexpr std::array<std::span<const PartnerAttack>, 2> kAttacksByHero{kWarriorAttacks, kMageAttacks};

}  // namespace

std::vector<const PartnerAttack*> attacksInReach(HeroId hero, AttackClass kind, int level, Vec2 gap) {
    // Drops the fraction toward zero: 39.9 counts as 39 and is under a `highest` of 40, while -0.5
    // still meets a `lowest` of 0.
    const float height = std::trunc(gap.y);
    std::vector<const PartnerAttack*> found;
    for (const PartnerAttack& attack : kAttacksByHero[indexOf(hero)]) {
        if (attack.isSkill() != (kind == AttackClass::Skill) || level < attack.unlockLevel) continue;
        // A target exactly at `reach` is out. For a level 1 warrior and a gap of 100 across and 50
        // up, the common class gives Attack1, Strike2 and Strike3; Strike1 ends below 40.
        if (std::abs(gap.x) < attack.reach && height >= attack.lowest && height < attack.highest) {
            found.push_back(&attack);
        }
    }
    return found;
}

}  // namespace velmora
