/*
 * Works out where a monster would be after one step and moves it there if the map allows. Walking,
 * flying and the shove of a plain hit are refused whole when the target is not free, while a knock
 * is bent along the map's edge and a fall ends on a floor. The caller picks the movement and
 * passes the frame time; apart from the fall velocity, all state lives in the monster.
 */
#include "actors/monster/enemy_motion.h"

#include <algorithm>
#include <cmath>

#include "actors/common/map_edges.h"
#include "actors/monster/enemy.h"
#include "actors/monster/enemy_kind.h"
#include "battle/room/game_map.h"
#include "data/global.h"

namespace velmora {
namespace {

// At 60 frames a second this is 30 points a frame.
constexpr float kShoveSpeed = 1800;
constexpr float kFallGravity = -600;
constexpr float kFastestFall = -600;
constexpr int kLandingReachRows = 3;

const GameMap& map() {
    return *global().map;
}

}  // namespace

bool EnemyMotion::walk(float speed, float dt) {
    return tryWalkTo(enemy_.position() + Vec2{signOf(enemy_.facing()) * speed, 0} * dt);
}

// The climb is taken out of the forward speed: 120 with a climb of -40 goes 80 ahead and 40 down.
// A climb larger than `speed` would carry the monster backwards.
bool EnemyMotion::fly(float speed, float climb, float dt) {
    return tryFlyTo(enemy_.position() + Vec2{signOf(enemy_.facing()) * (speed - std::abs(climb)), climb} * dt);
}

void EnemyMotion::attackHitMove(float dt) {
    const Vec2 target = enemy_.position() + Vec2{-signOf(enemy_.facing()) * kShoveSpeed, 0} * dt;
    // A shove that the map refuses leaves the monster where it stands.
    enemyKind(enemy_.kind()).flies() ? tryFlyTo(target) : tryWalkTo(target);
}

void EnemyMotion::knock(Vec2 offset) {
    const Vec2 target = enemy_.position() + offset;
    enemy_.moveTo(slideAlong(edgeCrossed(map().size(), enemy_.bodySize(), target), enemy_.position(), target));
}

bool EnemyMotion::flydown(float dt) {
    // The cap is applied before gravity is added, so the speed can pass it by one step's worth:
    // -610 at 60 frames a second.
    fallVelocity_ = std::max(fallVelocity_, kFastestFall) + kFallGravity * dt;
    const Vec2 target = enemy_.position() + Vec2{0, fallVelocity_ * dt};
    const Tile tile = map().clamped(map().tileCoordForPosition(target));
    const int floor = map().landingRow(tile);
    // Rows count downwards. From row 10 a floor at row 12 is close enough to snap to, and one at
    // row 13 is not.
    const bool lands = floor - tile.row < kLandingReachRows;
    enemy_.moveTo(lands ? map().positionForTileCoord({tile.column, floor}) : target);
    return lands;
}

void EnemyMotion::EnemyAI_sideUpdate() {
    const float margin = enemy_.bodySize().width / 2;
    // The map must be at least as wide as the body, or the bounds of the clamp would cross.
    const float x = std::clamp(enemy_.x(), margin, map().size().width - margin);
    if (x == enemy_.x()) return;
    enemy_.updateDirection(x > enemy_.x() ? Facing::Right : Facing::Left);
    enemy_.moveTo({x, enemy_.y()});
}

bool EnemyMotion::hasNoFloor() const {
    const Tile tile = map().tileCoordForPosition(enemy_.position());
    // Outside the interior the answer is false, so a monster at the rim is not taken to be
    // falling.
    return map().isInterior(tile) && !map().isStandable(tile);
}

bool EnemyMotion::fitsInMap(Vec2 target) const {
    const Rect body = Rect::around(target, enemy_.bodySize());
    return body.x >= 0 && body.y >= 0 && body.right() <= map().size().width && body.top() <= map().size().height;
}

bool EnemyMotion::tryWalkTo(Vec2 target) {
    const bool free = fitsInMap(target) && map().hasTile(map().tileCoordForPosition(target));
    if (free) enemy_.moveTo(target);
    return free;
}

bool EnemyMotion::tryFlyTo(Vec2 target) {
    const Tile tile = map().tileCoordForPosition(target);
    const Tile ground{tile.column, map().landingRow(tile, Footing::Ground)};
    // A flyer must stay above the ground row, and that row must really be standable, so it cannot
    // cross a column without ground.
    const bool free = fitsInMap(target) && tile.row < ground.row && map().isStandable(ground, Footing::Ground);
    if (free) enemy_.moveTo(target);
    return free;
}

}  // namespace velmora
