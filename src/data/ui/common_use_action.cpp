/*
 * Describes each button and window animation as a short list of timed scale steps, which one
 * helper turns into a sequence. Windows run their fade beside it as a separate action.
 */
#include "data/ui/common_use_action.h"

namespace velmora {
namespace {

struct Beat {
    float seconds;
    float scale;
};

// Beats are multiples of the resting scale: 0.76 on a node resting at 0.8 goes to 0.608. A given
// `then` runs after the last beat.
void runBeats(Node& node, float baseScale, std::initializer_list<Beat> beats, std::function<void()> then) {
    std::vector<Action> steps;
    for (const Beat& beat : beats) steps.push_back(act::scaleTo(beat.seconds, beat.scale * baseScale));
    if (then) steps.push_back(act::call(std::move(then)));
    node.run(act::sequence(std::move(steps)));
}

}  // namespace

void buttonBeganAction(Node& button, float baseScale, std::function<void()> then) {
    runBeats(button, baseScale, {{0.15f, 0.76f}, {0.1f, 0.88f}}, std::move(then));
}

// The beats add up to kButtonActionSeconds, the delay that `bindButton` waits, so change them
// together.
void buttonEndedAction(Node& button, float baseScale, std::function<void()> then) {
    runBeats(button, baseScale, {{0.15f, 1.24f}, {0.1f, 1.0f}}, std::move(then));
}

// The beats last 0.2 seconds and the fade 0.6, so `then` runs while the window is still fading in.
void openWindowTrembleAction(Node& window, float baseScale, std::function<void()> then) {
    window.setScale(0.1f);
    window.setOpacity(0);
    window.run(act::fadeIn(0.6f));
    runBeats(window, baseScale, {{0.16f, 1.1f}, {0.02f, 0.95f}, {0.02f, 1.0f}}, std::move(then));
}

void closeWindowTrembleAction(Node& window, float baseScale, std::function<void()> then) {
    window.run(act::fadeOut(0.3f));
    runBeats(window, baseScale, {{0.1f, 1.05f}, {0.1f, 1.05f}, {0.1f, 0.01f}}, std::move(then));
}

// The beats add up to kCloseShrinkSeconds, so fade and shrinking end together.
void closeWindowShrinkAction(Node& window, float baseScale, std::function<void()> then) {
    window.run(act::fadeOut(kCloseShrinkSeconds));
    runBeats(window, baseScale, {{0.08f, 1.1f}, {0.12f, 0.2f}}, std::move(then));
}

}  // namespace velmora
