/*
 * Turns pad, swipe, tap and skill-button input into changes of the hero's state. Presses, drags,
 * swipes and skills are taken only in the stances that the move table lists for them, on the
 * ground or in the air. Strikes and skills pay their mana before the state changes. Swipes and
 * taps share the gate `canAttack_`: a swipe that strikes or goes upward closes it, and the next
 * tap does nothing but reopen it.
 */
#include <cmath>
#include <utility>

#include "actors/hero/move_set.h"
#include "actors/monster/enemy.h"
#include "battle/game_layer.h"
#include "data/attributes/property.h"
#include "data/game_data.h"

namespace velmora {
namespace {

using enum HeroState;

/// A tap turns the hero toward the monsters that are this near.
constexpr Size kAimReach{180, 60};

}  // namespace

bool MoveSet::isIn(const Stances& stances) const {
    return (hero_.isOnGround() ? stances.ground : stances.air).contains(hero_.state());
}

void MoveSet::pressPad(Facing toward) {
    if (!isIn(table_.padPress)) return;
    hero_.motion().setMoving(true);
    hero_.updateDirection(toward);
    const HeroState state = hero_.state();
    // In the air only the moving flag and the facing change. A spinning hero is steered too,
    // without Move cutting its spin short.
    if (hero_.isOnGround() && state != Move && !table_.gait.spinning.contains(state)) hero_.updateState(Move);
}

void MoveSet::dragPad(Facing toward) {
    if (!isIn(toward == Facing::Left ? table_.padDragLeft : table_.padDragRight)) return;
    hero_.updateDirection(toward);
    if (toward == Facing::Right && hero_.state() == Stand) hero_.updateState(Move);
}

void MoveSet::releasePad() {
    // A spin keeps its moving flag when the pad is let go; the warrior clears it on leaving
    // Skill5.
    if (table_.gait.spinning.contains(hero_.state())) return;
    hero_.motion().setMoving(false);
    if (hero_.state() == Move) hero_.updateState(Stand);
}

void MoveSet::swipe(Swipe swipe) {
    const bool sideways = swipe == Swipe::Left || swipe == Swipe::Right;
    if (!canAttack_ || !isIn(sideways ? table_.sideSwipe : table_.verticalSwipe)) return;
    if (sideways) {
        tryStrike(table_.dash, swipe == Swipe::Left ? Facing::Left : Facing::Right);
    } else if (swipe == Swipe::Down) {
        tryStrike(hero_.isOnGround() ? table_.slam : table_.plunge);
    } else if (!hero_.isOnGround() || !tryStrike(table_.rise)) {
        // An upward swipe gets here in the air, or on the ground when mana for the rise is short;
        // a jump then takes the strike's place.
        canAttack_ = false;
        if (hero_.motion().hasJumpLeft()) hero_.updateState(Jump);
    }
}

void MoveSet::tap() {
    if (!std::exchange(canAttack_, true)) return;
    checkNearestEnemy();
    if (isIn(table_.tap)) attack();
}

void MoveSet::checkNearestEnemy() {
    bool left = false;
    bool right = false;
    for (const auto& enemy : playLayer().enemies()) {
        const Vec2 gap = enemy->position() - hero_.position();
        if (enemy->property().isDead() || enemy->getDead()) continue;
        if (std::abs(gap.x) > kAimReach.width || gap.y < 0 || gap.y > kAimReach.height) continue;
        left |= gap.x < 0;
        right |= gap.x > 0;
    }
    // Enemies on one side only turn the hero. With one 100 to the left and another 50 to the right
    // both flags are set, and the facing stays as it is.
    if (left != right) hero_.updateDirection(left ? Facing::Left : Facing::Right);
}

bool MoveSet::tryStrike(const Strike& strike, std::optional<Facing> toward) {
    if (!pay(strike.cost)) return false;
    canAttack_ = false;
    if (toward) hero_.updateDirection(*toward);
    hero_.updateState(strike.state);
    show(strike.lines);
    return true;
}

void MoveSet::useSkill(int index) {
    const SkillMove& skill = table_.skills[index];
    if (!isIn(skill.stances)) return;
    const auto price = priceOf(index);
    // No price means that `priceOf` has already told the player why.
    if (!price) return;
    if (!pay(*price)) return playLayer().effects().addTips("法力不足！");

    hero_.updateState(windUpOf(index));
    playLayer().pauseEnemyLogic();
    playLayer().effects().appendSkillCutIn(hero_.position());
    if (skill.lines) show(*skill.lines);
}

std::optional<int> MoveSet::priceOf(int skill) const {
    return gameData().skills(hero_.heroId()).at(skill).record().cost;
}

bool MoveSet::pay(int mana) {
    // The partner pays no mana, so it never stalls mid-fight.
    if (hero_.role() == HeroRole::Partner) return true;
    if (hero_.property().getCurrentMp() < mana) return false;
    hero_.property().subMp(mana);
    return true;
}

}  // namespace velmora
