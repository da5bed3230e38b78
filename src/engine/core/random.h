#pragma once

#include <cstdint>

namespace velmora {

/// The next 32 bits of the game's one random source. A seed gives the same sequence on every machine.
uint32_t randomBits();
/// A whole number from `low` to `high`, both included; `low` when `high` is below it.
inline int getRandom(int low, int high) {
    return high < low ? low : static_cast<int>(low + randomBits() % (int64_t{high} - low + 1));
}
/// Only the host seeds.
void seedRandom(uint32_t seed);

}  // namespace velmora
