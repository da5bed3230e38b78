/*
 * Builds a monster or ore around its drawn figure, runs its tick and turns finished movements into
 * the next state. A tick settles debuffs and colour first, then checks for a fall or a death, and
 * only then lets the AI act. updateState changes the state and starts the matching movement; when
 * that movement ends, animationEvent hands control to the AI, to a fall or to the end of life.
 * Rewards come out once the death movement has finished.
 */
#include "actors/monster/enemy.h"

#include <algorithm>

#include "actors/common/bone_box.h"
#include "actors/common/glide.h"
#include "actors/common/loot.h"
#include "actors/monster/enemy_ai.h"
#include "actors/monster/enemy_motion.h"
#include "actors/monster/hp_bar.h"
#include "battle/effects/pickup.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "data/names.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr float kHpBarGap = 10;
constexpr int kCoinCount = 4;
constexpr Color kCarryingOre{255, 190, 60};

/// An ore has only three movements, and so none for some states.
std::optional<std::string_view> oreMovement(int kind, EnemyState state) {
    using enum EnemyState;
    constexpr int kFinestGrade = 2;
    constexpr int kMovementsPerGrade = 3;
    // The movements of a grade lie side by side, three to a grade. For kFirstOreKind + 1 the grade
    // is 1, the slice starts at index 3, and Die takes index 5. Kinds past the third share the
    // last grade.
    const int grade = std::clamp(kind - kFirstOreKind, 0, kFinestGrade);
    const auto movements = std::span(kBoxAnimationNames).subspan(grade * kMovementsPerGrade);
    if (state == Stand) return movements[0];
    if (state >= Normal && state <= Blast) return movements[1];
    if (state == Die) return movements[2];
    return std::nullopt;
}

}  // namespace

Ref<Enemy> Enemy::createEnemy(int kind, int level) {
    const auto property = EnemyProperty::createEnemy(kind, level);
    return property && !property->record().jason.empty() ? make<Enemy>(*property) : nullptr;
}

// enemyProperty_ is declared first, so type() and kind() already work while the later members, the
// AI among them, are being built.
Enemy::Enemy(const EnemyProperty& property)
    : enemyProperty_(property),
      figure_(add(make<Node>())),
      armature_(figure_.add(make<Armature>(property.record().jason))),
      hpBar_(figure_.add(make<HpBar>(enemyProperty_, type() == EnemyType::Ore), 1)),
      motion_(std::make_unique<EnemyMotion>(*this)),
      ai_(std::make_unique<EnemyAi>(*this, *motion_)) {
    logDebug("创建{}{}", type() == EnemyType::Ore ? "" : "小怪", enemyKind(kind()).species);
    hpBar_.setY(armature_.localBox().top() + kHpBarGap);
    armature_.onComplete([this](const std::string&) { animationEvent(); });
    armature_.onFrameEvent([this](const std::string& event) { onFrameEvent(event); });
    updateDirection(Facing::Left);
    // This waits for the constructor's body because state_ and direction_ are declared after ai_.
    // Their initial values would overwrite whatever an earlier start had set.
    ai_->begin();

    // An ore rolls when it breaks, and a mining rat when it steals.
    if (type() == EnemyType::Walker || type() == EnemyType::Flyer)
        enemyDrop_ = bankDrop(Drop::roll(enemyProperty_.record().drop));
    every("myupdate", kAiTickSeconds, [this](float dt) { myupdate(dt); });
}

Enemy::~Enemy() = default;

void Enemy::updateDirection(Facing facing) {
    direction_ = facing;
    turnArmature(armature_, facing);
}

void Enemy::updateState(EnemyState state) {
    // Die is final, and a change asked for during a pause is dropped, not kept for later. The
    // current state may be asked for again, which is how the AI repeats a movement.
    if (paused_ || state_ == EnemyState::Die) return;
    state_ = state;
    throwing_ = false;
    if (state == EnemyState::Die) {
        add(make<Effect>(EffectKind::DeathPuff));
        global().gameScene->initScreenShake();
    }
    const auto movement = type() == EnemyType::Ore ? oreMovement(kind(), state) : kEnemyAnimationNames[indexOf(state)];
    // An ore without a movement for this state still changes its state, but nothing new is played.
    if (movement) armature_.play(*movement);
}

void Enemy::setPause() {
    paused_ = true;
    armature_.pause();
    if (txArmature_) txArmature_->pause();
}

