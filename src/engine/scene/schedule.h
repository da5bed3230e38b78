#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/action.h"

namespace velmora {

/// The actions and timers of one node. Whatever is set during a step first advances in the next.
class Schedule {
public:
    using TimerCallback = std::function<void(float elapsed)>;

    void addAction(Action action);
    void stopActions();
    bool hasActions() const;

    void setTimer(std::string_view key, float interval, bool repeats, TimerCallback callback);
    void stopTimer(std::string_view key);
    void stopTimers();
    bool hasTimer(std::string_view key) const { return findTimer(key) != nullptr; }

    bool idle() const { return actions_.empty() && timers_.empty(); }
    void advanceActions(Node& node);
    void advanceTimers(const Node& node);

private:
    struct RunningAction {
        Action action;
        Action::Runner runner;
        std::uint64_t setInStep = 0;
        bool over = false;
    };
    struct Timer {
        std::string key;
        std::shared_ptr<const TimerCallback> callback;
        float interval = 0;
        bool repeats = false;
        std::uint64_t setInStep = 0;
        int elapsedSteps = 0;
        bool over = false;
    };

    Timer* findTimer(std::string_view key) const;

    // Entries are only marked when stopped, and swept between callbacks, since a callback may stop itself.
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace velmora
