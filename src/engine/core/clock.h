#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Game time in milliseconds. It moves with the steps and starts far above 0; compare by wrapping subtraction.
uint32_t clockMillis();
/// Moves the clock on by one step.
void tickClock();
/// Lets a test start the clock anywhere, such as just before it wraps.
void setClockMillis(uint32_t millis);

/// The player's calendar and time of day.
struct LocalTime {
    int year = 0;
    int dayOfYear = 0;  // 0 is the first of January.
    int hour = 0;
    int minute = 0;
};

LocalTime localTime();
/// Holds the calendar at `time`, or with nothing returns to the system's.
void setLocalTime(std::optional<LocalTime> time);

}  // namespace velmora
