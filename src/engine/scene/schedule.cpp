/*
 * Advances one node's actions and timers by a fixed time per step, counted and not measured. An
 * entry remembers the step that created it and is passed over in that step. Callbacks may add or
 * stop entries, so the loops go by index and marked entries are swept only afterwards.
 */
#include "engine/scene/schedule.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr double kExactStepSeconds = 1.0 / kStepsPerSecond;
// As a double, 0.1f is slightly more than 0.1; without this slack such a timer could fire a step
// late.
constexpr double kTolerance = 1e-5;

template <class Entries>
void sweep(Entries& entries) {
    std::erase_if(entries, [](const auto& entry) { return entry->over; });
}

template <class Entry>
bool isDue(const Entry& entry) {
    return !entry.over && entry.setInStep != director().stepNumber();
}

}  // namespace

void Schedule::addAction(Action action) {
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), {}, director().stepNumber()}));
}

void Schedule::stopActions() {
    for (const auto& action : actions_) action->over = true;
}

bool Schedule::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& action) { return !action->over; });
}

void Schedule::setTimer(std::string_view key, float interval, bool repeats, TimerCallback callback) {
    Timer* timer = findTimer(key);
    // A timer still running under this key keeps its elapsed steps. One marked `over` is not
    // found, so a one-shot that sets itself again gets a new entry.
    if (!timer) {
        timer = timers_.emplace_back(std::make_unique<Timer>()).get();
        timer->key = key;
        timer->setInStep = director().stepNumber();
    }
    timer->callback = std::make_shared<const TimerCallback>(std::move(callback));
    timer->interval = interval;
    timer->repeats = repeats;
}

void Schedule::stopTimer(std::string_view key) {
    if (Timer* timer = findTimer(key)) timer->over = true;
}

void Schedule::stopTimers() {
    for (const auto& timer : timers_) timer->over = true;
}

Schedule::Timer* Schedule::findTimer(std::string_view key) const {
    for (const auto& timer : timers_) {
        if (!timer->over && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Schedule::advanceActions(Node& node) {
    for (std::size_t i = 0; i < actions_.size() && node.isAdvancing(); ++i) {
        // The reference survives additions by the runner, since a growing vector moves only the
        // pointers.
        RunningAction& running = *actions_[i];
        if (!isDue(running)) continue;
        if (!running.runner) running.runner = running.action.begin(node);
        double seconds = kExactStepSeconds;
        // Never assigned false: the runner may have stopped its own action, and that must hold.
        if (running.runner(seconds, running.over)) running.over = true;
    }
    sweep(actions_);
}

void Schedule::advanceTimers(const Node& node) {
    for (std::size_t i = 0; i < timers_.size() && node.isAdvancing(); ++i) {
        Timer& timer = *timers_[i];
        if (!isDue(timer)) continue;
        const double elapsed = ++timer.elapsedSteps * kExactStepSeconds;
        // An interval of 2.5 steps fires on every third step and reports three steps' time; the
        // excess is not carried over.
        if (elapsed < timer.interval - kTolerance) continue;
        timer.elapsedSteps = 0;
        // Marked before the call; marked afterwards, a one-shot that sets itself again would be
        // ended at once.
        timer.over = !timer.repeats;
        // Held here, since the callback may replace itself.
        const auto callback = timer.callback;
        (*callback)(static_cast<float>(elapsed));
    }
    sweep(timers_);
}

}  // namespace velmora
