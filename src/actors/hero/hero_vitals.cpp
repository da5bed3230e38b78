/*
 * Keeps a hero's health, protection and tint up to date. Each update ends an expired
 * invincibility, restores the played hero, applies what the status effects have due and then sets
 * the colour. Enemy blows enter through takeHit and burns through updateHeroDebuff; both meet in
 * loseHp, the one place here that takes HP and enters Dead. A blow that is survived brings
 * invincibility, and may throw the hero into Hit or Blast.
 */
#include "actors/hero/hero_vitals.h"

#include <algorithm>

#include "actors/hero/hero.h"
#include "actors/hero/hero_motion.h"
#include "actors/hero/move_set.h"
#include "actors/hero/partner_ai.h"
#include "actors/props/debuff.h"
#include "battle/game_layer.h"
#include "data/dice.h"
#include "data/game_time.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

using enum HeroState;

/// These take damage and carry on.
constexpr HeroStates kSuperArmor{Plunge, Strike1, Strike2, Strike3, Skill1, Skill2, Skill3, Skill4, Skill5};

constexpr int kInvincibleMillis = 2000;
constexpr float kBlinkSeconds = 0.06f;
constexpr int kBlinkOpacity = 100;

constexpr int kMpRegenMillis = 1000;
constexpr int kHpRegenMillis = 3000;
constexpr int kTransformedRegenMillis = 1000;
constexpr int kTransformedRegenPercent = 3;

constexpr int kGlowMillis = 200;
constexpr int kGlowPaleStep = 8;
constexpr int kDebuffZ = 1;

// In multiples of the maximum HP.
constexpr double kDamageForTwoStars = 1.5;
constexpr double kDamageForOneStar = 5;

}  // namespace

// With a maximum of 1000 HP, damage up to 1499 gives 3, from 1500 gives 2 and from 5000 gives 1.
// The harsher limit has to be tested first.
int starsFor(int damageTaken, int maxHp) {
    return damageTaken >= kDamageForOneStar * maxHp ? 1 : damageTaken >= kDamageForTwoStars * maxHp ? 2 : 3;
}

// hpRegenTime_ copies mpRegenTime_, which works because the class declares mpRegenTime_ first.
HeroVitals::HeroVitals(Hero& hero) : hero_(hero), mpRegenTime_(getCurrentTime()), hpRegenTime_(mpRegenTime_) {}

void HeroVitals::update() {
    updateHeroGod();
    recover();
    updateHeroDebuff();
    updateColor();
}

// The partner is provoked even by a blow that its state then shrugs off. Only staggering blows
// enter the two damage counts, though both kinds cost HP.
void HeroVitals::takeHit(HitForce force, int damage, Facing facing) {
    if (isInvincible()) return;
    const bool counts = force == HitForce::Stagger;
    if (counts && hero_.ai()) hero_.ai()->provoke();

    const bool open = hero_.moves().table().open.contains(hero_.state());
    // A blow that the state of the moment shrugs off costs no HP, and so is not counted as lost.
    if (!open && !kSuperArmor.contains(hero_.state())) return;
    if (counts && hero_.role() == HeroRole::Player) {
        int& lost = global().run.hpLost;
        // Must precede loseHp, since it caps the loss at the HP still there: a blow of 80 against
        // 50 HP counts as 50 here, but as 80 in damageTaken_.
        lost = saturate(0LL + lost + std::min(damage, hero_.property().getCurrentHp()));
    }
    if (counts) damageTaken_ = saturate(0LL + damageTaken_ + damage);
    loseHp(damage);
    // A dead hero must neither blink nor be thrown into Hit or Blast, which would replace Dead.
    if (hero_.isDead()) return;
    becomeInvincible();
    if (open) reel(force, facing);
}

// Burns come here directly, so they hurt an invincible hero too, and neither grant invincibility
// nor count in damageTaken_.
void HeroVitals::loseHp(int damage) {
    hero_.property().subHp(damage);
    const Vec2 feet = hero_.position();
    playLayer().effects().appendDamage(damage, hero_.facing(), hero_.getBlockCollision(feet), feet);
    if (hero_.property().getCurrentHp() > 0) return;
    status_.clear();
    hero_.updateState(Dead);
}

