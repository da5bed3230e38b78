/*
 * Ties together an ordinary boss's animation, movement, AI and family hooks. Each tick runs these
 * parts in a fixed order; a state change plays a movement, whose end is reported to the AI, which
 * chooses what comes next. Hits enter through updateBlowState, which may stagger the boss, takes
 * the HP and starts the collapse when none is left.
 */
#include "actors/boss/ordinary_boss.h"

#include "actors/common/bone_box.h"
#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "data/dice.h"
#include "data/global.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

using enum BossState;

BossState reactionFor(HitType type) {
    switch (type) {
        case HitType::Stay: return Stay;
        case HitType::Blast: return Blast;
        case HitType::HighBlast: return Highblast;
        case HitType::Pursuit: return Pursuit;
        // Any other hit type counts as a plain stagger.
        default: return Normal;
    }
}

}  // namespace

OrdinaryBoss::OrdinaryBoss(int id, const BossProfile& profile, const BossProperty& property)
    : Boss(id, profile, property),
      figure_(add(make<Node>())),
      armature_(figure_.add(make<Armature>(property.record().jason))),
      family_(createFamily(*this)) {
    armature_.setScale(profile.scale);
    armature_.onFrameEvent([this](const std::string& event) { onFrameEvent(event); });
    pauseWithBoss(figure_);
    pauseWithBoss(armature_);
}

void OrdinaryBoss::myupdate(float dt) {
    if (getDead()) return;
    motion_.checkFooting();
    motion_.BossAI_DateUpdate();
    motion_.BossFlyAIDateUpdate();
    // Attack movement and the walk's step come before the AI update, so the AI judges the new
    // position. The side check is last and corrects whatever the tick has moved.
    family_->BossAI_UpdateAttack(dt);
    flash_.update(clockMillis());
    armature_.setColor(flash_.color());
    if (state_ == Move) motion_.step(dt);
    ai_.boss1stUpdate();
    motion_.flydown(dt);
    if (!family_->passesTheSides()) motion_.BossAI_sideUpdate();
}

void OrdinaryBoss::updateState(BossState state) {
    // Death is final: neither a late callback nor a hit can leave it. Re-entering any other state
    // restarts its movement, which repeated attacks rely on.
    if (state_ == Die) return;
    state_ = state;
    motion_.onEnter(state);
    const BossState shown = family_->shownAs(state);
    // Challenge bosses share their animations with the monsters, whose movements never loop.
    armature_.play(movementName(shown), shown == Move || shown == Flydown ? Looping::Always : Looping::AsAuthored);
    // Reports the movement shown, not the state entered, so a family that overrides shownAs gets
    // its substitute back in onAttackPlayed.
    armature_.onComplete([this, shown](const std::string&) { animationEvent(shown); });
    family_->boss1stUpdateState(state);
}

void OrdinaryBoss::animationEvent(BossState played) {
    if (played == Die) {
        setDead();
        dropGoods(getBlockCollision().width);
    } else {
        ai_.boss1stAnimationEvent(played);
    }
}

void OrdinaryBoss::onFrameEvent(const std::string& event) {
    // Each event goes to all three receivers, and each picks out the names it knows.
    strikeWith(armature_, event, profile().scale);
    motion_.onFrameEvent(event);
    family_->onFrameEvent(event);
}

std::vector<BossTarget> OrdinaryBoss::targets() const {
    const auto target = targetOn(armature_, profile().scale);
    if (!target || state_ == Die) return {};
    return {*target};
}

void OrdinaryBoss::updateBlowState(const BossTarget& target, HitType type, int damage) {
    if (state_ == Die) return;
    // Stored before react, which leads into the AI; a family's retaliation reads it later.
    lastDamage_ = damage;
    flash_.start(clockMillis());
    armature_.setColor(flash_.color());
    // A hit on a boss already out of HP repeats the collapse, with no damage number or combo.
    if (property_.isDead()) {
        collapse();
        return;
    }
    react(reactionFor(type));

    logDebug("Boss------------------= {}", damage);
    // A hit of 0 still flashes, may stagger and counts for the combo, but shows no number.
    if (damage != 0) {
        property_.subHp(damage);
        playLayer().effects().appendDamage(damage, facing_, target.block, position());
    }
    if (property_.isDead()) collapse();
    playLayer().effects().updateTotalCombo();
}

void OrdinaryBoss::react(BossState reaction) {
    const int roll = rollPercent();
    logDebug("updateBlowState armor ======= {}", roll);
    // With armour 30, rolls up to 30 leave the boss's movement unbroken. It still enters Blow
    // unless it is walking or unstoppable.
    const bool shrugsOff = roll <= property_.record().armor;
    logDebug("{}", shrugsOff ? "触发稳如泰山" : "未触发稳如泰山");
    // A walk ends only through its AI state, so one that goes on must keep it.
    if (family_->isUnstoppable() || (shrugsOff && state_ == Move)) return;
    logDebug("updateBlowState AI状态 转为 BAI_Blow");
    ai_.updateAIState(BossAiState::Blow);
    if (shrugsOff) return;
    if (const auto shown = family_->reactionTo(reaction)) updateState(*shown);
}

void OrdinaryBoss::collapse() {
    logDebug("updateBlowState 状态 转为 bsBlast");
    // Plans and the family's timers, bombs or dashes go first, so none of them acts during the
    // fall. Blast is then set directly, bypassing reactionTo, so even an attack that ignores hits
    // is broken off.
    ai_.cancelPlans();
    family_->onMortalWound();
    updateState(Blast);
    playLayer().effects().appendBossDieEffect(position(), whileAlive(*this, [this] { updateState(Blast); }));
}

void OrdinaryBoss::addMiss(const BossTarget& target) {
    playLayer().effects().appendMiss(facing_, target.block, position());
}

void OrdinaryBoss::updateDirection(Facing facing) {
    facing_ = facing;
    turnArmature(armature_, facing);
}

void OrdinaryBoss::faceHero() {
    const float dx = toHero().x;
    // Directly above or below the hero, or with no hero, the old facing stays.
    if (dx != 0) updateDirection(dx > 0 ? Facing::Right : Facing::Left);
}

Rect OrdinaryBoss::getBlockCollision() const {
    return boneBoxAt(armature_, kBlockBone, facing_, position(), profile().scale);
}

Vec2 OrdinaryBoss::toHero() const {
    // Zero also stands for "no hero", so callers cannot tell that from a hero at the boss's own
    // position.
    return global().hero ? global().hero->position() - position() : Vec2{};
}

}  // namespace velmora
