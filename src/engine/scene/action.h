#pragma once

#include <functional>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/geometry.h"

namespace velmora {

class Node;

/// A description of a change over time. It holds no progress, so one action can be kept and run on any nodes.
class Action {
public:
    /// Takes what it needs from `seconds` and tells whether it has finished. `cancelled` may turn true in a callback.
    using Runner = std::function<bool(double& seconds, const bool& cancelled)>;

    explicit Action(std::function<Runner(Node&)> begin) : begin_(std::move(begin)) {}
    Runner begin(Node& node) const { return begin_(node); }

private:
    std::function<Runner(Node&)> begin_;
};

/// Durations are seconds. A "to" action samples its start when it begins; moves add up with all other placement.
namespace act {

Action moveBy(float duration, Vec2 offset, Easing easing = Easing::Linear);
Action moveTo(float duration, Vec2 target, Easing easing = Easing::Linear);
/// All three points are relative to the start.
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float duration, float scale, Easing easing = Easing::Linear);
Action scaleTo(float duration, Vec2 scale, Easing easing = Easing::Linear);
Action rotateBy(float duration, float degrees);
Action rotateTo(float duration, float degrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
/// Hides and shows the node `times` times, and leaves it as it was.
Action blink(float duration, int times);
Action delay(float duration);

Action call(std::function<void()> callback);
Action setVisible(bool visible);
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// Runs the actions side by side, until the longest has finished.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act
}  // namespace velmora
