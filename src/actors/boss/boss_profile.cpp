/*
 * Turns a boss id into the fixed traits of its fight and answers questions about them.
 * `findBossProfile` splits the id into a family or species and a tier, and two builders fill the
 * profile from the tables. During the fight, `stepAt` maps the remaining HP to a step, which
 * serves as the attack level and also as the index of the speed.
 */
#include "actors/boss/boss_profile.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr int kTiers = 3;
constexpr int kFirstChallengerId = 501;
constexpr int kSpecies = 10;
// 501 plus ten species in three tiers gives 531, the id after the last challenger.
constexpr int kFirstRushDragonId = kFirstChallengerId + kSpecies * kTiers;
constexpr float kChallengerScale = 1.75f;

constexpr int kNearOnFoot = 140;
constexpr int kNearInFlight = 240;

// No HP of 0 percent or more falls to this bound, so it fills the unused places of a table and
// adds no level.
constexpr float kNever = -1;
constexpr HpSteps kOneLevel{kNever, kNever, kNever, kNever};
constexpr HpSteps kWalkerSteps{80, 60, 40, 20};
constexpr HpSteps kFlierSteps{90, 70, 50, 30};

using LevelsByTier = std::array<HpSteps, kTiers>;
// The lowest tier stays at level 0, the middle one reaches level 2 and the highest level 4. Four
// bounds give at most level 4, the last one an attack plan has.
constexpr LevelsByTier kWalkerLevels{{kOneLevel, {60, 20, kNever, kNever}, kWalkerSteps}};
constexpr LevelsByTier kFlierLevels{{kOneLevel, {80, 50, kNever, kNever}, kFlierSteps}};
constexpr LevelsByTier kDragonLevels{{{80, 60, kNever, kNever}, {80, 60, 20, kNever}, {80, 60, 40, 10}}};

// Speeds up as HP falls. There must be one entry more than there are bounds, since a step runs
// from 0 to 4.
constexpr std::array<float, 5> kSpeedByBand{120, 140, 160, 180, 200};
constexpr std::array<IntRange, kTiers> kBossStandbyLoops{{{2, 3}, {1, 2}, {1, 1}}};

struct FamilyRow {
    BossKind kind;
    bool flies;
    LevelsByTier attackLevels;
    IntRange moveDistance;
};

// In id order, three tiers to a family.
constexpr std::array<FamilyRow, 5> kFamilies{{
    {BossKind::Mushroom, false, kWalkerLevels, {120, 160}},
    {BossKind::Lodumani, false, kWalkerLevels, {220, 260}},
    {BossKind::Queen, true, kFlierLevels, {180, 220}},
    {BossKind::Koakumabat, true, kFlierLevels, {180, 220}},
    {BossKind::Dragon, false, kDragonLevels, {}},
}};

struct SpeciesRow {
    bool flies;
    ChallengerTrait trait;
};

// In id order; the ten species come round once for each tier.
constexpr std::array<SpeciesRow, kSpecies> kChallengers{{
    {true, ChallengerTrait::None},
    {false, ChallengerTrait::None},
    {false, ChallengerTrait::Lunge},
    {false, ChallengerTrait::None},
    {false, ChallengerTrait::Lunge},
    {true, ChallengerTrait::Dash},
    {false, ChallengerTrait::None},
    {true, ChallengerTrait::None},
    {false, ChallengerTrait::Bomb},
    {false, ChallengerTrait::Lunge},
}};

// The tier decides the attack levels and the standby plays; the speed bands depend only on whether
// the family flies.
BossProfile familyMember(const FamilyRow& family, int tier) {
    return {.kind = family.kind,
            .tier = tier,
            .flies = family.flies,
            .attackLevels = family.attackLevels[tier],
            .speedBands = family.flies ? kFlierSteps : kWalkerSteps,
            .standbyLoops = kBossStandbyLoops[tier],
            .moveDistance = family.moveDistance};
}

// The tier is recorded, but the other values are the same in all three.
BossProfile challenger(const SpeciesRow& species, int tier) {
    return {.kind = BossKind::Challenger,
            .tier = tier,
            .trait = species.trait,
            .flies = species.flies,
            .scale = kChallengerScale,
            .attackLevels = kWalkerSteps,
            .speedBands = kWalkerSteps,
            .standbyLoops = {1, 1},
            .moveDistance = {120, 160}};
}

}  // namespace

std::optional<BossProfile> findBossProfile(int id) {
    // Id 7 gives family 2, the queen, at tier 1.
    if (id >= 0 && id < std::ssize(kFamilies) * kTiers) return familyMember(kFamilies[id / kTiers], id % kTiers);
    if (id >= kFirstChallengerId && id < kFirstRushDragonId) {
        // The species repeat within each block of ten: id 523 has index 22, hence species 2, which
        // lunges, at tier 2.
        const int index = id - kFirstChallengerId;
        return challenger(kChallengers[index % kSpecies], index / kSpecies);
    }
    if (id >= kFirstRushDragonId && id < kFirstRushDragonId + kTiers) {
        // Ids 531 to 533 give the same profiles as 12 to 14, the dragon in its own family row.
        return familyMember(kFamilies.back(), id - kFirstRushDragonId);
    }
    return std::nullopt;
}

int BossProfile::attackLevelAt(float hpPercent) const {
    return stepAt(attackLevels, hpPercent);
}

float BossProfile::speedAt(float hpPercent) const {
    return kSpeedByBand[stepAt(speedBands, hpPercent)];
}

bool BossProfile::isNear(Vec2 toHero) const {
    const auto [dx, dy] = toHero;
    // A flier of the families must be close in a straight line, compared in squares to spare the
    // root. Challengers, even flying ones, go by horizontal distance alone.
    if (flies && kind != BossKind::Challenger) {
        return static_cast<int>(dx * dx + dy * dy) <= kNearInFlight * kNearInFlight;
    }
    // The cast drops the fraction, so a distance of 140.9 still counts as near.
    return static_cast<int>(std::abs(dx)) <= kNearOnFoot;
}

float percentOf(double amount, double whole) {
    // Caps the result at 100 and, with nothing left out of a whole of 0, returns before the
    // division.
    return amount >= whole ? 100.0f : static_cast<float>(amount * 100 / whole);
}

int stepAt(const HpSteps& steps, float hpPercent) {
    // Counts the bounds that HP has reached, the bound itself included. For 80, 60, 40 and 20, 45
    // percent gives step 2, and exactly 40 gives 3.
    return static_cast<int>(std::ranges::count_if(steps, [=](float bound) { return hpPercent <= bound; }));
}

}  // namespace velmora
