/*
 * Plays one movement of a hero's attack and lets its frame events strike, shake the screen, move
 * the bullet or send out star rays. The profile of the kind picks the picture and the motion:
 * flying and thrown bullets move on every update, stepping ones only on their events. A bullet
 * ends when its movement completes, when it leaves the map or when it lands, and each of these
 * goes through `removeBullet`. The owner is held weakly because a bullet on the map can outlive
 * it.
 */
#include "actors/projectile/bullet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/boss/boss.h"
#include "actors/common/bone_box.h"
#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "data/names.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr float kFlyingSpeed = 800;
constexpr float kSteppingSpeed = 600;
constexpr int kMostBoltTilt = 15;
constexpr float kMostRayTilt = 10;

constexpr int kMostThrowDrift = 120;
constexpr int kSlowestThrow = 810;
constexpr int kFastestThrow = 900;
constexpr float kFallSpeed = 1200;
constexpr int kLandingRows = 3;

constexpr int kBoltCost = 1;
constexpr float kScreenStrikeDelay = 0.2f;
constexpr float kFadeSeconds = 0.15f;

// By hero, then by plane: the warrior's bolts are drawn on one alone.
constexpr std::array<std::array<std::string_view, 2>, 2> kArmatures{{{"h00_1", "h00_1"}, {"h01_1", "h01_2"}}};

std::string_view armatureOf(BulletKind kind, Bullet::Plane plane) {
    return kArmatures[indexOf(heroOf(kind))][plane == Bullet::Plane::Front ? 0 : 1];
}

float randomBetween(int low, int high) {
    return static_cast<float>(getRandom(low, high));
}

}  // namespace

// The warrior's list holds the same name twice, so a caller must accept duplicates.
std::vector<std::string_view> Bullet::armaturesOf(HeroId hero) {
    const auto& planes = kArmatures[indexOf(hero)];
    return {planes.begin(), planes.end()};
}

Bullet& Bullet::createBullet(Hero& owner, BulletKind kind, Vec2 at) {
    // The map becomes the parent, so the bullet no longer follows its owner, and hit boxes are
    // measured from its own position.
    Bullet& bullet = playLayer().map().add(make<Bullet>(owner, kind), MapZ::kProjectile);
    bullet.setPosition(at);
    return bullet;
}

Bullet::Bullet(Hero& owner, BulletKind kind, Plane plane)
    : owner_(&owner),
      kind_(kind),
      facing_(owner.facing()),
      armature_(add(make<Armature>(armatureOf(kind, plane), profileOf(kind).movement))),
      strike_(HeroAttack::of(kind)) {
    armature_.setAdditive(true);
    turnArmature(armature_, facing_);
    armature_.onFrameEvent([this](const std::string& event) { onFrameEvent(event); });
    armature_.onComplete([this](const std::string&) { onComplete(); });
    // Comes last, as it reads the kind and the facing set above.
    launch();
}

void Bullet::launch() {
    const float ahead = signOf(facing_);
    switch (profileOf(kind_).motion) {
        case BulletMotion::Still: return;
        case BulletMotion::Tilted: return setRotation(-ahead * randomBetween(0, kMostBoltTilt));
        // Returns before updating is switched on: a stepping bullet moves in `onFrameEvent`
        // instead, and updating it too would move it twice.
        case BulletMotion::Stepping: velocity_ = {ahead * kSteppingSpeed, 0}; return;
        case BulletMotion::Flying: velocity_ = {ahead * kFlyingSpeed, 0}; break;
        case BulletMotion::Ballistic:
            velocity_ = {randomBetween(-kMostThrowDrift, kMostThrowDrift), randomBetween(kSlowestThrow, kFastestThrow)};
            break;
    }
    setUpdating(true);
}

void Bullet::setPause(bool paused) {
    paused ? armature_.pause() : armature_.resume();
}

void Bullet::update(float dt) {
    // Pausing the picture also halts the flight, so both resume together.
    if (armature_.isPaused()) return;
    profileOf(kind_).motion == BulletMotion::Ballistic ? arc(dt) : fly(dt);
}

void Bullet::fly(float dt) {
    moveBy(velocity_ * dt);
    // Only the edge ahead is tested, with half the picture's width added, so the bullet has left
    // the view of the map before it goes.
    const float margin = armature_.localBox().width / 2;
    if (facing_ == Facing::Left ? x() + margin < 0 : x() - margin > playLayer().map().size().width) removeBullet();
}

