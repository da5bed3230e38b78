/*
 * Turns the first finger's touches into orders to the hero. `press` notes where the finger went
 * down, and that point decides whether later moves and the lift belong to the pad or to the swipe
 * zone. Pad drags go through `steer`, swipe drags through `swipe` and `swipeOf`. The knob and
 * cursor are kept and hidden between touches, while rings and trails are added anew.
 */
#include "battle/hud/pad_input.h"

#include <cmath>

#include "battle/effects/ui_effect.h"
#include "data/game_time.h"
#include "data/global.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr Rect kPadZone{0, 0, 300, 480};
constexpr Rect kKnobBand{100, 0, 100, 480};
constexpr Rect kSwipeZone{300, 0, 500, 480};

// In points a step.
constexpr float kSteeringSpeed = 1.5f;
constexpr Vec2 kSwipeSpeed{30, 25};

constexpr int kTrailMillis = 200;
// Looked up by the strike's index, so the order must match that of `Swipe`.
constexpr std::array kSwipeTraces{"左滑", "右滑", "下滑", "上滑"};

enum Z { kKnobZ = 1, kRingZ, kCursorZ, kTrailZ };

Facing sideOfPad(Vec2 point) {
    return point.x <= kPadZone.center().x ? Facing::Left : Facing::Right;
}

void showAt(Node& mark, Vec2 point) {
    mark.setPosition(point);
    mark.setVisible(true);
}

}  // namespace

// The longer axis of the drag picks the direction, and the last motion must reach the speed for
// that axis. A drag of (-80, 20) with a motion of (-30, 4) is a left swipe; with (-12, 4) it is
// none. A drag equally long both ways gives nothing.
std::optional<Swipe> swipeOf(Vec2 drag, Vec2 motion) {
    const float across = std::abs(drag.x);
    const float upright = std::abs(drag.y);
    if (across > upright && drag.x < 0 && motion.x <= -kSwipeSpeed.x) return Swipe::Left;
    if (across > upright && drag.x > 0 && motion.x >= kSwipeSpeed.x) return Swipe::Right;
    if (upright > across && drag.y < 0 && motion.y <= -kSwipeSpeed.y) return Swipe::Down;
    if (upright > across && drag.y > 0 && motion.y >= kSwipeSpeed.y) return Swipe::Up;
    return std::nullopt;
}

PadInput::PadInput(std::function<bool()> enabled)
    : enabled_(std::move(enabled)),
      knob_(add(make<SlidingEffect>(TouchMark::PadKnob), kKnobZ)),
      cursor_(add(make<SlidingEffect>(TouchMark::SwipeCursor), kCursorZ)) {
    knob_.setVisible(false);
    cursor_.setVisible(false);
}

TouchListener PadInput::listener() {
    const auto began = [this](Touch& touch) {
        // Other fingers are refused, but the first is accepted even while the pad is disabled.
        if (touch.id != 0) return false;
        if (enabled_()) press(touch.position);
        return true;
    };
    const auto moved = [this](Touch& touch) {
        if (enabled_()) drag(touch);
    };
    const auto lifted = [this](Touch& touch) {
        if (enabled_()) release(touch.position);
    };
    return {.began = began, .moved = moved, .ended = lifted, .cancelled = lifted, .swallows = true};
}

void PadInput::press(Vec2 point) {
    touchStart_ = point;
    if (kPadZone.contains(point)) {
        showRing(point);
        // The knob stays within x 100 to 200: a touch at 40 puts it at 100, though the hero still
        // walks by the touch itself.
        showAt(knob_, {std::clamp(point.x, kKnobBand.x, kKnobBand.right()), point.y});
        global().hero->moveSlidingBegan(sideOfPad(point));
    } else if (kSwipeZone.contains(point)) {
        showAt(cursor_, point);
        showTrail(point);
    }
}

void PadInput::drag(const Touch& touch) {
    // A finger that strays out of the zone it started in has no effect until it comes back.
    const auto staysIn = [&](const Rect& zone) { return zone.contains(touchStart_) && zone.contains(touch.position); };
    const Vec2 motion = touch.position - touch.previous;
    if (staysIn(kPadZone)) return steer(touch.position, motion.x);
    if (staysIn(kSwipeZone)) return swipe(touch.position, motion);
}

void PadInput::steer(Vec2 point, float motion) {
    if (motion == 0) return;
    // Outside the knob's band the side of the pad decides. Inside it the finger's motion does, so
    // a quick move left at x 180 turns the hero left; a motion of 1.5 or less moves the knob but
    // not the direction.
    if (!kKnobBand.contains(point)) return global().hero->moveSlidingMoved(sideOfPad(point));
    knob_.setX(point.x);
    if (std::abs(motion) > kSteeringSpeed) global().hero->moveSlidingMoved(motion < 0 ? Facing::Left : Facing::Right);
}

void PadInput::swipe(Vec2 point, Vec2 motion) {
    cursor_.setPosition(point);
    if (millisSince(lastTrailTime_) >= kTrailMillis) showTrail(point);
    // The start point is kept after a strike, so one long, fast drag can strike at several moves.
    if (const auto strike = swipeOf(point - touchStart_, motion)) {
        logDebug("{}", kSwipeTraces[indexOf(*strike)]);
        global().hero->strikeSliding(*strike);
    }
}

void PadInput::release(Vec2 point) {
    // Going by the start point ends the walk or the attack even when the finger lifts in the other
    // zone.
    const Vec2 start = std::exchange(touchStart_, {});
    if (kPadZone.contains(start)) {
        knob_.setVisible(false);
        if (kPadZone.contains(point)) showRing(point);
        global().hero->moveSlidingEnded();
    } else if (kSwipeZone.contains(start)) {
        cursor_.setVisible(false);
        if (kSwipeZone.contains(point)) showTrail(point);
        global().hero->strikeSlidingEnded();
    }
}

void PadInput::showRing(Vec2 point) {
    add(make<SlidingEffect>(TouchMark::Release), kRingZ).setPosition(point);
}

void PadInput::showTrail(Vec2 point) {
    Node& trail = add(make<SlidingEffect>(TouchMark::Trail), kTrailZ);
    trail.setPosition(point);
    turnAtRandom(trail);
    lastTrailTime_ = getCurrentTime();
}

}  // namespace velmora
