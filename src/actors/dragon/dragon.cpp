/*
 * Gives the dragon its body: it builds the parts, plays the moves that its AI orders, and turns
 * their events into strikes, missiles and effects. Orders come in through play(), and playNow()
 * reports starts and completions back to the AI, which orders the next move. For hits, targets()
 * names the part, updateBlowState() asks the AI whether the blow counts, and showWound() shows it.
 * One flash timer colours all wounded parts. The fight ends when the right claw has finished dying
 * and the parts have faded.
 */
#include "actors/dragon/dragon.h"

#include <ranges>

#include "actors/hero/hero.h"
#include "actors/projectile/enemy_bullet.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/dice.h"
#include "data/global.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

using enum DragonPart;

constexpr float kScale = 2;
constexpr int kFirstPartTag = 111110;
constexpr int kSideHeadZ = 0;
constexpr int kPartZ = 1;
constexpr int kBeatenBodyZ = 2;
constexpr float kOrderDelay = 0.1f;
constexpr float kVanishSeconds = 1;

constexpr PerDragonPart<Vec2> kLoongDigitOffsets{{{{-250, 250}, {250, 250}, {0, 0}, {0, 300}, {-150, 50}, {150, 50}}}};
constexpr PerDragonPart<Vec2> kLoongHitOffsets{{{{-400, 300}, {200, 300}, {0, 0}, {0, 500}, {-250, 15}, {150, 15}}}};

struct ClawBurst {
    std::string_view eventStem;
    float interval;
};
constexpr std::array<ClawBurst, 3> kClawBursts{
    {{"at_bullet_eb00_claw1_", 1.0f}, {"at_bullet_eb00_claw2_", 0.8f}, {"at_bullet_eb00_claw3_", 0.6f}}};
// Indexed by the attack level, from 0 to 4.
constexpr std::array kShardsByLevel{2, 3, 3, 5, 8};

std::string_view burstTimer(DragonPart claw) {
    return claw == LeftClaw ? "leftClawBurst" : "rightClawBurst";
}

void reviveEffect() {
    global().gameScene->initScreenShake();
    global().gameScene->initScreenWhiteblink();
}

}  // namespace

Dragon::Dragon(int id, const BossProfile& profile, const BossProperty& property)
    : Boss(id, profile, property), ai_(*this, this->profile()) {
    for (DragonPart part : kDragonParts) {
        // Played directly and not through playNow(), so the end of this movement does not reach
        // onMoveCompleted() and count as the dragon's death.
        if (!isSideHead(part)) addPart(part, kPartZ).play(movementName(part, DragonMove::Dead));
    }
    ai_.startEntrance();
}

Armature& Dragon::addPart(DragonPart part, int z) {
    loongParts_[part].armature = make<Armature>(property_.record().jason);
    Armature& armature = add(loongParts_[part].armature, z, kFirstPartTag + static_cast<int>(part));
    armature.setScale(kScale);
    armature.onFrameEvent([this, part](const std::string& event) { onFrameEvent(part, event); });
    pauseWithBoss(armature);
    return armature;
}

void Dragon::growHead(DragonPart head) {
    // Its first order follows in a moment, and it must not be seen before that.
    addPart(head, kSideHeadZ).setVisible(false);
    camera_.showHead(head);
}

void Dragon::myupdate(float) {
    flash_.update(clockMillis());
    updateloongBlowColor();
    if (ai_.isReviving()) reviveEffect();
    camera_.tick(position(), ai_);
    if (const Hero* hero = global().hero.get()) ai_.UpdateAttackInterval(hero->x(), hero->y());
}

void Dragon::play(DragonPart part, DragonMove move) {
    if (part == Body) {
        playNow(part, move);
    } else {
        // The old movement goes on during this delay and may still complete.
        run(act::sequence({act::delay(kOrderDelay), act::call([this, part, move] { playNow(part, move); })}));
    }
}

void Dragon::playNow(DragonPart part, DragonMove move) {
    Armature& armature = *loongParts_[part].armature;
    armature.setVisible(true);
    armature.play(movementName(part, move));
    armature.onMovement([this, part, move](MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete) {
            onMoveCompleted(part, move);
        } else if (event == MovementEvent::Start && isAttack(move)) {
            fire(movement, position(), Facing::Right);
            ai_.onMoveStarted(part, move);
        }
    });
}

