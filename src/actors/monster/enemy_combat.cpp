/*
 * Handles the blows a monster takes and deals, including debuffs, missiles and a rat's strikes on
 * ore. A hit costs health first, then the armour roll decides whether the body reacts, and the
 * reaction's movement fires the frame events that push it step by step. Strikes are timed by frame
 * events too, from the body's armature or the missile's. A missile outlives the attack state, so
 * throwing_ records whether the body is still waiting for it.
 */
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
#include "data/catalogue/catalogue.h"
#include "data/dice.h"
#include "data/game_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

// clang-format off
constexpr auto kNormalSteps = std::to_array<Vec2>({{14, 0}, {28, 0}, {13, 0}, {3, 0}, {1, 0}, {0, 0}});
// Each entry is the offset of one knock step. The heights turn negative towards the end, which
// brings the body down again.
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
constexpr IntRange kOreDamage{1, 3};
constexpr int kBurnSkillId = 110006;

}  // namespace

void Enemy::hitSetState(HitType hit, int damage) {
    if (state_ == EnemyState::Die) return;
    if (!status_.masksFlash()) flash_.start(clockMillis());
    updateColor();

    if (enemyProperty_.isDead()) {
        // Its health had already run out before this hit, so it is marked for removal without
        // waiting for its death to play.
        dead_ = true;
    } else {
        loseHp(damage);
        if (damage != 0) hpBar_.show();
        if (type() == EnemyType::Walker || type() == EnemyType::Flyer) playLayer().effects().updateTotalCombo();
    }

    const int roll = rollPercent();
    logDebug("hitSetState armor ======= {}", roll);
    // Armour spares the monster the reaction but not the damage, which is already taken. With an
    // armour of 30, a roll of 30 holds its ground and 31 does not.
    if (roll <= enemyProperty_.record().armor) return logDebug("触发稳如泰山");

    // isDead is asked again because loseHp may just have used up the last health.
    const auto reaction = reactionToHit(hit, type(), state_, enemyProperty_.isDead());
    if (reaction == EnemyState::Normal && type() != EnemyType::Ore) {
        ai_->provoke();
        motion_->attackHitMove(kStepSeconds);
    }
    // No reaction means that the present state and its movement simply go on.
    if (reaction) updateState(*reaction);
}

void Enemy::addMiss() {
    playLayer().effects().appendMiss(direction_, getBlockCollision(position()), position());
}

void Enemy::loseHp(int damage) {
    enemyProperty_.subHp(damage);
    playLayer().effects().appendStackedDamage(damage, direction_, getBlockCollision(position()), position());
}

void Enemy::initEnemyDebuff(DebuffType type) {
    const Skill* skill = gameData().getHeroSkill(HeroId::Warrior, kBurnSkillId);
    // The burn skill's level is passed for any type of debuff, and level 1 stands in when the
    // skill is not found.
    status_.start(type, clockMillis(), skill ? skill->getLv() : 1);
    createEnemyDebuff(type);
}

void Enemy::createEnemyDebuff(DebuffType type) {
    figure_.add(Debuff::createDebuff(type, bodySize()));
}

void Enemy::updateEnemyDebuff() {
    // Clearing first keeps burns from taking more health while the monster waits to die.
    if (enemyProperty_.isDead()) return status_.clear();
    const StatusEffects::Due due = status_.update(clockMillis(), enemyProperty_.getCurrentHp());
    for (const DebuffType type : due.visuals) createEnemyDebuff(type);
    for (const int damage : due.burnDamage) loseHp(damage);
    // Death by burning takes hold at once, even in the middle of an attack, unlike the check in
    // myupdate that waits for an easy state.
    if (enemyProperty_.isDead()) updateState(EnemyState::Die);
}

void Enemy::onFrameEvent(std::string_view event) {
    // An event is either a strike or a knock step; one that is neither is ignored.
    if (const auto force = hitForceOf(event)) {
        strikeWith(armature_, *force);
        if (type() == EnemyType::MiningRat) attackOre();
    } else if (const auto offset = kKnockSteps.offsetFor(event, direction_)) {
        motion_->knock(*offset);
    }
}

float Enemy::getEnemyActionFactor() const {
    return state_ == EnemyState::Attack ? 1 : kGlancingFactor;
}

void Enemy::strikeWith(const Armature& armature, HitForce force) {
    // The facing comes from the armature that strikes and not from direction_, because the body
    // may have turned since the missile was thrown.
    const Facing facing = armature.scale().x < 0 ? Facing::Left : Facing::Right;
    strikeHeroes(
        {enemyProperty_, boneBoxAt(armature, kHitBone, facing, position()), force, getEnemyActionFactor(), facing});
}

std::vector<std::string_view> Enemy::armaturesOf(int kind) {
    const EnemyBase* record = catalogue<EnemyBase>().find(kind);
    if (!record) return {};
    std::vector<std::string_view> armatures{record->jason};
    if (throwsMissiles(*record)) armatures.push_back(kMissileArmature);
    return armatures;
}

bool Enemy::throwsMissiles(const FoeBase& record) {
    // A mining rat may have throws as well, but it strikes with its own body, so its throws just
    // count repeated attacks.
    return enemyKind(record.id).throws > 0 && record.type != EnemyType::MiningRat;
}

// A missile shows only once it is thrown, in the middle of a fight.
void Enemy::eachOwnPicture(const PictureVisitor& visit) const {
    for (const std::string_view armature : armaturesOf(kind())) eachPictureOf(armature, visit);
}

void Enemy::createEnemyTX() {
    // No movement is played, so the body holds the end of its throw.
    state_ = EnemyState::Stand;
    // updateState would clear this flag and play the standing movement, which is why state_ is set
    // directly above.
    throwing_ = true;
    // A missile still under way from an earlier throw is taken down, so that a monster has one at
    // most.
    if (txArmature_) txArmature_->removeFromParent();
    txArmature_ = &figure_.add(make<Armature>(kMissileArmature, "bullet"));
    txArmature_->setAdditive(true);
    turnArmature(*txArmature_, direction_);
    txArmature_->onFrameEvent([this](const std::string& event) {
        if (hitForceOf(event) == HitForce::KnockAway) strikeWith(*txArmature_, HitForce::KnockAway);
    });
    txArmature_->onComplete([this](const std::string&) {
        // The pointer is emptied before the missile is removed, so that a pause or a new throw
        // does not reach for one that is gone.
        std::exchange(txArmature_, nullptr)->removeFromParent();
        // Without health the AI is not asked for another action; the body stands, and myupdate
        // lets it die.
        if (!enemyProperty_.isDead()) ai_->onMissileOver(std::exchange(throwing_, false));
    });
}

void Enemy::attackOre() {
    Enemy* ore = getAttackOre(playLayer().room().spawner(), position());
    // A rat that already carries a drop takes no second one, and an ore that was robbed or broken
    // is left alone.
    if (!ore || ore->loseDrop_ || ore->enemyProperty_.isDead() || isMouseGetDrop_) return;
    const int damage = kOreDamage.roll();
    // The theft is settled before the hit lands, so that the ore is marked as robbed by the time
    // it breaks. With 2 health left, a roll of 2 or 3 steals the drop and a roll of 1 does not.
    if (damage >= ore->enemyProperty_.getCurrentHp()) {
        ore->loseDrop_ = true;
        isMouseGetDrop_ = true;
        addEnemyDrop();
    }
    ore->hitSetState(HitType::Normal, damage);
}

}  // namespace velmora
