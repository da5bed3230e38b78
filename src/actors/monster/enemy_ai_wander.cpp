/*
 * Keeps a monster that has no target roaming, by alternating waits and moves of random length with
 * turns between them. Blocked fliers enter through case1MoveOver with flipY_ set, and
 * case1MoveInit uses that flag up.
 */
#include "actors/monster/enemy.h"
#include "actors/monster/enemy_ai.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

constexpr IntRange kWaitPlays{5, 10};
constexpr IntRange kMovePlays{2, 5};
constexpr IntRange kRestlessWaitPlays{3, 6};
constexpr IntRange kRestlessMovePlays{4, 6};

constexpr int kMoveOnAfterWait = 30;
constexpr int kMoveAfterTurn = 50;
constexpr int kWalkerWaitsAfterMove = 70;
constexpr int kFlyerWaitsAfterMove = 50;

constexpr float kWanderCeiling = 500;
constexpr float kSinkFromCeiling = -120;

}  // namespace

void EnemyAi::case1WaitInit() {
    startAction(EnemyState::Stand, (kind_.habit == Habit::Restless ? kRestlessWaitPlays : kWaitPlays).roll());
}

void EnemyAi::case1MoveInit() {
    moveSpeed_ = cruiseSpeed();
    if (kind_.flies()) {
        const int steepest = static_cast<int>(moveSpeed_);
        // A climb of 40 that met the map's bounds becomes -40, while a fresh move draws any slope
        // up to the flier's speed.
        flySpeedY_ = flipY_ ? -flySpeedY_ : static_cast<float>(getRandom(-steepest, steepest));
        flipY_ = false;
        if (enemy_.y() >= kWanderCeiling && flySpeedY_ >= 0) {
            // A level flight has no sign to reverse, so it gets a fixed descent, which step()
            // limits to the flier's speed.
            flySpeedY_ = flySpeedY_ == 0 ? kSinkFromCeiling : -flySpeedY_;
        }
    }
    startAction(EnemyState::Move, (kind_.habit == Habit::Restless ? kRestlessMovePlays : kMovePlays).roll());
}

void EnemyAi::case1SteeringInit() {
    turnAround();
    rollAtMost(kMoveAfterTurn) ? case1MoveInit() : case1WaitInit();
}

void EnemyAi::case1WaitOver() {
    // A restless kind goes on without a roll; the others mostly turn round first.
    kind_.habit == Habit::Restless || rollAtMost(kMoveOnAfterWait) ? case1MoveInit() : case1SteeringInit();
}

void EnemyAi::case1MoveOver() {
    if (flipY_) {
        turnAround();
        case1MoveInit();
    } else if (rollAtMost(kind_.flies() ? kFlyerWaitsAfterMove : kWalkerWaitsAfterMove)) {
        case1WaitInit();
    } else {
        case1SteeringInit();
    }
}

}  // namespace velmora