void Dragon::onMoveCompleted(DragonPart part, DragonMove move) {
    ai_.onMoveCompleted(part, move);
    // The right claw's death stands for the whole dragon's. Both side heads must have grown by
    // then, because the loop below uses every part's armature.
    if (part != RightClaw || move != DragonMove::Dead) return;
    for (const Part& each : loongParts_.values) each.armature->run(act::fadeOut(kVanishSeconds));
    after("loongDeadNull", kVanishSeconds, [this] { beaten_ = true; });
}

void Dragon::onFrameEvent(DragonPart part, const std::string& event) {
    strikeWith(*loongParts_[part].armature, event, kScale);
    for (const ClawBurst& burst : kClawBursts) {
        if (isClaw(part) && event.starts_with(burst.eventStem)) startClawBurst(part, burst.interval);
    }
}

void Dragon::startClawBurst(DragonPart claw, float interval) {
    every(burstTimer(claw), interval, [this, claw](float) {
        const Hero* hero = global().hero.get();
        if (hero && !getDead()) fire(missile::kClawShard, hero->position(), hero->facing());
        // At level 3 the fifth tick ends the burst, whether or not each tick fired a shard. The
        // level is read anew on each tick, so a change during the burst moves its end.
        if (++loongParts_[claw].currentloongAttackBullet < kShardsByLevel[attackLevel()]) return;
        loongParts_[claw].currentloongAttackBullet = 0;
        stopTimer(burstTimer(claw));
    });
}

std::vector<BossTarget> Dragon::targets() const {
    std::vector<BossTarget> found;
    for (DragonPart part : kDragonParts | std::views::reverse) {
        // Side heads have no armature until they grow.
        if (!loongParts_[part].armature) continue;
        if (auto target = targetOn(*loongParts_[part].armature, kScale)) {
            target->part = part;
            found.push_back(*target);
        }
    }
    return found;
}

void Dragon::updateBlowState(const BossTarget& target, HitType, int damage) {
    // While a head appears, the blow never reaches the AI.
    if (!camera_.isHeadAppearing() && ai_.updateBlowLoong_State(target.part, damage)) showWound(target, damage);
}

void Dragon::showWound(const BossTarget& target, int damage) {
    partHit_ = true;
    if (global().getSoundState()) audio::playEffect("hit001.mp3");
    loongParts_[target.part].loongPartFlash = true;
    // The one timer starts anew for every part, so a part still flashing from an earlier hit joins
    // in.
    flash_.start(clockMillis());
    updateloongBlowColor();

    EffectsHub& effects = playLayer().effects();
    // A blow of zero shows no digits but still counts for the combo and shows its hit effect.
    if (damage != 0) {
        const Vec2 at = position() + kLoongDigitOffsets[target.part];
        effects.appendDamage(damage, global().hero->facing(), target.block, at);
    }
    effects.updateTotalCombo();
    // This roll chooses only the effects; the damage is already settled.
    const bool critical = rollPercent() < global().playedProperty().stats().crit;
    if (critical) {
        playLayer().createAtSlow();
        global().gameScene->initScreenShake();
    }
    effects.appendHitEffect(critical, Rect::of(target.block.size()).moved(position() + kLoongHitOffsets[target.part]));
}

void Dragon::addMiss(const BossTarget& target) {
    if (camera_.isHeadAppearing() || !ai_.canWound(target.part)) return;
    const Vec2 at = position() + kLoongHitOffsets[target.part];
    playLayer().effects().appendMiss(facing_, target.block, at);
}

void Dragon::updateloongBlowColor() {
    for (Part& part : loongParts_.values) {
        if (!part.loongPartFlash) continue;
        part.armature->setColor(flash_.color());
        // The flag falls only after the colour is set, so the pass that finds the flash over still
        // paints the part white.
        part.loongPartFlash = flash_.isActive();
    }
}

void Dragon::setTotalHp(int hp) {
    // Empties the HP first, so that the amount added becomes the total.
    property_.subHp(property_.getCurrentHp());
    property_.addHp(hp);
}

// Raises the dying body above the other parts, then marks the dragon dead. isBeaten() stays false
// until onMoveCompleted() has seen the right claw die, so nothing needs to follow the effect.
void Dragon::onDefeated() {
    loongParts_[Body].armature->setZ(kBeatenBodyZ);
    setDead();
    playLayer().effects().appendBossDieEffect(position(), [] {});
}

}  // namespace velmora
