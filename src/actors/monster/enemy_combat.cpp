#include <array>
#include <utility>

#include "actors/common/bone_box.h"
#include "actors/common/enemy_attack.h"
#include "actors/monster/enemy.h"
#include "actors/monster/enemy_ai.h"
#include "actors/monster/enemy_motion.h"
#include "actors/monster/hp_bar.h"
#include "actors/props/debuff.h"
#include "battle/game_layer.h"
#include "battle/room/mining_field.h"
#include "data/dice.h"
#include "data/game_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

// clang-format off
constexpr auto kNormalSteps = std::to_array<Vec2>({{14, 0}, {28, 0}, {13, 0}, {3, 0}, {1, 0}, {0, 0}});
constexpr auto kBlastSteps = std::to_array<Vec2>(
    {{20, 14}, {88, 50}, {67, 33}, {40, 9}, {30, 3}, {20, 0}, {15, -4}, {10, -8}, {8, -14}, {5, -28}, {3, -50}});
constexpr auto kHighblastSteps = std::to_array<Vec2>(
    {{14, 35}, {12, 51}, {10, 112}, {8, 83}, {7, 32}, {3, 12}, {2, 5}, {2, 3}, {2, 2}, {1, -1}, {1, -3}, {1, -7},
     {1, -13}});
constexpr auto kPursuitSteps = std::to_array<Vec2>(
    {{14, 30}, {12, 44}, {10, 14}, {8, 12}, {7, 5}, {3, 1}, {2, 0}, {2, 0}});
// clang-format on
constexpr KnockSteps kKnockSteps{kNormalSteps, kBlastSteps, kHighblastSteps, kPursuitSteps};

// Outside its attack state, which is to say with a missile, a monster deals only this share.
constexpr float kGlancingFactor = 0.2f;
constexpr std::string_view kMissileArmature = "e08";
constexpr Span kOreDamage{1, 3};
constexpr int kBurnSkillId = 110006;

}  // namespace

void Enemy::hitSetState(HitType hit, int damage) {
    if (state_ == EnemyState::Die) return;
    if (!status_.masksFlash()) flash_.start(clockMillis());
    updateColor();

    if (property_.isDead()) {
        dead_ = true;
    } else {
        loseHp(damage);
        if (damage != 0) hpBar_.show();
        if (type() == EnemyType::Walker || type() == EnemyType::Flyer) playLayer().effects().updateTotalCombo();
    }

    const int roll = rollPercent();
    logDebug("hitSetState armor ======= {}", roll);
    if (roll <= property_.record().armor) return logDebug("触发稳如泰山");

    const auto reaction = reactionToHit(hit, type(), state_, property_.isDead());
    if (reaction == EnemyState::Normal && type() != EnemyType::Ore) {
        ai_->provoke();
        motion_->attackHitMove(kStepSeconds);
    }
    if (reaction) updateState(*reaction);
}

void Enemy::addMiss() {
    playLayer().effects().appendMiss(facing_, getBlockCollision(position()), position());
}

void Enemy::loseHp(int damage) {
    property_.subHp(damage);
    playLayer().effects().appendStackedDamage(damage, facing_, getBlockCollision(position()), position());
}

void Enemy::initEnemyDebuff(DebuffType type) {
    const Skill* skill = gameData().getHeroSkill(HeroId::Warrior, kBurnSkillId);
    status_.start(type, clockMillis(), skill ? skill->getLv() : 1);
    figure_.add(Debuff::createDebuff(type, bodySize()));
}

void Enemy::updateEnemyDebuff() {
    if (property_.isDead()) return status_.clear();
    const StatusEffects::Due due = status_.update(clockMillis(), property_.getCurrentHp());
    for (const DebuffType type : due.visuals) figure_.add(Debuff::createDebuff(type, bodySize()));
    for (const int damage : due.burnDamage) loseHp(damage);
    if (property_.isDead()) updateState(EnemyState::Die);
}

void Enemy::onFrameEvent(std::string_view event) {
    if (const auto force = hitForceOf(event)) {
        strikeWith(armature_, *force);
        if (type() == EnemyType::MiningRat) attackOre();
    } else if (const auto offset = kKnockSteps.offsetFor(event, facing_)) {
        motion_->knock(*offset);
    }
}

void Enemy::strikeWith(const Armature& armature, HitForce force) {
    const Facing facing = armature.scale().x < 0 ? Facing::Left : Facing::Right;
    const float actionFactor = state_ == EnemyState::Attack ? 1 : kGlancingFactor;
    strikeHeroes({property_, boneBoxAt(armature, kHitBone, facing, position()), force, actionFactor, facing});
}

void Enemy::throwMissile() {
    // No movement is played, so the body holds the end of its throw.
    state_ = EnemyState::Stand;
    if (missile_) missile_->removeFromParent();
    missile_ = &figure_.add(make<Armature>(kMissileArmature, "bullet"));
    turnArmature(*missile_, facing_);
    missile_->onFrameEvent([this](const std::string& event) {
        if (hitForceOf(event) == HitForce::KnockAway) strikeWith(*missile_, HitForce::KnockAway);
    });
    missile_->onComplete([this](const std::string&) {
        std::exchange(missile_, nullptr)->removeFromParent();
        if (!property_.isDead()) ai_->onMissileOver();
    });
}

void Enemy::attackOre() {
    Enemy* ore = getAttackOre(playLayer().room().spawner(), position());
    if (!ore || ore->loseDrop_ || ore->property_.isDead() || carriesOre_) return;
    const int damage = kOreDamage.roll();
    if (damage >= ore->property_.getCurrentHp()) {
        ore->loseDrop_ = true;
        carriesOre_ = true;
        addEnemyDrop();
    }
    ore->hitSetState(HitType::Normal, damage);
}

}  // namespace velmora
