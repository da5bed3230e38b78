/*
 * Makes the decisions of a monster that is after the hero: attack when he is in reach, otherwise
 * wait, retreat, run past him or close in, as its kind prescribes. The steps form a loop in which
 * the end of a wait, move, attack or hit reaction picks what comes next. An errand has to be set
 * up before its move starts, since it decides whether plays, arrival or overshoot ends that move.
 */
#include <cmath>
#include <utility>

#include "actors/monster/enemy.h"
#include "actors/monster/enemy_ai.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr IntRange kApproachPlays{10, 15};
constexpr IntRange kRetreatPlays{1, 2};
constexpr IntRange kRunPlays{4, 5};
constexpr IntRange kStopHeight{15, 25};
constexpr IntRange kNearStopRange{40, 80};
constexpr float kSameFloorHeight = 15;

constexpr int kAlways = 100;
constexpr int kEvenOdds = 50;
constexpr int kAttackAfterMove = 70;

}  // namespace

void EnemyAi::case2WaitInit() {
    startAction(EnemyState::Stand, kind_.chaseWait.roll());
}

void EnemyAi::case2MoveInit(int plays) {
    moveSpeed_ = cruiseSpeed();
    startAction(EnemyState::Move, plays);
}

void EnemyAi::case2AttackInit() {
    // Each new dash attack restarts the timer, so a monster that keeps dashing does not tire of
    // the chase.
    if (kind_.dash) chaseTimer_ = 0;
    if (kind_.gait == EnemyGait::Bat) enraged_ = true;
    kind_.attackReach.covers(gapToHero()) ? attack() : case2FindInit();
}

void EnemyAi::case2FindInit() {
    const Vec2 gap = gapToHero();
    if (kind_.findReach.covers(gap)) return attack();

    switch (kind_.pursuit) {
        case Pursuit::Fly:
            approach(kind_.stopRange);
            // This has to follow approach(), which replaces the whole errand and leaves the height
            // at zero.
            errand_.stopRange.y = static_cast<float>(kStopHeight.roll());
            aimAtHero();
            // The speed of this approach was fixed by approach() above, so an enraged bat keeps
            // its tripled speed until the next move starts.
            enraged_ = false;
            break;
        case Pursuit::AwayOrApproach:
            if (std::abs(gap.y) > kSameFloorHeight) {
                logDebug("{}如Y轴距离主角超过15像素，则远离主角", kind_.species);
                // With an empty errand the retreat ends after its one or two plays, not on coming
                // near the hero.
                errand_ = {};
                faceHero();
                turnAround();
                case2MoveInit(kRetreatPlays.roll());
            } else {
                logDebug("{}如Y轴距离主角不超过15像素，则靠近主角，使X轴距离在{}～{}之间", kind_.species,
                         kind_.stopRange.min, kind_.stopRange.max);
                approach(kind_.stopRange);
            }
            break;
        case Pursuit::WaitOrApproach:
            std::abs(gap.x) <= kind_.nearDistance ? case2WaitInit() : approach(kind_.stopRange);
            break;
        case Pursuit::NearOrFar: {
            const bool near = std::abs(gap.x) <= kind_.attackReach.x;
            approach(near ? kNearStopRange : kind_.stopRange);
            // This is set after approach() has replaced the errand. case2MoveOver then waits after
            // a near approach and attacks after a far one.
            errand_.approachNear = near;
            break;
        }
    }
}

void EnemyAi::runLocation() {
    errand_ = {.running = true, .stopRange = {static_cast<float>(kind_.run->overshoot.roll())}};
    moveSpeed_ = kind_.run->speed;
    faceHero();
    // If the plays run out before the hero has been passed by the rolled overshoot, case2MoveOver
    // starts another run, facing him anew.
    startAction(EnemyState::Move, kRunPlays.roll());
}

void EnemyAi::attack() {
    attacksLeft_ = kind_.dash ? kind_.dash->attacks : 1;
    faceHero();
    startAction(EnemyState::Attack);
}

void EnemyAi::approach(IntRange stopRange) {
    errand_ = {.chasing = true, .stopRange = {static_cast<float>(stopRange.roll())}};
    faceHero();
    // The play count matters only if the chase is given up on the way, because playsAgain keeps an
    // approach going until it arrives.
    case2MoveInit(kApproachPlays.roll());
}

void EnemyAi::attackOrWait(int attackThreshold) {
    rollAtMost(attackThreshold) ? case2AttackInit() : case2WaitInit();
}

void EnemyAi::case2WaitOver() {
    const bool runs = kind_.run && rollAtMost(kEvenOdds);
    runs ? runLocation() : case2FindInit();
}

void EnemyAi::case2MoveOver() {
    if (kind_.run) {
        runLocation();
    } else if (kind_.pursuit == Pursuit::NearOrFar) {
        // The exchange also clears the flag, so it counts for one move only.
        std::exchange(errand_.approachNear, false) ? case2WaitInit() : case2AttackInit();
    } else {
        attackOrWait(kind_.temper.start == AiMode::Chase ? kAlways : kAttackAfterMove);
    }
}

void EnemyAi::case2AttackOver() {
    if (aiMode_ == AiMode::Mining) {
        attackOreIfNear();
    } else if (kind_.throws == 0) {
        kind_.run ? runLocation() : case2WaitInit();
    } else {
        countMissile() ? case2AttackInit() : case2WaitInit();
    }
}

bool EnemyAi::countMissile() {
    // With throws at 3 the first two calls return true and the third resets the count, which makes
    // three throws before a wait.
    if (++missileCount_ < kind_.throws) return true;
    missileCount_ = 0;
    return false;
}

void EnemyAi::onMissileOver(bool stillThrowing) {
    if (stillThrowing) return case2AttackOver();
    // The throw still counts although a hit or fall cut it short, but the next action is left to
    // the end of that reaction.
    countMissile();
}

void EnemyAi::runLocationOver() {
    errand_.running = false;
    attackOrWait(kind_.run->tireless ? kAlways : kEvenOdds);
}

void EnemyAi::onAttackPlayed() {
    if (--attacksLeft_ > 0) {
        enemy_.updateState(EnemyState::Attack);
    } else if (Enemy::throwsMissiles(enemy_.property().record())) {
        // The attack is not over yet: case2AttackOver runs from onMissileOver once the missile has
        // burst.
        enemy_.createEnemyTX();
    } else {
        enraged_ = false;
        case2AttackOver();
    }
}

void EnemyAi::attackHitOver() {
    if (kind_.gait == EnemyGait::Fixed) {
        startAction(EnemyState::Stand);
    } else if (aiMode_ == AiMode::Mining) {
        attackOreIfNear();
    } else if (enemy_.type() == EnemyType::MiningRat) {
        case2FindInit();
    } else {
        // A timid kind answers a hit with an attack about half the time and otherwise waits; the
        // rest strike back at once.
        attackOrWait(kind_.habit == Habit::Timid ? kEvenOdds : kAlways);
    }
}

}  // namespace velmora
