/*
 * Keeps one Mersenne Twister for all callers, running from the standard default seed until
 * `seedRandom` restarts it.
 */
#include "engine/core/random.h"

#include <random>

namespace velmora {
namespace {

std::mt19937 generator;

}  // namespace

uint32_t randomBits() {
    return static_cast<uint32_t>(generator());
}

void seedRandom(uint32_t seed) {
    generator.seed(seed);
}

}  // namespace velmora