void Bullet::arc(float dt) {
    const GameMap& map = playLayer().map();
    // The fall speed is capped before gravity is added, so it can end slightly above the cap.
    velocity_.y = std::max(velocity_.y, -kFallSpeed) + kGravity * dt;
    const Vec2 next = position() + velocity_ * dt;
    if (next.x <= 0 || next.x >= map.size().width) {
        logDebug("越界消除");
        return removeBullet();
    }
    const Tile tile = map.clamped(map.tileCoordForPosition(next));
    // Solid ground counts only on the way down, or a throw would vanish as it left the floor. With
    // rows counted downwards, a bullet in row 10 ends over ground in row 12 but not in row 13.
    if (velocity_.y <= 0 && tile.row + kLandingRows > map.landingRow(tile, Footing::Solid)) {
        logDebug("落地消除");
        return removeBullet();
    }
    setPosition(next);
}

Rect Bullet::getHitCollision(std::string_view bone) const {
    // A child's position is relative to its parent, so a bullet carried by the hero uses the
    // hero's place on the map.
    const bool carried = parent() == owner_.get();
    return boneBoxAt(armature_, bone, facing_, carried ? owner_->position() : position());
}

void Bullet::onFrameEvent(std::string_view event) {
    if (const auto hit = HitEvent::parse(event)) {
        // The second bone is looked up only when the event asks for it. The array has two places,
        // so `bones` must not exceed 2.
        const std::array boxes{getHitCollision("hit1"), hit->bones > 1 ? getHitCollision("hit2") : Rect{}};
        return strike_.hitBlockLogic(std::span(boxes).first(hit->bones), hit->type);
    }
    if (event == "at_bullet_h2_impact6") return releaseStarRay();
    if (profileOf(kind_).motion == BulletMotion::Stepping && kImpactOffsetEvents.match(event)) {
        return moveBy(velocity_ * kStepSeconds);
    }

    const Boss* boss = playLayer().room().boss();
    // A plain shake and the slow motion need a wound, on a monster, a boss or a boss's part;
    // `at_alwaysshake` does not.
    const bool wounded = hasHit() || (boss && boss->partHit());
    if (event == "at_alwaysshake" || (wounded && event == "at_shake")) global().gameScene->initScreenShake();
    if (wounded && event == "at_slow") playLayer().createAtSlow();
}

float rayTilt(const Rect& gate, float y) {
    // A gate with no height, such as one that is switched off, sends its ray straight.
    if (gate.height <= 0) return 0;
    // For a gate from 100 to 300, a ray at 250 gets (200 - 250) / 100 * 10 = -5 degrees, which
    // tilts it upwards when it faces right.
    return (gate.center().y - y) / (gate.height / 2) * kMostRayTilt;
}

void Bullet::releaseStarRay() {
    if (!owner_) return;
    const Rect mouth = getHitCollision("hit1");
    const float y = randomBetween(static_cast<int>(mouth.y), static_cast<int>(mouth.top()));
    // The sign mirrors the tilt for a ray that faces left.
    createBullet(*owner_, BulletKind::StarRay, {mouth.center().x, y}).setRotation(signOf(facing_) * rayTilt(mouth, y));
}

void Bullet::onComplete() {
    // These two outlast their movement. A comet is removed by `arc` instead.
    if (kind_ == BulletKind::Channel || kind_ == BulletKind::Comet) return;
    if (profileOf(kind_).motion == BulletMotion::Tilted) payForBolt();
    if (kind_ != BulletKind::StarCut) return removeBullet();
    // The cut stays until the strike has begun. The owner is checked again because it may have
    // gone during the delay.
    after("screen strike", kScreenStrikeDelay, [this] {
        if (owner_) playLayer().effects().startScreenStrike(*owner_);
        removeBullet();
    });
}

// A bolt is paid for when its movement ends, not when it is fired. With too little MP nothing is
// taken, but a hero still in `Attack2` is sent into recovery, which breaks off the attack. Heroes
// other than the player pay nothing.
void Bullet::payForBolt() const {
    if (!owner_ || owner_->role() != HeroRole::Player) return;
    if (owner_->property().getCurrentMp() >= kBoltCost) {
        owner_->property().subMp(kBoltCost);
    } else if (owner_->state() == HeroState::Attack2) {
        owner_->updateState(HeroState::AttackRecovery1);
    }
}

void Bullet::removeBullet() {
    // Updating stops first, so a flying bullet past the edge is not removed again on each frame of
    // the fade.
    setUpdating(false);
    armature_.stop();
    armature_.run(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { removeFromParent(); })}));
}

}  // namespace velmora
