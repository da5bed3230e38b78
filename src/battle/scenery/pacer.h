#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/clock.h"

namespace velmora {

/// Lets something happen at once, and from then on at intervals of the game's clock.
class Pacer {
public:
    bool hasStarted() const { return last_.has_value(); }

    /// True starts the next interval.
    bool isDue(std::uint32_t intervalMillis) {
        if (last_ && clockMillis() - *last_ < intervalMillis) return false;
        last_ = clockMillis();
        return true;
    }

private:
    std::optional<std::uint32_t> last_;
};

}  // namespace velmora
