/*
 * Runs the mining work of a rat: walk to an ore, strike it, and carry a stolen drop off the map.
 * Mining decides afresh on each tick, whereas the end of a strike or hit reaction leads straight
 * to attackOreIfNear.
 */
#include "actors/monster/enemy.h"
#include "actors/monster/enemy_ai.h"
#include "actors/monster/enemy_motion.h"
#include "battle/game_layer.h"
#include "battle/room/mining_field.h"

namespace velmora {
namespace {

constexpr int kRatThatWandersOff = 31;

bool isMiningRect(Vec2 point) {
    return getAttackOre(playLayer().room().spawner(), point) != nullptr;
}

}  // namespace

void EnemyAi::Mining(float dt) {
    const EnemyState state = enemy_.state();
    // This relies on the order of the enum: states after Attack, except Landing, play out
    // undisturbed.
    if (state > EnemyState::Attack && state != EnemyState::Landing) return;

    if (enemy_.getIsMouseGetDrop()) {
        // It makes for the nearer side: on a map 1000 wide, a rat at 600 goes right.
        walkTowards(enemy_.x() >= playLayer().map().size().width / 2 ? Facing::Right : Facing::Left, dt);
    } else if (isMiningRect(enemy_.position())) {
        if (state != EnemyState::Attack) attackOreIfNear();
    } else if (const auto way = getMiningMoveDirection(playLayer().room().spawner(), enemy_.position())) {
        walkTowards(*way, dt);
    } else {
        aiMode_ = enemy_.kind() == kRatThatWandersOff ? AiMode::Wander : AiMode::Chase;
        case2WaitOver();
    }
}

void EnemyAi::walkTowards(Facing facing, float dt) {
    enemy_.updateDirection(facing);
    // Starting the movement on every tick would keep it at its beginning.
    if (enemy_.state() != EnemyState::Move) startAction(EnemyState::Move);
    if (motion_.walk(kind_.speed, dt)) return;
    if (enemy_.getIsMouseGetDrop()) enemy_.escape();
}

void EnemyAi::attackOreIfNear() {
    // A lethal hit that did not throw the rat takes effect once it stands.
    if (enemy_.property().isDead() || !isMiningRect(enemy_.position())) return startAction(EnemyState::Stand);
    if (const auto way = getMiningMoveDirection(playLayer().room().spawner(), enemy_.position())) {
        enemy_.updateDirection(*way);
    }
    // attack() would turn the rat towards the hero, so the count is set here instead.
    attacksLeft_ = 1;
    startAction(EnemyState::Attack);
}

}  // namespace velmora
