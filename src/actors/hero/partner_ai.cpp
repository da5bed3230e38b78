/*
 * Plays the partner as a state machine that `update` steps while the controls are on. Standby
 * gives way to Follow after a pause; Follow walks or warps to the player and turns to Fight when
 * an enemy comes near; Fight chooses an attack, watches the hero's state until it ends, then
 * rests. Dead waits, refills health and returns to Standby. `setAiState` drops the running attack
 * and restarts `timer_` on each change, and `isCheckEnemy` leaves its find in `target_`, which the
 * fight reads.
 */
#include "actors/hero/partner_ai.h"

#include <array>
#include <cmath>

#include "actors/boss/boss.h"
#include "actors/hero/move_set.h"
#include "actors/hero/partner_attacks.h"
#include "actors/monster/enemy.h"
#include "actors/projectile/bullet.h"
#include "battle/game_layer.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

struct Ranges {
    Size fightBox;
    float leash;
};
// Indexed like `kAttacksByHero`: the warrior first, then the mage. The fight boxes are larger than
// `kFollowBox`, so an enemy 350 to the side does not start a fight from Follow, yet keeps one
// going.
constexpr std::array<Ranges, 2> kRangesByHero{{{{400, 200}, 600}, {{500, 200}, 400}}};
constexpr Size kFollowBox{300, 150};
constexpr Size kBesidePlayer{60, 150};
constexpr float kAttackRange = 180;

constexpr float kStandbySeconds = 1.6f;
constexpr float kFollowSeconds = 3;
constexpr float kRestSeconds = 1;
constexpr float kFirstDecisionTimer = 2;
constexpr float kChaseSeconds = 5;
constexpr float kLightningSeconds = 5;
constexpr float kReviveSeconds = 10;
constexpr int kLeastSkillRoll = 70;

constexpr float kWarpStepSeconds = 0.3f;
constexpr float kWarpHoverSeconds = 0.1f;
constexpr float kDescentSpeed = 480;

}  // namespace

void PartnerAi::initPartnerAi() {
    state_ = State::Standby;
    timer_ = 0;
    target_ = {};
    attack_ = nullptr;
    enabled_ = true;
}

void PartnerAi::update(float dt) {
    if (!enabled_ || !global().hud || !global().hud->controlsEnabled()) return;
    timer_ += dt;
    switch (state_) {
        case State::Standby:
            if (timer_ > kStandbySeconds) setAiState(State::Follow);
            break;
        case State::Follow: pFollow(); break;
        case State::Fight: attack_ ? updateAttack() : pFight(dt); break;
        case State::Dead: pDie(); break;
    }
}

void PartnerAi::setAiState(State state) {
    // A paused or lifeless hero can only be moved to Dead. Fight is not entered twice, so a hit
    // that comes through `provoke` cannot drop the attack under way.
    const bool held = hero_.isPaused() || hero_.property().getCurrentHp() < 1;
    if ((held && state != State::Dead) || (state == State::Fight && state_ == State::Fight)) return;
    state_ = state;
    timer_ = 0;
    attack_ = nullptr;
    switch (state) {
        case State::Standby:
            logDebug("StandbyStandby!!!!!!!!");
            stop();
            break;
        case State::Follow: startFollowing(); break;
        case State::Fight:
            // This is past `kRestSeconds` already, so the first attack needs no rest. Of the 5
            // chase seconds 3 remain, which the double count in `pFight` uses up in 1.5.
            timer_ = kFirstDecisionTimer;
            stop();
            break;
        case State::Dead: break;
    }
}

void PartnerAi::provoke() {
    if (isCheckEnemy(kRangesByHero[indexOf(hero_.heroId())].fightBox)) setAiState(State::Fight);
}

