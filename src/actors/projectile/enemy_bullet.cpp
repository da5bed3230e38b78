/*
 * Plays one missile movement of a boss and passes its hits back to the boss, which does the
 * striking. The boss and the movement decide the picture and its scales, and a boss without a look
 * gets no missile. Most movements play out where they are placed and then fade, while two fly
 * until they reach the map's side. The boss is held weakly, so each later use checks that it is
 * still there.
 */
#include "actors/projectile/enemy_bullet.h"

#include <array>
#include <cmath>
#include <numbers>

#include "actors/boss/boss.h"
#include "actors/common/bone_box.h"
#include "battle/room/game_map.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr float kFlightSpeed = 800;
constexpr float kLingerSeconds = 0.5f;

EnemyBullet::Look dragonLook(std::string_view movement) {
    constexpr float kBoxScale = 2;
    if (movement == "fire") return {"eb00_1", 2, kBoxScale};
    if (movement == "thunder") return {"eb00_2", 2, kBoxScale};
    if (movement == "ice") return {"eb00_3", 2, kBoxScale};
    if (movement == missile::kClawShard) return {"eb00_4", 1, kBoxScale};
    const bool fromClaw = movement.ends_with("arml") || movement.ends_with("armr");
    // All other movements share this picture, drawn smaller when the name ends in `arml` or
    // `armr`.
    return {"eb00_5", fromClaw ? 1.5f : 2, kBoxScale};
}

// No value means that this boss fires nothing. Two of the bosses have a missile only at their top
// tier.
std::optional<EnemyBullet::Look> lookOf(const BossProfile& boss, std::string_view movement) {
    using Look = EnemyBullet::Look;
    if (boss.kind == BossKind::Dragon) return dragonLook(movement);
    if (boss.kind == BossKind::Queen) return Look{"eb03"};
    if (boss.kind == BossKind::Lodumani && boss.isTopTier()) return Look{"eb02_1", 1.5f, 5};
    if (boss.kind == BossKind::Koakumabat && boss.isTopTier()) return Look{"eb04"};
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> EnemyBullet::armaturesOf(const BossProfile& boss) {
    // Only a dragon's missiles differ from one movement to another.
    if (boss.kind == BossKind::Dragon) {
        // One movement for each of the five pictures; `arml` stands for all those that reach the
        // last line of `dragonLook`. A new picture there needs an entry here as well.
        constexpr std::array<std::string_view, 5> kMissiles{"fire", "thunder", "ice", missile::kClawShard, "arml"};
        std::vector<std::string_view> armatures;
        for (const std::string_view movement : kMissiles) armatures.push_back(dragonLook(movement).armature);
        return armatures;
    }
    // The empty movement does no harm, as `lookOf` reads it for a dragon alone.
    if (const auto look = lookOf(boss, {})) return {look->armature};
    return {};
}

Ref<EnemyBullet> EnemyBullet::createEnemyBullet(Boss& boss, std::string_view movement, Facing facing, float angle) {
    const auto look = lookOf(boss.profile(), movement);
    // The result is null for a boss without a look, so callers must test it before use.
    return look ? make<EnemyBullet>(boss, *look, movement, facing, angle) : nullptr;
}

EnemyBullet::EnemyBullet(Boss& boss, const Look& look, std::string_view movement, Facing facing, float angle)
    : boss_(&boss),
      armature_(add(make<Armature>(look.armature, movement))),
      enemyDirection_(facing),
      boxScale_(look.boxScale) {
    armature_.setScale(look.scale);
    armature_.setAdditive(true);
    turnArmature(armature_, facing);
    armature_.onFrameEvent([this](const std::string& event) { EnemyBulletonFrameEvent(event); });
    armature_.onComplete([this](const std::string& completed) { EnemyBulletanimationEvent(completed); });
    // The node and its picture are registered separately, since one carries the flight and the
    // other the animation.
    boss.pauseWithBoss(*this);
    boss.pauseWithBoss(armature_);

    // Only these two get a velocity and updates; the angle has no effect on the others.
    if (movement == missile::kWhirlwind || movement == missile::kSting) {
        const float radians = angle * std::numbers::pi_v<float> / 180;
        // At 30 degrees facing left this is about -693 across and 400 up. The rotation takes the
        // opposite sign of the facing, so the picture points along the flight on either side.
        velocity_ = Vec2{signOf(facing) * std::cos(radians), std::sin(radians)} * kFlightSpeed;
        setRotation(-signOf(facing) * angle);
        setUpdating(true);
    }
}

void EnemyBullet::update(float dt) {
    const Vec2 next = position() + velocity_ * dt;
    // The bullet's own position is tested, not its width, and it stays at the last place inside
    // while it fades.
    if (next.x > 0 && next.x < global().map->size().width) {
        setPosition(next);
        return;
    }
    logDebug("越界消除");
    removeBullet();
}

void EnemyBullet::EnemyBulletonFrameEvent(const std::string& event) const {
    const auto force = hitForceOf(event);
    // Events that carry no hit are ignored, and so are hits after the boss has gone.
    if (!force || !boss_) return;
    // A bound missile takes its box from where the boss is now. `boxScale_` is separate from the
    // picture's scale, so the two can be tuned apart.
    const Vec2 origin = binding_ ? boss_->position() : position();
    const Rect box = boneBoxAt(armature_, kHitBone, enemyDirection_, origin, boxScale_);
    boss_->strike(box, *force, enemyDirection_, Boss::Striker::Missile);
}

void EnemyBullet::EnemyBulletanimationEvent(const std::string& movement) {
    // For a flying missile the end of the movement means nothing; the map's side ends it in
    // `update`.
    if (isFlying()) return;
    if (movement == missile::kWhirlwindRising && boss_) {
        // The flying one takes over the picture, so this one must not linger.
        setVisible(false);
        // A boss that died during the rise sends out no flying one, but the rising one is still
        // removed.
        if (!boss_->property().isDead()) boss_->fire(missile::kWhirlwind, boss_->position(), boss_->facing());
    }
    removeBullet();
}

void EnemyBullet::removeBullet() {
    // Stops the flight first, or `update` would find the bullet at the edge again and restart the
    // removal on every frame.
    setUpdating(false);
    armature_.stop();
    armature_.run(act::fadeOut(kLingerSeconds));
    // The timer equals the fade, so the node goes just as the picture has become invisible.
    after("removeEnd", kLingerSeconds, [this] { removeFromParent(); });
}

}  // namespace velmora
