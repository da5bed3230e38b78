/*
 * Moves an ordinary boss and keeps it within the map. A tick's speeds are worked out first, by
 * `BossAI_DateUpdate` and `BossFlyAIDateUpdate`, perhaps raised by `dash`, and then used by
 * `step`. Falling is separate: `onEnter` marks the boss as off the ground, and `flydown` lowers it
 * until it reaches a floor and picks landing or death. Knockback comes from animation frames
 * instead of velocities.
 */
#include "actors/boss/boss_motion.h"

#include <algorithm>
#include <cmath>

#include "actors/boss/ordinary_boss.h"
#include "actors/common/glide.h"
#include "battle/room/game_map.h"
#include "data/combat_math.h"
#include "data/global.h"

namespace velmora {
namespace {

constexpr auto kNormalSteps = std::to_array<Vec2>({{14, 0}, {28, 0}, {13, 0}, {3, 0}, {1, 0}, {0, 0}});
constexpr auto kBlastSteps = std::to_array<Vec2>({{20, 14}, {88, 58}, {67, 33}, {33, 3}, {17, 1}, {5, 0}});
constexpr auto kHighblastSteps =
    std::to_array<Vec2>({{14, 30}, {58, 44}, {33, 144}, {23, 47}, {13, 16}, {3, 5}, {1, 1}, {0, 0}});
constexpr auto kPursuitSteps =
    std::to_array<Vec2>({{14, 30}, {58, 44}, {33, 14}, {23, 12}, {13, 5}, {3, 1}, {1, 0}, {0, 0}});
constexpr KnockSteps kKnockSteps{kNormalSteps, kBlastSteps, kHighblastSteps, kPursuitSteps};

constexpr float kLevelClimb = 50;
constexpr float kDashClimbFactor = 1.2f;
constexpr float kFastestFall = -1200;
constexpr int kLandingRows = 3;
constexpr float kWallInset = 100;

const GameMap& map() {
    return *global().map;
}

}  // namespace

void BossMotion::onEnter(BossState state) {
    if (isAirborne(state)) onGround_ = false;
    if (state == BossState::Landing) {
        onGround_ = true;
        // Without this the next fall would begin at the speed of the last one.
        fallVelocity_ = 0;
    }
}

void BossMotion::onFrameEvent(std::string_view event) {
    const auto offset = kKnockSteps.offsetFor(event, boss_.facing());
    if (!offset) return;
    const Vec2 next = boss_.position() + *offset;
    glideTo(slideAlong(edgeAt(next), boss_.position(), next));
}

void BossMotion::checkFooting() {
    const BossState state = boss_.state();
    // Only these movements are tested, so an attack or a hit reaction is not broken off for want
    // of a floor. Tiles outside the map's interior do not start a fall either.
    const bool onFoot = state == BossState::Stand || state == BossState::Move || state == BossState::Landing;
    if (boss_.profile().flies || !onFoot) return;
    const Tile tile = map().tileCoordForPosition(boss_.position());
    if (map().isInterior(tile) && !map().isStandable(tile)) boss_.updateState(BossState::Flydown);
}

void BossMotion::BossAI_DateUpdate() {
    speed_ = boss_.profile().speedAt(boss_.hpPercent());
}

void BossMotion::BossFlyAIDateUpdate() {
    if (!boss_.profile().flies) return;
    const auto [dx, dy] = boss_.toHero();
    // Shares the speed out by distance. With speed 120 and the hero 300 across and 100 up, 30 goes
    // to climbing and `step` leaves 90 for the advance. At equal height a fixed climb is used,
    // which also avoids dividing by zero when the boss is exactly on the hero.
    flyVerticalSpeed_ = dy == 0 ? kLevelClimb : dy * speed_ / (std::abs(dx) + std::abs(dy));
}

void BossMotion::dash(float speed) {
    speed_ = speed;
    // Must follow the tick's two speed updates, which would overwrite it. The climb grows by only
    // a fifth, so most of a dash goes forward: at speed 400, a climb of 30 becomes 36 and leaves
    // 364.
    flyVerticalSpeed_ *= kDashClimbFactor;
}

void BossMotion::step(float dt) {
    const Vec2 velocity{signOf(boss_.facing()) * (speed_ - std::abs(flyVerticalSpeed_)), flyVerticalSpeed_};
    const Vec2 next = boss_.position() + velocity * dt;
    const MapEdge edge = edgeAt(next);
    // At the top the whole step is dropped, the sideways part too, and the boss keeps its facing.
    if (edge == MapEdge::Top) return;
    const Tile tile = map().tileCoordForPosition(next);
    // Rows count downwards, so a landing row above the tile means that the step would end inside
    // the floor.
    const bool fliesIntoFloor = boss_.profile().flies && map().landingRow(tile) < tile.row;
    if (edge == MapEdge::Side || fliesIntoFloor) {
        // Turning takes the place of this tick's move; the boss leaves the wall on a later one.
        boss_.updateDirection(opposite(boss_.facing()));
    } else {
        glideTo(next);
    }
}

void BossMotion::flydown(float dt) {
    if (onGround_) return;
    const bool falling = boss_.state() == BossState::Flydown;
    // A follow-up attack can begin in mid-air, and a walker must not hang there while it plays.
    const bool attacksAloft = isAttack(boss_.state()) && !boss_.profile().flies;
    // The limit is applied before gravity is added, so the fall can exceed 1200 by one tick's
    // gravity. In other movements, such as hit reactions, the velocity stays as it was.
    if (falling || attacksAloft) fallVelocity_ = std::max(fallVelocity_, kFastestFall) + kGravity * dt;

    const Vec2 next = boss_.position() + Vec2{0, fallVelocity_ * dt};
    const Tile tile = map().clamped(map().tileCoordForPosition(next));
    const int row = map().landingRow(tile);
    // With the floor at row 20, a boss at row 17 goes on falling, while one at row 18 is set down
    // on the floor.
    if (row - tile.row >= kLandingRows) {
        glideTo(next);
        return;
    }
    glideTo({next.x, map().positionForTileCoord({tile.column, row}).y});
    // Resets only the motion's own fields. The boss's state is left alone, so the attack plays on
    // to its end.
    if (attacksAloft) onEnter(BossState::Landing);
    if (falling) boss_.updateState(boss_.property().isDead() ? BossState::Die : BossState::Landing);
}

void BossMotion::BossAI_sideUpdate() {
    if (edgeAt(boss_.position()) != MapEdge::Side) return;
    const float width = map().size().width;
    const bool atLeft = boss_.x() < width / 2;
    // Puts the boss 100 inside the side it crossed, facing inwards: on a map 2000 wide, a boss
    // over the right side goes to 1900 and looks left.
    glideTo({atLeft ? kWallInset : width - kWallInset, boss_.y()});
    boss_.updateDirection(atLeft ? Facing::Right : Facing::Left);
}

MapEdge BossMotion::edgeAt(Vec2 feet) const {
    return edgeCrossed(map().size(), boss_.getBlockCollision().size(), feet);
}

void BossMotion::glideTo(Vec2 feet) {
    // The qualified name is needed, as the member of the same name hides the free function.
    if (feet != boss_.position()) velmora::glideTo(boss_, boss_.figure(), feet);
}

float BossMotion::floorHeight() const {
    const Tile tile = map().tileCoordForPosition(boss_.position());
    return map().positionForTileCoord({tile.column, map().landingRow(tile)}).y;
}

}  // namespace velmora
