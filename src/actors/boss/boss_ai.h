#pragma once

#include <span>

#include "actors/boss/attack_plan.h"

namespace velmora {

class OrdinaryBoss;

/// What an ordinary boss does next: approach, wait, walk past the hero or attack.
class BossAi {
public:
    explicit BossAi(OrdinaryBoss& boss) : boss_(boss) {}

    BossAiState state() const { return aiState_; }
    int attackLevel() const { return attackLevel_; }

    void updateAIState(BossAiState state);
    void boss1stUpdate();
    void boss1stAnimationEvent(BossState played);
    /// Drops whatever was to come, for a boss whose HP has run out.
    void cancelPlans();

    // For the families.

    void startAttack(const BossAttack& attack);
    /// Counts one more play of a repeating movement, and tells whether another is due.
    bool repeats() { return ++loopCount_ < loopLimit_; }
    /// Goes on with the attack's chain, or else ends the attack.
    void continueAttack();

private:
    void approach();
    void walkPastHero();
    void chooseNextAttack();
    void followUp(FollowUp kind);
    void repeat(BossState state, IntRange plays);
    void boss1stBlowOver(BossState played);

    OrdinaryBoss& boss_;
    BossAiState aiState_ = BossAiState::Pathfind;
    int attackLevel_ = 0;
    int loopCount_ = 0;
    int loopLimit_ = 0;
    float moveTargetX_ = 0;
    std::span<const BossState> chain_;
};

}  // namespace velmora