// Runs inside `setAiState` once state and timer are set, so that a nested change to Fight or
// Standby is the one that stands.
void PartnerAi::startFollowing() {
    if (!isBesidePlayer()) {
        logDebug("FollowFollow!!!!!!!!");
        if (hero_.state() != HeroState::Move) hero_.updateState(HeroState::Move);
    } else if (isCheckEnemy(kFollowBox)) {
        logDebug("寻找到主角的情况下发现怪物靠近，进入战斗");
        setAiState(State::Fight);
    } else {
        setAiState(State::Standby);
    }
}

void PartnerAi::pFollow() {
    if (isCheckEnemy(kFollowBox)) {
        logDebug("寻路时发现怪物靠近，进入战斗状态");
        return setAiState(State::Fight);
    }
    if (isBesidePlayer()) return setAiState(State::Standby);
    const Vec2 gap = gapToPlayer();
    // Beyond the leash the partner warps at once, within it only after 3 seconds of following: 450
    // to the side, the mage warps while the warrior still walks.
    const bool leashed =
        std::abs(gap.x) <= kRangesByHero[indexOf(hero_.heroId())].leash && std::abs(gap.y) <= kBesidePlayer.height;
    leashed&& timer_ <= kFollowSeconds ? walk(gap.x) : pCall();
}

void PartnerAi::pFight(float dt) {
    if (timer_ < kRestSeconds) return;
    if (!isCheckEnemy(kRangesByHero[indexOf(hero_.heroId())].fightBox)) return setAiState(State::Follow);

    const float gapX = target_.gap.x;
    if (gapX != 0) hero_.updateDirection(gapX < 0 ? Facing::Left : Facing::Right);
    if (std::abs(gapX) <= kAttackRange) return startAttack();
    // A chase uses up its time twice as fast.
    timer_ += dt;
    timer_ > kChaseSeconds ? setAiState(State::Follow) : walk(gapX);
}

void PartnerAi::startAttack() {
    // Reset even if no attack fits, so that the next choice waits out another rest.
    timer_ = 0;
    stop();
    const AttackClass kind = getRandom(1, 100) >= kLeastSkillRoll ? AttackClass::Skill : AttackClass::Common;
    const auto candidates = attacksInReach(hero_.heroId(), kind, hero_.property().getCurrentLevel(), target_.gap);
    if (candidates.empty()) return;

    attack_ = candidates[getRandom(0, static_cast<int>(candidates.size()) - 1)];
    const HeroState opening = attack_->opening;
    if (attack_->isSkill()) return hero_.useSkill(skillOf(opening));
    hero_.updateState(opening);
    if (hero_.heroId() == HeroId::Mage && opening != HeroState::Attack1) {
        hero_.moves().show(opening == HeroState::Strike2 ? kRisingLines : kFallingLines);
    }
}

void PartnerAi::updateAttack() {
    const HeroState state = hero_.state();
    if (attack_->opening == HeroState::Attack1 && hero_.heroId() == HeroId::Mage) {
        // The lightning runs until the target is dead or 5 seconds have passed since
        // `startAttack`; its empty `endsIn` is not consulted.
        if (!target_.isDead() && timer_ <= kLightningSeconds) return;
        hero_.updateState(HeroState::AttackRecovery1);
    } else {
        // Nobody taps for the partner, so the warrior's chain is pushed on here: each of the first
        // two recoveries leads to the next slash, and AttackRecovery3 is found in `endsIn`.
        if (attack_->opening == HeroState::Attack1) {
            if (state == HeroState::AttackRecovery1) hero_.updateState(HeroState::Attack2);
            if (state == HeroState::AttackRecovery2) hero_.updateState(HeroState::Attack3);
        }
        if (!attack_->endsIn.contains(state)) return;
        if (attack_->standsAtEnd) stop();
    }
    attack_ = nullptr;
    timer_ = 0;
}

void PartnerAi::pDie() {
    if (timer_ < kReviveSeconds) return;
    // Health comes first, because `setAiState` refuses Standby below 1 health. While the hero is
    // paused the change is refused as well, and the next update tries again.
    hero_.property().addHp(hero_.property().getMaxHp());
    setAiState(State::Standby);
}

