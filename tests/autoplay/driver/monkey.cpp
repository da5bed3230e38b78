/*
 * Plays at random for a given time, one game step after another. rampage picks a tempo for a few
 * seconds, during which startGesture fills idle entries of fingers_ and moveFingers turns them
 * into presses, moves and releases just before the step. Typing, Back and the background act at
 * once and take no finger. The choices are drawn from one seeded source, so adding or reordering a
 * roll changes what a given seed plays.
 */
#include "autoplay/driver/monkey.h"

#include <algorithm>

#include "autoplay/driver/guide.h"
#include "battle/game_scene.h"
#include "engine/core/clock.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

/// The mean number of steps from one gesture to the next. The quick ones race the windows' animations, and the slow
/// ones let them end.
constexpr std::array kTempos{2, 6, 15, 15, 40};
constexpr int kStepsPerTempo = 3 * kStepsPerSecond;

enum class Gesture { Tap, DoubleTap, TwoFingerTap, Hold, Drag, Back, Background };

struct Share {
    Gesture gesture;
    int percent;
};
// The percentages must add up to 100: gestureAt dereferences what it finds, and a smaller sum
// would leave the highest percentiles without a gesture.
constexpr auto kShares = std::to_array<Share>({{Gesture::Tap, 52},
                                               {Gesture::DoubleTap, 15},
                                               {Gesture::TwoFingerTap, 10},
                                               {Gesture::Hold, 7},
                                               {Gesture::Drag, 14},
                                               {Gesture::Back, 1},
                                               {Gesture::Background, 1}});

// Takes 1 to 100 and subtracts the shares in turn until nothing is left. For 60, Tap leaves 8 and
// DoubleTap brings it to -7, so it is a double tap.
Gesture gestureAt(int percentile) {
    return std::ranges::find_if(kShares, [&](const Share& share) { return (percentile -= share.percent) <= 0; })
        ->gesture;
}

constexpr auto kWords = std::to_array<std::string_view>({"a", "星砂", " ", "%s{}", "\"&+\\", "🙂", "0123456789"});

// An invisible node hides its whole subtree. A widget counts only if its middle is on the screen
// and it covers that point, but its children are looked at either way.
void collectTargets(const Node& node, std::vector<Vec2>& targets) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (widget && widget->isTouchable()) {
        const Vec2 middle = Player::middleOf(node);
        if (Rect::of(windowSize()).contains(middle) && widget->covers(middle)) targets.push_back(middle);
    }
    for (const Ref<Node>& child : node.children()) collectTargets(*child, targets);
}

}  // namespace

void Monkey::rampage(float seconds) {
    const float end = Player::seconds() + seconds;
    while (Player::seconds() < end && !director().quitRequested()) {
        if (Player::currentScene<GameScene>() && chance(30)) fightForAWhile();
        const int tempo = pick(kTempos);
        for (int step = 0; step < kStepsPerTempo && !director().quitRequested(); ++step) {
            // One chance in `tempo` at each step gives the mean distance that kTempos speaks of.
            if (roll(1, tempo) == 1) startGesture();
            moveFingers();
            player_.step();
        }
    }
    liftFingers();
}

void Monkey::startGesture() {
    constexpr int kDragReach = 300;
    if (director().input().wantsText() && chance(60)) return type();
    const int tapSteps = roll(1, 6);
    switch (gestureAt(roll(1, 100))) {
        case Gesture::Tap: return put({aim(), {}, tapSteps, 1});
        case Gesture::DoubleTap: return put({aim(), {}, tapSteps, roll(2, 3)});
        // The two fingers are aimed separately, so they may land on different targets.
        case Gesture::TwoFingerTap: put({aim(), {}, tapSteps, 1}); return put({aim(), {}, tapSteps, 1});
        case Gesture::Hold: return put({aim(), {}, roll(20, 150), 1});
        case Gesture::Drag: {
            const int steps = roll(3, 40);
            const Vec2 way{static_cast<float>(roll(-kDragReach, kDragReach)),
                           static_cast<float>(roll(-kDragReach, kDragReach))};
            // The move is spread over the steps. The finger is pressed on the first and lifted
            // after the last, so with 10 steps it moves 9 times and covers nine tenths of the way.
            return put({aim(), way / static_cast<float>(steps), steps, 1});
        }
        case Gesture::Back: return director().input().keyReleased(Key::Back);
        case Gesture::Background: return goToBackground();
    }
}

// With all fingers busy, the gesture is dropped.
void Monkey::put(const Finger& gesture) {
    const auto idle = std::ranges::find(fingers_, 0, &Finger::presses);
    if (idle != fingers_.end()) *idle = gesture;
}

// A finger stays up between two presses for as long as it was down.
void Monkey::moveFingers() {
    for (int number = 0; number < std::ssize(fingers_); ++number) {
        Finger& finger = fingers_[number];
        if (finger.presses == 0) continue;
        // One press takes twice holdSteps. With 3, the finger goes down at 0, may move at 1 and 2,
        // lifts at 3 and waits through 4 and 5. holdSteps must not be 0 here, or the remainder
        // would divide by zero.
        const int step = finger.step++ % (2 * finger.holdSteps);
        if (step == 0) {
            player_.press(finger.position, number);
        } else if (step == finger.holdSteps) {
            player_.release(number);
            --finger.presses;
        } else if (step < finger.holdSteps && finger.velocity != Vec2{}) {
            player_.move(finger.position += finger.velocity, number);
        }
    }
}

void Monkey::liftFingers() {
    // Forgotten first, so that moveFingers does not go on moving or releasing touches that have
    // been cancelled.
    fingers_ = {};
    director().input().cancelTouches();
    player_.step();
}

void Monkey::goToBackground() {
    fingers_ = {};
    player_.enterBackground();
    player_.step(roll(0, 3));
    player_.enterForeground();
}

void Monkey::type() {
    if (chance(70)) return director().input().typed(std::string(pick(kWords)));
    director().input().keyReleased(chance(70) ? Key::Backspace : Key::Enter);
}

// Random touches alone would seldom clear a room.
void Monkey::fightForAWhile() {
    // Half-done gestures end before the bot plays, and its own touches end before the random ones
    // resume.
    liftFingers();
    Bot bot(player_);
    for (int steps = roll(1, 6 * kStepsPerSecond); steps > 0; --steps) bot.act();
    liftFingers();
}

Vec2 Monkey::anywhere() {
    return {static_cast<float>(roll(0, static_cast<int>(windowSize().width))),
            static_cast<float>(roll(0, static_cast<int>(windowSize().height)))};
}

Vec2 Monkey::aim() {
    std::vector<Vec2> targets;
    const Node* window = chance(75) ? frontWindow() : nullptr;
    // Confirming is what any touch on the left button does, and a quit every few seconds would leave no time to play.
    if (window && window->name() == "ExitDialog") return Player::middleOf(*player_.findShown("cancel"));
    if (chance(85)) collectTargets(window ? *window : *director().scene(), targets);
    // pick needs a list that is not empty, as roll would otherwise take a remainder by zero. No
    // targets, or the 15 percent that skip collecting, give a random point.
    return targets.empty() ? anywhere() : pick(targets);
}

}  // namespace velmora