void HeroVitals::reel(HitForce force, Facing facing) {
    // The armor stat is the percentage that the roll must exceed for the blow to tell; a
    // transformed hero is not moved at all.
    if (rollPercent() <= hero_.property().stats().armor || hero_.isTransformed()) return logDebug("触发稳如泰山");
    logDebug("未触发稳如泰山");
    // The hero is turned toward the attacker first, because stagger and knockAway push backward
    // from the hero's own facing: a blow facing right turns him left and sends him right.
    hero_.updateDirection(opposite(facing));
    if (force == HitForce::Stagger) {
        hero_.updateState(Hit);
        hero_.motion().stagger();
    } else {
        hero_.updateState(Blast);
        hero_.motion().knockAway();
    }
}

// The blink repeats until updateHeroGod stops it. Stopping earlier actions first keeps a repeated
// call from running two blinks at once.
void HeroVitals::becomeInvincible() {
    invincibleSince_ = getCurrentTime();
    hero_.armature().stopActions();
    hero_.armature().run(
        act::forever(act::sequence({act::fadeTo(kBlinkSeconds, kBlinkOpacity), act::fadeIn(kBlinkSeconds)})));
}

void HeroVitals::updateHeroGod() {
    if (!invincibleSince_ || millisSince(*invincibleSince_) < kInvincibleMillis) return;
    invincibleSince_.reset();
    hero_.armature().stopActions();
    // The blink may have been stopped halfway through a fade.
    hero_.armature().setOpacity(kOpaque);
}

// Every hero on the map, partner and clones included, restores the played one.
void HeroVitals::recover() {
    Property& played = global().playedProperty();
    if (played.getCurrentHp() < 1) return;
    const bool transformed = hero_.isTransformed();
    // Rounds down: a maximum of 1250 gives 37, and one below 34 gives nothing. The product is
    // formed in 64 bits so that it cannot overflow.
    const auto share = [](int maximum) { return saturate(1LL * maximum * kTransformedRegenPercent / 100); };
    if (millisSince(mpRegenTime_) >= kMpRegenMillis) {
        // Restarting from now means that a long gap yields one portion, not one for each second
        // missed.
        mpRegenTime_ = getCurrentTime();
        played.addMp(transformed ? share(played.getMaxMp()) : played.mpRecover());
    }
    if (millisSince(hpRegenTime_) >= (transformed ? kTransformedRegenMillis : kHpRegenMillis)) {
        hpRegenTime_ = getCurrentTime();
        played.addHp(transformed ? share(played.getMaxHp()) : played.hpRecover());
    }
}

void HeroVitals::initHeroDebuff(DebuffType type) {
    status_.start(type, clockMillis());
    createHeroDebuff(type);
}

void HeroVitals::createHeroDebuff(DebuffType type) {
    hero_.add(Debuff::createDebuff(type, hero_.getBlockCollision({}).size()), kDebuffZ);
}

void HeroVitals::updateHeroDebuff() {
    const StatusEffects::Due due = status_.update(clockMillis(), hero_.property().getCurrentHp());
    for (const DebuffType type : due.visuals) createHeroDebuff(type);
    for (const int damage : due.burnDamage) loseHp(damage);
}

void HeroVitals::startGlow(Hue hue) {
    if (!status_.masksFlash()) glow_ = Glow{TintPulse(hue), getCurrentTime()};
}

void HeroVitals::updateColor() {
    if (glow_ && millisSince(glow_->since) >= kGlowMillis) glow_.reset();
    if (glow_) glow_->tint.pale(kGlowPaleStep);
    // A status colour goes before the glow, and white restores the plain look when there is
    // neither.
    hero_.armature().setColor(status_.color().value_or(glow_ ? glow_->tint.color() : kWhite));
}

}  // namespace velmora
