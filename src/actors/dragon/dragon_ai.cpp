/*
 * Decides what each part of the dragon does next. Every order goes to the body, whose reports of
 * starts and completions drive the next decision: a part stands several times, then an attack turn
 * begins, and an attack leads back to standing. The level from the remaining HP picks the attacks,
 * and the hero's zone picks the attackers. A closed gate holds a level's usual attacks back until
 * certain moves were seen.
 */
#include "actors/dragon/dragon_ai.h"

#include "actors/boss/attack_plan.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

using enum DragonPart;
using enum DragonMove;

constexpr IntRange kStandsPerTurn{4, 5};
// Damage above this percentage of the dragon's HP is answered at once.
constexpr float kProvocation = 5;

// Both tables are indexed by the attack level. openGates() and advanceReviveAttack() wait for
// these very moves, so a change here must be matched there.
constexpr std::array kHeadAttacks{Attack1, Attack2, Attack3, Attack4, Attack5};
constexpr std::array kClawAttacks{Attack1, Attack1, Attack2, Attack2, Attack3};

}  // namespace

DragonAi::DragonAi(DragonBody& body, const BossProfile& profile) : body_(body), profile_(profile) {
    for (DragonPart part : kDragonParts) parts_[part].present = parts_[part].is_into = !isSideHead(part);
    FirstUses::shared().reset();
}

void DragonAi::UpdateAttackInterval(float x, float y) {
    if (loongAIState_ != State::Attack) return;
    const auto zone = dragonZoneAt(x, y);
    // Outside every zone the last one stays in force.
    if (!zone || zone == attackInterval_) return;
    attackInterval_ = zone;
    logDebug("{0}区-----------------------{0}区", static_cast<char>('A' + static_cast<int>(*zone)));
}

void DragonAi::onMoveStarted(DragonPart part, DragonMove move) {
    openGates(part, move);
}

void DragonAi::onMoveCompleted(DragonPart part, DragonMove move) {
    if (loongAIState_ == State::Death) return;
    // Comes before the check below, so an attack counts for the gates even when a new order
    // already waits for the part.
    openGates(part, move);
    advanceReviveAttack(part, move);
    // An order takes a moment to reach the part. The movement that ends meanwhile must not countermand it.
    if (parts_[part].move != move) return;
    // Cleared before the next order, which would otherwise be wiped out.
    parts_[part].move.reset();

    if (move == Stand) {
        onStandCompleted(part);
    } else if (move == Reborn) {
        onReborn(part);
    } else if (move == Appear) {
        onHeadAppeared(part);
    } else if (isAttack(move)) {
        order(part, Stand);
    }
}

void DragonAi::enterStandby() {
    loongAIState_ = State::Standby;
    loongActionLimit_ = kStandsPerTurn.roll();
    for (DragonPart part : kDragonParts) {
        parts_[part].currentloongAcitonCount = 0;
        if (isReady(part)) order(part, Stand);
    }
}

void DragonAi::enterAttack() {
    loongAIState_ = State::Attack;
    for (Part& part : parts_.values) part.isAttack_loong = false;
    attackLevel_ = profile_.attackLevelAt(percentOf(body_.totalHp(), body_.maxHp()));
    logDebug("攻击等级 ： attlv ========================= {}", attackLevel_);

    // A level's opening ignores the gate; on other turns a closed gate means that no attackers are
    // chosen.
    if (FirstUses::shared().take(attackLevel_)) {
        openLevel();
    } else if (isGateOpen()) {
        chooseAttackers();
    }
    isAttackOrStandby();
}

bool DragonAi::isGateOpen() const {
    switch (attackLevel_) {
        case 0: return true;
        case 1: return isAttackLv1Open_;
        case 2: return isAttackLv2Open_;
        default: return isAttackLv34Open_;
    }
}

