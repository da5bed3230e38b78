#include "actors/hero/partner_attacks.h"

#include <array>
#include <cmath>
#include <span>

namespace velmora {
namespace {

using enum HeroState;

constexpr HeroStates kOnStanding{Stand, Hit, Blast};
constexpr HeroStates kOnLanding{Landing, Hit, Blast};
constexpr HeroStates kOnEither = kOnStanding | kOnLanding;

constexpr auto kWarriorAttacks = std::to_array<PartnerAttack>({
    {Attack1, 120, -20, 80, kOnStanding | HeroStates{AttackRecovery3}},
    {Strike1, 250, -20, 40, kOnStanding},
    {Strike2, 120, -20, 130, kOnLanding},
    {Strike3, 200, -20, 80, kOnStanding},
    {WindUp1, 120, -20, 80, kOnEither},
    {WindUp2, 60, 0, 150, kOnLanding},
    {WindUp3, 250, -20, 150, kOnEither},
    {WindUp4, 300, -20, 60, kOnEither, 2},
    {WindUp5, 400, -20, 150, kOnEither, 4},
});
constexpr auto kMageAttacks = std::to_array<PartnerAttack>({
    {Attack1, 200, 0, 40, {}},  // Her lightning ends with its target or its time.
    {Strike2, 350, 0, 60, kOnEither},
    {Strike3, 100, 0, 120, kOnStanding},
    {WindUp1, 600, -20, 150, kOnEither},
    {WindUp2, 360, 0, 120, kOnEither},
    {WindUp3, 400, -20, 150, kOnStanding},
    {WindUp4, 300, 0, 200, kOnEither, 2},
    {WindUp5, 150, 0, 200, kOnStanding, 4},
    {WindUp6, 700, 0, 200, kOnEither, 5},
});
constexpr std::array<std::span<const PartnerAttack>, 2> kAttacksByHero{kWarriorAttacks, kMageAttacks};

}  // namespace

std::vector<const PartnerAttack*> attacksInReach(HeroId hero, AttackClass kind, int level, Vec2 gap) {
    const float height = std::trunc(gap.y);
    std::vector<const PartnerAttack*> found;
    for (const PartnerAttack& attack : kAttacksByHero[indexOf(hero)]) {
        if (attack.isSkill() != (kind == AttackClass::Skill) || level < attack.unlockLevel) continue;
        if (std::abs(gap.x) < attack.reach && height >= attack.lowest && height < attack.highest) {
            found.push_back(&attack);
        }
    }
    return found;
}

}  // namespace velmora
