#pragma once

#include <array>
#include <optional>

#include "data/dice.h"
#include "engine/core/geometry.h"

namespace velmora {

enum class BossKind { Mushroom, Lodumani, Queen, Koakumabat, Dragon, Challenger };

/// What a challenge boss keeps of the monster that it grew from.
enum class ChallengerTrait { None, Lunge, Dash, Bomb };

/// Falling upper bounds, in percent of the maximum HP, of steps 1 to 4. Step 0 lies above them all.
using HpSteps = std::array<float, 4>;

/// The tuning of one boss id.
struct BossProfile {
    BossKind kind = BossKind::Mushroom;
    int tier = 0;
    ChallengerTrait trait = ChallengerTrait::None;
    bool flies = false;
    float scale = 1;
    HpSteps attackLevels{};
    HpSteps speedBands{};
    IntRange standbyLoops;
    /// How far beyond the hero a walk past him ends.
    IntRange moveDistance;

    bool isTopTier() const { return tier == 2; }
    int attackLevelAt(float hpPercent) const;
    /// Points per second: a wounded boss is faster.
    float speedAt(float hpPercent) const;
    /// Whether a hero this far away needs no approaching.
    bool isNear(Vec2 toHero) const;
};

/// Empty for an id that is no boss.
std::optional<BossProfile> findBossProfile(int id);

/// `amount` in percent of `whole`, at most 100.
float percentOf(double amount, double whole);

/// How many of the bounds `hpPercent` has fallen to.
int stepAt(const HpSteps& steps, float hpPercent);

}  // namespace velmora
