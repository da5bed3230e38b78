/*
 * Runs the ordinary boss's decisions as a state machine. `updateAIState` enters a state and
 * usually starts a movement; the end of that movement comes back through `boss1stAnimationEvent`,
 * and the ticks through `boss1stUpdate`, and these lead to the next state. In the attack state the
 * plan for the current HP is consulted, and an empty answer turns into an approach. `startAttack`
 * and `continueAttack` share `chain_`, the movements still to come, while `repeat` and `repeats`
 * share the loop counters.
 */
#include "actors/boss/boss_ai.h"

#include "actors/boss/ordinary_boss.h"
#include "battle/game_layer.h"
#include "battle/room/game_map.h"
#include "data/dice.h"
#include "data/global.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr std::string_view kApproachTimer = "updateBossAttack";
constexpr float kApproachSeconds = 2;
constexpr std::string_view kFollowUpTimer = "followUp";
constexpr float kFollowUpSeconds = 1;
constexpr IntRange kBossFuryLoops{1, 2};

// What the log calls the states.
constexpr std::array kAiStateNames{"BAI_Pathfind", "BAI_Standby", "BAI_Movement", "BAI_Attack",
                                   "BAI_Blow",     "BAI_Death",   "BAI_Fury"};

/// The hit reactions, whose end decides between an attack and a fall.
constexpr bool isReaction(BossState state) {
    // Relies on the order of the enumerators: the reactions must stay together, from `Normal` to
    // `Pursuit`.
    return state >= BossState::Normal && state <= BossState::Pursuit;
}

/// What the log calls a hit reaction, and any other state by its movement.
std::string_view hitStateName(BossState state) {
    switch (state) {
        case BossState::Normal: return "bsNormal";
        case BossState::Stay: return "bsStay";
        case BossState::Blast: return "bsBlast";
        case BossState::Highblast: return "bsHighblast";
        case BossState::Pursuit: return "bsPursuit";
        default: return movementName(state);
    }
}

}  // namespace

void BossAi::updateAIState(BossAiState state) {
    aiState_ = state;
    // Cleared before the switch, because the cases that repeat a movement set a new limit there.
    loopCount_ = loopLimit_ = 0;
    logDebug("updateAIState 当前AI状态：currentAIState = {}", static_cast<int>(state));
    switch (state) {
        case BossAiState::Pathfind: approach(); break;
        case BossAiState::Standby: repeat(BossState::Stand, boss_.profile().standbyLoops); break;
        case BossAiState::Movement: walkPastHero(); break;
        case BossAiState::Attack: chooseNextAttack(); break;
        // Starts no movement: a hit reaction is left to play, and its end leads out of this state.
        case BossAiState::Blow: break;
        case BossAiState::Death: boss_.updateState(BossState::Die); break;
        case BossAiState::Fury: repeat(BossState::Fury, kBossFuryLoops); break;
    }
}

// A walk has two ways to end. An approach ends in an attack when the two-second timer fires; a
// walk past the hero ends when the family finds the target reached. Any movement other than `Move`
// stops the timer, so an interrupted approach cannot fire later.
void BossAi::boss1stUpdate() {
    if (boss_.state() != BossState::Move) {
        boss_.stopTimer(kApproachTimer);
    } else if (aiState_ == BossAiState::Pathfind) {
        boss_.every(kApproachTimer, kApproachSeconds, [this](float) {
            // A hit may have ended the approach since the last tick.
            if (boss_.state() == BossState::Move) updateAIState(BossAiState::Attack);
        });
    } else if (aiState_ == BossAiState::Movement && boss_.family().hasWalkedTo(moveTargetX_)) {
        updateAIState(BossAiState::Attack);
    }
}

void BossAi::boss1stAnimationEvent(BossState played) {
    if (isAttack(played)) {
        boss_.family().onAttackPlayed(played);
    } else if (played == BossState::Landing) {
        const BossAiState next = boss_.property().isDead() ? BossAiState::Death : BossAiState::Attack;
        logDebug("bsLanding AI状态 转为 {}", kAiStateNames[indexOf(next)]);
        updateAIState(next);
    } else if (isReaction(played)) {
        boss1stBlowOver(played);
    } else if (played == BossState::Stand || played == BossState::Fury) {
        // With a limit of 2, the first end counts 1 and plays the movement again; the second
        // counts 2 and moves on. Limits of 0 and 1 both mean a single play.
        if (repeats()) return boss_.updateState(played);
        updateAIState(played == BossState::Stand ? boss_.family().afterStandby() : BossAiState::Attack);
    }
    // A walk or a fall loops and ends through the AI state: one that ever ran out would change nothing.
}

