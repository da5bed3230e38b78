#pragma once

#include <chrono>

namespace velmora {

/// Turns real time into steps, sixty to the second on any display.
class StepPacer {
public:
    using Duration = std::chrono::nanoseconds;

    /// How many steps to run now that `elapsed` has passed. A long stall is dropped, not caught up.
    int stepsAfter(Duration elapsed);
    Duration untilNextStep() const;

private:
    Duration owed_{};
};

}  // namespace velmora
