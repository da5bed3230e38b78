#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "actors/boss/boss_profile.h"
#include "actors/boss/boss_state.h"
#include "actors/common/reach.h"

namespace velmora {

inline constexpr int kAttackLevels = 5;

/// Each attack level from 1 on opens with a set piece the first time that any boss reaches it.
class FirstUses {
public:
    /// The flags that all bosses of the process share. Only a new dragon resets them.
    static FirstUses& shared();

    /// Whether the level's opening is still to come; afterwards it no longer is.
    bool take(int level);
    void reset() { *this = {}; }

private:
    std::array<bool, kAttackLevels> isFirstUseAttackLv_{false, true, true, true, true};
};

/// What cuts into an attack one second after it began.
enum class FollowUp { None, Attack4, Impact, Retaliation };

/// One attack as a chooser orders it.
struct BossAttack {
    BossState state = BossState::Attack1;
    /// How often a repeating attack plays.
    IntRange repeats{};
    /// The attacks that come straight after it.
    std::span<const BossState> chain{};
    int minions = 0;
    FollowUp followUp = FollowUp::None;
};

/// Applies while the hero is within all of its reaches; the first odds that a roll of 0 to 99 stays below decide.
struct AttackRule {
    struct Odds {
        int below;
        BossAttack attack;
    };

    std::vector<Reach> within;
    std::vector<Odds> odds;
};

inline constexpr int kAlways = 100;

/// How a family fights at one attack level: the opening, else a summons half of the time, else the first rule to apply.
struct LevelPlan {
    BossAttack opening{};
    /// No summons while this many minions are counted.
    int minionCap = 0;
    int minionsPerSummons = 0;
    std::vector<AttackRule> rules;
};

using AttackPlan = std::array<LevelPlan, kAttackLevels>;

/// Level 2, 3 or 4 of a family that calls minions: such families all do so alike, and differ only in their `rules`.
LevelPlan summoning(int level, std::vector<AttackRule> rules);

/// What a chooser knows of the fight.
struct Situation {
    Vec2 toHero;
    int minions = 0;
    bool firstUse = false;
};

using PercentRoll = std::function<int()>;

/// Empty when the hero is out of reach and must be approached.
std::optional<BossAttack> chooseAttack(const LevelPlan& plan, const Situation& situation, const PercentRoll& roll);

}  // namespace velmora
