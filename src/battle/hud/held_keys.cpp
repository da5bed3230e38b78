/*
 * Remembers which move and attack buttons are down, so that `apply` can repeat their orders to the
 * hero at each step until a release or a drop clears them.
 */
#include "battle/hud/held_keys.h"

#include "actors/hero/hero.h"
#include "data/game_time.h"
#include "data/global.h"

namespace velmora {
namespace {

constexpr int kDoubleTapMillis = 600;

std::optional<Facing> directionOf(HudButton button) {
    if (button == HudButton::MoveLeft) return Facing::Left;
    if (button == HudButton::MoveRight) return Facing::Right;
    return std::nullopt;
}

}  // namespace

void HeldKeys::press(HudButton button) {
    // The latest press wins: with left held, pressing right replaces it, and letting go of left
    // then stops nothing.
    if (const auto direction = directionOf(button)) moving_ = direction;
    if (button != HudButton::Attack) return;
    global().hero->moveSlidingEnded();
    attacking_ = true;
}

void HeldKeys::release(HudButton button) {
    drop(button);
    const auto direction = directionOf(button);
    if (!direction) return;
    // Left released twice 500 ms apart dashes left; left, right, left does not, because the right
    // release replaces `lastReleased_`.
    if (lastReleased_ == direction && millisSince(lastReleaseTime_) < kDoubleTapMillis) {
        global().hero->setCanAttack(true);
        global().hero->strikeSliding(direction == Facing::Left ? Swipe::Left : Swipe::Right);
    }
    lastReleased_ = direction;
    lastReleaseTime_ = getCurrentTime();
}

void HeldKeys::drop(HudButton button) {
    if (button == HudButton::Attack) attacking_ = false;
    // The first test is needed because an empty `moving_` equals the empty direction of a button
    // such as Attack.
    if (!moving_ || moving_ != directionOf(button)) return;
    moving_.reset();
    global().hero->moveSlidingEnded();
}

void HeldKeys::dropAll() {
    moving_.reset();
    attacking_ = false;
    global().hero->moveSlidingEnded();
}

void HeldKeys::apply() const {
    Hero& hero = *global().hero;
    if (attacking_) hero.strikeSlidingEnded();
    if (moving_) attacking_ ? hero.updateDirection(*moving_) : hero.moveSlidingBegan(*moving_);
}

}  // namespace velmora