// Only a flinch on the ground leads straight to an attack. A boss that was thrown, or flinched in
// mid-air, must fall first, and its landing then decides between attack and death.
void BossAi::boss1stBlowOver(BossState played) {
    const bool onlyFlinched = played == BossState::Normal || played == BossState::Stay;
    const std::string_view name = hitStateName(played);
    if (onlyFlinched && boss_.motion().isOnGround()) {
        logDebug("{} AI状态 转为 BAI_Attack", name);
        updateAIState(BossAiState::Attack);
    } else {
        logDebug("{} 状态 转为 bsFlydown", name);
        boss_.updateState(BossState::Flydown);
    }
}

void BossAi::cancelPlans() {
    // Both timers must go: a follow-up still pending would start an attack on a boss that is about
    // to die.
    boss_.stopTimer(kApproachTimer);
    boss_.stopTimer(kFollowUpTimer);
    chain_ = {};
    updateAIState(BossAiState::Blow);
}

void BossAi::repeat(BossState state, IntRange plays) {
    loopCount_ = 0;
    // The limit is set before the movement starts, so that its end is already measured against the
    // new one.
    loopLimit_ = plays.roll();
    boss_.updateState(state);
}

void BossAi::approach() {
    if (boss_.profile().isNear(boss_.toHero())) {
        updateAIState(BossAiState::Standby);
        return;
    }
    boss_.faceHero();
    boss_.updateState(BossState::Move);
}

void BossAi::walkPastHero() {
    boss_.faceHero();
    const float heroX = boss_.x() + boss_.toHero().x;
    // The target lies beyond the hero. With the hero at 500, the boss facing right and a roll of
    // 140, it is 640.
    moveTargetX_ = heroX + signOf(boss_.facing()) * static_cast<float>(boss_.profile().moveDistance.roll());
    // Keeps the target one body width away from the map's side. On a map 1000 wide with a block
    // 100 wide, a target to the right must stay below 900; otherwise the boss attacks at once.
    const float margin = boss_.getBlockCollision().width;
    const bool hasRoom =
        boss_.facing() == Facing::Left ? moveTargetX_ > margin : moveTargetX_ < global().map->size().width - margin;
    if (hasRoom) {
        boss_.updateState(BossState::Move);
    } else {
        updateAIState(BossAiState::Attack);
    }
}

void BossAi::chooseNextAttack() {
    attackLevel_ = boss_.profile().attackLevelAt(boss_.hpPercent());
    logDebug("攻击等级 ： attlv ========================= {}", attackLevel_);
    BossSummons& summons = boss_.summons();
    // A request that is still raised from an earlier summons does not carry over into the new
    // attack.
    summons.summonRequest = false;

    // The flag is used up when the choice is made, not when the opening has played. An opening cut
    // short by a hit does not come again.
    const Situation situation{boss_.toHero(), summons.attack3Count, FirstUses::shared().take(attackLevel_)};
    if (const auto attack = chooseAttack(attackPlanOf(boss_.profile().kind)[attackLevel_], situation, rollPercent)) {
        startAttack(*attack);
    } else {
        updateAIState(BossAiState::Pathfind);
    }
}

// Replaces whatever chain was left. Minions are counted as soon as they are ordered, so the next
// choice already weighs them against the cap.
void BossAi::startAttack(const BossAttack& attack) {
    chain_ = attack.chain;
    boss_.summons().attack3Count += attack.minions;
    repeat(attack.state, attack.repeats);
    // The cut-in appears only where the family really shows `Impact` as itself and not as another
    // movement.
    if (attack.state == BossState::Impact && boss_.family().shownAs(attack.state) == BossState::Impact) {
        playLayer().effects().appendSkillCutIn(boss_.position());
    }
    if (attack.followUp != FollowUp::None) {
        boss_.after(kFollowUpTimer, kFollowUpSeconds, [this, kind = attack.followUp] { followUp(kind); });
    }
}

void BossAi::followUp(FollowUp kind) {
    if (kind == FollowUp::Retaliation) {
        boss_.family().retaliate();
    } else {
        // Only the state is given, so the new attack has no chain, no repeats and no follow-up of
        // its own. At level 3 of a summoning family, the opening's `Attack3` is thus cut off by
        // one `Attack4` after a second.
        startAttack({kind == FollowUp::Impact ? BossState::Impact : BossState::Attack4});
    }
}

void BossAi::continueAttack() {
    if (chain_.empty()) {
        const BossAiState next = boss_.family().boss1stAttackOver();
        logDebug("AI状态 转为 {}", kAiStateNames[indexOf(next)]);
        updateAIState(next);
        return;
    }
    // `chain_` is a view that shrinks from the front and owns nothing, so the states behind it
    // must outlive the attack.
    const BossState next = chain_.front();
    chain_ = chain_.subspan(1);
    boss_.updateState(next);
}

}  // namespace velmora
