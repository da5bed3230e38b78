#include "engine/core/clock.h"

#include <ctime>

namespace velmora {
namespace {

// Far enough from 0 that a time stamp which was never set lies in the distant past.
uint32_t startMillis = 1'000'000'000;
uint64_t steps = 0;
std::optional<LocalTime> heldTime;

}  // namespace

uint32_t clockMillis() {
    return startMillis + static_cast<uint32_t>(steps * 1000 / kStepsPerSecond);
}

void tickClock() {
    ++steps;
}

void setClockMillis(uint32_t millis) {
    startMillis = millis;
    steps = 0;
}

LocalTime localTime() {
    if (heldTime) return *heldTime;
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {.year = 1900 + parts.tm_year, .dayOfYear = parts.tm_yday, .hour = parts.tm_hour, .minute = parts.tm_min};
}

void setLocalTime(std::optional<LocalTime> time) {
    heldTime = time;
}

}  // namespace velmora
