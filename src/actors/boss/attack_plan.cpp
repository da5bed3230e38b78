/*
 * Decides what a boss does next from plain data. `chooseAttack` tries the opening, then a summons,
 * then the plan's rules in order, and returns an order without starting anything or counting
 * minions. `summoning` builds the plans it reads for levels 2 to 4, while `FirstUses` holds the
 * process-wide flags that tell a caller whether an opening is due.
 */
#include "actors/boss/attack_plan.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

constexpr int kSummonsChance = 50;
constexpr int kFirstSummoningLevel = 2;

struct SummonsRow {
    int openingMinions;
    FollowUp afterOpening;
    int minionCap;
    int minionsPerSummons;
};
constexpr std::array<SummonsRow, 3> kSummonsByLevel{{
    {1, FollowUp::None, 5, 1},
    {2, FollowUp::Attack4, 8, 2},
    {2, FollowUp::Impact, 10, 3},
}};

}  // namespace

FirstUses& FirstUses::shared() {
    static FirstUses firstUses;
    return firstUses;
}

bool FirstUses::take(int level) {
    // Reading clears the flag, so a second boss at the same level gets false. `level` indexes the
    // array unchecked and must be 0 to 4.
    return std::exchange(isFirstUseAttackLv_[level], false);
}

LevelPlan summoning(int level, std::vector<AttackRule> rules) {
    // Level 2 reads row 0 and level 4 row 2; another level would index outside the table.
    const auto [openingMinions, followUp, minionCap, minionsPerSummons] = kSummonsByLevel[level - kFirstSummoningLevel];
    const BossAttack opening{.state = BossState::Attack3, .minions = openingMinions, .followUp = followUp};
    return {opening, minionCap, minionsPerSummons, std::move(rules)};
}

std::optional<BossAttack> chooseAttack(const LevelPlan& plan, const Situation& situation, const PercentRoll& roll) {
    if (situation.firstUse) return plan.opening;
    // The cap limits the count before the summons, not after it: at level 3, 7 minions are below
    // 8, so 2 more may still come and make 9.
    if (situation.minions < plan.minionCap && roll() < kSummonsChance) {
        return BossAttack{.state = BossState::Attack3, .minions = plan.minionsPerSummons};
    }
    const auto covers = [&](const Reach& reach) { return reach.covers(situation.toHero); };
    for (const AttackRule& rule : plan.rules) {
        if (!std::ranges::all_of(rule.within, covers)) continue;
        // A rule with a single entry costs no roll. If a roll stays below no bound, the search
        // goes on to the next rule.
        const int rolled = rule.odds.size() > 1 ? roll() : 0;
        for (const auto& [below, attack] : rule.odds) {
            if (rolled < below) return attack;
        }
    }
    return std::nullopt;
}

}  // namespace velmora