void DragonAi::chooseAttackers() {
    // With 10000 maximum HP, 500 damage is exactly 5 percent and not enough; 600 is.
    if (attackLevel_ == 4 && percentOf(attackLv4Damage_, body_.maxHp()) > kProvocation) {
        updateloong_Specialattack();
    } else if (attackInterval_) {
        for (DragonPart part : attackersFor(*attackInterval_, attackLevel_, isDeath_)) tryAttack({part});
    }
}

void DragonAi::updateloong_Specialattack() {
    attackLv4Damage_ = 0;
    for (DragonPart head : {LeftHead, MiddleHead, RightHead}) {
        if (!isReady(head)) continue;
        parts_[head].is_into = false;
        attack(head, Attack6);
    }
    tryAttack({LeftClaw, RightClaw});
}

void DragonAi::isAttackOrStandby() {
    // While the revive attack runs and the gate is shut, body and claws get no new turn.
    const bool headsHaveTheStage = isReviveAttack_ && !isAttackLv34Open_;
    for (DragonPart part : kDragonParts) {
        if (parts_[part].isAttack_loong || !isReady(part) || parts_[part].move == Appear) continue;
        if (isHead(part) || !headsHaveTheStage) startTurn(part);
    }
}

// The order of the cases matters. A dead part dies, or waits during a revival, and never attacks;
// a provoked part attacks alone at the level of the last turn; any other counts its stands. With a
// limit of 4, the fifth stand starts an attack turn for the whole dragon.
void DragonAi::onStandCompleted(DragonPart part) {
    Part& standing = parts_[part];
    if (isDeath_[part]) {
        if (!isReviving_) order(part, Die);
    } else if (percentOf(standing.loongPartDamage, body_.maxHp()) > kProvocation) {
        logDebug("{}---超过总血量的1立刻转入攻击", displayName(part));
        standing.loongPartDamage = 0;
        standing.is_into = true;
        attack(part);
    } else if (++standing.currentloongAcitonCount > loongActionLimit_) {
        standing.is_into = true;
        enterAttack();
    } else {
        order(part, Stand);
    }
}

void DragonAi::openGates(DragonPart part, DragonMove move) {
    if (attackLevel_ == 1 && move == Attack2 && (part == LeftHead || part == MiddleHead)) isAttackLv1Open_ = true;
    if (attackLevel_ == 2 && move == Attack3 && isHead(part)) isAttackLv2Open_ = true;
}

// Carries the revive attack forward by completed moves. At level 3 a side head's Attack4 opens the
// gate. At level 4 a finished Attack5 sends the claws, and a claw's finished Attack3 ends the
// revive attack and opens the gate.
void DragonAi::advanceReviveAttack(DragonPart part, DragonMove move) {
    if (!isReviveAttack_ || isAttackLv34Open_) return;
    if (attackLevel_ == 3 && move == Attack4 && isSideHead(part)) {
        isAttackLv34Open_ = true;
    } else if (attackLevel_ == 4 && move == Attack5) {
        tryAttack({LeftClaw, RightClaw});
    } else if (attackLevel_ == 4 && move == Attack3 && isClaw(part)) {
        isReviveAttack_ = false;
        isAttackLv34Open_ = true;
    }
}

void DragonAi::tryAttack(std::initializer_list<DragonPart> parts) {
    for (DragonPart part : parts) {
        if (!isReady(part)) continue;
        parts_[part].is_into = false;
        attack(part);
    }
}

void DragonAi::attack(DragonPart part) {
    attack(part, (isClaw(part) ? kClawAttacks : kHeadAttacks)[attackLevel_]);
}

void DragonAi::attack(DragonPart part, DragonMove move) {
    parts_[part].isAttack_loong = true;
    order(part, move);
}

void DragonAi::startTurn(DragonPart part) {
    parts_[part].currentloongAcitonCount = 0;
    // The limit is shared, so when several parts start, the last roll counts for all of them.
    loongActionLimit_ = kStandsPerTurn.roll();
    order(part, Stand);
}

void DragonAi::order(DragonPart part, DragonMove move) {
    // Recorded first, because an order for the body part is played within the call below.
    parts_[part].move = move;
    body_.play(part, move);
}

}  // namespace velmora