void Enemy::setResume() {
    paused_ = false;
    armature_.resume();
    if (txArmature_) txArmature_->resume();
}

Rect Enemy::getBlockCollision(Vec2 at) const {
    return boneBoxAt(armature_, kBlockBone, direction_, at);
}

Rect Enemy::getCenterHalfBlockCollision(Vec2 at) const {
    return getCenterHalfBoundingBoxCollisionOfDirection(direction_, armature_.boneBox(kBlockBone), at);
}

Rect Enemy::getIgnoreCollision(Vec2 at) const {
    return boneBoxAt(armature_, type() == EnemyType::Ore ? kBlockBone : kIgnoreBone, direction_, at);
}

void Enemy::myupdate(float dt) {
    using enum EnemyState;
    if (paused_) return;
    hpBar_.updateShowHpBar();
    if (!status_.masksFlash()) flash_.update(clockMillis());
    updateEnemyDebuff();
    updateColor();
    motion_->EnemyAI_sideUpdate();

    const bool atEase = state_ == Stand || state_ == Move || state_ == Landing;
    // The fall is checked before the death, so a walker with no health left that has lost its
    // floor drops first and dies once it has landed.
    if (atEase && type() != EnemyType::Flyer && motion_->hasNoFloor()) {
        updateState(FlyDown);
    } else if (enemyProperty_.isDead() && (atEase || type() == EnemyType::Ore)) {
        updateState(Die);
    }

    ai_->update(dt);
    if (state_ == FlyDown && motion_->flydown(dt)) updateState(Landing);
}

void Enemy::animationEvent() {
    using enum EnemyState;
    switch (state_) {
        case Stand:
        case Move:
        case Attack: return ai_->onActionPlayed();
        // A flyer regains control in the air, while the others have to fall and land first.
        case Stay: return type() == EnemyType::Flyer ? recover() : updateState(FlyDown);
        case Normal:
        case Landing: return recover();
        case Blast:
        case HighBlast:
        case Pursuit:
        // FlyDown repeats itself until myupdate finds that the fall is over and switches to
        // Landing.
        case FlyDown: return updateState(FlyDown);
        case Die: retire(); return dropGoods();
    }
}

void Enemy::recover() {
    if (!enemyProperty_.isDead()) return ai_->attackHitOver();
    logDebug("死亡动画----");
    updateState(EnemyState::Die);
}

void Enemy::moveTo(Vec2 target) {
    glideTo(*this, figure_, target);
}

Size Enemy::bodySize() const {
    return armature_.boneBox(kBlockBone).size();
}

void Enemy::updateColor() {
    const bool flashing = flash_.isActive() && !status_.masksFlash();
    // The first match wins: the tint of a carried ore hides the hit flash, and the flash hides the
    // colour of a debuff.
    armature_.setColor(isMouseGetDrop_ ? kCarryingOre : flashing ? flash_.color() : status_.color().value_or(kWhite));
}

void Enemy::retire() {
    dead_ = true;
    setPause();
}

void Enemy::escape() {
    // An escape pays out nothing: the stolen drop is given up, and dropGoods is not called.
    if (enemyDrop_) forfeitDrop(*enemyDrop_);
    retire();
}

void Enemy::dropGoods() {
    if (global().battleType == BattleType::Survival) return;
    // This is a callable and not a fixed position, so that a spot is worked out anew for each orb.
    const DropSpots spots = [this] { return getDropPosition(position(), bodySize().width); };
    scatterGold(enemyProperty_.record().gainGold, kCoinCount, spots);
    for (const PickupKind orb : {PickupKind::HpOrb, PickupKind::MpOrb}) {
        playLayer().effects().dropPickup(make<Pickup>(orb), spots());
    }
    // An ore that was not robbed rolls here, ahead of the line that shows the held drop. A robbed
    // one leaves just gold and orbs.
    if (type() == EnemyType::Ore && !loseDrop_) addEnemyDrop();
    if (enemyDrop_) showDrop(*enemyDrop_, spots, "");
}

void Enemy::addEnemyDrop() {
    // The roll uses this monster's own record, so a thieving rat draws from its own drop table and
    // not from the ore's.
    enemyDrop_ = bankDrop(Drop::rollUntilWon(enemyProperty_.record().drop));
}

}  // namespace velmora
