/*
 * Builds the actions that nodes run. Beginning an action on a node yields a runner that holds the
 * progress of that one run. A runner is given the seconds available and leaves what it does not
 * use, which a chain passes on to its next step. Timed actions go through `tween`, while `chain`
 * and `together` drive the runners of other actions.
 */
#include "engine/scene/action.h"

#include <cmath>
#include <memory>

#include "engine/scene/node.h"

namespace velmora::act {
namespace {

using Runner = Action::Runner;
using Actions = std::shared_ptr<const std::vector<Action>>;

// Durations are floats, so 0.1 s is a hair more than six steps without this.
constexpr double kTolerance = 1e-5;
constexpr int kEndless = -1;

/// `prepare(node)` samples the start and gives the function that applies progress from 0 to 1.
template <class Prepare>
Action tween(float duration, Easing easing, Prepare prepare) {
    return Action([=](Node& node) -> Runner {
        return [duration, easing, apply = prepare(node), elapsed = 0.0](double& seconds, const bool&) mutable {
            elapsed += seconds;
            // A duration of 0 finishes on the first call, so the division below never meets it.
            // The last call applies exactly 1, whatever the easing.
            const bool finished = elapsed >= duration - kTolerance;
            // A 0.25 s tween called with 0.1 s at a time finishes on the third call and leaves
            // 0.05 s. Finishing within the tolerance would leave a negative time, hence the floor.
            seconds = std::max(0.0, elapsed - duration);
            apply(finished ? 1.0f : ease(easing, static_cast<float>(elapsed / duration)));
            return finished;
        };
    });
}

/// Places the node along `path`, an offset from its start, keeping whatever else has moved it in the meantime.
template <class Path>
auto follow(Node& node, Path path) {
    return [&node, path, start = node.position(), placed = node.position()](float t) mutable {
        // Movement since the last call came from something else, so the start shifts with it. If
        // another move pushed the node 5 to the right, the rest of this path lies 5 further right.
        start += node.position() - placed;
        placed = start + path(t);
        node.setPosition(placed);
    };
}

auto followLine(Node& node, Vec2 offset) {
    return follow(node, [offset](float t) { return offset * t; });
}

auto turn(Node& node, float degrees) {
    return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
}

// Leaves `seconds` untouched, so the next step of a chain gets all of it in the same call.
template <class Effect>
Action instant(Effect effect) {
    return Action([effect = std::move(effect)](Node& node) -> Runner {
        return [effect, &node](double&, const bool&) {
            effect(node);
            return true;
        };
    });
}

/// Runs `steps` one after another, `rounds` times over.
Action chain(Actions steps, int rounds) {
    return Action([steps, rounds](Node& node) -> Runner {
        return [steps, &node, roundsLeft = rounds, index = std::size_t{0}, current = Runner{}](
                   double& seconds, const bool& cancelled) mutable {
            int wraps = 0;
            while (roundsLeft != 0 && !steps->empty()) {
                // A step begins only when its turn comes, so that a "to" action samples the node
                // as the previous step left it.
                if (!current) current = (*steps)[index].begin(node);
                // `cancelled` is a reference, so a cancellation from within the step is seen here,
                // before another step can begin.
                if (!current(seconds, cancelled) || cancelled) return false;
                current = nullptr;
                if (++index < steps->size()) continue;
                index = 0;
                if (roundsLeft != kEndless) --roundsLeft;
                // An endless chain that takes no time would never return.
                else if (++wraps > 1)
                    return false;
            }
            return true;
        };
    });
}

Actions share(std::vector<Action> actions) {
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

}  // namespace

Action moveBy(float duration, Vec2 offset, Easing easing) {
    return tween(duration, easing, [offset](Node& node) { return followLine(node, offset); });
}

// The offset is fixed at the beginning, so if something else moves the node meanwhile, it ends
// that far from the target.
Action moveTo(float duration, Vec2 target, Easing easing) {
    return tween(duration, easing, [target](Node& node) { return followLine(node, target - node.position()); });
}

// A cubic Bézier curve whose first point is offset zero, so that term drops out. Halfway, the
// offset is 0.375 of each control point plus 0.125 of the end.
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto curve = [=](float t) {
        const float u = 1 - t;
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    };
    return tween(duration, Easing::Linear, [curve](Node& node) { return follow(node, curve); });
}

Action scaleTo(float duration, float scale, Easing easing) {
    return scaleTo(duration, Vec2{scale, scale}, easing);
}

Action scaleTo(float duration, Vec2 scale, Easing easing) {
    return tween(duration, easing, [scale](Node& node) {
        return [&node, scale, from = node.scale()](float t) { node.setScale(from * (1 - t) + scale * t); };
    });
}

Action rotateBy(float duration, float degrees) {
    return tween(duration, Easing::Linear, [degrees](Node& node) { return turn(node, degrees); });
}

// Turns the shorter way: from 350 to 10 degrees, the difference of -340 becomes 20, and the node
// ends at 370.
Action rotateTo(float duration, float degrees) {
    return tween(duration, Easing::Linear,
                 [degrees](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.0f)); });
}

Action fadeTo(float duration, int opacity) {
    return tween(duration, Easing::Linear, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](float t) {
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * t)));
        };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

// Each round hides first: with `times` at 2, the node is hidden for the first quarter of the
// duration, shown for the second, and so on.
Action blink(float duration, int times) {
    return tween(duration, Easing::Linear, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f : wasVisible);
        };
    });
}

Action delay(float duration) {
    return tween(duration, Easing::Linear, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action setVisible(bool visible) {
    return instant([visible](Node& node) { node.setVisible(visible); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return chain(share(std::move(steps)), 1);
}

// A negative count becomes 0, because `chain` would take -1 as endless.
Action repeat(Action action, int times) {
    return chain(share({std::move(action)}), std::max(times, 0));
}

Action forever(Action action) {
    return chain(share({std::move(action)}), kEndless);
}

Action together(std::vector<Action> actions) {
    return Action([actions = share(std::move(actions))](Node& node) -> Runner {
        std::vector<Runner> runners;
        for (const Action& action : *actions) runners.push_back(action.begin(node));
        return [runners = std::move(runners)](double& seconds, const bool& cancelled) mutable {
            const double given = seconds;
            for (Runner& runner : runners) {
                double left = given;
                if (runner(left, cancelled)) runner = nullptr;
                if (cancelled) return false;
                // A tween that is still running leaves 0. When the last ones finish together with
                // 0.04 s and 0.02 s left, 0.02 s is passed on.
                seconds = std::min(seconds, left);
            }
            std::erase(runners, nullptr);
            return runners.empty();
        };
    });
}

}  // namespace velmora::act
