#pragma once

#include <cstdint>

namespace velmora {

/// The next 32 bits of the game's one random source. A seed gives the same sequence on every machine.
uint32_t randomBits();
/// A whole number from `low` to `high`, both included.
inline int getRandom(int low, int high) {
    return low + static_cast<int>(randomBits() % static_cast<uint32_t>(high - low + 1));
}
/// Only the host seeds.
void seedRandom(uint32_t seed);

}  // namespace velmora