void PartnerAi::pCall() {
    // A warp takes 1 second and then the descent, while Standby ends after 1.6. A drop of more
    // than 288 can outlast it, and Follow must not start a second warp meanwhile.
    if (warping_) return;
    setWarping(true);
    setAiState(State::Standby);

    const GameMap& map = playLayer().map();
    const Vec2 player = global().hero->position();
    Tile above = map.tileCoordForPosition(player);
    while (map.isStandable(above)) --above.row;
    const auto shimmer = [this](BulletKind kind) {
        return act::call([this, kind] { Bullet::createBullet(hero_, kind, hero_.position()); });
    };
    hero_.run(act::sequence({shimmer(BulletKind::Departure), act::fadeOut(kWarpStepSeconds),
                             act::moveTo(kWarpStepSeconds, {player.x, map.positionForTileCoord(above).y}),
                             shimmer(BulletKind::Arrival), act::fadeIn(kWarpStepSeconds), act::delay(kWarpHoverSeconds),
                             act::call([this] { pCallEnd(); })}));
}

void PartnerAi::pCallEnd() {
    const GameMap& map = playLayer().map();
    const Tile tile = map.tileCoordForPosition(hero_.position());
    const float floor = map.positionForTileCoord({tile.column, map.landingRow(tile)}).y;
    // A height of 240 takes 0.5 seconds. Zero is the least, for a partner already at or below the
    // floor.
    const float seconds = std::max(0.0f, (hero_.y() - floor) / kDescentSpeed);
    logDebug("time ============ {:f}", seconds);
    hero_.run(act::sequence({act::moveBy(seconds, {0, floor - hero_.y()}), act::call([this, floor] {
                                 // Moves add up with rounding, and a floor is met only exactly.
                                 hero_.setY(floor);
                                 setWarping(false);
                             })}));
}

void PartnerAi::setWarping(bool warping) {
    warping_ = warping;
    hero_.motion().setCarried(warping);
}

bool PartnerAi::isCheckEnemy(Size box) {
    bool found = false;
    const auto consider = [&](Vec2 at, Enemy* monster, Boss* boss) {
        const Vec2 gap = at - hero_.position();
        if (gap.y < 0 || gap.y > box.height || std::abs(gap.x) > box.width) return;
        // Each find shrinks the box to its own gap, so a later one must be no farther on either
        // axis. After an enemy 100 across and 50 up, another at 50 and 80 is refused. An equal gap
        // replaces the earlier find.
        box = {std::abs(gap.x), gap.y};
        target_ = {monster, boss, gap};
        found = true;
    };
    for (const auto& enemy : playLayer().enemies()) {
        if (!enemy->getDead() && !enemy->property().isDead()) consider(enemy->position(), enemy.get(), nullptr);
    }

    // Every boss is sought where it stands: the dragon on the floor between its claws.
    Boss* const boss = playLayer().room().boss();
    if (boss && !boss->getDead()) consider(boss->position(), nullptr, boss);
    return found;
}

bool PartnerAi::Target::isDead() const {
    // With neither handle set the target counts as dead, which ends the lightning.
    return monster ? monster->getDead() : !boss || boss->getDead();
}

Vec2 PartnerAi::gapToPlayer() const {
    return global().hero->position() - hero_.position();
}

bool PartnerAi::isBesidePlayer() const {
    const Vec2 gap = gapToPlayer();
    return std::abs(gap.x) < kBesidePlayer.width && std::abs(gap.y) <= kBesidePlayer.height;
}

void PartnerAi::walk(float gapX) {
    if (gapX == 0) return;
    const Facing toward = gapX < 0 ? Facing::Left : Facing::Right;
    hero_.motion().isMoving() ? hero_.moveSlidingMoved(toward) : hero_.moveSlidingBegan(toward);
}

void PartnerAi::stop() {
    hero_.motion().setMoving(false);
    if (hero_.state() != HeroState::Stand) hero_.updateState(HeroState::Stand);
}

}  // namespace velmora
