#include "engine/host/step_pacer.h"

#include "engine/core/clock.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr StepPacer::Duration kStep = StepPacer::Duration(1s) / kStepsPerSecond;
constexpr StepPacer::Duration kLongestCatchUp = 200ms;
// Frames on a 60 Hz display come a little early or late. Stepping early by this much keeps them at one step each.
constexpr StepPacer::Duration kSlack = kStep / 4;

}  // namespace

int StepPacer::stepsAfter(Duration elapsed) {
    owed_ = elapsed > kLongestCatchUp ? kStep : owed_ + elapsed;
    const int steps = static_cast<int>((owed_ + kSlack) / kStep);
    owed_ -= steps * kStep;
    return steps;
}

StepPacer::Duration StepPacer::untilNextStep() const {
    return kStep - owed_;
}

}  // namespace velmora
