#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace velmora {

/// Milliseconds on a clock that wraps: only `millisSince` makes sense of a reading.
inline int getCurrentTime() {
    return static_cast<int>(clockMillis());
}

inline int millisSince(int reading) {
    return static_cast<int>(clockMillis() - static_cast<uint32_t>(reading));
}

}  // namespace velmora
