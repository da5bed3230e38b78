#pragma once

#include <cstdint>

namespace velmora {

/// The next 32 bits of the game's one random source. A seed gives the same sequence on every machine.
uint32_t randomBits();
/// Only the host seeds.
void seedRandom(uint32_t seed);

}  // namespace velmora
